// The line processor on the bar-list screen: the change test deciding whether an edit runs,
// the common end (lengths, or the weight in estimating mode), the growth of the list, the
// simple column branches, and the error guard around every call.
#include "barlistscreen/lineprocessor.h"

#include "barlistscreen/lineproc_fixture.h"

#include "barlist/gridsupport.h"
#include "barlist/missingdim.h"
#include "barlist/line_fixture.h"
#include "barlistscreen/barlstcells.h"
#include "barlistscreen/frmbarlst.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/lengthtext.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/macrofile.h"
#include "store/wholefile.h"
#include "weights/lineweight.h"
#include "support/moving_keys.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tlv {
namespace {

using lineprocessor_test = test::lineproc_screen;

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
    dialogs.expect_message("D48 is not a length, so the Cut Length was not taken from it.", vbOK,
                           std::string("Cut Length"));
    type(1, 19, "D48"); // not a diameter count
    EXPECT_EQ(line(1).cutlen, 0);
}

// A text typed into TagLen or CutLen that is no length says why it was not taken; a length, a
// zero and an empty cell say nothing.
TEST_F(lineprocessor_test, ATypedTextThatIsNoLengthSaysWhyItWasNotTaken) {
    struct entry_case {
        int column;
        const char* typed;
        std::int32_t stored;
        const char* says; // "" for nothing
    };
    const entry_case cases[] = {
        {18, "S90", 0, "S90 is not a length, so the Tag Length was not taken from it.\r\n\r\nA length is typed in "
                       "feet and inches, for example 12-06 for 12 feet 6 inches, or 20 for 20 feet."},
        {18, "20", 960, ""},
        {18, "abc", 0, "abc is not a length, so the Tag Length was not taken from it."},
        {18, "0", 0, ""},
        {19, "S135", 0, "S135 is not a length, so the Cut Length was not taken from it."},
        {19, "5-06", 264, ""},
    };
    frmBarlst& s = open(1, {barline{}, test::bar("5", 2), barline{}});
    showscreen();
    for (const entry_case& c : cases) {
        SCOPED_TRACE(c.typed);
        s.zactivaterowcol(1, c.column);
        if (*c.says) dialogs.expect_message(c.says, vbOK, std::string(c.column == 18 ? "Tag Length" : "Cut Length"));
        QTest::keyClicks(QApplication::focusWidget(), c.typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_EQ(c.column == 18 ? line(1).taglen : line(1).cutlen, c.stored);
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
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

// A bar lister types a straight and a bent line into a new list with real keys; the list
// saved, opened again and saved again gives the same file, byte for byte.
TEST_F(lineprocessor_test, LinesTypedWithKeysSaveAndReloadUnchanged) {
    frmBarlst& s = open(1, {barline{}, barline{}});
    showscreen();
    s.zactivaterowcol(1, 15);
    auto keys = [](const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); };
    auto enter = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };
    auto at = [&](int row, int col) { EXPECT_EQ(s.zgrid().active_row(), row); EXPECT_EQ(s.zgrid().active_col(), col); };
    // Line 1: 5 bars #5, 20 feet, mark A1, straight.
    keys("5"); enter(); at(1, 16);
    keys("5"); enter(); at(1, 18);
    keys("20-0"); enter(); at(1, 19);
    enter(); at(1, 20);
    keys("A1"); enter(); at(1, 21);
    enter(); at(2, 15);
    // Line 2: 2 bars #5, mark B1, type 2 with A 1-0, B 3-0, G 1-0.
    keys("2"); enter();
    keys("5"); enter();
    enter(); enter();
    keys("b1"); enter();
    keys("2"); enter(); at(2, 25);
    keys("1-0"); enter(); at(2, 26);
    keys("3-0"); enter(); at(2, 31);
    // Leaving the line checks it: its 1-0 legs are wider than a bar of the list may be.
    dialogs.expect_message("Type 2, Mark B1 May be too wide", vbOK, std::string("Line  2 WARNING!"));
    keys("1-0"); enter(); at(3, 15);

    const barline& a = line(1);
    EXPECT_EQ(a.qty, 5);
    EXPECT_EQ(trimvalue(a.szgr), "5");
    EXPECT_EQ(a.taglen, 960);
    EXPECT_EQ(trimvalue(a.mark), "A1");
    EXPECT_TRUE(isblank(a.typ.view()));
    const barline& b = line(2);
    EXPECT_EQ(b.qty, 2);
    EXPECT_EQ(trimvalue(b.mark), "B1");
    EXPECT_EQ(trimvalue(b.typ), "2");
    EXPECT_EQ(b.dim[1], 48);
    EXPECT_EQ(b.dim[2], 144);
    EXPECT_EQ(b.dim[7], 48);
    EXPECT_EQ(b.taglen, 240); // 12 + 36 + 12 inches
    EXPECT_EQ(b.taglenentered, 0);

    ASSERT_TRUE(s.savebarlst(true));
    const std::string path = barlistfilepath("1234-1");
    std::string first, again;
    ASSERT_TRUE(readfilebytes(path, first));
    std::vector<barline> typed(s.barlines.begin(), s.barlines.begin() + 3);
    screen.reset();
    screen = std::make_unique<frmBarlst>();
    screen->Form_Load();
    ASSERT_GE(screen->linecount(), 2);
    EXPECT_TRUE(line(1) == typed[1]);
    EXPECT_TRUE(line(2) == typed[2]);
    ASSERT_TRUE(screen->savebarlst(true));
    ASSERT_TRUE(readfilebytes(path, again));
    EXPECT_EQ(again, first);
}

// A quantity typed and ended by a key the screen moves with itself is processed before the
// move, on the first, a middle and the last row of a page, of a bar list and of an estimate.
TEST_F(lineprocessor_test, AQuantityTypedThenAMovingKeyIsKeptOnEveryRowOfAPage) {
    std::vector<barline> lines(1);
    for (int i = 1; i <= 60; ++i) {
        barline b = test::bar("5", 1);
        b.taglen = 480;
        b.mark = ("M" + std::to_string(i)).c_str();
        lines.push_back(b);
    }
    int n = 1;
    for (int mode : {1, 3}) { // a bar list, an estimate
        frmBarlst& s = open(mode, lines);
        showscreen();
        for (const moving_key& k : moving_keys) {
            for (int row : page_rows_tried) {
                SCOPED_TRACE(std::string(mode == 3 ? "estimate: " : "") + k.name + " on row " + std::to_string(row));
                s.showbarlinepage(26);
                ASSERT_EQ(s.top(), 26);
                s.zactivaterowcol(row, 15);
                const std::int32_t at = s.barlineforgridrow(row);
                const std::string typed = std::to_string(++n);
                QTest::keyClicks(QApplication::focusWidget(), typed.c_str());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(k.key));
                EXPECT_EQ(line(at).qty, n);
                EXPECT_FALSE(s.zgrid().editing());
                s.showbarlinepage(26);
                EXPECT_EQ(trimvalue(s.zgrid().text(s.gridrowforbarline(at), 15)), typed) << "and shown";
            }
        }
        screen.reset();
    }
}

// The line left by Down is checked as it was typed: a straight line given a bend type and no
// dimensions is reported on leaving it.
TEST_F(lineprocessor_test, TheLineLeftByDownIsCheckedWithWhatWasTyped) {
    std::vector<barline> lines(1);
    for (int i = 1; i <= 3; ++i) {
        barline b = test::bar("5", 2);
        b.taglen = 480;
        b.mark = ("A" + std::to_string(i)).c_str();
        lines.push_back(b);
    }
    frmBarlst& s = open(1, lines);
    showscreen();
    s.zactivaterowcol(2, 21);
    dialogs.expect_message("Bent line has no dimensions", vbOK);
    QTest::keyClicks(QApplication::focusWidget(), "2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(trimvalue(line(2).typ), "2");
    EXPECT_EQ(s.zgrid().active_row(), 3);
}

// A stirrup typed dimension by dimension with Tab: nothing is said while its dimensions are
// still being typed, so every key goes where it was typed; a dimension left out is said once
// the last one is entered.
TEST_F(lineprocessor_test, AStirrupTypedWithTabKeepsEveryDimensionAndSaysAMissingOneAtTheEnd) {
    cfg.parmline79 = true; // the missing-dimension check, on at the installation a first start writes
    const std::map<char, std::pair<const char*, std::int32_t>> values = {
        {'A', {"0-6", 24}}, {'B', {"2-0", 96}}, {'C', {"1-0", 48}}, {'D', {"2-0", 96}}, {'E', {"1-0", 48}},
        {'F', {"1-0", 48}}, {'G', {"0-6", 24}}};
    const std::string letters = "ABCDEFGJOHKR";
    struct stirrup_case {
        const char* type;
        const char* leftout; // the letters not typed
    };
    for (const stirrup_case& c : {stirrup_case{"T1", ""}, stirrup_case{"T2", ""}, stirrup_case{"T1", "BD"}}) {
        SCOPED_TRACE(std::string(c.type) + " without " + c.leftout);
        const std::string leftout = c.leftout;
        frmBarlst& s = open(1, {barline{}, barline{}});
        showscreen();
        s.zactivaterowcol(1, 15);
        auto keys = [](const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); };
        auto press = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        keys("4");
        press(Qt::Key_Tab);
        keys("5");
        press(Qt::Key_Tab);
        s.zactivaterowcol(1, 20);
        keys("S1");
        press(Qt::Key_Tab);
        keys(c.type);
        press(Qt::Key_Tab);
        std::string typed;
        for (int guard = 0; guard < 12; ++guard) {
            const int col = s.zgrid().active_col();
            if (col < 25 || col > 36 || s.zgrid().active_row() != 1) break;
            const char letter = letters[static_cast<std::size_t>(col - 25)];
            const auto v = values.find(letter);
            if (v == values.end()) break;
            typed += letter;
            if (leftout.find(letter) != std::string::npos) {
                press(Qt::Key_Tab);
                continue;
            }
            if (!leftout.empty() && col - 24 == lastneededdimension(line(1)))
                dialogs.expect_message("There is a MISSING BEND DIMENSION in this bent bar line!", vbOK,
                                       std::string("Bent Bar Entry - Line # 1"));
            keys(v->second.first);
            press(Qt::Key_Tab);
        }
        ASSERT_GE(typed.size(), 3u) << "the road went through the dimensions";
        for (char letter : typed) {
            const int n = static_cast<int>(letters.find(letter)) + 1;
            if (leftout.find(letter) != std::string::npos) continue;
            EXPECT_EQ(line(1).dim[n], values.at(letter).second) << letter;
        }
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(dialogs.shown().size(), leftout.empty() ? 0u : 1u) << "typed " << typed;
        screen.reset();
    }
}

TEST_F(lineprocessor_test, TheCommentBoxIsSavedOnlyIntoACommentLine) {
    barline note{};
    note.code = "C";
    note.commentexpanded = "OLD";
    frmBarlst& s = open(2, {barline{}, test::bar("5", 5), note});
    s.showbarlinepage(1);
    ASSERT_NE(s.txtComment(1), nullptr);
    s.txtComment(1)->setText("NOT A NOTE");
    s.aroweditedperformallchanges(1, -1);
    EXPECT_EQ(trimvalue(line(1).code), "");
    EXPECT_EQ(line(1).qty, 5);
    s.txtComment(2)->setText("NEW TEXT");
    s.aroweditedperformallchanges(2, -1);
    EXPECT_EQ(rtrimnul(line(2).commentexpanded), "NEW TEXT");
}

TEST_F(lineprocessor_test, ANoteOfAHookedBarMovesToANewLineBelow) {
    barline hooked = test::bar("5", 2, "ZZ9");
    hooked.dim[8] = 24; // J: a hook dimension
    frmBarlst& s = open(2, {barline{}, test::bar("5", 1), hooked});
    type(2, 23, "TOP BARS");
    ASSERT_EQ(s.linecount(), 3);
    EXPECT_TRUE(isblank(line(2).comment.view()));
    EXPECT_EQ(line(2).noteonnextline, 1);
    EXPECT_EQ(rtrimnul(line(3).comment), "TOP BARS");
    EXPECT_EQ(line(3).line, 3);
    EXPECT_EQ(s.pendingnewline, 4); // the next entry into its Code column adds a line
    EXPECT_EQ(drive.sound.beeps, 1);
}

TEST_F(lineprocessor_test, TwoPointsCopyTheColumnOfTheLineAbove) {
    barline a = test::bar("5", 5);
    a.mark = "A7";
    open(1, {barline{}, a, test::bar("5", 2)});
    type(2, 20, "..");
    EXPECT_EQ(trimvalue(line(2).mark), "A7");
    EXPECT_EQ(trimvalue(screen->zgrid().text(2, 20)), "A7");
    type(1, 20, ".."); // nothing above: stays as typed
    EXPECT_EQ(trimvalue(line(1).mark), "..");
}

// A weight too large for its field is said and the edit that made it is not taken: the line,
// its cells and its weight stay as they were.
TEST_F(lineprocessor_test, AWeightTooLargeIsNotKept) {
    test::put_material(4, "R", "I", "9", "#9 HEAVY", 1000000).wtfactor = "L";
    barline b = test::bar("9", 1);
    b.taglen = 48; // one foot
    frmBarlst& s = open(3, {barline{}, b});
    type(1, 15, "999");
    EXPECT_EQ(line(1).lineweightlbs, 999000000);
    dialogs.expect_message("Line Weight Too Large", vbOK);
    type(1, 15, "1000");
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(line(1).qty, 999);
    EXPECT_EQ(line(1).lineweightlbs, 999000000);
    const int row = s.gridrowforbarline(1);
    EXPECT_EQ(trimvalue(s.zgrid().text(row, 15)), "999");
    EXPECT_EQ(trimvalue(s.zgrid().text(row, 37)), "999000000");
    // The same for a length: 9999-11 of #5 at qty 99999 would weigh 1,042,980,878 lbs.
    type(1, 16, "5");
    type(1, 15, "99999");
    ASSERT_EQ(line(1).taglen, 48);
    dialogs.expect_message("Line Weight Too Large", vbOK);
    type(1, 18, "9999-11");
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(line(1).taglen, 48);
    EXPECT_EQ(trimvalue(s.zgrid().text(row, 18)), "1-00");
    EXPECT_EQ(line(1).lineweightlbs, 104299) << "99999 x 1 ft x 1.043 = 104,298.96";
}

// A length or quantity its cell cannot show whole is refused with a message and the line keeps
// its value; what the cell shows, the saved record holds and the weight uses stay one value,
// through a save and a load. Imperial and metric jobs, typed by keys on a new line of qty
// 99999 #5. The cell takes no more characters than its limit (TagLen 6: "99999-11" arrives
// as "99999-").
TEST_F(lineprocessor_test, ACellShowsWhatIsStoredOrTheTypedValueIsRefused) {
    struct cell_case {
        const char* what;
        bool metric;
        int column;
        const char* typed;
        const char* held;    // the text the cell took, as the message names it
        const char* refusal; // "" when taken
        const char* shown;   // the cell afterwards, trimmed
        std::int32_t stored; // the field afterwards
    };
    const char* const feet = "it holds lengths up to 999-11, and quarter inches below 100 feet";
    const char* const mm = "it holds lengths up to 999999 mm";
    const cell_case cases[] = {
        {"100,000 ft", false, 18, "99999-11", "99999-", feet, "", 0},
        {"1,000 ft", false, 18, "1000", "1000", feet, "", 0},
        {"999-11", false, 18, "999-11", "", "", "999-11", 47996},
        {"a quarter below 100 ft", false, 18, "99-113", "", "", "99-113", 4799},
        {"a dimension of 1,000 ft", false, 25, "1000-6", "1000-6", feet, "", 0},
        {"1,000 km", true, 18, "1000000", "100000", "", "100000", 100000},
        {"1,000 m as metres", true, 18, "1000.", "1000.", mm, "", 0},
        {"999,999 mm", true, 18, "999999", "", "", "999999", 999999},
        {"qty 100000", false, 15, "100000", "100000", "it holds quantities up to 99999", "99999", 99999},
        {"qty 400 x 300", false, 15, "400x300", "400x300", "it holds quantities up to 99999", "99999", 99999},
        {"metric qty 400 x 300", true, 15, "400x300", "400x300", "it holds quantities up to 99999", "99999", 99999},
        // Estimating: the Length cell is wider (8 characters, 5 of feet).
        {"estimating 100,000 ft", false, -18, "100000-0", "100000-0", "it holds lengths up to 99999-11 3/4", "", 0},
        {"estimating 1,000 ft", false, -18, "1000-06", "", "", "1000-06", 48024},
    };
    for (cell_case c : cases) {
        SCOPED_TRACE(c.what);
        const bool estimating = c.column < 0;
        c.column = std::abs(c.column);
        curjobline.lenim = c.metric ? "M" : "I";
        frmBarlst& s = open(estimating ? 3 : 1, {barline{}, barline{}});
        ASSERT_EQ(app.metricmode, c.metric);
        showscreen();
        auto typekeys = [&](int column, const char* text) {
            s.zactivaterowcol(1, column);
            QTest::keyClicks(QApplication::focusWidget(), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        };
        typekeys(15, "99999");
        typekeys(16, "5");
        ASSERT_EQ(line(1).qty, 99999);
        const std::string heading = c.column == 15 ? "Qty" : c.column == 18 ? (estimating ? "Length" : "TagLen") : "A";
        if (*c.refusal)
            dialogs.expect_message(std::string(c.held) + " cannot be held by the field " + heading + ": " + c.refusal +
                                       ".\r\n\r\nThe number is not taken.",
                                   vbOK, "Number Too Large: " + heading);
        typekeys(c.column, c.typed);
        EXPECT_EQ(dialogs.remaining(), 0u);
        const std::int32_t field = c.column == 15 ? line(1).qty : c.column == 18 ? line(1).taglen : line(1).dim[1];
        EXPECT_EQ(field, c.stored);
        const int row = s.gridrowforbarline(1);
        EXPECT_EQ(trimvalue(s.zgrid().text(row, c.column)), c.shown);
        if (c.column == 18) {
            // The weights use the length the cell shows: qty x its feet x 1.043 lb/ft.
            std::string shown = trimvalue(s.zgrid().text(row, 18));
            const std::int32_t length = parselength(shown);
            EXPECT_EQ(length, line(1).taglen);
            const double feet = c.metric ? length * 0.03937 / 12 : length / 48.0; // the program's inch factor
            EXPECT_NEAR(lineweightplain(line(1)), 99999 * feet * 1.043, 1e-6 * (1 + 99999 * feet));
        }

        ASSERT_TRUE(s.savebarlst(false));
        std::vector<barline> back;
        ASSERT_TRUE(fgetahbarlst("1234-1", back));
        ASSERT_GE(back.size(), 2u);
        EXPECT_EQ(back[1].qty, line(1).qty);
        EXPECT_EQ(back[1].taglen, line(1).taglen);
        EXPECT_EQ(back[1].dim[1], line(1).dim[1]);
        EXPECT_EQ(trimvalue(barlinecelltext(back[1], c.column, false)), c.shown) << "loaded, the cell shows the same";
        screen->close();
        screen.reset();
    }
    curjobline.lenim = "I";
}

// A quantity typed as digits is read whole: "5 10" or "2abc" is refused and said, and the line
// keeps its quantity (never 510 or 2 bars); a product and a command still go their ways.
TEST_F(lineprocessor_test, AQuantityThatIsNoNumberIsRefusedAndTheLineKeepsItsOwn) {
    frmBarlst& s = open(1, {barline{}, barline{}});
    showscreen();
    auto typekeys = [&](int column, const char* text) {
        s.zactivaterowcol(1, column);
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    };
    typekeys(15, "7");
    typekeys(16, "5");
    ASSERT_EQ(line(1).qty, 7);
    for (const char* typed : {"5 10", "2abc", "1.2.3", "1,000"}) {
        SCOPED_TRACE(typed);
        dialogs.expect_message(std::string(typed) + " is not a number: the field Qty holds quantities up to 99999.",
                               vbOK);
        typekeys(15, typed);
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(line(1).qty, 7);
        EXPECT_EQ(trimvalue(s.zgrid().text(s.gridrowforbarline(1), 15)), "7");
    }
    typekeys(15, "4x3");
    EXPECT_EQ(line(1).qty, 12);
}

// Dimensions each within their cells that make a tag length beyond its cell put the line back,
// with a message: the cells never show a cut length of what is stored.
TEST_F(lineprocessor_test, DimensionsThatMakeATagLengthBeyondItsCellAreRefused) {
    frmBarlst& s = open(1, {barline{}, test::bar("5", 2, "2", "A48 B144 G48")});
    s.aroweditedperformallchanges(1, 999);
    ASSERT_EQ(line(1).taglen, 240);
    const barline before = line(1);
    dialogs.expect_message("The TagLen of line 1 would come to 1001-", vbOK, std::string("Number Too Large: TagLen"));
    type(1, 26, "999-11");
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(line(1).dim[2], 144) << "the line as it was";
    EXPECT_EQ(line(1).taglen, 240);
    EXPECT_TRUE(line(1) == before);
    const int row = s.gridrowforbarline(1);
    EXPECT_EQ(trimvalue(s.zgrid().text(row, 26)), "3-00");
    EXPECT_EQ(trimvalue(s.zgrid().text(row, 18)), "5-00");
    type(1, 26, "900");
    EXPECT_EQ(line(1).dim[2], 43200) << "a length that fits is taken";
    EXPECT_EQ(trimvalue(s.zgrid().text(row, 18)), "902-00");
}

// The required and times counts take no more than 32000 (a larger one read as 0, which counts
// as 1): a count above it is refused, said, and the line keeps its count.
TEST_F(lineprocessor_test, RequiredAndTimesCountsBeyondTheirFieldsAreRefused) {
    frmBarlst& s = open(1, {barline{}, test::bar("5", 2)});
    const int row = s.gridrowforbarline(1);
    for (int column : {reqcolfcn(), timescolfcn()}) {
        SCOPED_TRACE(column);
        const std::string heading = barlstcolumnheading(column);
        const std::int32_t before = column == reqcolfcn() ? line(1).req : line(1).times;
        const std::string shown = trimvalue(s.zgrid().text(row, column));
        dialogs.expect_message("40000 cannot be held by the field " + heading + ": it holds counts up to 32000.",
                               vbOK, "Number Too Large: " + heading);
        type(1, column, "40000");
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(column == reqcolfcn() ? line(1).req : line(1).times, before);
        EXPECT_EQ(trimvalue(s.zgrid().text(row, column)), shown);
        dialogs.expect_message("400x300 cannot be held by the field " + heading + ": it holds quantities up to 99999.",
                               vbOK, "Number Too Large: " + heading);
        type(1, column, "400x300");
        EXPECT_EQ(dialogs.remaining(), 0u);
        type(1, column, "300");
        EXPECT_EQ(column == reqcolfcn() ? line(1).req : line(1).times, 300);
        EXPECT_EQ(trimvalue(s.zgrid().text(row, column)), "300");
    }
}

// The line weight (estimating mode) of 999-11 at qty 99999: #5 (1.043 lb/ft) weighs
// 99999 x 999.9167 x 1.043 = 104,290,265 lbs, kept whole.
TEST_F(lineprocessor_test, TheLargestLengthACellShowsWeighsWhatItShows) {
    frmBarlst& s = open(3, {barline{}, test::bar("5", 99999)});
    type(1, 18, "999-11");
    EXPECT_EQ(line(1).taglen, 47996);
    EXPECT_EQ(line(1).lineweightlbs, 104290265);
    EXPECT_EQ(trimvalue(s.zgrid().text(s.gridrowforbarline(1), 37)), "104290265");
}

TEST_F(lineprocessor_test, TheWholeLineProcessedAgainAfterTheDimensionsGrid) {
    frmBarlst& s = open(1, {barline{}, test::bar("5", 2, "2", "A48 B144 G48")});
    EXPECT_EQ(line(1).taglen, 0);
    s.aroweditedperformallchanges(1, 999);
    EXPECT_EQ(line(1).taglen, 240);
    EXPECT_EQ(line(1).dim[1], 48);
}

TEST_F(lineprocessor_test, HeldDimensionsAndTypedLengthsAreColouredInTheGrid) {
    barline b = test::bar("5", 2, "2", "A48 B144 G48");
    b.holddims = 200; // B held, printed FB
    b.taglen = 300;
    b.taglenentered = -1;
    frmBarlst& s = open(1, {barline{}, b});
    s.showbarlinepage(1);
    spreadgrid& g = s.zgrid();
    EXPECT_EQ(g.text_colour(1, 26), QColor(255, 0, 0));
    EXPECT_NE(g.text_colour(1, 25), QColor(255, 0, 0));
    const colourvalue entered = gridenteredcolor();
    EXPECT_EQ(g.text_colour(1, 18), QColor(entered & 0xFF, (entered >> 8) & 0xFF, (entered >> 16) & 0xFF));
    line(1).holddims = -200; // the K kind
    s.barlinetogridrow(1);
    EXPECT_EQ(g.text_colour(1, 26), QColor(entered & 0xFF, (entered >> 8) & 0xFF, (entered >> 16) & 0xFF));
}

TEST_F(lineprocessor_test, AnErrorOutOfAGridEventIsReported) {
    frmBarlst& s = open(1, {barline{}, test::bar("5", 5)});
    showscreen();
    s.zactivaterowcol(1, 15);
    install_barlst_processor({[](frmBarlst&, std::int32_t, int) { throw std::runtime_error("no processor today"); }, {}});
    dialogs.expect_message("no processor today", vbOK, std::string("WARNING!"));
    QTest::keyClicks(QApplication::focusWidget(), "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(line(1).qty, 5); // the line in memory is kept
    EXPECT_TRUE(s.isVisible());
}

TEST_F(lineprocessor_test, AFunctionLineWeightNotKnownYetIsNotStoredAsZero) {
    barline grid = test::bar("5", 2);
    grid.code = "GRID";
    grid.lineweightlbs = 55;
    open(3, {barline{}, grid});
    type(1, 15, "3");
    EXPECT_EQ(line(1).lineweightlbs, 55);
    install_fcnweight_generator([](const barline&, bool) { return 123.4; });
    type(1, 15, "4");
    EXPECT_EQ(line(1).lineweightlbs, 123);
    install_fcnweight_generator({});
}

} // namespace
} // namespace tlv
