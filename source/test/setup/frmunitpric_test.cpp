// The unit pricing files screen on a fixture data drive: the file it opens, creating, copying
// and deleting files by typed job numbers (names that are no plain file name refused), the
// price and code formats of the cells, the check box that fills all four columns, and Insert
// and Delete of rows.
#include "setup/frmunitpric.h"

#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "jobs/joblinks.h"
#include "platform/spreadgrid.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace tlv {
namespace unitprictest {

// Files here carry the bare job number as their name, with no extension, beside the one named
// default.
constexpr const char* folder = "C:\\TALVERN\\DATA\\UNITPRIC\\";

// The form picks its file from the globals unitpricfile and unitpricfilejob, so a test sets them
// before open() and the destructor clears them for the next test. The scripted dialogs are local
// to each test and are gone before the fixture drops the form, so any dialog must come while the
// test body runs.
class UnitPricingScreen : public ::testing::Test {
  protected:
    temp_drive drive;
    recording_sound sound;
    std::unique_ptr<frmUnitPric> screen;

    UnitPricingScreen() {
        // Materials 1 to 6 get the short names #3 to #8, the same values writefile puts in column
        // 1, so that row r normally reads "#" with r + 2.
        for (int m = 1; m <= 6; ++m) test::put_material(m, "R", "I", "#" + std::to_string(m + 2));
        cfg.datadrive = "C:";
    }
    ~UnitPricingScreen() override {
        screen.reset();
        unitpricfile.clear();
        unitpricfilejob.clear();
    }
    // A file whose rows 1 to 6 name materials, so that no initialising is asked.
    void writefile(std::string_view name, std::string_view first = "#3") {
        std::string bytes;
        for (int r = 1; r <= matcount; ++r)
            for (int v = 1; v <= 20; ++v)
                bytes += (v == 1 && r <= 6 ? (r == 1 ? std::string(first) : "#" + std::to_string(r + 2)) : std::string()) +
                         "\r\n";
        drive.write_file(std::string(folder) + std::string(name), bytes);
    }
    frmUnitPric& open() {
        // newfile() does the loading and may ask questions, so answers have to be scripted before
        // open(). On a second call the new form is built before the old one is destroyed.
        screen = std::make_unique<frmUnitPric>();
        screen->newfile();
        return *screen;
    }
    void type(int row, int col, std::string_view text) {
        screen->grid().set_text(row, col, text);
        screen->vaSpread1_Change(col, row);
    }
    // Returns line n, counted from 1, without its CRLF and with its padding. The file must have
    // that many lines.
    std::string line(std::string_view name, int n) const {
        const std::string bytes = drive.read_file(std::string(folder) + std::string(name));
        std::size_t at = 0;
        for (int i = 1; i < n; ++i) at = bytes.find("\r\n", at) + 2;
        return bytes.substr(at, bytes.find("\r\n", at) - at);
    }
};

TEST_F(UnitPricingScreen, OpensTheGivenJobOrDefault) {
    writefile("default");
    writefile("J77", "#9");
    scripted_dialogs dialogs;
    open();
    EXPECT_EQ(screen->unitpricname, "default");
    EXPECT_EQ(screen->caption(), "Currently Editing Unit Pricing File: default");
    EXPECT_EQ(screen->grid().text(1, 1), "#3");
    // The job number is trimmed and put in capitals before the file is looked up: " j77 " opens
    // J77.
    unitpricfilejob = " j77 ";
    open();
    EXPECT_EQ(screen->unitpricname, "J77");
    EXPECT_EQ(screen->grid().text(1, 1), "#9");
}

TEST_F(UnitPricingScreen, ShipmentJobWithoutAFileAsksTheCopyFirst) {
    writefile("default", "#5");
    // No file 1234 exists, so opening asks for a source before anything is shown. The #5 in the
    // first cell then proves that the rows came from default.
    unitpricfile = "1234";
    scripted_dialogs dialogs;
    dialogs.expect_input("Copy from existing pricing file", "default")
        .expect_message("1234 -- Unit Pricing file created, you can now edit it", vbOK);
    open();
    EXPECT_EQ(screen->unitpricname, "1234");
    EXPECT_EQ(screen->grid().text(1, 1), "#5");
}

TEST_F(UnitPricingScreen, CreatingCleansTheTypedNameAndRefusesPaths) {
    writefile("default");
    scripted_dialogs dialogs;
    open();
    // Blanks inside the name go as well as those around it, giving AB12. An empty copy source
    // makes an empty file, which brings the offer to fill it with short names, declined here.
    dialogs.expect_input("Enter the Job Number", " ab 12 ")
        .expect_input("Copy from existing pricing file", "")
        .expect_message("AB12: File is empty; Initialize it with Size/Gr Short Names", vbNo)
        .expect_message("AB12 -- Unit Pricing file created", vbOK);
    screen->cmdCreateandeditnewbundling_Click();
    EXPECT_EQ(screen->unitpricname, "AB12");
    EXPECT_TRUE(drive.exists(std::string(folder) + "AB12"));
    // Refused straight after the name is typed, with no question about a copy source, and the file
    // being edited stays AB12.
    for (const char* bad : {"..\\x", "C:\\x"}) {
        dialogs.expect_input("Enter the Job Number", bad).expect_message("is Invalid for usage here", vbOK);
        screen->cmdCreateandeditnewbundling_Click();
        EXPECT_EQ(screen->unitpricname, "AB12") << bad;
    }
    EXPECT_FALSE(drive.exists("C:\\TALVERN\\DATA\\X"));
    EXPECT_FALSE(drive.exists("C:\\X"));
    // A copy source that is a path is refused too, and nothing is made.
    dialogs.expect_input("Enter the Job Number", "CD")
        .expect_input("Copy from existing pricing file", "..\\..\\SYSTEM\\PARMS.TXT")
        .expect_message("is Invalid for usage here", vbOK);
    screen->cmdCreateandeditnewbundling_Click();
    EXPECT_FALSE(drive.exists(std::string(folder) + "CD"));
    // With a source that is not found and the message answered by Cancel, no file is made. The
    // check looks for the first eight characters of the typed number.
    dialogs.expect_input("Enter the Job Number", "123456789")
        .expect_input("Copy from existing pricing file", "NOPE")
        .expect_message("File Not Found: NOPE", vbCancel);
    screen->cmdCreateandeditnewbundling_Click();
    EXPECT_FALSE(drive.exists(std::string(folder) + "12345678"));
}

// The name is matched as a whole: a wildcard is refused, and deleting j1 removes J1 while J10,
// which begins the same way, stays.
TEST_F(UnitPricingScreen, DeleteTakesOneExactFileButNeverDefault) {
    writefile("default");
    writefile("J1");
    writefile("J10");
    scripted_dialogs dialogs;
    open();
    dialogs.expect_input("Enter the Unit Pricing File Number to Delete", "default")
        .expect_message("The Default Unit Pricing file Cannot be Deleted!", vbOK);
    screen->cmdDeleteafile_Click();
    dialogs.expect_input("Enter the Unit Pricing File Number to Delete", "J*").expect_message("is Invalid for usage here", vbOK);
    screen->cmdDeleteafile_Click();
    dialogs.expect_input("Enter the Unit Pricing File Number to Delete", "j1")
        .expect_message("Delete Unit Pricing File J1 -- Are You Sure??", vbYes);
    screen->cmdDeleteafile_Click();
    EXPECT_TRUE(drive.exists(std::string(folder) + "default"));
    EXPECT_FALSE(drive.exists(std::string(folder) + "J1"));
    EXPECT_TRUE(drive.exists(std::string(folder) + "J10"));
}

TEST_F(UnitPricingScreen, CellFormatsAndTheFourColumnCheckBox) {
    writefile("default");
    scripted_dialogs dialogs;
    open();
    // Typed while the check box is still off, so the price stays in its one column.
    type(2, 3, "12.5");
    type(2, 10, "cwt");
    screen->checkbox("chkApplycelltoallcolumns")->setChecked(true);
    type(3, 4, "ITEM 12");
    type(4, 9, "3");
    screen->close();
    EXPECT_EQ(line("default", 20 + 3), "      12.5");
    EXPECT_EQ(line("default", 20 + 10), "CWT");
    // Item numbers stand in the even columns 2 to 8 and prices in the odd columns 3 to 9. An edit
    // in any one of them fills the other three of its kind and leaves the other kind empty, as the
    // last check on row 3 shows.
    for (int c : {2, 4, 6, 8}) EXPECT_EQ(line("default", 40 + c), "ITEM 12") << c;
    for (int c : {3, 5, 7, 9}) EXPECT_EQ(line("default", 60 + c), "         3") << c;
    EXPECT_EQ(line("default", 40 + 3), "");
}

TEST_F(UnitPricingScreen, InsertThenDeleteGivesTheRowsBackWithTheirEdits) {
    // One spare row at the end, so that Insert has room.
    test::put_material(7, "R", "I", "");
    writefile("default");
    scripted_dialogs dialogs;
    open();
    // A price of its own marks row 6. It has to move down with its row on Insert and come back on
    // Delete, which the snapshot of columns 1 and 3 compares row by row.
    type(6, 3, "7");
    std::vector<std::string> before;
    for (int r = 1; r <= matcount; ++r) before.push_back(screen->grid().text(r, 1) + "|" + screen->grid().text(r, 3));
    screen->grid().setactivecell(5, 1);
    // 45 is the Insert key and 46 the Delete key, and a true result means the screen has used the
    // key. Inserting at row 5 empties it and moves #7 down to row 6.
    EXPECT_TRUE(screen->vaSpread1_KeyDown(45));
    EXPECT_EQ(screen->grid().text(5, 1), "");
    EXPECT_EQ(screen->grid().text(6, 1), "#7");
    dialogs.expect_message("Are you SURE", vbYes, std::string("Delete Line 5"));
    screen->grid().setactivecell(5, 1);
    EXPECT_TRUE(screen->vaSpread1_KeyDown(46));
    for (int r = 1; r <= matcount; ++r)
        EXPECT_EQ(screen->grid().text(r, 1) + "|" + screen->grid().text(r, 3), before[static_cast<std::size_t>(r - 1)]) << r;
    // With the last row in use nothing is pushed out of the grid.
    type(matcount, 1, "#99");
    // The key still counts as used although the insert is refused, and row 2 keeps its #4.
    dialogs.expect_message("Last row is not empty", vbOK);
    screen->grid().setactivecell(2, 1);
    EXPECT_TRUE(screen->vaSpread1_KeyDown(45));
    EXPECT_EQ(screen->grid().text(2, 1), "#4");
    // Other columns take the keys as they are.
    screen->grid().setactivecell(2, 3);
    EXPECT_FALSE(screen->vaSpread1_KeyDown(45));
}

TEST_F(UnitPricingScreen, MaterialPickListOnlyInColumnOne) {
    // The size table offers the mesh and accessory materials.
    test::put_material(8, "M", "", "WWF4", "MESH 4X4");
    writefile("default");
    scripted_dialogs dialogs;
    open();
    screen->cmdMatliston_Click();
    ASSERT_TRUE(screen->matliston);
    QListWidget* mats = screen->list("lstMats");
    screen->grid().setactivecell(2, 3);
    // Text that could start a short name is put in a price column first, to show that the column
    // decides whether the list opens.
    screen->grid().set_text(2, 3, "#");
    screen->vaSpread1_KeyUp();
    EXPECT_TRUE(mats->isHidden());
    screen->grid().setactivecell(7, 1);
    // Small letters find the name: "ww" matches WWF4 and none of the # names, so one entry is
    // listed.
    screen->grid().set_text(7, 1, "ww");
    screen->vaSpread1_KeyUp();
    ASSERT_FALSE(mats->isHidden());
    ASSERT_EQ(mats->count(), 1);
    EXPECT_EQ(mats->item(0)->text(), QStringLiteral("WWF4   | MESH 4X4"));
    // Ending the edit replaces the typed "ww" with the short name of the listed entry, without its
    // description, and hides the list.
    screen->vaSpread1_Change(1, 7);
    EXPECT_EQ(screen->grid().text(7, 1), "WWF4");
    EXPECT_TRUE(mats->isHidden());
}

// An item number and its price typed by real keys with Tab between, with the check box that fills
// all four columns off and on: each Tab moves on after its edit, so each value is in its own
// cell (never the price over the item number).
TEST_F(UnitPricingScreen, AnItemAndItsPriceTypedWithTabBetweenStayInTheirCells) {
    writefile("default");
    scripted_dialogs dialogs;
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "all columns" : "one column");
        open();
        screen->checkbox("chkApplycelltoallcolumns")->setChecked(all);
        screen->show();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        screen->grid().set_focus();
        screen->grid().setactivecell(2, 2);
        // The keys go to the window rather than to a chosen widget, so they land wherever Tab has
        // moved the focus. Digits and the full stop have the same value as Qt key and as
        // character, and only Tab needs its own key code.
        for (const QChar c : QStringLiteral("1001\t12.5\t")) {
            const int key = c == u'\t' ? int(Qt::Key_Tab) : int(c.unicode());
            QTest::keyClick(screen->windowHandle(), Qt::Key(key), Qt::NoModifier, 20);
        }
        EXPECT_EQ(screen->grid().text(2, 2), "1001");
        EXPECT_EQ(trimvalue(screen->grid().text(2, 3)), "12.5");
        EXPECT_EQ(screen->grid().active_col(), 4) << "the cursor went on";
        // Column 4 is the next item column, so it holds 1001 only when the check box fills all
        // four. The cursor has reached it after two Tabs from column 2.
        EXPECT_EQ(screen->grid().text(2, 4), all ? "1001" : "");
        // Hidden rather than closed, since closing is what writes the file.
        screen->hide();
    }
}

} // namespace unitprictest
} // namespace tlv
