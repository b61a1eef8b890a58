// The leg rows of the handed-over bend types (T7G to T52 and T22 to T7F): the computed angles
// and their negative texts, the specials that stop early, T52's temporary E and the R of TR1
// and TR2.
#include "bvbs/bcgeometry.h"
#include "core/settings.h"
#include "legrows_fixture.h"

#include <gtest/gtest.h>

using namespace tlv;
using test::anglesof;
using test::legplanof;
using test::legtext;
using test::listsof;

TEST(LegRowsContinuation, ListsAsTheRowsLeaveThem) {
    const struct {
        const char* type;
        const char* dims;
        const char* lists;
    } cases[] = {
        // ang(C,H) 30 less ang(D,R) 55 and 35: the minus sign stays inside three characters.
        {"T62", "B100 O50 C100 H50 D100 R82", "ABCD|121|060 060 -25"},
        {"T62", "B100 O50 C100 H50 D100 R57", "ABCD|121|060 060 0-5"},
        {"T7G", "D100 K50", "ABCDEG|22222|135 090 060 120 135"},
        {"S9L", "D100 H50", "ABCDG|1112|135 090 150 240"},
        {"T18", "C100 H50 D100 J20", "ABCDEFG|111111|090 030 072 078 090 090"},
        {"S25", "D100 J50 C100 K20", "DCBCD|1221|042 102 102 042"},
        {"T22", "A100 H50 B100 K34", "ABCDG|1221|100 070 070 100"},
        {"T93", "B100 C50 E100 D71 K100 J34", "ABEGHOKA|1211111|165 045 015 090 090 110 115"},
        {"T45", "C100 H87 D100 R71", "ABCDEDCA|1111111|090 120 045 015 015 045 120"},
        {"T45", "C100 H50 D100 R64", "ABCDEDCA|1111111|090 150 050 -20 -20 050 150"},
        // Angle 3 is 0-5, which reads 0: angle 4 is 90 - 55 + 0.
        {"T53", "C100 H50 D100 R57", "GEDCBCDEG|11211211|090 055 0-5 035 030 0-5 055 090"},
        {"T43", "C100 H50 D100 R20", "ABCDEDCA|1121121|135 030 018 168 168 018 117"},
        {"S34", "B100 H50 F100 K50 C100 J20 E100 R20", "ABCDEFG|111111|060 018 012 012 018 060"},
        {"48", "D50 K30 H100 E100", "BCDEF|1111|090 053 090 037"},
        // D below K: x is 0 and bends 3 and 4 stay 000.
        {"48", "D30 K50 H100 E100", "BCDEF|1111|090 090 000 000"},
        {"4A", "O100 R20 A80 G80 C100 H50", "ABCDEFG|221122|060 030 030 030 030 060"},
        // G = 0: the offset over A alone, 80 / 80 = 1 gives 000.
        {"4A", "O100 R20 A80 G0 C100 H50", "ABCDEFG|221122|000 030 030 030 030 000"},
        {"4A", "O20 R20 A80 G80", "ABCDEFG|221122|000     000"},
        {"T47", "B100 K50 C100 R20", "ABCDEFG|212222|180 018 078 090 090 090"},
        {"T58", "B100 K50 C100 R20", "ABCDEFG|212122|180 018 078 090 090 090"},
        {"T47", "B0 K0 C0 R0", "ABCDEFG|212222|180     "},
        {"T7D", "C100 H50 D100 J20", "ABCDEFG|222222|090 030 012 138 090 090"},
        {"T7D", "", "ABCDEFG|222222|090 000 000  090 090"},
        {"T7E", "D100 H50 E100 R20", "ABCDEG|22222|135 090 030 072 213"},
        {"H15", "B100 K64", "ABCDEG|22111|050 040 090 090 180"},
        {"H12", "B100 H50", "ABCDE|1111|180 030 090 090"},
        {"3E", "C100 H50", "ABCDCECFCGA|2122112212|090 030 030 030 030 030 030 030 030 090"},
        {"UX", "", "AAB|11|090 090"},
        {"T20", "", "ABCBDBCEFJFEFG|1111111111111|090 090 090 090 090 090 090 090 090 090 090 090 090"},
        {"B17", "", "ABCDCEFGJ|21111112|180 090 090 090 090 090 090 180"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.dims);
        EXPECT_EQ(listsof(c.type, c.dims), c.lists);
    }
}

TEST(LegRowsContinuation, NegativeAndEmptyEntriesInTheLegText) {
    // Negative entries are written 000.
    EXPECT_EQ(anglesof("T62", "B100 O50 C100 H50 D100 R82"), "060 060 000");
    EXPECT_EQ(anglesof("T45", "C100 H50 D100 R64"), "090 150 050 000 000 050 150");
    // An entry left empty gives no bar code rather than a shortened leg code.
    EXPECT_EQ(legtext("4A", "O20 R20 A80 G80"), "");
    EXPECT_EQ(legtext("T47", "B0 K0 C0 R0"), "");
    EXPECT_EQ(legtext("T58", "B0 K0 C0 R0"), "");
    EXPECT_EQ(legtext("T7D", ""), "");
}

TEST(LegRowsContinuation, Type19BySiteCode) {
    cfg.sitecode101 = false;
    EXPECT_EQ(anglesof("19", "B100 H50 D100 K20 "), "030 012");
    cfg.sitecode101 = true;
    EXPECT_EQ(anglesof("19", "B100 H50 D100 K20"), "030 030");
}

TEST(LegRowsContinuation, T52TemporaryEReachesOnlyBendThree) {
    const struct {
        const char* dims;
        const char* bend3;
    } cases[] = {
        // E = Int(sqrt(30^2 + 40^2)) = 50 while bend 3 is worked out: ang(E,J) = asin(40 / 50).
        {"E200 F30 J40", "053"},
        // F and J zero: E is 0 and bend 3 000.
        {"E200 F0 J0", "000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dims);
        const std::string text = legtext("T52", c.dims, {.metric = true});
        EXPECT_EQ(text.substr(11 * 2 + 6, 3), c.bend3);
        // The E leg keeps the tag's own length.
        EXPECT_EQ(test::leglength(text, 4), "00200");
    }
}

TEST(LegRowsContinuation, TrOneAndTwoTakeRAsDPlusE) {
    EXPECT_EQ(legtext("TR1", "B100 C100 H50 D100 E50", {.metric = true}),
              "B001000302@C001000301@R00150000" "0@<XXXX");
    EXPECT_EQ(test::leglength(legtext("TR2", "D100 E50", {.metric = true}), 4), "00150");
    barcodestdformat = false;
    auto f = test::tagfields("TR1", "D100 E50 R7", true);
    const auto before = f;
    std::int64_t reserved = 0;
    EXPECT_NE(buildbcgeometry(f, reserved, 0), "");
    EXPECT_EQ(f, before);
}
