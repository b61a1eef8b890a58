/*
 * Tests turning a type 9 arc into a straight bar and splitting an arc that stands too high into
 * lapped pieces. Both functions edit the line they are given, so the checks read the result from
 * the same barline. A line meant for splitting goes through calctagcutlen first, because the tests
 * rely on the recomputed height in dim[10]. Prompts are answered by the fixture's scripted
 * dialogs, which must be queued before the call that shows them.
 */
#include "barlist/arcbars.h"

#include "common/text.h"
#include "barlist/line_fixture.h"
#include "bending/linelength.h"
#include "common/barsize.h"
#include "common/material_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace tlv;
using tlv::test::bar;
using tlv::test::put_material;

namespace {

// Imperial lengths are whole quarter inches, so a foot is 12 x 4 = 48 and 12 * ft is 576.
constexpr int ft = 48;

class arcbars_test : public ::testing::Test {
  protected:
    arcbars_test() {
        setsizemode("I");
        // The arc height limit for the split tests: 352 quarter inches is 88 inches, or 7 ft 4 in.
        cfg.parmlen343 = 352;
        put_material(1, "R", "", "5", "#5", 1.043).wtfactor = "L";
        put_material(2, "R", "", "12", "#12", 5.0).wtfactor = "L";
    }
    scripted_dialogs dialogs;
};

// Sets the tag length and dim[2] directly and does no recomputing, so the straight-bar test
// controls exactly the radius and length that are judged.
barline type9(std::string_view size, std::int32_t radius, std::int32_t taglen) {
    barline b = bar(size, 2, "9");
    b.dim[12] = radius;
    b.taglen = taglen;
    b.dim[2] = taglen;
    return b;
}

// A recomputed type 9 arc of that length and radius.
barline arc(std::int32_t length, std::int32_t radius) {
    barline b = bar("5", 3, "9");
    b.dim[2] = length;
    b.dim[12] = radius;
    bool bad = false;
    calctagcutlen(b, bad, false, 0);
    return b;
}

} // namespace

TEST_F(arcbars_test, ShipStraightByRadiusAndLength) {
    struct {
        const char* size;
        std::int32_t radius, taglen;
        bool straight;
    } cases[] = {
        {"5", 16 * ft, 12 * ft, true},  {"5", 14 * ft, 12 * ft, false}, {"5", 16 * ft, 9 * ft, false},
        {"12", 400 * ft, 400 * ft, false}, {"5", 0, 12 * ft, false},
    };
    // The first row ships straight; the next two each spoil one condition, a radius of 14 ft and
    // then a length of 9 ft. The #12 row stays bent even at 400 ft, and a radius of 0 never counts
    // as flat.
    for (auto& c : cases) {
        barline b = type9(c.size, c.radius, c.taglen);
        asktype9shipstraight(b, false, "");
        EXPECT_EQ(isblank(b.typ), c.straight) << c.size << " R" << c.radius;
        // Going straight blanks the type and clears the dimensions and cut length, while the tag
        // length must survive as the bar's length.
        if (c.straight) {
            EXPECT_EQ(b.taglen, c.taglen);
            for (int d = 1; d <= 12; ++d) EXPECT_EQ(b.dim[d], 0);
            EXPECT_EQ(b.cutlen, 0);
        }
    }
    barline asked = type9("5", 16 * ft, 12 * ft);
    dialogs.expect_message("LINE 4 -- Do you want this Type 9 bar to ship as a straight bar?", vbNo,
                           std::string("Type 9 Bar Can Ship Straight"), vbYesNo);
    asktype9shipstraight(asked, true, "LINE 4 -- ");
    EXPECT_EQ(trimvalue(asked.typ), "9");
    // Metric: the radius and length are compared in quarter inches.
    app.metricmode = true;
    app.imperialmode = false;
    barline metric = type9("5", 4877, 3658); // 16 ft and 12 ft in millimetres
    asktype9shipstraight(metric, false, "");
    EXPECT_TRUE(isblank(metric.typ));
}

TEST_F(arcbars_test, SplitAFortyFootArc) {
    barline b = arc(40 * ft, 20 * ft);
    // The arc spans 40 / 20 = 2 radians, so its height is 20 x (1 - cos 1), about 9.2 ft or 441
    // units, well over 352.
    ASSERT_GT(b.dim[10], 352) << "the arc's height";
    std::int32_t lap = 2 * ft;
    arcbarsplit(b, false, lap, "");
    // Two pieces share one lap: (40 + 2) / 2 = 21 ft each, and 3 bars x 2 pieces = 6.
    EXPECT_EQ(b.qty, 6);
    EXPECT_EQ(b.dim[2], 21 * ft);
    EXPECT_EQ(trimvalue(b.typ), "9");
    EXPECT_LE(b.dim[10], 352);
    EXPECT_EQ(lap, 2 * ft);
}

TEST_F(arcbars_test, HeightAtTheLimitIsLeftAlone) {
    // Find a radius whose arc is exactly at the limit, then one quarter inch over it.
    // A line whose recomputed height equals the limit.
    barline b{};
    // Height falls as the radius grows, by less than one unit per step here, so the rounded height
    // cannot jump past 352.
    for (std::int32_t r = 20 * ft; r < 60 * ft; ++r) {
        b = arc(40 * ft, r);
        if (b.dim[10] == 352) break;
    }
    ASSERT_EQ(b.dim[10], 352);
    // A lap of -1 means not yet known and makes a split ask for it; finding it still -1 shows that
    // the lap was never requested.
    std::int32_t lap = -1;
    const barline before = b;
    arcbarsplit(b, true, lap, ""); // no question, no lap box
    EXPECT_EQ(b, before);
    EXPECT_EQ(lap, -1);
}

TEST_F(arcbars_test, LapQuestionAndItsAnswer) {
    barline b = arc(40 * ft, 20 * ft);
    dialogs.expect_message("LINE 2 -- Type 9 - Do you want to split this arc bar?", vbYes,
                           std::string("Arc Height H = "), vbYesNo | vbDefaultButton2);
    dialogs.expect_input("Lap Length for Splitting Arc Bar Size 5", "2-00", std::string("Arc Bar"));
    std::int32_t lap = -1;
    arcbarsplit(b, true, lap, "LINE 2 -- ");
    EXPECT_EQ(lap, 2 * ft);
    EXPECT_EQ(b.qty, 6);
    // An empty answer leaves the line as recomputed.
    barline c = arc(40 * ft, 20 * ft);
    const barline before = c;
    // Cancelling the lap box abandons the split, and lap keeps its -1 so that no made-up length
    // reaches the caller.
    dialogs.expect_input_cancelled("Lap Length for Splitting Arc Bar Size 5");
    std::int32_t none = -1;
    arcbarsplit(c, false, none, "");
    EXPECT_EQ(c, before);
    EXPECT_EQ(none, -1);
}

TEST_F(arcbars_test, RingOfTenFeetNeedsThreePieces) {
    barline ring = bar("5", 1, "T3");
    ring.dim[9] = 10 * ft;
    ring.taglen = 1600;
    bool bad = false;
    calctagcutlen(ring, bad, false, 0);
    ring.taglen = ring.taglen == 0 ? 1600 : ring.taglen;
    std::int32_t lap = 2 * ft;
    arcbarsplit(ring, false, lap, "");
    // A closed ring has as many laps as pieces. Two pieces would be (2 x 96 + 1508) / 2 = 850
    // long, more than the half circle of 754, while three come to 599.
    EXPECT_EQ(ring.qty, 3);
    EXPECT_EQ(ring.dim[2], 599); // (3 x 96 + 1508) / 3
    EXPECT_EQ(ring.dim[12], 240);
    EXPECT_EQ(trimvalue(ring.typ), "9");
}

TEST_F(arcbars_test, ThirtySevenBecomesNineAndAHopelessLapIsTold) {
    // 40 ft on a radius of 10 ft: more than half a circle, so a type 37 arc.
    barline b = bar("5", 3, "37");
    b.dim[2] = 40 * ft;
    b.dim[12] = 10 * ft;
    bool bad = false;
    calctagcutlen(b, bad, false, 0);
    ASSERT_NE(b.dim[9], 0);
    std::int32_t lap = 2 * ft;
    arcbarsplit(b, false, lap, "");
    // Half of this circle is about 31.4 ft, so the 21 ft pieces fall below it and the type changes
    // from 37 to 9.
    EXPECT_EQ(trimvalue(b.typ), "9");
    EXPECT_EQ(b.qty, 6);
    EXPECT_EQ(b.dim[2], 21 * ft);

    // A lap longer than half the circle keeps every piece more than half a circle.
    barline hopeless = arc(40 * ft, 20 * ft);
    const std::int32_t qty = hopeless.qty;
    // Two pieces would be (40 + 200) / 2 = 120 ft and more pieces longer still, against a half
    // circle of about 62.8 ft, so no count works.
    std::int32_t huge = 200 * ft;
    dialogs.expect_message("the line is left unsplit", vbOK, std::string("Arc Bar Not Split"));
    arcbarsplit(hopeless, false, huge, "");
    EXPECT_EQ(hopeless.qty, qty);
}
