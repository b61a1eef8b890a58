// The dimension letters of bend types: their order in a bar line's `dim` and in print, their
// tag fields, the mirror dimension of a "-" entry, and the test of a custom letter order.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The letters of dim[1..12], in order.
inline constexpr std::string_view dimletterorder_text = "ABCDEFGJOHKR";
// The letters of the print slots 0..11, in order.
inline constexpr std::string_view dimletterprintorder_text = "RABCDEFGHKOJ";

// The twelve bend dimensions of a line, dim[1..12] = A B C D E F G J O H K R (lengths).
using benddims = decltype(barline::dim);

// The letter of dim[n], n 1..12; "" for any other n.
std::string dimletter(std::int16_t n);
// The letter of print slot k, k 0..11 (R first, then A..G, H, K, O, J); "" for any other k.
std::string templatedimletter(std::int16_t k);

// The tag field number of one capital letter: A-G 15-21, H 22, K 23, O 24, J 25, R 26;
// 0 for any other text (lower case and longer texts included).
std::int16_t dimletterindex(std::string_view letter);

// A dimension typed as "-" takes its mirror partner's value (B from D, C from E ... by bend
// type). True when a value was copied. For type 25, H = 2K (d = 10, H empty) or K = H / 2
// rounded (d = 11, K empty) is filled and the answer is false.
bool bendtypedimpick(std::int16_t d, barline& line);

// The text becomes trimmed and upper-cased; true when it is 12 characters holding each of
// the letters A B C D E F G J O H K R.
bool isdimletterset(std::string& text);

} // namespace tlv
