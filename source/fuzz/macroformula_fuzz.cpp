// Fuzz target of the macro formulas (libFuzzer): a formula of the macros file, which comes
// from the data drive, and a span/spacing text typed into its input box.
//
// The first input byte picks the length unit and which of the two the rest is; the next 16
// bytes are the lengths L1 to L8 of the MACR line (16-bit values). Besides running without a
// fault (and without asking for ever): the macros table comes back unchanged, a bar count is
// never negative, and a MACR line gives at most one bar.
//
// Main path: spanspacingcompute
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcngenerator.h"
#include "detailing/fcntable.h"
#include "detailing/spanspacing.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "store/macrofile.h"

#include "fuzz_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Answers every input box with the fuzzed text, so a box shown again is answered again.
class answering_dialogs : public fuzzfiles::quiet_dialogs {
  public:
    std::string answer;
    std::string input(std::string_view, std::string_view, std::string_view, bool*) override { return answer; }
};

answering_dialogs dialogs;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tlv::clear_drives();
    tlv::install_dialogs(&dialogs);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 17) return 0;
    const std::uint8_t mode = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 17), size - 17);

    tlv::reset_settings();
    tlv::app = tlv::appstate{};
    tlv::app.imperialmode = (mode & 1) == 0;
    tlv::app.metricmode = !tlv::app.imperialmode;
    tlv::cfg.parmline526 = mode & 4;
    tlv::cfg.parmline569 = mode & 8;
    tlv::fcncodetableinit();
    tlv::macroformulas.assign(tlv::macroentries + 1, std::string(tlv::macrowidth, ' '));

    if (mode & 2) {
        std::string row(tlv::macrowidth, ' ');
        row.replace(0, 35, std::string(35, 'u'));
        row.replace(40, std::min<std::size_t>(text.size(), 40), text.substr(0, 40));
        row.replace(80, 2, "Q7");
        tlv::macroformulas[3] = row;
        const std::vector<std::string> before = tlv::macroformulas;
        tlv::barline f{};
        f.code = "MACR";
        f.szgr = (mode & 16) ? "#5" : "9";
        f.dfinputs[3] = 2;
        f.dfinputs[4] = 81 * 100 + 55; // "Q7"
        for (int i = 0; i < 8; ++i) {
            std::int16_t v = 0;
            std::memcpy(&v, data + 1 + 2 * i, 2);
            f.dfinputs[static_cast<std::size_t>(5 + i)] = v;
        }
        std::vector<tlv::barline> lines;
        double weight = 0;
        const tlv::fcnbars_outcome outcome = tlv::fcngeneratebarlines(f, lines, weight);
        if (outcome.linecount > 1) std::abort();
        if (tlv::macroformulas != before) std::abort();
        return 0;
    }
    const std::vector<std::string> before = tlv::macroformulas;
    dialogs.answer = text;
    std::int32_t count = 0;
    bool computed = false;
    std::string note;
    tlv::spanspacingcompute(count, computed, note, "#5");
    if (count < 0) std::abort();
    if (tlv::macroformulas != before) std::abort();
    return 0;
}
