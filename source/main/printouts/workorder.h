// The work order of a tag run: the bundles of the run's load list table (tags/loadlist.h)
// regrouped by bar type (straight, heavy, light, other), one boxed row a bundle, 25 rows to a
// half page, after a job and release header block, followed by the weights per bar size. Two
// passes: a counting pass that draws nothing learns the page total for "Page n of m".
#pragma once

#include "records/barline.h"
#include "records/jobline.h"
#include "store/totalschart.h"

#include <vector>

namespace tlv {

// The work order of the rows in loadlisttable, which it leaves regrouped; `lines` give the
// weights per size and the longest bar. Its internal row check ends the printout with a
// printout_failure.
void workorderprintout(const std::vector<barline>& lines, const jobline& job, const relline& release);

// The regrouping alone: the rows of type 1 to 4 in that order, each group after its type
// row, then the summary block of the chart (a spacer row, the heading row, a row per size with
// pieces and the "TOT" row), weights times `factor`.
void workorderregroup(const totals_chart& chart, double factor);

} // namespace tlv
