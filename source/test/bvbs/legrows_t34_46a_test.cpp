// The leg rows of the bend types T34 to 46A: the temporary lengths of the arc rows, the
// negative bends of T44, the checks of T4, T13 and T12, the arc-sine rows 74 and 39, 46A,
// and the rows split by the bend numbering.
#include "bvbs/bcgeometry.h"
#include "core/settings.h"
#include "legrows_fixture.h"

#include <gtest/gtest.h>

using namespace tlv;
using test::anglesof;
using test::legplanof;
using test::legtext;

TEST(LegRowsT34To46A, TemporaryLengths) {
    const struct {
        const char* type;
        const char* dims;
        std::int32_t d;
        const char* text;
    } cases[] = {
        // R = nearest(H / 2): 50.5 goes to 50.
        {"24A", "H101", 0, "A001001802@B001000001@*00050180" "1@C001001802@G001000000@<XXXX"},
        // R empty: E = Int(sqrt(F x F)) = F, R = nearest((2d + J) / 2) = 7 and bend 3 ang(E,R).
        {"T46", "F200 J10 B100 K50", 2, "D001000001@*00007120" "1@B001000022@E002001801@A001000000@<XXXX"},
        // ang(C,H) 12 below ang(B,R) 30: bends 2 and 5 are -18, written 000; R = O / 2.
        {"T44", "C100 H20 B100 R50 O60", 0,
         "A001001501@B001000002@C001000001@*00030024" "1@C001000002@B001001501@A001000000@<XXXX"},
        // R = J / 2 before the angles; calc4 = 180 - 2 ang(C,H).
        {"T37", "J9 C100 H50", 0, "A001001802@B001000301@C001000001@*00004120" "1@D001000301@E001001802@G001000000@<XXXX"},
        {"T61", "J9 C100 H50", 0, "B001001201@C001000001@*00004120" "1@D001001201@E001000000@<XXXX"},
        // T50: bend 6 from the tag's own R; G = Int(sqrt(F^2 + R^2)), O = R = nearest((2d + J) / 2).
        {"T50", "F400 R300 J6 B100 H50", 2,
         "E001000452@D001000001@*00005135" "1@C001000001@*00005060" "1@B001000492@G005001801@A001000000@<XXXX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.dims);
        EXPECT_EQ(legtext(c.type, c.dims, {.metric = true, .d = c.d}), c.text);
    }
}

TEST(LegRowsT34To46A, ComputedAngles) {
    const struct {
        const char* type;
        const char* dims;
        const char* angles; // "" for no leg text
    } cases[] = {
        {"T4", "H50 K100", "127 053 127 053 127"},
        {"T4A", "H50 K100", "135 053 127 053 135"},
        // K or H not above 0: every bend 090, T4A's ends too.
        {"T4A", "H50 K0", "090 090 090 090 090"},
        {"T4", "H0 K100", "090 090 090 090 090"},
        {"T13", "H100 K100", "135 135 135 135"},
        {"T12", "H100 K100", "090 135 135 090"},
        {"T13", "H0 K100", ""},
        {"T12", "H100 K0", ""},
        {"T7A", "B100 J50 D100 H50", "060 120 150 030 060"},
        {"T7C", "B100 J50 D100 H50", "135 120 150 030 135"},
        {"74", "C100 D200 H50", "030 136 014"},
        {"74B", "C100 D200 H50", "180 136 180"},
        // H at least C: the arc sine gives a right angle.
        {"74", "C100 D100 H100", "090 000 090"},
        // C or D zero: every angle left empty, so no bar code.
        {"74", "C100 D0 H50", ""},
        {"74B", "C0 D100 H50", ""},
        {"39", "B100 H50", "030 060 090 090 060 030"},
        {"39", "B0 H50", "000 090 090 090 090 000"},
        {"46A", "K100 H100", "090 135 135 090 090 135 135 090"},
        {"46A", "K100 H0", "090 000 000 090 090 000 000 090"},
        {"S9J", "C100 H50", "030 120 090"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.dims);
        EXPECT_EQ(anglesof(c.type, c.dims), c.angles);
    }
}

TEST(LegRowsT34To46A, RowsSplitByTheBendNumbering) {
    const char* dims = "C100 E100 H50 D100";
    cfg.altbendnumbers = true;
    EXPECT_EQ(legplanof("46", dims), "ABCDG|2221|090 090 030 030");
    EXPECT_EQ(legplanof("T11", dims), "ABCDEFG|111111|090 060 030 090 090 090");
    const std::string forty_five = legplanof("45", dims);
    cfg.altbendnumbers = false;
    EXPECT_EQ(legplanof("46", dims), "BCDEF|2221|090 090 030 030");
    EXPECT_EQ(legplanof("T11", dims), "ABCDEFG|111111|090 090 090 060 030 090");
    EXPECT_EQ(legplanof("45", dims), forty_five);
}

TEST(LegRowsT34To46A, TheTagKeepsItsTemporaryFields) {
    barcodestdformat = false;
    for (const char* type : {"24A", "T46", "T44", "T37", "T61", "T50"}) {
        SCOPED_TRACE(type);
        auto f = test::tagfields(type, "H101 F200 J10 B100 K50 C100 O60 R77", true);
        const auto before = f;
        std::int64_t reserved = 0;
        EXPECT_NE(buildbcgeometry(f, reserved, 0), "");
        EXPECT_EQ(f, before);
    }
}
