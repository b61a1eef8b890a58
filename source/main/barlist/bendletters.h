// The dimension letters each bend type uses, in the order its dimensions are prompted: a
// custom shape's own letters, else the built-in table by bend-type code, else the table by
// the type's leading number, else all twelve letters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The letter string of a bend type, never empty. The type is trimmed and cut to 3
// characters. A custom shape with letters (shapex12, trimmed) gives those. The built-in codes
// compare exactly, case included; the groups 37A-37C and 3A-3F/15 and the numeric table ignore
// case. Settings: parmline290 (T3), altbendnumbers (46, 35), sitecode101 (19), parmline287
// (36); the numeric table keeps the settings of its first use until a state reset.
std::string bendtypedimletters(std::string_view type);

// Every bend type the letter table names, each once: the explicit codes in table order, then
// T3 and 46 (decided by settings) and the numbers 1 to 37 the numeric table fills.
std::vector<std::string> bendtypedimlettercodes();

// The letters the type's length formulas use (tag length, dependent dimensions, bends): its
// letter string, and G for T3 while preference line 290 leaves G out of its prompts (its hoop
// adds G all the same).
std::string bendtypelengthletters(std::string_view type);

// True when n is 1..12 and the letter of dim[n] is in the type's letter string.
bool bendtypeusesletter(std::string_view type, std::int16_t n);

// The smallest index i, after < i <= 12, whose letter the type uses; 0 when none. A negative
// `after` is set to 0 first, in the caller's variable.
std::int16_t nextusedletterindex(std::string_view type, std::int16_t& after);

} // namespace tlv
