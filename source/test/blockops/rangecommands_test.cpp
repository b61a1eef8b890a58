// The block commands on a range of lines: graded delete confirmations, multiply and divide by
// mode, F-field codes and mark prefixes, and the number form of their titles.
#include "blockops/rangecommands.h"

#include "blockops/blockcommands_fixture.h"
#include "platform/dialogs.h"

namespace tlv {
namespace {

using test::blockcommands_screen_test;
using test::numberedlines;

// The blank stands where a minus sign would, and a zero before the decimal point is dropped. This
// is why the titles expected below have two blanks in "Lines  1 thru": one belongs to the text and
// one to the number. 1.33f is not exactly 1.33 in binary, but it must still show as 1.33.
TEST(blockops_signnumber, LeadingBlankAndNoLeadingZero) {
    EXPECT_EQ(blockops_signnumber(5), " 5");
    EXPECT_EQ(blockops_signnumber(-3), "-3");
    EXPECT_EQ(blockops_signnumber(0.75), " .75");
    EXPECT_EQ(blockops_signnumber(-0.5), "-.5");
    EXPECT_EQ(blockops_signnumber(1.33f), " 1.33");
}

// Adds nothing to the shared screen fixture; it gives these tests a suite name of their own.
class rangecommands_test : public blockcommands_screen_test {};

// Up to 50 lines take one question, 51 to 200 take two, and 201 or more take three. The cases
// stand on both sides of each limit.
TEST_F(rangecommands_test, DeleteAsksOnceTwiceOrThreeTimesByCount) {
    const struct {
        int count, questions;
    } cases[] = {{50, 1}, {51, 2}, {200, 2}, {201, 3}};
    for (const auto& c : cases) {
        // A new list of 250 for each case, as the deletion before has shortened the last one.
        open(numberedlines(250));
        scripted_dialogs dialogs;
        // The second button, No, is the default, so pressing Enter without reading does not
        // delete.
        dialogs.expect_message("Are you SURE", vbYes, std::string("Delete Lines  1 thru " + std::to_string(c.count)),
                               vbYesNo + vbQuestion + vbDefaultButton2);
        if (c.questions >= 2)
            dialogs.expect_message("You are about to Delete " + std::to_string(c.count) + " lines!\r\n\r\nAre you SURE you are SURE",
                                   vbYes, std::nullopt, vbYesNo + vbCritical + vbDefaultButton2);
        if (c.questions >= 3)
            dialogs.expect_message("Are you SURE you are SURE you are SURE", vbYes);
        deletearraylinesask(*screen, 1, static_cast<std::int16_t>(c.count));
        EXPECT_EQ(screen->linecount(), 250 - c.count) << c.count;
        EXPECT_EQ(trimvalue(line(1).mark), "M" + std::to_string(c.count + 1));
        EXPECT_EQ(line(1).line, 1);
    }
}

TEST_F(rangecommands_test, DeleteNoLeavesTheLinesAndARangeBeyondTheEndDeletesNothing) {
    open(numberedlines(10));
    {
        scripted_dialogs dialogs;
        dialogs.expect_message("Are you SURE", vbNo, std::string("Delete Lines  3 thru 4"));
        deletearraylinesask(*screen, 3, 4);
        EXPECT_EQ(screen->linecount(), 10);
    }
    {
        scripted_dialogs dialogs;
        dialogs.expect_message("Are you SURE", vbYes, std::string("Delete Lines  3 thru 4"));
        deletearraylinesask(*screen, 3, 4);
        EXPECT_EQ(screen->linecount(), 8);
        EXPECT_EQ(trimvalue(line(3).mark), "M5");
        EXPECT_EQ(cursorline(), 3);
    }
    scripted_dialogs dialogs;
    // The list has 8 lines by now. The end of the range is brought back from 20 to 8 but the start
    // stays 12, so the title reads "12 thru 8". The question is still asked, Yes deletes nothing,
    // and the cursor goes to the last line.
    dialogs.expect_message("Are you SURE", vbYes, std::string("Delete Lines  12 thru 8"));
    deletearraylinesask(*screen, 12, 20);
    EXPECT_EQ(screen->linecount(), 8);
    EXPECT_EQ(cursorline(), 8);
}

// A fraction is refused for quantities but may be used for MULT, as a later test does with 0.5.
// Zero is refused for both. No "Are you SURE" is scripted, because the factor is checked first.
TEST_F(rangecommands_test, FactorRulesComeBeforeAnyQuestion) {
    open(numberedlines(3));
    const struct {
        float factor;
        int mult;
        const char* text;
    } cases[] = {{0.5f, 0, "Multiply/Divide Factor must be a whole number. Must Cancel."},
                 {0.0f, 0, "Invalid Multiply/Divide Factor. Must Cancel."},
                 {0.0f, 1, "Invalid Multiply/Divide Factor. Must Cancel."}};
    for (const auto& c : cases) {
        scripted_dialogs dialogs;
        dialogs.expect_message(c.text, vbOK, std::string("Multiply/Divide cancelled"), vbOKOnly + vbExclamation);
        multiplydividelinesask(*screen, 1, 3, c.factor, true, c.mult);
        EXPECT_EQ(line(1).qty, 2);
    }
}

// A line divides when none of its bars is lost: Rq 0 counts as 1, as the pieces count it.
TEST_F(rangecommands_test, DivideByModeAndLine) {
    struct linevalues {
        std::int32_t qty, req;
        const char* code = "";
    };
    // Where Rq divides, it takes the division and Qty stays: 5 with Rq 6 becomes 5 with Rq 3.
    // Where it does not, Qty is divided: 4 with Rq 0 becomes 2, and Rq stays 0. In mode 0, bar
    // listing, Rq is not looked at, so 3 with Rq 4 is refused although the 4 would divide.
    const struct {
        const char* name;
        int mode;
        std::vector<linevalues> lines, after; // after empty: refused, nothing changed
        // The number of the line that the refusal must name, or 0 when the division goes through.
        int refused = 0;
    } cases[] = {
        {"Rq empty, none divides", 1, {{1, 0}, {7, 0}, {3, 0}}, {}, 1},
        {"Rq 0 is 1, so Qty 5 is refused", 1, {{4, 0}, {5, 0}, {4, 6}}, {}, 2},
        {"estimating as detailing", 2, {{6, 0}, {7, 0}}, {}, 2},
        {"a divisible Rq takes the division", 1, {{4, 0}, {5, 6}, {3, 4}}, {{2, 0}, {5, 3}, {3, 2}}},
        {"a comment line holds no bars to lose", 1, {{8, 0}, {0, 0, "C"}}, {{4, 0}, {0, 0, "C"}}},
        {"bar listing: a blank line stops it", 0, {{2, 0}, {0, 0}, {2, 0}}, {}, 2},
        {"bar listing reads no Rq", 0, {{2, 6}, {3, 4}}, {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<barline> lines = numberedlines(static_cast<int>(c.lines.size()));
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            lines[i + 1].qty = c.lines[i].qty;
            lines[i + 1].req = c.lines[i].req;
            lines[i + 1].code = c.lines[i].code;
        }
        open(lines, c.mode);
        const std::vector<barline> before = screen->barlines;
        const std::int16_t last = static_cast<std::int16_t>(c.lines.size());
        scripted_dialogs dialogs;
        dialogs.expect_message("Are you SURE", vbYes, " Lines  1 thru " + std::to_string(last) + ", Divide by 2");
        // The refusal comes after the user has said Yes, so it is scripted second.
        if (c.refused) dialogs.expect_message("Line " + std::to_string(c.refused) + " qty is not divisible by 2. Must cancel.", vbOK);
        multiplydividelinesask(*screen, 1, last, 2.0f, false, 0);
        EXPECT_EQ(dialogs.remaining(), 0u);
        if (c.refused) {
            EXPECT_TRUE(screen->barlines == before) << "nothing changed";
            continue;
        }
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(line(static_cast<int>(i + 1)).qty, c.after[i].qty) << i + 1;
            EXPECT_EQ(line(static_cast<int>(i + 1)).req, c.after[i].req) << i + 1;
        }
    }
}

// Outside bar listing the command asks which field to multiply. With Yes, Rq 0 counts as 1 and
// becomes 3, Rq 4 becomes 12, and the quantity stays at 2. In mode 0 there is no such question and
// the quantity goes from 2 to 6.
TEST_F(rangecommands_test, MultiplyOnQtyOrRequired) {
    std::vector<barline> lines = numberedlines(2);
    lines[2].req = 4;
    open(lines, 1);
    {
        scripted_dialogs dialogs;
        dialogs.expect_message("Are you SURE", vbYes, std::string(" Lines  1 thru 2, Multiply by 3"));
        dialogs.expect_message("Multiply factor times Required rather than Quantity", vbYes, std::string("Multiply Lines"));
        multiplydividelinesask(*screen, 1, 2, 3.0f, true, 0);
        EXPECT_EQ(line(1).req, 3) << "Rq 0 times 3 is 3";
        EXPECT_EQ(line(2).req, 12);
        EXPECT_EQ(line(1).qty, 2);
    }
    open(numberedlines(2), 0);
    scripted_dialogs dialogs;
    dialogs.expect_message("Are you SURE", vbYes);
    multiplydividelinesask(*screen, 1, 2, 3.0f, true, 0);
    EXPECT_EQ(line(1).qty, 6) << "bar listing multiplies the quantity without asking";
}

// A product its field cannot hold, or its cell cannot show (a list saved so would open
// read-only), refuses the range before any line changes.
TEST_F(rangecommands_test, AProductTheQuantityCannotHoldRefusesBeforeAnyChange) {
    // 2000000000 times 3 is 6000000000, beyond the 2147483647 that a 32-bit field can hold. 40000
    // times 3 is 120000, which the field can hold but the cell cannot show. The two have different
    // messages.
    const struct {
        std::int32_t qty;
        const char* said;
    } cases[] = {{2000000000, "Line 3 qty would be too large for its field. Must cancel."},
                 {40000, "Line 3 qty would be too large for its field: its quantity 120000 is not a count a cell shows "
                         "(0 to 99999). Must cancel."}};
    for (const auto& c : cases) {
        open(numberedlines(3), 0);
        line(3).qty = c.qty;
        scripted_dialogs dialogs;
        dialogs.expect_message("Are you SURE", vbYes);
        dialogs.expect_message(c.said, vbOK);
        multiplydividelinesask(*screen, 1, 3, 3.0f, true, 0);
        EXPECT_EQ(line(1).qty, 2);
        EXPECT_EQ(line(3).qty, c.qty);
    }
}

TEST_F(rangecommands_test, MultReplaceOrFactor) {
    std::vector<barline> lines = numberedlines(3);
    lines[2].estmult = 2.0f;
    lines[3].estmult = 1.0f;
    open(lines, 2);
    scripted_dialogs dialogs;
    dialogs.expect_message("Line(s) already have a MULT value.", vbNo, std::string(" Apply MULT in Lines  1 thru 3 by .5"));
    dialogs.expect_message("Are you SURE", vbYes, std::string(" Lines  1 thru 3, Apply MULT by .5"));
    multiplydividelinesask(*screen, 1, 3, 0.5f, true, 1);
    EXPECT_FLOAT_EQ(line(1).estmult, 0.5f) << "a MULT of 0 receives the factor itself";
    EXPECT_FLOAT_EQ(line(2).estmult, 1.0f);
    EXPECT_FLOAT_EQ(line(3).estmult, 0.5f);
}

TEST_F(rangecommands_test, FabCodes) {
    open(numberedlines(3));
    {
        scripted_dialogs dialogs;
        dialogs.expect_message("ABC is an Invalid Fab Code. Must cancel.", vbOK);
        // The code is checked before any question, so the one message is all that appears.
        std::string code = "ABC";
        SorTask(*screen, 1, 3, code, true);
    }
    line(2).fab = "S";
    {
        scripted_dialogs dialogs;
        dialogs.expect_message("Are you SURE", vbYes, std::string(" Lines  1 thru 3, Add letter TS"));
        dialogs.expect_message("Warning: line(s) already with F code will be replaced", vbOK);
        std::string code = "T S";
        SorTask(*screen, 1, 3, code, true);
        // The code is passed by reference and comes back with its blank removed, in the form that
        // was put on the lines.
        EXPECT_EQ(code, "TS");
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(trimvalue(line(i).fab), "TS");
    }
    line(1).fab = "S";
    line(2).fab = "s";
    line(3).fab = "T";
    scripted_dialogs dialogs;
    dialogs.expect_message("Are you SURE", vbYes, std::string(" Lines  1 thru 3, Remove letter S"));
    std::string code = "S";
    SorTask(*screen, 1, 3, code, false);
    EXPECT_EQ(trimvalue(line(1).fab), "");
    EXPECT_EQ(trimvalue(line(2).fab), "");
    EXPECT_EQ(trimvalue(line(3).fab), "T");
}

TEST_F(rangecommands_test, AReplacedFabCodeRefusedChangesNothing) {
    std::vector<barline> lines = numberedlines(2);
    lines[1].fab = "S";
    open(lines);
    scripted_dialogs dialogs;
    dialogs.expect_message("Are you SURE", vbYes);
    dialogs.expect_message("Warning: line(s) already with F code will be replaced", vbCancel);
    dialogs.expect_message("Operation Cancelled: No Action Taken", vbOK, std::string("F code replacement"));
    std::string code = "T";
    SorTask(*screen, 1, 2, code, true);
    EXPECT_EQ(trimvalue(line(1).fab), "S");
    EXPECT_EQ(trimvalue(line(2).fab), "");
}

TEST_F(rangecommands_test, AddingAndStrippingAMarkPrefix) {
    std::vector<barline> lines = numberedlines(4);
    lines[1].mark = "B1";
    lines[2].mark = "";
    lines[3].mark = "AB1";
    lines[4].mark = "AB2";
    open(lines);
    {
        scripted_dialogs dialogs;
        dialogs.expect_message("Are you SURE", vbYes, std::string(" Lines  1 thru 4, Add prefix A"));
        dialogs.expect_message("AB1 This mark already has the prefix A\r\nDo you still want to add the prefix to this line?",
                               vbYes, std::string("Line 3 Mark Prefix already on line"));
        dialogs.expect_message("AB2 This mark already has the prefix A", vbNo);
        std::string prefix = "a";
        markprefixask(*screen, 1, 4, prefix, true);
        // The prefix is put into upper case and handed back to the caller that way.
        EXPECT_EQ(prefix, "A");
        EXPECT_EQ(trimvalue(line(1).mark), "AB1");
        EXPECT_EQ(trimvalue(line(2).mark), "");
        EXPECT_EQ(trimvalue(line(3).mark), "AAB1");
        EXPECT_EQ(trimvalue(line(4).mark), "AB2");
    }
    line(1).mark = "AB1";
    // A mark that is nothing but the prefix becomes empty. Stripping respects letter case, so ab1
    // on the next line stays, unlike the fab codes, where s is removed with S.
    line(2).mark = "A";
    line(3).mark = "ab1";
    line(4).mark = "B2";
    scripted_dialogs dialogs;
    dialogs.expect_message("Are you SURE", vbYes, std::string(" Lines  1 thru 4, Remove prefix A"));
    std::string prefix = "A";
    markprefixask(*screen, 1, 4, prefix, false);
    EXPECT_EQ(trimvalue(line(1).mark), "B1");
    EXPECT_EQ(trimvalue(line(2).mark), "");
    EXPECT_EQ(trimvalue(line(3).mark), "ab1");
    EXPECT_EQ(trimvalue(line(4).mark), "B2");
}

// Every line is checked before any mark changes: a mark that would pass 8 characters, or one
// that would stand on another line with other data, stops the command with no mark changed.
TEST_F(rangecommands_test, APrefixThatOneLineCannotTakeChangesNoMark) {
    const struct {
        const char* name;
        bool add;
        std::vector<const char*> marks; // line 5's tag length is 960, the others 480
        std::int16_t last;
        const char* said;
    } cases[] = {
        {"too long", true, {"B1", "C2", "B123456", "D4", "XYB1"}, 4,
         "Line 3 Mark with prefix would be longer than 8 characters. Must cancel."},
        {"would meet a mark of other data", true, {"B1", "C2", "B12", "D4", "XYB1"}, 2,
         "Line 1 Mark XYB1 would also stand on line 5, which has different data (Taglengths are different). Must cancel."},
        {"stripped, would meet a mark of other data", false, {"XYB1", "XYC2", "D4", "E5", "C2"}, 2,
         "Line 2 Mark C2 would also stand on line 5, which has different data (Taglengths are different). Must cancel."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<barline> lines = numberedlines(5);
        for (std::size_t i = 0; i < c.marks.size(); ++i) lines[i + 1].mark = c.marks[i];
        lines[5].taglen = 960;
        open(lines, 1);
        const std::vector<barline> before = screen->barlines;
        scripted_dialogs dialogs;
        dialogs.expect_message("Are you SURE", vbYes);
        dialogs.expect_message(c.said, vbOK);
        // Typed in lower case, while the messages expected above show XY.
        std::string prefix = "xy";
        markprefixask(*screen, 1, c.last, prefix, c.add);
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_TRUE(screen->barlines == before) << "no mark changed";
    }
    // Two lines that shared a mark share the prefixed one: no new conflict, the scan after asks.
    std::vector<barline> lines = numberedlines(3);
    // Both lines carry B1 although their tag lengths differ, so the conflict was there before the
    // prefix. The command goes ahead, and the mark scan afterwards warns twice about XYB1; No each
    // time leaves both marks standing.
    lines[1].mark = lines[2].mark = "B1";
    lines[2].taglen = 960;
    open(lines, 1);
    scripted_dialogs dialogs;
    dialogs.expect_message("Are you SURE", vbYes);
    dialogs.expect_message("WARNING: Mark XYB1", vbNo, std::string("Mark Conflict XYB1"));
    dialogs.expect_message("WARNING: Mark XYB1", vbNo, std::string("Mark Conflict XYB1"));
    std::string prefix = "XY";
    markprefixask(*screen, 1, 3, prefix, true);
    EXPECT_EQ(trimvalue(line(1).mark), "XYB1");
    EXPECT_EQ(trimvalue(line(2).mark), "XYB1");
    EXPECT_EQ(trimvalue(line(3).mark), "XYM3");
    // Nine characters, more than a whole mark may have, so the prefix is refused at once without
    // the "Are you SURE" question.
    std::string bad = "ABCDEFGHI";
    dialogs.expect_message("ABCDEFGHI is an Invalid Prefix. Must cancel.", vbOK);
    markprefixask(*screen, 1, 3, bad, true);
}

} // namespace
} // namespace tlv
