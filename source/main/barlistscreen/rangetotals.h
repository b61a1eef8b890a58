// The estimate weight of a line range (the "Total Wt" button in estimating mode): the range the
// user types, and the one message with the total weight, the alternate add and deduct
// structures, the base bid weights of rebar, mesh and accessories, the mesh square feet and the
// averages.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

struct linerange {
    std::int32_t start = 1, end = 1;
    std::string title; // " for All Lines", " Just for Line 7", " Just for Lines 5 thru 12"
    // Not empty: a line number of the answer that is no whole number ("2abc", "1.5"), and why
    // ("is not a number"); the range is then none, and nothing is totalled.
    std::string refused, refusedwhy;
};

// The range of an answer over a list of `count` lines: "-" reads as ","; a single number names
// one line; "start,end" with an end outside the list taking the last line and then a start
// outside 1..end taking line 1; a comma first or last all lines. Each line number is read
// whole (outsidecountfault): one that is none refuses the answer.
linerange parselinerange(std::string answer, std::int32_t count);

// The message text and title of the estimate weight of lines start..end (the lines are copied);
// when a weight could not be computed, the reason instead of any figure.
void estimateweighttext(const std::vector<barline>& lines, const linerange& range, std::string& text,
                        std::string& title);

// Asks for the range ("Enter start line, end line for totals ...") and shows the message; a
// blank answer ends without a message.
void estimatetotalweight(const std::vector<barline>& lines);

} // namespace tlv
