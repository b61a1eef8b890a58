// Fuzz target of the release file loader (libFuzzer).
//
// The input is a job's release file from another workstation. It is loaded (and counted);
// the list is saved and loaded again and must come back the same. The same bytes as a release
// file on another drive (a removable or an archive drive) read as the same list, and written
// there again read back the same.
//
// Main path: fputahrellst
#include "core/state.h"
#include "records/jobline.h"
#include "store/releasefile.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string images(const std::vector<tlv::relline>& list) {
    std::string out;
    for (std::size_t i = 1; i < list.size(); ++i) out += tlv::encode_record(list[i]);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzfiles::fresh();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzzfiles::put("TALVERN/DATA/REL/J.REL", bytes);
    fuzzfiles::put("ELSEWHERE.REL", bytes);
    std::vector<tlv::relline> elsewhere;
    bool found = false;
    const bool readelsewhere = static_cast<bool>(tlv::fgetrellstfile("C:\\ELSEWHERE.REL", elsewhere, found));
    if (!found) std::abort();
    tlv::countjobreleases("J");
    std::vector<tlv::relline> list;
    const bool loaded = static_cast<bool>(tlv::fgetahrellst("J", list));
    fuzzfiles::count_input(loaded && size >= tlv::encode_record(tlv::relline{}).size());
    if (readelsewhere != loaded) std::abort();
    if (!loaded) return 0;
    if (list.empty() || images(elsewhere) != images(list)) std::abort();
    if (!tlv::fputrellstfile("C:\\ELSEWHERE.REL", elsewhere)) std::abort();
    std::vector<tlv::relline> back;
    if (!tlv::fgetrellstfile("C:\\ELSEWHERE.REL", back, found) || images(back) != images(elsewhere)) std::abort();
    if (!tlv::fputahrellst("J", list)) std::abort();
    const std::string saved = images(list); // the save may lengthen the list, never shortens the file
    std::vector<tlv::relline> again;
    if (!tlv::fgetahrellst("J", again)) std::abort();
    if (images(again) != saved) std::abort();
    return 0;
}
