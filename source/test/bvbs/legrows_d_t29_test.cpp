// The leg rows of the bend types D to T29: derived angle sequences, the C-or-E rule of 3, 4 and
// 4B, type 71, the 35 family under both bend numberings, and the temporary radii of S30, T48,
// T26 and T29.
#include "bvbs/bcgeometry.h"
#include "core/settings.h"
#include "legrows_fixture.h"

#include <gtest/gtest.h>

using namespace tlv;
using test::anglesof;
using test::legplanof;
using test::legtext;

namespace {

struct plancase {
    const char* type;
    const char* dims;
    const char* plan; // legs|turns|angles, "" for no leg text
};

void expect_plans(std::initializer_list<plancase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.dims);
        EXPECT_EQ(legplanof(c.type, c.dims), c.plan);
    }
}

} // namespace

TEST(LegRowsDToT29, FixedAndDerivedLists) {
    expect_plans({
        {"D", "D200 E300", "DE|1|000"},
        // C or H empty: ang(C,H) is 000 and the derived bends 090.
        {"T3K", "C100", "ABCBCBCBCG|111111111|000 090 090 000 000 090 090 000 000"},
        {"T3K", "C100 H50", "ABCBCBCBCG|111111111|030 060 060 030 030 060 060 030 030"},
        {"T3L", "C100 K50", "ABCDCBCDCG|111111111|060 060 030 030 060 060 030 030 060"},
        // T3P: the ends 135 whatever C and K hold.
        {"T3P", "C100 K50", "ABCDCBCDCG|111111111|135 060 030 030 060 060 030 030 135"},
        {"T3P", "", "ABCDCBCDCG|111111111|135 090 000 000 090 090 000 000 135"},
        {"T3E", "", "ACCCCCCCG|11111111|052 052 052 052 052 052 052 052"},
        {"T3J", "", "ACCCCCCCCG|111111111|135 045 045 045 045 045 045 045 135"},
        {"T3M", "C100 H50", "ACCBCCBG|1111111|030 120 030 030 120 030 030"},
        {"T3N", "C100 H50", "ACCDCCG|222222|030 120 030 030 120 030"},
        {"9L", "", "ABG|11|090 090"},
        {"RLX", "D100 H50", "BCDE|112|000 030 030"},
        {"RLY", "C100 H50", "ABCDE|1121|090 030 030 000"},
        {"T88", "D100 H50", "ABCDEFGA|1111111|135 090 030 060 060 030 135"},
        {"4C", "A100 R50 C100 H50 E100 K25 G100 J50", "ABCDEFG|121121|060 030 030 014 014 060"},
        {"6D", "C100 H50", "ABCDEF|22112|090 030 030 090 090"},
        {"6E", "C100 H50", "ABCDEF|22121|090 030 030 090 090"},
        {"7A", "C100 H50", "ACDEG|2121|180 030 030 180"},
        {"7D", "C100 H50 E100", "ACDEG|1111|150 030 030 150"},
        {"12A", "D100 H50", "ABCDE|2221|180 090 150 000"},
        {"S2C", "A100 K50 G100 R50", "ABCDG|2112|030 090 090 150"},
        {"S7", "", "ABCDG|2112|180 090 090 180"},
        {"S7A", "", "ABCDG|2112|180 090 090 090"},
        {"S7B", "", "ABCDG|2111|180 090 090 090"},
        {"T19", "", "ABCDEFG|111111|180 090 090 090 090 135"},
        // The plans of the helpers.
        {"S28", "C100 H50", "ABCDEG|11111|135 030 060 090 135"},
        {"W", "B100 C100", "BC|1|135"},
    });
}

TEST(LegRowsDToT29, EndsOfThreeFourFourBFromCOrE) {
    expect_plans({
        // C = 0 and E > 0: bends 4 and 5 are ang(E,H); the C leg has no length in the middle.
        {"3", "C0 E100 H50", "ABCDEFG|221122|180 000 000 030 030 180"},
        // C given: bends 4 and 5 repeat bend 2, whatever E holds.
        {"3", "C100 E200 H50", "ABCDEFG|221122|180 030 030 030 030 180"},
        {"4B", "C0 E100 H50", "ABCDEFG|121121|090 000 000 030 030 090"},
        {"22", "C100 H50 E200 K50", "ABCDEFG|221122|180 030 030 014 014 180"},
    });
}

TEST(LegRowsDToT29, Type71) {
    expect_plans({
        {"71", "E0", "BCDEF|2222|090 090 000 000"},
        // K - D = 60, E = 120: the slope of 60 degrees.
        {"71", "D100 K160 E120", "BCDEF|2222|090 090 060 030"},
        {"71", "D100 K100 E120", ""},
        {"71", "D100 K300 E120", ""},
    });
}

TEST(LegRowsDToT29, Family35UnderBothNumberings) {
    cfg.altbendnumbers = false;
    expect_plans({
        // ang(E,R) above ang(D,H): nothing.
        {"35", "D100 H30 E100 R50 J100", ""},
        {"35", "D100 H50 E100 R20 J100", "ABCDEJ|22211|090 090 030 018 012"},
        {"35B", "D100 H50 E100 R20 J100", "ABCDEJ|22212|090 090 030 018 078"},
        {"35B", "D100 H30 E100 R50 J100", ""},
        {"35A", "D100 H20 E100 R50 J100", "ABCDEJ|22221|090 090 012 018 030"},
        {"35A", "D100 H50 E100 R20 J100", ""},
        // E = 0 with ang(D,H) above 0 leaves bend 4 empty: no bar code.
        {"35A", "D100 H50 E0 J100", ""},
        {"36", "A100 H50 C100", "ABC|11|180 150"},
    });
    cfg.altbendnumbers = true;
    expect_plans({
        // calc4 = (90 - 37) - (90 - 30) = -7: written 000.
        {"35", "D100 J50 E100 R60", "ABCDE|2221|090 090 030 000"},
        {"35A", "D100 J50 E100 R20", "ABCDE|2221|090 090 030 018"},
        {"36", "A100 H50 C100", "ABC|11|030 150"},
    });
}

TEST(LegRowsDToT29, TemporaryRadii) {
    const struct {
        const char* type;
        const char* dims;
        std::size_t leg; // the R leg
        const char* length;
        const char* angles;
    } cases[] = {
        // ang(B,J) = 000: calc7 180 and R = Int(C / 3.14159).
        {"S30", "B100 C100 E100 H50", 2, "00031", "000 180 030"},
        {"S30", "B100 J50 C100 E100 H50", 2, "00027", "000 210 030"},
        {"T48", "C100 E100 H50", 3, "00032", "180 000 180 030"},
        // Halves go to the even number.
        {"T26", "J5 C100 H50", 4, "00002", "090 120 000 150 090"},
        {"T26", "J7", 4, "00004", "090 090 000 180 090"},
        {"T29", "J5 C100 H50", 3, "00002", "180 000 150"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.dims);
        const std::string text = legtext(c.type, c.dims, {.metric = true});
        EXPECT_EQ(test::leglength(text, c.leg), c.length);
        EXPECT_EQ(text.substr(11 * (c.leg - 1), 1), "*");
        EXPECT_EQ(test::plan_of(text).substr(test::plan_of(text).rfind('|') + 1), c.angles);
    }
}

TEST(LegRowsDToT29, TheTagKeepsItsRadius) {
    barcodestdformat = false;
    for (const char* type : {"S30", "T48", "T26", "T29"}) {
        SCOPED_TRACE(type);
        auto f = test::tagfields(type, "J5 C100 H50 R77", true);
        const auto before = f;
        std::int64_t reserved = 0;
        EXPECT_NE(buildbcgeometry(f, reserved, 0), "");
        EXPECT_EQ(f, before);
    }
}
