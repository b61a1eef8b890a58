// The diagonal bars at a panel's opening corners (the choices dialog, one corner's bar, the
// list of all of them) and the notes of extra bars and of bars on each face.
#include "detailing/panlopenings.h"

#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <map>

namespace tlv {
namespace {

// An input that is not listed keeps the value a default barline gives it, so each test names just
// the inputs its case depends on.
barline panl(std::map<int, std::int32_t> inputs) {
    barline b;
    b.code = "PANL";
    for (const auto& [k, v] : inputs) b.dfinputs[k] = v;
    return b;
}

// Two openings (1 and 2) on a panel 480 x 480.
barline twoopenings() {
    // Inputs 1 and 2 are the panel's sides. Each opening then takes four inputs, two for its size
    // and two for its position: 13 to 16 for opening 1 and 17 to 20 for opening 2.
    return panl({{1, 480}, {2, 480}, {13, 48}, {14, 48}, {15, 48}, {16, 48}, {17, 48}, {18, 48}, {19, 48}, {20, 48}});
}

constexpr const char* corners = "Diagonal Bars: 1=lower left";

// Two openings have 8 corners. A total of 10 gives 10 / 8 = 1.25, rounded up to 2 bars a corner,
// and a total of 8 gives exactly 1. The scripted answers add up to the total (5 + 5 or 5 + 3), so
// no mismatch box comes up.
TEST(Panldiagbarsask, SuggestsTheTotalSpreadOverTheCornersRoundedUp) {
    struct suggestion {
        std::int32_t total;
        const char* text;
    } cases[] = {{10, "1 x 2 bars, 2 x 2 bars, 3 x 2 bars, 4 x 2 bars"},
                 {8, "1 x 1 bars, 2 x 1 bars, 3 x 1 bars, 4 x 1 bars"}};
    for (const suggestion& c : cases) {
        barline line = twoopenings();
        scripted_dialogs dialogs;
        dialogs.expect_input(corners, "1 x 5, 2 x 0", std::string("Opening #1 - Diagonal Bar Choices"))
            .expect_input(corners, c.total == 10 ? "1x5" : "1x3", std::string("Opening #2 - Diagonal Bar Choices"));
        std::int32_t total = c.total;
        panldiagchoices choices;
        panldiagbarsask(line, 2, total, choices);
        ASSERT_GE(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[0].detail, c.text);
        EXPECT_EQ(dialogs.shown()[1].detail, c.total == 10 ? "1 x 5, 2 x 0" : "1 x 5, 2 x 0") << "the last answer";
        EXPECT_TRUE(choices.panldiagasked);
    }
}

TEST(Panldiagbarsask, ItemsNameACornerAndAQuantity) {
    barline line = panl({{1, 480}, {2, 480}, {13, 48}, {14, 48}});
    scripted_dialogs dialogs;
    // Spaces, the letter case of the x and a trailing word do not matter. "x 9" names no corner
    // and is dropped, and corner 2 is not named and stays 0, so the sum is 2 + 2 + 2 = 6. Slot 0
    // of the quantities is unused because corners count from 1.
    dialogs.expect_input(corners, "1 x 2 bars, 3x2, 4 X 2, x 9");
    std::int32_t total = 6;
    panldiagchoices choices;
    panldiagbarsask(line, 1, total, choices);
    EXPECT_EQ(choices.panldiagcornerqty[1], (std::array<std::int32_t, 5>{0, 2, 0, 2, 2}));
    EXPECT_EQ(total, 6);
    EXPECT_EQ(dialogs.remaining(), 0u) << "the sum matches: no choice box";
}

TEST(Panldiagbarsask, AMismatchIsTakenAsTheNewTotalOrEnteredAgain) {
    barline line = panl({{1, 480}, {2, 480}, {13, 48}, {14, 48}});
    scripted_dialogs dialogs;
    // There is no corner 5, so its 3 bars are not counted and the sum is 2 against a total of 8.
    // The reply "3" is no valid choice and brings the question back; "2" reopens the corner box.
    // The second entry sums to 6, and "1" takes that as the new total.
    dialogs.expect_input(corners, "1 x 2, 5 x 3")
        .expect_input("does not match the total qty you just specified =2", "3", std::string("Diagonal Bar Choices"))
        .expect_input("Enter your choice below 1 or 2", "2")
        .expect_input(corners, "1 x 2, 2 x 2, 3 x 2")
        .expect_input("original quantity of diag bars =8", "1");
    std::int32_t total = 8;
    panldiagchoices choices;
    panldiagbarsask(line, 1, total, choices);
    EXPECT_EQ(total, 6);
    // The accepted total goes both to the caller's variable and to input 29 of the line, so the
    // two stay in step.
    EXPECT_EQ(line.dfinputs[29], 6);
    EXPECT_EQ(choices.panldiagcornerqty[1], (std::array<std::int32_t, 5>{0, 2, 2, 2, 0}));
}

TEST(Panldiagbarsask, GivesUpAfterAHundredRefusedAnswers) {
    barline line = panl({{1, 480}, {2, 480}, {13, 48}, {14, 48}});
    scripted_dialogs dialogs;
    dialogs.expect_input(corners, "1 x 1");
    // Each cancelled choice counts as a refusal and the question returns, up to the bound. After
    // that the caller's total and input 29 are left as they were.
    for (int i = 0; i < 100; ++i) dialogs.expect_input_cancelled("Enter your choice below 1 or 2");
    std::int32_t total = 4;
    panldiagchoices choices;
    panldiagbarsask(line, 1, total, choices);
    EXPECT_EQ(total, 4);
    EXPECT_EQ(line.dfinputs[29], 0);
    EXPECT_EQ(dialogs.remaining(), 0u);
}

TEST(Panldiagbarsask, NothingForNoOpeningsOrNoTotal) {
    barline line = twoopenings();
    // No answers are scripted, because either zero has to end the call before its first box.
    scripted_dialogs dialogs;
    std::int32_t total = 0;
    panldiagchoices choices;
    panldiagbarsask(line, 2, total, choices);
    total = 8;
    panldiagbarsask(line, 0, total, choices);
    EXPECT_FALSE(choices.panldiagasked);
    EXPECT_TRUE(dialogs.shown().empty());
}

class panldiagbarmake_test : public ::testing::Test {
  protected:
    // The bars are made for size 5, so that size is put in the material table before each test.
    void SetUp() override { test::put_material(1, "R", "", "5", "", 1.043); }
    // Opening 1 of 24 x 24 at 48, 48 on a panel 480 x 480, clearance 8, diagonal length 96.
    barline line = panl({{1, 480}, {2, 480}, {3, 8}, {13, 24}, {14, 24}, {15, 48}, {16, 48}, {23, 96}});
};

TEST_F(panldiagbarmake_test, ACornerNearTheEdgesBends) {
    barline bar;
    std::int32_t r = 0, s = 0;
    panldiagbarmake(line, bar, 1, 1, 5, r, s);
    EXPECT_EQ(r, 45);
    EXPECT_EQ(s, 45);
    EXPECT_EQ(trimvalue(bar.typ), "3");
    // Slots 3, 4 and 5 hold the three legs, and 40 + 82 + 40 is the tag length 162. Slots 10 and
    // 11 hold the offset of a 40 leg at 45 degrees, 28.3 rounded to 28.
    EXPECT_EQ((std::vector<std::int32_t>{bar.dim[3], bar.dim[4], bar.dim[5], bar.dim[10], bar.dim[11]}),
              (std::vector<std::int32_t>{40, 82, 40, 28, 28}));
    EXPECT_EQ(bar.taglen, 162);
    EXPECT_EQ(trimvalue(bar.comment), "OPG#1-LLC");
}

TEST_F(panldiagbarmake_test, FarFromTheEdgesOrWithTheSettingItIsStraight) {
    barline far = line;
    far.dfinputs[15] = far.dfinputs[16] = 200;
    barline bar;
    // Both angles start at -1 so that the zeros below prove the call wrote them.
    std::int32_t r = -1, s = -1;
    panldiagbarmake(far, bar, 1, 3, 5, r, s);
    EXPECT_EQ((std::vector<std::int32_t>{r, s, bar.taglen}), (std::vector<std::int32_t>{0, 0, 96}));
    EXPECT_TRUE(trimvalue(bar.typ).empty());
    EXPECT_TRUE(trimvalue(bar.comment).empty());

    cfg.parmline522 = true;
    // Entry 0 of the list is never a bar and entry 1 is the blank that the first bar fills, so the
    // size is the number of lines plus one.
    std::vector<barline> list(2);
    barline each = line;
    each.dfinputs[24] = 1;
    panlopeningbarsadd(each, list, 5, panldiagchoices{});
    ASSERT_EQ(list.size(), 2u) << "four straight bars merged";
    EXPECT_EQ(list[1].taglen, 96);
    EXPECT_EQ(list[1].qty, 4);
    EXPECT_TRUE(trimvalue(list[1].typ).empty());
}

TEST_F(panldiagbarmake_test, TheListKeepsBentBarsInCornerOrder) {
    barline each = line;
    // Input 24 is the quantity for each corner when no choices were asked for. The four bent bars
    // stay on four lines, which gives a list size of 5.
    each.dfinputs[24] = 2;
    std::vector<barline> list(2);
    panlopeningbarsadd(each, list, 5, panldiagchoices{});
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(trimvalue(list[1].comment), "OPG#1-LLC");
    EXPECT_EQ(list[1].qty, 2);
    EXPECT_EQ(trimvalue(list[2].comment), "OPG#1-ULC") << "the near edge is the left one only";
    panldiagchoices chosen;
    // Once the flag is set, the chosen quantities replace input 24. Corner 2 alone has a quantity
    // here, and the corners left at 0 produce no line.
    chosen.panldiagasked = true;
    chosen.panldiagcornerqty[1][2] = 3;
    std::vector<barline> one(2);
    panlopeningbarsadd(each, one, 5, chosen);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[1].qty, 3);
}

TEST(Panlnotes, EachFaceAndExtraBarNames) {
    EXPECT_EQ(eachfacetext(6), "3EF");
    EXPECT_EQ(eachfacetext(4), "2EF");
    EXPECT_EQ(eachfacetext(5), "");
    EXPECT_EQ(eachfacetext(0), "");
    // The kind is a single bit: opening n has its horizontal bar at 2^(2n+4) and its vertical one
    // at 2^(2n+5), so opening 4 horizontal is 2^12 = 4096. A value with two bits set (96 = 64 +
    // 32) or below the first bit used (32) leaves the text alone.
    const std::map<std::int32_t, std::string> names{
        {64, "OPG #1 HORIZ EXTRA"}, {128, "OPG #1 VERT EXTRA"}, {4096, "OPG #4 HORIZ EXTRA"},
        {131072, "OPG #6 VERT EXTRA"}, {96, "kept"}, {32, "kept"}};
    for (const auto& [kind, name] : names) {
        std::string text = "kept";
        opgextrabitname(kind, text);
        EXPECT_EQ(text, name) << kind;
    }
}

} // namespace
} // namespace tlv
