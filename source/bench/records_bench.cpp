// Encode and decode of 100,000 bar lines through the field-table engine, beside a plain copy
// of the same bytes.
#include "records/barline.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr std::size_t bench_lines = 100000;

std::vector<tlv::barline> sample_lines() {
    std::vector<tlv::barline> lines(bench_lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto& b = lines[i];
        b.line = static_cast<std::int32_t>(i + 1);
        b.qty = 12;
        b.szgr = "#5-60";
        b.mark = "5A01";
        b.typ = "T1";
        for (int k = 1; k <= 12; ++k) b.dim[k] = k * 48;
        b.estmult = 1.0f;
    }
    return lines;
}

void BM_EncodeBarlines(benchmark::State& state) {
    auto lines = sample_lines();
    std::string image(bench_lines * 500, '\0');
    for (auto _ : state) {
        for (std::size_t i = 0; i < lines.size(); ++i) tlv::encode_record(lines[i], image.data() + i * 500);
        benchmark::DoNotOptimize(image.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_EncodeBarlines)->Unit(benchmark::kMillisecond);

void BM_DecodeBarlines(benchmark::State& state) {
    std::string image = tlv::encode_records(std::span<const tlv::barline>(sample_lines()));
    std::vector<tlv::barline> lines(bench_lines);
    for (auto _ : state) {
        tlv::decode_records(std::string_view(image), std::span(lines));
        benchmark::DoNotOptimize(lines.data());
        benchmark::ClobberMemory();
    }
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
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_CopyBarlineBytes)->Unit(benchmark::kMillisecond);

} // namespace
