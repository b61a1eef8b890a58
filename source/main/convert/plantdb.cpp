// The precast plant database through Qt SQL.
#include "convert/plantdb.h"

#include "common/number.h"
#include "common/text.h"
#include "platform/ansi.h"
#include "platform/sqldb.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <atomic>

namespace tlv {

namespace plantdbs {

// Runs read-only lookups over a Qt SQL connection that each qt_plantdb object names for itself at
// construction. open() registers the connection under that name and sets open_, which select()
// requires; both select() and the destructor fetch the connection again by name, since no
// QSqlDatabase handle is kept as a member. Rows leave as ANSI text pairs, with dates as
// MM/dd/yyyy, and plantvalue() picks a column out of them.
std::string connectionname() {
    static std::atomic<int> next{0};
    return "tlv_plantdb_" + std::to_string(++next);
}

std::string valuetext(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return "";
    if (v.typeId() == QMetaType::QDate) return qstring_to_ansi(v.toDate().toString(QStringLiteral("MM/dd/yyyy")));
    // A date with a time keeps only its date, so both column types give the same text, such as
    // 03/09/2021.
    if (v.typeId() == QMetaType::QDateTime)
        return qstring_to_ansi(v.toDateTime().date().toString(QStringLiteral("MM/dd/yyyy")));
    return qstring_to_ansi(v.toString());
}

} // namespace plantdbs

// Gives the first match; a Null column and a missing one both come back as "", so a caller cannot
// tell them apart.
std::string plantvalue(const plantrow& row, std::string_view column) {
    for (const auto& [name, value] : row)
        if (sametext(ucase(name), ucase(column))) return value;
    return "";
}

qt_plantdb::qt_plantdb() : name_(plantdbs::connectionname()) {}

qt_plantdb::~qt_plantdb() {
    // The name is registered only by open(), so an object never opened has nothing to remove.
    if (QSqlDatabase::contains(QString::fromLatin1(name_))) {
        {
            // The inner block ends this handle's life before removeDatabase, which Qt requires: a
            // connection still referenced there is reported as in use. The false keeps the lookup
            // from opening a closed connection.
            QSqlDatabase d = QSqlDatabase::database(QString::fromLatin1(name_), false);
            d.close();
        }
        QSqlDatabase::removeDatabase(QString::fromLatin1(name_));
    }
}

bool qt_plantdb::open(bool odbc, const std::string& source, const std::string& user, const std::string& password,
                      std::string& error) {
    QSqlDatabase d = QSqlDatabase::addDatabase(odbc ? QStringLiteral("QODBC") : QStringLiteral("QSQLITE"),
                                               QString::fromLatin1(name_));
    if (!d.isValid()) {
        error = std::string("The database driver ") + (odbc ? "QODBC" : "QSQLITE") + " is not installed.";
        return false;
    }
    if (odbc) {
        d.setDatabaseName(QStringLiteral("DSN=") + ansi_to_qstring(source) + QStringLiteral(";"));
        d.setConnectOptions(QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY"));
    } else {
        d.setDatabaseName(QString::fromStdString(source));
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    }
    if (!user.empty()) d.setUserName(ansi_to_qstring(user));
    const bool ok = d.open(ansi_to_qstring(user), ansi_to_qstring(password));
    // Done before the result is looked at, so the connection object holds no password after a
    // failed open either.
    d.setPassword(QString());
    if (!ok) {
        error = sql_error_text(d.lastError());
        return false;
    }
    open_ = true;
    return true;
}

bool qt_plantdb::select(std::string_view table, const std::vector<plantfilter>& filters, std::vector<plantrow>& rows,
                        std::string& error) {
    rows.clear();
    if (!open_) {
        error = "The plant database is not open.";
        return false;
    }
    QSqlDatabase d = QSqlDatabase::database(QString::fromLatin1(name_), false);
    QSqlDriver* driver = d.driver();
    // Identifiers cannot be bound as parameters, so the driver quotes them; values become one ?
    // each, joined by WHERE for the first filter and AND for the rest.
    QString sql = QStringLiteral("SELECT * FROM ") + driver->escapeIdentifier(ansi_to_qstring(table), QSqlDriver::TableName);
    for (std::size_t i = 0; i < filters.size(); ++i)
        sql += (i == 0 ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
               driver->escapeIdentifier(ansi_to_qstring(filters[i].column), QSqlDriver::FieldName) +
               QStringLiteral(" = ?");
    QSqlQuery q(d);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        error = sql_error_text(q.lastError());
        return false;
    }
    // Binding is by position, so this loop must keep the order in which the ? marks were written.
    for (const plantfilter& f : filters) {
        const std::string t = trimvalue(f.value);
        bool whole = false;
        const std::int64_t n = to_int64(val(t), &whole);
        // With `number` set, '1042' binds as an integer and '10.5' as a double; other text, or
        // '0012' without `number`, binds as the untrimmed string, leading zeros kept.
        if (f.number && isnumeric(t) && alldigits(t) && whole)
            q.addBindValue(QVariant(static_cast<qlonglong>(n)));
        else if (f.number && isnumeric(t))
            q.addBindValue(QVariant(val(t)));
        else
            q.addBindValue(QVariant(ansi_to_qstring(f.value)));
    }
    if (!q.exec()) {
        error = sql_error_text(q.lastError());
        return false;
    }
    while (q.next()) {
        const QSqlRecord r = q.record();
        plantrow row;
        row.reserve(static_cast<std::size_t>(r.count()));
        for (int i = 0; i < r.count(); ++i)
            row.emplace_back(qstring_to_ansi(r.fieldName(i)), plantdbs::valuetext(r.value(i)));
        rows.push_back(std::move(row));
    }
    return true;
}

} // namespace tlv
