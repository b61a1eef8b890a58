// The clock and the event pump behind every wait. The real one reads a monotonic clock and
// lets Qt process pending events; tests install a clock they advance themselves.
#pragma once

namespace tlv {

class clock_source {
public:
    virtual ~clock_source() = default;
    // Seconds on a monotonic clock (no wrap at midnight).
    virtual double now() = 0;
    // Lets the user interface process all pending window events once.
    virtual void process_events() = 0;
};

clock_source& clock();
// nullptr puts the real clock back. Not owned.
void install_clock(clock_source* c);

} // namespace tlv
