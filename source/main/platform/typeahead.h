// Keys typed ahead of a window. A user who knows the program types on while a screen opens or
// a box comes up; the window system hands those keys to whichever window has the focus at that
// moment: the screen that opened the next one, a window on its way out, or none. From the
// moment a window of the program is coming (a form loaded or shown, a message or input box
// shown) until it has the focus and its opening has ended, the keys the window system delivers
// are held; then they go to the window that takes the user's typing (the box on top, else the
// active window), in the order typed, each once. Keys a window takes while it is there and
// ready are never held.
//
// The same holds while the program works on a step the user began (a save, a close, a
// recompute, a deletion: a typeahead_action) and lets events in meanwhile (a pause, a passing
// notice): the keys typed then wait for the window the step works in and go on once it has
// ended, in order, or are set aside when it did not go on.
//
// Only keys that come from the window system are held (they reach a window of the program
// first); keys a test or the program sends to a widget itself pass as they are.
#pragma once

#include <QKeyEvent>
#include <QString>

#include <string_view>
#include <vector>

class QWidget;

namespace tlv {

// One key as typed.
struct typed_key {
    QEvent::Type type = QEvent::KeyPress;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autorepeat = false;
    quint64 timestamp = 0; // the window system's time of the key; 0 not known
    unsigned box = 0;      // typed into that message box (its number) ahead of its answer; 0 none
    unsigned action = 0;   // held while that user's action worked (typeahead_action); 0 none
};

// A window of the program is coming: keys wait for it. Forms call it when loaded and when
// shown, the boxes when shown. A window that is not shown once the code that loaded it has
// returned to its events, or that is closed, holds nothing any more.
void expect_window(QWidget* window);
// A window that only tells something and takes no key (the timed notice "Saving File"): the
// keys typed while it is coming or shown wait for the window under it.
void expect_notice(QWidget* window);
// A window that deletes (a screen or a box whose Okay removes records): it takes none of the
// keys typed before it showed, nor those typed on from there at a typist's pace without a
// pause (the typist did not see it); they are set aside with the error sound and the count.
void keys_typed_ahead_not_for(QWidget* window);
// The records the keys typed ahead were typed for are gone (the user said Yes to deleting a
// line, a job, a release) or moved (Yes to copying, moving or sorting lines): the keys typed up
// to the answer that are still to be given are set aside with the error sound and the count.
// Those typed on after the answer wait: once the screen has put its cursor where the answer left
// it and says that it stands on the line they were typed for (keys_typed_after_answer_go_on: the
// new empty line after the last one went), they go on there, all of them, in order; when the
// step ends without saying so (the cursor on a line kept), every one of them typed without a
// pause is set aside with the count. Never some of each, never into a line kept.
void keys_typed_ahead_for_deleted();
void keys_typed_ahead_for_moved_lines();
// See keys_typed_ahead_for_deleted: the cursor stands on the line the keys typed on after the
// answer were typed for.
void keys_typed_after_answer_go_on();
// A question was answered the other way than the keys typed ahead of it were typed for, so the
// screen is not where they expect it: No to deleting a line, a job or a release, to a rename, to
// a new release or shipper (they were typed for the screen its Yes would have left), Yes to an
// offer that fills the empty cell they were typed for, or a change put back because it was
// refused. Every key typed ahead until now that is still to be given (held, typed into the box,
// waiting for the action that asked it) is set aside with the error sound and the count, and so
// are the keys typed on after them (or after a typed-ahead answer) until the typist pauses.
void keys_typed_ahead_not_for_answer();
// A value just typed was refused with the error sound alone (no box says so, the cursor goes
// on): the keys typed on after the key that committed it, without a pause, were typed by a
// typist who had not heard it, for cells the screen is not at; they are set aside with the
// count until the typist pauses.
void keys_typed_after_refused_value();
// A message box is coming (called inside its own wait). A box that tells of what the typist
// could not foresee (a warning, an error, a refusal: every box but a road's question) is answered
// only by a key pressed while it shows: the keys typed before it could be seen (their time is at
// or before its activation) and those typed on into it without a pause were typed for the screen,
// not for the box. They are set aside and, once the box is answered, go on to the screen in
// order, before the keys typed after the answer; when the box was asked by a user's action that
// is still running (a typeahead_action), they wait until it has ended and said whether it went
// on. A question on a road the user knows (`road`: a new release, a shipper to add) takes the
// keys typed ahead of it: a typed Return, Escape or button's Alt letter answers it, the other
// keys are the typist's (see the box filter, dialogs.cpp).
//
// An input box (`typed_for`) takes no key typed before it could be seen either, as its text or its
// answer: it shows its own offer. When the user's command asked it, the keys typed ahead of it
// were typed for it (`typed_for`): once it is answered they are set aside with the error sound and
// the count, never given to the screen under it. One a check of a typed value asks is of the
// unforeseen kind: its keys are the screen's.
void expect_box(QWidget* box, bool road, bool typed_for = false);
// A window that had the focus was hidden: until another one has it (the next screen, the one
// it was opened from), keys wait. `keep_focus`: no window of the program is given the focus
// now, so the program keeps it meanwhile (see is_typeahead_keeper).
void window_went_away(QWidget* window, bool keep_focus);
// A command of `from` leaves it for another window: the keys typed from now on wait for that
// one (called first by a command that opens another screen, before anything lets events in).
void keys_for_next_window(QWidget* from);
// The program's own one-pixel window that keeps the keys while no other window has them (it
// is never a window of the program to the rest of it).
bool is_typeahead_keeper(const QWidget* w);
// Keys that were typed ahead and are still to be given, the oldest first, put before any held
// now (a grid whose handler opened another screen hands on the keys it held meanwhile).
void keep_keys_ahead(std::vector<typed_key> keys);
// The keys of a text typed into a box ahead of its answer (take_message_typeahead: "\t" a Tab,
// "\r" a Return), to be kept with keep_keys_ahead.
std::vector<typed_key> keys_of_typed_text(std::string_view typed);
// A key typed into a message box that is none of its answers (`key.box` the box's number): the
// typist did not see the box. Once the box is answered it goes on, with the keys set aside for
// the screen under the box (after them, in the order typed), to the window that takes the typing.
void typed_into_box(QWidget* box, const typed_key& key);
// True when a key typed into `box` at `timestamp` (the window system's time) was typed before the
// box could be seen, or on from there at a typist's pace, each key following the one before it
// without a pause: the typist typed on without seeing the box (false when not known). A pause
// ends the run: the keys after it were pressed while the box showed.
bool typed_on_into_box(const QWidget* box, quint64 timestamp);
// The keys typed into box number `box` are taken by the code that asked (it passes them on
// itself): they are not given. False, and nothing taken, when some were given already.
bool take_keys_typed_into_box(unsigned box);
// True while keys are held or a window is coming, or the box that says how many keys were set
// aside is still to come.
bool keys_held_ahead();

// A user's action runs: a key a grid acts on, a command of a form. The keys typed ahead of a box
// of the unforeseen kind that the action itself asks (not one asked inside a wait of it) wait
// until it ends; then they go on if the screen is where they expect it (`end(true)`: the move
// went on, the screen closed), else they are set aside: the error sound, and a box says how many
// were not used. Nothing typed ahead then edits a record it was not typed for. Actions nest; an
// action not ended lets its keys go on.
//
// `at` is the window the action works in: while the action waits inside (a pause, a notice, a
// save that lets events in), the keys that reach that window wait until it has ended, and go on
// or are set aside with the keys typed ahead of its boxes. A window that said its keys were the
// next window's (keys_for_next_window) keeps them for that window while it works on its close,
// however long that takes; a box it asks meanwhile does not end that wait.
class typeahead_action {
public:
    explicit typeahead_action(QWidget* at = nullptr);
    ~typeahead_action();
    typeahead_action(const typeahead_action&) = delete;
    typeahead_action& operator=(const typeahead_action&) = delete;

    // True when it asked a box of the unforeseen kind itself: the keys typed ahead of that box
    // (if any) wait for its end, and so does its verdict on the keys typed on at once after the
    // answer (ended not going on, those are set aside until the typist pauses).
    bool keys_wait() const;
    // True when a command of `from` within it said that what is typed from then on is the next
    // window's (keys_for_next_window).
    bool left(const QWidget* from) const;
    // Ends it. `went_on`: the waiting keys go on, and with them `held` (keys the caller held
    // while it ran, merged by their time); else those are set aside with them. `stayed`: the
    // window that said its keys were the next window's (left) and is still there: when that
    // window never came (a close refused), the keys held for it are set aside too; when it came
    // and went, the keys held while the action worked go on.
    void end(bool went_on, std::vector<typed_key> held = {}, const QWidget* stayed = nullptr);

private:
    unsigned id_;
    unsigned next_window_calls_;
    bool ended_ = false;
};

// A wait for the user's own typing in the window that waits (the inputs of a function code, the
// vertical dimensions, opened over the list by a key the list acts on): while it lasts the
// actions begun before it are not at work, and the keys typed go to that window as they come.
class typeahead_input_wait {
public:
    typeahead_input_wait();
    ~typeahead_input_wait();
    typeahead_input_wait(const typeahead_input_wait&) = delete;
    typeahead_input_wait& operator=(const typeahead_input_wait&) = delete;
};

// A wait inside a handler (a pause, a modal window) begins or ends; the keys typed ahead of a
// window are given only once the waits begun after it have ended (see nested_events).
void typeahead_wait_begins();
void typeahead_wait_ends();

} // namespace tlv
