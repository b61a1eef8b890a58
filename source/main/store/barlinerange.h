// Small operations on bar-line arrays: removing a range of lines while keeping the array's
// size, numbering the lines, and the position of a bend dimension letter in `dim`.
// Bar-line arrays are indexed from 1: element 0 of the vector is not used.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tlv {

// Removes lines a to b (1-based, inclusive) and moves the later lines up; the removed lines
// come back as empty lines at the end, so the array keeps its size. The line just before
// the range loses its note-follows flag. A range with a below 1, b beyond the last line or
// a above b removes nothing. In every case the lines are numbered afterwards.
void deletebarlinerange(std::vector<barline>& lines, std::int16_t a, std::int16_t b);

// The `line` field of every line 1..last becomes its index (empty lines included).
void setlinenumbers(std::vector<barline>& lines);

// The position (1..12) of the text in "ABCDEFGJOHKR", compared exactly and case-sensitively
// as one piece; 0 when it does not occur. The empty text gives 1, "GJ" gives 7.
std::int16_t dimletterposition(std::string_view letter);

} // namespace tlv
