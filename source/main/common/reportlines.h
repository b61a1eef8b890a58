// Two routines the printouts call while they draw on the print document: the paper source of
// the setup preferences, and the outline box behind a line of a text report printed line by
// line (6 lines to the inch; columns in tenths of an inch).
#pragma once

#include <cstdint>

namespace tlv {

// Gives the document the paper source of preference line 20; 0 leaves it as the printer
// dialog set it.
void setpaperbinfromsetup();

// Draws the outline of a two-line box (480 twips high) behind text line `line`, from `left`
// to `right` tenths of an inch: the boxed form starts a twelfth of an inch above the line,
// the banded form (every second line) a fortieth. `unused` has no effect.
void drawreportline(bool boxed, std::int32_t line, double left, double right, std::int16_t unused = 0);

} // namespace tlv
