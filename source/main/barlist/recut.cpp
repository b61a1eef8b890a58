// Recut planning.
#include "barlist/recut.h"

#include "bending/bendtypecodes.h"
#include "common/barsize.h"
#include "common/lengthconv.h"
#include "common/lengthtext.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "store/barlistfile.h"
#include "weights/lineweight.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace tlv {

namespace {

std::string columns(std::string_view text, std::size_t from, std::size_t count) {
    // Columns count from 1, so from must be at least 1. Column 14 is offset 13. A text that ends
    // before the column gives an empty string, and one that ends inside it gives what is there.
    if (text.size() < from) return {};
    return std::string(text.substr(from - 1, count));
}

// Values outside the 32-bit range stop at its nearest end instead of wrapping.
std::int32_t clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The smallest divisor of qty (>= 1) that is at least `least`; qty itself always is one
// when least <= qty.
std::int64_t smallestdivisorfrom(std::int64_t qty, std::int64_t least) {
    std::int64_t best = qty;
    // Divisors come in pairs, i and qty / i, so trying up to the square root finds them all. For
    // qty 12 and least 5 the pairs are 1 and 12, 2 and 6, 3 and 4, and the result is 6.
    for (std::int64_t i = 1; i * i <= qty; ++i) {
        if (qty % i != 0) continue;
        if (i >= least && i < best) best = i;
        const std::int64_t other = qty / i;
        if (other >= least && other < best) best = other;
    }
    return best;
}

std::int64_t ceildiv(std::int64_t a, std::int64_t b) {
    // Rounds up: 7 over 3 gives 3. b must be above 0.
    return a <= 0 ? 0 : (a + b - 1) / b;
}

} // namespace

recutrule readrecutrule(std::string_view rule) {
    recutrule r;
    r.minsize = to_int16(valdigits(columns(rule, 14, 2)));
    r.maxsize = to_int16(valdigits(columns(rule, 17, 2)));
    std::string l1 = columns(rule, 20, 5), l2 = columns(rule, 26, 5);
    r.minlen = parselengthunits(l1, true);
    r.maxlen = parselengthunits(l2, true);
    return r;
}

void computerecutforline(bool compute, std::string_view rule, barline& line, std::int32_t& waste,
                         bool& needsrecut) {
    waste = 0;
    needsrecut = false;
    // The untouched line is kept because the plan fields are zeroed next, and check mode has to
    // test and restore the old ones. A line that does not qualify keeps the zeros, in check mode
    // too.
    const barline kept = line;
    line.k9 = 0;
    line.rcshoplen = 0;
    if (!rebarsizeonline(line) || isblank(rule)) {
        line.rccode = "";
    } else {
        const recutrule r = readrecutrule(rule);
        const std::int32_t size = imperialnumberofsize(sizenumberfromtext(line.szgr));
        // The rule's lengths are in quarter inches, so a metric tag length is converted before it
        // is compared.
        const std::int64_t len = app.metricmode ? mmtoquarters(line.taglen) : line.taglen;
        const std::int64_t qty = line.qty;
        const bool qualifies = len > 0 && len < r.minlen && r.minsize <= size && size <= r.maxsize;
        if (qualifies && !compute) {
            needsrecut = !isrecutline(kept);
            line = kept;
            return;
        }
        if (qualifies) {
            std::string fixedtext = ucase(trimvalue(cfg.recutrule));
            const std::int64_t g = isblank(fixedtext) ? 0 : parselengthunits(fixedtext, true);
            // A fixed ship length that reads as 0 is no fixed length.
            if (g > 0 && len >= 1 && qty >= 1) {
                line.rcshoplen = clamp32(g);
                if (len <= g) {
                    // Whole tag lengths per ship length. With g 240, len 40 and qty 13, per is 6
                    // and 3 bars are shipped.
                    const std::int64_t per = g / len;
                    line.k9 = clamp32((qty - 1) / per + 1);
                } else {
                    // The tag is longer than the ship length, so the total length is divided and
                    // rounded up: 5 bars of 300 at 240 are 1500, giving 7.
                    line.k9 = clamp32((qty * len - 1) / g + 1);
                }
            } else {
                const std::int64_t total = qty * len;
                // The whole line is shorter than the minimum, so one bar of minimum length covers
                // it. 3 bars of 50 against 240 leave a waste of 90.
                if (total < r.minlen) {
                    line.k9 = 1;
                    line.rcshoplen = r.minlen;
                    waste = clamp32(r.minlen - total);
                } else {
                    // A divisor of the quantity leaves no waste. 12 bars of 50 with minimum 240
                    // need at least 5 per bar. The next divisor is 6, so 2 bars of 300 are shipped
                    // if the maximum allows it. The total has reached the minimum here, so a
                    // divisor large enough exists.
                    const std::int64_t n = smallestdivisorfrom(qty, ceildiv(r.minlen, len));
                    if (n * len <= r.maxlen) {
                        line.k9 = clamp32(qty / n);
                        line.rcshoplen = clamp32(n * len);
                    } else if (total <= r.maxlen) {
                        line.k9 = 1;
                        line.rcshoplen = clamp32(total);
                    } else {
                        // Otherwise the fewest pieces that reach the minimum are taken. 7 bars of
                        // 50 with minimum 240 and maximum 300 give m 5 and 2 bars of 250, with 500
                        // - 350 = 150 wasted.
                        const std::int64_t m = std::max<std::int64_t>(1, ceildiv(r.minlen, len));
                        line.rcshoplen = clamp32(m * len);
                        if (qty % m == 0) {
                            line.k9 = clamp32(qty / m);
                        } else {
                            line.k9 = clamp32((qty - 1) / m + 1);
                            waste = clamp32(static_cast<std::int64_t>(line.k9) * line.rcshoplen - total);
                        }
                    }
                }
            }
        }
    }
    // Only the ship length is turned into millimetres: 240 quarter inches become 1524. The waste
    // stays in quarter inches.
    if (compute && app.metricmode)
        line.rcshoplen = clamp32(static_cast<std::int64_t>(round_half_even(line.rcshoplen * 25.4 / 4)));
}

bool filehasrecutlines(std::string_view name) {
    std::vector<barline> lines;
    fgetahbarlst(name, lines);
    for (std::size_t k = 1; k < lines.size(); ++k)
        if (isrecutline(lines[k])) return true;
    return false;
}

std::int32_t splitpieceweight(const barline& line, std::int32_t total, const std::vector<std::int32_t>& counts,
                              std::int32_t c) {
    const std::int64_t per = line.taglen > 0 ? line.rcshoplen / line.taglen : 0;
    // A bundle outside the list counts as 0, so the bundle at the end of counts is recognised as
    // the last one.
    auto count = [&](std::int64_t b) -> std::int64_t {
        return b >= 1 && static_cast<std::size_t>(b) < counts.size() ? counts[static_cast<std::size_t>(b)] : 0;
    };
    if (count(c + 1) != 0) return clamp32(per * count(c));
    // The last bundle takes the remainder, so that the bundles add up to the total. With 5 pieces
    // per bar, counts 4, 4, 2 and total 47, the third gets 47 - 40 = 7.
    std::int64_t sum = 0;
    for (std::int64_t b = 1; b < c; ++b) sum += per * count(b);
    return clamp32(total - sum);
}

void recutweight(const barline& line, std::int32_t count, double& weight1, double& weight2) {
    if (!isrecutline(line) || !cfg.hidelenmode) return;
    // A fresh line with only quantity, length and size is weighed, so the bends and other data of
    // the real line play no part.
    barline bars{};
    bars.qty = count;
    bars.taglen = line.rcshoplen;
    bars.szgr = line.szgr;
    weight2 = lineweight(bars);
    weight1 = weight2;
}

} // namespace tlv
