// The database client over Qt SQL (QSQLITE, QPSQL, QODBC).
#include "platform/sqldb.h"

#include "platform/ansi.h"
#include "platform/drives.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <atomic>
#include <vector>

namespace tlv {

namespace sqldb_detail {

// Turns a connection text into an sql_target, opens that target through a named Qt connection and
// runs write transactions on it. parse_sql_target cuts the text into pairs with split_parts and
// split_pairs and maps them by kind; sql_connection::open then hands the result to the matching Qt
// driver. The connection itself lives in Qt's registry under name_, so the methods look it up
// there by name, and intx_ records whether a transaction is still to be ended. masked_connect_text
// shares the same cutting, so quoted text is split alike for use and for display.
struct pair_text {
    QString key;   // as written
    QString value; // quotes removed
};

// The text cut at each ';' that stands outside quotes ('...', "...") and braces ({...}).
QStringList split_parts(const QString& text) {
    QStringList parts;
    QString part;
    QChar quote;
    int braces = 0;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (braces > 0) {
            // Braces do not nest: a '{' inside them is plain text, so "{a{b}" ends at its first
            // '}'. Quotes inside braces have no meaning either.
            if (c == u'}') --braces;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'{') {
            ++braces;
        } else if (c == u';') {
            parts << part;
            part.clear();
            continue;
        }
        part += c;
    }
    parts << part;
    return parts;
}

// Empty items, as from ";;", are skipped, and an item without '=' becomes a key with an empty
// value. Only the first '=' divides, so "a=b=c" gives key "a" and value "b=c".
std::vector<pair_text> split_pairs(const QString& text) {
    std::vector<pair_text> pairs;
    for (const QString& part : split_parts(text)) {
        const QString item = part.trimmed();
        if (item.isEmpty()) continue;
        const qsizetype eq = item.indexOf(u'=');
        pair_text p;
        p.key = (eq < 0 ? item : item.left(eq)).trimmed();
        QString v = eq < 0 ? QString() : item.mid(eq + 1).trimmed();
        // Just one matching outer pair is removed, after trimming: "'a;b'" becomes "a;b". The size
        // check keeps a lone quote from counting as both its opening and its closing one.
        if (v.size() >= 2 && ((v.front() == u'\'' || v.front() == u'"') && v.back() == v.front()))
            v = v.mid(1, v.size() - 2);
        else if (v.size() >= 2 && v.front() == u'{' && v.back() == u'}')
            v = v.mid(1, v.size() - 2);
        p.value = v;
        pairs.push_back(p);
    }
    return pairs;
}

bool is_password_key(const QString& key) {
    return key.compare(u"password", Qt::CaseInsensitive) == 0 ||
           key.compare(u"pwd", Qt::CaseInsensitive) == 0;
}

// Keys whose values are never shown: the passwords, and libpq's passphrase of the client key
// (passed on to the server's client as it stands).
bool is_secret_key(const QString& key) {
    return is_password_key(key) || key.compare(u"sslpassword", Qt::CaseInsensitive) == 0;
}

std::atomic<int> connection_serial{0};

} // namespace sqldb_detail

bool parse_sql_target(std::string_view text, std::string_view dsn, sql_target& target,
                      std::string& error) {
    using namespace sqldb_detail;
    const QString all = ansi_to_qstring(text).trimmed();
    const qsizetype semi = all.indexOf(u';');
    const QString kind = (semi < 0 ? all : all.left(semi)).trimmed().toUpper();
    const QString rest = semi < 0 ? QString() : all.mid(semi + 1);
    // Starts from the defaults so that nothing of an earlier parse remains, also when this one
    // fails.
    target = sql_target{};
    if (kind == u"SQLITE") {
        target.engine = sql_engine::sqlite;
        QString file;
        // When the file is named more than once, the last one wins.
        for (const pair_text& p : split_pairs(rest))
            if (p.key.compare(u"database", Qt::CaseInsensitive) == 0 ||
                p.key.compare(u"data source", Qt::CaseInsensitive) == 0)
                file = p.value;
        const native_path resolved = resolve_path(qstring_to_ansi(file));
        if (file.isEmpty() || !resolved.ok) {
            error = "The SQLite file " + qstring_to_ansi(file) + " is not on a drive of Talvern" +
                    (resolved.error.empty() ? std::string() : " (" + resolved.error + ")");
            return false;
        }
        target.database = resolved.path.string();
        return true;
    }
    if (kind == u"PSQL" || kind == u"POSTGRESQL") {
        target.engine = sql_engine::postgres;
        QStringList options;
        for (const pair_text& p : split_pairs(rest)) {
            if (is_password_key(p.key)) continue;
            const QString key = p.key.toLower();
            if (key == u"host" || key == u"server")
                target.host = qstring_to_ansi(p.value);
            else if (key == u"port")
                target.port = p.value.toInt();
            else if (key == u"dbname" || key == u"database")
                target.database = qstring_to_ansi(p.value);
            else if (key == u"user" || key == u"uid")
                target.user = qstring_to_ansi(p.value);
            else if (!p.value.isEmpty() && !p.value.contains(u' '))
                options << (key + u'=' + p.value);
        }
        // Without a database name the data source name serves in lower case: "Sales" connects to
        // "sales".
        if (target.database.empty()) target.database = QString::fromUtf8(dsn).toLower().toStdString();
        target.options = qstring_to_ansi(options.join(u';'));
        return true;
    }
    if (kind == u"ODBC") {
        target.engine = sql_engine::odbc;
        QStringList kept;
        QString dsnname = QString::fromUtf8(dsn);
        bool driver = false;
        for (const pair_text& p : split_pairs(rest)) {
            if (is_password_key(p.key)) continue;
            const QString key = p.key.toUpper();
            if (key == u"DSN") {
                // Held apart from the other attributes because Qt needs the name at the very front
                // of the text.
                dsnname = p.value;
                continue;
            }
            if (key == u"DRIVER" || key == u"FILEDSN" || key == u"SERVER") driver = true;
            QString value = p.value;
            // split_pairs took the braces off; without them the driver manager would end the value
            // at its ';'. "{a;b}" arrives here as "a;b" and leaves as "{a;b}".
            if (value.contains(u';') || value.contains(u'{')) value = u'{' + value + u'}';
            kept << (p.key + u'=' + value);
        }
        // Qt's ODBC driver puts "DSN=" before a text that names no driver or server itself.
        if (!driver) kept.prepend(dsnname);
        target.database = qstring_to_ansi(kept.join(u';'));
        return true;
    }
    error = "Unknown kind of database connection \"" + qstring_to_ansi(kind) +
            "\" (SQLITE, PSQL or ODBC)";
    return false;
}

std::string masked_connect_text(std::string_view text) {
    using namespace sqldb_detail;
    const QString all = ansi_to_qstring(text);
    QStringList parts = sqldb_detail::split_parts(all);
    for (QString& part : parts) {
        const qsizetype eq = part.indexOf(u'=');
        if (eq < 0) continue;
        // The key and its '=' stay as written, and the fixed number of asterisks does not tell the
        // length of the value.
        if (is_secret_key(part.left(eq).trimmed())) part = part.left(eq + 1) + QStringLiteral("********");
    }
    return qstring_to_ansi(parts.join(u';'));
}

// Qt keeps connections in one registry for the whole process, and adding a name twice replaces the
// first connection. The serial gives each object its own name, beginning with 1.
sql_connection::sql_connection()
    : name_(QStringLiteral("TALVERNEDB-%1").arg(++sqldb_detail::connection_serial)) {}

sql_connection::~sql_connection() {
    if (QSqlDatabase::contains(name_)) {
        {
            // The inner block lets this handle go before removeDatabase, which warns of a
            // connection still in use otherwise. The false keeps the lookup from opening a closed
            // connection.
            QSqlDatabase d = QSqlDatabase::database(name_, false);
            if (intx_) d.rollback();
            d.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
}

bool sql_connection::open(const sql_target& target, std::string& error) {
    engine_ = target.engine;
    const char* driver = target.engine == sql_engine::sqlite     ? "QSQLITE"
                         : target.engine == sql_engine::postgres ? "QPSQL"
                                                                 : "QODBC";
    // Registers the connection even when opening fails later; the destructor removes it in either
    // case.
    QSqlDatabase d = QSqlDatabase::addDatabase(QString::fromLatin1(driver), name_);
    if (!d.isValid()) {
        error = std::string("The database driver ") + driver + " is not installed";
        return false;
    }
    if (target.engine == sql_engine::sqlite) {
        d.setDatabaseName(QString::fromStdString(target.database));
        // Writers of other workstations hold the file for the length of one save.
        d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
    } else if (target.engine == sql_engine::postgres) {
        d.setDatabaseName(ansi_to_qstring(target.database));
        if (!target.host.empty()) d.setHostName(ansi_to_qstring(target.host));
        if (target.port > 0) d.setPort(target.port);
        if (!target.user.empty()) d.setUserName(ansi_to_qstring(target.user));
        QString options = ansi_to_qstring(target.options);
        // A timeout given in the connection text is kept. Otherwise "sslmode=require" becomes
        // "sslmode=require;connect_timeout=10".
        if (!options.contains(u"connect_timeout", Qt::CaseInsensitive))
            options = options.isEmpty() ? QStringLiteral("connect_timeout=10")
                                        : options + QStringLiteral(";connect_timeout=10");
        d.setConnectOptions(options);
    } else {
        d.setDatabaseName(ansi_to_qstring(target.database));
        d.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=10;SQL_ATTR_CONNECTION_TIMEOUT=10"));
    }
    if (!d.open()) {
        error = sql_error_text(d.lastError());
        return false;
    }
    open_ = true;
    return true;
}

// The returned handle shares the registered connection, so callers must let it go before this
// object is destroyed.
QSqlDatabase sql_connection::db() const {
    return QSqlDatabase::database(name_, false);
}

// Through ODBC the kind of server is known only once connected, so the answer is false before
// open() succeeds.
bool sql_connection::postgres() const {
    if (engine_ == sql_engine::postgres) return true;
    if (!open_) return false;
    const QSqlDatabase d = db();
    return d.driver() && d.driver()->dbmsType() == QSqlDriver::PostgreSQL;
}

bool sql_connection::begin(std::string& error) {
    QSqlDatabase d = db();
    bool ok = false;
    if (engine_ == sql_engine::sqlite) {
        QSqlQuery q(d);
        // Qt's own transaction() sends a plain BEGIN, which takes the write lock only at the first
        // write.
        ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        if (!ok) error = sql_error_text(q.lastError());
    } else {
        ok = d.transaction();
        if (!ok) error = sql_error_text(d.lastError());
    }
    intx_ = ok;
    return ok;
}

bool sql_connection::commit(std::string& error) {
    QSqlDatabase d = db();
    bool ok = false;
    if (engine_ == sql_engine::sqlite) {
        QSqlQuery q(d);
        ok = q.exec(QStringLiteral("COMMIT"));
        if (!ok) error = sql_error_text(q.lastError());
    } else {
        ok = d.commit();
        if (!ok) error = sql_error_text(d.lastError());
    }
    // After a failed commit the flag stays set, so rollback() or the destructor still undoes the
    // work.
    if (ok) intx_ = false;
    return ok;
}

// Does nothing outside a transaction, so error paths may call it without asking first. The flag is
// cleared whatever the database answers.
void sql_connection::rollback() {
    if (!intx_) return;
    QSqlDatabase d = db();
    if (engine_ == sql_engine::sqlite) {
        QSqlQuery q(d);
        q.exec(QStringLiteral("ROLLBACK"));
    } else {
        d.rollback();
    }
    intx_ = false;
}

// Puts the driver's text before the database's unless the latter already contains it: "Unable to
// fetch row" and "no such table: x" give "Unable to fetch row: no such table: x". The result is
// never empty, even for an error without any text.
std::string sql_error_text(const QSqlError& error) {
    QString text = error.databaseText().trimmed();
    const QString driver = error.driverText().trimmed();
    if (text.isEmpty())
        text = driver;
    else if (!driver.isEmpty() && !text.contains(driver))
        text = driver + QStringLiteral(": ") + text;
    if (text.isEmpty()) text = QStringLiteral("unknown database error");
    return qstring_to_ansi(text);
}

} // namespace tlv
