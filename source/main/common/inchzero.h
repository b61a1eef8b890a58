// The blanked inch zero of feet-inch texts some firms print ('12-06' as '12- 6').
#pragma once

#include <string>
#include <string_view>

namespace tlv {

// Every "-0" becomes "- "; a text without "-0" (or a metric length) comes back unchanged.
std::string blankinchzero(std::string_view text);

} // namespace tlv
