// Whether a bent line lacks a bend dimension its type needs: the dimensions present (above
// zero, after the line is computed) must form one unbroken run in the type's list of
// required dimensions, and that run must not be the last listed dimension alone. Missing
// dimensions before or after the run are not reported.
#pragma once

namespace tlv {

struct barline;

// A bend whose angle is worked out of a leg and its offset (type 19's B and H, D and K) lacks
// its offset when the leg is there without it: it would bend through no angle.
// Pure: shows nothing and does not change the line. Always false with the check of
// preference line 79 off, for a straight line, and for a type without a list (4A, T3 to
// T3J, types no row names).
bool hasmissingbenddim(const barline& line);
// The same rule whatever preference line 79 says: the tag run draws no bar code for such a
// line, as its record would hold a leg of length 0.
bool lacksbenddimension(const barline& line);
// The dimension (1..12, A to R) that ends the line's list of required dimensions: the last one
// its bend type needs. 0 for a type without a list.
int lastneededdimension(const barline& line);

} // namespace tlv
