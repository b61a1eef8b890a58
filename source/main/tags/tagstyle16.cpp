// Tag style 16: a heading block of four bold lines, the large quantity line, the bend picture
// and a PDF417 symbol turned 90 degrees, the job and release, mark, grade and bundle lines, and
// four very large foot characters; four arrangements (preference line 283).
#include "common/lengthconv.h"
#include "common/dates.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/bendshape.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "store/letterheads.h"
#include "tags/codetags.h"
#include "tags/tagbarcodeblock.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/tagrun.h"
#include "tags/tagtextclear.h"

#include <array>
#include <optional>
#include <vector>

namespace tlv {

namespace {

void bold(std::string_view text, double x, double y, float points) { printboldtextat(text, x, y, points, 0); }

double widthinches(std::string_view text, double points) {
    return print_text_width(text, "Arial", points, true, false) / 1440.0;
}

// The largest size from `start` down by 1 point (not below 4) at which the text set at x0
// ends before `limit` inches from the page's left edge.
float fitto(std::string_view text, float start, double x0, double limit) {
    float size = start;
    while (size > 4 && x0 / 10 + widthinches(text, size) >= limit) size -= 1;
    return size;
}

std::string character(std::string_view text, std::size_t i) {
    return i < text.size() ? std::string(1, text[i]) : std::string();
}

} // namespace

std::string style16quantityline(const tagfieldarray& f, const tagbendset& bend) {
    const bool straight = bend.size() > 12 && bend[12].find("STR") != std::string::npos;
    std::string line = trimvalue(tagfield(f, 2)) + " - " + tagfield(f, 3);
    if (straight) {
        if (!isblank(tagfield(f, 4))) line += "  x " + tagfield(f, 4);
    } else if (cfg.sitecode102) {
        line += " x [" + trimvalue(tagfield(f, 4)) + "]";
    } else {
        line += " x [" + tagfield(f, 38) + "]";
    }
    return line;
}

void printtagstyle16(tagfieldarray& f, tagbendset& bend, bool) {
    printdoc& doc = VSPrinter();
    const tagframeorigin o = tagframe();
    const double x0 = o.x0, y0 = o.y0;
    const int a = cfg.parmline283 >= 2 && cfg.parmline283 <= 4 ? cfg.parmline283 : 1;
    const bool lower = a == 2 || a == 3;
    const bool straight = bend.size() > 12 && bend[12].find("STR") != std::string::npos;
    const bool site = cfg.sitecode102;
    auto row = [&](double r) { return tagrowy(y0, r); };
    tagframehome();

    // Text group.
    resetprintfont();
    const double b = lower ? 30.5 : 6.5;
    const std::string contractor = trimvalue(tagfield(f, 6));
    const std::string jobname = trimvalue(tagfield(f, 7));
    const std::string site1 = trimvalue(curjobline.location1.str());
    // The group starts just inside the tag's left edge, where a printer still prints.
    const double xt = x0 + taginsideleft;
    const std::string usage = trimvalue(tagfield(f, 8));
    float usagesize = usage.size() > 25 ? 14 : 15;
    if (doc.textwidth(usage) / 1440.0 > 2.5) usagesize = 10; // measured in the reset print font
    const std::string quantity = style16quantityline(f, bend);
    // The length under the quantity line's end (the tag length of a bent bar, the metric
    // length of a straight one at site 102).
    std::string under145;
    if (!straight) {
        under145 = site ? trimvalue(tagfield(f, 38)) : tagfield(f, 4);
    } else if (site && !app.metricmode) {
        if (sametext(tagfield(f, 38), tagfield(f, 4)) && tagfield(f, 4).find('-') == std::string::npos) {
            under145 = trimvalue(tagfield(f, 38));
        } else {
            std::string length = tagfield(f, 4);
            const std::int32_t mm = exactmmofquarters(parselength(length), unitround::nearest);
            under145 = trimvalue(lengthtotextunits(mm, false));
        }
    }
    float quantitysize = widthinches(quantity, 28) > 3.3 ? 20 : 28;
    // The quantity line keeps a dot of white from that length: where its end (the bracket's
    // foot) reaches over it, it is set smaller until it ends before the length or its letters
    // end above it.
    quantitysize = static_cast<float>(
        tagboldsizeclearof(quantity, x0 + 1, row(12), quantitysize, under145, x0 + 28.5, row(14.5)));
    struct headline {
        const std::string& text;
        double y;
        double size;
    };
    std::array<headline, 4> heading{{{contractor, row(b), fitto(contractor, 15, xt, 3.5)},
                                     {jobname, row(b + 1.25), fitto(jobname, 15, xt, 3.5)},
                                     {site1, row(b + 2.5), fitto(site1, 15, xt, 3.5)},
                                     {usage, row(site1.empty() ? b + 2.75 : b + 3.75), usagesize}}};
    // From the foot up, each line is set smaller where its letters (descenders, accents) would
    // come down to the letters of the line under it, or to the quantity line under the block.
    std::optional<taginkspan> under = lower ? std::nullopt : tagboldink(quantity, row(12), quantitysize);
    double limit = under ? under->top : tagbottominside();
    for (std::size_t i = heading.size(); i-- > 0;) {
        headline& l = heading[i];
        l.size = tagboldsizeabove(l.text, l.size, l.y, limit - taginkwhite);
        if (const std::optional<taginkspan> ink = tagboldink(l.text, l.y, l.size)) limit = ink->top;
    }
    for (const headline& l : heading) bold(l.text, xt, l.y, static_cast<float>(l.size));

    bold(quantity, x0 + 1, row(12), quantitysize);
    tagtextxy(under145, x0 + 28.5, row(14.5));
    tagangletext(f, x0 + 30, row(24), true);
    std::string jobrel = trimvalue(tagfield(f, 37)) + "-" + trimvalue(tagfield(f, 1));
    if (lower) {
        jobrel += "  " + trimvalue(currelline.reldescriptor.str());
        const float size = isblank(tagfield(f, 5)) ? 18.0f : fitto(jobrel, 18, x0, 1.1);
        bold(jobrel, x0 + 2, row(24.55), size);
    } else {
        bold(jobrel, x0 + 2, row(25.25), 10);
    }
    // The mark ends inside the tag, set smaller where it would not.
    if (!isblank(tagfield(f, 5)))
        tagboldfit("MARK  " + trimvalue(tagfield(f, 5)), x0 + 12, row(25), 18, tagrightinside() - (x0 + 12));
    if (lower && !isblank(tagfield(f, 65))) bold(trimvalue(tagfield(f, 65)), x0 + 2, row(25 + 1.5), 10);
    if (a == 2) {
        bold("BENDER:_____", x0 + 22, row(25 - 3), 8);
        bold("SHEARER:_____", x0 + 22, row(25 + 7), 8);
    }
    if (!isblank(tagfield(f, 67)) && cfg.parmline149) tagtextclear(trimvalue(tagfield(f, 67)), x0 + 2, row(26.5));
    std::string grade = tagfield(f, 33);
    if (!isblank(tagfield(f, 36))) grade += "  Grade " + tagfield(f, 36);
    if (a != 3) grade += "  " + tagfield(f, 35);
    if (!isblank(tagfield(f, 40))) grade += "  Tag " + tagfield(f, 40);
    bold(grade, x0 + 2, row(27.5), 10);
    std::string bundle;
    if (site) bundle += trimvalue(tagfield(f, 32)) + "   ";
    bundle += tagfield(f, 51);
    if (site) bundle += "  " + trimvalue(tagfield(f, 41)) + "  " + trimvalue(tagfield(f, 42));
    bold(bundle, x0 + 2, row(28.5), 10);
    if (lower && !site) bold(tagfield(f, 32), x0 + 1, row(29.25), 14);
    if (a != 3) {
        if (a == 2 && tagrunflags[0]) f[93] = lookupdashpairtext(tagfield(f, 1), tagfield(f, 37));
        std::array<std::string, 4> foot;
        if (a == 2 || a == 4) {
            for (std::size_t i = 0; i < 4; ++i) foot[i] = character(tagfield(f, 93), i);
        } else {
            foot = {character(tagfield(f, 6), 0), character(tagfield(f, 7), 0), tagfield(f, 62), tagfield(f, 64)};
        }
        // At their places, or, where a wide one (W, M, O) would come within a fortieth of an
        // inch of the next, the next that far after it.
        const double xs[4] = {1, 7.5, 16.5, 24};
        std::vector<tagrowtext> letters;
        for (std::size_t i = 0; i < 4; ++i) letters.push_back({foot[i], x0 + xs[i], 60});
        tagboldrow(letters, row(a == 2 ? 6.5 : 30), tagrightinside(), 0.25);
    }
    if (a == 3) {
        letterhead lh{};
        getletterhead(lh, curjobline.companyindex, false);
        bold(lh[1], x0 + 1, row(4), 20);
        bold(lh[4], x0 + 1, row(7), 20);
    }

    // Items, bar code and picture.
    bool coded = false;
    if (tagisitem(f)) {
        tagtextxy(tagfield(f, 58), x0 + 2, row(16));
        tagtextxy(tagfield(f, 59), x0 + 2, row(18));
        tagtextxy(tagfield(f, 60), x0 + 2, row(20));
    } else {
        tagbarcodeoptions bc;
        bc.x = x0 / 10 + 0.5 - cfg.tagheight + (a == 2 ? 0 : 1.51); // clear of the picture's texts
        bc.y = y0 / 10 - cfg.tagwidth + (a == 2 ? 0 : 2.63); // under the length at row 14.5
        bc.rotation = 90;
        bc.slashsize = true;
        bc.tagnumber = tagbcnumber::uppertg;
        bc.jobrelease = true;
        // Set by the geometry alone, as this style counts it. The symbol is drawn after the
        // picture, clear of its values.
        nobarcode why = nobarcode::none;
        std::string record = tagbarcoderecord(f, bc, &coded, &why);
        const auto x = static_cast<std::int32_t>(round_half_even((x0 / 10 + 0.2) * 1440));
        {
            const tagsymbolkeepclear keep(record, tagsymbolplace(bc));
            if (coded && a != 2) {
                tagbendset copy = bend;
                const auto y = static_cast<std::int32_t>(round_half_even((y0 / 10 + 3.033) * 1440));
                drawbendshape(copy, x, tagpicoffset(y), tagpicscale(), false, true, "");
            } else {
                drawbendshapedefault(bend, x, static_cast<std::int32_t>(round_half_even((y0 / 10 + 2.533) * 1440)));
            }
        }
        drawtagrecord(record, why, tagsymbolplace(bc));
    }

    // The tag date.
    if (a == 2) {
        resetprintfont();
        const std::string date = system_date_text(); // mm/dd/yyyy
        if (coded) {
            tagtextxy("Tag Date ", x0 + 23, row(0.25));
            tagtextxy(date, x0 + 23, row(1.25));
        } else {
            tagtextxy("Tag Date " + date, x0 + 8, row(0.25));
        }
    }

    // The straight bar's lengths.
    if (!tagisitem(f) && tagisstraight(bend)) {
        const double x = coded ? x0 + 8 : x0 + 12;
        bold(tagfield(f, 4), x, row(18.5), 15);
        if (app.metricmode && !site) bold(tagfield(f, 38), x, row(20), 15);
    }
    tagframehome();
}

} // namespace tlv
