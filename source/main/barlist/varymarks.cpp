// Marks of varying bars.
#include "barlist/varymarks.h"

#include "barlist/marks.h"
#include "common/barsize.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace tlv {

namespace {

// A whole number's text without a blank.
std::string text(std::int64_t x) { return std::to_string(x); }

// The number of characters of a whole number's text.
int textlength(std::int64_t x) {
    char buf[24];
    return static_cast<int>(std::to_chars(buf, buf + sizeof buf, x).ptr - buf);
}

// The last w characters of "00000000" followed by the number's text.
std::string padded(std::int64_t x, int w) {
    if (w <= 0) return {};
    char buf[32] = {'0', '0', '0', '0', '0', '0', '0', '0'};
    char* const end = std::to_chars(buf + 8, buf + sizeof buf, x).ptr;
    const auto size = static_cast<int>(end - buf);
    return w >= size ? std::string(buf, end) : std::string(end - w, end);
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

// The number a mark or its part begins with (no exponent: 5E12 is 5).
double v(std::string_view s) { return valdigits(s); }

std::int32_t lval(std::string_view s) {
    const double x = valdigits(s);
    if (!(std::abs(x) < 2147483647.0)) return 0;
    return static_cast<std::int32_t>(x);
}

} // namespace

// What the general mode's interpolation of a run needs from its first and last marks, worked
// out once: the trimmed marks (the far one completed from a -001 or -01 first mark) and their
// parts.
struct varymarkrun::general {
    bool none = false;     // both marks blank
    bool same = false;     // one mark for the whole run: the mark, "-" and the line number
    std::string t1, t2;
    std::int32_t lead1 = 0, trail1 = 0, lead2 = 0, trail2 = 0;
    std::string middle1, middle2;
    std::int32_t leadhigh = 0;
    std::int64_t leadstep = 0, trailstep = 0;
    std::vector<std::pair<int, int>> letters; // each letter's first code and signed step
    bool lastexact = false; // line n takes the last mark as it stands
    bool t1numeric = false;
    int nwidth = 0;
    std::optional<std::string> fixedletters; // the letters of every line, when none steps

    general(const std::string& first, const std::string& last, std::int16_t n, std::int16_t count) {
        t1 = trimvalue(first);
        t2 = trimvalue(last);
        if (isblank(t1) && isblank(t2)) {
            none = true;
            return;
        }
        if (!isblank(t1) && isblank(t2)) {
            if (len(t1) > 4 && right(t1, 4) == "-001" && n < 1000) {
                t2 = leftchars(t1, len(t1) - 4) + "-" + padded(n, 3);
            } else if (len(t1) > 3 && right(t1, 3) == "-01" && n < 100) {
                t2 = leftchars(t1, len(t1) - 3) + "-" + padded(n, 2);
            }
        }
        if (isblank(t1)) t1 = t2;
        if (isblank(t2)) t2 = t1;
        nwidth = textlength(n);
        if (t1 == t2) {
            same = true;
            return;
        }
        splitmarkparts(t1, lead1, middle1, trail1);
        splitmarkparts(t2, lead2, middle2, trail2);
        lastexact = n == count || count != lead2 - lead1 + 1;
        // Marks numbered one per bar of the run, of which fewer lines were kept.
        leadhigh = (n != count && count == lead2 - lead1 + 1) ? lead1 + n - 1 : lead2;
        if (len(middle2) < len(middle1)) middle2.resize(middle1.size(), ' ');
        t1numeric = isnumeric(t1);
        leadstep = numberstep(lead1, leadhigh, n);
        trailstep = numberstep(trail1, trail2, n);
        for (std::size_t k = 0; k < middle1.size(); ++k) {
            const int lo = static_cast<unsigned char>(middle1[k]);
            const int hi = static_cast<unsigned char>(middle2[k]);
            const int step = n > 1 ? std::abs(hi - lo) / (n - 1) : 0;
            letters.push_back({lo, hi < lo ? -step : step});
        }
        // Letters that do not step are the same on every line.
        if (std::all_of(letters.begin(), letters.end(), [](const std::pair<int, int>& l) { return l.second == 0; }))
            fixedletters = lettersof(1);
    }

    // The signed step of a number from low toward high over n lines, as interpolatemarknumber
    // takes it.
    static std::int64_t numberstep(std::int32_t low, std::int32_t high, std::int16_t n) {
        const std::int64_t span = std::llabs(static_cast<std::int64_t>(high) - low);
        const std::int64_t step = n > 1 ? span / (n - 1) : 0;
        return high < low ? -step : step;
    }
    // interpolatemarknumber with the step worked out beforehand.
    std::string number(std::int32_t low, std::int64_t step, std::int16_t i) const {
        const std::int64_t offset = step * (i - 1);
        const std::int64_t value = low + offset;
        // The number's text written once: as it is, or after the zeros of padded.
        char buf[32] = {'0', '0', '0', '0', '0', '0', '0', '0'};
        char* const digits = buf + 8;
        char* const end = std::to_chars(digits, buf + sizeof buf, value).ptr;
        if (offset == 0) return std::string(digits, end);
        const int width = std::max(nwidth, static_cast<int>(end - digits));
        return width >= end - buf ? std::string(buf, end) : std::string(end - width, end);
    }
    // interpolatemarkletters with the steps worked out beforehand.
    std::string lettersof(std::int16_t i) const {
        if (fixedletters) return *fixedletters;
        std::string result;
        for (const auto& [lo, step] : letters) {
            const int code = lo + step * (i - 1);
            if (code == ' ' || code == 0 || code < 0 || code > 255) continue;
            result += static_cast<char>(code);
        }
        return result;
    }

    std::string mark(std::int16_t i, std::int16_t n) {
        if (none) return {};
        if (same) return t1 + "-" + padded(i, nwidth);
        if (i == 1) return t1;
        if (i == n && lastexact) return t2;
        std::string leadpart, trailpart, letterpart;
        if (lead1 > 0 && lead2 > 0) leadpart = number(lead1, leadstep, i);
        if (trail1 > 0 && trail2 > 0) trailpart = number(trail1, trailstep, i);
        if (!middle1.empty()) letterpart = lettersof(i);
        std::string mark;
        if (t1numeric && isblank(trailpart) && isblank(letterpart) && isnumeric(leadpart) && len(t1) > len(leadpart)) {
            mark = std::string(static_cast<std::size_t>(len(t1) - len(leadpart)), '0') + leadpart;
        } else {
            // The zeros widen the trailing number to the last mark's width; a mark ending in
            // letters gets none (1A to 10A would otherwise give 2A0).
            const int parts = len(leadpart) + len(letterpart) + len(trailpart);
            const int zeros = len(t2) > parts && !trailpart.empty() ? len(t2) - parts : 0;
            mark.reserve(static_cast<std::size_t>(parts + zeros));
            mark.append(leadpart).append(letterpart).append(static_cast<std::size_t>(zeros), '0').append(trailpart);
        }
        return mark;
    }
};

namespace {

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
    const int width = std::max(textlength(n), textlength(value));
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

varymarkrun::varymarkrun(std::int16_t n, std::int16_t count) : n_(n), count_(count) {}
varymarkrun::~varymarkrun() = default;

void varymarkrun::prepare(std::string& first, std::string& last) {
    infirst_ = first;
    inlast_ = last;
    mode_ = mode::general;
    gen_.reset();
    tail_.clear();
    first = trimvalue(first);
    last = trimvalue(last);
    const std::int16_t n = n_;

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
            mode_ = mode::sizeparts;
            start_ = whole(v(markwithoutsize(first)));
            up_ = v(last) > v(first);
            widen_ = widen;
            width_ = len(first) - len(p1) - len(s);
            prefix_ = p1;
            tail_ = s;
            if (!s.empty()) {
                if (first.empty() || first.back() != s[0]) first += s;
                if (last.empty() || last.back() != s[0]) last += s;
            }
            outfirst_ = first;
            outlast_ = last;
            return;
        }
        if (whole(std::abs(v(first) - v(last)) + 1) == n) {
            mode_ = mode::counted;
            start_ = whole(v(first));
            up_ = v(last) > v(first);
            outfirst_ = first;
            outlast_ = last;
            return;
        }
    }

    // The general mode: a common tail (not all digits) is set aside while interpolating.
    if (len(first) > 1 && len(last) == len(first)) {
        for (int k = 1; k <= len(first) - 1; ++k)
            if (sametext(right(first, k), right(last, k))) tail_ = right(first, k);
        if (alldigits(tail_)) tail_.clear();
    }
    if (!tail_.empty())
        gen_ = std::make_unique<general>(leftchars(first, len(first) - len(tail_)), leftchars(last, len(last) - len(tail_)),
                                         n, count_);
    else gen_ = std::make_unique<general>(first, last, n, count_);
    outfirst_ = first;
    outlast_ = last;
}

std::string varymarkrun::mark(std::string& first, std::string& last, std::int16_t i) {
    // The rewrite of the two marks depends on them alone, so the work of a run is redone only
    // when they differ from the ones it was last worked out from.
    if (!prepared_ || first != infirst_ || last != inlast_) {
        prepare(first, last);
        prepared_ = true;
        settled_ = outfirst_ == infirst_ && outlast_ == inlast_; // the marks stay as they came
    } else if (!settled_) {
        first = outfirst_;
        last = outlast_;
    }
    switch (mode_) {
    case mode::sizeparts: {
        const std::int64_t value = up_ ? start_ + (i - 1) : start_ - (i - 1);
        return prefix_ + (widen_ ? text(value) : padded(value, width_)) + tail_;
    }
    case mode::counted: return text(up_ ? start_ + (i - 1) : start_ - (i - 1));
    case mode::general: break;
    }
    if (tail_.empty()) return limited(gen_->mark(i, n_), i);
    return limited(gen_->mark(i, n_), i) + tail_;
}

void varybarmark(std::string& first, std::string& last, std::int16_t i, std::int16_t n, std::string& mark,
                 std::int16_t count) {
    varymarkrun run(n, count);
    mark = run.mark(first, last, i);
}

} // namespace tlv
