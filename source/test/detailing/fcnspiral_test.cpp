// The SPRL branch and the spiral step: turns from height and pitch, the clearance, the
// +-Turns entry, lines that cannot be made, stock-length pieces and the pier's T99 form.
#include "detailing/fcnframe.h"
#include "detailing/fcngenerator.h"
#include "detailing/fcntiesteps.h"
#include "detailing/structural_fixture.h"
#include "support/default_answers.h"

#include "barlist/linecheck.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"
#include "support/temp_drive.h"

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
}

// Split into stock lengths, the pieces share one turn at each joint, as their count assumes:
// k - 1 full pieces and a last one with what is left, so that the pieces' turns less the
// joints are the spiral's turns.
TEST_F(spiral_test, TheSplitPiecesHoldTheSpiralsTurns) {
    struct piece {
        std::int32_t qty, turns, taglen;
    };
    struct tcase {
        const char* name;
        bool metric;
        std::map<int, std::int32_t> in;
        std::int32_t spirals, turns;
        std::vector<piece> pieces;
    };
    const tcase cases[] = {
        // 403 turns of 263 (Int(3.14159 x 84)), 7 a bar of 1920: 67 pieces (67 x 7 = 403 + 66), all full.
        {"height 4800, stock 1920", false, {{1, 96}, {2, 4800}, {3, 12}, {5, 1920}, {6, 6}}, 1, 403, {{67, 7, 1920}}},
        {"metric height 30000, stock 12000", true, {{1, 600}, {2, 30000}, {3, 75}, {5, 12000}, {6, 40}}, 1, 403,
         {{67, 7, 12000}}},
        // 43 turns, 9 a bar of 2400: 6 pieces, 5 full and one of 43 + 5 - 45 = 3 turns.
        {"43 turns, two spirals", false, {{1, 96}, {2, 480}, {3, 12}, {5, 2400}, {6, 6}}, 2, 43,
         {{10, 9, 2400}, {2, 3, 791}}},
        {"30 typed turns", false, {{1, 96}, {3, 12}, {4, 30}, {5, 2400}, {6, 6}}, 1, 30, {{3, 9, 2400}, {1, 6, 1583}}},
        {"21 typed turns", false, {{1, 96}, {3, 12}, {4, 21}, {5, 2400}, {6, 6}}, 1, 21, {{2, 9, 2400}, {1, 5, 1319}}},
        {"10 typed turns", false, {{1, 96}, {3, 12}, {4, 10}, {5, 2400}, {6, 6}}, 1, 10, {{1, 9, 2400}, {1, 2, 527}}},
    };
    cfg.parmline165 = true;
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.name);
        app.imperialmode = !c.metric;
        app.metricmode = c.metric;
        barline fl = spiral(c.in);
        fl.qty = c.spirals;
        const std::vector<barline> made = run(fl);
        ASSERT_EQ(made.size(), c.pieces.size());
        std::int64_t pieces = 0, turns = 0;
        for (std::size_t i = 0; i < made.size(); ++i) {
            const std::int32_t t = c.metric ? made[i].dim[4] : made[i].dim[4] / 48;
            EXPECT_EQ(made[i].qty, c.pieces[i].qty) << i;
            EXPECT_EQ(t, c.pieces[i].turns) << i;
            EXPECT_EQ(made[i].taglen, c.pieces[i].taglen) << i;
            EXPECT_EQ(made[i].dim[1], (t > 3 ? t - 3 : 0) * fl.dfinputs[3])
                << "the piece's pitched turns (all but the 3 finishing turns) at the pitch";
            pieces += made[i].qty;
            turns += static_cast<std::int64_t>(made[i].qty) * t;
        }
        EXPECT_EQ(fl.dfinputs[4], c.turns);
        EXPECT_EQ(turns - (pieces - c.spirals), static_cast<std::int64_t>(c.spirals) * c.turns)
            << "the pieces' turns, one shared at each joint, are the spiral's";
        EXPECT_EQ(failed, 0);
    }
}

TEST_F(spiral_test, TheSplitSpiralThroughTheGenerator) {
    // The generator's tail works the pieces' lengths out from their turns: 67 pieces of 7 turns.
    cfg.parmline165 = true;
    barline g = spiral({{1, 96}, {2, 4800}, {3, 12}, {5, 1920}, {6, 6}});
    std::vector<barline> lines;
    double weight = 0;
    const fcnbars_outcome out = fcngeneratebarlines(g, lines, weight);
    ASSERT_EQ(out.linecount, 1);
    EXPECT_TRUE(out.complete());
    EXPECT_EQ(lines[1].qty, 67);
    EXPECT_EQ(lines[1].dim[4], 7 * 48);
    EXPECT_EQ(lines[1].dim[1], 4 * 12) << "7 turns: 4 at the pitch and 3 finishing turns";
    EXPECT_GT(lines[1].taglen, 0);
    EXPECT_LE(lines[1].taglen, 1920) << "each piece within its stock";
}

// Through the generator with every box answered as offered, at the installation's materials:
// the engine's turn rule (turns = height / pitch + 3) takes each piece's turns as the generator
// made them, so no piece is questioned, changed or warned of when it is left, and the pieces
// still hold the spiral's turns: pieces of 9 and of 4 turns a bar, last pieces of 1 to 8 turns.
TEST(spiral_engine_test, TheEngineKeepsThePiecesTurns) {
    struct tcase {
        const char* name;
        std::map<int, std::int32_t> in;
        std::int32_t turns;
    };
    const tcase cases[] = {
        {"10 turns, 9 a bar", {{1, 96}, {3, 12}, {4, 10}, {5, 2400}, {6, 6}}, 10},
        {"21 turns, 9 a bar", {{1, 96}, {3, 12}, {4, 21}, {5, 2400}, {6, 6}}, 21},
        {"43 turns, 9 a bar", {{1, 96}, {2, 480}, {3, 12}, {5, 2400}, {6, 6}}, 43},
        {"403 turns, 11 a bar", {{1, 96}, {2, 4800}, {3, 12}, {5, 2880}, {6, 8}}, 403},
        {"26 turns, 4 a bar", {{1, 96}, {3, 12}, {4, 26}, {5, 1100}, {6, 6}}, 26},
        {"12 turns, 4 a bar", {{1, 96}, {3, 12}, {4, 12}, {5, 1100}, {6, 6}}, 12},
    };
    temp_drive drive{"C", temp_drive::fill::install};
    reset_all_state();
    ASSERT_TRUE(getparms());
    ASSERT_TRUE(fgetahmaterials().ok);
    cfg.parmline165 = true;
    app.imperialmode = true;
    app.metricmode = false;
    app.detailingmode = true;
    test::default_answers boxes;
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.name);
        barline g = spiral(c.in);
        std::vector<barline> lines;
        double weight = 0;
        boxes.shown.clear();
        const fcnbars_outcome out = fcngeneratebarlines(g, lines, weight);
        EXPECT_TRUE(out.complete());
        ASSERT_GE(out.linecount, 2);
        for (const std::string& text : boxes.shown) ADD_FAILURE() << "asked while generating: " << text;
        std::int64_t pieces = 0, turns = 0;
        for (int i = 1; i <= out.linecount; ++i) {
            barline& l = lines[static_cast<std::size_t>(i)];
            pieces += l.qty;
            turns += static_cast<std::int64_t>(l.qty) * (l.dim[4] / 48);
            EXPECT_LE(l.taglen, g.dfinputs[5]) << "piece " << i << " within its stock";
            boxes.shown.clear();
            bool haserror = false, changed = false;
            checkbarlistline(l, static_cast<std::int16_t>(i), true, haserror, false, changed);
            EXPECT_FALSE(haserror) << "piece " << i;
            for (const std::string& text : boxes.shown) ADD_FAILURE() << "piece " << i << " left: " << text;
        }
        EXPECT_EQ(turns - (pieces - 1), c.turns) << "the pieces' turns, one shared at each joint";
    }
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
