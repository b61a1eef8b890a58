// The multiple-lengths branch (MLEN) and the wire mesh branch (MESH) of the function-code
// generator.
#include "common/text.h"
#include "core/state.h"
#include "detailing/fcnframe.h"
#include "detailing/fcnshapes.h"
#include "detailing/genlines.h"
#include "detailing/meshmats.h"

namespace tlv {

void fcnmlenbranch(fcnframe& f) {
    barline& fl = f.functionline;
    // Widened to 64 bits so that the sums below can't overflow before fcnlong narrows them.
    const auto in = [&](int k) { return static_cast<std::int64_t>(fl.dfinputs[k]); };
    const std::int64_t c = in(10);
    std::int32_t n = 0;
    f.step([&] { n = fcnqtyfromspanorcount(fl, fcnlong(in(1) - 2 * c), fl.dfinputs[2], fl.dfinputs[3]); });
    f.step([&] {
        // The six part lengths less the clearance at both ends: 48 + 120 + 48 with a clearance of
        // 3 gives 210.
        std::int64_t length = -2 * c;
        for (int k = 4; k <= 9; ++k) length += in(k);
        fcnhookedbaraddbycode(f.lines, f.linecount, fl, n, fcnlong(length), "", fcnint(in(11)), 0, 0);
    });
    // Outside estimating a type already on the function line is respected. Input 12 at any value
    // but 2 or 3 leaves the type alone.
    if ((app.estimatingmode || isblank(fl.typ)) && f.linecount >= 1) {
        barline& last = f.lines[static_cast<std::size_t>(f.linecount)];
        if (in(12) == 2) last.typ = "L";
        else if (in(12) == 3) last.typ = "H";
    }
}

void fcnmeshbranch(fcnframe& f) {
    f.step([&] { meshcompute(f.functionline, f.linecount, f.lines); });
}

} // namespace tlv
