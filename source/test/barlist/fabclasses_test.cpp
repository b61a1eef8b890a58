// Fabrication classes: untagged stock bars, the stirrup-bender rule sets, one customer's own
// stirrup-bender test, the bending class of a list, whole feet and the note after its dash.
#include "barlist/fabclasses.h"

#include "core/settings.h"
#include "core/state.h"
#include "barlist/line_fixture.h"
#include "common/altsize.h"
#include "common/material_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

using test::bar;

// Sets up the materials these tests look up by size, and shortens the making and judging of lines.
// Size 7 is not in the table, and CHAIR is there as a material that is not a rebar.
class fabclasses_test : public ::testing::Test {
  protected:
    temp_drive drive{"C"};
    fabclasses_test() {
        // Declared outside the loop because CHAIR takes the next free number, 6, after the five
        // bar sizes.
        int i = 1;
        for (const char* size : {"3", "4", "5", "6", "8"}) test::put_material(i++, "R", "I", size);
        test::put_material(i, "A", "I", "CHAIR");
    }
    // A line of the size and type with its tag length and legs (quarter inches).
    static barline line(const char* size, const char* type, std::int32_t taglen, std::string_view legs = "") {
        barline b = bar(size, 1, type, legs);
        b.taglen = taglen;
        return b;
    }
    // Fixes the last two flags for the imperial tests. The first of them says that lengths are
    // quarter inches; the metric test passes false there and so calls isstirrupbenderline
    // directly.
    static bool stirrup(const barline& b, std::int32_t ruleset) { return isstirrupbenderline(b, ruleset, true, true); }
};

// The limit is 128 quarter inches, or 2-8, and is itself allowed. The tag length of 500 does not
// matter while a cut length is set; only a cut length of 0 lets the tag length decide.
TEST_F(fabclasses_test, RuleSetTwoByCutLength) {
    barline b = line("5", "17", 500, "B48 C96 D48");
    b.cutlen = 128;
    EXPECT_TRUE(stirrup(b, 2));
    b.cutlen = 129;
    EXPECT_FALSE(stirrup(b, 2));
    b.cutlen = 0;
    b.taglen = 128;
    EXPECT_TRUE(stirrup(b, 2)) << "no cut length: the tag length";
    EXPECT_FALSE(stirrup(line("CHAIR", "", 10), 2)) << "not a rebar";
}

// Straight bars are limited by size: 120 (2-6) for #3 and 144 (3-0) for #4, while #5 fails even at
// 96. A bent #4 is judged by its B leg, so a tag length of 300 passes with B at 120 and fails with
// B at 121. Types 10 and S4A fail with a B of 96, which shows that the type excludes them and not
// the length.
TEST_F(fabclasses_test, RuleSetOne) {
    struct tcase {
        const char* what;
        barline b;
        bool result;
    } const cases[] = {
        {"straight #3 of 2-6", line("3", "", 120), true},
        {"straight #3 of 2-6 1/4", line("3", "", 121), false},
        {"straight #4 of 3-0", line("4", "", 144), true},
        {"straight #4 of 3-0 1/4", line("4", "", 145), false},
        {"straight #5", line("5", "", 96), false},
        {"bent #4", line("4", "17", 300, "B120 C96 D48"), true},
        {"bent #4 with B of 2-6 1/4", line("4", "17", 300, "B121 C96 D48"), false},
        {"bent type 10", line("4", "10", 300, "B96"), false},
        {"bent type S4A", line("4", "S4A", 300, "B96"), false},
        {"bent #5", line("5", "17", 300, "B96"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(stirrup(c.b, 1), c.result) << c.what;
}

// The limits here are 4-6, which is 216 quarter inches, and 6 ft, which is 288. The rows sit just
// past the first (217) and beyond the second (300), and each failing row differs from an accepted
// line by the property named in its text.
TEST_F(fabclasses_test, RuleSetThree) {
    struct tcase {
        const char* what;
        barline b;
        bool result;
    } const cases[] = {
        {"a known bent type", line("5", "17", 200, "B48 C96 D48"), true},
        {"type 17 above 4 ft 6 in", line("5", "17", 217, "B48 C96 D48"), false},
        {"a leg above 4 ft 6 in", line("5", "S1", 400, "B217"), false},
        {"type 17 with a leg above 6 ft", line("5", "17", 200, "B48 C300 D48"), false},
        {"type 2 with a leg above 6 ft", line("5", "2", 200, "A300 B48"), false},
        {"types 25 and 26", line("5", "26A", 200, "B48"), false},
        {"an unknown type", line("5", "ZZ9", 200, "B48"), false},
        {"size 6", line("6", "17", 200, "B48"), false},
        {"straight", line("5", "", 100), false},
    };
    for (const auto& c : cases) EXPECT_EQ(stirrup(c.b, 3), c.result) << c.what;
    barline labelled = line("5", "17", 200, "B48 C96 D48");
    // The same line passes as the first row above, so the labor code alone makes it fail.
    labelled.lab = "X";
    EXPECT_FALSE(stirrup(labelled, 3)) << "a labor code";
}

// Each rule set has its own measure, and several rows set a large length that must be ignored: T3
// is judged by O, so K2000 does no harm, and rule set 6 takes a bent #6 whatever its legs. For S1
// in rule set 7 the area counts: B192 by C120 is 48 by 30 inches = 1440, over 1296, while B160 by
// C120 is 40 by 30 = 1200. Rule sets 0 and 10 accept nothing, not even a straight #3 of 24.
TEST_F(fabclasses_test, RuleSetsFourToNine) {
    struct tcase {
        const char* what;
        std::int32_t ruleset;
        barline b;
        bool result;
    } const cases[] = {
        {"straight up to 2-6", 4, line("8", "", 120), true},
        {"straight beyond 2-6", 4, line("8", "", 121), false},
        {"group B with short legs", 4, line("4", "S1", 300, "A24 B168 C72 D168"), true},
        {"group B with both legs up to 2-6", 4, line("4", "S1", 300, "A100 B120 C110 D120"), true},
        {"group B with a long leg", 4, line("4", "S1", 300, "A24 B169 C72"), false},
        {"group B without legs", 4, line("4", "S1", 300), false},
        {"short cut length", 5, line("8", "", 95), true},
        {"spirals", 5, line("4", "SP", 3000, "A2000"), true},
        {"T3 by O", 5, line("4", "T3", 3000, "O168 K2000"), true},
        {"T3 with a long O", 5, line("4", "T3", 3000, "O169"), false},
        {"other S-types by their longest leg", 5, line("4", "S9E", 3000, "A168 B100"), true},
        {"type 1 by B", 5, line("3", "1", 3000, "A20 B168"), true},
        {"type 1 with a long B", 5, line("4", "1", 3000, "B169"), false},
        {"bent up to size 6", 6, line("6", "17", 3000, "B2000"), true},
        {"bent of size 8", 6, line("8", "17", 300, "B48"), false},
        {"straight #3 to #6 up to 4 ft", 7, line("6", "", 192), true},
        {"straight #6 for rule set 8", 8, line("6", "", 192), false},
        {"longer than 40 ft", 8, line("8", "", 1921), true},
        {"type 20 of #4 with a long B", 7, line("4", "20", 500, "B148 C192 D144"), false},
        {"type 20 of #4", 7, line("4", "20", 500, "B144 C192 D144"), true},
        {"type 2 of #6 with a short B", 7, line("6", "2", 500, "A200 B96 C212 D212"), true},
        {"type 1 with two hooks", 8, line("5", "1", 500, "A24 B96 G24"), false},
        {"S1 beyond 1296 square inches", 7, line("4", "S1", 500, "B192 C120 D192"), false},
        {"S1 within", 7, line("4", "S1", 500, "B160 C120 D160"), true},
        {"a bent #8", 9, line("8", "17", 300, "B48"), false},
        {"a straight #8 of 2 ft", 9, line("8", "", 96), true},
        {"a bent #4", 9, line("4", "17", 3000, "B2000"), true},
        {"no rule set", 0, line("3", "", 24), false},
        {"an unknown rule set", 10, line("3", "", 24), false},
    };
    for (const auto& c : cases) EXPECT_EQ(stirrup(c.b, c.ruleset), c.result) << c.what;
}

// Leg lengths in millimetres are converted before the limit of 120 is applied: 762 / 25.4 * 4 =
// 120 passes, and 770 gives 121.3, which counts as 121 and fails. The mode is set in app as well
// as passed as an argument, so that both agree.
TEST_F(fabclasses_test, MetricLinesAreJudgedInQuarterInches) {
    app.imperialmode = false;
    app.metricmode = true;
    EXPECT_TRUE(isstirrupbenderline(line("4", "17", 1000, "B762 C300"), 1, false, true)) << "762 mm is 120";
    EXPECT_FALSE(isstirrupbenderline(line("4", "17", 1000, "B770 C300"), 1, false, true)) << "770 mm is 121";
}

TEST_F(fabclasses_test, CustomersAutomaticStirrupBender) {
    const barline fits = line("4", "1", 300, "A120 B600 G120");
    // Must run before the switch is turned on: the same line is refused here and accepted in the
    // first row below, so the switch alone makes the difference.
    EXPECT_FALSE(isautostirrupline(fits, 0, true, true)) << "customer switch 38 only";
    app.custswitch38 = true;
    // Only #4 bars of certain bent types qualify. Hooks may reach 120 (2-6): A and G on type 1, B
    // and D on type 17. Other legs may reach 21 ft, or 21 * 48 = 1008, so C1008 passes and B1009
    // fails.
    struct tcase {
        const char* what;
        barline b;
        bool result;
    } const cases[] = {
        {"hooks up to 2-6", fits, true},
        {"a long hook", line("4", "1", 300, "A121 B600"), false},
        {"type 17 by B and D", line("4", "17", 300, "A500 B120 C1008 D120"), true},
        {"type 17 with a long D", line("4", "17", 300, "B120 D121"), false},
        {"a leg over 21 ft", line("4", "2", 300, "A24 B1009"), false},
        {"size 5", line("5", "1", 300, "A24"), false},
        {"another type", line("4", "S1", 300, "A24"), false},
        {"straight", line("4", "", 300), false},
    };
    for (const auto& c : cases) EXPECT_EQ(isautostirrupline(c.b, 0, true, true), c.result) << c.what;
    // The customer switch set above is still on at this point, so the rule set is checked with
    // both settings active.
    cfg.parmline310 = 3;
    EXPECT_TRUE(stirrup(line("4", "S10", 200, "B120 C60 D120"), 3)) << "rule set 3 accepts it";
}

TEST_F(fabclasses_test, UntaggedStockBarsOfTheDefaultBundlingFile) {
    std::string file;
    for (int row = 1; row <= 30; ++row)
        for (int v = 1; v <= 18; ++v) file += (row == 3 && v == 9) ? "50\r\n" : (row == 3 && v == 10) ? "20-0\r\n" : "\r\n";
    drive.write_file("C:\\TALVERN\\DATA\\BUNDLING\\default", file);
    // Result 1 is a stock bar, 2 a line for the stirrup bender and 0 neither. The stock length
    // 20-0 is 20 * 48 = 960 and has to match exactly: 959 gives 0. At 144 the straight #4 meets
    // the limit of rule set 1 and gives 2.
    EXPECT_EQ(untaggedlinekind(line("4", "", 960), 0, true, true), 1) << "a #4 of 20 ft, whatever the rule set";
    EXPECT_EQ(untaggedlinekind(line("4", "", 959), 0, true, true), 0);
    EXPECT_EQ(untaggedlinekind(line("4", "", 959), 1, true, true), 0);
    EXPECT_EQ(untaggedlinekind(line("4", "", 144), 1, true, true), 2);
}

// A letter comes back only when every bar line agrees; a mix of heavy and light, or a single
// straight line, gives an empty text. Comment lines are passed over. Each list starts with an
// empty barline because element 0 is not a line, so the last case is a list with no lines at all.
TEST_F(fabclasses_test, BendClassOfAList) {
    barline comment{};
    comment.code = "C";
    const barline heavy = line("5", "17", 300);
    const barline light = line("5", "S1", 300);
    using lines = std::vector<barline>;
    EXPECT_EQ(listbendclassletter(lines{barline{}, comment, heavy, comment, heavy}), "H");
    EXPECT_EQ(listbendclassletter(lines{barline{}, light, light}), "L");
    EXPECT_EQ(listbendclassletter(lines{barline{}, heavy, light}), "");
    EXPECT_EQ(listbendclassletter(lines{barline{}, comment}), "");
    EXPECT_EQ(listbendclassletter(lines{barline{}, line("5", "", 300), heavy}), "") << "a straight line";
    EXPECT_EQ(listbendclassletter(lines{barline{}}), "");
}

// Halves go to the even number: 984 / 48 = 20.5 gives 20, but 1032 / 48 = 21.5 gives 22. Metric
// lengths count 300 mm to the foot, so 12000 gives 40; with 304.8 it would be 39.
TEST(Lengthtofeet, QuarterInchesAndMillimetres) {
    struct tcase {
        std::int32_t length;
        bool imperial;
        std::int32_t feet;
    } const cases[] = {
        {960, true, 20},   {984, true, 20},   {1032, true, 22},  {1439, true, 30},
        {6000, false, 20}, {9000, false, 30}, {12000, false, 40}, {18000, false, 60},
    };
    for (const auto& c : cases) EXPECT_EQ(lengthtofeet(c.length, c.imperial), c.feet) << c.length;
}

// The first dash counts, so "A-B-C" gives "B-C", and the text ends at the comma with its outer
// blanks removed. A note without a dash comes back whole, while one ending in a dash gives
// nothing.
TEST(Notetextafterdash, AfterTheDashBeforeTheComma) {
    struct tcase {
        const char* note;
        const char* text;
    } const cases[] = {
        {"X-12,34", "12"}, {"ABC", "ABC"}, {"ABC-", ""}, {"A-B-C", "B-C"}, {" 5 - 7 , x", "7"}, {"", ""},
    };
    for (const auto& c : cases) {
        barline b{};
        // For the empty note the comment is left as a new barline has it, so that row also covers
        // a line whose comment was never set.
        if (*c.note) b.comment = c.note;
        EXPECT_EQ(notetextafterdash(b), c.text) << "'" << c.note << "'";
    }
}

} // namespace
} // namespace tlv
