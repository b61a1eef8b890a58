// The footing codes through the whole generator: spread footings (FPAD) with their mats and
// standees, continuous footings (FCON) with their runs, transverse bars, ties, keyway,
// dowels and standees.
#include "detailing/fcngenerator.h"

#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcnfootings.h"
#include "detailing/made_lines.h"
#include "platform/dialogs.h"
#include "store/stocklap.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tlv {
namespace fcnfootings_tests {

// Sends FPAD and FCON function lines through fcngeneratebarlines and compares the lines that come
// back. squarefooting() and wallfooting() supply a working set of numbered inputs, and each test
// overrides the few it is about, often with 0 to switch a part off. generate() keeps the raw lines
// and the outcome in the fixture, where at() and notes() read them afterwards. The function line
// is passed by reference, so tests also check what was written back into it. Lengths are quarter
// inches, and the constants here index barline::dim.
constexpr int sB = 2, sD = 4, sF = 6, sH = 10, sK = 11;

class fcnfootings_test : public ::testing::Test {
  protected:
    // With 60 ft stock a run such as 456 stays in one piece. A test that wants laps gives its own
    // stock and lap in inputs 13 and 14.
    void SetUp() override {
        stklaptable(4, 1) = 2880; // #5: 60 ft stock, 30 in lap
        stklaptable(4, 2) = 120;
        stklaptable(3, 1) = 2880; // #4
        stklaptable(3, 2) = 96;
    }
    std::vector<made> generate(barline& f) {
        outcome = fcngeneratebarlines(f, lines, weight);
        return madelines(lines, outcome.linecount);
    }
    barline& at(int i) { return lines[static_cast<std::size_t>(i)]; }
    std::vector<std::string> notes() const {
        std::vector<std::string> out;
        for (int i = 1; i <= outcome.linecount; ++i) {
            const barline& b = lines[static_cast<std::size_t>(i)];
            // A line with code C holds its text in commentexpanded, not in comment, so it is shown
            // by its code to keep its place in the order visible.
            out.push_back(trimvalue(b.code) == "C" ? "C" : trimvalue(b.comment));
        }
        return out;
    }

    std::vector<barline> lines;
    double weight = 0;
    fcnbars_outcome outcome;
};

barline footing(const char* code, std::map<int, std::int32_t> inputs) {
    barline f;
    f.code = code;
    f.szgr = "5";
    f.qty = 1;
    for (const auto& [k, v] : inputs) f.dfinputs[k] = v;
    return f;
}

// ---- FPAD: 3 W, 4 L, 5 DP, 7-10 top/bottom qty and size, 12/13 spacing, 14 MC, 21 CS,
// 26/27 standee size and spacing, 28 shape.

barline squarefooting(std::map<int, std::int32_t> more = {}) {
    std::map<int, std::int32_t> in{{3, 288}, {4, 288}, {5, 96}, {10, 5}, {13, 48}, {21, 12}};
    for (const auto& [k, v] : more) in[k] = v;
    return footing("FPAD", in);
}

TEST_F(fcnfootings_test, SquareFootingIsOneDirectionDoubled) {
    barline f = squarefooting();
    // Bars are 288 - 2 x 12 = 264 long. Over the same 264, a spacing of 48 gives 5.5, so 6 spaces
    // and 7 bars; the note keeps the 7 of one direction while the quantity is doubled to 14.
    EXPECT_EQ(generate(f), (std::vector<made>{{0, 0, "", ""}, {14, 264, "7 Bars EW Bot @ 12\"", ""}}));
    EXPECT_EQ(trimvalue(at(1).code), "C");
    EXPECT_EQ(trimvalue(at(1).commentexpanded), "6'-0\" SQ SPREAD FTG");
    EXPECT_EQ(trimvalue(at(2).szgr), "5");
    EXPECT_EQ(f.dfinputs[20], 8) << "missing clearances are written into the line";
    EXPECT_EQ(f.dfinputs[22], 12);
}

TEST_F(fcnfootings_test, RectangularFootingMatsBothWaysNotDoubled) {
    barline f = footing("FPAD", {{3, 288}, {4, 384}, {5, 96}, {8, 5}, {10, 5}, {12, 48}, {13, 48}, {21, 12}});
    // The long bars are 384 - 24 = 360 and number 7 across 264. The short bars of 264 are spread
    // along 360: 360 / 48 = 7.5, so 8 spaces and 9 bars. The bottom mat comes before the top mat.
    EXPECT_EQ(generate(f), (std::vector<made>{{0, 0, "", ""},
                                              {7, 360, "7 Bars Bot @ 12\"", ""},
                                              {9, 264, "9 Bars Bot @ 12\"", ""},
                                              {7, 360, "7 Bars Top @ 12\"", ""},
                                              {9, 264, "9 Bars Top @ 12\"", ""}}));
    EXPECT_EQ(trimvalue(at(1).commentexpanded), "6'-0\" x 8'-0\" SPREAD FTG");
}

TEST_F(fcnfootings_test, MatOfSizeZeroMakesNothingAndAFewBarsBecomeTwo) {
    // No bottom size; the top mat's typed count of 1 and no spacing give 2 bars, doubled.
    barline f = squarefooting({{10, 0}, {7, 1}, {8, 5}});
    EXPECT_EQ(generate(f), (std::vector<made>{{0, 0, "", ""}, {4, 264, "2 Bars EW Top", ""}}));
}

TEST_F(fcnfootings_test, CustomerSwitch23CallsTheBarsRuns) {
    app.custswitch23 = true;
    barline f = squarefooting();
    generate(f);
    ASSERT_EQ(outcome.linecount, 2);
    EXPECT_EQ(trimvalue(at(2).comment), "7 Runs EW Bot @ 12\"");
}

TEST_F(fcnfootings_test, StandeeBAndFLengthByRule) {
    struct rule {
        bool switch25, switch23;
        std::int32_t bsp, bq, bf;
    };
    for (const rule r : {rule{false, false, 40, 0, 64}, rule{true, false, 40, 0, 60}, rule{false, true, 40, 0, 72},
                         rule{false, false, 0, 5, 90}}) {
        // Both switches are assigned in every round, so a switch set for one rule does not carry
        // over into the next.
        app.custswitch25 = r.switch25;
        app.custswitch23 = r.switch23;
        // The plain rule gives 40 + 24 = 64. In the last case there is no bottom spacing but a
        // typed count of 5: 264 over 4 spaces is 66, and 66 + 24 = 90. With a spacing of 40,
        // switch 25 gives 60 and switch 23 gives 72.
        barline f = squarefooting({{13, r.bsp}, {9, r.bq}, {8, 5}, {26, 4}, {27, 48}, {28, 1}});
        generate(f);
        // Standees are made last, so the line count points at them whatever mats come before.
        const barline& s = at(outcome.linecount);
        ASSERT_EQ(trimvalue(s.comment), "Standees @12\"") << r.bf;
        EXPECT_EQ(s.dim[sB], r.bf);
        EXPECT_EQ(s.dim[sF], r.bf);
        EXPECT_EQ(s.dim[sD], 32);
        // 96 - 8 - 12 - 4 x 2.5 with #5 top and bottom.
        EXPECT_EQ(s.dim[sH], 66);
        // Half of the height H of 66.
        EXPECT_EQ(s.dim[sK], 33);
        EXPECT_EQ(trimvalue(s.typ), "25");
        EXPECT_EQ(trimvalue(s.szgr), "4");
        EXPECT_EQ(s.qty, 36) << "6 along by 6 across";
    }
}

TEST_F(fcnfootings_test, NoStandeeSpacingNoStandeeLine) {
    barline f = squarefooting({{26, 4}, {28, 1}});
    generate(f);
    EXPECT_EQ(outcome.linecount, 2);
}

TEST_F(fcnfootings_test, NameAndCodesOfTheFooting) {
    barline f = squarefooting({{1, textcodenumber("F4")}});
    f.fab = "T";
    f.relcode = 7;
    generate(f);
    EXPECT_EQ(trimvalue(at(1).commentexpanded), "6'-0\" SQ SPREAD FTG NOTED AS F4");
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(trimvalue(at(i).fab), "T");
        EXPECT_EQ(at(i).relcode, 7);
    }

    // Only the comment line: the codes are not copied.
    barline bare = footing("FPAD", {{3, 288}, {4, 288}});
    bare.fab = "T";
    bare.relcode = 7;
    generate(bare);
    ASSERT_EQ(outcome.linecount, 1);
    EXPECT_EQ(trimvalue(at(1).fab), "");
    EXPECT_EQ(at(1).relcode, 0);
}

// ---- FCON: 2 id, 3 W, 4 DP, 6/7 top qty, size, 11/12 bottom qty, size, 13/14 stock, lap,
// 15 piece round, 16 ties, 17/18 tie or top transverse, 19/20 bottom transverse, 22-24
// clearances, 27/28 dowels, 29/39 dowel hooks, 33 footing length, 38 projection,
// 41/42 standees; keyway in the text fields.

void keyway(barline& f) {
    std::string t(50, ' ');
    // Starts are counted from 1, as columns are. Replacing exactly as many characters as the value
    // has keeps the text at 50, so the fields behind it do not move.
    const auto put = [&](int start, const char* value) {
        const std::string v(value);
        t.replace(static_cast<std::size_t>(start - 1), v.size(), v);
    };
    put(7, "1-0");   // depth
    put(13, "2");    // bars
    put(19, "5");    // size
    put(37, "4");    // dowel size
    put(43, "2-0");  // dowel spacing
    f.commentexpanded = t;
}

barline wallfooting(std::map<int, std::int32_t> more = {}) {
    // The defaults make two top and three bottom #5 runs and nothing else: 480 - 2 x 12 = 456 long
    // in a footing 96 wide. No id is set, so no comment line comes first.
    std::map<int, std::int32_t> in{{3, 96},  {4, 48},  {6, 2},  {7, 5},  {11, 3},  {12, 5},
                                   {22, 8},  {23, 12}, {24, 12}, {33, 480}, {38, 96}};
    for (const auto& [k, v] : more) in[k] = v;
    return footing("FCON", in);
}

TEST_F(fcnfootings_test, ContinuousFootingLinesInTheirOrder) {
    barline f = wallfooting({{2, textcodenumber("F1")}, {17, 4}, {18, 48}, {19, 4}, {20, 48}, {27, 5}, {28, 48},
                             {41, 4}, {42, 48}});
    // The keyway values are read from the text of the line, so they must be in place before
    // generate(). They add the key runs and the key dowels to the list.
    keyway(f);
    generate(f);
    EXPECT_EQ(notes(), (std::vector<std::string>{"C", "Bot Cont", "Top Cont", "Bot trv @12\"", "Top trv @12\"",
                                                 "Key Cont", "Key Dwls @24\"", "Dwls @12\"", "Standees @12\""}));
    EXPECT_EQ(trimvalue(at(1).commentexpanded), "CONTINUOUS FTG NOTED AS F1");
    // The runs: 456 long bars times their count; 10 transverse bars of 72.
    EXPECT_EQ(at(2).qty, 3);
    EXPECT_EQ(at(2).taglen, 456);
    EXPECT_EQ(at(3).qty, 2);
    // 456 / 48 = 9.5 makes 10 spaces and so 11 bars; each is 96 - 2 x 12 = 72 long.
    EXPECT_EQ(at(4).qty, 11);
    EXPECT_EQ(at(4).taglen, 72);
    EXPECT_EQ(at(6).qty, 2);
}

TEST_F(fcnfootings_test, ClosingPieceRoundsUpAndMerges) {
    // 1334 from 480 stock lapped 48: two full bars and a piece of 470, rounded to 480.
    barline f = wallfooting({{6, 0}, {7, 0}, {11, 1}, {13, 480}, {14, 48}, {15, 48}, {33, 1358}});
    // The footing of 1358 less 2 x 12 gives the 1334. Each full bar covers 480 - 48 = 432, so two
    // of them leave 1334 - 864 = 470. Rounded up to a multiple of 48 the piece becomes as long as
    // the stock and joins the full bars as a third.
    const std::vector<made> made = generate(f);
    ASSERT_EQ(made.size(), 1U);
    EXPECT_EQ(made[0].qty, 3);
    EXPECT_EQ(made[0].taglen, 480);

    // A piece already at a multiple of 47 stays and nothing merges.
    barline g = wallfooting({{6, 0}, {7, 0}, {11, 1}, {13, 480}, {14, 48}, {15, 47}, {33, 1358}});
    // The type needs its namespace here because the local variable made above hides the name.
    const std::vector<tlv::made> kept = generate(g);
    ASSERT_EQ(kept.size(), 2U);
    EXPECT_EQ(kept[0].qty, 2);
    EXPECT_EQ(kept[1].taglen, 470);
}

TEST_F(fcnfootings_test, StraightDowelsAndNoRun) {
    // A bar size of 0 in input 12 is enough to drop the bottom runs, although their count of 3
    // still stands in input 11.
    barline f = wallfooting({{6, 0}, {7, 0}, {12, 0}, {27, 5}, {28, 48}, {29, 1}, {39, 0}});
    // 48 - 12 + 96 long, 11 along 456.
    EXPECT_EQ(generate(f), (std::vector<made>{{11, 132, "Dwls @12\"", ""}}));

    // Twice 240 is 480, as much as the whole footing length and more than its width of 96.
    barline wide = wallfooting({{23, 240}});
    generate(wide);
    EXPECT_EQ(outcome.linecount, 0) << "no run left between the side clearances";
}

TEST_F(fcnfootings_test, TiesIgnoreStandeesButTheLineKeepsThem) {
    scripted_dialogs dialogs;
    // The warning has to be scripted before generate(), which raises it because ties are asked for
    // together with other inputs.
    dialogs.expect_message("you want to use TIES", vbOK, std::string("FCON function warning:"));
    barline f = wallfooting({{16, 1}, {17, 4}, {18, 48}, {41, 4}, {42, 48}, {19, 4}, {20, 48}});
    generate(f);
    // The T1 tie has a third hook: its note stands on a line of its own below it.
    EXPECT_EQ(notes(), (std::vector<std::string>{"Bot Cont", "Top Cont", "", "Ties @12\""}));
    EXPECT_EQ(trimvalue(at(3).typ), "T1");
    EXPECT_EQ(at(3).qty, 11);
    // The standee and transverse inputs are passed over for this run but not cleared, so they are
    // there again if the ties are switched off.
    EXPECT_EQ(f.dfinputs[41], 4);
    EXPECT_EQ(f.dfinputs[19], 4);
    EXPECT_EQ(trimvalue(f.szgr), "5") << "the tie size is put back";
}

TEST_F(fcnfootings_test, EstimatingPutsTheFootingIntoTheNote) {
    app.estimatingmode = true;
    struct c {
        const char* before;
        const char* after;
    };
    // A blank note or an earlier footing note is replaced by the current id, so F2 gives way to F1
    // and a repeated run does not add the text twice. A note of the user's own, such as NORTH
    // WALL, is kept.
    for (const c k : {c{"", "CONT FTG F1"}, c{"CONT FTG F1", "CONT FTG F1"}, c{"CONT FTG F2", "CONT FTG F1"},
                      c{"NORTH WALL", "NORTH WALL"}}) {
        barline f = wallfooting({{2, textcodenumber("F1")}});
        f.comment = k.before;
        generate(f);
        EXPECT_EQ(trimvalue(f.comment), k.after) << k.before;
        EXPECT_EQ(notes().front(), "Bot Cont") << "no comment line";
    }
}

TEST_F(fcnfootings_test, ChairStandeesNeedTwoBottomBars) {
    barline f = wallfooting({{41, 4}, {42, 48}, {43, 2}});
    generate(f);
    const barline& s = at(outcome.linecount);
    ASSERT_EQ(trimvalue(s.comment), "Standees @12\"");
    EXPECT_EQ(trimvalue(s.typ), "26");
    // Three bottom bars leave two spaces over 72, hence the division by 2. With a single bar there
    // is no space to take, which is why the second case below makes no standees.
    EXPECT_EQ(s.dim[sB], 60) << "6 in + 72 / 2";
    EXPECT_EQ(s.dim[sF], 60);
    // The sum is 25.5, which rounds to 26 for both legs.
    EXPECT_EQ(s.dim[3], 26) << "48 - 8 - 12 - 2.5, halves to even";
    EXPECT_EQ(s.dim[5], 26);
    EXPECT_EQ(s.dim[sD], 32);
    EXPECT_EQ(s.qty, 10);

    barline one = wallfooting({{11, 1}, {41, 4}, {42, 48}, {43, 2}});
    generate(one);
    for (const std::string& n : notes()) EXPECT_NE(n, "Standees @12\"");
    EXPECT_TRUE(outcome.complete()) << "no step fails for it";
}

} // namespace fcnfootings_tests
} // namespace tlv
