// Fuzz target of the CSF and TXT bar-list readers (libFuzzer).
//
// The input is a comma-separated bar-list text another detailing system wrote. The first byte
// picks the working mode, the length unit and the bend-numbering variant; the rest is read by
// the CSF reader and both TXT layouts. None may give more lines than the insert buffer holds
// or than the text has lines, and a reader that reports an error gives no line.
//
// Main path: readtxtstandardbytes
#include "blockops/textlists.h"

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
    if (size == 0) return 0;
    const std::uint8_t flags = data[0];
    tlv::app.detailingmode = (flags & 1) != 0;
    tlv::app.barlistingmode = !tlv::app.detailingmode;
    tlv::app.metricmode = (flags & 2) != 0;
    tlv::app.imperialmode = !tlv::app.metricmode;
    tlv::cfg.altbendnumbers = (flags & 4) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t lines = tlv::splitimportlines(bytes).size();
    for (const tlv::import_output& out :
         {tlv::readcsfbytes(bytes), tlv::readtxtsitebytes(bytes), tlv::readtxtstandardbytes(bytes)}) {
        if (out.count() > tlv::import_buffer_lines || out.count() > lines) std::abort();
        if (!out.error.empty() && out.count() != 0) std::abort();
    }
    return 0;
}
