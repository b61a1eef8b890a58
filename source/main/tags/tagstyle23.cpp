// Tag style 23: mark and release on top, quantity, size and length in very large type, the bend
// picture or an item's lines, the release in large type with the steel-origin word, the small
// texts of weight, tag number, customer and address, and the PDF417 symbol at a fixed place.
#include "common/colour.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/bendshape.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/codetags.h"
#include "tags/tagbarcodeblock.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/tagtextclear.h"

namespace tlv {

namespace {

void bold(std::string_view text, double x, double y, float points) { printboldtextat(text, x, y, points, 0); }

double widthinches(std::string_view text, float points) {
    return print_text_width(text, "Arial", points, true, false) / 1440.0;
}

} // namespace

void printtagstyle23(tagfieldarray& f, tagbendset& bend, bool) {
    printdoc& doc = VSPrinter();
    const tagframeorigin o = tagframe();
    const auto X = static_cast<std::int32_t>(round_half_even(o.x0 + 5));
    const auto Y = static_cast<std::int16_t>(round_half_even(o.y0));
    const bool v2302 = cfg.tagvariation == 2302;
    const bool withcode = tagbarcodeavailable(f);
    auto row = [&](double r) { return tagrowy(Y, r); };
    doc.set_currentx(0);
    doc.set_currenty(0);

    // Large texts.
    // The mark ends half a tenth before the release number, the release number inside the
    // tag: either set smaller in its place when it would not.
    float marksize = 26;
    const std::string mark = "MK" + trimvalue(tagfield(f, 5));
    if (!isblank(tagfield(f, 5))) {
        if (widthinches(mark, 26) > 1.8) marksize = 22;
        tagboldfit(mark, X + 1, row(6), marksize, 18.5);
    }
    tagboldfit(tagfield(f, 1), X + 20, row(6), tagfield(f, 1).size() > 8 ? 18 : marksize, tagrightinside() - (X + 20));
    if (!tagisitem(f)) {
        // The quantity and the size end half a tenth before the next text (a metric size such
        // as "25M" is wider than its room at 42 points).
        tagboldfit(tagfield(f, 2), X + 1, row(8.25), 42, 10.5);
        // The size as the job gives it: a metric size keeps its unit ("13mm"), as "#13" would
        // read as an imperial bar.
        tagboldfit(trimvalue(tagfield(f, 3)), X + 12, row(8.25), 42, 9.5);
        // The large length at 42 points, or the largest size from 36 down that ends inside
        // the tag, measured in the bold face it prints in.
        const std::string length = trimvalue(v2302 ? tagfield(f, 38) : tagfield(f, 4));
        const double room = tagrightinside() - (X + 22);
        double points = 42;
        if (widthinches(length, points) * 10 > room) points = fittagfontsize(length, 36, 2, room);
        bold(length, X + 22, row(8.25), static_cast<float>(points));
    }
    if (!v2302) {
        if (sametext(curjobline.mtrrequired.str(), "D"))
            bold("DOMESTIC", X + 22, row(25), 18.4f);
        else if (!app.custswitch25)
            bold("FS", X + 22, row(25), 18.4f);
    }
    bold(tagfield(f, 1), X, row(25), tagfield(f, 1).size() > 8 ? 22 : 34);
    if (v2302) {
        if (printcolourvalue(tagfield(f, 61)) != 0) doc.set_colormode(2);
        bold(trimvalue(lookupdashpairtext(tagfield(f, 1), tagfield(f, 37))), X, row(21.25), 48);
    }

    // The bar code, at a fixed place of the page: clear above the release number of row 25,
    // drawn once the picture's values stand clear of its place.
    tagbarcodeoptions bc;
    bc.x = 0.5 - cfg.tagheight;
    bc.y = 3.21 - cfg.tagwidth;
    bc.rowroom = row(25) / 10 - 0.04 - bc.y; // more columns for a long record
    tagbarcodeafterpicture block(f, bc);

    // Picture group.
    if (tagisitem(f)) {
        tagtextxy(tagfield(f, 58), X + 12, row(10));
        tagtextxy(tagfield(f, 59), X + 12, row(12));
        tagtextxy(tagfield(f, 60), X + 12, row(14));
    } else {
        drawbendshapedefault(bend, X * 144 + 144, Y * 144 + 2736);
    }

    // Small texts.
    resetprintfont();
    if (ucase(trimvalue(tagfield(f, 14))) == "STR") tagtextxy(v2302 ? tagfield(f, 38) : tagfield(f, 4), X + 12, row(14.5));
    // The tag number and the second length end just inside the tag's right edge; the weight
    // beside the tag number keeps clear of it: moved left along its row, then set smaller.
    tagtextrightxy(tagfield(f, 32), tagrightinside(), row(27));
    if (v2302) {
        tagtextxy(tagfield(f, 35), X + 28, row(26));
    } else {
        const std::string weight = trimvalue(tagfield(f, 35));
        tagtextplace p;
        p.text = weight;
        p.x = X + 22;
        p.y = row(27);
        p.cell = {static_cast<double>(X) + 12, row(26.5), tagrightinside(), row(28)};
        tagtextclear(p);
    }
    tagtextxy(leftchars(tagfield(f, 6), 26), X, row(28));
    tagtextxy(tagfield(f, 7), X, row(29));
    tagtextrightxy(v2302 ? tagfield(f, 4) : tagfield(f, 38), tagrightinside(), row(29));
    int d = 0;
    if (app.custswitch25 || v2302) {
        tagtextxy(tagfield(f, 8), X, row(30));
        d = 1;
    }
    if (app.custswitch11)
        tagtextxy(tagfield(f, 8), X, row(30));
    else
        tagtextxy(tagfield(f, 71), X, row(30 + d));
    tagtextxy(tagfield(f, 72), X, row(31 + d));
    tagtextxy(tagfield(f, 73), X, row(32 + d));
    tagtextxy(tagfield(f, 77), X, row(33 + d));
    tagtextxy(tagfield(f, 40), X + 28, row(33 + d));
    const double notex = withcode ? X + 20 : X;
    if (!isblank(tagfield(f, 67)) && cfg.parmline149) tagtextclear(trimvalue(tagfield(f, 67)), notex, row(20));
    if (v2302) tagtextxy(trimvalue(tagfield(f, 33)), notex, row(21));

    block.draw();
}

} // namespace tlv
