// What the weight summaries share: the guard that puts the program's state back on every way
// out, the record names they make paths of, and the chart of one release's lines.
#pragma once

#include "core/state.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "store/totalschart.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tlv::weightsummaryparts {

// Puts back the current job, the working modes, the unit flags, the report options, the
// stock-length preference and the pieces-instead-of-percent flag of the totals printout.
class state_guard {
public:
    state_guard();
    ~state_guard();
    state_guard(const state_guard&) = delete;
    state_guard& operator=(const state_guard&) = delete;

private:
    jobline job_;
    appstate app_;
    std::array<bool, 11> choices_;
    bool line397_;
    bool estlistqty_;
};

// A job or release number of a record as a file name (trimmed); "" when it could name a
// path of its own (separators, a drive, "..", wildcards, reserved names).
std::string recordname(std::string_view name);

// A chart with the summaries' bounds, every cell 0.
void emptychart(totals_chart& chart);

// The chart of one release's lines in the engine's estimating form with the twelve coating
// groups and the stock-length rule; `prodlines` counts function-code lines as single lines.
// The weights are pounds, a metric job's lines each weighing whole pounds; lengths are feet.
chart_outcome releasechartof(const std::vector<barline>& lines, totals_chart& chart, bool prodlines);

// Notes an outcome the engine could not finish into `note` (once per kind of text).
void noteoutcome(const chart_outcome& outcome, std::string& note);

} // namespace tlv::weightsummaryparts
