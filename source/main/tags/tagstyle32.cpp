// Tag style 32: one ruled bundle tag a page: a body of captioned cells, the firm name up its
// left column and a stub at the right (none in variation 323), the release symbols in very
// large letters, the bend picture and the bar's BVBS symbol. Variation 322 adds shipper
// cells; variation 321 follows each tag with a letterhead page.
#include "common/colour.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/bendshape.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "store/lastused.h"
#include "store/letterheads.h"
#include "tags/ruledtags.h"
#include "tags/tagbarcodeblock.h"
#include "tags/tagbarcode.h"
#include "tags/taghelpers.h"
#include "tags/tagpage.h"
#include "tags/tagrun.h"
#include "tags/tagtextclear.h"
#include "weights/lineweight.h"

#include <algorithm>
#include <cmath>

namespace tlv {

namespace {

struct form32 {
    form32(tagfieldarray& fields, tagbendset& b) : f(fields), bend(b) {}
    tagfieldarray& f;
    tagbendset& bend;
    std::int32_t v = 0;
    double X0 = 0, Y0 = 0;
    bool narrow = false; // variation 323: no stub
    bool item = false;
    printcolour blue = 0;

    const std::string& fld(int i) const { return tagfield(f, static_cast<std::size_t>(i)); }
    std::string t(int i) const { return trimvalue(fld(i)); }
    double row(double k) const { return Y0 + static_cast<double>(static_cast<float>(k) * tagrow); }
};


// The size text and its suffix; with custswitch53 or in variation 323 the size is cut at its
// "/", marked "#" (once: the stub works the written-back text again) and written back into
// field 3. Only a bar number is marked: a metric size without its label ("13mm") prints as
// 13, as it does on the other forms, never as bar 13#.
ruledsize sizetext(form32& g) {
    if (app.custswitch53 || g.narrow) {
        ruledsize s;
        s.main = replaceall(trimvalue(g.fld(3)), "mm", "");
        const std::size_t p = s.main.find('/');
        if (p != std::string::npos) s.main.resize(p);
        if (s.main.find('#') == std::string::npos && (app.imperialsizes || p != std::string::npos)) s.main += "#";
        settagfield(g.f, 3, s.main);
        return s;
    }
    return ruledsplitsize(g.fld(3), false);
}

// Release symbols, the job and bar rows of the body, and the stub.
void datapart(form32& g) {
    const double X0 = g.X0, Y0 = g.Y0;
    float S = 75;
    if (!isblank(g.fld(62))) {
        setboldarialfont(S, 0);
        const double w = std::nearbyint(std::nearbyint(currentwidth(g.fld(62))) + currentwidth(g.fld(64)));
        if (w > 12) S = 65;
        const printcolour c = printcolourvalue(g.fld(61));
        printboldtextat(g.fld(62), X0 + 47, g.row(1.15), S, c);
        if (!g.narrow) printboldtextat(g.fld(62), X0 + 74, g.row(1.1), 18.4f, c);
    }
    if (!isblank(g.fld(64))) {
        const double v = 47 + boldwidth(g.fld(62), S);
        const printcolour c = printcolourvalue(g.fld(63));
        printboldtextat(g.fld(64), X0 + v, g.row(1.15), S, c);
        if (!g.narrow) printboldtextat(g.fld(64), X0 + 76, g.row(1.1), 18.4f, c);
    }
    if (g.v != 321) {
        const std::string printed = ruledprintedtext();
        printboldtextat(printed, X0 + 63 - boldwidth(printed, 6), g.row(6.3), 6, 0);
    }
    // The row's texts keep white from its captions and from the rule under it (3.05 inches)
    // whatever letters they hold: a tailed letter sets its text a little smaller.
    const std::optional<taginkspan> caption = tagboldink("JOB #", g.row(15.7), 6.5);
    auto onrow = [&](const std::string& text, double points, double& y) {
        return tagboldsizebetween(text, points, y, caption ? caption->bottom : y, Y0 + 30.5);
    };
    const std::string job = g.t(37);
    double yjob = g.row(16.15);
    const double jobsize = onrow(job, job.size() <= 4 ? 26.4 : (job.size() <= 6 ? 18.0 : 12.0), yjob);
    printboldtextat(job, X0 + 9, yjob, static_cast<float>(jobsize), 0);
    double yrel = g.row(16.15);
    const double relsize = onrow(g.t(1), 26.4, yrel);
    printboldtextat(g.t(1), X0 + 20, yrel, static_cast<float>(relsize), 0);
    // The mark ends half a tenth before the customer PO cell (5.4 inches).
    double ymark = g.row(16.15);
    const double marksize = onrow(g.t(5), 26.4, ymark);
    tagboldfit(g.t(5), X0 + 37, ymark, marksize, 54 - 0.5 - 37, g.blue);

    const printcolour red = printcolourvalue("RED");
    if (!g.item) {
        const double y = g.row(21);
        printboldtextat(g.fld(2), X0 + 10, y, 26.4f, 0);
        const ruledsize s = sizetext(g);
        const printcolour coat = ruledcoatingcolour(g.fld(10), 0);
        printboldtextat(s.main, X0 + 20, y, 26.4f, coat);
        // Half a tenth of white after the size, so its suffix and coating read apart from it.
        const double w1 = boldwidth(trimvalue(s.main), 26.4f) + 0.5;
        printboldtextat(s.tail, X0 + 20 + w1, g.row(22), 13, 0);
        const double w2 = currentwidth(trimvalue(s.tail)); // in the font the print left: Courier 12
        printboldtextat(g.fld(10), X0 + 20 + w1 + w2, y, 26.4f, coat);
        const std::string cut = g.t(38);
        const double W = boldwidth(cut, 26.4f);
        printboldtextat(cut, X0 + 34, y, W > 9 ? static_cast<float>(26.4f * 9 / W) : 26.4f, 0);
        const std::string& grade = g.fld(36);
        if (ruledgradeshown(grade))
            printboldtextat(grade, X0 + 43.75, y, grade.size() > 5 ? 22.0f : 26.4f,
                            grade.find("706") != std::string::npos ? red : ruledcoatingcolour(g.fld(10), g.blue));
    }
    printboldtextat(g.t(67), X0 + 9, g.row(14.5), 12, red);
    if (g.narrow) return;

    // The stub column's texts end half a tenth before its right side (7.85 inches).
    const double x = X0 + 67;
    auto at = [&](std::string_view text, double tx, double y, double points) { tagboldfit(text, tx, y, points, 78.5 - 0.5 - 67); };
    at(trimvalue(replaceall(replaceall(g.fld(32), "TAG", ""), "#", "")), x, g.row(1.1), 18.4f);
    at(g.t(2), x, g.row(3.2), 18.4f);
    const ruledsize s = sizetext(g);
    at(trimvalue(s.main + s.tail), x, g.row(5.25), 18.4f);
    at(g.t(36), x, g.row(7.4), 18.4f);
    at(g.t(4), x, g.row(9.45), 18.4f);
    at(g.t(38), x, g.row(11.8), 18.4f);
    at(g.t(5), x, g.row(14), 18.4f);
    at(g.t(37), x, g.row(16.4), g.t(37).size() > 6 ? 12.0f : 18.4f);
    at(g.t(1), x, g.row(18.8), 18.4f);
    if (app.custswitch05 && g.fld(35).find("KG") != std::string::npos)
        settagfield(g.f, 35, wholefiguretext(wholepoundsofkg(val(g.fld(35)))) + "LB");
    at(g.t(35), x, g.row(21.5), 18.4f);
}

// The ruled form, its captions and the firm name column.
void form(form32& g) {
    const double X0 = g.X0, Y0 = g.Y0;
    const bool wide = !g.narrow;
    auto box = [&](double x1, double y1, double x2, double y2) { tagbox(x1, y1, x2, y2, X0, Y0); };
    box(0.2, 0.1, 6.45, 3.9);
    box(0.2, 0.1, 0.8, 3.9);
    for (double y : {0.45, 0.8, 1.15}) box(0.8, 0.1, 4.35, y);
    box(0.8, 0.1, 6.45, 1.15);
    for (double x : {1.9, 3.5, 5.4, 6.45}) box(0.8, 2.6, x, 3.05);
    if (g.v == 322) {
        box(5.4, 1.55, 6.45, 3.4);
        box(5.4, 1.9, 6.45, 3.4);
    }
    if (wide) box(5.4, 2.25, 6.45, 3.4);
    for (double x : {1.45, 2.2, 3.0, 5.4, 6.45}) box(0.8, 3.05, x, 3.4);
    for (double x : {1.9, 3.35, 4.35, 5.4, 6.45}) box(0.8, 3.4, x, 3.9);
    if (wide)
        for (double y : {0.1, 0.45, 0.8, 1.15, 1.5, 1.85, 2.25, 2.6, 3.05, 3.4}) box(6.6, y, 7.85, 3.9);

    ruledcaption("JOB NAME", X0 + 9, g.row(0.7));
    ruledcaption("RELEASE/LOAD SYMBOL", X0 + 45, g.row(0.7));
    ruledcaption("CUSTOMER", X0 + 9, g.row(2.75));
    ruledcaption("DESCRIPTION", X0 + 9, g.row(4.9));
    if (wide) {
        ruledcaption("TAG NO", X0 + 67, g.row(0.7));
        ruledcaption("QUANTITY", X0 + 67, g.row(2.75));
        ruledcaption("SIZE", X0 + 67, g.row(4.9));
        ruledcaption("GRADE", X0 + 67, g.row(7));
        ruledcaption("LENGTH", X0 + 67, g.row(9.1));
        ruledcaption("CUT LENGTH", X0 + 67, g.row(11.2));
        ruledcaption("MARK", X0 + 67, g.row(13.6));
    }
    if (g.v == 322) {
        ruledcaption("CONTROL #", X0 + 55, g.row(13.6 - 2 * 2.1));
        ruledcaption("SHIPPER #", X0 + 55, g.row(13.6 - 2.1));
    }
    if (wide) ruledcaption("SAC", X0 + 55, g.row(13.6));
    ruledcaption(app.custswitch05 ? "DURNELL JOB" : "JOB #", X0 + 9, g.row(15.7));
    ruledcaption("RELEASE", X0 + 20, g.row(15.7));
    ruledcaption("MARK", X0 + 36, g.row(15.7));
    ruledcaption("CUSTOMER PO", X0 + 55, g.row(15.7));
    if (wide) ruledcaption("JOB", X0 + 67, g.row(15.7));
    if (g.v == 322) {
        ruledcaption("SHIPPER", X0 + 74, g.row(15.7));
        ruledcaption(trimvalue(currelline.shipperno.str()), X0 + 74, g.row(16.7));
    }
    ruledcaption("TAG NO", X0 + 9, g.row(18.4));
    ruledcaption("TOTAL PIECES", X0 + 14.75, g.row(18.4));
    // The caption all but fills its cell: centred in it, with 0.7 point of white to either rule.
    ruledcaption("TOTAL BUNDLES", X0 + 22.19, g.row(18.4));
    ruledcaption("COMMENTS", X0 + 31, g.row(18.4));
    ruledcaption("CUSTOMER JOB NO", X0 + 55, g.row(18.4));
    if (wide) ruledcaption("RELEASE", X0 + 67, g.row(18.4));
    ruledcaption("QUANTITY", X0 + 9, g.row(20.5));
    ruledcaption("SIZE", X0 + 20, g.row(20.5));
    ruledcaption(app.custswitch05 ? "CUT LENGTH" : "LENGTH", X0 + 35, g.row(20.5));
    ruledcaption("GRADE", X0 + 45, g.row(20.5));
    if (wide) {
        ruledcaption("WEIGHT", X0 + 55, g.row(20.5));
        ruledcaption("WEIGHT", X0 + 67, g.row(20.5));
    }

    printdoc& d = VSPrinter();
    d.set_textangle(900);
    tagcompanyname = trimvalue(tagcompanyname);
    const std::string& name = tagcompanyname;
    const float size = name.size() > 20 ? 14.0f : (name.size() > 10 ? 18.4f : 24.0f);
    const double w = boldwidth(name, size);
    printboldtextat(name, g.narrow ? X0 + 5 : X0 + 3, Y0 + 20 + w / 2, size, 0);
    d.set_textangle(0);
}

// The item lines, or the bend picture, the straight bar's length and the bar code.
void picturepart(form32& g) {
    const double X0 = g.X0, Y0 = g.Y0;
    if (g.item) {
        tagtextxy(g.fld(58), X0 + 12, g.row(8));
        tagtextxy(g.fld(59), X0 + 12, g.row(10));
        tagtextxy(g.fld(60), X0 + 12, g.row(12));
        return;
    }
    // Hide Bender Bar Codes is honoured here as on the other tag styles.
    ruledrecord r;
    if (!hidebarcodes) r = ruledbvbsrecord(g.f, ruledshorttag(g.fld(32), false), true);
    // In the picture cell beside the picture: the release symbol's cell above is too short for
    // the symbol and its caption.
    // A long record's wider symbol moves left to end clear of the SAC cell's rule at 5.4 inches.
    symbolplace place;
    place.x = X0 / 10 + 4.4 - cfg.tagheight;
    place.y = Y0 / 10 + 1.17 - cfg.tagwidth;
    {
        // The picture's values keep clear of the symbol's place.
        const tagsymbolkeepclear keep(cfg.parmline377 ? std::string() : r.text, place);
        drawbendshapedefault(g.bend, static_cast<std::int32_t>(std::nearbyint(X0 * 144 + 1872)),
                             static_cast<std::int32_t>(std::nearbyint(Y0 * 144 + 1728)));
    }
    if (ucase(g.bend[12]).find("STR") != std::string::npos) tagtextxy(g.fld(4), X0 + 24, g.row(11) - 1);
    if (hidebarcodes) return;
    drawtagrecord(r.text, r.why, place);
}

// The job texts of the top rows, the colour band and the lower rows.
void lowerrows(form32& g) {
    const double X0 = g.X0, Y0 = g.Y0;
    resetprintfont();
    // The job name, customer and description end half a tenth before the rule at 4.35 inches,
    // each standing on its cell's rule (0.45, 0.8 and 1.15 inches).
    tagboldfitonrule(g.fld(7), X0 + 9, Y0 + 4.5, 14, 43.5 - 0.5 - 9);
    tagboldfitonrule(g.fld(6), X0 + 9, Y0 + 8, 14, 43.5 - 0.5 - 9);
    tagboldfitonrule(g.fld(8), X0 + 9, Y0 + 11.5, 14, 43.5 - 0.5 - 9);
    if (!g.narrow && !isblank(g.fld(65))) {
        const double bottom = g.v == 321 ? 3.8 : 1.2;
        ruledband(printcolourvalue(g.fld(65)), (X0 / 10 + 4.5) * 1440, (Y0 / 10 + 0.8 * tagrow / 6) * 1440,
             (X0 / 10 + 6.4) * 1440, (Y0 / 10 + bottom * tagrow / 6) * 1440);
    }
    if (g.v == 322) tagtextxy(trimvalue(currelline.shipperno.str()), X0 + 54.5, g.row(12.4));
    const std::string bid = trimvalue(currelline.relbiditem.str());
    tagtextxy(bid, bid.size() > 8 ? X0 + 54.5 : X0 + 56, g.row(14.4));
    tagtextxy(g.fld(54), X0 + 56, g.row(17));
    const double y = g.row(19);
    // Inside its cell, whose rule stands at 1.45 inches (a tag number of five figures).
    tagtextfit(replaceall(ucase(g.fld(32)), "TAG #", ""), X0 + 9, y, 14.5 - 0.5 - 9);
    tagtextxy(replaceall(ucase(g.fld(52)), "PCS", ""), X0 + 16, y);
    settagfield(g.f, 51, replaceall(ucase(replaceall(ucase(g.fld(51)), "BDLS", "")), "BDL", ""));
    tagtextxy(g.t(51), X0 + 25, y);
    if (g.v == 321) {
        tagtextxy(ucase(g.fld(33)), X0 + 32, y);
    } else {
        const std::string c = g.t(33);
        const printcolour red = printcolourvalue("RED");
        const float size = boldwidth(c, 12) <= 20 ? 12.0f : (boldwidth(c, 10) <= 20 ? 10.0f : 8.0f);
        printboldtextat(c, X0 + 32, y, size, red);
    }
    tagtextxy(g.fld(57), X0 + 56, y);
    if (!g.narrow) tagtextxy(g.t(35), X0 + 56, g.row(22));
    tagangletext(g.f, X0 + 62, app.custswitch05 ? g.row(6.75) : g.row(7.5), true);
}

// The page that follows each tag in variation 321: a tall release-colour bar and the job's
// letterhead.
void letterheadpage(form32& g) {
    printdoc& d = VSPrinter();
    d.newpage();
    const double XL = g.X0 - 10 * cfg.parmline408, Y0 = g.Y0;
    if (!isblank(g.fld(65)))
        ruledband(printcolourvalue(g.fld(65)), (XL + 58) / 10 * 1440, (Y0 / 10 + tagrow / 6) * 1440, (XL + 68) / 10 * 1440,
             (Y0 / 10 + 12 * tagrow / 6) * 1440);
    letterhead lines;
    getletterhead(lines, curjobline.companyindex, false);
    printboldtextat(app.custswitch09 ? "HOLBREK & TAVISH" : lines[1], XL + 9, g.row(1.5), 32, 0);
    if (app.custswitch09)
        printboldtextat("(We are a supplier of concrete related products)", XL + 9, g.row(4.5), 14, 0);
    printboldtextat(lines[2], XL + 9, g.row(7.5), 22, 0);
    printboldtextat(lines[3], XL + 9, g.row(10.5), 22, 0);
    printboldtextat(lines[4], XL + 9, g.row(13.5), 22, 0);
    printboldtextat(lines[5], XL + 9, g.row(16.5), 22, 0);
}

} // namespace

void printtagstyle32(tagfieldarray& f, tagbendset& bendset, bool) {
    form32 g(f, bendset);
    g.v = cfg.tagvariation;
    g.narrow = g.v == 323;
    g.item = !isblank(tagfield(f, 58));
    g.X0 = tagoriginx();
    g.Y0 = tagoriginy();
    g.blue = printcolourvalue("Blue");

    const std::int32_t number = tagnumber();
    if (number > 1 && tagslot(number, tagrunvalue).slot == 1) tagpagestep();
    printdoc& d = VSPrinter();
    d.set_currentx(0);
    d.set_currenty(0);

    datapart(g);
    form(g);
    picturepart(g);
    lowerrows(g);
    if (g.v == 321) letterheadpage(g);
}

} // namespace tlv
