// Fuzz target of the check list read back by the text-report printer (libFuzzer). The file
// BLREP-<workstation>.TXT lies in the shared misc folder, where anything may have replaced
// it. The first byte chooses a frame around every line. Besides running without a fault: the
// pages never pass the page limit.
//
// Main path: printlines
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "printing/printtext.h"

#include "fuzz_files.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

// The font library keeps its caches (loaded once, on the first text measured) until the
// process ends: not memory of the program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The printer measures its text with the font database, which needs the application.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app;
    fuzzfiles::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzfiles::fresh();
    std::filesystem::create_directories(fuzzfiles::root() / "C" / "TALVERN/SYSTEM/misc");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    fuzzfiles::put("TALVERN/SYSTEM/misc/BLREP-FUZZ.TXT", bytes);
    tlv::cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
    constexpr std::int16_t limit = 40;
    tlv::printtextreportfile(size > 0 && (data[0] & 1), false, 12, false, tlv::cfg.miscfolder + "BLREP-FUZZ.TXT",
                             "Printing For Checklist", limit, false, true, false);
    if (tlv::VSPrinter().docstarted() && tlv::VSPrinter().pagecount() > limit) std::abort();
    tlv::release_VSPrinter();
    return 0;
}
