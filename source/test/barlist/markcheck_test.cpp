/*
 * Runs the check that compares the size digits at the start of a mark with the size of its bar
 * line. When they differ, the check asks a question, and the answer turns checking off, erases the
 * mark, or changes the mark or the size to fit the other. The tests script the dialogs before the
 * call, then compare the returned outcome, the mark and size left in the line, and the global
 * setting. That setting and the estimating mode are shared state, so tests set what they depend on
 * before calling.
 */
#include "barlist/markcheck.h"

#include "barlist/line_fixture.h"
#include "common/barsize.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace tlv;
using tlv::test::bar;
using tlv::test::put_material;

namespace {

class markcheck_test : public ::testing::Test {
  protected:
    // Imperial sizes and the check itself have to be on for a question to appear. The materials
    // cover a size with a grade part, two plain sizes and an accessory, to which the check does
    // not apply.
    markcheck_test() {
        setsizemode("I");
        cfg.marksizecheck = true;
        put_material(1, "R", "", "5GR60", "#5", 1.043);
        put_material(2, "R", "", "4", "#4", 0.668);
        put_material(3, "R", "", "5", "#5", 1.043);
        put_material(4, "A", "", "CHAIR", "chair", 0.1);
    }
    barline line(std::string_view size, std::string_view mark) {
        barline b = bar(size, 1);
        b.mark = mark;
        return b;
    }
    // Counts the error sounds during a test, so a question and a refused answer can be told apart
    // by number.
    tlv::test::sound_drive sounds;
};

// Answers are trimmed and may be in lower case. N and a blank answer both erase the mark. M puts
// the line's size in front of the mark, so 5A01 on size 4 becomes 4A01. S does the reverse and
// keeps the grade, so 5GR60 with mark 6A01 becomes 6GR60, although the fixture has no such
// material.
TEST_F(markcheck_test, AnswersChangeTheLineAsTheyShould) {
    struct {
        const char* size;
        const char* mark;
        const char* answer;
        markcheck_outcome outcome;
        const char* want_mark;
        const char* want_size;
        bool checkstayson;
    } cases[] = {
        {"4", "5A1", "Y", markcheck_outcome::checkoff, "5A1", "4", false},
        {"4", "5A1", "y", markcheck_outcome::checkoff, "5A1", "4", false},
        {"4", "5A1", "N", markcheck_outcome::erased, "", "4", true},
        {"4", "5A1", "", markcheck_outcome::erased, "", "4", true},
        {"4", "5A01", " m ", markcheck_outcome::markchanged, "4A01", "4", true},
        {"5GR60", "6A01", "S", markcheck_outcome::sizechanged, "6A01", "6GR60", true},
        // No grade part: the size becomes the mark's digits.
        {"4", "5A01", "S", markcheck_outcome::sizechanged, "5A01", "5", true},
    };
    for (const auto& c : cases) {
        // A Y answer in an earlier case has switched the check off, and without this the next case
        // would get no question.
        cfg.marksizecheck = true;
        scripted_dialogs d;
        d.expect_input("Mark " + std::string(c.mark) + " does not match size " + c.size, c.answer,
                       "Mark does not match size");
        // Just the erasing answers bring a second dialog. It shows the mark filled up to 8
        // characters, so 5A1 is followed by 5 blanks before the text goes on.
        if (c.outcome == markcheck_outcome::erased)
            d.expect_message("Erasing invalid mark " + (std::string(c.mark) + "     ").substr(0, 8) +
                                 " You must re-enter mark!",
                             vbOK, "WARNING: Erasing Mark");
        barline b = line(c.size, c.mark);
        EXPECT_EQ(markcheck(b), c.outcome) << c.mark << " " << c.answer;
        EXPECT_EQ(trimvalue(b.mark.str()), c.want_mark) << c.answer;
        EXPECT_EQ(trimvalue(b.szgr.str()), c.want_size) << c.answer;
        EXPECT_EQ(cfg.marksizecheck, c.checkstayson) << c.answer;
    }
}

// An unknown letter must neither change the line nor end the check. The same question comes again,
// and the second answer is carried out as if it were the first.
TEST_F(markcheck_test, AWrongAnswerIsAskedAgain) {
    scripted_dialogs d;
    d.expect_input("does not match size", "X").expect_input("does not match size", "M");
    barline b = line("4", "5A01");
    EXPECT_EQ(markcheck(b), markcheck_outcome::markchanged);
    EXPECT_EQ(trimvalue(b.mark.str()), "4A01");
    EXPECT_EQ(sounds.errorsounds(), 2); // the question, then the refused answer
}

// No question comes for a mark that fits, has no digits or is blank, nor for an accessory, nor
// with the check off.
TEST_F(markcheck_test, NothingIsAskedWhenTheMarkFitsOrTheCheckDoesNotApply) {
    struct {
        const char* size;
        const char* mark;
        bool checkon;
    } cases[] = {
        {"5", "5A01", true}, {"5", "E5A01", true}, {"5", "ABC", true}, {"5", "", true},
        {"CHAIR", "7A", true}, {"4", "5A01", false},
    };
    for (const auto& c : cases) {
        cfg.marksizecheck = c.checkon;
        scripted_dialogs d; // any question fails the test
        barline b = line(c.size, c.mark);
        EXPECT_EQ(markcheck(b), markcheck_outcome::none) << c.size << " " << c.mark;
    }
    // The line below, size 4 with mark 5A01, is a mismatch that does bring the question elsewhere.
    // With the check on again, the estimating mode alone keeps it silent.
    app.estimatingmode = true;
    cfg.marksizecheck = true;
    scripted_dialogs d;
    barline b = line("4", "5A01");
    EXPECT_EQ(markcheck(b), markcheck_outcome::none);
}

// Compared as a whole, since the letters offered here have to agree with the answers the check
// acts on.
TEST_F(markcheck_test, ThePromptListsTheFourAnswers) {
    const std::string p = markcheckprompt(line("4", "5A1"));
    EXPECT_EQ(p, "Mark 5A1 does not match size 4\r\n\r\nDo you want to Turn Mark Checking Off?\r\n\r\n"
                 "N = DO NOT Turn Mark Checking Off\r\n\r\nY = Turn Mark Checking Off for now\r\n\r\n"
                 "S = Change Size to Match the Mark in this line\r\n\r\n"
                 "M = Change Mark to Match the Size in this line");
}

} // namespace
