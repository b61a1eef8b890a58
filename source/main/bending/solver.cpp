// The dimension solver's entry and frame: the single-dimension pre-step, the type rules in
// their order, and the restore of a typed overall length.
#include "bending/solver.h"

#include "core/settings.h"
#include "core/state.h"
#include "bending/bendtypecodes.h"
#include "bending/legclosure.h"
#include "bending/metricround.h"
#include "bending/secondgroup.h"
#include "bending/solverstate.h"
#include "bending/tiedefaults.h"
#include "common/barsize.h"
#include "common/text.h"

#include <string_view>

namespace tlv {

std::int16_t bend_type_number(std::string_view trimmedtype) {
    if (trimmedtype == "12C" || trimmedtype == "5B") return 0;
    std::int32_t n = 0;
    for (char c : trimmedtype) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
        if (n > 32767) return 0; // does not fit the type number: the step fails, it stays 0
    }
    return static_cast<std::int16_t>(n);
}

namespace {

// B or D of the shapes whose overall length is B + D + K, recomputed in single-dimension mode.
void single_dimension_prestep(solverstate& s, std::int32_t entryO) {
    if (!s.solveone || entryO <= 0 || (s.solvedim != dB && s.solvedim != dD)) return;
    const std::string upper = ucase(trimvalue(s.bendtype));
    bool listed = false;
    for (const char* t : {"27", "33", "5", "5A", "6", "6A", "6F"})
        if (upper == t) listed = true;
    if (!listed) return;
    if (s.solvedim == dB) {
        if (s[dD] > 0 && s[dK] > 0 && s[dO] > std::int64_t{s[dD]} + s[dK])
            set_step(s[dB], long_sum({s[dO], -std::int64_t{s[dD]}, -std::int64_t{s[dK]}}));
    } else {
        if (s[dB] > 0 && s[dK] > 0 && s[dO] > std::int64_t{s[dB]} + s[dK])
            set_step(s[dD], long_sum({s[dO], -std::int64_t{s[dB]}, -std::int64_t{s[dK]}}));
    }
}

ruleflow run_type_rules(solverstate& s) {
    s.typenumber = bend_type_number(s.T);
    if (apply_cx_rule(s) == ruleflow::ends) return ruleflow::ends;
    apply_tie_defaults(s);
    closelegs(s);
    if (const std::int32_t shape = findcustomshape(s.T); shape != 0) {
        apply_custom_shape_formulas(s, shape);
        return ruleflow::ends;
    }
    if (apply_direct_formulas(s) == ruleflow::ends) return ruleflow::ends;
    return run_second_group(s);
}

// The relative difference of two lengths in single precision: 0 when equal, else
// (larger - smaller) / larger.
float relative_difference(std::int32_t x, std::int32_t y) {
    if (x == y) return 0;
    const double larger = x > y ? x : y, smaller = x > y ? y : x;
    return static_cast<float>((larger - smaller) / larger);
}

} // namespace

void solvebenddimensions(std::int16_t barnumber, std::string& bendtype, benddims& dims, bool& badtriangle,
                         bool solveone, std::int32_t solvedim, bool showwarnings) {
    solverstate s(barnumber, bendtype, dims, badtriangle, solveone, solvedim, showwarnings);
    s.T = rtrimnul(ltrimnul(bendtype));
    const std::int32_t entryO = dims[dO];
    single_dimension_prestep(s, entryO);
    if (run_type_rules(s) == ruleflow::stops) return;
    if (entryO > 0 && relative_difference(entryO, dims[dO]) <= 0.01f) dims[dO] = entryO;
}

void solvedimsandround(std::int16_t barnumber, std::string& bendtype, benddims& dims, bool& badtriangle,
                       bool solveone, std::int32_t solvedim, bool showwarnings) {
    benddims work{};
    for (int k = 1; k <= 12; ++k) work[k] = dims[k];
    if (!app.imperialsizes) barnumber = imperialnumberofsize(barnumber);
    solvebenddimensions(barnumber, bendtype, work, badtriangle, solveone, solvedim, showwarnings);
    for (int k = 1; k <= 12; ++k) {
        if (app.metricmode && cfg.roundto5 && !isroundexempt(bendtype, k)) work[k] = roundto5down(work[k]);
        dims[k] = work[k];
    }
}

} // namespace tlv
