// The ASA varying-bar expansion.
#include "convert/asavarying.h"

#include "barlist/marks.h"
#include "common/number.h"
#include "common/text.h"
#include "convert/asaformat.h"
#include "convert/asaworkrecord.h"

#include <array>
#include <cmath>

namespace tlv::asa {

namespace asavarying_detail {

// Chosen once per series. The blank and letter-number styles leave the first bar's own mark as it
// stands; the other two rewrite it as well.
enum class markstyle { blank, letternumber, dash, numbered };

// One end bar as the expansion reads it.
struct endbar {
    double halfcut = 0, taglen = 0;
    std::array<double, 13> dims{};
};

// The dimensions of a bar with bent flag 0 stay zero here, whatever its record holds, so they
// never enter the steps.
endbar load(olddetline& r) {
    endbar b;
    b.halfcut = whalfcutlen(r);
    b.taglen = wtaglen(r);
    if (wbentflag(r) != 0)
        for (int i = 1; i <= 12; ++i) b.dims[static_cast<std::size_t>(i)] = r.olddims[i];
    return b;
}

std::string eightchars(std::string_view mark) {
    std::string m = leftchars(mark, 8);
    m.resize(8, ' ');
    return m;
}

std::string twodigits(std::int32_t k) {
    std::string s = std::to_string(k % 100);
    return s.size() < 2 ? "0" + s : s;
}

} // namespace asavarying_detail

// The floor keeps the rest from 0 up to 4 for a negative x too: -0.5 has base -4 and rest 3.5, and
// gives 0.
double roundtoinchdown(double x) {
    const double base = 4 * std::floor(x / 4);
    return base + (x - base > 3 ? 4 : 0);
}

std::string varyingmarktext(std::string_view mark, std::int32_t n, std::int32_t k, bool dashmarks,
                            std::string_view sizetext) {
    if (!dashmarks) {
        const std::string s = trimvalue(mark);
        const std::int32_t number = marknumber(s);
        const std::string t = std::to_string(number);
        const std::size_t p = s.find(t);
        // The number counts up only when it starts at or past the length of the size text. With
        // size 4 and number 5, mark 405 has p = 2, so k 3 gives "40" and 7. Otherwise the dash
        // suffix below is returned.
        if (p != std::string::npos && p + 1 > sizetext.size())
            return s.substr(0, p) + std::to_string(static_cast<std::int64_t>(number) + k - 1);
    }
    if (n < 10) return "-" + std::to_string(k);
    return "-" + asavarying_detail::twodigits(k);
}

void expandvaryingbars(std::int32_t& counter, std::int32_t n, std::vector<olddetline>& records,
                       expansion_state& state, bool dashmarks, bool letternumber) {
    using namespace asavarying_detail;
    const std::int64_t f = static_cast<std::int64_t>(counter) - 2;
    // Record 0 is not used and both end bars must lie inside the array. A refused series leaves
    // the counter and the records as they were.
    if (f < 1 || f + 1 >= static_cast<std::int64_t>(records.size())) {
        state.cut = true;
        return;
    }
    const std::size_t fi = static_cast<std::size_t>(f);
    if (state.highwater < f + 1) state.highwater = static_cast<std::int32_t>(f + 1);
    olddetline& firstrec = records[fi];
    std::string m = firstrec.oldmark.str();
    const std::string sizetext = std::to_string(wsizenumber(firstrec));

    bool dash = dashmarks;
    std::string d;
    const std::size_t dashat = m.find('-');
    if (dashat != std::string::npos && dashat > 0) {
        dash = true;
        // The tail from the first dash on is kept so that the loop at the end can take it out
        // again.
        d = trimvalue(std::string_view(m).substr(dashat));
    }
    // The order decides: a letter-number mark wins over the dash style, even when the mark holds a
    // dash.
    markstyle style = markstyle::numbered;
    if (isblank(m)) style = markstyle::blank;
    else if (letternumber && !isnumeric(markwithoutsize(m))) style = markstyle::letternumber;
    else if (dash) style = markstyle::dash;

    // k is the position counted from 1 and j the steps from the first bar, so member calls pass j
    // + 1 and j.
    const auto markof = [&](std::int32_t k, std::int32_t j) -> std::string {
        switch (style) {
        case markstyle::blank: return firstrec.oldmark.str();
        case markstyle::letternumber: {
            m = trimvalue(m);
            for (std::size_t i = m.size(); i >= 2; --i)
                if (!isdigittext(std::string_view(m).substr(i - 1, 1)))
                    return m.substr(0, i) +
                           std::to_string(to_int64(truncate_toward_zero(valdigits(fromfirstdigit(markwithoutsize(m))))) + j);
            return firstrec.oldmark.str();
        }
        // A mark padded with blanks must be trimmed first, or the suffix would fall past the
        // eighth character and be cut off.
        case markstyle::dash: return trimvalue(m) + varyingmarktext(m, n, k, true, sizetext);
        case markstyle::numbered: return ltrimnul(varyingmarktext(m, n, k, false, sizetext));
        }
        return {};
    };
    if (style == markstyle::dash || style == markstyle::numbered) firstrec.oldmark = eightchars(markof(1, 0));

    // This return also keeps span from being 0 in the divisions below.
    if (n < 2) {
        counter = state.highwater;
        return;
    }
    const endbar first = load(firstrec);
    // Both ends must be read before the loop, since its first member overwrites this record.
    const endbar last = load(records[fi + 1]);
    const double span = static_cast<double>(n - 1);
    const double stephalf = (last.halfcut - first.halfcut) / span;
    const double steptag = (last.taglen - first.taglen) / span;
    std::array<double, 13> stepdim{};
    for (std::size_t i = 1; i <= 12; ++i) stepdim[i] = (last.dims[i] - first.dims[i]) / span;
    const bool straight = wbentflag(firstrec) == 0;
    // Fields copied from the first bar.
    const olddetline model = firstrec;

    std::int64_t stored = f;
    // The last end bar is written anew at j = n - 1. Tag lengths 100 and 130 with n 4 step by 10;
    // straight bars then get 108, 120 and 128.
    for (std::int32_t j = 1; j <= n - 1; ++j) {
        const std::int64_t r = f + j;
        if (r >= static_cast<std::int64_t>(records.size())) {
            state.cut = true;
            break;
        }
        double tag = round_half_even(first.taglen + steptag * j);
        double half = round_half_even(first.halfcut + stephalf * j);
        if (straight) {
            tag = roundtoinchdown(tag);
            half = std::floor(tag / 2);
        }
        std::array<double, 13> dims{};
        // Dimensions round down, unlike the lengths: from 10 to 15 with n 4, the second bar gets
        // 11 and the third 13.
        for (std::size_t i = 1; i <= 12; ++i) dims[i] = std::floor(first.dims[i] + stepdim[i] * j);
        const std::string mark = markof(j + 1, j);

        // The mark moves only when r is the very next record, so members stored below it leave it
        // alone.
        if (r == static_cast<std::int64_t>(state.highwater) + 1 && wsizenumber(firstrec) > 0)
            state.highwater = static_cast<std::int32_t>(r);
        // For a bent bar, a missing half cut length is taken from the tag length, and the next
        // line does the reverse: half 50 with tag 0 gives tag 100.
        if (straight || (half == 0 && tag > 0)) half = std::floor(tag / 2);
        if (tag == 0 && half > 0) tag = 2 * half;

        olddetline& out = records[static_cast<std::size_t>(r)];
        bool overflow = false;
        // Numbers 3 and 4 are left out because they are the tag and half cut lengths, set from the
        // stepped values just below.
        for (int i : {1, 2, 5, 6, 7, 8, 9}) out.oldnums[i] = model.oldnums[i];
        wtaglen(out) = field16(tag, overflow);
        whalfcutlen(out) = field16(half, overflow);
        for (int i = 1; i <= 12; ++i) {
            bool one = false;
            out.olddims[i] = field16(dims[static_cast<std::size_t>(i)], one);
            if (one) ++state.overflowed;
        }
        if (overflow) ++state.overflowed;
        out.oldmark = eightchars(mark);
        out.oldtyp = model.oldtyp.view();
        stored = r;
    }
    // Mark 405-A has the tail "-A", so its member 405-A-01 becomes 405-01. Stopping at stored
    // keeps records that this series did not write untouched.
    if (!isblank(d))
        for (std::int64_t r = f; r <= stored; ++r) {
            olddetline& rec = records[static_cast<std::size_t>(r)];
            const std::string mark = rec.oldmark.str();
            const std::size_t p = mark.find(d);
            if (p != std::string::npos && p > 0) rec.oldmark = eightchars(mark.substr(0, p) + mark.substr(p + d.size()));
        }
    counter = state.highwater;
}

} // namespace tlv::asa
