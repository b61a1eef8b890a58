// The COLV, CMUV and VARY branches through the generator: column verticals of full stock
// bars and closing bars, masonry wall lifts with their notes, joins, top hooks and locations,
// and bars of varying length across a span.
#include "detailing/fcngenerator.h"

#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/made_lines.h"
#include "support/recording_sound.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tlv {
namespace {

class verticals_test : public ::testing::Test {
  protected:
    static barline fcnline(const char* code, std::map<int, std::int32_t> in) {
        barline f;
        f.code = code;
        f.szgr = "5";
        f.qty = 1;
        for (const auto& [k, v] : in) f.dfinputs[k] = v;
        return f;
    }
    std::vector<made> generate(barline& f) {
        double weight = 0;
        outcome = fcngeneratebarlines(f, lines, weight);
        return madelines(lines, outcome.linecount);
    }
    // The lengths of the generated bars, comment lines left out.
    std::vector<std::int32_t> barlengths(barline& f) {
        generate(f);
        std::vector<std::int32_t> out;
        for (int i = 1; i <= outcome.linecount; ++i) {
            const barline& b = lines[static_cast<std::size_t>(i)];
            if (!sametext(b.code, "C")) out.push_back(b.taglen);
        }
        return out;
    }
    std::vector<barline> lines;
    fcnbars_outcome outcome;
    recording_sound sound;
};

// COLV inputs: 1 Length, 2 Span, 3 Spacing, 4 Stock, 5 Lap, 6 Qty, 7 Clrance.
TEST_F(verticals_test, ColumnVerticals) {
    struct tcase {
        const char* name;
        std::map<int, std::int32_t> in;
        std::vector<made> expected;
    };
    const tcase cases[] = {
        {"shorter than the stock", {{1, 480}, {4, 720}, {5, 48}, {6, 4}, {7, 6}}, {{4, 468, "", ""}}},
        {"no stock: full-length bars", {{1, 960}, {5, 48}, {6, 4}, {7, 6}}, {{4, 948, "", ""}}},
        {"stock bars and closing bars", {{1, 1600}, {4, 720}, {5, 48}, {6, 3}}, {{6, 720, "", ""}, {3, 256, "", ""}}},
        {"a whole number of lapped stock bars", {{1, 1404}, {4, 720}, {5, 48}, {6, 4}, {7, 6}}, {{8, 720, "", ""}}},
        {"span and spacing", {{1, 480}, {2, 492}, {3, 48}, {4, 720}, {7, 6}}, {{11, 468, "", ""}}},
        {"the count wins", {{1, 480}, {2, 492}, {3, 48}, {4, 720}, {6, 4}, {7, 6}}, {{4, 468, "", ""}}},
    };
    for (const tcase& c : cases) {
        barline f = fcnline("COLV", c.in);
        EXPECT_EQ(generate(f), c.expected) << c.name;
        EXPECT_TRUE(outcome.complete()) << c.name;
    }
    // A lap as long as the stock: no bar as long as the whole column, the generation incomplete.
    barline lapped = fcnline("COLV", {{1, 4800}, {4, 960}, {5, 960}, {6, 4}});
    for (const made& m : generate(lapped)) EXPECT_LT(m.taglen, 4800) << "no bar of the whole run";
    EXPECT_FALSE(outcome.complete());
    EXPECT_GE(outcome.failedsteps, 1);
    barline none = fcnline("COLV", {{1, 480}, {4, 720}});
    EXPECT_TRUE(generate(none).empty()) << "no count, no bars";
    EXPECT_EQ(sound.beeps, 1);
}

// CMUV inputs: 1 WallHt, 2 Clr-top, 3 Span, 4 Spacing, 5 Qty, 6 LiftHt, 7 Lap, 8 1or2bar,
// 9 TopHook, 10 Hk=0to2.
barline wall(std::map<int, std::int32_t> more = {}) {
    std::map<int, std::int32_t> in{{1, 480}, {3, 960}, {4, 96}, {6, 192}, {7, 48}, {8, 1}};
    for (const auto& [k, v] : more) in[k] = v;
    barline f;
    f.code = "CMUV";
    f.szgr = "5";
    f.qty = 1;
    for (const auto& [k, v] : in) f.dfinputs[k] = v;
    return f;
}

TEST_F(verticals_test, WallLiftsAtEveryLocation) {
    barline f = wall();
    EXPECT_EQ(generate(f), (std::vector<made>{{2, 240, "CMU Verts@24\" LAP 12\"", ""},
                                             {1, 96, "TOP CMU Vert Bars", ""}}));
    EXPECT_EQ(lines[1].req, 11) << "11 locations";
    EXPECT_EQ(lines[2].req, 11);

    barline narrow = wall({{3, 40}, {4, 48}});
    generate(narrow);
    EXPECT_EQ(lines[1].req, 2) << "a span shorter than the spacing: one bar at each end";

    barline one = wall({{8, 0}});
    generate(one);
    EXPECT_EQ(one.dfinputs[8], 1);
    EXPECT_EQ(lines[1].qty, 2);

    barline two = wall({{8, 2}});
    generate(two);
    EXPECT_EQ(lines[1].qty, 4) << "two bars a location";
    EXPECT_EQ(lines[2].qty, 2);
}

TEST_F(verticals_test, ManyLocationsGoIntoTheQuantity) {
    barline f = wall();
    f.req = 100; // 11 x 100 locations
    EXPECT_EQ(generate(f), (std::vector<made>{{22, 240, "CMU Verts@24\" LAP 12\"", ""},
                                             {11, 96, "TOP CMU Vert Bars", ""}}));
    EXPECT_EQ(lines[1].req, 100);

    app.estimatingmode = true;
    barline e = wall();
    EXPECT_EQ(generate(e)[0].qty, 22);
    EXPECT_EQ(e.qty, 0) << "two lines: no count on the function line";
}

TEST_F(verticals_test, TheTopBarJoinsTheLastLift) {
    cfg.parmline396 = 12; // a top bar up to 12 inches past its lap joins
    barline f = wall();
    EXPECT_EQ(generate(f), (std::vector<made>{{1, 240, "CMU Verts@24\" LAP 12\"", ""},
                                             {1, 288, "TOP CMU Vert Bars", ""}}));
    cfg.parmline396 = 11;
    barline g = wall();
    EXPECT_EQ(generate(g)[1].taglen, 96);
    cfg.parmline460 = 72; // the joined bar up to 72 inches
    barline h = wall();
    EXPECT_EQ(generate(h)[1].taglen, 288);
}

TEST_F(verticals_test, AHookedTopBar) {
    // 432 = two lifts lapped exactly: the last full bar becomes the hooked top bar.
    barline f = wall({{1, 432}, {9, 24}});
    const std::vector<made> made = generate(f);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].qty, 1);
    EXPECT_EQ(made[1].qty, 1);
    EXPECT_EQ(made[1].note, "TOP CMU Vert Bars");
    EXPECT_EQ(made[1].type, "2");
    EXPECT_EQ(lines[2].dim[1], 24);
    EXPECT_EQ(lines[2].dim[2], 240);
}

TEST_F(verticals_test, MetricWallNoteHasNoMm) {
    app.imperialmode = false;
    app.metricmode = true;
    barline f = wall({{1, 3000}, {3, 4000}, {4, 400}, {6, 1200}, {7, 800}});
    EXPECT_EQ(generate(f), (std::vector<made>{{1, 2000, "CMU Verts@400 LAP 800", ""},
                                             {1, 1800, "TOP CMU Vert Bars", ""}}));
    EXPECT_EQ(lines[1].req, 11);
}

// VARY inputs: 1 Length1, 2 Length2, 3 Span, 4 Spacing, 5 Stock, 6 Lap, 7 Qty, 8 Clrance,
// 9 Hook #1, 10 Hook #2, 11 Hk=0to2.
TEST_F(verticals_test, VaryingLengthsAcrossASpan) {
    barline f = fcnline("VARY", {{1, 100}, {2, 40}, {3, 120}, {4, 24}});
    EXPECT_EQ(barlengths(f), (std::vector<std::int32_t>{100, 88, 76, 64, 52, 40}));
    EXPECT_EQ(f.qty, 0);
    EXPECT_EQ(trimvalue(lines[2].comment), "Run #1 of6");

    barline swapped = fcnline("VARY", {{1, 40}, {2, 100}, {3, 120}, {4, 24}});
    EXPECT_EQ(barlengths(swapped), (std::vector<std::int32_t>{100, 88, 76, 64, 52, 40}));
    EXPECT_EQ(swapped.dfinputs[1], 100);
    EXPECT_EQ(swapped.dfinputs[2], 40);

    barline cleared = fcnline("VARY", {{1, 100}, {2, 40}, {3, 120}, {4, 24}, {8, 3}});
    EXPECT_EQ(barlengths(cleared).front(), 92) << "Int(100 - 6 + (3 / 120) x -60)";
}

TEST_F(verticals_test, VaryingLengthsOfATypedCount) {
    barline f = fcnline("VARY", {{1, 100}, {2, 40}, {4, 24}, {7, 4}});
    EXPECT_EQ(barlengths(f), (std::vector<std::int32_t>{100, 80, 60, 40}));
    EXPECT_EQ(f.dfinputs[3], 0) << "the span lent to the bars is put back";
    EXPECT_EQ(f.qty, 0);

    barline one = fcnline("VARY", {{1, 100}, {2, 40}, {7, 1}});
    EXPECT_EQ(barlengths(one), (std::vector<std::int32_t>{100}));
    EXPECT_EQ(one.dfinputs[3], 0);

    app.estimatingmode = true;
    barline e = fcnline("VARY", {{1, 100}, {2, 40}, {3, 120}, {4, 24}});
    generate(e);
    EXPECT_EQ(e.qty, 0) << "in estimating mode too";
}

TEST_F(verticals_test, ACountNoListCanHoldIsRefusedBeforeAnyBar) {
    // One line a bar: more typed bars than 32767 lines are a failed step, and no bar is made
    // (10,000,000 bars once ran 15.8 s past the full list).
    for (std::int32_t qty : {32768, 33000, 10000000, 2000000000}) {
        barline f = fcnline("VARY", {{1, 100}, {2, 40}, {7, qty}});
        generate(f);
        EXPECT_EQ(outcome.failedsteps, 1) << qty;
        EXPECT_EQ(outcome.linecount, 0) << qty;
        EXPECT_FALSE(outcome.complete()) << qty;
        EXPECT_EQ(f.dfinputs[3], 0) << qty << ": no span is left lent";
    }
    // The bars and the run's note line: 32,766 bars fill the list to its last line.
    barline full = fcnline("VARY", {{1, 100}, {2, 40}, {7, 32766}});
    generate(full);
    EXPECT_EQ(outcome.failedsteps, 0);
    EXPECT_EQ(outcome.linecount, 32767) << "a list filled to the last line is complete";
    barline onemore = fcnline("VARY", {{1, 100}, {2, 40}, {7, 32767}});
    generate(onemore);
    EXPECT_EQ(outcome.failedsteps, 1) << "the last bar finds the list full";
    EXPECT_EQ(outcome.linecount, 32767);
}

TEST_F(verticals_test, BarsOfSeveralLinesStopAtTheLineLimit) {
    // Bars longer than the stock take more than one line each: the bars stop where the list is
    // full, the generation says it is incomplete, and the span is put back.
    barline f = fcnline("VARY", {{1, 1000}, {2, 900}, {5, 480}, {6, 48}, {7, 20000}});
    generate(f);
    EXPECT_EQ(outcome.linecount, 32767);
    EXPECT_EQ(outcome.failedsteps, 1);
    EXPECT_EQ(f.dfinputs[3], 0);
}

} // namespace
} // namespace tlv
