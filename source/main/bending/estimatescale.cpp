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

void scale(std::int32_t& v, stepvalue m) { set_step(v, roundtolong(v * m)); }

// The inputs of the line's function that set its size, scaled by m.
void scale_inputs(barline& line, double m) {
    std::string code = line.code.str();
    const std::int16_t function = fcnindex(code);
    line.code = code;
    auto& in = line.dfinputs;
    const stepvalue root = step_sqrt(m);
    auto first_positive = [&](std::initializer_list<int> inputs) -> std::int32_t& {
        for (int i : inputs)
            if (in[i] > 0) return in[i];
        return in[*(inputs.end() - 1)];
    };
    switch (function) {
    case 3: case 9: case 20: case 21: case 5: // GRID MESH PANL GRIX DNUT
        scale(in[1], root);
        scale(in[2], root);
        break;
    case 6: case 7: case 12: case 13: // CIRC RADI CTI CTIS
        scale(in[1], root);
        break;
    case 23: case 27: // OCTA HEXA
        scale(first_positive({1, 2, 11}), root);
        break;
    case 4: case 29: // VARY ELLI
        scale(in[1], m);
        scale(in[2], m);
        break;
    case 8: scale(in[2], m); break;  // SPRL
    case 19: scale(in[4], m); break; // BEAM
    case 22:                         // MLEN
        for (int i = 4; i <= 9; ++i) scale(in[i], m);
        break;
    case 25: scale(first_positive({1, 3}), m); break; // MACR
    case 31: scale(in[10], m); break;                 // COLM
    case 32:                                          // FCON
        scale(in[32], m);
        scale(in[33], m);
        break;
    default: scale(in[1], m); break;
    }
}

} // namespace

void scalefcnlineweight(barline& line, double factor) {
    if (!app.estimatingmode || iscommentline(line)) return;
    if (!hasfcncode(line)) {
        if (line.taglen > 0) scale(line.taglen, factor);
        else if (line.times > line.qty) scale(line.times, factor);
        else scale(line.qty, factor);
    } else {
        const double w0 = lineweight(line);
        const barline kept = line;
        scale_inputs(line, factor);
        const double w1 = lineweight(line);
        const double e1 = std::fabs(w1 - factor * w0);
        if (w1 != 0 && w0 != 0 && e1 > 1) {
            const double corrected = factor + (factor - w1 / w0);
            line = kept;
            scale_inputs(line, corrected);
            const double e2 = std::fabs(lineweight(line) - factor * w0);
            if (e1 < e2) {
                line = kept;
                scale_inputs(line, factor);
            }
        }
    }
    // A weight that is not known yet (no function-code generator) is not stored as 0.
    if (const auto w = lineweightknown(line, !app.metricmode)) set_step(line.lineweightlbs, roundtolong(*w));
}

} // namespace tlv
