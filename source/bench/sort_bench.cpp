// The sort and accumulate of a 10,000-line bar list as the printouts call it (bent bars first,
// by mark, like lines merged), beside a baseline that orders copies of the same lines with the
// standard library by size, mark and length: what the exact Shell sort, the keys and the
// accumulation cost over a plain ordering. The baseline compares three fields; the sort first
// keeps only real bar lines (each checked against the materials), folds quantities, makes
// each line's keys (material row, size class, bent, accessory and mesh tests, trimmed mark,
// labour, coating), merges like lines and sorts the merged lines again by the final keys:
// those per-line lookups, not the ordering, are most of the ratio.
// The lines' lengths are the engine's; both forms count the lines they end with. Measured
// again (2 cores, a machine at twice its cores): 15.4 to 18.2 ms beside 4.6 to 6.5 ms (2.8x to
// 3.4x). Before: 12.8 ms, 3.1x the baseline (4.18 ms); it
// was 3.6x when every compare of the final order made both marks' sort keys afresh, the key
// bytes went through memcmp calls and each line's size was looked up in full three times in a
// row. What is left is the Shell sort's compares (a third) and the per-line tests of the
// trimmed fields against the materials. Measured again (2 cores, a loaded machine, one run):
// 15.4 ms beside 5.5 ms (2.8x; 3.0x before the real lines were kept in place, each line copied
// once a step, a material looked up by its code's view once and like fields compared at once).
#include "barlist/sortaccumulate.h"

#include "benchcheck.h"

#include "core/state.h"
#include "records/barline.h"
#include "records/matline.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

void fill_table() {
    tlv::reset_all_state();
    tlv::mattable.assign(1501, tlv::matline{});
    int row = 0;
    auto add = [&](const char* category, const std::string& code) {
        auto& m = tlv::mattable[static_cast<std::size_t>(++row)];
        m.category = category;
        m.mat6 = code;
        m.lbsperunit = 1;
        m.wtfactor = "L";
    };
    for (int size = 3; size <= 11; ++size) add("R", "#" + std::to_string(size));
    add("A", "CHAIR");
    add("M", "W2.9");
    tlv::matcount = row + 1;
}

// 10,000 lines: marks repeat every 2,000 lines so about a fifth of the lines merge; straight
// and bent bars of nine sizes, a few accessories and mesh lines, some with notes.
std::vector<tlv::barline> list_of_lines() {
    std::vector<tlv::barline> lines(1);
    const char* types[] = {"", "", "2", "T1", "17", "", "S1", "3"};
    for (int i = 0; i < 10000; ++i) {
        const int k = i % 2000;
        const std::string size = k % 100 == 99 ? "CHAIR" : k % 100 == 98 ? "W2.9" : "#" + std::to_string(3 + k % 9);
        const std::string type = size[0] == '#' ? types[k % 8] : "";
        const std::int32_t qty = 1 + i % 17, length = 240 + (k * 37) % 1700;
        tlv::barline l = type.empty() ? tlvbench::straightline(size, qty, length)
                                      : tlvbench::bentline(size, qty, type, {{'A', 48}, {'B', length}});
        l.mark = (k % 8 >= 2 ? "B" : "S") + std::to_string(k);
        if (i % 13 == 0) l.comment = "TOP";
        lines.push_back(l);
    }
    return lines;
}

void BM_SortAndAccumulate10000Lines(benchmark::State& state) {
    fill_table();
    const auto lines = list_of_lines();
    for (auto _ : state) {
        auto work = lines;
        tlv::sortandaccumulate(work, tlv::sortmode_printout);
        benchmark::DoNotOptimize(work.size());
        // About a fifth of the lines merge: what is left, and in order of mark among the bent bars.
        tlvbench::made(state, "lines", static_cast<double>(work.size()) - 1, 1500);
    }
}
BENCHMARK(BM_SortAndAccumulate10000Lines)->Unit(benchmark::kMillisecond);

void BM_StdSort10000LinesBaseline(benchmark::State& state) {
    fill_table();
    const auto lines = list_of_lines();
    for (auto _ : state) {
        auto work = lines;
        std::sort(work.begin() + 1, work.end(), [](const tlv::barline& a, const tlv::barline& b) {
            if (a.szgr.view() != b.szgr.view()) return a.szgr.view() > b.szgr.view();
            if (a.mark.view() != b.mark.view()) return a.mark.view() < b.mark.view();
            return a.taglen > b.taglen;
        });
        benchmark::DoNotOptimize(work.size());
        tlvbench::made(state, "lines", static_cast<double>(work.size()) - 1, 10000);
    }
}
BENCHMARK(BM_StdSort10000LinesBaseline)->Unit(benchmark::kMillisecond);

} // namespace
