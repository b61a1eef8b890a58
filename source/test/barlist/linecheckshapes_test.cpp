// The bar-line checker: the fixed rules of bend types.
#include "barlist/linecheck_fixture.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

using namespace tlv::test;

// The blank line inside the messages. Whole texts are compared, so a lost or added break fails a
// case.
const std::string crlf2 = "\r\n\r\n";

// Two kinds of result are kept apart. A broken shape rule sets the error flag, while the hook
// check and the T4 triangle test warn and leave it false. Lines with quantity 0 and no expected
// box show that the checking ends at that type's rule, since a later quantity warning would appear
// as an extra box.
TEST_F(LineCheck, FixedRulesPerBendType) {
    // Needed by the T1 case with one hook: G12 gets past the rule for both hooks zero and reaches
    // the general hook check.
    const box shorthook = question("Short Hook Length",
                                   dur + "Do you want to Turn OFF checking of lines with a Short Hook Length?", vbNo);
    // Several cases sit at a limit. T21 with B48 has its half at 24, yet D16 passes and D15 fails.
    // For type 11 the quarter circle of R24 is 2 x 3.14 x 24 / 4 = 37.68, so C38 fits and C33 does
    // not. S12 needs H and K of at least 20 for O40, so 20 passes and 19 fails. T4 is refused when
    // K48 reaches B24 + D24, or when D and E differ by a single quarter inch. The message repeats
    // the type as it was typed, hence t1.
    run_cases({
        {"T1 both hooks zero", checkbar("T1", "B48 C72 D48 E72", 300),
         {warning("Warning: Bend type T1 with both hooks equal to zero!")}, true, 1},
        {"t1 lower case", checkbar("t1", "B48 C72 D48 E72", 300),
         {warning("Warning: Bend type t1 with both hooks equal to zero!")}, true, 1},
        {"T1 one hook passes on to the hook check", checkbar("T1", "B48 C72 D48 E72 G12", 300),
         {warning("Warning: Type T1, Missing Hook Dimension. A or G is missing!"), shorthook}, false, 1},
        {"T21 D half of B", checkbar("T21", "B48 D16", 300), {}, false, 0},
        {"T21 D 15", checkbar("T21", "B48 D15", 300),
         {warning("Warning: Bend type T21" + crlf2 + " the D dimension should be approximately half of B!")}, true, 1},
        {"T4 hook zero", checkbar("T4", "A0 G8 B24 C24 D24 E24", 300),
         {warning("Warning: Bend type T4 with hook(s) equal to zero!")}, true, 1},
        {"T4 K as long as B and D", checkbar("T4", "A8 G8 B24 C24 D24 E24 K48", 300),
         {warning("Warning: Invalid T4 inputs!")}, true, 1},
        {"T4 sides differ", checkbar("T4", "A8 G8 B24 C24 D24 E23", 300), {warning("Warning: Invalid T4 inputs!")}, true, 1},
        {"T4 bad right triangle", checkbar("T4", "A8 G8 B24 C24 D24 E24 H10 K10", 300),
         {warning("Warning: T4 has Bad right triangle! Please check the bend dimensions")}, false, 1},
        {"11 C the quarter circle of R", checkbar("11", "C38 H30 R24", 300), {}, false, 0},
        {"11 C 33", checkbar("11", "C33 H30 R24", 300),
         {warning("Warning: Bend type 11" + crlf2 + " the C and R dimensions are incompatible!" + crlf2 +
                  "C should = 2 x 3.14 x R / 4")},
         true, 1},
        {"11 H below R", checkbar("11", "C38 H20 R24", 300),
         {warning("Warning: Bend type 11" + crlf2 + " the H dimension should be at least as large as the R dimension!")},
         true, 1},
        {"S12 H and K half of O", checkbar("S12", "A40 G40 O40 H20 K20", 300), {}, false, 0},
        {"S12 H 19", checkbar("S12", "A40 G40 O40 H19 K20", 300),
         {warning("Warning: Bend type S12" + crlf2 + " Both H and K must be non-zero,\r\nand both H and K must be at "
                  "least half as long as the 'O' dimension!" + crlf2 + "Please Check H and K" + crlf2,
                  "Line 3 WARNING! Check H and K")},
         true, 1},
        {"26 without E", checkbar("26", "B10 C10", 300), {}, false, 0},
        {"T2 B not D", checkbar("T2", "A24 G24 B10 C20 D12 E20", 300),
         {warning("Warning: Type T2, Opposite sides are not equal!")}, true, 1},
        {"22 without C and E ends here", checkbar("22", "A10 B10 D10", 300, 0), {}, false, 0},
        {"22 C without H", checkbar("22", "A10 B10 C10 D10", 300),
         {warning("Warning: Type 22, Missing Bend Dimension. H and/or K is missing!")}, true, 1},
        {"S11 passes and ends", checkbar("S11", "O40 H20", 300, 0), {}, false, 0},
        {"S11 H below half O", checkbar("S11", "O40 H10", 300),
         {warning("Warning: Type S11, Invalid Bend Dimensions. H can not be less than half of O!")}, true, 1},
        {"21 D without H", checkbar("21", "A10 D10 K5", 300),
         {warning("Warning: Type 21, Missing Bend Dimension. D or H or K is missing!")}, true, 1},
        {"T7 D without H", checkbar("T7", "A10 B10 D10 K5", 300),
         {warning("Warning: Type T7, Missing Bend Dimension. H and/or K is missing!")}, true, 1},
        {"14 H as long as B", checkbar("14", "B10 H10", 300),
         {warning("Warning: Type 14: Bad right triangle! Please check bend dimensions!")}, true, 1},
        {"14 without H", checkbar("14", "B10 D8 K4", 300),
         {warning("Warning: Type 14, Missing Bend Dimension. One or more of B,H,D,K is missing!")}, true, 1},
    });
}

// The switch reaches the T4 triangle warning but not the one of type 14, so a change to one must
// not be carried over to the other.
TEST_F(LineCheck, RightTriangleMessagesOff) {
    cfg.parmline311 = true;
    // The same T4 line as in the table above, where it brings a triangle warning; here no box is
    // expected.
    barline t4 = checkbar("T4", "A8 G8 B24 C24 D24 E24 H10 K10", 300);
    EXPECT_FALSE(run(t4, {}).haserror);
    // H equal to B leaves no third side for a right triangle, so this line is an error with the
    // switch on or off.
    barline fourteen = checkbar("14", "B10 H10", 300);
    EXPECT_TRUE(run(fourteen, {warning("Warning: Type 14: Bad right triangle! Please check bend dimensions!")}).haserror)
        << "the type 14 triangle message is not suppressed";
}

} // namespace
} // namespace tlv
