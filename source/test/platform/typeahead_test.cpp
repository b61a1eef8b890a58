// Keys typed ahead of a window: typed while a screen opens (its opener still has the focus, or
// no window has it), while a box of the screen's opening comes and goes; each reaches the cell
// it was typed for, once, in order.
#include "platform/typeahead.h"

#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/spreadgrid.h"
#include "support/recording_sound.h"
#include "support/window_keys.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace tlv;

namespace {

constexpr control_spec typeahead_opener_controls[] = {
    {"txtNote", control_kind::text_box, "", 120, 120, 2400, 400},
};

// The screen that opens others: the focus in its text box, where stray keys would land.
struct typeahead_opener : form {
    typeahead_opener() : form("frmOpener", "Opener", 3000, 1200, typeahead_opener_controls) {}
};

// A grid screen such as the jobs or releases screen: `loading` runs while it is made (its
// files are read then, with waits that let keys in), `opening` once it is shown (its first
// question).
struct typeahead_screen : form {
    explicit typeahead_screen(const std::function<void()>& loading, std::function<void(typeahead_screen&)> opening = {})
        : form("frmScreen", "Screen", 6000, 3000, {}), opening_(std::move(opening)) {
        grid = new spreadgrid(this, 5, 3);
        grid->setGeometry(8, 8, 360, 160);
        for (int col = 1; col <= 3; ++col) grid->set_max_length(col, 25);
        grid->set_focus();
        if (loading) loading();
    }
    void showEvent(QShowEvent* e) override {
        form::showEvent(e);
        if (opening_ && !opened_) {
            opened_ = true;
            opening_(*this);
        }
        grid->set_focus();
    }
    spreadgrid* grid = nullptr;

private:
    std::function<void(typeahead_screen&)> opening_;
    bool opened_ = false;
};

// Keys as the window system gives them: each to the window that has the focus when it comes
// (none when no window of the program has it). "\t" is Tab, "\r" Return.
void typeahead_typed(const QString& keys) {
    for (const QChar c : keys) {
        const int key = c == u'\t' ? int(Qt::Key_Tab) : c == u'\r' ? int(Qt::Key_Return) : int(c.toUpper().unicode());
        const QString text(c);
        qt_handleKeyEvent(QGuiApplication::focusWindow(), QEvent::KeyPress, key, Qt::NoModifier, text);
        qt_handleKeyEvent(QGuiApplication::focusWindow(), QEvent::KeyRelease, key, Qt::NoModifier, text);
    }
}

// Events run until the keys held have been given (the windows come up meanwhile).
bool typeahead_settled() {
    return QTest::qWaitFor([] { return !keys_held_ahead(); }, 5000);
}

struct TypeAhead : testing::Test {
    void SetUp() override {
        previous = &ui();
        install_dialogs(&qt_dialogs());
        opener.show();
        opener.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
        opener.textbox("txtNote")->setFocus();
        ASSERT_TRUE(typeahead_settled());
    }
    void TearDown() override {
        delete screen;
        install_dialogs(previous);
        typeahead_settled();
    }
    dialogs* previous = nullptr;
    typeahead_opener opener;
    typeahead_screen* screen = nullptr;
};

// However the screen comes (shown at once by the command that made it, with its opener hidden
// first, or only after the command has returned), what was typed meanwhile is its first keys.
TEST_F(TypeAhead, KeysTypedWhileAScreenOpensAreItsFirstKeys) {
    struct way {
        const char* name;
        bool opener_hides;
        bool shown_later;
    };
    for (const way w : {way{"shown at once", false, false}, way{"opener hidden first", true, false},
                        way{"shown after the command", true, true}}) {
        SCOPED_TRACE(w.name);
        opener.show();
        opener.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
        opener.textbox("txtNote")->setFocus();
        // The command: the key that pressed it is followed at once by the job line.
        keys_for_next_window(&opener);
        if (w.opener_hides) opener.hide();
        typeahead_typed("W58"); // while the command runs
        screen = new typeahead_screen([] { typeahead_typed("30\tVesterhavn"); });
        if (w.shown_later) QTimer::singleShot(0, screen, [s = screen] { s->show(); });
        else screen->show();
        typeahead_typed("\tLindqvist"); // the screen is there, without the focus yet
        ASSERT_TRUE(typeahead_settled());
        typeahead_typed(" &");
        EXPECT_EQ(screen->grid->text(1, 1), "W5830");
        EXPECT_EQ(screen->grid->text(1, 2), "Vesterhavn");
        EXPECT_EQ(screen->grid->text(1, 3), "Lindqvist &");
        EXPECT_EQ(screen->grid->text(2, 1), "");
        EXPECT_EQ(opener.textbox("txtNote")->text(), "") << "nothing went to the opener";
        delete screen;
        screen = nullptr;
    }
}

// The releases screen asks "Add New Release" as it opens: the Return typed ahead answers the
// question, and the keys after it go into the new line, once each, blanks and all.
TEST_F(TypeAhead, AQuestionAsTheScreenOpensTakesItsAnswerAndTheRestGoesOn) {
    int answer = 0, asked = 0;
    keys_for_next_window(&opener);
    opener.hide();
    screen = new typeahead_screen([] { typeahead_typed("\r1\tBLOCK C WALLS"); }, [&](typeahead_screen& s) {
        ++asked;
        answer = msgbox("Do you want to continue ?", vbYesNo + vbQuestion + vbRoadQuestion, "Add New Release 6101-");
        if (answer != vbYes) return;
        s.grid->set_text(1, 1, "6101-");
        s.grid->set_edit_mode(edit_mode::append);
    });
    screen->show();
    ASSERT_TRUE(typeahead_settled());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(answer, vbYes);
    EXPECT_EQ(screen->grid->text(1, 1), "6101-1");
    EXPECT_EQ(screen->grid->text(1, 2), "BLOCK C WALLS");
    EXPECT_EQ(take_message_typeahead(), "") << "nothing typed twice from the box";
}

// The same keys typed into the question once it is up, the Return last: the box keeps what it
// does not answer, and the screen hands it on; the line gets it once.
TEST_F(TypeAhead, KeysTypedIntoTheQuestionGoIntoTheLineOnce) {
    int answer = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isActiveWindow() || QGuiApplication::focusWindow() != box->windowHandle()) return;
        poll.stop();
        typeahead_typed("1\tBLOCK C WALLS\r");
    });
    poll.start(1);
    keys_for_next_window(&opener);
    opener.hide();
    screen = new typeahead_screen({}, [&](typeahead_screen& s) {
        answer = msgbox("Do you want to continue ?", vbYesNo + vbQuestion + vbRoadQuestion, "Add New Release 6101-");
        std::string ahead = take_message_typeahead();
        if (!ahead.empty() && ahead.back() == '\r') ahead.pop_back();
        s.grid->set_text(1, 1, "6101-");
        s.grid->set_edit_mode(edit_mode::append);
        keep_keys_ahead(keys_of_typed_text(ahead));
    });
    screen->show();
    ASSERT_TRUE(typeahead_settled());
    EXPECT_EQ(answer, vbYes);
    EXPECT_EQ(screen->grid->text(1, 1), "6101-1");
    EXPECT_EQ(screen->grid->text(1, 2), "BLOCK C WALLS");
    EXPECT_EQ(screen->grid->text(2, 1), "");
}

// F1 on a list opens the next screen from the grid's KeyDown (as the releases screen opens a
// bar list): the keys that reached the grid while its handler ran are the new screen's.
TEST_F(TypeAhead, KeysHeldByAGridWhoseHandlerOpenedAScreenAreThatScreens) {
    typeahead_screen list({});
    list.show();
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    struct opens_on_f1 : spreadgrid_listener {
        std::function<void()> open;
        void on_key_down(spreadgrid&, int& keycode, int) override {
            if (keycode != vk_f1) return;
            keycode = 0;
            open();
        }
    } listener;
    QWidget* typed_into = list.grid->focusProxy();
    listener.open = [&] {
        screen = new typeahead_screen({});
        screen->show();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        QTest::keyClicks(typed_into, "10\t5"); // typed while the handler still runs
    };
    list.grid->set_listener(&listener);
    QTest::keyClick(typed_into, Qt::Key_F1);
    ASSERT_TRUE(typeahead_settled());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->grid->text(1, 1), "10");
    EXPECT_EQ(screen->grid->text(1, 2), "5");
    EXPECT_EQ(list.grid->text(1, 1), "");
    list.grid->set_listener(nullptr);
}

// Going Up past a line that warns when left, the typist goes on (Up, Up, a dimension) while the
// warning comes up: those keys were typed before the box could be seen, so they are not its
// own; once the Return typed after it has answered it, they move the grid on from the line it
// went to and the dimension lands in the line they reach. No other line changes.
TEST_F(TypeAhead, KeysTypedBeforeAWarningWasSeenGoToTheLinesTheyWereTypedFor) {
    screen = new typeahead_screen({});
    spreadgrid& grid = *screen->grid;
    for (int row = 1; row <= 5; ++row) {
        grid.set_text(row, 1, "S" + std::to_string(row));
        grid.set_text(row, 2, "8");
    }
    grid.setactivecell(5, 1);
    screen->show();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    QWindow* const typed_into = screen->windowHandle();

    struct warns_on_leaving_5 : spreadgrid_listener {
        int warned = 0, answer = 0;
        void on_leave_cell(spreadgrid&, int, int row, int, int newrow, bool&) override {
            if (row != 5 || newrow == row) return;
            ++warned;
            answer = msgbox("Warning: Type T1, Missing Hook Dimension.", vbOKOnly + vbExclamation, "Line 5 WARNING!");
        }
    } listener;
    grid.set_listener(&listener);

    // The keys that follow the Up at once reach the program while the box comes up.
    struct types_on_while_box_comes : QObject {
        QWindow* into = nullptr;
        bool typed = false;
        bool eventFilter(QObject* watched, QEvent* e) override {
            if (e->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) && !typed) {
                typed = true;
                quint64 at = 1040;
                for (const int key : {int(Qt::Key_Up), int(Qt::Key_Up)}) test::window_key(into, key, {}, at += 40);
                for (const QChar c : QStringLiteral("1-6")) test::window_key(into, c.unicode(), QString(c), at += 40);
            }
            return false;
        }
    } ahead;
    ahead.into = typed_into;
    qApp->installEventFilter(&ahead);
    // Once the box is up, the typist sees it and answers it.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isActiveWindow() || QGuiApplication::focusWindow() != box->windowHandle()) return;
        answer.stop();
        test::window_key(box->windowHandle(), Qt::Key_Return, QStringLiteral("\r"), 5000);
    });
    answer.start(1);
    test::window_key(typed_into, Qt::Key_Up, {}, 1000);
    ASSERT_TRUE(typeahead_settled());
    qApp->removeEventFilter(&ahead);

    EXPECT_TRUE(ahead.typed);
    EXPECT_EQ(listener.warned, 1);
    EXPECT_EQ(listener.answer, vbOK) << "the Return answered the box";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(grid.active_row(), 2) << "both Ups moved the grid, after the box";
    EXPECT_EQ(grid.text(2, 1), "1-6");
    for (int row : {1, 3, 4, 5}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(grid.text(row, 1), "S" + std::to_string(row));
    }
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(grid.text(row, 2), "8");
    EXPECT_EQ(take_message_typeahead(), "") << "nothing of it typed into the box";
    grid.set_listener(nullptr);
}

// Leaving a line raises a box, or two in a row (a warning, then a question), and the typist
// goes on meanwhile: keys typed while each box comes up (set aside for the screen), and into
// each box before it is answered (a Tab at once after them, the next line's Down), were typed
// for the grid. Once the boxes are answered they go on, in the order typed (those typed before a
// box first, then those typed into it), each once, from the line the leaving key went to; the
// Return that answered each box stays the box's.
TEST_F(TypeAhead, KeysTypedAcrossTheBoxesOfALineLeftGoOnInOrderOnce) {
    struct boxes_case {
        const char* what;
        bool question; // the warning is followed by a question
        std::vector<test::fast_typist::box_keys> keys;
        std::vector<int> answers;
        const char* want[5][3];
        int row, col; // the cell typed last
    };
    const boxes_case cases[] = {
        {"one warning: typed while it came, then into it",
         false,
         {{"12", "\t4\t7\x1f" "9"}},
         {vbOK},
         {{"T1", "", ""}, {"12", "4", "7"}, {"", "", "9"}, {"", "", ""}, {"", "", ""}},
         3,
         3},
        {"a warning, then a question",
         true,
         {{"12", "\t4\t7\x1f" "9"}, {"\t5", "6\t8"}},
         {vbOK, vbNo},
         {{"T1", "", ""}, {"12", "4", "7"}, {"", "", "9"}, {"56", "8", ""}, {"", "", ""}},
         4,
         2},
    };
    for (const boxes_case& c : cases) {
        SCOPED_TRACE(c.what);
        screen = new typeahead_screen({});
        spreadgrid& grid = *screen->grid;
        grid.set_text(1, 1, "T1");
        screen->show();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));

        struct asks_on_leaving_1 : spreadgrid_listener {
            bool question = false;
            std::vector<int> answers;
            void on_leave_cell(spreadgrid&, int, int row, int, int newrow, bool&) override {
                if (row != 1 || newrow == row) return;
                answers.push_back(
                    msgbox("Warning: Type T1, Missing Hook Dimension.", vbOKOnly + vbExclamation, "Line 1 WARNING!"));
                if (question) answers.push_back(msgbox("Turn OFF checking?", vbYesNo + vbDefaultButton2, "Short Hook Length"));
            }
        } listener;
        listener.question = c.question;
        grid.set_listener(&listener);
        {
            test::fast_typist typist(screen->windowHandle(), c.keys);
            typist.type("\x1f");
            ASSERT_TRUE(typeahead_settled());
            EXPECT_EQ(typist.answered(), static_cast<int>(c.keys.size()));
        }
        grid.set_listener(nullptr);
        EXPECT_EQ(listener.answers, c.answers) << "each Return answered its box";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(grid.active_row(), c.row);
        EXPECT_EQ(grid.active_col(), c.col);
        grid.commitpendingedit();
        for (int row = 1; row <= 5; ++row)
            for (int col = 1; col <= 3; ++col) {
                SCOPED_TRACE(testing::Message() << "row " << row << " col " << col);
                EXPECT_EQ(grid.text(row, col), c.want[row - 1][col - 1]);
            }
        EXPECT_EQ(take_message_typeahead(), "") << "nothing given twice";
        delete screen;
        screen = nullptr;
    }
}

// Leaving line 1 raises a box while the typist types on: the keys typed before it could be seen
// and on into it without a pause hold Y, N, Space, Return, Escape and an Alt letter. A box the
// typist could not foresee takes none of them: only the key pressed after a reader's pause
// answers it, and the keys go on, in order, into the line the Down went to. A road's question
// takes a Return typed ahead as its answer, never a letter; that Return moves nothing.
TEST_F(TypeAhead, KeysTypedAheadAnswerABoxOnlyOnItsRoad) {
    struct box_case {
        const char* what;
        int style;
        test::fast_typist::box_keys keys;
        int answer;
        const char* want[3]; // line 2 afterwards
        int col;             // the cell typed last
    };
    const box_case cases[] = {
        {"a warning", vbOKOnly + vbExclamation, {"N", "o\tYes\x1bY\r", "\r"}, vbOK, {"No", "Y", ""}, 3},
        {"a question after a warning", vbYesNo + vbDefaultButton2, {"Y", "es No\r", "y"}, vbYes, {"Yes No", "", ""}, 2},
        {"an Alt letter typed on", vbYesNo + vbDefaultButton2, {"", "\x19" "7", "\r"}, vbNo, {"7", "", ""}, 1},
        {"a road's question: letters are text", vbYesNo + vbQuestion + vbRoadQuestion,
         {"8201-3", "1\tWall Yard O'Neil Ph 3", "\r"}, vbYes, {"8201-31", "Wall Yard O'Neil Ph 3", ""}, 2},
        {"a road's question answered by a Return typed ahead", vbYesNo + vbQuestion + vbRoadQuestion,
         {"", "\r5\tNorth Yard", ""}, vbYes, {"5", "North Yard", ""}, 2},
        {"a road's question answered No by Alt+N typed ahead", vbYesNo + vbQuestion + vbRoadQuestion,
         {"", "\x0e" "5\tNY", ""}, vbNo, {"5", "NY", ""}, 2},
    };
    for (const box_case& c : cases) {
        SCOPED_TRACE(c.what);
        screen = new typeahead_screen({});
        spreadgrid& grid = *screen->grid;
        grid.set_text(1, 1, "T1");
        screen->show();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        struct asks_on_leaving_1 : spreadgrid_listener {
            int style = 0;
            std::vector<int> answers;
            void on_leave_cell(spreadgrid&, int, int row, int, int newrow, bool&) override {
                if (row == 1 && newrow == 2) answers.push_back(msgbox("Line 1 left.", style, "Line 1"));
            }
        } listener;
        listener.style = c.style;
        grid.set_listener(&listener);
        {
            test::fast_typist typist(screen->windowHandle(), {c.keys});
            typist.type("\x1f");
            ASSERT_TRUE(typeahead_settled());
            ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 3000));
        }
        grid.set_listener(nullptr);
        EXPECT_EQ(listener.answers, std::vector<int>{c.answer});
        EXPECT_EQ(grid.active_row(), 2);
        EXPECT_EQ(grid.active_col(), c.col);
        grid.commitpendingedit();
        EXPECT_EQ(grid.text(1, 1), "T1");
        for (int col = 1; col <= 3; ++col) {
            SCOPED_TRACE(col);
            EXPECT_EQ(grid.text(2, col), c.want[col - 1]);
            EXPECT_EQ(grid.text(3, col), "");
        }
        delete screen;
        screen = nullptr;
    }
}

// Leaving row 1 for row 2 asks the road's question, then waits with events let through, as a
// LeaveCell handler that asks and then works does.
struct asks_then_waits : spreadgrid_listener {
    void on_leave_cell(spreadgrid&, int, int row, int, int newrow, bool&) override {
        if (row != 1 || newrow != 2) return;
        msgbox("Do you want to continue ?", vbYesNo + vbQuestion + vbRoadQuestion, "Add New Release 8207-");
        nested_events waiting;
        QTest::qWait(30);
    }
};

// Leaving line 1 asks a road's question, and the handler waits a moment after it: the keys typed
// ahead after the Return that answers it (a line, then the Alt letter of a button) go on in the
// order typed: the button's command runs once the line is in the grid, not before.
TEST_F(TypeAhead, AnAltLetterTypedAfterTextWaitsForTheText) {
    static constexpr control_spec noting_controls[] = {
        {"cmdNote", control_kind::command_button, "Note", 120, 2400, 1200, 400},
    };
    struct noting_screen : form {
        noting_screen() : form("frmNoting", "Noting", 6000, 3000, noting_controls) {
            grid = new spreadgrid(this, 5, 3);
            grid->setGeometry(8, 8, 360, 120);
            on_click("cmdNote", [this] {
                noted = grid->text(2, 1) + "/" + grid->text(2, 2);
                grid->set_focus();
            });
        }
        spreadgrid* grid = nullptr;
        std::string noted = "never";
    } s;
    s.show();
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    ASSERT_EQ(s.access_letter("cmdNote"), 'N');
    s.grid->set_focus();
    asks_then_waits listener;
    s.grid->set_listener(&listener);
    {
        test::fast_typist typist(s.windowHandle(), {{"\r2\tAB\x0e", "", ""}});
        typist.type("\x1f");
        ASSERT_TRUE(typeahead_settled());
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 3000));
        QTest::qWait(50);
    }
    s.grid->set_listener(nullptr);
    EXPECT_EQ(s.noted, "2/AB");
}

// The same, with the button's command opening another screen: the keys typed after its Alt letter
// while the handler waited are that screen's, in its text box, and none reaches the grid once it
// has closed.
TEST_F(TypeAhead, KeysHeldBehindAnAltLetterGoToTheScreenItOpens) {
    static constexpr control_spec opening_controls[] = {
        {"cmdNote", control_kind::command_button, "Note", 120, 2400, 1200, 400},
    };
    struct opening_screen : form {
        opening_screen() : form("frmNoting", "Noting", 6000, 3000, opening_controls) {
            grid = new spreadgrid(this, 5, 3);
            grid->setGeometry(8, 8, 360, 120);
            on_click("cmdNote", [this] {
                typeahead_opener next;
                QTimer poll;
                QObject::connect(&poll, &QTimer::timeout, &next, [&] {
                    if (++rounds > 300 || (next.textbox("txtNote")->text().size() >= 2 && !keys_held_ahead()))
                        next.close();
                });
                poll.start(10);
                show_modal(next);
                noted = next.textbox("txtNote")->text().toStdString();
            });
        }
        spreadgrid* grid = nullptr;
        std::string noted = "never";
        int rounds = 0;
    } s;
    s.show();
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    ASSERT_EQ(s.access_letter("cmdNote"), 'N');
    s.grid->set_focus();
    asks_then_waits listener;
    s.grid->set_listener(&listener);
    // The screen opened runs its own wait, as in the program.
    modal_hook previous = install_modal_hook({});
    {
        test::fast_typist typist(s.windowHandle(), {{"\r\x0e" "AB", "", ""}});
        typist.type("\x1f");
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.noted != "never"; }, 5000));
        EXPECT_TRUE(typeahead_settled());
    }
    install_modal_hook(std::move(previous));
    s.grid->set_listener(nullptr);
    EXPECT_EQ(s.noted, "AB");
    s.grid->commitpendingedit();
    for (int col = 1; col <= 3; ++col) EXPECT_EQ(s.grid->text(2, col), "") << col;
}

// A value refused on leaving its cell keeps the cursor there: the keys typed on for the cells
// after it (Y and N among them) are not used, none goes into another cell; the error sound is
// heard and a box says how many. What is typed once that is read goes in.
TEST_F(TypeAhead, KeysTypedAheadOfARefusedValueAreSetAsideAndCounted) {
    recording_sound sound;
    screen = new typeahead_screen({});
    spreadgrid& grid = *screen->grid;
    screen->show();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    struct refuses_15 : spreadgrid_listener {
        void on_leave_cell(spreadgrid& g, int col, int row, int, int newrow, bool& cancel) override {
            if (col != 1 || newrow < 1 || g.text(row, col) != "15") return;
            msgbox("Material Code 15 Not Found", vbOKOnly, "");
            cancel = true;
        }
    } listener;
    grid.set_listener(&listener);
    QStringList texts;
    {
        test::fast_typist typist(screen->windowHandle(), {{"11500\t2", "Y\tN", "\r"}, {"", "", "\r"}});
        struct texts_of_boxes : QObject {
            QStringList& into;
            explicit texts_of_boxes(QStringList& texts) : into(texts) { qApp->installEventFilter(this); }
            ~texts_of_boxes() override { qApp->removeEventFilter(this); }
            bool eventFilter(QObject* watched, QEvent* e) override {
                if (auto* box = qobject_cast<QMessageBox*>(watched); box && e->type() == QEvent::Show) into << box->text();
                return false;
            }
        } seen(texts);
        typist.type("15\t");
        ASSERT_TRUE(QTest::qWaitFor([&] { return typist.answered() == 2 && !QApplication::activeModalWidget(); }, 5000));
        ASSERT_TRUE(typeahead_settled());
        EXPECT_EQ(typist.titles(), (std::vector<QString>{"Talvern", "Keys Typed Ahead"}));
        grid.commitpendingedit();
        EXPECT_EQ(grid.active_col(), 1) << "the cursor kept in the refused cell";
        for (int col = 2; col <= 3; ++col) EXPECT_EQ(grid.text(1, col), "") << col;
        for (int col = 1; col <= 3; ++col) EXPECT_EQ(grid.text(2, col), "") << col;
        EXPECT_EQ(sound.beeps, 1);
        grid.set_text(1, 1, "16");
        typist.type("\t11500");
    }
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[1].startsWith(u"10 keys typed ahead were not used")) << texts[1].toStdString();
    grid.commitpendingedit();
    EXPECT_EQ(grid.text(1, 2), "11500") << "keys typed once it was read go in";
    grid.set_listener(nullptr);
}

// A value refused by the error sound alone, and capitals typed on at once, each with its Shift as
// the window system gives them (the letter at the same moment as its Shift): the whole run is set
// aside and counted, no letter of it lands in the next cell; typed after a pause, a key goes in.
TEST_F(TypeAhead, CapitalsTypedOnAfterARefusedValueAreSetAsideWhole) {
    recording_sound sound;
    screen = new typeahead_screen({});
    spreadgrid& grid = *screen->grid;
    screen->show();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    struct refuses_m : spreadgrid_listener {
        void on_change(spreadgrid& g, int col, int row) override {
            if (col != 1 || g.text(row, col) != "M") return;
            g.set_text(row, col, "");
            keys_typed_after_refused_value();
        }
    } listener;
    grid.set_listener(&listener);
    QWindow* window = screen->windowHandle();
    const auto send = [window](QEvent::Type type, int key, Qt::KeyboardModifiers mods, const QString& text, quint64 at) {
        QKeyEvent e(type, key, mods, text);
        e.setTimestamp(at);
        QCoreApplication::sendEvent(window, &e);
    };
    const auto capital = [&](QChar c, quint64 at) {
        send(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, QString(), at);
        send(QEvent::KeyPress, c.unicode(), Qt::ShiftModifier, QString(c), at);
        send(QEvent::KeyRelease, c.unicode(), Qt::ShiftModifier, QString(c), at + 1);
        send(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, QString(), at + 1);
    };
    quint64 at = test::window_keys(window, QStringLiteral("M\t"), 5000);
    for (const QChar c : QStringLiteral("YNTYNT")) capital(c, at += 40);
    // The box that says so is read and answered (from a timer: the box waits in its own loop).
    QString said;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isActiveWindow()) return;
        reader.stop();
        said = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    reader.start(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !said.isEmpty() && !QApplication::activeModalWidget(); }, 5000));
    ASSERT_TRUE(typeahead_settled());
    EXPECT_TRUE(said.startsWith(u"6 keys typed ahead were not used")) << said.toStdString();
    grid.commitpendingedit();
    EXPECT_EQ(grid.text(1, 1), "");
    EXPECT_EQ(grid.text(1, 2), "") << "no letter of the run in the next cell";
    EXPECT_EQ(sound.beeps, 1);
    capital(u'Q', at + 2000);
    grid.commitpendingedit();
    EXPECT_EQ(grid.text(1, 2), "Q") << "a key typed after a pause goes in";
    grid.set_listener(nullptr);
}

// Esc on a screen whose closing warns (a line that rightly warns when left), and at once the keys
// of the window under it: they are that window's once the warning is answered and the screen has
// closed; where the screen stays (its close cancelled), none lands on it: they are set aside and
// counted.
TEST_F(TypeAhead, KeysTypedAfterAClosingEscAreTheNextWindowsOrSetAside) {
    static constexpr control_spec closing_controls[] = {
        {"cmdExit", control_kind::command_button, "Exit", 120, 2400, 1200, 400},
    };
    struct closing_screen : form {
        bool closes = true;
        closing_screen() : form("frmClosing", "Closing", 6000, 3000, closing_controls) {
            grid = new spreadgrid(this, 5, 3);
            grid->setGeometry(8, 8, 360, 120);
            on_click("cmdExit", [this] {
                msgbox("Warning: Type T1, Missing Hook Dimension.", vbOKOnly + vbExclamation, "Line 8 WARNING!");
                if (closes) close();
            });
        }
        spreadgrid* grid = nullptr;
    };
    for (const bool closes : {true, false}) {
        SCOPED_TRACE(closes ? "the screen closes" : "the screen stays");
        recording_sound sound;
        opener.textbox("txtNote")->clear();
        closing_screen s;
        s.closes = closes;
        s.show();
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        s.grid->set_focus();
        {
            test::fast_typist typist(s.windowHandle(), {{"Yes N", "o 2", "\r"}, {"", "", "\r"}});
            typist.type("\x1b");
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return typist.answered() == (closes ? 1 : 2) && !QApplication::activeModalWidget(); }, 5000));
            ASSERT_TRUE(typeahead_settled());
            EXPECT_EQ(typist.titles().size(), closes ? 1u : 2u);
        }
        EXPECT_EQ(s.isVisible(), !closes);
        EXPECT_EQ(opener.textbox("txtNote")->text().toStdString(), closes ? "Yes No 2" : "");
        s.grid->commitpendingedit();
        for (int col = 1; col <= 3; ++col) EXPECT_EQ(s.grid->text(1, col), "") << col;
        EXPECT_EQ(sound.beeps, closes ? 0 : 1);
        if (!closes) {
            opener.show();
            opener.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
        }
    }
}

// A character the files cannot keep, typed into a job name at a typist's pace: the grid's own
// box says so, and the keys typed while it came up and into it go into the cell after the "x",
// in order, with those typed after its answer.
TEST_F(TypeAhead, KeysTypedAcrossTheBoxOfACharacterNotTakenGoIntoTheCell) {
    screen = new typeahead_screen({});
    screen->show();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    {
        test::fast_typist typist(screen->windowHandle(), {{"ab", "cd"}});
        typist.type(QStringLiteral("x\u015d"));
        ASSERT_TRUE(typeahead_settled());
        EXPECT_EQ(typist.titles(), std::vector<QString>{"Character Not Taken"});
        EXPECT_EQ(typist.answered(), 1);
        typist.type("ef");
    }
    screen->grid->commitpendingedit();
    EXPECT_EQ(screen->grid->text(1, 1), "xabcdef");
    EXPECT_EQ(screen->grid->text(1, 2), "");
}

// A cell that holds all it takes says so by the error sound, once an edit, and takes nothing
// more; the next edit says it again.
TEST_F(TypeAhead, AFullCellSoundsOnceAnEdit) {
    recording_sound sound;
    screen = new typeahead_screen({});
    screen->show();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    QWidget* grid = screen->grid->focusProxy();
    QTest::keyClicks(grid, "Fjord Crete Facade Oel Anlegg");
    EXPECT_EQ(screen->grid->text(1, 1), "Fjord Crete Facade Oel An");
    EXPECT_EQ(sound.beeps, 1);
    QTest::keyClick(grid, Qt::Key_Tab);
    QTest::keyClicks(grid, "Lindqvist Anlegg & Betong AS");
    EXPECT_EQ(screen->grid->text(1, 2), "Lindqvist Anlegg & Betong");
    EXPECT_EQ(sound.beeps, 2);
    QTest::keyClicks(grid, "xyz");
    EXPECT_EQ(sound.beeps, 2) << "said once an edit";
}

} // namespace
