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

template <class R>
const field_desc& field_of(std::string_view name) {
    for (const field_desc& f : record_layout<R>::fields())
        if (f.name == name) return f;
    throw std::logic_error("no field " + std::string(name));
}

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
edb_column col(std::string column, std::string_view fieldname, int element = 0, bool cleaned = false) {
    const field_desc& f = field_of<R>(fieldname);
    assert(element >= 0 && element < f.count);
    const edb_kind kind = kind_of(f);
    return edb_column{std::move(column), kind, kind == edb_kind::text ? f.width : 0, &f, element, cleaned};
}

edb_column key(std::string column, edb_kind kind, int width = 0) {
    return edb_column{std::move(column), kind, width, nullptr, 0, false};
}

edb_table make_jobs() {
    edb_table t{"Jobs", {key("line", edb_kind::int32), key("barest", edb_kind::int32), key("jobactive", edb_kind::int16)}, {}};
    auto& c = t.fields;
    for (const char* n : {"Jobnumber", "Jobname", "szish", "lenim", "customer"}) c.push_back(col<jobline>(n, n, 0, true));
    c.push_back(col<jobline>("contracttons", "contracttons"));
    for (const char* n : {"startdate", "biddate", "location1", "location2", "Citystzip", "pojobno", "phoneno", "dot",
                          "idno", "inspectedby", "contact", "fabrule"})
        c.push_back(col<jobline>(n, n, 0, true));
    for (int i = 1; i <= 10; ++i) c.push_back(col<jobline>("enotes" + std::to_string(i), "enotes", i - 1, true));
    c.push_back(col<jobline>("customerjobno", "customerjobno"));
    c.push_back(col<jobline>("highestloadnumber", "highestloadnumber"));
    c.push_back(col<jobline>("loadcolor", "loadcolor"));
    c.push_back(col<jobline>("companyindex", "companyindex"));
    for (const char* n : {"jobcolor", "muswitch", "mtrrequired", "jobscrap", "roundtaglenroundcu", "jobcomparetothises"})
        c.push_back(col<jobline>(n, n));
    return t;
}

edb_table make_releases() {
    edb_table t{"Releases", {key("line", edb_kind::int32), key("jobnumber", edb_kind::text, 8)}, {}};
    auto& c = t.fields;
    for (const char* n : {"Releasenumber", "Materialusage", "Matcode", "grade", "datetagged", "dwgno", "revision",
                          "orderno", "dateordered", "datetodeliver", "datetofab", "fablocation", "fabinfo", "inputby"})
        c.push_back(col<relline>(n, n, 0, true));
    for (int i = 1; i <= 10; ++i) c.push_back(col<relline>("notes" + std::to_string(i), "notes", i - 1, true));
    for (const char* n : {"relcolor", "shipperno", "relsymbol", "shipperloadno", "lasttagnumber", "reldescriptor",
                          "relbiditem", "lightbenttotallbs", "epoxytotallbs", "epoxytotallbsshipp"})
        c.push_back(col<relline>(n, n));
    // Row 20 of reltotals, the release totals; element (20, c) lies at (c - 1) * 20 + 19.
    for (int k = 1; k <= 4; ++k) c.push_back(col<relline>("totals20" + std::to_string(k), "reltotals", (k - 1) * 20 + 19));
    return t;
}

edb_table make_barlines() {
    edb_table t{"Barlines",
                {key("bardetest", edb_kind::int32), key("backupnumber", edb_kind::int16), key("releasenumber", edb_kind::text, 12)},
                {}};
    auto& c = t.fields;
    for (const char* n : {"fab", "lab", "ep", "adde", "structure", "req", "line", "code", "plusminus", "times", "qty",
                          "szgr", "taglen", "cutlen", "mark", "typ", "comment"})
        c.push_back(col<barline>(n, n));
    for (int i = 1; i <= 12; ++i) c.push_back(col<barline>("dim" + std::to_string(i), "dim", i));
    for (const char* n : {"markexists", "varygroup", "k9", "rccode", "rcshoplen", "lineweightlbs"})
        c.push_back(col<barline>(n, n));
    for (int i = 1; i <= 49; ++i) c.push_back(col<barline>("dfinputs" + std::to_string(i), "dfinputs", i));
    for (const char* n : {"noteonnextline", "taglenentered", "cutlenentered", "callno", "functiongroup",
                          "calloutondrawing", "acclbs", "accunits", "accdesc", "cadentityhandle", "cadautolabelfcnco",
                          "estmult", "detlabel", "commentexpanded"})
        c.push_back(col<barline>(n, n));
    return t;
}

edb_table make_materials() {
    edb_table t{"Materials", {key("line", edb_kind::int32)}, {}};
    auto& c = t.fields;
    for (const char* n : {"category", "ish", "mat6", "mat12", "wtfactor", "lbsperunit", "priceunits", "price1",
                          "price2", "price3", "fabcode", "keycode"})
        c.push_back(col<matline>(n, n));
    c.push_back(col<matline>("tagsizetoprint", "Tagsizetoprint"));
    c.push_back(col<matline>("taggradetoprint", "Taggradetoprint"));
    c.push_back(col<matline>("millcerttoprint", "Millcerttoprint"));
    for (const char* n : {"sqftper", "mathashcode", "qtyperbag", "tagqtyperbundle"}) c.push_back(col<matline>(n, n));
    c.push_back(col<matline>("qbiitemname", "Qbiitemname"));
    return t;
}

std::string type_of(const edb_column& c, sql_engine engine) {
    switch (c.kind) {
    case edb_kind::text: return "VARCHAR(" + std::to_string(c.width) + ")";
    case edb_kind::int16: return "SMALLINT";
    case edb_kind::int32: return "INTEGER";
    case edb_kind::float32: return "REAL";
    case edb_kind::float64: return "DOUBLE PRECISION";
    case edb_kind::currency: return engine == sql_engine::sqlite ? "NUMERIC" : "NUMERIC(19,4)";
    }
    return "INTEGER";
}

std::string create_table(const edb_table& t, sql_engine engine) {
    std::string s = "CREATE TABLE IF NOT EXISTS " + std::string(t.name) + " (";
    bool first = true;
    for (const auto* list : {&t.keys, &t.fields})
        for (const edb_column& c : *list) {
            s += (first ? "" : ", ") + c.name + " " + type_of(c, engine);
            first = false;
        }
    return s + ")";
}

} // namespace edbcolumns_detail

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

std::vector<std::string> edb_schema(sql_engine engine) {
    using edbcolumns_detail::create_table;
    std::vector<std::string> s;
    for (const edb_table* t : {&edb_jobs(), &edb_releases(), &edb_barlines(), &edb_materials()})
        s.push_back(create_table(*t, engine));
    s.push_back("CREATE INDEX IF NOT EXISTS barlines_list ON Barlines (bardetest, UPPER(releasenumber), line)");
    s.push_back("CREATE INDEX IF NOT EXISTS releases_job ON Releases (UPPER(jobnumber), line)");
    s.push_back("CREATE INDEX IF NOT EXISTS releases_name ON Releases (UPPER(releasenumber))");
    s.push_back("CREATE INDEX IF NOT EXISTS jobs_kind ON Jobs (barest, line)");
    for (std::string& statement : edb_user_schema(engine)) s.push_back(std::move(statement));
    return s;
}

} // namespace tlv
