// The bend deduction of a bar line in the job's length unit: cut length = tag length less the
// deduction. The unit layer around the bend count (bending/bendcount.h), which works in
// inches with imperial bar numbers: sizes and lengths go in converted, the answer comes back
// in the job's unit; the spiral types are exempt, and preference line 153 turns every
// deduction off.
#pragma once

#include "common/dimletters.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tlv {

// The deduction of a line: its bend type (the stored field; compared trimmed, so SP, SPS and
// T99 give 0 at once and leave `bends` alone), its size number in the job's size mode, its
// dimensions and its tag length, both in the job's unit.
// - The size number becomes, in the caller's variable, the imperial bar number (soft or hard
//   metric sizes), or in the optimum-shearing size-code mode the size code's position.
// - `length` receives the working length: in quarter inches (converted from millimetres in
//   metric mode), rounded to the inch by the bend count in imperial mode. Callers pass a
//   scratch copy.
// - `bends` receives the number of bends.
// Nothing when the computation fails or the deduction does not fit 16 bits; the caller then
// leaves the cut length as it was.
std::optional<std::int16_t> calclinebd(std::string_view bendtype, std::int16_t& size, benddims& dims,
                                       std::int32_t& length, std::int32_t& bends);

// The deduction in the bend count's units (half inches; the job's unit in the size-code
// mode) of a size and length already converted: the type trimmed and padded to 3 characters,
// the bending class kept from the last call. 0 with preference line 153, the bends still
// counted. Called by calclinebd.
std::optional<double> lookupbenddeduct(std::string_view bendtype, std::int16_t size, benddims& dims,
                                       std::int32_t& length, std::int32_t& bends);

} // namespace tlv
