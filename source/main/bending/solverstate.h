// The working state of one dimension-solver call, shared by the solver's rule files (leg
// closure, tie defaults and direct formulas, the second group with its arc, spiral and
// overall-length rules), and the small checked-arithmetic helpers they write their formulas
// with. Not for use outside the solver.
#pragma once

#include "bending/checkedstep.h"
#include "common/dimletters.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tlv {

// Dimension numbers of the letters (dims[1..12] = A B C D E F G J O H K R).
enum dimnumber : int { dA = 1, dB, dC, dD, dE, dF, dG, dJ, dO, dH, dK, dR };

struct solverstate {
    solverstate(std::int16_t bar, std::string& type, benddims& d, bool& bad, bool one, std::int32_t dim,
                bool warnings)
        : barnumber(bar), bendtype(type), dims(d), badtriangle(bad), solveone(one), solvedim(dim),
          showwarnings(warnings) {}

    std::int16_t barnumber = 0;  // imperial bar number of the line's size
    std::string& bendtype;       // the line's bend type; the second group may rewrite it
    benddims& dims;              // dims[1..12]; dims[0] is scratch
    bool& badtriangle;           // set by an impossible right triangle, never cleared here
    bool solveone = false;       // single-dimension mode
    std::int32_t solvedim = 0;   // the dimension solved in that mode, else 0
    bool showwarnings = false;   // warnings and questions are shown only when on

    std::string T;               // bendtype trimmed of NULs and blanks
    std::int16_t typenumber = 0; // the number T begins with; 0 for 12C and 5B
    bool skipemptyhyp = false;   // the next triangle on an empty C is skipped
    double worklen = 0;          // working length of the second group (setoverall)

    std::int32_t& operator[](int n) { return dims[n]; }
};

// How a rule leaves the type rules: they go on, they end (the overall length is restored
// then), or the solver stops at once (a question answered No: nothing more runs).
enum class ruleflow { goes_on, ends, stops };

// A whole-number result as a step value (a failed one fails the step).
inline stepvalue whole(std::optional<std::int32_t> v) { return v ? stepvalue(*v) : stepvalue::failed(); }

// "Rounded half up": the largest whole number not above x + 0.5.
inline std::optional<std::int32_t> halfuptolong(stepvalue x) { return floortolong(x + 0.5); }

// setoverall: O = worklen, rounded.
inline void setoverall(solverstate& s) { set_step(s[dO], roundtolong(s.worklen)); }

} // namespace tlv
