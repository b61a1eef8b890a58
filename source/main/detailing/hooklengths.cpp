// Standard hook and tie end lengths.
#include "detailing/hooklengths.h"

#include "core/settings.h"
#include "core/state.h"
#include "bending/bendtypecodes.h"
#include "common/barsize.h"
#include "common/number.h"
#include "common/text.h"
#include "common/metricbarsize.h"
#include "store/barlinerange.h"
#include "store/shapetable.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>

namespace tlv {

namespace {

// Works out the default end length of a bar in two stages: the bend type and dimension letter
// choose a kind of hook, then the kind and bar size choose a table cell. hooklenforsize drives
// both. It asks kind_of for the kind, which tries a fixed sequence of rules until one decides, and
// passes the answer to table_value. A rule either decides, possibly on "no hook", or passes to the
// next, so the order of the rules is part of the result. Job settings do not affect the kind; they
// select the table, the unit and the addition to 180-degree hooks.
enum class hookkind { none, std90, tie90, h135, h180, jlen, hlen };

// Dimension numbers of the letters the rules name.
constexpr int dA = 1, dD = 4, dE = 5, dF = 6, dG = 7, dJ = 8, dO = 9, dH = 10, dK = 11;

// --- Tables ----------------------------------------------------------------------------------

// Columns: 90 standard, 90 tie, 135, 135 seismic, 180, J length, H length, H seismic.
using hookrow = std::array<int, 8>;

// One imperial bar number with its lengths stored twice, in quarter inches and in millimetres. The
// two are separate tabulated values, not conversions: bar 5 has 40 quarters (10 in, 254 mm) beside
// 250 mm for the 90 standard hook.
struct imperialrow {
    int bar;
    hookrow quarters;
    hookrow millimetres;
};

// A 0 cell means the size has no length of that kind, as for the tie, 135 and H columns from bar 9
// up. hooklenforsize hands that 0 on as "no standard hook".
constexpr std::array<imperialrow, 12> imperial_table{{
    {2, {12, 12, 12, 12, 20, 12, 8, 8}, {75, 75, 75, 75, 125, 80, 50, 75}},
    {3, {24, 16, 16, 17, 20, 12, 10, 12}, {150, 105, 105, 110, 125, 80, 65, 80}},
    {4, {32, 18, 18, 18, 24, 16, 12, 12}, {200, 115, 115, 115, 150, 105, 80, 80}},
    {5, {40, 24, 22, 22, 28, 20, 15, 15}, {250, 155, 140, 140, 175, 130, 95, 95}},
    {6, {48, 48, 32, 32, 32, 24, 18, 18}, {300, 305, 205, 205, 200, 155, 115, 115}},
    {7, {56, 56, 36, 36, 40, 28, 21, 21}, {375, 355, 230, 230, 250, 180, 135, 135}},
    {8, {64, 64, 42, 42, 44, 32, 24, 24}, {425, 410, 270, 270, 275, 205, 155, 155}},
    {9, {76, 0, 0, 0, 60, 47, 0, 0}, {475, 0, 0, 0, 375, 300, 0, 0}},
    {10, {88, 0, 0, 0, 68, 53, 0, 0}, {550, 0, 0, 0, 425, 335, 0, 0}},
    {11, {96, 0, 0, 0, 76, 59, 0, 0}, {600, 0, 0, 0, 475, 375, 0, 0}},
    {14, {124, 0, 0, 0, 108, 87, 0, 0}, {775, 0, 0, 0, 675, 550, 0, 0}},
    {18, {164, 0, 0, 0, 144, 114, 0, 0}, {1050, 0, 0, 0, 925, 725, 0, 0}},
}};

// Hard-metric sizes in millimetres; one 135 and one H column (the seismic ones repeat them).
struct hardrow {
    int size;
    hookrow millimetres;
};

// Keyed by the metric size itself, not by a bar number, so a size must not be converted before it
// is looked up here.
constexpr std::array<hardrow, 8> hard_table{{
    {10, {180, 100, 100, 100, 140, 90, 70, 70}},
    {15, {260, 140, 140, 140, 180, 130, 100, 100}},
    {20, {310, 220, 220, 220, 220, 160, 160, 160}},
    {25, {400, 280, 280, 280, 280, 200, 200, 200}},
    {30, {510, 400, 400, 400, 400, 310, 290, 290}},
    {35, {610, 480, 480, 480, 480, 370, 340, 340}},
    {45, {790, 680, 680, 680, 680, 540, 480, 480}},
    {55, {1030, 900, 900, 900, 900, 710, 640, 640}},
}};

// Maps a kind to its place in hookrow; the numbers must follow the column order given there. Only
// the 135-degree hook and the H length have a seismic column, so the flag changes nothing for the
// other kinds.
int column(hookkind kind, bool seismic) {
    switch (kind) {
    case hookkind::std90: return 0;
    case hookkind::tie90: return 1;
    case hookkind::h135: return seismic ? 3 : 2;
    case hookkind::h180: return 4;
    case hookkind::jlen: return 5;
    case hookkind::hlen: return seismic ? 7 : 6;
    case hookkind::none: break;
    }
    return -1;
}

// The table value of the kind for the size; 0 when the size is not in the table.
double table_value(hookkind kind, bool seismic, int size, bool quarters, bool hard) {
    const int col = column(kind, seismic);
    // Must come before the casts to size_t below, where -1 would become a huge index.
    if (col < 0) return 0;
    if (hard) {
        for (const hardrow& row : hard_table) {
            if (row.size != size) continue;
            const double mm = row.millimetres[static_cast<size_t>(col)];
            // The hard table holds millimetres only, so quarter inches are derived and cut down to
            // a whole number: 180 mm gives 4 * 0.03937 * 180 = 28.35, hence 28 quarters, or 7 in.
            return quarters ? whole_part(4 * 0.03937 * mm) : mm;
        }
        return 0;
    }
    for (const imperialrow& row : imperial_table) {
        if (row.bar != size) continue;
        return quarters ? row.quarters[static_cast<size_t>(col)] : row.millimetres[static_cast<size_t>(col)];
    }
    return 0;
}

// --- Which kind of hook a letter is --------------------------------------------------------

bool anyof(const std::string& t, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (sametext(t, n)) return true;
    return false;
}

// Compares with == where anyof goes through sametext, so the text must match a listed name
// character for character.
bool exactly(const std::string& t, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (t == n) return true;
    return false;
}

// The leading number of a text, rounded half to even (0 when none or too large).
int leading_number(std::string_view text) { return to_int32(val(text)); }

struct letterkind {
    int dim;
    hookkind kind;
};

// Up to four names and three letters; unused places are null and dimension 0.
struct named_rule {
    const char* names[4];
    letterkind hooks[3];
};

// The kind a letter gets from its rule; nothing when the rule does not apply and the search
// goes on.
using decision = std::optional<hookkind>;

// Once a type is recognised its list is final: a letter that is not in it gets an engaged "none",
// not an empty decision, so later rules cannot give it a hook. Places with dimension 0 are padding
// and are skipped.
template <class Hooks>
decision from_hooks(int dim, const Hooks& hooks) {
    for (const letterkind& h : hooks)
        if (h.dim != 0 && h.dim == dim) return h.kind;
    return hookkind::none;
}

// Lets callers pass a braced list, from which the template cannot deduce its parameter. The
// explicit template argument below selects the template; without it this overload would call
// itself.
decision from_hooks(int dim, std::initializer_list<letterkind> hooks) {
    return from_hooks<std::initializer_list<letterkind>>(dim, hooks);
}

// Reads the hooks from the user's shape table, ahead of the built-in rules. Entries 1 and 2 each
// hold a dimension letter followed by an angle: "G135" gives G a 135-degree hook. If neither entry
// names the letter, the search goes on.
decision custom_shape_rule(int dim, const std::string& t) {
    const std::int32_t i = findcustomshape(t);
    if (i <= 0 || i >= static_cast<std::int32_t>(shapetable.size())) return std::nullopt;
    const shaperec& shape = shapetable[static_cast<size_t>(i)];
    for (int k = 1; k <= 2; ++k) {
        const std::string entry = trimvalue(shape.shapex4[k].view());
        // An empty entry reads as the letter A without an angle.
        if (dimletterposition(leftchars(entry, 1)) != dim) continue;
        // The test for an empty entry is needed because substr(1) on an empty view throws.
        const int angle = entry.empty() ? 0 : leading_number(std::string_view(entry).substr(1));
        // A 90-degree end has two lengths; types starting with S or T take the tie column, others
        // the standard one.
        if (angle == 90) return (t[0] == 'S' || t[0] == 'T') ? hookkind::tie90 : hookkind::std90;
        if (angle == 135) return hookkind::h135;
        if (angle == 180) return hookkind::h180;
        return hookkind::none;
    }
    return std::nullopt;
}

// Settles every letter bend code: after the first test there is no way back to the search, so a
// code in neither list has no hook at all. In the listed ones only dimension A has a hook.
decision letter_code_rule(int dim, const std::string& t) {
    if (!isletterbendcode(t)) return std::nullopt;
    if (exactly(t, {"G", "GT", "GP", "N", "111"})) return dim == dA ? hookkind::h180 : hookkind::none;
    if (exactly(t, {"TR2", "RLY", "112"})) return dim == dA ? hookkind::std90 : hookkind::none;
    return hookkind::none;
}

decision named_type_rule(int dim, const std::string& t) {
    using enum hookkind;
    // These types have no hook on any letter; deciding it here keeps the later rules from giving
    // them one.
    if (exactly(t, {"46B", "46C", "T53"})) return none;
    // S7A and S7B leave J to the J rule.
    if (anyof(t, {"S7A", "S7B"})) {
        // Passing instead of deciding lets h_and_j_rule give J its jlen; from_hooks would have
        // answered "none".
        if (dim == dJ) return std::nullopt;
        return from_hooks(dim, {{dA, h180}, {dG, tie90}});
    }
    // A row overrides the general treatment of H and J further on. H14 lists only A, so its J gets
    // no length, while B11 gives H a 135-degree hook instead of the H length. S9H has an empty
    // list and so no hooks.
    static const named_rule rules[] = {
        {{"SPS"}, {{dE, h135}, {dF, h135}}},
        {{"T89", "T92"}, {{dA, h135}}},
        {{"S28"}, {{dA, h135}, {dG, h135}}},
        {{"S29"}, {{dA, h180}, {dG, h180}}},
        {{"T46", "T50", "T52"}, {{dA, h180}}},
        {{"B17"}, {{dA, h180}, {dJ, h180}, {dK, jlen}}},
        {{"H16"}, {{dA, h180}, {dG, std90}, {dJ, jlen}}},
        {{"H15"}, {{dA, std90}, {dG, h180}, {dJ, jlen}}},
        {{"T56", "T57"}, {{dA, h135}, {dG, h135}, {dJ, jlen}}},
        {{"T9B"}, {{dA, h135}, {dG, h180}, {dJ, jlen}}},
        {{"T66", "T67"}, {{dA, tie90}, {dG, tie90}, {dJ, jlen}}},
        {{"T58"}, {{dA, h180}, {dJ, jlen}}},
        {{"H14"}, {{dA, std90}}},
        {{"T7F", "9G", "9H", "T63"}, {{dA, tie90}, {dG, tie90}}},
        {{"T7E"}, {{dA, h135}, {dG, h135}}},
        {{"T51"}, {{dA, h180}}},
        {{"T47"}, {{dA, h180}, {dG, tie90}}},
        {{"9B", "9E", "9L", "10A"}, {{dA, std90}, {dG, std90}}},
        {{"9M"}, {{dD, std90}, {dE, std90}}},
        {{"S9H"}, {}},
        {{"B11", "B16"}, {{dA, h135}, {dH, h135}}},
        {{"B12"}, {{dA, h135}, {dK, tie90}}},
    };
    for (const named_rule& r : rules)
        for (const char* name : r.names)
            if (name != nullptr && sametext(t, name)) return from_hooks(dim, r.hooks);
    return std::nullopt;
}

// B types named here have hooks on the listed letters only. Other B types pass on and, unless a
// rule in between decides, end in numeric_type_rule.
decision b_type_rule(int dim, const std::string& t) {
    using enum hookkind;
    if (ucase(leftchars(t, 1)) != "B") return std::nullopt;
    if (anyof(t, {"B2A"})) return from_hooks(dim, {{dA, tie90}, {dO, tie90}});
    if (anyof(t, {"B1", "B2", "B3"})) return from_hooks(dim, {{dA, h135}, {dJ, h135}});
    if (anyof(t, {"B4", "B5", "B13", "B19"})) return from_hooks(dim, {{dA, h135}, {dG, h135}});
    if (anyof(t, {"B5A"})) return from_hooks(dim, {{dA, tie90}, {dG, tie90}});
    if (anyof(t, {"B6"})) return from_hooks(dim, {{dA, tie90}, {dJ, tie90}});
    if (anyof(t, {"B7", "B8", "B9", "B10"})) return from_hooks(dim, {{dA, h135}});
    return std::nullopt;
}

// Gives H and J their own length columns for every type that no earlier rule has settled. It must
// run before the family rules, which would treat these two letters as ordinary hooks.
decision h_and_j_rule(int dim, const std::string& t) {
    if (dim == dH) return hookkind::hlen;
    if (dim == dJ) return anyof(t, {"7C", "7D", "35B"}) ? hookkind::none : hookkind::jlen;
    return std::nullopt;
}

// Types whose hooks do not follow from their number. Without this rule 3E would reach
// numeric_type_rule, read as 3 and take a 180-degree hook instead of the 90 standard one on A.
decision looped_rule(int dim, const std::string& t) {
    using enum hookkind;
    if (anyof(t, {"3E"})) return from_hooks(dim, {{dA, std90}});
    if (anyof(t, {"3C", "3D", "3F", "37A"})) return from_hooks(dim, {{dA, tie90}, {dG, tie90}});
    if (anyof(t, {"37B"})) return from_hooks(dim, {{dA, h135}, {dG, h135}});
    if (anyof(t, {"37C"})) return from_hooks(dim, {{dA, tie90}, {dG, h135}});
    return std::nullopt;
}

// Decides by the number after the S: S4 gives the 90 tie, S8 the 180 hook and S1 falls through to
// 135. Apart from S2D and S9R the letter plays no part. Called only for text starting with S, so
// substr(1) is valid.
hookkind s_type_rule(int dim, const std::string& t) {
    using enum hookkind;
    const int n = leading_number(std::string_view(t).substr(1));
    // Full names must be tested before the numbers: S9M would otherwise match n == 9 and become a
    // 180-degree hook.
    if (anyof(t, {"S9M", "S9P", "S9Q"})) return tie90;
    if (anyof(t, {"S2D"})) return *from_hooks(dim, {{dA, tie90}, {dE, h135}});
    if (anyof(t, {"S9R"})) return *from_hooks(dim, {{dA, tie90}, {dG, h180}});
    if (anyof(t, {"S9D", "S9E", "S9F", "S9J", "S9K"})) return tie90;
    if (anyof(t, {"S9B", "S9L", "S9S"})) return h135;
    if (anyof(t, {"S9G"}) || n == 7 || n == 8 || n == 9 || n == 13) return h180;
    if (n == 4 || n == 5 || n == 6 || n == 12) return tie90;
    return h135;
}

// Here the letter matters as well as the number, and the first match wins. T5 gives 180 on A but
// the 90 tie on G, because the test for A comes before the list that also holds 5. T6 gives the 90
// tie on A and 135 on G.
hookkind t_type_rule(int dim, const std::string& t) {
    using enum hookkind;
    const int n = leading_number(std::string_view(t).substr(1));
    const bool ag = dim == dA || dim == dG;
    if (anyof(t, {"T90"})) return dim == dA ? h135 : none;
    if (ag && anyof(t, {"T34", "T36", "T60"})) return tie90;
    if (ag && anyof(t, {"T35", "T54", "T55", "T59"})) return h135;
    if (dim == dA && n == 5) return h180;
    if (anyof(t, {"T37"})) return h180;
    if (dim == dA && anyof(t, {"T3G"})) return tie90;
    if (ag && anyof(t, {"T3H"})) return h180;
    if (dim == dA && anyof(t, {"T23", "T24"})) return h180;
    if (dim == dA && anyof(t, {"T25"})) return tie90;
    const bool listed = n == 2 || n == 4 || n == 5 || n == 7 || n == 10 || n == 11 || n == 12 || n == 18;
    // T9A can get here only through dimension G with n == 9, so its G is a 180-degree hook while
    // its A takes the 135 at the end.
    if (listed || (dim == dA && (n == 6 || n == 8)) || (dim == dG && n == 9))
        return anyof(t, {"T9A"}) ? h180 : tie90;
    return h135;
}

// The last resort, which always names a hook: "2" gives the 90 standard and "1" the 180. Text
// without a leading number reads as 0 and also gets 180.
hookkind numeric_type_rule(int dim, const std::string& t) {
    using enum hookkind;
    const int v = leading_number(t);
    if (v == 41) return h135;
    if (dim == dG && anyof(t, {"1A", "1B"})) return std90;
    switch (v) {
    case 2: case 4: case 6: case 8: case 16: case 23: case 27: case 35: return std90;
    default: return h180;
    }
}

// The order is significant: shape table, letter codes, named types, B types, H and J, then the
// families by number. Moving a rule changes the result for types that more than one of them
// accepts.
hookkind kind_of(int dim, const std::string& t) {
    if (auto k = custom_shape_rule(dim, t)) return *k;
    if (auto k = letter_code_rule(dim, t)) return *k;
    if (auto k = named_type_rule(dim, t)) return *k;
    if (auto k = b_type_rule(dim, t)) return *k;
    if (auto k = h_and_j_rule(dim, t)) return *k;
    // A custom shape whose entries do not name the letter may still get an H or J length above,
    // but must not be given a hook guessed from its name by the family rules below.
    if (findcustomshape(t) != 0) return hookkind::none;
    if (auto k = looped_rule(dim, t)) return *k;
    const char first = t.empty() ? '\0' : t[0];
    if (first == 'S') return s_type_rule(dim, t);
    if (first == 'T') return t_type_rule(dim, t);
    return numeric_type_rule(dim, t);
}

} // namespace

std::int16_t hooklenforsize(std::int16_t dimension, std::string_view bendtype, std::int16_t size,
                            bool seismic) {
    // Also keeps out 0, which marks unused places in the rule lists.
    if (dimension < 1 || dimension > 12) return 0;
    // Both the size and the setting must agree; otherwise the size goes through the imperial
    // table.
    const bool hard = metricsizeflagtest(size, app.hardmetricsizes) && cfg.parmline359;
    // Soft-metric sizes, and hard-metric sizes without their own tables, are looked up under
    // their imperial bar numbers.
    int lookupsize = size;
    if (!hard && !app.imperialsizes) lookupsize = imperialnumberofsize(size);

    const hookkind kind = kind_of(dimension, trimvalue(bendtype));
    if (kind == hookkind::none) return 0;

    // Takes the unit as a parameter because a metric job may need the quarter-inch figure too.
    // parmline388 is in quarter inches: with 4, a bar 4 hook of 24 quarters becomes 28, and its
    // 150 mm becomes 150 + 25.4, rounded to 175.
    auto length = [&](bool quarters) {
        double v = table_value(kind, seismic, lookupsize, quarters, hard);
        // A size missing from the table stays 0: the extra is added to a real hook only.
        if (kind == hookkind::h180 && v > 0 && cfg.parmline388 > 0) {
            if (quarters)
                v += cfg.parmline388;
            else
                v = round_half_even(v + cfg.parmline388 * 25.4 / 4);
        }
        return v;
    };

    double result = length(app.imperialmode);
    // Replaces the tabulated millimetres by converted quarter inches, the 180-degree addition
    // already included: a bar 5 standard 90 hook becomes 40 * 25.4 / 4 = 254 instead of 250.
    // Hard-metric sizes keep their own table.
    if (!hard && !app.imperialmode && cfg.parmline277) result = round_half_even(length(true) * 25.4 / 4);

    bool fits = false;
    // A length beyond 16 bits is reported as 0, not as a wrapped number.
    const std::int16_t out = to_int16(result, &fits);
    return fits ? out : 0;
}

} // namespace tlv
