// Program-wide state that is not a preference: working-mode flags, customer switches and
// the like. Modules that keep state of their own register a reset so tests can start clean.
#pragma once

#include <functional>

namespace tlv {

struct appstate {
    // Working modes, set by the master menu; exactly one is on once a mode is chosen.
    bool barlistingmode = false;
    bool detailingmode = false;
    bool estimatingmode = false;
    bool cadmode = false;

    // Length unit of the current job: quarter inches (imperialmode) or millimetres
    // (metricmode); always opposite, set from the job by setunitsfromjob.
    bool imperialmode = true;
    bool metricmode = false;
    // Size mode of the current job; exactly one is on once a job is open.
    bool imperialsizes = true;
    bool softmetricsizes = false;
    bool hardmetricsizes = false;
};

extern appstate app;

// Registers a function that puts one module's state back to its start value.
// Returns true so it can initialise a static: `static bool r = register_state_reset(...)`.
bool register_state_reset(std::function<void()> reset);

// Resets the settings, the app state and every registered module state.
void reset_all_state();

} // namespace tlv
