// A varying-bar group of 32,000 bars (two straight end bars a foot and 8,000 feet long, no
// grouping) beside a plain loop that interpolates the same tag lengths into the same records,
// and beside the same loop doing the same work in its plainest form: the marks V1, V00002 ...
// V32000 written as numbers, the group's fields set and the tag and cut lengths completed.
// The group numbers the marks once for the run and steps only the number from bar to bar;
// what is left above the plain marked loop is the general mark rule (the number part, the
// letter part and the widening of each mark are worked out as texts), the bend and rounding
// tests of every bar and the completion of its lengths through the bend-type rules.
// Measured (2 cores, 5 repetitions, a loaded machine): group 6.3 ms, plain loop 1.9 ms (3.3x),
// plain marked loop 2.2 ms (2.9x); 18.6x the plain loop before the marks were numbered once.
// Measured again (5 and 7 repetitions, the machine at twice its cores, each form checking its
// last bar's length): group 10.8 to 14.6 ms, plain marked loop 3.0 to 5.1 ms (2.6x to 3.6x,
// the plain loops varying by a third from run to run). Measured again (2 cores, one run):
// group 6.5 ms, plain marked loop 2.7 ms (2.4x; 3.3x before the first end bar's bend was read
// once and a mark's number written once).
#include "benchcheck.h"
#include "common/materials.h"
#include "common/materialschange.h"
#include "common/number.h"
#include "detailing/varybars.h"
#include "records/matline.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

namespace {

constexpr std::int32_t varybench_bars = 32000;

tlv::barline varybench_end(std::int32_t taglen, const char* mark) {
    tlv::barline b = tlvbench::straightline("5", 2, taglen);
    b.cutlen = 0; // the group completes it
    b.mark = mark;
    return b;
}

constexpr std::int32_t varybench_first = 48, varybench_last = 48 + 4 * (varybench_bars - 1);

void BM_VaryingBarGroup32000(benchmark::State& state) {
    tlvbench::putimperialnumber5();
    for (auto _ : state) {
        std::vector<tlv::barline> lines(static_cast<std::size_t>(varybench_bars) + 1);
        lines[1] = varybench_end(varybench_first, "V1");
        lines[2] = varybench_end(varybench_last, "V32000");
        std::int32_t count = varybench_bars, variance = 0, produced = 0;
        tlv::varybargroupgenerate({}, count, variance, lines, produced);
        benchmark::DoNotOptimize(lines.data());
        tlvbench::made(state, "bars", lines.back().taglen == varybench_last ? produced : 0, varybench_bars);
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
        tlvbench::made(state, "bars", lines.back().taglen == varybench_last ? varybench_bars : 0, varybench_bars);
    }
    state.SetItemsProcessed(state.iterations() * varybench_bars);
}
BENCHMARK(BM_VaryingBarPlainLoop32000)->Unit(benchmark::kMillisecond);

// Baseline: the same records with the same marks and group fields, the plainest way.
void BM_VaryingBarPlainMarkedLoop32000(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<tlv::barline> lines(static_cast<std::size_t>(varybench_bars) + 1);
        const tlv::barline first = varybench_end(varybench_first, "V1");
        const double step = static_cast<double>(varybench_last - varybench_first) / (varybench_bars - 1);
        for (std::int32_t k = 0; k < varybench_bars; ++k) {
            tlv::barline& b = lines[static_cast<std::size_t>(k + 1)];
            b = first;
            b.taglen = static_cast<std::int32_t>(tlv::round_half_even(first.taglen + k * step));
            b.cutlen = b.taglen;
            char mark[8] = {'V', '0', '0', '0', '0', '0', '0', '0'};
            if (k == 0) {
                mark[1] = '1';
                b.mark = std::string_view(mark, 2);
            } else {
                char digits[8] = {};
                char* end = std::to_chars(digits, digits + sizeof digits, k + 1).ptr;
                const auto n = static_cast<std::size_t>(end - digits);
                std::copy(digits, end, mark + 1 + (5 - static_cast<std::ptrdiff_t>(n)));
                b.mark = std::string_view(mark, 6);
            }
            b.varygroup = 1;
            b.comment = "";
        }
        benchmark::DoNotOptimize(lines.data());
        tlvbench::made(state, "bars", lines.back().taglen == varybench_last ? varybench_bars : 0, varybench_bars);
    }
    state.SetItemsProcessed(state.iterations() * varybench_bars);
}
BENCHMARK(BM_VaryingBarPlainMarkedLoop32000)->Unit(benchmark::kMillisecond);

} // namespace
