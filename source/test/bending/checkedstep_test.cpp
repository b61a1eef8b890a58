/*
 * Checks arithmetic whose failures travel along with the value: a failed step stays failed through
 * later operations, and storing it leaves the target untouched. Conversions and whole-number sums
 * and products give no value when the result does not fit.
 */
#include "bending/checkedstep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tlv;

TEST(Checkedstep, FailuresCarryThroughAndStoreNothing) {
    EXPECT_FALSE((stepvalue(1) / 0).ok());
    EXPECT_FALSE(step_sqrt(-1).ok());
    EXPECT_FALSE((step_sqrt(-1) + 5).ok());
    EXPECT_FALSE(stepvalue(std::numeric_limits<double>::infinity()).ok());
    EXPECT_FALSE(stepvalue(std::nan("")).ok());
    // Both operands are finite; the product overflows to infinity and fails.
    EXPECT_FALSE((stepvalue(1e308) * 10).ok());
    EXPECT_TRUE((2 * step_sqrt(9) - 1).ok());
    EXPECT_DOUBLE_EQ((2 * step_sqrt(9) - 1).value(), 5);

    // Starts at 7 so that a store by any failed step below would show.
    std::int32_t target = 7;
    EXPECT_FALSE(set_step(target, roundtolong(stepvalue(1) / 0)));
    EXPECT_FALSE(set_step(target, roundtolong(3e9)));
    EXPECT_FALSE(set_step(target, floortolong(-2147483649.5)));
    EXPECT_EQ(target, 7);
    EXPECT_TRUE(set_step(target, roundtolong(2.5)));
    // 2.5 is a tie and goes to the even 2.
    EXPECT_EQ(target, 2);
    EXPECT_TRUE(set_step(target, floortolong(-0.5)));
    EXPECT_EQ(target, -1);
    EXPECT_EQ(truncatetoint(-7.9), std::int16_t{-7});
    // Rounds to 32768, one above the 16-bit maximum.
    EXPECT_EQ(roundtoint(32767.6), std::nullopt);
}

TEST(Checkedstep, ExactWholeNumberArithmetic) {
    EXPECT_EQ(long_sum({2147483647, 0}), 2147483647);
    EXPECT_EQ(long_sum({2147483647, 1}), std::nullopt);
    EXPECT_EQ(long_sum({2147483647, 1, -1}), std::nullopt) << "a partial sum beyond 32 bits fails";
    EXPECT_EQ(long_sum({-5, 3}), -2);
    // 46341 squared is 2147488281, just over the 32-bit maximum of 2147483647.
    EXPECT_EQ(long_product(46341, 46341), std::nullopt);
    EXPECT_EQ(long_product(46340, 46340), 2147395600);
    EXPECT_EQ(int_sum({32767, 1}), std::nullopt);
    EXPECT_EQ(int_sum({-32768}), std::int16_t{-32768});
}
