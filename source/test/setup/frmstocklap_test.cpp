// The stock and lap file editor on a fixture system folder: the lengths typed and coded per
// row unit, the lap check, Set Laps, activation and what closing writes, the company index
// on Enter, the job file menu with its name checks, view-only opening and a failed save.
#include "setup/frmstocklap.h"

#include "app/menulinks.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/spreadgrid.h"
#include "records/jobline.h"
#include "store/stocklap.h"
#include "store/wholefile.h"
#include "support/modal_driver.h"
#include "support/recording_sound.h"
#include "support/readonly_keys.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QLabel>
#include <QLineEdit>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace tlv {
namespace stocklaptest {

constexpr const char* defaultfile = "C:\\TALVERN\\SYSTEM\\Stocklap.TXT";
constexpr const char* setsfile = "C:\\TALVERN\\SYSTEM\\Stockla3.TXT";
constexpr const char* lastfile = "C:\\TALVERN\\SYSTEM\\misc\\laststklap.TXT";
constexpr const char* jobfolder = "C:\\TALVERN\\DATA\\STOCKLAP\\";

// 42 lines of a default table: stock 40 feet / 12000 mm, lap 2 feet / 600 mm on every row.
std::string defaulttable(std::string_view imperiallap = "2-00", std::string_view metriclap = "600") {
    std::string bytes;
    for (int r = 1; r <= 21; ++r)
        bytes += (r <= 13 ? std::string("40-00\r\n") + std::string(imperiallap) : std::string("12000\r\n") + std::string(metriclap)) +
                 "\r\n";
    return bytes;
}

// Each test gets its own drive holding a default table that is already loaded as the active one,
// and opens the form itself when its files and settings are ready. The settings in cfg, app and
// userrights are globals, not members, so a change to them outlives the fixture unless it is put
// back. The form is declared last, so it would be destroyed before the dialogs, sound and drive it
// works with.
class StockLapEditor : public ::testing::Test {
  protected:
    temp_drive drive;
    recording_sound sound;
    scripted_dialogs dialogs;
    std::unique_ptr<frmStocklap> screen;

    // The data drive and the default file must be in place before loadstklapdefault runs, since
    // that call fills the active table the editor compares and reloads. The empty keep.TXT puts
    // the misc folder on the drive, where laststklap.TXT is later expected.
    StockLapEditor() {
        cfg.datadrive = "C:";
        drive.write_file(defaultfile, defaulttable());
        drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\keep.TXT", "");
        drive.write_file("C:\\windows\\media\\music~16.wav", "RIFF");
        loadstklapdefault();
    }
    // A form still open at the end of a test is hidden and dropped without close(), because
    // close() is the step that saves and can raise a dialog nobody has scripted.
    ~StockLapEditor() override {
        if (screen) {
            screen->hide();
            screen.reset();
        }
    }
    frmStocklap& open() {
        screen = std::make_unique<frmStocklap>();
        return *screen;
    }
    // Stands in for an edit by the user: the text goes into the cell, then the change handler is
    // called directly. The grid takes row before column, while the handler takes column before
    // row.
    void type(int row, int col, std::string_view text) {
        screen->grid().set_text(row, col, text);
        screen->vaSpread1_Change(col, row);
    }
    // Trimmed, so a comparison ignores the padding of a cell. Padding is checked through fileline,
    // which returns the line as stored.
    std::string cell(int row, int col) const { return trimvalue(screen->grid().text(row, col)); }
    int errorsounds() const { return static_cast<int>(sound.played.size()); }
    // Line n (1-based) of a file.
    std::string fileline(std::string_view path, int n) const {
        // Skips n - 1 line ends and returns the text up to the next one, without the CRLF. The
        // file must hold at least n lines that end in CRLF.
        const std::string bytes = drive.read_file(path);
        std::size_t start = 0;
        for (int k = 1; k < n; ++k) start = bytes.find("\r\n", start) + 2;
        return bytes.substr(start, bytes.find("\r\n", start) - start);
    }
    // Closing writes the files and reset then drops the form, so a test must read what it needs
    // from the cells before this call. A test that expects the save to fail calls close() alone
    // and keeps the form.
    void closeandsave() {
        screen->close();
        screen.reset();
    }
};

TEST_F(StockLapEditor, OpensOnTheDefaultFileWithSetOneActivated) {
    open();
    EXPECT_EQ(screen->activatedset, 1) << "no Stockla3.TXT and no remembered set";
    // Row 0 holds the column headings. The sets lie side by side in pairs of columns: set s has
    // its stock in column 2s - 1 and its lap in column 2s, so Lap #2 is column 4 and columns 5 and
    // 6 belong to set 3.
    EXPECT_EQ(screen->grid().text(0, 4), "Lap #2");
    EXPECT_EQ(screen->grid().text(15, 0), "Metric   Size 15");
    EXPECT_EQ(screen->grid().text(13, 0), "Imperial Size 18");
    EXPECT_EQ(cell(1, 5), "40-00") << "every set starts as the default file";
    EXPECT_EQ(cell(21, 6), "600");
    EXPECT_EQ(screen->label("Label1")->text().toStdString(), "Currently Activated: Stock and Lap file # 1");
    // The activated set is written down as soon as the editor opens, before any edit or close.
    EXPECT_EQ(drive.read_file(lastfile), "1\r\n");
}

TEST_F(StockLapEditor, RemembersTheSetThatEqualsTheActiveTable) {
    // The middle table has the same laps as the fixture's default file and the other two differ
    // from it. With no laststklap.TXT on the drive, set 2 can only be found by comparing tables.
    std::string sets = defaulttable("1-00", "300") + defaulttable("2-00", "600") + defaulttable("3-00", "900");
    drive.write_file(setsfile, sets);
    open();
    EXPECT_EQ(screen->activatedset, 2);
}

TEST_F(StockLapEditor, TypedLengthsAndCodesTakeTheRowsOwnUnit) {
    struct {
        int row, col;
        const char* typed;
        const char* shown;
    } cases[] = {
        {4, 2, "48D", "2-06"},   // size 5: 48 x 5/8 inch = 30 inches
        {2, 2, "30D", "1-00"},   // size 3: 11.25 inches rounded up to 12
        {15, 2, "48D", "720"},   // metric 15: 720 mm
        {14, 1, "12000", "12000"},
        {1, 1, "20", "20-00"},   // a plain imperial number is feet
        {16, 3, "", ""},
    };
    app.imperialmode = false; // a metric job does not change the rows' units
    app.metricmode = true;
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(c.row, c.col, c.typed);
        EXPECT_EQ(cell(c.row, c.col), c.shown);
    }
    EXPECT_FALSE(app.imperialmode) << "the job's units are back after each cell";
    closeandsave();
    // Saved lengths are padded. Millimetres are set right in six characters. Imperial feet are set
    // right in two, followed by the dash, two digits of inches and one place for quarter inches,
    // blank when there are none: 2-06 becomes " 2-06 " and 99-113 fills all six.
    EXPECT_EQ(fileline(defaultfile, 2 * 15), "   720");
    EXPECT_EQ(fileline(defaultfile, 2 * 4), " 2-06 ");
    // The units are global, so the imperial setting is put back for the tests that run afterwards.
    app.imperialmode = true;
    app.metricmode = false;
}

// A length the file could not keep (below 0, or longer than a length cell shows whole) is
// refused as it is typed and stays as typed, and the save refuses it until it is mended; the
// longest lengths a cell shows whole are taken and saved as typed.
TEST_F(StockLapEditor, LengthsTheFileCannotKeepAreRefusedAsTyped) {
    const std::string longer = "longer than a length cell shows whole (lengths up to 999-11, and quarter inches below 100 feet)";
    struct {
        int row, col;
        const char* typed;
        std::string why; // "" when taken
        const char* shown;
    } cases[] = {
        {2, 1, "150-061", longer, "150-061"},   // a quarter inch past 100 feet
        {3, 1, "1406'-3\"", longer, "1406'-3\""},
        {4, 1, "9999", longer, "9999"},
        {5, 1, "12000-00", longer, "12000-00"},
        {11, 1, "99999999", longer, "99999999"}, // past 32 bits (read as 0): refused as 1000-00 is
        {9, 1, "1000-00", longer, "1000-00"},
        {6, 1, "-5-00", "a length below 0", "-5-00"}, // -5 feet, not 5 inches
        {15, 1, "-2000", "a length below 0", "-2000"},
        {15, 2, "-300", "a length below 0", "-300"},
        {16, 1, "1000000", "longer than a length cell shows whole (lengths up to 999999 mm)", "1000000"},
        {7, 1, "999-11", "", "999-11"},
        {8, 1, "99-113", "", "99-113"},
        {17, 1, "999999", "", "999999"},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The message is queued only for the refused lengths, so the check that none remain shows
        // that each refusal spoke, and did so while typing rather than at the save.
        if (!c.why.empty())
            dialogs.expect_message("Length = " + trimvalue(c.typed) + " cannot be kept in the Stock and Lap file: " + c.why + ".",
                                   vbOK, std::string("Please check this length"));
        type(c.row, c.col, c.typed);
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(cell(c.row, c.col), c.shown);
    }
    const std::string before = drive.read_file(defaultfile);
    // The save is called directly to get at its result. The error names the row, the column and
    // the text as typed, and the unchanged default file and absent Stockla3.TXT show that one bad
    // length holds back both files.
    const store_result refused = screen->savefile();
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error.find("Imperial Size 3, Stock #1: 150-061: " + longer), std::string::npos) << refused.error;
    EXPECT_EQ(drive.read_file(defaultfile), before);
    EXPECT_FALSE(drive.exists(setsfile));

    // Mends each refused cell so that closing can save. The same "40" is 40 feet on an imperial
    // row and 40 mm on a metric one.
    for (const auto& c : cases)
        if (!c.why.empty()) type(c.row, c.col, "40");
    closeandsave();
    EXPECT_EQ(fileline(defaultfile, 2 * 7 - 1), "999-11 ");
    EXPECT_EQ(fileline(defaultfile, 2 * 8 - 1), "99-113");
    EXPECT_EQ(fileline(defaultfile, 2 * 17 - 1), "999999");
    // The active table counts imperial lengths in quarter inches and metric ones in millimetres:
    // 999-11 is 11999 inches, or 47996 quarters. The closing save has reloaded it from the file.
    EXPECT_EQ(stklaptable(7, 1), (999 * 12 + 11) * 4);
    EXPECT_EQ(stklaptable(17, 1), 999999);
}

// Unlike a length the file cannot keep, a long lap only brings a warning and stays in the cell.
// The limit itself is allowed: 1500 / 15 is exactly 100 and passes.
TEST_F(StockLapEditor, ALapOfMoreThanOneHundredBarDiametersIsReported) {
    struct {
        int row, col;
        const char* typed;
        bool message;
    } cases[] = {
        {15, 2, "1500", false}, // exactly 100 diameters of size 15
        {15, 2, "1515", true},  // 101
        {15, 1, "9000", false}, // stock columns are not checked
        {4, 4, "21-00", true},  // size 5: 252 inches are 403 diameters
        {4, 4, "5-02", false},  // 62 inches, 99.2 diameters
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.message)
            dialogs.expect_message("Length = " + std::string(c.typed) + " is more then 100 bar diameters!", vbOK,
                                   std::string("Please check this lap length"));
        type(c.row, c.col, c.typed);
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(cell(c.row, c.col), c.typed) << "the value stays";
    }
}

TEST_F(StockLapEditor, SetLapsFillsTheLapColumnOfOneSet) {
    open();
    // The first answer picks the set and the second the multiple. Set 2 has its laps in column 4,
    // where size 5 gets 40 x 5/8 = 25 inches, or 2-01, and metric size 15 gets 40 x 15 = 600 mm.
    dialogs.expect_input("Enter which Lap column to set, 1,2 or 3", "2")
        .expect_input("Enter multiple of bar diameter, example 48", "40");
    screen->cmdSetlapsbymultipleofbardiameter_Click();
    EXPECT_EQ(screen->lastdiametermultiple, 40);
    EXPECT_EQ(cell(4, 4), "2-01") << "size 5: 25 inches";
    EXPECT_EQ(cell(15, 4), "600");
    EXPECT_EQ(cell(21, 4), "2200");
    EXPECT_EQ(cell(4, 2), "2-00") << "set 1 untouched";
    EXPECT_EQ(cell(4, 3), "40-00") << "stock untouched";
    EXPECT_EQ(errorsounds(), 0);

    // A null multiple means the first answer is already refused, so the second question never
    // comes. Text that is no whole number gets a message, while a number out of range, such as set
    // 4 or multiple 9, gets only the sound. Either way one sound is added and the earlier laps
    // stay.
    struct {
        const char *set, *multiple;
        const char* said = nullptr; // a typed text that is no whole number: said
    } refused[] = {{"0", nullptr},         {"4", nullptr},
                   {"2", "9"},             {"X", nullptr, "X is not a number"},
                   {"1.5", nullptr, "1.5 is not a whole number"}, {"2", "48x", "48x is not a number"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.set);
        dialogs.expect_input("Lap column", r.set);
        if (r.multiple) dialogs.expect_input("multiple of bar diameter", r.multiple);
        if (r.said) dialogs.expect_message(r.said, vbOK);
        const int before = errorsounds();
        screen->cmdSetlapsbymultipleofbardiameter_Click();
        EXPECT_EQ(errorsounds(), before + 1);
        EXPECT_EQ(cell(4, 4), "2-01");
    }
}

TEST_F(StockLapEditor, ActivatingASetAndClosingWritesTheDefaultFile) {
    open();
    type(3, 6, "3-00");
    dialogs.expect_message("Stock and Lap File # 3 has just been activated.", vbOK, std::string("Stock and Lap"));
    // Setting the text activates the set at once, with no Enter needed, unlike the company index
    // box.
    screen->textbox("txtWhichone")->setText("3");
    EXPECT_EQ(screen->activatedset, 3);
    EXPECT_EQ(drive.read_file(lastfile), "3\r\n");
    // Still the unpadded text the fixture wrote, which a save would have turned into " 2-00 ".
    EXPECT_EQ(fileline(defaultfile, 6), "2-00") << "activation alone writes no table";
    closeandsave();
    EXPECT_EQ(fileline(defaultfile, 6), " 3-00 ");
    EXPECT_EQ(fileline(setsfile, 2 * 42 + 6), " 3-00 ");
    EXPECT_EQ(fileline(setsfile, 6), " 2-00 ");
    // Column 2 of the active table is the lap: 3 feet are 36 inches, or 144 quarter inches.
    EXPECT_EQ(stklaptable(3, 2), 144) << "the active table reloaded";
    // No file with tmp in its extension may stay behind in the system folder after the save.
    for (const auto& e : std::filesystem::directory_iterator(drive.path("C:\\TALVERN\\SYSTEM")))
        EXPECT_EQ(e.path().extension().string().find("tmp"), std::string::npos) << e.path();

    // One message is queued for two changes of the box: 7 is out of range and is reported, while
    // clearing the box says nothing. Neither changes the activated set.
    dialogs.expect_message("must be from 1 to 3", vbOK);
    open();
    EXPECT_EQ(screen->activatedset, 3);
    screen->textbox("txtWhichone")->setText("7");
    screen->textbox("txtWhichone")->setText("");
    EXPECT_EQ(screen->activatedset, 3);
}

TEST_F(StockLapEditor, TheCompanyIndexActsOnEnter) {
    open();
    QLineEdit* box = screen->textbox("txtWhichonecompany");
    // Two steps, as when 12 is typed by hand. A handler that acted on each keystroke would already
    // have written Stocklap.c1 for the first digit.
    box->setText("1");
    box->setText("12");
    EXPECT_FALSE(drive.exists("C:\\TALVERN\\SYSTEM\\Stocklap.c1")) << "typing acts on nothing";
    type(4, 2, "4-00");
    dialogs.expect_message("has just been saved for Company Index 12", vbOK, std::string("Stock and Lap"));
    screen->txtWhichonecompany_Enter();
    EXPECT_FALSE(drive.exists("C:\\TALVERN\\SYSTEM\\Stocklap.c1"));
    // Enter saves the editor first, so the lap typed just before is in both the default file and
    // the company's copy.
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\SYSTEM\\Stocklap.c12"), drive.read_file(defaultfile));
    EXPECT_EQ(fileline(defaultfile, 8), " 4-00 ");

    struct {
        const char* typed;
        bool message;
    } others[] = {{"0", true}, {"51", true}, {"AB", true}, {"", false}};
    for (const auto& o : others) {
        SCOPED_TRACE(o.typed);
        if (o.message)
            dialogs.expect_message("Stock and Lap File must be from 1 to 50", vbOK, std::string("Stock and Lap per Company"));
        box->setText(o.typed);
        screen->txtWhichonecompany_Enter();
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
}

TEST_F(StockLapEditor, TheJobFileMenuCreatesCopiesAndDeletes) {
    const std::string job1234 = std::string(jobfolder) + "1234";
    open();
    // Left unsaved on purpose: the menu must save it before copying, or the job file would miss
    // it. At size 5, 60 inches are 96 diameters, so no lap warning comes.
    type(4, 2, "5-00");
    dialogs.expect_input("Enter the Job Number", "1234")
        .expect_input("1) Create from the currently activated stock/lap file # 1", "1")
        .expect_message("Job specific stock/lap file1234 has just been Created.", vbOK,
                        std::string("Created job specific stock/lap file1234"));
    screen->cmdStockLapfileforajob_Click();
    EXPECT_EQ(drive.read_file(job1234), drive.read_file(defaultfile));
    EXPECT_EQ(fileline(job1234, 8), " 5-00 ");

    // The file name loses the blank and is put in capitals, ABC99, while the remembered job number
    // keeps its blank, ABC 99.
    dialogs.expect_input("Enter the Job Number", "abc 99")
        .expect_input("3) Cancel", "2")
        .expect_input("Copy from a pre-existing Stock/Lap file", "1234")
        .expect_message("Job specific stock/lap file ABC99 has just been Created from 1234", vbOK);
    screen->cmdStockLapfileforajob_Click();
    EXPECT_EQ(drive.read_file(std::string(jobfolder) + "ABC99"), drive.read_file(job1234));
    EXPECT_EQ(screen->laststklapjob, "ABC 99");

    // The third choice depends on the file: it deletes when the job already has one, after a
    // second question, and cancels when it has none.
    dialogs.expect_input("Enter the Job Number", "1234")
        .expect_message("NOTE: 1234 -- This Stock/Lap file already exists!", vbOK)
        .expect_input("3) Delete job specific stock/lap file1234", "3")
        .expect_message("Delete job specific stock/lap file1234\r\n\r\nAre you sure? ", vbYes)
        .expect_message("Job specific stock/lap file1234 has just been Deleted.", vbOK);
    screen->cmdStockLapfileforajob_Click();
    EXPECT_FALSE(drive.exists(job1234));

    // A job without a file: 3 is Cancel; a missing source copies nothing and says nothing.
    dialogs.expect_input("Enter the Job Number", "555").expect_input("3) Cancel", "3");
    dialogs.expect_input("Enter the Job Number", "555").expect_input("3) Cancel", "2").expect_input("Copy from", "777");
    screen->cmdStockLapfileforajob_Click();
    screen->cmdStockLapfileforajob_Click();
    EXPECT_FALSE(drive.exists(std::string(jobfolder) + "555"));
    EXPECT_EQ(dialogs.remaining(), 0u);
}

TEST_F(StockLapEditor, TypedNamesThatCouldLeaveTheFolderAreRefused) {
    drive.write_file("C:\\TALVERN\\SYSTEM\\SYSTEM", defaulttable("9-00"));
    open();
    struct {
        const char* job;
        const char* source; // nullptr: the job number itself is refused
    } cases[] = {
        {"..\\..\\SYSTEM", nullptr},
        {"A/B", nullptr},
        {"1234", "..\\..\\SYSTEM"},
        {"1234", "X/Y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.job) + " " + (c.source ? c.source : ""));
        dialogs.expect_input("Enter the Job Number", c.job);
        if (c.source) dialogs.expect_input("3) Cancel", "2").expect_input("Copy from", c.source);
        dialogs.expect_message("", vbOK, std::string("Invalid Name"));
        screen->cmdStockLapfileforajob_Click();
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
    // Checks the shortened names too: a refused name must not be stripped of its separators and
    // then used, as A/B would be if it became AB.
    EXPECT_FALSE(drive.exists(std::string(jobfolder) + "1234"));
    EXPECT_FALSE(drive.exists(std::string(jobfolder) + "SYSTEM"));
    EXPECT_FALSE(drive.exists(std::string(jobfolder) + "AB"));
}

TEST_F(StockLapEditor, AJobNumberIsCutToEightCharacters) {
    open();
    // The typed number has eleven characters, and the menu title and the file name both carry only
    // the first eight. The blank number further down ends with the error sound and no second
    // question.
    dialogs.expect_input("Enter the Job Number", "123456789AB")
        .expect_input("1) Create", "1", std::string("for JOB 12345678"))
        .expect_message("has just been Created.", vbOK);
    screen->cmdStockLapfileforajob_Click();
    EXPECT_TRUE(drive.exists(std::string(jobfolder) + "12345678"));
    dialogs.expect_input("Enter the Job Number", "  ");
    screen->cmdStockLapfileforajob_Click();
    EXPECT_EQ(errorsounds(), 1);
}

TEST_F(StockLapEditor, WithoutTheSetupRightItIsViewOnly) {
    const std::string before = drive.read_file(defaultfile);
    // The missing right is tested together with the SQL store setting, and both are set before the
    // form is built, since viewonly is already true once it is open.
    cfg.sqlstore = true;
    userrights.ALLOWSETUPPREF = false;
    open();
    EXPECT_TRUE(screen->viewonly);
    EXPECT_TRUE(screen->grid().locked(1, 1));
    expect_readonly_notice_once(*screen, screen->grid(), dialogs, "your user account may not change the setup files.");
    // Set Laps shows only the notice here. No input is scripted for it, because it must not get as
    // far as asking for a column.
    dialogs.expect_message("open for viewing only", vbOK);
    screen->cmdSetlapsbymultipleofbardiameter_Click();
    closeandsave();
    cfg.sqlstore = false;
    EXPECT_EQ(drive.read_file(defaultfile), before);
    EXPECT_FALSE(drive.exists(setsfile));
    // Even the remembered set, which an ordinary opening writes at once, is left out in view-only
    // mode.
    EXPECT_FALSE(drive.exists(lastfile));
}

TEST_F(StockLapEditor, AFailedSaveKeepsTheEditsAndSaysSo) {
    open();
    type(4, 1, "30-00");
    // The fault stays in force until the assignment below clears it, so the first close fails and
    // the second one can save the same edit.
    io_fault_injection().failing_writes = -1;
    // Answering No keeps the form open with its edits, and No is also the default button. For that
    // reason close() is called here without dropping the form.
    dialogs.expect_message("was not saved", vbNo, std::string("Stock and Lap"), vbYesNo + vbExclamation + vbDefaultButton2);
    screen->close();
    EXPECT_EQ(cell(4, 1), "30-00") << "the edit is still on the screen";
    io_fault_injection() = {};
    closeandsave();
    EXPECT_EQ(fileline(defaultfile, 7), "30-00 ");
}

TEST_F(StockLapEditor, TheSetupMenuLinkOpensTheEditorModally) {
    modal_driver driver;
    // The closing step is registered before the link is called, because a modal form holds the
    // call until it is closed.
    driver.expect("frmStocklap", [](form& f) { f.close(); });
    EXPECT_TRUE(menulinks().showstocklap());
    EXPECT_EQ(driver.remaining(), 0u);
}

} // namespace stocklaptest
} // namespace tlv
