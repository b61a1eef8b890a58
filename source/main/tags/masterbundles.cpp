/*
 * Groups the entries of a tag run in one greedy pass. The first entry without a number leads a new
 * group, and later unnumbered entries that match it join while the summed weight stays within the
 * limit. Column 1 of an entry holds its group number, 0 meaning not grouped yet, and column 3 the
 * index of its bar line. A stable sort then brings each group together, and the counting functions
 * read the same column 1.
 */
#include "tags/masterbundles.h"

#include "barlist/linecategories.h"
#include "common/barsize.h"
#include "common/number.h"
#include "common/text.h"
#include "tags/tagtexts.h"

#include <algorithm>
#include <optional>

namespace tlv {

namespace {

// Index 0 is the unused slot of the 1-based array, so it gives null just as a negative or too
// large index does.
const barline* lineof(const std::vector<barline>& lines, std::int32_t index) {
    if (index < 1 || static_cast<std::size_t>(index) >= lines.size()) return nullptr;
    return &lines[static_cast<std::size_t>(index)];
}

// Each weight is rounded before it is summed, halves going to the even neighbour: 2.5 counts as 2,
// 3.5 as 4.
std::optional<double> entryweight(const tagrunentry& entry, const barline& line) {
    const std::optional<double> weight = taglineweight(entry[4], line.taglen, line);
    if (!weight) return std::nullopt;
    return round_half_even(*weight);
}

// A blank coating and "B" count as the same; otherwise the trimmed texts must match.
bool coatingsagree(std::string_view a, std::string_view b) {
    const std::string x = trimvalue(a);
    const std::string y = trimvalue(b);
    if (sametext(x, y)) return true;
    return (x.empty() && sametext(y, "B")) || (y.empty() && sametext(x, "B"));
}

// The shorter length must be at least 0.6 of the longer: 60 and 100 pass, 59 and 100 do not. A
// length of zero or less matches every other, which also keeps zero out of the division.
bool lengthsclose(std::int32_t a, std::int32_t b) {
    if (a <= 0 || b <= 0) return true;
    return static_cast<double>(std::min(a, b)) / std::max(a, b) >= 0.6;
}

} // namespace

void groupmasterbundles(std::vector<tagrunentry>& table, const std::vector<barline>& lines,
                        const bundlelimits_table& limits) {
    const std::size_t count = table.size();
    std::int32_t groups = 0;
    // Numbering goes on after the highest number present, so a second call on a grouped table
    // never reuses one.
    for (std::size_t c = 1; c < count; ++c) groups = std::max(groups, table[c][1]);
    for (std::size_t c = 1; c < count; ++c) {
        if (table[c][1] != 0) continue;
        // The number is given before the checks below, so a leader without a bar line or weight
        // still ends up in a group of its own.
        table[c][1] = ++groups;
        const barline* leader = lineof(lines, table[c][3]);
        if (!leader) continue;
        const bool bent = isbentline(*leader);
        const std::optional<double> leaderweight = entryweight(table[c], *leader);
        if (!leaderweight) continue;
        double weight = *leaderweight;
        const int size = sizenumberfromtext(leader->szgr.view());
        std::int32_t limit = masterbundledefaultlimit;
        if (size > 0 && size <= bundlingrows) limit = limits(size, 2, bent ? 2 : 1);
        // An empty cell of the bundling file reads as no limit of its own.
        if (limit == 0) limit = masterbundledefaultlimit;
        // Candidates are compared with the leader, not with each other: under a leader of length
        // 100, both 60 and 160 may join.
        for (std::size_t u = c + 1; u < count; ++u) {
            if (table[u][1] != 0) continue;
            const barline* candidate = lineof(lines, table[u][3]);
            if (!candidate) continue;
            if (!sametext(leader->szgr.view(), candidate->szgr.view())) continue;
            if (isbentline(*candidate) != bent) continue;
            if (!coatingsagree(leader->ep.view(), candidate->ep.view())) continue;
            if (!lengthsclose(leader->taglen, candidate->taglen)) continue;
            const std::optional<double> added = entryweight(table[u], *candidate);
            // A candidate too heavy for the rest is passed over without ending the search. With a
            // limit of 1000 and 700 gathered, 400 stays out, but a later 300 still joins, as
            // reaching the limit exactly is allowed.
            if (!added || weight + *added > limit) continue;
            weight += *added;
            table[u][1] = groups;
        }
    }
    // The entries of each master bundle stand together, bundles in number order, each in the
    // order it had. Columns numbered by an earlier call keep their numbers and stay.
    if (count > 1)
        std::stable_sort(table.begin() + 1, table.end(),
                         [](const tagrunentry& a, const tagrunentry& b) { return a[1] < b[1]; });
}

void groupmasterbundles(const std::vector<barline>& lines, const bundlelimits_table& limits) {
    groupmasterbundles(tagruntable, lines, limits);
}

std::int32_t countmasterbundletags(const std::vector<tagrunentry>& table, std::int32_t bundle) {
    std::int32_t found = 0;
    for (std::size_t c = 1; c < table.size(); ++c)
        if (table[c][1] == bundle) ++found;
    return found;
}

std::int32_t countmasterbundletags(std::int32_t bundle) {
    return countmasterbundletags(tagruntable, bundle);
}

} // namespace tlv
