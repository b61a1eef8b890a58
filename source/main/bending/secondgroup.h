// The second group of the dimension solver: the order in which it tests the bend type, and
// the rules of the curved bars (arcs of the 9 family, types 13, 32, 37, 80 and 81, the
// semicircles S12, S16 and 10C and the circles of type 10), which complete an arc from two
// of its values and move a line between type 9 and the curved-bar type by its arc length.
#pragma once

#include "bending/solverstate.h"

namespace tlv {

// Runs the first rule of the second group that the bend type matches (arcs, spirals,
// overall lengths). The warnings of the arc rules are shown only with showwarnings.
ruleflow run_second_group(solverstate& s);

} // namespace tlv
