// The ASA file import of 10,000 records (bend records matched by mark, grades, lengths),
// beside the same work in its plainest form: one pass that splits the same bytes into lines,
// keeps the bend records by mark in a hash map and reads each bar record's quantity,
// multiplier, size, length, grade and mark and its bend record's size and dimensions. The
// import also reads the headers and the stated weight, the coating and grade codes, turns each
// bend type into the program's with its dimension moves, checks every value against its
// 16-bit field and notes what clashed.
// The bars state the length the engine works out for their bend, and both forms count the bar
// records they read. Measured (2 cores of a loaded machine, runs apart): 2.3x to 2.8x (6.6 to
// 11.9 ms beside 2.8 to 4.2 ms); before, 2.1x to 3x (8 to 8.7 ms beside 3.2 to 3.8 ms; 3.8x to 7x before the lines were kept as views of the
// bytes, the weight line found without a copy of each line, the record codes, coatings and
// bend types compared in place and the columns of digits read and stored directly). Measured
// again (2 cores, a loaded machine, one run): 7.6 ms beside 3.7 ms (2.1x; 3.2x while each count
// was read twice and each bend record read again for every bar of its mark).
// Beside the fairer plain form (lines as views, columns of digits by from_chars), 2 cores of a
// loaded machine, one session, medians of 5: 5.75 ms beside 1.43 ms (4.0x; up to 6.8x as the
// load rose), where a sixth of the time went to looking for the weight word in every line, and
// to the texts of every bar record (mark, note, codes, coating, grade digits) copied into
// strings, the bend records' marks made strings for every lookup and a list allocated for each
// mark. Now the stated weight is read from the last line that holds the word, the bar's texts
// are views of its line, the bend records are keyed by views of theirs, record codes and
// coating letters are compared in place, a blank multiplier counts 1 unread and dimensions past
// the end of a bend record read 0 at once: 3.4 to 3.6 ms beside 1.45 to 1.55 ms (2.2x to 2.5x).
// What is left beyond the plain form is mostly shared: the line split the plain form does too,
// the counts read by outsidenumber and countfault, the bend types translated.
#include "benchcheck.h"
#include "barlist/linecategories.h"
#include "common/number.h"
#include "common/text.h"
#include "convert/asaimport.h"
#include "convert/asareader.h"
#include "convert/asaworkrecord.h"
#include "records/jobline.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr int bench_records = 10000;

std::string put(std::string line, int column, const std::string& text) {
    const std::size_t at = static_cast<std::size_t>(column - 1);
    if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
    line.replace(at, text.size(), text);
    return line;
}

// 2,000 bend records and 8,000 bar records, each bar's mark one of the bend records', each
// bar's length (feet, inches and a quarter digit) as given.
std::string sample_file(const std::string& length) {
    std::string bytes;
    for (int i = 0; i < bench_records / 5; ++i) {
        std::string b = put(put(put("2R 5", 5, " 17"), 12, "M" + std::to_string(i)), 18, "1000 2000 ");
        bytes += b + "\r\n";
    }
    for (int i = 0; i < bench_records - bench_records / 5; ++i) {
        std::string r = put(put(put(put("6R", 4, "   12"), 13, " 5"), 17, length), 22, "M" + std::to_string(i % 2000));
        bytes += put(r, 49, "  60") + "\r\n";
    }
    return bytes + "8 WEIGHT: 123456\r\n";
}

// The sample whose bars state the length the engine works out for their bend (every bend
// record has the same dimensions): the file read once by the program's reader and the first
// bent line's length worked out again from its dimensions.
std::string sample_file() {
    const std::string stated = sample_file("2006 ");
    tlv::import_output out;
    tlv::relline release{};
    tlv::readasafile(stated, "BENCH.ASA", out, release);
    const std::int32_t length = tlvbench::firstbentlength(out.lines, "the ASA sample");
    char text[32];
    std::snprintf(text, sizeof text, "%02d%02d%d", length / 48, length % 48 / 4, length % 4);
    return sample_file(text);
}

void BM_ImportAsaFile(benchmark::State& state) {
    const std::string bytes = sample_file();
    tlv::asa::import_settings s;
    s.capacity = bench_records;
    {
        // Every bar taken with its bend record: its quantity, the bend's size, bent.
        tlv::relline release{};
        tlv::asa::import_result r = tlv::asa::importasafile(bytes, release, s, [] { return false; });
        for (std::int32_t k = 1; k <= r.count; ++k) {
            tlv::olddetline& w = r.records[static_cast<std::size_t>(k)];
            if (tlv::asa::wqty(w) != 12 || tlv::asa::wsizenumber(w) != 5 || tlv::asa::wbentflag(w) != 1) {
                state.SkipWithError("a bar record was not read with its bend record");
                return;
            }
        }
    }
    for (auto _ : state) {
        tlv::relline release{};
        tlv::asa::import_result r = tlv::asa::importasafile(bytes, release, s, [] { return false; });
        benchmark::DoNotOptimize(r.records.data());
        if (!r.notread.empty()) state.SkipWithError(r.notread.front().c_str());
        tlvbench::made(state, "records", r.count, bench_records - bench_records / 5);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ImportAsaFile)->Unit(benchmark::kMillisecond);

// The floor: the same work in its plainest form. The lines found once as views of the bytes;
// the bend records kept by their marks in a hash map; each bar record's quantity, multiplier,
// size, length, grade and mark read, its bend record found by the mark and that record's size
// and eleven dimensions (feet, inches, quarters each) read, every column of digits by
// from_chars. Before the run the same pass with the program's general number reader must give
// the same figures, so the plain reading reads what the file holds.
struct asa_plain_sums {
    double sum = 0;
    std::size_t marks = 0, matched = 0;
    bool operator==(const asa_plain_sums&) const = default;
};

template <typename Number>
asa_plain_sums asa_plain(std::string_view bytes, Number number) {
    asa_plain_sums r;
    const std::vector<std::string_view> lines = tlvbench::plainlines(bytes);
    std::unordered_map<std::string_view, std::string_view> bendof;
    for (const std::string_view line : lines)
        if (line.size() > 17 && line[0] == '2' && line[1] == 'R') bendof[tlv::trimview(line.substr(11, 6))] = line;
    for (const std::string_view v : lines) {
        if (v.size() < 2 || v[0] != '6') continue;
        r.sum += number(v.substr(3, 5)) * number(v.substr(8, 3)) + number(v.substr(12, 2)) +
                 number(v.substr(16, 2)) * 48 + number(v.substr(18, 2)) * 4 + number(v.substr(20, 1)) +
                 number(v.substr(48, 4));
        const std::string_view mark = tlv::trimview(v.substr(21, 6));
        r.marks += mark.size();
        const auto bend = bendof.find(mark);
        if (bend == bendof.end()) continue;
        ++r.matched;
        const std::string_view b = bend->second;
        r.sum += number(b.substr(2, 2));
        for (std::size_t k = 0; k < 11; ++k) {
            const std::size_t at = 17 + 5 * k;
            if (at >= b.size()) break;
            const std::string_view d = b.substr(at, 5);
            r.sum += number(d.substr(0, 2)) * 48 + number(d.substr(std::min<std::size_t>(2, d.size()), 2)) * 4 +
                     number(d.substr(std::min<std::size_t>(4, d.size()), 1));
        }
    }
    return r;
}

void BM_SplitAsaLines(benchmark::State& state) {
    const std::string bytes = sample_file();
    const auto digits = [](std::string_view f) { return static_cast<double>(tlvbench::plaindigits(f)); };
    if (!(asa_plain(bytes, digits) == asa_plain(bytes, [](std::string_view f) { return tlv::val(f); })))
        state.SkipWithError("the plain reading of the columns differs from the general reader's");
    for (auto _ : state) {
        const asa_plain_sums r = asa_plain(bytes, digits);
        benchmark::DoNotOptimize(r.sum);
        benchmark::DoNotOptimize(r.marks);
        tlvbench::made(state, "records", static_cast<double>(r.matched), bench_records - bench_records / 5);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SplitAsaLines)->Unit(benchmark::kMillisecond);

} // namespace
