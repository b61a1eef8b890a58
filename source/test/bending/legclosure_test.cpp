#include "bending/legclosure.h"

#include "core/settings.h"
#include "bending/solver_fixture.h"
#include "bending/specialshapes.h"
#include "records/shaperec.h"
#include "store/shapetable.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tlv;
using namespace tlv::test;

namespace {

void add_shape(const char* name, std::initializer_list<const char*> triangles,
               std::initializer_list<const char*> formulas) {
    if (shapetable.empty()) shapetable.resize(1);
    // The record holds five triangles and five formulas: a case past them would land in the
    // next field and never be checked.
    if (triangles.size() > 5 || formulas.size() > 5) {
        ADD_FAILURE() << name << ": a shape holds five triangles and five formulas";
        return;
    }
    shaperec s{};
    s.shapetype = name;
    int k = 1;
    for (const char* t : triangles) s.shapex3[k++] = t;
    k = 1;
    for (const char* f : formulas) s.shapex20[k++] = f;
    shapetable.push_back(s);
}

} // namespace

// T48 closes the one triangle E: H, K.
TEST(LegClosure, RightTriangle) {
    struct tcase {
        const char* given;
        const char* result;
        bool bad;
    };
    const tcase cases[] = {
        {"H30 K40", "E50 H30 K40", false},
        {"E50 H30", "E50 H30 K40", false},
        {"E50 K40", "E50 H30 K40", false},
        {"E100 K1", "E100 H99 K1", false},  // sqrt(9999) + 0.5 would reach the hypotenuse
        {"H100 K1", "E101 H100 K1", false}, // sqrt(10001) + 0.5 would equal a leg
        {"E50 H50 K40", "E50 H30 K40", false}, // a leg typed equal to the hypotenuse is recomputed
        {"E50 H30 K50", "E50 H30 K40", false},
        {"E50 H60", "E50 H60", true},
        {"E50 H50", "E50 H50", true},
        {"H30", "H30", false}, // two missing
        {"E50 H30 K41", "E50 H30 K41", false}, // nothing missing: nothing changes
    };
    for (const tcase& c : cases) {
        const solved r = solve("T48", c.given);
        EXPECT_EQ(dimstext(r.dims), c.result) << c.given;
        EXPECT_EQ(r.bad, c.bad) << c.given;
    }
}

TEST(LegClosure, EmptyHypotenuseSkippedOnce) {
    // Type 3 without B: C stays empty; with B it is closed. (The second group adds O.)
    EXPECT_EQ(dimstext(solve("3", "H12 K16").dims), "H12 K16");
    EXPECT_EQ(dimstext(solve("3", "B10 H12 K16").dims), "B10 C20 O26 H12 K16");
    // In single-dimension mode for C the skip is not set.
    EXPECT_EQ(solve("3", "H12 K16", {.solveone = true, .solvedim = 3}).dims[3], 20);
    // Type 7 without A skips C, unless in single-dimension mode.
    EXPECT_EQ(solve("7", "H12 K16 D30").dims[3], 0);
    EXPECT_EQ(solve("7", "A5 H12 K16 D30").dims[3], 20);
}

TEST(LegClosure, HalfWidthAndRiseRules) {
    // 25B: half of K in A is a leg of C: J, A; K becomes twice the leg found; A ends 0.
    EXPECT_EQ(dimstext(solve("25B", "C50 J30").dims), "C50 J30 K80");
    // Type 25 does the same with R and the legs C: H, R and E: H, R.
    EXPECT_EQ(dimstext(solve("25", "C50 H30").dims), "C50 E50 H30 K80");
    EXPECT_EQ(dimstext(solve("25", "H30 K80").dims), "C50 E50 H30 K80");
    // T18: R stands for O - H in D: J, R and is cleared.
    EXPECT_EQ(dimstext(solve("T18", "J40 O100 H30").dims), "D81 J40 O100 H30");
    // Without O the rise found becomes O - H.
    EXPECT_EQ(dimstext(solve("T18", "D50 J30 H10").dims), "D50 J30 O50 H10");
    // 74: half of K is the run of C; D copies C.
    EXPECT_EQ(dimstext(solve("74", "H30 K80").dims), "C50 D50 H30 K80");
}

TEST(LegClosure, DiagonalsWithAllowances) {
    // T4 with only H and K: B, C, D and E are all the diagonal with its allowances.
    std::int32_t x = 0;
    calcdiaglenallowance(5, 40, 60, x);
    const std::string b = std::to_string(x);
    EXPECT_EQ(dimstext(solve("T4", "H40 K60", {.bar = 5}).dims), "B" + b + " C" + b + " D" + b + " E" + b + " H40 K60");
    // T21: E from B and C, D half of B.
    calcdiaglenallowance(5, 30, 50, x);
    EXPECT_EQ(dimstext(solve("T21", "B30 C50", {.bar = 5}).dims), "B30 C50 D15 E" + std::to_string(x));
}

TEST(LegClosure, SlopedSideOfT4) {
    // H from B and K: sqrt((2 (B - 0.25))^2 - K^2), then again with the allowances.
    double a1 = 0, a2 = 0;
    const double first = std::floor(std::sqrt(std::pow(2 * (48 - 0.25), 2) - 60.0 * 60));
    diagallowances(5, first, 60, a1, a2);
    const auto h = static_cast<std::int32_t>(std::floor(std::sqrt(std::pow(2 * (48 - a1 - a2 - 0.25), 2) - 3600)));
    EXPECT_EQ(solve("T4", "B48 D48 K60", {.bar = 5}).dims[10], h);
    // K not below B + D: nothing.
    EXPECT_EQ(solve("T4", "B20 D20 K40", {.bar = 5}).dims[10], 0);
}

TEST(LegClosure, AlternativeNumbersAndSiteCodes) {
    // T11: E: H, K normally, C: H, K with the alternative numbering.
    EXPECT_EQ(dimstext(solve("T11", "H30 K40").dims), "E50 H30 K40");
    cfg.altbendnumbers = true;
    EXPECT_EQ(dimstext(solve("T11", "H30 K40").dims), "C50 H30 K40");
    cfg.altbendnumbers = false;
    // Type 19: D: J, K and B: F, H; with site code 101 D: H, K and B: H, K.
    // (The second group then adds O from the projections of B and D.)
    EXPECT_EQ(dimstext(solve("19", "F30 J30 H40 K40").dims), "B50 D50 F30 J30 O60 H40 K40");
    cfg.sitecode101 = true;
    EXPECT_EQ(dimstext(solve("19", "H30 K40").dims), "B50 D50 H30 K40");
}

TEST(LegClosure, CustomShapes) {
    // The stored triangle and formula replace the built-in rules of S24 (C: H, K; its O formula).
    add_shape("S24", {"EHK"}, {"O=A+B"});
    EXPECT_EQ(dimstext(solve("S24", "A10 B20 H30 K40").dims), "A10 B20 E50 O30 H30 K40");
    EXPECT_EQ(dimstext(solve("s24", "A10 B20 H30 K40").dims), "A10 B20 E50 O30 H30 K40")
        << "custom shapes are found in any case";

    // Two passes: a formula may use a value set by a later one; a zero value, a formula with no
    // "=" after its letter, a letter no dimension has and a triangle of other than three
    // letters set nothing; letters read in any case.
    add_shape("ZQ", {"EH", "ehk"}, {"A=G*2", "G=B+1", "C=B-B", "DA+B", "X=B"});
    EXPECT_EQ(dimstext(solve("ZQ", "B4 H30 K40").dims), "A10 B4 E50 G5 H30 K40");
    // A formula of a letter alone, or of a letter and "=" with nothing after, sets nothing
    // either, while the shape's sound formula is worked out.
    add_shape("ZR", {}, {"F", "F=", "D=B*3"});
    EXPECT_EQ(dimstext(solve("ZR", "B4 F7").dims), "B4 D12 F7");
}
