// The pop-up macro (MA in the Qty column): quantity, size and a length formula in one answer,
// turned into bar lines by the macro function through macro slot 50.
#include "barlistscreen/linebranches.h"

#include "barlist/linecategories.h"
#include "barlist/linepredicates.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/lineprocessor.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/macroformula.h"
#include "platform/dialogs.h"
#include "store/macrofile.h"
#include "weights/lineweight.h"

#include <algorithm>

namespace tlv {

namespace {

// Asks for quantity, size and formula in one answer, has the function generator build bar lines
// from them, and puts those lines in place of the line MA was typed on. The formula reaches the
// generator through macro slot 50, which is held only while it runs. Until the bars exist the list
// is untouched, so a blank or refused answer, a missing generator or an empty result leaves the
// line where it was and just moves the cursor to column 14.
constexpr std::string_view crlf = "\r\n";
constexpr std::string_view example = "example: 22,4,S90+1.33X[23-6]+48D";
constexpr std::string_view ask = "Enter Qty, Size, Formula (separate with commas)";

std::string macrotext(std::size_t k) { return k < macroformulas.size() ? macroformulas[k] : std::string(); }

} // namespace

std::string popupmacroprompt() {
    std::string p = std::string(ask) + std::string(crlf) + std::string(example) + std::string(crlf) + std::string(crlf);
    // Entries 13 to 27 come from the macro formula texts, cut to 40 characters, and 28 is a fixed
    // example. A metric file has entry 19 replaced by its units notice, an imperial file entry 20.
    for (std::size_t k = 13; k <= 28; ++k) {
        std::string l;
        if ((k == 19 && !app.imperialmode) || (k == 20 && app.imperialmode)) {
            l = app.imperialmode ? "IMPERIAL File: ALL lengths are assumed to be IMPERIAL"
                                 : "METRIC File: ALL lengths are assumed to be METRIC";
        } else if (k <= 22) {
            l = trimvalue(leftchars(macrotext(k), 40));
            if (k == 22) l = replaceall(l, "of Macro", "of Pop-Up Macro");
        } else if (k <= 27) {
            l = trimvalue(leftchars(macrotext(k), 40));
            for (int n = 1; n <= 5; ++n) {
                const std::string d = std::to_string(n);
                // Length names become sample lengths in brackets, since a pop-up formula carries
                // its lengths itself: L1 turns into [19-01], L2 into [29-02].
                l = replaceall(l, "L" + d, "[" + d + "9-0" + d + "]");
            }
        } else {
            l = "S90+SQRT([5-0]X[5-0]-[4-0]X[4-0])";
        }
        p += l + std::string(crlf);
    }
    p += std::string(40, '_') + std::string(crlf) + std::string(crlf) + std::string(ask) + std::string(crlf) +
         std::string(example) + std::string(crlf);
    return p;
}

lineedit_next popupmacro(frmBarlst& f, lineedit& e) {
    const std::string answer = inputbox(popupmacroprompt(), "Pop-Up Macro Formula", "");
    std::vector<std::string> parts;
    int count = 0;
    if (!isblank(answer)) splitcommas(answer, parts, count);
    // Parts count from 1, and one that was not typed reads as empty, so a short answer fails the
    // test below instead of reading past the end.
    auto part = [&](int i) { return i <= count ? trimvalue(parts[static_cast<std::size_t>(i)]) : std::string(); };
    const std::string size = part(2), formula = part(3);
    // The quantity is read whole: "2abc" or "1.5" is no quantity (said below with the size).
    const double qty = count >= 1 ? outsidecount(part(1)).value_or(0) : 0;
    // A blank answer takes the same way out as a bad one, but without the sound and message.
    if (isblank(answer) || qty < 1 || formula.empty() || materialindex(size) == 0) {
        if (!isblank(answer)) {
            playerrorsound();
            msgbox(answer + "\r\nThis pop-up macro has an invalid qty or size", vbOKOnly, "Pop-Up Macro Formula Error");
        }
        f.zactivateindex(e.line, 14);
        return lineedit_next::common_end;
    }
    // Copied by value, because the line is deleted before the end while its label and other fields
    // are still needed for the new bars.
    const barline ma = f.barlines[static_cast<std::size_t>(e.line)];
    barline fcn{};
    fcn.code = "MACR";
    fcn.szgr = size;
    fcn.dfinputs[3] = to_int32(qty);
    // The two codes are packed as first * 100 + second, giving 5348.
    fcn.dfinputs[4] = 53 * 100 + 48; // macro 50, written as the character codes of "5" and "0"
    std::vector<barline> bars(1);
    fcnbars_outcome generated;
    double weight = 0;
    {
        // The block ends the hourglass and the hold on slot 50 before any message box opens.
        lineproc_hourglass busy;
        macroslot50 slot(formula);
        generated = fcngeneratebarlines(fcn, bars, weight);
    }
    if (!generated.built) {
        msgbox("The pop-up macro needs the function-code generator, which is not available in this version of "
               "Talvern yet.",
               vbOKOnly + vbInformation, "Pop-Up Macro Formula");
        f.zactivateindex(e.line, 14);
        return lineedit_next::common_end;
    }
    if (const std::string incomplete = fcnincompletetext(generated); !incomplete.empty())
        msgbox(incomplete, vbOKOnly + vbExclamation, "Pop-Up Macro Formula");
    // Element 0 is a placeholder and the bars start at 1, so a size of 4 means 3 bars were made.
    const std::int32_t made = static_cast<std::int32_t>(bars.size()) - 1;
    if (made < 1) {
        f.zactivateindex(e.line, 14);
        return lineedit_next::common_end;
    }
    if (cfg.parmline189 && !app.barlistingmode) {
        const std::size_t limit = app.estimatingmode ? 20 : 23;
        // The three dots count towards the limit: in estimating, a 25 character formula keeps its
        // first 17, making 20 in all.
        bars[1].comment = formula.size() > limit ? formula.substr(0, limit - 3) + "..." : formula;
    }
    for (std::int32_t i = 1; i <= made; ++i) {
        barline& b = bars[static_cast<std::size_t>(i)];
        b.lab = ma.lab;
        b.ep = ma.ep;
        b.req = ma.req;
        b.times = ma.times;
        b.estmult = ma.estmult;
        b.plusminus = ma.plusminus;
        if (app.estimatingmode && isbentline(b)) b.typ = bendclassofline(b) == 2 ? "L" : "H";
    }
    // The old line goes first, so that the buffer is inserted at the index it held and the bars
    // take its place.
    std::int32_t first = e.line, last = e.line;
    f.deletearraylines(first, last);
    f.insertbuffer = bars;
    f.insertarraylines(e.line);
    e.line = std::min(e.line, f.linecount());
    const barline& now = f.barlines[static_cast<std::size_t>(e.line)];
    int column = 21;
    if (app.barlistingmode) column = isbentline(now) ? 19 : 20;
    else if (app.detailingmode && isbentline(now)) column = 19;
    f.zactivateindex(e.line, column);
    // Two or more bars shift the lines below, so redrawing one row would not be enough.
    e.redrawpage = made >= 2;
    return lineedit_next::common_end;
}

} // namespace tlv
