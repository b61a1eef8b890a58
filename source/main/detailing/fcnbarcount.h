// A wanted number of bars typed in place of a spacing in the function-input sub-grid ("Q12"
// in a spacing cell): the spacing that places that many bars across the function's span
// after its clearances, rounded to a practical value.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

class spreadgrid;

// The spacing as a length text for a bar-count entry in the active cell of the one-row
// sub-grid, or the entry itself; either trimmed. Reads other cells of row 1 and the heading
// of the active column; the active cell stays where it is. No message.
std::string fcninputkeywordinterpret(const barline& functionline, const spreadgrid& grid,
                                     std::string_view entry);

// The text of a cell, upper-cased and trimmed, as a length.
std::int32_t fcngridcelllength(const spreadgrid& grid, int row, int column);

} // namespace tlv
