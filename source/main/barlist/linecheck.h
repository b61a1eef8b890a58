// The bar-line checker: looks at a line as the bar lister leaves it (its lengths already
// computed) and says what is wrong, in a fixed sequence of checks - size, function code,
// lengths, letters and count of the bend dimensions, the fixed rules of bend types, the
// recomputed right triangles, arcs and curves, hook lengths with the J hook dialog, the
// galloping bend types, quantity, tag length and spirals; and, wherever those ended without a
// warning, the bar code its tags would carry against its tag length. A failed check warns (the
// error sound and an exclamation box titled "Line <n> WARNING!") and usually ends the checking.
#pragma once

#include <cstdint>

namespace tlv {

struct barline;

// What the user's answers have turned off until the program ends. The tag length, short
// hook and right-triangle warnings are the settings tagzerowarnoff (preference line 606),
// hookwarnoff (617) and parmline311, which a Yes answer sets until the preferences are
// applied again.
struct linecheck_switches {
    bool zeroqtycheckoff = false;     // no zero-quantity warning
    bool spiralcheckoff = false;      // no bad-spiral warning
    bool spiralquestionasked = false; // the spiral question has been asked
    std::int32_t jhookchoice = 0;     // 3: the J hook dialog is not shown again
};
extern linecheck_switches linecheckswitches;

// Checks the line. `lineno` is its place in the caller's list (for titles and prompts).
// With `showmsg` false no warning or question is shown, but `haserror` is set and the
// checking stops where it would with messages; the missing-dimension box and the J hook
// dialog are shown regardless. `forcelengthcheck` rechecks the lengths of every known bent
// line, not only of lines whose lengths were typed. `changed` is set (never cleared) when a
// repair changed the line: the J hook lengths, or O of a galloping line. The line's function
// code is normalised on the way (hasfcncode).
void checkbarlistline(barline& line, std::int16_t lineno, bool showmsg, bool& haserror, bool forcelengthcheck,
                      bool& changed);

} // namespace tlv
