// The bar grid of a 30 by 40 ft panel (1440 x 1920 quarter-inch cells) with six openings,
// both mats at 12 inches, edge bars and opening extra bars, beside the plain form of the same
// work: one fill of the same cell array with the blocked strips and openings, the mat codes
// marked line by line, and one pass over the rows that reads the runs of each row and, with one
// flag a column, those of the columns. The grid reads the runs of all 18 codes in two passes
// over the cells (whole rows for the codes along the rows, strips of columns for the others):
// each cell that holds a code gives every code its share of it at once, and each line's runs,
// two bars on a line as two layers, are read from those shares in one go.
// Measured before: the grid walked the lines code by code, read a line again after each bar it
// took, and kept a column-major copy of the cells that each run's change also wrote across;
// 31 to 43 ms beside 23 to 26 ms, then 36 to 64 ms beside 5.9 to 12.9 ms on a loaded machine;
// in a profile nine tenths of its time were that walk (74 %) and the copy and line maxima
// (16 %). Measured in one session (2 cores, 5 repetitions, the machine lightly loaded):
// that walk 47.5 to 48.7 ms beside 24.3 to 24.8 ms (1.9x to 2x) for the plain form then, whose
// column scan went down the row-major cells a cache line a cell; beside the plain form read as
// above, 6.5 to 7.2 ms, the walk took 35 to 37 ms (5.2x); the grid now takes 9.0 to 12.2 ms
// beside 7.9 to 9.1 ms (1.15x to 1.35x; 16.6 to 17.4 ms beside 13.1 to 14.4 ms while the
// machine was busier), its time the two passes over the cells (about three quarters, the share
// of each cell that holds a code the most of it) and the fill.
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
        std::int32_t bars = 0;
        for (const tlv::panlrow& r : rows) bars += r.count;
        tlvbench::made(state, "rows", static_cast<double>(rows.size()) - 1, 10);
        tlvbench::made(state, "bars", bars, 143); // every bar of the panel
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
        // One pass over the rows reads the runs of each row and, one flag a column, those of
        // the columns.
        std::int64_t runs = 0;
        std::vector<char> incolumn(static_cast<std::size_t>(w) + 1, 0);
        for (std::int32_t y = 1; y <= h; ++y)
            for (std::int32_t x = 1, in = 0; x <= w; ++x) {
                const std::int32_t c = at(x, y);
                const bool on = c >= 32, up = c >= 4 && (c & 4);
                if (on && !in) ++runs;
                in = on;
                char& column = incolumn[static_cast<std::size_t>(x)];
                if (up && !column) ++runs;
                column = up;
            }
        benchmark::DoNotOptimize(runs);
        tlvbench::made(state, "runs", static_cast<double>(runs), 10);
    }
}
BENCHMARK(BM_PanelGridPlainFillAndScan)->Unit(benchmark::kMillisecond);

} // namespace
