// Accumulation of like lines.
#include "barlist/accumulate.h"

#include "barlist/barlinelist.h"
#include "barlist/linecategories.h"
#include "barlist/linefigures.h"
#include "common/number.h"
#include "common/text.h"
#include "core/state.h"
#include "store/smallsettings.h"
#include "weights/linetests.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tlv {

namespace {

// Folds each line's multipliers into one quantity and merges neighbouring like lines into one.
// mergeinto adds `qty` alone, so foldquantities has to run first for the sums to count every
// piece. accumulatelines then walks `lines` in the order of the sort keys and compares only
// neighbours, so like lines must be sorted next to each other. The vectors are used from index 1,
// with entry 0 passed over.
void foldquantity(barline& line) {
    const double total = round_half_even(linetotalpieces(line));
    constexpr double most = std::numeric_limits<std::int32_t>::max();
    line.qty = static_cast<std::int32_t>(std::clamp(total, -most, most));
    line.req = 1;
    line.times = 1;
    // The multiplier and the sign are now in the quantity.
    line.estmult = 0;
    line.plusminus = "";
}

} // namespace

void foldquantities(std::vector<barline>& lines) {
    for (std::size_t k = 1; k < lines.size(); ++k) foldquantity(lines[k]);
}

std::string foldedquantityfault(const barline& line) {
    const double total = round_half_even(linetotalpieces(line));
    // Tested before folding, which would clamp the total silently.
    if (std::fabs(total) > std::numeric_limits<std::int32_t>::max())
        return "its pieces " + numtext(total) + " are more than a quantity holds";
    barline folded = line;
    foldquantity(folded);
    return barlinefigurenotshown(folded, app.imperialmode);
}

bool alikelines(const barline& a, const barline& b) {
    if (sortopts.sortopt4 && (a.varygroup != 0 || b.varygroup != 0) && a.varygroup != b.varygroup)
        return false;
    // Testing `a` is enough, as the next test requires the same `szgr` in `b`.
    if (sametext(a.szgr, "ACC")) return false;
    if (!sametext(a.szgr, b.szgr) || !sametext(a.lab, b.lab) || !sametext(a.ep, b.ep) ||
        !sametext(ffieldtext(a), ffieldtext(b)))
        return false;
    const std::int32_t la = sortlength(a), lb = sortlength(b);
    if (la != 0 && lb != 0 && la != lb) return false;
    // A missing length is forgiven only between marked lines: lengths 0 and 1200 pass when both
    // carry the mark B1, but not when both marks are blank.
    if (isblank(a.mark) && isblank(b.mark) && la != lb) return false;
    if (!sametext(a.mark, b.mark)) return false;
    if (a.dim != b.dim) {
        for (int i = 1; i <= 12; ++i)
            if (a.dim[i] != b.dim[i]) return false;
    }
    if (!isblank(a.mark) && a.mark == b.mark) return true;
    return isbentline(a) == isbentline(b) && sametext(a.typ, b.typ);
}

namespace {

// Merges A into B; false (nothing changed) when the sum would pass the limit.
bool mergeinto(barline& a, barline& b, bool& noteconflict) {
    const std::int64_t sum = static_cast<std::int64_t>(a.qty) + b.qty;
    // Refused before anything changes, so `a` is emitted and `b` starts a new sum. The 64-bit sum
    // keeps the addition itself from overflowing.
    if (sum > maxaccumulatedqty) return false;
    b.qty = static_cast<std::int32_t>(sum);
    if (a.varygroup != 0 && b.varygroup != 0) a.varygroup = b.varygroup = std::max(a.varygroup, b.varygroup);
    const bool ablank = isblank(a.comment), bblank = isblank(b.comment);
    if (!ablank && !bblank && !sametext(a.comment, b.comment)) noteconflict = true;
    if (bblank && !ablank) b.comment = a.comment;
    if (ablank && !bblank) a.comment = b.comment;
    const bool survivora = (sortlength(b) == 0 && sortlength(a) > 0) ||
                           (!sortopts.sortbycutlen && a.cutlen > 0 && b.cutlen == 0) ||
                           (!isblank(a.typ) && isblank(b.typ));
    if (survivora) {
        std::swap(a, b);
        // The swap brought along the old quantity of `a`: with 3 and 5, `b` holds 3 here and gets
        // 8 back.
        b.qty = static_cast<std::int32_t>(sum);
    }
    return true;
}

} // namespace

std::vector<barline> accumulatelines(std::vector<barline>& lines, const std::vector<sortaux>& keys) {
    std::vector<barline> out(1);
    const std::size_t n = keys.empty() ? 0 : keys.size() - 1;
    out.reserve(n + 1);
    bool noteconflict = false;
    auto emit = [&](const barline& a) {
        barline& e = out.emplace_back(a);
        // One conflict anywhere in the merged run blanks the comment, since no single text would
        // fit all its lines.
        if (noteconflict) e.comment = "";
        noteconflict = false;
        e.markexists = " ";
    };
    for (std::size_t i = 1; i <= n; ++i) {
        barline& a = lines[static_cast<std::size_t>(keys[i].lineindex)];
        if (i == n) {
            emit(a);
            break;
        }
        barline& b = lines[static_cast<std::size_t>(keys[i + 1].lineindex)];
        // A merged `a` is not emitted, as `b` carries the sum into the next round: quantities 2, 3
        // and 4 become 5, then 9, emitted once at the end.
        if (!alikelines(a, b) || !mergeinto(a, b, noteconflict)) emit(a);
    }
    return out;
}

} // namespace tlv
