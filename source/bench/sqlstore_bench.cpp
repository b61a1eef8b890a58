// Loading a 10,000-line bar list from the SQL store (the embedded SQLite file) through
// EDBfgetahbarlst, beside the plain form of the same work: one SELECT of the same rows with
// every column taken into a QVariant, no record filled.
#include "benchcheck.h"
#include "benchdrive.h"
#include "core/settings.h"
#include "platform/drives.h"
#include "records/barline.h"
#include "sql/edbconnect.h"
#include "sql/edbtwin.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int sqlbench_lines = 10000;
const std::string sqlbench_list = "X:\\TALVERN\\DATA\\BARLISTS\\BENCH-1.DAT";

struct sqlbench_store {
    tlvbench::temp_data_drive drive{'X', "talvern-sqlbench", {"TALVERN/DATA/BARLISTS", "TALVERN/SYSTEM/misc"}};
    tlv::edb_twin twin;

    sqlbench_store() {
        tlv::cfg.miscfolder = "X:\\TALVERN\\SYSTEM\\misc\\";
        tlv::cfg.sqlstore = true;
        std::vector<tlv::barline> lines(sqlbench_lines + 1);
        for (int i = 1; i <= sqlbench_lines; ++i) {
            tlv::barline& b = lines[static_cast<std::size_t>(i)];
            b = tlvbench::bentline("#5", 12, "T1", {{'A', 48 + i % 100}, {'B', 96}});
            b.line = i;
            b.mark = "5A" + std::to_string(i);
            b.comment = "BENCH LINE";
        }
        if (!twin.EDBfputahbarlst(sqlbench_list, lines)) std::abort();
    }
};

// The store, in use while a benchmark of it runs (`done` puts the flat files back).
sqlbench_store& sqlbench() {
    static sqlbench_store s;
    tlv::cfg.sqlstore = true;
    return s;
}
void sqlbench_done() { tlv::cfg.sqlstore = false; }

void BM_SqlBarlistLoad(benchmark::State& state) {
    sqlbench_store& s = sqlbench();
    for (auto _ : state) {
        std::vector<tlv::barline> lines(2);
        if (!s.twin.EDBfgetahbarlst(sqlbench_list, lines)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(lines.data());
        tlvbench::made(state, "lines", lines.size() > 1 && lines.back().taglen > 0 ? static_cast<double>(lines.size()) - 1 : 0,
                       sqlbench_lines);
    }
    sqlbench_done();
    state.SetItemsProcessed(state.iterations() * sqlbench_lines);
}
BENCHMARK(BM_SqlBarlistLoad)->Unit(benchmark::kMillisecond);

// Baseline: the same query and rows on a connection of its own, every value a QVariant.
void BM_SqlBarlistPlainSelect(benchmark::State& state) {
    sqlbench();
    for (auto _ : state) {
        tlv::sql_connection c;
        std::string error;
        if (!tlv::EDBopenconnection(c, error)) state.SkipWithError(error.c_str());
        QSqlQuery q(c.db());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT * FROM Barlines WHERE UPPER(releasenumber)=? AND bardetest=? ORDER BY line"));
        q.bindValue(0, QStringLiteral("BENCH-1"));
        q.bindValue(1, 0);
        q.exec();
        std::vector<QVariant> values;
        values.reserve(static_cast<std::size_t>(sqlbench_lines) * 120);
        const int columns = q.record().count();
        while (q.next())
            for (int k = 0; k < columns; ++k) values.push_back(q.value(k));
        benchmark::DoNotOptimize(values.data());
        tlvbench::made(state, "lines", columns > 0 ? static_cast<double>(values.size()) / columns : 0, sqlbench_lines);
    }
    sqlbench_done();
    state.SetItemsProcessed(state.iterations() * sqlbench_lines);
}
BENCHMARK(BM_SqlBarlistPlainSelect)->Unit(benchmark::kMillisecond);

} // namespace
