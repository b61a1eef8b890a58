// Printed texts of bar-line dimensions.
#include "barlist/dimtexts.h"

#include "common/lengthtext.h"
#include "common/text.h"

#include <cstdlib>

namespace tlv {

// Builds the printed form of a dimension in two independent steps: one swaps a length for a count
// with its unit on certain bend types, the other puts a hold mark in front of a text.
std::string bartypenotetext(std::string_view text, const benddims& dims, std::int16_t index, std::string_view type) {
    if (index < 1 || index > 12) return std::string(text);
    const std::string t = trimvalue(type);
    const char* unit = nullptr;
    if (t == "9FX" && index == 8) unit = " Arcs";
    else if ((t == "T99" || t == "SP" || t == "SPS") && index == 4) unit = " trn";
    else if (t == "SPR" && (index == 1 || index == 2 || index == 4 || index == 6 || index == 8)) unit = " trn";
    if (!unit) return std::string(text);
    std::string count = lengthtotext(dims[index]);
    // "12-0" becomes "12"; a dash in first place is not a separator, so such a text stays whole.
    if (const auto dash = count.find('-'); dash != std::string::npos && dash > 0) count.resize(dash);
    return trimvalue(count) + unit;
}

void appendfbcrmark(std::string& text, std::int16_t dimension, std::int16_t holdvalue, bool shortform) {
    if (holdvalue == 0) return;
    std::string mark = holdvalue > 0 ? "FB" : "CR";
    // The sign is removed before the split, since / and % would keep it: -203 holds dimensions 2
    // and 3 and marks them "CR".
    const int held = std::abs(static_cast<int>(holdvalue));
    if (dimension != held / 100 && dimension != held % 100) return;
    if (shortform && text.size() >= 5) mark.resize(1);
    text = mark + text;
}

} // namespace tlv
