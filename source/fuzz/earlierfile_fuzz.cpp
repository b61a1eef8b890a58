// Fuzz target of the earlier product's file readers (libFuzzer).
//
// The input is a bar-list file (.DAT, 64-byte records) or detailing file (.DET, 160-byte
// records) of the earlier product: both readers run over it, the detailing one with and
// without the REQ/THUS multiplier. Each must give one line a whole record, at most the insert
// buffer's count, and a part record's length below the record size.
//
// Main path: readoldbarlistbytes
#include "blockops/oldfiles.h"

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
    auto check = [&](const tlv::oldfile_read& r, std::size_t record) {
        const std::size_t whole = std::min(size / record, tlv::import_buffer_lines);
        if (r.out.count() != whole || r.partbytes != size % record) std::abort();
        if (r.out.cut != (size / record > tlv::import_buffer_lines)) std::abort();
    };
    check(tlv::readoldbarlistbytes(bytes), tlv::oldbarlist_record_bytes);
    tlv::app.detailingmode = true;
    check(tlv::readolddetailbytes(bytes, true), tlv::olddetail_record_bytes);
    check(tlv::readolddetailbytes(bytes, false), tlv::olddetail_record_bytes);
    tlv::app.detailingmode = false;
    return 0;
}
