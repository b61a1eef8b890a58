// The row mappers between records and table rows, over the column tables of sql/edbcolumns.h.
// A plan matches a table's columns against those the database holds (names without regard
// to case) once per operation; the mappers then fill a statement's bound values from a
// record, or a record from the current row of a query.
#pragma once

#include "platform/sqldb.h"
#include "sql/edbcolumns.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// How a writer's mapper reports a column the table does not have: `name` is the mapper's
// name for the debug box (titled "File Conversion Error", shown only while `debugedb` is on);
// `silent` shows nothing at all.
struct edb_mapper {
    std::string_view name;
    bool silent = false;
};

// The columns of a table that the database holds, for writing.
struct edb_write_plan {
    const edb_table* table = nullptr;
    std::vector<bool> keyhere;   // per key column
    std::vector<bool> fieldhere; // per field column
    QString insert;              // INSERT of the columns held, one placeholder each
    // UPDATE of the columns held, followed by `where` (its placeholders bound after them).
    QString update(std::string_view where) const;
    // The number of columns held (the placeholders before those of `where`).
    int held() const;
};

// The columns the table holds, read from an empty query of it. False, with the client's
// description, when the table cannot be queried.
bool edb_plan_write(const QSqlDatabase& db, const edb_table& table, edb_write_plan& plan,
                    std::string& error);

// Binds a row's values in column order (keys first, then fields) for the held columns.
// `keys` holds one value per key column. A column the table lacks fails: the debug box for it
// (see edb_mapper), the next column follows. True when every column was bound (the flag of
// the mapper is the negation).
bool edb_bind_row(const edb_write_plan& plan, QSqlQuery& query, const std::vector<QVariant>& keys,
                  const void* record, const edb_mapper& mapper);

// The value a field column stores from a record: its text as edb_stored_text keeps it, an
// integer, a float, a decimal text for currency.
QVariant edb_value(const edb_column& column, const void* record);

// The place of each field column in a query's record; -1 for a column it lacks.
std::vector<int> edb_plan_read(const QSqlRecord& record, const edb_table& table);

// Fills the record's fields from the current row. A missing, Null, unconvertible or
// out-of-range column leaves its field as it was. True when every column was read.
bool edb_fill_record(const edb_table& table, const std::vector<int>& places,
                     const QSqlQuery& query, void* record);

// Makes the tables of the store on an engine whose tables Talvern makes (the embedded file,
// PostgreSQL): every table that is missing, then the columns a table made before them lacks
// (the rows of Barlines made before `place` take their `line` as their place), then the
// indexes. Another server's tables are its administrator's: nothing is done there. Once a run
// for each store the columns are looked at. False, with the client's description, when a
// statement failed.
bool edb_make_tables(sql_connection& connection, std::string& error);
// Only the columns (and the indexes over them) of the four record tables that exist, once a
// run for each store: what every operation on those tables asks first.
bool edb_complete_tables(sql_connection& connection, std::string& error);

// Whether the table holds the column (looked at once a run for each store; false when the
// table cannot be queried).
bool edb_table_holds(sql_connection& connection, const edb_table& table, std::string_view column);

// Integer and currency conversions of a column value (nullopt: Null, no number, too big).
// A fraction rounds to the nearest whole number, a half to the even one.
std::optional<long long> edb_integer(const QVariant& value);
std::optional<long long> edb_tenthousandths(const QVariant& value);

} // namespace tlv
