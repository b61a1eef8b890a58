// Running totals of the tags printed in tag style 4 runs, by kind, kept in the text file
// C:\tagcount.TXT: line 1 the date the file was made and the heading, lines 2 to 5 the
// counts of shear black, shear epoxy, customer black and customer epoxy tags.
#pragma once

#include "store/storeresult.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tlv {

inline constexpr const char* tagcountfilepath = "C:\\tagcount.TXT";

// Adds `n` (tags that printed) to the count of kind 1 to 4, only while the run's tag style is
// 4 (`tagrunstate4`); makes the file first when it is missing. The file is read and written
// under its lock (C:\tagcount.LCK), so counts of two copies of the program on one drive C: add
// up. Other kinds, and n below 1, do nothing. A failed write leaves the file as it was and says
// why.
store_result bumptagcount(std::int16_t kind, std::int32_t n = 1);

// The tags of each kind (1 to 4) that printed in one go, each kind's count raised once; a
// count that could not be raised is said.
void bumpprintedtagcounts(const std::array<std::int32_t, 5>& printed);

// The kind of a tag: 1 shear or 3 customer, plus 1 when the release's material code (trimmed)
// begins with "7" or "1" (epoxy).
std::int16_t tagcountkind(bool customer, std::string_view materialcode);

} // namespace tlv
