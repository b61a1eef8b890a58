// Small readers of a leg text and a size table: the bend-angle note the tag run prints, the
// leg text without its straight continuations (the bender string), and a rate by bar size.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// The note of a tag's bend angles: fixed notes for 9FX ("Arcs ", the leg text, " Others 90"),
// S4A, the B and hook families and SPS; "" for a blank leg text; otherwise the angles of the
// leg codes without leading zeros, joined by "-", the last dropped when it is 0 and not the
// only one ("90-135" for 090 135 000; "90-57" for 090 057). A single arc leg adds a 0.
std::string bendanglenote(std::string_view legtext, std::string_view bendtype);

// The leg text without its leg codes of angle 000, the last code and the closing text kept.
std::string dropzeroanglelegs(std::string_view legtext);

// A table of values by bar size (2 to 18), column (1 the value, 2 the code) and row (1 to 5).
using ratetable = std::array<std::array<std::array<double, 6>, 3>, 19>;

// The value of the first row whose code for the size is `code`, capped at 32000; 0 unless
// kind is 1, the code above 0 and the size 2 to 18, and 0 when no row has the code.
std::int16_t ratebysizelookup(std::int32_t kind, std::int32_t size, std::int32_t code, const ratetable& table);

} // namespace tlv
