// Family tests of bend-type codes.
#pragma once

#include <string_view>

namespace tlv {

// The type, trimmed and upper-cased, is 25, 25B, 26, 26A, 26B or 26C.
bool is25or26type(std::string_view type);

} // namespace tlv
