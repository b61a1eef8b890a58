// The spreadsheet grid driven by real key and mouse events on the offscreen platform; most
// tests check the order of the events its form sees.
#include "platform/spreadgrid.h"

#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/typeahead.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace tlv;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::string line(const char* name, std::initializer_list<int> values) {
    std::string s = name;
    const char* sep = " ";
    for (int v : values) {
        s += sep + std::to_string(v);
        sep = ",";
    }
    return s;
}

// Writes each event as one short line ("LeaveCell 1,1,2,1"); the hooks let a test act
// inside a handler.
struct recorder : spreadgrid_listener {
    std::vector<std::string> log;
    bool keys = false; // also record KeyDown, KeyPress and KeyUp
    std::function<void(int&, int)> key_down;
    std::function<void(int&)> key_press;
    std::function<void()> key_up;
    std::function<void(bool&)> leave_cell;
    std::function<void()> change;
    std::function<void()> lost_focus;

    void on_change(spreadgrid&, int col, int row) override {
        log.push_back(line("Change", {col, row}));
        if (change) change();
    }
    void on_click(spreadgrid&, int col, int row) override {
        log.push_back(line("Click", {col, row}));
    }
    void on_dbl_click(spreadgrid&, int col, int row) override {
        log.push_back(line("DblClick", {col, row}));
    }
    void on_right_click(spreadgrid&, int col, int row, int, int) override {
        log.push_back(line("RightClick", {col, row}));
    }
    void on_key_down(spreadgrid&, int& keycode, int shift) override {
        if (keys) log.push_back(line("KeyDown", {keycode, shift}));
        if (key_down) key_down(keycode, shift);
    }
    void on_key_press(spreadgrid&, int& charcode) override {
        if (keys) log.push_back(line("KeyPress", {charcode}));
        if (key_press) key_press(charcode);
    }
    void on_key_up(spreadgrid&, int keycode, int shift) override {
        if (keys) log.push_back(line("KeyUp", {keycode, shift}));
        if (key_up) key_up();
    }
    void on_leave_cell(spreadgrid&, int col, int row, int newcol, int newrow,
                       bool& cancel) override {
        log.push_back(line("LeaveCell", {col, row, newcol, newrow}));
        if (leave_cell) leave_cell(cancel);
    }
    void on_got_focus(spreadgrid&) override { log.push_back("GotFocus"); }
    void on_lost_focus(spreadgrid&) override {
        log.push_back("LostFocus");
        if (lost_focus) lost_focus();
    }
};

// The form owning the grid; it notes the keys that reach it.
struct form_widget : QWidget {
    std::vector<int> keys;
    void keyPressEvent(QKeyEvent* e) override { keys.push_back(e->key()); }
};

// A shown, active form with a 5 x 4 grid that has the focus, and a text box beside it.
class SpreadGrid : public testing::Test {
  protected:
    form_widget form;
    spreadgrid* grid = nullptr;
    QLineEdit* other = nullptr;
    recorder rec;

    void SetUp() override {
        auto* layout = new QVBoxLayout(&form);
        grid = new spreadgrid(&form, 5, 4);
        other = new QLineEdit(&form);
        layout->addWidget(grid);
        layout->addWidget(other);
        form.resize(500, 300);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        grid->set_listener(&rec);
        grid->set_focus();
        ASSERT_TRUE(grid->has_focus());
        rec.log.clear();
    }

    // A key goes down to the focus widget and comes up at whatever has the focus then.
    void key(int qt_key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyPress(QApplication::focusWidget(), Qt::Key(qt_key), mods);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key(qt_key), mods);
    }
    void type(std::string_view chars) {
        for (char c : chars) {
            QTest::keyPress(QApplication::focusWidget(), c);
            QTest::keyRelease(QApplication::focusWidget(), c);
        }
    }
    // Mouse events enter through the window, as the platform's do.
    QPoint centre(int row, int col) {
        return grid->mapTo(&form, grid->cell_rect(row, col).center());
    }
    void click(int row, int col, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(form.windowHandle(), button, {}, centre(row, col));
    }
    void dclick(int row, int col) {
        QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, centre(row, col));
    }
    void click_other() {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          other->mapTo(&form, other->rect().center()));
    }
    std::vector<std::string> take() {
        std::vector<std::string> l;
        l.swap(rec.log);
        return l;
    }
};

// ---- key translation ------------------------------------------------------------------------

TEST(SpreadGridKeys, QtKeysBecomeVirtualKeys) {
    struct {
        int qt_key;
        Qt::KeyboardModifiers mods;
        int vk;
    } cases[] = {
        {Qt::Key_Return, {}, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, {}, 27},
        {Qt::Key_PageUp, {}, 33},
        {Qt::Key_PageDown, {}, 34},
        {Qt::Key_End, {}, 35},
        {Qt::Key_Home, {}, 36},
        {Qt::Key_Left, {}, 37},
        {Qt::Key_Up, {}, 38},
        {Qt::Key_Right, {}, 39},
        {Qt::Key_Down, {}, 40},
        {Qt::Key_Insert, {}, 45},
        {Qt::Key_Delete, {}, 46},
        {Qt::Key_F1, {}, 112},
        {Qt::Key_F10, {}, 121},
        {Qt::Key_F12, {}, 123},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {Qt::Key_Backspace, {}, 8},
        {Qt::Key_Space, {}, 32},
        {Qt::Key_A, {}, 65},
        {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_5, {}, 53},
        {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_Plus, {}, 187},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_Minus, {}, 189},
        {Qt::Key_Period, {}, 190},
        {Qt::Key_Home, Qt::KeypadModifier, 36}, // keypad with Num Lock off
        {Qt::Key_Shift, Qt::ShiftModifier, 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vk_from_qt(c.qt_key, c.mods), c.vk) << std::hex << c.qt_key;

    EXPECT_EQ(shift_state(Qt::NoModifier), 0);
    EXPECT_EQ(shift_state(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(shift_state(Qt::ControlModifier | Qt::KeypadModifier), 2);
}

// ---- shape and texts ------------------------------------------------------------------------

TEST(SpreadGridShape, HeadingRowHeaderAndCells) {
    spreadgrid g(nullptr, 3, 2);
    EXPECT_EQ(g.text(2, 0), "2"); // row headers start as line numbers
    g.set_text(0, 1, "Mark");
    g.set_text(2, 0, "");
    g.set_text(3, 2, "caf\xE9");
    EXPECT_EQ(g.text(0, 1), "Mark");
    EXPECT_EQ(g.text(2, 0), "");
    EXPECT_EQ(g.text(3, 2), "caf\xE9");

    g.set_text(4, 1, "outside");
    g.set_text(1, 3, "outside");
    EXPECT_EQ(g.text(4, 1), "");
    EXPECT_EQ(g.text(-1, 1), "");

    g.set_maxrows(5);
    g.set_maxcols(1);
    EXPECT_EQ(g.maxrows(), 5);
    EXPECT_EQ(g.text(0, 1), "Mark");
    EXPECT_EQ(g.text(5, 0), "5");
    EXPECT_EQ(g.text(3, 2), "");
    g.set_maxcols(2);
    EXPECT_EQ(g.text(3, 2), ""); // a column that went away comes back empty
}

TEST(SpreadGridShape, ShrinkingClampsTheActiveCell) {
    spreadgrid g(nullptr, 6, 6);
    g.setactivecell(6, 5);
    g.set_maxrows(3);
    g.set_maxcols(2);
    EXPECT_EQ(g.active_row(), 3);
    EXPECT_EQ(g.active_col(), 2);
    g.setactivecell(9, -4);
    EXPECT_EQ(g.active_row(), 3);
    EXPECT_EQ(g.active_col(), 1);
}

TEST(SpreadGridShape, BlocksCoverRowsColumnsOrAll) {
    spreadgrid g(nullptr, 4, 3);
    g.set_locked(grid_block::column(2), true);
    g.set_back_colour(grid_block::row(3), Qt::yellow);
    g.set_text_colour({2, 1, 3, 2}, Qt::red);
    g.set_border(grid_block::all(), Qt::blue);
    g.set_back_colour(grid_block::cell(3, 3), Qt::green); // a cell over its block

    EXPECT_TRUE(g.locked(1, 2));
    EXPECT_TRUE(g.locked(4, 2));
    EXPECT_FALSE(g.locked(1, 1));
    EXPECT_EQ(g.back_colour(3, 1), QColor(Qt::yellow));
    EXPECT_EQ(g.back_colour(3, 3), QColor(Qt::green));
    EXPECT_EQ(g.back_colour(2, 1), QColor(Qt::white));
    EXPECT_EQ(g.text_colour(3, 2), QColor(Qt::red));
    EXPECT_EQ(g.text_colour(4, 2), QColor(Qt::black));
    EXPECT_EQ(g.border(4, 3), QColor(Qt::blue));
    EXPECT_EQ(g.locked_text_colour(3, 2), QColor(Qt::red)); // falls back to the text colour
    g.set_locked_text_colour(grid_block::all(), Qt::gray);
    EXPECT_EQ(g.locked_text_colour(3, 2), QColor(Qt::gray));
}

// ---- typing and committing ------------------------------------------------------------------

TEST_F(SpreadGrid, TypingReplacesOrAppendsByEditMode) {
    struct {
        edit_mode mode;
        const char* typed;
        const char* result;
    } cases[] = {
        {edit_mode::replace, "ab", "ab"},
        {edit_mode::append, "ab", "xyzab"},
    };
    for (const auto& c : cases) {
        grid->set_text(1, 1, "xyz");
        grid->setactivecell(1, 1);
        grid->set_edit_mode(c.mode);
        type(c.typed);
        EXPECT_TRUE(grid->editing());
        EXPECT_EQ(grid->text(1, 1), c.result); // the live text of the editor
        key(Qt::Key_Return);
        EXPECT_FALSE(grid->editing());
        EXPECT_EQ(grid->text(1, 1), c.result);
        EXPECT_THAT(take(), ElementsAre("Change 1,1", "LeaveCell 1,1,2,1"));
    }
}

TEST_F(SpreadGrid, AppendPutsTheCaretAtTheEnd) {
    grid->set_text(1, 1, "12");
    grid->set_edit_mode(edit_mode::append);
    type("3");
    key(Qt::Key_Left); // inside the text the arrow moves the caret
    type("x");
    EXPECT_EQ(grid->text(1, 1), "12x3");
    EXPECT_EQ(grid->active_col(), 1);
}

TEST_F(SpreadGrid, ChangeOnlyWhenTheTextDiffers) {
    grid->set_text(1, 1, "abc");
    type("abc"); // replaces abc by abc
    key(Qt::Key_Tab);
    EXPECT_THAT(take(), ElementsAre("LeaveCell 1,1,2,1"));
}

TEST_F(SpreadGrid, EveryLeavingKeyCommitsThenLeaves) {
    struct {
        int qt_key;
        Qt::KeyboardModifiers mods;
        int row, col; // where the cursor goes from (2, 2)
    } cases[] = {
        {Qt::Key_Return, {}, 2, 3},
        {Qt::Key_Tab, {}, 2, 3},
        {Qt::Key_Backtab, Qt::ShiftModifier, 2, 1},
        {Qt::Key_Down, {}, 3, 2},
        {Qt::Key_Up, {}, 1, 2},
        {Qt::Key_Right, {}, 2, 3}, // caret at the end
        {Qt::Key_PageDown, {}, 5, 2},
        {Qt::Key_PageUp, {}, 1, 2},
    };
    for (const auto& c : cases) {
        grid->set_text(2, 2, "");
        grid->setactivecell(2, 2);
        take();
        type("7");
        key(c.qt_key, c.mods);
        EXPECT_EQ(grid->text(2, 2), "7") << c.qt_key;
        EXPECT_EQ(grid->active_row(), c.row) << c.qt_key;
        EXPECT_EQ(grid->active_col(), c.col) << c.qt_key;
        EXPECT_THAT(take(), ElementsAre("Change 2,2", line("LeaveCell", {2, 2, c.col, c.row})))
            << c.qt_key;
    }
}

TEST_F(SpreadGrid, MaxLengthLimitsTyping) {
    grid->set_max_length(1, 3);
    type("abcdef");
    EXPECT_EQ(grid->text(1, 1), "abc");

    grid->setactivecell(2, 1);
    grid->set_text(2, 1, "longer");
    grid->set_edit_mode(edit_mode::append);
    type("x"); // a longer text written by code stays, but nothing is added
    EXPECT_EQ(grid->text(2, 1), "longer");
}

TEST_F(SpreadGrid, CellMaxLengthTakesThePlaceOfTheColumns) {
    grid->set_max_length(1, 3);
    grid->set_cell_max_length(1, 1, 5);
    type("abcdefg");
    EXPECT_EQ(grid->text(1, 1), "abcde");
    EXPECT_EQ(grid->cell_max_length(1, 1), 5);
    EXPECT_EQ(grid->cell_max_length(2, 1), 3) << "another cell of the column keeps the column's";
    grid->set_cell_max_length(1, 1, -1);
    grid->setactivecell(1, 1);
    type("vwxyz");
    EXPECT_EQ(grid->text(1, 1), "vwx");
}

TEST_F(SpreadGrid, HeadingRowHidden) {
    EXPECT_TRUE(grid->heading_visible());
    grid->set_heading_visible(false);
    EXPECT_FALSE(grid->heading_visible());
    EXPECT_TRUE(grid->cell_rect(0, 1).isEmpty());
}

// ---- navigation -----------------------------------------------------------------------------

TEST_F(SpreadGrid, EnterTabAndArrowsSkipHiddenColumnsAndWrap) {
    grid->set_col_hidden(3, true); // visible columns 1, 2, 4
    struct {
        int row, col;
        int qt_key;
        Qt::KeyboardModifiers mods;
        int to_row, to_col;
    } cases[] = {
        {1, 2, Qt::Key_Return, {}, 1, 4},
        {1, 4, Qt::Key_Return, {}, 2, 1}, // past the last visible column: next row
        {5, 4, Qt::Key_Return, {}, 5, 4}, // the last row: stays
        {5, 2, Qt::Key_Return, {}, 5, 4}, // the last row but not its end
        {1, 2, Qt::Key_Tab, {}, 1, 4},
        {3, 4, Qt::Key_Tab, {}, 4, 1},
        {2, 1, Qt::Key_Backtab, Qt::ShiftModifier, 1, 4},
        {1, 4, Qt::Key_Backtab, Qt::ShiftModifier, 1, 2},
        {1, 1, Qt::Key_Backtab, Qt::ShiftModifier, 1, 1}, // the first row: stays
        {1, 4, Qt::Key_Left, {}, 1, 2},
        {1, 2, Qt::Key_Right, {}, 1, 4},
        {1, 4, Qt::Key_Right, {}, 1, 4},
        {1, 1, Qt::Key_Left, {}, 1, 1},
        {1, 2, Qt::Key_Up, {}, 1, 2},
        {5, 2, Qt::Key_Down, {}, 5, 2},
        {3, 2, Qt::Key_Home, {}, 3, 1},
        {3, 2, Qt::Key_End, {}, 3, 4},
    };
    for (const auto& c : cases) {
        grid->setactivecell(c.row, c.col);
        take();
        key(c.qt_key, c.mods);
        const std::string where = line("from", {c.row, c.col}) + " key " + std::to_string(c.qt_key);
        EXPECT_EQ(grid->active_row(), c.to_row) << where;
        EXPECT_EQ(grid->active_col(), c.to_col) << where;
        if (c.row == c.to_row && c.col == c.to_col)
            EXPECT_THAT(take(), IsEmpty()) << where;
        else
            EXPECT_THAT(take(), ElementsAre(line("LeaveCell", {c.col, c.row, c.to_col, c.to_row})))
                << where;
    }
}

TEST_F(SpreadGrid, EnterOnTheLastCellStillCommits) {
    grid->setactivecell(5, 4);
    type("9");
    key(Qt::Key_Return);
    EXPECT_THAT(take(), ElementsAre("Change 4,5"));
    EXPECT_FALSE(grid->editing());
}

TEST_F(SpreadGrid, LockedCellsCanBeActiveButNotEdited) {
    grid->set_text(1, 2, "fixed");
    grid->set_locked(grid_block::column(2), true);
    key(Qt::Key_Right);
    EXPECT_EQ(grid->active_col(), 2);
    rec.keys = true;
    take();
    type("x");
    EXPECT_FALSE(grid->editing());
    EXPECT_EQ(grid->text(1, 2), "fixed");
    EXPECT_THAT(take(), ElementsAre("KeyDown 88,0", "KeyPress 120", "KeyUp 88,0"));
}

// ---- LeaveCell: cancel and moves by the handler ------------------------------------------------

TEST_F(SpreadGrid, LeaveCellCancelKeepsTheCursor) {
    rec.leave_cell = [](bool& cancel) { cancel = true; };
    type("5");
    key(Qt::Key_Return);
    EXPECT_EQ(grid->active_col(), 1);
    EXPECT_EQ(grid->text(1, 1), "5"); // the edit is committed all the same
    click(3, 3);
    EXPECT_EQ(grid->active_row(), 1);
    EXPECT_THAT(take(),
                ElementsAre("Change 1,1", "LeaveCell 1,1,2,1", "LeaveCell 1,1,3,3", "Click 3,3"));
}

TEST_F(SpreadGrid, HandlerThatPlacesTheCursorWins) {
    // From LeaveCell: the grid's own move is dropped, and no LeaveCell comes for the code move.
    rec.leave_cell = [&](bool&) { grid->setactivecell(4, 4); };
    key(Qt::Key_Down);
    EXPECT_EQ(grid->active_row(), 4);
    EXPECT_EQ(grid->active_col(), 4);
    EXPECT_THAT(take(), ElementsAre("LeaveCell 1,1,1,2"));

    // From Change: LeaveCell is not raised for a cell that is no longer active.
    rec.leave_cell = nullptr;
    rec.change = [&] { grid->setactivecell(1, 1); };
    type("z");
    key(Qt::Key_Return);
    EXPECT_EQ(grid->active_row(), 1);
    EXPECT_EQ(grid->active_col(), 1);
    EXPECT_THAT(take(), ElementsAre("Change 4,4"));
}

// ---- mouse ----------------------------------------------------------------------------------

TEST_F(SpreadGrid, ClickCommitsLeavesMovesThenClicks) {
    type("4");
    click(3, 2);
    EXPECT_EQ(grid->active_row(), 3);
    EXPECT_EQ(grid->active_col(), 2);
    EXPECT_THAT(take(), ElementsAre("Change 1,1", "LeaveCell 1,1,2,3", "Click 2,3"));

    dclick(2, 4);
    EXPECT_FALSE(grid->editing()); // a double click opens no editor
    EXPECT_THAT(take(), ElementsAre("LeaveCell 2,3,4,2", "Click 4,2", "DblClick 4,2"));
}

TEST_F(SpreadGrid, HeadersReportRowAndColumnZero) {
    click(0, 3);
    click(4, 0);
    dclick(0, 2);
    EXPECT_EQ(grid->active_row(), 1); // a header click moves nothing
    EXPECT_EQ(grid->active_col(), 1);
    EXPECT_THAT(take(), ElementsAre("Click 3,0", "Click 0,4", "Click 2,0", "DblClick 2,0"));
}

TEST_F(SpreadGrid, RightClickNamesTheCellUnderTheMouse) {
    type("ab");
    click(4, 3, Qt::RightButton);
    click(1, 1, Qt::RightButton); // on the open editor
    EXPECT_TRUE(grid->editing());
    EXPECT_EQ(grid->active_row(), 1);
    EXPECT_THAT(take(), ElementsAre("RightClick 3,4", "RightClick 1,1"));
}

// ---- focus ----------------------------------------------------------------------------------

TEST_F(SpreadGrid, FocusLossCommitsLeavesThenLosesFocus) {
    grid->setactivecell(2, 3);
    type("q");
    click_other();
    EXPECT_FALSE(grid->has_focus());
    EXPECT_EQ(grid->text(2, 3), "q");
    EXPECT_THAT(take(), ElementsAre("Change 3,2", "LeaveCell 3,2,-1,-1", "LostFocus"));

    click(4, 1); // the focus arrives before the click's own events
    EXPECT_THAT(take(), ElementsAre("GotFocus", "LeaveCell 3,2,1,4", "Click 1,4"));
}

// Another window takes the focus while a cell is being typed (the keeper of the keys typed as a
// box over the form goes, another screen): the edit is committed, and once its editor is gone the
// grid is still the form's focus, so what is typed when the form comes back goes into the grid,
// not into the control after it.
TEST_F(SpreadGrid, AnEditEndedByAnotherWindowLeavesTheFocusInTheGrid) {
    grid->setactivecell(2, 3);
    type("q");
    QLineEdit elsewhere; // a window that takes the focus
    elsewhere.resize(100, 100);
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    elsewhere.setFocus();
    EXPECT_FALSE(grid->editing());
    EXPECT_EQ(grid->text(2, 3), "q");
    EXPECT_THAT(take(), ElementsAre("Change 3,2", "LeaveCell 3,2,-1,-1", "LostFocus"));
    QApplication::processEvents(); // the editor is deleted
    ASSERT_NE(form.focusWidget(), nullptr);
    EXPECT_TRUE(grid->isAncestorOf(form.focusWidget())) << form.focusWidget()->metaObject()->className();
    elsewhere.hide();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    type("r");
    key(Qt::Key_Return);
    EXPECT_EQ(grid->text(2, 3), "r");
    EXPECT_EQ(other->text(), "");
}

TEST_F(SpreadGrid, MovingIntoTheEditorIsNoFocusChange) {
    type("a");
    click(3, 3); // from the editor back to the cells
    EXPECT_THAT(take(), ElementsAre("Change 1,1", "LeaveCell 1,1,3,3", "Click 3,3"));
}

TEST_F(SpreadGrid, FocusTakenByAHandlerIsReportedAfterTheMove) {
    rec.leave_cell = [&](bool&) { other->setFocus(); };
    key(Qt::Key_Down);
    EXPECT_EQ(grid->active_row(), 2);
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_THAT(take(), ElementsAre("LeaveCell 1,1,1,2", "LeaveCell 1,2,-1,-1", "LostFocus"));
}

TEST_F(SpreadGrid, CtrlTabLeavesTheGridByKeyboard) {
    type("k");
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_THAT(take(), ElementsAre("Change 1,1", "LeaveCell 1,1,-1,-1", "LostFocus"));
}

// ---- code writes and moves ------------------------------------------------------------------

TEST_F(SpreadGrid, CodeWritesRaiseNothingAndCancelTheEdit) {
    grid->set_text(2, 2, "code");
    type("typed");
    grid->set_text(3, 3, "elsewhere"); // another cell: the edit goes on
    EXPECT_TRUE(grid->editing());
    grid->set_text(1, 1, "written");
    EXPECT_FALSE(grid->editing());
    EXPECT_EQ(grid->text(1, 1), "written");
    key(Qt::Key_Return);
    EXPECT_THAT(take(), ElementsAre("LeaveCell 1,1,2,1"));
}

TEST_F(SpreadGrid, CodeMovesCommitButRaiseNoLeaveCellOrClick) {
    type("m");
    grid->setactivecell(3, 2);
    EXPECT_EQ(grid->text(1, 1), "m");
    type("n");
    grid->commitpendingedit();
    EXPECT_FALSE(grid->editing());
    EXPECT_EQ(grid->text(3, 2), "n");
    grid->commitpendingedit(); // nothing pending
    EXPECT_THAT(take(), ElementsAre("Change 1,1", "Change 2,3"));
}

// ---- keys and their events ------------------------------------------------------------------

TEST_F(SpreadGrid, KeyEventsComeInOrderWithTheTextUpdated) {
    rec.keys = true;
    std::string text_at_key_up;
    rec.key_up = [&] { text_at_key_up = grid->text(1, 1); };
    QTest::keyPress(QApplication::focusWidget(), 'A', Qt::ShiftModifier);
    QTest::keyRelease(QApplication::focusWidget(), 'A', Qt::ShiftModifier);
    EXPECT_EQ(text_at_key_up, "A");
    key(Qt::Key_Down, Qt::ControlModifier);
    // Down leaves the cell whatever the screen does with it: the edit is stored before KeyDown.
    EXPECT_THAT(take(), ElementsAre("KeyDown 16,1", "KeyDown 65,1", "KeyPress 65", "KeyUp 65,1",
                                    "KeyUp 16,0", "KeyDown 17,2", "Change 1,1", "KeyDown 40,2",
                                    "LeaveCell 1,1,1,2", "KeyUp 40,2", "KeyUp 17,0"));
}

// A screen that moves the cursor itself swallows the key in KeyDown and writes the cells of
// the page it shows, the cell being edited among them (which would cancel the edit): the text
// typed was stored before, by every key that leaves the cell, and Home and End where the
// screen says it moves with them.
TEST_F(SpreadGrid, AKeyThatLeavesTheCellStoresTheEditBeforeTheScreenMoves) {
    struct {
        const char* name;
        int qt_key;
        Qt::KeyboardModifiers mods;
        bool home_end_move;
        bool stored;
    } cases[] = {
        {"Enter", Qt::Key_Return, {}, false, true},
        {"Tab", Qt::Key_Tab, {}, false, true},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, false, true},
        {"Up", Qt::Key_Up, {}, false, true},
        {"Down", Qt::Key_Down, {}, false, true},
        {"Page Up", Qt::Key_PageUp, {}, false, true},
        {"Page Down", Qt::Key_PageDown, {}, false, true},
        {"Home, moving", Qt::Key_Home, {}, true, true},
        {"End, moving", Qt::Key_End, {}, true, true},
        {"Home in the editor", Qt::Key_Home, {}, false, false},
        {"End in the editor", Qt::Key_End, {}, false, false},
    };
    std::vector<std::string> stored(6);
    rec.change = [&] { stored[size_t(grid->active_row())] = grid->text(grid->active_row(), 2); };
    rec.key_down = [&](int& keycode, int) {
        const bool moving = keycode == vk_return || keycode == vk_tab || keycode == vk_up || keycode == vk_down ||
                            keycode == vk_prior || keycode == vk_next ||
                            ((keycode == vk_home || keycode == vk_end) && grid->home_end_move_cursor());
        if (!moving) return;
        // The screen's paging: the page is shown again from its records, then the cursor placed.
        keycode = 0;
        for (int r = 1; r <= 5; ++r) grid->set_text(r, 2, stored[size_t(r)]);
        grid->setactivecell(grid->active_row() == 5 ? 1 : grid->active_row() + 1, 2);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int row : {1, 3, 5}) {
            grid->set_home_end_move_cursor(c.home_end_move);
            std::fill(stored.begin(), stored.end(), std::string());
            for (int r = 1; r <= 5; ++r) grid->set_text(r, 2, "");
            grid->setactivecell(row, 2);
            take();
            type("12");
            key(c.qt_key, c.mods);
            EXPECT_EQ(stored[size_t(row)], c.stored ? "12" : "") << "row " << row;
            EXPECT_EQ(grid->editing(), !c.stored) << "row " << row;
            const std::vector<std::string> events = take();
            if (c.stored) {
                EXPECT_THAT(events, testing::Contains(line("Change", {2, row}))) << "row " << row;
            }
            grid->commitpendingedit();
        }
    }
}

// A Change handler that places the cursor itself has used the key: the screen's KeyDown does
// not move it on.
TEST_F(SpreadGrid, AChangeThatPlacesTheCursorUsesTheLeavingKey) {
    rec.keys = true;
    rec.change = [&] { grid->setactivecell(4, 3); };
    rec.key_down = [&](int& keycode, int) {
        if (keycode == vk_down) grid->setactivecell(2, 1);
    };
    type("9");
    take();
    key(Qt::Key_Down);
    EXPECT_EQ(grid->active_row(), 4);
    EXPECT_EQ(grid->active_col(), 3);
    EXPECT_THAT(take(), ElementsAre("Change 1,1", "KeyUp 40,0"));
}

TEST_F(SpreadGrid, KeyDownCanSwallowOrTurnAKeyIntoEnter) {
    rec.key_down = [](int& keycode, int) {
        if (keycode == 'X') keycode = 0;
        if (keycode == vk_f12) keycode = vk_return;
    };
    type("x");
    EXPECT_FALSE(grid->editing());
    type("y");
    key(Qt::Key_F12);
    EXPECT_EQ(grid->text(1, 1), "y");
    EXPECT_EQ(grid->active_col(), 2);
    EXPECT_THAT(take(), ElementsAre("Change 1,1", "LeaveCell 1,1,2,1"));
}

TEST_F(SpreadGrid, KeyPressCanChangeOrDropTheCharacter) {
    rec.key_press = [](int& ch) {
        if (ch >= 'a' && ch <= 'z') ch -= 32;
        if (ch == '+') ch = 0;
    };
    type("a+b");
    EXPECT_EQ(grid->text(1, 1), "AB");
}

TEST_F(SpreadGrid, EscapeCancelsTheEditThenReachesTheForm) {
    grid->set_text(1, 1, "keep");
    type("zz");
    key(Qt::Key_Escape);
    EXPECT_FALSE(grid->editing());
    EXPECT_EQ(grid->text(1, 1), "keep");
    EXPECT_THAT(form.keys, IsEmpty());
    key(Qt::Key_Escape);
    EXPECT_THAT(form.keys, ElementsAre(Qt::Key_Escape));
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(SpreadGrid, DeleteAndInsertOnlyActInsideAnEditor) {
    grid->set_text(1, 1, "abc");
    rec.keys = true;
    key(Qt::Key_Delete);
    key(Qt::Key_Insert);
    EXPECT_EQ(grid->text(1, 1), "abc");
    EXPECT_FALSE(grid->editing());
    EXPECT_THAT(take(), ElementsAre("KeyDown 46,0", "KeyUp 46,0", "KeyDown 45,0", "KeyUp 45,0"));

    grid->set_edit_mode(edit_mode::append);
    type("d");
    key(Qt::Key_Home);
    key(Qt::Key_Delete);
    EXPECT_EQ(grid->text(1, 1), "bcd");
}

TEST_F(SpreadGrid, KeysTheGridDoesNotUseReachTheFormOnce) {
    rec.keys = true;
    key(Qt::Key_F5);
    type("q");
    key(Qt::Key_F5); // from inside the editor, through the view
    EXPECT_THAT(form.keys, ElementsAre(Qt::Key_F5, Qt::Key_F5));
    EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), "KeyDown 116,0"), 2);
}

// ---- no events while a handler shows a message box ------------------------------------------

TEST_F(SpreadGrid, MessageBoxInAHandlerRaisesNothing) {
    bool focus_left = false;
    rec.keys = true;
    rec.leave_cell = [&](bool&) {
        QMessageBox box(QMessageBox::Warning, "Grid", "Bad value", QMessageBox::Ok, &form);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!box.isVisible() || grid->has_focus()) return;
            focus_left = true;
            QTest::keyClick(grid->focusProxy(), 'w'); // input that reaches the grid meanwhile
            box.accept();
        });
        poll.start(5);
        box.exec();
    };
    QTest::keyPress(grid->focusProxy(), Qt::Key_Right);
    // The offscreen platform has no window manager to give the form its window back.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_TRUE(grid->has_focus());
    QTest::keyRelease(grid->focusProxy(), Qt::Key_Right);
    EXPECT_TRUE(focus_left);
    EXPECT_EQ(grid->active_col(), 2);
    EXPECT_EQ(grid->text(1, 1), "");
    EXPECT_THAT(take(), ElementsAre("KeyDown 39,0", "LeaveCell 1,1,2,1", "KeyUp 39,0"));
}

// Keys typed into a message box that a handler shows, ahead of its answer, go on into the grid
// once the key that showed it has done its work: into the cell the move reached, a Tab to the
// next one; the Return that answered the box stays the box's.
TEST_F(SpreadGrid, KeysTypedAheadIntoAHandlersMessageBoxGoOnIntoTheGrid) {
    dialogs* previous = &ui();
    install_dialogs(&qt_dialogs());
    int boxes = 0;
    rec.change = [&] {
        if (grid->active_col() != 1 || boxes++) return;
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) return;
            poll->stop();
            poll->deleteLater();
            QWidget* at = QApplication::focusWidget();
            if (!at || (at != box && !box->isAncestorOf(at))) at = box;
            QTest::keyClicks(at, "12");
            QTest::keyClick(at, Qt::Key_Tab);
            QTest::keyClicks(at, "3");
            QTest::keyClick(at, Qt::Key_Return);
        });
        poll->start(5);
        msgbox("There is a MISSING BEND DIMENSION in this bent bar line!", vbOKOnly + vbCritical, "Bent Bar Entry");
    };
    type("5");
    QTest::keyPress(grid->focusProxy(), Qt::Key_Tab);
    install_dialogs(previous);
    EXPECT_TRUE(QTest::qWaitFor([] { return !keys_held_ahead(); }, 5000));
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(grid->text(1, 1), "5");
    EXPECT_EQ(grid->text(1, 2), "12");
    EXPECT_EQ(grid->text(1, 3), "3");
    EXPECT_EQ(grid->active_col(), 3);
    EXPECT_TRUE(grid->editing()) << "the last cell typed waits for the user's next key";
    EXPECT_EQ(take_message_typeahead(), "") << "taken";
}

// ---- drop-down lists and check boxes --------------------------------------------------------

TEST_F(SpreadGrid, DropDownListPicksByKeyboard) {
    grid->set_cell_kind(grid_block::column(2), cell_kind::combo);
    grid->set_combo_items(grid_block::column(2), {"#4", "#5", "#6"});
    grid->set_text(1, 2, "#5");
    EXPECT_EQ(grid->combo_index(1, 2), 1);
    key(Qt::Key_Right);
    take();

    type("x"); // typed text is not accepted
    EXPECT_FALSE(grid->editing());
    key(Qt::Key_F4);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(grid->text(1, 2), "#6");
    EXPECT_EQ(grid->combo_index(1, 2), 2);
    EXPECT_TRUE(grid->has_focus());
    EXPECT_THAT(take(), ElementsAre("Change 2,1"));

    key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    key(Qt::Key_Return); // the same item again: no change
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(SpreadGrid, DropDownListOpensFromItsArrow) {
    grid->set_cell_kind(grid_block::cell(3, 2), cell_kind::combo);
    grid->set_combo_items(grid_block::cell(3, 2), {"one", "two"});
    click(3, 2); // the middle of the cell only moves there
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    const QRect cell = grid->cell_rect(3, 2);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                      grid->mapTo(&form, QPoint(cell.right() - 3, cell.center().y())));
    EXPECT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_THAT(take(), ElementsAre("LeaveCell 1,1,2,3", "Click 2,3", "Click 2,3"));
}

TEST_F(SpreadGrid, DropDownListTextFollowsItsItems) {
    grid->set_cell_kind(grid_block::cell(2, 2), cell_kind::combo);
    grid->set_combo_items(grid_block::cell(2, 2), {"A", "B"});
    grid->set_combo_index(2, 2, 1);
    EXPECT_EQ(grid->text(2, 2), "B");
    grid->set_text(2, 2, "C"); // not an item
    EXPECT_EQ(grid->text(2, 2), "");
    EXPECT_EQ(grid->combo_index(2, 2), -1);

    grid->set_combo_list_only(grid_block::cell(2, 2), false);
    grid->set_text(2, 2, "C");
    EXPECT_EQ(grid->text(2, 2), "C");
    grid->setactivecell(2, 2);
    type("B");
    key(Qt::Key_Return);
    EXPECT_EQ(grid->text(2, 2), "B");
    EXPECT_EQ(grid->combo_index(2, 2), 1);
    EXPECT_THAT(take(), ElementsAre("Change 2,2", "LeaveCell 2,2,3,2"));
}

TEST_F(SpreadGrid, CheckBoxesToggleBySpaceAndClick) {
    grid->set_cell_kind(grid_block::column(3), cell_kind::check);
    grid->set_text(1, 3, "1");
    grid->set_locked(grid_block::cell(3, 3), true);
    EXPECT_EQ(grid->text(2, 3), "0");
    grid->setactivecell(1, 3);
    type(" ");
    EXPECT_EQ(grid->text(1, 3), "0");
    click(2, 3);
    EXPECT_EQ(grid->text(2, 3), "1");
    click(3, 3);
    EXPECT_EQ(grid->text(3, 3), "0"); // locked
    EXPECT_THAT(take(), ElementsAre("Change 3,1", "LeaveCell 3,1,3,2", "Change 3,2", "Click 3,2",
                                    "LeaveCell 3,2,3,3", "Click 3,3"));
}

// ---- columns, scrolling and rectangles ------------------------------------------------------

TEST_F(SpreadGrid, FrozenColumnsStayWhileOthersScrollToTheActiveCell) {
    grid->set_maxcols(12);
    grid->set_frozen_cols(1);
    grid->setactivecell(1, 12);
    EXPECT_GT(grid->leftcol(), 2);
    EXPECT_TRUE(grid->cell_rect(1, 1).isValid());
    EXPECT_FALSE(grid->cell_rect(1, 2).isValid());
    const QRect last = grid->cell_rect(1, 12);
    ASSERT_TRUE(last.isValid());
    EXPECT_LE(last.right(), grid->rect().right());

    key(Qt::Key_Home); // back to column 1, then right into the scrolled part
    key(Qt::Key_Right);
    EXPECT_EQ(grid->leftcol(), 2);
    EXPECT_TRUE(grid->cell_rect(1, 2).isValid());

    grid->setleftcol(5);
    EXPECT_EQ(grid->leftcol(), 5);
    EXPECT_FALSE(grid->cell_rect(1, 4).isValid());
    EXPECT_EQ(grid->cell_rect(1, 5).left(), grid->cell_rect(1, 1).right() + 1);
    grid->setleftcol(1); // frozen columns cannot scroll
    EXPECT_EQ(grid->leftcol(), 2);
}

TEST_F(SpreadGrid, WidthsAreCharactersOfTheGridFont) {
    grid->set_grid_font("Liberation Mono", 10, false);
    grid->set_col_width(2, 12);
    grid->set_text(1, 2, "000000000000");
    EXPECT_DOUBLE_EQ(grid->col_width(2), 12);
    const QFontMetrics fm(grid->focusProxy()->font());
    EXPECT_GE(grid->cell_rect(1, 2).width(), fm.horizontalAdvance("000000000000"));
    EXPECT_LT(grid->cell_rect(1, 2).width(), fm.horizontalAdvance("0000000000000"));

    const int before = grid->cell_rect(1, 2).width();
    grid->set_grid_font("Liberation Mono", 20, true);
    EXPECT_GT(grid->cell_rect(1, 2).width(), before * 3 / 2);
    EXPECT_EQ(grid->font_family(), "Liberation Mono");
    EXPECT_TRUE(grid->font_bold());
}

TEST_F(SpreadGrid, HiddenColumnsAndRowHeader) {
    const int row_header_right = grid->cell_rect(1, 0).right();
    grid->set_col_hidden(2, true);
    EXPECT_TRUE(grid->col_hidden(2));
    EXPECT_FALSE(grid->cell_rect(1, 2).isValid());
    EXPECT_EQ(grid->cell_rect(1, 3).left(), grid->cell_rect(1, 1).right() + 1);

    grid->set_col_hidden(0, true);
    EXPECT_FALSE(grid->cell_rect(1, 0).isValid());
    EXPECT_LT(grid->cell_rect(1, 1).left(), row_header_right);
}

TEST_F(SpreadGrid, RowAndCellRectanglesLineUp) {
    const QRect row = grid->row_rect(3);
    for (int c = 0; c <= 4; ++c) {
        EXPECT_TRUE(row.contains(grid->cell_rect(3, c))) << c;
        EXPECT_EQ(grid->cell_rect(3, c).top(), row.top()) << c;
    }
    EXPECT_EQ(row.left(), grid->cell_rect(3, 0).left());
    EXPECT_EQ(row.right(), grid->cell_rect(3, 4).right());
    EXPECT_EQ(grid->cell_rect(4, 1).top(), row.bottom() + 1);
    const QRect heading = grid->cell_rect(0, 2);
    EXPECT_EQ(heading.left(), grid->cell_rect(3, 2).left());
    EXPECT_LT(heading.bottom(), grid->cell_rect(1, 2).top());
    // The rectangles are where the mouse hits the cells.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                      grid->mapTo(&form, grid->cell_rect(4, 3).topLeft() + QPoint(1, 1)));
    EXPECT_EQ(grid->active_row(), 4);
    EXPECT_EQ(grid->active_col(), 3);
}

TEST_F(SpreadGrid, ColoursAreDrawn) {
    grid->set_back_colour(grid_block::cell(2, 2), QColor(10, 200, 30));
    grid->set_outside_colour(QColor(90, 20, 120));
    grid->set_grid_line_colour(QColor(250, 0, 0));
    grid->set_border(grid_block::cell(3, 3), QColor(0, 0, 250));
    grid->setactivecell(5, 4); // keep the cursor frame off the probed cells
    const QImage shot = grid->grab().toImage();
    const QRect cell = grid->cell_rect(2, 2);
    EXPECT_EQ(QColor(shot.pixel(cell.left() + 3, cell.top() + 3)), QColor(10, 200, 30));
    EXPECT_EQ(QColor(shot.pixel(cell.right(), cell.center().y())), QColor(250, 0, 0));
    const QRect boxed = grid->cell_rect(3, 3);
    EXPECT_EQ(QColor(shot.pixel(boxed.left(), boxed.center().y())), QColor(0, 0, 250));
    EXPECT_EQ(QColor(shot.pixel(boxed.center().x(), boxed.top())), QColor(0, 0, 250));
    const QRect below = grid->cell_rect(5, 1);
    EXPECT_EQ(QColor(shot.pixel(below.center().x(), below.bottom() + 5)), QColor(90, 20, 120));
}

TEST_F(SpreadGrid, RightAlignedTextSitsAtTheRight) {
    grid->set_col_align(2, cell_align::right);
    grid->set_text(1, 1, "1");
    grid->set_text(1, 2, "1");
    grid->setactivecell(5, 4);
    const QImage shot = grid->grab().toImage();
    // The leftmost dark pixel of each cell, as a share of the cell's width.
    auto ink_from = [&](int col) {
        const QRect cell = grid->cell_rect(1, col);
        for (int x = cell.left(); x < cell.right(); ++x)
            for (int y = cell.top(); y < cell.bottom(); ++y)
                if (QColor(shot.pixel(x, y)).lightness() < 100)
                    return double(x - cell.left()) / cell.width();
        return -1.0;
    };
    EXPECT_GE(ink_from(1), 0.0);
    EXPECT_LT(ink_from(1), 0.3);
    EXPECT_GT(ink_from(2), 0.7);
}

} // namespace

// ---- editing in place, Enter downwards, scrolling ------------------------------------------

TEST_F(SpreadGrid, F2EditsTheActiveCellInPlace) {
    grid->set_text(1, 1, "12");
    grid->set_text(1, 2, "locked");
    grid->set_locked(grid_block::cell(1, 2), true);
    rec.keys = true;
    key(Qt::Key_F2);
    ASSERT_TRUE(grid->editing());
    type("3"); // the caret is at the end of the cell's text
    key(Qt::Key_Return);
    EXPECT_EQ(grid->text(1, 1), "123");
    EXPECT_THAT(take(), ElementsAre("KeyDown 113,0", "KeyUp 113,0", "KeyDown 51,0", "KeyPress 51",
                                    "KeyUp 51,0", "Change 1,1", "KeyDown 13,0", "LeaveCell 1,1,2,1",
                                    "KeyUp 13,0"));
    key(Qt::Key_F2); // on the locked cell: nothing
    EXPECT_FALSE(grid->editing());
    EXPECT_TRUE(form.keys.empty()) << "F2 is the grid's key";

    rec.key_down = [](int& keycode, int) {
        if (keycode == vk_f2) keycode = 0;
    };
    grid->setactivecell(1, 1);
    key(Qt::Key_F2); // the screen took the key first
    EXPECT_FALSE(grid->editing());
}

TEST_F(SpreadGrid, EnterCanMoveDownToTheNextRow) {
    grid->set_enter_move(enter_move::down);
    grid->setactivecell(4, 2);
    type("7");
    key(Qt::Key_Return);
    EXPECT_THAT(take(), ElementsAre("Change 2,4", "LeaveCell 2,4,2,5"));
    EXPECT_EQ(grid->active_row(), 5);
    EXPECT_EQ(grid->active_col(), 2);
    key(Qt::Key_Return); // the last row: it stays
    EXPECT_EQ(grid->active_row(), 5);
    EXPECT_THAT(take(), IsEmpty());
    key(Qt::Key_Tab); // Tab still goes across
    EXPECT_EQ(grid->active_col(), 3);
}

TEST_F(SpreadGrid, ClearingTheActiveCellKeepsLocksAndRaisesNothing) {
    grid->set_text(1, 1, "abc");
    grid->set_text(1, 2, "kept");
    grid->set_locked(grid_block::cell(1, 2), true);
    EXPECT_TRUE(grid->clear_active_cell());
    EXPECT_EQ(grid->text(1, 1), "");
    EXPECT_FALSE(grid->clear_active_cell()) << "already empty";
    grid->setactivecell(1, 2);
    EXPECT_FALSE(grid->clear_active_cell());
    EXPECT_EQ(grid->text(1, 2), "kept");
    grid->setactivecell(1, 3);
    grid->set_text(1, 3, "x");
    type("y"); // an edit is open: the editor has Delete
    EXPECT_FALSE(grid->clear_active_cell());
    EXPECT_THAT(take(), IsEmpty());
}

// A grid with more rows than fit, in a window of its own.
class SpreadGridScroll : public testing::Test {
  protected:
    QWidget window;
    spreadgrid* grid = nullptr;
    recorder rec;

    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        grid = new spreadgrid(&window, 200, 2);
        layout->addWidget(grid);
        window.resize(400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents(); // the view lays out its rows and scroll bar
        grid->set_listener(&rec);
    }
    QScrollBar* vertical() const { return grid->findChild<QTableView*>()->verticalScrollBar(); }
    void wheel(int delta_y, int delta_x = 0) {
        QWidget* cells = grid->findChild<QTableView*>()->viewport();
        const QPoint at = cells->rect().center();
        QWheelEvent e(at, cells->mapToGlobal(at), QPoint(), QPoint(delta_x, delta_y), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(cells, &e);
    }
};

TEST_F(SpreadGridScroll, TheWheelScrollsTheGridsOwnScrollBar) {
    ASSERT_NE(vertical(), nullptr);
    EXPECT_TRUE(vertical()->isVisible()) << "200 rows do not fit";
    EXPECT_EQ(grid->top_row(), 1);
    wheel(-120); // one notch down
    const int lines = QApplication::wheelScrollLines();
    EXPECT_EQ(grid->top_row(), 1 + lines);
    wheel(-60); // half a notch waits for the other half
    EXPECT_EQ(grid->top_row(), 1 + lines);
    wheel(-60);
    EXPECT_EQ(grid->top_row(), 1 + 2 * lines);
    wheel(240);
    EXPECT_EQ(grid->top_row(), 1);
    wheel(0, -120); // sideways: columns never scroll by pixels
    EXPECT_EQ(grid->top_row(), 1);
    EXPECT_EQ(grid->active_row(), 1) << "scrolling does not move the active cell";
    EXPECT_THAT(rec.log, IsEmpty());

    vertical()->setValue(50); // the bar itself, as by the mouse
    EXPECT_EQ(grid->top_row(), 51);
}

TEST_F(SpreadGridScroll, AScreenWithItsOwnScrollBarTurnsTheGridsOff) {
    grid->set_scroll_bar(false);
    QApplication::processEvents();
    EXPECT_FALSE(vertical()->isVisible());
    wheel(-120);
    EXPECT_EQ(grid->top_row(), 1);
    grid->set_scroll_bar(true);
    QApplication::processEvents();
    EXPECT_TRUE(vertical()->isVisible());
}

namespace tlv {
namespace {

TEST_F(SpreadGrid, AHiddenHeadingGivesItsPlaceToTheRows) {
    grid->set_scroll_bar(false);
    const int withheading = grid->row_rect(1).top();
    grid->set_heading_visible(false);
    EXPECT_LT(grid->row_rect(1).top(), withheading);
    grid->set_text(0, 1, "kept");
    EXPECT_EQ(grid->text(0, 1), "kept");
    grid->set_heading_visible(true);
    EXPECT_EQ(grid->row_rect(1).top(), withheading);
}


// ---- keys that come while a handler lets events through ----------------------------------------

// Keys the window system delivers while a handler of the grid runs and lets events through (a
// pause, a page being read) are acted on after it, all of them and in the order typed: none is
// lost while the cell's editor opens or the page changes.
TEST_F(SpreadGrid, KeysThatComeWhileAHandlerRunsAreKeptInOrder) {
    grid->set_edit_mode(edit_mode::append);
    bool paused = false;
    rec.key_press = [&](int&) {
        if (paused) return;
        paused = true;
        // The rest of the typing is already on its way, as fast typing is.
        for (QChar c : QStringLiteral("alk Garage")) {
            QCoreApplication::postEvent(grid->focusProxy(),
                                        new QKeyEvent(QEvent::KeyPress, c.toUpper().unicode(), {}, QString(c)));
            QCoreApplication::postEvent(grid->focusProxy(),
                                        new QKeyEvent(QEvent::KeyRelease, c.toUpper().unicode(), {}, QString(c)));
        }
        QCoreApplication::processEvents(); // the handler's pause
    };
    QTest::keyClick(grid->focusProxy(), 'W', Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->text(1, 1), "Walk Garage");
    key(Qt::Key_Tab);
    EXPECT_EQ(grid->text(1, 1), "Walk Garage");
    EXPECT_EQ(grid->active_col(), 2);
}

// ---- letters of the code page, and pastes ------------------------------------------------------

// A letter with no key code of its own (as the window system gives É and Ü) is typed like any
// other; one the files' code page cannot hold is refused with a message, and the cell keeps
// what it had.
TEST_F(SpreadGrid, CodePageLettersAreTypedAndOthersRefusedWithAMessage) {
    rec.keys = true;
    auto letter = [&](int qt_key, const QString& text) {
        QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), Qt::Key(qt_key), text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), Qt::Key(qt_key), text, Qt::NoModifier);
    };
    type("CAF");
    letter(Qt::Key_Eacute, QStringLiteral("É"));
    type(" ");
    letter(Qt::Key_Udiaeresis, QStringLiteral("Ü"));
    EXPECT_EQ(grid->text(1, 1), "CAF\xC9 \xDC");
    {
        scripted_dialogs dialogs;
        dialogs.expect_message("Not typed: the character U+03A9 cannot be kept in Talvern's files", vbOK,
                               std::string("Character Not Taken"));
        letter(Qt::Key_unknown, QStringLiteral("Ω"));
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
    key(Qt::Key_Tab);
    EXPECT_EQ(grid->text(1, 1), "CAF\xC9 \xDC");
}

// Ctrl+V into a cell being edited pastes the clipboard's first line at the caret; when nothing
// can be pasted it says why, and what was typed stays.
TEST_F(SpreadGrid, PasteTakesTheFirstLineOrSaysWhyNothingWasPasted) {
    struct paste_case {
        const char* name;
        QString clip;
        int max_length;
        std::string cell;    // after the paste
        const char* message; // "" for none
    };
    const paste_case cases[] = {
        {"four lines", QStringLiteral("#5 BARS\r\nLINE 2\r\nLINE 3\r\nLINE 4"), 0, "1#5 BARS", ""},
        {"a tab", QStringLiteral("A\tB\n"), 0, "1A B", ""},
        {"a letter of the code page", QStringLiteral("CAFÉ"), 0, "1CAF\xC9", ""},
        {"an empty first line", QStringLiteral("\nSECOND"), 0, "1", "the first line of the clipboard is empty"},
        {"nothing", QString(), 0, "1", "the clipboard holds no text"},
        {"a character the files cannot hold", QStringLiteral("Ω LINE"), 0, "1", "U+03A9 cannot be kept"},
        {"too long", QStringLiteral("ABCDEF"), 4, "1", "the line to paste has 6 characters, and 3 more fit"},
    };
    for (const paste_case& c : cases) {
        SCOPED_TRACE(c.name);
        scripted_dialogs dialogs;
        if (*c.message) dialogs.expect_message(c.message, vbOK, std::string("Paste"));
        grid->set_max_length(2, c.max_length);
        grid->setactivecell(1, 2);
        grid->set_text(1, 2, "");
        QGuiApplication::clipboard()->setText(c.clip);
        type("1");
        ASSERT_TRUE(grid->editing());
        key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(grid->editing());
        EXPECT_EQ(grid->text(1, 2), c.cell);
        key(Qt::Key_Tab);
        EXPECT_EQ(grid->text(1, 2), c.cell) << "and kept";
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
}

// Text cells and drop-down cells that take typed text: both edit in a line editor.
void make_free_text_combo(spreadgrid& grid, int row, int col) {
    grid.set_cell_kind(grid_block::cell(row, col), cell_kind::combo);
    grid.set_combo_items(grid_block::cell(row, col), {"A", "B"});
    grid.set_combo_list_only(grid_block::cell(row, col), false);
}

// An input method's text (a composed letter) is taken as typed keys are: letters of the code
// page are typed, with KeyPress, also into a cell that is not being edited yet; text holding a
// character the files cannot keep is refused whole with the typed key's message, and what was
// typed stays.
TEST_F(SpreadGrid, InputMethodTextIsTakenAsTypedKeys) {
    for (const bool combo : {false, true}) {
        SCOPED_TRACE(combo ? "a drop-down cell that takes typed text" : "a text cell");
        if (combo) make_free_text_combo(*grid, 1, 3);
        grid->setactivecell(1, 3);
        grid->set_text(1, 3, "");
        rec.keys = true;
        auto commit = [](const QString& text) {
            QInputMethodEvent composing(text, {}); // what the input method shows while composing
            QApplication::sendEvent(QApplication::focusWidget(), &composing);
            QInputMethodEvent done;
            done.setCommitString(text);
            QApplication::sendEvent(QApplication::focusWidget(), &done);
        };
        commit(QStringLiteral("É"));
        ASSERT_TRUE(grid->editing());
        EXPECT_THAT(take(), ElementsAre("KeyPress 201"));
        type("1");
        {
            scripted_dialogs dialogs;
            dialogs.expect_message("Not typed: the character U+03A9 cannot be kept in Talvern's files", vbOK,
                                   std::string("Character Not Taken"));
            commit(QStringLiteral("ÜΩ"));
            EXPECT_EQ(dialogs.remaining(), 0u);
        }
        commit(QStringLiteral("ñ"));
        EXPECT_EQ(grid->text(1, 3), "\xC9" "1\xF1");
        key(Qt::Key_Tab);
        EXPECT_EQ(grid->text(1, 3), "\xC9" "1\xF1");
        rec.keys = false;
        take();
    }
}

} // namespace

// The middle click's paste, reached past the platform's selection (the offscreen platform
// keeps none).
struct spreadgrid_test_seam {
    static void middle_click(spreadgrid& grid, QPoint pos, const QString& selection) {
        grid.paste_at(grid.editor_line(), pos, selection, "the selection");
    }
};

namespace {

// A middle click pastes the selection's first line where it was clicked, and text dropped from
// another window its first line where it was dropped, as Ctrl+V pastes: when nothing can be
// pasted it says why, and what was typed stays.
TEST_F(SpreadGrid, MiddleClickAndDropPasteTheFirstLineWhereTheyAre) {
    struct paste_case {
        const char* name;
        QString text;
        std::string cell;    // after the paste at the editor's left end
        const char* message; // "" for none
    };
    const paste_case cases[] = {
        {"two lines", QStringLiteral("#5 BARS\nLINE 2"), "#5 BARS123", ""},
        {"a letter of the code page", QStringLiteral("CAFÉ"), "CAF\xC9" "123", ""},
        {"an empty first line", QStringLiteral("\nSECOND"), "123", "the first line of the"},
        {"a character the files cannot hold", QStringLiteral("Ω LINE"), "123", "U+03A9 cannot be kept"},
    };
    const bool selection = QGuiApplication::clipboard()->supportsSelection();
    for (const bool combo : {false, true}) {
        if (combo) make_free_text_combo(*grid, 1, 3);
        for (const bool drop : {false, true}) {
            for (const paste_case& c : cases) {
                SCOPED_TRACE(std::string(combo ? "drop-down cell, " : "text cell, ") +
                             (drop ? "drop, " : "middle click, ") + c.name);
                grid->setactivecell(1, 3);
                grid->set_text(1, 3, "");
                type("123");
                ASSERT_TRUE(grid->editing());
                auto* line = QApplication::focusWidget()->findChild<QLineEdit*>();
                if (!line) line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                ASSERT_NE(line, nullptr);
                const QPoint left(1, line->height() / 2);
                scripted_dialogs dialogs;
                if (*c.message) dialogs.expect_message(c.message, vbOK, std::string("Paste"));
                if (drop) {
                    QMimeData dropped;
                    dropped.setText(c.text);
                    QDragEnterEvent enter(left, Qt::CopyAction, &dropped, Qt::LeftButton, {});
                    QApplication::sendEvent(line, &enter); // makes the editor the drop's target
                    QDropEvent event(QPointF(left), Qt::CopyAction, &dropped, Qt::LeftButton, {});
                    QApplication::sendEvent(line, &event);
                } else if (selection) {
                    QGuiApplication::clipboard()->setText(c.text, QClipboard::Selection);
                    QTest::mouseClick(line, Qt::MiddleButton, {}, left);
                } else {
                    // Without a selection the click pastes nothing, as everywhere on such a
                    // platform; the paste it makes elsewhere is reached past the platform.
                    QTest::mouseClick(line, Qt::MiddleButton, {}, left);
                    EXPECT_EQ(grid->text(1, 3), "123");
                    tlv::spreadgrid_test_seam::middle_click(*grid, left, c.text);
                }
                EXPECT_TRUE(grid->editing());
                EXPECT_EQ(grid->text(1, 3), c.cell);
                key(Qt::Key_Tab);
                EXPECT_EQ(grid->text(1, 3), c.cell) << "and kept";
                EXPECT_EQ(dialogs.remaining(), 0u);
            }
        }
    }
}

// On a grid that holds all its rows, Ctrl+End goes to the last row that holds text, in the same
// column, so that Down from there reaches the first empty row; Ctrl+Home to the first row.
TEST_F(SpreadGrid, CtrlEndGoesToTheLastRowThatHoldsText) {
    grid->set_text(1, 1, "A");
    grid->set_text(3, 4, "C");
    grid->setactivecell(1, 2);
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid->active_row(), 3);
    EXPECT_EQ(grid->active_col(), 2);
    key(Qt::Key_Down);
    EXPECT_EQ(grid->active_row(), 4);
    type("NEW");
    key(Qt::Key_Tab);
    EXPECT_EQ(grid->text(4, 2), "NEW");
    EXPECT_EQ(grid->text(3, 2), "");
    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid->active_row(), 1);
    EXPECT_EQ(grid->active_col(), 3);
}

} // namespace
} // namespace tlv
