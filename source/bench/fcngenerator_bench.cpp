// The weight road of an estimate's function-code lines: 10,000 GRID and LINE lines weighed
// through lineweightknown (the generator makes each line's bars, completes their lengths and
// weighs them), beside the same count of plain bar lines weighed by their material alone,
// and beside the bars those function lines make, generated once beforehand and weighed
// directly: what the generation itself costs over weighing its result. That baseline weighs
// bars already made; the workload makes them on every pass (the runs of each grid and line,
// their stock splits, marks and notes, the completed lengths of every bar), so the ratio is
// the generation's own cost and not a slow weighing. Measured (2 cores, 3 repetitions, a
// machine loaded to about twice its cores): 24 to 34 ms beside 3.4 to 5.0 ms (6.3x to 8.4x;
// 9.9x before the lookups below; again, each form counting the lines or bars it weighed:
// 33 to 39 ms beside 5.3 to 6.6 ms, 5.9x to 6.2x). Each line runs the whole generator for two to four bars:
// the code's table entry, the quantity factor (looked up once while its parameter lines stay
// the same), the stock split of each direction, the note texts (run counts, spacing and lap
// as feet and inches, each a length text of its own), the size number read from the size
// text, and the solved lengths and weight of every bar made. That is about 2.5 us a function
// line beside 0.18 us for each bar it makes weighed alone. In one profile, a third of the
// time is making the runs and their texts (lengths and stock lengths as feet and inches), a
// sixth the weighing of the made bars (the baseline's own work), a tenth the material, size
// and code lookups of each bar, and the rest the quantity factor, the solved lengths, the
// hooks and the line array: work the baseline does not do, since its bars are made once
// before it is timed.
#include "detailing/fcngenerator.h"

#include "benchcheck.h"

#include "common/text.h"
#include "core/state.h"
#include "detailing/accunits.h"
#include "records/barline.h"
#include "records/matline.h"
#include "weights/lineweight.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

namespace {

void fill_table() {
    tlv::reset_all_state();
    tlv::mattable.assign(101, tlv::matline{});
    for (int size = 3; size <= 11; ++size) {
        auto& m = tlv::mattable[static_cast<std::size_t>(size - 2)];
        m.category = "R";
        m.mat6 = "#" + std::to_string(size);
        m.lbsperunit = 0.0417 * size * size;
        m.wtfactor = "L";
    }
    tlv::matcount = 10;
    tlv::app.estimatingmode = true;
    tlv::install_fcngenerator();
}

// Slabs and walls of 10 to 60 ft by 8 to 40 ft at 6 to 18 in, on 20, 40 or 60 ft stock, a
// third of them LINE lines, some with hooks or two layers.
std::vector<tlv::barline> function_lines() {
    std::vector<tlv::barline> lines(1);
    const std::int32_t stocks[] = {960, 1920, 2880};
    for (int i = 0; i < 10000; ++i) {
        tlv::barline l;
        const bool line = i % 3 == 0;
        l.code = line ? "LINE" : "GRID";
        l.szgr = "#" + std::to_string(3 + i % 9);
        l.qty = 1;
        l.dfinputs[1] = 480 + (i * 97) % 2400;
        l.dfinputs[2] = 384 + (i * 53) % 1536;
        l.dfinputs[3] = 24 + 24 * (i % 3);
        l.dfinputs[4] = stocks[i % 3];
        l.dfinputs[5] = 120;
        if (line) {
            if (i % 7 == 0) l.dfinputs[7] = 48;
        } else {
            if (i % 5 == 0) l.dfinputs[12] = 2;
            if (i % 11 == 0) l.dfinputs[6] = 48;
        }
        lines.push_back(l);
    }
    return lines;
}

void BM_FunctionLineWeights10000(benchmark::State& state) {
    fill_table();
    const auto lines = function_lines();
    for (auto _ : state) {
        double total = 0;
        int weighed = 0;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            tlv::barline l = lines[i];
            const std::optional<double> w = tlv::lineweightknown(l, true);
            weighed += w && *w > 0;
            total += w.value_or(0);
        }
        benchmark::DoNotOptimize(total);
        tlvbench::made(state, "lines", weighed, 10000);
    }
}
BENCHMARK(BM_FunctionLineWeights10000)->Unit(benchmark::kMillisecond);

void BM_PlainLineWeights10000Baseline(benchmark::State& state) {
    fill_table();
    std::vector<tlv::barline> lines(1);
    for (int i = 0; i < 10000; ++i) lines.push_back(tlvbench::straightline("#" + std::to_string(3 + i % 9), 1 + i % 40, 240 + (i * 37) % 2600));
    for (auto _ : state) {
        double total = 0;
        int weighed = 0;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const double w = tlv::accunitscompute(lines[i], true);
            weighed += w > 0;
            total += w;
        }
        benchmark::DoNotOptimize(total);
        tlvbench::made(state, "lines", weighed, 10000);
    }
}
BENCHMARK(BM_PlainLineWeights10000Baseline)->Unit(benchmark::kMillisecond);

void BM_GeneratedBarWeightsOf10000FunctionLinesBaseline(benchmark::State& state) {
    fill_table();
    std::vector<tlv::barline> bars(1);
    for (tlv::barline l : function_lines()) {
        if (tlv::trimvalue(l.code).empty()) continue;
        std::vector<tlv::barline> made;
        double weight = 0;
        const tlv::fcnbars_outcome o = tlv::fcngeneratebarlines(l, made, weight);
        for (int k = 1; k <= o.linecount; ++k) bars.push_back(made[static_cast<std::size_t>(k)]);
    }
    for (auto _ : state) {
        double total = 0;
        int weighed = 0;
        for (std::size_t i = 1; i < bars.size(); ++i) {
            const double w = tlv::accunitscompute(bars[i], true);
            weighed += w > 0;
            total += w;
        }
        benchmark::DoNotOptimize(total);
        tlvbench::made(state, "bars", weighed, 2 * 10000);
    }
}
BENCHMARK(BM_GeneratedBarWeightsOf10000FunctionLinesBaseline)->Unit(benchmark::kMillisecond);

} // namespace
