// Marks of varying bars.
#include "barlist/varymarks.h"

#include "barlist/marks.h"
#include "common/barsize.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tlv {

namespace {

// A whole number's text without a blank.
std::string text(std::int64_t x) { return std::to_string(x); }

// The last w characters of "00000000" followed by the number's text.
std::string padded(std::int64_t x, int w) {
    const std::string s = "00000000" + text(x);
    if (w <= 0) return {};
    return static_cast<std::size_t>(w) >= s.size() ? s : s.substr(s.size() - static_cast<std::size_t>(w));
}

int len(std::string_view s) { return static_cast<int>(s.size()); }

std::string right(std::string_view s, int k) {
    if (k <= 0) return {};
    return k >= len(s) ? std::string(s) : std::string(s.substr(s.size() - static_cast<std::size_t>(k)));
}

std::int64_t whole(double x) {
    if (!(std::abs(x) < 1e15)) return 0;
    return static_cast<std::int64_t>(round_half_even(x));
}

// Val: the leading number of a text.
double v(std::string_view s) { return val(s); }

std::int32_t lval(std::string_view s) {
    const double x = val(s);
    if (!(std::abs(x) < 2147483647.0)) return 0;
    return static_cast<std::int32_t>(x);
}

// The interpolation of the general mode.
std::string interpolate(const std::string& first, const std::string& last, std::int16_t i, std::int16_t n,
                        std::int16_t count) {
    std::string t1 = trimvalue(first);
    std::string t2 = trimvalue(last);
    std::string mark;
    if (isblank(t1) && isblank(t2)) return mark;

    if (!isblank(t1) && isblank(t2)) {
        if (len(t1) > 4 && right(t1, 4) == "-001" && n < 1000) {
            t2 = leftchars(t1, len(t1) - 4) + "-" + padded(n, 3);
        } else if (len(t1) > 3 && right(t1, 3) == "-01" && n < 100) {
            t2 = leftchars(t1, len(t1) - 3) + "-" + padded(n, 2);
        }
    }
    if (isblank(t1)) t1 = t2;
    if (isblank(t2)) t2 = t1;

    std::int32_t lead1 = 0, trail1 = 0, lead2 = 0, trail2 = 0;
    std::string middle1, middle2;
    if (t1 != t2) {
        if (i == 1) return t1;
        if (i == n) {
            splitmarkparts(t1, lead1, middle1, trail1);
            splitmarkparts(t2, lead2, middle2, trail2);
            if (n == count || count != lead2 - lead1 + 1) return t2;
        }
    } else {
        return t1 + "-" + padded(i, len(text(n)));
    }

    splitmarkparts(t1, lead1, middle1, trail1);
    splitmarkparts(t2, lead2, middle2, trail2);
    std::string leadpart, trailpart, letterpart;
    if (lead1 > 0 && lead2 > 0) {
        // Marks numbered one per bar of the run, of which fewer lines were kept.
        const std::int32_t high = (n != count && count == lead2 - lead1 + 1) ? lead1 + n - 1 : lead2;
        interpolatemarknumber(lead1, high, i, n, leadpart);
    }
    if (trail1 > 0 && trail2 > 0) interpolatemarknumber(trail1, trail2, i, n, trailpart);
    if (!middle1.empty()) interpolatemarkletters(middle1, middle2, i, n, letterpart);

    if (isblank(trailpart) && isblank(letterpart) && isnumeric(t1) && isnumeric(leadpart) && len(t1) > len(leadpart)) {
        mark = std::string(static_cast<std::size_t>(len(t1) - len(leadpart)), '0') + leadpart;
    } else {
        mark = leadpart + letterpart + trailpart;
        // The zeros widen the trailing number to the last mark's width; a mark ending in
        // letters gets none (1A to 10A would otherwise give 2A0).
        if (len(t2) > len(mark) && !trailpart.empty())
            mark = leadpart + letterpart + std::string(static_cast<std::size_t>(len(t2) - len(mark)), '0') + trailpart;
    }
    return mark;
}

std::string limited(std::string mark, std::int16_t i) {
    if (len(mark) > 8) return "XX-" + text(i);
    return mark;
}

} // namespace

void splitmarkparts(std::string_view mark, std::int32_t& lead, std::string& middle, std::int32_t& trail) {
    int p = 0, q = 0;
    for (int k = 1; k <= len(mark); ++k) {
        const char c = mark[static_cast<std::size_t>(k - 1)];
        if (c < '0' || c > '9') {
            if (p == 0) p = k;
            q = k;
        }
    }
    middle.clear();
    if (p == 0) {
        lead = lval(mark);
        trail = 0;
        return;
    }
    lead = p > 1 ? lval(mark.substr(0, static_cast<std::size_t>(p - 1))) : 0;
    trail = q < len(mark) ? lval(mark.substr(static_cast<std::size_t>(q))) : 0;
    middle = std::string(mark.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(q - p + 1)));
}

void interpolatemarknumber(std::int32_t low, std::int32_t high, std::int16_t i, std::int16_t n, std::string& result) {
    const std::int64_t span = std::llabs(static_cast<std::int64_t>(high) - low);
    const std::int64_t step = n > 1 ? span / (n - 1) : 0;
    std::int64_t offset = step * (i - 1);
    if (high < low) offset = -offset;
    const std::int64_t value = low + offset;
    const int width = std::max(len(text(n)), len(text(value)));
    result = offset != 0 ? padded(value, width) : text(value);
}

void interpolatemarkletters(std::string_view first, std::string& last, std::int16_t i, std::int16_t n,
                            std::string& result) {
    if (len(last) < len(first)) last.resize(first.size(), ' ');
    result.clear();
    for (std::size_t c = 0; c < first.size(); ++c) {
        const int lo = static_cast<unsigned char>(first[c]);
        const int hi = static_cast<unsigned char>(last[c]);
        const int step = n > 1 ? std::abs(hi - lo) / (n - 1) : 0;
        int offset = step * (i - 1);
        if (hi < lo) offset = -offset;
        const int code = lo + offset;
        if (code == ' ' || code == 0 || code < 0 || code > 255) continue;
        result += static_cast<char>(code);
    }
}

void varybarmark(std::string& first, std::string& last, std::int16_t i, std::int16_t n, std::string& mark,
                 std::int16_t count) {
    first = trimvalue(first);
    last = trimvalue(last);

    // The marks without their bar-size digits (R) and the size digits (P).
    std::string r1, r2, p1, p2;
    if (sizenumberfromtext(first) == sizenumberfromtext(last)) {
        r1 = trimvalue(markwithoutsize(first));
        r2 = trimvalue(markwithoutsize(last));
        p1 = trimvalue(replaceall(first, r1, ""));
        p2 = trimvalue(replaceall(last, r2, ""));
    }

    // A common suffix letter after all-digit numbers (5101A to 5110A).
    std::string s;
    if (len(r1) > 1 && len(r2) > 1 && r1.back() == r2.back() && alldigits(r1.substr(0, r1.size() - 1)) &&
        alldigits(r2.substr(0, r2.size() - 1)) && (r1.back() < '0' || r1.back() > '9')) {
        s = std::string(1, r1.back());
        r1.pop_back();
        r2.pop_back();
    }

    if (!s.empty() || (alldigits(first) && alldigits(last))) {
        const bool sizeparts = !isblank(r1) && !isblank(r2) && sametext(p1, p2);
        bool widen;
        if (v(r2) > v(r1)) widen = len(text(whole(v(r1)) + n - 1)) > len(r1);
        else widen = len(text(whole(v(r2)) + n - 1)) > len(r2);

        const std::int64_t k = whole(std::abs(v(first) - v(last)) + 1);
        if (k > 2147483647 || !divideseven(static_cast<std::int32_t>(k), n)) {
            if (sizeparts) {
                if (v(first) < v(last)) {
                    const std::int64_t end = whole(v(r1)) + n - 1;
                    last = p1 + (widen ? text(end) : padded(end, len(r1)));
                } else {
                    const std::int64_t end = whole(v(r2)) + n - 1;
                    first = p2 + (widen ? text(end) : padded(end, len(r2)));
                }
            } else if (v(first) < v(last)) {
                last = text(whole(v(first)) + n - 1);
            } else {
                first = text(whole(v(last)) + n - 1);
            }
        }

        if (sizeparts) {
            const std::int64_t n0 = whole(v(markwithoutsize(first)));
            const std::int64_t value = v(last) > v(first) ? n0 + (i - 1) : n0 - (i - 1);
            const std::string number =
                widen ? text(value) : padded(value, len(first) - len(p1) - len(s));
            mark = p1 + number + s;
            if (!s.empty()) {
                if (first.empty() || first.back() != s[0]) first += s;
                if (last.empty() || last.back() != s[0]) last += s;
            }
            return;
        }
        if (whole(std::abs(v(first) - v(last)) + 1) == n) {
            const std::int64_t start = whole(v(first));
            mark = text(v(last) > v(first) ? start + (i - 1) : start - (i - 1));
            return;
        }
    }

    // The general mode: a common tail (not all digits) is set aside while interpolating.
    std::string tail;
    if (len(first) > 1 && len(last) == len(first)) {
        for (int k = 1; k <= len(first) - 1; ++k)
            if (sametext(right(first, k), right(last, k))) tail = right(first, k);
        if (alldigits(tail)) tail.clear();
    }
    if (!tail.empty()) {
        const std::string f = leftchars(first, len(first) - len(tail));
        const std::string l = leftchars(last, len(last) - len(tail));
        mark = limited(interpolate(f, l, i, n, count), i) + tail;
    } else {
        mark = limited(interpolate(first, last, i, n, count), i);
    }
}

} // namespace tlv
