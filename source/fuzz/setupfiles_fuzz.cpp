// Fuzz target of the setup file readers (libFuzzer): the stock and lap files, the bundling
// files and the bend deduction files another workstation wrote.
//
// The first input byte picks the file (and the size-code mode of the bend deduction files);
// the rest is the file. Whatever it holds, what a reader takes is what its editor would
// take (no refused value stays in the table), a save of what it took succeeds, and reading
// that save gives the same table again.
#include "bending/pinsizes.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/fieldtable.h"
#include "store/bundling.h"
#include "store/stocklap.h"
#include "store/textlines.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

void stocklap(std::string_view bytes, bool threesets) {
    fuzzfiles::put(threesets ? "TALVERN/SYSTEM/Stockla3.TXT" : "TALVERN/SYSTEM/Stocklap.TXT", bytes);
    if (threesets) {
        tlv::fgetstkla3file();
        for (int s = 1; s <= 3; ++s)
            for (int r = 1; r <= tlv::stocklaprows; ++r)
                for (int v = 1; v <= 2; ++v)
                    if (!tlv::stocklaplengthfault(tlv::stkla3table(r, v, s), r <= tlv::stocklapimperialrows).empty())
                        std::abort();
        const auto taken = tlv::stkla3table;
        if (!tlv::fputstkla3file()) std::abort();
        tlv::fgetstkla3file();
        if (tlv::stkla3table != taken) std::abort();
        return;
    }
    tlv::loadstklapdefault();
    for (int r = 1; r <= tlv::stocklaprows; ++r)
        for (int v = 1; v <= 2; ++v)
            if (!tlv::stocklaplengthfault(tlv::stklaptable(r, v), r <= tlv::stocklapimperialrows).empty()) std::abort();
    const auto taken = tlv::stklaptable;
    if (!tlv::fputstklapfile("")) std::abort();
    tlv::loadstklapdefault();
    if (tlv::stklaptable != taken) std::abort();
}

void bundling(std::string_view bytes) {
    fuzzfiles::put("TALVERN/DATA/BUNDLING/default", bytes);
    tlv::text_table table(tlv::bundlingrows, tlv::bundlingvalues);
    if (tlv::fgetbundlingfile("default", table, tlv::file_retry::once) != tlv::read_status::ok) return;
    for (int r = 1; r <= tlv::bundlingrows; ++r)
        for (int v = 1; v <= tlv::bundlingvalues; ++v)
            if (!tlv::bundlingvaluefault(v, table(r, v)).empty()) std::abort();
    tlv::bundlelimits_table limits;
    tlv::bundlestock_table stock;
    if (!tlv::loadbundlinglimits("default", limits, stock, tlv::file_retry::once)) std::abort();
    if (!tlv::fputbundlingfile("default", table)) std::abort();
    tlv::text_table again;
    if (tlv::fgetbundlingfile("default", again, tlv::file_retry::once) != tlv::read_status::ok || again != table)
        std::abort();
}

void pinsizes(std::string_view bytes, bool deductions) {
    fuzzfiles::put(deductions ? "TALVERN/DATA/BENDING/PINSIZ90.TXT" : "TALVERN/DATA/BENDING/PINSIZES.TXT", bytes);
    tlv::fgetpinsizes();
    for (int cls = 1; cls <= 3; ++cls)
        for (int c = 1; c <= 18; ++c) {
            const auto i = static_cast<std::size_t>(cls), j = static_cast<std::size_t>(c);
            if (!tlv::pindiameterfault(tlv::bdtableint[i][j], cls <= 2).empty()) std::abort();
            if (!tlv::deductionfault(tlv::bdtablereal[i][j]).empty()) std::abort();
        }
    const auto pins = tlv::bdtableint;
    const auto deducts = tlv::bdtablereal;
    if (!tlv::fputpinsizes().ok) std::abort();
    tlv::fgetpinsizes();
    if (tlv::bdtableint != pins || tlv::bdtablereal != deducts) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    fuzzfiles::fresh();
    for (const char* folder : {"TALVERN/DATA/BUNDLING", "TALVERN/DATA/BENDING"})
        std::filesystem::create_directories(fuzzfiles::root() / "C" / folder);
    const std::uint8_t pick = data[0];
    tlv::app.parmsossizemode = (pick & 8) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (pick % 5) {
    case 0: stocklap(bytes, false); break;
    case 1: stocklap(bytes, true); break;
    case 2: bundling(bytes); break;
    case 3: pinsizes(bytes, false); break;
    default: pinsizes(bytes, true); break;
    }
    return 0;
}
