// The missing bend dimension rule.
#include "barlist/missingdim.h"

#include "barlist/codelists.h"
#include "barlist/linecategories.h"
#include "bending/bendtypecodes.h"
#include "bending/linelength.h"
#include "common/text.h"
#include "core/settings.h"
#include "records/barline.h"
#include "records/shaperec.h"
#include "store/barlinerange.h"
#include "store/shapetable.h"

#include <string>
#include <vector>

namespace tlv {

namespace {

// One row of the required-dimension lists: the types it names, the leading numbers it takes
// ("3,4,22" or "42-46"), the first letter whose following number 1..10 it takes (0 none),
// and the list.
struct list_row {
    const char* names;
    const char* leading;
    char firstletter;
    const char* letters;
};

constexpr list_row rows[] = {
    {"S5C, 36B", "", 0, "BCDEFG"},
    {"26C", "", 0, "ACDEG"},
    {"T5B", "", 0, "ABCDG"},
    {"S9J, T3N", "", 0, "ACDG"},
    {"T3L, T3P, T56, T66", "", 0, "ABCDG"},
    {"T3K, T3M, 5B, 74C, 74D, 74E, T9B", "", 0, "ABCG"},
    {"T22, T23, T24, T25", "", 0, "ABCDG"},
    {"T35, T37", "", 0, "ABCDEG"},
    {"24A", "", 0, "ABCG"},
    {"T5A", "", 0, "ABCE"},
    {"T29", "", 0, "ACD"},
    {"35A, 35B", "", 0, "ABCDEJ"},
    {"S9E", "", 0, "ABCDEFGJR"},
    {"B5A", "", 0, "AKBCDEFG"},
    {"B15", "", 0, "ABCDEFGJOHK"},
    {"B18", "", 0, "ABCDEFGJOHKR"},
    {"B5, S9B, S9G, S9R, S28, S29, S9P, S9S, T57, T67", "", 0, "ABCDEG"},
    {"T93", "", 0, "ABEGHOK"},
    {"B6", "", 0, "ABCDEFGJ"},
    {"S4A, 3A, 3B, 3C, 3D, 3F", "", 0, "ABCDFG"},
    {"B12", "", 0, "ABCDEFGHK"},
    {"B11, B16, B19", "", 0, "ABCDEFGH"},
    {"T47, T11, T99, T18, 4B, T1A, T1B, 14X, B4, T33, 45A, S9C", "3,4,22,23,25,26,35,75", 0, "ABCDEFG"},
    {"S4B, S4C, B7, B8, B9, T38, T39", "", 0, "ABCDEFG"},
    {"T40", "", 0, "ACDEFG"},
    {"", "7", 0, "ACDEG"},
    {"", "42-46", 0, "BCDEF"},
    {"T5, T9, T9A", "1,2,8,24", 0, "ABG"},
    {"T32", "", 0, "ABCG"},
    {"T28, B14, T63", "", 0, "ABCDEG"},
    {"B17", "", 0, "ABCDEFGJ"},
    {"33A, 33B", "", 0, "BCDEF"},
    {"", "", 'T', "ABCDEG"},
    {"T12, T13, S9A, S5B, S9N, S9D, S9K, S9L, S9F", "5,6,10-13,16-21,27,33,34,36", 'S', "ABCDG"},
    {"S24, S25", "", 0, "BCD"},
    {"S26, TR1", "", 0, "BCDE"},
    {"14, 72B, T43, T45, T51, TR2, S32, T58", "", 0, "ABCDE"},
    {"T44", "", 0, "ABCO"},
    {"T46, T52", "", 0, "ABCD"},
    {"T50", "", 0, "ABCDE"},
    {"74, 74A, 74B, S22, S30", "", 0, "BCDE"},
    {"82, 82A, 72A", "", 0, "BCDEF"},
    {"83, S23", "", 0, "ABCD"},
    {"B2A", "", 0, "AKBCDEFGHJO"},
    {"B1, B2", "", 0, "ABCDEFGHJK"},
    {"B3, B13", "", 0, "ABCDEFGHKJ"},
    {"B10", "", 0, "ABCDEFGHKJR"},
    {"S20, S21", "", 0, "ABCDG"},
    {"T41, 72C", "", 0, "ABCDEF"},
    {"S34, T64", "", 0, "ABCDEFG"},
    {"T53", "", 0, "BCDEG"},
};

// The value of the digits at the start of a text; 0 when it begins with no digit.
long leadingnumber(std::string_view text) {
    long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
        if (n > 100000) break;
    }
    return n;
}

bool inranges(std::string_view ranges, long n) {
    bool found = false;
    forcodes(ranges, [&](const std::string& part) {
        const std::size_t dash = part.find('-');
        const long low = leadingnumber(part);
        const long high = dash == std::string::npos ? low : leadingnumber(std::string_view(part).substr(dash + 1));
        found = found || (n >= low && n <= high);
    });
    return found;
}

bool matches(const list_row& row, const std::string& type) {
    if (codelisted(row.names, type)) return true;
    const long lead = leadingnumber(type);
    if (lead > 0 && inranges(row.leading, lead)) return true;
    if (row.firstletter != 0 && !type.empty() && type[0] == row.firstletter) {
        const long after = leadingnumber(std::string_view(type).substr(1));
        return after >= 1 && after <= 10;
    }
    return false;
}

// The positions (1..12; 0 for a character that is no dimension letter) of the required list.
std::vector<int> requiredlist(const std::string& type) {
    std::vector<int> list;
    const std::int32_t shape = findcustomshape(type);
    if (shape > 0) {
        if (static_cast<std::size_t>(shape) >= shapetable.size()) return list;
        std::string letters = ucase(trimvalue(shapetable[static_cast<std::size_t>(shape)].shapex12));
        for (const char* skip : {"J", "O", "H", "K", "R"}) letters = replaceall(letters, skip, "");
        if (isblank(letters)) return list;
        for (char c : letters) list.push_back(dimletterposition(std::string_view(&c, 1)));
        return list;
    }
    for (const char* none : {"4A", "T3", "T3A", "T3B", "T3C", "T3D", "T3E", "T3F", "T3G", "T3H", "T3J"})
        if (type == none) return list;
    for (const list_row& row : rows) {
        if (!matches(row, type)) continue;
        for (const char* c = row.letters; *c != '\0'; ++c) list.push_back(dimletterposition(std::string_view(c, 1)));
        return list;
    }
    return list;
}

// The bends whose angle the bar code works out of a leg and its offset (type 19: B over H, D
// over K, or over H at site 101). A leg present without its offset bends through no angle,
// which no bender can make: the offset is missing, whatever the list above says.
enum : int { dimB = 2, dimD = 4, dimH = 10, dimK = 11 };
struct offsetbend {
    const char* type;
    int leg, offset, offset101;
};
constexpr offsetbend offsetbends[] = {{"19", dimB, dimH, dimH}, {"19", dimD, dimK, dimH}};

bool lacksoffset(const barline& solved, const std::string& type) {
    for (const offsetbend& b : offsetbends)
        if (type == b.type && solved.dim[b.leg] > 0 && solved.dim[cfg.sitecode101 ? b.offset101 : b.offset] <= 0)
            return true;
    return false;
}

} // namespace

int lastneededdimension(const barline& line) {
    const std::vector<int> list = requiredlist(trimvalue(line.typ));
    return list.empty() ? 0 : list.back();
}

bool hasmissingbenddim(const barline& line) { return cfg.parmline79 && lacksbenddimension(line); }

bool lacksbenddimension(const barline& line) {
    if (!isbentline(line)) return false;
    barline copy = line;
    bool badgeometry = false;
    solveandcalclens(copy, badgeometry, false, 0, false);
    if (lacksoffset(copy, ucase(trimvalue(copy.typ)))) return true;
    const std::vector<int> list = requiredlist(trimvalue(copy.typ));
    // Position 0 is no dimension: it is never present and counts as missing.
    auto value = [&](int position) { return position >= 1 && position <= 12 ? copy.dim[position] : 0; };
    const std::size_t n = list.size();
    std::size_t first = 0;
    while (first < n && value(list[first]) <= 0) ++first;
    if (first == n) return false;
    if (first == n - 1) return n > 1;
    std::size_t last = n - 1;
    while (value(list[last]) <= 0) --last;
    for (std::size_t k = first; k <= last; ++k)
        if (value(list[k]) == 0) return true;
    return false;
}

} // namespace tlv
