// Bar diameters by length unit and size system.
#include "detailing/bardiameters.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

// Checks the bar length measure and the diameter side by side for the four pairings of length unit
// and size system. Imperial lengths count quarter inches, so size 8 gives a diameter of 1.0 but a
// length of 4.0; with metric lengths both results are the same millimetres.
TEST(Barsizetodiameterlen, UnitsAndSizeSystems) {
    struct tcase {
        std::int32_t size;
        bool imperiallengths, imperialsizes;
        double length, diameter;
    } const cases[] = {
        {8, true, true, 4.0, 1.0},
        {5, false, true, 15.875, 15.875},
        {25, true, false, 25 * 0.03937 * 4, 25 * 0.03937},
        {25, false, false, 25.0, 25.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(barsizetodiameterlen(c.size, c.imperiallengths, c.imperialsizes), c.length) << c.size;
        EXPECT_DOUBLE_EQ(barsizediameter(c.size, c.imperiallengths, c.imperialsizes), c.diameter) << c.size;
    }
}

} // namespace
} // namespace tlv
