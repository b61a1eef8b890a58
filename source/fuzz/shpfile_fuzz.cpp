// Fuzz target of the .shp bar-list reader (libFuzzer).
//
// The input is a .shp file another system wrote. The first byte picks the length unit; the
// rest is read as the file. The reader may not fault, every line it gives has a quantity and a
// tag length, and it never gives more lines than the insert buffer holds or the text has lines.
#include "convert/shpimport.h"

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
    tlv::app.metricmode = (data[0] & 1) != 0;
    tlv::app.imperialmode = !tlv::app.metricmode;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    tlv::import_output out;
    tlv::importshpfile(bytes, out);
    if (out.count() > tlv::import_buffer_lines || out.count() > tlv::splitimportlines(bytes).size()) std::abort();
    for (std::size_t i = 1; i < out.lines.size(); ++i)
        if (out.lines[i].qty == 0 || out.lines[i].taglen == 0) std::abort();
    return 0;
}
