// Printed ASA bar-list reports saved as text: told apart from interchange files, and read into
// bar lines. Bar lines in fixed columns take their bend type and dimensions from the report's
// closing "BENDING DIMENSIONS" section; headings and the lines of varying, section and
// accessories blocks become comment lines. Pure over the file's bytes (Windows-1252 kept).
#pragma once

#include "convert/importer.h"
#include "records/barline.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// The most bar lines one report gives, and the most dimension lines it keeps.
inline constexpr std::size_t asareport_lines = 3000;
inline constexpr std::size_t asareport_dimlines = 400;

// True when no line, after leading blanks and NULs, starts with 6R or 6P in any case: a printed
// report (an empty file too), not an interchange file.
bool asareportformdetect(std::string_view bytes);

struct asareport_result {
    std::size_t linesdropped = 0;    // lines beyond asareport_lines, not imported
    std::size_t dimlinesdropped = 0; // dimension lines beyond asareport_dimlines, not matched
};

// Reads a report into out.lines (1-based, from line 1): its declared weight into
// out.declaredweight while that is 0, the weight of the lines from its bar lines into
// out.convertedweight (set to 0 first). Settings read: detailingmode, parmline130, the length
// unit, the materials and the alternate size table.
asareport_result importasareport(std::string_view bytes, import_output& out);

// The bar-line parse of one report line; `membercount` carries the running member count. A
// quantity past the limits of a bar line (importcountfault) is said in `refused` when given,
// and the line is then not taken (false); without it the line is taken with no quantity.
bool asareportbarline(std::string_view line, barline& out, std::int32_t& membercount,
                      std::string* refused = nullptr);

// True when the line has a bar line's count and quantity but a size the materials do not
// know: such a line is not read, and importasareport names it in out.notread.
bool asareportunknownsize(std::string_view line);

// A line that is blank once every "-", "+" and "*" is taken for a blank.
bool isreportruleline(std::string_view line);
// The heading tests; each gives its cleaned heading text, also when the test fails.
bool isreportplanheader(std::string_view line, std::string& cleaned);
bool isreportsectionheader(std::string_view line, std::string& cleaned);
bool isreportvaryingheader(std::string_view line, std::string& cleaned);
// The text with every ":" turned into a blank.
std::string colonstoblanks(std::string_view text);

// The reader of the importer interface: importasareport, with what did not fit in out.notes
// (the insert command says it). Always true.
bool readasareport(std::string_view bytes, std::string_view path, import_output& out, relline& release);

} // namespace tlv
