// The releases screen's row edit processor on fixture files (rename, delete, copies of release
// information, dates, initials), its sorts, Regen Rel File, Go To Rel #, the vertical view and
// the two reports against small golden texts.
#include "releases/frmrelmaster.h"

#include "barlist/line_fixture.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "releases/relcommon.h"
#include "releases/rellinks.h"
#include "releases/relreports.h"
#include "releases/relsort.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"
#include "support/modal_driver.h"
#include "support/recording_launcher.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tlv {
namespace {

// Stands in for the real links: nothing opens or prints, every call reports success, and the
// arguments a test looks at are kept. A later call overwrites the values of the one before; only
// totals20shown adds up.
struct quiet_links : release_links {
    std::string viewercaption, viewertext;
    int viewerleft = 0, viewertop = 0, viewerwidth = 0, viewerheight = 0;
    int totals20shown = 0;
    bool showtotals20() override {
        ++totals20shown;
        return true;
    }
    bool showjobmaster() override { return true; }
    bool showbarlist() override { return true; }
    bool showtextviewer(std::string_view caption, std::string_view text, int left, int top, int width,
                        int height) override {
        viewercaption = caption;
        viewertext = text;
        viewerleft = left;
        viewertop = top;
        viewerwidth = width;
        viewerheight = height;
        return true;
    }
    std::string widereport;
    int widechars = 0, widepages = 0;
    // Of the long argument list only the path, the page limit and the characters per line are
    // kept. The page limit comes before the characters.
    bool printwidetextreport(std::string_view path, std::string_view, std::int16_t pagelimit, std::int16_t chars,
                             double, bool, double, bool, bool, std::int16_t, bool, bool) override {
        widereport = path;
        widechars = chars;
        widepages = pagelimit;
        return true;
    }
};

using names = std::vector<std::string>;

// Each test writes its files first, then calls open(), queues the answers to the dialogs it
// expects and finally drives the screen through enter() or a button's handler. Rows, grid lines
// and list elements all count from 1, with element 0 as a placeholder.
class relcommands_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    quiet_links links;
    std::unique_ptr<frmRelmaster> screen;
    const std::string bl = "C:\\TALVERN\\DATA\\BARLISTS\\";

    relcommands_test() {
        makefolder("C:\\TALVERN\\DATA\\REL");
        makefolder(bl);
        makefolder("C:\\TALVERN\\SYSTEM\\misc");
        app.barlistingmode = true;
        curjobline = jobline{};
        curjobline.Jobnumber = "1234";
        curjobline.Jobname = "RIVERSIDE MALL";
        curjobline.customer = "ACME CONCRETE";
        // Fixes today's date, so that entering "." for a date can be compared with 03/07/26.
        fix_system_date(2026, 3, 7);
        // Only a pointer is handed over; the fixture keeps the object, so the destructor has to
        // withdraw it.
        install_release_links(&links);
    }
    // The screen goes first, while its links are still installed, and then the pointer is
    // withdrawn. The links member itself is destroyed after this body, so a pointer left installed
    // would dangle.
    ~relcommands_test() override {
        if (screen) screen->hide();
        screen.reset();
        install_release_links(nullptr);
    }

    // Replaces the whole release file of job 1234. An empty number gives a line that is blank in
    // its usage too; "1234-1" gets the usage "USE 1234-1".
    static void writereleases(const names& numbers) {
        std::vector<relline> rels(1);
        for (const std::string& n : numbers) {
            relline r{};
            r.Releasenumber = n;
            r.Materialusage = n.empty() ? "" : "USE " + n;
            rels.push_back(r);
        }
        fputahrellst("1234", rels);
    }
    // A bar list whose header release record carries that material usage.
    void writebarlist(const std::string& file, const std::string& usage = "") {
        // The header's release record is taken from the global currelline, so it must be filled
        // before the write. The number comes from the file name: 1234-1.DAT gives 1234-1. The list
        // itself is the placeholder and one empty bar line.
        currelline = relline{};
        currelline.Releasenumber = filenamenoext(file);
        currelline.Materialusage = usage;
        fputahbarlstwithheader(bl + file, std::vector<barline>(2));
    }
    // The release file must exist before this call, because the tests find rellines already filled
    // afterwards. The returned reference is good until the screen is reset or open() is called
    // again.
    frmRelmaster& open() {
        screen = std::make_unique<frmRelmaster>();
        screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        screen->grid().set_focus();
        return *screen;
    }
    // Types a cell's text as the user does and lets the grid raise Change.
    void enter(int row, int col, const std::string& text) {
        // The handler takes column then row, the reverse of the grid's own calls. It is called
        // directly and finishes before enter() returns, so the dialogs it will raise have to be
        // scripted beforehand.
        spreadgrid& g = screen->grid();
        g.setactivecell(row, col);
        g.set_text(row, col, text);
        screen->zgrid_Change(col, row);
    }
    // Skips the placeholder at element 0 and trims each number, so that padding cannot make a
    // comparison fail.
    static names numbers(const std::vector<relline>& rels) {
        names out;
        for (std::size_t i = 1; i < rels.size(); ++i) out.push_back(trimvalue(rels[i].Releasenumber));
        return out;
    }
    // listfiles also leaves element 0 unused. Names are put in upper case, so the expected lists
    // don't depend on the case on disk; the order is the one listfiles gives.
    names files(const std::string& folder) {
        std::vector<std::string> list;
        listfiles(folder + "*.*", list);
        names out;
        for (std::size_t i = 1; i < list.size(); ++i)
            if (!list[i].empty()) out.push_back(ucase(list[i]));
        return out;
    }
};

TEST_F(relcommands_test, RenameMovesEveryFileOfTheRelease) {
    writereleases({"1234-1", "1234-2"});
    for (const char* f : {"1234-1.DAT", "1234-1.DET"}) writebarlist(f, "OLD");
    drive.drive.write_file(bl + "1234-1.DAK", "backup");
    // Shares the beginning 1234-1 with the renamed release. A rename by a pattern such as
    // 1234-1*.* would wrongly take it along.
    drive.drive.write_file(bl + "1234-10.DAT", "another release");
    drive.drive.write_file("C:\\TALVERN\\SYSTEM\\PARMSCAD.TXT",
                           std::string(40 * 3 + 6, ' ') + "\r\n" + std::string(40, ' ') + "C:\\ACAD\r\n");
    // Line 4 names the drawing folder on the data drive.
    std::string cad;
    for (int line = 1; line <= 36; ++line)
        cad += std::string(40, ' ') + (line == 4 ? "C:\\CADDWGS" : line == 36 ? "N" : "") + "\r\n";
    drive.drive.write_file("C:\\TALVERN\\SYSTEM\\PARMSCAD.TXT", cad);
    // The drawing lies in CADDWGS below the data folder, although the settings line says
    // C:\CADDWGS; the rename is expected to find it there.
    drive.drive.write_file("C:\\TALVERN\\DATA\\CADDWGS\\1234-1.DWG", "drawing");
    frmRelmaster& f = open();
    scripted_dialogs dialogs;
    // The question comes before any file is touched and the notice after the work is done. The
    // default button is No, so Yes has to be a deliberate answer.
    dialogs.expect_message("Note: This will ALSO rename the Plendrix drawing", vbYes,
                           std::string("Rename Release 1234-1 to 1234-9"), vbYesNo | vbQuestion | vbDefaultButton2);
    dialogs.expect_message("Release 1234-1.DAT has just been RENAMED TO: 1234-9.DAT", vbOK,
                           std::string("Rename Release"));
    enter(1, 1, "1234-9");
    EXPECT_EQ(trimvalue(f.rellines[1].Releasenumber), "1234-9");
    // All three extensions moved to 1234-9, the .DAK backup included, while 1234-10.DAT kept its
    // name.
    EXPECT_EQ(files(bl), (names{"1234-10.DAT", "1234-9.DAK", "1234-9.DAT", "1234-9.DET"}));
    EXPECT_TRUE(fileexists("C:\\TALVERN\\DATA\\CADDWGS\\1234-9.DWG"));
    EXPECT_FALSE(fileexists("C:\\TALVERN\\DATA\\CADDWGS\\1234-1.DWG"));
    // The headers carry the new number once the screen closes.
    f.close();
    jobline job;
    relline rel;
    fgetahbarlstheaderonly("1234-9", job, rel);
    EXPECT_EQ(trimvalue(rel.Releasenumber), "1234-9");
    // Reads the release file back from disk: closing the screen also saved the new number in the
    // list, in its old place.
    EXPECT_EQ(numbers([] {
                  std::vector<relline> r(2);
                  fgetahrellst("1234", r);
                  return r;
              }()),
              (names{"1234-9", "1234-2"}));
}

TEST_F(relcommands_test, RenameOntoAnExistingNumberTouchesNothing) {
    writereleases({"1234-1", "1234-2"});
    writebarlist("1234-1.DAT");
    drive.drive.write_file(bl + "1234-7.PRI", "pricing of an older release");
    frmRelmaster& f = open();
    scripted_dialogs dialogs;
    // One message for each of the three refused entries below.
    for (int i = 0; i < 3; ++i)
        dialogs.expect_message("You can't Change the name to an Existing Release Number!", vbOK,
                               std::string("Releases Screen"));
    enter(1, 1, "1234-2"); // the number of another line
    enter(1, 1, "1234-7"); // a file of the new number exists
    // Written while the screen is already open, so the check must look at the disk on each change
    // and not at a list taken when the screen opened. A .DET file alone is enough to refuse.
    drive.drive.write_file(bl + "1234-8.DET", "x");
    enter(1, 1, "1234-8");
    EXPECT_EQ(trimvalue(f.rellines[1].Releasenumber), "1234-1");
    EXPECT_EQ(f.grid().text(1, 1), "1234-1");
    EXPECT_EQ(files(bl), (names{"1234-1.DAT", "1234-7.PRI", "1234-8.DET"}));
    // Same number in lower case: no file work, no question.
    enter(1, 1, "1234-1");
    // The three refusals used up the three messages, and entering the line's own number again
    // asked nothing.
    EXPECT_EQ(dialogs.remaining(), 0u);
}

TEST_F(relcommands_test, ATaggedReleaseIsNotRenamedUnlessItBecomesAnEstimate) {
    writereleases({"1234-1"});
    std::vector<barline> lines(2);
    // One bar line marked T makes the whole release count as tagged, even though the release line
    // itself has no tag date.
    lines[1].fab = "T";
    currelline = relline{};
    fputahbarlstwithheader(bl + "1234-1.DAT", lines);
    cfg.parmline528 = true;
    frmRelmaster& f = open();
    scripted_dialogs dialogs;
    // One refusal for the rename to 1234-2 and one for the blanked number, which would be a
    // delete. Both leave the old number in the line.
    dialogs.expect_message("You can't DELETE or RENAME a Release which has been TAGGED!", vbOK);
    dialogs.expect_message("You can't DELETE or RENAME a Release which has been TAGGED!", vbOK);
    enter(1, 1, "1234-2");
    enter(1, 1, "");
    EXPECT_EQ(trimvalue(f.rellines[1].Releasenumber), "1234-1");
    // The trailing underscore makes 1234-2_ an estimate. That rename is let through, but only
    // after an extra question.
    dialogs.expect_message("Are you SURE?", vbYes);
    dialogs.expect_message("has just been RENAMED TO: 1234-2_.DAT", vbOK);
    enter(1, 1, "1234-2_");
    EXPECT_TRUE(fileexists(bl + "1234-2_.DAT"));
}

TEST_F(relcommands_test, AReservedNameIsRefusedNotTakenAsAnErase) {
    writereleases({"1234-1"});
    frmRelmaster& f = open();
    scripted_dialogs dialogs;
    // CON is a device name in Windows and can't serve as a file name. If the refusal merely
    // blanked the cell, the entry would pass for a delete; so the old number must come back, and
    // no delete question is scripted here.
    dialogs.expect_message("is a Microsoft Reserved Name", vbOK, std::string("Invalid Name: con"));
    enter(1, 1, "con");
    EXPECT_EQ(f.count(), 1);
    EXPECT_EQ(f.grid().text(1, 1), "1234-1");
    EXPECT_EQ(trimvalue(f.rellines[1].Releasenumber), "1234-1");
}

TEST_F(relcommands_test, DeleteMovesTheFilesToDeletedAndSaves) {
    cfg.savedeletedfiles = true; // line 407 as the installation leaves it
    writereleases({"1234-1", "1234-2", "1234-3"});
    writebarlist("1234-2.DAT");
    drive.drive.write_file(bl + "1234-2.DAK", "backup");
    std::vector<jobline> jobs(2);
    // The job list gets the current job as its one entry, after the placeholder.
    jobs[1] = curjobline;
    fputahjoblst(jobs);
    frmRelmaster& f = open();
    // editedrows runs parallel to rellines. Marking 1234-3 in row 3 shows whether its flag moves
    // up to row 2 when the line above it is deleted.
    f.editedrows[3] = 1;
    scripted_dialogs dialogs;
    // Answering No must put the number back in the cell, which the user has already blanked, and
    // keep all three lines.
    dialogs.expect_message("Are you SURE", vbNo, std::string("Delete Release 1234-2"));
    enter(2, 1, "");
    EXPECT_EQ(f.count(), 3);
    EXPECT_EQ(f.grid().text(2, 1), "1234-2");
    dialogs.expect_message("Are you SURE", vbYes, std::string("Delete Release 1234-2"));
    enter(2, 1, "");
    EXPECT_EQ(numbers(f.rellines), (names{"1234-1", "1234-3"}));
    EXPECT_TRUE(f.editedrows[2]);  // 1234-3 keeps its flag
    EXPECT_FALSE(f.editedrows[1]); // the deleted release's flag went with it
    EXPECT_EQ(files(bl), names{});
    EXPECT_EQ(files("C:\\TALVERN\\DATA\\DELETED\\BARLISTS\\"), (names{"1234-2.DAK", "1234-2.DAT"}));
    // Read while the screen is still open: a confirmed delete writes the release file at once and
    // does not wait for the screen to close.
    std::vector<relline> saved(2);
    fgetahrellst("1234", saved);
    EXPECT_EQ(trimvalue(saved[2].Releasenumber), "1234-3");
    // The cursor stays in row 2, which now shows 1234-3.
    EXPECT_EQ(f.grid().active_row(), 2);
}

TEST_F(relcommands_test, CopyReleaseInformationFromBarListHeaders) {
    writereleases({"1234-1", "1234-2", "1234-3", "1234-4", "1234-5"});
    writebarlist("1234-1.DAT", "HEADER ONE");
    writebarlist("1234-2.DAT", "HEADER TWO");
    frmRelmaster& f = open();
    scripted_dialogs dialogs;
    // Typing *CI and a release number as the material usage asks for a copy of that release's
    // information. Cancelling the count leaves the typed text standing as the usage.
    dialogs.expect_input_cancelled("HOW MANY Total Release lines do you want to copy:");
    enter(4, 4, "*CI1234-1");
    EXPECT_EQ(trimvalue(f.rellines[4].Materialusage), "*CI1234-1");
    // The copy reads from row 1 on and writes from row 4 on, so at most 4 - 1 = 3 lines fit before
    // the source would run into lines just written. After the notice the count is asked again.
    dialogs.expect_input("HOW MANY Total Release lines do you want to copy:", "4");
    dialogs.expect_message("Maximum lines you can copy in this case is 3", vbOK);
    dialogs.expect_input("HOW MANY", "3");
    dialogs.expect_message("Release 1234-3 has no bar list: line 6 was not copied.", vbOK);
    enter(4, 4, "*ci1234-1");
    // The text comes from the bar list header, not from the release line, whose usage is "USE
    // 1234-1". The command is accepted in lower case, and the target line keeps its own number.
    EXPECT_EQ(trimvalue(f.rellines[4].Materialusage), "HEADER ONE");
    EXPECT_EQ(trimvalue(f.rellines[4].Releasenumber), "1234-4");
    EXPECT_EQ(trimvalue(f.rellines[5].Materialusage), "HEADER TWO");
    EXPECT_EQ(trimvalue(f.rellines[5].Releasenumber), "1234-5");
    EXPECT_EQ(trimvalue(f.rellines[6].Materialusage), "");
    // A release without a bar list: only the error sound.
    const int before = drive.errorsounds();
    enter(3, 4, "*CI1234-3");
    EXPECT_EQ(drive.errorsounds(), before + 1);
}

TEST_F(relcommands_test, DatesOrderNumbersAndInitials) {
    writereleases({"1234-1", "1234-2", "1234-3"});
    frmRelmaster& f = open();
    // Set directly in memory, without saving, as the source for the copy by row number further
    // down.
    f.rellines[3].inputby = "JD";
    f.rellines[3].notes[2] = "SECOND";
    enter(1, 7, ".");
    EXPECT_EQ(trimvalue(f.rellines[1].dateordered), "03/07/26");
    EXPECT_EQ(f.grid().text(1, 7), "03/07/26");
    // The tag date accepts the word PENDING, but the fabrication date in column 16 refuses it and
    // stays blank.
    enter(1, 8, "PENDING");
    EXPECT_EQ(trimvalue(f.rellines[1].datetagged), "PENDING");
    enter(1, 16, "PENDING");
    EXPECT_EQ(trimvalue(f.rellines[1].datetofab), "");
    // A date typed without leading zeros and with a four-digit year is stored in the form
    // mm/dd/yy.
    enter(1, 15, "3/9/2026");
    EXPECT_EQ(trimvalue(f.rellines[1].datetodeliver), "03/09/26");
    // A number in the initials column that names an existing row copies that row's initials and
    // notes: 3 brings JD and SECOND from row 3. There is no row 99, so that entry is kept as plain
    // initials.
    enter(1, 19, "3");
    EXPECT_EQ(trimvalue(f.rellines[1].inputby), "JD");
    EXPECT_EQ(trimvalue(f.rellines[1].notes[2]), "SECOND");
    enter(2, 19, "99");
    EXPECT_EQ(trimvalue(f.rellines[2].inputby), "99");
    scripted_dialogs dialogs;
    dialogs.expect_message("Duplicate Release Name", vbOK);
    // The two lists must grow together, since a flag belongs to each line, and the page has to be
    // shown again before the grid has the new row 4.
    f.rellines.emplace_back();
    f.editedrows.push_back(0);
    f.showpage(1);
    // The line had no number yet, so this is a new entry and not a rename; it gets its own message
    // and the number is left blank.
    enter(4, 1, "1234-2");
    EXPECT_TRUE(isblank(f.rellines[4].Releasenumber));
}

TEST_F(relcommands_test, SortsGiveTheirOrder) {
    // One sort to try: the numbers to start from, an optional fill for other fields, the sort to
    // run and the order expected. The fill receives the row counted from 1.
    struct sortcase {
        const char* what;
        names releases;
        std::function<void(relline&, int)> fill;
        std::function<void(frmRelmaster&)> sort;
        names order;
    };
    auto relno = [](frmRelmaster& f) { f.cmdSortbyrelno_Click(); };
    // Release numbers compare by their numeric part and then by suffix: 9 comes before 10, 10
    // before 10A, A5 before A10. As plain texts, 1234-10 would come before 1234-2. Order numbers
    // do compare as texts, so "10" precedes "9" and release B leads.
    const std::vector<sortcase> cases = {
        {"plain ascending", {"1234-9", "1234-10", "1234-10A", "1234-2"}, nullptr, relno,
         {"1234-2", "1234-9", "1234-10", "1234-10A"}},
        {"letters first", {"1234-A10", "1234-A5"}, nullptr, relno, {"1234-A5", "1234-A10"}},
        {"estimate release", {"1234-2", "EST", "1234-1"}, nullptr, relno, {"EST", "1234-1", "1234-2"}},
        {"blank numbers dropped", {"1234-2", "", "1234-1"}, nullptr, relno, {"1234-1", "1234-2"}},
        {"order numbers as texts", {"A", "B"},
         [](relline& r, int i) { r.orderno = i == 1 ? "9" : "10"; },
         [](frmRelmaster& f) {
             scripted_dialogs d;
             d.expect_message("Sort By Order Number Rather than by Order Date", vbYes);
             d.expect_message("Sort Order Numbers Smallest FIRST", vbYes);
             f.cmdSortorderororderdate_Click();
         },
         {"B", "A"}},
    };
    for (const sortcase& c : cases) {
        SCOPED_TRACE(c.what);
        writereleases(c.releases);
        frmRelmaster& f = open();
        // Fills the lines after loading, so the sort has to work on the lines in memory and not on
        // the file.
        if (c.fill)
            for (int i = 1; i <= f.count(); ++i) c.fill(f.rellines[static_cast<std::size_t>(i)], i);
        c.sort(f);
        EXPECT_EQ(numbers(f.rellines), c.order);
        EXPECT_TRUE(f.rellineschanged);
        // The old screen has to be gone before the next round rewrites the release file and opens
        // a new one.
        f.hide();
        screen.reset();
    }
    // Preference line 36 not N: descending.
    cfg.parmline36 = true;
    writereleases({"1234-9", "1234-10", "1234-10A", "1234-2"});
    frmRelmaster& f = open();
    f.cmdSortbyrelno_Click();
    // The exact reverse of the first case, with 1234-10A now ahead of 1234-10.
    EXPECT_EQ(numbers(f.rellines), (names{"1234-10A", "1234-10", "1234-9", "1234-2"}));
}

TEST_F(relcommands_test, FullFormKeysAndDateKeys) {
    std::vector<relline> list(4);
    list[1].Releasenumber = "1234-0";
    list[2].Releasenumber = "1234-2";
    list[3].Releasenumber = "1234-12";
    // With this switch the numbers compare character by character, so 1234-12 comes before 1234-2,
    // unlike in the sorts above.
    app.custswitch12 = true;
    // The result lists positions in the original list, from element 1 on; element 0 stays 0. So
    // {0, 1, 3, 2} reads as 1234-0, 1234-12, 1234-2.
    const std::vector<std::int32_t> order = sortorder(relnosortkeys(list, 3), true, true);
    EXPECT_EQ(order, (std::vector<std::int32_t>{0, 1, 3, 2})); // 0, 12, 2
    // Tag dates: no date sorts last whichever way.
    list[1].datetagged = "03/01/26";
    list[2].datetagged = "";
    list[3].datetagged = "12/31/25";
    // The year counts before the month: 12/31/25 in element 3 comes ahead of 03/01/26 in element
    // 1. Reversed, those two change places, but the blank date in element 2 stays last.
    EXPECT_EQ(sortorder(tagdatesortkeys(list, 3), true, true), (std::vector<std::int32_t>{0, 3, 1, 2}));
    EXPECT_EQ(sortorder(tagdatesortkeys(list, 3), false, false), (std::vector<std::int32_t>{0, 1, 3, 2}));
}

// With a single line there is nothing to reorder, so the sort must not mark the list as changed.
TEST_F(relcommands_test, OneReleaseIsNotSortedNorMarked) {
    writereleases({"1234-1"});
    frmRelmaster& f = open();
    f.cmdSortbymatusage_Click();
    EXPECT_FALSE(f.rellineschanged);
}

TEST_F(relcommands_test, RegenTakesTheJobsBarLists) {
    writereleases({"1234-1"});
    writebarlist("1234-1.DAT", "ONE");
    writebarlist("1234-10.DAT", "TEN");
    // Begins with the same four digits but belongs to job 12345. The job number must be matched up
    // to the hyphen, or this file would be taken in.
    writebarlist("12345-1.DAT", "OTHER JOB");
    frmRelmaster& f = open();
    scripted_dialogs dialogs;
    // Two confirmations are needed, because the present list is thrown away. The new lines take
    // number and usage from the bar list headers, which is where TEN comes from.
    dialogs.expect_message("This will ERASE your current releases file and Regenerate", vbYes,
                           std::string("Regenerate Releases File"));
    dialogs.expect_message("Are you sure you are sure? ", vbYes);
    f.cmdRegeneraterelfile_Click();
    EXPECT_EQ(numbers(f.rellines), (names{"1234-1", "1234-10"}));
    EXPECT_EQ(trimvalue(f.rellines[2].Materialusage), "TEN");
    EXPECT_TRUE(f.rellineschanged);
}

TEST_F(relcommands_test, GoToReleaseNumber) {
    writereleases({"1234-1", "1234-12A", "1234-12A"});
    frmRelmaster& f = open();
    scripted_dialogs dialogs;
    // Typed in lower case and present twice: the search ignores case and stops at the first match,
    // row 2. A number that is not found is named in the title of the message.
    dialogs.expect_input("Enter Release Number to Jump To ", "1234-12a");
    f.cmdGotorelno_Click();
    EXPECT_EQ(f.grid().active_row(), 2);
    dialogs.expect_input("Enter Release Number to Jump To ", "nope");
    dialogs.expect_message("Release Not Found", vbOK, std::string("nope"));
    f.cmdGotorelno_Click();
}

TEST_F(relcommands_test, TheVerticalView) {
    writereleases({"1234-1"});
    frmRelmaster& f = open();
    f.rellines[1].Materialusage = std::string(30, 'M');
    f.showpage(1);
    // Column first, then row: column 4 of row 1. The click also makes that column the active one.
    f.zgrid_RightClick(4, 1);
    // Each line is filled with dots to 75 characters: label and dots take 17, the number 6, which
    // leaves 75 - 23 = 52. With the line end that makes the 77 compared below. For the usage, 17 +
    // 30 + 28 gives 75 again.
    const std::string first = "REL. #...........1234-1" + std::string(75 - 23, '.');
    EXPECT_EQ(links.viewertext.substr(0, 77), first + "\r\n");
    EXPECT_NE(links.viewertext.find("MATERIAL USAGE..." + std::string(30, 'M') + std::string(28, '.') + "\r\n"),
              std::string::npos);
    EXPECT_EQ(links.viewertext.find("DESC"), std::string::npos);
    EXPECT_EQ(links.viewercaption, "View RELEASE 1234-1   . . . . . .     (Click on X to EXIT) > > > > ");
    EXPECT_EQ(f.grid().active_col(), 4);
    // At the right of the screen: 0.52 of its width, 0.8 of its height, 0.7 inch from the top.
    const int sw = pixels_to_twips(available_area().width()), sh = pixels_to_twips(available_area().height());
    EXPECT_EQ(links.viewerwidth, static_cast<int>(0.52 * sw));
    EXPECT_EQ(links.viewerheight, static_cast<int>(0.8 * sh));
    // All sizes are in twips, 1440 to the inch, so 0.7 inch from the top is 1008. The 108 leaves a
    // small gap at the right edge.
    EXPECT_EQ(links.viewerleft, sw - links.viewerwidth - 108);
    EXPECT_EQ(links.viewertop, 1008);
    const int before = drive.errorsounds();
    // Row 2 holds no release, so there is nothing to view and only the error sound follows.
    f.zgrid_RightClick(4, 2);
    EXPECT_EQ(drive.errorsounds(), before + 1);
}

// The standard link shows the viewer where it is asked to, not over the whole screen.
TEST_F(relcommands_test, TheViewerIsPlacedWhereTheScreenAsks) {
    QRect shown;
    modal_driver driver;
    driver.expect("frmViewfile", [&](form& v) {
        // Taken before close(), while the window still has its place. frameGeometry includes the
        // frame and title bar, so the requested rectangle is that of the whole window.
        shown = v.frameGeometry();
        v.close();
    });
    // The plain base class is called here, since the links installed by the fixture would only
    // record the call and open nothing.
    release_links standard;
    EXPECT_TRUE(standard.showtextviewer("View RELEASE 1234-1", "REL. #", 4320, 1008, 7200, 5760));
    EXPECT_EQ(shown, QRect(twips_to_pixels(4320), twips_to_pixels(1008), twips_to_pixels(7200), twips_to_pixels(5760)));
}

TEST_F(relcommands_test, TheReportsWorkOnACopyAndExportThroughTheSaveDialog) {
    writereleases({"1234-2", "1234-1"});
    frmRelmaster& f = open();
    // The notes run against the order of the lines: ZULU belongs to 1234-2 in row 1, ALPHA to
    // 1234-1 in row 2. A report sorted by note must therefore turn the two round.
    f.rellines[1].notes[1] = "ZULU";
    f.rellines[2].notes[1] = "ALPHA";
    // Changed in memory only. If the report read the release file again into the screen's list,
    // this text would be lost.
    f.rellines[1].Materialusage = "UNSAVED EDIT";
    scripted_dialogs dialogs;
    const std::string title = "Releases Report";
    // The answers are scripted in the order in which the report asks its questions; a question
    // added or moved in the report has to be added or moved here too.
    dialogs.expect_message("Include All releases", vbYes, title);
    dialogs.expect_message("Show Tons rather than Lbs", vbNo, title);
    dialogs.expect_message("Show Material Usage rather than 2 Notes", vbNo, title);
    dialogs.expect_message("Sort by Note #1", vbYes, title);
    dialogs.expect_message("Show Line Numbers on report", vbYes, title);
    dialogs.expect_message("Show 'Revision' in Heading", vbNo, title);
    dialogs.expect_input("FIRST LINE #", "1");
    dialogs.expect_input("LAST LINE #", "2");
    dialogs.expect_message("is not available in this version of Talvern yet", vbOK); // the big viewer
    dialogs.expect_message("Export Job-Releases Report to File", vbYes, std::string("Job-Releases Report"));
    dialogs.expect_save_file("Export Job-Releases Report", "C:\\EXPORT.TXT");
    dialogs.expect_message("", vbNo, std::string("Printout Report For This Job"));
    f.cmdReport_Click();
    const std::string text = drive.drive.read_file("C:\\EXPORT.TXT");
    EXPECT_LT(text.find("ALPHA"), text.find("ZULU")); // the report in note order
    // The report sorted a copy: the screen's lines keep their order and the unsaved text, and
    // nothing is marked as changed.
    EXPECT_EQ(numbers(f.rellines), (names{"1234-2", "1234-1"}));
    EXPECT_EQ(trimvalue(f.rellines[1].Materialusage), "UNSAVED EDIT");
    EXPECT_FALSE(f.rellineschanged);

    // Again the reverse of the line order, so sorting by shipper puts 1234-1 ahead of 1234-2.
    f.rellines[1].shipperno = "B";
    f.rellines[2].shipperno = "A";
    const std::string stitle = "Shipper report for job 1234";
    dialogs.expect_message("Include all releases for report?", vbYes, stitle);
    for (const char* q : {"Include separate Shipped and Unshipped", "Include separate Light and Heavy",
                          "Print Control Code", "Print Order #", "Print FOR APPROVAL"})
        dialogs.expect_message(q, vbNo, stitle);
    dialogs.expect_message("Show Tons rather than Lbs", vbNo, stitle);
    dialogs.expect_message("Include subtotals per shipper number", vbNo, stitle);
    dialogs.expect_message("is not available in this version of Talvern yet", vbOK); // the big viewer
    dialogs.expect_message("Shipper report for job 1234: Export to File", vbNo, stitle);
    f.cmdReportbyshipper_Click();
    // The shipper report is handed to the wide printing link as a text file, 115 characters to the
    // line and at most 200 pages. The link only notes the call, so the file can be read
    // afterwards.
    EXPECT_EQ(links.widereport, cfg.temptxtpath);
    EXPECT_EQ(links.widechars, 115);
    EXPECT_EQ(links.widepages, 200);
    const std::string shipper = drive.drive.read_file(cfg.temptxtpath);
    EXPECT_LT(shipper.find("1234-1"), shipper.find("1234-2"));
    EXPECT_EQ(numbers(f.rellines), (names{"1234-2", "1234-1"}));
    EXPECT_EQ(trimvalue(f.rellines[1].Materialusage), "UNSAVED EDIT");
    EXPECT_FALSE(f.rellineschanged);
}

TEST_F(relcommands_test, JobNotesStartTheWordProcessorWithTheDocument) {
    writereleases({"1234-1"});
    frmRelmaster& f = open();
    // No document, no template: nothing is created.
    scripted_dialogs dialogs;
    // With neither document nor template there is nothing to offer, so the refusal to browse ends
    // in a notice instead of a question.
    dialogs.expect_message("Browse for Job Notes File?", vbNo, std::string("Browse for Job Notes File?"));
    dialogs.expect_message("Job Notes File Not Found. Template file missing.", vbOK, std::string("Job Notes Not Found"));
    f.cmdJobnotes_Click();
    // Only the system template: it is copied to the data folder, then the document is made
    // from it and the word processor gets the document as its one argument.
    drive.drive.write_file(cfg.miscfolder + "TEMPLATEJOBNOTES.DOC", "template");
    // The program file must exist on the test drive, as the word processor is looked for there
    // before it is started.
    drive.drive.write_file("c:\\Program Files\\Microsoft Office\\Office16\\winword.exe", "program");
    dialogs.expect_message("Browse for Job Notes File?", vbNo);
    dialogs.expect_message("Job Notes File Not Found. Create from Template File?", vbYes, std::string("Job Notes"));
    // Created before the click, so that the start is recorded and no real program runs.
    recording_launcher launched;
    f.cmdJobnotes_Click();
    EXPECT_TRUE(fileexists("C:\\TALVERN\\DATA\\REL\\TEMPLATEJOBNOTES.DOC"));
    EXPECT_EQ(drive.drive.read_file("C:\\TALVERN\\DATA\\REL\\1234.DOC"), "template");
    ASSERT_EQ(launched.starts.size(), 1u);
    // Program and argument are both compared after drive.path has turned them into paths of the
    // test drive, since that is the form the launcher receives.
    EXPECT_EQ(launched.starts[0].program, drive.drive.path("c:\\Program Files\\Microsoft Office\\Office16\\winword.exe"));
    EXPECT_EQ(launched.starts[0].args,
              std::vector<std::string>{drive.drive.path("C:\\TALVERN\\DATA\\REL\\1234.DOC").string()});
    // The document exists now: no question.
    f.cmdJobnotes_Click();
    EXPECT_EQ(launched.starts.size(), 2u);
}

TEST_F(relcommands_test, ReleaseWeightNeedsAReleaseThenShowsAndOffersTheChart) {
    relline rel{};
    rel.Releasenumber = "1234-1";
    rel.Materialusage = "FOOTINGS";
    // The figure at (4, 1) appears in the chart's line that begins with 5, and 1500 stands again
    // at the end of that line.
    rel.reltotals(20, 1) = 1500;
    rel.reltotals(4, 1) = 1500;
    // After the placeholder comes an empty line, so row 1 has no release and row 2 is 1234-1.
    std::vector<relline> rels{relline{}, relline{}, rel};
    fputahrellst("1234", rels);
    frmRelmaster& f = open();
    scripted_dialogs dialogs;
    dialogs.expect_message("No Release selected -- Please click on a release", vbOK);
    // The cursor is on the empty row: the notice appears, and the totals must not be shown.
    f.grid().setactivecell(1, 4);
    f.cmdTotalweight_Click();
    EXPECT_EQ(links.totals20shown, 0);
    // The chart is written, shown, and then offered for printing under its title.
    dialogs.expect_message("Do you want to continue ?\r\n\r\n\r\nClick YES below to proceed with:\r\n\r\nRel 1234-1  FOOTINGS",
                           vbNo, std::string("Rel 1234-1  FOOTINGS"));
    f.grid().setactivecell(2, 4);
    f.cmdTotalweight_Click();
    // The chosen line is handed on through the global currelline, which the totals screen has no
    // argument for.
    EXPECT_EQ(trimvalue(currelline.Releasenumber), "1234-1");
    EXPECT_EQ(links.totals20shown, 1);
    // The chart is written even though printing it is declined. Its first line is the same title
    // the question carried, made of the number and the usage.
    const std::string report = drive.drive.read_file("C:\\TALVERN\\SYSTEM\\misc\\TEMP.TXT");
    EXPECT_EQ(report.rfind("Rel 1234-1  FOOTINGS\r\n", 0), 0u) << report;
    EXPECT_NE(report.find("\r\n5            1500                                  1500\r\n"), std::string::npos) << report;
}

TEST_F(relcommands_test, TheWebResourcesAreEncoded) {
    // Blanks become %20 and a slash inside the release number becomes %2F, so the one plain slash
    // left after "releases/" divides job from release. Hyphens stay as they are. For a job alone
    // the path begins with "jobs/".
    EXPECT_EQ(jtmresource("12 34", "12 34-1/A", false), "releases/12%2034/12%2034-1%2FA");
    EXPECT_EQ(jtmresource("1234", "", true), "jobs/1234");
}

} // namespace
} // namespace tlv
