// The custom bend-shape table: the shapes of the bend-shape file, loaded at start-up, read
// by the bend-type engine, the dimension letters, the bend pictures and the bender data.
#pragma once

#include "records/shaperec.h"

#include <vector>

namespace tlv {

// 1-based: shapetable[1] is the first shape, element 0 is not used. Until a load fills it
// (and after a state reset) it holds one empty shape, which matches no bend type.
extern std::vector<shaperec> shapetable;

// The index of the last shape (0 when the table holds no element past 0).
int shapetablecount();

} // namespace tlv
