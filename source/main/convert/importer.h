// The one shape every reader of another system's bar-list file has: it reads the bytes of the
// file (never the disk), fills a 1-based insert buffer of bar lines, and reports the weight the
// file declares for itself and the weight of the lines it converted (pounds). Readers of a
// kind are installed by their room at start-up; a kind with no reader yet says so. Beside it
// the line splitting the text readers share.
#pragma once

#include "records/barline.h"
#include "records/jobline.h"
#include "common/importrecords.h"
#include "common/number.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The most lines one insert takes from a file; a reader stops there and sets `cut`.
inline constexpr std::size_t import_buffer_lines = 5000;

// What a reader hands back.
struct import_output {
    std::vector<barline> lines{barline{}}; // 1-based: element 0 unused
    double declaredweight = 0;             // pounds, as the file states it; 0 when it states none
    double convertedweight = 0;            // pounds, the sum of the converted lines' weights
    bool cut = false;                      // the file held more lines than import_buffer_lines
    std::string error;                     // not empty: the file could not be read (the text says why)
    // What the reader refused or had to change, one text a case, naming the line ("line 31: the
    // quantity 99999999 does not fit a bar line"); the insert command says them once.
    std::vector<std::string> notread;
    std::vector<std::string> changed;
    std::vector<std::string> notes; // whole-file remarks (what did not fit the reader's tables)
    std::size_t count() const { return lines.empty() ? 0 : lines.size() - 1; }
};

// The kinds whose readers live in other rooms.
enum class import_kind { csv_by_index, tek_csv, asa_file, asa_report, shp_file };

// Caption of a kind for messages ("The CSV bar-list import").
std::string import_kind_caption(import_kind kind);

// A reader: the file's bytes and its path (for side files such as a column map in the same
// folder), the output to fill, and the current release record, whose fields a file header may
// fill. True when the file was read (even when it held no line).
using import_reader = std::function<bool(std::string_view bytes, std::string_view path, import_output& out,
                                         relline& release)>;

// Installs (or, with an empty function, removes) the reader of a kind.
void install_import_reader(import_kind kind, import_reader reader);
// The reader of a kind; nullptr when none is installed.
const import_reader* import_reader_for(import_kind kind);

// Field n (from 1) of the split fields; "" past the last.
inline const std::string& importfield(const std::vector<std::string>& fields, int n) {
    static const std::string none;
    return n >= 1 && static_cast<std::size_t>(n) <= fields.size() ? fields[static_cast<std::size_t>(n - 1)] : none;
}

// The longest length an imported line takes: what a bar line shows whole, below 1000 ft in
// quarter inches, at most 999,999 mm in metric.
inline bool importlengthfits(std::int64_t length, bool imperial) {
    return imperial ? length < 1000 * 48 : length <= 999999;
}

// The limits of a bar line every importer applies, in one place: why an imported value does
// not fit a line ("" when it does), as the readers name it in `notread`. A line holding such a
// value is not taken.
// A count of bars (a quantity, a multiplier, or their product): a number from 0 to 32000 ("the
// quantity 40000 does not fit a bar line"); a number that is not finite does not fit either.
std::string importcountfault(double value, std::string_view what);
// A length read from the text `raw` as `length` in the unit given: at most 999999 as the text
// gives it, and what importlengthfits takes ("the length 99999 is longer than a bar line
// takes").
std::string importlengthfault(std::string_view raw, std::int64_t length, bool imperial);

// A count field as the file gives it: its value when it is a whole number not below 0
// (outsidecountfault, in the field's form) that importcountfault takes; otherwise nothing,
// with `why` naming it ("the quantity 10.6 is not a whole number", "the quantity 12abc is not
// a number", "the quantity -5 is below 0"). A blank field is 0.
std::optional<double> importcountfield(std::string_view raw, std::string_view what, std::string& why,
                                       outsideform form = outsideform::text);
// A multiplier field as the file gives it: a count (importcountfield, "the multiplier 0.5 is
// not a whole number"), where a blank field or 0 counts 1.
std::optional<double> importmultiplierfield(std::string_view raw, std::string& why,
                                            outsideform form = outsideform::text);

// A size text of another system's line as the job's materials name it: the text itself when a
// material (or the size table) knows it, else its other spelling that one knows (a hard metric
// size with or without its final M: "10" "10M", "10M" "10"), else the text as it stands. `why`
// names a size that is not blank and that no material knows ("the size 19 is no material of the
// job's"); such a line is not taken, so that no line of the import weighs nothing unsaid.
std::string importsize(std::string_view size, std::string& why);

// A length text of a line in the system's length form, as the reader made it of the field
// `raw` (marks tidied, fractions rewritten): the length in the unit given, or nothing with
// `why` when the text is no length in that form or is below 0 (lengthtextfault, "the length
// 1E1' is not a length"), or past importlengthfault. A blank text is 0.
std::optional<std::int32_t> importlengthtext(std::string_view raw, std::string text, bool imperial, std::string& why);

// A length field of a comma-separated row, `field` as the file gives it with its marks tidied,
// made the system's length text by the reader's `normalize` and read by importlengthtext. In
// metric mode the millimetres are judged before the normalizing (which reads only the number
// they begin with): a unit "mm" after them and digits grouped in threes or an exponent are
// the file's writing of a number ("3000mm", "1,000", "1E3"); anything else is no length.
// `shown` is the field as a message quotes it (the file's own text, before its marks were
// tidied); empty: `field` itself.
std::optional<std::int32_t> importlengthfield(std::string_view field, std::string (*normalize)(std::string_view),
                                              std::string& why, std::string_view shown = {});

// The most a list an import takes can weigh, in pounds: import_buffer_lines lines of 32000
// bars of 1000 ft of the heaviest bar (#18, 13.6 lb a foot). A weight a file states past it is
// no weight of a list.
inline constexpr double importlargestweight = import_buffer_lines * 32000.0 * 1000.0 * 13.6;

// A weight a file states for itself, in pounds: the whole text one number (outsidenumber), a
// unit "LB" or "LBS" after it allowed ("1234.5 LBS"), from 0 to importlargestweight; nothing
// when it is none, with `why` (when given) saying why after the text ("is not a number", "is
// below 0", "is more than any list weighs").
std::optional<double> importweighttext(std::string_view text, std::string* why = nullptr);

// Why a converted line holds a figure past the limits of a bar line, as
// importkeepwithinlimits names it ("the tag length 86400 (quarter inches) is longer than a bar
// line takes"); "" when it holds none. Every road that brings lines in ends in this check.
std::string importlinefault(const barline& line);

// The last check of every import, over the lines a reader converted (a binary reader's values
// come as the file holds them): a line holding a count past importcountfault, or a length that
// is negative or that importlengthfits does not take, is taken out and named in `notread`
// ("converted line 3 (mark 4A1): the quantity 40000 does not fit a bar line"). The dimensions of
// a function-code line hold its inputs, and are not looked at.
void importkeepwithinlimits(import_output& out);

// "line 12" for the messages of the readers.
std::string importlinename(std::size_t number);

// What a read refused and changed, in one text for one message box ("3 lines were not read:
// line 31: ...; ..."), the first `shown` of each kind listed; "" when there is nothing to say.
std::string importproblemstext(const import_output& out, std::size_t shown = 10);

} // namespace tlv
