// Leg texts of 100,000 tags of mixed bend types through the bar-code leg tables, beside the
// bender code strings of the same tags (the baseline: the bender table the tag run also
// builds for each tag).
#include "benchcheck.h"
#include "bender/bendercode.h"
#include "bvbs/bcgeometry.h"
#include "core/state.h"
#include "core/tagformatflags.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A feet-inch dimension text: the letter, 3 digits of feet, 2 of inches, the quarter digit.
std::string dimtext(char letter, int quarters) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%c%03d%02d%d", letter, quarters / 48, quarters % 48 / 4, quarters % 4);
    return buf;
}

// 4096 tags of types from every block of the tables (fixed rows, computed angles, arcs with
// temporary lengths, loops, handed-over types, 3D vectors), cycled through.
std::vector<std::vector<std::string>> mixed_tags() {
    const char* types[] = {"1",   "2",  "S6", "T1",  "3",  "T3K", "35",  "T26", "24A", "T46", "T44",
                           "T4",  "74", "39", "T52", "T45", "48", "4A",  "TR1", "S26", "T42", "B10",
                           "3A",  "84", "9FX", "9B", "9",  "13B", "S12", "T3",  "S20", "10B", "9F",
                           "6B",  "25", "26B", "2A", "T7D", "S34", "T93", "S9L", "82"};
    const int count = static_cast<int>(sizeof types / sizeof *types);
    const char* letters = "ABCDEFGHKOJR";
    std::vector<std::vector<std::string>> tags;
    for (int i = 0; i < 4096; ++i) {
        std::vector<std::string> f(101);
        f[3] = "#" + std::to_string(4 + i % 8);
        f[14] = types[i % count];
        for (int k = 0; k < 12; ++k) f[15 + static_cast<std::size_t>(k)] = dimtext(letters[k], 24 + (i * 7 + k * 13) % 400);
        tags.push_back(std::move(f));
    }
    return tags;
}

void BM_LegTexts100kTags(benchmark::State& state) {
    tlv::reset_all_state();
    tlv::barcodestdformat = true;
    std::vector<std::vector<std::string>> tags = mixed_tags();
    for (auto _ : state) {
        std::size_t chars = 0, made = 0;
        for (int n = 0; n < 100000; ++n) {
            std::int64_t reserved = 0;
            const std::size_t size = tlv::buildbcgeometry(tags[static_cast<std::size_t>(n) & 4095], reserved, 0).size();
            chars += size;
            made += size > 5;
        }
        benchmark::DoNotOptimize(chars);
        // The leg texts made: every type of the list has legs for most of its dimensions.
        tlvbench::made(state, "legtexts", static_cast<double>(made), 100000 / 2);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_LegTexts100kTags)->Unit(benchmark::kMillisecond);

void BM_BenderStrings100kTags(benchmark::State& state) {
    tlv::reset_all_state();
    tlv::barcodestdformat = true;
    const std::vector<std::vector<std::string>> tags = mixed_tags();
    for (auto _ : state) {
        std::size_t chars = 0, made = 0;
        for (int n = 0; n < 100000; ++n) {
            double shapevalue = 0;
            const std::size_t size = tlv::bendercodestring(tags[static_cast<std::size_t>(n) & 4095], shapevalue, 0, false).size();
            chars += size;
            made += size > 0;
        }
        benchmark::DoNotOptimize(chars);
        tlvbench::made(state, "strings", static_cast<double>(made), 100000 / 2);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_BenderStrings100kTags)->Unit(benchmark::kMillisecond);

} // namespace
