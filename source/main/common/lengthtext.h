// Length texts: the one parser of typed and imported lengths and the one formatter of the
// standard length text (feet-inch ' 5-063' or millimetres '  1234'), with the unit mark and
// a few conversions to the other unit for display.
//
// A length is a whole number: quarter inches when the imperial flag is on, millimetres when
// it is off. The *units forms take the unit explicitly; parselength and lengthtotext use the
// current job's unit (app.imperialmode). Settings read: dotmeans2to6, decimalfeetquarters,
// parmline180, parmline137, sitecode101, custswitch22.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

// Reads a length text. The text is rewritten in place as the rules go (callers read it
// back): "SQ" removed, "0" after a refused exponent, "+" to "." (parmline180), decimal feet
// to their feet-inch text (dotmeans2to6).
// Imperial: "-" or "." separates feet from the next two inch characters; a third character
// after the separator, at the very end, is the quarter digit; a plain number is feet
// ('5-063' 267, '5' 240). Metric: millimetres, or metres when the text holds "."; with
// sitecode101 in estimating mode 1..99 are metres. "SQ" takes the side of a square of that
// area ('100SQ' 480). A text holding E or D (an exponent) plays the error sound, becomes
// "0" and reads 0. Never fails: a step whose number does not fit 32 bits is left out, so
// such a number reads 0 (or the quarter digit alone).
std::int32_t parselengthunits(std::string& text, bool imperial);
std::int32_t parselength(std::string& text);
// True when a length text that parselengthunits read as `length` means a length below 0: the
// length is, or (imperial) a minus sign stands before a number of feet ("-5-00", the text of
// -5 feet, which reads as 5 inches, the first "-" taken as the separator). "-06", 6 inches
// without feet, is not below 0.
bool lengthtextbelowzero(std::string_view text, std::int32_t length, bool imperial);

// Why a length text read from outside (a setup file's line, a field of another system's file
// with its marks tidied) is not a length in the form parselengthunits reads whole ("" when it
// is one), said after the text ("the length 5-13 is not a length"): imperial, feet alone ('5',
// '+5') or feet (none for inches alone), "-" or "." and up to two inch digits making 0 to 11,
// with a quarter digit 0 to 3 as a third ('5-063', '-06', '5-6', '5-'); metric, millimetres
// or metres with a point ('1500', '1.5'). An optional sign before it; the area form ('100SQ'),
// "+" for "." (parmline180) and decimal feet (dotmeans2to6) as parselengthunits reads them. A
// blank text is 0. No exponent, no blank or other character inside. A text in the form whose
// length no 32-bit length holds (99999999 feet, 40 digits of millimetres), which the parser
// would read as 0, is lengthtoolongfault. A text in the form may still be below 0
// (lengthtextbelowzero).
inline constexpr const char* lengthtoolongfault = "is longer than any length holds";
std::string lengthtextfault(std::string_view text, bool imperial);

// The standard text of a length. 0 gives "". Imperial: feet right-aligned in 2 characters
// (3 from 100 feet, 4 from 1000; 5 in estimating mode), "-", two inch digits, the quarter
// digit or a blank; outside estimating mode a text longer than 6 characters once trimmed
// keeps its first 6 ('100-06', '1000-0'). Metric: the number right-aligned in 6 characters
// (8 when estimating), only its last 6 (8) kept. Negative lengths carry a sign in each part.
// parmline137 writes a length under a foot with "0-"; custswitch22 blanks the inch zero.
std::string lengthtotextunits(std::int32_t length, bool imperial);
std::string lengthtotext(std::int32_t length);

// What the standard text depends on, given rather than read from the modes: the unit, the
// widths of estimating mode (`wide`), zero feet as "0-" (parmline137) and the blank inch
// zero (custswitch22). current_length_text_options gives the program's own.
struct length_text_options {
    bool imperial = true;
    bool wide = false;
    bool zerofeet = false;
    bool blankinchzero = false;
};
length_text_options current_length_text_options(bool imperial);
std::string lengthtotextwith(std::int32_t length, const length_text_options& options);

// True when the standard text of the length holds all of it: no digit cut to fit the width
// (feet beyond the width, a text beyond 6 characters outside estimating mode, millimetres
// beyond 6 or 8 digits). A cell shows such a length as it is stored.
bool lengthshownwhole(std::int32_t length, const length_text_options& options);
bool lengthshownwhole(std::int32_t length, bool imperial);
// What a length cell shows whole, for the message of a refused length ("lengths up to
// 999999 mm").
std::string lengthshownlimit(const length_text_options& options);
// A length typed into a cell: true when the cell shows it whole; otherwise the message
// "Number Too Large" names the field, the text as typed and what the field shows, and the
// caller keeps the field as it was.
bool typedlengthfits(std::string_view typed, std::int32_t length, bool imperial, std::string_view field);

// A length typed into a box, in the current job's unit, read whole: its length when the text
// is one in the length form (lengthtextfault) and not below 0; otherwise nothing, said with
// the error sound (saytypedvaluerefused: "12abc is not a length: the field <field> holds
// lengths ..."), never the length its first characters make. A blank text is 0.
std::optional<std::int32_t> typedlengthanswer(std::string_view typed, std::string_view field);

// The length in the current unit when `other` is false; otherwise converted to the other
// unit (25.4 mm to the inch exactly, rounded to the nearest) and written in that unit.
std::string lengthtotextother(std::int32_t length, bool other);

// Millimetres as a feet-inch text rounded to the whole inch, halves up (1695 ' 5-07 ').
std::string mmtofeetinchtext(std::int32_t millimetres);

// A numeric text of decimal feet as a feet-inch text: rounded to the nearest quarter inch
// with decimalfeetquarters, else to the nearest inch ('2.5' ' 2-06 ').
std::string decimalfeettext(std::string_view feet);

// When the text holds an inch mark ("), it becomes the feet-inch text of that many inches
// ('6"' '  -06 '); otherwise it is left alone. Returns the text.
std::string inchestexttofeet(std::string& text);

// The inch mark in imperial length mode, "mm" in metric.
std::string lengthunitmark();
// "" in imperial length mode, "mm" in metric.
std::string mmsuffix();

} // namespace tlv
