/*
 * Checks the factor given for a family number and doubled flag, including pairs such as 12
 * undoubled that give 0.
 */
#include "bending/familyfactor.h"

#include <gtest/gtest.h>

using namespace tlv;

TEST(Familyfactorbytype, FixedFactorsBySize) {
    struct { std::int32_t family; bool doubled; double factor; } cases[] = {
        {4, false, -1.18}, {8, false, -2.48}, {11, false, -2.99}, {9, true, -5.74}, {12, false, 0}, {3, true, 0}};
    for (auto c : cases) EXPECT_DOUBLE_EQ(familyfactorbytype(c.family, c.doubled), c.factor) << c.family;
}
