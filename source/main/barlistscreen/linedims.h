// The dimension entries of the bar-list screen that the line processor's branches share: the
// line processed again as a whole (column 999), and the entry typed into a row of the
// vertical dimensions grid.
#pragma once

#include <cstdint>
#include <string>

namespace tlv {

class frmBarlst;
struct barline;

// Runs the line processor over the whole line again (column 999): the dimensions are
// recomputed from A on, and held dimensions stay held.
void processwholeline(frmBarlst& f, std::int32_t line);
// True while processwholeline runs.
bool processingwholeline();

// A text typed into row `row` of the vertical dimensions grid for dimension d (1..12) of
// the line: while the varied-bar entry is on, a text with a comma is kept for the varied
// lengths and nothing changes; otherwise the hold suffix is taken off, the entry is worked
// out and dim(d) set. Returns the text the cell is to show (the typed text kept for the
// varied lengths); `holdchanged` tells whether the cell's hold colour is to be redrawn.
std::string verticaldimsentry(frmBarlst& f, std::int32_t line, int d, int row, const std::string& text,
                              bool& holdchanged);

// After the vertical dimensions grid closed on the line: when the line differs from
// `before`, or the varied-bar entry is on, the row is redrawn and the line processed again.
void verticaldimsdone(frmBarlst& f, std::int32_t line, const barline& before);

} // namespace tlv
