// The release row edit processor: what happens to a release record after one of its cells
// changed. The release number is cleaned into a file name and checked; the other cells are
// stored into the record.
#include "releases/frmrelmaster.h"

#include "common/datapaths.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "releases/relcommon.h"
#include "releases/rellinks.h"

namespace tlv {

void frmRelmaster::aroweditedperformallchanges(int r, int c) {
    if (r < 1 || r > count()) return;
    const int row = gridrow(r);
    std::string celltext = rtrimnul(zcelltext(row, c));
    const int code = c >= 1 && c < static_cast<int>(colcodes.size()) ? colcodes[static_cast<std::size_t>(c)] : 0;
    relline& rel = rellines[static_cast<std::size_t>(r)];
    if (c == 1) {
        if (!isblank(celltext)) {
            celltext = fixfilename(celltext);
            grid_->set_text(row, 1, celltext);
        }
        const std::string oldnumber = rel.Releasenumber.str();
        const std::string job = ucase(trimvalue(curjobline.Jobnumber));
        const bool newline = ucase(trimvalue(oldnumber)) == releaseprefix() || isblank(oldnumber) ||
                             sametext(celltext, oldnumber);
        if (!newline) {
            // Renaming and deleting move the release's files: refused until that is built.
            relnotavailable(isblank(celltext) ? "Deleting a release" : "Renaming a release");
            grid_->set_text(row, 1, rtrimnul(oldnumber));
            return;
        }
    }
    celltorecord(r, c);
    if (code == 1) {
        rel.Releasenumber = fixfilename(zcelltext(row, c));
        if (!isblank(rel.Releasenumber)) {
            for (int k = 1; k <= count(); ++k) {
                if (k == r) continue;
                if (sametext(rellines[static_cast<std::size_t>(k)].Releasenumber, rel.Releasenumber)) {
                    msgbox("Duplicate Release Name");
                    rel.Releasenumber = "";
                    break;
                }
            }
        }
        if (cfg.parmline235) {
            const std::string job = ucase(trimvalue(curjobline.Jobnumber));
            for (int k = 1; k <= count(); ++k) {
                const std::string prefix =
                    leftchars(ucase(trimvalue(rellines[static_cast<std::size_t>(k)].Releasenumber)),
                              static_cast<int>(job.size()));
                if (!isblank(prefix) && prefix != job &&
                    msgbox("Release Number on" + leadnum(k), vbOKCancel | vbExclamation,
                           "Warning: Release Number does not start with Job Number") == vbCancel)
                    break;
            }
        }
        showrow(r);
    }
}

} // namespace tlv
