// Bar diameters of the detailing functions.
#include "detailing/bardiameters.h"

namespace tlv {

double barsizetodiameterlen(std::int32_t size, bool imperiallengths, bool imperialsizes) {
    // Held as a double so that n / 8 keeps its fraction: size 5 gives 0.625 x 4 = 2.5 quarter
    // inches, where integer division would give 0.
    const double n = size;
    if (imperiallengths) return imperialsizes ? n / 8 * 4 : n * 0.03937 * 4;
    return imperialsizes ? n / 8 * 25.4 : n;
}

double barsizediameter(std::int32_t size, bool imperiallengths, bool imperialsizes) {
    const double d = barsizetodiameterlen(size, imperiallengths, imperialsizes);
    return imperiallengths ? d / 4 : d;
}

} // namespace tlv
