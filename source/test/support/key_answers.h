// Answering the program's modal forms by keys, as a user does, while a test's key press runs
// the command that shows them: each form named in a table gets its keys when it comes up. A
// modal form the table has no keys for, still waiting after `patience`, fails the test and
// ends it at once, naming the form (support/early_end.h): nobody would ever answer it, and the
// test would wait on it until its time ran out.
#pragma once

#include "platform/form.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tlv {

class key_answers {
public:
    using keys = std::function<void(form&)>;
    // The n-th time a form of that name comes up (the top modal form, else the active window)
    // it gets the n-th of its keys; none once they are used up.
    explicit key_answers(std::map<std::string, std::vector<keys>> table,
                         std::chrono::milliseconds patience = std::chrono::seconds(10));
    key_answers(const key_answers&) = delete;
    key_answers& operator=(const key_answers&) = delete;

    // The names of the forms answered, in order.
    const std::vector<std::string>& answered() const { return answered_; }

    // Types `key` into the focused control of `f` (the form itself when the focus is elsewhere).
    static void type(form& f, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // Presses the button's Alt letter in `f` (the test fails when it has none).
    static void press(form& f, const char* button);

private:
    void look();

    std::map<std::string, std::vector<keys>> table_;
    std::vector<std::string> answered_;
    QTimer poll_;
    QPointer<form> current_; // a form shown after another one ended may take its address
    std::chrono::milliseconds patience_;
    bool unanswered_ = false; // current_ is a modal form the table had no keys for
    QElapsedTimer waiting_;   // since it came up
};

// The forms of one printout answered by keys: the choices of a list printout by Okay's letter,
// the printer box by Return (the printer it offers) and the print preview by the letter of
// Print Page(s) and then Esc; `more` forms as given.
std::map<std::string, std::vector<key_answers::keys>> printout_by_keys(
    std::map<std::string, std::vector<key_answers::keys>> more = {});

} // namespace tlv
