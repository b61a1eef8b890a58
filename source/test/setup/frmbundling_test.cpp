// The bundling files editor on a fixture bundling folder: the cell formats, rows 19-30 kept,
// switching, creating and deleting files by typed job numbers, the split choice written into
// the preferences, view-only opening and a failed save.
#include "setup/frmbundling.h"

#include "app/menulinks.h"
#include "app/prefapply.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/spreadgrid.h"
#include "store/bundling.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/wholefile.h"
#include "support/modal_driver.h"
#include "support/recording_sound.h"
#include "support/readonly_keys.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace tlv {
namespace bundlingtest {

// Checks the bundling editor against the single lines of its files, because a file holds 30 rows
// of 18 values and the grid reaches only the first 18 rows. The fixture writes a file named
// default, open() builds the screen and loads it, and type() enters a cell through the change
// handler. Leaving a file, whether by closing, switching or creating another, saves it first, so
// the tests look at the grid, the current file name and the bytes on the drive together. Dialog
// answers are queued before the call that asks for them.
constexpr const char* folder = "C:\\TALVERN\\DATA\\BUNDLING\\";

// The value a row past the grid holds in column c: a count or pounds r * 100 + c, or in a
// stock length column r feet and c - 8 inches.
std::string hiddenvalue(int r, int c) {
    // Even columns from 10 are stock lengths: row 19 gives 19-02 in column 10 and 19-10 in column
    // 18, so the inches stay below 12. Column 11 of that row is 1911. Counts are not padded to
    // five places as the grid does, so a hidden row that was reformatted would differ.
    if (c >= 10 && c % 2 == 0) return std::to_string(r) + "-" + (c - 8 < 10 ? "0" : "") + std::to_string(c - 8);
    return std::to_string(r * 100 + c);
}

// 540 lines: row r column c holds hiddenvalue for the rows past the grid, "  100" in column 1
// of row 1, empty elsewhere.
std::string bundlingbytes(std::string_view first = "  100") {
    std::string bytes;
    // Values follow each other row by row, one a line. fileline() relies on this order.
    for (int r = 1; r <= 30; ++r)
        for (int c = 1; c <= 18; ++c) {
            std::string v;
            if (r == 1 && c == 1) v = first;
            // Rows 2 to 18 stay empty, so a value found there after a save comes from the test's
            // own typing.
            if (r > 18) v = hiddenvalue(r, c);
            bytes += v + "\r\n";
        }
    return bytes;
}

class BundlingEditor : public ::testing::Test {
  protected:
    temp_drive drive;
    recording_sound sound;
    scripted_dialogs dialogs;
    std::unique_ptr<frmBundling> screen;

    BundlingEditor() {
        cfg.datadrive = "C:";
        // The file has to exist before open(), since newfile() loads it.
        drive.write_file(std::string(folder) + "default", bundlingbytes());
    }
    ~BundlingEditor() override {
        if (screen) {
            // Hidden, not closed: a close would save, and might ask a question no test has
            // scripted.
            screen->hide();
            screen.reset();
        }
    }
    frmBundling& open() {
        screen = std::make_unique<frmBundling>();
        // The constructor is followed by newfile() here so that the grid holds the file before a
        // test reads or types a cell.
        screen->newfile();
        return *screen;
    }
    void type(int row, int col, std::string_view text) {
        screen->grid().set_text(row, col, text);
        // Column first here, row first in set_text(). The handler does the formatting and the
        // refusing, so the text alone would stay as typed.
        screen->vaSpread1_Change(col, row);
    }
    std::string file(std::string_view name) const { return drive.read_file(std::string(folder) + std::string(name)); }
    bool exists(std::string_view name) const { return drive.exists(std::string(folder) + std::string(name)); }
    std::string fileline(std::string_view name, int row, int col) const {
        const std::string bytes = file(name);
        std::size_t start = 0;
        for (int k = 1; k < (row - 1) * 18 + col; ++k) start = bytes.find("\r\n", start) + 2;
        return bytes.substr(start, bytes.find("\r\n", start) - start);
    }
};

TEST_F(BundlingEditor, CellsTakeTheirColumnsFormat) {
    struct {
        int col;
        const char* typed;
        const char* shown;
    } cases[] = {
        {1, "100", "  100"}, {2, "0", ""},  {3, "", ""},   {4, "13", "   13"},
        {9, "7", "    7"},   {10, "40", "40-00"}, {12, "", ""}, {18, "20-06", "20-06"},
    };
    open();
    EXPECT_EQ(screen->grid().text(0, 10), "STK LEN 1");
    EXPECT_EQ(screen->grid().text(0, 17), "STK QTY 5");
    EXPECT_EQ(screen->grid().text(11, 0), "Size 14");
    EXPECT_EQ(screen->grid().text(1, 1), "  100");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(2, c.col, c.typed);
        EXPECT_EQ(screen->grid().text(2, c.col), c.shown);
    }
}

// What the file could not keep is refused as it is typed, said naming the cell, and the cell
// is left empty; the largest values it keeps are taken.
TEST_F(BundlingEditor, ValuesTheFileCannotKeepAreRefusedAndTheCellEmptied) {
    const std::string longer = "longer than a length cell shows whole (lengths up to 999-11, and quarter inches below 100 feet)";
    struct {
        int col;
        const char* typed;
        std::string why; // "" when taken
        const char* shown;
    } cases[] = {
        {1, "-5", "STR QTY of Size 3: -5 cannot be kept in the bundling file: a number below 0.", ""},
        {2, "123456", "STR LBS of Size 3: 123456 cannot be kept in the bundling file: more than the 99999 a cell holds.", ""},
        {3, "99999", "", "99999"},
        {10, "30000", "STK LEN 1 of Size 3: 30000 cannot be kept in the bundling file: " + longer + ".", ""},
        {12, "-40-00", "STK LEN 2 of Size 3: -40-00 cannot be kept in the bundling file: a length below 0.", ""},
        {14, "999-11", "", "999-11"},
        {3, "abc", "BENT QTY of Size 3: abc cannot be kept in the bundling file: not a number.", ""},
        {4, "12.6", "BENT LBS of Size 3: 12.6 cannot be kept in the bundling file: not a whole number.", ""},
        {16, "20-13", "STK LEN 4 of Size 3: 20-13 cannot be kept in the bundling file: not a length.", ""},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A message is scripted only for a refused value. The check of remaining() in each round
        // ties it to the entry that caused it.
        if (!c.why.empty()) dialogs.expect_message(c.why, vbOK, std::string("Bundling File"));
        type(2, c.col, c.typed);
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(screen->grid().text(2, c.col), c.shown);
    }
}

TEST_F(BundlingEditor, AnEditKeepsRowsPastTheGridAndChangesOnlyItsCell) {
    open();
    type(3, 2, "4000");
    screen->close();
    for (int r = 1; r <= 30; ++r)
        for (int c = 1; c <= 18; ++c) {
            // The same values bundlingbytes() wrote, with the one edit laid over them. The typed
            // 4000 is padded to five places, while the rows past the grid come back without
            // padding.
            std::string expected = r > 18 ? hiddenvalue(r, c) : "";
            if (r == 1 && c == 1) expected = "  100";
            if (r == 3 && c == 2) expected = " 4000";
            // Stops at the first wrong line, as one shifted value would make all the lines after
            // it fail too.
            ASSERT_EQ(fileline("default", r, c), expected) << r << " " << c;
        }
    // A finished save leaves no file with tmp in its name beside the real ones.
    for (const auto& e : std::filesystem::directory_iterator(drive.path(folder)))
        EXPECT_EQ(e.path().filename().string().find("tmp"), std::string::npos) << e.path();
}

TEST_F(BundlingEditor, CreatingAJobFileSavesTheEditedFileAndCopiesIt) {
    open();
    // Left unsaved on purpose: the new file is a copy, so it has 250 in it only if default is
    // saved before the copying.
    type(1, 1, "250");
    dialogs.expect_input("Enter the Job Number, example: 1234", "1234")
        .expect_message("1234 -- Bundling file created, you can now edit it", vbOK, std::string("Bundling File"));
    screen->cmdCreateandeditnewbundling_Click();
    EXPECT_EQ(fileline("default", 1, 1), "  250") << "default saved first";
    EXPECT_EQ(file("1234"), file("default"));
    EXPECT_EQ(screen->currentbundlingfile, "1234");
    EXPECT_EQ(screen->caption(), "Currently Editing Bundling File: 1234");

    struct {
        const char* typed;
        const char* message;
    } refused[] = {
        {"1234", "1234 is the current bundling file!"},
        {"default", "DEFAULT -- This bundling file already exists!"},
        {"..\\..\\SYSTEM", "SYSTEM"},
        {"A/B", "A/B"},
        {"", nullptr},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.typed);
        dialogs.expect_input("Enter the Job Number", r.typed);
        if (r.message) dialogs.expect_message(r.message, vbOK);
        screen->cmdCreateandeditnewbundling_Click();
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
    EXPECT_FALSE(exists("SYSTEM"));
    EXPECT_FALSE(exists("AB"));
}

TEST_F(BundlingEditor, DeletingRefusesDefaultAndMissingFilesAndLeavesTheEditedOne) {
    // Differs from default in the first cell, 50 against 100, so that cell tells which file is
    // loaded.
    drive.write_file(std::string(folder) + "77", bundlingbytes("   50"));
    open();
    dialogs.expect_input("Delete", "default")
        .expect_message("The Default Bundling file Cannot be Deleted!", vbOK, std::string("Bundling File Not Deleted"));
    screen->cmdDeleteafile_Click();
    dialogs.expect_input("Delete", "555").expect_message("555 -- Bundling file not found!", vbOK);
    screen->cmdDeleteafile_Click();
    EXPECT_TRUE(exists("default"));

    dialogs.expect_message("Now you can Edit Bundling File: 77", vbOK);
    screen->File1_Click("77");
    // The deletions below are meant for 77 as the file being edited, so the test stops here if the
    // switch failed.
    ASSERT_EQ(screen->currentbundlingfile, "77");
    EXPECT_EQ(screen->grid().text(1, 1), "   50");
    dialogs.expect_input("Delete", "77")
        .expect_message("Delete Bundling File 77 -- Are You Sure??", vbNo)
        .expect_message("No Action Taken", vbOK);
    screen->cmdDeleteafile_Click();
    dialogs.expect_input("Delete", "77")
        .expect_message("Delete Bundling File 77 -- Are You Sure??", vbYes)
        .expect_message("The current bundling file was just deleted.\r\nSwitching to Default File", vbOK);
    screen->cmdDeleteafile_Click();
    // The switch to default must not save the file being left, or the deleted 77 would be written
    // again.
    EXPECT_FALSE(exists("77"));
    EXPECT_EQ(screen->currentbundlingfile, "default");
    EXPECT_EQ(screen->grid().text(1, 1), "  100");
}

TEST_F(BundlingEditor, TheSplitChoiceIsWrittenIntoLineSeventeen) {
    drive.write_file(parmsfilepath(), "");
    parmslines.setvalue(1, "C:"); // a file without a drive on line 1 is not written
    install_parms_applier([](bool& changed) { applyparmslines(changed); });
    open();
    screen->Option1_Click();
    EXPECT_EQ(parmslines.valuechar(17), 'Y');
    EXPECT_TRUE(cfg.parmline17);
    const std::string written = drive.read_file(parmsfilepath());
    const std::size_t line17 = 16 * 102; // 100 characters and CR LF a line
    EXPECT_EQ(written[line17 + 40], 'Y');
    screen->Option2_Click();
    EXPECT_EQ(drive.read_file(parmsfilepath())[line17 + 40], 'N');
    EXPECT_FALSE(cfg.parmline17);
    // The applier is global, so it is taken out again for the tests that follow.
    install_parms_applier(nullptr);
}

TEST_F(BundlingEditor, WithoutTheSetupRightItIsViewOnly) {
    // Read before the screen exists, to compare with what is there after closing.
    const std::string before = file("default");
    cfg.readonlymode = true;
    open();
    EXPECT_TRUE(screen->viewonly);
    EXPECT_TRUE(screen->grid().locked(1, 1));
    EXPECT_FALSE(screen->option("Option1")->isEnabled());
    expect_readonly_notice_once(*screen, screen->grid(), dialogs, "Talvern is in read-only mode");
    // The job number is still asked for in view-only mode, and the refusal comes after the answer.
    dialogs.expect_input("Enter the Job Number", "1234").expect_message("viewing only", vbOK);
    screen->cmdCreateandeditnewbundling_Click();
    screen->close();
    cfg.readonlymode = false;
    EXPECT_EQ(file("default"), before);
    EXPECT_FALSE(exists("1234"));
}

TEST_F(BundlingEditor, AFailedSaveKeepsTheEditsAndSaysSo) {
    drive.write_file(std::string(folder) + "77", bundlingbytes("   50"));
    open();
    type(1, 1, "300");
    io_fault_injection().failing_writes = -1;
    dialogs.expect_message("could not be saved", vbOK, std::string("Bundling File"));
    // Switching saves the edited file first. As that fails, the screen has to stay on default, or
    // the typed 300 would be lost.
    screen->File1_Click("77");
    EXPECT_EQ(screen->currentbundlingfile, "default") << "no switch";
    EXPECT_EQ(screen->grid().text(1, 1), "  300");
    // Cleared before the close, which would otherwise fail to save as well and ask a question that
    // is not scripted.
    io_fault_injection() = {};
    screen->close();
    EXPECT_EQ(fileline("default", 1, 1), "  300");
}

TEST_F(BundlingEditor, TheSetupMenuLinkOpensTheEditorModally) {
    modal_driver driver;
    // Queued before the link is called, because the modal editor holds up the call until this step
    // closes it.
    driver.expect("frmBundling", [](form& f) { f.close(); });
    EXPECT_TRUE(menulinks().showbundling());
    EXPECT_EQ(driver.remaining(), 0u);
}

} // namespace bundlingtest
} // namespace tlv
