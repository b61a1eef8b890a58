#include "bvbs/bcgeometry.h"
#include "bvbs/bvbsrecord.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/number.h"
#include "common/printprims.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/bendshape.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/cardtags.h"
#include "tags/tagbarcode.h"
#include "tags/taghelpers.h"
#include "tags/tagrun.h"

#include <cmath>

namespace tlv {

std::string cardbarcodetext(const tagfieldarray& f, std::string_view tagnumber) {
    std::vector<std::string> fields = f;
    if (fields.size() < tagfieldcount + 1) fields.resize(tagfieldcount + 1);
    std::int64_t reserved = 0;
    std::string geometry = buildbcgeometry(fields, reserved, 0);
    if (geometry.size() <= 5) return "";
    const std::string& type = tagfield(f, 14);
    if (!(isbendtype3d(type) || sametext(type, "SP") || sametext(type, "T99"))) geometry.resize(geometry.size() - 5);

    std::int16_t diameter = 0;
    const std::string t = trimvalue(tagfield(f, 3));
    if (const std::size_t p = t.find('/'); p != std::string::npos && p >= 1) {
        diameter = sizenumberfromtext(t.substr(p + 1));
    } else {
        const std::string s = trimvalue(replaceall(replaceall(tagfield(f, 3), "mm", ""), "#", ""));
        diameter = isaltsize(s) ? altsizenumber(s) : sizenumberfromtext(s);
        if (app.imperialsizes) diameter = softmetricsize(diameter);
    }

    // The header holds the quantity as a 16-bit number: a larger one gets no symbol.
    const double q = round_half_even(val(tagfield(f, 2)));
    if (!(std::fabs(q) <= 32767)) return "";
    std::int16_t pieces = static_cast<std::int16_t>(q);
    bvbsheadervalues v;
    v.j = trimvalue(tagfield(f, 37)) + "-" + trimvalue(tagfield(f, 1));
    v.r = std::string(tagnumber);
    v.i = bvbspositiontext(f);
    v.l = bclengthtext(tagfieldtext(4, f), tagfieldtext(38, f), app.imperialmode);
    v.e = bcweighttext(tagfield(f, 35), app.imperialmode);
    v.s = trimvalue(tagfield(f, 94));
    const std::string header = buildbvbsheader(pieces, diameter, v);
    return buildbvbsbarcode(fields, geometry, header);
}

namespace {

template <class F>
void step(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

std::int32_t twips(double t) { return static_cast<std::int32_t>(round_half_even(t)); }

} // namespace

void drawtagstyle41codes(tagfieldarray& f, tagbendset& bend, double cx, double cy, std::string_view tagnumber) {
    printdoc& doc = VSPrinter();
    const bool v4105 = cfg.tagvariation == 4105;

    if (!isblank(tagfield(f, 58))) {
        tagtextxy(tagfield(f, 58), cx + 23, tagrowy(cy, 7));
        tagtextxy(tagfield(f, 59), cx + 23, tagrowy(cy, 9));
        tagtextxy(tagfield(f, 60), cx + 23, tagrowy(cy, 11));
        return;
    }

    bool printed = false;
    if (!cfg.parmline377 && !hidebarcodes)
        step([&] {
            std::string text = cardbarcodetext(f, tagnumber);
            if (text.empty()) return;
            const double x = cx / 10 + (v4105 ? 4.2 : 1.25) - cfg.tagheight;
            const double y = cy / 10 + (v4105 ? 0.9 : 0.6) - cfg.tagwidth;
            drawpdf417barcode(doc, text, x, y, 0);
            printed = true;
        });

    step([&] {
        if (!printed || v4105) {
            drawbendshapedefault(bend, twips(cx * 144 + (v4105 ? 4320 : 3456)), twips(cy * 144 + 1080));
        } else {
            tagbendset copy = bend;
            drawbendshape(copy, twips(cx * 144 + 3168), tagpicoffset(twips(cy * 144 + 1800)), tagpicscale(), false,
                          true, "");
        }
    });

    if (cfg.jobtrackerused)
        step([&] {
            std::string qr = buildqrcodetext(f, trimvalue(currelline.Releasenumber.str()));
            // The row unit at single precision; the corner moves the code a tenth across only.
            const double row = static_cast<double>(tagrow);
            const double across = app.custswitch56 ? 6.5 : 17.5;
            const double down = app.custswitch56 ? 23.5 : 18.5;
            std::string first = qr;
            barcodeZAR(doc, first, cx / 10 + across - cfg.jtmqroffsety, row + down - cfg.jtmqroffsetx);
            if (cfg.jtmqrcodeonstub) {
                std::string second = qr;
                barcodeZAR(doc, second, cx / 10 + 6.5 - cfg.jtmqroffsety, row + 17.4 + 15 - cfg.jtmqroffsetx);
            }
        });

    settagfont();
}

} // namespace tlv
