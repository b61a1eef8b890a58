// The line processor's branches on the bar-list screen: dimensions, marks, leaving a line,
// copy and move, varied lengths, the pop-up macro and function codes, typed as a user types.
#include "barlistscreen/linebranches.h"

#include "barlist/missingdim.h"

#include "barlist/line_fixture.h"
#include "barlist/varylengths.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/linedims.h"
#include "barlistscreen/linefilescan.h"
#include "barlistscreen/lineprocessor.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/hooklengths.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tlv {

// The generator's installer (detailing/fcngenerator.h, whose other names would meet the weight
// links' names in this batch).
void install_fcngenerator();

namespace {

// The tests share a drive with the list folders, the two materials of size 5 and 4, and release
// 1234-1. A test writes its lines with open(), edits cells with type() and reads the result from
// the screen's lines, while dialogs answers the questions that come up.
class linebranches_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    scripted_dialogs dialogs;
    // Declared last and so destroyed first: the form goes while the dialogs and the drive still
    // exist.
    std::unique_ptr<frmBarlst> screen;

    linebranches_test() {
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        makefolder("C:\\TALVERN\\DATA\\ESTIMATE");
        setsizemode("I");
        app.imperialmode = true;
        // Sizes 4 and 5 are the ones set up here; the GRID test relies on size 7 not being found.
        test::put_material(1, "R", "I", "5", "#5 BAR", 1.043).wtfactor = "L";
        test::put_material(2, "R", "I", "4", "#4 BAR", 0.668).wtfactor = "L";
        curjobline.Jobnumber = "1234";
        currelline.Releasenumber = "1234-1";
        cfg.parmlen343 = 352;
        install_lineprocessor();
    }

    // Element 0 of the lines is a placeholder, since bar lines count from 1. The lines are
    // numbered, written to the list's file and read back by Form_Load, so a test starts from a
    // loaded list. The mode m is 1 for bar listing, 2 for detailing and 3 for estimating.
    frmBarlst& open(int m, std::vector<barline> lines) {
        app.barlistingmode = m == 1;
        app.detailingmode = m == 2;
        app.estimatingmode = m == 3;
        for (std::size_t i = 1; i < lines.size(); ++i) lines[i].line = static_cast<std::int32_t>(i);
        fputahbarlstwithheader(barlistfilepath("1234-1"), lines);
        screen = std::make_unique<frmBarlst>();
        screen->Form_Load();
        return *screen;
    }
    // Stands in for a user's entry: the text goes into the cell and the change handler is called
    // by hand. A bar line's grid row is looked up, not assumed, and zgrid_Change takes the column
    // before the row.
    void type(std::int32_t line, int column, std::string_view text) {
        const int row = screen->gridrowforbarline(line);
        screen->zgrid().set_text(row, column, text);
        screen->zgrid_Change(column, row);
    }
    // Returns a reference, so tests also use it to alter a loaded line behind the grid's back.
    barline& line(std::int32_t n) { return screen->barlines[static_cast<std::size_t>(n)]; }
    std::string mark(std::int32_t n) { return trimvalue(line(n).mark.str()); }
};

// The tag length is in quarter inches: 480 is 10 feet.
barline straight(std::string_view size, std::int32_t qty, std::int32_t taglen, std::string_view mark) {
    barline b = test::bar(size, qty);
    b.taglen = taglen;
    b.mark = mark;
    return b;
}

TEST_F(linebranches_test, AnAngleInTheHColumnGivesTheOffset) {
    barline b = test::bar("5", 2, "82", "B96");
    b.mark = "5A1";
    open(1, {barline{}, b});
    // Dimension n is typed in column 24 + n, so column 34 is dimension 10. The offset follows from
    // B and the angle: 96 * sin 30 = 48.
    type(1, 34, "30<");
    EXPECT_EQ(line(1).dim[10], 48);
    EXPECT_EQ(line(1).cutlen > 0, true); // the common end worked the lengths out again
}

TEST_F(linebranches_test, AHoldSuffixHoldsAndKeepsTheQuarterInch) {
    barline b = test::bar("5", 2, "82", "B96 C12");
    b.mark = "5A1";
    open(1, {barline{}, b});
    // 2-063 is 2 feet, 6 inches and 3 quarters: 96 + 24 + 3 = 123. The H is taken off and recorded
    // in holddims as 100 times the dimension's number, 300 for the third.
    type(1, 27, "2-063H");
    EXPECT_EQ(line(1).dim[3], 123);
    EXPECT_EQ(line(1).holddims, 300);
    type(1, 27, "2-07"); // another value without the suffix releases the hold
    EXPECT_EQ(line(1).holddims, 0);
    // 2-07 is 96 + 28 = 124 quarter inches.
    EXPECT_EQ(line(1).dim[3], 124);
}

TEST_F(linebranches_test, AMissingDimensionIsReported) {
    cfg.parmline79 = true;
    barline b = test::bar("5", 2, "17", "C24");
    b.mark = "5A1";
    open(1, {barline{}, b});
    type(1, 25, "1-0"); // B is missing, but the line's dimensions are still being typed
    EXPECT_TRUE(dialogs.shown().empty());
    // Once the last dimension of the bend type is entered it is said.
    const int last = lastneededdimension(b);
    // If B, the second dimension, were itself the last one needed, typing it would fill the gap
    // and no message could come.
    ASSERT_GT(last, 2);
    dialogs.expect_message("There is a MISSING BEND DIMENSION in this bent bar line!", vbOK,
                           std::string("Bent Bar Entry - Line # 1"), vbOKOnly + vbCritical);
    type(1, 24 + last, "1-0");
    EXPECT_EQ(dialogs.remaining(), 0u);
}

TEST_F(linebranches_test, TheLineProcessedAgainKeepsItsHolds) {
    barline b = test::bar("5", 2, "82", "A40 B96");
    b.mark = "5A1";
    // 100 stands for a hold on dimension 1, the A of 40 that must survive the processing.
    b.holddims = 100;
    open(1, {barline{}, b});
    processwholeline(*screen, 1);
    EXPECT_EQ(line(1).holddims, 100);
    EXPECT_EQ(line(1).dim[1], 40);
}

TEST_F(linebranches_test, TheVerticalGridEntryHoldsKeepsVaryTextsAndHandsBack) {
    barline b = test::bar("5", 2, "14", "B96");
    b.mark = "5A1";
    open(1, {barline{}, b});
    bool holdchanged = false;
    // The entry comes back as text to show in the grid, while the line keeps the 68 and a hold of
    // 10 * 100 = 1000.
    EXPECT_EQ(verticaldimsentry(*screen, 1, 10, 2, "=H", holdchanged), " 1-05 "); // 68 quarter inches
    EXPECT_TRUE(holdchanged);
    EXPECT_EQ(line(1).dim[10], 68);
    EXPECT_EQ(line(1).holddims, 1000);
    // A varied-bar entry keeps the typed ends for the generation and changes nothing.
    screen->varyentrymode = true;
    // In this mode the two ends go into varydimtexts under the dimension's number, and B keeps its
    // 96.
    EXPECT_EQ(verticaldimsentry(*screen, 1, 2, 1, "8-0,9-0", holdchanged), "8-0,9-0");
    EXPECT_EQ(screen->varydimtexts[2], "8-0,9-0");
    EXPECT_EQ(line(1).dim[2], 96);
    screen->varyentrymode = false;
    // A copy by value, taken before the change, so verticaldimsdone receives the line as it was.
    const barline before = line(1);
    line(1).dim[2] = 100;
    verticaldimsdone(*screen, 1, before);
    EXPECT_EQ(line(1).holddims, 1000); // processed again as a whole: the hold stays
    EXPECT_GT(line(1).taglen, 0);
}

TEST_F(linebranches_test, AWrongMarkIsErasedOnN) {
    cfg.marksizecheck = true;
    // The mark is typed without a dialog for the line itself; 5A1 begins with size 5 while the bar
    // is size 4, and that disagreement is what the check asks about.
    open(1, {barline{}, straight("4", 2, 480, "")});
    dialogs.expect_input("Mark 5A1 does not match size 4", "N")
        .expect_message("Erasing invalid mark 5A1", vbOK, std::string("WARNING: Erasing Mark"));
    type(1, 20, "5A1");
    EXPECT_EQ(mark(1), "");
    // Besides erasing the mark the check raises this flag for the move that follows the entry.
    EXPECT_TRUE(screen->cancelnextmove);
}

TEST_F(linebranches_test, TheSameMarkBringsTheOtherLinesData) {
    cfg.parmline51 = true;
    barline a = test::bar("5", 3, "82", "B96 H20");
    a.mark = "5A1";
    a.structure = "WALL";
    // The second line has its own quantity and comment, so the test can show what a copy by mark
    // leaves alone: type, dimensions and structure are taken over, 7 and "own note" stay.
    barline b = straight("5", 7, 240, "");
    b.comment = "own note";
    open(1, {barline{}, a, b});
    dialogs.expect_message("Copy from Line #1?", vbYes, std::string("MARK 5A1"));
    type(2, 20, "5A1");
    EXPECT_EQ(trimvalue(line(2).typ.str()), "82");
    EXPECT_EQ(line(2).dim[2], 96);
    EXPECT_EQ(trimvalue(line(2).structure.str()), "WALL");
    EXPECT_EQ(line(2).qty, 7);
    EXPECT_EQ(trimvalue(line(2).comment.str()), "own note");
    EXPECT_TRUE(screen->markcopied);
}

TEST_F(linebranches_test, ARefusedCopyDemandsANewMarkOnLeaving) {
    cfg.parmline51 = true;
    cfg.markchangecheck = true;
    open(1, {barline{}, straight("5", 3, 480, "5A1"), straight("5", 2, 240, "")});
    dialogs.expect_message("Copy from Line #1?", vbNo);
    type(2, 20, "5A1");
    // Refusing the copy leaves the mark in place for now and only notes the debt; it is collected
    // when the line is left.
    EXPECT_TRUE(screen->mustchangemark);
    EXPECT_EQ(mark(2), "5A1");
    dialogs.expect_message("Other line(s) with Mark 5A1 now have DIFFERENT DATA!\r\n\r\nYou must change the mark on "
                           "LINE 2 NOW!!",
                           vbOK, std::string("Line 2 -- You MUST Change Mark 5A1"));
    leavinglinechecks(*screen, 2);
    // The shared mark is replaced by a placeholder and the flag drops, so the demand is made once.
    EXPECT_EQ(mark(2), "changeme");
    EXPECT_FALSE(screen->mustchangemark);
}

TEST_F(linebranches_test, LeavingALineWithAWrongMarkOffersToTurnTheCheckOff) {
    cfg.marksizecheck = true;
    open(1, {barline{}, straight("4", 3, 480, "5A1")});
    dialogs.expect_message("WARNING: Mark does Not Match the Size on Line 1!!\r\n\r\nDo you want to Turn Mark "
                           "Checking Off?",
                           vbYes, std::string("Mark does not match size"), vbYesNo + vbDefaultButton2);
    leavinglinechecks(*screen, 1);
    EXPECT_FALSE(cfg.marksizecheck);
}

TEST_F(linebranches_test, EstimatingLeavingChecksWeightAndAddDeduct) {
    cfg.zeroweightwarning = true;
    barline b = straight("5", 0, 0, "");
    b.adde = "A1";
    open(3, {barline{}, b});
    // Set after loading, so the check meets a zero weight whatever the load worked out.
    line(1).lineweightlbs = 0;
    dialogs.expect_message("The Line Weight is Zero on Line 1", vbOK, std::string("Line  1 WARNING!"))
        .expect_message("In the Add/Deduct field, you entered: A1", vbOK);
    leavinglinechecks(*screen, 1);
    // An entry the check does not accept is removed from the line after the message.
    EXPECT_EQ(trimvalue(line(1).adde.str()), "");
}

// Gives n lines plus the placeholder at 0. Each line carries its number in the quantity and in the
// structure (L1, L2 and so on), so that a test can see where a line ended up.
std::vector<barline> numbered(std::int32_t n) {
    std::vector<barline> lines(static_cast<std::size_t>(n) + 1);
    for (std::int32_t i = 1; i <= n; ++i) {
        lines[static_cast<std::size_t>(i)] = straight("5", i, 480, "");
        lines[static_cast<std::size_t>(i)].structure = "L" + std::to_string(i);
    }
    return lines;
}

TEST_F(linebranches_test, CopyTypedInTheQtyColumn) {
    auto lines = numbered(5);
    // The copy is asked for on a blank line, which is pushed down by the inserted ones: 5 lines
    // and 2 copies make 7, with the blank one last.
    lines[5] = barline{};
    open(1, lines);
    // The question asks for a comma, but a dash between the two numbers is taken as well.
    dialogs.expect_input("Enter start line, end line to Copy (separate with comma)", "2-3", "Copy Lines Function")
        .expect_message("Are you SURE", vbYes, std::string("Copy Lines 2 thru 3 to Line 5"));
    type(5, 15, "C");
    ASSERT_EQ(screen->linecount(), 7);
    EXPECT_EQ(trimvalue(line(5).structure.str()), "L2");
    EXPECT_EQ(trimvalue(line(6).structure.str()), "L3");
    EXPECT_TRUE(isblank(line(7).structure.str()));
    // The inserted lines get the numbers of their new places, not those of their sources.
    EXPECT_EQ(line(6).line, 6);
}

TEST_F(linebranches_test, AMarkUpOutsideEstimatingIsRefused) {
    open(1, numbered(4));
    dialogs.expect_input("Enter start line, end line to Copy", "1,2M1.25", "Copy Lines Function")
        .expect_message("Not able to Markup these lines. Invalid markup value = 1.25", vbOK,
                        std::string("Markup Lines Failed"));
    type(4, 15, "c");
    EXPECT_EQ(screen->linecount(), 4);
}

// A line number of the answer that is no number is refused and said, and no line is copied.
TEST_F(linebranches_test, ACopyRangeThatIsNoNumberIsRefusedAndNothingCopied) {
    open(1, numbered(4));
    // The answer is turned to capitals before it is checked, hence 2X in the message for the 2x
    // typed.
    dialogs.expect_input("Enter start line, end line to Copy", "1,2x", "Copy Lines Function")
        .expect_message("2X is not a number: the field Copy Lines Function holds line numbers", vbOK);
    type(4, 15, "C");
    EXPECT_EQ(screen->linecount(), 4);
}

TEST_F(linebranches_test, AMoveIntoItsOwnRangeIsRefused) {
    open(1, numbered(6));
    dialogs.expect_input("Enter start line, end line to Move", "2,5", "Move Lines Function")
        .expect_message("Not able to move these lines to line 3", vbOK, std::string("Move Lines"));
    type(3, 11, "'M");
    EXPECT_EQ(trimvalue(line(3).structure.str()), "L3");
}

TEST_F(linebranches_test, VaryOverTwoLinesWithoutTheGeneratorSaysSo) {
    open(1, {barline{}, straight("5", 2, 480, "5A1"), straight("5", 2, 576, "5A5"), barline{}});
    dialogs.expect_message(std::string(varybarsnotyet), vbOK);
    // V on the third line takes the two lines above it as the ends. With no generator installed
    // the list stays at 3 lines.
    type(3, 15, "V");
    EXPECT_EQ(screen->linecount(), 3);
}

TEST_F(linebranches_test, VaryOverTwoLinesReplacesThemByTheGeneratedLines) {
    // A small generator in place of the real one: it gets the two end lines and spreads the tag
    // length evenly between them. For five lines from 480 to 576 that gives 480, 504, 528, 552 and
    // 576.
    install_varybars_generator([](const varyoptions&, std::int32_t& count, std::int32_t&,
                                  std::vector<barline>& lines, std::int32_t& produced) {
        // Copies, not references, because the assign below throws away the contents of lines.
        const barline a = lines[1], b = lines[2];
        produced = count;
        lines.assign(static_cast<std::size_t>(count) + 1, barline{});
        for (std::int32_t i = 1; i <= count; ++i) {
            barline& l = lines[static_cast<std::size_t>(i)];
            l = a;
            // Multiplied before it is divided, since whole-number division first would lose the
            // remainder. With count at 1 the divisor would be 0; the test answers 5.
            l.taglen = a.taglen + (b.taglen - a.taglen) * (i - 1) / (count - 1);
            l.mark = "5A" + std::to_string(i);
        }
    });
    open(1, {barline{}, straight("5", 2, 480, "5A1"), straight("5", 2, 576, "5A5"), barline{}, straight("4", 1, 96, "")});
    dialogs.expect_input("TOTAL LINES", "5").expect_message("Shortest bars first", vbYes);
    type(3, 15, "V");
    ASSERT_EQ(screen->linecount(), 6);
    EXPECT_EQ(line(3).taglen, 528);
    EXPECT_EQ(mark(5), "5A5");
    EXPECT_EQ(line(5).line, 5);
    EXPECT_EQ(trimvalue(line(6).szgr.str()), "4");
    // The installed generator outlives this test's screen, and the test above expects none, so it
    // is taken out again.
    install_varybars_generator({});
}

TEST_F(linebranches_test, ThePopUpMacroAsksAndChecksItsAnswer) {
    open(1, {barline{}, straight("5", 2, 480, "")});
    // The formula is left out of this answer, and the macro refuses it with the answer repeated in
    // the message.
    dialogs.expect_input("Enter Qty, Size, Formula (separate with commas)", "22,4", std::string("Pop-Up Macro Formula"))
        .expect_message("22,4\r\nThis pop-up macro has an invalid qty or size", vbOK,
                        std::string("Pop-Up Macro Formula Error"));
    type(1, 15, "MA");
    // Needed from here on: the second answer has a formula, which the generator turns into a bar.
    install_fcngenerator();
    dialogs.expect_input("Enter Qty, Size, Formula", "22,4,S90+[23-6]");
    type(1, 15, "ma");
    ASSERT_GE(screen->linecount(), 1) << "the macro's bar takes the place of the MA line";
    EXPECT_EQ(line(1).qty, 22);
    EXPECT_EQ(trimvalue(line(1).szgr.str()), "4");
    EXPECT_EQ(trimvalue(line(1).typ.str()), "2");
    EXPECT_EQ(line(1).dim[1], hooklenforsize(1, "2", 4, false));
    // 23 feet 6 inches in quarter inches: 23 * 48 + 24 = 1128.
    EXPECT_EQ(line(1).dim[2], 1128) << "23-6";
}

TEST_F(linebranches_test, AFunctionCodeAsksTheBarSizeFirst) {
    open(2, {barline{}, barline{}});
    // No material of size 7 was set up, so the first answer is reported and the question comes
    // again; size 5 exists and lets the function go on to its inputs.
    dialogs.expect_input("For GRID, this is the size of the bars Each Way", "7", std::string("Detailing Function: GRID"))
        .expect_message("Material Code 7            Not Found", vbOK)
        .expect_input("Each Way", "5")
        .expect_message("The inputs of the GRID function", vbOK);
    type(1, 11, "GRID");
    // The code stays on the line, now with the accepted size beside it.
    EXPECT_EQ(trimvalue(line(1).code.str()), "GRID");
    EXPECT_EQ(trimvalue(line(1).szgr.str()), "5");
}

TEST_F(linebranches_test, TheFileScanOnTheScreen) {
    open(1, {barline{}, straight("5", 2, 480, "5A1")});
    // Changed after loading to differ from the tag length of 480, which for a straight bar is what
    // the scan reports.
    line(1).cutlen = 470;
    dialogs.expect_message("Straight bar line with Cutlength not equal to the Taglength!!", vbOK)
        .expect_message("Straight bar line with Cutlength not equal to the Taglength!!", vbOK);
    // Starts as true, so the false checked below must have been set by the scan.
    bool cancelled = true;
    filescanonscreen(*screen, true, cancelled);
    EXPECT_FALSE(cancelled);
}

} // namespace
} // namespace tlv
