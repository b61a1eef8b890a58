// Length conversion and the three rounding kinds, the job's rounding flag, tons and tails.
#include "common/lengthconv.h"

#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"

#include <gtest/gtest.h>

#include <climits>

namespace tlv {
namespace {

// Every assertion before this call reads lengths as quarter inches, and every one after it reads
// them as millimetres. Later tests expect feet and inches without asking for them, so each test
// relies on starting with default settings.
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
    // The factor is 0.03937 inch to the millimetre, times 4: 2147483647 x 0.15748 = 338185724.7.
    // Dividing by the exact 6.35 would give 338186401, so this figure also pins the short factor.
    EXPECT_EQ(mmtoquarters(INT_MAX), 338185725); // computed in double, no int overflow
}

// The other unit worked from 25.4 mm to the inch in whole numbers: lengths exact in both units
// keep their figure where a short factor or a floating-point product loses a unit.
TEST(Lengthconv, ExactOtherUnitBothWays) {
    // A quarter inch is 127/20 mm, so 500 quarters are 500 x 127 / 20 = 3175 with no fraction
    // involved. Integer division cuts toward zero, yet -6.35 rounded down must be -7, so negative
    // lengths need their own step.
    const struct {
        std::int64_t quarters;
        unitround rounding;
        std::int32_t mm;
    } tomm[] = {
        {500, unitround::down, 3175},      // 10-05 exactly
        {2580, unitround::down, 16383},    // 16383.0 exactly; 2580 x 0.25 x 25.4 falls just short
        {1, unitround::down, 6},           // 6.35
        {1, unitround::nearest, 6},
        {10, unitround::nearest, 64},      // 63.5, halves to even
        {30, unitround::nearest, 190},     // 190.5
        {-1, unitround::down, -7},         // toward minus infinity
        {-267, unitround::nearest, -1695}, // -1695.45
        {std::int64_t{INT_MAX}, unitround::nearest, 0}, // beyond 32 bits
    };
    for (const auto& c : tomm) EXPECT_EQ(exactmmofquarters(c.quarters, c.rounding), c.mm) << c.quarters;
    // The inverse is mm x 20 / 127: 6000 gives 944.88, which is 944 down and 945 to nearest.
    const struct {
        std::int64_t mm;
        unitround rounding;
        std::int32_t quarters;
    } toquarters[] = {
        {3175, unitround::down, 500},       // 0.03937 gives 499.99
        {127, unitround::down, 20},         // 5 inches
        {6000, unitround::down, 944},       // 944.88
        {6000, unitround::nearest, 945},
        {12500, unitround::nearest, 1969},  // 1968.503; 0.03937 gives 1968.5, to even 1968
        {-3175, unitround::down, -500},
        {-1, unitround::down, -1},
    };
    for (const auto& c : toquarters) EXPECT_EQ(exactquartersofmm(c.mm, c.rounding), c.quarters) << c.mm;
}

// A length is held in the unit of the current mode, so in imperial mode the first two calls return
// their argument, and in metric mode they convert. lengthtoinchesormm divides by 4 only in
// imperial mode.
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

// Whole inches are multiples of 4 quarters. 265 is 66 1/4", so it drops to 264 by halves but rises
// to 268 when any remainder counts. Up means toward plus infinity: -2 gives 0, while -3 is past
// the half and gives -4.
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

// The two short forms look at the mode and leave millimetres alone. With true as its second
// argument roundtoinch takes the number as quarters whatever the mode, so a metric caller must not
// pass it millimetres.
TEST(Roundtoinch, MetricLengthsOnlyWhenForced) {
    set_metric();
    EXPECT_EQ(roundtoinchup(267), 267);
    EXPECT_EQ(roundtoinchanyup(265), 265);
    EXPECT_EQ(roundtoinch(267, true, false), 268);
}

// With parmline42 an 11-inch length gains an inch and a 1-inch length loses one, quarters kept:
// 527 + 4 = 531 and 486 - 4 = 482. parmline43 cuts to the inch below, toward minus infinity, so -5
// becomes -8.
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
    // With parmline42 on, 527 would become 531 in imperial mode, so this shows that the metric
    // check wins over both settings.
    EXPECT_EQ(roundlengthtofoot(527), 527); // metric lengths are never rounded to inches
}

// The job's flag overrides the two settings without changing them. It is worked out afresh by
// setjobroundflag, so that call has to follow each change of job, or the previous job's choice
// stays in force.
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

    // Estimating mode switches the same call to tenths. An exact tenth moves to the next one, so
    // 2000 pounds print 1.1, and no zero stands before the point.
    app.estimatingmode = true;
    const struct {
        std::int32_t pounds;
        const char* tons;
    } tenths[] = {{2000, "1.1"}, {2900, "1.5"}, {1000, ".6"}, {-1000, "-.6"}, {19999900, "10000"}, {100, ".1"}};
    for (const auto& c : tenths) EXPECT_EQ(weighttotons(c.pounds), c.tons) << c.pounds;
}

// Eight characters still fit; nine become two dots and the last six, which is eight again. Blanks
// and NULs at the ends are trimmed.
TEST(Shortentail, LongNamesKeepTheirLastSix) {
    EXPECT_EQ(shortentail("ABCDEFGH"), "ABCDEFGH");
    EXPECT_EQ(shortentail("ABCDEFGHI"), "..DEFGHI");
    EXPECT_EQ(shortentail(" ABC "), "ABC");
    EXPECT_EQ(shortentail(std::string("AB\0\0", 4)), "AB");
}

} // namespace
} // namespace tlv
