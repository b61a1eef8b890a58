// The rows of the delivery printout: the 17-column grid of bent and labour lines, the
// straight-bar columns, the accessory and mesh rows, the release notes and the signature block.
#include "barlist/dimtexts.h"
#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "barlist/linevalues.h"
#include "barlist/marks.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/dates.h"
#include "common/dimletters.h"
#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/numbers.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "printouts/deliverylayout.h"
#include "printouts/listprims.h"
#include "printouts/printouttests.h"
#include "printouts/receivedby.h"
#include "weights/linetests.h"
#include "weights/lineweight.h"
#include "weights/summarylines.h"

#include <QLocale>
#include <QTime>

#include <cmath>

namespace tlv::delivery {

namespace deliveryrows_detail {

// Columns of the row elements (before the printout's offset) and their alignment.
double elementcolumn(int k) {
    // Elements 1 to 5 have columns of their own; 6 to 16 stand 5 1/6 columns apart from 42.9, so
    // element 7 is at about 48.07 and element 16 at about 94.57; 17, the weight, is at 99. Index 0
    // has no column to itself: its text is printed with element 11.
    static constexpr double fixed[6] = {0, 5, 10, 24, 31, 34};
    if (k <= 5) return fixed[k];
    if (k <= 16) return 42.9 + (5.0 + 1.0 / 6.0) * (k - 6);
    return 99;
}
// Size (2) and type (5) are aligned the other way from the remaining elements, so a long size or
// text row grows towards the length column, while figures line up on their last character.
bool elementright(int k) { return k != 2 && k != 5; }

// The rules take a whole line number while the texts of a row keep the unrounded one, so a rule
// can sit up to half a line away from the value used for the text.
std::int16_t rowline() { return static_cast<std::int16_t>(std::lround(deliveryrowline())); }

bool weightshidden() { return cfg.parmline340 || choiceset(8); }

// The width of a text in the print font, in twips.
double printwidth(const std::string& text) {
    // The width depends on the font in force, so the print font is set before measuring; it stays
    // set after the call.
    setprintfont();
    return printtarget().textwidth(text);
}

// True for "3-031", which becomes "3031", and for figures with a point or inner blanks. False for
// letters, fraction characters, and for a text that is blank or holds nothing but dashes.
bool numericwithoutdashes(const std::string& text) {
    const std::string t = trimvalue(replaceall(text, "-", ""));
    if (t.empty()) return false;
    // The cast is needed because isdigit is undefined for negative char values, which a fraction
    // character can give.
    for (char c : t)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ' ')) return false;
    return true;
}

} // namespace deliveryrows_detail

// Prints the grid at the current row without moving it; callers change row themselves. The texts
// go out under printsketchnote and printcount, which are set for each element and therefore have
// to be cleared at the end, or a later text would be printed with the last element's values.
void layout::printrow(const rowtexts& t) {
    using namespace deliveryrows_detail;
    const double line = deliveryrowline();
    for (int k = 1; k <= 17; ++k) {
        const std::string& text = t.e[static_cast<std::size_t>(k)];
        double column = elementcolumn(k);
        // A size or mark wider than 720 twips (half an inch) is moved away from the length column
        // between them: the size 1.75 columns to the left, the mark 1.75 to the right.
        if (k == 2 && printwidth(text) > 720) column -= 1.75;
        if (k == 4 && printwidth(text) > 720) column += 1.75;
        printsketchnote = k >= 6 && k <= 16;
        printcount = 0;
        if (isblank(text)) continue;
        const std::int32_t eighths = t.eighths[static_cast<std::size_t>(k)];
        // An eighths count is passed on in the drawing pass alone, for the dimension elements 6 to
        // 16, and not when the text holds a letter or other mark besides digits, points, blanks
        // and dashes.
        if (eighths >= 1 && printdrawing && printsketchnote && printflag7 && numericwithoutdashes(text))
            printcount = eighths;
        // Element 11 is dimension 6 and index 0 is dimension 12; when both are present they share
        // the cell, one 0.6 above the line and the other 0.4 below. A text with an F in it, such
        // as the heading "F/R", is printed singly on the line.
        if (k == 11 && text.find('F') == std::string::npos && !isblank(t.e[0])) {
            printtextatcolif(printdrawing, text, column, line - 0.6, true);
            printtextatcolif(printdrawing, t.e[0], column, line + 0.4, true);
        } else {
            printtextatcolif(printdrawing, text, column, line, elementright(k));
        }
    }
    printsketchnote = false;
    printcount = 0;
}

// The variant for free text: no sketch-note state, no eighths, and index 0 is not printed. It
// shifts by character count instead of measured width.
void layout::printtextrow(const rowtexts& t) {
    using namespace deliveryrows_detail;
    const double line = deliveryrowline();
    for (int k = 1; k <= 17; ++k) {
        const std::string& text = t.e[static_cast<std::size_t>(k)];
        if (isblank(text)) continue;
        double column = elementcolumn(k);
        // Element 2 starts at column 10. Nine characters move it to 7, ten or more to 3, and a
        // filled length element takes off 3 more, so a ten-character mesh name with a length
        // starts at 0.
        if (k == 2 && text.size() > 8) {
            column -= 3;
            if (text.size() > 9) column -= 4;
            if (!isblank(t.e[3])) column -= 3;
        }
        printtextatcolif(printdrawing, text, column, line, elementright(k));
    }
}

// Leaves row where it is: notesblock moves on after each call, signatureblock before each of its
// further lines.
void layout::textrow(const std::string& text) {
    rowtexts t;
    t.e[2] = text;
    printtextrow(t);
    drawrowrule(deliveryrows_detail::rowline(), 0, 100, false);
}

void layout::columnheadings() {
    rowtexts t;
    t.e[1] = "QTY";
    // With a blank release grade the lines carry their grade behind the size, and the heading says
    // so.
    t.e[2] = isblank(currelline.grade.str()) ? "SZ/GR" : "SIZE";
    t.e[3] = choiceset(14) ? "CUTLEN" : "LENGTH";
    t.e[4] = "MARK";
    t.e[5] = "TYP";
    t.e[17] = deliveryrows_detail::weightshidden() ? std::string() : printwtunit;
    // Letters 1 to 11 go to elements 6 to 16. This has to come before the next assignment, which
    // replaces the letter of dimension 6 in element 11 with "F/R".
    for (int k = 1; k <= 11; ++k) t.e[static_cast<std::size_t>(k + 5)] = dimletter(static_cast<std::int16_t>(k)) + "   ";
    t.e[11] = "F/R  ";
    printrow(t);
    drawrowrule(deliveryrows_detail::rowline(), 0, 100, true);
}

// Fills v for line i, which printedline and accessorysection then read, so it must run for the
// same line just before them. A number outside 1 to ub returns early and leaves v with the values
// of the line before.
void layout::values(std::int32_t i) {
    if (i < 1 || i > ub) return;
    barline& line = lines[static_cast<std::size_t>(i)];
    v = linevalues{};
    v.qty = line.qty;
    v.sizenumber = sizenumberfromtext(line.szgr.str());
    v.cutlen = line.cutlen;
    v.bent = isblank(line.typ.str()) ? 0 : 1;
    v.printedlen = roundlengthsoption() ? roundtoinchup(line.taglen) : line.taglen;
    // With choice 14 the cut length replaces the tag length, and it is not rounded up even when
    // the rounding option is on. A cut length of 0 keeps the tag length.
    if (choiceset(14) && line.cutlen > 0) v.printedlen = line.cutlen;
    v.weight = wholeweight(deliverylineweight(line)); // as the summary adds it
    if (v.bent)
        for (int d = 1; d <= 12; ++d) v.dims[static_cast<std::size_t>(d)] = line.dim[d];
    // Dimension 12 is printed as the second text of dimension 6's cell, and printrow skips that
    // cell when its main text is blank. So a 12 without a 6 moves over: 6 = 0 and 12 = 500 become
    // 6 = 500 and 12 = 0.
    if (v.dims[12] > 0 && v.dims[6] == 0) {
        v.dims[6] = v.dims[12];
        v.dims[12] = 0;
    }
}

// Prints line i from v, with a separator row before it when needed. Here row is the row last
// printed, so it is raised before printing, and rowssince is raised with it because
// straightsection later uses it to find where the straight bars ended.
void layout::printedline(std::int32_t i) {
    using namespace deliveryrows_detail;
    barline& line = lines[static_cast<std::size_t>(i)];
    const bool vary = startsnewvarygroup(lines, i) && !r.varysuppress;
    const bool sizechange = i > 1 && !sametext(prevsize, line.szgr.str());
    // A vary group gets its heading wherever it starts. A size change gets an empty ruled row in
    // mid page only: not before the first line, not at row 0 and not once row has reached
    // rowsperpage.
    if (!vary && (!firstdone || row >= rowsperpage || row == 0 || !sizechange)) {
        firstdone = true;
    } else {
        row = static_cast<std::int16_t>(row + 1);
        ++rowssince;
        rowtexts sep;
        if (vary) {
            sep.e[2] = varygroupheading(lines, i) + " ";
            printrow(sep);
            drawrowrule(rowline(), 0, 100, false);
        } else {
            printrow(sep);
            drawrowrule(rowline(), 0, 100, true);
        }
    }
    rowtexts t;
    const bool other = printweightunits[0];
    t.e[1] = numbertowidth(v.qty, 5);
    std::string size, name, grade;
    sizenamegrade(line.szgr.str(), r.call.gradetext, size, name, grade);
    std::string s;
    const bool alt = rebarsizeonline(line) && altsizeonline(line);
    if (!rebarsizeonline(line)) {
        s = name;
    } else if (alt) {
        s = sametext(size, name) ? (cfg.parmline270 ? size : size + " SM") : name;
    } else if (!isblank(r.call.gradetext)) {
        s = sizelabelbysetting(size);
        if (other && app.metricmode) {
            s = sizelabelformode(size, 1);
            if (cfg.parmline144 && app.softmetricsizes)
                s = "#" + std::to_string(imperialnumberofsize(sizenumberfromtext(size)));
        }
    } else {
        s = addgradetext(sizelabel(size), grade);
    }
    if (!alt) s = linecoatingtext(s, line);
    t.e[2] = stripgrademarks(s);
    std::string len = app.metricmode && other && roundlengthsoption() ? mmtofeetinchtext(v.printedlen)
                                                                      : lengthtotextother(v.printedlen, other);
    if (cfg.parmline143) len = quartertofraction(len);
    const bool unworked = isunworkedline(line);
    // An unworked line shows the placeholder for its length and, further down, its weight; its
    // mark, type and dimensions are still printed.
    t.e[3] = unworked ? std::string(unworkedfigure) : len;
    t.e[4] = trimvalue(line.mark.str());
    std::string typ = rtrimnul(line.typ.str());
    // The type is left-aligned, so it is padded in front to three characters: "3" becomes "  3",
    // and the lab code after it starts at the same place for types of up to three characters.
    if (typ.size() < 3) typ.insert(0, 3 - typ.size(), ' ');
    t.e[5] = typ + labcodeinparens(line);
    benddims dims = line.dim;
    // The note text must see the dimensions as values left them, with 12 possibly moved to 6, and
    // not as the line stores them.
    for (int d = 1; d <= 12; ++d) dims[d] = v.dims[static_cast<std::size_t>(d)];
    const bool feetinch = (app.imperialmode && !other) || (app.metricmode && other);
    for (int d = 1; d <= 12; ++d) {
        const std::int32_t value = v.dims[static_cast<std::size_t>(d)];
        if (value == 0) continue;
        std::string text = trimvalue(lengthtotextother(value, other));
        text = bartypenotetext(text, dims, static_cast<std::int16_t>(d), line.typ.str());
        appendfbcrmark(text, static_cast<std::int16_t>(d), line.holddims, true);
        if (cfg.parmline143 && feetinch) text = quartertofraction(text);
        if (d == 12) {
            t.e[0] = text;
            continue;
        }
        const auto k = static_cast<std::size_t>(d + 5);
        t.e[k] = text;
        if (printflag7 && cfg.eighthsoption && app.metricmode && other) {
            // A quarter written as a digit ("3-031") is read as such, a fraction character as that.
            const std::size_t dash = text.find('-');
            // Exactly three characters after the dash mean a quarter digit: "3-031" has its dash
            // at 1 and size 5, so it counts; "3-03" has size 4 and does not.
            const bool quarterdigit = dash != std::string::npos && text.size() == dash + 4;
            t.eighths[k] = lengthtofractioninch(value, text, quarterdigit);
            t.e[k] = text;
        }
    }
    // Four blanks precede the placeholder, so one of two characters fills the same six-character
    // width as a weight.
    t.e[17] = weightshidden() ? std::string()
              : unworked       ? std::string(6 - 2, ' ') + unworkedfigure
                               : numbertowidth(v.weight, 6);
    row = static_cast<std::int16_t>(row + 1);
    ++rowssince;
    printrow(t);
    drawrowrule(rowline(), 0, 100, true);
    // The last bent line does not open a page itself. When it ends within five rows of the page
    // end it clears bentcount, which makes straightsection start on a new page. With 30 rows per
    // page that happens from row 25 on, while an earlier line breaks the page at row 29, or at
    // heavyend whatever the row.
    if (i == lastbent) {
        if (row >= rowsperpage - 5) {
            bentcount = 0;
            rowssince = 0;
        }
    } else if (row >= rowsperpage - 1 || i == heavyend) {
        rowssince = 0;
        newpage();
    }
    prevsize = line.szgr.str();
}

// --- Straight bars ------------------------------------------------------------------------

void layout::placestraight(std::int32_t i, bool& flush) {
    // Puts line i into the slots together with its heading (-i) or size spacer (0). Entries go in
    // as a whole or not at all: with one slot left and two needed, nothing is stored and flush
    // asks the caller to print the block and try again.
    flush = false;
    const barline& line = lines[static_cast<std::size_t>(i)];
    bool sizechange = false;
    if (i > 1) {
        const barline& before = lines[static_cast<std::size_t>(i) - 1];
        // The spacer depends on the line directly before in the list, and is given only when that
        // line is itself a straight bar of another size.
        sizechange = !sametext(before.szgr.str(), line.szgr.str()) && rebarsizeonline(before) && !isbentline(before);
    }
    const bool vary = startsnewvarygroup(lines, i) && !r.varysuppress;
    std::vector<std::int32_t> entries;
    if (vary)
        entries.push_back(-i);
    else if (sizechange)
        entries.push_back(0);
    entries.push_back(i);
    // Slot 0 is unused, so the capacity is one less than the vector's size.
    const auto length = static_cast<int>(slotlist.size()) - 1;
    if (slotcount + static_cast<int>(entries.size()) > length) {
        flush = true;
        return;
    }
    for (std::int32_t e : entries) slotlist[static_cast<std::size_t>(++slotcount)] = e;
}

void layout::printblock() {
    const int length = static_cast<int>(slotlist.size()) - 1;
    // Rounded up to whole rows and filled down the columns: 7 entries give 3 rows, with slots 1, 4
    // and 7 side by side in the first. The remaining slots, 8 and 9 here, are drawn too as long as
    // they lie inside the list.
    const int rows = (slotcount + 2) / 3;
    const auto line = deliveryrows_detail::rowline();
    for (int c = 1; c <= 3; ++c) printqtysizelenmarkhdr(static_cast<std::int16_t>((c - 1) * 34), line);
    for (int k = 1; k <= rows; ++k)
        for (int c = 1; c <= 3; ++c) {
            const int n = k + (c - 1) * rows;
            if (n <= length)
                deliverystraightslot(lines, slotlist[static_cast<std::size_t>(n)], c, k, printweightunits[0],
                                     r.call.gradetext);
        }
    // The slots are placed relative to row, which this method does not change; the caller adds
    // blockrows, the slot rows plus 2, to get past the block.
    blockrows = rows + 2;
}

void layout::straightsection() {
    // bentcount is 0 when there were no bent lines or when printedline cleared it for want of
    // room.
    if (bentcount == 0) newpage();
    bentcount = 0;
    makeslots();
    for (std::int32_t i = 1; i <= laststraight; ++i) {
        values(i);
        const barline& line = lines[static_cast<std::size_t>(i)];
        const bool placeable = !labourline(i) && rebarsizeonline(line) && !isbentline(line);
        // A second attempt is needed when the first finds too little room: the block is printed,
        // the slots are renewed and the same line is placed again. Lines that are not straight
        // bars place nothing and go round once.
        for (int attempt = 0; attempt < 2; ++attempt) {
            bool flush = false;
            if (placeable) placestraight(i, flush);
            const int length = static_cast<int>(slotlist.size()) - 1;
            if ((flush || slotcount >= length) && slotcount > 0) {
                printblock();
                // A line that did not fit still needs a page, also when it is the last.
                if (i != laststraight || flush) {
                    newpage();
                    rowssince = 0;
                }
                row = 0;
                makeslots();
            }
            if (!flush) break;
        }
    }
    if (slotcount > 0) printblock();
    // Sets the row for the next section. On page 1 it counts from rowafterblocks; with bent lines
    // it adds their rows since the last page break and 2 more. On a later page with 10 such rows
    // and 9 slots, blockrows is 5 and row becomes 17. With rowssince 0 the plain sum stands.
    row = static_cast<std::int16_t>(row + blockrows);
    if (!hasbent && page == 1) row = static_cast<std::int16_t>(rowafterblocks + blockrows);
    if (hasbent) {
        if (page == 1)
            row = static_cast<std::int16_t>(rowafterblocks + blockrows + rowssince + 2);
        else if (rowssince != 0)
            row = static_cast<std::int16_t>(blockrows + rowssince + 2);
    }
}

// --- Accessories and mesh -------------------------------------------------------------------

void layout::accessorysection() {
    using namespace deliveryrows_detail;
    if (hasmesh) {
        rowtexts t;
        t.e[1] = "QTY";
        t.e[2] = "MESH";
        t.e[3] = "LENGTH";
        t.e[4] = "MARK";
        t.e[17] = weightshidden() ? std::string() : printwtunit;
        printrow(t);
        drawrowrule(rowline(), 0, 100, true);
        row = static_cast<std::int16_t>(row + 1);
    }
    for (std::int32_t i = 1; i <= ub; ++i) {
        barline& line = lines[static_cast<std::size_t>(i)];
        if (!isaccorweightedline(line) || rebarsizeonline(line)) continue;
        // Unlike in printedline, row here is the row about to be printed and is raised afterwards,
        // so the page is full only once row exceeds rowsperpage.
        if (row > rowsperpage) newpage();
        // The description has to be filled before the line's values and text are taken from it.
        if (cfg.parmline395 && isaccessoryline(line)) fillaccessorydesc(line);
        values(i);
        rowtexts t;
        t.e[1] = numbertowidth(v.qty, 5);
        if (v.weight != 0 && !weightshidden()) t.e[17] = numbertowidth(v.weight, 6);
        if (isaccline(line)) {
            // An accessory prints as one running text, so its quantity cell is emptied; its weight
            // stays in element 17 unless it is 0 or weights are hidden.
            t.e[1].clear();
            t.e[2] = accessorylinetext(line, printweightunits[0], false, false);
            printtextrow(t);
            drawrowrule(rowline(), 0, 100, false);
        } else {
            std::string size, name, grade;
            sizenamegrade(line.szgr.str(), r.call.gradetext, size, name, grade);
            t.e[2] = stripgrademarks(linecoatingtext(name, line));
            const bool other = printweightunits[0];
            std::string len = app.metricmode && other && roundlengthsoption() ? mmtofeetinchtext(v.printedlen)
                                                                              : lengthtotextother(v.printedlen, other);
            if (cfg.parmline143) len = quartertofraction(len);
            t.e[3] = len;
            t.e[4] = trimvalue(line.mark.str()) + labcodeinparens(line);
            printtextrow(t);
            drawrowrule(rowline(), 0, 100, true);
        }
        row = static_cast<std::int16_t>(row + 1);
    }
}

// --- Notes and signatures -------------------------------------------------------------------

void layout::notesblock() {
    if (cfg.parmline576) return;
    const int last = notes.last;
    if (last == 0) return;
    // A copy, so that the fab date put in front of note 1 does not stay in the stored notes and
    // pile up when the block is printed again.
    std::array<std::string, 11> n = notes.notes;
    // Leaving the date out of the counting pass does not change the page total, since note 1 takes
    // one row either way.
    if (cfg.tagvariation20 && printdrawing) n[1] = "FAB DATE: " + trimvalue(currelline.datetofab.str()) + "  " + n[1];
    if (cfg.parmline250) {
        std::string joined;
        for (int k = 1; k <= last; ++k) joined += n[static_cast<std::size_t>(k)];
        textrow(joined);
        row = static_cast<std::int16_t>(row + 1);
    } else {
        for (int k = 1; k <= last; ++k) {
            textrow(n[static_cast<std::size_t>(k)]);
            row = static_cast<std::int16_t>(row + 1);
        }
    }
    row = static_cast<std::int16_t>(row + 1);
}

void layout::signatureblock() {
    if (!cfg.parmline71) return;
    std::int16_t count = 0;
    std::string received = receivedbyblock(count);
    // The blanks replace the received-by text, whose place is taken by the Spanish lines below,
    // and keep the print date to the right.
    if (app.custswitch03) received = std::string(120, ' ');
    const std::string longdate = longdatetime(system_date_text());
    // "Sunday, Mar 1 2026 12:00 AM": the date part without the time.
    const std::string date = longdate.size() > 9 ? longdate.substr(0, longdate.size() - 9) : longdate;
    std::string printed = "Report Printed " + date;
    if (!cfg.parmline529) printed += " " + QLocale::c().toString(QTime::currentTime(), "hh:mm AP").toStdString();
    textrow(received + std::string(cfg.parmline139 ? 10 : 12, ' ') + printed);
    if (!app.custswitch03) return;
    const std::string spanish[4] = {
        std::string(12, ' ') + "DESPACHO POR" + std::string(60, ' ') + "FECHA",
        std::string(12, ' ') + "CHOFER" + std::string(74, ' ') + "PLACA",
        std::string(12, ' ') + "RECIBIDO POR" + std::string(63, ' ') + "FECHA",
        std::string(12, ' ') + "FIRMA Y SELLO DE CLIENTE",
    };
    for (const std::string& text : spanish) {
        row = static_cast<std::int16_t>(row + 1);
        textrow(text);
    }
}

} // namespace tlv::delivery
