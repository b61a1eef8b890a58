// Leg rows of the bend types T34 to 46A: the arc rows 24A, T46, T44, T37 to T61 and T50 with
// their temporary lengths (tested before the handed-over types), then the T1 to T14 family,
// the 45, 46, 72, 74 and 75 types, 39 and 46A.
#include "bvbs/legrowhelp.h"

#include "common/geometry.h"
#include "core/settings.h"

#include <cmath>

namespace tlv {

namespace {

// Int(sqrt(F x F + X x X)) with the tag's own values; the sum is a 32-bit number.
stepvalue hypotenuse_f(const bcrowctx& c, char other) {
    // Both values are widened to 64 bits first, so their squares cannot wrap before long_sum
    // checks the sum. With F 300 and R 400 the sum is 250000 and the result 500.
    const std::int64_t f = c.dim('F'), x = c.dim(other);
    const auto sum = long_sum({f * f, x * x});
    // A sum that does not fit is handed on as a failed step, not as a number, so no root of a
    // wrapped sum can become a length.
    if (!sum) return stepvalue::failed();
    // The root is cut, not rounded: 100 and 100 give 141.42 and so 141, and 141.9 would give 141
    // too.
    return std::floor(std::sqrt(static_cast<double>(*sum)));
}

// nearest((2d + J) / 2): the radius round a pin of J over the bar.
stepvalue pin_radius(const bcrowctx& c) { return nearest((2.0 * c.d + c.dim('J')) * 0.5); }

// An angle of 35 between C and H gives 125. T61 and S9J use it under the number calc5.
std::string ch_plus_90(bcrowctx& c) { return three(c.angn('C', 'H') + 90); }
// The turn left for an arc between two equal slopes: with ang(C,H) at 35 it gives 110, and 35 +
// 110 + 35 is 180 again.
std::string rise_180_less_2ch(bcrowctx& c) { return three(180 - 2 * c.angn('C', 'H')); }

// T46: E from the tag's F and R, then R from the pin; only bend 3 reads both.
bcoutcome typet46(bcrowctx& c) {
    // E has to come first: hypotenuse_f reads R, and once R is replaced below it would work with
    // the pin radius instead of the tag's length.
    c.temporary('E', hypotenuse_f(c, 'R'));
    c.set(1, "000");
    c.num(2, 90 + c.angn('B', 'K'));
    c.temporary('R', pin_radius(c));
    // Both temporary lengths must be in place here, since this bend is the angle between the new E
    // and the new R. Moved above either of them, it would be worked out from the tag's own text.
    c.set(3, c.ang('E', 'R'));
    c.set(4, "180");
    return bcoutcome::assemble;
}

// T50: the angles read the tag's own F and R; G, O and R are temporary lengths.
bcoutcome typet50(bcrowctx& c) {
    // Both results are taken before any length is replaced, because hypotenuse_f reads R and R is
    // overwritten below. As this runs as the row's after step, ang(F,R) in the angle list has been
    // worked out from the tag's R by then.
    const stepvalue g = hypotenuse_f(c, 'R'), pin = pin_radius(c);
    c.temporary('G', g);
    c.temporary('O', pin);
    // O and R are the two arc legs of the row, and both are bent round the same pin. The three
    // temporary lengths stay in place for the assembly of the legs.
    c.temporary('R', pin);
    return bcoutcome::assemble;
}

// T4 and T4A: the slopes of the angle whose tangent is H / K; 090 throughout when either is
// not above 0.
bcoutcome typet4(bcrowctx& c) {
    const double h = fdim(c, 'H'), k = fdim(c, 'K');
    // The test is made before the division, so a K of 0 never reaches h / k.
    if (!(k > 0 && h > 0)) {
        for (int n = 1; n <= 5; ++n) c.set(n, "090");
        return bcoutcome::assemble;
    }
    const double t = single(std::atan(h / k));
    // This is twice the slope angle, in degrees. H 100 and K 173 give a slope of about 30.03, so s
    // is about 60.06 and a is 60.
    const double s = single(2 * 180 * t / 3.14159);
    if (const auto a = roundtoint(s)) {
        const bool t4 = c.type == "T4";
        c.num(2, *a);
        c.num(4, *a);
        // The same as 180 - a. With a at 60, bends 2 and 4 are 060 and bend 3 is 120; the end
        // bends are 120 for T4 and a fixed 135 for T4A.
        c.num(3, (360 - 2.0 * *a) / 2);
        c.set(1, t4 ? three(180 - *a) : "135");
        c.set(5, t4 ? three(180 - *a) : "135");
    }
    return bcoutcome::assemble;
}

// T13 and T12: nothing unless H and K are above 0; phi the angle whose tangent is H / K.
bcoutcome typet13before(bcrowctx& c) {
    // Run as the before step of T13 and T12, this keeps t13_phi from dividing by a K of 0, so the
    // calc functions need no test of their own.
    return fdim(c, 'H') > 0 && fdim(c, 'K') > 0 ? bcoutcome::assemble : bcoutcome::nogeometry;
}

// Degrees, not yet rounded to a whole number: equal H and K give about 45. It relies on
// typet13before having accepted the tag.
double t13_phi(const bcrowctx& c) { return single(180 / 3.14159 * std::atan(fdim(c, 'H') / fdim(c, 'K'))); }

// The supplement is taken from the three-digit text of phi, not from phi itself, so it matches the
// whole degrees that are written out. A phi of 30 gives 150; if there is no supplement, the angle
// is empty.
std::string t13_calc9(bcrowctx& c) { return supplementangle180(three(t13_phi(c))).value_or(""); }

// 74 and 74B: the slopes C and D over the rise H; every angle empty when C or D is 0.
bcoutcome type74(bcrowctx& c) {
    const double cc = fdim(c, 'C'), dd = fdim(c, 'D'), h = fdim(c, 'H');
    // Leaving here avoids dividing by 0. The bends keep the empty entries of the row, and
    // assembleifwhole decides what becomes of them.
    if (cc == 0 || dd == 0) return assembleifwhole(c);
    const auto w = roundtoint(arcsine(h / cc) * degreefactor());
    const auto z = roundtoint(arcsine(h / dd) * degreefactor());
    // The angles are set together or not at all, because bend 2 needs both slopes.
    if (w && z) {
        const bool plain = c.type == "74";
        c.set(1, plain ? formatthreedigits(*w) : "180");
        // The third angle of a triangle with w and z. H 100, C 200 and D 141 give w 30 and z 45,
        // so bend 2 is 105; the ends are 030 and 045 for 74, and 180 for 74B.
        c.num(2, 180.0 - *w - *z);
        c.set(3, plain ? formatthreedigits(*z) : "180");
    }
    return assembleifwhole(c);
}

// 39: w the angle whose sine is H / B (0 when B is 0).
std::optional<std::int16_t> slope39(const bcrowctx& c) {
    const double b = fdim(c, 'B'), h = fdim(c, 'H');
    // A B of 0 counts as a flat slope instead of a division by 0; calc14 then gives 000 and calc15
    // gives 090.
    if (b == 0) return 0;
    return roundtoint(arcsine(h / b) * degreefactor());
}

} // namespace

void addlegrows_t34tot50(bcrowlist& rows) {
    // The list is shared with other blocks, so the start of this one is kept for everyanglewhole
    // at the end. A row pushed after that call would not be covered by it.
    const std::size_t first = rows.size();
    // A row needs one turn digit and one angle entry per joint, that is one fewer than its legs:
    // eight legs here, seven digits and seven angles.
    rows.push_back({.types = "T34", .legs = "ABCDEFJG", .turns = "2222212", .angles = "090 090 090 090 090 090 090"});
    rows.push_back({.types = "T55", .legs = "ABCDEFJG", .turns = "1111121", .angles = "135 090 090 090 090 090 135"});
    // In a row with an arc, the 000 is the joint where the straight leg runs into the arc, and the
    // entry after it is the turn of the arc itself. R comes from H before the angles are read: H
    // 100 gives R 50.
    rows.push_back({.types = "24A", .legs = "ABRCG", .turns = "2112", .angles = "180 000 180 180", .arcs = "R",
                    .before = [](bcrowctx& c) {
                        c.temporary('R', nearest(c.dim('H') / 2.0));
                        return bcoutcome::assemble;
                    }});
    rows.push_back({.types = "S23", .legs = "ABCDCBA", .turns = "122221",
                    .angles = "ang(B,H) ang(B,H) 090 090 ang(B,H) ang(B,H)"});
    rows.push_back({.types = "T46", .legs = "DRBEA", .turns = "1121", .angles = "- - - -", .arcs = "R",
                    .after = typet46});
    // Bends 1 and 6 and calc2 read the tag's own R; R is half of O while the legs are assembled.
    rows.push_back({.types = "T44", .legs = "ABCRCBA", .turns = "121121",
                    .angles = "180-ang(B,R) calc2 000 calc3 calc2 180-ang(B,R)", .arcs = "R",
                    .calc = calcs({{2, [](bcrowctx& c) { return three(c.angn('C', 'H') - c.angn('B', 'R')); }},
                                   {3, [](bcrowctx& c) { return three(2 * c.angn('C', 'H')); }}}),
                    .after = [](bcrowctx& c) {
                        c.temporary('R', nearest(c.dim('O') / 2.0));
                        return bcoutcome::assemble;
                    }});
    // The number in calcs must match the one after "calc" in the angle text. T37, T57 and T67
    // share this table, so a change here reaches all three; they differ in their end angles, and
    // T37 also in its turns.
    const bccalc calc4 = calcs({{4, rise_180_less_2ch}});
    rows.push_back({.types = "T37", .legs = "ABCRDEG", .turns = "211112",
                    .angles = "180 ang(C,H) 000 calc4 ang(C,H) 180", .arcs = "R", .before = r_half_j, .calc = calc4});
    rows.push_back({.types = "T57", .legs = "ABCRDEG", .turns = "111111",
                    .angles = "135 ang(C,H) 000 calc4 ang(C,H) 135", .arcs = "R", .before = r_half_j, .calc = calc4});
    rows.push_back({.types = "T67", .legs = "ABCRDEG", .turns = "111111",
                    .angles = "090 ang(C,H) 000 calc4 ang(C,H) 090", .arcs = "R", .before = r_half_j, .calc = calc4});
    // With a single slope the arc takes the whole remainder: ang(C,H) at 35 gives 035, 000 and
    // 145.
    rows.push_back({.types = "T56", .legs = "ABCRDG", .turns = "11111",
                    .angles = "135 ang(C,H) 000 180-ang(C,H) 135", .arcs = "R", .before = r_half_j});
    rows.push_back({.types = "T66", .legs = "ABCRDG", .turns = "11111",
                    .angles = "090 ang(C,H) 000 180-ang(C,H) 090", .arcs = "R", .before = r_half_j});
    // No slope bend stands before the arc, so the end bends take it up: 35 between C and H gives
    // 125 000 110 125.
    rows.push_back({.types = "T61", .legs = "BCRDE", .turns = "1111", .angles = "calc5 000 calc4 calc5", .arcs = "R",
                    .before = r_half_j, .calc = calcs({{5, ch_plus_90}, {4, rise_180_less_2ch}})});
    rows.push_back({.types = "S9J", .legs = "ACDG", .turns = "212", .angles = "ang(C,H) calc5 090",
                    .calc = calcs({{5, ch_plus_90}})});
    // The slope and its complement stand side by side, so either pair adds up to 90: ang(B,H) at
    // 30 gives 030 and 060.
    rows.push_back({.types = "S27", .legs = "ABCDEFG", .turns = "111111",
                    .angles = "ang(B,H) 90-ang(B,H) 090 090 90-ang(F,J) ang(F,J)"});
    rows.push_back({.types = "T50", .legs = "EDOCRBGA", .turns = "2111121",
                    .angles = "045 000 135 000 90-ang(B,H) ang(F,R) 180", .arcs = "OR", .after = typet50});
    everyanglewhole(rows, first);
}

void addlegrows_t1to46a(bcrowlist& rows) {
    const std::size_t first = rows.size();
    rows.push_back({.types = "T1", .legs = "ABCDEG", .turns = "11111", .angles = "135 090 090 090 135"});
    rows.push_back({.types = "T2 T10", .legs = "ABCDEG", .turns = "11111", .angles = "090 090 090 090 090"});
    // T4 and T4A leave all five bends open for typet4, which tells the two apart by the type code.
    rows.push_back({.types = "T4", .legs = "ABCDEG", .turns = "22222", .angles = "- - - - -", .after = typet4});
    rows.push_back({.types = "T4A", .legs = "ABCDEG", .turns = "22222", .angles = "- - - - -", .after = typet4});
    rows.push_back({.types = "T6", .legs = "ABCDEG", .turns = "11111", .angles = "090 090 090 090 135"});
    // T7, T7B and T8 share legs, turns and the slope of D over H, and differ only in their end
    // bends. A slope of 30 gives 150 and 030.
    rows.push_back({.types = "T7", .legs = "ABCDEG", .turns = "11111", .angles = "090 090 180-ang(D,H) ang(D,H) 090"});
    rows.push_back({.types = "T7B", .legs = "ABCDEG", .turns = "11111", .angles = "135 090 180-ang(D,H) ang(D,H) 135"});
    rows.push_back({.types = "T8", .legs = "ABCDEG", .turns = "11111", .angles = "090 090 180-ang(D,H) ang(D,H) 135"});
    // Two rows carry the code T11, and the when condition chooses between them: the slope lies on
    // C in this one and on E in the next.
    rows.push_back({.types = "T11", .legs = "ABCDEFG", .turns = "111111",
                    .angles = "090 90-ang(C,H) ang(C,H) 090 090 090", .when = alt});
    rows.push_back({.types = "T11", .legs = "ABCDEFG", .turns = "111111",
                    .angles = "090 090 090 90-ang(E,H) ang(E,H) 090", .when = notalt});
    rows.push_back({.types = "21", .legs = "ABCD", .turns = "111", .angles = "180 090 180-ang(D,H)"});
    rows.push_back({.types = "T30", .legs = "ABCDEFG", .turns = "111111", .angles = "090 090 090 090 090 090"});
    rows.push_back({.types = "ST", .legs = "ABCDEG", .turns = "11111", .angles = "090 090 ang(B,K) 90-ang(B,K) 090"});
    // The second entry comes to 90 + ang(B,J), the supplement of the first: 10 between B and J
    // gives 080 and 100.
    rows.push_back({.types = "T7A T14", .legs = "ABCDEG", .turns = "11111",
                    .angles = "90-ang(B,J) 180-(90-ang(B,J)) 180-ang(D,H) ang(D,H) 90-ang(B,J)"});
    rows.push_back({.types = "T7C", .legs = "ABCDEG", .turns = "11111",
                    .angles = "135 180-(90-ang(B,J)) 180-ang(D,H) ang(D,H) 135"});
    // A phi of 30 gives 120 150 150 120.
    rows.push_back({.types = "T13", .legs = "ABCDG", .turns = "1111", .angles = "calc8 calc9 calc9 calc8",
                    .before = typet13before,
                    .calc = calcs({{8, [](bcrowctx& c) { return three(t13_phi(c) + 90); }}, {9, t13_calc9}})});
    rows.push_back(
        {.types = "T12", .legs = "ABCDG", .turns = "1111", .angles = "calc10 calc9 calc9 calc10",
         .before = typet13before,
         .calc = calcs({{10,
                         [](bcrowctx& c) {
                             // This comes to twice phi, reached through whole-degree text: a phi
                             // of 30 gives 120 and then 060, so the row reads 060 150 150 060.
                             return supplementangle180(three(single(180 - 2 * t13_phi(c)))).value_or("");
                         }},
                        {9, t13_calc9}})});
    rows.push_back({.types = "45", .legs = "BCDEF", .turns = "2221", .angles = "090 090 090 090"});
    // As with T11, the when condition picks the row. The second one has the same turns and the
    // same angle pattern, but starts at B and takes its slope from E.
    rows.push_back(
        {.types = "46", .legs = "ABCDG", .turns = "2221", .angles = "090 090 ang(D,H) ang(D,H)", .when = alt});
    rows.push_back(
        {.types = "46", .legs = "BCDEF", .turns = "2221", .angles = "090 090 ang(E,H) ang(E,H)", .when = notalt});
    rows.push_back({.types = "45A", .legs = "ABCDEFG", .turns = "211112", .angles = "090 090 090 090 090 090"});
    rows.push_back({.types = "72A", .legs = "BCDEF", .turns = "1212", .angles = "090 090 090 90-ang(F,H)"});
    rows.push_back({.types = "75", .legs = "BCDEFG", .turns = "12221", .angles = "090 090 090 090 090"});
    // A letter names a length, not a place in the bar, so it may stand more than once: C serves
    // four legs here and B two.
    rows.push_back({.types = "T28", .legs = "ABCDCBCECG", .turns = "111111111",
                    .angles = "135 090 090 090 090 090 090 090 135"});
    rows.push_back({.types = "41", .legs = "ABCDEG", .turns = "11111", .angles = "135 090 090 090 135"});
    rows.push_back({.types = "74", .legs = "BCDE", .turns = "121", .angles = "- - -", .after = type74});
    rows.push_back({.types = "74B", .legs = "BCDE", .turns = "121", .angles = "- - -", .after = type74});
    const auto w39 = [](bcrowctx& c) -> std::string {
        const auto w = slope39(c);
        // When the slope cannot be rounded to a number, the angle is left empty instead of being
        // given a made-up value.
        return w ? formatthreedigits(*w) : std::string();
    };
    const auto w39c = [](bcrowctx& c) -> std::string {
        const auto w = slope39(c);
        return w ? three(90 - *w) : std::string();
    };
    // A slope of 30 gives 030 060 090 090 060 030.
    rows.push_back({.types = "39", .legs = "ABCDEFG", .turns = "112211",
                    .angles = "calc14 calc15 090 090 calc15 calc14", .calc = calcs({{14, w39}, {15, w39c}})});
    // The legs run out to E and back through the same lengths, so the angles read the same from
    // both ends.
    rows.push_back({.types = "46A", .legs = "ABCDEDCBA", .turns = "22111122",
                    .angles = "090 calc16 calc16 090 090 calc16 calc16 090",
                    .calc = calcs({{16, [](bcrowctx& c) -> std::string {
                                        const double k = fdim(c, 'K'), h = fdim(c, 'H');
                                        // An H of 0 is caught before the division and gives 000.
                                        // Otherwise the slope is added to a right angle: K equal
                                        // to H gives 135, and a K of 0 gives 090.
                                        if (h == 0) return "000";
                                        return three(degreefactor() * std::atan(k / h) + 90);
                                    }}})});
    everyanglewhole(rows, first);
}

} // namespace tlv
