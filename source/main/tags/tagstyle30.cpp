// Style 30: one tag a page around large identification letters (the first letters of the
// customer and job name and the two release symbols at 60 points), with a stub on its own
// vertical offset (line 209); both carry the bend picture or the item lines.
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/bendshape.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/texttags.h"

#include <cmath>

namespace tlv {

void printtagstyle30(tagfieldarray& f, tagbendset& bendset, bool) {
    const tagframeorigin o = tagframe();
    const double X0 = o.x0, Y0 = o.y0, Y1 = o.y1;
    auto t = [&](int i) { return trimvalue(tagfield(f, static_cast<std::size_t>(i))); };
    auto bold = [](std::string_view s, double x, double y, float pt) { printboldtextat(s, x, y, pt, 0); };
    auto U = [](double r) { return tagrowy(0, r); };
    const bool straightcase = tagisstraight(bendset, false);
    const bool straight = tagisstraight(bendset);
    const bool bar = !tagisitem(f);
    tagframehome();

    const std::string letters = leftchars(tagfield(f, 6), 1) + leftchars(tagfield(f, 7), 1);
    std::string code = "MARK  " + t(5) + "   Code: " + letters + tagfield(f, 62) + tagfield(f, 64);
    std::string quantity = t(2) + " - " + tagfield(f, 3);
    if (!straightcase)
        quantity += " x [" + tagfield(f, 38) + "]";
    else if (!isblank(tagfield(f, 4)))
        quantity += "  x " + tagfield(f, 4);
    std::string job = t(37) + "-" + t(1) + " " + tagfield(f, 35);
    if (!isblank(tagfield(f, 40))) job += "  Tag " + replaceall(ucase(tagfield(f, 40)), "OF", "/");
    job += "  " + tagfield(f, 32);

    resetprintfont();
    // The names start a fifth of an inch in, as the texts under them do, and end inside the
    // tag, set smaller in their place when they would not.
    const double room = tagrightinside() - (X0 + 2);
    tagboldfit(t(6), X0 + 2, Y0 + U(6), t(6).size() > 25 ? 14 : 15, room);
    tagboldfit(t(7), X0 + 2, Y0 + U(7.25), t(7).size() > 25 ? 14 : 15, room);
    // Measured in the Courier 12 the text before left behind.
    const std::string d = t(8);
    resetprintfont();
    tagboldfit(d, X0 + 2, Y0 + U(8.5), currentwidth(d) * 144 > 3600 ? 10 : d.size() > 25 ? 14 : 15, room);
    tagtextxy(tagfield(f, 67), X0 + 2, Y0 + U(9.75));
    if (!isblank(tagfield(f, 5))) {
        tagtextxy("MARK  " + t(5), X0 + 2, Y0 + U(10.75));
        // Between the job line above and the stub picture's type label below.
        bold(code, X0 + 2, Y1 + U(38.1), 10);
    }
    setboldarialfont(24, 0);
    bold(quantity, X0 + 1, Y0 + U(12), currentwidth(quantity) > 33 ? 20 : 24);
    bold(quantity, X0 + 1, Y1 + U(35.5), 16);
    if (!straightcase) {
        tagtextxy(tagfield(f, 4), X0 + 22.5, Y0 + U(14.5));
        tagtextxy(tagfield(f, 4), X0 + 22.5, Y1 + U(35.75));
    }
    if (bar && straight) {
        bold(tagfield(f, 4), X0 + 12, Y0 + U(18.5), 15);
        if (app.metricmode) bold(tagfield(f, 38), X0 + 12, Y0 + U(20), 15);
        bold(tagfield(f, 4), X0 + 12, Y1 + U(18.5) + 38, 15);
        if (app.metricmode) bold(tagfield(f, 38), X0 + 12, Y1 + U(20) + 38, 15);
    }
    bold(job, X0 + 2, Y0 + U(25.25), 10);
    bold(job, X0 + 2, Y1 + U(37), 10);
    bold(leftchars(tagfield(f, 6), 1), X0 + 1, Y0 + U(27), 60);
    bold(leftchars(tagfield(f, 7), 1), X0 + 7.5, Y0 + U(27), 60);
    bold(tagfield(f, 62), X0 + 16.5, Y0 + U(27), 60);
    bold(tagfield(f, 64), X0 + 24, Y0 + U(27), 60);
    bold(tagfield(f, 6), X0 + 2, Y1 + U(33.25), 10);
    bold(tagfield(f, 7), X0 + 2, Y1 + U(34), 10);
    bold(tagfield(f, 8), X0 + 2, Y1 + U(34.75), 10);
    tagfield68(f, X0 + 2, Y1 + U(46.5));

    // Item lines or the two bend pictures, both from the same texts.
    settagfont();
    if (!bar) {
        tagitemlines(f, X0 + 2, Y0 + U(16));
        tagitemlines(f, X0 + 2, Y1 + U(16) + 38);
    } else {
        const auto left = tagpicturetwips(X0 + 2);
        const tagbendset saved = bendset;
        drawbendshapedefault(bendset, left,
                             static_cast<std::int32_t>(std::nearbyint((2.7f - 0.167f + Y0 / 10) * 1440)));
        bendset = saved;
        // Low enough that its type label stays clear of the code line above it.
        drawbendshapedefault(bendset, left, static_cast<std::int32_t>(std::nearbyint((Y1 / 10 + 6.5f) * 1440)));
    }
    tagframehome();
}

} // namespace tlv
