// The wait with event processing, over the clock stand-in.
#include "common/wait.h"

#include "platform/clock.h"

namespace tlv {

void pauseseconds(float seconds) {
    clock_source& c = clock();
    const double end = c.now() + static_cast<double>(seconds);
    while (end > c.now()) {
        c.rest();
        c.process_events();
    }
}

} // namespace tlv
