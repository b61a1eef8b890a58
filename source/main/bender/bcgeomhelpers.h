// Helpers of the bar-code leg sequences and the bender code string: the leg plans of the
// special shapes S28 and S29 and of the end-hook codes.
#pragma once

#include "bender/legplan.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The plan of S28 and S29: legs ABCDEG, five bends of turn 1, the ends 135 (S28) or 180
// (S29), bend 2 θ(C,H), bend 4 90 - θ(D,R), bend 3 θ(D,R) + (90 - θ(C,H)). Any other type
// leaves the plan alone.
void bcgeoms28s29(std::string_view bendtype, legplan& plan, const std::vector<std::string>& tagfields);

// The plan of an end-hook code (exact case): E legs BC 090, G GT GP AG 180, M MT ABG 090 090,
// N AB 180, W BC 135; turns 1. Another code keeps the caller's legs, with every turn "1" and
// every angle "000".
void bcgeomendhook(std::string_view code, legplan& plan);

} // namespace tlv
