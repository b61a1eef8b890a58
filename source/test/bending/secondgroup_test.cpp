/*
 * Checks how the dimension solver treats curved bars: whether an arc ends as type 9, 37 or 9A, and
 * which of arc length, chord, rise and radius are filled in from the others. The cases go through
 * solve, which turns letters into dimensions, calls the solver and returns the type and dimensions
 * as it left them. The globals app and cfg choose units and numbering, so a test sets them before
 * it solves; message boxes are scripted before the call that raises them.
 */
#include "bending/secondgroup.h"

#include "core/settings.h"
#include "core/state.h"
#include "bending/solver_fixture.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace tlv;
using namespace tlv::test;

TEST(ArcRules, OverHalfTheCircleBecomesCurvedBar) {
    scripted_dialogs dialogs;
    dialogs.expect_message("ARCLENGTH OVER HALF THE CIRCUMFERENCE:", vbOK);
    const solved r = solve("9", "B1600 R480", {.warnings = true});
    EXPECT_EQ(r.type, "37");
    // Half the circle of R 480 is 1507.96, so B 1600 is over it. O becomes the full diameter 2R,
    // and H the rise R x (1 - cos(B / 2R)), 525.9 cut to 525.
    EXPECT_EQ(dimstext(r.dims), "B1600 O960 H525 R480");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0], "   ARCLENGTH OVER HALF THE CIRCUMFERENCE:    \r   MUST CHANGE FROM TYPE 9 TO TYPE 37        ");
}

TEST(ArcRules, TypeChangesWithoutWarnings) {
    EXPECT_EQ(solve("9", "B1600 R480").type, "37");
    cfg.altbendnumbers = true;
    EXPECT_EQ(solve("9", "B1600 R480").type, "9A");
    // The limit checks below expect the number 37 again, which the alternate numbering would turn
    // into 9A.
    cfg.altbendnumbers = false;
    // Half the circle of R 1000 is 3141.59.
    const solved under = solve("9", "B3141 R1000");
    EXPECT_EQ(under.type, "9");
    EXPECT_EQ(solve("9", "B3142 R1000").type, "37");
    // Type 9 completes its arc: B, R give the chord O and the rise H.
    EXPECT_EQ(dimstext(solve("9", "B1000 R1000").dims), "B1000 O959 H122 R1000");
}

TEST(ArcRules, UnderHalfTheCircleBecomesType9) {
    scripted_dialogs dialogs;
    dialogs.expect_message("ARCLENGTH UNDER HALF THE CIRCUMFERENCE", vbOK);
    const solved r = solve("37", "B1000 R480", {.warnings = true});
    EXPECT_EQ(r.type, "9");
    EXPECT_EQ(dimstext(r.dims), dimstext(solve("9", "B1000 R480").dims)) << "then the type-9 completion";
    EXPECT_NE(r.dims[9], 0);
    // The 37 group keeps its type and gets nothing.
    const solved a = solve("37A", "B1000 R480", {.warnings = true});
    EXPECT_EQ(a.type, "37A");
    EXPECT_EQ(dimstext(a.dims), "B1000 R480");
}

// H gives an arc only between R and 2R; at exactly R or 2R nothing is filled in. For H 700 the arc
// is 1965.04, cut to B 1965, and the rise worked back from that B is 699.98, so H itself drops to
// 699.
TEST(ArcRules, CurvedBarFromItsHeight) {
    EXPECT_EQ(dimstext(solve("37", "H700 R480").dims), "B1965 O960 H699 R480");
    EXPECT_EQ(dimstext(solve("37", "H960 R480").dims), "H960 R480");
    EXPECT_EQ(dimstext(solve("37", "H480 R480").dims), "H480 R480");
    EXPECT_EQ(dimstext(solve("9A", "H700 R480").dims), "B1965 O960 H699 R480");
}

TEST(ArcRules, OtherCurvedTypes) {
    struct tcase {
        const char* type;
        const char* given;
        const char* result;
    };
    // Results are not all rounded alike: C 314 gives R 99.95, cut to 99, while S12 rounds R and
    // still takes B from O (pi x 12.5 is 39, where R 12 would give 38).
    const tcase cases[] = {
        {"9C", "K120 R100", "B129 H20 K120 R100"},
        {"9F", "C129 R100", "C129 O120 H20 R100"},
        {"80", "O120 R100", "C129 O120 H20 R100"},
        {"9FX", "A10 D20 E10 J144 O100", "A10 D20 E10 J144 O100 K360"},
        {"S12", "O25", "B39 O25 R12"}, // 12.5 to the even 12
        {"S12", "O27", "B42 O27 R14"},
        {"S16", "R10", "B31 O20 R10"},
        {"10C", "R100", "C314 R100"},
        {"10C", "C314", "C314 R99"},
        {"10", "B100", "B100 O62 R31"}, // O from R, not 64 from B
        {"10", "O100", "B157 O100 R50"},
        {"13", "D12 R20", "D12 O32 R20"},
        {"13B", "D12 R20", "D12 R20"},
        {"9a", "B1600 R480", "B1600 R480"}, // matches 9A only in any case: no rule
    };
    for (const tcase& c : cases) EXPECT_EQ(dimstext(solve(c.type, c.given).dims), c.result) << c.type << " " << c.given;
    EXPECT_EQ(solve("9a", "B1600 R480").type, "9a");

    // In metric mode J is the number of turns itself, in imperial mode 48 a turn: J 3 here and J
    // 144 above are both three turns and give the same K 360.
    app.imperialmode = false;
    app.metricmode = true;
    EXPECT_EQ(dimstext(solve("9FX", "A10 D20 E10 J3 O100").dims), "A10 D20 E10 J3 O100 K360");
}
