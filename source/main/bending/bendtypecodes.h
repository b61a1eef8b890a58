// What a bend-type code is: a custom shape, a type the program can compute, a letter code of
// a special item; and whether a bar line carries recut data. Codes are up to 3 characters;
// none of these changes its argument.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The index (from 1) of the custom shape (shapetable) whose shapetype is the code, trimmed
// and without regard to case; 0 for none and for a blank code.
std::int32_t findcustomshape(std::string_view code);

// True for a custom shape, a numeric type that rounds (halves to even) into 1-27, 32-37,
// 41-48 or 71-72, one of the 280 standard codes (exact case), a 3A-group type or a letter
// code. Blanks and NULs around the code do not count.
bool isknownbendtype(std::string_view code);

// Every built-in code isknownbendtype accepts, once each and sorted: the whole numbers of the
// numeric ranges, the standard codes, the 3A group and the letter codes (custom shapes aside).
std::vector<std::string> builtinbendtypecodes();

// True for one of the 46 letter codes of special items (exact case, trimmed).
bool isletterbendcode(std::string_view code);

// True when the line has a recut code, a shipped length or a shipped quantity.
bool isrecutline(const barline& line);

} // namespace tlv
