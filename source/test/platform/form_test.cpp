/*
 * Tests the form class from construction to placement: controls built from a constexpr table,
 * lookup by name, event handlers, the list of loaded forms, modal showing, command keys and window
 * position. Forms enter the loaded list when built and leave it when destroyed, so a form left
 * behind by one test would upset the count in another. The modal hook and the installed dialogs
 * are also shared by the process, and tests that swap them put the old ones back. Many checks need
 * the event loop to turn, so actions are queued with timers before a blocking call, or events are
 * processed by hand before the result is read.
 */
#include "platform/form.h"

#include "common/wait.h"
#include "platform/dialogs.h"

#include "support/modal_driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTest>
#include <QComboBox>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace tlv;
using k = control_kind;

namespace {

// Places and sizes are in twips, left, top, width and height, and texts are 1252 bytes. A name at
// the end of a row is the container, whose corner the place is then measured from. The label's
// text carries both an accented byte and a tag, to test conversion and plain display at once. A
// timer needs no text or place.
constexpr control_spec sample_controls[] = {
    {"fraUnits", k::frame, "Units", 120, 240, 3000, 1500},
    {"optImperial", k::option_button, "Imperial", 150, 300, 1200, 300, "fraUnits"},
    {"optMetric", k::option_button, "Metric", 150, 700, 1200, 300, "fraUnits"},
    {"lblJob", k::label, "Caf\xE9 <b>", 120, 2000, 2000, 255},
    {"txtJob", k::text_box, "1234", 2200, 2000, 1500, 315},
    {"chkAll", k::check_box, "All", 120, 2400, 1500, 255},
    {"cboSize", k::combo_box, "", 120, 2800, 1500, 315},
    {"lstJobs", k::list_box, "", 3300, 240, 2000, 1500},
    {"picShape", k::picture_box, "", 3300, 2000, 2000, 1500},
    {"cmdExit", k::command_button, "E&xit", 1500, 4000, 1215, 495},
    {"tmrBlink", k::timer},
};

struct sample_form : form {
    sample_form(std::string_view name = "frmSample")
        : form(name, "Sample \xE9", 6000, 5000, sample_controls) {}
};

// Each value is rounded on its own, so a width is not the difference of two rounded edges. At 96
// dpi the units frame 120, 240, 3000, 1500 becomes 8, 16, 200, 100.
QRect twips_rect(int l, int t, int w, int h) {
    return {twips_to_pixels(l), twips_to_pixels(t), twips_to_pixels(w), twips_to_pixels(h)};
}

} // namespace

TEST(Form, TwipsToPixelsAt96Dpi) {
    // The expected numbers hold only at 15 twips to the pixel, which is 1440 divided by 96.
    if (QGuiApplication::primaryScreen()->logicalDotsPerInch() != 96.0) GTEST_SKIP() << "screen is not 96 dpi";
    // Rounding goes to the nearest pixel and mirrors around zero: 22 / 15 is 1.47 and gives 1, 23
    // / 15 is 1.53 and gives 2, while -8 gives -1 and -7 gives 0.
    struct { int twips; int pixels; } cases[] = {
        {0, 0}, {15, 1}, {1440, 96}, {7, 0}, {8, 1}, {22, 1}, {23, 2}, {-15, -1}, {-8, -1}, {-7, 0}};
    for (auto c : cases) EXPECT_EQ(twips_to_pixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(pixels_to_twips(96), 1440);
    EXPECT_EQ(pixels_to_twips(-1), -15);
}

TEST(Form, ControlsAreBuiltFromTheTable) {
    sample_form f;
    // The title Qt holds is Unicode, while caption() hands back the 1252 bytes the form was given.
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Sample \u00e9"));
    EXPECT_EQ(f.caption(), "Sample \xE9");
    // QWidget::size leaves out the window frame, so the form's width and height are those of its
    // client area.
    EXPECT_EQ(f.size(), QSize(twips_to_pixels(6000), twips_to_pixels(5000)));

    EXPECT_EQ(f.frame("fraUnits")->geometry(), twips_rect(120, 240, 3000, 1500));
    EXPECT_EQ(f.frame("fraUnits")->title(), "Units");
    // Inside a container the place is relative to it.
    EXPECT_EQ(f.option("optMetric")->parentWidget(), f.frame("fraUnits"));
    // At 96 dpi this is 10, 47, 80, 20 from the corner of the frame; 700 / 15 is 46.67 and rounds
    // up.
    EXPECT_EQ(f.option("optMetric")->geometry(), twips_rect(150, 700, 1200, 300));
    EXPECT_EQ(f.button("cmdExit")->geometry(), twips_rect(1500, 4000, 1215, 495));
    EXPECT_EQ(f.button("cmdExit")->text(), "E&xit");
    EXPECT_EQ(f.label("lblJob")->text(), QString::fromUtf8("Caf\u00e9 <b>"));
    // With QLabel's default automatic format, text holding a tag could be taken as rich text and
    // the tag would vanish from the screen.
    EXPECT_EQ(f.label("lblJob")->textFormat(), Qt::PlainText);
    EXPECT_EQ(f.textbox("txtJob")->text(), "1234");
    EXPECT_EQ(f.checkbox("chkAll")->text(), "All");
    EXPECT_TRUE(f.combo("cboSize")->isEditable());
    EXPECT_NE(f.list("lstJobs"), nullptr);
    EXPECT_NE(f.picture("picShape"), nullptr);
    ASSERT_NE(f.timer("tmrBlink"), nullptr);
    // Building the form does not start its timers; a caller has to do that.
    EXPECT_FALSE(f.timer("tmrBlink")->isActive());
    EXPECT_EQ(f.button("cmdExit")->objectName(), "cmdExit");

    // Option buttons of one frame exclude each other.
    f.option("optImperial")->click();
    f.option("optMetric")->click();
    EXPECT_FALSE(f.option("optImperial")->isChecked());
}

TEST(Form, ControlsAreFoundByNameWithoutRegardToCase) {
    sample_form f;
    EXPECT_EQ(f.button("CMDEXIT"), f.button("cmdExit"));
    EXPECT_EQ(f.control("cmdexit"), f.button("cmdExit"));
    EXPECT_EQ(f.button("txtJob"), nullptr); // another kind
    EXPECT_EQ(f.control("cmdNothing"), nullptr);
    EXPECT_EQ(f.control("tmrBlink"), nullptr); // a timer is no widget
    // kind_of reports through its second argument and returns whether the name was found, so kind
    // is read only after a true result.
    control_kind kind{};
    ASSERT_TRUE(f.kind_of("TMRBLINK", kind));
    EXPECT_EQ(kind, k::timer);
    EXPECT_FALSE(f.kind_of("x", kind));
}

TEST(Form, EventsReachTheirHandlers) {
    sample_form f;
    int clicks = 0, changes = 0, ticks = 0, checks = 0;
    EXPECT_TRUE(f.on_click("cmdExit", [&] { ++clicks; }));
    EXPECT_TRUE(f.on_click("chkAll", [&] { ++checks; }));
    EXPECT_TRUE(f.on_change("txtJob", [&] { ++changes; }));
    EXPECT_TRUE(f.on_timer("tmrBlink", [&] { ++ticks; }));
    // Registration answers false both for an unknown name and for a control whose kind has no such
    // event, so a misspelt name can be noticed.
    EXPECT_FALSE(f.on_click("cmdMissing", [] {}));
    EXPECT_FALSE(f.on_timer("cmdExit", [] {}));
    EXPECT_FALSE(f.on_change("cmdExit", [] {}));

    f.button("cmdExit")->click();
    f.checkbox("chkAll")->click();
    // A text set by the program counts as a change, just as typing would.
    f.textbox("txtJob")->setText("99");
    f.timer("tmrBlink")->start(1);
    // The timer can tick only while events are processed, so the loop below pumps them until the
    // first tick and gives up after two seconds.
    QElapsedTimer waited;
    waited.start();
    while (ticks == 0 && waited.elapsed() < 2000) QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(changes, 1);
    // One round of events may deliver more than one tick, so the count has only a lower bound.
    EXPECT_GE(ticks, 1);
}

TEST(Form, RegistryKnowsTheLoadedForms) {
    EXPECT_FALSE(form_loaded("frmBarlst"));
    // Held by pointer so that it can be destroyed while the other form stays loaded.
    auto barlst = std::make_unique<sample_form>("frmBarlst");
    sample_form jobs("frmJobs");
    EXPECT_TRUE(form_loaded("FRMBARLST"));
    EXPECT_TRUE(form_loaded("frmbarlst"));
    // The whole name has to match; the beginning of a loaded form's name is not enough.
    EXPECT_FALSE(form_loaded("frmBar"));
    // This stops the test before the list is indexed. It also requires that no form from elsewhere
    // is still loaded.
    ASSERT_EQ(loaded_forms().size(), 2u);
    EXPECT_EQ(loaded_forms()[0], &jobs); // newest first

    // The event is sent straight to the form, so the change of order does not depend on a window
    // system activating a window.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(barlst.get(), &activate);
    EXPECT_EQ(loaded_forms()[0], barlst.get());
    EXPECT_TRUE(loaded_forms()[0]->isWindow());

    barlst.reset();
    EXPECT_FALSE(form_loaded("frmBarlst"));
    EXPECT_EQ(loaded_forms(), std::vector<form*>{&jobs});
}

// A form that asks a question in a modal child form, as screens do.
namespace {
constexpr control_spec ask_controls[] = {
    {"txtAnswer", k::text_box, "", 100, 100, 2000, 300},
    {"cmdOK", k::command_button, "OK", 100, 500, 1000, 400},
};
// The OK button only hides the form. That ends the modal show and leaves the object, with the
// answer in its text box, for the caller to read.
struct ask_form : form {
    ask_form() : form("frmAsk", "Ask", 3000, 1200, ask_controls) { on_click("cmdOK", [this] { cmdOK_Click(); }); }
    void cmdOK_Click() { hide(); }
};
// The form lives on this stack frame, so the text is copied out after show_modal returns and
// before the form is destroyed.
std::string ask() {
    ask_form f;
    show_modal(f);
    return f.textbox("txtAnswer")->text().toStdString();
}
} // namespace

TEST(Form, ModalDriverActsOnTheFormsShownModally) {
    modal_driver driver;
    // Expectations are used up in the order they were added. The first names its form, in any
    // case; the second has no name and takes whichever form comes next. One action ends the form
    // through its button and the other by closing it, and ask() must return after both.
    driver.expect("FRMASK", [](form& f) {
              EXPECT_TRUE(f.isVisible());
              f.textbox("txtAnswer")->setText("first");
              f.button("cmdOK")->click();
          })
        .expect([](form& f) {
            f.textbox("txtAnswer")->setText("second");
            f.close();
        });
    EXPECT_EQ(ask(), "first");
    EXPECT_EQ(ask(), "second");
    // The record holds the form's own spelling of its name, not the FRMASK that was expected.
    EXPECT_EQ(driver.shown(), (std::vector<std::string>{"frmAsk", "frmAsk"}));
    EXPECT_EQ(driver.remaining(), 0u);
}

TEST(Form, ModalDriverFailsOnFormsNotExpectedOrLeftOpen) {
    {
        // With nothing expected, a form shown is a failure, yet ask() must still return or the
        // test would hang. EXPECT_NONFATAL_FAILURE passes only when its statement gives exactly
        // one failure containing the text.
        modal_driver driver;
        EXPECT_NONFATAL_FAILURE(ask(), "Unexpected modal form frmAsk (\"Ask\")");
    }
    // Two failures are caught at two levels. The inner check takes the one raised when frmAsk
    // appears instead of frmOther; the outer one takes the one raised when the driver is destroyed
    // with frmOther still waiting. The driver therefore has to be declared inside the outer
    // statement.
    EXPECT_NONFATAL_FAILURE(
        {
            modal_driver driver;
            driver.expect("frmOther", [](form&) {});
            EXPECT_NONFATAL_FAILURE(ask(), "expected next frmOther");
        },
        "Expected modal form frmOther was not shown");
    {
        // The action matches the form but does nothing to it, so the form is still visible when
        // the action returns.
        modal_driver driver([](form&) {});
        EXPECT_NONFATAL_FAILURE(ask(), "Modal form frmAsk (\"Ask\") was left open");
    }
    EXPECT_NONFATAL_FAILURE({ modal_driver driver([](form&) {}); }, "Expected modal form (any) was not shown");
    EXPECT_NONFATAL_FAILURE(ask(), "Unexpected modal form frmAsk"); // the test main's driver
}

TEST(Form, RealModalShowReturnsWhenTheFormIsHiddenOrDestroyed) {
    // An empty hook lets show_modal do its real blocking show instead of handing the form to a
    // driver. The old hook is kept and put back at the end, since later tests depend on it.
    modal_hook saved = install_modal_hook({});
    {
        ask_form f;
        // Queued first because show_modal does not return until the form is hidden. Having the
        // form as context drops the call if the form is destroyed earlier.
        QTimer::singleShot(20, &f, [&f] {
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.windowModality(), Qt::ApplicationModal);
            f.button("cmdOK")->click();
        });
        show_modal(f);
        EXPECT_FALSE(f.isVisible());
    }
    {
        auto* f = new ask_form;
        // Here the form is deleted while show_modal is still waiting on it, so the wait must
        // notice and return without touching it. Afterwards f dangles, and the check below goes by
        // name.
        QTimer::singleShot(20, [f] { delete f; });
        show_modal(*f);
        EXPECT_FALSE(form_loaded("frmAsk"));
    }
    install_modal_hook(std::move(saved));
}

// ---- deletion while a handler waits --------------------------------------------------------

// A form that deletes itself on closing, closed by an event read while a handler of its own
// waits, is still there when the wait returns to the handler and is deleted after the handler.
TEST(Form, AFormClosedWhileItsHandlerWaitsOutlivesTheHandler) {
    // Each case is one way for a handler to let events in while it has not yet returned. The loop
    // below runs the same close against each of them.
    struct wait_case {
        const char* name;
        std::function<void()> wait;
    };
    const wait_case cases[] = {
        {"a pause", [] { pauseseconds(0.05f); }},
        {"a modal window",
         [] {
             // The hide is queued before the blocking show, and is what ends this wait.
             ask_form a;
             QTimer::singleShot(30, &a, [&a] { a.hide(); });
             show_modal(a);
         }},
        {"a message box",
         [] {
             // A real Qt message box is needed for a real wait, so the Qt dialogs stand in for the
             // installed ones during this case only.
             dialogs& previous = ui();
             install_dialogs(&qt_dialogs());
             // Return presses the box's default button, which lets msgbox come back. The box does
             // not exist yet when the timer is set, so it is looked up when the timer fires.
             QTimer::singleShot(30, [] {
                 if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
             });
             msgbox("Saved", vbOKOnly, "Sample");
             install_dialogs(&previous);
         }},
        // The close comes in the inner pause; the outer one still holds the form.
        {"a pause inside a pause",
         [] {
             // The inner pause starts from an event read by the outer one and is the shorter, 0.02
             // against 0.06 seconds, so the two waits are nested.
             QTimer::singleShot(0, [] { pauseseconds(0.02f); });
             pauseseconds(0.06f);
         }},
    };
    modal_hook saved = install_modal_hook({});
    for (const wait_case& c : cases) {
        SCOPED_TRACE(c.name);
        // On the heap, because closing a form with WA_DeleteOnClose makes Qt delete it.
        auto* f = new sample_form;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        // A QPointer turns null when its object is destroyed, so the test can ask whether the form
        // lives without touching it.
        QPointer<form> alive(f);
        bool ran = false, afterwait = false;
        // This lambda plays the handler. It queues the close, waits, and on return notes whether
        // the form is still there. The locals are captured by reference, so the test must not
        // leave before ran is set.
        QTimer::singleShot(0, f, [&, f] {
            // A key that closes the form, read during the wait.
            QTimer::singleShot(0, f, [f] { f->close(); });
            c.wait();
            ran = true;
            afterwait = !alive.isNull();
        });
        QTRY_VERIFY_WITH_TIMEOUT(ran, 2000);
        EXPECT_TRUE(afterwait);
        // The deletion happens after the handler has returned and needs further events, so it is
        // awaited and not checked at once.
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 2000);
    }
    install_modal_hook(std::move(saved));
}

// Only the forms loaded when a wait began are held: one opened and closed during the wait goes
// at once. A held form deleted outright goes too, and the wait's end passes over it.
TEST(Form, AFormOpenedDuringAWaitIsNotHeldByIt) {
    // Loaded before the wait begins, so this one is held by it.
    auto* before = new sample_form("frmBefore");
    QPointer<form> gone(before);
    {
        // The object's lifetime is the wait: it begins here and ends at the closing brace.
        nested_events waiting;
        auto* f = new sample_form("frmLater");
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        QPointer<form> opened(f);
        f->close();
        QTRY_VERIFY_WITH_TIMEOUT(opened.isNull(), 2000);
        // Deleting a held form directly is allowed. When the block ends, the wait must not reach
        // for this form again, or it would use freed memory.
        delete before;
        EXPECT_TRUE(gone.isNull());
    }
    EXPECT_FALSE(form_loaded("frmBefore"));
}

// ---- command handlers, keys and placement ----------------------------------------------------

TEST(Form, ACommandHandlerDoesNotRunInsideItself) {
    sample_form f;
    f.show();
    QPushButton* exit = f.button("cmdExit");
    int runs = 0, depth = 0, deepest = 0;
    // depth counts the runs now on the stack and deepest keeps the highest value, so 1 means that
    // no run began inside another. The extra input is sent only on the first run; if it did get
    // through, the handler would otherwise call itself without end.
    f.on_click("cmdExit", [&] {
        ++runs;
        deepest = std::max(deepest, ++depth);
        // Input read during a pause (pauseseconds and message boxes let events in): a second
        // Enter, a click, F1 pressing the button.
        if (runs == 1) {
            QTest::keyClick(exit, Qt::Key_Return);
            exit->click();
        }
        --depth;
    });
    int other = 0;
    f.on_click("chkAll", [&] { ++other; });
    exit->setFocus();
    QTest::keyClick(exit, Qt::Key_Return);
    // One press gives one run: the key and the click made inside the handler are dropped.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(deepest, 1);
    EXPECT_FALSE(f.command_running());
    QTest::keyClick(exit, Qt::Key_Return); // after it, the button runs again
    EXPECT_EQ(runs, 2);

    // Inside a handler a click on another control of the form is dropped too.
    f.on_click("cmdExit", [&] { f.checkbox("chkAll")->click(); });
    // The block covers the whole form and not only the button whose handler is running, so the
    // check box's handler must stay silent.
    exit->click();
    EXPECT_EQ(other, 0);
    f.checkbox("chkAll")->click();
    EXPECT_EQ(other, 1);
    EXPECT_TRUE(f.run_command([] {}));
}

TEST(Form, EscapePressesTheCancelButtonFromAnywhere) {
    sample_form f;
    int exits = 0;
    f.on_click("cmdExit", [&] { ++exits; });
    f.show();
    QTest::keyClick(f.textbox("txtJob"), Qt::Key_Escape);
    EXPECT_EQ(exits, 1) << "no cancel button yet: the exit button";
    exits = 0;
    f.set_cancel_button("cmdExit");
    for (const char* from : {"txtJob", "chkAll", "lstJobs"}) {
        // The key is sent directly to the control, so it need not have the focus. The form has to
        // catch it from a text box, a check box and a list alike.
        QTest::keyClick(f.control(from), Qt::Key_Escape);
        EXPECT_EQ(exits, 1) << from;
        exits = 0;
    }
    QTest::keyClick(&f, Qt::Key_Escape); // no control has the focus
    EXPECT_EQ(exits, 1);
    // The count is not reset after the check above, so it staying at 1 means this Escape added
    // nothing.
    f.button("cmdExit")->setEnabled(false);
    QTest::keyClick(f.textbox("txtJob"), Qt::Key_Escape);
    EXPECT_EQ(exits, 1) << "a disabled cancel button is not pressed";
}

TEST(Form, EscapeCanBeIgnored) {
    sample_form f;
    int exits = 0;
    f.on_click("cmdExit", [&] { ++exits; });
    f.set_escape_ignored();
    f.show();
    // The casts give the list a single element type; a text box pointer and a form pointer would
    // not deduce one.
    for (QWidget* from : {static_cast<QWidget*>(f.textbox("txtJob")), static_cast<QWidget*>(&f)})
        QTest::keyClick(from, Qt::Key_Escape);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(f.isVisible());
}

// A box selected whole on focus stays selected however the focus came (a click included), so
// typing replaces its text; the screen's own GotFocus runs first.
TEST(Form, ABoxSelectedWholeOnFocusIsReplacedByTypingAfterAClick) {
    sample_form f;
    QLineEdit* box = f.textbox("txtJob");
    int gotfocus = 0;
    // The handler changes the text, and setText drops a selection. The selection must therefore
    // come after it, or typing X would add to BEND SCHEDULE instead of replacing it.
    select_whole_on_focus(box, [&] { ++gotfocus; box->setText("BEND SCHEDULE"); });
    f.show();
    f.activateWindow();
    // Focus events arrive only in an active window, so the rest would prove nothing without this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.checkbox("chkAll")->setFocus();
    // The click lands near the right edge, inside the box, where a plain click sets the caret and
    // clears a selection made on focus.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 4, box->height() / 2));
    // Lets work queued by the focus change and the click run before the typing starts.
    QApplication::processEvents();
    EXPECT_EQ(gotfocus, 1);
    QTest::keyClicks(box, "X");
    EXPECT_EQ(box->text(), "X") << "a click and typing replace the text";

    f.checkbox("chkAll")->setFocus();
    box->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(box, "Y");
    EXPECT_EQ(box->text(), "Y") << "focus by code selects too";
}

TEST(Form, EnterPressesTheFocusedButtonAndArrowsMoveOn) {
    constexpr control_spec column[] = {
        {"cmdOne", k::command_button, "One", 100, 100, 1500, 375},
        {"cmdTwo", k::command_button, "Two", 100, 700, 1500, 375},
    };
    form f("frmColumn", "Column", 2000, 1500, column);
    std::vector<std::string> pressed;
    f.on_click("cmdOne", [&] { pressed.push_back("One"); });
    f.on_click("cmdTwo", [&] { pressed.push_back("Two"); });
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.button("cmdOne")->setFocus();
    // Keys go to whichever widget has the focus at the time, so each step relies on the one
    // before. Down then Return presses Two; Up then the keypad's Enter presses One.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.button("cmdTwo"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Two", "One"}));
}

TEST(Form, AFrameIsKeptInsideTheAvailableArea) {
    // The area covers y from 30 up to 730, so a frame asked for at y 0 has to come down by 30.
    const QRect area(0, 30, 1000, 700); // a panel across the top
    const QMargins frame(4, 24, 4, 4);  // title bar 24 pixels
    // wanted is the outer frame and client what remains inside the margins: 300 by 200 at 100, 100
    // gives 292 by 172 at 104, 124. The frame is first made to fit. At x 900 it would reach 1200,
    // so it moves to 700 and the client starts at 704; a height of 900 is cut to 700, which leaves
    // 672.
    const struct {
        const char* what;
        QRect wanted;
        QRect client;
    } cases[] = {
        {"inside", {100, 100, 300, 200}, {104, 124, 292, 172}},
        {"at the top left corner", {0, 30, 1000, 700}, {4, 54, 992, 672}},
        {"above the area: moved down", {100, 0, 300, 200}, {104, 54, 292, 172}},
        {"past the right edge: moved left", {900, 100, 300, 200}, {704, 124, 292, 172}},
        {"taller than the area: shrunk", {0, 0, 300, 900}, {4, 54, 292, 672}},
        {"left of the screen", {-50, 100, 300, 200}, {4, 124, 292, 172}},
    };
    for (const auto& c : cases) EXPECT_EQ(client_for_frame(c.wanted, frame, area), c.client) << c.what;
    // Margins of 4 on each side leave 6 - 8 = -2 pixels, so the client size is held at one by one.
    EXPECT_EQ(client_for_frame({0, 0, 6, 6}, QMargins(4, 4, 4, 4), area).size(), QSize(1, 1));
}

TEST(Form, AWindowIsPlacedByItsFrame) {
    sample_form f;
    const QRect area = available_area();
    // Placed before it is shown, when the window system may not have given it a frame yet, so the
    // position is checked only after the show and a round of events.
    f.place_frame_at(area.topLeft() + QPoint(40, 30));
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.frameGeometry().topLeft(), area.topLeft() + QPoint(40, 30));
    EXPECT_EQ(f.size(), QSize(twips_to_pixels(6000), twips_to_pixels(5000))) << "the client keeps its size";

    // Only the position is asked for, and the frame is moved back until it lies wholly within the
    // area.
    f.place_frame_at(area.bottomRight()); // would leave the screen
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(f.frameGeometry())) << f.frameGeometry().x() << "," << f.frameGeometry().y();

    // place_frame also sets the size: twice the area in both directions is cut down to the area
    // itself.
    f.place_frame(QRect(area.x(), area.y(), area.width() * 2, area.height() * 2));
    QApplication::processEvents();
    EXPECT_EQ(f.frameGeometry(), area);

    // The window fills the area after the step above and would be centred already, so it is made
    // small first.
    f.resize(100, 80);
    f.place_frame_centred();
    QApplication::processEvents();
    EXPECT_EQ(f.frameGeometry().center(), area.center());
}
