// Style 14's blocks after its copies: the shipper and heat number and the customer block of
// the customer variant, the QR code and the picture, the bender bar code, the release symbol,
// and the fitted rotated job text.
#include "barlist/barlinelist.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "pictures/bendshape.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "store/shipperfile.h"
#include "tags/bigfiguretags.h"
#include "tags/tagbarcode.h"
#include "tags/tagbarcodeblock.h"
#include "tags/tagframe.h"
#include "tags/tagrun.h"
#include "tags/tagstyle14parts.h"

#include <algorithm>

namespace tlv {

namespace {
void bold(std::string_view text, double x, double y, float size) { printboldtextat(text, x, y, size, 0); }
} // namespace

void tag14loadshipper(tag14frame& t) {
    const std::string number = trimvalue(currelline.shipperno.str());
    if (isblank(number)) return;
    fgetshiprec(number, t.shipper);
    t.shipperloaded = true;
}

std::string tag14heatnumber(const tagfieldarray& f, const tag14frame& t) {
    const std::string size = replaceall(tagfield(f, 3), "#", "");
    if (!t.shipperloaded || !isrebarmaterial(size)) return "";
    for (int i = 1; i <= 35; ++i)
        if (sametext(t.shipper.shipsizes[i].str(), size)) return trimvalue(t.shipper.shipsizeheats(i, 1).str());
    return "";
}

std::string tag14specialbendnote(const tagfieldarray& f, const tagbendset& bend) {
    benddims lengths{};
    for (int i = 1; i <= 11; ++i) {
        std::string copy = tagfield(f, static_cast<std::size_t>(14 + i));
        lengths[i] = parselength(copy);
    }
    return specialbendnote("", lengths, bend[12], 1);
}

void tag14customerblock(const tagfieldarray& f, const tag14frame& t) {
    const double x0 = t.x0;
    const std::string rule = trimvalue(curjobline.fabrule.str());
    if (!isblank(rule) && !sametext(rule, "NONE") && !t.straight)
        bold("BEND IN FIELD", x0 + 2, t.y0 + t.rows(29), 18);
    std::string cut = dimxdimtext(tagfield(f, 12));
    if (isblank(cut)) return;
    const std::size_t x = cut.find('x');
    if (x != std::string::npos && x > 0) cut = cut.substr(0, x) + "  " + t.sizetext + "  " + cut.substr(x);
    bold("Union Rule: " + leftchars(rule, 13), x0 + 2, t.y1 + t.rows(34), 18);
    bold("Cut :  " + cut, x0 + 2, t.y1 + t.rows(36), 18);
    bold("From:     " + trimvalue(tagfield(f, 2)) + "   " + trimvalue(t.sizetext) + "  x " + trimvalue(tagfield(f, 4)),
         x0 + 2, t.y1 + t.rows(38), 18);
}

namespace {

tagbarcodeoptions tag14barcodeoptions(const tag14frame& t) {
    tagbarcodeoptions bc;
    bc.rotation = t.oske ? 0 : 90;
    bc.length = tagbclength::direct;
    bc.tagnumber = tagbcnumber::keepcase;
    bc.x = (t.oske ? 0.3 : 2.7) - cfg.tagheight;
    bc.y = (t.oske ? 5.8 : 3.7) - cfg.tagwidth;
    // Turned, the symbol's rows add across: a record too long for its place moves left to end
    // inside the tag's right edge.
    return bc;
}

} // namespace

void tag14picture(const tagfieldarray& f, const tag14frame& t, tagbendset& bend) {
    const double x0 = t.x0, y0 = t.y0;
    // Under the picture area, clear of its dimension texts and a straight bar's length;
    // preference line 487 moves the QR code left, 486 up.
    tagqrcode(f, x0 + 21 - cfg.jtmqroffsety, y0 + 48.1 + t.rows(1) - cfg.jtmqroffsetx);
    // The bender bar code is drawn after the picture, whose values keep clear of its place.
    std::optional<tagbarcodeafterpicture> block;
    if (!cfg.parmline377 && !hidebarcodes) block.emplace(f, tag14barcodeoptions(t));
    if (tagisitem(f)) {
        tagitemlines(f, x0 + 2, y0 + t.rows(20));
    } else {
        const double a = !t.oske && !cfg.parmline377 && !hidebarcodes ? 2 : 4;
        const std::int32_t x = tagpicturetwips(x0 + a);
        const std::int32_t y = tagpicturetwips(y0 + 34);
        if (!t.oske && tagbarcodeavailable(f)) {
            tagbendset copy = bend;
            drawbendshape(copy, x, tagpicoffset(y), tagpicscale(), false, true, "");
        } else {
            drawbendshapedefault(bend, x, y);
        }
    }
    if (block) block->draw();
}

void tag14releasesymbol(const tagfieldarray& f, const tag14frame& t) {
    const std::string symbol = trimvalue(trimvalue(tagfield(f, 62)) + trimvalue(tagfield(f, 64)));
    if (isblank(symbol)) return;
    bold("*" + symbol, t.x0 + 28, t.y0 + t.rows(1.75) + 1, 25);
    bold("*" + symbol, t.x0 + 6, t.y1 + t.rows(33.75) + 1, 12);
}

void printfittedboldtextat(std::string_view text, double x, double y, double angle, double maxwidth) {
    if (!cfg.parmline594) return;
    printdoc& doc = VSPrinter();
    float size = 48;
    for (;;) {
        setboldarialfont(size, 0);
        if (size <= 4 || doc.textwidth(text) / 1440.0 < maxwidth) break;
        size -= 1;
    }
    doc.set_textangle(static_cast<std::int16_t>(std::nearbyint(angle * 10)));
    printboldtextat(text, x * 10, y * 10, size, 0);
    doc.set_textangle(0);
    resetprintfont();
}

} // namespace tlv
