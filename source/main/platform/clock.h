// The clock and the event pump behind every wait. The real one reads a monotonic clock and
// lets Qt process pending events; tests install a clock they advance themselves.
#pragma once

namespace tlv {

class clock_source {
public:
    virtual ~clock_source() = default;
    // Seconds on a monotonic clock (no wrap at midnight).
    virtual double now() = 0;
    // Lets the user interface process all pending window events once (nothing without a Qt
    // application).
    virtual void process_events() = 0;
    // A moment's rest between two rounds of events of a wait, so a wait does not keep a
    // processor busy: the real clock sleeps a fraction of a millisecond; test clocks do nothing.
    virtual void rest() {}
};

clock_source& clock();
// nullptr puts the real clock back. Not owned.
void install_clock(clock_source* c);

} // namespace tlv
