// Small routines the bar-list screen and the printouts share: the text of a line's field for
// a grid column (the ditto entry), the working mode as a number, the new panel ID of a copied PANL line, and the colours of the bar-list grid.
#pragma once

#include "common/colour.h"
#include "records/barline.h"

#include <cstdint>
#include <string>

namespace tlv {

// The window system's button-face colour: a reference to that system colour, not an RGB
// value (the screen that paints with it asks the platform for the colour).
inline constexpr colourvalue colour_buttonface = static_cast<colourvalue>(0x8000000F);

// The trimmed text of the field shown in bar-list grid column `column`: 1 F, 2 labor, 3
// coating, 7 times (estimating: the multiplier), 8 Rq, 11 function code (else the detailing
// label), 13 times (estimating only), 15 quantity, 16 size-grade, 18 tag and 19 cut length,
// 20 mark, 21 bend type, 23 note, 25..36 dimensions A..R; lengths as length texts ("" for
// 0). True with the text set; false, the text untouched, for any other column.
bool barlinecolumntext(std::string& text, const barline& line, std::int32_t column);

// 3 estimating, else 2 detailing, else 1 barlisting, else 0.
std::int16_t currentmodenumber();

// For a PANL line: asks for a new panel ID (6 characters at most, upper-cased) and puts it,
// padded with blanks, in characters 43 to 48 of commentexpanded; an empty answer or a cancel
// leaves blanks there. A longer answer beeps, warns and asks again. Any other line: nothing.
void askpanelid(barline& line);

// The bar-list grid colours of the scheme of preference line 597 (whitebackground,
// gridrowcolourmode): rows, text, typed-in lengths and locked cells, held dimensions, and
// the back colour of the active row.
colourvalue gridrowcolor();
colourvalue gridforecolor();
colourvalue gridenteredcolor();
colourvalue gridheldcolor();
colourvalue gridbackcolor();

} // namespace tlv
