// The hard-metric bar size tests shared by the hook lengths and the printed size labels.
#pragma once

#include <cstdint>

namespace tlv {

// True for the hard-metric size numbers 10, 15, 20, 25, 30, 35, 45 and 55; false otherwise.
bool ismetricbarsize(int16_t size);

// True when `flag` is on and `size` is a hard-metric bar size (ismetricbarsize).
bool metricsizeflagtest(int16_t size, bool flag);

} // namespace tlv
