// The leg rows of the out-of-plane bend types: their leg vectors, their checks, the spiral of
// SPR, and the 2D rows that take their place with preference lines 439 and 462.
#include "core/settings.h"
#include "core/state.h"
#include "legrows_fixture.h"

#include <gtest/gtest.h>

using namespace tlv;
using test::legplanof;
using test::legtext;

namespace {

const char* const six_b = "A24 B48 C100 D48 G24 H60 K50";

} // namespace

TEST(LegRows3D, LegVectors) {
    const struct {
        const char* type;
        const char* dims;
        const char* text;
    } cases[] = {
        {"6B", six_b, "x0@y0@z-6@x12@y0@z0@x20@y15@z0@x12@y0@z0@x0@y0@z6@"},
        {"6C", six_b, "x0@y0@z6@x12@y0@z0@x20@y15@z0@x12@y0@z0@x0@y0@z-6@"},
        {"6B", "A24 B48 C60 D48 G24 H60 K50", ""},
        {"6B", "A24 B48 C50 D48 G24 H40 K50", ""},
        {"6B", "A24 B48 C100 D48 G24 H60 K0", ""},
        // A and G zero: the B leg alone.
        {"2A", "A0 B48 G0", "x12@y0@z0@"},
        {"2A", "A40 B48 G8", "x0@y-10@z0@x12@y0@z0@x0@y0@z2@"},
        {"2B", "A40 B48 G8", "x0@y-10@z0@x12@y0@z0@x0@y0@z-2@"},
        {"2E", "A40 B48 C8 D16", "x0@y-10@z0@x12@y0@z0@x0@y0@z-2@x0@y-4@z0@"},
        // 26B moves the D leg by -H; 26 does not.
        {"26B", "B0 C40 D48 E40 F0 H8", "x0@y10@z0@x12@y-2@z0@x0@y-10@z0@"},
        {"26", "B0 C40 D48 E40 F0 H8", "x0@y10@z0@x12@y0@z0@x0@y-10@z0@"},
        {"26A", "B8 C40 D48 E40 F8 H8", "x0@y0@z2@x0@y10@z0@x12@y0@z0@x0@y-10@z0@x0@y0@z-2@"},
        {"26", "C0 D48 E40", ""},
        // 74A: C and D enter only the check.
        {"74A", "B0 C100 D100 E0 H40 K80", "x10@y5@z0@x10@y-5@z0@"},
        {"74A", "B0 C30 D100 E0 H40 K80", ""},
        // 10 quarter inches are 2.5 inches, to the even 2; 14 are 3.5, to 4.
        {"25", "B10 C50 D14 E50 F0 H40 K8", "x-2@y0@z0@x8@y10@z1@x4@y0@z0@x8@y-10@z1@"},
        {"25", "C30 D14 E50 H40 K8", ""},
        {"25B", "B0 C50 D14 E60 F0 H40 J30 K8", "x10@y8@z1@x4@y2@z0@x11@y-10@z1@"},
    };
    barcodestdformat = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.dims);
        EXPECT_EQ(legtext(c.type, c.dims), c.text);
    }
    // Millimetres with line 327.
    cfg.parmline327 = true;
    EXPECT_EQ(legtext("6B", six_b), "x0@y0@z-152@x305@y0@z0@x508@y381@z0@x305@y0@z0@x0@y0@z152@");
    // No 3D leg text with line 438.
    cfg.parmline327 = false;
    cfg.parmline438 = true;
    for (const char* type : {"6B", "2A", "26", "25", "74A", "SPR"}) EXPECT_EQ(legtext(type, six_b), "") << type;
}

TEST(LegRows3D, Spiral) {
    app.imperialmode = true;
    app.cadmode = false;
    const std::string turn_rising = "x10@y0@z0@x0@y5@z0@x-10@y0@z0@x0@y-5@z1@";
    const std::string turn_flat = "x10@y0@z0@x0@y5@z0@x-10@y0@z0@x0@y-5@z0@";
    const struct {
        const char* dims;
        std::string text;
    } cases[] = {
        // A of 96 quarter inches is 2 turns, each rising by the bar diameter.
        {"A96 B0 D0 F0 J0 K40 H20", turn_rising + turn_rising},
        // The last section: 1.5 turns are 2, both rising; a whole 2 ends without rise.
        {"A0 B0 D0 F0 J72 K40 H20", turn_rising + turn_rising},
        {"A0 B0 D0 F0 J96 K40 H20", turn_rising + turn_flat},
        // No turn at all: no leg text.
        {"A0 B0 D0 F0 J0 K40 H20", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dims);
        EXPECT_EQ(legtext("SPR", c.dims, {.d = 4}), c.text);
    }
    // 616 turns are as many as a symbol could hold at three characters a turn; one more, or
    // a dimension of hundreds of millions of turns from another workstation, gives no leg text.
    // (Metric dimensions of a metric list: a turn a millimetre of the count.)
    app.imperialmode = false;
    const test::legopts metric{.metric = true, .d = 4};
    const std::string one = legtext("SPR", "A1 B0 D0 F0 J0 K40 H20", metric);
    ASSERT_FALSE(one.empty());
    std::string most;
    for (int i = 0; i < 616; ++i) most += one;
    EXPECT_EQ(legtext("SPR", "A616 B0 D0 F0 J0 K40 H20", metric), most);
    EXPECT_EQ(legtext("SPR", "A615 B0 D0 F0 J2 K40 H20", metric), "");
    EXPECT_EQ(legtext("SPR", "A666666666 B0 D0 F0 J0 K40 H20", metric), "");
    app.imperialmode = true;
    app.cadmode = true;
    EXPECT_EQ(legtext("SPR", "A96 B0 D0 F0 J0 K40 H20", {.d = 4}), "");
}

TEST(LegRows3D, TwoDimensionalRows) {
    barcodestdformat = true;
    cfg.parmline439 = true;
    const struct {
        const char* type;
        const char* dims;
        const char* plan;
    } cases[] = {
        // The 2D row whatever the check of the vectors says.
        {"6B", six_b, "ABCDG|2211|090 037 037 090"},
        {"6B", "A24 B48 C60 D48 G24 H60 K0", "ABCDG|2211|090 080 080 090"},
        {"2A", "A40 B48 G8", "ABG|11|090 090"},
        {"2D", "A40 B48 C8 D16", "ABCD|111|090 090 090"},
        {"26B", "D100 H50", "BCDEF|1111|090 030 060 090"},
        {"25", "C100 H50", "BCDEF|1111|150 030 030 150"},
        {"25B", "C100 J50 D100 R50 E100 H50", "BCDEF|1111|150 000 210 150"},
        {"74A", "C100 D200 H50", "BCDE|121|090 136 014"},
        // C or D zero leaves the angles empty: no bar code. SPR has no 2D form.
        {"74A", "C100 D0 H50", ""},
        {"SPR", "A96", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.dims);
        EXPECT_EQ(legplanof(c.type, c.dims), c.plan);
    }
    // Line 462 gives 25 four right angles, with or without line 439; 25B keeps its row.
    cfg.parmline462 = true;
    EXPECT_EQ(legplanof("25", "C100 H50"), "BCDEF|1111|090 090 090 090");
    EXPECT_EQ(legplanof("25B", "C100 J50 D100 R50 E100 H50"), "BCDEF|1111|150 000 210 150");
    cfg.parmline439 = false;
    EXPECT_EQ(legplanof("25", "C30 H50"), "BCDEF|1111|090 090 090 090");
}
