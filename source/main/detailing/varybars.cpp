// Varying-bar groups.
#include "detailing/varybars.h"

#include "barlist/linecategories.h"
#include "barlist/linecompare.h"
#include "barlist/varymarks.h"
#include "bending/bendtypecodes.h"
#include "bending/linelength.h"
#include "bending/metricround.h"
#include "bending/taglength.h"
#include "common/lengthconv.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/evenincrements.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>

namespace tlv {

namespace varybars_detail {

// The lengths of one bar as the steps count them: cut, tag and the twelve dimensions.
enum : int { cut = 0, tag = 1 };

// With the rounding option on, bars whose tag lengths round up to the same inch compare as equal
// when they are grouped.
std::int32_t groupedlength(std::int32_t taglen) { return roundlengthsoption() ? roundtoinchup(taglen) : taglen; }

// The emptied bar stays in its place with quantity 0, which is how the later loops and the
// closing-up step know it has been merged away.
void merge(barline& into, barline& from) {
    into.qty += from.qty;
    from.qty = 0;
}

// The tag length of an end bar that has none.
void ensuretaglen(barline& b) {
    // Zero means not set. The length stays 0 when calctaglen gives no result.
    if (b.taglen != 0) return;
    if (const auto t = calctaglen(trimvalue(b.typ), b.dim, b.szgr.str())) b.taglen = *t;
}

// The engine is seeded once, on the first call, and kept for later groups; the number drawn lies
// between 1 and 1,000,000.
std::int32_t vary_group_number() {
    static std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<std::int32_t> pick(1, 1000000);
    return pick(rng);
}

// Drops the fraction of an interpolated dimension, so 102.5 gives 102 and 107.5 gives 107, where
// tag and cut lengths are rounded half to even instead.
std::int32_t cutdown(double x) { return static_cast<std::int32_t>(whole_part(x)); }

} // namespace varybars_detail

// The order of the tests matters: an unknown type, or a dimension equal in both bars, is settled
// first, then the types with a rule of their own, and the spacing choice decides only what is
// left.
bool isvarydiminterpolated(bool hspacing, int j, const barline& p, const barline& q) {
    const std::string t = trimvalue(p.typ);
    if (!isknownbendtype(t) || p.dim[j] == q.dim[j]) return true;
    for (const char* always : {"14", "19", "22", "22A", "23", "23A", "S12", "S16", "48"})
        if (t == always) return true;
    if (t == "9") return j != 9 && j != 10;
    // Dimensions 10 and 11 are not both stepped when the other one is present: hspacing keeps 10
    // and leaves 11 to be derived, and without it 11 is kept and 10 derived.
    if (hspacing && j == 11 && p.dim[10] != 0) return false;
    if (!hspacing && j == 10 && p.dim[11] != 0) return false;
    return true;
}

void varybargroupgenerate(const varyoptions& options, std::int32_t& count, std::int32_t& variance,
                          std::vector<barline>& lines, std::int32_t& produced) {
    using namespace varybars_detail;
    const std::int32_t n = count;
    if (n < 2 || static_cast<std::int32_t>(lines.size()) <= n) return;
    bool given = false;
    evenincrementsask(lines[1], given);

    // A dimension the two end bars share overrides the option: an equal dimension 11 turns
    // hspacing off so that 11 stays constant, and an equal dimension 10 turns it on so that 10
    // does.
    bool hspacing = options.hspacing;
    if (hspacing && lines[1].dim[11] > 0 && lines[1].dim[11] == lines[2].dim[11]) hspacing = false;
    else if (!hspacing && lines[1].dim[10] > 0 && lines[1].dim[10] == lines[2].dim[10]) hspacing = true;

    const barline input1 = lines[1];
    const barline input2 = lines[2];
    std::string firstmark = trimvalue(input1.mark);
    std::string lastmark = trimvalue(input2.mark);
    const bool lastblank = isblank(lastmark);
    bool exchanged = false;
    // The shorter bar goes first, with dimension 12 deciding between equal tag lengths. The marks
    // follow the swap only if a last mark was entered; otherwise the first mark still starts the
    // run.
    if (lines[2].taglen < lines[1].taglen || (lines[2].taglen == lines[1].taglen && lines[2].dim[12] < lines[1].dim[12])) {
        std::swap(lines[1], lines[2]);
        exchanged = true;
        if (!lastblank) {
            firstmark = trimvalue(lines[1].mark);
            lastmark = trimvalue(lines[2].mark);
        }
    }
    ensuretaglen(lines[1]);
    ensuretaglen(lines[2]);

    std::array<double, 14> step{};
    // n bars have n - 1 gaps. Tag lengths 100 and 110 with 5 bars give a step of 2.5, and the bars
    // become 100, 102, 105, 108 and 110. Each is counted from the first bar, so rounding does not
    // build up.
    const double gaps = n - 1;
    step[cut] = (static_cast<double>(lines[2].cutlen) - lines[1].cutlen) / gaps;
    step[tag] = (static_cast<double>(lines[2].taglen) - lines[1].taglen) / gaps;
    for (int j = 1; j <= 12; ++j) step[static_cast<std::size_t>(j + 1)] = (static_cast<double>(lines[2].dim[j]) - lines[1].dim[j]) / gaps;

    produced = 0;
    std::vector<std::int64_t> grouped(static_cast<std::size_t>(n) + 1); // the grouping's tag lengths
    bool bent = false;
    for (std::int32_t k = 0; k < n; ++k) {
        // Every bar starts from the first end bar as the first pass left it; its lengths are
        // worked on here and the other fields copied across, field by field.
        const barline& w = lines[1];
        std::int32_t taglen = w.taglen, cutlen = w.cutlen;
        auto dim = w.dim;
        if (k <= 1) bent = isbentline(w); // the first pass alone writes the first end bar
        if (k > 0) {
            taglen = static_cast<std::int32_t>(round_half_even(taglen + k * step[tag]));
            cutlen = static_cast<std::int32_t>(round_half_even(cutlen + k * step[cut]));
            for (int j = 1; j <= 12; ++j) {
                const double s = step[static_cast<std::size_t>(j + 1)];
                if (!bent) dim[j] = 0;
                else if (s == 0) continue;
                else if (isvarydiminterpolated(hspacing, j, lines[1], lines[2]) || k == n - 1) dim[j] = cutdown(dim[j] + k * s);
                else dim[j] = 0;
            }
        } else if (!bent) {
            for (int j = 1; j <= 12; ++j) dim[j] = 0;
        }
        barline& out = lines[static_cast<std::size_t>(k + 1)];
        if (k + 1 == produced + 1) produced = k + 1;
        // A straight bar is cut to its tag length, as is a bent one with no cut length. This runs
        // before the next test, which therefore concerns bent bars alone.
        if (!bent || (cutlen == 0 && taglen > 0)) cutlen = taglen;
        if (taglen == 0 && cutlen > 0) taglen = 2 * cutlen;
        if (k > 0) {
            out.qty = w.qty;
            out.szgr = w.szgr;
            out.k9 = w.k9;
            out.mark = w.mark;
            out.markexists = w.markexists;
            out.typ = w.typ;
        }
        out.taglen = roundlengthsoption() ? roundtoinchup(taglen) : taglen;
        out.cutlen = roundoption2() ? roundtoinchup(cutlen) : cutlen;
        out.dim = dim;
        // Done before the length is stored for grouping, so the grouping compares the line as
        // rounded.
        if (!given && cfg.parmline197) roundlinemetric5(out);
        grouped[static_cast<std::size_t>(k + 1)] = groupedlength(out.taglen);
    }

    // Grouping within the variance. The tag lengths run one way from bar to bar, so the bars
    // within the variance of a bar follow it without a gap and the search stops at the first
    // one outside (the full search stays for lengths that do not run one way).
    const std::int32_t c = produced;
    auto at = [&lines](std::int32_t i) -> barline& { return lines[static_cast<std::size_t>(i)]; };
    bool rising = true, falling = true;
    for (std::int32_t i = 2; i <= c; ++i) {
        rising = rising && grouped[static_cast<std::size_t>(i)] >= grouped[static_cast<std::size_t>(i - 1)];
        falling = falling && grouped[static_cast<std::size_t>(i)] <= grouped[static_cast<std::size_t>(i - 1)];
    }
    const bool oneway = rising || falling;
    auto within = [&](std::int32_t i, std::int32_t j) {
        return std::llabs(grouped[static_cast<std::size_t>(i)] - grouped[static_cast<std::size_t>(j)]) <= variance;
    };
    // Works up from the shortest bar and leaves the last one out. Lengths 100, 104, 108, 112, 116
    // with variance 4 become two of 100, two of 108 and one of 116, for a quantity of 1 each.
    if (variance > 0 && options.groupshorter) {
        for (std::int32_t i = 1; i <= c - 2; ++i) {
            if (at(i).qty <= 0) continue;
            for (std::int32_t j = i + 1; j <= c - 1; ++j) {
                if (within(i, j)) merge(at(i), at(j));
                else if (oneway) break;
            }
        }
    } else if (variance > 0) {
        // Works down from the longest bar and leaves the first one out. The same five lengths
        // become one of 100, two of 108 and two of 116.
        for (std::int32_t i = c; i >= 3; --i) {
            if (at(i).qty <= 0) continue;
            for (std::int32_t j = i - 1; j >= 2; --j) {
                if (within(i, j)) merge(at(i), at(j));
                else if (oneway) break;
            }
        }
    }
    // Applies even with variance 0: when the last two bars are alike, the last one takes the
    // quantity.
    if (c >= 2 && grouped[static_cast<std::size_t>(c - 1)] == grouped[static_cast<std::size_t>(c)] &&
        samebenddims(at(c - 1), at(c)))
        merge(at(c), at(c - 1));

    // The bars kept close up in place, behind an empty line 0.
    std::size_t kept = 1;
    for (std::int32_t i = 1; i <= c; ++i) {
        if (at(i).qty <= 0) continue;
        // kept never runs ahead of i, so copying downwards cannot overwrite a bar that is still to
        // be read.
        if (kept != static_cast<std::size_t>(i)) lines[kept] = at(i);
        ++kept;
    }
    lines.resize(kept);
    lines[0] = barline{};
    produced = static_cast<std::int32_t>(lines.size()) - 1;
    if (produced == 0) return;

    // One pass over the kept bars: the mark, the group's fields, the end bars' comments and
    // the completed lengths.
    varymarkrun marks(static_cast<std::int16_t>(produced), static_cast<std::int16_t>(n));
    const std::int32_t group = vary_group_number();
    // After a swap the first line came from the second input, so the comments have to change ends
    // too.
    const barline& firstend = exchanged ? input2 : input1;
    const barline& otherend = exchanged ? input1 : input2;
    const std::int16_t callno = app.cadmode ? input1.callno : 0;
    for (std::int32_t i = 1; i <= produced; ++i) {
        barline& b = at(i);
        b.mark = marks.mark(firstmark, lastmark, static_cast<std::int16_t>(i));
        b.varygroup = group;
        b.fab = input1.fab;
        b.relcode = input1.relcode;
        b.lab = input1.lab;
        b.ep = input1.ep;
        b.req = input1.req;
        b.times = input1.times;
        b.estmult = input1.estmult;
        b.code = input1.code;
        // The last line is tested first, so a group merged down to one bar carries the other end's
        // comment.
        if (i == produced) b.comment = otherend.comment;
        else if (i == 1) b.comment = firstend.comment;
        else b.comment = "";
        bool bad = false;
        calctagcutlen(b, bad, false, 0);
        // The cut length of a straight bar served the steps above but is left 0 in the finished
        // line.
        if (!isbentline(b)) b.cutlen = 0;
        b.callno = callno;
    }
    // Reversing moves whole bars with their marks. When no last mark was entered the marks are put
    // back in their former order, so they still run from the first line down.
    if (options.longestfirst && produced >= 2) {
        std::vector<std::string> marks;
        for (std::int32_t i = 1; i <= produced; ++i) marks.push_back(at(i).mark.str());
        std::reverse(lines.begin() + 1, lines.end());
        if (lastblank)
            for (std::int32_t i = 1; i <= produced; ++i) at(i).mark = marks[static_cast<std::size_t>(i - 1)];
    }
    if (options.wholeinch && app.imperialmode) {
        for (std::int32_t i = 1; i <= produced; ++i) {
            if (!isbentline(at(i))) continue;
            for (int j = 1; j <= 12; ++j)
                if (at(i).dim[j] > 0) at(i).dim[j] = roundtoinchup(at(i).dim[j]);
        }
    }
    // Runs last because it needs the bars in their final order, and is told whether that order was
    // reversed.
    if (isbentline(at(1)) && given) evenincrementspass(lines, produced, options.longestfirst);
}

} // namespace tlv
