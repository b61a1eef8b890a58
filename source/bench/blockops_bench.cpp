// Reading and inserting a 10,000-line CSF bar list (the insert takes the first 5,000, the
// buffer's size), beside the plain form of the same work: one pass that splits the same bytes
// into lines and comma fields and reads the numbers of each BARSET line. The read also cleans
// each line (its quotes and tabs), tidies the feet-inch marks of every field it reads, turns
// the length field into the list's length text (the unit forms tried in turn), tidies the
// marks and fills the insert buffer's records; the floor only reads the numbers.
// Measured (4 cores of a loaded machine, runs spread widely): 4x to 7.5x its floor (7x to 7.5x
// before the records were given their room at once and the marks were dropped from a copy in
// one sweep). Of the read's time about three quarters is that text work (the
// searches for marks and the copies without them alone a fifth), a seventh filling and
// inserting the records and a tenth splitting the lines and fields.
#include "blockops/textlists.h"

#include "core/state.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string csf10000() {
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += "BARSET,1,1,A" + std::to_string(i) + ",GR60,#5," + std::to_string(1 + i % 9) + ",2,12-6\r\n";
    return text;
}

void BM_BlockopsCsfReadAndInsert(benchmark::State& state) {
    tlv::app.barlistingmode = true;
    const std::string text = csf10000();
    std::vector<tlv::barline> list(101);
    for (auto _ : state) {
        tlv::import_output out = tlv::readcsfbytes(text);
        std::vector<tlv::barline> lines = list;
        lines.insert(lines.begin() + 1, out.lines.begin() + 1, out.lines.end());
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_BlockopsCsfReadAndInsert)->Unit(benchmark::kMillisecond);

// The baseline: lines and fields found in one pass, the count and multiplier read with strtol
// and strtod, and 5,000 lines kept.
void BM_BlockopsCsfPlainSplit(benchmark::State& state) {
    const std::string text = csf10000();
    for (auto _ : state) {
        std::vector<long> qty;
        qty.reserve(5000);
        std::string_view rest(text);
        while (!rest.empty() && qty.size() < 5000) {
            const std::size_t end = rest.find_first_of("\r\n");
            const std::string_view line = rest.substr(0, end);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
            while (!rest.empty() && (rest.front() == '\r' || rest.front() == '\n')) rest.remove_prefix(1);
            std::string_view fields[10];
            std::size_t n = 0, start = 0;
            for (std::size_t i = 0; i <= line.size() && n < 10; ++i)
                if (i == line.size() || line[i] == ',') {
                    fields[n++] = line.substr(start, i - start);
                    start = i + 1;
                }
            if (n < 8 || fields[0] != "BARSET") continue;
            const std::string count(fields[6]), mult(fields[7]);
            qty.push_back(static_cast<long>(std::strtol(count.c_str(), nullptr, 10) * std::strtod(mult.c_str(), nullptr)));
        }
        benchmark::DoNotOptimize(qty.data());
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_BlockopsCsfPlainSplit)->Unit(benchmark::kMillisecond);

} // namespace
