// The Job Tracking Report over 200 jobs of 20 releases of 20 bar lines each, printed to a
// printer that keeps nothing, beside the plain work under it: reading the same release files
// and bar lists and totalling each list with the chart engine into one chart.
#include "benchcheck.h"
#include "benchdrive.h"
#include "common/datapaths.h"
#include "common/materialschange.h"
#include "core/state.h"
#include "jobreports/weightsummary.h"
#include "records/matline.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"
#include "weights/chartmath.h"
#include "weights/totalsengine.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace weightsummarybench {

// Together these give 200 x 20 = 4,000 bar lists and 80,000 bar lines for one pass over the data.
constexpr int jobs = 200;
constexpr int releases = 20;
constexpr int lines = 20;

// Fills the global material table as well as the drive, so both benchmarks depend on it having
// been built before they touch tlv state.
struct drive : tlvbench::temp_data_drive {
    // Slot 0 is a placeholder; the jobs sit at 1 to 200, which lets a job number index the array
    // directly.
    std::vector<tlv::jobline> jobarray{1};
    drive()
        : temp_data_drive('X', "talvern-bench-tracking", {"TALVERN/DATA/REL", "TALVERN/DATA/BARLISTS", "TALVERN/SYSTEM/misc"}) {
        tlv::app.barlistingmode = true;
        const char* const sizes[] = {"4", "5", "6"};
        for (int m = 1; m <= 3; ++m) {
            tlv::matline& mat = tlv::mattable[static_cast<std::size_t>(m)];
            mat.category = "R";
            mat.ish = "I";
            mat.mat6 = sizes[m - 1];
            mat.lbsperunit = 0.668 + 0.4 * (m - 1);
            mat.wtfactor = "L";
        }
        // One above the last filled row, since the rows run from 1 to 3.
        tlv::matcount = 4;
        tlv::materials_changed();
        std::vector<tlv::barline> list(1);
        for (int k = 1; k <= lines; ++k) {
            // k % 3 rotates the sizes starting at the second: k = 1 gives "5", k = 2 "6", k = 3
            // "4". The last argument grows from 492 to 720.
            tlv::barline l = tlvbench::straightline(sizes[k % 3], k, 480 + 12 * k);
            l.fab = k % 2 ? "T" : "";
            list.push_back(l);
        }
        for (int j = 1; j <= jobs; ++j) {
            tlv::jobline job{};
            job.Jobnumber = std::to_string(10000 + j);
            job.lenim = "I";
            job.szish = "I";
            jobarray.push_back(job);
            std::vector<tlv::relline> rels(1);
            for (int r = 1; r <= releases; ++r) {
                tlv::relline rel{};
                rel.Releasenumber = job.Jobnumber.str() + "-" + std::to_string(r);
                rels.push_back(rel);
                // The same list is written for every release, under names such as 10001-1, so the
                // releases differ in file but not in content.
                tlv::fputahbarlst(tlv::barlistfilepath(rel.Releasenumber.str()), list);
            }
            tlv::fputahrellst(job.Jobnumber.str(), rels);
        }
    }
};

// The static is built on the first call and shared afterwards, so the files are written once,
// outside the timed loops, whichever benchmark runs first.
drive& thedrive() {
    static drive d;
    return d;
}

void BM_JobTrackingReport(benchmark::State& state) {
    drive& d = thedrive();
    double printed = 0;
    tlv::install_summary_printer([&printed](const tlv::summary_print&, const tlv::totals_chart& chart) {
        for (const double v : chart.cells()) printed += v;
        return true;
    });
    tlv::weightsummary_context c;
    c.jobarray = &d.jobarray;
    for (auto _ : state) {
        // Reset on each pass so the reported pounds are those of one report, not a running sum.
        printed = 0;
        tlv::jobtracking t(c);
        t.o.startline = 1;
        t.o.endline = jobs;
        benchmark::DoNotOptimize(t.gatherandprint());
        tlvbench::made(state, "pounds", printed, 1);
    }
    // The installed lambda holds a reference to the local printed, so it must be removed before
    // this function returns.
    tlv::install_summary_printer(nullptr);
}
BENCHMARK(BM_JobTrackingReport)->Unit(benchmark::kMillisecond);

void BM_PlainChartEngineOverTheJobsReleases(benchmark::State& state) {
    drive& d = thedrive();
    tlv::chart_options options;
    options.estimating = true;
    options.prodlines = true;
    options.twelvecoatings = true;
    options.stockrule = true;
    for (auto _ : state) {
        tlv::totals_chart grand, release;
        // The grand chart is sized before anything is added to it, and is new on each pass so no
        // pounds carry over.
        grand.resize(tlv::matcount, 12);
        for (int j = 1; j <= jobs; ++j) {
            std::vector<tlv::relline> rels(2);
            tlv::fgetahrellst(d.jobarray[static_cast<std::size_t>(j)].Jobnumber.str(), rels);
            // Starts at 1 to skip the placeholder release in slot 0.
            for (std::size_t k = 1; k < rels.size(); ++k) {
                std::vector<tlv::barline> list(2);
                tlv::fgetahbarlst(tlv::barlistfilepath(rels[k].Releasenumber.str()), list, false);
                tlv::totalschartfromlines(list, release, options);
                tlv::addtotalsarray5d(release, grand, true);
            }
        }
        benchmark::DoNotOptimize(grand.cells().data());
        double pounds = 0;
        // This sum is inside the timed loop, so its cost counts in the result.
        for (const double v : grand.cells()) pounds += v;
        tlvbench::made(state, "pounds", pounds, 1);
    }
}
BENCHMARK(BM_PlainChartEngineOverTheJobsReleases)->Unit(benchmark::kMillisecond);

} // namespace weightsummarybench
