// Family tests of bend-type codes (types compared trimmed and upper-cased).
#pragma once

#include <string_view>

namespace tlv {

// The type is 25, 25B, 26, 26A, 26B or 26C.
bool is25or26type(std::string_view type);
// S-types (S followed by a number of 1 or more: S1, S9E; not SP, SR or S alone) and 37A, 37B,
// 37C.
bool isstypeor37abc(std::string_view type);
// T-types (T followed by a number of 1 or more, T99 excepted: T3A, not TR1) and B-types (B
// followed by a number 1 to 9, and B10, B13).
bool istorbtype(std::string_view type);

} // namespace tlv
