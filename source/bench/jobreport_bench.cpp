// The Job Report over 1,000 jobs of 10 releases each, weights from the release totals, beside
// the plain work under it: reading the same release files and adding up their totals.
#include "benchcheck.h"
#include "benchdrive.h"
#include "core/state.h"
#include "jobreports/jobreport.h"
#include "store/releasefile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace jobreportbench {

constexpr int jobs = 1000;
constexpr int releases = 10;

struct drive : tlvbench::temp_data_drive {
    // Starts with one blank entry, so the first job pushed lands at index 1 and job j sits at
    // index j.
    std::vector<tlv::jobline> jobarray{1};
    drive() : temp_data_drive('X', "talvern-bench-jobreport", {"TALVERN/DATA/REL", "TALVERN/SYSTEM/misc"}) {
        tlv::app.barlistingmode = true;
        for (int j = 1; j <= jobs; ++j) {
            tlv::jobline job{};
            job.Jobnumber = std::to_string(10000 + j);
            job.Jobname = "JOB";
            job.lenim = "I";
            job.szish = "I";
            jobarray.push_back(job);
            // Slot 0 is blank here too; the releases take 1 to 10.
            std::vector<tlv::relline> list(1);
            for (int r = 1; r <= releases; ++r) {
                tlv::relline rel{};
                rel.Releasenumber = std::to_string(10000 + j) + "-" + std::to_string(r);
                // Over r = 1 to 10 the two totals add up to 150 x 55 = 8,250 per job.
                rel.reltotals(20, 1) = 100 * r;
                rel.reltotals(20, 3) = 50 * r;
                list.push_back(rel);
            }
            tlv::fputahrellst(job.Jobnumber.str(), list);
        }
    }
};

// Built on the first call, which both benchmarks make before their timed loop, so writing the
// files is not measured.
drive& thedrive() {
    static drive d;
    return d;
}

void BM_JobReportReleaseTotals(benchmark::State& state) {
    drive& d = thedrive();
    tlv::jobreport_context c;
    c.jobarray = &d.jobarray;
    for (auto _ : state) {
        // A new report each pass, so its setup counts in the time and no state carries over from
        // the pass before.
        tlv::jobreport r(c);
        r.o.jobreprelpass = true;
        r.o.jobrepstartline = 1;
        r.o.jobrependline = jobs;
        r.o.jobrepjobslabel = "For All Job Lines";
        const std::string body = r.jobrepbody();
        tlvbench::made(state, "lines", static_cast<double>(std::count(body.begin(), body.end(), '\n')), jobs);
    }
}
BENCHMARK(BM_JobReportReleaseTotals)->Unit(benchmark::kMillisecond);

void BM_PlainReadReleaseTotals(benchmark::State& state) {
    drive& d = thedrive();
    for (auto _ : state) {
        double total = 0;
        int read = 0;
        for (int j = 1; j <= jobs; ++j) {
            // A fresh list per job keeps its allocation in the baseline's time.
            std::vector<tlv::relline> list(2);
            tlv::fgetahrellst(d.jobarray[static_cast<std::size_t>(j)].Jobnumber.str(), list);
            // Skips the blank slot 0, so ten releases a job give 10,000 a pass.
            for (std::size_t k = 1; k < list.size(); ++k) {
                total += double(list[k].reltotals(20, 1)) + list[k].reltotals(20, 3);
                ++read;
            }
        }
        // Keeps the compiler from dropping the sum as unused.
        benchmark::DoNotOptimize(total);
        tlvbench::made(state, "releases", read, jobs * releases);
    }
}
BENCHMARK(BM_PlainReadReleaseTotals)->Unit(benchmark::kMillisecond);

} // namespace jobreportbench
