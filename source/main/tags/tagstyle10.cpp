// Style 10: a large-type colour tag at a fixed origin (half an inch left of the page corner,
// the tag offsets unused): 75-point release symbols, a 26.4-point bar line, the mark in blue,
// a right column of key values, the picture, a band in the release colour and small texts.
#include "common/colour.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/tagtextclear.h"
#include "tags/texttags.h"

#include <cmath>

namespace tlv {

void printtagstyle10(tagfieldarray& f, tagbendset& bendset, bool) {
    printdoc& doc = VSPrinter();
    const double x0 = -5;
    auto k = [](double r) { return tagrowy(0, r); };
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    auto bold = [](std::string_view s, double x, double y, float pt, printcolour c = 0) {
        printboldtextat(s, x, y, pt, c);
    };
    const printcolour blue = texttagblue();
    const bool epoxy = epoxytag(f);
    const bool swap = cfg.parmline239 == 2;
    tagframehome();

    // The large texts.
    drawreleasesymbols(f, x0, 45, k(3.25), false);
    // The job number ends half a tenth before the release number, the release number before
    // the mark, which ends at 5.7 tenths: the mark is set smaller (not below 8 points) where
    // the release number at its size leaves it too little room, and only then the release
    // number.
    const std::string mark = trimvalue(field(5));
    const double release = x0 + 24, markend = x0 + 57;
    const double releasewidth = isblank(field(1)) ? 0 : boldwidth(rtrimnul(field(1)), 26.4) + 0.5;
    const float marksize = fittagfontsize(mark, 36, 0.5, markend - release - releasewidth, 8);
    setboldarialfont(marksize, 0);
    const double markx = std::nearbyint(markend - currentwidth(mark));
    tagboldfit(field(37), x0 + 12, k(18.8), 26.4, 11.5);
    tagboldfit(field(1), release, k(18.8), 26.4, markx - 0.5 - release);
    // A mark set smaller stands on the row's line as the large one does.
    bold(mark, markx, k(18.05) + (36 - marksize) * 0.9 / 72 * 10, marksize, blue);
    if (!tagisitem(f)) {
        bold(field(2), x0 + 12, k(23.8), 26.4f);
        // The length ends half a tenth before the size (a metric length runs to six places).
        tagboldfit(field(swap ? 4 : 38), x0 + 22, k(23.8), 26.4, 10.5);
        drawsizegradecoating(f, {x0 + 33}, k(23.8), k(24.8), 26.4f);
        if (gradeprints(f)) bold(field(36), x0 + 47.5, k(23.8), 26.4f, epoxy ? texttaggreen() : blue);
    }
    const bool noted = !isblank(field(67));
    const std::string right[] = {tagnumberdigits(field(32)), field(2), field(3), field(swap ? 38 : 4),
                                 trimvalue(field(5)), field(37), field(1), field(53)};
    for (int i = 0; i < 8; ++i) bold(right[i], x0 + 61, k(2.5 + 2 * i), 18.4f);

    // The colour band and the small texts, before the picture so that its values keep clear
    // of them.
    resetprintfont();
    if (!isblank(field(65))) {
        doc.set_colormode(2);
        doc.set_brushstyle(0);
        doc.set_brushcolor(symbolcolour(field(65)));
        doc.drawrectangle((x0 + 12) / 10 * 1440, k(1.75) / 6 * 1440, (x0 + 24) / 10 * 1440, k(2.25) / 6 * 1440);
    }
    tagtextxy(field(56), x0 + 47, k(3));
    tagtextxy(leftchars(field(6), 26), x0 + 12, k(7));
    tagtextxy(field(7), x0 + 12, k(5));
    tagtextxy(field(8), x0 + 12, k(9));
    tagtextxy(field(51), x0 + 47, k(11));
    tagtextxy(field(52), x0 + 47, k(13));
    tagtextxy(field(32), x0 + 47, k(15));
    tagtextxy(field(35), x0 + 47, k(17));
    tagtextxy(field(57), x0 + 12, k(22));
    tagtextxy(field(54), x0 + 35, k(22));
    tagtextxy(" " + field(4), x0 + 47, k(22));
    const std::string& labour = field(33);
    const std::size_t p = labour.find("Labor:");
    if (labour.size() > 13 && p != std::string::npos) {
        tagtextxy(labour.substr(0, p), x0 + 61, k(19));
        tagtextxy(p + 7 < labour.size() ? labour.substr(p + 7) : std::string(), x0 + 61, k(20));
    } else {
        tagtextxy(labour, x0 + 61, k(19));
    }
    tagtextxy(field(35), x0 + 61, k(22));

    // Item lines or the picture.
    tagpictureblock(f, bendset, x0 + 13, 17, x0 + 12, k(12));

    // The line's note over the picture, ending at 3.6 tenths: moved or set smaller clear of
    // the names over it and the picture's strokes and values, inside the text column.
    {
        const std::string text = trimvalue(field(67));
        tagtextplace note;
        note.text = text;
        note.x = std::nearbyint(x0 + 41 - boldwidth(text, 12)); // flush right at its size
        note.y = k(10.125);
        note.points = 12;
        note.colour = blue;
        note.cell = {x0 + 12, k(9), x0 + 41.5, k(17)};
        tagtextclear(note);
    }
    resetprintfont();
    tagangletext(f, 36, k(noted ? 11 : 10), true);
}

} // namespace tlv
