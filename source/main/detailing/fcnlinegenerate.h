// The generation a screen runs for one of its function lines.
#pragma once

#include "records/barline.h"
#include "weights/lineweight.h"

#include <vector>

namespace tlv {

// The function-code generator on the line itself (so the defaults a code completes, such as
// FPAD's clearances, stay in it) into `bars` (1-based, just the generated lines). A code whose
// branch the generator does not have yet goes to the installed function-code bars
// (weights/lineweight.h) on a copy of the line.
fcnbars_outcome fcngenerateintoline(barline& line, std::vector<barline>& bars, double& total);

} // namespace tlv
