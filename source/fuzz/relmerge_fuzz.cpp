// Fuzz target of the merge of an imported bar-list file into the job master and the release
// file (libFuzzer).
//
// The imported file comes from another office: its header's job and release lines and the
// list name are outside input. The first input line is the list name, the rest the file's
// bytes. Besides running without a fault, the merge may only write inside the data drive's
// own folders: nothing may appear beside them, and every file it leaves has a safe name
// before its extension (a release named "R." has the release file "R..REL").
//
// Main path: mergeincomingrelline
#include "barlist/relmerge.h"

#include "common/datapaths.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/drives.h"

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Every question is answered No, every input box cancelled.
struct no_dialogs : tlv::dialogs {
    int message(std::string_view, int, std::string_view) override { return tlv::vbNo; }
    std::string input(std::string_view, std::string_view, std::string_view, bool* cancelled) override {
        if (cancelled) *cancelled = true;
        return "";
    }
    std::string open_file(std::string_view, std::string_view, std::string_view) override { return ""; }
    std::string save_file(std::string_view, std::string_view, std::string_view) override { return ""; }
    std::string pick_folder(std::string_view, std::string_view) override { return ""; }
};

no_dialogs answers;
fs::path root;

void fresh_folders() {
    fs::remove_all(root);
    for (const char* d : {"c/TALVERN/SYSTEM/misc", "x/TALVERN/DATA/BARLISTS", "x/TALVERN/DATA/REL",
                          "x/TALVERN/DATA/MISC"})
        fs::create_directories(root / d);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    root = fs::temp_directory_path() / ("relmerge_fuzz_" + std::to_string(::getpid()));
    // The folders go at the process's end: a run leaves nothing in the temporary folder.
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(root, ec);
    });
    tlv::clear_drives();
    tlv::install_dialogs(&answers);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t nl = input.find('\n');
    std::string name = input.substr(0, nl == std::string::npos ? std::min<std::size_t>(size, 16) : nl);
    const std::string bytes = nl == std::string::npos ? std::string() : input.substr(nl + 1);

    fresh_folders();
    tlv::set_drive('C', root / "c");
    tlv::set_drive('X', root / "x");
    tlv::reset_all_state();
    tlv::cfg.datadrive = "X:";
    tlv::cfg.systemfolder = "C:\\TALVERN\\SYSTEM\\";
    tlv::cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
    std::ofstream(root / "x/TALVERN/DATA/BARLISTS/IN-1.DAT", std::ios::binary) << bytes;
    if (name.empty()) name = "IN-1";

    tlv::relmerge_outcome out =
        tlv::mergeincomingrelline(name, true, "X:\\TALVERN\\DATA\\BARLISTS\\IN-1.DAT", (size & 1) != 0);
    (void)out;

    for (const auto& e : fs::directory_iterator(root))
        if (e.path().filename() != "c" && e.path().filename() != "x") std::abort();
    for (const auto& e : fs::recursive_directory_iterator(root / "x"))
        if (!tlv::is_safe_file_name(e.path().stem().string())) std::abort();
    return 0;
}
