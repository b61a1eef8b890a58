// Running totals of the tags printed in tag style 4 runs, by kind, kept in the text file
// C:\tagcount.TXT: line 1 the date the file was made and the heading, lines 2 to 5 the
// counts of shear black, shear epoxy, customer black and customer epoxy tags.
#pragma once

#include "store/storeresult.h"

#include <cstdint>
#include <string_view>

namespace tlv {

inline constexpr const char* tagcountfilepath = "C:\\tagcount.TXT";

// Adds 1 to the count of kind 1 to 4, only while the run's tag style is 4 (`tagrunstate4`);
// makes the file first when it is missing. The file is read and written under its lock
// (C:\tagcount.LCK), so counts of two copies of the program on one drive C: add up. Other
// kinds do nothing. A failed write leaves the file as it was and says why.
store_result bumptagcount(std::int16_t kind);

// The kind of a tag: 1 shear or 3 customer, plus 1 when the release's material code (trimmed)
// begins with "7" or "1" (epoxy).
std::int16_t tagcountkind(bool customer, std::string_view materialcode);

} // namespace tlv
