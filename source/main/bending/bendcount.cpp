// The bend count and bend deduction of one bar line.
#include "bending/bendcount.h"

#include "core/settings.h"
#include "core/state.h"
#include "barlist/bendletters.h"
#include "barlist/bendtypefamilies.h"
#include "bending/bendtypecodes.h"
#include "bending/checkedstep.h"
#include "bending/familyfactor.h"
#include "bending/pinsizes.h"
#include "bending/specialshapes.h"
#include "common/bendtypegroups.h"
#include "common/lengthconv.h"
#include "common/lengthforms.h"
#include "common/number.h"
#include "common/text.h"
#include "weights/lineweight.h"
#include "store/smallsettings.h"
#include "core/tagformatflags.h"

#include <climits>
#include <cmath>
#include <initializer_list>

namespace tlv {

namespace {

using namespace codekeys;

// Turns one bar line into its number of bends, its bending class, its pin and the length its bends
// take off. bendcount drives it: the count comes from a fixed rule, a ladder's pitch or the bender
// code string, the count helps set the class, and the class with the bar size picks the pin and
// the 90-degree deduction. Each bend's deduction is then summed by angle, extras are added, and
// the sum is rounded and converted. The installed builder and the refusal text are shared between
// calls, and a state reset clears both.
constexpr int dim_a = 1, dim_b = 2, dim_c = 3, dim_d = 4, dim_e = 5, dim_f = 6, dim_g = 7, dim_j = 8,
              dim_o = 9, dim_h = 10, dim_k = 11, dim_r = 12;

// Made on the first call, so it exists even when an install or a reset comes during start-up.
bendercode_builder& builder() {
    static bendercode_builder b;
    return b;
}

// Describes the latest bendcount call only, because each call clears it first. bendcountrefusal
// hands out a reference to it, so a caller that wants to keep the text must copy it.
std::string refusal;

// The constant exists so that the reset is registered when the program starts. A reset also drops
// the builder, which must be installed again before types without a rule can be counted.
const bool bendcount_reset_registered = register_state_reset([] {
    builder() = nullptr;
    refusal.clear();
});

bool is_one_of(std::string_view t, std::initializer_list<std::string_view> codes) {
    for (std::string_view c : codes)
        if (samecode(t, c)) return true;
    return false;
}

// The same test on the code's key (codekey), for the rules that test a code against many.
bool is_one_of(std::uint64_t key, std::initializer_list<std::uint64_t> codes) {
    for (std::uint64_t c : codes)
        if (key == c) return true;
    return false;
}

// substr stops at the end of a shorter code, so "2" tested against "26" compares as "2" and needs
// no length check.
bool starts_with(std::string_view t, std::string_view prefix) { return samecode(t.substr(0, prefix.size()), prefix); }

// Tests for nonzero, not for above zero: a negative dimension counts as well.
int nonzero_count(const benddims& dims, std::initializer_list<int> letters) {
    int n = 0;
    for (int d : letters) n += dims[d] != 0;
    return n;
}

// The bend types counted by a fixed rule.
std::optional<std::int32_t> fixed_count(std::uint64_t k, const benddims& dims) {
    if (k == "T20"_code) return 13;
    if (is_one_of(k, {"T21"_code, "T54"_code})) return 9;
    // Starts from the full count and loses one for each dimension left at 0: with C set and E at
    // 0, type 82 has 1 bend.
    if (k == "82"_code) return 2 - (dims[dim_c] == 0) - (dims[dim_e] == 0);
    if (k == "T22"_code)
        return 4 - (dims[dim_a] == 0) - (dims[dim_b] == 0) - (dims[dim_c] == 0) - (dims[dim_d] == 0);
    if (is_one_of(k, {"T23"_code, "T24"_code, "T25"_code}))
        return 3 - (dims[dim_g] == 0) - (dims[dim_d] == 0) - (dims[dim_c] == 0);
    if (k == "T31"_code) return 7;
    if (is_one_of(k, {"B1"_code, "B3"_code})) return 12;
    if (is_one_of(k, {"B2"_code, "B7"_code})) return 9;
    if (is_one_of(k, {"B2A"_code, "B8"_code})) return 13;
    if (is_one_of(k, {"B4"_code, "B11"_code, "B19"_code, "B16"_code, "B5"_code, "B6"_code})) return 7;
    if (is_one_of(k, {"B12"_code, "B15"_code})) return 10;
    if (is_one_of(k, {"B5A"_code, "B18"_code})) return 11;
    if (k == "B9"_code) return 15;
    if (k == "B10"_code) return 17;
    if (k == "B13"_code) return 14;
    if (is_one_of(k, {"B14"_code, "B17"_code})) return 6;
    // No value sends bendcount on to its other ways of counting; it is not the same as a count of
    // 0.
    return std::nullopt;
}

// 25, and a 26 type that no custom shape has taken: each of B, C, D and E that is set bends.
bool is_25_26_counted(std::string_view t, std::uint64_t k) {
    // A 26 type that does have a custom shape fails this test and is counted from the bender code
    // string instead.
    return k == "25"_code || (starts_with(t, "26") && findcustomshape(t) == 0);
}


// The extra value of a special item (inches), by its code and bar size.
double special_extra(std::string_view t, std::int16_t size, const benddims& dims) {
    auto by_size = [size](double small, double middle, double large) {
        // Sizes outside 4 to 11 get no extra from this table.
        if (size >= 4 && size <= 7) return small;
        if (size == 8 || size == 9) return middle;
        if (size == 10 || size == 11) return large;
        return 0.0;
    };
    if (is_one_of(t, {"LK9", "LKX", "LKY", "LKZ"})) return 0;
    if (samecode(t, "555")) return familyfactorbytype(size, dims[dim_b] > 0);
    if (is_one_of(t, {"111", "112"})) return familyfactorbytype(size, false);
    // This has to come before the general lists, which give some of the same codes other values: a
    // size 8 DB gets 1.5 here but 0 below, and a size 8 C gets 0 here but -1.5 below. Codes not
    // named here, such as DP, go on to the general lists even with this setting.
    if (cfg.parmline269 == 2 && is_one_of(t, {"C", "E", "N", "CB", "A", "D", "G", "RR", "RL", "RLX", "RLY",
                                              "RT", "TR1", "TR2", "DB", "U", "M"})) {
        if (is_one_of(t, {"A", "D", "G", "RR", "RL", "RLX", "RLY", "DB"})) return by_size(1.0, 1.5, 2.0);
        if (is_one_of(t, {"U", "M"})) return by_size(2.0, 3.0, 4.0);
        return 0; // C, E, N, CB, RT, TR1, TR2
    }
    if (is_one_of(t, {"DTT", "DPB", "DB", "CB", "DAB", "DTB", "NC", "NCB", "NLT", "DT", "GT"})) return 0;
    if (is_one_of(t, {"C", "E", "N"})) {
        // The extra is negative, so it lessens what the bends take off the bar.
        if (size == 4 || size == 5) return -1.0;
        if (size >= 6 && size <= 8) return -1.5;
        if (size >= 9 && size <= 11) return -2.0;
        return 0;
    }
    if (is_one_of(t, {"DP", "AP", "GP", "UP"})) {
        double v = 0;
        if (size == 5 || size == 6) v = 2.5;
        else if (size == 7) v = 3.5;
        else if (size == 8 || size == 9) v = 4.0;
        else if (size == 10 || size == 11) v = 4.5;
        // UP counts double: size 7 gives 3.5 for a DP and 7 for a UP.
        return samecode(t, "UP") ? 2 * v : v;
    }
    // The rule for all remaining codes. Sizes outside 4 to 11 give 0, and U, M and UA count
    // double, so a size 8 U gets 4.
    double v = 0;
    if (size == 4 || size == 5) v = 1.0;
    else if (size >= 6 && size <= 11) v = 2.0;
    return is_one_of(t, {"U", "M", "UA"}) ? 2 * v : v;
}

// The bend type a special item is counted as.
std::string counted_as(std::string_view t) {
    // bendcount replaces the item's own code with this one, so a TR1 is counted, classed and given
    // its deductions as a 33. The extra must be taken from the original code before that.
    if (samecode(t, "DTS")) return "S19";
    if (is_one_of(t, {"A", "M", "MT", "AA", "AP", "DTH"})) return "2";
    if (samecode(t, "E")) return "17";
    if (samecode(t, "N")) return "1";
    if (is_one_of(t, {"RL", "RLX", "RLY", "RT", "RR", "P"})) return "16";
    if (samecode(t, "W")) return "36";
    if (is_one_of(t, {"TR1", "TR2"})) return "33";
    return ""; // C, D, G, GT, GP, U, DA, UA, DP, UP, DTT, DT, CB, DAB, DTB, DTF, NC, NCB, NLT, DPB, DB
}

std::int16_t bending_class(std::string_view t, std::uint64_t k, bool group3, std::int16_t size, std::int32_t bends) {
    // The first test that matches decides, so the order of the returns is part of the rule.
    const bool codemode = app.parmsossizemode;
    if (starts_with(t, "L")) return 2;
    if (group3 ||
        is_one_of(k, {"T99"_code, "SP"_code, "SPS"_code, "SPR"_code, "S4A"_code, "T88"_code, "T87"_code, "T91"_code, "T89"_code, "T92"_code}))
        return 2;
    if (is25or26type(t) || is_one_of(k, {"T3A"_code, "T3B"_code, "T3G"_code, "T3H"_code, "SP1"_code, "S33"_code, "2A"_code, "2B"_code, "1A"_code, "1B"_code}))
        return 2;
    if (is_one_of(k, {"2D"_code, "2E"_code, "T41"_code, "T64"_code, "T42"_code, "T43"_code, "T53"_code, "T45"_code, "S24"_code, "S26"_code, "S25"_code, "T44"_code,
                      "T46"_code, "T52"_code, "T50"_code, "T47"_code, "T51"_code, "T63"_code, "S23"_code, "S32"_code, "10A"_code, "10C"_code, "10B"_code}))
        return 2;
    if (is_one_of(k, {"T57"_code, "T56"_code, "T67"_code, "T66"_code, "T61"_code, "T93"_code})) return 2;
    // Must stay ahead of the next test: T9B, T58 and T62 begin with T, which would make them class
    // 2, and so would more than 6 bends on a 36B.
    if (is_one_of(k, {"T9B"_code, "T58"_code, "36B"_code, "T62"_code})) return 1;
    if (bends > 6 || starts_with(t, "S") || starts_with(t, "T")) return 2;
    if (k == "25"_code || starts_with(t, "26") || is_one_of(k, {"11"_code, "13"_code, "13A"_code, "13B"_code, "13C"_code, "S31"_code}) ||
        isbendtype37group(t))
        return 2;
    // Outside the size-code mode, sizes below 4 are small. In that mode the size is a position in
    // a list, so the limit does not apply.
    const bool small = size < 4 && !codemode;
    // Every bar that is not small ends here with class 1, as do small bars of the types named.
    // Only the other small bars go on.
    if (!(small && !(is_one_of(k, {"9"_code, "10"_code, "T3"_code}) || isbendtype37or9a(t)))) return 1;
    if (is_one_of(k, {"T3C"_code, "T3D"_code, "T3M"_code, "T3N"_code, "T3E"_code, "T3F"_code, "T3K"_code, "T3L"_code, "T3P"_code, "T3J"_code, "T28"_code})) return 2;
    if (!codemode && cfg.parmline127 && size < 4) return 2;
    return 1;
}

// The pin diameter of the class (inches; millimetres in the size-code mode): the table's entry
// for the size, else the nearest set entry below, else above; 3 inches (50 mm) when none is.
double pin_diameter(std::int16_t size, std::int16_t cls) {
    // The size indexes the row directly and must be 1 to 18. bendcount returns before this call
    // for any other size.
    const auto& row = bdtableint[static_cast<std::size_t>(cls)];
    std::int16_t entry = row[static_cast<std::size_t>(size)];
    // An entry of 0 means not set. If size 5 is empty and size 4 is set, size 4's pin is used;
    // larger sizes are tried only when nothing at or below the size is set.
    for (int s = size; entry == 0 && s >= 1; --s) entry = row[static_cast<std::size_t>(s)];
    for (int s = size; entry == 0 && s <= 18; ++s) entry = row[static_cast<std::size_t>(s)];
    double pin = app.parmsossizemode ? 50.0 : 3.0;
    // Table entries are quarter inches outside the size-code mode, so 12 means a 3 inch pin; in
    // that mode they are used as they stand.
    if (entry > 0) pin = app.parmsossizemode ? entry : entry / 4.0;
    return pin;
}

// The deduction of one 90-degree bend.
double deduct90(std::int16_t size, std::int16_t cls) {
    const bool codemode = app.parmsossizemode;
    // Outside the size-code mode, size 12 shares the table column of size 11.
    const int column = !codemode && size == 12 ? 11 : size;
    double d = bdtablereal[static_cast<std::size_t>(cls)][static_cast<std::size_t>(column)];
    // A table value wins over the built-in figures below. In the size-code mode a 0 stays 0,
    // because those figures are in inches.
    if (d != 0 || codemode) return d;
    const bool light = cls == 2;
    switch (size) {
    case 2: return light ? 0.7 : 1.5;
    case 3: return light ? 0.9 : 1.5;
    case 4: return light ? 1.2 : 1.5;
    case 5: return light ? 1.7 : 1.8;
    case 6: return light ? 2.1 : 2.2;
    case 7: return 2.5;
    case 8: return 2.8;
    case 9: return light ? 2.8 : 3.8;
    case 10: return light ? 2.8 : 4.4;
    case 11:
    case 12: return light ? 2.8 : 4.8;
    case 14: return light ? 2.8 : 6.7;
    case 18: return light ? 2.8 : 8.9;
    // Sizes with no case of their own, such as 13, take nothing off unless the table has a value.
    default: return 0;
    }
}

// The deduction of a bend of `angle` degrees (below 90) on the pin `pin` (inches).
stepvalue angle_deduction(double angle, double pin, std::int16_t size) {
    // The angle must lie strictly between 0 and 90: at 0 the tangent below is 0, and at 90 the
    // cosine is. bendcount keeps to this by testing the angle first.
    if (pin <= 0.25) return 0;
    const double theta = angle * 2 * engine_pi / 360;
    // The length of the bend measured along the pin's surface.
    const double arc = theta * pin / 2;
    double bar = size / 8.0;
    if (app.parmsossizemode)
        bar = size >= 1 && size <= 12 ? val(parmsossizes[static_cast<std::size_t>(size)]) : 0;
    const double r = pin / 2 + bar;
    // The two straight outer legs up to the corner, less the arc really bent. For 45 degrees on a
    // 3 inch pin with size 4, r is 1.5 + 0.5 = 2, the legs come to about 1.66 and the arc to 1.18,
    // so about 0.48 inch comes off.
    return 2 * (stepvalue(r) / std::cos(theta) - r) / step_tan(theta) - arc;
}

// The angle field (characters 7 to 9) of element n of a bender code string; 0 past its end.
double element_angle(const std::string& code, std::int32_t n) {
    // Each element takes 11 characters, so the angle of element 2 starts at offset 17. For n below
    // 1 the offset wraps round, but the next line rejects it before use.
    const std::size_t at = 11 * static_cast<std::size_t>(n - 1) + 6;
    if (n < 1 || at >= code.size()) return 0;
    return valdigits(code.substr(at, 3));
}

// The tag fields the bend count builds for the bender code string: the type right-aligned in
// field 14, the dimensions in quarter inches as fixed feet-inch digits in fields 15 to 26.
std::vector<std::string> count_fields(std::string_view t, const benddims& dims) {
    std::vector<std::string> fields(101);
    std::string type(t);
    // Field 14 is at least 3 characters wide: "2" becomes two blanks and "2", while a longer type
    // is left whole.
    if (type.size() < 3) type.insert(0, 3 - type.size(), ' ');
    fields[14] = type;
    // Pairs each field number with a dimension. The fields do not follow the order of the
    // dimension indexes: H is in 22, K in 23, O in 24 and J in 25.
    const std::pair<int, int> places[] = {{15, dim_a}, {16, dim_b}, {17, dim_c}, {18, dim_d},
                                          {19, dim_e}, {20, dim_f}, {21, dim_g}, {25, dim_j},
                                          {24, dim_o}, {22, dim_h}, {23, dim_k}, {26, dim_r}};
    for (auto [field, d] : places) lengthtofixedtext(lengthtoquarters(dims[d]), fields[static_cast<std::size_t>(field)]);
    return fields;
}

// While it lives, tag dimension texts are read in the fixed digit form.
class fixed_form_reading {
public:
    // The old setting comes back when the object goes out of scope, even if the builder throws.
    // Copying is ruled out because a second object would restore the flag at the wrong time.
    fixed_form_reading() : saved_(barcodestdformat) { barcodestdformat = true; }
    ~fixed_form_reading() { barcodestdformat = saved_; }
    fixed_form_reading(const fixed_form_reading&) = delete;
    fixed_form_reading& operator=(const fixed_form_reading&) = delete;

private:
    bool saved_;
};

std::string build_bender_code(std::string_view t, const benddims& dims, double& shapevalue, std::int16_t size) {
    if (!builder()) return {};
    const std::vector<std::string> fields = count_fields(t, dims);
    fixed_form_reading fixed;
    // The texts were written in the fixed form, so the flag must be switched before the builder
    // reads them.
    return builder()(fields, shapevalue, size, false);
}

} // namespace

void install_bendercode_builder(bendercode_builder b) { builder() = std::move(b); }

bool bendercodebuilderinstalled() { return static_cast<bool>(builder()); }

const std::string& bendcountrefusal() { return refusal; }

std::int32_t roundquarterstoinch(std::int32_t& quarters) {
    // 50 becomes 48 and 51 becomes 52. A negative length has no positive remainder, so it passes
    // these branches unchanged and the last test makes it 0.
    const std::int32_t r = quarters % 4;
    if (r == 1 || r == 2) quarters -= r;
    else if (r == 3 && quarters > INT32_MAX - 1) quarters -= r;
    else if (r == 3) quarters += 1;
    if (quarters < 0) quarters = 0;
    return quarters;
}

std::optional<double> bendcount(std::string_view bendtype, std::int16_t size, const benddims& linedims,
                                std::int32_t& length, std::int16_t& bendclass, double& pindiameter,
                                std::int32_t& bends) {
    // A working copy, because special items have some letters cleared below and the caller's
    // dimensions must stay as they are.
    benddims dims = linedims;
    // Cleared before any early return, so callers never see values of an earlier line. bendclass
    // is not cleared: it keeps the caller's value until the class is worked out, and family items
    // leave it untouched.
    bends = 0;
    pindiameter = 0;
    refusal.clear();
    if (size < 1) return 0.0;
    std::string t = ucase(trimnulview(bendtype));

    if (!isblank(cfg.parmline317)) {
        std::vector<std::string> excluded;
        int count = 0;
        splitcommas(cfg.parmline317, excluded, count);
        // The split list is read from position 1. A type found in it ends the call at once with no
        // bends, and the length stays unrounded.
        for (int i = 1; i <= count; ++i)
            if (sametext(t, excluded[static_cast<std::size_t>(i)])) return 0.0;
    }

    bool special = false;
    double extra = 0;
    if (isletterbendcode(t)) {
        special = true;
        extra = special_extra(t, size, dims);
        // These seven codes keep their own code and dimensions, since their bends are not counted
        // at all.
        if (!is_one_of(t, {"LK9", "LKX", "LKY", "LKZ", "555", "111", "112"})) {
            // Counted as another type, the item's bends are those of its own letters: a letter
            // the item does not have (an H typed on a W) takes no bend and no angle.
            for (std::int16_t n = 1; n <= 12; ++n)
                if (!bendtypeusesletter(t, n)) dims[n] = 0;
            t = counted_as(t);
        }
    }
    // The code as one number from here on: each test of it a compare of two numbers.
    const std::uint64_t k = codekey(t);
    // For these the whole counting block is skipped: bends and pin stay 0, and the deduction comes
    // only from the extra.
    const bool family_item = is_one_of(k, {"555"_code, "LK9"_code, "LKX"_code, "LKY"_code, "LKZ"_code, "111"_code, "112"_code});

    double total = 0, shapevalue = 0;
    if (!family_item) {
        // The ladders: the S4 group and the 3A group (the type is upper case here).
        const bool group3 = isbendtype3group(t);
        const bool ladder_type = group3 || is_one_of(k, {"S4A"_code, "S4B"_code, "S4C"_code});
        // The bends, and how their angles are found.
        std::string code;
        // These flags pick the angle in the bend loop: by_rule means 90 for each bend, ladder
        // means angles from the slope or 90, and neither means they are read from the code string.
        bool by_rule = false, ladder = false;
        double family_angle = 0, complement = 0;
        if (const auto fixed = fixed_count(k, dims)) {
            bends = *fixed;
            by_rule = true;
        } else if (k == "S12"_code || k == "S16"_code) {
            // One bend for each of A and G that is set.
            bends = nonzero_count(dims, {dim_a, dim_g});
            by_rule = true;
        } else if (is_25_26_counted(t, k)) {
            // Of B, C, D and E those the type has: 26C has no B, and a B typed on it is no bend.
            bends = nonzero_count(dims, {dim_c, dim_d, dim_e}) +
                    (dims[dim_b] != 0 && bendtypeusesletter(t, static_cast<std::int16_t>(dim_b)) ? 1 : 0);
            by_rule = true;
        } else if (ladder_type) {
            ladder = true;
            // The part of O left for repeated loops once the end pieces are taken off. Terms are
            // widened to 64 bits before they are negated or doubled, so the arithmetic cannot
            // overflow on the way.
            std::optional<std::int32_t> run;
            if (k == "S4B"_code) run = long_sum({dims[dim_o], -std::int64_t{dims[dim_d]}, -std::int64_t{dims[dim_e]}});
            else if (k == "S4C"_code) run = long_sum({dims[dim_o], -std::int64_t{dims[dim_d]}});
            else
                run = long_sum({dims[dim_o], -std::int64_t{dims[dim_b]}, -std::int64_t{dims[dim_f]},
                                -std::int64_t{dims[dim_d]}, group3 ? -2 * std::int64_t{dims[dim_k]} : 0});
            if (!run) return std::nullopt;
            const std::int32_t j = dims[dim_j];
            // J is the pitch and must fit the run a whole number of times. Testing it for 0 first
            // keeps the remainder from dividing by zero.
            if (j == 0 || *run < j || *run % j != 0) return 0.0;
            const std::int64_t loops = *run / j;
            std::optional<std::int32_t> count;
            if (group3) {
                if (dims[dim_h] == 0 || dims[dim_k] == 0) return 0.0;
                // The slope of the diagonal in degrees. H 30 with K 40 gives 36.87, which rounds
                // to 37, and the complement is then 53.
                const float slope = static_cast<float>(
                    std::atan(static_cast<float>(dims[dim_h]) / static_cast<float>(dims[dim_k])) * 180 / engine_pi);
                if (!(slope > 0 && slope < 90)) return 0.0;
                family_angle = round_half_even(slope);
                complement = 90 - family_angle;
                // Four bends a loop, two more, and one each for B and F when set. With O 400, B
                // 20, F 20, D 10, K 25 and J 100 the run is 300, so 3 loops give 12 + 2 + 2 = 16
                // bends.
                count = long_sum({4 * loops, 2, dims[dim_b] != 0, dims[dim_f] != 0});
            } else {
                // An S4A with 3 loops and only A and G set among these letters has 12 + 3 + 2 = 17
                // bends.
                count = long_sum({4 * loops, k == "S4C"_code ? 0 : 3, nonzero_count(dims, {dim_a, dim_b, dim_f, dim_g})});
            }
            if (!count) return std::nullopt;
            bends = *count;
        } else {
            // Without its builder the string is not there: the count fails rather than
            // passing 0 off as the deduction.
            if (!builder()) return std::nullopt;
            code = build_bender_code(t, dims, shapevalue, size);
            // There is one bend fewer than there are 11-character elements: 44 characters make 4
            // elements and 3 bends.
            bends = static_cast<std::int32_t>(code.size() / 11) - 1;
        }
        // The standard form of a ladder has one bend less.
        if (ladder_type && specialtypeextraallowed(t, dims)) --bends;
        // For these two types the number of turns replaces the count found above. The builder has
        // still run, so its shape value is kept. A 9FX whose J stands for 6 turns gets 12 bends.
        if (k == "SPR"_code || k == "9FX"_code) {
            auto turns = [](std::int32_t v) { return dimensionturns(v); };
            const std::optional<std::int32_t> count =
                k == "SPR"_code ? long_sum({turns(dims[dim_a]), turns(dims[dim_b]), turns(dims[dim_d]),
                                       turns(dims[dim_f]), turns(dims[dim_j])})
                           : long_product(2, turns(dims[dim_j]));
            if (!count) return std::nullopt;
            bends = *count;
        }

        // Checked before the loop below, which runs once per bend. The count is put back to 0 so
        // that the caller does not use it, and the reason can be read from bendcountrefusal.
        if (bends > maxbendsperbar) {
            refusal = "Bend type " + t + " with these dimensions has " + std::to_string(bends) +
                      " bends: no bender makes more than " + std::to_string(maxbendsperbar) +
                      " on one bar. Check the dimensions.";
            bends = 0;
            return std::nullopt;
        }

        // Needs the final count, because more than 6 bends can make a bar light, so it must follow
        // every correction to bends.
        bendclass = bending_class(t, k, group3, size, bends);
        // Ends before the pin table is read, which has no sizes above 18. The count and class are
        // already set by then.
        if (size > 18) return 0.0;
        const double pin = pin_diameter(size, bendclass);
        pindiameter = pin;

        const bool custom = findcustomshape(t) != 0;
        const double right = deduct90(size, bendclass);
        for (std::int32_t n = 1; n <= bends; ++n) {
            double angle = 0;
            // A custom shape is tested first and takes its angles, in whole degrees, from the code
            // string.
            if (custom) angle = round_half_even(element_angle(code, n));
            else if (by_rule) angle = 90;
            else if (!ladder) angle = element_angle(code, n);
            else if (group3) angle = n % 2 == 1 ? complement : family_angle;
            else angle = 90;
            // The count of these types comes from turns, not from the string's elements, so the
            // string cannot supply an angle for each bend.
            if (k == "SPR"_code || k == "9FX"_code) angle = 90;

            stepvalue add = 0;
            // Exactly 90 uses the table figure, as the formula cannot take that angle. Angles
            // above 90 add nothing here and are dealt with below.
            if (angle == 90) add = right;
            else if (angle > 0 && angle < 90) add = angle_deduction(angle, pin, size);
            // One failed step makes the whole result nothing, so that a partial sum is never
            // returned.
            if (!add.ok()) return std::nullopt;
            total += add.value();

            const bool obtuse = angle > 90 && angle < 180;
            if (cfg.parmline302 && obtuse && is_one_of(k, {"36"_code, "GU"_code, "T4"_code, "T7A"_code, "ST"_code, "TU"_code, "CU"_code})) {
                total += right;
                continue;
            }
            if (k == "T7F"_code) {
                total += right;
                continue;
            }
            if (obtuse && is_one_of(k, {"21"_code, "34"_code, "36"_code, "12A"_code, "T26"_code, "T29"_code, "S9A"_code, "S9D"_code, "S9K"_code, "S9F"_code, "S9J"_code,
                                        "T7"_code, "T7A"_code, "T7C"_code, "T14"_code, "T12"_code, "T13"_code})) {
                // An obtuse bend is charged as its supplement: 135 degrees takes the deduction of
                // 45. Four of the types take half of that.
                stepvalue d = angle_deduction(180 - angle, pin, size);
                if (is_one_of(k, {"T7A"_code, "T7C"_code, "T14"_code, "T12"_code})) d = d / 2;
                if (!d.ok()) return std::nullopt;
                total += d.value();
            }
            // A bend of 180 degrees has had nothing added by the tests above, so this setting is
            // its only effect on the total.
            if (cfg.parmline593 != 0 && angle == 180) total -= cfg.parmline593 / 4;
        }
    }

    // Added once per bar, not per bend. It stays 0 when the builder was not called.
    total += shapevalue;
    if (special && !cfg.parmline128) total += extra;
    // Special items can have a negative extra and custom shapes a negative value, so for them the
    // rounding is told that a total below 0 is allowed.
    bool allownegative = special || shapevalue < 0;
    double result = 0;
    if (app.parmsossizemode) {
        if (app.imperialmode) {
            // The total is in millimetres here. It is rounded as inches and returned as quarter
            // inches, so 3 inches give 12.
            double inches = total / 25.4;
            const auto n = roundtolong(roundlenforwt(inches, length, allownegative));
            if (!n) return std::nullopt;
            total = 4.0 * *n;
            roundquarterstoinch(length);
        }
        result = total;
    } else {
        if (cfg.parmline269 == 2 && special) {
            // Results outside the size-code mode are half inches, hence the doubling of inches
            // here and below.
            result = 2 * total;
        } else if (family_item) {
            // Rounds to the nearest half inch: 1.3 inches gives 3.1, cut to 3 half inches.
            result = whole_part((total + 0.25) * 2);
        } else {
            // Works with the length as it came in; the length is rounded to whole inches only
            // afterwards.
            double v = roundlenforwt(total, length, allownegative);
            if (cfg.roundlengths2) v = round_half_even(v);
            result = 2 * v;
        }
        if (app.imperialmode) roundquarterstoinch(length);
    }
    // Type 9 takes nothing off the bar, yet its bends, class, pin and rounded length are still
    // reported, which is why this test comes last.
    if (k == "9"_code) return 0.0;
    if (!std::isfinite(result)) return std::nullopt;
    return result;
}

std::optional<double> bendcountdbl(std::string_view bendtype, std::int16_t size, const benddims& dims,
                                   std::int32_t& length, std::int16_t& bendclass, std::int32_t& bends) {
    double pin = 0;
    return bendcount(bendtype, size, dims, length, bendclass, pin, bends);
}

std::optional<std::int16_t> bendcountint(std::string_view bendtype, std::int16_t size,
                                         const benddims& dims, std::int32_t& length,
                                         std::int16_t& bendclass, double& pindiameter,
                                         std::int32_t& bends) {
    const auto d = bendcount(bendtype, size, dims, length, bendclass, pindiameter, bends);
    if (!d) return std::nullopt;
    return roundtoint(*d);
}

} // namespace tlv
