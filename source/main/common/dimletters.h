// The dimension letters of bend types: their order in a bar line's `dim`, their tag fields,
// dimensions read back from tag fields, the pitch count of the looped shapes (3A family and
// S4 group), the mirror dimension of a "-" entry, and the test of a custom letter order.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The letters of dim[1..12], in order.
inline constexpr std::string_view dimletterorder_text = "ABCDEFGJOHKR";

// The twelve bend dimensions of a line, dim[1..12] = A B C D E F G J O H K R (lengths).
using benddims = decltype(barline::dim);

// The tag field number of one capital letter: A-G 15-21, H 22, K 23, O 24, J 25, R 26;
// 0 for any other text (lower case and longer texts included).
std::int16_t dimletterindex(std::string_view letter);

// Reads the twelve dimensions from a tag field array (1-based; a field beyond its end reads
// as empty) with parselength - in the fixed bar-code form '12063' while barcodestdformat is
// on - and gives checkgroupdims of them. The fields are not changed.
std::int32_t dimsfromtext(std::string_view type, const std::vector<std::string>& tagfields);

// The pitch count of a 3A-family or S4-group line: how many pitches J the free length of O
// holds (3A family one more), 0 when J is 0, when it does not divide the free length, or for
// any other type.
std::int32_t checkgroupdims(std::string_view type, const benddims& dims);

// A dimension typed as "-" takes its mirror partner's value (B from D, C from E ... by bend
// type). True when a value was copied. For type 25, H = 2K (d = 10, H empty) or K = H / 2
// rounded (d = 11, K empty) is filled and the answer is false.
bool bendtypedimpick(std::int16_t d, barline& line);

// The text becomes trimmed and upper-cased; true when it is 12 characters holding each of
// the letters A B C D E F G J O H K R.
bool isdimletterset(std::string& text);

} // namespace tlv
