// The bender code string of a tag and the bender file line.
#include "bender/bendercode.h"

#include "bender/benderrows.h"
#include "bender/legplan.h"
#include "bending/benderfields.h"
#include "bending/bendtypecodes.h"
#include "bending/checkedstep.h"
#include "common/datapaths.h"
#include "common/dimletters.h"
#include "common/files.h"
#include "common/formula.h"
#include "common/lengthconv.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/tagformatflags.h"
#include "store/shapetable.h"

#include <algorithm>
#include <array>

namespace tlv {

namespace {

// The function is held in a local static, created on first use, so it can be installed or reset
// during static initialization, whatever the order of the source files.
bcgeometry_fallback& fallback_link() {
    static bcgeometry_fallback f;
    return f;
}

// The constant exists only for its initializer, which registers the reset at start-up. After a
// state reset the fallback is empty and must be installed again.
const bool bendercode_reset_registered = register_state_reset([] { fallback_link() = nullptr; });

// A field number past the end reads as "", so short field lists need no checks in the callers.
std::string bendercodefield(const std::vector<std::string>& f, std::size_t n) { return n < f.size() ? f[n] : std::string(); }

// Position (1-based, as in InStr) of a character from `from` on; 0 when it is not there.
std::size_t position(const std::string& s, char c, std::size_t from = 1) {
    if (from < 1 || from > s.size()) return 0;
    const std::size_t at = s.find(c, from - 1);
    return at == std::string::npos ? 0 : at + 1;
}

// The dimension values a custom shape's formulas see, in quarter inches whatever the form
// of the tag texts.
std::array<std::int32_t, 13> shape_dims(const std::vector<std::string>& f) {
    // Element 0 stays unused: the first letter of dimletterorder_text is element 1. letter_value
    // in custom_shape_code relies on the same shift.
    std::array<std::int32_t, 13> dims{};
    for (std::size_t i = 1; i <= 12; ++i) {
        const std::int32_t v = getdimfromtagfields(dimletterorder_text.substr(i - 1, 1), f);
        dims[i] = barcodestdformat ? v : mmtoquarters(v);
    }
    return dims;
}

// The value of a custom shape's tenth formula in inches: a bracketed length ("[1-06]" feet
// and inches, "[300]" millimetres; "[<5,1-06][2-00]" the first below size 5, else the
// second; "-]" negative) or a formula of quarter inches.
double shape_extra(const std::string& f10, const std::array<std::int32_t, 13>& dims, std::int16_t size) {
    std::string b = replaceall(f10, " ", "");
    double sign = 1;
    // The minus before the bracket has to go before the dash test below, or "[300-]" would be read
    // as feet and inches. The sign applies to whichever value is chosen.
    if (b.find("-]") != std::string::npos) {
        sign = -1;
        b = replaceall(f10, "-]", "]");
    }
    std::string alternative;
    // For "[<5,1-06][2-00]" the first "]" is at 9 and the second pair spans 10 to 15, so "[2-00]"
    // becomes the alternative and "[<5,1-06]" stays in b.
    const std::size_t close = position(b, ']');
    if (close > 0 && close < b.size()) {
        const std::size_t open2 = position(b, '[', close + 1);
        const std::size_t close2 = open2 > 0 ? position(b, ']', open2 + 1) : 0;
        if (close2 > 0) {
            alternative = b.substr(open2 - 1, close2 - open2 + 1);
            b = b.substr(0, close);
        }
    }
    std::optional<std::int16_t> selector;
    if (const std::size_t lt = position(b, '<')) {
        if (const std::size_t comma = position(b, ',', lt + 1)) {
            // The 1-based position of "<" serves as the 0-based offset of the character after it.
            // In the example this reads 5 as the limit and leaves "[1-06]" in b.
            selector = roundtoint(val(b.substr(lt, comma - lt - 1)));
            b = "[" + b.substr(comma);
        }
    }
    if (b.size() >= 3 && position(b, '[') < position(b, ']')) {
        // Size 4 takes 1-06 (18 inches) and size 5 takes 2-00 (24 inches). Size 0 is below any
        // valid limit and so takes the first; without a usable limit the second value wins.
        const bool first = selector && *selector >= 1 && size < *selector;
        if (!first && !alternative.empty()) b = alternative;
        std::string text = replaceall(replaceall(b, "[", ""), "]", "");
        // A dash marks feet and inches, parsed to quarter inches and divided by 4. Without one the
        // text is millimetres: 300 * 0.03937 gives 11.811 inches.
        if (text.find('-') != std::string::npos) return sign * parselengthunits(text, true) / 4.0;
        return sign * parselengthunits(text, false) * 0.03937;
    }
    return sign * formulaevaluate(f10, dims) / 4;
}

std::string custom_shape_code(const shaperec& shape, const std::vector<std::string>& f, double& shapevalue,
                              std::int16_t size) {
    std::array<std::string, 11> joined;
    int k = 0;
    for (int i = 1; i <= 9; ++i) {
        std::string s = trimvalue(shape.shapelegs[i].view());
        if (i <= 8 && s.size() >= 3 && s.ends_with("++")) {
            // The halves are joined and k moves on by one only, so later formulas move down and
            // the index in joined is the bend number. Blank slots still take a number.
            s = s.substr(0, s.size() - 2) + trimvalue(shape.shapelegs[i + 1].view());
            ++i;
        }
        joined[static_cast<std::size_t>(++k)] = s;
    }
    joined[10] = trimvalue(shape.shapelegs[10].view());

    legplan plan;
    for (int i = 1; i <= 9; ++i) {
        const std::string pair = leftchars(joined[static_cast<std::size_t>(i)], 2);
        if (isblank(pair)) continue;
        // Neighbouring formulas share a leg, so the last letter is dropped before the next pair is
        // added: "AB" then "BC" gives "ABC".
        if (plan.legs.empty()) plan.legs = pair;
        else plan.legs = plan.legs.substr(0, plan.legs.size() - 1) + pair;
    }
    const auto bends = static_cast<std::int16_t>(plan.legs.size()) - 1;
    // A shape with only a tenth formula goes on, because its shapevalue is still needed.
    if (bends < 1 && isblank(joined[10])) return {};
    plan.makelists(static_cast<std::int16_t>(bends));

    const std::array<std::int32_t, 13> dims = shape_dims(f);
    auto letter_value = [&dims](char c) -> std::int32_t {
        const std::size_t at = dimletterorder_text.find(c);
        return at == std::string_view::npos ? 0 : dims[at + 1];
    };
    for (int i = 1; i <= 10; ++i) {
        const std::string& s = joined[static_cast<std::size_t>(i)];
        if (isblank(s)) continue;
        if (i == 10) {
            shapevalue = shape_extra(s, dims, size);
            continue;
        }
        const double radians = formulaevaluate(s.size() > 3 ? std::string_view(s).substr(3) : std::string_view(), dims);
        // When either leg is missing or zero the bend keeps the angle "000" that makelists gave
        // it.
        if (s.size() < 2 || letter_value(s[0]) < 1 || letter_value(s[1]) < 1) continue;
        // Radians become whole degrees. The 0.1 keeps a value just under a whole degree from being
        // floored to the one below: 0.7853 gives 44.99, then 45.09, then 45.
        const auto degrees = floortolong(stepvalue(radians) * 180 / 3.14159 + 0.1);
        if (degrees && *degrees >= INT16_MIN && *degrees <= INT16_MAX)
            plan.setangle(i, formatthreedigits(static_cast<std::int16_t>(*degrees)));
    }
    return writebenderelements(plan, f);
}

bool is_control(char c) {
    // Where char is signed, bytes from 128 up would be negative and pass as control characters
    // without this cast.
    const auto u = static_cast<unsigned char>(c);
    return u < 32 || u == 127;
}

bool has_control_byte(std::string_view s) { return std::any_of(s.begin(), s.end(), is_control); }

// A text of the bender file line: no "@", ",", CR, LF or control byte.
std::string clean(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != '@' && c != ',' && !is_control(c)) out += c;
    return out;
}

std::string left_aligned(const std::string& s, std::size_t width) {
    std::string out = s.substr(0, width);
    out.resize(width, ' ');
    return out;
}

std::string zero_filled(const std::string& s, std::size_t width) {
    // Too long a text keeps its last characters, unlike left_aligned, which keeps the first:
    // "12345" at width 4 gives "2345", and "7" at width 2 gives "07".
    if (s.size() >= width) return s.substr(s.size() - width);
    return std::string(width - s.size(), '0') + s;
}

} // namespace

void install_bcgeometry_fallback(bcgeometry_fallback fallback) { fallback_link() = std::move(fallback); }

std::string bendercodestring(const std::vector<std::string>& tagfields, double& shapevalue, std::int16_t size,
                             bool fallback) {
    // Cleared before the early returns, so the caller never sees a deduction from an earlier tag.
    shapevalue = 0;
    bool allblank = true;
    for (std::size_t n = 15; n <= 26 && allblank; ++n) allblank = isblank(bendercodefield(tagfields, n));
    if (allblank) return {};
    const std::string type = ltrimnul(rtrimnul(bendercodefield(tagfields, 14)));

    // The first source that knows the type is final. An empty result from a custom shape, or a row
    // whose fill fails, does not lead on to the next source.
    if (const std::int32_t shape = findcustomshape(type))
        return custom_shape_code(shapetable[static_cast<std::size_t>(shape)], tagfields, shapevalue, size);

    if (const benderrow* row = findbenderrow(type)) {
        legplan plan;
        rowctx ctx(type, tagfields, plan);
        if (!row->fill(ctx)) return {};
        // Uses the fields of the context, since fill may have changed its own copy of them;
        // tagfields would still hold the old lengths.
        return writebenderelements(plan, ctx.fields());
    }
    if (!fallback || !fallback_link()) return {};
    return fallback_link()(tagfields);
}

std::string benderfileline(const std::vector<std::string>& tagfields) {
    const std::string type = trimvalue(bendercodefield(tagfields, 14));
    if (isblank(type) || type.find("STR") != std::string::npos) return {};
    double scratch = 0;
    // Size 0 affects only the deduction put in scratch, which is dropped here; the string itself
    // does not depend on it.
    const std::string code = bendercodestring(tagfields, scratch, 0, false);
    if (isblank(code)) return {};
    // A control byte in the string (a leg letter or length of a damaged custom shape or
    // dimension text) would break the file's one line a tag: no line.
    if (has_control_byte(code)) return {};

    // The label goes before the trim, so "TG 12" becomes "12" without a leading blank.
    const std::string tagno = clean(trimvalue(replaceall(bendercodefield(tagfields, 32), "TG", "")));
    const std::string size = zero_filled(clean(trimvalue(replaceall(bendercodefield(tagfields, 3), "#", ""))), 2);
    const std::string mark = clean(trimvalue(replaceall(bendercodefield(tagfields, 5), "MK:", "")));
    const std::string kind = left_aligned(clean(type), 5);

    if (fileexists(data_file_path(cfg.miscfolder, "NUBCD"))) {
        const std::size_t dash = tagno.find('-');
        // Only the part after the first dash is kept: "3-12" gives "12", written as "0012".
        const std::string number = dash == std::string::npos ? tagno : tagno.substr(dash + 1);
        return zero_filled(number, 4) + ">" + size + "   " + left_aligned(mark, 8) + kind + "," +
               replaceall(replaceall(code, "@", ","), "XXXX", "");
    }
    return left_aligned(tagno, 10) + ">  A" + size + "   " + left_aligned(mark, 6) + kind + "@" + code;
}

} // namespace tlv
