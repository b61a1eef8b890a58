/*
 * Runs the varied-lengths commands on lists of bar lines and checks the lines, options and cursor
 * that come back. The bar generator is replaced by a fake, so a test sees which two end bars,
 * count and variance a command hands over and can decide how many bars return. Prompts are
 * answered by scripted_dialogs, whose expectations must be queued, in the order they appear,
 * before the command runs. Lists are counted from 1 with an unused element 0, so n lines make a
 * vector of n + 1. Imperial lengths are held in quarter inches, so 12-11 is (12 * 12 + 11) * 4 =
 * 620.
 */
#include "barlist/varylengths.h"

#include "barlist/line_fixture.h"
#include "common/barsize.h"
#include "common/material_fixture.h"
#include "common/lengthtext.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace tlv;
using tlv::test::bar;
using tlv::test::put_material;

namespace {

// A generator that records what it was given and produces `count` lines stepping the tag
// length, each marked "G" + its number (or what `marks` says).
struct fake_generator {
    // These copies hold the arguments of the last call and keep their defaults until then, so look
    // at calls before trusting them.
    varyoptions options;
    std::int32_t count = 0, variance = 0;
    barline first{}, second{};
    int calls = 0;
    std::int32_t produce = -1; // -1: as many as asked
    // The installed function holds this, so the object must stay where it was built and live as
    // long as commands may run.
    fake_generator() {
        install_varybars_generator([this](const varyoptions& o, std::int32_t& c, std::int32_t& v,
                                          std::vector<barline>& lines, std::int32_t& produced) {
            ++calls;
            options = o;
            count = c;
            variance = v;
            // The two end bars arrive at 1 and 2. They are copied here because lines is
            // overwritten with the result below.
            first = lines[1];
            second = lines[2];
            produced = produce < 0 ? c : produce;
            // One element more for the unused place 0, so produced = 0 returns a vector of one
            // element and no bars.
            std::vector<barline> out(static_cast<std::size_t>(produced) + 1);
            for (std::int32_t i = 1; i <= produced; ++i) {
                out[static_cast<std::size_t>(i)] = first;
                // With a first length of 100 the bars come out as 100, 110, 120; the second end
                // bar plays no part.
                out[static_cast<std::size_t>(i)].taglen = first.taglen + (i - 1) * 10;
                out[static_cast<std::size_t>(i)].mark = "G" + std::to_string(i);
            }
            lines = out;
        });
    }
    // Clears the installed function before its captured object is gone. A test that makes no fake
    // therefore doesn't meet one left by an earlier test.
    ~fake_generator() { install_varybars_generator({}); }
};

// Each test gets a new fixture, which puts the settings in imperial mode and supplies the material
// for size 5 that the lines use.
class varylengths_test : public ::testing::Test {
  protected:
    varylengths_test() {
        setsizemode("I");
        app.imperialmode = true;
        put_material(1, "R", "", "5", "#5", 1.043).wtfactor = "L";
    }
    // A list of `n` straight lines of size 5, tag lengths 100, 200 ..., marks M1, M2 ...
    std::vector<barline> list(std::int32_t n) {
        // Element 0 is not a line, so list(3) has size 4.
        std::vector<barline> lines(static_cast<std::size_t>(n) + 1);
        for (std::int32_t i = 1; i <= n; ++i) {
            barline& b = lines[static_cast<std::size_t>(i)];
            b = bar("5", 2);
            // Length and mark differ on every line, so a check can tell which list line ended up
            // where.
            b.taglen = 100 * i;
            b.mark = "M" + std::to_string(i);
            b.line = i;
        }
        return lines;
    }
    tlv::test::sound_drive sounds;
};

// Works on pairs of lines directly, first in a table and then with the modes that add conditions
// of their own.
TEST_F(varylengths_test, WhichTwoLinesMayFormASet) {
    struct {
        const char* name;
        void (*change)(barline&);
        bool compatible;
    } cases[] = {
        {"Same", [](barline&) {}, true},
        {"ReqOneAndZero", [](barline& b) { b.req = 1; }, true},
        {"ReqOneAndTwo", [](barline& b) { b.req = 2; }, false},
        {"TimesOneAndTwo", [](barline& b) { b.times = 2; }, false},
        {"OtherQuantity", [](barline& b) { b.qty = 3; }, false},
        {"OtherSizeCase", [](barline& b) { b.szgr = " 5"; }, true},
        {"OtherType", [](barline& b) { b.typ = "2"; }, false},
        {"OtherCoating", [](barline& b) { b.ep = "E"; }, false},
        {"FabCaseIgnored", [](barline& b) { b.fab = "t"; }, true},
        {"FunctionCodeInBarlisting", [](barline& b) { b.code = "GRID"; }, true},
    };
    for (const auto& c : cases) {
        barline a = bar("5", 2);
        a.fab = "T";
        barline b = a;
        // b.req is 1 before the change runs, so a's own req is compared with 1 everywhere but in
        // ReqOneAndTwo, which overwrites it with 2.
        b.req = 1;
        c.change(b);
        if (std::string_view(c.name) == "FabCaseIgnored") a.fab = "T";
        EXPECT_EQ(varylinescompatible(a, b), c.compatible) << c.name;
    }
    // Two identical lines still make no set when their quantity is 0.
    barline zero = bar("5", 0);
    EXPECT_FALSE(varylinescompatible(zero, zero));
    barline coded = bar("5", 2);
    coded.code = "GRID";
    barline none = bar("5", 2);
    none.code = "NONE";
    // In detailing mode a code on one line alone refuses the pair, though the table accepted GRID.
    // NONE counts as no code.
    app.detailingmode = true;
    EXPECT_FALSE(varylinescompatible(coded, bar("5", 2)));
    EXPECT_TRUE(varylinescompatible(none, bar("5", 2)));
    app.detailingmode = false;
    // Detailing is switched off first, so the refusal belongs to the differing estmult in
    // estimating mode.
    app.estimatingmode = true;
    barline mult = bar("5", 2);
    mult.estmult = 1.5f;
    EXPECT_FALSE(varylinescompatible(mult, bar("5", 2)));
}

// The answer goes through two steps: varyanswerform decides whether it can be used and writes the
// formed text, and varyanswerread takes count and variance from that text only.
TEST_F(varylengths_test, TheTotalLinesAnswer) {
    struct {
        const char* answer;
        bool goes;
        std::int32_t count, variance;
    } cases[] = {
        {"5", true, 5, 0},       {"5,0-2", true, 5, 8}, {"5,-001", true, 5, 1}, {",5", false, 0, 0},
        {"5,", false, 0, 0},     {"", false, 0, 0},     {"   ", false, 0, 0},   {"1", true, 1, 0},
        {"many", true, 0, 0},    {"40000", true, 0, 0},
    };
    // "5,0-2" gives count 5 and variance 2 * 4 = 8. "many" and "40000" pass the first step and
    // read as count 0, so the caller has to check the count itself.
    for (const auto& c : cases) {
        std::string formed;
        ASSERT_EQ(varyanswerform(c.answer, formed), c.goes) << c.answer;
        if (!c.goes) continue;
        // Starting from -1 shows an output that was left unwritten, since 0 is a valid result.
        std::int32_t count = -1, variance = -1;
        varyanswerread(formed, count, variance);
        EXPECT_EQ(count, c.count) << c.answer;
        EXPECT_EQ(variance, c.variance) << c.answer;
    }
    // In metric the variance is taken as the number typed, so 75 stays 75.
    app.imperialmode = false;
    std::string formed;
    ASSERT_TRUE(varyanswerform("5,75", formed));
    std::int32_t count = 0, variance = 0;
    varyanswerread(formed, count, variance);
    EXPECT_EQ(variance, 75);
}

TEST_F(varylengths_test, VOnTheFirstTwoLinesDoesNothing) {
    fake_generator g;
    auto lines = list(3);
    scripted_dialogs d;
    EXPECT_FALSE(varylengthstwolines(lines, 1).processed);
    EXPECT_FALSE(varylengthstwolines(lines, 2).processed);
    EXPECT_EQ(g.calls, 0);
}

TEST_F(varylengths_test, IncompatibleLinesAndABentFirstLineWithoutMarkAreRefused) {
    fake_generator g;
    auto lines = list(4);
    lines[2].qty = 3;
    {
        scripted_dialogs d;
        d.expect_message("These 2 lines are incompatible for Varied Lengths Function", vbOK, "Varied Lengths Function");
        const varyresult r = varylengthstwolines(lines, 3);
        // A refusal still counts as processed; only the redraw is left out, as no line changed.
        EXPECT_TRUE(r.processed);
        EXPECT_FALSE(r.redrawpage);
    }
    lines = list(4);
    // Both lines get the same type, so the pair stays compatible and the check reaches the empty
    // mark.
    lines[1].typ = "2";
    lines[2].typ = "2";
    lines[1].mark = "";
    {
        scripted_dialogs d;
        d.expect_message("Mark On First Line Can Not Be Empty", vbOK, "Varied Lengths Function");
        varylengthstwolines(lines, 3);
    }
    EXPECT_EQ(g.calls, 0);
    EXPECT_EQ(lines.size(), 5u);
}

TEST_F(varylengths_test, ACommandOnLines10To12ProducingSixLines) {
    fake_generator g;
    auto lines = list(20);
    scripted_dialogs d;
    d.expect_input("Enter TOTAL LINES you expect from varying function", "6", "Varied Lengths Function")
        .expect_message("Shortest bars first", vbYes, "Varying Bars");
    const varyresult r = varylengthstwolines(lines, 12);
    EXPECT_TRUE(r.generated);
    EXPECT_TRUE(r.redrawpage);
    EXPECT_EQ(r.current, 16);
    ASSERT_EQ(lines.size(), 24u); // 20 - 3 + 6 lines
    EXPECT_EQ(g.count, 6);
    EXPECT_EQ(g.variance, 0);
    EXPECT_FALSE(g.options.longestfirst);
    // With variance 0 the grouping question isn't asked and groupshorter stays true.
    EXPECT_TRUE(g.options.groupshorter);
    EXPECT_EQ(trimvalue(g.first.mark.str()), "M10");
    EXPECT_EQ(trimvalue(g.second.mark.str()), "M11");
    for (int i = 10; i <= 15; ++i) {
        EXPECT_EQ(trimvalue(lines[static_cast<std::size_t>(i)].mark.str()), "G" + std::to_string(i - 9));
        EXPECT_EQ(lines[static_cast<std::size_t>(i)].line, i);
    }
    EXPECT_EQ(trimvalue(lines[16].mark.str()), "M13");
}

TEST_F(varylengths_test, TheCursorStaysOnTheListWhenTheCommandLineWasLast) {
    fake_generator g;
    auto lines = list(12);
    scripted_dialogs d;
    d.expect_input("TOTAL LINES", "6").expect_message("Shortest bars first", vbNo);
    // The list now has 12 - 3 + 6 = 15 lines, so the cursor stops at 15 instead of moving on to
    // 16.
    EXPECT_EQ(varylengthstwolines(lines, 12).current, 15);
    EXPECT_TRUE(g.options.longestfirst);
}

// A straight first line may have no mark: the command lends it a placeholder, which has to be gone
// again whichever way the command ends.
TEST_F(varylengths_test, ACountBelowTwoAsksAgainWithTheLastAnswer) {
    fake_generator g;
    auto lines = list(4);
    lines[1].mark = "";
    scripted_dialogs d;
    // The count is judged only after the order question, so a count of 1 repeats both prompts. The
    // variance in the second answer adds the grouping question.
    d.expect_input("TOTAL LINES", "1")
        .expect_message("Shortest bars first", vbYes)
        .expect_message("Your bar count must be at least 2!\r\n\r\nPlease try again!", vbOK, "Varying Bars")
        .expect_input("TOTAL LINES", "4,0-2")
        .expect_message("Shortest bars first", vbYes)
        .expect_message("When grouping bars, group towards SHORTER bar", vbNo);
    const varyresult r = varylengthstwolines(lines, 3);
    EXPECT_TRUE(r.generated);
    // The boxes before it are the first prompt, the order question and the refusal, at 0 to 2.
    EXPECT_EQ(d.shown()[3].detail, "1"); // the second prompt offers the answer as typed
    EXPECT_EQ(g.variance, 8);
    EXPECT_FALSE(g.options.groupshorter);
    EXPECT_EQ(trimvalue(g.first.mark.str()), ""); // the placeholder was taken away for the retry
    // The fake marks its bars G1 to G4; because the first line had no mark, the command blanks
    // them after generating.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(trimvalue(lines[static_cast<std::size_t>(i)].mark.str()), "") << i;
}

TEST_F(varylengths_test, ThePlaceholderMarkNeverStaysBehind) {
    struct {
        const char* name;
        const char* answer;
    } cases[] = {{"BlankAnswer", ""}, {"CommaFirst", ",5"}, {"CommaLast", "5,"}};
    for (const auto& c : cases) {
        // The fake lives for one case only. Its destructor clears the generator, so the one used
        // after the loop must be made once the loop has ended.
        fake_generator g;
        auto lines = list(4);
        lines[1].mark = "";
        scripted_dialogs d;
        d.expect_input("TOTAL LINES", c.answer);
        const varyresult r = varylengthstwolines(lines, 3);
        // The page is redrawn although no bars were made.
        EXPECT_TRUE(r.redrawpage) << c.name;
        EXPECT_EQ(trimvalue(lines[1].mark.str()), "") << c.name;
        EXPECT_EQ(g.calls, 0) << c.name;
    }
    // A mark conflict leaves the lines, without the placeholder.
    fake_generator g;
    auto lines = list(6);
    lines[1].mark = "";
    // The fake's second bar is also G2 but has another type and dimension, which makes the
    // conflict. It is found although the first line has no mark, so the generated marks are
    // compared before they would be blanked.
    lines[5].mark = "G2";
    lines[5].typ = "2";
    lines[5].dim[1] = 40;
    scripted_dialogs d;
    d.expect_input("TOTAL LINES", "3")
        .expect_message("Shortest bars first", vbYes)
        .expect_message("Mark =  G2 on line 5\r\n\r\nConflicting Mark found elsewhere in bar list", vbOK,
                        "Varying Bars Failed");
    varylengthstwolines(lines, 3);
    EXPECT_EQ(lines.size(), 7u);
    EXPECT_EQ(trimvalue(lines[1].mark.str()), "");
}

TEST_F(varylengths_test, BentLinesAskTheirOptionQuestions) {
    fake_generator g;
    auto lines = list(4);
    // Both lines get the same type to stay compatible, while dim[4] becomes 41 and 42: the
    // dimensions of a pair may differ.
    for (int i : {1, 2}) {
        lines[static_cast<std::size_t>(i)].typ = "T7";
        lines[static_cast<std::size_t>(i)].dim[4] = 40 + i;
    }
    scripted_dialogs d;
    // The spacing and rounding questions come on top of those for straight bars. The flags on the
    // last one check that No is its default button.
    d.expect_input("TOTAL LINES", "5")
        .expect_message("Evenly space H (not K)", vbYes, "Varying Bars")
        .expect_message("Shortest bars first", vbYes)
        .expect_message("Round dimensions to whole inch", vbYes, std::nullopt,
                        vbYesNo + vbQuestion + vbDefaultButton2);
    EXPECT_TRUE(varylengthstwolines(lines, 3).generated);
    EXPECT_TRUE(g.options.hspacing);
    EXPECT_TRUE(g.options.wholeinch);
}

// The bars come back from the fake marked G1 to G3, so the blank marks and the zero group show
// what the command does to them afterwards in estimating mode.
TEST_F(varylengths_test, EstimatingLinesLoseMarksAndGroupsAndGetWeights) {
    fake_generator g;
    app.estimatingmode = true;
    auto lines = list(3);
    scripted_dialogs d;
    d.expect_input("TOTAL LINES", "3").expect_message("Shortest bars first", vbYes);
    varylengthstwolines(lines, 3);
    for (int i = 1; i <= 3; ++i) {
        const barline& b = lines[static_cast<std::size_t>(i)];
        EXPECT_EQ(trimvalue(b.mark.str()), "");
        EXPECT_EQ(b.varygroup, 0);
        EXPECT_GT(b.lineweightlbs, 0);
    }
}

// No fake is made here, so both commands meet an empty generator and answer with the same message.
TEST_F(varylengths_test, WithoutTheGeneratorTheUserIsToldAndNothingChanges) {
    auto lines = list(4);
    const auto before = lines;
    scripted_dialogs d;
    d.expect_message(std::string(varybarsnotyet), vbOK);
    EXPECT_TRUE(varylengthstwolines(lines, 3).processed);
    d.expect_message(std::string(varybarsnotyet), vbOK);
    std::array<std::string, 13> texts{};
    varylengthsoneline(lines, 2, texts);
    EXPECT_EQ(lines, before);
}

// Covers the reading of the answer on its own first, then the whole command on a line of 10 bars.
TEST_F(varylengths_test, OneStraightLine) {
    struct {
        const char* answer;
        std::int32_t second, variance;
    } cases[] = {{"12-11,0-3", 620, 12}, {"12-11", 620, 0}, {"", 0, 0}};
    for (const auto& c : cases) {
        std::int32_t second = -1, variance = 0;
        varyonelinestraightanswer(c.answer, second, variance);
        EXPECT_EQ(second, c.second) << c.answer;
        EXPECT_EQ(variance, c.variance) << c.answer;
    }
    // A comma in the first place: the whole answer is the length.
    std::int32_t second = -1, variance = 0;
    // A leading comma separates nothing, so no variance is split off. The expected length comes
    // from parselength itself, given the answer with a blank added.
    varyonelinestraightanswer(",0-3", second, variance);
    std::string whole = ",0-3 ";
    EXPECT_EQ(second, parselength(whole));
    EXPECT_EQ(variance, 0);
    fake_generator g;
    auto lines = list(3);
    // The line's quantity becomes the number of bars, and each bar then has quantity 1.
    lines[2].qty = 10;
    lines[2].taglen = 576;
    scripted_dialogs d;
    d.expect_input("Enter the second straight bar length", "12-11,0-3", "QJX Straight Bar Varied Lengths Function");
    std::array<std::string, 13> texts{};
    const varyresult r = varylengthsoneline(lines, 2, texts);
    EXPECT_EQ(g.count, 10);
    EXPECT_EQ(g.variance, 12);
    EXPECT_EQ(g.first.qty, 1);
    EXPECT_EQ(g.first.taglen, 576);
    EXPECT_EQ(g.second.taglen, 620);
    // Only the first end bar may carry the mark; the second is handed over blank.
    EXPECT_EQ(trimvalue(g.second.mark.str()), "");
    EXPECT_TRUE(g.options.wholeinch && g.options.hspacing && g.options.groupshorter && !g.options.longestfirst);
    EXPECT_EQ(lines.size(), 13u); // 3 - 1 + 10
    EXPECT_EQ(r.current, 12);
}

TEST_F(varylengths_test, OneBentLine) {
    std::array<std::string, 13> texts{};
    // Text i describes dim[i] as first end, second end and an optional variance. 10-0 is 480 and
    // 12-0 is 576; a text without a comma leaves both ends as they were, so dim[2] stays 30.
    texts[1] = "10-0,12-0";
    texts[2] = "no comma";
    barline first = bar("5", 1, "T7", "A400 B30");
    barline second = first;
    std::int32_t variance = 0;
    varyonelinebentends(texts, first, second, variance);
    EXPECT_EQ(first.dim[1], 480);
    EXPECT_EQ(second.dim[1], 576);
    EXPECT_EQ(second.dim[2], 30);
    EXPECT_EQ(variance, 0);
    texts[1] = "10-0,12-0,0-1";
    // An empty part after the comma reads as 0 for the second end, while the first end is 2 * 12 *
    // 4 = 96.
    texts[3] = "2-0,";
    varyonelinebentends(texts, first, second, variance);
    EXPECT_EQ(variance, 4);
    EXPECT_EQ(first.dim[3], 96);
    EXPECT_EQ(second.dim[3], 0);

    fake_generator g;
    auto lines = list(2);
    lines[1].qty = 0;
    lines[1].typ = "9";
    // Dimensions 9 and 10 are filled on this type 9 line to show that they reach the generator as
    // 0.
    lines[1].dim[9] = 50;
    lines[1].dim[10] = 60;
    lines[1].dim[2] = 200;
    lines[1].dim[12] = 300;
    scripted_dialogs d;
    std::array<std::string, 13> none{};
    varylengthsoneline(lines, 1, none);
    EXPECT_EQ(g.count, 1); // a quantity of 0 counts as 1
    EXPECT_EQ(g.first.dim[9], 0);
    EXPECT_EQ(g.second.dim[10], 0);
}

// Site code 101, a straight line of 10 bars of 12-0: the second length answered empty, with
// blanks, cancelled or with no length: no bars are made and the line stays (never lines of 0,
// 4-0, 8-0, 12-0); only a text that is no length is told of.
TEST_F(varylengths_test, AStraightLineWithoutASecondLengthStays) {
    struct tcase {
        const char* name;
        const char* answer; // nullptr: cancelled
        bool told;
    } const cases[] = {
        {"empty", "", false}, {"blanks", "   ", false}, {"cancelled", nullptr, false}, {"no length", "abc", true},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.name);
        fake_generator g;
        auto lines = list(3);
        lines[2].qty = 10;
        lines[2].taglen = 576;
        const auto before = lines;
        scripted_dialogs d;
        // Cancelling and answering with an empty text are scripted differently but must end alike,
        // without a message.
        if (c.answer) d.expect_input("Enter the second straight bar length", c.answer);
        else d.expect_input_cancelled("Enter the second straight bar length");
        if (c.told) d.expect_message("No second length could be read from \"abc\"", vbOK, "Varying Bars Failed");
        std::array<std::string, 13> texts{};
        const varyresult r = varylengthsoneline(lines, 2, texts);
        EXPECT_FALSE(r.generated);
        EXPECT_EQ(g.calls, 0);
        EXPECT_EQ(lines, before);
    }
}

TEST_F(varylengths_test, OneLineInMetricCutsDimensionsToTenMillimetres) {
    app.imperialmode = false;
    app.metricmode = true;
    fake_generator g;
    auto lines = list(2);
    lines[1].typ = "T7";
    lines[1].dim[1] = 1237;
    lines[1].qty = 2;
    scripted_dialogs d;
    std::array<std::string, 13> none{};
    varylengthsoneline(lines, 1, none);
    EXPECT_EQ(lines[1].dim[1], 1230);
    EXPECT_EQ(lines[1].dim[2], 0);
}

// The old lines may be taken out only once there are bars to put in their place; this holds for
// both commands.
TEST_F(varylengths_test, AnEmptyGroupTakesNoLineAway) {
    fake_generator g;
    g.produce = 0;
    auto lines = list(4);
    const auto before = lines;
    scripted_dialogs d;
    d.expect_input("TOTAL LINES", "3").expect_message("Shortest bars first", vbYes).expect_message("No bars", vbOK);
    varylengthstwolines(lines, 3);
    EXPECT_EQ(lines, before);
    d.expect_message("No bars", vbOK);
    std::array<std::string, 13> none{};
    // A bent type spares the second length prompt. The type change also calls for a new copy to
    // compare with.
    lines[4].typ = "T7";
    const auto before2 = lines;
    varylengthsoneline(lines, 4, none);
    EXPECT_EQ(lines, before2);
}

TEST_F(varylengths_test, AOneLineSetPastTheMostBarsIsRefused) {
    fake_generator g;
    auto lines = list(2);
    // Refused before the second length is asked for and before the generator runs, so no huge list
    // is ever built.
    lines[1].qty = 2000000000;
    const auto before = lines;
    scripted_dialogs d;
    d.expect_message("Your bar count must be at most 32000!", vbOK, "Varying Bars");
    std::array<std::string, 13> none{};
    varylengthsoneline(lines, 1, none);
    EXPECT_EQ(lines, before);
    EXPECT_EQ(g.calls, 0);
}

TEST_F(varylengths_test, ASetPastTheMostLinesOfAListIsRefusedBeforeInserting) {
    fake_generator g;
    auto lines = list(32765);
    g.produce = 6; // 32765 - 3 + 6 = 32768 lines
    const auto before = lines;
    scripted_dialogs d;
    d.expect_input("TOTAL LINES", "6")
        .expect_message("Shortest bars first", vbYes)
        .expect_message("These 6 bars would take the list past 32767 lines", vbOK, "Varying Bars Failed");
    EXPECT_FALSE(varylengthstwolines(lines, 3).generated);
    // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of lines, as EXPECT_EQ
    // would try to.
    EXPECT_TRUE(lines == before);
    // One line fewer fits.
    g.produce = 5;
    // 32765 - 3 + 5 = 32767 lines, exactly the most allowed; the size below is one more for
    // element 0.
    d.expect_input("TOTAL LINES", "5").expect_message("Shortest bars first", vbYes);
    EXPECT_TRUE(varylengthstwolines(lines, 3).generated);
    ASSERT_EQ(lines.size(), 32768u);
    // A one-line set keeps its line when refused.
    lines[32766].qty = 2;
    const auto full = lines;
    g.produce = 2;
    d.expect_input("second straight bar length", "12-0")
        .expect_message("These 2 bars would take the list past 32767 lines", vbOK, "Varying Bars Failed");
    std::array<std::string, 13> none{};
    EXPECT_FALSE(varylengthsoneline(lines, 32766, none).generated);
    EXPECT_TRUE(lines == full);
}

TEST_F(varylengths_test, ThePromptsOfBothUnits) {
    const std::string imperial = varytotalprompt(true);
    // The text uses bare line feeds, unlike the messages with \r\n; 11 of them make 12 rows.
    EXPECT_EQ(std::count(imperial.begin(), imperial.end(), '\n'), 11);
    EXPECT_EQ(imperial.find('\r'), std::string::npos);
    EXPECT_NE(imperial.find("\n\nFor one inch gaps in the taglengths, enter -001\n\n"), std::string::npos);
    const std::string metric = varytotalprompt(false);
    EXPECT_EQ(metric, "Including the 2 previous lines in total,\nEnter total lines you expect from varying function\n"
                      "Ex: with 2 previous lines, 3 more will be created, type: 5\n"
                      "Also enter comma, optional variance for grouping lines\n"
                      "example for 5 lines, 75 mm grouping variance, type:  5,75");
}

} // namespace
