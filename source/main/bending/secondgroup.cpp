// The second group of the dimension solver and its arc rules.
#include "bending/secondgroup.h"

#include "core/state.h"
#include "bending/arcs.h"
#include "bending/overalllength.h"
#include "bending/specialshapes.h"
#include "bending/spirals.h"
#include "common/bendtypegroups.h"
#include "common/text.h"

#include <initializer_list>

namespace tlv {

namespace {

bool is(const std::string& t, std::initializer_list<std::string_view> names) {
    for (const std::string_view n : names)
        if (t == n) return true;
    return false;
}

bool is_number(int tn, std::initializer_list<int> numbers) {
    for (int n : numbers)
        if (tn == n) return true;
    return false;
}

void warn(solverstate& s, const char* line1, const char* line2) {
    if (!s.showwarnings) return;
    std::string first = std::string(">  ") + line1 + "  <";
    std::string second = std::string(">  ") + line2 + "  <";
    showsolverwarning(first, second);
}

void arcundercheck(solverstate& s, int depth);

// Type 9: completes the arc B (length), R, O (chord), H (rise); an arc longer than half its
// circle turns the line into the curved-bar type.
void arcovercheck(solverstate& s, int depth) {
    arcsolvelong(s[dB], s[dR], s[dO], s[dH]);
    if (s[dB] > 0 && s[dR] > 0 && s[dR] * engine_pi < s[dB]) {
        warn(s, "ARCLENGTH OVER HALF THE CIRCUMFERENCE: ", "MUST CHANGE FROM TYPE 9 TO TYPE 37     ");
        s.bendtype = curvedbartype();
        // The type changes at most once in a call.
        if (depth == 0) arcundercheck(s, depth + 1);
    }
}

// 9A and type 37: B (arc length) from the height H when missing; an arc shorter than half
// its circle turns the line into type 9; otherwise O is the diameter and H the height.
void arcundercheck(solverstate& s, int depth) {
    double arc = s[dB];
    if (s[dB] == 0 && s[dR] > 0 && s[dR] < s[dH] && std::int64_t{s[dH]} < 2 * std::int64_t{s[dR]}) {
        // The bar leaves open a small arc of the same circle, of rise 2R - H.
        std::int32_t open_arc = 0, radius = s[dR], chord = 0;
        std::int32_t rise = static_cast<std::int32_t>(2 * std::int64_t{s[dR]} - s[dH]);
        arcsolvelong(open_arc, radius, chord, rise);
        const stepvalue l = stepvalue(2 * engine_pi) * s[dR] - open_arc;
        if (set_step(arc, l)) set_step(s[dB], roundtolong(l));
    }
    if (arc == 0 || s[dR] == 0) return;
    if (s[dR] * engine_pi > arc) {
        if (isbendtype37group(s.T)) return;
        warn(s, "ARCLENGTH UNDER HALF THE CIRCUMFERENCE ", "MUST CHANGE FROM TYPE 37 TO TYPE 9     ");
        s.bendtype.assign(1, '9');
        if (depth == 0) arcovercheck(s, depth + 1);
        return;
    }
    const stepvalue r = s[dR];
    const stepvalue d = r * 2;
    const stepvalue open = d * engine_pi - arc;
    const stepvalue halfangle = open * 0.5 / r;
    const stepvalue chord = r * 2 * step_sin(halfangle);
    if (!chord.ok() || chord.value() * 0.5 > r.value()) return;
    const stepvalue rise = r - step_sqrt(r * r - chord * chord * 0.25);
    const stepvalue height = d - rise;
    s.worklen = d.value();
    setoverall(s);
    set_step(s[dH], floortolong(height));
}

// S12 and S16: radius R, diameter O, arc length B of a half circle.
void semicircle(solverstate& s) {
    if (s[dR] == 0 && s[dO] > 0) set_step(s[dR], roundtolong(stepvalue(s[dO]) * 0.5));
    if (s[dO] == 0 && s[dR] >= 1) set_step(s[dO], roundtolong(stepvalue(s[dR]) * 2));
    if (s[dB] == 0 && s[dO] > 0) set_step(s[dB], roundtolong(stepvalue(s[dO]) * 0.5 * engine_pi));
    if (s[dO] == 0 && s[dB] >= 1) set_step(s[dO], roundtolong(stepvalue(s[dB]) / (0.5 * engine_pi)));
}

// 9FX: the arc C, R, O, H, then K from the count in J.
void type_9fx(solverstate& s) {
    arcsolvelong(s[dC], s[dR], s[dO], s[dH]);
    const stepvalue count = app.imperialmode ? stepvalue(s[dJ]) / 48 : stepvalue(s[dJ]);
    const stepvalue k = count * whole(long_sum({s[dO], s[dD]})) + s[dA] - s[dD] + s[dE];
    set_step(s[dK], roundtolong(k));
}

// 10C: C is the arc of a half circle of radius R.
void type_10c(solverstate& s) {
    if (s[dC] == 0 && s[dR] > 0) set_step(s[dC], floortolong(stepvalue(s[dR]) * engine_pi));
    if (s[dR] == 0 && s[dC] >= 1) set_step(s[dR], floortolong(stepvalue(s[dC]) * 0.5 / (0.5 * engine_pi)));
}

// Type 10: radius R, diameter O, half the circumference B.
void circle(solverstate& s) {
    if (s[dR] == 0 && s[dO] > 0) set_step(s[dR], floortolong(stepvalue(s[dO]) / 2));
    if (s[dO] == 0 && s[dR] > 0) set_step(s[dO], floortolong(stepvalue(s[dR]) * 2));
    if (s[dR] == 0 && s[dB] > 0) set_step(s[dR], floortolong(stepvalue(s[dB]) / engine_pi));
    if (s[dB] == 0 && s[dR] > 0) set_step(s[dB], floortolong(stepvalue(s[dR]) * engine_pi));
    if (s[dO] == 0) {
        if (s[dR] >= 1)
            set_step(s[dO], long_product(2, s[dR]));
        else if (s[dB] > 0)
            set_step(s[dO], roundtolong(stepvalue(s[dB]) * 2 / engine_pi));
    }
}

// Steps 15 to 38: the block list of the types whose overall length or one leg is a sum.
void block_list(solverstate& s) {
    const std::string& T = s.T;
    const int tn = s.typenumber;
    s.worklen = 0;
    if (T == "4A") return overall_4a(s);
    if (T == "S9E") return overall_sum(s, {dC, dK, dE, dK, dG});
    if (T == "35") return overall_sum(s, {dC, dK, dF});
    if (T == "35A") return overall_sum(s, {dC, dK, dF, dJ});
    if (T == "35B") return overall_sum(s, {dC, dK, dF});
    if (T == "33A") return overall_sum(s, {dB, dD, dF, dK, dR});
    if (T == "33B") return overall_sum(s, {dB, dD, dK, dR});
    if (T == "12C") return overall_sum(s, {dC, dK});
    if (T == "14X") return overall_14x(s);
    if (T == "6A") set_j_6a(s); // and the list goes on
    if (T == "4C") return overall_4c(s);
    if (T == "T50") return overall_t50(s);
    if (T == "7C" || T == "7D") return overall_sum(s, {dD, dK, dJ});
    if (T == "7B") return overall_7b(s);
    if (T == "10C") return type_10c(s);
    if (is_number(tn, {3, 4, 5, 6, 27, 33})) return overall_inclined_legs(s);
    if (tn == 7) return overall_type7(s);
    if (tn == 10) return circle(s);
    if (tn == 11) return overall_sum(s, {dD, dR});
    if (tn == 14 || tn == 19) return overall_14_19(s);
    if (T == "22A" || tn == 22 || tn == 23) return overall_22(s);
    if (tn == 40) return;
    if (T == "12") return overall_sum(s, {dC, dK, dE});
}

} // namespace

ruleflow run_second_group(solverstate& s) {
    const std::string& T = s.T;
    const int tn = s.typenumber;
    if (T == "9C" || T == "9D") {
        arcsolvelong(s[dB], s[dR], s[dK], s[dH]);
    } else if (tn == 9 && !sametext(T, "9A") && !sametext(T, "9F") && !sametext(T, "9FX")) {
        arcovercheck(s, 0);
    } else if (tn == 13 && !sametext(T, "13B")) {
        // The bar diameter in quarter inches, in every length mode.
        solvetype13arc(s[dB], s[dK], s[dR], s[dC], s[dH], s[dO], s[dD], s.barnumber * 4 / 8.0);
    } else if (tn == 32) {
        solvetype32arc(s[dC], s[dR], s[dK], s[dJ], s[dB], s[dO], s[dH]);
    } else if (T == "S12" || T == "S16") {
        semicircle(s);
    } else if (T == "9A" || tn == 37) {
        arcundercheck(s, 0);
    } else if (T == "9F" || tn == 80 || tn == 81) {
        arcsolvelong(s[dC], s[dR], s[dO], s[dH]);
    } else if (T == "9FX") {
        type_9fx(s);
    } else if (is(T, {"T99", "SP", "SPS"})) {
        return apply_spiral_turns(s);
    } else if (T == "SPR") {
        apply_spr_height(s);
    } else if (isbendtype3group(T)) {
        set_j_3a_group(s);
    } else if (isbendtypes4group(T)) {
        set_j_s4a_group(s);
    } else if (is(T, {"12C", "35", "35A", "35B", "S9E", "T50"}) ||
               is_number(tn, {3, 4, 5, 6, 7, 10, 11, 12, 14, 15, 19, 22, 23, 27, 33, 40})) {
        block_list(s);
    }
    return ruleflow::ends;
}

} // namespace tlv
