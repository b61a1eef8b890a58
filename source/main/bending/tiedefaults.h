// The solver's rules that work by closed formulas: the CX circumference, the defaults of the
// ties T1, T1A and T2, and the direct formulas of S34, T60, T59, T36, S33, T46, T53, 3E, S24,
// S25, TR1, TR2, RLY, T3K, T3L, T3P, T3F and type number 11.
#pragma once

#include "bending/solverstate.h"

namespace tlv {

// CX with preference line 302 and C missing: C = B x pi, rounded; the type rules end then.
ruleflow apply_cx_rule(solverstate& s);

// T1, T1A and T2: D from B, E from C, for T1A F from B, and with preference line 357 G from
// A, each only when missing. The solver goes on.
void apply_tie_defaults(solverstate& s);

// The direct formulas, run after the leg closure; ends where the formula of the type says so.
ruleflow apply_direct_formulas(solverstate& s);

} // namespace tlv
