// A scripted stand-in for the message, input and file dialogs. A test lists the prompts it
// expects in order, each with its answer; a prompt not expected next fails the test and ends
// it at once (support/early_end.h: the program would wait on an answer nobody planned), or,
// where a check of this double takes the failure (EXPECT_NONFATAL_FAILURE), gets the safe
// answer (Cancel, No, Abort, OK for a lone OK, "" for the others). It installs itself
// when made and puts the previous dialogs back when destroyed, failing the test then if some
// expected prompt was never shown. Every prompt shown is recorded.
#pragma once

#include "platform/dialogs.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

class scripted_dialogs : public dialogs {
public:
    enum class kind { message, input, open_file, save_file, pick_folder };

    // One prompt as shown. `text` is the prompt (the start folder for file dialogs), `detail`
    // the input box's initial text or a file dialog's filter; `style` is 0 but for messages.
    struct shown_prompt {
        kind what;
        std::string text;
        std::string title;
        int style = 0;
        std::string detail;
    };

    scripted_dialogs();
    ~scripted_dialogs() override;
    scripted_dialogs(const scripted_dialogs&) = delete;
    scripted_dialogs& operator=(const scripted_dialogs&) = delete;

    // A message box whose text contains `text_part` (and whose title contains `title_part`
    // and whose style equals `style`, when given); it answers `answer` (a msgbox_answer).
    scripted_dialogs& expect_message(std::string_view text_part, int answer,
                                     std::optional<std::string> title_part = std::nullopt,
                                     std::optional<int> style = std::nullopt);
    // An input box whose prompt contains `text_part`; it answers `answer`, or is cancelled.
    scripted_dialogs& expect_input(std::string_view text_part, std::string_view answer,
                                   std::optional<std::string> title_part = std::nullopt);
    scripted_dialogs& expect_input_cancelled(std::string_view text_part);
    // File dialogs matched by a part of their title; the answer is a Windows path, "" cancels.
    scripted_dialogs& expect_open_file(std::string_view title_part, std::string_view answer);
    scripted_dialogs& expect_save_file(std::string_view title_part, std::string_view answer);
    scripted_dialogs& expect_pick_folder(std::string_view title_part, std::string_view answer);
    // The prompt expected last runs `step` while it is up, before it is answered (what happens
    // while a box waits: another window takes the focus, the program is asked to end).
    scripted_dialogs& while_shown(std::function<void()> step);

    // Every prompt shown so far, in order, expected or not.
    const std::vector<shown_prompt>& shown() const { return shown_; }
    // The texts of the message boxes shown so far.
    std::vector<std::string> messages() const;
    // Expected prompts not shown yet.
    size_t remaining() const { return expected_.size(); }

    int message(std::string_view prompt, int style, std::string_view title) override;
    std::string input(std::string_view prompt, std::string_view title, std::string_view initial,
                      bool* cancelled) override;
    std::string open_file(std::string_view title, std::string_view folder, std::string_view filter) override;
    std::string save_file(std::string_view title, std::string_view folder, std::string_view filter) override;
    std::string pick_folder(std::string_view title, std::string_view folder) override;

private:
    // A file or folder box whose title holds `title_part`, answered with `answer`.
    scripted_dialogs& expect_file_box(kind k, std::string_view title_part, std::string_view answer);
    struct expectation {
        kind what;
        std::string text_part;
        std::optional<std::string> title_part;
        std::optional<int> style;
        int answer = 0;
        std::string text_answer;
        bool cancel = false;
        std::function<void()> during;
    };

    // Takes the next expectation when it matches the prompt; otherwise fails the test.
    std::optional<expectation> take(const shown_prompt& p);

    std::vector<expectation> expected_;
    std::vector<shown_prompt> shown_;
    dialogs* previous_;
};

// The answer a prompt gets when nothing expected it: what Escape would give.
int safe_answer(int style);

} // namespace tlv
