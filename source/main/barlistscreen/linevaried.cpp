// Varied lengths on the bar-list screen: the command V over two lines, and the pending
// generation of a one-line entry.
#include "barlistscreen/linebranches.h"

#include "barlist/varylengths.h"
#include "barlistscreen/frmbarlst.h"

#include <algorithm>

namespace tlv {

namespace {

// The list changed length and order: the line count, the scroll range and the numbers.
void listchanged(frmBarlst& f) {
    std::int32_t n = f.linecount();
    f.resetarraytotallines(n);
    f.renumberlines();
}

lineedit_next finish(frmBarlst& f, lineedit& e, const varyresult& r) {
    if (!r.processed) return lineedit_next::stop;
    e.redrawpage = r.redrawpage;
    if (r.generated) {
        listchanged(f);
        e.line = std::clamp<std::int32_t>(r.current, 1, f.linecount());
        f.zactivateindex(e.line, f.Leftmostcolpermode());
    }
    e.line = std::clamp<std::int32_t>(e.line, 1, f.linecount());
    return lineedit_next::common_end;
}

} // namespace

lineedit_next variedlengthsovertwolines(frmBarlst& f, lineedit& e) {
    return finish(f, e, varylengthstwolines(f.barlines, e.line));
}

lineedit_next variedlengthsfromoneline(frmBarlst& f, lineedit& e) {
    f.cancelnextmove = true;
    const varyresult r = varylengthsoneline(f.barlines, e.line, f.varydimtexts);
    f.varydimtexts.fill("");
    f.varyentrymode = false;
    return finish(f, e, r);
}

} // namespace tlv
