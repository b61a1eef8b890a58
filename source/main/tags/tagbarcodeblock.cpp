#include "tags/tagbarcodeblock.h"

#include "bvbs/bcgeometry.h"
#include "bvbs/bvbsrecord.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "pictures/bendshape.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "tags/tagbarcode.h"
#include "tags/taghelpers.h"
#include "tags/tagrun.h"

#include <cmath>

namespace tlv {

std::string tagbcnumbertext(std::string_view field32, tagbcnumber rule) {
    switch (rule) {
    case tagbcnumber::keepcase: return trimvalue(replaceall(replaceall(std::string(field32), "#", ""), "TAG", ""));
    case tagbcnumber::uppertg: return trimvalue(replaceall(replaceall(replaceall(ucase(field32), "TAG", ""), "TG", ""), "#", ""));
    case tagbcnumber::upper: break;
    }
    return trimvalue(replaceall(replaceall(ucase(field32), "TAG", ""), "#", ""));
}

std::int16_t tagbcdiameter(std::string_view field3, bool slashsize) {
    if (slashsize) {
        const std::string t = trimvalue(field3);
        const std::size_t slash = t.find('/');
        if (slash != std::string::npos && slash >= 1) return sizenumberfromtext(t.substr(slash + 1));
    }
    const std::string size = trimvalue(replaceall(replaceall(std::string(field3), "mm", ""), "#", ""));
    std::int16_t d = isaltsize(size) ? altsizenumber(size) : sizenumberfromtext(size);
    if (app.imperialsizes) d = softmetricsize(d);
    return d;
}

std::string tagbcmandreltext(const tagfieldarray& fields) {
    return cfg.sitecode101 ? trimvalue(tagfield(fields, 94)) : std::string();
}

std::string tagbarcoderecord(const tagfieldarray& f, const tagbarcodeoptions& o, bool* geometryflag) {
    if (geometryflag) *geometryflag = false;
    if (o.honourhide && hidebarcodes) return {};
    std::vector<std::string> fields = f;
    if (fields.size() < tagfieldcount + 1) fields.resize(tagfieldcount + 1);
    std::int64_t reserved = 0;
    std::string geometry = buildbcgeometry(fields, reserved, 0);
    if (geometry.size() <= 5) return {};
    if (geometryflag) *geometryflag = true;
    const std::string type = tagfield(f, 14);
    if (!(sametext(type, "SP") || sametext(type, "T99") || isbendtype3d(trimvalue(type))))
        geometry.resize(geometry.size() - 5);

    std::int16_t d = tagbcdiameter(tagfield(f, 3), o.slashsize);

    std::string first, second;
    switch (o.length) {
    case tagbclength::fieldtext:
        first = tagfieldtext(4, f);
        second = tagfieldtext(38, f);
        break;
    case tagbclength::direct:
        first = tagfield(f, 4);
        second = tagfield(f, 38);
        break;
    case tagbclength::field4direct:
        first = tagfield(f, 4);
        second = tagfieldtext(38, f);
        break;
    }

    const double q = round_half_even(val(tagfield(f, 2)));
    if (!(std::fabs(q) <= 32767)) return {}; // beyond what the header's count holds
    std::int16_t n = static_cast<std::int16_t>(q);

    bvbsheadervalues v;
    v.j = o.jobrelease ? trimvalue(tagfield(f, 37)) + "-" + trimvalue(tagfield(f, 1)) : trimvalue(tagfield(f, 1));
    if (o.withtagnumber) v.r = tagbcnumbertext(tagfield(f, 32), o.tagnumber);
    v.i = bvbspositiontext(f);
    v.l = bclengthtext(first, second, app.imperialmode);
    v.e = bcweighttext(tagfield(f, 35), app.imperialmode);
    v.s = tagbcmandreltext(f);
    const std::string header = buildbvbsheader(n, d, v);
    return buildbvbsbarcode(fields, geometry, header);
}

tagbarcoderesult tagbarcodeblock(const tagfieldarray& fields, const tagbarcodeoptions& o) {
    tagbarcoderesult r;
    r.record = tagbarcoderecord(fields, o, &r.geometry);
    if (r.record.empty()) return r;
    std::string text = r.record;
    drawpdf417barcode(VSPrinter(), text, o.x, o.y, o.rotation);
    r.drawn = true;
    return r;
}

void tagbarcodepicture(tagbendset& bend, std::int32_t x, std::int32_t y, bool drawn) {
    if (drawn)
        drawbendshape(bend, x, tagpicoffset(y), tagpicscale(), false, true, "");
    else
        drawbendshapedefault(bend, x, y);
}

void tagqrcode(const tagfieldarray& fields, double x, double y) {
    if (!cfg.jobtrackerused) return;
    std::string qr = buildqrcodetext(fields, trimvalue(currelline.Releasenumber.str()));
    barcodeZAR(VSPrinter(), qr, x, y);
}

} // namespace tlv
