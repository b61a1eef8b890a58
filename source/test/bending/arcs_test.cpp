#include "bending/arcs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tlv;

namespace {
constexpr double degree = 3.14159 / 180;
}

TEST(Arcsolve, ClosedForms) {
    // Radius and chord.
    double l = 0, r = 100, c = 120, h = 0;
    ASSERT_TRUE(arcsolve(l, r, c, h));
    EXPECT_NEAR(h, 20, 1e-9);
    EXPECT_NEAR(l, 128.70, 0.005);
    // Half the chord beyond the radius: no arc.
    l = 0, r = 100, c = 250, h = 0;
    ASSERT_TRUE(arcsolve(l, r, c, h));
    EXPECT_EQ(l, 0);
    EXPECT_EQ(h, 0);
    // Arc and radius: a quarter circle of radius 100.
    l = 157.0795, r = 100, c = 0, h = 0;
    ASSERT_TRUE(arcsolve(l, r, c, h));
    EXPECT_NEAR(c, 141.421, 0.01);
    EXPECT_NEAR(h, 29.289, 0.01);
    // Radius and rise, and chord and rise, give the same quarter circle back.
    l = 0, r = 100, c = 0, h = 29.2893;
    ASSERT_TRUE(arcsolve(l, r, c, h));
    EXPECT_NEAR(c, 141.421, 0.01);
    EXPECT_NEAR(l, 157.08, 0.01);
    l = 0, r = 0, c = 141.421, h = 29.2893;
    ASSERT_TRUE(arcsolve(l, r, c, h));
    EXPECT_NEAR(r, 100, 0.01);
    EXPECT_NEAR(l, 157.08, 0.01);
    // Three given: the chord is dropped when the rise is the missing one, and recomputed.
    l = 157.0795, r = 100, c = 999, h = 0;
    ASSERT_TRUE(arcsolve(l, r, c, h));
    EXPECT_NEAR(c, 141.421, 0.01);
    // Three given with a rise: the rise is dropped and recomputed from arc and radius.
    l = 157.0795, r = 100, c = 0, h = 5;
    ASSERT_TRUE(arcsolve(l, r, c, h));
    EXPECT_NEAR(h, 29.289, 0.01);
    // One value, or all four: nothing changes.
    l = 10, r = 0, c = 0, h = 0;
    ASSERT_TRUE(arcsolve(l, r, c, h));
    EXPECT_EQ(r, 0);
    l = 1, r = 2, c = 3, h = 4;
    ASSERT_TRUE(arcsolve(l, r, c, h));
    EXPECT_EQ(l + r + c + h, 10);
}

TEST(Arcsolve, AngleSearches) {
    // Arc and rise of about a quarter circle of radius 100.
    double angle = 0, radius = 0;
    arcanglefromarcrise(angle, radius, 157, 29);
    EXPECT_NEAR(angle / degree, 89 + 1.0 / 16, 1e-9);
    EXPECT_NEAR(radius, 101, 0.5);
    // A half circle: the search runs to its last candidate, 179 degrees.
    angle = radius = 0;
    arcanglefromarcrise(angle, radius, 157, 50);
    EXPECT_NEAR(angle / degree, 179, 1e-9);
    EXPECT_NEAR(radius, 50.25, 0.01);
    // Arc and chord.
    double l = 157.0795, r = 0, c = 141.421, h = 0;
    ASSERT_TRUE(arcsolve(l, r, c, h));
    EXPECT_NEAR(r, 100, 0.5);
    EXPECT_NEAR(h, 29.3, 0.3);
    // Arc and rise through arcsolve: radius, then chord.
    l = 157, r = 0, c = 0, h = 29;
    ASSERT_TRUE(arcsolve(l, r, c, h));
    EXPECT_NEAR(r, 101, 0.5);
    EXPECT_GT(c, 140);
    // A rise at least the arc x pi / 2 makes no arc.
    l = 10, r = 0, c = 0, h = 20;
    ASSERT_TRUE(arcsolve(l, r, c, h));
    EXPECT_EQ(r, 0);
    EXPECT_EQ(c, 0);
}

TEST(Arcsolve, CandidateErrors) {
    double error = 0, radius = 0;
    arcchorderror(error, 0, 100, 50, radius);
    EXPECT_EQ(error, 32000);
    // A radius above 32000 is no candidate.
    arcriseerror(error, 0.001, 100, 1, radius);
    EXPECT_EQ(error, 32000);
    arcchorderror(error, 90 * degree, 157.0795, 141.421, radius);
    EXPECT_NEAR(radius, 100, 1e-6);
    EXPECT_NEAR(error, 0, 0.01);
}

TEST(Arcsolvelong, StoresWholeNumbersOrNothing) {
    std::int32_t l = 0, r = 100, c = 120, h = 0;
    ASSERT_TRUE(arcsolvelong(l, r, c, h));
    EXPECT_EQ(h, 20);
    EXPECT_EQ(l, 129); // 128.70
    EXPECT_EQ(r, 100);
    EXPECT_EQ(c, 120);
    // An arc so long that every candidate radius is above 32000: the chord search finds no
    // angle, the rise divides by tan(0) and fails; the line keeps its values.
    l = 200000, r = 0, c = 100, h = 0;
    EXPECT_FALSE(arcsolvelong(l, r, c, h));
    EXPECT_EQ(l, 200000);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(c, 100);
    EXPECT_EQ(h, 0);
}

TEST(Solvetype32arc, RiseFromTheLegsThenTheArc) {
    // H from the legs: floor(60 - sqrt(3600 - 900)) = 8; then K = floor(sqrt(2 x 60 x 8)) =
    // 30, the arc of radius 60 and chord 30 (rise 2, arc 30), and H and O from its slope.
    std::int32_t c = 0, r = 60, k = 0, j = 0, b = 10, o = 40, h = 0;
    ASSERT_TRUE(solvetype32arc(c, r, k, j, b, o, h));
    EXPECT_EQ(k, 30);
    EXPECT_EQ(j, 2);
    EXPECT_EQ(c, 30);
    const double half = std::atan(15.0 / 58);
    EXPECT_EQ(h, static_cast<std::int32_t>(std::floor(30 * std::sin(half))));
    EXPECT_EQ(o, static_cast<std::int32_t>(std::floor(30 * std::cos(half) + 10)));
    // Without a leg B, O gives B back.
    c = 0, r = 60, k = 30, j = 0, b = 0, o = 39, h = 5;
    ASSERT_TRUE(solvetype32arc(c, r, k, j, b, o, h));
    EXPECT_EQ(b, static_cast<std::int32_t>(std::floor(39 - 30 * std::cos(half))));
    // Without two arc values it stops after the first steps.
    c = 0, r = 0, k = 0, j = 5, b = 0, o = 0, h = 0;
    ASSERT_TRUE(solvetype32arc(c, r, k, j, b, o, h));
    EXPECT_EQ(k + r + h, 0);
    // R equal to J: the slope divides by zero, a failed step; H stays.
    c = 0, r = 10, k = 0, j = 10, b = 0, o = 0, h = 0;
    EXPECT_FALSE(solvetype32arc(c, r, k, j, b, o, h));
    EXPECT_EQ(h, 0);
}

TEST(Solvetype13arc, FillsTheMissingValues) {
    // O = D + R when O is 0.
    std::int32_t b = 0, k = 0, r = 20, c = 0, h = 0, o = 0;
    solvetype13arc(b, k, r, c, h, o, 12, 2);
    EXPECT_EQ(o, 32);
    // K from B, R and C: the arc 1.5 quarter circles long.
    b = 30, k = 0, r = 20, c = 47, h = 0, o = 5;
    solvetype13arc(b, k, r, c, h, o, 12, 2);
    const double q = 2 * 3.14159 * 20 / 4, alpha = (47 - q) / q * 90 * degree, beta = 3.14159 / 2 - alpha;
    EXPECT_EQ(k, static_cast<std::int32_t>(std::lround((20 - 20 * std::cos(alpha)) + 30 * std::sin(beta) / std::tan(beta))));
    EXPECT_EQ(o, 5);
    // C from B, R and K: the search finds the bend that reaches K.
    b = 50, k = 40, r = 20, c = 0, h = 0, o = 5;
    solvetype13arc(b, k, r, c, h, o, 12, 2);
    EXPECT_GT(c, static_cast<std::int32_t>(3.14159 / 2 * 20));
    EXPECT_GT(h, 0) << "H follows once C is known";
    // A failing step (a square root of a negative number) is skipped and the rest runs.
    b = 0, k = 21, r = 20, c = 0, h = 21, o = 0;
    solvetype13arc(b, k, r, c, h, o, 3, 100);
    EXPECT_EQ(o, 23);
}
