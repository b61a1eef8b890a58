// Leg rows of the bend types T3 to 1B, with 10B (tested right after 10) and 9F (tested right
// after 9FX): spirals and hoops of one arc leg, arcs on half of another dimension, the S19 to
// S31 family, and the three raised arcs of 10B. Their codes stand in no other row, so the
// block's place in the chain does not change which row takes a type.
#include "bvbs/legrowhelp.h"

#include "common/geometry.h"

#include <cmath>

namespace tlv {

namespace {

constexpr double two_pi = 6.28318;

stepvalue half_of(const bcrowctx& c, char letter) { return nearest(c.dim(letter) / 2.0); }

// calc1 of the T3 family: the turns of K on the radius R, one whole turn added.
std::string t3_calc1(bcrowctx& c) {
    const double r = fdim(c, 'R'), k = fdim(c, 'K');
    if (r == 0) return "000";
    return three((k / (r * two_pi) + 1) * 360);
}

// T3A to T3H: R is half of O and the D leg has length 0.
bcoutcome t3a_before(bcrowctx& c) {
    c.temporary('R', half_of(c, 'O'));
    c.temporary('D', 0);
    return bcoutcome::assemble;
}

// S20 and S21: the slopes of the run K - C over H; nothing unless C > 0, C <= K, H > 0. R is
// half of C while the legs are assembled (no angle reads it).
bcoutcome s20_before(bcrowctx& c) {
    const double k = fdim(c, 'K'), h = fdim(c, 'H'), cc = fdim(c, 'C');
    c.temporary('R', half_of(c, 'C'));
    return cc > 0 && cc <= k && h > 0 ? bcoutcome::assemble : bcoutcome::nogeometry;
}

bcoutcome s20_after(bcrowctx& c) {
    const double k = fdim(c, 'K'), h = fdim(c, 'H'), cc = fdim(c, 'C');
    const double t = single(std::atan((k - cc) * 0.5 / h));
    if (const auto phi = roundtoint(degreefactor() * t)) {
        c.num(3, 180 - 2 * *phi);
        if (c.type == "S20") {
            c.num(1, 90 - *phi);
            c.num(4, 90 - *phi);
        }
    }
    return bcoutcome::assemble;
}

// S31: the arc of length C on the tag's own R, bent on that R. (Bent on half of C, as the
// arcs of S20 and S21 whose C is a diameter are, it would turn C's angle on R on another radius:
// a bar C / 2R times the arc C, which its length counts.)
bcoutcome s31_after(bcrowctx& c) {
    const double r = fdim(c, 'R'), cc = fdim(c, 'C');
    const int ah = c.angn('A', 'H');
    if (!(r > 0)) return bcoutcome::nogeometry;
    c.num(3, degreefactor() * single(cc / r));
    c.floornum(4, (180 - c.an(3)) * 0.5);
    c.num(1, 90 - ah - c.an(4));
    return bcoutcome::assemble;
}

// S19 and DTS: R is half of A before O, A and B are read; the arc closing O - A over B.
bcoutcome s19_before(bcrowctx& c) {
    c.temporary('R', half_of(c, 'A'));
    return fdim(c, 'B') > 0 && fdim(c, 'O') >= fdim(c, 'A') ? bcoutcome::assemble : bcoutcome::nogeometry;
}

std::string s19_calc7(bcrowctx& c) {
    const double o = fdim(c, 'O'), a = fdim(c, 'A'), b = fdim(c, 'B');
    const double t = single(std::atan((o - a) * 0.5 / b));
    const auto phi = roundtoint(degreefactor() * t);
    return phi ? three(180 - 2 * *phi) : std::string();
}

// S19xx and DTSxx: the same offset through an arc cosine; no temporary value.
std::string s19xx_calc8(bcrowctx& c) {
    const double o = fdim(c, 'O'), a = fdim(c, 'A'), b = fdim(c, 'B');
    const double theta = single(arccosine((o - a) * 0.5 / b));
    return threefloor(single(180 - single(theta * degreefactor())));
}

// 10B: three arcs raised together until they add up to more than 178 degrees.
bcoutcome type10b(bcrowctx& c) {
    auto arc = [](double len, double rad) { return floortolong(len / (rad * two_pi) * 360 + 0.5); };
    if (const auto v = arc(fdim(c, 'C'), fdim(c, 'J'))) c.num(3, *v);
    if (const auto v = arc(fdim(c, 'B'), fdim(c, 'R'))) c.num(2, *v);
    if (const auto v = arc(fdim(c, 'D'), fdim(c, 'K'))) c.num(4, *v);
    for (;;) {
        const int s = c.an(2) + c.an(3) + c.an(4);
        if (s > 178) break;
        c.num(2, c.an(2) + 1);
        if (s < 178) c.num(3, c.an(3) + 1);
        c.num(4, c.an(4) + 1);
    }
    return bcoutcome::assemble;
}

// 9F: the arcs C on R, the G leg as long as R.
std::optional<std::int16_t> arc9f(const bcrowctx& c) {
    const double r = fdim(c, 'R'), cc = fdim(c, 'C');
    if (r == 0) return 0;
    return roundtoint(cc * 360 / (r * two_pi));
}

} // namespace

void addlegrows_t3to1b(bcrowlist& rows) {
    const std::size_t first = rows.size();
    rows.push_back(
        {.types = "9F", .legs = "ABRFBDBGFBE", .turns = "2111221112",
         .angles = "090 calc13 calc12 calc13 090 090 calc13 calc12 calc13 090", .arcs = "RG",
         .before =
             [](bcrowctx& c) {
                 c.temporary('R', c.dim('R'));
                 setdimfield(c, 'G', dimfield(c, 'R'));
                 return bcoutcome::assemble;
             },
         .calc = calcs({{12, [](bcrowctx& c) { return arc9f(c) ? formatthreedigits(*arc9f(c)) : std::string(); }},
                        {13, [](bcrowctx& c) { return arc9f(c) ? three((180.0 - *arc9f(c)) * 0.5) : std::string(); }}})});
    rows.push_back({.types = "10B", .legs = "ARJKE", .turns = "1111", .angles = "000 - - -", .arcs = "RJK",
                    .before =
                        [](bcrowctx& c) {
                            for (char letter : {'R', 'B', 'J', 'C', 'K', 'D'})
                                if (!(fdim(c, letter) > 0)) return bcoutcome::nogeometry;
                            return bcoutcome::assemble;
                        },
                    .after = type10b});
    // The hoop and its tail G: the arc's list entry carries its angle and turn; without G the
    // arc is the last leg.
    rows.push_back({.types = "T3", .legs = "RG", .turns = "1", .angles = "calc1", .arcs = "R",
                    .before =
                        [](bcrowctx& c) {
                            c.temporary('R', half_of(c, 'O'));
                            return bcoutcome::assemble;
                        },
                    .calc = calcs({{1, t3_calc1}})});
    const bccalc calc1 = calcs({{1, t3_calc1}});
    rows.push_back({.types = "T3A", .legs = "ARDG", .turns = "111", .angles = "135 calc1 135", .arcs = "R",
                    .before = t3a_before, .calc = calc1});
    rows.push_back({.types = "T3B", .legs = "ARDG", .turns = "111", .angles = "090 calc1 090", .arcs = "R",
                    .before = t3a_before, .calc = calc1});
    rows.push_back({.types = "T3G", .legs = "ARDG", .turns = "111", .angles = "090 calc1 135", .arcs = "R",
                    .before = t3a_before, .calc = calc1});
    rows.push_back({.types = "T3H", .legs = "ARDG", .turns = "111", .angles = "180 calc1 180", .arcs = "R",
                    .before = t3a_before, .calc = calc1});
    rows.push_back({.types = "T15", .legs = "ARORORG", .turns = "222222", .angles = "000 180 000 180 000 180",
                    .arcs = "R", .before = [](bcrowctx& c) {
                        c.temporary('R', half_of(c, 'H'));
                        return bcoutcome::assemble;
                    }});
    rows.push_back({.types = "S20", .legs = "ABRDG", .turns = "2112", .angles = "- 000 - -", .arcs = "R",
                    .before = s20_before, .after = s20_after});
    rows.push_back({.types = "S21", .legs = "ABRDG", .turns = "1111", .angles = "135 000 - 135", .arcs = "R",
                    .before = s20_before, .after = s20_after});
    rows.push_back({.types = "S31", .legs = "ABRDG", .turns = "2112", .angles = "- 000 - -", .arcs = "R",
                    .after = s31_after});
    rows.push_back({.types = "S19 DTS", .legs = "BRC", .turns = "11", .angles = "000 calc7", .arcs = "R",
                    .before = s19_before, .calc = calcs({{7, s19_calc7}})});
    rows.push_back({.types = "S19xx DTSxx", .legs = "BRC", .turns = "11", .angles = "000 calc8", .arcs = "R",
                    .before =
                        [](bcrowctx& c) {
                            return fdim(c, 'B') > 0 && fdim(c, 'O') >= fdim(c, 'A') ? bcoutcome::assemble
                                                                                     : bcoutcome::nogeometry;
                        },
                    .calc = calcs({{8, s19xx_calc8}})});
    rows.push_back({.types = "1A 1B", .legs = "ABG", .turns = "11", .angles = "180 090"});
    everyanglewhole(rows, first);
}

} // namespace tlv
