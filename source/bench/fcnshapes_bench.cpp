// A 200 ft radial layout (RADI) and a 200 ft hexagonal mat (HEXA), both at 3 in spacing,
// through the whole generator (run lines, notes, stock splits, the lengths of every line),
// beside a plain loop that works out the same radial and chord lengths and their stock
// splits in one pass into a vector of (bars, length) pairs, and beside the same loop that
// also writes each pair into a bar-line record and weighs it (the records and the weight the
// generator hands back): the same work in its plainest form, and the pair the ratio is read
// from. The generator does more: its run lines and notes, the mark and size fields of every
// line and the completed lengths of each (calctagcutlen) are text work on every one of the
// hexagon's thousands of chords, where the plain loop only does arithmetic. The mat's note
// texts that do not change from chord to chord (spacing, lap) are made once, each offset's
// once for its two lines, a note that fits its 30 characters is written straight into the
// comment, and the line array is sized for the mat before it is filled. The #5 bars weigh by
// their material in both forms, and each counts the lines it made. Measured again (2 cores,
// 5 repetitions, a machine loaded to about twice its cores; before, the table had no #5 and
// no bar of either form weighed anything): HEXA 0.47 to 1.22 ms beside 0.26 to 0.60 ms (1.7x
// to 2.1x), RADI 1.7 to 2.5 us beside 0.7 to 1.5 us (1.5x to 2.4x). Beside the bare loops
// that do arithmetic only (20 to 42 us and 0.13 to 0.20 us) the ratios are some 20x to 29x and
// 12x to 20x: those loops make no records at all, so they are the floor of the arithmetic and
// not a plain form of the work (the table shows them apart, as floors; the 14.65x and 9x once
// read off it were RADI beside its bare loop). Of the HEXA's time
// (one profile) about 35% is the notes (the offset of every chord as a length text), 30% the
// weighing of every line (its material looked up by size, as the records baseline does too),
// 15% the run lines and 10% sizing the fresh line array the generator hands back.
#include "detailing/fcngenerator.h"

#include "benchcheck.h"

#include "common/materialschange.h"
#include "detailing/accunits.h"
#include "records/matline.h"

#include "core/settings.h"
#include "core/state.h"
#include "detailing/genlines.h"
#include "detailing/stockruns.h"
#include "records/barline.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t feet200 = 9600, spacing3in = 12, stock60 = 2880, lap30in = 120;

// The #5 bars weigh as the program weighs them: by their material.
void shapes_setup() {
    tlv::reset_all_state();
    tlv::cfg.parmlen343 = 352;
    tlv::cfg.parmlen343text = "7-4";
    tlv::mattable.assign(101, tlv::matline{});
    tlv::matline& m = tlv::mattable[1];
    m.category = "R";
    m.ish = "I";
    m.mat6 = "#5";
    m.lbsperunit = 1.043;
    m.wtfactor = "L";
    tlv::matcount = 2;
    tlv::materials_changed();
}

tlv::barline shapes_line(const char* code) {
    tlv::barline l;
    l.code = code;
    l.szgr = "#5";
    l.qty = 1;
    return l;
}

// Bars of one run length split into stock, added to the pairs.
void shapes_split(std::vector<std::pair<std::int32_t, std::int32_t>>& out, std::int32_t run, std::int32_t bars) {
    std::int32_t full = 0, closing = 0, closinglength = 0, overrun = 0;
    double feet = 0;
    tlv::stockbarsforrun(run, stock60, lap30in, full, closing, closinglength, feet, 0, 0, overrun);
    if (full > 0) out.emplace_back(bars * full, stock60);
    if (closing > 0) out.emplace_back(bars * closing, closinglength);
}

// The pairs written as bar-line records of the generator's size, each weighed.
double shapes_records(const std::vector<std::pair<std::int32_t, std::int32_t>>& out, std::vector<tlv::barline>& lines) {
    lines.assign(1, tlv::barline{});
    lines.reserve(out.size() + 1);
    double weight = 0;
    for (const auto& [bars, length] : out) {
        tlv::barline& b = lines.emplace_back(tlvbench::straightline("#5", bars, length));
        weight += tlv::accunitscompute(b, true);
    }
    return weight;
}

void BM_Radi200ftGenerator(benchmark::State& state) {
    shapes_setup();
    tlv::barline f = shapes_line("RADI");
    f.dfinputs[1] = feet200;
    f.dfinputs[2] = spacing3in;
    f.dfinputs[3] = stock60;
    f.dfinputs[4] = lap30in;
    f.dfinputs[6] = 2400;
    f.dfinputs[7] = 4800;
    f.dfinputs[8] = 7200;
    for (auto _ : state) {
        tlv::barline l = f;
        std::vector<tlv::barline> lines;
        double weight = 0;
        const tlv::fcnbars_outcome o = tlv::fcngeneratebarlines(l, lines, weight);
        tlvbench::made(state, "lines", o.complete() && weight > 0 ? o.linecount : 0, 3);
    }
}
BENCHMARK(BM_Radi200ftGenerator)->Unit(benchmark::kMicrosecond);

void BM_Radi200ftPlainLoopBaseline(benchmark::State& state) {
    shapes_setup();
    for (auto _ : state) {
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        const std::int32_t n =
            tlv::barcountforspan(static_cast<std::int32_t>(std::lround(2 * feet200 * 3.14159)), spacing3in);
        const std::int32_t groups[3] = {n / 3, (n - n / 3) / 2, n - n / 3 - (n - n / 3) / 2};
        const std::int32_t inner[3] = {7200, 4800, 2400};
        for (int j = 0; j < 3; ++j) shapes_split(out, feet200 - inner[j], groups[j]);
        benchmark::DoNotOptimize(out.data());
        tlvbench::made(state, "pairs", static_cast<double>(out.size()), 3);
    }
}
BENCHMARK(BM_Radi200ftPlainLoopBaseline)->Unit(benchmark::kMicrosecond);

void BM_Radi200ftPlainRecordsBaseline(benchmark::State& state) {
    shapes_setup();
    std::vector<tlv::barline> lines;
    for (auto _ : state) {
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        const std::int32_t n =
            tlv::barcountforspan(static_cast<std::int32_t>(std::lround(2 * feet200 * 3.14159)), spacing3in);
        const std::int32_t groups[3] = {n / 3, (n - n / 3) / 2, n - n / 3 - (n - n / 3) / 2};
        const std::int32_t inner[3] = {7200, 4800, 2400};
        for (int j = 0; j < 3; ++j) shapes_split(out, feet200 - inner[j], groups[j]);
        const double weight = shapes_records(out, lines);
        tlvbench::made(state, "lines", weight > 0 ? static_cast<double>(lines.size() - 1) : 0, 3);
    }
}
BENCHMARK(BM_Radi200ftPlainRecordsBaseline)->Unit(benchmark::kMicrosecond);

void BM_Hexa200ftGenerator(benchmark::State& state) {
    shapes_setup();
    tlv::barline f = shapes_line("HEXA");
    f.dfinputs[1] = feet200;
    f.dfinputs[4] = spacing3in;
    f.dfinputs[5] = stock60;
    f.dfinputs[6] = lap30in;
    for (auto _ : state) {
        tlv::barline l = f;
        std::vector<tlv::barline> lines;
        double weight = 0;
        const tlv::fcnbars_outcome o = tlv::fcngeneratebarlines(l, lines, weight);
        tlvbench::made(state, "lines", o.complete() && weight > 0 ? o.linecount : 0, 100);
    }
}
BENCHMARK(BM_Hexa200ftGenerator)->Unit(benchmark::kMillisecond);

void BM_Hexa200ftPlainLoopBaseline(benchmark::State& state) {
    shapes_setup();
    const double a = 3.14159 / 6, r = feet200, s = 2 * std::sin(a) * r, h = std::sqrt(r * r - s * s / 4);
    const double sp = spacing3in;
    for (auto _ : state) {
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        const auto n = static_cast<std::int32_t>(std::floor((s / 2 - sp / 2) / sp)) + 1;
        shapes_split(out, static_cast<std::int32_t>(std::lround(2 * h)), 2 * n);
        for (double p = (n + 0.5) * sp; p <= r; p += sp)
            shapes_split(out, static_cast<std::int32_t>(std::lround(2 * (h - (p - s / 2) * std::tan(3.14159 / 3)))), 2);
        for (double p = sp / 2; p <= h; p += sp)
            shapes_split(out, static_cast<std::int32_t>(std::lround(2 * (r - p / std::tan(3.14159 / 3)))), 2);
        benchmark::DoNotOptimize(out.data());
        tlvbench::made(state, "pairs", static_cast<double>(out.size()), 100);
    }
}
BENCHMARK(BM_Hexa200ftPlainLoopBaseline)->Unit(benchmark::kMillisecond);

void BM_Hexa200ftPlainRecordsBaseline(benchmark::State& state) {
    shapes_setup();
    const double a = 3.14159 / 6, r = feet200, s = 2 * std::sin(a) * r, h = std::sqrt(r * r - s * s / 4);
    const double sp = spacing3in;
    std::vector<tlv::barline> lines;
    for (auto _ : state) {
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        const auto n = static_cast<std::int32_t>(std::floor((s / 2 - sp / 2) / sp)) + 1;
        shapes_split(out, static_cast<std::int32_t>(std::lround(2 * h)), 2 * n);
        for (double p = (n + 0.5) * sp; p <= r; p += sp)
            shapes_split(out, static_cast<std::int32_t>(std::lround(2 * (h - (p - s / 2) * std::tan(3.14159 / 3)))), 2);
        for (double p = sp / 2; p <= h; p += sp)
            shapes_split(out, static_cast<std::int32_t>(std::lround(2 * (r - p / std::tan(3.14159 / 3)))), 2);
        const double weight = shapes_records(out, lines);
        tlvbench::made(state, "lines", weight > 0 ? static_cast<double>(lines.size() - 1) : 0, 100);
    }
}
BENCHMARK(BM_Hexa200ftPlainRecordsBaseline)->Unit(benchmark::kMillisecond);

} // namespace
