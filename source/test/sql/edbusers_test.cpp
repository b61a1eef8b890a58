// The user accounts, login history, rights, per-user preferences and the job-master lock row
// of the SQL store, on the embedded SQLite file and on PostgreSQL.
#include "sql/edb_fixture.h"

#include "common/number.h"
#include "common/passwordhash.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "sql/edbusers.h"
#include "store/filelocks.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "support/processes.h"
#include "support/recording_sound.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QLocale>

#include <chrono>
#include <fstream>
#include <set>
#include <functional>
#include <thread>

namespace tlv::test {

namespace {

std::string trimmed_value(int n) {
    return trimvalue(parmslines.value(n));
}

} // namespace

class EdbUsers : public ::testing::TestWithParam<edb_backend>, public edb_test {
  protected:
    void SetUp() override {
        use(GetParam());
        if (!skip.empty()) GTEST_SKIP() << skip;
        app.username = "ADMIN";
    }
    int count(const std::string& statement) { return scalar(statement).toInt(); }
    // The accounts the administrator added: a user logged in has one.
    void accounts(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            std::int32_t status = 0;
            EDBusernameaddordelete(name, "PW", true, status);
            ASSERT_EQ(status, edb_account_done) << name;
        }
    }
    recording_sound sound;
};

TEST_P(EdbUsers, AccountsAreFoundByTrimmedUpperNameWithSaltedHashes) {
    std::string hash = "stale";
    // The first look-up of ADMIN makes its row, without a password.
    EXPECT_TRUE(EDBusernameisvalid("ADMIN", hash));
    EXPECT_EQ(hash, "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Users"), 1);
    EXPECT_FALSE(EDBusernameisvalid("BOB", hash));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Users"), 1) << "only ADMIN is made on a look-up";

    std::int32_t status = 0;
    EDBusernameaddordelete("BOB", " secret ", true, status);
    EXPECT_EQ(status, edb_account_done);
    // Found with quotes and blanks around it and in lower case.
    for (const char* typed : {"BOB", "bob", " \"BOB\" "}) {
        SCOPED_TRACE(typed);
        hash.clear();
        ASSERT_TRUE(EDBusernameisvalid(typed, hash));
        EXPECT_TRUE(passwordmatches(sqlpasswordtext(" secret"), hash));
        EXPECT_TRUE(passwordmatches("SECRET", hash));
        EXPECT_FALSE(passwordmatches("other", hash));
    }
    const std::string stored = qstring_to_ansi(scalar("SELECT password FROM Users WHERE name='BOB'").toString());
    EXPECT_TRUE(ispasswordhash(stored));
    EXPECT_EQ(stored.find("SECRET"), std::string::npos);
    EXPECT_EQ(stored.find("secret"), std::string::npos);

    // An existing add and a missing delete say so; a delete takes the account's rows with it.
    status = 0;
    EDBusernameaddordelete("bob", "x", true, status);
    EXPECT_EQ(status, edb_account_exists_or_missing);
    status = 0;
    EDBusernameaddordelete("CAROL", "", false, status);
    EXPECT_EQ(status, edb_account_exists_or_missing);
    EDBgetprivileges("BOB");
    status = 0;
    EDBusernameaddordelete("BOB", "", false, status);
    EXPECT_EQ(status, edb_account_done);
    EXPECT_FALSE(EDBusernameisvalid("BOB", hash));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Usersprivileges WHERE Name='BOB'"), 0);

    EXPECT_EQ(EDBgetuserlist(), std::vector<std::string>({"ADMIN"}));
    EXPECT_TRUE(dialogs.shown().empty());
}

// Delete Account BRONWYN, who had every right, then Add New Account BRONWYN: the new account
// has Read Only alone, no preference row or logon of the old one, and ADMIN's rows stay.
TEST_P(EdbUsers, ADeletedAccountTakesItsRowsAndANewOneOfItsNameStartsReadOnlyAlone) {
    std::int32_t status = 0;
    EDBusernameaddordelete("BRONWYN", "first", true, status);
    ASSERT_EQ(status, edb_account_done);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Usersprivileges WHERE Name='BRONWYN' AND ALLOWREADONLY=1 AND "
                    "ALLOWDATAENTRY=0 AND ALLOWREPORTPRINT=0 AND ALLOWPRINTINGTAGS=0 AND ALLOWMODIFYJOBS=0 AND "
                    "ALLOWSETUPPREF=0"),
              1)
        << "a new account's rights row is made with it, Read Only alone";
    edb_rights_row row;
    EDBgetprivilegesrow(row, "BRONWYN");
    userrights = user_rights{};
    userrights.ALLOWDATAENTRY = userrights.ALLOWREPORTPRINT = userrights.ALLOWPRINTINGTAGS = userrights.ALLOWMODIFYJOBS =
        userrights.ALLOWSETUPPREF = true;
    ASSERT_TRUE(EDBputprivileges(row, "BRONWYN"));
    ASSERT_TRUE(sqltwin().EDBputparms("BRONWYN"));
    app.username = "BRONWYN";
    bool logged = false;
    EDBusernamelogin(true, "BRONWYN", logged);
    ASSERT_TRUE(logged);
    app.username = "ADMIN";
    ASSERT_TRUE(sqltwin().EDBputparms("ADMIN"));
    EDBgetprivileges("ADMIN");

    status = 0;
    EDBusernameaddordelete("bronwyn", "", false, status);
    EXPECT_EQ(status, edb_account_done);
    for (const char* table : {"Users", "Usersprivileges", "UsersSetupPref", "Usersloghistory"})
        EXPECT_EQ(count(std::string("SELECT COUNT(*) FROM ") + table + " WHERE UPPER(name)='BRONWYN'"), 0) << table;
    EXPECT_EQ(count("SELECT COUNT(*) FROM UsersSetupPref WHERE name='ADMIN'"), 800) << "ADMIN's rows stay";

    status = 0;
    EDBusernameaddordelete("BRONWYN", "second", true, status);
    ASSERT_EQ(status, edb_account_done);
    EDBgetprivileges("BRONWYN");
    EXPECT_TRUE(userrights.ALLOWREADONLY);
    for (const bool granted : {userrights.ALLOWDATAENTRY, userrights.ALLOWREPORTPRINT, userrights.ALLOWPRINTINGTAGS,
                               userrights.ALLOWMODIFYJOBS, userrights.ALLOWSETUPPREF})
        EXPECT_FALSE(granted);
    std::vector<int> missing;
    parmslines.setvalue(12, "HELD");
    ASSERT_TRUE(sqltwin().EDBgetparms("BRONWYN", missing));
    EXPECT_EQ(missing.size(), 798u) << "no preference row of the old account (the store switches are nobody's)";
    app.username = "BRONWYN";
    logged = false;
    EDBusernamelogin(true, "BRONWYN", logged);
    EXPECT_TRUE(logged) << "no open logon of the old account is asked about";
    EXPECT_TRUE(dialogs.shown().empty());
}

// An account deleted while it is logged in on a workstation: its next write to the store is
// refused and said, whatever it writes, and nothing of it is stored.
TEST_P(EdbUsers, ADeletedAccountStillLoggedInWritesNothingMore) {
    std::int32_t status = 0;
    EDBusernameaddordelete("BRONWYN", "pw", true, status);
    ASSERT_EQ(status, edb_account_done);
    ASSERT_TRUE(sqltwin().EDBputparms("BRONWYN"));
    app.username = "BRONWYN";
    std::vector<jobline> jobs = {jobline{}, jobline{}};
    jobs[1].Jobnumber = "8301";
    ASSERT_TRUE(sqltwin().EDBfputahjoblst(jobs)) << "a write while the account exists";
    {
        const std::string admin = app.username;
        app.username = "ADMIN";
        status = 0;
        EDBusernameaddordelete("BRONWYN", "", false, status);
        ASSERT_EQ(status, edb_account_done);
        app.username = admin;
    }
    const std::string said = "The account BRONWYN no longer exists in the SQL store";
    jobs[1].customer = "DUPRE & FILS";
    const struct {
        const char* name;
        std::function<store_result()> write;
    } writes[] = {
        {"the job list", [&] { return sqltwin().EDBfputahjoblst(jobs); }},
        {"a bar list", [] { return sqltwin().EDBfputahbarlst("X:\\TALVERN\\DATA\\BARLISTS\\8301-1.DAT", numbered_list(2, "B")); }},
        {"the preferences", [] { return sqltwin().EDBputparms("BRONWYN"); }},
        {"the job-master lock", [] { return sqltwin().EDBLocjobmasfilenow(true); }},
        {"a store operation", [] {
             store_result begun = sqltwin().EDBbegin("Deleting job 8301");
             if (begun) sqltwin().EDBend(false);
             return begun;
         }},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.name);
        const std::size_t before = dialogs.shown().size();
        if (std::string(w.name) != "a store operation") dialogs.expect_message(said, vbOK);
        const store_result r = w.write();
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("BRONWYN no longer exists"), std::string::npos) << r.error;
        if (std::string(w.name) == "a store operation") {
            EXPECT_EQ(dialogs.shown().size(), before) << "its caller says it";
        }
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Jobs WHERE customer='DUPRE & FILS'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Barlines"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM UsersSetupPref WHERE name='BRONWYN'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FileLocks"), 0);
    // A counter take is refused as well: the caller says it.
    std::string held;
    const store_result take = sqltwin().EDBtakesitecounter(540, "7001", [](const std::string&) { return std::string("7002"); }, held);
    EXPECT_FALSE(take.ok);
}

TEST_P(EdbUsers, SqlMetacharactersInNamesAreStoredAndFoundUnchanged) {
    const std::string name = "O'NEIL; DROP TABLE Users; -- %_\\";
    std::int32_t status = 0;
    EDBusernameaddordelete(name, "pw", true, status);
    ASSERT_EQ(status, edb_account_done);
    std::string hash;
    EXPECT_TRUE(EDBusernameisvalid(name, hash));
    EXPECT_FALSE(EDBusernameisvalid("O'NEIL", hash));
    EXPECT_EQ(EDBgetuserlist(), std::vector<std::string>({name}));
    app.username = name;
    bool done = false;
    EDBusernamelogin(true, name, done);
    EXPECT_TRUE(done);
    EDBgetprivileges(name);
    EXPECT_TRUE(userrights.ALLOWREADONLY);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Usersloghistory"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Usersprivileges"), 1);
}

TEST_P(EdbUsers, LogonAndLogoffHistory) {
    app.username = "BOB";
    bool done = false;
    // A logoff with no history row.
    dialogs.expect_message("Problem setting logoff date-time ", vbOK, std::string("EDB Error"), vbOKOnly + vbCritical);
    done = true;
    EDBusernamelogin(false, "BOB", done);
    EXPECT_FALSE(done);

    EDBusernamelogin(true, "BOB", done);
    EXPECT_TRUE(done);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Usersloghistory WHERE datetimeloggedoff IS NULL"), 1);

    // Still logged on: No refuses the logon, Yes adds a second open row.
    dialogs.expect_message("Problem during login - BOB is already logged in \r\nLogin anyway?", vbNo,
                           std::string("EDB Login Error"), vbYesNo + vbCritical + vbDefaultButton2);
    EDBusernamelogin(true, "BOB", done);
    EXPECT_FALSE(done);
    dialogs.expect_message("is already logged in", vbYes);
    EDBusernamelogin(true, "BOB", done);
    EXPECT_TRUE(done);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Usersloghistory"), 2);

    // Logoffs close the newest row; a second one writes it again.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EDBusernamelogin(false, "bob", done);
    EXPECT_TRUE(done);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Usersloghistory WHERE datetimeloggedoff IS NULL"), 1);
    EDBusernamelogin(false, "BOB", done);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Usersloghistory WHERE datetimeloggedoff IS NULL"), 1);
    // A logon after the logoff asks nothing.
    EDBusernamelogin(true, "BOB", done);
    EXPECT_TRUE(done);
    EXPECT_EQ(dialogs.remaining(), 0u);

    // Nobody logged in: nothing happens and the result stays.
    app.username = "";
    done = false;
    EDBusernamelogin(true, "BOB", done);
    EXPECT_FALSE(done);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Usersloghistory"), 3);
}

TEST_P(EdbUsers, RightsDefaultsNullsAndWrites) {
    // A new account works read-only; ADMIN gets all but read-only.
    EDBgetprivileges("BOB");
    EXPECT_TRUE(userrights.ALLOWREADONLY);
    EXPECT_FALSE(userrights.ALLOWDATAENTRY || userrights.ALLOWREPORTPRINT || userrights.ALLOWPRINTINGTAGS ||
                 userrights.ALLOWMODIFYJOBS || userrights.ALLOWSETUPPREF);
    EDBgetprivileges("admin");
    EXPECT_TRUE(userrights.ALLOWDATAENTRY && userrights.ALLOWREPORTPRINT && userrights.ALLOWPRINTINGTAGS &&
                userrights.ALLOWMODIFYJOBS && userrights.ALLOWSETUPPREF);
    EXPECT_FALSE(userrights.ALLOWREADONLY);

    // A 5 counts as granted, a Null as not; reading another account starts from nothing.
    exec("INSERT INTO Usersprivileges (Name, ALLOWDATAENTRY, ALLOWREPORTPRINT, ALLOWPRINTINGTAGS, ALLOWMODIFYJOBS, "
         "ALLOWSETUPPREF, ALLOWREADONLY) VALUES (?, ?, ?, ?, ?, ?, ?)",
         {QString("CAROL"), 5, QVariant(), 0, QVariant(), 1, QVariant()});
    edb_rights_row row;
    EDBgetprivilegesrow(row, "CAROL");
    EXPECT_TRUE(userrights.ALLOWDATAENTRY);
    EXPECT_FALSE(userrights.ALLOWREPORTPRINT) << "a Null is not granted, whatever ADMIN had";
    EXPECT_FALSE(userrights.ALLOWPRINTINGTAGS);
    EXPECT_FALSE(userrights.ALLOWMODIFYJOBS);
    EXPECT_TRUE(userrights.ALLOWSETUPPREF);
    EXPECT_FALSE(userrights.ALLOWREADONLY);
    EDBputprivileges(row, "CAROL");
    EXPECT_EQ(count("SELECT ALLOWDATAENTRY FROM Usersprivileges WHERE Name='CAROL'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Usersprivileges WHERE Name='CAROL' AND ALLOWREPORTPRINT=0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Usersprivileges"), 3);
}

TEST_P(EdbUsers, PreferencesOfTwoUsersRoundTripApart) {
    const std::string path60 = "X:\\TALVERN\\DATA\\" + std::string(40, 'P') + ".TXT";
    ASSERT_EQ(path60.size(), 60u);
    auto fill = [](const std::string& tag) {
        parmslines.clear();
        for (int n = 1; n <= preference_lines::count; ++n) {
            parmslines.setlabel(n, "LABEL " + std::to_string(n));
            parmslines.setvalue(n, tag + std::to_string(n));
        }
        parmslines.setvalue(468, "EDBUSING");
        parmslines.setvalue(469, "XEDBONETIMECREATE");
    };
    fill("A");
    parmslines.setvalue(155, path60);
    ASSERT_TRUE(twin.EDBputparms("ALICE"));
    ASSERT_TRUE(twin.EDBputparmsprompts());
    fill("B");
    ASSERT_TRUE(twin.EDBputparms("BOB"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM UsersSetupPref"), 1600);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SetupPrompts"), 800);

    // A missing row leaves its line as it was, names it, and moves no other value.
    exec("DELETE FROM UsersSetupPref WHERE name='ALICE' AND line=10");
    parmslines.clear();
    parmslines.setvalue(10, "KEPT");
    std::vector<int> missing;
    ASSERT_TRUE(twin.EDBgetparms("alice", missing));
    EXPECT_EQ(missing, std::vector<int>{10});
    EXPECT_EQ(parmslines.value(155), path60);
    EXPECT_EQ(trimmed_value(1), "A1");
    EXPECT_EQ(trimmed_value(10), "KEPT");
    EXPECT_EQ(trimmed_value(11), "A11");
    EXPECT_EQ(trimmed_value(800), "A800");
    EXPECT_EQ(trimmed_value(468), "");
    EXPECT_EQ(trimmed_value(469), "");
    parmslines.clear();
    ASSERT_TRUE(twin.EDBgetparms("BOB", missing));
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(trimmed_value(155), "B155");
    EXPECT_EQ(trimmed_value(10), "B10");

    // A user of whom nothing was stored gets no values: every line but the store switches is
    // named (the loader takes them from the site's preferences file).
    parmslines.clear();
    ASSERT_TRUE(twin.EDBgetparms("CAROL", missing));
    EXPECT_EQ(missing.size(), 798u);
    EXPECT_EQ(trimmed_value(1), "");

    std::vector<std::string> prompts(preference_lines::count + 1, "KEPT");
    ASSERT_TRUE(twin.EDBgetparmsprompts(prompts));
    EXPECT_EQ(prompts[7], "LABEL 7" + std::string(33, ' '));
    EXPECT_EQ(prompts[0], "KEPT");

    // A blank user name writes nothing; while the database is to be made, one user's save
    // leaves that user's rows alone.
    ASSERT_TRUE(twin.EDBputparms("  "));
    EXPECT_EQ(count("SELECT COUNT(*) FROM UsersSetupPref"), 1599);
    cfg.sqlonetimecreate = true;
    twin.EDBputparms("BOB");
    EXPECT_EQ(count("SELECT COUNT(*) FROM UsersSetupPref"), 800);
    EXPECT_EQ(count("SELECT COUNT(*) FROM UsersSetupPref WHERE name='BOB'"), 800);
}

// Two workstations of one user: B's change of line 7 reached the store after A read its rows;
// A's change of line 162 writes that row alone, so both are kept. The store switch lines stay
// empty. A server that is gone shows no box: the failure goes to the screen, which says it.
TEST_P(EdbUsers, ALineWriteKeepsTheUsersOtherRows) {
    parmslines.clear();
    for (int n = 1; n <= preference_lines::count; ++n) parmslines.setvalue(n, "A" + std::to_string(n));
    ASSERT_TRUE(twin.EDBputparms("ALICE"));
    exec("UPDATE UsersSetupPref SET parmsline='13' WHERE name='ALICE' AND line=7");
    parmslines.setvalue(162, "Y");
    parmslines.setvalue(468, "EDBUSING");
    ASSERT_TRUE(twin.EDBputparmlines("alice", {162, 468}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM UsersSetupPref"), 800);
    parmslines.clear();
    std::vector<int> missing;
    ASSERT_TRUE(twin.EDBgetparms("ALICE", missing));
    EXPECT_EQ(trimmed_value(7), "13");
    EXPECT_EQ(trimmed_value(162), "Y");
    EXPECT_EQ(trimmed_value(161), "A161");
    EXPECT_EQ(trimmed_value(468), "");

    if (!pg) return;
    ASSERT_TRUE(pg->stop_immediate());
    const store_result lost = twin.EDBputparmlines("ALICE", {162});
    EXPECT_FALSE(lost.ok);
    EXPECT_NE(lost.error, "");
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text;
}

TEST_P(EdbUsers, JobMasterLockRow) {
    accounts({"BOB", "CAROL"});
    std::string who, when;
    EXPECT_FALSE(Locjobmasfileis(who, when));
    app.username = "BOB";
    EXPECT_TRUE(Locjobmasfilenow(true));
    EXPECT_TRUE(Locjobmasfilenow(true)) << "a lock already held stays held";
    EXPECT_EQ(count("SELECT COUNT(*) FROM FileLocks"), 1);
    ASSERT_TRUE(Locjobmasfileis(who, when));
    EXPECT_EQ(who, "BOB");
    const QString expected = QLocale(QLocale::English, QLocale::UnitedStates)
                                 .toString(QDateTime::currentDateTime(), QStringLiteral("dddd, MMM d yyyy"));
    EXPECT_EQ(when.rfind(expected.toStdString(), 0), 0u) << when;
    EXPECT_TRUE(when.ends_with(" AM") || when.ends_with(" PM")) << when;

    // Another user is refused and told who holds it; clearing takes only one's own rows.
    app.username = "CAROL";
    const store_result refused = twin.EDBLocjobmasfilenow(true);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("BOB"), std::string::npos);
    EXPECT_TRUE(Locjobmasfilenow(false));
    EXPECT_EQ(count("SELECT COUNT(*) FROM FileLocks"), 1);
    app.username = "BOB";
    EXPECT_TRUE(Locjobmasfilenow(false));
    EXPECT_FALSE(Locjobmasfileis(who, when));
    EXPECT_EQ(who, "");
    EXPECT_TRUE(dialogs.shown().empty());
}

// Eight processes take the lock at the same moment: exactly one holds it.
TEST_P(EdbUsers, EightProcessesRaceForTheLock) {
    twin.EDBLocjobmasfileis(app.username, app.username); // the tables are there before the race
    app.username = "ADMIN";
    accounts({"RACER0", "RACER1", "RACER2", "RACER3", "RACER4", "RACER5", "RACER6", "RACER7"});
    app.username.clear();
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < 8; ++i) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(gate[1]);
            char c;
            while (read(gate[0], &c, 1) > 0) {
            }
            app.username = "RACER" + std::to_string(i);
            sqlskiperrors = true;
            const bool got = twin.EDBLocjobmasfilenow(true).ok;
            _exit(got ? 0 : 1);
        }
        children.push_back(pid);
    }
    close(gate[0]);
    close(gate[1]); // all start at once
    int holders = 0;
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 0) ++holders;
    }
    EXPECT_EQ(holders, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FileLocks"), 1);
}

// Three workstations, each its own process and its own user, take the order-number counter of
// line 540 at once: the counter is the site's, every number is handed out once, and its row
// ends at the start plus all taken. The users' own rows of the line are not touched.
TEST_P(EdbUsers, ThreeUsersTakingTheSitesCounterAreNeverHandedOneNumberTwice) {
    parmslines.clear();
    parmslines.setvalue(1, "C:");
    parmslines.setvaluenumber(540, 7001);
    const std::vector<std::string> users{"ALICE", "BOB", "CAROL"};
    accounts(users);
    for (const std::string& user : users) ASSERT_TRUE(twin.EDBputparms(user));
    constexpr int takes = 30;
    const int workstations = static_cast<int>(users.size());
    std::vector<std::filesystem::path> results;
    for (int i = 0; i < workstations; ++i) results.push_back(drive.folder() / ("taken" + std::to_string(i) + ".txt"));
    const std::vector<int> statuses = run_at_once(workstations, [&](int i) {
        app.username = users[static_cast<std::size_t>(i)];
        std::ofstream out(results[static_cast<std::size_t>(i)]);
        for (int k = 0; k < takes; ++k) {
            std::int32_t number = 0;
            std::string held;
            const store_result take = takeparmcounter(
                540,
                [&number](const std::string& stored) -> std::optional<std::string> {
                    number = to_int32(val(stored));
                    return prefnumbertext(number + 1);
                },
                held);
            out << (take ? std::to_string(number) : "failed:" + take.error) << "\n";
        }
        out << "dialogs " << dialogs.shown().size() << "\n";
        return 0;
    });
    EXPECT_EQ(statuses, std::vector<int>(workstations, 0));
    std::multiset<std::string> numbers;
    for (const auto& file : results) {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("dialogs ", 0) == 0) EXPECT_EQ(line, "dialogs 0");
            else numbers.insert(line);
        }
    }
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(takes * workstations));
    for (const std::string& n : numbers) EXPECT_EQ(numbers.count(n), 1u) << n;
    EXPECT_EQ(*numbers.begin(), "7001");
    for (const std::string& user : users) {
        SCOPED_TRACE(user);
        parmslines.clear();
        std::vector<int> missing;
        ASSERT_TRUE(twin.EDBgetparms(user, missing));
        EXPECT_EQ(trimmed_value(540), std::to_string(7001 + takes * workstations));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM SiteCounters WHERE line=540"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM UsersSetupPref WHERE line=540 AND TRIM(parmsline)='7001'"), 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, EdbUsers,
                         ::testing::Values(edb_backend::sqlite, edb_backend::postgres, edb_backend::odbc),
                         edb_backend_name);

// Outside SQL mode every call returns at once.
class EdbUsersOff : public ::testing::Test, public edb_test {};

TEST_F(EdbUsersOff, OutsideSqlModeNothingIsRead) {
    cfg.sqlstore = false;
    app.username = "BOB";
    std::string hash = "x";
    EXPECT_FALSE(EDBusernameisvalid("ADMIN", hash));
    EXPECT_EQ(hash, "");
    bool done = false;
    EDBusernamelogin(true, "BOB", done);
    EXPECT_TRUE(done);
    EXPECT_TRUE(EDBgetuserlist().empty());
    std::int32_t status = 0;
    EDBusernameaddordelete("BOB", "pw", true, status);
    EXPECT_EQ(status, 0);
    EDBgetprivileges("ADMIN");
    EXPECT_FALSE(userrights.ALLOWDATAENTRY);
    std::string who, when;
    EXPECT_FALSE(twin.EDBLocjobmasfileis(who, when));
    EXPECT_FALSE(std::filesystem::exists(drive.path("X:\\TALVERN\\DATA\\TALVERNEDB.DB")));
}

// The server stops after the lock was taken and before the job list is saved: the save
// leaves the old list whole, and the lock row of the half-done save goes once the store is
// back.
class EdbLockFault : public ::testing::Test, public edb_test {};

TEST_F(EdbLockFault, ServerStoppedBetweenLockAndJobSave) {
    use(edb_backend::postgres);
    if (!skip.empty()) GTEST_SKIP() << skip;
    std::vector<jobline> old(3);
    old[1].Jobnumber = "J1";
    old[2].Jobnumber = "J2";
    ASSERT_TRUE(twin.EDBfputahjoblst(old));
    std::int32_t status = 0;
    EDBusernameaddordelete("BOB", "PW", true, status);
    ASSERT_EQ(status, edb_account_done);
    app.username = "BOB";
    ASSERT_TRUE(Locjobmasfilenow(true));
    ASSERT_TRUE(pg->stop_immediate());

    std::vector<jobline> changed(4);
    for (int i = 1; i <= 3; ++i) changed[static_cast<std::size_t>(i)].Jobnumber = "NEW" + std::to_string(i);
    dialogs.expect_message("Error during EDBfputahjoblst", vbNo);
    EXPECT_FALSE(twin.EDBfputahjoblst(changed));
    dialogs.expect_message("Error during EDBLocjobmasfilenow", vbNo);
    EXPECT_FALSE(Locjobmasfilenow(false));

    ASSERT_TRUE(pg->start()) << pg->why();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Jobs").toInt(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Jobs WHERE TRIM(jobnumber) IN ('J1', 'J2')").toInt(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FileLocks").toInt(), 1);
    std::string who, when;
    EXPECT_FALSE(Locjobmasfileis(who, when)) << "the clear that failed is done first";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FileLocks").toInt(), 0);
}

} // namespace tlv::test
