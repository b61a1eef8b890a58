// The ASA file import of 10,000 records (bend records matched by mark, grades, lengths),
// beside the floor: one pass that splits the same bytes into lines and reads each bar
// record's quantity, size, length and mark. The import also matches each bend record to its
// bar by mark, reads the grades and writes every length as the list's length text; the floor
// keeps the numbers it reads.
#include "common/number.h"
#include "common/text.h"
#include "convert/asaimport.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int bench_records = 10000;

std::string put(std::string line, int column, const std::string& text) {
    const std::size_t at = static_cast<std::size_t>(column - 1);
    if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
    line.replace(at, text.size(), text);
    return line;
}

// 2,000 bend records and 8,000 bar records, each bar's mark one of the bend records'.
std::string sample_file() {
    std::string bytes;
    for (int i = 0; i < bench_records / 5; ++i) {
        std::string b = put(put(put("2R 5", 5, " 17"), 12, "M" + std::to_string(i)), 18, "1000 2000 ");
        bytes += b + "\r\n";
    }
    for (int i = 0; i < bench_records - bench_records / 5; ++i) {
        std::string r = put(put(put(put("6R", 4, "   12"), 13, " 5"), 17, "2006 "), 22, "M" + std::to_string(i % 2000));
        bytes += put(r, 49, "  60") + "\r\n";
    }
    return bytes + "8 WEIGHT: 123456\r\n";
}

void BM_ImportAsaFile(benchmark::State& state) {
    const std::string bytes = sample_file();
    tlv::asa::import_settings s;
    s.capacity = bench_records;
    for (auto _ : state) {
        tlv::relline release{};
        tlv::asa::import_result r = tlv::asa::importasafile(bytes, release, s, [] { return false; });
        benchmark::DoNotOptimize(r.records.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ImportAsaFile)->Unit(benchmark::kMillisecond);

// The floor: the lines split once, the bar fields read once.
void BM_SplitAsaLines(benchmark::State& state) {
    const std::string bytes = sample_file();
    for (auto _ : state) {
        double sum = 0;
        std::size_t marks = 0;
        for (const std::string& line : tlv::split_file_lines(bytes)) {
            if (line.size() < 2 || line[0] != '6') continue;
            const std::string_view v(line);
            sum += tlv::val(v.substr(3, 5)) + tlv::val(v.substr(12, 2)) + tlv::val(v.substr(16, 5));
            marks += tlv::trimvalue(v.substr(21, 6)).size();
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(marks);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SplitAsaLines)->Unit(benchmark::kMillisecond);

} // namespace
