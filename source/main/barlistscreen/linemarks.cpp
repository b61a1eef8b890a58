// The Mark column: automatic marks, the coating mark, the mark-versus-size question and the
// offer to take over the data of another line with the same mark.
#include "barlistscreen/linebranches.h"

#include "barlist/markcheck.h"
#include "barlist/marks.h"
#include "barlist/matchingmarks.h"
#include "barlistscreen/frmbarlst.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"

namespace tlv {

// Turns an entry in the mark column into the line's mark and, when another line carries the same
// mark, takes over that line's data. Shortcut entries are replaced first, then markcheck may erase
// the mark, and the search for a line with the same mark comes last. A result of go_on lets the
// caller carry on with its further steps, while common_end ends the column handling.
lineedit_next markentry(frmBarlst& f, lineedit& e) {
    barline& b = f.barlines[static_cast<std::size_t>(e.line)];
    const std::string typed = trimvalue(e.text);
    if (cfg.automarkstyle >= 1 && sametext(typed, "-")) b.mark = automarkforline(f.barlines, e.line, app.imperialmode);
    if (cfg.parmline123) {
        if (sametext(typed, "N")) b.mark = assignautomark(f.barlines, e.line, true);
        else if (sametext(typed, "NN")) b.mark = assignautomark(f.barlines, e.line, false);
    }
    // The search uses the mark kept in e, so a mark assigned by the shortcuts above is looked up
    // only if the parmline355 step below replaces lookup.
    std::string lookup = e.markafterstore;
    if (cfg.parmline355 && !isblank(b.mark.str())) {
        b.mark = automarkforline(f.barlines, e.line, app.imperialmode);
        lookup = trimvalue(b.mark.str());
    }
    if (markcheck(b) == markcheck_outcome::erased) {
        f.cancelnextmove = true;
        return lineedit_next::common_end;
    }
    if (isblank(lookup)) return lineedit_next::go_on;

    const std::int32_t other = findlinewithmark(lookup, e.line, f.barlines, 1);
    if (other == 0) return lineedit_next::go_on;
    playdonesound();
    if (cfg.parmline51) {
        const std::string text = "Copy from Line #" + std::to_string(other) + "?\r\n" + f.Markdata(other);
        const int style = vbYesNo + vbQuestion + (cfg.parmline256 ? vbDefaultButton1 : vbDefaultButton2);
        // An answer other than Yes keeps this line's data and leaves mustchangemark set.
        if (msgbox(text, style, "MARK " + trimvalue(lookup)) != vbYes) {
            f.zactivateindex(e.line, 19);
            f.mustchangemark = true;
            return lineedit_next::common_end;
        }
        f.markcopied = true;
    }
    // The other line's data; the edited line keeps its own counts, number, F field and note.
    const barline own = b;
    // The whole record is overwritten here, so a field that must survive the copy has to be
    // restored from own below.
    b = f.barlines[static_cast<std::size_t>(other)];
    b.fab = own.fab;
    b.detlabel = own.detlabel;
    b.line = own.line;
    b.qty = own.qty;
    b.req = own.req;
    b.times = own.times;
    b.estmult = own.estmult;
    b.comment = own.comment;
    if (cfg.parmline44) {
        bool cancelled = false;
        const std::string note = choosematchingmarknote(e.line, f.barlines, cancelled);
        // A cancelled choice, an empty note or the note already held leaves the comment and the
        // active cell alone.
        if (!cancelled && !note.empty() && !sametext(note, b.comment.str())) {
            b.comment = note;
            f.zactivateindex(e.line, 22);
        }
    }
    return lineedit_next::common_end;
}

} // namespace tlv
