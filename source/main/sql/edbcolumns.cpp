// The column tables of the four record tables and their schema.
#include "sql/edbcolumns.h"
#include "sql/edbusers.h"

#include "records/barline.h"
#include "records/jobline.h"
#include "records/matline.h"

#include <cassert>
#include <stdexcept>

namespace tlv {

namespace edbcolumns_detail {

// Looks a field up by its exact, case-sensitive name with a linear walk through the layout of R.
// col() stores the address of the result in the column, so the list behind
// record_layout<R>::fields() has to live as long as the tables do.
template <class R>
const field_desc& field_of(std::string_view name) {
    for (const field_desc& f : record_layout<R>::fields())
        if (f.name == name) return f;
    // A name missing from the layout is only noticed at run time, when the table naming it is
    // first built. The exception then leaves the static table in its accessor unbuilt, so the next
    // call tries again and throws again.
    throw std::logic_error("no field " + std::string(name));
}

// Numeric kinds map one to one; every other field kind falls to text, and col() then takes the
// column width from the field.
edb_kind kind_of(const field_desc& f) {
    switch (f.kind) {
    case field_kind::int16: return edb_kind::int16;
    case field_kind::int32: return edb_kind::int32;
    case field_kind::float32: return edb_kind::float32;
    case field_kind::float64: return edb_kind::float64;
    case field_kind::currency: return edb_kind::currency;
    default: return edb_kind::text;
    }
}

// Column `column` from element `element` of field `fieldname` of R.
template <class R>
edb_column col(std::string column, std::string_view fieldname, int element = 0) {
    const field_desc& f = field_of<R>(fieldname);
    // Elements count from 0, so a column such as dim12, which reads element 12, needs a field of
    // at least 13 elements.
    assert(element >= 0 && element < f.count);
    const edb_kind kind = kind_of(f);
    // Only text columns carry a width; numeric ones get 0, and type_of() does not read it for
    // them.
    return edb_column{std::move(column), kind, kind == edb_kind::text ? f.width : 0, &f, element};
}

// The columns of a 20 x 4 totals field: `prefix` followed by the row and the column (row 20,
// column 1 is prefix + "201"), each cell (r, c) at element (c - 1) * 20 + r - 1.
template <class R>
void totals_columns(std::vector<edb_column>& c, const std::string& prefix, std::string_view fieldname, int fromrow,
                    int torow) {
    // The elements run down the rows first, 20 per column: row 20, column 1 is element 19, row 1,
    // column 2 is element 20, and row 20, column 4 is element 79. The names need no separator
    // because the column is a single digit: "111" can only be row 11, column 1.
    for (int r = fromrow; r <= torow; ++r)
        for (int k = 1; k <= 4; ++k)
            c.push_back(col<R>(prefix + std::to_string(r) + std::to_string(k), fieldname, (k - 1) * 20 + r - 1));
}

// The null field pointer marks a column with no record field behind it, so its value cannot be
// found through the record layout as that of a col() column can.
edb_column key(std::string column, edb_kind kind, int width = 0) {
    return edb_column{std::move(column), kind, width, nullptr, 0};
}

// The columns from `from` on were added after the tables' first form.
void added_later(std::vector<edb_column>& c, std::size_t from) {
    // Flags everything from the index to the end of the list, so the later columns have to stand
    // together behind the first ones.
    for (std::size_t i = from; i < c.size(); ++i) c[i].later = true;
}

edb_table make_jobs() {
    edb_table t{"Jobs", {key("line", edb_kind::int32), key("barest", edb_kind::int32), key("jobactive", edb_kind::int16)}, {}};
    auto& c = t.fields;
    for (const char* n : {"Jobnumber", "Jobname", "szish", "lenim", "customer"}) c.push_back(col<jobline>(n, n));
    c.push_back(col<jobline>("contracttons", "contracttons"));
    for (const char* n : {"startdate", "biddate", "location1", "location2", "Citystzip", "pojobno", "phoneno", "dot",
                          "idno", "inspectedby", "contact", "fabrule"})
        c.push_back(col<jobline>(n, n));
    // The names count from 1 and the elements from 0: enotes1 is element 0 and enotes10 is element
    // 9.
    for (int i = 1; i <= 10; ++i) c.push_back(col<jobline>("enotes" + std::to_string(i), "enotes", i - 1));
    c.push_back(col<jobline>("customerjobno", "customerjobno"));
    c.push_back(col<jobline>("highestloadnumber", "highestloadnumber"));
    c.push_back(col<jobline>("loadcolor", "loadcolor"));
    c.push_back(col<jobline>("companyindex", "companyindex"));
    for (const char* n : {"jobcolor", "muswitch", "mtrrequired", "jobscrap", "roundtaglenroundcu", "jobcomparetothises"})
        c.push_back(col<jobline>(n, n));
    // The fields the job master file keeps beside them: the totals, the save stamps, the
    // reserved values.
    const std::size_t later = c.size();
    // All 20 rows are later columns here, 80 in number from jobtotals11 to jobtotals204.
    totals_columns<jobline>(c, "jobtotals", "jobtotals", 1, 20);
    for (const char* n : {"jobmarker", "jobupdcount", "jobx3"}) c.push_back(col<jobline>(n, n));
    for (int i = 1; i <= 8; ++i) c.push_back(col<jobline>("jobx8" + std::to_string(i), "jobx8", i - 1));
    added_later(c, later);
    return t;
}

edb_table make_releases() {
    edb_table t{"Releases", {key("line", edb_kind::int32), key("jobnumber", edb_kind::text, 8)}, {}};
    auto& c = t.fields;
    for (const char* n : {"Releasenumber", "Materialusage", "Matcode", "grade", "datetagged", "dwgno", "revision",
                          "orderno", "dateordered", "datetodeliver", "datetofab", "fablocation", "fabinfo", "inputby"})
        c.push_back(col<relline>(n, n));
    for (int i = 1; i <= 10; ++i) c.push_back(col<relline>("notes" + std::to_string(i), "notes", i - 1));
    for (const char* n : {"relcolor", "shipperno", "relsymbol", "shipperloadno", "lasttagnumber", "reldescriptor",
                          "relbiditem", "lightbenttotallbs", "epoxytotallbs", "epoxytotallbsshipp"})
        c.push_back(col<relline>(n, n));
    // Row 20 of reltotals, the release totals (totals201 ... totals204).
    totals_columns<relline>(c, "totals", "reltotals", 20, 20);
    // The fields the release file keeps beside them: the short release number, the rows by
    // size, the older load number, the reserved values.
    const std::size_t later = c.size();
    c.push_back(col<relline>("relno", "relno"));
    // Shares the prefix with the row 20 columns above, so the range stops at 19; including row 20
    // would name totals201 to totals204 twice in one table.
    totals_columns<relline>(c, "totals", "reltotals", 1, 19);
    c.push_back(col<relline>("oldloadno", "oldloadno"));
    for (int i = 1; i <= 7; ++i) c.push_back(col<relline>("relx7" + std::to_string(i), "relx7", i - 1));
    added_later(c, later);
    return t;
}

edb_table make_barlines() {
    // `place`: the line's place in its list (1, 2, ...), which the readers order by, so a list
    // comes back in the order it was written whatever its `line` fields hold.
    edb_table t{"Barlines",
                {key("bardetest", edb_kind::int32), key("backupnumber", edb_kind::int16), key("releasenumber", edb_kind::text, 12),
                 key("place", edb_kind::int32)},
                {}};
    // Index 3 is place, the last key; the three keys before it stay unflagged. A key inserted
    // ahead of place would shift this index.
    added_later(t.keys, 3);
    auto& c = t.fields;
    for (const char* n : {"fab", "lab", "ep", "adde", "structure", "req", "line", "code", "plusminus", "times", "qty",
                          "szgr", "taglen", "cutlen", "mark", "typ", "comment"})
        c.push_back(col<barline>(n, n));
    // Here the column number is the element number, unlike the notes columns: dim1 is element 1.
    // Element 0 gets its own column, dim0, among the later ones.
    for (int i = 1; i <= 12; ++i) c.push_back(col<barline>("dim" + std::to_string(i), "dim", i));
    for (const char* n : {"markexists", "varygroup", "k9", "rccode", "rcshoplen", "lineweightlbs"})
        c.push_back(col<barline>(n, n));
    // Numbered like dim: dfinputs1 is element 1 and dfinputs49 is element 49, with element 0 added
    // below as dfinputs0.
    for (int i = 1; i <= 49; ++i) c.push_back(col<barline>("dfinputs" + std::to_string(i), "dfinputs", i));
    for (const char* n : {"noteonnextline", "taglenentered", "cutlenentered", "callno", "functiongroup",
                          "calloutondrawing", "acclbs", "accunits", "accdesc", "cadentityhandle", "cadautolabelfcnco",
                          "estmult", "detlabel", "commentexpanded"})
        c.push_back(col<barline>(n, n));
    // The fields the list file keeps beside them.
    const std::size_t later = c.size();
    c.push_back(col<barline>("dim0", "dim", 0));
    c.push_back(col<barline>("dfinputs0", "dfinputs", 0));
    for (const char* n : {"relcode", "holddims"}) c.push_back(col<barline>(n, n));
    added_later(c, later);
    return t;
}

edb_table make_materials() {
    edb_table t{"Materials", {key("line", edb_kind::int32)}, {}};
    auto& c = t.fields;
    for (const char* n : {"category", "ish", "mat6", "mat12", "wtfactor", "lbsperunit", "priceunits", "price1",
                          "price2", "price3", "fabcode", "keycode"})
        c.push_back(col<matline>(n, n));
    // Column and field names differ in their first letter's case here, so they are passed
    // separately; field_of() would not find the lower-case form.
    c.push_back(col<matline>("tagsizetoprint", "Tagsizetoprint"));
    c.push_back(col<matline>("taggradetoprint", "Taggradetoprint"));
    c.push_back(col<matline>("millcerttoprint", "Millcerttoprint"));
    for (const char* n : {"sqftper", "mathashcode", "qtyperbag", "tagqtyperbundle"}) c.push_back(col<matline>(n, n));
    c.push_back(col<matline>("qbiitemname", "Qbiitemname"));
    c.push_back(col<matline>("matx12", "matx12"));
    // Flags just the last column, matx12, so a column appended after it would take the flag in its
    // place.
    added_later(c, c.size() - 1);
    return t;
}

// The engine matters only for currency: SQLite gets plain NUMERIC, other engines an exact decimal
// of 19 digits, 4 of them after the point.
std::string type_of(const edb_column& c, sql_engine engine) {
    switch (c.kind) {
    case edb_kind::text: return "VARCHAR(" + std::to_string(c.width) + ")";
    case edb_kind::int16: return "SMALLINT";
    case edb_kind::int32: return "INTEGER";
    case edb_kind::float32: return "REAL";
    case edb_kind::float64: return "DOUBLE PRECISION";
    case edb_kind::currency: return engine == sql_engine::sqlite ? "NUMERIC" : "NUMERIC(19,4)";
    }
    // Reached only by a kind outside the cases above, since each of those returns.
    return "INTEGER";
}

} // namespace edbcolumns_detail

std::string edb_column_type(const edb_column& c, sql_engine engine) { return edbcolumns_detail::type_of(c, engine); }

namespace edbcolumns_detail {

// Lists the keys before the fields, giving for Jobs "(line INTEGER, barest INTEGER, jobactive
// SMALLINT, ...". No column is declared unique or a primary key. On a table that already exists
// the statement does nothing, so it adds no later columns to it.
std::string create_table(const edb_table& t, sql_engine engine) {
    std::string s = "CREATE TABLE IF NOT EXISTS " + std::string(t.name) + " (";
    bool first = true;
    for (const auto* list : {&t.keys, &t.fields})
        for (const edb_column& c : *list) {
            // The flag spans both lists, so a comma also separates the last key from the first
            // field.
            s += (first ? "" : ", ") + c.name + " " + type_of(c, engine);
            first = false;
        }
    return s + ")";
}

} // namespace edbcolumns_detail

// Built on the first call and kept until the program ends, so callers may hold the reference and
// the pointers to its columns. The other three accessors work the same way.
const edb_table& edb_jobs() {
    static const edb_table t = edbcolumns_detail::make_jobs();
    return t;
}
const edb_table& edb_releases() {
    static const edb_table t = edbcolumns_detail::make_releases();
    return t;
}
const edb_table& edb_barlines() {
    static const edb_table t = edbcolumns_detail::make_barlines();
    return t;
}
const edb_table& edb_materials() {
    static const edb_table t = edbcolumns_detail::make_materials();
    return t;
}

// The statements have to run in the order returned, because each index needs its table to exist.
std::vector<std::string> edb_schema(sql_engine engine) {
    using edbcolumns_detail::create_table;
    std::vector<std::string> s;
    for (const edb_table* t : {&edb_jobs(), &edb_releases(), &edb_barlines(), &edb_materials()})
        s.push_back(create_table(*t, engine));
    // Needs the place column in Barlines, which is flagged as later. As the index holds
    // UPPER(releasenumber), a query has to compare that same expression to search by release
    // through it.
    s.push_back("CREATE INDEX IF NOT EXISTS barlines_place ON Barlines (bardetest, UPPER(releasenumber), place)");
    s.push_back("CREATE INDEX IF NOT EXISTS releases_job ON Releases (UPPER(jobnumber), line)");
    // Unlike the job index above, this one also trims, so it serves lookups that compare
    // UPPER(TRIM(releasenumber)), whatever the job.
    s.push_back("CREATE INDEX IF NOT EXISTS releases_key ON Releases (UPPER(TRIM(releasenumber)))");
    s.push_back("CREATE INDEX IF NOT EXISTS jobs_kind ON Jobs (barest, line)");
    for (std::string& statement : edb_user_schema(engine)) s.push_back(std::move(statement));
    return s;
}

} // namespace tlv
