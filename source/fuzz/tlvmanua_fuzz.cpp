// Fuzz target of the manual text TLVMANUA.TXT the function-code guidelines come from
// (libFuzzer). The input's bytes make a manual of sections ("Talvern >> 6.10 ...") and their
// lines, written as a text file (import_oracle.h: with or without a byte-order mark, CR LF, LF
// or CR); each function code's guidelines are its section's lines as written, the first
// section included. The input read as the file itself never faults, and no code takes more
// than 500 lines.
//
// Main path: fcnguidelinelines
#include "barlist/fcnguidelines.h"
#include "common/text.h"

#include "fuzz_files.h"
#include "import_oracle.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

namespace {

// A code of each section in the manual's order, and the number its section begins with.
struct section {
    const char* code;
    const char* number;
};
constexpr section sections[] = {{"LINE", "6.10"}, {"GRIX", "6.12"}, {"DNUT", "6.13"}, {"RADI", "6.14"}, {"MESH", "6.16"},
                                {"RTI", "6.18"},  {"MLEN", "6.20"}, {"CMUV", "6.22"}, {"RANG", "6.24"}, {"ELLI", "6.25"},
                                {"PANL", "6.41"}, {"BEAM", "6.45"}, {"DRPR", "6.50"}, {"COLM", "6.60"}, {"FCON", "6.70"},
                                {"STIF", "6.75"}, {"FPAD", "6.80"}};

void putfile(std::string_view bytes) {
    fuzzfiles::fresh();
    tlv::cfg.systemdrive = "C:";
    std::error_code ec;
    std::filesystem::create_directories(fuzzfiles::root() / "C" / "TALVERN" / "SYSTEM" / "MISC", ec);
    fuzzfiles::put("TALVERN/SYSTEM/MISC/TLVMANUA.TXT", bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    importoracle::bytesource in(data, size);
    const importoracle::writing w = importoracle::choosewriting(in);
    std::string text;
    std::vector<std::vector<std::string>> want(std::size(sections));
    for (std::size_t s = 0; s < std::size(sections); ++s) {
        const std::string title = std::string("Talvern >> ") + sections[s].number + " " + sections[s].code;
        want[s].push_back(title);
        text += title + w.eol;
        const std::size_t count = in.next() % 4;
        for (std::size_t k = 0; k < count; ++k) {
            want[s].push_back("text " + importoracle::mark(in, " ") + " of " + sections[s].code);
            text += want[s].back() + w.eol;
        }
    }
    text += std::string("ESTIMATING") + w.eol;
    putfile(importoracle::encode(text, w.mark));
    for (std::size_t s = 0; s < std::size(sections); ++s)
        if (tlv::fcnguidelinelines(sections[s].code) != want[s]) {
            std::fprintf(stderr, "the guidelines of %s read otherwise\n%s\n", sections[s].code, text.c_str());
            std::abort();
        }
    putfile(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const section& s : sections)
        if (tlv::fcnguidelinelines(s.code).size() > 500) std::abort();
    return 0;
}
