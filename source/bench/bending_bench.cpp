// Tag and cut lengths of 1,000,000 bar lines of mixed bend types: the tag-length rule of
// each line's type, then its bend deduction, as the length computation runs them for every
// line it brings up to date; once without and once with the bender code string builder; and
// beside them two floors. The bare pass sums each line's legs and takes a deduction of its
// size from a table: the cost of reading the records and doing their arithmetic, not the
// same work. The plain rules do the same work in its plainest form: each line's code matched
// by a chain of compares, its rule written out, the spirals through the same length
// functions, the bends counted and deducted as the bend count does for these codes (the
// bending class of each code, the slanted bends of the 3A ladder); the benchmark stops with
// an error unless its total is the program's. Every family's lines must give a length for at
// least 3 in 5 of their dimensions (the S11 arcs refuse some), or the benchmark fails: the
// ladders' space is a whole number of pitches, so their loops are worked out.
// Measured (2 cores of a loaded machine, three runs): 0.92 to 1.14 s, 2.7x to 3.1x the plain
// rules (344 to 362 ms); with the bender code 2.2 s. (Before, no 3A ladder had a length, its
// rule stopping at once in both forms: 771 ms, 2.8x, and 627 ms beside 402 ms, 1.6x.) A
// quarter of either form is the spirals' one-degree chords, which both compute alike; of the
// rest of the program's time (one profile) the most is finding each code's rule (the code
// compared against the families, upper-cased and trimmed, the custom shapes looked up), the
// bend count with the ladders' slanted bends, and the checked sums. With each code's key made
// once and compared as a number (the rules, the bend count, the groups, the letter codes), the
// custom shapes and size texts read without copies: 0.70 to 0.90 s beside 0.31 to 0.42 s
// (2.1x to 2.35x over runs of 5 on a machine loaded to 20 on 15 cores; 3.2x to 3.5x before, in
// the same session).
#include "benchcheck.h"
#include "bender/bendercode.h"
#include "bending/bendcount.h"
#include "bending/deductions.h"
#include "bending/specialshapes.h"
#include "bending/taglength.h"

#include "core/state.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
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
        // The ladders' space a whole number of pitches, so that their loops are worked out.
        if (l.typ == "3A ") l.dims[9] = l.dims[2] + 2 * l.dims[11] + l.dims[4] + l.dims[6] + 10 * (3 + i % 5);
        if (l.typ == "S4C") l.dims[9] = l.dims[4] + 10 * (3 + i % 5);
        l.szgr = "#" + std::to_string(4 + i % 8);
        lines.push_back(l);
    }
    return lines;
}

// The tag length and the cut length of a million lines; the sum of the cut lengths, and the
// lengths worked out (above 0) when `worked` is given.
std::int64_t million_lines(const std::vector<benchline>& lines, std::int64_t* worked = nullptr) {
    std::int64_t total = 0;
    for (int n = 0; n < 1000000; ++n) {
        const benchline& l = lines[static_cast<std::size_t>(n) & 4095];
        const std::int32_t tag = tlv::calctaglen(l.typ, l.dims, l.szgr).value_or(0);
        if (worked != nullptr && tag > 0) ++*worked;
        std::int16_t size = static_cast<std::int16_t>(4 + (n & 7));
        tlv::benddims dims = l.dims;
        std::int32_t length = tag, bends = 0;
        const std::int16_t deduction = tlv::calclinebd(l.typ, size, dims, length, bends).value_or(0);
        total += tag - deduction;
    }
    return total;
}

// The lengths of each rule family a pass must work out: every code's lines give a length
// above 0 for at least 3 in 5 of their dimensions (the ladders and S11 refuse the rest), or the
// rule has stopped doing its work. The count of lengths worked out over the 4,096 lines.
bool everyfamilyworks(benchmark::State& state, const std::vector<benchline>& lines) {
    std::int64_t all = 0;
    for (const char* type : {"T1 ", "T3 ", "CX ", "S11", "82 ", "B10", "3A ", "SP ", "T46", "S4C", "T22", "9FX", "10C",
                             "T20", "35 ", "SPR"}) {
        int given = 0, worked = 0;
        for (const benchline& l : lines) {
            if (l.typ != type) continue;
            ++given;
            worked += tlv::calctaglen(l.typ, l.dims, l.szgr).value_or(0) > 0;
        }
        all += worked;
        if (worked < 0.6 * given) {
            state.SkipWithError((std::string(type) + ": " + std::to_string(worked) + " of " + std::to_string(given) +
                                 " lines have a length").c_str());
            return false;
        }
    }
    return tlvbench::made(state, "lengths", static_cast<double>(all), 1);
}

// Without the bender code string: the types that read their bends from it get no deduction.
void BM_TagAndCutLengthMillionLines(benchmark::State& state) {
    tlv::reset_all_state();
    const std::vector<benchline> lines = mixed_lines();
    if (!everyfamilyworks(state, lines)) return;
    for (auto _ : state) {
        std::int64_t worked = 0;
        benchmark::DoNotOptimize(million_lines(lines, &worked));
        tlvbench::made(state, "lengths", static_cast<double>(worked), 1);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_TagAndCutLengthMillionLines)->Unit(benchmark::kMillisecond);

// The same lines with the program's bender code string builder. No plain form beside it does
// the same work: for the 9 of the 16 codes that no fixed rule counts, the bend count builds
// the tag's fields (each of the 12 dimensions as a fixed feet-inch text), hands them to the
// bender code string builder and reads every bend's angle back out of the string; that string
// work, which the pass without the builder skips, is the extra 1.5 s. The bare pass beside
// it is a floor of reading the records, not a form of this work.
void BM_TagAndCutLengthMillionLinesWithBenderCode(benchmark::State& state) {
    tlv::reset_all_state();
    tlv::install_bendercode_builder(tlv::bendercodestring);
    const std::vector<benchline> lines = mixed_lines();
    if (everyfamilyworks(state, lines)) {
        for (auto _ : state) {
            std::int64_t worked = 0;
            benchmark::DoNotOptimize(million_lines(lines, &worked));
            tlvbench::made(state, "lengths", static_cast<double>(worked), 1);
        }
    }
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
        std::int64_t total = 0, worked = 0;
        for (int n = 0; n < 1000000; ++n) {
            const benchline& l = lines[static_cast<std::size_t>(n) & 4095];
            std::int32_t tag = 0;
            for (int k = 1; k <= 7; ++k) tag += l.dims[k];
            total += tag - deduction[static_cast<std::size_t>(n & 7)];
            worked += tag > 0;
        }
        benchmark::DoNotOptimize(total);
        tlvbench::made(state, "lengths", static_cast<double>(worked), 1000000);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_BarePassMillionLines)->Unit(benchmark::kMillisecond);


// The plain form of the same work: each line's code matched by a chain of text compares, its
// tag length worked out by that code's rule written out as plain arithmetic (the weighted
// sums, the hoop, the diagonal, the S11 arc, the ladder loops, the spirals through the same
// length functions), and its cut length as the tag length less the deduction of its bends:
// each bend's deduction in the bending class of its code (the 90-degree fallback table of the
// class, the slanted bends of the 3A ladder on the 3-inch pin), less half an inch, in
// quarter inches. The codes whose bends only the bender code string counts (SPR and 9FX
// among them: their turns are counted once the string is there) get none, as the program
// gives them without its builder; the spirals SP are exempt.
std::int64_t plain_million_lines(const std::vector<benchline>& lines) {
    constexpr double pi = 3.14159265358979323846;
    // The 90-degree deduction (inches) of bar sizes 4 to 11: heavy bending, light bending.
    constexpr double heavy[8] = {1.5, 1.8, 2.2, 2.5, 2.8, 3.8, 4.4, 4.8};
    constexpr double light[8] = {1.2, 1.7, 2.1, 2.5, 2.8, 2.8, 2.8, 2.8};
    constexpr double pin = 3.0; // inches: no pin table is loaded
    auto slanted = [](double angle, int size) {
        const double theta = angle * 2 * pi / 360, r = pin / 2 + size / 8.0;
        return 2 * (r / std::cos(theta) - r) / std::tan(theta) - theta * pin / 2;
    };
    std::int64_t total = 0;
    for (int n = 0; n < 1000000; ++n) {
        const benchline& l = lines[static_cast<std::size_t>(n) & 4095];
        const tlv::benddims& d = l.dims;
        const std::string_view t = std::string_view(l.typ).substr(0, l.typ.find_last_not_of(' ') + 1);
        const int size = 4 + (n & 7);
        const double bar = size / 2.0; // the bar diameter of the size, in quarter inches
        auto positive = [&d](int count) {
            std::int32_t s = 0;
            for (int k = 1; k <= count; ++k)
                if (d[k] > 0) s += d[k];
            return s;
        };
        // A ladder of `space` in J pitches: its loop count, or 0 when J does not divide it.
        auto pitches = [&d](std::int32_t space) { return d[8] == 0 || space % d[8] != 0 ? 0 : space / d[8]; };
        std::int32_t tag = 0, bends = 0;
        bool lightclass = true, slant = false;
        double slope = 0;
        if (t == "T3") tag = 4 * static_cast<std::int32_t>(std::floor((pi * d[9] + d[7] + d[11]) / 4 + 0.5));
        else if (t == "S11")
            tag = d[9] < 1 || 2 * d[10] < d[9]
                      ? 0
                      : static_cast<std::int32_t>(std::floor((d[10] - d[9] / 2.0) * 2 + d[1] + d[7] + pi / 2 * (d[9] - bar)));
        else if (t == "B10") {
            tag = 2 * d[1] + 8 * d[2] + d[3] + d[4] + d[5] + d[6] + d[7] + 2 * d[8] + d[10] + d[11] + d[12];
            bends = 17;
        } else if (t == "3A") {
            const std::int32_t space = d[9] - d[2] - 2 * d[11] - d[4] - d[6];
            if (space >= d[8]) {
                const std::int32_t loops = pitches(space);
                if (loops > 0) {
                    tag = d[1] + d[2] + 2 * d[3] + d[4] + d[6] + d[7] + loops * (2 * d[3] + d[4] + d[5]);
                    bends = 4 * loops + 2 + (d[2] != 0) + (d[6] != 0);
                    slope = std::nearbyint(static_cast<float>(
                        std::atan(static_cast<float>(d[10]) / static_cast<float>(d[11])) * 180 / pi));
                    slant = true;
                }
            }
        } else if (t == "S4C") {
            const std::int32_t space = d[9] - d[4];
            if (d[8] != 0 && space % d[8] == 0) {
                const std::int32_t loops = space / d[8];
                tag = d[1] + d[2] + d[4] + loops * (2 * d[3] + d[4] + d[5]) + d[6] + d[7];
                if (space >= d[8]) bends = 4 * loops + (d[1] != 0) + (d[2] != 0) + (d[6] != 0) + (d[7] != 0);
            }
        } else if (t == "SP") tag = static_cast<std::int32_t>(std::floor(tlv::spirallength(d[1], d[2], d[3], d[4])));
        else if (t == "SPR") {
            tag = static_cast<std::int32_t>(std::floor(tlv::rectspirallength(d)));
        } else if (t == "T46")
            tag = static_cast<std::int32_t>(
                std::nearbyint(std::sqrt(double(d[6]) * d[6] + double(d[12]) * d[12]) + d[1] + d[2] + d[3] + d[4]));
        else if (t == "9FX") {
            tag = static_cast<std::int32_t>(std::nearbyint(d[8] / 48.0 * (2.0 * d[2] + d[3] + d[4]) + d[1] - d[4] + d[5]));
        } else if (t == "10C") tag = 2 * d[1] + 2 * d[2] + d[3];
        else if (t == "T20") {
            tag = d[1] + 3 * d[2] + 2 * d[3] + d[4] + 2 * d[5] + 3 * d[6] + d[7] + d[8];
            bends = 13;
        } else if (t == "35") tag = positive(5) + d[8];
        else {
            tag = positive(7);
            if (t == "82") {
                bends = 2 - (d[3] == 0) - (d[5] == 0);
                lightclass = false;
            } else if (t == "T22") bends = 4 - (d[1] == 0) - (d[2] == 0) - (d[3] == 0) - (d[4] == 0);
        }
        const double right = (lightclass ? light : heavy)[n & 7];
        double inches = 0;
        for (std::int32_t k = 1; k <= bends; ++k) {
            const double angle = !slant ? 90 : k % 2 == 1 ? 90 - slope : slope;
            inches += angle == 90 ? right : slanted(angle, size);
        }
        total += tag - static_cast<std::int32_t>(std::nearbyint(4 * std::max(inches - 0.5, 0.0)));
    }
    return total;
}

void BM_TagAndCutLengthPlainRules(benchmark::State& state) {
    tlv::reset_all_state();
    const std::vector<benchline> lines = mixed_lines();
    // The same work, or no figure: the plain totals must be the program's.
    const std::int64_t program = million_lines(lines), plain = plain_million_lines(lines);
    if (plain != program) {
        state.SkipWithError(("the plain rules give " + std::to_string(plain) + ", the program " +
                             std::to_string(program)).c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(plain_million_lines(lines));
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_TagAndCutLengthPlainRules)->Unit(benchmark::kMillisecond);

} // namespace
