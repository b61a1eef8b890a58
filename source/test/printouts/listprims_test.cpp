// The list printouts' primitives: digit alignment of dimensions, sketch notes, the offsets,
// row boxes and style-3 grids, block slots, block rows, page numbers with the running bar-list
// number, and the counting sink.
#include "printouts/listprims.h"

#include "core/settings.h"
#include "printouts/printoutstate.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "support/temp_drive.h"

#include "printouts_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tlv::test {
namespace {

class ListPrims : public ::testing::Test {
  protected:
    void SetUp() override {
        VSPrinter().startdoc();
        cfg.listfontname = "courier";
        cfg.barliststyle = 2;
    }
    double width(std::string_view t) {
        printdoc& d = VSPrinter();
        // Sets the shared printer's font to the one the expected positions are worked out in, and
        // leaves it so. The tests call this after the text under test has been printed.
        d.set_fontname("courier");
        d.set_fontsize(7.2);
        return d.textwidth(t);
    }
};

struct align_case {
    const char* text;
    bool sketch;
    bool onedigitin; // ends one "2" width before the column
};
void PrintTo(const align_case& c, std::ostream* os) { *os << c.text << (c.sketch ? " in a dimension" : ""); }

class DigitAlignment : public ListPrims, public ::testing::WithParamInterface<align_case> {};

TEST_P(DigitAlignment, RightEndAtTheColumnOrOneDigitBefore) {
    const align_case& c = GetParam();
    printsketchnote = c.sketch;
    printtextat(c.text, 40, 10, true);
    const print_item it = text_item(c.text);
    ASSERT_EQ(it.text, c.text);
    const double expected = 5760 - width(c.onedigitin ? "2" + std::string(c.text) : std::string(c.text));
    EXPECT_DOUBLE_EQ(it.x1, expected);
    EXPECT_DOUBLE_EQ(it.y1, 1800);
}

// Only a dimension with at most one digit of feet and two of inches moves here: 5-06 and -06 do,
// while 5-063, 10-06, -6 and a 5-06 outside a sketch end at the column. The names use the index
// because a test name may not hold a hyphen.
INSTANTIATE_TEST_SUITE_P(Dimensions, DigitAlignment,
                         ::testing::Values(align_case{"5-06", true, true}, align_case{"-06", true, true},
                                           align_case{"5-063", true, false}, align_case{"10-06", true, false},
                                           align_case{"-6", true, false}, align_case{"5-06", false, false}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ListPrims, SketchNoteTrimmedAndLeftAligned) {
    printsketchnote = true;
    // The same call would set a dimension to end at column 40. The note starts there instead, at
    // 5760, with its outer blanks gone.
    printtextat("  See special sketch  ", 40, 10, true);
    const print_item it = text_item("See special sketch");
    EXPECT_EQ(it.text, "See special sketch");
    EXPECT_DOUBLE_EQ(it.x1, 5760);
}

TEST_F(ListPrims, LeftOffsetOfStyleFiveAndOfTheOthers) {
    // Style 5 adds printxoffset5, 10 + 2.5 = 12.5 columns; style 2 adds printxoffset, 10 + 5 = 15.
    printxoffset = 5;
    printxoffset5 = 2.5;
    cfg.barliststyle = 5;
    printtextat("A", 10, 1, false);
    cfg.barliststyle = 2;
    printtextat("B", 10, 1, false);
    EXPECT_DOUBLE_EQ(text_item("A").x1, 12.5 * 144);
    EXPECT_DOUBLE_EQ(text_item("B").x1, 15 * 144);
}

TEST_F(ListPrims, BoxOverNLinesAndRowBoxes) {
    drawbox(10, 2, 30, 3);
    cfg.barliststyle = 3;
    drawstylegridlines(12, 0, 76, true);
    cfg.barliststyle = 2;
    drawstylegridlines(14, 0, 76, false);
    const auto boxes = items_of(item_kind::rectangle);
    ASSERT_EQ(boxes.size(), 2u) << "style 3 draws no grid";
    EXPECT_DOUBLE_EQ(boxes[0].y1, 1800 - 90);
    EXPECT_DOUBLE_EQ(boxes[0].y2, 1800 + 180 * 3 + 90);
    EXPECT_DOUBLE_EQ(boxes[0].x1, 288);
    EXPECT_DOUBLE_EQ(boxes[0].x2, 4320);
    EXPECT_DOUBLE_EQ(boxes[1].y1, 14 * 180 - 90);
    EXPECT_DOUBLE_EQ(boxes[1].y2, 14 * 180 + 270);
    EXPECT_TRUE(items_of(item_kind::line).empty());
    for (const auto& box : boxes) EXPECT_FALSE(box.filled) << "a filled box hides the text inside it";
}

TEST_F(ListPrims, GridSeparatorsStandWithTheBoxAtTheLeftOffset) {
    printxoffset = 5;
    drawstylegridlines(14, 0, 76, true);
    const auto box = items_of(item_kind::rectangle).at(0);
    const auto lines = items_of(item_kind::line);
    // The offset of 5 moves the 16 separators together with the box, so the last one stands at 5 +
    // 71.25 = 76.25 columns, which is 10980.
    ASSERT_EQ(lines.size(), 1u + 4 + 11);
    EXPECT_DOUBLE_EQ(box.x1, 5 * 144);
    EXPECT_DOUBLE_EQ(lines[0].x1, (5 + 4) * 144);
    EXPECT_DOUBLE_EQ(lines[1].x1, (5 + 11) * 144);
    EXPECT_DOUBLE_EQ(lines.back().x1, (5 + 27.25 + 44) * 144);
}

TEST_F(ListPrims, BlockSlotsOfThreeBlocks) {
    printrowheight = 13;
    const struct {
        std::int16_t row, shift, line;
    } cases[] = {{1, 0, 15}, {33, 0, 13 + 66}, {34, 25, 13 + 2}, {66, 25, 13 + 66}, {67, 50, 15}};
    for (const auto& c : cases) {
        // Starting at -1 means that a shift of 0 passes only if the call wrote it.
        std::int16_t shift = -1, line = -1;
        blockslot(c.row, shift, line);
        EXPECT_EQ(shift, c.shift) << "row " << c.row;
        EXPECT_EQ(line, c.line) << "row " << c.row;
    }
    std::int16_t shift = -1, line = -1;
    pagecolumnshift(21, shift, line, 10.5, 20);
    EXPECT_EQ(shift, 50);
    EXPECT_EQ(line, 13);
}

TEST_F(ListPrims, BlankBlockTextPrintsNothingAndShiftsNothing) {
    printbarlistblockrow({"", "12", "", "20-00", "A1", ""}, 0, 20);
    const auto texts = items_of(item_kind::text);
    // Empty texts are dropped first, so a blank cell may leave an empty item or none. The
    // positions checked below show that the filled cells keep their own columns.
    std::vector<std::string> printed;
    for (const auto& t : texts)
        if (!t.text.empty()) printed.push_back(t.text);
    EXPECT_EQ(printed, (std::vector<std::string>{"12", "20-00", "A1"}));
    EXPECT_DOUBLE_EQ(text_item("A1").x1, 15 * 144);
    EXPECT_DOUBLE_EQ(text_item("20-00").x1, 14 * 144 - width("20-00"));
}

TEST_F(ListPrims, PageNumberByLayout) {
    const struct {
        int style;
        bool paged;
        const char* text;
        double column, line;
    } cases[] = {{2, false, "Page 1", 75, 7}, {5, false, "Page 1", 75, 8.4}, {3, false, "1", 75, 4},
                 {1, true, "Page 1 of 4", 75, 9.1}};
    for (const auto& c : cases) {
        VSPrinter().startdoc();
        cfg.barliststyle = static_cast<std::int16_t>(c.style);
        // Flag [0] turns on the "of" form and [2] holds its page total, 4. The 7, the 5 and the
        // true set below are there to be reset: the call counts the page in printflags[0] and
        // clears the other three.
        printpageflags = {static_cast<std::int16_t>(c.paged ? 1 : 0), 0, 4};
        printflags = {0, 7};
        printlinecount = 5;
        printnewpage = true;
        printpagenumber();
        const print_item it = text_item(c.text);
        EXPECT_EQ(it.text, c.text) << "style " << c.style;
        EXPECT_DOUBLE_EQ(it.y1, c.line * 180) << "style " << c.style;
        EXPECT_EQ(printflags[0], 1);
        EXPECT_EQ(printflags[1], 0);
        EXPECT_EQ(printlinecount, 0);
        EXPECT_FALSE(printnewpage);
    }
    printpagenumber(); // a page already closed is not numbered again
    EXPECT_EQ(printflags[0], 1);
}

TEST_F(ListPrims, RunningNumberOnDrawnPagesOnly) {
    temp_drive drive;
    // The file is written with number 120 first, so that the saved result can be read back: the
    // page shows 120, and 121 is then kept both in cfg and on the drive.
    drive.write_file(parmsfilepath(), "");
    parmslines.setvalue(1, "C:");
    parmslines.setvaluenumber(37, 120); // the running number as the preferences hold it
    ASSERT_TRUE(putparms());
    cfg.parmline37 = 120;
    printnewpage = true;
    printpagenumber();
    EXPECT_EQ(text_item("Bar List No:").text, "Bar List No: 120");
    EXPECT_EQ(cfg.parmline37, 121);
    EXPECT_NE(drive.read_file(parmsfilepath()).find(std::string(40, ' ') + " 121"), std::string::npos);
    {
        // Counting lasts as long as this object lives, so the block bounds it. The page still
        // raises printflags[0] to 2, but 121 is kept for the next drawn page.
        const counting_scope counting;
        printnewpage = true;
        printpagenumber();
    }
    EXPECT_EQ(cfg.parmline37, 121) << "a counted page takes no number";
    EXPECT_EQ(printflags[0], 2);
}

TEST_F(ListPrims, CountingPassRecordsNothing) {
    const std::string before = VSPrinter().dump();
    {
        const counting_scope counting;
        printtextat("X", 1, 1, false);
        printtextatcol("Y", 1, 1, true);
        drawbox(1, 0, 10, 2);
        drawblockrowbox(3, 0, true);
        EXPECT_GT(printtarget().textwidth("WWW"), 0) << "widths are still measured";
    }
    EXPECT_EQ(VSPrinter().dump(), before);
    // Outside the counting scope, flag [1] has the same effect: Z leaves the document unchanged.
    printpageflags[1] = 1;
    printtextat("Z", 1, 1, false);
    EXPECT_EQ(VSPrinter().dump(), before);
}

TEST_F(ListPrims, EighthsFractionBeforeTheColumn) {
    cfg.printfontname = "courier";
    cfg.printfontsize = 10;
    printcount = 3;
    printtextatcol("12", 50, 10, false);
    const print_item three = text_item("3");
    EXPECT_DOUBLE_EQ(three.x1, 7200 - 158.4);
    EXPECT_DOUBLE_EQ(three.fontsize, 6.5);
    EXPECT_DOUBLE_EQ(text_item("8").y1, 1800 + 100.8);
    EXPECT_DOUBLE_EQ(text_item("12").x1, 7200 - 72);
    EXPECT_DOUBLE_EQ(VSPrinter().fontsize(), 10) << "the font size is put back";
}

} // namespace
} // namespace tlv::test
