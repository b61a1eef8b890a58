// The keys of a grid its screen pages itself (the screen's own scroll bar names the line on
// the first row): the rules every such screen shares.
#pragma once

#include "platform/keys.h"

namespace tlv {

// Home and End: the first press goes to the first or last row of the page shown, a second
// press straight after it (no other key and no typed character between) to the first or the
// last line of the whole list, and Ctrl+Home and Ctrl+End go there at once from any page.
// True when this press reaches the whole list. `previous` is the key the screen handled last;
// it becomes `keycode`.
inline bool home_end_reaches_list(int keycode, int shift, int& previous) {
    const bool whole = (shift & ctrl_mask) != 0 || previous == keycode;
    previous = keycode;
    return whole;
}

// The last of lines 1..count that holds data (`holds(i)`), or 1 when none does: where
// End End and Ctrl+End go, so that Down from there reaches the first empty line.
template <class F> int last_line_with_data(int count, F holds) {
    int i = count;
    while (i > 1 && !holds(i)) --i;
    return i < 1 ? 1 : i;
}

} // namespace tlv
