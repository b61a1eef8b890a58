// Tag style 26: a large-type tag; quantity, size and length, the job and release, the mark and
// the weight in big bold letters above, repeated in a smaller block below; the bend picture or
// an item's lines between them. No bar code.
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/tagstyles.h"

namespace tlv {

namespace {

void bold26(std::string_view text, double x, double y, float points) { printboldtextat(text, x, y, points, 0); }

struct jobreleasesizes {
    float upper, lower;
};

jobreleasesizes jobreleasesize(std::size_t length) {
    if (length <= 6) return {52, 40};
    if (length <= 8) return {40, 40};
    if (length <= 10) return {28, 28};
    return {22, 22};
}

} // namespace

std::string style26sizeline(const tagfieldarray& f, const tagbendset& bend) {
    const std::int32_t v = cfg.tagvariation;
    std::string line = trimvalue(tagfield(f, 2)) + " " + tagfield(f, 3);
    if (tagisstraight(bend, false) || v == 2602 || v == 2603) {
        if (!isblank(tagfield(f, 4))) line += "x" + tagfield(f, 4);
    } else {
        line += " x " + tagfield(f, 38);
    }
    return line;
}

void printtagstyle26(tagfieldarray& f, tagbendset& bend, bool) {
    const tagframeorigin o = tagframe();
    const double x0 = o.x0, y0 = o.y0;
    const std::int32_t v = cfg.tagvariation;
    const bool named = v == 2602 || v == 2603;
    auto row = [&](double r) { return tagrowy(y0, r); };
    tagframehome();

    const std::string size = style26sizeline(f, bend);
    const float uppersize = print_text_width(size, "Arial", 30, true, false) / 1440.0 > 3.3 ? 26.0f : 30.0f;
    const std::string jobrel = trimvalue(tagfield(f, 37)) + "-" + trimvalue(tagfield(f, 1));
    const jobreleasesizes js = jobreleasesize(jobrel.size());
    const std::string mark = (v == 2603 ? "MK  " : "MARK  ") + trimvalue(tagfield(f, 5));

    if (v == 2603) tagtextxy(tagfield(f, 8), x0 + 4, row(5.5));
    // Both size lines end inside the tag, set smaller in their place when they would not (a
    // metric length is longer than a feet-inch one).
    tagboldfit(size, x0 + 4, row(9), uppersize, tagrightinside() - (x0 + 4));
    tagboldfit(size, x0 + 4, row(39.5), 30, tagrightinside() - (x0 + 4));
    bold26(jobrel, x0 + 4, row(27), js.upper);
    bold26(jobrel, x0 + 4, row(35), js.lower);
    // The contractor ends half a tenth before the weight beside it.
    tagboldfit(tagfield(f, 6), x0 + 4, row(26), 12, 21.5);
    bold26(tagfield(f, 6), x0 + 4, row(34), 12);
    tagtextxy(tagfield(f, 35), x0 + 26, row(26));
    if (named) {
        bold26(tagfield(f, 7), x0 + 4, row(31.25), 12);
        bold26(tagfield(f, 7), x0 + 4, row(38), 12);
    }
    if (!tagisitem(f) && tagisstraight(bend)) {
        // A metric bar's two lengths stand a row higher, inside the frame's bottom side.
        const double up = app.metricmode ? 1 : 0;
        bold26(tagfield(f, 4), x0 + 12, row(18.5 - up), 15);
        if (app.metricmode) bold26(tagfield(f, 38), x0 + 12, row(20 - up), 15);
    }
    tagfield68(f, x0 + 2, row(21));
    if (!isblank(tagfield(f, 5))) {
        // Inside the tag, and the stub's before its weight: set smaller when they would not.
        tagboldfit(mark, x0 + 4, row(22.5), 30, tagrightinside() - (x0 + 4));
        tagboldfit(mark, x0 + 4, row(43.5), 15, 14.5);
    }
    tagtextxy(tagfield(f, 35), x0 + 19, row(43.65));

    // Picture block: an item's lines (the second and third in bold), or the bend picture.
    if (tagisitem(f)) {
        tagtextxy(tagfield(f, 58), x0 + 2, row(16));
        bold26(tagfield(f, 59), x0 + 2, row(18), 18);
        bold26(tagfield(f, 60), x0 + 2, row(20), 18);
    } else {
        tagpictureblock(f, bend, x0 + 2, y0 + 22, 0, 0);
    }
    tagframehome();
}

} // namespace tlv
