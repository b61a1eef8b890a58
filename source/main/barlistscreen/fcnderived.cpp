// The derived bar lines of a function line in the big text viewer, next to the line.
#include "barlistscreen/frmbarlst.h"

#include "barlist/generatedlines.h"
#include "barlistscreen/lineproccolumns.h"
#include "barlistscreen/lineprocessor.h"
#include "common/formshow.h"
#include "common/text.h"
#include "core/settings.h"
#include "detailing/fcnlinegenerate.h"
#include "platform/dialogs.h"
#include "platform/form.h"

namespace tlv {

// Lines are numbered from 1, and an index outside the list is ignored. The generated lines stay in
// insertbuffer, where fcnderivedlinesshow picks them up; the weight total that comes with them is
// not used here, and the function line itself is not written.
void frmBarlst::DetEstfcncomputeandshowgeneratedbarlines(std::int32_t i) {
    if (i < 1 || i > linecount()) return;
    double total = 0;
    const fcnbars_outcome outcome = fcngenerateforline(i, total);
    const std::string code = trimvalue(barlines[static_cast<std::size_t>(i)].code.view());
    if (!outcome.built) {
        lineprocnotthere("Showing the bar lines of the " + code + " function");
        return;
    }
    if (const std::string incomplete = fcnincompletetext(outcome); !incomplete.empty())
        msgbox(incomplete, vbOKOnly + vbExclamation,
               code + " function on line " + std::to_string(i));
    fcnderivedlinesshow(i, true);
}

fcnbars_outcome frmBarlst::fcngenerateforline(std::int32_t i, double& total) {
    // The hourglass ends with this scope, so it is gone before a caller puts up a message box.
    lineproc_hourglass busy;
    return fcngenerateintoline(barlines[static_cast<std::size_t>(i)], insertbuffer, total);
}

void frmBarlst::fcnderivedlinesshow(std::int32_t i, bool fromf9) {
    // Slot 0 of insertbuffer is unused, hence the minus one.
    const double n = static_cast<double>(insertbuffer.size()) - 1;
    const double r = zgrid().active_row(), lines = cfg.linesperbarlstscreen, m = 129.6;
    const double formtop = pixels_to_twips(geometry().y()),
                 formleft = pixels_to_twips(geometry().x());
    viewfile.viewfilegrid = true;
    viewfile.viewfilewidthtw = pixels_to_twips(width());
    if (fromf9 && n > lines) {
        viewfile.viewfiletop = 0;
    } else {
        // With 25 lines on the screen, active row 20 and 10 derived lines, 25 < 32 puts the viewer
        // above the line, at (8 * 1.98 - 1.6) * 144 - 129.6 = 1920.96 twips from the form's top. A
        // result of zero or less falls back to the place below the line.
        double top = 0;
        if (lines < r + n + 2) top = ((r - n - 2) * 1.98 - 1.6) * 144 - m;
        if (top <= 0) top = (r * 1.98 + 6.5) * 144 + m;
        viewfile.viewfiletop = top + formtop;
    }
    viewfile.viewfileleft = formleft;
    viewfile.viewfileexitbutton = true;
    const std::string number = (i < 0 ? "" : " ") + std::to_string(i);
    const std::string title = trimvalue(barlines[static_cast<std::size_t>(i)].code.view()) +
                              " function on line " + number + " -- Derived Barlines Follow";
    // viewfile is shared, so its placement is cleared on leaving, also after an exception.
    struct viewer_reset {
        ~viewer_reset() {
            viewfile.viewfilegrid = false;
            viewfile.viewfilewidthtw = 0;
            viewfile.viewfiletop = 0;
            viewfile.viewfileleft = 0;
            viewfile.viewfileexitbutton = false;
        }
    } reset;
    fcngeneratedlinestext(barlines[static_cast<std::size_t>(i)], insertbuffer, title, true);
}

} // namespace tlv
