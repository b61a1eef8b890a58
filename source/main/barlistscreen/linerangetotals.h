// The total weight of a line range outside estimating mode (the bar-list screen's "Total Wt"
// button): the range and an optional breakdown weight the user types, the message with the
// weight in pounds and tons and in kilograms and metric tons and the averages, the weight per
// F-field value and the breakdown into runs of lines of about the given weight, both in the
// big text viewer and then offered for printing.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The weight text of w pounds: "45,210 lbs = 22.6 tons" LF LF "( 20,507 kg = 20.5 metric tons
// )" (the kilograms first in metric mode); `result` becomes two blanks and the main unit's
// whole figure and unit ("  45,210 lbs "). `kilograms`, when given, are the kilograms shown
// (a metric list's own sum); else the pounds x 0.4536.
std::string rangeweighttext(double pounds, std::string& result, std::optional<double> kilograms = std::nullopt);

// The F-value report of lines first..last: one line per F value (in order of first
// appearance, "T" and "t" one value) whose plain weight (function-code lines left out) is
// above 0, then the line of all non-empty F values; "" when no line of the range has an F
// value.
std::string ffieldweightreport(const std::vector<barline>& lines, std::int32_t first, std::int32_t last,
                               std::string& result);

// The breakdown of lines first..last into runs of at least `limit` pounds each (the last run
// whatever it weighs): "For Lines 101 thru 180, the weight is:    ..." lines.
std::string rangebreakdownreport(const std::vector<barline>& lines, std::int32_t first, std::int32_t last,
                                 std::int32_t limit, std::string& result);

// The range and weight limit of an answer (upper-cased and trimmed by the caller) over a list
// of `count` lines: "W45000" alone means all lines; a limit of 0 when the answer holds none.
// The line numbers (parselinerange) and the limit are read whole: one that is no whole number
// ("W45x", "2abc") refuses the answer.
struct rangeanswer {
    std::int32_t first = 1, last = 1;
    std::int32_t limit = 0;
    std::string title; // " for All Lines", " Just for Line 5", " Just for Lines 10 thru 20"
    std::string refused, refusedwhy; // not empty: the number that is none, and why; nothing is totalled
};
rangeanswer parserangeanswer(std::string answer, std::int32_t count);

// Offers the report in the temporary text file for printing under the title: through the
// portrait text printer when its lines fit its 80 characters, else across a landscape page
// with as many character places as its longest line.
void offertoprinttempreport(std::string_view title);

// The command. With `quiet` nothing is asked or shown: `result` gets the total weight of all
// lines, trimmed ("45,210 lbs"). `relname` heads the reports.
void linerangetotals(bool quiet, const std::vector<barline>& lines, std::string& result, std::string_view relname);

} // namespace tlv
