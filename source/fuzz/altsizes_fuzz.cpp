// Fuzz target of the earlier product's wire-name file ALTSIZES.TXT (libFuzzer). The input's
// bytes make up to twelve names, written as a text file (import_oracle.h: with or without a
// byte-order mark, CR LF, LF or CR); size code 4 of every wire number 1 to 10 names the first
// five characters of its line, a number past the file's lines the last name read, the first
// line included. The input read as the file itself never faults, and every name holds at most
// five characters.
//
// Main path: altsizeinfo
#include "common/altsize.h"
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

// The wire names size code 4 gives for numbers 1 to 10, read from the file's bytes.
std::vector<std::string> names(std::string_view bytes) {
    fuzzfiles::fresh();
    tlv::cfg.earlierdrivesetting = "C";
    std::error_code ec;
    std::filesystem::create_directories(fuzzfiles::root() / "C" / "Orvanel", ec);
    fuzzfiles::put("Orvanel/ALTSIZES.TXT", bytes);
    std::vector<std::string> out;
    for (int n = 1; n <= 10; ++n) {
        std::string sizetext, printed, grade;
        tlv::altsizeinfo(n, 4, sizetext, printed, grade);
        out.push_back(tlv::trimvalue(printed));
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    importoracle::bytesource in(data, size);
    const importoracle::writing w = importoracle::choosewriting(in);
    const std::size_t count = 1 + in.next() % 12;
    std::vector<std::string> lines;
    std::string text;
    for (std::size_t k = 0; k < count; ++k) {
        lines.push_back((in.next() % 2 ? "RW" : "SW") + std::to_string(in.below(100)) + "." + std::to_string(in.below(10)));
        text += lines.back() + w.eol;
    }
    const std::vector<std::string> got = names(importoracle::encode(text, w.mark));
    for (std::size_t n = 1; n <= 10; ++n) {
        const std::string want = tlv::trimvalue(tlv::leftchars(lines[std::min(n, lines.size()) - 1], 5));
        if (got[n - 1] != want) {
            std::fprintf(stderr, "wire %zu: %s read as %s\n%s\n", n, want.c_str(), got[n - 1].c_str(), text.c_str());
            std::abort();
        }
    }
    for (const std::string& name : names(std::string_view(reinterpret_cast<const char*>(data), size)))
        if (name.size() > 5) std::abort();
    return 0;
}
