// The bend dimension columns (25 to 36) of the main grid, and the line processed again as an
// entry of its A dimension.
#include "barlistscreen/linebranches.h"

#include "barlist/dimentry.h"
#include "barlist/lineeditrules.h"
#include "barlist/missingdim.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/linedims.h"
#include "common/prompts.h"
#include "core/settings.h"
#include "platform/dialogs.h"

namespace tlv {

namespace {

bool wholeline = false;

} // namespace

void processwholeline(frmBarlst& f, std::int32_t line) {
    const bool was = wholeline;
    wholeline = true;
    f.aroweditedperformallchanges(line, 999);
    wholeline = was;
}

bool processingwholeline() { return wholeline; }

lineedit_next dimensionentry(frmBarlst& f, lineedit& e) {
    const int n = e.column - 24;
    if (n < 1 || n > 12) return lineedit_next::go_on;
    barline& b = f.barlines[static_cast<std::size_t>(e.line)];
    // The hold suffix is taken off before the length is read, so "2-063H" keeps its quarter
    // inch; the line processed again as a whole keeps its holds.
    std::string entry = e.text;
    if (!wholeline) setorclearholddimension(entry, b, n);
    const dimentry_outcome out = maingriddimentry(b, n, entry);
    if (out.cellreplaced) f.zgrid().set_text(f.gridrowforbarline(e.line), e.column, out.celltext);
    if (out.errorsound) playerrorsound();
    f.syncmarkspending = true;
    if (!cfg.parmline181) {
        b.taglen = 0;
        b.taglenentered = 0;
    }
    b.cutlen = 0;
    b.cutlenentered = 0;
    f.barlinetogridrow(e.line);
    // A dimension missing is said once the last dimension the bend type needs is entered:
    // before it the user is still typing the others (leaving the line checks it too).
    if (n == lastneededdimension(b) && hasmissingbenddim(b)) {
        const bool ignoring = f.activatingcell;
        f.activatingcell = true;
        playerrorsound();
        msgbox("There is a MISSING BEND DIMENSION in this bent bar line!", vbOKOnly + vbCritical,
               "Bent Bar Entry - Line # " + std::to_string(b.line));
        f.activatingcell = ignoring;
    }
    return lineedit_next::common_end;
}

} // namespace tlv
