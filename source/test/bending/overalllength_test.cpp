#include "bending/overalllength.h"

#include "core/settings.h"
#include "bending/solver_fixture.h"

#include <gtest/gtest.h>

using namespace tlv;
using namespace tlv::test;

namespace {

struct tcase {
    const char* type;
    const char* given;
    const char* result;
};

void check(const tcase& c) {
    EXPECT_EQ(dimstext(solve(c.type, c.given).dims), c.result) << c.type << " " << c.given;
}

} // namespace

// Each result includes what the leg closure fills in before the rule runs.
TEST(OverallLength, SumsOfLegs) {
    const tcase cases[] = {
        {"S9E", "C10 E20 G6 K4", "C10 E20 G6 O44 K4"},
        {"S9E", "C10 E20 G6 O100 K4", "C10 E20 G6 O44 K4"},
        {"3A", "C12 D30 E8 K5", "C12 D30 E8 J48 H11 K5"},
        {"3a", "C12 D30 E8 K5", "C12 D30 E8 J48 H11 K5"}, // group tests in any case
        {"3A", "D30 E8 K5", "D30 E8 K5"},
        {"S4B", "D30 E8", "D30 E8 J38"},
        {"4A", "B20 F10 K5 R100", "B20 D60 F10 K5 R100"},
        {"4A", "B20 C12 D30 F10 K5", "B20 C12 D30 E12 F10 H11 K5 R70"},
        {"35", "C30 F10 K5", "C30 F10 O45 K5"},
        {"35A", "C30 F10 J2 K5", "C30 F10 J2 O47 K5"},
        {"33A", "B1 D2 F3 K4 R5", "B1 D2 F3 O15 K4 R5"},
        {"12C", "C10 K5", "C10 O15 K5"},
        {"12", "C10 E3 K5", "C10 E3 O18 K5"},
        {"12A", "C10 E3 K5", "C10 E3 K5"},
        {"T50", "D100 E20 J10", "D100 E20 J10 O96"},
        {"T50", "D100 E20 J10 O50", "D100 E20 J10 O50"},
        {"6A", "B20 C25 D40 F10 H15 K5", "B20 C25 D40 F10 J25 O75 H15 K5"},
        {"7B", "O50", "O50"},
        {"7B", "D30 C5 E5 K4", "C5 D30 E5 O38 H3 K4"},
        {"7A", "C5 D30 O50 K4", "C5 D30 O34 H3 K4"},
        {"7C", "D30 J6 K4", "D30 J6 O40 K4"},
        {"11", "D30 R20", "C31 D30 O50 H20 R20"},
        {"4C", "B1 C25 D2 E13 F3 J4 H15 K12 R5", "B1 C25 D2 E13 F3 J4 O40 H15 K12 R5"},
    };
    for (const tcase& c : cases) check(c);
}

TEST(OverallLength, InclinedLegs) {
    const tcase cases[] = {
        {"5", "B10 C25 D40 F10 H15", "B10 C25 D40 F10 O80 H15 K20"},
        {"5", "B10 C25 D40 F10 H15 K20", "B10 C25 D40 F10 O80 H15 K20"},
        {"5", "B10 C25 D40 F10 O99", "B10 C25 D40 F10"}, // no offset: O = 0
        {"27", "B10 C25 D40 E25 F10 H15 K20", "B10 C25 D40 E25 F10 O80 H15 K20"},
        // Types 3 and 4: a second K for E when C is given too.
        {"3", "B10 C25 D40 E25 F10 H15 K20", "B10 C25 D40 E25 F10 O100 H15 K20"},
        // Type 4 without C: only E is inclined; the missing C adds nothing.
        {"4", "B10 D40 E25 H15", "B10 D40 E25 O70 H15"},
        {"22", "B10 C25 D40 E13 F10 H15 K12", "B10 C25 D40 E13 F10 O85 H15 K12"},
        {"22A", "B10 C25 D40 E13 F10 H15", "B10 C25 D40 E13 F10 H15"}, // E without offset K
    };
    for (const tcase& c : cases) check(c);
    // C shorter than its offset: the triangle is impossible and O is left alone.
    const solved r = solve("5", "B10 C10 D40 F10 H15 O70");
    EXPECT_EQ(dimstext(r.dims), "B10 C10 D40 F10 O70 H15");
    EXPECT_TRUE(r.bad);
}

TEST(OverallLength, SplitOfTheWidth) {
    const tcase cases[] = {
        {"14", "A10 C40 E10 O100 H12 K12", "A10 B32 C40 D32 E10 O100 H12 K12"},
        {"14X", "B10 D40 F10 O100 H12 K12", "B10 C32 D40 E32 F10 O100 H12 K12"},
        {"14X", "A5 C13 D40 E13 G5 H5 K12", "A5 C13 D40 E13 G5 O67 H5 K12"},
        {"19", "C40 F10 J10", "C40 F10 J10 O60"},
        {"14", "B13 C40 D13 H5 K5", "B13 C40 D13 O64 H5 K5"},
    };
    for (const tcase& c : cases) check(c);
    cfg.sitecode101 = true;
    check({"19", "C40 F10 J10", "C40 F10 J10"});
    cfg.altbendnumbers = true;
    check({"14", "B13 C40 D13 H5 K5", "B13 C40 D13 H5 K5"});
}
