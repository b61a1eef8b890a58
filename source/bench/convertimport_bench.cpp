// The mapped CSV import of a 10,000-row file and the .shp import of a 10,000-record file
// (straight and bent lines, lengths, marks, codes), each beside its floor: one pass that splits
// the same bytes into lines and reads the same fields with the plain number and trim helpers.
// Both imports stop at the insert buffer's 5,000 lines, and so do the floors. The mapped CSV
// import does more per row than its floor: each length field is read in every unit form it
// may take (feet-inches, fractions, bare feet) and written back as length text, each code is
// upper-cased, trimmed and cut to its field, and each bent line's missing legs are solved and
// its lengths and weight worked out.
// Measured (4 cores of a loaded machine, runs spread widely): 6x to 10x its floor (11x to 14x
// before the records were given their room at once, empty length fields were no longer
// rewritten and the marks were dropped from a copy in one sweep). Of its time
// about three quarters is that text work (the length texts' rewriting alone, with the
// searches and copies of its replacements, about half), a ninth the lengths and weights of
// the lines, a twentieth filling the records and a twentieth splitting the lines and fields:
// the ratio stands for the length texts, not for the splitting.
#include "common/number.h"
#include "common/text.h"
#include "convert/csvimport.h"
#include "convert/shpimport.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int convert_bench_rows = 10000;

std::string convertbench_put(std::string line, int column, const std::string& text) {
    const std::size_t at = static_cast<std::size_t>(column - 1);
    if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
    line.replace(at, text.size(), text);
    return line;
}

// Mark, tag length, quantity, size, type, A, B: the map "11,9,7,8,12,14,15".
std::string mapped_csv() {
    std::string bytes;
    for (int i = 0; i < convert_bench_rows; ++i)
        bytes += "M" + std::to_string(i) + ",12'6," + std::to_string(1 + i % 9) + ",#5," +
                 (i % 4 == 0 ? "2,1'0,2'0" : "0,,") + "\r\n";
    return bytes;
}

std::string shp_file() {
    std::string bytes;
    for (int i = 0; i < convert_bench_rows; ++i) {
        std::string r = convertbench_put(convertbench_put("   4", 5, "05"), 7, "012063");
        r = convertbench_put(convertbench_put(r, 13, i % 2 ? "011000" : "     0"), 19, "M" + std::to_string(i % 9999));
        r = convertbench_put(r, 27, i % 4 == 0 ? "19 " : "0  ");
        for (int k = 0; k < 14; ++k) r = convertbench_put(r, 30 + 5 * k, "01063");
        bytes += r + "\r\n";
    }
    return bytes;
}

void BM_ImportMappedCsv(benchmark::State& state) {
    const std::string bytes = mapped_csv();
    for (auto _ : state) {
        tlv::import_output out;
        tlv::importcsvbyindex(bytes, "11,9,7,8,12,,,,,,,,,14,15", out);
        benchmark::DoNotOptimize(out.lines.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ImportMappedCsv)->Unit(benchmark::kMillisecond);

// The floor: the lines split once, each line's commas found once, five fields read.
void BM_SplitMappedCsv(benchmark::State& state) {
    const std::string bytes = mapped_csv();
    for (auto _ : state) {
        double sum = 0;
        std::size_t marks = 0;
        std::size_t n = 0;
        for (const std::string& line : tlv::split_file_lines(bytes)) {
            if (++n > tlv::import_buffer_lines) break;
            std::size_t start = 0;
            for (int k = 1; k <= 5; ++k) {
                std::size_t end = line.find(',', start);
                if (end == std::string::npos) end = line.size();
                const std::string_view f = std::string_view(line).substr(start, end - start);
                if (k == 1) marks += tlv::trimvalue(f).size();
                else sum += tlv::val(f);
                start = end + 1;
            }
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(marks);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SplitMappedCsv)->Unit(benchmark::kMillisecond);

void BM_ImportShpFile(benchmark::State& state) {
    const std::string bytes = shp_file();
    for (auto _ : state) {
        tlv::import_output out;
        tlv::importshpfile(bytes, out);
        benchmark::DoNotOptimize(out.lines.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ImportShpFile)->Unit(benchmark::kMillisecond);

// The floor: the lines split once, the quantity, size, two lengths, mark, code and fourteen
// dimension fields read by their columns.
void BM_SplitShpLines(benchmark::State& state) {
    const std::string bytes = shp_file();
    for (auto _ : state) {
        double sum = 0;
        std::size_t marks = 0;
        std::size_t n = 0;
        for (const std::string& line : tlv::split_file_lines(bytes)) {
            if (++n > tlv::import_buffer_lines) break;
            const std::string_view v(line);
            if (v.size() < 99) continue;
            sum += tlv::val(v.substr(0, 4)) + tlv::val(v.substr(4, 2)) + tlv::val(v.substr(6, 6)) +
                   tlv::val(v.substr(12, 6));
            marks += tlv::trimvalue(v.substr(18, 8)).size() + tlv::trimvalue(v.substr(26, 3)).size();
            for (int k = 0; k < 14; ++k) sum += tlv::val(v.substr(static_cast<std::size_t>(29 + 5 * k), 5));
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(marks);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SplitShpLines)->Unit(benchmark::kMillisecond);

} // namespace
