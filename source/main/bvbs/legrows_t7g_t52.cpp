// Leg rows of the handed-over bend types, first group (T7G to T52): the builder tests these
// right after T50 and before T1, and no later row takes one of them. The second group
// follows (legrows_t22_t7f.cpp).
#include "bvbs/legrowhelp.h"

#include "core/settings.h"

#include <cmath>

namespace tlv {

namespace {

// calc8 of 74C and 74D: (90 - ang(C,R)) + (90 - ang(B,K)).
std::string calc8_74(bcrowctx& c) { return three(180 - c.angn('C', 'R') - c.angn('B', 'K')); }

// T52: E is the whole part of sqrt(F x F + J x J) while bend 3 is worked out, and has the
// tag's own text again before the legs are assembled. A sum beyond 32 bits or a root beyond
// 16 bits is a failed step: E keeps its text.
bcoutcome typet52(bcrowctx& c) {
    // Widened to 64 bits so that the squares cannot wrap before the sum is checked; F 300 and J
    // 400 give an E of 500.
    const std::int64_t f = c.dim('F'), j = c.dim('J');
    if (const auto sum = long_sum({f * f, j * j})) c.temporary('E', std::floor(std::sqrt(static_cast<double>(*sum))));
    // Has to stand between the temporary E and the restore, as this is the one angle that reads
    // the worked-out length.
    c.set(3, c.ang('E', 'J'));
    // E is also a leg of this row. Without the restore, the bar would be assembled with the root
    // as its length instead of the tag's own E.
    c.restore();
    return bcoutcome::assemble;
}

} // namespace

void addlegrows_continuation(bcrowlist& rows) {
    // Marks where this group starts in the shared list, for everyanglewhole below.
    const std::size_t first = rows.size();
    // The two slope bends add up to 180: ang(D,K) at 30 gives 060 and 120.
    rows.push_back({.types = "T7G", .legs = "ABCDEG", .turns = "22222",
                    .angles = "135 090 90-ang(D,K) 180-(90-ang(D,K)) 135"});
    rows.push_back({.types = "T41", .legs = "ABCDEF", .turns = "11111", .angles = "090 090 ang(D,H) 090 090"});
    // T41 with one more leg, whose bend repeats the slope of D over H with the other turn digit.
    rows.push_back(
        {.types = "T64", .legs = "ABCDEFG", .turns = "111112", .angles = "090 090 ang(D,H) 090 090 ang(D,H)"});
    // calc1: 90 - ang(D,R) - bend 2, that is ang(C,H) - ang(D,R); negative when ang(D,R) is larger.
    rows.push_back({.types = "T62", .legs = "ABCD", .turns = "121", .angles = "90-ang(B,O) 90-ang(C,H) calc1",
                    .calc = calcs({{1, [](bcrowctx& c) { return three(90 - c.angn('D', 'R') - c.an(2)); }}})});
    rows.push_back({.types = "T32", .legs = "ABCG", .turns = "111", .angles = "180 090 180"});
    rows.push_back({.types = "T9B", .legs = "ABCG", .turns = "222", .angles = "135 ang(C,H) 180"});
    // Two slopes, each followed or preceded by its complement, so that either pair adds up to 90.
    rows.push_back(
        {.types = "14", .legs = "ABCDE", .turns = "1111", .angles = "90-ang(B,H) ang(B,H) ang(D,K) 90-ang(D,K)"});
    // A setting decides whether D is measured against H or K. The text from ang is used as it is,
    // with no arithmetic on it.
    rows.push_back({.types = "19", .legs = "BCD", .turns = "12", .angles = "ang(B,H) calc2",
                    .calc = calcs({{2, [](bcrowctx& c) { return cfg.sitecode101 ? c.ang('D', 'H') : c.ang('D', 'K'); }}})});
    rows.push_back({.types = "72B", .legs = "ABCDE", .turns = "1121", .angles = "090 090 090 090"});
    rows.push_back({.types = "T5A", .legs = "ABCE", .turns = "112", .angles = "180 090 090"});
    rows.push_back({.types = "S8A", .legs = "ABCDG", .turns = "1112", .angles = "135 090 090 090"});
    // Letters repeat where the bar uses the same length again, so fourteen legs need only eight
    // different lengths.
    rows.push_back({.types = "T20", .legs = "ABCBDBCEFJFEFG", .turns = "1111111111111",
                    .angles = "090 090 090 090 090 090 090 090 090 090 090 090 090"});
    // calc2: 180 - (bend 2 + bend 4).
    rows.push_back({.types = "T18", .legs = "ABCDEFG", .turns = "111111",
                    .angles = "090 ang(C,H) calc2 90-ang(D,J) 090 090",
                    .calc = calcs({{2, [](bcrowctx& c) -> std::string {
                                        // Bend 2 can be read back here, but bend 4 comes later in
                                        // the list, so its value is worked out again from D and J.
                                        // Whoever changes the fourth entry must change this line
                                        // with it. With ang(C,H) at 30 and ang(D,J) at 20, bend 4
                                        // is 070 and this bend 180 - (30 + 70), or 080.
                                        const auto d4 = complementangle90(c.ang('D', 'J'));
                                        // Without a complement there is no bend 4 to subtract, and
                                        // the angle stays empty.
                                        return d4 ? three(180 - (c.an(2) + val(*d4))) : std::string();
                                    }}})});
    rows.push_back({.types = "T91", .legs = "ABCDEFOG", .turns = "2222222",
                    .angles = "090 090 ang(D,H) 90-ang(D,H) 90-ang(F,J) ang(F,J) 090"});
    rows.push_back({.types = "S9R", .legs = "ABCDEG", .turns = "21122", .angles = "090 090 090 090 180"});
    rows.push_back({.types = "GU", .legs = "BCEF", .turns = "111", .angles = "090 090 090"});
    rows.push_back({.types = "HJ", .legs = "ABCD", .turns = "111", .angles = "090 090 090"});
    rows.push_back({.types = "CU", .legs = "BCD", .turns = "11", .angles = "090 090"});
    // The length A is used for two legs in a row.
    rows.push_back({.types = "UX", .legs = "AAB", .turns = "11", .angles = "090 090"});
    rows.push_back({.types = "S5C", .legs = "BCDEFG", .turns = "11121", .angles = "090 090 090 ang(F,K) 090"});
    rows.push_back({.types = "47", .legs = "ABCDE", .turns = "2221", .angles = "180 090 090 090"});
    rows.push_back({.types = "5B", .legs = "ABCG", .turns = "111", .angles = "180 ang(B,H) 180"});
    // Shared by S9A, S9D and S9F. Together with 90-ang(C,H) it makes 180: a slope of 30 gives 060
    // and 120.
    const bccalc calc3 = calcs({{3, [](bcrowctx& c) { return three(c.angn('C', 'H') + 90); }}});
    rows.push_back(
        {.types = "S9A", .legs = "ABCDG", .turns = "1111", .angles = "180 90-ang(C,H) calc3 180", .calc = calc3});
    rows.push_back(
        {.types = "S9D", .legs = "ABCDG", .turns = "1111", .angles = "090 90-ang(C,H) calc3 090", .calc = calc3});
    // Same angles as S9D; only the first and last turn digits differ.
    rows.push_back(
        {.types = "S9F", .legs = "ABCDG", .turns = "2112", .angles = "090 90-ang(C,H) calc3 090", .calc = calc3});
    rows.push_back({.types = "S9K", .legs = "ABCDG", .turns = "2111", .angles = "090 090 180-ang(D,H) ang(D,H)"});
    // S9K with its last two angles exchanged.
    rows.push_back({.types = "S9M", .legs = "ABCDG", .turns = "2111", .angles = "090 090 ang(D,H) 180-ang(D,H)"});
    rows.push_back({.types = "S9Q", .legs = "ABCDG", .turns = "1112", .angles = "090 090 ang(D,H) ang(D,H)"});
    // This can go beyond 180: with ang(D,H) at 30, bend 3 is 150 and calc4 is 240.
    rows.push_back({.types = "S9L", .legs = "ABCDG", .turns = "1112", .angles = "135 090 180-ang(D,H) calc4",
                    .calc = calcs({{4, [](bcrowctx& c) { return three(270 - c.angn('D', 'H')); }}})});
    // The first bend is a right angle more than the second: ang(B,K) at 30 gives 120 and 030.
    rows.push_back({.types = "S9S", .legs = "ABCDEG", .turns = "11111", .angles = "calc5 ang(B,K) 090 090 135",
                    .calc = calcs({{5, [](bcrowctx& c) { return three(c.angn('B', 'K') + 90); }}})});
    rows.push_back({.types = "S9P", .legs = "ABCDEG", .turns = "11112",
                    .angles = "ang(B,H) 90-ang(B,H) 090 ang(E,J) ang(E,J)"});
    // T89 and T92 use A for both end legs and have no D leg. They differ in where the slope lies:
    // on F over K here, on E over H in T92.
    rows.push_back({.types = "T89", .legs = "ABCEFGA", .turns = "222222",
                    .angles = "135 090 090 ang(F,K) 90-ang(F,K) 135"});
    rows.push_back({.types = "T92", .legs = "ABCEFGA", .turns = "222222",
                    .angles = "135 090 ang(E,H) 90-ang(E,H) 090 135"});
    rows.push_back({.types = "12B", .legs = "ABCD", .turns = "112", .angles = "135 090 090"});
    // Both bends start from the length B, but the first measures it against K and the second
    // against H.
    rows.push_back({.types = "12C", .legs = "ABC", .turns = "21", .angles = "180-ang(B,K) ang(B,H)"});
    rows.push_back({.types = "T27", .legs = "ABCD", .turns = "111", .angles = "135 090 135"});
    // The legs are mirrored about B, and so are the angles. With ang(D,J) at 20 and ang(C,K) at 30
    // the row reads 050 120 120 050.
    rows.push_back({.types = "S25", .legs = "DCBCD", .turns = "1221", .angles = "calc6 calc7 calc7 calc6",
                    .calc = calcs({{6, [](bcrowctx& c) { return three(c.angn('D', 'J') + c.angn('C', 'K')); }},
                                   {7, [](bcrowctx& c) { return three(c.angn('C', 'K') + 90); }}})});
    rows.push_back({.types = "S5B", .legs = "BCDEF", .turns = "1112", .angles = "090 ang(D,K) 90-ang(D,K) 090"});
    rows.push_back(
        {.types = "S9N", .legs = "ABCDEF", .turns = "11112", .angles = "090 ang(C,K) 90-ang(C,K) 090 090"});
    rows.push_back({.types = "T1A", .legs = "ABCDEFG", .turns = "111111", .angles = "135 090 090 090 090 135"});
    rows.push_back({.types = "T1B", .legs = "ABCDEFG", .turns = "111111", .angles = "090 090 090 090 090 090"});
    rows.push_back(
        {.types = "B14", .legs = "ABCDCDCEG", .turns = "11111111", .angles = "180 090 090 090 090 090 090 180"});
    rows.push_back(
        {.types = "B17", .legs = "ABCDCEFGJ", .turns = "21111112", .angles = "180 090 090 090 090 090 090 180"});
    rows.push_back({.types = "T5B", .legs = "ABCDG", .turns = "1211", .angles = "180 090 090 180"});
    // The arc R between B and D: of length C on R when both are given, else a quarter turn.
    const bccalc arc40 = calcs({{1, arcofcrule("090")}});
    // Types 40 and 49 share the arc rule and differ only in the first turn digit; the 000 is the
    // joint between B and the arc.
    rows.push_back({.types = "40", .legs = "ABRD", .turns = "111", .angles = "090 000 calc1", .arcs = "R", .calc = arc40});
    rows.push_back({.types = "49", .legs = "ABRD", .turns = "211", .angles = "090 000 calc1", .arcs = "R", .calc = arc40});
    rows.push_back({.types = "72", .legs = "BCDE", .turns = "121", .angles = "090 090 090"});
    rows.push_back({.types = "72C", .legs = "ABCDEF", .turns = "11212", .angles = "090 090 090 090 090"});
    // Two codes separated by a space share one row.
    rows.push_back({.types = "42 43", .legs = "BCDEF", .turns = "1111", .angles = "090 090 090 090"});
    rows.push_back({.types = "S2D", .legs = "ABCDE", .turns = "2112", .angles = "090 090 090 180-ang(E,K)"});
    // With ang(B,K) at 60 and ang(C,R) at 40 this gives 120 080 050. For 74D the first bend is
    // 030, so there the middle bend equals the sum of the outer two.
    rows.push_back({.types = "74C", .legs = "ABCG", .turns = "121", .angles = "180-ang(B,K) calc8 90-ang(C,R)",
                    .calc = calcs({{8, calc8_74}})});
    rows.push_back({.types = "74D", .legs = "ABCG", .turns = "121", .angles = "90-ang(B,K) calc8 90-ang(C,R)",
                    .calc = calcs({{8, calc8_74}})});
    // The three bends add up to 360: ang(B,H) at 60 and ang(C,J) at 50 give 120 110 130.
    rows.push_back({.types = "74E", .legs = "ABCG", .turns = "222", .angles = "180-ang(B,H) calc9 180-ang(C,J)",
                    .calc = calcs({{9, [](bcrowctx& c) { return three(c.angn('C', 'J') + c.angn('B', 'H')); }}})});
    // The open third entry is filled in by typet52 once the other angles are done.
    rows.push_back({.types = "T52", .legs = "DCBEA", .turns = "1121", .angles = "090 ang(B,K) - 180", .after = typet52});
    // Called before the second group is added, so at this point the list from first onwards holds
    // only the rows of this group.
    everyanglewhole(rows, first);
    addlegrows_continuation2(rows);
}

} // namespace tlv
