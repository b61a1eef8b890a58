/*
 * Turns a job, its release and a bar line into the texts a tag prints, storing most of them by
 * number in the tag's field array and returning the rest to the caller. Lengths are whole numbers
 * whose unit the caller's flag or the application's mode tells: quarter inches when imperial, else
 * millimetres. Each is converted first and formatted after, so a wrong flag gives a plausible but
 * false length. Nothing is kept between calls, but results depend on the global settings and
 * modes, and the material text also on the current release.
 */
#include "tags/tagtexts.h"

#include "bending/bendcount.h"
#include "barlist/linecategories.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "weights/lineweight.h"

namespace tlv {

namespace {

// Whole millimetres are finer than quarters, so quarters survive a trip through both helpers,
// while millimetres may not: 10 mm is 2 quarters, which come back as 13 mm.
std::int32_t quarters_to_mm(std::int32_t quarters) { return exactmmofquarters(quarters, unitround::nearest); }
std::int32_t mm_to_quarters(std::int32_t mm) { return exactquartersofmm(mm, unitround::nearest); }

std::string feet_inch_text(std::int32_t quarters) {
    std::string t = lengthtotextunits(quarters, true);
    return cfg.parmline143 ? quartertofraction(t) : t;
}

std::string without_leading_blanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    return std::string(text.substr(i));
}

} // namespace

// Field 71 takes the job's first location while its switch is blank, else the release's material
// usage. The order number goes to both 77 and 54.
void filltagheaderfields(const jobline& job, const relline& rel, tagfieldarray& fields) {
    settagfield(fields, 71, trimvalue(isblank(job.muswitch) ? job.location1.view() : rel.Materialusage.view()));
    settagfield(fields, 72, trimvalue(job.location2));
    settagfield(fields, 73, trimvalue(job.Citystzip));
    settagfield(fields, 76, trimvalue(rel.Releasenumber));
    settagfield(fields, 77, trimvalue(rel.orderno));
    settagfield(fields, 54, trimvalue(rel.orderno));
    settagfield(fields, 55, trimvalue(rel.inputby));
    settagfield(fields, 56, trimvalue(rel.datetofab));
    settagfield(fields, 57, trimvalue(job.customerjobno));
    settagfield(fields, 65, trimvalue(rel.relcolor));
    settagfield(fields, 70, trimvalue(rel.fabinfo));
    settagfield(fields, 74, trimvalue(rel.fablocation));
}

// Field 39 is in millimetres whatever is asked for; field 4 and `textout` follow `feet`. So does
// the unit of `valueout`: an imperial length of 40 gives 40 with `feet` and 254 without.
void filltaglengthfields(std::int32_t length, bool imperial, bool feet, std::string& textout,
                         std::int32_t& valueout, tagfieldarray& fields) {
    const std::int32_t mm = imperial ? quarters_to_mm(length) : length;
    settagfield(fields, 39, lengthtotextunits(mm, false));
    if (feet) {
        valueout = imperial ? length : mm_to_quarters(length);
        // Rounded before the text is made, so that `valueout` and field 4 agree.
        if (roundlengthsoption()) valueout = roundtoinch(valueout, true, false);
        textout = feet_inch_text(valueout);
    } else {
        valueout = mm;
        textout = lengthtotextunits(mm, false);
    }
    settagfield(fields, 4, textout);
}

// Site code 102 overrides `feet` and leads to the last branch, millimetres.
void filltagcutlengthfield(std::int32_t length, bool imperial, bool feet, std::string& textout,
                           tagfieldarray& fields) {
    if (feet && !cfg.sitecode102) {
        if (imperial) {
            textout = lengthtotextunits(length, true);
        } else if (roundoption2() && app.metricmode) {
            textout = mmtofeetinchtext(length);
        } else {
            textout = lengthtotextunits(mm_to_quarters(length), true);
        }
        if (cfg.parmline143) textout = quartertofraction(textout);
    } else if (app.parmsossizemode && !cfg.sitecode102) {
        // The length is formatted as it came, without looking at `imperial`.
        textout = lengthtotextunits(length, false);
    } else {
        textout = lengthtotextunits(imperial ? quarters_to_mm(length) : length, false);
    }
    settagfield(fields, 38, textout);
}

// Acts only on a text with exactly three characters after its first dash: "12-103" becomes "12-10"
// and the label string, while "12-100" stays. The argument itself is changed, which
// quarterslabeltext relies on.
std::string labellengthquarter(std::string& text) {
    const std::size_t dash = text.find('-');
    if (dash != std::string::npos && dash > 0 && text.size() == dash + 4) {
        const char last = text.back();
        if (last >= '1' && last <= '9') text = text.substr(0, text.size() - 1) + cfg.labelstring1;
    }
    return text;
}

std::string quarterslabeltext(std::int32_t quarters) {
    std::string t;
    lengthtofixedtext(quarters, t);
    // The split counts leading blanks, so they are stripped only at the end; stripped sooner, a
    // text with no feet would start with its dash and be passed over by labellengthquarter.
    if (quarters > 0) t = leftchars(t, 4) + "-" + (t.size() > 4 ? t.substr(4) : std::string());
    labellengthquarter(t);
    return without_leading_blanks(t);
}

std::string taglabellengthtext(std::int32_t length) {
    if (app.imperialmode) return quarterslabeltext(length);
    // A quarter inch is 6.35 mm: 1000 mm gives 157.48, so 157 quarters before the rounding to
    // inches.
    const std::int32_t quarters = to_int32(round_half_even(length / 6.35));
    return without_leading_blanks(lengthtotextunits(roundtoinch(quarters, true, false), true));
}

std::string dropg40g60(std::string_view text) { return replaceall(replaceall(text, "G40", ""), "G60", ""); }

// Works on a copy, so the caller's line keeps its quantity and length. An unknown weight stays
// empty rather than becoming zero; outside imperial mode 100 pounds return as 45.36.
std::optional<double> taglineweight(std::int32_t quantity, std::int32_t length, const barline& line) {
    barline copy = line;
    copy.qty = quantity;
    copy.taglen = length;
    std::optional<double> pounds = lineweightmarkupknown(copy);
    if (!pounds) return std::nullopt;
    return app.imperialmode ? *pounds : *pounds * 0.4536;
}

void filltagpinsize(const barline& line, tagfieldarray& fields) {
    if (!isbentline(line)) return;
    std::int16_t size = sizenumberfromtext(line.szgr);
    // The bend count is given an imperial size number, so other sizes are translated first.
    if (!app.imperialsizes) size = imperialnumberofsize(size);
    std::int32_t length = line.taglen; // the bend count rounds its own copy
    std::int16_t bendclass = 0;
    std::int32_t bends = 0;
    double pin = 0;
    // Without a bend count field 94 is left as it was.
    if (!bendcountint(trimvalue(line.typ), size, line.dim, length, bendclass, pin, bends)) return;
    // The pin tables are inches; a metric job reads its pins in millimetres.
    if (app.metricmode) settagfield(fields, 94, trimvalue(to_int32(round_half_away(pin * 25.4))));
    else settagfield(fields, 94, inchestextwithfraction(to_int32(round_half_even(pin * 4))));
}

std::string materiallabortext(std::string_view defaultcode, std::string_view coating, std::string_view labour) {
    std::string code = trimvalue(coating);
    if (code.empty()) code = trimvalue(defaultcode);
    std::string text;
    if (!code.empty()) {
        // A name equal to its code adds nothing, so the code is printed with a caption instead.
        const std::string name = coatingname(code);
        text = name == code ? "Material: " + code : name;
    }
    const std::string b = trimvalue(labour);
    if (!b.empty()) text += "   Labor: " + b;
    const std::string fab = trimvalue(currelline.fabinfo);
    if (!fab.empty()) text += "   " + fab;
    // Trimming drops the separating blanks when the first part is missing: labour alone gives
    // "Labor: " and its name.
    return trimvalue(text);
}

std::string linematerialtext(std::string_view defaultcode, const barline& line) {
    std::string text = materiallabortext(defaultcode, line.ep, sizename(trimvalue(line.lab)));
    if (cfg.parmline233 && sametext(leftchars(text, 5), "BLACK"))
        text = text.size() <= 5 ? std::string() : trimvalue(std::string_view(text).substr(5));
    // Comes last, so this setting empties the text whatever was built above.
    if (cfg.parmline188) text.clear();
    return text;
}

} // namespace tlv
