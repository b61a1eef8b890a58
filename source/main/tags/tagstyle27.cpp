// Style 27: job lines at the top, quantity, size and length in large bold type, the mark line
// with the bend type and EPOXY, the bend picture, and a large code (field 93) from the lower
// origin (preference line 209). The tag's KRB console record follows the drawing.
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/bigfiguretags.h"
#include "tags/lstexport.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/tagtextclear.h"

namespace tlv {

void printtagstyle27(tagfieldarray& f, tagbendset& bend, bool) {
    const tagframeorigin o = tagframe();
    const double x0 = o.x0, y0 = o.y0, y1 = o.y1, y2 = o.y2;
    const bool v2701 = cfg.tagvariation == 2701;
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    auto row = [&](double r) { return tagrowy(y0, r); };
    auto bold = [](std::string_view text, double x, double y, float size) { printboldtextat(text, x, y, size, 0); };

    // The trimmed mark is what the KRB record reads too.
    settagfield(f, 5, trimvalue(field(5)));

    const float big = largefiguresize();
    const double large = y0 + y2 + static_cast<double>(1.667f * 14.25f) - 1.5;
    const std::string length = trimvalue(field(4));
    const bool epoxy = ucase(field(33)).find("EPOXY") != std::string::npos;
    const bool straight = tagisstraight(bend);

    if (v2701) bold(field(32), x0 + 5, row(1.25) - 0.15, 18);
    const std::string contractor = trimvalue(field(6));
    if (contractor.size() < 14)
        bold(contractor, x0 + 11, row(8) - 0.15, 18);
    else
        tagtextxy(contractor, x0 + 11, row(8));
    tagtextxy(field(7), x0 + 11, row(10));
    tagtextxy(v2701 ? trimvalue(field(37)) + "-" + trimvalue(field(1)) : field(37), x0 + 11, row(12));
    tagtextxy(field(36), x0 + 22, row(12));
    tagtextxy(trimvalue(currelline.dwgno.str()), x0 + 28, row(12));
    bold(field(2), x0 + 5, large, big);
    // Inside the tag's right edge, set smaller when it would pass it; the size ends before it.
    const double lengthx = x0 + (length.size() <= 4 ? 26.5 : 25.75);
    const float lengthpoints = length.size() <= 5 ? big : 10.0f;
    printlargesize(field(3), x0 + 17, large, big, field(4), lengthx, lengthpoints, tagrightinside() - lengthx);
    tagboldfit(field(4), lengthx, large, lengthpoints, tagrightinside() - lengthx);
    tagtextxy(field(5), x0 + 3, row(16));
    if (!straight) tagtextxy(ucase(bend[12]), x0 + 15, row(16));
    if (epoxy) tagtextxy("EPOXY", x0 + 24, row(v2701 ? 16.35 : 16));
    if (v2701) tagtextxy(trimvalue(field(38)), x0 + (epoxy ? 30.5 : 28), row(16.35));
    tagtextxy(field(8), x0 + 7, row(18));
    tagtextxy(trimvalue(replaceall(ucase(field(33)), "EPOXY", "")), x0 + 12, row(28.5));
    if (!tagisitem(f) && straight) tagtextxy(field(4), x0 + 13, row(23.5));
    // The run's code of up to 4 characters ends inside the tag's right edge.
    tagboldfit(trimvalue(field(93)), x0 + 13, tagrowy(y1, 30), 60, tagrightinside() - (x0 + 13));
    tagtextxy(field(67), x0 + 34 - static_cast<double>(field(67).size()), row(isblank(field(68)) ? 19.5 : 19.25));
    tagangletext(f, x0 + 34, row(20), true);

    tagpictureblock(f, bend, x0 + 2, y0 + 34, x0 + 2, row(20));

    addkrblstrecord(f, bend);
}

} // namespace tlv
