// Helpers of the bar-code leg sequences and the bender code string: which bend types and
// bar sizes get a bar code, temporary leg lengths in a tag's dimension fields, arc legs
// masked with "*", and the leg plans of the special shapes S28 and S29 and of the end-hook
// codes.
#pragma once

#include "bender/legplan.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// True when the bend type has a bar-code geometry: a custom shape whose leg formulas all
// have a turn of 1 or more (a custom shape is tested before any list), one of the built-in
// types (upper-cased, NULs and blanks trimmed), SP and T99, STR and the blank type while
// preference line 328 is on, or a letter code of a special item (exact case).
bool bendtypehasbcgeometry(std::string_view bendtype);

// True when the bar size gets bar codes: the list of preference line 329 is blank, or one of
// its first 20 items is the tag's imperial bar number (the digits of the size text; in a
// metric size mode their imperial number). A blank item ends the list; an item that is not
// a number matches nothing.
bool bcsizeinlist(std::string_view sizetext);

// Puts a leg length (quarter inches or millimetres; every 16-bit length is taken) into the
// dimension field of a letter and gives back the field's old text. With barcodestdformat: the letter, feet in 3 digits,
// inches in 2, the quarter digit ('R005032' for 254); otherwise the letter and 6 digits
// ('R000254'). A length the readers could not take back (1000 feet or more, or below 0, in
// the feet-inch form), an unknown letter or a field the array does not hold changes nothing.
std::string putleglength(std::string_view letter, std::int32_t length, std::vector<std::string>& tagfields);

// Every occurrence of each character of `letters` in the text becomes "*".
void maskcharswithstar(std::string& text, std::string_view letters);

// The plan of S28 and S29: legs ABCDEG, five bends of turn 1, the ends 135 (S28) or 180
// (S29), bend 2 θ(C,H), bend 4 90 - θ(D,R), bend 3 θ(D,R) + (90 - θ(C,H)). Any other type
// leaves the plan alone.
void bcgeoms28s29(std::string_view bendtype, legplan& plan, const std::vector<std::string>& tagfields);

// The plan of an end-hook code (exact case): E legs BC 090, G GT GP AG 180, M MT ABG 090 090,
// N AB 180, W BC 135; turns 1. Another code keeps the caller's legs, with every turn "1" and
// every angle "000".
void bcgeomendhook(std::string_view code, legplan& plan);

} // namespace tlv
