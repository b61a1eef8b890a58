/*
 * Checks the turns and the overall height the solver works out for spirals. Turns come from height
 * A and pitch C and go into D; for SPR the height O is summed from zones of turns. In imperial
 * mode a turn count is stored as 48 a turn, in metric mode as the plain number, so the unit flags
 * must be set before a case is solved. Cases without a question use solve; those where the user
 * may refuse the new turns go through solve_entry.
 */
#include "bending/spirals.h"

#include "core/settings.h"
#include "core/state.h"
#include "bending/solver_fixture.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace tlv;
using namespace tlv::test;

namespace {

constexpr const char* question_title = "Spiral Turns Appear Incorrect - WARNING!";

void metric_lengths() {
    app.imperialmode = false;
    app.metricmode = true;
}

// The entry, as the line computation calls it.
solved solve_entry(std::string type, std::string_view dims, bool warnings) {
    solved r{std::move(type), dims_of(dims), false};
    solvedimsandround(4, r.type, r.dims, r.bad, false, 0, warnings);
    return r;
}

} // namespace

TEST(SpiralTurns, FromHeightAndPitch) {
    struct tcase {
        const char* type;
        const char* given;
        std::int32_t d;
    };
    // A started pitch counts as a whole one, and three turns are added: A 481 over C 24 is 20.04,
    // taken as 21, so 24 turns or 1152.
    const tcase cases[] = {
        {"SP", "A480 B96 C24", 1104},     // (int(20 + 0.999) + 3) x 48
        {"SP", "A480 B96 C24 D960", 960}, // 20 turns: within 3 turns and 40 %
        {"SPS", "A481 B96 C24", 1152},    // 24 turns
        {"T99", "A480 B96", 0},           // no pitch: nothing
        {"T99", "A480 C24", 0},           // no diameter
        {"sp", "A480 B96 C24", 0},        // exact comparison
    };
    for (const tcase& c : cases) EXPECT_EQ(solve(c.type, c.given).dims[4], c.d) << c.type << " " << c.given;
    // Typed turns that deviate are replaced silently without warnings.
    EXPECT_EQ(solve("SP", "A480 B96 C24 D480").dims[4], 1104);
    metric_lengths();
    EXPECT_EQ(solve("SP", "A3000 B600 C150").dims[4], 23);
}

TEST(SpiralTurns, DeviatingTurnsAreAskedAbout) {
    scripted_dialogs dialogs;
    // The question speaks of whole turns, not of the stored values: D 480 is 10 turns and 1104 is
    // 23.
    dialogs.expect_message("Warning: Bad Spiral line. Okay to modify turns from  10 to 23", vbYes, question_title,
                           vbYesNo + vbExclamation);
    EXPECT_EQ(solve_entry("SP", "A480 B96 C24 D480", true).dims[4], 1104);

    dialogs.expect_message("Okay to modify turns from  10 to 23", vbNo, question_title);
    const solved kept = solve_entry("SP", "A480 B96 C24 D480", true);
    // Answering no leaves the typed D and the other dimensions as they were.
    EXPECT_EQ(dimstext(kept.dims), "A480 B96 C24 D480");

    metric_lengths();
    dialogs.expect_message("Okay to modify turns from  10 to 23", vbNo, question_title);
    EXPECT_EQ(solve_entry("SP", "A3000 B600 C150 D10", true).dims[4], 10);
    ASSERT_EQ(dialogs.messages().size(), 3u);
    // The script above matches only part of the text, so the full wording is compared here.
    EXPECT_EQ(dialogs.messages()[2], "Warning: Bad Spiral line. Okay to modify turns from  10 to 23");
}

TEST(SpiralTurns, TooManyTurnsClearD) {
    metric_lengths();
    scripted_dialogs dialogs;
    dialogs.expect_message("THERE ARE TOO MANY TURNS IN THIS SPIRAL", vbOK);
    EXPECT_EQ(solve("SP", "A40000 B600 C1 D5", {.warnings = false}).dims[4], 0)
        << "no question without warnings, no warning either";
    // The scripted message is still waiting, which proves that the silent call showed none; the
    // next call uses it up.
    EXPECT_EQ(dialogs.remaining(), 1u);
    EXPECT_EQ(solve("SP", "A40000 B600 C1", {.warnings = true}).dims[4], 0);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0], "   THERE ARE TOO MANY TURNS IN THIS SPIRAL   \r   MUST SET THE NUMBER OF TURNS = TO ZERO    ");
    // Imperial: the limit is on the turns times 48 (666 turns fit, 667 do not).
    app.imperialmode = true;
    app.metricmode = false;
    // With pitch 1 the turns are A + 3: A 663 gives 666, stored as 31968, and A 664 gives 667,
    // which would be 32016 and is cleared to 0.
    EXPECT_EQ(solve("SP", "A663 B96 C1").dims[4], 666 * 48);
    EXPECT_EQ(solve("SP", "A664 B96 C1").dims[4], 0);
}

// O adds up turns times pitch. A 96 and J 96 are two closed turns each, 4 x 2.5 = 10, and B 480 is
// ten turns at 24, 240, together 250. The next case adds D x E, 2 x 16, and F x G, 1 x 8.
TEST(SpiralHeight, RectangularSpiral) {
    // Bar #5: the closed finishing turns are 2.5 quarter inches a turn.
    EXPECT_EQ(solve("SPR", "A96 B480 C24 J96", {.bar = 5}).dims[9], 250);
    EXPECT_EQ(solve("SPR", "A96 B480 C24 D96 E16 F48 G8 J96", {.bar = 5}).dims[9], 250 + 32 + 8);
    metric_lengths();
    // A closed turn of bar #5 is 15.875 mm, so four make 63.5; the sum 1563.5 is rounded to 1564.
    EXPECT_EQ(solve("SPR", "A2 B10 C150 J2", {.bar = 5}).dims[9], 1564); // 63.5 + 1500
    // O is always recomputed (a typed O within 1 % survives).
    EXPECT_EQ(solve("SPR", "A2 B10 C150 J2 O1570", {.bar = 5}).dims[9], 1570);
    EXPECT_EQ(solve("SPR", "A2 B10 C150 J2 O2000", {.bar = 5}).dims[9], 1564);
}
