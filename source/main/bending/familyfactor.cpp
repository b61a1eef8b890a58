// The fixed factor of a special-item family.
#include "bending/familyfactor.h"

namespace tlv {

double familyfactorbytype(std::int32_t family, bool doubled) {
    double f = 0;
    switch (family) {
    case 4: f = -1.18; break;
    case 5: f = -1.73; break;
    case 6: f = -1.93; break;
    case 7: f = -2.2; break;
    case 8: f = -2.48; break;
    case 9: f = -2.87; break;
    case 10: f = -3.07; break;
    case 11: f = -2.99; break;
    default: break;
    }
    return doubled ? 2 * f : f;
}

} // namespace tlv
