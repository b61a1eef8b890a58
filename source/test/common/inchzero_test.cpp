// The blanked inch zero of feet-inch texts.
#include "common/inchzero.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

TEST(Blankinchzero, EveryDashZero) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"12-06", "12- 6"}, {"3-00", "3- 0"}, {"10-0", "10- "}, {"12-11", "12-11"},
        {"  1525", "  1525"}, {"", ""},     {"1-01 2-02", "1- 1 2- 2"},
    };
    for (const auto& c : cases) EXPECT_EQ(blankinchzero(c.in), c.out) << c.in;
}

} // namespace
} // namespace tlv
