// The overall-length rules of the dimension solver.
#include "bending/overalllength.h"

#include "core/settings.h"
#include "bending/legclosure.h"

#include <cstdint>

namespace tlv {

namespace {

// O = x: through worklen and setoverall; a failed x sets nothing.
void set_o(solverstate& s, stepvalue x) {
    if (!x.ok()) return;
    s.worklen = x.value();
    setoverall(s);
}

stepvalue sum_of(solverstate& s, std::initializer_list<int> letters) {
    std::int64_t total = 0;
    for (int n : letters) {
        // The range is tested after each addition, so a partial sum outside 32 bits fails the step
        // even if a later negative dimension would bring it back.
        total += s[n];
        if (total < INT32_MIN || total > INT32_MAX) return stepvalue::failed();
    }
    return stepvalue(static_cast<double>(total));
}

// sqrt(leg^2 - offset^2): the projection of an inclined leg.
stepvalue projection(std::int32_t leg, std::int32_t offset) {
    // The squares are taken as doubles because a 32-bit product overflows above 46340. A leg of 50
    // with offset 40 projects to 30.
    const double l = leg, o = offset;
    return step_sqrt(stepvalue(l * l - o * o));
}

// Adds the projection to worklen; a failed step adds nothing.
void add_projection(solverstate& s, std::int32_t leg, std::int32_t offset) {
    set_step(s.worklen, stepvalue(s.worklen) + projection(leg, offset));
}

} // namespace

void set_j_3a_group(solverstate& s) {
    // D is not required: with D empty, J becomes 2K + E.
    if (s[dJ] == 0 && s[dC] != 0 && s[dK] != 0 && s[dE] != 0)
        set_step(s[dJ], long_sum({s[dD], s[dK], s[dK], s[dE]}));
}

void set_j_s4a_group(solverstate& s) {
    if (s[dJ] == 0 && s[dD] != 0) set_step(s[dJ], long_sum({s[dD], s[dE]}));
}

void overall_sum(solverstate& s, std::initializer_list<int> letters) { set_o(s, sum_of(s, letters)); }

void overall_4a(solverstate& s) {
    if (s[dE] == 0 && s[dF] > 0 && s[dC] > 0) s[dE] = s[dC];
    if (s[dR] != 0) {
        // A given R fixes the total, so D is what remains and replaces the D held before: R 100, B
        // 20, F 20 and K 10 give D 40.
        set_step(s[dD], long_sum({s[dR], -std::int64_t{s[dB]}, -std::int64_t{s[dF]}, -std::int64_t{s[dK]},
                                  -std::int64_t{s[dK]}}));
        return;
    }
    set_step(s[dR], long_sum({s[dB], s[dD], s[dF]}));
    if (s[dC] > 0) set_step(s[dR], long_sum({s[dR], s[dK]}));
    if (s[dE] >= 1) set_step(s[dR], long_sum({s[dR], s[dK]}));
}

void overall_14x(solverstate& s) {
    // K must be filled before the test below, which needs both offsets above 0.
    if (s[dK] == 0 && s[dE] > 0 && s[dH] > 0) s[dK] = s[dH];
    // With O and D known but an inclined leg missing, the legs are solved instead of O. O 100 and
    // D 40 leave R 30; with H 40, C comes out as 50. R is only borrowed, so it is cleared
    // afterwards and a value it held is lost.
    if (s[dB] > 0 && s[dF] > 0 && (s[dC] == 0 || s[dE] == 0) && 0 < s[dD] && s[dD] < s[dO] && s[dH] > 0 &&
        s[dK] > 0) {
        // R is the rise of both inclined legs for the moment.
        set_step(s[dR], roundtolong(whole(long_sum({s[dO], -std::int64_t{s[dD]}})) / 2));
        solverighttriangle(s, dC, dH, dR);
        solverighttriangle(s, dE, dK, dR);
        s[dR] = 0;
        return;
    }
    const stepvalue base = sum_of(s, {dD, dA, dG});
    if (!base.ok()) return;
    s.worklen = base.value();
    // An inclined leg counts only when its offset is above 0 and shorter than the leg, which keeps
    // the root real; otherwise it adds nothing to the sum.
    if (s[dC] > 0 && 0 < s[dH] && s[dH] < s[dC]) add_projection(s, s[dC], s[dH]);
    if (s[dE] >= 1 && 1 <= s[dK] && s[dK] < s[dE]) add_projection(s, s[dE], s[dK]);
    setoverall(s);
}

void set_j_6a(solverstate& s) {
    if (s[dJ] == 0 && s[dB] >= 1 && s[dK] >= 1) set_step(s[dJ], long_sum({s[dB], s[dK]}));
}

void overall_4c(solverstate& s) {
    // Both projections are 16-bit whole numbers; one that does not fit stays 0.
    std::int16_t p = 0, q = 0;
    if (0 < s[dH] && s[dH] < s[dC]) set_step(p, roundtoint(projection(s[dC], s[dH])));
    if (0 < s[dK] && s[dK] < s[dE]) set_step(q, roundtoint(projection(s[dE], s[dK])));
    set_o(s, whole(long_sum({s[dR], s[dB], s[dD], s[dF], s[dJ], p, q})));
}

void overall_t50(solverstate& s) {
    // D 1414, E 500 and J 200 give 1000 + 500 + 100 = 1600.
    if (s[dD] >= 1 && s[dE] >= 1 && s[dJ] >= 1 && s[dO] == 0)
        set_o(s, stepvalue(s[dD]) / 1.414 + s[dE] + stepvalue(s[dJ]) * 0.5);
}

void overall_7b(solverstate& s) {
    if (s[dO] != 0) return;
    std::int64_t o = s[dD];
    if (s[dC] > 0) o += s[dK];
    // E counts only when it equals C: D 100, K 20 and C 30 give 140 with E 30, but 120 with E 25.
    if (s[dE] == s[dC] && s[dE] > 0) o += s[dK];
    set_o(s, whole(long_sum({o})));
}

void overall_type7(solverstate& s) {
    std::int64_t o = s[dD];
    if (s[dC] > 0) o += s[dK];
    // Here E counts whatever its size relative to C, and the sum is passed on even when O is
    // already given.
    if (s[dE] > 0) o += s[dK];
    set_o(s, whole(long_sum({o})));
}

void overall_inclined_legs(solverstate& s) {
    const int tn = s.typenumber;
    const bool type3or4 = tn == 3 || tn == 4;
    const bool g = s[dC] != 0 || !type3or4;
    // The rule goes on when C is at least H or, for types 3 and 4 without a C, when E is at least
    // H.
    if ((s[dE] < s[dH] || g) && s[dC] < s[dH]) return;
    // K is used directly as the projection, so no root is needed. B 10, D 20, F 10 and K 15 give
    // 55; types 3 and 4 with both legs inclined count K twice and give 70.
    if (s[dK] > 0) {
        std::int64_t o = std::int64_t{s[dB]} + s[dD] + s[dF] + s[dK];
        if (s[dE] >= 1 && s[dE] >= s[dH] && type3or4 && s[dC] != 0) o += s[dK];
        set_o(s, whole(long_sum({o})));
        return;
    }
    // With neither K nor H the projection of an inclined leg is unknown, so 0 is passed on instead
    // of a sum that leaves the leg out.
    if (s[dH] == 0 && (s[dC] > 0 || s[dE] > 0)) {
        s.worklen = 0;
        setoverall(s);
        return;
    }
    const stepvalue base = sum_of(s, {dB, dD, dF});
    if (!base.ok()) return;
    s.worklen = base.value();
    // Types 3 and 4 may have no C leg (C = 0 with E inclined): it adds nothing then.
    if (s[dC] != 0) add_projection(s, s[dC], s[dH]);
    if (s[dE] >= 1 && s[dE] >= s[dH]) add_projection(s, s[dE], s[dH]);
    setoverall(s);
}

void overall_22(solverstate& s) {
    // A C shorter than H abandons the whole rule, whereas an E shorter than K further down merely
    // adds nothing.
    if (s[dC] < s[dH]) return;
    if ((s[dH] == 0 && s[dC] > 0) || (s[dK] == 0 && s[dE] > 0)) {
        s.worklen = 0;
        setoverall(s);
        return;
    }
    const stepvalue base = sum_of(s, {dB, dD, dF});
    if (!base.ok()) return;
    s.worklen = base.value();
    add_projection(s, s[dC], s[dH]);
    if (s[dE] >= 1 && s[dE] >= s[dK]) add_projection(s, s[dE], s[dK]);
    setoverall(s);
}

void overall_14_19(solverstate& s) {
    const int tn = s.typenumber;
    if ((cfg.sitecode101 && tn == 19) || (cfg.altbendnumbers && tn == 14)) return;
    if (tn == 14) {
        if (s[dK] == 0 && s[dD] >= 1 && s[dH] >= 1) s[dK] = s[dH];
        // The same split as in overall_14x under other letters, with F as the borrowed rise: O 200
        // and C 80 leave F 60, and H 80 then gives B 100.
        if (s[dA] > 0 && s[dE] > 0 && (s[dB] == 0 || s[dD] == 0) && 0 < s[dC] && s[dC] < s[dO] && s[dH] > 0 &&
            s[dK] > 0) {
            // F is the rise of both inclined legs for the moment.
            set_step(s[dF], roundtolong(whole(long_sum({s[dO], -std::int64_t{s[dC]}})) / 2));
            solverighttriangle(s, dB, dH, dF);
            solverighttriangle(s, dD, dK, dF);
            s[dF] = 0;
            return;
        }
    }
    s.worklen = s[dC];
    // Type 19 with F and J given takes the plain sum and returns, so the projections of B and D
    // are not added as well.
    if (s[dO] == 0 && tn == 19 && s[dC] > 0 && s[dF] > 0 && s[dJ] > 0) {
        set_o(s, whole(long_sum({s[dC], s[dF], s[dJ]})));
        return;
    }
    if (s[dB] > 0 && 0 < s[dH] && s[dH] < s[dB]) add_projection(s, s[dB], s[dH]);
    if (s[dD] >= 1 && 1 <= s[dK] && s[dK] < s[dD]) add_projection(s, s[dD], s[dK]);
    setoverall(s);
}

} // namespace tlv
