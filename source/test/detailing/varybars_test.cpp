// The varying-bar generator and its even increments.
#include "detailing/varybars.h"

#include "barlist/bendletters.h"
#include "bending/dims_fixture.h"
#include "support/recording_sound.h"
#include "support/temp_drive.h"
#include "bending/linelength.h"
#include "common/barsize.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/evenincrements.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <vector>

namespace tlv {
namespace {

// A line of `qty` bars of that size-grade and bend type, its dimensions as dims_of reads them.
barline varybars_line(std::string_view szgr, std::int32_t qty, std::string_view typ = "", std::string_view dims = "") {
    barline b{};
    b.szgr = szgr;
    b.qty = qty;
    b.typ = typ;
    b.dim = test::dims_of(dims);
    return b;
}

class varybars_test : public ::testing::Test {
  protected:
    temp_drive drive{"C"};
    recording_sound sounds;
    scripted_dialogs dialogs;
    varybars_test() {
        setsizemode("I");
        app.imperialmode = true;
        app.metricmode = false;
        test::put_material(1, "R", "I", "5", "#5 BAR", 1.043);
    }
    // The buffer of a group of n bars with the two end bars.
    static std::vector<barline> ends(const barline& a, const barline& b, std::int32_t n) {
        std::vector<barline> lines(static_cast<std::size_t>(n) + 1);
        lines[1] = a;
        lines[2] = b;
        return lines;
    }
    static barline straight(std::int32_t taglen, std::string_view mark, std::int32_t qty = 1) {
        barline b = varybars_line("5", qty);
        b.taglen = taglen;
        b.mark = mark;
        return b;
    }
    static std::vector<barline> run(std::vector<barline> lines, std::int32_t n, std::int32_t variance = 0,
                                    varyoptions o = {}) {
        std::int32_t produced = 0;
        varybargroupgenerate(o, n, variance, lines, produced);
        EXPECT_EQ(static_cast<std::int32_t>(lines.size()), produced + 1);
        return lines;
    }
    static std::vector<std::int32_t> field(const std::vector<barline>& lines, std::int32_t barline::*f) {
        std::vector<std::int32_t> v;
        for (std::size_t i = 1; i < lines.size(); ++i) v.push_back(lines[i].*f);
        return v;
    }
    static std::vector<std::int32_t> dims(const std::vector<barline>& lines, int j) {
        std::vector<std::int32_t> v;
        for (std::size_t i = 1; i < lines.size(); ++i) v.push_back(lines[i].dim[j]);
        return v;
    }
};

using ints = std::vector<std::int32_t>;

TEST_F(varybars_test, StepsTheTagLengthsBetweenTheEnds) {
    const auto out = run(ends(straight(480, "A1"), straight(576, "A5"), 5), 5);
    EXPECT_EQ(field(out, &barline::taglen), (ints{480, 504, 528, 552, 576}));
    EXPECT_EQ(field(out, &barline::cutlen), (ints{0, 0, 0, 0, 0})); // straight bars keep no cut length
    EXPECT_EQ(out[1].mark.str().substr(0, 2), "A1");
    EXPECT_EQ(out[5].mark.str().substr(0, 2), "A5");
    const std::int32_t group = out[1].varygroup;
    EXPECT_GE(group, 1);
    EXPECT_LE(group, 1000000);
    for (std::size_t i = 1; i < out.size(); ++i) EXPECT_EQ(out[i].varygroup, group);
}

TEST_F(varybars_test, LongestFirstIsExchangedAndTheCommentsFollow) {
    barline longer = straight(576, "A1");
    longer.comment = "LONG";
    longer.fab = "S";
    barline shorter = straight(480, "A5");
    shorter.comment = "SHORT";
    const auto out = run(ends(longer, shorter, 3), 3);
    EXPECT_EQ(field(out, &barline::taglen), (ints{480, 528, 576}));
    EXPECT_EQ(trimvalue(out[1].comment), "SHORT");
    EXPECT_EQ(trimvalue(out[2].comment), "");
    EXPECT_EQ(trimvalue(out[3].comment), "LONG");
    // The fields of the first line as given go to every bar.
    for (std::size_t i = 1; i < out.size(); ++i) EXPECT_EQ(trimvalue(out[i].fab), "S");
    // Equal tag lengths with the smaller R on the second line exchange them too.
    barline a = varybars_line("5", 1, "ZZZ", "B30 R20"), b = varybars_line("5", 1, "ZZZ", "B30 R10");
    a.taglen = b.taglen = 480;
    a.mark = "B1";
    b.mark = "B2";
    a.comment = "FIRST";
    b.comment = "SECOND";
    const auto eq = run(ends(a, b, 2), 2);
    ASSERT_EQ(eq.size(), 3u);
    EXPECT_EQ(trimvalue(eq[1].comment), "SECOND");
    EXPECT_EQ(eq[1].dim[12], 10);
}

TEST_F(varybars_test, LongestFirstReversesAndABlankLastMarkKeepsThePositions) {
    varyoptions o;
    o.longestfirst = true;
    const auto out = run(ends(straight(480, "C1"), straight(576, ""), 3), 3, 0, o);
    const auto plain = run(ends(straight(480, "C1"), straight(576, ""), 3), 3);
    EXPECT_EQ(field(out, &barline::taglen), (ints{576, 528, 480}));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)].mark, plain[static_cast<std::size_t>(i)].mark);
    EXPECT_EQ(trimvalue(out[1].mark).substr(0, 2), "C1");
    // With a last mark the marks go with their bars.
    const auto marked = run(ends(straight(480, "C1"), straight(576, "C3"), 3), 3, 0, o);
    EXPECT_EQ(trimvalue(marked[1].mark), "C3");
    EXPECT_EQ(trimvalue(marked[3].mark), "C1");
}

TEST_F(varybars_test, GroupingWithinTheVariance) {
    struct tcase {
        const char* name;
        std::int32_t last, n, variance;
        bool shorter;
        ints qty, taglen;
    } const cases[] = {
        // 0-2 (8 quarter inches) against 3-inch steps: nothing merges.
        {"ThreeInchSteps", 480 + 12 * 5, 6, 8, true, {1, 1, 1, 1, 1, 1}, {480, 492, 504, 516, 528, 540}},
        // 1-inch steps: 2 and 3 into 1, 5 and 6 into 4, never the last.
        {"OneInchStepsShorter", 480 + 4 * 6, 7, 8, true, {3, 3, 1}, {480, 492, 504}},
        // Towards the longer bar the first bar is never merged.
        {"OneInchStepsLonger", 480 + 4 * 6, 7, 8, false, {1, 3, 3}, {480, 492, 504}},
        {"NoVariance", 480 + 4 * 2, 3, 0, true, {1, 1, 1}, {480, 484, 488}},
    };
    for (const auto& c : cases) {
        varyoptions o;
        o.groupshorter = c.shorter;
        const auto out = run(ends(straight(480, "D1"), straight(c.last, "D9"), c.n), c.n, c.variance, o);
        EXPECT_EQ(field(out, &barline::qty), c.qty) << c.name;
        EXPECT_EQ(field(out, &barline::taglen), c.taglen) << c.name;
    }
}

TEST_F(varybars_test, EqualLastTwoBarsMergeWhateverTheVariance) {
    // 480 to 482 over 5 bars: 480, 480 (.5 to even), 481, 482 (1.5 to even), 482.
    const auto out = run(ends(straight(480, "E1"), straight(482, "E5"), 5), 5);
    EXPECT_EQ(field(out, &barline::taglen), (ints{480, 480, 481, 482}));
    EXPECT_EQ(field(out, &barline::qty), (ints{1, 1, 1, 2}));
}

TEST_F(varybars_test, QuantityOfTheFirstEndGoesToEveryBar) {
    const auto out = run(ends(straight(480, "F1", 2), straight(576, "F5", 2), 5), 5);
    EXPECT_EQ(field(out, &barline::qty), (ints{2, 2, 2, 2, 2}));
    // With one-inch steps and a variance the merged bars add those quantities.
    const auto merged = run(ends(straight(480, "F1", 2), straight(496, "F5", 2), 5), 5, 4);
    EXPECT_EQ(field(merged, &barline::qty), (ints{4, 4, 2}));
}

TEST_F(varybars_test, AFirstEndWithoutQuantityGivesAnEmptyGroup) {
    std::vector<barline> lines = ends(straight(480, "G1", 0), straight(576, "G5", 0), 3);
    std::int32_t n = 3, variance = 0, produced = -1;
    varybargroupgenerate({}, n, variance, lines, produced);
    EXPECT_EQ(produced, 0);
    EXPECT_EQ(lines.size(), 1u);
}

TEST(Isvarydiminterpolated, ByBendTypeAndSpacing) {
    // Every dimension differs between the ends (base + j).
    auto line = [](const char* typ, std::int32_t base) {
        barline b{};
        b.typ = typ;
        for (int j = 1; j <= 12; ++j) b.dim[j] = base + j;
        return b;
    };
    struct tcase {
        const char* typ;
        bool hspacing;
        int j;
        bool expected;
    } const cases[] = {
        {"9", true, 9, false},   {"9", true, 10, false},  {"9", true, 2, true},  {"14", true, 11, true},
        {"S12", false, 10, true}, {"2", true, 11, false}, {"2", false, 10, false}, {"2", true, 10, true},
        {"ZZZ", true, 11, true},
    };
    for (const auto& c : cases) {
        const barline p = line(c.typ, 20), q = line(c.typ, 40);
        EXPECT_EQ(isvarydiminterpolated(c.hspacing, c.j, p, q), c.expected) << c.typ << " " << c.j;
    }
    // The same value on both ends is always interpolated.
    EXPECT_TRUE(isvarydiminterpolated(true, 9, line("9", 20), line("9", 20)));
}

TEST_F(varybars_test, TypeNineLeavesOAndHToTheBendEngineOnTheMiddleBars) {
    barline a = varybars_line("5", 1, "9", "B100 O10 H20 R200");
    barline b = varybars_line("5", 1, "9", "B140 O30 H40 R200");
    a.mark = "H1";
    b.mark = "H3";
    a.taglen = 400;
    b.taglen = 480;
    // The middle bar gets O and H of 0 from the steps; the bend engine works them out from the
    // other dimensions when it can, the last bar keeps what was interpolated.
    std::vector<barline> lines = ends(a, b, 3);
    std::int32_t n = 3, variance = 0, produced = 0;
    varybargroupgenerate({}, n, variance, lines, produced);
    ASSERT_EQ(produced, 3);
    EXPECT_EQ(lines[2].dim[2], 120);
    EXPECT_EQ(lines[3].dim[9], 30);
    EXPECT_EQ(lines[3].dim[10], 40);
    // What the bend engine makes of the middle bar with O and H left 0 (not the 20 and 30
    // that the steps would give).
    barline derived = lines[2];
    derived.dim[9] = 0;
    derived.dim[10] = 0;
    bool bad = false;
    calctagcutlen(derived, bad, false, 0);
    EXPECT_EQ(lines[2].dim[9], derived.dim[9]);
    EXPECT_EQ(lines[2].dim[10], derived.dim[10]);
    EXPECT_NE(lines[2].dim[9], 20);
}

TEST(Evenincrementsread, Answers) {
    struct tcase {
        const char* answer;
        bool given;
        std::array<std::int32_t, 13> steps;
    } const cases[] = {
        {"B=1/2", true, {0, 0, 2}},
        {"A= 1  1/2 , B=1 , G=2 ", true, {0, 6, 4, 0, 0, 0, 0, 8}},
        {"b=1", true, {0, 0, 4}},
        {"B=1/4 3/4", true, {0, 0, 1}},
        {"A=1.5", true, {0, 6}},
        {"B=0", false, {}},
        {"B", false, {}},
        {"B=", false, {}},
        {"X=2", true, {}}, // a letter that names no dimension counts as given
        {"", false, {}},
        {"A=1,A=1,A=1,A=1,A=1,A=1,A=1,A=1,A=1,A=1,A=1,A=1,B=1", true, {0, 4}}, // 12 fields only
    };
    for (const auto& c : cases) {
        bool given = !c.given;
        evenincrementsread(c.answer, given);
        EXPECT_EQ(given, c.given) << c.answer;
        EXPECT_EQ(evenincrements, c.steps) << c.answer;
    }
}

// An increment's inches are read whole: "B=6x" is refused and said, and no increment is kept
// (never 6 inches), the good fields beside it included.
TEST_F(varybars_test, AnIncrementThatIsNoNumberIsRefusedAndNoneKept) {
    for (const char* answer : {"B=6x", "A=1,B=1 2", "A=2,B=1.5.5"}) {
        dialogs.expect_message("is not a number: the field Even Increments", vbOK);
        bool given = true;
        evenincrementsread(answer, given);
        EXPECT_FALSE(given) << answer;
        EXPECT_EQ(evenincrements, (std::array<std::int32_t, 13>{})) << answer;
    }
    EXPECT_EQ(dialogs.remaining(), 0u);
}

TEST_F(varybars_test, EvenIncrementsQuestionOnlyForBentLinesWithTheOption) {
    barline bent = varybars_line("5", 1, "2", "A20 B24");
    bool given = true;
    evenincrementsask(bent, given); // preference line 356 off: no question
    EXPECT_FALSE(given);
    cfg.parmline356 = true;
    evenincrementsask(varybars_line("5", 1), given);
    EXPECT_FALSE(given);
    dialogs.expect_input("Enter Imperial increments", "B=1", std::string("Varying Bars Even Increments Feature"));
    evenincrementsask(bent, given);
    EXPECT_TRUE(given);
    EXPECT_EQ(evenincrements[2], 4);
}

TEST_F(varybars_test, EvenIncrementsPass) {
    struct tcase {
        const char* answer;
        bool longestfirst;
        ints b;
    } const cases[] = {
        {"B=1", false, {24, 28, 32, 36, 40}},
        {"B=1 1/4", false, {24, 29, 34, 39, 40}},
        {"B=1 1/4", true, {40, 39, 34, 29, 24}},
    };
    for (const auto& c : cases) {
        std::vector<barline> lines(6);
        for (int i = 1; i <= 5; ++i) {
            lines[static_cast<std::size_t>(i)] = varybars_line("5", 1, "ZZZ");
            lines[static_cast<std::size_t>(i)].dim[2] = 24 + 4 * (c.longestfirst ? 5 - i : i - 1);
        }
        bool given = false;
        evenincrementsread(c.answer, given);
        evenincrementspass(lines, 5, c.longestfirst);
        EXPECT_EQ(dims(lines, 2), c.b) << c.answer;
    }
}

TEST_F(varybars_test, EvenIncrementsPassMetricRaisesTheBase) {
    app.imperialmode = false;
    app.metricmode = true;
    std::vector<barline> lines(5);
    for (int i = 1; i <= 4; ++i) {
        lines[static_cast<std::size_t>(i)] = varybars_line("5", 1, "ZZZ");
        lines[static_cast<std::size_t>(i)].dim[2] = 300 + 100 * (i - 1);
    }
    bool given = false;
    evenincrementsread("B=1", given);
    evenincrementspass(lines, 4, false);
    EXPECT_EQ(dims(lines, 2), (ints{305, 305 + 26, 305 + 51, 600}));
}

TEST_F(varybars_test, GenerationRunsTheEvenIncrementsOfItsQuestion) {
    cfg.parmline356 = true;
    dialogs.expect_input("Enter Imperial increments", "B=1");
    barline a = varybars_line("5", 1, "ZZZ", "B24");
    barline b = varybars_line("5", 1, "ZZZ", "B40");
    a.mark = "J1";
    b.mark = "J5";
    a.taglen = 100;
    b.taglen = 200;
    const auto out = run(ends(a, b, 5), 5);
    EXPECT_EQ(dims(out, 2), (ints{24, 28, 32, 36, 40}));
}

} // namespace
} // namespace tlv
