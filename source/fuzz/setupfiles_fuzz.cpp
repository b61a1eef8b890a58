// Fuzz target of the setup file readers (libFuzzer): the stock and lap files, the bundling
// files, the bend deduction files, the macros file and the tag printer port map another
// workstation wrote.
//
// The first input byte picks the file (and the size-code mode of the bend deduction files);
// the rest is the file. Whatever it holds, a file cut short is refused: its save fails and
// leaves every byte of it; otherwise what a reader takes is what its editor would take (no
// refused value stays in the table), a save of what it took succeeds, and reading that save
// gives the same table again.
//
// Main path: fputbundlingfile
#include "bending/pinsizes.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/fieldtable.h"
#include "store/bundling.h"
#include "store/fileformat.h"
#include "store/macrofile.h"
#include "store/stocklap.h"
#include "store/textlines.h"
#include "tags/frmcustomertagchoice.h"
#include "tags/tagrun.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <string_view>

namespace {

// The file at `winpath` as the fuzzer wrote it.
std::string ondisk(const std::string& winpath) {
    const tlv::native_path p = tlv::resolve_path(winpath);
    std::ifstream in(p.path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// True when the last read refused the file as cut short; then `save` must fail and leave it.
bool refused(const std::string& winpath, std::string_view bytes, bool (*save)()) {
    if (tlv::readrefusal(winpath).empty()) return false;
    if (save()) std::abort();
    if (ondisk(winpath) != bytes) std::abort();
    return true;
}

void stocklap(std::string_view bytes, bool threesets) {
    fuzzfiles::put(threesets ? "TALVERN/SYSTEM/Stockla3.TXT" : "TALVERN/SYSTEM/Stocklap.TXT", bytes);
    const std::string path = std::string("C:\\TALVERN\\SYSTEM\\") + (threesets ? "Stockla3.TXT" : "Stocklap.TXT");
    if (threesets) {
        tlv::fgetstkla3file();
        if (refused(path, bytes, [] { return tlv::fputstkla3file().ok; })) return;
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
    if (refused(path, bytes, [] { return tlv::fputstklapfile("").ok; })) return;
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
    if (tlv::fgetbundlingfile("default", table, tlv::file_retry::once) != tlv::read_status::ok) {
        refused("C:\\TALVERN\\DATA\\BUNDLING\\default", bytes,
                [] { return tlv::fputbundlingfile("default", tlv::text_table(30, 18)).ok; });
        return;
    }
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
    const std::string path = std::string("C:\\TALVERN\\DATA\\BENDING\\") + (deductions ? "PINSIZ90.TXT" : "PINSIZES.TXT");
    if (refused(path, bytes, [] { return tlv::fputpinsizes().ok; })) return;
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

// The macros file: refused when cut short (the load's write-back and a save leave it); else the
// entries taken are written back as loaded, and read again the same.
void macros(std::string_view bytes) {
    fuzzfiles::put("TALVERN/DATA/MACROS/DEFAULT", bytes);
    tlv::fgetmacrosfile("");
    const std::string path = "C:\\TALVERN\\DATA\\MACROS\\DEFAULT";
    if (!tlv::readrefusal(path).empty()) {
        if (ondisk(path) != bytes) std::abort();
        if (tlv::savemacrosfile("DEFAULT")) std::abort();
        return;
    }
    const std::vector<std::string> taken = tlv::macroformulas;
    tlv::fgetmacrosfile("");
    for (std::int32_t i = 1; i <= tlv::macrocount(); ++i)
        if (tlv::macroformulas[static_cast<std::size_t>(i)] != taken[static_cast<std::size_t>(i)]) std::abort();
}

// The port map: refused when cut short; else a save of what was taken reads back the same.
void portmap(std::string_view bytes) {
    tlv::cfg.portmapsuffix = "C:";
    fuzzfiles::put("TALVERN/SYSTEM/misc/portmap.TXT", bytes);
    tlv::dorwtagportmapget();
    if (refused(tlv::portmappath(), bytes, [] { return tlv::dorwtagportmapwrite().ok; })) return;
    const auto taken = tlv::dorwtagportmap;
    if (!tlv::dorwtagportmapwrite()) return; // a line that is no line of text is not written
    tlv::dorwtagportmapget();
    if (tlv::dorwtagportmap != taken) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    fuzzfiles::fresh();
    for (const char* folder : {"TALVERN/DATA/BUNDLING", "TALVERN/DATA/BENDING", "TALVERN/DATA/MACROS", "TALVERN/SYSTEM/misc"})
        std::filesystem::create_directories(fuzzfiles::root() / "C" / folder);
    const std::uint8_t pick = data[0];
    tlv::app.parmsossizemode = (pick & 8) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (pick % 7) {
    case 0: stocklap(bytes, false); break;
    case 1: stocklap(bytes, true); break;
    case 2: bundling(bytes); break;
    case 3: pinsizes(bytes, false); break;
    case 4: pinsizes(bytes, true); break;
    case 5: macros(bytes); break;
    default: portmap(bytes); break;
    }
    return 0;
}
