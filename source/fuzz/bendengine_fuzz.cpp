// Fuzz target of the bend-type engine with random dimensions (libFuzzer).
//
// The first byte picks the unit and the switches (bend deductions, the metric rounding),
// the next the bend type (one of the bender's types, or up to 3 bytes of its own), then come
// twelve dimensions and the tag and cut lengths. The engine solves the line and computes its
// lengths, one dimension and the arc height; it must end without a fault.
//
// The dimensions are kept within +-100,000 (quarter inches or millimetres): the bend count
// loops once per bend, so a dimension in the hundreds of millions takes seconds (a known
// fault with its own fix) and would stop the fuzzer on a slow input instead of a new one.
//
// Main path: solveandcalclens
#include "app/defaultinstall.h"
#include "bender/bendercode.h"
#include "bender/benderrows.h"
#include "bending/bendcount.h"
#include "bending/linelength.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/drives.h"
#include "records/barline.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    std::uint8_t byte() { return at < size ? data[at++] : 0; }
    std::int32_t int32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(byte()) << (8 * i);
        return static_cast<std::int32_t>(v);
    }
};

constexpr std::int32_t dimension_cap = 100000;

std::int32_t capped(std::int32_t v) {
    const std::int64_t span = 2 * static_cast<std::int64_t>(dimension_cap) + 1;
    std::int64_t r = static_cast<std::int64_t>(v) % span;
    if (r < 0) r += span;
    return static_cast<std::int32_t>(r - dimension_cap);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tlv::clear_drives();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> types = tlv::benderrowtypes();
    tlv::reset_all_state();
    tlv::cfg.errorsoundfile = "NONE";
    tlv::makedefaultmaterials(); // the sizes the lines name
    tlv::install_bendercode_builder(tlv::bendercodestring);
    reader in{data, size};

    const std::uint8_t mode = in.byte();
    tlv::app.metricmode = mode & 1;
    tlv::cfg.parmline153 = mode & 2;
    tlv::barline line{};
    line.szgr = (mode & 1) ? "15M" : "#5";
    if (mode & 4) {
        std::string own;
        for (int i = 0; i < 3; ++i) own += static_cast<char>(in.byte());
        line.typ = own;
    } else {
        line.typ = types[in.byte() % types.size()];
    }
    for (int k = 1; k <= 12; ++k) {
        const std::int32_t v = in.int32();
        // Small values are the common case: most dimensions come from two bytes.
        line.dim[k] = (mode & 8) ? capped(v) : static_cast<std::int16_t>(v & 0xFFFF) % 4000;
    }
    line.taglen = capped(in.int32());
    line.cutlen = capped(in.int32());
    line.taglenentered = (mode & 16) ? -1 : 0;
    line.cutlenentered = (mode & 32) ? -1 : 0;

    bool bad = false;
    tlv::barline solved = line;
    tlv::solveandcalclens(solved, bad, false, 0, false);
    tlv::barline one = line;
    tlv::solveonedimension(1 + (mode >> 6) * 3, one);
    tlv::barline arc = line;
    tlv::getlinearcheight(arc, false);
    return 0;
}
