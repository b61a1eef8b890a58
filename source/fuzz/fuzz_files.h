// Shared set-up of the fuzz targets that load files: a data drive C: on a temporary folder
// emptied for every input, message boxes answered as Escape would (without printing them),
// pauses that end at once and no sounds; and the count of inputs that reached whole records.
#pragma once

#include "core/settings.h"
#include "core/state.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/drives.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzzfiles {

namespace fs = std::filesystem;

class quiet_dialogs : public tlv::dialogs {
  public:
    int message(std::string_view, int style, std::string_view) override {
        switch (style & 7) {
        case tlv::vbOKOnly: return tlv::vbOK;
        case tlv::vbAbortRetryIgnore: return tlv::vbAbort;
        case tlv::vbYesNo: return tlv::vbNo;
        default: return tlv::vbCancel;
        }
    }
    std::string input(std::string_view, std::string_view, std::string_view, bool* cancelled) override {
        if (cancelled) *cancelled = true;
        return "";
    }
    std::string open_file(std::string_view, std::string_view, std::string_view) override { return ""; }
    std::string save_file(std::string_view, std::string_view, std::string_view) override { return ""; }
    std::string pick_folder(std::string_view, std::string_view) override { return ""; }
};

// Every round of events moves the clock a second on: retries and pauses end at once.
class skipping_clock : public tlv::clock_source {
  public:
    double now() override { return seconds_; }
    void process_events() override { seconds_ += 1.0; }

  private:
    double seconds_ = 0;
};

inline fs::path& root() {
    static fs::path r;
    return r;
}

// The drive's folder and all it holds go at the process's end, so no run of a target leaves a
// folder in the temporary folder (scripts/fuzz-run also gives each target a temporary folder
// of its own and removes it, for a run that ends by a crash or a signal).
inline void remove_root() {
    std::error_code ec;
    if (!root().empty()) fs::remove_all(root(), ec);
}

// Once, from LLVMFuzzerInitialize.
inline void start() {
    static quiet_dialogs dialogs;
    static skipping_clock clock;
    std::string pattern = (fs::temp_directory_path() / "talvern-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    root() = pattern;
    std::atexit(remove_root);
    tlv::install_dialogs(&dialogs);
    tlv::install_clock(&clock);
}

// Before every input: clean state, an empty data drive with the data folders.
inline void fresh() {
    tlv::reset_all_state();
    std::error_code ec;
    fs::remove_all(root() / "C", ec);
    for (const char* folder : {"TALVERN/DATA/BARLISTS", "TALVERN/DATA/REL", "TALVERN/DATA/MATERIAL",
                               "TALVERN/SYSTEM", "TALVERN/MISC"})
        fs::create_directories(root() / "C" / folder);
    tlv::clear_drives();
    tlv::set_drive('C', root() / "C");
    tlv::cfg.datadrive = "C:";
    tlv::cfg.errorsoundfile = "NONE";
    tlv::cfg.donesoundfile = "NONE";
}

// Writes the bytes at a path below the drive's folder ("TALVERN/DATA/REL/F.REL").
inline void put(std::string_view relative, std::string_view bytes) {
    std::ofstream out(root() / "C" / relative, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Counts the inputs of a run, and those that reached whole records of the file (so the
// round-trip checks compared real records, not an empty list); at the end of the run one line
// says both: "whole records: N of M inputs", which scripts/fuzz-run puts in its table.
inline void count_input(bool wholerecords) {
    static long long inputs = 0, whole = 0;
    static const bool registered = [] {
        std::atexit([] { std::fprintf(stderr, "whole records: %lld of %lld inputs\n", whole, inputs); });
        return true;
    }();
    (void)registered;
    ++inputs;
    if (wholerecords) ++whole;
}

inline std::string get(std::string_view relative) {
    std::ifstream in(root() / "C" / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace fuzzfiles
