// The routines of a detailing printout run: the values of a line, the column layouts and
// headings, the row column printer, the print-line routine (comment rows, note rows, bar
// rows), the page headings of the placement lists and the title headings, the page end and
// number, the text copy, and the rules and boxes of the rows.
#include "printouts/detailrun.h"

#include "printouts/detailblocks.h"

#include "barlist/barlinelist.h"
#include "barlist/dimtexts.h"
#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "barlist/linecompare.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/printprims.h"
#include "common/printsettings.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/picture.h"
#include "platform/printdoc.h"
#include "printouts/dettext.h"
#include "printouts/printoutstate.h"
#include "printouts/printouttests.h"
#include "records/jobline.h"
#include "store/letterheads.h"
#include "weights/lineweight.h"
#include "weights/linetests.h"
#include "weights/summarylines.h"

#include <QTime>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace tlv {

namespace detailrows_detail {

// Printer units run 1440 to the inch. Column positions in this code are tenths of an inch and row
// lines are eighths, so x values are multiplied by 144 and line values by 180 before drawing.
constexpr double tenth = 144;
constexpr double eighth = 180;
// The room a fitted text keeps before the rule right of it, in tenths of an inch.
constexpr double rulegap = 0.2;

// Boxes are outlines: the texts printed before them stay visible.
void outline(printdoc& doc, double x1, double y1, double x2, double y2, bool rounded = false) {
    // The brush belongs to the shared printer object, so its style is saved and put back;
    // otherwise the hollow style would carry over to later drawing.
    const std::int16_t brush = doc.brushstyle();
    doc.set_brushstyle(1);
    if (rounded)
        doc.drawroundrectangle(x1, y1, x2, y2);
    else
        doc.drawrectangle(x1, y1, x2, y2);
    doc.set_brushstyle(brush);
}

std::string notetext(const barline& line) { return rtrimnul(line.comment.str()); }
double textwidthtenths(std::string_view text) { return printtarget().textwidth(text) / tenth; }

// Dimension k (1 to 11) in alphabetical letter order: A to G keep their place, H 8, J 9,
// K 10, O 11.
int alphaplace(int k) {
    // Slots 8 to 11 hold J, O, H and K in that order, as dimletters lists them. The result is a
    // permutation of 1 to 11, so no two dimensions share a column on the wide sheets.
    switch (k) {
    case 8: return 9;
    case 9: return 11;
    case 10: return 8;
    case 11: return 10;
    default: return k;
    }
}

// The empty first entry lets the dimension number index the letters directly. A change of order
// here needs the same change in alphaplace.
constexpr std::array<const char*, 12> dimletters = {"", "A", "B", "C", "D", "E", "F", "G", "J", "O", "H", "K"};

std::string todaytext() {
    std::string t = longdatetime(system_date_text());
    // The last two words of the date text are dropped. With a single blank in the text the second
    // search usually finds nothing, and substr then keeps the whole text.
    const std::size_t cut = t.rfind(' ');
    if (cut != std::string::npos) t = t.substr(0, t.rfind(' ', cut - 1));
    if (cfg.parmline126) t += " " + QTime::currentTime().toString("hh:mm AP").toStdString();
    // A year of the 1990s is shortened to two digits: "-1997" becomes "-97". Other years keep
    // four.
    const std::size_t at = t.find("-199");
    if (at != std::string::npos) t.replace(at, 4, "-9");
    return t;
}

} // namespace detailrows_detail

// --- texts ------------------------------------------------------------------------------------

int detailtextcolumn(int field) {
    // Columns count from 1. Fields 8 to 16 are six columns apart, from 60 to 108. Field 17 gives
    // 114, which lies past the 110 columns that dettextline keeps, and other fields fall back to
    // column 1.
    switch (field) {
    case 1: return 7;
    case 2: return 14;
    case 3: return 23;
    case 4: return 32;
    case 5: return 41;
    case 6: return 48;
    case 7: return 54;
    case 17: return 114;
    default: return field >= 8 && field <= 16 ? 6 * field + 12 : 1;
    }
}

bool ispagebreakmark(const barline& line) { return trimvalue(line.commentexpanded.str()) == "`>"; }

namespace detailrows_detail {

std::string markforprint(std::string_view mark) {
    std::string m(mark);
    if (!cfg.parmline52) return m;
    // The last character is blanked when exactly three characters follow the first dash: "12-103"
    // becomes "12-10 ". It is replaced and not removed, so the text keeps its length. Lengths and
    // bend dimensions pass through here as well.
    const std::size_t dash = m.find('-');
    if (dash != std::string::npos && m.size() >= 3 && dash == m.size() - 4) {
        m.back() = ' ';
    }
    return m;
}

std::string xsuffix(const detailing_run& r, std::string_view text) {
    std::string t(text);
    // A text that already holds an x comes back unchanged. barrow relies on this, because it can
    // pass a count that has been through here once. Otherwise "5" is padded to three places and
    // becomes "  5x".
    if (r.kind != detailkind::cutsheet || !cfg.parmline185 || isblank(t) || t.find('x') != std::string::npos) return t;
    if (t.size() < 3) t.insert(0, 3 - t.size(), ' ');
    return t + "x";
}

std::string sizeforprint(std::string_view text, std::string_view szgr) {
    std::string t(text);
    if (cfg.sizelabelform || !isrebarmaterial(szgr)) return t;
    const bool imperialout = detopts.detimperialsizes;
    // Plain sizes are converted only when the wanted system differs from the one the program works
    // in. A converted size is rebuilt from "#" and the number alone, so other text in it, such as
    // a grade, is not carried over.
    if (!isaltsize(szgr)) {
        std::string digits = t;
        digits.erase(std::remove(digits.begin(), digits.end(), '#'), digits.end());
        const double n = val(trimvalue(digits));
        if (imperialout && app.softmetricsizes) return "#" + std::to_string(imperialnumberofsize(n));
        if (!imperialout && app.imperialsizes) return "#" + std::to_string(softmetricsize(static_cast<std::int16_t>(n)));
        return t;
    }
    // Alternate sizes lose their unit first, so this is the text returned when no conversion
    // applies. Numbers 2 and 12 are left out of the conversion.
    t = stripsizeunit(t);
    if (!imperialout && app.softmetricsizes && cfg.parmline39) {
        const std::int16_t a = altsizenumber(szgr);
        if (a != 2 && a != 12) t = trimvalue(std::to_string(softmetricsize(a))) + "SM";
    }
    return t;
}

} // namespace detailrows_detail

std::string detailsizeforprint(std::string_view text, std::string_view szgr) {
    return detailrows_detail::sizeforprint(text, szgr);
}


void detailing_run::dettextline(std::string_view text, int field, bool endline) {
    if (!textfilewanted || variants.p47 || variants.p131 || variants.p141 || variants.p142) return;
    // One text line is built up over several calls. An empty textline means a new line starts, so
    // 110 blanks are laid down for the fields to be written over.
    if (textline.empty()) textline.assign(110, ' ');
    const int column = detailtextcolumn(field);
    // A field beyond the last column leaves before the line can be ended. The call that ends a
    // line must therefore use a field that fits; the callers here use 1 and 13.
    if (column > 110) return;
    // Text past column 110 is cut, and later text overwrites what is there: a note in field 13
    // starts at column 90 and can run over fields 14 to 16.
    for (std::size_t i = 0; i < text.size() && column - 1 + i < 110; ++i) textline[column - 1 + i] = text[i];
    if (!endline) return;
    std::string out = textline;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    // Trailing blanks are gone by now, so the file gets lines of varying length. Clearing textline
    // afterwards is what makes the next call start a fresh one.
    textfile += out + "\r\n";
    textline.clear();
}

// --- line values --------------------------------------------------------------------------

void detailing_run::setlinevalues() {
    // An index outside the run's lines leaves the values of the previous line standing. barrow
    // reads linefields, linedims and linetype, so this has to run for the same curline before a
    // bar row is printed.
    if (curline > detlinecount || curline < 1) return;
    barline& line = printlines[static_cast<std::size_t>(curline)];
    linemark = line.mark.str();
    linetype = line.typ.str();
    double pieces = round_half_even(linetotalpieces(line));
    // The line total is brought back to pieces per member: 24 pieces with req 2 and times 3 give
    // 12 and then 4, and fractions are cut off. The portrait layout with parmline542 keeps the
    // full total, which matches its "TOTAL QTY" heading.
    if (!(portraitlayout && cfg.parmline542 && kind != detailkind::labellist)) {
        if (line.req != 0) pieces = std::trunc(pieces / line.req);
        if (line.times >= 1) pieces = std::trunc(pieces / line.times);
    }
    linefields[1] = static_cast<std::int32_t>(pieces);
    linefields[5] = line.taglen;
    linefields[4] = isblank(line.typ.str()) ? 0 : 1;
    // The weight is worked out on a copy, so the line in printlines stays as it is whatever
    // lineweight does to its argument.
    barline copy = line;
    lineweightout = lineweight(copy);
    // Pounds become kilograms in metric mode, and the run's own factor is applied after that in
    // either mode.
    if (app.metricmode) lineweightout *= 0.4536;
    lineweightout *= weightfactor;
    // The dimensions are cleared first, so a line without a type shows none and nothing is left
    // from the line before.
    linedims.fill(0);
    if (!isblank(line.typ.str())) {
        for (int k = 1; k <= 12; ++k) linedims[static_cast<std::size_t>(k)] = line.dim[k];
        // Dimension 12 has no column of its own. When it is set it takes the place of dimension 6,
        // whose column is headed "F/R".
        if (line.dim[12] != 0) linedims[6] = line.dim[12];
    }
}

// --- column layouts ----------------------------------------------------------------------------

void detailing_run::setcolumnlayout() {
    // Positions are in tenths of an inch, and colright marks a column whose text ends at its
    // position. Both lists take their size from coltext, so coltext has to be assigned before this
    // is called.
    colpos.assign(coltext.size(), 0.0);
    colright.assign(coltext.size(), false);
    // Slots that coltext does not have are passed over. This lets the layouts name slots 17 to 20
    // freely, although a narrow row has 18 slots and a wide one 21.
    const auto set = [&](std::size_t slot, double x, bool right) {
        if (slot >= colpos.size()) return;
        colpos[slot] = x;
        colright[slot] = right;
    };
    // Moves a column without touching its alignment, so it suits a slot that the common layout has
    // already set up.
    const auto at = [&](std::size_t slot, double x) {
        if (slot < colpos.size()) colpos[slot] = x;
    };
    if (vuvovozemode) {
        set(0, 74.5, false);
        set(2, 82.5, false);
        set(3, 89.5, false);
        set(1, 103.5, true);
        return;
    }
    if (portraitlayout && kind == detailkind::varybars) {
        // The three blocks of the varying list are the same columns moved by 0, 24 and 48 tenths,
        // chosen by varyblock.
        const double shift = 24.0 * (varyblock - 1);
        set(1, 1 + shift, false);
        set(2, 12 + shift, true);
        set(3, 15 + shift, false);
        return;
    }
    if (portraitlayout && kind == detailkind::labellist) {
        // With parmline501 the list gets slot 7, the "X" column, between the label and the
        // required count, and the neighbouring columns close up to make room.
        if (cfg.parmline501) {
            set(1, 1, false), set(7, 10, true), set(2, 14.5, true), set(3, 18.5, true);
            set(4, 21, false), set(5, 27, false), set(6, 37, false);
        } else {
            set(1, 1, false), set(2, 12, true), set(3, 18, true);
            set(4, 21, false), set(5, 27, false), set(6, 37, false);
        }
        return;
    }
    if (portraitlayout) {
        set(0, 3, true), set(1, 7, true), set(2, 9, false), set(3, 20, true), set(4, 21, false), set(5, 28, false);
        // Dimension k sits in slot 5 + k in each layout that shows dimensions. Here the columns
        // end at 35.1 to 75.1, four tenths apart.
        for (int k = 1; k <= 11; ++k) set(static_cast<std::size_t>(5 + k), 35.1 + 4.0 * (k - 1), true);
        return;
    }
    const bool sheets = kind == detailkind::cutsheet || kind == detailkind::sheet11x17 || kind == detailkind::sheet85x14;
    // Shapes, release fields and weights need more room beside the mark, so later lines move the
    // mark, type or length columns when one of them is on. rowrules tests the same three switches
    // and must stay in step.
    const bool extra = printshapes || printrelfield || printlineweights;
    set(0, 3.5, true), set(1, 8, true), set(2, 10, false), set(3, 24, true);
    if (sheets) at(1, 5), at(2, 8), at(3, 23);
    // The cut sheet's count ("1x") ends left of a quantity of three digits in the same cell.
    if (kind == detailkind::cutsheet) at(0, 2.4);
    // The variant positions are laid over the common ones. If more than one variant were set, the
    // later line would win for a slot both of them name.
    if (variants.p47) at(0, 3.5), at(1, 7.5), set(17, 12.5, true), at(2, 14);
    if (variants.p131) at(0, 5.5), at(1, 10), at(2, 12.5);
    if (variants.p142) at(0, 3.5), at(1, 11), at(2, 13), set(17, 7, true);
    if (variants.p141) at(1, 9.5), at(2, 12.5), set(17, 4.5, true);
    set(4, 26, false), set(5, 34, false);
    if (kind == detailkind::cutsheet && extra) at(4, 24), at(5, 36);
    if (kind == detailkind::bendingdetails) {
        // The bending details have their own positions and leave here, so the common dimension
        // columns below do not replace the wider 6.5 pitch.
        at(2, 1), at(3, 13), at(4, 15.5), at(5, 24);
        for (int k = 1; k <= 11; ++k) set(static_cast<std::size_t>(5 + k), 34.4 + 6.5 * (k - 1), true);
        return;
    }
    for (int k = 1; k <= 11; ++k) set(static_cast<std::size_t>(5 + k), 44.4 + 6.0 * (k - 1), true);
    if (kind == detailkind::sheet85x14) {
        // On this sheet parmline315 moves the leftmost columns, while those from the mark
        // rightwards, apart from the note column's text fit, stand at fixed places.
        const double v = cfg.parmline315;
        set(18, 10 * v + 4, true), set(19, 111, false), at(0, 3 * v + 10);
        at(4, 12), set(17, 23, true), set(20, 29, true), at(2, 32), at(3, 45), at(5, 48);
        if (extra) {
            at(3, 42), at(5, 49);
            if (printlineweights) at(1, colpos[5] - 2);
        }
        // The columns are counted back from the right in alphabetical order. A is in place 1 and
        // ends at 109.75 - 53 = 56.75; H, which is dimension 10, is in place 8 and ends at 93.85;
        // O ends at 109.75.
        for (int k = 1; k <= 11; ++k) set(static_cast<std::size_t>(5 + k), 109.75 - 5.3 * (11 - detailrows_detail::alphaplace(k)), true);
    }
    if (kind == detailkind::sheet11x17) {
        const double w = cfg.parmline249;
        set(18, 10 * w + 5, true), set(19, 10 * w + 8, false), at(0, 42);
        set(17, 50, true);
        if (cfg.parmline308)
            set(1, 54.5, true), set(20, 58.5, true);
        else
            set(1, 57, true);
        at(2, 62), at(3, 75), at(4, 78), at(5, 86);
        // The same counting back as on the smaller sheet, with a pitch of 6.3: A ends at 97 and O
        // at 160.
        for (int k = 1; k <= 11; ++k) set(static_cast<std::size_t>(5 + k), 160 - 6.3 * (11 - detailrows_detail::alphaplace(k)), true);
    }
}

// --- column headings ---------------------------------------------------------------------------

void detailing_run::printcolumnheadings() {
    const bool wide = kind == detailkind::sheet11x17 || kind == detailkind::sheet85x14;
    // Headings are put into coltext and printed by printcolumnrow like any row, so they follow the
    // same column positions as the figures below them.
    coltext.assign(wide ? 21 : 18, std::string());
    auto& t = coltext;
    if (vuvovozemode) {
        t[0] = "Note", t[2] = "Size", t[3] = "Rebar Length", t[1] = "Qty";
    } else if (!headingeverypage && pagenumber >= 1 &&
               (kind == detailkind::bendingdetails || kind == detailkind::labellist)) {
        // On later pages these two kinds go without headings. coltext has already been blanked,
        // and neither pageline nor a frame is touched.
        return;
    } else if (kind == detailkind::varybars) {
        t[1] = "SIZE", t[2] = "LENGTH", t[3] = "MARK";
    } else if (kind == detailkind::labellist) {
        if (cfg.parmline501) t[7] = " X ";
        t[1] = "LABEL", t[2] = "REQ", t[3] = "QTY", t[4] = "SIZE", t[5] = "MK/LGTH";
        t[6] = labelnotesomit ? "" : "NOTE";
    } else {
        const bool sheets = sheetkind();
        if (variants.p131 && sheets) t[0] = "LABEL";
        if (variants.p47) t[17] = "BARS";
        t[1] = "QTY";
        if (portraitlayout && cfg.parmline542)
            t[1] = "TOTAL QTY";
        else if (variants.p47 || !sheets)
            t[0] = "REQ";
        t[2] = "SIZE", t[3] = sheets ? "LENGTH" : "LNGTH";
        if (variants.p47) t[1] = "QTY", t[2] = "SZ", t[3] = "LNGTH";
        t[4] = "MARK";
        if (printrelfield) t[4] = "MARK        REL";
        if (printlineweights) t[4] = app.imperialmode == unitsconverted ? "MARK           KG" : "MARK           LB";
        t[5] = "TYP";
        if (kind == detailkind::bendingdetails) t[0] = "", t[1] = "", t[2] = "SIZE", t[3] = "LENGTH", t[5] = "TYPE";
        if (variants.p142) t[0] = "LAB", t[1] = "QTY", t[2] = "SZ", t[17] = "REQ";
        if (variants.p141) t[0] = "", t[1] = "QTY", t[2] = "SZ", t[17] = "REQ";
        // The columns are right-aligned, so the trailing blanks move each letter left, over the
        // figures rather than at their end.
        for (int k = 1; k <= 11; ++k) t[static_cast<std::size_t>(5 + k)] = std::string(detailrows_detail::dimletters[static_cast<std::size_t>(k)]) + "   ";
        // Slot 11 is dimension 6. Its letter is replaced because the column also shows dimension
        // 12 when setlinevalues finds one.
        t[11] = "F/R  ";
        if (kind == detailkind::sheet85x14) {
            t[0] = anydetlabel ? "Label" : "";
            t[1] = "";
            t[2] = "SIZE", t[4] = "BARMARK", t[5] = "Type";
            t[17] = "EACH", t[18] = "ITEM", t[19] = "NOTES", t[20] = "PIECES";
            if (cfg.parmline544) t[17] = "MULT", t[20] = "EACH";
            // Headings on this sheet are set with one capital, so "BARMARK" becomes "Barmark";
            // "F/R" is kept as it is.
            for (std::string& s : t)
                if (!s.empty() && trimvalue(s) != "F/R") s = s.substr(0, 1) + lcase(s.substr(1));
            // printcolumnrow clears slot 1 on this sheet unless it reads exactly "Wt", so this
            // text and that test have to stay alike.
            if (printlineweights) t[1] = "Wt";
        }
        if (kind == detailkind::sheet11x17) {
            if (!anydetlabel) t[0] = "";
            t[18] = "ITEM", t[19] = "PLACING INSTRUCTIONS";
            if (cfg.parmline308) t[20] = "TOT";
        }
    }
    pageline = round_half_even(bodytop);
    if (kind == detailkind::varybars) {
        drawrowframe(pageline, 0, rightedge, false);
        // The same heading row is printed once for each block. varyblock goes back to 1
        // afterwards, so the first bar row starts in the left block.
        for (varyblock = 1; varyblock <= 3; ++varyblock) printcolumnrow();
        varyblock = 1;
        return;
    }
    if (vuvovozemode) {
        // The straight bars list beside the grid; after a full grid it starts at line 8.
        if (iron.gridpagefull) firstbodyline = 8;
        pageline = firstbodyline;
        iron.straightrow = 0;
        iron.columnheadings = true;
        printcolumnrow();
        detrule(2, pageline, 73.5, rightedge, true);
        // Two rows are counted for the heading, which moves the line that rowline works out next
        // down by four.
        pagerowcount += 2;
        return;
    }
    printcolumnrow();
    drawrowframe(pageline, 0, rightedge, false);
}

// --- the row column printer ----------------------------------------------------------------------

void detailing_run::printcolumnrow() {
    // The layout is worked out afresh for each row, because it depends on the size of coltext and
    // on varyblock. It also undoes any position a caller has changed for a single text.
    setcolumnlayout();
    const std::size_t top = coltext.size();
    if (vuvovozemode) {
        // The straight bar list has four columns, so the later slots are cleared, and a quantity
        // of "0" is left blank.
        for (std::size_t k = 4; k < top; ++k) coltext[k].clear();
        if (top > 1 && coltext[1] == "0") coltext[1].clear();
    }
    if (kind == detailkind::bendingdetails) {
        if (top > 0) coltext[0].clear();
        if (top > 1) coltext[1].clear();
    }
    if (kind == detailkind::sheet85x14 && top > 1 && !(coltext[1] == "Wt" && printlineweights)) coltext[1].clear();
    // The small row number at the left edge is curline. A row whose slot 1 reads exactly "QTY" is
    // taken for the heading and gets none.
    if (cfg.parmline590 && portraitlayout && kind != detailkind::labellist && !(top > 1 && coltext[1] == "QTY"))
        printtextatlinecol(trimvalue(std::to_string(curline)), 0.1, pageline + 1.2, false, true, false, 900, 6.5, true);
    // Slot 18 has no column on the cut sheet. The number that printline put there is printed small
    // at the edge and then cleared, so that the loop below does not print it again.
    if (kind == detailkind::cutsheet && cfg.parmline360 && top > 18) {
        printtextatlinecol(trimvalue(coltext[18]), 0.1, pageline + 1.2, false, true, false, 900, 6.5, true);
        coltext[18].clear();
    }
    for (std::size_t k = 0; k < top; ++k) {
        // With onlyslot set, the row prints that slot and the item number in slot 18; the other
        // columns stay empty.
        if (kind == detailkind::sheet85x14 && onlyslot >= 1 && k != static_cast<std::size_t>(onlyslot) && k != 18) continue;
        // The varying list ends at slot 3. Here, as for the label list below, the routine returns,
        // so the steps after the loop that print linetext are not reached.
        if (kind == detailkind::varybars && k == 4) return;
        if (kind == detailkind::labellist) {
            if (cfg.parmline501) {
                if (k == 6 && labelnotesomit) continue;
                if (k == 8) return;
            } else if (k == (labelnotesomit ? 6u : 7u)) {
                return;
            }
        }
        std::string text = coltext[k];
        if (isblank(text)) continue;
        if (cfg.parmline192) {
            // Marks are boxed on body rows alone, which is why the line must be at least 8, or 12
            // on the sheet with the taller heading. A mark of four or more characters gets a box
            // 0.6 inch wide instead of 0.4.
            if (sheetkind() && k == 0 && pageline >= (kind == detailkind::sheet85x14 ? 12 : 8)) {
                const bool wide4 = text.size() >= 4;
                drawcolourbox(pageline, wide4 ? 0.6 : 0.4, wide4 ? (kind == detailkind::sheet85x14 ? -0.2 : -0.1) : 0);
            }
            if (kind == detailkind::labellist && k == 1 && text != "LABEL") drawcolourbox(pageline, 0.55, 0);
        }
        double x = colpos[k];
        if (k == 0 && ((kind == detailkind::cutsheet && cfg.parmline192 && text.size() < 4) || kind == detailkind::sheet11x17)) {
            // Slot 0 is right-aligned, so a short mark would hang at the right of its cell. It is
            // drawn left by 0.3 tenths for three characters, 0.7 for two and 1.1 for one.
            const std::size_t n = trimvalue(text).size();
            x -= n == 3 ? 0.3 : n == 2 ? 0.7 : n == 1 ? 1.1 : 0;
        }
        // A size with its grade ("20M Gr400W") is set smaller where it would reach the rule
        // right of its column.
        // On the varying list's narrow blocks a size that does not fit even at the smallest
        // size starts nearer the block's left edge.
        const bool sizecolumn = !vuvovozemode && !colright[k] && k == sizeslot();
        // The room reaches from the text's start to the next rule, less the gap. On the plain cut
        // sheet without indents, size starts at 8 and the rule is at 15.5, so 7.3 tenths remain.
        // The other columns pass 0.
        double room = sizecolumn ? ruleafter(x, pageline) - x - detailrows_detail::rulegap : 0;
        if (sizecolumn && kind == detailkind::varybars && detsmallestwidth(text) > room) {
            const double blockleft = 24.0 * (varyblock - 1) + detailrows_detail::rulegap;
            // The right limit stays where it is, so the room grows by as much as the start moves
            // left. In the first block the start goes from 1 to 0.2 and the room from 3.65 to 4.45
            // tenths.
            room += x - blockleft;
            x = blockleft;
        }
        dettextatfit(text, x, pageline, colright[k], room);
        dettextline(text, static_cast<int>(k), false);
    }
    // A row limited to one slot carries no note, so whatever linetext still holds is dropped
    // before the note is printed.
    if (onlyslot >= 1) linetext.clear();
    if (kind == detailkind::sheet85x14 || kind == detailkind::sheet11x17) {
        setcolumnlayout();
        // The note has to end before the next column: at the right edge on one sheet, and 10
        // tenths short of slot 17 on the other. There, with parmline249 at 0, the room is 50 - 8 -
        // 10 = 32 tenths.
        const double fit = kind == detailkind::sheet85x14 ? rightedge - colpos[19] : colpos[17] - colpos[19] - 10;
        dettextatfit(linetext, colpos[19], pageline, false, fit);
    } else {
        dettextatfit(linetext, notecolumn, pageline, false, rightedge - notecolumn);
    }
    // This call ends the row in the text copy; the slots in the loop above have only filled in
    // their fields.
    dettextline(linetext, 13, true);
    linetext.clear();
    // The limit holds for one row. Resetting it here lets the next row print all its columns
    // without the caller having to think of it.
    onlyslot = 0;
    printplacingextra(*this);
}

// --- the print-line routine ------------------------------------------------------------------

void detailing_run::applybackquotes(barline& line) {
    // Three backquotes empty the expanded text and end the routine. This test must come first,
    // because such a text would also pass the test for two.
    if (sametext(line.commentexpanded.str().substr(0, 3), "```")) {
        line.commentexpanded = "";
        return;
    }
    emphasisline = line.comment.str().starts_with("``") || line.commentexpanded.str().starts_with("``");
    if (!emphasisline) return;
    // Backquotes are removed wherever they stand and not just at the start, from both the short
    // and the expanded text.
    const auto strip = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), '`'), s.end());
        return s;
    };
    line.comment = strip(line.comment.str());
    line.commentexpanded = strip(line.commentexpanded.str());
}

void detailing_run::rowline() {
    pageline = round_half_even(bodytop + 2 + 2.0 * pagerowcount);
    pagedeepestline = std::max(pagedeepestline, pageline);
}

void detailing_run::printline() {
    // This is a reference into the run's list, so changes made to the line below remain in
    // printlines after the row is printed.
    barline& line = printlines[static_cast<std::size_t>(curline)];
    linetext.clear();
    if (vuvovozemode) {
        // Bent lines in the first pass, straight ones in the second.
        const std::string note = line.comment.str();
        // A note with "XR" anywhere in it keeps the line out of both passes, and a line with no
        // quantity or no length is left out too.
        if (note.find("XR") != std::string::npos || isbentline(line) != bentpass) return;
        if (line.qty < 1 || line.taglen < 1 || sametext(note.substr(0, 2), "XR")) return;
        barrow(line);
        return;
    }
    // With parmline575, lines that carry a code other than "NONE" are not printed but counted in
    // skippedcount. Comment lines are exempt, even with a code.
    if (cfg.parmline575 && !isblank(line.code.str()) && !sametext(trimvalue(line.code.str()), "NONE") &&
        !iscommentline(line)) {
        ++skippedcount;
        return;
    }
    const bool wide = kind == detailkind::sheet11x17 || kind == detailkind::sheet85x14;
    if (kind == detailkind::cutsheet && cfg.parmline360) {
        // The row gets a slot 18 for the number, and barrow takes care not to assign coltext again
        // for these kinds. The cut sheet shows the line's own number, while the wide sheets show
        // its place in the run.
        coltext.assign(19, std::string());
        coltext[18] = trimvalue(std::to_string(line.line));
    } else if (wide) {
        coltext.assign(21, std::string());
        coltext[18] = trimvalue(std::to_string(curline));
    }
    const bool listkind = placementlist() || sheetkind();
    bool comment = false;
    if (kind == detailkind::labellist || kind == detailkind::varybars) {
        comment = iscommentline(line);
    } else if (listkind) {
        const std::string both = line.comment.str() + line.commentexpanded.str();
        // The carets have to be counted before stripcarets takes them out, since the count decides
        // whether one or two change marks are drawn.
        const int carets = countoccurrences(both, "^");
        rowline();
        if (stripcarets(line)) drawchangemark(pageline, carets);
        if (isemptyexceptnote(line) && !iscommentline(line)) {
            drawrowbox(pageline, 0, rightedge, false);
            linetext = detailrows_detail::notetext(line);
            if (wide) {
                setcolumnlayout();
                // The note is printed at the notes column directly and then cleared.
                // printcolumnrow, with all other slots blank, then adds just the item number.
                dettextat(linetext, colpos[19], pageline, false);
                linetext.clear();
                printcolumnrow();
                nextrow();
                return;
            }
            // A note that fits starts at the note column. A longer one is set to end one tenth
            // before the right edge and so grows to the left, over the empty columns of this row.
            if (detailrows_detail::textwidthtenths(linetext) < rightedge - notecolumn)
                dettextat(linetext, notecolumn, pageline, false);
            else
                dettextat(linetext, rightedge - 1, pageline, true);
            dettextline(linetext, 13, true);
            linetext.clear();
            nextrow();
            return;
        }
        comment = iscommentline(line);
    }
    if (comment) {
        // The label and varying lists have not set their line yet. For the other kinds this
        // repeats the earlier result, as no row has been counted since.
        rowline();
        const std::string marker = "@@ABCWXYZ@@";
        const std::string expanded = ucase(trimvalue(line.commentexpanded.str()));
        // On this sheet a comment with the marker prints a picture. After the marker, "plan.bmp @2
        // 3X5" gives the name "plan.bmp", a left edge of 2 inches, a height of 3 and a width of 5.
        if (kind == detailkind::sheet85x14 && expanded.find(marker) != std::string::npos) {
            drawrowbox(pageline, 0, rightedge, true);
            std::string rest = trimvalue(replaceall(line.commentexpanded.str(), marker, ""));
            const std::string up = ucase(rest);
            std::size_t ext = up.find(".WMF");
            if (ext == std::string::npos) ext = up.find(".BMP");
            if (ext != std::string::npos) {
                const std::string name = rest.substr(0, ext + 4);
                double px = 0, s1 = 0, s2 = 0;
                if (ext + 4 < rest.size()) {
                    // "@x" gives the left edge, a word "hXw" the size; each number stands
                    // alone, so a blank between them never joins them.
                    std::istringstream words(rest.substr(ext + 4));
                    std::string word;
                    while (words >> word) {
                        if (word[0] == '@') {
                            // A lone "@" takes the following word as its number, so "@ 2" means
                            // the same as "@2".
                            if (word.size() == 1 && (words >> word)) word = "@" + word;
                            px = val(word.substr(1));
                            continue;
                        }
                        // The search starts at the second character, so there is at least one
                        // character before the X. Once a size has been read, later words with an X
                        // are passed over.
                        const std::size_t xat = ucase(word).find('X', 1);
                        if (xat != std::string::npos && xat + 1 < word.size() && s1 == 0 && s2 == 0) {
                            s1 = val(word.substr(0, xat));
                            s2 = val(word.substr(xat + 1));
                        }
                    }
                    // Figures that are not finite are set to 0. A size with one such figure is
                    // dropped whole, so the picture is not given one side alone.
                    if (!std::isfinite(px)) px = 0;
                    if (!std::isfinite(s1) || !std::isfinite(s2)) s1 = s2 = 0;
                    // A side above 15 is taken as millimetres, and then all three figures are
                    // converted: 100X150 becomes about 3.94 by 5.91 inches. The left edge on its
                    // own does not trigger this.
                    if (s1 > 15 || s2 > 15) px *= 0.03937, s1 *= 0.03937, s2 *= 0.03937;
                }
                // Only a bare picture name, looked up in the misc folder.
                if (is_safe_file_name(name)) {
                    const picture pic = loadpicture(cfg.miscfolder + name);
                    if (!pic.empty()) {
                        // Width and height are passed in printer units when both are above 0;
                        // otherwise both go in as 0.
                        const double w = s2 > 0 && s1 > 0 ? s2 * 1440 : 0, h = s2 > 0 && s1 > 0 ? s1 * 1440 : 0;
                        printtarget().drawpicture(pic, px * 1440, pageline * 0.125 * 1440, w, h);
                    } else {
                        fail("The picture " + name + " is missing from the misc folder.");
                    }
                } else {
                    fail("The picture name " + name + " is not a plain file name.");
                }
            }
            linetext.clear();
            nextrow();
            return;
        }
        drawrowbox(pageline, 0, rightedge, false);
        linetext = line.commentexpanded.str();
        if (wide) {
            const std::string t = trimvalue(linetext);
            const std::string full = line.commentexpanded.str();
            // A comment that ends in two underscores continues on the next comment line. Three
            // underscores in the untrimmed text do not count as this sign.
            if (t.size() >= 3 && t.ends_with("__") && !(full.size() >= 3 && full[full.size() - 3] == '_')) {
                linetext = t.substr(0, t.size() - 2);
                int joined = 1;
                const int limit = kind == detailkind::sheet11x17 ? 4 : 3;
                // "Bars in__" followed by "wall A" prints as "Bars in wall A". Joining ends at a
                // line without the sign, at a line that is no comment, or at four lines on the
                // larger sheet and three on the other.
                while (static_cast<std::size_t>(curline) + 1 < printlines.size() &&
                       iscommentline(printlines[static_cast<std::size_t>(curline) + 1])) {
                    std::string next = trimvalue(printlines[static_cast<std::size_t>(curline) + 1].commentexpanded.str());
                    // Moving curline on keeps the joined lines from being printed again as rows of
                    // their own; extrarows records how many were taken in.
                    ++curline;
                    ++extrarows;
                    if (next.size() >= 3 && next.ends_with("__")) {
                        linetext += " " + next.substr(0, next.size() - 2);
                        if (++joined >= limit) break;
                    } else {
                        linetext += " " + next;
                        break;
                    }
                }
            }
            setcolumnlayout();
            // A comment starts near the left of this sheet instead of at the notes column. The
            // change lasts for this one text, because printcolumnrow works the layout out again.
            if (kind == detailkind::sheet85x14) colpos[19] = cfg.parmline315 * 10 + 8;
            dettextat(linetext, colpos[19], pageline, false);
            linetext.clear();
            onlyslot = kind == detailkind::sheet85x14 ? 18 : 0;
            printcolumnrow();
            nextrow();
            return;
        }
        dettextat(linetext, 2, pageline, false);
        dettextline(linetext, 1, true);
        linetext.clear();
        nextrow();
        return;
    }
    if (listkind) {
        // The note goes to linetext, where barrow decides whether it shares the row. The comment
        // is then emptied in printlines itself, so a later pass over this line finds no note.
        linetext = detailrows_detail::notetext(line);
        line.comment = "";
    }
    barrow(line);
}

void detailing_run::barrow(barline& line) {
    const bool wide = kind == detailkind::sheet11x17 || kind == detailkind::sheet85x14;
    const bool listkind = (placementlist() || sheetkind()) && !vuvovozemode;
    // Prints linetext across a boxed row without column rules, for lines that have no bar figures
    // to show.
    const auto noterow = [&] {
        rowline();
        drawrowbox(pageline, 0, rightedge, false);
        dettextat(linetext, 2, pageline, false);
        dettextline(linetext, 1, true);
        linetext.clear();
        nextrow();
    };
    // On the lists and sheets a coded line, an accessory and a line without a bar end here as text
    // rows. The order counts: a coded accessory prints its note, not the accessory text.
    if (listkind) {
        const std::string code = trimvalue(line.code.str());
        if (!code.empty() && !sametext(code, "NONE")) return noterow();
        if (isaccline(line)) {
            linetext = accessorylinetext(line, !unitsconverted, true, false);
            return noterow();
        }
        if (isemptybarline(line)) return noterow();
    }
    noteonrow = false;
    if (!linetext.empty()) {
        // A note on the row takes the place of the last dimension columns. If the line has hook
        // dimensions there, the note is held back for a second row, except on the wide sheets,
        // which have a notes column.
        if (hashookdims(line) && !wide) {
            notesecondline = true;
            secondlinenote = linetext;
            linetext.clear();
        } else {
            noteonrow = true;
        }
    }
    // The wide sheets, and the cut sheet with parmline360, already hold their number in slot 18,
    // and assigning again would erase it.
    if (!(wide || (kind == detailkind::cutsheet && cfg.parmline360))) coltext.assign(18, std::string());
    auto& t = coltext;
    const std::int32_t req = line.req, times = line.times, per = linefields[1];
    // The total is built from pieces per member, with a req below 1 counted as 1: times 2, req 3
    // and 5 pieces give 30. A fraction cut off in setlinevalues is not recovered here.
    const double total = static_cast<double>(times) * (req < 1 ? 1 : req) * per;
    if (variants.p47) t[17] = numbertowidth(static_cast<double>(times) * req * per, 4);
    // With parmline544 the columns are headed "MULT" and "EACH". The multiplier is times by req,
    // left blank below 2, and the line total is not shown.
    if (kind == detailkind::sheet85x14 && cfg.parmline544) {
        const double tr = static_cast<double>(times) * req;
        t[17] = tr >= 2 ? numbertowidth(tr, 4) : "";
        t[20] = numbertowidth(per, 4);
    } else {
        if ((kind == detailkind::sheet11x17 && cfg.parmline308) || kind == detailkind::sheet85x14)
            t[20] = numbertowidth(total, 4);
        std::string reqtext = req != 0 ? detailrows_detail::xsuffix(*this, numbertowidth(req, 3)) : "";
        if (kind == detailkind::labellist) {
            // A count of one is left blank in the label list; the variants below print "1" in that
            // case.
            t[2] = detailrows_detail::xsuffix(*this, req >= 2 ? reqtext : "");
            t[7] = cfg.parmline501 && times >= 2 ? numbertowidth(times, 3) : "";
        }
        if (variants.p141 || variants.p142) t[17] = detailrows_detail::xsuffix(*this, req >= 2 ? reqtext : "1");
        // On this sheet the pieces per member take slot 17 and the total slot 20, replacing the
        // narrower total set above.
        if (kind == detailkind::sheet85x14) {
            t[17] = numbertowidth(per, 5);
            t[20] = numbertowidth(total, 5);
        }
        // For these variants slot 0 is the label column, so the label takes the place of the
        // count. This has to come after the slots that still need the count.
        if (variants.p142 || variants.p131) reqtext = trimvalue(line.detlabel.str());
        if (!variants.p141) {
            if (variants.p142)
                t[0] = reqtext;
            else if (kind == detailkind::labellist)
                t[1] = reqtext;
            else
                t[0] = reqtext;
        }
        if (portraitlayout && cfg.parmline542 && kind != detailkind::labellist) t[0].clear();
        t[kind == detailkind::labellist ? 3 : 1] = numbertowidth(per, 5);
    }
    std::string sizetext, sizename, gradetext;
    sizenamegrade(line.szgr.str(), call.grade, sizetext, sizename, gradetext);
    std::string size;
    if (rebarsizeonline(line)) {
        const bool anyvariant = variants.p47 || variants.p131 || variants.p141 || variants.p142;
        if (!wide && anyvariant) {
            size = sizelabelbysetting(sizetext);
            if (!altsizeonline(line)) {
                const std::size_t slash = size.find('/');
                // The text before the slash is kept and gets a "#" in front if it has none, which
                // drops whatever follows the slash.
                if (variants.p131 && cfg.parmline376 && slash != std::string::npos && slash >= 1) {
                    size = size.substr(0, slash);
                    if (size.find('#') == std::string::npos) size = "#" + size;
                }
            } else {
                size.erase(std::remove(size.begin(), size.end(), '#'), size.end());
            }
        } else if (altsizeonline(line)) {
            size = cfg.parmline270 ? sizetext : sizetext + " SM";
        } else {
            // The grade is added to the size only when the call names no grade for the whole
            // printout, so the rows do not repeat it.
            size = isblank(call.grade) ? addgradetext(sizelabel(sizetext), gradetext) : sizelabelbysetting(sizetext);
        }
        size = linecoatingtext(size, line);
    } else {
        size = sizename;
    }
    // The size is put into the wanted system as the last step, after the grade and coating have
    // been added, since sizeforprint works on the finished text.
    t[kind == detailkind::labellist ? 4 : 2] = detailrows_detail::sizeforprint(size, line.szgr.str());
    std::string length;
    if (app.metricmode && unitsconverted && cfg.roundlengths)
        length = mmtofeetinchtext(linefields[5]);
    else
        length = detailrows_detail::markforprint(lengthtotextother(linefields[5], unitsconverted));
    // This replaces the length whichever way it was formed, so it must come after both
    // conversions.
    if (isunworkedline(line)) length = unworkedfigure;
    if (kind == detailkind::labellist) {
        // The column is headed "MK/LGTH": a bar without a mark shows its length instead.
        t[5] = isblank(line.mark.str()) ? length : trimvalue(line.mark.str());
        t[6] = detailrows_detail::notetext(line);
    } else {
        if (cfg.parmline136) length = quartertofraction(length);
        t[3] = length;
        std::string mark = ltrimnul(line.mark.str());
        // The mark is brought to exactly eight characters, padded with blanks or cut.
        mark.resize(8, ' ');
        t[4] = mark;
        if (kind == detailkind::varybars) {
            // The varying list has no quantity column, so size, length and mark each move down one
            // slot. They must move in this order, as each takes its text from a slot that the next
            // step overwrites.
            t[1] = t[2], t[2] = t[3], t[3] = t[4];
            t[0].clear(), t[4].clear();
        } else {
            std::string type = trimvalue(linetype);
            if (type.size() < 3) type.insert(0, 3 - type.size(), ' ');
            t[5] = type + labcodeinparens(line);
            // All twelve dimensions are handed over together, because the text of one dimension is
            // formed with the others at hand.
            benddims dims{};
            for (int k = 1; k <= 12; ++k) dims[k] = linedims[static_cast<std::size_t>(k)];
            const bool imperialout = app.imperialmode != unitsconverted;
            for (int k = 1; k <= 11; ++k) {
                // A dimension of 0 is not used by the bar's shape and leaves its column blank.
                if (linedims[static_cast<std::size_t>(k)] == 0) continue;
                std::string d = lengthtotextother(linedims[static_cast<std::size_t>(k)], unitsconverted);
                d = bartypenotetext(d, dims, static_cast<std::int16_t>(k), linetype);
                appendfbcrmark(d, static_cast<std::int16_t>(k), line.holddims, true);
                if (trimvalue(d).size() >= 5) d = trimvalue(d);
                if (imperialout && cfg.parmline136) d = quartertofraction(d);
                t[static_cast<std::size_t>(5 + k)] = detailrows_detail::markforprint(trimvalue(d));
            }
        }
    }
    // The line position is settled just before printing, after any text row above has counted
    // itself.
    rowline();
    if (vuvovozemode) {
        // The iron list places its own cells and the routine ends here, without the frame and
        // without counting a row.
        detailingprintoutlinks().ironlistcells(*this);
        return;
    }
    if (kind == detailkind::sheet85x14 && iscommentline(line)) {
        onlyslot = 18;
        printcolumnrow();
    } else {
        onlyslot = 0;
        printcolumnrow();
        // The frame leaves out the last dimension rules when a note shares the row, so that they
        // do not cut through it.
        drawrowframe(pageline, 0, rightedge, noteonrow);
    }
    nextrow();
    // nextrow has already run, so rowline now gives the line below the bar row and the held note
    // gets a boxed row of its own. A note of 21 or more characters ends at the right edge instead
    // of starting at the note column.
    if (notesecondline && !wide && kind != detailkind::cutsheet) {
        notesecondline = false;
        rowline();
        drawrowbox(pageline, 0, rightedge, false);
        if (secondlinenote.size() >= 21)
            dettextat(secondlinenote, rightedge, pageline, true);
        else
            dettextat(secondlinenote, notecolumn, pageline, false);
        dettextline(secondlinenote, 13, true);
        nextrow();
    }
    // Cleared for the kinds that skip the second row too, so the sign does not carry over to the
    // next bar.
    notesecondline = false;
}

// --- page headings ---------------------------------------------------------------------------

void detailing_run::pageheading() {
    const std::string bid = trimvalue(currelline.relbiditem.str());
    sactext = bid.empty() ? "" : "SAC=" + bid;
    if (portraitlayout) {
        // The heading columns and width are in tenths of an inch. They are set before a heading
        // routine is chosen because those routines read them.
        headcol1 = 0, headcol2 = 30, headwidth = 76;
        if (kind == detailkind::labellist)
            headwidth = static_cast<std::int16_t>(round_half_even((labelnotesomit ? 36 : 60) + leftindent));
    } else {
        headcol1 = 0, headcol2 = 45, headwidth = 105;
    }
    if (kind == detailkind::sheet85x14) headcol1 = 0, headcol2 = 65, headwidth = 135;
    if (kind == detailkind::sheet11x17) headcol1 = 0, headcol2 = 80, headwidth = 165;
    // The order of these tests decides the heading: the kind goes before vuvovozemode, and the
    // placement list heading is what remains.
    if (sheetkind()) return detailingprintoutlinks().sheetheading(*this);
    if (kind == detailkind::bendingdetails) return bendingdetailsheading();
    if (kind == detailkind::labellist) return labellistheading();
    if (kind == detailkind::varybars) return varybarsheading();
    if (vuvovozemode) return detailingprintoutlinks().ironlistheading(*this);
    placementlistheading();
}

void detailing_run::placementlistheading() {
    printdoc& doc = printtarget();
    const double w = headwidth;
    doc.set_fontsize(18);
    printcentredtext(listtitle, headwidth / 2, 11.0, 18, 0);
    resetprintfont();
    letterhead lh{};
    getletterhead(lh, curjobline.companyindex, false);
    const std::string logo = putcompanyindexinname(cfg.logofile);
    // A logo that is missing or cannot be loaded gives an empty picture, and the five letterhead
    // lines are printed in its place.
    const picture pic = !isblank(logo) && fileexists(logo) ? loadpicture(logo) : picture{};
    if (!pic.empty()) {
        const double width = cfg.logowidth * 1440;
        // The logo is centred at 3.8 inches on portrait pages and 5.05 on the others, so half its
        // width is taken off to get the left edge.
        const double left = (portraitlayout ? 3.8 : 5.05) * 1440 - width / 2;
        doc.drawpicture(pic, left, 144, width, cfg.logoheight * 1440);
    } else {
        for (int i = 1; i <= 5; ++i) {
            if (qztswitch)
                dettextat(lh[static_cast<std::size_t>(i)], headcol1, 1.4 * (i + 2), false);
            else
                dettextat(lh[static_cast<std::size_t>(i)], headcol2, 1.4 * i, false);
        }
    }
    const std::string today = detailrows_detail::todaytext();
    if (qztswitch) {
        dettextat("Job No " + trimvalue(call.jobnumber), w, 4.2, true);
        dettextat("Release Number " + filenamenodat(call.releasenumber), w, 5.6, true);
        dettextat(today, w, 7.0, true);
        dettextat(call.jobname, headcol2, 4.2, false);
        dettextat(call.customer, headcol2, 5.6, false);
        dettextat(call.materialusage, headcol2, 7.0, false);
        return;
    }
    if (app.custswitch49) {
        const bool bold = doc.fontbold();
        plaintextat(filenamenodat(call.releasenumber), w, 1.4, true, true, false);
        doc.set_fontbold(bold);
    } else {
        dettextat("Release Number " + filenamenodat(call.releasenumber), w, 1.4, true);
    }
    dettextat(today, w, 2.8, true);
    if (app.custswitch22) {
        dettextat("Delivery Date " + trimvalue(currelline.datetodeliver.str()), w, 7.0, true);
        dettextat("Ship Via " + trimvalue(currelline.notes[10].str()), w, 8.4, true);
        // pagenumber is raised when a page ends, so it is 0 on the first page alone and the total
        // weight is printed once. The sum starts at 1 because slot 0 is no line.
        if (pagenumber == 0) {
            double total = 0;
            for (std::size_t i = 1; i < printlines.size(); ++i) {
                barline copy = printlines[i];
                double weight = lineweight(copy);
                if (app.metricmode) weight *= 0.4536;
                total += weight * weightfactor;
            }
            const bool kg = app.imperialmode == unitsconverted;
            dettextat(std::string("Total Wt ") + (kg ? "KG " : "Lbs ") + wholefiguretext(wholeweight(total)),
                      w, 9.8, true);
        }
    }
    // parmline148 exchanges the two lines, putting the customer above the job.
    dettextat(cfg.parmline148 ? call.customer : call.jobname, headcol1, 1.4, false);
    dettextat(cfg.parmline148 ? call.jobname : call.customer, headcol1, 2.8, false);
    if (app.custswitch49) {
        dettextat(trimvalue(curjobline.location1.str()), headcol1, 4.2, false);
        dettextat(trimvalue(curjobline.location2.str()), headcol1, 5.6, false);
    } else {
        const bool bold = doc.fontbold();
        dettextat(call.materialusage, headcol1, 4.2, false);
        doc.set_fontbold(bold);
    }
    if (!isblank(call.dwgno)) dettextat("Drawing " + call.dwgno, headcol1, 5.6, false);
    if (!(isblank(call.matcode) && isblank(call.grade))) {
        const std::string material = "Material " + coatingname(call.matcode) + " GR" + call.grade + "  " + sactext;
        if (app.custswitch49)
            dettextat(material, w - 10, 11.2, true);
        else
            dettextat(material, headcol1, 7.0, false);
    }
    if (app.custswitch22) dettextat("Account Code " + trimvalue(currelline.reldescriptor.str()), headcol1, 8.4, false);
    dettextat(threadlaborsummary(printlines, 1, static_cast<std::int32_t>(printlines.size()) - 1), headcol1, 11.2, false);
}

void detailing_run::bendingdetailsheading() {
    headcol1 = 0, headcol2 = 45, headwidth = 105;
    // After the first page there is no heading to clear, so bodytop goes to 0 and the rows start
    // at the top.
    if (!headingeverypage && pagenumber != 0) {
        bodytop = 0;
        return;
    }
    printdoc& doc = printtarget();
    doc.set_fontname("Roman-8");
    doc.set_fontsize(22);
    doc.set_fontitalic(true);
    printcentredtext("BENDING DETAILS", rightedge / 2, 1.0, 22, 0);
    setroman8font();
    drawbox(1, 0, rightedge, 288);
}

void detailing_run::varybarsheading() {
    printdoc& doc = printtarget();
    doc.set_fontname("Roman-8");
    doc.set_fontsize(15);
    doc.set_fontitalic(true);
    // The titles are centred at one, three and five sixths of the width and then drawn slightly
    // left. With a width of 76 they come close to 11.5, 35.5 and 59.5, the middles of the three
    // frames.
    for (int i = 1; i <= 5; i += 2) printcentredtext("VARY STR BARS", (i * headwidth) / 6 - 0.75 * i, 2.0, 15, 0);
    setroman8font();
    // The frames stand over the row blocks at 0, 24 and 48: outlines only, since the titles
    // run across the places of the blocks' column rules.
    const double y = 2 * detailrows_detail::eighth, off = leftindent + leftshift;
    for (double b : {0.0, 24.0, 48.0})
        detailrows_detail::outline(printtarget(), (b + off) * detailrows_detail::tenth, y - 90,
                                   (b + 23 + off) * detailrows_detail::tenth, y + 270);
}

void detailing_run::labellistheading() {
    if (!headingeverypage && pagenumber != 0) {
        bodytop = 0;
        return;
    }
    printdoc& doc = printtarget();
    const float size = cfg.parmline161 ? 15 : 22;
    doc.set_fontname("Roman-8");
    doc.set_fontsize(size);
    doc.set_fontitalic(true);
    // headwidth includes the left indent, so the indent is taken off before halving and added
    // again. A width of 64 with an indent of 4 gives 4 + 30 = 34.
    const double x = leftindent + static_cast<int>(round_half_even(headwidth - leftindent)) / 2;
    const double y = leftindent > 0 ? 1.0 : (cfg.parmline161 ? 2.0 : 1.0);
    if (!isblank(labellisttitle)) printcentredtext(labellisttitle, x, y, size, 0);
    setroman8font();
    if (!isblank(releaseheadingtext)) dettextat(releaseheadingtext, headwidth - leftindent - 1, 2.0, true);
    // Without a title there is no heading box either, though the release text above may still have
    // been printed.
    if (isblank(labellisttitle)) return;
    if (cfg.parmline161)
        drawrowbox(2, 0, rightedge, false);
    else
        drawbox(1, 0, rightedge, 288);
}

// --- page end and number ------------------------------------------------------------------------

void detailing_run::endpage() {
    // The counters are reset even if no page is open. The number is printed before newpage, since
    // it belongs to the page being finished, and clearing pageopen keeps a second call from
    // ejecting a blank page.
    pagerowcount = 0;
    pagedeepestline = 0;
    if (!pageopen) return;
    pagenumberprint();
    printtarget().newpage();
    pageopen = false;
}

void detailing_run::pagenumberprint() {
    // The sheets leave before the count is raised. The kinds tested next are counted without
    // showing a number, because their headings use the count to recognise the first page.
    if (sheetkind()) return;
    ++pagenumber;
    if (vuvovozemode || kind == detailkind::bendingdetails || kind == detailkind::labellist ||
        kind == detailkind::varybars)
        return;
    const std::string text = detopts.detnopagenumbers ? "Page ____" : "Page " + trimvalue(std::to_string(pagenumber));
    dettextat(text, rightedge - leftshift, qztswitch ? 8.4 : 4.2, true);
}

// --- rules, frames and boxes -----------------------------------------------------------------------

double detailing_run::sheetoffset() const {
    // The sheet settings are multiplied by 10 to give tenths of an inch. This is where the table's
    // left edge lies on the wide sheets.
    if (kind == detailkind::sheet85x14) return cfg.parmline315 * 10;
    if (kind == detailkind::sheet11x17) return cfg.parmline249 * 10;
    return 0;
}

void detailing_run::detvline(double x, double top, double bottom) {
    // Here x is in tenths from the layout's edge and gets the indent and shift added, while top
    // and bottom are already printer units.
    const double at = (x + leftindent + leftshift) * detailrows_detail::tenth;
    printtarget().drawline(at, top, at, bottom);
}

void detailing_run::detrule(int boxkind, double line, double x1, double x2, bool ticks) {
    if (boxkind < 0 || boxkind > 3) return;
    const double y = line * detailrows_detail::eighth;
    // Kinds 1 and 2 are one row high, 360 units around the line; 3 is a box of 936 below the line
    // and 0 reaches 10368 below it. Unlike detvline, this adds no indent to x.
    double top = y - 90, bottom = y + 270;
    if (boxkind == 3) top = y, bottom = y + 936;
    if (boxkind == 0) bottom = y + 10368;
    printdoc& doc = printtarget();
    detailrows_detail::outline(doc, x1 * detailrows_detail::tenth, top, x2 * detailrows_detail::tenth, bottom);
    if (!ticks) return;
    std::vector<double> xs;
    if (boxkind == 1) xs = {88.5};
    if (boxkind == 2) xs = {81.5, 88.5, 99.5};
    if (boxkind == 3) xs = {x1 + 7, x1 + 10.5};
    for (double x : xs) doc.drawline(x * detailrows_detail::tenth, top, x * detailrows_detail::tenth, bottom);
}

void detailing_run::drawrowframe(double line, double x1, double x2, bool note) {
    // The frame is 360 units high, the same as the two-line step of rowline, so neighbouring rows
    // share their border.
    const double y = line * detailrows_detail::eighth, top = y - 90, bottom = y + 270;
    printdoc& doc = printtarget();
    const double off = leftindent + leftshift;
    if (kind == detailkind::varybars) {
        for (double b : {0.0, 24.0, 48.0}) {
            detvline(b + 4.85, top, bottom);
            detvline(b + 13.5, top, bottom);
            detailrows_detail::outline(doc, (b + off) * detailrows_detail::tenth, top, (b + 23 + off) * detailrows_detail::tenth, bottom);
        }
        return;
    }
    // The indent and sheet offset are added to the left side alone. x2 is taken as a place on the
    // page, which is how rightedge is passed in.
    const double left = x1 + off + sheetoffset();
    detailrows_detail::outline(doc, left * detailrows_detail::tenth, top, x2 * detailrows_detail::tenth, bottom);
    for (double x : rowrules(line, note)) detvline(x, top, bottom);
    drawsheetborders(left * detailrows_detail::tenth, x2 * detailrows_detail::tenth, x1 + sheetoffset(), x2, top, bottom);
}

std::vector<double> detailing_run::rowrules(double line, bool note) const {
    // These positions serve both the drawing of rules and the room ruleafter finds for a size
    // text. They must be kept in step with the columns of setcolumnlayout.
    std::vector<double> xs;
    if (kind == detailkind::varybars) {
        for (double b : {0.0, 24.0, 48.0}) xs.insert(xs.end(), {b + 4.85, b + 13.5, b + 23});
        return xs;
    }
    const double s = sheetoffset();
    switch (kind) {
    case detailkind::portrait:
        if (!cfg.parmline542) xs.push_back(4);
        for (double v : {7.5, 15.0, 20.5, 27.0, 31.0}) xs.push_back(v);
        for (int k = 1; k <= 7; ++k) xs.push_back(31.25 + 4 * k);
        // The last three dimension rules are left out when a note is printed over their columns.
        if (!note) xs.insert(xs.end(), {63.25, 67.25, 71.25});
        break;
    case detailkind::labellist:
        xs.push_back(7);
        if (cfg.parmline501)
            xs.insert(xs.end(), {11, 15});
        else
            xs.push_back(13);
        xs.insert(xs.end(), {19.5, 25.5});
        if (!labelnotesomit) xs.push_back(34.5);
        break;
    case detailkind::sheet11x17:
        xs.insert(xs.end(), {s + 6, 46});
        if (cfg.parmline308)
            xs.insert(xs.end(), {51, 55, 59});
        else
            xs.insert(xs.end(), {52, 60});
        xs.insert(xs.end(), {68, 77, 85, 91});
        for (int k = 1; k <= 10; ++k) xs.push_back(92 + 6.3 * k);
        break;
    case detailkind::bendingdetails:
        xs.insert(xs.end(), {5.5, 14, 23.5, 29});
        for (int k = 1; k <= 10; ++k) xs.push_back(28.5 + 6.5 * k);
        break;
    case detailkind::sheet85x14:
        if (line > 10) {
            xs.insert(xs.end(), {s + 5, 11, 19, 24, 30.5});
            if (printshapes || printrelfield || printlineweights)
                xs.push_back(37);
            else
                xs.insert(xs.end(), {39, 47});
            xs.push_back(52);
            for (int k = 1; k <= 11; ++k) xs.push_back(51.6 + 5.3 * k);
        } else if (app.custswitch20) {
            xs.push_back(82.5);
        } else {
            xs.insert(xs.end(), {45.09, 90.045});
        }
        break;
    default: {
        if (vuvovozemode) {
            // The grid has 34 rules at a pitch of 85/33 tenths, from about 8.58 to 93.58. The two
            // extra ones double the first and last, 0.15 tenths outside them.
            for (int i = 2; i <= 35; ++i) xs.push_back(6 + (85.0 / 33) * (i - 1));
            xs.push_back(6 + 85.0 / 33 - 0.15);
            xs.push_back(6 + (85.0 / 33) * 34 + 0.15);
            break;
        }
        if (variants.p131)
            xs.insert(xs.end(), {6, 11, 16.5, 24});
        else if (variants.p141)
            xs.insert(xs.end(), {6, 11, 15.5, 24});
        else if (variants.p142)
            xs.insert(xs.end(), {3.75, 7.5, 12, 15.5, 24});
        else if (variants.p47)
            xs.insert(xs.end(), {4, 8, 13, 17, 24});
        else if (kind == detailkind::cutsheet)
            xs.insert(xs.end(), {6, 15.5, 24});
        else
            xs.insert(xs.end(), {4.5, 9, 17.5, 25});
        if (!printshapes && !printrelfield && !printlineweights)
            xs.push_back(33);
        if (printrelfield || printlineweights) xs.insert(xs.end(), {30.5, 35});
        // The eight rules from 39 to 81 are drawn with or without a note; the three beyond them
        // depend on it.
        for (int k = 0; k <= 7; ++k) xs.push_back(39 + 6 * k);
        if (!note) xs.insert(xs.end(), {87, 93, 99});
    }
    }
    return xs;
}

double detailing_run::ruleafter(double x, double line) const {
    // The right edge is brought to the same origin as the rules, which do not include the indent
    // and shift. It is the answer when no rule lies right of x.
    double right = rightedge - leftindent - leftshift;
    for (double r : rowrules(line, false))
        if (r > x + 0.05 && r < right) right = r;
    return right;
}

void detailing_run::drawsheetborders(double left, double right, double x1, double x2, double top, double bottom) {
    if (!sheetkind()) return;
    const double edge = kind == detailkind::cutsheet ? 0 : sheetoffset();
    const double width = kind == detailkind::cutsheet ? 105 : kind == detailkind::sheet11x17 ? 165 : 135;
    // A frame that does not span the whole sheet is an inner box and gets no heavy border.
    if (x1 > edge + 0.001 || x2 < width - 0.001) return;
    printdoc& doc = printtarget();
    // Two more lines, 0.1 and 0.2 tenths inside each side, thicken the sheet's edge.
    for (double d : {0.1, 0.2}) {
        const double l = (edge + d) * detailrows_detail::tenth, rr = (width - d) * detailrows_detail::tenth;
        doc.drawline(l, top, l, bottom);
        doc.drawline(rr, top, rr, bottom);
    }
    const double headtop = kind == detailkind::sheet85x14 ? 1890 : 1170;
    const double lines = kind == detailkind::cutsheet ? 0 : kind == detailkind::sheet11x17 ? lines11x17 : lines85x14;
    const double lasttop = kind == detailkind::cutsheet ? 9090 : headtop + 360 * lines;
    if (std::abs(top - headtop) < 0.5)
        for (double d : {14.4, 28.8}) doc.drawline(left, top + d, right, top + d);
    // The bottom is thickened under the heading row, the last row and a row announced by
    // islastline. That sign is used up here, so it has to be set again for another row.
    if (std::abs(top - headtop) < 0.5 || std::abs(top - lasttop) < 0.5 || islastline) {
        for (double d : {14.4, 28.8}) doc.drawline(left, bottom - d, right, bottom - d);
        islastline = false;
    }
}

void detailing_run::drawrowbox(double line, double x1, double x2, bool sidesonly) {
    const double y = line * detailrows_detail::eighth, top = y - 90, bottom = y + 270;
    printdoc& doc = printtarget();
    const double off = leftindent + leftshift;
    if (kind == detailkind::varybars) {
        for (double b : {0.0, 24.0, 48.0})
            detailrows_detail::outline(doc, (b + off) * detailrows_detail::tenth, top, (b + 23 + off) * detailrows_detail::tenth, bottom);
        return;
    }
    const double left = (x1 + off + sheetoffset()) * detailrows_detail::tenth, right = x2 * detailrows_detail::tenth;
    // With sidesonly the row has no lines above or below, so a picture taller than one row is not
    // crossed by them.
    if (sidesonly) {
        doc.drawline(left, top, left, bottom);
        doc.drawline(right, top, right, bottom);
    } else {
        detailrows_detail::outline(doc, left, top, right, bottom);
    }
    drawsheetborders(left, right, x1 + sheetoffset(), x2, top, bottom);
}

void detailing_run::drawbox(double line, double x1, double x2, double extra) {
    const double y = line * detailrows_detail::eighth;
    const double left = (x1 + leftindent + leftshift) * detailrows_detail::tenth;
    detailrows_detail::outline(printtarget(), left, y - 90, x2 * detailrows_detail::tenth, y + 180 + extra);
}

void detailing_run::drawcolourbox(double line, double width, double shift) {
    // Width and shift are in inches here, unlike the tenths used elsewhere. With no indent a wide
    // cut sheet mark has base 20 and shift -0.1, so the left is -124 and is held at 0, while the
    // right side stays at 740.
    double base = (leftindent + leftshift) * detailrows_detail::tenth + 20;
    if (kind == detailkind::sheet85x14) base = 1044;
    if (kind == detailkind::sheet11x17) base = 5544;
    if (variants.p131 && !variants.p142 && kind != detailkind::labellist) base += 288;
    printdoc& doc = printtarget();
    const double pen = doc.penwidth();
    doc.set_penwidth(25);
    // A box shifted left of the layout's edge (the cut sheet's wide marks) starts at the edge
    // and keeps its right side.
    const double left = base + shift * 1440, top = line * detailrows_detail::eighth - 100;
    detailrows_detail::outline(doc, std::max(left, 0.0), top, left + width * 1440, top + 360, true);
    doc.set_penwidth(pen);
}

void detailing_run::drawchangemark(double line, int count) {
    printdoc& doc = printtarget();
    // The pen width is shared like the brush, so it is read before the change and put back at the
    // end.
    const double pen = doc.penwidth();
    doc.set_penwidth(30);
    const double y = line * detailrows_detail::eighth;
    for (int i = 0; i < (count >= 2 ? 2 : 1); ++i) {
        // The mark is a triangle pointing right, drawn left of the layout's origin so that it
        // stays clear of the row. A second one, 22.5 units further right, is added for two or more
        // carets; a higher count looks the same as two.
        const double x = -200 + i * 22.5;
        doc.drawline(x, y, x + 90, y + 90);
        doc.drawline(x + 90, y + 90, x, y + 180);
        doc.drawline(x, y + 180, x, y);
    }
    doc.set_penwidth(pen);
}

} // namespace tlv
