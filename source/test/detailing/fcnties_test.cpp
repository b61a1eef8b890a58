// The tie line and tie zone steps with plain work values, and the rectangular tie codes
// (RTI, RTIS, 3RT, 3RTS, BDT, BDTS) through the generator.
#include "detailing/fcnframe.h"
#include "detailing/fcngenerator.h"
#include "detailing/fcntiesteps.h"
#include "detailing/hooklengths.h"
#include "detailing/made_lines.h"

#include "common/lengthconv.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "support/recording_sound.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tlv {
namespace {

// A frame over a function line of size 5 with no lines yet.
class tie_step : public ::testing::Test {
  protected:
    void SetUp() override {
        fl.szgr = "5";
        fl.qty = 1;
        f.tiecount = 3;
        f.tieside1 = 100;
        f.tieside2 = 47.5;
        f.tiehook = 24;
    }
    // Emitted lines start at slot 1 and slot 0 stays unused, so this index equals f.linecount
    // right after the emit.
    barline& line(int i) { return lines[static_cast<std::size_t>(i)]; }

    barline fl;
    std::vector<barline> lines = std::vector<barline>(2);
    // The frame is built from fl and lines, so both must be declared before it. What a step emits
    // through f is read back from lines.
    fcnframe f{fl, lines};
};

TEST_F(tie_step, NoTiesNoLine) {
    for (std::int32_t count : {0, -1}) {
        f.tiecount = count;
        tielineemit(f);
        EXPECT_EQ(f.linecount, 0);
        EXPECT_EQ(lines.size(), 2u);
    }
}

TEST_F(tie_step, TagLengthRoundsHalvesToEven) {
    // The tag length uses the unrounded sides: 2 x 171.5 is exactly 343, while a side already
    // rounded to 48 would give 344.
    tielineemit(f);
    ASSERT_EQ(f.linecount, 1);
    EXPECT_EQ(line(1).taglen, 343) << "2 x (100 + 47.5 + 24)";
    EXPECT_EQ(line(1).qty, 3);
    EXPECT_EQ(trimvalue(line(1).typ), "T2");
    EXPECT_EQ(line(1).dim[2], 48) << "B side 2, 47.5 to the even 48";
    EXPECT_EQ(line(1).dim[3], 100) << "C side 1";
    // Now 2 x 171.25 = 342.5 is a true half. Rounding halves up would give 343, so this case
    // separates the two rules; 47.5 can't, as 48 is both the even and the upper neighbour.
    f.tieside2 = 47.25;
    tielineemit(f);
    EXPECT_EQ(line(2).taglen, 342) << "342.5 goes to the even 342";
}

TEST_F(tie_step, TheGivenTypeWinsAndSkipsTheSecondHook) {
    f.tieseismic = true;
    f.tieexplicittype = "S2";
    // The flag decides, not the text: tiegiventype still holds T5 after the flag is cleared below,
    // and no longer counts.
    f.tietypegiven = true;
    f.tiegiventype = "T5";
    f.tiedimsvalue2 = 30;
    tielineemit(f);
    EXPECT_EQ(trimvalue(line(1).typ), "T5");
    EXPECT_EQ(line(1).dim[10], 0) << "no second tie hook";
    EXPECT_NE(line(1).dim[7], 30) << "G is not the second hook value";

    f.tietypegiven = false;
    tielineemit(f);
    EXPECT_EQ(trimvalue(line(2).typ), "S2") << "the explicit type replaces T1";
    EXPECT_EQ(line(2).dim[10], hooklenforsize(10, "S2", 5, true)) << "its second hook";
    EXPECT_EQ(line(2).dim[7], 30) << "the second hook value becomes G";

    // With neither a given nor an explicit type, the seismic flag picks the type: T1 here, T2
    // where it is off.
    f.tieexplicittype = "";
    tielineemit(f);
    EXPECT_EQ(trimvalue(line(3).typ), "T1");
}

// A tie with a second hook and a note takes two lines: the tie, flagged by noteonnextline, then a
// line of quantity 0 for the note. So linecount is not the number of ties.
TEST_F(tie_step, ANoteOfAHookedTieMovesToALineOfItsOwn) {
    f.tienote = "TIES @12\"";
    f.tieseismic = true; // T1: its second hook fills H
    tielineemit(f);
    ASSERT_EQ(f.linecount, 2);
    EXPECT_TRUE(isblank(line(1).comment));
    EXPECT_EQ(line(1).noteonnextline, 1);
    EXPECT_GT(line(1).dim[10], 0);
    EXPECT_EQ(line(2).qty, 0);
    EXPECT_EQ(trimvalue(line(2).comment), "TIES @12\"");
    EXPECT_TRUE(isblank(line(2).szgr)) << "the note line copies nothing of the function line";

    cfg.parmline282 = true;
    tielineemit(f);
    EXPECT_EQ(f.linecount, 3) << "line 282 keeps the note on the tie";
    EXPECT_EQ(trimvalue(line(3).comment), "TIES @12\"");
}

TEST_F(tie_step, NoNoteLineWithoutANoteOrAHook) {
    f.tieseismic = true;
    tielineemit(f); // hooked, blank note
    f.tieseismic = false;
    f.tienote = "TIES";
    tielineemit(f); // a T2 has no J, O, H or K
    EXPECT_EQ(f.linecount, 2);
    EXPECT_EQ(trimvalue(line(2).comment), "TIES");
    EXPECT_EQ(line(2).noteonnextline, 0);
}

TEST_F(tie_step, TheMarkOnlyWhenGiven) {
    // Slot 1 exists before the emit and is filled in place, so a mark already there survives when
    // the frame has none to write.
    line(1).mark = "OLD";
    tielineemit(f);
    EXPECT_EQ(trimvalue(line(1).mark), "OLD");
    f.tiemark = "T51";
    tielineemit(f);
    EXPECT_EQ(trimvalue(line(2).mark), "T51");
}

// The spacing doubles as a location code: a positive value is a distance, 0 leaves the distance
// out of the note, -1 names the left support, and -2 the right one or, with pier set, the pier
// cap.
struct zonecase {
    const char* name;
    std::int32_t spacing;
    const char* label;
    const char* type;
    bool pier, metric;
    const char* note;
};

void PrintTo(const zonecase& c, std::ostream* os) { *os << c.name; }

class tie_zone : public tie_step, public ::testing::WithParamInterface<zonecase> {};

TEST_P(tie_zone, TheNoteOfTheZone) {
    const zonecase& c = GetParam();
    f.tiezonespacing = c.spacing;
    f.tiezonelabel = c.label;
    f.tieexplicittype = c.type;
    f.drprflag = c.pier;
    app.imperialmode = !c.metric;
    app.metricmode = c.metric;
    // The note has to stay on the tie's own line; a second hook would otherwise move it and leave
    // line(1).comment blank.
    cfg.parmline282 = true;
    tiezoneemit(f);
    EXPECT_EQ(f.tienote, c.note);
    EXPECT_EQ(trimvalue(line(1).comment), trimvalue(std::string(c.note)));
}

// GoogleTest builds the test names from the case names, so these must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    tie_zones, tie_zone,
    ::testing::Values(zonecase{"pier_cap", -2, "TOP", "T2", true, false, "Ties over Pier Cap"},
                      zonecase{"right_support", -2, "TOP", "T2", false, false, "TOP TIES over RT supp"},
                      zonecase{"left_support_stirrups", -1, "BOT", "S2", false, false, "BOT STIR over LT supp"},
                      zonecase{"lower_case_s_is_a_tie", -1, "BOT", "s2", false, false, "BOT TIES over LT supp"},
                      zonecase{"no_spacing_blank_label", 0, "", "T2", false, false, " TIES"},
                      zonecase{"spacing_in_inches", 48, "CNTR", "T2", false, false, "CNTR TIES @12\""},
                      zonecase{"spacing_in_mm", 300, "CNTR", "S1", false, true, "CNTR STIRRUPS @ 300mm"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(tie_step, AZoneTakesTheHooksOfItsType) {
    f.tieexplicittype = "T6";
    // The zone looks up both hooks by type and size, replacing the 24 of SetUp. The second one
    // uses the seismic length although f.tieseismic is off.
    tiezoneemit(f);
    EXPECT_EQ(f.tiehook, hooklenforsize(1, "T6", 5, false));
    EXPECT_EQ(f.tiedimsvalue2, hooklenforsize(7, "T6", 5, true));
    EXPECT_EQ(line(1).dim[7], f.tiedimsvalue2) << "G the second hook";
    f.tieexplicittype = "";
    f.tieseismic = true;
    // The frame is reused, so the second hook value of the T6 zone must be cleared or it would
    // carry over into this one.
    tiezoneemit(f);
    EXPECT_EQ(f.tiehook, hooklenforsize(1, "T1", 5, true));
    EXPECT_EQ(f.tiedimsvalue2, 0);
}

// The rectangular tie codes through the generator.
class rect_ties : public ::testing::Test {
  protected:
    // Inputs: 1 Length, 2 Width, 3 Span, 4 Spacing, 5 Qty, 6 Clrance, 7 LS Clr, 8 RS Clr,
    // 9 Top Clr, 10 Bot Clr; quarter inches.
    barline ties(const char* code, std::map<int, std::int32_t> more = {}) {
        barline f;
        f.code = code;
        f.szgr = "5";
        f.qty = 1;
        std::map<int, std::int32_t> in{{1, 96}, {2, 48}, {3, 480}, {4, 48}, {5, 0}, {6, 6}};
        for (const auto& [k, v] : more) in[k] = v;
        for (const auto& [k, v] : in) f.dfinputs[k] = v;
        return f;
    }
    std::vector<barline> generate(barline& f) {
        double weight = 0;
        outcome = fcngeneratebarlines(f, lines, weight);
        // The count, not the size of the vector, bounds the copy. The generator also writes back
        // to f, which is why f is not const.
        return std::vector<barline>(lines.begin() + 1, lines.begin() + 1 + outcome.linecount);
    }
    std::vector<barline> lines;
    fcnbars_outcome outcome;
};

TEST_F(rect_ties, RtiOneLineOfElevenTies) {
    barline f = ties("RTI");
    const std::vector<barline> made = generate(f);
    ASSERT_EQ(made.size(), 1u);
    for (int k = 7; k <= 10; ++k) EXPECT_EQ(f.dfinputs[k], 6) << "input " << k << " takes the clearance";
    EXPECT_EQ(made[0].qty, 11) << "(468 - 1) \\ 48 + 2";
    EXPECT_EQ(trimvalue(made[0].typ), "T2");
    const std::int32_t hook = hooklenforsize(1, "T2", 5, false);
    EXPECT_EQ(made[0].dim[1], hook);
    EXPECT_EQ(made[0].dim[2], 36) << "B the width inside";
    EXPECT_EQ(made[0].dim[3], 84) << "C the length inside";
    EXPECT_EQ(made[0].dim[4], 36);
    EXPECT_EQ(made[0].dim[5], 84);
    EXPECT_EQ(made[0].dim[7], hook);
    EXPECT_GT(made[0].taglen, 0);
    EXPECT_TRUE(outcome.complete());

    barline q = ties("RTI", {{5, 20}});
    EXPECT_EQ(generate(q)[0].qty, 20) << "a typed count wins over span and spacing";
}

TEST_F(rect_ties, RtisTopClearanceAndTheSeismicHook) {
    barline f = ties("RTIS", {{9, 8}});
    const std::vector<barline> made = generate(f);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(trimvalue(made[0].typ), "T1");
    EXPECT_EQ(made[0].dim[3], 82) << "96 - 8 - 6";
    EXPECT_EQ(made[0].dim[2], 36) << "48 - 6 - 6";
    EXPECT_EQ(made[0].dim[1], hooklenforsize(1, "T1", 5, true));
}

TEST_F(rect_ties, ThreeTiesInCombination) {
    barline f = ties("3RT", {{2, 60}});
    const std::vector<barline> made = generate(f);
    ASSERT_EQ(made.size(), 3u);
    // Each row is C, then B. Inside the clearances 84 x 48 remain: the first tie goes round all of
    // it, the second keeps the length with a third of the width, 48 / 3 = 16, and the third keeps
    // the width with a third of the length, 84 / 3 = 28.
    const std::int32_t sides[3][2] = {{84, 48}, {84, 16}, {48, 28}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(made[i].qty, 11);
        EXPECT_EQ(made[i].dim[3], sides[i][0]) << "tie " << i + 1;
        EXPECT_EQ(made[i].dim[2], sides[i][1]) << "tie " << i + 1;
    }
}

TEST_F(rect_ties, BoxAndDiamond) {
    barline f = ties("BDTS");
    const std::vector<barline> made = generate(f);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(trimvalue(made[0].typ), "T1");
    EXPECT_EQ(trimvalue(made[1].typ), "T4");
    EXPECT_EQ(made[1].qty, 11);
    EXPECT_EQ(made[1].dim[10], 84) << "H the length inside";
    EXPECT_EQ(made[1].dim[11], 36) << "K the width inside";
    // The diamond takes the hook of the box tie: it is looked up under T1, not under its own T4,
    // and serves both ends.
    EXPECT_EQ(made[1].dim[1], hooklenforsize(1, "T1", 5, true));
    EXPECT_EQ(made[1].dim[7], made[1].dim[1]);
}

TEST_F(rect_ties, EachCodeItsTiesAndTypes) {
    struct tcase {
        const char* code;
        std::vector<std::string> types;
    };
    for (const tcase& c : {tcase{"RTI", {"T2"}}, tcase{"RTIS", {"T1"}}, tcase{"3RT", {"T2", "T2", "T2"}},
                           tcase{"3RTS", {"T1", "T1", "T1"}}, tcase{"BDT", {"T2", "T4"}},
                           tcase{"BDTS", {"T1", "T4"}}}) {
        barline f = ties(c.code);
        std::vector<std::string> types;
        for (const barline& b : generate(f)) types.push_back(trimvalue(b.typ));
        EXPECT_EQ(types, c.types) << c.code;
    }
}

TEST_F(rect_ties, NoTiesNoLineAndABeep) {
    recording_sound sound;
    // A span of 40 less 12 of clearance leaves 28, shorter than the spacing of 48, so the count is
    // 0 and no line is made.
    barline f = ties("RTI", {{3, 40}});
    EXPECT_TRUE(generate(f).empty());
    EXPECT_EQ(sound.beeps, 1);
}

TEST_F(rect_ties, EstimatingKeepsTheCountAndMarksTheLine) {
    app.estimatingmode = true;
    barline f = ties("RTI");
    // The returned lines are ignored: in this mode the count from span and spacing is written back
    // to the function line.
    generate(f);
    EXPECT_EQ(f.qty, 11);
    EXPECT_EQ(trimvalue(f.typ), "L") << "a blank bend type becomes L";
}

} // namespace
} // namespace tlv
