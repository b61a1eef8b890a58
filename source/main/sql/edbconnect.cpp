// The connection, kind numbers and failure box of the SQL store.
#include "sql/edbconnect.h"

#include "common/files.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "sql/edbcolumns.h"
#include "sql/edbrows.h"

#include <QSqlError>
#include <QSqlQuery>

#include <filesystem>

namespace tlv {

// EDBconvertflatfiles sets this, and the guard of that run or a state reset clears it. While it is
// true, edb_operation::goon passes over a failing step without asking, but still records the first
// error, so result() reports a failure.
bool sqlskiperrors = false;

namespace edbconnect_detail {

// Limits the connect string box to one showing between state resets. Every operation may open a
// connection, so the box would otherwise come up again and again.
bool traceshown = false;
// The constant exists for its initialiser: registering the reset is a side effect of starting the
// program. State added to this namespace that must not outlive a reset belongs in this lambda too.
const bool reset_registered = register_state_reset([] {
    traceshown = false;
    sqlskiperrors = false;
});

// Makes the tables of a fresh embedded file; an existing table is left as it is, but for the
// columns it lacks.
bool make_embedded_tables(sql_connection& c, std::string& error) {
    return edb_make_tables(c, error);
}

// An ODBC driver reports a lost connection in words of its own: the server counts as gone
// when a new connection to it cannot be made either.
bool server_gone(const sql_connection& connection) {
    // Only ODBC needs the probe, since edb_connection_lost reads the error itself for the other
    // engines. The probe is a full EDBopenconnection, so it can be slow and belongs after the
    // cheaper tests.
    if (connection.engine() != sql_engine::odbc) return false;
    sql_connection probe;
    std::string error;
    return !EDBopenconnection(probe, error);
}

} // namespace edbconnect_detail

// Having no file, an empty file or a blank first line all come out as "", which edb_connect_text
// turns into the embedded database. The folder setting is joined to the file name as it is, so it
// must end in its separator.
std::string EDBgetconnectstring() {
    const std::string path = cfg.miscfolder + "EDBconnectstring.txt";
    if (!fileexists(path)) return "";
    const std::string text = readtextfile(path);
    // Without a line break this is npos, and substr then takes the whole text.
    const std::size_t end = text.find_first_of("\r\n");
    const std::string line = trimvalue(text.substr(0, end));
    return isblank(line) ? std::string() : line;
}

std::string edb_embedded_file() {
    return cfg.datadrive + "\\TALVERN\\DATA\\TALVERNEDB.DB";
}

std::string edb_connect_text() {
    const std::string text = EDBgetconnectstring();
    return text.empty() ? "SQLITE;Database=" + edb_embedded_file() : text;
}

// False does not always mean closed: when the embedded tables cannot be made, the connection stays
// open and the result is still false. edb_transaction::begin goes by the result, while
// edb_operation::connect and the read session go by is_open() and drop the error.
bool EDBopenconnection(sql_connection& connection, std::string& error) {
    const std::string text = edb_connect_text();
    if (cfg.debugedb && !edbconnect_detail::traceshown) {
        edbconnect_detail::traceshown = true;
        msgbox("connect string is " + masked_connect_text(text), vbOKOnly);
    }
    sql_target target;
    if (!parse_sql_target(text, edb_dsn, target, error)) return false;
    // Both tests are needed. An SQLite file named in the connection text is opened as it stands,
    // without making a folder, and goes through the column completion below like a server.
    if (target.engine == sql_engine::sqlite && EDBgetconnectstring().empty()) {
        // The embedded file lives in the data folder, which may not be there yet.
        if (const native_path folder = resolve_path(cfg.datadrive + "\\TALVERN\\DATA"); folder.ok) {
            // A failure to make the folder is not reported here; the open that follows fails with
            // its own description.
            std::error_code ec;
            std::filesystem::create_directories(folder.path, ec);
        }
        if (!connection.open(target, error)) return false;
        return edbconnect_detail::make_embedded_tables(connection, error);
    }
    if (!connection.open(target, error)) return false;
    // A store made before some columns gets them at its first connection of the run (a server
    // that refuses keeps its rows without them, as before).
    std::string refused;
    // What a store refuses here is dropped, because the connection itself works and the rows can
    // do without the later columns.
    edb_complete_tables(connection, refused);
    return true;
}

// The numbers are stored in the rows and matched again in DELETE statements such as bardetest=2,
// so changing one would cut off the rows already stored. With both flags on, the estimating test
// comes first and gives 2.
std::int32_t EDBbardetestvalue() {
    if (app.estimatingmode) return 2;
    return app.detailingmode ? 1 : 0;
}

// Detailing gets 0 like barlisting, since both modes share one job row; only an estimate has a row
// of its own under the same job number.
std::int32_t EDBbarestvalue() {
    return app.estimatingmode ? 2 : 0;
}

namespace {
// A count rather than a flag, so that nested callers work: boxes come back only when the last of
// them is gone.
int edbconnect_callers_saying = 0;
} // namespace

edb_caller_says_failure::edb_caller_says_failure() { ++edbconnect_callers_saying; }
edb_caller_says_failure::~edb_caller_says_failure() { --edbconnect_callers_saying; }

namespace {
// Set by begin and cleared by commit or the destructor; it does not own the object.
// edb_operation::connect finds the shared connection through it.
edb_transaction* edbconnect_open_transaction = nullptr;
} // namespace

edb_transaction::edb_transaction(std::string_view name) : name_(name) {}

// The pointer is cleared only by the transaction that holds it, so one whose begin was refused
// does not unregister the one under way.
edb_transaction::~edb_transaction() {
    if (edbconnect_open_transaction == this) edbconnect_open_transaction = nullptr;
    if (connection_.in_transaction()) connection_.rollback();
}

edb_transaction* edb_transaction::current() { return edbconnect_open_transaction; }

store_result edb_transaction::begin() {
    if (edbconnect_open_transaction && edbconnect_open_transaction != this)
        return store_result::failure(name_ + ": another store operation is under way");
    if (!EDBopenconnection(connection_, connect_error_)) {
        if (connect_error_.empty()) connect_error_ = "The database could not be reached";
        return store_result::failure(name_ + ": " + connect_error_);
    }
    std::string error;
    if (!connection_.begin(error)) return store_result::failure(name_ + ": " + error);
    begun_ = true;
    // Registered last, once the transaction has really started, so that no operation joins one
    // whose connection or BEGIN failed.
    edbconnect_open_transaction = this;
    return {};
}

// An empty reason is replaced because commit tells failure from success by whether this text is
// empty.
void edb_transaction::fail(const std::string& why) {
    if (failure_.empty()) failure_ = why.empty() ? std::string("database error") : why;
}

store_result edb_transaction::commit() {
    // Unregistered before anything else, so operations that follow open their own connection
    // whatever the outcome here.
    if (edbconnect_open_transaction == this) edbconnect_open_transaction = nullptr;
    if (!begun_) return store_result::failure(name_ + ": " + (failure_.empty() ? "not begun" : failure_));
    begun_ = false;
    if (!failure_.empty()) {
        connection_.rollback();
        // No name is put in front: a failure passed on by an operation already starts with "Error
        // during" and that operation's name.
        return store_result::failure(failure_);
    }
    std::string error;
    if (connection_.commit(error)) return {};
    connection_.rollback();
    return store_result::failure(name_ + ": the database did not commit it: " + error);
}

namespace {
edb_read_session* edbconnect_read_session = nullptr;
} // namespace

// The first session alive wins. One made inside it never becomes current, and its destructor
// leaves the outer one registered.
edb_read_session::edb_read_session() {
    if (!edbconnect_read_session) edbconnect_read_session = this;
}

edb_read_session::~edb_read_session() {
    if (edbconnect_read_session == this) edbconnect_read_session = nullptr;
}

edb_read_session* edb_read_session::current() { return edbconnect_read_session; }

sql_connection& edb_read_session::connection() {
    if (!tried_) {
        // Set before the attempt, so a server that cannot be reached is tried once per session and
        // not again by each operation.
        tried_ = true;
        if (!EDBopenconnection(connection_, connect_error_) && connect_error_.empty())
            connect_error_ = "The database could not be reached";
        if (connection_.is_open()) connect_error_.clear();
    }
    return connection_;
}

void edb_read_session::lost(const std::string& why) {
    gone_ = true;
    connect_error_ = why;
}

edb_operation::edb_operation(std::string_view name, std::string_view title) : name_(name), title_(title) {}

edb_operation::~edb_operation() {
    // Only a session's connection needs this. In a shared transaction session_ is null, and the
    // rollback is left to edb_transaction.
    if (session_ && connection_->in_transaction()) connection_->rollback();
}

bool edb_operation::endshared(const std::string& why) {
    if (first_error_.empty()) first_error_ = why.empty() ? std::string("database error") : why;
    shared_->fail("Error during " + name_ + ": " + first_error_);
    return false;
}

// An enclosing transaction takes the failure first, then a caller that reports failures itself;
// only when there is neither does goon ask the user.
bool edb_operation::goon_unconnected() {
    if (shared_) return endshared(connect_error_.empty() ? "database error" : connect_error_);
    if (edbconnect_callers_saying > 0) {
        if (first_error_.empty()) first_error_ = connect_error_.empty() ? "database error" : connect_error_;
        return false;
    }
    return goon(connect_error_);
}

void edb_operation::connect() {
    // An open transaction goes before a read session, so that reads inside it see its uncommitted
    // rows and its writes roll back together.
    if (edb_transaction* t = edb_transaction::current()) {
        shared_ = t;
        connection_ = &t->connection();
        connect_error_ = connection_->is_open() ? std::string() : t->connect_error();
        return;
    }
    if (edb_read_session* s = edb_read_session::current()) {
        // A lost session's operations keep their own connection closed and fail at once.
        if (s->gone()) {
            connect_error_ = s->connect_error();
            return;
        }
        session_ = s;
        connection_ = &s->connection();
        connect_error_ = connection_->is_open() ? std::string() : s->connect_error();
        return;
    }
    if (!EDBopenconnection(*connection_, connect_error_) && connect_error_.empty())
        connect_error_ = "The database could not be reached";
    if (connection_->is_open()) connect_error_.clear();
}

bool edb_operation::goon(const std::string& description) {
    if (shared_) return endshared(description);
    // Recorded before the question, so an operation the user continued still returns a failure
    // from result().
    if (first_error_.empty()) first_error_ = description.empty() ? "database error" : description;
    if (sqlskiperrors) return true;
    const int answer = msgbox("Error during " + name_ + ". Continue anyway? \r\n" + description,
                              vbYesNo + vbDefaultButton2, title_);
    return answer == vbYes;
}

bool edb_operation::goon(const QSqlError& error) {
    const std::string description = sql_error_text(error);
    // After a loss, later failing steps end quietly here instead of showing the box again.
    if (lost_) return false;
    // The probe of server_gone stands last, so it runs only when the error text has not already
    // settled the matter.
    if (!edb_connection_lost(error, *connection_) && !edbconnect_detail::server_gone(*connection_))
        return goon(description);
    lost_ = true;
    if (shared_) return endshared("the connection to the database was lost: " + description);
    if (session_) session_->lost("the connection to the database was lost: " + description);
    if (first_error_.empty()) first_error_ = "the connection to the database was lost: " + description;
    // Skipping errors silences the box but does not let the operation go on: a lost connection
    // returns false in every case.
    if (!sqlskiperrors && edbconnect_callers_saying == 0)
        msgbox("The connection to the database was lost during " + name_ +
                   ". The rest was not stored; the rows stored before are kept.\r\n" + description,
               vbExclamation | vbOKOnly, title_);
    return false;
}

bool edb_operation::refuse(const std::string& why) {
    if (shared_) return endshared(why);
    if (first_error_.empty()) first_error_ = why;
    if (!sqlskiperrors && edbconnect_callers_saying == 0) msgbox(why, vbExclamation | vbOKOnly, title_);
    return false;
}

bool edb_connection_lost(const QSqlError& error, const sql_connection& connection) {
    // The embedded file has no connection to lose (Qt's SQLite driver reports a refused
    // statement as a connection error).
    if (connection.engine() == sql_engine::sqlite || error.type() == QSqlError::NoError) return false;
    if (error.type() == QSqlError::ConnectionError) return true;
    if (connection.engine() != sql_engine::postgres) return false;
    const QString state = error.nativeErrorCode();
    // With PostgreSQL, state 57P01 (shutdown by an administrator) counts as lost, while 23505 (a
    // duplicate key) is an ordinary statement error and goes to goon.
    return state.isEmpty() || state.startsWith(QStringLiteral("08")) || state.startsWith(QStringLiteral("57P"));
}

store_result edb_operation::result() const {
    if (first_error_.empty()) return {};
    return store_result::failure("Error during " + name_ + ": " + first_error_);
}

// Example: two NULs, two blanks, "AB", a blank, a NUL and "X" give two blanks and "AB". The
// leading NULs go, the next NUL cuts off the X, and the blank at the end is dropped. edb_clean
// gives "AB" for the same text.
std::string edb_stored_text(std::string_view text) {
    const std::size_t start = text.find_first_not_of('\0');
    if (start == std::string_view::npos) return "";
    text.remove_prefix(start);
    text = text.substr(0, text.find('\0'));
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string edb_clean(std::string_view text) {
    // Leading NULs are padding, as trimvalue takes them; the first NUL after them ends the text.
    const std::size_t start = text.find_first_not_of('\0');
    if (start == std::string_view::npos) return "";
    text.remove_prefix(start);
    return trimvalue(text.substr(0, text.find('\0')));
}

} // namespace tlv
