// The Code column's function-code step: the typed text made a code of the function-code
// table, a change of function in estimating mode, the copy and move command, and the start of
// a detailing function with the questions it needs before its inputs.
#include "barlistscreen/linebranches.h"

#include "barlist/barlistservices.h"
#include "barlist/fcnlines.h"
#include "barlist/gridsupport.h"
#include "barlist/linecategories.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/lineproccolumns.h"
#include "barlistscreen/lineprocessor.h"
#include "common/materials.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcntable.h"
#include "platform/dialogs.h"

namespace tlv {

namespace {

constexpr std::int16_t sprl = 8, comment = 26, beam = 19;

// The code of table entry `index` (upper case, trimmed); "" outside the table.
std::string tablecode(std::int16_t index) {
    if (index < 1 || index >= static_cast<std::int16_t>(fcntable.size())) return "";
    return ucase(trimvalue(leftchars(fcntable[static_cast<std::size_t>(index)], 4)));
}

// Asks for the bar size of a bar function until it gets a known one; false when left blank.
bool asksize(frmBarlst& f, std::int32_t line, const std::string& code) {
    barline& b = f.barlines[static_cast<std::size_t>(line)];
    const std::string nl = "\r\n";
    for (;;) {
        const std::string def = cfg.parmline70 && line > 1 ? trimvalue(f.barlines[static_cast<std::size_t>(line - 1)].szgr.str()) : "";
        std::string prompt = "Size/Grade needs to be entered now." + nl + nl + "Please Enter Bar Size Below:" + nl + nl;
        if (code == "GRID" || code == "OCTA" || code == "HEXA") prompt += "For " + code + ", this is the size of the bars Each Way" + nl + nl;
        else if (code == "GRIX") prompt += "For " + code + ", this is the size of the bars running Lengthwise" + nl + nl;
        else if (code == "MESH") prompt += "For " + code + ", sheets/rolls, examples are: SW2.1   RW1.4" + nl + nl;
        b.szgr = ucase(inputbox(prompt, "Detailing Function: " + code, def));
        if (isblank(b.szgr.str())) return false;
        std::string keycode;
        if (materialbykeycode(b.szgr.str(), keycode)) {
            if (!keycode.empty()) b.szgr = materialcodeforsize(keycode);
            return true;
        }
        playerrorsound();
        msgbox("Material Code " + b.szgr.str() + " Not Found", vbOKOnly);
    }
}

// A structure function without inputs may take those of the nearest line above with its code.
void offerearlierinputs(frmBarlst& f, std::int32_t line, const std::string& code, std::int16_t index) {
    barline& b = f.barlines[static_cast<std::size_t>(line)];
    for (std::int32_t k = line - 1; k >= 1; --k) {
        const barline& o = f.barlines[static_cast<std::size_t>(k)];
        if (!sametext(o.code.str(), code)) continue;
        if (msgbox("Do you want to copy the " + code + " from line # " + std::to_string(k), vbYesNo + vbQuestion,
                   "Detailing Function") == vbYes) {
            for (int i = 1; i <= 49; ++i) b.dfinputs[i] = o.dfinputs[i];
            if (code == "PANL" || code == "DRPR" || code == "COLM" || code == "FCON" || index == beam) {
                for (int i = 0; i <= 12; ++i) b.dim[i] = o.dim[i];
                if (index != beam) b.commentexpanded = o.commentexpanded;
            }
        }
        break;
    }
    askpanelid(b);
}

lineedit_next endhere(frmBarlst& f, std::int32_t line) {
    if (f.zgrid().active_col() > 12) f.zactivateindex(line, 12);
    f.activatingcell = false;
    return lineedit_next::stop;
}

} // namespace

lineedit_next codecolumnfunction(frmBarlst& f, lineedit& e) {
    f.activatingcell = true;
    barline& b = f.barlines[static_cast<std::size_t>(e.line)];
    std::string working = trimvalue(b.code.str());
    if (sametext(working, "RANG")) return lineedit_next::common_end;
    std::int16_t index = 0;
    if (!isblankornone(working)) {
        const std::string typed = trimvalue(e.text);
        if (app.estimatingmode && cfg.parmline401 && !typed.empty() && !iscommentline(b) &&
            !isblank(e.entry.code.str()) && fcnindexfromabbrev(typed) != 0 &&
            !sametext(typed, leftchars(trimvalue(e.entry.code.str()), static_cast<int>(typed.size())))) {
            std::string picked = typed;
            std::int16_t newindex = 0;
            f.zpickfunctioncode(picked, newindex);
            const std::string newcode = tablecode(newindex);
            if (newindex >= 2 && newcode != ucase(working) &&
                msgbox("Change Function code from " + working + " to " + newcode, vbYesNo, "Change Function Code?") ==
                    vbYes) {
                working = newcode;
                for (int i = 1; i <= 49; ++i) b.dfinputs[i] = 0;
            }
        }
        f.zpickfunctioncode(working, index);
        b.code = working;
        f.barlinetogridrow(e.line);
    }
    if (index < 2 || index == comment) {
        const std::string u = ucase(trimvalue(e.text));
        if (u == "'C" || u == "'M") return copymovelines(f, e);
        return endhere(f, e.line);
    }
    const std::string code = ucase(trimvalue(working));
    if (index == sprl && b.qty == 0) {
        // Read whole: a text that is no whole number (or one past a line's count) is said, and
        // nothing is made.
        const std::optional<double> n =
            typedcountanswer(inputbox(code + " Enter quantity of bars", "Detailing Functions", ""), "quantity of bars",
                             "whole numbers from 1 to 32000");
        b.qty = n && *n <= 32000 ? static_cast<std::int32_t>(*n) : 0;
        if (b.qty == 0) return lineedit_next::common_end;
    }
    if (!isstructurefcn(index)) {
        if (isblank(b.szgr.str()) && !asksize(f, e.line, code)) return lineedit_next::common_end;
    } else if (allvalueszero(b)) {
        offerearlierinputs(f, e.line, code, index);
    }
    b.code = working;
    f.fcnlinecopy = b;
    f.fcnlineindex = e.line;
    if (auto& inputs = lineprocneighbours().fcninputs) inputs(f, e.line, false);
    else lineprocnotthere("The inputs of the " + code + " function");
    return endhere(f, e.line);
}

} // namespace tlv
