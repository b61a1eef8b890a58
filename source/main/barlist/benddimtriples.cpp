// Right-triangle dimension triples of bend types.
#include "barlist/benddimtriples.h"

#include "barlist/codelists.h"
#include "bending/bendtypecodes.h"
#include "common/text.h"
#include "core/settings.h"
#include "records/shaperec.h"
#include "store/barlinerange.h"
#include "store/shapetable.h"

#include <string>
#include <unordered_map>

namespace tlv {

namespace {

// The triangles of the built-in bend types: the codes, then the letters of triangles 1..3
// ("" where there is none).
struct triangle_row {
    const char* codes;
    // Each triangle is three letters: the inclined leg first, then its two offsets.
    // builtintriangle resolves a "*" from the settings.
    const char* t1;
    const char* t2;
    const char* t3;
};

constexpr triangle_row rows[] = {
    {"T48, S2D, T92", "EHK", "", ""},
    {"S2B, S31, 10C", "AHK", "", ""},
    {"S2C", "AHK", "GJR", ""},
    {"3E, TR1, TR2, S32, 36B, T9B, T56, T57, T66, T67, T61", "CHK", "", ""},
    {"T62", "BOE", "CHK", "DRJ"},
    {"T93", "EFD", "BCR", ""},
    {"5B, T46, T50, T52, 12C, S23, S9S, H12, H13, H14, H15, H16", "BHK", "", ""},
    {"S3B", "AHK", "GHK", ""},
    {"S9H, T91", "DHK", "FJR", ""},
    {"46B, 46C", "AHK", "EJR", ""},
    {"48A, 48B, 74C, 74D, 74E, T47, T58", "BHK", "CJR", ""},
    {"48C, S9P", "BHK", "EJR", ""},
    {"33A, 33B", "CHK", "EJR", ""},
    // Triangle 2 only with the alternative bend numbering (below).
    {"5, 5A, 6, 6A, 6B, 6C, 6D, 6E, 6F, 7, 7A, 7B, 3A, 3B, 3C, 3D, 3F, 15, 27, 33, 36, 36A, S9A, S9B, S9D, S9F, "
     "S9G, S9J, S9N, T18, 4A, T26, T29, T3C, T3D, T3E, T3F, T3J, T3K, T3L, T3M, T3N, T3P, RLY",
     "CHK", "*", ""},
    {"S27", "BHK", "FJR", ""},
    {"T7D, T43, T45, T53, S24, S25, S26, S28, S29", "CHK", "DJR", ""},
    {"T7F, S9T, S9U", "BHK", "DJR", ""},
    {"T7E", "DHK", "EJR", ""},
    {"12, 12A, 16, 21, P, RL, RLX, RT, RR, T7, T7A, T7B, T7C, T7G, T8, T12, T13, T14, T25, T35, T41, T64, 26B, "
     "S9K, S9L, S9M, S9Q, S5B",
     "DHK", "", ""},
    {"3, 4, 25, 4B", "CHK", "EHK", ""},
    {"T90", "CHK", "FJR", ""},
    {"T37", "CHK", "DHK", ""},
    {"7C, 7D", "CHK", "EHJ", ""},
    {"34", "BHK", "DJF", ""},
    {"72A, T89, S5C, T38", "FHK", "", ""},
    {"T88, T87, S9E", "DHK", "FHK", ""},
    {"T39, T40", "EHK", "FJR", ""},
    {"S22, S30", "EHK", "BJR", ""},
    {"T44", "CHK", "BJR", ""},
    {"T51, T63", "CHK", "CHK", ""},
};

// Code lookup, built on the first call. The values point into rows, which has static storage, so
// they stay valid; a code listed twice would keep its first row, because emplace does not
// overwrite. No setting is read here, so a change of settings needs no rebuild.
const std::unordered_map<std::string, const triangle_row*>& builtin() {
    static const std::unordered_map<std::string, const triangle_row*> table = [] {
        std::unordered_map<std::string, const triangle_row*> t;
        for (const triangle_row& r : rows) forcodes(r.codes, [&](const std::string& code) { t.emplace(code, &r); });
        return t;
    }();
    return table;
}

// The letters of triangle n of a built-in type; "" for none.
std::string builtintriangle(const std::string& t, std::int32_t n) {
    const bool alt = cfg.altbendnumbers;
    // These types are decided before the table lookup because their letters depend on settings,
    // which are read again at each call.
    if (t == "19") {
        if (n == 1) return cfg.sitecode101 ? "BHK" : "BHF";
        if (n == 2) return cfg.sitecode101 ? "BHK" : "DKJ";
        return "";
    }
    if (t == "35" || t == "35A" || t == "35B") {
        if (n == 1) return alt ? "DJO" : "DHK";
        if (n == 2) return alt ? "ERK" : "ERF";
        return "";
    }
    if (t == "46") return n == 1 ? (alt ? "DHK" : "EHK") : "";
    if (t == "T11") return n == 1 ? (alt ? "CHK" : "EHK") : "";
    const auto& table = builtin();
    const auto found = table.find(t);
    if (found == table.end()) return "";
    const triangle_row& r = *found->second;
    // The built-in types stop at triangle 3, so numbers 4 and 5, which findbenddimtriple also
    // tries, give no letters.
    const char* letters = n == 1 ? r.t1 : n == 2 ? r.t2 : n == 3 ? r.t3 : "";
    if (std::string_view(letters) == "*") return alt ? "AHK" : "";
    return letters;
}

// Turns three letters into positions in "ABCDEFGJOHKR": "CHK" gives leg 3 and offsets 10 and 11.
// Callers first check for a length of exactly 3, as substr throws when its start lies past the
// end.
void positions(std::string_view letters, std::int32_t& leg, std::int32_t& offset1, std::int32_t& offset2) {
    leg = dimletterposition(letters.substr(0, 1));
    offset1 = dimletterposition(letters.substr(1, 1));
    offset2 = dimletterposition(letters.substr(2, 1));
}

} // namespace

void benddimtriple(std::string_view type, std::int32_t n, std::int32_t& leg, std::int32_t& offset1,
                   std::int32_t& offset2) {
    // Cleared first, so that every early return below reports no triangle.
    leg = offset1 = offset2 = 0;
    const std::string t = ucase(trimvalue(type));
    const std::int32_t shape = findcustomshape(t);
    // A custom shape hides the built-in type of the same code completely: when its letters are not
    // exactly three, the result stays 0 instead of falling back to the table.
    if (shape > 0) {
        if (n < 1 || n > 5 || static_cast<std::size_t>(shape) >= shapetable.size()) return;
        const std::string s = ucase(trimvalue(shapetable[static_cast<std::size_t>(shape)].shapex3[n]));
        if (s.size() == 3) positions(s, leg, offset1, offset2);
        return;
    }
    const std::string letters = builtintriangle(t, n);
    if (letters.size() == 3) positions(letters, leg, offset1, offset2);
}

// Triangles without letters come back as zeros and do not match a dim of 1 to 12, so gaps are
// passed over. For S3B (AHK, GHK) dim 10 from start 1 gives 1, 10, 11; from start 2 it gives 7,
// 10, 11.
bool findbenddimtriple(std::string_view type, std::int32_t start, std::int32_t dim, std::int32_t& a,
                       std::int32_t& b, std::int32_t& c) {
    for (std::int32_t n = start; n <= 5; ++n) {
        benddimtriple(type, n, a, b, c);
        if (dim == b || dim == c) return true;
    }
    a = b = c = 0;
    return false;
}

} // namespace tlv
