// Print screen and the clipboard: a picture of the program's active window on one landscape
// page, the clipboard's picture printed the same way, and the clipboard's plain text.
#pragma once

#include <string>

namespace tlv {

// Grabs the program's own active window (the most recently activated form when the platform
// names none) onto the clipboard, lets pending events run, then prints the clipboard picture.
// No key presses are synthesised; nothing outside the program is captured.
void printactivewindow();
// Copies 1; a landscape document holding the clipboard's picture at 720, 720, 14400 x 10800
// twips (an empty clipboard gives an empty page); previewed when preference line 168 is on,
// else printed at once.
void printclipboardpicture();
// The clipboard's plain text (1252), or "" when it holds none.
void getclipboardtext(std::string& text);

} // namespace tlv
