// Style 36: eight ruled tags to a Letter sheet, two columns of four; the letterhead block and
// the release symbols, or with customer switch 32 the firm's own heading, the bottom text of
// the tag's bar list and every text in the release's second colour.
#include "common/colour.h"
#include "common/dimletters.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/bendshape.h"
#include "records/jobline.h"
#include "store/letterheads.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/tagpage.h"
#include "tags/texttags.h"
#include "tags/tagtextclear.h"

#include <algorithm>
#include <cmath>

namespace tlv {

namespace {

struct boxrow {
    double x1, y1, x2, y2;
};

// The size of the looked-up bottom text: 48 points for up to 4 characters that fit 17 tenths,
// else the first of 42, 38, 34 that fits, else 28.
float bottomtextsize(const std::string& text) {
    setboldarialfont(48, 0);
    if (text.size() <= 4 && currentwholewidth(text) <= 17) return 48;
    for (float pt : {42.0f, 38.0f, 34.0f}) {
        setboldarialfont(pt, 0);
        if (currentwholewidth(text) <= 17) return pt;
    }
    return 28;
}

} // namespace

void printtagstyle36(tagfieldarray& f, tagbendset& bendset, bool) {
    printdoc& doc = VSPrinter();
    const bool firm = app.custswitch32;
    const printcolour c = firm && !isblank(tagfield(f, 63)) ? printcolourvalue(tagfield(f, 63)) : 0;
    const double Y0 = -10 * cfg.tagoffsetx + 0.3;
    double X = -10 * cfg.tagoffsety + 0.25;
    const tagsheetslot s = tagslot(tagnumber(), tagrunvalue);
    if (s.slot % 2 == 0) X += 42.5;
    const double Y = Y0 + ((s.slot - 1) / 2) * 10.0 * 11 / 4;
    if (s.slot == 1) tagpagestep();
    // Its quarter of its column of the sheet.
    const double slottop = ((s.slot - 1) / 2) * 10.0 * 11 / 4;
    settagarea(s.slot % 2 == 0 ? 42.5 : 0, slottop, s.slot % 2 == 0 ? 0 : 42.5, slottop + 10.0 * 11 / 4);
    tagframehome();
    auto row = [&](double r) { return tagrowy(Y, r); };
    auto bold = [&](std::string_view t, double x, double y, float pt) { printboldtextat(t, x, y, pt, c); };

    // Release symbols.
    if (!firm) {
        const std::string& first = tagfield(f, 62);
        if (!isblank(first)) {
            const printcolour sc = printcolourvalue(tagfield(f, 61));
            if (sc != 0) doc.set_colormode(2);
            setboldarialfont(65, 0);
            printboldtextat(first, X + 21, row(0.15), 65, sc);
        }
        if (!isblank(tagfield(f, 64))) {
            const printcolour sc = printcolourvalue(tagfield(f, 63));
            if (sc != 0) doc.set_colormode(2);
            setboldarialfont(65, 0);
            printboldtextat(tagfield(f, 64), X + currentwidth(first) + 22, row(0.15), 65, sc);
        }
    }

    // Frame: the firm heading, the boxes and the cell labels.
    if (firm) {
        setboldarialfont(24, 0);
        doc.set_brushstyle(0);
        doc.set_brushcolor(namedcolourvalue("BLACK"));
        doc.set_textcolor(namedcolourvalue("WHITE"));
        doc.textbox(" Tovrin", (X + 1.5) * 144, (Y + tagrow * 5 / 6) * 144, 2300, 450, box_align::left,
                    box_valign::top, true);
        doc.set_textcolor(0);
        setboldarialfont(24, 0);
        bold(" Materials", X + 1.5, row(2.35), 24);
        bold(tagheadingphone, X + 2.5, row(4.5), 12);
    }
    const boxrow always[] = {{0.15, 0.15, 3.65, 2.5}};
    const boxrow heading[] = {{0.15, 0.15, 3.65, 0.75}, {0.15, 0.15, 3.65, 0.95}, {0.15, 0.15, 1.75, 0.95}};
    const boxrow letterheadcells[] = {
        {0.15, 0.15, 1.9, 0.55}, {0.15, 0.15, 1.9, 0.75}, {0.15, 0.15, 1.9, 0.95}, {0.15, 2.05, 3.5, 2.2}};
    const boxrow bottom[] = {{0.15, 2.05, 0.85, 2.5}, {0.15, 2.05, 1.35, 2.5},   {0.15, 2.05, 1.9, 2.5},
                             {0.15, 2.05, 2.3375, 2.5}, {0.15, 2.05, 2.775, 2.5}, {0.15, 0.15, 3.65, 0.95},
                             {1.9, 1.8, 3.65, 2.05},    {2.775, 1.8, 3.65, 2.05}};
    for (const auto& b : always) tagboxthick(b.x1, b.y1, b.x2, b.y2, X, Y);
    if (firm)
        for (const auto& b : heading) tagboxthick(b.x1, b.y1, b.x2, b.y2, X, Y);
    else
        for (const auto& b : letterheadcells) tagboxthick(b.x1, b.y1, b.x2, b.y2, X, Y);
    // A length in millimetres has no feet, inches and quarters: its three cells are one, under
    // the caption MM.
    const bool millimetres = app.metricmode;
    for (const auto& b : bottom)
        if (!millimetres || (b.x2 != 1.9 && b.x2 != 2.3375) || b.y1 != 2.05)
            tagboxthick(b.x1, b.y1, b.x2, b.y2, X, Y);
    // The captions stand high enough in their cells for a "Q"'s tail to keep 0.7 point of white
    // above the rule, the weight's caption as far above its own.
    bold("WEIGHT", X + 30, Y + 19.6, 5);
    const double captions = Y + 20.55;
    bold("QUANTITY", X + 2, captions, 8);
    bold("SIZE", X + 9.5, captions, 8);
    if (millimetres) {
        bold("MM", X + 19.5, captions, 8);
    } else {
        bold("FEET", X + 15, captions, 8);
        bold("INCH", X + 20, captions, 8);
        bold("QTR", X + 24, captions, 8);
    }
    bold("MARK", X + 30, captions, 8);

    // Item lines or the bend picture. The dimension lines below print the texts the tag
    // brought, not the picture's.
    const tagbendset dims = bendset;
    if (tagisitem(f)) {
        tagtextxycolor(c, tagfield(f, 58), X + 2, row(6));
        tagtextxycolor(c, tagfield(f, 59), X + 2, row(7.5));
        tagtextxycolor(c, tagfield(f, 60), X + 2, row(9));
    } else {
        drawbendshape(bendset, tagpicturetwips(X + 21), tagpicturetwips(Y + 9.5), 0.5, false, true, "");
        if (tagisstraight(dims)) bold(tagfield(f, 4), X + 26, Y + 11.5, 8);
    }

    // Texts.
    resetprintfont();
    if (!firm) {
        letterhead lines;
        getletterhead(lines, curjobline.companyindex, false);
        const std::string header[] = {trimvalue(lines[1]), trimvalue(lines[4]), trimvalue(tagfield(f, 7)),
                                      trimvalue(tagfield(f, 8))};
        for (int n = 0; n < 4; ++n) {
            // Measured in the font the previous text left behind (Courier 12).
            const float pt = currentwidth(header[n]) > 16 ? 10 : 12;
            // Inside its cell, which ends at 1.9 inches: smaller still when it would cross it.
            tagboldfit(header[n], X + 2, Y + 1.7 + 2 * n, pt, 16.5, c);
        }
    } else {
        const std::string d = trimvalue(tagfield(f, 8));
        float pt = 12;
        for (;;) {
            setboldarialfont(pt, 0);
            if (pt <= 4 || currentwidth(d) < 18) break;
            pt -= 2;
        }
        if (pt < 4) pt = 4;
        bold(d, X + 18, row(4.5) + (12 - pt) * 0.095, pt);
    }
    printplaintextat(trimvalue(tagfield(f, 38)), X + 21, Y + 18, 14, c);
    // Inside its cell, which ends at 3.65 inches.
    tagboldfit(trimvalue(replaceall(tagfield(f, 35), "LB", "")), X + 30, Y + 18, 12, 6, c);
    // Inside the tag's right side (3.65 inches): a tag number of five figures is set smaller.
    tagboldfit(trimvalue(tagfield(f, 32)), X + 31, Y + 16.75, 8, 36.5 - 0.5 - 31, c);
    // The values' row: the 24-point figures keep 0.7 point of white under the captions' rule;
    // a value set at 14 points (four figures of pieces, three of feet) moves down to keep the
    // same white, its top standing higher in its line than a 24-point figure's.
    const double values = Y + 21.55;
    const double captionrule = Y + 22 + 15.0 / 144, footrule = Y + 25;
    auto value = [&](const std::string& text, double x, float pt) {
        double y = values;
        if (pt < 24) pt = static_cast<float>(tagboldsizebetween(text, pt, y, captionrule, footrule));
        bold(text, x, y, pt);
    };
    const std::string qty = trimvalue(tagfield(f, 2));
    setboldarialfont(24, 0);
    value(qty, X + 2, currentwidth(qty) > 6 ? 14 : 24);
    const std::string size = trimvalue(replaceall(tagfield(f, 3), "#", ""));
    setboldarialfont(24, 0);
    const double sizewidth = currentwidth(size);
    if (sizewidth <= 4.5) // two figures stand as far from the cell's right rule as from its left one
        bold(size, std::min(X + 9.5, X + 8.5 + (5 - sizewidth) / 2), values, 24);
    else // inside its cell, which ends at 1.35 inches
        tagboldfit(size, size.size() > 4 ? X + 8.5 : X + 9.5, Y + 22.5, 12, X + 13 - (size.size() > 4 ? X + 8.5 : X + 9.5), c);

    // Feet, inches and quarter of a length written F-IIq.
    const std::string length = trimvalue(tagfield(f, 4));
    const std::size_t dash = length.find('-');
    const bool feetinch = dash != std::string::npos && dash >= 1;
    if (millimetres) tagboldfit(length, X + 14, values, 24, 13.25, c); // across the one cell to 2.775 in
    const std::string feet = feetinch ? length.substr(0, dash) : std::string();
    const std::string rest = feetinch ? length.substr(dash + 1) : std::string();
    setboldarialfont(24, 0);
    value(feet, X + 14, currentwidth(feet) > 4.5 ? 14 : 24);
    std::string quarter = rest.size() > 2 ? rest.substr(2, 1) : std::string();
    if (!quarter.empty()) {
        if (quarter == cfg.labelstring1) quarter = "2";
        else if (quarter == cfg.labelstring2) quarter = "1";
        else if (quarter == cfg.labelstring3) quarter = "3";
    }
    setboldarialfont(24, 0);
    if (quarter == "1" || quarter == "2" || quarter == "3") bold(quarter, X + 24, values, 24);
    const std::string inches = rest.substr(0, 2);
    // Two figures of the inches stand clear of both rules of their cell (1.9 to 2.3375 inches).
    value(inches, X + 19.3, currentwidth(inches) > 4.5 ? 14 : 24);
    tagboldfit(trimvalue(tagfield(f, 5)), X + 28.5, Y + 22.25, 14, 7.5, c); // inside the cell's right side

    // Bend type and the dimension lines.
    if (!isblank(dims[12]) && !sametext(dims[12], "STR")) {
        // Before the length's cell at 1.9 inches (a type of three characters).
        tagboldfit("BEND TYPE " + trimvalue(dims[12]), X + 8.25, Y + 18.9, 10, 19 - 0.5 - 8.25, c);
        int count = 0;
        for (std::int16_t i = 0; i <= 11; ++i) count += isblank(dims[static_cast<std::size_t>(i)]) ? 0 : 1;
        // The lines stand 1.6 tenths apart; a sixth line in a column would reach the bend
        // type's line, so six close up to end a tenth above it.
        setboldarialfont(12, 0);
        const double high = doc.textheight() / 144.0;
        const double step = count >= 6 ? std::min(1.6, (18.9 - 0.1 - high - 9.5) / 5) : 1.6;
        int n = 0;
        for (std::int16_t i = 0; i <= 11; ++i) {
            if (isblank(dims[static_cast<std::size_t>(i)])) continue;
            ++n;
            const std::string line = templatedimletter(i) + " = " + tagdimtext(dims[static_cast<std::size_t>(i)]);
            // The left column ends half a tenth before the right one; the right one before the
            // picture (a length of three figures of feet).
            if (n <= 6)
                tagboldfit(line, X + 2.5, Y + 9.5 + step * (n - 1), 12, count > 6 ? 10.5 - 0.5 - 2.5 : 21 - 0.5 - 2.5, c);
            else
                tagboldfit(line, X + 10.5, Y + 9.5 + step * (n - 7), 12, 21 - 0.5 - 10.5, c);
        }
    }

    // The bottom text of the tag's bar list.
    if (firm) {
        const printcolour lc = c > 0 ? c : printcolourvalue(tagfield(f, 61));
        if (lc != 0) doc.set_colormode(2);
        const std::string t = trimvalue(lookupdashpairtext(tagfield(f, 1), tagfield(f, 37)));
        printboldtextat(t, X + 19, Y + 1, bottomtextsize(t), lc);
    }
}

} // namespace tlv
