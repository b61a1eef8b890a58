// The lock of the running copy: held while it lives, refused to a second holder, taken over
// from a copy that crashed.
#include "platform/instancelock.h"

#include "support/temp_drive.h"

#include <QLockFile>
#include <gtest/gtest.h>

#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace tlv {

namespace {

class instancelock_test : public ::testing::Test {
protected:
    instancelock_test() : path(drive.folder('C').parent_path() / "talvern.lock") { set_instance_lock_path(path); }
    ~instancelock_test() override { set_instance_lock_path({}); }
    temp_drive drive;
    std::filesystem::path path;
};

} // namespace

TEST_F(instancelock_test, a_lock_held_by_a_living_copy_refuses_the_second) {
    QLockFile other(QString::fromStdString(path.string()));
    ASSERT_TRUE(other.tryLock(0));
    EXPECT_TRUE(previousinstancerunning());
    other.unlock();
    EXPECT_FALSE(previousinstancerunning());
    EXPECT_FALSE(previousinstancerunning()) << "this copy holds it now";
    QLockFile third(QString::fromStdString(path.string()));
    EXPECT_FALSE(third.tryLock(0));
    releaseinstancelock();
    EXPECT_TRUE(third.tryLock(0));
}

TEST_F(instancelock_test, the_lock_of_a_copy_that_crashed_is_taken_over) {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    // A lock file as a crashed copy leaves it: its process id, program name and host.
    std::ofstream(path) << child << "\ntalvern_tests\n" << host << "\n";
    EXPECT_FALSE(previousinstancerunning());
}

} // namespace tlv
