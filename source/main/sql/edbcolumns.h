// The columns of the SQL tables Jobs, Releases, Barlines and Materials: one table per record,
// in the order the row writers fill them, each column tied to its record field (and element)
// through the record's field table. Every field of a record, each element of it, has its
// column: a record comes back from the store as it was written. The row mappers, the readers and the schema of the
// embedded database all walk these tables; table names come only from here.
#pragma once

#include "platform/sqldb.h"
#include "records/fieldtable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

enum class edb_kind : std::uint8_t { text, int16, int32, float32, float64, currency };

struct edb_column {
    std::string name;     // as the writer spells it; matched without regard to case
    edb_kind kind;
    int width = 0;        // characters of a text column
    const field_desc* field = nullptr; // nullptr: a key column the caller fills
    int element = 0;      // 0-based element of the field, in disk order
    // A column added to the tables after their first form: a table another server's
    // administrator made without it keeps its rows without it (Talvern adds it to its own).
    bool later = false;
};

struct edb_table {
    std::string_view name;
    std::vector<edb_column> keys;   // filled by the caller, never read into the record
    std::vector<edb_column> fields; // from and to the record
};

const edb_table& edb_jobs();
const edb_table& edb_releases();
const edb_table& edb_barlines();
const edb_table& edb_materials();

// The SQL type of a column on an engine: VARCHAR of a text's width, SMALLINT, INTEGER, ...
std::string edb_column_type(const edb_column& column, sql_engine engine);

// CREATE TABLE IF NOT EXISTS statements (and the indexes of the lookups) of the four tables,
// then those of the account, preference and lock tables, for an engine; text columns take their field's width, numbers their kinds.
std::vector<std::string> edb_schema(sql_engine engine);

} // namespace tlv
