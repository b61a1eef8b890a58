// Style 34: one bundle tag a page in both unit systems. A boxed row of quantity, size, grade,
// theoretical and cut length with, under size, grade and lengths, their equivalents in the
// other system; job name and release description above it; load number, the bend picture (or,
// for the straight bars of customer switch 38 that the default bundling table knows, the bender
// bar code), short labelled lines and the release number large below it; a narrow column at
// the right repeating the bar's texts.
#include "records/barline.h"
#include "common/barsize.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/bendshape.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/stripcommon.h"
#include "tags/striptags.h"
#include "tags/tagbarcodeblock.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/tagrun.h"
#include "tags/unitequivalents.h"
#include "tags/tagtextclear.h"
#include "weights/bundlingtable.h"

namespace tlv {

namespace {

// True when the default bundling table has a stock bundle for one bar of the tag's size and
// length.
bool instockbundle(const tagfieldarray& f) {
    barline line;
    line.qty = 1;
    line.szgr = trimvalue(replaceall(tagfield(f, 3), "#", ""));
    std::string length = trimvalue(tagfield(f, 4));
    line.taglen = parselength(length);
    return loadbundlingforjob("", line) != 0;
}

} // namespace

void printtagstyle34(tagfieldarray& f, tagbendset& bendset, bool) {
    const double X0 = tagoriginx();
    const double Y0 = tagoriginy();
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    auto t = [&](int i) { return trimvalue(field(i)); };
    // The length equivalent of field 4 or 38; the parser may normalise the field as it reads it.
    auto equivalent = [&](int i) {
        std::string text = field(i);
        std::string e = otherunitlengthofform(text);
        settagfield(f, static_cast<std::size_t>(i), text);
        return e;
    };
    using strip::bold;

    tagframehome();
    const std::string tagnumber = trimvalue(replaceall(replaceall(field(32), "TAG", ""), "#", ""));
    const bool item = tagisitem(f);
    const bool straight = tagisstraight(bendset);

    // Rules and captions.
    const double boxes[5][4] = {
        {0.15, 1.0, 4.5, 1.8}, {0.15, 1.0, 4.5, 1.175}, {0.15, 1.0, 1.1, 1.8}, {0.15, 1.0, 2.5, 1.8}, {0.15, 1.0, 3.6, 1.8}};
    for (const auto& b : boxes) tagboxthick(b[0], b[1], b[2], b[3], X0, Y0);
    bold("QTY", X0 + 4, Y0 + 10.25, 8);
    bold("SIZE", X0 + 13, Y0 + 10.25, 8);
    bold("GRADE", X0 + 18.5, Y0 + 10.25, 8);
    bold("THEO LENGTH", X0 + 26, Y0 + 10.25, 8);
    bold("CUT LENGTH", X0 + 36.5, Y0 + 10.25, 8);

    // The right column, line k at 4 + 1.8 k.
    auto line = [&](int k, const std::string& text, double points = 8) { bold(text, X0 + 55, Y0 + 4 + 1.8 * k, points); };
    line(1, "Job#:");
    line(2, t(37));
    line(3, "Tag#: " + tagnumber);
    line(4, "Qty: " + t(2));
    line(5, "Size: " + t(3));
    line(6, "Cut Lgt:");
    line(7, t(38));
    const std::string cutequivalent = equivalent(38);
    line(8, cutequivalent);
    line(9, "Theo Lgt:");
    line(10, t(4));
    const std::string theoequivalent = equivalent(4);
    line(11, theoequivalent);
    line(12, "Bend: " + trimvalue(bendset[12]));
    line(13, "Mark:");
    line(14, t(5));
    line(15, "Weight:");
    line(16, t(35));
    line(17, t(65));
    line(18, "Rel:");
    line(19, t(1), 12);

    // The left texts.
    bold(t(7), X0 + 2, Y0 + 5, 12);
    bold(t(8), X0 + 2, Y0 + 7, 12);
    bold("Tag#: " + tagnumber + "    " + t(65), X0 + 2, Y0 + 25, 10);
    bold("Mark: " + t(5), X0 + 2, Y0 + 27, 10);
    bold("Bend: " + trimvalue(bendset[12]), X0 + 2, Y0 + 29, 10);
    bold("Weight: " + t(35), X0 + 2, Y0 + 31, 10);
    bold("Drawing: " + trimvalue(currelline.dwgno.str()), X0 + 2, Y0 + 33, 10);
    bold("Rel:" + t(1), X0 + 2, Y0 + 37, 28);

    // The main row and its equivalents: lengths, then size and grade of a rebar size.
    bold(t(2), X0 + 4, Y0 + 12, 18);
    // The size ends half a tenth before the grade, set smaller when it would not ("13m420").
    tagboldfit(trimvalue(replaceall(ucase(field(3)), "MM", "m")), X0 + 13, Y0 + 12, 18, 4.5);
    bold(t(36), X0 + 18, Y0 + 12, 18);
    // The lengths end half a tenth before their boxes' rules at 3.6 and 4.5 inches, set
    // smaller when they would not (a spiral's long bar).
    tagboldfit(t(4), X0 + 26, Y0 + 12, 18, 9.5);
    tagboldfit(t(38), X0 + 37, Y0 + 12, 18, 7.5);
    tagboldfit(theoequivalent, X0 + 26, Y0 + 15.5, 14, 9.5);
    tagboldfit(cutequivalent, X0 + 37, Y0 + 15.5, 14, 7.5);
    const std::int16_t n = sizenumberfromtext(trimvalue(replaceall(field(3), "#", "")));
    if (isrebarmaterial(std::to_string(n))) {
        bold(sizeequivalent(n, app.imperialsizes) + (app.imperialsizes ? "m" : ""), X0 + 13, Y0 + 15.5, 14);
        bold(gradeequivalent(val(field(36)), app.imperialsizes), X0 + 18, Y0 + 15.5, 14);
    }

    // The bar code of a straight stock bar, turned upright, in place of its picture.
    bool drawn = false;
    if (app.custswitch38 && !cfg.parmline377 && !hidebarcodes && straight && instockbundle(f)) {
        tagbarcodeoptions o;
        o.x = X0 / 10 + 3.0 - cfg.tagheight;
        o.y = Y0 / 10 + 2.16 - cfg.tagwidth;
        o.rotation = 90;
        o.length = tagbclength::fieldtext;
        o.tagnumber = tagbcnumber::uppertg;
        o.slashsize = true;
        o.jobrelease = true;
        drawn = tagbarcodeblock(f, o).drawn;
    }
    if (item)
        tagitemlines(f, X0 + 22, Y0 + tagrowy(0, 13));
    else if (!drawn)
        drawbendshapedefault(bendset, tagpicturetwips(X0 + 23), tagpicturetwips(Y0 + 20));

    resetprintfont();
    bold("Load# " + trimvalue(currelline.shipperloadno.str()), X0 + 2, Y0 + 18, 14);
    if (cfg.parmline149 && !isblank(field(67))) tagtextclear(t(67), X0 + 24, Y0 + 39, false, 10);
    tagangletext(f, X0 + 49, Y0 + 36, true, 10);
    if (!item && straight && !drawn) {
        bold(t(4), X0 + 34, Y0 + tagrowy(0, 16.25) - 2, 15);
        if (app.metricmode) bold(t(38), X0 + 34, Y0 + tagrowy(0, 18.25) - 2, 15);
    }
}

} // namespace tlv
