// Lookups over the materials table.
#include "common/materials.h"

#include "common/materialschange.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/number.h"
#include "common/text.h"
#include "common/metricbarsize.h"
#include "records/barline.h"
#include "records/matline.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tlv {

namespace {

// The last line a scan visits: matcount, but never past the table (a table whose last line
// is in use has matcount one beyond it).
int last_scanned_line() {
    const int top = static_cast<int>(mattable.size()) - 1;
    return std::max(0, std::min(matcount, top));
}

bool valid_index(int index) { return index >= 1 && index <= last_scanned_line(); }

// A fixed field without its leading and trailing blanks and NULs, without copying.
std::string_view trimmed_view(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && s[b] == '\0') ++b;
    while (b < s.size() && s[b] == ' ') ++b;
    std::size_t e = s.size();
    while (e > b && s[e - 1] == '\0') --e;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

// A rebar line marked for another size system than the current job's is invisible to a
// lookup with the mode check.
bool fits_size_mode(const matline& m) {
    if (!samecode(m.category.view(), "R")) return true;
    const std::string_view ish = m.ish.view();
    if (isblank(ish)) return true;
    return (samecode(ish, "I") && app.imperialsizes) || (samecode(ish, "S") && app.softmetricsizes) ||
           (samecode(ish, "H") && app.hardmetricsizes);
}

std::uint64_t change_count = 0;
const bool change_reset_registered = register_state_reset([] { ++change_count; });

// The lines of each code (mat6 trimmed), in table order, for the lookups by whole code. It
// is built again when the table changed (materials_changed), was replaced or resized, or
// matcount moved; a line found through it is checked against the table as it is now.
struct code_index {
    std::uint64_t generation = 0;
    const matline* data = nullptr;
    std::size_t size = 0;
    int count = -1;
    std::uint64_t builds = 0; // how many times it was built
    // Found by a code's view, without copying it into a string.
    struct codehash {
        using is_transparent = void;
        std::size_t operator()(std::string_view code) const { return std::hash<std::string_view>{}(code); }
    };
    std::unordered_map<std::string, std::vector<int16_t>, codehash, std::equal_to<>> lines;

    bool current() const {
        return count >= 0 && generation == materials_generation() && data == mattable.data() &&
               size == mattable.size() && count == matcount;
    }
    void build() {
        lines.clear();
        const int last = last_scanned_line();
        for (int i = 1; i <= last; ++i)
            lines[std::string(trimmed_view(mattable[static_cast<std::size_t>(i)].mat6.view()))]
                .push_back(static_cast<int16_t>(i));
        generation = materials_generation();
        data = mattable.data();
        size = mattable.size();
        count = matcount;
        ++builds;
    }
};

code_index& index_of_codes() {
    static code_index index;
    return index;
}

// The last lookup by whole code: callers ask for one line's size several times in a row. It
// answers only while the very index build it came from is current and the size modes are as
// they were; it holds the code's first line in the index, and that line is checked against
// the table as the index checks it. A miss is not kept: it goes on to rebuild the index once,
// which finds a line changed in place.
struct last_lookup {
    std::string code;
    bool modecheck = false, imperial = false, soft = false, hard = false, valid = false;
    std::uint64_t build = 0;
    std::int16_t line = 0;

    bool answers(std::string_view t, bool check) const {
        const code_index& index = index_of_codes();
        return valid && modecheck == check && imperial == app.imperialsizes && soft == app.softmetricsizes &&
               hard == app.hardmetricsizes && samecode(code, t) && build == index.builds && index.current();
    }
    // `first`: the code's first line in the index the line was found through (0 for none).
    void keep(std::string_view t, bool check, std::int16_t found, std::int16_t first) {
        const code_index& index = index_of_codes();
        valid = found != 0 && first == found;
        if (!valid) return;
        build = index.builds;
        code.assign(t);
        modecheck = check;
        imperial = app.imperialsizes;
        soft = app.softmetricsizes;
        hard = app.hardmetricsizes;
        line = found;
    }
};

last_lookup& last_code_lookup() {
    static last_lookup last;
    return last;
}

// findmaterial by whole code through the index. nullopt when the index no longer matches a
// line it names (the table was changed without materials_changed): it is rebuilt then.
// `first` is set to the code's first line in the index (0 when it has none).
std::optional<int16_t> indexed_lookup(std::string_view t, bool modecheck, int16_t& first) {
    const code_index& index = index_of_codes();
    const auto found = index.lines.find(t);
    first = 0;
    if (found == index.lines.end()) return int16_t{0};
    if (!found->second.empty()) first = found->second.front();
    for (const int16_t i : found->second) {
        const matline& m = mattable[static_cast<std::size_t>(i)];
        if (trimmed_view(m.mat6.view()) != t) return std::nullopt;
        if (!modecheck || fits_size_mode(m)) return i;
    }
    return int16_t{0};
}

} // namespace

void materials_changed() { ++change_count; }
std::uint64_t materials_generation() { return change_count; }

int16_t findmaterial(std::string_view text, bool modecheck, bool bycode, int16_t prefixlen) {
    const std::string_view t = trimview(text);
    if (isblank(t)) return 0;
    if (bycode && prefixlen < 1) {
        last_lookup& last = last_code_lookup();
        if (last.answers(t, modecheck)) {
            const matline& m = mattable[static_cast<std::size_t>(last.line)];
            if (samecode(trimmed_view(m.mat6.view()), t) && (!modecheck || fits_size_mode(m))) return last.line;
        }
        code_index& index = index_of_codes();
        if (!index.current()) index.build();
        int16_t first = 0;
        std::optional<int16_t> hit = indexed_lookup(t, modecheck, first);
        if (!hit) {
            index.build();
            hit = indexed_lookup(t, modecheck, first).value_or(0);
        }
        last.keep(t, modecheck, *hit, first);
        return *hit;
    }
    const int last = last_scanned_line();
    for (int i = 1; i <= last; ++i) {
        const matline& m = mattable[static_cast<std::size_t>(i)];
        std::string_view compared;
        if (prefixlen >= 1) {
            compared = m.mat6.view().substr(0, std::min<std::size_t>(prefixlen, m.mat6.size()));
        } else if (bycode) {
            compared = m.mat6.view();
        } else {
            compared = m.mat12.view();
        }
        if (trimmed_view(compared) != t) continue;
        if (!modecheck || fits_size_mode(m)) return static_cast<int16_t>(i);
    }
    return 0;
}

int16_t materialindex(std::string_view text) { return findmaterial(text, true, true, 0); }

int16_t materialindexmode(std::string_view text, bool modecheck) {
    return findmaterial(text, modecheck, true, 0);
}

std::string materialcodeforsize(std::string& text) {
    if (cfg.altsizes) {
        for (int row = 2; row <= 12; ++row) {
            if (sametext(altsizetable(row, 1), text)) {
                text = altsizetable(row, 2);
                break;
            }
        }
    }
    const int16_t i = materialindex(text);
    if (i == 0) return text;
    return mattable[static_cast<std::size_t>(i)].mat6.str();
}

int16_t materialkind(int16_t index) {
    if (!valid_index(index)) return 0;
    const std::string_view c = trimmed_view(mattable[static_cast<std::size_t>(index)].category.view());
    if (c == "R") return 1;
    if (c == "M") return 2;
    if (c == "A") return 3;
    if (c == "L") return 4;
    return 0;
}

bool isrebarmaterial(std::string_view text) {
    const int16_t i = materialindex(text);
    if (i == 0) return false;
    return ucase(trimvalue(mattable[static_cast<std::size_t>(i)].category)) == "R";
}

bool rebarsizeonline(const barline& line) {
    const std::string_view t = trimmed_view(line.szgr.view());
    code_index& index = index_of_codes();
    if (!index.current()) index.build();
    if (const auto found = index.lines.find(t); found == index.lines.end()) {
        return false;
    } else {
        bool stale = false;
        for (const int16_t i : found->second) {
            const matline& m = mattable[static_cast<std::size_t>(i)];
            if (trimmed_view(m.mat6) != t) {
                stale = true;
                break;
            }
            if (sametext(m.category, "R")) return true;
        }
        if (!stale) return false;
    }
    // The table changed without materials_changed: the index is built again.
    index.build();
    if (const auto found = index.lines.find(t); found != index.lines.end())
        for (const int16_t i : found->second)
            if (sametext(mattable[static_cast<std::size_t>(i)].category, "R")) return true;
    return false;
}

void materialsizeparts(int16_t index, std::string_view grade, std::string& size, std::string& name,
                       std::string& gradeout) {
    if (!valid_index(index)) return;
    const matline& m = mattable[static_cast<std::size_t>(index)];
    const std::string c = m.mat6.str();
    if (isrebarmaterial(c)) {
        size = sizepartofcode(c);
        name = isblank(m.mat12) ? size : m.mat12.str();
        if (!isblank(grade)) gradeout = std::string(grade);
        else if (isaltsize(c)) gradeout.clear();
        else gradeout = gradeofsizetext(name);
    } else {
        gradeout.clear();
        size = c;
        name = isblank(m.mat12) ? c : m.mat12.str();
    }
    size = trimvalue(size);
    name = trimvalue(name);
    gradeout = trimvalue(gradeout);
}

std::string tagsizeofsize(std::string_view text) {
    const int16_t i = materialindex(text);
    return i == 0 ? std::string() : trimvalue(mattable[static_cast<std::size_t>(i)].Tagsizetoprint);
}

std::string taggradeofsize(std::string_view text) {
    const int16_t i = materialindex(text);
    return i == 0 ? std::string() : trimvalue(mattable[static_cast<std::size_t>(i)].Taggradetoprint);
}

int32_t lengthfromweight(int32_t weight, std::string_view sizetext) {
    const int16_t i = materialindex(sizetext);
    if (i == 0) return 0;
    const double perfoot = mattable[static_cast<std::size_t>(i)].lbsperunit;
    if (perfoot == 0) return 0;
    // 48 quarter inches to the foot.
    return to_int32(static_cast<double>(weight) * 48 / perfoot);
}

double metricsizeadjust(double value, int16_t index, int16_t flag) {
    if (flag == 0) return value;
    std::string size, name, grade;
    materialsizeparts(index, "", size, name, grade);
    const double n = round_half_even(valdigits(size));
    if (n < 10 || n > 55) return value;
    // Nominal kg/m of the imperial bar over that of the hard metric bar it stands for.
    struct factor {
        int size;
        double imperial, metric;
    };
    static constexpr factor factors[] = {
        {10, 0.994, 0.785}, {15, 1.552, 1.57},  {20, 3.042, 2.355}, {25, 3.974, 3.925},
        {30, 6.404, 5.495}, {35, 7.907, 7.85},  {45, 11.39, 11.775}, {55, 20.24, 19.625}};
    for (const auto& f : factors) {
        if (f.size == n) return value * f.imperial / f.metric;
    }
    return value;
}

int32_t materialpackcount(int32_t count, int32_t index) {
    if (!valid_index(index)) return 0;
    const int32_t perbag = mattable[static_cast<std::size_t>(index)].qtyperbag;
    if (perbag <= 0) return 0;
    return to_int32(whole_part((static_cast<double>(count) - 1) / perbag) + 1);
}

bool hashardmetricmaterial() {
    bool answer = false;
    const int last = last_scanned_line();
    for (int i = 1; i <= last; ++i) {
        const matline& m = mattable[static_cast<std::size_t>(i)];
        if (!sametext(m.ish, "H") || m.category.view() != "R") continue;
        if (!ismetricbarsize(sizenumberfromtext(m.mat6))) return false;
        answer = true;
    }
    return answer;
}

} // namespace tlv
