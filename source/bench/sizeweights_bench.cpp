// The weights the SQL store keeps no row of, worked out from the bar lists (the embedded SQLite
// file): the estimating job list of 200 estimates of 60 lines, each with its estimate's
// weight, and the Job Weight report's all-jobs rows by size over 100 jobs of 5 releases of 40
// lines. Beside each, the plain form of the same work: one statement over all the lists'
// rows, each list filled into its lines as the store's reader fills them and weighed by the
// totals engine once.
#include "benchcheck.h"
#include "benchdrive.h"
#include "app/defaultinstall.h"
#include "common/barsize.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "sql/edbcolumns.h"
#include "sql/edbconnect.h"
#include "sql/edbrows.h"
#include "sql/edbtwin.h"
#include "store/jobmasfile.h"
#include "store/jobtotals.h"
#include "store/sqltwin.h"
#include "store/totalschart.h"
#include "weights/totalsengine.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace sizeweightsbench {

constexpr int estimates = 200;
constexpr int estimatelines = 60;
constexpr int jobs = 100;
constexpr int releases = 5;
constexpr int releaselines = 40;

// A list of three sizes, straight and bent.
std::vector<tlv::barline> shoplist(int n, int seed) {
    std::vector<tlv::barline> lines(1);
    const char* sizes[3] = {"4", "5", "6"};
    for (int k = 0; k < n; ++k) {
        const char* size = sizes[(k + seed) % 3];
        tlv::barline b = k % 2 == 0 ? tlvbench::straightline(size, 4 + k % 9, 480 + 12 * (k % 40))
                                    : tlvbench::bentline(size, 6 + k % 7, "T1", {{'A', 72}, {'B', 96 + k % 20}, {'C', 72}});
        b.line = k + 1;
        if (k % 5 == 0) b.fab = "T";
        lines.push_back(b);
    }
    return lines;
}

struct store {
    tlvbench::temp_data_drive drive{'Y', "talvern-bench-sizeweights", {"TALVERN/DATA/BARLISTS", "TALVERN/DATA/ESTIMATE",
                                                                        "TALVERN/DATA/REL", "TALVERN/SYSTEM/misc"}};
    tlv::edb_twin twin;
    std::vector<tlv::jobline> production{1}, estimating{1};

    store() {
        tlv::cfg.miscfolder = "Y:\\TALVERN\\SYSTEM\\misc\\";
        tlv::makedefaultmaterials();
        tlv::install_chart_engine();
        tlv::install_sql_twin(&twin);
        tlv::cfg.sqlstore = true;
        mode(true);
        for (int e = 1; e <= estimates; ++e) {
            estimating.push_back(job("E" + std::to_string(1000 + e)));
            if (!twin.EDBfputahbarlst(estimating.back().Jobnumber.str(), shoplist(estimatelines, e))) std::abort();
        }
        if (!twin.EDBfputahjoblst(estimating)) std::abort();
        mode(false);
        for (int j = 1; j <= jobs; ++j) {
            production.push_back(job(std::to_string(20000 + j)));
            std::vector<tlv::relline> rels(1);
            tlv::curjobline = production.back();
            tlv::setunitsfromjob();
            for (int r = 1; r <= releases; ++r) {
                tlv::currelline = tlv::relline{};
                tlv::currelline.Releasenumber = production.back().Jobnumber.str() + "-" + std::to_string(r);
                if (!twin.EDBfputahbarlst(tlv::currelline.Releasenumber.str(), shoplist(releaselines, r))) std::abort();
                // Its stored weights, as the bar-list screen's closing stores them.
                if (!tlv::reltotalsfrombarlst()) std::abort();
                rels.push_back(tlv::currelline);
            }
            if (!twin.EDBfputahrellst(production.back().Jobnumber.str(), rels)) std::abort();
        }
        if (!twin.EDBfputahjoblst(production)) std::abort();
        tlv::cfg.sqlstore = false;
    }
    static tlv::jobline job(const std::string& number) {
        tlv::jobline j{};
        j.Jobnumber = number;
        j.Jobname = "BENCH";
        j.szish = "I";
        j.lenim = "I";
        return j;
    }
    static void mode(bool estimate) {
        tlv::app.estimatingmode = estimate;
        tlv::app.barlistingmode = !estimate;
        tlv::app.detailingmode = false;
    }
};

// The store, in use while a benchmark of it runs (`done` puts the flat files back).
store& thestore() {
    static store s;
    tlv::install_sql_twin(&s.twin);
    tlv::cfg.sqlstore = true;
    tlv::curjobline = store::job("0");
    tlv::setunitsfromjob();
    return s;
}
void done() {
    tlv::cfg.sqlstore = false;
    tlv::install_sql_twin(nullptr);
    store::mode(false);
}

// Every list of one kind read by one statement, each handed to `each` as the reader fills it.
template <class F>
int eachlist(std::int32_t kind, F each) {
    tlv::sql_connection c;
    std::string error;
    if (!tlv::EDBopenconnection(c, error)) return 0;
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM Barlines WHERE bardetest=? ORDER BY UPPER(releasenumber), line"));
    q.bindValue(0, kind);
    if (!q.exec()) return 0;
    const std::vector<int> places = tlv::edb_plan_read(q.record(), tlv::edb_barlines());
    const int key = q.record().indexOf(QStringLiteral("releasenumber"));
    std::vector<tlv::barline> lines(1);
    QString current;
    int lists = 0;
    while (q.next()) {
        const QString name = q.value(key).toString().toUpper();
        if (name != current && lines.size() > 1) {
            each(lines);
            ++lists;
            lines.assign(1, tlv::barline{});
        }
        current = name;
        lines.emplace_back();
        tlv::edb_fill_record(tlv::edb_barlines(), places, q, &lines.back());
    }
    if (lines.size() > 1) {
        each(lines);
        ++lists;
    }
    return lists;
}

void BM_SqlEstimatingJobListWithWeights(benchmark::State& state) {
    thestore();
    store::mode(true);
    for (auto _ : state) {
        std::vector<tlv::jobline> list(2);
        tlv::fgetahjoblst(list);
        int weighed = 0;
        for (std::size_t k = 1; k < list.size(); ++k) weighed += list[k].jobtotals(20, 3) > 0;
        tlvbench::made(state, "estimates weighed", weighed, estimates);
    }
    done();
}
BENCHMARK(BM_SqlEstimatingJobListWithWeights)->Unit(benchmark::kMillisecond);

// The plain form: the job rows, then one statement over every estimate's lines, each list
// weighed once.
void BM_SqlEstimatingJobListOneStatement(benchmark::State& state) {
    thestore();
    store::mode(true);
    for (auto _ : state) {
        std::vector<tlv::jobline> list(2);
        tlv::sqltwin().EDBfgetahjoblst(list);
        int weighed = 0;
        eachlist(tlv::edb_estimate_kind, [&](const std::vector<tlv::barline>& lines) {
            tlv::totals_chart chart;
            tlv::totalsengine()->fill(lines, chart, tlv::currentchartoptions(true));
            weighed += chart(tlv::matcount, 5, 2, 1, 1) > 0;
        });
        benchmark::DoNotOptimize(list.data());
        tlvbench::made(state, "estimates weighed", weighed, estimates);
    }
    done();
}
BENCHMARK(BM_SqlEstimatingJobListOneStatement)->Unit(benchmark::kMillisecond);

void BM_SqlAllJobsWeightsBySize(benchmark::State& state) {
    store& s = thestore();
    for (auto _ : state) {
        std::vector<tlv::jobline> all = s.production;
        const std::vector<std::string> notes = tlv::jobsizetotals(all);
        int sized = 0;
        for (std::size_t k = 1; k < all.size(); ++k) sized += all[k].jobtotals(3, 3) > 0 && notes.empty();
        tlvbench::made(state, "jobs by size", sized, jobs);
    }
    done();
}
BENCHMARK(BM_SqlAllJobsWeightsBySize)->Unit(benchmark::kMillisecond);

// The plain form: one statement over every production list, each weighed once by the engine.
void BM_SqlAllJobsListsOneStatement(benchmark::State& state) {
    thestore();
    for (auto _ : state) {
        double pounds = 0;
        tlv::chart_options options = tlv::currentchartoptions(false);
        options.estimating = options.prodlines = options.nostockrule = true;
        const int lists = eachlist(tlv::edb_barlist_kind, [&](const std::vector<tlv::barline>& lines) {
            tlv::totals_chart chart;
            tlv::totalsengine()->fill(lines, chart, options);
            pounds += chart(tlv::matcount, 5, 2, 1, 1);
        });
        benchmark::DoNotOptimize(pounds);
        tlvbench::made(state, "lists weighed", lists, jobs * releases);
    }
    done();
}
BENCHMARK(BM_SqlAllJobsListsOneStatement)->Unit(benchmark::kMillisecond);

} // namespace sizeweightsbench
