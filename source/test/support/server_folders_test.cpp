// As root the servers of the tests run as accounts of their own (postgres, the print
// scheduler's lp), and a build under a folder those accounts cannot enter (a `mktemp -d`
// folder, mode 0700) must not keep their tests from running: the fixture puts its folder where
// the account can enter, and the server starts and answers there as it does in an ordinary
// temporary folder.
#include "support/cups_scheduler.h"
#include "support/pg_cluster.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace tlv {
namespace {

namespace fs = std::filesystem;

struct server_case {
    const char* name;
    // Starts the server and asks it something: "" when it answered, else why not.
    std::function<std::string()> start_and_ask;
};

std::ostream& operator<<(std::ostream& o, const server_case& c) {
    return o << c.name;
}

// TMPDIR set to a folder while it lives, the earlier value put back after.
class tmpdir_set {
  public:
    explicit tmpdir_set(const fs::path& folder) {
        if (const char* was = std::getenv("TMPDIR")) saved_ = was;
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~tmpdir_set() {
        if (saved_)
            ::setenv("TMPDIR", saved_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    tmpdir_set(const tmpdir_set&) = delete;
    tmpdir_set& operator=(const tmpdir_set&) = delete;

  private:
    std::optional<std::string> saved_;
};

class serverfolders : public testing::TestWithParam<server_case> {};

TEST_P(serverfolders, AServerUnderAFolderItsAccountCannotEnterStillStarts) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root runs the servers as accounts of their own";
    // Where the server cannot start at all on this machine, no folder helps.
    const std::string here = GetParam().start_and_ask();
    if (!here.empty()) GTEST_SKIP() << "the server does not start here either: " << here;

    std::string made = (fs::temp_directory_path() / "talvern-locked-XXXXXX").string();
    ASSERT_NE(::mkdtemp(made.data()), nullptr);
    const fs::path locked = made; // mode 0700, owned by root
    fs::create_directories(locked / "tmp");
    fs::permissions(locked / "tmp", fs::perms::all);
    std::string under;
    {
        tmpdir_set tmp(locked / "tmp");
        under = GetParam().start_and_ask();
    }
    EXPECT_EQ(under, "") << "with the temporary folder in " << locked << " (mode 0700)";
    std::error_code ec;
    EXPECT_TRUE(fs::is_empty(locked / "tmp", ec)) << "the server's folder was left in " << locked / "tmp";
    fs::remove_all(locked, ec);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, serverfolders,
    testing::Values(server_case{"PostgreSQL",
                                [] {
                                    pg_cluster pg;
                                    if (!pg.ok()) return pg.why();
                                    const std::string answer = pg.psql("SELECT 40 + 2");
                                    return answer == "42" ? std::string() : "psql answered \"" + answer + "\"";
                                }},
                    server_case{"PrintScheduler",
                                [] {
                                    // ok() only once it printed a job of its own.
                                    cups_scheduler cups;
                                    return cups.ok() ? std::string() : cups.why();
                                }}),
    [](const testing::TestParamInfo<server_case>& i) { return std::string(i.param.name); });

} // namespace
} // namespace tlv
