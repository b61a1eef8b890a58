// The record writers and readers of the SQL store.
#include "sql/edbtwin.h"

#include "barlist/linecompare.h"
#include "common/files.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "records/matline.h"
#include "sql/edbconnect.h"
#include "sql/edbrows.h"
#include "sql/edbusers.h"
#include "common/number.h"
#include "store/jobtotals.h"
#include "store/parmslines.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <set>
#include <initializer_list>

namespace tlv {

namespace edbtwin_detail {

constexpr int materials_lines = 1500;

enum class step { done, skipped, end };

// Prepares and runs one statement with its bound values. A failure asks whether to go on.
step run(edb_operation& op, QSqlQuery& q, const QString& sql, std::initializer_list<QVariant> values) {
    if (!op.connected()) return op.goon_unconnected() ? step::skipped : step::end;
    bool ok = q.prepare(sql);
    if (ok) {
        int i = 0;
        for (const QVariant& v : values) q.bindValue(i++, v);
        ok = q.exec();
    }
    if (ok) return step::done;
    return op.goon(q.lastError()) ? step::skipped : step::end;
}

// Opens the write transaction. On PostgreSQL the writers of one group also take a lock named
// after it, so two saves of the same group follow each other instead of both deleting the old
// rows and both adding theirs.
step begin(edb_operation& op, const std::string& group) {
    if (!op.connected()) return op.goon_unconnected() ? step::skipped : step::end;
    // An account deleted while logged in here writes nothing more (a store operation asked
    // once, when it began).
    if (!op.shared() && !edb_account_writes(op)) return step::end;
    std::string error;
    // Inside a store operation's transaction the writer's work is part of it.
    if (!op.shared() && !op.connection().begin(error)) return op.goon(error) ? step::skipped : step::end;
    if (!op.connection().postgres()) return step::done;
    QSqlQuery q(op.connection().db());
    return run(op, q, QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?))"), {ansi_to_qstring(group)});
}

step commit(edb_operation& op) {
    if (op.shared() || !op.connection().in_transaction()) return step::done;
    std::string error;
    if (op.connection().commit(error)) return step::done;
    op.connection().rollback();
    op.goon(error);
    return step::end;
}

QString table_name(const edb_table& t) {
    return QString::fromLatin1(t.name.data(), static_cast<qsizetype>(t.name.size()));
}

// The line number with the blank or minus sign of a number joined into a message.
std::string signed_number(std::int32_t n) {
    return (n < 0 ? "" : " ") + std::to_string(n);
}

void completion_box(const std::string& text) {
    if (cfg.debugedb) msgbox(text, vbOKOnly, "File Conversion");
}

// One writer's replacement of a group: delete the group's rows, then add one row per record
// that `kept` accepts, in one transaction. `keys` gives a record's key values for its running
// number; the number is taken back when the mapper reports a column the table lacks.
template <class R>
store_result write_group(edb_operation& op, const edb_table& table, const std::string& group,
                         const QString& where, std::initializer_list<QVariant> filter,
                         const std::vector<R>& records, const std::function<bool(const R&)>& kept,
                         const std::function<std::vector<QVariant>(const R&, std::int32_t, std::size_t)>& keys,
                         const edb_mapper& mapper, const std::function<std::string(const R&)>& completed) {
    op.connect();
    if (begin(op, group) == step::end) return op.result();
    {
        QSqlQuery del(op.connection().db());
        if (run(op, del, QStringLiteral("DELETE FROM ") + table_name(table) + QStringLiteral(" WHERE ") + where,
                filter) == step::end)
            return op.result();
    }
    edb_write_plan plan;
    if (op.connected()) {
        std::string error;
        if (!edb_plan_write(op.connection().db(), table, plan, error) && !op.goon(error)) return op.result();
    } else if (!op.goon_unconnected()) {
        return op.result();
    }
    QSqlQuery insert(op.connection().db());
    const bool prepared = plan.table && insert.prepare(plan.insert);
    if (plan.table && !prepared && !op.goon(insert.lastError())) return op.result();
    std::int32_t number = 0;
    for (std::size_t i = 1; i < records.size(); ++i) {
        const R& record = records[i];
        if (!kept(record)) continue;
        ++number;
        if (!prepared) {
            if (!op.goon(op.connected() ? "The table " + std::string(table.name) + " cannot be written" : op.connect_error()))
                return op.result();
            continue;
        }
        const bool whole = edb_bind_row(plan, insert, keys(record, number, i), &record, mapper);
        if (completed) completion_box(completed(record));
        if (!whole) {
            --number;
            continue;
        }
        if (!insert.exec() && !op.goon(insert.lastError())) return op.result();
    }
    commit(op);
    return op.result();
}

// Runs a query whose rows a reader walks; false when the operation ends.
bool open_query(edb_operation& op, QSqlQuery& q, const QString& sql, std::initializer_list<QVariant> values,
                bool& ran) {
    q.setForwardOnly(true);
    const step s = run(op, q, sql, values);
    ran = s == step::done;
    return s != step::end;
}

// Reads every row of a query into records 1..n of `out` (element 0 empty). False when the
// operation ended.
template <class R>
bool read_rows(edb_operation& op, QSqlQuery& q, const edb_table& table, std::vector<R>& out) {
    out.assign(1, R{});
    const std::vector<int> places = edb_plan_read(q.record(), table);
    while (true) {
        if (!q.next()) {
            if (q.lastError().isValid() && !op.goon(q.lastError())) return false;
            break;
        }
        out.emplace_back();
        edb_fill_record(table, places, q, &out.back());
    }
    return true;
}

// The order of a list's rows: their places (a store another server's administrator made
// without them, their `line`).
QString barlines_order(edb_operation& op) {
    return op.connected() && edb_table_holds(op.connection(), edb_barlines(), "place") ? QStringLiteral("place, line")
                                                                                         : QStringLiteral("line");
}

std::string release_key(std::string_view name) {
    return edb_clean(filenamenodatdet(name));
}

std::string job_key(std::string_view job) {
    return ucase(edb_clean(job));
}

// The job kind of a list's job: an estimate's job is an estimating job, any other list's a
// bar-listing one (detailing lists belong to the bar-listing jobs).
std::int32_t jobkindof(std::string_view list) {
    return listkindof(list) == edb_estimate_kind ? edb_estimate_kind : edb_barlist_kind;
}

// Reads every job row of a query into records 1..n of `out`; `unweighed` marks each row
// written before the table held the job totals (its cell (20, 1) is Null). False when the
// operation ended.
bool read_jobs(edb_operation& op, QSqlQuery& q, std::vector<jobline>& out, std::vector<bool>& unweighed) {
    out.assign(1, jobline{});
    unweighed.assign(1, false);
    const std::vector<int> places = edb_plan_read(q.record(), edb_jobs());
    const int totals = q.record().indexOf(QStringLiteral("jobtotals201"));
    while (true) {
        if (!q.next()) {
            if (q.lastError().isValid() && !op.goon(q.lastError())) return false;
            break;
        }
        out.emplace_back();
        edb_fill_record(edb_jobs(), places, q, &out.back());
        unweighed.push_back(totals < 0 || q.value(totals).isNull());
    }
    return true;
}

// A job row written before the table held the job totals has none: its totals are those of
// its releases' rows, summed as the job master's totals are (an estimate release left out), as
// they were given before. `job` names the one job of `jobs` to sum for ("" for all); only the
// jobs `unweighed` marks are summed. False when the operation ended.
bool add_release_totals(edb_operation& op, std::vector<jobline>& jobs, const std::string& job,
                        const std::vector<bool>& unweighed, std::int32_t jobkind) {
    if (jobkind != edb_barlist_kind) return true; // an estimate's totals are its estimating list's
    bool any = false;
    for (std::size_t k = 1; k < jobs.size() && k < unweighed.size(); ++k) any = any || unweighed[k];
    if (!any) return true;
    // The columns the sum needs: the job key, the release number (an estimate release is left
    // out) and the release totals.
    static const QString columns = [] {
        QString list = QStringLiteral("jobnumber");
        for (const edb_column& c : edb_releases().fields)
            if (c.field && (c.field->name == "Releasenumber" || c.field->name == "reltotals"))
                list += QStringLiteral(", ") + QString::fromStdString(c.name);
        return list;
    }();
    QSqlQuery q(op.connection().db());
    bool ran = false;
    const bool one = !job.empty();
    if (!open_query(op, q,
                    one ? QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Releases WHERE UPPER(jobnumber)=UPPER(?)")
                        : QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Releases"),
                    one ? std::initializer_list<QVariant>{ansi_to_qstring(job_key(job))} : std::initializer_list<QVariant>{},
                    ran))
        return false;
    if (!ran) return true;
    std::map<std::string, std::vector<std::size_t>> places;
    for (std::size_t k = 1; k < jobs.size(); ++k) {
        if (k >= unweighed.size() || !unweighed[k]) continue;
        jobs[k].jobtotals = {};
        if (!isblank(jobs[k].Jobnumber)) places[job_key(jobs[k].Jobnumber.view())].push_back(k);
    }
    const std::vector<int> fields = edb_plan_read(q.record(), edb_releases());
    const int jobplace = q.record().indexOf(QStringLiteral("jobnumber"));
    if (jobplace < 0) return true;
    while (q.next()) {
        const auto found = places.find(job_key(qstring_to_ansi(q.value(jobplace).toString())));
        if (found == places.end()) continue;
        relline rel{};
        edb_fill_record(edb_releases(), fields, q, &rel);
        for (const std::size_t k : found->second) addreltotalstojob(jobs[k], rel);
    }
    if (q.lastError().isValid() && !op.goon(q.lastError())) return false;
    return true;
}

} // namespace edbtwin_detail

store_result edb_twin::EDBfputahbarlst(std::string_view name, const std::vector<barline>& lines) {
    using namespace edbtwin_detail;
    if (cfg.readonlymode) return {};
    edb_operation op("EDBfputahbarlst", "File Conversion Error");
    const std::string key = release_key(name);
    // The kind its name gives (.DAT, .DET, an estimate), whatever screen writes it.
    const std::int32_t kind = listkindof(name);
    const QString qkey = ansi_to_qstring(key);
    return write_group<barline>(
        op, edb_barlines(), "Barlines/" + std::to_string(kind) + "/" + key,
        QStringLiteral("UPPER(releasenumber)=UPPER(?) AND bardetest=?"), {qkey, kind}, lines,
        // Every line the file holds, an empty one too, each at its place: the list reads back
        // as the file does.
        [](const barline&) { return true; },
        [&](const barline&, std::int32_t, std::size_t place) {
            return std::vector<QVariant>{kind, 0, qkey, static_cast<int>(place)};
        },
        edb_mapper{"EDBxrecbarlinefrombarline"},
        [&](const barline& l) {
            return "EDBxrecbarlinefrombarline completed for release " + trimvalue(key) + "  for line #" +
                   signed_number(l.line);
        });
}

store_result edb_twin::EDBfputahrellst(std::string_view job, const std::vector<relline>& list) {
    using namespace edbtwin_detail;
    if (cfg.readonlymode) return {};
    edb_operation op("EDBfputahrellst", "File Conversion Error");
    const std::string key = edb_clean(filenamenodatdet(job));
    const QString qkey = ansi_to_qstring(key);
    return write_group<relline>(
        op, edb_releases(), "Releases/" + key, QStringLiteral("UPPER(jobnumber)=UPPER(?)"), {ansi_to_qstring(ucase(key))},
        list, [](const relline& r) { return !isblank(r.Releasenumber); },
        [&](const relline&, std::int32_t number, std::size_t) { return std::vector<QVariant>{number, qkey}; },
        edb_mapper{"EDBxrecreleasefromrelline"},
        [](const relline& r) { return "EDBxrecreleasefromrelline completed for " + r.Releasenumber.str(); });
}

store_result edb_twin::EDBfputahjoblst(const std::vector<jobline>& list) {
    using namespace edbtwin_detail;
    if (cfg.readonlymode) return {};
    edb_operation op("EDBfputahjoblst", "EDB Job File Error");
    const std::int32_t kind = EDBbarestvalue();
    return write_group<jobline>(
        op, edb_jobs(), "Jobs/" + std::to_string(kind), QStringLiteral("barest=?"), {kind}, list,
        [](const jobline& j) { return !isblank(j.Jobnumber); },
        [&](const jobline&, std::int32_t number, std::size_t) { return std::vector<QVariant>{number, kind, 0}; },
        edb_mapper{"EDBxrecjobfromjobline"},
        [](const jobline& j) { return "EDBxrecjobfromjobline completed for " + j.Jobnumber.str(); });
}

store_result edb_twin::EDBfputahmaterials() {
    using namespace edbtwin_detail;
    // A table without a line in use (not loaded, or cleared) would wipe the stored one; like
    // the file's writer, it writes nothing.
    if (cfg.readonlymode || matcount == 0) return {};
    edb_operation op("EDBfputahmaterials", "EDB Error");
    // The first matcount - 1 lines; each row keeps its line's own place in `line`, so the
    // places survive a round trip.
    std::vector<matline> lines(mattable.begin(),
                               mattable.begin() + std::min<std::ptrdiff_t>(std::max(matcount, 1),
                                                                           static_cast<std::ptrdiff_t>(mattable.size())));
    return write_group<matline>(
        op, edb_materials(), "Materials", QStringLiteral("1=1"), {}, lines,
        [](const matline& m) { return !isblank(m.mat6); },
        [](const matline&, std::int32_t, std::size_t place) {
            return std::vector<QVariant>{static_cast<int>(place)};
        },
        edb_mapper{"EDBxrecmaterialfrommatline", true}, nullptr);
}

store_result edb_twin::EDBfputahbarlstheaderonly(std::string_view path, const jobline&, const relline& rel) {
    using namespace edbtwin_detail;
    if (cfg.readonlymode) return {};
    edb_operation op("EDBfputahbarlstheaderonly", "File Conversion Error");
    const QString key = ansi_to_qstring(release_key(path));
    op.connect();
    if (begin(op, "Header/" + release_key(path)) == step::end) return op.result();
    const edb_mapper relmapper{"EDBxrecreleasefromrelline"};

    QSqlQuery find(op.connection().db());
    bool ran = false;
    if (!open_query(op, find,
                    QStringLiteral("SELECT line, jobnumber FROM Releases WHERE UPPER(TRIM(releasenumber))=UPPER(?) ORDER BY line"),
                    {key}, ran))
        return op.result();
    if (!ran || !find.next()) {
        commit(op);
        return op.result();
    }
    const std::int32_t relline_number = static_cast<std::int32_t>(edb_integer(find.value(0)).value_or(0));
    const std::string jobnumber = trimvalue(qstring_to_ansi(find.value(1).toString()));
    find.finish();

    edb_write_plan plan;
    std::string error;
    if (!edb_plan_write(op.connection().db(), edb_releases(), plan, error)) {
        if (!op.goon(error)) return op.result();
    } else {
        QSqlQuery update(op.connection().db());
        if (!update.prepare(plan.update("UPPER(TRIM(releasenumber))=UPPER(?) AND UPPER(jobnumber)=UPPER(?) AND line=?"))) {
            if (!op.goon(update.lastError())) return op.result();
        } else {
            const QString qjob = ansi_to_qstring(jobnumber);
            edb_bind_row(plan, update, {relline_number, qjob}, &rel, relmapper);
            completion_box("EDBxrecreleasefromrelline completed for " + rel.Releasenumber.str());
            const int place = plan.held();
            update.bindValue(place, key);
            update.bindValue(place + 1, ansi_to_qstring(ucase(jobnumber)));
            update.bindValue(place + 2, relline_number);
            if (!update.exec() && !op.goon(update.lastError())) return op.result();
        }
    }

    // The job's row is the job list's (the jobs screen, the totals update), never rewritten from
    // a list's header: on the files the header holds a copy of the job, not the job master's
    // line, and a job another workstation changed meanwhile keeps its change.
    commit(op);
    return op.result();
}

store_result edb_twin::EDBfgetahbarlst(std::string_view name, std::vector<barline>& lines) {
    using namespace edbtwin_detail;
    edb_operation op("EDBfgetahbarlst", "File Conversion Error");
    op.connect();
    QSqlQuery q(op.connection().db());
    bool ran = false;
    if (!open_query(op, q,
                    QStringLiteral("SELECT * FROM Barlines WHERE UPPER(releasenumber)=UPPER(?) AND bardetest=? ORDER BY ") +
                        barlines_order(op),
                    {ansi_to_qstring(release_key(name)), listkindof(name)}, ran))
        return op.result();
    if (!ran) return op.result();
    std::vector<barline> read;
    if (!read_rows(op, q, edb_barlines(), read)) return op.result();
    // A list without rows of this kind leaves the caller's lines as they were.
    if (read.size() > 1) lines = std::move(read);
    return op.result();
}

store_result edb_twin::EDBfgetahrellst(std::string_view job, std::vector<relline>& list) {
    using namespace edbtwin_detail;
    edb_operation op("EDBfgetahrellst", "File Conversion Error");
    op.connect();
    QSqlQuery q(op.connection().db());
    bool ran = false;
    const bool goon = open_query(op, q, QStringLiteral("SELECT * FROM Releases WHERE UPPER(jobnumber)=UPPER(?) ORDER BY line"),
                                 {ansi_to_qstring(job_key(job))}, ran);
    // A job without rows, or a failed query, gives one empty release.
    list.assign(2, relline{});
    if (!goon || !ran) return op.result();
    std::vector<relline> read;
    if (!read_rows(op, q, edb_releases(), read)) return op.result();
    if (read.size() > 1) list = std::move(read);
    return op.result();
}

store_result edb_twin::EDBfgetahbarlstheaderonly(std::string_view path, jobline& job, relline& rel) {
    using namespace edbtwin_detail;
    edb_operation op("EDBfgetahbarlstheaderonly", "File Conversion Error");
    op.connect();
    QSqlQuery q(op.connection().db());
    bool ran = false;
    if (!open_query(op, q, QStringLiteral("SELECT * FROM Releases WHERE UPPER(TRIM(releasenumber))=UPPER(?) ORDER BY line"),
                    {ansi_to_qstring(release_key(path))}, ran))
        return op.result();
    if (!ran || !q.next()) return op.result();
    edb_fill_record(edb_releases(), edb_plan_read(q.record(), edb_releases()), q, &rel);
    const int jobplace = q.record().indexOf(QStringLiteral("jobnumber"));
    const std::string jobnumber = jobplace < 0 ? std::string() : trimvalue(qstring_to_ansi(q.value(jobplace).toString()));
    q.finish();
    QSqlQuery j(op.connection().db());
    const std::int32_t jobkind = jobkindof(path);
    if (!open_query(op, j, QStringLiteral("SELECT * FROM Jobs WHERE UPPER(TRIM(jobnumber))=UPPER(?) AND barest=? ORDER BY line"),
                    {ansi_to_qstring(job_key(jobnumber)), jobkind}, ran))
        return op.result();
    if (!ran || !j.next()) return op.result();
    // The first row of the job, over what the caller's record held.
    std::vector<jobline> one(2);
    one[1] = job;
    edb_fill_record(edb_jobs(), edb_plan_read(j.record(), edb_jobs()), j, &one[1]);
    const int totals = j.record().indexOf(QStringLiteral("jobtotals201"));
    const std::vector<bool> unweighed{false, totals < 0 || j.value(totals).isNull()};
    j.finish();
    if (add_release_totals(op, one, jobnumber, unweighed, jobkind)) job = one[1];
    return op.result();
}

store_result edb_twin::EDBrelexists(std::string_view name, bool& exists) {
    using namespace edbtwin_detail;
    exists = false;
    if (!EDBinuse()) return sql_twin::EDBrelexists(name, exists);
    edb_operation op("EDBrelexists", "File Conversion Error");
    op.connect();
    QSqlQuery q(op.connection().db());
    bool ran = false;
    if (!open_query(op, q, QStringLiteral("SELECT releasenumber FROM Releases WHERE UPPER(TRIM(releasenumber))=UPPER(?)"),
                    {ansi_to_qstring(release_key(name))}, ran) ||
        !ran)
        return op.failed() ? op.result() : store_result::failure("the store did not answer whether " + std::string(name) + " exists");
    exists = q.next();
    if (!exists && q.lastError().isValid()) return store_result::failure(qstring_to_ansi(q.lastError().text()));
    return op.result();
}

store_result edb_twin::EDBfgetahjoblst(std::vector<jobline>& list) {
    using namespace edbtwin_detail;
    edb_operation op("EDBfgetahjoblst", "File Conversion Error");
    op.connect();
    QSqlQuery q(op.connection().db());
    bool ran = false;
    if (!open_query(op, q, QStringLiteral("SELECT * FROM Jobs WHERE barest=? ORDER BY line"), {EDBbarestvalue()}, ran))
        return op.result();
    if (!ran) return op.result();
    std::vector<jobline> read;
    std::vector<bool> unweighed;
    if (!read_jobs(op, q, read, unweighed)) return op.result();
    q.finish();
    if (read.size() > 1 && add_release_totals(op, read, "", unweighed, EDBbarestvalue())) list = std::move(read);
    return op.result();
}

store_result edb_twin::EDBfgetahmaterials() {
    using namespace edbtwin_detail;
    edb_operation op("EDBfgetahmaterials", "File Conversion Error");
    op.connect();
    QSqlQuery q(op.connection().db());
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    bool ran = false;
    if (!open_query(op, q, QStringLiteral("SELECT * FROM Materials ORDER BY line"), {}, ran)) return op.result();
    std::vector<matline> table(materials_lines + 1);
    if (ran) {
        const edb_table& t = edb_materials();
        const std::vector<int> places = edb_plan_read(q.record(), t);
        const int lineplace = q.record().indexOf(QStringLiteral("line"));
        std::vector<bool> taken(materials_lines + 1, false);
        int last = 0;
        while (true) {
            if (!q.next()) {
                if (q.lastError().isValid() && !op.goon(q.lastError())) return op.result();
                break;
            }
            // A row goes back to the place its `line` names; a row without a free place in
            // 1..1500 takes the next free one after the last row placed.
            const std::optional<long long> line = lineplace < 0 ? std::nullopt : edb_integer(q.value(lineplace));
            int place = 0;
            if (line && *line >= 1 && *line <= materials_lines && !taken[static_cast<std::size_t>(*line)])
                place = static_cast<int>(*line);
            else
                for (int k = last + 1; k <= materials_lines && place == 0; ++k)
                    if (!taken[static_cast<std::size_t>(k)]) place = k;
            if (place == 0) continue;
            taken[static_cast<std::size_t>(place)] = true;
            last = std::max(last, place);
            edb_fill_record(t, places, q, &table[static_cast<std::size_t>(place)]);
        }
    }
    mattable = std::move(table);
    return op.result();
}

// --- Setup preferences by user, and the site's counters ---------------------------------------

namespace edbtwin_detail {

constexpr int pref_lines = preference_lines::count;
constexpr int pref_value_width = preference_lines::valuewidth;
constexpr int prompt_width = 40;
constexpr const char* sitecounters_group = "SiteCounters";

// The store switches of lines 468 and 469 are never kept per user.
bool switch_line(int n) { return preference_lines::isstoreswitch(n); }

// A line number read from a row; 0 for one outside 1..800.
int row_line(const QVariant& v) {
    const std::optional<long long> n = edb_integer(v);
    return n && *n >= 1 && *n <= pref_lines ? static_cast<int>(*n) : 0;
}

// What a row stores of line n held in memory: the whole value area (a path of 60 characters
// comes back whole), empty for the store switches.
QString stored_value(int n) {
    return ansi_to_qstring(switch_line(n) ? std::string() : rtrimnul(parmslines.value(n)));
}

// A stored value as a line's value: trimmed and cut to the value area.
std::string line_value(const QVariant& v) {
    return leftchars(trimvalue(qstring_to_ansi(v.toString())), pref_value_width);
}

// Replaces one group of rows of a table by `rows` (one per line) in one transaction.
store_result replace_rows(edb_operation& op, const std::string& group, const QString& del,
                          std::initializer_list<QVariant> filter, const QString& insert,
                          const std::vector<std::vector<QVariant>>& rows) {
    op.connect();
    if (begin(op, group) == step::end) return op.result();
    {
        QSqlQuery q(op.connection().db());
        if (run(op, q, del, filter) == step::end) return op.result();
    }
    if (op.connected()) {
        QSqlQuery q(op.connection().db());
        if (!q.prepare(insert)) {
            if (!op.goon(q.lastError())) return op.result();
        } else {
            for (const std::vector<QVariant>& row : rows) {
                for (std::size_t i = 0; i < row.size(); ++i) q.bindValue(static_cast<int>(i), row[i]);
                if (!q.exec() && !op.goon(q.lastError())) return op.result();
            }
        }
    }
    commit(op);
    return op.result();
}

// The stores whose counter table this run has seen standing.
std::set<std::string> sitecounters_seen;
const bool sitecounters_seen_reset = register_state_reset([] { sitecounters_seen.clear(); });

// The site's counter table, made where a store made before it lacks it (on the engines whose
// tables Talvern makes; a concurrent make of another workstation is seen by the look after).
step ensure_sitecounters(edb_operation& op) {
    if (!op.connected()) return op.goon_unconnected() ? step::skipped : step::end;
    const std::string store = edb_connect_text();
    if (sitecounters_seen.count(store) != 0) return step::done;
    const QString look = QStringLiteral("SELECT COUNT(*) FROM SiteCounters WHERE line=0");
    QSqlQuery probe(op.connection().db());
    bool there = probe.exec(look);
    if (!there && !op.shared() &&
        (op.connection().engine() == sql_engine::sqlite || op.connection().postgres())) {
        for (const std::string& statement : edb_sitecounters_schema()) {
            QSqlQuery make(op.connection().db());
            make.exec(QString::fromStdString(statement));
        }
        probe = QSqlQuery(op.connection().db());
        there = probe.exec(look);
    }
    if (there) {
        sitecounters_seen.insert(store);
        return step::done;
    }
    return op.goon(probe.lastError()) ? step::skipped : step::end;
}

// A value's number when it is one: a count read whole ("12abc" is none, never 12); a blank
// value is none.
std::optional<double> counter_number(std::string_view value) {
    if (isblank(value)) return std::nullopt;
    return outsidecount(value);
}

// The first value of the site's counter of line n: `seed`, or a greater number a user's own row
// of the line holds (the counter was kept per user before). Nullopt when the rows could not
// be read.
std::optional<std::string> counter_start(edb_operation& op, int n, const std::string& seed) {
    QSqlQuery q(op.connection().db());
    bool ran = false;
    if (!open_query(op, q, QStringLiteral("SELECT parmsline FROM UsersSetupPref WHERE line=?"), {n}, ran) || !ran)
        return std::nullopt;
    std::string start = rtrimnul(leftchars(seed, pref_value_width));
    std::optional<double> highest = counter_number(start);
    while (q.next()) {
        const std::string value = rtrimnul(leftchars(qstring_to_ansi(q.value(0).toString()), pref_value_width));
        const std::optional<double> number = counter_number(value);
        if (number && (!highest || *number > *highest)) {
            highest = number;
            start = value;
        }
    }
    if (q.lastError().isValid() && !op.goon(q.lastError())) return std::nullopt;
    return start;
}

// Gives the site's counter of line n its first value when it has none, under the counters'
// lock; a counter another workstation started meanwhile stays as it is.
step start_counter(edb_operation& op, int n, const std::string& seed) {
    if (begin(op, sitecounters_group) != step::done) return step::end;
    QSqlQuery q(op.connection().db());
    if (run(op, q, QStringLiteral("SELECT COUNT(*) FROM SiteCounters WHERE line=?"), {n}) != step::done || !q.next())
        return step::end;
    const bool there = q.value(0).toInt() != 0;
    q.finish();
    if (!there) {
        const std::optional<std::string> start = counter_start(op, n, seed);
        if (!start) return step::end;
        QSqlQuery insert(op.connection().db());
        if (run(op, insert, QStringLiteral("INSERT INTO SiteCounters (line, parmsline) VALUES (?, ?)"),
                {n, ansi_to_qstring(*start)}) != step::done)
            return step::end;
    }
    return commit(op);
}

// Every account of the store, ADMIN among them whether made yet or not, as the store spells
// the names. Nullopt when the accounts could not be read.
std::optional<std::vector<QString>> account_names(edb_operation& op) {
    QSqlQuery q(op.connection().db());
    bool ran = false;
    if (!open_query(op, q, QStringLiteral("SELECT name FROM Users"), {}, ran) || !ran) return std::nullopt;
    std::vector<QString> names;
    bool admin = false;
    while (q.next()) {
        const QString name = q.value(0).toString();
        if (isblank(qstring_to_ansi(name))) continue;
        if (ucase(edb_clean(qstring_to_ansi(name))) == "ADMIN") admin = true;
        names.push_back(name);
    }
    if (q.lastError().isValid() && !op.goon(q.lastError())) return std::nullopt;
    if (!admin) names.insert(names.begin(), QStringLiteral("ADMIN"));
    return names;
}

// Rows of the lines the user holds none of, from the lines in use, in one transaction.
step fill_rows(edb_operation& op, const QString& name) {
    const QString key = ansi_to_qstring(ucase(edb_clean(qstring_to_ansi(name))));
    if (begin(op, "UsersSetupPref/" + qstring_to_ansi(key)) != step::done) return step::end;
    std::vector<bool> held(static_cast<std::size_t>(pref_lines) + 1, false);
    {
        QSqlQuery q(op.connection().db());
        if (run(op, q, QStringLiteral("SELECT line FROM UsersSetupPref WHERE UPPER(name)=UPPER(?)"), {key}) !=
            step::done)
            return step::end;
        while (q.next())
            if (const int n = row_line(q.value(0))) held[static_cast<std::size_t>(n)] = true;
    }
    QSqlQuery insert(op.connection().db());
    if (!insert.prepare(QStringLiteral("INSERT INTO UsersSetupPref (name, line, parmsline) VALUES (?, ?, ?)")))
        return op.goon(insert.lastError()) ? step::skipped : step::end;
    for (int n = 1; n <= pref_lines; ++n) {
        if (held[static_cast<std::size_t>(n)]) continue;
        insert.bindValue(0, name);
        insert.bindValue(1, n);
        insert.bindValue(2, stored_value(n));
        if (!insert.exec() && !op.goon(insert.lastError())) return step::end;
    }
    return commit(op);
}

} // namespace edbtwin_detail

store_result edb_twin::EDBputparmsprompts() {
    using namespace edbtwin_detail;
    edb_operation op("EDBputparmsprompts", "EDB Error");
    std::vector<std::vector<QVariant>> rows;
    for (int n = 1; n <= pref_lines; ++n) {
        std::string prompt = leftchars(parmslines.line(n), prompt_width);
        prompt.resize(prompt_width, ' ');
        rows.push_back({n, ansi_to_qstring(prompt)});
    }
    return replace_rows(op, "SetupPrompts", QStringLiteral("DELETE FROM SetupPrompts"), {},
                        QStringLiteral("INSERT INTO SetupPrompts (line, prompt) VALUES (?, ?)"), rows);
}

store_result edb_twin::EDBputparms(std::string_view user) {
    using namespace edbtwin_detail;
    if (isblank(user)) return {};
    edb_operation op("EDBputparms", "EDB Error");
    const QString key = ansi_to_qstring(ucase(edb_clean(user)));
    const QString name = ansi_to_qstring(user);
    std::vector<std::vector<QVariant>> rows;
    for (int n = 1; n <= pref_lines; ++n) rows.push_back({name, n, stored_value(n)});
    // While the database is still to be made, every user's rows go.
    const bool all = cfg.sqlonetimecreate;
    return replace_rows(op, "UsersSetupPref/" + qstring_to_ansi(key),
                        all ? QStringLiteral("DELETE FROM UsersSetupPref")
                            : QStringLiteral("DELETE FROM UsersSetupPref WHERE UPPER(name)=UPPER(?)"),
                        all ? std::initializer_list<QVariant>{} : std::initializer_list<QVariant>{key},
                        QStringLiteral("INSERT INTO UsersSetupPref (name, line, parmsline) VALUES (?, ?, ?)"), rows);
}

store_result edb_twin::EDBputparmlines(std::string_view user, const std::vector<int>& lines) {
    using namespace edbtwin_detail;
    if (isblank(user)) return {};
    // The screen that changed the setting says a failure once, with its result.
    const edb_caller_says_failure saying;
    edb_operation op("EDBputparmlines", "EDB Error");
    const QString key = ansi_to_qstring(ucase(edb_clean(user)));
    const QString name = ansi_to_qstring(user);
    op.connect();
    if (begin(op, "UsersSetupPref/" + qstring_to_ansi(key)) == step::end) return op.result();
    for (const int n : lines) {
        if (n < 1 || n > pref_lines) continue;
        {
            QSqlQuery q(op.connection().db());
            if (run(op, q, QStringLiteral("DELETE FROM UsersSetupPref WHERE UPPER(name)=UPPER(?) AND line=?"),
                    {key, n}) == step::end)
                return op.result();
        }
        QSqlQuery q(op.connection().db());
        if (run(op, q, QStringLiteral("INSERT INTO UsersSetupPref (name, line, parmsline) VALUES (?, ?, ?)"),
                {name, n, stored_value(n)}) == step::end)
            return op.result();
    }
    commit(op);
    return op.result();
}

store_result edb_twin::EDBtakesitecounter(int n, const std::string& seed,
                                         const std::function<std::optional<std::string>(const std::string&)>& advance,
                                         std::string& held) {
    using namespace edbtwin_detail;
    held.assign(pref_value_width, ' ');
    if (!preference_lines::iscounter(n))
        return store_result::failure("Line " + std::to_string(n) + " holds no counter of the site");
    const edb_caller_says_failure saying;
    edb_operation op("EDBtakesitecounter", "EDB Error");
    // A step that did not run ends the take: a counter is never handed out unwritten.
    const auto ended = [&op] {
        const store_result r = op.result();
        return r ? store_result::failure("Error during EDBtakesitecounter: the store did not answer") : r;
    };
    op.connect();
    if (op.connected() && !op.shared() && !edb_account_writes(op)) return ended();
    if (ensure_sitecounters(op) != step::done) return ended();
    // Each turn reads the row and writes the advanced value only while the row holds what was
    // read: one statement, which every engine makes atomic. A turn lost to another
    // workstation's take reads again.
    for (int turn = 0; turn < 1000; ++turn) {
        QSqlQuery q(op.connection().db());
        bool ran = false;
        if (!open_query(op, q, QStringLiteral("SELECT parmsline FROM SiteCounters WHERE line=?"), {n}, ran) || !ran)
            return ended();
        const bool found = q.next();
        const QVariant stored = found ? q.value(0) : QVariant();
        q.finish();
        if (!found) {
            if (start_counter(op, n, seed) != step::done) return ended();
            continue;
        }
        std::string value = leftchars(qstring_to_ansi(stored.toString()), pref_value_width);
        value.resize(pref_value_width, ' ');
        held = value;
        const std::optional<std::string> next = advance(value);
        if (!next) return op.result();
        const QString written = ansi_to_qstring(rtrimnul(leftchars(*next, pref_value_width)));
        QSqlQuery update(op.connection().db());
        const step s =
            stored.isNull()
                ? run(op, update, QStringLiteral("UPDATE SiteCounters SET parmsline=? WHERE line=? AND parmsline IS NULL"),
                      {written, n})
                : run(op, update, QStringLiteral("UPDATE SiteCounters SET parmsline=? WHERE line=? AND parmsline=?"),
                      {written, n, stored});
        if (s != step::done) return ended();
        if (update.numRowsAffected() > 0) return op.result();
    }
    return store_result::failure("Error during EDBtakesitecounter: line " + std::to_string(n) +
                                 " changed at every read; nothing was taken");
}

store_result edb_twin::EDBputsitecounters(const std::vector<int>& lines) {
    using namespace edbtwin_detail;
    // The screen that changed the setting says a failure once, with its result.
    const edb_caller_says_failure saying;
    edb_operation op("EDBputsitecounters", "EDB Error");
    op.connect();
    if (ensure_sitecounters(op) == step::end || begin(op, sitecounters_group) == step::end) return op.result();
    for (const int n : lines) {
        if (!preference_lines::iscounter(n)) continue;
        {
            QSqlQuery q(op.connection().db());
            if (run(op, q, QStringLiteral("DELETE FROM SiteCounters WHERE line=?"), {n}) == step::end)
                return op.result();
        }
        QSqlQuery q(op.connection().db());
        if (run(op, q, QStringLiteral("INSERT INTO SiteCounters (line, parmsline) VALUES (?, ?)"),
                {n, stored_value(n)}) == step::end)
            return op.result();
    }
    commit(op);
    return op.result();
}

store_result edb_twin::EDBgivesiteparms() {
    using namespace edbtwin_detail;
    edb_operation op("EDBgivesiteparms", "EDB Error");
    op.connect();
    if (const std::optional<std::vector<QString>> names = account_names(op)) {
        for (const QString& name : *names)
            if (fill_rows(op, name) == step::end) return op.result();
    } else {
        return op.result();
    }
    if (ensure_sitecounters(op) == step::end) return op.result();
    for (const int n : preference_lines::counters)
        if (start_counter(op, n, parmslines.value(n)) == step::end) return op.result();
    return op.result();
}

store_result edb_twin::EDBgetparms(std::string_view user, std::vector<int>& missing) {
    using namespace edbtwin_detail;
    missing.clear();
    edb_operation op("EDBgetparms", "EDB Error");
    op.connect();
    // Read whole before any line is set: a read that fails leaves the lines as they were.
    std::vector<std::optional<std::string>> values(static_cast<std::size_t>(pref_lines) + 1);
    {
        QSqlQuery q(op.connection().db());
        bool ran = false;
        if (!open_query(op, q,
                        QStringLiteral("SELECT line, parmsline FROM UsersSetupPref WHERE UPPER(name)=UPPER(?) ORDER BY line"),
                        {ansi_to_qstring(ucase(edb_clean(user)))}, ran) ||
            !ran)
            return op.failed() ? op.result() : store_result::failure("Error during EDBgetparms: the store did not answer");
        // Each row goes back to the line it names, so a missing row moves no other value.
        while (q.next()) {
            const int n = row_line(q.value(0));
            if (n == 0 || switch_line(n)) continue;
            values[static_cast<std::size_t>(n)] = line_value(q.value(1));
        }
        if (q.lastError().isValid()) op.goon(q.lastError());
    }
    // The site's counters go over the user's own rows of those lines.
    if (!op.failed() && ensure_sitecounters(op) == step::done) {
        QSqlQuery q(op.connection().db());
        bool ran = false;
        if (open_query(op, q, QStringLiteral("SELECT line, parmsline FROM SiteCounters"), {}, ran) && ran) {
            while (q.next()) {
                const int n = row_line(q.value(0));
                if (preference_lines::iscounter(n)) values[static_cast<std::size_t>(n)] = line_value(q.value(1));
            }
            if (q.lastError().isValid()) op.goon(q.lastError());
        }
    }
    if (op.failed()) return op.result();
    for (int n = 1; n <= pref_lines; ++n) {
        if (const std::optional<std::string>& value = values[static_cast<std::size_t>(n)])
            parmslines.setvalue(n, *value);
        else if (!switch_line(n))
            missing.push_back(n);
    }
    return op.result();
}

store_result edb_twin::EDBgetparmsprompts(std::vector<std::string>& prompts) {
    using namespace edbtwin_detail;
    edb_operation op("EDBgetparmsprompts", "EDB Error");
    op.connect();
    QSqlQuery q(op.connection().db());
    bool ran = false;
    if (!open_query(op, q, QStringLiteral("SELECT line, prompt FROM SetupPrompts ORDER BY line"), {}, ran) || !ran)
        return op.result();
    while (q.next()) {
        const int n = row_line(q.value(0));
        if (n == 0 || static_cast<std::size_t>(n) >= prompts.size()) continue;
        std::string prompt = leftchars(trimvalue(qstring_to_ansi(q.value(1).toString())), prompt_width);
        prompt.resize(prompt_width, ' ');
        prompts[static_cast<std::size_t>(n)] = prompt;
    }
    if (q.lastError().isValid()) op.goon(q.lastError());
    return op.result();
}

// --- The job-master lock row -------------------------------------------------------------------

namespace edbtwin_detail {

// The user whose clear of the lock could not reach the store; cleared once it did.
std::string pendingclear;
const bool pendingclear_reset = register_state_reset([] { pendingclear.clear(); });

// "Sunday, Mar 1 2026 02:05 PM" of a stored time.
std::string lock_time_text(const QVariant& v) {
    QDateTime t = v.toDateTime();
    if (!t.isValid()) t = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
    if (!t.isValid()) return trimvalue(qstring_to_ansi(v.toString()));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return qstring_to_ansi(english.toString(t, QStringLiteral("dddd, MMM d yyyy hh:mm AP")));
}

// The holder of the job-master lock: false when there is none or the store cannot be read
// (`readable` tells which).
bool read_lock(edb_operation& op, std::string& name, std::string& timeset, bool& readable) {
    name.clear();
    timeset.clear();
    QSqlQuery q(op.connection().db());
    bool ran = false;
    readable = open_query(op, q,
                          QStringLiteral("SELECT name, datetimelockset FROM FileLocks WHERE locktablename='Jobs'"), {},
                          ran) &&
               ran;
    if (!readable || !q.next()) return false;
    name = trimvalue(qstring_to_ansi(q.value(0).toString()));
    timeset = lock_time_text(q.value(1));
    return true;
}

// Removes the user's lock rows; false when the store could not take it.
bool clear_lock(edb_operation& op, const std::string& user, bool quiet) {
    if (!op.connected()) {
        if (!quiet) op.goon_unconnected();
        return false;
    }
    QSqlQuery q(op.connection().db());
    q.prepare(QStringLiteral("DELETE FROM FileLocks WHERE locktablename='Jobs' AND UPPER(name)=UPPER(?)"));
    q.bindValue(0, ansi_to_qstring(ucase(edb_clean(user))));
    if (q.exec()) return true;
    if (!quiet) op.goon(q.lastError());
    return false;
}

// A clear left over from a lost server goes first.
void clear_pending(edb_operation& op) {
    if (pendingclear.empty() || !op.connected()) return;
    if (clear_lock(op, pendingclear, true)) pendingclear.clear();
}

} // namespace edbtwin_detail

bool edb_twin::EDBLocjobmasfileis(std::string& name, std::string& timeset) {
    using namespace edbtwin_detail;
    name.clear();
    timeset.clear();
    if (!EDBinuse()) return false;
    edb_operation op("EDBLocjobmasfileis", "File Conversion Error");
    op.connect();
    clear_pending(op);
    bool readable = false;
    return read_lock(op, name, timeset, readable);
}

store_result edb_twin::EDBLocjobmasfilenow(bool set) {
    using namespace edbtwin_detail;
    if (!EDBinuse()) return {};
    edb_operation op("EDBLocjobmasfilenow", "File Conversion Error");
    op.connect();
    clear_pending(op);
    const std::string user = app.username;
    if (!set) {
        if (!clear_lock(op, user, false)) {
            pendingclear = user;
            return op.failed() ? op.result() : store_result::failure("The job-master lock could not be cleared");
        }
        return op.result();
    }
    if (op.connected() && !edb_account_writes(op)) return op.result();
    std::string holder, when;
    bool readable = false;
    const bool held = read_lock(op, holder, when, readable);
    if (held) {
        if (sametext(holder, user)) return op.result();
        return store_result::failure("The job master is locked by " + holder + " since " + when);
    }
    if (!readable) return op.failed() ? op.result() : store_result::failure("The job-master lock cannot be read");
    // One insert under the table's unique key: of two users racing here only one row lands.
    QSqlQuery q(op.connection().db());
    q.prepare(QStringLiteral("INSERT INTO FileLocks (name, locktablename, locktablenamerelno, locksetbyprocess, "
                             "datetimelockset) VALUES (?, 'Jobs', '', '', ?)"));
    q.bindValue(0, ansi_to_qstring(user));
    q.bindValue(1, QDateTime::currentDateTime());
    if (q.exec()) {
        // Without the unique key (a database made elsewhere) two rows can land: the first
        // row read decides.
        if (read_lock(op, holder, when, readable) && !sametext(holder, user)) {
            clear_lock(op, user, true);
            return store_result::failure("The job master is locked by " + holder + " since " + when);
        }
        return op.result();
    }
    const std::string error = sql_error_text(q.lastError());
    if (read_lock(op, holder, when, readable) && !sametext(holder, user))
        return store_result::failure("The job master is locked by " + holder + " since " + when);
    op.goon(error);
    return op.failed() ? op.result() : store_result::failure(error);
}

std::string edb_twin::username() {
    return app.username;
}

// --- Store operations of several writes ---------------------------------------------------------

store_result edb_twin::EDBbegin(std::string_view operation) {
    if (operation_ || edb_transaction::current())
        return store_result::failure(std::string(operation) + ": another store operation is under way");
    operation_ = std::make_unique<edb_transaction>(operation);
    store_result begun = operation_->begin();
    if (!begun) {
        operation_.reset();
        return begun;
    }
    // An account deleted while logged in here begins no store operation.
    edb_operation op(operation, "EDB Error");
    op.connect();
    if (!edb_account_writes(op)) {
        const std::string why = operation_->failure();
        operation_.reset();
        return store_result::failure(why.empty() ? std::string(operation) + ": refused" : why);
    }
    return begun;
}

store_result edb_twin::EDBend(bool commit) {
    if (!operation_) return store_result::failure("No store operation is under way");
    std::unique_ptr<edb_transaction> ending = std::move(operation_);
    if (!commit) return {}; // rolled back as it goes
    return ending->commit();
}

namespace edbtwin_detail {

// Walks the rows of a query ordered by a key column, handing each run of rows of one key
// (trimmed and upper-cased) to `each` as records 1..n. False when the operation ended.
template <class R>
bool each_group(edb_operation& op, QSqlQuery& q, const edb_table& table, const QString& keycolumn,
                const std::function<void(const std::string&, std::vector<R>&)>& each) {
    const std::vector<int> places = edb_plan_read(q.record(), table);
    const int keyplace = q.record().indexOf(keycolumn);
    if (keyplace < 0) return op.goon("the table " + std::string(table.name) + " has no column " + qstring_to_ansi(keycolumn));
    std::vector<R> group(1);
    std::string key;
    while (q.next()) {
        std::string rowkey = ucase(edb_clean(qstring_to_ansi(q.value(keyplace).toString())));
        if (rowkey != key && group.size() > 1) {
            each(key, group);
            group.assign(1, R{});
        }
        key = std::move(rowkey);
        group.emplace_back();
        edb_fill_record(table, places, q, &group.back());
    }
    if (q.lastError().isValid() && !op.goon(q.lastError())) return false;
    if (group.size() > 1) each(key, group);
    return true;
}

} // namespace edbtwin_detail

store_result edb_twin::EDBeachrellst(const std::function<void(const std::string&, std::vector<relline>&)>& each) {
    using namespace edbtwin_detail;
    edb_operation op("EDBfgetahrellst", "File Conversion Error");
    op.connect();
    QSqlQuery q(op.connection().db());
    bool ran = false;
    if (!open_query(op, q, QStringLiteral("SELECT * FROM Releases ORDER BY UPPER(jobnumber), line"), {}, ran) || !ran)
        return op.failed() ? op.result() : store_result::failure("the store did not answer EDBfgetahrellst");
    each_group<relline>(op, q, edb_releases(), QStringLiteral("jobnumber"), each);
    return op.result();
}

store_result edb_twin::EDBeachbarlst(std::int32_t kind,
                                     const std::function<void(const std::string&, std::vector<barline>&)>& each) {
    using namespace edbtwin_detail;
    edb_operation op("EDBfgetahbarlst", "File Conversion Error");
    op.connect();
    QSqlQuery q(op.connection().db());
    bool ran = false;
    if (!open_query(op, q, QStringLiteral("SELECT * FROM Barlines WHERE bardetest=? ORDER BY UPPER(releasenumber), ") + barlines_order(op),
                    {kind}, ran) ||
        !ran)
        return op.failed() ? op.result() : store_result::failure("the store did not answer EDBfgetahbarlst");
    each_group<barline>(op, q, edb_barlines(), QStringLiteral("releasenumber"), each);
    return op.result();
}

void edb_twin::EDBbeginreads() {
    if (readsdepth_++ == 0 && !edb_read_session::current()) reads_ = std::make_unique<edb_read_session>();
}

void edb_twin::EDBendreads() {
    if (readsdepth_ > 0 && --readsdepth_ == 0) reads_.reset();
}

namespace edbtwin_detail {

// One statement of its own as a whole write: in its own transaction, or in the store
// operation's.
store_result write_statement(edb_operation& op, const std::string& group, const QString& sql,
                             std::initializer_list<QVariant> values) {
    op.connect();
    if (begin(op, group) == step::end) return op.result();
    QSqlQuery q(op.connection().db());
    if (run(op, q, sql, values) == step::end) return op.result();
    commit(op);
    return op.result();
}

// The number a count query gives.
store_result count_rows(edb_operation& op, const QString& sql, std::initializer_list<QVariant> values, std::int32_t& count) {
    count = 0;
    op.connect();
    QSqlQuery q(op.connection().db());
    bool ran = false;
    if (!open_query(op, q, sql, values, ran) || !ran)
        return op.failed() ? op.result() : store_result::failure("the store did not answer " + op.name());
    if (!q.next()) return op.failed() ? op.result() : store_result::failure(qstring_to_ansi(q.lastError().text()));
    const std::optional<long long> n = edb_integer(q.value(0));
    if (!n) return store_result::failure("the store gave no count for " + op.name());
    count = static_cast<std::int32_t>(std::clamp<long long>(*n, 0, INT32_MAX));
    return op.result();
}

// Whether a count query finds a row.
store_result count_held(edb_operation& op, const QString& sql, std::initializer_list<QVariant> values, bool& held) {
    std::int32_t count = 0;
    store_result r = count_rows(op, sql, values, count);
    held = count > 0;
    return r;
}

} // namespace edbtwin_detail

store_result edb_twin::EDBbarlinesheld(std::string_view name, std::int32_t kind, bool& held) {
    using namespace edbtwin_detail;
    edb_operation op("EDBbarlinesheld", "File Conversion Error");
    return count_held(op, QStringLiteral("SELECT COUNT(*) FROM Barlines WHERE UPPER(releasenumber)=UPPER(?) AND bardetest=?"),
                      {ansi_to_qstring(release_key(name)), kind}, held);
}

store_result edb_twin::EDBbarlinescount(std::string_view name, std::int32_t kind, std::int32_t& count) {
    using namespace edbtwin_detail;
    edb_operation op("EDBbarlinescount", "File Conversion Error");
    return count_rows(op, QStringLiteral("SELECT COUNT(*) FROM Barlines WHERE UPPER(releasenumber)=UPPER(?) AND bardetest=?"),
                      {ansi_to_qstring(release_key(name)), kind}, count);
}

store_result edb_twin::EDBdeletebarlines(std::string_view name, std::int32_t kind) {
    using namespace edbtwin_detail;
    if (cfg.readonlymode) return {};
    edb_operation op("EDBdeletebarlines", "File Conversion Error");
    const std::string key = release_key(name);
    return write_statement(op, "Barlines/" + std::to_string(kind) + "/" + key,
                           QStringLiteral("DELETE FROM Barlines WHERE UPPER(releasenumber)=UPPER(?) AND bardetest=?"),
                           {ansi_to_qstring(key), kind});
}

store_result edb_twin::EDBrenamebarlines(std::string_view from, std::string_view to, std::int32_t kind) {
    using namespace edbtwin_detail;
    if (cfg.readonlymode) return {};
    edb_operation op("EDBrenamebarlines", "File Conversion Error");
    const std::string oldkey = release_key(from);
    const std::string newkey = release_key(to);
    op.connect();
    // Both groups are held: no save of either list comes between.
    if (begin(op, "Barlines/" + std::to_string(kind) + "/" + oldkey) == step::end) return op.result();
    if (op.connection().postgres()) {
        QSqlQuery lock(op.connection().db());
        if (run(op, lock, QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?))"),
                {ansi_to_qstring("Barlines/" + std::to_string(kind) + "/" + newkey)}) == step::end)
            return op.result();
    }
    QSqlQuery q(op.connection().db());
    if (run(op, q, QStringLiteral("UPDATE Barlines SET releasenumber=? WHERE UPPER(releasenumber)=UPPER(?) AND bardetest=?"),
            {ansi_to_qstring(newkey), ansi_to_qstring(oldkey), kind}) == step::end)
        return op.result();
    commit(op);
    return op.result();
}

store_result edb_twin::EDBjobheld(std::string_view job, std::int32_t kind, bool& held) {
    using namespace edbtwin_detail;
    edb_operation op("EDBjobheld", "EDB Job File Error");
    return count_held(op, QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE UPPER(TRIM(jobnumber))=UPPER(?) AND barest=?"),
                      {ansi_to_qstring(job_key(job)), kind}, held);
}

store_result edb_twin::EDBdeletejobrow(std::string_view job, std::int32_t kind) {
    using namespace edbtwin_detail;
    if (cfg.readonlymode) return {};
    edb_operation op("EDBdeletejobrow", "EDB Job File Error");
    return write_statement(op, "Jobs/" + std::to_string(kind),
                           QStringLiteral("DELETE FROM Jobs WHERE UPPER(TRIM(jobnumber))=UPPER(?) AND barest=?"),
                           {ansi_to_qstring(job_key(job)), kind});
}

store_result edb_twin::EDBrenamejobrow(std::string_view from, std::string_view to, std::int32_t kind) {
    using namespace edbtwin_detail;
    if (cfg.readonlymode) return {};
    edb_operation op("EDBrenamejobrow", "EDB Job File Error");
    return write_statement(op, "Jobs/" + std::to_string(kind),
                           QStringLiteral("UPDATE Jobs SET jobnumber=? WHERE UPPER(TRIM(jobnumber))=UPPER(?) AND barest=?"),
                           {ansi_to_qstring(job_key(to)), ansi_to_qstring(job_key(from)), kind});
}

void install_edb_twin() {
    static edb_twin twin;
    install_sql_twin(&twin);
}

} // namespace tlv
