// Style 17: a two-part bar tag. The upper part holds the heading, the job and count rows, the
// quantity, length, size and mark in bold, the customer's job number with the release symbol
// and the drawing number, the straight-bar length, the notes and the coating text; the lower
// part (from preference line 209) repeats the heading and the bar data. Then the item lines or
// the full-size picture, and last the bar code. Customer switch 10 moves the upper rows.
#include "common/colour.h"
#include "common/dates.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/bigfiguretags.h"
#include "tags/tagbarcodeblock.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/tagrun.h"
#include "tags/tagtextclear.h"

namespace tlv {

namespace {

void bold17(std::string_view text, double x, double y, float size, printcolour colour = 0) {
    printboldtextat(text, x, y, size, colour);
}

// A straight bar's length shown in metres on a metric job: "6000" 6.000, "75" .075; a text
// with "-" (feet and inches) as it stands.
std::string metrelength(const std::string& length) {
    if (!app.metricmode || length.find('-') != std::string::npos) return length;
    if (length.size() >= 4) return length.substr(0, length.size() - 3) + "." + length.substr(length.size() - 3);
    std::string t = length;
    if (t.size() < 3) t = std::string(3 - t.size(), '0') + t;
    return "." + t;
}

} // namespace

void printtagstyle17(tagfieldarray& f, tagbendset& bend, bool) {
    const tagframeorigin o = tagframe();
    const double x0 = o.x0, y0 = o.y0, y1 = o.y1;
    const double k = static_cast<double>(tagrow);
    const bool cs10 = app.custswitch10;
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    // Row r of the upper part with its adjustment (the second value with customer switch 10).
    auto up = [&](double r, double a, double a10) { return y0 + k * r + (cs10 ? a10 : a); };
    auto low = [&](double r, double a10) { return y1 + k * r + (cs10 ? a10 : 0); };
    // "/" and the run's number of tags, counted by its first pass; a run without one has no
    // count to print (it is 0), and the tag its number alone.
    const std::string T = tagnumbertext(field(32), true, true,
                                        tagruncounts[0] > 0 ? "/" + std::to_string(tagruncounts[0]) : std::string());
    const printcolour C = colourrgb(colourindex(field(61)));
    const sizeheadtail size = splitsizetext(field(3));
    const std::string usage = cs10 ? field(8) : trimvalue(field(8));
    const bool usagebold = !cs10 && usage.size() >= 22;
    const std::string mark = trimvalue(field(5));
    // The mark a shop reads at the bender: from 14 points down to fit 0.6 inch, not below 8.
    const float marksize = fittagfontsize(mark, 14, 1, 6, 8);
    const std::string weight = replaceall(field(35), "LB", "");
    auto sizetext = [&](double y, double ytail) {
        bold17(size.head, x0 + 19, y, 16);
        const double w = std::nearbyint(boldwidth(size.head, 16));
        bold17(size.tail, x0 + 19.5 + w, ytail, 8);
    };
    auto usagetext = [&](double y) {
        if (usagebold)
            bold17(usage, x0 + 3, y, 11);
        else
            tagtextxy(usage, x0 + 3, y);
    };

    tagframehome();
    resetprintfont();

    // The upper part.
    tagtextxy(field(6), x0 + 3, up(4, 0, 1));
    tagtextxy(field(7), x0 + 3, up(6.33, 0, 0.5));
    usagetext(up(8.67, 0, -0.5));
    tagtextxy(field(37), x0 + 3, up(11, 0, -0.5));
    tagtextxy(field(1), x0 + 12, up(11, 0, -0.5));
    tagtextxy(field(36), x0 + 20, up(11, 0, -0.5));
    tagtextxy(datetommddyy(currelline.datetagged.str()), x0 + (cs10 ? 27 : 26), up(11, 0, -0.5));
    // Bundles, pieces, tag number and weight: each starts a blank after the one before where
    // that one reaches its place (a run of 9,999 pieces).
    const double counts = up(13.33, 0, -1);
    tagtextxy(field(51), x0 + 3, counts);
    double end = tagfonttextend(field(51), x0 + 3, counts);
    end = tagtextafter(trimvalue(replaceall(field(52), "PCS", "")), x0 + 11, counts, end);
    end = tagtextafter(T, x0 + 19, counts, end);
    tagtextafter(weight, x0 + 27, counts, end);
    bold17(field(2), x0 + 3, up(15.4, 0, -1.25), 14);
    bold17(field(4), x0 + 11, up(15.4, 0, -1.25), 14);
    sizetext(up(15.4, 0, -1.25), up(15.9, 0, -1.25));
    bold17(mark, x0 + 27, up(15.4, 0, -1.25), marksize);
    tagtextxy(trimvalue(curjobline.customerjobno.str()), x0 + 3, up(18, 0, -2.25));
    tagtextxy(field(65), x0 + 11, up(18, 0, -2.25));
    bold17(trimvalue(field(62)) + trimvalue(field(64)), x0 + 19, up(18, -1.2, -3.45), 28, C);
    std::string dwg = trimvalue(currelline.dwgno.str());
    if (isblank(dwg)) dwg = "NONE";
    const float dwgsize = fittagfontsize(dwg, 14, 1, 7);
    bold17(dwg, x0 + (dwgsize <= 11 ? 26 : 27), up(18, 0, -2.25), dwgsize);
    if (!tagisitem(f) && tagisstraight(bend))
        bold17(metrelength(trimvalue(field(4))), x0 + 12, up(22.5, 0, -2), 22);
    tagangletext(f, x0 + 33, up(isblank(field(67)) ? 19.25 : 20.25, 0, -2), true);

    // The bar code, also on an item's tag; Hide Bender Bar Codes stops it as on every tag. Its
    // place is taken before the notes beside it are set: the symbol keeps its place and the
    // notes fit round it.
    tagbarcodeoptions bc;
    bc.x = 1.8 - cfg.tagheight;
    bc.y = 5.04 - cfg.tagwidth; // clear above the customer's name
    // Its rows end 0.04 inch above the lower part's customer line (more columns for a long
    // record).
    bc.rowroom = low(36, 1) / 10 - 0.04 - bc.y;
    tagbarcodeafterpicture block(f, bc);

    auto note = [&](std::string_view text, double y) {
        tagtextplace p;
        p.text = text;
        p.x = x0 + 3;
        p.y = y;
        tagtextclear(p);
    };
    note(field(67), up(31, 0, -4.5));
    settagfield(f, 33, shortcoatingtext(field(33)));
    note(field(33), up(32, 0, -4.5));

    // The lower part.
    if (cfg.parmline284) tagtextxy(field(32), x0 + 20, low(33.67, 0));
    tagtextxy(field(6), x0 + 3, low(36, 1));
    tagtextxy(field(7), x0 + 3, low(38.33, 0.5));
    usagetext(low(40.67, 0));
    sizetext(low(42.5, 0), low(43, 0));
    bold17(field(2), x0 + 3, low(42.7, 0), 14);
    bold17(field(38), x0 + 11, low(42.7, 0), 14);
    bold17(mark, x0 + 27, low(42.7, 0), marksize);
    // The job number ends half a tenth before the release number beside it.
    tagtextfit(field(37), x0 + 3, low(45.33, -1), 7.5);
    tagtextxy(field(1), x0 + 11, low(45.33, -1));
    tagtextxy(T, x0 + 19, low(45.33, -1));
    tagtextxy(weight, x0 + 27, low(45.33, -1));

    // The item lines or the picture, always full size, its values clear of the symbol's place.
    tagpictureblock(f, bend, x0 + 6, y0 + (cs10 ? 32 : 34), x0 + 2, y0 + k * 20);
    block.draw();

    tagframehome();
}

} // namespace tlv
