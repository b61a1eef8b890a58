/*
 * Checks the numbers, names and RGB values of the colours, first for the built-in ones and then
 * for those a user adds through cfg.codetable. Built-in colours are numbered 1 to 7 and user
 * colours follow from 8. The lookups differ in whether they see user colours and in which kind
 * wins when a name exists twice.
 */
#include "common/colour.h"

#include "core/settings.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

// Red is the lowest byte: rgb(255, 0, 35) is 255 + 65536 * 35 = 2294015.
colourvalue rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

} // namespace

TEST(Colours, BuiltInNamesAndNumbers) {
    const char* names[] = {"Black", "Blue", "Red", "Green", "Purple", "Orange", "Yellow"};
    const char* upper[] = {"BLACK", "BLUE", "RED", "GREEN", "PURPLE", "ORANGE", "YELLOW"};
    for (int16_t n = 1; n <= 7; ++n) {
        EXPECT_EQ(colourname(n), names[n - 1]);
        EXPECT_EQ(colourindex(upper[n - 1]), n);
    }
    // A number out of range gives one blank, but an unfilled user colour such as 9 gives an empty
    // string.
    for (int16_t n : {0, 18, -1}) EXPECT_EQ(colourname(n), " ") << n;
    EXPECT_EQ(colournumbertext("Blue"), "2");
    EXPECT_EQ(colournumbertext(" yellow "), "7");
    EXPECT_EQ(colournumbertext(""), "");
    EXPECT_EQ(colournumbertext("   "), "");
    EXPECT_EQ(colournumbertext("PINK"), "");
    EXPECT_EQ(colourindex(" blue "), 2);
    EXPECT_EQ(colourindex("PINK"), 0);
}

// The tags colour by number, the printouts by name; the two palettes differ.
TEST(Colours, TwoPalettes) {
    struct {
        int16_t number;
        const char* name;
        colourvalue bynumber, byname;
    } cases[] = {
        {1, "BLACK", rgb(0, 0, 0), rgb(0, 0, 0)},
        {2, "BLUE", rgb(0, 255, 255), rgb(50, 100, 225)},
        {3, "RED", rgb(255, 0, 255), rgb(255, 0, 35)},
        {4, "GREEN", rgb(0, 255, 0), rgb(50, 155, 100)},
        {5, "PURPLE", rgb(0, 0, 255), rgb(80, 0, 255)},
        {6, "ORANGE", rgb(255, 0, 0), rgb(155, 50, 0)},
        {7, "YELLOW", rgb(255, 255, 0), rgb(255, 255, 80)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(colourrgb(c.number), c.bynumber) << c.name;
        EXPECT_EQ(namedcolourvalue(c.name), c.byname) << c.name;
        EXPECT_EQ(colourvaluebyname(c.name), c.byname) << c.name;
    }
    // An unknown number gives 0, which is also the value of black, so the result cannot tell the
    // two apart.
    EXPECT_EQ(colourrgb(0), 0);
    EXPECT_EQ(colourrgb(8), 0);
    EXPECT_EQ(namedcolourvalue("brown"), rgb(138, 0, 0));
    EXPECT_EQ(namedcolourvalue(" white "), rgb(255, 255, 255));
    EXPECT_EQ(namedcolourvalue("PINK"), 0);
}

TEST(Colours, BlackOnlyPrinting) {
    EXPECT_EQ(printcolourvalue("GREEN"), rgb(50, 155, 100));
    cfg.printinblack = true;
    EXPECT_EQ(printcolourvalue("GREEN"), 0);
}

TEST(Colours, DropDownListWithoutUserColours) {
    // The old text shows that the list is replaced and not appended to.
    std::string list = "old";
    colourlisttext(list);
    EXPECT_EQ(list, "  \tBlack\tBlue\tRed\tGreen\tPurple\tOrange\tYellow\t");
}

// Entry n of the code table is colour n + 7, so TEAL in entry 1 is colour 8.
TEST(Colours, UserColours) {
    cfg.codetable[1] = "TEAL,0,128,128";
    cfg.codetable[3] = "RED,10,20,30"; // preference line 347: colour 10, replaces the built-in red
    cfg.codetable[4] = "HOT,300,-5,12.5";
    EXPECT_EQ(colourname(8), "TEAL");
    EXPECT_EQ(colourname(9), "");
    EXPECT_EQ(colourname(10), "RED");
    EXPECT_EQ(colourvaluebyname("teal"), rgb(0, 128, 128));
    EXPECT_EQ(colourvaluebyname(" red "), rgb(10, 20, 30));
    // Parts are held within 0 to 255, so 300 becomes 255 and -5 becomes 0; the 12.5 ends up as 12.
    EXPECT_EQ(colourvaluebyname("HOT"), rgb(255, 0, 12));
    // This lookup ignores user colours, while colourvaluebyname prefers them.
    EXPECT_EQ(namedcolourvalue("RED"), rgb(255, 0, 35));
    EXPECT_EQ(colourindex("TEAL"), 0);
    EXPECT_EQ(colournumbertext("teal"), "8");
    // The built-in name comes first in the numbering.
    EXPECT_EQ(colournumbertext("red"), "3");
    std::string list;
    colourlisttext(list);
    // The user's RED is listed in addition to the built-in Red, and the unfilled entry 2 leaves no
    // gap.
    EXPECT_EQ(list, "  \tBlack\tBlue\tRed\tGreen\tPurple\tOrange\tYellow\tTEAL\tRED\tHOT\t");
}
