// Fuzz target of the size file of preference line 163 (libFuzzer): a list of size codes and
// names a person or a spreadsheet wrote. The input's bytes make rows (codes, names), written as
// a spreadsheet writes its CSV (import_oracle.h: with or without a byte-order mark, UTF-8 or
// UTF-16, CR LF, LF or CR, quoted or plain); the size table read from it holds every row, its
// code found at its row and its name beside it, the first row included. The input read as the
// file itself may hold anything: the table never faults, and a code it holds is found.
//
// Main path: loadsizetable
#include "common/sizetable.h"

#include "fuzz_files.h"
#include "import_oracle.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

namespace {

constexpr const char* sizefile = "C:\\TALVERN\\SYSTEM\\SIZES.CSV";

void readtable(std::string_view bytes) {
    fuzzfiles::fresh();
    tlv::cfg.sizefilename = sizefile;
    fuzzfiles::put("TALVERN/SYSTEM/SIZES.CSV", bytes);
    tlv::loadsizetable();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    importoracle::bytesource in(data, size);
    const importoracle::writing w = importoracle::choosewriting(in);
    const std::size_t rows = 1 + in.next() % 20;
    std::vector<std::pair<std::string, std::string>> sizes;
    std::set<std::string> codes;
    std::string text;
    importoracle::writing plain = w;
    plain.padded = false; // a spreadsheet writes no blanks around its fields
    for (std::size_t r = 0; r < rows; ++r) {
        std::string code = importoracle::mark(in, "#-./");
        if (!codes.insert(tlv::ucase(code)).second) continue;
        const std::string name = importoracle::mark(in, " #-/\"") + "\"";
        sizes.emplace_back(code, name);
        text += importoracle::csvfield(code, plain) + "," + importoracle::csvfield(name, plain) + w.eol;
    }
    readtable(importoracle::encode(text, w.mark));
    if (tlv::sizetable.rowcount() != static_cast<int>(sizes.size())) {
        std::fprintf(stderr, "the size file's %zu rows read as %d\n%s\n", sizes.size(), tlv::sizetable.rowcount(), text.c_str());
        std::abort();
    }
    for (std::size_t r = 0; r < sizes.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        if (tlv::sizetableindex(sizes[r].first) != row || tlv::sizetable.cell(2, row) != sizes[r].second) {
            std::fprintf(stderr, "row %d (%s, %s) read as %s, %s\n%s\n", row, sizes[r].first.c_str(), sizes[r].second.c_str(),
                         tlv::sizetable.cell(1, row).c_str(), tlv::sizetable.cell(2, row).c_str(), text.c_str());
            std::abort();
        }
    }
    // The bytes as they came: whatever the table holds, a code it holds is found at or above
    // its own row.
    readtable(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int row = 1; row <= tlv::sizetable.rowcount() && row <= 200; ++row) {
        const std::string code = tlv::sizetable.cell(1, row);
        const int found = tlv::sizetableindex(code);
        if (!tlv::isblank(code) && (found < 1 || found > row)) std::abort();
    }
    return 0;
}
