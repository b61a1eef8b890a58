// Encode and decode of 100,000 bar lines through the field-table engine, beside a plain copy
// of the same bytes.
#include "benchcheck.h"
#include "records/barline.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// Times three loops over the same generated bar lines: encoding each into a 500-byte slot of one
// buffer, decoding the whole buffer back, and a bare memcpy of it. Sample lines and buffers are
// built before timing starts, so the loops measure the conversion and not the setup. After each
// loop a result check passes either the full count or 0 to made.
constexpr std::size_t bench_lines = 100000;

std::vector<tlv::barline> sample_lines() {
    std::vector<tlv::barline> lines(bench_lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto& b = lines[i];
        b = tlvbench::bentline("#5-60", 12, "T1", {{'A', 48 + static_cast<std::int32_t>(i % 100)}, {'B', 96}});
        b.line = static_cast<std::int32_t>(i + 1);
        b.mark = "5A01";
        b.estmult = 1.0f;
    }
    return lines;
}

void BM_EncodeBarlines(benchmark::State& state) {
    auto lines = sample_lines();
    std::string image(bench_lines * 500, '\0');
    for (auto _ : state) {
        // Line i starts at byte i * 500, so the last one starts at 49,999,500 and ends exactly at
        // the buffer's end.
        for (std::size_t i = 0; i < lines.size(); ++i) tlv::encode_record(lines[i], image.data() + i * 500);
        benchmark::DoNotOptimize(image.data());
        benchmark::ClobberMemory();
    }
    tlv::barline last{};
    // Decodes the final 500 bytes alone, outside the timing; its line number must be 100,000 and
    // its taglen must match the source.
    tlv::decode_records(std::string_view(image).substr(image.size() - 500), std::span(&last, 1));
    tlvbench::made(state, "records", last.line == bench_lines && last.taglen == lines.back().taglen ? bench_lines : 0, bench_lines);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_EncodeBarlines)->Unit(benchmark::kMillisecond);

void BM_DecodeBarlines(benchmark::State& state) {
    // The temporary vector lives until this statement ends, long enough for the span; the returned
    // string owns its bytes.
    std::string image = tlv::encode_records(std::span<const tlv::barline>(sample_lines()));
    // Sized once and overwritten on each pass, so its allocation is not timed.
    std::vector<tlv::barline> lines(bench_lines);
    for (auto _ : state) {
        tlv::decode_records(std::string_view(image), std::span(lines));
        benchmark::DoNotOptimize(lines.data());
        benchmark::ClobberMemory();
    }
    tlvbench::made(state, "records", lines.back().line == bench_lines && lines.back().taglen > 0 ? bench_lines : 0, bench_lines);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_DecodeBarlines)->Unit(benchmark::kMillisecond);

// The floor: copying the 50 MB of images once.
void BM_CopyBarlineBytes(benchmark::State& state) {
    std::string image = tlv::encode_records(std::span<const tlv::barline>(sample_lines()));
    std::string copy(image.size(), '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), image.data(), image.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    tlvbench::made(state, "bytes", copy == image ? static_cast<double>(copy.size()) : 0, bench_lines * 500.0);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_CopyBarlineBytes)->Unit(benchmark::kMillisecond);

} // namespace
