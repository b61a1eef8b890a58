// The spiral rules of the dimension solver: the number of turns of the round spirals T99,
// SP and SPS kept in step with their height and pitch (with the bad-spiral question), and
// the height of the rectangular spiral SPR from its zones. Turn counts are held as 48 a turn
// in imperial mode (typed as feet) and as the count in metric mode.
#pragma once

#include "bending/solverstate.h"

namespace tlv {

// T99, SP, SPS: D = the expected turns over the height A at the pitch C (A, B and C given).
// Typed turns within 3 turns and 40 % stay. Typed turns that deviate are replaced after a
// Yes to "Warning: Bad Spiral line. Okay to modify turns from ..." (asked only with
// showwarnings); any other answer stops the solver with D as typed. 32000 or more (as held)
// clears D with the error sound and a warning. Ends the type rules (or stops them).
ruleflow apply_spiral_turns(solverstate& s);

// SPR: O = the bar diameter times the finishing turns A + J plus the turns B, D, F times
// their pitches C, E, G. The diameter is in the job's length unit (quarter inches in
// imperial mode, millimetres in metric mode).
void apply_spr_height(solverstate& s);

} // namespace tlv
