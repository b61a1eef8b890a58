// The weight of one bar line as the rest of the system sees it, the signed multiplier of a
// line, and the rounding of a length for weights that the bend count uses.
#pragma once

#include <cstdint>

namespace tlv {

struct barline;

// (req, or 1 when 0) x (estmult, or 1 when 0) x (times, or 1 when 0), negated when
// plusminus is "-". The quantity is not part of it.
double linemultiplier(const barline& line);

// value - 0.5 (the value itself with parmline295); with the second rounding option
// (preference line 16) then, in imperial mode, 0.25 less, 0.5 less or 0.25 more for a length
// remainder of 1, 2 or 3 quarters (a negative length matches none), and rounded to a whole
// number (halves up). A negative result gives 0 unless parmline593 is set or `allownegative`.
double roundlenforwt(double value, std::int32_t length, bool allownegative);

} // namespace tlv
