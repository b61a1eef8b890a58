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
//
// The bar-list load's spread (1.8x in a whole run, 2.7x filtered) is no first-load allocation
// nor page faults (a run of the load alone and one after the save take the same 6,578 faults,
// the arrays are sized once) but the memory: of its time (perf, 2 cores) 30% is the kernel's
// copy of the 5 MB, 33% the decode and 21% the screen, and the decode's stores of 5.2 MB of
// records into the array the last load did not fill (the list read before stays whole) are
// as dear as the plain read's whole copy: alone, 0.27 to 0.34 ms, where the kernel's copy into
// a cached piece takes 0.24 ms. The array is cold in a cache of 32 MB that 15 cores share, so
// the ratio follows the other cores' load: measured side by side with main's binary in one
// session (2 cores, 5 repetitions, a machine loaded to 6 to 20), main's 0.62 to 1.60 ms beside
// 0.32 to 0.56 ms (1.9x to 3.7x), this one's 0.68 to 1.41 ms beside 0.32 to 0.50 ms (2.0x to
// 3.1x; 4.6x and 4.8x in one stretch at a load of 20): no faster, and no slower, with the piece smaller, the
// records stored past the cache or decoded in place (each tried in a separate trial). The load
// now looks at the file once (the resolution's look gives its type; its length comes from the
// open file), a few microseconds.
//
// The release load's path work is once per load: the resolution of a path that exists as
// written is one look at it (the drive's folder holds it, so it is ready), that look answers
// the existence checks and the read's open, and the file's day is one local-time conversion:
// 5 stats of the path and 1 of the zone a load, where there were 12 and 6. Measured side by
// side with main's binary (as above): 0.155 to 0.239 ms beside 0.085 to 0.112 ms (1.7x to
// 2.3x, median 2.0x, 11 runs), main's 0.162 to 0.264 ms beside 0.083 to 0.107 ms (1.8x to
// 2.6x, median 2.2x, 10 runs). The rest is the kernel's copy (33%) and the decode (27%), each at the memory's speed.
//
// The saves: each is of a list changed since the last (a save of an unchanged list finds the
// file holds its bytes and writes nothing, which is all the saves measured before: 0.85 ms and
// 0.24 ms, no write, beside plain writes that truncated the file in place and flushed it). The
// plain write is now the plain form of the save's own work, a durable atomic replacement: a
// new file beside the target, flushed, renamed over it, the folder flushed. Measured side by
// side (as above): the list's save 16.3 to 23.7 ms beside 15.6 to 19.6 ms (1.0x to 1.3x), the
// releases' 5.9 to 8.1 ms beside 5.4 to 7.7 ms (1.0x to 1.1x): the disk's flushes are the time.
// The plain reads now read into a buffer kept across reads, as the loads read (a fresh string
// zeroed for each read, as before, took 0.33 ms for the list's 5 MB where the kept buffer takes
// 0.21 ms): against them the loads measured (2 cores, quiet, 3 repetitions) 0.69 ms beside
// 0.21 ms for the bar list (3.3x), 0.139 ms beside 0.062 ms for the releases (2.2x) and 4.0 ms
// beside 2.4 ms for the largest list (1.7x).
//
// The kernel's copy of a read is about ten times slower on this machine's processors when the
// destination stands 1 to 31 bytes ahead of the file's bytes, counted within a 4 KB page: 5 MB
// read from the start of a file into memory 16 bytes past a page took 2.9 ms, 0.25 ms at 0 or
// 32 bytes past it (a separate program, 2 cores). A heap buffer lands anywhere (the loads' piece
// buffers and the plain reads' buffers happened to land well), so the loads' pieces and the plain
// reads now go into buffers that start on a page (tlv::page_buffer), each read at its bytes' own
// place in a page. Unchanged in time where they landed well (2 cores, 3 repetitions: the list's
// load 0.96 and 1.07 ms beside main's 0.85 and 1.01 ms on a noisy machine).
//
// A floor beside the list's load: the plain read and one copy of the lines' bytes into
// whichever of two arrays of the records' size the last read did not fill, the two passes over
// the 5 MB the load's own rule asks (the list read before stays whole until the read succeeds,
// so the records land in memory the last load did not fill). Measured: 0.76 and 0.99 ms beside
// the load's 0.96 and 1.07 ms and the plain read's 0.27 and 0.31 ms; in a whole run, 0.79 ms
// beside the load's 0.69 ms and the plain read's 0.26 ms (the load 0.88x its two passes): the
// rest of the load's time over the plain read is that second pass.
#include "benchcheck.h"
#include "benchdrive.h"
#include "core/settings.h"
#include "platform/clock.h"
#include "platform/drives.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"
#include "store/wholefile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

// The drive, kept for the run. Each benchmark puts it in use (drive_in_use) as a first start
// sets the store up (flat files, no zip store, no work copies): a benchmark run before it, in
// any order, may have mapped X: elsewhere, changed the settings or taken the clock away.
bench_drive& drive() {
    static bench_drive d;
    return d;
}
tlvbench::temp_data_drive& kept_drive() { return drive(); }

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

// The plain read of a file's bytes into a buffer kept across reads (open, its size from the open
// file, read(2) until its end, close): the load's own way of reading without its records, and
// no fresh buffer zeroed for each read. The buffer starts on a page, so the kernel's copy never
// meets the slow destinations a heap buffer may land on (tlv::page_buffer); the loads read so.
// The bytes read, or -1 (also for a file longer than the buffer).
std::int64_t read_plain_into(const fs::path& p, const tlv::page_buffer& bytes) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || static_cast<std::uintmax_t>(info.st_size) > bytes.size()) {
        ::close(fd);
        return -1;
    }
    char* const into = bytes.for_file_place(0);
    const auto size = static_cast<std::size_t>(info.st_size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, into + done, size - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return static_cast<std::int64_t>(done);
}

// The plain form of a durable atomic replacement, with the store's save's durability and no
// more: the bytes written to a new file beside the target, flushed to the disk, renamed over
// the target, and the folder flushed. (A write in place with O_TRUNC and fsync is no plainer
// form of that work and, on ext4, several times slower.)
void write_plain(const fs::path& p, const std::string& bytes) {
    const fs::path temp = p.parent_path() / ("~" + p.filename().string() + ".plain.tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) std::abort();
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) std::abort();
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) std::abort();
    if (std::rename(temp.c_str(), p.c_str()) != 0) std::abort();
    const int folder = ::open(p.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || ::fsync(folder) != 0 || ::close(folder) != 0) std::abort();
}

// The bytes of the file at `p` differ from `bytes` at `at` (the byte the edit changed) or in
// their length: the plain write took the place of the file.
bool holds_at(const fs::path& p, const std::string& bytes, std::size_t at) {
    const std::string now = read_plain(p);
    return now.size() == bytes.size() && now[at] == bytes[at];
}

// Each save is of a list changed since the last one (one line's mark, in the middle of the
// list, edited back and forth): a save of an unchanged list finds the file holds its bytes
// and writes nothing.
constexpr int edited_line = bench_barlines / 2;

std::vector<tlv::barline> edited(std::vector<tlv::barline> lines) {
    lines[edited_line].mark = "5B" + std::to_string(edited_line);
    return lines;
}

void BM_SaveBarlist(benchmark::State& state) {
    const tlvbench::drive_in_use in_use('X', kept_drive);
    const std::vector<tlv::barline> versions[2] = {sample_lines(), edited(sample_lines())};
    tlv::fputahbarlstwithheader(bench_list, versions[1]); // so the first save timed writes too
    int turn = 0;
    for (auto _ : state) {
        const auto& lines = versions[turn];
        if (!tlv::fputahbarlstwithheader(bench_list, lines)) state.SkipWithError("the list was not saved");
        state.PauseTiming();
        std::vector<tlv::barline> back;
        tlv::fgetahbarlstwithheader(bench_list, back);
        if (back.size() != lines.size() || !(back[edited_line] == lines[edited_line]))
            state.SkipWithError("the list read back is not the one saved");
        tlvbench::made(state, "lines", static_cast<double>(back.size()) - 1, bench_barlines);
        turn = 1 - turn;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * (3000 + 500 * bench_barlines));
}
BENCHMARK(BM_SaveBarlist)->Unit(benchmark::kMillisecond);

void BM_LoadBarlist(benchmark::State& state) {
    const tlvbench::drive_in_use in_use('X', kept_drive);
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
    const tlvbench::drive_in_use in_use('X', kept_drive);
    const fs::path p = drive().native(bench_list);
    tlv::fputahbarlstwithheader(bench_list, edited(sample_lines()));
    const std::string edit = read_plain(p);
    tlv::fputahbarlstwithheader(bench_list, sample_lines());
    const std::string versions[2] = {read_plain(p), edit};
    // The byte of the edited line's mark that the edit changed.
    const std::size_t at = static_cast<std::size_t>(
        std::mismatch(versions[0].begin(), versions[0].end(), versions[1].begin()).first - versions[0].begin());
    int turn = 0;
    for (auto _ : state) {
        write_plain(p, versions[turn]);
        state.PauseTiming();
        if (!holds_at(p, versions[turn], at)) state.SkipWithError("the file does not hold the bytes written");
        tlvbench::made(state, "bytes", static_cast<double>(fs::file_size(p)), 3000 + 500 * bench_barlines);
        turn = 1 - turn;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(versions[0].size()));
}
BENCHMARK(BM_PlainWriteBarlistBytes)->Unit(benchmark::kMillisecond);

void BM_PlainReadBarlistBytes(benchmark::State& state) {
    const tlvbench::drive_in_use in_use('X', kept_drive);
    const fs::path p = drive().native(bench_list);
    tlv::fputahbarlstwithheader(bench_list, sample_lines());
    const tlv::page_buffer bytes(3000 + 500 * bench_barlines);
    for (auto _ : state) {
        tlvbench::made(state, "bytes", static_cast<double>(read_plain_into(p, bytes)), 3000 + 500 * bench_barlines);
    }
    state.SetBytesProcessed(state.iterations() * (3000 + 500 * bench_barlines));
}
BENCHMARK(BM_PlainReadBarlistBytes)->Unit(benchmark::kMillisecond);

// A floor of the load (no plain form of its work): the plain read, then one copy of the lines'
// bytes into whichever of two arrays of the records' size the last read did not fill, as the
// load must leave the list read before whole until its read succeeds. Above it, the load lays
// the bytes out as records and looks at each line.
void BM_PlainReadAndCopyBarlistBytes(benchmark::State& state) {
    const tlvbench::drive_in_use in_use('X', kept_drive);
    const fs::path p = drive().native(bench_list);
    tlv::fputahbarlstwithheader(bench_list, sample_lines());
    constexpr std::size_t file_bytes = 3000 + 500 * bench_barlines;
    const tlv::page_buffer bytes(file_bytes);
    std::vector<tlv::barline> arrays[2] = {std::vector<tlv::barline>(bench_barlines + 1),
                                           std::vector<tlv::barline>(bench_barlines + 1)};
    int turn = 0;
    for (auto _ : state) {
        const std::int64_t got = read_plain_into(p, bytes);
        auto& into = arrays[turn];
        turn = 1 - turn;
        if (got == static_cast<std::int64_t>(file_bytes))
            std::memcpy(static_cast<void*>(&into[1]), bytes.for_file_place(0) + 3000, file_bytes - 3000);
        benchmark::DoNotOptimize(into.data());
        // The copy holds the file's last line.
        if (std::memcmp(reinterpret_cast<const char*>(&into[1]) + (file_bytes - 3500), bytes.for_file_place(0) + (file_bytes - 500), 500) != 0)
            state.SkipWithError("the copy is not the file's lines");
        tlvbench::made(state, "bytes", static_cast<double>(got), static_cast<double>(file_bytes));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file_bytes));
}
BENCHMARK(BM_PlainReadAndCopyBarlistBytes)->Unit(benchmark::kMillisecond);

// As for the list: each save is of releases changed since the last one (one release's
// number, in the middle, edited back and forth).
constexpr int edited_release = bench_releases / 2;

std::vector<tlv::relline> edited(std::vector<tlv::relline> list) {
    list[edited_release].relno = "S" + std::to_string(edited_release);
    return list;
}

void BM_SaveReleases(benchmark::State& state) {
    const tlvbench::drive_in_use in_use('X', kept_drive);
    std::vector<tlv::relline> versions[2] = {sample_releases(), edited(sample_releases())};
    tlv::fputahrellst("BENCH", versions[1]); // so the first save timed writes too
    int turn = 0;
    for (auto _ : state) {
        auto& list = versions[turn];
        if (!tlv::fputahrellst("BENCH", list)) state.SkipWithError("the releases were not saved");
        state.PauseTiming();
        std::vector<tlv::relline> back;
        tlv::fgetahrellst("BENCH", back);
        if (back.size() != list.size() || back[edited_release].relno.view() != list[edited_release].relno.view())
            state.SkipWithError("the releases read back are not those saved");
        tlvbench::made(state, "releases", static_cast<double>(back.size()) - 1, bench_releases);
        turn = 1 - turn;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * 693 * bench_releases);
}
BENCHMARK(BM_SaveReleases)->Unit(benchmark::kMillisecond);

void BM_LoadReleases(benchmark::State& state) {
    const tlvbench::drive_in_use in_use('X', kept_drive);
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
    const tlvbench::drive_in_use in_use('X', kept_drive);
    const fs::path p = drive().native("X:\\TALVERN\\DATA\\REL\\BENCH.REL");
    auto source = edited(sample_releases());
    tlv::fputahrellst("BENCH", source);
    const std::string edit = read_plain(p);
    source = sample_releases();
    tlv::fputahrellst("BENCH", source);
    const std::string versions[2] = {read_plain(p), edit};
    const std::size_t at = static_cast<std::size_t>(
        std::mismatch(versions[0].begin(), versions[0].end(), versions[1].begin()).first - versions[0].begin());
    int turn = 0;
    for (auto _ : state) {
        write_plain(p, versions[turn]);
        state.PauseTiming();
        if (!holds_at(p, versions[turn], at)) state.SkipWithError("the file does not hold the bytes written");
        tlvbench::made(state, "bytes", static_cast<double>(fs::file_size(p)), 693 * bench_releases);
        turn = 1 - turn;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(versions[0].size()));
}
BENCHMARK(BM_PlainWriteReleaseBytes)->Unit(benchmark::kMillisecond);

void BM_PlainReadReleaseBytes(benchmark::State& state) {
    const tlvbench::drive_in_use in_use('X', kept_drive);
    const fs::path p = drive().native("X:\\TALVERN\\DATA\\REL\\BENCH.REL");
    auto source = sample_releases();
    tlv::fputahrellst("BENCH", source);
    const tlv::page_buffer bytes(693 * bench_releases);
    for (auto _ : state) {
        tlvbench::made(state, "bytes", static_cast<double>(read_plain_into(p, bytes)), 693 * bench_releases);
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
    const tlvbench::drive_in_use in_use('X', kept_drive);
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
    const tlvbench::drive_in_use in_use('X', kept_drive);
    const fs::path p = drive().native(bench_oversized);
    tlv::fputahbarlstwithheader(bench_oversized, sample_lines());
    fs::resize_file(p, static_cast<std::uintmax_t>(largest_list_bytes));
    const tlv::page_buffer bytes(static_cast<std::size_t>(largest_list_bytes));
    for (auto _ : state) {
        tlvbench::made(state, "bytes", static_cast<double>(read_plain_into(p, bytes)), static_cast<double>(largest_list_bytes));
    }
    state.SetBytesProcessed(state.iterations() * largest_list_bytes);
    fs::remove(p);
}
BENCHMARK(BM_PlainReadLargestBarlistBytes)->Unit(benchmark::kMillisecond);

} // namespace
