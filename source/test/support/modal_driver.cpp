// The modal form driver of the tests.
#include "support/modal_driver.h"

#include "platform/ansi.h"
#include "support/early_end.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace tlv {

namespace {
// Only a to z are folded, by subtracting 32, so "Main" equals "MAIN" whatever the locale; other
// bytes must match exactly.
bool same_ascii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}
} // namespace

// The hook captures this, so the driver must stay at one address while it is installed.
modal_driver::modal_driver() { previous_ = install_modal_hook([this](form& f) { drive(f); }); }

modal_driver::~modal_driver() {
    for (const step& s : expected_)
        ADD_FAILURE() << "Expected modal form " << (s.name ? *s.name : std::string("(any)")) << " was not shown";
    // Nested drivers must end in reverse order, or an older hook would replace a live one.
    install_modal_hook(std::move(previous_));
}

modal_driver& modal_driver::expect(action a) {
    expected_.push_back({std::nullopt, std::move(a)});
    return *this;
}

modal_driver& modal_driver::expect(std::string_view form_name, action a) {
    expected_.push_back({std::string(form_name), std::move(a)});
    return *this;
}

void modal_driver::drive(form& f) {
    shown_.push_back(f.name());
    const std::string what = f.name() + " (\"" + ansi_to_utf8(f.caption()) + "\")";
    // A queued step gets past this test only with a name set, which makes reading the name in the
    // message below valid. A mismatched step stays queued.
    if (expected_.empty() || (expected_.front().name && !same_ascii(*expected_.front().name, f.name()))) {
        const int before = test_result_parts();
        ADD_FAILURE() << "Unexpected modal form " << what
                      << (expected_.empty() ? std::string() : "; expected next " + *expected_.front().name);
        end_test_if_failed(before, "unexpected modal form " + what);
        f.hide();
        return;
    }
    // Taken off the queue before it runs: the action may open another modal form, which re-enters
    // drive and must find the next step in front.
    step s = std::move(expected_.front());
    expected_.erase(expected_.begin());
    // Turns null if the action destroys the form; what was built earlier so the message needs no
    // form.
    QPointer<form> alive(&f);
    f.show();
    QCoreApplication::processEvents();
    if (alive) s.act(*alive);
    if (alive && alive->isVisible()) {
        ADD_FAILURE() << "Modal form " << what << " was left open";
        alive->hide();
    }
}

} // namespace tlv
