// The Activate rule of screens that run their activation step again only when the user comes
// back from another of the program's own forms (a viewer, another screen), never after a
// message box closes.
#pragma once

class QEvent;

namespace tlv {

// Feeds one window event of the screen to the rule; `pending` is the screen's own flag.
// True when the screen should run its activation step now.
bool returnedfromownform(const QEvent* e, bool& pending);

} // namespace tlv
