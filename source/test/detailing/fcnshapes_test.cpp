// The curved and polygonal function codes through the whole generator: circular ties (CTI,
// CTIS), donut rings (DNUT), ellipses (ELLI), circular areas (CIRC, RADI), hexagonal and
// octagonal mats (HEXA, OCTA), multiple lengths (MLEN) and wire mesh (MESH).
#include "detailing/fcngenerator.h"

#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/hooklengths.h"
#include "detailing/made_lines.h"
#include "records/matline.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tlv {
namespace {

// Positions of the lettered dimensions in dim. They follow the alphabet up to G at 7 but not after
// it: O is 9, H (used by number below) is 10, K is 11 and R is 12.
constexpr int sA = 1, sB = 2, sG = 7, sO = 9, sK = 11, sR = 12;

class fcnshapes_test : public ::testing::Test {
  protected:
    // The arc-height limit as the preferences give it when line 343 is empty: 88 inches.
    void SetUp() override {
        // The limit is kept both as a number and as text, and the two have to agree: 7 ft 4 inches
        // is 88 inches, 88 x 4 = 352.
        cfg.parmlen343 = 352;
        cfg.parmlen343text = "7-4";
    }
    // f is passed by reference because the generator may write into the function line: swapped
    // radii, filled-in inputs or a quantity. Several tests check f afterwards.
    std::vector<made> generate(barline& f) {
        outcome = fcngeneratebarlines(f, lines, weight);
        return madelines(lines, outcome.linecount);
    }
    // Counts from 1 and includes comment lines. With one comment line in front, at(2) is the same
    // line as bars()[0].
    barline& at(int i) { return lines[static_cast<std::size_t>(i)]; }
    // The lines that are not comment lines.
    std::vector<made> bars() const {
        std::vector<made> out;
        for (int i = 1; i <= outcome.linecount; ++i) {
            const barline& b = lines[static_cast<std::size_t>(i)];
            if (trimvalue(b.code) != "C") out.push_back({b.qty, b.taglen, trimvalue(b.comment), trimvalue(b.typ)});
        }
        return out;
    }
    // Comment lines carry their text in commentexpanded, while the notes of bar lines are in
    // comment.
    std::vector<std::string> comments() const {
        std::vector<std::string> out;
        for (int i = 1; i <= outcome.linecount; ++i) {
            const barline& b = lines[static_cast<std::size_t>(i)];
            if (trimvalue(b.code) == "C") out.push_back(trimvalue(b.commentexpanded));
        }
        return out;
    }

    std::vector<barline> lines;
    double weight = 0;
    fcnbars_outcome outcome;
};

barline shapeline(const char* code, std::map<int, std::int32_t> inputs, const char* size = "#5") {
    barline f;
    f.code = code;
    f.szgr = size;
    f.qty = 1;
    for (const auto& [k, v] : inputs) f.dfinputs[k] = v;
    return f;
}

// ---- CTI and CTIS: 1 Diametr, 2 Span, 3 Spacing, 4 Stock, 5 Lap, 6 Qty, 7 Clrance.

TEST_F(fcnshapes_test, CircularTieOfOneBarIsARing) {
    // The clearance comes off both sides: 96 - 2 x 6 = 84. Around that is about 264, and with the
    // lap of 120 the bar is 384, well within the stock, so one closed tie is enough.
    barline f = shapeline("CTI", {{1, 96}, {4, 2400}, {5, 120}, {6, 5}, {7, 6}});
    EXPECT_EQ(generate(f), (std::vector<made>{{5, 384, "", "T3"}}));
    EXPECT_TRUE(outcome.complete());
    EXPECT_EQ(at(1).dim[sO], 84);
    EXPECT_EQ(at(1).dim[sK], 120);

    barline s = shapeline("CTIS", {{1, 96}, {4, 2400}, {5, 120}, {6, 5}, {7, 6}}, "5");
    generate(s);
    ASSERT_EQ(outcome.linecount, 1);
    EXPECT_EQ(at(1).qty, 5);
    EXPECT_EQ(trimvalue(at(1).typ), "T3A");
    EXPECT_EQ(at(1).dim[sO], 84);
    EXPECT_EQ(at(1).dim[sK], 120);
    const std::int16_t hook = hooklenforsize(1, "T3A", 5, true);
    // Without this check a missing hook length of 0 would agree with empty dimensions, and the two
    // comparisons below would prove nothing.
    ASSERT_GT(hook, 0);
    EXPECT_EQ(at(1).dim[sA], hook);
    EXPECT_EQ(at(1).dim[sG], hook);
}

TEST_F(fcnshapes_test, CircularTieRadiusRoundsHalfToEven) {
    // The diameter is halved and rounded before it is doubled again: 85 / 2 = 42.5 becomes 42,
    // hence 84 and not 85 or 86.
    barline f = shapeline("CTI", {{1, 85}, {4, 2400}, {5, 120}, {6, 1}});
    generate(f);
    ASSERT_EQ(outcome.linecount, 1);
    EXPECT_EQ(at(1).dim[sO], 84) << "42.5 rounds to 42";
}

TEST_F(fcnshapes_test, HoopOfSeveralBarsGivesArcsWithoutHooks) {
    // Diameter 300: a hoop of 942, two lapped 10 ft bars (2 x 432) and a short bar of 78 + 48.
    for (const char* code : {"CTI", "CTIS"}) {
        // Half the circle is 471: the 480 bar is just above it and gets type 37, the 126 bar is
        // below it and gets type 9. Five ties of two long bars each make 10. CTIS drops its hooks
        // here, so both codes give the same arcs.
        barline f = shapeline(code, {{1, 300}, {4, 480}, {5, 48}, {6, 5}});
        generate(f);
        ASSERT_EQ(outcome.linecount, 2) << code;
        EXPECT_EQ(at(1).qty, 10) << code;
        EXPECT_EQ(trimvalue(at(1).typ), "37") << code << ": longer than half the circle";
        EXPECT_EQ(at(1).dim[sB], 480) << code;
        EXPECT_EQ(at(1).dim[sR], 150) << code;
        EXPECT_EQ(at(1).dim[sA], 0) << code;
        EXPECT_EQ(at(2).qty, 5) << code;
        EXPECT_EQ(trimvalue(at(2).typ), "9") << code;
        EXPECT_EQ(at(2).dim[sB], 126) << code;
        EXPECT_EQ(at(2).dim[sA], 0) << code;
    }
}

TEST_F(fcnshapes_test, NoTiesNoLine) {
    // There is neither a quantity nor a span and spacing to work one out from, so the tie count is
    // 0 and no line is made.
    barline f = shapeline("CTI", {{1, 96}, {4, 2400}, {5, 120}});
    generate(f);
    EXPECT_EQ(outcome.linecount, 0);
}

// ---- DNUT: 1 Radius1, 2 Radius2, 3 Spacing, 4 Stock, 5 Lap, 6 Clrance, 7 Deg<360,
// 8 Clr<360, 9 BndALL1.

TEST_F(fcnshapes_test, DonutOfRadius1AloneIsOneRing) {
    // A ring of radius 3 ft: 905 around, two lapped 10 ft bars and a short bar raised to 5 ft.
    barline f = shapeline("DNUT", {{1, 144}, {4, 480}, {5, 48}, {6, 12}});
    // The missing second radius is written back as the first, which makes the run a single ring.
    // The short bar would be 905 - 2 x 432 + 48 = 89 and is raised to 240. The ring keeps radius
    // 144 although a clearance is given.
    generate(f);
    EXPECT_EQ(f.dfinputs[2], 144);
    EXPECT_EQ(comments(), (std::vector<std::string>{"place arc bars to make a circle, lap 12\""}));
    EXPECT_EQ(bars(), (std::vector<made>{{2, 480, "3-00 rad circ Lap 12\"", "37"},
                                         {1, 240, "3-00 rad, lap w/above", "9"}}));
    EXPECT_EQ(at(2).dim[sR], 144);
    EXPECT_EQ(at(3).dim[sR], 144);
    EXPECT_TRUE(outcome.complete());
}

TEST_F(fcnshapes_test, DonutRadiiSwappedAndSpacingZeroGivesTwoRings) {
    // The larger radius is put first in the function line itself. Without a spacing, the distance
    // between the radii is used: 144 - 96 = 48, the 12 inches of the comment.
    barline f = shapeline("DNUT", {{1, 96}, {2, 144}, {4, 480}, {5, 48}});
    generate(f);
    EXPECT_EQ(f.dfinputs[1], 144);
    EXPECT_EQ(f.dfinputs[2], 96);
    EXPECT_EQ(comments(), (std::vector<std::string>{"spac @ 12\"  place from ctr to ext edge, lap 12\""}));
    const std::vector<made> b = bars();
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(at(2).dim[sR], 144);
    EXPECT_EQ(at(4).dim[sR], 96);
    EXPECT_EQ(b[2], (made{1, 480, "2-00 rad circ Lap 12\"", "37"}));
}

TEST_F(fcnshapes_test, DonutSectorOfNinetyDegreesGivesQuarterArcs) {
    barline f = shapeline("DNUT", {{1, 144}, {4, 480}, {5, 48}, {7, 90}, {8, 0}});
    generate(f);
    // Int(2 x 3.14159 x 144 / 4) = 226, one open arc shorter than the stock.
    EXPECT_EQ(bars(), (std::vector<made>{{1, 226, "3-00 rad sector Lap 12\"", "9"}}));
    // The comment has 48 characters as it stands; ", lap 12"" would bring it to 57, so it is left
    // out and not cut short.
    barline w = shapeline("DNUT", {{1, 144}, {2, 96}, {3, 48}, {4, 480}, {5, 48}, {7, 90}});
    generate(w);
    EXPECT_EQ(comments(), (std::vector<std::string>{"circ sector 90 deg. @ 12\"  place ctr to ext edge"}))
        << "the lap text would pass 50 characters";
    // An angle of 4 degrees is too small to count as a sector, and 360 is no longer one. Both fall
    // back to the full ring with its long and short bar.
    for (std::int32_t angle : {4, 360}) {
        barline c = shapeline("DNUT", {{1, 144}, {4, 480}, {5, 48}, {7, angle}});
        generate(c);
        EXPECT_EQ(bars().size(), 2u) << angle << " degrees is a full circle";
    }
}

TEST_F(fcnshapes_test, DonutInMillimetresRaisesTheShortBarToFiveFeet) {
    // In metric mode the same inputs are millimetres, so no factor of 4 applies. The short bar
    // goes from 883 to 900 and then to 1524, as the 5 ft minimum is the last step.
    app.imperialmode = false;
    app.metricmode = true;
    // 6283 around: one lapped 6 m bar and a short bar of 583 + 300, raised to three laps
    // and then to 5 ft (1524 mm).
    barline f = shapeline("DNUT", {{1, 1000}, {4, 6000}, {5, 300}});
    generate(f);
    EXPECT_EQ(bars(), (std::vector<made>{{1, 6000, "1000 rad circ Lap 300mm", "37"},
                                         {1, 1524, "1000 rad, lap w/above", "9"}}));
}

TEST_F(fcnshapes_test, DonutInEstimatingModeHasNoCommentLine) {
    app.estimatingmode = true;
    barline f = shapeline("DNUT", {{1, 144}, {4, 480}, {5, 48}});
    generate(f);
    EXPECT_TRUE(comments().empty());
    EXPECT_EQ(at(1).qty, 2);
    EXPECT_EQ(f.qty, 1) << "the ring count stays on the function line";
}

TEST_F(fcnshapes_test, DonutEqualPiecesWithAStockNoLongerThanItsLapMakesNoRing) {
    // This setting divides the ring into equal pieces instead of full stock bars and a short one.
    // 905 / 3 is rounded to 302, and with the lap of 48 each piece is 350, less than half the
    // circle and so type 9.
    cfg.parmline414 = true;
    barline f = shapeline("DNUT", {{1, 144}, {4, 480}, {5, 48}});
    generate(f);
    // 905 around: Int(904 / 432) + 1 = 3 pieces of 302, each with its lap.
    EXPECT_EQ(bars(), (std::vector<made>{{3, 350, "3-00 radius circle", "9"}}));

    // Stock less lap is the length one bar gains, here 48 - 48 = 0, and it is the divisor of the
    // piece count. The ring is given up and counted as a failed step.
    barline g = shapeline("DNUT", {{1, 144}, {4, 48}, {5, 48}});
    generate(g);
    EXPECT_TRUE(bars().empty());
    EXPECT_EQ(outcome.failedsteps, 1) << "the user is told the ring could not be made";
}

// ---- ELLI: 1 RadLong, 2 RadShrt, 3 Span, 4 Spacing, 5 Stock, 6 Lap, 7 Clrance.

TEST_F(fcnshapes_test, EllipseRadiiSwappedAndShortSpanMakesOneRun) {
    // The longer radius is put first in the function line. The span of 10 is shorter than the
    // spacing of 48, which leaves a single run.
    barline f = shapeline("ELLI", {{1, 200}, {2, 300}, {3, 10}, {4, 48}, {5, 480}, {6, 40}});
    app.estimatingmode = true;
    generate(f);
    EXPECT_EQ(f.dfinputs[1], 300);
    EXPECT_EQ(f.dfinputs[2], 200);
    EXPECT_EQ(f.qty, 1);
}

TEST_F(fcnshapes_test, EllipseStockHalvedDownToFiveFeet) {
    // A circle of radius 143 (898 around): 40, 20 and 10 ft stock give 1, 1 and 3 bars, so the
    // run is laid out with 5 ft pieces: four of 240 and one of 98 + 40.
    barline f = shapeline("ELLI", {{1, 155}, {2, 155}, {3, 10}, {4, 48}, {5, 1920}, {6, 40}, {7, 12}});
    generate(f);
    // The notes are spread over the first three bars of the run: its name, the clearance, then
    // spacing and lap. The further bars have none.
    EXPECT_EQ(bars(), (std::vector<made>{{1, 240, "outer run - center LW", "9"},
                                         {1, 240, "clearance = 3\"", "9"},
                                         {1, 240, "space @12\", Lap 10\"", "9"},
                                         {1, 240, "", "9"},
                                         {1, 138, "", "9"}}));
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(at(i).dim[sR], 143) << i;
}

TEST_F(fcnshapes_test, EllipseLapNoteWithoutSpacing) {
    // The stock is already 5 ft, so nothing is halved. Without a spacing the third note keeps just
    // the lap, 40 / 4 = 10 inches.
    barline f = shapeline("ELLI", {{1, 155}, {2, 155}, {5, 240}, {6, 40}, {7, 12}});
    generate(f);
    ASSERT_GE(outcome.linecount, 3);
    EXPECT_EQ(trimvalue(at(3).comment), "Lap 10\"");
}

// ---- CIRC: 1 Diametr, 2 Spacing, 3 Stock, 4 Lap, 5 Clrance, 6 Hook, 7 Hk=0to2,
// 8 E.W.= 2, 9 Layers, 10 CtrBar1.

TEST_F(fcnshapes_test, CircularAreaSpacingAboveTheClearDiameterMakesNothing) {
    // A spacing of 120 does not fit into a diameter of 100, so the whole function makes no lines,
    // not even the comment.
    barline f = shapeline("CIRC", {{1, 100}, {2, 120}, {3, 720}, {4, 48}});
    generate(f);
    EXPECT_EQ(outcome.linecount, 0);
}

TEST_F(fcnshapes_test, CircularAreaEachWayInTwoLayersTimesFour) {
    // Without a centre bar the rows start half a spacing from the centre, at 24, 72, 120, 168 and
    // 216. Each row has a twin on the other side, hence five lines with quantity 2. The first
    // chord is 2 x sqrt(240 x 240 - 24 x 24) = 477.6, cut to 477.
    barline oneway = shapeline("CIRC", {{1, 480}, {2, 48}, {3, 720}, {4, 48}});
    generate(oneway);
    EXPECT_EQ(comments(), (std::vector<std::string>{"spac @ 12\" one-way, place from center to ext edge"}));
    const std::vector<made> single = bars();
    ASSERT_EQ(single.size(), 5u);
    EXPECT_EQ(single[0], (made{2, 477, "-06 off of center", ""})); // chord at 24 of a 240 radius

    barline f = shapeline("CIRC", {{1, 480}, {2, 48}, {3, 720}, {4, 48}, {8, 2}, {9, 2}});
    generate(f);
    EXPECT_EQ(comments(), (std::vector<std::string>{"spac @ 12\" 1/2 EW place from center to ext edge"}));
    // Two directions times two layers multiply each quantity by 4; lengths and notes have to stay
    // the same.
    std::vector<made> fourfold = single;
    for (made& m : fourfold) m.qty *= 4;
    EXPECT_EQ(bars(), fourfold);
}

TEST_F(fcnshapes_test, CircularAreaCentreBarIsNotDoubled) {
    // The centre row has no twin, so it counts once and is as long as the full diameter.
    barline f = shapeline("CIRC", {{1, 480}, {2, 48}, {3, 720}, {4, 48}, {10, 1}});
    generate(f);
    const std::vector<made> b = bars();
    ASSERT_GE(b.size(), 2u);
    EXPECT_EQ(b[0], (made{1, 480, "@ center line", ""}));
    EXPECT_EQ(b[1].qty, 2);
}

// ---- RADI: 1 Radius, 2 Spacing, 3 Stock, 4 Lap, 5 Clrance, 6-8 InRad#1-3, 9 Deg<360.

TEST_F(fcnshapes_test, RadialBars) {
    struct tcase {
        const char* what;
        std::int32_t r1, r2, r3;
        std::vector<made> bars;
    };
    // The edge is about 3016 long: 3016 / 48 = 62.8, taken as 63 spaces, plus one bar makes 64.
    // Each inner radius shortens a share of the bars, such as 480 - 120 = 360, with the shortest
    // listed first. Halving gives 32, 16 and 16; thirds give 21, 21 and 22, the odd bar going to
    // the longest.
    for (const tcase& t : {tcase{"no inner radius", 0, 0, 0, {{64, 480, "", ""}}},
                           tcase{"only InRad#3", 0, 0, 120, {{64, 360, "", ""}}},
                           tcase{"two inner radii", 0, 240, 120, {{32, 240, "", ""}, {32, 360, "", ""}}},
                           tcase{"ratios pass: halves", 48, 120, 240,
                                 {{32, 240, "", ""}, {16, 360, "", ""}, {16, 432, "", ""}}},
                           tcase{"ratios fail: thirds", 48, 100, 400,
                                 {{21, 80, "", ""}, {21, 380, "", ""}, {22, 432, "", ""}}}}) {
        barline f = shapeline("RADI", {{1, 480}, {2, 48}, {3, 720}, {4, 48}, {6, t.r1}, {7, t.r2}, {8, t.r3}});
        EXPECT_EQ(generate(f), t.bars) << t.what;
    }
}

TEST_F(fcnshapes_test, RadialBarCountStaysOnTheFunctionLineUnlessTheRunIsLapped) {
    app.estimatingmode = true;
    barline f = shapeline("RADI", {{1, 480}, {2, 48}, {3, 720}, {4, 48}});
    generate(f);
    EXPECT_EQ(f.qty, 64);
    // A radius of 960 is longer than the stock of 720, so each radial bar has two pieces. A single
    // bar count would not describe the line, and it is set to 0.
    barline g = shapeline("RADI", {{1, 960}, {2, 480}, {3, 720}, {4, 48}});
    generate(g);
    EXPECT_EQ(g.qty, 0);
}

TEST_F(fcnshapes_test, RadialBarsOfASectorAndOfStockLengths) {
    // A quarter edge of 754 has 15.7 spaces, taken as 16, and so 17 bars. The same rule gives 14
    // for the 6032 of the second case: 12.6 spaces, taken as 13, plus one.
    barline f = shapeline("RADI", {{1, 480}, {2, 48}, {3, 720}, {4, 48}, {9, 90}});
    generate(f);
    // 754 along a quarter of the edge: 17 bars.
    EXPECT_EQ(bars(), (std::vector<made>{{17, 480, "", ""}}));
    // A stock bar covers 720 - 48 = 672 of the 960, and the remaining 288 already includes the 48
    // it shares with the lap.
    barline g = shapeline("RADI", {{1, 960}, {2, 480}, {3, 720}, {4, 48}});
    generate(g);
    // 6032 around: 14 bars of one 720 stock bar and a closing 288 (240 + the lap).
    EXPECT_EQ(bars(), (std::vector<made>{{14, 720, "", ""}, {14, 288, "", ""}}));
}

// ---- HEXA and OCTA: 1 Radi-OR, 2 LenSide, 3 Clrance, 4 Spacing, 5 Stock, 6 Lap,
// 7 MatLayrs, 8 EdgSize, 9 EdgLayrs, 10 EdgLap, 11 Out-Out (OCTA 12 Typ14=1, 13 CtrBar1).

TEST_F(fcnshapes_test, HexagonMatRows) {
    // Distances are quarter inches from the centre line, so the spacing of 12 is 3 inches and the
    // first row at 6 is the 1 1/2 inches written as -012. Half the side is 60, which ends the
    // middle band after the row at 54.
    barline f = shapeline("HEXA", {{2, 120}, {4, 12}, {5, 720}, {6, 48}});
    generate(f);
    EXPECT_EQ(comments(),
              (std::vector<std::string>{"Hexagon Mat Bars", "Vert Face to Face", "Vert Mat", "Horz Mat"}));
    const std::vector<made> b = bars();
    ASSERT_EQ(b.size(), 1u + 5u + 9u);
    // The middle band: five rows each side at 6 to 54, bars of 2 x 103.92.
    EXPECT_EQ(b[0], (made{10, 208, "spa3\", 1st bar -012 from CL", ""}));
    // These rows lie at 66 to 114, where the hexagon narrows: the length is 2 x (120 - x) x 1.732,
    // so 187 at 66 and 21 at 114.
    const std::vector<std::int32_t> outer{187, 145, 104, 62, 21};
    for (std::size_t i = 0; i < outer.size(); ++i) {
        EXPECT_EQ(b[1 + i].qty, 2) << i;
        EXPECT_EQ(b[1 + i].taglen, outer[i]) << i;
    }
    EXPECT_EQ(b[1].note, "1-05 off of center"); // 66 to the inch
    // The horizontal rows follow from b[6]. Their length is 240 - 2 x y / 1.732: 233 at y = 6, and
    // 122 at the ninth row, y = 102, the last one below the 103.92 to the flat side.
    EXPECT_EQ(b[6].taglen, 233);
    EXPECT_EQ(b[14].taglen, 122);
    EXPECT_EQ(trimvalue(f.szgr), "#5");
}

TEST_F(fcnshapes_test, HexagonAcrossFlatsWinsOverRadiusAndSide) {
    barline a = shapeline("HEXA", {{1, 999}, {2, 500}, {4, 12}, {5, 720}, {6, 48}, {11, 207}});
    barline b = shapeline("HEXA", {{11, 207}, {4, 12}, {5, 720}, {6, 48}});
    generate(a);
    // The bars are copied out before the second generate, which writes into the same lines. The
    // 999 and 500 in the first function line must leave no trace.
    const std::vector<made> first = bars();
    generate(b);
    EXPECT_EQ(first, bars());
    EXPECT_EQ(first[0].taglen, 207);
}

TEST_F(fcnshapes_test, HexagonEdgeBars) {
    cfg.parmlen343 = 352;
    cfg.parmlen343text = "7-4";
    barline f = shapeline("HEXA", {{2, 120}, {4, 12}, {5, 720}, {6, 48}, {8, 5}, {10, 24}});
    generate(f);
    EXPECT_EQ(comments().back(), "Hexagon Edge Bars");
    const barline& edge = at(outcome.linecount);
    EXPECT_EQ(trimvalue(edge.typ), "3");
    EXPECT_EQ(trimvalue(edge.mark), "5EB1");
    EXPECT_EQ(trimvalue(edge.szgr), "5");
    // One bent bar covers a whole side and half of both neighbours, 120 + 2 x 60 = 240, or two
    // sides. Three bars close the hexagon.
    EXPECT_EQ(edge.qty, 3);
    EXPECT_EQ(edge.dim[3], 72);  // C: half the side and half the lap
    EXPECT_EQ(edge.dim[4], 120); // D: the side
    EXPECT_EQ(edge.dim[10], 62); // H: 72 x sin(pi / 3)
    EXPECT_EQ(trimvalue(f.szgr), "#5") << "the function line gets its own size back";

    // Only the text form of the limit is changed, and that is enough to change the result: the
    // edge bars go by the text. The limit of 24 holds the bent leg at 24 instead of 72, its height
    // becomes 24 x 0.866 = 21, and straight bars are added before the bent ones.
    cfg.parmlen343text = "0-6";
    barline g = shapeline("HEXA", {{2, 120}, {4, 12}, {5, 720}, {6, 48}, {8, 5}, {10, 24}});
    generate(g);
    EXPECT_EQ(comments().back(), "Hexagon Edge Bars, use Str Bars to Lap Bent");
    const barline& straight = at(outcome.linecount - 1);
    const barline& bent = at(outcome.linecount);
    EXPECT_EQ(straight.qty, 3);
    EXPECT_EQ(straight.taglen, 72);
    EXPECT_TRUE(isblank(straight.typ));
    EXPECT_EQ(trimvalue(bent.typ), "3");
    EXPECT_EQ(bent.dim[3], 24);
    EXPECT_EQ(bent.dim[10], 21);
}

TEST_F(fcnshapes_test, OctagonWithCentreBar) {
    // With a bar on the centre line, the rows in the middle band are at 0, 12 and 24, within half
    // the side of 25. That is 1 + 2 x 2 = 5 bars one way and 10 for both ways. Outer rows occur on
    // two sides and in two directions, hence 4.
    barline f = shapeline("OCTA", {{2, 50}, {4, 12}, {5, 720}, {6, 48}, {13, 1}});
    generate(f);
    EXPECT_EQ(comments().front(), "Octagon Mat Bars");
    const std::vector<made> b = bars();
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b[0].qty, 10) << "4 x 3 - 2 bars a layer in the middle band";
    EXPECT_EQ(b[0].note, "spa3\", plc from CL");
    for (std::size_t i = 1; i < b.size(); ++i) EXPECT_EQ(b[i].qty, 4) << i;
}

TEST_F(fcnshapes_test, OctagonType14EdgeBars) {
    cfg.parmlen343 = 352;
    cfg.parmlen343text = "7-4";
    barline f = shapeline("OCTA", {{2, 50}, {4, 12}, {5, 720}, {6, 48}, {8, 5}, {9, 2}, {10, 24}, {12, 1}});
    generate(f);
    EXPECT_EQ(comments().back(), "Octagon Edge Bars");
    const barline& edge = at(outcome.linecount);
    EXPECT_EQ(trimvalue(edge.typ), "14");
    EXPECT_EQ(edge.qty, 4) << "two a layer";
}

TEST_F(fcnshapes_test, MatWithStockNotLongerThanItsLapTellsWhy) {
    // The mats handle this case differently from the donut ring: no step counts as failed and the
    // outcome is complete, but the text still gives the reason. A maintainer should therefore not
    // take complete() to mean that bars were made.
    for (const char* code : {"HEXA", "OCTA"}) {
        barline f = shapeline(code, {{2, 120}, {4, 12}, {5, 48}, {6, 48}});
        generate(f);
        EXPECT_EQ(outcome.linecount, 0) << code;
        EXPECT_TRUE(outcome.complete()) << code;
        EXPECT_EQ(fcnincompletetext(outcome), std::string(code) +
                                                  ": the stock length 1'-0\" is not longer than the lap 1'-0\", so no "
                                                  "mat bars were made.")
            << code;
    }
    // A stock that was not given counts as 0 and gets the same message, with the length written as
    // a plain 0.
    barline z = shapeline("HEXA", {{2, 120}, {4, 12}, {6, 48}});
    generate(z);
    EXPECT_EQ(fcnincompletetext(outcome),
              "HEXA: the stock length 0 is not longer than the lap 1'-0\", so no mat bars were made.");
    // Without a spacing there is no mat to lay out, so nothing is made and no reason is given.
    barline f = shapeline("HEXA", {{2, 120}, {5, 720}, {6, 48}});
    generate(f);
    EXPECT_EQ(outcome.linecount, 0) << "no spacing";
    EXPECT_EQ(fcnincompletetext(outcome), "");
}

// ---- MLEN: 1 Span, 2 Spacing, 3 Qty, 4-9 Len 1-6, 10 Clrance, 11 Hook, 12 L=2,H=3.

TEST_F(fcnshapes_test, MultipleLengthsAddedTogether) {
    struct tcase {
        const char* what;
        std::map<int, std::int32_t> in;
        std::vector<made> bars;
    };
    // The lengths are added first and the clearance comes off the sum once at both ends: 360 - 2 x
    // 3 = 354. Without a quantity, span and spacing supply it: (486 - 6) / 48 + 1 = 11. If these
    // are missing too, no line is made.
    for (const tcase& t : {tcase{"two lengths", {{3, 5}, {4, 240}, {5, 120}}, {{5, 360, "", ""}}},
                           tcase{"clearance", {{3, 5}, {4, 240}, {5, 120}, {10, 3}}, {{5, 354, "", ""}}},
                           tcase{"from span and spacing", {{1, 486}, {2, 48}, {4, 240}, {10, 3}}, {{11, 234, "", ""}}},
                           tcase{"heavy bent class", {{3, 5}, {4, 240}, {12, 3}}, {{5, 240, "", "H"}}},
                           tcase{"no bars", {{4, 240}, {12, 3}}, {}}}) {
        barline f = shapeline("MLEN", t.in);
        EXPECT_EQ(generate(f), t.bars) << t.what;
    }
}

TEST_F(fcnshapes_test, MultipleLengthsWithAHook) {
    barline f = shapeline("MLEN", {{3, 2}, {4, 240}, {11, 24}, {12, 2}});
    generate(f);
    ASSERT_EQ(outcome.linecount, 1);
    EXPECT_EQ(trimvalue(at(1).typ), "L") << "the function line has no bend type";
    // A fresh line is used so that nothing the first run wrote into f can affect this one. With a
    // bend type given, the hook of 24 and the length of 240 become dimensions A and B of the bent
    // bar.
    barline g = shapeline("MLEN", {{3, 2}, {4, 240}, {11, 24}, {12, 2}});
    g.typ = "2";
    generate(g);
    EXPECT_EQ(trimvalue(at(1).typ), "2");
    EXPECT_EQ(at(1).dim[sA], 24);
    EXPECT_EQ(at(1).dim[sB], 240);
}

// ---- MESH: 1 Length, 2 Width, 3 Scrap, 4 Clrance.

TEST_F(fcnshapes_test, MeshSheetsOrRolls) {
    // The sheet size is chosen to equal the mesh area exactly: 480 x 480 is 10 x 10 ft, 100 square
    // feet.
    cfg.meshsheetsqftdefault = 100;
    cfg.meshrollsqftdefault = 750;
    test::put_material(1, "M", "", "S6X6");
    test::put_material(2, "M", "", "R6X6");
    struct tcase {
        const char* size;
        std::int32_t scrap, qty, sheets, rolls;
    };
    // A scrap of 1 pushes the area just over one sheet, so two are needed, while a single roll of
    // 750 is still enough. Both counts are written to inputs 6 and 7, and the material decides
    // which becomes the quantity: sheets for S6X6, rolls for R6X6.
    for (const tcase& t : {tcase{"S6X6", 0, 1, 1, 1}, tcase{"S6X6", 1, 2, 2, 1}, tcase{"R6X6", 1, 1, 2, 1}}) {
        barline f = shapeline("MESH", {{1, 480}, {2, 480}, {3, t.scrap}}, t.size);
        app.estimatingmode = true;
        EXPECT_EQ(generate(f), (std::vector<made>{{t.qty, 0, "", ""}})) << t.size << " " << t.scrap;
        EXPECT_EQ(f.qty, t.qty);
        EXPECT_EQ(f.dfinputs[6], t.sheets);
        EXPECT_EQ(f.dfinputs[7], t.rolls);
    }
}

} // namespace
} // namespace tlv
