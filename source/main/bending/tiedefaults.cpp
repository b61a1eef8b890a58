// Tie defaults and the direct formulas of the dimension solver.
#include "bending/tiedefaults.h"

#include "core/settings.h"
#include "common/geometry.h"

#include <cstdlib>

namespace tlv {

namespace {

// An exact comparison: case and blanks count, so the type must already be in the form of the names
// listed.
bool isone(const std::string& t, std::initializer_list<std::string_view> names) {
    for (const std::string_view n : names)
        if (t == n) return true;
    return false;
}

// a x a - b x b in 32-bit whole numbers.
stepvalue squarediff(std::int32_t a, std::int32_t b) {
    const auto aa = long_product(a, a), bb = long_product(b, b);
    // Fails when either square passes 32 bits, even if their difference would fit.
    if (!aa || !bb) return stepvalue::failed();
    return whole(long_sum({*aa, -std::int64_t{*bb}}));
}

// S34: the overall length from D and the projections of the inclined legs B, C, E and F.
ruleflow s34(solverstate& s) {
    std::int32_t sum = s[dD];
    // A leg adds its projection sqrt(B x B - H x H) only when it is positive and longer than its
    // height, which keeps the root's argument above 0. B = 50 and H = 30 add 40. The pairs below
    // work alike: C with J, E with R, F with K.
    if (s[dH] < s[dB] && s[dB] > 0) set_step(sum, roundtolong(whole(sum) + step_sqrt(squarediff(s[dB], s[dH]))));
    if (s[dJ] < s[dC] && s[dC] > 0) set_step(sum, roundtolong(whole(sum) + step_sqrt(squarediff(s[dC], s[dJ]))));
    if (s[dR] < s[dE] && s[dE] > 0) set_step(sum, roundtolong(whole(sum) + step_sqrt(squarediff(s[dE], s[dR]))));
    if (s[dF] > 0 && s[dK] < s[dF]) set_step(sum, roundtolong(whole(sum) + step_sqrt(squarediff(s[dF], s[dK]))));
    // An O within 4 units of the computed length stays as it is, since each projection was
    // rounded; beyond that it is replaced, even if typed. The 64-bit difference cannot overflow.
    if (std::llabs(std::int64_t{sum} - s[dO]) > 4) {
        s[dO] = sum;
        return ruleflow::ends;
    }
    return ruleflow::goes_on;
}

// T3F: the two inclined legs H = K and the flat C from the overall length, or O from them.
ruleflow t3f(solverstate& s) {
    if (s[dO] > 0 && s[dC] == 0 && s[dH] == 0 && s[dK] == 0) {
        // Half the bar diameter in quarter inches plus the leg of an isosceles right corner.
        if (set_step(s[dH], floortolong(stepvalue(s.barnumber * 4 / 8.0) * 0.5 + stepvalue(s[dO]) / 3.414))) {
            s[dK] = s[dH];
            set_step(s[dC], long_sum({s[dO], -2 * std::int64_t{s[dH]}}));
        }
        return ruleflow::ends;
    }
    // The reverse case: H = K = 31 and C = 38 give O = 100. Unequal legs are left alone.
    if (s[dO] == 0 && s[dC] > 0 && s[dH] > 0 && s[dH] == s[dK]) {
        set_step(s[dO], long_sum({2 * std::int64_t{s[dK]}, s[dC]}));
        return ruleflow::ends;
    }
    if (s[dO] > 0 && s[dC] > 0 && s[dH] == 0 && s[dK] == 0) {
        // With O and C both given, each leg takes half of the rest: O = 100 and C = 40 give 30.
        // Later rules still run after this case.
        if (set_step(s[dH], roundtolong(whole(long_sum({s[dO], -std::int64_t{s[dC]}})) * 0.5))) s[dK] = s[dH];
    }
    return ruleflow::goes_on;
}

} // namespace

ruleflow apply_cx_rule(solverstate& s) {
    // Uses the same option as the CX rule of calctaglenbytype. A C already filled in is kept, and
    // the other rules then go on.
    if (s.T != "CX" || !cfg.parmline302 || s[dC] != 0) return ruleflow::goes_on;
    set_step(s[dC], roundtolong(stepvalue(s[dB]) * engine_pi));
    return ruleflow::ends;
}

void apply_tie_defaults(solverstate& s) {
    if (!isone(s.T, {"T1", "T1A", "T2"})) return;
    // Fills only dimensions that are 0, and only from positive ones, so typed values stay. This
    // one also needs parmline357; the fills of D from B and E from C do not.
    if (cfg.parmline357 && s[dG] == 0 && s[dA] > 0) s[dG] = s[dA];
    if (s[dD] == 0 && s[dB] > 0) s[dD] = s[dB];
    if (s[dE] == 0 && s[dC] > 0) s[dE] = s[dC];
    if (s.T == "T1A" && s[dF] == 0 && s[dB] > 0) s[dF] = s[dB];
}

// At most one type's branch applies. `ends` keeps later rules from running for the line, `goes_on`
// lets them; some types end even when nothing was filled in.
ruleflow apply_direct_formulas(solverstate& s) {
    const std::string& T = s.T;
    if (T == "S34") return s34(s);
    if (isone(T, {"T60", "T59", "T36"})) {
        // Circumference from radius at half a turn, or the reverse: R = 10 gives C = 31, and C =
        // 31 gives R = 10. With both given or both 0 neither changes.
        if (s[dC] == 0 && s[dR] > 0) set_step(s[dC], halfuptolong(stepvalue(s[dR]) * engine_pi));
        if (s[dR] == 0 && s[dC] > 0) set_step(s[dR], halfuptolong(stepvalue(s[dC]) / engine_pi));
        return ruleflow::ends;
    }
    if (T == "S33") {
        if (s[dC] == 0 && s[dH] > 0 && s[dD] > 0 && s[dR] > 0) {
            const stepvalue degrees = stepvalue(arccosine(static_cast<double>(s[dH]) / s[dD])) * 180 / engine_pi;
            // The arc covers 180 degrees less the angle whose cosine is H / D. H = 20, D = 40, R =
            // 30: 60 degrees leave two thirds of 94.25, cut down to 62.
            set_step(s[dC], floortolong((180 - degrees) / 180 * (stepvalue(s[dR]) * engine_pi)));
        }
        return ruleflow::ends;
    }
    if (T == "T46") {
        if (s[dO] == 0 && s[dD] > 0 && s[dJ] > 0) {
            set_step(s[dO], roundtolong(stepvalue(s[dJ]) * 0.5 + s[dD]));
            return ruleflow::ends;
        }
        return ruleflow::goes_on;
    }
    if (T == "T53" && s.solveone) {
        if (s.solvedim == dO && s[dO] == 0 && s[dB] > 0 && s[dJ] > 0 && s[dK] > 0) {
            set_step(s[dO], long_sum({s[dB], 2 * std::int64_t{s[dJ]}, 2 * std::int64_t{s[dK]}}));
            return ruleflow::ends;
        }
        // The result equals 2G - O, and the test that half of O is below G keeps it positive: O =
        // 60 and G = 40 give 20.
        if (s.solvedim == dA && s[dA] == 0 && s[dO] > 0 && s[dO] * 0.5 < s[dG]) {
            set_step(s[dA], long_sum({s[dO], -2 * (std::int64_t{s[dO]} - s[dG])}));
            return ruleflow::ends;
        }
        return ruleflow::goes_on;
    }
    if (T == "3E") {
        // O is recomputed on each pass, so a typed O does not survive for this type.
        set_step(s[dO], long_sum({s[dB], 4 * std::int64_t{s[dK]}, s[dD], s[dE], s[dF], s[dG]}));
        return ruleflow::ends;
    }
    if (T == "S24" || T == "S25") {
        // K counts outward for S24 and inward for S25: B = 40, J = 10, K = 5 give O = 70 and 50. O
        // is overwritten here as well.
        const double k = T == "S24" ? s[dK] : -static_cast<double>(s[dK]);
        set_step(s[dO], roundtolong((stepvalue(s[dB]) * 0.5 + s[dJ] + k) * 2));
        return ruleflow::ends;
    }
    if (isone(T, {"TR1", "TR2", "RLY"})) {
        if (s[dO] == 0 && s[dB] > 0 && s[dK] > 0 && s[dD] > 0) {
            set_step(s[dO], long_sum({s[dB], s[dK], s[dD]}));
            return ruleflow::ends;
        }
        return ruleflow::goes_on;
    }
    if (isone(T, {"T3K", "T3L", "T3P"})) {
        if (s[dO] == 0 && s[dB] > 0 && s[dC] > 0 && s[dH] > 0) {
            set_step(s[dO], long_sum({s[dB], 2 * std::int64_t{s[dK]}}));
            return ruleflow::ends;
        }
        return ruleflow::goes_on;
    }
    if (T == "T3F") return t3f(s);
    if (s.typenumber == 11) {
        // C is the quarter circle of radius R, cut down: R = 20 gives 31. Going back cuts down
        // again, so C = 31 gives R = 19.
        if (s[dC] == 0 && s[dR] > 0) set_step(s[dC], floortolong(stepvalue(s[dR]) * engine_half_pi));
        if (s[dR] == 0 && s[dC] > 0) set_step(s[dR], floortolong(stepvalue(s[dC]) / engine_half_pi));
        // Must follow the two lines above, as it uses an R that may just have been derived from C.
        if (s[dH] == 0 && std::int64_t{s[dB]} + s[dR] > 0) set_step(s[dH], long_sum({s[dB], s[dR]}));
    }
    return ruleflow::goes_on;
}

} // namespace tlv
