// Fuzz target of the unit pricing files (libFuzzer).
//
// The input is a unit pricing file of a job, as another workstation left it (a material's
// name and 19 values a row, one a line). It is read into the table of the materials in use
// (the question to fill an empty file is answered No); what the table took is written back
// and reads back the same table.
//
// Main path: fputunitpricfile
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/fieldtable.h"
#include "records/matline.h"
#include "store/setuptables.h"
#include "store/unitpricing.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzzfiles::fresh();
    // A small materials table: the rows a unit pricing file has.
    tlv::matcount = 1 + data[0] % 12;
    tlv::mattable.assign(static_cast<std::size_t>(tlv::matcount) + 1, tlv::matline{});
    for (int m = 1; m <= tlv::matcount; ++m) tlv::mattable[static_cast<std::size_t>(m)].mat6 = std::to_string(m + 2);
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    std::filesystem::create_directories(fuzzfiles::root() / "C" / "TALVERN/DATA/UNITPRIC");
    fuzzfiles::put("TALVERN/DATA/UNITPRIC/1234", bytes);

    tlv::text_table table(1, 1);
    tlv::fgetunitpricfile("1234", table);
    if (table.rows() != tlv::matcount || table.fields() != tlv::unitpricvalues) return 0;
    for (int r = 1; r <= table.rows(); ++r)
        for (int v = 1; v <= table.fields(); ++v)
            if (table(r, v).find_first_of("\r\n") != std::string::npos) std::abort();
    if (!tlv::fputunitpricfile("1234", table)) return 0;
    tlv::text_table again(1, 1);
    tlv::fgetunitpricfile("1234", again);
    if (again.rows() != table.rows()) std::abort();
    for (int r = 1; r <= table.rows(); ++r)
        for (int v = 1; v <= table.fields(); ++v)
            if (again(r, v) != table(r, v)) std::abort();
    return 0;
}
