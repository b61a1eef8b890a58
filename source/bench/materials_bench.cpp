// The materials lookup by code over a full table of 1500 lines, as the bar-line edit rules
// and every printout loop call it: a code near the end, and one that no line has. (The
// first lookup after the table is filled builds the index.)
#include "common/materials.h"
#include "common/materialschange.h"
#include "records/matline.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void fill_table() {
    tlv::mattable.assign(1501, tlv::matline{});
    for (int i = 1; i <= 1500; ++i) {
        auto& m = tlv::mattable[static_cast<std::size_t>(i)];
        m.category = i <= 99 ? "R" : "A";
        m.ish = "I";
        m.mat6 = "M" + std::to_string(i);
    }
    tlv::matcount = 1501;
    tlv::materials_changed();
}

void BM_MaterialIndexFound(benchmark::State& state) {
    fill_table();
    for (auto _ : state) benchmark::DoNotOptimize(tlv::materialindex("M1499"));
    if (tlv::materialindex("M1499") != 1499) state.SkipWithError("M1499 not found on its line");
}
BENCHMARK(BM_MaterialIndexFound);

void BM_MaterialIndexMissing(benchmark::State& state) {
    fill_table();
    for (auto _ : state) benchmark::DoNotOptimize(tlv::materialindex("NONE"));
    if (tlv::materialindex("NONE") != 0 || tlv::materialindex("M1499") != 1499) state.SkipWithError("the lookup finds what no line has");
}
BENCHMARK(BM_MaterialIndexMissing);

} // namespace
