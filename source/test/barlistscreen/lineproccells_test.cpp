// The line processor's change test (what a typed cell does to its line) and the cell colours
// of held dimensions and typed lengths.
#include "barlistscreen/lineproccells.h"

#include "barlist/gridsupport.h"
#include "barlist/line_fixture.h"
#include "core/settings.h"
#include "core/state.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tlv {
namespace {

// Sets all three flags at once, so at most one is on: 1, 2 or 3 picks its own and any other number
// clears them all. They sit in the shared app state and last until the next call, so a test sets
// its mode before it checks anything.
void mode(int m) {
    app.barlistingmode = m == 1;
    app.detailingmode = m == 2;
    app.estimatingmode = m == 3;
}

// One stored line that every row of the table is typed over.
std::vector<barline> stored() {
    // Size and count are both 5, so the text "5" matches the line in column 15 and in column 16
    // alike.
    barline b = test::bar("5", 5, "T1", "A48 B24");
    b.fab = "T";
    b.lab = "AB";
    b.ep = "EP";
    b.adde = "A1";
    b.structure = "WALL";
    b.estmult = 1.5f;
    b.req = 2;
    b.times = 3;
    b.line = 1;
    b.code = "";
    // Lengths are held in quarter inches: 576 is 144 inches, typed as 12-0. The 570 below is 528 +
    // 40 + 2, that is 11 feet, 10 inches and 2 quarters, typed as 11-102.
    b.taglen = 576;
    b.cutlen = 570;
    b.mark = "ABC";
    b.comment = "TOP";
    b.lineweightlbs = 120;
    b.accunits = "EA";
    b.acclbs = 7;
    b.accdesc = "CHAIRS";
    b.plusminus = "-";
    b.rccode = "R";
    // Element 0 is a filler, so the bar stands at index 1, the same as its line number.
    return {barline{}, b};
}

// Rows are filled by position, so one that needs a later setting must spell out the earlier ones
// as false.
struct change_case {
    int mode;
    int column;
    std::string text;
    bool changed;
    bool p533 = false, p600 = false, site101 = false;
};

// Prints the failing row in the test's message, naming just the settings that row turned on.
std::ostream& operator<<(std::ostream& o, const change_case& c) {
    return o << "mode " << c.mode << " col " << c.column << " '" << c.text << "'" << (c.p533 ? " 533" : "")
             << (c.p600 ? " 600" : "") << (c.site101 ? " 101" : "");
}

TEST(lineproccellchanged, EveryColumnComparesWithItsField) {
    const change_case cases[] = {
        {1, 1, "t", false},           {1, 1, "S", true},
        {1, 2, " ab ", false},        {1, 2, "AC", true},
        {1, 3, "ep", false},          {1, 3, "GA", true},
        {1, 3, "ep", true, true},     // 533: column 3 is no longer the coating
        {1, 17, "EP", false, true},   {1, 5, "a1", false},
        {1, 6, "wall", false},        {1, 6, "WALLS", true},
        {3, 7, "1.5", false},         {3, 7, "1.6", true},
        {3, 7, "ss", true},           // span and spacing in Mult
        {1, 8, "2", false},           {1, 8, "3", true},
        {2, 8, "SS", true},           {1, 9, "anything", false},
        {1, 11, "", false},           {1, 11, "GRID", true},
        {1, 12, "2", false, false, true}, // 600: column 12 is the Rq column
        {1, 12, "-", true},           {3, 12, "-", false},
        {3, 12, "", true},            {1, 4, "3", false},
        {3, 13, "3", false},          {3, 13, " ss ", true},
        {1, 4, "4", true},            {1, 15, "5", false},
        {1, 15, " 5 ", false},        {1, 15, "5X1", true},
        {1, 15, "6", true},           {1, 16, "5", false},
        {1, 16, "6", true},           {1, 18, "12-0", false},
        {1, 18, "12-1", true},        {1, 19, "11-102", false},
        {1, 20, "abc", false},        {1, 20, "ABD", true},
        {1, 14, "ABC", false, false, false, true}, // the mark moves to 14 with sitecode101
        {3, 14, "ABC", true, false, false, true},  // but not in estimating mode
        {1, 21, "t1", false},         {1, 21, "T2", true},
        {1, 23, "top ", false},       {1, 23, "BOTTOM", true},
        {1, 25, "1-00", false},       {1, 25, "1-01", true},
        {1, 26, "0-6", false},        {1, 26, "-", true},
        {1, 26, "=", true},           {1, 26, "/90", true},
        {1, 26, "s135", true},        {1, 26, "2D", true},
        {1, 26, "0-6H", true},        {1, 26, "0-6k", true},
        {1, 26, "0-6<", true},        {1, 27, "", false},
        {3, 37, "120", false},        {3, 37, "121", true},
        {1, 38, "ea", false},         {1, 39, "7", false},
        {1, 39, "8", true},           {1, 40, "chairs", false},
        {1, 41, "R", true},           {1, 42, "", true},
        {1, 43, "", true},
    };
    for (const auto& c : cases) {
        mode(c.mode);
        // Set again for each row, so a setting turned on for one row does not reach the next; the
        // last row leaves all three off.
        cfg.parmline533 = c.p533;
        cfg.parmline600 = c.p600;
        cfg.sitecode101 = c.site101;
        // The list is built afresh for each call. The text comes before the line and the column,
        // and swapping those two numbers would still compile.
        EXPECT_EQ(Zcellchanged(stored(), c.text, 1, c.column), c.changed) << c;
    }
}

TEST(lineproccellchanged, RowsOutsideTheListAndTheLineNumber) {
    mode(1);
    auto lines = stored();
    EXPECT_TRUE(Zcellchanged(lines, "5", 2, 15));  // the empty row below the list
    EXPECT_TRUE(Zcellchanged(lines, "5", 0, 15));
    lines[1].line = 4; // a line number that is not its place in the list
    EXPECT_TRUE(Zcellchanged(lines, "1", 1, 9));
}

TEST(lineproccolours, HeldDimensionsAndTypedLengths) {
    mode(1);
    barline b = test::bar("5", 1, "T1", "A48 B24 C12");
    b.holddims = 302; // C and B, H kind
    EXPECT_EQ(holdcolour(&b, 27, false, 0), colourvalue{0x0000FF});
    EXPECT_EQ(holdcolour(&b, 26, false, 0), colourvalue{0x0000FF});
    // Columns 25, 26 and 27 are A, B and C; A is not held and keeps the plain colour.
    EXPECT_EQ(holdcolour(&b, 25, false, 0), gridforecolor());
    // With the flag true the last number picks the dimension, 3 being C, whatever the column.
    EXPECT_EQ(holdcolour(&b, 3, true, 3), colourvalue{0x0000FF});
    b.holddims = -300; // K kind
    EXPECT_EQ(holdcolour(&b, 27, false, 0), gridenteredcolor());
    EXPECT_EQ(holdcolour(&b, 0, true, 3), gridheldcolor());
    // An unheld dimension asked for by number gives colour 0, not the grid's plain colour.
    EXPECT_EQ(holdcolour(&b, 0, true, 1), colourvalue{0});
    // Column 23 is no dimension, so there is no colour at all, which differs from the plain one.
    EXPECT_FALSE(holdcolour(&b, 23, false, 0).has_value());

    b.taglenentered = -1;
    EXPECT_EQ(enteredlengthcolour(&b, 18), gridenteredcolor());
    EXPECT_EQ(enteredlengthcolour(&b, 19), gridforecolor());
    barline straight = test::bar("5", 1);
    straight.taglenentered = -1;
    EXPECT_EQ(enteredlengthcolour(&straight, 18), gridforecolor()); // a straight bar is not coloured
    mode(3);
    // The bar still has its hold and its typed length; the change to estimating mode alone removes
    // both colours.
    EXPECT_FALSE(holdcolour(&b, 27, false, 0).has_value());
    EXPECT_FALSE(enteredlengthcolour(&b, 18).has_value());
}

} // namespace
} // namespace tlv
