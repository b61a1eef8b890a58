// The length conversion chart of the bar-list screen's Convert button.
#pragma once

#include <string>
#include <string_view>

namespace tlv {

// One chart line per comma-separated entry (at most 20), each followed by CR LF CR LF: an
// entry with neither "." nor "-" is millimetres ("300 mm  =   0-11 3"), any other feet-inches
// ("1-6  =     457 mm"), an ending "1/8", "3/8", "5/8" or "7/8" adding its eighths.
std::string lengthconversionchart(std::string_view answer);

} // namespace tlv
