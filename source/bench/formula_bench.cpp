// Evaluation of custom-shape length formulas of the longest stored size (40 characters),
// as the tag run and the bend-type engine do once per line.
#include "common/formula.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace {

void BM_FormulaevaluateShapeLength(benchmark::State& state) {
    std::array<std::int32_t, 13> dims{};
    for (int i = 1; i <= 12; ++i) dims[static_cast<std::size_t>(i)] = i * 48;
    for (auto _ : state) {
        const auto length = tlv::formulaevaluate("2X(A+B)+SQRT(CXC+DXD)-(E/2)>F+G+PI", dims);
        benchmark::DoNotOptimize(length);
        if (!(length > 0)) state.SkipWithError("the formula gave no length");
    }
}
BENCHMARK(BM_FormulaevaluateShapeLength);

} // namespace
