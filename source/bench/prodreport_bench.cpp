// The Production Report over 500 releases of 200 bar lines (50 jobs of 10 releases), beside
// the plain work under it: reading the same release and bar-list files and adding up pieces.
// The report does more than the plain form: for every line it finds the material, the bend
// class and the coating and fills the totals chart of each release, then prints the pages;
// the plain form only reads and counts. The release's sign (an RS release counts down) is
// read once a release and the bundle lookup's stock table is refilled one size row at a
// time, not made anew for every line. Measured (2 cores, 3 repetitions, a loaded machine):
// 94.5 ms beside 33.9 ms (2.8x).
#include "benchdrive.h"
#include "common/datapaths.h"
#include "common/materialschange.h"
#include "core/state.h"
#include "jobreports/prodreport.h"
#include "jobs/jobselection.h"
#include "records/matline.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace prodreportbench {

constexpr int jobs = 50;
constexpr int releases = 10;
constexpr int lines = 200;

struct drive : tlvbench::temp_data_drive {
    std::vector<tlv::jobline> jobarray{1};
    drive()
        : temp_data_drive('X', "talvern-bench-prodreport",
                          {"TALVERN/DATA/REL", "TALVERN/DATA/BARLISTS", "TALVERN/DATA/BUNDLING", "TALVERN/SYSTEM/misc"}) {
        tlv::app.barlistingmode = true;
        const char* sizes[] = {"#4", "#5", "#6", "#8"};
        for (int m = 0; m < 4; ++m) {
            tlv::matline& mat = tlv::mattable[static_cast<std::size_t>(m + 1)];
            mat.category = "R";
            mat.mat6 = sizes[m];
            mat.lbsperunit = 0.668 * (m + 1);
            mat.wtfactor = "L";
        }
        tlv::matcount = 5;
        tlv::materials_changed();
        for (int j = 1; j <= jobs; ++j) {
            tlv::jobline job{};
            job.Jobnumber = std::to_string(10000 + j);
            job.lenim = "I";
            job.szish = "I";
            jobarray.push_back(job);
            std::vector<tlv::relline> list(1);
            for (int r = 1; r <= releases; ++r) {
                tlv::relline rel{};
                rel.Releasenumber = job.Jobnumber.str() + "-" + std::to_string(r);
                list.push_back(rel);
                std::vector<tlv::barline> bars(1);
                for (int k = 0; k < lines; ++k) {
                    tlv::barline b{};
                    b.szgr = sizes[k % 4];
                    b.qty = 1 + k % 37;
                    b.taglen = 240 + 48 * (k % 50);
                    if (k % 3 == 0) {
                        b.typ = "2";
                        b.dim[1] = 480;
                        b.dim[2] = 480;
                    }
                    bars.push_back(b);
                }
                tlv::fputahbarlst(tlv::barlistfilepath(rel.Releasenumber.str()), bars);
            }
            tlv::fputahrellst(job.Jobnumber.str(), list);
        }
    }
};

drive& thedrive() {
    static drive d;
    return d;
}

void BM_ProductionReport(benchmark::State& state) {
    drive& d = thedrive();
    std::string breaks;
    tlv::prodreport_context c;
    c.jobarray = &d.jobarray;
    c.lengthbreaktext = &breaks;
    tlv::prodselection& s = tlv::prodstate();
    s.prodjoblist = {""};
    s.prodoption1 = false; // every job
    s.prodchoicea = {"", "10-00", "20-00"};
    s.prodnumberformat = 1;
    s.prodoption2 = 1;
    for (auto _ : state) {
        tlv::prodreport r(c);
        r.breaklist = {"", "30", "35", "40", "45", "50", "55"};
        benchmark::DoNotOptimize(r.prodbody());
    }
}
BENCHMARK(BM_ProductionReport)->Unit(benchmark::kMillisecond);

void BM_PlainReadBarLists(benchmark::State& state) {
    drive& d = thedrive();
    for (auto _ : state) {
        double total = 0;
        for (int j = 1; j <= jobs; ++j) {
            std::vector<tlv::relline> list(2);
            tlv::fgetahrellst(d.jobarray[static_cast<std::size_t>(j)].Jobnumber.str(), list);
            for (std::size_t k = 1; k < list.size(); ++k) {
                std::vector<tlv::barline> bars(2);
                tlv::fgetahbarlst(tlv::barlistfilepath(list[k].Releasenumber.str()), bars);
                for (std::size_t b = 1; b < bars.size(); ++b) total += bars[b].qty;
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainReadBarLists)->Unit(benchmark::kMillisecond);

} // namespace prodreportbench
