// The shared tag primitives: texts placed in twips from tenths, blank texts skipped, boxes,
// and the small text formatters of the layouts.
#include "tags/taghelpers.h"

#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "tags/tagrun.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

// Checks the drawing and text helpers through the one global printer and the global settings.
// SetUp starts an empty document, a test then draws and reads the recorded items back, or sets cfg
// and app values and compares the returned text. Settings stay in force until the test ends, so
// the order of checks inside a test matters.
struct TagHelpers : ::testing::Test {
    // startdoc comes last because it must act on the new printer, and items() needs an open page
    // even when nothing has been printed.
    void SetUp() override {
        reset_all_state();
        release_VSPrinter();
        VSPrinter().startdoc();
    }
    void TearDown() override { release_VSPrinter(); }
    // Sees the last page only, so a text that opened a new page would hide the earlier items.
    const std::vector<print_item>& items() { return VSPrinter().pages().back().items; }
};

TEST_F(TagHelpers, TextPlacedInTwipsInTheTagFont) {
    // Positions are tenths of an inch, 144 twips each: 17 gives 2448. Trailing blanks are cut.
    tagtextxy("ABC  ", 17, 13.336);
    ASSERT_EQ(items().size(), 1u);
    const print_item& t = items()[0];
    EXPECT_EQ(t.text, "ABC");
    EXPECT_DOUBLE_EQ(t.x1, 2448);
    EXPECT_DOUBLE_EQ(t.y1, 1920.384); // 1920.4 to a tenth
    EXPECT_EQ(t.fontname, "courier");
    EXPECT_EQ(t.fontsize, 12);
    // Rows count at single precision: row 8 is 13.336 as a float, row 12 20.004.
    EXPECT_EQ(tagrowy(0, 8), static_cast<double>(13.336f));
    // Multiplied as float and then widened; working in double would miss this exact comparison.
    EXPECT_EQ(tagrowy(0, 12), static_cast<double>(12 * 1.667f));
    EXPECT_NEAR(tagrowy(0, 12), 20.004, 1e-5);
}

TEST_F(TagHelpers, BlankTextsPrintNothingAndKeepTheFont) {
    printdoc& d = VSPrinter();
    // Values that differ from the courier 12 of printed text, so a font change before the blank
    // check would show.
    d.set_fontname("Arial");
    d.set_fontsize(30);
    for (std::string t : {std::string(), std::string("   "), std::string(3, '\0')}) tagtextxy(t, 1, 1);
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(d.fontname(), "Arial");
    EXPECT_EQ(d.fontsize(), 30);
}

TEST_F(TagHelpers, ColouredTextPutsBlackBack) {
    tagtextxycolor(255, "R", 1, 1);
    EXPECT_EQ(items()[0].colour, 255);
    EXPECT_EQ(VSPrinter().textcolor(), 0);
}

// The settings cross over, tagoffsety moving x and tagoffsetx moving y, each times -10 to give
// tenths.
TEST_F(TagHelpers, OriginFromTheOffsets) {
    cfg.tagoffsety = 0.2; // line 204: across
    cfg.tagoffsetx = 0.3; // line 203: down
    EXPECT_DOUBLE_EQ(tagoriginx(), -2);
    EXPECT_DOUBLE_EQ(tagoriginy(), -3);
}

TEST_F(TagHelpers, BoxesFromInchesAndTheOrigin) {
    printdoc& d = VSPrinter();
    d.set_penwidth(15);
    // Two corners in inches, then the origin in tenths: x runs from 0.5 + 1 to 3 + 1, y from 1 -
    // 0.5 to 2 - 0.5.
    tagbox(0.5, 1, 3, 2, 10, -5);
    tagboxthick(0, 0, 1, 1, 0, 0);
    ASSERT_EQ(items().size(), 2u);
    EXPECT_DOUBLE_EQ(items()[0].x1, 1.5 * 1440);
    EXPECT_DOUBLE_EQ(items()[0].y1, 0.5 * 1440);
    EXPECT_DOUBLE_EQ(items()[0].x2, 4 * 1440);
    EXPECT_DOUBLE_EQ(items()[0].y2, 1.5 * 1440);
    EXPECT_FALSE(items()[0].filled);
    EXPECT_EQ(items()[1].penwidth, 30);
    EXPECT_EQ(d.penwidth(), 15);
}

// The last character is dropped and a point set before the last two digits, unless there is one
// already: 6100 becomes 610, then 6.10. A single digit stays.
TEST_F(TagHelpers, DecimalPoint) {
    struct row {
        const char *in, *out;
    } rows[] = {{"", ""}, {"5", "5"}, {"50", "5"}, {"7", "7"}, {"123", ".12"}, {"6100", "6.10"}, {"61.00", "61.0"},
                {"12.34", "12.3"}};
    for (const auto& r : rows) EXPECT_EQ(decimalpointtext(r.in), r.out) << r.in;
    // This variation keeps the last digit and sets the point before three digits.
    cfg.sitecode101 = true;
    cfg.tagvariation = 252;
    EXPECT_EQ(decimalpointtext("6100"), "6.100");
}

// The dimensions of a tag's bend fields as a length of the job prints: the imperial T1's legs
// 1-6 and 0-4 1/2 in their fixed digits, a length of 100 feet, a held dimension's mark, a
// metric job's millimetres, and texts that are not the fixed digits.
TEST_F(TagHelpers, DimensionTextsInTheJobsLengthForm) {
    // The fixed form is four characters of feet, two of inches and one of fraction, so the
    // trailing blank counts: "  1200 " is 12-00 but "  1200" stays 1200. Zero feet leave just the
    // dash, and a fraction of 0 prints nothing.
    struct row {
        const char *in, *out;
    } rows[] = {{"   106 ", "1-06"},  {"   106", "106"},   {"   0042", "-042"}, {"  1200 ", "12-00"},
                {" 10006", "100-06"}, {"FB   2000", "FB2-00"}, {"CR   106 ", "CR1-06"}, {"460", "460"},
                {"  1200", "1200"},   {"", ""},             {" 1  06   0", "1  06   0"}, {"F16", "F16"}};
    for (const auto& r : rows) EXPECT_EQ(tagdimtext(r.in), r.out) << "'" << r.in << "'";
    cfg.labelstring1 = "\xBD"; // the half as a fraction character
    EXPECT_EQ(tagdimtext("   0042"), "-04\xBD");
}

// The first number is right-aligned in five characters and the second padded to eight. Only a
// small x splits the text, and a missing first number becomes 0.
TEST_F(TagHelpers, SizeTextAxB) {
    EXPECT_EQ(dimxdimtext("12x340"), "   12  x 340     ");
    EXPECT_EQ(dimxdimtext("12X34"), "12X34");
    EXPECT_EQ(dimxdimtext("x5"), "    0  x 5       ");
}

TEST_F(TagHelpers, PositionText) {
    tagfieldarray f = newtagfields();
    settagfield(f, 5, " A1 ");
    settagfield(f, 14, "T1");
    EXPECT_EQ(bvbspositiontext(f), "A1");
    cfg.bvbstypeinpos = true;
    EXPECT_EQ(bvbspositiontext(f), "A1-T1");
    settagfield(f, 14, "STR");
    // The straight type is left out, but its dash remains.
    EXPECT_EQ(bvbspositiontext(f), "A1-");
}

TEST_F(TagHelpers, CutLengthField) {
    tagfieldarray f = newtagfields();
    settagfield(f, 4, " 10-6 ");
    settagfield(f, 38, " 10-4 ");
    EXPECT_EQ(tagfieldtext(4, f), "10-6");
    // Field 4 now answers with field 38 untrimmed, while asking for field 38 itself still trims.
    cfg.parmline374 = 2;
    EXPECT_EQ(tagfieldtext(4, f), " 10-4 ");
    EXPECT_EQ(tagfieldtext(38, f), "10-4");
}

TEST_F(TagHelpers, PictureOffsetByScale) {
    struct row {
        double scale;
        int out;
    } rows[] = {{0, 1000}, {0.5, 1000}, {0.55, 784}, {0.7, 712}, {0.8, 712}, {0.81, 496}, {1.25, 496}};
    // Offsets shrink in steps of 216, 288 and 504; scale 0.8 still belongs to the middle step.
    for (const auto& r : rows) {
        cfg.tagpicturescale = r.scale;
        EXPECT_EQ(tagpicoffset(1000), r.out) << r.scale;
    }
    // The scale is still 1.25 from the last row, so only style 14 keeps the 1000 whole.
    cfg.installcode = 14;
    EXPECT_EQ(tagpicoffset(1000), 1000);
    cfg.tagpicturescale = 0;
    EXPECT_EQ(tagpicscale(), 0.5);
}

// Column 1 is the key and column 2 the text. A key matches as job-dash-release or as the release
// alone, in either case, and no match gives an empty text.
TEST_F(TagHelpers, BottomTextOfTheFile) {
    tagrunlist2(1, 1) = "1234-R5";
    tagrunlist2(1, 2) = "AB";
    tagrunlist2(2, 1) = "R6";
    tagrunlist2(2, 2) = "CD";
    EXPECT_EQ(lookupdashpairtext("R5", "1234"), "AB  ");
    EXPECT_EQ(lookupdashpairtext("r6", "9"), "CD  ");
    EXPECT_EQ(lookupdashpairtext("R7", "9"), "");
    app.custswitch32 = true;
    EXPECT_EQ(lookupdashpairtext("R5", "1234"), "AB     ");
    EXPECT_EQ(lookupdashpairtext("R6", "1"), "CD    ");
}

TEST_F(TagHelpers, BarCodeOnlyWhenNotHidden) {
    tagfieldarray f = newtagfields();
    settagfield(f, 14, "STR");
    EXPECT_FALSE(tagbarcodeavailable(f)); // a straight bar has no geometry
    hidebarcodes = true;
    EXPECT_FALSE(tagbarcodeavailable(f));
}

TEST_F(TagHelpers, LabelSizes) {
    // Sizes are stored by index up to 50, so the array needs 51 places.
    std::int16_t s[51] = {};
    settagstyle5sizes(s, 203.2);
    EXPECT_EQ(s[39], 30);
    EXPECT_EQ(s[41], 21);
    EXPECT_EQ(s[44], 32);
    EXPECT_EQ(s[50], 26);
}

} // namespace
