// The overall-length rules of the dimension solver: the J of the 3A and S4A groups, and the
// overall length O (or one leg) of the bend types of the second group's block list as the
// sum of their legs, inclined legs counted by their projection sqrt(leg^2 - offset^2).
// "O = x" means worklen = x, then setoverall; an overflowing sum sets nothing.
#pragma once

#include "bending/solverstate.h"

#include <initializer_list>

namespace tlv {

// 3A, 3B, 3C, 3D, 3F, 15: J = D + 2K + E when J is missing and C, K and E are given.
void set_j_3a_group(solverstate& s);
// S4A, S4B, S4C: J = D + E when J is missing and D is given.
void set_j_s4a_group(solverstate& s);

// O = the sum of the given dimensions (a letter may repeat).
void overall_sum(solverstate& s, std::initializer_list<int> letters);

// 4A: E from C; D from R, or R from the legs.
void overall_4a(solverstate& s);
// 14X: K from H; the split of the width into C and E; or O from D, A, G and the inclines.
void overall_14x(solverstate& s);
// 6A: J = B + K when J is missing (the block list goes on).
void set_j_6a(solverstate& s);
// 4C: O = R + B + D + F + J plus the projections of C (offset H) and E (offset K).
void overall_4c(solverstate& s);
// T50: O = D / 1.414 + E + J / 2 when O is missing.
void overall_t50(solverstate& s);
// 7B: when O is missing, O = D plus K for C, plus K when E equals C.
void overall_7b(solverstate& s);
// Type number 7: O = D plus K for C, plus K for E.
void overall_type7(solverstate& s);
// Type numbers 3, 4, 5, 6, 27 and 33: inclined legs C and E sharing the offset H.
void overall_inclined_legs(solverstate& s);
// Type numbers 14 and 19.
void overall_14_19(solverstate& s);
// 22A and type numbers 22 and 23: C inclined with the offset H, E with the offset K.
void overall_22(solverstate& s);

} // namespace tlv
