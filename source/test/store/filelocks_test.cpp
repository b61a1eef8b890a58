// File locks: their paths, exclusive taking, release, the clearing of every lock and the
// SQL store's lock row.
#include "store/filelocks.h"

#include "core/settings.h"
#include "core/state.h"
#include "store/datafile_fixture.h"
#include "store/parmslines.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Checks locks that exist as .LOC files: a lock is held while its file is there, taking it makes
// the file from the template lockfile.txt, and freeing it removes the file. The template must
// therefore exist before the first take, which the fixture's constructor sees to. Clearing works
// on the locks of both modes and then switches itself off in the settings and in PARMS.TXT. With
// the SQL store on, the job master lock goes to the installed twin instead.
const std::string jobmaslock = "X:\\TALVERN\\DATA\\JOBMAS.LOC";
const std::string ejobmaslock = "X:\\TALVERN\\DATA\\EJOBMAS.LOC";

class filelocks_test : public datafile_test {
  protected:
    filelocks_test() {
        std::filesystem::create_directories(drive.path("X:\\TALVERN\\DATA\\ESTIMATE"));
        createlockfile();
    }
};

TEST_F(filelocks_test, LockPathsFollowTheMode) {
    EXPECT_EQ(jobmaslockpath(), jobmaslock);
    // The job number is trimmed and put in capitals, so that " 12 " and "12" share one lock;
    // without this two spellings of a job could both be locked.
    EXPECT_EQ(rellockpath(" 12 "), "X:\\TALVERN\\DATA\\REL\\12.LOC");
    app.estimatingmode = true;
    EXPECT_EQ(jobmaslockpath(), ejobmaslock);
    EXPECT_EQ(rellockpath("12a"), "X:\\TALVERN\\DATA\\ESTIMATE\\12A.LOC");
}

TEST_F(filelocks_test, TheTemplateHoldsOneLine) {
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\SYSTEM\\misc\\lockfile.txt"), "File Lock\r\n");
    // An existing template is left alone, whatever it holds, so createlockfile can be called again
    // at no cost.
    drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\lockfile.txt", "kept");
    createlockfile();
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\SYSTEM\\misc\\lockfile.txt"), "kept");
}

TEST_F(filelocks_test, OnlyTheFirstSetTakesTheLock) {
    std::string name, timeset;
    EXPECT_FALSE(Locjobmasfileis(name, timeset));
    EXPECT_TRUE(Locjobmasfilenow(true));
    EXPECT_EQ(drive.read_file(jobmaslock), "File Lock\r\n");
    EXPECT_TRUE(Locjobmasfileis(name, timeset));
    // Locks are not counted: a second take fails even from the program that holds the lock. A
    // caller told false must not free it, as that would remove the holder's file.
    EXPECT_FALSE(Locjobmasfilenow(true)) << "set already: not taken, the file stays";
    EXPECT_TRUE(drive.exists(jobmaslock));
    EXPECT_TRUE(Locjobmasfilenow(false));
    EXPECT_FALSE(drive.exists(jobmaslock));
    // True from a clearing call means only that the lock is free now, not that it was held before.
    EXPECT_TRUE(Locjobmasfilenow(false)) << "clearing a free lock does nothing";
}

TEST_F(filelocks_test, JobLocksTakeAndFree) {
    EXPECT_TRUE(Locrelfilenow(true, "1234"));
    EXPECT_TRUE(Locrelfileis("1234"));
    EXPECT_FALSE(Locrelfilenow(true, "1234"));
    EXPECT_TRUE(Locrelfilenow(false, "1234"));
    EXPECT_FALSE(Locrelfileis("1234"));
}

TEST_F(filelocks_test, WithoutTheTemplateNoLockIsTaken) {
    ASSERT_TRUE(std::filesystem::remove(drive.path("C:\\TALVERN\\SYSTEM\\misc\\lockfile.txt")));
    // The same false as for a lock already held. Locrelfileis tells the two apart, as no lock file
    // is left behind here.
    EXPECT_FALSE(Locrelfilenow(true, "1234"));
    EXPECT_FALSE(Locrelfileis("1234"));
}

class clearlocks_test : public filelocks_test {
  protected:
    int reapplied = 0;
    clearlocks_test() {
        parmslines.setline(1, std::string(40, ' ') + "C");
        parmslines.setline(73, std::string(40, ' ') + "Y");
        // The label has 29 characters and 11 spaces follow, so the Y sits at offset 40, like the
        // values of the lines above. The text after it shows that clearing changes that one
        // character and keeps the rest.
        parmslines.setline(74, "CLEAR ALL LOCKS AT NEXT START" + std::string(11, ' ') + "Y  rest");
        cfg.locksjobmas = true;
        cfg.locksfiles = true;
        install_preferences_reapply([this] { ++reapplied; });
        // 2.loc is in small letters, and 1.REL has the same content as a lock, so clearing must go
        // by the extension in any case and not by what a file holds.
        for (const char* f :
             {"X:\\TALVERN\\DATA\\JOBMAS.LOC", "X:\\TALVERN\\DATA\\EJOBMAS.LOC",
              "X:\\TALVERN\\DATA\\REL\\1.LOC", "X:\\TALVERN\\DATA\\REL\\2.loc",
              "X:\\TALVERN\\DATA\\ESTIMATE\\E1.LOC", "X:\\TALVERN\\DATA\\REL\\1.REL"})
            drive.write_file(f, "File Lock\r\n");
    }
};

TEST_F(clearlocks_test, NothingUnlessBothSettingsAreOn) {
    // The job master setting stays on, yet even the job master lock is kept: one setting off stops
    // the whole clearing.
    cfg.locksfiles = false;
    clearallfilelocks();
    EXPECT_TRUE(drive.exists(jobmaslock));
    EXPECT_EQ(reapplied, 0);
}

TEST_F(clearlocks_test, EveryLockOfBothModesGoesAndLine74IsSavedAsN) {
    clearallfilelocks();
    for (const char* f : {"X:\\TALVERN\\DATA\\JOBMAS.LOC", "X:\\TALVERN\\DATA\\EJOBMAS.LOC",
                          "X:\\TALVERN\\DATA\\REL\\1.LOC", "X:\\TALVERN\\DATA\\REL\\2.loc",
                          "X:\\TALVERN\\DATA\\ESTIMATE\\E1.LOC"})
        EXPECT_FALSE(drive.exists(f)) << f;
    EXPECT_TRUE(drive.exists("X:\\TALVERN\\DATA\\REL\\1.REL"));
    EXPECT_FALSE(cfg.locksfiles);
    EXPECT_EQ(reapplied, 1);
    EXPECT_EQ(parmslines.line(74).substr(40, 7), "N  rest");
    const std::string saved = drive.read_file("C:\\TALVERN\\SYSTEM\\PARMS.TXT");
    EXPECT_NE(saved.find("CLEAR ALL LOCKS AT NEXT START" + std::string(11, ' ') + "N  rest"),
              std::string::npos);
}

TEST_F(clearlocks_test, EmptyFoldersLeaveNoLockBehind) {
    clearallfilelocks();
    // The first call has switched this off; without setting it again the second would return at
    // once and test nothing.
    cfg.locksfiles = true;
    clearallfilelocks();
    std::vector<std::string> left;
    for (const char* folder : {"X:\\TALVERN\\DATA\\REL", "X:\\TALVERN\\DATA\\ESTIMATE"})
        for (const auto& name : names_in(folder))
            if (name.find(".LOC") != std::string::npos ||
                name.find("Tlvwxyzq") != std::string::npos)
                left.push_back(name);
    EXPECT_TRUE(left.empty());
}

// A lock row of the SQL store.
struct locking_twin : sql_twin {
    locking_twin() { install_sql_twin(this); }
    ~locking_twin() override { install_sql_twin(nullptr); }
    bool held = false;
    // The name and time are filled in even when the lock is free; the return value alone says
    // whether it is held.
    bool EDBLocjobmasfileis(std::string& name, std::string& timeset) override {
        name = "ANNA";
        timeset = "08:15";
        return held;
    }
    store_result EDBLocjobmasfilenow(bool set) override {
        held = set;
        return {};
    }
};

TEST_F(filelocks_test, TheSqlStoreKeepsTheJobMasterLockButNotTheJobLocks) {
    cfg.sqlstore = true;
    locking_twin twin;
    EXPECT_TRUE(Locjobmasfilenow(true));
    EXPECT_TRUE(twin.held);
    EXPECT_FALSE(drive.exists(jobmaslock));
    std::string name, timeset;
    EXPECT_TRUE(Locjobmasfileis(name, timeset));
    EXPECT_EQ(name, "ANNA");
    // Job locks stay files on the drive even with the SQL store on, so the REL folder is still
    // needed then.
    EXPECT_TRUE(Locrelfilenow(true, "12"));
    EXPECT_TRUE(drive.exists("X:\\TALVERN\\DATA\\REL\\12.LOC"));
}

} // namespace
} // namespace tlv::test
