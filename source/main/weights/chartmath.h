// Arithmetic on totals charts: one chart added into or subtracted from another, every value
// negated, the structure totals of a bar list sorted into base work, add alternates and
// deduct alternates, and the total weight of a list as a text in pounds and tons and in
// kilograms and metric tons. Only measures 1 to 3 are carried or negated: the line counts of
// measure 0 never are.
#pragma once

#include "records/barline.h"
#include "store/totalschart.h"

#include <array>
#include <string>
#include <vector>

namespace tlv {

// Adds (or, without `add`, subtracts) every non-zero cell of measures 1-3 of the source into
// the same cell of the target; cells beyond the target's materials or coatings are left out.
void addtotalsarray5d(const totals_chart& source, totals_chart& target, bool add);
void accumtotalsarray5d(const totals_chart& source, totals_chart& target);
// Changes the sign of every value of measures 1-3.
void negateallvalues5d(totals_chart& chart);

// Groups counted by totalschartaddsdeducts: 1 base, 2 add alternates, 3 deduct alternates
// (element 0 unused).
using group_counts = std::array<int, 4>;
// Groups a copy of the lines by structure (groupbystructure) and totals each group with labor
// counted: a group whose add/deduct code begins with "A" goes into `addchart`, with "D" into
// `dedchart` and `basechart`, any other into `basechart`, each counted. Without groups the
// whole list goes into `basechart` (line counts included) and nothing else changes. A result
// chart never sized is sized first. The outcomes of the groups are added up.
chart_outcome totalschartaddsdeducts(const std::vector<barline>& lines, totals_chart& basechart,
                                     totals_chart& addchart, totals_chart& dedchart,
                                     group_counts& counts, const chart_options& options);

// "12,345 lbs =6.2 tons " LF LF "(5,599 kg =5.6 metric tons )" for a list of 12,345.6 pounds
// (labor not counted; in metric mode the kilograms text comes first); the reason instead when
// the weight could not be computed.
std::string wttextlbstonskg(const std::vector<barline>& lines);

} // namespace tlv
