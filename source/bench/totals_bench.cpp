// The totals chart over a 10,000-line bar list, as the job totals update fills it after a
// save (production lines in estimating form), beside a bare pass that sums the same lines'
// weights: what the chart's categories, coating columns and totals cost over the weights
// themselves. The plain form is not the whole work: for each line the chart also tests it as
// a real bar line (function code, pieces, a rebar size in the table), finds its bend class
// (size number, the type against the shape and bend-type groups) and coating group, and finds
// its material row. A run looks up each code, each size and each size and bend type pair
// once (a list holds few of them; the code and size of the line before are tried first), so
// what is left is the coating group, the pieces and the cells of each line. Measured (2 cores,
// 5 repetitions, a loaded machine): 3.8 ms beside 1.36 ms (2.8x; 5.1x before); again, with
// the bent lines' lengths the engine's and both forms checking the pounds they total: 3.9 to
// 4.6 ms beside 1.3 to 1.7 ms (2.7x to 3.1x).
#include "weights/totalsengine.h"

#include "benchcheck.h"

#include "core/state.h"
#include "detailing/accunits.h"
#include "records/barline.h"
#include "records/matline.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Rebar #3 to #18, mesh, accessories and labor codes: 40 materials, the last ones used most.
void fill_table() {
    tlv::reset_all_state();
    tlv::mattable.assign(1501, tlv::matline{});
    int row = 0;
    auto add = [&](const char* category, const std::string& code, double weight, const char* factor) {
        auto& m = tlv::mattable[static_cast<std::size_t>(++row)];
        m.category = category;
        m.ish = *category == 'R' ? "I" : "";
        m.mat6 = code;
        m.lbsperunit = weight;
        m.wtfactor = factor;
        m.sqftper = 100;
    };
    for (int i = 0; i < 10; ++i) add("A", "ACC" + std::to_string(i), 0.5, "Q");
    for (int i = 0; i < 10; ++i) add("L", "LB" + std::to_string(i), 0, "");
    for (int i = 0; i < 5; ++i) add("M", "S6" + std::to_string(i), 20, "Q");
    for (int size = 3; size <= 17; ++size) add("R", "#" + std::to_string(size), 0.0417 * size * size, "L");
    tlv::matcount = row + 1;
}

// 10,000 lines in runs of one size, as a bar list is ordered: straight and bent rebar, some
// tagged, epoxy and minus lines, a few accessories and mesh sheets.
std::vector<tlv::barline> list_of_lines() {
    std::vector<tlv::barline> lines(1);
    const char* types[] = {"", "", "2", "T1", "17", "", "S1", "3"};
    for (int i = 0; i < 10000; ++i) {
        const int run = i / 50;
        const std::string size = run % 20 == 19   ? "ACC" + std::to_string(run % 10)
                                 : run % 20 == 18 ? "S6" + std::to_string(run % 5)
                                                  : "#" + std::to_string(3 + run % 15);
        const std::string type = size[0] == '#' ? types[i % 8] : "";
        const std::int32_t qty = 1 + i % 17, length = 240 + (i * 37) % 1700;
        tlv::barline l = type.empty() ? tlvbench::straightline(size, qty, length)
                                      : tlvbench::bentline(size, qty, type, {{'A', 48}, {'B', length}});
        if (i % 7 == 0) l.fab = "T";
        if (i % 11 == 0) l.ep = "E";
        if (i % 97 == 0) l.plusminus = "-";
        lines.push_back(l);
    }
    return lines;
}

void BM_TotalsChart10000Lines(benchmark::State& state) {
    fill_table();
    const auto lines = list_of_lines();
    tlv::chart_options o;
    o.estimating = o.prodlines = o.nostockrule = true;
    tlv::totals_chart chart;
    for (auto _ : state) {
        tlv::totalschartfromlines(lines, chart, o);
        benchmark::DoNotOptimize(chart(tlv::matcount, 5, 2, 1, 1));
        tlvbench::made(state, "pounds", chart(tlv::matcount, 5, 2, 1, 1), 1);
    }
}
BENCHMARK(BM_TotalsChart10000Lines)->Unit(benchmark::kMillisecond);

void BM_SumLineWeights10000LinesBaseline(benchmark::State& state) {
    fill_table();
    const auto lines = list_of_lines();
    for (auto _ : state) {
        double total = 0;
        for (std::size_t i = 1; i < lines.size(); ++i) total += tlv::accunitscompute(lines[i], true);
        benchmark::DoNotOptimize(total);
        tlvbench::made(state, "pounds", total, 1);
    }
}
BENCHMARK(BM_SumLineWeights10000LinesBaseline)->Unit(benchmark::kMillisecond);

} // namespace
