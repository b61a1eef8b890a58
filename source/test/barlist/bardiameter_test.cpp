/*
 * Checks bar diameters under one size mode after another, in quarter inches until metricmode is
 * set and in millimetres afterwards; the flags are shared state, so each step builds on the ones
 * before.
 */
#include "barlist/bardiameter.h"

#include "core/state.h"

#include <gtest/gtest.h>

using namespace tlv;

TEST(Bardiameterlen, ByLengthAndSizeMode) {
    EXPECT_DOUBLE_EQ(bardiameterlen(8), 4);   // one inch in quarter inches
    EXPECT_DOUBLE_EQ(bardiameterlen(5), 2.5);
    app.imperialsizes = false;
    app.softmetricsizes = true;
    EXPECT_DOUBLE_EQ(bardiameterlen(13), 2); // a #4 bar
    app.softmetricsizes = false;
    app.hardmetricsizes = true;
    // 16 mm / 25.4 x 4 = 2.51968.
    EXPECT_NEAR(bardiameterlen(16), 2.51968, 1e-12);
    app.metricmode = true;
    app.imperialmode = false;
    EXPECT_DOUBLE_EQ(bardiameterlen(16), 16);
    app.hardmetricsizes = false;
    app.imperialsizes = true;
    EXPECT_DOUBLE_EQ(bardiameterlen(8), 25);
    EXPECT_DOUBLE_EQ(bardiameterlen(13), 0) << "no soft metric size";
}
