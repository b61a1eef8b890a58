/*
 * Polls for the form on top and feeds it the next keys its name has in the table. A timer drives
 * the poll, so it goes on inside the event loop of a modal form while the call that showed the
 * form is still waiting. Keys are typed from a later event, not from the poll itself. A modal form
 * without keys starts a clock, and when that runs out the test fails and ends.
 */
#include "support/key_answers.h"

#include "platform/ansi.h"
#include "support/early_end.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace tlv {

key_answers::key_answers(std::map<std::string, std::vector<keys>> table, std::chrono::milliseconds patience)
    : table_(std::move(table)), patience_(patience) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
    poll_.start(30);
}

void key_answers::type(form& f, Qt::Key key, Qt::KeyboardModifiers mods) {
    QWidget* w = QApplication::focusWidget();
    QTest::keyClick(w && w->window() == &f ? w : &f, key, mods);
}

void key_answers::press(form& f, const char* button) {
    const char letter = f.access_letter(button);
    ASSERT_NE(letter, 0) << f.name() << " " << button;
    // The letter is a capital or a digit: 'C' becomes Key_A + 2, '3' becomes Key_0 + 3.
    type(f, Qt::Key(letter >= 'A' ? Qt::Key_A + (letter - 'A') : Qt::Key_0 + (letter - '0')), Qt::AltModifier);
}

void key_answers::look() {
    // A form shown modally a second time in a run is not always made the active window on the
    // offscreen platform: the top modal form counts first.
    QWidget* top = QApplication::activeModalWidget();
    auto* f = qobject_cast<form*>(top ? top : QApplication::activeWindow());
    // The same form as last round has had its turn. Once a round sees it gone, showing it again
    // counts as a new appearance.
    if (f == current_.data()) {
        if (f && unanswered_ && f == top && waiting_.elapsed() >= patience_.count()) {
            // Cleared first, so the failure is reported once even when end_test_if_failed returns.
            unanswered_ = false;
            const std::string what = "modal form " + f->name() + " (\"" + ansi_to_utf8(f->caption()) + "\")";
            // Counted before the failure is added, since end_test_if_failed looks for a rise above
            // it.
            const int before = test_result_parts();
            ADD_FAILURE() << "Unexpected " << what << ": no keys answer it (waited " << patience_.count() << " ms)";
            end_test_if_failed(before, "unexpected " + what);
        }
        return;
    }
    current_ = f;
    unanswered_ = false;
    if (!f) return;
    auto it = table_.find(f->name());
    if (it == table_.end() || it->second.empty()) {
        // A plain active window without keys is left alone, as it holds nobody up.
        unanswered_ = f == top;
        waiting_.start();
        return;
    }
    answered_.push_back(f->name());
    const keys next = it->second.front();
    it->second.erase(it->second.begin());
    // Typed after this round of the poll, so that the forms the keys open are answered too.
    QTimer::singleShot(0, f, [next, f] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f)) << f->name();
        next(*f);
    });
}

// The standard keys are appended, so keys the caller gives for the same form name are used first.
std::map<std::string, std::vector<key_answers::keys>> printout_by_keys(
    std::map<std::string, std::vector<key_answers::keys>> more) {
    for (const char* choices : {"frmzBLinputs", "frmzDLinputs", "frmzELinputs"})
        more[choices].push_back([](form& f) { key_answers::press(f, "cmdOkay"); });
    more["frmPrinterdialogbox"].push_back([](form& f) { key_answers::type(f, Qt::Key_Return); });
    more["FVSP"].push_back([](form& f) {
        key_answers::press(f, "cmdPrint");
        // Printing may already have closed the preview.
        if (f.isVisible()) key_answers::type(f, Qt::Key_Escape);
    });
    return more;
}

} // namespace tlv
