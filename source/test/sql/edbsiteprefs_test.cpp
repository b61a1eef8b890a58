// The site's preferences in the SQL store, on the embedded file and on PostgreSQL, at the
// installation a first start writes: once the store is made and once an account is added every
// account reads every line the site holds; a line without a row is read from the site's
// preferences file (or the read is refused and said); a save writes only what was read or
// typed; the counted lines are the site's, whichever user reads, takes or types them.
#include "sql/edb_fixture.h"

#include "common/number.h"
#include "sql/edbcreate.h"
#include "sql/edbusers.h"
#include "sql/zedbfrmuseraccountsetup.h"
#include "store/filelocks.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "support/recording_sound.h"

#include <QPushButton>

#include <functional>
#include <map>

namespace tlv::test {
namespace {

using overrides = std::map<int, std::string>;

class EdbSitePrefs : public ::testing::TestWithParam<edb_backend> {
  protected:
    temp_drive drive{"C", temp_drive::fill::install};
    scripted_dialogs dialogs;
    recording_sound sound;
    edb_twin twin;
    std::unique_ptr<pg_cluster> pg;
    std::vector<std::string> site; // the values of the site's PARMS.TXT, trimmed, 1..800

    void SetUp() override {
        reset_all_state();
        cfg.datadrive = "C:";
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
        // The site's preferences as the shop has them: tag style 14, line 85 Y, the next
        // order number 5001.
        ASSERT_TRUE(getparms());
        parmslines.setvalue(7, "14");
        parmslines.setvalue(85, "Y");
        parmslines.setvaluenumber(540, 5001);
        ASSERT_TRUE(putparms());
        site.assign(preference_lines::count + 1, std::string());
        for (int n = 1; n <= preference_lines::count; ++n) site[static_cast<std::size_t>(n)] = trimvalue(parmslines.value(n));
        if (GetParam() == edb_backend::postgres) {
            pg = std::make_unique<pg_cluster>();
            if (!pg->ok()) GTEST_SKIP() << pg->why();
            drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\EDBconnectstring.txt", pg->connect_text() + "\r\n");
        }
        install_sql_twin(&twin);
        cfg.sqlstore = true;
    }
    void TearDown() override {
        install_sql_twin(nullptr);
        reset_all_state();
    }

    QVariant scalar(const std::string& statement, const std::vector<QVariant>& values = {}) {
        sql_connection c;
        std::string error;
        if (!EDBopenconnection(c, error)) return {};
        QSqlQuery q(c.db());
        q.prepare(QString::fromStdString(statement));
        for (std::size_t i = 0; i < values.size(); ++i) q.bindValue(static_cast<int>(i), values[i]);
        if (!q.exec() || !q.next()) return {};
        return q.value(0);
    }
    void exec(const std::string& statement) {
        sql_connection c;
        std::string error;
        ASSERT_TRUE(EDBopenconnection(c, error)) << error;
        QSqlQuery q(c.db());
        ASSERT_TRUE(q.exec(QString::fromStdString(statement))) << statement << ": " << q.lastError().text().toStdString();
    }
    int rows(const std::string& user) {
        return scalar("SELECT COUNT(*) FROM UsersSetupPref WHERE name=?", {QString::fromStdString(user)}).toInt();
    }

    // The user logs in: the preferences are read from the store.
    store_result login(const std::string& user) {
        app.username = user;
        cfg.sqlonetimecreate = false;
        return getparms();
    }
    // Every line the user reads: the site's, but for `own` (the store switches read blank).
    void expect_reads(const std::string& user, const overrides& own) {
        SCOPED_TRACE(user);
        ASSERT_TRUE(login(user));
        std::string wrong;
        for (int n = 1; n <= preference_lines::count; ++n) {
            const auto mine = own.find(n);
            const std::string expected = preference_lines::isstoreswitch(n) ? std::string()
                                         : mine != own.end()               ? mine->second
                                                                           : site[static_cast<std::size_t>(n)];
            const std::string read = trimvalue(parmslines.value(n));
            if (read != expected) wrong += " line " + std::to_string(n) + " '" + read + "' for '" + expected + "';";
        }
        EXPECT_EQ(wrong, "");
    }
    // The rows the store holds of the user: the site's values, but for `own`.
    void expect_rows(const std::string& user, const overrides& own) {
        SCOPED_TRACE(user + "'s rows");
        sql_connection c;
        std::string error;
        ASSERT_TRUE(EDBopenconnection(c, error)) << error;
        QSqlQuery q(c.db());
        q.prepare(QStringLiteral("SELECT line, parmsline FROM UsersSetupPref WHERE name=? ORDER BY line"));
        q.bindValue(0, QString::fromStdString(user));
        ASSERT_TRUE(q.exec());
        std::string wrong;
        int count = 0;
        while (q.next()) {
            ++count;
            const int n = q.value(0).toInt();
            const auto mine = own.find(n);
            const std::string expected = preference_lines::isstoreswitch(n) ? std::string()
                                         : mine != own.end()               ? mine->second
                                                                           : site[static_cast<std::size_t>(n)];
            const std::string stored = trimvalue(q.value(1).toString().toStdString());
            if (stored != expected) wrong += " line " + std::to_string(n) + " '" + stored + "';";
        }
        EXPECT_EQ(count, preference_lines::count);
        EXPECT_EQ(wrong, "");
    }
    // The order number offered and taken by the user, as the releases screen takes it.
    std::string take_order(const std::string& user) {
        app.username = user;
        std::string held, given;
        const store_result take = takeparmcounter(
            540,
            [&given](const std::string& stored) -> std::optional<std::string> {
                given = trimvalue(stored);
                return prefnumbertext(val(stored) + 1);
            },
            held);
        return take ? given : "not taken: " + take.error;
    }
    std::string site_counter(int n) {
        return trimvalue(scalar("SELECT parmsline FROM SiteCounters WHERE line=?", {n}).toString().toStdString());
    }
};

TEST_P(EdbSitePrefs, EveryAccountReadsEveryLineTheSiteHolds) {
    struct step {
        const char* name;
        std::function<void()> act;
        std::map<std::string, overrides> reads; // each user's own lines
    };
    const step steps[] = {
        {"DATABASE, with an account of an earlier store holding one row",
         [&] {
             ASSERT_EQ(EDBmaketables(), "");
             exec("INSERT INTO Users (name, password) VALUES ('CAROL', '')");
             exec("INSERT INTO UsersSetupPref (name, line, parmsline) VALUES ('CAROL', 74, 'Y')");
             cfg.sqlonetimecreate = true;
             dialogs.expect_message("Erase pre-existing SQL database records prior to re-creation? ", vbNo)
                 .expect_message("automatically skip over any other file conversion errors", vbNo)
                 .expect_message("Do you want to convert Barlisting only", vbNo)
                 .expect_input("BARLISTING/DETAILING\r\n\r\nEnter Starting jobline", "0")
                 .expect_input("ESTIMATING\r\n\r\nEnter Starting jobline", "0")
                 .expect_message("Total Database Barlines Created = 0", vbOK)
                 .expect_message("Talvern SQL Database created", vbOK);
             EDBcreatedatabase();
             EXPECT_EQ(dialogs.remaining(), 0u);
             expect_rows("ADMIN", {});
             expect_rows("CAROL", {{74, "Y"}});
             EXPECT_EQ(site_counter(540), "5001");
         },
         {{"ADMIN", {}}, {"CAROL", {{74, "Y"}}}}},
        {"an account added on the account screen",
         [&] {
             ASSERT_TRUE(login("ADMIN"));
             app.adminuser = true;
             zEDBfrmuseraccountsetup screen;
             screen.show();
             dialogs.expect_input("Enter New User Name", "bob")
                 .expect_input("Enter New User Password", "pw")
                 .expect_message("New Account Added: BOB", vbOK);
             screen.button("cmdAddnewuseraccount")->click();
             EXPECT_EQ(dialogs.remaining(), 0u);
             expect_rows("BOB", {});
         },
         {{"ADMIN", {}}, {"BOB", {}}}},
        {"one line written (Clear All File Locks)",
         [&] {
             ASSERT_TRUE(login("ADMIN"));
             cfg.locksjobmas = cfg.locksfiles = true;
             clearallfilelocks();
         },
         {{"ADMIN", {{74, "N"}}}, {"BOB", {}}}},
        {"an account holding that one row alone",
         [&] { exec("DELETE FROM UsersSetupPref WHERE name='ADMIN' AND line<>74"); },
         {{"ADMIN", {{74, "N"}}}}},
        {"a save after one value typed writes what was read and that value",
         [&] {
             ASSERT_TRUE(login("ADMIN"));
             parmslines.setvalue(7, "13");
             ASSERT_TRUE(putparms());
             expect_rows("ADMIN", {{7, "13"}, {74, "N"}});
             EXPECT_EQ(site_counter(540), "5001") << "a counter not typed is not written";
         },
         {{"ADMIN", {{7, "13"}, {74, "N"}}}, {"BOB", {}}}},
        {"the order number taken by two users",
         [&] {
             ASSERT_TRUE(login("BOB"));
             EXPECT_EQ(take_order("BOB"), "5001");
             ASSERT_TRUE(login("ADMIN"));
             EXPECT_EQ(take_order("ADMIN"), "5002");
         },
         {{"ADMIN", {{7, "13"}, {74, "N"}, {540, "5003"}}}, {"BOB", {{540, "5003"}}}, {"CAROL", {{74, "Y"}, {540, "5003"}}}}},
        {"a counter typed in Setup Preferences, and a save of another user that did not type it",
         [&] {
             ASSERT_TRUE(login("ADMIN"));
             parmslines.setvaluenumber(540, 6000);
             ASSERT_TRUE(putparms());
             EXPECT_EQ(take_order("ADMIN"), "6000");
             ASSERT_TRUE(login("BOB"));
             EXPECT_EQ(trimvalue(parmslines.value(540)), "6001");
             // Another workstation takes 6001 while BOB's screen shows it; BOB's save of line 85
             // leaves the site's counter as it stands.
             exec("UPDATE SiteCounters SET parmsline=' 6002' WHERE line=540");
             parmslines.setvalue(85, "N");
             ASSERT_TRUE(putparms());
             EXPECT_EQ(site_counter(540), "6002");
         },
         {{"ADMIN", {{7, "13"}, {74, "N"}, {540, "6002"}}}, {"BOB", {{85, "N"}, {540, "6002"}}}}},
    };
    for (const step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        for (const auto& [user, own] : s.reads) expect_reads(user, own);
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
}

// The site's counter starts from the greatest count a user's own row of it holds: a row that
// is no count ("12000abc") is none, never the number it begins with.
TEST_P(EdbSitePrefs, ACounterStartsFromTheGreatestCountAUserRowHolds) {
    ASSERT_EQ(EDBmaketables(), "");
    exec("INSERT INTO UsersSetupPref (name, line, parmsline) VALUES ('ANN', 540, '7,001')");
    exec("INSERT INTO UsersSetupPref (name, line, parmsline) VALUES ('BOB', 540, '12000abc')");
    exec("INSERT INTO UsersSetupPref (name, line, parmsline) VALUES ('CAROL', 540, '-9000')");
    ASSERT_TRUE(twin.EDBgivesiteparms());
    EXPECT_EQ(site_counter(540), "7,001");
}

// A line without a row while the site's preferences file is cut short, or gone: the read is
// refused and said, the session runs on the defaults, and nothing is written over the rows.
TEST_P(EdbSitePrefs, ALineWithoutARowIsNeverReadAsBlank) {
    app.username = "ADMIN";
    ASSERT_EQ(EDBmaketables(), "");
    ASSERT_TRUE(twin.EDBputparms("ADMIN"));
    exec("DELETE FROM UsersSetupPref WHERE name='ADMIN' AND line=300");
    const std::string parms = "C:\\TALVERN\\SYSTEM\\PARMS.TXT";
    const std::string whole = drive.read_file(parms);
    struct fault {
        const char* name;
        std::function<void()> make;
        const char* said;
    } faults[] = {
        {"cut short", [&] { drive.write_file(parms, whole.substr(0, whole.size() / 2 + 7)); },
         "The setup preferences file C:\\TALVERN\\SYSTEM\\PARMS.TXT is cut short"},
        {"gone",
         [&] {
             std::filesystem::remove(drive.path(parms));
             // The file reader asks whether to quit, as for a site without the store.
             dialogs.expect_message("File error C:\\TALVERN\\SYSTEM\\PARMS.TXT", vbNo)
                 .expect_message("File error C:\\TALVERN\\SYSTEM\\PARMS.TXT", vbNo);
         },
         "The setup preferences of ADMIN in the SQL store are not taken: the store holds no row of line 300 of "
         "theirs, and C:\\TALVERN\\SYSTEM\\PARMS.TXT, the site's preferences that give them, could not be read"},
    };
    for (const fault& f : faults) {
        SCOPED_TRACE(f.name);
        reset_all_state();
        cfg.datadrive = "C:";
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
        cfg.sqlstore = true;
        install_sql_twin(&twin);
        f.make();
        dialogs.expect_message(f.said, vbOK, std::string("Setup Preferences"));
        EXPECT_FALSE(login("ADMIN").ok);
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_TRUE(parmsrefused());
        EXPECT_FALSE(putparms().ok);
        EXPECT_EQ(rows("ADMIN"), preference_lines::count - 1) << "nothing written over the rows";
        drive.write_file(parms, whole);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, EdbSitePrefs, ::testing::Values(edb_backend::sqlite, edb_backend::postgres),
                         edb_backend_name);

} // namespace
} // namespace tlv::test
