// The helpers of the mesh, polygon mat, ellipse and radial codes: the ellipse perimeter, the
// radial ratio test and the mat bar notes.
#include "detailing/meshmats.h"

#include "common/text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tlv {
namespace {

TEST(Ellipseperimeter, CircleAndEllipse) {
    // The tolerance is tight enough to fix pi at 3.14159; a more exact pi would differ by about
    // 0.00005 here.
    EXPECT_NEAR(ellipseperimeter(10, 10), 62.8318, 1e-9);
    // The terms are 3 x (20 + 10) = 90 and the root of (3 x 10 + 20) x (3 x 20 + 10), which gives
    // about 96.9.
    EXPECT_NEAR(ellipseperimeter(20, 10), 3.14159 * (90 - std::sqrt(50.0 * 70.0)), 1e-9);
    EXPECT_EQ(ellipseperimeter(-10, 10), 0) << "no perimeter for a negative product";
}

TEST(Radiratiostest, HalvesOrThirds) {
    EXPECT_TRUE(radiratiostest(100, 50, 25, 10));
    EXPECT_FALSE(radiratiostest(100, 50, 60, 10)) << "R - r2 is not above R - r1";
    EXPECT_FALSE(radiratiostest(100, 50, 25, 0));
    // The ratio divides by R, so a zero R has to be refused and not computed.
    EXPECT_FALSE(radiratiostest(0, 50, 25, 10));
    // 0.3 is close to a third but not close enough to pass.
    EXPECT_FALSE(radiratiostest(100, 70, 25, 10)) << "(R - r1) / R = 0.3";
}

TEST(Matbarnotetext, PositionAndLapParts) {
    struct tcase {
        const char* what;
        double offset;
        std::int32_t full, shortcount;
        bool fromcentre, plainlap;
        std::string note;
        // Lengths are in quarter inches: the default lap of 120 is 30 inches, and the spacing of
        // 48 passed below is 12 inches, which puts the first bar 6 inches from the centre line.
        // The offset 66 is 16.5 inches and is written as 1-05, rounded up to 17.
        double lap = 120;
    };
    for (const tcase& t : {
             tcase{"one bar at the centre line", 0, 1, 0, false, true, "spa12\", 1st bar 6\" from CL"},
             tcase{"placed from the centre", 0, 1, 0, true, true, "spa12\", plc from CL"},
             tcase{"lapped, placement not kept", 0, 1, 1, false, false, "spa12\" Lap 30\" w/above"},
             tcase{"off the centre line", 66, 1, 1, false, true, "1-05 off of center Lap 30\""},
             tcase{"too long: ctr, then no of", 4800, 1, 1, false, false, "100-00 off ctr Lap 30\" w/above"},
             tcase{"still too long: no lap", 4800, 1, 1, false, false, "100-00 off ctr", 196},
         }) {
        barline b{};
        matbarnotetext(b, t.offset, t.full, t.shortcount, t.lap, 48, t.fromcentre, t.plainlap, 1, 240);
        EXPECT_EQ(trimvalue(b.comment), t.note) << t.what;
    }
    barline b{};
    b.comment = "kept";
    matbarnotetext(b, 0, 1, 0, 120, 48, false, true, 0, 240);
    EXPECT_EQ(trimvalue(b.comment), "kept") << "no bars, no note";
}

TEST(Matnotes, OneMatGivesEachGroupItsOwnNote) {
    // The groups of one mat in the order a mat makes them: the offset text is kept from a
    // group to the next at the same offset only.
    struct group {
        double offset;
        std::int32_t full, shortcount;
        bool plainlap;
        std::int32_t quantity;
    };
    // The order matters: 66.4 follows 66 to show that a near offset is not taken for the same one,
    // and offset 0 returns after others. The group without bars sits between two at 4800, so it
    // must not spoil the text kept for the last.
    const group groups[] = {{0, 1, 0, true, 4},    {0, 1, 1, false, 4},  {66, 1, 1, true, 2}, {66, 0, 1, true, 2},
                            {66.4, 2, 1, false, 2}, {0, 1, 0, true, 2},   {4800, 1, 1, false, 2},
                            {4800, 1, 0, false, 0}, {4800, 1, 0, false, 2}};
    for (const bool fromcentre : {false, true})
        for (const double lap : {120.0, 196.0}) {
            // One object serves all the groups in turn, while `matbarnotetext` builds each note
            // afresh and gives the expected text.
            matnotes notes(lap, 48, fromcentre);
            for (const group& g : groups) {
                barline alone{}, inrun{};
                // Both start with the same text, so a group of quantity 0 must leave "before" in
                // place on both sides.
                alone.comment = inrun.comment = "before";
                matbarnotetext(alone, g.offset, g.full, g.shortcount, lap, 48, fromcentre, g.plainlap, g.quantity, 240);
                notes.note(inrun, g.offset, g.full, g.shortcount, g.plainlap, g.quantity, 240);
                EXPECT_EQ(inrun.comment, alone.comment) << g.offset << " lap " << lap << (fromcentre ? " from CL" : "");
            }
        }
}

} // namespace
} // namespace tlv
