// The change notice of the materials table (mattable, matcount). The lookups by code keep an
// index of the codes; every change of the table (a line's code, category or size system, its
// size, matcount) is followed by materials_changed(), and the next lookup builds the index
// again. The loaders do it through setmaterialcount; a state reset does it too.
#pragma once

#include <cstdint>

namespace tlv {

void materials_changed();
// The number of changes so far; an index built at another count is out of date.
std::uint64_t materials_generation();

} // namespace tlv
