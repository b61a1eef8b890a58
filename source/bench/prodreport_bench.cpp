// The Production Report over 500 releases of 200 bar lines (50 jobs of 10 releases; a third
// of them bent, their lengths the engine's), beside the plain form of its work: the same
// release and bar-list files read, and each counted line of a rebar size weighed and added
// into the report's columns (tons, pieces and feet of all bars, of straight and bent ones, of
// the length breaks and ranges, the bundles, the bends) by plain arithmetic; and beside the
// floor under both, the files read and the pieces added up. The report also looks each line's
// bundle limits up in the job's bundling table (the stock table refilled one size row at a
// time) and lays its pages out. Measured (2 cores, 5 repetitions, a machine at twice its
// cores): 62 to 97 ms beside 50 to 87 ms (1.0x to 1.4x); beside the floor 2.3x to 4.4x (the
// 2.8x and 3.1x once read off the table were beside that floor, then taken for the plain form).
#include "benchcheck.h"
#include "benchdrive.h"
#include "common/datapaths.h"
#include "common/materialschange.h"
#include "core/state.h"
#include "jobreports/prodreport.h"
#include "jobs/frmjobmaster.h"
#include "jobs/jobselection.h"
#include "barlist/linecategories.h"
#include "common/barsize.h"
#include "common/materials.h"
#include "common/text.h"
#include "detailing/accunits.h"
#include "records/matline.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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
                for (int k = 0; k < lines; ++k)
                    bars.push_back(k % 3 == 0 ? tlvbench::bentline(sizes[k % 4], 1 + k % 37, "2", {{'A', 480}, {'B', 480}})
                                              : tlvbench::straightline(sizes[k % 4], 1 + k % 37, 240 + 48 * (k % 50)));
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
        const std::string body = r.prodbody();
        tlvbench::made(state, "lines", static_cast<double>(std::count(body.begin(), body.end(), '\n')), jobs);
    }
}
BENCHMARK(BM_ProductionReport)->Unit(benchmark::kMillisecond);

void BM_PlainReadBarLists(benchmark::State& state) {
    drive& d = thedrive();
    for (auto _ : state) {
        double total = 0, read = 0;
        for (int j = 1; j <= jobs; ++j) {
            std::vector<tlv::relline> list(2);
            tlv::fgetahrellst(d.jobarray[static_cast<std::size_t>(j)].Jobnumber.str(), list);
            for (std::size_t k = 1; k < list.size(); ++k) {
                std::vector<tlv::barline> bars(2);
                tlv::fgetahbarlst(tlv::barlistfilepath(list[k].Releasenumber.str()), bars);
                for (std::size_t b = 1; b < bars.size(); ++b) total += bars[b].qty;
                read += static_cast<double>(bars.size()) - 1;
            }
        }
        benchmark::DoNotOptimize(total);
        tlvbench::made(state, "lines", read, jobs * releases * lines);
    }
}
BENCHMARK(BM_PlainReadBarLists)->Unit(benchmark::kMillisecond);

// The plain form of the report's work: the same files read, and each counted line of a rebar
// size weighed and added, in tons, pieces and feet, into the columns the report fills (all
// bars, straight or bent, the two length breaks, the seven length ranges, the bundles by
// pieces and weight at the default limits, bends of bent bars) by plain arithmetic; no page.
void BM_PlainProductionTotals(benchmark::State& state) {
    drive& d = thedrive();
    const std::int32_t breaks[2] = {480, 960};
    const std::int32_t ranges[6] = {1440, 1680, 1920, 2160, 2400, 2640};
    for (auto _ : state) {
        double totals[21][31][4] = {};
        double counted = 0;
        auto add = [&totals](int size, int column, double pounds, double pieces, double feet) {
            for (int row : {size, 20}) {
                totals[row][column][1] += pounds / 2000;
                totals[row][column][2] += pieces;
                totals[row][column][3] += pieces * feet;
            }
        };
        for (int j = 1; j <= jobs; ++j) {
            std::vector<tlv::relline> list(2);
            tlv::fgetahrellst(d.jobarray[static_cast<std::size_t>(j)].Jobnumber.str(), list);
            for (std::size_t k = 1; k < list.size(); ++k) {
                std::vector<tlv::barline> bars(2);
                tlv::fgetahbarlst(tlv::barlistfilepath(list[k].Releasenumber.str()), bars);
                for (std::size_t b = 1; b < bars.size(); ++b) {
                    tlv::barline& l = bars[b];
                    const int size = tlv::sizenumberfromtext(l.szgr.view());
                    if (size < 3 || size > 11 || !tlv::rebarsizeonline(l)) continue;
                    const double pounds = tlv::accunitscompute(l, true), pieces = l.qty, feet = l.taglen / 48.0;
                    const bool bent = !tlv::isblank(l.typ.view());
                    add(size, 1, pounds, pieces, feet);
                    add(size, bent ? 4 : 2, pounds, pieces, feet);
                    add(size, l.taglen < breaks[0] ? 6 : l.taglen <= breaks[1] ? 7 : 8, pounds, pieces, feet);
                    int column = 30;
                    for (int r = 0; r < 6; ++r)
                        if (l.taglen <= ranges[r]) {
                            column = 24 + r;
                            break;
                        }
                    add(size, column, pounds, pieces, feet);
                    const int bundles = std::max((l.qty - 1) / 200 + 1, static_cast<int>(pounds / 3000) + 1);
                    totals[size][9][1] += bundles;
                    totals[size][12][1] += feet * bundles;
                    if (bent) {
                        std::int32_t dims[13] = {};
                        for (int n = 1; n <= 12; ++n) dims[n] = l.dim[n];
                        add(size, tlv::Bendsinbar(dims) < 2 ? 16 : 18, pounds, pieces, feet);
                    }
                    ++counted;
                }
            }
        }
        benchmark::DoNotOptimize(totals);
        tlvbench::made(state, "lines", counted, jobs * releases * lines);
    }
}
BENCHMARK(BM_PlainProductionTotals)->Unit(benchmark::kMillisecond);

} // namespace prodreportbench
