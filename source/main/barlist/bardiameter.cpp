// The diameter of a bar size.
#include "barlist/bardiameter.h"

#include "core/state.h"
#include "common/barsize.h"

namespace tlv {

// Reads the unit and size flags of app on each call, so one size can give different diameters: a
// hard metric 20 gives 3.1496 in imperial mode.
double bardiameterlen(std::int16_t size) {
    if (app.imperialmode) {
        if (app.hardmetricsizes) return size * 0.03937 * 4;
        const double bar = app.softmetricsizes ? imperialnumberofsize(size) : size;
        return bar / 8 * 4;
    }
    if (app.imperialsizes) return softmetricsize(size);
    return size;
}

} // namespace tlv
