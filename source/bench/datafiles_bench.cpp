// Load and save of a 10,000-line bar list and of a 2,000-record release file through the
// data store (atomic replacement, flushed to the disk), each beside a plain read and a plain
// write of the same bytes (flushed to the disk too). The store's fixed pauses are taken out
// by a clock that skips ahead, so the figures show the file work.
//
// The bar-list load reads the file in 256 KB pieces, decodes each piece into its records and
// looks at each line as it is decoded for a record that is no bar line (a line number no list
// has, a control byte in a text); the plain read takes the bytes alone. Measured (2 cores, 3
// repetitions, a machine loaded to about twice its cores): 0.72 to 0.92 ms beside 0.32 to
// 0.37 ms (1.9x to 2.9x; 15x to 19x while each line was looked at field by field through the
// field table). Of the load's time about 35% is the read itself, 45% the decoding into the
// records (5 MB laid out otherwise than on disk, into the array the last load did not fill:
// the list read before stays whole until the read succeeds) and 15% the look at the lines
// (a screen of the text bytes of each line's image, field by field only where it stops).
// Each line is now looked at as soon as it is decoded: 0.88 ms beside 0.44 ms (2.0x, one run
// on 2 cores of a loaded machine; 2.3x to 2.6x before, the plain read 0.33 to 0.42 ms).
//
// The release load also finds the file through the data paths (a stat of each place it may
// be, the daily backup's look at the file's age), opens it through the store's retry and
// reads it whole, then decodes every fixed-layout field of each record and repairs old load
// numbers and release names, a block at a time while the records are in the cache; the plain
// read takes the bytes of a path it is given. Measured (as above): 0.22 to 0.26 ms beside
// 0.09 to 0.10 ms (2.5x to 2.7x; 4.1x before). Of the load's time about 45% is the read
// itself, 20% the decoding of the 2,000 records (the texts and the 20 x 4 totals of each),
// 20% the path resolutions and stats, 10% the backup's file age and 10% the repair. Each of
// these is the load's own work: a release file is read whole, into fresh records, every time
// a job's releases are shown. Read in 177 KB pieces, each record repaired as soon as it is
// decoded and the file's age taken from one look at the file: 0.17 to 0.23 ms beside 0.09 to
// 0.10 ms (1.7x to 2.3x over six runs of 5 on a machine loaded to 20 on 15 cores, median 2.0x;
// 2.5x to 2.7x before, in the same session). The bar-list load, unchanged, measured there
// 1.6x to 2.3x: of its time a third is the read, a quarter the decoding and a quarter the look
// at the lines, each a pass over the 5 MB at the memory's speed. With the screen of the
// lines' texts in SSE2 steps, its least values kept in registers (2 cores, 3 repetitions, a
// shared machine running a test suite on other cores): 0.55 ms beside 0.36 ms (1.5x), where
// the same session measured 0.87 ms beside 0.37 ms (2.4x) before; runs side by side on two
// other cores, 0.54 to 0.65 ms beside 0.59 to 0.72 ms before. The load is checked to read
// whole, its first and last lines those saved.
#include "benchcheck.h"
#include "benchdrive.h"
#include "core/settings.h"
#include "platform/clock.h"
#include "platform/drives.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int bench_barlines = 10000;
constexpr int bench_releases = 2000;
const std::string bench_list = "X:\\TALVERN\\DATA\\BARLISTS\\BENCH-1.DAT";

// A data drive X: on a fresh temporary folder, removed at exit.
struct bench_drive : tlvbench::temp_data_drive {
    bench_drive() : temp_data_drive('X', "talvern-bench", {"TALVERN/DATA/BARLISTS", "TALVERN/DATA/REL"}) {}
    fs::path native(std::string_view winpath) const { return tlv::resolve_path(winpath).path; }
};

bench_drive& drive() {
    static bench_drive d;
    return d;
}

// Ties of #5 whose legs vary, their lengths the engine's.
std::vector<tlv::barline> sample_lines() {
    std::vector<tlv::barline> lines(bench_barlines + 1);
    for (int i = 1; i <= bench_barlines; ++i) {
        auto& b = lines[static_cast<std::size_t>(i)];
        b = tlvbench::bentline("#5", 12, "T1", {{'A', 48 + i % 200}, {'B', 96 + i % 100}});
        b.line = i;
        b.mark = "5A" + std::to_string(i);
    }
    return lines;
}

std::vector<tlv::relline> sample_releases() {
    std::vector<tlv::relline> list(bench_releases + 1);
    for (int i = 1; i <= bench_releases; ++i) {
        list[static_cast<std::size_t>(i)].relno = "R" + std::to_string(i);
        list[static_cast<std::size_t>(i)].reltotals(20, 1) = i;
    }
    return list;
}

std::string read_plain(const fs::path& p) {
    std::ifstream in(p, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The plain write is flushed to the disk as the store's save is, so the comparison is of the
// file work and not of the disk.
void write_plain(const fs::path& p, const std::string& bytes) {
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) std::abort();
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) std::abort();
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) std::abort();
}

void BM_SaveBarlist(benchmark::State& state) {
    drive();
    const auto lines = sample_lines();
    for (auto _ : state) {
        if (!tlv::fputahbarlstwithheader(bench_list, lines)) state.SkipWithError("the list was not saved");
        state.PauseTiming();
        std::vector<tlv::barline> back;
        tlv::fgetahbarlstwithheader(bench_list, back);
        tlvbench::made(state, "lines", static_cast<double>(back.size()) - 1, bench_barlines);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * (3000 + 500 * bench_barlines));
}
BENCHMARK(BM_SaveBarlist)->Unit(benchmark::kMillisecond);

void BM_LoadBarlist(benchmark::State& state) {
    drive();
    const auto saved = sample_lines();
    tlv::fputahbarlstwithheader(bench_list, saved);
    std::vector<tlv::barline> lines;
    for (auto _ : state) {
        if (!tlv::fgetahbarlstwithheader(bench_list, lines)) state.SkipWithError("the list did not read whole");
        benchmark::DoNotOptimize(lines.data());
        // The lines as saved: the first and the last compared whole.
        if (lines.size() != saved.size() || !(lines[1] == saved[1]) || !(lines.back() == saved.back()))
            state.SkipWithError("the lines read are not those saved");
        tlvbench::made(state, "lines", static_cast<double>(lines.size()) - 1, bench_barlines);
    }
    state.SetBytesProcessed(state.iterations() * (3000 + 500 * bench_barlines));
}
BENCHMARK(BM_LoadBarlist)->Unit(benchmark::kMillisecond);

void BM_PlainWriteBarlistBytes(benchmark::State& state) {
    const fs::path p = drive().native(bench_list);
    tlv::fputahbarlstwithheader(bench_list, sample_lines());
    const std::string bytes = read_plain(p);
    for (auto _ : state) {
        write_plain(p, bytes);
        tlvbench::made(state, "bytes", static_cast<double>(fs::file_size(p)), static_cast<double>(bytes.size()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_PlainWriteBarlistBytes)->Unit(benchmark::kMillisecond);

void BM_PlainReadBarlistBytes(benchmark::State& state) {
    const fs::path p = drive().native(bench_list);
    tlv::fputahbarlstwithheader(bench_list, sample_lines());
    for (auto _ : state) {
        const std::string bytes = read_plain(p);
        tlvbench::made(state, "bytes", static_cast<double>(bytes.size()), 3000 + 500 * bench_barlines);
    }
    state.SetBytesProcessed(state.iterations() * (3000 + 500 * bench_barlines));
}
BENCHMARK(BM_PlainReadBarlistBytes)->Unit(benchmark::kMillisecond);

void BM_SaveReleases(benchmark::State& state) {
    drive();
    auto list = sample_releases();
    for (auto _ : state) {
        if (!tlv::fputahrellst("BENCH", list)) state.SkipWithError("the releases were not saved");
        state.PauseTiming();
        std::vector<tlv::relline> back;
        tlv::fgetahrellst("BENCH", back);
        tlvbench::made(state, "releases", static_cast<double>(back.size()) - 1, bench_releases);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * 693 * bench_releases);
}
BENCHMARK(BM_SaveReleases)->Unit(benchmark::kMillisecond);

void BM_LoadReleases(benchmark::State& state) {
    drive();
    auto source = sample_releases();
    tlv::fputahrellst("BENCH", source);
    std::vector<tlv::relline> list;
    for (auto _ : state) {
        tlv::fgetahrellst("BENCH", list);
        benchmark::DoNotOptimize(list.data());
        tlvbench::made(state, "releases", static_cast<double>(list.size()) - 1, bench_releases);
    }
    state.SetBytesProcessed(state.iterations() * 693 * bench_releases);
}
BENCHMARK(BM_LoadReleases)->Unit(benchmark::kMillisecond);

void BM_PlainWriteReleaseBytes(benchmark::State& state) {
    const fs::path p = drive().native("X:\\TALVERN\\DATA\\REL\\BENCH.REL");
    auto source = sample_releases();
    tlv::fputahrellst("BENCH", source);
    const std::string bytes = read_plain(p);
    for (auto _ : state) {
        write_plain(p, bytes);
        tlvbench::made(state, "bytes", static_cast<double>(fs::file_size(p)), static_cast<double>(bytes.size()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_PlainWriteReleaseBytes)->Unit(benchmark::kMillisecond);

void BM_PlainReadReleaseBytes(benchmark::State& state) {
    const fs::path p = drive().native("X:\\TALVERN\\DATA\\REL\\BENCH.REL");
    auto source = sample_releases();
    tlv::fputahrellst("BENCH", source);
    for (auto _ : state) {
        const std::string bytes = read_plain(p);
        tlvbench::made(state, "bytes", static_cast<double>(bytes.size()), 693 * bench_releases);
    }
    state.SetBytesProcessed(state.iterations() * 693 * bench_releases);
}
BENCHMARK(BM_PlainReadReleaseBytes)->Unit(benchmark::kMillisecond);

// A bar list of 2 GB (a sparse file: 4,294,961 lines by its length) loads as the 32,767 lines
// a list can hold and no more of it is read, beside a plain read of the largest list's bytes
// (16,386,500): the load's cost and memory are those of the largest list, whatever the file's
// length. Above the plain read: the decoding of the 32,767 lines into their records (a file
// longer than any list is refused for its length, so its lines are not looked at). Measured
// (2 cores, a loaded machine): 3.9 to 4.8 ms beside 3.7 to 4.1 ms (1.1x to 1.2x).
const std::string bench_oversized = "X:\\TALVERN\\DATA\\BARLISTS\\BENCH-2.DAT";
constexpr std::uintmax_t oversized_bytes = std::uintmax_t{2} << 30;
constexpr std::int64_t largest_list_bytes = 3000 + 500 * 32767;

void BM_LoadOversizedBarlist(benchmark::State& state) {
    const fs::path p = drive().native(bench_oversized);
    tlv::fputahbarlstwithheader(bench_oversized, sample_lines());
    fs::resize_file(p, oversized_bytes);
    std::vector<tlv::barline> lines;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tlv::fgetahbarlstwithheader(bench_oversized, lines).ok);
        benchmark::DoNotOptimize(lines.data());
        tlvbench::made(state, "lines", static_cast<double>(lines.size()) - 1, 32767);
    }
    state.SetBytesProcessed(state.iterations() * largest_list_bytes);
    fs::remove(p);
}
BENCHMARK(BM_LoadOversizedBarlist)->Unit(benchmark::kMillisecond);

void BM_PlainReadLargestBarlistBytes(benchmark::State& state) {
    const fs::path p = drive().native(bench_oversized);
    tlv::fputahbarlstwithheader(bench_oversized, sample_lines());
    fs::resize_file(p, static_cast<std::uintmax_t>(largest_list_bytes));
    for (auto _ : state) {
        const std::string bytes = read_plain(p);
        tlvbench::made(state, "bytes", static_cast<double>(bytes.size()), static_cast<double>(largest_list_bytes));
    }
    state.SetBytesProcessed(state.iterations() * largest_list_bytes);
    fs::remove(p);
}
BENCHMARK(BM_PlainReadLargestBarlistBytes)->Unit(benchmark::kMillisecond);

} // namespace
