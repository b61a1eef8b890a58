// A varying-bar group of 32,000 bars (two straight end bars a foot and 8,000 feet long, no
// grouping) beside a plain loop that interpolates the same tag lengths into the same records.
// The group does more per bar than the loop: it numbers each bar's mark from the two end
// marks (V1 to V32000, the size part and the number part read again for every bar), sets the
// group's fields and completes each bar's tag and cut lengths; the marks are most of the rest.
#include "common/materials.h"
#include "common/materialschange.h"
#include "common/number.h"
#include "detailing/varybars.h"
#include "records/matline.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr std::int32_t varybench_bars = 32000;

tlv::barline varybench_end(std::int32_t taglen, const char* mark) {
    tlv::barline b{};
    b.szgr = "5";
    b.qty = 2;
    b.taglen = taglen;
    b.mark = mark;
    return b;
}

void varybench_material() {
    if (tlv::mattable.size() < 2) tlv::mattable.resize(2);
    tlv::matline& rebar = tlv::mattable[1];
    rebar.category = "R";
    rebar.ish = "I";
    rebar.mat6 = "5";
    rebar.mat12 = "#5";
    rebar.lbsperunit = 1.043;
    if (tlv::matcount < 2) tlv::matcount = 2;
    tlv::materials_changed();
}

constexpr std::int32_t varybench_first = 48, varybench_last = 48 + 4 * (varybench_bars - 1);

void BM_VaryingBarGroup32000(benchmark::State& state) {
    varybench_material();
    for (auto _ : state) {
        std::vector<tlv::barline> lines(static_cast<std::size_t>(varybench_bars) + 1);
        lines[1] = varybench_end(varybench_first, "V1");
        lines[2] = varybench_end(varybench_last, "V32000");
        std::int32_t count = varybench_bars, variance = 0, produced = 0;
        tlv::varybargroupgenerate({}, count, variance, lines, produced);
        benchmark::DoNotOptimize(lines.data());
        if (produced != varybench_bars) state.SkipWithError("bars lost");
    }
    state.SetItemsProcessed(state.iterations() * varybench_bars);
}
BENCHMARK(BM_VaryingBarGroup32000)->Unit(benchmark::kMillisecond);

// Baseline: one pass writing the interpolated lengths into the records.
void BM_VaryingBarPlainLoop32000(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<tlv::barline> lines(static_cast<std::size_t>(varybench_bars) + 1);
        const tlv::barline first = varybench_end(varybench_first, "V1");
        const double step = static_cast<double>(varybench_last - varybench_first) / (varybench_bars - 1);
        for (std::int32_t k = 0; k < varybench_bars; ++k) {
            tlv::barline& b = lines[static_cast<std::size_t>(k + 1)];
            b = first;
            b.taglen = static_cast<std::int32_t>(tlv::round_half_even(first.taglen + k * step));
        }
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * varybench_bars);
}
BENCHMARK(BM_VaryingBarPlainLoop32000)->Unit(benchmark::kMillisecond);

} // namespace
