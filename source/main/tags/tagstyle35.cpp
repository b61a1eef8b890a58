// Style 35: one tag a page, a main part with 18-point figures and a stub about 5.1 inches
// lower on its own vertical offset (line 209) that repeats the job texts and bar data.
#include "common/dates.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/tagrun.h"
#include "tags/texttags.h"

#include <algorithm>


namespace tlv {

void printtagstyle35(tagfieldarray& f, tagbendset& bendset, bool) {
    const tagframeorigin o = tagframe();
    const double X0 = o.x0, Y0 = o.y0, Y1 = o.y1;
    auto t = [&](int i) { return trimvalue(tagfield(f, static_cast<std::size_t>(i))); };
    auto bold = [](std::string_view s, double x, double y, float pt) { printboldtextat(s, x, y, pt, 0); };
    auto U = [](double r) { return tagrowy(0, r); };
    tagframehome();

    resetprintfont();
    bold(datetommddyy(system_date_text()), X0 + 24, Y0 + U(3.5), 8);
    const std::string tag = tagnumberdigits(tagfield(f, 32), true);
    for (int k = 0; k <= 1; ++k) {
        const bool main = k == 0;
        const double Yk = main ? Y0 : Y1;
        const double B = Yk + U(30.5 * k + 3.5);
        tagtextxy(tagfield(f, 6), X0 + 2, B + 3);
        tagtextxy(tagfield(f, 54), X0 + 29, B + 3);
        tagtextxy(tagfield(f, 7), X0 + 2, B + 6);
        tagtextxy(tagfield(f, 37), X0 + 29, B + 6);
        tagtextxy(tagfield(f, 8), X0 + 2, B + 9);
        if (main) tagtextxy(tag, X0 + 29, B + 12);
        tagtextxy(tagfield(f, 1), X0 + 2, B + 12);
        if (main) {
            // Half a tenth before the pieces, as the stub's tag number.
            // With the run's number of tags when its first pass counted them (not a "/0").
            tagtextfit(tagruncounts[0] > 0 ? tag + "/" + std::to_string(tagruncounts[0]) : tag, X0 + 12, B + 12, 7.5);
            const std::string pieces = replaceall(ucase(tagfield(f, 52)), "PCS", "");
            tagtextxy(pieces, X0 + 20, B + 12);
            // The layout's own copy keeps the bundles without their unit word.
            settagfield(f, 51, trimvalue(replaceall(replaceall(ucase(tagfield(f, 51)), "BDLS", ""), "BDL", "")));
            // The bundles' place is a tenth before the tag number's on the same row, less than
            // a figure of the tag font: they end half a tenth before the tag number, moved left
            // as far as they need but not closer than that to the pieces, and set smaller only
            // when they still do not fit there.
            const double bundlesend = X0 + 29 - 0.5;
            const double piecesend = isblank(pieces) ? X0 + 20 : X0 + 20 + tagfontwidth(rtrimnul(pieces)) + 0.5;
            const double bundlesx =
                std::max(piecesend, std::min(X0 + 28, bundlesend - tagfontwidth(tagfield(f, 51))));
            tagtextfit(tagfield(f, 51), bundlesx, B + 12, bundlesend - bundlesx);
            // The large texts end half a tenth before the next column, the last inside the
            // tag: each set smaller in its place when it would not.
            tagboldfit(t(35), X0 + 2, B + 15, 18, 10.5);
            tagboldfit(t(36) + " " + t(10), X0 + 13, B + 15, 18, 10.5);
            tagboldfit(t(5) + " " + t(10), X0 + 24, B + 15, 18, tagrightinside() - (X0 + 24));
            tagboldfit(t(2), X0 + 2, B + 21, 18, 10.5);
            tagboldfit(t(3), X0 + 13, B + 21, 18, 10.5);
            tagboldfit(t(38), X0 + 24, B + 21, 18, tagrightinside() - (X0 + 24));
            tagfield68(f, X0 + 2, Yk + U(28.5));
            tagtextxy(tagfield(f, 33), X0 + 2, Yk + U(29.5));
            tagtextxy(tagfield(f, 67), X0 + 2, Yk + U(30.5));
            if (!tagisitem(f) && tagisstraight(bendset))
                tagtextxy(tagfield(f, 4), X0 + 13, Yk + U(23));
        } else {
            tagtextfit(tag, X0 + 12, B + 12, 7.5);
            tagtextfit(t(35), X0 + 20, B + 12, 7.5);
            tagtextxy(t(5), X0 + 28, B + 12);
            tagtextxy(tagfield(f, 2), X0 + 2, B + 15);
            tagtextxy(t(3), X0 + 12, B + 15);
            tagtextxy(t(38), X0 + 20, B + 15);
            tagtextxy(t(4), X0 + 28, B + 15);
        }
    }

    // Item lines or the bend picture, from the main part's origin.
    tagpictureblock(f, bendset, X0 + 2, Y0 + 33, X0 + 2, tagrowy(Y0, 22));
    tagframehome();
}

} // namespace tlv
