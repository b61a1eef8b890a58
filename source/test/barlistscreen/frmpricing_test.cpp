// The pricing screen on an empty estimate list and the parameters editor's checks: defaults
// of a list never priced, the cursor rule, the special-pricing input, Initialize, the .PRI
// file; the parameter limits and the active price column box.
#include "barlistscreen/frmpricing.h"
#include "barlistscreen/frmpricparm.h"

#include "common/datapaths.h"
#include "common/dates.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/fileversion.h"
#include "store/pricingfiles.h"
#include "store/wholefile.h"
#include "support/drive_faults.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <QTest>
#include <QApplication>
#include <QPushButton>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>

namespace tlv::test {
namespace {

// Each test starts from the same state: estimating mode, release E1-01, price column 1 and three
// parameters that the screen's defaults are compared with. The members are built before the
// constructor body runs, so the body can already create folders and files on the temporary drive.
class pricing_screen_test : public ::testing::Test {
  protected:
    temp_drive drive{"C"};
    recording_sound sound;
    pricing_screen_test() {
        app.estimatingmode = true;
        std::filesystem::create_directories(drive.folder('C') / "TALVERN" / "DATA" / "ESTIMATE");
        currelline.Releasenumber = "E1-01";
        pricingmode = 1;
        // The second index is the price column and has to agree with pricingmode. Rows 20 and 42
        // come back in the first test as the tax rate .0825 and the delivery charge 40.00.
        pricparms(7, 1) = "25";
        pricparms(20, 1) = ".0825";
        pricparms(42, 1) = "40";
        // The clock is held at 15:05, which the first test expects as 3:05 PM; with the running
        // time that text could not be compared.
        fix_system_time(15, 5);
        drive.write_file("C:\\err.wav", "RIFF");
        cfg.errorsoundfile = "C:\\err.wav";
    }
    // Played sound files and beeps are added up, so an error signal counts whichever of the two it
    // came as.
    int sounds() const { return static_cast<int>(sound.played.size()) + sound.beeps; }
};

// Reads the screen's value array, not the grid, and trims it, so the expected texts need no
// padding.
std::string value(frmPricing& f, int n) { return trimvalue(f.state().pv[static_cast<std::size_t>(n)]); }

TEST_F(pricing_screen_test, a_list_never_priced_gets_the_defaults_and_its_file) {
    std::string path;
    {
        // The inner block ends the form's life before the file is read back; the path is copied
        // out first because it is needed after the form is gone.
        frmPricing f("E1-01");
        path = f.pricingfilepath();
        // The default time has no leading zero, while the time stamped by an edit further down has
        // one (09:15 AM). The two forms differ, so a change to one must not be carried over to the
        // other.
        EXPECT_EQ(value(f, pvix::pricingtime), "3:05 PM");
        EXPECT_EQ(value(f, pvix::taxrate), ".0825");
        EXPECT_EQ(value(f, pvix::specialpricing), "N");
        EXPECT_EQ(value(f, pvix::deliverycharge), "40.00") << "the minimum delivery fee";
        EXPECT_EQ(f.grid().text(17, 4), "     40.00") << "value 39 on row 17 of the calculations";

        // Row 7 typed "YN": a sound, and the second letter kept.
        f.grid().set_text(7, 2, "yn");
        // on_change takes the column before the row, the reverse of set_text: 2, 7 here is the
        // cell written as 7, 2 above.
        f.on_change(f.grid(), 2, 7);
        EXPECT_EQ(sounds(), 1);
        EXPECT_EQ(value(f, pvix::specialpricing), "N");

        f.grid().set_text(15, 2, "10");
        // The clock moves on before the edit, so a new stamp can be told from the 3:05 PM already
        // there.
        fix_system_time(9, 15);
        f.on_change(f.grid(), 2, 15);
        EXPECT_EQ(value(f, pvix::pricingtime), "09:15 AM") << "an edit stamps the time";
        EXPECT_EQ(value(f, pvix::miles), "10");
        f.unload();
    }
    const auto native = drive.path(path);
    ASSERT_TRUE(std::filesystem::exists(native));
    EXPECT_EQ(std::filesystem::file_size(native), 500u);
    // The values lie in fields of ten bytes, so value 15 begins at byte (15 - 1) * 10 = 140, and
    // the 500 bytes make 50 such fields.
    EXPECT_EQ(drive.read_file(path).substr(140, 10), "  10      ") << "value 15, right-justified in 4 then padded";
}

TEST_F(pricing_screen_test, esc_leaves_the_screen_from_its_grid_and_its_buttons) {
    for (const char* from : {"grid", "cmdPricparm"}) {
        SCOPED_TRACE(from);
        // A new form for each starting point, because Esc hides the one before.
        frmPricing f("E1-01");
        f.show();
        f.activateWindow();
        // The key goes to the application's focus widget, and focusWidget() can be null until the
        // window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        if (std::string(from) == "grid") f.grid().set_focus();
        else f.button(from)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
        f.unload();
    }
}

TEST_F(pricing_screen_test, the_cursor_stays_in_the_inputs) {
    frmPricing f("E1-01");
    // Each move starts in column 2 of the given row. A step right from row 22 goes round to row 6,
    // the first row with an input, and one from row 9 goes down to row 10; a move within column 2,
    // from 9 to 12, lands where it was aimed.
    struct {
        int row, newcol, newrow, expected;
    } cases[] = {{22, 3, 22, 6}, {9, 3, 9, 10}, {9, 2, 12, 12}};
    for (const auto& c : cases) {
        bool cancel = false;
        f.on_leave_cell(f.grid(), 2, c.row, c.newcol, c.newrow, cancel);
        EXPECT_EQ(f.grid().active_row(), c.expected) << c.row;
        EXPECT_EQ(f.grid().active_col(), 2);
    }
    EXPECT_TRUE(f.grid().locked(3, 2)) << "rows 1-5 hold no input";
    EXPECT_TRUE(f.grid().locked(24, 2));
    EXPECT_FALSE(f.grid().locked(6, 2));
}

// Mill base, markup and freight count only with special pricing: without it a typed value is
// cleared by the calculation, and the screen says why.
TEST_F(pricing_screen_test, a_special_pricing_input_without_special_pricing_says_why_it_went) {
    // The pvix index of these values is also their grid row, so c.row serves both setactivecell
    // and value().
    struct {
        int row;
        const char* label;
    } cases[] = {{pvix::millbase, "CURRENT MILL BASE"}, {pvix::markup, "MARKUP CWT"}, {pvix::freight, "FREIGHT TO OUR YARD"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        frmPricing f("E1-01");
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        f.grid().setactivecell(c.row, 2);
        f.grid().set_focus();
        // Made anew in each pass, so shown() counts from zero: one message after the value that
        // was cleared, and still one after the value that stayed.
        scripted_dialogs dialogs;
        dialogs.expect_message(std::string(c.label) + " is used only with SPECIAL PRICING Y/N set to Y", vbOK,
                               std::string("Pricing"));
        // Typed as keys and ended with Return, so the value goes through the grid's own editing
        // and not straight into on_change.
        QTest::keyClicks(QApplication::focusWidget(), "27.5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(value(f, c.row), "");

        // With special pricing the value stays, and nothing is said.
        f.grid().setactivecell(pvix::specialpricing, 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // An ASSERT, because the rest of the case proves nothing unless special pricing is really
        // on.
        ASSERT_EQ(value(f, pvix::specialpricing), "Y");
        f.grid().setactivecell(c.row, 2);
        QTest::keyClicks(QApplication::focusWidget(), "27.5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(dialogs.shown().size(), 1u);
        // The value is kept with three decimals, where the miscellaneous amount has two (500.00).
        EXPECT_EQ(value(f, c.row), "27.500");
        f.hide();
    }
}

TEST_F(pricing_screen_test, initialize_gives_a_fresh_pricing) {
    frmPricing f("E1-01");
    f.grid().set_text(20, 2, "500");
    f.on_change(f.grid(), 2, 20);
    // Checked before the reset, so that the blank found afterwards shows a cleared value and not
    // an entry that never arrived.
    EXPECT_EQ(value(f, pvix::miscellaneous), "500.00");
    f.initializepricing();
    EXPECT_EQ(value(f, pvix::miscellaneous), "");
    // Initializing fills the defaults in again and does not just clear: the tax rate is once more
    // the parameter's .0825.
    EXPECT_EQ(value(f, pvix::taxrate), ".0825");
    EXPECT_EQ(value(f, pvix::listprovided), "N");
}

// The screen shown and active, as a user has it, with miles typed on its input row 15.
void showandtypemiles(frmPricing& f, const char* miles) {
    f.show();
    f.activateWindow();
    // ASSERT_TRUE can stand only in a function returning void, and on failure it leaves this
    // helper, not the test that called it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.grid().set_text(15, 2, miles);
    f.on_change(f.grid(), 2, 15);
    // The focus goes to the grid last, so that an Esc sent by the test starts from there.
    f.grid().set_focus();
}

// Closing on a full or read-only drive: said once, "Leave it anyway?" with No first; No keeps
// the screen, the typed value and the keys on the grid; once the drive takes the write, Esc
// saves it.
TEST_F(pricing_screen_test, a_failed_write_on_closing_asks_and_no_stays_with_the_typed_value) {
    frmPricing f("E1-01");
    const std::string path = f.pricingfilepath();
    showandtypemiles(f, "10");
    scripted_dialogs dialogs;
    for (const drive_fault& r : drive_faults) {
        SCOPED_TRACE(r.reason);
        {
            // The drive fails for as long as this object lives. The block closes right after the
            // key press, so the checks below run on a working drive.
            const failing_drive full(r);
            // The path is expected twice: once as the file being saved and once more at the start
            // of the reason. vbDefaultButton2 puts No first, so a hasty Enter does not lose the
            // typed value.
            dialogs.expect_message("The pricing file " + path + " was not saved: " + path, vbNo,
                                   std::string("Pricing Not Saved"), vbYesNo + vbExclamation + vbDefaultButton2);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        EXPECT_EQ(dialogs.remaining(), 0u);
        ASSERT_FALSE(dialogs.shown().empty());
        // The system's own reason has to be in the message, so that a full drive can be told from
        // a read-only one.
        EXPECT_NE(dialogs.shown().back().text.find(r.reason), std::string::npos) << dialogs.shown().back().text;
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.grid().has_focus());
        EXPECT_EQ(value(f, pvix::miles), "10");
        // A failed save leaves nothing behind, not even an empty file.
        EXPECT_FALSE(drive.exists(path));
    }
    EXPECT_EQ(dialogs.shown().size(), 2u) << "one message a failed save";
    // Nothing is typed again: this Esc saves the value that stayed on the screen through both
    // failures.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(drive.read_file(path).substr(140, 10), "  10      ");
}

// Another workstation saved the list's pricing after it was opened here: asked before the save;
// No saves nothing and (asked to leave, No) stays; Yes keeps its file in KEPT first.
TEST_F(pricing_screen_test, a_pricing_another_workstation_saved_is_not_written_over_unasked) {
    frmPricing f("E1-01");
    const std::string path = f.pricingfilepath();
    showandtypemiles(f, "10");
    // As long as a real pricing file, and written after the form opened, when the list had no file
    // yet. That difference is what the save has to notice.
    const std::string theirs(500, '7');
    drive.write_file(path, theirs);
    scripted_dialogs dialogs;
    // The two questions follow each other: No to the first means nothing is saved, and No to the
    // second means the screen stays open.
    dialogs.expect_message("Another workstation saved the pricing of list E1-01", vbNo, "Saved on Another Workstation")
        .expect_message("The pricing file " + path + " was not saved: another workstation", vbNo, "Pricing Not Saved");
    f.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(drive.read_file(path), theirs);
    // The other file is still there, so the second close asks again. After Yes the user is told
    // where the copy went, and the screen's own values are written.
    dialogs.expect_message("Another workstation saved the pricing of list E1-01", vbYes)
        .expect_message("What the other workstation saved is kept as C:\\TALVERN\\DATA\\KEPT\\", vbOK);
    f.close();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(drive.read_file(path).substr(140, 10), "  10      ");
    // The copy's name is not known beforehand, so it is cut out of the message: the text after the
    // last backslash, less the character that ends the sentence.
    const std::string kept = dialogs.shown().back().text;
    const std::string name = kept.substr(kept.rfind('\\') + 1);
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\DATA\\KEPT\\" + name.substr(0, name.size() - 1)), theirs);
}

// A pricing file that cannot be read is said at opening and never written over.
TEST_F(pricing_screen_test, a_pricing_file_that_cannot_be_read_is_said_and_not_written_over) {
    const std::string path = pricingfilepathfor(barlistfilepath("E1-01"));
    // A directory under the file's name exists but cannot be read as a file, which brings about
    // the read error without any injected fault.
    std::filesystem::create_directories(drive.path(path));
    scripted_dialogs dialogs;
    dialogs.expect_message("File error", vbNo).expect_message("File error", vbNo); // the store's own question
    dialogs.expect_message("The pricing file " + path + " could not be read: ", vbOK, "Pricing Not Read");
    // The constructor already reads the file, so the answers must be scripted before this line.
    frmPricing f("E1-01");
    EXPECT_EQ(dialogs.remaining(), 0u);
    const std::size_t shown = dialogs.shown().size();
    showandtypemiles(f, "10");
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(dialogs.shown().size(), shown) << "said once, at opening";
    // The typed miles are given up without a write: the directory still stands in the file's
    // place.
    EXPECT_TRUE(std::filesystem::is_directory(drive.path(path)));
}

TEST(pricing_parameters, limits_and_labels) {
    // The upper limits are inclusive: on row 1, 100 passes and 100.01 warns; on row 20, .2 passes
    // and .21 warns. Zero warns on row 11 and a negative value on row 50, where even 1e9 passes.
    struct {
        int row;
        double v;
        bool warned;
    } cases[] = {{1, 100, false}, {1, 100.01, true}, {20, .2, false}, {20, .21, true}, {14, 1500, true},
                 {11, 500, false}, {11, 0, true},    {12, 500, false}, {50, -1, true}, {50, 1e9, false}};
    for (const auto& c : cases) EXPECT_EQ(pricparmoutofrange(c.row, c.v), c.warned) << c.row << " " << c.v;
    // The labels are 20 characters wide with blanks filling them up, and row 25 gives 20 blanks,
    // not an empty text.
    EXPECT_EQ(pricparmlabel(29), "    SIZE EXTRA SZ 2 ");
    EXPECT_EQ(pricparmlabel(40), "    SIZE EXTRA SZ 18");
    EXPECT_EQ(pricparmlabel(69), "$/CWT MILL/STK SZ2  ");
    EXPECT_EQ(pricparmlabel(25), std::string(20, ' '));
}

// Pricing parameters and bend unit prices on a full and a read-only drive: closing says once
// what was not saved, asks "Leave it anyway?" with No first, and No stays with the typed value;
// once the drive takes the write, closing saves it.
TEST(pricing_parameters, a_failed_save_on_closing_asks_and_no_stays_with_the_typed_value) {
    temp_drive drive{"C", temp_drive::fill::install};
    cfg.datadrive = "C:";
    cfg.systemfolder = "C:\\TALVERN\\SYSTEM\\";
    recording_sound sound;
    const struct {
        const char* name;
        int error;
        const char* reason;
    } faults[] = {{"a full drive", ENOSPC, "No space left on device"}, {"a read-only drive", EROFS, "Read-only file system"}};
    // The grid is reached through the concrete form type, so each case brings its own cast along
    // with the cell to type in, the file to look at and the title of the message.
    struct screen_case {
        const char* name;
        std::function<std::unique_ptr<form>()> open;
        std::function<spreadgrid&(form&)> grid;
        int row, col;
        std::string path;
        const char* title;
    };
    const screen_case screens[] = {
        {"pricing parameters", [] { return std::unique_ptr<form>(new frmPricparm); },
         [](form& f) -> spreadgrid& { return static_cast<frmPricparm&>(f).grid(); }, 7, 2,
         pricparmfolder() + "pricparm.TXT", "Pricing Parameters Not Saved"},
        {"bend unit prices", [] { return std::unique_ptr<form>(new frmGetbups); },
         [](form& f) -> spreadgrid& { return static_cast<frmGetbups&>(f).grid(); }, 3, 2,
         "C:\\TALVERN\\SYSTEM\\bupS.TXT", "Bend Unit Prices Not Saved"},
    };
    int round = 0;
    for (const screen_case& c : screens) {
        for (const auto& fault : faults) {
            SCOPED_TRACE(std::string(c.name) + " on " + fault.name);
            // Gives 31, 32, 33 and 34 over the four passes. Both passes of a screen write the same
            // file, so a repeated number could be found there from the pass before.
            const std::string typed = std::to_string(30 + ++round);
            std::unique_ptr<form> f = c.open();
            f->show();
            f->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
            spreadgrid& g = c.grid(*f);
            g.set_focus();
            g.set_text(c.row, c.col, typed);
            // Taken before the fault is set, so that the file can be compared after the refused
            // save.
            const std::string before = drive.read_file(c.path);
            // Set once the form is open, so opening is not disturbed; it stays in force until the
            // reset below.
            io_fault_injection().failing_writes = -1;
            io_fault_injection().error = fault.error;
            scripted_dialogs dialogs;
            dialogs.expect_message("was not saved", vbNo, std::string(c.title), vbYesNo + vbExclamation + vbDefaultButton2);
            f->close();
            EXPECT_EQ(dialogs.remaining(), 0u);
            ASSERT_EQ(dialogs.messages().size(), 1u) << "one failed save, one message";
            EXPECT_NE(dialogs.messages()[0].find(fault.reason), std::string::npos) << dialogs.messages()[0];
            EXPECT_NE(dialogs.messages()[0].find("Leave it anyway?"), std::string::npos);
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(trimvalue(g.text(c.row, c.col)), typed);
            EXPECT_EQ(drive.read_file(c.path), before);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            // The focus has to remain in this window, or the user's next key would not reach the
            // screen that stayed open.
            EXPECT_EQ(QApplication::focusWidget()->window(), f.get());
            // Assigning an empty value clears the failing count and the error together, so the
            // next close meets a working drive.
            io_fault_injection() = {};
            f->close();
            EXPECT_FALSE(f->isVisible());
            EXPECT_NE(drive.read_file(c.path).find(typed), std::string::npos) << "saved once the drive takes it";
        }
    }
}

// Two workstations on the pricing parameters: what the other saved after the screen read the
// file is asked about; No keeps their file, Yes keeps it byte for byte in KEPT and saves.
TEST(pricing_parameters, a_file_another_workstation_saved_meanwhile_is_asked_about_and_kept) {
    temp_drive drive{"C", temp_drive::fill::install};
    cfg.datadrive = "C:";
    cfg.systemfolder = "C:\\TALVERN\\SYSTEM\\";
    recording_sound sound;
    const std::string path = pricparmfolder() + "pricparm.TXT";
    frmPricparm f;
    f.show();
    // Written after the form was built, so the file no longer matches what the screen started
    // from.
    drive.write_file(path, std::string("THEIRS\r\n"));
    const std::string theirs = drive.read_file(path);
    f.grid().set_text(7, 2, "26");
    scripted_dialogs dialogs;
    dialogs.expect_message("Another workstation saved the pricing parameters (" + path + ")", vbNo,
                           std::string("Saved on Another Workstation"), vbYesNo + vbExclamation + vbDefaultButton2)
        .expect_message("The pricing parameters file was not saved: another workstation saved " + path, vbNo,
                        std::string("Pricing Parameters Not Saved"));
    f.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(drive.read_file(path), theirs);
    EXPECT_EQ(trimvalue(f.grid().text(7, 2)), "26");
    // Here the copy has the file's own name, so its path can be built without reading the message.
    const std::string kept = keptcopyfolder() + "pricparm.TXT";
    dialogs.expect_message("Another workstation saved the pricing parameters", vbYes)
        .expect_message("What the other workstation saved is kept as " + kept + ".", vbOK);
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(drive.read_file(kept), theirs);
    // Grid column 2 shows price column 1 of the table in memory, which holds the new value once
    // the save has gone through.
    EXPECT_EQ(trimvalue(pricparms(7, 1)), "26");
}

TEST(pricing_parameters, the_active_column_box) {
    temp_drive drive{"C"};
    std::filesystem::create_directories(drive.folder('C') / "TALVERN" / "SYSTEM");
    recording_sound sound;
    drive.write_file("C:\\err.wav", "RIFF");
    drive.write_file("C:\\done.wav", "RIFF");
    cfg.errorsoundfile = "C:\\err.wav";
    cfg.donesoundfile = "C:\\done.wav";
    pricingmode = 1;
    frmPricparm f;
    QLineEdit* box = f.textbox("Text1");
    ASSERT_NE(box, nullptr);
    // The cases run in order on one box, so the mode carries over: four refused texts leave it at
    // 1, "2" sets 2, an emptied box keeps 2 without a sound, and "3" sets 3. A refused and an
    // accepted text both count one sound, so the mode is what tells them apart.
    struct {
        const char* text;
        int mode;
        int sounds;
    } cases[] = {{"4", 1, 1}, {"0", 1, 1}, {"2.5", 1, 1}, {"2x", 1, 1}, {"2", 2, 1}, {"", 2, 0}, {"3", 3, 1}};
    for (const auto& c : cases) {
        const int before = static_cast<int>(sound.played.size()) + sound.beeps;
        // The mode is checked straight after setText: a change of the text is enough, with no
        // Enter and no leaving of the box.
        box->setText(c.text);
        EXPECT_EQ(pricingmode, c.mode) << c.text;
        EXPECT_EQ(static_cast<int>(sound.played.size()) + sound.beeps - before, c.sounds) << c.text;
    }

    scripted_dialogs dialogs;
    dialogs.expect_message("Invalid value =  1500", vbOK);
    // The comma is read as a thousands mark: the message shows 1500, a value that also warns on
    // row 14 in the limits test.
    f.grid().set_text(14, 2, "1,500");
    f.on_change(f.grid(), 2, 14);
}

} // namespace
} // namespace tlv::test
