// Leg rows of the handed-over bend types, second group (T22 to T7F), with TR1 and TR2 whose
// leg R is D + E while the legs are assembled.
#include "bvbs/legrowhelp.h"

#include "common/geometry.h"

#include <cmath>

namespace tlv {

namespace {

// The value of the complement of an angle text ("" reads 0).
double comp(std::string_view angle) { return val(complementangle90(angle).value_or("")); }

// Special 4A: the end bends from the offset O - R over A and G; bends 2 to 5 stay empty
// unless O > R > 0.
bcoutcome type4a(bcrowctx& c) {
    // The condition that O is above R and R above 0 is what lets bends 2 to 5 be filled. Otherwise
    // they stay open and assembleifwhole gets the row as it is.
    const double o = fdim(c, 'O'), r = fdim(c, 'R'), a = fdim(c, 'A'), g = fdim(c, 'G');
    if (!(o > r && r > 0)) return assembleifwhole(c);
    const double w = o - r;
    // The angle is narrowed to single before it is rounded to whole degrees, so a value close to a
    // half degree can depend on that step.
    auto degrees = [](double x) { return three(single(arccosine(x) * 180 / 3.14159)); };
    // With both end legs the offset is shared equally: O = 300, R = 200 and A = G = 100 give 50 /
    // 100 and so 60 at each end. With G = 0 and A = 200 the whole offset counts, 100 / 200, and
    // only bend 1 is set. With neither leg both ends keep 000.
    if (a != 0 && g != 0) {
        c.set(1, degrees(w / 2 / a));
        c.set(6, degrees(w / 2 / g));
    } else if (a > 0 && g == 0) {
        c.set(1, degrees(w / a));
    } else if (a == 0 && g > 0) {
        c.set(6, degrees(w / g));
    }
    for (int n = 2; n <= 5; ++n) c.set(n, c.ang('C', 'H'));
    return assembleifwhole(c);
}

// Special T47 T58: bends 2 to 6 only when 90-ang(B,K) is below 90-ang(C,R).
bcoutcome typet47(bcrowctx& c) {
    // For ang(B,K) = 60 and ang(C,R) = 20 the complements are 30 and 70, so bend 2 is 40 and bend
    // 3 is 70. Equal complements do not pass, so bend 2 is above 0 whenever it is set.
    const auto p = complementangle90(c.ang('B', 'K')), q = complementangle90(c.ang('C', 'R'));
    if (p && q && val(*p) < val(*q)) {
        c.num(2, val(*q) - val(*p));
        c.set(3, *q);
        for (int n = 4; n <= 6; ++n) c.set(n, "090");
    }
    return assembleifwhole(c);
}

// S34: the slopes of both ends; bend 4 reads bends 5 and 6.
bcoutcome types34(bcrowctx& c) {
    // Bends 1 and 6 come from the row and are read first. With bend 1 at 20 and ang(C,J) = 30,
    // bend 2 is 60 - 20 = 40 and bend 3 is 90 - 20 - 40 = 30, so the first three bends make 90.
    // The other end mirrors this.
    const int a1 = c.an(1), a6 = c.an(6);
    c.num(2, comp(c.ang('C', 'J')) - a1);
    c.num(3, 90 - a1 - c.an(2));
    c.num(5, comp(c.ang('E', 'R')) - a6);
    // Written after bend 5 because it reads it; in the other order it would use an open bend.
    c.num(4, 90 - c.an(5) - a6);
    return bcoutcome::assemble;
}

// Special 48: bends 3 and 4 from the rise H less the run of D over K, and the slope E.
bcoutcome type48(bcrowctx& c) {
    const double dd = fdim(c, 'D'), h = fdim(c, 'H'), k = fdim(c, 'K'), e = fdim(c, 'E');
    // The rise left for E. D = 50 and K = 30 run 40, so H = 43 leaves 3. D below K would put a
    // negative number under the root; x = 0 then fails the next test and bends 3 and 4 stay 000.
    const double x = dd >= k ? h - std::sqrt(dd * dd - k * k) : 0;
    if (!(e > x && x > 0)) return bcoutcome::assemble;
    const double s = std::sqrt(e * e - x * x);
    // E can be so close to x that the rounded squares are equal, and s divides below.
    if (!(s > 0)) return bcoutcome::assemble;
    if (const auto t = roundtoint(single(std::atan(x / s) * 180 / 3.14159))) {
        // With x = 3 and E = 5, s is 4 and the angle 37. If bend 2 is 53, bend 3 is 180 - 90 = 90
        // and bend 4 is 37, so bends 2 to 4 make 180.
        c.num(3, 180 - (c.an(2) + *t));
        c.set(4, formatthreedigits(*t));
    }
    return bcoutcome::assemble;
}

// Special T7D: bend 4 only when ang(D,J) is below ang(C,H).
bcoutcome typet7d(bcrowctx& c) {
    // Bends of 60 and 40 give 80, which brings bends 2 to 4 to 180. When bend 3 is equal or
    // larger, bend 4 stays open for assembleifwhole to judge.
    if (c.an(3) < c.an(2)) c.num(4, 180 - c.an(2) - c.an(3));
    return assembleifwhole(c);
}

std::string calc15(bcrowctx& c) { return three(c.angn('C', 'H') - c.angn('D', 'R')); }

// TR1 and TR2: the leg R is D + E.
bcoutcome r_is_d_plus_e(bcrowctx& c) {
    // A sum without a value sets nothing, and the row goes on with the R it has.
    if (const auto sum = long_sum({c.dim('D'), c.dim('E')})) c.temporary('R', *sum);
    return bcoutcome::assemble;
}

} // namespace

void addlegrows_continuation2(bcrowlist& rows) {
    const std::size_t first = rows.size();
    // Bend 1 less the opposed bend 2 leaves ang(A,H): with ang(A,H) = 30 and ang(B,K) = 50 they
    // are 70 and 40. Bends 3 and 4 repeat this in reverse.
    rows.push_back({.types = "T22", .legs = "ABCDG", .turns = "1221", .angles = "calc1 90-ang(B,K) 90-ang(B,K) calc1",
                    .calc = calcs({{1, [](bcrowctx& c) { return three(c.angn('A', 'H') + comp(c.ang('B', 'K'))); }}})});
    // The eight equal slopes have four turns of each kind and cancel out, so only the two 090
    // bends change the bar's direction.
    rows.push_back({.types = "3E", .legs = "ABCDCECFCGA", .turns = "2122112212",
                    .angles = "090 ang(C,H) ang(C,H) ang(C,H) ang(C,H) ang(C,H) ang(C,H) ang(C,H) ang(C,H) 090"});
    rows.push_back({.types = "36A", .legs = "BCD", .turns = "12", .angles = "180-ang(C,H) 180-ang(C,H)"});
    rows.push_back(
        {.types = "36B", .legs = "BCDEFG", .turns = "12211", .angles = "180-ang(C,H) 180-ang(C,H) 090 090 090"});
    // The slopes drop out of the total. ang(B,C) = 20 and ang(E,D) = 50 give 155, 50 back and 30,
    // a net 135; ang(K,J) = 15 gives 105 and 120, which is 225.
    rows.push_back({.types = "T93", .legs = "ABEGHOKA", .turns = "1211111",
                    .angles = "calc2 ang(E,D) calc3 090 090 calc4 calc5",
                    .calc = calcs({{2, [](bcrowctx& c) { return three(c.angn('B', 'C') + 135); }},
                                   {3, [](bcrowctx& c) { return three(c.angn('E', 'D') - c.angn('B', 'C')); }},
                                   {4, [](bcrowctx& c) { return three(c.angn('K', 'J') + 90); }},
                                   {5, [](bcrowctx& c) { return three(135 - c.angn('K', 'J')); }}})});
    rows.push_back({.types = "4A", .legs = "ABCDEFG", .turns = "221122", .angles = "000 - - - - 000", .after = type4a});
    rows.push_back({.types = "14X", .legs = "ABCDEFG", .turns = "211112",
                    .angles = "090 90-ang(C,H) 90-(90-ang(C,H)) ang(E,K) 90-ang(E,K) 090"});
    rows.push_back(
        {.types = "T35", .legs = "ABCDEG", .turns = "11111", .angles = "135 090 ang(D,H) 180-ang(D,H) 135"});
    rows.push_back({.types = "T47", .legs = "ABCDEFG", .turns = "212222", .angles = "180 - - - - -", .after = typet47});
    rows.push_back({.types = "T58", .legs = "ABCDEFG", .turns = "212122", .angles = "180 - - - - -", .after = typet47});
    rows.push_back({.types = "S34", .legs = "ABCDEFG", .turns = "111111", .angles = "90-ang(B,H) - - - - 90-ang(F,K)",
                    .after = types34});
    rows.push_back({.types = "S32", .legs = "ABCDEDCBA", .turns = "21222212",
                    .angles = "180 ang(C,H) ang(C,H) 090 090 ang(C,H) ang(C,H) 180"});
    // Bends 3 and 4 start at 000 and not open, since type48 may leave them untouched and still
    // assemble.
    rows.push_back(
        {.types = "48", .legs = "BCDEF", .turns = "1111", .angles = "090 90-ang(D,K) 000 000", .after = type48});
    // calc16 reads bends 2 and 3, so it depends on them being filled first. With ang(C,H) = 50 and
    // ang(D,R) = 20 these are 70 and 30, and calc16 is 90 - 70 + 30 = 50, matching bend 5.
    rows.push_back({.types = "T53", .legs = "GEDCBCDEG", .turns = "11211211",
                    .angles = "090 90-ang(D,R) calc15 calc16 ang(C,H) calc15 90-ang(D,R) 090",
                    .calc = calcs({{15, calc15}, {16, [](bcrowctx& c) { return three(90 - c.an(2) + c.an(3)); }}})});
    rows.push_back({.types = "T43", .legs = "ABCDEDCA", .turns = "1121121",
                    .angles = "135 ang(C,H) calc15 180-ang(D,R) 180-ang(D,R) calc15 calc17",
                    .calc = calcs({{15, calc15}, {17, [](bcrowctx& c) { return three(135 - c.an(6)); }}})});
    rows.push_back({.types = "S4E", .legs = "ABCDEFG", .turns = "121121", .angles = "180 090 090 090 090 180"});
    rows.push_back({.types = "H12", .legs = "ABCDE", .turns = "1111", .angles = "180 ang(B,H) 090 090"});
    rows.push_back({.types = "H13", .legs = "ABCDE", .turns = "1122", .angles = "180 ang(B,H) 090 090"});
    rows.push_back({.types = "H14", .legs = "ABCDE", .turns = "1122", .angles = "090 ang(B,H) 090 090"});
    rows.push_back({.types = "H15", .legs = "ABCDEG", .turns = "22111", .angles = "90-ang(B,K) ang(B,K) 090 090 180"});
    rows.push_back({.types = "H16", .legs = "ABCDEG", .turns = "11111", .angles = "180 ang(B,K) 090 090 090"});
    rows.push_back({.types = "TR2", .legs = "ABCR", .turns = "221", .angles = "090 ang(C,H) ang(C,H)",
                    .before = r_is_d_plus_e});
    rows.push_back({.types = "TR1", .legs = "BCR", .turns = "21", .angles = "ang(C,H) ang(C,H)", .before = r_is_d_plus_e});
    // The later bends are built from earlier ones and mirror them: ang(C,H) = 70 and ang(D,R) = 50
    // give 110 and 40, then 30, 30, 40 and 110. Changing bend 2 or 3 therefore moves the rest.
    rows.push_back({.types = "T45", .legs = "ABCDEDCA", .turns = "1111111",
                    .angles = "090 180-ang(C,H) 90-ang(D,R) calc18 calc18 calc19 calc20",
                    .calc = calcs({{18, [](bcrowctx& c) { return three(90 - c.an(3) - (c.an(2) - 90)); }},
                                   {19, [](bcrowctx& c) { return three(90 - c.an(5) - (c.an(2) - 90)); }},
                                   {20, [](bcrowctx& c) { return three(180 - (c.an(5) + c.an(6))); }}})});
    rows.push_back({.types = "S5A", .legs = "ABCDEF", .turns = "11112", .angles = "090 090 090 090 090"});
    rows.push_back({.types = "44", .legs = "BCD", .turns = "12", .angles = "ang(C,H) 090"});
    // With ang(D,H) = 40 and ang(E,R) = 30 the last three bends are 40, 80 and 195. Their sum is
    // 315 for other slopes too, because each slope is added once and taken off once.
    rows.push_back({.types = "T7E", .legs = "ABCDEG", .turns = "22222", .angles = "135 090 ang(D,H) calc21 calc22",
                    .calc = calcs({{21, [](bcrowctx& c) { return three(comp(c.a(3)) + c.angn('E', 'R')); }},
                                   {22, [](bcrowctx& c) { return three(comp(c.ang('E', 'R')) + 135); }}})});
    rows.push_back({.types = "T7D", .legs = "ABCDEFG", .turns = "222222", .angles = "090 ang(C,H) ang(D,J) - 090 090",
                    .after = typet7d});
    // S9T and S9U hold the same supplementary pair in swapped order and with the other turn digit.
    rows.push_back({.types = "S9T", .legs = "ABCD", .turns = "222", .angles = "ang(B,H) 180-ang(B,H) ang(D,J)"});
    rows.push_back({.types = "S9U", .legs = "ABCD", .turns = "111", .angles = "180-ang(B,H) ang(B,H) ang(D,J)"});
    rows.push_back({.types = "T7F", .legs = "ABCDEG", .turns = "11111",
                    .angles = "180-ang(B,H) ang(B,H) 180-ang(D,J) ang(D,J) 180-ang(D,J)"});
    // Must follow the last push, as it starts at the first index and takes what the list holds by
    // now.
    everyanglewhole(rows, first);
}

} // namespace tlv
