// Hard-metric bar size tests.
#include "common/metricbarsize.h"

namespace tlv {

// Tests a size number against a fixed list that skips 40 and 50.
bool ismetricbarsize(int16_t size) {
    switch (size) {
    case 10: case 15: case 20: case 25: case 30: case 35: case 45: case 55: return true;
    default: return false;
    }
}

// A false flag gives false without testing the size.
bool metricsizeflagtest(int16_t size, bool flag) { return flag && ismetricbarsize(size); }

} // namespace tlv
