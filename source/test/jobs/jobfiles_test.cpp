// The jobs screen's work on files, on temporary drives with fixture jobs: entering, renaming
// and deleting a job with its files, copying to a removable drive and back, archiving and
// restoring, importing a folder of bar-list files, the sorts, erasing empty job lines, and two
// program instances sharing the modify permission.
#include "jobs/frmjobmaster.h"

#include "barlist/line_fixture.h"
#include "barlist/mergerelline.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/joblinks.h"
#include "platform/ansi.h"
#include "records/barline.h"
#include "store/archivecopy.h"
#include "store/barlistfile.h"
#include "store/counterlock.h"
#include "store/deletefiles.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"
#include "store/jobmasmerge.h"
#include "store/parmslines.h"
#include "store/releasefile.h"
#include "store/sqltwin.h"
#include "store/webclient.h"
#include "store/wholefile.h"
#include "support/drive_faults.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tlv {
namespace {

// Fills in just the fields these tests depend on. An empty name becomes "JOB " plus the number, so
// jobrec("1200") is named "JOB 1200", a text the two-instance test compares at the end. The other
// fields stay as value initialisation leaves them.
jobline jobrec(const std::string& number, const std::string& name = "", const std::string& customer = "") {
    jobline j{};
    j.Jobnumber = number;
    j.Jobname = name.empty() ? "JOB " + number : name;
    j.customer = customer;
    j.szish = "I";
    j.lenim = "I";
    return j;
}

class jobfiles_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    temp_drive removable{"EF"}; // E: a removable drive, F: an archive drive

    // The folders are made before anything is written into them. The job list is saved before
    // addjob, which writes the files of a job but never touches the job master.
    jobfiles_test() {
        for (const char* f : {"C:\\TALVERN\\DATA\\REL", "C:\\TALVERN\\DATA\\BARLISTS", "C:\\TALVERN\\SYSTEM\\misc",
                              "C:\\TALVERN\\DATA\\MACROS"})
            makefolder(f);
        createlockfile();
        app.barlistingmode = true;
        // Slot 0 of a job list is a blank placeholder, since job lines count from 1. Every list
        // built here therefore starts with one empty element, and a list of three jobs has size 4.
        std::vector<jobline> jobs(1);
        for (const char* n : {"1200", "1201", "98-05"}) jobs.push_back(jobrec(n));
        fputahjoblst(jobs);
        addjob("1201", {"1201-1", "1201-2"});
    }
    // Closes a screen the test left open. Members are destroyed after the destructor's body, so
    // both temporary drives are still there while the form closes and Qt handles the events that
    // follow.
    ~jobfiles_test() override {
        if (frmJobmaster* f = loadedjobmaster()) {
            f->close();
            QApplication::processEvents();
        }
    }

    // A release file for the job and a bar list with a header for each release.
    void addjob(const std::string& job, const std::vector<std::string>& releases) {
        // Release lists follow the same rule as job lists: slot 0 stays blank and the first
        // release is at index 1.
        std::vector<relline> rels(1);
        for (const std::string& r : releases) {
            relline rel{};
            rel.Releasenumber = r;
            rel.Materialusage = "WALLS " + r;
            rels.push_back(rel);
            // fputahbarlstwithheader is given only the path and the bars. The job and release that
            // go into the header come from the shared curjobline and currelline, so both must be
            // set before each call, or the list would carry the header of the one written before
            // it.
            curjobline = jobrec(job);
            currelline = rel;
            fputahbarlstwithheader(barlistfilepath(r), {barline{}, test::bar("#5", 4, "T1", "A24")});
        }
        // Written once, after the loop has gathered all releases. A test that wants the job on the
        // screen as well must add it to the job list itself, as addjob leaves that list alone.
        fputahrellst(job, rels);
        drive.drive.write_file("C:\\TALVERN\\DATA\\MACROS\\" + job, "MACROS OF " + job);
    }
    // Reads the job master from disk and not from the form, so a check on this result shows what
    // was saved. Checks on jobarray show what the screen holds; several tests compare both.
    static std::vector<jobline> readjobs() {
        std::vector<jobline> jobs(2);
        fgetahjoblst(jobs);
        return jobs;
    }
    // Skips slot 0 and blank lines and trims the numbers, keeping their order: a blank slot,
    // "1200", a blank line and "98-05" give {"1200", "98-05"}. Blank lines are thus invisible
    // here, and a test that cares about them checks the list's size as well.
    static std::vector<std::string> jobnumbers(const std::vector<jobline>& jobs) {
        std::vector<std::string> out;
        for (std::size_t i = 1; i < jobs.size(); ++i)
            if (!isblank(jobs[i].Jobnumber)) out.push_back(trimvalue(jobs[i].Jobnumber));
        return out;
    }
    // Shows the job screen and waits until its window is exposed, then puts the focus in the grid.
    // The reference is good only until that form is closed, which is why tests that close it in a
    // loop call this again for each round.
    static frmJobmaster& open() {
        show_frmJobmaster();
        frmJobmaster* f = loadedjobmaster();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        f->grid().set_focus();
        return *f;
    }
    // Types into a cell of a job line; the line after the last one is made as the cursor makes it.
    static void typeinto(frmJobmaster& f, int index, int col, const std::string& text) {
        // index is a job line, not a grid row; gridrowforjobline converts it. An index beyond
        // count() has no line yet, so the cell is entered by row and column, while an existing
        // line is entered by its index.
        if (index > f.count()) f.zactivaterowcol(f.gridrowforjobline(index), col);
        else f.zactivateindex(index, col);
        f.grid().set_text(f.gridrowforjobline(index), col, text);
        // Putting text into the cell only changes the grid. This call makes the screen act on the
        // edit: it validates, clears, renames or deletes, and may rewrite the cell, so it must
        // come after set_text.
        f.aroweditedperformallchanges(index, col);
    }
    bool exists(const std::string& p) const { return fileexists(p); }
    // The questions an import of E:\IMPORT holding the one new bar list <file> asks first.
    static void expect_one_file_import(scripted_dialogs& dialogs, const std::string& file) {
        // Answering No to browsing makes the import ask for a typed path. The expected texts can
        // be fragments of the real prompts: the folder test below gives the longer "Enter Drive
        // letter (or Valid Pathname)" for the same question. The caller adds what follows the
        // copying, since that is where the tests differ.
        dialogs.expect_message("Browse for Import and Merge FOLDER?", vbNo);
        dialogs.expect_input("Enter Drive letter", "E:\\IMPORT");
        dialogs.expect_message("Insert USB Flash Drive or CD into Drive E", vbOK);
        dialogs.expect_message("Files to be Imported = 1", vbOK);
        dialogs.expect_message("Importing NEW File " + file, vbOK);
    }
};

using names = std::vector<std::string>;

// --- Entering, renaming, deleting --------------------------------------------------------

TEST_F(jobfiles_test, NextNumbersAndDuplicates) {
    scripted_dialogs dialogs;
    dialogs.expect_message("Duplicate Job Name", vbOK);
    frmJobmaster& f = open();
    // The highest number decides what NEXT gives. Reading 98-05 as one number, 9805, would make
    // NEXT give 9806 in place of the 1202 expected below.
    EXPECT_EQ(f.maxvaljobs(), 1201) << "98-05 counts as 98 and 5";
    typeinto(f, 4, 1, "next");
    EXPECT_EQ(trimvalue(f.jobarray[4].Jobnumber), "1202");
    cfg.parmline449 = 1201;
    typeinto(f, 5, 1, "NEXT");
    EXPECT_EQ(trimvalue(f.jobarray[5].Jobnumber), "") << "1201 again: a duplicate is cleared";
    // Dots and slashes are dropped and letters raised to upper case, so a.b/1 is stored as AB1.
    typeinto(f, 5, 1, "a.b/1");
    EXPECT_EQ(trimvalue(f.jobarray[5].Jobnumber), "AB1");
    struct modecase {
        int col;
        std::string typed, stored;
        int sounds;
    };
    int sounds = 0;
    // Column 4 is szish and column 5 is lenim. A letter that is not accepted leaves the field
    // blank and sounds once, while SH is cut to S without a sound. errorsounds() counts from the
    // start of the test, so the running total goes 1, 1, 1, 1, 2 over the five cases.
    for (const modecase& m : {modecase{4, "x", "", 1}, modecase{4, "s", "S", 0}, modecase{4, "SH", "S", 0},
                              modecase{5, "m", "M", 0}, modecase{5, "q", "", 1}}) {
        typeinto(f, 5, m.col, m.typed);
        sounds += m.sounds;
        EXPECT_EQ(trimvalue(m.col == 4 ? f.jobarray[5].szish : f.jobarray[5].lenim), m.stored) << m.typed;
        EXPECT_EQ(drive.errorsounds(), sounds) << m.typed;
    }
    // A start date that is no date is stored as empty and brings up no message.
    typeinto(f, 5, 9, "TBD");
    EXPECT_EQ(trimvalue(f.jobarray[5].startdate), "");
    typeinto(f, 5, 36, "i");
    EXPECT_EQ(trimvalue(f.jobarray[5].mtrrequired), "F");
    f.jobarray[5].szish = "I";
    f.jobarray[5].lenim = "I";
    f.jobarray[4].szish = "I";
    f.jobarray[4].lenim = "I";
}

TEST_F(jobfiles_test, RenamingMovesTheFilesHeadersAndSavesAtOnce) {
    scripted_dialogs dialogs;
    // A rename asks twice, and both answers must be Yes before anything moves. The edit handler
    // does the whole rename, so the checks can follow typeinto directly.
    dialogs.expect_message("Rename Job # from 1201 to 5678", vbYes, std::string("Rename Job # - Are you Sure ??"));
    dialogs.expect_message("Are you SURE you are sure??", vbYes);
    frmJobmaster& f = open();
    typeinto(f, 2, 1, "5678");
    EXPECT_EQ(trimvalue(f.jobarray[2].Jobnumber), "5678");
    EXPECT_EQ(f.grid().text(f.gridrowforjobline(2), 1), "5678");
    EXPECT_TRUE(exists("C:\\TALVERN\\DATA\\REL\\5678.REL"));
    EXPECT_FALSE(exists("C:\\TALVERN\\DATA\\REL\\1201.REL"));
    EXPECT_TRUE(exists("C:\\TALVERN\\DATA\\BARLISTS\\5678-1.DAT"));
    EXPECT_FALSE(exists("C:\\TALVERN\\DATA\\BARLISTS\\1201-1.DAT"));
    // The job and release numbers also stand inside each bar list, so a new file name alone is not
    // enough. The second list is read to show that the loop reached more than the first: 1201-2
    // became 5678-2, with only the leading job number replaced.
    jobline header{};
    relline rel{};
    fgetbarlstheaderfile("C:\\TALVERN\\DATA\\BARLISTS\\5678-2.DAT", header, rel);
    EXPECT_EQ(trimvalue(header.Jobnumber), "5678");
    EXPECT_EQ(trimvalue(rel.Releasenumber), "5678-2");
    EXPECT_EQ(jobnumbers(readjobs()), (names{"1200", "5678", "98-05"})) << "the job master follows at once";
}

TEST_F(jobfiles_test, RefusedRenamesChangeNothing) {
    // This release name has 11 characters. Under job 1234 it would become 1234-ABCDEFGH, with 13,
    // and is refused; the copying test further down shows that 12 still pass.
    addjob("12", {"12-ABCDEFGH"});
    {
        std::vector<jobline> jobs = readjobs();
        jobs.push_back(jobrec("12"));
        fputahjoblst(jobs);
    }
    scripted_dialogs dialogs;
    // Three refusals, in the order they are typed below: the second question answered No, a number
    // another job has, and a release name that grows too long. The last two come after both
    // confirmations, so a Yes does not mean the rename will happen.
    dialogs.expect_message("Rename Job # from 1201 to 5678", vbYes);
    dialogs.expect_message("Are you SURE you are sure??", vbNo);
    dialogs.expect_message("Rename Job # from 1201 to 1200", vbYes);
    dialogs.expect_message("Are you SURE you are sure??", vbYes);
    dialogs.expect_message("Duplicate Job Name: 1200", vbOK);
    dialogs.expect_message("Rename Job # from 12 to 1234", vbYes);
    dialogs.expect_message("Are you SURE you are sure??", vbYes);
    dialogs.expect_message("Job Renaming failed: Release Name would be too long: 1234-ABCDEFGH", vbOK,
                           std::string("Job Renaming Failed"));
    frmJobmaster& f = open();
    typeinto(f, 2, 1, "5678");
    typeinto(f, 2, 1, "1200");
    typeinto(f, 4, 1, "1234");
    // The line and the grid cell must both be back at the old number. If only one were put back,
    // the screen would show a job other than the one it holds.
    EXPECT_EQ(trimvalue(f.jobarray[2].Jobnumber), "1201");
    EXPECT_EQ(f.grid().text(f.gridrowforjobline(2), 1), "1201");
    EXPECT_EQ(trimvalue(f.jobarray[4].Jobnumber), "12");
    EXPECT_TRUE(exists("C:\\TALVERN\\DATA\\REL\\1201.REL"));
    EXPECT_TRUE(exists("C:\\TALVERN\\DATA\\BARLISTS\\12-ABCDEFGH.DAT"));
}

TEST_F(jobfiles_test, ARenameIsRefusedWhileTheJobIsInUse) {
    // With locking on, this program first takes the permission to modify the job master, so that
    // the edit is not refused for want of it. The lock on the release file of 1201 then plays the
    // part of another user working in that job, and is the one thing left to stop the rename.
    cfg.locksjobmas = true;
    app.jobmasmodified = true;
    Locjobmasfilenow(true);
    Locrelfilenow(true, "1201");
    scripted_dialogs dialogs;
    dialogs.expect_message("Rename Job # from 1201 to 5678", vbYes);
    dialogs.expect_message("Are you SURE you are sure??", vbYes);
    dialogs.expect_message("Renaming NOT Allowed! 1201: Job File is Being Used by Someone Else", vbOK,
                           std::string("Renaming Failed: Job 1201 Is In Use"));
    frmJobmaster& f = open();
    typeinto(f, 2, 1, "5678");
    EXPECT_EQ(trimvalue(f.jobarray[2].Jobnumber), "1201");
    EXPECT_TRUE(exists("C:\\TALVERN\\DATA\\REL\\1201.REL"));
}

TEST_F(jobfiles_test, DeletingAJobKeepsItsFilesInDeleted) {
    cfg.savedeletedfiles = true;
    scripted_dialogs dialogs;
    dialogs.expect_message("Are you SURE", vbNo, std::string("Delete Job 1201 and ALL of its Releases?"));
    dialogs.expect_message("Are you SURE", vbYes, std::string("Delete Job 1201 and ALL of its Releases?"));
    frmJobmaster& f = open();
    // Emptying the number cell is how a job is deleted. After No the old number returns to the
    // line and to the cell, so the same edit can be made again, this time with Yes.
    typeinto(f, 2, 1, "");
    EXPECT_EQ(trimvalue(f.jobarray[2].Jobnumber), "1201") << "No puts the number back";
    EXPECT_EQ(f.grid().text(f.gridrowforjobline(2), 1), "1201");
    typeinto(f, 2, 1, "");
    EXPECT_EQ(jobnumbers(f.jobarray), (names{"1200", "98-05"}));
    EXPECT_FALSE(exists("C:\\TALVERN\\DATA\\BARLISTS\\1201-1.DAT"));
    EXPECT_FALSE(exists("C:\\TALVERN\\DATA\\REL\\1201.REL"));
    // The kept copies go under DELETED in the same subfolders, BARLISTS and REL, that they had in
    // the data folder.
    EXPECT_TRUE(exists("C:\\TALVERN\\DATA\\DELETED\\BARLISTS\\1201-1.DAT"));
    EXPECT_TRUE(exists("C:\\TALVERN\\DATA\\DELETED\\BARLISTS\\1201-2.DAT"));
    EXPECT_TRUE(exists("C:\\TALVERN\\DATA\\DELETED\\REL\\1201.REL"));
    EXPECT_EQ(jobnumbers(readjobs()), (names{"1200", "98-05"})) << "saved with the files";
}

TEST_F(jobfiles_test, DeletingTheKovritArchiveTooTouchesOnlyTheFoldersOfNamedDetailers) {
    temp_drive detail{"D"};
    cfg.detailerfolder = "D:";
    // Two lines whose first 8 characters are NULs or blanks once the line is trimmed: they
    // name no detailer, and must not lead to the shared D:\BARLISTS\archived\ folder. A
    // third names a folder outside the archive.
    const std::string nulname = std::string(" ") + std::string(8, '\0') + "  Kovrit detailer";
    // The length 3 must be given, since a plain C string would end at its first NUL and come out
    // empty. The first 8 characters are NUL, blank, NUL and five of the seven blanks that follow.
    const std::string blankname = std::string("\0 \0", 3) + "       Kovrit detailer";
    detail.write_file("D:\\barlists\\detailer.txt",
                      "ANNA      Anna Berg\r\n" + nulname + "\r\n" + blankname + "\r\n..\\..\\  Outside\r\n");
    // A detailer's copies lie in D:\BARLISTS\<name>\archived. An empty name would shrink that path
    // to D:\BARLISTS\archived, so the two files put there show whether a line without a name was
    // taken for a detailer.
    for (const char* f : {"D:\\BARLISTS\\ANNA\\archived\\1201-1.DAT", "D:\\BARLISTS\\archived\\1201-1.DAT",
                          "D:\\BARLISTS\\archived\\1201-2.DAK"})
        detail.write_file(f, "LIST");
    scripted_dialogs dialogs;
    dialogs.expect_message("Are you SURE", vbYes, std::string("Delete Job 1201 and ALL of its Releases?"));
    dialogs.expect_message("Delete Kovrit Archive Too", vbYes, std::string("Job Deletion"));
    frmJobmaster& f = open();
    typeinto(f, 2, 1, "");
    EXPECT_EQ(jobnumbers(f.jobarray), (names{"1200", "98-05"}));
    EXPECT_FALSE(exists("D:\\BARLISTS\\ANNA\\archived\\1201-1.DAT")) << "the named detailer's copy goes";
    EXPECT_TRUE(exists("D:\\BARLISTS\\archived\\1201-1.DAT")) << "the shared folder is no detailer's";
    EXPECT_TRUE(exists("D:\\BARLISTS\\archived\\1201-2.DAK"));
    EXPECT_EQ(dialogs.remaining(), 0u);
}

TEST_F(jobfiles_test, ANumberTheJobFieldCannotHoldIsRefusedNamingIt) {
    scripted_dialogs dialogs;
    // Each refusal names the typed text, the field and its range. 99999999999 has 11 digits,
    // beyond a 32-bit number, and 40000 is beyond the 16-bit limit of 32767. Storing either cut to
    // size would put a wrong figure in the job unnoticed.
    dialogs.expect_message("99999999999 TONS cannot be held by the field CTons: it holds whole numbers from -2147483648 to "
                           "2147483647.",
                           vbOK, std::string("Number Too Large: CTons"));
    dialogs.expect_message("40000 cannot be held by the field Load #: it holds whole numbers from -32768 to 32767.", vbOK,
                           std::string("Number Too Large: Load #"));
    frmJobmaster& f = open();
    // Starting values other than zero let the checks tell a kept value from one that was cleared.
    f.jobarray[2].contracttons = 120;
    f.jobarray[2].highestloadnumber = 7;
    typeinto(f, 2, f.rmOTNcolno(6), "99999999999 TONS");
    typeinto(f, 2, f.rmOTNcolno(32), "40000");
    EXPECT_EQ(f.jobarray[2].contracttons, 120);
    EXPECT_EQ(f.jobarray[2].highestloadnumber, 7);
    // A number in range is taken afterwards, so a refusal does not leave the field stuck.
    typeinto(f, 2, f.rmOTNcolno(6), "250");
    EXPECT_EQ(f.jobarray[2].contracttons, 250);
    EXPECT_EQ(dialogs.remaining(), 0u);
}

// Deletes on the job-tracking service, recorded; the first one refused.
struct jobfiles_deleting_web : web_client {
    // The client is in force for as long as the object lives. In the test it is a local, so it is
    // taken out again before the fixture's destructor closes the screen.
    jobfiles_deleting_web() { install_web_client(this); }
    ~jobfiles_deleting_web() override { install_web_client(nullptr); }
    std::vector<std::string> deleted;
    // Notes each call as job|release|scope; a whole job has an empty release, which gives
    // "1201||job". The call is recorded before the answer is worked out, so the first one sees
    // size 1 and returns false, and later ones return true.
    bool jtmdeletejoborrel(std::string_view rel, std::string_view job, bool wholejob, std::string& why) override {
        deleted.push_back(std::string(job) + "|" + std::string(rel) + "|" + (wholejob ? "job" : "release"));
        why = "status 500";
        return deleted.size() > 1;
    }
};

TEST_F(jobfiles_test, DeletingAJobDeletesTheWholeJobOnTheServiceOutsideEstimating) {
    cfg.jobtrackerused = true;
    jobfiles_deleting_web web;
    scripted_dialogs dialogs;
    dialogs.expect_message("Are you SURE", vbYes, std::string("Delete Job 1201 and ALL of its Releases?"));
    dialogs.expect_message("could not be deleted on the job-tracking service:\r\nstatus 500", vbOK, std::string("Job Deletion"));
    frmJobmaster& f = open();
    typeinto(f, 2, 1, "");
    // One call covers the job, with none for its two releases. The refusal is reported but does
    // not stop the deletion here.
    EXPECT_EQ(web.deleted, (std::vector<std::string>{"1201||job"}));
    EXPECT_EQ(jobnumbers(f.jobarray), (names{"1200", "98-05"})) << "the local job goes all the same";
}

TEST_F(jobfiles_test, AFileWhoseKeptCopyFailsIsNotDeleted) {
    cfg.savedeletedfiles = true;
    // A plain file where the DELETED folder should be: no copy can be made.
    drive.drive.write_file("C:\\TALVERN\\DATA\\DELETED", "not a folder");
    // Calls the deletion directly, without the screen. The result lists in kept the file that was
    // left in place because its copy could not be made; the other way round, the only copy of the
    // list would be lost.
    const delete_result r = deletebarlstfiles("1201-1");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.kept.size(), 1u);
    EXPECT_TRUE(exists("C:\\TALVERN\\DATA\\BARLISTS\\1201-1.DAT"));
    cfg.savedeletedfiles = false;
    EXPECT_TRUE(deletebarlstfiles("1201-1").ok()) << "without kept copies the file just goes";
    EXPECT_FALSE(exists("C:\\TALVERN\\DATA\\BARLISTS\\1201-1.DAT"));
    // From the BARLISTS folder this name would lead to the job's release file in REL. ok() is
    // still true though nothing was deleted, so a caller must not read it as proof that a file is
    // gone.
    EXPECT_TRUE(deletebarlstfiles("..\\REL\\1201").ok());
    EXPECT_TRUE(exists("C:\\TALVERN\\DATA\\REL\\1201.REL")) << "a name that is no file name deletes nothing";
}

// --- Removable drive -----------------------------------------------------------------------

TEST_F(jobfiles_test, CopyingAJobToARemovableDriveAndBackUnderANewNumber) {
    scripted_dialogs dialogs;
    dialogs.expect_message("Insert USB Flash Drive into Drive E", vbOK);
    dialogs.expect_message("Copy Procedure successfully completed", vbOK);
    dialogs.expect_message("Job Number Already in Jobmaster: 1201", vbOK);
    dialogs.expect_message("Insert USB Flash Drive into Drive E", vbOK);
    dialogs.expect_message("Copy Procedure successfully completed", vbOK);
    dialogs.expect_message("C is an Invalid Drive. Must cancel.", vbOK);
    frmJobmaster& f = open();
    bool ok = false;
    // The arguments are the job, the drive, a new number or "", true for copying out and false for
    // copying in, and the result. The drive may be given as "e:" or "E".
    f.Copyjobwithrelstofromfloppy("1201", "e:", "", true, ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(exists("E:\\1201.REL"));
    EXPECT_TRUE(exists("E:\\1201-1.DAT"));
    EXPECT_TRUE(exists("E:\\1201-2.DAT"));
    // Copying in under its own number is refused because 1201 is still in the job list. That check
    // comes before the request to insert the drive, so only one message is expected for this call.
    f.Copyjobwithrelstofromfloppy("1201", "E", "", false, ok);
    EXPECT_FALSE(ok);
    // Under a free number the same files come in renamed: release file, bar lists, their headers
    // and the names in the release list all change from 1201 to 7001. The job is added after the
    // last line of the list.
    f.Copyjobwithrelstofromfloppy("1201", "E", "7001", false, ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(exists("C:\\TALVERN\\DATA\\REL\\7001.REL"));
    EXPECT_TRUE(exists("C:\\TALVERN\\DATA\\BARLISTS\\7001-2.DAT"));
    jobline header{};
    relline rel{};
    fgetbarlstheaderfile("C:\\TALVERN\\DATA\\BARLISTS\\7001-2.DAT", header, rel);
    EXPECT_EQ(trimvalue(header.Jobnumber), "7001");
    EXPECT_EQ(trimvalue(rel.Releasenumber), "7001-2");
    std::vector<relline> rels(2);
    fgetahrellst("7001", rels);
    EXPECT_EQ(trimvalue(rels[1].Releasenumber), "7001-1");
    EXPECT_EQ(jobnumbers(f.jobarray), (names{"1200", "1201", "98-05", "7001"}));
    f.Copyjobwithrelstofromfloppy("1200", "C", "", true, ok);
    EXPECT_FALSE(ok) << "the data drive is no removable drive";
}

TEST_F(jobfiles_test, RetryRepeatsTheFailingStepAndSuccessNeedsEveryStep) {
    scripted_dialogs dialogs;
    // The drive is asked for once, then the step that failed is tried again on Retry and given up
    // on Cancel. The two error messages are the first try and the single repeat.
    dialogs.expect_message("Insert USB Flash Drive into Drive E", vbOK);
    dialogs.expect_message("Error saving JOB (try a new disk?)", vbRetry);
    dialogs.expect_message("Error saving JOB (try a new disk?)", vbCancel);
    // A folder where the release file must go: every copy of it fails.
    makefolder("E:\\1201.REL");
    frmJobmaster& f = open();
    // Starts as true, so the false checked below must have been set by the call.
    bool ok = true;
    f.Copyjobwithrelstofromfloppy("1201", "E", "", true, ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(exists("E:\\1201-1.DAT")) << "the copy stopped at the failing step";
}

TEST_F(jobfiles_test, NextRefusesANumberLongerThanEightCharacters) {
    std::vector<jobline> jobs = readjobs();
    jobs.push_back(jobrec("99999999"));
    fputahjoblst(jobs);
    scripted_dialogs dialogs;
    dialogs.expect_message("The NEXT job number 100000000 would be longer than 8 characters", vbOK);
    frmJobmaster& f = open();
    typeinto(f, 5, 1, "NEXT");
    EXPECT_EQ(trimvalue(f.jobarray[5].Jobnumber), "");
    EXPECT_EQ(drive.errorsounds(), 1);
}

TEST_F(jobfiles_test, CopyingInUnderANewNumberRenamesOnlyTheLeadingPart) {
    // 12-12 holds the job number twice; replacing every 12 would give 45-45 and not 45-12. The
    // second name has 12 characters, which is as long under 45 but grows to 14 under 4567, so the
    // same files are accepted once and refused once.
    addjob("12", {"12-12", "12-ABCDEFGHI"});
    scripted_dialogs dialogs;
    dialogs.expect_message("Insert USB Flash Drive into Drive E", vbOK);
    dialogs.expect_message("Copy Procedure successfully completed", vbOK);
    dialogs.expect_message("Insert USB Flash Drive into Drive E", vbOK);
    dialogs.expect_message("Copy Procedure successfully completed", vbOK);
    dialogs.expect_message("Insert USB Flash Drive into Drive E", vbOK);
    dialogs.expect_message("Release Name would be too long: 4567-ABCDEFGHI", vbOK);
    frmJobmaster& f = open();
    // The job goes into the screen's own list only. Its files exist already, and the copy needs
    // the job's line as well.
    f.jobarray.push_back(jobrec("12"));
    bool ok = false;
    f.Copyjobwithrelstofromfloppy("12", "E", "", true, ok);
    ASSERT_TRUE(ok);
    f.Copyjobwithrelstofromfloppy("12", "E", "45", false, ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(exists("C:\\TALVERN\\DATA\\BARLISTS\\45-12.DAT")) << "not 45-45";
    std::vector<relline> rels(2);
    fgetahrellst("45", rels);
    EXPECT_EQ(trimvalue(rels[1].Releasenumber), "45-12");
    f.Copyjobwithrelstofromfloppy("12", "E", "4567", false, ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(exists("C:\\TALVERN\\DATA\\REL\\4567.REL")) << "the refused copy leaves no release file";
}

// --- Archive drive ------------------------------------------------------------------------

TEST_F(jobfiles_test, ArchivingAndRestoringJobs) {
    // Only the archive's data folder is made here. REL, BARLISTS and MACROS on that drive come
    // from the copy itself.
    makefolder("F:\\TALVERN\\DATA");
    // Stands in for the window where the user picks jobs: it fills in the job numbers and returns
    // true for a choice that was made.
    joblinks().pickjobs = [](const std::vector<jobline>&, std::vector<std::string>& picked) {
        picked = {"1201"};
        return true;
    };
    scripted_dialogs dialogs;
    dialogs.expect_message("1 Jobs have just been Successfully Copied.", vbOK, std::string("Copy/Archive Jobs"));
    dialogs.expect_message("1 Jobs have just been Successfully Copied.", vbOK, std::string("Copy/Archive Jobs"));
    frmJobmaster& f = open();
    // The second argument is true for copying to the archive and false for bringing back. The
    // third tells whether the jobs are removed from where they came from, which makes the copy a
    // move.
    f.Copyjobstofromarchivedrive("f:", true, true); // moved to the archive
    EXPECT_TRUE(exists("F:\\TALVERN\\DATA\\REL\\1201.REL"));
    EXPECT_TRUE(exists("F:\\TALVERN\\DATA\\BARLISTS\\1201-1.DAT"));
    EXPECT_TRUE(exists("F:\\TALVERN\\DATA\\MACROS\\1201"));
    EXPECT_FALSE(exists("C:\\TALVERN\\DATA\\REL\\1201.REL"));
    EXPECT_FALSE(exists("C:\\TALVERN\\DATA\\BARLISTS\\1201-1.DAT"));
    EXPECT_EQ(jobnumbers(f.jobarray), (names{"1200", "98-05"}));
    std::vector<jobline> archive(2);
    bool read = false;
    fgetahjoblstfromdrive(archive, "F:", read);
    EXPECT_EQ(jobnumbers(archive), names{"1201"});
    EXPECT_EQ(jobnumbers(readjobs()), (names{"1200", "98-05"}));

    f.Copyjobstofromarchivedrive("F", false, false); // restored, kept on the archive
    EXPECT_TRUE(exists("C:\\TALVERN\\DATA\\BARLISTS\\1201-2.DAT"));
    EXPECT_TRUE(exists("F:\\TALVERN\\DATA\\BARLISTS\\1201-2.DAT"));
    // A restored job is added at the end. It does not return to its old place between 1200 and
    // 98-05.
    EXPECT_EQ(jobnumbers(readjobs()), (names{"1200", "98-05", "1201"}));
}

// Copying to the archive adds to the archive drive's job master; one that is there but cannot
// be read whole is never written over, and no job is copied.
TEST_F(jobfiles_test, ArchivingAddsToTheArchiveJobListAndNeverWritesOverOneItCannotRead) {
    makefolder("F:\\TALVERN\\DATA");
    // The archive begins with two jobs of its own. Had the copy written just the picked job to the
    // list, 900 and 901 would be gone from it though their files might still be on the drive.
    std::vector<jobline> archived{jobline{}, jobrec("900"), jobrec("901")};
    ASSERT_TRUE(fputahjoblsttodrive(archived, "F:"));
    joblinks().pickjobs = [](const std::vector<jobline>&, std::vector<std::string>& picked) {
        picked = {"1201"};
        return true;
    };
    scripted_dialogs dialogs;
    dialogs.expect_message("1 Jobs have just been Successfully Copied.", vbOK, std::string("Copy/Archive Jobs"));
    frmJobmaster& f = open();
    f.Copyjobstofromarchivedrive("F:", true, false);
    std::vector<jobline> archive(2);
    bool read = false;
    ASSERT_TRUE(fgetahjoblstfromdrive(archive, "F:", read));
    EXPECT_EQ(jobnumbers(archive), (names{"900", "901", "1201"})) << "the archive's own jobs are kept";

    // The archive's job master one byte short: it is said, nothing is copied or written.
    const std::string onarchive = "F:\\TALVERN\\DATA\\JOBMAS.TXT";
    std::string bytes = removable.read_file(onarchive);
    // A job record takes 1000 bytes, as the file lengths in the erase tests show, so a file one
    // byte short breaks off inside its last record.
    bytes.pop_back();
    removable.write_file(onarchive, bytes);
    joblinks().pickjobs = [](const std::vector<jobline>&, std::vector<std::string>& picked) {
        picked = {"1200"};
        return true;
    };
    dialogs.expect_message("ends inside a record", vbOK, std::string("Copy/Archive Jobs"));
    // Asked for as a move, the harder case: 1200 must stay in the list here, because nothing
    // reached the archive.
    f.Copyjobstofromarchivedrive("F:", true, true);
    EXPECT_TRUE(removable.read_file(onarchive) == bytes);
    EXPECT_FALSE(exists("F:\\TALVERN\\DATA\\REL\\1200.REL"));
    EXPECT_EQ(jobnumbers(f.jobarray), (names{"1200", "1201", "98-05"})) << "a move takes nothing away";
}

TEST_F(jobfiles_test, AnArchiveCopyThatFailsKeepsTheJobAndWritesBothListsForTheOthers) {
    makefolder("F:\\TALVERN\\DATA");
    addjob("1200", {"1200-1"});
    // Where 1201's release file must go stands a folder: its copy fails.
    makefolder("F:\\TALVERN\\DATA\\REL\\1201.REL");
    // Two jobs are picked so that one run holds a success and a failure. 1200 is copied first and
    // moved completely; 1201 then fails, is reported, and stays where it was.
    joblinks().pickjobs = [](const std::vector<jobline>&, std::vector<std::string>& picked) {
        picked = {"1200", "1201"};
        return true;
    };
    scripted_dialogs dialogs;
    dialogs.expect_message("Error copying job 1201", vbOK, std::string("Error Copy Jobs"));
    dialogs.expect_message("Error copying JOB = 1201", vbOK);
    frmJobmaster& f = open();
    f.Copyjobstofromarchivedrive("F", true, true);
    EXPECT_EQ(jobnumbers(f.jobarray), (names{"1201", "98-05"}));
    EXPECT_TRUE(exists("C:\\TALVERN\\DATA\\BARLISTS\\1201-1.DAT")) << "a failed job's files are never deleted";
    EXPECT_FALSE(exists("C:\\TALVERN\\DATA\\BARLISTS\\1200-1.DAT"));
    std::vector<jobline> archive(2);
    bool read = false;
    fgetahjoblstfromdrive(archive, "F:", read);
    // The archive's list is written even though one job failed. Without it, 1200 would be gone
    // from the list here and named in no list at all.
    EXPECT_EQ(jobnumbers(archive), names{"1200"}) << "the archive's job master names the job copied";
    EXPECT_EQ(jobnumbers(readjobs()), (names{"1201", "98-05"}));
}

// With the zip store on (line 601 = Y) a job moved to the archive drive takes its release
// archive, and comes back from there though the drive holds no plain release file; a second
// job archived later joins the first in the archive's job list.
TEST_F(jobfiles_test, WithTheZipStoreOnAJobArchivedComesBackAndTheArchivesJobListKeepsEveryJob) {
    cfg.zipstoreon = true;
    makefolder("F:\\TALVERN\\DATA");
    addjob("1200", {"1200-1"});
    {
        // The first load makes the archive of the release file written before line 601 was Y;
        // from then on the archive alone holds it.
        std::vector<relline> rels(2);
        ASSERT_TRUE(fgetahrellst("1201", rels));
        std::filesystem::remove(drive.drive.path("C:\\TALVERN\\DATA\\REL\\1201.REL"));
    }
    std::string picked;
    // picked is captured by reference, so each assignment below decides what the next run picks.
    joblinks().pickjobs = [&](const std::vector<jobline>&, std::vector<std::string>& out) {
        out = {picked};
        return true;
    };
    scripted_dialogs dialogs;
    // Three runs: two moves to the archive drive and one job brought back.
    for (int run = 0; run < 3; ++run)
        dialogs.expect_message("1 Jobs have just been Successfully Copied.", vbOK, std::string("Copy/Archive Jobs"));
    frmJobmaster& f = open();
    picked = "1201";
    f.Copyjobstofromarchivedrive("F", true, true);
    picked = "1200";
    f.Copyjobstofromarchivedrive("F", true, true);
    // The release file travels as its archive and no plain copy is made on the drive. The move
    // also takes the archive away from the data folder.
    EXPECT_TRUE(exists("F:\\TALVERN\\DATA\\REL\\1201.REL.zip"));
    EXPECT_FALSE(exists("F:\\TALVERN\\DATA\\REL\\1201.REL"));
    EXPECT_FALSE(exists("C:\\TALVERN\\DATA\\REL\\1201.REL.zip"));
    std::vector<jobline> archive(2);
    bool read = false;
    fgetahjoblstfromdrive(archive, "F:", read);
    EXPECT_EQ(jobnumbers(archive), (names{"1201", "1200"})) << "the job archived first is still listed";
    EXPECT_EQ(jobnumbers(readjobs()), names{"98-05"});

    picked = "1201";
    f.Copyjobstofromarchivedrive("F", false, false);
    EXPECT_EQ(jobnumbers(readjobs()), (names{"98-05", "1201"}));
    std::vector<relline> rels(2);
    ASSERT_TRUE(fgetahrellst("1201", rels));
    // Size 3 is the blank slot 0 and the two releases.
    ASSERT_EQ(rels.size(), 3u) << "both releases came back in the archive";
    EXPECT_EQ(trimvalue(rels[2].Releasenumber), "1201-2");
    EXPECT_TRUE(exists("C:\\TALVERN\\DATA\\BARLISTS\\1201-2.DAT"));
}

// A release archive that cannot be read stops the rename before anything moves: the job keeps
// its number, its archive and its lists.
TEST_F(jobfiles_test, WithTheZipStoreOnARenameOverAnUnreadableReleaseArchiveChangesNothing) {
    cfg.zipstoreon = true;
    const std::string archive = "C:\\TALVERN\\DATA\\REL\\1201.REL.zip";
    // The plain release file is removed as well, so this unreadable archive is the only source for
    // the releases. The rename needs them for the new names, and going on without them would give
    // the job a new number with its lists left under the old one.
    drive.drive.write_file(archive, "not an archive");
    std::filesystem::remove(drive.drive.path("C:\\TALVERN\\DATA\\REL\\1201.REL"));
    scripted_dialogs dialogs;
    dialogs.expect_message("Rename Job # from 1201 to 5678", vbYes, std::string("Rename Job # - Are you Sure ??"));
    dialogs.expect_message("Are you SURE you are sure??", vbYes);
    dialogs.expect_message("Unzip Unsuccessful. Error # 19", vbOK);
    dialogs.expect_message("Job Renaming failed: The releases of job 1201 could not be read", vbOK,
                           std::string("Job Renaming Failed"));
    frmJobmaster& f = open();
    typeinto(f, 2, 1, "5678");
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(trimvalue(f.jobarray[2].Jobnumber), "1201");
    EXPECT_EQ(drive.drive.read_file(archive), "not an archive");
    EXPECT_FALSE(exists("C:\\TALVERN\\DATA\\REL\\5678.REL.zip"));
    EXPECT_TRUE(exists("C:\\TALVERN\\DATA\\BARLISTS\\1201-1.DAT"));
}

TEST_F(jobfiles_test, CopyJobLineToList) {
    std::vector<jobline> source{jobline{}, jobrec("A"), jobrec("B")};
    std::vector<jobline> target{jobline{}, jobrec("X"), jobline{}};
    // The job is found whatever the case of its letters, so "b" moves B. With the last argument
    // true it also leaves the source list.
    copyjoblinetolist("b", source, target, true);
    EXPECT_EQ(jobnumbers(target), (names{"X", "B"}));
    EXPECT_EQ(target.size(), 3u) << "the blank line after the last used one is filled";
    EXPECT_EQ(jobnumbers(source), names{"A"});
    std::vector<jobline> one{jobline{}, jobrec("A")};
    // The source holds just this job, so its line is blanked and not removed, and the list keeps
    // one line. The target has no blank line left by now, so it grows by one.
    copyjoblinetolist("A", one, target, true);
    EXPECT_EQ(one.size(), 2u) << "a list of one line keeps it";
    EXPECT_EQ(jobnumbers(one), names{}) << "blank: the job has left it";
    EXPECT_EQ(jobnumbers(target), (names{"X", "B", "A"}));
}

// --- Import --------------------------------------------------------------------------------

TEST_F(jobfiles_test, ImportingAFolderMergesNewJobsAndReleases) {
    // Two bar lists made elsewhere: a new job 3300 with two releases, and a new release of 1201.
    makefolder("E:\\IMPORT");
    // Writes a bar list into the import folder named after its release. The job name and material
    // usage go in through the shared curjobline and currelline, and the import has only these
    // headers to learn about a new job or release from.
    auto made = [&](const std::string& job, const std::string& rel, const std::string& usage) {
        curjobline = jobrec(job, "IMPORTED " + job);
        currelline = relline{};
        currelline.Releasenumber = rel;
        currelline.Materialusage = usage;
        fputahbarlstwithheader("E:\\IMPORT\\" + rel + ".DAT", {barline{}, test::bar("#4", 2, "", "A120")});
    };
    made("3300", "3300-1", "FOOTINGS");
    made("3300", "3300-2", "WALLS");
    made("1201", "1201-3", "SLAB");
    // Does not count as a bar list: the import reports three files, and emptying the folder must
    // leave this one.
    drive.drive.write_file("E:\\IMPORT\\NOTES.TXT", "not a bar list");
    scripted_dialogs dialogs;
    dialogs.expect_message("Browse for Import and Merge FOLDER?", vbNo);
    dialogs.expect_input("Enter Drive letter (or Valid Pathname)", "e:\\import");
    dialogs.expect_message("(If necessary) Insert USB Flash Drive or CD into Drive E", vbOK);
    dialogs.expect_message("Files to be Imported = 3", vbOK);
    // The files come in order of name, not in the order made: 1201-3 was written last and is
    // imported first.
    dialogs.expect_message("Importing NEW File 1201-3.DAT", vbOK);
    dialogs.expect_message("Importing NEW File 3300-1.DAT", vbOK);
    dialogs.expect_message("Importing NEW File 3300-2.DAT", vbOK);
    // One job line is added, as the two lists of 3300 share it and 1201 is already there. Each of
    // the three lists adds a release line.
    dialogs.expect_message("Files on Import Drive = 3\r\n\r\nFiles Imported = 3\r\n\r\nFiles Skipped = 0\r\n\r\n"
                           "Job Screen: new lines added = 1\r\n\r\nRelease Screen: new lines added = 3",
                           vbOK);
    dialogs.expect_message("Would you like to EMPTY", vbYes);
    dialogs.expect_message("Import FOLDER has been Emptied", vbOK);
    frmJobmaster& f = open();
    f.cmdImportmergedatdetfiles_Click();
    EXPECT_EQ(jobnumbers(f.jobarray), (names{"1200", "1201", "98-05", "3300"}));
    EXPECT_EQ(trimvalue(f.jobarray[4].Jobname), "IMPORTED 3300");
    std::vector<relline> rels(2);
    fgetahrellst("3300", rels);
    ASSERT_GE(rels.size(), 3u);
    EXPECT_EQ(trimvalue(rels[1].Releasenumber), "3300-1");
    EXPECT_EQ(trimvalue(rels[2].Materialusage), "WALLS");
    // Job 1201 had two releases, so the imported one comes third, at index 3.
    fgetahrellst("1201", rels);
    EXPECT_EQ(trimvalue(rels[3].Releasenumber), "1201-3");
    EXPECT_TRUE(exists("C:\\TALVERN\\DATA\\BARLISTS\\3300-2.DAT"));
    EXPECT_FALSE(exists("E:\\IMPORT\\3300-1.DAT")) << "emptied";
    EXPECT_TRUE(exists("E:\\IMPORT\\NOTES.TXT")) << "only the listed files go";
    EXPECT_EQ(removable.read_file("E:\\IMPORT\\NOTES.TXT"), "not a bar list");
}

// An imported list of a new job merged while another workstation, a process of its own,
// stores a job by NEXT under the job master's short lock: the merge waits for it, and the
// job list holds both jobs.
TEST_F(jobfiles_test, AnImportedJobAndAJobStoredElsewhereMeanwhileAreBothKept) {
    // The bar list is put straight into the data folder, as if the import had copied it already.
    // What is left is the merge, the step that has to share the job master with the other process.
    curjobline = jobrec("3300", "IMPORTED 3300");
    currelline = relline{};
    currelline.Releasenumber = "3300-1";
    currelline.Materialusage = "FOOTINGS";
    const std::string list = barlistfilepath("3300-1");
    fputahbarlstwithheader(list, {barline{}, test::bar("#4", 2, "", "A120")});
    // The pipe fixes the order of events: the merge starts only once the other process has the
    // lock and has read the list.
    int holding[2];
    ASSERT_EQ(pipe(holding), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        close(holding[0]);
        int code = 1;
        {
            // The lock lives in an inner block because _exit runs no destructors; leaving the
            // block releases it first.
            const counter_lock lock(jobmasshortlockpath());
            std::vector<jobline> jobs(2);
            if (lock.held() && fgetahjoblst(jobs)) {
                if (write(holding[1], "1", 1) == 1) {
                    // The list in this process was read before 3300 was added. The pause keeps it
                    // waiting with that old copy, so a merge that did not wait for the lock would
                    // save 3300 and then have it overwritten by the list written here.
                    usleep(400 * 1000);
                    jobs.push_back(jobrec("3399", "NEXT ELSEWHERE"));
                    code = fputahjoblst(jobs) ? 0 : 2;
                }
            }
        }
        // _exit leaves without running the exit handlers and destructors copied from the test
        // process, which belong to the parent. Code 1 means the lock or the read failed, 2 that
        // the list was not saved.
        _exit(code);
    }
    // The parent closes its own writing end, so that the read below ends with 0 if the child stops
    // without writing. With that end open it would wait for good.
    close(holding[1]);
    char c = 0;
    ASSERT_EQ(read(holding[0], &c, 1), 1) << "the other workstation holds the lock";
    close(holding[0]);
    std::string name = "3300-1";
    bool jobadded = false, reladded = false;
    const store_result merged = mergeincomingrelline(name, true, jobadded, reladded, list, false, "");
    int status = 0;
    waitpid(other, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(merged) << merged.error;
    EXPECT_TRUE(jobadded);
    // The order shows who waited: 3399 was saved first, and the merge then read that list and
    // added 3300 after it.
    EXPECT_EQ(jobnumbers(readjobs()), (names{"1200", "1201", "98-05", "3399", "3300"}));
}

// The estimating job file rebuilt from the bar lists of an import folder, on a full or
// read-only drive: said once, never "updated".
TEST_F(jobfiles_test, AnEstimatingRebuildThatCannotBeSavedIsSaidOnceAndNeverSaidUpdated) {
    makefolder("E:\\IMPORT");
    curjobline = jobrec("3300");
    currelline = relline{};
    currelline.Releasenumber = "3300-1";
    fputahbarlstwithheader("E:\\IMPORT\\3300-1.DAT", {barline{}, test::bar("#4", 2)});
    // The rebuild belongs to the estimating mode, so the mode set by the fixture is switched over
    // before the screen opens.
    app.barlistingmode = false;
    app.estimatingmode = true;
    parmslines.setvalue(3, "REBUILDDATABASENOCOPY");
    frmJobmaster& f = open();
    const std::string title = "Import and Merge Estimating Barlist Files";
    for (const test::drive_fault& r : test::drive_faults) {
        SCOPED_TRACE(r.reason);
        scripted_dialogs dialogs;
        dialogs.expect_message("Browse for Import and Merge FOLDER?", vbNo);
        dialogs.expect_input("Enter Drive letter", "E:\\IMPORT");
        dialogs.expect_message("Insert USB Flash Drive or CD into Drive E", vbOK);
        dialogs.expect_message("Files to be Imported = 1", vbOK);
        dialogs.expect_message("The Estimating Job file was not saved: ", vbOK, title);
        {
            // The fault lasts for this block only, so the checks and the next round run on a
            // working drive. Each round also has its own dialogs, so a message from one fault
            // cannot satisfy the next.
            const test::failing_drive full(r);
            f.cmdImportmergedatdetfiles_Click();
        }
        EXPECT_EQ(dialogs.remaining(), 0u);
        const std::vector<std::string> said = dialogs.messages();
        ASSERT_FALSE(said.empty());
        // The last message must give the reason of this very fault, not just say that saving
        // failed.
        EXPECT_NE(said.back().find(r.reason), std::string::npos) << said.back();
        for (const std::string& m : said) EXPECT_EQ(m.find("updated"), std::string::npos) << m;
    }
    // The parameter line is shared state and is emptied again after use.
    parmslines.setvalue(3, "");
}

TEST_F(jobfiles_test, AnImportThatCannotBeCopiedIsNeitherMergedNorEmptied) {
    makefolder("E:\\IMPORT");
    curjobline = jobrec("3300");
    currelline = relline{};
    currelline.Releasenumber = "3300-1";
    fputahbarlstwithheader("E:\\IMPORT\\3300-1.DAT", {barline{}, test::bar("#4", 2)});
    scripted_dialogs dialogs;
    expect_one_file_import(dialogs, "3300-1.DAT");
    dialogs.expect_message("Files Imported = 0", vbOK);
    dialogs.expect_message("Would you like to EMPTY", vbYes);
    dialogs.expect_message("Import FOLDER has been Emptied", vbOK);
    frmJobmaster& f = open();
    // One failed rename is enough, as a copy that cannot be renamed into place counts as not made.
    // The fault is cleared right after the import, before the files are checked.
    io_fault_injection().failing_renames = 1; // the copy into the data folder fails
    f.cmdImportmergedatdetfiles_Click();
    io_fault_injection() = {};
    EXPECT_EQ(jobnumbers(f.jobarray), (names{"1200", "1201", "98-05"}));
    EXPECT_FALSE(exists("C:\\TALVERN\\DATA\\BARLISTS\\3300-1.DAT"));
    EXPECT_TRUE(exists("E:\\IMPORT\\3300-1.DAT")) << "a file that failed to import is kept";
    // The summary is third from the end: the question about emptying and the report that the
    // folder was emptied come after it.
    const std::string summary = dialogs.messages().at(dialogs.messages().size() - 3);
    EXPECT_NE(summary.find("Files that could not be copied (not imported) = 1: 3300-1"), std::string::npos) << summary;
}

// With the zip store on, an archive cut to half its bytes cannot be read: the import says so
// naming the file, merges nothing, and the archive stays as it was, for the release file and
// for the job master alike.
TEST_F(jobfiles_test, AnImportOverAnUnreadableArchiveStopsAndLeavesItAsItWas) {
    cfg.zipstoreon = true;
    // The plain job master is removed so that the save below leaves the list in its archive alone.
    // With a plain file beside it, the damaged archive would not be the only source.
    std::filesystem::remove(drive.drive.path("C:\\TALVERN\\DATA\\JOBMAS.TXT"));
    std::vector<jobline> jobs(1);
    for (const char* n : {"J", "K", "L"}) jobs.push_back(jobrec(n));
    ASSERT_TRUE(fputahjoblst(jobs));
    std::vector<relline> rels(1);
    for (int k = 1; k <= 50; ++k) {
        relline r{};
        r.Releasenumber = "J-" + std::to_string(k);
        r.Materialusage = "WALLS " + std::to_string(k);
        rels.push_back(r);
    }
    ASSERT_TRUE(fputahrellst("J", rels));
    makefolder("E:\\IMPORT");
    curjobline = jobrec("J");
    currelline = relline{};
    currelline.Releasenumber = "J-51";
    fputahbarlstwithheader("E:\\IMPORT\\J-51.DAT", {barline{}, test::bar("#4", 2, "", "A120")});

    const struct {
        const char* archive;
        const char* names;
    } cases[] = {
        {"C:\\TALVERN\\DATA\\REL\\J.REL.zip", "The release file C:\\TALVERN\\DATA\\REL\\J.REL could not be read"},
        {"C:\\TALVERN\\DATA\\JOBMAS.TXT.zip", "The job master file C:\\TALVERN\\DATA\\JOBMAS.TXT could not be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.archive);
        // The whole archive is kept to be put back at the end of the round, since the next case
        // and the final import need it readable.
        const std::string whole = drive.drive.read_file(c.archive);
        ASSERT_FALSE(whole.empty());
        // The screen is opened while the archive is still whole. The damage is met by the import
        // and not by the first load.
        frmJobmaster& f = open();
        // A zip file has its directory at the end, so the first half alone no longer passes for a
        // zip archive.
        const std::string cut = whole.substr(0, whole.size() / 2);
        drive.drive.write_file(c.archive, cut);
        const bool jobmaster = std::string_view(c.archive).find("JOBMAS") != std::string_view::npos;
        scripted_dialogs dialogs;
        expect_one_file_import(dialogs, "J-51.DAT");
        // One message for each failed read, naming the archive and its damage.
        dialogs.expect_message(std::string(c.names) + ": " + c.archive + ": Not a zip archive", vbOK,
                               std::string("Import and Merge BARLIST Files"));
        if (jobmaster) {
            // The screen's own reload cannot read it either, and says so.
            dialogs.expect_message("The job list could not be read", vbOK, std::string("Job Master"));
        }
        f.cmdImportmergedatdetfiles_Click();
        EXPECT_EQ(dialogs.remaining(), 0u);
        const std::vector<std::string> said = dialogs.messages();
        ASSERT_GE(said.size(), 5u);
        EXPECT_NE(said[4].find("J-51 was copied into the data folder but not merged"), std::string::npos) << said[5];
        EXPECT_TRUE(drive.drive.read_file(c.archive) == cut) << "the damaged archive is as it was";
        EXPECT_TRUE(exists("E:\\IMPORT\\J-51.DAT")) << "the import folder keeps the file";
        // Closing is part of the test: a screen that holds a list could save it on the way out,
        // over an archive it was unable to read.
        f.close();
        QApplication::processEvents();
        EXPECT_TRUE(drive.drive.read_file(c.archive) == cut) << "closing the screen writes nothing over it";
        drive.drive.write_file(c.archive, whole);
        // The import did copy J-51 into the data folder. It is removed so that the next round
        // again meets a new file and is not asked about one that already exists.
        std::filesystem::remove(drive.drive.path("C:\\TALVERN\\DATA\\BARLISTS\\J-51.DAT"));
    }
    // Whole again, the import merges.
    scripted_dialogs dialogs;
    expect_one_file_import(dialogs, "J-51.DAT");
    dialogs.expect_message("Files Imported = 1", vbOK);
    dialogs.expect_message("Would you like to EMPTY", vbNo);
    open().cmdImportmergedatdetfiles_Click();
    std::vector<relline> after(2);
    ASSERT_TRUE(fgetahrellst("J", after));
    // The blank slot, the 50 releases from before and the imported one make 52, so J-51 is at
    // index 51.
    ASSERT_EQ(after.size(), 52u);
    EXPECT_EQ(trimvalue(after[1].Releasenumber), "J-1");
    EXPECT_EQ(trimvalue(after[51].Releasenumber), "J-51");
    cfg.zipstoreon = false;
}

TEST_F(jobfiles_test, TheImportRefusesTheDataDriveRootAndEmptyingOurOwnFolders) {
    scripted_dialogs dialogs;
    dialogs.expect_message("Browse for Import and Merge FOLDER?", vbNo);
    // The root of the data drive is refused at once, before any files are counted.
    dialogs.expect_input("Enter Drive letter", "C:\\");
    dialogs.expect_message("C is an Invalid Drive for this procedure - Must cancel.", vbOK);
    frmJobmaster& f = open();
    f.cmdImportmergedatdetfiles_Click();
    // A folder inside the data tree imports but is never emptied.
    makefolder("C:\\TALVERN\\DATA\\INCOMING");
    // The copied list has the name of one already in BARLISTS, so the import asks what to do and
    // the answer R has it imported.
    ASSERT_TRUE(copyfileapi("C:\\TALVERN\\DATA\\BARLISTS\\1201-1.DAT", "C:\\TALVERN\\DATA\\INCOMING\\1201-1.DAT", false));
    dialogs.expect_message("Browse for Import and Merge FOLDER?", vbNo);
    dialogs.expect_input("Enter Drive letter", "C:\\TALVERN\\DATA\\INCOMING");
    dialogs.expect_message("Files to be Imported = 1", vbOK);
    dialogs.expect_input("File Already Exists on file server drive C:", "R");
    dialogs.expect_message("Files Imported = 1", vbOK);
    // Yes is not enough here: the folder lies inside the data tree, so the request is refused and
    // the file stays.
    dialogs.expect_message("Would you like to EMPTY", vbYes);
    dialogs.expect_message("lies inside the Talvern data folder and is not emptied", vbOK);
    f.cmdImportmergedatdetfiles_Click();
    EXPECT_TRUE(exists("C:\\TALVERN\\DATA\\INCOMING\\1201-1.DAT"));
}

// --- Sorts ---------------------------------------------------------------------------------

TEST_F(jobfiles_test, EachSortGivesItsOrder) {
    struct sortcase {
        std::vector<std::string> numbers;
        bool ascendingsetting; // preference line 68 "N"
        std::vector<std::string> expected;
    };
    // Numbers sort by value, so 99 comes before 100. With letters in between, the leading digits
    // count first and then the trailing ones: 5B050 comes before 5A100 because 50 is less than
    // 100, and 6A001 is last. With leading letters alone the trailing number decides: 3, 50, 120.
    const sortcase cases[] = {
        {{"99", "100", "1000"}, false, {"1000", "100", "99"}},
        {{"99", "100", "1000"}, true, {"99", "100", "1000"}},
        {{"5A100", "5B050", "6A001"}, true, {"5B050", "5A100", "6A001"}},
        {{"ABC120", "XYZ003", "ABD050"}, true, {"XYZ003", "ABD050", "ABC120"}},
    };
    for (const sortcase& c : cases) {
        std::vector<jobline> jobs(1);
        for (const std::string& n : c.numbers) jobs.push_back(jobrec(n));
        fputahjoblst(jobs);
        // The flag has the opposite sense of the setting: false gives ascending order, true
        // descending.
        cfg.parmline68 = !c.ascendingsetting;
        frmJobmaster& f = open();
        f.button("Command1")->click();
        EXPECT_EQ(jobnumbers(f.jobarray), c.expected) << c.numbers[0];
        // The screen loads the list when it opens, so it is closed here to make the next round
        // read its own jobs.
        f.close();
        QApplication::processEvents();
    }
    std::vector<jobline> jobs(1);
    jobs.push_back(jobrec("1", "ZULU", "BETA"));
    jobs.push_back(jobrec("2", "ALPHA", ""));
    jobs.push_back(jobrec("3", "MIKE", "BETA"));
    jobs.push_back(jobrec("4", "BRAVO", "ACME"));
    jobs[1].startdate = "03/01/24";
    jobs[2].startdate = "12/31/95";
    jobs[4].startdate = "01/15/24";
    fputahjoblst(jobs);
    frmJobmaster& f = open();
    // By name: ALPHA, BRAVO, MIKE, ZULU.
    f.button("Command2")->click();
    EXPECT_EQ(jobnumbers(f.jobarray), (names{"2", "4", "3", "1"}));
    // Jobs 3 and 1 have the same customer. They keep the order the name sort left, 3 before 1, and
    // not that of the file.
    f.button("Command3")->click();
    EXPECT_EQ(jobnumbers(f.jobarray), (names{"2", "4", "3", "1"})) << "blank customer first, equal ones keep their order";
    // Compared as text, 01/15/24 would come before 12/31/95. The two-digit years are read as 2024
    // and 1995, which puts job 2 ahead of 4 and 1.
    f.button("Command4")->click();
    EXPECT_EQ(jobnumbers(f.jobarray), (names{"3", "2", "4", "1"})) << "an empty date first, 1995 before 2024";
}

// --- Erasing empty lines ------------------------------------------------------------------

TEST_F(jobfiles_test, DelEmptyLnShortensTheFileAtomically) {
    std::vector<jobline> jobs = readjobs();
    jobs.resize(41); // 3 jobs, 37 empty records
    fputahjoblst(jobs);
    ASSERT_EQ(file_length("C:\\TALVERN\\DATA\\JOBMAS.TXT").value_or(0), 40000);
    scripted_dialogs dialogs;
    dialogs.expect_message("Job Lines 4 thru 40 appear to be empty.", vbYes, std::string("Erase empty job lines"));
    dialogs.expect_message("Empty Job Lines have been successfully erased", vbOK);
    dialogs.expect_message("There are no empty Job Lines to erase", vbOK);
    frmJobmaster& f = open();
    f.button("cmdTruncatejobmasemptylinesatend")->click();
    EXPECT_EQ(file_length("C:\\TALVERN\\DATA\\JOBMAS.TXT").value_or(0), 3000);
    // A second click finds nothing to erase and says so.
    f.button("cmdTruncatejobmasemptylinesatend")->click();
}

TEST_F(jobfiles_test, DelEmptyLnReportsAFailedWrite) {
    std::vector<jobline> jobs = readjobs();
    jobs.resize(21);
    fputahjoblst(jobs);
    // The write fails from the moment the user agrees.
    struct faulting_dialogs : scripted_dialogs {
        int message(std::string_view prompt, int style, std::string_view title) override {
            const int answer = scripted_dialogs::message(prompt, style, title);
            // The fault starts only after the question has been answered, so the screen opens and
            // looks for empty lines on a working drive. The count of 100 makes repeated tries fail
            // too.
            if (prompt.find("appear to be empty") != std::string_view::npos) io_fault_injection().failing_renames = 100;
            return answer;
        }
    } dialogs;
    dialogs.expect_message("appear to be empty.", vbYes);
    dialogs.expect_message("The empty Job Lines could not be erased", vbOK);
    frmJobmaster& f = open();
    f.button("cmdTruncatejobmasemptylinesatend")->click();
    // Cleared before the file is read back and before the fixture closes the screen, so neither
    // meets the fault.
    io_fault_injection() = {};
    EXPECT_EQ(file_length("C:\\TALVERN\\DATA\\JOBMAS.TXT").value_or(0), 20000) << "the old file stays whole";
    EXPECT_EQ(jobnumbers(readjobs()), (names{"1200", "1201", "98-05"}));
}

// --- Two instances ----------------------------------------------------------------------

TEST_F(jobfiles_test, ASecondInstanceSeesThePermissionHeldAndCannotSaveOverTheFirst) {
    cfg.locksjobmas = true;
    // The first instance, a process of its own on the same data drive: it takes the
    // permission, adds a job and saves, and keeps the permission.
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        int code = 1;
        // The child ends without giving the permission back, so it still counts as held when the
        // second instance asks. The fork has memory of its own: setting app.jobmasmodified here
        // does not change it in the parent.
        if (Locjobmasfilenow(true)) {
            app.jobmasmodified = true;
            std::vector<jobline> jobs(2);
            fgetahjoblst(jobs);
            jobs.push_back(jobrec("FIRST1"));
            fputahjoblst(jobs);
            code = 0;
        }
        _exit(code);
    }
    int status = 0;
    // The first instance has finished before the screen opens, so the order of the two is certain
    // and FIRST1 is already in the list.
    waitpid(first, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    scripted_dialogs dialogs;
    dialogs.expect_message("Someone else already has permission to modify the Job Master file", vbOK,
                           std::string("Job Master File Modify - Permission Denied"));
    frmJobmaster& second = open();
    EXPECT_EQ(jobnumbers(second.jobarray), (names{"1200", "1201", "98-05", "FIRST1"}));
    EXPECT_TRUE(second.grid().locked(1, 2));
    // Asking for the permission is refused, and the screen stays without the right to modify.
    second.button("cmdModify")->click();
    EXPECT_FALSE(app.jobmasmodified);
    // The list in memory is changed by force, with one name altered and all but one job cut off.
    // If closing the screen saved it, both checks below would show it.
    second.jobarray[1].Jobname = "SECOND'S CHANGE";
    second.jobarray.resize(2);
    second.close();
    QApplication::processEvents();
    const std::vector<jobline> saved = readjobs();
    EXPECT_EQ(jobnumbers(saved), (names{"1200", "1201", "98-05", "FIRST1"}));
    EXPECT_EQ(trimvalue(saved[1].Jobname), "JOB 1200") << "the second wrote nothing";
}

// --- The SQL store's lock row ------------------------------------------------------------------

// A store whose lock is free until this user takes it: CAROL's row landed first.
class lost_race_twin : public sql_twin {
  public:
    // Changes when this user tries for the lock. The first query finds it free, so the screen goes
    // on and asks whether to proceed; the attempt then fails, and the next query can name the
    // holder and the time for the message.
    bool taken = false;
    bool EDBLocjobmasfileis(std::string& name, std::string& timeset) override {
        if (!taken) return false;
        name = "CAROL";
        timeset = "Friday, Dec 18 2026 12:30 AM";
        return true;
    }
    store_result EDBLocjobmasfilenow(bool) override {
        taken = true;
        return store_result::failure("locked by CAROL");
    }
    // The store holds no job yet: the read succeeds with the list as it was.
    store_result EDBfgetahjoblst(std::vector<jobline>&) override { return {}; }
};

TEST_F(jobfiles_test, InTheSqlStoreTheUserWhoLosesTheRaceIsToldWhoHoldsThePermissionAndSince) {
    cfg.locksjobmas = true;
    lost_race_twin twin;
    // The twin is installed before the SQL store is switched on, so the store is never in use
    // without it.
    install_sql_twin(&twin);
    cfg.sqlstore = true;
    userrights.ALLOWMODIFYJOBS = true;
    scripted_dialogs dialogs;
    dialogs.expect_message("Proceed with your request?", vbYes)
        .expect_message("Someone else already has permission to modify the Job Master file\r\n\r\nCAROL locked this "
                        "file on Friday, Dec 18 2026 12:30 AM",
                        vbOK, std::string("Job Master File Modify - Permission Denied"));
    frmJobmaster& f = open();
    f.button("cmdModify")->click();
    EXPECT_FALSE(app.jobmasmodified);
    EXPECT_EQ(dialogs.remaining(), 0u);
    // The screen is closed here and not left to the fixture. The twin is a local and is gone by
    // the time the fixture's destructor runs, so the form must finish with it first, and only then
    // is the store switched off.
    f.close();
    QApplication::processEvents();
    cfg.sqlstore = false;
    install_sql_twin(nullptr);
}

} // namespace
} // namespace tlv
