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

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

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
    // Measured in the Courier 12 the reset left behind.
    const std::string d = t(8);
    const float dsize = currentwidth(d) * 144 > 3600 ? 10 : d.size() > 25 ? 14 : 15;
    setboldarialfont(24, 0);
    // Set smaller where its end (the bracket's foot) would come to the length under it.
    const float qsize = static_cast<float>(tagboldsizeclearof(quantity, X0 + 1, Y0 + U(12),
                                                              currentwidth(quantity) > 33 ? 20 : 24,
                                                              straightcase ? "" : tagfield(f, 4), X0 + 22.5, Y0 + U(14.5)));
    const float stubsize = static_cast<float>(tagboldsizeclearof(quantity, X0 + 1, Y1 + U(35.5), 16,
                                                                 straightcase ? "" : tagfield(f, 4), X0 + 22.5,
                                                                 Y1 + U(35.75)));
    const std::string mark = isblank(tagfield(f, 5)) ? std::string() : "MARK  " + t(5);

    // The names start a fifth of an inch in, as the texts under them do, and end inside the
    // tag; each is set smaller in its place where it would not, or where its letters would
    // come down to the letters of the text under it.
    const double room = tagrightinside() - (X0 + 2);
    auto top = [](const std::optional<taginkspan>& ink, double otherwise) { return ink ? ink->top : otherwise; };
    struct nameline {
        std::string text;
        double y;
        double size;
    };
    // Each fitted from the foot up, so that the one above clears the size the one under it prints at.
    auto stack = [&](std::vector<nameline> lines, double floor) {
        for (std::size_t i = lines.size(); i-- > 0;) {
            nameline& l = lines[i];
            l.size = tagboldsizeabove(l.text, tagboldfitsize(l.text, l.size, room), l.y, floor - taginkwhite);
            floor = top(tagboldink(l.text, l.y, l.size), floor);
        }
        return lines;
    };
    const double under =
        top(tagfontink(tagfield(f, 67), X0 + 2, Y0 + U(9.75)),
            top(tagfontink(mark, X0 + 2, Y0 + U(10.75)), top(tagboldink(quantity, Y0 + U(12), qsize), 1e9)));
    const std::vector<nameline> names = stack({{t(6), Y0 + U(6), t(6).size() > 25 ? 14.0 : 15.0},
                                               {t(7), Y0 + U(7.25), t(7).size() > 25 ? 14.0 : 15.0},
                                               {d, Y0 + U(8.5), dsize}},
                                              under);
    for (const nameline& l : names) bold(l.text, X0 + 2, l.y, static_cast<float>(l.size));
    tagtextxy(tagfield(f, 67), X0 + 2, Y0 + U(9.75));
    if (!mark.empty()) {
        tagtextxy(mark, X0 + 2, Y0 + U(10.75));
        // Between the job line above and the stub picture's type label below.
        bold(code, X0 + 2, Y1 + U(38.1), 10);
    }
    bold(quantity, X0 + 1, Y0 + U(12), qsize);
    bold(quantity, X0 + 1, Y1 + U(35.5), stubsize);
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
    // The large letters at their places, or, where a wide one (W, M, O) would come within a
    // fortieth of an inch of the next, the next that far after it.
    tagboldrow({{leftchars(tagfield(f, 6), 1), X0 + 1, 60},
                {leftchars(tagfield(f, 7), 1), X0 + 7.5, 60},
                {tagfield(f, 62), X0 + 16.5, 60},
                {tagfield(f, 64), X0 + 24, 60}},
               Y0 + U(27), tagrightinside(), 0.25);
    // The stub's names over its quantity line and length.
    const double stublength = straightcase ? 1e9 : top(tagfontink(tagfield(f, 4), X0 + 22.5, Y1 + U(35.75)), 1e9);
    const double stubunder = std::min(top(tagboldink(quantity, Y1 + U(35.5), stubsize), 1e9), stublength);
    for (const nameline& l : stack({{tagfield(f, 6), Y1 + U(33.25), 10},
                                    {tagfield(f, 7), Y1 + U(34), 10},
                                    {tagfield(f, 8), Y1 + U(34.75), 10}},
                                   stubunder))
        bold(l.text, X0 + 2, l.y, static_cast<float>(l.size));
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
