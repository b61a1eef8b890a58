// The one-line summary of the longest bar of a list that the work order and the load list
// print in their headers. Its maker belongs to the estimating totals, which do not have it
// yet: until then the text says so, and the printouts print it as it comes.
#pragma once

#include "records/barline.h"

#include <string>
#include <string_view>
#include <vector>

namespace tlv {

std::string longestbarsummary(const std::vector<barline>& lines, std::string_view jobnumber);

} // namespace tlv
