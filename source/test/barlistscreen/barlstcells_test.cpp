// The bar-list grid's rules without a window: paging arithmetic, the text of a column for a
// line and the field a typed text goes to, the estimating bend class, the mark description.
#include "barlistscreen/barlstcells.h"

#include "barlist/line_fixture.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "store/parmslines.h"

#include <gtest/gtest.h>

#include <string>

namespace tlv {
namespace {

// One call: the line now at the top, the lines a page holds, the line to show, and the top wanted
// for the page with that line.
struct page_case {
    std::int32_t top, perpage, line, pagetop;
};

TEST(barlstpaging, PagesKeepThePhaseOfTheTop) {
    const page_case cases[] = {
        {1, 25, 30, 26}, {1, 25, 25, 1}, {1, 25, 26, 26}, {25, 25, 10, 1},
        {25, 25, 30, 25}, {25, 25, 50, 50}, {6, 25, 40, 31}, {1, 50, 40, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pagetopforbarline(c.top, c.perpage, c.line), c.pagetop) << c.top << " " << c.perpage << " " << c.line;
}

TEST(barlstpaging, RowsAndLines) {
    // 30 lines, 25 a page, the page of line 26: line 30 is on row 5.
    EXPECT_EQ(gridrowforbarline(26, 25, 30), 5);
    EXPECT_EQ(gridrowforbarline(26, 25, 26), 1);
    EXPECT_EQ(barlineforgridrow(26, 5, 30), 30);
    EXPECT_EQ(barlineforgridrow(26, 6, 30), 31); // the row after the last line: a new line
    EXPECT_EQ(barlineforgridrow(26, 7, 30), 30); // further down: the last line
    EXPECT_EQ(barlineforgridrow(1, 0, 30), 1);
}

class barlstcells_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    barlstcells_test() {
        // Barlisting mode is the start of each test here, so a test for another mode clears this
        // flag before it sets its own.
        app.barlistingmode = true;
        test::put_material(1, "R", "I", "5");
    }
    std::string shown(barline& b, int column) { return barlinecelltext(b, column, false); }
    // The text is taken by value because celltexttobarline rewrites it to what the cell is to
    // show; a test that needs the rewritten text calls that function directly.
    void store(barline& b, std::string text, int column) { celltexttobarline(b, 7, text, column); }
};

TEST_F(barlstcells_test, MultiplierTextAndEntry) {
    barline b{};
    // A signed percent is added to 1, so -25% gives 0.75 and +33% gives 1.33; an unsigned one is a
    // share of 1, and a number without a percent sign is the multiplier itself.
    const std::pair<const char*, float> typed[] = {{"75%", 0.75f}, {"-25%", 0.75f}, {"+33%", 1.33f}, {"1.33", 1.33f}, {"0", 0}};
    for (auto [text, value] : typed) {
        store(b, text, 7);
        EXPECT_FLOAT_EQ(b.estmult, value) << text;
    }
    b.estmult = 0.75f;
    EXPECT_EQ(shown(b, 7), ".75");
    b.estmult = 1.33f;
    EXPECT_EQ(shown(b, 7), "1.33");
    b.estmult = 1;
    EXPECT_EQ(shown(b, 7), "");
    EXPECT_EQ(drive.errorsounds(), 0);
    // A negative multiplier is refused: the field falls to 0 and the first error sound of the test
    // is heard.
    store(b, "-2", 7);
    EXPECT_EQ(b.estmult, 0);
    EXPECT_EQ(drive.errorsounds(), 1);
}

TEST_F(barlstcells_test, RecutCodeColumn) {
    barline b{};
    std::string r = "r";
    celltexttobarline(b, 1, r, 41);
    EXPECT_EQ(r, "R");
    EXPECT_EQ(rtrimnul(b.rccode), "R");
    std::string x = "x";
    // A refused code empties both the typed text and the field, so the R stored before is lost.
    celltexttobarline(b, 1, x, 41);
    EXPECT_EQ(x, "");
    EXPECT_EQ(rtrimnul(b.rccode), "");
    EXPECT_EQ(drive.errorsounds(), 1);
}

TEST_F(barlstcells_test, CodeNoneShowsEmptyAndIsCleared) {
    barline b{};
    b.code = "NONE";
    // Asking for the text also changes the line: NONE is blanked in the field itself, so this call
    // is no plain read.
    EXPECT_EQ(shown(b, 11), "");
    EXPECT_TRUE(isblank(b.code.view()));
}

TEST_F(barlstcells_test, LineNumbersInDetailingMode) {
    app.barlistingmode = false;
    app.detailingmode = true;
    cfg.parmline125 = 22;
    const std::pair<int, const char*> cases[] = {{1, "1  >"}, {23, "23 >"}, {45, "45 >"}, {1013, ">"}, {2, "2"}};
    for (auto [n, text] : cases) {
        barline b{};
        b.line = n;
        EXPECT_EQ(shown(b, 9), text) << n;
    }
    barline b{};
    std::string typed = "99";
    celltexttobarline(b, 12, typed, 9);
    EXPECT_EQ(b.line, 12); // the line's own index, whatever was typed
}

TEST_F(barlstcells_test, SizeTexts) {
    barline b{};
    b.szgr = "5";
    // Sizes are set to the right in three places, and a longer text such as 12345 is shown whole.
    EXPECT_EQ(shown(b, 16), "  5");
    b.szgr = "0";
    EXPECT_EQ(shown(b, 16), "");
    b.szgr = "12345";
    EXPECT_EQ(shown(b, 16), "12345");
    store(b, " #5m ", 16);
    EXPECT_EQ(rtrimnul(b.szgr), "#5M");
}

TEST_F(barlstcells_test, CountsAndQuantities) {
    barline b{};
    b.req = 1;
    b.times = 1;
    b.qty = 12;
    EXPECT_EQ(shown(b, 8), "");  // Rq 1 shows empty
    EXPECT_EQ(shown(b, 4), "");  // X 1 shows empty
    EXPECT_EQ(shown(b, 15), "12 ");
    store(b, "3 x 4", 15);
    EXPECT_EQ(b.qty, 12);
    store(b, "2", 8);
    EXPECT_EQ(b.req, 2);
    b.qty = 200000; // refused by the quantity rule: empty, and the field is cleared
    EXPECT_EQ(shown(b, 15), "");
    EXPECT_EQ(b.qty, 0);
}

TEST_F(barlstcells_test, MovableColumns) {
    EXPECT_EQ(epcolindex(), 3);
    EXPECT_EQ(markcolindex(), 20);
    EXPECT_EQ(reqcolfcn(), 8);
    EXPECT_EQ(timescolfcn(), 4);
    cfg.parmline533 = true;
    cfg.parmline600 = true;
    cfg.sitecode101 = true;
    EXPECT_EQ(epcolindex(), 17);
    EXPECT_EQ(markcolindex(), 14);
    EXPECT_EQ(reqcolfcn(), 12);
    EXPECT_EQ(timescolfcn(), 13);
    app.barlistingmode = false;
    app.estimatingmode = true;
    // The three settings are still on, yet in estimating mode the mark and Rq stand at their usual
    // columns.
    EXPECT_EQ(markcolindex(), 20);
    EXPECT_EQ(reqcolfcn(), 8);
}

TEST_F(barlstcells_test, PlusColumnOnlyInEstimatingMode) {
    barline b{};
    store(b, "-", 12);
    EXPECT_TRUE(isblank(b.plusminus.view())); // column 12 holds nothing outside estimating mode
    app.barlistingmode = false;
    app.estimatingmode = true;
    store(b, "-", 12);
    EXPECT_EQ(shown(b, 12), "-");
    store(b, "+", 12);
    EXPECT_EQ(shown(b, 12), "");
    EXPECT_EQ(drive.errorsounds(), 1);
}

TEST_F(barlstcells_test, EstimatingBendClass) {
    struct bend_case {
        bool hlm, line31;
        const char* typed;
        const char* cls;
    };
    // With hlm on, the digits move up by one: 2 gives H where 1 did. With line31 on, 3 gives H
    // instead of M.
    const bend_case cases[] = {
        {false, false, "0", ""}, {false, false, "1", "H"}, {false, false, "2", "L"}, {false, false, "3", "M"},
        {true, false, "1", ""},  {true, false, "2", "H"},  {true, false, "3", "L"},  {true, false, "4", "M"},
        {false, true, "2", "L"}, {false, true, "3", "H"},  {false, false, "h", "H"},
    };
    for (const auto& c : cases) {
        cfg.estbendhlm = c.hlm;
        cfg.parmline31 = c.line31;
        EXPECT_EQ(Estbendfieldtranslate(c.typed), c.cls) << c.typed;
    }
    EXPECT_EQ(drive.errorsounds(), 0);
    // A 0 gives the empty class in silence, while an unknown letter gives it with an error sound.
    EXPECT_EQ(Estbendfieldtranslate("X"), "");
    EXPECT_EQ(drive.errorsounds(), 1);
}

TEST_F(barlstcells_test, ShorthandInNotes) {
    cfg.parmline56 = true;
    parmslines.setvalue(57, "SEE DETAIL");
    barline b{};
    // The 1 before the backslash fetches the text put at 57, and the rest of the entry is kept
    // behind it.
    store(b, "1\\ 4", 23);
    EXPECT_EQ(rtrimnul(b.comment), "SEE DETAIL 4");
}

TEST_F(barlstcells_test, MarkDataOfAStraightLine) {
    barline b{};
    b.taglen = 480; // 10 feet
    // Lengths are in quarter inches: 10 x 12 x 4 = 480. The expected length comes from the grid's
    // own column text, so what is tested here is the layout around it.
    EXPECT_EQ(Markdata(b), "\r\nLEN     " + shown(b, 18) + "\r\n\r\n");
    b.typ = "2";
    b.dim[1] = 48;
    EXPECT_EQ(Markdata(b), "\r\nLEN     " + shown(b, 18) + "\r\n\r\nTYPE    2\r\n\r\nDim A   " + shown(b, 25) + "\r\n\r\n");
}

TEST_F(barlstcells_test, LeftmostEditableColumn) {
    EXPECT_EQ(Leftmostcolpermode(false, false), 15);
    app.barlistingmode = false;
    app.detailingmode = true;
    EXPECT_EQ(Leftmostcolpermode(false, false), 11);
    cfg.parmline600 = true;
    EXPECT_EQ(Leftmostcolpermode(false, false), 15);
    app.detailingmode = false;
    app.estimatingmode = true;
    // The setting that moved detailing mode to column 15 is still on and does not move estimating
    // mode.
    EXPECT_EQ(Leftmostcolpermode(false, false), 11);
    cfg.parmline316 = true;
    EXPECT_EQ(Leftmostcolpermode(false, false), 13);
}

TEST_F(barlstcells_test, BackupPath) {
    // The last letter of the extension becomes K, so the backups of a .DAT and a .DET list keep
    // different names.
    EXPECT_EQ(barlstbackuppath(" c:\\talvern\\data\\barlists\\1234-1.dat "), "C:\\TALVERN\\DATA\\BARLISTS\\1234-1.DAK");
    EXPECT_EQ(barlstbackuppath("C:\\X\\1.DET"), "C:\\X\\1.DEK");
}

} // namespace
} // namespace tlv
