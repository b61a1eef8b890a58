/*
 * Runs the bar list's error scan on small lists and compares the messages shown, the adjusted
 * lines and the ignore and cancel flags. Lists keep a blank entry at index 0 so that an index
 * equals a line number. Most tests go through the fixture's check, which scans a single line,
 * while others call the whole-list scan, the F field summary or the recompute of bent lengths
 * directly. Boxes are announced in the order in which they must appear.
 */
#include "barlist/filescan.h"

#include "barlist/line_fixture.h"
#include "bending/linelength.h"
#include "common/barsize.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace tlv;
using tlv::test::bar;
using tlv::test::put_material;

namespace {

// Puts the shared settings into imperial bar listing and registers sizes 5, 4 and 2, the ones used
// by the lines below.
class filescan_test : public ::testing::Test {
  protected:
    filescan_test() {
        setsizemode("I");
        app.imperialmode = true;
        app.barlistingmode = true;
        cfg.parmlen343 = 352;
        put_material(1, "R", "", "5", "#5", 1.043).wtfactor = "L";
        put_material(2, "R", "", "4", "#4", 0.668).wtfactor = "L";
        put_material(3, "R", "", "2", "#2", 0.167).wtfactor = "L";
    }
    std::vector<barline> one(const barline& b) { return {barline{}, b}; }
    // The checks of line 1 of a one-line list; the messages shown.
    std::vector<std::string> check(barline b, scripted_dialogs& d, bool* cancel = nullptr) {
        // Works on a list of its own, so the caller's line stays as it was and can be checked
        // again.
        auto lines = one(b);
        bool c = false;
        // Passes the fixture's own flag, so an answer that silences a warning in one call still
        // holds in the next.
        errorandadjustmentcheck(lines, 1, c, ignore);
        if (cancel) *cancel = c;
        // Kept because the check may change the line, as when size 2 becomes 3.
        checked = lines[1];
        return d.messages();
    }
    bool ignore = false;
    barline checked{};
    tlv::test::sound_drive sounds;
};

// A bent line of type 1 with its lengths worked out.
barline scanbent(std::int32_t qty, std::string_view mark) {
    barline b = bar("5", qty, "1", "A28 B96");
    b.mark = mark;
    bool bad = false;
    // Fills both lengths from A28 B96, so the line counts as one whose lengths were worked out
    // before. Tests spoil a dimension or a length afterwards.
    calctagcutlen(b, bad, false, 0);
    return b;
}

// Lengths are in quarter inches, 48 to the foot: 480 is 10 ft, and a cut length of 476 is one inch
// short of it.
barline straight(std::int32_t taglen, std::int32_t cutlen) {
    barline b = bar("5", 2);
    b.taglen = taglen;
    b.cutlen = cutlen;
    b.mark = "5A1";
    return b;
}

TEST_F(filescan_test, StraightBarLengths) {
    {
        scripted_dialogs d;
        // The line checker says it, and the scan's own length check again.
        d.expect_message("Straight bar line with Cutlength not equal to the Taglength!!", vbOK, "Line  1 WARNING!")
            .expect_message("Straight bar line with Cutlength not equal to the Taglength!!", vbOK, "Line  1 WARNING!");
        check(straight(480, 476), d);
    }
    {
        scripted_dialogs d;
        // A cut length of zero is not compared with the tag length, so neither this line nor the
        // matching one below brings up a box.
        check(straight(480, 0), d);
        check(straight(480, 480), d);
    }
}

// The order of the steps matters: the No given in the first one sets the ignore flag that the
// second relies on.
TEST_F(filescan_test, MarksOfBentLines) {
    barline nomark = scanbent(2, "");
    {
        scripted_dialogs d;
        d.expect_message("Bent Line with No Mark!!\r\n\r\nClick Yes to continue. \r\nclick No to ignore all other "
                         "Bent Lines with no Mark",
                         vbNo);
        check(nomark, d);
    }
    EXPECT_TRUE(ignore);
    {
        scripted_dialogs d; // silenced
        check(nomark, d);
    }
    // The ignore flag is still set at this point, yet the warning comes: it silences the question
    // about missing marks, not this one.
    barline changeme = nomark;
    changeme.mark = "changeme";
    {
        scripted_dialogs d;
        d.expect_message("Changeme: Line 1 needs Mark to be changed!!", vbOK, "Line  1 WARNING!");
        check(changeme, d);
    }
}

TEST_F(filescan_test, AZeroQuantityBentMarkNeedsAMatchingLine) {
    barline zero = scanbent(0, "7B");
    std::vector<barline> lines = {barline{}, zero, bar("5", 3)};
    {
        scripted_dialogs d;
        d.expect_message("Warning: Quantity is empty!", vbOK)
            .expect_message("For the duration of this Talvern session", vbNo)
            .expect_message("Mark 7B with quantity = 0 does Not Have a Matching Line !!", vbOK);
        bool cancel = false;
        errorandadjustmentcheck(lines, 1, cancel, ignore);
    }
    // The shared mark is enough for a match, though this line is straight and the other is bent.
    lines[2].mark = "7B";
    // A new script with two boxes instead of three: the quantity warning returns, since the
    // session question was answered with No, and the missing-match message is gone.
    scripted_dialogs d;
    d.expect_message("Warning: Quantity is empty!", vbOK).expect_message("For the duration of this Talvern session", vbNo);
    bool cancel = false;
    errorandadjustmentcheck(lines, 1, cancel, ignore);
}

TEST_F(filescan_test, TheMarkSizeQuestionsCancelEndsTheScanAfterThatLine) {
    cfg.marksizecheck = true;
    barline wrong = straight(480, 476);
    // The mark 5A1 begins with size 5, so a line of size 4 disagrees with it.
    wrong.szgr = "4";
    std::vector<barline> lines = {barline{}, wrong, wrong};
    scripted_dialogs d;
    d.expect_message("WARNING: Mark does Not Match the Size on Line 1!!", vbCancel, std::nullopt,
                     vbOKCancel + vbExclamation)
        .expect_message("Straight bar line with Cutlength not equal to the Taglength!!", vbOK)
        .expect_message("Straight bar line with Cutlength not equal to the Taglength!!", vbOK);
    bool cancel = false;
    errorandadjustmentscan(lines, cancel, true, ignore);
    EXPECT_TRUE(cancel);
}

TEST_F(filescan_test, RecuttingLinesNeedShipQuantityAndLength) {
    cfg.hidelenmode = true;
    // Equal lengths keep the straight-bar warning out of the script.
    barline recut = straight(480, 480);
    recut.rccode = "I";
    recut.k9 = 3;
    scripted_dialogs d;
    d.expect_message("Recutting line with recutting code = 'I' has zero ShipQTY and/or zero ShipLen\r\n\r\n"
                     "This MUST be fixed prior to Tagging!!",
                     vbOK, std::nullopt, vbOKOnly + vbCritical);
    check(recut, d);
}

TEST_F(filescan_test, SizeTwoBecomesThreeWithTheCustomerSwitch) {
    app.custswitch38 = true;
    barline two = straight(480, 480);
    two.szgr = "2";
    two.mark = "2A1";
    scripted_dialogs d;
    d.expect_message("Note: The number of Bar Lines which were just changed from size 2 to size 3 = 1", vbOK,
                     "Error and Adjustment Check");
    check(two, d);
    // Read from the checked copy, since the local line still says 2.
    EXPECT_EQ(trimvalue(checked.szgr.str()), "3");
}

TEST_F(filescan_test, TheFFieldSummaryOfADetailingList) {
    std::vector<barline> lines(1);
    // Fourteen lines, so that the list of line numbers has something to cut off.
    for (int i = 1; i <= 14; ++i) lines.push_back(straight(480, 480));
    EXPECT_EQ(ffieldsummary(lines), "");
    lines[2].fab = "X";
    // One of 14 is marked, which leaves 13. Only ten of those are listed: 1 and 3 to 11, with 12,
    // 13 and 14 left out.
    EXPECT_EQ(ffieldsummary(lines),
              "File Scan has found F field marked with characters\r\n\r\n\r\n"
              "Valid (production) barlines with F field MARKED with characters         = 1\r\n\r\n\r\n"
              "Valid (production) barlines with F field NOT MARKED with characters = 13\r\n\r\n"
              "Line Numbers for (some of) these NOT MARKED lines:  1 3 4 5 6 7 8 9 10 11\r\n");
    // With every line marked the summary is still given, unlike the case above where no line was
    // marked.
    for (auto& l : lines) l.fab = "T";
    const std::string all = ffieldsummary(lines);
    EXPECT_NE(all.find("NOT MARKED with characters = 0\r\n\r\n\r\n"), std::string::npos);
}

// Each length has its own entered flag. The first line keeps its tag length of 9999 but gets a new
// cut length, the second keeps both, and the third gets a new tag length in place of 1.
TEST_F(filescan_test, TheRecomputeKeepsTypedLengths) {
    barline typed = bar("5", 1, "1", "A28 B96");
    typed.taglen = 9999;
    typed.taglenentered = 1;
    typed.cutlen = 7777;
    barline both = typed;
    both.cutlenentered = 1;
    barline plain = bar("5", 1, "1", "A28 B96");
    plain.taglen = 1;
    std::vector<barline> lines = {barline{}, typed, both, plain, straight(480, 480)};
    std::int32_t all = 0, entered = 0;
    EXPECT_EQ(massageallbentlines(lines, all, entered), "");
    // Three bent lines, the straight one not counted; two of them have an entered length.
    EXPECT_EQ(all, 3);
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(lines[1].taglen, 9999);
    EXPECT_NE(lines[1].cutlen, 7777);
    EXPECT_EQ(lines[2].cutlen, 7777);
    EXPECT_NE(lines[3].taglen, 1);
    EXPECT_EQ(lines[4].taglen, 480);
}

// Every line or none: a line whose lengths were worked out and cannot be worked out again
// (its dimensions give its bend type no length) is named, and no line is recomputed. A line
// whose length was never worked out stays as it is and stops nothing.
TEST_F(filescan_test, ALineTheRecomputeCannotWorkOutAgainStopsItWithNothingChanged) {
    barline stale = scanbent(2, "5B2");
    stale.dim[1] = stale.dim[2] = 0;
    // Without an old length above zero this would be the never-worked-out case tested further
    // down.
    ASSERT_GT(stale.taglen, 0);
    barline recomputed = scanbent(3, "5B1");
    recomputed.taglen = 1;
    const std::vector<barline> before = {barline{}, recomputed, stale, straight(480, 480)};
    std::vector<barline> lines = before;
    std::int32_t all = 0, entered = 0;
    const std::string note = massageallbentlines(lines, all, entered);
    // rfind with position 0 can match only at the very start, so this tests how the note begins.
    EXPECT_EQ(note.rfind("Bent Lines whose Lengths could not be Worked Out Again = 1\r\nLine 2 (5B2): ", 0), 0u) << note;
    EXPECT_NE(note.find("No line was recomputed."), std::string::npos);
    EXPECT_TRUE(lines == before);
    EXPECT_EQ(all, 0);

    barline never = stale;
    never.taglen = never.cutlen = 0;
    lines = {barline{}, recomputed, never};
    EXPECT_EQ(massageallbentlines(lines, all, entered), "");
    EXPECT_NE(lines[1].taglen, 1);
    EXPECT_EQ(lines[2].taglen, 0);
}

} // namespace
