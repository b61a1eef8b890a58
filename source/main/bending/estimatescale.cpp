// The mark-up of an estimate line by a weight factor.
#include "bending/estimatescale.h"

#include "core/state.h"
#include "barlist/fcnlines.h"
#include "bending/checkedstep.h"
#include "weights/lineweight.h"
#include "records/barline.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace tlv {

namespace {

// False (the value kept) when the scaled value does not fit.
bool scale(std::int32_t& v, stepvalue m) { return set_step(v, roundtolong(v * m)); }

// The inputs of the line's function that set its size, scaled by m; false when one of them
// could not be (it keeps its value).
bool scale_inputs(barline& line, double m) {
    std::string code = line.code.str();
    const std::int16_t function = fcnindex(code);
    line.code = code;
    auto& in = line.dfinputs;
    const stepvalue root = step_sqrt(m);
    bool all = true;
    auto scaled = [&all](std::int32_t& v, stepvalue by) { all = scale(v, by) && all; };
    auto first_positive = [&](std::initializer_list<int> inputs) -> std::int32_t& {
        for (int i : inputs)
            if (in[i] > 0) return in[i];
        return in[*(inputs.end() - 1)];
    };
    switch (function) {
    case 3: case 9: case 20: case 21: case 5: // GRID MESH PANL GRIX DNUT
        scaled(in[1], root);
        scaled(in[2], root);
        break;
    case 6: case 7: case 12: case 13: // CIRC RADI CTI CTIS
        scaled(in[1], root);
        break;
    case 23: case 27: // OCTA HEXA
        scaled(first_positive({1, 2, 11}), root);
        break;
    case 4: case 29: // VARY ELLI
        scaled(in[1], m);
        scaled(in[2], m);
        break;
    case 8: scaled(in[2], m); break;  // SPRL
    case 19: scaled(in[4], m); break; // BEAM
    case 22:                         // MLEN
        for (int i = 4; i <= 9; ++i) scaled(in[i], m);
        break;
    case 25: scaled(first_positive({1, 3}), m); break; // MACR
    case 31: scaled(in[10], m); break;                 // COLM
    case 32:                                          // FCON
        scaled(in[32], m);
        scaled(in[33], m);
        break;
    default: scaled(in[1], m); break;
    }
    return all;
}

} // namespace

bool scalefcnlineweight(barline& line, double factor) {
    if (!app.estimatingmode || iscommentline(line)) return true;
    bool all = true;
    if (!hasfcncode(line)) {
        if (line.taglen > 0) all = scale(line.taglen, factor);
        else if (line.times > line.qty) all = scale(line.times, factor);
        else all = scale(line.qty, factor);
    } else {
        const double w0 = lineweight(line);
        const barline kept = line;
        all = scale_inputs(line, factor);
        const double w1 = lineweight(line);
        const double e1 = std::fabs(w1 - factor * w0);
        if (all && w1 != 0 && w0 != 0 && e1 > 1) {
            const double corrected = factor + (factor - w1 / w0);
            line = kept;
            const bool correctedall = scale_inputs(line, corrected);
            const double e2 = std::fabs(lineweight(line) - factor * w0);
            if (!correctedall || e1 < e2) {
                line = kept;
                scale_inputs(line, factor);
            }
        }
    }
    // A weight that is not known yet (no function-code generator) is not stored as 0.
    if (const auto w = lineweightknown(line, !app.metricmode)) all = set_step(line.lineweightlbs, roundtolong(*w)) && all;
    return all;
}

} // namespace tlv
