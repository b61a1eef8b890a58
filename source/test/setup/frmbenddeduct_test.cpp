// The bend deductions editor on a fixture bending folder: the first switch to ALTERNATE,
// what closing writes, the entries of each column in imperial and hard-metric work, the
// sizes without a row, "." under a German locale, view-only opening and a failed save.
#include "setup/frmbenddeduct.h"

#include "app/menulinks.h"
#include "bending/pinsizes.h"
#include "common/lengthtext.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/spreadgrid.h"
#include "store/smallsettings.h"
#include "store/wholefile.h"
#include "support/modal_driver.h"
#include "support/recording_sound.h"
#include "support/readonly_keys.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QLocale>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <memory>

namespace tlv {
namespace benddeducttest {

// Checks the bend deductions editor by comparing the cells of its grid, the shared tables
// bdtableint and bdtablereal, and the bytes of the saved files. The fixture puts a NORMAL USE pair
// of files on a temporary drive and loads it into the tables before a screen is built. Entries
// then go through type(), and closeit() saves and destroys the screen so that the files can be
// read. The app and cfg settings outlive a screen, so what a test changes there has to be put back
// before the next one.
constexpr const char* folder = "C:\\TALVERN\\DATA\\BENDING\\";

// 36 numbers a file: the 12 imperial sizes of class 1, 2 and 3.
std::string pinfile(int base) {
    // With base 0, class 1 is 10 to 21, class 2 is 20 to 31 and class 3 is 30 to 41. The spaces
    // around each number are those the editor writes, so an unchanged file can be compared byte
    // for byte.
    std::string bytes;
    for (int cls = 1; cls <= 3; ++cls)
        for (int k = 0; k < 12; ++k) bytes += " " + std::to_string(base + 10 * cls + k) + " \r\n";
    return bytes;
}
std::string deductfile() {
    std::string bytes;
    // The decimal is left off when k % 10 is 0: class 2 runs 2, 2.1 to 2.9, then 2 and 2.1 again
    // for k = 10 and 11.
    for (int cls = 1; cls <= 3; ++cls)
        for (int k = 0; k < 12; ++k) bytes += " " + std::to_string(cls) + (k % 10 ? "." + std::to_string(k % 10) : "") + " \r\n";
    return bytes;
}

class BendDeductEditor : public ::testing::Test {
  protected:
    temp_drive drive;
    recording_sound sound;
    scripted_dialogs dialogs;
    std::unique_ptr<frmBenddeduct> screen;

    BendDeductEditor() {
        cfg.datadrive = "C:";
        drive.write_file(std::string(folder) + "PINSIZES.TXT", pinfile(0));
        drive.write_file(std::string(folder) + "PINSIZ90.TXT", deductfile());
        // The files are written and the set is chosen before fgetpinsizes() fills the tables the
        // screen works on.
        app.altbenddatafiles = false;
        fgetpinsizes();
    }
    ~BendDeductEditor() override {
        // A screen still open is hidden, not closed, because closing would run the save.
        if (screen) {
            screen->hide();
            screen.reset();
        }
        // Both flags are global: left on, they would start the next test on ALTERNATE or in hard
        // metric.
        app.altbenddatafiles = false;
        app.parmsossizemode = false;
    }
    frmBenddeduct& open() {
        screen = std::make_unique<frmBenddeduct>();
        return *screen;
    }
    void type(int row, int col, std::string_view text) {
        screen->grid().set_text(row, col, text);
        // The change handler takes the column first, the grid the row first. The handler is called
        // by hand, as setting the text stands in for typing.
        screen->vaSpread1_Change(col, row);
    }
    std::string cell(int row, int col) const { return screen->grid().text(row, col); }
    std::string file(std::string_view name) const { return drive.read_file(std::string(folder) + std::string(name)); }
    void closeit() {
        // The files are written here, so a test reads them only after this call. The screen is
        // destroyed even if the close was refused.
        screen->close();
        screen.reset();
    }
};

TEST_F(BendDeductEditor, ShowsTheImperialSizesOfTheSetInUse) {
    open();
    EXPECT_EQ(screen->caption(), "Talvern - Bend Deductions File");
    EXPECT_EQ(cell(0, 3), "Deduct 90 Heavy");
    EXPECT_EQ(cell(11, 0), "Imperial Size 14");
    // The first imperial size is column 2 of the table and row 1 of the grid. Its value is 0 + 10
    // * 1 + 0 = 10 quarter inches.
    EXPECT_EQ(bdtableint[1][2], 10);
    EXPECT_EQ(cell(1, 1), trimvalue(lengthtotext(10)));
    EXPECT_EQ(cell(1, 3), "1");
    // Grid column 4 holds the class 2 deductions, and row 2 is k = 1, hence 2.1.
    EXPECT_EQ(cell(2, 4), "2.1");
    EXPECT_TRUE(screen->option("optStandard")->isChecked());
}

TEST_F(BendDeductEditor, TheFirstSwitchToAlternateShowsNormalUseAndClosingWritesTheAltFiles) {
    open();
    // setChecked() does not emit clicked(), so the handler is called separately on the next line.
    screen->option("optAlternate")->setChecked(true);
    screen->optAlternate_Click();
    EXPECT_TRUE(app.altbenddatafiles);
    EXPECT_EQ(cell(2, 4), "2.1") << "no ALT files yet: the NORMAL USE values";
    type(2, 4, "2.5");
    closeit();
    EXPECT_EQ(file("PINSIZ90.TXT"), deductfile()) << "NORMAL USE rewritten as it was";
    // Only a deduction was edited, so the pin diameters of both sets still agree.
    EXPECT_EQ(file("PINSIZES.ALT"), file("PINSIZES.TXT"));
    EXPECT_NE(file("PINSIZ90.ALT").find(" 2.5 "), std::string::npos);

    // The choice of set is kept in app, not in the screen, so a new screen comes up on ALTERNATE.
    open();
    EXPECT_TRUE(screen->option("optAlternate")->isChecked());
    EXPECT_EQ(cell(2, 4), "2.5");
    screen->optStandard_Click();
    EXPECT_EQ(cell(2, 4), "2.1") << "the sets are apart";
    EXPECT_FALSE(app.altbenddatafiles);
}

TEST_F(BendDeductEditor, EntriesAreStoredInTheirColumnsUnit) {
    // The C library and Qt each have their own locale, and both are set to German so that a
    // decimal comma from either would show.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    open();
    type(4, 1, "-033"); // size 5, heavy pin: 3 3/4 inches
    type(4, 3, "1.8");
    // A deduction that is no number is said, and the cell shows what it held.
    const std::string before = cell(5, 4);
    dialogs.expect_message("Deduction abc is not a number.", vbOK, std::string("Bend Deductions File"));
    type(5, 4, "abc");
    EXPECT_EQ(cell(5, 4), before);
    dialogs.expect_message("Pin diameter 3-13 is not a length.", vbOK, std::string("Bend Deductions File"));
    type(6, 1, "3-13");
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(cell(4, 3), "1.8") << "kept as typed";
    closeit();
    // The locale goes back before std::stof below, which follows it and would stop at the point of
    // 2.4 under a German one.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    // Row 4 is table column 5: 3 inches and 3 quarters is 3 * 4 + 3 = 15 quarter inches, in place
    // of 13.
    EXPECT_EQ(bdtableint[1][5], 15);
    EXPECT_FLOAT_EQ(bdtablereal[1][5], 1.8f);
    // The refused abc must leave the table as it was too, not only the cell.
    EXPECT_FLOAT_EQ(bdtablereal[2][6], std::stof(before.empty() ? "0" : before));
    // Sizes without a row keep their values; the file is written in file order.
    EXPECT_EQ(file("PINSIZES.TXT").substr(0, 24), " 10 \r\n 11 \r\n 12 \r\n 15 \r\n");
    EXPECT_NE(file("PINSIZ90.TXT").find(" 1.8 "), std::string::npos);
    open();
    EXPECT_EQ(cell(4, 3), "1.8");
}

TEST_F(BendDeductEditor, SizesWithoutARowAreLeftAlone) {
    open();
    // These values occur nowhere in the fixture files, so a column that was overwritten stands
    // out.
    bdtableint[1][1] = 99;
    bdtableint[1][12] = 98;
    bdtableint[2][13] = 97;
    bdtableint[1][15] = 96;
    bdtableint[3][17] = 95;
    const auto before = bdtableint;
    type(1, 1, "-02");
    screen->gridtodata();
    // None of these columns has a row. If gridtodata() filled columns one after another, row 11,
    // which is size 14, would land in column 12.
    for (int column : {1, 12, 13, 15, 16, 17})
        for (int cls = 1; cls <= 3; ++cls)
            EXPECT_EQ(bdtableint[static_cast<std::size_t>(cls)][static_cast<std::size_t>(column)],
                      before[static_cast<std::size_t>(cls)][static_cast<std::size_t>(column)])
                << cls << " " << column;
    // Shows that the edit did reach the table: 2 inches is 8 quarter inches, where 10 stood.
    EXPECT_EQ(bdtableint[1][2], 8);
}

TEST_F(BendDeductEditor, HardMetricRowsAreMillimetres) {
    app.parmsossizemode = true;
    // Size codes run 10, 15, 20 and so on in steps of 5, with the fifth left empty to give a row
    // without a size.
    for (int i = 1; i <= 12; ++i) parmsossizes[static_cast<std::size_t>(i)] = i == 5 ? "" : std::to_string(5 * i + 5);
    open();
    EXPECT_EQ(screen->caption(), "Talvern - Bend Deductions File - (HARD METRIC ONLY)");
    EXPECT_EQ(cell(1, 0), "Metric Size 10");
    EXPECT_EQ(cell(5, 0), " ");
    EXPECT_EQ(cell(5, 1), "");
    type(2, 1, "125");
    type(2, 3, "55");
    type(5, 1, "300");
    EXPECT_EQ(cell(2, 1), "125");
    EXPECT_EQ(cell(2, 3), "55");
    EXPECT_EQ(cell(5, 1), "") << "no size code: no entry";
    screen->gridtodata();
    // In hard metric the row number is the table column, unlike imperial work where row 1 is
    // column 2. The number is stored as typed, without conversion to quarter inches.
    EXPECT_EQ(bdtableint[1][2], 125);
    EXPECT_FLOAT_EQ(bdtablereal[1][2], 55.f);
    EXPECT_EQ(bdtableint[1][5], 0);
    EXPECT_TRUE(app.metricmode);
    closeit();
    EXPECT_FALSE(app.metricmode) << "the units mode is put back";
    // The size codes are global and the fixture does not clear them.
    for (auto& s : parmsossizes) s.clear();
}

TEST_F(BendDeductEditor, ClosingWithoutEditsRewritesTheFilesAndAHugePinIsRefused) {
    std::string zeros; // the rest of the 36 numbers the files are written with
    for (int i = 1; i < 36; ++i) zeros += "0\r\n";
    drive.write_file(std::string(folder) + "PINSIZES.TXT", "10\r\n" + zeros);
    drive.write_file(std::string(folder) + "PINSIZ90.TXT", "12.3456793\r\n" + zeros);
    // The constructor has already loaded its own files, so the tables are read again from these.
    fgetpinsizes();
    open();
    EXPECT_EQ(cell(1, 3), "12.345679") << "shown with the digits that read back the same";
    dialogs.expect_message("is too large to be stored", vbOK);
    // 9999 feet at 48 quarter inches a foot is 479952, far beyond 16 bits.
    type(1, 2, "9999-00");
    // A refused entry goes back to the table's value, here the 0 that the filler lines gave class
    // 2.
    EXPECT_EQ(cell(1, 2), trimvalue(lengthtotext(bdtableint[2][2])));
    // Within 16 bits, but a quarter inch at 100 feet would show cut.
    dialogs.expect_message("100-003 cannot be held by the field Pin diameter: it holds lengths up to 999-11, and "
                           "quarter inches below 100 feet.",
                           vbOK, std::string("Number Too Large: Pin diameter"));
    type(1, 2, "100-003");
    EXPECT_EQ(cell(1, 2), trimvalue(lengthtotext(bdtableint[2][2])));
    // A diameter below 0 (-1 foot) cannot be kept either.
    dialogs.expect_message("Pin diameter -1.0 cannot be kept: a diameter below 0.", vbOK, std::string("Bend Deductions File"));
    type(1, 2, "-1.0");
    EXPECT_EQ(cell(1, 2), trimvalue(lengthtotext(bdtableint[2][2])));
    EXPECT_EQ(dialogs.remaining(), 0u);
    closeit();
    // Every entry was refused, yet the file is written again: the 10 read without spaces comes
    // back between spaces.
    EXPECT_EQ(file("PINSIZES.TXT").substr(0, 6), " 10 \r\n");
    EXPECT_EQ(file("PINSIZ90.TXT").substr(0, 13), " 12.345679 \r\n");
    EXPECT_EQ(bdtablereal[1][2], 12.3456793f) << "an editor opened and closed keeps the deduction exactly";
    const std::string written = file("PINSIZES.TXT");
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 36);
}

TEST_F(BendDeductEditor, WithoutTheSetupRightItIsViewOnly) {
    // Set before open(), so that the screen is built under read-only mode.
    cfg.readonlymode = true;
    open();
    EXPECT_TRUE(screen->grid().locked(1, 1));
    EXPECT_FALSE(screen->option("optAlternate")->isEnabled());
    expect_readonly_notice_once(*screen, screen->grid(), dialogs, "Talvern is in read-only mode");
    closeit();
    cfg.readonlymode = false;
    EXPECT_EQ(file("PINSIZES.TXT"), pinfile(0));
}

TEST_F(BendDeductEditor, AFailedSwitchKeepsTheSetAndTheEdits) {
    open();
    type(2, 3, "3.3");
    io_fault_injection().failing_writes = -1;
    sound.played.clear();
    dialogs.expect_message("could not be saved", vbOK);
    // The button already stands on ALTERNATE when the handler runs, so after the failed save the
    // handler has to move it back to NORMAL USE.
    screen->option("optAlternate")->setChecked(true);
    screen->optAlternate_Click();
    io_fault_injection() = {};
    EXPECT_FALSE(app.altbenddatafiles);
    EXPECT_TRUE(screen->option("optStandard")->isChecked());
    EXPECT_EQ(cell(2, 3), "3.3");
}

TEST_F(BendDeductEditor, TheSetupMenuLinkOpensTheEditorModally) {
    modal_driver driver;
    // The step is queued first because the link opens the editor modally and returns only once it
    // is closed.
    driver.expect("frmBenddeduct", [](form& f) { f.close(); });
    EXPECT_TRUE(menulinks().showbenddeducts());
    EXPECT_EQ(driver.remaining(), 0u);
}

} // namespace benddeducttest
} // namespace tlv
