// The line processor's own column branches.
#include "barlistscreen/lineproccolumns.h"

#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "barlist/lineeditrules.h"
#include "barlist/stockqty.h"
#include "barlistscreen/barlstcells.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/frmqtycalc.h"
#include "barlistscreen/lineprocessor.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/datapaths.h"
#include "common/formshow.h"
#include "common/formula.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "pictures/frmzzprintbendtypes.h"
#include "platform/sound.h"
#include "records/matline.h"
#include "store/stocklap.h"
#include "weights/lineweight.h"

#include <QListWidget>

#include <chrono>
#include <random>

namespace tlv {

namespace {

// Carries out what an entry in a column means for its line: shortcuts, validation, table lookups
// and the clearing of values that depended on the old entry. columnbranches picks the handler by
// column, quantitychain works through the line and quantity commands, and codecolumnentry handles
// its shortcuts before passing on to codecolumnfunction. Several handlers read the field of the
// line rather than e.text, so the typed text must already be stored there; e.entry supplies
// earlier values to restore or compare with. A result of go_on lets the next step run, and other
// results end the chain. Dialogs reached through lineprocneighbours may be unset, and a message
// then takes their place.
barline& at(frmBarlst& f, std::int32_t line) { return f.barlines[static_cast<std::size_t>(line)]; }

std::string padded(std::string_view text, std::size_t n) {
    std::string t(text);
    // NUL characters become blanks so the message text is not broken by them; resize then pads or
    // cuts, so "4" with n = 2 gives "4 ".
    for (char& c : t)
        if (c == '\0') c = ' ';
    t.resize(n, ' ');
    return t;
}

// The one generator of vary-group numbers, seeded once from the clock.
std::int32_t drawgroup() {
    static std::mt19937 gen(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    // The range starts at 1 because 0 is the value VSETX writes for a line in no group.
    return std::uniform_int_distribution<std::int32_t>(1, 1000000)(gen);
}

// LL and NL: the whole line above (below) over the line, numbered after (before) it.
void copyline(frmBarlst& f, lineedit& e, std::int32_t from, std::int32_t step) {
    // Step is 1 for LL and -1 for NL: copying a line numbered 7 gives 8 with LL and 6 with NL. The
    // other fields, including what was just typed, are replaced.
    const std::int32_t number = at(f, from).line + step;
    at(f, e.line) = at(f, from);
    at(f, e.line).line = number;
}

// The two questions of VSET and VSETX: the first and last line of the range.
bool askrange(std::string_view title, std::int32_t& first, std::int32_t& last) {
    auto ask = [&](std::string_view prompt) {
        const std::string a = inputbox(prompt, title, "");
        return static_cast<std::int32_t>(intunder32000(val(a)));
    };
    first = ask("Vary Group: Starting Line Number");
    last = ask("Vary Group: Ending Line Number");
    return true;
}

lineedit_next laborentry(frmBarlst& f, lineedit& e) {
    barline& b = at(f, e.line);
    std::string lab = trimvalue(b.lab);
    b.lab = leftchars(materialcodeforsize(lab), 2);
    // A blank code is accepted. The check runs on the two characters that were kept, so it is the
    // stored code that must be known, not the longer typed text.
    if (isblank(b.lab.view()) || isknownsize(trimvalue(b.lab))) return lineedit_next::go_on;
    f.cancelnextmove = true;
    playerrorsound();
    msgbox("Labor Code " + padded(b.lab.view(), 2) + " Not Found", vbOKOnly);
    b.lab = "";
    return lineedit_next::common_end;
}

lineedit_next coatingentry(frmBarlst& f, lineedit& e) {
    barline& b = at(f, e.line);
    const std::string ep = trimvalue(b.ep);
    // A rejected code is cleared and common_end returned, so columnbranches stops before it
    // requests a mark sync.
    if (iscoatingcode(ep)) return lineedit_next::go_on;
    f.cancelnextmove = true;
    playerrorsound();
    msgbox(ep + " is Not a Valid EP Field entry\r\n\r\nPlease correct this entry!", vbOKOnly | vbExclamation,
           ep + " is Invalid");
    b.ep = "";
    return lineedit_next::common_end;
}

// Column 1 holds the stock length and column 2 the lap. The factors convert between millimetres
// and quarter inches: with hard metric sizes in imperial mode 1000 becomes 157.48 before to_int32,
// and the other way round 1920 becomes 1920 / 4 * 25.4 = 12192. When sizes and mode agree the
// table value is used as it is.
std::int32_t stocklapvalue(std::int16_t slot, int column) {
    const double v = stklaptable(slot, column);
    if (app.hardmetricsizes && app.imperialmode) return to_int32(v * 4 * 0.03937);
    if (!app.hardmetricsizes && app.metricmode) return to_int32(v / 4 * 25.4);
    return to_int32(v);
}

bool barfunctionline(barline& b) {
    // A line without a function code fails at once; one whose code is a structure function is
    // excluded as well.
    if (!hasfcncode(b)) return false;
    std::string code = trimvalue(b.code);
    return !isstructurefcn(fcnindex(code));
}

// Works in two stages: the entry is resolved to a material code, from the list or the size table,
// and then the values that depend on the size are refreshed. A code that cannot be found is
// cleared and the cursor move cancelled, before the dependent values are touched.
lineedit_next sizegradeentry(frmBarlst& f, lineedit& e) {
    barline& b = at(f, e.line);
    if (cfg.matliston) {
        e.text = trimvalue(e.text);
        QListWidget* list = f.lstMats();
        if (list && list->count() >= 1) {
            const QListWidgetItem* item = list->currentItem() ? list->currentItem() : list->item(0);
            const std::string text = qstring_to_ansi(item->text());
            // An empty entry takes the list's text only after a click, and the flag is used up so
            // that a later empty entry does not pick the same item again.
            if (isblank(e.text) && f.matlistclicked) {
                f.matlistclicked = false;
                e.text = trimvalue(text);
            }
            // The typed text has to be the beginning of the list item; the size code is then read
            // from the item's first six characters.
            if (!isblank(e.text) && sametext(e.text, leftchars(text, static_cast<int>(e.text.size()))))
                b.szgr = trimvalue(leftchars(text, 6));
        }
    } else {
        loadsizetable();
        for (int r = 1; r <= sizetable.rowcount(); ++r) {
            if (sametext(sizetable.cell(1, r), e.text)) {
                b.szgr = sizetable.cell(1, r);
                break;
            }
        }
    }
    std::string size = trimvalue(b.szgr);
    b.szgr = materialcodeforsize(size);
    std::string keyed;
    const bool found = !isblank(b.szgr.view()) && materialbykeycode(trimvalue(b.szgr), keyed);
    if (!found) {
        f.cancelnextmove = true;
        playerrorsound();
        msgbox("Material Code " + padded(b.szgr.view(), 12) + " Not Found", vbOKOnly);
        b.szgr = "";
        return lineedit_next::common_end;
    }
    // A non-blank keyed means the entry was a key code for another material, so the real code
    // replaces it and the row is redrawn to show it.
    if (!isblank(keyed)) {
        b.szgr = materialcodeforsize(keyed);
        f.barlinetogridrow(e.line);
    }
    // Without a function code, bend type or mark nothing further on the line is refreshed for the
    // new size.
    if (!hasfcncode(b) && isblank(b.typ.view()) && isblank(b.mark.view())) return lineedit_next::common_end;
    if (!isblank(b.typ.view())) {
        b.cutlen = 0;
        f.syncmarkspending = true;
    }
    if (e.sizetypedasnumber) {
        // A size typed as a number fills the function's stock and lap inputs straight from the
        // table. A slot below 1 leaves them as they were, and a pointer of 0 means the function
        // has no such input.
        const auto slot = sizeslot(to_int16(valdigits(trimvalue(b.szgr))));
        if (slot >= 1) {
            const int stock = Zgridfcncodestockorlapptr(b, true), lap = Zgridfcncodestockorlapptr(b, false);
            if (stock != 0) b.dfinputs[stock] = stocklapvalue(slot, 1);
            if (lap != 0) b.dfinputs[lap] = stocklapvalue(slot, 2);
        }
    } else if (barfunctionline(b)) {
        const int stock = Zgridfcncodestockorlapptr(b, true), lap = Zgridfcncodestockorlapptr(b, false);
        if (stock != 0) b.dfinputs[stock] = 0;
        if (lap != 0) b.dfinputs[lap] = 0;
        // The copy is taken after the stock and lap inputs were zeroed, so the function-input grid
        // starts from the cleared values.
        f.fcnlinecopy = b;
        f.fcnlineindex = e.line;
        if (auto& open = lineprocneighbours().fcninputs) open(f, e.line, true);
        else lineprocnotthere("The function-input grid");
        return lineedit_next::stop;
    }
    // A bar function gets here only on the typed-number path, since the branch above returns for
    // it. bars is 1-based, so a size of 2 means exactly one generated bar, and its length becomes
    // the line's; with several bars there is no single length and 0 is stored.
    if (app.estimatingmode && barfunctionline(b)) {
        std::vector<barline> bars;
        double weight = 0;
        fcngeneratebarlines(b, bars, weight);
        b.taglen = bars.size() == 2 ? bars[1].taglen : 0;
    }
    return lineedit_next::go_on;
}

lineedit_next bendtypeentry(frmBarlst& f, lineedit& e) {
    barline& b = at(f, e.line);
    // A question mark opens the chooser. If nothing is chosen the type stays blank and the lengths
    // and dimensions below are not touched.
    if (sametext(b.typ, "?")) {
        f.activatingcell = true;
        b.typ = "";
        std::string chosen;
        chosen = lineprocneighbours().bendtypechooser ? lineprocneighbours().bendtypechooser()
                                                       : ucase(pickbendtypepicture());
        if (isblank(chosen)) return lineedit_next::common_end;
        b.typ = leftchars(chosen, 3);
    }
    // With parmline337, FB keeps both lengths and marks them as typed. Otherwise the cut length is
    // cleared, and the tag length survives only if parmline181 is set and it is not zero.
    if (sametext(b.typ, "FB") && cfg.parmline337) {
        b.taglenentered = 1;
        b.cutlenentered = 1;
    } else {
        f.syncmarkspending = true;
        if (cfg.parmline181 && b.taglen != 0) {
            b.taglenentered = 1;
        } else {
            b.taglen = 0;
            b.taglenentered = 0;
        }
        b.cutlen = 0;
        b.cutlenentered = 0;
    }
    // The old dimensions belong to the previous shape, so all twelve are cleared before the new
    // type is settled.
    for (int d = 1; d <= 12; ++d) b.dim[d] = 0;
    b.typ = keypadbendtype(trimvalue(b.typ));
    if (sametext(b.typ, ".") && e.line >= 2) b.typ = at(f, e.line - 1).typ;
    b.typ = fixfilename(trimvalue(b.typ));
    return lineedit_next::go_on;
}

lineedit_next bendclassentry(frmBarlst& f, lineedit& e) {
    barline& b = at(f, e.line);
    b.typ = Estbendfieldtranslate(trimvalue(b.typ));
    // The class held before the entry is passed along with the updated line, which already carries
    // the translated new one.
    carryclassintoinputs(b, trimvalue(e.entry.typ));
    return lineedit_next::go_on;
}

void weightentry(frmBarlst& f, lineedit& e) {
    barline& b = at(f, e.line);
    // W followed by a weight asks for the length that weighs that much; a lone W is too short to
    // count. A length that is too long becomes 0, while a refused entry puts the earlier length
    // back.
    if (e.text.size() >= 2 && sametext(e.text.substr(0, 1), "W")) {
        e.text = ucase(e.text);
        const int m = materialindex(trimvalue(b.szgr));
        if (m >= 1 && m < static_cast<int>(mattable.size())) {
            std::int32_t len = 0;
            switch (weighttolength(e.text, mattable[static_cast<std::size_t>(m)].lbsperunit, app.metricmode, len)) {
            case weightlength::ok:
                b.taglen = len;
                break;
            case weightlength::toolong:
                sounds().beep();
                b.taglen = 0;
                break;
            case weightlength::refused:
                playerrorsound();
                b.taglen = e.entry.taglen;
                break;
            }
            f.activatingcell = true;
            f.barlinetogridrow(e.line);
        }
    }
    // On an MLEN line the tag length is mirrored in input 4. If one of inputs 5 to 9 is 1 or more
    // the new length is undone instead: with dfinputs[6] = 1 the old taglen returns and input 4
    // stays as it was.
    if (b.taglen != e.entry.taglen && sametext(b.code, "MLEN")) {
        for (int i = 5; i <= 9; ++i) {
            if (b.dfinputs[i] >= 1) {
                b.taglen = e.entry.taglen;
                playerrorsound();
                return;
            }
        }
        b.dfinputs[4] = b.taglen;
    }
}

void recutentry(frmBarlst& f, lineedit& e) {
    barline& b = at(f, e.line);
    // Column 41 reacts to R alone and clears the two recut values; an entry in the other recut
    // columns sets the code to I.
    if (e.column == 41) {
        e.text = ucase(trimvalue(e.text));
        if (e.text == "R") {
            b.k9 = 0;
            b.rcshoplen = 0;
        }
    } else {
        b.rccode = "I";
    }
}

} // namespace

void lineprocnotthere(std::string_view what) {
    msgbox(std::string(what) + " is not available in this version of Talvern yet.", vbInformation, "Talvern");
}

bool spanspacingapplies(int column, std::string_view text) {
    // This is a prefix test, so "ss 10" qualifies as well as SS. Column 15 accepts it in every
    // mode, the other count columns only outside barlisting mode, and column 7 only when
    // estimating.
    if (ucase(text).rfind("SS", 0) != 0) return false;
    if (column == 15) return true;
    if (app.barlistingmode) return false;
    if (column == reqcolfcn() || column == timescolfcn()) return true;
    return app.estimatingmode && column == 7;
}

void spanspacingentry(frmBarlst& f, lineedit& e) {
    barline& b = at(f, e.line);
    std::string szgr = trimvalue(b.szgr);
    std::int32_t count = 0;
    std::string description;
    bool ok = false;
    if (auto& compute = lineprocneighbours().spanspacingcompute) ok = compute(szgr, count, description);
    else lineprocnotthere("The span and spacing entry");
    // The size is written back before the result is tested, so a change made by the computation is
    // kept even when it reports failure. The counts and the note are left alone in that case.
    b.szgr = szgr;
    if (!ok) return;
    if (!app.barlistingmode) b.comment = spanspacingnote(rtrimnul(b.comment), description);
    const std::int32_t n = smallintfromtext(static_cast<double>(count));
    // The count is checked after the conversion to a small integer; one that is not accepted is
    // stored as 0 with an error sound.
    const bool taken = spanspacingcountok(n);
    if (!taken) playerrorsound();
    const std::int32_t v = taken ? n : 0;
    if (e.column == 15) b.qty = v;
    else if (e.column == reqcolfcn()) b.req = v;
    else if (e.column == timescolfcn()) b.times = v;
    else if (e.column == 7) b.estmult = static_cast<float>(v);
}

lineedit_next codecolumnentry(frmBarlst& f, lineedit& e) {
    e.text = trimvalue(e.text);
    barline& b = at(f, e.line);
    // A trailing underscore sets the label: "abc_" stores ABC in detlabel, and "abc" goes on as
    // the code to be handled below.
    if (e.text.size() >= 2 && e.text.back() == '_') {
        e.text.pop_back();
        b.detlabel = ucase(e.text);
        f.barlinetocell(e.line, 11);
    }
    const std::string u = ucase(e.text);
    if (u == "LL" && e.line >= 2) {
        copyline(f, e, e.line - 1, 1);
        // When estimating, a copied function line goes on through codecolumnfunction rather than
        // ending with a page redraw.
        if (hasfcncode(at(f, e.line)) && app.estimatingmode) {
            f.barlinetogridrow(e.line);
            return codecolumnfunction(f, e);
        }
        e.redrawpage = true;
        return lineedit_next::common_end;
    }
    if (u == "NL" && e.line < f.linecount()) {
        copyline(f, e, e.line + 1, -1);
        e.redrawpage = true;
        return lineedit_next::common_end;
    }
    return codecolumnfunction(f, e);
}

// The order of the steps matters: vary-group commands, line copies, quantity calculators, copy and
// move, varied lengths and macros come first, and the steps after them apply to column 15 alone. A
// step that returns something other than go_on ends the chain.
lineedit_next quantitychain(frmBarlst& f, lineedit& e) {
    barline& b = at(f, e.line);
    const std::string u = ucase(e.text), t = ucase(trimvalue(e.text));
    // VSET and VSETX are commands, not quantities: the line they are typed on keeps what it held.
    if ((t == "VSET" || t == "VSETX") && !app.estimatingmode) at(f, e.line) = e.entry;
    if (t == "VSET" && !app.estimatingmode) {
        std::int32_t first = 0, last = 0;
        askrange("Set Lines as a Vary Group", first, last);
        assignrandomids(f.barlines, first, last, drawgroup);
        playdonesound();
    }
    if (t == "VSETX" && !app.estimatingmode) {
        std::int32_t first = 0, last = 0;
        askrange("Set Lines as NOT a Vary Group", first, last);
        for (std::int32_t i = std::max<std::int32_t>(first, 1); i <= std::min(last, f.linecount()); ++i)
            at(f, i).varygroup = 0;
        playdonesound();
    }
    if (cfg.sitecode101 && u.find('V') != std::string::npos) {
        playdonesound();
        f.varyentrymode = true;
        // The dimension texts are emptied so that values from an earlier vary entry do not carry
        // over.
        f.varydimtexts.fill("");
    }
    if (u == "LL" && e.line >= 2) {
        copyline(f, e, e.line - 1, 1);
        e.redrawpage = true;
        return lineedit_next::common_end;
    }
    if (u == "NL" && e.line < f.linecount()) {
        copyline(f, e, e.line + 1, -1);
        e.redrawpage = true;
        return lineedit_next::common_end;
    }
    if (t == "QS") {
        // qtycalcresult is shared with the calculators and preset to the quantity held before the
        // entry, so the line gets that back if no new result is written.
        qtycalcresult = e.qtyatentry;
        stockqtycalc(b);
        b.qty = qtycalcresult;
        return lineedit_next::common_end;
    }
    if (t == "Q") {
        qtycalcresult = e.qtyatentry;
        const QRect frame = f.frameGeometry();
        // The position is in twips, 1440 to the inch: 1008 below the top of the window and 4968 to
        // the right of its left edge.
        qtycalctop = pixels_to_twips(frame.top()) + 0.7 * 1440;
        qtycalcleft = pixels_to_twips(frame.left()) + 3.45 * 1440;
        if (auto& calc = lineprocneighbours().qtycalculator) calc();
        else lineprocnotthere("The quantity calculator");
        b.qty = qtycalcresult;
    }
    lineedit_next n = copymovelines(f, e);
    if (n != lineedit_next::go_on) return n;
    // A pending generation takes precedence over a typed V, so the two ways of varying lengths do
    // not both run for one entry.
    if (f.varygeneratepending) n = variedlengthsfromoneline(f, e);
    else if (ucase(e.text) == "V") n = variedlengthsovertwolines(f, e);
    if (n != lineedit_next::go_on) return n;
    if (ucase(e.text) == "MA") {
        n = popupmacro(f, e);
        if (n != lineedit_next::go_on) return n;
    }
    if (e.column != 15) return lineedit_next::go_on;
    // The line is fetched again because b was bound before the calls above, and a step that adds
    // lines could move the vector's storage.
    barline& now = at(f, e.line);
    // The function's inputs follow the quantity only when it is positive and really differs from
    // the one before the entry.
    if (app.estimatingmode && now.qty > 0 && now.qty != e.entry.qty && hasfcncode(now)) carryqtyintoinputs(now);
    if (isformula(e.text)) {
        now.qty = evaluateformulatext(e.text);
        return lineedit_next::common_end;
    }
    if (ucase(e.text) == "CALC") {
        if (auto& calc = lineprocneighbours().steelareapctcalc) calc();
        else lineprocnotthere("The calculations dialog");
    }
    return lineedit_next::go_on;
}

lineedit_next columnbranches(frmBarlst& f, lineedit& e) {
    lineedit_next n = lineedit_next::go_on;
    if (e.column == 2) n = laborentry(f, e);
    else if (e.column == epcolindex()) n = coatingentry(f, e);
    else if (e.column == 16) n = sizegradeentry(f, e);
    else if (e.column == 21) n = app.estimatingmode ? bendclassentry(f, e) : bendtypeentry(f, e);
    // A handler that rejected or finished the entry ends the work here, so the length flags, mark
    // sync and recut handling below are skipped.
    if (n != lineedit_next::go_on) return n;
    if (e.column >= 25 && e.column <= 36) return dimensionentry(f, e);
    if (app.estimatingmode && e.column == 18) weightentry(f, e);
    if (e.column == 18 || e.column == 19) {
        // Parsing works on a copy so that e.text stays as typed. An entry that parses to 0 clears
        // the flag, so the length no longer counts as typed.
        std::string t = e.text;
        const bool typed = parselength(t) != 0;
        barline& b = at(f, e.line);
        (e.column == 18 ? b.taglenentered : b.cutlenentered) = typed ? -1 : 0;
        f.syncmarkspending = true;
    }
    if ((e.column == 2 || e.column == epcolindex()) && !app.estimatingmode) f.syncmarkspending = true;
    if (e.column == markcolindex()) {
        n = markentry(f, e);
        if (n != lineedit_next::go_on) return n;
    }
    if (e.column >= 41 && e.column <= 43) recutentry(f, e);
    return lineedit_next::go_on;
}

namespace {

// The labels of the function-input rows of the line's function (1-based).
std::vector<std::string> fcnpromptlabels(const barline& line) {
    std::string code = trimvalue(line.code);
    std::int16_t count = 0;
    std::vector<std::string> kinds, labels;
    getfcnprompts(code, count, kinds, labels);
    // Labels are 1-based, so a count of 4 keeps 5 elements with rows 1 to 4. The limits stop the
    // vector from growing past what was delivered and turn a negative size into 0.
    labels.resize(static_cast<std::size_t>(std::max<int>(0, std::min<int>(count + 1, static_cast<int>(labels.size())))));
    return labels;
}

} // namespace

// Returns the first row whose label names the stock length or the lap, or 0 if there is none;
// callers use it as an index into dfinputs and must test for 0. The search is case-sensitive, and
// the label HKSTK=1 is ruled out explicitly as a stock length.
int Zgridfcncodestockorlapptr(const barline& line, bool stock) {
    const std::vector<std::string> labels = fcnpromptlabels(line);
    for (int r = 1; r < static_cast<int>(labels.size()); ++r) {
        const std::string& l = labels[static_cast<std::size_t>(r)];
        if (stock ? (!sametext(l, "HKSTK=1") && (l.find("Stock") != std::string::npos || l.find("Stk") != std::string::npos))
                  : l.find("Lap") != std::string::npos)
            return r;
    }
    return 0;
}

// Unlike the search above this one runs to the end, so the last matching row wins. An output
// without a match keeps the caller's value, which therefore has to be set beforehand.
void Zgridfcncodespanspacingqtyptr(const barline& line, int& span, int& spacing, int& qty) {
    const std::vector<std::string> labels = fcnpromptlabels(line);
    for (int r = 1; r < static_cast<int>(labels.size()); ++r) {
        const std::string& l = labels[static_cast<std::size_t>(r)];
        if (l.find("Span") != std::string::npos) span = r;
        if (l.find("Spacing") != std::string::npos) spacing = r;
        if (l.find("Qty") != std::string::npos) qty = r;
    }
}

std::string Zcleancommas(std::string_view text) {
    std::string t(text);
    for (char& c : t)
        if (c == ',') c = '-';
    return t;
}

// The flag is only ever raised here, and once it is up the scan is skipped. Multipliers of 0 and 1
// do not count as values, so a list holding nothing else leaves it down.
void Multfieldhasvaluessub(frmBarlst& f) {
    if (!app.estimatingmode || !cfg.estmultfield || f.multfieldhasvalues) return;
    for (std::int32_t i = 1; i <= f.linecount(); ++i) {
        const float m = at(f, i).estmult;
        if (m != 0 && m != 1) {
            f.multfieldhasvalues = true;
            return;
        }
    }
}

} // namespace tlv
