// The detailing text routines: the indent and shift, the run font by kind, the fit width, right
// alignment, the diameter sign, and that the line-and-column text puts the font back.
#include "printouts/dettext.h"

#include "core/settings.h"
#include "printouts/printoutstate.h"

#include "printouts_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tlv::test {
namespace {

// Each test begins with a new document and the same font settings, so a position or width it
// expects can be worked out from Arial 10. Positions are in twips: a column is 144 wide and a line
// is 180 high.
class DetText : public ::testing::Test {
  protected:
    void SetUp() override {
        VSPrinter().startdoc();
        cfg.printfontname = "Arial";
        cfg.printfontsize = 10;
        cfg.listfontname = "courier";
    }
};

TEST_F(DetText, LabelListIndentAndPlacementListFont) {
    dettextstate.detlabellist = true;
    dettextstate.leftindent = 21.25;
    dettextat("A1", 10, 4, false);
    const print_item label = text_item("A1");
    EXPECT_DOUBLE_EQ(label.x1, 31.25 * 144);
    EXPECT_DOUBLE_EQ(label.y1, 720);
    EXPECT_EQ(label.fontname, "Arial");
    EXPECT_DOUBLE_EQ(label.fontsize, 10);

    // A default state switches the label list and its indent off, so the same call now takes the
    // placement list's font and size, 7.2 instead of 10.
    dettextstate = detailing_text_state{};
    cfg.printlinespacing = 0;
    cfg.listfontname = "";
    VSPrinter().set_fontname("Times New Roman");
    dettextat("B2", 10, 4, false);
    const print_item portrait = text_item("B2");
    EXPECT_EQ(portrait.fontname, "Times New Roman") << "a blank list font keeps the current name";
    EXPECT_DOUBLE_EQ(portrait.fontsize, 7.2);
}

TEST_F(DetText, RightAlignedEndsAtX) {
    dettextstate.detlabellist = true;
    printdoc& d = VSPrinter();
    d.set_fontname("Arial");
    d.set_fontsize(10);
    const std::string text = "WWWWWWWW";
    // The width must be measured in the font and size the routine will use itself, or the expected
    // left edge, 76 * 144 less the width, would be off.
    const double w = d.textwidth(text);
    dettextat(text, 76, 1, true);
    EXPECT_DOUBLE_EQ(text_item(text).x1, 76 * 144 - w);
}

TEST_F(DetText, FitWidthTakesTheLargestQuarterPointSizeThatFits) {
    dettextstate.detlabellist = true;
    const std::string mark(10, 'M');
    dettextatfit(mark, 0, 1, false, 8);
    const print_item it = text_item(mark);
    const double size = it.fontsize;
    // The half twip allows for rounding. Together with the next check it pins the size from both
    // sides: this one fits in 8 columns (1152 twips) and a quarter point more does not.
    EXPECT_LE(print_text_width(mark, "Arial", size, false, false), 8 * 144 + 0.5);
    EXPECT_GT(print_text_width(mark, "Arial", size + 0.25, false, false), 8 * 144);
    EXPECT_DOUBLE_EQ(size * 4, std::round(size * 4));

    VSPrinter().startdoc();
    // Thirty letters do not fit at any size tried. The search then stops one step under 5 points,
    // at 4.75, and the text is printed too wide instead of being shrunk further or dropped.
    const std::string longmark(30, 'M');
    dettextatfit(longmark, 0, 1, false, 8);
    EXPECT_DOUBLE_EQ(text_item(longmark).fontsize, 4.75) << "even 5 points is too wide";
}

TEST_F(DetText, DiameterSignForDia) {
    dettextstate.detlabellist = true;
    cfg.parmline55 = true;
    dettextat("12 DIA. BARS", 10, 2, false);
    const auto texts = items_of(item_kind::text);
    ASSERT_EQ(texts.size(), 4u);
    // The word DIA. is cut out and replaced by an O with a slash over it, so one call leaves four
    // items. The slash starts a third of the way into the O, and the rest of the text follows a
    // fixed 144 twips after the O's left edge, whatever the O's real width.
    EXPECT_EQ(texts[0].text, " 12 ");
    EXPECT_EQ(texts[1].text, "O");
    EXPECT_EQ(texts[2].text, "/");
    EXPECT_EQ(texts[3].text, " BARS");
    printdoc& d = VSPrinter();
    d.set_fontname("Arial");
    d.set_fontsize(10);
    const double ox = 1440 + d.textwidth(" 12 ");
    EXPECT_DOUBLE_EQ(texts[1].x1, ox);
    EXPECT_DOUBLE_EQ(texts[2].x1, ox + d.textwidth("O") / 3);
    EXPECT_DOUBLE_EQ(texts[3].x1, ox + 144) << "the sign is 0.1 inch wide";

    // A new document drops the four items from before, so the count of one belongs to this call
    // alone.
    VSPrinter().startdoc();
    cfg.parmline55 = false;
    dettextat("12 DIA. BARS", 10, 2, false);
    ASSERT_EQ(items_of(item_kind::text).size(), 1u);
    EXPECT_EQ(items_of(item_kind::text)[0].text, "12 DIA. BARS");
}

TEST_F(DetText, IronListBoldAndEmphasisPutBack) {
    dettextstate.detlabellist = true;
    dettextstate.emphasisline = true;
    dettextat("E", 1, 1, false);
    EXPECT_TRUE(text_item("E").bold);
    EXPECT_TRUE(text_item("E").italic);
    EXPECT_FALSE(VSPrinter().fontbold());
    dettextstate.emphasisline = false;
    dettextstate.vuvovozemode = true;
    dettextat("F", 1, 1, false);
    // The plain text between the two calls is printed without bold. H must be bold again after it,
    // so the mode has to be applied on each call and not once at the start.
    plaintextat("G", 1, 2, false, false, false);
    dettextat("H", 1, 3, false);
    EXPECT_TRUE(text_item("F").bold);
    EXPECT_TRUE(text_item("H").bold);
}

TEST_F(DetText, LineAndColumnTextRestoresTheFont) {
    printdoc& d = VSPrinter();
    d.set_fontname("courier");
    d.set_fontsize(9);
    // Bold is set beforehand so that there is something to put back: the text itself is printed
    // without it, and afterwards size, bold, underline and angle must all be as they were.
    d.set_fontbold(true);
    printtextatlinecol("12", 10, 5, false, false, true, 900, 14, false);
    const print_item it = text_item("12");
    EXPECT_DOUBLE_EQ(it.fontsize, 14);
    EXPECT_FALSE(it.bold);
    EXPECT_TRUE(it.underline);
    EXPECT_EQ(it.angle, 900);
    EXPECT_DOUBLE_EQ(d.fontsize(), 9);
    EXPECT_TRUE(d.fontbold());
    EXPECT_FALSE(d.fontunderline());
    EXPECT_EQ(d.textangle(), 0);
    printtextatlinecol("K", 10, 6, false, false, false, 0, 14, true);
    EXPECT_TRUE(text_item("K").bold) << "keepbold leaves the bold as it is";
    {
        // While the counting scope lives, the text is not put on the page, and looking for it
        // gives an item with an empty text.
        const counting_scope counting;
        printtextatlinecol("C", 10, 7, false, false, false, 0, 14, false);
    }
    EXPECT_EQ(text_item("C").text, "");
}

} // namespace
} // namespace tlv::test
