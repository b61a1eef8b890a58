// The lock of the running copy: one copy a user's home on a computer, whatever the login's
// runtime folder; held while the copy lives, refused to a second holder with who holds it,
// freed by a copy that crashed, and not taken for held when the file came with a copied home.
#include "platform/instancelock.h"

#include "support/other_copy_lock.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace tlv {

namespace {

std::string instancelock_host() {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return host;
}

// An environment variable set for the test and put back after it.
class instancelock_env {
public:
    instancelock_env(const char* name, const std::string& value) : name_(name) {
        if (const char* was = std::getenv(name)) had_ = true, old_ = was;
        setenv(name, value.c_str(), 1);
    }
    ~instancelock_env() {
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

class instancelock_test : public ::testing::Test {
protected:
    instancelock_test() : path(drive.folder('C').parent_path() / "talvern.lock") { set_instance_lock_path(path); }
    ~instancelock_test() override { set_instance_lock_path({}); }
    temp_drive drive;
    std::filesystem::path path;
};

} // namespace

TEST_F(instancelock_test, a_lock_held_by_a_living_copy_refuses_the_second_and_says_who_holds_it) {
    test::other_copy_lock other(path, "4242\nyard-pc\n");
    ASSERT_TRUE(other.held());
    EXPECT_TRUE(previousinstancerunning());
    EXPECT_EQ(instance_lock_holder(), "process 4242 on yard-pc, lock file " + path.string());
    EXPECT_EQ(instance_lock_problem(), "");
    other.release();
    EXPECT_FALSE(previousinstancerunning());
    EXPECT_FALSE(previousinstancerunning()) << "this copy holds it now";
    test::other_copy_lock third(path);
    EXPECT_FALSE(third.held());
    std::ifstream note(path);
    std::string pid, host;
    std::getline(note, pid);
    std::getline(note, host);
    EXPECT_EQ(pid, std::to_string(getpid()));
    EXPECT_EQ(host, instancelock_host());
    releaseinstancelock();
    test::other_copy_lock fourth(path);
    EXPECT_TRUE(fourth.held());
}

TEST_F(instancelock_test, the_lock_of_a_copy_that_crashed_is_free) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        // The other copy takes the lock and dies without freeing it.
        const char taken = previousinstancerunning() ? 'n' : 'y';
        (void)!write(ready[1], &taken, 1);
        _exit(0);
    }
    ASSERT_GT(child, 0);
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    EXPECT_EQ(taken, 'y');
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_FALSE(previousinstancerunning());
}

TEST_F(instancelock_test, a_lock_file_that_came_with_a_copied_home_holds_nothing) {
    // The note of a copy that is running (this very process) in the home the file was copied from.
    std::ofstream(path) << getpid() << "\n" << instancelock_host() << "\n";
    EXPECT_FALSE(previousinstancerunning());
}

TEST_F(instancelock_test, one_lock_a_home_and_computer_whatever_the_runtime_folder_of_the_login) {
    set_instance_lock_path({});
    const std::filesystem::path home = drive.folder('C').parent_path() / "home";
    instancelock_env sethome("HOME", home.string());
    const std::filesystem::path want = home / ".local" / "share" / "talvern" / ("talvern-" + instancelock_host() + ".lock");
    instancelock_env runtime("XDG_RUNTIME_DIR", (home / "run-1").string());
    EXPECT_EQ(instance_lock_path(), want);
    EXPECT_FALSE(previousinstancerunning());
    // The second login's copy: another runtime folder, none at all, the same home.
    test::other_copy_lock second(want);
    EXPECT_FALSE(second.held());
    setenv("XDG_RUNTIME_DIR", (home / "run-2").string().c_str(), 1);
    EXPECT_EQ(instance_lock_path(), want);
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(instance_lock_path(), want);
    releaseinstancelock();
    // Another workstation sharing the home has a lock file of its own host.
    test::other_copy_lock workstation(home / ".local" / "share" / "talvern" / "talvern-yard-pc.lock");
    EXPECT_TRUE(workstation.held());
    EXPECT_FALSE(previousinstancerunning());
    releaseinstancelock();
}

TEST_F(instancelock_test, a_lock_file_that_cannot_be_made_refuses_nothing_and_says_why) {
    std::ofstream(drive.folder('C').parent_path() / "afile") << "x";
    set_instance_lock_path(drive.folder('C').parent_path() / "afile" / "talvern.lock");
    EXPECT_FALSE(previousinstancerunning());
    EXPECT_NE(instance_lock_problem().find("cannot be opened"), std::string::npos) << instance_lock_problem();
}

} // namespace tlv
