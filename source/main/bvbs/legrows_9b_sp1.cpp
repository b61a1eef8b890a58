// Leg rows of the bend types 9B to SP1: every row has the arc leg R, whose angle comes from an
// arc length and the radius, from a radius and a rise, or from an arc sine; some rows hold a
// temporary length. The builder tests 10B right after 10 (its row stands with the T3 block;
// the codes are unique, so the place in the chain does not change which row takes a type).
#include "bvbs/legrowhelp.h"

#include "common/geometry.h"

#include <cmath>

namespace tlv {

namespace {

// calc1: the arc that B spans on the radius R; 0 when R is 0.
std::optional<std::int16_t> arc_b(const bcrowctx& c) {
    const double r = fdim(c, 'R'), b = fdim(c, 'B');
    if (r == 0) return 0;
    return roundtoint(360 * b / (2 * 3.14159 * r));
}

const bccalc arc_rules = calcs({
    {1, [](bcrowctx& c) { return arc_b(c) ? formatthreedigits(*arc_b(c)) : std::string(); }},
    {2, [](bcrowctx& c) { return arc_b(c) ? three((180.0 - *arc_b(c)) * 0.5) : std::string(); }},
    // 9E: the two ends share the rest of the arc, bend 1 the smaller half.
    {3, [](bcrowctx& c) { return arc_b(c) ? threefloor((*arc_b(c) - 90) * 0.5 + 45) : std::string(); }},
    {4, [](bcrowctx& c) { return three(c.an(2) - c.an(1)); }},
});

// calc5: the arc of a segment of rise H on the radius R (9, 9A, 37); calc10 of 81 is the
// same with 0 for any R not above 0.
std::string segment(const bcrowctx& c, bool positive_only) {
    const double r = fdim(c, 'R'), h = fdim(c, 'H');
    if (positive_only ? !(r > 0) : r == 0) return "000";
    if (r == h) return "180";
    if (r < h) return three(360 - 2 * arccosine((h - r) / r) * degreefactor());
    return three(2 * arccosine((r - h) / r) * degreefactor());
}

// The angle of the arc of 9, 9A and 37: the whole degrees its length B spans on R; from the
// rise H where B is not given.
std::string arclength(const bcrowctx& c) {
    const double r = fdim(c, 'R'), b = fdim(c, 'B');
    if (r > 0 && b > 0) return three(180 / 3.14159 * (b / r));
    return segment(c, false);
}

// 13B and 13C: bend 1 from the slope K over B, or from the arc C on R when both are given.
std::optional<double> w13b(const bcrowctx& c) {
    if (fdim(c, 'C') > 0 && fdim(c, 'R') > 0) return arcofcr(c);
    const double b = fdim(c, 'B'), k = fdim(c, 'K');
    if (b == 0) return 0.0;
    const auto v = roundtoint(90 + arcsine(k / b) * degreefactor());
    return v ? std::optional<double>(*v) : std::nullopt;
}

const bccalc rules13b = calcs({
    {7, [](bcrowctx& c) { return w13b(c) ? three(*w13b(c)) : std::string(); }},
    {8, [](bcrowctx& c) { return w13b(c) ? three(*w13b(c) + 90) : std::string(); }},
    {9, [](bcrowctx& c) { return three(90 - c.angn('E', 'H')); }},
});

// S11, S12 and S16: the loop O across, outside; D (and F) run from H (and K) to half of O,
// and the arc is the loop's centre line (O less the bar's diameter across), as the line's
// length counts them.
bcoutcome types11(bcrowctx& c) {
    const stepvalue half = nearest(c.dim('O') / 2.0);
    if (const auto r = floortolong(half)) {
        if (const auto d = int_sum({c.dim('H'), -*r})) c.temporary('D', *d);
        if (c.type != "S11")
            if (const auto f = int_sum({c.dim('K'), -*r})) c.temporary('F', *f);
    }
    c.temporary('R', nearest((c.dim('O') - c.d) / 2.0));
    return bcoutcome::assemble;
}

bcoutcome d_zero(bcrowctx& c) {
    c.temporary('D', 0);
    return bcoutcome::assemble;
}

} // namespace

void addlegrows_9btosp1(bcrowlist& rows) {
    const std::size_t first = rows.size();
    rows.push_back({.types = "9B", .legs = "ARDG", .turns = "111", .angles = "calc2 calc1 calc2", .arcs = "R",
                    .before = d_zero, .calc = arc_rules});
    rows.push_back({.types = "9D", .legs = "ARDG", .turns = "111", .angles = "180 calc1 180", .arcs = "R",
                    .before = d_zero, .calc = arc_rules});
    rows.push_back({.types = "9G", .legs = "ARDG", .turns = "111", .angles = "090 calc1 090", .arcs = "R",
                    .before = d_zero, .calc = arc_rules});
    rows.push_back({.types = "9C", .legs = "ARDG", .turns = "212", .angles = "180 calc1 180", .arcs = "R",
                    .before = d_zero, .calc = arc_rules});
    rows.push_back({.types = "9H", .legs = "ARDG", .turns = "212", .angles = "090 calc1 090", .arcs = "R",
                    .before = d_zero, .calc = arc_rules});
    rows.push_back({.types = "9E", .legs = "ARDG", .turns = "212", .angles = "calc3 calc1 calc4", .arcs = "R",
                    .before = d_zero, .calc = arc_rules});
    rows.push_back({.types = "9M", .legs = "DARFGE", .turns = "11111", .angles = "090 calc2 calc1 calc2 090",
                    .arcs = "R",
                    .before =
                        [](bcrowctx& c) {
                            c.temporary('F', 0);
                            return bcoutcome::assemble;
                        },
                    .calc = arc_rules});
    rows.push_back({.types = "37A", .legs = "ARDG", .turns = "111", .angles = "090 calc1 090", .arcs = "R",
                    .before = d_zero, .calc = arc_rules});
    rows.push_back({.types = "37B", .legs = "ARDG", .turns = "111", .angles = "135 calc1 135", .arcs = "R",
                    .before = d_zero, .calc = arc_rules});
    rows.push_back({.types = "37C", .legs = "ARDG", .turns = "111", .angles = "090 calc1 135", .arcs = "R",
                    .before = d_zero, .calc = arc_rules});
    // A single arc leg: its one list entry carries the arc's angle and turn. The arc turns
    // through the angle its length B covers on R, so that the bar bent is as long as the line's
    // length; the rise H gives the angle only where there is no B. (A whole H, typed beside B
    // or worked out and rounded, would bend an arc a few units shorter or longer than B.)
    rows.push_back({.types = "9 9A 37", .legs = "R", .turns = "1", .angles = "calc5", .arcs = "R",
                    .calc = calcs({{5, [](bcrowctx& c) { return arclength(c); }}})});
    rows.push_back({.types = "T36", .legs = "ABRDEG", .turns = "12211", .angles = "090 000 180 090 090", .arcs = "R"});
    rows.push_back({.types = "T59", .legs = "ABRDEG", .turns = "12211", .angles = "135 000 180 090 135", .arcs = "R"});
    rows.push_back({.types = "T60", .legs = "ABRDG", .turns = "1221", .angles = "090 000 180 090", .arcs = "R"});
    rows.push_back({.types = "10", .legs = "ARC", .turns = "22", .angles = "000 180", .arcs = "R"});
    // The arc of length C on R turns through its own angle; a quarter turn without C.
    rows.push_back({.types = "11 32", .legs = "ABRD", .turns = "111", .angles = "180 000 calc14", .arcs = "R",
                    .calc = calcs({{14, arcofcrule("090")}})});
    // 13 and 13A: no legs when the arc C on R is below 1 degree.
    const bccalc calc6 = calcs({{6, [](bcrowctx& c) { return three(arcofcr(c)); }}});
    const bcrule min_arc = [](bcrowctx& c) { return c.an(2) < 1 ? bcoutcome::nogeometry : bcoutcome::assemble; };
    rows.push_back({.types = "13", .legs = "BRDG", .turns = "111", .angles = "000 calc6 180", .arcs = "R",
                    .calc = calc6, .after = min_arc});
    rows.push_back({.types = "13A", .legs = "BRDG", .turns = "111", .angles = "000 calc6 090", .arcs = "R",
                    .calc = calc6, .after = min_arc});
    rows.push_back({.types = "13B", .legs = "ABRDE", .turns = "2111", .angles = "calc7 000 calc8 090", .arcs = "R",
                    .calc = rules13b});
    rows.push_back({.types = "13C", .legs = "ABRDE", .turns = "2111", .angles = "calc7 000 calc8 calc9", .arcs = "R",
                    .calc = rules13b});
    rows.push_back({.types = "81", .legs = "BRD", .turns = "21", .angles = "000 calc10", .arcs = "R",
                    .calc = calcs({{10, [](bcrowctx& c) { return segment(c, true); }}})});
    rows.push_back({.types = "S11", .legs = "DRD", .turns = "11", .angles = "000 180", .arcs = "R", .before = types11});
    rows.push_back(
        {.types = "S12", .legs = "ADRFG", .turns = "2212", .angles = "090 000 180 090", .arcs = "R", .before = types11});
    rows.push_back(
        {.types = "S16", .legs = "ADRFG", .turns = "1212", .angles = "090 000 180 090", .arcs = "R", .before = types11});
    // calc11: 180 - bend 1, that is 90 + ang(D,H).
    rows.push_back({.types = "S33", .legs = "EDRB", .turns = "111", .angles = "90-ang(D,H) 000 calc11", .arcs = "R",
                    .calc = calcs({{11, [](bcrowctx& c) { return three(180 - c.an(1)); }}})});
    rows.push_back({.types = "SP1", .legs = "BRD", .turns = "22", .angles = "000 calc12", .arcs = "R",
                    .calc = calcs({{12, [](bcrowctx& c) -> std::string {
                                        const double e = single(fdim(c, 'H') - fdim(c, 'R'));
                                        if (e == 0) return "000";
                                        return three(180 - arcsine(fdim(c, 'D') / e) * degreefactor());
                                    }}})});
    everyanglewhole(rows, first);
}

} // namespace tlv
