// The lines of one mark: finding them, copying a changed line into them after one question,
// and choosing the note of an edited line.
#include "barlist/matchingmarks.h"

#include "common/text.h"
#include "core/settings.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/test_clock.h"

#include "support/line_arrays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

// Builds a line that carries just a mark, a size and a note. Everything else is value-initialised,
// so two lines made here can differ in those three fields alone.
barline marked(const char* mark, const char* size = "5", const char* note = "") {
    barline l{};
    l.mark = mark;
    l.szgr = size;
    l.comment = note;
    return l;
}

using test::lines_of;

TEST(Findlinewithmark, TrimmedCaseSensitiveFromStart) {
    const auto lines = lines_of({marked("501"), marked(" 5a01"), marked("5A01 "), marked("501")});
    EXPECT_EQ(findlinewithmark("501", 0, lines, 1), 1);
    EXPECT_EQ(findlinewithmark("501", 1, lines, 1), 4);
    EXPECT_EQ(findlinewithmark(" 5A01", 0, lines, 1), 3);
    EXPECT_EQ(findlinewithmark("5a01", 0, lines, 1), 2);
    EXPECT_EQ(findlinewithmark("501", 0, lines, 2), 4);
    EXPECT_EQ(findlinewithmark("  ", 0, lines, 1), 0);
    EXPECT_EQ(findlinewithmark("601", 0, lines, 1), 0);
}

// Three lines of mark 501; line 2 is the changed one.
class Syncmatchingmarks : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 1; i <= 3; ++i) {
            barline l = marked("501");
            l.line = i;
            l.qty = 10 * i;
            l.req = i;
            l.times = i;
            l.estmult = static_cast<float>(i);
            l.fab = std::to_string(i);
            l.relcode = 100 + i;
            l.comment = "NOTE " + std::to_string(i);
            l.callno = static_cast<std::int16_t>(i);
            l.calloutondrawing = static_cast<std::int16_t>(i);
            l.cadentityhandle = "H" + std::to_string(i);
            l.detlabel = "D" + std::to_string(i);
            l.taglen = 480;
            lines.push_back(l);
        }
        // The reference is taken after the last push_back, because a growing vector may move its
        // elements and leave an earlier reference dangling. The four values set through it are the
        // ones the other lines are expected to receive.
        barline& changed = lines[2];
        changed.taglen = 600;
        changed.typ = "17";
        changed.dim[1] = 24;
        changed.lab = "L";
    }

    void sync() {
        std::int32_t start = 1;
        syncmatchingmarklines("501", 2, lines, start, changedmark);
        laststart = start;
    }

    // Element 0 is a filler, so the first push_back in SetUp lands at index 1 and indexes equal
    // line numbers.
    std::vector<barline> lines = std::vector<barline>(1);
    // Starts non-empty so that a test expecting "" proves the call cleared it.
    std::string changedmark = "stale";
    std::int32_t laststart = 0;
};

TEST_F(Syncmatchingmarks, UniqueMarkAsksNothing) {
    lines[1].mark = "502";
    lines[3].mark = "503";
    const auto before = lines;
    sync();
    EXPECT_EQ(lines, before);
    EXPECT_EQ(changedmark, "");
}

TEST_F(Syncmatchingmarks, YesCopiesTheBarDataIntoEveryOtherLine) {
    scripted_dialogs d;
    // The default button is the second one, No, so pressing Enter by habit does not overwrite the
    // other lines.
    d.expect_message("Note: This will alter ALL matching lines!\r\n\r\nChange ALL data on EVERY OTHER LINE matching "
                     "mark 501 to match LINE 2?",
                     vbYes, std::string("Change ALL Matching Mark Lines -- Mark 501"),
                     vbYesNo + vbExclamation + vbDefaultButton2);
    sync();
    EXPECT_EQ(d.messages().size(), 1u) << "only the first matching line asks";
    EXPECT_EQ(changedmark, "501");
    EXPECT_EQ(laststart, 4);
    for (int i : {1, 3}) {
        const barline& l = lines[static_cast<std::size_t>(i)];
        EXPECT_EQ(l.taglen, 600) << i;
        EXPECT_EQ(trimvalue(l.typ), "17") << i;
        EXPECT_EQ(l.dim[1], 24) << i;
        EXPECT_EQ(trimvalue(l.lab), "L") << i;
        // From here on the fields belong to the single line and not to the bar: line number,
        // quantities, note, drawing references and the like. They must still hold the values SetUp
        // derived from i.
        EXPECT_EQ(l.line, i);
        EXPECT_EQ(l.qty, 10 * i);
        EXPECT_EQ(l.req, i);
        EXPECT_EQ(l.times, i);
        EXPECT_EQ(l.estmult, static_cast<float>(i));
        EXPECT_EQ(trimvalue(l.fab), std::to_string(i));
        EXPECT_EQ(l.relcode, 100 + i);
        EXPECT_EQ(trimvalue(l.comment), "NOTE " + std::to_string(i));
        EXPECT_EQ(l.callno, i);
        EXPECT_EQ(l.calloutondrawing, i);
        EXPECT_EQ(trimvalue(l.cadentityhandle), "H" + std::to_string(i));
        EXPECT_EQ(trimvalue(l.detlabel), "D" + std::to_string(i));
    }
}

TEST_F(Syncmatchingmarks, NoMarksTheChangedLineOnly) {
    const auto before = lines;
    scripted_dialogs d;
    d.expect_message("Change ALL data", vbNo);
    sync();
    EXPECT_EQ(trimvalue(lines[2].mark), "Changeme");
    EXPECT_EQ(lines[1], before[1]);
    EXPECT_EQ(lines[3], before[3]);
    EXPECT_EQ(changedmark, "");
}

TEST_F(Syncmatchingmarks, MarkNotFittingItsSize) {
    cfg.marksizecheck = true;
    // Mark 501 begins with 5, so size 6 on the same line makes the two disagree. The three steps
    // below run on this one mismatch.
    lines[2].szgr = "6";
    const std::string question = "Change ALL data on EVERY OTHER LINE matching mark 501 to match LINE 2?\r\n\r\n"
                                 "Mark does Not Match the Size on Line 2! -- Suggest you CHOOSE NO!!";
    {
        // Without the mark check nothing is asked and the line must be renamed.
        const auto before = lines;
        sync();
        EXPECT_EQ(trimvalue(lines[2].mark), "Changeme");
        EXPECT_EQ(lines[1], before[1]);
    }
    // The step above renamed the line, so it needs its mark back before 501 can match again.
    lines[2].mark = "501";
    cfg.markchangecheck = true;
    {
        scripted_dialogs d;
        d.expect_message(question, vbNo, std::nullopt, vbYesNo + vbExclamation + vbDefaultButton2);
        // A No is followed here by a second box that offers nothing but OK, and then the line is
        // renamed just as in the step without questions.
        d.expect_message("Other line(s) with Mark 501 now have DIFFERENT DATA!\r\n\r\nYou must change the mark on LINE 2 NOW!!",
                         vbOK, std::string("Line 2 -- You MUST Change Mark 501"), vbOKOnly + vbCritical);
        sync();
        EXPECT_EQ(trimvalue(lines[2].mark), "Changeme");
    }
    lines[2].mark = "501";
    {
        scripted_dialogs d;
        d.expect_message(question, vbYes);
        sync();
        // Yes overrides the advice in the question: size 6 goes to both other lines although their
        // mark still starts with 5. Only the first character of the size is compared.
        EXPECT_EQ(lines[1].szgr.view().substr(0, 1), "6");
        EXPECT_EQ(lines[3].szgr.view().substr(0, 1), "6");
    }
}

class Choosematchingmarknote : public ::testing::Test {
protected:
    test_clock clock;
    recording_sound sound;
};

TEST_F(Choosematchingmarknote, WithoutAQuestion) {
    // Set to true beforehand, so the false expected below has to be written by the call.
    bool cancelled = true;
    auto none = lines_of({marked("501"), marked("501")});
    EXPECT_EQ(choosematchingmarknote(1, none, cancelled), "");
    EXPECT_FALSE(cancelled);
}

TEST_F(Choosematchingmarknote, OneNoteTaken) {
    bool cancelled = true;
    // Notes are compared without surrounding blanks or case, so " TOP " and "top" count as one
    // note and no question is needed. BOT belongs to mark 502 and plays no part.
    auto lines = lines_of({marked("501", "5", " TOP "), marked("501", "5", "top"), marked("502", "5", "BOT")});
    EXPECT_EQ(choosematchingmarknote(2, lines, cancelled), "top") << "the edited line's own form is met first";
    EXPECT_FALSE(cancelled);
    auto ownnote = lines_of({marked("501", "5", "TOP"), marked("501", "5", "TOP"), marked("501")});
    EXPECT_EQ(choosematchingmarknote(1, ownnote, cancelled), "TOP") << "a blank note, but line 1 has its own";
}

TEST_F(Choosematchingmarknote, DifferentNotesAreChosenFrom) {
    const std::string prompt = "1    TOP\r\n2    BOT\r\n\r\n\r\nMatching mark lines have different Notes\r\n\r\n"
                               "Press Enter to accept the default choice below.\r\nFor No Note, enter 0 or click "
                               "Cancel.\r\n\r\nPlease Enter your choice of Note below:";
    // Notes TOP, BOT and top (marks matched without regard to case): the first form met, from
    // the edited line upward, then down.
    auto lines = lines_of({marked("5a01", "5", "BOT"), marked("5A01", "5", "TOP"), marked("5A01", "5", "top"),
                           marked("601", "6", "OTHER")});
    // Blanks around an answer are ignored. A number past the list, such as 3 of 2, counts as a
    // cancel, just like 0 and the Cancel button.
    const struct {
        const char* answer;
        bool cancel;
        const char* note;
        bool cancelled;
    } cases[] = {{"1", false, "TOP", false}, {" 2 ", false, "BOT", false}, {"3", false, "", true},
                 {"0", false, "", true},     {"", true, "", true}};
    for (const auto& c : cases) {
        scripted_dialogs d;
        if (c.cancel) d.expect_input_cancelled("Matching mark lines have different Notes");
        else d.expect_input(prompt, c.answer, std::string("Select Note for Matching Mark"));
        // Starts as the opposite of the expected value, so a call that left it untouched would
        // fail.
        bool cancelled = !c.cancelled;
        EXPECT_EQ(choosematchingmarknote(2, lines, cancelled), c.note) << c.answer;
        EXPECT_EQ(cancelled, c.cancelled) << c.answer;
        // ASSERT ends the test here if no box was shown, which keeps the index 0 below from
        // reading an empty list.
        ASSERT_EQ(d.shown().size(), 1u);
        EXPECT_EQ(d.shown()[0].detail, "1");
    }
    // One beep for each of the five questions; the recorder lives through the whole loop.
    EXPECT_EQ(sound.beeps, 5);
}

TEST_F(Choosematchingmarknote, ABlankNoteAmongOneNoteAsks) {
    auto lines = lines_of({marked("501", "5", "TOP"), marked("501")});
    scripted_dialogs d;
    d.expect_input("1    TOP\r\n\r\n\r\nMatching mark lines", "1");
    bool cancelled = true;
    EXPECT_EQ(choosematchingmarknote(2, lines, cancelled), "TOP");
    EXPECT_FALSE(cancelled);
}

} // namespace
} // namespace tlv
