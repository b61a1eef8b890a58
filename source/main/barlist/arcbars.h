// Arc bars: a type 9 bar whose radius and length are large enough for its size may ship
// straight and be bent on site; an arc bar (9, 37, 9A, the ring T3) higher than the maximum
// bar width (preference line 343) is split into shorter arc pieces joined by laps.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string_view>

namespace tlv {

// The most pieces a split may give; a bar that would need more stays unsplit.
inline constexpr std::int32_t maxarcpieces = 100;

// Turns a qualifying type 9 line into a straight bar of the same tag length (cut length and
// dimensions 0, no bend type), after asking when `ask` (the question led by `prefix`).
void asktype9shipstraight(barline& line, bool ask, std::string_view prefix);

// Splits an arc line higher than the limit: quantity times the pieces, dimensions and lengths
// of one piece, bend type 9. `lap` is -1 until a lap is chosen; the routine then asks for one
// (the standard lap of the size, or K or G of a ring, offered) and hands it back. With `ask`
// the user is asked first. An empty lap answer leaves the line as recomputed; a bar that
// would need more than maxarcpieces pieces stays unsplit, and the user is told.
void arcbarsplit(barline& line, bool ask, std::int32_t& lap, std::string_view prefix);

} // namespace tlv
