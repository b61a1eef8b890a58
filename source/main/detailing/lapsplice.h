// Lap-splice lengths: the short codes typed in place of a length ("11C", "AT13",
// "11BO28E": an optional imperial bar size, the class A, B or C, for A and B the position
// T or O, the case 1 or 2 and the concrete strength 3 to 8 thousand psi, an optional final E
// for epoxy), the test that a text is one, and the built-in table of tension and compression
// lap-splice lengths they stand for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// The parts of a code, each empty when absent: the size number (3 to 18, no blanks), the
// class letter, the position letter, the case digit, the strength digit and the epoxy mark
// "E". Reading stops at the first part that does not fit; what follows the strength digit
// and a final letter other than E are ignored.
struct lapspecparts {
    std::string size, lapclass, position, lapcase, strength, epoxy;
};
lapspecparts lapspecparse(std::string_view text);

// True when the text (any case, blanks allowed) is a complete code: A or B with position,
// case and a strength of 3 to 8, or C alone or after a size of 3 to 11. "LAP?" shows the
// lap-splice note and gives false.
bool islapspec(std::string_view text);

// The lap length of a code for a bar of `size` (a size number of the job's size mode; a size
// written in the code wins and is an imperial bar number), epoxy when `epoxy` or the code's
// E says so, in the job's length unit (inches x 4, or x 25.4 rounded to whole millimetres).
// 0 when the table has no length for it: not a code, a strength outside 3 to 8, a size other
// than #3 to #11, #14 and #18, a compression lap of #14 or #18.
std::int32_t laplenfromtable(std::string_view text, std::int16_t size, bool epoxy);

// The same in inches, before the unit conversion.
std::int32_t laplenfromtableinches(std::string_view text, std::int16_t size, bool epoxy);

} // namespace tlv
