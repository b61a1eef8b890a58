// The concrete area of tilt-up wall panels (PANL lines) and the square-feet totals of a list.
#pragma once

#include "records/barline.h"

#include <string>
#include <vector>

namespace tlv {

// Square feet of the panel rectangle plus its peak triangle less the cut openings (not the
// knockouts), times the line's pieces. The line is changed: qty 1 and, outside estimating
// mode, estmult 1 and no "+"/"-"; callers pass working copies.
double panlsqftcompute(barline& line);

// "Panels Total Square Feet = 1,234" for the PANL lines and "Grid/Grix Total Square Feet =
// ..." for the GRID and GRIX lines of the 1-based list, an empty line between; empty when
// both are 0. The PANL lines are changed as panlsqftcompute changes them.
std::string sqfttotalstext(std::vector<barline>& lines);

} // namespace tlv
