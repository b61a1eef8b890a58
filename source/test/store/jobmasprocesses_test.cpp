// Several workstations on one data drive, played by processes: copies of this test program
// started again with a filter that runs one of the child tests below, on the same drive
// folders. They change their own job lines through the job totals store, many times at once:
// no update may be lost, and no two may hold the job-master lock at the same time. A process
// killed while it holds the lock leaves a lock that clearallfilelocks removes.
#include "core/settings.h"
#include "core/state.h"
#include "common/files.h"
#include "platform/drives.h"
#include "store/datafile_fixture.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"
#include "store/jobtotals.h"
#include "store/parmslines.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <unistd.h>

namespace tlv::test {
namespace {

constexpr int workstations = 4;
constexpr int rounds = 30;
const std::string holder = "X:\\TALVERN\\DATA\\HOLDER.TST";

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

jobline workstationjob(int k) {
    jobline j;
    j.Jobnumber = "J" + std::to_string(k);
    j.Jobname = "JOB OF " + std::to_string(k);
    return j;
}

// Starts a copy of this program that runs one child test on the drives of `drives`.
std::unique_ptr<QProcess> startchild(const temp_drive& drives, std::string_view test, int k) {
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("TLV_CHILD_C", QString::fromStdString(drives.folder('C').string()));
    e.insert("TLV_CHILD_X", QString::fromStdString(drives.folder('X').string()));
    e.insert("TLV_CHILD_K", QString::number(k));
    e.insert("TLV_CHILD_ROUNDS", QString::number(rounds));
    child->setProcessEnvironment(e);
    child->setProcessChannelMode(QProcess::MergedChannels);
    child->start(
        QCoreApplication::applicationFilePath(),
        {QString::fromStdString("--gtest_filter=jobmas_child.DISABLED_" + std::string(test)),
         "--gtest_also_run_disabled_tests"});
    return child;
}

// The child's side: the drives of the parent, job-master locks on, waits that take no time.
class jobmas_child : public ::testing::Test {
  protected:
    std::unique_ptr<test_clock> clock;
    void SetUp() override {
        if (env("TLV_CHILD_X").empty()) GTEST_SKIP() << "runs only as a child of the process tests";
        set_drive('C', env("TLV_CHILD_C"));
        set_drive('X', env("TLV_CHILD_X"));
        cfg.datadrive = "X:";
        cfg.locksjobmas = true;
        clock = std::make_unique<test_clock>();
    }
};

TEST_F(jobmas_child, DISABLED_ChangeOwnJobLine) {
    const int k = std::atoi(env("TLV_CHILD_K").c_str());
    const int count = std::atoi(env("TLV_CHILD_ROUNDS").c_str());
    const native_path occupied = resolve_path(holder);
    int overlaps = 0, stale = 0, i = 0;
    // While this process holds the lock it owns the holder file; finding it there means another
    // process holds the lock as well. When it frees the lock, its own line must hold the value it
    // stored last: a pending line of its own merged after it would have brought back an older one.
    install_lock_watch([&](const std::string& path, bool taken) {
        if (path.find("JOBMAS.LOC") == std::string::npos) return;
        if (taken) {
            const int fd = ::open(occupied.path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
            if (fd < 0)
                ++overlaps;
            else
                ::close(fd);
            return;
        }
        std::vector<jobline> list;
        fgetahjoblst(list);
        if (list.size() <= static_cast<std::size_t>(k) || list[k].jobtotals(1, 1) != i) ++stale;
        ::unlink(occupied.path.c_str());
    });
    for (i = 1; i <= count; ++i) {
        curjobline = workstationjob(k);
        curjobline.jobtotals(1, 1) = i;
        curjobline.jobtotals(2, 1) = k;
        storejobline(true, i % 2 == 0 ? k : 0, false);
        std::this_thread::sleep_for(std::chrono::microseconds(200 * k));
    }
    install_lock_watch(nullptr);
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(stale, 0);
}

TEST_F(jobmas_child, DISABLED_HoldTheLock) {
    createlockfile();
    ASSERT_TRUE(Locjobmasfilenow(true));
    writetextfile("X:\\TALVERN\\DATA\\READY.TST");
    std::this_thread::sleep_for(std::chrono::seconds(30)); // until it is killed
}

class jobmas_processes : public datafile_test {
  protected:
    jobmas_processes() {
        createlockfile();
        std::vector<jobline> list(1);
        for (int k = 1; k <= workstations; ++k)
            list.push_back(workstationjob(k));
        jobline untouched = workstationjob(99);
        untouched.customer = "UNTOUCHED";
        list.push_back(untouched);
        fputahjoblst(list);
    }
};

TEST_F(jobmas_processes, NoUpdateIsLostAndTheLockIsNeverShared) {
    std::vector<std::unique_ptr<QProcess>> children;
    for (int k = 1; k <= workstations; ++k)
        children.push_back(startchild(drive, "ChangeOwnJobLine", k));
    for (auto& child : children) {
        ASSERT_TRUE(child->waitForFinished(60000));
        EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child->exitCode(), 0) << child->readAll().toStdString();
    }
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\JOBMAS.LOC"));
    // The last workstation's pending lines wait for the next holder.
    cfg.locksjobmas = true;
    jobmas_change(true).release();
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\JOBMAS.UPD"));

    std::vector<jobline> list;
    fgetahjoblst(list);
    ASSERT_EQ(list.size(), static_cast<std::size_t>(workstations) + 2);
    for (int k = 1; k <= workstations; ++k) {
        EXPECT_EQ(trimvalue(list[k].Jobnumber), "J" + std::to_string(k));
        EXPECT_EQ(list[k].jobtotals(1, 1), rounds)
            << "workstation " << k << " lost its last update";
        EXPECT_EQ(list[k].jobtotals(2, 1), k);
    }
    EXPECT_EQ(trimvalue(list[workstations + 1].customer), "UNTOUCHED");
}

TEST_F(jobmas_processes, AKilledHolderLeavesALockThatClearAllFileLocksRemoves) {
    auto child = startchild(drive, "HoldTheLock", 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!drive.exists("X:\\TALVERN\\DATA\\READY.TST") &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(drive.exists("X:\\TALVERN\\DATA\\READY.TST")) << child->readAll().toStdString();
    child->kill();
    ASSERT_TRUE(child->waitForFinished(10000));
    ASSERT_TRUE(drive.exists("X:\\TALVERN\\DATA\\JOBMAS.LOC"));
    EXPECT_FALSE(Locjobmasfilenow(true)) << "the dead holder's lock is not broken by anyone asking";

    parmslines.setline(1, std::string(40, ' ') + "C");
    cfg.locksjobmas = true;
    cfg.locksfiles = true;
    clearallfilelocks();
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\JOBMAS.LOC"));
    EXPECT_TRUE(Locjobmasfilenow(true));
}

} // namespace
} // namespace tlv::test
