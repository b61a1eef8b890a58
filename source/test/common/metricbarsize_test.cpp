/*
 * Tries each number from -1 to 60, so sizes next to a listed one, such as 12 or 40, are checked to
 * be refused too.
 */
#include "common/metricbarsize.h"

#include <gtest/gtest.h>

using namespace tlv;

TEST(MetricBarSize, OnlyTheEightHardMetricSizesWithTheFlagOn) {
    for (int16_t n = -1; n <= 60; ++n) {
        const bool metric = n == 10 || n == 15 || n == 20 || n == 25 || n == 30 || n == 35 ||
                            n == 45 || n == 55;
        EXPECT_EQ(ismetricbarsize(n), metric) << n;
        EXPECT_EQ(metricsizeflagtest(n, true), metric) << n;
        EXPECT_FALSE(metricsizeflagtest(n, false)) << n;
    }
}
