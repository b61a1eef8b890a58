/*
 * Checks the width that a bent bar takes up, first the tilting of a rectangle and then the choice
 * of dimensions by bend type. The tilt shortens the smaller of two extents, and bentbarwidth gives
 * results that show the same shortening, such as 30 becoming 21. The fixture sets the length limit
 * that both depend on before each test.
 */
#include "barlist/barwidth.h"

#include "bending/dims_fixture.h"
#include "core/settings.h"
#include "core/state.h"

#include <gtest/gtest.h>

using namespace tlv;
using tlv::test::dims_of;

namespace {

barline widthbent(std::string_view typ, std::string_view dims) {
    barline b{};
    b.szgr = "4";
    b.qty = 1;
    b.typ = typ;
    b.dim = dims_of(dims);
    return b;
}

class width_test : public ::testing::Test {
  protected:
    width_test() { cfg.parmlen343 = 352; }
};

} // namespace

// The smaller extent shrinks and the larger stays; on a tie the first one shrinks. For 100 by 20
// the result is 14, about 20 times 0.707. For a long bar the tilt is less: 187 agrees with 200 *
// sqrt(1 - (352/1000)^2), where 352 is the limit from the fixture.
TEST_F(width_test, TiltTable) {
    struct {
        std::int32_t a, b, ra, rb;
    } cases[] = {{100, 20, 100, 14}, {20, 100, 14, 100}, {100, 100, 71, 100},
                 {400, 200, 400, 141}, {1000, 200, 1000, 187}, {200, 0, 200, 0}};
    for (auto& c : cases) {
        std::int32_t a = c.a, b = c.b;
        tiltnarrowextent(a, b);
        EXPECT_EQ(a, c.ra) << c.a << "," << c.b;
        EXPECT_EQ(b, c.rb) << c.a << "," << c.b;
    }
    app.metricmode = true;
    std::int32_t a = 6000, b = 1200;
    tiltnarrowextent(a, b);
    EXPECT_EQ(a, 6000);
    EXPECT_EQ(b, 1114);
}

// Types are trimmed and matched without regard to case, and an empty or unknown one gives 0. Type
// 13 shows a choice by dimension: with K30 the width is B, 50, and without K it is R, 10.
TEST_F(width_test, WidthTable) {
    struct {
        const char* typ;
        const char* dims;
        std::int32_t width;
    } cases[] = {
        {"", "A30 B100", 0},
        {"ZZ9", "A30 B100", 0},
        {" t3", "O200", 200},
        {"3", "O480", 480},
        {"1", "A30 B100 G20", 30},
        {"2", "A30 B100 G20", 21},
        {"13", "O500 B50 K30 R10", 50},
        {"13", "O500 B50 R10", 10},
        {"4C", "O300 A50 G40", 300},
        {"T22", "A10 G10 C100 B50", 114},
        {"44", "H40 D100 C50 B20", 40},
        {"74", "H30 C50 B10 E5", 30},
        {"W", "B100 C100", 71},
        {"T41", "C50 K40 E11 H2", 9},
        {"36A", "B100 D50 K20 H40", 40},
    };
    for (auto& c : cases) EXPECT_EQ(bentbarwidth(widthbent(c.typ, c.dims)), c.width) << c.typ << " " << c.dims;

    app.metricmode = true;
    EXPECT_EQ(bentbarwidth(widthbent("3", "O3000 H600")), 94);
}

TEST_F(width_test, EveryListedBendTypeIsInTheTable) {
    // Pins the size of the table, so adding or dropping a type must change this number too.
    EXPECT_EQ(bentbarwidthcodecount(), 323);
}
