// The function-code bar generator: turns a function-code line (LINE, GRID, ...) into the bar
// lines of the element it stands for, completes their lengths, totals their weight and marks
// them. The caller decides what becomes of the lines.
#pragma once

#include "records/barline.h"
#include "weights/lineweight.h"

#include <cstdint>
#include <vector>

namespace tlv {

// The generator with the weight taken in quarter inches (`imperialunits`) or millimetres.
// The function line's code is rewritten to its table form (a code that is none becomes
// blank); its qty is 0 afterwards outside estimating mode, and a branch may clear an input it
// consumed. A size text with a "#" the materials table does not have ("#5" where it holds "5")
// is read as the size it names; the line keeps the text as typed. `lines` becomes the generated lines, 1-based (element 0 unused), holding one
// blank line when nothing was generated; `weight` their total weight. A step that fails
// (a length or count out of range) is skipped and counted in the outcome. A code whose
// branch is not in this version yet gives no lines and an outcome that says so.
fcnbars_outcome fcngeneratebarlinesbyunit(barline& functionline, std::vector<barline>& lines, double& weight,
                                          bool imperialunits);
// fcngeneratebarlinesbyunit in the job's length unit.
fcnbars_outcome fcngeneratebarlines(barline& functionline, std::vector<barline>& lines, double& weight);

// True when the generator can give the real result for the function number: its branch is
// built, or the number generates nothing (below 2, above 34, C and RANG).
bool fcnbranchbuilt(std::int16_t number);

// Installs the generator as the function-code weight and bars of weights/lineweight.h.
void install_fcngenerator();

} // namespace tlv
