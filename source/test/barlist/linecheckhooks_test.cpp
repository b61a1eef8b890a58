// The bar-line checker: hook lengths against the standard, and the J hook dialog.
#include "barlist/linecheck_fixture.h"

#include "common/text.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

using namespace tlv::test;

// The question that follows a hook warning. The default answer vbNo leaves the hook check on, so
// the next case of a table meets it again.
const box shorthook(int answer = vbNo) {
    return question("Short Hook Length", dur + "Do you want to Turn OFF checking of lines with a Short Hook Length?",
                    answer);
}

// Hook findings are warnings only: each case expects the error flag to stay false, with one sound
// where a message is shown. A hook a single quarter inch short is enough, as G27 against 28 shows,
// and a hook equal to the standard passes. When both hooks are short, one message names them
// together. A missing hook gets a wording of its own, even if the other one is long enough, as
// with A28 on B17.
TEST_F(LineCheck, HookLengths) {
    // Size 5: standard hooks of 7 inches (28) for type 1, 5 1/2 inches (22) for S2.
    run_cases({
        {"B17 without J", checkbar("B17", "A28 B96", 300),
         {warning("Warning: Type B17, Missing Hook Dimension. A or J is missing!"), shorthook()}, false, 1},
        {"S2 without A, G short", checkbar("S2", "B20 C20 D20 G4", 300),
         {warning("Warning: Type S2, Hook Dimension G is\r\nless than the standard hook length!"), shorthook()}, false,
         1},
        {"1 both short", checkbar("1", "A4 B96 G4", 300),
         {warning("Warning: Type 1, Hook Dimensions A and G are\r\nless than the standard hook length!"), shorthook()},
         false, 1},
        {"1 one short", checkbar("1", "A28 B96 G27", 300),
         {warning("Warning: Type 1, Hook Dimension G is\r\nless than the standard hook length!"), shorthook()}, false,
         1},
        {"1 standard hooks", checkbar("1", "A28 B96 G28", 300), {}, false, 0},
        {"S12 without hooks", checkbar("S12", "O40 H20 K20", 300),
         {warning("Warning: Type S12, Missing Hook Dimensions. A and G are missing!"), shorthook()}, false, 1},
    });
}

TEST_F(LineCheck, ShortHookQuestionTurnsTheMessagesOff) {
    barline l = checkbar("1", "A4 B96 G4", 300);
    // Answering Yes sets the switch that the next check reads, so this run must come before the
    // repeated one.
    run(l, {warning("Warning: Type 1, Hook Dimensions A and G are\r\nless than the standard hook length!"),
            shorthook(vbYes)});
    EXPECT_TRUE(cfg.hookwarnoff);
    // The same short hooks again: now neither the warning nor the question may appear.
    barline again = checkbar("1", "A4 B96 G4", 300);
    EXPECT_FALSE(run(again, {}).haserror);
}

// Type 1, size 5: standard J 5 inches (20), standard A 7 inches (28). J of 25 gives
// x = (25 - 20) x 1.57 + 0.5 = 8 (rounded down): both hooks 2 inches more, to 9 inches.
const std::string jprompt =
    "Line 3 WARNING!\r\n\r\n\r\nThe J hook height is longer than standard. Therefore:\r\n\r\n"
    "The A hook should be increased by 2\" to 9\"\r\n\r\nThe G hook should be increased by 2\" to 9\"\r\n\r\n"
    "\r\n1 = Increase hook length for the: A hook and G hook \r\n\r\n"
    "2 = Take no action. I'll handle this myself.\r\n\r\n3 = No action AND Quit showing this message.\r\n\r\n"
    "Enter the hook length you want below,\r\n<OR>\r\nEnter your choice 1-3 below.\r\n\r\n";
// Shared by the prompt, its repeats and the metric test, which matches the title as well.
const std::string jtitle = "Increase Hook length choice.";

// One showing of the dialog with its reply. A refused reply brings the same prompt again, so a
// case lists one entry per attempt.
box janswer(const char* reply) { return asked(jtitle, jprompt, reply); }

// The reply is either a choice from 1 to 3 or a hook length. Choice 1 adds the computed 8 to both
// hooks, 28 + 8 = 36. A typed length replaces both: 9 inches is 36 and 0-10 is 40. A reply of 6
// inches is 24, shorter than the present A28, and is refused.
TEST_F(LineCheck, JHookDialog) {
    // Quantity 0: the checking ends at the dialog, so no quantity warning follows.
    const barline hooked = checkbar("1", "A28 B96 G28 J25", 152, 0);
    // A beep marks a change that was made, a sound marks a refused reply. That is why the two are
    // counted apart and no case here has both.
    const struct {
        const char* what;
        std::vector<box> answers;
        std::int32_t a, g;
        bool changed;
        int beeps, sounds;
    } cases[] = {
        {"2: no action", {janswer("2")}, 28, 28, false, 0, 0},
        {"1: both hooks increased", {janswer("1")}, 36, 36, true, 1, 0},
        {"a length in inches", {janswer("9\"")}, 36, 36, true, 1, 0},
        {"a length in feet and inches", {janswer("0-10")}, 40, 40, true, 1, 0},
        {"shorter than A, asked again", {janswer("6\""), janswer("2")}, 28, 28, false, 0, 1},
        {"inches that are no number, asked again", {janswer("90x\""), janswer("2")}, 28, 28, false, 0, 1},
        {"cancel, asked again", {asked(jtitle, jprompt, "", true), janswer("2")}, 28, 28, false, 0, 1},
        {"0 is no choice", {janswer("0"), janswer("7"), janswer("2")}, 28, 28, false, 0, 2},
    };
    for (const auto& c : cases) {
        // Choice 3 is remembered in the switches between checks, so each case starts from fresh
        // ones.
        fresh_switches();
        barline l = hooked;
        // The beep counter runs on through the cases; only the difference belongs to this one.
        const int beeps = sound.beeps;
        const checked r = run(l, c.answers, false); // the dialog ignores showmsg
        EXPECT_EQ(l.dim[1], c.a) << c.what;
        EXPECT_EQ(l.dim[7], c.g) << c.what;
        EXPECT_EQ(r.changed, c.changed) << c.what;
        // A J longer than standard is not an error, whatever the reply.
        EXPECT_FALSE(r.haserror) << c.what;
        EXPECT_EQ(sound.beeps - beeps, c.beeps) << c.what;
        EXPECT_EQ(r.sounds, c.sounds) << c.what;
    }
}

// Choice 3 is stored in the switches, outside the line, and therefore holds for later lines too.
TEST_F(LineCheck, JHookChoiceThreeStopsTheDialog) {
    barline l = checkbar("1", "A28 B96 G28 J25", 152, 0);
    run(l, {janswer("3")});
    EXPECT_EQ(linecheckswitches.jhookchoice, 3);
    barline again = checkbar("1", "A28 B96 G28 J25", 152, 0);
    run(again, {}); // no dialog, and still the end of the checking: no quantity warning
    EXPECT_EQ(again.dim[1], 28);

    barline standard = checkbar("1", "A28 B96 G28 J20", 152, 0);
    // Cleared so that the missing dialog is due to J20 being the standard and not to the stored
    // choice 3.
    linecheckswitches.jhookchoice = 0;
    EXPECT_FALSE(run(standard, {}).haserror) << "J at the standard ends the checking without a dialog";
}

TEST_F(LineCheck, JHookInchesInMetricMode) {
    // Metric, size 5: standard J 130 mm, A 175 mm; J 150 gives 20 x 1.57 + 0.5 = 31 more.
    app.imperialmode = false;
    app.metricmode = true;
    barline l = checkbar("1", "A175 B2400 G175 J150", 2750, 0);
    scripted_dialogs d;
    // Matches on part of the prompt, so the lengths named in the metric text are not tested here.
    d.expect_input("The A hook should be increased by", "9\"", jtitle);
    bool haserror = true, changed = false;
    checkbarlistline(l, 3, true, haserror, false, changed);
    EXPECT_EQ(l.dim[1], 229) << "9 inches are 228.6 mm";
    EXPECT_EQ(l.dim[7], 229);
    EXPECT_TRUE(changed);
}

} // namespace
} // namespace tlv
