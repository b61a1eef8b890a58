// Fuzz target of the materials import and merge (libFuzzer).
//
// The input is a materials file from another workstation, merged into a small table of rebar
// lines. The first byte picks the duplicate rule; every question is answered Yes. After the
// merge the table still has its 1500 lines with the last one empty, no line of the table was
// lost (under rule 2 a line's key stays), and the stored file holds exactly the table.
//
// Main path: importandmergematerials
#include "common/text.h"
#include "core/state.h"
#include "records/matline.h"
#include "setup/materialmerge.h"
#include "store/materialfile.h"

#include "fuzz_files.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

class merge_dialogs : public fuzzfiles::quiet_dialogs {
  public:
    char rule = '1';
    int message(std::string_view, int style, std::string_view) override {
        return (style & 7) == tlv::vbYesNo ? tlv::vbYes : tlv::vbOK;
    }
    std::string input(std::string_view prompt, std::string_view, std::string_view, bool* cancelled) override {
        if (cancelled) *cancelled = false;
        if (prompt.find("handling duplicates") != std::string_view::npos) return std::string(1, rule);
        return "C:\\IMPORT.TXT";
    }
};

merge_dialogs& dialogs() {
    static merge_dialogs d;
    return d;
}

tlv::matline rebar(int n) {
    tlv::matline m;
    m.category = "R";
    m.ish = "I";
    m.mat6 = "#" + std::to_string(n);
    m.mat12 = m.mat6.view();
    m.lbsperunit = 0.376 * n;
    return m;
}

bool samekey(const tlv::matline& a, const tlv::matline& b) {
    return tlv::sametext(a.mat6, b.mat6) && tlv::sametext(a.category, b.category) && tlv::sametext(a.ish, b.ish);
}

std::string images() {
    std::string out;
    for (std::size_t i = 1; i < tlv::mattable.size(); ++i) out += tlv::encode_record(tlv::mattable[i]);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzfiles::start();
    tlv::install_dialogs(&dialogs());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzfiles::fresh();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    dialogs().rule = static_cast<char>('1' + (size > 0 ? data[0] % 3 : 0));
    tlv::mattable.assign(tlv::materiallines + 1, tlv::matline{});
    for (int n = 1; n <= 12; ++n) tlv::mattable[static_cast<std::size_t>(n)] = rebar(n + 2);
    tlv::mattable[1499] = size > 1 && data[1] % 7 == 0 ? rebar(99) : tlv::matline{}; // now and then a full table
    tlv::setmaterialcount();
    const std::vector<tlv::matline> before = tlv::mattable;
    fuzzfiles::put("IMPORT.TXT", bytes);

    const bool stored = tlv::importandmergematerials(nullptr);

    if (tlv::mattable.size() != before.size()) std::abort();
    if (!(tlv::mattable[tlv::materiallines] == tlv::matline{})) std::abort();
    for (std::size_t i = 1; i < before.size(); ++i) {
        if (tlv::isblank(before[i].mat6)) continue;
        const bool kept = std::any_of(tlv::mattable.begin() + 1, tlv::mattable.end(), [&](const tlv::matline& m) {
            return dialogs().rule == '2' ? samekey(m, before[i]) : m == before[i];
        });
        if (!kept) std::abort();
    }
    if (stored && fuzzfiles::get("TALVERN/DATA/MATERIAL/MATERIAL.TXT") != images()) std::abort();
    return 0;
}
