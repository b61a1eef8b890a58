// Tag style 22: the job line, a large code of up to three letters ("EPOXY" under it on coated
// bars), the mark line, the customer lines and the bend picture; at the end of a run the
// totals tag of bars and weights per size.
#include "common/lengthconv.h"
#include "common/dates.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/codetags.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/tagrun.h"
#include "tags/tagsummary.h"
#include "weights/lineweight.h"

#include <vector>

namespace tlv {

namespace {

void bold22(std::string_view text, double x, double y, float points) { printboldtextat(text, x, y, points, 0); }

// Millimetres of a quarter-inch count as metres ("6.24").
std::string metresofquarters(std::int32_t quarters) {
    const std::int32_t mm = exactmmofquarters(quarters, unitround::nearest);
    return decimalpointtext(trimvalue(lengthtotextunits(mm, false)));
}

std::string metricequivalent(const tagfieldarray& f) {
    std::string length = tagfield(f, 4);
    return metresofquarters(parselength(length));
}

} // namespace

void printtagstyle22(tagfieldarray& f, tagbendset& bend, bool) {
    const tagframeorigin o = tagframe();
    const double x0 = o.x0, y0 = o.y0;
    const bool two = cfg.parmline341 == 2;
    const bool totals = tagrunstate;
    auto row = [&](double r) { return tagrowy(y0, r); };
    tagframehome();

    if (totals) {
        f[37] = trimvalue(curjobline.Jobnumber.str());
        f[36] = trimvalue(currelline.grade.str());
        f[8] = trimvalue(currelline.Materialusage.str());
        if (tagrunbundles <= 0) f[33] = "EPOXY";
    }
    std::string code = ucase(trimvalue(tagfield(f, 93))) + "    ";
    code.resize(4);
    f[93] = code;

    std::string weight;
    if (totals) {
        const std::string d = system_date_text(); // MM/DD/YYYY
        weight = d.size() == 10 ? d.substr(0, 2) + "-" + d.substr(3, 2) + "-" + d.substr(6) : d;
    } else if (app.imperialmode) {
        weight = wholefiguretext(wholekgofpounds(val(tagfield(f, 35))));
    } else {
        weight = trimvalue(tagfield(f, 35));
    }

    // Top line.
    // The job number ends a little before the release that follows it on the line.
    const double jobx = x0 + (two ? 13 : 10), releasex = x0 + (two ? 26 : 18);
    tagtextfit(trimvalue(tagfield(f, 37)), jobx, row(2), releasex - taginsideleft - jobx);
    tagtextxy(trimvalue(tagfield(f, 1)), releasex, row(2));
    tagtextxy(trimvalue(currelline.dwgno.str()), x0 + (two ? 43 : 26), row(2));
    tagtextxy(trimvalue(tagfield(f, 36)), x0 + (two ? 53 : 36), row(2));
    if (!two) tagtextxy(weight, x0 + 45, row(2));

    // The mark line, measured from line 276's origin.
    if (!totals) {
        const double ym = o.y2 + 1.667 * 5 - 1;
        // The mark, the quantity and the size end half a tenth before the next text of the
        // line, set smaller in their place when they would not.
        const double qx = x0 + (two ? 20 : 22), sx = x0 + (two ? 28 : 32);
        const double lx = x0 + (two ? 34 : app.metricmode ? 42 : 38);
        tagboldfit(trimvalue(tagfield(f, 5)), x0 + 11, ym, 18, qx - 0.5 - (x0 + 11));
        tagboldfit(trimvalue(tagfield(f, 2)), qx, ym, 18, sx - 0.5 - qx);
        tagboldfit(trimvalue(replaceall(ucase(tagfield(f, 3)), "#", "")), sx, ym, 18, lx - 0.5 - sx);
        // The metres with their unit, as the imperial length says "FT", inside the room before
        // the second length or the bend type.
        if (app.metricmode)
            tagboldfit(tagmetreslength(tagfield(f, 4)), x0 + (two ? 34 : 42), ym, 18,
                       (two ? 44 : 54.25) - 0.5 - (two ? 34 : 42));
        // The feet (three figures of them too) and the metres after them likewise.
        if (app.imperialmode) {
            const double fx = x0 + (two ? 34 : 38);
            if (!isblank(tagfield(f, 4)))
                tagboldfit(trimvalue(tagfield(f, 4)) + " FT", fx, ym, 14, x0 + (two ? 44 : 47) - 0.5 - fx);
            if (!two) tagboldfit(metricequivalent(f), x0 + 47, ym, 14, 54.25 - 0.5 - 47);
        }
        if (two) {
            const std::string second = app.metricmode
                                           ? decimalpointtext(tagfield(f, 38))
                                           : metresofquarters(to_int32(valdigits(replaceall(tagfield(f, 38), ".", ""))));
            tagboldfit(second, x0 + 44, ym, 14, 54.25 - 0.5 - 44);
        }
        tagtextxy(trimvalue(bend.size() > 12 ? bend[12] : ""), x0 + 54.25, ym);
    }

    // The code: three letters, smaller with "EPOXY" under them on coated bars.
    // Each letter at its place, or, where a wide one (W, M) would come within a fortieth of an
    // inch of the next, the next that far after it, inside the tag's right edge.
    auto letters = [&](double x, double step, double points, double y) {
        std::vector<tagrowtext> r;
        for (int i = 0; i < 3; ++i) r.push_back({code.substr(static_cast<std::size_t>(i), 1), x + step * i, points});
        tagboldrow(r, y, tagrightinside(), 0.25);
    };
    if (tagfield(f, 33).find("EP") != std::string::npos) {
        letters(x0 + 42, 5, 45, row(5.5));
        bold22("EPOXY", x0 + 40, row(8.5), 35);
    } else {
        letters(x0 + 40, 7, 60, row(7.5));
    }
    tagtextxy(trimvalue(tagfield(f, 6)), x0 + 26, y0 + 1.667 * 14 + 0.5);
    tagtextxy(trimvalue(tagfield(f, 7)), x0 + 26, y0 + 1.667 * 15 + 0.5);
    // Half a tenth above its row's place, so its letters (a tail too) end more than 0.05 inch
    // inside the tag's bottom edge.
    tagtextxy(trimvalue(tagfield(f, 8)), x0 + 26, y0 + 1.667 * 16 + 1.0);

    if (!totals && !tagisitem(f) && tagisstraight(bend)) {
        if (app.imperialmode) {
            if (!isblank(tagfield(f, 4))) {
                bold22(trimvalue(tagfield(f, 4)) + " FT", x0 + 22, row(9.25), 15);
                bold22(metricequivalent(f), x0 + 22, row(11.25), 15);
            }
        } else {
            bold22(tagmetreslength(tagfield(f, 4)), x0 + 22, row(9.25), 15);
        }
    }

    if (totals) {
        tagsummaryform form;
        form.coating = tagrunbundles > 0 ? 2 : 3;
        form.metricweights = app.metricmode;
        form.roundcount = true;
        form.roundweightfirst = true;
        form.unit = " KG";
        form.signspace = true;
        tagsummaryfields(f, form, tagrunbundles >= 1 ? tagrunbundles : tagruncount);
        printtagsummarylines(f, x0 + 10, y0 + 1.667 * 4.5);
    } else if (tagisitem(f)) {
        tagtextxy(tagfield(f, 58), x0 + 17, row(8));
        tagtextxy(tagfield(f, 59), x0 + 17, row(10));
        tagtextxy(tagfield(f, 60), x0 + 17, row(12));
    } else {
        tagpictureblock(f, bend, x0 + 12, y0 + 10.5, 0, 0);
    }
    tagframehome();
}

} // namespace tlv
