// Shortcuts typed into the function-input sub-grid of a function-code line: "-" for the
// standard value of the cell (the stock or lap length of the bar size the cell belongs to,
// its standard hook, the default clearance, or the value of a neighbouring cell), "30D" for
// bar diameters of that size, an entry ending in L for a length formula asked for with that
// size, and a lap-splice code for the lap-splice length of that size.
//
// The structural codes (FPAD, FCON, PANL, BEAM, DRPR, COLM, STIF) lay out inputs 1 to 75 in
// the value columns 2, 4 and 6 (rows 1 to 25 each); RANG is read by column and row; every
// other code has headings in row 0 and its values in row 1.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

class spreadgrid;

// The text for the grid's active cell (the edited one) of the function line: `diameters` the
// entry ends in D, `lapmode` it is a lap-splice code (`epoxy` for the table), `formula` it
// ends in L (the formula prompt is shown with the size that cell belongs to). Trimmed; for
// the structural codes empty when no rule names the cell, for the others "-" then. A
// lap-splice code the table has no length for is refused: the error sound, and the entry
// comes back as typed. Reads other cells; the active cell stays where it is.
std::string structfcninputinterpret(const barline& line, const spreadgrid& grid, bool diameters,
                                    std::string_view entry, bool lapmode, bool epoxy, bool formula);

// The hook angle a hook-length cell stands for, from the cell its code reads it from: 0 for
// 90 degrees, 1 for 180, 2 for 135 (other numbers can come from the cell read).
std::int32_t hookanglecode(const barline& line, const spreadgrid& grid, int row, int column);

} // namespace tlv
