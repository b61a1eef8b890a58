// The materials screen on a fixture materials file: paging and cursor keys, Insert and Delete,
// the cell rules and their messages, the column lock by the password file, view-only opening,
// and what closing stores.
#include "setup/frmmaterial.h"

#include "app/menulinks.h"
#include "common/files.h"
#include "common/materials.h"
#include "common/passwordhash.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/spreadgrid.h"
#include "setup/material_files.h"
#include "setup/materialedit.h"
#include "setup/materiallock.h"
#include "sql/edbtwin.h"
#include "store/fileversion.h"
#include "store/materialfile.h"
#include "store/sqltwin.h"
#include "store/wholefile.h"
#include "support/moving_keys.h"
#include "support/modal_driver.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>

namespace tlv {
namespace materialscreentest {

// The table the screen edits is the global mattable, not a copy in the screen. Tests therefore
// check an edit through field(), a save through storedfile() or a fresh load, and the display
// through the grid.
class MaterialScreen : public ::testing::Test {
  protected:
    temp_drive drive;
    recording_sound sound;
    scripted_dialogs dialogs;
    std::unique_ptr<frmMaterial> screen;

    MaterialScreen() {
        test::writematerials(drive, test::rebarmaterials());
    }
    // Hiding passes by the save that close() runs, so an edit left over by a test raises no
    // question while the fixture is being taken down.
    ~MaterialScreen() override {
        if (screen) screen->hide();
        screen.reset();
    }
    // The program has the table loaded before the screen opens.
    frmMaterial& open() {
        // Reloading replaces whatever an earlier screen left in mattable. Files a test wants read
        // must be written before open().
        fgetahmaterials();
        screen = std::make_unique<frmMaterial>();
        return *screen;
    }
    void setpassword(std::string_view password) {
        // The hash is taken of the trimmed, upper-case password, the form a typed one has to be
        // brought to for a match; case and outer blanks therefore do not count.
        drive.write_file(materialpasswordfile, hashpassword(ucase(trimvalue(password)), 1000) + "\r\n");
    }
    // Types a text into the cell of a line and column as the user would commit it.
    void type(int line, int col, std::string_view text) {
        screen->showmatlinepage(line);
        const int row = frmMaterial::gridrowformatline(line);
        screen->grid().set_text(row, col, text);
        // The change handler checks and stores the text; without this call only the grid would
        // hold it. Its arguments are column, then row.
        screen->zgrid_Change(col, row);
    }
    void moveto(int line, int col) { screen->zactivateindex(line, col); }
    // The grid knows only rows 1 to 25, so the line comes from the row and the page shown.
    int cursorline() const { return screen->matlineforgridrow(screen->grid().active_row()); }
    // Reads the stored table, so it can differ from the grid when a text was refused.
    std::string field(int line, int col) const { return matfieldtext(line, col); }
    std::string storedfile() const { return drive.read_file(materialfilepath()); }
    // Copies `table` in from drive F: with every question answered yes; the screen starts again
    // on it and saves it.
    void copyinfromusb(temp_drive& usb, const std::vector<matline>& table) {
        // The caller keeps the temporary drive F alive; without it there would be nothing to copy
        // from.
        usb.write_file("F:\\MATERIAL.TXT", test::materialbytes(table));
        // Queued in the order in which the screen asks. The last message is the save that follows
        // the copying, so the table passed in has to differ from the one the screen opened with.
        dialogs.expect_input("Enter the USB Flash Drive or device drive letter", "F")
            .expect_message("Are you SURE", vbYes)
            .expect_message("Are you SURE you are SURE", vbYes)
            .expect_message("Insert USB Flash Drive FROM which Material File will be Copied", vbOK)
            .expect_message("Material File Copied FROM USB Flash Drive", vbOK)
            .expect_message("have been Saved", vbOK, std::string("Saving Material File"));
        screen->cmdCopyfromfloppy_Click();
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
};

TEST_F(MaterialScreen, OpensOnPageOneWithItsStatusLineAndHidesThePasswordBox) {
    open();
    EXPECT_EQ(screen->topline, 1);
    EXPECT_EQ(screen->grid().text(3, 3), "#5");
    // Row 0 is the heading row; the materials start at row 1.
    EXPECT_EQ(screen->grid().text(0, 15), "Mill Cert Report Print Size-Grade");
    EXPECT_TRUE(screen->grid().col_hidden(11));
    EXPECT_TRUE(screen->grid().col_hidden(20));
    EXPECT_FALSE(screen->grid().locked(1, 4)) << "no password file: every column open";
    EXPECT_TRUE(screen->textbox("txtPassword")->isHidden());
    EXPECT_EQ(screen->textbox("txtPassword")->echoMode(), QLineEdit::Password);
    screen->showmatlinepage(26);
    // The count is of material lines, not of the lines on the page: page 2 is empty here and the
    // total is still 11.
    EXPECT_EQ(screen->statustext(), "Above are Lines 26 through  50   (Total Material Lines =11, Maximum is 1500)");
}

// Keys as the user presses them (key codes; '+' is a typed character), from a start line and
// column, to the page top and the cursor's line and column.
struct key_case {
    const char* name;
    int startline, startcol;
    std::vector<int> keys; // > 0 key-down codes, < 0 a typed character (its negative code)
    int topline, line, col;
};

TEST_F(MaterialScreen, KeysMoveThePageAndTheCursor) {
    const std::vector<key_case> cases = {
        {"Page Down on the last page does nothing", 1500, 3, {34}, 1476, 1500, 3},
        {"Page Down on page 1", 5, 3, {34}, 26, 26, 1},
        {"Page Up on page 1 goes to row 1, column 1", 5, 3, {33}, 1, 1, 1},
        {"Up on line 26 shows page 1 on row 25", 26, 4, {38}, 1, 25, 4},
        {"Down on line 25 shows page 2 on row 1", 25, 4, {40}, 26, 26, 4},
        {"Up on line 1 stays", 1, 2, {38}, 1, 1, 2},
        {"Down on line 1500 stays", 1500, 2, {40}, 1476, 1500, 2},
        {"Home Home goes to line 1", 777, 5, {36, 36}, 1, 1, 1},
        {"Home, a typed letter, Home stays on the page", 777, 5, {36, -'x', 36}, 776, 776, 1},
        {"End End goes to the last line in use", 777, 5, {35, 35}, 1, 10, 1},
        {"One End goes to row 25 of the page", 30, 5, {35}, 26, 50, 1},
        {"+ on row 25 goes to the next page", 25, 4, {-'+'}, 26, 26, 1},
        {"+ on row 25 of the last page stays on line 1500", 1500, 4, {-'+'}, 1476, 1500, 4},
    };
    open();
    for (const key_case& c : cases) {
        SCOPED_TRACE(c.name);
        moveto(c.startline, c.startcol);
        // Home and End act on the key before them. Without clearing it, the case with one End,
        // which follows "End End", would count as a second End and jump to the last line in use.
        screen->lastkeycode = 0;
        for (int k : c.keys) {
            // Moving keys go to the key-down handler, typed characters to the key-press handler.
            // The letter between two Homes has to break the pair although it comes by the other
            // way.
            if (k > 0) {
                screen->zgrid_KeyDown(k);
            } else {
                int ch = -k;
                screen->zgrid_KeyPress(ch);
            }
        }
        EXPECT_EQ(screen->topline, c.topline);
        // The cursor can be on the right row of the wrong page, so page and line are both
        // compared.
        EXPECT_EQ(cursorline(), c.line);
        EXPECT_EQ(screen->grid().active_col(), c.col);
    }
}

TEST_F(MaterialScreen, RealKeysReachTheHandlers) {
    open();
    screen->show();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    screen->grid().set_focus();
    ASSERT_TRUE(screen->grid().has_focus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(screen->topline, 26);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
    EXPECT_EQ(cursorline(), 27);
    EXPECT_EQ(screen->grid().text(2, 1), "") << "the + is not typed";
}

// Text typed into a cell and ended by a key the screen moves with itself is stored first, on
// the first, a middle and the last row of a page.
TEST_F(MaterialScreen, TextTypedThenAMovingKeyIsKeptOnEveryRowOfAPage) {
    open();
    screen->show();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    screen->grid().set_focus();
    // A new number in each round gives each text its own wording, so one left from an earlier key
    // on the same line cannot pass for the new one.
    int n = 0;
    for (const moving_key& k : moving_keys) {
        for (int row : page_rows_tried) {
            SCOPED_TRACE(std::string(k.name) + " on row " + std::to_string(row));
            const int line = 25 + row;
            moveto(line, 4);
            const std::string typed = "ITEM " + std::to_string(++n);
            QTest::keyClicks(QApplication::focusWidget(), typed.c_str());
            // No Return is sent: the moving key alone has to close the cell's editor and store the
            // text before it moves.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k.key));
            EXPECT_EQ(field(line, 4), typed);
            EXPECT_FALSE(screen->grid().editing());
            // The key may have turned the page, so the line is brought back before its cell is
            // read.
            screen->showmatlinepage(line);
            EXPECT_EQ(screen->grid().text(frmMaterial::gridrowformatline(line), 4), typed) << "and shown";
        }
    }
}

TEST_F(MaterialScreen, InsertAndDeleteWorkOnlyInColumnOne) {
    std::vector<matline> t = test::rebarmaterials();
    t[1500] = test::materialof("M", "", "SHEET");
    test::writematerials(drive, t);
    open();
    moveto(5, 2);
    // 45 is the key code of Insert and 46 that of Delete.
    screen->zgrid_KeyDown(45);
    EXPECT_EQ(field(5, 3), "#7") << "Insert in column 2 does nothing";
    moveto(5, 1);
    screen->zgrid_KeyDown(45);
    EXPECT_EQ(field(5, 3), "");
    EXPECT_EQ(field(6, 3), "#7");
    EXPECT_EQ(screen->grid().text(6, 3), "#7") << "the page shows the moved lines";
    // One beep for the insertion that was made; the Insert ignored in column 2 gave none.
    EXPECT_EQ(sound.beeps, 1);

    moveto(27, 1);
    // Put straight into the table, so that there is a line after 26 to move up and an item name
    // for the question to show.
    mattable[27] = test::materialof("M", "", "R27");
    mattable[26] = test::materialof("M", "", "R26", "ROLL 26");
    // The question must have No as its default button, so that a Return pressed in haste deletes
    // nothing.
    dialogs.expect_message("Delete Line 26    Item: ROLL 26\r\n\r\nAre you SURE", vbYes, std::string("Delete Line 26"),
                           vbYesNo + vbQuestion + vbDefaultButton2);
    moveto(26, 1);
    screen->zgrid_KeyDown(46);
    EXPECT_EQ(screen->topline, 26);
    EXPECT_EQ(cursorline(), 26);
    EXPECT_EQ(field(26, 3), "R27");
    moveto(26, 3);
    screen->zgrid_KeyDown(46);
    EXPECT_EQ(field(26, 3), "R27") << "Delete in column 3 does nothing";
}

TEST_F(MaterialScreen, InsertNeverPushesAUsedLineOut) {
    std::vector<matline> t = test::rebarmaterials();
    t[1499] = test::materialof("M", "", "SHEET");
    test::writematerials(drive, t);
    open();
    dialogs.expect_message("line 1499 is in use", vbOK, std::string("Material File"));
    moveto(5, 1);
    screen->zgrid_KeyDown(45);
    EXPECT_EQ(field(5, 3), "#7");
    EXPECT_EQ(field(1499, 3), "SHEET");
    // The beep belongs to an insertion that was made, so a refused one is silent.
    EXPECT_EQ(sound.beeps, 0);
}

// A text typed into a cell: the stored field, and the message it brings ("" for none).
struct cell_case {
    const char* name;
    int line, col;
    const char* typed;
    // What the field holds afterwards: for a refused number that is the earlier value, not the
    // typed one.
    const char* stored;
    const char* message;
    const char* title;
};

TEST_F(MaterialScreen, CellRulesCheckEachTypedText) {
    // The cases share one screen and run in order, so a stored value can come from the case
    // before. The price 1.23455 lies halfway between 1.2345 and 1.2346 and goes to the even last
    // digit, 1.2346; the too large price that follows is refused and must leave 1.2346. Moving a
    // case changes what later ones expect.
    const std::vector<cell_case> cases = {
        {"X in the category is emptied", 12, 1, "X", "",
         "Warning: Please re-enter this Category.\r\n\r\nThe only valid entries for this field are: R or M or A or L\r\n",
         "Material File"},
        {"r is stored as R", 12, 1, "r", "R", "", ""},
        {"an empty category passes", 12, 1, "", "", "", ""},
        {"R on line 98 passes", 98, 1, "R", "R", "", ""},
        {"R on line 99 warns and stays", 99, 1, "R", "R",
         "Warning: If you use the Shipper/Invoice Subsystem, then\r\n\r\nplease consider re-entering", "Material File Warning"},
        {"a tag quantity of 0.4 is no whole number", 3, 18, "0.4", "",
         "0.4 is not a whole number: the field Qty/Tag holds whole numbers from 0 to 32767.", "Value Not Taken: Qty/Tag"},
        {"a bag quantity of 12abc is none", 3, 17, "12abc", "",
         "12abc is not a number: the field Qty/Bag holds whole numbers from 0 to 32767.", "Value Not Taken: Qty/Bag"},
        {"a tag quantity on rebar is kept", 3, 18, "5", "5", "", ""},
        {"a tag quantity on ACC is refused", 10, 18, "5", "",
         "Warning: Qty/Bundle will be reset to zero!\r\n\r\nFor 'ACC' you are not allowed to set the Tag quantity per bundle\r\n",
         "Material File"},
        {"a key code of line 7 typed on line 12", 12, 12, "k7", "", "Keycode is duplicated on line # 7", "k7"},
        {"line 7's own key code passes", 7, 12, "K7", "K7", "", ""},
        {"the largest price the field holds", 3, 8, "899999999999999.9999", "899999999999999.9999", "", ""},
        {"the smallest too", 3, 8, "-899999999999999.9999", "-899999999999999.9999", "", ""},
        {"a fifth decimal rounds half to even", 3, 8, "1.23455", "1.2346", "", ""},
        {"a price one ten-thousandth past its field", 3, 8, "900000000000000", "1.2346",
         "900000000000000 cannot be held by the field Price #1: it holds amounts from -900000000000000 to "
         "900000000000000.",
         "Number Too Large: Price #1"},
        {"a price of 12.5", 3, 8, "12.5", "12.5", "", ""},
        {"a price grouped by commas", 3, 9, "1,234.5", "1234.5", "", ""},
        {"a price of 12abc is none", 3, 9, "12abc", "1234.5",
         "12abc is not a number: the field Price #2 holds amounts from", "Value Not Taken: Price #2"},
        {"a price in dollars is none", 3, 9, "$12", "1234.5", "$12 is not a number", "Value Not Taken: Price #2"},
        {"a price of two points is none", 3, 9, "12.34.5", "1234.5", "12.34.5 is not a number",
         "Value Not Taken: Price #2"},
        {"a weight grouped by a blank", 3, 6, "12 345", "12345", "", ""},
        {"a weight of 1,234.5", 3, 6, "1,234.5", "1234.5", "", ""},
        {"a weight of 12abc is none", 3, 6, "12abc", "1234.5",
         "12abc is not a number: the field LBS Per Unit holds weights per unit", "Value Not Taken: LBS Per Unit"},
        {"a price past its field keeps the price", 3, 8, "922337203685477.5807", "12.5",
         "922337203685477.5807 cannot be held by the field Price #1: it holds amounts from -900000000000000 to "
         "900000000000000.",
         "Number Too Large: Price #1"},
        {"a weight per unit of 999999999.5", 3, 6, "999999999.5", "999999999.5", "", ""},
        {"a weight per unit past its field keeps the weight", 3, 6, "1E20", "999999999.5",
         "1E20 cannot be held by the field LBS Per Unit: it holds weights per unit between -1000000000 and 1000000000.",
         "Number Too Large: LBS Per Unit"},
        {"a weight of minus a billion too", 3, 6, "-1000000000", "999999999.5",
         "-1000000000 cannot be held by the field LBS Per Unit", "Number Too Large: LBS Per Unit"},
        {"any change on line 1500", 1500, 4, "X", "",
         "Warning: Last line of Material File must be left empty!\r\nPlease erase this line!", "Material File"},
    };
    open();
    for (const cell_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = dialogs.shown().size();
        // An empty text means no message is expected, so nothing is queued, and the count below
        // would show an unexpected one.
        if (*c.message) dialogs.expect_message(c.message, vbOK, std::string(c.title));
        type(c.line, c.col, c.typed);
        EXPECT_EQ(field(c.line, c.col), c.stored);
        // Counting the boxes also catches a second message for the same text, which the stored
        // value would not reveal.
        EXPECT_EQ(dialogs.shown().size(), before + (*c.message ? 1 : 0));
    }
    // The last line has to be empty even after the text typed there by the final case.
    EXPECT_TRUE(matlineempty(mattable[1500]));
    // A refused number leaves the cell showing what is stored.
    dialogs.expect_message("1E21 cannot be held by the field LBS Per Unit", vbOK);
    type(3, 6, "1E21");
    EXPECT_EQ(screen->grid().text(frmMaterial::gridrowformatline(3), 6), "999999999.5");
}

// A key typed into a locked column says once why nothing is taken and what to do: the
// password, or the view-only opening.
TEST_F(MaterialScreen, TypingIntoALockedColumnSaysOnceWhyAndWhatToDo) {
    auto shown = [&] {
        screen->show();
        screen->activateWindow();
        // In a lambda a failed ASSERT returns from the lambda only, not from the test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        screen->grid().set_focus();
    };
    auto typeat = [&](int line, int col, const char* text) {
        moveto(line, col);
        QTest::keyClicks(QApplication::focusWidget(), text);
        // Down ends whatever was typed and leaves the cell, as a user going on to the next line
        // would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    };
    setpassword("Rebar 7");
    open();
    shown();
    dialogs.expect_message("Nothing typed here is taken: these columns are locked by the materials password. Type the "
                           "password into the password box to change them.",
                           vbOK, std::string("Read Only"));
    const std::string before = field(5, 4);
    typeat(5, 4, "NEW NAME");
    typeat(6, 4, "OTHER");
    EXPECT_EQ(field(5, 4), before) << "nothing taken";
    // Two cells were typed into and one message came: the notice is given once for the screen, not
    // for each cell.
    EXPECT_EQ(dialogs.shown().size(), 1u);
    // The password is tested as the text of the box changes, so no Enter is needed.
    screen->textbox("txtPassword")->setText(QStringLiteral("Rebar 7"));
    ASSERT_TRUE(screen->passwordunlocked);
    screen->grid().set_focus();
    typeat(5, 4, "NEW NAME");
    EXPECT_EQ(field(5, 4), "NEW NAME");
    screen->hide();
    // A new screen may give its notice again, so the second part starts without the first screen.
    screen.reset();

    cfg.readonlymode = true;
    open();
    shown();
    dialogs.expect_message("Nothing typed here is taken: Talvern is in read-only mode", vbOK, std::string("Read Only"));
    typeat(5, 1, "R");
    typeat(5, 4, "X");
    // The total over both screens: one notice about the password and one about read-only mode.
    EXPECT_EQ(dialogs.shown().size(), 2u);
}

TEST_F(MaterialScreen, TagQuantityOnLaborGivesTheSecondReason) {
    open();
    // Category L with a short name other than ACC reaches the general refusal, not the one that
    // names ACC.
    type(12, 1, "L");
    type(12, 3, "LB");
    dialogs.expect_message("Only REBAR or Mesh or Accessories items allow you to set the Tag quantity per bundle", vbOK);
    type(12, 18, "5");
    // Checked in the record itself, which holds a number; a refused quantity leaves it at zero.
    EXPECT_EQ(mattable[12].tagqtyperbundle, 0);
}

// The lock states against Insert, Delete, a change of the short name of a filled line, and
// the lockable columns.
TEST_F(MaterialScreen, ThePasswordFileLocksUntilThePasswordIsTyped) {
    // Expected results for one state. Unlocking opens the lockable columns and Insert again, but
    // Delete and the change of a filled short name stay refused for as long as a password file
    // exists.
    struct lock_case {
        const char* name;
        bool file;
        bool unlock;
        bool insert, deleteasked, shortname, column4open;
    };
    const std::vector<lock_case> cases = {
        {"no file", false, false, true, true, true, true},
        {"locked", true, false, false, false, false, false},
        {"unlocked", true, true, true, false, false, true},
    };
    for (const lock_case& c : cases) {
        SCOPED_TRACE(c.name);
        test::writematerials(drive, test::rebarmaterials());
        // Each round starts without a password file; removing one that is not there is no error.
        std::filesystem::remove(drive.path(materialpasswordfile));
        if (c.file) setpassword("Rebar 7");
        open();
        EXPECT_EQ(screen->textbox("txtPassword")->isHidden(), !c.file);
        if (c.unlock) {
            // The leading blank and the mixed case are ignored, but a part of the password is not
            // enough.
            screen->textbox("txtPassword")->setText(QStringLiteral(" rebar"));
            EXPECT_FALSE(screen->passwordunlocked) << "a part of the password unlocks nothing";
            screen->textbox("txtPassword")->setText(QStringLiteral(" rEBAR 7"));
            EXPECT_TRUE(screen->passwordunlocked);
            EXPECT_TRUE(screen->textbox("txtPassword")->text().isEmpty()) << "nothing typed is kept";
        }
        EXPECT_EQ(!screen->grid().locked(1, 4), c.column4open);
        EXPECT_EQ(!screen->grid().locked(1, 19), c.column4open);
        // Column 3 is never locked as a column, not even before the password; what may be typed
        // there is decided when the cell changes.
        EXPECT_FALSE(screen->grid().locked(1, 3));

        moveto(2, 1);
        screen->zgrid_KeyDown(45);
        EXPECT_EQ(field(2, 3).empty(), c.insert);
        if (c.insert) deletematerialarraylines(2, 2);

        if (c.deleteasked)
            dialogs.expect_message("Are you SURE", vbNo);
        else
            dialogs.expect_message("Deleting a Material Line is not allowed", vbOK, std::string(""));
        moveto(3, 1);
        screen->zgrid_KeyDown(46);
        EXPECT_EQ(field(3, 3), "#5");

        type(4, 3, "#99");
        EXPECT_EQ(field(4, 3), c.shortname ? "#99" : "#6");
        // The grid has to go back to the stored name after a refusal, or it would show a change
        // that was not taken.
        EXPECT_EQ(screen->grid().text(4, 3), c.shortname ? "#99" : "#6");
        screen->hide();
        screen.reset();
        // The table is global and would carry this round's changes over. Lines count from 1 and
        // element 0 is spare, hence the extra element.
        mattable = std::vector<matline>(static_cast<std::size_t>(materiallines) + 1);
    }
}

TEST_F(MaterialScreen, UnlockedColumnsOneToThreeTakeOnlyClearingOrFilling) {
    setpassword("pw");
    open();
    type(4, 3, "#99");
    EXPECT_EQ(field(4, 3), "#6") << "locked: no change at all";
    // Clearing is refused as well while locked, though it is one of the two changes allowed after
    // unlocking.
    type(4, 3, "");
    EXPECT_EQ(field(4, 3), "#6");
    // The password was set as "pw": case does not matter here either.
    screen->textbox("txtPassword")->setText(QStringLiteral("PW"));
    type(4, 3, "");
    EXPECT_EQ(field(4, 3), "") << "unlocked: a filled field can be cleared";
    type(4, 3, "#66");
    EXPECT_EQ(field(4, 3), "#66") << "and an empty one filled";
    // Renaming a material therefore takes two steps, clearing the field and then filling it.
    type(4, 3, "#67");
    EXPECT_EQ(field(4, 3), "#66") << "but a filled one not overwritten";
    screen->hide();
    screen.reset();
    // The unlocked state belongs to the screen, not to the file or the program, so a new screen
    // has to ask again.
    test::writematerials(drive, test::rebarmaterials());
    open();
    EXPECT_FALSE(screen->passwordunlocked) << "reopening locks again";
}

TEST_F(MaterialScreen, APasswordKeptInTheClearUnlocksNothingAndIsReportedOnce) {
    // A plain text in place of a hash. Comparing it as it stands would let the next lines unlock
    // the columns, which must not happen.
    drive.write_file(materialpasswordfile, "secret\r\n");
    // Queued before open(), and only once: a second report would find no answer waiting.
    dialogs.expect_message("Please ask your administrator to set it again", vbOK);
    open();
    screen->textbox("txtPassword")->setText(QStringLiteral("secret"));
    EXPECT_FALSE(screen->passwordunlocked);
    EXPECT_TRUE(screen->grid().locked(1, 4));
}

TEST_F(MaterialScreen, TheAdministratorsStepKeepsOnlyAHash) {
    ASSERT_TRUE(writematerialpassword(" Rebar 7 "));
    // The hash names its method at its start, which sets it apart from a password written as plain
    // text.
    const std::string kept = drive.read_file(materialpasswordfile);
    EXPECT_TRUE(kept.starts_with("pbkdf2-sha256$")) << kept;
    // Searched in upper case, since that is the form in which the password is hashed.
    EXPECT_EQ(kept.find("REBAR"), std::string::npos);
    EXPECT_TRUE(materialpasswordunlocks("rebar 7"));
    EXPECT_FALSE(materialpasswordunlocks("rebar"));
    // A blank password is refused, as after trimming nothing would be left to type.
    EXPECT_FALSE(writematerialpassword("  "));
}

TEST_F(MaterialScreen, AnEmptyPasswordFileUnlocksNothing) {
    drive.write_file(materialpasswordfile, "\r\n");
    open();
    // First a blank, then nothing: QLineEdit reports a change only when the text differs, so
    // emptying a box that is already empty would test nothing. Both trim to the same empty text as
    // the line in the file, and neither may count as a match.
    screen->textbox("txtPassword")->setText(QStringLiteral(" "));
    screen->textbox("txtPassword")->setText(QStringLiteral(""));
    EXPECT_FALSE(screen->passwordunlocked);
}

TEST_F(MaterialScreen, ClosingStoresAChangeAndNothingElse) {
    const std::string before = storedfile();
    open();
    screen->close();
    // Opening alone must not count as a change, or each visit would rewrite the file and show the
    // message about saving.
    EXPECT_EQ(storedfile(), before) << "no change: nothing written, no message";

    open();
    type(3, 4, "LONG NAME 5");
    dialogs.expect_message("The Changes You Made to the Material File have been Saved", vbOK,
                           std::string("Saving Material File"));
    screen->close();
    // Loads the table afresh, so that the next check sees what was stored and not what the screen
    // had in memory.
    const std::vector<matline> t = [&] {
        fgetahmaterials();
        return mattable;
    }();
    EXPECT_EQ(trimvalue(t[3].mat12), "LONG NAME 5");
    // A save must leave no temporary file behind in the materials folder.
    for (const auto& e : std::filesystem::directory_iterator(drive.path(folderpart(materialfilepath()))))
        EXPECT_EQ(e.path().extension().string().find("tmp"), std::string::npos) << e.path();
}

// With the zip store on (line 601 = Y) the materials live in their archive once the program
// has loaded them: a change is saved into it and shows again, Copy TO Floppy copies what the
// archive holds, and Copy FROM Floppy puts the drive's file into it.
TEST_F(MaterialScreen, WithTheZipStoreOnAChangeIsSavedAndTheCopiesGoThroughTheArchive) {
    temp_drive usb{"F"};
    cfg.zipstoreon = true;
    makefolder(cfg.miscfolder);
    // The plain file from before the first load through the archive; it serves as proof that the
    // later save went elsewhere.
    const std::string plain = storedfile();
    open();
    type(3, 4, "LONG NAME 5");
    dialogs.expect_message("The Changes You Made to the Material File have been Saved", vbOK,
                           std::string("Saving Material File"));
    screen->close();
    EXPECT_EQ(storedfile(), plain) << "the plain file stays as it was: the archive holds the change";
    ASSERT_TRUE(drive.exists(materialfilepath() + ".zip"));
    // The second screen can show the change only if loading prefers the archive to the plain file,
    // which still has the old name.
    open();
    EXPECT_EQ(trimvalue(screen->grid().text(3, 4)), "LONG NAME 5");

    dialogs.expect_input("Enter the USB Flash Drive or device drive letter", "F")
        .expect_message("Are you SURE", vbYes)
        .expect_message("Insert USB Flash Drive or device TO which Material File will be Copied", vbOK)
        .expect_message("Material File Has Been Copied TO USB Flash Drive/Device", vbOK);
    screen->cmdCopytofloppy_Click();
    const std::string copied = usb.read_file("F:\\MATERIAL.TXT");
    // Asserted, because substr() below throws when the text is too short to reach the third
    // record.
    ASSERT_EQ(copied.size(), plain.size());
    EXPECT_EQ(trimvalue(decode_record<matline>(copied.substr(2 * record_size<matline>, record_size<matline>)).mat12),
              "LONG NAME 5")
        << "the drive gets the materials as the archive holds them";

    std::vector<matline> fromusb = test::rebarmaterials();
    fromusb[4].mat12 = "FROM F";
    // The screen starts again on the table copied in, which differs from its opening copy.
    copyinfromusb(usb, fromusb);
    fgetahmaterials();
    EXPECT_EQ(trimvalue(mattable[4].mat12), "FROM F") << "read back from the archive";
    EXPECT_EQ(trimvalue(mattable[3].mat12), "#5");
    EXPECT_EQ(trimvalue(decode_record<matline>(drive.read_file("C:\\TALVERN\\DATA\\MATERIAL\\MATERIAL.OLD")
                                                   .substr(2 * record_size<matline>, record_size<matline>))
                            .mat12),
              "LONG NAME 5")
        << "the materials replaced are kept as they were in the archive";
    // Closing stores the table the screen shows, the one copied in.
    dialogs.expect_message("have been Saved", vbOK, std::string("Saving Material File"));
    screen->close();
    fgetahmaterials();
    EXPECT_EQ(trimvalue(mattable[4].mat12), "FROM F");
}

// A store of the materials that fails while it is down.
struct stopping_material_store : sql_twin {
    bool down = true;
    int saves = 0;
    // Reports success and leaves mattable as it is, so a load through this store keeps the table
    // already in memory.
    store_result EDBfgetahmaterials() override { return {}; }
    store_result EDBfputahmaterials() override {
        if (down) return store_result::failure("Error during EDBfputahmaterials: the server is gone");
        // Counts only the saves that succeed; the refused one has already returned.
        ++saves;
        return {};
    }
};

// A save that fails on closing (a full or read-only drive, the SQL store lost) says so once and
// asks: No (the default) keeps the screen open with what was typed and the file as it was; the
// next close saves it. The table has no ACC line, as the installation's has not: the screen
// adds it, and that step must not read the file over the typed change.
TEST_F(MaterialScreen, AFailedSaveOnClosingKeepsTheChangesAndAsks) {
    std::vector<matline> noacc = test::rebarmaterials();
    noacc[10] = matline{};
    const struct {
        const char* name;
        int error; // of the file writes; 0: the SQL store is lost
        const char* reason;
    } cases[] = {
        {"a full drive", ENOSPC, "No space left on device"},
        {"a read-only drive", EROFS, "Read-only file system"},
        {"the SQL store lost", 0, "Error during EDBfputahmaterials"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::writematerials(drive, noacc);
        const std::string before = storedfile();
        stopping_material_store store;
        // Opened while the files still work and no SQL store is installed, so only the saving
        // meets the failure.
        open();
        screen->show();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        screen->grid().set_focus();
        // The lost store is simulated by the twin, the other two by failing file writes; only one
        // of the two ways is in use in a round.
        if (c.error == 0) {
            install_sql_twin(&store);
            cfg.sqlstore = true;
        } else {
            io_fault_injection().failing_writes = -1;
            io_fault_injection().error = c.error;
        }
        // Tab three times reaches the long name of line 1; the typed text goes over "#3".
        for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "LONGNAMEX");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // For the SQL store the reason follows the opening words at once. For a file error only
        // those words are expected here, and the reason is looked for in the whole text below.
        dialogs.expect_message(std::string("The material file was not saved: ") + (c.error ? "" : c.reason), vbNo,
                               std::string("Material File Not Saved"), vbYesNo + vbExclamation + vbDefaultButton2);
        // The number of messages so far is also the index of the next one, which is read below.
        const std::size_t shown = dialogs.messages().size();
        // Escape closes the screen by the way a user would take, so the question comes from the
        // normal closing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(dialogs.remaining(), 0u);
        ASSERT_EQ(dialogs.messages().size(), shown + 1) << "one failed save, one message";
        const std::string said = dialogs.messages()[shown];
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_NE(said.find("Leave it anyway?"), std::string::npos);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(trimvalue(mattable[1].mat12), "LONGNAMEX");
        EXPECT_EQ(trimvalue(screen->grid().text(1, 4)), "LONGNAMEX") << "and shown";
        // The failed save must not have left a half-written or emptied file.
        EXPECT_EQ(storedfile(), before);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // After No the focus has to be back in this window, so that the user can go on typing.
        EXPECT_EQ(QApplication::focusWidget()->window(), screen.get());
        io_fault_injection() = {};
        // Both faults are cleared in each round, whichever was in use; the next close() then saves
        // without a question.
        store.down = false;
        dialogs.expect_message("have been Saved", vbOK, std::string("Saving Material File"));
        screen->close();
        EXPECT_EQ(dialogs.remaining(), 0u);
        if (c.error == 0) {
            // The refused save is not counted, so this is the one made after the store came back.
            EXPECT_EQ(store.saves, 1);
            cfg.sqlstore = false;
            // `store` ends with the round, so the global pointer to it is taken out first.
            install_sql_twin(nullptr);
            EXPECT_EQ(storedfile(), before) << "the SQL store's save leaves the file alone";
        } else {
            fgetahmaterials();
            EXPECT_EQ(trimvalue(mattable[1].mat12), "LONGNAMEX");
            // The ACC line the screen added was saved along with the typed name.
            EXPECT_NE(materialindex("ACC"), 0);
        }
        screen.reset();
    }
}

// Two workstations on one materials file: what the other saved after this screen read the file
// is not written over unasked. No keeps their file and the typed change; Yes keeps their file
// byte for byte in KEPT, then saves. On the files, and on the SQL store keeping file copies
// (no lock keeps the other workstation out), whose save is seen through the file copy.
TEST_F(MaterialScreen, AFileAnotherWorkstationSavedMeanwhileIsAskedAboutAndKept) {
    for (const bool sql : {false, true}) {
        SCOPED_TRACE(sql ? "SQL store with file copies" : "files");
        test::writematerials(drive, test::rebarmaterials());
        edb_twin store;
        std::vector<matline> theirs = test::rebarmaterials();
        theirs[1].mat12 = "AMAT";
        if (sql) {
            cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
            fgetahmaterials();
            install_sql_twin(&store);
            // Turned on only after the materials were loaded from the file, so that the save below
            // can fill the still empty store with them.
            cfg.sqlstore = true;
            cfg.sqldualwrite = true;
            // With the SQL store a screen opens for viewing only without this right, and nothing
            // could be typed.
            userrights.ALLOWDATAENTRY = true;
            ASSERT_TRUE(fputahmaterials());
        }
        open();
        if (sql) {
            // The other workstation's save: the store's rows and the file copy.
            const std::vector<matline> mine = mattable;
            const auto count = matcount;
            mattable = theirs;
            // The count has to fit their table before it is saved.
            setmaterialcount();
            {
                const held_save otherworkstation;
                ASSERT_TRUE(fputahmaterials());
            }
            mattable = mine;
            matcount = count;
        } else {
            // Writing the file directly passes by the program's own save, so the screen cannot
            // take it for its own.
            drive.write_file(materialfilepath(), test::materialbytes(theirs));
        }
        const std::string theirbytes = storedfile();
        type(2, 4, "BMAT");
        const std::string path = materialfilepath();
        // The first No declines to write over their file, the second declines to leave without
        // saving. Both are needed for the screen to stay open with the typed change.
        dialogs.expect_message("Another workstation saved the Material File (" + path + ")", vbNo,
                               std::string("Saved on Another Workstation"), vbYesNo + vbExclamation + vbDefaultButton2)
            .expect_message("The material file was not saved: another workstation saved " + path, vbNo,
                            std::string("Material File Not Saved"));
        // Shown first, since the check for a visible window after the refused close() means
        // nothing on one that never appeared.
        screen->show();
        screen->close();
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(storedfile(), theirbytes);
        EXPECT_EQ(trimvalue(mattable[2].mat12), "BMAT");

        const std::string kept = keptcopyfolder() + "MATERIAL.TXT";
        // Yes writes over their file, but only after a copy of it was put aside; the message names
        // the copy so that the user can find it.
        dialogs.expect_message("Another workstation saved the Material File", vbYes)
            .expect_message("What the other workstation saved is kept as " + kept + ".", vbOK)
            .expect_message("have been Saved", vbOK, std::string("Saving Material File"));
        screen->close();
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_FALSE(screen->isVisible());
        EXPECT_EQ(drive.read_file(kept), theirbytes);
        fgetahmaterials();
        EXPECT_EQ(trimvalue(mattable[2].mat12), "BMAT");
        screen->hide();
        screen.reset();
        // The next round expects the same name for its kept copy, so this one is cleared away.
        std::filesystem::remove(drive.path(kept));
        cfg.sqlstore = false;
        cfg.sqldualwrite = false;
        install_sql_twin(nullptr);
    }
}

// On the SQL store without file copies no file and no lock is between two workstations on the
// materials: the store's rows as this screen read them are compared before its save. A table
// another workstation saved meanwhile is asked about: No keeps their rows and the typed change
// on the screen, Yes saves this screen's table. The screen's own save is no other's.
TEST_F(MaterialScreen, OnTheSqlStoreWithoutFileCopiesAnotherWorkstationsSaveIsAskedAbout) {
    cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
    // Loaded from the file while the SQL store is still off, then saved into the store to give it
    // its first rows.
    fgetahmaterials();
    edb_twin store;
    install_sql_twin(&store);
    cfg.sqlstore = true;
    userrights.ALLOWDATAENTRY = true;
    ASSERT_TRUE(fputahmaterials());
    open();
    type(2, 4, "BMAT");
    dialogs.expect_message("have been Saved", vbOK, std::string("Saving Material File"));
    // After this save the rows to compare with are the ones just written. Were the comparison
    // still made with those read on opening, the screen would take its own change for another
    // workstation's.
    ASSERT_TRUE(screen->savemateriallst());
    EXPECT_EQ(dialogs.remaining(), 0u) << "its own save asks nothing";
    // The other workstation saves the table with line 1 renamed.
    {
        // The other workstation is played on the shared table, which is therefore put aside and
        // restored around its save.
        const std::vector<matline> mine = mattable;
        const auto count = matcount;
        mattable[1].mat12 = "AMAT";
        // Goes straight to the store and not through fputahmaterials(), so this screen has no part
        // in the save and can notice it only by the rows.
        ASSERT_TRUE(store.EDBfputahmaterials());
        mattable = mine;
        matcount = count;
    }
    type(3, 4, "CMAT");
    // The messages name the Material File without a path, as no file is involved here.
    dialogs.expect_message("Another workstation saved the Material File", vbNo, std::string("Saved on Another Workstation"),
                           vbYesNo + vbExclamation + vbDefaultButton2)
        .expect_message("The material file was not saved: another workstation saved the Material File", vbNo,
                        std::string("Material File Not Saved"));
    screen->show();
    screen->close();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(trimvalue(mattable[3].mat12), "CMAT") << "the typed change stays on the screen";
    {
        // Loading from the store overwrites mattable, which still holds the unsaved CMAT; without
        // the copy the second close() would have nothing left to save.
        const std::vector<matline> mine = mattable;
        ASSERT_TRUE(store.EDBfgetahmaterials());
        EXPECT_EQ(trimvalue(mattable[1].mat12), "AMAT") << "the other workstation's rows stay";
        EXPECT_EQ(trimvalue(mattable[3].mat12), "#5");
        mattable = mine;
    }
    // Unlike with file copies, no message about a kept copy comes between the answer Yes and the
    // save.
    dialogs.expect_message("Another workstation saved the Material File", vbYes)
        .expect_message("have been Saved", vbOK, std::string("Saving Material File"));
    screen->close();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_FALSE(screen->isVisible());
    ASSERT_TRUE(store.EDBfgetahmaterials());
    EXPECT_EQ(trimvalue(mattable[3].mat12), "CMAT");
    screen->hide();
    screen.reset();
    // Switched off before `store` goes out of scope, as the setting and the pointer are global.
    cfg.sqlstore = false;
    install_sql_twin(nullptr);
}

// The screen's own earlier save is no other workstation's: the next save asks nothing.
TEST_F(MaterialScreen, TheScreensOwnEarlierSaveIsNoOtherWorkstations) {
    open();
    type(2, 4, "FIRST");
    dialogs.expect_message("have been Saved", vbOK);
    // Saves without closing. The second save then compares with the file as this one left it, not
    // as it was on opening.
    EXPECT_TRUE(screen->savemateriallst());
    type(3, 4, "SECOND");
    dialogs.expect_message("have been Saved", vbOK);
    screen->close();
    EXPECT_EQ(dialogs.remaining(), 0u);
    fgetahmaterials();
    EXPECT_EQ(trimvalue(mattable[2].mat12), "FIRST");
    EXPECT_EQ(trimvalue(mattable[3].mat12), "SECOND");
}

// Import & Merge stores the merge over the file: over one another workstation saved since the
// screen read it only when the user says so; No imports nothing and leaves their file.
TEST_F(MaterialScreen, ImportOverAFileAnotherWorkstationSavedIsAskedFirst) {
    open();
    std::vector<matline> theirs = test::rebarmaterials();
    theirs[1].mat12 = "AMAT";
    // Written after open(), so the file is no longer the one the screen read.
    drive.write_file(materialfilepath(), test::materialbytes(theirs));
    const std::string theirbytes = storedfile();
    // No question about the source of the import is queued: the other workstation's file is asked
    // about first, and No ends it there.
    dialogs.expect_message("Another workstation saved the Material File", vbNo)
        .expect_message("Nothing was imported; the Material File was not saved: another workstation saved", vbOK);
    screen->cmdImportandmergematerialfile_Click();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(storedfile(), theirbytes);
}

// A file copied in from a drive, after both questions, is the screen's own: the save that
// follows asks nothing of another workstation.
TEST_F(MaterialScreen, AFileCopiedInIsNoOtherWorkstations) {
    temp_drive usb{"F"};
    open();
    std::vector<matline> fromusb = test::rebarmaterials();
    fromusb[4].mat12 = "FROM F";
    // The copying itself replaces the file on the drive. What the screen remembers of the file has
    // to be renewed with it, or the save below would ask about another workstation.
    copyinfromusb(usb, fromusb);
    type(5, 4, "TYPED");
    dialogs.expect_message("have been Saved", vbOK, std::string("Saving Material File"));
    screen->close();
    EXPECT_EQ(dialogs.remaining(), 0u);
    fgetahmaterials();
    // The line from drive F and the line typed afterwards are both in the stored table, so the
    // edit was made on the table copied in.
    EXPECT_EQ(trimvalue(mattable[4].mat12), "FROM F");
    EXPECT_EQ(trimvalue(mattable[5].mat12), "TYPED");
}

// The SQL store's server stopped (nobody listens on its port): the refused save is said once,
// by the screen, naming the store's operation; the store shows no box of its own.
TEST_F(MaterialScreen, AStoppedSqlServerIsSaidOnceOnClosing) {
    cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
    drive.write_file(cfg.miscfolder + "EDBconnectstring.txt",
                     "PSQL;host=127.0.0.1;port=1;dbname=none;user=none;connect_timeout=2\r\n");
    // Loads from the file before the SQL store is installed, so that the only call to the server
    // is the save.
    open();
    type(1, 4, "LONGNAMEX");
    edb_twin store;
    install_sql_twin(&store);
    cfg.sqlstore = true;
    dialogs.expect_message("The material file was not saved: Error during EDBfputahmaterials", vbNo,
                           std::string("Material File Not Saved"), vbYesNo + vbExclamation + vbDefaultButton2);
    screen->show();
    screen->close();
    EXPECT_EQ(dialogs.remaining(), 0u);
    // Counts all messages since the start of the test, so a box shown by the store itself would be
    // noticed too.
    EXPECT_EQ(dialogs.messages().size(), 1u) << "one refused save, one message";
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(trimvalue(mattable[1].mat12), "LONGNAMEX");
    cfg.sqlstore = false;
    install_sql_twin(nullptr);
}

TEST_F(MaterialScreen, TheSetupMenuLinkOpensTheScreenModally) {
    // The link makes the screen itself and not through open(), so the table is loaded here first.
    fgetahmaterials();
    modal_driver driver;
    driver.expect("frmMaterial", [](form& f) { f.close(); });
    EXPECT_TRUE(menulinks().showmaterials());
    EXPECT_EQ(driver.remaining(), 0u);
}

TEST_F(MaterialScreen, WithoutTheDataEntryRightTheScreenIsViewOnly) {
    // Loaded before the SQL setting goes on, and the screens are made without open(), whose load
    // would otherwise turn to a store that is not installed here.
    fgetahmaterials();
    cfg.sqlstore = true;
    userrights.ALLOWDATAENTRY = false;
    screen = std::make_unique<frmMaterial>();
    EXPECT_TRUE(screen->viewonly);
    EXPECT_TRUE(screen->grid().locked(1, 3));
    screen->hide();
    screen.reset();
    userrights.ALLOWDATAENTRY = true;
    // The right is looked at when the screen is made, so granting it needs a new screen to show
    // its effect.
    screen = std::make_unique<frmMaterial>();
    EXPECT_FALSE(screen->viewonly);
    cfg.sqlstore = false;
}

TEST_F(MaterialScreen, ReadOnlyModeOpensViewOnly) {
    cfg.readonlymode = true;
    // A password file exists, and still the box stays hidden: no password can open a view-only
    // screen, so asking for one would mislead.
    setpassword("pw");
    open();
    EXPECT_TRUE(screen->viewonly);
    EXPECT_TRUE(screen->grid().locked(1, 1));
    EXPECT_TRUE(screen->grid().locked(1, 4));
    EXPECT_TRUE(screen->textbox("txtPassword")->isHidden());
    // Each button that would change the materials gives the notice at once; no question about a
    // drive or a source is queued, so none may come.
    dialogs.expect_message("open for viewing only", vbOK);
    screen->cmdImportandmergematerialfile_Click();
    dialogs.expect_message("open for viewing only", vbOK);
    screen->cmdCopyfromfloppy_Click();
    moveto(5, 1);
    // Insert is tried in column 1, where it would work otherwise, and the line must not move.
    screen->zgrid_KeyDown(45);
    EXPECT_EQ(field(5, 3), "#7");
}

} // namespace materialscreentest
} // namespace tlv
