// The SPRL branch and the spiral step: turns from height and pitch, the clearance, the
// +-Turns entry, lines that cannot be made, stock-length pieces and the pier's T99 form.
#include "detailing/fcnframe.h"
#include "detailing/fcngenerator.h"
#include "detailing/fcntiesteps.h"
#include "detailing/structural_fixture.h"

#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace tlv {
namespace {

// Inputs: 1 Diametr, 2 Height, 3 Pitch, 4 Turns, 5 Stock, 6 Clrance, 7 +-Turns (packed text).
barline spiral(std::map<int, std::int32_t> in) {
    barline f;
    f.code = "SPRL";
    f.szgr = "4";
    f.qty = 1;
    for (const auto& [k, v] : in) f.dfinputs[k] = v;
    return f;
}

class spiral_test : public ::testing::Test {
  protected:
    // The branch alone, without the common tail: the lines as the spiral step made them.
    std::vector<barline> run(barline& fl) {
        std::vector<barline> lines(2);
        fcnframe f{fl, lines};
        f.fnumber = 8;
        f.fnlineqty = fl.qty;
        fcnspiralbranch(f);
        failed = f.failedsteps;
        return std::vector<barline>(lines.begin() + 1, lines.begin() + 1 + f.linecount);
    }
    test::structural_sounds sounds;
    int failed = 0;
};

TEST_F(spiral_test, OneSpiralFromHeightAndPitch) {
    barline fl = spiral({{1, 96}, {2, 480}, {3, 12}, {6, 6}});
    const std::vector<barline> made = run(fl);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(fl.dfinputs[4], 43) << "Int(480 / 12 + 0.999) + 3";
    EXPECT_EQ(made[0].qty, 1);
    EXPECT_EQ(trimvalue(made[0].typ), "SP");
    EXPECT_EQ(made[0].taglen, 11347) << "Int(3.14159 x 84 x 43)";
    EXPECT_EQ(made[0].dim[1], 480);
    EXPECT_EQ(made[0].dim[2], 84) << "96 less twice the clearance";
    EXPECT_EQ(made[0].dim[3], 12);
    EXPECT_EQ(made[0].dim[4], 2064) << "43 turns x 48";
    EXPECT_EQ(sounds.errorsounds(), 0);
    EXPECT_EQ(failed, 0);

    // Through the generator the function line's count is consumed and the line keeps its dims.
    barline g = spiral({{1, 96}, {2, 480}, {3, 12}, {6, 6}});
    g.qty = 2;
    std::vector<barline> lines;
    double weight = 0;
    const fcnbars_outcome out = fcngeneratebarlines(g, lines, weight);
    ASSERT_EQ(out.linecount, 1);
    EXPECT_TRUE(out.complete());
    EXPECT_EQ(lines[1].qty, 2);
    EXPECT_EQ(lines[1].dim[4], 2064);
    EXPECT_EQ(g.qty, 0);
}

TEST_F(spiral_test, MetricTurnsAreNotScaled) {
    app.imperialmode = false;
    app.metricmode = true;
    barline fl = spiral({{1, 600}, {2, 3000}, {3, 75}, {6, 40}});
    const std::vector<barline> made = run(fl);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].dim[4], 43) << "Int(3000 / 75 + 0.999) + 3 turns, as they are";
    EXPECT_EQ(made[0].dim[2], 520);
}

TEST_F(spiral_test, ExtraTurnsOnlyWhileMoreThanThreeStay) {
    struct tcase {
        const char* extra;
        std::int32_t turns;
    };
    // "-1" packs as 45 49, "-2" as 45 50, "2" as 50.
    const std::map<std::string, std::int32_t> packed{{"-1", 4549}, {"-2", 4550}, {"2", 50}};
    for (const tcase& c : {tcase{"-1", 4}, tcase{"-2", 5}, tcase{"2", 7}}) {
        barline fl = spiral({{1, 96}, {4, 5}, {7, packed.at(c.extra)}});
        const std::vector<barline> made = run(fl);
        ASSERT_EQ(made.size(), 1u) << c.extra;
        EXPECT_EQ(made[0].dim[4], c.turns * 48) << c.extra;
        EXPECT_EQ(fl.dfinputs[4], 5) << "the typed turns stay";
    }
}

TEST_F(spiral_test, NoLineWithoutADiameter) {
    struct tcase {
        const char* name;
        std::map<int, std::int32_t> in;
        int sounds;
    };
    const tcase cases[] = {
        {"clearance above the radius", {{1, 96}, {2, 480}, {3, 12}, {6, 50}}, 0},
        {"pitch 0 with a height", {{1, 96}, {2, 480}, {4, 10}}, 0},
        {"no diameter", {{2, 480}, {3, 12}, {4, 10}}, 1},
    };
    for (const tcase& c : cases) {
        barline fl = spiral(c.in);
        const int before = sounds.errorsounds();
        EXPECT_TRUE(run(fl).empty()) << c.name;
        EXPECT_EQ(sounds.errorsounds() - before, c.sounds) << c.name;
    }
    barline none = spiral({{2, 480}, {3, 12}, {4, 10}});
    run(none);
    EXPECT_EQ(none.dfinputs[4], 0) << "no diameter: no turns";
}

TEST_F(spiral_test, ALongSpiralStaysWholeUnlessLine165) {
    // Diameter 84, 43 turns, 11347 long; a stock of 2400 holds Int(2400 / 263) = 9 turns.
    barline fl = spiral({{1, 96}, {2, 480}, {3, 12}, {5, 2400}, {6, 6}});
    std::vector<barline> made = run(fl);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].taglen, 11347);

    cfg.parmline165 = true;
    barline split = spiral({{1, 96}, {2, 480}, {3, 12}, {5, 2400}, {6, 6}});
    split.qty = 2;
    made = run(split);
    // k = 6 pieces (6 x 9 >= 43 + 5), not an exact fit: 5 full pieces of 9 turns; 43 - 5 x 9
    // is below 0, so there is no last piece.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].qty, 10) << "5 pieces for each of 2 spirals";
    EXPECT_EQ(made[0].taglen, 2400);
    EXPECT_EQ(made[0].dim[4], 9 * 48);
    EXPECT_EQ(made[0].dim[1], 9 * 12);
}

TEST_F(spiral_test, TheTurnsLeftOverMakeALastPiece) {
    cfg.parmline165 = true;
    // Diameter 84 (263 a turn), 30 typed turns, stock 2400: 9 turns a piece; k = 4
    // (4 x 9 >= 30 + 3), not exact (36 != 30 + 9): 3 pieces of 9, then 30 - 27 = 3 turns.
    barline fl = spiral({{1, 96}, {3, 12}, {4, 30}, {5, 2400}, {6, 6}});
    const std::vector<barline> made = run(fl);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].qty, 3);
    EXPECT_EQ(made[0].taglen, 2400);
    EXPECT_EQ(made[1].qty, 1);
    EXPECT_EQ(made[1].taglen, 791) << "Int(3.14159 x 84 x 3)";
    EXPECT_EQ(made[1].dim[4], 3 * 48);
    EXPECT_EQ(made[1].dim[1], 36);
}

TEST_F(spiral_test, ExactPiecesCarryTheirOwnLength) {
    cfg.parmline165 = true;
    // 9 turns a piece; 21 turns: k = 3 (3 x 9 >= 21 + 2) and 3 x 9 = 21 + 3 x 2.
    barline fl = spiral({{1, 96}, {3, 12}, {4, 21}, {5, 2400}, {6, 6}});
    const std::vector<barline> made = run(fl);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].qty, 3);
    EXPECT_EQ(made[0].taglen, 2375) << "Int(3.14159 x 84 x 9)";
    EXPECT_EQ(made[0].dim[4], 9 * 48);
    EXPECT_EQ(made[0].dim[1], 6 * 12) << "(9 - 3) turns of pitch";
}

TEST_F(spiral_test, ThePierFormIsAT99) {
    barline fl = spiral({{2, 480}});
    std::vector<barline> lines(2);
    fcnframe f{fl, lines};
    f.drprflag = true;
    f.fnlineqty = 1;
    f.tiecount = 1;
    f.spiraldiameter = 84;
    f.spiralturns = 43;
    f.drprspiralturns = 40;
    f.spiralheight = 450;
    f.tiedimsvalue1 = 84.5;
    f.drprspiraldimc = 12;
    spiralrun(f);
    ASSERT_EQ(f.linecount, 1);
    const barline& s = lines[1];
    EXPECT_EQ(trimvalue(s.typ), "T99");
    EXPECT_EQ(s.taglen, 11347);
    EXPECT_EQ(s.dim[1], 450) << "the pier's height, not input 2";
    EXPECT_EQ(s.dim[2], 84) << "84.5 to the even 84";
    EXPECT_EQ(s.dim[3], 12);
    EXPECT_EQ(s.dim[4], 40 * 48);
}

} // namespace
} // namespace tlv
