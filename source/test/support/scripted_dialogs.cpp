// The scripted dialogs: matching prompts against the script and reporting the rest.
#include "support/scripted_dialogs.h"

#include "platform/ansi.h"
#include "support/early_end.h"

#include <gtest/gtest.h>

#include <utility>

namespace tlv {

namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// kind added later; the return after it serves values outside the enum.
const char* kind_name(scripted_dialogs::kind k) {
    switch (k) {
    case scripted_dialogs::kind::message: return "message box";
    case scripted_dialogs::kind::input: return "input box";
    case scripted_dialogs::kind::open_file: return "open-file dialog";
    case scripted_dialogs::kind::save_file: return "save-file dialog";
    case scripted_dialogs::kind::pick_folder: return "folder dialog";
    }
    return "dialog";
}

// Builds the wording shared by the failure report and the reason given for ending the test, for
// example: message box "Save?" (title "Orders", style 36). Text and title go through ansi_to_utf8
// because prompts arrive in the ANSI code page while test output is UTF-8.
std::string describeprompt(const scripted_dialogs::shown_prompt& p) {
    std::string s = std::string(kind_name(p.what)) + " \"" + ansi_to_utf8(p.text) + "\" (title \"" +
                    ansi_to_utf8(p.title) + "\"";
    if (p.what == scripted_dialogs::kind::message) s += ", style " + std::to_string(p.style);
    return s + ")";
}

// A plain substring search, so upper and lower case and spacing must agree with the prompt.
bool contains(std::string_view hay, std::string_view part) { return hay.find(part) != std::string_view::npos; }

} // namespace

int safe_answer(int style) {
    // The low three bits of a style hold the button set; icon and default-button flags sit above
    // them and must be masked off. A Yes/No box with the question icon is 4 + 32 = 36, and 36 & 7
    // = 4 selects vbYesNo, giving vbNo unless vbEscapeYes is set.
    switch (style & 7) {
    case vbOKCancel:
    case vbYesNoCancel:
    case vbRetryCancel: return vbCancel;
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNo: return (style & vbEscapeYes) ? vbYes : vbNo;
    default: return vbOK;
    }
}

// The current dialogs are read before this object replaces them. Nested instances must therefore
// be destroyed in reverse order, or a destructor would put back the wrong one.
scripted_dialogs::scripted_dialogs() : previous_(&ui()) { install_dialogs(this); }

scripted_dialogs::~scripted_dialogs() {
    // ADD_FAILURE does not leave the function, so each leftover prompt is reported and the restore
    // below still runs.
    for (const auto& e : expected_)
        ADD_FAILURE() << "Expected " << kind_name(e.what) << " containing \"" << ansi_to_utf8(e.text_part)
                      << "\"" << (e.title_part ? " titled \"" + ansi_to_utf8(*e.title_part) + "\"" : "")
                      << " was not shown";
    install_dialogs(previous_);
}

scripted_dialogs& scripted_dialogs::expect_message(std::string_view text_part, int answer,
                                                   std::optional<std::string> title_part, std::optional<int> style) {
    // The values follow the member order of expectation; a new member there must be fitted into
    // the other push_back calls too.
    expected_.push_back({kind::message,
                         std::string(text_part),
                         std::move(title_part),
                         style,
                         answer,
                         "",
                         false,
                         {}});
    return *this;
}

scripted_dialogs& scripted_dialogs::expect_input(std::string_view text_part, std::string_view answer,
                                                 std::optional<std::string> title_part) {
    expected_.push_back({kind::input,
                         std::string(text_part),
                         std::move(title_part),
                         std::nullopt,
                         0,
                         std::string(answer),
                         false,
                         {}});
    return *this;
}

scripted_dialogs& scripted_dialogs::expect_input_cancelled(std::string_view text_part) {
    expected_.push_back(
        {kind::input, std::string(text_part), std::nullopt, std::nullopt, 0, "", true, {}});
    return *this;
}

scripted_dialogs& scripted_dialogs::expect_file_box(kind k, std::string_view title_part, std::string_view answer) {
    expected_.push_back({k, "", std::string(title_part), std::nullopt, 0, std::string(answer), false, {}});
    return *this;
}

scripted_dialogs& scripted_dialogs::expect_open_file(std::string_view title_part, std::string_view answer) {
    return expect_file_box(kind::open_file, title_part, answer);
}

scripted_dialogs& scripted_dialogs::expect_save_file(std::string_view title_part, std::string_view answer) {
    return expect_file_box(kind::save_file, title_part, answer);
}

scripted_dialogs& scripted_dialogs::expect_pick_folder(std::string_view title_part, std::string_view answer) {
    return expect_file_box(kind::pick_folder, title_part, answer);
}

// Attaches to the newest prompt still waiting, so call it straight after the expect call it
// belongs to. A second call for the same prompt replaces the first step.
scripted_dialogs& scripted_dialogs::while_shown(std::function<void()> step) {
    if (expected_.empty())
        ADD_FAILURE() << "while_shown with no prompt expected";
    else
        expected_.back().during = std::move(step);
    return *this;
}

std::vector<std::string> scripted_dialogs::messages() const {
    std::vector<std::string> out;
    for (const auto& p : shown_)
        if (p.what == kind::message) out.push_back(p.text);
    return out;
}

// Only the front of the script is compared, so a prompt expected later does not match early. A
// mismatch leaves that front entry in place, to be met by a later prompt or reported by the
// destructor.
std::optional<scripted_dialogs::expectation> scripted_dialogs::take(const shown_prompt& p) {
    // Recorded before matching, so shown() and messages() include unexpected prompts as well.
    shown_.push_back(p);
    // Must be read before ADD_FAILURE adds its result: end_test_if_failed needs the earlier count
    // to tell whether the failure reached the test or was caught by an enclosing check.
    const int before = test_result_parts();
    if (expected_.empty()) {
        ADD_FAILURE() << "Unexpected " << describeprompt(p);
        end_test_if_failed(before, "unexpected " + describeprompt(p));
        return std::nullopt;
    }
    const expectation& e = expected_.front();
    // Text and title match by part, but a given style must be equal in full: an expected 4 does
    // not match a shown 36.
    const bool match = e.what == p.what && contains(p.text, e.text_part) &&
                       (!e.title_part || contains(p.title, *e.title_part)) && (!e.style || *e.style == p.style);
    if (!match) {
        ADD_FAILURE() << "Unexpected " << describeprompt(p) << "; expected next a " << kind_name(e.what)
                      << " containing \"" << ansi_to_utf8(e.text_part) << "\""
                      << (e.title_part ? " titled \"" + ansi_to_utf8(*e.title_part) + "\"" : "")
                      << (e.style ? " with style " + std::to_string(*e.style) : "");
        end_test_if_failed(before, "unexpected " + describeprompt(p));
        return std::nullopt;
    }
    // Copied because e refers into the vector and the erase would invalidate it. Erasing before
    // the caller runs the step lets a prompt raised during that step meet the next expectation.
    expectation taken = e;
    expected_.erase(expected_.begin());
    return taken;
}

int scripted_dialogs::message(std::string_view prompt, int style, std::string_view title) {
    auto e = take({kind::message, std::string(prompt), std::string(title), style, ""});
    // Runs after take has removed the entry, so the step may itself raise prompts or add
    // expectations.
    if (e && e->during) e->during();
    return e ? e->answer : safe_answer(style);
}

std::string scripted_dialogs::input(std::string_view prompt, std::string_view title, std::string_view initial,
                                    bool* cancelled) {
    auto e = take({kind::input, std::string(prompt), std::string(title), 0, std::string(initial)});
    if (e && e->during) e->during();
    // An unexpected box that did not end the test counts as cancelled, like one scripted that way.
    // The caller may pass null for the flag.
    const bool cancel = !e || e->cancel;
    if (cancelled) *cancelled = cancel;
    return cancel ? "" : e->text_answer;
}

std::string scripted_dialogs::open_file(std::string_view title, std::string_view folder, std::string_view filter) {
    // The start folder fills the text slot, so that is what a failure report quotes for a file
    // dialog.
    auto e = take({kind::open_file, std::string(folder), std::string(title), 0, std::string(filter)});
    return e ? e->text_answer : "";
}

std::string scripted_dialogs::save_file(std::string_view title, std::string_view folder, std::string_view filter) {
    auto e = take({kind::save_file, std::string(folder), std::string(title), 0, std::string(filter)});
    return e ? e->text_answer : "";
}

std::string scripted_dialogs::pick_folder(std::string_view title, std::string_view folder) {
    auto e = take({kind::pick_folder, std::string(folder), std::string(title), 0, ""});
    return e ? e->text_answer : "";
}

} // namespace tlv
