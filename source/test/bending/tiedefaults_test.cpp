#include "bending/tiedefaults.h"

#include "core/settings.h"
#include "bending/solver_fixture.h"

#include <gtest/gtest.h>

using namespace tlv;
using namespace tlv::test;

TEST(TieDefaults, CircumferenceOfCX) {
    cfg.parmline302 = true;
    EXPECT_EQ(dimstext(solve("CX", "B40").dims), "B40 C126"); // 125.66
    EXPECT_EQ(dimstext(solve("CX", "B40 C10").dims), "B40 C10");
    cfg.parmline302 = false;
    EXPECT_EQ(dimstext(solve("CX", "B40").dims), "B40");
}

TEST(TieDefaults, TiesCopyTheirLegs) {
    EXPECT_EQ(dimstext(solve("T1", "A5 B24 C36").dims), "A5 B24 C36 D24 E36");
    EXPECT_EQ(dimstext(solve("T1A", "B24 C36").dims), "B24 C36 D24 E36 F24");
    EXPECT_EQ(dimstext(solve("T2", "B24 C36 D20").dims), "B24 C36 D20 E36") << "a given D stays";
    cfg.parmline357 = true;
    EXPECT_EQ(dimstext(solve("T1", "A5 B24 C36").dims), "A5 B24 C36 D24 E36 G5");
    EXPECT_EQ(dimstext(solve("t1", "A5 B24 C36").dims), "A5 B24 C36") << "exact comparison";
}

TEST(DirectFormulas, OverallLengthsAndArcs) {
    struct tcase {
        const char* type;
        const char* given;
        const char* result;
    };
    const tcase cases[] = {
        // S34: D plus the projections; a typed O within 4 stays.
        {"S34", "B50 D100 H30", "B50 D100 O140 H30"},
        {"S34", "B50 D100 O138 H30", "B50 D100 O138 H30"},
        {"S34", "B50 D100 O120 H30", "B50 D100 O140 H30"},
        {"S34", "B50 C13 D100 E10 F5 J12 H30 K3 R6", "B50 C13 D100 E10 F5 J12 O157 H30 K3 R6"},
        // T60, T59, T36: arc and radius, halves up.
        {"T60", "R20", "C63 R20"},
        {"T60", "C63", "C63 R20"},
        {"T36", "R20", "C63 R20"},
        // S33: the arc over the angle of arccosine(H / D).
        {"S33", "D10 H5 R20", "C41 D10 H5 R20"},
        {"S33", "D10 H12 R20", "C62 D10 H12 R20"}, // H not below D: angle 0, C = R x pi floored
        {"T46", "D40 J10", "D40 J10 O45"},
        {"3E", "B10 D20 K5", "B10 D20 O50 K5"},
        {"3E", "B10 D20 O60 K5", "B10 D20 O50 K5"},
        {"S24", "B11 J4 K3", "B11 J4 O25 K3"},
        {"S25", "B11 J4 K3", "B11 J4 O13 K3"},
        {"TR1", "B10 D20 K5", "B10 D20 O35 K5"},
        {"T3K", "B10 C8 H5 K6", "B10 C8 O22 H5 K6"},
        // T3F: legs from O; O from the legs; H = K from O and C.
        {"T3F", "O96", "C38 O96 H29 K29"},
        {"T3F", "C40 H10 K10", "C40 O60 H10 K10"},
        {"T3F", "C40 O60", "C40 O60 H10 K10"},
        // Type 11: C and H, then the block list's O = D + R.
        {"11", "B10 R20", "B10 C31 O20 H30 R20"},
        {"11", "B10 C31", "B10 C31 O19 H29 R19"},
    };
    for (const tcase& c : cases) EXPECT_EQ(dimstext(solve(c.type, c.given).dims), c.result) << c.type << " " << c.given;
}

TEST(DirectFormulas, T53InSingleDimensionMode) {
    EXPECT_EQ(dimstext(solve("T53", "B10 J4 K3", {.solveone = true, .solvedim = 9}).dims), "B10 J4 O24 K3");
    EXPECT_EQ(dimstext(solve("T53", "G40 O60", {.solveone = true, .solvedim = 1}).dims), "A20 G40 O60");
    EXPECT_EQ(dimstext(solve("T53", "B10 J4 K3").dims), "B10 J4 K3") << "only in single-dimension mode";
}
