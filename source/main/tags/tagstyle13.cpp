// Style 13: a two-part bar tag. The lower part (from preference line 209) holds the tag number,
// the release symbol and the bar data in a narrow column; the upper part the heading, three
// rows of bar data, the note, the coating text, the bin numbers and the release symbol in very
// large letters in the release colour; then the item lines, or the bar code and the picture
// (reduced when a symbol, or "NO BAR CODE" in its place, was drawn). Variations 20 and 1302 change single elements.
#include "common/colour.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/bendshape.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/bigfiguretags.h"
#include "tags/tagbarcodeblock.h"
#include "tags/tagframe.h"
#include "tags/tagtextclear.h"
#include "tags/taghelpers.h"
#include "tags/tagrun.h"
#include "weights/lineweight.h"

#include <algorithm>
#include <cmath>

namespace tlv {

namespace {

void bold13(std::string_view text, double x, double y, float size, printcolour colour = 0) {
    printboldtextat(text, x, y, size, colour);
}

// Each character of the text at x, x + step ... in bold of `size`.
void boldletters(std::string_view text, double x, double step, double y, float size) {
    for (std::size_t i = 0; i < text.size(); ++i)
        bold13(text.substr(i, 1), x + step * static_cast<double>(i), y, size);
}

} // namespace

void printtagstyle13(tagfieldarray& f, tagbendset& bend, bool) {
    printdoc& doc = VSPrinter();
    const tagframeorigin o = tagframe();
    const double x0 = o.x0, y0 = o.y0;
    const double k = static_cast<double>(tagrow);
    const bool v1302 = cfg.tagvariation == 1302;
    const bool v20 = cfg.tagvariation20;
    const double y1 = o.y1 + (v1302 ? 3 * k : 0);
    auto field = [&](int i) -> const std::string& { return tagfield(f, static_cast<std::size_t>(i)); };
    auto row = [&](double r) { return y0 + k * r; };
    auto lower = [&](double c, int n) { return y1 + k * c + 18.0 * n / 7; };
    const std::string T = tagnumbertext(field(32), false, false);
    const std::string S = app.custswitch35 || v1302 || v20 ? lookupdashpairtext(field(1), field(37)) : "";
    const printcolour C = colourrgb(colourindex(field(61)));

    tagframehome();

    // The lower part.
    if (v1302) {
        tagtextxy(field(6), x0 + 2, y1 + 32.2 * k);
        tagtextxy(T, x0 + 27, y1 + 32.2 * k);
    } else {
        tagtextxy(T, x0 + 13, y0 + 32.4 * k - (v20 ? 0.5 : 0));
    }
    if (app.custswitch35) {
        bold13(trimvalue(S), x0 + 24, y1 + 30.7 * k, 24);
    } else if (v1302) {
        // The looked-up symbol stands in the upper part only.
    } else if (v20) {
        bold13(S, x0 + 23, y1 + 30.7 * k + 1, S.size() == 5 && app.custswitch01 ? 18 : 25);
    } else {
        const std::string symbol =
            isblank(field(64)) ? field(62) : trimvalue(field(62)) + trimvalue(field(64));
        bold13(symbol, x0 + 24, y1 + 30.7 * k, 35, C);
    }
    tagtextxy(field(2), x0 + 12, lower(32.2, 1));
    tagtextxy(isblank(field(58)) ? field(3) : field(60), x0 + 12, lower(32.3, 2));
    if (v1302) {
        tagtextxy(field(38), x0 + 12, lower(32.3, 3));
        tagtextxy(field(35), x0 + 27, lower(32.3, 3));
    } else {
        tagtextxy(field(4), x0 + 12, lower(32.3, 3));
        bold13(field(38), x0 + 24, lower(32.3, 3), 15, C);
    }
    tagtextxy(field(5), x0 + 12, lower(32.4, 4));
    tagtextxy(field(37), x0 + 12, lower(32.5, 5));
    if (v1302) {
        tagtextxy(field(1), x0 + 27, lower(32.5, 5));
        tagtextxy(field(7), x0 + 12, lower(32.5, 6));
    } else {
        tagtextxy(field(1), x0 + 12, lower(32.5, 6));
    }
    tagtextxy(field(36), x0 + 12, lower(32.5, 7));
    if (app.metricmode) {
        tagtextxy(wholefiguretext(wholepoundsofkg(val(trimvalue(field(35))))) + "LB", x0 + 20, lower(32.5, 7));
    }

    // The upper part.
    resetprintfont();
    tagtextxy(field(7), x0 + 5, row(2));
    tagtextxy(field(6), x0 + 5, row(4));
    tagtextxy(field(8), x0 + 5, row(6));
    tagtextxy(field(37), x0 + 2, row(8));
    tagtextxy(field(1), x0 + 14, row(8));
    tagtextxy(replaceall(field(40), " OF ", "/"), x0 + 24, row(8));
    tagtextxy(field(5), x0 + 2, row(10));
    tagtextxy(field(36), x0 + 14, row(10));
    tagtextxy(field(35), x0 + 24, row(10));
    tagtextxy(field(2), x0 + 2, row(12));
    tagtextxy(field(3), x0 + 14, row(12));
    tagtextxy(field(4), x0 + 24, row(12));
    // The tag number first: the line's note beside it is moved or set smaller clear of it.
    tagtextxy(T, x0 + 27, row(24.5));
    if (!v20) {
        tagtextplace note;
        note.text = field(67);
        note.x = x0 + 2;
        note.y = row(25);
        tagtextclear(note);
    } else {
        const std::string date = trimvalue(currelline.datetodeliver.str());
        double W = 0;
        if (!isblank(date)) {
            const std::string deliver = "DELIVER " + date + "  ";
            tagtextxy(deliver, x0 + 2, row(25));
            W = doc.textwidth(deliver) / 144.0 + 0.5;
        }
        const std::string note = trimvalue(field(67));
        if (!isblank(note)) {
            resetprintfont();
            const float s = fitboldsize(note, 12, 1, [&](double w) { return x0 / 10 + w + W < 35; });
            bold13(note, x0 + 2 + W, row(25) + 0.5, s);
        }
        resetprintfont();
    }
    settagfield(f, 33, shortcoatingtext(field(33)));
    if (!v20) tagtextxy(field(33), x0 + 2, row(27));
    if (v20)
        tagangletext(f, x0 + 30, row(13.5), true);
    else
        tagangletext(f, x0 + 2, row(isblank(field(33)) ? 27 : 28), false);
    if (!tagisitem(f) && tagisstraight(bend))
        tagtextxy(field(4), x0 + 13, row(19.5));
    tagtextxy(field(41), x0 + 2, row(28));
    tagtextxy(field(42), x0 + 2, row(29));

    // The release symbol.
    const double y25 = row(25);
    bool twopart = false;
    if (v1302 && S.size() <= 4) {
        boldletters(S, x0 + 2, 8, y25 + 0.8, 60);
    } else if (v1302 && S.size() <= 7) {
        boldletters(S, x0 + 2, 4, y25 + 2.8, 40);
    } else if (v1302) {
        boldletters(S, x0 + 2, 2.75, y25 + 3.3, 20);
    } else if (S.size() == 5 && app.custswitch01) {
        boldletters(S, x0 + 2, 6, y25 + 1.3, 60);
    } else if (app.custswitch35 && isblank(S)) {
    } else if (app.custswitch35 && S.size() >= 3) {
        bold13(S, x0 + 22, y25 + 0.5, 35);
    } else if (app.custswitch35) {
        settagfield(f, 62, S.substr(0, 1));
        settagfield(f, 64, S.size() > 1 ? S.substr(1, 1) : "");
        twopart = true;
    } else if (v20) {
        boldletters(S.substr(0, 4), x0 + 2, 8, y25 + 1.3, 60);
    } else if (isblank(field(64))) {
        bold13(field(62), x0 + 24, y25 + 0.5, 60, C);
    } else {
        twopart = true;
    }
    if (twopart) {
        const float size = (field(62) + field(64)).find('W') != std::string::npos ? 40 : 60;
        bold13(trimvalue(field(62)), x0 + 22, y25 + 0.5, size, C);
        bold13(trimvalue(field(64)), x0 + 27, y25 + 0.5, size, C);
    }

    // The item lines, or the bar code and the picture.
    if (tagisitem(f)) {
        tagitemlines(f, x0 + 2, row(18));
    } else {
        // The symbol clear of the picture's dimension texts and a straight bar's length, its
        // rows stacked into the room above the coating text (more columns for a long record).
        tagbarcodeoptions bc;
        bc.x = 0.13 - cfg.tagheight;
        bc.y = 3.56 - cfg.tagwidth;
        bc.rowroom = y0 / 10 + 4.46 - bc.y; // the coating text stands at row 27
        // The picture first, reduced when the symbol (or "NO BAR CODE") will stand beside it, its
        // values clear of the symbol's place; the symbol then keeps clear of them.
        tagbarcodeafterpicture block(f, bc);
        if (block.held()) {
            // The picture beside the symbol (or "NO BAR CODE" in its place) takes the room the
            // tag has above it: the largest scale up to full at which its last row of values (10
            // rows of 160 twips down, a line of the tag font under it) ends a quarter of a tenth
            // above the symbol, never smaller than the reduced scale of the settings.
            const std::int32_t top = tagpicoffset(tagpicturetwips(y0 + 23));
            const double room = bc.y * 1440 - top - 300 - 72;
            const double scale = std::clamp(room / (10 * 160), tagpicscale(), 1.0);
            drawbendshape(bend, tagpicturetwips(x0 + 2), top, scale, false, true, "");
        } else {
            tagbarcodepicture(bend, tagpicturetwips(x0 + 2), tagpicturetwips(y0 + 23), false);
        }
        block.draw();
    }

    tagframehome();
}

} // namespace tlv
