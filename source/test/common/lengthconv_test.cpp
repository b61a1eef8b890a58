// Length conversion and the three rounding kinds, the job's rounding flag, tons and tails.
#include "common/lengthconv.h"

#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"

#include <gtest/gtest.h>

#include <climits>

namespace tlv {
namespace {

void set_metric() {
    app.imperialmode = false;
    app.metricmode = true;
}

TEST(Lengthconv, FixedFactorsRoundedHalfToEven) {
    EXPECT_EQ(quarterstomm(267), 1695); // 1695.45
    EXPECT_EQ(mmtoquarters(1695), 267); // 266.93
    EXPECT_EQ(quarterstomm(1), 6);      // 6.35
    EXPECT_EQ(mmtoquarters(3), 0);      // 0.47
    EXPECT_EQ(quarterstomm(-267), -1695);
    // Lengths whose conversion leaves 32 bits give 0 rather than a wrapped number.
    EXPECT_EQ(quarterstomm(INT_MAX), 0);
    EXPECT_EQ(mmtoquarters(INT_MAX), 338185725); // computed in double, no int overflow
}

TEST(Lengthconv, CurrentUnit) {
    EXPECT_EQ(lengthtoquarters(267), 267);
    EXPECT_EQ(quarterstolength(267), 267);
    const struct {
        std::int32_t quarters, inches;
    } inches[] = {{6, 2}, {10, 2}, {14, 4}, {7, 2}, {-6, -2}}; // 1.5, 2.5 to even; 3.5 up
    for (const auto& c : inches) EXPECT_EQ(lengthtoinchesormm(c.quarters), c.inches) << c.quarters;
    set_metric();
    EXPECT_EQ(lengthtoquarters(1695), 267);
    EXPECT_EQ(quarterstolength(267), 1695);
    EXPECT_EQ(lengthtoinchesormm(6), 6);
}

TEST(Roundtoinch, HalfInchUpOrAnyRemainderUp) {
    const struct {
        std::int32_t length, halfup, anyup;
    } cases[] = {
        {264, 264, 264}, {265, 264, 268}, {266, 268, 268}, {267, 268, 268},
        {-1, 0, 0},      {-2, 0, 0},      {-3, -4, 0},     {-4, -4, -4},
        {INT_MAX, INT_MAX, INT_MAX}, // cannot go up another inch within 32 bits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundtoinch(c.length, true, false), c.halfup) << c.length;
        EXPECT_EQ(roundtoinch(c.length, true, true), c.anyup) << c.length;
        EXPECT_EQ(roundtoinchup(c.length), c.halfup) << c.length;
        EXPECT_EQ(roundtoinchanyup(c.length), c.anyup) << c.length;
    }
}

TEST(Roundtoinch, MetricLengthsOnlyWhenForced) {
    set_metric();
    EXPECT_EQ(roundtoinchup(267), 267);
    EXPECT_EQ(roundtoinchanyup(265), 265);
    EXPECT_EQ(roundtoinch(267, true, false), 268);
}

TEST(Roundlengthtofoot, ElevenAndOneInchGoToTheFoot) {
    const struct {
        bool p42, p43;
        std::int32_t length, result;
    } cases[] = {
        {true, false, 527, 531}, // 10' 11 3/4" -> 11' 3/4"
        {true, false, 486, 482}, // 10' 1 1/2" -> 10' 1/2"
        {true, false, 500, 500}, // 10' 5"
        {true, true, 527, 528},
        {false, true, 527, 524}, // quarters dropped
        {false, true, -5, -8},
    };
    for (const auto& c : cases) {
        cfg.parmline42 = c.p42;
        cfg.parmline43 = c.p43;
        EXPECT_EQ(roundlengthtofoot(c.length), c.result) << c.length;
    }
}

TEST(Roundlengthtofoot, WithoutTheFootSettingsItIsRoundlengthifset) {
    EXPECT_EQ(roundlengthtofoot(527), 527);
    cfg.roundlengths = true;
    EXPECT_EQ(roundlengthtofoot(527), 528);
    EXPECT_EQ(roundlengthifset(266), 268);
    cfg.parmline42 = true;
    set_metric();
    EXPECT_EQ(roundlengthtofoot(527), 527); // metric lengths are never rounded to inches
}

TEST(Roundlengthsoption, JobFlagTurnsBothOptionsOff) {
    cfg.roundlengths = true;
    cfg.roundlengths2 = true;
    EXPECT_TRUE(roundlengthsoption());
    EXPECT_TRUE(roundoption2());

    jobline job{};
    job.roundtaglenroundcu = "y";
    setjobroundflag(job);
    EXPECT_TRUE(jobnoround);
    EXPECT_FALSE(roundlengthsoption());
    EXPECT_FALSE(roundoption2());
    EXPECT_EQ(roundlengthifset(266), 266);

    setjobroundflag(jobline{}); // a never-assigned field is NUL-filled
    EXPECT_FALSE(jobnoround);
    EXPECT_TRUE(roundlengthsoption());
}

TEST(Weighttotons, WholeTonsAndEstimatingTenths) {
    const struct {
        std::int32_t pounds;
        const char* tons;
    } whole[] = {{0, ""}, {500, "1"}, {2999, "1"}, {3000, "2"}, {20000, "10"}, {-4000, "-2"}, {-500, "-1"}};
    for (const auto& c : whole) EXPECT_EQ(weighttotons(c.pounds), c.tons) << c.pounds;

    app.estimatingmode = true;
    const struct {
        std::int32_t pounds;
        const char* tons;
    } tenths[] = {{2000, "1.1"}, {2900, "1.5"}, {1000, ".6"}, {-1000, "-.6"}, {19999900, "10000"}, {100, ".1"}};
    for (const auto& c : tenths) EXPECT_EQ(weighttotons(c.pounds), c.tons) << c.pounds;
}

TEST(Shortentail, LongNamesKeepTheirLastSix) {
    EXPECT_EQ(shortentail("ABCDEFGH"), "ABCDEFGH");
    EXPECT_EQ(shortentail("ABCDEFGHI"), "..DEFGHI");
    EXPECT_EQ(shortentail(" ABC "), "ABC");
    EXPECT_EQ(shortentail(std::string("AB\0\0", 4)), "AB");
}

} // namespace
} // namespace tlv
