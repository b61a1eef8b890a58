// The branches of the line processor that are still to come: each keeps what the screen did
// before them. The typed cell stays stored as typed, and leaving a line checks nothing.
#include "barlistscreen/linebranches.h"

#include "barlistscreen/frmbarlst.h"

namespace tlv {

lineedit_next codecolumnfunction(frmBarlst& f, lineedit& e) {
    // The processor leaves the code of a function-code line to this step: store it as typed.
    if (!e.stored) f.celltexttobarline(e.line, e.text, e.column);
    return lineedit_next::common_end;
}

lineedit_next copymovelines(frmBarlst&, lineedit&) { return lineedit_next::go_on; }

lineedit_next variedlengthsovertwolines(frmBarlst&, lineedit&) { return lineedit_next::go_on; }

lineedit_next variedlengthsfromoneline(frmBarlst&, lineedit&) { return lineedit_next::go_on; }

lineedit_next popupmacro(frmBarlst&, lineedit&) { return lineedit_next::go_on; }

lineedit_next markentry(frmBarlst&, lineedit&) { return lineedit_next::go_on; }

lineedit_next dimensionentry(frmBarlst&, lineedit&) { return lineedit_next::go_on; }

bool verticaldimsgrid(frmBarlst&, std::int32_t, int) { return false; }

void leavinglinechecks(frmBarlst&, std::int32_t) {}

} // namespace tlv
