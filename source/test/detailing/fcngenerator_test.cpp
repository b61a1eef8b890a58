// The function-code generator: its frame (code normalising, the function line's quantity,
// lengths, weight and marks of the common tail, failed steps, codes not built), the LINE
// branch and the GRID and GRIX branch.
#include "detailing/fcngenerator.h"

#include "common/lengthtext.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/made_lines.h"
#include "records/matline.h"
#include "store/parmslines.h"
#include "store/totalschart.h"
#include "support/recording_sound.h"
#include "weights/lineweight.h"
#include "weights/totalsengine.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

namespace tlv {
namespace {

class fcngenerator_test : public ::testing::Test {
  protected:
    void SetUp() override { test::put_material(1, "R", "", "#5", "", 1.043).wtfactor = "L"; }

    // Runs the generator and keeps what it gave.
    std::vector<made> generate(barline& f) {
        outcome = fcngeneratebarlines(f, lines, weight);
        return madelines(lines, outcome.linecount);
    }

    std::vector<barline> lines;
    double weight = -1;
    fcnbars_outcome outcome;
};

barline fcnline(const char* code, std::map<int, std::int32_t> inputs) {
    barline f;
    f.code = code;
    f.szgr = "#5";
    f.qty = 1;
    for (const auto& [k, v] : inputs) f.dfinputs[k] = v;
    return f;
}

// LINE inputs: 1 Length, 2 Span, 3 Spacing, 4 Stock, 5 Lap, 6 Qty, 7 Hook #1, 8 Hook #2,
// 9 Clrance, 10 Hk=0to2, 11 StkRnd, 12 HkStk=1.
barline linebars(std::map<int, std::int32_t> more = {}) {
    std::map<int, std::int32_t> in{{1, 1000}, {2, 480}, {3, 48}, {4, 480}, {5, 48}};
    for (const auto& [k, v] : more) in[k] = v;
    return fcnline("LINE", in);
}

// GRID inputs: 1 Length, 2 Width, 3 Spacing, 4 Stock, 5 Lap, 6-9 hooks, 10 Clrance,
// 11 Hk=0to2, 12 Layers.
barline gridbars(std::int32_t length, std::int32_t width, std::map<int, std::int32_t> more = {}) {
    std::map<int, std::int32_t> in{{1, length}, {2, width}, {3, 48}, {4, 480}, {5, 48}};
    for (const auto& [k, v] : more) in[k] = v;
    return fcnline("GRID", in);
}

TEST_F(fcngenerator_test, LineRunsOfLappedStockBars) {
    barline f = linebars();
    EXPECT_EQ(generate(f), (std::vector<made>{{22, 480, "11 runs @ 12\", Lap 12\"", ""},
                                             {11, 136, "1 run=2x10' + 1 SHORT", ""}}));
    EXPECT_TRUE(outcome.complete());
    EXPECT_EQ(f.qty, 0) << "outside estimating mode the function line keeps no quantity";
    // 22 x 10 ft and 11 x 2'-10" of 1.043 lb/ft, each line plus 0.5 rounded down.
    EXPECT_DOUBLE_EQ(weight, 229 + 33);
    EXPECT_EQ(lines[1].szgr, f.szgr);
}

TEST_F(fcngenerator_test, ASizeTypedWithItsHashFindsTheMaterialWithout) {
    test::put_material(1, "R", "", "5", "", 1.043).wtfactor = "L";
    for (const char* typed : {"#5", " #5 ", "5"}) {
        barline f = linebars();
        f.szgr = typed;
        generate(f);
        ASSERT_TRUE(outcome.complete()) << typed;
        EXPECT_EQ(trimvalue(lines[1].szgr), "5") << typed;
        EXPECT_DOUBLE_EQ(weight, 229 + 33) << typed << ": the weight of #5 bars";
        EXPECT_EQ(trimvalue(f.szgr), trimvalue(typed)) << "the function line keeps its text";
    }
    barline unknown = linebars();
    unknown.szgr = "#7";
    generate(unknown);
    EXPECT_EQ(trimvalue(lines[1].szgr), "#7") << "a size the table has in neither form stays as typed";
}

TEST_F(fcngenerator_test, LineRunCountFromQtyOrSpanAndSpacing) {
    struct tcase {
        const char* what;
        std::int32_t span, spacing, qty;
        std::int32_t runs, qtyafter;
        int beeps;
    } const cases[] = {
        {"Qty wins over span and spacing", 480, 48, 10, 10, 10, 0},
        {"span and spacing clear Qty", 480, 48, 0, 11, 0, 0},
        {"a spacing alone gives 1 run and a beep", 0, 48, 10, 1, 0, 1},
        {"nothing gives no runs and a beep", 0, 0, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        for (const bool estimating : {false, true}) {
            app.estimatingmode = estimating;
            recording_sound sound;
            barline f = linebars({{2, c.span}, {3, c.spacing}, {6, c.qty}});
            const std::vector<made> got = generate(f);
            EXPECT_EQ(got.empty() ? 0 : got[1].qty, c.runs) << c.what;
            EXPECT_EQ(f.dfinputs[6], c.qtyafter) << c.what;
            EXPECT_EQ(f.qty, estimating ? c.runs : 0) << c.what;
            EXPECT_EQ(sound.beeps, c.beeps) << c.what;
        }
    }
}

TEST_F(fcngenerator_test, LineNotes) {
    // One run of exactly one stock bar: the run text without a lap, or nothing with line 443.
    barline one = linebars({{1, 960}, {4, 960}, {6, 1}, {2, 0}, {3, 0}});
    EXPECT_EQ(generate(one), (std::vector<made>{{1, 960, "1 run", ""}}));
    cfg.parmline443 = true;
    barline none = linebars({{1, 960}, {4, 960}, {6, 1}, {2, 0}, {3, 0}});
    EXPECT_EQ(generate(none), (std::vector<made>{{1, 960, "", ""}}));
    cfg.parmline443 = false;
    // Several runs of one stock bar each: the stock bars of all runs count, so the lap shows.
    barline several = linebars({{1, 960}, {4, 960}});
    EXPECT_EQ(generate(several)[0].note, "11 runs @ 12\", Lap 12\"");
    // A spacing text longer than 4 characters follows " @"; a note and lap text of 18
    // characters or more take ",Lap".
    const std::string t = trimvalue(lengthtotext(241));
    ASSERT_GT(t.size(), 4u);
    barline wide = linebars({{2, 960}, {3, 241}, {5, 241}});
    EXPECT_EQ(generate(wide)[0].note, "5 runs @" + t + ",Lap" + t);
    // Line 610 writes the short bar's length.
    cfg.shortbarlength = true;
    barline shortlen = linebars();
    EXPECT_EQ(generate(shortlen)[1].note, "1 run=2x10' + 1x34\"");
    cfg.shortbarlength = false;
    app.custswitch23 = true;
    barline stock = linebars();
    EXPECT_EQ(generate(stock)[0].note, "Stock @ 12\", Lap 12\"");
}

TEST_F(fcngenerator_test, LineStockRounding) {
    // A run of one stock bar and a 4 ft end piece (10 ft + 4 ft less the 1 ft lap).
    barline lifted = linebars({{1, 624}, {11, 288}});
    EXPECT_EQ(generate(lifted), (std::vector<made>{{11, 480, "11 runs @ 12\", Lap 12\"", ""},
                                                  {11, 288, "1 run=1x10' + 1 SHORT", ""}}));
    // A 7 ft end piece is dropped for one more stock bar.
    barline dropped = linebars({{1, 768}, {11, 288}});
    EXPECT_EQ(generate(dropped), (std::vector<made>{{22, 480, "11 runs @ 12\", Lap 12\"", ""}}));
    // Not with a hook.
    barline hooked = linebars({{1, 624}, {11, 288}, {8, 24}});
    const std::vector<made> h = generate(hooked);
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[1].taglen, 192 + 24);
}

TEST_F(fcngenerator_test, LineHooks) {
    struct tcase {
        std::int32_t hook1, hook2, code;
        const char* type;
    } const cases[] = {{24, 0, 2, "36"}, {24, 24, 2, "T17"}, {24, 0, 1, "1"}, {24, 0, 0, "2"}};
    for (const auto& c : cases) {
        barline f = linebars({{1, 400}, {7, c.hook1}, {8, c.hook2}, {10, c.code}});
        const std::vector<made> got = generate(f);
        ASSERT_EQ(got.size(), 1u) << c.type;
        EXPECT_EQ(got[0].type, c.type);
        EXPECT_EQ(got[0].qty, 11);
    }
    // The first hook on a stock bar: one full bar of each run carries it.
    barline f = linebars({{7, 24}, {12, 1}});
    EXPECT_EQ(generate(f), (std::vector<made>{{11, 480, "stock bar w/hook", "2"},
                                             {11, 480, "11 runs @ 12\", Lap 12\"", ""},
                                             {11, 160, "1 run=2x10' + 1 SHORT", ""}}));
    EXPECT_EQ(lines[1].dim[1], 24);
    EXPECT_EQ(lines[1].dim[2], 456);
}

TEST_F(fcngenerator_test, CodesAreNormalised) {
    barline g = fcnline("g", {{1, 480}, {2, 480}, {3, 48}, {4, 480}, {5, 48}});
    EXPECT_FALSE(generate(g).empty());
    EXPECT_EQ(g.code.str(), "GRID");
    barline xyz = fcnline("XYZ", {{1, 480}});
    EXPECT_TRUE(generate(xyz).empty());
    EXPECT_TRUE(isblank(xyz.code));
    EXPECT_TRUE(outcome.complete()) << "no code: nothing to generate is the whole result";
    EXPECT_EQ(lines.size(), 2u) << "the single blank line";
    EXPECT_EQ(weight, 0);
}

TEST_F(fcngenerator_test, EveryFunctionCodeHasItsBranch) {
    for (std::int16_t n = 0; n <= 40; ++n) EXPECT_TRUE(fcnbranchbuilt(n)) << n;
    barline footing = fcnline("FCON", {{1, 480}});
    EXPECT_TRUE(generate(footing).empty());
    EXPECT_TRUE(outcome.built);

    install_fcngenerator();
    app.estimatingmode = true;
    barline grid = fcnline("GRID", {{1, 480}, {2, 480}, {3, 48}, {4, 480}, {5, 48}});
    const std::optional<double> w = lineweightknown(grid, true);
    ASSERT_TRUE(w.has_value());
    EXPECT_DOUBLE_EQ(*w, 2 * 115) << "11 bars of 10 ft each way";
    EXPECT_EQ(lineweightknown(footing, true), std::optional<double>(0)) << "a footing without bars weighs 0";

    totals_chart chart;
    chart_options o;
    o.estimating = true;
    std::vector<barline> list{barline{}, grid, footing};
    const chart_outcome counted = totalschartfromlines(list, chart, o);
    EXPECT_EQ(counted.notexpanded, 0);
    EXPECT_EQ(counted.incomplete, 0);
}

TEST_F(fcngenerator_test, AFailedStepLosesOnlyItself) {
    // The first bar of each direction lies one spacing in; the width bars' own spacing is so
    // large that their count overflows: they are lost, the length bars are still generated.
    parmslines.setvalue(444, "1");
    parmslines.setvalue(445, "GRIX");
    barline f = gridbars(1000, 480, {{11, std::numeric_limits<std::int32_t>::max()}});
    f.code = "GRIX";
    EXPECT_EQ(generate(f), (std::vector<made>{{18, 480, "LW 9runs@12\", Lap 12\"", ""},
                                             {9, 136, "1 run=2x10' + 1 SHORT", ""}}));
    EXPECT_TRUE(outcome.built);
    EXPECT_EQ(outcome.failedsteps, 1);
    EXPECT_NE(fcnincompletetext(outcome), "");

    install_fcngenerator();
    app.estimatingmode = true;
    EXPECT_EQ(lineweightknown(f, true), std::nullopt) << "a partial weight is not a weight";
    totals_chart chart;
    chart_options o;
    o.estimating = true;
    const chart_outcome counted = totalschartfromlines(std::vector<barline>{barline{}, f}, chart, o);
    EXPECT_EQ(counted.incomplete, 1);
    EXPECT_FALSE(counted.complete());
}

TEST_F(fcngenerator_test, TheCommonTailMarksTheLines) {
    cfg.automarkstyle = 1;
    barline f = linebars();
    generate(f);
    EXPECT_FALSE(isblank(lines[1].mark));
    EXPECT_FALSE(isblank(lines[2].mark));
    EXPECT_NE(lines[1].mark, lines[2].mark);
    app.estimatingmode = true;
    barline e = linebars();
    generate(e);
    EXPECT_TRUE(isblank(lines[1].mark)) << "no automatic marks in estimating mode";
}

TEST_F(fcngenerator_test, GridNotesAndDirections) {
    barline square = gridbars(1000, 1000);
    const std::vector<made> s = generate(square);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0], (made{44, 480, "22runs@12\", Lap 12\"", ""}));
    EXPECT_EQ(s[1], (made{22, 136, "1 run=2x10' + 1 SHORT", ""}));
    EXPECT_EQ(s[2], s[0]);
    EXPECT_EQ(s[3], s[1]);
    EXPECT_EQ(square.qty, 0);

    barline longer = gridbars(1000, 480);
    const std::vector<made> l = generate(longer);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], (made{22, 480, "LW 11runs@12\", Lap 12\"", ""}));
    EXPECT_EQ(l[1], (made{11, 136, "1 run=2x10' + 1 SHORT", ""}));
    EXPECT_EQ(l[2], (made{22, 480, "SW 22runs@12\", Lap 12\"", ""}));

    app.estimatingmode = true;
    barline estimate = gridbars(1000, 480);
    generate(estimate);
    EXPECT_EQ(estimate.qty, 0) << "GRID leaves the function line's quantity at 0 in every mode";
}

TEST_F(fcngenerator_test, GridLayersAndGrix) {
    barline one = gridbars(1000, 480);
    const std::vector<made> single = generate(one);
    barline two = gridbars(1000, 480, {{12, 2}});
    const std::vector<made> doubled = generate(two);
    ASSERT_EQ(doubled.size(), single.size());
    for (std::size_t i = 0; i < single.size(); ++i) EXPECT_EQ(doubled[i].qty, 2 * single[i].qty);

    // GRIX inputs 10 to 13 are the width bars' own; at 0 it is the GRID. Its clearance,
    // hook code and layers are inputs 14 to 16.
    barline grid = gridbars(1000, 480, {{6, 24}, {10, 12}, {11, 1}, {12, 3}});
    barline grix = gridbars(1000, 480, {{6, 24}, {14, 12}, {15, 1}, {16, 3}});
    grix.code = "GRIX";
    const std::vector<made> a = generate(grid);
    const std::vector<barline> gridlines = lines;
    const std::vector<made> b = generate(grix);
    EXPECT_EQ(a, b);
    EXPECT_EQ(gridlines, lines);

    barline sized = gridbars(1000, 480, {{10, 4}, {11, 96}});
    sized.code = "GRIX";
    const std::vector<made> w = generate(sized);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(trimvalue(lines[3].szgr), "4");
    EXPECT_EQ(w[2].qty, 12) << "width bars at their own spacing";
    EXPECT_EQ(trimvalue(lines[1].szgr), "#5");
}

} // namespace
} // namespace tlv
