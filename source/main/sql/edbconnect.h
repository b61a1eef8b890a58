// What every operation of the SQL store shares: the connection text and its file, the
// connection each operation opens for itself, the kind numbers that tag rows with the working
// mode, and the common failure box ("Error during ... Continue anyway?").
#pragma once

#include "platform/sqldb.h"
#include "store/storeresult.h"

#include <QSqlError>

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// Set by the database creation when the user chooses to skip further errors; stays set until
// the program ends. While set, no failure box is shown and every failing step is passed over.
extern bool sqlskiperrors;

// The data source name every connection opens.
inline constexpr std::string_view edb_dsn = "TALVERNEDB";

// The first line, trimmed, of EDBconnectstring.txt in `miscfolder`; "" when the file is
// missing or the line is blank (the embedded database is then used). Read anew every call.
std::string EDBgetconnectstring();
// The embedded database used when the connection text is blank: one SQLite file on the data
// drive, TALVERNEDB.DB in \TALVERN\DATA\, made with its tables on first use.
std::string edb_embedded_file();
// The connection text in force ("SQLITE;Database=..." for the embedded file).
std::string edb_connect_text();

// Opens a connection of its own for one operation. With `debugedb` on, the first call of a run
// shows "connect string is " and the text, passwords masked. False, with the client's
// description, when the connection could not be made; nothing is shown then.
bool EDBopenconnection(sql_connection& connection, std::string& error);

// The list kind of bar-line rows (0 bar list, 1 detailing, 2 estimate; estimate wins) and the
// job kind of job rows (2 estimating, else 0), from the working mode at the call.
std::int32_t EDBbardetestvalue();
std::int32_t EDBbarestvalue();

// While one lives, a failure that ends an operation at once (the server could not be reached,
// or the connection was lost) shows no box of the operation's own: the caller, a screen's save,
// says it once with the result (which names the operation and why). Statement errors still ask
// whether to continue.
class edb_caller_says_failure {
  public:
    edb_caller_says_failure();
    ~edb_caller_says_failure();
    edb_caller_says_failure(const edb_caller_says_failure&) = delete;
    edb_caller_says_failure& operator=(const edb_caller_says_failure&) = delete;
};

// A store operation made of several writes (deleting a job with its releases and lines,
// renaming one, a copy into the store): while one is open, every operation of this process
// works on its connection, inside its one transaction. Such an operation shows no box and asks
// nothing: its first failure ends it and is kept here, and the transaction then commits
// nothing. Only one is open at a time.
class edb_transaction {
  public:
    explicit edb_transaction(std::string_view name);
    // Rolls back what was not committed.
    ~edb_transaction();
    edb_transaction(const edb_transaction&) = delete;
    edb_transaction& operator=(const edb_transaction&) = delete;

    // Opens the connection and the transaction; a failure, naming the operation and why.
    store_result begin();
    // Commits when no operation inside failed; otherwise rolls back. The failure names the
    // operation, the step that failed and why.
    store_result commit();
    // The open transaction; nullptr when none is.
    static edb_transaction* current();

    sql_connection& connection() { return connection_; }
    const std::string& connect_error() const { return connect_error_; }
    // The first failure of an operation inside ("" while none failed).
    void fail(const std::string& why);
    const std::string& failure() const { return failure_; }

  private:
    std::string name_;
    sql_connection connection_;
    std::string connect_error_;
    std::string failure_;
    bool begun_ = false;
};

// While one lives, and no store operation is open, every operation of this process works on
// its one connection (opened at the first that needs it) instead of opening its own: many
// reads in a row. A failure that ends an operation at once (the server not reached, the
// connection lost) shows no box of the operation's own: the caller says it with the result.
// After the connection was lost, the operations that follow fail at once. Only one lives at a
// time.
class edb_read_session {
  public:
    edb_read_session();
    ~edb_read_session();
    edb_read_session(const edb_read_session&) = delete;
    edb_read_session& operator=(const edb_read_session&) = delete;

    // The session's connection, opened at the first call; why it is not open ("" when it is).
    sql_connection& connection();
    const std::string& connect_error() const { return connect_error_; }
    // The connection is gone: no later operation tries it, each fails at once with `why`.
    void lost(const std::string& why);
    bool gone() const { return gone_; }
    // The session alive; nullptr when none is.
    static edb_read_session* current();

  private:
    sql_connection connection_;
    std::string connect_error_;
    bool tried_ = false;
    bool gone_ = false;
    edb_caller_says_failure saying_;
};

// One operation's connection and failure handling. A failing step calls `goon`: unless
// `sqlskiperrors` is on it shows "Error during <name>. Continue anyway? ", CR LF and the
// description (Yes/No, No the default, titled `title`). No (false) ends the operation; the
// caller returns `result()`, a failure naming the first error. A transaction still open is
// rolled back when the operation goes away.
class edb_operation {
  public:
    edb_operation(std::string_view name, std::string_view title);
    // A transaction the operation began on a read session's connection and did not commit is
    // rolled back (its own connection rolls back as it closes).
    ~edb_operation();
    edb_operation(const edb_operation&) = delete;
    edb_operation& operator=(const edb_operation&) = delete;

    // Opens the connection; its failure is kept for the first step that needs it. Inside an
    // open edb_transaction the operation works on the transaction's connection.
    void connect();
    sql_connection& connection() { return *connection_; }
    bool connected() const { return connection_->is_open(); }
    // The operation works inside an edb_transaction: it neither begins nor commits one of its
    // own, and its first failure ends it without a box.
    bool shared() const { return shared_ != nullptr; }
    // Why the connection is not open ("" when it is).
    const std::string& connect_error() const { return connect_error_; }

    bool goon(const std::string& description);
    // A failed statement. When its error shows that the connection to the server is gone, no
    // later step can succeed: the operation ends (false) and the user is told once, naming the
    // operation; what the server held before the transaction stays. Otherwise as above.
    bool goon(const QSqlError& error);
    bool lost() const { return lost_; }
    // A step that needs the connection fails at once when it is not open (said as goon says a
    // failure; nothing is shown while the caller says the failure: the operation ends).
    bool goon_unconnected();

    // A step the store refuses for a reason of its own (not a statement's error): the operation
    // ends, and the user is told `why` once, unless the caller says the failure.
    bool refuse(const std::string& why);

    bool failed() const { return !first_error_.empty(); }
    store_result result() const;
    const std::string& name() const { return name_; }

  private:
    // Records a failure in the shared transaction; false (the operation ends).
    bool endshared(const std::string& why);

    std::string name_;
    std::string title_;
    sql_connection own_;
    sql_connection* connection_ = &own_;
    edb_transaction* shared_ = nullptr;
    edb_read_session* session_ = nullptr;
    std::string connect_error_;
    std::string first_error_;
    bool lost_ = false;
};

// The error of a statement says that the connection to the server is gone (on a server, a
// connection error; on PostgreSQL also a failure with no state from the server or of the
// classes 08 and 57P: the server shut down or crashed). Never for the embedded file. (Through
// ODBC the operation also counts the connection lost when a new one cannot be opened.)
bool edb_connection_lost(const QSqlError& error, const sql_connection& connection);

// A text value as the store takes it: the text up to its first NUL (what the record's readers
// keep of a fixed field), blanks trimmed at both ends; every other character, a double quote
// too, stays. Every back end stores the same text (PostgreSQL refuses a NUL inside a text).
std::string edb_clean(std::string_view text);
// A field's text as a row stores it: up to its first NUL (leading NULs are padding), the
// blanks at its end dropped; leading blanks and every other character stay, so the field reads
// back as written (its unused end as blanks, where the file may hold NULs).
std::string edb_stored_text(std::string_view text);

} // namespace tlv
