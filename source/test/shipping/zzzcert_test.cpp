// The Mill Cert Database screen on a fixture certificate file: the count box, paging and the
// record appended below the last one, the edit rules (dates, coatings, ".", duplicates,
// size-grades), Insert and Delete, the sorts, search and purge, and what reaches the file when
// the screen closes (nothing unchanged; a single record; another workstation's change; a
// failed load; read-only mode).
#include "shipping/zzzcert.h"

#include "common/dates.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/keys.h"
#include "records/fieldtable.h"
#include "shipping/millcertrules.h"
#include "support/drive_faults.h"
#include "support/moving_keys.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "support/test_clock.h"

#include <QLineEdit>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace tlv {
namespace {

// Drives the screen against a certificate file on a temporary drive, then checks the list in
// memory, the grid, the dialogs shown and the bytes left in the file. A test writes its heats,
// opens the screen, which loads them, and then either calls the grid's handlers directly or sends
// real Qt keys to the focused widget. Dialogs are answered from a script, so an expected message
// is queued before the action that brings it up. Records count from 1 and are shown 25 to a page,
// so grid row and record number agree on the first page alone: record 28 is row 3 of the page that
// starts at 26.
const char* const certpath = "C:\\TALVERN\\DATA\\SHIPPER\\MILLCERT\\CERTFILE";

// Builds one heat with a valid size-grade. Field 4 holds two values of 8 characters: the first
// half is the Entered date, shown in column 5, and the second half is the coating, shown in column
// 4. The coating is left empty here, which is what makes leaving column 4 stamp a date.
certrec heatrec(std::string_view company, std::string_view number, std::string_view entered = "") {
    certrec r{};
    r.certfld[1] = company;
    r.certfld[2] = number;
    r.certfld[3] = "#5-60";
    setcerthalf(r, 4, 1, entered);
    setcerthalf(r, 4, 2, "");
    return r;
}

// Each test gets its own drive, clock, sounds and dialog script. The helpers act on the screen
// held in `screen`; a second screen in the same test has to be driven by hand.
class MillCertScreen : public ::testing::Test {
  protected:
    temp_drive drive;
    test_clock clock;
    recording_sound sound;
    scripted_dialogs dialogs;
    std::unique_ptr<zzzcert> screen;

    MillCertScreen() {
        cfg.datadrive = "C:";
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\MISC\\";
        // Today is fixed, so a stamped date is exactly 06/15/26 and differs from the dates the
        // fixture heats carry.
        fix_system_date(2026, 6, 15);
        drive.write_file("C:\\ERROR.WAV", "RIFF");
        cfg.errorsoundfile = "C:\\ERROR.WAV";
        // The two materials the size-grade rule can find: a typed #5 becomes #5-60 and #6 becomes
        // #6-60. Any other size is refused.
        test::put_material(1, "R", "I", "#5", "#5-60");
        test::put_material(2, "R", "I", "#6", "#6-60");
    }
    // The screen goes first, while the drive, clock, sound and dialogs it was opened with still
    // exist. Declaring it as the last member gives the same order.
    ~MillCertScreen() override { screen.reset(); }

    // Writes the records back to back with no header, so record n starts at byte (n - 1) * 368.
    void writeheats(const std::vector<certrec>& heats) {
        std::string image;
        for (const certrec& r : heats) image += encode_record(r);
        drive.write_file(certpath, image);
    }
    // n heats H1..Hn of company M.
    void writecount(int n) {
        // The heats share company, size-grade and Entered date, so only the heat number tells them
        // apart, and an Entered date other than 01/02/19 was put there by the screen.
        std::vector<certrec> heats;
        for (int i = 1; i <= n; ++i) heats.push_back(heatrec("M", "H" + std::to_string(i), "01/02/19"));
        writeheats(heats);
    }
    // The new screen is built before the old one is destroyed. A reference from an earlier call is
    // dead after the next call or after `screen.reset()`.
    zzzcert& open() {
        screen = std::make_unique<zzzcert>();
        return *screen;
    }
    std::string countbox() const { return screen->textbox("txtWhichline")->text().toStdString(); }
    // Calls the handler directly without Shift or Ctrl, so the window need not be shown or have
    // the focus. Tests of a Ctrl key call zgrid_KeyDown themselves.
    void key(int code) {
        int k = code;
        screen->zgrid_KeyDown(k, 0);
    }
    // Types a text into a cell of the page shown and commits it.
    void type(int row, int col, std::string_view text) {
        // Row is the row on the page shown, not the record number. Mind the order of arguments:
        // the grid's own calls take row then column, while zgrid_Change takes column then row.
        screen->zgrid().setactivecell(row, col);
        screen->zgrid().set_text(row, col, text);
        screen->zgrid_Change(col, row);
    }
    // True when the screen lets the cursor go, false when the handler sets cancel. Column comes
    // before row here, unlike in type().
    bool leave(int col, int row, int newcol, int newrow) {
        bool cancel = false;
        screen->zgrid_LeaveCell(col, row, newcol, newrow, cancel);
        return !cancel;
    }
    // Takes a record number of the whole list, whatever page is shown. The field is padded to its
    // width, hence the trim.
    std::string heat(int rec) const { return trimvalue(screen->certrecs[static_cast<std::size_t>(rec)].certfld[2]); }
    std::string filebytes() const { return drive.read_file(certpath); }
};

TEST_F(MillCertScreen, AnEmptyFileShowsOneRecordAndOneHeat) {
    drive.write_file(certpath, "");
    zzzcert& s = open();
    EXPECT_EQ(s.count(), 1);
    EXPECT_EQ(countbox(), " 1 Heat");
    EXPECT_EQ(s.zgrid().text(0, 1), "Mill Company");
    EXPECT_EQ(s.zgrid().text(0, 25), "Date");
    // The file is rewritten under the first screen and a second one is opened on it, so the count
    // and its plural come from a fresh load.
    writecount(3);
    open();
    EXPECT_EQ(countbox(), " 3 Heats");
}

TEST_F(MillCertScreen, DownOnTheLastRecordAppendsOnlyBelowAHeatNumber) {
    writecount(2);
    zzzcert& s = open();
    // Record 2, column 3: the appended record takes the cursor in the same column.
    s.zactivateindex(2, 3);
    key(vk_down);
    EXPECT_EQ(s.count(), 3);
    EXPECT_EQ(s.zgrid().active_row(), 3);
    EXPECT_EQ(s.zgrid().active_col(), 3);
    key(vk_down);
    EXPECT_EQ(s.count(), 3) << "record 3 has no heat number";
    EXPECT_EQ(s.zgrid().active_row(), 3);
    EXPECT_FALSE(s.certlistchanged) << "a new empty record is no change";
}

TEST_F(MillCertScreen, DownOnRow25AppendsRecord26OnPage2AndPagingKeysMoveByPages) {
    writecount(25);
    zzzcert& s = open();
    // Record 25 is the last row of page 1, so the record appended below it must open a new page:
    // page top 26, row 1, with the record number 26 in column 0.
    s.zactivateindex(25, 2);
    key(vk_down);
    EXPECT_EQ(s.count(), 26);
    EXPECT_EQ(s.certpagetop, 26);
    EXPECT_EQ(s.zgrid().active_row(), 1);
    EXPECT_EQ(s.zgrid().text(1, 0), "26");
    key(vk_prior);
    EXPECT_EQ(s.certpagetop, 1);
    key(vk_next);
    EXPECT_EQ(s.certpagetop, 26);
    key(vk_home);
    EXPECT_EQ(s.certpagetop, 26) << "one Home stays on the page";
    key(vk_home);
    EXPECT_EQ(s.certpagetop, 1);
    key(vk_end);
    key(vk_end);
    EXPECT_EQ(s.certpagetop, 1) << "End End goes to the last heat, not to the empty record after it";
    EXPECT_EQ(s.zgrid().active_row(), 25);
}

// Leaving an empty coating cell stamps today's date on the heat left, also when the key jumps to
// another page: never on the heat the new page shows on that row.
TEST_F(MillCertScreen, APageJumpStampsTheHeatLeftAndNoOther) {
    // `from` is the record left and `to` the record the key lands on. `untouched` is the record
    // that shares the grid row of `from` on the new page. Record 55 is row 5 of the page starting
    // at 51, so after Ctrl+Home row 5 shows record 5; a stamp made by grid row after the page
    // changed would land there.
    struct jump_case {
        const char* what;
        int from, key, shift, to, untouched;
    };
    const jump_case cases[] = {
        {"Ctrl+Home", 55, vk_home, ctrl_mask, 1, 5},
        {"Ctrl+End", 5, vk_end, ctrl_mask, 60, 55},
        {"Page Down", 5, vk_next, 0, 26, 30},
        {"Page Up", 30, vk_prior, 0, 1, 5},
    };
    for (const jump_case& c : cases) {
        SCOPED_TRACE(c.what);
        writecount(60);
        zzzcert& s = open();
        // Column 4 is the coating, empty in these heats, so leaving it brings on the stamp.
        s.zactivateindex(c.from, 4);
        int k = c.key;
        s.zgrid_KeyDown(k, c.shift);
        EXPECT_EQ(s.certrecforgridrow(s.zgrid().active_row()), c.to);
        EXPECT_EQ(certhalf(s.certrecs[static_cast<std::size_t>(c.from)], 4, 1), "06/15/26") << "the heat left";
        EXPECT_EQ(certhalf(s.certrecs[static_cast<std::size_t>(c.untouched)], 4, 1), "01/02/19");
    }
}

// A heat number typed and ended by a key the screen moves with itself is stored first, on the
// first, a middle and the last row of a page.
TEST_F(MillCertScreen, TextTypedThenAMovingKeyIsKeptOnEveryRowOfAPage) {
    writecount(60);
    zzzcert& s = open();
    // Real keys go to whichever widget has the focus, so the window has to be shown and active
    // before typing.
    s.show();
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    s.zgrid().set_focus();
    int n = 0;
    for (const moving_key& k : moving_keys) {
        for (int row : page_rows_tried) {
            SCOPED_TRACE(std::string(k.name) + " on row " + std::to_string(row));
            // Row numbers are taken on page 2, records 26 to 50 of 60. There is a page before and
            // after it, so a key pressed on its first or last row has somewhere to go.
            const int rec = 25 + row;
            s.zactivateindex(rec, 2);
            // A new text for each round, HX1, HX2 and so on. It matches no heat on file, so the
            // duplicate question does not come up, and a value left from an earlier round cannot
            // pass the check.
            const std::string typed = "HX" + std::to_string(++n);
            QTest::keyClicks(QApplication::focusWidget(), typed.c_str());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k.key));
            EXPECT_EQ(heat(rec), typed);
            EXPECT_FALSE(s.zgrid().editing());
            // The key may have turned the page, so the record is brought back before its cell is
            // read.
            s.zactivateindex(rec, 2);
            EXPECT_EQ(trimvalue(s.zgrid().text(s.zgrid().active_row(), 2)), typed) << "and shown";
        }
    }
}

TEST_F(MillCertScreen, DatesCoatingsAndTheDotAreStoredAndShownByTheirRules) {
    writecount(2);
    zzzcert& s = open();
    type(1, 5, "5/7/2019");
    EXPECT_EQ(s.zgrid().text(1, 5), "05/07/19");
    EXPECT_TRUE(s.certlistchanged);
    // Gives record 1 a coating beside its date. Both lie in field 4, so a dot in column 5 of
    // record 2 that copied the whole field would bring EP along with 05/07/19.
    type(1, 4, "e");
    EXPECT_EQ(s.zgrid().text(1, 4), "EP");
    // An unknown coating is shown as empty at once, and the record's own half is cleared by the
    // time the cell is left. That is why the stored half is checked after leave(), as eight
    // spaces.
    type(2, 4, "XYZ");
    EXPECT_EQ(s.zgrid().text(2, 4), "");
    EXPECT_TRUE(leave(4, 2, 5, 2));
    EXPECT_EQ(s.zgrid().text(2, 5), "06/15/26") << "leaving an empty MAT stamps today";
    EXPECT_EQ(certhalf(s.certrecs[2], 4, 2), "        ") << "and drops the XYZ";

    type(2, 1, ".");
    EXPECT_EQ(s.zgrid().text(2, 1), "M");
    type(2, 5, ".");
    EXPECT_EQ(s.zgrid().text(2, 5), "05/07/19") << "the Entered date of record 1";
    EXPECT_EQ(s.zgrid().text(2, 4), "") << "and not its coating";
    // The dot copies from the record above, and record 1 has none. In the size-grade column the
    // dot is then judged as a size-grade and refused like any other unknown one.
    type(1, 1, ".");
    EXPECT_EQ(s.zgrid().text(1, 1), ".") << "record 1 keeps the dot as a text";
    dialogs.expect_message(".: Invalid Size-Grade", vbOK);
    type(1, 3, ".");
    EXPECT_EQ(s.zgrid().text(1, 3), "");
    type(2, 24, ".");
    EXPECT_EQ(s.zgrid().text(2, 24), "") << "no dot in the weight column";
}

TEST_F(MillCertScreen, SizeGradesBecomeTheMaterialNameOrAreRefused) {
    writecount(1);
    zzzcert& s = open();
    type(1, 3, "#6");
    EXPECT_EQ(trimvalue(s.certrecs[1].certfld[3]), "#6-60");
    type(1, 3, "#6-60");
    EXPECT_EQ(trimvalue(s.certrecs[1].certfld[3]), "#6-60");
    dialogs.expect_message("#99: Invalid Size-Grade", vbOK);
    type(1, 3, "#99");
    EXPECT_EQ(trimvalue(s.certrecs[1].certfld[3]), "");
    dialogs.expect_message("Size-Grade must not be empty", vbOK);
    EXPECT_FALSE(leave(3, 1, 4, 1));
    // Emptied in the record directly, so that leaving the cell is tested without the checks that
    // typing a heat number runs.
    s.certrecs[1].certfld[2] = "";
    dialogs.expect_message("Heat Number must not be empty", vbOK);
    EXPECT_FALSE(leave(2, 1, 3, 1));
}

TEST_F(MillCertScreen, ADuplicateHeatAsksToCopyTheLine) {
    std::vector<certrec> heats;
    for (int i = 1; i <= 5; ++i) heats.push_back(heatrec("M" + std::to_string(i), "H" + std::to_string(i), "01/02/19"));
    // heats counts from 0 and certrecs from 1, so heats[1] is record 2, the one copied from. It
    // gets a value that should come across (.25 in column 6) and a 2000 in field 5; the weight in
    // column 24 of the copy is expected empty.
    heats[1].certfld[6] = ".25";
    setcerthalf(heats[1], 5, 1, "2000");
    writeheats(heats);
    zzzcert& s = open();
    dialogs.expect_message("Duplicate Heat Number Found. Copy this Line?", vbYes, "Heat Number Already Exists");
    type(5, 2, "h2");
    EXPECT_EQ(trimvalue(s.certrecs[5].certfld[1]), "M2");
    EXPECT_EQ(s.zgrid().text(5, 6), ".25");
    EXPECT_EQ(s.zgrid().text(5, 5), "06/15/26");
    EXPECT_EQ(s.zgrid().text(5, 24), "");
    EXPECT_EQ(s.zgrid().text(5, 25), "06/15/26");
    EXPECT_EQ(s.zgrid().active_row(), 5);
    EXPECT_EQ(s.zgrid().active_col(), 23);

    // No empties the heat number; a blank heat is not a duplicate of another blank one.
    s.certrecs[3].certfld[2] = "";
    dialogs.expect_message("Duplicate Heat Number Found", vbNo);
    type(4, 2, "H1");
    EXPECT_EQ(heat(4), "");
    EXPECT_EQ(dialogs.remaining(), 0u);
}

TEST_F(MillCertScreen, InsertAndDeleteWorkOnlyInColumnOne) {
    writecount(30);
    zzzcert& s = open();
    // Column 2 first: neither key may change the list there, and Delete may not even ask.
    s.zactivateindex(26, 2);
    key(vk_delete);
    key(vk_insert);
    EXPECT_EQ(s.count(), 30);
    s.zactivateindex(26, 1);
    dialogs.expect_message("Are you SURE", vbYes, "Delete Line  26");
    // Later records move up by one, so H27 becomes record 26 and the cursor stays on row 1 of page
    // 2. Insert then puts an empty record in front of it and moves H27 back to 27, without a
    // question.
    key(vk_delete);
    EXPECT_EQ(s.count(), 29);
    EXPECT_EQ(s.certpagetop, 26);
    EXPECT_EQ(s.zgrid().active_row(), 1);
    EXPECT_EQ(heat(26), "H27");
    key(vk_insert);
    EXPECT_EQ(s.count(), 30);
    EXPECT_EQ(heat(26), "");
    EXPECT_EQ(heat(27), "H27");
    // Deleting the last record leaves nothing on that row, so the cursor moves to record 29, row
    // 29 - 25 = 4.
    s.zactivateindex(30, 1);
    dialogs.expect_message("Are you SURE", vbYes);
    key(vk_delete);
    EXPECT_EQ(s.zgrid().active_row(), 4) << "the new last record, 29";
}

TEST_F(MillCertScreen, ClosingUnchangedEvenAfterASortLeavesTheFile) {
    writeheats({heatrec("ZED", "H1"), heatrec("ABC", "H2")});
    // Taken before the screen opens. Rewriting the same bytes would pass the comparison of
    // contents but not that of the write time.
    const auto stamp = std::filesystem::last_write_time(drive.path(certpath));
    const std::string before = filebytes();
    zzzcert& s = open();
    s.cmdSortbycompany_Click();
    EXPECT_EQ(heat(1), "H2");
    s.close();
    EXPECT_EQ(filebytes(), before);
    EXPECT_EQ(std::filesystem::last_write_time(drive.path(certpath)), stamp);
}

TEST_F(MillCertScreen, AListEditedDownToOneRecordIsWritten) {
    writecount(2);
    zzzcert& s = open();
    s.zactivateindex(2, 1);
    dialogs.expect_message("Are you SURE", vbYes);
    key(vk_delete);
    s.close();
    // Byte for byte the first heat as it was written: deleting its neighbour stamps or changes
    // nothing in it.
    EXPECT_EQ(filebytes(), encode_record(heatrec("M", "H1", "01/02/19")));
}

// Two workstations hold the file: the second to close is asked, No (the default) keeps its
// edit on the screen and the other's file as it is; Yes writes over it after keeping the
// other's bytes in the KEPT folder.
TEST_F(MillCertScreen, AFileAnotherWorkstationSavedIsNotWrittenOverUnasked) {
    writecount(2);
    zzzcert& ours = open();
    // Both screens must have loaded the file before either saves, or the second would start from
    // the newer contents and there would be no conflict.
    zzzcert theirs; // the other workstation, opened before this one saves
    type(1, 1, "OURS");
    theirs.zgrid().setactivecell(2, 1);
    theirs.zgrid().set_text(2, 1, "THEIRS");
    theirs.zgrid_Change(1, 2);
    theirs.close();
    const std::string theirbytes = filebytes();
    // Byte 368 is the start of record 2, whose first 16 bytes are the company.
    ASSERT_EQ(trimvalue(theirbytes.substr(368, 16)), "THEIRS");

    const std::string path = drive.path(certpath).string();
    // Two questions in a row: No to writing over the other's file, then No to leaving without
    // saving. Button 2, which is No, is the default of both, so a bare Return loses nothing.
    dialogs.expect_message("Another workstation saved the mill cert file", vbNo, std::string("Saved on Another Workstation"),
                           vbYesNo + vbExclamation + vbDefaultButton2);
    dialogs.expect_message("The mill cert file was not saved: another workstation saved", vbNo,
                           std::string("Mill Certs Not Saved"), vbYesNo + vbExclamation + vbDefaultButton2);
    ours.close();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(ours.certlistchanged) << "the edit waits on the screen";
    EXPECT_EQ(trimvalue(ours.certrecs[1].certfld[1]), "OURS");
    EXPECT_EQ(filebytes(), theirbytes);
    EXPECT_FALSE(drive.exists(certlockpath())) << "the lock is freed";

    const std::string kept = "C:\\TALVERN\\DATA\\KEPT\\CERTFILE";
    dialogs.expect_message("Another workstation saved the mill cert file", vbYes);
    dialogs.expect_message("What the other workstation saved is kept as", vbOK);
    ours.close();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(trimvalue(filebytes().substr(0, 16)), "OURS");
    // The file becomes this screen's whole list with no merging: record 2 is M again, and THEIRS
    // survives in the kept copy alone.
    EXPECT_EQ(trimvalue(filebytes().substr(368, 16)), "M") << "what the other saved is not taken over";
    EXPECT_EQ(drive.read_file(kept), theirbytes) << "kept byte for byte";
}

// A full and a read-only drive: closing says once why the file was not saved and asks, No
// first, staying with the edit and the focus on this screen; the purge says so and keeps the
// purged list on the screen (not read back from the unchanged file). Once writes go through,
// closing saves.
TEST_F(MillCertScreen, AFullOrReadOnlyDriveKeepsTheEditsAndSaysWhyOnce) {
    for (const test::drive_fault& r : test::drive_faults) {
        SCOPED_TRACE(r.reason);
        writeheats({heatrec("M", "KEEP", "01/01/19"), heatrec("M", "OLD", "12/31/18"), heatrec("M", "H3", "02/02/19")});
        const std::string before = filebytes();
        zzzcert& s = open();
        s.show();
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        // The name has 16 characters, exactly the width of the field, and holds an apostrophe, an
        // ampersand and quotes. It has to come through the failed saves and the final one uncut.
        type(1, 1, "O'BRIEN & \"N\" CO");
        // The fault starts after the file is loaded and the edit made. The optional lets the test
        // end it halfway through the round, before the last close.
        std::optional<test::failing_drive> full(std::in_place, r);

        dialogs.expect_message(std::string("The mill cert file was not saved: ") , vbNo, std::string("Mill Certs Not Saved"),
                               vbYesNo + vbExclamation + vbDefaultButton2);
        const std::size_t shown = dialogs.shown().size();
        s.close();
        ASSERT_EQ(dialogs.shown().size(), shown + 1) << "one message";
        EXPECT_NE(dialogs.shown().back().text.find(r.reason), std::string::npos) << dialogs.shown().back().text;
        EXPECT_TRUE(s.isVisible());
        // The focus may be on the grid itself or on a widget inside it, such as a cell editor.
        EXPECT_TRUE(s.zgrid().isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &s.zgrid());
        EXPECT_EQ(filebytes(), before);

        // Older means strictly before the date: 12/31/18 goes, while 01/01/19, the date entered,
        // stays. Three heats become two.
        dialogs.expect_message("Delete Heat Records Older than a Particular Date", vbYes)
            .expect_input("Enter Date - older records will be deleted!", "01/01/2019")
            .expect_message("Delete Heat Records Older than 01/01/2019", vbYes)
            .expect_message("The mill cert file was not saved: ", vbOK, std::string("Mill Certs Not Saved"));
        s.cmdDeleteoldheats_Click();
        EXPECT_EQ(dialogs.remaining(), 0u);
        ASSERT_EQ(s.count(), 2) << "the purged list stays";
        EXPECT_EQ(trimvalue(s.certrecs[1].certfld[1]), "O'BRIEN & \"N\" CO");
        EXPECT_EQ(heat(2), "H3");
        EXPECT_EQ(filebytes(), before);

        // Writes go through from here, so the same close that was held up now saves the edit and
        // the purge together: two records, with the heat number of the second at byte 368 + 16.
        full.reset();
        s.close();
        EXPECT_FALSE(s.isVisible());
        EXPECT_EQ(filebytes().size(), 2u * 368);
        EXPECT_EQ(trimvalue(filebytes().substr(0, 16)), "O'BRIEN & \"N\" CO");
        EXPECT_EQ(trimvalue(filebytes().substr(368 + 16, 16)), "H3");
        screen.reset();
    }
}

TEST_F(MillCertScreen, AListFromAFailedLoadIsNeverWritten) {
    // Opening a folder as a file fails, which gives a load error without a special fault.
    std::filesystem::create_directories(drive.path(certpath)); // a folder in the file's place
    dialogs.expect_message("File error", vbNo).expect_message("File error", vbNo);
    zzzcert& s = open();
    EXPECT_FALSE(s.loadok);
    EXPECT_EQ(s.count(), 1);
    EXPECT_TRUE(s.zgrid().locked(1, 1)) << "nothing is typed into a list that is not saved";
    // The helper tries an edit all the same, so the close meets a list that was touched after a
    // failed load and still has to leave the path as it is.
    type(1, 1, "MILL");
    s.close();
    EXPECT_TRUE(std::filesystem::is_directory(drive.path(certpath)));
}

TEST_F(MillCertScreen, ALockHeldByAnotherWorkstationKeepsTheFileAndAsksWhetherToStay) {
    writecount(2);
    const std::string before = filebytes();
    zzzcert& s = open();
    type(1, 1, "OURS");
    // The lock is made after the load and the edit, so it stands in the way of the save alone.
    drive.write_file(certlockpath(), "File Lock\r\n");
    dialogs.expect_message("being saved on another workstation", vbCancel)
        .expect_message("The mill cert file was not saved: another workstation was saving it", vbNo,
                        std::string("Mill Certs Not Saved"));
    s.close();
    // This test does not show the window, so the flag for unsaved changes is the part that can
    // tell that the edit is still held.
    EXPECT_TRUE(s.isVisible() || s.certlistchanged) << "the user stays with the changes";
    EXPECT_EQ(filebytes(), before);
    EXPECT_TRUE(drive.exists(certlockpath())) << "another workstation's lock is left alone";
}

TEST_F(MillCertScreen, ReadOnlyModeLocksTheGridAndWritesNothing) {
    writecount(2);
    // Has to be set before the screen is opened, as caption and cell locks are checked straight
    // afterwards.
    cfg.readonlymode = true;
    zzzcert& s = open();
    EXPECT_EQ(s.caption(), "Mill Cert Database Screen (read only)");
    EXPECT_TRUE(s.zgrid().locked(1, 1));
    // A key typed into it says once why nothing is taken.
    s.show();
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    s.zgrid().set_focus();
    s.zactivateindex(2, 2);
    dialogs.expect_message("Nothing typed here is taken: Talvern is in read-only mode", vbOK, std::string("Read Only"));
    QTest::keyClicks(QApplication::focusWidget(), "H9");
    // Moves to record 1, so the second text is typed into another cell; one message is scripted
    // for both attempts.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClicks(QApplication::focusWidget(), "H8");
    EXPECT_EQ(heat(2), "H2");
    EXPECT_EQ(heat(1), "H1");
    const std::string before = filebytes();
    // Forces the state in which closing would save, so the unchanged file shows that read-only
    // mode itself stops the write.
    s.certlistchanged = true;
    s.close();
    EXPECT_EQ(filebytes(), before);
}

TEST_F(MillCertScreen, SearchFindsAHeatInAnyCaseAndRemembersTheText) {
    std::vector<certrec> heats;
    // Heat 28 alone is named ABC. It lies on the second page, so finding it has to turn the page:
    // top 26, row 28 - 25 = 3.
    for (int i = 1; i <= 30; ++i) heats.push_back(heatrec("M", i == 28 ? "ABC" : "H" + std::to_string(i)));
    writeheats(heats);
    zzzcert& s = open();
    dialogs.expect_input("Enter Heat # to search for", "abc", "Search Heat #");
    s.cmdSearchbyheatno_Click();
    EXPECT_EQ(s.certpagetop, 26);
    EXPECT_EQ(s.zgrid().active_row(), 3);
    EXPECT_EQ(s.zgrid().active_col(), 2);
    dialogs.expect_input("Enter Heat # to search for", "zz");
    dialogs.expect_message("Heat # zz not found.", vbOK, "Heat # zz not found.");
    s.cmdSearchbyheatno_Click();
    // Entry 0 is the first search box and entry 1 the second; its detail is the text the box was
    // offered with.
    EXPECT_EQ(dialogs.shown()[1].detail, "abc") << "the text searched before";
}

TEST_F(MillCertScreen, PurgeDropsOldHeatsAndWritesEvenASingleRecord) {
    writeheats({heatrec("M", "KEEP", "01/01/19"), heatrec("M", "OLD", "12/31/18")});
    zzzcert& s = open();
    dialogs.expect_message("Delete Heat Records Older than a Particular Date", vbYes, "Delete Heats")
        .expect_input("Enter Date - older records will be deleted!", "01/01/2019", "Delete Heat Records")
        .expect_message("Delete Heat Records Older than 01/01/2019", vbYes);
    s.cmdDeleteoldheats_Click();
    EXPECT_EQ(s.count(), 1);
    EXPECT_EQ(heat(1), "KEEP");
    // Read without closing the screen: the purge writes at once and clears the flag for changes,
    // even when one record is left.
    EXPECT_EQ(filebytes(), encode_record(heatrec("M", "KEEP", "01/01/19")));
    EXPECT_FALSE(s.certlistchanged);
}

TEST_F(MillCertScreen, HardcopyRefusesLineNumbersOutOfOrder) {
    writecount(3);
    zzzcert& s = open();
    // A cancelled box gives no line number, so the pair is refused. The ending box is offered with
    // the number of the last heat, 3, with a space in front.
    dialogs.expect_input_cancelled("Enter Starting Line Number to Print")
        .expect_input_cancelled("Enter Ending Line Number to Print")
        .expect_message("Invalid Line Numbers", vbOK, "Mill Cert Hardcopy");
    s.cmdPrinthardcopy_Click();
    EXPECT_EQ(dialogs.shown()[1].detail, " 3");
}

// A line number typed is read whole: "2abc" is refused and said, and nothing is printed.
TEST_F(MillCertScreen, HardcopyRefusesALineNumberThatIsNoWholeNumber) {
    writecount(3);
    zzzcert& s = open();
    dialogs.expect_input("Enter Starting Line Number to Print", "1")
        .expect_input("Enter Ending Line Number to Print", "2abc")
        .expect_message("2abc is not a number: the field Ending Line Number holds line numbers.", vbOK);
    s.cmdPrinthardcopy_Click();
    EXPECT_EQ(dialogs.remaining(), 0u);
}

TEST_F(MillCertScreen, TheVerticalViewListsHeadingsAndValuesOfARow) {
    writecount(2);
    zzzcert& s = open();
    const std::vector<std::string> lines = s.certviewvertically(2);
    ASSERT_EQ(lines.size(), 25u);
    // The lines count from 0, so lines[1] is column 2. Heading with dots (17) and value (2) take
    // 19 characters, and dots fill the line up to 75.
    EXPECT_EQ(lines[1], "HEAT NUMBER......H2" + std::string(75 - 19, '.'));
    const int before = static_cast<int>(sound.played.size());
    // Column 1, row 3, while the file has two heats.
    s.zgrid_RightClick(1, 3);
    EXPECT_EQ(static_cast<int>(sound.played.size()), before + 1) << "no record on row 3: the error sound only";
}

} // namespace
} // namespace tlv
