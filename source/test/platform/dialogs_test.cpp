#include "platform/dialogs.h"

#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QKeyEvent>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

using namespace tlv;

TEST(ScriptedDialogs, AnswersInOrderAndRecordsEveryPrompt) {
    scripted_dialogs script;
    script.expect_message("Save changes", vbNo, "Bar List", vbYesNo + vbQuestion)
        .expect_input("Job number", "1234")
        .expect_input_cancelled("Release")
        .expect_open_file("Import", "C:\\TALVERN\\IN.TXT")
        .expect_message("", vbOK);

    EXPECT_EQ(msgbox("Save changes to job 12?", vbYesNo + vbQuestion, "Bar List"), vbNo);
    bool cancelled = true;
    EXPECT_EQ(inputbox("Job number:", "", "", &cancelled), "1234");
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(inputbox("Release:", "", "01", &cancelled), "");
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(ui().open_file("Import a list", "C:\\TALVERN", "Text (*.txt)"), "C:\\TALVERN\\IN.TXT");
    EXPECT_EQ(msgbox("Done"), vbOK);
    EXPECT_EQ(script.remaining(), 0u);

    ASSERT_EQ(script.shown().size(), 5u);
    EXPECT_EQ(script.shown()[0].title, "Bar List");
    EXPECT_EQ(script.shown()[0].style, vbYesNo + vbQuestion);
    EXPECT_EQ(script.shown()[2].detail, "01");
    EXPECT_EQ(script.shown()[3].text, "C:\\TALVERN");
    EXPECT_EQ(script.messages(), (std::vector<std::string>{"Save changes to job 12?", "Done"}));
}

TEST(ScriptedDialogs, UnexpectedPromptFailsTheTestAndGetsTheSafeAnswer) {
    struct { int style; int answer; } cases[] = {
        {vbOKOnly, vbOK},       {vbOKCancel, vbCancel}, {vbYesNoCancel, vbCancel},
        {vbYesNo + vbCritical, vbNo}, {vbRetryCancel, vbCancel}, {vbAbortRetryIgnore, vbAbort},
    };
    for (auto tc : cases) {
        scripted_dialogs script;
        int answer = 0;
        EXPECT_NONFATAL_FAILURE(answer = msgbox("Delete all lines?", tc.style, "Jobs"),
                                "Unexpected message box \"Delete all lines?\" (title \"Jobs\"");
        EXPECT_EQ(answer, tc.answer) << tc.style;
    }
    scripted_dialogs script;
    std::string text = "x";
    bool cancelled = false;
    EXPECT_NONFATAL_FAILURE(text = inputbox("Mark?", "", "A1", &cancelled), "Unexpected input box \"Mark?\"");
    EXPECT_EQ(text, "");
    EXPECT_TRUE(cancelled);
    EXPECT_NONFATAL_FAILURE(text = ui().save_file("Save as", "C:\\", ""), "Unexpected save-file dialog");
    EXPECT_EQ(text, "");
}

TEST(ScriptedDialogs, PromptNotMatchingTheNextExpectationFails) {
    scripted_dialogs script;
    script.expect_message("File error", vbRetry, std::nullopt, vbRetryCancel);
    int answer = 0;
    // Wrong text, then the right text with the wrong style: both fail, the script stays.
    EXPECT_NONFATAL_FAILURE(answer = msgbox("Disk full", vbRetryCancel), "expected next a message box containing \"File error\"");
    EXPECT_EQ(answer, vbCancel);
    EXPECT_NONFATAL_FAILURE(msgbox("File error 53", vbOKOnly), "with style 5");
    EXPECT_EQ(msgbox("File error 53", vbRetryCancel), vbRetry);
}

TEST(ScriptedDialogs, PromptsNeverShownFailWhenTheScriptEnds) {
    EXPECT_NONFATAL_FAILURE(
        {
            scripted_dialogs script;
            script.expect_message("Mark all lines with T", vbYes);
        },
        "Expected message box containing \"Mark all lines with T\" was not shown");
}

TEST(ScriptedDialogs, InstallsItselfAndPutsThePreviousBack) {
    dialogs* before = &ui();
    {
        scripted_dialogs outer;
        EXPECT_EQ(&ui(), &outer);
        {
            scripted_dialogs inner;
            EXPECT_EQ(&ui(), &inner);
        }
        EXPECT_EQ(&ui(), &outer);
    }
    EXPECT_EQ(&ui(), before);
}

TEST(ScriptedDialogs, TestMainCatchesPromptsNoTestExpected) {
    EXPECT_NONFATAL_FAILURE(msgbox("Nobody expects this", vbYesNo), "Unexpected message box \"Nobody expects this\"");
}

// The Qt message box, driven for real: a timer acts on the box once it is up.
namespace {

struct QtDialogs : testing::Test {
    void SetUp() override { install_dialogs(&qt_dialogs()); }
    void TearDown() override { install_dialogs(previous); }
    dialogs* previous = &ui();

    // Runs `act` on the modal widget once it shows (or fails after a second).
    static void when_shown(std::function<void(QWidget*)> act) {
        auto* poll = new QTimer;
        auto tries = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, [poll, tries, act] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w && ++*tries < 100) return;
            poll->stop();
            poll->deleteLater();
            if (!w) {
                ADD_FAILURE() << "no modal dialog appeared";
                return;
            }
            act(w);
        });
        poll->start(10);
    }
};

} // namespace

TEST_F(QtDialogs, MessageBoxButtonsIconDefaultAndAnswers) {
    using B = QMessageBox;
    struct {
        int style;
        B::StandardButton click;
        int answer;
        B::StandardButton default_button;
        B::Icon icon;
        int buttons;
    } cases[] = {
        {vbOKOnly, B::Ok, vbOK, B::Ok, B::NoIcon, 1},
        {vbOKCancel + vbInformation, B::Cancel, vbCancel, B::Ok, B::Information, 2},
        {vbAbortRetryIgnore + vbCritical + vbDefaultButton2, B::Ignore, vbIgnore, B::Retry, B::Critical, 3},
        {vbAbortRetryIgnore + vbDefaultButton3, B::Abort, vbAbort, B::Ignore, B::NoIcon, 3},
        {vbYesNoCancel + vbExclamation + vbDefaultButton3, B::No, vbNo, B::Cancel, B::Warning, 3},
        {vbYesNo + vbQuestion, B::Yes, vbYes, B::Yes, B::Question, 2},
        {vbYesNo + vbQuestion + vbDefaultButton2, B::No, vbNo, B::No, B::Question, 2},
        {vbRetryCancel + vbDefaultButton2, B::Retry, vbRetry, B::Cancel, B::NoIcon, 2},
        {vbOKOnly + vbDefaultButton3, B::Ok, vbOK, B::Ok, B::NoIcon, 1}, // no third button: the first
    };
    for (const auto& tc : cases) {
        when_shown([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), "Job \u00e9");
            EXPECT_EQ(box->text(), "<b>Line</b> 1");
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->icon(), tc.icon);
            EXPECT_EQ(static_cast<int>(box->buttons().size()), tc.buttons);
            EXPECT_EQ(box->defaultButton(), box->button(tc.default_button));
            box->button(tc.click)->click();
        });
        EXPECT_EQ(msgbox("<b>Line</b> 1", tc.style, "Job \xE9"), tc.answer) << tc.style;
    }
}

// OK beside Cancel has its letter (Alt+O, shown underlined; O alone in the box presses it);
// a lone OK has none, so a key typed while it shows goes on to the screen under it.
TEST_F(QtDialogs, OkBesideCancelIsPressedByItsLetter) {
    when_shown([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(QKeySequence::mnemonic(box->button(QMessageBox::Ok)->text()), QKeySequence(Qt::ALT | Qt::Key_O));
        QKeyEvent o(QEvent::KeyPress, Qt::Key_O, Qt::NoModifier, QStringLiteral("o"));
        QApplication::sendEvent(box, &o);
    });
    EXPECT_EQ(msgbox("WARNING: 1 Job(s) Missing SZ and/or LN code", vbOKCancel + vbDefaultButton2), vbOK);
    when_shown([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(QKeySequence::mnemonic(box->button(QMessageBox::Ok)->text()).isEmpty());
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(msgbox("Saved", vbOKOnly), vbOK);
}

// With no window of the program up (a start refused before the master menu shows), the box
// stays on top of other programs' windows; over a window of the program it is its child.
TEST_F(QtDialogs, ABoxWithNoWindowOfTheProgramUpStaysOnTop) {
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    when_shown([](QWidget* w) {
        EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    msgbox("Talvern Is Already Running", vbCritical, "Talvern Startup");
    QWidget screen;
    screen.show();
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    when_shown([&screen](QWidget* w) {
        EXPECT_EQ(w->parentWidget(), &screen);
        EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    msgbox("Saved", vbOKOnly);
}

TEST_F(QtDialogs, EscapeAnswersTheButtonThatGoesAheadWithNothing) {
    // Escape and the close box give Cancel where there is one, OK on a lone OK and No on Yes/No
    // (Yes where the box says its No throws work away); Abort/Retry/Ignore ignores them.
    struct { int style; int answer; } cases[] = {
        {vbOKOnly, vbOK}, {vbOKCancel, vbCancel}, {vbYesNoCancel, vbCancel}, {vbRetryCancel, vbCancel},
        {vbYesNo, vbNo}, {vbYesNo + vbDefaultButton2, vbNo}, {vbYesNo + vbEscapeYes, vbYes}};
    for (auto tc : cases) {
        when_shown([](QWidget* w) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(w, &esc);
        });
        EXPECT_EQ(msgbox("Escape?", tc.style), tc.answer) << tc.style;
        when_shown([](QWidget* w) { w->close(); });
        EXPECT_EQ(msgbox("Close box?", tc.style), tc.answer) << tc.style;
    }
    when_shown([](QWidget* w) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &esc);
        EXPECT_TRUE(w->isVisible());
        w->close();
        EXPECT_TRUE(w->isVisible());
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Retry)->click();
    });
    EXPECT_EQ(msgbox("Escape?", vbAbortRetryIgnore), vbRetry);
}

TEST_F(QtDialogs, AnInputBoxOffersItsTextSelected) {
    // Typing replaces the offered text; Enter alone takes it.
    when_shown([](QWidget* w) {
        auto* box = w->findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->selectedText(), "1");
        QTest::keyClicks(box, "N");
        qobject_cast<QInputDialog*>(w)->accept();
    });
    EXPECT_EQ(inputbox("Invoice/Ship #", "Shipper", "1"), "N");
    when_shown([](QWidget* w) { QTest::keyClick(w->findChild<QLineEdit*>(), Qt::Key_Return); });
    EXPECT_EQ(inputbox("Weights (T/D):", "Job Report", "T"), "T");
}

TEST_F(QtDialogs, AnUnattendedRunShowsNoBoxAndAnswersAsEscape) {
    // With nobody at the screen nothing waits: no box is shown, a message gets the answer Escape
    // gives (No on Yes/No), an input box is cancelled.
    set_unattended(true);
    struct { int style; int answer; } cases[] = {
        {vbOKOnly + vbInformation, vbOK}, {vbOKCancel, vbCancel}, {vbYesNo, vbNo}, {vbAbortRetryIgnore, vbAbort}};
    // A box that was shown would wait here for ever: each call returning is the check.
    for (auto tc : cases) EXPECT_EQ(msgbox("Printed to the PDF file", tc.style), tc.answer) << tc.style;
    bool cancelled = false;
    EXPECT_EQ(inputbox("Name?", "", "A", &cancelled), "");
    EXPECT_TRUE(cancelled);
    set_unattended(false);
}

TEST_F(QtDialogs, EmptyTitleShowsTheProgramName) {
    QString title;
    when_shown([&](QWidget* w) {
        title = w->windowTitle();
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    msgbox("Hello");
    EXPECT_EQ(title, "Talvern");
}

TEST_F(QtDialogs, InputBoxGivesTheTextOrCancel) {
    when_shown([](QWidget* w) {
        auto* dlg = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->labelText(), "Mark:");
        EXPECT_EQ(dlg->textValue(), "A1");
        dlg->setTextValue("B\u00e92");
        dlg->accept();
    });
    bool cancelled = true;
    EXPECT_EQ(inputbox("Mark:", "Marks", "A1", &cancelled), "B\xE9" "2");
    EXPECT_FALSE(cancelled);

    when_shown([](QWidget* w) { qobject_cast<QInputDialog*>(w)->reject(); });
    EXPECT_EQ(inputbox("Mark:", "Marks", "A1", &cancelled), "");
    EXPECT_TRUE(cancelled);
}

// An input box's prompt shows its text as it is: the "&" of a customer's name is no shortcut
// marker. The label draws as a plain label of the same text does.
TEST_F(QtDialogs, AnInputBoxShowsAnAmpersandOfItsPromptAsItIs) {
    const QString prompt = QString::fromUtf8("A1\n\u00c5kerlund & Nnadi\n");
    bool same = false, shown = false;
    when_shown([&](QWidget* w) {
        auto* dlg = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        for (QLabel* l : dlg->findChildren<QLabel*>()) {
            if (l->text() != prompt.chopped(1) && l->text() != prompt) continue;
            shown = true;
            // A label of the same text beside it in the same box, with no buddy to give it a
            // shortcut, and one with a buddy, which would hide the "&".
            QLabel plain(l->text(), dlg), marked(l->text(), dlg);
            for (QLabel* other : {&plain, &marked}) {
                other->setTextFormat(Qt::PlainText);
                other->setFont(l->font());
                other->setAlignment(l->alignment());
                other->setWordWrap(l->wordWrap());
                other->resize(l->size());
            }
            marked.setBuddy(dlg->findChild<QLineEdit*>());
            same = plain.grab().toImage() == l->grab().toImage();
            EXPECT_NE(marked.grab().toImage(), plain.grab().toImage()) << "the check would see a shortcut marker";
        }
        dlg->reject();
    });
    inputbox("A1\r\n\xC5kerlund & Nnadi\r\n", "Characters", "");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(same) << "the prompt drawn otherwise than its text";
}

TEST_F(QtDialogs, BoxesAreWideEnoughForTheirTitle) {
    const std::string title = "Browse for the DATA DRIVE of this workstation";
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int needed = QFontMetrics(bold).horizontalAdvance(QString::fromStdString(title));
    int width = 0;
    when_shown([&](QWidget* w) {
        width = w->width();
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    msgbox("OK", vbOKOnly, title);
    EXPECT_GT(width, needed) << "a short text keeps the box narrow";

    width = 0;
    when_shown([&](QWidget* w) {
        width = w->width();
        qobject_cast<QInputDialog*>(w)->reject();
    });
    inputbox("Enter search string", "Search the Parameters of every workstation", "");
    bold = QApplication::font();
    bold.setBold(true);
    EXPECT_GT(width, QFontMetrics(bold).horizontalAdvance("Search the Parameters of every workstation"));
}

// Keys typed into a message box ahead of its answer are kept for the screen that asked: the
// box's own answers (a button's letter, Space, Escape) are not, nor what comes with Ctrl; a
// blank between typed characters is one of them.
TEST_F(QtDialogs, KeysTypedAheadOfTheAnswerAreKept) {
    // Keys go to the focused button, or to the box while it has no focus (an inactive window).
    static const auto at = [](QWidget* box) {
        QWidget* f = QApplication::focusWidget();
        return f && (f == box || box->isAncestorOf(f)) ? f : box;
    };
    struct {
        const char* name;
        int style;
        std::function<void(QWidget*)> keys;
        int answer;
        std::string typed;
    } cases[] = {
        {"digits then Return", vbYesNo + vbQuestion,
         [](QWidget* w) {
             QTest::keyClicks(at(w), "002");
             QTest::keyClick(at(w), Qt::Key_Return);
         },
         vbYes, "002\r"},
        {"the No letter answers", vbYesNo,
         [](QWidget* w) {
             QTest::keyClicks(at(w), "7a");
             QTest::keyClick(at(w), Qt::Key_C, Qt::ControlModifier);
             QTest::keyClick(at(w), Qt::Key_N);
         },
         vbNo, "7a"},
        {"Return alone", vbOKOnly, [](QWidget* w) { QTest::keyClick(at(w), Qt::Key_Return); },
         vbOK, ""},
        {"a password, then Enter", vbOKOnly,
         [](QWidget* w) {
             QTest::keyClicks(at(w), "s3cr#t");
             QTest::keyClick(at(w), Qt::Key_Enter);
         },
         vbOK, "s3cr#t\r"},
        {"blanks between typed words stay theirs", vbOKOnly,
         [](QWidget* w) {
             QTest::keyClicks(at(w), "BLOCK C WALLS");
             QTest::keyClick(at(w), Qt::Key_Return);
         },
         vbOK, "BLOCK C WALLS\r"},
        {"Space alone answers", vbYesNo, [](QWidget* w) { QTest::keyClick(at(w), Qt::Key_Space); }, vbYes, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        when_shown(c.keys);
        EXPECT_EQ(msgbox("Do you want to continue ?", c.style, "Add New Release 1234-   (At Line 1)"), c.answer);
        EXPECT_EQ(take_message_typeahead(), c.typed);
        EXPECT_EQ(take_message_typeahead(), "") << "taken once";
    }
}
