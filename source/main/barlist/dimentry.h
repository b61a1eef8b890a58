// What a typed bend dimension does to its line: plain lengths, "-" (recompute or standard
// value), "=" (equal legs, or 45 degrees on the 45-degree types) and angles ("30<") that give
// legs, offsets or arc lengths from the bend geometry. The main grid's dimension columns and
// the vertical dimensions grid follow different rules for the same forms, so each has its
// own entry; neither handles the hold suffix (the caller strips it first).
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// The outcome of one dimension entry.
struct dimentry_outcome {
    // The error sound is due (an angle out of range).
    bool errorsound = false;
    // The main grid: the cell's text was replaced ("=" on a 45-degree type becomes "45<").
    bool cellreplaced = false;
    std::string celltext;
};

// A dimension typed in the main grid's column of dimension n (1..12). The entry is read as a
// length into dim(n) first; "-", "=" and angles then work on the whole line: an angle on a
// triangle sets both legs from the diagonal, on an arc type the arc length into B (C for S31).
// Lengths and the missing-dimension warning are the caller's.
dimentry_outcome maingriddimentry(barline& line, std::int32_t n, std::string_view entry);

// A dimension typed in row `row` of the vertical dimensions grid for dimension d (1..12).
// Only dim(d) changes: the entry becomes a length text (what the cell is to show, returned
// in celltext) and dim(d) its length.
dimentry_outcome vertgriddimentry(barline& line, std::int32_t d, std::int32_t row, std::string_view entry);

// The offset dimension that an angle typed in H (10) or K (11) computes on a 45-degree type,
// from the leg in `from`; false when the type and column compute nothing.
bool eq45offsetleg(std::string_view type, std::int32_t n, std::int32_t& from);

// A length text of more than 7 characters that fits in 7 once trimmed, right-aligned in 7.
std::string Long2lenshorter(std::string_view text);

} // namespace tlv
