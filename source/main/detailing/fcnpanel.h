// The PANL branch of the function-code generator: one tilt-up wall panel.
#pragma once

namespace tlv {

struct fcnframe;

// Appends the panel's lines: a header comment line (panel ID, thickness, knockouts), the edge,
// mat and opening extra bar groups of the panel grid, corner bars, diagonal bars at the
// opening corners and slab dowels, with the line's grade; the common tail follows.
void fcnpanlbranch(fcnframe& frame);

} // namespace tlv
