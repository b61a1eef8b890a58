// Fuzz target of the mill certificate file (libFuzzer): the input is the file another
// workstation wrote. It is loaded (the count must follow the length), every record shown in
// every grid column of both layouts, sorted, purged and printed as the wide hardcopy (every
// line 202 characters), and a list of two or more records saved and loaded again, which must
// give the same records.
//
// Main path: fputcertlst
#include "core/state.h"
#include "records/fieldtable.h"
#include "shipping/millcertrules.h"
#include "store/certfile.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzfiles::fresh();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::filesystem::create_directories(fuzzfiles::root() / "C" / "TALVERN/DATA/SHIPPER/MILLCERT");
    fuzzfiles::put("TALVERN/DATA/SHIPPER/MILLCERT/CERTFILE", bytes);
    std::vector<tlv::certrec> list;
    if (!tlv::fgetcertlst(list)) return 0;
    const std::size_t records = size / 368;
    if (list.size() != (records ? records : 1) + 1) std::abort();
    for (std::size_t i = 1; i < list.size(); ++i) {
        for (int c = 1; c <= tlv::certgridcols; ++c) {
            for (bool chemistry : {false, true}) {
                tlv::certrec copy = list[i];
                tlv::celltexttocertrec(copy, tlv::certcolumntext(list[i], c, chemistry), c, chemistry);
            }
        }
        tlv::heatnumbase(list[i].certfld[2]);
        tlv::certmarked(list[i]);
    }
    const int n = static_cast<int>(list.size()) - 1;
    for (auto by : {tlv::certsort::company, tlv::certsort::heatnumber, tlv::certsort::sizegrade, tlv::certsort::date})
        if (tlv::certsortkeys(list, n, by).size() != list.size()) std::abort();
    bool dropped = false;
    if (tlv::purgeoldheats(list, "01/01/2019", dropped).size() < 2) std::abort();
    for (const std::string& line : tlv::millcerthardcopylines(list, 1, n, "01/01/26", false, false))
        if (!line.empty() && line != "\f" && line.size() != 202) std::abort();
    if (n >= 2) {
        if (!tlv::fputcertlst(list)) std::abort();
        std::vector<tlv::certrec> again;
        if (!tlv::fgetcertlst(again) || again != list) std::abort();
    }
    return 0;
}
