// Column arrangements: the standard tables, the check with and without its messages, the
// arrangement a screen uses, and the editor frmRemap (opening files, the cell rules, saving,
// read-only mode and the keyboard).
#include "store/columnarrange.h"
#include "app/frmremap.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/files.h"
#include "common/text.h"
#include "support/drive_faults.h"
#include "support/modal_driver.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace tlv {
namespace {

// The file image of a table: the mode word, then every field on its own line.
std::string file_image(const text_table& t, std::string_view mode, int rows = -1) {
    std::string out = std::string(mode) + "\r\n";
    // A negative count means the whole table. A smaller count leaves the last rows out, as 38 does
    // for a job table of 39 rows.
    const int n = rows < 0 ? t.rows() : rows;
    for (int r = 1; r <= n; ++r)
        for (int f = 1; f <= t.fields(); ++f) out += t(r, f) + "\r\n";
    return out;
}

class columnarrange_test : public ::testing::Test {
  protected:
    // The members are built before this body runs, so drive C is in place when the sound file is
    // written. The misc folder is made here because the arrangement files are written into it.
    columnarrange_test() {
        drives.write_file("C:\\err.wav", "");
        cfg.errorsoundfile = "C:\\err.wav";
        makefolder(cfg.miscfolder);
    }
    // Error sounds played so far.
    int errorsounds() const { return static_cast<int>(sound.played.size()); }

    temp_drive drives{"C"};
    recording_sound sound;
};

TEST_F(columnarrange_test, standard_tables_follow_their_screen_and_preferences) {
    const text_table jobs = standardremaptable(remap_screen::jobs);
    const text_table est = standardremaptable(remap_screen::estimating);
    const text_table rel = standardremaptable(remap_screen::releases);
    ASSERT_EQ(jobs.rows(), 39);
    ASSERT_EQ(rel.rows(), 32);
    // A standard table must pass its own check and start with its new fields equal to its standard
    // ones: fields 2 to 4 (position, characters, ON or OFF) are repeated in fields 5 to 7, hence f
    // + 3. The standard position of a row is its row number, so row 8 holds "8".
    for (const text_table* t : {&jobs, &est, &rel}) {
        EXPECT_TRUE(checkremaparray(*t, false));
        for (int r = 1; r <= t->rows(); ++r) {
            EXPECT_EQ((*t)(r, remap_stdcol), trimvalue(r));
            for (int f = 2; f <= 4; ++f) EXPECT_EQ((*t)(r, f + 3), (*t)(r, f)) << r;
        }
    }
    // The job and estimating screens share one list of columns but differ in single cells: row 8
    // is "Unsh" on one and "Tons" on the other, and rows 10 and 25 are OFF for jobs and ON for
    // estimating.
    EXPECT_EQ(jobs(2, remap_name), "Job Name");
    EXPECT_EQ(jobs(8, remap_name), "Unsh");
    EXPECT_EQ(est(8, remap_name), "Tons");
    EXPECT_EQ(jobs(13, remap_name), "City, ST  Zip");
    EXPECT_EQ(jobs(21, remap_name), "Estimating Note #1");
    EXPECT_EQ(jobs(30, remap_name), "Estimating Note #10");
    EXPECT_EQ(jobs(10, remap_stdonoff), "OFF");
    EXPECT_EQ(est(10, remap_stdonoff), "ON");
    EXPECT_EQ(jobs(25, remap_stdonoff), "OFF");
    EXPECT_EQ(est(25, remap_stdonoff), "ON");
    EXPECT_EQ(est(11, remap_stdonoff), "OFF");
    EXPECT_EQ(jobs(39, remap_name), "EstCompar");
    EXPECT_EQ(rel(20, remap_name), "Note #1");
    EXPECT_EQ(rel(29, remap_name), "Note #10");
    EXPECT_EQ(rel(32, remap_stdchars), "11");
    EXPECT_EQ(rel(2, remap_stdonoff), "OFF");

    // The preferences are read when a table is built, so the tables are asked for again here. Both
    // are switched on together, so these checks don't tell which of them causes which change. On
    // the jobs screen "Job Name" moves from row 2 to row 3, behind "Contractor".
    cfg.parmline72 = true;
    cfg.parmline244 = true;
    EXPECT_EQ(standardremaptable(remap_screen::jobs)(2, remap_name), "Contractor");
    EXPECT_EQ(standardremaptable(remap_screen::jobs)(3, remap_name), "Job Name");
    EXPECT_EQ(standardremaptable(remap_screen::releases)(3, remap_stdonoff), "ON");
}

// Each case changes one field of a fresh standard table, so a failure can only come from that
// field. Row 20 passes with 35 characters and fails with 36, although the editor's own cell rule
// stops at 33 for the jobs screen. "04" passes as a position because it reads as 4, the place row
// 4 already has. ON and OFF are taken in either case and with a space in front.
TEST_F(columnarrange_test, the_check_passes_and_fails_single_fields) {
    struct {
        remap_screen screen;
        int row;
        int field;
        const char* value;
        bool passes;
    } cases[] = {
        {remap_screen::jobs, 20, remap_newchars, "34", true},
        {remap_screen::jobs, 20, remap_newchars, "35", true},
        {remap_screen::jobs, 20, remap_newchars, "36", false},
        {remap_screen::releases, 20, remap_newchars, "35", true},
        {remap_screen::releases, 20, remap_newchars, "36", false},
        {remap_screen::releases, 21, remap_newchars, "16", false},
        {remap_screen::jobs, 4, remap_newchars, "0", false},
        {remap_screen::jobs, 4, remap_newchars, "", false},
        {remap_screen::jobs, 4, remap_newchars, "1abc", false},
        {remap_screen::jobs, 4, remap_newchars, "1.5", false},
        {remap_screen::jobs, 4, remap_newchars, "+1", true},
        {remap_screen::jobs, 4, remap_newonoff, " on", true},
        {remap_screen::jobs, 4, remap_newonoff, "Off", true},
        {remap_screen::jobs, 4, remap_newonoff, "ONN", false},
        {remap_screen::jobs, 4, remap_newonoff, "", false},
        {remap_screen::jobs, 4, remap_newcol, "", false},
        {remap_screen::jobs, 4, remap_newcol, "04", true},
        {remap_screen::jobs, 4, remap_newcol, "4x", false},
    };
    for (const auto& c : cases) {
        text_table t = standardremaptable(c.screen);
        t(c.row, c.field) = c.value;
        EXPECT_EQ(checkremaparray(t, false), c.passes)
            << "row " << c.row << " field " << c.field << " '" << c.value << "'";
    }
    // With its messages switched off the check must be silent as well, even for the cases that
    // fail. The count covers the whole loop.
    EXPECT_EQ(errorsounds(), 0);
}

TEST_F(columnarrange_test, the_check_reports_positions_that_are_not_a_permutation) {
    text_table t = standardremaptable(remap_screen::jobs);
    // Row 5 gives up position 5 for 3, which is within the range but already taken by row 3. One
    // wrong cell therefore gives two messages, one for the doubled position and one for the gap,
    // each with its own error sound.
    t(5, remap_newcol) = "3"; // two rows at 3, none at 5
    scripted_dialogs dialogs;
    // The first message offers Cancel too; answering OK lets the check go on to the second.
    dialogs.expect_message("New column position3 appears2 times!", vbOK, "Invalid New Column Position Entries",
                           vbOKCancel)
        .expect_message("New column position5 appears0 times!", vbOK, "Invalid New Column Position Entries");
    EXPECT_FALSE(checkremaparray(t, true));
    EXPECT_EQ(errorsounds(), 2);
}

TEST_F(columnarrange_test, the_check_names_the_column_and_cancel_ends_it) {
    text_table t = standardremaptable(remap_screen::jobs);
    // 40 is one past the last of the 39 columns. The second bad field in the same row shows that
    // Cancel ends the check: the script holds one message only, so nothing about "maybe" is
    // expected.
    t(2, remap_newcol) = "40";
    t(2, remap_newonoff) = "maybe";
    scripted_dialogs dialogs;
    dialogs.expect_message("'New Col Position' must be between 2 and39", vbCancel, "Col Name:Job Name");
    EXPECT_FALSE(checkremaparray(t, true));
}

TEST_F(columnarrange_test, a_screen_uses_a_custom_file_only_when_allowed_and_valid) {
    text_table custom = standardremaptable(remap_screen::jobs);
    // Swapping two positions keeps every position used once, so the table still passes the check
    // while differing from the standard one: row 2 now goes to 3 and row 3 to 2.
    std::swap(custom(2, remap_newcol), custom(3, remap_newcol));
    const std::string path = remapfilepath(remap_screen::jobs);
    EXPECT_EQ(path, "C:\\TALVERN\\SYSTEM\\misc\\rmjob.dat");
    drives.write_file(path, file_image(custom, "custom"));

    // A valid custom file is on the drive, but the setting that allows it has not been switched on
    // yet, so the standard table is used.
    EXPECT_EQ(activeremaptable(remap_screen::jobs), standardremaptable(remap_screen::jobs));
    cfg.remapallowed = true;
    EXPECT_EQ(activeremaptable(remap_screen::jobs), custom);
    // The fields are still the swapped ones; the mode word alone makes the screen ignore them.
    drives.write_file(path, file_image(custom, "Standard"));
    EXPECT_EQ(activeremaptable(remap_screen::jobs), standardremaptable(remap_screen::jobs));
    // After the swap row 3 already holds position 2, so now 2 appears twice and 4 is missing. The
    // mode word is right, which leaves the failed check as the reason for falling back to the
    // standard table.
    custom(4, remap_newcol) = "2";
    drives.write_file(path, file_image(custom, "Custom"));
    EXPECT_EQ(activeremaptable(remap_screen::jobs), standardremaptable(remap_screen::jobs));
}

// ---- the editor ------------------------------------------------------------------------------

class frmremap_test : public columnarrange_test {
  protected:
    // The editor opened on the screen of the working mode.
    std::unique_ptr<frmRemap> open() {
        // The window isn't shown here, so Form_Activate is called by hand. The screen is picked
        // from the working mode at this point, so a test has to set app.estimatingmode before
        // calling open().
        auto f = std::make_unique<frmRemap>();
        f->Form_Activate();
        return f;
    }
    // A user edit of a cell, as the grid reports it.
    static void edit(frmRemap& f, int row, int col, std::string_view text) {
        // Setting the text alone does not stand for a user's edit; the change handler has to be
        // called after it, once the cell holds the typed text. Note the order of arguments:
        // set_text takes the row first, vaSpread1_Change the column first.
        f.grid().set_text(row, col, text);
        f.vaSpread1_Change(col, row);
    }
};

TEST_F(frmremap_test, opening_without_a_file_shows_the_standard_table) {
    app.imperialmode = false;
    auto f = open();
    EXPECT_EQ(f->screen(), remap_screen::jobs);
    EXPECT_EQ(f->mode(), "Standard");
    EXPECT_TRUE(f->option("optStandard")->isChecked());
    EXPECT_TRUE(f->option("optJobmas")->isChecked());
    EXPECT_EQ(f->table(), standardremaptable(remap_screen::jobs));
    EXPECT_EQ(f->grid().maxrows(), 39);
    EXPECT_EQ(f->grid().text(13, 1), "City, ST  Zip");
    // Row 0 of the grid is its heading.
    EXPECT_EQ(f->grid().text(0, 5), "New Col #");
    // The standard columns are for reading only. In row 1 the new position is locked too, since
    // the first column keeps its place; that is why the positions a user may type start at 2.
    EXPECT_TRUE(f->grid().locked(5, 4));
    EXPECT_TRUE(f->grid().locked(1, 5));
    EXPECT_FALSE(f->grid().locked(2, 5));
    EXPECT_EQ(f->grid().max_length(6), 3);
    EXPECT_FALSE(f->changed());
    // The length mode is not the editor's to change.
    EXPECT_FALSE(app.imperialmode);
}

TEST_F(frmremap_test, opening_files_old_and_odd) {
    // A job file of 38 rows gets row 39 at its defaults.
    text_table t = standardremaptable(remap_screen::estimating);
    // A swap makes the table differ from the standard one and still pass the check, also once the
    // absent row 39 has been filled in at position 39.
    std::swap(t(4, remap_newcol), t(5, remap_newcol));
    drives.write_file(remapfilepath(remap_screen::estimating), file_image(t, "custom", 38));
    app.estimatingmode = true;
    {
        // The block closes this form's life before the second one is opened on the other screen.
        auto f = open();
        EXPECT_EQ(f->screen(), remap_screen::estimating);
        EXPECT_EQ(f->grid().text(39, 1), "EstCompar");
        EXPECT_EQ(f->grid().text(39, 7), "ON");
        EXPECT_EQ(f->grid().text(4, 5), "5");
        EXPECT_EQ(f->mode(), "custom");
        EXPECT_TRUE(f->option("OptCustom")->isChecked());
        EXPECT_TRUE(checkremaparray(f->table(), false));
    }
    // A releases file from the days of 8-character release numbers; another mode word.
    text_table r = standardremaptable(remap_screen::releases);
    // The file says 8 characters for row 1 in both the standard and the new field, and both must
    // come up as 12. The 4 in row 9 is an ordinary choice of the user and has to survive the same
    // reading.
    r(1, remap_stdchars) = "8";
    r(1, remap_newchars) = "8";
    r(9, remap_newchars) = "4";
    drives.write_file(remapfilepath(remap_screen::releases), file_image(r, "Mixed"));
    app.estimatingmode = false;
    auto f = open();
    // Nothing has been edited yet, so the switch asks nothing and needs no scripted dialogs.
    f->option("optRel")->click();
    EXPECT_EQ(f->screen(), remap_screen::releases);
    EXPECT_EQ(f->grid().maxrows(), 32);
    EXPECT_EQ(f->grid().text(1, 3), "12");
    EXPECT_EQ(f->grid().text(1, 6), "12");
    EXPECT_EQ(f->grid().text(9, 6), "4");
    EXPECT_EQ(f->mode(), "Standard");
    EXPECT_TRUE(f->option("optStandard")->isChecked());
}

// Each case types one text into a cell of a newly opened form and compares what the cell shows
// afterwards. A refused position leaves the cell blank, while a refused character count on the
// jobs screen falls back to a number, as 34 becomes 33 in row 20. An empty ON or OFF cell is taken
// without a sound here and only reported by the check at closing.
TEST_F(frmremap_test, cell_rules) {
    struct {
        remap_screen screen;
        int row, col;
        const char* typed;
        const char* shown;
        const char* message; // "" for none
        bool sound;
    } cases[] = {
        {remap_screen::jobs, 5, 5, "05", "5", "", false},
        {remap_screen::jobs, 5, 5, "1", "", "Column position must be between 2 and39", true},
        {remap_screen::jobs, 5, 5, "0", "", "Column position must be between 2 and39", true},
        {remap_screen::jobs, 5, 5, "40", "", "Column position must be between 2 and39", true},
        {remap_screen::releases, 5, 5, "33", "", "Column position must be between 2 and32", true},
        {remap_screen::jobs, 20, 6, "33", "33", "", false},
        {remap_screen::jobs, 20, 6, "34", "33", "Maximum characters must be no greater than33", true},
        {remap_screen::jobs, 11, 6, "31", "30", "Maximum characters must be no greater than30", true},
        {remap_screen::jobs, 11, 6, "0", "30", "Maximum characters must be no greater than30", true},
        {remap_screen::releases, 20, 6, "33", "33", "", false},
        {remap_screen::releases, 20, 6, "34", "15", "Maximum characters must be no greater than15", true},
        {remap_screen::jobs, 5, 7, "off", "OFF", "", false},
        {remap_screen::jobs, 5, 7, " On ", "ON", "", false},
        {remap_screen::jobs, 5, 7, "ONN", "", "", true},
        {remap_screen::jobs, 5, 7, "", "", "", false},
    };
    for (const auto& c : cases) {
        auto f = open();
        if (c.screen == remap_screen::releases) f->optRel_Click();
        scripted_dialogs dialogs;
        if (*c.message) dialogs.expect_message(c.message, vbOK);
        // The sounds add up over all the cases, so each one is judged by whether the count rose
        // during its own edit.
        const int before = errorsounds();
        edit(*f, c.row, c.col, c.typed);
        EXPECT_EQ(f->grid().text(c.row, c.col), c.shown) << c.typed;
        EXPECT_EQ(errorsounds() > before, c.sound) << c.typed;
        // Even an entry that was refused or tidied counts as a change, so closing the form asks
        // about saving in every case.
        EXPECT_TRUE(f->changed());
        f->grid().set_text(c.row, c.col, f->table()(c.row, c.col)); // the check passes at closing
        dialogs.expect_message("Save changes to file", vbNo).expect_message("Any changes have been discarded", vbOK);
        f->close();
    }
}

TEST_F(frmremap_test, saving_on_close_writes_the_file_after_the_check) {
    auto f = open();
    // 2 lies within the range the cell rule allows, so the edit itself says nothing. Doubled
    // positions show only when the whole table is checked at closing.
    edit(*f, 5, 5, "2");  // two rows at 2, none at 5
    // This makes the mode word in the file "Custom". Left at "Standard", the screens would ignore
    // the file for that reason and the last check of this test would prove nothing about the
    // failed table.
    f->OptCustom_Click();
    scripted_dialogs dialogs;
    // The check warns but does not block: after both messages are answered with OK, the save is
    // still offered and carried out.
    dialogs.expect_message("New column position2 appears2 times!", vbOK)
        .expect_message("New column position5 appears0 times!", vbOK)
        .expect_message("Save changes to file", vbYes, "Column Rearrangement")
        .expect_message("Your changes have been save to file", vbOK, "Column Rearrangement");
    f->close();
    const std::string written = drives.read_file(remapfilepath(remap_screen::jobs));
    std::vector<std::string> lines;
    int count = 0;
    splitlines(written, lines, count);
    // 274 is one line for the mode word plus 39 rows of 7 fields.
    ASSERT_EQ(count, 274);
    EXPECT_EQ(lines[1], "Custom");
    EXPECT_EQ(lines[1 + 4 * 7 + 5], "2"); // row 5, field 5
    // The screens refuse it, since it fails the check.
    cfg.remapallowed = true;
    EXPECT_EQ(activeremaptable(remap_screen::jobs), standardremaptable(remap_screen::jobs));
}

TEST_F(frmremap_test, discarding_and_read_only_mode_write_nothing) {
    for (bool readonly : {false, true}) {
        cfg.readonlymode = readonly;
        auto f = open();
        edit(*f, 6, 7, "OFF");
        scripted_dialogs dialogs;
        // In read-only mode the answer is Yes, so that the refusal comes from the mode and not
        // from the user; otherwise No is what discards the edit.
        dialogs.expect_message("Save changes to file", readonly ? vbYes : vbNo);
        if (readonly) dialogs.expect_message("have NOT been saved", vbOK, "Column Rearrangement");
        else dialogs.expect_message("Any changes have been discarded", vbOK);
        f->close();
        EXPECT_FALSE(drives.exists(remapfilepath(remap_screen::jobs)));
    }
}

// A save that fails (a missing folder, a full or read-only drive) is said once and asks to
// leave, No first: No keeps the screen, its edits and the keys on the grid, both on closing
// and on choosing another screen; Yes leaves without the edits.
TEST_F(frmremap_test, a_write_that_fails_asks_no_first_and_stays_with_the_edits) {
    const std::string path = remapfilepath(remap_screen::jobs);
    // This is the part all the failures have in common. The reason that follows it differs with
    // the fault and is looked for separately below.
    const std::string said = "The column arrangement " + path + " was not saved: " + path;
    // The second button is No, so a user who just presses Enter stays with the edits.
    constexpr int leavestyle = vbYesNo + vbExclamation + vbDefaultButton2;
    struct fault {
        const char* name;
        std::optional<test::drive_fault> drive; // none: the folder is gone
        const char* reason;
    };
    // The missing folder has an empty reason, which is found in any text, so for that case only
    // the common part of the message is really tested.
    const fault faults[] = {{"no folder", std::nullopt, ""},
                            {"full drive", test::drive_faults[0], test::drive_faults[0].reason},
                            {"read-only drive", test::drive_faults[1], test::drive_faults[1].reason}};
    for (const fault& c : faults) {
        SCOPED_TRACE(c.name);
        // The first round removes this folder, and the later ones need it back so that only the
        // drive fault is at work.
        makefolder(cfg.miscfolder);
        auto f = open();
        f->show();
        f->activateWindow();
        // The keys below go to whichever widget has the focus, and that needs an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        edit(*f, 6, 7, "OFF");
        // The fault is brought in after opening and editing, so that only the save meets it. The
        // failing drive stays in force to the end of the round, through all three attempts to
        // save.
        if (!c.drive) std::filesystem::remove_all(drives.path(cfg.miscfolder));
        std::optional<test::failing_drive> failing;
        if (c.drive) failing.emplace(*c.drive);
        scripted_dialogs dialogs;
        dialogs.expect_message("Save changes to file", vbYes)
            .expect_message(said, vbNo, "Column Rearrangement", leavestyle);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->grid().has_focus());
        dialogs.expect_message("Save changes to file", vbYes)
            .expect_message(said, vbNo, "Column Rearrangement", leavestyle);
        // Choosing another screen tries to save first. As that fails and the user stays, the
        // option button has to go back to the jobs screen along with the screen itself.
        f->option("optRel")->click();
        EXPECT_EQ(f->screen(), remap_screen::jobs);
        EXPECT_TRUE(f->option("optJobmas")->isChecked());
        EXPECT_EQ(dialogs.remaining(), 0u);
        // Two attempts, by Escape and by the other screen, give two messages each: the question
        // and the failure. Entry 1 is therefore the first failure message.
        ASSERT_EQ(dialogs.shown().size(), 4u) << "one message a save";
        EXPECT_NE(dialogs.shown()[1].text.find(c.reason), std::string::npos) << dialogs.shown()[1].text;
        EXPECT_TRUE(f->changed());
        EXPECT_EQ(f->grid().text(6, 7), "OFF");
        EXPECT_FALSE(drives.exists(path));
        // The third attempt answers Yes to leaving, which closes the form and drops the edits
        // although nothing was written.
        dialogs.expect_message("Save changes to file", vbYes).expect_message(said, vbYes);
        f->close();
        EXPECT_FALSE(f->isVisible());
        EXPECT_FALSE(drives.exists(path));
        // Each round has three failed saves with one sound each, and the count is never reset: 3,
        // 6 and 9. The loop variable is a reference into the array, so its distance from the start
        // gives the round.
        EXPECT_EQ(errorsounds(), 3 * (&c - faults + 1));
    }
}

// Another workstation saved the arrangement after it was opened here: asked before the save;
// Yes keeps its file in KEPT first, No writes nothing and (asked to leave, No) stays.
TEST_F(frmremap_test, an_arrangement_another_workstation_saved_is_not_written_over_unasked) {
    const std::string path = remapfilepath(remap_screen::jobs);
    const std::string theirs = file_image(standardremaptable(remap_screen::jobs), "Standard");
    auto f = open();
    edit(*f, 6, 7, "OFF");
    // There was no file when the form was opened, so this one can only have come from elsewhere in
    // the meantime. That difference is what the save has to notice.
    drives.write_file(path, theirs);
    scripted_dialogs dialogs;
    dialogs.expect_message("Save changes to file", vbYes)
        .expect_message("Another workstation saved the column arrangement", vbNo, "Saved on Another Workstation")
        .expect_message("The column arrangement " + path + " was not saved: another workstation", vbNo,
                        "Column Rearrangement");
    f->close();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(f->changed());
    EXPECT_EQ(drives.read_file(path), theirs);
    // Refusing once settles nothing for good: the next close asks both questions again. With Yes,
    // the other file must be in KEPT before this arrangement takes its place.
    dialogs.expect_message("Save changes to file", vbYes)
        .expect_message("Another workstation saved the column arrangement", vbYes)
        .expect_message("What the other workstation saved is kept as C:\\TALVERN\\DATA\\KEPT\\rmjob.dat.", vbOK)
        .expect_message("Your changes have been save to file", vbOK);
    f->close();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(drives.read_file("C:\\TALVERN\\DATA\\KEPT\\rmjob.dat"), theirs);
    // The fields of row 6 in file order: name, standard position, characters and ON, then the new
    // three. Only the last one differs, which is the edit made here.
    EXPECT_NE(drives.read_file(path).find("Ctons\r\n6\r\n5\r\nON\r\n6\r\n5\r\nOFF\r\n"), std::string::npos);
}

TEST_F(frmremap_test, choosing_another_screen_offers_to_save_first) {
    auto f = open();
    f->optRel_Click(); // nothing changed: no question
    EXPECT_EQ(f->screen(), remap_screen::releases);
    edit(*f, 3, 7, "ON");
    scripted_dialogs dialogs;
    dialogs.expect_message("Save changes to file", vbYes).expect_message("Your changes have been save to file", vbOK);
    // The save belongs to the screen being left, so the releases file is written although the jobs
    // button was clicked. The new screen then starts without changes, and closing asks nothing.
    f->option("optJobmas")->click();
    EXPECT_EQ(f->screen(), remap_screen::jobs);
    EXPECT_FALSE(f->changed());
    EXPECT_TRUE(drives.exists(remapfilepath(remap_screen::releases)));
    f->close(); // unchanged: no question
}

TEST_F(frmremap_test, keyboard_alone_edits_cells_changes_screen_and_closes) {
    // show_frmRemap holds the test until the form closes, so the steps are handed to the driver
    // beforehand and run while the form is open. They must end by closing it.
    modal_driver driver([](form& form) {
        auto& f = static_cast<frmRemap&>(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        // Types into a cell and ends the edit with Enter.
        auto type_into = [&](int row, int col, const char* text) {
            f.grid().setactivecell(row, col);
            f.grid().set_focus();
            // The focus widget is asked for anew for each step, because typing can move the focus
            // from the grid to the cell's own editor.
            QTest::keyClicks(QApplication::focusWidget(), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        };
        type_into(6, 7, "off");
        EXPECT_EQ(f.grid().text(6, 7), "OFF");
        // Alt+S reaches the screen choices from the grid; Down picks the releases screen.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), f.option("optJobmas"));
        {
            // The block ends this script before the next one is set up for the Escape below. Its
            // second text is only part of the message, which is enough for a match.
            scripted_dialogs dialogs;
            dialogs.expect_message("Save changes to file", vbYes).expect_message("save to file", vbOK);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        }
        EXPECT_EQ(f.screen(), remap_screen::releases);
        type_into(2, 7, "on");
        scripted_dialogs dialogs;
        dialogs.expect_message("Save changes to file", vbYes).expect_message("save to file", vbOK);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    show_frmRemap();
    // The form has closed by now, so both saves are finished: the jobs file from the change of
    // screen, the releases file from Escape.
    const std::string jobs = drives.read_file(remapfilepath(remap_screen::jobs));
    EXPECT_NE(jobs.find("Ctons\r\n6\r\n5\r\nON\r\n6\r\n5\r\nOFF\r\n"), std::string::npos);
    const std::string releases = drives.read_file(remapfilepath(remap_screen::releases));
    EXPECT_NE(releases.find("DESC\r\n2\r\n5\r\nOFF\r\n2\r\n5\r\nON\r\n"), std::string::npos);
}

} // namespace
} // namespace tlv

namespace tlv {
namespace {

TEST_F(frmremap_test, after_a_screen_choice_the_grid_has_the_keys_and_delete_clears_a_cell) {
    modal_driver driver([](form& form) {
        auto& f = static_cast<frmRemap&>(form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_TRUE(available_area().contains(f.frameGeometry()));
        auto* help = f.findChild<QPlainTextEdit*>("txtHelp");
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isEnabled()) << "readable, not greyed";
        EXPECT_TRUE(help->isReadOnly());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // the releases screen
        // Lets events still waiting after the change of screen run before the focus is checked.
        QApplication::processEvents();
        EXPECT_EQ(f.screen(), remap_screen::releases);
        ASSERT_TRUE(f.grid().has_focus());

        f.grid().setactivecell(3, 7);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        EXPECT_EQ(f.grid().text(3, 7), "");
        EXPECT_TRUE(f.changed()) << "a cleared cell is an edit";
        f.grid().setactivecell(3, 2);
        // Column 2 belongs to the standard arrangement and is locked, so the key must leave its
        // text alone.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace); // locked: stays
        EXPECT_FALSE(f.grid().text(3, 2).empty());
        scripted_dialogs dialogs;
        // The cleared cell is neither ON nor OFF, so the check at closing reports it first; after
        // OK the save is offered as usual and declined.
        dialogs.expect_message("'New ON or OFF' must be either: ON or OFF", vbOK)
            .expect_message("Save changes to file", vbNo)
            .expect_message("discarded", vbOK);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    show_frmRemap();
}

} // namespace
} // namespace tlv
