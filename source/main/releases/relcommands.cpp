// The releases screen's command buttons.
#include "releases/frmrelmaster.h"

#include "common/text.h"
#include "common/wait.h"
#include "releases/rellinks.h"
#include "store/lastused.h"

#include <QApplication>

#include <string>
#include <utility>

namespace tlv {

void frmRelmaster::wire_commands() {
    // Buttons whose work is not built yet say so.
    for (auto [name, what] : {std::pair{"cmdEntrytips", "The entry tips"}, std::pair{"cmdJobnotes", "Job notes"},
                              std::pair{"cmdReport", "The releases report"},
                              std::pair{"cmdSortbyrelno", "Sorting releases"},
                              std::pair{"cmdSortbymatusage", "Sorting releases"},
                              std::pair{"cmdSorttagdate", "Sorting releases"},
                              std::pair{"cmdSortnotenumber1", "Sorting releases"},
                              std::pair{"cmdSortorderororderdate", "Sorting releases"},
                              std::pair{"cmdGotorelno", "Go To Rel #"},
                              std::pair{"cmdReportbyshipper", "The shipper report"},
                              std::pair{"cmdTotalweight", "The release weight chart"},
                              std::pair{"cmdRegeneraterelfile", "Regenerating the releases file"},
                              std::pair{"cmdPrintbarlistforeveryrelease", "Printing every bar list"}}) {
        const std::string text = what;
        on_click(name, [text] { relnotavailable(text); });
    }
}

void frmRelmaster::cmdGotolist_Click() {
    grid_->commitpendingedit();
    const int row = grid_->active_row();
    if (row < 1 || row > screenlines) return;
    int r = recordofrow(row);
    if (r > count()) r = count();
    currelline = rellines[static_cast<std::size_t>(r)];
    if (isblank(currelline.Releasenumber)) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    updaterelinfo();
    QApplication::restoreOverrideCursor();
    pauseseconds(0.03f);
    fputlastlist(currelline.Releasenumber.str());
    gotolistonexit = true;
    close();
}

void frmRelmaster::zgrid_RightClick(int, int) {}

} // namespace tlv
