// The user accounts, login history and rights of the SQL store.
#include "sql/edbusers.h"

#include "common/passwordhash.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/valueutils.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "sql/edbconnect.h"
#include "store/sqltwin.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <array>
#include <initializer_list>

namespace tlv {

namespace edbusers_detail {

// The key rows are found by: double quotes removed, trimmed, upper case.
QString name_key(std::string_view name) {
    // Rows keep the name as it was typed, while lookups compare upper case on both sides: an
    // account added as Smith is stored as Smith and found through the key SMITH.
    return ansi_to_qstring(ucase(edb_clean(nulltoemptynoquotes(std::string(name)))));
}

// Runs one statement with its bound values; false with the client's description.
bool run(edb_operation& op, QSqlQuery& q, const QString& sql, std::initializer_list<QVariant> values,
         std::string& error) {
    // Without a connection the query is never touched; the connect error stands in for the
    // statement's own.
    if (!op.connected()) {
        error = op.connect_error();
        return false;
    }
    // Must be set before the statement runs. Rows can then be read only once, front to back, which
    // is all the next() calls here need.
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    if (ok) {
        int i = 0;
        // Values bind by position from 0, so their order must follow the ? marks in the SQL.
        for (const QVariant& v : values) q.bindValue(i++, v);
        ok = q.exec();
    }
    // The error text is written only on failure, so a caller that passes an empty string can test
    // it afterwards instead of the return value.
    if (!ok) error = sql_error_text(q.lastError());
    return ok;
}

// The same, with the failure box: true to go on (the statement ran, or Yes), `ran` telling
// which.
bool step(edb_operation& op, QSqlQuery& q, const QString& sql, std::initializer_list<QVariant> values,
          bool& ran) {
    // A missing connection has its own question, asked before any statement is tried.
    if (!op.connected()) {
        ran = false;
        return op.goon_unconnected();
    }
    std::string error;
    ran = run(op, q, sql, values, error);
    // The box appears only when the statement failed. Callers see three outcomes: true with ran
    // true (done), true with ran false (failed, Yes), false with ran false (failed, No). Test ran
    // before reading rows.
    return ran || op.goon(error);
}

// The local time of a logon, logoff or lock, to the millisecond.
QDateTime now_local() {
    return QDateTime::currentDateTime();
}

// The order must match right_flags(): EDBgetprivilegesrow pairs column i with flag i.
constexpr std::array<const char*, 6> right_columns = {"ALLOWDATAENTRY",  "ALLOWREPORTPRINT", "ALLOWPRINTINGTAGS",
                                                      "ALLOWMODIFYJOBS", "ALLOWSETUPPREF",   "ALLOWREADONLY"};

// The pointers lead into the global userrights, so writing through them changes the rights in
// force. Assigning a whole new user_rights leaves them valid.
std::array<bool*, 6> right_flags() {
    return {&userrights.ALLOWDATAENTRY,  &userrights.ALLOWREPORTPRINT, &userrights.ALLOWPRINTINGTAGS,
            &userrights.ALLOWMODIFYJOBS, &userrights.ALLOWSETUPPREF,   &userrights.ALLOWREADONLY};
}

} // namespace edbusers_detail

// True means only that the account exists; the password is not compared here, its stored hash is
// handed back for that. An account without a password gives true with an empty hash.
bool EDBusernameisvalid(std::string_view name, std::string& passwordhash) {
    using namespace edbusers_detail;
    // Cleared first, so each false return leaves no hash from an earlier call.
    passwordhash.clear();
    if (!EDBinuse()) return false;
    const QString key = name_key(name);
    // The second look is for ADMIN alone: when the first finds no row, one is made with a blank
    // password and the next pass reads it back.
    for (int look = 1; look <= 2; ++look) {
        edb_operation op("EDBusernameisvalid", "EDB Error");
        op.connect();
        QSqlQuery q(op.connection().db());
        bool ran = false;
        if (!step(op, q, QStringLiteral("SELECT name, password FROM Users WHERE UPPER(name)=UPPER(?)"), {key}, ran))
            return false;
        if (ran && q.next()) {
            const QVariant stored = q.value(1);
            passwordhash = stored.isNull() ? std::string() : trimvalue(qstring_to_ansi(stored.toString()));
            return true;
        }
        // next() also returns false when fetching fails, so the error is checked before the
        // account is taken as missing.
        if (ran && q.lastError().isValid() && !op.goon(q.lastError())) return false;
        if (look == 2 || !sametext(name, "ADMIN")) return false;
        std::int32_t status = edb_account_done;
        EDBusernameaddordelete(name, "", true, status);
    }
    return false;
}

// Writes one history row per logon and fills in its logoff time later. With no user name set,
// result stays as the caller left it; without the SQL store it is true.
void EDBusernamelogin(bool logon, std::string_view name, bool& result) {
    using namespace edbusers_detail;
    if (isblank(app.username)) return;
    if (!EDBinuse()) {
        result = true;
        return;
    }
    edb_operation op("EDBusernamelogin", "EDB Error");
    op.connect();
    result = op.connected();
    const QString key = name_key(name);
    QSqlQuery q(op.connection().db());
    bool ran = false;
    if (!step(op, q,
              QStringLiteral("SELECT datetimeloggedon, datetimeloggedoff FROM Usersloghistory WHERE UPPER(name)=UPPER(?) "
                             "ORDER BY datetimeloggedon DESC"),
              {key}, ran))
        return;
    // Rows come newest logon first, so the first one alone decides whether the name counts as
    // logged in.
    const bool found = ran && q.next();
    const QVariant newestlogon = found ? q.value(0) : QVariant();
    // Both NULL and an empty text count as still logged in.
    const bool loggedoff = found && !q.value(1).isNull() && !q.value(1).toString().isEmpty();
    // Ends the read before the same connection is used to write.
    q.finish();

    // Answering No to a failed insert makes result false; answering Yes keeps the earlier value,
    // which says whether the connection was made.
    auto addlogon = [&] {
        QSqlQuery add(op.connection().db());
        bool added = false;
        if (!step(op, add,
                  QStringLiteral("INSERT INTO Usersloghistory (name, datetimeloggedon, datetimeloggedoff) "
                                 "VALUES (?, ?, NULL)"),
                  {ansi_to_qstring(name), now_local()}, added))
            result = false;
        else
            result = added || result;
    };

    // Also reached when the read failed and the user chose to go on. A logon then adds its row all
    // the same, but a logoff has no row to close.
    if (!found) {
        if (logon) {
            addlogon();
        } else {
            result = false;
            playerrorsound();
            msgbox("Problem setting logoff date-time ", vbOKOnly + vbCritical, "EDB Error");
        }
        return;
    }
    if (logon) {
        if (loggedoff) {
            addlogon();
            return;
        }
        // A session that ended without a logoff looks the same as one still running, so the user
        // decides. The default button is No, so Enter alone declines. After Yes the older open row
        // stays open beside the new one.
        if (msgbox("Problem during login - " + std::string(name) + " is already logged in \r\nLogin anyway?",
                   vbYesNo + vbCritical + vbDefaultButton2, "EDB Login Error") == vbYes) {
            addlogon();
        } else {
            result = false;
            playerrorsound();
        }
        return;
    }
    // The name and the exact logon time just read pick out the newest row, so older rows left open
    // are not closed with it.
    QSqlQuery off(op.connection().db());
    bool updated = false;
    if (!step(op, off,
              QStringLiteral("UPDATE Usersloghistory SET datetimeloggedoff=? WHERE UPPER(name)=UPPER(?) AND datetimeloggedon=?"),
              {now_local(), key, newestlogon}, updated)) {
        result = false;
        return;
    }
    result = updated || result;
}

// A failed read shows no box and gives an empty list, so callers cannot tell it from a store
// without accounts.
std::vector<std::string> EDBgetuserlist() {
    using namespace edbusers_detail;
    std::vector<std::string> names;
    if (!EDBinuse()) return names;
    edb_operation op("EDBgetuserlist", "EDB Error");
    op.connect();
    QSqlQuery q(op.connection().db());
    std::string error;
    if (!run(op, q, QStringLiteral("SELECT name FROM Users ORDER BY name"), {}, error)) return names;
    while (q.next()) names.push_back(trimvalue(qstring_to_ansi(q.value(0).toString())));
    return names;
}

// status is set only on failure or when there is nothing to do; success leaves it alone. The
// caller must therefore start it at edb_account_done, as EDBusernameisvalid does.
void EDBusernameaddordelete(std::string_view name, std::string_view password, bool add, std::int32_t& status,
                            std::string* error) {
    using namespace edbusers_detail;
    if (!EDBinuse()) return;
    edb_operation op("EDBusernameaddordelete", "EDB Error");
    const auto failed = [&] {
        status = edb_account_failed;
        if (error) *error = op.result().error;
    };
    op.connect();
    const QString key = name_key(name);
    QSqlQuery q(op.connection().db());
    bool ran = false;
    if (!step(op, q, QStringLiteral("SELECT name FROM Users WHERE UPPER(name)=UPPER(?)"), {key}, ran)) {
        failed();
        return;
    }
    const bool exists = ran && q.next();
    q.finish();
    // An add of an existing account or a delete of a missing one; after a failed read (and
    // Yes) the write is tried all the same.
    if (ran && exists == add) {
        status = edb_account_exists_or_missing;
        return;
    }
    // The account and the rows under its name change together or not at all.
    std::string why;
    // Without a connection no transaction is begun; the first write below then fails and the call
    // ends as failed.
    if (op.connected() && !op.connection().begin(why)) {
        op.goon(why);
        failed();
        return;
    }
    bool done = true;
    // The first write that fails stops the rest, whether the answer was Yes or No. Yes therefore
    // cannot commit half an account.
    const auto each = [&](const QString& sql, std::initializer_list<QVariant> values) {
        if (!done) return;
        QSqlQuery w(op.connection().db());
        bool ran = false;
        step(op, w, sql, values, ran);
        done = ran;
    };
    // What an account deleted before left under the name goes with it: a new account starts
    // from nothing of the old one's. ADMIN's row made at its first login keeps ADMIN's rights
    // and preferences.
    if (!(add && sametext(name, "ADMIN"))) {
        // This has to come before the insert of the new rights row: the unique index on
        // UPPER(Name) lets a name have one row only.
        each(QStringLiteral("DELETE FROM Usersprivileges WHERE UPPER(Name)=UPPER(?)"), {key});
        each(QStringLiteral("DELETE FROM UsersSetupPref WHERE UPPER(name)=UPPER(?)"), {key});
        each(QStringLiteral("DELETE FROM Usersloghistory WHERE UPPER(name)=UPPER(?)"), {key});
    }
    if (add) {
        // The hash takes the password trimmed and upper-cased, so it matches without regard
        // to case and outer blanks; none is stored for a blank one.
        const std::string hash = hashpassword(sqlpasswordtext(password));
        // A blank password is stored as NULL, which EDBusernameisvalid hands back as an empty
        // hash.
        const QVariant stored = hash.empty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(ansi_to_qstring(hash));
        each(QStringLiteral("INSERT INTO Users (name, password) VALUES (?, ?)"), {ansi_to_qstring(name), stored});
        // A new account works read-only until the administrator grants it more; ADMIN's row
        // is made with its own defaults when it is first read.
        if (!sametext(name, "ADMIN"))
            each(QStringLiteral("INSERT INTO Usersprivileges (Name, ALLOWDATAENTRY, ALLOWREPORTPRINT, ALLOWPRINTINGTAGS, "
                                "ALLOWMODIFYJOBS, ALLOWSETUPPREF, ALLOWREADONLY) VALUES (?, 0, 0, 0, 0, 0, 1)"),
                 {ansi_to_qstring(name)});
    } else {
        each(QStringLiteral("DELETE FROM Users WHERE UPPER(name)=UPPER(?)"), {key});
    }
    // A refused commit is rolled back at once, before the box waits for an answer. The
    // in_transaction() test further down keeps a second rollback from being sent.
    if (done && op.connection().in_transaction() && !op.connection().commit(why)) {
        op.connection().rollback();
        op.goon(why);
        done = false;
    }
    if (!done) {
        if (op.connection().in_transaction()) op.connection().rollback();
        failed();
    }
}

// True lets the caller's write go ahead. A blank user and ADMIN pass without a query; ADMIN's row
// is made again at its next login if it is gone.
bool edb_account_writes(edb_operation& op) {
    using namespace edbusers_detail;
    const std::string user = trimvalue(app.username);
    if (user.empty() || sametext(user, "ADMIN")) return true;
    QSqlQuery q(op.connection().db());
    bool ran = false;
    if (!step(op, q, QStringLiteral("SELECT COUNT(*) FROM Users WHERE UPPER(name)=UPPER(?)"), {name_key(user)}, ran))
        return false;
    // COUNT(*) gives one row even for a missing name, so no row here means that the read failed,
    // not that the account is gone.
    if (!ran || !q.next()) return true; // the failure was asked about, and Yes goes on
    if (q.value(0).toLongLong() > 0) return true;
    return op.refuse("The account " + user + " no longer exists in the SQL store: it was deleted while " + user +
                     " was logged in here. Nothing more is saved under it.\r\n\r\nEnd Talvern and log in with an "
                     "account that exists.");
}

// Loads the rights of name into the global userrights and notes in row which database row they
// came from, for EDBputprivileges to write back. An account without a row gets its defaults, both
// in memory and as a new row.
void EDBgetprivilegesrow(edb_rights_row& row, std::string_view name) {
    using namespace edbusers_detail;
    if (!EDBinuse()) return;
    edb_operation op("EDBgetprivilegesrow", "EDB Error");
    op.connect();
    const QString key = name_key(name);
    // Set before the read, so the row can be found again even if the name is changed before
    // saving.
    row.key = qstring_to_ansi(key);
    // The rights of another account start from nothing granted.
    userrights = user_rights{};
    QSqlQuery q(op.connection().db());
    std::string error;
    const bool ran = run(op, q, QStringLiteral("SELECT * FROM Usersprivileges WHERE UPPER(Name)=UPPER(?)"), {key}, error);
    if (ran && q.next()) {
        const QSqlRecord record = q.record();
        const std::array<bool*, 6> flags = right_flags();
        for (std::size_t i = 0; i < right_columns.size(); ++i) {
            const int place = record.indexOf(QString::fromLatin1(right_columns[i]));
            // A column the table lacks leaves its right at the reset value, not granted.
            if (place < 0) continue;
            const QVariant v = q.value(place);
            *flags[i] = !v.isNull() && v.toLongLong() != 0;
        }
        return;
    }
    // With no connection the defaults are not applied, not even for ADMIN: the rights stay as
    // reset above.
    if (!op.connected()) return;
    const bool admin = sametext(name, "ADMIN");
    // ADMIN gets the five working rights and not read-only; for others it is the reverse.
    for (bool* flag : right_flags()) *flag = admin;
    userrights.ALLOWREADONLY = !admin;
    QSqlQuery add(op.connection().db());
    // A failure here is not reported; the rights already set in memory stay in force.
    run(op, add,
        QStringLiteral("INSERT INTO Usersprivileges (Name, ALLOWDATAENTRY, ALLOWREPORTPRINT, ALLOWPRINTINGTAGS, "
                       "ALLOWMODIFYJOBS, ALLOWSETUPPREF, ALLOWREADONLY) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {ansi_to_qstring(name), admin ? 1 : 0, admin ? 1 : 0, admin ? 1 : 0, admin ? 1 : 0, admin ? 1 : 0, admin ? 0 : 1},
        error);
}

// The row key is dropped, so this suits callers that only need the rights loaded, not those that
// will save them.
void EDBgetprivileges(std::string_view name) {
    edb_rights_row row;
    EDBgetprivilegesrow(row, name);
}

// Saves the global userrights to the row found by row.key and writes name into it, so it can also
// rename: key SMITH with name Jones turns Smith's row into Jones's. An empty key, as when no
// rights were read, writes nothing and counts as success. It only updates; the row itself is made
// by EDBgetprivilegesrow or when the account is added.
store_result EDBputprivileges(const edb_rights_row& row, std::string_view name) {
    using namespace edbusers_detail;
    if (!EDBinuse() || row.key.empty()) return {};
    edb_operation op("EDBputprivileges", "EDB Error");
    op.connect();
    auto bit = [](bool b) { return b ? 1 : 0; };
    QSqlQuery q(op.connection().db());
    std::string error;
    run(op, q,
        QStringLiteral("UPDATE Usersprivileges SET Name=?, ALLOWDATAENTRY=?, ALLOWREPORTPRINT=?, ALLOWPRINTINGTAGS=?, "
                       "ALLOWMODIFYJOBS=?, ALLOWSETUPPREF=?, ALLOWREADONLY=? WHERE UPPER(Name)=UPPER(?)"),
        {ansi_to_qstring(name), bit(userrights.ALLOWDATAENTRY), bit(userrights.ALLOWREPORTPRINT),
         bit(userrights.ALLOWPRINTINGTAGS), bit(userrights.ALLOWMODIFYJOBS), bit(userrights.ALLOWSETUPPREF),
         bit(userrights.ALLOWREADONLY), ansi_to_qstring(row.key)},
        error);
    // The error stays empty when the update ran, so this catches both a missing connection and a
    // failed statement.
    if (!error.empty()) return store_result::failure("Error during EDBputprivileges: " + error);
    return op.result();
}

// " Secret " and "secret" both become "SECRET". A typed password must pass through here before it
// is hashed or compared, or it will not match the stored hash.
std::string sqlpasswordtext(std::string_view typed) {
    return ucase(trimvalue(typed));
}

// The statements must run in order, since each index needs its table. IF NOT EXISTS lets the list
// run again on a store that already has them. The indexes on UPPER(name) serve the lookups above,
// and the unique ones also stop two accounts that differ only in case.
std::vector<std::string> edb_user_schema(sql_engine engine) {
    const bool lite = engine == sql_engine::sqlite;
    // SQLite has no date type of its own, so times are kept there as text.
    const std::string time = lite ? "TEXT" : "TIMESTAMP";
    std::vector<std::string> schema{
        "CREATE TABLE IF NOT EXISTS SetupPrompts (line INTEGER, prompt VARCHAR(40))",
        "CREATE TABLE IF NOT EXISTS UsersSetupPref (name VARCHAR(100), line INTEGER, parmsline VARCHAR(60))",
        "CREATE INDEX IF NOT EXISTS userssetuppref_name ON UsersSetupPref (UPPER(name), line)",
        "CREATE TABLE IF NOT EXISTS Users (name VARCHAR(100), password VARCHAR(200))",
        "CREATE UNIQUE INDEX IF NOT EXISTS users_name ON Users (UPPER(name))",
        "CREATE TABLE IF NOT EXISTS Usersloghistory (name VARCHAR(100), datetimeloggedon " + time +
            ", datetimeloggedoff " + time + ")",
        "CREATE INDEX IF NOT EXISTS usersloghistory_name ON Usersloghistory (UPPER(name), datetimeloggedon)",
        "CREATE TABLE IF NOT EXISTS Usersprivileges (Name VARCHAR(100), ALLOWDATAENTRY SMALLINT, ALLOWREPORTPRINT "
        "SMALLINT, ALLOWPRINTINGTAGS SMALLINT, ALLOWMODIFYJOBS SMALLINT, ALLOWSETUPPREF SMALLINT, ALLOWREADONLY SMALLINT)",
        "CREATE UNIQUE INDEX IF NOT EXISTS usersprivileges_name ON Usersprivileges (UPPER(Name))",
        // One job-master lock at a time: the lock is taken by one insert under this key.
        "CREATE TABLE IF NOT EXISTS FileLocks (name VARCHAR(100), locktablename VARCHAR(50), locktablenamerelno "
        "VARCHAR(50), locksetbyprocess VARCHAR(50), datetimelockset " + time + ")",
        "CREATE UNIQUE INDEX IF NOT EXISTS filelocks_table ON FileLocks (locktablename)",
    };
    // The returned list lives until the loop ends, so its strings can be moved out.
    for (std::string& statement : edb_sitecounters_schema()) schema.push_back(std::move(statement));
    return schema;
}

std::vector<std::string> edb_sitecounters_schema() {
    return {
        "CREATE TABLE IF NOT EXISTS SiteCounters (line INTEGER, parmsline VARCHAR(60))",
        // One row a line: of two workstations starting a counter at once one row lands.
        "CREATE UNIQUE INDEX IF NOT EXISTS sitecounters_line ON SiteCounters (line)",
    };
}

} // namespace tlv
