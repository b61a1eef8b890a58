// Reading and inserting a 10,000-line CSF bar list (the insert takes the first 5,000, the
// buffer's size), beside the same work in its plainest form: one pass that splits the same
// bytes into lines and comma fields, reads each BARSET line's count, multiplier, mark, size,
// coating and feet-inch length, fills the records and inserts them into the list. The read
// also cleans each line of quotes and tabs, tidies the feet-inch marks of every field it
// reads, takes the length field through the unit forms it may take before reading it, checks
// each count and length against what a bar line holds and upper-cases and cuts the marks.
// Both check that the 5,000 inserted lines hold the file's quantities, tag length, size and
// marks (csfheld).
// Measured (2 cores of a loaded machine, 5 repetitions, medians): 3.7x (5.80 ms beside 1.55 ms,
// load 5 to 12), 3.2x and 6.2x with the machine at its cores and past them (6.24 and 11.1 ms
// beside 1.97 and 1.80 ms, load 18); the time went to the fields copied into strings, each
// count read twice, the size of every line looked up through the materials and the size
// table, every length taken through the whole form check and parser, and all 10,000 lines
// split a byte at a time. Now fields are views of the line, each distinct size field is named
// once a read, a count read once, a rewritten "12-06" read at once and line ends found eight
// bytes at a time: 1.2x to 1.3x (2.15 to 2.43 ms beside 1.67 to 1.89 ms, load 10), 0.9x and
// 1.7x in the runs at load 18 above (2.47 and 3.31 ms beside 2.70 and 1.97 ms).
// Earlier: 4x to 8.7x against the floor that read the count and multiplier only, before whole
// numbers were read in one pass, the length texts rewritten without temporaries and plain
// fields split and searched without library calls per character.
#include "benchcheck.h"
#include "blockops/textlists.h"

#include "core/state.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string csf10000() {
    tlvbench::putrebarmaterial("5");
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += "BARSET,1,1,A" + std::to_string(i) + ",GR60,#5," + std::to_string(1 + i % 9) + ",2,12-6\r\n";
    return text;
}

// The inserted lines (1 to 5,000 of the list) that hold what the file wrote: count times
// multiplier, 12-6 as quarter inches, size 5 and an "A" mark. A few compares a line, so that the
// check weighs nothing beside the work it checks.
double csfheld(const std::vector<tlv::barline>& lines) {
    double held = 0;
    for (std::size_t k = 1; k <= 5000 && k < lines.size(); ++k) {
        const tlv::barline& b = lines[k];
        if (b.qty == static_cast<std::int32_t>(2 * (1 + (k - 1) % 9)) && b.taglen == 600 && b.szgr[0] == '5' &&
            b.szgr[1] == ' ' && b.mark[0] == 'A')
            ++held;
    }
    return held;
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
        tlvbench::made(state, "lines", csfheld(lines), 5000);
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_BlockopsCsfReadAndInsert)->Unit(benchmark::kMillisecond);

// The baseline: the same work in its plainest form. Lines and fields found in one pass, the
// count and multiplier read with strtol and strtod, the mark, size, coating and the feet-inch
// length read directly, 5,000 records filled and inserted into the list as the read's are.
void BM_BlockopsCsfPlainSplit(benchmark::State& state) {
    tlv::app.barlistingmode = true;
    const std::string text = csf10000();
    std::vector<tlv::barline> list(101);
    for (auto _ : state) {
        std::vector<tlv::barline> read;
        read.reserve(5000);
        std::string_view rest(text);
        while (!rest.empty() && read.size() < 5000) {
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
            if (n < 9 || fields[0] != "BARSET") continue;
            const std::string count(fields[6]), mult(fields[7]);
            tlv::barline& b = read.emplace_back();
            b.qty = static_cast<std::int32_t>(std::strtol(count.c_str(), nullptr, 10) * std::strtod(mult.c_str(), nullptr));
            b.mark = fields[3];
            if (fields[4].find("/E") != std::string_view::npos) b.ep = "E";
            b.szgr = fields[5].substr(!fields[5].empty() && fields[5][0] == '#' ? 1 : 0);
            const std::string_view length = fields[8];
            const std::size_t dash = length.find('-');
            std::int32_t feet = 0, inches = 0;
            std::from_chars(length.data(), length.data() + (dash == std::string_view::npos ? length.size() : dash), feet);
            if (dash != std::string_view::npos) std::from_chars(length.data() + dash + 1, length.data() + length.size(), inches);
            b.taglen = (feet * 12 + inches) * 4;
        }
        std::vector<tlv::barline> lines = list;
        lines.insert(lines.begin() + 1, read.begin(), read.end());
        benchmark::DoNotOptimize(lines.data());
        tlvbench::made(state, "lines", csfheld(lines), 5000);
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_BlockopsCsfPlainSplit)->Unit(benchmark::kMillisecond);

} // namespace
