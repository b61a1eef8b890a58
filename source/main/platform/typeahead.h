// Keys typed ahead of a window. A user who knows the program types on while a screen opens or
// a box comes up; the window system hands those keys to whichever window has the focus at that
// moment: the screen that opened the next one, a window on its way out, or none. From the
// moment a window of the program is coming (a form loaded or shown, a message or input box
// shown) until it has the focus and its opening has ended, the keys the window system delivers
// are held; then they go to the window that takes the user's typing (the box on top, else the
// active window), in the order typed, each once. Keys a window takes while it is there and
// ready are never held.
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
};

// A window of the program is coming: keys wait for it. Forms call it when loaded and when
// shown, the boxes when shown. A window that is not shown once the code that loaded it has
// returned to its events, or that is closed, holds nothing any more.
void expect_window(QWidget* window);
// A message box is coming. Shown over a screen that was there and ready (not one on its way,
// whose first question it is), the keys typed before the box could be seen (their time is at or
// before its activation) were typed for the screen, not for the box: they are set aside and
// given to the screen once the box is answered, in order, before the keys typed after it.
void expect_box(QWidget* box);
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
// True when a key typed into `box` at `timestamp` (the window system's time) came at a typist's
// pace after the last key typed before the box could be seen: the typist typed on without
// seeing it (a box over a ready screen; false when not known).
bool typed_on_into_box(const QWidget* box, quint64 timestamp);
// The keys typed into box number `box` are taken by the code that asked (it passes them on
// itself): they are not given. False, and nothing taken, when some were given already.
bool take_keys_typed_into_box(unsigned box);
// True while keys are held or a window is coming.
bool keys_held_ahead();

// A wait inside a handler (a pause, a modal window) begins or ends; the keys typed ahead of a
// window are given only once the waits begun after it have ended (see nested_events).
void typeahead_wait_begins();
void typeahead_wait_ends();

} // namespace tlv
