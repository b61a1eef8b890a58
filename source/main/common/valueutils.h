// Small value utilities: rounding up as the printouts and estimates do it, the even test,
// the text of a database value, and the backward search for one character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

// The whole number of x + 0.9999999, rounded down: 2 stays 2, 2 + 1E-8 is 2, 2.1 is 3,
// -2.5 is -2.
double roundup(double x);
// The number equals twice its half rounded down (0 and -4 are even, -3 is not).
bool iseven(std::int32_t number);

// A database value: no value stands for Null.
using dbvalue = std::optional<std::string>;
// "" for Null, else the value's text.
std::string nulltoempty(const dbvalue& value);
// nulltoempty with every double quote removed. It only tidies a value for display and
// comparison; it is no escaping for SQL or JSON.
std::string nulltoemptynoquotes(const dbvalue& value);

// The position (from 1) of the last `ch` at or before `position`; 0 when there is none.
// A position past the end searches the whole text.
int findcharbackward(int position, std::string_view text, char ch);

} // namespace tlv
