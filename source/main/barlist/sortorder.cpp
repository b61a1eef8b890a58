// The Shell sort of bar-list keys.
#include "barlist/sortorder.h"

#include "barlist/marks.h"
#include "core/settings.h"
#include "store/smallsettings.h"

#include <cstring>
#include <string>
#include <utility>

namespace tlv {

namespace {

// Sorts key records in place with a gap-based insertion sort, asking a rule function about two
// records at a time. The rule answers whether the earlier record stays, changes places, or is not
// decided by this step, and an undecided step hands over to the next. One rule brings alike lines
// together for merging, the other follows the options in sortopts and the site code. Some final
// steps answer exchange even for equal records, so the rule is no valid comparator for std::sort
// and a replacement would change the resulting order.
enum class verdict { keep, exchange, undecided };

// The first n bytes by character code (as unsigned), as memcmp orders them; compared in line,
// since the sort compares keys of a few bytes millions of times.
int comparefirst(const char* a, const char* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
    return 0;
}

// Fixed-width texts by character code (bytes as unsigned).
template <std::size_t N>
int comparefixed(const fixedtext<N>& a, const fixedtext<N>& b) {
    return comparefirst(a.data(), b.data(), N);
}

// When one text begins the other, the shorter comes first: "A1" before "A10".
int comparebytes(const std::string& a, const std::string& b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    const int c = comparefirst(a.data(), b.data(), n);
    if (c != 0) return c;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// Higher first: j stays before l when j's key is greater.
verdict higherfirst(long long j, long long l) {
    if (j > l) return verdict::keep;
    if (j < l) return verdict::exchange;
    return verdict::undecided;
}
// Swapping the arguments turns the rule round: 3 against 5 becomes higherfirst(5, 3), which keeps.
verdict lowerfirst(long long j, long long l) {
    return higherfirst(l, j);
}
// `lower` true puts the smaller text first, false the greater one.
verdict bycompare(int c, bool lower) {
    if (c == 0) return verdict::undecided;
    return ((c < 0) == lower) ? verdict::keep : verdict::exchange;
}

// A null character counts as blank as well.
bool blankkey(const fixedtext<8>& key) {
    for (char c : key.view())
        if (c != ' ' && c != '\0') return false;
    return true;
}

// Marks rise while the later keys fall, so a filled labor, F field or coating key comes before a
// blank one. A full tie keeps the pair as it stands.
verdict firstorder(const sortaux& j, const sortaux& l) {
    verdict v = bycompare(comparefixed(j.markkey, l.markkey), true);
    if (v == verdict::undecided) v = higherfirst(j.sizekey, l.sizekey);
    if (v == verdict::undecided) v = higherfirst(j.lengthkey, l.lengthkey);
    if (v == verdict::undecided) v = bycompare(comparefixed(j.labkey, l.labkey), false);
    if (v == verdict::undecided) v = bycompare(comparefixed(j.ffieldkey, l.ffieldkey), false);
    if (v == verdict::undecided) v = bycompare(comparefixed(j.epkey, l.epkey), false);
    return v == verdict::undecided ? verdict::keep : v;
}

// An index outside 1..n reads as no vary group.
std::int32_t varygroupat(const std::vector<barline>& lines, std::int32_t index) {
    if (index < 1 || static_cast<std::size_t>(index) >= lines.size()) return 0;
    return lines[static_cast<std::size_t>(index)].varygroup;
}

// The steps after the size and bent classes: vary groups, then mark or length. `mj` and `ml`
// are the marksortkey of j's and l's mark keys (made when the mark decides).
verdict finaltail(const sortaux& j, const sortaux& l, const std::vector<barline>& lines, const std::string& mj,
                  const std::string& ml) {
    if (sortopts.sortopt4) {
        const std::int32_t vj = varygroupat(lines, j.lineindex);
        const std::int32_t vl = varygroupat(lines, l.lineindex);
        // Ungrouped lines come first. Grouped ones keep their array order even across groups, so
        // 1, 2, 1 stays interleaved here and regroupvarygroups joins the members afterwards.
        if (vj == 0 && vl > 0) return verdict::keep;
        if (vj != 0 && vl == 0) return verdict::exchange;
        if (vj != 0 && vl != 0) {
            const verdict v = lowerfirst(j.lineindex, l.lineindex);
            if (v != verdict::undecided) return v;
        }
    }
    // Once a mark is present the length is never looked at: equal marks keep their places. Two
    // blank marks fall through to the length.
    if (sortopts.sortopt2 && !(blankkey(j.markkey) && blankkey(l.markkey))) {
        const verdict v = bycompare(comparebytes(mj, ml), true);
        return v == verdict::undecided ? verdict::keep : v;
    }
    if (cfg.sitecode101) return j.lengthkey < l.lengthkey ? verdict::keep : verdict::exchange;
    // Equal lengths answer exchange, so a list of just two records that tie down to here comes out
    // reversed.
    return j.lengthkey > l.lengthkey ? verdict::keep : verdict::exchange;
}

verdict finalorder(const sortaux& j, const sortaux& l, const std::vector<barline>& lines, const std::string& mj,
                   const std::string& ml) {
    // Outranks every later step, so a marked straight bar precedes an unmarked accessory even when
    // accessories go first.
    if (sortopts.sortmarkedfirst) {
        const bool bj = blankkey(j.markkey), bl = blankkey(l.markkey);
        if (!bj && bl) return verdict::keep;
        if (!bl && bj) return verdict::exchange;
    }
    verdict v = verdict::undecided;
    if (sortopts.sortopt7) {
        // Two records of class -2 also keep their places, so neither size nor length orders them
        // against each other.
        if (j.bentclass == -2) return verdict::keep;
        if (l.bentclass == -2) return verdict::exchange;
        v = higherfirst(j.sizekey, l.sizekey);
        if (v != verdict::undecided) return v;
        return j.lengthkey > l.lengthkey ? verdict::keep : verdict::exchange;
    }
    if (sortopts.sortbysize || sortopts.sortopt6) {
        // Higher first gives classes 2, 1, 0, -2 (bent before straight). Lower first gives the
        // reverse.
        v = sortopts.sortbysize ? higherfirst(j.bentclass, l.bentclass) : lowerfirst(j.bentclass, l.bentclass);
        if (v == verdict::undecided) v = higherfirst(j.sizekey, l.sizekey);
    } else if (cfg.sitecode101) {
        v = lowerfirst(j.sizekey, l.sizekey);
        if (v == verdict::undecided)
            v = sortopts.sortbysizestrfirst ? higherfirst(j.bentclass, l.bentclass)
                                            : lowerfirst(j.bentclass, l.bentclass);
    } else {
        if (j.bentclass == -2) return verdict::keep;
        if (l.bentclass == -2) return verdict::exchange;
        v = higherfirst(j.sizekey, l.sizekey);
        if (v == verdict::undecided)
            v = sortopts.sortbysizestrfirst ? lowerfirst(j.bentclass, l.bentclass)
                                            : higherfirst(j.bentclass, l.bentclass);
    }
    if (v != verdict::undecided) return v;
    return finaltail(j, l, lines, mj, ml);
}

} // namespace

void sortkeys(std::vector<sortaux>& keys, sortorder order, const std::vector<barline>& lines) {
    // Under the DOT sort, size and length keys are 0, so the mark decides, then labor, F field and
    // coating.
    const bool first = order == sortorder::first || sortopts.dotsort;
    const std::int64_t n = keys.empty() ? 0 : static_cast<std::int64_t>(keys.size()) - 1;
    // The final order compares the marks' sort keys: each made once, not at every compare,
    // and moved with its key.
    const bool bymark = !first && sortopts.sortopt2;
    std::vector<std::string> marks(keys.size());
    if (bymark)
        for (std::size_t k = 1; k < keys.size(); ++k) marks[k] = marksortkey(keys[k].markkey.view());
    // Five records give gaps 2 and 1, and one record or none gives gap 0 and no work. The indexes
    // are signed because j - gap can fall below zero, which ends the inner loop.
    for (std::int64_t gap = n / 2; gap > 0; gap /= 2) {
        for (std::int64_t k = 1; k <= n - gap; ++k) {
            for (std::int64_t j = k; j >= 1; j -= gap) {
                const auto at = static_cast<std::size_t>(j), other = static_cast<std::size_t>(j + gap);
                sortaux& a = keys[at];
                sortaux& b = keys[other];
                const verdict v = first ? firstorder(a, b) : finalorder(a, b, lines, marks[at], marks[other]);
                // The records further down this gap's chain are already in place, so the first
                // pair that stays ends the walk.
                if (v != verdict::exchange) break;
                std::swap(a, b);
                // The texts are found by position, so they must move with their records.
                if (bymark) std::swap(marks[at], marks[other]);
            }
        }
    }
}

} // namespace tlv
