// The database client: a connection text picks the engine (the embedded SQLite file, a
// PostgreSQL server through libpq, or an ODBC data source), a connection is opened under a
// name of its own and closed when it goes away, and writes run in one transaction. Values
// always travel as bound parameters; this layer never splices a value into a statement.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <string>
#include <string_view>

namespace tlv {

enum class sql_engine { sqlite, postgres, odbc };

// Where a connection goes. Passwords are never part of it: libpq's password file or the
// ODBC data source holds them.
struct sql_target {
    sql_engine engine = sql_engine::sqlite;
    // SQLite: the native file; PostgreSQL: the database; ODBC: the data source name followed by
    // the other attributes, or the whole text when it names a driver or server.
    std::string database;
    std::string host;
    int port = -1;
    std::string user;
    std::string options; // further client options, "key=value;..." (PostgreSQL, SQLite)
};

// Reads a connection text "KIND;key=value;key=value...", KIND one of (without regard to case):
//   SQLITE   Database=<Windows path on a mapped drive>
//   PSQL     host, port, dbname (or database), user; any other libpq keyword as an option
//   ODBC     the rest goes to the ODBC driver manager; the data source is `dsn` unless the
//            text names its own (DSN=), a DRIVER, a SERVER or a FILEDSN
// Values may stand in single or double quotes. A password (Password=, Pwd=) is dropped.
// False, with `error`, when the kind is unknown or the SQLite file does not resolve.
bool parse_sql_target(std::string_view text, std::string_view dsn, sql_target& target,
                      std::string& error);

// The connection text as it may be shown: every password value (Password, Pwd, sslpassword)
// replaced by asterisks.
std::string masked_connect_text(std::string_view text);

// One open connection; closed and forgotten when destroyed. Not copyable.
class sql_connection {
  public:
    sql_connection();
    ~sql_connection();
    sql_connection(const sql_connection&) = delete;
    sql_connection& operator=(const sql_connection&) = delete;

    // Opens the target; false with the client's description of the failure.
    bool open(const sql_target& target, std::string& error);
    bool is_open() const { return open_; }
    QSqlDatabase db() const;
    sql_engine engine() const { return engine_; }
    // The server is PostgreSQL (directly or through ODBC).
    bool postgres() const;

    // A write transaction. SQLite takes its write lock at once, so two writers never meet
    // halfway (the second waits for the busy timeout).
    bool begin(std::string& error);
    bool commit(std::string& error);
    void rollback();
    bool in_transaction() const { return intx_; }

  private:
    QString name_;
    sql_engine engine_ = sql_engine::sqlite;
    bool open_ = false;
    bool intx_ = false;
};

// The client's description of the last error of a statement or connection.
std::string sql_error_text(const class QSqlError& error);

} // namespace tlv
