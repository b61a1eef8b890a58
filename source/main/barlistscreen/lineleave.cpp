// The checks made when the cursor leaves a line.
#include "barlistscreen/linebranches.h"

#include "barlist/arcbars.h"
#include "barlist/barwidth.h"
#include "barlist/filescan.h"
#include "barlist/linecategories.h"
#include "barlist/linecheck.h"
#include "barlist/nextmark.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/longbarsplit.h"
#include "common/barsize.h"
#include "common/lengthconv.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"

#include <algorithm>

namespace tlv {

namespace {

std::string num(std::int32_t n) { return (n < 0 ? "" : " ") + std::to_string(n); }

constexpr std::string_view crlf = "\r\n";

} // namespace

void leavinglinechecks(frmBarlst& f, std::int32_t index) {
    if (index < 1 || index > f.linecount()) return;
    const std::int32_t n = index;
    // The line is looked up again at every use, because a reference held across calls that insert
    // or delete lines could be left dangling.
    auto line = [&]() -> barline& { return f.barlines[static_cast<std::size_t>(index)]; };
    const std::string nl(crlf);

    if (!marksizematches(line())) {
        const std::string q = "WARNING: Mark does Not Match the Size on Line" + num(n) + "!!" + nl + nl +
                              "Do you want to Turn Mark Checking Off?";
        // No is the default button, so a stray Enter keeps the mark check on; Yes turns it off in
        // the settings, not just for this line.
        if (msgbox(q, vbYesNo + vbDefaultButton2, "Mark does not match size") == vbYes) cfg.marksizecheck = false;
    }
    if (app.detailingmode && longstraightbarmaybesplit(f, index)) {
        std::int32_t first = index, last = index;
        f.deletearraylines(first, last);
        f.insertarraylines(index);
        f.showbarlinepage(std::min(index + 1, f.linecount()));
        // The line has been replaced by what was inserted at its place, so the remaining checks
        // must not run on this index.
        return;
    }
    bool haserror = false, changed = false;
    checkbarlistline(line(), static_cast<std::int16_t>(std::min<std::int32_t>(n, 32767)), true, haserror, false,
                     changed);
    if (changed) f.barlinetogridrow(index);
    if (f.mustchangemark) {
        f.mustchangemark = false;
        playerrorsound();
        const std::string mark = trimvalue(line().mark.str());
        if (cfg.markchangecheck) {
            msgbox("Other line(s) with Mark " + mark + " now have DIFFERENT DATA!" + nl + nl +
                       "You must change the mark on LINE" + num(n) + " NOW!!",
                   vbOKOnly + vbCritical, "Line" + num(n) + " -- You MUST Change Mark " + mark);
        }
        // The old mark is overwritten even when markchangecheck is off; that setting silences only
        // the message, which is why the mark was read beforehand.
        line().mark = "changeme";
        f.barlinetogridrow(index);
    }
    if (!app.estimatingmode && (isblank(line().mark.str()) || cfg.samebarcheck)) {
        bool marked = false;
        const barline before = line();
        nextmarkgenerate(index, f.barlines, marked);
        if (marked || !(line() == before)) f.barlinetogridrow(index);
    }
    // A fresh copy taken after the marking step, so the redraw below answers only for changes made
    // by the type 9 and arc bar questions.
    const barline before = line();
    const std::string prefix = "LINE" + num(n) + ": ";
    if (!(sametext(line().typ.str(), "9") && cfg.parmline450)) asktype9shipstraight(line(), true, prefix);
    // An arc bar that is split becomes its pieces in this line (more bars of one piece each);
    // otherwise the line stays as it was.
    std::int32_t lap = -1;
    arcbarsplit(line(), true, lap, prefix);
    if (!(line() == before)) f.barlinetogridrow(index);

    if (!app.estimatingmode) {
        if (isbentline(line())) {
            const std::int32_t w = bentbarwidth(line());
            // Both widths are compared in quarter inches; w is converted to a length only for the
            // message.
            if (w > cfg.parmlen343) {
                playerrorsound();
                msgbox("Type " + trimvalue(line().typ.str()) + ", Mark " + trimvalue(line().mark.str()) +
                           " May be too wide, width = " + lengthtotext(quarterstolength(w)),
                       vbOKOnly + vbExclamation, linewarningtitle(n));
            }
        }
        return;
    }
    if (rebarsizeonline(line()) && line().lineweightlbs == 0) {
        playerrorsound();
        if (cfg.zeroweightwarning) {
            msgbox("WARNING! LINE " + num(n) + nl + nl + "The Line Weight is Zero on Line" + num(n),
                   vbOKOnly + vbExclamation, linewarningtitle(n));
        }
    }
    const std::string structure = trimvalue(line().structure.str());
    // A blank structure, or one starting with ">", does not count as the first line of a
    // structure, so an Add/Deduct there is reported and erased.
    if (!isblank(line().adde.str()) && (structure.empty() || structure[0] == '>')) {
        playerrorsound();
        msgbox("In the Add/Deduct field, you entered: " + trimvalue(line().adde.str()) + nl + nl +
                   "An Alternate ADD or DEDUCT is only valid in the first line of a STRUCTURE!" + nl + nl + nl +
                   "The Alternate ADD/DEDUCT you entered on line" + num(n) + " will now be erased.",
               vbOKOnly, linewarningtitle(n));
        line().adde = "";
        f.barlinetogridrow(index);
    }
}

} // namespace tlv
