// Keystrokes for this program's own windows, and the picture of a window for the clipboard.
// Nothing is sent to the operating system: keys go to the widget of this program that has
// the focus, so the user's lock keys (Caps, Num, Scroll Lock) are never touched.
#pragma once

#include <string_view>

namespace tlv {

// Sends keys to the focused widget of this program (nothing when none has the focus). The
// notation: a plain character is typed as itself; "~" and "{ENTER}" are Enter, "{TAB}" Tab,
// "{ESC}" Escape, "{F1}" to "{F12}" the function keys, "{{}" and "{}}" the braces. A name the
// notation does not know is skipped. With `wait` the keys are handled before the call returns,
// otherwise they are queued.
void sendkeyskeeplocks(std::string_view keys, bool wait);

// The Print Screen key: puts a picture on the clipboard - with Alt the active window of this
// program (nothing when none is active), without it the whole primary screen as far as the
// desktop lets a program grab it - and lets pending events run.
void pressprintscreenkey(bool withalt);

} // namespace tlv
