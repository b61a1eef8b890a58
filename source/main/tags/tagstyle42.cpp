// Tag style 42: six ruled bundle tags a page in two columns of three. Each tag has a left
// part (job, customer and description rows, the release colour bar and symbols, the bend
// picture or item lines, a bottom band of labelled cells, the firm name up its left column)
// and a narrow right part repeating nine values under their captions.
#include "common/colour.h"
#include "common/materials.h"
#include "common/printprims.h"
#include "common/printsettings.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/bendshape.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "store/lastused.h"
#include "tags/ruledtags.h"
#include "tags/taghelpers.h"
#include "tags/tagpage.h"
#include "tags/tagrun.h"
#include "tags/tagtextclear.h"

#include <cmath>

namespace tlv {

namespace {

constexpr float T = 1.667f;
constexpr float CS = 6.5f;
// The counts a shop reads in the bottom band's cells (tag number, pieces, bundles): never
// below 8 points.
constexpr float FS = 8.0f;

struct form42 {
    form42(tagfieldarray& fields, tagbendset& b) : f(fields), bend(b) {}
    tagfieldarray& f;
    tagbendset& bend;
    double XB = 0, YB = 0, XR = 0;
    bool rem = false;
    bool item = false;

    const std::string& fld(int i) const { return tagfield(f, static_cast<std::size_t>(i)); }
    std::string t(int i) const { return trimvalue(fld(i)); }
};

void bold42(std::string_view text, double x, double y, float size, printcolour colour = 0) {
    printboldtextat(text, x, y, size, colour);
}

// The same inside its cell: set smaller in its place when it is wider than `room` tenths.
void bold42in(std::string_view text, double x, double y, float size, double room, printcolour colour = 0) {
    tagboldfit(text, x, y, size, room, colour);
}

// A text that ends at x.
void boldright(std::string_view text, double x, double y, float size, printcolour colour = 0) {
    bold42(text, x - boldwidth(text, size), y, size, colour);
}

// The size text of the data row and the tail the right column adds to it.
ruledsize sizetext(const form42& g) { return ruledsplitsize(g.fld(3), true); }

std::string tagnumbertext(const form42& g) { return ruledshorttag(g.fld(32), true); }

void textspart(form42& g) {
    const double XB = g.XB, YB = g.YB;
    settagfont();
    bold42(g.fld(7), XB + 6, YB + 2.0, 10);
    bold42(g.fld(6), XB + 6, YB + 4.7778, 10);
    bold42in(g.fld(8), XB + 6, YB + 7.5556, 10, 24.5); // its cell ends at 3.1 inches
    if (!isblank(g.fld(65))) {
        printdoc& d = VSPrinter();
        d.set_brushstyle(0);
        d.set_brushcolor(printcolourvalue(g.fld(65)));
        d.drawrectangle((XB + 32) / 10 * 1440, (YB / 10 + T * 0.8 / 6) * 1440, (XB + 42) / 10 * 1440,
                        (YB / 10 + T * 1.2 / 6) * 1440);
    }
    // Each value ends half a tenth inside its cell.
    bold42in(trimvalue(currelline.relbiditem.str()), XB + 37.5, YB + 18.75, CS, 5);
    bold42in(g.t(54), XB + 37.5, YB + 20.75, CS, 5);
    bold42in(g.t(57), XB + 37.5, YB + 22.75, CS, 5);
    if (!hideweights) bold42in(g.t(35), XB + 37.5, YB + 24.75, CS, 5);
    bold42in(tagnumbertext(g), XB + 6, YB + 22.75, FS, 5.5);
    bold42in(replaceall(ucase(g.fld(52)), "PCS", ""), XB + 14, YB + 22.75, FS, 3.5);
    bold42in(trimvalue(replaceall(ucase(replaceall(ucase(g.fld(51)), "BDLS", "")), "BDL", "")), XB + 20, YB + 22.75,
             FS, 2.5);
    boldright(g.t(33), XB + 42, YB + 9.5, 9, printcolourvalue("RED"));
    if (!g.rem && !g.item && ucase(g.bend[12]).find("STR") != std::string::npos) bold42(g.t(4), XB + 15, YB + 13.5, 12);
    tagangletext(g.f, XB + 42, YB + 11, true, CS);
}

void headerpart(form42& g) {
    const double XB = g.XB, YB = g.YB, XR = g.XR;
    const double ysym = YB + 0.75 + T;
    if (!isblank(g.fld(62))) {
        const printcolour c = printcolourvalue(g.fld(61));
        // The release symbol stands in the symbol box, the load symbol right after it.
        bold42(g.fld(62), XB + 33, ysym, 44, c);
        bold42(g.fld(62), XB + XR + 45.25, ysym, 9, c);
    }
    if (!isblank(g.fld(64))) {
        const printcolour c = printcolourvalue(g.fld(63));
        const double w62 = std::nearbyint(boldwidth(g.fld(62), 44));
        bold42(g.fld(64), XB + 33 + w62, ysym, 44, c);
        bold42(g.fld(64), XB + XR + 46.25, ysym, 9, c);
    }
    // The printed date and the job number at 13 points stand a little above their rules,
    // clear of them (the tail of a "Q" or "J" too); at 11 points the job number keeps its
    // row's place, its letters clear of the cell's top rule.
    boldright(ruledprintedtext(), XB + 42, YB + 8.4, 6);
    // Each value ends half a tenth inside its cell.
    const bool longjob = g.t(37).size() > 6;
    // Up to 6 characters at 13 points, 0.22 tenth above its row: at 14 a "Q"'s tail would stand
    // on the rule below with no white between; so its letters keep white under the rule above.
    bold42in(g.t(37), XB + 8, YB + (longjob ? 20 : 19.78), longjob ? 11.0f : 13.0f, 6.5);
    bold42in(g.t(1), XB + 20, YB + 20, 11, 4.5);
    bold42in(g.t(5), XB + 28, YB + 20, 11, 8.5, printcolourvalue("Blue"));

    const ruledsize s = sizetext(g);
    const bool length4 = (cfg.parmline309 && !app.parmsossizemode) || cfg.parmline570;
    if (!g.item) {
        bold42in(g.fld(2), XB + 10, YB + 24, 14, 4.5);
        // A quarter tenth right of XB + 17: there its letters stood on the caption "SIZE".
        bold42in(s.main, XB + 17.25, YB + 24, 14, 5.25);
        // A quarter tenth right of XB + 24.5, clear of the caption "LEN" that ends there.
        bold42in(length4 ? g.t(4) : g.t(38), XB + 24.75, YB + 24, 14, 4.75);
        const std::string& grade = g.fld(36);
        if (ruledgradeshown(grade)) {
            printcolour c = ruledcoatingcolour(g.fld(10), printcolourvalue("Blue"));
            if (grade.find("706") != std::string::npos) c = printcolourvalue("RED");
            bold42in(grade, XB + 33.25, YB + 24, 14, 3.25, c);
        }
    }
    if (cfg.parmline149) {
        // Ending at 3.6 tenths, 1.3 inches wide at most, under its caption (bold 5 points at
        // 2.2 tenths, drawn with the form after it).
        const std::optional<taginkspan> caption = tagboldink("COMMENTS", YB + 22 + 0.02, 5);
        const double top = caption ? caption->bottom + taginkwhite : YB - 1.7 + T * 14.5;
        tagtextclear(g.t(67), XB + 36, std::max(top, YB - 1.7 + T * 14.5), true, 12,
                     {XB + 23, top, XB + 36.5, YB + 1.5 + T * 14.5}, printcolourvalue("RED"));
    }
    if (tagrunflags[0]) bold42(g.t(42), XB + XR + 33, YB + 10.3 * T - 1, 10);
    const std::string values[9] = {tagnumbertext(g), g.t(2), trimvalue(s.main + s.tail), g.t(36), g.t(4),
                                   g.t(38), g.t(5), trimvalue(g.fld(37) + "-" + g.fld(1)), g.t(35)};
    for (int k = 1; k <= 9; ++k)
        bold42in(values[k - 1], XB + XR + 40.5, YB + ((2.5 / 9) * (k - 1) + 0.1) * 10 + 1, 10,
                 53 - 0.5 - (XR + 40.5)); // the stub column's box ends at 5.3 inches
}

void rulespart(form42& g) {
    const double XB = g.XB, YB = g.YB;
    auto box = [&](double x1, double y1, double x2, double y2) { tagbox(x1, y1, x2, y2, XB, YB); };
    box(0.2, 0.1, 4.3, 2.6);
    box(0.2, 0.1, 0.5, 2.6);
    box(4.5, 0.1, 5.3, 2.6);
    for (int k = 1; k <= 8; ++k) box(4.5, 0.1, 5.3, (2.5 / 9) * k + 0.1);
    for (int k = 1; k <= 3; ++k) box(0.5, 0.1, 3.1, (2.5 / 9) * k + 0.1);
    box(0.5, 0.1, 4.3, 0.9333);
    const std::vector<double> lefts[4] = {
        {3.7, 3.0, 2.3, 1.5, 0.5}, {3.7, 2.3, 1.8, 1.2, 0.5}, {3.7, 2.5, 1.5, 0.5}, {3.7}};
    for (int k = 1; k <= 4; ++k)
        for (double x : lefts[k - 1]) box(x, 2.6 - 0.2 * k, 4.3, 2.8 - 0.2 * k);

    // Each caption stands a fiftieth of a tenth below the top of its cell, so that 0.7 point of
    // white keeps it off the cell's rule.
    auto cap = [](std::string_view text, double x, double y) { printboldtextat(text, x, y + 0.02, 5, 0); };
    cap("JOB NAME", XB + 6, YB + 0.7 * T);
    cap("RELEASE/LOAD SYMBOL", XB + 32.5, YB + 0.7 * T);
    cap("CUSTOMER", XB + 6, YB + (2.5 / 9) * 10 + 0.7 * T);
    cap("DESCRIPTION", XB + 6, YB + (2.5 / 9) * 20 + 0.7 * T);
    const char* right[9] = {"TAG NO", "QUANTITY", "SIZE", "GRADE", "LENGTH", "CUT LENGTH", "MARK", "JOB-REL", "WEIGHT"};
    for (int k = 1; k <= 9; ++k) cap(right[k - 1], XB + 45.5, YB + ((2.5 / 9) * (k - 1) + 0.1) * 10);
    cap("SAC", XB + 37.25, YB + 18);
    cap("CUSTOMER PO", XB + 37.25, YB + 20);
    cap("CUST. JOB NO", XB + 37.25, YB + 22);
    if (!hideweights) cap("WEIGHT", XB + 37.25, YB + 24);
    cap("JOB #", XB + 5.5, YB + 20);
    cap("RELEASE", XB + 15.5, YB + 20);
    cap("MARK", XB + 25.5, YB + 20);
    cap("TAG NO", XB + 5.5, YB + 22);
    cap("TOTAL PIECES", XB + 12.5, YB + 22);
    cap("TOT. BUNDL", XB + 18.25, YB + 22);
    cap("COMMENTS", XB + 23.5, YB + 22);
    cap("QUANTITY", XB + 5.5, YB + 24);
    cap("SIZE", XB + 15.5, YB + 24);
    cap("LEN", XB + 23.17, YB + 24); // 0.7 point of white after the rule that starts its cell
    cap("GRADE", XB + 30.5, YB + 24);

    // The firm name, centred on the column's middle, no wider than 2.2 inches.
    tagcompanyname = trimvalue(tagcompanyname);
    const std::string& name = tagcompanyname;
    float size = name.size() > 20 ? 14.0f : (name.size() > 10 ? 18.4f : 24.0f);
    double w = boldwidth(name, size);
    while (size > 2 && w > 22) {
        size -= 2;
        w = boldwidth(name, size);
    }
    printdoc& d = VSPrinter();
    d.set_textangle(900);
    bold42(name, XB + 2.5, YB + 25.5 - (24 - w) * 0.5, size);
    d.set_textangle(0);
}

void picturepart(form42& g) {
    const double XB = g.XB, YB = g.YB;
    if (g.rem) {
        bold42("REMS", XB + 6, YB + 6.1 * T, 18, printcolourvalue("RED"));
        bold42(g.fld(2) + " x " + g.fld(3) + " x " + g.fld(4), XB + 6, YB + 8.1 * T, 18);
        return;
    }
    if (!g.item) {
        tagbendset copy = g.bend;
        const auto x = static_cast<std::int32_t>(std::nearbyint((XB / 10 + 0.7) * 1440));
        const auto y = static_cast<std::int32_t>(std::nearbyint((YB / 10 + 1.15) * 1440));
        const double kept = cfg.tagpicturescale;
        cfg.tagpicturescale = 0.75;
        drawbendshape(copy, x, tagpicoffset(y), tagpicscale(), false, true, "");
        cfg.tagpicturescale = kept;
        settagfont();
        return;
    }
    tagtextxy(g.fld(58), XB + 8, YB + 6 * T);
    tagtextxy(g.fld(59), XB + 8, YB + 8 * T);
    tagtextxy(g.fld(60), XB + 8, YB + 10 * T);
}

} // namespace

void printtagstyle42(tagfieldarray& f, tagbendset& bendset, bool) {
    form42 g(f, bendset);
    const std::int32_t N = tagnumber();
    const std::int32_t P = tagslot(N, tagrunvalue).slot;
    const std::int32_t R = P < 4 ? P : P - 3;
    g.XB = 0.25 - 10 * cfg.tagoffsety;
    if (P >= 4) g.XB += cfg.tagvariation == 4202 ? 56 : 54;
    g.YB = 1 - 10 * cfg.tagoffsetx + (R - 1) * 10 * 8.3 / 3;
    g.XR = 5.25 - 10 * cfg.tagscale;
    g.rem = tagrunflags[0] && sametext(tagfield(f, 1), "REM") && sametext(tagfield(f, 5), "REM");
    g.item = !isblank(tagfield(f, 58));

    if (N > 1 && P == 1) tagpagestep();
    // Its third of its column of the sheet; the next column's tag begins where its own does.
    settagarea(P < 4 ? 0 : g.XB, (R - 1) * 10 * 8.3 / 3, P < 4 ? g.XB + (cfg.tagvariation == 4202 ? 56 : 54) : 0, R * 10 * 8.3 / 3);
    printdoc& d = VSPrinter();
    d.set_currentx(0);
    d.set_currenty(0);

    keepprintfontsettings(true);
    textspart(g);
    keepprintfontsettings(false);
    keepprintfontsettings(true);
    headerpart(g);
    keepprintfontsettings(false);
    keepprintfontsettings(true);
    rulespart(g);
    keepprintfontsettings(false);
    keepprintfontsettings(true);
    picturepart(g);
    keepprintfontsettings(false);
}

} // namespace tlv
