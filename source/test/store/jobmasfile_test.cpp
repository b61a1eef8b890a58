// The job master file against hand-built images: count stamps, the never-shorter save, the
// stamp check of the loader, daily backups, the in-place totals write, the pending updates
// file and its merge, duplicate removal, other drives, the SQL route and the lock guard.
#include "store/jobmasfile.h"

#include "common/files.h"
#include "core/settings.h"
#include "core/state.h"
#include "store/datafile_fixture.h"
#include "store/filelocks.h"
#include "store/golden.h"
#include "store/retry.h"
#include "store/wholefile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace tlv::test {
namespace {

// Saves, loads and merges job lists on a temporary drive and checks both the raw bytes and the
// lists read back. Lists are 1-based: entry 0 is a placeholder that is not written, so job n sits
// in slot n - 1 and n jobs make a list of size n + 1. The usual path is a saved list or hand-built
// image, records queued with addjoblinetoupdate, a merge by updatejobsfromfile, and a fresh load.
// The tests steer this through the shared settings app and cfg, which must be set before the call
// they affect, and through the fixture's drive, dialogs and clock.
const std::string jobmas = "X:\\TALVERN\\DATA\\JOBMAS.TXT";
const std::string jobmasupd = "X:\\TALVERN\\DATA\\JOBMAS.UPD";
constexpr std::size_t slot = 1000;
// Zero-based offsets inside a slot. The count of slot 5 is at 4 * 1000 + 939 = 4939, which is byte
// 4940 when counted from one.
constexpr std::size_t marker = 937, count = 939, totals = 590;

// An empty name falls back to the number, so a record made here carries the same two texts as a
// slot written by jobmasimage.
jobline masjob(std::string_view number, std::string_view name = "") {
    jobline j;
    j.Jobnumber = number;
    j.Jobname = name.empty() ? number : name;
    return j;
}

// A job list of jobs J1 .. Jn (1-based).
std::vector<jobline> jobs(int n) {
    // The default record at index 0 keeps list[i] and job Ji in step.
    std::vector<jobline> list(1);
    for (int i = 1; i <= n; ++i)
        list.push_back(masjob("J" + std::to_string(i)));
    return list;
}

// A file of n slots holding jobs J1 .. Jn, built by hand.
golden jobmasimage(int n) {
    // The image starts as zeros, so marker and count read 0 in each slot until a test writes them.
    golden g(slot * static_cast<std::size_t>(n));
    // The slot index is zero-based and the job number one-based: i = 2 puts "J3" at offsets 2000
    // and 2008.
    for (int i = 0; i < n; ++i) {
        const std::string number = "J" + std::to_string(i + 1);
        g.text(slot * static_cast<std::size_t>(i), number, 8)
            .text(slot * static_cast<std::size_t>(i) + 8, number, 25);
    }
    return g;
}

std::int16_t int16at(const std::string& bytes, std::size_t offset) {
    // Both bytes pass through unsigned char because char may be signed. 2468 is 0x09A4; a
    // sign-extended 0xA4 would swamp the high byte and give -92.
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[offset]) |
                                     (static_cast<unsigned char>(bytes[offset + 1]) << 8));
}

class jobmasfile_test : public datafile_test {
  protected:
    jobmasfile_test() { createlockfile(); }
    std::vector<jobline> load() {
        // The list starts without even the placeholder, so the size that comes back is entirely
        // the loader's work.
        std::vector<jobline> list;
        fgetahjoblst(list);
        return list;
    }
};

TEST_F(jobmasfile_test, SavingFiveJobsStampsSlotsOneAndFive) {
    std::vector<jobline> list = jobs(5);
    // Job 3 is neither first nor last, so its own marker and count must reach the file unchanged.
    // Zeros here could not show whether the save had overwritten them.
    list[3].jobmarker = 7;
    list[3].jobupdcount = 9;
    fputahjoblst(list);
    const std::string bytes = drive.read_file(jobmas);
    ASSERT_EQ(bytes.size(), 5 * slot);
    EXPECT_EQ(int16at(bytes, marker), 2468); // bytes 938 and 940 of the file
    EXPECT_EQ(int16at(bytes, count), 5);
    EXPECT_EQ(int16at(bytes, 4 * slot + marker), 2468); // bytes 4938 and 4940
    EXPECT_EQ(int16at(bytes, 4 * slot + count), 5);
    EXPECT_EQ(int16at(bytes, 2 * slot + marker), 7)
        << "the other slots keep the records' own values";
    EXPECT_EQ(int16at(bytes, 2 * slot + count), 9);
    EXPECT_EQ(int16at(bytes, slot + marker), 0);
    EXPECT_EQ(list[5].jobupdcount, 5) << "the caller's list comes back stamped";
}

// Slot 1 and slot n coincide when n is 1, so a single slot has to carry the marker and a count of
// 1.
TEST_F(jobmasfile_test, OneJobIsBothTheFirstAndTheLastSlot) {
    std::vector<jobline> list = jobs(1);
    fputahjoblst(list);
    const std::string bytes = drive.read_file(jobmas);
    ASSERT_EQ(bytes.size(), slot);
    EXPECT_EQ(int16at(bytes, marker), 2468);
    EXPECT_EQ(int16at(bytes, count), 1);
}

TEST_F(jobmasfile_test, AShorterListNeverShortensTheFile) {
    drive.write_file(jobmas, jobmasimage(5).bytes);
    std::vector<jobline> list = jobs(3);
    fputahjoblst(list);
    const std::string bytes = drive.read_file(jobmas);
    ASSERT_EQ(bytes.size(), 5 * slot);
    // The slots of J4 and J5 are overwritten with zeros. If they kept their old bytes, the two
    // dropped jobs would come back with the next load.
    EXPECT_EQ(bytes.substr(3 * slot), std::string(2 * slot, '\0'));
    // The closing stamp goes on slot 3, the last job given, and not on slot 5, the last slot of
    // the file. The count therefore tells the number of jobs while the length tells the number of
    // slots.
    EXPECT_EQ(int16at(bytes, 2 * slot + count), 3);
    EXPECT_EQ(int16at(bytes, count), 3);
    // The save pads the caller's own list to the file's five slots, plus the placeholder.
    EXPECT_EQ(list.size(), 6u);

    // The loaded list also covers all five slots, although the stamps say three; the last ones
    // come back blank.
    const std::vector<jobline> back = load();
    ASSERT_EQ(back.size(), 6u);
    EXPECT_EQ(back[3].Jobnumber, fixedtext<8>("J3"));
    EXPECT_TRUE(isblank(back[5].Jobnumber));
    // Stamps belong to the file only: the loader clears them, so they do not show up as values of
    // a job.
    for (std::size_t i = 1; i < back.size(); ++i)
        EXPECT_EQ(back[i].jobmarker, 0) << i;
    EXPECT_EQ(back[1].jobupdcount, 0);
}

TEST_F(jobmasfile_test, TheLoaderSizesTheListByTheFirstStamp) {
    struct row {
        // A row gives the marker and count put on slot 1 and the number of records the loader
        // should then return.
        std::int16_t markervalue, first;
        std::size_t records;
    } rows[] = {
        {2468, 6, 6}, // a save under way elsewhere: slot 6 is missing, read again and taken
        {0, 6, 5},    // no valid stamp: sized by the length
        {2468, 3, 5}, // three saved over five slots: slot 3 holds its stamp, one read
    };
    for (const row& r : rows) {
        golden g = jobmasimage(5);
        g.i16(marker, r.markervalue).i16(count, r.first);
        // Only the count is put on slot 3, its marker stays 0. A count equal to the one on slot 1
        // is enough for the loader to accept the file after one read.
        if (r.first == 3) g.i16(2 * slot + count, 3);
        drive.write_file(jobmas, g.bytes);
        // The clock runs on from row to row, so the wait of one load is measured as a difference.
        const int rounds = clock.rounds();
        const std::vector<jobline> list = load();
        // One is added for the placeholder. In the first row the stamp outranks the length: 5000
        // bytes hold five slots, yet the list gets entries 1 to 6.
        EXPECT_EQ(list.size(), r.records + 1) << r.first;
        EXPECT_EQ(list[5].Jobnumber, fixedtext<8>("J5"));
        EXPECT_EQ(list[1].jobupdcount, 0);
        const int waited = clock.rounds() - rounds;
        if (r.markervalue == 2468 && r.first == 6) {
            EXPECT_GE(waited, 9) << "the 0.05 s wait before the second read";
        } else {
            EXPECT_LT(waited, 9) << "one read";
        }
    }
}

TEST_F(jobmasfile_test, AMissingFileOnTheDataDriveAsksAndNoGoesOn) {
    // The data folder cannot be reached (a broken mapping), so the file's absence is asked about.
    std::filesystem::remove_all(drive.path("X:\\TALVERN\\DATA"));
    // The answer has to be queued before the load, which asks while it runs.
    dialogs.expect_message("Your JobMaster File is not available", vbNo,
                           "Job File Not Available on Datadrive X:", vbYesNo + vbCritical);
    std::vector<jobline> list = jobs(2);
    // A marker is planted so that its clearing can be seen; jobs() alone would leave it at 0 from
    // the start.
    list[1].jobmarker = 2468;
    // Starting from true makes the check meaningful: the call itself has to report the failure.
    bool ok = true;
    fgetahjoblstfromdrive(list, "X:", ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].Jobnumber, fixedtext<8>("J1"));
    EXPECT_EQ(list[1].jobmarker, 0) << "the list is unread with its stamps cleared";
    const std::string text = dialogs.shown()[0].text;
    EXPECT_NE(text.find("currently set to X:\r\n\r\n\r\nThis Datadrive"), std::string::npos);
    EXPECT_NE(text.find("Quit Talvern?\r\n\r\n"), std::string::npos);
}

// The first start makes the data folder but no job master: no jobs yet, nothing to ask.
TEST_F(jobmasfile_test, AFreshDataFolderWithoutTheFileHasNoJobsYet) {
    // Only the folder is made. That is the whole difference from a broken mapping, where the
    // folder is missing too and the user is asked.
    makefolder("X:\\TALVERN\\DATA\\");
    // Each mode has a job file of its own, so the silent start has to hold for both names.
    for (bool estimating : {false, true}) {
        app.estimatingmode = estimating;
        std::vector<jobline> list(1);
        bool ok = true;
        fgetahjoblstfromdrive(list, "X:", ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(list.size(), 1u);
        // The streamed text is evaluated only when the check fails, so shown()[0] is not touched
        // while the list of dialogs is empty.
        EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown()[0].text;
    }
    app.estimatingmode = false;
}

TEST_F(jobmasfile_test, AMissingFileOnAnotherDriveIsSilent) {
    std::vector<jobline> list = jobs(2);
    bool ok = true;
    fgetahjoblstfromdrive(list, "D:", ok);
    EXPECT_FALSE(ok);
    // The whole list is compared, so a missing file on another drive may not alter a single field
    // of what the caller holds.
    EXPECT_EQ(list, jobs(2));
    drive.write_file("D:\\TALVERN\\DATA\\JOBMAS.TXT", jobmasimage(3).bytes);
    fgetahjoblstfromdrive(list, "D:", ok);
    EXPECT_TRUE(ok);
    // The same list is now replaced: two jobs go out and three slots come in, plus the
    // placeholder.
    EXPECT_EQ(list.size(), 4u);
}

TEST_F(jobmasfile_test, AFileThatCannotBeReadLeavesTheList) {
    std::filesystem::create_directories(drive.path(jobmas)); // a folder where the file should be
    // The answers are queued ahead of the load, because the read of a folder as a file raises the
    // error dialog while it runs.
    for (int i = 0; i < 6; ++i)
        dialogs.expect_message("File error", vbNo);
    std::vector<jobline> list = jobs(2);
    bool ok = true;
    fgetahjoblstfromdrive(list, "X:", ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(list, jobs(2));
}

TEST_F(jobmasfile_test, SavingToAnotherDriveMakesItsFolder) {
    std::vector<jobline> list = jobs(2);
    // Nothing in this test creates the folder on D:, so the file can only be there if the save
    // made its path.
    ASSERT_TRUE(fputahjoblsttodrive(list, "D:"));
    EXPECT_EQ(drive.read_file("D:\\TALVERN\\DATA\\JOBMAS.TXT").size(), 2 * slot);
}

TEST_F(jobmasfile_test, EstimatingUsesItsOwnFile) {
    app.estimatingmode = true;
    std::vector<jobline> list = jobs(2);
    fputahjoblst(list);
    EXPECT_TRUE(drive.exists("X:\\TALVERN\\DATA\\EJOBMAS.TXT"));
    EXPECT_FALSE(drive.exists(jobmas));
    // load() follows the same mode flag as the save, so it finds the two jobs in the estimating
    // file.
    EXPECT_EQ(load().size(), 3u);
}

TEST_F(jobmasfile_test, DailyBackups) {
    drive.write_file(jobmas, jobmasimage(2).bytes);
    // The file is made a day old, so the first load of today finds yesterday's state and copies it
    // to both backups.
    age_file(jobmas, 1);
    load();
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\JOBMAS.BAK"), jobmasimage(2).bytes);
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\JOBMAS.bac"), jobmasimage(2).bytes);

    // Saved today: .BAK keeps the state before the first save of the day.
    std::vector<jobline> list = jobs(3);
    fputahjoblst(list);
    load();
    // The file now has three slots and .BAK still two. A copy taken after the save would have
    // replaced the state the backup exists to keep.
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\JOBMAS.BAK").size(), 2 * slot);

    // .bac is refreshed once the file is two or more days newer.
    age_file("X:\\TALVERN\\DATA\\JOBMAS.bac", 1);
    load();
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\JOBMAS.bac").size(), 2 * slot);
    age_file("X:\\TALVERN\\DATA\\JOBMAS.bac", 2);
    load();
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\JOBMAS.bac").size(), 3 * slot);
}

TEST_F(jobmasfile_test, TotalsAreWrittenInPlaceOnlyIntoTheSameJob) {
    std::vector<jobline> list = jobs(4);
    fputahjoblst(list);
    const std::string before = drive.read_file(jobmas);
    jobline changed = masjob("J3");
    changed.jobtotals(20, 3) = 12345;
    // This field differs from the stored record but lies outside the totals, so it shows up in the
    // byte comparison below if the write covers more than it may.
    changed.customer = "not written";
    bool done = false;
    fputjoblinetotals(changed, 3, done);
    EXPECT_TRUE(done);
    const std::string after = drive.read_file(jobmas);
    ASSERT_EQ(after.size(), before.size());
    // Slot 3 starts at 2000, so only bytes 2590 to 2909 may differ. One changed byte elsewhere
    // would mean that the write touched another field or another job.
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] != before[i]) {
            EXPECT_TRUE(i >= 2 * slot + totals && i < 2 * slot + totals + 320) << i;
        }
    }
    EXPECT_EQ(load()[3].jobtotals(20, 3), 12345);

    struct row {
        jobline record;
        int slotno;
    } refused[] = {{masjob("J3", "OTHER NAME"), 3}, {masjob("J3"), 5}, {masjob("J3"), 0}, {masjob(""), 3}};
    for (const row& r : refused) {
        // done still holds true from the accepted write, so the first refusal has to clear it.
        fputjoblinetotals(r.record, r.slotno, done);
        EXPECT_FALSE(done) << r.slotno;
    }
    cfg.readonlymode = true;
    fputjoblinetotals(changed, 3, done);
    EXPECT_FALSE(done);
}

TEST_F(jobmasfile_test, PendingUpdatesAppendAndTheLastRecordOfAJobWins) {
    std::vector<jobline> list = jobs(3);
    // The number changes while the name stays "J2", so the later change of the name can come only
    // from the merge.
    list[2].Jobnumber = "100";
    fputahjoblst(list);
    ASSERT_TRUE(addjoblinetoupdate(masjob("100", "A"), true));
    EXPECT_EQ(drive.read_file(jobmasupd).size(), slot);
    ASSERT_TRUE(addjoblinetoupdate(masjob("GONE", "X"), true));
    ASSERT_TRUE(addjoblinetoupdate(masjob("100", "B"), true));
    std::vector<jobline> pending;
    bool exists = false;
    // The last argument is false, so the pending file stays for the merge below; with true it is
    // removed once read.
    fgetjobmasupd(pending, true, exists, false);
    EXPECT_TRUE(exists);
    // Three appends give three records. Nothing is combined while queueing, so both updates of job
    // 100 are kept in the order they arrived.
    ASSERT_EQ(pending.size(), 4u);
    EXPECT_EQ(trimvalue(pending[3].Jobname), "B");

    bool changed = false;
    updatejobsfromfile(true, changed);
    EXPECT_TRUE(changed);
    EXPECT_FALSE(drive.exists(jobmasupd));
    const std::vector<jobline> back = load();
    // The merge applies A and then B to job 100, so B remains. GONE matches no listed job and is
    // not added, which keeps the list at three jobs.
    ASSERT_EQ(back.size(), 4u) << "a job no longer listed is dropped";
    EXPECT_EQ(trimvalue(back[2].Jobname), "B");
    EXPECT_EQ(trimvalue(back[1].Jobname), "J1");
}

TEST_F(jobmasfile_test, QueuedJobUpdatesOnAMissingFileAndBehindBlankRecords) {
    ASSERT_TRUE(addjoblinetoupdate(masjob("7", "FIRST"), false));
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\EJOBMAS.UPD").size(), slot) << "a file of one record";
    // A file whose first record has a job number and later records are blank: appended.
    std::vector<jobline> held{jobline{}, masjob("100", "A"), jobline{}};
    ASSERT_TRUE(fputjobmasupd(held, true));
    ASSERT_TRUE(addjoblinetoupdate(masjob("200", "B"), true));
    ASSERT_TRUE(addjoblinetoupdate(masjob("200", "B"), true)); // the same job twice: two records
    std::vector<jobline> pending;
    bool exists = false;
    fgetjobmasupd(pending, true, exists, false);
    // Two held slots plus two appended ones, plus the placeholder. The blank slot is not reused,
    // because an append goes to the end of the file whatever the slots before it hold.
    ASSERT_EQ(pending.size(), 5u);
    EXPECT_EQ(trimvalue(pending[1].Jobnumber), "100");
    EXPECT_TRUE(isblank(pending[2].Jobnumber));
    EXPECT_EQ(trimvalue(pending[3].Jobnumber), "200");
    EXPECT_EQ(trimvalue(pending[4].Jobnumber), "200");
    cfg.readonlymode = true;
    addjoblinetoupdate(masjob("300", "C"), true);
    EXPECT_EQ(drive.read_file(jobmasupd).size(), 4 * slot) << "nothing in read-only mode";
}

TEST_F(jobmasfile_test, RecordsAppendedDuringAMergeWaitForTheNext) {
    std::vector<jobline> list = jobs(2);
    fputahjoblst(list);
    addjoblinetoupdate(masjob("J1", "FIRST"), true);
    bool appended = false;
    // The hook runs whenever the merge lets events through. It waits until the pending file has
    // vanished, which is the moment after the takeover and before the merge is finished.
    clock.on_events = [&] {
        if (!appended && !drive.exists(jobmasupd)) {
            // The flag is set before the append, so events let through by the append itself cannot
            // add a second record.
            appended = true; // another workstation, after the file was taken over
            addjoblinetoupdate(masjob("J2", "LATE"), true);
        }
    };
    bool changed = false;
    updatejobsfromfile(true, changed);
    // The hook refers to local variables and must not run during the later calls, so it is removed
    // as soon as the merge returns.
    clock.on_events = nullptr;
    ASSERT_TRUE(appended);
    EXPECT_EQ(trimvalue(load()[1].Jobname), "FIRST");
    ASSERT_TRUE(drive.exists(jobmasupd));
    // The late record went into a new pending file that the first merge did not delete; the second
    // merge picks it up.
    updatejobsfromfile(true, changed);
    EXPECT_EQ(trimvalue(load()[2].Jobname), "LATE");
}

TEST_F(jobmasfile_test, PendingRecordsStayWhenTheMergedJobMasterCannotBeSaved) {
    std::vector<jobline> list = jobs(2);
    fputahjoblst(list);
    addjoblinetoupdate(masjob("J2", "PENDING"), true);
    load(); // today's backups are made: only the save is left to fail
    // Renames fail from here until the counter is set back to 0, so the merged list cannot replace
    // the job master.
    io_fault_injection().failing_renames = -1;
    bool changed = false;
    updatejobsfromfile(true, changed);
    io_fault_injection().failing_renames = 0;
    EXPECT_EQ(trimvalue(load()[2].Jobname), "J2") << "the job master is as it was";
    ASSERT_TRUE(drive.exists(jobmasupd)) << "the taken-over record waits for the next merge";
    // The bytes are compared in full: the record is put back once and unchanged, so a retry starts
    // from the same input.
    EXPECT_EQ(drive.read_file(jobmasupd), encode_record(masjob("J2", "PENDING")));

    updatejobsfromfile(true, changed);
    EXPECT_EQ(trimvalue(load()[2].Jobname), "PENDING");
    EXPECT_FALSE(drive.exists(jobmasupd));
}

// The private names a taker gives the pending file in the data folder.
std::vector<std::filesystem::path> takenfiles(const temp_drive& drive) {
    // The dot at the end of the prefix leaves out JOBMAS.UPD itself, and matching from the start
    // leaves out the estimating file's names.
    std::vector<std::filesystem::path> found;
    for (const auto& e : std::filesystem::directory_iterator(drive.path("X:\\TALVERN\\DATA")))
        if (e.path().filename().string().starts_with("JOBMAS.UPD.")) found.push_back(e.path());
    return found;
}

TEST_F(jobmasfile_test, AMergeKilledAfterTheTakeoverLosesNothingAndMergesNothingTwice) {
    std::vector<jobline> list = jobs(3);
    fputahjoblst(list);
    addjoblinetoupdate(masjob("J1", "ONE"), true);
    addjoblinetoupdate(masjob("J2", "TWO"), true);
    // Holding the pending file's lock stops the merging workstation right after its rename.
    const int held = ::open(drive.path(jobmasupd).c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    // A flock belongs to the open file and not to its path, so it still holds after the child
    // renames the file. The child then waits for the lock with the records taken over but not yet
    // merged.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // A real process is needed: it has an id of its own, and killing it runs none of its cleanup,
    // as with a crashed workstation.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool changed = false;
        updatejobsfromfile(true, changed);
        ::_exit(0);
    }
    // The loop ends as soon as the renamed file appears; the deadline keeps a merge that never
    // gets that far from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (takenfiles(drive).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(held);
    ASSERT_EQ(takenfiles(drive).size(), 1u) << "the killed merge took the file over";
    EXPECT_FALSE(drive.exists(jobmasupd));

    // These two records go into a new JOBMAS.UPD, so the next merge has an orphaned file and a
    // fresh one to deal with.
    addjoblinetoupdate(masjob("J3", "THREE"), true);
    addjoblinetoupdate(masjob("J1", "ONE AGAIN"), true);
    bool changed = false;
    updatejobsfromfile(true, changed);
    EXPECT_TRUE(changed);
    const std::vector<jobline> back = load();
    ASSERT_EQ(back.size(), 4u) << "every job once";
    // The orphaned records have to be applied first. In the other order the older "ONE" would
    // overwrite "ONE AGAIN".
    EXPECT_EQ(trimvalue(back[1].Jobname), "ONE AGAIN") << "the newer update wins";
    EXPECT_EQ(trimvalue(back[2].Jobname), "TWO");
    EXPECT_EQ(trimvalue(back[3].Jobname), "THREE");
    EXPECT_TRUE(takenfiles(drive).empty());
    EXPECT_FALSE(drive.exists(jobmasupd));
}

TEST_F(jobmasfile_test, OnlyATakeoverWhoseTakerIsGoneIsTakenUp) {
    std::vector<jobline> list = jobs(1);
    fputahjoblst(list);
    const std::string folder = "X:\\TALVERN\\DATA\\";
    // The child exits at once and is waited for, which yields an id whose process is known to have
    // ended.
    const pid_t gone = [] {
        const pid_t pid = ::fork();
        if (pid == 0) ::_exit(0);
        ::waitpid(pid, nullptr, 0);
        return pid;
    }();
    // One byte is held back because gethostname need not terminate a name it has to cut; the
    // zeroed array then still ends the string.
    char host[64] = {};
    ::gethostname(host, sizeof host - 1);
    // For names of this host the process decides and age does not: a finished one is taken up at 0
    // minutes, a running one not even at 60. For another host, whose processes cannot be looked
    // up, age decides: 0 minutes is too fresh, 10 is enough. A name without a numeric id is left
    // alone at any age, and so is the estimating file when the job file is merged.
    const struct {
        std::string name;
        int minutes_old;
        bool taken;
    } cases[] = {
        {std::string("JOBMAS.UPD.") + host + "." + std::to_string(gone) + ".1.take", 0, true},
        {std::string("JOBMAS.UPD.") + host + "." + std::to_string(::getpid()) + ".1.take", 60, false},
        {"JOBMAS.UPD.otherstation.77.1.take", 0, false},
        {"JOBMAS.UPD.otherstation.77.2.take", 10, true},
        {"JOBMAS.UPD.otherstation.x.2.take", 60, false},
        {"EJOBMAS.UPD.otherstation.77.3.take", 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drive.write_file(folder + c.name, encode_record(masjob("J1", "PENDING")));
        if (c.minutes_old > 0) {
            const auto p = drive.path(folder + c.name);
            std::filesystem::last_write_time(p, std::filesystem::last_write_time(p) - std::chrono::minutes(c.minutes_old));
        }
        // The job master is saved afresh, so a "PENDING" merged by an earlier case cannot pass for
        // the result of this one.
        list = jobs(1);
        fputahjoblst(list);
        bool changed = false;
        updatejobsfromfile(true, changed);
        EXPECT_EQ(changed, c.taken);
        EXPECT_EQ(trimvalue(load()[1].Jobname), c.taken ? "PENDING" : "J1");
        EXPECT_EQ(drive.exists(folder + c.name), !c.taken);
        // A file that was rightly left is removed by hand, or it would still lie there during the
        // next case.
        if (drive.exists(folder + c.name)) std::filesystem::remove(drive.path(folder + c.name));
    }
}

TEST_F(jobmasfile_test, ATornRecordAtTheEndIsCutBeforeAnAppend) {
    // The file has 1300 bytes, one whole record and 300 stray ones. Appended at 1300, the next
    // record would straddle two slots; the append cuts back to 1000 first, so it fills the second
    // slot exactly.
    drive.write_file(jobmasupd, encode_record(masjob("J1", "WHOLE")) + std::string(300, 'x'));
    addjoblinetoupdate(masjob("J2", "NEXT"), true);
    std::vector<jobline> pending;
    bool exists = false;
    fgetjobmasupd(pending, true, exists, true);
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_EQ(trimvalue(pending[2].Jobname), "NEXT");
    EXPECT_FALSE(drive.exists(jobmasupd));
}

TEST_F(jobmasfile_test, PendingFileIsTheCallersChoiceAndReadOnlyWritesNothing) {
    // The mode says jobs while the argument asks for the estimating file, and the argument wins.
    app.estimatingmode = false;
    addjoblinetoupdate(masjob("E1"), false);
    EXPECT_TRUE(drive.exists("X:\\TALVERN\\DATA\\EJOBMAS.UPD"));
    EXPECT_FALSE(drive.exists(jobmasupd));
    cfg.readonlymode = true;
    addjoblinetoupdate(masjob("E2"), true);
    EXPECT_FALSE(drive.exists(jobmasupd));
    bool changed = false;
    updatejobsfromfile(false, changed);
    EXPECT_TRUE(drive.exists("X:\\TALVERN\\DATA\\EJOBMAS.UPD"))
        << "read-only mode leaves it in place";
}

TEST_F(jobmasfile_test, EraseDuplicateJobLines) {
    // "7 " and "7" are one job because trailing blanks do not count in a padded field. One line
    // each remains for 7 and 8, and the blank lines go.
    std::vector<jobline> list = {jobline{}, masjob("7"), masjob(""), masjob("7 "), masjob("8"), masjob("")};
    list[2].Jobnumber = "";
    list[5].Jobnumber = "";
    erasedupjoblines(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(trimvalue(list[1].Jobnumber), "7");
    EXPECT_EQ(trimvalue(list[2].Jobnumber), "8");

    // A list with no job number at all comes back at its full size; its blank lines are not
    // treated as duplicates.
    std::vector<jobline> blanks(3);
    erasedupjoblines(blanks);
    EXPECT_EQ(blanks.size(), 3u);
}

TEST_F(jobmasfile_test, TheZipStoreKeepsTheFileInItsArchive) {
    cfg.zipstoreon = true;
    std::vector<jobline> list = jobs(2);
    ASSERT_TRUE(fputahjoblsttodrive(list, "X:"));
    EXPECT_FALSE(drive.exists(jobmas));
    // The archive is named after the complete file name, JOBMAS.TXT.zip, and its entry carries the
    // name without the folder.
    const auto entries = archive_entries(jobmas + ".zip");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].first, "JOBMAS.TXT");
    const std::vector<jobline> back = load();
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[2].jobupdcount, 2) << "the zip store keeps the stamps";
    // With the file inside an archive the totals are not written in place, and done = false tells
    // the caller so.
    bool done = true;
    fputjoblinetotals(back[1], 1, done);
    EXPECT_FALSE(done);
}

// An SQL store that serves and keeps a job list.
struct jobs_twin : sql_twin {
    // Constructing the object routes the store's calls to it, so it has to exist before the first
    // save or load of a test.
    jobs_twin() { install_sql_twin(this); }
    // Unregistered here, since the store would otherwise keep a pointer to a destroyed object for
    // the tests that follow.
    ~jobs_twin() override { install_sql_twin(nullptr); }
    std::vector<jobline> stored = jobs(1);
    int puts = 0;
    store_result EDBfgetahjoblst(std::vector<jobline>& out) override {
        out = stored;
        return {};
    }
    store_result EDBfputahjoblst(const std::vector<jobline>& in) override {
        ++puts;
        stored = in;
        return {};
    }
};

TEST_F(jobmasfile_test, TheSqlStoreServesTheJobsAndTheFileOnlyInDualWrite) {
    cfg.sqlstore = true;
    jobs_twin twin;
    std::vector<jobline> list = jobs(3);
    fputahjoblst(list);
    EXPECT_EQ(twin.puts, 1);
    EXPECT_FALSE(drive.exists(jobmas));
    // The three saved jobs come from the twin; it began with one job, and no file exists to read.
    EXPECT_EQ(load().size(), 4u);
    cfg.sqldualwrite = true;
    fputahjoblst(list);
    EXPECT_TRUE(drive.exists(jobmas));
    bool done = true;
    fputjoblinetotals(list[1], 1, done);
    EXPECT_FALSE(done) << "the totals must reach the store: the caller stores the whole line";
}

class jobmaschange_test : public jobmasfile_test {
  protected:
    // Locking is switched on and two plain jobs are saved before each test, so a changed name can
    // be traced to a merge.
    jobmaschange_test() {
        cfg.locksjobmas = true;
        std::vector<jobline> list = jobs(2);
        fputahjoblst(list);
    }
};

TEST_F(jobmaschange_test, TakesMergesAndFreesTheLock) {
    addjoblinetoupdate(masjob("J1", "PENDING"), true);
    {
        jobmas_change change(true);
        EXPECT_TRUE(change.held());
        EXPECT_TRUE(app.jobmasmodified);
        EXPECT_TRUE(drive.exists("X:\\TALVERN\\DATA\\JOBMAS.LOC"));
        EXPECT_EQ(trimvalue(load()[1].Jobname), "PENDING") << "merged when taken";
        addjoblinetoupdate(masjob("J2", "WHILE HELD"), true);
    }
    EXPECT_FALSE(app.jobmasmodified);
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\JOBMAS.LOC"));
    EXPECT_EQ(trimvalue(load()[2].Jobname), "WHILE HELD") << "merged before it was freed";
}

TEST_F(jobmaschange_test, AnotherWorkstationsLockIsLeftAlone) {
    drive.write_file("X:\\TALVERN\\DATA\\JOBMAS.LOC", "File Lock\r\n");
    addjoblinetoupdate(masjob("J1", "PENDING"), true);
    {
        // Without the lock the guard must do nothing at either end: no merge when it is made, and
        // neither a merge nor a removed lock file when it goes.
        jobmas_change change(true);
        EXPECT_FALSE(change.held());
    }
    EXPECT_TRUE(drive.exists("X:\\TALVERN\\DATA\\JOBMAS.LOC"));
    EXPECT_TRUE(drive.exists(jobmasupd));
    EXPECT_EQ(trimvalue(load()[1].Jobname), "J1");
}

TEST_F(jobmaschange_test, ALockHeldAlreadyIsUsedAndFreedAllTheSame) {
    // The lock is already this workstation's own. The guard reports it as held and frees it at the
    // end, although it was taken outside, so a caller cannot count on keeping it past the guard.
    ASSERT_TRUE(Locjobmasfilenow(true));
    app.jobmasmodified = true;
    {
        jobmas_change change(true);
        EXPECT_TRUE(change.held());
    }
    EXPECT_FALSE(app.jobmasmodified);
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\JOBMAS.LOC"));
}

} // namespace
} // namespace tlv::test
