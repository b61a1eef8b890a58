// The line processor on the bar-list screen: the change test deciding whether an edit runs,
// the common end (lengths, or the weight in estimating mode), the growth of the list, the
// simple column branches, and the error guard around every call.
#include "barlistscreen/lineprocessor.h"

#include "barlist/line_fixture.h"
#include "barlistscreen/frmbarlst.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/macrofile.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tlv {
namespace {

class lineprocessor_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    scripted_dialogs dialogs;
    std::unique_ptr<frmBarlst> screen;

    lineprocessor_test() {
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        makefolder("C:\\TALVERN\\DATA\\ESTIMATE");
        test::put_material(1, "R", "I", "5", "#5 BAR", 1.043).wtfactor = "L";
        curjobline.Jobnumber = "1234";
        currelline.Releasenumber = "1234-1";
        install_lineprocessor();
    }

    // Opens the screen on the lines (element 0 unused) in the mode (1, 2, 3).
    frmBarlst& open(int m, std::vector<barline> lines) {
        app.barlistingmode = m == 1;
        app.detailingmode = m == 2;
        app.estimatingmode = m == 3;
        for (std::size_t i = 1; i < lines.size(); ++i) lines[i].line = static_cast<std::int32_t>(i);
        fputahbarlstwithheader(barlistfilepath("1234-1"), lines);
        screen = std::make_unique<frmBarlst>();
        screen->Form_Load();
        return *screen;
    }
    // Types the text into the cell of the line as the grid's Change event hands it over.
    void type(std::int32_t line, int column, std::string_view text) {
        const int row = screen->gridrowforbarline(line);
        screen->zgrid().set_text(row, column, text);
        screen->zgrid_Change(column, row);
    }
    barline& line(std::int32_t n) { return screen->barlines[static_cast<std::size_t>(n)]; }
};

TEST_F(lineprocessor_test, AnUnchangedCellSkipsTheCommonEnd) {
    barline b = test::bar("5", 5);
    b.cutlen = 480; // a straight bar given only its cut length: the lengths take it as the tag length
    open(1, {barline{}, b});
    type(1, 15, "5");
    EXPECT_EQ(line(1).taglen, 0);
    type(1, 15, "6");
    EXPECT_EQ(line(1).qty, 6);
    EXPECT_EQ(line(1).taglen, 480); // the common end ran
}

TEST_F(lineprocessor_test, LengthColumnsMarkTypedLengths) {
    open(1, {barline{}, test::bar("5", 5, "ZZ9")}); // a bent bar of a type the engine does not know
    type(1, 18, "20-0");
    EXPECT_EQ(line(1).taglen, 960);
    EXPECT_EQ(line(1).taglenentered, -1);
    type(1, 18, "");
    EXPECT_EQ(line(1).taglenentered, 0);
    type(1, 19, "48D"); // 48 bar diameters of a #5 bar: 30 inches
    EXPECT_EQ(line(1).cutlen, 120);
    EXPECT_EQ(line(1).cutlenentered, -1);
    EXPECT_EQ(trimvalue(screen->zgrid().text(1, 19)), "2-06");
    type(1, 19, "D48"); // not a diameter count
    EXPECT_EQ(line(1).cutlen, 0);
}

TEST_F(lineprocessor_test, EstimatingEndsWithTheWeight) {
    barline b = test::bar("5", 2);
    b.taglen = 480; // 10 feet
    open(3, {barline{}, b});
    type(1, 15, "4");
    EXPECT_EQ(line(1).lineweightlbs, 42); // 4 x 10 x 1.043 = 41.72
}

TEST_F(lineprocessor_test, TheRowBelowTheListGrowsIt) {
    open(1, {barline{}, test::bar("5", 5)});
    type(2, 15, "3");
    ASSERT_EQ(screen->linecount(), 2);
    EXPECT_EQ(line(2).qty, 3);
    EXPECT_EQ(line(2).line, 2);
}

TEST_F(lineprocessor_test, AnErrorIsReportedAndTheStateRestored) {
    open(2, {barline{}, test::bar("5", 5)});
    macroformulas.assign(901, std::string(100, ' '));
    macroformulas[50] = "SLOT FIFTY";
    lineproc_neighbours n;
    n.spanspacingcompute = [](std::string&, std::int32_t&, std::string&) -> bool {
        macroformulas[50] = "BORROWED";
        new lineproc_hourglass(); // a branch that lost its hourglass
        throw std::runtime_error("the span went wrong");
    };
    install_lineproc_neighbours(n);
    dialogs.expect_message("the span went wrong", vbOK, std::string("Line 1 WARNING!"));
    screen->activatingcell = false;
    type(1, 15, "SS");
    EXPECT_EQ(macroformulas[50], "SLOT FIFTY");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(screen->activatingcell);
    EXPECT_EQ(line(1).qty, 5); // the list is kept as it was
    EXPECT_EQ(dialogs.remaining(), 0u);
}

} // namespace
} // namespace tlv
