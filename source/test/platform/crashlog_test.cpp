// The crash log: a fault that ends the program leaves its cause and the call stack in the log.
#include "platform/crashlog.h"

#include "support/temp_drive.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tlv {
namespace {

std::string crashlog_test_read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct crash_case {
    const char* name;
    void (*fault)();
    const char* cause;
    const char* detail;
};

[[noreturn]] void crashlog_test_segv() {
    std::raise(SIGSEGV);
    std::abort();
}
[[noreturn]] void crashlog_test_uncaught() {
    try {
        throw std::runtime_error("the job master could not be parsed");
    } catch (...) {
        std::terminate();
    }
}
[[noreturn]] void crashlog_test_qfatal() { qFatal("grid row %d out of range", 31); }

std::ostream& operator<<(std::ostream& o, const crash_case& c) { return o << c.name; }

class crashlog : public testing::TestWithParam<crash_case> {};

TEST_P(crashlog, AFaultLeavesItsCauseAndWhereInTheLog) {
    // Forked, so the child writes to the folder this test made (a re-run child would make its own).
    GTEST_FLAG_SET(death_test_style, "fast");
    temp_drive drive;
    const std::filesystem::path log = drive.folder() / "state" / "talvern-crash.log";
    const crash_case c = GetParam();
    EXPECT_DEATH(
        {
            install_crash_log(log);
            c.fault();
        },
        c.cause);
    const std::string text = crashlog_test_read(log);
    EXPECT_NE(text.find("==== Talvern ended on a fault"), std::string::npos) << text;
    EXPECT_NE(text.find(c.cause), std::string::npos) << text;
    EXPECT_NE(text.find(c.detail), std::string::npos) << text;
    // The stack names at least one frame (the test binary's own, or the C library's).
    const size_t where = text.find("Where (innermost first):\n");
    ASSERT_NE(where, std::string::npos) << text;
    EXPECT_GT(text.size(), where + 30) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, crashlog,
    testing::Values(crash_case{"signal", crashlog_test_segv, "signal SIGSEGV", ""},
                    crash_case{"uncaught", crashlog_test_uncaught, "an exception no handler took",
                               "the job master could not be parsed"},
                    crash_case{"qfatal", crashlog_test_qfatal, "a fatal Qt message", "grid row 31 out of range"}),
    [](const testing::TestParamInfo<crash_case>& i) { return std::string(i.param.name); });

TEST(crashlogfile, IsInTheUsersDataFolder) {
    EXPECT_EQ(crash_log_file().filename(), "talvern-crash.log");
    EXPECT_EQ(crash_log_file().parent_path().filename(), "talvern");
}

} // namespace
} // namespace tlv
