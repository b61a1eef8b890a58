// The extra dimension of the looped shapes (the 3A family and S4A to S4C) in their standard
// form, which the tag-length formulas add and the group dimension check subtracts.
#pragma once

#include "common/dimletters.h"

#include <cstdint>
#include <string_view>

namespace tlv {

// True for a 3A-family or S4-group type in its standard form: R is 96 in imperial mode (a
// plain 2 typed in feet) or 2 in metric mode, and F and G are both 0.
bool specialtypeextraallowed(std::string_view type, const benddims& dims);

// When specialtypeextraallowed: E for "S4B", D for "S4C", K for "3A", "3B", "3C", "3F" and
// "15" (types compared exactly once trimmed); 0 otherwise (S4A, 3D and every other type).
std::int32_t getspecialtypeextradim(std::string_view type, const benddims& dims);

} // namespace tlv
