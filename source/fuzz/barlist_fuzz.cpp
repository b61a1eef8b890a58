// Fuzz target of the bar-list file loader (libFuzzer).
//
// The input is a bar-list file from another workstation. It is loaded with its header; the
// lines and header records are saved and loaded again, and must come back the same. The seeds
// (source/fuzz/seeds/barlist_fuzz, written by talvern_mkfuzzseeds) are whole lists.
//
// Main path: fputahbarlstwithheader
#include "common/datapaths.h"
#include "core/state.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "store/barlistfile.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string images(const std::vector<tlv::barline>& lines) {
    std::string out;
    for (std::size_t i = 1; i < lines.size(); ++i) out += tlv::encode_record(lines[i]);
    return out + tlv::encode_record(tlv::curjobline) + tlv::encode_record(tlv::currelline);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzfiles::fresh();
    fuzzfiles::put("TALVERN/DATA/BARLISTS/F.DAT",
                   std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<tlv::barline> lines;
    const bool loaded = static_cast<bool>(tlv::fgetahbarlstwithheader("F", lines));
    fuzzfiles::count_input(loaded && size >= tlv::barlist_lines_offset + tlv::encode_record(tlv::barline{}).size());
    if (!loaded) return 0;
    tlv::barlistlinecount("F");
    tlv::getbarlstjobnumber("F");
    const std::string first = images(lines);
    if (!tlv::fputahbarlstwithheader(tlv::barlistfilepath("F"), lines)) std::abort();
    std::vector<tlv::barline> again;
    tlv::curjobline = {};
    tlv::currelline = {};
    if (!tlv::fgetahbarlstwithheader("F", again)) std::abort();
    if (images(again) != first) std::abort();
    return 0;
}
