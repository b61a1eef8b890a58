// The macro formulas editor on a fixture macros folder: upper case on change, the cuts at the
// field widths, IDs of blank entries, entries past the last formula, creating, copying and
// deleting files (DEFAULT never), the printout's pages, view-only opening and a failed save.
#include "setup/frmgetmacros.h"

#include "app/menulinks.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/spreadgrid.h"
#include "store/macrofile.h"
#include "store/wholefile.h"
#include "support/modal_driver.h"
#include "support/recording_sound.h"
#include "support/readonly_keys.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <memory>

namespace tlv {
namespace getmacrostest {

// Ends with the backslash, so that a file name can be appended as it is.
constexpr const char* folder = "C:\\TALVERN\\DATA\\MACROS\\";

// An entry: note (40), formula (40), ID (3).
std::string entry(std::string_view note, std::string_view formula, std::string_view id) {
    std::string e(note);
    // resize() pads a short text and cuts a long one, so the formula starts at position 40 and the
    // ID at 80. The ID itself is not padded: a search for an entry with ID "A1" matches its first
    // 82 characters and says nothing of what follows.
    e.resize(40, ' ');
    e += formula;
    e.resize(80, ' ');
    e += id;
    return e;
}

class MacroEditor : public ::testing::Test {
  protected:
    temp_drive drive;
    recording_sound sound;
    scripted_dialogs dialogs;
    std::unique_ptr<frmGetmacros> screen;

    // Entry 1 has all three fields; entry 2 has a formula but neither note nor ID, for the tests
    // of blank IDs. No later entry is in the file.
    MacroEditor() {
        cfg.datadrive = "C:";
        drive.write_file(std::string(folder) + "DEFAULT",
                         entry("HOOKED BAR", "S90+L1+S90", "A1") + "\r\n" + entry("", "L1*2", "") + "\r\n");
        // Set before a screen is built, so that the editor starts on this file.
        macrofilename = "DEFAULT";
    }
    ~MacroEditor() override {
        // Tests of the printout alone never make a screen, and one test has already released its
        // own.
        if (screen) {
            screen->hide();
            screen.reset();
        }
    }
    frmGetmacros& open() {
        screen = std::make_unique<frmGetmacros>();
        // Called apart from the constructor; the tests read the grid only after it.
        screen->newfile();
        return *screen;
    }
    // Sets the cell, then calls the change handler as a finished edit would. The handler takes the
    // column first, the grid the row first.
    void type(int row, int col, std::string_view text) {
        screen->grid().set_text(row, col, text);
        screen->vaSpread1_Change(col, row);
    }
    std::string file(std::string_view name) const { return drive.read_file(std::string(folder) + std::string(name)); }
    bool exists(std::string_view name) const { return drive.exists(std::string(folder) + std::string(name)); }
};

TEST_F(MacroEditor, TypedTextIsUpperCaseAndCutAtTheFieldWidths) {
    open();
    EXPECT_EQ(screen->grid().text(1, 2), "A1");
    EXPECT_EQ(screen->grid().text(2, 2), "2") << "a blank ID shows the entry's number";
    // The fixture's file ends at entry 2, so this formula on row 23 comes from the editor, not
    // from the file.
    EXPECT_EQ(screen->grid().text(23, 1), "15D+(L1*.5)+(L2*.5)+15D");
    EXPECT_TRUE(screen->grid().locked(1, 1));
    // The blank at the end is dropped as well as the letters raised.
    type(1, 3, "s90+l1+l2 ");
    EXPECT_EQ(screen->grid().text(1, 3), "S90+L1+L2");
    // Pasted texts longer than the fields.
    screen->grid().set_text(3, 3, std::string(45, 'f'));
    // In the grid the ID is column 2, the formula 3 and the note 4, while the file has note,
    // formula, ID. These cells are set without calling the change handler here, yet the saved
    // entry has 45 letters cut to 40, "abcd" to "ABC", all in upper case.
    screen->grid().set_text(3, 4, std::string(45, 'n'));
    screen->grid().set_text(3, 2, "abcd");
    screen->close();
    const std::string bytes = file("DEFAULT");
    EXPECT_NE(bytes.find(entry("HOOKED BAR", "S90+L1+L2", "A1")), std::string::npos);
    EXPECT_NE(bytes.find(entry("", "L1*2", "2")), std::string::npos) << "entry 2 saved with its number";
    EXPECT_NE(bytes.find(entry(std::string(40, 'N'), std::string(40, 'F'), "ABC")), std::string::npos);
    // Entry 3 is the last one with a formula, so three lines are written.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 3) << "entries past the last formula are not written";
}

TEST_F(MacroEditor, EntriesBelowTheLastFormulaAreGoneAfterASave) {
    open();
    // The last formula is in entry 2, so a note on row 5 and an ID on row 6 lie past the end of
    // what is saved, and both are lost.
    type(5, 4, "note without formula");
    type(6, 2, "Z9");
    screen->close();
    const std::string bytes = file("DEFAULT");
    EXPECT_EQ(bytes.find("NOTE WITHOUT FORMULA"), std::string::npos);
    EXPECT_EQ(bytes.find("Z9"), std::string::npos);
}

TEST_F(MacroEditor, CreatesCopiesAndDeletesJobFiles) {
    open();
    // Left unsaved on purpose: creating a file must first save the current one, or the copy made
    // from DEFAULT would miss this note.
    type(1, 4, "edited");
    // The answers are used in the order of the questions. The source is typed in lower case and
    // still finds DEFAULT.
    dialogs.expect_input("Enter the Job Number", "1234")
        .expect_input("Copy from existing Macros file", "default")
        .expect_message("1234 -- Macro Formulas file created, you can now edit it", vbOK);
    screen->cmdCreateandeditnewmacroformulasfile_Click();
    EXPECT_EQ(file("1234"), file("DEFAULT")) << "a copy of the saved DEFAULT";
    EXPECT_NE(file("DEFAULT").find("EDITED"), std::string::npos);
    EXPECT_EQ(screen->currentmacrofile, "1234");

    dialogs.expect_input("Enter the Job Number", "a b/c")
        .expect_message("", vbOK, std::string("Invalid Name"));
    screen->cmdCreateandeditnewmacroformulasfile_Click();
    // Naming the file already being edited ends at once, without the question what to copy from.
    dialogs.expect_input("Enter the Job Number", "1234").expect_message("1234 is the current Macro Formulas file!", vbOK);
    screen->cmdCreateandeditnewmacroformulasfile_Click();
    // Nine digits are cut to eight, giving 12345678. A source that is not found brings the
    // question again after Retry, and a blank answer then creates an empty file.
    dialogs.expect_input("Enter the Job Number", "123456789")
        .expect_input("Copy from existing Macros file", "NOSUCH")
        .expect_message("File Not Found: NOSUCH", vbRetry)
        .expect_input("Copy from existing Macros file", "")
        .expect_message("12345678 -- Macro Formulas file created", vbOK);
    screen->cmdCreateandeditnewmacroformulasfile_Click();
    EXPECT_TRUE(exists("12345678"));
    EXPECT_EQ(screen->grid().text(900, 2), "900") << "an empty file shows the IDs only";

    // The refusal must not depend on how the name is cased, as all three spellings mean the same
    // file.
    for (const char* name : {"DEFAULT", "Default", "default"}) {
        SCOPED_TRACE(name);
        dialogs.expect_input("to Delete", name)
            .expect_message("The Default Macro Formulas file Cannot be Deleted!", vbOK,
                            std::string("Macro Formulas File Not Deleted"));
        screen->cmdDeleteafile_Click();
    }
    EXPECT_TRUE(exists("DEFAULT"));
    dialogs.expect_input("to Delete", "777").expect_message("777 -- Macro Formulas file not found!", vbOK);
    screen->cmdDeleteafile_Click();
    // 12345678 is the file on the screen, so after the confirmation the editor has to move to
    // another one; row 1 shows the note saved in DEFAULT earlier.
    dialogs.expect_input("to Delete", "12345678")
        .expect_message("Delete Macro Formulas File 12345678 -- Are You Sure??", vbYes)
        .expect_message("The current Macro Formulas file was just deleted.\r\nSwitching to Default File", vbOK);
    screen->cmdDeleteafile_Click();
    EXPECT_FALSE(exists("12345678"));
    // The name is set in lower case here, unlike the "DEFAULT" the fixture starts with, so
    // comparisons of it have to ignore case.
    EXPECT_EQ(screen->currentmacrofile, "default");
    EXPECT_EQ(screen->grid().text(1, 4), "EDITED");
}

TEST_F(MacroEditor, FiftyOneEntriesPrintTwoPages) {
    std::string bytes;
    // One entry more than a page holds, so the second page carries a single line.
    for (int i = 1; i <= 51; ++i) bytes += entry("NOTE " + std::to_string(i), "L" + std::to_string(i), "") + "\r\n";
    drive.write_file(std::string(folder) + "DEFAULT", bytes);
    // Loads the entries the printout is made from; no editor is opened.
    fgetmacrosfile("DEFAULT");
    const std::vector<std::string> lines = macroprintoutlines("DEFAULT");
    EXPECT_EQ(lines[0], std::string(25, ' ') + "MACROS PRINTOUT FILE = DEFAULT");
    EXPECT_EQ(lines[1], std::string(25, ' ') + std::string(30, '*'));
    EXPECT_EQ(lines[3].substr(37, 18), "ID   Macro Formula");
    EXPECT_EQ(lines[3].substr(66), "Page 1 of 2 ");
    // The note's column is padded to 42 (6 + 36), where the formula starts. The ID column at 37
    // stays blank: the printout does not fill in the entry's number as the grid does. The line is
    // 78 wide, like the closing stars.
    EXPECT_EQ(lines[5], "NOTE 1" + std::string(36, ' ') + "L1" + std::string(34, ' '));
    EXPECT_EQ(lines[55], "\x0c");
    EXPECT_EQ(lines[59].substr(66), "Page 2 of 2 ");
    // Heading and 50 entries, the form feed, the second heading, one entry and the row of stars:
    // 63 lines.
    EXPECT_EQ(lines.size(), 5u + 50u + 1u + 5u + 1u + 1u);
    EXPECT_EQ(lines.back(), std::string(78, '*'));
}

TEST_F(MacroEditor, ViewOnlyWritesNothing) {
    cfg.readonlymode = true;
    // Read before open(), so that a write made by opening the editor would be noticed too.
    const std::string before = file("DEFAULT");
    open();
    EXPECT_EQ(file("DEFAULT"), before) << "opening reads the file without writing it back";
    EXPECT_TRUE(screen->grid().locked(1, 3));
    screen->grid().setactivecell(1, 3);
    expect_readonly_notice_once(*screen, screen->grid(), dialogs, "Talvern is in read-only mode");
    // Code can set a locked cell, which gives close() a changed grid that it must still not write.
    screen->grid().set_text(1, 3, "CHANGED");
    screen->close();
    cfg.readonlymode = false;
    EXPECT_EQ(file("DEFAULT"), before);
}

TEST_F(MacroEditor, AFailedSaveKeepsTheEdits) {
    // A second file to change to; its first entry has ID B and no note.
    drive.write_file(std::string(folder) + "1234", entry("", "L1", "B") + "\r\n");
    open();
    type(1, 4, "kept");
    io_fault_injection().failing_writes = -1;
    dialogs.expect_message("could not be saved", vbOK);
    // Choosing another file saves the current one first. When that fails the editor stays on
    // DEFAULT, since loading 1234 would discard the note.
    screen->File1_Click("1234");
    io_fault_injection() = {};
    EXPECT_EQ(screen->currentmacrofile, "DEFAULT");
    EXPECT_EQ(screen->grid().text(1, 4), "KEPT");
}

TEST_F(MacroEditor, TheSetupMenuLinkOpensTheEditorModally) {
    modal_driver driver;
    // The callback closes the form, which lets the modal call below return.
    driver.expect("frmGetmacros", [](form& f) { f.close(); });
    EXPECT_TRUE(menulinks().showmacros());
    EXPECT_EQ(driver.remaining(), 0u);
}

// Row 1 from its first cell, by real keys: Tab Tab, a formula, Tab, a note with Y, N and T in it,
// Return; typed at a typist's pace and at once. Each Tab moves on after its edit, so the formula
// and the note are saved in their own cells (the note never replaces the formula).
TEST_F(MacroEditor, AFormulaAndANoteTypedWithTabBetweenAreSavedInTheirCells) {
    for (const int pace : {40, 0}) {
        SCOPED_TRACE(pace);
        open();
        screen->show();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        screen->grid().set_focus();
        screen->grid().setactivecell(1, 1);
        // As the window system gives them: to the window, which hands each to the control that
        // has the focus then (the cell's editor once one is open).
        for (const QChar c : QStringLiteral("\t\tL1*.5+L2\tNY TEE\r")) {
            // Qt's key codes for letters, digits and signs equal the upper-case character's code,
            // so 'l' and 'L' both give Qt::Key_L; Tab and Return have codes of their own.
            const int key = c == u'\t' ? int(Qt::Key_Tab) : c == u'\r' ? int(Qt::Key_Return) : int(c.toUpper().unicode());
            // The last argument is the delay in milliseconds. With 0 a key can arrive while the
            // move from the previous cell is still going on.
            QTest::keyClick(screen->windowHandle(), Qt::Key(key), Qt::NoModifier, pace);
        }
        EXPECT_EQ(screen->grid().text(1, 3), "L1*.5+L2");
        EXPECT_EQ(screen->grid().text(1, 4), "NY TEE");
        screen->close();
        // The note typed replaces HOOKED BAR, and the ID, which the Tabs only passed, is still A1.
        EXPECT_NE(file("DEFAULT").find(entry("NY TEE", "L1*.5+L2", "A1")), std::string::npos) << file("DEFAULT");
        screen.reset();
        // The first round saved its edits, so the second needs the fixture's file put back before
        // it opens the editor.
        drive.write_file(std::string(folder) + "DEFAULT",
                         entry("HOOKED BAR", "S90+L1+S90", "A1") + "\r\n" + entry("", "L1*2", "") + "\r\n");
    }
}

} // namespace getmacrostest
} // namespace tlv
