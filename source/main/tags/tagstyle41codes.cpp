#include "common/number.h"
#include "core/settings.h"
#include "core/state.h"
#include "tags/cardtags.h"
#include "tags/tagbarcodeblock.h"
#include "tags/tagframe.h"
#include "tags/taghelpers.h"
#include "tags/tagrun.h"
#include "common/printprims.h"

#include <algorithm>

namespace tlv {

tagbarcodeoptions cardbarcodeoptions(double x, double y) {
    tagbarcodeoptions o;
    o.x = x;
    o.y = y;
    o.length = tagbclength::fieldtext;
    o.tagnumber = tagbcnumber::uppertg;
    o.slashsize = true;
    o.jobrelease = true;
    return o;
}

void drawtagstyle41codes(tagfieldarray& f, tagbendset& bend, double cx, double cy) {
    const bool v4105 = cfg.tagvariation == 4105;

    if (tagisitem(f)) {
        tagitemlines(f, cx + 23, tagrowy(cy, 7));
        return;
    }

    // In the picture cell, clear of the caption column and its rule at 1.3 inches. The symbol
    // (or "NO BAR CODE" in its place) is drawn after the picture and the straight bar's length,
    // clear of them; they are laid out for it.
    const bool coded = !cfg.parmline377 && !hidebarcodes;
    const tagbarcodeoptions bc = cardbarcodeoptions(cx / 10 + (v4105 ? 4.2 : 4.01) - cfg.tagheight,
                                                    cy / 10 + (v4105 ? 0.9 : 0.55) - cfg.tagwidth);
    bool held = false; // a symbol, or "NO BAR CODE" in its place
    // Built first, so that the picture's values keep clear of the symbol's place.
    std::optional<tagbarcodeafterpicture> block;
    if (coded) cardstep([&] { held = block.emplace(f, bc).held(); });

    cardstep([&] {
        // Beside the symbol (or "NO BAR CODE" in its place) the picture is the reduced one; alone
        // (or in 4105) the default one.
        if (!held || v4105)
            tagbarcodepicture(bend, tagpicturetwips(cx + (v4105 ? 30 : 24)), tagpicturetwips(cy + 7.5), false);
        else
            tagbarcodepicture(bend, tagpicturetwips(cx + 22), tagpicturetwips(cy + 12.5), true);
    });

    // A straight bar's length, inside the frame its picture draws, clear of the frame's dots.
    cardstep([&] {
        if (!tagisstraight(bend)) return;
        const bool reduced = held && !v4105;
        const bool inframe =
            reduced ? tagtextinpicture(tagfield(f, 4), "STR", tagpicturetwips(cx + 22),
                                       tagpicoffset(tagpicturetwips(cy + 12.5)), tagpicscale())
                    : tagtextinpicture(tagfield(f, 4), "STR", tagpicturetwips(cx + (v4105 ? 30 : 24)),
                                       tagpicturetwips(cy + 7.5), 1);
        if (inframe) return;
        double x = round_half_even(cx + (v4105 ? 41 : 35));
        if (tagbarcodeavailable(f)) {
            x = round_half_even(cx + 34 - static_cast<double>(tagfield(f, 4).size()));
            if (tagpicscale() >= 0.8) x += 2;
            tagtextxy(tagfield(f, 4), x - 1, cy + 12);
        } else {
            tagtextxy(tagfield(f, 4), x, cy + 13);
        }
    });

    if (coded) cardstep([&] {
        if (block) block->draw();
        else tagbarcodeblock(f, bc);
    });

    // The QR code from the top of the page down, and a tenth of the corner across; the row unit
    // at single precision.
    cardstep([&] {
        const double row = static_cast<double>(tagrow);
        const bool qorvin = app.custswitch56;
        // In its own cell, clear of the rules at 1.3 and 2.05 inches and the bend type; a long
        // job or release number makes a larger symbol, which rises to end 0.06 inch above the
        // cell's foot (2.4 inches from the corner).
        const double top = qorvin ? row + 23.5 - cfg.jtmqroffsetx
                                  : std::min(row + 18.5 - cfg.jtmqroffsetx, cy + 24 - 0.6 - tagqrcodeside(f));
        tagqrcode(f, cx / 10 + (qorvin ? 6.5 : 22.4) - cfg.jtmqroffsety, top);
        if (cfg.jtmqrcodeonstub) tagqrcode(f, cx / 10 + 6.5 - cfg.jtmqroffsety, row + 17.4 + 15 - cfg.jtmqroffsetx);
    });

    settagfont();
}

} // namespace tlv
