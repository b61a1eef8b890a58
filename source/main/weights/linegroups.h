// Cutting a bar list into groups of lines, one a structure (with its alternate add/deduct
// code) or one an F field, for totals per group. The runs of one key that lie apart are
// brought together after the first of them, so the list is reordered in place; the groups
// then follow one another without gaps and cover the whole list. Lines are 1-based (element
// 0 unused); neither the lines nor the groups have a fixed limit.
#pragma once

#include "common/sorting.h"
#include "records/barline.h"

#include <cstdint>
#include <vector>

namespace tlv {

// groups[1..count] (element 0 unused): first and last line of each group.
struct line_groups {
    std::int32_t count = 0;
    std::vector<linegroup> groups{1};
};

// A group starts at a line whose structure is not blank, does not begin with ">" or "<", and
// whose structure or add/deduct code differs from the first line of the group above
// (sametext). The runs of one (structure, code) are moved after the first run of it, the key
// of each moved run's first line blanked so it joins the run above; the groups are then found
// again, one a (structure, code). A list whose first line has no structure and no later group
// start gives count 0 and is not changed.
line_groups groupbystructure(std::vector<barline>& lines);
// Blank F fields become "ZZ"; a group starts where the F field differs from the group's first;
// the runs of one F field are moved after its first run, so every F field is one group in the
// order of first appearance.
line_groups groupbyffield(std::vector<barline>& lines);

} // namespace tlv
