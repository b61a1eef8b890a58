// Marks of the lines a function line generated, given before they go into the bar list:
// numbered from the next free mark of the list, one mark for bars that stay together, panel
// bars from the panel's ID, and the mark of an identical bar the list already holds (after
// asking once per call).
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <vector>

namespace tlv {

// The reference lines of the automark step, reset to one cleared line at start-up.
extern std::vector<barline> automarklines;
void automarklinesreset();

// Marks the generated lines (1-based, only `mark` is written) of function line `index` of
// the bar list (1-based; grown and shrunk back during a step, its function line put back at
// the end). `silent`: identical bars of the list give their mark without the question.
void fcnlinesautomark(std::int32_t index, std::vector<barline>& generated,
                      std::vector<barline>& barlist, bool silent);

// True when the function number's generated lines are automarked in detailing mode (LINE,
// GRID, VARY, DNUT, CIRC, RADI, RTI, RTIS, CTI, CTIS, BEAM, PANL, GRIX, CMUV, ELLI, DRPR,
// COLM, FCON, STIF, FPAD).
bool fcnautomarked(std::int16_t fcnnumber);

} // namespace tlv
