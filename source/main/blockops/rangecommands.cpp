// The block commands on a range of lines of the open bar list.
#include "blockops/rangecommands.h"

#include "barlist/barlinelist.h"
#include "barlist/fcnlines.h"
#include "barlist/linefigures.h"
#include "barlistscreen/frmbarlst.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"
#include "weights/lineweight.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tlv {

namespace rangecommands {

constexpr const char* crlf = "\r\n";

// The first..last range of the open list: first at least 1, last at most the last line.
void clamprange(const frmBarlst& f, std::int32_t& first, std::int32_t& last) {
    if (first < 1) first = 1;
    if (last > f.linecount()) last = f.linecount();
}

// value is a whole multiple of the factor: value / factor rounded down, times the factor, is
// the value again.
bool wholemultiple(double value, float factor) {
    return whole_part(value / static_cast<double>(factor)) * static_cast<double>(factor) == value;
}

bool fitsint32(double v) {
    return v >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
           v <= static_cast<double>(std::numeric_limits<std::int32_t>::max());
}

barline& at(frmBarlst& f, std::int32_t i) { return f.barlines[static_cast<std::size_t>(i)]; }

// A division by the factor loses no bar of the line: outside bar-listing mode its Rq (0
// counting as 1, as its pieces count it) is a whole multiple of the factor, or the line holds
// no quantity to divide; in every mode its Qty is above 0, its code blank and Qty a whole
// multiple of the factor.
bool dividesevenly(const barline& b, float factor) {
    if (b.qty > 0 && isblank(b.code) && wholemultiple(b.qty, factor)) return true;
    if (app.barlistingmode) return false;
    return b.qty == 0 || wholemultiple(b.req == 0 ? 1 : b.req, factor);
}

} // namespace rangecommands

namespace rangecommands {
std::string signform(double n, std::string t) {
    if (t.rfind("0.", 0) == 0) t.erase(0, 1);
    else if (t.rfind("-0.", 0) == 0) t.erase(1, 1);
    return (n < 0 ? "" : " ") + t;
}
} // namespace rangecommands

std::string blockops_signnumber(double n) { return rangecommands::signform(n, numtext(n)); }
std::string blockops_signnumber(float n) { return rangecommands::signform(n, numtext(n)); }

void returntorange(frmBarlst& f, std::int32_t first) {
    // The cursor goes to the range's first line, a line kept: no key typed ahead of the command's
    // question or on after its answer was typed for it.
    keys_typed_ahead_for_moved_lines();
    if (first > f.linecount()) first = f.linecount();
    std::int32_t top = first - 1 < 1 ? 1 : f.pagetopforbarline(first - 1);
    if (top < 1) top = 1;
    f.activeline = 0; // the command rearranged the list: no line was left by the cursor
    if (QScrollBar* v = f.vsbCurrenttopindex()) {
        v->blockSignals(true);
        v->setMaximum(std::max(v->maximum(), top));
        v->setValue(top);
        v->blockSignals(false);
    }
    f.showbarlinepage(f.top());
    f.zactivaterowcol(f.gridrowforbarline(first), 9);
}

// --- Delete -----------------------------------------------------------------------------------

void deletearraylinesask(frmBarlst& f, std::int16_t first16, std::int16_t last16) {
    using namespace rangecommands;
    if (f.listreadonly()) return;
    std::int32_t first = first16, last = last16;
    clamprange(f, first, last);
    const std::string title = "Delete Lines " + blockops_signnumber(first) + " thru" + blockops_signnumber(last);
    if (msgbox("Are you SURE", vbYesNo + vbQuestion + vbDefaultButton2, title) != vbYes) return;
    const std::int32_t count = last - first + 1;
    if (count > 50) {
        playerrorsound();
        if (msgbox("You are about to Delete" + blockops_signnumber(count) + " lines!" + crlf + crlf +
                       "Are you SURE you are SURE",
                   vbYesNo + vbCritical + vbDefaultButton2, title) != vbYes)
            return;
    }
    if (count > 200) {
        playerrorsound();
        playerrorsound();
        if (msgbox("You are about to Delete" + blockops_signnumber(count) + " lines!!!" + crlf + crlf +
                       "Are you SURE you are SURE you are SURE",
                   vbYesNo + vbCritical + vbDefaultButton2, title) != vbYes)
            return;
    }
    keys_typed_ahead_for_deleted();
    f.deletearraylines(first, last);
    returntorange(f, first);
}

// --- Multiply or divide ---------------------------------------------------------------------------

void multiplydividelinesask(frmBarlst& f, std::int16_t first16, std::int16_t last16, float factor, bool multiply,
                            int multswitch) {
    using namespace rangecommands;
    if (f.listreadonly()) return;
    const bool multon = multswitch != 0;
    const char* cancelled = "Multiply/Divide cancelled";
    if (!multon && static_cast<double>(factor) != whole_part(static_cast<double>(factor))) {
        playerrorsound();
        msgbox("Multiply/Divide Factor must be a whole number. Must Cancel.", vbOKOnly + vbExclamation, cancelled);
        return;
    }
    if (factor == 0.0f || (!multon && factor < 1.0f)) {
        playerrorsound();
        msgbox("Invalid Multiply/Divide Factor. Must Cancel.", vbOKOnly + vbExclamation, cancelled);
        return;
    }
    std::int32_t first = first16, last = last16;
    clamprange(f, first, last);
    const std::string range = blockops_signnumber(first) + " thru" + blockops_signnumber(last);
    const std::string by = " by" + blockops_signnumber(factor);
    bool replace = true;
    if (multon) {
        for (std::int32_t i = first; i <= last; ++i) {
            const float m = at(f, i).estmult;
            if (m > 0.0f && m != 1.0f) {
                replace = msgbox("Line(s) already have a MULT value. Answer YES to replace this value, answer NO to factor it",
                                 vbYesNo, " Apply MULT in Lines " + range + by) == vbYes;
                break;
            }
        }
    }
    const char* word = multon ? ", Apply MULT" : multiply ? ", Multiply" : ", Divide";
    if (msgbox("Are you SURE", vbYesNo + vbQuestion + vbDefaultButton2, " Lines " + range + word + by) != vbYes) return;
    bool onreq = false;
    if (multiply && !multon && !app.barlistingmode) {
        bool fcnline = false;
        if (app.estimatingmode)
            for (std::int32_t i = first; i <= last && !fcnline; ++i)
                fcnline = !iscommentline(at(f, i)) && hasfcncode(at(f, i));
        if (fcnline) {
            msgbox(std::string("Because there are function code line(s) involved,") + crlf + crlf +
                       "the factor will be multiplied times REQUIRED, rather than times Quantity",
                   vbOKOnly, "Multiply Lines");
            onreq = true;
        } else {
            onreq = msgbox("Multiply factor times Required rather than Quantity", vbYesNo, "Multiply Lines") == vbYes;
        }
    }
    // Every line is checked before any changes: a line that cannot be divided, or whose new
    // value its field cannot hold, stops the command with nothing changed.
    for (std::int32_t i = first; i <= last; ++i) {
        const barline& b = at(f, i);
        if (!multiply && !multon) {
            if (!dividesevenly(b, factor)) {
                msgbox("Line" + blockops_signnumber(i) + " qty is not divisible by" + blockops_signnumber(factor) +
                           ". Must cancel.",
                       vbOKOnly);
                return;
            }
        }
        if (multiply && !multon) {
            // The value the line gets below: the factor itself for a required count not set yet.
            // The line it makes must hold it, and show it whole in its cell (a list saved with
            // a count no cell shows opens read-only).
            const double v = round_half_even(onreq && b.req <= 0 ? static_cast<double>(factor)
                                                                 : static_cast<double>(factor) * (onreq ? b.req : b.qty));
            std::string why;
            if (fitsint32(v)) {
                barline would = b;
                (onreq ? would.req : would.qty) = static_cast<std::int32_t>(v);
                why = barlinefigurenotshown(would, app.imperialmode);
            }
            if (!fitsint32(v) || !why.empty()) {
                playerrorsound();
                msgbox("Line" + blockops_signnumber(i) + (onreq ? " required" : " qty") +
                           " would be too large for its field" + (why.empty() ? std::string() : ": " + why) +
                           ". Must cancel.",
                       vbOKOnly + vbExclamation, cancelled);
                return;
            }
        }
    }
    for (std::int32_t i = first; i <= last; ++i) {
        barline& b = at(f, i);
        if (multon) {
            const float u = multiply ? factor : 1.0f / factor;
            if (replace) b.estmult = u;
            else {
                if (b.estmult == 0.0f) b.estmult = 1.0f;
                b.estmult = b.estmult * u;
            }
        } else if (multiply && onreq) {
            b.req = b.req <= 0 ? static_cast<std::int32_t>(factor)
                               : static_cast<std::int32_t>(round_half_even(static_cast<double>(factor) * b.req));
        } else if (multiply) {
            b.qty = static_cast<std::int32_t>(round_half_even(static_cast<double>(factor) * b.qty));
        } else if (!app.barlistingmode && b.req != 0 && wholemultiple(b.req, factor)) {
            b.req = static_cast<std::int32_t>(b.req / static_cast<double>(factor));
        } else {
            // A whole multiple (checked above): the division is exact.
            b.qty = static_cast<std::int32_t>(b.qty / static_cast<double>(factor));
        }
        if (app.estimatingmode) b.lineweightlbs = keptlineweight(lineweight(b));
    }
    returntorange(f, first);
}

// --- F-field code -------------------------------------------------------------------------------

void SorTask(frmBarlst& f, std::int16_t first16, std::int16_t last16, std::string& code, bool add) {
    using namespace rangecommands;
    code = trimvalue(replaceall(code, " ", ""));
    if (code.empty() || code.size() > 2) {
        msgbox(code + " is an Invalid Fab Code. Must cancel.", vbOKOnly);
        return;
    }
    if (f.listreadonly()) return;
    std::int32_t first = first16, last = last16;
    clamprange(f, first, last);
    const std::string title = " Lines " + blockops_signnumber(first) + " thru" + blockops_signnumber(last) +
                              (add ? ", Add" : ", Remove") + " letter " + code;
    if (msgbox("Are you SURE", vbYesNo + vbQuestion + vbDefaultButton2, title) != vbYes) return;
    if (add) {
        bool holds = false;
        for (std::int32_t i = first; i <= last && !holds; ++i) holds = !isblank(at(f, i).fab);
        if (holds && msgbox("Warning: line(s) already with F code will be replaced", vbOKCancel + vbDefaultButton2,
                            title) != vbOK) {
            msgbox("Operation Cancelled: No Action Taken", vbOKOnly, "F code replacement");
            return;
        }
        for (std::int32_t i = first; i <= last; ++i) at(f, i).fab = code;
    } else {
        for (std::int32_t i = first; i <= last; ++i)
            if (sametext(trimvalue(at(f, i).fab), code)) at(f, i).fab = "";
    }
    returntorange(f, first);
}

// --- Mark prefix ------------------------------------------------------------------------------------

void markprefixask(frmBarlst& f, std::int16_t first16, std::int16_t last16, std::string& prefix, bool add) {
    using namespace rangecommands;
    prefix = ucase(trimvalue(replaceall(prefix, " ", "")));
    if (prefix.empty() || prefix.size() > 8) {
        msgbox(prefix + " is an Invalid Prefix. Must cancel.", vbOKOnly);
        return;
    }
    if (f.listreadonly()) return;
    std::int32_t first = first16, last = last16;
    clamprange(f, first, last);
    const std::string title = " Lines " + blockops_signnumber(first) + " thru" + blockops_signnumber(last) +
                              (add ? ", Add" : ", Remove") + " prefix " + prefix;
    if (msgbox("Are you SURE", vbYesNo + vbQuestion + vbDefaultButton2, title) != vbYes) return;
    // Every line is checked, and its questions asked, before any mark changes: a mark that
    // would grow past 8 characters, or that would come to stand on another line holding other
    // data (notes aside: the duplicate-mark scan afterwards asks about those), stops the
    // command with nothing changed.
    if (add)
        for (std::int32_t i = first; i <= last; ++i)
            if (trimvalue(at(f, i).mark).size() + prefix.size() > 8) {
                msgbox("Line" + blockops_signnumber(i) + " Mark with prefix would be longer than 8 characters. Must cancel.",
                       vbOKOnly);
                return;
            }
    std::vector<std::string> marks(f.barlines.size());
    for (std::int32_t i = 1; i <= f.linecount(); ++i) marks[static_cast<std::size_t>(i)] = trimvalue(at(f, i).mark);
    std::vector<std::string> changed = marks;
    for (std::int32_t i = first; i <= last; ++i) {
        const std::string& m = marks[static_cast<std::size_t>(i)];
        std::string& to = changed[static_cast<std::size_t>(i)];
        if (!add) {
            if (m.rfind(prefix, 0) == 0) to = m.substr(prefix.size());
            continue;
        }
        if (m.empty()) continue;
        if (sametext(leftchars(m, static_cast<int>(prefix.size())), prefix) &&
            msgbox(m + " This mark already has the prefix " + prefix + crlf +
                       "Do you still want to add the prefix to this line?",
                   vbYesNo + vbQuestion + vbDefaultButton2,
                   "Line" + blockops_signnumber(i) + " Mark Prefix already on line") != vbYes)
            continue;
        to = prefix + m;
    }
    for (std::int32_t i = first; i <= last; ++i) {
        const std::size_t a = static_cast<std::size_t>(i);
        if (changed[a] == marks[a] || changed[a].empty()) continue;
        for (std::int32_t j = 1; j <= f.linecount(); ++j) {
            const std::size_t b = static_cast<std::size_t>(j);
            // Two lines that shared a mark before share it still: no new conflict.
            if (j == i || !sametext(changed[b], changed[a]) || sametext(marks[b], marks[a])) continue;
            std::string difference;
            if (!markdatadiffers(at(f, i), at(f, j), true, difference)) continue;
            playerrorsound();
            msgbox("Line" + blockops_signnumber(i) + " Mark " + changed[a] + " would also stand on line" +
                       blockops_signnumber(j) + ", which has different data" +
                       (difference.empty() ? std::string() : " (" + difference + ")") + ". Must cancel.",
                   vbOKOnly + vbExclamation, "Line" + blockops_signnumber(i) + " Mark Conflict " + changed[a]);
            return;
        }
    }
    for (std::int32_t i = first; i <= last; ++i) {
        const std::size_t a = static_cast<std::size_t>(i);
        if (changed[a] != marks[a]) at(f, i).mark = changed[a];
    }
    checkduplicatemarks(f.barlines, first, last, false);
    returntorange(f, first);
}

} // namespace tlv
