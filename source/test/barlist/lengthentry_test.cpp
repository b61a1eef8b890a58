// Length entry codes (hooks, bar diameters, minus-inches, lap splices) and the length
// formula prompt.
#include "barlist/lengthentry.h"

#include "core/settings.h"
#include "core/state.h"
#include "barlist/line_fixture.h"
#include "common/lengthtext.h"
#include "common/text.h"
#include "detailing/hooklengths.h"
#include "records/jobline.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

using test::bar;

// Laps are off by default, so a case that leaves out the third argument also shows that its code
// needs no lap table.
std::string entry(std::string_view text, const barline& line, bool lap = false) {
    return parselengthentry(text, line, lap);
}

// The expected text comes from the same hook table the parser uses, so these cases pin which end
// code and variant are chosen, not the table's own numbers.
std::string hook(const char* endcode, std::int16_t size, bool variant) {
    return lengthtotext(hooklenforsize(1, endcode, size, variant));
}

// Imperial and metric are two separate flags, so both are set to keep them from contradicting each
// other.
void metric_lengths() {
    app.imperialmode = false;
    app.metricmode = true;
}

// With an empty size even a lap code is returned untouched although laps are allowed. The spaces
// around AT13 must survive too: identical text is how a caller sees that nothing was recognised.
TEST(Parselengthentry, WithoutBarSizeEverythingComesBack) {
    const barline none = bar("", 1);
    for (const char* t : {"S90", "30D", "-30I", " AT13 ", "12-6"}) EXPECT_EQ(entry(t, none, true), t);
}

// Lengths are counted in quarter inches. A #5 bar is 2.5 quarters thick, so 30 diameters are 75
// quarters or 18.75 in, which becomes 19 in, or 1-07. Inch entries ending in a half go to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4.
TEST(Parselengthentry, BarDiametersAndMinusInches) {
    struct tcase {
        const char* text;
        const char* size;
        const char* length; // trimmed
    } const cases[] = {
        {"30D", "8", "2-06"},   // 30 x 4 quarters
        {"30d", "5", "1-07"},   // 18.75 in raised to 19
        {"4D", "4", "-02"},     // exactly 2 in
        {"-30I", "5", "2-06"},
        {"-2.5i", "5", "-02"},  // halves to the even inch
        {"-3.5I", "5", "-04"},
    };
    for (const auto& c : cases) EXPECT_EQ(trimvalue(entry(c.text, bar(c.size, 1))), c.length) << c.text;
    // A zero multiplier, inches without the minus sign and a D without a number are no codes. The
    // comparison is untrimmed, so the text must come back with its spaces.
    for (const char* t : {"0D", "30I", "-0I", " 12-6 ", "D"}) EXPECT_EQ(entry(t, bar("5", 1)), t) << "'" << t << "'";
}

// Metric results are whole millimetres: 30 x 25 gives 750. The minus-inches code has no metric
// meaning and is returned as typed.
TEST(Parselengthentry, MetricDiametersAreMillimetres) {
    metric_lengths();
    EXPECT_EQ(trimvalue(entry("30D", bar("8", 1))), "750") << "#8 is 25 mm";
    EXPECT_EQ(entry("-30I", bar("8", 1)), "-30I");
}

// The bend type decides which 90 hook is meant: T1 and S9E take end code S4, while a straight bar
// and type 17 take 2. The 135 and 180 codes give S1 and 1 here, whichever kind of line they are
// typed on.
TEST(Parselengthentry, HookCodes) {
    const barline straight = bar("5", 1);
    const barline tie = bar("5", 1, "T1");
    const barline bent = bar("5", 1, "17");
    // If both end codes gave one length, the checks below would pass whichever code the parser
    // picked, so the test stops here in that case.
    ASSERT_NE(hook("2", 5, false), hook("S4", 5, false)) << "the end codes differ at this size";
    EXPECT_EQ(entry("S90", straight), hook("2", 5, false));
    EXPECT_EQ(entry("/90", straight), hook("2", 5, false));
    EXPECT_EQ(entry(" s90 ", tie), hook("S4", 5, false));
    EXPECT_EQ(entry("S90", bar("5", 1, "S9E")), hook("S4", 5, false));
    EXPECT_EQ(entry("S90", bent), hook("2", 5, false));
    EXPECT_EQ(entry("S135", straight), hook("S1", 5, true));
    EXPECT_EQ(entry("S180", tie), hook("1", 5, false));
    // An angle other than 90, 135 or 180, or no angle at all, leaves the text as typed.
    EXPECT_EQ(entry("S45", tie), "S45");
    EXPECT_EQ(entry("S", tie), "S");
    // Set last, because from here on the tie's S90 no longer gives the S4 length expected above.
    app.estimatingmode = true;
    EXPECT_EQ(entry("S90", tie), hook("2", 5, false)) << "estimating mode uses the plain 90";
}

TEST(Parselengthentry, LapSplicesWhereAllowed) {
    std::vector<std::string> asked;
    install_lengthentry_links({
        [](std::string_view t) { return trimvalue(t) == "AT13"; },
        [&](std::string_view spec, const barline&, std::int16_t size, bool epoxy) {
            asked.push_back(std::string(spec));
            return size * 100 + (epoxy ? 4 : 0);
        },
        nullptr,
    });
    barline line = bar("5", 1);
    EXPECT_EQ(entry("AT13", line, true), lengthtotext(500));
    EXPECT_EQ(entry("AT13", line, false), "AT13");
    line.ep = "E";
    EXPECT_EQ(entry("AT13", line, true), lengthtotext(504));
    // The line's own mark is cleared first, so the second 504 can come only from the material code
    // of the current release.
    line.ep = "";
    currelline.Matcode = "10";
    EXPECT_EQ(entry("AT13", line, true), lengthtotext(504)) << "the release's coating counts too";
    // Four entries were parsed but three lengths asked for: with laps not allowed the table is
    // never consulted.
    EXPECT_EQ(asked.size(), 3u);

    install_lengthentry_links({});
    EXPECT_EQ(entry("AT13", line, true), "AT13") << "no lap table installed: not recognised";
}

// The code is recognised, but a length of 0 means the table has none. The entry then keeps its
// spaces and one error sound is played.
TEST(Parselengthentry, ALapTheTableHasNoLengthForIsRefused) {
    test::sound_drive drive;
    install_lengthentry_links({[](std::string_view) { return true; },
                               [](std::string_view, const barline&, std::int16_t, bool) { return 0; }, nullptr});
    EXPECT_EQ(entry(" C ", bar("14", 1), true), " C ") << "comes back as typed, not as a lap of 0";
    EXPECT_EQ(drive.errorsounds(), 1);
}

// Each call to the formula function is stored as formula|number|size, so one string comparison
// checks all three arguments.
struct formula_fixture : ::testing::Test {
    test::sound_drive drive;
    std::vector<std::string> computed;
    void install(std::int32_t length) {
        install_lengthentry_links({nullptr, nullptr, [this, length](std::string_view f, std::int32_t q, std::string_view s) {
                                       computed.push_back(std::string(f) + "|" + std::to_string(q) + "|" + std::string(s));
                                       return length;
                                   }});
    }
};

// 576 quarter inches are 144 in, or 12-00. The function receives the formula without its outer
// spaces and with an empty size.
TEST_F(formula_fixture, ComputedFormulaGivesItsLengthText) {
    install(576);
    scripted_dialogs d;
    d.expect_input("Enter Length Formula", " 10-0+2-0 ", "Length Formula Entry");
    EXPECT_EQ(lengthformulaentry("OLD", bar("", 1)), "12-00") << "no bar size is needed for plain lengths";
    EXPECT_EQ(computed, (std::vector<std::string>{"10-0+2-0|1|"}));
}

// Cancelling gives a beep, which is counted apart from the error sound file, and the old text
// returns with its spaces.
TEST_F(formula_fixture, CancelBeepsAndKeepsTheText) {
    install(576);
    scripted_dialogs d;
    d.expect_input_cancelled("Enter Length Formula");
    EXPECT_EQ(lengthformulaentry(" 3-0 ", bar("5", 1)), " 3-0 ");
    EXPECT_EQ(drive.sound.beeps, 1);
}

// A hook length depends on the bar size, so S90 is stopped before the formula function is called,
// unlike the plain sum above. The typed text is raised to capitals before it is shown.
TEST_F(formula_fixture, HooksWithoutBarSizeAreExplainedAndAskedAgain) {
    install(576);
    scripted_dialogs d;
    d.expect_input("Enter Length Formula", "s90+10-0")
        .expect_message("Length Formula Entry - bar size unknown, can not compute: \r\n\r\nS90+10-0", vbOK,
                        "Length Formula Entry - bar size unknown, can not compute", vbCritical)
        .expect_input_cancelled("Enter Length Formula");
    EXPECT_EQ(lengthformulaentry("X", bar("", 1)), "X");
    EXPECT_TRUE(computed.empty());
    EXPECT_EQ(drive.errorsounds(), 1);
    // Index 2 is the second prompt, after the first prompt and the message box.
    EXPECT_EQ(d.shown()[2].detail, "S90+10-0") << "the formula typed before is offered again";
}

// A computed length of 0 counts as no result: the error sound is played and the prompt returns
// until the user cancels.
TEST_F(formula_fixture, FormulaWithoutLengthIsAskedAgain) {
    install(0);
    scripted_dialogs d;
    d.expect_input("Enter Length Formula", "[1-0]X0").expect_input_cancelled("Enter Length Formula");
    EXPECT_EQ(lengthformulaentry("X", bar("5", 1)), "X");
    EXPECT_EQ(drive.errorsounds(), 1);
    EXPECT_EQ(computed.front(), "[1-0]X0|1|5");
}

// No cancel is scripted, so the loop's own limit must end it. The old text is kept after the
// hundredth failure.
TEST_F(formula_fixture, AskingAgainEndsAfterAHundredRounds) {
    install(0);
    scripted_dialogs d;
    for (int i = 0; i < 100; ++i) d.expect_input("Enter Length Formula", "[1-0]X0");
    EXPECT_EQ(lengthformulaentry("OLD", bar("5", 1)), "OLD");
    EXPECT_EQ(computed.size(), 100u);
}

// No formula function is installed here, so the message replaces the prompt and no input box is
// expected.
TEST_F(formula_fixture, WithoutTheMacroGeneratorTheUserIsTold) {
    scripted_dialogs d;
    d.expect_message("Length formulas are not available in this version of Talvern yet.", vbOK, "Length Formula Entry");
    EXPECT_EQ(lengthformulaentry("X", bar("5", 1)), "X");
}

// The whole prompt is compared, so any change of wording or line breaks shows up here.
TEST(Lengthformulaprompt, ImperialAndMetric) {
    cfg.dotmeans2to6 = true;
    EXPECT_EQ(lengthformulaprompt(),
              "Enter Length Formula\r\n\r\nIMPERIAL: ALL lengths must be entered as IMPERIAL\r\n\r\n"
              "For any Formula other than the sum of lengths,\r\nyou must enclose each length in Square Brackets [ ]\r\n"
              "\r\nSetup Preference on line 158 is Y, so 2.5 means 2-6\r\n\r\nexamples follow:\r\n\r\n"
              "NO square brackets needed: 23-6+2-4+1-1\r\n\r\nNEED brackets: [23-6]+[2-4]-[1-1]\r\n\r\n"
              "NEED brackets: S90+1.33X[23-6]+48D\r\n\r\nNEED brackets: S90+SQRT([5-0]X[5-0]-[4-0]X[4-0])\r\n\r\n"
              "________________________________________\r\n\r\nEnter Formula Below:\r\nexample: 23-6+2-4\r\n");
    // The 2.5 preference is still on, yet the metric prompt must not mention it.
    metric_lengths();
    EXPECT_EQ(lengthformulaprompt(),
              "Enter Length Formula\r\n\r\nMETRIC: ALL lengths must be entered as METRIC\r\n\r\n"
              "For any Formula other than the sum of lengths,\r\nyou must enclose each length in Square Brackets [ ]\r\n"
              "\r\nexamples follow:\r\n\r\nNO square brackets needed: 5.6+50+150\r\n\r\n"
              "NEED brackets: [5.6]+[50]-[150]\r\n\r\nNEED brackets: S90+1.33X[5600]+50D\r\n\r\n"
              "________________________________________\r\n\r\nEnter Formula Below:\r\nexample: 5.6+50+150\r\n");
}

} // namespace
} // namespace tlv
