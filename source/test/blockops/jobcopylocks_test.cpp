// The job copies that change the data drive take each job's lock: a job another process holds
// is refused by name and its files and job line stay byte for byte; with the job master
// shared by locks they need the permission to modify jobs.
#include "jobs/frmjobmaster.h"

#include "barlist/line_fixture.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/joblinks.h"
#include "records/barline.h"
#include "store/barlistfile.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace tlv {
namespace {

// The name is made from the number, so a test can tell this job line from an archived one that was
// given another name.
jobline jobrec(const std::string& number) {
    jobline j{};
    j.Jobnumber = number;
    j.Jobname = "JOB " + number;
    j.szish = "I";
    j.lenim = "I";
    return j;
}

// Every file below a folder with its bytes; the empty files a short lock is taken on (.LCK)
// hold no data and are left out.
std::map<std::string, std::string> snapshot(const std::filesystem::path& root) {
    // Keyed by path, so comparing two snapshots finds a file that was added or removed as well as
    // one whose bytes changed.
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        // Only an empty .LCK is skipped; one with bytes in it is compared like other files.
        if (e.path().extension() == ".LCK" && std::filesystem::file_size(e.path()) == 0) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        out[e.path().string()] = s.str();
    }
    return out;
}

// Fixture with a data drive C and an archive drive F. A test calls setmode, then addjobs, then
// takes the lock, then opens the job master; addjobs reads the mode, so that order matters.
class jobcopylocks_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    temp_drive archive{"F"};

    jobcopylocks_test() {
        for (const char* f : {"C:\\TALVERN\\DATA\\REL", "C:\\TALVERN\\DATA\\BARLISTS", "C:\\TALVERN\\DATA\\ESTIMATE",
                              "C:\\TALVERN\\SYSTEM\\misc", "F:\\TALVERN\\DATA"})
            makefolder(f);
        createlockfile();
    }
    ~jobcopylocks_test() override {
        // The drives are members and are destroyed after this body, so the form is closed while
        // its folders still exist. processEvents lets the close finish.
        if (frmJobmaster* f = loadedjobmaster()) {
            f->close();
            QApplication::processEvents();
        }
    }
    // Sets both flags so that exactly one of the two modes is on.
    void setmode(bool estimating) {
        app.barlistingmode = !estimating;
        app.estimatingmode = estimating;
    }
    // Job 1234 with one release and its bar list, and job 1300, in the job master.
    void addjobs() {
        // Slot 0 is unused, so job 1234 is entry 1 and 1300 entry 2, as in the form's jobarray.
        std::vector<jobline> jobs{jobline{}, jobrec("1234"), jobrec("1300")};
        fputahjoblst(jobs);
        relline rel{};
        rel.Releasenumber = "1234-1";
        std::vector<relline> rels{relline{}, rel};
        fputahrellst("1234", rels);
        curjobline = jobs[1];
        currelline = rel;
        // An estimate has one list named after the job, 1234; in bar listing mode the list is
        // named after the release, 1234-1.
        fputahbarlstwithheader(barlistfilepath(app.estimatingmode ? "1234" : "1234-1"),
                               {barline{}, test::bar("5", 4, "T1", "A24")});
    }
    // Another process takes job 1234's lock and leaves it held.
    static void lockedelsewhere() {
        // A real second process, since a lock taken in this one would be its own. The child leaves
        // with _exit, which skips the exit handlers and buffered output it shares with the test
        // run, and its exit code tells whether it got the lock.
        const pid_t other = fork();
        ASSERT_GE(other, 0);
        if (other == 0) _exit(Locrelfilenow(true, "1234") ? 0 : 1);
        int status = 0;
        // Waits until the child has ended, so the lock is in place before the test goes on.
        waitpid(other, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
        // The lock outlives the process that took it; the tests depend on that, so it is checked
        // from this side.
        ASSERT_TRUE(Locrelfileis("1234"));
    }
    static frmJobmaster& open() {
        show_frmJobmaster();
        frmJobmaster* f = loadedjobmaster();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return *f;
    }
    // Covers the data folder of C only. What lands on the archive drive has to be checked apart.
    std::map<std::string, std::string> data() const { return snapshot(drive.drive.folder('C') / "TALVERN" / "DATA"); }
};

TEST_F(jobcopylocks_test, ArchivingWithDeleteRefusesAJobHeldElsewhere) {
    setmode(false);
    addjobs();
    lockedelsewhere();
    // Takes the place of the pick window and chooses job 1234, so the copy runs without a user.
    joblinks().pickjobs = [](const std::vector<jobline>&, std::vector<std::string>& picked) {
        picked = {"1234"};
        return true;
    };
    frmJobmaster& f = open();
    // Taken after the form is open, so that whatever opening it writes is not counted as a change
    // by the copy.
    const auto before = data();
    scripted_dialogs dialogs;
    dialogs.expect_message("1234: Job File is Being Used by Someone Else", vbOK, std::string("Job 1234 Is In Use"));
    // The refused job is skipped and the run still ends with its normal count, here 0.
    dialogs.expect_message("0 Jobs have just been Successfully Copied.", vbOK);
    f.Copyjobstofromarchivedrive("F", true, true);
    EXPECT_EQ(data(), before);
    // The lock is asked for before copying: no release file may have reached the archive. With
    // delete requested, a late check could already have cost the job its files.
    EXPECT_FALSE(fileexists("F:\\TALVERN\\DATA\\REL\\1234.REL"));
    EXPECT_EQ(trimvalue(f.jobarray[1].Jobnumber), "1234");
}

TEST_F(jobcopylocks_test, CopyingBackOverAJobHeldElsewhereIsRefused) {
    setmode(false);
    addjobs();
    // The archive holds its own copy of job 1234.
    std::vector<jobline> onarchive{jobline{}, jobrec("1234")};
    // A different name from the one on C, so that an overwritten job line would show.
    onarchive[1].Jobname = "ARCHIVED";
    fputahjoblsttodrive(onarchive, "F:");
    // Plain text is enough here, because the copy is refused before these bytes could matter; if
    // they arrived on C, the snapshot would differ.
    archive.write_file("F:\\TALVERN\\DATA\\REL\\1234.REL", "ARCHIVED RELEASES");
    lockedelsewhere();
    joblinks().pickjobs = [](const std::vector<jobline>&, std::vector<std::string>& picked) {
        picked = {"1234"};
        return true;
    };
    frmJobmaster& f = open();
    const auto before = data();
    scripted_dialogs dialogs;
    dialogs.expect_message("1234: Job File is Being Used by Someone Else", vbOK);
    dialogs.expect_message("0 Jobs have just been Successfully Copied.", vbOK);
    f.Copyjobstofromarchivedrive("F", false, false);
    EXPECT_EQ(data(), before);
    // The job line is read from the disk again, not from the form's array, which could still show
    // the old name.
    std::vector<jobline> jobs(2);
    fgetahjoblst(jobs);
    EXPECT_EQ(trimvalue(jobs[1].Jobname), "JOB 1234") << "the job line stays";
}

TEST_F(jobcopylocks_test, DeletingAnEstimateHeldElsewhereIsRefused) {
    setmode(true);
    addjobs();
    lockedelsewhere();
    frmJobmaster& f = open();
    const auto before = data();
    scripted_dialogs dialogs;
    dialogs.expect_message("Are you SURE", vbYes, std::string("Delete Estimating Job 1234"));
    dialogs.expect_message("1234: Job File is Being Used by Someone Else", vbOK);
    // Entries 1 to 1 of jobarray, which is job 1234 alone. The lock is tried after the user has
    // confirmed, so both messages come.
    f.Deleteestimates(1, 1);
    EXPECT_EQ(data(), before);
    EXPECT_EQ(trimvalue(f.jobarray[1].Jobnumber), "1234");
}

TEST_F(jobcopylocks_test, WithSharedLocksTheCopiesNeedThePermissionToModifyJobs) {
    setmode(true);
    addjobs();
    // The job master is shared by locks and the permission has not been obtained. No job is held
    // here, so the refusal can come only from this pair of settings.
    cfg.locksjobmas = true;
    app.jobmasmodified = false;
    frmJobmaster& f = open();
    scripted_dialogs dialogs;
    // This message comes in place of the confirmation: without the permission the user is not even
    // asked.
    dialogs.expect_message("You first need to get permission to modify jobs", vbOK, std::string("Delete Estimates"));
    f.Deleteestimates(1, 1);
    EXPECT_TRUE(fileexists(barlistfilepath("1234")));
}

} // namespace
} // namespace tlv
