/*
 * Checks the frame around the bend rules: how a type code maps to a number, when a typed overall
 * length is kept, how a single dimension is solved, and what happens to units and sizes on entry.
 * Two paths are used: solve calls solvebenddimensions directly, while solve_entry goes through
 * solvedimsandround, which also cuts metric lengths and converts bar sizes. Both change the type
 * and dimensions in place, and both depend on the flags in app and cfg at the time of the call.
 */
#include "bending/solver.h"

#include "core/settings.h"
#include "core/state.h"
#include "bending/solver_fixture.h"

#include <gtest/gtest.h>

using namespace tlv;
using namespace tlv::test;

namespace {

// The two flags are opposites and are switched together.
void metric_lengths() {
    app.imperialmode = false;
    app.metricmode = true;
}

// The entry on a line's dimensions.
solved solve_entry(std::string type, std::string_view dims, std::int16_t size = 4) {
    solved r{std::move(type), dims_of(dims), false};
    solvedimsandround(size, r.type, r.dims, r.bad, false, 0, false);
    return r;
}

} // namespace

// The number is not simply the leading digits: 12A gives 12 and 5A gives 5, but 12C and 5B give 0,
// as does a code that starts with a letter.
TEST(SolverFrame, TypeNumber) {
    const std::pair<const char*, int> cases[] = {{"9", 9},   {"9A", 9},  {"9B", 9},  {"37C", 37}, {"12A", 12},
                                                 {"12C", 0}, {"5B", 0},  {"5A", 5},  {"T1", 0},   {"S34", 0},
                                                 {"", 0},    {"3E", 3},  {"111", 111}};
    for (const auto& [type, number] : cases) EXPECT_EQ(bend_type_number(type), number) << type;
}

// Having a type number is not enough to get a rule: 12A maps to 12, yet it gets no O from C, E and
// K.
TEST(SolverFrame, TypesWithoutRulesKeepTheirDimensions) {
    for (const char* type : {"", "   ", "ZZ", "t1", "12A"})
        EXPECT_EQ(dimstext(solve(type, "A10 C10 E3 K5").dims), "A10 C10 E3 K5") << '"' << type << '"';
    // 12C has type number 0: its own rule O = C + K, not the O = C + K + E of type 12.
    EXPECT_EQ(dimstext(solve("12C", "C10 E3 K5").dims), "C10 E3 O15 K5");
    EXPECT_EQ(dimstext(solve("12", "C10 E3 K5").dims), "C10 E3 O18 K5");
}

TEST(SolverFrame, TypedOverallLengthSurvivesWithinOnePercent) {
    struct tcase {
        const char* dims;
        std::int32_t o;
    };
    // The one percent is taken of the typed O: a computed 990 is 10 off, which is 1 % of 1000 but
    // more than 1 % of 990, and the typed 1000 stays.
    const tcase cases[] = {
        {"C1000 K8 O1000", 1000},  // recomputed 1008: kept
        {"C1000 K10 O1000", 1000}, // exactly 1 %
        {"C1000 K11 O1000", 1011}, // 1.1 %: replaced
        {"C990 O1000", 1000},      // smaller by 1 %
        {"C1000 K8", 1008},        // nothing typed: nothing to restore
    };
    for (const tcase& c : cases) EXPECT_EQ(solve("12", c.dims).dims[9], c.o) << c.dims;
}

TEST(SolverFrame, SingleDimensionPreStep) {
    // Dimension 2 is B and 4 is D. The missing part is what the others leave of O: B = 100 - 30 -
    // 20 = 50, and for 6a D = 100 - 20 - 20 = 60.
    const solveoptions b{.solveone = true, .solvedim = 2};
    EXPECT_EQ(dimstext(solve("5", "D30 O100 K20", b).dims), "B50 D30 O100 K20");
    EXPECT_EQ(solve("5", "D30 O100", b).dims[2], 0) << "K empty: no B";
    EXPECT_EQ(dimstext(solve("6a", "B20 O100 K20", {.solveone = true, .solvedim = 4}).dims),
              "B20 D60 O100 K20") << "the listed types compare in any case";
    EXPECT_EQ(solve("5", "D30 O100 K20").dims[2], 0) << "only in single-dimension mode";
}

TEST(SolverEntry, MetricCutToFiveMillimetres) {
    metric_lengths();
    cfg.roundto5 = true;
    // The cut goes down, not to the nearest five: 34 becomes 30, though 35 is closer.
    EXPECT_EQ(dimstext(solve_entry("12", "C1000 E34 K200").dims), "C1000 E30 O1230 K200");
    EXPECT_EQ(dimstext(solve_entry("12", "C1000 E37 K200").dims), "C1000 E35 O1235 K200");
    // Counts are never cut.
    EXPECT_EQ(dimstext(solve_entry("9FX", "J1237").dims), "J1237");
    EXPECT_EQ(dimstext(solve_entry("SP", "D1237").dims), "D1237");
    // The exemption is by letter within a type: D of T99 is a count and stays, E is a length and
    // is cut.
    EXPECT_EQ(dimstext(solve_entry("T99", "D1237 E1237").dims), "D1237 E1235");
    EXPECT_EQ(dimstext(solve_entry("sp", "D1237").dims), "D1235") << "exact comparison";
    EXPECT_EQ(dimstext(solve_entry("SPR", "A1237 B1237 D1237 F1237 J1237 H1237", 0).dims),
              "A1237 B1237 D1237 F1237 J1237 H1235");
    // Imperial lengths are never cut; nor without preference line 362.
    app.imperialmode = true;
    app.metricmode = false;
    EXPECT_EQ(dimstext(solve_entry("", "A1237").dims), "A1237");
    metric_lengths();
    cfg.roundto5 = false;
    EXPECT_EQ(dimstext(solve_entry("", "A1237").dims), "A1237");
}

TEST(SolverEntry, SoftMetricSizeBecomesImperialBarNumber) {
    // T3F's H carries half the bar diameter: size 13 (soft metric) is bar #4.
    app.imperialsizes = false;
    // Sizes and lengths have separate flags, so only the size flags change here.
    app.softmetricsizes = true;
    EXPECT_EQ(dimstext(solve_entry("T3F", "O96", 13).dims), "C38 O96 H29 K29");
}

TEST(SolverEntry, DimensionZeroIsNotTouched) {
    // dims_of works by letter and letters start at index 1, so slot 0 is filled by hand. E at
    // index 5 is the diagonal of 30 and 40, which shows that the solver did run.
    benddims d = dims_of("H30 K40");
    d[0] = 55;
    std::string type = "T48";
    bool bad = false;
    solvedimsandround(4, type, d, bad, false, 0, false);
    EXPECT_EQ(d[0], 55);
    EXPECT_EQ(d[5], 50);
}
