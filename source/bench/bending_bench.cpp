// Tag and cut lengths of 1,000,000 bar lines of mixed bend types: the tag-length rule of
// each line's type, then its bend deduction, as the length computation runs them for every
// line it brings up to date; once without and once with the bender code string builder; and
// beside them the bare pass over the same records: each line's legs summed and a deduction
// of its size taken from a table, the floor of reading the records and doing their arithmetic.
// The bare pass is arithmetic only, not the same work: each line's rule is found by its type
// text among the code lists of the rule families, its size read from the size text (the
// alternate sizes checked first), spirals and curves worked out with their trigonometry, and
// the bends counted for the deduction; that dispatch by text is what the ratio stands for.
#include "bender/bendercode.h"
#include "bending/bendcount.h"
#include "bending/deductions.h"
#include "bending/taglength.h"

#include "core/state.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct benchline {
    std::string typ;
    tlv::benddims dims{};
    std::string szgr;
};

// 4096 distinct lines of the rule families (sums, curves, hoops, spirals, loops, fixed bend
// counts, ladders), cycled through.
std::vector<benchline> mixed_lines() {
    const char* types[] = {"T1 ", "T3 ", "CX ", "S11", "82 ", "B10", "3A ", "SP ", "T46", "S4C",
                           "T22", "9FX", "10C", "T20", "35 ", "SPR"};
    std::vector<benchline> lines;
    for (int i = 0; i < 4096; ++i) {
        benchline l;
        l.typ = types[i % 16];
        for (int k = 1; k <= 12; ++k) l.dims[k] = 24 + (i * 7 + k * 13) % 200;
        l.dims[8] = 10;  // J: a pitch of the ladders
        l.dims[9] = 100 + (i % 5) * 10;
        l.dims[12] = i % 3 == 0 ? 96 : 0;
        l.szgr = "#" + std::to_string(4 + i % 8);
        lines.push_back(l);
    }
    return lines;
}

// The tag length and the cut length of a million lines; the sum of the cut lengths.
std::int64_t million_lines(const std::vector<benchline>& lines) {
    std::int64_t total = 0;
    for (int n = 0; n < 1000000; ++n) {
        const benchline& l = lines[static_cast<std::size_t>(n) & 4095];
        const std::int32_t tag = tlv::calctaglen(l.typ, l.dims, l.szgr).value_or(0);
        std::int16_t size = static_cast<std::int16_t>(4 + (n & 7));
        tlv::benddims dims = l.dims;
        std::int32_t length = tag, bends = 0;
        const std::int16_t deduction = tlv::calclinebd(l.typ, size, dims, length, bends).value_or(0);
        total += tag - deduction;
    }
    return total;
}

// Without the bender code string: the types that read their bends from it get no deduction.
void BM_TagAndCutLengthMillionLines(benchmark::State& state) {
    tlv::reset_all_state();
    const std::vector<benchline> lines = mixed_lines();
    for (auto _ : state) benchmark::DoNotOptimize(million_lines(lines));
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_TagAndCutLengthMillionLines)->Unit(benchmark::kMillisecond);

// The same lines with the program's bender code string builder.
void BM_TagAndCutLengthMillionLinesWithBenderCode(benchmark::State& state) {
    tlv::reset_all_state();
    tlv::install_bendercode_builder(tlv::bendercodestring);
    const std::vector<benchline> lines = mixed_lines();
    for (auto _ : state) benchmark::DoNotOptimize(million_lines(lines));
    state.SetItemsProcessed(state.iterations() * 1000000);
    tlv::install_bendercode_builder(nullptr);
}
BENCHMARK(BM_TagAndCutLengthMillionLinesWithBenderCode)->Unit(benchmark::kMillisecond);

// The bare pass: the same million records, the tag length as the sum of the line's legs and
// the cut length less a deduction looked up by bar size.
void BM_BarePassMillionLines(benchmark::State& state) {
    const std::vector<benchline> lines = mixed_lines();
    std::array<std::int32_t, 8> deduction{};
    for (std::size_t k = 0; k < deduction.size(); ++k) deduction[k] = static_cast<std::int32_t>(2 + k);
    for (auto _ : state) {
        std::int64_t total = 0;
        for (int n = 0; n < 1000000; ++n) {
            const benchline& l = lines[static_cast<std::size_t>(n) & 4095];
            std::int32_t tag = 0;
            for (int k = 1; k <= 7; ++k) tag += l.dims[k];
            total += tag - deduction[static_cast<std::size_t>(n & 7)];
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_BarePassMillionLines)->Unit(benchmark::kMillisecond);

} // namespace
