// Standard dimensions of bent lines: an empty dimension whose usual value follows from the
// bend type and the bar size (hook tails, tie ends, some extensions, a leg that repeats
// another) takes that value, so that the user types only the dimensions that vary.
#pragma once

#include "records/barline.h"

#include <cstdint>

namespace tlv {

// Fills dim[n] (n 1..12) of a bent line when it is 0 and the type uses letter n; nothing
// else of the line is written. Standard lengths come from hooklenforsize (job's length unit,
// bar size of szgr, first set). A custom shape takes its own standard length when it has
// one. Otherwise by dimension: A and G (not T3; T22 7, G of T23 and T24 7; G equal to A when
// a listed type's standard G is 1 to 4 units from a positive A), J (most types), H (S- and
// T-types but T24, B11, B16) and R of S9E only while preference line 10 is Y, and set
// `changed`; E and F of SPS (the S3 tie end), F of 4A (B, sets `changed`), O of B2A, K of
// B12 (the S4 end) and of B17 (the S8 J length) whatever line 10 says. `changed` is false
// unless one of those rules applied. Dimension 0 or an unknown n is left alone.
void filldefaultdim(std::int16_t n, barline& line, bool& changed);

} // namespace tlv
