// The bar-list screen's sort question before printing, its totals chart, and the page tests
// that tell whether two lines are shown on one grid page.
#include "barlistscreen/frmbarlst.h"

#include "barlist/accumulate.h"
#include "barlist/barlinelist.h"
#include "barlist/linepredicates.h"
#include "barlist/sortaccumulate.h"
#include "barlistscreen/barlstcells.h"
#include "barlistscreen/barlstlinks.h"
#include "common/number.h"
#include "common/prompts.h"
#include "core/state.h"
#include "platform/dialogs.h"

namespace tlv {

void frmBarlst::Sortandaccumulatemaybe() {
    sortscreen.sortcancelled = false;
    const int answer = msgbox("Sorting will permanently change this barlist file; Sorting is strongly recommended before "
                              "Tag Printing, and Load List Printing\r\nDo you want to Sort this Barlist?",
                              vbYesNoCancel + vbQuestion, "Sort & Accumulate");
    if (answer == vbCancel) sortscreen.sortcancelled = true;
    if (answer != vbYes) return;
    sortscreen.sortaccumulate = false;
    std::int32_t zero = 0;
    for (std::int32_t i = 1; i <= linecount(); ++i) {
        // A bar line whose pieces come to 0 (it would be a real bar line with a quantity).
        barline b = barlines[static_cast<std::size_t>(i)];
        if (linetotalpieces(b) != 0) continue;
        b.qty = 1;
        b.plusminus = "";
        if (isrealbarline(b)) ++zero;
    }
    if (zero > 0 && msgbox("There are " + std::to_string(zero) + " lines with zero quantity. Sorting will ERASE these lines! "
                           "Sort Anyway?",
                           vbYesNoCancel + vbExclamation + vbDefaultButton2, "Sort & Accumulate") != vbYes)
        return;
    if (listreadonly()) return;
    // The sort folds every line's multipliers into its quantity and is saved: a line whose
    // folded quantity its cell cannot show (the saved list would open read-only) stops it, named,
    // with nothing changed.
    for (std::int32_t i = 1; i <= linecount(); ++i) {
        const barline& b = barlines[static_cast<std::size_t>(i)];
        if (!isrealbarline(b)) continue;
        if (const std::string why = foldedquantityfault(b); !why.empty()) {
            sortscreen.sortcancelled = true;
            playerrorsound();
            msgbox("Line" + msgnumber(i) + " cannot be sorted: with its multipliers in its quantity, " + why +
                       ".\r\n\r\nNo line was sorted.",
                   vbOKOnly + vbExclamation, "Sort & Accumulate");
            return;
        }
    }
    sortandaccumulate(barlines, sortmode_screen);
    renumberlines();
    setvsbrange();
    savebarlst(true);
    showbarlinepage(top());
    syncactiveline(); // the cursor now stands on the line sorted onto its row
}

bool frmBarlst::charttofile() {
    bool linearfeet = false;
    if (!app.estimatingmode && app.imperialmode)
        linearfeet = msgbox("Show Quantity rather than Linear Feet (rebar)", vbYesNo, "Totals Chart") != vbYes;
    return barlstlinks().totalschartreport(barlines, linearfeet);
}

bool frmBarlst::onsamepage(std::int32_t a, std::int32_t b) const {
    if (a <= 0 || b <= 0) return false;
    return samescreen(a, b);
}

void frmBarlst::arraytogrid1lineifonsamepage(std::int32_t line) {
    const int row = zgrid().active_row();
    if (row >= 1 && row <= linesperpage && onsamepage(line, top())) barlinetogridrow(line);
}

} // namespace tlv
