#include "bending/taglength.h"

#include "core/settings.h"
#include "core/state.h"
#include "bending/dims_fixture.h"
#include "store/shapetable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace tlv;
using tlv::test::dims_of;

namespace {

// The settings a row of the table runs under.
struct setup {
    bool cx = false;          // preference line 302
    bool altnumbers = false;  // preference line 289
    bool hoopless_d = false;  // preference line 500
    bool metric = false;
    bool roundinches = false; // preference line 15
};

struct tagcase {
    const char* type;
    const char* dims;
    setup s;
    const char* size;
    std::optional<std::int32_t> length; // nothing: the computation fails
};

void apply(const setup& s) {
    cfg.parmline302 = s.cx;
    cfg.altbendnumbers = s.altnumbers;
    cfg.parmline500 = s.hoopless_d;
    cfg.roundlengths = s.roundinches;
    app.metricmode = s.metric;
    app.imperialmode = !s.metric;
}

} // namespace

TEST(Calctaglen, RulesByBendType) {
    const setup imperial{}, cx{.cx = true}, alt{.altnumbers = true}, metric{.metric = true},
        rounding{.roundinches = true}, metricrounding{.metric = true, .roundinches = true},
        hoopd{.hoopless_d = true};
    const tagcase cases[] = {
        // The worked examples.
        {"T3 ", "O96 G24 K0", imperial, "#5", 324},
        {"CX ", "B48 A12", cx, "#5", 164},
        {"S11", "O40 H30 A12 G12", imperial, "#5", 102},
        {"T1 ", "A48 B24 C-4 D0", imperial, "#5", 72},
        // Sums of the positive dimensions; CX without line 302 is one of them.
        {"T1 ", "A48 B-6 C12", imperial, "#5", 60},
        {"CX ", "B48 A12", imperial, "#5", 60},
        {"ZZZ", "A1 B2 C3 D4 E5 F6 G7 J100 O100", imperial, "#5", 28},
        {"34 ", "A1 B2 C3 D4 E5 F6", imperial, "#5", 15},
        {"35 ", "A10 B20 J24", imperial, "#5", 54},
        {"35 ", "A10 B20 J24", alt, "#5", 30},
        // Type 46: under the alternate numbering A + B + C + D + G, else the default.
        {"46 ", "A1 B2 C3 D4 E100 G5", alt, "#5", 15},
        {"46 ", "A1 B2 C3 D4 E100 G5", imperial, "#5", 115},
        // Exact sums, negative dimensions included.
        {"10C", "A1 B2 C3", imperial, "#5", 9},
        {"T3E", "A10 C3 G5", imperial, "#5", 36},
        {"B10", "A1 B1 C1 D1 E1 F1 G1 J1 H1 K1 R1", imperial, "#5", 20},
        {"UX ", "A10 B-4", imperial, "#5", 16},
        {"555", "A40 B7", imperial, "#5", 40},
        // Curves and diagonals.
        {"T42", "H10 O20 K5", imperial, "#5", 56},
        {"T46", "F3 R4 A1 B1 C1 D1", imperial, "#5", 9},
        {"T50", "F3 R4 A1 B1 C1 D1 E1 J10", imperial, "#5", 41},
        {"S12", "O40 H30 K25 A12 G12", imperial, "#5", 97},
        {"S11", "O40 H19 A12 G12", imperial, "#5", 0},
        {"9FX", "J240 B10 C4 D6 A20 E8", imperial, "#5", 172},
        {"9FX", "J5 B10 C4 D6 A20 E8", metric, "#5", 172},
        // Hoops: the circle on O, or on O less the bar diameter (#8: 4 quarters) with line
        // 500; to a multiple of 4 mm in metric mode too.
        {"T3 ", "O96 G24", hoopd, "#8", 312},
        {"T3 ", "O1000", metric, "#5", 3140},
        {"T3A", "O96 K4 A10 G10", imperial, "#5", 324},
        // Spirals are floored: two flat turns of diameter 41 are 257.61.
        {"SP ", "B41 D96", imperial, "#5", 257},
        {"SPS", "B41 D96 E10 F5", imperial, "#5", 272},
        {"SPR", "B96 C30 H40 K20", imperial, "#5", 260},
        // Looped shapes: J spacings fill the free run a whole number of times.
        {"3D ", "O60 B5 K5 J10 A10 C3 D4 G10", imperial, "#5", 78},
        {"3D ", "O60 B5 K5 J12 A10 C3 D4 G10", imperial, "#5", 0},
        {"3A ", "O100 B10 K20 D10 J10 C5 A10 R96", imperial, "#5", 155},
        {"S4B", "O100 D10 E10 C5", imperial, "#5", 0},
        {"S4C", "O100 D10 C5", imperial, "#5", 0},
        // The length-rounding option: imperial only, to the inch with halves up.
        {"T1 ", "A325", rounding, "#5", 324},
        {"T1 ", "A326", rounding, "#5", 328},
        {"T1 ", "A325", metricrounding, "#5", 325},
        // A sum beyond 32 bits is a failed step.
        {"T1 ", "A2147483647 B1", imperial, "#5", std::nullopt},
        {"10C", "A2000000000", imperial, "#5", std::nullopt},
    };
    for (const tagcase& c : cases) {
        reset_all_state();
        apply(c.s);
        EXPECT_EQ(calctaglen(c.type, dims_of(c.dims), c.size), c.length) << c.type << " " << c.dims;
    }
}

TEST(Calctaglen, CodesAreComparedTrimmedWithTheirCase) {
    // "9F" with or without its padding is the 9F rule; "t3" is no hoop.
    const benddims d = dims_of("A1 B1 C1 D1 E1");
    EXPECT_EQ(calctaglen("9F ", d, "#5"), 9);
    EXPECT_EQ(calctaglen("9F", d, "#5"), 9);
    EXPECT_EQ(calctaglen(std::string("9F\0", 3), d, "#5"), 9);
    EXPECT_EQ(calctaglen("t3 ", dims_of("O96 G24"), "#5"), 24);
    // The SP rule applies to SP as stored, blank-padded.
    EXPECT_EQ(calctaglen("SP ", dims_of("B41 D96"), "#5"), 257);
}

TEST(Calctaglen, CustomShapesOverrideTheBuiltInRule) {
    shapetable.resize(3);
    shapetable[1].shapetype = "T1";
    shapetable[1].shapeform1 = "2 x a";
    shapetable[1].shapeform2 = "+B";
    shapetable[2].shapetype = "ZZ1";
    const benddims d = dims_of("A10 B-5");
    EXPECT_EQ(calctaglen("T1 ", d, "#5"), 15); // 2 x 10 - 5
    // A blank formula is A+B+C+D+E+F+G through the evaluator: negative values count.
    EXPECT_EQ(calctaglen("ZZ1", d, "#5"), 5);
    // Without the shape table the built-in default skips the negative B.
    shapetable.clear();
    EXPECT_EQ(calctaglen("T1 ", d, "#5"), 10);
}

TEST(Calctaglen, ExactSumRulesFoundByTheWholeCodeAndCheckedAtEveryStep) {
    const benddims d = dims_of("A1 B2 C3 D4 E5 F6 G7 J8 O9 H10 K11 R12");
    const struct {
        std::string type;
        benddims dims;
        std::optional<std::int32_t> length;
    } cases[] = {
        // B1 and B10 are rules of their own; B100, a longer code, has none: the positive sum.
        {"B1 ", d, 61},
        {"B10", d, 92},
        {"B100", d, 28},
        {"B", d, 28},
        {std::string("B10\0", 4), d, 92},
        {" T3C", d, 23},
        {"T3C\xC9", d, 28},
        {"10c", d, 28},
        // A running total beyond 32 bits fails even where the last term would bring it back.
        {"84 ", dims_of("A2000000000 B2000000000 C-2000000000"), std::nullopt},
        {"84 ", dims_of("A2000000000 B-2000000000 C2000000000"), 2000000000},
        {"T1 ", dims_of("A2000000000 B-5 C147483647"), 2147483647},
        {"T1 ", dims_of("A2000000000 B-5 C147483648"), std::nullopt},
        // A term beyond 32 bits fails though the sum of the others is small.
        {"10C", dims_of("A1073741824 B-1073741824"), std::nullopt},
    };
    for (const auto& c : cases) {
        reset_all_state();
        EXPECT_EQ(calctaglen(c.type, c.dims, "#5"), c.length) << c.type;
    }
}
