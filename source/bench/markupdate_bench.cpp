// The mark update across releases: 20 releases of 1,000 lines, 50 bent master marks each
// used on 20 lines of every release, every run changing the definitions (two master sets in
// turn), beside the same releases read and written once each through the data store, and
// beside a plain read and a flushed plain write of their bytes.
#include "benchcheck.h"
#include "benchdrive.h"
#include "blockops/markcommands.h"
#include "common/datapaths.h"
#include "store/barlistfile.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int markbench_releases = 20;
constexpr int markbench_lines = 1000;
constexpr int markbench_marks = 50;

struct markbench_drive : tlvbench::temp_data_drive {
    markbench_drive() : temp_data_drive('Y', "talvern-markbench", {"TALVERN/DATA/BARLISTS", "TALVERN/DATA/REL"}) {}
};

std::vector<std::string> markbench_names() {
    std::vector<std::string> names{""};
    for (int r = 1; r <= markbench_releases; ++r) names.push_back("MB-" + std::to_string(r));
    return names;
}

// A tie of #5 of mark 5A<mark>, legs A `a` and B 96, its lengths the engine's.
tlv::barline markbench_line(int mark, int a) {
    tlv::barline b = tlvbench::bentline("#5", 4, "T1", {{'A', a}, {'B', 96}});
    b.mark = "5A" + std::to_string(mark);
    return b;
}

markbench_drive& markbench_setup() {
    static markbench_drive d;
    static bool made = false;
    if (!made) {
        made = true;
        std::vector<tlv::barline> lines(1);
        for (int i = 1; i <= markbench_lines; ++i) lines.push_back(markbench_line(i % markbench_marks + 1, 24));
        for (const std::string& n : markbench_names())
            if (!n.empty()) tlv::fputahbarlstwithheader(tlv::barlistfilepath(n), lines);
    }
    return d;
}

std::vector<tlv::barline> markbench_masters(int a) {
    std::vector<tlv::barline> m(1);
    for (int k = 1; k <= markbench_marks; ++k) m.push_back(markbench_line(k, a));
    return m;
}

void BM_MarkUpdate20Releases(benchmark::State& state) {
    markbench_setup();
    const auto names = markbench_names();
    const std::vector<tlv::barline> masters[2] = {markbench_masters(30), markbench_masters(36)};
    static int turn = 0; // kept across the library's runs, so each run changes the lines
    std::int32_t count = 0;
    for (auto _ : state) {
        std::vector<std::string> skipped;
        tlv::zmarksupdateforrels(masters[turn], names, false, count, skipped);
        turn = 1 - turn;
        if (count != markbench_releases * markbench_lines) {
            state.SkipWithError(("updated " + std::to_string(count) + ", skipped " + std::to_string(skipped.size())).c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * markbench_releases * markbench_lines);
}
BENCHMARK(BM_MarkUpdate20Releases)->Unit(benchmark::kMillisecond);

// The floor of the update: each release read and written back once through the store.
void BM_StoreReadWrite20Releases(benchmark::State& state) {
    markbench_setup();
    const auto names = markbench_names();
    std::vector<tlv::barline> work;
    for (auto _ : state) {
        double lines = 0;
        for (const std::string& n : names) {
            if (n.empty()) continue;
            work.assign(2, tlv::barline{});
            if (tlv::fgetahbarlst(n, work, false) && tlv::fputahbarlst(tlv::barlistfilepath(n), work))
                lines += static_cast<double>(work.size()) - 1;
        }
        tlvbench::made(state, "lines", lines, markbench_releases * markbench_lines);
    }
    state.SetItemsProcessed(state.iterations() * markbench_releases * markbench_lines);
}
BENCHMARK(BM_StoreReadWrite20Releases)->Unit(benchmark::kMillisecond);

// Plain reads and flushed plain writes of the same bytes.
void BM_PlainReadWrite20Releases(benchmark::State& state) {
    markbench_setup();
    std::vector<std::filesystem::path> paths;
    for (const std::string& n : markbench_names())
        if (!n.empty()) paths.push_back(tlv::resolve_path(tlv::barlistfilepath(n)).path);
    for (auto _ : state) {
        double written = 0;
        for (const auto& p : paths) {
            std::ifstream in(p, std::ios::binary | std::ios::ate);
            std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
            in.seekg(0);
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            in.close();
            const int fd = ::open(p.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            if (fd < 0) std::abort();
            for (std::size_t done = 0; done < bytes.size();) {
                const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
                if (n <= 0) std::abort();
                done += static_cast<std::size_t>(n);
            }
            if (::fsync(fd) != 0 || ::close(fd) != 0) std::abort();
            written += static_cast<double>(std::filesystem::file_size(p));
        }
        tlvbench::made(state, "bytes", written, markbench_releases * (3000.0 + 500 * markbench_lines));
    }
    state.SetItemsProcessed(state.iterations() * markbench_releases * markbench_lines);
}
BENCHMARK(BM_PlainReadWrite20Releases)->Unit(benchmark::kMillisecond);

} // namespace
