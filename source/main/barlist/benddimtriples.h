// The right triangles of a bend type: for triangle n (1..5) the dimension positions (1..12
// in "ABCDEFGJOHKR") of its inclined leg and of the leg's two offsets, which the line check
// tests against each other.
#pragma once

#include <cstdint>
#include <string_view>

namespace tlv {

// All three 0 when the type has no triangle n. A custom shape's triangle letters (shapex3)
// come first; else the built-in table (type trimmed and upper-cased). Settings read:
// altbendnumbers, sitecode101.
void benddimtriple(std::string_view type, std::int32_t n, std::int32_t& leg, std::int32_t& offset1,
                   std::int32_t& offset2);

// The first triangle of the type, from number start up to 5, whose second or third position
// is dim (the leg itself is never compared); false with all three 0 when there is none.
bool findbenddimtriple(std::string_view type, std::int32_t start, std::int32_t dim, std::int32_t& a,
                       std::int32_t& b, std::int32_t& c);

} // namespace tlv
