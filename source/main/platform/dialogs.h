// Message and input boxes, file and folder dialogs. Domain code asks the user only through
// these functions; the Qt implementation shows real dialogs, tests install a scripted one.
// Texts are Windows-1252 bytes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tlv {

// Buttons, icons and default button of a message box, added together as on Windows.
enum msgbox_style : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    // Our own bit: in a Yes/No box whose No throws work away ("Save changes?"), Escape and the
    // close box answer Yes. Without it they answer No, the answer that goes ahead with nothing.
    vbEscapeYes = 1 << 24,
    // Our own bit: a question on a road the user knows and answers without waiting for it (a new
    // release, a shipper to add): a Return, Escape or button's Alt letter typed before it could
    // be seen answers it. Without it a box is answered only by a key pressed while it shows; the
    // keys typed ahead of it are the screen's (see expect_box).
    vbRoadQuestion = 1 << 25,
};

// Answers of a message box.
enum msgbox_answer : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

class dialogs {
public:
    virtual ~dialogs() = default;
    // Shows a message box; returns one of msgbox_answer. An empty title shows "Talvern".
    // Escape and the close box answer Cancel where there is one, No in a Yes/No box (Yes with
    // vbEscapeYes), OK in a lone OK box; Abort/Retry/Ignore ignores them, as on Windows.
    // Other style bits beyond buttons, icon and default button are ignored.
    virtual int message(std::string_view prompt, int style, std::string_view title) = 0;
    // Shows an input box; Cancel gives "" and sets *cancelled when given. It takes no key typed
    // before it could be seen (it shows `initial`): the user's command asked it, so the keys
    // typed ahead of it were meant for it and are set aside with the count (see expect_box).
    virtual std::string input(std::string_view prompt, std::string_view title,
                              std::string_view initial, bool* cancelled) = 0;
    // An input box that a check of a typed value asks (a mark that does not match its size):
    // like a message box of the unforeseen kind, only keys typed while it shows answer it, and
    // the keys typed ahead of it are the screen's, not set aside (see expect_box). By default the
    // plain one.
    virtual std::string check_input(std::string_view prompt, std::string_view title, std::string_view initial,
                                    bool* cancelled) {
        return input(prompt, title, initial, cancelled);
    }
    // An input box whose typed characters are hidden, with an empty start; by default the
    // plain input box (a stand-in that shows nothing).
    virtual std::string hidden_input(std::string_view prompt, std::string_view title, bool* cancelled) {
        return input(prompt, title, "", cancelled);
    }
    // File dialogs; "" when cancelled. `folder` and the answer are Windows paths on the mapped
    // drives (see drives.h); a pick outside every mapped drive also gives "". `filter` is a Qt
    // name filter ("Text (*.txt)").
    virtual std::string open_file(std::string_view title, std::string_view folder,
                                  std::string_view filter) = 0;
    virtual std::string save_file(std::string_view title, std::string_view folder,
                                  std::string_view filter) = 0;
    virtual std::string pick_folder(std::string_view title, std::string_view folder) = 0;
};

// The dialogs in use (the Qt one unless a test installed its own).
dialogs& ui();
// Installs a dialogs implementation; nullptr puts the Qt one back. Not owned.
void install_dialogs(dialogs* d);
// The Qt implementation. Without a QApplication it touches no Qt widget: a message box writes
// its text to standard error and answers as Escape would (Cancel, No (Yes with vbEscapeYes),
// Abort, or OK for a box with only OK), the others answer "" (input boxes as cancelled).
dialogs& qt_dialogs();
// A run with nobody at the screen (the benchmarks): the Qt implementation then shows nothing and
// answers as it does without a QApplication, so no box waits for a key.
void set_unattended(bool on);

// Shorthands with the Windows defaults.
int msgbox(std::string_view prompt, int style = vbOKOnly, std::string_view title = "");
std::string inputbox(std::string_view prompt, std::string_view title = "",
                     std::string_view initial = "", bool* cancelled = nullptr);
// The input box a check of a typed value asks (dialogs::check_input).
std::string checkinputbox(std::string_view prompt, std::string_view title = "",
                          std::string_view initial = "", bool* cancelled = nullptr);
// The keys typed into the last message box ahead of its answer, taken (the store is emptied): its
// printable characters that are none of the box's answers (a button's letter, Space), in
// order, "\t" for a Tab between them, and "\r" when Return or Enter answered after them.
// Empty when none were typed.
// Screens that ask before the user can see them pass such keys on to where they were meant.
std::string take_message_typeahead();
// How many message boxes have been shown (each one starts its own keys typed ahead).
unsigned message_boxes_shown();
// The password entry box: typed characters hidden.
std::string passwordbox(std::string_view prompt, std::string_view title = "", bool* cancelled = nullptr);

} // namespace tlv
