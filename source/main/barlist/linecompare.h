// Comparison of two bar lines field by field, with the text of the first difference the
// duplicate-mark warnings show, and the emptiness test of a line.
#pragma once

#include "records/barline.h"

#include <string>

namespace tlv {

// Compares the data fields in a fixed order (F field, labor code, coating - blank and "B"
// alike -, structure fields in estimating mode only, multipliers, code, sign, quantity,
// size-grade, lengths and their entered flags, mark, bend type, notes, the dimensions when
// `withdims`, and the shipping, vary-group and function-input fields). At the first
// difference the result is false and `difference` names it ("Marks are different" ...), or
// stays empty for a field without such a text. An `estmult` of exactly 1 is rewritten as 0
// in both lines when the comparison reaches it (0 and 1 both mean no multiplier).
bool samebarlinefields(barline& a, barline& b, std::string& difference, bool withdims);
// samebarlinefields with the dimensions.
bool samebarline(barline& a, barline& b, std::string& difference);
// samebarline without the difference text.
bool samebarlinequiet(barline& a, barline& b);
// True when dimensions 1 to 12 are equal one by one.
bool samebenddims(const barline& a, const barline& b);

// True when the line holds no data, not counting its line number, multipliers and vary group.
bool isemptybarline(const barline& line);

} // namespace tlv
