// The width of a bent bar: the narrower of the two overall extents of its shape, from a table
// of extent formulas by bend type; for some types the narrower extent is first tilted against
// the maximum bar width (preference line 343).
#pragma once

#include "records/barline.h"

#include <cstdint>

namespace tlv {

// Narrows the narrower of two extents (job length unit; compared in quarter inches): by the
// cosine of the angle at which the wider one just meets the maximum width, or by 1.414 when
// that angle passes 45 degrees or the wider one fits the width. The wider one is untouched.
void tiltnarrowextent(std::int32_t& first, std::int32_t& second);

// The width in quarter inches; 0 for a straight line, a bend type the table does not hold,
// or when both extents are 0.
std::int32_t bentbarwidth(const barline& line);

// The number of bend types the extents table holds.
std::int32_t bentbarwidthcodecount();

} // namespace tlv
