// The bar-line checker: right triangles, arcs and curves recomputed and compared.
#include "barlist/linecheck_fixture.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

using namespace tlv::test;

box badtriangle(const char* letters) {
    return warning(std::string("Warning: Bad right triangle! Please check these dimensions: ") + letters);
}

TEST_F(LineCheck, RecomputedRightTriangles) {
    run_cases({
        // T48: E the leg of offsets H and K (E50 H30 K40).
        {"consistent", checkbar("T48", "A10 E50 H30 K40", 300), {}, false, 0},
        {"offset 4 off", checkbar("T48", "A10 E50 H34 K40", 300), {}, false, 0},
        {"offset 6 off", checkbar("T48", "A10 E50 H36 K40", 300), {badtriangle("EHK")}, true, 1},
        {"offset 10 off", checkbar("T48", "A10 E50 H30 K30", 300), {badtriangle("EHK")}, true, 1},
        {"leg without offsets", checkbar("T48", "A10 E50", 300), {badtriangle("EHK")}, true, 1},
        {"one offset is not tested", checkbar("T48", "A10 E50 K40", 300), {}, false, 0},
        // The second offset of type 25 may be up to twice the leg; not of type 3.
        {"25 offset under twice the leg", checkbar("25", "B10 C40 D10 E40 K70", 300), {}, false, 0},
        {"3 offset longer than the leg", checkbar("3", "C40 K70", 300), {badtriangle("CHK")}, true, 1},
        {"two bad triangles, one error", checkbar("3", "C40 E40 K70", 300), {badtriangle("CHK"), badtriangle("EHK")}, true,
         2},
        {"no triangles", checkbar("2", "A48 B96 G48", 192), {}, false, 0},
    });
    cfg.parmline311 = true;
    barline quiet = checkbar("3", "C40 E40 K70", 300);
    EXPECT_TRUE(run(quiet, {}).haserror) << "no message, still an error";
}

TEST_F(LineCheck, ArcsAndCurves) {
    const box arc = warning("Warning: Inconsistent arc bar dimensions!");
    run_cases({
        // 9C: B100 R60 gives H20 K89.
        {"9C consistent", checkbar("9C", "A40 G40 B100 H20 K89 R60", 100), {}, false, 0},
        {"9C H an inch off", checkbar("9C", "A40 G40 B100 H24 K89 R60", 100), {}, false, 0},
        {"9C H an inch and a half off", checkbar("9C", "A40 G40 B100 H26 K89 R60", 100), {arc}, true, 1},
        // 9: B100 R60 gives O89 H20.
        {"9 consistent", checkbar("9", "B100 O89 H20 R60", 100), {}, false, 0},
        {"9 O off", checkbar("9", "B100 O95 H20 R60", 100), {arc}, true, 1},
        // 37A: the rest of the circle, 377 - 300 = 77, as a type 9 arc has H12: O - H must be 12.
        {"37A consistent", checkbar("37A", "A40 G40 B300 O120 H108 R60", 300), {}, false, 0},
        {"37A inconsistent", checkbar("37A", "A40 G40 B300 O120 H100 R60", 300), {arc}, true, 1},
        // 13: B40 H20 K20 R30 gives C60.
        {"13 consistent", checkbar("13", "B40 C60 H20 K20 R30", 100), {}, false, 0},
        {"13 C 10 off", checkbar("13", "B40 C70 H20 K20 R30", 100),
         {warning("Warning: Type 13 or 13A or 13B or 13C - Inconsistent bar dimensions!")}, true, 1},
        {"13 without R", checkbar("13", "B40 C60", 100),
         {warning("Warning: For Types 13, 13A, 13B, 13C - both C and R must be non-zero!")}, true, 1},
        // 10: B100 gives O62 R31; every type 10 line ends the checking here (quantity 0 unseen).
        {"10 consistent", checkbar("10", "B100 O62 R31", 100, 0), {}, false, 0},
        {"10 inconsistent", checkbar("10", "B100 O80 R40", 100),
         {warning("Warning: Type 10, Invalid Bend Dimensions. Please check B,R,O dimensions!")}, true, 1},
        {"10 without B and R", checkbar("10", "A10 O62", 100, 0), {}, false, 0},
    });
}

} // namespace
} // namespace tlv
