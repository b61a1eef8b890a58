// Columns: the bar layout of a section, the vertical bars of a lift, the tie zones and the
// COLM branch through the whole generator.
#include "detailing/colmbars.h"

#include "common/numbers.h"
#include "common/text.h"
#include "core/state.h"
#include "detailing/colmties.h"
#include "detailing/fcngenerator.h"
#include "detailing/fcnsteps.h"
#include "detailing/hooklengths.h"
#include "detailing/made_lines.h"
#include "detailing/tiedims.h"
#include "weights/lineweight.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tlv {
namespace colmbars_tests {

// Exercises column detailing at three levels: the layout, tie and note helpers called directly,
// the vertical bars through generated(), and the whole generator through the colm_test fixture.
// Inputs are sparse maps from question number to value laid over a default column, so a test names
// just what it changes. Bars and lines are numbered from 1 and slot 0 stays unused, which is why
// vectors are one longer than their content. Lengths are quarter inches unless a test switches the
// app to metric. The constants here index barline::dim.
constexpr int sA = 1, sB = 2, sC = 3, sD = 4, sG = 7, sH = 10;

// N and M are the bars along the two pairs of faces. The corners belong to both, so 4 x 4 gives 2
// x 8 - 4 = 12 bars plus the unused slot 0. M is not passed on by itself: it reaches colmbarsplace
// through the size of the vector. The wanted size of the second group goes in through qty2 and
// comes back as the number placed.
std::vector<colmbar> section(std::int32_t N, std::int32_t M, std::int32_t& qty2) {
    std::vector<colmbar> bars(static_cast<std::size_t>(2 * (N + M) - 4) + 1);
    colmbarsplace(bars, true, 96, 96, 6, qty2, N, 4, "", 0);
    return bars;
}

// Bars 1 to 4 run along one face and 5 to 8 along the opposite one, so the corners are the ends of
// those two rows. Bars 9 to 12 fill the two remaining sides between the corners, 9 and 10 at the
// low x, 11 and 12 at the high x.
TEST(colmbars_test, FourByFourSectionNumbering) {
    std::int32_t qty2 = 0;
    const std::vector<colmbar> bars = section(4, 4, qty2);
    ASSERT_EQ(bars.size(), 13U);
    std::vector<int> corners;
    for (int i = 1; i <= 12; ++i)
        if (bars[static_cast<std::size_t>(i)].corner) corners.push_back(i);
    EXPECT_EQ(corners, (std::vector<int>{1, 4, 5, 8}));
    // Centres 6 + 1 (the #4 tie's radius) from the faces.
    for (int i : {9, 10}) EXPECT_DOUBLE_EQ(bars[static_cast<std::size_t>(i)].x, 7) << i;
    for (int i : {11, 12}) EXPECT_DOUBLE_EQ(bars[static_cast<std::size_t>(i)].x, 89) << i;
    // Centres run from 7 to 96 - 7 = 89, and four bars leave three gaps, so each gap is 82 / 3.
    EXPECT_DOUBLE_EQ(bars[9].y, 7 + 82.0 / 3);
    EXPECT_DOUBLE_EQ(bars[2].x, 7 + 82.0 / 3);
    EXPECT_DOUBLE_EQ(bars[5].y, 89);
    // A corner counts for the side faces too: face 3 takes 1 and 5 beside its own 9 and 10, face 4
    // takes 4 and 8 beside 11 and 12.
    for (int i : {9, 10, 1, 5}) EXPECT_TRUE(colmbaronface(3, i, 12, 4)) << i;
    for (int i : {11, 12, 4, 8}) EXPECT_TRUE(colmbaronface(4, i, 12, 4)) << i;
    EXPECT_FALSE(colmbaronface(3, 11, 12, 4));
    EXPECT_FALSE(colmbaronface(5, 1, 12, 4));
}

TEST(colmbars_test, SecondGroupIsCutAndSpread) {
    std::int32_t qty2 = 5;
    std::vector<colmbar> corners = section(2, 2, qty2);
    EXPECT_EQ(qty2, 0) << "four corners only";
    for (std::size_t i = 1; i < corners.size(); ++i) EXPECT_FALSE(corners[i].isbar2);

    qty2 = 20;
    const std::vector<colmbar> bars = section(4, 4, qty2);
    EXPECT_EQ(qty2, 8) << "cut to n - 4";
    // The corners stay in the first group, so a request of 20 flags exactly the eight bars between
    // them.
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(bars[static_cast<std::size_t>(i)].isbar2, !bars[static_cast<std::size_t>(i)].corner) << i;
}

// With 8 bars and 3 along the first face, 1, 3, 4 and 6 are the corners and come first; 2, 5, 7
// and 8 follow. A position past the last bar, here the ninth, gives 0 and no bar number.
TEST(colmbars_test, VisitingOrderCornersThenFacesFromBothEnds) {
    std::vector<std::int32_t> order;
    for (int k = 1; k <= 9; ++k) order.push_back(colmbarvisitorder(k, 8, 3));
    EXPECT_EQ(order, (std::vector<std::int32_t>{1, 3, 4, 6, 2, 5, 7, 8, 0}));
}

// A 24 in square column of 3 x 3 #8 bars from the floor, 12 ft to the next floor.
colminputs column(std::map<int, std::int32_t> more = {}) {
    colminputs in;
    // Questions 1 and 2 are the sides (96 is 24 in), 3 the cover, 10 the lift (576 is 12 ft), 11
    // the bar size, 17 and 18 the bars a face and 33 the tie size.
    std::map<int, std::int32_t> v{{1, 96}, {2, 96}, {3, 6}, {10, 576}, {11, 8}, {17, 3}, {18, 3}, {33, 4}};
    // Entries of the caller replace defaults with the same key, so a test can also switch a
    // default off by passing 0.
    for (const auto& [k, x] : more) v[k] = x;
    for (const auto& [k, x] : v) in.input[static_cast<std::size_t>(k)] = x;
    return in;
}

// Adds a matching section above: 4 and 5 its sides, 16 its bar size, 25 and 26 its bars a face,
// and 15 the lap of 120 (30 in). The caller's entries win over these, and these over the defaults
// of column(), so a key of either set can be changed here.
colminputs samesectionabove(std::map<int, std::int32_t> more = {}) {
    std::map<int, std::int32_t> v{{4, 96}, {5, 96}, {16, 8}, {25, 3}, {26, 3}, {15, 120}};
    for (const auto& [k, x] : more) v[k] = x;
    return column(v);
}

// The vector starts with slot 0 and one blank line. When no bar is made that blank line is all
// that remains, so the tests for "nothing made" look for a size of 2 and a quantity of 0 rather
// than an empty vector. A caller interested in the placed lower section gets a copy through keep.
std::vector<barline> generated(colminputs in, std::vector<colmbar>* keep = nullptr) {
    std::vector<barline> lines(2);
    std::vector<colmbar> lower, upper;
    colmbarsgenerate(lines, lower, upper, true, in);
    if (keep) *keep = lower;
    return lines;
}

std::vector<made> madeof(const std::vector<barline>& lines) {
    return madelines(lines, static_cast<int>(lines.size()) - 1);
}

// The bars end 12 under the lift: 576 - 12 = 564, with the 12 coming from input 29. All 2 x (3 +
// 3) - 4 = 8 bars are alike and come out as one line.
TEST(colmbars_test, NoColumnAboveStopsEveryBarBelowTheFloor) {
    const std::vector<barline> lines = generated(column({{25, 1}, {26, 1}, {29, 12}, {16, 8}, {28, 24}}));
    EXPECT_EQ(madeof(lines), (std::vector<made>{{8, 564, "VB term below FF", ""}}));
    EXPECT_EQ(trimvalue(lines[1].szgr), "8");
}

TEST(colmbars_test, HooksOfStoppedBars) {
    struct c {
        std::int32_t top, bottom;
        const char* type;
    };
    const std::int32_t hook = hooklenforsize(1, "2", 8, false);
    // The expected hook is looked up in the same table the generator uses. Were it 0, the
    // comparisons below would also pass on dimensions that were never filled in.
    ASSERT_GT(hook, 0);
    // Equal codes at top and bottom give type 2 and differing ones type 8; the straight part B and
    // both hook dimensions are the same for either.
    for (const c k : {c{90, 91, "8"}, c{90, 90, "2"}}) {
        const std::vector<barline> lines = generated(column({{29, 12}, {30, k.top}, {32, k.bottom}}));
        ASSERT_GE(lines.size(), 2U);
        const barline& b = lines[1];
        EXPECT_EQ(trimvalue(b.typ), k.type);
        EXPECT_EQ(b.dim[sB], 564);
        EXPECT_EQ(b.dim[sA], hook);
        EXPECT_EQ(b.dim[sG], hook);
        EXPECT_EQ(trimvalue(b.comment), "VB term below FF");
    }
}

TEST(colmbars_test, SameSectionsWithoutCranksAreStraightAndMerged) {
    const std::vector<barline> lines = generated(samesectionabove());
    // With cranks allowed the #8 bars crank into the bars above.
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(trimvalue(lines[1].typ), "3");
    EXPECT_EQ(lines[1].qty, 8);
    EXPECT_EQ(lines[1].dim[sH], 8) << "the two diameters";
    // The three parts add up to 528 + 48 + 120 = 696, which is the lift of 576 plus the lap of
    // 120. The straight bars below, made with cranks switched off, have that same length.
    EXPECT_EQ(lines[1].dim[sB], 528);
    EXPECT_EQ(lines[1].dim[sC], 48);
    EXPECT_EQ(lines[1].dim[sD], 120);

    colminputs in = samesectionabove();
    in.nocrank = true;
    EXPECT_EQ(madeof(generated(in)), (std::vector<made>{{8, 696, "", ""}}));
}

// Input 6 shifts the section above; 12 quarter inches are the 3 in that still link and 13 are one
// step too far. Cranks are off so that only the linking decides the result.
TEST(colmbars_test, BarsLinkUpToThreeInchesApart) {
    for (const std::int32_t shift : {12, 13}) {
        colminputs in = samesectionabove({{6, shift}});
        in.nocrank = true;
        const std::vector<made> lines = madeof(generated(in));
        int linked = 0;
        // A linked bar carries no note here, so the quantities of the lines without one are
        // summed, however the bars are spread over lines.
        for (const made& m : lines)
            if (m.note.empty()) linked += m.qty;
        EXPECT_EQ(linked, shift == 12 ? 8 : 0) << shift;
    }
}

// A lap of 1 is read as a code and not as a length. Each of the 8 bars gets a coupler, listed on a
// line of its own with the size ACC and no length. When the sizes differ, as with 8 below and 6
// above, both lines name the transition coupler by the two sizes.
TEST(colmbars_test, LapOfOneUnitIsACoupler) {
    const std::vector<barline> lines = generated(samesectionabove({{15, 1}}));
    EXPECT_EQ(madeof(lines), (std::vector<made>{{8, 572, "VB use COUPLER", ""}, {8, 0, "COUPLER", ""}}));
    EXPECT_EQ(trimvalue(lines[2].szgr), "ACC");
    EXPECT_EQ(trimvalue(lines[2].accdesc), "COUPLER");

    const std::vector<barline> transition = generated(samesectionabove({{15, 1}, {16, 6}}));
    ASSERT_EQ(transition.size(), 3U);
    EXPECT_EQ(trimvalue(transition[1].comment), "VB use #8-#6 TRAN CPLR");
    EXPECT_EQ(trimvalue(transition[2].comment), "#8-#6 TRAN CPLR");
}

// Cranks are left allowed, so the straight bar of 576 + 120 = 696 follows from the small size
// alone; the #8 bars of the same column crank.
TEST(colmbars_test, SmallBarsNeverCrank) {
    const std::vector<barline> lines = generated(samesectionabove({{11, 5}, {16, 5}}));
    // Beside the bar above: 1 + 2.5 off in x over 696 up.
    EXPECT_EQ(madeof(lines), (std::vector<made>{{8, 696, "VB lap w/above bar", ""}}));
}

TEST(colmbars_test, SectionWithOneBarAFaceMakesNothing) {
    const std::vector<barline> lines = generated(column({{17, 1}, {18, 3}}));
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[1].qty, 0);
}

// Each section would hold 2 x (320 + 320) - 4 = 1,276 bars. The empty lower section shows that the
// missing size is noticed before the vectors are even sized.
TEST(colmbars_test, NoBarSizeMakesNothingBeforeTheLayout) {
    // 320 bars a face and no size for any bar, below or above: nothing is laid out.
    std::vector<colmbar> lower;
    const std::vector<barline> lines =
        generated(column({{11, 0}, {17, 320}, {18, 320}, {25, 320}, {26, 320}, {4, 96}, {5, 96}}), &lower);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[1].qty, 0);
    EXPECT_TRUE(lower.empty()) << "no bar was placed";
}

TEST(colmbars_test, ASectionOfMoreBarsThanTheLinesHoldIsRefusedBeforeTheLayout) {
    // 8,193 bars a face: 2 x (8193 + 8193) - 4 = 32,768 bars, one more than the lines hold.
    for (const auto& [below, above] : {std::pair{8193, 0}, std::pair{3, 8193}, std::pair{1000000000, 0}}) {
        // The pairs put the oversized section below, then above a valid one. The last gives
        // 3,999,999,996 bars, beyond a signed 32-bit integer, so the count has to be judged before
        // it can wrap to a small or negative number.
        colminputs in = column({{17, below}, {18, below}, {25, above}, {26, above}, {16, 8}});
        std::vector<barline> lines(2);
        std::vector<colmbar> lower, upper;
        EXPECT_THROW(colmbarsgenerate(lines, lower, upper, true, in), fcnstep_error) << below << " " << above;
        // Both sections are checked before either is laid out: in the second case the valid 3 x 3
        // section below stays empty as well.
        EXPECT_TRUE(lower.empty());
        EXPECT_TRUE(upper.empty());
    }
}

TEST(colmbars_test, BarsAboveWithoutABarBelowGetDowels) {
    // Four corners below, eight bars above: the four middle bars above are doweled 24 in down.
    const std::vector<barline> lines =
        generated(samesectionabove({{17, 2}, {18, 2}, {28, 24}}));
    const std::vector<made> all = madeof(lines);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), (made{4, 144, "VB dowel bar", ""}));
    EXPECT_EQ(all.front().qty, 4);
    EXPECT_EQ(all.front().type, "3") << "the corners crank into the corners above";
}

// ---- Tie zones

std::vector<double> heights(const std::vector<colmtierow>& rows, int zone) {
    // The rows keep the order in which they were placed, so comparing the result checks the
    // direction of filling as well as the heights.
    std::vector<double> out;
    for (const colmtierow& r : rows)
        if (r.zone == zone) out.push_back(r.height);
    return out;
}

// Ties go from 12 in steps of 48 up to 540; the next would stand at 588, above the lift of 576,
// and the last tie is set at 552 instead. Comparing the row count with the expected heights shows
// that no other zone placed a tie. The single blank bar has no crank and adds none.
TEST(colmbars_test, RemainderSpacingAloneFillsTheLiftBottomUp) {
    std::vector<colmtierow> rows;
    colmtiezonescompute(column({{35, 12}, {38, 48}}), std::vector<colmbar>(2), rows);
    std::vector<double> expected;
    for (int h = 12; h <= 540; h += 48) expected.push_back(h);
    expected.push_back(552);
    EXPECT_EQ(heights(rows, 0), expected);
    EXPECT_EQ(rows.size(), expected.size());
}

TEST(colmbars_test, CouplerCodeMakesLapZonesOneFootAndCouplerCrankTies) {
    std::vector<colmbar> bars(2);
    // The crank ties depend on the bar's shape: this one is offset by 8 and its path has a point
    // at 528. The two ties asked for by input 44 stand 16 and 32 above that point, at 544 and 560,
    // and each is offset by 4, half of the crank.
    bars[1].crankoffset = 8;
    bars[1].points = 4;
    bars[1].path[2][2] = 528;
    std::vector<colmtierow> rows;
    colmtiezonescompute(column({{38, 48}, {39, 16}, {40, 1}, {44, 2}}), bars, rows);
    EXPECT_EQ(heights(rows, 3), (std::vector<double>{32, 16})) << "48 down to 8, 48 itself a body tie";
    EXPECT_EQ(heights(rows, 5), (std::vector<double>{544, 560}));
    for (const colmtierow& r : rows)
        if (r.zone == 5) {
            EXPECT_EQ(r.offset, 4);
        }
    EXPECT_TRUE(heights(rows, 6).empty());

    // Inputs 42 and 44 still ask for ties below and over the crank, but with no cranked bar there
    // is no height to place them from, so both zones stay empty.
    std::vector<colmtierow> uncranked;
    colmtiezonescompute(column({{38, 48}, {39, 16}, {40, 1}, {42, 2}, {44, 2}}), std::vector<colmbar>(2), uncranked);
    EXPECT_TRUE(heights(uncranked, 5).empty());
    EXPECT_TRUE(heights(uncranked, 1).empty());
}

// No spacing is given for the lap zone, and a step of 0 could never climb through it. One tie at
// 200 + 48 = 248 stands for the whole zone.
TEST(colmbars_test, ZeroSpacingPlacesOneTieAtTheZoneTop) {
    std::vector<colmtierow> rows;
    colmtiezonescompute(column({{12, 200}, {40, 48}}), std::vector<colmbar>(2), rows);
    EXPECT_EQ(heights(rows, 3), (std::vector<double>{248}));
}

TEST(colmbars_test, ZonesMergeUntilAnotherKindStandsBetween) {
    const auto row = [](double h, double zone) { return colmtierow{h, 0, 16, zone, 1}; };
    // The rows are deliberately out of height order: the merge sorts them first, since "between"
    // is judged by height. After sorting, 40, 56 and 72 are neighbours of one kind, so 40 takes
    // the count of 3. The merged rows stay in the vector with a count of 0.
    std::vector<colmtierow> rows{row(40, 4), row(8, 4), row(24, 0), row(56, 4), row(72, 4)};
    colmzonesmerge(rows);
    std::vector<double> counts;
    for (const colmtierow& r : rows) counts.push_back(r.count);
    EXPECT_EQ(heights(rows, 4), (std::vector<double>{8, 40, 56, 72}));
    EXPECT_EQ(counts, (std::vector<double>{1, 1, 3, 0, 0})) << "8 stopped by the body tie at 24";

    std::vector<colmtierow> gap{row(8, 4), colmtierow{24, 0, 16, 0, 0}, row(40, 4)};
    colmzonesmerge(gap);
    EXPECT_EQ(gap[0].count, 2) << "a zone without ties does not stop the merge";
}

// The word for a zone depends on more than its number: zones 1 and 8 read differently once cranks
// are off and in54 is set, and STIRRUPS is shortened to STIR. The spacing is passed by reference
// because metric jobs adjust it, from 133 to 130 below, while imperial ones leave it alone.
TEST(colmbars_test, ZoneNotes) {
    struct c {
        std::int16_t zone;
        const char* word;
        bool nocrank;
        std::int32_t in54;
        const char* note;
    };
    for (const c k : {c{0, "TIES", false, 0, "Col TIES"}, c{3, "STIRRUPS", false, 0, "STIR over vb1lap"},
                      c{1, "TIES", false, 0, "TIES below crank"}, c{1, "TIES", true, 1, "ties below beam/slab"},
                      c{5, "TIES", false, 0, "TIES over cplr"}, c{8, "TIES", false, 0, "alignment ties"},
                      c{8, "TIES", true, 4, "ties over lap abv NFF"}}) {
        std::string note;
        std::int32_t spacing = 133;
        colmnotetext(k.zone, k.word, note, spacing, k.nocrank, k.in54);
        EXPECT_EQ(note, k.note);
        EXPECT_EQ(spacing, 133);
    }
    app.imperialmode = false;
    app.metricmode = true;
    std::string note;
    std::int32_t spacing = 133;
    colmnotetext(8, "TIES", note, spacing, false, 0);
    EXPECT_EQ(spacing, 130);
}

// ---- The branch

class colm_test : public ::testing::Test {
  protected:
    std::vector<std::string> notes() const {
        std::vector<std::string> out;
        for (int i = 1; i <= outcome.linecount; ++i) out.push_back(trimvalue(lines[static_cast<std::size_t>(i)].comment));
        return out;
    }
    // The function line goes in by reference and can come back changed, so tests read f again
    // after this call. Lines and outcome are replaced each time, and at() and notes() show the
    // latest run.
    void generate(barline& f) { outcome = fcngeneratebarlines(f, lines, weight); }
    const barline& at(int i) const { return lines[static_cast<std::size_t>(i)]; }
    std::vector<barline> lines;
    double weight = 0;
    fcnbars_outcome outcome;
};

// Four #8 corner bars stopped below the floor; bottom ties at 4 in up to 14 in, then 12 in.
barline colmline(std::map<int, std::int32_t> more = {}) {
    barline f;
    f.code = "COLM";
    f.szgr = "8";
    f.qty = 1;
    // Two bars a face leave just the 2 x 4 - 4 = 4 corners. Inputs 35 to 37 place the bottom ties
    // at 8, 24, 40 and 56, that is from 8 every 16 over a height of 48; input 38 spaces the rest
    // at 48.
    std::map<int, std::int32_t> v{{1, 96},  {2, 96},  {3, 6},  {10, 576}, {11, 8},  {17, 2},
                                  {18, 2},  {29, 12}, {33, 4}, {35, 8},   {36, 16}, {37, 48}, {38, 48}};
    for (const auto& [k, x] : more) v[k] = x;
    for (const auto& [k, x] : v) f.dfinputs[k] = x;
    return f;
}

TEST_F(colm_test, NothingMadeGivesNoLinesAndSaysSo) {
    barline f = colmline({{17, 0}, {18, 0}});
    generate(f);
    EXPECT_EQ(outcome.linecount, 0);
    EXPECT_EQ(trimvalue(f.szgr), "8");
    // rfind with position 0 can match only at the very start, so this tests the beginning of the
    // text and leaves the remainder free.
    EXPECT_EQ(fcnincompletetext(outcome).rfind("COLM: this column makes no bars.", 0), 0U);
}

TEST_F(colm_test, BarsThenMergedTieZones) {
    barline f = colmline();
    generate(f);
    // T1 ties carry their note on a line of their own.
    EXPECT_EQ(notes(),
              (std::vector<std::string>{"VB term below FF", "", "TIES bottom ties @4\"", "", "Col TIES @12\""}));
    EXPECT_EQ(at(1).qty, 4);
    EXPECT_EQ(at(2).qty, 4) << "the four bottom ties of one kind and spacing";
    EXPECT_EQ(at(4).qty, 12);
    EXPECT_EQ(trimvalue(at(2).typ), "T1");
    EXPECT_EQ(at(2).dim[sA], hooklenforsize(1, "T1", 4, true));
    EXPECT_EQ(trimvalue(f.szgr), "4") << "the function line keeps the tie size";
}

// colmbarsgenerate throws for such a section. Through the generator the exception does not reach
// the caller; it is counted as one failed step and leaves no lines.
TEST_F(colm_test, ASectionOfMoreBarsThanTheLinesHoldIsAFailedStep) {
    barline f = colmline({{17, 8193}, {18, 8193}});
    generate(f);
    EXPECT_EQ(outcome.failedsteps, 1);
    EXPECT_EQ(outcome.linecount, 0);
    EXPECT_FALSE(outcome.complete());
}

TEST_F(colm_test, ASectionOfManyBarsAFaceIsGeneratedWhole) {
    // 1,675 #8 bars a face below and above (6,696 bars, each lapped with the bar above it):
    // this once did not end in 60 s; every bar is linked and the alike lines are merged.
    barline f = colmline({{17, 1675}, {18, 1675}, {4, 96}, {5, 96}, {16, 8}, {25, 1675}, {26, 1675}, {15, 120}});
    generate(f);
    EXPECT_TRUE(outcome.complete());
    ASSERT_EQ(outcome.linecount, 9);
    EXPECT_EQ(at(1).qty, 6696);
    // The lift of 576 plus the lap of 120, the same length as in the small columns above.
    EXPECT_EQ(at(1).taglen, 696);
    EXPECT_EQ(trimvalue(at(1).comment), "VB lap w/above bar");
    EXPECT_EQ(at(2).qty, 4) << "the ties do not depend on the bar count";
}

TEST_F(colm_test, CouplersThroughTheGenerator) {
    barline f = colmline({{4, 96}, {5, 96}, {15, 1}, {16, 8}, {25, 2}, {26, 2}});
    generate(f);
    EXPECT_TRUE(outcome.complete());
    ASSERT_GE(outcome.linecount, 2);
    EXPECT_EQ(trimvalue(at(1).comment), "VB use COUPLER");
    EXPECT_EQ(at(1).qty, 4);
    EXPECT_EQ(trimvalue(at(2).szgr), "ACC");
    EXPECT_EQ(trimvalue(at(2).accdesc), "COUPLER");
    EXPECT_EQ(at(2).qty, 4);
}

TEST_F(colm_test, TieTypeHooksAndWords) {
    // Inputs are numbers, so the tie type travels as the code that textcodenumber makes of its
    // text. Without input 34 the ties are T1, as in the tests above.
    barline t5 = colmline({{34, textcodenumber("T5")}});
    generate(t5);
    ASSERT_GE(outcome.linecount, 2);
    EXPECT_EQ(trimvalue(at(2).typ), "T5");
    EXPECT_EQ(at(2).taglen, 126) << "a T5 tie has its hooks and width, so a tag length";

    barline s1 = colmline({{34, textcodenumber("S1")}});
    generate(s1);
    // An S1 type changes the wording of every tie note from TIES to STIR; the order of the lines
    // stays as it is for T1.
    EXPECT_EQ(notes(),
              (std::vector<std::string>{"VB term below FF", "", "STIR bottom ties @4\"", "", "Col STIR @12\""}));
    EXPECT_EQ(trimvalue(at(2).typ), "S1");
}

} // namespace colmbars_tests
} // namespace tlv
