// The checks of the function-input sub-grid of the bar-list screen: each typed cell of a
// function-code line is checked and normalised for the line's code (a rejected entry gives
// the error sound and is emptied; four checks also explain themselves), and a "?" in the
// formula input of a macro line shows the macro's formula and usage note.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>

namespace tlv {

class spreadgrid;

// Checks the cell at (row, column) of the line's function-input grid; `text` is rewritten.
void functioncodeinputcheck(std::string& text, const barline& line, int column, int row);

// For a MACR line with row 1, column 5 active: the "?" is dropped (key 0) and the note of the
// macro whose ID is in column 4 is shown.
void showmacroformulanote(const spreadgrid& grid, const barline& line, std::int16_t& key);

} // namespace tlv
