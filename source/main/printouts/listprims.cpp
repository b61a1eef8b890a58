// The list printouts' text, box and rule primitives.
#include "printouts/listprims.h"

#include "common/colour.h"
#include "common/listname.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "printouts/barlistnumbers.h"
#include "printouts/printoutstate.h"
#include "records/jobline.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"

#include <cmath>
#include <initializer_list>

namespace tlv {

namespace {

constexpr double colwidth = 144; // twips of a column
constexpr double lineheight = 180; // twips of a line

bool style(int s) { return cfg.barliststyle == s; }
bool style125() { return style(1) || style(2) || style(5); }

double listfontsize() {
    if (printunitprice) return 11;
    return cfg.printlinespacing > 0 ? cfg.printlinespacing : 7.2;
}

// A blank name leaves whatever font name the document already has, so in that case the name set by
// an earlier call carries over.
void setfontname(printdoc& doc, const std::string& name) {
    if (!isblank(name)) doc.set_fontname(name);
}

// The short feet-inch form a dimension column aligns by its inch digits: one or no feet digit,
// "-", two inch digits.
bool shortfeetinch(std::string_view t) {
    // "5-06" passes with its dash at 1 = 4 - 3, and "-06" with its dash at 0; "5-6" and "12-06"
    // fail. The lower size bound matters for a two-character text without a dash: 2 - 3 wraps
    // around to npos, which would equal the failed find.
    const auto dash = t.find('-');
    return t.size() <= 4 && t.size() >= 3 && dash == t.size() - 3;
}

// A row box: from half a line above the line to one and a half below it.
// A box is an outline: a filled one would hide the text already printed inside it.
void outlinebox(printdoc& doc, double x1, double y1, double x2, double y2) {
    // The brush is read first and put back after the box, so a caller's own brush style survives.
    const std::int16_t brush = doc.brushstyle();
    doc.set_brushstyle(1);
    doc.drawrectangle(x1, y1, x2, y2);
    doc.set_brushstyle(brush);
}

void rowbox(printdoc& doc, double line, double x1, double x2) {
    const double y = line * lineheight + printtopoffset;
    outlinebox(doc, x1 * colwidth, y - 90, x2 * colwidth, y + 270);
}

// Separators of a row at absolute columns (no offset added).
void rowseparators(printdoc& doc, double line, std::initializer_list<double> columns) {
    // The ends of each separator repeat the top and bottom of rowbox, so a change of the row
    // height has to be made in both and in vrule.
    for (double c : columns)
        doc.drawline(c * colwidth, line * lineheight + printtopoffset - 90, c * colwidth,
                     line * lineheight + printtopoffset + 270);
}
void rowseparator(printdoc& doc, double line, double column) { rowseparators(doc, line, {column}); }

} // namespace

double listleftoffset() { return style(5) ? printxoffset5 : printxoffset; }

// The leading blank does the spacing in texts such as "Page" + strnumber(3), which gives "Page 3";
// a negative number would follow without a gap.
std::string strnumber(double n) { return (n >= 0 ? " " : "") + numtext(n); }

void setlistfont() {
    printdoc& doc = printtarget();
    setfontname(doc, cfg.listfontname);
    doc.set_fontsize(listfontsize());
}

void setprintfont() {
    printdoc& doc = printtarget();
    setfontname(doc, cfg.printfontname);
    // The bound is exclusive: a preference of exactly 7 prints at 10.5 points, not at 7.
    doc.set_fontsize(cfg.printfontsize > 7 ? cfg.printfontsize : 10.5);
}

void setheaderfont() {
    printdoc& doc = printtarget();
    setfontname(doc, cfg.listfontname);
    doc.set_fontsize(10.5);
}

void printtextat(std::string_view text, double column, double line, bool right) {
    if (printpageflags[1] != 0) return;
    printdoc& doc = printtarget();
    // The font has to be set before any textwidth call below, because right alignment subtracts
    // the width measured in the current font.
    setlistfont();
    double x = column * colwidth;
    const double y = line * lineheight + printtopoffset;
    std::string t(text);
    // This test comes before the right-aligned case, so the sketch note starts at the column even
    // when the caller asked for right alignment.
    if (printsketchnote && t.find("See special sketch") != std::string::npos) {
        t = trimvalue(t);
    } else if (right) {
        t = ltrimnul(t);
        // Only the measured text gets the extra "2"; the printed one stays t, which leaves one
        // digit's width free at its right.
        if (printsketchnote && shortfeetinch(t))
            x -= doc.textwidth("2" + t);
        else
            x -= doc.textwidth(t);
    }
    doc.set_currenty(y);
    doc.set_currentx(x + listleftoffset() * colwidth);
    // The colour is looked up for each text from the current job line and set back to 0
    // afterwards, so later texts do not inherit it.
    const bool coloured = style125() && cfg.parmline313;
    if (coloured) doc.set_textcolor(colourvaluebyname(curjobline.jobcolor.str()));
    doc.text(t);
    if (coloured) doc.set_textcolor(0);
}

void printtextatcolif(bool flag, std::string_view text, double column, double line, bool right) {
    if (flag) printtextatcol(text, column + printcolumnoffset, line, right);
}

// x0 keeps the unshifted column while x moves with the alignment. The fraction is anchored on x0,
// so it stands in the same place however wide the text is.
void printtextatcol(std::string_view text, double column, double line, bool right) {
    printdoc& doc = printtarget();
    setprintfont();
    const double x0 = column * colwidth;
    double x = x0;
    const double y = line * lineheight + printtopoffset;
    std::string t(text);
    if (right) {
        t = ltrimnul(t);
        if (printsketchnote) {
            if (cfg.parmline140 == 0 && shortfeetinch(t)) {
                x -= doc.textwidth("2" + t);
            } else {
                x = x - doc.textwidth(t) + cfg.parmline140 * 1440;
                if (printcount > 0) x -= doc.textwidth("2");
            }
        } else {
            x -= doc.textwidth(t);
        }
    }
    // This further 72 twips makes room for the fraction and applies to left-aligned texts as well.
    if (printcount > 0) x -= 72;
    doc.set_currentx(x);
    doc.set_currenty(y);
    doc.text(t);
    // With printcount 3 this builds "3/8" from a small 3, a slash and a lower 8. The slash rises
    // 144 twips over a width of 144, so it stands at 45 degrees. The font size is restored at the
    // end, while the pen width goes back to 0.
    if (printcount > 0) {
        const double size = doc.fontsize();
        doc.set_fontsize(6.5);
        doc.set_currentx(x0 - 158.4);
        doc.set_currenty(y);
        doc.text(std::to_string(printcount));
        doc.set_penwidth(5);
        doc.drawline(x0 - 158.4, y + 208.8, x0 - 14.4, y + 64.8);
        doc.set_penwidth(0);
        doc.set_currentx(x0 - 72);
        doc.set_currenty(y + 100.8);
        doc.text("8");
        doc.set_fontsize(size);
    }
}

void printpasstextat(std::string_view text, double column, double line, bool right) {
    if (!printshowmarks) return;
    printdoc& doc = printtarget();
    setheaderfont();
    double x = column * colwidth;
    std::string t(text);
    if (right) {
        t = ltrimnul(t);
        // The width of "2" + t is only measured, as in printtextat, so short dimensions line up
        // here too.
        x -= doc.textwidth(printsketchnote && shortfeetinch(t) ? "2" + t : t);
    }
    doc.set_currentx(x);
    doc.set_currenty(line * lineheight + printtopoffset);
    doc.text(t);
}

// The offset is always printxoffset, even in style 5, where listleftoffset() would give
// printxoffset5.
void drawvline(double column, double top, double bottom) {
    const double x = (column + printxoffset) * colwidth;
    printtarget().drawline(x, top + printtopoffset, x, bottom + printtopoffset);
}

namespace {
// The two ends match those of rowbox; printtopoffset is left out here because drawvline adds it.
void vrule(double line, double column) { drawvline(column, line * lineheight - 90, line * lineheight + 270); }
} // namespace

void drawrowrule(std::int16_t line, double column1, double column2, bool separators) {
    if (!printdrawing) return;
    const double o = printcolumnoffset;
    rowbox(printtarget(), line, column1 + o, column2 + o);
    if (!separators) return;
    for (double c : {6.0, 16.0, 25.0, 33.0, 38.0}) vrule(line, o + c);
    // These rules cut the span from 38 to 100 into twelve equal columns: the first stands at 43.17
    // and the last at 94.83.
    for (int i = 1; i <= 11; ++i) vrule(line, o + 38 + 31.0 * i / 6);
}

// The schedules override the caller's columns before the box is drawn: the bend schedule replaces
// both ends, the dot schedule only the right one. The branches below are tested in order, so the
// laser layout wins over the paged layout, and that over the unit pricing list.
void drawstylegridlines(std::int16_t line, double column1, double column2, bool separators) {
    if (style(3)) return;
    if (printbendschedule) {
        column1 = 3.5;
        column2 = 71.25;
    } else if (printdotschedule) {
        column2 = 71.25;
    }
    printdoc& doc = printtarget();
    const double l = listleftoffset();
    rowbox(doc, line, l + column1, l + column2);
    if (!separators) return;
    // Separators stand at L + the layout's columns, as the box does.
    const auto at = [&](double c) { rowseparator(doc, line, l + c); };
    if (printlaserlayout) {
        for (double c : {3.5, 9.5, 14.0, 17.5, 23.0, 27.25}) at(c);
        // Eleven rules at twelfths of the span from 27 to 76, from 31.08 to 71.92.
        for (int i = 1; i <= 11; ++i) at(27 + 49.0 * i / 12);
    } else if (printpageflags[0] != 0) {
        at(5);
        if (printrelcolor) {
            at(9);
            at(15);
        } else {
            at(11);
            at(17);
        }
        at(23);
        at(27.25);
        // The first choice spaces eleven rules evenly from 31.625 to 72.125. The other makes the
        // first dimension column wider, from 32.55 to 38.1, and then goes on in steps of 4.05 to
        // 70.5.
        if (app.custswitch17 && !cfg.parmline134 && !choiceset(8)) {
            for (int i = 0; i <= 10; ++i) at(31.625 + 4.05 * i);
        } else {
            at(32.55);
            for (int i = 2; i <= 10; ++i) at(30 + 4.05 * i);
        }
    } else if (printunitprice) {
        for (double c : {7.0, 14.5, 50.0, 58.0, 69.0}) at(c);
    } else {
        at(style(2) || style(5) ? 4 : 3.5);
        // This rule follows column1 after the schedule override, so in a bend schedule it stands
        // at 3.5 + 1.5 = 5.
        if (printstyle1rules) at(column1 + 1.5);
        if (style(5) && cfg.parmline410) {
            for (double c : {9.5, 14.5, 19.5, 26.5}) at(c);
            for (int i = 0; i <= 11; ++i) at(30.35 + 3.75 * i);
        } else {
            for (double c : {11.0, 16.5, 23.0, 27.0}) at(c);
            // The last of these rules falls on 27.25 + 44 = 71.25, the right edge the two
            // schedules give their box.
            for (int i = 1; i <= 11; ++i) at(27.25 + 4.0 * i);
        }
    }
}

void drawboxmargin(std::int16_t line, double column1, double column2, double n) {
    if (!printdrawing) return;
    drawbox(line, column1 + printcolumnoffset, column2 + printcolumnoffset, n);
}

// With n = 1 the box equals a row box, y - 90 to y + 270; each further line adds 180 twips at the
// bottom.
void drawbox(std::int16_t line, double column1, double column2, double n) {
    const double y = line * lineheight + printtopoffset;
    outlinebox(printtarget(), column1 * colwidth, y - 90, column2 * colwidth, y + lineheight * n + 90);
}

void drawheadbox(std::int16_t line, double column, bool separators) {
    if (!printdrawing) return;
    const double c = column + printcolumnoffset;
    rowbox(printtarget(), line, c, c + 32);
    if (!separators) return;
    for (double s : {4.5, 9.5, 16.75, 26.0}) vrule(line, c + s);
}

// The box needs printxoffset added here, while vrule gets it from drawvline. The width of 25
// equals the shift blockslot gives per block, so neighbouring blocks meet at their edges.
void drawblockrowbox(std::int16_t line, double column, bool separators) {
    rowbox(printtarget(), line, column + printxoffset, column + printxoffset + 25);
    if (!separators) return;
    if (printstyle1rules) vrule(line, column + 1.5);
    for (double s : {4.5, 9.5, 14.75, 20.5}) vrule(line, column + s);
}

void drawsummaryrowbox(std::int16_t line, double column1, double column2) {
    printdoc& doc = printtarget();
    const double l = listleftoffset();
    rowbox(doc, line, l + column1, l + column2);
    for (double s : {10.0, 25.0, 42.0, 59.0}) rowseparator(doc, line, l + s);
}

void drawcolrules(std::int16_t line, double column1, double column2) {
    if (!printdrawing) return;
    const double o = printcolumnoffset;
    rowbox(printtarget(), line, column1 + o, column2 + o);
    vrule(line, o + 10);
    // With linlabel the space between 10 and 77 is cut by three rules, otherwise by two. The rules
    // are measured from the offset and not from column1, so they stay put when the box's left end
    // changes.
    if (cfg.linlabel) {
        for (double s : {27.0, 44.0, 61.0}) vrule(line, o + s);
    } else {
        for (double s : {31.0, 54.0}) vrule(line, o + s);
    }
    vrule(line, o + 77);
}

void drawcolrulesalt(std::int16_t line, double column1, double column2) {
    if (!printshowmarks) return;
    printdoc& doc = printtarget();
    rowbox(doc, line, column1, column2);
    rowseparators(doc, line, {column1 + 10, column1 + 31, column1 + 54, column1 + 77});
}

void printcolumnheads(const fivetexts& texts, std::int16_t column, std::int16_t line, bool qtyleft) {
    static constexpr double at[6] = {0, 4, 9, 16, 18, 31};
    for (int i = 1; i <= 5; ++i) {
        // Trailing blanks and NULs go first, so a right-aligned heading ends on its last visible
        // character.
        const std::string t = rtrimnul(texts[static_cast<std::size_t>(i)]);
        if (isblank(t)) continue;
        const bool right = i != 4 && !(i == 1 && qtyleft);
        printtextatcolif(printdrawing, t, column + at[i], line, right);
    }
}

namespace {
// An empty heading is skipped by printcolumnheads, but its column is still ruled by drawheadbox.
std::string weightunitheading() { return cfg.parmline340 || choiceset(8) ? std::string() : printwtunit; }
} // namespace

void printqtysizelenmarkhdr(std::int16_t column, std::int16_t line) {
    const fivetexts texts = {"", "QTY", "SIZE", "LENGTH", "MARK", weightunitheading()};
    printcolumnheads(texts, column, line, false);
    drawheadbox(line, column, true);
}

void printbarlistblockrow(const fivetexts& texts, std::int16_t column, std::int16_t line) {
    static constexpr double at[6] = {0, 4, 8, 14, 15, 24};
    printtextat("", 0, 0, false);
    for (int i = 1; i <= 5; ++i) {
        const std::string t = rtrimnul(texts[static_cast<std::size_t>(i)]);
        if (isblank(t)) continue;
        double c = column + at[i];
        // The right end of a long size moves from 8 to 9.5 columns, which gives the text more room
        // on its left.
        if (i == 2 && style(1) && trimvalue(t).size() >= 5) c += 1.5;
        const bool right = i != 4 && !(i == 1 && printpending);
        printtextat(t, c, line, right);
    }
}

void printbarlistblockhead(fivetexts& texts, std::int16_t column) {
    texts = {"", "QTY", "SIZE", "LNGTH", "MARK", printwtunit};
    printbarlistblockrow(texts, column, printrowheight);
    drawblockrowbox(printrowheight, column, true);
}

// Callers may call this at any time, since printnewpage guards it and is cleared at the end. The
// page count advances and the row counters restart even where no number prints, as in the bend and
// dot schedules.
void printpagenumber() {
    if (!printnewpage) return;
    ++printflags[0];
    const std::int16_t page = printflags[0];
    if (!printbendschedule && !printdotschedule) {
        if (cfg.parmline37 > 0) {
            // Only a drawn page takes a running number; the file keeps the next one.
            if (!countingpass() && printpageflags[1] == 0)
                if (const std::optional<std::int16_t> n = barlistnumberforpage())
                    printtextat("Bar List No:" + strnumber(*n), 75, 7, true);
        } else if (style(5)) {
            printtextat("Page" + strnumber(page), 75, 8.4, true);
        } else if (style(3)) {
            printtextat(strnumber(page), 75, 4, true);
        } else if (printlaserlayout) {
            const std::string name = relnamesuffix(currelline.Releasenumber.str());
            // The number moves right to clear a long release name: a four-character name puts it
            // at 69 + 0.75 x 2 = 70.5, one of two or fewer at 68.
            const double column = name.size() > 2 ? 69 + 0.75 * (static_cast<double>(name.size()) - 2) : 68;
            printtextat(strnumber(page), column, 7.004, false);
        } else if (printpageflags[0] != 0) {
            printtextat("Page" + strnumber(page) + " of" + strnumber(printpageflags[2]), 75, 9.1, true);
        } else {
            printtextat("Page" + strnumber(page), 75, 7, true);
        }
    }
    printnewpage = false;
    printflags[1] = 0;
    printlinecount = 0;
}

// The count advances even while printshowmarks is off and printpasstextat prints nothing, so the
// numbering holds through such a pass.
void printpagenumof(std::int32_t total, double left, double down) {
    ++printflags[0];
    printpasstextat(strnumber(printflags[0]) + " of " + trimvalue(numtext(static_cast<double>(total))), 91 + left,
                    8.4 + down, false);
}

// n counts from 1. Row 33 is the last of the first block (shift 0, printrowheight + 66) and row 34
// opens the second (shift 25, printrowheight + 2).
void blockslot(std::int16_t n, std::int16_t& shift, std::int16_t& line) {
    const int k = (n - 1) / 33 + 1;
    shift = static_cast<std::int16_t>(25 * (k - 1));
    line = static_cast<std::int16_t>(printrowheight + 2 * (n - 33 * (k - 1)));
}

void pagecolumnshift(std::int16_t n, std::int16_t& shift, std::int16_t& line, double top, std::int16_t r) {
    if (n > r) {
        shift = 50;
        line = static_cast<std::int16_t>(std::lround(top + 2.0 * (n - r)));
    } else {
        shift = 0;
        line = static_cast<std::int16_t>(std::lround(top + 2.0 * n));
    }
}

} // namespace tlv
