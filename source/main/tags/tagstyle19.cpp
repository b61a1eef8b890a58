// Style 19: an upper part from the tag origin and a tear-off lower part from its own origin
// (preference line 209), both with quantity, size and length in large bold type; the bend
// picture below the upper part. No bar code.
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/bigfiguretags.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"

namespace tlv {

void printtagstyle19(tagfieldarray& f, tagbendset& bend, bool) {
    const tagframeorigin o = tagframe();
    const double x0 = o.x0, y0 = o.y0, y1 = o.y1, y2 = o.y2;
    const float big = largefiguresize();
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    auto bold = [](std::string_view text, double x, double y, float size) { printboldtextat(text, x, y, size, 0); };

    tagframehome();
    resetprintfont();

    const std::string dwg = trimvalue(currelline.dwgno.str());
    const std::string jobrel = trimvalue(field(37)) + "-" + field(1);
    const double lengthx = x0 + (trimvalue(field(4)).size() <= 4 ? 26.5 : 25.75);
    for (int p = 0; p <= 1; ++p) {
        const double base = p == 0 ? y0 : y1;
        auto row = [&](double r) { return tagrowy(base, r); };
        const double large = tagrowy(base, 11.75 + 29.25 * p) + (p == 0 ? 2 + y2 : y2 - 1);
        tagtextxy(field(6), x0 + 7, row(p == 0 ? 5.5 : 35));
        tagtextxy(field(7), x0 + 7, row(p == 0 ? 7.5 : 37));
        tagtextxy(field(8), x0 + 7, row(p == 0 ? 9.5 : 39));
        if (p == 0) {
            // The job-release text ends before the drawing number when there is one.
            tagtextfit(jobrel, x0 + 2, row(11.5), isblank(dwg) ? 19.5 : 9.5);
            tagtextfit(dwg, x0 + 12, row(11.5), 9.5);
            tagtextxy(tagnumbertext(field(32), false, true), x0 + 22, row(11.5));
        }
        bold(field(2), x0 + 5, large, big);
        const std::string& length = field(p == 0 ? 4 : 38);
        // Inside the tag's right edge, set smaller when it would pass it; the size ends before it.
        const float lengthpoints = trimvalue(length).size() <= 5 ? big : 10.0f;
        printlargesize(field(3), x0 + 17, large, big, length, lengthx, lengthpoints, tagrightinside() - lengthx);
        tagboldfit(length, lengthx, large, lengthpoints, tagrightinside() - lengthx);
        if (p == 0) {
            tagtextxy(field(5), x0 + 6, row(15.5));
            tagtextxy(trimvalue(ucase(bend[12])), x0 + 22, row(15.5));
        } else {
            tagtextxy(field(5), x0 + (trimvalue(field(5)).size() > 4 ? 2 : 6), row(43));
            tagtextxy(dwg, x0 + 12, row(43));
            tagtextxy(jobrel, x0 + 22, row(43));
        }
        if (p == 0) {
            tagtextxy(field(67), x0 + 2, row(25.5));
            tagfield68(f, x0 + 2, row(26.5));
            if (!tagisitem(f) && tagisstraight(bend))
                tagtextxy(field(4), x0 + 13, row(20.5));
            tagtextxy(field(33), x0 + 2, row(27.5));
        } else if (cfg.parmline284) {
            tagtextxy(field(32), x0 + 15, row(44.7));
        }
    }

    tagpictureblock(f, bend, x0 + 2, y0 + 29, x0 + 2, tagrowy(y0, 20));
    tagframehome();
}

} // namespace tlv
