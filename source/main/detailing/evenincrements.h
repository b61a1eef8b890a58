// Even increments of a varying-bar group: for chosen dimension letters the user gives a fixed
// step in inches and fractions of an inch, and the intermediate bars take the shortest bar's
// value plus a whole number of steps instead of an even share of the difference.
#pragma once

#include "records/barline.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tlv {

// The steps by dimension position 1..12 (A B C D E F G J O H K R), in quarter inches; 0 none.
// Element 0 unused.
extern std::array<std::int32_t, 13> evenincrements;

// Reads an answer such as "A= 1  1/2 , B=1 , G=2 " into evenincrements (cleared first);
// `given` is true when at least one step above 0 was read.
void evenincrementsread(std::string_view answer, bool& given);

// Asks the steps for a group whose first bar is `first` (only for a bent bar, and only while
// preference line 356 is Y; otherwise `given` is false and the steps stay as they were).
void evenincrementsask(const barline& first, bool& given);

// Rewrites the intermediate bent bars 2..count-1 of the generated group (final order, merged)
// with the steps: the base is the shortest bar (line 1, or line `count` when longest first).
void evenincrementspass(std::vector<barline>& lines, std::int32_t count, bool longestfirst);

} // namespace tlv
