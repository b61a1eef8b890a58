// The pitch count of the looped shapes (3A family and S4 group), also read back from the
// dimension texts of a tag's fields.
#pragma once

#include "common/dimletters.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// Reads the twelve dimensions from a tag field array (1-based; a field beyond its end reads
// as empty) with parselength - in the fixed bar-code form '12063' while barcodestdformat is
// on - and gives checkgroupdims of them. The fields are not changed.
std::int32_t dimsfromtext(std::string_view type, const std::vector<std::string>& tagfields);

// The pitch count of a 3A-family or S4-group line: how many pitches J the free length of O
// holds (3A family one more), 0 when J is 0, when it does not divide the free length, or for
// any other type.
std::int32_t checkgroupdims(std::string_view type, const benddims& dims);

} // namespace tlv
