// The varying-bar generator: from two end bars and a bar count, every bar of a group whose
// lengths and bend dimensions change in even steps, merged within a grouping variance, with
// varying marks and one vary group number. Installed as the Varied Lengths command's
// generator (barlist/varylengths.h).
#pragma once

#include "barlist/varylengths.h"
#include "records/barline.h"

#include <cstdint>
#include <vector>

namespace tlv {

// `lines` holds at least `count` lines, the end bars in 1 and 2; it comes back holding the
// `produced` bars (resized to produced + 1; 0 when no bar kept a quantity).
void varybargroupgenerate(const varyoptions& options, std::int32_t& count, std::int32_t& variance,
                          std::vector<barline>& lines, std::int32_t& produced);

// True when dimension j (1..12) of an intermediate bar takes its interpolated value, false
// when it is left 0 for the bend engine to derive. p and q are the end bars (q: the bar made
// before, from the second bar on).
bool isvarydiminterpolated(bool hspacing, int j, const barline& p, const barline& q);

} // namespace tlv
