/*
 * Returns one fixed notice, whatever lines or job number it gets.
 */
#include "printouts/longestbar.h"

namespace tlv {

std::string longestbarsummary(const std::vector<barline>&, std::string_view) {
    return "The longest-bar summary is not available in this version of Talvern yet.";
}

} // namespace tlv
