// Style 37: one tag a page on 3.5 x 8 inch stock, a main part and a tear-off part about 4.8
// inches lower, each with its own vertical offset (lines 203 and 209).
#include "common/lengthconv.h"
#include "common/dates.h"
#include "common/lengthtext.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/texttags.h"
#include "tags/tagtextclear.h"


namespace tlv {

void printtagstyle37(tagfieldarray& f, tagbendset& bendset, bool) {
    const tagframeorigin o = tagframe();
    const double X0 = o.x0, Y0 = o.y0, Y1 = o.y1;
    const bool cs20 = app.custswitch20;
    const bool straight = tagisstraight(bendset);
    auto t = [&](int i) { return trimvalue(tagfield(f, static_cast<std::size_t>(i))); };
    auto bold = [](std::string_view s, double x, double y, float pt) { printboldtextat(s, x, y, pt, 0); };
    auto U = [](double r) { return tagrowy(0, r); };
    tagframehome();

    resetprintfont();
    bold(datetommddyy(system_date_text()), X0 + 30, Y0 + U(3.5) + 3, 8);
    if (cs20)
        bold(tagfield(f, 35), X0 + 2, Y0 + U(32), 8);
    else
        bold(tagfield(f, 35), X0 + 23, Y0 + U(3.5) + 3, 8);

    // The second part's length: the cut length, or on metric jobs of customer switch 20 the
    // length in millimetres.
    std::string second = t(38);
    if (cs20 && app.metricmode) {
        if (straight) {
            second = tagfield(f, 4);
        } else {
            std::string feetinch = tagfield(f, 38);
            const std::int32_t quarters = parselengthunits(feetinch, true);
            second = lengthtotextunits(exactmmofquarters(quarters, unitround::down), false);
        }
    }

    for (int k = 0; k <= 1; ++k) {
        const bool main = k == 0;
        const double Yk = main ? Y0 : Y1;
        const double dk = main ? 0 : 5.5;
        const double Bk = U(28.8 * k + 3.5);
        // The contractor and the job name end half a tenth before the column at X0 + 30, whose
        // texts end inside the tag: each set smaller in its place when it would not.
        tagtextfit(tagfield(f, 6), X0 + dk + 2, Yk + Bk + 5, 27.5 - dk);
        tagboldfit(tagfield(f, 54), X0 + 30, Yk + Bk + 5.5, 8, tagrightinside() - (X0 + 30));
        tagtextfit(tagfield(f, 7), X0 + dk + 2, Yk + Bk + 8, 27.5 - dk);
        tagboldfit(tagfield(f, 37), X0 + 30, Yk + Bk + 8.5, 8, tagrightinside() - (X0 + 30));
        tagtextxy(tagfield(f, 8), X0 + dk + 2, Yk + Bk + 11);
        if (main) {
            tagtextxy(tagfield(f, 1), X0 + 2, Yk + Bk + 14.75);
            tagtextxy(trimvalue(cs20 ? currelline.grade.str() : currelline.dwgno.str()), X0 + 14, Yk + Bk + 14.75);
            tagtextxy(tagnumberdigits(tagfield(f, 32), true), X0 + 29, Yk + Bk + 14.75);
        } else {
            bold(t(32), X0 + 24, Yk + U(28.8) + 9.75, 8);
        }
        const double qy = Yk + 44.25 * k + 17.75 + U(3.5);
        bold(t(2), X0 + 2, qy, 18);
        bold(t(3), X0 + 13, qy, 18);
        bold(main ? t(4) : second, X0 + 24, qy, 18);
        if (main) {
            // The mark ends half a tenth before the bend type beside it.
            const std::string type = cs20 ? t(66) : trimvalue(bendset[12]);
            tagboldfit(t(5), X0 + 5, Yk + 3.5 + 17.5 + U(3.5), 18,
                       (isblank(type) ? tagrightinside() : X0 + 22 - 0.5) - (X0 + 5));
            tagtextxy(type, X0 + 22, Yk + 4 + 17.5 + U(3.5));
            tagangletext(f, X0 + 33, Yk + U(18.5) - 0.5, true);
            tagtextxy(tagfield(f, 33), X0 + 2, Yk + U(29.5));
            tagtextxy(tagfield(f, 67), X0 + 2, Yk + U(cs20 ? 30.75 : 31));
            if (!tagisitem(f) && straight) tagtextxy(tagfield(f, 4), X0 + 13, Yk + U(23) - 2);
        } else {
            const double ry = Yk + 4.5 + 44 + 17.5 + U(3.5);
            tagtextxy(t(5), X0 + 2, ry);
            tagtextxy(cs20 ? t(66) : trimvalue(currelline.dwgno.str()), X0 + 14, ry);
            tagtextxy(t(1), X0 + 24, ry);
        }
    }

    // Item lines or the bend picture, with the main part.
    tagpictureblock(f, bendset, X0 + 2, Y0 + 31, X0 + 2, tagrowy(Y0, 20));
    tagframehome();
}

} // namespace tlv
