// Fuzz target of the fixed and mapped CSV bar-list readers (libFuzzer).
//
// The input is a comma-separated bar list from another program. The first byte picks the
// length unit and the hard metric sizes; the first line of the rest serves as the column map of
// the mapped form, and the whole rest is read by both forms. Neither may fault or give more
// lines than the insert buffer holds or than the text has lines.
#include "convert/csvimport.h"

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
    tlv::app.metricmode = (flags & 1) != 0;
    tlv::app.imperialmode = !tlv::app.metricmode;
    tlv::app.hardmetricsizes = (flags & 2) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::vector<std::string_view> lines = tlv::splitimportlines(bytes);
    tlv::relline release{};
    tlv::import_output fixed;
    tlv::importcsvbarlines(bytes, fixed, release);
    if (fixed.count() > tlv::import_buffer_lines || fixed.count() > lines.size()) std::abort();
    tlv::import_output mapped;
    tlv::importcsvbyindex(bytes, lines.empty() ? std::string_view{} : lines.front(), mapped);
    if (mapped.count() > tlv::import_buffer_lines || mapped.count() > lines.size()) std::abort();
    return 0;
}
