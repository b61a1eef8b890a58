// Leg closure of the dimension solver: the right-triangle step, the closing of the inclined
// legs of every bend type (a custom shape's stored triangles, else the built-in table), and
// the dimension formulas of custom shapes.
#pragma once

#include "bending/solverstate.h"

#include <cstdint>

namespace tlv {

// Right triangle on the dimension numbers h (hypotenuse), a and b (legs): when exactly one
// of the three is missing it is computed (half up; a hypotenuse equal to a leg gets 1 more,
// a leg not below the hypotenuse becomes the hypotenuse less 1). A leg typed equal to the
// hypotenuse is cleared and recomputed. A given leg not shorter than the hypotenuse sets
// badtriangle and leaves the missing leg empty. An empty C is skipped while skipemptyhyp is
// set; any other step clears that flag.
void solverighttriangle(solverstate& s, int h, int a, int b);

// Closes the right triangles of the bend type (custom shapes: their stored triangles).
void closelegs(solverstate& s);

// The stored dimension formulas ("O=A+B") of custom shape `shape` (an index of shapetable),
// two passes over the five; a formula whose value rounds to 0 sets nothing.
void apply_custom_shape_formulas(solverstate& s, std::int32_t shape);

} // namespace tlv
