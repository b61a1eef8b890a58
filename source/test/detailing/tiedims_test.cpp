// Tie hooks and dimensions: the tie table by bend type, cap lines, pier-only types, the third
// hook of stirrups, the hook lengths of a tie type and the seismic circular tie.
#include "detailing/tiedims.h"

#include "bending/linelength.h"
#include "common/text.h"
#include "detailing/hooklengths.h"
#include "records/barline.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace tlv {
namespace {

// Letters A B C D E F G J O H K R as dim 1..12.
using dims = std::array<std::int32_t, 12>;

// The dims of a barline count from 1 and the array from 0, so letter A, dim 1, is element 0.
// Comparing all twelve also catches a letter that was filled but should have stayed 0.
dims dimsof(const barline& b) {
    dims d{};
    for (int i = 1; i <= 12; ++i) d[static_cast<std::size_t>(i - 1)] = b.dim[i];
    return d;
}

barline tiefunctionline(const char* szgr) {
    barline f;
    f.szgr = szgr;
    return f;
}

barline tieoftype(const char* typ) {
    barline t;
    t.typ = typ;
    t.szgr = "5";
    return t;
}

// The three numbers are the hook, width and depth handed to the calculation. An empty expected
// list means that all letters stay 0.
struct tiecase {
    const char* name;
    const char* typ;
    double a, w, d;
    dims expected; // A B C D E F G J O H K R
};

// GoogleTest finds this function through the namespace of tiecase, so it must stay beside the
// type. Without it a failed case would be printed as raw bytes.
void PrintTo(const tiecase& c, std::ostream* os) { *os << c.name; }

class tie_table : public ::testing::TestWithParam<tiecase> {};

// One body serves all types in the table; these calls are neither cap lines nor piers, so a new
// bend type needs only one more row. The text after the underscores of a row becomes part of the
// test name, which GoogleTest requires to be unique and made of letters, digits and underscores.
TEST_P(tie_table, FillsTheLettersOfTheType) {
    const tiecase& c = GetParam();
    barline tie = tieoftype(c.typ);
    tiedimsforbendtype(tie, tiefunctionline("5"), false, "", c.a, c.w, c.d, false, 0, 0);
    EXPECT_EQ(dimsof(tie), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    tie_dims, tie_table,
    ::testing::Values(
        tiecase{"T1_beam_tie", "T1", 24, 40, 64, {24, 40, 64, 40, 64, 0, 24, 0, 0, 0, 0, 0}},
        tiecase{"T2_same_as_T1", "T2", 24, 40, 64, {24, 40, 64, 40, 64, 0, 24, 0, 0, 0, 0, 0}},
        tiecase{"T6_swaps_width_and_depth", "T6", 24, 40, 64, {24, 64, 40, 64, 40, 0, 24, 0, 0, 0, 0, 0}},
        // E and K half of C, H the depth, D the diagonal of H and K: sqrt(64^2 + 20^2) = 67.05.
        tiecase{"T8_diagonal", "T8", 24, 40, 64, {24, 64, 40, 67, 20, 0, 24, 0, 0, 64, 20, 0}},
        tiecase{"S2_stirrup", "S2", 24, 40, 64, {24, 64, 40, 64, 0, 0, 24, 0, 0, 0, 0, 0}},
        tiecase{"T4_off_a_pier", "T4", 24, 40, 64, {24, 0, 0, 0, 0, 0, 24, 0, 0, 64, 40, 0}},
        tiecase{"T3_outside_a_pier_gets_none", "T3", 24, 40, 64, {}},
        tiecase{"T12_outside_a_pier_gets_none", "T12", 24, 40, 64, {}},
        // 0.667 x 64 = 42.69, 0.333 x 64 = 21.31, 0.667 x 40 = 26.68, 0.333 x 40 = 13.32.
        tiecase{"T20_thirds", "T20", 24, 40, 64, {24, 40, 43, 21, 27, 64, 24, 13, 0, 0, 0, 0}},
        tiecase{"B4_uses_0_67", "B4", 24, 40, 64, {24, 43, 40, 21, 43, 64, 24, 0, 0, 0, 0, 0}},
        tiecase{"B3_quarters", "B3", 24, 40, 64, {24, 16, 40, 48, 16, 32, 64, 24, 0, 20, 64, 0}},
        // Halves go to the even neighbour: 0.5 x 41 = 20.5 gives 20.
        tiecase{"B5_halves_to_even", "B5", 24, 41, 64, {24, 41, 32, 64, 20, 0, 24, 0, 0, 0, 0, 0}},
        tiecase{"T1A_width_at_F", "T1A", 24, 40, 64, {24, 40, 64, 40, 64, 40, 24, 0, 0, 0, 0, 0}},
        tiecase{"lower_case_t1_is_no_type", "t1", 24, 40, 64, {}},
        tiecase{"unknown_type", "T99", 24, 40, 64, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(tie_dims, AT5TieTakesItsHooksAndTheWidthAndHasATagLength) {
    // Size 5: the T5's 180-degree hook at A, the 90-degree tie hook at G, and J.
    barline t5 = tieoftype("T5");
    // The hook of 24 passed in does not reach A, which gets 28 from the hook table for size 5.
    tiedimsforbendtype(t5, tiefunctionline("5"), false, "", 24, 40, 64, false, 0, 0);
    EXPECT_EQ(t5.dim[1], hooklenforsize(1, "T5", 5, false));
    EXPECT_EQ(t5.dim[7], hooklenforsize(7, "T5", 5, false));
    EXPECT_EQ(t5.dim[8], hooklenforsize(8, "T5", 5, false));
    EXPECT_EQ(dimsof(t5), (dims{28, 40, 0, 0, 0, 0, 24, 20, 0, 0, 0, 0}));
    bool bad = false;
    calctagcutlen(t5, bad, false, 0);
    EXPECT_FALSE(bad);
    // The cut length is A + B + G = 92; J is a dimension of the bend and adds no steel.
    EXPECT_EQ(t5.taglen, 28 + 40 + 24);
}

// For a pier the diameter of 100 takes the place of width and depth, so neither 40 nor 64 may
// appear in the letters checked. The last argument is the second hook, 30, which differs from the
// first, 24, to show which of them was used.
TEST(tie_dims, PierTypesTakeThePierDiameter) {
    barline t4 = tieoftype("T4");
    tiedimsforbendtype(t4, tiefunctionline("5"), false, "", 24, 40, 64, true, 100, 0);
    EXPECT_EQ(t4.dim[10], 100);
    EXPECT_EQ(t4.dim[11], 100);

    barline t3a = tieoftype("T3A");
    tiedimsforbendtype(t3a, tiefunctionline("5"), false, "", 24, 40, 64, true, 100, 30);
    EXPECT_EQ(t3a.dim[9], 100) << "O is the pier diameter";
    EXPECT_EQ(t3a.dim[1], 30) << "T3A takes the second hook at both ends";
    EXPECT_EQ(t3a.dim[7], 30);
    barline t3 = tieoftype("T3");
    tiedimsforbendtype(t3, tiefunctionline("5"), false, "", 24, 40, 64, true, 100, 30);
    EXPECT_EQ(t3.dim[1], 0) << "T3 leaves A and G";
    EXPECT_EQ(t3.dim[9], 100);
}

// The sine takes radians: half the angle of the arc is 314 / 150 / 2 = 314 / 300. B, C and D are
// the three equal chords, and K is half of one, 130.
TEST(tie_dims, APierT12TakesTheChordOfAThirdOfThePier) {
    // A third of a 300 pier's circle: an arc of 314 on a radius of 150, whose chord is
    // 300 x sin(314 / 300) = 260.
    barline t12 = tieoftype("T12");
    tiedimsforbendtype(t12, tiefunctionline("5"), false, "", 24, 40, 64, true, 300, 0);
    EXPECT_EQ(dimsof(t12), (dims{24, 260, 260, 260, 0, 0, 24, 0, 0, 0, 130, 0}));
}

TEST(tie_dims, CapLinesTakeTheirOwnHooks) {
    // Size 3: a 135-degree hook is 16 quarter inches, a seismic one 17; a tie's 90 is 16.
    const barline fl = tiefunctionline("3");
    // The tie itself says size 5 but the function line says 3, and the hooks are those of size 3,
    // so the function line decides. The 99 passed as hook must not turn up, because a cap line
    // looks up its own.
    barline t17 = tieoftype("T17");
    tiedimsforbendtype(t17, fl, true, "T17", 99, 40, 64, false, 0, 0);
    EXPECT_EQ(t17.dim[1], hooklenforsize(1, "T17", 3, true));
    EXPECT_EQ(t17.dim[1], 17) << "seismic at the first end";
    EXPECT_EQ(t17.dim[7], 17) << "and at the second";
    EXPECT_EQ(t17.dim[2], 40) << "B the width";
    EXPECT_EQ(t17.dim[3], 0) << "the depth is not a cap dimension";

    barline t9 = tieoftype("T9");
    tiedimsforbendtype(t9, fl, true, "T9", 99, 40, 64, false, 0, 0);
    EXPECT_EQ(t9.dim[1], 17) << "seismic at the first end";
    EXPECT_EQ(t9.dim[7], hooklenforsize(7, "T9", 3, false)) << "not at the second";

    barline t2 = tieoftype("T2");
    tiedimsforbendtype(t2, fl, true, "T2", 99, 40, 64, false, 0, 0);
    EXPECT_EQ(dimsof(t2), dims{}) << "T2 is no cap type";
}

// A size counts only when the whole text, apart from blanks around it, is a number. With 5-60 or
// #5 no hook can be looked up, and the old value stays instead of becoming 0. The start values 5,
// 7 and 8 make that visible.
TEST(tie_dims, ASizeWithAGradeLeavesTheHooks) {
    barline cap = tieoftype("T17");
    cap.dim[1] = 5;
    tiedimsforbendtype(cap, tiefunctionline("5-60"), true, "T17", 0, 40, 64, false, 0, 0);
    EXPECT_EQ(cap.dim[1], 5) << "the hook is left as it was";
    EXPECT_EQ(cap.dim[2], 40) << "the width does not need the size";

    double h1 = 7, h2 = 8;
    tiehooklengths(h1, h2, "T6", tiefunctionline("#5"));
    EXPECT_EQ(h1, 7);
    EXPECT_EQ(h2, 8);
    EXPECT_FALSE(tiesizenumber(tiefunctionline("")).has_value());
    EXPECT_EQ(tiesizenumber(tiefunctionline(" 5 ")), std::int16_t{5});
}

// The function writes only the hooks that a type has, so a caller must give both variables a value
// beforehand. The -1 marks a hook that was not written.
TEST(tie_dims, HookLengthsOfATieType) {
    double h1 = -1, h2 = -1;
    tiehooklengths(h1, h2, "T2", tiefunctionline("5"));
    EXPECT_EQ(h1, hooklenforsize(1, "T2", 5, false));
    EXPECT_EQ(h2, -1) << "T2 has no second hook";
    tiehooklengths(h1, h2, "S2", tiefunctionline("3"));
    EXPECT_EQ(h1, 17) << "seismic";
    tiehooklengths(h1, h2, "T3A", tiefunctionline("5"));
    EXPECT_EQ(h1, hooklenforsize(1, "T3A", 5, true));
    EXPECT_EQ(h2, hooklenforsize(7, "T3A", 5, true));
    // The calls above have filled both hooks, so they are marked again before the unknown type is
    // tried.
    h1 = h2 = -1;
    tiehooklengths(h1, h2, "T5", tiefunctionline("5"));
    EXPECT_EQ(h1, -1) << "a type it does not know";
    EXPECT_EQ(h2, -1);

    // Unlike the lookup by function line, this one accepts a size with a grade and reads the 5 in
    // front of it.
    EXPECT_EQ(tiehooklen("5-60", false), hooklenforsize(1, "T2", 5, false)) << "the size's leading number";
    EXPECT_EQ(tiehooklen("5", true), hooklenforsize(1, "T1", 5, true));
}

// The third hook goes to dim 10 as a seismic hook for S2, but to dim 8 as an ordinary one for S8.
// The checks against 0 are needed because two failed lookups would also be equal.
TEST(tie_dims, StirrupsGetTheirThirdHook) {
    barline s2 = tieoftype("S2");
    tieextrahookset(s2, tiefunctionline("5"), "S2");
    EXPECT_EQ(s2.dim[10], hooklenforsize(10, "S2", 5, true));
    EXPECT_GT(s2.dim[10], 0);
    barline s8 = tieoftype("S8");
    tieextrahookset(s8, tiefunctionline("5"), "S8");
    EXPECT_EQ(s8.dim[8], hooklenforsize(8, "S8", 5, false));
    EXPECT_GT(s8.dim[8], 0);
    barline t2 = tieoftype("T2");
    tieextrahookset(t2, tiefunctionline("5"), "T2");
    EXPECT_EQ(dimsof(t2), dims{});
}

// Code 12 leaves the line alone, while 13 turns the T3 into a T3A and gives it the same seismic
// hook at both ends. The diameter in dim 9 must survive the change, since only the type and the
// hooks are new.
TEST(tie_dims, TheSeismicCircularTie) {
    std::vector<barline> lines(2);
    lines[1].typ = "T3";
    lines[1].dim[9] = 96;
    ctisbendtypeset(12, tiefunctionline("5"), lines, 1);
    EXPECT_EQ(trimvalue(lines[1].typ), "T3") << "CTI keeps its tie";
    ctisbendtypeset(13, tiefunctionline("5"), lines, 1);
    EXPECT_EQ(trimvalue(lines[1].typ), "T3A");
    EXPECT_EQ(lines[1].dim[1], hooklenforsize(1, "T3A", 5, true));
    EXPECT_EQ(lines[1].dim[7], lines[1].dim[1]);
    EXPECT_EQ(lines[1].dim[9], 96);
}

} // namespace
} // namespace tlv
