// Converting a 50,000-line data drive (10 jobs of 5 releases, 1,000 bar-list lines each) into
// the embedded SQL store through EDBconvertflatfiles, beside the plain form of the same writes:
// one DELETE and the 50,000 INSERTs of the conversion's rows, already in memory, in one
// transaction.
//
// The conversion reads the job master, each job's releases and its five lists, and writes in
// one transaction a job (its old rows deleted by release, its job, release and bar-line rows
// through prepared inserts), then the materials, the prompts and the site's preferences, each
// commit flushed to the disk. The plain form wrote other rows: under keys the conversion never
// writes ("R1" to "R50"), without their places, so after both ran the table held 100,000
// rows; and it bound each of a row's 106 values by its position, for which the client makes
// the placeholder's name again at every value and looks it up (about two thirds of the plain
// form's time): it took four fifths of the whole conversion's time. It now writes the
// conversion's rows, each list under its release name with its lines at their places, checked
// before the run (every value of every row, in order, the same as the conversion leaves), and
// binds each value by its name, the names made once. Measured (2 cores, 5 repetitions, medians, a machine loaded
// to 14 on 15 cores, other test runs on the same cores and disk): before, 2,147 ms beside
// 1,737 ms (1.24x) and 2,191 ms beside 1,757 ms (1.25x); after, 2,379 ms beside 920 ms
// (2.59x) and 2,215 ms beside 831 ms (2.67x); of processor time 1,714 ms beside 806 ms (2.1x)
// and 1,668 ms beside 761 ms (2.2x), the rest of the conversion's time its flushed commits.
// The conversion binds by position too (edb_bind_row).
#include "benchcheck.h"
#include "benchdrive.h"
#include "common/datapaths.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "sql/edbcolumns.h"
#include "sql/edbconnect.h"
#include "sql/edbcreate.h"
#include "sql/edbrows.h"
#include "sql/edbtwin.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"

#include <QCryptographicHash>
#include <QStringList>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int edbcreatebench_jobs = 10;
constexpr int edbcreatebench_releases = 5;
constexpr int edbcreatebench_lines = 1000;

// Answers the run's questions: barlisting only, jobs 1 to 10, OK to the report.
class edbcreatebench_dialogs : public tlv::dialogs {
  public:
    int message(std::string_view prompt, int, std::string_view) override {
        if (prompt.find("Barlisting only") != std::string_view::npos) return tlv::vbYes;
        return prompt.find("Total Database") != std::string_view::npos ? tlv::vbOK : tlv::vbNo;
    }
    std::string input(std::string_view prompt, std::string_view, std::string_view, bool*) override {
        return prompt.find("Ending") != std::string_view::npos ? std::to_string(edbcreatebench_jobs) : "1";
    }
    std::string open_file(std::string_view, std::string_view, std::string_view) override { return ""; }
    std::string save_file(std::string_view, std::string_view, std::string_view) override { return ""; }
    std::string pick_folder(std::string_view, std::string_view) override { return ""; }
};

std::vector<tlv::barline> edbcreatebench_list(int release) {
    std::vector<tlv::barline> lines(edbcreatebench_lines + 1);
    for (int i = 1; i <= edbcreatebench_lines; ++i) {
        tlv::barline& b = lines[static_cast<std::size_t>(i)];
        b = tlvbench::bentline("#5", 12, "T1", {{'A', 48 + i % 100}, {'B', 96 + i % 50}});
        b.line = i;
        b.mark = "5A" + std::to_string(i);
        b.comment = "RELEASE " + std::to_string(release);
    }
    return lines;
}

struct edbcreatebench_drive {
    tlvbench::temp_data_drive drive{'X', "talvern-edbcreatebench",
                                    {"TALVERN/DATA/BARLISTS", "TALVERN/DATA/REL", "TALVERN/SYSTEM/misc"}};
    edbcreatebench_dialogs answers;

    edbcreatebench_drive() {
        tlv::cfg.miscfolder = "X:\\TALVERN\\SYSTEM\\misc\\";
        tlv::cfg.sqlstore = false;
        tlv::app.barlistingmode = true;
        tlv::install_dialogs(&answers);
        tlv::install_edb_twin();
        std::vector<tlv::jobline> jobs(edbcreatebench_jobs + 1);
        for (int j = 1; j <= edbcreatebench_jobs; ++j) {
            jobs[static_cast<std::size_t>(j)].Jobnumber = "J" + std::to_string(j);
            std::vector<tlv::relline> rels(edbcreatebench_releases + 1);
            for (int r = 1; r <= edbcreatebench_releases; ++r) {
                tlv::relline& rel = rels[static_cast<std::size_t>(r)];
                rel.Releasenumber = "J" + std::to_string(j) + "R" + std::to_string(r);
                tlv::curjobline = jobs[static_cast<std::size_t>(j)];
                tlv::currelline = rel;
                if (!tlv::fputahbarlstwithheader(tlv::barlistfilepath(rel.Releasenumber.str()), edbcreatebench_list(r)))
                    std::abort();
            }
            if (!tlv::fputahrellst("J" + std::to_string(j), rels)) std::abort();
        }
        tlv::fputahjoblst(jobs);
        tlv::cfg.sqlstore = true;
    }
};

// The rows of the store's bar-line table.
double edbcreatebench_rows() {
    tlv::sql_connection c;
    std::string error;
    if (!tlv::EDBopenconnection(c, error)) return 0;
    QSqlQuery q(c.db());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM Barlines")) && q.next() ? q.value(0).toDouble() : 0;
}

// The drive and its store, in use while a benchmark of them runs (`done` puts the flat files
// back for the benchmarks after).
edbcreatebench_drive& edbcreatebench() {
    static edbcreatebench_drive d;
    tlv::cfg.sqlstore = true;
    tlv::install_dialogs(&d.answers);
    return d;
}
void edbcreatebench_done() {
    tlv::cfg.sqlstore = false;
    tlv::install_dialogs(nullptr);
}

void BM_EdbConvertFlatFiles(benchmark::State& state) {
    edbcreatebench();
    for (auto _ : state) {
        tlv::cfg.sqlonetimecreate = true;
        std::int32_t status = 0;
        tlv::EDBconvertflatfiles(status, false);
        if (status != 0) state.SkipWithError("cancelled");
        state.PauseTiming();
        tlvbench::made(state, "rows", edbcreatebench_rows(), edbcreatebench_jobs * edbcreatebench_releases * edbcreatebench_lines);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * edbcreatebench_jobs * edbcreatebench_releases * edbcreatebench_lines);
    edbcreatebench_done();
}
BENCHMARK(BM_EdbConvertFlatFiles)->Unit(benchmark::kMillisecond);

// The plain form of the conversion's writes: one DELETE, then the rows of every list (each
// job's five lists as its files hold them, under the key the conversion stores a list under,
// its release name, and each line at its place) through one prepared INSERT of the columns
// the table holds, in one transaction. Each value is bound by its placeholder's name, the
// names made once: the client finds a value bound by its position through a name it makes
// for the position each time, which costs more than the engine's insert. False, with the
// client's description, when a step fails.
bool edbcreatebench_plain(const std::vector<std::vector<tlv::barline>>& lists, std::string& error) {
    tlv::sql_connection c;
    if (!tlv::EDBopenconnection(c, error) || !c.begin(error)) return false;
    QSqlQuery del(c.db());
    if (!del.exec(QStringLiteral("DELETE FROM Barlines"))) {
        error = tlv::sql_error_text(del.lastError());
        return false;
    }
    const tlv::edb_table& table = tlv::edb_barlines();
    tlv::edb_write_plan plan;
    if (!tlv::edb_plan_write(c.db(), table, plan, error)) return false;
    QStringList columns, names;
    std::vector<QString> keyname(table.keys.size()), fieldname(table.fields.size());
    const auto take = [&](const tlv::edb_column& column, bool held, QString& name, QString prefix, std::size_t k) {
        if (!held) return;
        name = prefix + QString::number(k);
        columns << QString::fromStdString(column.name);
        names << name;
    };
    for (std::size_t k = 0; k < table.keys.size(); ++k) take(table.keys[k], plan.keyhere[k], keyname[k], QStringLiteral(":k"), k);
    for (std::size_t k = 0; k < table.fields.size(); ++k)
        take(table.fields[k], plan.fieldhere[k], fieldname[k], QStringLiteral(":f"), k);
    QSqlQuery q(c.db());
    if (!q.prepare(QStringLiteral("INSERT INTO Barlines (") + columns.join(u',') + QStringLiteral(") VALUES (") +
                   names.join(u',') + QStringLiteral(")"))) {
        error = tlv::sql_error_text(q.lastError());
        return false;
    }
    for (int j = 1; j <= edbcreatebench_jobs; ++j)
        for (int r = 1; r <= edbcreatebench_releases; ++r) {
            const QString release = QStringLiteral("J%1R%2").arg(j).arg(r);
            const std::vector<tlv::barline>& list = lists[static_cast<std::size_t>(r)];
            for (std::size_t i = 1; i < list.size(); ++i) {
                const QVariant keys[] = {0, 0, release, static_cast<int>(i)};
                for (std::size_t k = 0; k < std::min(table.keys.size(), std::size(keys)); ++k)
                    if (plan.keyhere[k]) q.bindValue(keyname[k], keys[k]);
                for (std::size_t k = 0; k < table.fields.size(); ++k)
                    if (plan.fieldhere[k]) q.bindValue(fieldname[k], tlv::edb_value(table.fields[k], &list[i]));
                if (!q.exec()) {
                    error = tlv::sql_error_text(q.lastError());
                    return false;
                }
            }
        }
    return c.commit(error);
}

// Every bar-line row of the store, each value in turn, in the order of the lists and places.
QByteArray edbcreatebench_digest() {
    tlv::sql_connection c;
    std::string error;
    if (!tlv::EDBopenconnection(c, error)) return {};
    QSqlQuery q(c.db());
    if (!q.exec(QStringLiteral("SELECT * FROM Barlines ORDER BY releasenumber, place"))) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const int columns = q.record().count();
    while (q.next())
        for (int k = 0; k < columns; ++k) {
            const QVariant v = q.value(k);
            hash.addData(v.isNull() ? QByteArrayLiteral("\x01null") : v.toString().toUtf8());
            hash.addData(QByteArrayLiteral("\0"));
        }
    return hash.result();
}

void BM_EdbPlainInsertOneTransaction(benchmark::State& state) {
    edbcreatebench();
    std::vector<std::vector<tlv::barline>> lists(1);
    for (int r = 1; r <= edbcreatebench_releases; ++r) lists.push_back(edbcreatebench_list(r));
    std::string error;
    {
        // The rows the conversion leaves, and no others (the store emptied first), are those the
        // plain form writes, value for value, or no figure.
        if (!edbcreatebench_plain(lists, error)) state.SkipWithError(error.c_str());
        tlv::cfg.sqlonetimecreate = true;
        std::int32_t status = 0;
        tlv::EDBconvertflatfiles(status, false);
        const QByteArray converted = edbcreatebench_digest();
        if (!edbcreatebench_plain(lists, error)) state.SkipWithError(error.c_str());
        if (status != 0 || converted.isEmpty() || converted != edbcreatebench_digest())
            state.SkipWithError("the plain form writes other rows than the conversion");
    }
    for (auto _ : state) {
        if (!edbcreatebench_plain(lists, error)) state.SkipWithError(error.c_str());
        state.PauseTiming();
        tlvbench::made(state, "rows", edbcreatebench_rows(), edbcreatebench_jobs * edbcreatebench_releases * edbcreatebench_lines);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * edbcreatebench_jobs * edbcreatebench_releases * edbcreatebench_lines);
    edbcreatebench_done();
}
BENCHMARK(BM_EdbPlainInsertOneTransaction)->Unit(benchmark::kMillisecond);

} // namespace
