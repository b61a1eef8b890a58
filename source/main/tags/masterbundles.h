// Master bundles of a tag run: like tag entries (same size and grade, both bent or both
// straight, compatible coating, similar length) gathered under the weight limit of their
// size, so that each master bundle gets one tag of its own. Works on the run's `tagruntable`.
#pragma once

#include "records/barline.h"
#include "store/bundling.h"
#include "tags/tagrun.h"

#include <cstdint>
#include <vector>

namespace tlv {

// The weight limit of a master bundle when the bundling file gives none for the size.
inline constexpr std::int32_t masterbundledefaultlimit = 32000;

// Gives every entry of the table whose row 1 is 0 a master bundle number (1, 2, ... in the
// order the leaders stand) and reorders the entries so that each master bundle's stand
// together, in their order. `lines` is the run's 1-based bar-line array (row 3 indexes it).
// An entry whose weight is not known joins no master bundle but its own.
void groupmasterbundles(std::vector<tagrunentry>& table, const std::vector<barline>& lines,
                        const bundlelimits_table& limits);
// The same on the run's own table.
void groupmasterbundles(const std::vector<barline>& lines, const bundlelimits_table& limits);

// The number of entries whose row 1 is that master bundle number.
std::int32_t countmasterbundletags(const std::vector<tagrunentry>& table, std::int32_t bundle);
std::int32_t countmasterbundletags(std::int32_t bundle);

} // namespace tlv
