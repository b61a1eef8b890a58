// Length texts: parsing typed lengths and writing the standard feet-inch or millimetre text.
#include "common/lengthtext.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/inchzero.h"
#include "common/lengthconv.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"

#include <cmath>
#include <string>

namespace tlv {

namespace {

// 1-based position of the first occurrence, 0 when absent.
std::size_t position(std::string_view text, std::string_view sought) {
    const std::size_t p = text.find(sought);
    return p == std::string_view::npos ? 0 : p + 1;
}

// The characters from 1-based position `from`, at most `count` of them ("" past the end).
std::string_view mid(std::string_view text, std::size_t from, std::size_t count) {
    if (from < 1 || from > text.size()) return {};
    return text.substr(from - 1, count);
}

bool contains_exponent_letter(std::string_view text) {
    for (const char c : text)
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd') return true;
    return false;
}

// True when the text holds "SQ" in any case; looked for in place, as every length read asks.
bool holds_area_mark(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if ((text[i] == 'S' || text[i] == 's') && (text[i + 1] == 'Q' || text[i + 1] == 'q')) return true;
    return false;
}

// Steps 3 to 6 of the parse: everything but the area form.
std::int32_t parse_plain(std::string& t, bool imperial) {
    std::int32_t n = 0;
    if (contains_exponent_letter(t)) {
        playerrorsound();
        t = "0";
    }
    if (cfg.parmline180) t = replaceall(t, "+", ".");

    bool ok = false;
    if (imperial) {
        std::size_t p = position(t, ".");
        if (cfg.dotmeans2to6 && isnumeric(t) && p > 0 && p < trimvalue(t).size()) {
            t = decimalfeettext(t);
            p = 0;
        }
        if (p == 0) p = position(t, "-");
        std::int32_t inches = 0;
        if (p > 0) {
            const double v = val(mid(t, p + 1, 2)) + 12 * val(std::string_view(t).substr(0, p - 1));
            const std::int32_t r = to_int32(v, &ok);
            if (ok) inches = r;
        } else {
            const std::int32_t r = to_int32(12 * val(t), &ok);
            if (ok) inches = r;
        }
        std::int32_t quarters = 0;
        if (p > 0 && t.size() == p + 3) {
            const std::int32_t r = to_int32(val(mid(t, p + 3, 1)), &ok);
            if (ok) quarters = r;
        }
        const std::int64_t whole = 4 * static_cast<std::int64_t>(inches) + quarters;
        if (whole >= INT32_MIN && whole <= INT32_MAX) n = static_cast<std::int32_t>(whole);
    } else {
        if (position(t, ".") > 0) {
            const std::int32_t r = to_int32(1000 * val(t), &ok);
            if (ok) n = r;
        } else {
            const std::int32_t r = to_int32(val(t), &ok);
            if (ok) n = r;
            if (cfg.sitecode101 && app.estimatingmode && n >= 1 && n <= 99) n = 1000 * n;
        }
    }
    return n;
}

// Right-aligns in `width` characters, keeping only the last `width` when longer.
std::string right_in(std::string_view text, std::size_t width) {
    if (text.size() >= width) return std::string(text.substr(text.size() - width));
    return std::string(width - text.size(), ' ') + std::string(text);
}

std::string whole_text(std::int64_t n) { return numtext(static_cast<double>(n)); }

// Two digits of inches (each part of a negative length carries its own sign).
std::string two_digits(std::int64_t v) {
    const std::int64_t a = v < 0 ? -v : v;
    std::string s = a < 10 ? "0" + whole_text(a) : whole_text(a);
    return v < 0 ? "-" + s : s;
}

// The standard text of a length of any size; `whole` (when given) tells whether it holds every
// digit of the length, nothing cut to fit the width.
std::string format_length(std::int64_t n, const length_text_options& o, bool* whole = nullptr) {
    const bool imperial = o.imperial;
    if (whole) *whole = true;
    if (n == 0) return {};
    std::size_t w = o.wide ? 5 : 3;
    if (!imperial) {
        const std::string digits = whole_text(n);
        if (whole) *whole = digits.size() <= w + 3;
        return right_in(digits, w + 3);
    }

    const std::int64_t q = n % 4;
    const std::int64_t i = (n - q) / 4;
    const std::int64_t inches = i % 12;
    const std::int64_t feet = i / 12;
    if (!o.wide) w = feet < 100 ? 2 : feet < 1000 ? 3 : 4;
    const std::string feettext = feet == 0 ? std::string() : whole_text(feet);
    if (whole && feettext.size() > w) *whole = false;
    const std::string feetpart = right_in(feettext, w);
    std::string text = feetpart + "-" + two_digits(inches) + (q == 0 ? std::string(" ") : whole_text(q));
    if (!o.wide) {
        const std::string trimmed = trimvalue(text);
        if (trimmed.size() > 6) {
            text = trimmed.substr(0, 6);
            if (whole) *whole = false;
        }
    }
    if (feet == 0 && o.zerofeet && text.find(" -") != std::string::npos)
        text = replaceall(text, " -", "0-");
    if (o.blankinchzero) text = blankinchzero(text);
    return text;
}

std::string format_length(std::int64_t n, bool imperial) { return format_length(n, current_length_text_options(imperial)); }

} // namespace

std::int32_t parselengthunits(std::string& text, bool imperial) {
    if (text.empty()) return 0;
    if (!holds_area_mark(text)) return parse_plain(text, imperial);

    text = replaceall(ucase(text), "SQ", "");
    std::int32_t n = parse_plain(text, imperial);
    // The side of a square of that area, in the unit the text was read in.
    bool ok = false;
    if (n >= 0) {
        const double side = imperial ? whole_part(48 * std::sqrt(n / 48.0) + 0.5) : std::sqrt(static_cast<double>(n));
        const std::int32_t r = to_int32(side, &ok);
        if (ok) n = r;
    }
    return n;
}

std::int32_t parselength(std::string& text) { return parselengthunits(text, app.imperialmode); }

bool lengthtextbelowzero(std::string_view text, std::int32_t length, bool imperial) {
    if (length < 0) return true;
    const std::string trimmed = trimvalue(text);
    return imperial && trimmed.size() > 1 && trimmed[0] == '-' && trimmed.find_first_of("-.", 1) != std::string::npos;
}

namespace {

// A length text without a sign in the form parselengthunits reads whole: see lengthtextfault.
bool unsigned_length_form(std::string_view text, bool imperial) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.empty()) return false;
    std::string marks(text);
    if (imperial) {
        // The marks a person types, where the parser reads past them: a foot mark before the
        // separator (or after feet alone), an inch mark after the inches of a text with feet.
        const bool separated = marks.find_first_of("-.") != std::string::npos;
        if (separated && marks.size() > 1 && marks.back() == '"') marks.pop_back();
        const std::size_t sep = marks.find_first_of("-.");
        if (sep != std::string::npos && sep > 0 && marks[sep - 1] == '\'') marks.erase(sep - 1, 1);
        else if (!separated && marks.size() > 1 && marks.back() == '\'') marks.pop_back();
    }
    const std::string_view t(marks);
    if (!imperial) {
        std::size_t digits = 0;
        bool point = false;
        for (const char c : t) {
            if (digit(c)) ++digits;
            else if (c == '.' && !point) point = true;
            else return false;
        }
        return digits > 0;
    }
    // Decimal feet, where a point means them (the parser's own test).
    if (cfg.dotmeans2to6 && !contains_exponent_letter(t) && isnumeric(t)) {
        const std::size_t dot = t.find('.');
        if (dot != std::string_view::npos && dot + 1 < t.size()) return true;
    }
    std::size_t sep = t.find('.');
    if (sep == std::string_view::npos) sep = t.find('-');
    const std::size_t feetend = sep == std::string_view::npos ? t.size() : sep;
    for (std::size_t k = 0; k < feetend; ++k)
        if (!digit(t[k])) return false;
    if (sep == std::string_view::npos) return true;
    const std::string_view after = t.substr(sep + 1);
    if (after.size() > 3 || (feetend == 0 && after.empty())) return false;
    for (const char c : after)
        if (!digit(c)) return false;
    const int inches = after.empty() ? 0 : after.size() == 1 ? after[0] - '0' : (after[0] - '0') * 10 + (after[1] - '0');
    return inches <= 11 && (after.size() < 3 || after[2] <= '3');
}

// The length an unsigned text in the form (unsigned_length_form) means, in the unit, worked
// out without the 32-bit steps of the parser, so that a length past them is seen: feet (whole
// or decimal) times 48 with the inches and the quarter digit, metres times 1000 or
// millimetres in metric.
double unsigned_length_size(std::string_view t, bool imperial) {
    if (!imperial) return t.find('.') != std::string_view::npos ? 1000 * val(t) : val(t);
    if (cfg.dotmeans2to6 && isnumeric(t)) return 48 * val(t);
    std::size_t sep = t.find('.');
    if (sep == std::string_view::npos) sep = t.find('-');
    if (sep == std::string_view::npos) return 48 * val(t);
    const std::string_view after = t.substr(sep + 1);
    return 48 * val(t.substr(0, sep)) + 4 * val(after.substr(0, 2)) + (after.size() == 3 ? val(after.substr(2)) : 0);
}

} // namespace

std::string lengthtextfault(std::string_view text, bool imperial) {
    std::string t = trimvalue(text);
    if (holds_area_mark(t)) t = trimvalue(replaceall(ucase(t), "SQ", ""));
    if (cfg.parmline180) t = replaceall(t, "+", ".");
    if (t.empty()) return {};
    const std::string_view v(t);
    // A length in the form that no 32-bit length holds is none of its own, never 0.
    const auto fits = [imperial](std::string_view u) {
        return unsigned_length_size(u, imperial) <= 2147483647.0 ? std::string() : lengthtoolongfault;
    };
    if (v[0] == '+') return unsigned_length_form(v.substr(1), imperial) ? fits(v.substr(1)) : "is not a length";
    // A minus sign: below 0 in metric; in feet and inches a sign before feet ("-5-00"), where
    // "-06" alone is six inches.
    const bool signedfeet = v[0] == '-' && (!imperial || v.find_first_of("-.", 1) != std::string_view::npos);
    if (signedfeet) {
        if (!unsigned_length_form(v.substr(1), imperial)) return "is not a length";
        for (const char c : v.substr(1))
            if (c >= '1' && c <= '9') return "is below 0";
        return {};
    }
    return unsigned_length_form(v, imperial) ? fits(v) : "is not a length";
}

std::string lengthtotextunits(std::int32_t length, bool imperial) { return format_length(length, imperial); }

std::string lengthtotext(std::int32_t length) { return format_length(length, app.imperialmode); }

length_text_options current_length_text_options(bool imperial) {
    return {imperial, app.estimatingmode, cfg.parmline137, app.custswitch22};
}

std::string lengthtotextwith(std::int32_t length, const length_text_options& options) {
    return format_length(length, options);
}

bool lengthshownwhole(std::int32_t length, const length_text_options& options) {
    bool whole = true;
    format_length(length, options, &whole);
    return whole;
}

bool lengthshownwhole(std::int32_t length, bool imperial) {
    return lengthshownwhole(length, current_length_text_options(imperial));
}

std::string lengthshownlimit(const length_text_options& options) {
    if (!options.imperial) return options.wide ? "lengths up to 99999999 mm" : "lengths up to 999999 mm";
    if (options.wide) return "lengths up to 99999-11 3/4";
    return "lengths up to 999-11, and quarter inches below 100 feet";
}

bool typedlengthfits(std::string_view typed, std::int32_t length, bool imperial, std::string_view field) {
    const length_text_options options = current_length_text_options(imperial);
    if (lengthshownwhole(length, options)) return true;
    saytypednumbertoolarge(field, typed, lengthshownlimit(options));
    return false;
}

std::optional<std::int32_t> typedlengthanswer(std::string_view typed, std::string_view field) {
    const bool imperial = app.imperialmode;
    std::string why = lengthtextfault(typed, imperial);
    std::string text = trimvalue(typed);
    const std::int32_t length = why.empty() ? parselengthunits(text, imperial) : 0;
    if (why.empty() && lengthtextbelowzero(typed, length, imperial)) why = "is below 0";
    if (why.empty()) return length;
    saytypedvaluerefused(field, typed, why,
                         imperial ? "lengths in feet and inches, such as 12-06" : "lengths in millimetres, such as 1500");
    return std::nullopt;
}

std::string lengthtotextother(std::int32_t length, bool other) {
    if (!other) return lengthtotext(length);
    if (app.imperialmode) return format_length(exactmmofquarters(length, unitround::nearest), false);
    return format_length(exactquartersofmm(length, unitround::nearest), true);
}

std::string mmtofeetinchtext(std::int32_t millimetres) {
    std::int32_t q = exactquartersofmm(millimetres, unitround::nearest);
    q = roundtoinch(q, true, false);
    return lengthtotextunits(q, true);
}

std::string decimalfeettext(std::string_view feet) {
    const double x = val(feet);
    const double quarters = cfg.decimalfeetquarters ? whole_part(48 * x + 0.5) : 4 * whole_part(12 * x + 0.5);
    bool ok = false;
    const std::int32_t n = to_int32(quarters, &ok);
    return lengthtotextunits(n, true);
}

std::string inchestexttofeet(std::string& text) {
    if (text.find('"') == std::string::npos) return text;
    bool ok = false;
    const std::int32_t n = to_int32(whole_part(4 * val(text)), &ok);
    if (ok) text = lengthtotextunits(n, true);
    return text;
}

std::string lengthunitmark() { return app.imperialmode ? "\"" : "mm"; }

std::string mmsuffix() { return app.imperialmode ? "" : "mm"; }

} // namespace tlv
