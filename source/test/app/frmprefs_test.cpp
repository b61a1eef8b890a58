// The preferences editor: the grid of the 800 lines, saving only what changed over the file
// as it is then (with Y/N codes), Find with its wrap to line 1, the printout file, the
// keyboard, and a picture of the screen.
#include "app/frmprefs.h"

#include "core/settings.h"
#include "common/files.h"
#include "common/text.h"
#include "store/fileversion.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/sqltwin.h"
#include "store/wholefile.h"
#include "support/modal_driver.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "support/test_clock.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>

namespace tlv {
namespace {

// The path is on drive C:, which the fixture's temp_drive member stands for, so write() and
// fileline() reach this file through that member, not a real disk.
constexpr std::string_view parmsfile = "C:\\TALVERN\\SYSTEM\\PARMS.TXT";

std::string padded(std::string_view text, size_t width) {
    std::string s(text);
    s.resize(width, ' ');
    return s;
}

// The array `lines` is the preferences file as a test expects it, and write() puts all of it on
// the drive. A test that changes `lines` after opening a form and calls write() again plays
// another workstation saving. Reading back goes through fileline(), so a result is judged by the
// bytes in the file and not by what the form holds.
class frmprefs_test : public ::testing::Test {
  protected:
    frmprefs_test() {
        for (int n = 1; n <= 618; ++n) lines[n] = padded("Prompt of line " + trimvalue(n), 40);
        lines[1] += "C:";
        lines[29] += "N";
        lines[30] += "yes";
        // A value of the full 40 characters, the longest a cell takes. A shorter value saved over
        // it shows whether the rest of the old one is cleared.
        lines[33] += std::string(40, 'x');
        lines[468] = padded("Use the EDB store", 40) + "N";
        lines[480] = padded("Second store switch", 40) + "XEDB";
        // The two sounds have different file names, so that sounds_of can tell by name which one
        // was played and how often.
        drives.write_file("C:\\err.wav", "");
        drives.write_file("C:\\done.wav", "");
        cfg.errorsoundfile = "C:\\err.wav";
        cfg.donesoundfile = "C:\\done.wav";
        makefolder("C:\\TALVERN\\SYSTEM\\misc");
        write();
    }

    // Writes 800 lines whatever their content, an empty entry becoming a bare line end, so that
    // line n of the file is always lines[n].
    void write() {
        std::string bytes;
        for (int n = 1; n <= 800; ++n) bytes += lines[n] + "\r\n";
        drives.write_file(parmsfile, bytes);
    }
    // Line n of the file as it is now, trailing blanks dropped.
    std::string fileline(int n) const {
        const std::string bytes = drives.read_file(parmsfile);
        size_t start = 0;
        for (int k = 1; k <= n; ++k) {
            const size_t end = bytes.find("\r\n", start);
            if (end == std::string::npos) return "<missing>";
            if (k == n) return rtrimnul(bytes.substr(start, end - start));
            start = end + 2;
        }
        return {};
    }
    int sounds_of(std::string_view file) const {
        int n = 0;
        for (const auto& p : sound.played)
            if (p.filename() == file) ++n;
        return n;
    }
    // A user edit of a value cell.
    static void edit(frmGetparms& f, int line, std::string_view text) { f.grid().set_text(line, 2, text); }

    // The drive is declared before the other members and so is built first and removed last. The
    // constructor body can write to it, and the forms, which are local to the tests, are gone
    // before it is.
    temp_drive drives{"C"};
    test_clock clock;
    recording_sound sound;
    // One more than the 800 lines, so that the index is the line number; entry 0 is not used.
    std::string lines[801];
};

TEST_F(frmprefs_test, the_grid_shows_every_line_with_its_label_and_value) {
    frmGetparms f;
    EXPECT_EQ(f.caption(), "Talvern Preferences Entry Screen");
    spreadgrid& g = f.grid();
    ASSERT_EQ(g.maxrows(), 800);
    ASSERT_EQ(g.maxcols(), 2);
    // Row 0 holds the headings, and from row 1 on the row number is the line number. Column 1 is
    // the label, which is locked, and column 2 the value.
    EXPECT_EQ(g.text(0, 1), "Talvern Preference Prompt");
    EXPECT_EQ(g.text(0, 2), "Talvern Preference Input");
    EXPECT_EQ(g.text(1, 1), "Prompt of line 1");
    EXPECT_EQ(g.text(1, 2), "C:");
    EXPECT_EQ(g.text(30, 2), "yes");
    EXPECT_EQ(g.text(618, 1), "Prompt of line 618");
    EXPECT_EQ(g.text(700, 1), "");
    EXPECT_TRUE(g.locked(3, 1));
    EXPECT_FALSE(g.locked(3, 2));
    EXPECT_EQ(g.max_length(2), 40);
    EXPECT_EQ(g.col_width(1), 42);
    EXPECT_EQ(g.active_row(), 1);
    EXPECT_EQ(g.active_col(), 2);
    // The line in the file has 41 characters, the label and N, while the shared parmslines gives
    // it back filled with blanks to 100.
    EXPECT_EQ(parmslines.line(29), padded(lines[29], 100)); // read afresh on opening
}

TEST_F(frmprefs_test, closing_saves_edited_values_with_their_yes_no_codes) {
    // Yes and no in any case, also with blanks around them, are saved as the single letters Y and
    // N. Another text, such as courier, is saved as typed.
    struct {
        int line;
        const char* typed;
        const char* saved;
    } cases[] = {
        {29, "yes", "Y"}, {8, "Yes", "Y"}, {9, "y", "Y"}, {10, "No", "N"}, {24, "courier", "courier"},
        {33, "N", "N"}, // the old 40 characters are gone
        {31, " yes ", "Y"},
    };
    {
        frmGetparms f;
        for (const auto& c : cases) edit(f, c.line, c.typed);
        f.cmdExit_Click();
        EXPECT_FALSE(f.isVisible());
    }
    for (const auto& c : cases) EXPECT_EQ(fileline(c.line), padded(lines[c.line], 40) + c.saved) << c.typed;
    EXPECT_EQ(cfg.systemdrive, "C:"); // applied
}

TEST_F(frmprefs_test, only_changed_lines_go_over_the_file_as_it_is_now) {
    frmGetparms f;
    // Another workstation saves meanwhile.
    lines[20] = padded("Prompt of line 20", 40) + "FROM ELSEWHERE";
    lines[21] = padded("Relabelled line 21", 40) + "21 ELSEWHERE";
    write();
    edit(f, 22, "mine");
    edit(f, 30, "yes"); // typed as it was: not a change
    f.Saveandrefresh();
    EXPECT_EQ(fileline(20), padded("Prompt of line 20", 40) + "FROM ELSEWHERE");
    EXPECT_EQ(fileline(21), padded("Relabelled line 21", 40) + "21 ELSEWHERE");
    EXPECT_EQ(fileline(22), padded(lines[22], 40) + "mine");
    // The line keeps "yes" as it stands in the file. The change to Y is made for edited lines
    // only, and a value typed the same as before does not count as one.
    EXPECT_EQ(fileline(30), lines[30]);
    EXPECT_FALSE(drives.exists(keptcopyfolder() + "PARMS.TXT")) << "nothing of theirs was saved over";
    // The grid now shows the lines as saved.
    EXPECT_EQ(f.grid().text(20, 2), "FROM ELSEWHERE");
    EXPECT_EQ(f.grid().text(21, 1), "Relabelled line 21");
}

// A line another workstation saved since the screen read the file, and changed here too, is
// not written over unasked: No keeps the file theirs and the typed value on the screen; Yes
// keeps their file byte for byte in KEPT, then saves.
TEST_F(frmprefs_test, a_line_another_workstation_saved_meanwhile_is_asked_about_and_theirs_kept) {
    frmGetparms f;
    f.show();
    lines[21] = padded(lines[21], 40) + "21 ELSEWHERE";
    write();
    const std::string theirs = drives.read_file(parmsfile);
    // The same line is now changed on both sides, which is what brings up the question. In the
    // test before, the changes were on different lines and were merged without one.
    edit(f, 21, "mine");
    scripted_dialogs dialogs;
    // Two questions come in one closing: whether to save over the other workstation's line, then,
    // after No, whether to leave without saving. No to both keeps the form open. The button flags
    // are checked too, since the second button, No, has to be the default.
    dialogs.expect_message("Another workstation saved the setup preferences (C:\\TALVERN\\SYSTEM\\PARMS.TXT)", vbNo,
                           std::string("Saved on Another Workstation"), vbYesNo + vbExclamation + vbDefaultButton2);
    dialogs.expect_message("The Setup Preferences file was not saved: another workstation saved", vbNo,
                           std::string("Preferences Not Saved"), vbYesNo + vbExclamation + vbDefaultButton2);
    f.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(drives.read_file(parmsfile), theirs);
    EXPECT_EQ(f.grid().text(21, 2), "mine");
    EXPECT_EQ(trimvalue(parmslines.value(21)), "") << "the typed value holds nowhere but on the screen";

    const std::string kept = keptcopyfolder() + "PARMS.TXT";
    // Closing again asks again, as the conflict still stands. After Yes a second box names the
    // kept copy, and only then does the form close.
    dialogs.expect_message("Another workstation saved the setup preferences", vbYes)
        .expect_message("What the other workstation saved is kept as " + kept + ".", vbOK);
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(fileline(21), padded(lines[21], 40).substr(0, 40) + "mine");
    EXPECT_EQ(drives.read_file(kept), theirs);
}

// A save that fails (a full or read-only drive, the SQL store stopped) is said once, with
// "Leave it anyway?" and No first: No stays with the typed value, which then holds nowhere
// else; once the store takes the write, closing saves it.
TEST_F(frmprefs_test, a_failed_save_on_closing_asks_and_no_stays_with_the_typed_value) {
    // Reading and writing both fail, as with a server that cannot be reached. Only the write's
    // reason is expected in the message to the user.
    struct stopped_store : sql_twin {
        store_result EDBgetparms(std::string_view, std::vector<int>&) override { return store_result::failure("the server is gone"); }
        store_result EDBputparms(std::string_view) override {
            return store_result::failure("Error during EDBputparms: the server is gone");
        }
        std::string username() override { return "ANNA"; }
    };
    const struct {
        const char* name;
        int error; // 0: the SQL store is stopped
        const char* reason;
    } cases[] = {
        {"a full drive", ENOSPC, "No space left on device"},
        {"a read-only drive", EROFS, "Read-only file system"},
        {"the SQL store stopped", 0, "Error during EDBputparms"},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stopped_store store;
        const std::string typed = "TYPED " + std::to_string(++round);
        auto f = std::make_unique<frmGetparms>();
        f->show();
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        f->grid().set_focus();
        edit(*f, 33, typed);
        // The failure is switched on only after the form is open and the value typed, so that
        // opening reads the file normally and the save on closing is the first thing to fail.
        if (c.error == 0) {
            install_sql_twin(&store);
            cfg.sqlstore = true;
        } else {
            io_fault_injection().failing_writes = -1;
            io_fault_injection().error = c.error;
        }
        const std::string before = drives.read_file(parmsfile);
        scripted_dialogs dialogs;
        // For the SQL store the reason has to follow the colon directly. For a drive error only
        // the words up to the colon are matched here, and the reason is looked for anywhere in the
        // message further down.
        dialogs.expect_message(std::string("The Setup Preferences file was not saved: ") + (c.error ? "" : c.reason), vbNo,
                               std::string("Preferences Not Saved"), vbYesNo + vbExclamation + vbDefaultButton2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(dialogs.remaining(), 0u);
        ASSERT_EQ(dialogs.messages().size(), 1u) << "one failed save, one message";
        EXPECT_NE(dialogs.messages()[0].find(c.reason), std::string::npos) << dialogs.messages()[0];
        EXPECT_NE(dialogs.messages()[0].find("Leave it anyway?"), std::string::npos);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->grid().text(33, 2), typed);
        EXPECT_EQ(drives.read_file(parmsfile), before);
        // The keyboard has to be back in the form once the box is answered, or the user could not
        // go on with the value that was kept.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->window(), f.get());
        io_fault_injection() = {};
        if (c.error == 0) {
            // The switch goes off before the pointer is cleared, so the SQL store is not in use
            // while none is installed. The pointer must be cleared in this round, since the store
            // is a local object that ends with it.
            cfg.sqlstore = false;
            install_sql_twin(nullptr);
        }
        f->close();
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(fileline(33), padded(lines[33], 40).substr(0, 40) + typed);
    }
}

TEST_F(frmprefs_test, nothing_changed_writes_nothing) {
    frmGetparms f;
    lines[20] = padded("Prompt of line 20", 40) + "FROM ELSEWHERE";
    write();
    const std::string before = drives.read_file(parmsfile);
    f.close();
    EXPECT_EQ(drives.read_file(parmsfile), before);
    EXPECT_FALSE(drives.exists("C:\\TALVERN\\SYSTEM\\PARMS.BAK"));
}

TEST_F(frmprefs_test, a_file_gone_meanwhile_gets_the_lines_shown_with_the_changes) {
    frmGetparms f;
    std::filesystem::remove(drives.path(parmsfile));
    edit(f, 29, "y");
    // The store asks whether to quit; going on saves what the editor holds.
    scripted_dialogs dialogs;
    // The same question comes twice in one closing, and both need No to go on.
    dialogs.expect_message("File error C:\\TALVERN\\SYSTEM\\PARMS.TXT", vbNo)
        .expect_message("File error C:\\TALVERN\\SYSTEM\\PARMS.TXT", vbNo);
    f.close();
    EXPECT_EQ(fileline(29), padded(lines[29], 40) + "Y");
    // A line nobody touched is there as well, so the missing file was rebuilt from all the lines
    // held in memory and not from the changed one alone.
    EXPECT_EQ(fileline(480), lines[480]);
}

TEST_F(frmprefs_test, find_goes_on_from_the_active_line_then_wraps_to_line_1) {
    frmGetparms f;
    f.grid().setactivecell(470, 2);
    scripted_dialogs dialogs;
    dialogs.expect_input("Enter search string", " edb ", "Search the Parameters")
        .expect_message("EDB found on Line480\r\n\r\nContinue Searching for : EDB", vbOK, "Parameters Search",
                        vbOKCancel)
        .expect_message("EDB: No more occurrences found\r\n\r\n(search started on line471)", vbOK)
        .expect_message("Continue Searching for EDB on LINE 1", vbOK, "Parameters Search", vbOKCancel)
        .expect_message("EDB found on Line468", vbOK) // found in the label
        .expect_message("EDB: No more occurrences found", vbOK);
    f.cmdFind_Click();
    EXPECT_EQ(f.grid().active_row(), 468);
    EXPECT_EQ(f.grid().active_col(), 2);
    EXPECT_EQ(f.button("cmdFind")->text().toStdString(), "Find");
    EXPECT_EQ(f.searchtext(), "");
    EXPECT_EQ(f.rememberedsearch(), "EDB");
    // The run has two matches and two ends of search, and each sound is counted twice. The next
    // test, with one match and no end, counts err.wav once, so that is the sound of a match.
    EXPECT_EQ(sounds_of("done.wav"), 2);
    EXPECT_EQ(sounds_of("err.wav"), 2);
    EXPECT_EQ(dialogs.messages().back(), "EDB: No more occurrences found");
}

TEST_F(frmprefs_test, find_cancelled_at_a_match_stops_there_and_a_blank_text_does_nothing) {
    frmGetparms f;
    scripted_dialogs dialogs;
    dialogs.expect_input("Enter search string", "prompt of line 3")
        .expect_message("PROMPT OF LINE 3 found on Line3", vbCancel);
    f.cmdFind_Click();
    EXPECT_EQ(f.grid().active_row(), 3);
    // The next search offers the last text; Cancel leaves everything as it is.
    dialogs.expect_input_cancelled("Enter search string");
    f.cmdFind_Click();
    EXPECT_EQ(dialogs.shown().back().detail, "PROMPT OF LINE 3");
    EXPECT_EQ(f.grid().active_row(), 3);
    EXPECT_EQ(sounds_of("err.wav"), 1);
}

TEST_F(frmprefs_test, the_printout_layout) {
    preference_lines p;
    for (int n = 1; n <= 120; ++n) p.setline(n, padded("Label " + trimvalue(n), 40) + "v" + trimvalue(n));
    p.setline(3, padded("Label 3", 40) + std::string(45, 'w')); // reaches column 70
    const std::vector<std::string> out = setupfileprintout(p, 1, 120);
    const std::string title = padded(padded("Setup Parameters Prompt", 40) + "Setup Parameters Setting", 70) + "Line ";
    ASSERT_EQ(out.size(), 5u + 50 + 1 + 5 + 50 + 1 + 5 + 20 + 1);
    EXPECT_EQ(out[0], std::string(30, ' ') + "SETUP FILE PRINTOUT");
    EXPECT_EQ(out[1], std::string(30, ' ') + "*******************");
    EXPECT_EQ(out[3], title);
    EXPECT_EQ(out[5], padded("Label 1", 40) + padded("v1", 30) + "[1]");
    // The printed line is cut at 75 characters, 40 of label and 35 of value. The value runs over
    // column 71, where the number would stand, so no [3] is printed.
    EXPECT_EQ(out[7], padded("Label 3", 40) + std::string(35, 'w'));
    EXPECT_EQ(out[55], "\f");
    EXPECT_EQ(out[56], out[0]);
    EXPECT_EQ(out[61], padded("Label 51", 40) + padded("v51", 30) + "[51]");
    EXPECT_EQ(out[111], "\f");
    EXPECT_EQ(out[136], padded("Label 120", 40) + padded("v120", 30) + "[120]");
    EXPECT_EQ(out.back(), std::string(75, '*'));
    EXPECT_EQ(setupfileprintout(p, 9, 8).size(), 6u); // heading and the stars
}

TEST_F(frmprefs_test, print_asks_the_range_and_writes_the_temporary_file) {
    // A start of 0, blank or beyond 800 becomes 1, and an end that is blank or beyond 800 becomes
    // 800. An end before the start, as 5 and 4, is left so and prints the heading and stars alone.
    struct {
        const char* first;
        const char* last;
        int from, to;
        const char* refused = nullptr; // the message of a line number not read whole: nothing printed
    } cases[] = {
        {"1", "618", 1, 618},   {"0", "900", 1, 800},       {"", "", 1, 800},  {"40000", "3", 1, 3}, {"5", "4", 5, 4},
        {" 2 ", " 617 ", 2, 617}, {"-5", "2", 0, 0, "-5 is below 0"}, {"abc", "", 0, 0, "abc is not a number"},
        {"2x", " 617 ", 0, 0, "2x is not a number"}, {"1", "617.6", 0, 0, "617.6 is not a whole number"},
    };
    for (const auto& c : cases) {
        frmGetparms f;
        scripted_dialogs dialogs;
        // Emptied for each case, so that a refused range is seen to write nothing and an accepted
        // one is not compared with the printout of the case before.
        drives.write_file(cfg.temptxtpath, "");
        dialogs.expect_input("Starting Line Number", c.first);
        // A refused start ends the dialog before the end line is asked for. The message begins
        // with the refused text, so "-5 is below 0" starts with the first answer and no second
        // question is expected, while "617.6 is not a whole number" does not start with "1" and
        // the second is.
        if (!c.refused || std::string(c.refused).rfind(c.first, 0) != 0) dialogs.expect_input("Ending Line Number", c.last);
        if (c.refused) dialogs.expect_message(c.refused, vbOK);
        else dialogs.expect_message("Click YES below to proceed with:", vbNo, "Printout Setup File");
        f.cmdPrintfile_Click();
        if (c.refused) {
            EXPECT_EQ(drives.read_file(cfg.temptxtpath), "") << c.first << ": nothing printed";
            f.close();
            continue;
        }
        // The end line offered is the last line that is not blank.
        EXPECT_EQ(dialogs.shown()[0].detail, "1");
        EXPECT_EQ(dialogs.shown()[1].detail, "618");
        const std::vector<std::string> expected = setupfileprintout(parmslines, c.from, c.to);
        std::string bytes;
        for (const std::string& l : expected) bytes += l + "\r\n";
        EXPECT_EQ(drives.read_file(cfg.temptxtpath), bytes) << c.first << " " << c.last;
        f.close();
    }
}

TEST_F(frmprefs_test, keyboard_edits_a_value_and_esc_saves_and_closes) {
    // show_frmGetparms at the end of the test does not return until the form is closed, so the
    // keys are handed over beforehand and run while it waits. The steps must end by closing the
    // form.
    modal_driver driver([](form& form) {
        auto& f = static_cast<frmGetparms&>(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.grid().setactivecell(29, 2);
        f.grid().set_focus();
        QTest::keyClicks(QApplication::focusWidget(), "Yes");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(f.grid().text(29, 2), "Yes");
        // Ctrl+Tab leaves the grid for the buttons; Tab goes on to Find and Enter presses it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), f.button("cmdFind"));
        {
            scripted_dialogs dialogs;
            dialogs.expect_input("Enter search string", "line 33").expect_message("found on Line33", vbCancel);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        EXPECT_EQ(f.grid().active_row(), 33);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    show_frmGetparms();
    EXPECT_EQ(fileline(29), padded(lines[29], 40) + "Y");
}

TEST_F(frmprefs_test, the_grid_has_the_keys_from_the_start_and_enter_goes_down_the_values) {
    modal_driver driver([](form& form) {
        auto& f = static_cast<frmGetparms&>(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        spreadgrid& g = f.grid();
        ASSERT_TRUE(g.has_focus()) << "not the hidden focus of Print Hardcopy";
        EXPECT_TRUE(available_area().contains(f.frameGeometry()));
        EXPECT_EQ(f.frameGeometry().topLeft(), available_area().topLeft());
        EXPECT_TRUE(g.scroll_bar());
        EXPECT_FALSE(g.cell_rect(1, 1).isEmpty()) << "the labels stay in view beside the scroll bar";
        EXPECT_TRUE(g.rect().contains(g.cell_rect(1, 2)));
        auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        key(Qt::Key_Down);
        EXPECT_EQ(g.active_row(), 2);
        // How far a page goes depends on the height of the window, so only a move past the next
        // line is checked.
        key(Qt::Key_PageDown);
        EXPECT_GT(g.active_row(), 3);
        EXPECT_EQ(g.active_col(), 2);
        // Ctrl+End goes to the last line that holds a text, Ctrl+Home to the first (Find
        // searches on from the cursor), keeping a value typed before them.
        int lastwithtext = 1;
        for (int r = 1; r <= g.maxrows(); ++r)
            for (int c = 1; c <= g.maxcols(); ++c)
                if (!g.text(r, c).empty()) lastwithtext = r;
        // Makes sure that there is an empty line below the last text; without one, the Down key
        // tested next would have nowhere to go.
        ASSERT_LT(lastwithtext, g.maxrows());
        g.setactivecell(300, 2);
        QTest::keyClicks(QApplication::focusWidget(), "7");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(g.active_row(), lastwithtext);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(g.active_row(), lastwithtext + 1) << "Down goes on to the first empty line";
        EXPECT_EQ(g.active_col(), 2);
        EXPECT_EQ(g.text(300, 2), "7");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(g.active_row(), 1);
        EXPECT_EQ(g.active_col(), 2);
        g.setactivecell(300, 2);
        key(Qt::Key_Delete);

        // Typed values, each Enter going down to the next line's value.
        g.setactivecell(29, 2);
        QTest::keyClicks(QApplication::focusWidget(), "no");
        key(Qt::Key_Return);
        EXPECT_EQ(g.active_row(), 30);
        EXPECT_EQ(g.active_col(), 2);
        key(Qt::Key_Delete); // clears line 30's value
        EXPECT_EQ(g.text(30, 2), "");
        g.setactivecell(480, 2);
        key(Qt::Key_F2); // edits the value in place
        QTest::keyClicks(QApplication::focusWidget(), "2");
        key(Qt::Key_Return);
        EXPECT_EQ(g.text(480, 2), "XEDB2");
        g.setactivecell(8, 1);
        key(Qt::Key_Backspace); // a label stays
        EXPECT_EQ(g.text(8, 1), "Prompt of line 8");
        key(Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    show_frmGetparms();
    EXPECT_EQ(fileline(29), padded(lines[29], 40) + "N");
    EXPECT_EQ(fileline(30), "Prompt of line 30");
    EXPECT_EQ(fileline(480), padded("Second store switch", 40) + "XEDB2");
}

// A value its line cannot take as a number is refused as it is typed, with what the line
// takes, and the cell gets back what it held; a value it takes, and a text on a line that
// holds no number, are kept and saved. A refused value set without an edit is refused at the
// save and not written.
TEST_F(frmprefs_test, a_typed_value_its_line_cannot_take_is_refused_where_it_is_typed) {
    // These two lines need a number to begin with, so that a refused entry has an old value to go
    // back to. They are written before the form opens and reads the file.
    lines[28] = padded(lines[28], 40) + "4";
    lines[555] = padded(lines[555], 40) + "30";
    write();
    scripted_dialogs dialogs;
    modal_driver driver([&dialogs](form& form) {
        auto& f = static_cast<frmGetparms&>(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        spreadgrid& g = f.grid();
        g.set_focus();
        const auto type = [](const char* text) {
            QTest::keyClicks(QApplication::focusWidget(), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        };
        // The refused entries for a line come before the accepted one, so the cell must go back to
        // the starting 4 or 30 each time. The entry 1,000 counts as a number and stays in the cell
        // with its comma.
        const struct {
            int line;
            const char* typed;
            const char* said; // "": taken
            const char* holds;
            const char* shown; // the cell afterwards
        } cases[] = {
            {28, "2.5", "2.5 is not a whole number", "whole numbers from -32768 to 32767", "4"},
            {28, "12Y", "12Y is not a number", "whole numbers from -32768 to 32767", "4"},
            {28, "99999", "99999 is outside the line's range", "whole numbers from -32768 to 32767", "4"},
            {555, "-40", "-40 is below 0", "whole numbers from 0 to 2147483647", "30"},
            {555, "N40", "N40 is not a number", "whole numbers from 0 to 2147483647", "30"},
            {28, "1,000", "", "", "1,000"},
            {555, "40", "", "", "40"},
            {29, "2.5Y", "", "", "2.5Y"}, // a switch line: any text
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            if (*c.said)
                dialogs.expect_message(std::string(c.said) + ": the field Preference line " + std::to_string(c.line) +
                                           " (Prompt of line " + std::to_string(c.line) + ") holds " + c.holds,
                                       vbOK, "Value Not Taken: Preference line " + std::to_string(c.line) +
                                                 " (Prompt of line " + std::to_string(c.line) + ")");
            g.setactivecell(c.line, 2);
            type(c.typed);
            EXPECT_EQ(dialogs.remaining(), 0u);
            EXPECT_EQ(g.text(c.line, 2), c.shown);
            EXPECT_EQ(g.active_row(), c.line + 1) << "Enter goes down, refused or not";
        }
        // Set without an edit: the save refuses it and writes the value last taken.
        edit(f, 555, "4O");
        dialogs.expect_message("4O is not a number: the field Preference line 555", vbOK);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_FALSE(f.isVisible());
    });
    show_frmGetparms();
    EXPECT_EQ(fileline(28), padded(lines[28], 40).substr(0, 40) + "1,000");
    EXPECT_EQ(fileline(555), padded(lines[555], 40).substr(0, 40) + "40");
    // The end of the text is no yes or no, so the switch line keeps "2.5Y" whole and is not
    // reduced to a code.
    EXPECT_EQ(fileline(29), padded(lines[29], 40).substr(0, 40) + "2.5Y");
}

} // namespace
} // namespace tlv
