// A clock for tests: its time moves only when the test sets or advances it, or by a fixed
// step at every round of events (so a wait ends). It counts the rounds and can run a callback
// in each, standing in for the events that arrive during a wait. Installs itself while it lives.
#pragma once

#include "platform/clock.h"

#include <functional>

namespace tlv {

class test_clock : public clock_source {
public:
    // Starts at `start` seconds; each round of events advances it by `step` seconds.
    explicit test_clock(double start = 1000.0, double step = 0.01) : now_(start), step_(step), previous_(&clock()) {
        install_clock(this);
    }
    ~test_clock() override { install_clock(previous_); }
    test_clock(const test_clock&) = delete;
    test_clock& operator=(const test_clock&) = delete;

    double now() override { return now_; }
    void process_events() override {
        ++rounds_;
        now_ += step_;
        if (on_events) on_events();
    }

    void set_now(double seconds) { now_ = seconds; }
    void advance(double seconds) { now_ += seconds; }
    void set_step(double seconds) { step_ = seconds; }
    // Rounds of events processed so far.
    int rounds() const { return rounds_; }

    // Runs in every round of events, after the step (may advance the clock itself).
    std::function<void()> on_events;

private:
    double now_;
    double step_;
    int rounds_ = 0;
    clock_source* previous_;
};

} // namespace tlv
