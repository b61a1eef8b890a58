// The helpers of the mesh, polygon mat, ellipse and radial codes: the ellipse perimeter, the
// radial ratio test and the mat bar notes.
#include "detailing/meshmats.h"

#include "common/text.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

TEST(Ellipseperimeter, CircleAndEllipse) {
    EXPECT_NEAR(ellipseperimeter(10, 10), 62.8318, 1e-9);
    EXPECT_NEAR(ellipseperimeter(20, 10), 3.14159 * (90 - std::sqrt(50.0 * 70.0)), 1e-9);
    EXPECT_EQ(ellipseperimeter(-10, 10), 0) << "no perimeter for a negative product";
}

TEST(Radiratiostest, HalvesOrThirds) {
    EXPECT_TRUE(radiratiostest(100, 50, 25, 10));
    EXPECT_FALSE(radiratiostest(100, 50, 60, 10)) << "R - r2 is not above R - r1";
    EXPECT_FALSE(radiratiostest(100, 50, 25, 0));
    EXPECT_FALSE(radiratiostest(0, 50, 25, 10));
    EXPECT_FALSE(radiratiostest(100, 70, 25, 10)) << "(R - r1) / R = 0.3";
}

TEST(Matbarnotetext, PositionAndLapParts) {
    struct tcase {
        const char* what;
        double offset;
        std::int32_t full, shortcount;
        bool fromcentre, plainlap;
        std::string note;
        double lap = 120;
    };
    for (const tcase& t : {
             tcase{"one bar at the centre line", 0, 1, 0, false, true, "spa12\", 1st bar 6\" from CL"},
             tcase{"placed from the centre", 0, 1, 0, true, true, "spa12\", plc from CL"},
             tcase{"lapped, placement not kept", 0, 1, 1, false, false, "spa12\" Lap 30\" w/above"},
             tcase{"off the centre line", 66, 1, 1, false, true, "1-05 off of center Lap 30\""},
             tcase{"too long: ctr, then no of", 4800, 1, 1, false, false, "100-00 off ctr Lap 30\" w/above"},
             tcase{"still too long: no lap", 4800, 1, 1, false, false, "100-00 off ctr", 196},
         }) {
        barline b{};
        matbarnotetext(b, t.offset, t.full, t.shortcount, t.lap, 48, t.fromcentre, t.plainlap, 1, 240);
        EXPECT_EQ(trimvalue(b.comment), t.note) << t.what;
    }
    barline b{};
    b.comment = "kept";
    matbarnotetext(b, 0, 1, 0, 120, 48, false, true, 0, 240);
    EXPECT_EQ(trimvalue(b.comment), "kept") << "no bars, no note";
}

} // namespace
} // namespace tlv
