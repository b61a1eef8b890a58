// The function-input sub-grid of the bar-list screen: its layouts, the checks of each answer,
// the input cycle by working mode, and the derived-lines view of F9.
#include "barlistscreen/lineproc_fixture.h"

#include "app/tlvmain.h"
#include "barlist/linecompare.h"
#include "common/barsize.h"
#include "common/formshow.h"
#include "common/lengthtext.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "sql/edbtwin.h"
#include "store/sqltwin.h"
#include "detailing/fcninputstore.h"
#include "detailing/fcnprompts.h"
#include "platform/keys.h"
#include "store/stocklap.h"
#include "weights/lineweight.h"

#include <QApplication>
#include <QPushButton>
#include "detailing/fcninputreaders.h"

#include <QTest>

#include <functional>
#include <stdexcept>

namespace tlv::test {
namespace {

// Builds a line that holds a function code and a size-grade and nothing else. All its inputs start
// at zero, so a test sets the dfinputs it needs. The structural codes are mostly given an empty
// size-grade.
barline fcnbar(const char* code, const char* szgr) {
    barline b{};
    b.code = code;
    b.szgr = szgr;
    return b;
}

// Lengths are whole quarter inches, 48 to the foot: 2880 is 60 feet, 120 is 2-6. Expected texts go
// through the same conversion as the cells, so the tests do not depend on the spelling of a
// length.
std::string len(std::int32_t v) {
    return trimvalue(lengthtotext(v));
}

// Runs the input cycle without a user: the cycle calls the waiter hook where it would wait for
// answers, and the hook runs the test's script on the open sub-grid. The whole cycle is therefore
// over when the call that started it returns.
class fcnsubgrid_test : public lineproc_screen {
  protected:
    // The script of the running test, played while the inputs are open. Left empty, the inputs are
    // closed as they were found.
    std::function<void(frmBarlst&, spreadgrid&)> answers;

    fcnsubgrid_test() {
        formshowtargets().getfcnprompts =
            [](std::string& code, std::int16_t& count, std::vector<std::string>& kinds,
               std::vector<std::string>& labels) { fcnpromptsbycode(code, count, kinds, labels); };
        // The hook is static, shared by all screens, and holds this fixture's pointer, so it must
        // not outlive the fixture.
        frmBarlst::fcninputwaiter() = [this](frmBarlst& f) {
            if (answers) answers(f, f.zgridfcn());
            // Set after the script whatever it did, so that the cycle ends. A test that wants to
            // know whether its own keys ended the inputs must read the flag inside the script.
            f.fcninputsdone = true;
        };
    }
    // Both hooks outlive a test. The waiter would call into a destroyed fixture, and a generator
    // installed by one test would answer in the next.
    ~fcnsubgrid_test() override {
        frmBarlst::fcninputwaiter() = nullptr;
        install_fcnbars_generator(nullptr);
    }
    // Opens the list with the function line first and runs its input cycle.
    frmBarlst& cycle(int mode, barline fcn, std::function<void(frmBarlst&, spreadgrid&)> a,
                     bool sizechanged = false) {
        frmBarlst& f = open(mode, {barline{}, fcn, barline{}});
        f.zactivateindex(1, 11);
        // The cycle is called directly below, not reached by typing the code, so the copy of the
        // line and its index are set by hand first.
        f.fcnlinecopy = f.barlines[1];
        f.fcnlineindex = 1;
        // Must be in place before the next call, because the waiter runs inside it.
        answers = std::move(a);
        f.zgridfcnfunctioninputsgetmodifyandcompute(1, sizechanged);
        return f;
    }
    // Types a cell of the sub-grid and hands it to its Change handler; the cell's text after.
    static std::string answer(frmBarlst& f, int column, int row, std::string_view text) {
        // Mind the order: set_text takes the row first, the Change handler and this helper the
        // column first. Setting the text alone runs no check, so the handler is called by hand; an
        // answer it refuses comes back as an empty text.
        f.zgridfcn().set_text(row, column, text);
        f.zgridfcn_Change(column, row);
        return f.zgridfcn().text(row, column);
    }
};

TEST_F(fcnsubgrid_test, SingleRowLayoutOfAGrid) {
    for (int mode : {2, 3}) {
        // The values copied out start at what the layout must not give, so the checks after the
        // cycle also fail if the inputs never opened.
        int cols = 0;
        double width = 0;
        std::string action, length;
        cycle(mode, fcnbar("GRID", "5"), [&](frmBarlst& f, spreadgrid& g) {
            cols = g.maxcols();
            width = g.col_width(13);
            action = g.text(0, 13);
            length = g.text(0, 1);
            EXPECT_EQ(g.maxrows(), 1);
            EXPECT_FALSE(f.fcngridtall);
            EXPECT_TRUE(g.heading_visible());
            EXPECT_EQ(g.max_length(1), 8);
            EXPECT_EQ(g.max_length(11), 4);
        });
        EXPECT_EQ(cols, 13);
        EXPECT_EQ(width, 9);
        EXPECT_EQ(length, "Length");
        // Column 13 takes the action, and its heading names the answers of the mode: Y or N in
        // detailing, the minus forms and EX in estimating.
        EXPECT_EQ(action, mode == 3 ? "-,-R,EX" : "Act Y/N");
    }
}

// The line being entered stays in sight, whether lines lie above it or it is the list's first.
TEST_F(fcnsubgrid_test, SingleRowLeavesTheLineBeingEnteredInSight) {
  for (const int before : {5, 0}) {
    SCOPED_TRACE(before);
    std::vector<barline> lines{barline{}};
    for (int i = 1; i <= before; ++i) {
        lines.push_back(test::bar("5", 2));
        lines.back().taglen = 480;
    }
    lines.push_back(fcnbar("GRID", "5"));
    lines.push_back(barline{});
    frmBarlst& f = open(2, lines);
    f.show();
    // The rectangles compared below mean something only once the window is really laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const int at = before + 1;
    f.zactivateindex(at, 11);
    f.fcnlinecopy = f.barlines[at];
    f.fcnlineindex = at;
    QRect inputs, line;
    answers = [&](frmBarlst& s, spreadgrid& g) {
        // Lets pending moves and resizes happen before the places are read.
        QApplication::processEvents();
        inputs = g.geometry();
        const QRect r = s.zgrid().row_rect(s.zgrid().active_row());
        // The row's rectangle is in the grid's own coordinates; it is carried over to the screen's
        // to be compared with the place of the sub-grid.
        line = QRect(s.zgrid().mapTo(&s, r.topLeft()), r.size());
    };
    f.zgridfcnfunctioninputsgetmodifyandcompute(at, false);
    // An empty rectangle intersects nothing, so without these two checks the test would pass when
    // the script never ran.
    ASSERT_FALSE(inputs.isEmpty());
    ASSERT_FALSE(line.isEmpty());
    EXPECT_FALSE(inputs.intersects(line)) << inputs.bottom() << " " << line.top();
    EXPECT_GE(inputs.top(), 0);
  }
}

TEST_F(fcnsubgrid_test, TallLayoutsOfTheStructuralCodes) {
    struct tcase {
        const char* code;
        int cols;
        const char* action;
    } const cases[] = {{"FPAD", 4, "Act Y/N"}, {"PANL", 6, "Act Y/N"}};
    for (const auto& c : cases) {
        int cols = 0;
        std::string action, label1, dash;
        // Both flags start opposite to what is expected, so a script that did not run fails the
        // test.
        bool locked = false, answerlocked = true;
        cycle(2, fcnbar(c.code, ""), [&](frmBarlst& f, spreadgrid& g) {
            EXPECT_TRUE(f.fcngridtall);
            EXPECT_FALSE(g.heading_visible());
            EXPECT_EQ(g.maxrows(), 25);
            cols = g.maxcols();
            // The action is the last question: its label is in the last column but one of row 25,
            // its answer beside it.
            action = g.text(25, cols - 1);
            label1 = g.text(1, 1);
            dash = g.text(2, 1);
            locked = g.locked(1, 1);
            answerlocked = g.locked(25, cols);
            EXPECT_EQ(g.active_col(), 2);
            // Columns go in pairs, a label and its answer, with 25 questions down each pair. The
            // last cell is question 4 / 2 * 25 = 50 for FPAD and 6 / 2 * 25 = 75 for PANL.
            EXPECT_EQ(f.zgridfcnquestion(cols, 25), cols / 2 * 25);
        });
        EXPECT_EQ(cols, c.cols) << c.code;
        EXPECT_EQ(action, c.action) << c.code;
        EXPECT_TRUE(locked);
        EXPECT_FALSE(answerlocked);
        if (std::string(c.code) == "FPAD") {
            // A label is 21 characters wide. The dash of a row without a question is padded with
            // 20 blanks to the same width.
            EXPECT_EQ(label1, "Name, ex A or F4,0 : ");
            EXPECT_EQ(dash, std::string(20, ' ') + "-")
                << "a row that asks nothing shows its dash at the right";
        }
    }
    std::string action;
    // In estimating a blank action still computes, so the panel without a width meets this
    // message. The detailing pass above left the action blank too and expects no box.
    dialogs.expect_message("Panel Width can not be zero", vbOK, std::string("Panel Function"));
    cycle(3, fcnbar("PANL", ""), [&](frmBarlst&, spreadgrid& g) { action = g.text(25, 5); });
    EXPECT_EQ(action, "-,-R, EXIT = Y: ");
}

TEST_F(fcnsubgrid_test, CodesWithoutQuestionsOpenNothing) {
    for (const char* code : {"NONE", "C", "RANG"}) {
        bool asked = false;
        // The script is the proof here: the waiter must not be reached at all for these codes.
        frmBarlst& f = cycle(2, fcnbar(code, "5"), [&](frmBarlst&, spreadgrid&) { asked = true; });
        EXPECT_FALSE(asked) << code;
        EXPECT_FALSE(f.zgridfcn().isVisible()) << code;
    }
}

TEST_F(fcnsubgrid_test, NewLineShowsTheStockAndLapOfItsSize) {
    const std::int16_t slot = sizeslot(5);
    // The slot is used as an index into the stock and lap table, whose rows count from 1 here.
    ASSERT_GE(slot, 1);
    // Stock 60-0 and lap 2-6 for size 5, in the table's columns 1 and 2.
    stklaptable(slot, 1) = 2880;
    stklaptable(slot, 2) = 120;
    std::vector<std::string> seen;
    // Copies cells 1 to 12 into a list counted from 0, so seen[3] is column 4, the stock, and
    // seen[4] is column 5, the lap. It is cleared first because three cycles share it.
    auto look = [&](frmBarlst&, spreadgrid& g) {
        seen.clear();
        for (int c = 1; c <= 12; ++c)
            seen.push_back(g.text(1, c));
    };
    cycle(2, fcnbar("LINE", "5"), look);
    EXPECT_EQ(seen[3], len(2880));
    EXPECT_EQ(seen[4], len(120));
    EXPECT_EQ(seen[10], "") << "StkRnd";
    EXPECT_EQ(seen[11], "") << "HkStk=1";

    // The dfinputs count from 1 like the columns: input 1 is the length, input 4 the stock, here
    // 20 feet instead of the table's 60.
    barline kept = fcnbar("LINE", "5");
    kept.dfinputs[1] = 480;
    kept.dfinputs[4] = 960;
    cycle(2, kept, look);
    EXPECT_EQ(seen[0], len(480));
    EXPECT_EQ(seen[3], len(960)) << "a line with inputs shows its own";
    // The lap stays blank although the table has one: a single stored input is enough to keep the
    // table's values out.
    EXPECT_EQ(seen[4], "");
    // With the size reported as changed, the table's stock replaces the line's own 960.
    cycle(2, kept, look, true);
    EXPECT_EQ(seen[3], len(2880)) << "unless its size has just changed";
}

TEST_F(fcnsubgrid_test, EnterMovesOnAfterEachAnswer) {
    frmBarlst& f = open(2, {barline{}, fcnbar("LINE", "5"), barline{}});
    f.show();
    f.activateWindow();
    // Real key events reach the cell editor only in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.zactivateindex(1, 11);
    f.fcnlinecopy = f.barlines[1];
    f.fcnlineindex = 1;
    std::vector<int> columns;
    answers = [&](frmBarlst&, spreadgrid& g) {
        for (const char* typed : {"5-0", "10-0", "1-0"}) {
            // The focus widget is asked for again at each key, since moving to the next cell may
            // change which widget has the focus.
            QTest::keyClicks(QApplication::focusWidget(), typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            columns.push_back(g.active_col());
        }
    };
    f.zgridfcnfunctioninputsgetmodifyandcompute(1, false);
    // The active column after each Enter: one further each time.
    EXPECT_EQ(columns, (std::vector<int>{2, 3, 4}));
    // 5-0 is 5 * 48 = 240 quarter inches, 10-0 is 480 and 1-0 is 48.
    EXPECT_EQ(f.barlines[1].dfinputs[1], 240);
    EXPECT_EQ(f.barlines[1].dfinputs[2], 480);
    EXPECT_EQ(f.barlines[1].dfinputs[3], 48);
}

TEST_F(fcnsubgrid_test, TallColumnsJoinAndPanelZonesRelabel) {
    std::vector<std::pair<int, int>> cells;
    std::string zonelabel, openinglabel;
    cycle(2, fcnbar("PANL", ""), [&](frmBarlst& f, spreadgrid& g) {
        auto press = [&](int row, int col, int key) {
            g.setactivecell(row, col);
            // The handler takes the key by reference and may change it, so it gets a copy.
            int k = key;
            f.zgridfcn_KeyDown(k, 0);
            cells.emplace_back(g.active_row(), g.active_col());
        };
        // Up from the top of a pair goes to the bottom of the pair before it, and Down or Enter
        // from the bottom goes to the top of the next, in step with the question numbers: from (1,
        // 4) to (25, 2) and back.
        press(1, 4, vk_up);
        press(25, 2, vk_down);
        press(25, 4, vk_return);
        press(1, 6, vk_up);
        // Column 6, row 12 is question 2 * 25 + 12 = 62. Its answer decides what the next row
        // asks: 1 makes it a zone's width, 0 an opening's.
        answer(f, 6, 12, "1");
        zonelabel = g.text(13, 5);
        answer(f, 6, 12, "0");
        openinglabel = g.text(13, 5);
    });
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{25, 2}, {1, 4}, {1, 6}, {25, 4}}));
    EXPECT_EQ(zonelabel, "#1 ZONE WIDTH      : ");
    EXPECT_EQ(openinglabel, "#5 Opg. Width      : ");
}

TEST_F(fcnsubgrid_test, MultipleLengthHookClass) {
    // The class depends on both the size and the hook typed: a 90 degree hook gives 3 on size 8
    // but 2 on size 3, and 135 on size 8 gives 2. The letter may be typed small.
    struct tcase {
        const char* size;
        const char* typed;
        const char* hookclass;
    } const cases[] = {{"8", "s135", "2"}, {"8", "S90", "3"}, {"3", "S90", "2"}};
    for (const auto& c : cases) {
        std::string shown;
        test::put_material(5, "R", "I", "8", "#8 BAR", 2.67).wtfactor = "L";
        test::put_material(6, "R", "I", "3", "#3 BAR", 0.376).wtfactor = "L";
        cycle(2, fcnbar("MLEN", c.size), [&](frmBarlst& f, spreadgrid& g) {
            answer(f, 6, 1, c.typed);
            shown = g.text(1, 12);
        });
        EXPECT_EQ(shown, c.hookclass) << c.size << " " << c.typed;
    }
}

TEST_F(fcnsubgrid_test, LayersAndEachWayChecks) {
    dialogs.expect_message("Layers can not exceed the value: 50", vbOK,
                           "Invalid value for: Layers");
    cycle(2, fcnbar("GRID", "5"), [&](frmBarlst& f, spreadgrid&) {
        // The limit itself is allowed: 51 is emptied after the message, 50 stays and is stored
        // with the line.
        EXPECT_EQ(answer(f, 12, 1, "51"), "");
        EXPECT_EQ(answer(f, 12, 1, "50"), "50");
    });
    EXPECT_EQ(line(1).dfinputs[12], 50);
    // The input check of the code refuses them first (with the error sound), so the each-way
    // message has nothing left to refuse.
    cycle(2, fcnbar("CIRC", "5"), [&](frmBarlst& f, spreadgrid&) {
        // Of the four answers tried only 2 is taken; 1, 3 and 0 each come back empty.
        EXPECT_EQ(answer(f, 8, 1, "1"), "");
        EXPECT_EQ(answer(f, 8, 1, "3"), "");
        EXPECT_EQ(answer(f, 8, 1, "2"), "2");
        EXPECT_EQ(answer(f, 8, 1, "0"), "");
    });
    // One sound each for 1, 3 and 0. The refused 51 above showed a message and adds none to the
    // count.
    EXPECT_EQ(drive.errorsounds(), 3);
}

TEST_F(fcnsubgrid_test, PierTieTypeOutsideTheListIsRefused) {
    // Question 53 of a drilled pier: column 6, row 3 of the tall layout.
    std::vector<std::string> shown;
    cycle(2, fcnbar("DRPR", "5"), [&](frmBarlst& f, spreadgrid&) {
        // T5 and x are refused with a sound each; 3a is taken in capitals. The last answer, 99, is
        // the one left in the cell when the cycle stores the line.
        for (const char* typed : {"T5", "x", "3a", "99"}) shown.push_back(answer(f, 6, 3, typed));
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"", "", "3A", "99"}));
    EXPECT_EQ(drive.errorsounds(), 2);
    // The cell holds the bare 99, and the stored type is read back with its T in front.
    EXPECT_EQ(drprfcninputsget(line(1)).tietype, "T99");
}

TEST_F(fcnsubgrid_test, TieClearanceFillsOnlyEmptySideClearances) {
    std::vector<std::string> sides;
    auto type = [&](frmBarlst& f, spreadgrid& g) {
        // Types a clearance of 2 inches (8 quarter inches) in column 6 and collects the four side
        // clearances, columns 7 to 10.
        answer(f, 6, 1, len(8));
        sides.clear();
        for (int c = 7; c <= 10; ++c)
            sides.push_back(g.text(1, c));
    };
    cycle(2, fcnbar("RTIS", "4"), type);
    EXPECT_EQ(sides, std::vector<std::string>(4, len(8)));
    barline stored = fcnbar("RTIS", "4");
    // Input 8 is the second side clearance, 1 inch. One side already given keeps the typed value
    // out of all four, also out of the empty ones.
    stored.dfinputs[8] = 4;
    cycle(2, stored, type);
    EXPECT_EQ(sides[0], "");
    EXPECT_EQ(sides[1], len(4)) << "the line's own value, nothing filled";
}

TEST_F(fcnsubgrid_test, SpanSpacingOrQuantity) {
    // Stands in for the spacing window: the quantity comes back through the reference, and true
    // says that it was accepted.
    lineprocneighbours().spanspacingcompute = [](std::string&, std::int32_t& count, std::string&) {
        count = 7;
        return true;
    };
    barline fcn = fcnbar("LINE", "5");
    fcn.dfinputs[2] = 480;
    fcn.dfinputs[3] = 48;
    cycle(2, fcn, [&](frmBarlst& f, spreadgrid& g) {
        // The quantity and the pair of span and spacing exclude each other: the 7 taken from the
        // window empties columns 2 and 3, and a span typed afterwards empties column 6.
        EXPECT_EQ(answer(f, 6, 1, "ss"), "7");
        EXPECT_EQ(g.text(1, 2), "");
        EXPECT_EQ(g.text(1, 3), "");
        answer(f, 2, 1, "10-0");
        EXPECT_EQ(g.text(1, 6), "") << "a span empties the quantity again";
    });
    lineprocneighbours().spanspacingcompute = nullptr;
}

TEST_F(fcnsubgrid_test, BarCountInTheSpacingCell) {
    barline fcn = fcnbar("LINE", "5");
    fcn.dfinputs[2] = 480;
    cycle(2, fcn, [&](frmBarlst& f, spreadgrid&) {
        // Q and a number asks for that many bars over the span, and the cell turns it into a
        // spacing: 11 bars leave 10 spaces, 480 / 10 = 48. Two bars leave one space, the whole
        // 480. Twelve leave 11, 43.6, which is stored as 44 whole quarter inches.
        EXPECT_EQ(answer(f, 3, 1, "Q11"), len(48));
        EXPECT_EQ(answer(f, 3, 1, "Q2"), len(480));
        EXPECT_EQ(answer(f, 3, 1, "q12"), len(44));
    });
    EXPECT_EQ(line(1).dfinputs[3], 44);
}

TEST_F(fcnsubgrid_test, TextsCutToTheirPlaceShowTheCut) {
    std::string grade, id;
    cycle(2, fcnbar("PANL", ""), [&](frmBarlst& f, spreadgrid&) {
        // The two cuts differ: the grade keeps its last four characters, in capitals, while the
        // name in the next answer keeps its first six.
        grade = answer(f, 6, 9, "grade60"); // question 59, a short text
        id = answer(f, 6, 8, "P-10012");    // question 58, a field of 6 columns
    });
    EXPECT_EQ(grade, "DE60");
    // The line does not hold the grade as text but as a code number in dim[12], which must give
    // back the same four characters.
    EXPECT_EQ(textfromcodenumber(line(1).dim[12]), "DE60");
    EXPECT_EQ(id, "P-1001");
    EXPECT_EQ(panlidget(line(1)), "P-1001");
}

TEST_F(fcnsubgrid_test, EscLeavesTheInputsKeepingWhatWasTypedAndTheScreenOpen) {
    frmBarlst& f = open(2, {barline{}, fcnbar("LINE", "5"), barline{}});
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.zactivateindex(1, 11);
    f.fcnlinecopy = f.barlines[1];
    f.fcnlineindex = 1;
    bool leftbyesc = false;
    answers = [&](frmBarlst& s, spreadgrid& g) {
        QTest::keyClicks(QApplication::focusWidget(), "5-0");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Not followed by Enter, so the span is still in the cell's editor when Esc comes.
        QTest::keyClicks(QApplication::focusWidget(), "10-0");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // cancels the open edit
        EXPECT_FALSE(s.fcninputsdone);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // leaves the inputs
        // Read here because the waiter sets the same flag itself once the script returns.
        leftbyesc = s.fcninputsdone;
        EXPECT_FALSE(g.has_focus());
        EXPECT_TRUE(s.zgrid().has_focus());
    };
    f.zgridfcnfunctioninputsgetmodifyandcompute(1, false);
    EXPECT_TRUE(leftbyesc);
    EXPECT_TRUE(f.isVisible()) << "Esc in the inputs is not the screen's Exit";
    EXPECT_EQ(f.barlines[1].dfinputs[1], 240);
    EXPECT_EQ(f.barlines[1].dfinputs[2], 0) << "the cancelled edit is not stored";
    EXPECT_EQ(f.linecount(), 1) << "no lines generated: the line is not forced on";
}

// Closing the screen while the inputs of a detailing line are typed, by the close box or by
// ESC to Exit's letter, is refused with its message, and what was typed reaches the line. The
// box over the inputs does not end them: after the close box they go on. (ESC to Exit's button
// took the focus from them first, which leaves them as a click anywhere else does.)
TEST_F(fcnsubgrid_test, ClosingWhileTheInputsAreTypedIsRefusedAndKeepsThem) {
    struct way {
        const char* name;
        std::function<void(frmBarlst&)> close;
        // Whether the input cycle still waits for answers after the refused closing.
        bool inputsgoon;
    };
    const way ways[] = {
        {"the close box", [](frmBarlst& f) { f.close(); }, true},
        {"ESC to Exit",
         [](frmBarlst& f) {
             // The letter is asked from the screen, so the test holds if the button gets another
             // one.
             QTest::keyClick(&f, Qt::Key(f.access_letter("cmdExit")), Qt::AltModifier);
         },
         false},
    };
    for (const way& w : ways) {
        SCOPED_TRACE(w.name);
        // The function line is the second, so the sub-grid leaves the top buttons in sight.
        barline first = test::bar("5", 2);
        first.taglen = 480;
        frmBarlst& f = open(2, {barline{}, first, fcnbar("LINE", "5"), barline{}});
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.zactivateindex(2, 11);
        f.fcnlinecopy = f.barlines[2];
        f.fcnlineindex = 2;
        answers = [&](frmBarlst& s, spreadgrid& g) {
            for (const char* typed : {"5-0", "10-0", "1-0"}) {
                QTest::keyClicks(QApplication::focusWidget(), typed);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            // Moving the focus to Exit while the box is up imitates what a real box does to the
            // sub-grid. The loss of focus must not be taken for leaving the inputs, and afterwards
            // the sub-grid has the focus again.
            dialogs
                .expect_message(
                    "Before leaving this screen, Please leave the detailing function code", vbOK,
                    std::string("Exiting Barlist Screen"), vbOKOnly)
                .while_shown([&] { s.button("cmdExit")->setFocus(); }); // the box takes the focus
            w.close(s);
            // The message must have come from this attempt, not from the later, real closing.
            EXPECT_EQ(dialogs.remaining(), 0u);
            EXPECT_FALSE(s.hasclosed());
            EXPECT_TRUE(g.isVisible());
            EXPECT_TRUE(g.has_focus());
            EXPECT_EQ(s.fcninputsdone, !w.inputsgoon);
        };
        f.zgridfcnfunctioninputsgetmodifyandcompute(2, false);
        EXPECT_EQ(f.barlines[2].dfinputs[1], 240);
        EXPECT_EQ(f.barlines[2].dfinputs[2], 480);
        EXPECT_EQ(f.barlines[2].dfinputs[3], 48);
        // Left, the inputs no longer hold the screen: it closes and saves them.
        dialogs.expect_message("Update Production Barlist?", vbNo,
                               std::string("Exiting Detailing Screen"));
        // The cycle has ended, so the same close that was refused above now goes through, with the
        // usual question of a detailing list.
        f.close();
        EXPECT_TRUE(f.hasclosed());
        std::vector<barline> stored(1);
        ASSERT_TRUE(fgetahbarlst(barlistfilepath("1234-1"), stored, true));
        ASSERT_GE(stored.size(), 3u);
        EXPECT_EQ(stored[2].dfinputs[2], 480);
        // The next way starts with a newly opened screen; f must not be used after this.
        screen.reset();
    }
}

// The program asked to end (a shutdown, SIGTERM) while a GRID line's inputs are typed, the
// Width still in its cell's editor: the Length and the Width are saved with the line, no lines
// are generated, and the input cycle ends without taking them again; with the files and with
// the embedded SQL store without file copies.
class fcnsubgrid_end_test : public fcnsubgrid_test, public ::testing::WithParamInterface<bool> {
  protected:
    // Destroyed after the destructor's body has run, so the store is uninstalled while it still
    // exists.
    edb_twin twin;
    fcnsubgrid_end_test() {
        if (!GetParam()) return;
        cfg.datadrive = "C:";
        install_sql_twin(&twin);
        cfg.sqlstore = true;
        // Without the second write to files the rows live in the store alone, so the test cannot
        // pass by reading a file copy.
        cfg.sqldualwrite = false;
        cfg.sqlonetimecreate = false;
        userrights.ALLOWDATAENTRY = true;
    }
    ~fcnsubgrid_end_test() override {
        if (GetParam()) install_sql_twin(nullptr);
    }
};

INSTANTIATE_TEST_SUITE_P(stores, fcnsubgrid_end_test, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "SqlStore" : "Files"; });

TEST_P(fcnsubgrid_end_test, TheSystemsEndDuringTheInputsSavesWhatWasTyped) {
    barline first = test::bar("5", 2);
    first.taglen = 480;
    frmBarlst& f = open(2, {barline{}, first, fcnbar("GRID", "5"), barline{}});
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.zactivateindex(2, 11);
    f.fcnlinecopy = f.barlines[2];
    f.fcnlineindex = 2;
    bool editing = false;
    answers = [&](frmBarlst&, spreadgrid& g) {
        QTest::keyClicks(QApplication::focusWidget(), "20-0");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // No Enter follows: the Width is in the editor and not yet in the cell.
        QTest::keyClicks(QApplication::focusWidget(), "12-6");
        editing = g.editing();
        // The end comes inside the cycle's wait, with the cycle's own code still to run after the
        // script returns. The screen is already closed by then.
        systemend();
    };
    f.zgridfcnfunctioninputsgetmodifyandcompute(2, false);
    EXPECT_TRUE(editing) << "the Width was still being typed";
    EXPECT_TRUE(f.hasclosed());
    std::vector<barline> stored(1);
    // Read through the store the list lives in.
    ASSERT_TRUE(fgetahbarlst(barlistfilepath("1234-1"), stored, !GetParam()));
    // The filler and the two lines; generated lines would make it longer.
    ASSERT_EQ(stored.size(), 3u) << "no lines generated";
    EXPECT_EQ(trimvalue(stored[2].code), "GRID");
    // 20 * 48 = 960, and 12 * 48 + 6 * 4 = 600 for the Width that was never entered.
    EXPECT_EQ(stored[2].dfinputs[1], 960) << "Length 20-0";
    EXPECT_EQ(stored[2].dfinputs[2], 600) << "Width 12-6";
    EXPECT_EQ(f.barlines[2].dfinputs[2], 600) << "the cycle ended without taking them again";
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(fcnsubgrid_test, DetailingAnswerYInsertsTheGeneratedLines) {
    barline fcn = fcnbar("LINE", "5");
    fcn.dfinputs[1] = 240;  // length 5-0
    fcn.dfinputs[2] = 480;  // span 10-0
    fcn.dfinputs[3] = 48;   // spacing 1-0
    fcn.dfinputs[4] = 2880; // stock 60-0
    fcn.dfinputs[5] = 120;  // lap
    frmBarlst& f = cycle(2, fcn, [&](frmBarlst& s, spreadgrid&) { answer(s, 13, 1, "y"); });
    ASSERT_GE(f.linecount(), 3);
    EXPECT_EQ(trimvalue(f.barlines[1].code.view()), "LINE");
    // A span of 480 at 48 has 10 spaces and so 11 bars, each with the length of 240 as its tag
    // length. They go in right after the function line, which stays.
    EXPECT_EQ(f.barlines[2].qty, 11);
    EXPECT_EQ(f.barlines[2].taglen, 240);
    EXPECT_EQ(trimvalue(f.barlines[2].code.view()), "");
    EXPECT_FALSE(f.zgridfcn().isVisible());

    std::int32_t before = 0;
    frmBarlst& g = cycle(2, fcn, [&](frmBarlst& s, spreadgrid&) {
        // Counted while the inputs are open, before the answer, so that any inserted line would
        // show as a difference.
        before = s.linecount();
        answer(s, 13, 1, "N");
    });
    EXPECT_EQ(g.linecount(), before) << "N stores the inputs and inserts nothing";
    EXPECT_EQ(g.barlines[1].dfinputs[2], 480);
}

TEST_F(fcnsubgrid_test, IncompleteGenerationIsReportedBeforeTheLinesGoIn) {
    // A footing 2083 ft square with standees every quarter inch: their count does not fit,
    // that step is lost, the comment and mat lines before it stay.
    std::int32_t atmessage = -1;
    dialogs.expect_message("not complete: 1 step could not be computed", vbOK);
    barline pad = fcnbar("FPAD", "5");
    // 100000 quarter inches, 2083 feet 4 inches, for both sides.
    pad.dfinputs[3] = pad.dfinputs[4] = 100000;
    pad.dfinputs[5] = 96;
    pad.dfinputs[10] = 5;
    pad.dfinputs[13] = 48;
    pad.dfinputs[21] = pad.dfinputs[22] = 12; // clearances, so no warning
    pad.dfinputs[26] = 4;
    pad.dfinputs[27] = 1;
    frmBarlst& f = cycle(2, pad, [&](frmBarlst& s, spreadgrid&) {
        answer(s, 4, 25, "Y");
        // The count is taken after Y is answered, yet the lines are missing from it: the answer is
        // only noted, and generating starts when the inputs have closed.
        atmessage = s.linecount();
    });
    EXPECT_EQ(dialogs.remaining(), 0U);
    EXPECT_EQ(f.linecount(), atmessage + 3) << "the two lines, and an empty line when none follows them";
    EXPECT_EQ(trimvalue(f.barlines[2].code.view()), "C");
    // 100000 / 48 is 2083.3, taken up to 2084 bars at 12 inches; each way doubles it to 4168.
    EXPECT_EQ(f.barlines[3].qty, 4168);
    EXPECT_EQ(trimvalue(f.barlines[3].comment.view()), "2084 Bars EW Bot @ 12\"");
    EXPECT_TRUE(isemptybarline(f.barlines[4]));
    EXPECT_EQ(trimvalue(f.barlines[1].szgr.view()), "") << "a structural line loses its size-grade";
}

TEST_F(fcnsubgrid_test, EstimatingReplaceAndSummary) {
    barline fcn = fcnbar("LINE", "5");
    fcn.dfinputs[1] = 240;
    fcn.dfinputs[2] = 480;
    fcn.dfinputs[3] = 48;
    fcn.dfinputs[4] = 2880;
    fcn.dfinputs[5] = 120;
    // In estimating the action left blank computes a summary, "-" shows the derived lines in the
    // viewer, and "-r" puts them in place of the function line.
    frmBarlst& f = cycle(3, fcn, [&](frmBarlst& s, spreadgrid&) { answer(s, 13, 1, ""); });
    EXPECT_EQ(trimvalue(f.barlines[1].code.view()), "LINE")
        << "a summary stays on the function line";
    EXPECT_EQ(f.barlines[1].taglen, 240) << "the tag length of its one generated line";
    std::string title;
    formshowtargets().showviewfilebig = [&] { title = viewfile.viewfiletitle; };
    frmBarlst& v = cycle(3, fcn, [&](frmBarlst& s, spreadgrid&) { answer(s, 13, 1, "-"); });
    EXPECT_EQ(title, "LINE function on line  1 -- Derived Barlines Follow");
    EXPECT_EQ(trimvalue(v.barlines[1].code.view()), "LINE") << "the window changes no line";
    formshowtargets().showviewfilebig = nullptr;
    frmBarlst& g = cycle(3, fcn, [&](frmBarlst& s, spreadgrid&) { answer(s, 13, 1, "-r"); });
    EXPECT_EQ(trimvalue(g.barlines[1].code.view()), "") << "replaced by its lines";
    EXPECT_EQ(g.barlines[1].qty, 11);
}

TEST_F(fcnsubgrid_test, FailedStepStillPutsBackTheTopButtons) {
    frmBarlst& f = open(2, {barline{}, fcnbar("LINE", "5"), barline{}});
    f.zactivateindex(1, 11);
    f.fcnlinecopy = f.barlines[1];
    f.fcnlineindex = 1;
    // Takes the place of the fixture's waiter. The throw leaves the cycle halfway, with the top
    // buttons hidden and the sub-grid open.
    frmBarlst::fcninputwaiter() = [](frmBarlst& s) {
        EXPECT_TRUE(s.button("cmdExit")->isHidden());
        throw std::runtime_error("step failed");
    };
    EXPECT_THROW(f.zgridfcnfunctioninputsgetmodifyandcompute(1, false), std::runtime_error);
    // isHidden asks for the button's own state, whether or not the screen around it is shown.
    EXPECT_FALSE(f.button("cmdExit")->isHidden());
    EXPECT_FALSE(f.zgridfcn().isVisible());
    EXPECT_EQ(f.zgrid().active_col(), 11);

    // A generation leaves no hourglass behind. (Every function code has its generator now,
    // so none falls through to an installed one that could throw.)
    frmBarlst::fcninputwaiter() = [](frmBarlst& s) {
        // Column 4, row 25 is the action of a footing. The text is set without the Change handler,
        // so the cycle must read the cell when the inputs end.
        s.zgridfcn().set_text(25, 4, "Y");
        s.fcninputsdone = true;
    };
    f.barlines[1].code = "FPAD";
    f.barlines[1].dfinputs[21] = f.barlines[1].dfinputs[22] = 12; // clearances, so no warning
    f.zactivateindex(1, 11);
    EXPECT_NO_THROW(f.zgridfcnfunctioninputsgetmodifyandcompute(1, false));
    // Qt stacks override cursors; a null pointer means that each one set was also restored.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(f.button("cmdExit")->isHidden());
    EXPECT_FALSE(f.zgridfcn().isVisible());
}

TEST_F(fcnsubgrid_test, F9ShowsTheDerivedLinesOfAStructuralLine) {
    install_fcnbars_generator([](const barline&, std::vector<barline>& bars, double& w) {
        for (int k = 0; k < 2; ++k)
            bars.push_back(bar("5", 3));
        w = 10;
        fcnbars_outcome o;
        o.built = true;
        o.linecount = 2;
        return o;
    });
    viewfile_values seen;
    // Copies the viewer's values while it would be up, since the screen resets them as soon as it
    // returns.
    formshowtargets().showviewfilebig = [&] { seen = viewfile; };
    barline pad = fcnbar("FPAD", "");
    pad.dfinputs[21] = pad.dfinputs[22] = 12; // clearances, so no warning
    frmBarlst& f = open(2, {barline{}, pad, fcnbar("RANG", "5")});
    const std::vector<barline> before = f.barlines;
    f.zactivateindex(1, 11);
    // F9. The handler takes the key by reference, so it is set again before the second press.
    int key = vk_f1 + 8;
    f.zgrid_KeyDown(key, 0);
    EXPECT_EQ(seen.viewfiletitle, "FPAD function on line  1 -- Derived Barlines Follow");
    EXPECT_TRUE(seen.viewfilegrid);
    EXPECT_TRUE(seen.viewfileexitbutton);
    EXPECT_FALSE(viewfile.viewfilegrid) << "put back after the viewer";
    // Viewing derives the lines from the function line and leaves the list as it was.
    EXPECT_EQ(f.barlines, before);

    // Emptied first, so that a title still blank after the key proves that no viewer opened for
    // RANG.
    seen = {};
    f.zactivateindex(2, 11);
    key = vk_f1 + 8;
    f.zgrid_KeyDown(key, 0);
    EXPECT_EQ(seen.viewfiletitle, "") << "RANG only sounds";
    formshowtargets().showviewfilebig = nullptr;
}

} // namespace
} // namespace tlv::test
