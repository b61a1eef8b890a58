// The figures of a stored bar line that no cell or tag shows whole.
#include "barlist/linefigures.h"

#include "barlist/fcnlines.h"
#include "common/dimletters.h"
#include "common/lengthtext.h"

#include <cstdint>

namespace tlv {

namespace {

// Runs a stored bar line's counts and lengths through two small checks that return either a
// sentence naming the fault or an empty string. The line check stops at the first sentence it
// gets, so the order of its tests decides which fault is named. The list check calls it line by
// line, keeps the first sentence and counts the other faulty lines.
constexpr std::int32_t most_count_shown = 99999;

std::string count_fault(std::int32_t value, const char* what) {
    if (value >= 0 && value <= most_count_shown) return "";
    return std::string("its ") + what + " " + std::to_string(value) + " is not a count a cell shows (0 to 99999)";
}

std::string length_fault(std::int32_t value, const std::string& what, bool imperial) {
    const length_text_options options = current_length_text_options(imperial);
    if (lengthshownwhole(value, options)) return "";
    return "its " + what + " " + std::to_string(value) + (imperial ? " (quarter inches)" : " (mm)") +
           " is longer than a cell shows whole (" + lengthshownlimit(options) + ")";
}

} // namespace

std::string barlinefigurenotshown(const barline& line, bool imperial) {
    for (const auto& [value, what] : {std::pair{line.qty, "quantity"}, std::pair{line.req, "required count"},
                                      std::pair{line.times, "times count"}})
        if (std::string why = count_fault(value, what); !why.empty()) return why;
    if (std::string why = length_fault(line.taglen, "tag length", imperial); !why.empty()) return why;
    if (std::string why = length_fault(line.cutlen, "cut length", imperial); !why.empty()) return why;
    // A function-code line keeps other figures in its dimensions, which no dimension cell shows.
    barline probe = line;
    // hasfcncode may write the looked-up code back into the line it is given, so it gets the copy
    // while the figures are read from the untouched line.
    if (!hasfcncode(probe))
        for (std::int16_t k = 1; k <= 12; ++k)
            if (std::string why = length_fault(line.dim[k], "dimension " + dimletter(k), imperial); !why.empty())
                return why;
    return length_fault(line.rcshoplen, "ship length", imperial);
}

std::string barlistfigurenotshown(const std::vector<barline>& lines, bool imperial) {
    std::size_t count = 0;
    std::string first;
    // Slot 0 of the 1-based list is not a line; an empty list gives an empty text.
    for (std::size_t k = 1; k < lines.size(); ++k) {
        std::string why = barlinefigurenotshown(lines[k], imperial);
        if (why.empty()) continue;
        if (count++ == 0) first = "line " + std::to_string(k) + ": " + why;
    }
    if (count <= 1) return first;
    // The first faulty line is already named, so it is left out of the number: three faulty lines
    // give "(and 2 more lines so)", two give "(and 1 more line so)".
    return first + " (and " + std::to_string(count - 1) + " more line" + (count == 2 ? "" : "s") + " so)";
}

} // namespace tlv
