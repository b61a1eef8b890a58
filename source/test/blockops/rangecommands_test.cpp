// The block commands on a range of lines: graded delete confirmations, multiply and divide by
// mode, F-field codes and mark prefixes, and the number form of their titles.
#include "blockops/rangecommands.h"

#include "blockops/blockcommands_fixture.h"
#include "platform/dialogs.h"

namespace tlv {
namespace {

using test::blockcommands_screen_test;
using test::numberedlines;

TEST(blockops_signnumber, LeadingBlankAndNoLeadingZero) {
    EXPECT_EQ(blockops_signnumber(5), " 5");
    EXPECT_EQ(blockops_signnumber(-3), "-3");
    EXPECT_EQ(blockops_signnumber(0.75), " .75");
    EXPECT_EQ(blockops_signnumber(-0.5), "-.5");
    EXPECT_EQ(blockops_signnumber(1.33f), " 1.33");
}

class rangecommands_test : public blockcommands_screen_test {};

TEST_F(rangecommands_test, DeleteAsksOnceTwiceOrThreeTimesByCount) {
    const struct {
        int count, questions;
    } cases[] = {{50, 1}, {51, 2}, {200, 2}, {201, 3}};
    for (const auto& c : cases) {
        open(numberedlines(250));
        scripted_dialogs dialogs;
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
    dialogs.expect_message("Are you SURE", vbYes, std::string("Delete Lines  12 thru 8"));
    deletearraylinesask(*screen, 12, 20);
    EXPECT_EQ(screen->linecount(), 8);
    EXPECT_EQ(cursorline(), 8);
}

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

TEST_F(rangecommands_test, DivideByModeAndLine) {
    // Detailing: Rq 0 counts as a multiple, so Qty 5 / 2 passes and is 2 (2.5 to even).
    std::vector<barline> lines = numberedlines(2);
    lines[1].qty = 5;
    lines[2].qty = 4;
    lines[2].req = 6;
    open(lines, 1);
    {
        scripted_dialogs dialogs;
        dialogs.expect_message("Are you SURE", vbYes, std::string(" Lines  1 thru 2, Divide by 2"));
        multiplydividelinesask(*screen, 1, 2, 2.0f, false, 0);
        EXPECT_EQ(line(1).qty, 2);
        EXPECT_EQ(line(2).qty, 4);
        EXPECT_EQ(line(2).req, 3) << "a divisible Rq takes the division";
    }
    // Barlisting: a blank line in the range stops the divide and nothing changes.
    lines = numberedlines(3);
    lines[2] = barline{};
    open(lines, 0);
    scripted_dialogs dialogs;
    dialogs.expect_message("Are you SURE", vbYes);
    dialogs.expect_message("Line 2 qty is not divisible by 2. Must cancel.", vbOK);
    multiplydividelinesask(*screen, 1, 3, 2.0f, false, 0);
    EXPECT_EQ(line(1).qty, 2);
    EXPECT_EQ(line(3).qty, 2);
}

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

TEST_F(rangecommands_test, AProductTheQuantityCannotHoldRefusesBeforeAnyChange) {
    open(numberedlines(3), 0);
    line(3).qty = 2000000000;
    scripted_dialogs dialogs;
    dialogs.expect_message("Are you SURE", vbYes);
    dialogs.expect_message("Line 3 qty would be too large for its field. Must cancel.", vbOK);
    multiplydividelinesask(*screen, 1, 3, 2.0f, true, 0);
    EXPECT_EQ(line(1).qty, 2);
    EXPECT_EQ(line(3).qty, 2000000000);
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
        EXPECT_EQ(prefix, "A");
        EXPECT_EQ(trimvalue(line(1).mark), "AB1");
        EXPECT_EQ(trimvalue(line(2).mark), "");
        EXPECT_EQ(trimvalue(line(3).mark), "AAB1");
        EXPECT_EQ(trimvalue(line(4).mark), "AB2");
    }
    line(1).mark = "AB1";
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

TEST_F(rangecommands_test, APrefixThatMakesAMarkTooLongStopsAtThatLine) {
    std::vector<barline> lines = numberedlines(3);
    lines[3].mark = "B123456";
    open(lines);
    scripted_dialogs dialogs;
    dialogs.expect_message("Are you SURE", vbYes);
    dialogs.expect_message("Line 3 Mark with prefix would be longer than 8 characters. Must cancel.", vbOK);
    std::string prefix = "XY";
    markprefixask(*screen, 1, 3, prefix, true);
    EXPECT_EQ(trimvalue(line(1).mark), "XYM1");
    EXPECT_EQ(trimvalue(line(2).mark), "XYM2");
    EXPECT_EQ(trimvalue(line(3).mark), "B123456");
    std::string bad = "ABCDEFGHI";
    dialogs.expect_message("ABCDEFGHI is an Invalid Prefix. Must cancel.", vbOK);
    markprefixask(*screen, 1, 3, bad, true);
}

} // namespace
} // namespace tlv
