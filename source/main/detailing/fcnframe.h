// The working values of one function-code generator call, shared by the frame and its
// branches: the function line, the generated lines and their count, the unit factor, the
// function line's quantity as it came in, the drilled-pier flag and the count of failed
// steps. Every call starts from a fresh frame.
#pragma once

#include "detailing/fcnsteps.h"
#include "records/barline.h"

#include <cstdint>
#include <vector>

namespace tlv {

struct fcnframe {
    barline& functionline;
    std::vector<barline>& lines; // 1-based; element 1 blank until the first append
    std::int16_t fnumber = 0;
    std::int16_t linecount = 0;
    double unitfactor = 0;   // length units an inch: 4 (quarter inches) or 25 (millimetres)
    double fnlineqty = 0;    // the function line's qty before the branch
    bool drprflag = false;   // set by the drilled-pier branch
    int failedsteps = 0;

    // Runs one step of a branch; a step that fails is counted and has no further effect.
    template <class F>
    bool step(F&& f) {
        return fcnstep(failedsteps, std::forward<F>(f));
    }
};

// The branches built so far. Each appends its lines and leaves the common tail to the frame.
void fcnlinebranch(fcnframe& frame);  // LINE
void fcngridbranch(fcnframe& frame);  // GRID and GRIX

} // namespace tlv
