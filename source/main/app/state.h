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

    // The alternate bend tables (bd.alt, PINSIZES.ALT) are chosen on the bend-deduction
    // screen; false at every start.
    bool altbenddatafiles = false;

    // Customer switches, set once at start-up from the own company's name.
    bool custswitch04 = false; // with tag document mode TAGSSAVEDOC the preferences are not written
    bool custswitch22 = false; // feet-inch texts blank the inch zero ('12- 6')
    bool custswitch09 = false; // size labels without unit marks
    bool custswitch25 = false; // release names ending in "_" are estimate releases
    bool custswitch26 = false; // size labels without unit marks

    // The optimum-shearing program's size-code mode (its preferences, read at start-up): no
    // paired size labels.
    bool parmsossizemode = false;

    // Report flag: printouts and reports set it just around their coating totals, which are
    // then split by every coating instead of black, epoxy and galvanized.
    bool coatingbreakdown = false;
};

extern appstate app;

// Registers a function that puts one module's state back to its start value.
// Returns true so it can initialise a static: `static bool r = register_state_reset(...)`.
bool register_state_reset(std::function<void()> reset);

// Resets the settings, the app state and every registered module state.
void reset_all_state();

} // namespace tlv
