// Leg rows of the bend types D to T29: the T3 polygon and stirrup series, the numbered types
// 1 to 36 with their letter variants, the S1 to S9 family, P and RL to RR, the end-hook codes
// and S28/S29 (their plans come from the bar-code helpers), and the arc rows S30, T48, T26
// and T29 that hold a temporary radius.
#include "bvbs/legrowhelp.h"

#include "bender/bcgeomhelpers.h"
#include "core/settings.h"

#include <cmath>

namespace tlv {

namespace {

// calc2 of 3, 4 and 4B: ang(E,H) when C is 0 and E above 0, else the angle of bend 2.
std::string ends_of_c_or_e(bcrowctx& c) {
    // Bend 2 holds ang(C,H) in the rows of 3, 4 and 4B, so bends 4 and 5 normally repeat it. The
    // slope comes from E only when C is 0 and E has a length; with both at 0 the text of bend 2 is
    // still returned. Bend 2 has to be filled before calc2 is read.
    if (c.dim('C') == 0 && c.dim('E') > 0) return c.ang('E', 'H');
    return c.a(2);
}

// Type 71: the last two bends from the offset K - D and the slope E; E = 0 keeps 000 000.
bcoutcome type71(bcrowctx& c) {
    // The offset K - D and the slope E are a leg and the hypotenuse of a right triangle. With D =
    // 10, K = 13 and E = 5 the offset is 3 and the other leg 4, so bend 3 is atan(4 / 3) = 053 and
    // bend 4 is 037.
    const double dd = fdim(c, 'D'), kk = fdim(c, 'K'), e = fdim(c, 'E');
    const double off = single(kk - dd);
    // Tested before the offset, so a bar without the slope E is assembled even when K is not above
    // D.
    if (e == 0) return bcoutcome::assemble;
    // A positive offset keeps the later division by it valid, and E at or above it keeps the root
    // real. E equal to the offset is allowed: the root is 0, bend 3 becomes 000 and bend 4 is 90.
    if (!(off > 0 && e >= off)) return bcoutcome::nogeometry;
    const double s = std::sqrt(e * e - off * off);
    const double t = single(std::atan(s / off));
    const std::string c3 = three(degreefactor() * t);
    if (!c3.empty()) {
        // Bend 4 is taken from the rounded text of bend 3, not from the raw angle, so the two add
        // up to exactly 90. When no text could be formed, both bends keep the 000 of the row.
        c.set(3, c3);
        c.num(4, 90 - val(c3));
    }
    return bcoutcome::assemble;
}

// calc4 of 35, 35A, 35B with altbendnumbers on: (90 - ang(E,R)) - (90 - ang(D,J)).
std::string calc4_35(bcrowctx& c) {
    // For slopes up to 90 the result equals ang(D,J) - ang(E,R): 60 and 20 give 70 - 30 = 40. If
    // one of the complements does not exist, the calc returns an empty text instead of a number
    // built from half the input.
    const auto e = complementangle90(c.ang('E', 'R')), dj = complementangle90(c.ang('D', 'J'));
    if (!e || !dj) return {};
    return three(val(*e) - val(*dj));
}

// 35, 35A and 35B with altbendnumbers off: bend 3 ang(D,H) = h, bend 5 ang(E,R) = e.
bcoutcome type35(bcrowctx& c) {
    // Both angles are read once, up front, because bends 4 and 5 are rewritten below and the
    // comparisons and sums need the values the row gave.
    const int e = c.an(5), h = c.an(3);
    // calc5: (90 - e) - (90 - h), each parenthesis the complement's text.
    auto calc5 = [&] {
        // Reads the current text of bend 5, so it must run before bend 5 is overwritten. Without
        // both complements bend 4 stays open. The difference comes to h - e: 60 and 20 give 40.
        const auto ce = complementangle90(c.a(5)), ch = complementangle90(c.a(3));
        if (ce && ch) c.num(4, val(*ce) - val(*ch));
    };
    // 35B needs e at or below h. With h = 60 and e = 20, bend 4 is 40 and bend 5 then turns into
    // 90 - 20 = 70. Were bend 5 changed first, bend 4 would be worked out from 70 and come to 20 -
    // 30 = -10.
    if (c.type == "35B") {
        if (e > h) return bcoutcome::nogeometry;
        calc5();
        c.num(5, 90 - e);
        c.setturn(5, "2");
    } else if (c.type == "35A") {
        // 35A runs the other way round and needs e at or above h. A smaller e is refused only when
        // E has a length; with E at 0 there is no second slope to contradict h, and the next line
        // hands the row, with bend 4 still open, to assembleifwhole.
        if (e < h && c.dim('E') != 0) return bcoutcome::nogeometry;
        if (e < h) return assembleifwhole(c);
        c.setturn(4, "2");
        // With h = 20 and e = 60 bend 4 is 40. Bend 5 is then formed from the bend 4 just written,
        // 20 + 40, which gives e back, so these two steps cannot change places.
        c.num(4, e - h);
        c.num(5, h + c.an(4));
    } else {
        // Plain 35 has the same limit as 35B but keeps bend 5 as ang(E,R) and the turn digits of
        // the row. Equal slopes pass and make bend 4 zero.
        if (e > h) return bcoutcome::nogeometry;
        calc5();
    }
    return bcoutcome::assemble;
}

// The lists of a leg plan the bar-code helpers filled.
bcoutcome from_plan(bcrowctx& c, const legplan& plan) {
    // The helper's plan replaces the whole plan of the row, whose own lists are empty. Turns and
    // angles that come back empty get one empty entry each, so the first bend can be looked up
    // even when there is none.
    c.plan = plan;
    if (c.plan.turns.empty()) c.plan.turns.assign(1, "");
    if (c.plan.angles.empty()) c.plan.angles.assign(1, "");
    return bcoutcome::assemble;
}

} // namespace

// Appends its rows behind whatever the list already holds. In a row with listed legs, n letters
// take n - 1 turn digits and n - 1 angles: T3K has ten legs and nine of each, so a leg added or
// dropped needs the same change in both. A dash in the angles keeps a bend's place open for the
// after hook. The number in calcN picks an entry of the row's calc list and is not a bend number.
void addlegrows_dtot29(bcrowlist& rows) {
    // Taken before the first push, so that the closing call can tell these rows from those already
    // in the list.
    const std::size_t first = rows.size();
    rows.push_back({.types = "D DA DP", .legs = "DE", .turns = "1", .angles = "000"});
    // T3K, T3L, T3P: each angle derives from the one before (90 - bend i); as 90 - (90 - x)
    // gives x back, the lists are these.
    rows.push_back({.types = "T3K", .legs = "ABCBCBCBCG", .turns = "111111111",
                    .angles = "ang(C,H) 90-ang(C,H) 90-ang(C,H) ang(C,H) ang(C,H) 90-ang(C,H) 90-ang(C,H) "
                              "ang(C,H) ang(C,H)"});
    rows.push_back({.types = "T3L", .legs = "ABCDCBCDCG", .turns = "111111111",
                    .angles = "90-ang(C,K) 90-ang(C,K) ang(C,K) ang(C,K) 90-ang(C,K) 90-ang(C,K) ang(C,K) "
                              "ang(C,K) 90-ang(C,K)"});
    // Same legs as T3L, but the first and last bends are fixed at 135 instead of following the
    // slope.
    rows.push_back({.types = "T3P", .legs = "ABCDCBCDCG", .turns = "111111111",
                    .angles = "135 90-ang(C,K) ang(C,K) ang(C,K) 90-ang(C,K) 90-ang(C,K) ang(C,K) ang(C,K) 135"});
    // The regular polygons: 180 - Int((180 n - 360) / n) for n sides of C.
    rows.push_back({.types = "T3C", .legs = "ACCCCCG", .turns = "111111", .angles = "072 072 072 072 072 072"});
    rows.push_back(
        {.types = "T3D", .legs = "ACCCCCCG", .turns = "1111111", .angles = "060 060 060 060 060 060 060"});
    // Seven sides give 900 / 7 = 128.57, cut to 128, hence 52 and not the rounded 51. The cut
    // happens before the subtraction.
    rows.push_back({.types = "T3E", .legs = "ACCCCCCCG", .turns = "11111111",
                    .angles = "052 052 052 052 052 052 052 052"});
    rows.push_back({.types = "T3F", .legs = "ACCCCCCCCG", .turns = "111111111",
                    .angles = "045 045 045 045 045 045 045 045 045"});
    // T3F with both end bends opened from 45 to 135; the seven bends between the eight sides stay
    // the same.
    rows.push_back({.types = "T3J", .legs = "ACCCCCCCCG", .turns = "111111111",
                    .angles = "135 045 045 045 045 045 045 045 135"});
    // calc1: the bend between two equal slopes, nearest(180 - 2 ang(C,H)).
    const bccalc t3m = calcs({{1, [](bcrowctx& c) { return three(180 - 2 * c.angn('C', 'H')); }}});
    // Two slopes and the bend between them add up to 180 for any slope: ang(C,H) = 35 gives 35,
    // 110, 35. T3M and T3N share the one calc list.
    rows.push_back({.types = "T3M", .legs = "ACCBCCBG", .turns = "1111111",
                    .angles = "ang(C,H) calc1 ang(C,H) ang(C,H) calc1 ang(C,H) ang(C,H)", .calc = t3m});
    rows.push_back({.types = "T3N", .legs = "ACCDCCG", .turns = "222222",
                    .angles = "ang(C,H) calc1 ang(C,H) ang(C,H) calc1 ang(C,H)", .calc = t3m});
    rows.push_back({.types = "2 9L A AA AP DTH", .legs = "ABG", .turns = "11", .angles = "090 090"});
    rows.push_back({.types = "1", .legs = "ABG", .turns = "11", .angles = "180 180"});
    rows.push_back({.types = "S10", .legs = "BCD", .turns = "11", .angles = "090 090"});
    // Differs from type 2 only in the second turn digit. Several pairs in this table, such as 1
    // and 24 or 6 and 6A, are told apart by turns alone, so rows with equal angles are not
    // duplicates.
    rows.push_back({.types = "8", .legs = "ABG", .turns = "12", .angles = "090 090"});
    rows.push_back({.types = "24", .legs = "ABG", .turns = "12", .angles = "180 180"});
    rows.push_back({.types = "T5", .legs = "ABG", .turns = "11", .angles = "180 090"});
    rows.push_back({.types = "T9", .legs = "ABG", .turns = "11", .angles = "135 090"});
    rows.push_back({.types = "T9A", .legs = "ABG", .turns = "11", .angles = "135 180"});
    rows.push_back({.types = "17", .legs = "BCD", .turns = "11", .angles = "090 090"});
    rows.push_back({.types = "18", .legs = "ABC", .turns = "12", .angles = "180 090"});
    rows.push_back({.types = "20", .legs = "BCD", .turns = "12", .angles = "090 090"});
    rows.push_back({.types = "T17", .legs = "ABG", .turns = "11", .angles = "135 135"});
    // The lists are empty because the after hook supplies them. S28 and S29 pass the tag's fields
    // to their helper, while the end-hook codes below need nothing but the type.
    rows.push_back({.types = "S28 S29", .legs = "", .turns = "", .angles = "", .after = [](bcrowctx& c) {
                        legplan plan;
                        bcgeoms28s29(c.type, plan, c.fields);
                        return from_plan(c, plan);
                    }});
    rows.push_back({.types = "E G GT GP M N W MT", .legs = "", .turns = "", .angles = "", .after = [](bcrowctx& c) {
                        legplan plan;
                        bcgeomendhook(c.type, plan);
                        return from_plan(c, plan);
                    }});
    rows.push_back({.types = "P", .legs = "BCD", .turns = "11", .angles = "090 ang(D,H)"});
    rows.push_back({.types = "RL RT RR", .legs = "BCD", .turns = "11", .angles = "000 ang(D,H)"});
    rows.push_back({.types = "RLX", .legs = "BCDE", .turns = "112", .angles = "000 ang(D,H) ang(D,H)"});
    rows.push_back({.types = "RLY", .legs = "ABCDE", .turns = "1121", .angles = "090 ang(C,H) ang(C,H) 000"});
    rows.push_back({.types = "T88", .legs = "ABCDEFGA", .turns = "1111111",
                    .angles = "135 090 ang(D,H) 90-ang(D,H) 90-ang(D,H) ang(D,H) 135"});
    rows.push_back({.types = "T87", .legs = "ABCDEFGA", .turns = "1111111",
                    .angles = "090 090 ang(D,H) 90-ang(D,H) 90-ang(D,H) ang(D,H) 090"});
    const bccalc ends = calcs({{2, ends_of_c_or_e}});
    rows.push_back({.types = "3", .legs = "ABCDEFG", .turns = "221122",
                    .angles = "180 ang(C,H) ang(C,H) calc2 calc2 180", .calc = ends});
    rows.push_back({.types = "4", .legs = "ABCDEFG", .turns = "221122",
                    .angles = "090 ang(C,H) ang(C,H) calc2 calc2 090", .calc = ends});
    rows.push_back({.types = "4B", .legs = "ABCDEFG", .turns = "121121",
                    .angles = "090 ang(C,H) ang(C,H) calc2 calc2 090", .calc = ends});
    rows.push_back({.types = "22", .legs = "ABCDEFG", .turns = "221122",
                    .angles = "180 ang(C,H) ang(C,H) ang(E,K) ang(E,K) 180"});
    rows.push_back({.types = "22A", .legs = "ABCDEFG", .turns = "121121",
                    .angles = "180 ang(C,H) ang(C,H) ang(E,K) ang(E,K) 180"});
    rows.push_back({.types = "23", .legs = "ABCDEFG", .turns = "221122",
                    .angles = "090 ang(C,H) ang(C,H) ang(E,K) ang(E,K) 090"});
    rows.push_back({.types = "23A", .legs = "ABCDEFG", .turns = "121121",
                    .angles = "090 ang(C,H) ang(C,H) ang(E,K) ang(E,K) 090"});
    rows.push_back({.types = "4C", .legs = "ABCDEFG", .turns = "121121",
                    .angles = "90-ang(A,R) ang(C,H) ang(C,H) ang(E,K) ang(E,K) 90-ang(G,J)"});
    rows.push_back({.types = "33A", .legs = "BCDEF", .turns = "2121", .angles = "ang(C,H) ang(C,H) ang(E,J) ang(E,J)"});
    // The last two bends are complements and turn the same way, so together they make 90: ang(E,J)
    // = 30 gives 30 and 60. In 33A they are equal and opposed instead.
    rows.push_back(
        {.types = "33B", .legs = "BCDEF", .turns = "2122", .angles = "ang(C,H) ang(C,H) ang(E,J) 90-ang(E,J)"});
    rows.push_back({.types = "5", .legs = "ABCDG", .turns = "2211", .angles = "180 ang(C,H) ang(C,H) 180"});
    rows.push_back({.types = "5A", .legs = "ABCDG", .turns = "2212", .angles = "180 ang(C,H) ang(C,H) 180"});
    rows.push_back({.types = "6 33", .legs = "ABCDG", .turns = "2211", .angles = "090 ang(C,H) ang(C,H) 090"});
    rows.push_back({.types = "6A 27", .legs = "ABCDG", .turns = "2212", .angles = "090 ang(C,H) ang(C,H) 090"});
    rows.push_back({.types = "6F", .legs = "ABCDG", .turns = "2121", .angles = "090 ang(C,H) ang(C,H) 090"});
    rows.push_back({.types = "6D", .legs = "ABCDEF", .turns = "22112", .angles = "090 ang(C,H) ang(C,H) 090 090"});
    rows.push_back({.types = "6E", .legs = "ABCDEF", .turns = "22121", .angles = "090 ang(C,H) ang(C,H) 090 090"});
    // Bends 3 and 4 start at 000 rather than open, because type71 returns early for E = 0 and
    // relies on the row being complete by then.
    rows.push_back({.types = "71", .legs = "BCDEF", .turns = "2222", .angles = "090 090 000 000", .after = type71});
    rows.push_back({.types = "7", .legs = "ACDEG", .turns = "2112", .angles = "180 ang(C,H) ang(C,H) 180"});
    rows.push_back({.types = "7A", .legs = "ACDEG", .turns = "2121", .angles = "180 ang(C,H) ang(C,H) 180"});
    rows.push_back({.types = "7B", .legs = "ACDEG", .turns = "1111", .angles = "180 ang(C,H) ang(C,H) 180"});
    // The middle bends read C and E separately against the same H, so the two slopes may differ.
    // Types 7, 7A and 7B use ang(C,H) for both.
    rows.push_back({.types = "7C", .legs = "ACDEG", .turns = "1111", .angles = "135 ang(C,H) ang(E,H) 135"});
    rows.push_back({.types = "7D", .legs = "ACDEG", .turns = "1111",
                    .angles = "180-ang(C,H) ang(C,H) ang(E,H) 180-ang(C,H)"});
    rows.push_back({.types = "12", .legs = "ABCDE", .turns = "2221", .angles = "180 090 ang(D,H) ang(D,H)"});
    rows.push_back({.types = "16", .legs = "ABCDE", .turns = "2221", .angles = "090 090 ang(D,H) 000"});
    rows.push_back({.types = "12A", .legs = "ABCDE", .turns = "2221", .angles = "180 090 180-ang(D,H) 000"});
    rows.push_back({.types = "34", .legs = "BCD", .turns = "11", .angles = "ang(B,H) 180-ang(D,J)"});
    // Type 36 is listed twice, and the when condition picks the row: the first bend follows
    // ang(A,H) in one and is a fixed 180 in the other. A change to the legs or to bend 2 belongs
    // in both.
    rows.push_back({.types = "36", .legs = "ABC", .turns = "11", .angles = "ang(A,H) 180-ang(C,H)", .when = alt});
    rows.push_back({.types = "36", .legs = "ABC", .turns = "11", .angles = "180 180-ang(C,H)", .when = notalt});
    rows.push_back({.types = "35 35A 35B", .legs = "ABCDE", .turns = "2221", .angles = "090 090 ang(D,J) calc4",
                    .when = alt, .calc = calcs({{4, calc4_35}})});
    // With this numbering there is one more leg, J, and one more bend than in the row above. Bend
    // 4 is open here and is filled by type35, which may also change bend 5 and a turn digit.
    rows.push_back({.types = "35 35A 35B", .legs = "ABCDEJ", .turns = "22211",
                    .angles = "090 090 ang(D,H) - ang(E,R)", .when = notalt, .after = type35});
    rows.push_back(
        {.types = "S3B", .legs = "ABCDG", .turns = "1111", .angles = "180-ang(A,K) 090 090 180-ang(A,K)"});
    rows.push_back({.types = "S2B", .legs = "ABCDG", .turns = "2112", .angles = "ang(A,K) 090 090 090"});
    // Bend 4 is (90 - ang(G,R)) + 90: the text of 180-ang(G,R).
    rows.push_back({.types = "S2C", .legs = "ABCDG", .turns = "2112", .angles = "ang(A,K) 090 090 180-ang(G,R)"});
    rows.push_back({.types = "S4D", .legs = "BCDEFGK", .turns = "221122", .angles = "090 090 090 090 090 090"});
    rows.push_back({.types = "S1", .legs = "ABCDG", .turns = "2112", .angles = "135 090 090 135"});
    rows.push_back({.types = "S2", .legs = "ABCDG", .turns = "1112", .angles = "135 090 090 135"});
    rows.push_back({.types = "S2A", .legs = "ABCDG", .turns = "1112", .angles = "135 090 090 090"});
    rows.push_back({.types = "S3", .legs = "ABCDG", .turns = "1111", .angles = "135 090 090 135"});
    rows.push_back({.types = "S4", .legs = "ABCDG", .turns = "2112", .angles = "090 090 090 090"});
    rows.push_back({.types = "S5", .legs = "ABCDG", .turns = "1112", .angles = "090 090 090 090"});
    rows.push_back({.types = "S6", .legs = "ABCDG", .turns = "1111", .angles = "090 090 090 090"});
    rows.push_back({.types = "S7", .legs = "ABCDG", .turns = "2112", .angles = "180 090 090 180"});
    rows.push_back({.types = "S7A", .legs = "ABCDG", .turns = "2112", .angles = "180 090 090 090"});
    rows.push_back({.types = "S7B", .legs = "ABCDG", .turns = "2111", .angles = "180 090 090 090"});
    rows.push_back({.types = "S8", .legs = "ABCDG", .turns = "1112", .angles = "180 090 090 180"});
    rows.push_back({.types = "S9", .legs = "ABCDG", .turns = "1111", .angles = "180 090 090 180"});
    rows.push_back({.types = "T19", .legs = "ABCDEFG", .turns = "111111", .angles = "180 090 090 090 090 135"});
    // S30: R from the arc length C over the angle of bend 2, Int(360 / calc7 x C / 2 pi).
    rows.push_back({.types = "S30", .legs = "BRDE", .turns = "212", .angles = "000 calc7 ang(E,H)", .arcs = "R",
                    .calc = calcs({{7, [](bcrowctx& c) { return three(c.angn('B', 'J') + 180); }}}),
                    .after = [](bcrowctx& c) {
                        // An arc of length C over an angle has the radius C x (360 / angle) / 2
                        // pi. With bend 2 at 240 and C = 400 that is 1.5 x 400 / 6.28318, about
                        // 95.5 before rounding. It has to be an after hook, since bend 2 is filled
                        // from calc7 and is not there earlier.
                        c.temporary('R', stepvalue(360) / c.an(2) * c.dim('C') / (2 * 3.14159));
                        return bcoutcome::assemble;
                    }});
    rows.push_back({.types = "T48", .legs = "ABRDE", .turns = "1111", .angles = "180 000 180 ang(E,H)", .arcs = "R",
                    .before = [](bcrowctx& c) {
                        // The radius of a half circle whose length is C: 314 gives 99.95, so 100.
                        // No bend is needed for it, so it can be set before the angles are worked
                        // out.
                        c.temporary('R', nearest(c.dim('C') / 3.14159));
                        return bcoutcome::assemble;
                    }});
    // The bend in front of the arc leg R is 000, and the one behind it is the angle the arc
    // sweeps. Bends 2 and 4 share the slope and add up to 270 whatever it is: ang(C,H) = 30 gives
    // 120 and 150.
    rows.push_back({.types = "T26", .legs = "ABCRDG", .turns = "11111", .angles = "090 calc8 000 180-ang(C,H) 090",
                    .arcs = "R", .before = r_half_j,
                    .calc = calcs({{8, [](bcrowctx& c) { return three(c.angn('C', 'H') + 90); }}})});
    rows.push_back({.types = "T29", .legs = "ACRD", .turns = "221", .angles = "180 000 180-ang(C,H)", .arcs = "R",
                    .before = r_half_j});
    // Has to stay behind the last push, because it is given the rows from the first index up to
    // the end of the list as it stands here.
    everyanglewhole(rows, first);
}

} // namespace tlv
