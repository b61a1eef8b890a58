// The fixed factor of a special-item family (the items 555, 111 and 112), in inches.
#pragma once

#include <cstdint>

namespace tlv {

// 4 -1.18, 5 -1.73, 6 -1.93, 7 -2.2, 8 -2.48, 9 -2.87, 10 -3.07, 11 -2.99, any other 0;
// twice that when `doubled`.
double familyfactorbytype(std::int32_t family, bool doubled);

} // namespace tlv
