// The bend types whose dimensions may be typed as angles ("30<"), and those for which "="
// alone stands for "45<" (these take angle entries as well).
#pragma once

#include <string_view>

namespace tlv {

// The type, trimmed and upper-cased, is one of the bend types that accept an angle entry.
bool isangledimbendtype(std::string_view type);
// The type, trimmed and upper-cased, is one of the bend types for which "=" means "45<".
bool iseq45bendtype(std::string_view type);

} // namespace tlv
