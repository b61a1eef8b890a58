// The mapped CSV import of a 10,000-row file and the .shp import of a 10,000-record file
// (straight and bent lines, lengths, marks, codes), each beside its floor. Both imports stop at
// the insert buffer's 5,000 lines, and so do the floors.
// The mapped CSV floor does the import's work in its plainest form: the lines and fields split
// once, the lengths read as feet and inches directly, the records filled, the bent lines' legs
// solved and every line weighed by the same calls the import makes. What the import does on
// top is its text work: every field of the first 22 columns has its feet-inch marks tidied,
// each length field goes through the unit forms it may take (blanks around dashes, written
// and 1252 fractions, bare feet, millimetres) before it is read, each code is upper-cased,
// trimmed and cut to its field and each value is checked against what a bar line holds.
// The .shp floor splits the same bytes into lines and reads the same fields with the plain
// number and trim helpers; the import also drops control characters, reads each length as
// feet, inches and quarters, translates the codes and fills the records.
// The bent bars state the length the engine works out for them; every form counts the lines
// it read. Measured (2 cores of a loaded machine, runs apart): mapped CSV 1.4x to 2.2x its
// plain form (7.9 to 13 ms beside 5.3 to 9.3 ms); .shp 1.3x to 1.5x (6 to 7.7 ms beside 4.5
// to 5.3 ms). Before: mapped CSV
// 1.6x its floor (8.1 to 9.4 ms beside 5.0 to 5.8 ms; 5.4x against the earlier floor that split and read five fields only, 6x to
// 14x before whole numbers were read in one pass, the length texts rewritten without
// temporaries and the plain digits-and-dashes form taken straight to its inches); .shp 1.9x
// to 2.1x (10.3 to 11 ms beside 5.3 to 5.7 ms).
#include "benchcheck.h"
#include "barlist/linecategories.h"
#include "bending/linelength.h"
#include "common/number.h"
#include "common/text.h"
#include "convert/csvimport.h"
#include "convert/shpimport.h"
#include "records/barline.h"
#include "weights/lineweight.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int convert_bench_rows = 10000;


std::string convertbench_put(std::string line, int column, const std::string& text) {
    const std::size_t at = static_cast<std::size_t>(column - 1);
    if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
    line.replace(at, text.size(), text);
    return line;
}

// Mark, tag length, quantity, size, type, A, B: the map "11,9,7,8,12,14,15". The straight bars
// are 12'6; a bent bar (type 2, A 1'0, B 2'0) states the length the engine works out for it.
std::string mapped_csv() {
    tlvbench::putrebarmaterial("5");
    const tlv::barline bent = tlvbench::bentline("5", 1, "2", {{'A', 48}, {'B', 96}});
    const std::string bentlength = std::to_string(bent.taglen / 48) + "'" + std::to_string(bent.taglen % 48 / 4);
    if (bent.taglen % 4 != 0) std::abort(); // a whole number of inches, as the file writes them
    std::string bytes;
    for (int i = 0; i < convert_bench_rows; ++i)
        bytes += "M" + std::to_string(i) + "," + (i % 4 == 0 ? bentlength : "12'6") + "," + std::to_string(1 + i % 9) +
                 ",#5," + (i % 4 == 0 ? "2,1'0,2'0" : "0,,") + "\r\n";
    return bytes;
}

// Straight and bent bars (code 2, legs A and B of 1-06-3) with the lengths given (feet,
// inches, the quarter digit); the other twelve dimension fields blank.
std::string shp_file(const std::string& straight, const std::string& bent) {
    std::string bytes;
    for (int i = 0; i < convert_bench_rows; ++i) {
        std::string r = convertbench_put(convertbench_put("   4", 5, "05"), 7, i % 4 == 0 ? bent : straight);
        r = convertbench_put(convertbench_put(r, 13, i % 2 ? "011000" : "     0"), 19, "M" + std::to_string(i % 9999));
        r = convertbench_put(r, 27, i % 4 == 0 ? "2  " : "0  ");
        for (int k = 0; k < 14; ++k) r = convertbench_put(r, 30 + 5 * k, i % 4 == 0 && k < 2 ? "01063" : "     ");
        bytes += r + "\r\n";
    }
    return bytes;
}

// The file whose bent bars state the length the engine works out for their bend: read once
// by the program's import and the first bent line's length worked out again.
std::string shp_file() {
    tlvbench::putrebarmaterial("5");
    const std::string stated = shp_file("012063", "012063");
    tlv::import_output out;
    tlv::importshpfile(stated, out);
    const std::int32_t length = tlvbench::firstbentlength(out.lines, "the .shp sample");
    char text[32];
    std::snprintf(text, sizeof text, "%03d%02d%d", length / 48, length % 48 / 4, length % 4);
    return shp_file("012063", text);
}

void BM_ImportMappedCsv(benchmark::State& state) {
    const std::string bytes = mapped_csv();
    for (auto _ : state) {
        tlv::import_output out;
        tlv::importcsvbyindex(bytes, "11,9,7,8,12,14,15", out);
        benchmark::DoNotOptimize(out.lines.data());
        tlvbench::made(state, "lines", static_cast<double>(out.count()), tlv::import_buffer_lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ImportMappedCsv)->Unit(benchmark::kMillisecond);

// Feet and inches ("12'6", "1'0") as quarter inches, read the plainest way.
std::int32_t convertbench_feetinches(std::string_view text) {
    const std::size_t mark = text.find('\'');
    std::int32_t feet = 0, inches = 0;
    std::from_chars(text.data(), text.data() + (mark == std::string_view::npos ? text.size() : mark), feet);
    if (mark != std::string_view::npos) std::from_chars(text.data() + mark + 1, text.data() + text.size(), inches);
    return (feet * 12 + inches) * 4;
}

// The floor: the same work in its plainest form. The lines found once as views of the bytes,
// each line's commas found once, its seven fields read (the lengths as feet and inches directly), each line's
// record filled, the bent lines' legs and lengths worked out and every line weighed by the
// same calls the import makes.
void BM_SplitMappedCsv(benchmark::State& state) {
    const std::string bytes = mapped_csv();
    for (auto _ : state) {
        std::vector<tlv::barline> lines;
        lines.reserve(tlv::import_buffer_lines + 1);
        lines.emplace_back();
        double weight = 0;
        for (const std::string_view line : tlvbench::plainlines(bytes)) {
            if (lines.size() > tlv::import_buffer_lines) break;
            std::string_view f[7];
            std::size_t start = 0;
            for (std::string_view& field : f) {
                std::size_t end = line.find(',', start);
                if (end == std::string_view::npos) end = line.size();
                field = line.substr(std::min(start, line.size()), end - std::min(start, end));
                start = end + 1;
            }
            tlv::barline& b = lines.emplace_back();
            b.mark = tlv::trimview(f[0]);
            b.taglen = convertbench_feetinches(f[1]);
            b.qty = static_cast<std::int16_t>(tlvbench::plaindigits(f[2]));
            b.szgr = f[3].substr(f[3].empty() || f[3][0] != '#' ? 0 : 1);
            if (f[4] != "0") {
                b.typ = f[4];
                b.dim[1] = convertbench_feetinches(f[5]);
                b.dim[2] = convertbench_feetinches(f[6]);
                bool bad = false;
                tlv::calctagcutlen(b, bad, false, 0);
            }
            weight += tlv::lineweight(b);
        }
        benchmark::DoNotOptimize(lines.data());
        benchmark::DoNotOptimize(weight);
        tlvbench::made(state, "lines", static_cast<double>(lines.size() - 1), tlv::import_buffer_lines);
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
        tlvbench::made(state, "lines", static_cast<double>(out.count()), tlv::import_buffer_lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ImportShpFile)->Unit(benchmark::kMillisecond);

// A length of the .shp columns as the plain form reads it: feet, two digits of inches and the
// quarter digit.
std::int32_t convertbench_shplength(std::string_view field) {
    const std::size_t n = field.size();
    return tlvbench::plaindigits(field.substr(0, n - 3)) * 48 + tlvbench::plaindigits(field.substr(n - 3, 2)) * 4 +
           tlvbench::plaindigits(field.substr(n - 1, 1));
}

// The floor: the same work in its plainest form. The lines found once as views of the bytes,
// the quantity, size, tag and cut lengths, mark, code and the fourteen dimension fields read by
// their columns with from_chars, and each line's record filled (a bent line's dimensions, a
// straight line's cut length its tag length when the file gives none), the insert buffer's
// 5,000 lines as the import takes them.
void BM_SplitShpLines(benchmark::State& state) {
    const std::string bytes = shp_file();
    for (auto _ : state) {
        std::vector<tlv::barline> lines;
        lines.reserve(tlv::import_buffer_lines + 1);
        lines.emplace_back();
        for (const std::string_view v : tlvbench::plainlines(bytes)) {
            if (lines.size() > tlv::import_buffer_lines) break;
            if (v.size() < 99) continue;
            tlv::barline& b = lines.emplace_back();
            b.qty = tlvbench::plaindigits(v.substr(0, 4));
            const std::string_view size = tlv::trimview(v.substr(4, 2));
            b.szgr = size.substr(!size.empty() && size.front() == '0' ? 1 : 0);
            b.taglen = convertbench_shplength(v.substr(6, 6));
            b.cutlen = convertbench_shplength(v.substr(12, 6));
            b.mark = tlv::trimview(v.substr(18, 8));
            const std::string_view code = tlv::trimview(v.substr(26, 3));
            if (code.find_first_not_of('0') != std::string_view::npos) {
                b.typ = code;
                for (std::size_t k = 0; k < 12; ++k) b.dim[k + 1] = convertbench_shplength(v.substr(29 + 5 * k, 5));
            } else if (b.cutlen == 0) {
                b.cutlen = b.taglen;
            }
        }
        benchmark::DoNotOptimize(lines.data());
        tlvbench::made(state, "lines", static_cast<double>(lines.size() - 1), tlv::import_buffer_lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SplitShpLines)->Unit(benchmark::kMillisecond);

} // namespace
