// Fuzz target of the ASA interchange file import (libFuzzer).
//
// The input is an ASA file from another system. It is read in both length units and size
// modes and with the customer switches of the grades and marks, into a small work array, and
// once through the importer into bar lines. The import may not fault, must ask the marks
// question at most once, and must keep within its work records whatever the file holds.
#include "convert/asaimport.h"
#include "convert/asareader.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (int variant = 0; variant < 4; ++variant) {
        tlv::asa::import_settings s;
        s.metric = variant & 1;
        s.imperialsizes = !(variant & 1);
        s.custswitch05 = variant & 2;
        s.custswitch01 = variant & 2;
        s.szish = variant == 3 ? "H" : "I";
        s.lenim = variant == 3 ? "M" : "I";
        s.capacity = 40;
        s.bendcapacity = 20;
        tlv::relline release{};
        int asked = 0;
        const tlv::asa::import_result r =
            tlv::asa::importasafile(bytes, release, s, [&asked, variant] { return ++asked > 0 && variant == 1; });
        if (asked > 1) std::abort();
        if (r.records.size() != s.capacity + 1 || r.notes.size() != s.capacity + 1) std::abort();
        if (r.count < 0 || static_cast<std::size_t>(r.count) > s.capacity) std::abort();
        for (const std::string& note : r.notes)
            if (note.size() > 16) std::abort();
    }
    tlv::import_output out;
    tlv::relline release{};
    tlv::readasafile(bytes, "X.ASA", out, release);
    if (out.lines.empty() || out.lines.size() > 3001) std::abort();
    return 0;
}
