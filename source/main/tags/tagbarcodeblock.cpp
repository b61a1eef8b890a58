/*
 * Turns a tag's fields into a BVBS record and puts the PDF417 symbol, or the "NO BAR CODE" text,
 * on the current print document. tagbarcoderecord gathers the header values, tagbvbsrecord builds
 * and checks the record, and drawtagrecord draws the outcome. tagbarcodeblock runs the same path
 * as tagbarcodeafterpicture, which splits building from drawing so that a picture can be drawn
 * between. Results also depend on the shared settings (cfg, app, hidebarcodes) and, for the QR
 * code, on currelline.
 */
#include "tags/tagbarcodeblock.h"

#include "bender/bcgeomhelpers.h"
#include "bvbs/bcgeometry.h"
#include "bvbs/bcrows.h"
#include "bvbs/bvbsrecord.h"
#include "bending/bendtypecodes.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/lengthconv.h"
#include "common/lengthforms.h"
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
#include "tags/tagtextclear.h"

#include <algorithm>
#include <cmath>

namespace tlv {

// The order of removal shows when "#" splits the word: "T#AG5" gives "5" under keepcase, where "#"
// goes first, but "TAG5" under upper, where "TAG" is looked for first.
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
        // A slash in first place does not count, so "/16" takes the ordinary route below. "5/16"
        // gives 16 here, past both the alternate names and the soft metric step.
        if (slash != std::string::npos && slash >= 1) return sizenumberfromtext(t.substr(slash + 1));
    }
    const std::string size = trimvalue(replaceall(replaceall(std::string(field3), "mm", ""), "#", ""));
    std::int16_t d = isaltsize(size) ? altsizenumber(size) : sizenumberfromtext(size);
    if (app.imperialsizes) d = softmetricsize(d);
    return d;
}

std::string tagbcmandreltext(const tagfieldarray& fields) {
    const std::string pin = trimvalue(tagfield(fields, 94));
    if (pin.empty()) return {};
    // Site 101's pin code, and a metric job's pin, are millimetres already.
    if (cfg.sitecode101) return pin;
    // Only plain digits pass on a metric job: "40" is kept, while "40.5" or a pin with an inch
    // mark gives an empty text.
    if (!app.imperialmode) {
        const bool number = std::all_of(pin.begin(), pin.end(), [](char c) { return c >= '0' && c <= '9'; });
        return number ? pin : std::string();
    }
    // An inch pin goes through whole quarter inches, so 3½" counts as 14 quarters before it
    // becomes millimetres. A reading of zero or less gives an empty text.
    const std::int32_t quarters = inchtextquarters(pin);
    return quarters > 0 ? std::to_string(quarterstomm(quarters)) : std::string();
}

// In this file it is asked only after a record has failed, to choose between notdue and the real
// reason; it does not stop a record from being built.
bool tagbarcodedue(const tagfieldarray& f) {
    if (cfg.parmline377) return false;
    const std::string type = trimvalue(tagfield(f, 14));
    if (isblank(type) || sametext(type, "STR")) return false;
    if (!bcsizeinlist(tagfield(f, 3))) return false;
    if (cfg.parmline438 && isbendtype3d(type)) return false;
    return true;
}

namespace {

// Why a tag that is due a record has no geometry: its type has no shape, or its dimensions
// make none.
nobarcode nogeometry(const tagfieldarray& f) {
    if (!tagbarcodedue(f)) return nobarcode::notdue;
    std::vector<std::string> fields = f;
    if (fields.size() < tagfieldcount + 1) fields.resize(tagfieldcount + 1);
    const std::string type = trimvalue(fields[14]);
    if (!bendtypehasbcgeometry(type)) return nobarcode::notype;
    // A custom shape is settled before the row lookup, so its failure is put down to the
    // dimensions even when its type has no row.
    if (findcustomshape(type)) return nobarcode::dimensions;
    bcrowctx ctx(type, fields, 0, 0);
    return findbcrow(type, ctx) ? nobarcode::dimensions : nobarcode::notype;
}

nobarcode refusal(bvbsrefusal why) {
    switch (why) {
    case bvbsrefusal::none: return nobarcode::none;
    case bvbsrefusal::fullturn: return nobarcode::fullturn;
    case bvbsrefusal::noshape: return nobarcode::dimensions;
    case bvbsrefusal::error: break;
    }
    return nobarcode::error;
}

} // namespace

tagrecord tagbvbsrecord(const tagfieldarray& f, std::int16_t d, bvbsheadervalues v) {
    tagrecord r;
    std::vector<std::string> fields = f;
    // The padded copy lets fields be indexed up to tagfieldcount when the caller's array is
    // shorter.
    if (fields.size() < tagfieldcount + 1) fields.resize(tagfieldcount + 1);
    std::int64_t reserved = 0;
    std::string geometry = buildbcgeometry(fields, reserved, 0);
    // This test also protects the cut below: with at least 6 characters, taking off 5 cannot wrap
    // the unsigned size and leaves something over.
    if (geometry.size() <= 5) {
        r.why = nogeometry(f);
        return r;
    }
    r.geometry = true;
    const std::string type = tagfield(f, 14);
    if (!(sametext(type, "SP") || sametext(type, "T99") || isbendtype3d(trimvalue(type))))
        geometry.resize(geometry.size() - 5);

    const double q = round_half_even(val(tagfield(f, 2)));
    // Tested before the cast, because converting an out-of-range double to int16 is undefined. The
    // negated form refuses a NaN too. Rounding comes first: 32767.5 becomes 32768 and is refused,
    // and 2.5 becomes 2.
    if (!(std::fabs(q) <= 32767)) { // beyond what the header's count holds
        r.why = tagbarcodedue(f) ? nobarcode::quantity : nobarcode::notdue;
        return r;
    }
    std::int16_t n = static_cast<std::int16_t>(q);
    const std::string header = buildbvbsheader(n, d, v);
    bvbsrefusal why = bvbsrefusal::none;
    r.text = buildbvbsbarcode(fields, geometry, header, &why);
    if (r.text.empty()) {
        r.why = tagbarcodedue(f) ? refusal(why) : nobarcode::notdue;
        return r;
    }
    // A bender works from the legs or cuts the length: a record whose legs and arcs are not the
    // tag's length would have it bend another bar than the tag's.
    if (!bvbslegsaddup(geometry, trimvalue(type), val(bclengthtext(tagfield(f, 4), "", app.imperialmode)))) {
        r.text.clear();
        r.why = tagbarcodedue(f) ? nobarcode::length : nobarcode::notdue;
    }
    return r;
}

symbolplace tagsymbolplace(const tagbarcodeoptions& o) {
    symbolplace p;
    p.x = o.x;
    p.y = o.y;
    p.rotation = o.rotation;
    p.rowroom = o.rowroom;
    p.left = o.left;
    p.top = o.top;
    p.right = o.right;
    p.bottom = o.bottom;
    return p;
}

// `why` goes in as the reason for an empty record and comes back changed only when a record that
// exists could not be drawn.
bool drawtagrecord(std::string& record, nobarcode& why, const symbolplace& place) {
    if (record.empty()) {
        drawnobarcode(VSPrinter(), place, why);
        return false;
    }
    return drawpdf417barcode(VSPrinter(), record, place, &why);
}

bool drawtagrecord(std::string& record, nobarcode& why, double x, double y, int rotation, double rowroom) {
    symbolplace place;
    place.x = x;
    place.y = y;
    place.rotation = rotation;
    place.rowroom = rowroom;
    return drawtagrecord(record, why, place);
}

std::string tagbarcoderecord(const tagfieldarray& f, const tagbarcodeoptions& o, bool* geometryflag, nobarcode* why) {
    // Both outputs are set before the early return, so hidden bar codes report no geometry and
    // notdue, which prints nothing in the symbol's place.
    if (geometryflag) *geometryflag = false;
    if (why) *why = nobarcode::notdue;
    if (o.honourhide && hidebarcodes) return {};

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

    bvbsheadervalues v;
    // Job 123 with release 4 gives "123-4"; each part is trimmed before joining.
    v.j = o.jobrelease ? trimvalue(tagfield(f, 37)) + "-" + trimvalue(tagfield(f, 1)) : trimvalue(tagfield(f, 1));
    if (o.withtagnumber) v.r = tagbcnumbertext(tagfield(f, 32), o.tagnumber);
    v.i = bvbspositiontext(f);
    v.l = bclengthtext(first, second, app.imperialmode);
    v.e = bcweighttext(tagfield(f, 35), app.imperialmode);
    v.s = tagbcmandreltext(f);
    const tagrecord r = tagbvbsrecord(f, d, v);
    if (geometryflag) *geometryflag = r.geometry;
    if (why) *why = r.why;
    return r.text;
}

tagbarcoderesult tagbarcodeblock(const tagfieldarray& fields, const tagbarcodeoptions& o) {
    return tagbarcodeafterpicture(fields, o, false).draw();
}

tagbarcodeafterpicture::tagbarcodeafterpicture(const tagfieldarray& fields, const tagbarcodeoptions& o, bool keepclear)
    : place_(tagsymbolplace(o)) {
    result_.record = tagbarcoderecord(fields, o, &result_.geometry, &result_.why);
    // A record keeps its symbol's box clear and a missing one its caption's, so at most one of the
    // two is held.
    if (keepclear && !cfg.parmline377 && !result_.record.empty()) keep_.emplace(result_.record, place_);
    if (keepclear && result_.record.empty() && nobarcodeshown(result_.why)) {
        const printdoc& d = VSPrinter();
        // tagkeepbox is given tenths of an inch: inches times 10, and a text height in twips over
        // 144, so 288 gives 2. A quarter turn swaps width and height; 180 degrees does not.
        double w = nobarcodewidth() * 10, h = d.textheight() / 144;
        if (place_.rotation == 90 || place_.rotation == 270) std::swap(w, h);
        caption_ = std::make_unique<tagkeepbox>(tagcell{place_.x * 10, place_.y * 10, place_.x * 10 + w, place_.y * 10 + h});
    }
}

// A forecast from the record alone, for use before drawing; the `held` that draw returns comes
// from the actual outcome.
bool tagbarcodeafterpicture::held() const {
    return !cfg.parmline377 && (!result_.record.empty() || nobarcodeshown(result_.why));
}

tagbarcodeafterpicture::~tagbarcodeafterpicture() = default;

// The kept boxes are released before anything is drawn into the place they held. Drawing works on
// a copy of the text, so the returned record stays as built even if the text is changed on the
// way.
tagbarcoderesult tagbarcodeafterpicture::draw() {
    keep_.reset();
    caption_.reset();
    tagbarcoderesult r = result_;
    std::string text = r.record;
    r.drawn = drawtagrecord(text, r.why, place_);
    r.held = r.drawn || nobarcodeshown(r.why);
    return r;
}

void tagbarcodepicture(tagbendset& bend, std::int32_t x, std::int32_t y, bool held) {
    if (held)
        drawbendshape(bend, x, tagpicoffset(y), tagpicscale(), false, true, "");
    else
        drawbendshapedefault(bend, x, y);
}

// Builds the same text as tagqrcode, so the side measured is that of the code drawn. The release
// comes from currelline, not from the fields, so currelline must be the tag's own line for both
// calls.
double tagqrcodeside(const tagfieldarray& fields) {
    return qrcodeside(buildqrcodetext(fields, trimvalue(currelline.Releasenumber.str())));
}

void tagqrcode(const tagfieldarray& fields, double x, double y) {
    if (!cfg.jobtrackerused) return;
    std::string qr = buildqrcodetext(fields, trimvalue(currelline.Releasenumber.str()));
    barcodeZAR(VSPrinter(), qr, x, y);
}

} // namespace tlv
