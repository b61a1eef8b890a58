// The numeric value of a text, the numeric test, number texts and the rounding kinds.
#include "common/number.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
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

// Reads sign, digits, point, digits and exponent from the start of `s`; returns the count
// of characters of a valid number (0 when there is no digit) and the canonical text of it.
size_t decimal_prefix(std::string_view s, std::string& canon, bool allow_commas) {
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
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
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

} // namespace

double val(std::string_view text) {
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

bool isnumeric(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    std::string_view s = text.substr(b, e - b);
    if (s.empty()) return false;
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
    std::snprintf(buf, sizeof buf, "%.*G", digits, number);
    return buf;
}

double round_half_even(double x) {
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

} // namespace tlv
