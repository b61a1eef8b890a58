// Test helper: every message box answered as a first-day user answers it (OK, or the default
// button of a question) and every input box with the text it offers, each message kept.
#pragma once

#include "platform/dialogs.h"

#include <string>
#include <string_view>
#include <vector>

namespace tlv::test {

class default_answers : public dialogs {
  public:
    default_answers() : previous_(&ui()) { install_dialogs(this); }
    ~default_answers() override { install_dialogs(previous_); }
    default_answers(const default_answers&) = delete;
    default_answers& operator=(const default_answers&) = delete;
    std::vector<std::string> shown;
    int message(std::string_view prompt, int style, std::string_view) override {
        shown.emplace_back(prompt);
        const int buttons = style & 7;
        if (buttons != vbYesNo && buttons != vbYesNoCancel) return vbOK;
        return (style & vbDefaultButton2) ? vbNo : vbYes;
    }
    std::string input(std::string_view, std::string_view, std::string_view initial, bool* cancelled) override {
        if (cancelled) *cancelled = false;
        return std::string(initial);
    }
    std::string open_file(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::string save_file(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::string pick_folder(std::string_view, std::string_view) override { return {}; }

  private:
    dialogs* previous_;
};

} // namespace tlv::test
