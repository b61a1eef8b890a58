// The colour vocabulary of jobs, releases, loads and tags: seven built-in colours and the ten
// user colours of the preferences, colour numbers and names, the drop-down list text, and the
// colour values printouts and tags draw with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// A colour value is the platform's 24-bit colour number: red + 256 * green + 65536 * blue.
using colourvalue = std::int32_t;

// Colour numbers: 1 to 7 the built-in colours, 8 to 17 the user colours 1 to 10.
// The name of colour n: "Black" .. "Yellow" for 1 to 7; the first field of user colour n - 7
// for 8 to 17 (empty when that user colour is blank); a single blank for any other number.
std::string colourname(int16_t n);

// The number (as text, "2") of the first colour 0..17 whose name is `name` (sametext); ""
// when the name is blank or names no colour.
std::string colournumbertext(std::string_view name);

// 1 to 7 for the built-in names ("BLACK" .. "YELLOW", trimmed, any case); 0 for any other
// name, user colours included.
int16_t colourindex(std::string_view name);

// The tag palette, by colour number: 2 to 7 their colours, black for 1 and any other number.
colourvalue colourrgb(int16_t n);

// The printout palette, by name (trimmed, any case): GREEN, PURPLE, BLUE, ORANGE, YELLOW,
// BROWN, RED, BLACK, WHITE; black for any other name.
colourvalue namedcolourvalue(std::string_view name);

// A user colour of that name (red, green, blue from its fields 2 to 4, each limited to 0..255)
// before the printout palette: a user colour named like a built-in one replaces it.
colourvalue colourvaluebyname(std::string_view name);

// colourvaluebyname of the name, or of "BLACK" when everything prints in black.
colourvalue printcolourvalue(std::string_view name);

// Fills `text` with the drop-down list: two blanks and a tab (the empty choice), then each
// colour name 0..17 that is not blank followed by a tab.
void colourlisttext(std::string& text);

} // namespace tlv
