// Status tests of a bar line's F field (tagged, suspended) and the list of the distinct bend
// pictures a range of lines needs, for the bend-type sheet printed with a bar list.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The F field, trimmed and without regard to case, is "T" (tagged) / "S" (suspended).
bool istcode(std::string_view fab);
bool isscode(std::string_view fab);

// For each bent line of first..last with a quantity above 0, its picture name
// (bendpicturevariant of the bend type and labor code; mode 2 list pictures when
// `listpictures`, else 3 CAD blocks): the first such name goes into element 1 of `pictures`
// (1-based, grown when needed), every later one is appended unless some element already holds
// it (sametext). Elements the caller put beyond the first stay and count as present.
void collectbendpictures(const std::vector<barline>& lines, std::int16_t first, std::int16_t last,
                         std::vector<std::string>& pictures, bool listpictures);

} // namespace tlv
