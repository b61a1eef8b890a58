// The SQL store under load and under faults: eight processes saving bar lists of one job at
// once, a "No" in the error box halfway through a long save, and the server stopped in the
// middle of one. Each leaves every list whole: old or new, never short or doubled.
#include "sql/edb_fixture.h"

#include "platform/dialogs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace tlv::test {

namespace {

// The marks of a list read back, one text per line.
std::vector<std::string> marks_of(edb_test& t, const std::string& name) {
    std::vector<barline> read(2);
    EXPECT_TRUE(t.twin.EDBfgetahbarlst(name, read).ok);
    std::vector<std::string> marks;
    for (std::size_t i = 1; i < read.size(); ++i) marks.push_back(trimvalue(read[i].mark));
    return marks;
}

std::vector<std::string> repeated(const std::string& mark, int n) {
    return std::vector<std::string>(static_cast<std::size_t>(n), mark);
}

} // namespace

class EdbLoad : public ::testing::TestWithParam<edb_backend>, public edb_test {
  protected:
    void SetUp() override {
        use(GetParam());
        if (!skip.empty()) GTEST_SKIP() << skip;
    }
};

// Eight processes each save their own list of the job five times and all save one shared
// list at once: every own list holds its last save, the shared list one process's whole save.
TEST_P(EdbLoad, EightProcessesSavingBarListsLoseNoLine) {
    constexpr int processes = 8;
    // The embedded file and its tables exist before the processes start.
    ASSERT_TRUE(twin.EDBfputahbarlst("SHARED", numbered_list(1, "NONE")).ok);
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int code = 0;
            {
                sqlskiperrors = true; // no box in a child: a failed save shows in the exit code
                edb_twin own;
                const std::string tag = "P" + std::to_string(p);
                for (int s = 0; s < 5 && code == 0; ++s) {
                    if (!own.EDBfputahbarlst("L" + std::to_string(p), numbered_list(200 + s, tag)).ok) code = 1;
                    if (!own.EDBfputahbarlst("SHARED", numbered_list(100 + p, tag)).ok) code = 2;
                }
            }
            ::_exit(code);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child " << pid << " status " << status;
    }
    for (int p = 0; p < processes; ++p)
        EXPECT_EQ(marks_of(*this, "L" + std::to_string(p)), repeated("P" + std::to_string(p), 204)) << "list " << p;
    const std::vector<std::string> shared = marks_of(*this, "SHARED");
    ASSERT_FALSE(shared.empty());
    const int who = std::stoi(shared.front().substr(1));
    EXPECT_EQ(shared, repeated(shared.front(), 100 + who));
}

INSTANTIATE_TEST_SUITE_P(Backends, EdbLoad, ::testing::Values(edb_backend::sqlite, edb_backend::postgres),
                         edb_backend_name);

class EdbFaults : public ::testing::TestWithParam<edb_backend>, public edb_test {
  protected:
    void SetUp() override {
        use(GetParam());
        if (!skip.empty()) GTEST_SKIP() << skip;
    }
    // A trigger that refuses line 1000 of a save, or holds it for `sleep` seconds.
    void trouble_at_line_1000(int sleep) {
        if (backend == edb_backend::sqlite) {
            exec("CREATE TRIGGER trouble1000 BEFORE INSERT ON Barlines WHEN NEW.line = 1000 "
                 "BEGIN SELECT RAISE(ABORT, 'line 1000 refused'); END");
            return;
        }
        const std::string body = sleep > 0 ? "PERFORM pg_sleep(" + std::to_string(sleep) + ");"
                                           : "RAISE EXCEPTION 'line 1000 refused';";
        exec("CREATE FUNCTION trouble1000() RETURNS trigger AS $$ BEGIN IF NEW.line = 1000 THEN " + body +
             " END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        exec("CREATE TRIGGER trouble1000 BEFORE INSERT ON Barlines FOR EACH ROW EXECUTE FUNCTION trouble1000()");
    }
};

TEST_P(EdbFaults, NoInTheErrorBoxLeavesTheOldListWhole) {
    ASSERT_TRUE(twin.EDBfputahbarlst("A17", numbered_list(2000, "OLD")).ok);
    trouble_at_line_1000(0);
    dialogs.expect_message("Error during EDBfputahbarlst. Continue anyway? \r\n", vbNo, std::string("File Conversion Error"));
    const store_result r = twin.EDBfputahbarlst("A17", numbered_list(2000, "NEW"));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("line 1000 refused"), std::string::npos) << r.error;
    EXPECT_EQ(marks_of(*this, "A17"), repeated("OLD", 2000));
}

// "Yes" goes on with the next line. SQLite stores the other lines; on PostgreSQL the failed
// statement has ended the transaction, the later lines and the commit fail too, and the old
// list stays whole.
TEST_P(EdbFaults, YesInTheErrorBoxGoesOnWithTheNextLine) {
    ASSERT_TRUE(twin.EDBfputahbarlst("A17", numbered_list(3, "OLD")).ok);
    if (backend == edb_backend::sqlite) {
        exec("CREATE TRIGGER trouble2 BEFORE INSERT ON Barlines WHEN NEW.line = 2 BEGIN SELECT RAISE(ABORT, 'no'); END");
        dialogs.expect_message("Error during EDBfputahbarlst", vbYes);
    } else {
        exec("CREATE FUNCTION trouble2() RETURNS trigger AS $$ BEGIN IF NEW.line = 2 THEN RAISE EXCEPTION 'no'; END IF; "
             "RETURN NEW; END $$ LANGUAGE plpgsql");
        exec("CREATE TRIGGER trouble2 BEFORE INSERT ON Barlines FOR EACH ROW EXECUTE FUNCTION trouble2()");
        dialogs.expect_message("Error during EDBfputahbarlst", vbYes).expect_message("Error during EDBfputahbarlst", vbYes);
        dialogs.expect_message("Could not commit", vbYes); // the end of the save says so too
    }
    EXPECT_FALSE(twin.EDBfputahbarlst("A17", numbered_list(3, "NEW")).ok);
    if (backend == edb_backend::sqlite)
        EXPECT_EQ(marks_of(*this, "A17"), repeated("NEW", 2));
    else
        EXPECT_EQ(marks_of(*this, "A17"), repeated("OLD", 3));
}

INSTANTIATE_TEST_SUITE_P(Backends, EdbFaults, ::testing::Values(edb_backend::sqlite, edb_backend::postgres),
                         edb_backend_name);

// The server stopped at once (as in a crash) while line 1000 of a 2,000-line save is in
// flight: the save stops at once with one message and, once the server is back, the old list is
// whole.
class EdbLostServer : public ::testing::TestWithParam<edb_backend>, public edb_test {};

TEST_P(EdbLostServer, ServerStoppedInTheMiddleOfASaveLeavesTheOldList) {
    use(GetParam());
    if (!skip.empty()) GTEST_SKIP() << skip;
    ASSERT_TRUE(twin.EDBfputahbarlst("A17", numbered_list(2000, "OLD")).ok);
    exec("CREATE FUNCTION hold1000() RETURNS trigger AS $$ BEGIN IF NEW.line = 1000 THEN PERFORM pg_sleep(60); END IF; "
         "RETURN NEW; END $$ LANGUAGE plpgsql");
    exec("CREATE TRIGGER hold1000 BEFORE INSERT ON Barlines FOR EACH ROW EXECUTE FUNCTION hold1000()");
    bool stopped = false;
    std::thread killer([&] {
        for (int i = 0; i < 600; ++i) {
            if (pg->psql("SELECT count(*) FROM pg_stat_activity WHERE wait_event = 'PgSleep'") == "1") {
                stopped = pg->stop_immediate();
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    // One message, no question: nothing more can be stored on a connection that is gone (the
    // question came back for each of the 1,000 remaining lines).
    dialogs.expect_message("The connection to the database was lost during EDBfputahbarlst", vbOK,
                           std::string("File Conversion Error"));
    const store_result r = twin.EDBfputahbarlst("A17", numbered_list(2000, "NEW"));
    killer.join();
    ASSERT_TRUE(stopped);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(r.error.find("connection to the database was lost"), std::string::npos) << r.error;
    ASSERT_TRUE(pg->start()) << pg->why();
    EXPECT_EQ(marks_of(*this, "A17"), repeated("OLD", 2000));
}

INSTANTIATE_TEST_SUITE_P(Backends, EdbLostServer, ::testing::Values(edb_backend::postgres, edb_backend::odbc),
                         edb_backend_name);

} // namespace tlv::test
