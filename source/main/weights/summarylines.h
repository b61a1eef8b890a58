// Summary texts of the list printouts that the tag run's load list shares: the accessories
// text of one line and the labour codes used in a range of lines.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// The accessories text of a line: "Accessories: " and the signed total pieces (unless
// `tagform`, or the pieces are 0), the units and the description; with preference line 612
// seven blanks stand before each part instead of the label. With `showweight` and an
// accessory weight: " (", the weight and " LBS)", or the weight x 0.4536 rounded down and
// " KG)" when the printed units are metric (`jobunits` in a metric job, or not `jobunits`
// in an imperial job).
std::string accessorylinetext(const barline& line, bool jobunits, bool showweight, bool tagform);

// "THREADING/LABOR:  " and, for each distinct labour code of lines first to last (in order of
// first appearance, compared trimmed and case-blind), the code, " = " and its size name,
// joined by ",  "; empty when no line has one. Indexes outside the array are skipped.
std::string threadlaborsummary(const std::vector<barline>& lines, std::int32_t first, std::int32_t last);

} // namespace tlv
