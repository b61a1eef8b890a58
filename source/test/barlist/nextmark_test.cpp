// The same-bar check and the next mark of a line being left, with the answers that turn
// either step off or make it automatic for the rest of the run.
#include "barlist/nextmark.h"

#include "common/text.h"
#include "core/settings.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"

#include "support/line_arrays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

// Opening words shared by the questions whose Yes holds for the rest of the run.
const std::string dur = "For the duration of this Talvern session (until you exit Talvern):\r\n\r\n";
// The second button is the default, so pressing Enter answers No.
constexpr int yesno = vbYesNo + vbDefaultButton2;

// Makes a complete bent bar. Two calls with the same type give bars that count as identical
// whatever their marks and quantities, so a test needs to change just the field it is about.
barline nextbent(const char* mark, std::int32_t qty = 1, const char* type = "17") {
    barline l{};
    l.mark = mark;
    l.qty = qty;
    l.szgr = "5";
    l.typ = type;
    l.taglen = 480;
    l.cutlen = 470;
    l.dim[1] = 24;
    l.dim[7] = 36;
    return l;
}

using test::lines_of;

class Nextmark : public ::testing::Test {
protected:
    // Both steps are switched on: the check for the same bar under another mark, and the prompt
    // for the next mark. Tests that need one of them off clear it themselves.
    void SetUp() override {
        cfg.samebarcheck = true;
        cfg.parmline605 = true;
    }

    std::string mark(std::size_t i) const { return trimvalue(lines[i].mark); }

    // The result is the changed flag, which starts false, so a true must come from the call.
    bool run(std::int32_t index) {
        bool changed = false;
        nextmarkgenerate(index, lines, changed);
        return changed;
    }

    std::vector<barline> lines;
    recording_sound sound;
};

TEST_F(Nextmark, LinesLeftAlone) {
    const struct {
        const char* what;
        std::vector<barline> lines;
        std::int32_t index;
        bool samebarcheck;
    } cases[] = {
        {"straight, empty mark", lines_of({nextbent("501"), [] { barline l = nextbent(""); l.typ = ""; return l; }()}), 2, true},
        {"mark used by another line", lines_of({nextbent("501"), nextbent("502", 3), nextbent("502", 9)}), 2, true},
        {"same-bar check off", lines_of({nextbent("501"), nextbent("502", 3)}), 2, false},
        {"no identical line", lines_of({[] { barline l = nextbent("501"); l.taglen = 481; return l; }(), nextbent("502")}), 2,
         true},
    };
    for (const auto& c : cases) {
        lines = c.lines;
        cfg.samebarcheck = c.samebarcheck;
        scripted_dialogs d; // nothing may be asked
        EXPECT_FALSE(run(c.index)) << c.what;
        // Comparing the whole list also catches a change to a line other than the one being left.
        EXPECT_EQ(lines, c.lines) << c.what;
    }
}

TEST_F(Nextmark, IdenticalMarkedLineTakesTheMark) {
    // Quantity, note and mark do not count.
    barline second = nextbent("502", 7);
    second.comment = "";
    barline first = nextbent("501", 3);
    first.comment = "TOP";
    lines = lines_of({first, second, nextbent("503")});
    scripted_dialogs d;
    d.expect_message("Line  2 is Identical to the Bent Bar on Line 1.\r\n\r\nDo you want to Change the Mark on Line 2 "
                     "From 502 To 501?",
                     vbYes, std::string("Identical Line found with Different Mark"), yesno);
    EXPECT_TRUE(run(2));
    EXPECT_EQ(mark(2), "501");
    EXPECT_EQ(trimvalue(lines[2].comment), "TOP") << "a blank note takes the other line's";
    EXPECT_EQ(lines[2].qty, 7);
    EXPECT_EQ(d.shown().size(), 1u) << "the first identical line only";
}

TEST_F(Nextmark, DecliningCanTurnTheCheckOff) {
    lines = lines_of({nextbent("501"), nextbent("502")});
    {
        scripted_dialogs d;
        // The No brings the follow-up question about the whole check; its Yes clears
        // cfg.samebarcheck.
        d.expect_message("Do you want to Change the Mark on Line 2 From 502 To 501?", vbNo);
        d.expect_message(dur + "Do you want to Turn OFF checking of same bars with different marks", vbYes,
                         std::string("Same bar found, different Marks"), yesno);
        EXPECT_FALSE(run(2));
    }
    EXPECT_EQ(mark(2), "502");
    EXPECT_FALSE(cfg.samebarcheck);
    scripted_dialogs none;
    // The two lines still match, so silence here comes from the cleared setting alone.
    EXPECT_FALSE(run(2));
}

TEST_F(Nextmark, EmptyMarkTakesTheMatchingMark) {
    lines = lines_of({nextbent("501"), nextbent(""), nextbent("")});
    {
        scripted_dialogs d;
        d.expect_message("Do you want to Change the Mark on Line 2 From <EMPTY> To 501?", vbYes);
        d.expect_message(dur + "Do you want to set an Empty Mark to a matching mark WITHOUT ASKING", vbYes,
                         std::string("AUTOMATICALLY Replace Empty Marks with matching mark?"), yesno);
        EXPECT_TRUE(run(2));
    }
    EXPECT_EQ(mark(2), "501");
    EXPECT_TRUE(nextmarkanswers.autoemptytomatching);
    scripted_dialogs none;
    EXPECT_TRUE(run(3));
    EXPECT_EQ(mark(3), "501");
}

TEST_F(Nextmark, DecliningAnEmptyMarkLeadsToTheNextMark) {
    lines = lines_of({nextbent("501"), nextbent("")});
    scripted_dialogs d;
    // Declining the match does not end the work on an empty mark. The order is: the match, whether
    // to stop such questions, the box for N or NN, and whether to do that step without asking.
    d.expect_message("From <EMPTY> To 501?", vbNo);
    d.expect_message(dur + "Do you want to Turn OFF the setting of <Empty> Marks for new lines?", vbNo,
                     std::string("Replace Empty Marks"), yesno);
    d.expect_input("The letter N means next Mark within this bar size,\r\nfor example 601 602 401 402 403 etc.\r\n\r\n"
                   "The letters NN means next Mark ignoring bar size,\r\nfor example 601 402 503 304\r\n\r\n"
                   "If you want to generate the Next Mark for this line,\r\n\r\nthen type N or NN below:",
                   "N", std::string("Mark is EMPTY on line 2"));
    d.expect_message(dur + "Do you want to set the Empty Mark of new lines WITHOUT ASKING", vbNo,
                     std::string("AUTOMATICALLY Replace Empty Marks with Next Mark?"), yesno);
    EXPECT_TRUE(run(2));
    // 501 is the highest mark of size 5, so N gives 502.
    EXPECT_EQ(mark(2), "502");
    // Index 2 is the input box, the third dialog shown; N is its default on first use.
    EXPECT_EQ(d.shown()[2].detail, "N");
}

TEST_F(Nextmark, EmptyMarkCheckTurnedOff) {
    lines = lines_of({nextbent("501"), nextbent(""), nextbent("")});
    {
        scripted_dialogs d;
        d.expect_message("From <EMPTY> To 501?", vbNo);
        d.expect_message("Turn OFF the setting of <Empty> Marks for new lines?", vbYes);
        d.expect_input_cancelled("then type N or NN below:");
        d.expect_message("Turn OFF the setting of <Empty> Marks with the Next Mark?", vbNo);
        EXPECT_FALSE(run(2));
    }
    EXPECT_TRUE(nextmarkanswers.emptymarkcheckoff);
    scripted_dialogs none;
    EXPECT_FALSE(run(3));
}

TEST_F(Nextmark, MirroredShapesAreIdentical) {
    // Type 1 with A and G exchanged.
    barline mirrored = nextbent("", 1, "1");
    mirrored.dim[1] = 36;
    mirrored.dim[7] = 24;
    barline original = nextbent("501", 1, "1");
    lines = lines_of({original, mirrored});
    // With this preference the match is taken at once, so the first dialog is already the
    // follow-up about not asking.
    cfg.parmline457 = true; // take it without asking
    scripted_dialogs d;
    d.expect_message("WITHOUT ASKING", vbNo, std::string("AUTOMATICALLY Replace Empty Marks with matching mark?"));
    EXPECT_TRUE(run(2));
    EXPECT_EQ(mark(2), "501");
    // The line takes over the order of the marked line as well as its mark: 36 and 24 become 24
    // and 36, so both lines read alike under 501.
    EXPECT_EQ(lines[2].dim[1], 24);
    EXPECT_EQ(lines[2].dim[7], 36);
    EXPECT_EQ(sound.beeps, 1) << "the error sound instead of a question";

    // T1 with B/C and D/E exchanged.
    barline tie = nextbent("401", 1, "T1");
    tie.dim[1] = 0;
    tie.dim[7] = 0;
    tie.dim[2] = 12;
    tie.dim[3] = 18;
    tie.dim[4] = 3;
    tie.dim[5] = 4;
    barline other = tie;
    other.mark = "";
    // Both pairs are exchanged together, 12 with 18 and 3 with 4, which describes the same tie
    // seen from its other side.
    std::swap(other.dim[2], other.dim[3]);
    std::swap(other.dim[4], other.dim[5]);
    lines = lines_of({tie, other});
    // The follow-up appears again because it was answered No for the first pair.
    d.expect_message("WITHOUT ASKING", vbYes, std::string("AUTOMATICALLY Replace Empty Marks with matching mark?"));
    EXPECT_TRUE(run(2));
    EXPECT_EQ(mark(2), "401");
    EXPECT_EQ(lines[2].dim[2], 12);
    EXPECT_EQ(lines[2].dim[3], 18);
    EXPECT_EQ(lines[2].dim[4], 3);
    EXPECT_EQ(lines[2].dim[5], 4);
}

TEST_F(Nextmark, VaryingGroups) {
    barline grouped = nextbent("501");
    grouped.varygroup = 4;
    barline othergroup = nextbent("502");
    othergroup.varygroup = 9;
    lines = lines_of({grouped, nextbent("503")});
    {
        scripted_dialogs none; // without preference line 383 a grouped line never matches
        EXPECT_FALSE(run(2));
    }
    cfg.parmline383 = true;
    const struct {
        barline candidate;
        const char* note;
    } cases[] = {
        {grouped, "\r\n\r\nNote: One of these lines is in a Varying Group, the other is not!\r\n"},
        {othergroup, "\r\n\r\nNote: These 2 lines belong to different Varying Groups!\r\n"},
    };
    for (const auto& c : cases) {
        barline edited = nextbent("503");
        // A candidate in group 9 meets a line in group 4, giving two different groups. A candidate
        // in group 4 meets a line in group 0, meaning none, so just one of the two is grouped.
        edited.varygroup = c.candidate.varygroup == 9 ? 4 : 0;
        lines = lines_of({c.candidate, edited});
        scripted_dialogs d;
        d.expect_message(std::string("Bar on Line 1.") + c.note + "\r\n\r\nDo you want to Change the Mark on Line 2",
                         vbYes);
        EXPECT_TRUE(run(2)) << c.note;
    }
}

TEST_F(Nextmark, NextMarkCommands) {
    // The highest number is 09, on a line of size 4, while size 5 has reached 07. This lets NN and
    // N be told apart.
    lines = lines_of({nextbent("5A07"), [] { barline l = nextbent("4A09"); l.szgr = "4"; return l; }(), nextbent("", 1, "2"),
                      nextbent("", 1, "3"), nextbent("", 1, "4")});
    // With no identical bar to offer, each empty mark goes straight to the next-mark step.
    for (auto& l : lines) l.taglen = 0; // no two lines alike
    lines[3].taglen = 10;
    lines[4].taglen = 20;
    lines[5].taglen = 30;
    {
        scripted_dialogs d;
        // Blanks and case in the reply do not matter: "nn " is stored as NN.
        d.expect_input("then type N or NN below:", "nn ", std::string("Mark is EMPTY on line 3"));
        d.expect_message("set the Empty Mark of new lines WITHOUT ASKING", vbNo);
        EXPECT_TRUE(run(3));
        // NN looks at 5A07 and 4A09, takes 09 as the highest and gives 10, still with the leading
        // 5 of the line's own size.
        EXPECT_EQ(mark(3), "5A10") << "NN: over all sizes";
    }
    EXPECT_EQ(nextmarkanswers.nextmarkreply, "NN");
    {
        scripted_dialogs d; // the question comes once a run
        d.expect_input("then type N or NN below:", "N");
        EXPECT_TRUE(run(4));
        EXPECT_EQ(d.shown()[0].detail, "NN") << "the last answer is the default";
        EXPECT_EQ(mark(4), "5A11") << "N: within size 5";
    }
    // Clearing the flag makes the once-a-run question come up again, this time to be answered Yes.
    nextmarkanswers.autonextmarkasked = false;
    {
        scripted_dialogs d;
        d.expect_input("then type N or NN below:", "N");
        d.expect_message("set the Empty Mark of new lines WITHOUT ASKING", vbYes);
        lines[4].mark = "";
        EXPECT_TRUE(run(4));
    }
    {
        scripted_dialogs none; // automatic now
        EXPECT_TRUE(run(5));
        EXPECT_EQ(mark(5), "5A12");
    }
}

TEST_F(Nextmark, CancelledBoxCanTurnTheNextMarkOff) {
    lines = lines_of({nextbent("", 1, "2"), nextbent("", 1, "3")});
    lines[2].taglen = 10;
    {
        scripted_dialogs d;
        d.expect_input_cancelled("then type N or NN below:");
        d.expect_message(dur + "Do you want to Turn OFF the setting of <Empty> Marks with the Next Mark?", vbNo,
                         std::string("Turn OFF Generate Next Mark?"), yesno);
        // An answer other than N or NN is treated like a cancel and leads to the same question
        // about turning the step off.
        d.expect_input("then type N or NN below:", "x");
        d.expect_message("Turn OFF the setting of <Empty> Marks with the Next Mark?", vbYes);
        EXPECT_FALSE(run(1));
        EXPECT_FALSE(run(1));
        // Index 2 is the second input box, after the cancelled one and its follow-up.
        EXPECT_EQ(d.shown()[2].detail, "N") << "a cancelled box offers N again";
    }
    EXPECT_TRUE(nextmarkanswers.nextmarkoff);
    scripted_dialogs none;
    EXPECT_FALSE(run(2));
    EXPECT_EQ(mark(2), "");
}

TEST_F(Nextmark, NextMarkPromptOff) {
    // With a single line there is no match to offer either, so an empty mark passes without any
    // dialog.
    cfg.parmline605 = false;
    lines = lines_of({nextbent("")});
    scripted_dialogs none;
    EXPECT_FALSE(run(1));
}

} // namespace
} // namespace tlv
