// Row mappers: records to bound values and query rows to records.
#include "sql/edbrows.h"

#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "sql/edbconnect.h"

#include <QSqlError>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <map>
#include <set>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace tlv {

namespace edbrows_detail {

// Reading and writing share this accessor, so it casts away the const of the record. edb_value
// passes a const record and must only read through the pointer; put_text and edb_fill_record write
// through it.
void* element_of(const edb_column& c, const void* record) {
    return element_ptr(const_cast<void*>(record), *c.field, c.element);
}

// Writes the whole fixed width on each call, so no tail of an earlier, longer value stays behind.
// With a width of 5, "AB" becomes "AB" and three blanks, and "ABCDEFG" is cut to "ABCDE". There is
// no terminating zero.
void put_text(const edb_column& c, void* record, std::string_view text) {
    char* p = static_cast<char*>(element_of(c, record));
    const std::size_t width = static_cast<std::size_t>(c.field->width);
    const std::size_t n = std::min(text.size(), width);
    // An empty view may carry a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (n > 0) std::memcpy(p, text.data(), n);
    std::memset(p + n, ' ', width - n);
}

// Turns a double into a whole number, or nullopt for NaN, an infinity or a value too large to
// hold. 2.5 gives 2 and 3.5 gives 4.
std::optional<long long> rounded(double d) {
    if (!std::isfinite(d)) return std::nullopt;
    const double r = std::nearbyint(d); // the default rounding: a half goes to the even neighbour
    // The bound lies a little inside the 64-bit range (about 9.223e18), because converting a
    // double outside that range to long long is undefined.
    if (r < -9.2e18 || r > 9.2e18) return std::nullopt;
    return static_cast<long long>(r);
}

bool is_floating(const QVariant& v) {
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

bool is_text(const QVariant& v) {
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

// A decimal text with at most four decimals, exactly, in ten-thousandths.
std::optional<long long> exact_decimal(const QString& text) {
    // Works on digits alone, never through a double, so "0.1" is exactly 1000. "-1.25" gives whole
    // 1 and fraction 25, padded to 2500, hence -12500. Exponents, grouping marks and a fifth
    // decimal give nullopt, which edb_tenthousandths takes as a cue to try a double.
    const QString s = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
    long long whole = 0;
    int digits = 0;
    for (; i < s.size() && s[i].isDigit(); ++i, ++digits) {
        // Checked before the multiplication, this keeps whole at or below 922337203685469. Scaled
        // by 10000 and with 9999 added, that still fits in 64 bits.
        if (whole > 92233720368546LL) return std::nullopt;
        whole = whole * 10 + s[i].digitValue();
    }
    long long fraction = 0;
    int decimals = 0;
    if (i < s.size() && s[i] == u'.') {
        for (++i; i < s.size() && s[i].isDigit(); ++i, ++decimals, ++digits) {
            if (decimals >= 4) return std::nullopt;
            fraction = fraction * 10 + s[i].digitValue();
        }
    }
    // Text left over after the number, or no digit at all (an empty text, a lone sign or point),
    // is no number. "5." and ".5" both pass, since digits counts both sides of the point.
    if (i != s.size() || digits == 0) return std::nullopt;
    // Scales the fraction to four places: "2.5" has read 5 with one decimal, so three rounds make
    // it 5000.
    for (int d = decimals; d < 4; ++d) fraction *= 10;
    const long long value = whole * 10000 + fraction;
    return negative ? -value : value;
}

// Kinds other than int16 are measured against the 32-bit range; edb_fill_record calls this for the
// two integer kinds only.
bool in_range(long long v, edb_kind kind) {
    if (kind == edb_kind::int16) return v >= INT16_MIN && v <= INT16_MAX;
    return v >= INT32_MIN && v <= INT32_MAX;
}

} // namespace edbrows_detail

std::optional<long long> edb_integer(const QVariant& value) {
    using namespace edbrows_detail;
    if (value.isNull() || !value.isValid()) return std::nullopt;
    // Floating values are rounded here by the shared rule, so that the result does not depend on
    // how QVariant itself converts a double to an integer.
    if (is_floating(value)) return rounded(value.toDouble());
    bool ok = false;
    if (is_text(value)) {
        const QString s = value.toString().trimmed();
        // Whole-number text is tried as an integer first, because a double is exact only up to
        // 2^53: "9007199254740993" would come back ending in 992. Text such as "12.5" fails here
        // and goes through the double, giving 12.
        const long long n = s.toLongLong(&ok);
        if (ok) return n;
        const double d = s.toDouble(&ok);
        return ok ? rounded(d) : std::nullopt;
    }
    const long long n = value.toLongLong(&ok);
    if (ok) return n;
    const double d = value.toDouble(&ok);
    return ok ? rounded(d) : std::nullopt;
}

std::optional<long long> edb_tenthousandths(const QVariant& value) {
    using namespace edbrows_detail;
    if (value.isNull() || !value.isValid()) return std::nullopt;
    if (!is_floating(value)) {
        // Anything not already floating is read as decimal text first, which returns what
        // edb_value wrote without a rounding error. Where that gives nothing, the double below
        // decides: "1.23456" becomes 12345.6 and rounds to 12346.
        if (auto exact = exact_decimal(value.toString())) return exact;
    }
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok) return std::nullopt;
    return rounded(d * 10000.0);
}

// Gives the value edb_bind_row binds for a field. The kind must match the type really stored at
// the element, since the bytes are read through a cast chosen by it. A kind outside the cases
// gives an invalid QVariant.
QVariant edb_value(const edb_column& c, const void* record) {
    using namespace edbrows_detail;
    const void* p = element_of(c, record);
    switch (c.kind) {
    case edb_kind::text:
        return ansi_to_qstring(edb_stored_text(std::string_view(static_cast<const char*>(p), static_cast<std::size_t>(c.width))));
    case edb_kind::int16: return QVariant(static_cast<int>(*static_cast<const std::int16_t*>(p)));
    case edb_kind::int32: return QVariant(static_cast<int>(*static_cast<const std::int32_t*>(p)));
    case edb_kind::float32: return QVariant(static_cast<double>(*static_cast<const float*>(p)));
    case edb_kind::float64: return QVariant(*static_cast<const double*>(p));
    case edb_kind::currency: {
        const std::int64_t v = static_cast<const currency*>(p)->tenthousandths;
        // The magnitude is taken in unsigned arithmetic, since negating the smallest 64-bit value
        // as a signed number would overflow.
        const std::uint64_t a = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        // The sign is written apart from the digits because a small amount has a whole part of 0
        // that cannot carry it: -5 becomes "-0.0005". The padding to four digits keeps 10005 as
        // "1.0005" and not "1.5".
        return QString::asprintf("%s%llu.%04llu", v < 0 ? "-" : "", static_cast<unsigned long long>(a / 10000),
                                 static_cast<unsigned long long>(a % 10000));
    }
    }
    return {};
}

// The assignments stand in the order edb_bind_row binds them, keys before fields, and columns not
// held are left out of both. The plan must have been filled by edb_plan_write, because table is
// dereferenced here. The where text enters the statement as it stands.
QString edb_write_plan::update(std::string_view where) const {
    QStringList sets;
    for (std::size_t i = 0; i < table->keys.size(); ++i)
        if (keyhere[i]) sets << QString::fromStdString(table->keys[i].name) + QStringLiteral("=?");
    for (std::size_t i = 0; i < table->fields.size(); ++i)
        if (fieldhere[i]) sets << QString::fromStdString(table->fields[i].name) + QStringLiteral("=?");
    return QStringLiteral("UPDATE ") + QString::fromLatin1(table->name.data(), static_cast<qsizetype>(table->name.size())) +
           QStringLiteral(" SET ") + sets.join(u',') + QStringLiteral(" WHERE ") +
           QString::fromLatin1(where.data(), static_cast<qsizetype>(where.size()));
}

// With 2 keys and 10 fields held the result is 12. As places count from 0, that is also the place
// of the first placeholder in the where text.
int edb_write_plan::held() const {
    int n = 0;
    for (bool b : keyhere) n += b ? 1 : 0;
    for (bool b : fieldhere) n += b ? 1 : 0;
    return n;
}

bool edb_plan_write(const QSqlDatabase& db, const edb_table& table, edb_write_plan& plan, std::string& error) {
    const QString name = QString::fromLatin1(table.name.data(), static_cast<qsizetype>(table.name.size()));
    QSqlQuery probe(db);
    // The condition is never true, so no row is fetched, yet the result still describes the
    // table's columns.
    if (!probe.exec(QStringLiteral("SELECT * FROM ") + name + QStringLiteral(" WHERE 1=0"))) {
        error = sql_error_text(probe.lastError());
        return false;
    }
    const QSqlRecord held = probe.record();
    // The plan is replaced only once the probe has succeeded. After a failure a fresh plan keeps
    // its null table, which write_group tests before it prepares the insert.
    plan = edb_write_plan{};
    // The plan keeps a pointer, not a copy, so the table must outlive it.
    plan.table = &table;
    QStringList names, marks;
    auto take = [&](const edb_column& c, std::vector<bool>& here) {
        const bool is = held.indexOf(QString::fromStdString(c.name)) >= 0;
        // One flag is pushed for each column, held or not, so the flags stay parallel to the
        // table's columns; names and marks grow only for held ones.
        here.push_back(is);
        if (is) {
            names << QString::fromStdString(c.name);
            marks << QStringLiteral("?");
        }
    };
    for (const edb_column& c : table.keys) take(c, plan.keyhere);
    for (const edb_column& c : table.fields) take(c, plan.fieldhere);
    plan.insert = QStringLiteral("INSERT INTO ") + name + QStringLiteral(" (") + names.join(u',') +
                  QStringLiteral(") VALUES (") + marks.join(u',') + u')';
    return true;
}

bool edb_bind_row(const edb_write_plan& plan, QSqlQuery& query, const std::vector<QVariant>& keys,
                  const void* record, const edb_mapper& mapper) {
    bool all = true;
    // Counts placeholders, not columns. If the second of three keys is not held, the third is
    // bound at place 1, matching the statement built from the same flags.
    int place = 0;
    auto missing = [&](const edb_column& c) {
        // The result turns false whether or not the box is shown; write_group then skips the
        // insert and takes the row number back.
        all = false;
        if (!mapper.silent && cfg.debugedb)
            msgbox("The table " + std::string(plan.table->name) + " has no column " + c.name + ".\r\nError during " +
                       std::string(mapper.name) + " ",
                   vbOKOnly, "File Conversion Error");
    };
    const edb_table& t = *plan.table;
    for (std::size_t i = 0; i < t.keys.size(); ++i) {
        if (!plan.keyhere[i]) {
            // A column marked later may be absent without failing the row.
            if (!t.keys[i].later) missing(t.keys[i]);
            continue;
        }
        // A key list shorter than the table's keys binds Null for the rest.
        query.bindValue(place++, i < keys.size() ? keys[i] : QVariant());
    }
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
        if (!plan.fieldhere[i]) {
            if (!t.fields[i].later) missing(t.fields[i]);
            continue;
        }
        query.bindValue(place++, edb_value(t.fields[i], record));
    }
    return all;
}

// The result runs parallel to table.fields, as edb_fill_record expects. Key columns are not looked
// up; callers that need one find it themselves.
std::vector<int> edb_plan_read(const QSqlRecord& record, const edb_table& table) {
    std::vector<int> places;
    places.reserve(table.fields.size());
    for (const edb_column& c : table.fields) places.push_back(record.indexOf(QString::fromStdString(c.name)));
    return places;
}

// The query must stand on a row, and places must come from edb_plan_read for this table and this
// query's record. A column that cannot be read does not stop the others, so a record may be filled
// in part when the result is false.
bool edb_fill_record(const edb_table& table, const std::vector<int>& places, const QSqlQuery& query, void* record) {
    using namespace edbrows_detail;
    bool all = true;
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const edb_column& c = table.fields[i];
        if (places[i] < 0) {
            all = false;
            continue;
        }
        const QVariant v = query.value(places[i]);
        if (v.isNull()) {
            all = false;
            continue;
        }
        void* p = element_of(c, record);
        switch (c.kind) {
        case edb_kind::text: {
            put_text(c, record, qstring_to_ansi(v.toString()));
            break;
        }
        case edb_kind::int16:
        case edb_kind::int32: {
            const std::optional<long long> n = edb_integer(v);
            // An out-of-range number is refused, not wrapped: 40000 in an int16 column would
            // otherwise be stored as -25536.
            if (!n || !in_range(*n, c.kind)) {
                all = false;
                break;
            }
            if (c.kind == edb_kind::int16)
                *static_cast<std::int16_t*>(p) = static_cast<std::int16_t>(*n);
            else
                *static_cast<std::int32_t*>(p) = static_cast<std::int32_t>(*n);
            break;
        }
        case edb_kind::float32:
        case edb_kind::float64: {
            bool ok = false;
            const double d = is_text(v) ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
            // The limit is tested before the narrowing below, as converting a double beyond
            // FLT_MAX to float is undefined. Blank text fails the conversion and leaves the field
            // alone.
            if (!ok || !std::isfinite(d) || (c.kind == edb_kind::float32 && std::fabs(d) > FLT_MAX)) {
                all = false;
                break;
            }
            if (c.kind == edb_kind::float32)
                *static_cast<float*>(p) = static_cast<float>(d);
            else
                *static_cast<double*>(p) = d;
            break;
        }
        case edb_kind::currency: {
            const std::optional<long long> n = edb_tenthousandths(v);
            if (!n) {
                all = false;
                break;
            }
            static_cast<currency*>(p)->tenthousandths = *n;
            break;
        }
        }
    }
    return all;
}

namespace edbrows_detail {

// The stores whose record tables this run has completed, and the columns looked for.
std::set<std::string> completed;
// Answers of edb_table_holds, keyed by store, table and column.
std::map<std::string, bool> seen;
// The constant exists so that the registration runs during static initialization. A state reset
// then forgets both caches, and the stores are looked at again.
const bool completed_reset = register_state_reset([] {
    completed.clear();
    seen.clear();
});

bool exec(sql_connection& c, const std::string& statement, std::string& error) {
    QSqlQuery q(c.db());
    if (q.exec(QString::fromStdString(statement))) return true;
    error = sql_error_text(q.lastError());
    return false;
}

// The columns a table holds now; nullopt when it cannot be queried (it is not there).
std::optional<QSqlRecord> held_columns(sql_connection& c, const edb_table& t) {
    // A missing table and any other query failure look the same to callers: complete skips the
    // table, and edb_table_holds answers false without remembering it.
    QSqlQuery probe(c.db());
    if (!probe.exec(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(t.name.data(), static_cast<qsizetype>(t.name.size())) +
                    QStringLiteral(" WHERE 1=0")))
        return std::nullopt;
    return probe.record();
}

// The indexes over the columns added to the record tables.
const std::vector<std::string>& added_indexes() {
    // Built once, by picking the statements that mention either index name. The texts come from
    // the SQLite schema, and complete runs them whichever engine is connected.
    static const std::vector<std::string> indexes = [] {
        std::vector<std::string> out;
        for (const std::string& s : edb_schema(sql_engine::sqlite))
            if (s.find("barlines_place") != std::string::npos || s.find("releases_key") != std::string::npos)
                out.push_back(s);
        return out;
    }();
    return indexes;
}

bool talvern_tables(const sql_connection& c) { return c.engine() == sql_engine::sqlite || c.postgres(); }

bool complete(sql_connection& c, std::string& error) {
    const sql_engine engine = c.postgres() ? sql_engine::postgres : sql_engine::sqlite;
    for (const edb_table* t : {&edb_jobs(), &edb_releases(), &edb_barlines(), &edb_materials()}) {
        const std::optional<QSqlRecord> held = held_columns(c, *t);
        // A table that is not there is passed over; creating tables is left to edb_make_tables.
        if (!held) continue;
        for (const auto* list : {&t->keys, &t->fields})
            for (const edb_column& col : *list) {
                // Columns already held are skipped, so a pass cut short by an error can be
                // repeated and takes up the remaining ones.
                if (held->indexOf(QString::fromStdString(col.name)) >= 0) continue;
                const std::string add = "ALTER TABLE " + std::string(t->name) + " ADD COLUMN " + col.name + " " +
                                        edb_column_type(col, engine);
                if (!exec(c, add, error)) {
                    // Another workstation may have added it meanwhile.
                    const std::optional<QSqlRecord> now = held_columns(c, *t);
                    if (!now || now->indexOf(QString::fromStdString(col.name)) < 0) return false;
                    // The column is there after all, so the message of the failed ALTER must not
                    // reach a caller that gets true.
                    error.clear();
                }
                // Follows the new column at once, since lists are read in order of place. Only
                // Null places are filled, which spares those another workstation has already
                // written.
                if (t == &edb_barlines() && col.name == "place" &&
                    !exec(c, "UPDATE Barlines SET place=line WHERE place IS NULL", error))
                    return false;
            }
    }
    for (const std::string& s : added_indexes()) {
        std::string ignored;
        exec(c, s, ignored); // an index only speeds the reads; a table not there has none
    }
    // An earlier look may have remembered a column as absent that has just been added. Without
    // this, barlines_order would go on sorting by line alone.
    seen.clear();
    return true;
}

} // namespace edbrows_detail

bool edb_table_holds(sql_connection& connection, const edb_table& table, std::string_view column) {
    using namespace edbrows_detail;
    // The connection text is part of the key, so an answer for one store is not used for another.
    const std::string key = edb_connect_text() + "|" + std::string(table.name) + "|" + std::string(column);
    if (const auto found = seen.find(key); found != seen.end()) return found->second;
    const std::optional<QSqlRecord> held = held_columns(connection, table);
    // A failed look is not cached, so a table created later in the run is still found.
    if (!held) return false;
    const bool holds = held->indexOf(QString::fromLatin1(column.data(), static_cast<qsizetype>(column.size()))) >= 0;
    seen[key] = holds;
    return holds;
}

bool edb_complete_tables(sql_connection& connection, std::string& error) {
    using namespace edbrows_detail;
    // A closed connection, or an engine whose tables are managed elsewhere, counts as success:
    // there is nothing to do, and the caller goes on.
    if (!connection.is_open() || !talvern_tables(connection)) return true;
    const std::string store = edb_connect_text();
    if (completed.count(store)) return true;
    if (!complete(connection, error)) return false;
    // Recorded only after success, so a store whose completion failed is tried again at the next
    // call.
    completed.insert(store);
    return true;
}

bool edb_make_tables(sql_connection& connection, std::string& error) {
    using namespace edbrows_detail;
    if (!connection.is_open() || !talvern_tables(connection)) return true;
    const std::vector<std::string> schema = edb_schema(connection.postgres() ? sql_engine::postgres : sql_engine::sqlite);
    // The tables first, then their missing columns, then the indexes (some over those columns).
    for (const std::string& s : schema)
        if (s.rfind("CREATE TABLE", 0) == 0 && !exec(connection, s, error)) return false;
    // Does nothing for a store already completed in this run. A failure here ends the work before
    // any index statement of the schema is run.
    if (!edb_complete_tables(connection, error)) return false;
    // Unlike in complete, a failing index statement is reported here and makes the result false.
    for (const std::string& s : schema)
        if (s.rfind("CREATE TABLE", 0) != 0 && !exec(connection, s, error)) return false;
    return true;
}

} // namespace tlv
