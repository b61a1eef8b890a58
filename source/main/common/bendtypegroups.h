// The bend-type groups several rules test (types compared trimmed and without regard to
// case), and the curved-bar type of the shop's bend numbering.
#pragma once

#include <string>
#include <string_view>

namespace tlv {

// "3A", "3B", "3C", "3D", "3F", "15".
bool isbendtype3group(std::string_view type);
// "S4A", "S4B", "S4C".
bool isbendtypes4group(std::string_view type);
// "37A", "37B", "37C".
bool isbendtype37group(std::string_view type);
// The curved types "37" and "9A".
bool isbendtype37or9a(std::string_view type);
// "9A" with the alternative bend numbering (altbendnumbers), else "37".
std::string curvedbartype();

} // namespace tlv
