// The wait with event processing, over the clock stand-in.
#include "common/wait.h"

#include "platform/clock.h"
#include "platform/form.h"

namespace tlv {

void pauseseconds(float seconds) {
    clock_source& c = clock();
    const double end = c.now() + static_cast<double>(seconds);
    if (!(end > c.now())) return;
    // Keys that come during the wait may close the screen whose handler waits.
    nested_events waiting;
    while (end > c.now()) {
        c.rest();
        c.process_events();
    }
}

} // namespace tlv
