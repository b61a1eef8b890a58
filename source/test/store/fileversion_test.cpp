// Held data files on one drive shared by two holders (as two workstations): the second save
// is told and nothing is lost, with the plain and the zip store; this program's own writes to
// a held file (header update, job totals, the write-back of another screen) do not refuse the
// holder's next save; a file another workstation wrote stays refused after them.
#include "store/fileversion.h"

#include "common/files.h"
#include "store/barlistfile.h"
#include "store/datafile_fixture.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

const std::string list_path = "X:\\TALVERN\\DATA\\BARLISTS\\1234-2.DAT";

std::vector<barline> lines_of(std::initializer_list<int> marks) {
    std::vector<barline> lines(1);
    for (int m : marks) {
        barline l{};
        l.line = static_cast<std::int32_t>(lines.size());
        l.qty = m;
        l.szgr = "#5";
        l.mark = std::to_string(m);
        lines.push_back(l);
    }
    return lines;
}

std::vector<jobline> jobs_of(std::initializer_list<const char*> numbers) {
    std::vector<jobline> jobs(1);
    for (const char* n : numbers) {
        jobline j{};
        j.Jobnumber = n;
        j.Jobname = std::string("JOB ") + n;
        jobs.push_back(j);
    }
    return jobs;
}

std::vector<relline> releases_of(std::initializer_list<const char*> numbers) {
    std::vector<relline> rels(1);
    for (const char* n : numbers) {
        relline r{};
        r.Releasenumber = n;
        r.Materialusage = std::string("LEVEL ") + n;
        rels.push_back(r);
    }
    return rels;
}

// One kind of held file: its path and a save of "version" n by the store's own writer.
struct held_kind {
    const char* name;
    bool zipstore;
    std::function<std::string()> path;
    std::function<store_result(int)> save;
};

std::vector<held_kind> kinds() {
    std::vector<held_kind> out;
    for (bool zip : {false, true}) {
        if (!zip)
            out.push_back({"bar list", zip, [] { return list_path; },
                           [](int n) { return fputahbarlstwithheader(list_path, lines_of({n * 100 + 1, n * 100 + 2})); }});
        out.push_back({"release file", zip, [] { return releasefilepath("X:", "1234"); }, [](int n) {
                           std::vector<relline> rels = releases_of({"1234-1", "1234-2"});
                           rels[2].Materialusage = "SAVED " + std::to_string(n);
                           return fputahrellst("1234", rels);
                       }});
        out.push_back({"job master", zip, [] { return jobmasfilepath("X:"); }, [](int n) {
                           std::vector<jobline> jobs = jobs_of({"1234", "5678"});
                           jobs[2].Jobname = "SAVED " + std::to_string(n);
                           return fputahjoblst(jobs);
                       }});
    }
    return out;
}

class fileversion_test : public datafile_test {
  protected:
    ~fileversion_test() override { cfg.zipstoreon = false; }

    // What a save on another workstation does: the store's writer, no step of this program.
    static store_result elsewhere(const held_kind& k, int n) {
        const held_save other;
        return k.save(n);
    }
    // The bytes of the file where the store keeps them (its archive with the zip store).
    std::string stored(const held_kind& k) const {
        return drive.read_file(k.zipstore ? k.path() + ".zip" : k.path());
    }
};

TEST_F(fileversion_test, TheSecondSaveOfOneFileIsToldAndLosesNeither) {
    for (const held_kind& k : kinds()) {
        SCOPED_TRACE(std::string(k.name) + (k.zipstore ? ", zip store" : ""));
        cfg.zipstoreon = k.zipstore;
        std::filesystem::remove_all(drive.path(keptcopyfolder()));
        ASSERT_TRUE(k.save(0));
        held_file a, b;
        a.take(k.path());
        b.take(k.path());
        // A saves first: its own save leaves it free to save again.
        {
            const held_save own;
            ASSERT_TRUE(k.save(1));
        }
        a.saved();
        EXPECT_TRUE(a.unchanged());
        const std::string saved_by_a = stored(k);

        // B, which read the file before A saved, is refused without a question ...
        const store_result refused = b.unchanged();
        EXPECT_FALSE(refused);
        EXPECT_NE(refused.error.find("another workstation saved " + k.path()), std::string::npos) << refused.error;
        // ... and asked before its save: No writes nothing.
        dialogs.expect_message("Another workstation saved the list (" + k.path() + ") after it was opened here.", vbNo,
                               std::string("Saved on Another Workstation"), vbYesNo + vbExclamation + vbDefaultButton2);
        EXPECT_FALSE(checkbeforesave(b, "the list"));
        EXPECT_EQ(stored(k), saved_by_a);

        // Yes keeps what A saved as a copy first, then B's save goes on.
        const std::string kept = keptcopyfolder() + filenamepart(k.zipstore ? k.path() + ".zip" : k.path());
        dialogs.expect_message("Another workstation saved the list", vbYes);
        dialogs.expect_message("What the other workstation saved is kept as " + kept + ".", vbOK);
        EXPECT_TRUE(checkbeforesave(b, "the list"));
        {
            const held_save own;
            ASSERT_TRUE(k.save(2));
        }
        b.saved();
        EXPECT_EQ(drive.read_file(kept), saved_by_a) << "A's save is kept whole";
        EXPECT_NE(stored(k), saved_by_a);
        EXPECT_TRUE(b.unchanged());
        EXPECT_FALSE(a.unchanged()) << "now A is the one behind";

        // A second copy of the same name never writes over the first.
        dialogs.expect_message("Another workstation saved the list", vbYes);
        dialogs.expect_message(" (2)", vbOK);
        EXPECT_TRUE(checkbeforesave(a, "the list"));
        EXPECT_EQ(drive.read_file(kept), saved_by_a);
    }
}

// The program's own writes to a held file are steps the holder follows; a write of another
// workstation in between breaks the chain, and a later own write does not mend it.
TEST_F(fileversion_test, OwnWritesToAHeldFileAreFollowedAndAForeignOneIsNot) {
    ASSERT_TRUE(fputahbarlstwithheader(list_path, lines_of({1, 2, 3})));
    std::vector<jobline> onfile = jobs_of({"1234", "5678"});
    ASSERT_TRUE(fputahjoblst(onfile));
    held_file list, jobs;
    list.take(list_path);
    jobs.take(jobmasfilepath("X:"));

    jobline job = jobs_of({"1234"})[1];
    relline rel = releases_of({"1234-2"})[1];
    ASSERT_TRUE(fputahbarlstheaderonly(list_path, job, rel));
    ASSERT_TRUE(fputahbarlstheaderonly(list_path, job, relline{}));
    EXPECT_TRUE(list.unchanged()) << "two header updates of this program";
    job.jobtotals(20, 1) = 42;
    bool done = false;
    fputjoblinetotals(job, 1, done);
    ASSERT_TRUE(done);
    EXPECT_TRUE(jobs.unchanged()) << "the job totals written in place";

    // Another workstation writes the list; this program's header update after it is no
    // licence to write over it.
    std::string bytes = drive.read_file(list_path);
    bytes[bytes.size() - 1] ^= 1;
    drive.write_file(list_path, bytes);
    EXPECT_FALSE(list.unchanged());
    ASSERT_TRUE(fputahbarlstheaderonly(list_path, job, rel));
    EXPECT_FALSE(list.unchanged());
    list.take(list_path);
    EXPECT_TRUE(list.unchanged()) << "read again, the list is held as it now is";
}

// A job master not yet made (a fresh installation) is held as not there: one made meanwhile by
// another workstation is told; one that cannot be read now leaves the write to say why.
TEST_F(fileversion_test, AFileNotThereYetIsHeldAsNotThere) {
    held_file jobs;
    jobs.take(jobmasfilepath("X:"));
    EXPECT_TRUE(jobs.unchanged());
    {
        const held_save other;
        std::vector<jobline> list = jobs_of({"9999"});
        ASSERT_TRUE(fputahjoblst(list));
    }
    EXPECT_FALSE(jobs.unchanged());
    jobs.release();
    EXPECT_TRUE(jobs.unchanged()) << "nothing held, nothing refused";
}

} // namespace
} // namespace tlv::test
