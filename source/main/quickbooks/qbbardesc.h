// The words a QuickBooks document gives a bar line (Stock, Straight, Stirrup, Corner Bars ...
// with size and length or bend dimensions, at most 50 characters), and the name of the kind
// of document the settings make.
#pragma once

#include "records/barline.h"

#include <string>
#include <string_view>

namespace tlv {

// The description of one bar line; empty for a line that is neither an accessory with a
// material, a rebar line nor of weight factor L.
std::string qbibarlinedescription(const barline& line);
// Trailing blanks off; a text longer than 49 characters cut after its last blank at
// position 49 or before (at 49 when there is none), padded to 49 and marked with "~".
std::string qbcutdescription(std::string_view text);
// "Sales Order", "Estimate" or "Invoice".
std::string qbidocumentkindname();

} // namespace tlv
