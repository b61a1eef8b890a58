// Bent bar widths.
#include "barlist/barwidth.h"

#include "barlist/linecategories.h"
#include "common/geometry.h"
#include "common/lengthconv.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tlv {

namespace {

// The twelve dimensions by letter, as real numbers (the integer formulas stay exact).
struct dm {
    // The order is that of line.dim[1] to line.dim[12] and is not alphabetical: J is the 8th
    // value, O the 9th, H the 10th, K the 11th and R the 12th. bentbarwidth fills the struct by
    // position, so reordering the letters here without changing that initializer would still
    // compile but feed the formulas wrong dimensions.
    double A, B, C, D, E, F, G, J, O, H, K, R;
};

double mx(double a, double b) { return std::max(a, b); }
double mx(double a, double b, double c) { return std::max({a, b, c}); }
// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Some formulas round an inner term
// before adding to it and then round again, so removing an inner call can shift a result by one.
double rnd(double x) { return round_half_even(x); }
// Rounds down, unlike rnd: in the T41 and T64 row an E of 15 gives 10.5 and counts as 10. A
// negative value moves away from zero, so -0.5 becomes -1.
double intp(double x) { return std::floor(x); }

// A Long, or nothing when the value does not fit (the statement then changes nothing).
std::optional<std::int32_t> tolong(double x) {
    // Rounding precedes the range test, so 2147483647.4 still fits as 2147483647. The finite test
    // is needed because comparisons with a NaN are false: it would pass both range tests and reach
    // the cast, whose result is undefined for such a value.
    const double r = round_half_even(x);
    if (!std::isfinite(r) || r < std::numeric_limits<std::int32_t>::min() ||
        r > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

using formula = double (*)(const dm&);

// One row serves all the bend types that share the same pair of formulas. The two extents have no
// fixed order of size: bentbarwidth takes the smaller one at the end, and tiltnarrowextent finds
// out for itself which is the wider.
struct extentrow {
    const char* codes; // blank-separated bend types
    // The formulas work in the unit of the line's dimensions, so in metric mode their results
    // still need converting. The lambdas capture nothing, which is what lets them be stored as
    // plain function pointers.
    formula first;
    formula second;
    // True sends the pair through tiltnarrowextent, which reduces the narrower extent before the
    // minimum is taken.
    bool tilt;
};

// With B = 40, A = 6 and G = 8, the first row gives the extents 40 and 8. Codes have to be in
// upper case, because the lookup key is upper-cased, and separated by exactly one blank, because
// the splitter in extenttable would turn a doubled blank into an empty key. Row order matters only
// if a code stands in two rows: the earlier row then wins.
const extentrow extentrows[] = {
    {"1 G N T5", [](const dm& d) { return d.B; }, [](const dm& d) { return mx(d.A, d.G); }, false},
    {"1A 1B 2 2A 2B A AA AP M T9 T9A T17", [](const dm& d) { return d.B; }, [](const dm& d) { return mx(d.A, d.G); }, true},
    {"2D 2E", [](const dm& d) { return mx(d.A, d.C); }, [](const dm& d) { return d.B + d.D; }, false},
    {"3 3A 3B 3C 3F 4A 5 5B 6B 6C 7 9 33 37 37A 37B 37C S11 T42", [](const dm& d) { return d.O; }, [](const dm& d) { return d.H; }, false},
    {"3D 4 6", [](const dm& d) { return d.O; }, [](const dm& d) { return mx(d.H, d.A, d.G); }, false},
    {"3E 9B 9M", [](const dm& d) { return d.O; }, [](const dm& d) { return d.H + d.A; }, false},
    {"4B", [](const dm& d) { return d.O; }, [](const dm& d) { return d.H + mx(d.A, d.G); }, false},
    {"5A 33A", [](const dm& d) { return d.O; }, [](const dm& d) { return d.H + d.J; }, false},
    {"6A 6F", [](const dm& d) { return d.O; }, [](const dm& d) { return mx(d.H, d.A) + d.G; }, false},
    {"6D 6E", [](const dm& d) { return d.O; }, [](const dm& d) { return mx(d.H, d.A, d.E); }, false},
    {"7A 7B 7C 7D", [](const dm& d) { return d.O; }, [](const dm& d) { return 2*d.H; }, false},
    {"8", [](const dm& d) { return d.B; }, [](const dm& d) { return d.A + d.G; }, true},
    {"9C 9D", [](const dm& d) { return d.K; }, [](const dm& d) { return d.H; }, false},
    {"9E", [](const dm& d) { return d.H; }, [](const dm& d) { return d.A + d.O + d.G; }, false},
    {"9F", [](const dm& d) { return d.B + d.H; }, [](const dm& d) { return d.A + d.D + d.E + 2*d.O; }, false},
    {"9FX", [](const dm& d) { return d.B + d.H; }, [](const dm& d) { return d.K; }, false},
    {"9G", [](const dm& d) { return rnd(d.A / 1.414 + d.H); }, [](const dm& d) { return d.O; }, false},
    {"9H", [](const dm& d) { return d.H; }, [](const dm& d) { return rnd((d.A + d.G) / 1.414 + d.O); }, false},
    {"10", [](const dm& d) { return d.O; }, [](const dm& d) { return d.R + mx(d.A, d.C); }, false},
    {"10A", [](const dm& d) { return d.O; }, [](const dm& d) { return d.R + mx(d.A, d.C); }, true},
    {"10B", [](const dm& d) { return d.O; }, [](const dm& d) { return d.R + mx(d.B, d.D); }, true},
    {"10C", [](const dm& d) { return d.H; }, [](const dm& d) { return d.K + d.R + d.B; }, false},
    {"11", [](const dm& d) { return d.O; }, [](const dm& d) { return d.R + d.B; }, true},
    {"12 12A 16 RLX", [](const dm& d) { return d.C + d.K + d.E; }, [](const dm& d) { return mx(d.B, d.H); }, false},
    {"12B", [](const dm& d) { return d.B + d.D; }, [](const dm& d) { return d.C; }, false},
    {"12C", [](const dm& d) { return d.K + d.C; }, [](const dm& d) { return d.H; }, false},
    {"13B 13C", [](const dm& d) { return d.O; }, [](const dm& d) { return d.R + d.D; }, false},
    {"14", [](const dm& d) { return d.O; }, [](const dm& d) { return mx(d.A + d.H, d.E + d.K); }, true},
    {"14X", [](const dm& d) { return d.O; }, [](const dm& d) { return mx(d.B + d.H, d.F + d.K); }, true},
    {"17 S10", [](const dm& d) { return d.C; }, [](const dm& d) { return mx(d.B, d.D); }, true},
    {"18", [](const dm& d) { return d.C + d.H; }, [](const dm& d) { return d.B; }, true},
    {"19", [](const dm& d) { return d.O; }, [](const dm& d) { return d.H + d.K; }, false},
    {"20", [](const dm& d) { return d.C; }, [](const dm& d) { return d.B + d.D; }, true},
    {"20A", [](const dm& d) { return d.C; }, [](const dm& d) { return d.B + d.D; }, false},
    {"21 S9L", [](const dm& d) { return d.C; }, [](const dm& d) { return mx(d.B, d.H); }, false},
    {"22 22A 23 23A S12 S16 SPR", [](const dm& d) { return d.O; }, [](const dm& d) { return mx(d.H, d.K); }, false},
    {"24", [](const dm& d) { return d.B; }, [](const dm& d) { return 2*d.H; }, false},
    {"25 25B S21 T4 T4A T26", [](const dm& d) { return d.H; }, [](const dm& d) { return d.K; }, false},
    {"26", [](const dm& d) { return d.C; }, [](const dm& d) { return d.B + d.F; }, false},
    {"26A 26B", [](const dm& d) { return d.C; }, [](const dm& d) { return mx(d.B, d.F); }, false},
    {"26C B2 B2A B6 T34 T55", [](const dm& d) { return d.C; }, [](const dm& d) { return d.D; }, false},
    {"27", [](const dm& d) { return d.O; }, [](const dm& d) { return d.H + d.G; }, false},
    {"32", [](const dm& d) { return d.O; }, [](const dm& d) { return d.D + d.H; }, false},
    {"33B", [](const dm& d) { return d.O; }, [](const dm& d) { return d.H + d.J + d.F; }, false},
    {"34", [](const dm& d) { return d.K + d.C; }, [](const dm& d) { return mx(d.H, d.J); }, false},
    {"35 35A 35B", [](const dm& d) { return d.O; }, [](const dm& d) { return mx(d.B, d.H + d.R); }, false},
    {"36", [](const dm& d) { return d.B; }, [](const dm& d) { return d.H; }, false},
    {"36A", [](const dm& d) { return d.B + d.D - d.K; }, [](const dm& d) { return d.H; }, false},
    {"36B", [](const dm& d) { return d.B + d.D + d.F - d.K; }, [](const dm& d) { return d.G; }, false},
    {"41 42 82 S9C T19", [](const dm& d) { return d.D; }, [](const dm& d) { return mx(d.C, d.E); }, false},
    {"43 T1 T1A T1B T2 T6 T10", [](const dm& d) { return mx(d.B, d.D); }, [](const dm& d) { return mx(d.C, d.E); }, false},
    {"45", [](const dm& d) { return d.C; }, [](const dm& d) { return mx(d.B, d.D + d.F); }, false},
    {"45A", [](const dm& d) { return d.D; }, [](const dm& d) { return mx(d.A + d.C, d.E + d.G); }, false},
    {"46", [](const dm& d) { return d.C; }, [](const dm& d) { return mx(d.B, d.D + d.F + d.K); }, false},
    {"46B 46C", [](const dm& d) { return d.B; }, [](const dm& d) { return mx(d.C + d.O + d.E, d.A); }, false},
    {"47", [](const dm& d) { return d.C + d.E; }, [](const dm& d) { return mx(d.B, d.D); }, false},
    {"48 P RL RR RT", [](const dm& d) { return d.C + d.K; }, [](const dm& d) { return mx(d.B, d.H); }, false},
    {"48A", [](const dm& d) { return d.K + d.R; }, [](const dm& d) { return mx(d.A + d.H, d.F + d.J); }, false},
    {"48B", [](const dm& d) { return d.K + d.R; }, [](const dm& d) { return mx(d.A, d.D); }, false},
    {"48C", [](const dm& d) { return d.K + d.C; }, [](const dm& d) { return d.D + d.J; }, false},
    {"71", [](const dm& d) { return d.C; }, [](const dm& d) { return mx(d.B, d.K); }, false},
    {"72", [](const dm& d) { return d.B + d.D; }, [](const dm& d) { return d.C + d.E; }, false},
    {"72A", [](const dm& d) { return d.B + d.D + d.K; }, [](const dm& d) { return d.C + d.E + d.H; }, false},
    {"72B", [](const dm& d) { return d.B + d.D; }, [](const dm& d) { return mx(d.C + d.E, d.A); }, false},
    {"72C", [](const dm& d) { return d.B + d.D + d.F; }, [](const dm& d) { return mx(d.C + d.E, d.A); }, false},
    {"74A T51 T63", [](const dm& d) { return d.H; }, [](const dm& d) { return d.E + d.K; }, false},
    {"74C", [](const dm& d) { return mx(d.H, d.J); }, [](const dm& d) { return d.K + d.R + d.G; }, false},
    {"74D", [](const dm& d) { return mx(d.H, d.J); }, [](const dm& d) { return d.A + d.K + d.R + d.G; }, false},
    {"74E", [](const dm& d) { return mx(d.H, d.J); }, [](const dm& d) { return d.K + d.R; }, false},
    {"80", [](const dm& d) { return d.B + d.O; }, [](const dm& d) { return d.H; }, false},
    {"80A", [](const dm& d) { return d.B + d.O; }, [](const dm& d) { return d.H + d.D; }, false},
    {"81", [](const dm& d) { return rnd(2*d.B / 1.414 + d.O); }, [](const dm& d) { return rnd(2*d.B / 1.414 + d.H); }, false},
    {"82A", [](const dm& d) { return d.D; }, [](const dm& d) { return mx(d.B + d.C, d.E + d.F); }, false},
    {"83", [](const dm& d) { return d.B + d.H + d.K; }, [](const dm& d) { return mx(d.A, d.C + d.D); }, false},
    {"84", [](const dm& d) { return d.B + d.K + d.E; }, [](const dm& d) { return mx(d.H, d.D); }, false},
    {"112 S9H SP SPS T99", [](const dm& d) { return d.A; }, [](const dm& d) { return d.B; }, false},
    {"B1 T21 T27 T54", [](const dm& d) { return d.B; }, [](const dm& d) { return d.C; }, false},
    {"B3 B11 B16", [](const dm& d) { return d.C; }, [](const dm& d) { return d.G; }, false},
    {"B4", [](const dm& d) { return d.C; }, [](const dm& d) { return d.F; }, false},
    {"B5 B5A B8 B9 B13", [](const dm& d) { return d.D; }, [](const dm& d) { return d.B; }, false},
    {"B7", [](const dm& d) { return d.C; }, [](const dm& d) { return d.B; }, false},
    {"B10", [](const dm& d) { return d.K; }, [](const dm& d) { return d.B; }, false},
    {"B12 B19", [](const dm& d) { return d.B; }, [](const dm& d) { return d.E; }, false},
    {"B14", [](const dm& d) { return d.C; }, [](const dm& d) { return mx(d.B, d.E); }, false},
    {"B15", [](const dm& d) { return d.O; }, [](const dm& d) { return d.J; }, false},
    {"B17", [](const dm& d) { return d.G; }, [](const dm& d) { return d.F + 2*d.K; }, false},
    {"B18", [](const dm& d) { return d.O + d.E - d.G; }, [](const dm& d) { return d.H; }, false},
    {"DTS S19", [](const dm& d) { return d.O; }, [](const dm& d) { return rnd(2*d.B / 1.414); }, false},
    {"H12", [](const dm& d) { return d.D; }, [](const dm& d) { return d.C + d.K; }, false},
    {"H13 H14 H15", [](const dm& d) { return d.D + d.H; }, [](const dm& d) { return d.C + d.K; }, false},
    {"H16", [](const dm& d) { return d.D; }, [](const dm& d) { return d.E; }, false},
    {"RLY", [](const dm& d) { return d.B + d.K + d.D; }, [](const dm& d) { return mx(d.A, d.H); }, false},
    {"S1 S2 S2A S3 S3B S4 S6 S9", [](const dm& d) { return d.C; }, [](const dm& d) { return mx(d.B, d.D); }, false},
    {"S2B", [](const dm& d) { return d.D + d.H; }, [](const dm& d) { return d.K + d.C + d.G; }, false},
    {"S2C", [](const dm& d) { return d.D + d.J; }, [](const dm& d) { return d.H + d.B; }, false},
    {"S2D", [](const dm& d) { return mx(d.B, d.D); }, [](const dm& d) { return d.A + d.C + d.K; }, false},
    {"S4A", [](const dm& d) { return d.O; }, [](const dm& d) { return d.C; }, false},
    {"S4B S4C", [](const dm& d) { return d.O; }, [](const dm& d) { return d.B; }, false},
    {"S4D", [](const dm& d) { return mx(d.B, d.K); }, [](const dm& d) { return d.C + d.E + d.G; }, false},
    {"S4E", [](const dm& d) { return d.B + d.D + d.F; }, [](const dm& d) { return d.C + d.J; }, false},
    {"S5 S7B S8", [](const dm& d) { return d.C + d.G; }, [](const dm& d) { return mx(d.B, d.D); }, false},
    {"S5A", [](const dm& d) { return d.C + d.F; }, [](const dm& d) { return d.D; }, false},
    {"S5B", [](const dm& d) { return d.C + d.K + d.F; }, [](const dm& d) { return mx(d.E + d.H, d.B); }, false},
    {"S5C", [](const dm& d) { return d.D + d.K + d.F; }, [](const dm& d) { return d.C + d.H + d.G; }, false},
    {"S7 S7A", [](const dm& d) { return d.A + d.C + d.G; }, [](const dm& d) { return mx(d.B, d.D); }, false},
    {"S9A S9D", [](const dm& d) { return d.K; }, [](const dm& d) { return mx(d.B + d.H, d.D); }, false},
    {"S9B S9G", [](const dm& d) { return d.K + d.D; }, [](const dm& d) { return mx(d.B + d.H, d.E); }, false},
    {"S9E", [](const dm& d) { return d.O; }, [](const dm& d) { return mx(d.B, d.J); }, false},
    {"S9F", [](const dm& d) { return d.A + d.G + d.K; }, [](const dm& d) { return mx(d.B + d.H, d.D); }, false},
    {"S9J", [](const dm& d) { return d.A + d.G + d.K; }, [](const dm& d) { return mx(d.H, d.D); }, false},
    {"S9K", [](const dm& d) { return d.A + d.C; }, [](const dm& d) { return mx(d.B, d.H); }, false},
    {"S9M", [](const dm& d) { return d.H; }, [](const dm& d) { return d.A + d.C + d.K; }, false},
    {"S9N", [](const dm& d) { return d.F + d.D + d.K; }, [](const dm& d) { return mx(d.H + d.B, d.E); }, false},
    {"S9P", [](const dm& d) { return d.C + d.H; }, [](const dm& d) { return d.D + d.R + d.G; }, false},
    {"S9Q", [](const dm& d) { return d.B; }, [](const dm& d) { return d.C + d.K + d.G; }, false},
    {"S9R", [](const dm& d) { return d.A + d.C + d.E; }, [](const dm& d) { return mx(d.B, d.D); }, false},
    {"S9S", [](const dm& d) { return d.C; }, [](const dm& d) { return d.D + d.H; }, false},
    {"S9T S9U", [](const dm& d) { return d.H; }, [](const dm& d) { return d.C + d.R; }, false},
    {"S20", [](const dm& d) { return d.H; }, [](const dm& d) { return d.A + d.K + d.G; }, false},
    {"S22 S30", [](const dm& d) { return d.O; }, [](const dm& d) { return d.D + d.K; }, false},
    {"S23", [](const dm& d) { return d.D; }, [](const dm& d) { return d.A + d.C + d.K; }, false},
    {"S24 S25", [](const dm& d) { return d.O; }, [](const dm& d) { return d.H + d.R; }, false},
    {"S26", [](const dm& d) { return d.E; }, [](const dm& d) { return d.B + d.J + d.K; }, false},
    {"S27", [](const dm& d) { return d.D; }, [](const dm& d) { return mx(d.C + d.H, d.E + d.J); }, false},
    {"S28 S29 T9B T56 T66", [](const dm& d) { return d.H + d.J; }, [](const dm& d) { return d.B + d.K; }, false},
    {"S31", [](const dm& d) { return d.K + 2*d.R; }, [](const dm& d) { return d.H + d.B + d.R; }, false},
    {"S32", [](const dm& d) { return d.E; }, [](const dm& d) { return d.B + d.K + d.D; }, false},
    {"S33", [](const dm& d) { return d.O; }, [](const dm& d) { return d.K; }, false},
    {"S34", [](const dm& d) { return d.O; }, [](const dm& d) { return d.A + d.H + d.J; }, false},
    {"SP1", [](const dm& d) { return mx(d.B, d.K); }, [](const dm& d) { return d.H; }, false},
    {"T3 T3A T3B T3F T3G T3H T3K T3L T3P", [](const dm& d) { return d.O; }, [](const dm& d) { return d.O; }, false},
    {"T5A T5B", [](const dm& d) { return d.C; }, [](const dm& d) { return d.B + d.E; }, false},
    {"T7 T7B T7G T8", [](const dm& d) { return mx(d.B, d.H); }, [](const dm& d) { return mx(d.C, d.E + d.K); }, false},
    {"T7A T7C", [](const dm& d) { return d.H; }, [](const dm& d) { return mx(d.C, d.E + d.K); }, false},
    {"T7D", [](const dm& d) { return d.E; }, [](const dm& d) { return d.F; }, false},
    {"T7E", [](const dm& d) { return d.E; }, [](const dm& d) { return d.B; }, false},
    {"T7F", [](const dm& d) { return d.H; }, [](const dm& d) { return d.C + d.K; }, false},
    {"T11", [](const dm& d) { return mx(d.B, d.D + d.H); }, [](const dm& d) { return mx(d.C, d.E); }, false},
    {"T12 T13", [](const dm& d) { return d.H; }, [](const dm& d) { return d.C; }, false},
    {"T18", [](const dm& d) { return d.O; }, [](const dm& d) { return d.B + d.K; }, false},
    {"T20", [](const dm& d) { return d.B; }, [](const dm& d) { return d.F; }, false},
    {"T23 T25", [](const dm& d) { return rnd(d.G / 1.414 + d.K + d.C); }, [](const dm& d) { return d.B; }, false},
    {"T24", [](const dm& d) { return d.G + d.K + d.C; }, [](const dm& d) { return d.B; }, false},
    {"T29", [](const dm& d) { return d.H; }, [](const dm& d) { return d.D; }, false},
    {"T30", [](const dm& d) { return d.D; }, [](const dm& d) { return d.F; }, false},
    {"T33 T38", [](const dm& d) { return d.E; }, [](const dm& d) { return d.D; }, false},
    {"T35", [](const dm& d) { return d.K + d.C; }, [](const dm& d) { return d.B; }, false},
    {"T36", [](const dm& d) { return d.R + d.B; }, [](const dm& d) { return d.E; }, false},
    {"T39 T40", [](const dm& d) { return d.C; }, [](const dm& d) { return d.D + d.K; }, false},
    {"T41 T64", [](const dm& d) { return mx(d.C, d.K); }, [](const dm& d) { return intp(d.E * 0.7) + d.H; }, false},
    {"T43", [](const dm& d) { return d.E; }, [](const dm& d) { return d.H + d.R; }, false},
    {"T44", [](const dm& d) { return d.O + 2*(d.J + d.K); }, [](const dm& d) { return d.H + d.R; }, false},
    {"T45", [](const dm& d) { return d.B; }, [](const dm& d) { return d.H + d.R; }, false},
    {"T46", [](const dm& d) { return d.O; }, [](const dm& d) { return d.J + d.H + d.R; }, false},
    {"T47", [](const dm& d) { return d.F; }, [](const dm& d) { return d.E; }, false},
    {"T48", [](const dm& d) { return rnd(d.C * 0.5 / 3.14159 + d.D + d.K); }, [](const dm& d) { return rnd(mx(d.H, d.C / 3.14159)); }, false},
    {"T50", [](const dm& d) { return d.O; }, [](const dm& d) { return 2*d.J + d.H + d.R; }, false},
    {"T52", [](const dm& d) { return d.D; }, [](const dm& d) { return d.C + d.H + d.J; }, false},
    {"T53", [](const dm& d) { return d.O; }, [](const dm& d) { return d.H + d.R + d.E; }, false},
    {"T57 T67", [](const dm& d) { return 2*d.H + d.J; }, [](const dm& d) { return d.B + d.K; }, false},
    {"T58", [](const dm& d) { return d.H + d.J + d.E; }, [](const dm& d) { return d.D + d.R + d.K; }, false},
    {"T59 T60", [](const dm& d) { return d.R + d.B; }, [](const dm& d) { return 2*d.R; }, false},
    {"T61", [](const dm& d) { return 2*d.H + d.J; }, [](const dm& d) { return d.K; }, false},
    {"T62", [](const dm& d) { return d.A + d.O + d.H + d.R; }, [](const dm& d) { return d.E + d.K + d.J; }, false},
    {"T87 T88 T89 T92", [](const dm& d) { return mx(d.C, d.G); }, [](const dm& d) { return mx(d.B, d.E); }, false},
    {"T91", [](const dm& d) { return d.C + d.G; }, [](const dm& d) { return mx(d.B, d.H + d.E + d.J); }, false},
    {"T93", [](const dm& d) { return d.H; }, [](const dm& d) { return d.O; }, false},
    {"TR1 TR2", [](const dm& d) { return d.B + d.K + d.D + d.E; }, [](const dm& d) { return d.H; }, false},
    {"W", [](const dm& d) { return d.B; }, [](const dm& d) { return rnd(d.C / 1.414); }, false},
    // The rows with conditions; none is tilted.
    {"13 13A", [](const dm& d) { return d.O; },
     [](const dm& d) { return 0 < d.K && d.K < d.B ? rnd(std::sqrt(d.B * d.B - d.K * d.K) + d.R) : d.R; }, false},
    {"44", [](const dm& d) { return d.H; },
     [](const dm& d) {
         // H and C are a side and the hypotenuse of a right triangle, and the root gives the other
         // side: H = 30 and C = 50 give 40, so with B = 20 x is 60. The strict bounds keep the
         // root's argument positive. When H is zero, or not less than C, the sloped part is
         // dropped and B alone remains.
         const double x = 0 < d.H && d.H < d.C ? rnd(std::sqrt(d.C * d.C - d.H * d.H) + d.B) : d.B;
         // x is already whole here, so this is a second rounding. Continuing with x = 60, D = 14
         // adds 9.90 and the result is 70.
         return rnd(d.D / 1.414 + x);
     },
     false},
    {"74 74B", [](const dm& d) { return d.H; },
     [](const dm& d) {
         // The same triangle counted twice, once for each side: H = 30, C = 50, B = 20 and E = 20
         // give 2 * 40 + 40 = 120. The root is doubled before it is rounded. With H = 5 and C = 9
         // it is 7.48, which doubles to 14.97 and rounds to 15, whereas rounding first would give
         // 14.
         return 0 < d.H && d.H < d.C ? rnd(2 * std::sqrt(d.C * d.C - d.H * d.H) + d.B + d.E) : d.B + d.E;
     },
     false},
    {"4C", [](const dm& d) { return d.O; },
     [](const dm& d) {
         // Each end is worked out on its own, this one from A, R and H, the next from G, J and K.
         // Unlike type 44, an end whose condition fails counts as 0 altogether, so H or K is
         // dropped with it. A = 10, R = 6 and H = 5 give 8 + 5 = 13.
         const double one = 0 < d.R && d.R < d.A ? rnd(std::sqrt(d.A * d.A - d.R * d.R) + d.H) : 0;
         const double two = 0 < d.J && d.J < d.G ? rnd(std::sqrt(d.G * d.G - d.J * d.J) + d.K) : 0;
         // When neither end has a valid triangle this is 0, and bentbarwidth then uses the first
         // extent, O, for both.
         return mx(one, two);
     },
     false},
    {"T22", [](const dm& d) { return rnd((d.A + d.G) / 1.414 + d.C + 2 * d.K); },
     [](const dm& d) { return 0 < d.K && d.K < d.B ? rnd(std::sqrt(d.B * d.B - d.K * d.K)) : 0.0; }, false},
};

// Expands the rows into one map entry per bend type, so a lookup does not have to search the code
// strings. The map is built on the first call and kept for the life of the program. It holds
// pointers into extentrows, which stay valid because that array is static and constant.
const std::unordered_map<std::string, const extentrow*>& extenttable() {
    static const auto table = [] {
        std::unordered_map<std::string, const extentrow*> t;
        for (const extentrow& row : extentrows) {
            std::string_view codes = row.codes;
            // Takes one code off the front in each round. "2D 2E" yields "2D" with the blank at
            // position 2 and leaves "2E". No blank is found in that, so substr takes the whole
            // rest and the view is emptied, which ends the loop.
            while (!codes.empty()) {
                const std::size_t sp = codes.find(' ');
                // emplace leaves an existing key alone, so a repeated code would keep the row that
                // was entered first.
                t.emplace(std::string(codes.substr(0, sp)), &row);
                codes = sp == std::string_view::npos ? std::string_view() : codes.substr(sp + 1);
            }
        }
        return t;
    }();
    return table;
}

// The compared value of an extent: quarter inches.
std::int32_t inquarters(std::int32_t extent) {
    // Lets tiltnarrowextent compare extents with its limit in one unit, whichever mode is on.
    // Outside metric mode the extents are taken as quarter inches already.
    return app.metricmode ? mmtoquarters(extent) : extent;
}

} // namespace

// Reduces the narrower of two extents in place, by the cosine of the angle at which the wider one
// would fit the limit, or by 1.414 when it fits anyway or that angle would pass 45 degrees. The
// caller's unit is kept: only the comparisons use quarter inches, and the reduction is a pure
// ratio.
void tiltnarrowextent(std::int32_t& first, std::int32_t& second) {
    const std::int32_t p = inquarters(first), q = inquarters(second);
    // For equal extents this is false, so the second counts as the wide one and the first is
    // reduced.
    const bool firstwider = p > q;
    const double wide = firstwider ? p : q;
    // A reference to the caller's own variable and not to its converted copy, so the reduced value
    // goes back in the unit it came in.
    std::int32_t& narrow = firstwider ? second : first;
    const double limit = cfg.parmlen343;
    double factor = 1 / 1.414;
    bool bysqrt2 = true;
    // Testing for wide above the limit also keeps the ratio below 1, inside the domain of the
    // arcsine. With a limit of 100 and a wide extent of 200 the angle is 0.524, its cosine 0.866,
    // and a narrow extent of 80 becomes 69.
    if (wide > limit) {
        const double theta = arcsine(limit / wide);
        // 3.14159 / 4 is 45 degrees, which is passed when wide is less than about 1.414 times the
        // limit. With a limit of 100 and a wide extent of 120 the angle is 0.985, so the fixed
        // divisor stays in force and a narrow extent of 80 becomes 57.
        if (theta <= 3.14159 / 4) {
            bysqrt2 = false;
            factor = std::cos(theta);
        }
    }
    // The fixed case divides by 1.414 directly; multiplying by a stored reciprocal can differ in
    // the last bit and so tip a value that lies near a half.
    const std::optional<std::int32_t> n = tolong(bysqrt2 ? narrow / 1.414 : narrow * factor);
    if (n) narrow = *n;
}

// Returns the smaller of the line's two extents in quarter inches. The bend type selects a row of
// the table, its formulas run on the dimensions, a tilted row is reduced, and metric results are
// converted last. A line that is not bent gives 0, and so does a bend type without a row, since
// both extents then keep their starting value.
std::int32_t bentbarwidth(const barline& line) {
    if (!isbentline(line)) return 0;
    // Trimming and upper-casing match the way the table's keys are written, so " s9a " finds S9A.
    const std::string code = ucase(trimvalue(line.typ));
    std::int32_t first = 0, second = 0;
    const auto& table = extenttable();
    if (const auto it = table.find(code); it != table.end()) {
        const auto& d = line.dim;
        // The dimensions become doubles before any formula runs, so a large sum cannot overflow on
        // the way; whether the result fits is decided afterwards by tolong.
        const dm v{double(d[1]), double(d[2]), double(d[3]), double(d[4]),  double(d[5]),  double(d[6]),
                   double(d[7]), double(d[8]), double(d[9]), double(d[10]), double(d[11]), double(d[12])};
        // The two results are checked separately. One that does not fit leaves its extent at 0 and
        // does not discard the other, which fills the gap further down unless a tilt has changed
        // the pair.
        if (const auto a = tolong(it->second->first(v))) first = *a;
        if (const auto b = tolong(it->second->second(v))) second = *b;
        // This has to run before the metric conversion below. tiltnarrowextent converts its own
        // copies for comparing, so extents already in quarter inches would be converted twice in
        // metric mode and measured wrongly against the limit.
        if (it->second->tilt) tiltnarrowextent(first, second);
    }
    if (app.metricmode) {
        first = mmtoquarters(first);
        second = mmtoquarters(second);
    }
    // A zero extent means that no size is known in that direction, so the other one stands in for
    // it. Extents of 0 and 48 become 48 and 48 and the width is 48; without this step the minimum
    // would be 0. If both are 0 the result stays 0.
    if (first == 0) first = second;
    if (second == 0) second = first;
    return std::min(first, second);
}

// Counts the distinct bend types and not the rows: the first row alone adds four. The call builds
// the table if no width has been asked for yet.
std::int32_t bentbarwidthcodecount() {
    return static_cast<std::int32_t>(extenttable().size());
}

} // namespace tlv
