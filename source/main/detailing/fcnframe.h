// The working values of one function-code generator call, shared by the frame and its
// branches: the function line, the generated lines and their count, the unit factor, the
// function line's quantity as it came in, the drilled-pier flag and the count of failed
// steps. Every call starts from a fresh frame.
#pragma once

#include "detailing/fcnsteps.h"
#include "detailing/panlopenings.h"
#include "records/barline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

struct fcnframe {
    barline& functionline;
    std::vector<barline>& lines; // 1-based; element 1 blank until the first append
    std::int16_t fnumber = 0;
    std::int16_t linecount = 0;
    std::string notice = {}; // why a branch made no lines, told to the user
    double unitfactor = 0;   // length units an inch: 4 (quarter inches) or 25 (millimetres)
    double fnlineqty = 0;    // the function line's qty before the branch
    bool drprflag = false;   // set by the drilled-pier branch
    int failedsteps = 0;
    panldiagchoices fcninputs{}; // the diagonal bars a PANL line's user chose, corner by corner

    // The tie line step's values (tielineemit), set by the branch before each tie.
    std::int32_t tiecount = 0;    // ties on the line; 0 or less: no line
    double tieside1 = 0;          // inside dimensions of the tie
    double tieside2 = 0;
    double tiehook = 0;           // hook length of one tie end
    std::string tiemark{};          // the line's mark when not blank
    bool tieseismic = false;      // T1 rather than T2
    std::string tieexplicittype{};  // replaces T1 or T2 when not blank
    bool tietypegiven = false;    // tiegiventype replaces the type (cap lines)
    std::string tiegiventype{};
    std::string tienote{};
    double tiedimsvalue1 = 0;     // the pier diameter of a pier tie
    double tiedimsvalue2 = 0;     // the second hook; G when above 0 and no type is given
    // The tie zone step's values (tiezoneemit).
    std::string tiezonelabel{};     // begins the note ("BOT", "TOP", ...)
    std::int32_t tiezonespacing = 0; // the spacing, or 0 none, -1 over the left support, -2 right or pier cap
    std::string tieword{};          // "STIRRUPS" or "TIES"
    // The spiral step's values (spiralrun).
    double spiraldiameter = 0;    // less twice the clearance
    std::int32_t stocklength = 0; // the longest bar
    std::int32_t spiralturns = 0;
    std::int32_t spiralturnsperbar = 0; // turns one stock bar holds; kept from run to run
    double spiralpitch = 0;
    double spiralheight = 0;      // dimension A
    std::int32_t spirallength = 0; // the developed length
    double spiralclearance2 = 0;  // twice the clearance
    std::int32_t drprspiralturns = 0; // the drilled pier's spiral form
    double drprspiraldimc = 0;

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
