// The tag length of a bar line, one rule per bend-type code.
#include "bending/taglength.h"

#include "core/settings.h"
#include "core/state.h"
#include "barlist/bardiameter.h"
#include "common/formula.h"
#include "bending/bendtypecodes.h"
#include "bending/checkedstep.h"
#include "store/shapetable.h"
#include "bending/specialshapes.h"
#include "common/barsize.h"
#include "common/bendtypegroups.h"
#include "common/lengthconv.h"
#include "common/text.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

namespace tlv {

namespace {

using namespace codekeys;

// The values are the positions of the dimensions in benddims, with O, H, K and R after J rather
// than in alphabetical order. The letters string of parse_sum, the 1 to 12 loop of weighted_sum
// and the counts given to positive_sum (5 for A to E, 7 for A to G) all rest on this order.
enum : int { A = 1, B, C, D, E, F, G, J, O, H, K, R };

using coefficients = std::array<std::int32_t, 13>;

// "2A+B+4C": the whole-number multiple of each dimension letter.
coefficients parse_sum(std::string_view sum) {
    // Same order as the enum above: a letter's place here plus 1 is its dimension index, so O, at
    // place 8, is 9. Slot 0 of the array stays unused.
    constexpr std::string_view letters = "ABCDEFGJOHKR";
    coefficients k{};
    std::int32_t factor = 0;
    for (char c : sum) {
        if (c >= '0' && c <= '9') {
            factor = factor * 10 + (c - '0');
        } else if (const auto at = letters.find(c); at != std::string_view::npos) {
            // A letter without a number counts once, and a letter written twice adds up. Signs are
            // skipped, so the table can hold only sums: "2A+B+4C" gives k[1] = 2, k[2] = 1, k[3] =
            // 4.
            k[at + 1] += factor == 0 ? 1 : factor;
            factor = 0;
        }
    }
    return k;
}

// The rules that are exact sums of multiples of the dimensions, by the key of their code
// (codekey), sorted: the code of every line is looked up here first.
using sum_rule = std::pair<std::uint64_t, coefficients>;
// Built on the first call and constant afterwards, which is why exact_sum can hand out pointers
// into it.
const std::vector<sum_rule>& exact_sums() {
    static const std::vector<sum_rule> rules = [] {
        std::vector<sum_rule> m;
        // Codes separated by blanks, and the sum they share.
        const std::pair<std::string_view, const char*> table[] = {
            {"84", "A+B+C"},
            {"10C", "2A+2B+C"},
            {"S4D", "B+C+D+E+F+G+K"},
            {"555 LK9 LKX LKY LKZ", "A"},
            {"HJ T48", "A+B+C+D+E"},
            {"T15", "A+G+2O+H"},
            {"9F", "A+4B+2C+D+E"},
            {"T43 T45", "2A+B+2C+2D+E"},
            {"T53", "B+2C+2D+2E+2G"},
            {"S24 S25", "B+2C+2D"},
            {"S23", "2A+2B+2C+D"},
            {"S32", "2A+2B+2C+2D+E"},
            {"S9E", "A+B+C+D+E+F+G+J+R"},
            {"T31 T33", "A+B+C+D+2E+F+G"},
            {"T87 T88 T90", "2A+B+C+D+E+F+G"},
            {"T91", "A+B+C+D+E+F+G+O"},
            {"T89 T92", "2A+B+C+E+F+G"},
            {"T20", "A+3B+2C+D+2E+3F+G+J"},
            {"T38 T39", "2A+2B+C+D+E+F+G"},
            {"T40", "2A+C+D+E+F+G"},
            {"T34 T55", "A+B+C+D+E+F+G+J"},
            {"T21 T54", "A+2B+2C+D+4E+G"},
            {"3E", "2A+B+4C+D+E+F+G"},
            {"T62", "A+B+C+D"},
            {"T93", "2A+B+E+G+H+K+O"},
            {"T28", "A+2B+4C+D+E+G"},
            {"UX", "2A+B"},
            // The character code of the last letter less 62 times C: T3C 5 ... T3F 8.
            {"T3C", "A+5C+G"},
            {"T3D", "A+6C+G"},
            {"T3E", "A+7C+G"},
            {"T3F", "A+8C+G"},
            {"T3J", "A+8C+G"},
            {"T3K", "A+4B+4C+G"},
            {"T3L T3P", "A+2B+4C+2D+G"},
            {"T3M", "A+2B+4C+G"},
            {"T3N", "A+4C+D+G"},
            {"B1", "A+4B+4C+D+E+F+G+H+J"},
            {"B2", "A+B+2C+3D+E+F+G+H+J"},
            {"B2A", "A+B+2C+3D+E+F+G+H+J+K+O"},
            {"B3", "A+2B+5C+D+E+F+G+H+J+K"},
            {"B4", "A+B+4C+D+E+F+G"},
            {"B5", "A+3B+C+3D+E+G"},
            {"B5A", "A+3B+C+3D+E+F+G+K"},
            {"B6", "A+B+C+D+E+F+G+J"},
            {"B7", "2A+B+5C+D+E+F+G"},
            {"B8", "2A+2B+C+6D+2E+2F+G"},
            {"B9", "2A+2B+C+7D+E+3F+2G"},
            {"B10", "2A+8B+C+D+E+F+G+2J+H+K+R"},
            {"B11", "A+B+2C+D+E+2F+G+H"},
            {"B12", "A+B+C+3D+2E+F+G+H+K"},
            {"B13", "A+4B+C+5D+E+F+G+J+H+K"},
            {"B14", "A+B+3C+2D+E+G"},
            {"B15", "A+B+C+D+E+F+G+J+O+H+K"},
            {"B16 B19", "A+2B+C+2D+E+F+G+H"},
            {"B17", "A+B+2C+D+E+F+G+J"},
            {"B18", "A+B+C+D+E+F+G+J+O+H+K+R"},
        };
        for (const auto& [codes, sum] : table)
            for (std::size_t at = 0; at < codes.size();) {
                // The last code of a list has no blank after it, so the end is held to the text's
                // size: "T43 T45" yields the pieces 0 to 3 and 4 to 7, then `at` is 8 and the loop
                // stops.
                const std::size_t end = std::min(codes.find(' ', at), codes.size());
                m.emplace_back(codekey(codes.substr(at, end - at)), parse_sum(sum));
                at = end + 1;
            }
        // Kept in the order written among equal codes, so the first rule written for a code holds.
        std::stable_sort(m.begin(), m.end(), [](const sum_rule& a, const sum_rule& b) { return a.first < b.first; });
        return m;
    }();
    return rules;
}

// The sum rule of a code's key; null when the code has none.
const coefficients* exact_sum(std::uint64_t key) {
    const std::vector<sum_rule>& rules = exact_sums();
    // The binary search compares keys in the same order as the sort in exact_sums; changing one
    // without the other makes codes go unfound.
    const auto at = std::lower_bound(rules.begin(), rules.end(), key,
                                     [](const sum_rule& rule, std::uint64_t k) { return rule.first < k; });
    // The search stops at the first key not below the one sought, so without the equality test an
    // unknown code would get its neighbour's rule.
    return at != rules.end() && at->first == key ? &at->second : nullptr;
}

bool outside_long(std::int64_t v) {
    return v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max();
}

// Each term and each running total checked against 32 bits, as long_product and long_sum do.
std::optional<std::int32_t> weighted_sum(const coefficients& k, const benddims& dims) {
    // The 64-bit total lets an overflow be seen after it happened. Since each running total is
    // checked, A + B beyond 32 bits fails even when a negative C would bring the sum back into
    // range.
    std::int64_t total = 0;
    for (int i = 1; i <= 12; ++i) {
        if (k[static_cast<std::size_t>(i)] == 0) continue;
        const std::int64_t term = std::int64_t{k[static_cast<std::size_t>(i)]} * dims[i];
        if (outside_long(term)) return std::nullopt;
        total += term;
        if (outside_long(total)) return std::nullopt;
    }
    return static_cast<std::int32_t>(total);
}

// The positive values among the first `count` dimensions (A, B, ...); each running total
// checked against 32 bits.
std::optional<std::int32_t> positive_sum(const benddims& dims, int count) {
    std::int64_t total = 0;
    for (int i = 1; i <= count; ++i) {
        // Zero and negative dimensions are left out here, whereas weighted_sum counts negative
        // ones. With no positive value the result is 0, not a failure.
        if (dims[i] <= 0) continue;
        total += dims[i];
        if (outside_long(total)) return std::nullopt;
    }
    return static_cast<std::int32_t>(total);
}

// "To 4": the nearest multiple of 4, halves up.
std::optional<std::int32_t> to_four(stepvalue x) {
    // 10 gives 10 / 4 + 0.5 = 3, so 12; 9 gives 2.75, cut to 2, so 8.
    const auto n = floortolong(x / 4 + 0.5);
    return n ? long_product(*n, 4) : std::nullopt;
}

// Turns an empty result into a failed step, so that a sum beyond 32 bits can be carried through
// the stepvalue arithmetic to the final rounding.
stepvalue sv(std::optional<std::int32_t> v) { return v ? stepvalue(*v) : stepvalue::failed(); }

// The looped shapes of the 3A group and S4A to S4C: J spacings fit the free run a whole
// number of times, each adding 2C + D + E.
std::optional<std::int32_t> looped_length(std::string_view type, const benddims& dims) {
    // The extra and subtracted dimensions are looked up with the type in capitals because
    // getspecialtypeextradim compares exactly; "3a" would otherwise get no extra. Both are 0 when
    // the line is not in the standard form, and the formulas below then reduce to the plain ones.
    const std::string t = ucase(type);
    const bool group3 = isbendtype3group(t);
    const std::int64_t extra = getspecialtypeextradim(t, dims);
    const std::int64_t less = getspecialtypelessdim(t, dims);
    std::optional<std::int16_t> space;
    if (samecode(t, "3D")) space = int_sum({dims[O], -std::int64_t{dims[B]}, -std::int64_t{dims[K]}, -std::int64_t{dims[F]}});
    else if (group3 && extra > 0)
        space = int_sum({dims[O], -std::int64_t{dims[B]}, -std::int64_t{dims[K]}, -std::int64_t{dims[D]}});
    else if (group3)
        space = int_sum({dims[O], -std::int64_t{dims[B]}, -2 * std::int64_t{dims[K]}, -std::int64_t{dims[D]},
                         -std::int64_t{dims[F]}});
    else if (samecode(t, "S4A")) space = int_sum({dims[O], -std::int64_t{dims[B]}, -std::int64_t{dims[D]}, -std::int64_t{dims[F]}});
    else if (samecode(t, "S4B")) space = int_sum({dims[O], -std::int64_t{dims[D]}, -std::int64_t{dims[E]}, extra});
    else space = int_sum({dims[O], -std::int64_t{dims[D]}, extra}); // S4C
    // A free run beyond 16 bits is a failed step and gives nothing, unlike the results of 0 below,
    // which mean that the dimensions do not make a shape.
    if (!space) return std::nullopt;

    // A run shorter than nothing makes no loops: the shape cannot be built.
    if (dims[J] == 0 || *space < 0) return 0;
    // For these types C and D, and K in the 3A group, must be at least 1. A run shorter than one
    // spacing is refused here only when E is given; with E at 0 the whole-number test below still
    // decides, and lets a run of 0 through with no loops.
    if (group3 || samecode(t, "S4A")) {
        if ((*space < dims[J] && dims[E] != 0) || dims[C] < 1 || dims[D] < 1 || (group3 && dims[K] < 1)) return 0;
    }
    // J is not 0 here, thanks to the test above. The count is cut down, then multiplied back: a
    // run of 96 at J = 24 gives 4 loops, while 100 also gives 4 but 4 x 24 is not 100, so the
    // length is 0.
    const auto n = truncatetoint(static_cast<double>(*space) / dims[J]);
    if (!n) return std::nullopt;
    if (static_cast<std::int64_t>(*n) * dims[J] != *space) return 0;

    // With C = 10, D = 6 and E = 4 one loop adds 30, and 4 loops add 120. Either step going beyond
    // 32 bits ends the rule with nothing.
    const auto loop = long_sum({2 * std::int64_t{dims[C]}, dims[D], dims[E]});
    const auto loops = loop ? long_product(*n, *loop) : std::nullopt;
    if (!loops) return std::nullopt;
    // 3D is tested ahead of the group, as in the choice of the free run, because its ends add up
    // differently: one C, no D and nothing subtracted.
    if (samecode(t, "3D")) return long_sum({dims[A], dims[B], *loops, dims[C], dims[F], dims[G]});
    // After the counted loops comes 2C + D without an E. In the standard form `less` is C, so only
    // one of the two C remains.
    if (group3 || samecode(t, "S4A"))
        return long_sum({dims[A], dims[B], *loops, 2 * std::int64_t{dims[C]}, dims[D], dims[F], dims[G], -less});
    // In the standard form `less` is C + E, which cancels the C and E added here and leaves A + B
    // + D + loops + F + G.
    if (samecode(t, "S4B"))
        return long_sum({dims[A], dims[B], dims[C], dims[D], dims[E], *loops, dims[F], dims[G], -less});
    return long_sum({dims[A], dims[B], dims[D], *loops, dims[F], dims[G], -less}); // S4C
}

// sqrt(F x F + side x side) with the squares and their sum in 32-bit whole numbers.
stepvalue diagonal(std::int32_t f, std::int32_t side) {
    // A side of 46341 or more fails, since its square passes 32 bits; so does a sum of squares
    // that is too large. Sides 30 and 40 give 50.
    const auto ff = long_product(f, f), ss = long_product(side, side);
    const auto sum = ff && ss ? long_sum({*ff, *ss}) : std::nullopt;
    return step_sqrt(sv(sum));
}

} // namespace

// The first matching rule returns, so the order decides: custom shape, exact sum, the codes with
// their own formula, the looped shapes, then the sum of the positive dimensions. Nothing is
// returned when a step fails; 0 is returned when the dimensions do not fit the shape.
std::optional<std::int32_t> calctaglenbytype(std::string_view bendtype, const benddims& dims,
                                             double bardiameter) {
    const std::string_view t = trimnulview(bendtype);
    // The code as one number: each of the rules below a compare of two numbers.
    const std::uint64_t k = codekey(t);

    if (const std::int32_t shape = findcustomshape(t); shape != 0) {
        const shaperec& s = shapetable[static_cast<std::size_t>(shape)];
        std::string formula = ucase(trimvalue(s.shapeform1)) + ucase(trimvalue(s.shapeform2));
        // A custom shape with both formula parts blank still overrides the built-in rule of its
        // code, with this plain sum.
        if (isblank(formula)) formula = "A+B+C+D+E+F+G";
        return roundtolong(formulaevaluate(formula, dims));
    }

    // Returns even when the sum overflows, so a code with an exact sum never drops to a later
    // rule.
    if (const coefficients* rule = exact_sum(k)) return weighted_sum(*rule, dims);
    // Without this option type 46 reaches the last line and takes the positive dimensions A to G,
    // E and F included.
    if (k == "46"_code && cfg.altbendnumbers) return weighted_sum(parse_sum("A+B+C+D+G"), dims);

    if (k == "34"_code || k == "19"_code) return positive_sum(dims, 5);
    if (k == "35"_code || k == "35A"_code || k == "35B"_code) {
        const auto sum = positive_sum(dims, 5);
        if (cfg.altbendnumbers || !sum) return sum;
        // J is added whatever its sign, unlike the five dimensions before it, and only when the
        // alternative bend numbers are off.
        return long_sum({*sum, dims[J]});
    }

    const double d = bardiameter;
    // Adds the named dimensions with their signs; once a running total leaves 32 bits, the total
    // stays empty and the result is a failed step.
    auto sum_of = [&](std::initializer_list<int> letters) {
        std::optional<std::int32_t> total = 0;
        for (int i : letters)
            if (total) total = long_sum({*total, dims[i]});
        return sv(total);
    };
    // The circumference for the T3 types, taken at O or, with parmline500, at O less one bar
    // diameter: O = 40 and d = 2 give about 125.7 or 119.4.
    const stepvalue hoop = engine_pi * (cfg.parmline500 ? stepvalue(dims[O]) - d : stepvalue(dims[O]));

    // With B = 40 and A = 10 the sum is 135.66, which goes to 136. With the option off, CX falls
    // through to the sum of positive dimensions.
    if (k == "CX"_code && cfg.parmline302) return to_four(engine_pi * dims[B] + dims[A]);
    // T42's two legs O - H are no legs when they come out below 0.
    if (k == "T42"_code) {
        if (dims[O] < dims[H]) return 0;
        // The subtraction is done in floating point, so it cannot overflow 32 bits. O = 100, H =
        // 40, K = 0: 125.66 + 120 gives 246.
        return roundtolong(engine_pi * dims[H] + 2.0 * (static_cast<double>(dims[O]) - dims[H]) + dims[K]);
    }
    if (k == "T44"_code) return roundtolong(engine_half_pi * dims[O] + 2 * sum_of({A, B, C}));
    if (k == "T46"_code) return roundtolong(diagonal(dims[F], dims[R]) + sum_of({A, B, C, D}));
    if (k == "T52"_code) return roundtolong(diagonal(dims[F], dims[J]) + sum_of({A, B, C, D}));
    if (k == "T50"_code) {
        // The straight part is rounded to a whole number before the circle is added and rounded
        // again; taglengthrounding allows 1 for T50 for this reason.
        const auto x = roundtolong(diagonal(dims[F], dims[R]) + sum_of({A, B, C, D, E}));
        return roundtolong(engine_pi * dims[J] + sv(x));
    }
    if (k == "T57"_code || k == "T67"_code) return roundtolong(sum_of({A, B, C, D, E, G}) + engine_half_pi * dims[J]);
    if (k == "T61"_code) return roundtolong(sum_of({B, C, D, E}) + engine_half_pi * dims[J]);
    if (k == "T56"_code || k == "T66"_code) return roundtolong(sum_of({A, B, C, D, G}) + engine_half_pi * dims[J]);
    if (k == "S19"_code || k == "DTS"_code) return roundtolong(sum_of({B, C}) + engine_half_pi * dims[A]);
    if (k == "S20"_code || k == "S21"_code) return roundtolong(sum_of({A, B, D, G}) + engine_half_pi * dims[C]);
    if (k == "S11"_code) {
        // H must reach at least half of O, or the straight part below would be negative. Doubling
        // H, rather than halving O in whole numbers, keeps the test exact for an odd O.
        if (dims[O] < 1 || 2.0 * dims[H] < dims[O]) return 0;
        // Two straight legs above the half circle, the ends A and G, and a half circle on O less
        // one bar diameter. O = 40, H = 50, A = G = 10, d = 2: 60 + 20 + 59.69, cut down to 139.
        return floortolong((dims[H] - dims[O] / 2.0) * 2 + sum_of({A, G}) + engine_half_pi * (dims[O] - d));
    }
    if (k == "S12"_code || k == "S16"_code) {
        if (dims[O] < 1 || 2.0 * dims[H] < dims[O] || 2.0 * dims[K] < dims[O]) return 0;
        // The S11 formula with a separate height for each leg; with H = K both give the same
        // length.
        return floortolong((dims[H] - dims[O] / 2.0) + (dims[K] - dims[O] / 2.0) + sum_of({A, G}) +
                           engine_half_pi * (dims[O] - d));
    }
    if (k == "9FX"_code) {
        // A stored J of 480 is 10 turns in an imperial job. The division is not rounded, so part
        // turns count.
        const double n = app.imperialmode ? dims[J] / 48.0 : dims[J];
        // One D is taken off, so n turns hold n - 1 of them. With n = 10, B = 20, C = 10, D = 5, A
        // = 8, E = 3: 550 + 8 - 5 + 3 = 556.
        return roundtolong(n * (2.0 * dims[B] + dims[C] + dims[D]) + dims[A] - dims[D] + dims[E]);
    }
    if (k == "T3"_code) return to_four(hoop + dims[G] + dims[K]);
    if (k == "T3A"_code || k == "T3B"_code || k == "T3G"_code || k == "T3H"_code) return to_four(hoop + sum_of({K, A, G}));

    if (k == "T99"_code || k == "SP"_code || k == "SPS"_code) {
        double length = spirallength(dims[A], dims[B], dims[C], dims[D]);
        // Only SPS has end pieces to add; they go in before the length is cut down to a whole
        // number.
        if (k == "SPS"_code) length += static_cast<double>(dims[E]) + dims[F];
        return floortolong(length);
    }
    if (k == "SPR"_code) return floortolong(rectspirallength(dims));

    // S4D never gets here, because its exact sum was found above.
    if (isbendtype3group(t) || k == "S4A"_code || k == "S4B"_code || k == "S4C"_code) return looped_length(t, dims);

    return positive_sum(dims, 7);
}

double taglengthrounding(std::string_view bendtype) {
    const std::string t(trimnulview(bendtype));
    double rounding = 0;
    auto any = [&t](std::initializer_list<std::string_view> codes) {
        return std::any_of(codes.begin(), codes.end(), [&t](std::string_view c) { return samecode(t, c); });
    };
    // The tests follow the order of calctaglenbytype, so a custom shape takes its own rounding
    // even when its code has a built-in rule. A rule added or changed there needs its allowance
    // here. Codes matching no branch, such as the looped shapes, keep 0.
    if (findcustomshape(t) != 0) rounding = 0.5;
    else if (exact_sum(codekey(t)) != nullptr) rounding = 0;
    else if ((samecode(t, "CX") && cfg.parmline302) || any({"T3", "T3A", "T3B", "T3G", "T3H"})) rounding = 2;
    else if (samecode(t, "T50")) rounding = 1; // rounded twice
    else if (any({"T42", "T44", "T46", "T52", "T57", "T67", "T61", "T56", "T66", "S19", "DTS", "S20", "S21", "9FX"}))
        rounding = 0.5;
    else if (any({"S11", "S12", "S16", "T99", "SP", "SPS", "SPR"})) rounding = 1;
    // The job's length option comes on top of the rule's own rounding: T50 in an imperial job with
    // the option on gives 1 + 2 = 3 quarter inches.
    if (app.imperialmode && roundlengthsoption()) rounding += 2;
    if (app.metricmode && cfg.roundto5) rounding += 5;
    return rounding;
}

std::optional<std::int32_t> calctaglen(std::string_view bendtype, const benddims& dims,
                                       std::string_view sizegrade) {
    const double d = bardiameterlen(sizenumberfromtext(sizegrade));
    const std::optional<std::int32_t> t = calctaglenbytype(bendtype, dims, d);
    // A failed length is passed on before rounding, so the caller can tell it from a length of 0.
    if (!t) return std::nullopt;
    return roundlengthifset(*t);
}

} // namespace tlv
