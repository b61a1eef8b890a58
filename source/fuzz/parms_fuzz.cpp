// Fuzz target of the preferences file loader and the preference applier (libFuzzer).
//
// The first input byte picks whether the rest is the preferences file alone or is split in
// two at its first 0 byte: the preferences file and the queue of prompt lines merged into
// it. The lines are read, merged and applied to the settings.
//
// Main path: applyparmslines
#include "app/prefapply.h"
#include "core/state.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    fuzzfiles::fresh();
    tlv::install_parms_applier([](bool& changed) { tlv::applyparmslines(changed); });
    std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1) {
        const std::size_t cut = bytes.find('\0');
        if (cut != std::string_view::npos) {
            fuzzfiles::put("TALVERN/SYSTEM/PARMS.que", bytes.substr(cut + 1));
            bytes = bytes.substr(0, cut);
        }
    }
    fuzzfiles::put("TALVERN/SYSTEM/PARMS.TXT", bytes);
    const bool taken = static_cast<bool>(tlv::getparms());
    // Whole records: a file taken as preference lines, of ten lines or more.
    fuzzfiles::count_input(taken && bytes.size() >= 10 * (tlv::preference_lines::width + 2));
    return 0;
}
