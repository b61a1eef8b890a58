// The bar-line checker: galloping bend types.
#include "barlist/linecheck_fixture.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

using namespace tlv::test;

// Lengths are in quarter inches, so R96 is 24 inches, the 2-0 that the messages ask for, and R90
// is 22 1/2 inches. With R96 the line counts as having a partial last crank, and F must then be
// zero: F10 gives a warning and an error but no sound. With R90 the message names the R value
// instead, and one sound is played. The letter in the message follows the type: D for 3A and S4A,
// E for S4C.
TEST_F(LineCheck, GallopingR) {
    // After the line come the expected boxes, the error flag and the number of sounds. An empty
    // box list means the line must pass without a message.
    run_cases({
        {"S4B standard R", checkbar("S4B", "C20 D30 E30 J40 R96", 300), {}, false, 0},
        {"S4C standard R with F", checkbar("S4C", "C20 D30 E30 F10 J40 R96", 300),
         {warning("Warning: Galloping Type S4C, For a Partial last crank (ends with E),\r\nthese dimensions must be "
                  "zero: F,G")},
         true, 0},
        {"S4A standard R with F", checkbar("S4A", "B10 C20 D30 E30 F10 J40 R96", 300),
         {warning("Warning: Galloping Type S4A, For a Partial last crank (ends with D),\r\nthese dimensions must be "
                  "zero: F,G")},
         true, 0},
        {"3A R 90", checkbar("3A", "B20 C50 D30 H30 K40 R90", 300),
         {warning("Warning: Galloping Type 3A, the R value is not correct!\r\n\r\n\r\n\r\nFor a Partial last crank "
                  "(ends with D), enter 2-0 for R")},
         true, 1},
        {"S4C R 90", checkbar("S4C", "C20 D30 E30 J40 R90", 300),
         {warning("Warning: Galloping Type S4C, the R value is not correct!\r\n\r\n\r\n\r\nFor a Partial last crank "
                  "(ends with E), enter 2-0 for R")},
         true, 1},
    });
}

// Tail of the leg-count prompt. Prompts are compared by their whole text, so every line break
// counts, and the parts must be joined in the order explanation, hint, tail.
const std::string legs = "\r\n\r\n\r\nFor automatic computation of O, Enter the total number of C legs below";
// Stands between the explanation and the tail for 3A, S4A and S4B. The 3D prompt goes without it;
// the 3D line below carries no R either.
const std::string hintd = "\r\n\r\nFor a Partial last crank (ends with D), enter 2-0 for R";

// The examples worked in inches: 83 - 13 - 16 - 5 - 8 - 5 = 36, which is twice J18. With O=7-0 the
// same sum leaves 37, which 18 does not divide.
const std::string explain3a =
    "Warning: Type 3A, Inconsistent bend dimensions - Tag Length can Not be Computed!"
    "\r\n\r\n\r\nFor types 3A, 3B, 3C, 3F, and 15, (O-B-F-K-D-K) MUST be EVENLY Divisible by J"
    "\r\n\r\nExample: O=6-11, B=1-1, F=1-4, D=0-8, K=0-5, J=1-6 is Okay"
    "\r\n\r\nExample: O=4-6, B=0, F=0, D=0-8, K=0-5, J=1-6 is Okay"
    "\r\n\r\nExample: O=7-0, B=1-1, F=1-4, D=0-8, K=0-5, J=1-6 FAILS";
// Unlike 3A, D is not taken off and K is taken off once: 70 - 13 - 16 - 5 = 36 is twice J18, while
// 71 leaves 37.
const std::string explain3d =
    "Warning: Type 3D, Inconsistent bend dimensions - Tag Length can Not be Computed!"
    "\r\n\r\n\r\nFor type 3D, (O-B-F-K) MUST be EVENLY Divisible by J"
    "\r\n\r\nExample: O=5-10, B=1-1, F=1-4, K=0-5, J=1-6 is Okay"
    "\r\n\r\nExample: O=3-5, B=0, F=0, K=0-5, J=1-6 is Okay"
    "\r\n\r\nExample: O=5-11, B=1-1, F=1-4, K=0-5, J=1-6 FAILS";
// K plays no part here. The second example gives 26 - 8 = 18, once J; the failing one gives 72 -
// 37 = 35.
const std::string explains4a =
    "Warning: Type S4A, Inconsistent bend dimensions - Tag Length can Not be Computed!"
    "\r\n\r\n\r\nFor S4A, the O dimension minus the Sum of (B+F+D) MUST be EVENLY Divisible by J"
    "\r\n\r\n\r\nExample: O=6-1, B=1-1, F=1-4, D=0-8, J=1-6 is OKAY Because"
    "\r\n\r\n73 inches minus (13+16+8) = 73-37 = 36,  which is an EVEN multiple of 18 inches"
    "\r\n\r\n\r\nExample: O=2-2, B=0, F=0, D=0-8, J=1-6 is Okay"
    "\r\n\r\nExample: O=6-0, B=1-1, F=1-4, D=0-8, J=1-6 FAILS";

// The failing example gives 80 - 26 = 54, two inches more than 2 x 26.
const std::string explains4b =
    "Warning: Type S4B, Inconsistent bend dimensions - Tag Length can Not be Computed!"
    "\r\n\r\n\r\nFor S4B, the O dimension minus the Sum of (D+E) MUST be EVENLY Divisible by J"
    "\r\n\r\n\r\nExample: O=6-6, D=0-10, E=1-4, J=2-2 is OKAY Because"
    "\r\n\r\n78 inches minus (10+16) = 78-26 = 52,  which is an EVEN multiple of 26 inches"
    "\r\n\r\nExample: O=6-8, D=0-10, E=1-4, J=2-2 FAILS";

// The rest of the message of a typed count that is no even whole number.
const std::string notaken = ": the field total number of C legs holds even whole numbers from 4 up.\r\n\r\nThe value is not taken.";

// Expected after a whole number that is too small, such as 1. The prompt then comes again, so a
// refused count does not end the dialog.
const box refused = message("", "The total number of C legs must be an EVEN number, and at least 4\r\n\r\nPlease try "
                                "again",
                            vbCritical + vbInformation);

TEST_F(LineCheck, GallopingOFromTheNumberOfCLegs) {
    cfg.tagzerowarnoff = true; // the zero tag length warning comes first otherwise
    const barline a3 = checkbar("3A", "B20 C50 D30 E30 H30 J40 K40 O500 R96", 0);
    const barline d3 = checkbar("3D", "B20 C50 D30 E30 F10 H30 J40 K40 O500", 0);
    const barline s4a = checkbar("S4A", "B10 C20 D30 E30 J40 O500 R96", 0);
    const barline s4b = checkbar("S4B", "C20 D30 E30 J40 O500 R96", 0);
    const std::string title3a = "Line 3 Type 3A WARNING!";
    // The boxes are listed in the order they must appear, with the scripted reply inside each. The
    // value o is the expected O afterwards, 500 where nothing was computed. In these cases the
    // sounds equal the number of prompts; the refusal boxes add none.
    const struct {
        const char* what;
        barline line;
        std::vector<box> boxes;
        std::int32_t o;
        bool changed;
        int sounds;
    } cases[] = {
        // 5 legs with standard R make 6 (k = 2): O = B + 2(D + E + 2K) + D + F + 2K - K.
        {"3A 5 legs", a3, {asked(title3a, explain3a + hintd + legs, "5")}, 370, true, 1},
        {"3A 3 legs", a3, {asked(title3a, explain3a + hintd + legs, "3")}, 230, true, 1},
        {"3A 0 legs", a3, {asked(title3a, explain3a + hintd + legs, "0")}, 500, false, 1},
        {"3A cancelled", a3, {asked(title3a, explain3a + hintd + legs, "", true)}, 500, false, 1},
        // Read whole: a text that is no whole number is said and asked again, never 0 or the
        // number it begins with.
        {"3A not a number", a3,
         {asked(title3a, explain3a + hintd + legs, "6x"),
          message("Value Not Taken: total number of C legs", "6x is not a number" + notaken, vbOKOnly + vbExclamation),
          asked(title3a, explain3a + hintd + legs, "", true)},
         500, false, 2},
        {"3A 5.5 legs", a3,
         {asked(title3a, explain3a + hintd + legs, "5.5"),
          message("Value Not Taken: total number of C legs", "5.5 is not a whole number" + notaken, vbOKOnly + vbExclamation),
          asked(title3a, explain3a + hintd + legs, "5")},
         370, true, 2},
        // 3D: 1 stays 1 and is refused; 3 makes 4 (k = 1): O = B + (D + E + 2K) + F + K.
        {"3D 1 then 3 legs", d3,
         {asked("Line 3 Type 3D WARNING!", explain3d + legs, "1"), refused,
          asked("Line 3 Type 3D WARNING!", explain3d + legs, "3")},
         210, true, 2},
        // S4A: 5 makes 6 (k = 2): O = B + 2(D + E) + D + F.
        {"S4A 5 legs", s4a, {asked("Line 3 Type S4A WARNING!", explains4a + hintd + legs, "5")}, 160, true, 1},
        // S4B: 5 makes 4 (k = 1): O = 3(D + E) - E.
        {"S4B 5 legs", s4b, {asked("Line 3 Type S4B WARNING!", explains4b + hintd + legs, "5")}, 150, true, 1},
    };
    // Each case works on its own copy, because the checker writes the computed O into the line and
    // several cases share a3.
    for (const auto& c : cases) {
        barline l = c.line;
        scripted_dialogs d;
        expect(d, c.boxes);
        // The sound record runs on through all the cases, so the count of one case is the
        // difference.
        const std::size_t before = sound.played.size();
        bool haserror = false, changed = false;
        checkbarlistline(l, 3, true, haserror, false, changed);
        // The error flag stays set even when a new O has been computed: the line that came in was
        // inconsistent.
        EXPECT_TRUE(haserror) << c.what;
        // Element 9 holds O. For 3A with 5 legs: 20 + 2 x (30 + 30 + 80) + 30 + 0 + 80 - 40 = 370.
        EXPECT_EQ(l.dim[9], c.o) << c.what;
        EXPECT_EQ(changed, c.changed) << c.what;
        EXPECT_EQ(static_cast<int>(sound.played.size() - before), c.sounds) << c.what;
        // Must stop the test here on a mismatch, because the loop below indexes both lists.
        ASSERT_EQ(d.shown().size(), c.boxes.size()) << c.what;
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ(d.shown()[i].text, c.boxes[i].text) << c.what << " box " << i;
            EXPECT_EQ(d.shown()[i].title, c.boxes[i].title) << c.what << " box " << i;
        }
    }
    // The new O is computed into the line: 5 legs of 3A fit its cranks, so it gets its lengths.
    {
        // Five legs are used because O becomes 370, and 370 - 130 = 240 is 6 x J40. Three legs
        // would give 230 and leave 100, which 40 does not divide.
        barline l = a3;
        scripted_dialogs d;
        d.expect_input("For automatic computation of O", "5");
        bool haserror = false, changed = false;
        checkbarlistline(l, 3, true, haserror, false, changed);
        EXPECT_GT(l.taglen, 0);
    }
    // Without messages nothing is asked and the line keeps its O.
    barline quiet = a3;
    // The empty box list also proves that no prompt opens. The inconsistency is still reported
    // through the error flag.
    EXPECT_TRUE(run(quiet, {}, false).haserror);
    EXPECT_EQ(quiet.dim[9], 500);
}

} // namespace
} // namespace tlv
