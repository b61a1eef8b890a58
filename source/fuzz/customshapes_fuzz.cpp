// Fuzz target of the custom shape file KURVATA.DAT the separate bend-shape program writes
// (libFuzzer).
//
// The first input byte picks the length unit; the rest is the file. It is read as the
// start-up reads it: one shape a whole 831-byte record (a file without one gives one empty
// shape), and each record read gives the file's bytes back when written again. Each shape is
// then used as a tag uses it: the bender code string of a tag of that bend type is "" or whole
// 11-character elements ending in "@" with the tail "<XXXX", and the bender file line holds
// no line break.
//
// Main path: custom_shape_code
#include "bender/bendercode.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "records/fieldtable.h"
#include "store/shapefile.h"
#include "store/shapetable.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

namespace {

void customshapesfuzz_check(const std::string& code) {
    if (code.empty()) return;
    if (code.size() < 5 || (code.size() - 5) % 11 != 0) std::abort();
    if (code.compare(code.size() - 5, 5, "<XXXX") != 0) std::abort();
    for (std::size_t at = 10; at + 5 < code.size(); at += 11)
        if (code[at] != '@') std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzzfiles::fresh();
    const bool metric = (data[0] & 1) != 0;
    tlv::app.imperialmode = !metric;
    tlv::app.metricmode = metric;
    tlv::barcodestdformat = !metric;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    std::filesystem::create_directories(fuzzfiles::root() / "C" / "TALVERN/DATA/BENDING");
    fuzzfiles::put("TALVERN/DATA/BENDING/KURVATA.DAT", bytes);

    tlv::shapetable.assign(2, tlv::shaperec{});
    if (!tlv::fgetcustomshapes(tlv::shapetable, "")) std::abort();
    const std::size_t records = bytes.size() / tlv::record_size<tlv::shaperec>;
    if (tlv::shapetable.size() != (records == 0 ? 2 : records + 1)) std::abort();
    if (records > 0) {
        const std::string again =
            tlv::encode_records(std::span<const tlv::shaperec>(tlv::shapetable).subspan(1));
        if (again != bytes.substr(0, records * tlv::record_size<tlv::shaperec>)) std::abort();
    }

    for (std::size_t i = 1; i < tlv::shapetable.size() && i <= 6; ++i) {
        std::vector<std::string> fields(101);
        fields[14] = tlv::shapetable[i].shapetype.str();
        fields[15] = metric ? "A001500" : "A003000";
        fields[16] = metric ? "B000600" : "B001060";
        fields[3] = "#5";
        fields[5] = "MK:A1";
        fields[32] = "TG1234-1";
        const std::vector<std::string> before = fields;
        double value = 0;
        for (const std::int16_t barsize : {std::int16_t{0}, std::int16_t{5}})
            customshapesfuzz_check(tlv::bendercodestring(fields, value, barsize, false));
        const std::string line = tlv::benderfileline(fields);
        if (line.find('\r') != std::string::npos || line.find('\n') != std::string::npos) std::abort();
        if (fields != before) std::abort();
    }
    return 0;
}
