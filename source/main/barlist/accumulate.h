// The accumulation of like lines within a sort: the quantity multipliers folded into the
// quantity, then a walk over the lines in the first-sort order that merges each line into the
// next when both describe the same bars.
#pragma once

#include "barlist/sortkeys.h"

#include <string>
#include <vector>

namespace tlv {

// The largest quantity a merge may give.
inline constexpr std::int32_t maxaccumulatedqty = 99999;

// qty becomes the line's total pieces (multipliers and sign), rounded half to even; req and
// times become 1, estmult 0 and plusminus blank, so a second fold changes nothing.
void foldquantities(std::vector<barline>& lines);
// Why the quantity the fold gives the line is none its cell shows ("its quantity 150000 is not
// a count a cell shows (0 to 99999)", barlinefigurenotshown); "" when it is one. A sort the
// bar-list screen keeps refuses a list with such a line, naming it, and changes nothing.
std::string foldedquantityfault(const barline& line);

// Whether A and B describe the same bars (the mark, size, labor, coating, F field, lengths,
// dimensions, bend type and, under the vary-group option, the vary group). "ACC" never merges.
bool alikelines(const barline& a, const barline& b);

// Walks `keys` (first-sort order) over `lines` and returns the survivors (1-based, element 0
// unused), quantities summed, each with a blank markexists. The merges are made in `lines`.
std::vector<barline> accumulatelines(std::vector<barline>& lines, const std::vector<sortaux>& keys);

} // namespace tlv
