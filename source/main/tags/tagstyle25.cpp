// Tag style 25: a 7 x 3 inch tag with the job heading, the mark, quantity, size and length in
// large type, the bend picture or an item's lines, the tag's bottom characters (with "EPOXY"
// under them on epoxy bars), the customer block, a turned PDF417 symbol and a KRB console
// record; and the run's summary tags of bars and weights per size.
#include "bvbs/bvbsrecord.h"
#include "common/lengthconv.h"
#include "common/coating.h"
#include "common/dates.h"
#include "common/lengthtext.h"
#include "common/listname.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/bendshape.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/lstexport.h"
#include "tags/codetags.h"
#include "tags/tagbarcode.h"
#include "tags/tagbarcodeblock.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/tagrun.h"
#include "tags/tagsummary.h"
#include "weights/lineweight.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tlv {

namespace {

void bold25(std::string_view text, double x, double y, float points) { printboldtextat(text, x, y, points, 0); }

std::string nocommas(std::string s) {
    std::erase_if(s, [](char c) { return c == ',' || c == '\r' || c == '\n'; });
    return s;
}

// The bottom characters: field 93 trimmed, upper-cased, padded and cut to 4; its first three
// in large type, smaller with "EPOXY" under them on epoxy bars.
void bottomcharacters(tagfieldarray& f, double x0, double y0) {
    std::string code = ucase(trimvalue(tagfield(f, 93))) + "    ";
    code.resize(4);
    f[93] = code;
    // The three letters at their places, or, where a wide one (W, M) would come within a
    // fortieth of an inch of the next, the next that far after it, all set smaller where they
    // would then reach past the place three letters take before the symbol.
    auto letters = [&](double x, double step, double points, double y, double end) {
        std::vector<tagrowtext> row;
        for (int i = 0; i < 3; ++i) row.push_back({code.substr(static_cast<std::size_t>(i), 1), x + step * i, points});
        tagboldrow(row, y, end, 0.25);
    };
    if (tagfield(f, 33).find("EP") != std::string::npos) {
        letters(x0 + 44, 5, 45, y0 + 12.5025, x0 + 58.5);
        bold25("EPOXY", x0 + 44, y0 + 17.5035, 35);
    } else {
        letters(x0 + 43, 7, 55, y0 + 12.5025, x0 + 62.5);
    }
}

} // namespace

std::string style25tagnumber(const tagfieldarray& f) {
    std::string t = tagbcnumbertext(tagfield(f, 32), tagbcnumber::upper);
    if (cfg.parmline92 && tagruncounts[0] > 0) t += "/" + std::to_string(tagruncounts[0]);
    return t;
}

namespace {

// Metres to the nearest centimetre (halves up), as the tag's other figures are rounded:
// 6248 mm is 6.25.
std::string metresofmm(std::int32_t mm) {
    const std::int32_t centimetres = mm >= 0 ? (mm + 5) / 10 : -((-mm + 5) / 10);
    return decimalpointtext(trimvalue(lengthtotextunits(centimetres * 10, false)));
}

// A metric job's length text in metres: millimetres written as digits, rounded as above;
// any other text as the tags write it.
std::string metrestext(std::string_view millimetres) {
    const std::string t = trimvalue(millimetres);
    if (t.empty()) return {};
    if (t.size() > 9 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return tagmetreslength(t);
    return metresofmm(static_cast<std::int32_t>(std::stol(t))) + "m";
}

// Pounds in whole kilograms, rounded as the pounds are (20.96 kg is 21).
std::string wholekilograms(double pounds) {
    const double kg = std::nearbyint(pounds * 0.4536 * 1e6) / 1e6;
    return wholefiguretext(round_half_away(kg));
}

} // namespace

std::string style25metres(const tagfieldarray& f) {
    std::string length = tagfield(f, 4);
    const std::int32_t quarters = parselength(length);
    return metresofmm(exactmmofquarters(quarters, unitround::nearest));
}

void printtagstyle25(tagfieldarray& f, tagbendset& bend, bool) {
    const tagframeorigin o = tagframe();
    const double X0 = o.x0, Y0 = o.y0, Y276 = o.y2;
    const bool summary = tagrunstate;
    tagframehome();

    if (summary) {
        f[37] = trimvalue(curjobline.Jobnumber.str());
        f[36] = trimvalue(currelline.grade.str());
        if (tagrunflag) {
            std::string com = "COM:   ";
            for (const std::string& name : tagrunlist3) com += relnamesuffix(name) + "   ";
            f[1] = com;
        }
        f[8] = trimvalue(currelline.Materialusage.str());
        if (tagrunbundles < 1) f[33] = "EPOXY";
    } else if (tagrunflag) {
        f[1] = "COM";
    }

    // Heading line.
    resetprintfont();
    const std::string fab = tagrunflag ? tagruntext2 : trimvalue(currelline.fabinfo.str());
    tagtextxy(trimvalue(tagfield(f, 37)), X0 + 14, Y0 + 2.5005);
    tagtextxy(trimvalue(tagfield(f, 1)), X0 + 23, Y0 + 2.5005);
    tagtextxy(fab, X0 + 30, Y0 + 2.5005);
    tagtextxy(trimvalue(tagfield(f, 36)), X0 + 50, Y0 + 2.5005);
    std::string weight;
    if (summary)
        weight = fab;
    else if (app.imperialmode)
        weight = wholekilograms(val(tagfield(f, 35))) + "kg";
    else
        weight = replaceall(trimvalue(tagfield(f, 35)), "KG", "kg");
    tagtextxy(weight, X0 + 57, Y0 + 2.5005);

    const bool item = tagisitem(f);
    if (!summary) {
        const std::string mark = trimvalue(tagfield(f, 5));
        const bool shortmark = mark.size() <= 4;
        // The mark, the quantity and the lengths end half a tenth before the next text of the
        // line, set smaller in their place when they would not (9999 pieces, three figures of
        // feet).
        const double qx = X0 + (shortmark ? 25 : 27), sx = X0 + 31.875;
        const double mx = X0 + (shortmark ? 14 : 13);
        tagboldfit(mark, mx, Y276 + 6.0015, 18, qx - 0.5 - mx);
        tagboldfit(trimvalue(tagfield(f, 2)), qx, Y276 + 6.0015, 18, sx - 0.5 - qx);
        bold25(replaceall(ucase(trimvalue(tagfield(f, 3))), "#", ""), sx, Y276 + 5.2515, 24);
        if (app.metricmode) tagboldfit(metrestext(tagfield(f, 4)), X0 + 43, Y276 + 6.0015, 18, 59.75 - 0.5 - 43);
        if (app.imperialmode) {
            if (!isblank(tagfield(f, 4)))
                tagboldfit(trimvalue(tagfield(f, 4)) + " FT", X0 + 39, Y276 + 6.5015, 14, 48 - 0.5 - 39);
            tagboldfit(style25metres(f) + "m", X0 + 48, Y276 + 6.5015, 14, 59.75 - 0.5 - 48);
        }
        tagtextxy(bend.size() > 12 ? bend[12] : "", X0 + 59.75, Y276 + 6.6015);
    }
    bottomcharacters(f, X0, Y0);
    resetprintfont();
    tagtextxy(trimvalue(tagfield(f, 6)), X0 + 26, Y0 + 24.38);
    tagtextxy(datetommddyy(system_date_text()), X0 + 55, Y0 + 24.38);
    const std::string number = style25tagnumber(f);
    setboldarialfont(20, 0);
    const double width = VSPrinter().textwidth(number) / 144.0;
    bold25(number, X0 + 58 - width / 2, Y0 + 26.047, 20);
    // The job name and the material usage beside the large tag number end half a tenth
    // before it (a number of five figures).
    const double numberx = isblank(number) ? tagrightinside() : X0 + 58 - width / 2;
    tagtextfit(trimvalue(tagfield(f, 7)), X0 + 26, Y0 + 26.047, numberx - 0.5 - (X0 + 26));
    tagtextfit(tagrunflag ? tagruntext1 : trimvalue(tagfield(f, 8)), X0 + 26, Y0 + 27.714,
               numberx - 0.5 - (X0 + 26));
    if (!summary && !item && tagisstraight(bend)) {
        if (app.imperialmode) {
            if (!isblank(tagfield(f, 4))) bold25(trimvalue(tagfield(f, 4)) + " FT", X0 + 25, Y0 + 15.5031, 15);
            bold25(style25metres(f), X0 + 25, Y0 + 18.8371, 15);
        } else {
            bold25(metrestext(tagfield(f, 4)), X0 + 25, Y0 + 15.5031, 15);
        }
    }

    if (summary) {
        tagsummaryform form;
        form.coating = isepoxycoating(ucase(currelline.Matcode.str())) ? 1 : tagrunbundles < 1 ? 3 : 2;
        form.metricweights = app.metricmode;
        tagsummaryfields(f, form, tagrunbundles < 1 ? tagruncount : tagrunbundles);
        printtagsummarylines(f, X0 + 14, 10.002);
    } else if (item) {
        tagtextxy(tagfield(f, 58), X0 + 17, Y0 + 13.336);
        tagtextxy(tagfield(f, 59), X0 + 17, Y0 + 16.67);
        tagtextxy(tagfield(f, 60), X0 + 17, Y0 + 20.004);
    }

    // The bar code: turned, from the page corner; the tag offsets do not move it. Turned, its
    // rows add across: a longer record's symbol moves left to end inside the tag's right edge,
    // and takes more columns (a longer, narrower symbol) where it would reach the bottom
    // characters or the date. It is drawn after the picture, whose values keep clear of its
    // place.
    tagbarcodeoptions bc;
    bc.rotation = 90;
    bc.length = tagbclength::field4direct;
    bc.withtagnumber = false; // key r stays empty on this style
    bc.x = 6.4 - cfg.tagheight;
    bc.y = 0.86 - cfg.tagwidth; // under the bend type, which the symbol would reach as it grows
    // The tag is the page: a record too long to stand clear inside it says NO BAR CODE.
    bc.left = bc.top = 0.05;
    bc.right = VSPrinter().paperwidth() / 1440 - 0.05;
    bc.bottom = VSPrinter().paperheight() / 1440 - 0.05;
    if (!summary && !item) {
        tagbarcodeafterpicture block(f, bc);
        drawbendshapedefault(bend, static_cast<std::int32_t>(round_half_even((X0 / 10 + 1.5) * 1440)),
                             static_cast<std::int32_t>(round_half_even((Y0 / 10 + 1.125) * 1440)));
        block.draw();
    } else {
        tagbarcodeblock(f, bc);
    }
    tagframehome();

    // The KRB console record of a rebar tag.
    if (!summary && isrebarmaterial(replaceall(tagfield(f, 3), "#", ""))) {
        krblstrecord& r = newkrblstrecord();
        r[1] = "AL";
        r[2] = nocommas(tagfield(f, 3));
        r[3] = nocommas(trimvalue(tagfield(f, 37)) + "-" + trimvalue(tagfield(f, 1)));
        r[4] = "L";
        r[5] = nocommas(trimvalue(isblank(tagfield(f, 38)) ? tagfield(f, 4) : tagfield(f, 38)));
        r[6] = nocommas(tagfield(f, 2));
        r[7] = "Tag " + nocommas(number);
        r[8] = nocommas(trimvalue(tagfield(f, 93)));
        r[9] = bend.size() > 12 && trimvalue(bend[12]) == "STR" ? "S" : "B";
    }
}

} // namespace tlv
