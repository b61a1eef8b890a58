// The totals chart by size and bending over one job of 1,000 releases of 100 bar lines each,
// with stock columns and line counts, beside the plain work under it: reading the same bar
// lists and adding each one's totals chart into one chart.
#include "benchcheck.h"
#include "benchdrive.h"
#include "common/datapaths.h"
#include "common/materialschange.h"
#include "core/state.h"
#include "jobreports/sizebendreport.h"
#include "records/matline.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"
#include "weights/chartmath.h"
#include "weights/totalsengine.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace sizebendbench {

// Builds one job's releases and bar lists on a temporary drive, then times two ways of reaching a
// totals chart from them. The first runs the report's gather over the job; the second reads the
// lists by name, charts each and adds it to a running total. Both use the one drive object, whose
// constructor also fills the global material table that the charts depend on. Each pass hands the
// sum of its chart's cells to made, so that summing is part of the time.
constexpr int releases = 1000;
constexpr int lines = 100;

struct drive : tlvbench::temp_data_drive {
    // Element 0 is a placeholder; the job is pushed at index 1, the index the report is told to
    // start and end on.
    std::vector<tlv::jobline> jobarray{1};
    std::vector<std::string> names;
    drive()
        : temp_data_drive('X', "talvern-bench-sizebend",
                          {"TALVERN/DATA/REL", "TALVERN/DATA/BARLISTS", "TALVERN/SYSTEM/misc"}) {
        tlv::app.barlistingmode = true;
        const char* sizes[] = {"#4", "#5", "#6"};
        for (int m = 1; m <= 3; ++m) {
            tlv::matline& mat = tlv::mattable[static_cast<std::size_t>(m)];
            mat.category = "R";
            mat.mat6 = sizes[m - 1];
            mat.lbsperunit = 0.668 * m;
            mat.wtfactor = "L";
        }
        // One past the last filled row: materials sit in rows 1 to 3.
        tlv::matcount = 4;
        tlv::materials_changed();
        tlv::jobline job{};
        job.Jobnumber = "5000";
        job.lenim = "I";
        job.szish = "I";
        jobarray.push_back(job);
        std::vector<tlv::relline> list(1);
        for (int r = 1; r <= releases; ++r) {
            tlv::relline rel{};
            rel.Releasenumber = "5000-" + std::to_string(r);
            list.push_back(rel);
            names.push_back(rel.Releasenumber.str());
            std::vector<tlv::barline> bars(1);
            // Every fifth line is bent, tested first: k = 20 is bent although it also divides by
            // 4. Of the 100 lines, 20 are bent, 20 are straight at 960, the stock length the
            // report is given, and 60 are straight at 480 + k.
            for (int k = 1; k <= lines; ++k)
                bars.push_back(k % 5 == 0 ? tlvbench::bentline(sizes[k % 3], k, "2", {{'A', 48}, {'B', 432 + k}})
                                          : tlvbench::straightline(sizes[k % 3], k, k % 4 == 0 ? 960 : 480 + k));
            // names.back() is the release pushed just above, so each list is filed under the name
            // the plain benchmark later reads.
            tlv::fputahbarlst(tlv::barlistfilepath(names.back()), bars);
        }
        tlv::fputahrellst("5000", list);
    }
};

// What a chart holds in all: above 0 once it counted the lists.
double sizebendbench_total(const tlv::totals_chart& chart) {
    double sum = 0;
    for (const double v : chart.cells()) sum += v;
    return sum;
}

drive& thedrive() {
    // Built on the first call and then shared, so the 1,000 lists are written once; both
    // benchmarks call this before their loop to keep that out of the timing.
    static drive d;
    return d;
}

void BM_SizeBendChart(benchmark::State& state) {
    drive& d = thedrive();
    for (auto _ : state) {
        // A new report each pass, so no totals carry over from the pass before; its options are
        // set before gather runs.
        tlv::sizebendreport r(d.jobarray);
        r.o.firstline = r.o.lastline = 1;
        r.o.showstockcolumns = r.o.showlinecounts = true;
        r.o.stocklengthcount = 1;
        r.o.stocklengths[1] = 960;
        r.gather();
        benchmark::DoNotOptimize(r.sizebendtotals.cells().data());
        tlvbench::made(state, "pounds", sizebendbench_total(r.sizebendtotals), 1);
    }
}
BENCHMARK(BM_SizeBendChart)->Unit(benchmark::kMillisecond);

void BM_PlainChartEngineOverTheSizeBendLists(benchmark::State& state) {
    drive& d = thedrive();
    for (auto _ : state) {
        // Starts empty each pass and is sized from matcount before any list's chart is added to
        // it.
        tlv::totals_chart total;
        total.resize(tlv::matcount, 5);
        const tlv::chart_options options = tlv::currentchartoptions(false);
        for (const std::string& name : d.names) {
            std::vector<tlv::barline> bars(2);
            tlv::fgetahbarlst(tlv::barlistfilepath(name), bars, true);
            tlv::totals_chart chart;
            tlv::totalschartfromlines(bars, chart, options);
            tlv::addtotalsarray5d(chart, total, true);
        }
        benchmark::DoNotOptimize(total.cells().data());
        tlvbench::made(state, "pounds", sizebendbench_total(total), 1);
    }
}
BENCHMARK(BM_PlainChartEngineOverTheSizeBendLists)->Unit(benchmark::kMillisecond);

} // namespace sizebendbench
