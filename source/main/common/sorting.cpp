// The key sort with its order array, and the substructure grouping of bar lines.
#include "common/sorting.h"

#include "common/number.h"
#include "common/text.h"
#include "records/barline.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace tlv {

namespace {

// <0, 0 or >0 as key a stands before, with or after key b.
int compare_keys(const std::string& a, const std::string& b) {
    if (isnumeric(a) && isnumeric(b) &&
        (a.find('.') != std::string::npos || b.find('.') != std::string::npos)) {
        const double x = val(a), y = val(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return compare_codes(a, b);
}

// Whether keys j (the earlier) and k are to be exchanged.
bool out_of_order(const std::string& kj, const std::string& kk, bool ascending, bool blankslast) {
    if (blankslast && ascending) {
        if (isblank(kk)) return false;
        if (isblank(kj)) return true;
    }
    const int c = compare_keys(kj, kk);
    return ascending ? c > 0 : c < 0;
}

} // namespace

void shellsortrecords(std::vector<std::string>& keys, std::vector<std::int32_t>& order, bool ascending,
                      bool blankslast) {
    if (keys.size() < 2) return;
    const size_t n = keys.size() - 1;
    for (size_t gap = n / 2; gap > 0; gap /= 2) {
        for (size_t i = 1; i + gap <= n; ++i) {
            for (size_t j = i; j >= 1;) {
                const size_t k = j + gap;
                if (!out_of_order(keys[j], keys[k], ascending, blankslast)) break;
                std::swap(keys[j], keys[k]);
                if (k < order.size()) std::swap(order[j], order[k]);
                if (j <= gap) break;
                j -= gap;
            }
        }
    }
}

void sortrecords(std::vector<std::string>& keys, std::vector<std::int32_t>& order, bool ascending) {
    shellsortrecords(keys, order, ascending, false);
}

namespace {

// A structure name as sametext compares it.
std::string samekey(std::string_view structure) { return ucase(trimvalue(structure)); }

bool is_header(const barline& line) {
    const char c = line.structure[0];
    return c == '>' || c == '<';
}

// The blocks of lines[first..last]: a header opens one, the next header or the range's end
// closes it.
void find_blocks(const std::vector<barline>& lines, size_t first, size_t last, std::int32_t& count,
                 std::vector<linegroup>& groups) {
    groups.assign(1, linegroup{});
    for (size_t i = first; i <= last; ++i) {
        if (!is_header(lines[i])) continue;
        groups.push_back(linegroup{static_cast<std::int32_t>(i), 0});
    }
    for (size_t g = 1; g < groups.size(); ++g)
        groups[g].end = g + 1 < groups.size() ? static_cast<std::int32_t>(groups[g + 1].start - 1)
                                              : static_cast<std::int32_t>(last);
    count = static_cast<std::int32_t>(groups.size() - 1);
}

} // namespace

void sortlinegroup(std::vector<barline>& lines, std::int32_t first, std::int32_t last, std::int32_t& count,
                   std::vector<linegroup>& groups) {
    count = 0;
    groups.assign(1, linegroup{});
    if (lines.size() < 2) return;
    const size_t lo = first < 1 ? 1 : static_cast<size_t>(first);
    const size_t hi = last < 0 || static_cast<size_t>(last) >= lines.size() ? lines.size() - 1
                                                                                 : static_cast<size_t>(last);
    if (lo > hi) return;

    find_blocks(lines, lo, hi, count, groups);
    if (count == 0) return;

    std::vector<barline> work;
    work.reserve(hi - lo + 1);
    for (size_t i = lo; i < static_cast<size_t>(groups[1].start); ++i) work.push_back(lines[i]);

    // Blocks by name (as sametext compares), so long lists with many blocks stay linear.
    const size_t blocks = static_cast<size_t>(count);
    std::unordered_map<std::string, std::vector<size_t>> byname;
    std::vector<std::string> names(blocks + 1);
    for (size_t g = 1; g <= blocks; ++g) {
        names[g] = samekey(lines[static_cast<size_t>(groups[g].start)].structure);
        byname[names[g]].push_back(g);
    }
    std::vector<bool> done(blocks + 1, false);
    for (size_t s = 1; s <= blocks; ++s) {
        if (done[s]) continue;
        for (const size_t g : byname[names[s]]) {
            for (size_t i = static_cast<size_t>(groups[g].start); i <= static_cast<size_t>(groups[g].end); ++i)
                work.push_back(lines[i]);
            done[g] = true;
        }
    }
    for (size_t i = 0; i < work.size(); ++i) lines[lo + i] = work[i];

    // A repeated header becomes an ordinary line of the block above it: every line after a
    // header that bears a header's name is blanked.
    std::unordered_set<std::string> seen;
    for (size_t i = lo; i <= hi; ++i) {
        std::string key = samekey(lines[i].structure);
        if (seen.count(key) != 0) lines[i].structure = "";
        else if (is_header(lines[i])) seen.insert(std::move(key));
    }

    find_blocks(lines, lo, hi, count, groups);
}

} // namespace tlv
