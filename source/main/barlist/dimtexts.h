// The printed text of one dimension of a bar line: counts in place of lengths for the bend
// types whose dimensions hold counts (arcs, spiral turns), and the hold marks of held
// dimensions.
#pragma once

#include "common/dimletters.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// The caller's printed text of dim[index] (index 1..12), or in its place the count and
// " Arcs" (type 9FX, J) or " trn" (T99, SP, SPS: D; SPR: A, B, D, F, J). The count is the
// length text of the dimension before its first "-" (the feet part in imperial mode; the
// whole number in metric mode), trimmed. The type is compared trimmed, exactly.
std::string bartypenotetext(std::string_view text, const benddims& dims, std::int16_t index, std::string_view type);

// Puts "FB" (hold value above 0) or "CR" (below 0) in front of the text when the dimension
// index is one of the two held dimensions (hold value 100 x first + second, its sign the
// kind). With the short form allowed, a text of 5 characters or more gets only "F" or "C".
void appendfbcrmark(std::string& text, std::int16_t dimension, std::int16_t holdvalue, bool shortform);

} // namespace tlv
