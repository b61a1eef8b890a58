// The bend-angle note, the zero-angle legs dropped, the rate by bar size, and the bender
// string's fallback on the bar-code leg text.
#include "bvbs/bcnotes.h"

#include "bender/bendercode.h"
#include "bender/tagfields_fixture.h"
#include "bvbs/bcgeometry.h"
#include "core/tagformatflags.h"

#include <gtest/gtest.h>

using namespace tlv;

// An angle of 0 on the last of several legs is left out of the note, so 90, 135, 0 reads "90-135";
// a lone 0 is still written. Types such as S4A and B17 get a fixed wording whatever the legs say,
// in either letter case.
TEST(BendAngleNote, ByTypeAndAngles) {
    const struct {
        // Each leg is a code, five digits of length, three of angle, one of turn and "@":
        // B002001351@ is length 00200, 135 degrees, turn 1.
        const char* legs;
        const char* type;
        const char* note;
    } cases[] = {
        {"A001000901@B002001351@C003000000@<XXXX", "5", "90-135"},
        {"A001000901@B002000000@<XXXX", "2", "90"},
        {"A001000901@B002000571@C003000000@<XXXX", "2", "90-57"},
        {"*001000000@<XXXX", "T3", "0"},
        {"*001000901@<XXXX", "T3", "90"},
        {"A001000000@<XXXX", "STR", "0"},
        {"", "2", ""},
        {"", "S4A", "All are 90"},
        {"X", "9fx", "Arcs X Others 90"},
        {"A001000901@<XXXX", "B17", "Hooks 180, others 90"},
        {"A001000901@<XXXX", "B12", "A Hook 135, others 90"},
        {"A001000901@<XXXX", "t55", "Hooks 135, others 90"},
        {"A001000901@<XXXX", "SPR", "All 90 degrees"},
        {"A001000901@<XXXX", "SPS", "Hooks 135, others 180"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.legs);
        EXPECT_EQ(bendanglenote(c.legs, c.type), c.note);
    }
    // A last angle that is not 0 stays whole.
    EXPECT_EQ(bendanglenote("A001000901@B002000570@", "2"), "90-57");
}

// A dropped leg takes its length with it: B keeps 00200 when A's 00100 goes. The last leg stays
// although its angle is 0.
TEST(DropZeroAngleLegs, KeepsTheLastCodeAndTheClosingText) {
    EXPECT_EQ(dropzeroanglelegs("A001000001@B002000901@C003000000@<XXXX"), "B002000901@C003000000@<XXXX");
    EXPECT_EQ(dropzeroanglelegs("A001000001@B002000001@C003000000@<XXXX"), "C003000000@<XXXX");
    EXPECT_EQ(dropzeroanglelegs("A001000901@B002000001@C003000451@D004000000@<XXXX"),
              "A001000901@C003000451@D004000000@<XXXX");
    EXPECT_EQ(dropzeroanglelegs("<XXXX"), "<XXXX");
}

// The table's first index is the bar size, the second picks rate (1) or code (2), the third is the
// row.
TEST(RateBySizeLookup, FirstRowOfTheCodeCapped) {
    ratetable t{};
    t[5][1][1] = 10, t[5][2][1] = 7;
    t[5][1][2] = 20, t[5][2][2] = 8;
    // 40000 does not fit the 16-bit result, so the lookup returns 32000.
    t[5][1][3] = 40000, t[5][2][3] = 9;
    // Code 8 already stands in row 2, so its 20 is returned and this 30 is never reached.
    t[5][1][4] = 30, t[5][2][4] = 8;
    t[19 - 1][1][1] = 5, t[18][2][1] = 7;
    const struct {
        std::int32_t kind, size, code;
        std::int16_t expected;
    } cases[] = {{1, 5, 8, 20}, {1, 5, 9, 32000}, {1, 5, 7, 10}, {1, 5, 6, 0}, {2, 5, 8, 0},
                 {1, 5, 0, 0},  {1, 19, 7, 0},    {1, 1, 7, 0},  {1, 18, 7, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.size) + " " + std::to_string(c.code));
        EXPECT_EQ(ratebysizelookup(c.kind, c.size, c.code, t), c.expected);
    }
}

// D96 is 96 quarter inches, or 2 feet, hence D02000 with angle 0; C480 adds no leg. The same call
// with a last argument of false gives an empty string.
TEST(BenderStringFallback, LetterCodeCTakesTheDLegs) {
    barcodestdformat = true;
    install_bcgeometry_fallback(bcgeometryforbender);
    auto f = test::tagfields("C", "C480 D96");
    // The copy shows that neither call alters the tag fields.
    const auto before = f;
    double shapevalue = 0;
    EXPECT_EQ(bendercodestring(f, shapevalue, 0, true), "D020000000@<XXXX");
    EXPECT_EQ(bendercodestring(f, shapevalue, 0, false), "");
    EXPECT_EQ(f, before);
}
