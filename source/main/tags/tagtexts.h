// The texts of the tag fields that need a rule of their own: the job and release header
// fields, the length fields in feet-inches and millimetres, the short length texts of the
// label tags, the grade text without G40/G60, the weight of some pieces of a line, the
// bending pin size and the material and labour line.
//
// Lengths are whole numbers in the job's unit: quarter inches when `imperial`, else
// millimetres; 1 quarter inch is 6.35 mm (25.4 / 4 one way, 4 x 0.03937 the other, rounded
// to the nearest, halves to even). Nothing here changes the global length mode.
#pragma once

#include "tags/tagfields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

struct barline;
struct jobline;
struct relline;

// Fields 54 to 57, 65, 70 to 74, 76 and 77, each its source trimmed: 71 the job's location1
// (the release's Materialusage when the job's muswitch is not blank), 72 location2, 73
// Citystzip, 76 Releasenumber, 77 and 54 orderno, 55 inputby, 56 datetofab, 57 the job's
// customerjobno, 65 relcolor, 70 fabinfo, 74 fablocation.
void filltagheaderfields(const jobline& job, const relline& rel, tagfieldarray& fields);

// Field 39: the right-aligned millimetre text of the length. Field 4, `textout` and
// `valueout`: with `feet` the feet-inch text of the length in quarter inches (rounded to the
// whole inch, halves up, when the rounding option is on for the job; the quarter as a
// fraction with preference line 143), else its millimetre text.
void filltaglengthfields(std::int32_t length, bool imperial, bool feet, std::string& textout,
                         std::int32_t& valueout, tagfieldarray& fields);

// Field 38 and `textout`, the second length text: with `feet` and site variant 102 off the
// feet-inch text (metric jobs with the second rounding option: rounded to the inch), else
// the millimetre text (from quarter inches in an imperial job, unless the shearing program's
// size-code mode is on without site variant 102).
void filltagcutlengthfield(std::int32_t length, bool imperial, bool feet, std::string& textout,
                           tagfieldarray& fields);

// Quarter inches as the label tags write them: the fixed digit run with "-" after its fourth
// character (when above 0), then labellengthquarter, without leading blanks ('5-03+').
std::string quarterslabeltext(std::int32_t quarters);

// The length text of the label tags, without leading blanks. Imperial job: the fixed digit
// run with "-" after its fourth character (when the length is above 0), then
// labellengthquarter. Metric job: the millimetres as quarter inches (/ 6.35, rounded),
// rounded to the whole inch (halves up), as a feet-inch text.
std::string taglabellengthtext(std::int32_t length);

// When the text's "-" stands exactly three characters before its end and the last character
// is a digit above 0, that character becomes the label-printer character (preference line
// 4). The text is changed in place and returned.
std::string labellengthquarter(std::string& text);

// The text with every "G40" and then every "G60" removed.
std::string dropg40g60(std::string_view text);

// The marked-up weight of `quantity` pieces of the line at `length`, in pounds in an
// imperial job, kilograms (x 0.4536) in a metric one. Nothing when the line's weight is not
// known (a function-code line without its generator). The line is not changed.
std::optional<double> taglineweight(std::int32_t quantity, std::int32_t length, const barline& line);

// Field 94 for a bent line: the bending pin diameter of the bend count (bendcountint, on a
// copy of the tag length) as an inch text of quarter inches, or on a metric job as whole
// millimetres ("89" for 3 1/2 inches). Nothing for a straight line or when the bend count
// gives nothing.
void filltagpinsize(const barline& line, tagfieldarray& fields);

// The material and labour text: the coating name of `coating` (of `defaultcode` when that is
// blank; "Material: " and the code when it has no coating name), then "   Labor: " and the
// labour name when not blank, then "   " and the current release's fabinfo when not blank;
// trimmed.
std::string materiallabortext(std::string_view defaultcode, std::string_view coating, std::string_view labour);

// materiallabortext of the line's coating code and the name of its labour code; a leading
// "BLACK" dropped with preference line 233; empty with preference line 188.
std::string linematerialtext(std::string_view defaultcode, const barline& line);

} // namespace tlv
