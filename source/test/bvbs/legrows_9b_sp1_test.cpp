// The leg rows of the bend types 9B to SP1: arcs from an arc length and the radius, from a
// radius and a rise, from arc sines; the checks of 13 and 13A, and the temporary lengths of
// the 9 and 37 families, 9M, S11, S12 and S16.
#include "legrows_fixture.h"

#include <gtest/gtest.h>

using namespace tlv;
using test::anglesof;
using test::legplanof;
using test::legtext;
using test::listsof;

TEST(LegRows9BToSP1, ArcAngles) {
    const struct {
        const char* type;
        const char* dims;
        const char* plan;
    } cases[] = {
        // calc1 57, calc2 61.5 to the even 62; R and D arcs and a zero D leg.
        {"9B", "R100 B100", "A*DG|111|062 057 062"},
        {"9B", "R0 B100", "A*DG|111|090 000 090"},
        {"9D", "R100 B100", "A*DG|111|180 057 180"},
        {"9C", "R100 B100", "A*DG|212|180 057 180"},
        {"9E", "R100 B100", "A*DG|212|028 057 029"},
        {"9E", "R100 B314", "A*DG|212|090 180 090"},
        {"9M", "R100 B100", "DA*FGE|11111|090 062 057 062 090"},
        {"37C", "R100 B100", "A*DG|111|090 057 135"},
        // 13: C on R with the double-precision degree factor; nothing below 1 degree.
        {"13", "C157 R100", "B*DG|111|000 090 180"},
        {"13A", "C157 R100", "B*DG|111|000 090 090"},
        {"13", "C0 R100", ""},
        {"13B", "C157 R100", "AB*DE|2111|090 000 180 090"},
        {"13B", "C0 B100 K50 R100", "AB*DE|2111|120 000 210 090"},
        {"13B", "C0 B0 R100", "AB*DE|2111|000 000 090 090"},
        {"13C", "C157 R100 E100 H50", "AB*DE|2111|090 000 180 060"},
        {"S33", "D100 H50 R100", "ED*B|111|060 000 120"},
        {"SP1", "D50 H200 R100", "B*D|22|000 150"},
        {"SP1", "D50 H100 R100", "B*D|22|000 000"},
        {"SP1", "D150 H200 R100", "B*D|22|000 090"},
        {"T60", "R100", "AB*DG|1221|090 000 180 090"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.dims);
        EXPECT_EQ(legplanof(c.type, c.dims, {.metric = true}), c.plan);
    }
}

// The arc of 9, 9A and 37 turns through the angle its length B spans on R (the length the bar
// must cover), whatever rise H is typed beside it; from the rise H only without B.
TEST(LegRows9BToSP1, ArcOfItsLengthOrOfARise) {
    const struct {
        const char* dims;
        const char* angle;
    } cases[] = {
        // B 1200 on R 750: 91.67 degrees, where the rise 225 gives 91.15.
        {"B1200 R750 H225", "092"}, {"B100 R100 H30", "057"}, {"B471 R100", "270"},
        {"B0 R100 H100", "180"}, {"B0 R100 H50", "120"}, {"B0 R40 H60", "240"}, {"B0 R50 H100", "360"},
        {"B0 R100 H0", "000"},   {"B0 R100 H30", "091"}, {"B0 R0 H30", "000"}, {"B100 R0 H30", "000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dims);
        EXPECT_EQ(test::listsof("9", c.dims, {.metric = true}), std::string("R|1|") + c.angle);
    }
    // One arc leg whose code carries the arc's angle and turn.
    EXPECT_EQ(legtext("37", "B0 R100 H30", {.metric = true}), "*00100091" "1@<XXXX");
    EXPECT_EQ(legtext("9A", "B1200 R750 H225", {.metric = true}), "*00750092" "1@<XXXX");
    EXPECT_EQ(anglesof("81", "R0 H30", {.metric = true}), "000 000");
    EXPECT_EQ(anglesof("81", "R-5 H30", {.metric = true}), "000 000");
}

TEST(LegRows9BToSP1, TemporaryLengths) {
    const struct {
        const char* type;
        const char* dims;
        const char* text;
    } cases[] = {
        // R = O / 2 (50.5 to 50), D = H - R.
        {"S11", "O101 H200", "D00150000" "1@*00050180" "1@D00150000" "0@<XXXX"},
        {"S11", "O103 H200", "D00148000" "1@*00052180" "1@D00148000" "0@<XXXX"},
        {"S12", "O100 H300 K200", "A00100090" "2@D00250000" "2@*00050180" "1@F00150090" "2@G00100000" "0@<XXXX"},
        // The 9 family: the D leg is 0 long.
        {"9G", "R100 B100 D300", "A00100090" "1@*00100057" "1@D00000090" "1@G00100000" "0@<XXXX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.dims);
        EXPECT_EQ(legtext(c.type, c.dims, {.metric = true}), c.text);
    }
}
