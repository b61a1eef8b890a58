// The tag length of a bar line: the out-to-out length of the bent bar, by one rule per
// bend-type code (a custom shape's stored formula overriding the built-in rule of its code;
// a code without a rule takes the sum of the positive dimensions among A to G), rounded to
// whole inches when the length-rounding option asks for it.
//
// Lengths are in the job's unit. Codes are compared trimmed of NULs and blanks, case kept
// ("t1" matches no rule); the 3A group is recognised in any case.
#pragma once

#include "common/dimletters.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tlv {

// The tag length of a line's bend type, dimensions and size-grade text: calctaglenbytype with
// the bar diameter of the size (bardiameterlen), then roundlengthifset. Nothing when a step
// fails (a sum beyond 32 bits, a loop count beyond 16 bits, a square root of a negative
// number); the caller keeps the line's tag length then.
std::optional<std::int32_t> calctaglen(std::string_view bendtype, const benddims& dims,
                                       std::string_view sizegrade);

// The unrounded tag length of the bend type for the dimensions and the bar diameter
// `bardiameter` (job's unit).
std::optional<std::int32_t> calctaglenbytype(std::string_view bendtype, const benddims& dims,
                                             double bardiameter);

// How far the tag length the bend type's rule gives may stand from the length of the bar it
// measures, in the job's unit: the rule's own rounding (none for a sum of whole dimensions, half
// a unit where it rounds, a unit where it cuts down, two where it rounds to 4), then the whole
// inch of the length-rounding option in an imperial job and the 5 mm of preference line 362 in
// a metric one, where they are on.
double taglengthrounding(std::string_view bendtype);

} // namespace tlv
