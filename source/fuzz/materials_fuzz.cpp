// Fuzz target of the materials file loader and the lookups by code (libFuzzer).
//
// The input is a materials file from another workstation. After the load every code in use
// must be found by the lookup on the first line that has it (as a scan of the table finds
// it), with and without the size-mode check; the table is saved and loaded again and must
// come back the same.
//
// Main path: fputahmaterials
#include "common/materials.h"
#include "common/text.h"
#include "core/state.h"
#include "records/matline.h"
#include "store/materialfile.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The first line 1..matcount (within the table) with that code, by a scan of the table: the
// lookup by a prefix as long as the code field compares the whole field, line by line.
int scanned(const std::string& code) { return tlv::findmaterial(code, false, true, 6); }

std::string images() {
    std::string out;
    for (std::size_t i = 1; i < tlv::mattable.size(); ++i) out += tlv::encode_record(tlv::mattable[i]);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzfiles::fresh();
    fuzzfiles::put("TALVERN/DATA/MATERIAL/MATERIAL.TXT",
                   std::string_view(reinterpret_cast<const char*>(data), size));
    const bool read = static_cast<bool>(tlv::fgetahmaterials());
    fuzzfiles::count_input(read && tlv::matcount >= 1 && size >= tlv::encode_record(tlv::matline{}).size());
    if (!read) return 0;
    const int last = std::min<int>(tlv::matcount, static_cast<int>(tlv::mattable.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const std::string code = tlv::trimvalue(tlv::mattable[static_cast<std::size_t>(i)].mat6);
        if (tlv::isblank(code)) continue;
        if (tlv::materialindexmode(code, false) != scanned(code)) std::abort();
        const int16_t withmode = tlv::materialindex(code);
        if (withmode != tlv::findmaterial(code, true, true, 6)) std::abort();
        tlv::materialkind(withmode);
        tlv::tagsizeofsize(code);
    }
    const std::string loaded = images();
    if (!tlv::fputahmaterials()) std::abort();
    if (!tlv::fgetahmaterials() || images() != loaded) std::abort();
    return 0;
}
