/*
 * Checks the inverse sine and cosine, including arguments outside -1 to 1, which are held at the
 * limits so that no NaN comes back, and the distances between points in two and three dimensions.
 */
#include "common/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace tlv;

namespace {
constexpr double pi = std::numbers::pi;
}

TEST(Geometry, InverseSineAndCosine) {
    struct tcase {
        double x, asin, acos;
    };
    // Arguments beyond 1 count as 1; at -1 and below the limits -pi/2 and pi.
    const tcase cases[] = {
        {1, pi / 2, 0},         {0.5, pi / 6, pi / 3},   {0, 0, pi / 2},       {3, pi / 2, 0},
        {2, pi / 2, 0},         {-0.5, -pi / 6, 2 * pi / 3}, {-1, -pi / 2, pi}, {-4, -pi / 2, pi},
        {0.999999, std::asin(0.999999), std::acos(0.999999)},
    };
    // Both functions get the same argument, and the small tolerance allows for rounding on the way
    // to the angle.
    for (const tcase& c : cases) {
        EXPECT_NEAR(arcsine(c.x), c.asin, 1e-12) << c.x;
        EXPECT_NEAR(arccosine(c.x), c.acos, 1e-12) << c.x;
        EXPECT_TRUE(std::isfinite(arcsine(c.x)) && std::isfinite(arccosine(c.x))) << c.x;
    }
}

// The 3-4-5 and 1-2-2 triples give whole distances, swapping the points changes nothing, and equal
// points give 0.
TEST(Geometry, Distances) {
    EXPECT_DOUBLE_EQ(distance2d(0, 0, 3, 4), 5);
    EXPECT_DOUBLE_EQ(distance2d(3, 4, 0, 0), 5);
    EXPECT_DOUBLE_EQ(distance3d(1, 2, 3, 1, 2, 3), 0);
    EXPECT_DOUBLE_EQ(distance3d(0, 0, 0, 1, 2, 2), 3);
}
