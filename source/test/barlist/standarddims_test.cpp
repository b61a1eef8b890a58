// Standard dimensions of bent lines: which empty dimension of which type takes which
// standard value, with and without preference line 10.
#include "barlist/standarddims.h"

#include "core/settings.h"
#include "barlist/line_fixture.h"
#include "detailing/hooklengths.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

using test::add_shape;
using test::bar;

// The values are indexes into barline::dim, so the order matters: J is 8, O 9, H 10, K 11 and R
// 12, which is not alphabetical.
enum : std::int16_t { A = 1, B, C, D, E, F, G, J, O, H, K, R };

// The expected figures come from the hook table itself, so the tests fix which entry a dimension
// takes and not how long a hook is. Size 5 matches the #5 bars used throughout.
std::int32_t std_of(int n, const char* type, std::int16_t size = 5) {
    return hooklenforsize(static_cast<std::int16_t>(n), type, size, false);
}

struct filled {
    std::int32_t value;
    bool changed;
};

filled fill(barline line, std::int16_t n) {
    // Starts as true so that a call that fills nothing must clear the flag itself to pass. The
    // line is a copy, so the caller's stays as it was.
    bool changed = true;
    filldefaultdim(n, line, changed);
    return {line.dim[n], changed};
}

TEST(Filldefaultdim, LinesThatAreLeftAlone) {
    barline straight = bar("5", 1, "");
    barline held = bar("5", 1, "S1", "A30");
    barline unused = bar("5", 1, "S1"); // S1 has no J
    for (const auto& [line, n] : {std::pair{straight, A}, std::pair{held, A}, std::pair{unused, J}}) {
        barline copy = line;
        bool changed = true;
        filldefaultdim(n, copy, changed);
        // Comparing the whole line shows that no other dimension was touched either.
        EXPECT_EQ(copy, line);
        EXPECT_FALSE(changed);
    }
    EXPECT_EQ(fill(bar("5", 1, "S1"), 2).value, 0) << "B of a built-in type gets nothing";
}

TEST(Filldefaultdim, HooksAndTiesWithLineTen) {
    // The value and the flag are separate results. SPS, B2A, B12 and B17 take a standard borrowed
    // from another type's entry (S3, S4 or S8) and still report no change, while S9E borrows from
    // S4 and does report one.
    struct tcase {
        const char* type;
        std::int16_t n;
        std::int32_t value;
        bool changed;
    } const cases[] = {
        {"S1", A, std_of(A, "S1"), true},
        {"T1", G, std_of(G, "T1"), true},
        {"T3", A, 0, false},
        {"T3", G, 0, false},
        {"T22", A, 7, true},
        {"T22", G, 7, true},
        {"T23", G, 7, true},
        {"T24", G, 7, true},
        {"T23", A, std_of(A, "T23"), true},
        {"S2", H, std_of(H, "S2"), true},
        {"B11", H, std_of(H, "B11"), true},
        {"T24", H, 0, false},
        {"26B", H, 0, false},
        {"5A", J, std_of(J, "5A"), true},
        {"3D", J, 0, false},
        {"19", J, 0, false},
        {"34", J, 0, false},
        {"T18", J, 0, false},
        {"S9E", J, 0, false},
        {"S9E", R, std_of(A, "S4"), true},
        {"SPS", E, std_of(A, "S3"), false},
        {"SPS", F, std_of(A, "S3"), false},
        {"B2A", O, std_of(A, "S4"), false},
        {"B12", K, std_of(A, "S4"), false},
        {"B17", K, std_of(J, "S8"), false},
    };
    for (const auto& c : cases) {
        const filled f = fill(bar("5", 1, c.type), c.n);
        EXPECT_EQ(f.value, c.value) << c.type << " " << c.n;
        EXPECT_EQ(f.changed, c.changed) << c.type << " " << c.n;
    }
    // If the hook table were empty, the borrowed values would all be 0 and those cases would pass
    // without proving anything. The next check keeps the two sources for K, S8 for B17 and S4 for
    // B12, distinguishable.
    EXPECT_NE(std_of(A, "S3"), 0) << "the figures above are not all 0";
    EXPECT_NE(std_of(J, "S8"), std_of(A, "S4"));
}

TEST(Filldefaultdim, WithoutLineTenOnlyTheUnconditionalRulesFill) {
    cfg.parmline10 = true; // line 10 is not Y
    for (const auto& [type, n] : {std::pair{"S1", A}, std::pair{"T1", G}, std::pair{"5A", J}, std::pair{"S2", H},
                                  std::pair{"S9E", R}, std::pair{"T22", A}}) {
        // These types are filled in the test above, so a 0 here comes from the setting alone; even
        // the fixed 7 of T22 depends on it.
        const filled f = fill(bar("5", 1, type), n);
        EXPECT_EQ(f.value, 0) << type << " " << n;
        EXPECT_FALSE(f.changed);
    }
    EXPECT_EQ(fill(bar("5", 1, "SPS"), E).value, std_of(A, "S3"));
    EXPECT_EQ(fill(bar("5", 1, "B2A"), O).value, std_of(A, "S4"));
    EXPECT_EQ(fill(bar("5", 1, "B17"), K).value, std_of(J, "S8"));
    const filled f = fill(bar("5", 1, "4A", "B30"), F);
    EXPECT_EQ(f.value, 30) << "F of 4A repeats B";
    EXPECT_TRUE(f.changed);
}

TEST(Filldefaultdim, EqualHooksOfTheListedTypes) {
    const std::int32_t g = std_of(G, "S1");
    // Keeps g - 6 above 0 so that the A typed below is a real dimension and does not read as
    // empty.
    ASSERT_GT(g, 6);
    auto g_for = [](const char* type, std::string a) { return fill(bar("5", 1, type, a), G).value; };
    // When A is filled and close to the standard for G, G copies A so that both hooks come out
    // equal, whether A is shorter or longer. At 6 apart the hooks are taken as meant to differ.
    EXPECT_EQ(g_for("S1", "A" + std::to_string(g - 2)), g - 2) << "2 apart: G takes A";
    EXPECT_EQ(g_for("S1", "A" + std::to_string(g + 4)), g + 4) << "4 apart";
    EXPECT_EQ(g_for("S1", "A" + std::to_string(g - 6)), g) << "6 apart: the standard stays";
    EXPECT_EQ(g_for("S1", ""), g) << "A empty";
    EXPECT_EQ(g_for("T1", "A" + std::to_string(std_of(G, "T1") - 1)), std_of(G, "T1") - 1);
    const std::int32_t g2 = std_of(G, "2");
    ASSERT_GT(g2, 2);
    // The same distance of 2 that makes G follow A for S1 has no effect here.
    EXPECT_EQ(g_for("2", "A" + std::to_string(g2 - 2)), g2) << "type 2 is not in the list";
}

TEST(Filldefaultdim, CustomShapesTakeTheirOwnStandard) {
    shaperec& s = add_shape("ZZ1", "", "ABG");
    // Gives the shape its own entry for A only. B and G are among its dimensions but have none, so
    // they show what happens without one.
    s.shapex4[1] = "A90";
    const filled a = fill(bar("5", 1, "ZZ1"), A);
    EXPECT_EQ(a.value, hooklenforsize(A, "ZZ1", 5, false));
    EXPECT_NE(a.value, 0);
    EXPECT_FALSE(a.changed) << "a custom shape's own value does not set the flag";
    EXPECT_EQ(fill(bar("5", 1, "ZZ1"), B).value, 0) << "no own value for B, and the table gives B nothing";
    // Without an own value for G the table's rule for G applies.
    const filled g = fill(bar("5", 1, "ZZ1"), G);
    EXPECT_EQ(g.value, hooklenforsize(G, "ZZ1", 5, false));
    EXPECT_TRUE(g.changed);
}

} // namespace
} // namespace tlv
