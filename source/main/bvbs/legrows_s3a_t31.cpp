// Leg rows of the bend types S3A to T31: the B series of stirrups and ties, the 46 and 48
// variants, part of the S9 series, and the arc rows T42, T51, T63 and S22 with their
// temporary lengths; S26 and S24 build legs only when their two slopes stand in order.
#include "bvbs/legrowhelp.h"

#include "common/geometry.h"
#include "core/tagformatflags.h"

#include <cmath>

namespace tlv {

namespace {

// T21 and T54: w the angle whose cosine is C / 2 / E (0 when E is 0).
std::optional<std::int16_t> t21_w(const bcrowctx& c) {
    // C / 2 and E are the base half and the side of an isosceles triangle, and w is the angle at
    // its base: C = 100 and E = 100 give cos w = 0.5 and w = 60.
    const double cc = fdim(c, 'C'), e = fdim(c, 'E');
    // Guards the division. With w = 0 the rules still give texts, 90, 0 and 180, so E at 0 does
    // not leave the bends empty.
    if (e == 0) return 0;
    return roundtoint(arccosine(cc / 2 / e) * degreefactor());
}

// Builds a calc for plus + times x w, so three rules share one angle. The two numbers are captured
// by value because the returned calc is run long after this call has ended. A w that cannot be
// rounded gives an empty text.
bcnamedcalc t21_rule(int times, int plus) {
    return [times, plus](bcrowctx& c) -> std::string {
        const auto w = t21_w(c);
        return w ? three(plus + times * *w) : std::string();
    };
}

// calc5 of 48A and 48B: 180 - ang(C,R) - ang(B,K), formed as (90 - ang(C,R)) + (90 - ang(B,K)).
std::string calc5_48(bcrowctx& c) {
    // With ang(B,K) = 30 and ang(C,R) = 40 the result is 60 + 50 = 110. In 48A the three bends 30,
    // 110 and 40 then add up to 180. A missing complement gives an empty text.
    const auto cr = complementangle90(c.ang('C', 'R')), bk = complementangle90(c.ang('B', 'K'));
    if (!cr || !bk) return {};
    return three(val(*cr) + val(*bk));
}

// Joins the two slopes around it: ang(E,H) = 30 and ang(F,R) = 20 give 90 - 30 + 20 = 80, and the
// bends 30, 80 and 70 of T39 and T40 add up to 180. A change here must keep that sum.
std::string calc7_t39(bcrowctx& c) { return three(90 - c.angn('E', 'H') + c.angn('F', 'R')); }

// S26 and S24: legs only when a = ang(C,K) is below b = ang(D,J).
bcoutcome s26_check(bcrowctx& c) { return c.angn('C', 'K') < c.angn('D', 'J') ? bcoutcome::assemble : bcoutcome::nogeometry; }

// T42: the radii of a bar bent round itself: R = (H - 2d - 2) / 2, A = (H - d) / 2, D = O - H.
// The allowance of 2 quarter inches is 13 mm in a millimetre tag.
bcoutcome typet42(bcrowctx& c) {
    // With H = 201 and c.d = 11 in a millimetre tag, R is (201 - 22 - 13) / 2 = 83 and A is (201 -
    // 11) / 2 = 95. The tag format has to be known first, since the lengths are in its unit.
    const double allowance = barcodestdformat ? 2 : 13;
    const double h = c.dim('H');
    c.temporary('R', nearest((h - 2.0 * c.d - allowance) / 2));
    c.temporary('A', nearest((h - c.d) / 2));
    // H is widened to 64 bits before the minus sign, so the negation is done in the wide type. If
    // the sum yields no value, D gets no temporary length and the row goes on with the D it has.
    if (const auto drop = long_sum({c.dim('O'), -static_cast<std::int64_t>(c.dim('H'))})) c.temporary('D', *drop);
    return bcoutcome::assemble;
}

} // namespace

// The rows follow one pattern: repeated leg letters stand for sides of equal length, and a calc
// list declared above two rows is shared by them, so changing such a list changes both types.
void addlegrows_s3atot31(bcrowlist& rows) {
    const std::size_t first = rows.size();
    rows.push_back({.types = "S3A", .legs = "ABCDEFG", .turns = "121111", .angles = "135 calc1 calc1 090 090 135",
                    .calc = calcs({{1, [](bcrowctx& c) -> std::string {
                                        // K = 0 gives 90 and K equal to H gives 45 + 90 = 135. H
                                        // is tested first because it is the divisor; at 0 both
                                        // bends that use calc1 become 000.
                                        const double k = fdim(c, 'K'), h = fdim(c, 'H');
                                        if (h == 0) return "000";
                                        return three(std::atan(k / h) * degreefactor() + 90);
                                    }}})});
    // The keys 2, 3 and 4 only name the rules; they fill bends 6 to 10. With w = 60 calc2 is 30,
    // calc3 is 120 and calc4 is 60, so those bends read 30, 120, 60, 120, 60.
    const bccalc t21 = calcs({{2, t21_rule(-1, 90)}, {3, t21_rule(2, 0)}, {4, t21_rule(-2, 180)}});
    rows.push_back({.types = "T21", .legs = "ABCBCDEEEEG", .turns = "1111111111",
                    .angles = "090 090 090 090 090 calc2 calc3 calc4 calc3 calc4", .calc = t21});
    // T21 with the first bend at 135 instead of 090.
    rows.push_back({.types = "T54", .legs = "ABCBCDEEEEG", .turns = "1111111111",
                    .angles = "135 090 090 090 090 calc2 calc3 calc4 calc3 calc4", .calc = t21});
    rows.push_back({.types = "B1", .legs = "ABCBCDCECFGBHBJ", .turns = "11111111111111", .angles = "135 090 090 090 090 090 090 090 090 090 090 090 090 135"});
    rows.push_back(
        {.types = "B2", .legs = "ABCDEDFDGHCJ", .turns = "11111111111", .angles = "135 090 090 090 090 090 090 090 090 090 135"});
    rows.push_back({.types = "B2A", .legs = "AKBCDEDFDGHCJO", .turns = "1111111111111", .angles = "090 090 090 090 090 090 090 090 090 090 090 090 090"});
    rows.push_back({.types = "B3", .legs = "ABCBCDCECFCGHKJ", .turns = "11111111111111", .angles = "135 090 090 090 090 090 090 090 090 090 090 090 090 135"});
    rows.push_back(
        {.types = "B12", .legs = "ABCDEFEDGDHK", .turns = "22222222222", .angles = "135 090 090 090 090 090 090 090 090 090 090"});
    rows.push_back({.types = "B11", .legs = "ABCDCEFGFH", .turns = "111111111", .angles = "135 090 090 090 090 090 090 090 135"});
    rows.push_back({.types = "B16", .legs = "ABCDEDFBGH", .turns = "111111111", .angles = "135 090 090 090 090 090 090 090 135"});
    rows.push_back({.types = "B19", .legs = "ABCDEDFBHG", .turns = "111111111", .angles = "135 090 090 090 090 090 090 090 135"});
    rows.push_back({.types = "B4", .legs = "ABCDCECFCG", .turns = "111111111", .angles = "135 090 090 090 090 090 090 090 135"});
    rows.push_back({.types = "48C", .legs = "BCDE", .turns = "111", .angles = "90-ang(B,K) 090 ang(E,R)"});
    rows.push_back(
        {.types = "T90", .legs = "ABCDEFGA", .turns = "1111111", .angles = "135 90-ang(C,H) ang(C,H) 090 90-ang(F,J) ang(F,J) 135"});
    // The end bends are the supplements of those in 48A while the middle one is the same calc5,
    // and the turns alternate. Slopes of 30 and 40 give 150, 110 and 140.
    rows.push_back({.types = "48B", .legs = "ABCD", .turns = "121", .angles = "180-ang(B,K) calc5 180-ang(C,R)",
                    .calc = calcs({{5, calc5_48}})});
    // 46B and 46C differ only in the first bend, ang(A,K) here against its supplement there.
    rows.push_back({.types = "46B", .legs = "ABCDE", .turns = "2221", .angles = "ang(A,K) 090 90-ang(D,O) 90-ang(E,R)"});
    rows.push_back({.types = "46C", .legs = "ABCDE", .turns = "2221", .angles = "180-ang(A,K) 090 90-ang(D,O) 90-ang(E,R)"});
    rows.push_back({.types = "48A", .legs = "ABCD", .turns = "222", .angles = "ang(B,K) calc5 ang(C,R)",
                    .calc = calcs({{5, calc5_48}})});
    rows.push_back({.types = "S9C", .legs = "ABCDEFG", .turns = "111111", .angles = "ang(A,H) 090 090 090 090 ang(G,K)"});
    // Bends 3 and 4 are equal with opposed turns, and so are bends 5 and 6, so each pair offsets
    // the bar without changing its direction.
    rows.push_back({.types = "S9H", .legs = "ABCDEFG", .turns = "222112", .angles = "090 090 ang(D,H) ang(D,H) ang(F,J) ang(F,J)"});
    // The four equal slopes turn 2, 1, 1, 2 and cancel out. Changing one of these digits would
    // swing the legs after it.
    rows.push_back(
        {.types = "S9E", .legs = "ABCDEFGJR", .turns = "22211222", .angles = "090 090 ang(D,H) ang(D,H) ang(D,H) ang(D,H) 090 090"});
    rows.push_back({.types = "S9B", .legs = "ABCDEG", .turns = "11111", .angles = "135 90-ang(C,H) ang(C,H) 090 135"});
    rows.push_back({.types = "S9G", .legs = "ABCDEG", .turns = "11111", .angles = "180 90-ang(C,H) ang(C,H) 090 180"});
    rows.push_back({.types = "20A", .legs = "ABCD", .turns = "112", .angles = "090 090 090"});
    rows.push_back({.types = "B5", .legs = "ABCBDBDEDG", .turns = "111111111", .angles = "135 090 090 090 090 090 090 090 135"});
    rows.push_back({.types = "B5A", .legs = "AKBCBDBDEDFG", .turns = "11111111111", .angles = "090 090 090 090 090 090 090 090 090 090 090"});
    rows.push_back({.types = "B15", .legs = "ABCDEFGJOHK", .turns = "2222222222", .angles = "090 090 090 090 090 090 090 090 090 090"});
    rows.push_back(
        {.types = "B18", .legs = "ABCDEFGJOHKR", .turns = "11111111111", .angles = "090 090 090 090 090 090 090 090 090 090 090"});
    rows.push_back({.types = "B6", .legs = "ABCDEFGJ", .turns = "1111111", .angles = "090 090 090 090 090 090 090"});
    rows.push_back(
        {.types = "B7", .legs = "ABCDCECFCGCA", .turns = "11111111111", .angles = "135 090 090 090 090 090 090 090 090 090 135"});
    rows.push_back({.types = "B8", .legs = "ABCBDEDFDGDFDEDA", .turns = "111111111111111", .angles = "135 090 090 090 090 090 090 090 090 090 090 090 090 090 135"});
    rows.push_back({.types = "B9", .legs = "ABCBDEDFDGDFDGDFDA", .turns = "11111111111111111", .angles = "135 090 090 090 090 090 090 090 090 090 090 090 090 090 090 090 135"});
    rows.push_back({.types = "B10", .legs = "ABCBDBEBFBGBHBRBJKJA", .turns = "1111111111111111111", .angles = "135 090 090 090 090 090 090 090 090 090 090 090 090 090 090 090 090 090 135"});
    rows.push_back({.types = "B13", .legs = "ABCBDBDEDFDJDHKBG", .turns = "1111111111111111", .angles = "135 090 090 090 090 090 090 090 090 090 090 090 090 090 090 135"});
    rows.push_back({.types = "T39", .legs = "ABCDEFGAB", .turns = "11111111",
                    .angles = "090 090 090 ang(E,H) calc7 90-ang(F,R) 090 090", .calc = calcs({{7, calc7_t39}})});
    rows.push_back({.types = "T40", .legs = "ACDEFGA", .turns = "111111",
                    .angles = "135 090 ang(E,H) calc7 90-ang(F,R) 135", .calc = calcs({{7, calc7_t39}})});
    // Bends 5 and 6 are opposed and leave a net 90 for any slope: ang(F,H) = 25 gives 115 one way
    // and 25 back.
    rows.push_back({.types = "T38", .legs = "ABCDEFGAB", .turns = "11111211",
                    .angles = "090 090 090 090 calc6 ang(F,H) 090 090",
                    .calc = calcs({{6, [](bcrowctx& c) { return three(c.angn('F', 'H') + 90); }}})});
    // Two arc legs, R and A, each with a 000 bend before it and a sweep of 180 after it. typet42
    // is a before hook because the tag's H and O have to be turned into lengths for R, A and D
    // before the legs are built.
    rows.push_back({.types = "T42", .legs = "KRDAD", .turns = "2222", .angles = "000 180 000 180", .arcs = "RA",
                    .before = typet42});
    rows.push_back({.types = "T51", .legs = "ABCRDE", .turns = "12211", .angles = "090 ang(D,H) 000 180 ang(D,H)",
                    .arcs = "R", .before = r_half_j});
    // T51 with one more leg, G, and a closing 090 bend in the other direction.
    rows.push_back({.types = "T63", .legs = "ABCRDEG", .turns = "122112",
                    .angles = "090 ang(D,H) 000 180 ang(D,H) 090", .arcs = "R", .before = r_half_j});
    // S26: 90 + b, b - a, 90 - a; S24: b - a, 90 - a, 90 - a, b - a.
    const bccalc s26 = calcs({{8, [](bcrowctx& c) { return three(90 + c.angn('D', 'J')); }},
                              {9, [](bcrowctx& c) { return three(c.angn('D', 'J') - c.angn('C', 'K')); }}});
    // With a = 20 and b = 50 the bends are 140, 30 and 70. The check in front needs a strictly
    // below b, so calc9 is above 0; equal slopes give no geometry.
    rows.push_back({.types = "S26", .legs = "EDCB", .turns = "212", .angles = "calc8 calc9 90-ang(C,K)",
                    .before = s26_check, .calc = s26});
    // Shares the calcs and the check of S26. The same a = 20 and b = 50 give 30, 70, 70, 30, a
    // list that reads the same from both ends.
    rows.push_back({.types = "S24", .legs = "DCBCD", .turns = "1221", .angles = "calc9 90-ang(C,K) 90-ang(C,K) calc9",
                    .before = s26_check, .calc = s26});
    rows.push_back({.types = "S22", .legs = "BRDE", .turns = "111", .angles = "000 180-ang(B,J) ang(B,J)", .arcs = "R",
                    .before = [](bcrowctx& c) {
                        // The same radius rule as for T48: C taken as half a circumference,
                        // rounded to a whole length.
                        c.temporary('R', nearest(c.dim('C') / 3.14159));
                        return bcoutcome::assemble;
                    }});
    rows.push_back({.types = "T33", .legs = "ABCDEFEG", .turns = "1111111", .angles = "135 090 090 090 090 090 135"});
    rows.push_back({.types = "T25", .legs = "ABCDG", .turns = "2221", .angles = "090 090 ang(D,K) 090"});
    // Only the last bend sets T23 apart from T24: it adds ang(G,H). With ang(D,K) = 30 and
    // ang(G,H) = 20 the last two bends are 60 and 80; with ang(G,H) at 0 both types agree.
    rows.push_back({.types = "T23", .legs = "ABCDG", .turns = "2221", .angles = "180 090 90-ang(D,K) calc10",
                    .calc = calcs({{10, [](bcrowctx& c) { return three(c.angn('G', 'H') + 90 - c.angn('D', 'K')); }}})});
    rows.push_back({.types = "T24", .legs = "ABCDG", .turns = "2221", .angles = "180 090 90-ang(D,K) 90-ang(D,K)"});
    rows.push_back({.types = "T31", .legs = "ABCDEFEG", .turns = "1111111", .angles = "090 090 090 090 090 090 090"});
    // Covers the rows from the first index on, so new rows belong above it.
    everyanglewhole(rows, first);
}

} // namespace tlv
