// Metric lengths cut down to a multiple of 5 mm (preference line 362, `roundto5`): one
// value, the dimensions that hold counts and are never cut, and a whole bar line.
#pragma once

#include <cstdint>
#include <string_view>

namespace tlv {

struct barline;

// The largest multiple of 5 not above the value (1234 -> 1230, 1239 -> 1235, -3 -> -5).
// Below -2147483645 the multiple does not fit 32 bits: the value comes back unchanged.
std::int32_t roundto5down(std::int32_t value);

// True for the dimensions that hold turn counts or typed counts: D (4) of SP, SPS and T99;
// A, B, D, F and J (1, 2, 4, 6, 8) of SPR; J (8) of 9FX. The type is trimmed of NULs and
// blanks and compared exactly (case counts).
bool isroundexempt(std::string_view bendtype, int dimension);

// In metric mode only: taglen, cutlen and every dimension that isroundexempt does not name
// (for the line's typ) cut down to a multiple of 5. Imperial lines are left alone.
void roundlinemetric5(barline& line);

} // namespace tlv
