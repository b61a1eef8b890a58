// The lines of several bar lists read into one array.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// Reads every list named in names[1..] (element 0 is not used; blank names are passed over)
// from the bar-list folder of the current mode, by the file-name part of the name, and
// appends its lines that are not empty to `lines`, which starts as one empty line (1-based).
// `count` is the number of lines appended. Each read loads the list's header into curjobline
// and currelline, so they hold the last list's header afterwards. A missing list adds nothing.
void loadbarlistsmerged(const std::vector<std::string>& names, std::vector<barline>& lines,
                        std::int32_t& count);

} // namespace tlv
