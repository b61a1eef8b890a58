// The line processor: one edit of one bar line, from the typed cell to the recomputed line.
#include "barlistscreen/lineprocessor.h"

#include "barlist/fcnlines.h"
#include "barlist/gridsupport.h"
#include "barlist/lengthentry.h"
#include "barlist/linecategories.h"
#include "barlist/lineeditrules.h"
#include "barlist/linecompare.h"
#include "barlist/matchingmarks.h"
#include "barlistscreen/barlstcells.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/linebranches.h"
#include "barlistscreen/lineproccells.h"
#include "barlistscreen/lineproccolumns.h"
#include "bending/linelength.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "records/jobline.h"
#include "store/macrofile.h"
#include "weights/lineweight.h"

#include <QApplication>

#include <cctype>
#include <cmath>
#include <exception>
#include <optional>

namespace tlv {

namespace {

barlst_processor_links installed;
lineproc_neighbours neighbours;
int hourglasses = 0;

const bool processor_reset = register_state_reset([] {
    installed = {};
    neighbours = {};
});

char lastupper(const std::string& t) {
    return t.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(t.back())));
}

barline& at(frmBarlst& f, std::int32_t line) { return f.barlines[static_cast<std::size_t>(line)]; }

// The weight of an estimate line, rounded. A weight too large to keep is said ("Line Weight
// Too Large") and puts the line back as it was before the edit, so that the line never shows
// values whose weight its field and the totals do not hold: false then. A weight not known
// yet (a function line while no generator is there) is not stored as 0: the line keeps the
// weight it has.
bool storelineweight(frmBarlst& f, const lineedit& e) {
    barline copy = at(f, e.line);
    const std::optional<double> known = lineweightknown(copy, !app.metricmode);
    if (!known) return true;
    const std::int32_t kept = keptlineweight(*known);
    if (kept == 0 && !(std::abs(*known) < 1e9)) {
        at(f, e.line) = e.entry;
        f.barlinetogridrow(e.line);
        return false;
    }
    at(f, e.line).lineweightlbs = kept;
    return true;
}

// A note given to a bent line with hook dimensions goes onto a new line below (detailing,
// preference line 282 off). True when it moved.
bool movenotetonextline(frmBarlst& f, std::int32_t line) {
    barline& b = at(f, line);
    if (isblank(b.comment.view()) || !hashookdims(b)) return false;
    const std::string note = rtrimnul(b.comment);
    b.comment = "";
    b.noteonnextline = 1;
    const std::int32_t count = f.linecount();
    std::int32_t n = count + 1;
    f.resetarraytotallines(n);
    for (std::int32_t i = count; i >= line + 1; --i) at(f, i + 1) = at(f, i);
    barline& below = at(f, line + 1);
    clearbarline(below);
    below.comment = note;
    setsomefieldssameaslineabove(f.barlines, line + 1);
    f.renumberlines();
    errorbeep();
    f.showbarlinepage(line);
    if (line + 1 == f.linecount()) f.pendingnewline = line + 2;
    return true;
}

// After the lengths of the edited line were worked out: a length its cell cannot show whole
// (a tag length the dimensions come to, ...) that the line did not have before the edit puts
// the line back as it was, with a message. True when it did.
bool refusedlengthnotshown(frmBarlst& f, const lineedit& e) {
    const int column = lengthcolumnnotshown(at(f, e.line), app.imperialmode);
    if (column == 0 || lengthcolumnnotshown(e.entry, app.imperialmode) != 0) return false;
    const std::int32_t length = barlinelengthof(at(f, e.line), column);
    length_text_options whole = current_length_text_options(app.imperialmode);
    whole.wide = true;
    const std::string field = barlstcolumnheading(column);
    at(f, e.line) = e.entry;
    f.barlinetogridrow(e.line);
    playerrorsound();
    msgbox("The " + field + " of line" + msgnumber(e.line) + " would come to " + trimvalue(lengthtotextwith(length, whole)) +
               ", more than its cell shows (" + lengthshownlimit(current_length_text_options(app.imperialmode)) +
               ").\r\n\r\nThe line is kept as it was.",
           vbOKOnly | vbExclamation, "Number Too Large: " + field);
    return true;
}

void commonend(frmBarlst& f, lineedit& e) {
    const std::int32_t line = e.line;
    if (app.estimatingmode) {
        if (!storelineweight(f, e)) {
            f.activatingcell = false;
            return;
        }
    } else {
        bool bad = false;
        calctagcutlen(at(f, line), bad, false, 0);
    }
    if (refusedlengthnotshown(f, e)) {
        f.activatingcell = false;
        return;
    }
    bool found = false;
    std::vector<std::int32_t> same;
    if (!app.estimatingmode && f.syncmarkspending) {
        f.syncmarkspending = false;
        const std::string mark = rtrimnul(at(f, line).mark);
        if (!isblank(mark)) {
            f.activatingcell = true;
            std::int32_t start = 1;
            std::string changed;
            syncmatchingmarklines(mark, line, f.barlines, start, changed);
            f.activatingcell = false;
        }
        f.samemarkonpage(line, found, same);
    }
    bool redrawn = false;
    if (app.detailingmode && !cfg.parmline282) redrawn = movenotetonextline(f, line);
    if (!redrawn) {
        if (e.redrawpage) {
            f.showbarlinepage(line);
            if (f.varygeneratepending) {
                f.zactivateindex(line, f.Leftmostcolpermode());
                f.varygeneratepending = false;
                f.skipnextcellactivate = true;
            }
        } else {
            for (std::size_t i = 1; i < same.size(); ++i) f.barlinetogridrow(same[i]);
            f.barlinetogridrow(line);
        }
    }
    f.activatingcell = false;
}

// A text typed into TagLen or CutLen that is no length (nor, in estimating mode, a weight or a
// count of bar diameters) says why it was not taken: the cell shows the line's length again.
// A zero or a blank clears the length and says nothing.
void saynotalength(const lineedit& e) {
    std::string text = trimvalue(e.text);
    if (text.find_first_of("123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") == std::string::npos) return;
    std::string t = text;
    if (parselength(t) != 0) return;
    if (app.estimatingmode && (std::toupper(static_cast<unsigned char>(text[0])) == 'W' || lastupper(text) == 'D'))
        return;
    const std::string field = e.column == 19 ? "Cut Length" : app.estimatingmode ? "Length" : "Tag Length";
    const std::string example = app.metricmode ? "A length is typed in millimetres, for example 3810."
                                               : "A length is typed in feet and inches, for example 12-06 for 12 feet "
                                                 "6 inches, or 20 for 20 feet.";
    playerrorsound();
    msgbox(text + " is not a length, so the " + field + " was not taken from it.\r\n\r\n" + example,
           vbOKOnly + vbExclamation, field);
}

// Steps 5 and 6: the cell text read and converted; false when the call ends here.
bool readedit(frmBarlst& f, lineedit& e) {
    const int row = f.gridrowforbarline(e.line);
    if (e.column == 999) {
        if (!f.varygeneratepending) {
            e.text = lengthtotext(at(f, e.line).dim[1]);
            e.column = 25;
        }
        return true;
    }
    e.qtyatentry = at(f, e.line).qty;
    e.text = rtrimnul(f.zcelltext(row, e.column));
    const bool lengthcol = e.column == 18 || e.column == 19;
    // A value its cell cannot show whole is refused (said), and the cell shows the line again.
    bool refused = false;
    auto converted = [&] {
        std::string t = parselengthentry(e.text, at(f, e.line), false);
        const std::int32_t length = parselength(t);
        if (!typedlengthfits(e.text, length, app.imperialmode, barlstcolumnheading(e.column))) {
            refused = true;
            return;
        }
        e.text = lengthtotext(length);
        f.zgrid().set_text(row, e.column, e.text);
    };
    if (lengthcol && e.text.size() >= 2 && lastupper(e.text) == 'D' && isnumeric(e.text.substr(0, e.text.size() - 1)))
        converted();
    else if (lengthcol && app.imperialmode && lastupper(e.text) == 'I' && !e.text.empty() && e.text[0] == '-' &&
             val(e.text) < 0)
        converted();
    if (refused || !typedcellfits(e.column, e.text, app.imperialmode)) {
        f.barlinetocell(e.line, e.column);
        return false;
    }
    if (spanspacingapplies(e.column, e.text)) {
        spanspacingentry(f, e);
        commonend(f, e);
        return false;
    }
    if (e.text == ".." && e.line >= 2) {
        std::string above;
        if (barlinecolumntext(above, at(f, e.line - 1), e.column)) {
            e.text = above;
            f.zgrid().set_text(row, e.column, e.text);
        }
    }
    if (lengthcol) saynotalength(e);
    if (!f.reprocessonly && !Zcellchanged(f.barlines, e.text, e.line, e.column)) {
        std::string t = e.text;
        f.celltexttobarline(e.line, t, e.column);
        f.barlinetocell(e.line, e.column);
        if (!lengthcol) return false;
        std::string l = trimvalue(e.text);
        const char first = l.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(l[0])));
        const bool goes = parselength(l) != 0 || first == 'W' || (app.estimatingmode && lastupper(e.text) == 'D');
        if (!goes) return false;
    }
    return true;
}

// Steps 7 to 10: the default coating and the store of the cell; false when the call ends.
bool storeedit(frmBarlst& f, lineedit& e) {
    barline& b = at(f, e.line);
    if (app.estimatingmode && e.column == 16) e.sizetypedasnumber = valdigits(trimvalue(b.szgr)) > 0;
    if (cfg.parmline420 && !app.estimatingmode && !(e.column == epcolindex() && !isblank(e.text)) &&
        isblank(b.ep.view())) {
        b.ep = isblank(currelline.Matcode.view()) ? std::string("B") : trimvalue(currelline.Matcode);
    }
    if (!hasfcncode(b) || e.column != 11) {
        const std::string u = ucase(e.text);
        if (u != "'C" && u != "'M") {
            f.celltexttobarline(e.line, e.text, e.column);
            e.stored = true;
            if (e.text.find('\\') != std::string::npos) f.barlinetocell(e.line, e.column);
        }
    } else if (!f.reprocessonly && sametext(e.text, b.code)) {
        return false;
    }
    e.markafterstore = rtrimnul(at(f, e.line).mark);
    return true;
}

// Step 11: the column branches in their order.
lineedit_next dispatch(frmBarlst& f, lineedit& e) {
    if (e.column == 11) return codecolumnentry(f, e);
    if (e.column == 18 && f.varyentrymode && at(f, e.line).taglen >= 1) f.varygeneratepending = true;
    if (e.column == 15 || f.varygeneratepending) {
        const lineedit_next n = quantitychain(f, e);
        if (n != lineedit_next::go_on) return n;
    }
    return columnbranches(f, e);
}

} // namespace

void install_barlst_processor(barlst_processor_links links) { installed = std::move(links); }

const barlst_processor_links& barlst_processor() { return installed; }

void storetypedcell(frmBarlst& f, std::int32_t line, int column) {
    if (line < 1 || line > f.linecount()) return;
    if (column == -1) {
        f.Savecommentexpanded(f.gridrowforbarline(line));
        return;
    }
    if (column < 1 || column > 43) return;
    f.celltobarline(line, column);
    if (f.samescreen(line, f.top())) f.barlinetocell(line, column);
}

void processlineedit(frmBarlst& f, std::int32_t line, int column) {
    f.mustchangemark = false;
    f.markcopied = false;
    if (f.reversedlengthmode || f.formclosing) return;
    if (line < 1) return;
    if (line == f.linecount() + 1) {
        std::int32_t n = line;
        f.resetarraytotallines(n);
    }
    if (line > f.linecount()) return;
    lineedit e;
    e.line = line;
    e.column = column;
    e.entry = at(f, line);
    if (column == -1) {
        if (!f.activatingcell && iscommentline(at(f, line))) f.Savecommentexpanded(f.gridrowforbarline(line));
        f.zgrid().set_focus();
        return;
    }
    if (!readedit(f, e)) return;
    if (!storeedit(f, e)) return;
    if (dispatch(f, e) == lineedit_next::stop) return;
    commonend(f, e);
}

lineproc_hourglass::lineproc_hourglass() {
    ++hourglasses;
    if (qApp) QApplication::setOverrideCursor(Qt::WaitCursor);
}

lineproc_hourglass::~lineproc_hourglass() {
    if (hourglasses <= 0) return;
    --hourglasses;
    if (qApp) QApplication::restoreOverrideCursor();
}

void lineprocguarded(frmBarlst& f, std::int32_t line, const std::function<void()>& work) {
    const bool ignore = f.activatingcell;
    const int cursors = hourglasses;
    const bool hasslot = macroformulas.size() > 50;
    const std::string slot50 = hasslot ? macroformulas[50] : std::string();
    std::string what;
    try {
        work();
        return;
    } catch (const std::exception& ex) {
        what = ex.what();
    } catch (...) {
        what = "an unexpected error";
    }
    f.activatingcell = ignore;
    while (hourglasses > cursors) {
        --hourglasses;
        if (qApp) QApplication::restoreOverrideCursor();
    }
    if (hasslot && macroformulas.size() > 50) macroformulas[50] = slot50;
    msgbox("The edit of line" + msgnumber(line) + " stopped: " + what +
               "\r\n\r\nThe list is kept as it is; check the line before you save.",
           vbOKOnly | vbExclamation, "Line" + msgnumber(line) + " WARNING!");
}

void install_lineprocessor() {
    install_barlst_processor({
        [](frmBarlst& f, std::int32_t line, int column) {
            lineprocguarded(f, line, [&] { processlineedit(f, line, column); });
        },
        [](frmBarlst& f, std::int32_t line) { lineprocguarded(f, line, [&] { leavinglinechecks(f, line); }); },
    });
}

void install_lineproc_neighbours(lineproc_neighbours n) { neighbours = std::move(n); }

lineproc_neighbours& lineprocneighbours() { return neighbours; }

} // namespace tlv
