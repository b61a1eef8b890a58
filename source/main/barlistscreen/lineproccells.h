// The cell rules of the line processor: whether a typed cell really changes its line, and the
// colours that show the state of a cell (held dimensions, typed lengths, line numbers, the
// missing weight of an estimate line).
#pragma once

#include "common/colour.h"
#include "records/barline.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tlv {

class frmBarlst;

// True when `text` (the cell as read, trailing NULs removed) typed into `column` of line
// `index` of `lines` (1-based) differs from what the line holds. The row below the last line,
// an index below 1, and any column without a rule count as changed. Dimension commands ("-",
// "=", hooks, diameters) and hold suffixes (H, K, "<") always count as changed, as does SS in
// the count columns.
bool Zcellchanged(const std::vector<barline>& lines, std::string_view text, std::int32_t index, int column);

// The text colour of a dimension cell for its hold (main grid: by column; vertical grid: by
// dimension d), or nothing outside the rule's columns and in estimating mode.
std::optional<colourvalue> holdcolour(const barline* line, int column, bool verticalgrid, int d);
// The text colour of a tag or cut length cell (columns 18, 19, outside estimating mode).
std::optional<colourvalue> enteredlengthcolour(const barline* line, int column);
// Estimating: whether the weight cell of the line is open for a typed weight (shown red).
bool estimateweightmissing(barline line);

// Writes the state colours (and the lock of the weight cell) of one cell of the shown page.
void colourbarlinecell(frmBarlst& f, std::int32_t line, int column);

} // namespace tlv
