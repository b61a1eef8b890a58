// Line grouping by structure and by F field.
#include "weights/linegroups.h"

#include "common/text.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace tlv {

namespace {

using starts_group = std::function<bool(const barline& line, const barline& groupfirst)>;
using group_key = std::function<std::string(const barline& line)>;

// The runs of the list by the start rule; count 0 when the only run's key is blank. A line is
// held against the first line of the group it would join, so a line of the group's own key
// after lines with a blank key (a moved run, substructures) stays in that group.
line_groups build(const std::vector<barline>& lines, const starts_group& starts,
                  bool (*blankkey)(const barline&)) {
    line_groups out;
    const auto last = static_cast<std::int32_t>(lines.empty() ? 0 : lines.size() - 1);
    if (last < 1) return out;
    out.groups.push_back({1, last});
    out.count = 1;
    for (std::int32_t d = 2; d <= last; ++d) {
        const std::size_t groupfirst = static_cast<std::size_t>(out.groups.back().start);
        if (!starts(lines[static_cast<std::size_t>(d)], lines[groupfirst])) continue;
        out.groups.back().end = d - 1;
        out.groups.push_back({d, last});
        ++out.count;
    }
    if (out.count == 1 && blankkey(lines[1])) {
        out.count = 0;
        out.groups.resize(1);
    }
    return out;
}

// Moves the runs of one key after the first run of it; `blank` clears the key of a moved run.
// Runs are bucketed by key so a long list with many groups stays linear.
void merge(std::vector<barline>& lines, const line_groups& runs, const group_key& key,
           void (*blank)(barline&)) {
    std::unordered_map<std::string, std::vector<std::int32_t>> buckets;
    std::vector<std::string> keys(static_cast<std::size_t>(runs.count) + 1);
    for (std::int32_t g = 1; g <= runs.count; ++g) {
        keys[static_cast<std::size_t>(g)] =
            key(lines[static_cast<std::size_t>(runs.groups[static_cast<std::size_t>(g)].start)]);
        buckets[keys[static_cast<std::size_t>(g)]].push_back(g);
    }
    std::vector<barline> work;
    work.reserve(lines.size());
    work.emplace_back(lines[0]);
    std::vector<bool> moved(static_cast<std::size_t>(runs.count) + 1, false);
    for (std::int32_t a = 1; a <= runs.count; ++a) {
        if (moved[static_cast<std::size_t>(a)]) continue;
        for (const std::int32_t h : buckets[keys[static_cast<std::size_t>(a)]]) {
            const linegroup& g = runs.groups[static_cast<std::size_t>(h)];
            const std::size_t first = work.size();
            for (std::int32_t i = g.start; i <= g.end; ++i) work.push_back(lines[static_cast<std::size_t>(i)]);
            if (h != a && blank) blank(work[first]);
            moved[static_cast<std::size_t>(h)] = true;
        }
    }
    lines = std::move(work);
}

// A key field as sametext compares it.
std::string keytext(std::string_view field) { return ucase(trimvalue(field)); }

bool structurestart(const barline& line, const barline& group) {
    if (isblank(line.structure)) return false;
    const std::string s = trimvalue(line.structure);
    if (!s.empty() && (s[0] == '>' || s[0] == '<')) return false;
    return !sametext(line.structure, group.structure) || !sametext(line.adde, group.adde);
}

bool ffieldstart(const barline& line, const barline& group) {
    return !isblank(line.fab) && !sametext(line.fab, group.fab);
}

bool blankstructure(const barline& line) { return isblank(line.structure); }
bool blankffield(const barline& line) { return isblank(line.fab); }

} // namespace

line_groups groupbystructure(std::vector<barline>& lines) {
    const line_groups first = build(lines, structurestart, blankstructure);
    if (first.count == 0) return first;
    merge(
        lines, first,
        [](const barline& l) {
            const std::string s = keytext(l.structure);
            return std::to_string(s.size()) + ':' + s + keytext(l.adde);
        },
        [](barline& l) {
            l.structure = "";
            l.adde = "";
        });
    return build(lines, structurestart, blankstructure);
}

line_groups groupbyffield(std::vector<barline>& lines) {
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (isblank(lines[i].fab)) lines[i].fab = "ZZ";
    const line_groups first = build(lines, ffieldstart, blankffield);
    if (first.count == 0) return first;
    merge(lines, first, [](const barline& l) { return keytext(l.fab); }, nullptr);
    return build(lines, ffieldstart, blankffield);
}

} // namespace tlv
