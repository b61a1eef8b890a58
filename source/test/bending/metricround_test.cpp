/*
 * Exercises rounding down to multiples of 5 at three levels: a single value, the choice of
 * dimensions exempt for a bend type, and a whole bar line, where the same exemptions show. The
 * line step depends on mode flags in the shared app state, so one line is tried before and after
 * they are switched.
 */
#include "bending/metricround.h"

#include "core/state.h"
#include "records/barline.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tlv;

TEST(Roundto5down, LargestMultipleOfFiveNotAbove) {
    struct { std::int32_t in, out; } cases[] = {
        {1234, 1230}, {1235, 1235}, {1239, 1235}, {1237, 1235}, {0, 0},   {-3, -5},
        {-13, -15},   {-15, -15},   {-10, -10},   {4, 0},       {2147483647, 2147483645}};
    for (auto c : cases) EXPECT_EQ(roundto5down(c.in), c.out) << c.in;
    // -2147483645 is the lowest multiple of 5 that fits 32 bits: below it the value is left
    // as it was.
    const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    // lowest + 4 is -2147483644, which still has a multiple of 5 one below it to round to.
    EXPECT_EQ(roundto5down(lowest + 4), lowest + 3);
    EXPECT_EQ(roundto5down(lowest + 3), lowest + 3);
    EXPECT_EQ(roundto5down(lowest + 2), lowest + 2);
    EXPECT_EQ(roundto5down(lowest), lowest);
}

TEST(Isroundexempt, CountsOfSpiralsAnd9FX) {
    // A trailing blank in the type does not matter, but case does: "SP " is exempt in dimension 4,
    // "sp" is not.
    struct { const char* type; int dim; bool exempt; } cases[] = {
        {"SP ", 4, true},  {"SPS", 4, true},  {"T99", 4, true},  {"SP", 2, false}, {"sp", 4, false},
        {"SPR", 1, true},  {"SPR", 2, true},  {"SPR", 4, true},  {"SPR", 6, true}, {"SPR", 8, true},
        {"SPR", 3, false}, {"SPR", 12, false}, {"9FX", 8, true}, {"9FX", 4, false}, {"T1", 4, false}};
    for (auto c : cases) EXPECT_EQ(isroundexempt(c.type, c.dim), c.exempt) << c.type << " " << c.dim;
}

TEST(Roundlinemetric5, MetricLinesOnly) {
    barline line;
    line.typ = "SPR";
    line.taglen = 1234;
    line.cutlen = 1199;
    for (int k = 1; k <= 12; ++k) line.dim[k] = 1003;
    barline imperial = line;
    roundlinemetric5(imperial);
    EXPECT_EQ(imperial, line) << "imperial lines are left alone";

    app.metricmode = true;
    app.imperialmode = false;
    roundlinemetric5(line);
    EXPECT_EQ(line.taglen, 1230);
    EXPECT_EQ(line.cutlen, 1195);
    for (int k : {1, 2, 4, 6, 8}) EXPECT_EQ(line.dim[k], 1003) << k;
    for (int k : {3, 5, 7, 9, 10, 11, 12}) EXPECT_EQ(line.dim[k], 1000) << k;

    // Without its exemption the 7 in dimension 4 would come out as 5.
    barline sp;
    sp.typ = "SP";
    sp.dim[2] = 1003;
    sp.dim[4] = 7;
    roundlinemetric5(sp);
    EXPECT_EQ(sp.dim[2], 1000);
    EXPECT_EQ(sp.dim[4], 7);
}
