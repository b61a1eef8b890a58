// The leg rows of the bend types 3A to 9FX: the loop rows by their loop count with R blank
// and given, 83 and 82, the spirals SP and T99 as a polygon and as a spiral text, 84 and
// 9FX with its repeated loop.
#include "bending/groupdims.h"
#include "core/settings.h"
#include "core/state.h"
#include "legrows_fixture.h"

#include <gtest/gtest.h>

using namespace tlv;
using test::anglesof;
using test::legplanof;
using test::legtext;
using test::listsof;

namespace {

// Feet-inch tag fields of a loop type; the test first checks the loop count they make.
std::vector<std::string> loopfields(const char* type, const char* dims) {
    barcodestdformat = true;
    return test::tagfields(type, dims);
}

} // namespace

TEST(LegRows3ATo9FX, LoopRows) {
    const struct {
        const char* type;
        const char* counted; // the type whose loop count the row asks for
        const char* dims;
        std::int32_t count;
        const char* lists;
    } cases[] = {
        {"3A", "3A", "K100 J100 O20 C100 H50", 2,
         "ABCDCECDCFG|2211221122|180 030 030 030 030 030 030 030 030 180"},
        {"3A", "3A", "K100 J100 O24 C100 H50", 3,
         "ABCDCECDCECDCFG|22112211221122|180 030 030 030 030 030 030 030 030 030 030 030 030 180"},
        // R given: the bar ends after the last loop's D leg; the lists keep 4n + 2 entries.
        {"3A", "3A", "K100 J100 O20 C100 H50 R10", 2,
         "ABCDCECD|2211221122|180 030 030 030 030 030 030 030 030 180"},
        {"15", "3A", "K100 J100 O20 C100 H50", 2,
         "ABCDCECDCFG|2211221122|180 030 030 030 030 030 030 030 030 180"},
        {"3B", "3A", "K100 J100 O20 C100 H50", 2,
         "ABCDCECDCFG|1211221121|180 030 030 030 030 030 030 030 030 180"},
        {"3C", "3A", "K100 J100 O20 C100 H50", 2,
         "ABCDCECDCFG|2211221122|090 030 030 030 030 030 030 030 030 090"},
        {"3F", "3A", "K100 J100 O20 C100 H50", 2,
         "ABCDCECDCFG|1211221121|090 030 030 030 030 030 030 030 030 090"},
        // 3D: a loop count of 3 gives two loops; R is not consulted.
        {"3D", "3D", "K100 J100 O20 C100 H50 R10", 3,
         "ABCDCECDCECFG|221122112212|090 030 030 030 030 030 030 030 030 030 030 090"},
        {"3D", "3D", "K100 J100 O16 C100 H50", 2, "ABCDCECFG|22112212|090 030 030 030 030 030 030 090"},
        // S4A: a loop count of 0 still gives one loop.
        {"S4A", "S4A", "J100 O0", 0, "ABCDCFG|221122|090 090 090 090 090 090"},
        {"S4A", "S4A", "J100 O0 R10", 0, "ABCD|221122|090 090 090 090 090 090"},
        // S4B: R given adds a loop; its first six turns are those of the six bends.
        {"S4B", "S4B", "J100 O0 R10", 0, "ABDCECD|1112211222|090 090 090 090 090 090 090 090 090 090"},
        {"S4B", "S4B", "J100 O0", 0, "ABDCEFG|111222|090 090 090 090 090 090"},
        {"S4C", "S4C", "J100 O4", 1, "ABDCECDFG|22211222|090 090 090 090 090 090 090 090"},
        // R given: two legs fewer, and the last two turns stay empty.
        {"S4C", "S4C", "J100 O4 R10", 1, "ABDCE|222112|090 090 090 090 090 090 090 090"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.dims);
        ASSERT_EQ(dimsfromtext(c.counted, loopfields(c.type, c.dims)), c.count);
        EXPECT_EQ(listsof(c.type, c.dims), c.lists);
    }
    // 3D and 3A without a loop: no leg text.
    ASSERT_EQ(dimsfromtext("3D", loopfields("3D", "K100 J0")), 0);
    EXPECT_EQ(legtext("3D", "K100 J0"), "");
    ASSERT_EQ(dimsfromtext("3A", loopfields("3A", "K100 J0")), 0);
    EXPECT_EQ(legtext("3A", "K100 J0"), "");
}

TEST(LegRows3ATo9FX, SpiralPolygon) {
    app.cadmode = true;
    app.imperialmode = false;
    const struct {
        const char* dims;
        const char* text;
    } cases[] = {
        // t = 5: five bends, E = Int(B / cos a) = 111 while the legs are assembled.
        {"D5 B100 C100", "B001001532@E001111261@E001111262@E001111261@E001111532@B001000000@<XXXX"},
        {"D5 B200 C50", "B002001722@E002011651@E002011652@E002011651@E002011722@B002000000@<XXXX"},
        // t = 3: one bend.
        {"D3 B100 C100", "B001001532@B001000000@<XXXX"},
        // t of 2 asks for fewer than one bend; t of 0 nothing.
        {"D2 B100 C100", ""},
        {"D0 B100 C100", ""},
        {"D5 B100 C0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dims);
        // The D field holds the plain count, as the polygon reads it.
        barcodestdformat = false;
        auto f = test::tagfields("SP", c.dims, true);
        f[18] = std::string(c.dims).substr(1, 1);
        EXPECT_EQ(test::rowtext("SP", f), c.text);
    }
    // In imperial mode the D text reads hundreds: 500 is t = 5.
    app.imperialmode = true;
    barcodestdformat = false;
    auto f = test::tagfields("T99", "B100 C100", true);
    f[18] = "500";
    EXPECT_EQ(test::plan_of(test::rowtext("T99", f)), "BEEEEB|21212|153 126 126 126 153");
    // A mode argument other than 0 takes the polygon form too.
    app.cadmode = false;
    EXPECT_EQ(test::plan_of(test::rowtext("T99", f, {.mode = 2})), "BEEEEB|21212|153 126 126 126 153");
}

TEST(LegRows3ATo9FX, SpiralText) {
    app.cadmode = false;
    const struct {
        bool metric;
        const char* dims;
        const char* text;
    } cases[] = {
        // D turns as the spiral's length counts them: a closed turn at each end, the others at
        // the pitch C.
        {true, "B300 C75 D10", "r150@w360@n1@g50@n8@g75@n1@g50@"},
        {true, "B300 C75 D3", "r150@w360@n1@g50@n1@g75@n1@g50@"},
        // Fewer than three turns: no run at the pitch C, the closed turns it has; no turn at
        // all gives no spiral (a count of turns is at least 1).
        {true, "B300 C75 D2", "r150@w360@n1@g50@n1@g50@"},
        {true, "B300 C75 D1", "r150@w360@n1@g50@"},
        {true, "B300 C75 D0", ""},
        // No pitch for the run, or no radius: no spiral text.
        {true, "B300 C0 D10", ""},
        {true, "B1 C75 D10", ""},
        // Inches in the inch form, the closed turns at 2 in (B 12", C 3"); D in feet, one a turn.
        {false, "B48 C12 D480", "r6@w360@n1@g2@n8@g3@n1@g2@"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dims);
        app.imperialmode = !c.metric;
        EXPECT_EQ(legtext("SP", c.dims, {.metric = c.metric}), c.text);
    }
}

TEST(LegRows3ATo9FX, Types84And83And82) {
    // bend 4 is 45 - 57 = -12, written 000; F is 0 and R, J are arcs.
    EXPECT_EQ(listsof("84", "A157 R100 C100 J100 B100", {.metric = true}), "RFBFJF|12222|090 090 057 -12 057");
    EXPECT_EQ(legtext("84", "A157 R100 C100 J100 B100", {.metric = true}),
              "*00100090" "1@F00000090" "2@B00100057" "2@F00000000" "2@*00100057" "2@F00000000" "0@<XXXX");
    EXPECT_EQ(anglesof("84", "A157 R100 C87 J100 B100", {.metric = true}), "090 090 050 000 050");
    EXPECT_EQ(listsof("84", "A157 R100 C87 J100 B100", {.metric = true}), "RFBFJF|12222|090 090 050 0-5 050");
    // C = 314 on J = 100 spans 180 degrees.
    EXPECT_EQ(anglesof("84", "A157 R100 C314 J100 B100", {.metric = true}).substr(0, 11), "090 090 180");
    EXPECT_EQ(legtext("84", "A157 R0 C100 J100 B100", {.metric = true}), "");
    // An arc beyond 16 bits leaves its bends empty: no bar code rather than short leg codes.
    EXPECT_EQ(legtext("84", "A969 R1 C100 J100 B100", {.metric = true}), "");
    EXPECT_EQ(anglesof("83", ""), "090 090 000");
    EXPECT_EQ(legplanof("82", "B100 H50 F100 K50"), "BCDEF|1222|030 090 090 030");
    EXPECT_EQ(legplanof("82A", "B100 H50 F100 K50"), "BCDEF|2222|030 090 090 030");
}

TEST(LegRows3ATo9FX, Type9FX) {
    app.imperialmode = false;
    const struct {
        const char* dims;
        const char* angles;
    } cases[] = {
        {"R100 C314", "090 000 180 000 090 090 000 180 000 090"},
        // 61.5 goes to the even 62.
        {"R100 C100", "090 062 057 062 090 090 062 057 062 090"},
        {"R0 C100", "090 090 000 090 090 090 090 000 090 090"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dims);
        EXPECT_EQ(anglesof("9FX", c.dims, {.metric = true}), c.angles);
    }
    // G is as long as R and both are arcs.
    const std::string plain = legtext("9FX", "R100 C100 J2", {.metric = true});
    EXPECT_EQ(plain.substr(77, 6), "*00100");
    EXPECT_EQ(plain.size(), 11u * 11 + 5);
    EXPECT_EQ(legtext("9FX", "R100 C100 J11", {.metric = true}), plain);
    // J = 3: legs 1, 2 to 6 twice, 2 to 5, the last leg.
    const std::string three = legtext("9FX", "R100 C100 J3", {.metric = true});
    EXPECT_EQ(three, plain.substr(0, 11) + plain.substr(11, 55) + plain.substr(11, 55) + plain.substr(11, 44) +
                         plain.substr(plain.size() - 16));
    // In imperial mode J is in feet: 144 quarter inches give 3.
    app.imperialmode = true;
    EXPECT_EQ(legtext("9FX", "R100 C100 J144", {.metric = true}), three);
}
