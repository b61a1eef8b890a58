// The keyboard rule every form keeps: Alt letters, Esc, the grid's way out by Ctrl+Tab, the
// focus given back when a form is hidden and the link that runs when no window is left.
#include "platform/form.h"
#include "platform/spreadgrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using tlv::control_kind;
using tlv::control_spec;

namespace {

constexpr control_spec formkeys_controls[] = {
    {"cmdSave", control_kind::command_button, "Save", 120, 120, 1200, 400},
    {"cmdSort", control_kind::command_button, "Sort by Job #", 1440, 120, 1200, 400},
    {"cmdSearch", control_kind::command_button, "&Search", 2760, 120, 1200, 400},
    {"cmdPrint", control_kind::command_button, "Print Page(s)", 120, 4200, 1200, 400},
    {"cmdTotal", control_kind::command_button, "Total Wt", 1440, 4200, 1200, 400},
    {"txtNote", control_kind::text_box, "", 2760, 4200, 1200, 400},
    {"cmdExit", control_kind::command_button, " EXIT   Exit the screen", 4080, 4200, 1200, 400},
};

// A screen with buttons above and below a grid that its constructor makes after the table (so
// the grid comes last in Qt's own Tab order).
struct formkeys_form : tlv::form {
    explicit formkeys_form(std::string_view name = "frmKeys")
        : form(name, "Keys", 6000, 5200, formkeys_controls) {
        grid = new tlv::spreadgrid(this, 3, 3);
        grid->setGeometry(8, 40, 300, 200);
        on_click("cmdSave", [this] { pressed += "save "; });
        on_click("cmdSort", [this] { pressed += "sort "; });
        on_click("cmdPrint", [this] { pressed += "print "; });
        on_click("cmdTotal", [this] { pressed += "total "; });
        on_click("cmdExit", [this] { pressed += "exit "; close(); });
    }
    void closeEvent(QCloseEvent* e) override {
        ++closes;
        form::closeEvent(e);
    }
    tlv::spreadgrid* grid = nullptr;
    std::string pressed;
    int closes = 0;
};

constexpr control_spec formkeys_plain_controls[] = {
    {"txtValue", control_kind::text_box, "", 120, 120, 1200, 400},
    {"cmdPrintscreen", control_kind::command_button, "Print Screen", 120, 720, 1200, 400},
};

// An editor without an exit button: only its window's close leaves it.
struct formkeys_plain : tlv::form {
    formkeys_plain() : form("frmPlain", "Plain", 3000, 2000, formkeys_plain_controls) {}
    void closeEvent(QCloseEvent* e) override {
        ++closes;
        if (refuse) e->ignore();
        else form::closeEvent(e);
    }
    int closes = 0;
    bool refuse = false;
};

constexpr control_spec formkeys_option_controls[] = {
    {"txtValue", control_kind::text_box, "", 120, 120, 1200, 400},
    {"optFirst", control_kind::option_button, "First", 120, 720, 1200, 400},
    {"optSecond", control_kind::option_button, "Second", 120, 1320, 1200, 400},
    {"chkAfter", control_kind::check_box, "After", 120, 1920, 1200, 400},
};

struct formkeys_options : tlv::form {
    formkeys_options() : form("frmOptions", "Options", 3000, 3000, formkeys_option_controls) {}
};

void formkeys_show(QWidget& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

} // namespace

TEST(FormKeys, EveryButtonHasItsOwnAltLetter) {
    formkeys_form f;
    formkeys_show(f);
    struct { const char* button; char letter; } cases[] = {
        {"cmdSave", 'A'},   // S is marked by another caption: the next letter of the first word
        {"cmdSort", 'O'},
        {"cmdSearch", 'S'}, // marked by its own caption
        {"cmdPrint", 'P'},
        {"cmdTotal", 'T'},
        {"cmdExit", 'E'},   // leading blanks are no word
    };
    for (const auto& c : cases) EXPECT_EQ(f.access_letter(c.button), c.letter) << c.button;
    // The captions read back as they were set.
    EXPECT_EQ(f.button("cmdSort")->text(), "Sort by Job #");
    EXPECT_EQ(f.button("cmdExit")->text(), " EXIT   Exit the screen");

    f.grid->set_focus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(f.pressed, "sort print total ");
    EXPECT_EQ(QApplication::focusWidget(), f.button("cmdTotal"));

    // A disabled button is not pressed by its letter.
    f.button("cmdSave")->setEnabled(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(f.pressed, "sort print total ");
}

// An Alt letter no button takes types nothing into a text box; a button's letter still presses it.
TEST(FormKeys, AnUnusedAltLetterTypesNothing) {
    formkeys_form f;
    formkeys_show(f);
    auto* note = f.findChild<QLineEdit*>("txtNote");
    ASSERT_NE(note, nullptr);
    note->setFocus();
    QTest::keyClicks(note, "1");
    QTest::keyClick(note, Qt::Key_N, Qt::AltModifier);
    QTest::keyClick(note, Qt::Key_7, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(note->text(), "1");
    QTest::keyClick(note, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(f.pressed, "total ");
    note->setFocus();
    QTest::keyClicks(note, "n");
    EXPECT_EQ(note->text(), "1n");
}

TEST(FormKeys, TabIntoAGroupOfOptionsStandsOnTheChosenOne) {
    formkeys_options f;
    formkeys_show(f);
    for (const char* chosen : {"optSecond", "optFirst"}) {
        SCOPED_TRACE(chosen);
        // Chosen by the program, not by the user: Tab still finds it.
        f.option(chosen)->setChecked(true);
        f.textbox("txtValue")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), f.option(chosen));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), f.checkbox("chkAfter"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), f.option(chosen));
        EXPECT_TRUE(f.option(chosen)->isChecked());
    }
}

TEST(FormKeys, ACaptionChangedKeepsTheOtherLettersAndTakesAFreeOne) {
    formkeys_form f;
    formkeys_show(f);
    f.button("cmdTotal")->setText("Sort Date");
    QTest::qWait(50); // painted: the letter is given again
    EXPECT_EQ(f.access_letter("cmdSave"), 'A');
    EXPECT_EQ(f.access_letter("cmdSort"), 'O');
    EXPECT_EQ(f.access_letter("cmdTotal"), 'R'); // S and O are taken; R is free
    QTest::keyClick(&f, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(f.pressed, "total ");
}

TEST(FormKeys, CtrlTabLeavesTheGridToTheControlsBelowItAndBack) {
    formkeys_form f;
    formkeys_show(f);
    f.grid->set_focus();
    ASSERT_TRUE(f.grid->has_focus());
    // Tab stays in the grid: it moves across.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(f.grid->has_focus());
    EXPECT_EQ(f.grid->active_col(), 2);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.button("cmdPrint")) << "the first control below the grid";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(f.grid->has_focus()) << "Shift+Tab from below comes back into the grid";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.button("cmdSearch")) << "the last control above the grid";

    // Tab walks every control of the form and comes round.
    f.button("cmdSave")->setFocus();
    std::vector<QWidget*> seen;
    for (int i = 0; i < 7; ++i) {
        seen.push_back(QApplication::focusWidget());
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w, Qt::Key_Tab, f.grid->isAncestorOf(w) ? Qt::ControlModifier : Qt::NoModifier);
    }
    const std::vector<QWidget*> order = {f.button("cmdSave"), f.button("cmdSort"), f.button("cmdSearch"),
                                         nullptr,            f.button("cmdPrint"), f.button("cmdTotal"),
                                         f.textbox("txtNote")};
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i]) EXPECT_EQ(seen[i], order[i]) << i;
        else EXPECT_TRUE(f.grid->isAncestorOf(seen[i])) << i;
}

TEST(FormKeys, AScreenThatSetItsOwnTabOrderKeepsIt) {
    formkeys_form f;
    // The screen's own order: the grid right after the first button, the rest as made. (Qt
    // orders only widgets with a focus policy of their own; the grid's is its view's.)
    f.grid->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(f.button("cmdSave"), f.grid);
    QWidget::setTabOrder(f.grid, f.button("cmdSort"));
    f.grid->setFocusPolicy(Qt::NoFocus);
    f.grid->focusProxy()->setFocusPolicy(Qt::StrongFocus);
    formkeys_show(f);
    f.grid->set_focus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.button("cmdSort"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(f.grid->has_focus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.button("cmdSave"));
}

TEST(FormKeys, EscPressesTheExitButtonFromAnyControl) {
    formkeys_form f;
    formkeys_show(f);
    f.grid->set_focus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(f.pressed, "exit ");
    EXPECT_FALSE(f.isVisible());

    // While the exit button is disabled Esc does nothing (not the window's close either).
    formkeys_form g("frmKeys2");
    formkeys_show(g);
    g.button("cmdExit")->setEnabled(false);
    g.textbox("txtNote")->setFocus();
    QTest::keyClick(g.textbox("txtNote"), Qt::Key_Escape);
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(g.closes, 0);
}

TEST(FormKeys, EscClosesAFormWithoutAnExitButtonAsItsWindowCloseDoes) {
    formkeys_plain f;
    formkeys_show(f);
    f.textbox("txtValue")->setFocus();
    f.refuse = true; // its close asks, and the answer keeps it
    QTest::keyClick(f.textbox("txtValue"), Qt::Key_Escape);
    EXPECT_EQ(f.closes, 1);
    EXPECT_TRUE(f.isVisible());
    f.refuse = false;
    QTest::keyClick(f.textbox("txtValue"), Qt::Key_Escape);
    EXPECT_EQ(f.closes, 2);
    EXPECT_FALSE(f.isVisible());
}

TEST(FormKeys, AHiddenFormGivesTheFocusBackToItsOpener) {
    formkeys_form opener;
    formkeys_show(opener);
    opener.button("cmdTotal")->setFocus();
    formkeys_plain child;
    formkeys_show(child);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(child.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&opener));
    EXPECT_EQ(QApplication::focusWidget(), opener.button("cmdTotal"));
}

TEST(FormKeys, KeysNeverReachAHiddenForm) {
    formkeys_form hidden("frmHidden");
    formkeys_show(hidden);
    hidden.hide();
    formkeys_plain shown;
    formkeys_show(shown);
    for (Qt::Key k : {Qt::Key_P, Qt::Key_T, Qt::Key_E})
        QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(hidden.pressed, "");
    EXPECT_EQ(hidden.closes, 0);
    EXPECT_FALSE(hidden.isVisible());
}

TEST(FormKeys, TheLinkRunsWhenNoWindowIsLeftShown) {
    int runs = 0;
    auto previous = tlv::install_no_window_left([&] { ++runs; });
    {
        formkeys_form a;
        formkeys_plain b;
        formkeys_show(a);
        formkeys_show(b);
        b.close();
        QTest::qWait(250);
        EXPECT_EQ(runs, 0) << "a window is still shown";
        a.close();
        EXPECT_EQ(runs, 0) << "not at once: the next screen may be shown in the meantime";
        QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 2000);
        // A screen shown in that moment is a window left.
        a.show();
        a.hide();
        b.show();
        QTest::qWait(250);
        EXPECT_EQ(runs, 1);
        b.hide();
    }
    tlv::install_no_window_left(previous);
}
