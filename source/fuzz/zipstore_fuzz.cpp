// Fuzz target of the zip store's archive reader (libFuzzer).
//
// A zip-store archive may come damaged from another workstation or a disk. The input is read
// as an archive: the size of its content, and the entry a loader would unzip. Neither may
// crash, hang or reserve what the archive merely claims; an entry read back holds no more
// than the bound of one entry. Seeds: crafted archives in source/fuzz/seeds/zipstore_fuzz/.
//
// Main path: unzipentry
#include "store/zipstore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string archive(reinterpret_cast<const char*>(data), size);
    const std::int64_t total = tlv::zippedsize(archive);
    if (total < 0 || static_cast<std::uint64_t>(total) > tlv::zipstoremaxentrybytes) std::abort();
    // A name above 127 (Windows-1252 "Müller.REL") takes the decoding of stored names.
    for (const char* name : {"JOBMAS.TXT", "12.REL", "MATERIAL.TXT", "M\xfcller.REL"}) {
        int code = 0;
        const auto content = tlv::unzipentry(archive, name, code);
        if (content && content->size() > tlv::zipstoremaxentrybytes) std::abort();
        if (!content && code == 0) std::abort();
    }
    return 0;
}
