// The bar grid of a 30 by 40 ft panel (1440 x 1920 quarter-inch cells) with six openings,
// both mats at 12 inches, edge bars and opening extra bars, beside the plain form of the same
// work: one fill of the same cell array with the blocked strips and openings, the mat codes
// marked line by line, and one scan per column and row that reads the runs. The grid reads
// the runs code by code (18 codes) and reads a line again after each bar it takes (two bars
// may share a line); it keeps a column-major copy of the cells for the vertical lines, so
// those are read as contiguous cells too (the copy is one transposition, and each change a
// run makes goes to both copies). Measured (2 cores, 3 repetitions, a loaded machine):
// 31 to 43 ms beside 23 to 26 ms (1.2x to 1.8x; 4.2x to 5x before the copy); measured again
// (5 and 7 repetitions, the machine at twice its cores): 36 to 64 ms beside 5.9 to 12.9 ms
// (4.4x to 6x), the plain form now at a quarter to a half of its time then. In one profile nine
// tenths of the grid's time is the walk of the lines, code by code, each line read again after
// each bar it takes, every cell a run takes off changed in the column-major copy as well
// (those writes go across the copy's rows); the plain form marks and scans each line once.
#include "detailing/panlgrid.h"

#include "benchcheck.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::int32_t panlbench_w = 1440, panlbench_h = 1920, panlbench_e = 8, panlbench_sp = 48;

// Openings 1-6: width, height, distance (from the left for odd, from the right for even), bottom.
constexpr std::int32_t panlbench_opg[6][4] = {{192, 288, 96, 96},   {192, 288, 96, 96},   {144, 192, 96, 800},
                                              {144, 192, 96, 800},  {240, 240, 600, 1300}, {96, 96, 200, 1500}};

tlv::barline panlbench_line() {
    tlv::barline b{};
    b.code = "PANL";
    b.dfinputs[1] = panlbench_w;
    b.dfinputs[2] = panlbench_h;
    b.dfinputs[3] = panlbench_e;
    for (int q : {4, 5, 6, 7, 22}) b.dfinputs[q] = 5;
    b.dfinputs[8] = b.dfinputs[9] = panlbench_sp;
    const int base[4] = {13, 17, 38, 42};
    for (int n = 0; n < 4; ++n)
        for (int k = 0; k < 4; ++k) b.dfinputs[base[n] + k] = panlbench_opg[n][k];
    b.dim[1] = panlbench_opg[4][0];
    b.dim[2] = panlbench_opg[4][1];
    b.dim[3] = panlbench_opg[4][2];
    b.dim[4] = panlbench_opg[4][3];
    b.dim[5] = panlbench_opg[5][0];
    b.dim[6] = panlbench_opg[5][1];
    b.dim[7] = panlbench_opg[5][2];
    b.dim[8] = panlbench_opg[5][3];
    return b;
}

void BM_PanelGridSixOpenings(benchmark::State& state) {
    const tlv::barline line = panlbench_line();
    for (auto _ : state) {
        std::vector<tlv::panlrow> rows(1);
        std::int32_t openings = 0, rect = 0;
        tlv::panlbarsgenerate(line, rows, openings, rect, "");
        benchmark::DoNotOptimize(rows.data());
        tlvbench::made(state, "rows", static_cast<double>(rows.size()) - 1, 10);
    }
}
BENCHMARK(BM_PanelGridSixOpenings)->Unit(benchmark::kMillisecond);

// The baseline: the same cells filled, blocked and marked, then one pass per column and per
// row counting the runs of each mat.
void BM_PanelGridPlainFillAndScan(benchmark::State& state) {
    const std::int32_t w = panlbench_w, h = panlbench_h, e = panlbench_e;
    for (auto _ : state) {
        std::vector<std::int32_t> cell(static_cast<std::size_t>(w) * h, 0);
        const auto at = [&](std::int32_t x, std::int32_t y) -> std::int32_t& {
            return cell[static_cast<std::size_t>(y - 1) * w + (x - 1)];
        };
        for (std::int32_t y = 1; y <= h; ++y)
            for (std::int32_t x = 1; x <= w; ++x)
                if (x <= e || x > w - e || y <= e || y > h - e) at(x, y) = -1;
        for (const auto& o : panlbench_opg)
            for (std::int32_t y = o[3] - e + 1; y <= o[3] + o[1] + e; ++y)
                for (std::int32_t x = o[2] - e + 1; x <= o[2] + o[0] + e; ++x)
                    if (x >= 1 && x <= w && y >= 1 && y <= h) at(x, y) = -1;
        for (std::int32_t x = e + 1; x <= w - e; x += panlbench_sp)
            for (std::int32_t y = 1; y <= h; ++y)
                if (at(x, y) != -1) at(x, y) += 4;
        for (std::int32_t y = e + 1; y <= h - e; y += panlbench_sp)
            for (std::int32_t x = 1; x <= w; ++x)
                if (at(x, y) != -1) at(x, y) += 32;
        std::int64_t runs = 0;
        for (std::int32_t x = 1; x <= w; ++x)
            for (std::int32_t y = 1, in = 0; y <= h; ++y) {
                const bool on = at(x, y) >= 4 && (at(x, y) & 4);
                if (on && !in) ++runs;
                in = on;
            }
        for (std::int32_t y = 1; y <= h; ++y)
            for (std::int32_t x = 1, in = 0; x <= w; ++x) {
                const bool on = at(x, y) >= 32;
                if (on && !in) ++runs;
                in = on;
            }
        benchmark::DoNotOptimize(runs);
        tlvbench::made(state, "runs", static_cast<double>(runs), 10);
    }
}
BENCHMARK(BM_PanelGridPlainFillAndScan)->Unit(benchmark::kMillisecond);

} // namespace
