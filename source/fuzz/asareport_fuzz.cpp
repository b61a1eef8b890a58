// Fuzz target of the printed ASA report reader (libFuzzer).
//
// The input is a report saved as text on another workstation. The first byte picks the length
// unit and whether detector labels are read; the rest is read as a report. The reader may not
// fault, may not give more lines than a report import takes, and the detection must agree with
// itself on the same bytes.
#include "convert/asareport.h"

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
    tlv::app.detailingmode = true;
    tlv::app.metricmode = (flags & 1) != 0;
    tlv::app.imperialmode = !tlv::app.metricmode;
    tlv::cfg.parmline130 = (flags & 2) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (tlv::asareportformdetect(bytes) != tlv::asareportformdetect(bytes)) std::abort();
    tlv::import_output out;
    const tlv::asareport_result r = tlv::importasareport(bytes, out);
    if (out.lines.empty() || out.count() > tlv::asareport_lines) std::abort();
    if (r.linesdropped > 0 && out.count() != tlv::asareport_lines) std::abort();
    if (out.convertedweight != out.convertedweight) std::abort();
    return 0;
}
