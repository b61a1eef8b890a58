// The block-operation dialog: each function's caption, controls, tab order and height, its
// place beside the bar-list screen, the Enter key, the line-range check, the values it hands
// to the workers, the browse suffixes and the archive drive's checks.
#include "blockops/frmcustomdialog1.h"

#include "blockops/blockcommands_fixture.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "store/lastused.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tlv {
namespace {

using test::blockcommands_screen_test;
using test::numberedlines;

// Checks the dialog by configuring it for a function number and reading its controls back by name,
// and by clicking OK with the workers replaced by lambdas that record what they receive. The plain
// tests need no bar-list screen; those on the screen fixture open one first, because the range
// commands act on its lines. Where a dialog is expected, its answer is scripted before the click
// that raises it. The global mode and job number shape the defaults, so they are set before
// configure runs.
std::vector<std::string> visiblecontrols(const frmCustomdialog1& d) {
    std::vector<std::string> out;
    // The names are walked in a fixed order, so expected lists must follow it. isHidden reads a
    // control's own state and works on a dialog that was never shown, where isVisible would be
    // false throughout. The OK and Cancel buttons are not among the names.
    for (const char* n : {"Text1", "Text2", "Text3", "Text4", "Text5", "Label1", "Label2", "Label3", "Label4", "Label5",
                          "Option1", "Option2", "Label6", "Label7", "Check1", "Command1"})
        if (!d.control(n)->isHidden()) out.emplace_back(n);
    return out;
}

// Converts the box's Qt text to an ANSI string, so it can be compared with plain literals.
std::string txt(const frmCustomdialog1& d, const char* box) { return qstring_to_ansi(d.textbox(box)->text()); }

using names = std::vector<std::string>;

TEST(frmcustomdialog1, EachFunctionShowsItsControlsCaptionTabOrderAndHeight) {
    temp_drive drive;
    app.barlistingmode = true;
    curjobline.Jobnumber = "1234";
    // shown is the complete set of visible controls, but firsttabs is just the start of the tab
    // order, as far as the case cares about it. A new function needs a row here with both.
    const struct {
        int fn;
        const char* caption;
        names shown;
        names firsttabs;
        int height;
    } cases[] = {
        {1, "Copy a file at Line . . .",
         {"Text1", "Text2", "Text3", "Text4", "Label1", "Label2", "Label3", "Label4", "Option1", "Option2", "Label6", "Label7", "Check1"},
         {"Text1", "Text2", "Text3", "Text4", "cmdOkay", "cmdCancel"}, 5535},
        {2, "Delete a Group of Lines", {"Text1", "Text2", "Label1", "Label2"}, {"Text1", "Text2", "cmdOkay", "cmdCancel"}, 4095},
        {3, "Multiply/Divide a Group of Lines By Factor",
         {"Text1", "Text2", "Text3", "Label1", "Label2", "Label3", "Option1", "Option2", "Label6", "Label7"},
         {"Text1", "Text2", "Text3", "cmdOkay", "cmdCancel", "Text4"}, 4815},
        {4, "Add/Remove a Mark Prefix from Lines",
         {"Text1", "Text2", "Text3", "Label1", "Label2", "Label3", "Option1", "Option2", "Label6", "Label7"},
         {"Text1", "Text2", "Text3", "cmdOkay", "cmdCancel"}, 4815},
        {5, "Copy File To/From USB Flash Drive or Path",
         {"Text1", "Label1", "Option1", "Option2", "Label6", "Label7", "Command1"}, {"Text1", "cmdOkay", "cmdCancel"}, 3375},
        {6, "Copy Old Orvanel file at Line . . .", {"Text1", "Text2", "Label1", "Label2", "Command1"},
         {"Text1", "Text2", "cmdOkay", "cmdCancel"}, 4095},
        {7, "Add/Remove F field (S, T, etc.) from Lines",
         {"Text1", "Text2", "Text3", "Label1", "Label2", "Label3", "Option1", "Option2", "Label6", "Label7"},
         {"Text1", "Text2", "Text3", "cmdOkay", "cmdCancel"}, 4815},
        {8, "Copy Several Estimating Jobs To USB Flash Drive", {"Text1", "Text2", "Text3", "Label1", "Label2", "Label3"},
         {"Text2", "Text3", "cmdOkay", "cmdCancel", "Text1"}, 4815},
        {9, "CAREFUL!! DELETE Several Estimating Jobs", {"Text2", "Text3", "Label2", "Label3"},
         {"Text2", "Text3", "cmdOkay", "cmdCancel", "Text1"}, 4815},
        {10, "BARLIST Selective Takeoff",
         {"Text1", "Text3", "Label1", "Label3", "Option1", "Option2", "Label6", "Label7"},
         {"Text1", "Text2", "Text3", "cmdOkay", "cmdCancel"}, 4815},
        {11, "Convert Estimating file and insert at Line . . .",
         {"Text1", "Text2", "Text3", "Text4", "Label1", "Label2", "Label3", "Label4"},
         {"Text1", "Text2", "Text3", "Text4", "cmdOkay", "cmdCancel"}, 5535},
        {12, "Copy Job + Releases To/From USB drive",
         {"Text1", "Text2", "Text3", "Label1", "Label2", "Label3", "Option1", "Option2", "Label6", "Label7"},
         {"Text2", "Text3", "cmdOkay", "cmdCancel", "Text1"}, 4815},
        {13, "Copy Job(s) To/From Archive Drive",
         {"Text1", "Label1", "Option1", "Option2", "Label6", "Label7", "Check1", "Command1"}, {"Text1", "cmdOkay", "cmdCancel"}, 3375},
    };
    // A fresh dialog for each function keeps the controls hidden or moved for one from leaking
    // into the next.
    for (const auto& c : cases) {
        frmCustomdialog1 d;
        d.configure(static_cast<std::int16_t>(c.fn));
        EXPECT_EQ(d.caption(), c.caption) << c.fn;
        EXPECT_EQ(visiblecontrols(d), c.shown) << c.fn;
        // The tab order also lists hidden controls: function 2 has two boxes, so the buttons
        // follow directly, while function 10 keeps the hidden Text2 between Text1 and Text3.
        EXPECT_EQ(names(d.taborder().begin(), d.taborder().begin() + static_cast<long>(c.firsttabs.size())), c.firsttabs)
            << c.fn;
        // The height follows the lowest box shown, not the number of boxes: 3375 for Text1 and 720
        // more for each box below it. Function 9 shows just Text2 and Text3 and still gets 3375 +
        // 2 x 720 = 4815.
        EXPECT_EQ(d.dialogheight, c.height) << c.fn;
        // The 16 names that visiblecontrols walks plus the two buttons make 18, so no control
        // drops out of the order when others are moved.
        EXPECT_EQ(d.taborder().size(), 18u);
        // Wherever the options are shown, the first is the default choice. The button has no text
        // of its own; Label6 and Label7 are visible along with the options.
        if (!d.option("Option1")->isHidden()) {
            EXPECT_TRUE(d.option("Option1")->isChecked()) << c.fn;
            EXPECT_TRUE(d.option("Option1")->text().isEmpty());
        }
    }
}

TEST(frmcustomdialog1, DefaultsOfTheBoxes) {
    temp_drive drive;
    app.barlistingmode = true;
    // The blanks around the job number check that it is trimmed before the hyphen is added.
    curjobline.Jobnumber = " 1234 ";
    frmCustomdialog1 one;
    one.configure(1);
    EXPECT_EQ(txt(one, "Text1"), "1234-");
    // Position 5 is the end of "1234-", so typing goes on with the release part.
    EXPECT_EQ(one.textbox("Text1")->cursorPosition(), 5);
    EXPECT_EQ(txt(one, "Text4"), "9999");
    frmCustomdialog1 seven;
    seven.configure(7);
    EXPECT_EQ(txt(seven, "Text3"), "T");
    frmCustomdialog1 five;
    five.configure(5);
    EXPECT_EQ(txt(five, "Text1"), "F");
    makefolder("C:\\TALVERN\\SYSTEM\\misc");
    // With nothing stored, the box above fell back to F; once an entry is stored, the next dialog
    // to be configured offers it instead.
    fputlastcptf("G:\\LISTS");
    frmCustomdialog1 again;
    again.configure(5);
    EXPECT_EQ(txt(again, "Text1"), "G:\\LISTS");
    frmCustomdialog1 thirteen;
    thirteen.configure(13);
    EXPECT_EQ(txt(thirteen, "Text1"), "A:");
    EXPECT_EQ(qstring_to_ansi(thirteen.checkbox("Check1")->text()), "Delete Jobs from Data Drive C: after copying");
    // Turning the direction round also changes which drive the check box offers to delete from, so
    // its text must follow the option.
    thirteen.option("Option2")->click();
    EXPECT_EQ(qstring_to_ansi(thirteen.checkbox("Check1")->text()), "Delete Jobs from Archive Drive after copying");
    // In estimating mode the file name starts empty, without the job number and hyphen that bar
    // listing gives.
    app.barlistingmode = false;
    app.estimatingmode = true;
    frmCustomdialog1 est;
    est.configure(1);
    EXPECT_EQ(txt(est, "Text1"), "");
    frmCustomdialog1 mult;
    mult.configure(3);
    EXPECT_FALSE(mult.checkbox("Check1")->isHidden()) << "the MULT box shows in estimating mode";
}

TEST(frmcustomdialog1, TabPositionsMoveTheControlsBetween) {
    frmCustomdialog1 d;
    // Positions count from 0. Putting the buttons at 3 and 4 pushes Text4 and Text5 back to 5 and
    // 6 and leaves the relative order of the others alone.
    d.settabindex("cmdOkay", 3);
    d.settabindex("cmdCancel", 4);
    EXPECT_EQ(names(d.taborder().begin(), d.taborder().begin() + 8),
              (names{"Text1", "Text2", "Text3", "cmdOkay", "cmdCancel", "Text4", "Text5", "Label1"}));
    EXPECT_EQ(d.tabindex("Command1"), 17);
}

TEST(frmcustomdialog1, LineNumbersReadTheLeadingNumberUnder32000) {
    frmCustomdialog1 d;
    // Halves round to the even number, so 2.5 gives 2 but 3.5 gives 4. Blanks inside are skipped,
    // making "1 2" read as 12, text after the digits is ignored, and a value out of range or
    // without digits gives 0. OK on a range command is stricter and refuses such texts.
    const struct {
        const char* text;
        int n;
    } cases[] = {{"2.5", 2}, {"3.5", 4}, {"40000", 0}, {"1 2", 12}, {"x", 0}, {"-40000", 0}, {"7abc", 7}};
    for (const auto& c : cases) {
        d.textbox("Text1")->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(d.linenumber("Text1"), c.n) << c.text;
    }
}

// For the tests that need a bar-list screen; those above use the dialog alone.
class frmcustomdialog1_screen_test : public blockcommands_screen_test {};

TEST_F(frmcustomdialog1_screen_test, ItSitsAtTheLowerRightOfTheBarListScreen) {
    open(numberedlines(3));
    screen->show();
    // The frame's size includes the window's border, which is not settled until the window is
    // really on display.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    frmCustomdialog1 d;
    d.configure(2);
    const QRect g = screen->frameGeometry();
    // Dialog positions are in twips, so the screen's pixel size is converted first. The sum uses
    // the width and height of the screen's frame, not its position; 4095 is the height that
    // function 2 has in the table above.
    EXPECT_EQ(d.dialogleft, pixels_to_twips(g.width()) - 5310 - 72);
    EXPECT_EQ(d.dialogtop, pixels_to_twips(g.height()) - 4095 - 1080);
}

TEST_F(frmcustomdialog1_screen_test, EnterWalksTheVisibleBoxesAndButtons) {
    open(numberedlines(3));
    frmCustomdialog1 d;
    d.configure(3);
    d.show();
    // Focus is tracked for the active window, so the dialog must be active before focusWidget can
    // be relied on.
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.textbox("Text3")->setFocus();
    // Cancel appears twice because no visible box or button follows it in function 3: Text4 is
    // next in the tab order but hidden, so the focus stays where it is.
    const char* walk[] = {"cmdOkay", "cmdCancel", "cmdCancel"};
    for (const char* next : walk) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d.control(next)) << next;
    }
    EXPECT_FALSE(d.isHidden()) << "Enter on a button only moves the focus";
    frmCustomdialog1 twelve;
    twelve.configure(12);
    twelve.show();
    twelve.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&twelve));
    twelve.textbox("Text2")->setFocus();
    // Function 12 puts the visible Text1 behind Cancel, so here Enter goes on from Cancel to that
    // box instead of stopping.
    for (const char* next : {"Text3", "cmdOkay", "cmdCancel", "Text1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), twelve.control(next)) << next;
    }
}

TEST_F(frmcustomdialog1_screen_test, ABadLineRangeKeepsTheDialogOpen) {
    open(numberedlines(6));
    const struct {
        // A first line of 0, a first line beyond the last, and a last line too large to be a line
        // number. All three are whole numbers, so it is the range that is refused, not the text.
        const char *first, *last;
    } cases[] = {{"0", "3"}, {"5", "3"}, {"1", "40000"}};
    for (const auto& c : cases) {
        frmCustomdialog1 d;
        d.configure(2);
        d.show();
        d.textbox("Text1")->setText(QString::fromLatin1(c.first));
        d.textbox("Text2")->setText(QString::fromLatin1(c.last));
        scripted_dialogs dialogs;
        dialogs.expect_message("Invalid Line Numbers", vbOK);
        d.cmdOkay_Click();
        EXPECT_FALSE(d.isHidden()) << c.first << " " << c.last;
        EXPECT_EQ(txt(d, "Text1"), c.first);
    }
    frmCustomdialog1 d;
    d.configure(2);
    d.show();
    d.textbox("Text1")->setText(" 2 ");
    d.textbox("Text2")->setText("4");
    scripted_dialogs dialogs;
    dialogs.expect_message("Are you SURE", vbYes, std::string("Delete Lines  2 thru 4"));
    d.cmdOkay_Click();
    EXPECT_TRUE(d.isHidden());
    EXPECT_EQ(screen->linecount(), 3);
}

// A line number or factor typed into a range command's boxes is read whole: a text that is no
// whole number is refused and said, naming its box, the dialog stays open with what was typed,
// and no line changes (never read as the number it begins with: "1,2" is not line 1).
TEST_F(frmcustomdialog1_screen_test, ATypedNumberThatIsNoneIsRefusedAndNothingIsDone) {
    // A null factor marks the functions where the case leaves Text3 alone. The same 2abc is tried
    // for both directions because the message differs: multiplying takes a number or a percentage,
    // dividing takes a number, so +33% appears as an error for dividing alone. An empty factor is
    // refused too, and its message then begins with a blank.
    const struct {
        int function;
        const char *first, *last, *factor;
        bool divide;
        const char* said;
    } cases[] = {
        {3, "1,2", "4", "2", false, "1,2 is not a number: the field STARTING Line # holds a line number."},
        {3, "1", "4x", "2", false, "4x is not a number: the field ENDING Line # holds a line number."},
        {3, "1", "4", "2abc", false, "2abc is not a number: the field Multiply/Divide Factor holds a number or a percentage"},
        {3, "1", "4", "2abc", true, "2abc is not a number: the field Multiply/Divide Factor holds a number."},
        {3, "1", "4", "+33%", true, "+33% is not a number: the field Multiply/Divide Factor holds a number."},
        {3, "1", "4", "", true, " is not a number: the field Multiply/Divide Factor holds a number."},
        {3, "1", "4", "1,5", false, "1,5 is not a number: the field Multiply/Divide Factor"},
        {2, "2.5", "4", nullptr, false, "2.5 is not a whole number: the field STARTING Line #"},
        {4, "-1", "4", "X", false, "-1 is below 0: the field STARTING Line #"},
        {7, "1", "3 4", "T", false, "3 4 is not a number: the field ENDING Line #"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.last);
        // The list is opened again for each case, so a change let through by one could not hide in
        // the next case's starting lines.
        open(numberedlines(6));
        const std::vector<barline> before = screen->barlines;
        frmCustomdialog1 d;
        d.configure(static_cast<std::int16_t>(c.function));
        d.show();
        d.textbox("Text1")->setText(QString::fromLatin1(c.first));
        d.textbox("Text2")->setText(QString::fromLatin1(c.last));
        if (c.factor) d.textbox("Text3")->setText(QString::fromLatin1(c.factor));
        // Option1, the default, multiplies; Option2 divides.
        if (c.divide) d.option("Option2")->setChecked(true);
        scripted_dialogs dialogs;
        // No title is given to match, but the buttons and the warning icon are checked.
        dialogs.expect_message(c.said, vbOK, std::nullopt, vbOKOnly | vbExclamation);
        d.cmdOkay_Click();
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_FALSE(d.isHidden());
        EXPECT_EQ(txt(d, "Text1"), c.first);
        EXPECT_TRUE(screen->barlines == before) << "no line changed";
    }
}

// A whole path typed where a file's name goes: the dialog says what it takes and stays open
// with the name and the line typed; a plain name goes on to the insertion.
TEST_F(frmcustomdialog1_screen_test, AFileNameWithADriveKeepsTheDialogOpenAndSaysWhatItTakes) {
    open(numberedlines(2));
    cfg.importpath = "C:\\TALVERN\\DATA\\IMPORT";
    std::string inserted;
    // Recording lambdas take the place of the insert workers, so no list or import file has to
    // exist; an empty name afterwards means that no worker was called.
    blockopsworkers().insertfileatlinexold = [&](frmBarlst&, const std::string& name, std::int16_t) { inserted = name; };
    blockopsworkers().insertfileatlinex = [&](frmBarlst&, const std::string& name, std::int16_t, std::int16_t,
                                              std::int16_t, bool, bool) { inserted = name; };
    // Function 6 goes to the old-file worker and function 1 to the list worker. Both store the
    // name in the same variable, so one set of checks serves both.
    for (int fn : {6, 1}) {
        SCOPED_TRACE(fn);
        frmCustomdialog1 d;
        d.configure(static_cast<std::int16_t>(fn));
        d.show();
        d.textbox("Text1")->setText("C:\\TALVERN\\DATA\\IMPORT\\JOB1.CSF");
        d.textbox("Text2")->setText("3");
        {
            scripted_dialogs dialogs;
            // The two functions refuse the path with different advice: function 6 names the import
            // folder set above, function 1 asks for the bare list name.
            dialogs.expect_message(fn == 6 ? "it is taken from C:\\TALVERN\\DATA\\IMPORT (Setup Preferences line 99)"
                                           : "Type the NAME of the list only",
                                   vbOK);
            d.cmdOkay_Click();
        }
        EXPECT_FALSE(d.isHidden());
        EXPECT_EQ(txt(d, "Text1"), "C:\\TALVERN\\DATA\\IMPORT\\JOB1.CSF");
        EXPECT_EQ(txt(d, "Text2"), "3");
        EXPECT_TRUE(inserted.empty());
        // The same dialog is used again after the refusal, which shows that correcting the name is
        // enough to go on.
        d.textbox("Text1")->setText("JOB1.CSF");
        d.cmdOkay_Click();
        EXPECT_EQ(inserted, "JOB1.CSF");
        EXPECT_TRUE(d.isHidden());
        // Emptied for the second function, whose first check is that nothing has been inserted
        // yet.
        inserted.clear();
    }
}

// A name refused for another reason than a folder is told its own reason: a reserved name is
// no folder or drive.
TEST_F(frmcustomdialog1_screen_test, AReservedFileNameIsToldWhyItIsRefused) {
    open(numberedlines(2));
    std::string inserted;
    blockopsworkers().insertfileatlinexold = [&](frmBarlst&, const std::string& name, std::int16_t) { inserted = name; };
    frmCustomdialog1 d;
    d.configure(6);
    d.show();
    d.textbox("Text1")->setText("CON");
    {
        scripted_dialogs dialogs;
        // CON has no folder or drive in it, so the advice about paths would mislead; the message
        // must give the reserved name as the reason.
        dialogs.expect_message("CON -- is a Microsoft Reserved Name, and is Invalid for usage here.", vbOK);
        d.cmdOkay_Click();
    }
    EXPECT_FALSE(d.isHidden());
    EXPECT_TRUE(inserted.empty());
}

TEST_F(frmcustomdialog1_screen_test, APercentFactorIsRewrittenOnlyForMultiply) {
    // Mode 2 of this fixture is estimating, where function 3 also shows the check box that applies
    // the factor to the MULT field.
    open(numberedlines(2), 2);
    {
        frmCustomdialog1 d;
        d.configure(3);
        d.textbox("Text1")->setText("1");
        d.textbox("Text2")->setText("2");
        // +33% means the value plus 33 percent: 1 + 33/100 = 1.33. That number goes back into the
        // box, into the confirmation's title and into each line's multiplier.
        d.textbox("Text3")->setText("+33%");
        d.checkbox("Check1")->setChecked(true);
        scripted_dialogs dialogs;
        dialogs.expect_message("Are you SURE", vbYes, std::string(" Lines  1 thru 2, Apply MULT by 1.33"));
        d.cmdOkay_Click();
        EXPECT_EQ(txt(d, "Text3"), "1.33");
        EXPECT_FLOAT_EQ(line(1).estmult, 1.33f);
    }
    frmCustomdialog1 d;
    d.configure(3);
    d.textbox("Text1")->setText("1");
    d.textbox("Text2")->setText("2");
    d.textbox("Text3")->setText("+33%");
    // When dividing, the percentage is refused and the box keeps the text as typed; it is not
    // turned into 1.33 first.
    d.option("Option2")->setChecked(true);
    scripted_dialogs dialogs;
    dialogs.expect_message("+33% is not a number: the field Multiply/Divide Factor holds a number.", vbOK);
    d.cmdOkay_Click();
    EXPECT_EQ(txt(d, "Text3"), "+33%");
    // A plain 33 divides by 33 and is not taken as a percentage. The question is answered No, so
    // the lines are left as they were.
    d.textbox("Text3")->setText("33");
    dialogs.expect_message("Are you SURE", vbNo, std::string(" Lines  1 thru 2, Divide by 33"));
    d.cmdOkay_Click();
}

TEST_F(frmcustomdialog1_screen_test, WorkersReceiveTheDialogsValues) {
    open(numberedlines(2));
    // Several starting values are the opposite of what is expected, such as -5 for the delete flag
    // and true for tofloppy, so a worker that was never called could not pass by accident.
    struct {
        std::string drive;
        bool toarchive = false;
        int xdeletejobs = -5;
        std::string job, fdrive, renameto;
        bool tofloppy = true;
        std::string zfile;
        int at = 0, from = 0, thru = 0;
        bool erase = false, clearf = false;
    } got;
    blockopsworkers().Copyjobstofromarchivedrive = [&](const std::string& d, bool to, int x) {
        got.drive = d;
        got.toarchive = to;
        got.xdeletejobs = x;
    };
    blockopsworkers().Copyjobwithrelstofromfloppy = [&](const std::string& j, const std::string& f, const std::string& r,
                                                        bool to, bool&) {
        got.job = j;
        got.fdrive = f;
        got.renameto = r;
        got.tofloppy = to;
    };
    blockopsworkers().insertfileatlinex = [&](frmBarlst&, const std::string& z, std::int16_t at, std::int16_t from,
                                              std::int16_t thru, bool erase, bool clearf) {
        got.zfile = z;
        got.at = at;
        got.from = from;
        got.thru = thru;
        got.erase = erase;
        got.clearf = clearf;
    };
    {
        frmCustomdialog1 d;
        d.configure(13);
        // The check box reaches this worker as the number 1, not as a bool. The direction and the
        // drive are left at the defaults, to the archive and A:.
        d.checkbox("Check1")->setChecked(true);
        d.cmdOkay_Click();
        EXPECT_EQ(got.xdeletejobs, 1);
        EXPECT_TRUE(got.toarchive);
        EXPECT_EQ(got.drive, "A:");
    }
    {
        frmCustomdialog1 d;
        d.configure(12);
        // Option2 is the copy from the drive, so tofloppy arrives false. The drive F and the empty
        // new name come from boxes that the test leaves alone.
        d.option("Option2")->setChecked(true);
        d.textbox("Text2")->setText("1201");
        d.cmdOkay_Click();
        EXPECT_EQ(got.job, "1201");
        EXPECT_EQ(got.fdrive, "F");
        EXPECT_EQ(got.renameto, "");
        EXPECT_FALSE(got.tofloppy);
    }
    {
        frmCustomdialog1 d;
        d.configure(1);
        d.textbox("Text1")->setText("1234-2");
        d.option("Option2")->setChecked(true);
        d.checkbox("Check1")->setChecked(true);
        d.cmdOkay_Click();
        EXPECT_EQ(got.zfile, "1234-2");
        EXPECT_EQ(got.at, 1);
        EXPECT_EQ(got.from, 1);
        EXPECT_EQ(got.thru, 9999);
        EXPECT_TRUE(got.erase);
        EXPECT_TRUE(got.clearf);
    }
    // A marker that no box holds: it survives if the worker is not called, whereas an empty string
    // could also have come from the blank box.
    got.zfile = "untouched";
    frmCustomdialog1 d;
    d.configure(1);
    d.textbox("Text1")->setText("  ");
    d.cmdOkay_Click();
    EXPECT_EQ(got.zfile, "untouched") << "a blank file name closes without the worker";
}

TEST_F(frmcustomdialog1_screen_test, TheImportBrowseAppendsTheKindByFolder) {
    temp_drive other{"D"};
    open(numberedlines(2));
    // The ending is chosen from the folder's name, not from the file, which has no ending of its
    // own. ASA is looked for before TEK, so C:\ASA-TEK gives JOB7.ASA, and a folder with neither
    // leaves the name as it is.
    const struct {
        const char* folder;
        const char* shown;
    } cases[] = {{"C:\\ASAFILES", "JOB7.ASA"}, {"D:\\TEKFILES\\IN", "JOB7.TEK"}, {"C:\\ASA-TEK", "JOB7.ASA"}, {"C:\\PLAIN", "JOB7"}};
    for (const auto& c : cases) {
        // The browsed file must really be there, since a missing one is turned down below.
        makefolder(c.folder);
        (c.folder[0] == 'D' ? other : drive.drive).write_file(std::string(c.folder) + "\\JOB7", "x");
        std::string folder = c.folder;
        // Browsing is replaced by a function that leaves its result in the shared app fields,
        // where Command1_Click picks it up. The folder is captured by value, so the stored
        // function does not depend on the loop's variable.
        blockopsworkers().browse = [folder] {
            app.seekresultpath = folder;
            app.seekresultfile = "JOB7";
        };
        frmCustomdialog1 d;
        d.configure(6);
        d.Command1_Click();
        EXPECT_EQ(txt(d, "Text1"), c.shown) << c.folder;
    }
    // A result that names no existing file leaves the box as it was and sounds the error once. The
    // count of 1 also shows that the four good cases before it were silent.
    blockopsworkers().browse = [] {
        app.seekresultpath = "C:\\PLAIN";
        app.seekresultfile = "MISSING";
    };
    frmCustomdialog1 d;
    d.configure(6);
    d.textbox("Text1")->setText("KEPT");
    d.Command1_Click();
    EXPECT_EQ(txt(d, "Text1"), "KEPT");
    EXPECT_EQ(drive.errorsounds(), 1);
}

TEST_F(frmcustomdialog1_screen_test, TheArchiveDriveBoxTakesALetterAndRefusesAPath) {
    temp_drive archive{"F"};
    frmCustomdialog1 d;
    d.configure(13);
    d.textbox("Text1")->setText("f");
    // The handler is called directly because the dialog is never shown and so has no focus to
    // lose. A bare letter is raised and gets its colon.
    d.Text1_LostFocus();
    EXPECT_EQ(txt(d, "Text1"), "F:");
    d.textbox("Text1")->setText("F:\\ARCH");
    scripted_dialogs dialogs;
    // Drive F exists, so it is the folder behind it that is refused; the box then holds F: again.
    dialogs.expect_message("F:\\ARCH is not a valid drive!\r\n\r\nFile/Folder Paths are not allowed", vbOK,
                           std::string("Invalid Drive"), vbCritical);
    d.Text1_LostFocus();
    EXPECT_EQ(txt(d, "Text1"), "F:");
    // No drive Q was made for this test. The message says Q: although Q was typed, so the colon is
    // added before the drive is checked.
    dialogs.expect_message("Q: is not a valid drive!", vbOK, std::string("Invalid Drive"));
    d.textbox("Text1")->setText("Q");
    d.Text1_LostFocus();
    // The data drive browsed twice empties the box.
    blockopsworkers().browse = [] { app.seekresultpath = "C:\\"; };
    d.Command1_Click();
    EXPECT_EQ(txt(d, "Text1"), "");
}

} // namespace
} // namespace tlv
