// The line processor's stand-ins on the bar-list screen.
#include "barlistscreen/lineprocessor.h"

#include "barlistscreen/frmbarlst.h"
#include "core/state.h"

namespace tlv {

namespace {

barlst_processor_links installed;

const bool processor_reset = register_state_reset([] { installed = {}; });

} // namespace

void install_barlst_processor(barlst_processor_links links) { installed = std::move(links); }

const barlst_processor_links& barlst_processor() { return installed; }

void storetypedcell(frmBarlst& f, std::int32_t line, int column) {
    if (line < 1 || line > f.linecount()) return;
    if (column == -1) {
        f.Savecommentexpanded(f.gridrowforbarline(line));
        return;
    }
    if (column < 1 || column > 43) return;
    f.celltobarline(line, column);
    if (f.samescreen(line, f.top())) f.barlinetocell(line, column);
}

} // namespace tlv
