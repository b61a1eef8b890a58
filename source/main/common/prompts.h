// Sounds, the continue question, the timed display box, finding another window of this
// program by its title, and a few one-line state operations (is a form loaded, bar-listing
// mode, all function inputs zero, the pin-size file extension).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tlv {

struct barline;

// --- Shared values ---------------------------------------------------------------------

// The text and lifetime (seconds) of the timed display box; written by showdisplaybox.
extern std::string displaytext;
extern float displayseconds;
// The answer of the last askproceed question: true for Yes.
extern bool proceedanswer;

// --- Sounds ----------------------------------------------------------------------------

// Plays a sound without waiting: kind 1 the completion sound (preference line 135, else
// C:\windows\media\tada.wav), kind 2 the error sound (line 297, else the media folder's
// music~16.wav, ir_begin.wav, "Windows XP Error.wav", chord.wav). "NONE" in the line silences
// the kind; a missing file means silence; any other kind plays nothing.
void playsound(std::int16_t kind);
void playdonesound();  // playsound(1)
void playerrorsound(); // playsound(2)
// The platform's beep, unless line 135 holds "NONE"; always true.
bool errorbeep();

// --- Questions and notices -------------------------------------------------------------

// "Do you want to continue ?" with Yes and No under the given window title (which a non-blank
// title also repeats in the text); true for Yes. The answer is kept in proceedanswer.
bool askproceed(std::string_view title);

// --- A save that failed ----------------------------------------------------------------
// Every screen that saves what the user typed says a failed save the same way and keeps what
// was typed; only the user's Yes drops it.

// "<What> was not saved: <why>" with OK, for a save the user asked for (a button, a step
// that saves first).
void saynotsaved(std::string_view what, std::string_view why, std::string_view title);
// Asked when a screen whose save failed is left: "<What> was not saved: <why>", then "Leave
// it anyway? What was typed since the last save is then lost. No stays on <stay>." Yes and
// No, No the default; true for Yes (leave, dropping what was typed). When the system ends the
// program (app.systemending) nothing is asked: true, the failure written to standard error.
bool leaveunsaved(std::string_view what, std::string_view why, std::string_view stay, std::string_view title);

// Stores the text and seconds in displaytext and displayseconds and shows the timed display
// box modally; returns when the box has closed itself.
void showdisplaybox(std::string_view text, float seconds);
// The screen layer installs the function that shows the display box (frmZZDisplaybox);
// without one, showdisplaybox only stores its two values. An empty function removes it.
void install_display_box(std::function<void()> show);

// The trimmed title of the topmost visible top-level window of this program whose title
// contains text1 or text2 (exact case); "" when none does. Windows with a parent, without a
// title, or whose title begins with "VBBubble" are passed over.
std::string findtopwindow(std::string_view text1, std::string_view text2);

// --- Small state operations ------------------------------------------------------------

// True when a loaded form has that name (sametext).
bool isformloaded(std::string_view name);
// Bar-listing mode on, detailing and estimating off.
void setbarlistingmode();
// True when the function inputs 1 to 49 of the line are all 0 (input 0 is not looked at).
bool allvalueszero(const barline& line);
// "ALT" while the alternate bend tables are chosen (`altbenddatafiles`), otherwise "TXT".
std::string pinsizesfileext();

} // namespace tlv
