// Span and spacing typed into its input box: intervals, groups, the rest spacing, formula
// spans, the note, refusals and the bound on asking again; one-off formula lengths through
// macro row 50; the lap-splice and formula links of the length entry.
#include "detailing/spanspacing.h"

#include "barlist/lengthentry.h"
#include "detailing/structural_fixture.h"
#include "common/lengthtext.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/state.h"
#include "detailing/hooklengths.h"
#include "store/macrofile.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

constexpr const char* title = "Span/Spacing Function";

// Keeps a copy of the macro table beside the scripted dialogs. A typed formula is worked out
// through macro row 50, which is borrowed and must be put back, so tests compare the whole table
// with the copy afterwards.
class spanspacing_test : public ::testing::Test {
  protected:
    test::structural_sounds drive;
    scripted_dialogs dialogs;
    std::vector<std::string> before;

    spanspacing_test() {
        test::put_material(1, "R", "", "#5", "", 1.043).wtfactor = "L";
        macroformulas.assign(macroentries + 1, std::string(macrowidth, ' '));
        // Row 50 is filled with recognisable text, 40 + 40 + 2 + 18 = 100 characters, so that a
        // restore that misses part of the row shows up.
        macroformulas[50] = std::string(40, 'n') + std::string(40, 'f') + "ID" + std::string(18, 'x');
        before = macroformulas;
    }

    // The starting values are ones the call would not produce here: a count of -1 or a note of
    // "kept" after the call means that it was not written.
    struct result {
        std::int32_t count = -1;
        bool computed = false;
        std::string note = "kept";
    };
    result compute(std::string_view sizegrade = "#5") {
        result r;
        spanspacingcompute(r.count, r.computed, r.note, sizegrade);
        return r;
    }
    result answer(std::string_view typed) {
        dialogs.expect_input("Enter span, spacing (separate with comma)", typed, std::string(title));
        return compute();
    }
};

// Makes a span of 100 ft followed by n groups of one bar at 1 inch. Every group adds one @ sign
// and one bar to the starting bar, so 49 groups count 50.
std::string groups(int n) {
    std::string t = "100-0";
    for (int i = 0; i < n; ++i) t += ",1@0-1";
    return t;
}

// A span counts its spaces rounded up, plus one starting bar. For 25-2 the bar at 6 inches and six
// at 1 ft use 78 of 302 inches; the rest, 224 / 24 = 9.33, adds 10, so 1 + 1 + 6 + 10 = 18. A
// later interval shares its first bar with the one before: 169 + 86 = 255. Empty intervals are
// skipped between others, but an empty first one ends the count.
TEST_F(spanspacing_test, CountsOfTypedEntries) {
    struct tcase {
        std::string typed;
        std::int32_t count;
        bool computed;
        const char* note;
    } const cases[] = {
        {"25-2,1@0-6,6@1-0,R@2-0", 18, true, "kept"},
        {"25.2,1@0-6,6@1-0,R@2-0", 18, true, "kept"},
        {"25-2,1@6\",6@12\",REM@24\"", 18, true, "kept"},
        {"25-2,1@0-6,6@1-0", 8, true, "kept"},
        {"112-0,0-8N", 169, true, "spac 0-8"},
        {"112-0,8\"n", 169, true, "spac 8\""},
        {"112-0,0-8;85-8,1-0", 255, true, "kept"},
        {"112-0,0-8;85-8,1-0N", 255, true, "kept"}, // two intervals: no note
        {"112-0,0-8;;;85-8,1-0", 255, true, "kept"},
        {"10-0,1-0;5-0", 11, true, "kept"},
        {";112-0,0-8", 0, false, "kept"},
        {"112-0", 0, false, "kept"},
        {"1-0,2-0", 0, true, "kept"}, // counted, to no bars
        {"112-0,0-8;23-6+10-0,0-8", 169 + 51, true, "kept"}, // a later formula span is counted at once
        {groups(49), 50, true, "kept"},
    };
    for (const auto& c : cases) {
        const result r = answer(c.typed);
        EXPECT_EQ(r.count, c.count) << c.typed;
        EXPECT_EQ(r.computed, c.computed) << c.typed;
        EXPECT_EQ(r.note, c.note) << c.typed;
    }
    EXPECT_EQ(macroformulas, before);
}

TEST_F(spanspacing_test, CancelCountsNothing) {
    dialogs.expect_input_cancelled("Enter span, spacing");
    const result r = compute();
    // The count is set to 0 even on a cancel, while the note is left as the caller had it.
    EXPECT_EQ(r.count, 0);
    EXPECT_FALSE(r.computed);
    EXPECT_EQ(r.note, "kept");
}

TEST_F(spanspacing_test, FiftyAtSignsAreRefused) {
    dialogs.expect_input("Enter span", groups(50))
        .expect_message("Too many @ signs, 49 maximum", vbOK, std::string("Span/Spacing"), vbOKOnly);
    EXPECT_EQ(compute().count, 0);
    // The interval counts nothing; the others still count.
    dialogs.expect_input("Enter span", groups(50) + ";10-0,1-0")
        .expect_message("Too many @ signs, 49 maximum", vbOK);
    EXPECT_EQ(compute().count, 10) << "11, less the bar it shares with the interval before";
}

TEST_F(spanspacing_test, AFormulaSpanIsShownAgainWorkedOut) {
    // 23-6 plus 10-0 is 33-6, or 402 inches, which is 1608. The worked-out span comes back in the
    // box for the user to confirm, and that second answer is what gets counted: 402 / 8 = 50.25,
    // so 51 spaces and 52 bars.
    const std::string again = trimvalue(lengthtotext(1608)) + ", 0-8";
    dialogs.expect_input("Enter span", "23-6 + 10-0 , 0-8").expect_input("Enter span", again);
    const result r = compute();
    EXPECT_EQ(dialogs.shown()[1].detail, again) << "1608 quarter inches with the typed spacing";
    EXPECT_EQ(r.count, 52);
    EXPECT_TRUE(r.computed);
    EXPECT_EQ(drive.sound.beeps, 1);
    EXPECT_EQ(macroformulas, before) << "macro row 50 is put back";
}

TEST_F(spanspacing_test, TheNoteAskedForBeforeTheFormulaIsKept) {
    // The N is typed only in the first answer. The second one lacks it, yet the note is still
    // made.
    dialogs.expect_input("Enter span", "[10-0]+[2-0],0-6N").expect_input("Enter span", "12-0,0-6");
    EXPECT_EQ(compute().note, "spac 0-6");
}

TEST_F(spanspacing_test, AFormulaLongerThanAMacroRowIsRefused) {
    const std::string typed = "[1-0]+[1-0]+[1-0]+[1-0]+[1-0]+[1-0]+[1-0],0-8"; // a span of 41 characters
    dialogs.expect_input("Enter span", typed)
        .expect_message("at most 40 characters", vbOK)
        .expect_input_cancelled("Enter span");
    const result r = compute();
    // Index 2 is the third dialog, after the first box and the message.
    EXPECT_EQ(dialogs.shown()[2].detail, typed) << "offered again as typed, to be shortened";
    EXPECT_EQ(r.count, 0);
    EXPECT_FALSE(r.computed);
    EXPECT_EQ(macroformulas, before);
}

TEST_F(spanspacing_test, AskingAgainEndsAfterAHundredRounds) {
    // Every answer is a formula again, so no round ever reaches a plain span. The bound ends the
    // loop with nothing counted.
    for (int i = 0; i < 100; ++i) dialogs.expect_input("Enter span", "23-6+10-0,0-8x");
    const result r = compute();
    EXPECT_EQ(dialogs.shown().size(), 100u);
    EXPECT_EQ(r.count, 0);
    EXPECT_FALSE(r.computed);
}

// The prefix is added only while the text after the comma has at most 18 characters. With no
// comma, or nothing behind it, the entry comes back as it is.
TEST(Spacingnotetext, WhatFollowsTheComma) {
    EXPECT_EQ(spacingnotetext(" 112-0,0-8 "), "spac 0-8");
    EXPECT_EQ(spacingnotetext("25-2,1@0-6,6@1-0,R@2-06"), "spac 1@0-6,6@1-0,R@2-06") << "18 characters";
    EXPECT_EQ(spacingnotetext("25-2,1@0-6,6@1-0,REM@2-0"), "1@0-6,6@1-0,REM@2-0") << "19: no prefix";
    EXPECT_EQ(spacingnotetext("112-0"), "112-0");
    EXPECT_EQ(spacingnotetext("112-0,"), "112-0,");
}

TEST(Spanspacinghelptext, LinesAndInchMarks) {
    const std::string t = spanspacinghelptext();
    EXPECT_TRUE(t.starts_with("Enter span, spacing (separate with comma)\r\n\r\nNOTE 1: You might need"));
    EXPECT_NE(t.find("\r\nFor instance, if Span is 25-7, spacing 5\" from each end of beam, 25-7 minus 2 x 1/2 x 5\" = "
                     "25-2\r\n\r\nNOTE 2:  If"),
              std::string::npos);
    EXPECT_NE(t.find("\r\nExample A:  112-0,8\"N\r\n\r\nExample B:  112-0,1-6\r\n"), std::string::npos);
    EXPECT_TRUE(t.ends_with("\r\nExample F:  112-0,8\";85-8,12\"\r\n\r\n"));
    EXPECT_EQ(t.find("inches"), std::string::npos);
    // The number of line breaks is fixed here, so adding or removing a line of the help text means
    // changing this count too.
    EXPECT_EQ(countoccurrences(t, "\r\n"), 35);
}

TEST(Isspanformula, BracketsOrAPlus) {
    EXPECT_TRUE(isspanformula("[23-6]"));
    EXPECT_TRUE(isspanformula("23-6+10-0"));
    EXPECT_FALSE(isspanformula("[23-6"));
    // The dash belongs to feet and inches and does not make a formula; neither does a bracket that
    // is never closed.
    EXPECT_FALSE(isspanformula("23-6"));
}

TEST_F(spanspacing_test, FormulaLengthsThroughRowFifty) {
    // Results are in quarter inches: 23-6 is 282 inches or 1128, 10-0 is 480 and 5-8 is 272. A
    // hook code such as S90 takes its length from the hook table for the given size.
    EXPECT_EQ(formulalenbytempmacro("23-6+10-0+5-8", 1, "#5"), 1128 + 480 + 272);
    EXPECT_EQ(formulalenbytempmacro("10-0++5-0", 1, "#5"), 480) << "an empty piece ends the sum";
    EXPECT_EQ(formulalenbytempmacro("S90+[1-0]", 1, "#5"), hooklenforsize(1, "2", 5, false) + 48);
    EXPECT_EQ(formulalenbytempmacro("48D+[1-0]", 1, "#5"), 120 + 48) << "48 diameters of #5: 30 inches";
    EXPECT_EQ(formulalenbytempmacro("", 1, "#5"), 0);
    EXPECT_EQ(formulalenbytempmacro("[1-0]X0", 1, "#5"), 0);
    EXPECT_EQ(macroformulas, before);
    EXPECT_EQ(dialogs.shown().size(), 0u);
}

TEST_F(spanspacing_test, ASumTooLongOnceBracketedIsRefused) {
    // As typed the sum has 27 characters. Each of the 7 pieces gets a pair of brackets before it
    // is stored, and 27 + 14 = 41 is over the limit.
    dialogs.expect_message("A formula can hold at most 40 characters, this one has 41", vbOK,
                           std::string("Formula Too Long"));
    EXPECT_EQ(formulalenbytempmacro("1-0+1-0+1-0+1-0+1-0+1-0+1-0", 1, "#5"), 0);
    EXPECT_EQ(macroformulas, before);
}

TEST_F(spanspacing_test, TheLengthEntryTakesLapSplicesAndFormulas) {
    // The length entry reaches the lap-splice and formula code through these links, so they have
    // to be installed before the first parse.
    install_structural_length_links();
    const barline five = test::sizedbarline("#5", 1);
    EXPECT_EQ(parselengthentry("11C", five, true), lengthtotext(172));
    EXPECT_EQ(parselengthentry("at 13", five, true), lengthtotext(144));
    barline fourteen = test::sizedbarline("#14", 1);
    EXPECT_EQ(parselengthentry("C", fourteen, true), "C") << "no compression lap for #14: refused as typed";
    EXPECT_EQ(drive.errorsounds(), 1);
    EXPECT_EQ(parselengthentry("AT1", five, true), "AT1") << "not a lap-splice code at all";

    dialogs.expect_input("Enter Length Formula", "s90+[2-0]", std::string("Length Formula Entry"));
    // The formula may be typed in lower case and the result comes back in upper case. The 96 is
    // 2-0 in quarter inches, added to the 90 degree hook.
    EXPECT_EQ(lengthformulaentry("", five), ucase(trimvalue(lengthtotext(hooklenforsize(1, "2", 5, false) + 96))));
    EXPECT_EQ(macroformulas, before);
}

} // namespace
} // namespace tlv
