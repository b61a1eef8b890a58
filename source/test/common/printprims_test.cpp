// The print primitives on the print document: places in tenths of an inch, the fonts they
// leave, centred and spaced texts, the paper sizes, and the length from a weight.
#include "common/printprims.h"

#include "common/material_fixture.h"
#include "core/settings.h"
#include "records/barline.h"
#include "support/fake_printers.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

// Members are built before the constructor's body runs, so the fake printers stand ready when
// startdoc begins the document. The tests count items from zero because startdoc leaves an empty
// page, and items() looks at the last page only.
class PrintPrims : public ::testing::Test {
protected:
    PrintPrims() { VSPrinter().startdoc(); }
    const std::vector<print_item>& items() const { return VSPrinter().pages().back().items; }
    fake_printers printers;
};

// Italic is left out on purpose: resetprintfont doesn't touch it, as the FontSettings test shows.
void expect_reset_font() {
    const printdoc& d = VSPrinter();
    EXPECT_EQ(d.fontname(), "courier");
    EXPECT_EQ(d.fontsize(), 12);
    EXPECT_FALSE(d.fontbold());
    EXPECT_EQ(d.textcolor(), 0);
}

TEST_F(PrintPrims, BoldTextIsTrimmedAndPlacedOnWholeTwips) {
    printboldtextat("ABC  ", 12.37, 5, 14, 0x0000FF);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0].text, "ABC");
    // A tenth of an inch is 144 twips: 12.37 * 144 = 1781.28, which is rounded to 1781, and 5 *
    // 144 = 720.
    EXPECT_EQ(items()[0].x1, 1781);
    EXPECT_EQ(items()[0].y1, 720);
    EXPECT_EQ(items()[0].fontname, "Arial");
    EXPECT_TRUE(items()[0].bold);
    EXPECT_EQ(items()[0].fontsize, 14);
    EXPECT_EQ(items()[0].colour, 0x0000FF);
    expect_reset_font();
}

TEST_F(PrintPrims, KeepFontTextIsUnchangedAndNotRounded) {
    // Unlike printboldtextat, this call keeps the trailing blanks and the fraction of a twip, and
    // leaves its own font and colour set for whatever prints next.
    printtextatkeepfont("ABC  ", 12.37, 5, 14, 0x0000FF);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0].text, "ABC  ");
    EXPECT_DOUBLE_EQ(items()[0].x1, 12.37 * 144);
    // The colour number holds red in its lowest byte, so 0x0000FF is written as #FF0000 in the
    // dump.
    EXPECT_EQ(VSPrinter().dump().find("1 text 1781.28,720 \"Arial\" 14 bold #FF0000 \"ABC  \"") != std::string::npos,
              true);
    const printdoc& d = VSPrinter();
    EXPECT_EQ(d.fontname(), "Arial");
    EXPECT_TRUE(d.fontbold());
    EXPECT_EQ(d.fontsize(), 14);
    EXPECT_EQ(d.textcolor(), 0x0000FF);
}

// Tag variation 3851 prints bold texts black; the plain and centred texts keep their colour.
TEST_F(PrintPrims, TagVariation3851MakesOnlyBoldTextsBlack) {
    const printcolour red = 0x0000FF;
    for (std::int32_t variation : {0, 3851}) {
        cfg.tagvariation = variation;
        // Starting again empties the items, so the count of three and the indexes below hold for
        // both variations.
        VSPrinter().startdoc();
        printboldtextat("B", 1, 1, 10, red);
        printplaintextat("P", 1, 1, 10, red);
        printcentredtext("C", 1, 1, 10, red);
        ASSERT_EQ(items().size(), 3u);
        EXPECT_EQ(items()[0].colour, variation == 3851 ? 0 : red) << variation;
        EXPECT_EQ(items()[1].colour, red);
        EXPECT_FALSE(items()[1].bold);
        EXPECT_EQ(items()[2].colour, red);
    }
    expect_reset_font();
}

TEST_F(PrintPrims, CentredTextStartsHalfItsWidthLeft) {
    // The width depends on the font, so the same bold 20 point Arial must be set before measuring;
    // otherwise w would belong to another font. The centre is 40 * 144 = 5760 twips.
    setboldarialfont(20, 0);
    const double w = VSPrinter().textwidth("Centred Title");
    printcentredtext("Centred Title", 40, 2, 20, 0);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_DOUBLE_EQ(items()[0].x1, 5760 - w / 2);
    EXPECT_DOUBLE_EQ(items()[0].y1, 288);
    expect_reset_font();
}

// Each character is centred in its slot, moved by a quarter of its neighbours' difference.
TEST_F(PrintPrims, SpacedTextFollowsTheSlotFormula) {
    printdoc& d = VSPrinter();
    // The font has to be chosen before the widths are measured, because printspacedtext works with
    // whatever font is current.
    d.set_fontname("Arial");
    d.set_fontsize(12);
    const double W_E = d.textwidth("E"), W_i = d.textwidth("i"), W_W = d.textwidth("W"), W_M = d.textwidth("M");
    printspacedtext("i", 288, 720, 80, 8.0f);
    ASSERT_EQ(items().size(), 1u);
    // Eight inches are shared among 80 + 1 slots, so one slot is 8 * 1440 / 81, about 142.2 twips.
    // The first character is centred one slot to the right of the start, not on it. Missing
    // neighbours count as "E", so here the difference is zero.
    EXPECT_DOUBLE_EQ(items()[0].x1, 288 + 8.0 * 1440 / 81 - W_i / 2); // both neighbours "E"
    EXPECT_EQ(items()[0].y1, 720);

    d.startdoc();
    printspacedtext("WiM", 0, 0, 80, 8.0f);
    ASSERT_EQ(items().size(), 3u);
    const double step = 8.0 * 1440 / 81;
    EXPECT_DOUBLE_EQ(items()[0].x1, step * 1 + (W_E - W_i) / 4 - W_W / 2);
    EXPECT_DOUBLE_EQ(items()[1].x1, step * 2 + (W_W - W_M) / 4 - W_i / 2);
    EXPECT_DOUBLE_EQ(items()[2].x1, step * 3 + (W_i - W_E) / 4 - W_M / 2);
    EXPECT_EQ(d.fontname(), "Arial"); // the current font is used and kept

    d.startdoc();
    // Blank and empty texts add nothing, so the two items counted below both come from "A B".
    printspacedtext("   ", 0, 0, 80, 8.0f);
    printspacedtext("", 0, 0, 80, 8.0f);
    printspacedtext("A B", 0, 0, 80, 8.0f); // the blank leaves no item; B keeps slot 3
    ASSERT_EQ(items().size(), 2u);
    // The blank still counts as B's left neighbour, with its own width, although it prints
    // nothing.
    EXPECT_DOUBLE_EQ(items()[1].x1, step * 3 + (d.textwidth(" ") - W_E) / 4 - d.textwidth("B") / 2);
}

TEST_F(PrintPrims, FontSettings) {
    cfg.printfontsize = 9.75;
    setroman8font();
    printdoc& d = VSPrinter();
    EXPECT_EQ(d.fontname(), "roman-8");
    EXPECT_TRUE(d.fontitalic());
    EXPECT_FALSE(d.fontbold());
    EXPECT_EQ(d.fontsize(), 9.75);
    resetprintfont();
    EXPECT_TRUE(d.fontitalic()); // italic is set only by setroman8font

    // A blank name brings courier 12 whatever size is set, but the bold setting still applies.
    // With a name given, the size is used even if the printer refuses the name.
    struct {
        const char* name;
        double size;
        bool bold;
        const char* wantname;
        double wantsize;
    } cases[] = {
        {"", 0, false, "courier", 12},
        {"  ", 0, true, "courier", 12},
        {"Times New Roman", 9, true, "Times New Roman", 9},
        {"No Such Face", 14, false, "Arial", 14}, // refused: the name stays
    };
    for (const auto& c : cases) {
        // Each case starts from Arial, which is what the refused name must leave behind. The red
        // text colour set below likewise shows that settagfont turns it black.
        d.set_fontname("Arial");
        cfg.tagfontname = c.name;
        cfg.tagfontsize = c.size;
        cfg.tagfontbold = c.bold;
        d.set_textcolor(0xFF);
        settagfont();
        EXPECT_EQ(d.fontname(), c.wantname) << c.name;
        EXPECT_EQ(d.fontsize(), c.wantsize) << c.name;
        EXPECT_EQ(d.fontbold(), c.bold) << c.name;
        EXPECT_EQ(d.textcolor(), 0);
    }
}

TEST_F(PrintPrims, PaperFallsBackToAUserSize) {
    // The sizes listed here are the ones this printer doesn't offer, so the setters must give the
    // measurements themselves: 11 * 1440 = 15840 by 17 * 1440 = 24480 twips, and 14 * 1440 = 20160
    // for the height of legal.
    printers.missing_paper["Office Laser"] = {paper_11x17, paper_legal};
    printdoc& d = VSPrinter();
    setpaper11x17();
    EXPECT_EQ(d.papersize(), paper_user);
    EXPECT_EQ(d.paperwidth(), 15840);
    EXPECT_EQ(d.paperheight(), 24480);
    EXPECT_EQ(d.pagewidth(), 15840); // the empty page took the size
    setpaperlegal();
    EXPECT_EQ(d.papersize(), paper_user);
    EXPECT_EQ(d.paperheight(), 20160);
    // Letter isn't in the missing list, so it is set by its own size and the user size is dropped.
    setpaperletter();
    EXPECT_EQ(d.papersize(), paper_letter);

    ASSERT_TRUE(d.set_device(talvern_pdf_printer)); // offers every size
    setpaper11x17();
    EXPECT_EQ(d.papersize(), paper_11x17);
}

TEST(LinearFeetFromWeight, KeepsTheRoundedQuarterInches) {
    test::put_material(1, "R", "I", "5", "", 1.502);
    barline line;
    line.szgr = "5";
    line.lineweightlbs = 480;
    // 480 / 1.502 is about 319.574 feet, or 15339.55 quarter inches. That rounds to 15340, and 48
    // quarter inches make a foot, so the result is slightly more than the plain division gives.
    EXPECT_DOUBLE_EQ(linearfeetfromweight(line), 15340 / 48.0); // 319.5833...
    line.szgr = "7";
    EXPECT_EQ(linearfeetfromweight(line), 0); // not in the materials table
}

} // namespace
} // namespace tlv
