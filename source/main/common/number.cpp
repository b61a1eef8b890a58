// The numeric value of a text, the numeric test, number texts and the rounding kinds.
#include "common/number.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tlv {

namespace {

bool ignorable(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isdigit09(char c) { return c >= '0' && c <= '9'; }

// &H / &O literal at the start of `s` (already without blanks); sets `value`, returns the
// number of characters used (0 when there is no literal).
size_t radix_literal(std::string_view s, double& value) {
    if (s.size() < 2 || s[0] != '&') return 0;
    const char kind = s[1];
    int base = 0;
    if (kind == 'H' || kind == 'h') base = 16;
    else if (kind == 'O' || kind == 'o') base = 8;
    else return 0;
    uint64_t v = 0;
    size_t i = 2, digits = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        int d = -1;
        if (isdigit09(c)) d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0 || d >= base) break;
        if (v <= 0xFFFFFFFFFFull) v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
        ++digits;
    }
    const bool short_literal = base == 16 ? digits <= 4 : v <= 0xFFFF;
    if (short_literal) value = static_cast<int16_t>(static_cast<uint16_t>(v));
    else if (v <= 0xFFFFFFFFull) value = static_cast<int32_t>(static_cast<uint32_t>(v));
    else value = 0;
    return i;
}

// Reads sign, digits, point, digits and (unless `digits_only`) exponent from the start of `s`;
// returns the count of characters of a valid number (0 when there is no digit) and the
// canonical text of it.
size_t decimal_prefix(std::string_view s, std::string& canon, bool allow_commas, bool digits_only = false) {
    size_t i = 0;
    canon.clear();
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') canon.push_back('-');
        ++i;
    }
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (isdigit09(c)) {
            canon.push_back(c);
            digits = true;
        } else if (c == '.' && !point) {
            canon.push_back('.');
            point = true;
        } else if (c == ',' && allow_commas && !point && digits) {
            continue;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    if (!digits_only && i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
        size_t expdigits = 0;
        while (j < s.size() && isdigit09(s[j])) {
            exp.push_back(s[j++]);
            ++expdigits;
        }
        if (expdigits > 0) {
            canon += exp;
            i = j;
        }
    }
    return i;
}

double parse_canonical(const std::string& canon) {
    double v = 0;
    const char* first = canon.data();
    const char* last = canon.data() + canon.size();
    auto [ptr, ec] = std::from_chars(first, last, v);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the nearest representable value.
        const bool negative = !canon.empty() && canon[0] == '-';
        const auto epos = canon.find('e');
        const bool tiny = epos != std::string::npos && epos + 1 < canon.size() &&
                          canon[epos + 1] == '-';
        if (tiny) return 0;
        return negative ? -DBL_MAX : DBL_MAX;
    }
    return v;
}

// The value of a text that holds a whole number of at most 15 digits (blanks anywhere, a
// sign before the first digit, anything but a point, an exponent letter or "&" after it):
// read directly, as the readers call val for every field. False for any other text, which
// takes the general reading; both give the same value.
bool plain_whole_value(std::string_view text, double& value) {
    std::uint64_t v = 0;
    int digits = 0;
    bool negative = false, signed_ = false;
    for (const char c : text) {
        if (ignorable(c)) continue;
        if (isdigit09(c)) {
            if (++digits > 15) return false;
            v = v * 10 + static_cast<std::uint64_t>(c - '0');
            continue;
        }
        if (c == '.' || c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == '&') return false;
        if ((c == '+' || c == '-') && digits == 0 && !signed_) {
            signed_ = true;
            negative = c == '-';
            continue;
        }
        break;
    }
    if (digits == 0) value = 0;
    else value = negative ? -static_cast<double>(v) : static_cast<double>(v);
    return true;
}

} // namespace

double val(std::string_view text) {
    double whole = 0;
    if (plain_whole_value(text, whole)) return whole;
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!ignorable(c)) s.push_back(c);
    double value = 0;
    if (radix_literal(s, value) > 0) return value;
    std::string canon;
    if (decimal_prefix(s, canon, false) == 0) return 0;
    return parse_canonical(canon);
}

double valdigits(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string canon;
    if (decimal_prefix(text.substr(i), canon, false, true) == 0) return 0;
    return parse_canonical(canon);
}

bool isnumeric(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    std::string_view s = text.substr(b, e - b);
    if (s.empty()) return false;
    // Digits alone, the usual field, are a number without the general reading.
    if (std::all_of(s.begin(), s.end(), isdigit09)) return true;
    double value = 0;
    if (const size_t n = radix_literal(s, value); n > 2) return n == s.size();
    // A sign may be followed by blanks ("- 5").
    std::string compact;
    size_t i = 0;
    if (s[0] == '+' || s[0] == '-') {
        compact.push_back(s[0]);
        i = 1;
        while (i < s.size() && s[i] == ' ') ++i;
    }
    compact.append(s.substr(i));
    std::string canon;
    const size_t used = decimal_prefix(compact, canon, true);
    return used > 0 && used == compact.size();
}

std::string numtext(double number, int digits) {
    if (number == 0 || std::isnan(number)) return "0";
    char buf[64];
    // A whole number of at most `digits` digits prints as its digits under %G: written
    // directly, as the lengths and counts of the generators call this for every line.
    static constexpr double tens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9,
                                      1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    if (digits >= 1 && digits <= 18 && std::fabs(number) < tens[digits] && std::trunc(number) == number) {
        const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(number)).ptr;
        return std::string(buf, end);
    }
    std::snprintf(buf, sizeof buf, "%.*G", digits, number);
    return buf;
}

std::string numtextexact(float number) {
    for (int digits = 7; digits < 9; ++digits) {
        std::string text = numtext(static_cast<double>(number), digits);
        if (static_cast<float>(val(text)) == number) return text;
    }
    return numtext(static_cast<double>(number), 9);
}

std::optional<std::int64_t> wholefigure(double whole) {
    // 2^63 is the first double past the range; -2^63 itself fits.
    if (!(whole >= -9223372036854775808.0 && whole < 9223372036854775808.0)) return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

std::string wholefiguretext(double whole) {
    const std::optional<std::int64_t> n = wholefigure(whole);
    return n ? std::to_string(*n) : std::string(uncomputedfigure);
}

double round_half_even(double x) {
    // A whole number, what most callers pass, is its own rounding.
    if (std::fabs(x) < 4e15 && static_cast<double>(static_cast<std::int64_t>(x)) == x) return x;
    const double r = std::floor(x);
    const double diff = x - r;
    if (diff > 0.5) return r + 1;
    if (diff < 0.5) return r;
    return std::fmod(r, 2.0) == 0 ? r : r + 1;
}

double round_half_away(double x) { return std::round(x); }

double round_places(double x, int places) {
    const double scale = std::pow(10.0, places);
    const double scaled = x * scale;
    if (!std::isfinite(scaled)) return x;
    return round_half_even(scaled) / scale;
}

double whole_part(double x) { return std::floor(x); }

double truncate_toward_zero(double x) { return std::trunc(x); }

double round_up(double x) { return std::ceil(x); }

namespace {

// A decimal number as digit texts: `whole` without leading zeros (empty for 0), `frac` the
// digits after the point.
struct decimal_parts {
    bool negative = false;
    std::string whole;
    std::string frac;
};

// The 15-significant-digit decimal form of a finite number.
decimal_parts decimal_of(double x) {
    decimal_parts d;
    if (!std::isfinite(x) || x == 0) return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", x);
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    std::string digits;
    for (; *p && *p != 'e'; ++p)
        if (isdigit09(*p)) digits.push_back(*p);
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    const int intdigits = exponent + 1;
    if (intdigits <= 0) {
        d.frac = std::string(static_cast<size_t>(-intdigits), '0') + digits;
    } else if (static_cast<size_t>(intdigits) <= digits.size()) {
        d.whole = digits.substr(0, static_cast<size_t>(intdigits));
        d.frac = digits.substr(static_cast<size_t>(intdigits));
    } else {
        d.whole = digits + std::string(static_cast<size_t>(intdigits) - digits.size(), '0');
    }
    return d;
}

// Rounds to `places` decimals (at least 0), halves away from zero; frac gets exactly
// `places` digits. A result of all zeros loses its sign.
void round_parts(decimal_parts& d, int places) {
    const size_t n = places > 0 ? static_cast<size_t>(places) : 0;
    if (d.frac.size() > n) {
        const bool up = d.frac[n] >= '5';
        d.frac.resize(n);
        if (up) {
            bool carry = true;
            for (size_t i = d.frac.size(); carry && i > 0; --i) {
                char& c = d.frac[i - 1];
                if (c == '9') c = '0';
                else { ++c; carry = false; }
            }
            for (size_t i = d.whole.size(); carry && i > 0; --i) {
                char& c = d.whole[i - 1];
                if (c == '9') c = '0';
                else { ++c; carry = false; }
            }
            if (carry) d.whole.insert(d.whole.begin(), '1');
        }
    } else {
        d.frac.append(n - d.frac.size(), '0');
    }
    const size_t nz = d.whole.find_first_not_of('0');
    d.whole = nz == std::string::npos ? std::string() : d.whole.substr(nz);
    if (d.whole.empty() && d.frac.find_first_not_of('0') == std::string::npos) d.negative = false;
}

std::string parts_text(const decimal_parts& d, int places) {
    std::string out = d.negative ? "-" : "";
    out += d.whole.empty() ? "0" : d.whole;
    if (places > 0) out += "." + d.frac;
    return out;
}

// A plain decimal text (sign, digits, at most one point) as parts; false when it is not one.
bool parse_plain_decimal(std::string_view s, decimal_parts& d) {
    size_t i = 0;
    d = {};
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) d.negative = s[i++] == '-';
    bool point = false, digits = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (isdigit09(c)) {
            (point ? d.frac : d.whole).push_back(c);
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

bool is_placeholder(char c) { return c == '#' || c == '0'; }

} // namespace

std::string decimaltext(double x, int places) {
    decimal_parts d = decimal_of(x);
    round_parts(d, places);
    return parts_text(d, places);
}

std::string rounddecimaltext(std::string_view number_text, int places) {
    decimal_parts d;
    if (!parse_plain_decimal(number_text, d)) d = decimal_of(val(number_text));
    round_parts(d, places);
    return parts_text(d, places);
}

std::string formatnumber(double x, std::string_view pattern) {
    if (!std::isfinite(x)) return {};
    const size_t first = pattern.find_first_of("#0.");
    if (first == std::string_view::npos) return numtext(x);
    const size_t last = pattern.find_last_of("#0.");
    const std::string_view prefix = pattern.substr(0, first);
    const std::string_view section = pattern.substr(first, last - first + 1);
    const std::string_view suffix = pattern.substr(last + 1);

    const size_t point = section.find('.');
    const std::string_view intpat = section.substr(0, point);
    const std::string_view decpat =
        point == std::string_view::npos ? std::string_view() : section.substr(point + 1);

    int places = 0, min_dec = 0;
    for (char c : decpat) {
        if (!is_placeholder(c)) continue;
        ++places;
        if (c == '0') min_dec = places;
    }
    int min_int = 0;
    bool zero_seen = false;
    for (char c : intpat) {
        if (!is_placeholder(c)) continue;
        if (c == '0') zero_seen = true;
        if (zero_seen) ++min_int;
    }
    const bool grouping = intpat.find(',') != std::string_view::npos;

    decimal_parts d = decimal_of(x);
    round_parts(d, places);
    while (static_cast<int>(d.frac.size()) > min_dec && d.frac.back() == '0') d.frac.pop_back();
    std::string whole = d.whole;
    if (static_cast<int>(whole.size()) < min_int)
        whole.insert(0, static_cast<size_t>(min_int) - whole.size(), '0');
    if (grouping) {
        for (size_t i = whole.size(); i > 3; i -= 3) whole.insert(i - 3, 1, ',');
    }

    std::string out = d.negative ? "-" : "";
    out += prefix;
    out += whole;
    if (point != std::string_view::npos) out += "." + d.frac;
    out += suffix;
    return out;
}

int16_t to_int16(double x, bool* ok) {
    const double r = round_half_even(x);
    const bool fits = r >= -32768.0 && r <= 32767.0;
    if (ok) *ok = fits;
    return fits ? static_cast<int16_t>(r) : 0;
}

int32_t to_int32(double x, bool* ok) {
    const double r = round_half_even(x);
    const bool fits = r >= -2147483648.0 && r <= 2147483647.0;
    if (ok) *ok = fits;
    return fits ? static_cast<int32_t>(r) : 0;
}

int64_t to_int64(double x, bool* ok) {
    const double r = round_half_even(x);
    // 2^63 is the first double past the range; -2^63 itself fits.
    const bool fits = r >= -9223372036854775808.0 && r < 9223372036854775808.0;
    if (ok) *ok = fits;
    return fits ? static_cast<int64_t>(r) : 0;
}

namespace {

bool outside_blank(char c) { return c == ' ' || c == '\t' || c == '\0' || c == '\r' || c == '\n'; }

// The digits of the whole part from `i` into `canon`, grouped or not (text form): plain digits,
// or a group of 1 to 3 digits followed by groups of a separator (one comma or one blank, the
// same throughout) and exactly 3 digits. Returns the index after them; `any` tells whether a
// digit was read.
std::size_t outside_whole_digits(std::string_view s, std::size_t i, bool grouping, std::string& canon, bool& any) {
    const std::size_t start = i;
    while (i < s.size() && isdigit09(s[i])) canon.push_back(s[i++]);
    any = i > start;
    if (!grouping || !any || i - start > 3 || i >= s.size() || (s[i] != ',' && s[i] != ' ')) return i;
    const char separator = s[i];
    std::size_t at = i;
    std::string groups;
    // A group is the separator and exactly three digits, not followed by a fourth.
    while (at + 3 < s.size() && s[at] == separator && isdigit09(s[at + 1]) && isdigit09(s[at + 2]) &&
           isdigit09(s[at + 3]) && (at + 4 >= s.size() || !isdigit09(s[at + 4]))) {
        groups.append(s, at + 1, 3);
        at += 4;
    }
    if (groups.empty()) return i;
    canon += groups;
    return at;
}

} // namespace

std::optional<double> outsidenumber(std::string_view text, outsideform form) {
    std::size_t b = 0, e = text.size();
    while (b < e && outside_blank(text[b])) ++b;
    while (e > b && outside_blank(text[e - 1])) --e;
    const std::string_view s = text.substr(b, e - b);
    if (s.empty()) return 0.0;
    // A plain whole number, what most fields hold, is read at once: of up to 15 digits it is
    // exact as it is summed.
    {
        const std::size_t from = s[0] == '+' || s[0] == '-' ? 1 : 0;
        std::size_t at = from;
        double whole = 0;
        while (at < s.size() && at - from < 15 && isdigit09(s[at])) whole = whole * 10 + (s[at++] - '0');
        if (at == s.size() && at > from) return s[0] == '-' && whole != 0 ? -whole : whole; // "-0" is 0
    }
    std::string canon;
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') {
        if (s[i] == '-') canon.push_back('-');
        ++i;
    }
    bool digits = false;
    i = outside_whole_digits(s, i, form == outsideform::text, canon, digits);
    if (i < s.size() && s[i] == '.') {
        canon.push_back('.');
        ++i;
        while (i < s.size() && isdigit09(s[i])) {
            canon.push_back(s[i++]);
            digits = true;
        }
    }
    if (!digits) return std::nullopt;
    if (form == outsideform::text && i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
        const std::size_t first = j;
        while (j < s.size() && isdigit09(s[j])) exponent.push_back(s[j++]);
        if (j == first) return std::nullopt;
        canon += exponent;
        i = j;
    }
    if (i != s.size()) return std::nullopt;
    // A number past what a double holds, or so small that it would read as 0 ("1E400",
    // "1E-400"), is not read as that other number.
    double v = 0;
    if (std::from_chars(canon.data(), canon.data() + canon.size(), v).ec != std::errc()) return std::nullopt;
    return v == 0 ? 0.0 : v; // "-0" is 0
}

std::string outsidenumberfault(std::string_view text, outsideform form) {
    return outsidenumber(text, form) ? std::string() : std::string("is not a number");
}

std::string countfault(const std::optional<double>& number) {
    if (!number) return "is not a number";
    if (*number < 0) return "is below 0";
    if (!std::isfinite(*number) || std::trunc(*number) != *number) return "is not a whole number";
    return {};
}

std::string outsidecountfault(std::string_view text, outsideform form) { return countfault(outsidenumber(text, form)); }

std::optional<double> outsidecount(std::string_view text, outsideform form) {
    const std::optional<double> v = outsidenumber(text, form);
    if (!countfault(v).empty()) return std::nullopt;
    return v;
}

} // namespace tlv
