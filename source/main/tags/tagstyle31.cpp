// Style 31: three wide tags to a Letter sheet at a pitch of 11/3 inches, with a stub column
// 5.5 inches to the right of the text column.
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/tagpage.h"
#include "tags/texttags.h"
#include "tags/tagtextclear.h"

namespace tlv {

void printtagstyle31(tagfieldarray& f, tagbendset& bendset, bool) {
    const printcolour blue = texttagblue();
    const printcolour green = texttaggreen();
    const double X = -10 * cfg.tagoffsety + 13;
    const tagsheetslot s = tagslot(tagnumber(), tagrunvalue);
    const double Y = -10 * cfg.tagoffsetx + (s.slot - 1) * 10.0 * 11 / 3;
    if (s.slot == 1) tagpagestep();
    settagarea(0, (s.slot - 1) * 10.0 * 11 / 3, 0, s.slot * 10.0 * 11 / 3); // its third of the sheet
    tagframehome();
    auto row = [&](double r) { return tagrowy(Y, r); };
    auto bold = [](std::string_view t, double x, double y, float pt, printcolour c = 0) {
        printboldtextat(t, x, y, pt, c);
    };
    const bool epoxy = epoxytag(f);

    // Main area: job, release, mark, weight and tag number in one row that ends 1.5 tenths
    // before the stub column, each at its size and half a tenth of white between, a text moved
    // along where the one before runs into it; the stub column's texts inside the tag.
    setboldarialfont(24, 0);
    const std::string tag = tagnumberdigits(tagfield(f, 32));
    const double stub = tagrightinside() - (X + 55);
    const double relx = tagfield(f, 1).size() <= 4 ? X + 17 : X + 15;
    tagboldrow({{tagfield(f, 37), X + 4, 24},
                {tagfield(f, 1), relx, tagfield(f, 1).size() <= 4 ? 24.0 : 16.0},
                {trimvalue(tagfield(f, 5)), X + 25, 24},
                {tagfield(f, 35), X + 32, 24},
                {tag, X + 45, 24}},
               row(2.25), X + 55 - 1.5);
    tagboldfit(tagfield(f, 37), X + 55, row(11.25), 24, stub);
    tagboldfit(trimvalue(tagfield(f, 5)), X + 55, row(13.5), 24, stub);
    tagboldfit(tag, X + 55, row(19.25), 24, stub);

    // Bar data.
    if (!tagisitem(f)) {
        const double r = row(5.25);
        tagboldfit(tagfield(f, 2), X + 2, r, 24, 6.5);
        tagboldfit(tagfield(f, 2), X + 55, row(8.25), 24, stub);
        drawsizegradecoating(f, {X + 9, X + 55}, r, row(6), 24);
        const bool grade = gradeprints(f);
        const std::string& length = tagfield(f, cfg.parmline239 == 2 ? 4 : 38);
        // Grade, length and bend type in one row ending 1.5 tenths before the stub column: a
        // grade of four characters moves the length along rather than running into it.
        tagboldrow({{grade ? tagfield(f, 36) : std::string(), X + 26, 24, epoxy ? green : blue},
                    {length, X + 33, 24},
                    {trimvalue(bendset[12]), X + 45, 24}},
                   r, X + 55 - 1.5);
        if (grade) tagboldfit(tagfield(f, 36), X + 55, row(16.25), 24, stub, epoxy ? green : blue);
        tagboldfit(length, X + 55, row(2.25), 24, stub);
    }

    // The release symbols, on item tags too.
    drawreleasesymbols(f, X, 40, row(11.5), true);

    // Item lines or the bend picture.
    tagpictureblock(f, bendset, X + 4, Y + 13, X + 12, row(9));

    // Job texts.
    resetprintfont();
    tagtextxy(tagfield(f, 7), X + 11, row(18));
    tagtextxy(tagfield(f, 6), X + 11, row(19));
    tagtextxy(tagfield(f, 8), X + 11, row(20));
    tagtextxy(tagfield(f, 57), X + 39, row(18));
    tagtextxy(tagfield(f, 54), X + 39, row(19));
    bold(trimvalue(tagfield(f, 56)), X + 42, row(8.25), 14);
    bold(trimvalue(tagfield(f, 61)), X + 42, row(10.75), 14, symbolcolour(tagfield(f, 61)));
}

} // namespace tlv
