// The diameter of a bar size in the current length unit.
#pragma once

#include <cstdint>

namespace tlv {

// Imperial lengths: quarter inches - an imperial size n is n / 8 inch, a soft metric size
// through its imperial bar number, a hard metric size its millimetres x 0.03937. Metric
// lengths: millimetres - an imperial size its soft metric size (0 when it has none), a
// metric size the number itself. No rounding: #8 gives 4 (imperial) or 25 (metric).
double bardiameterlen(std::int16_t size);

} // namespace tlv
