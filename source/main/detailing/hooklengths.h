// The standard length of a hook or tie end: the value a hook dimension of a bend type takes
// when nobody types it, for a bar size in the current job's size mode and length unit.
// Settings read: imperialsizes, hardmetricsizes, imperialmode (app); parmline277 (metric
// lengths from the quarter-inch tables), parmline359 (hard-metric tables), parmline388
// (quarter inches added to every 180-degree hook).
#pragma once

#include <cstdint>
#include <string_view>

namespace tlv {

// The standard length of dimension `dimension` (1..12 = A B C D E F G J O H K R) of the bend
// type (trimmed of blanks and NULs; a bend type or one of the selector codes "1", "2", "S1",
// "S3", "S4", "S8", "T1", "T2", "T5") for the bar size, in the job's length unit. `seismic`
// picks the seismic 135-degree hook and H length. 0 when the letter has no standard hook for
// the type, when the size is not in the table of its hook kind, for a dimension outside
// 1..12, or when the length does not fit 16 bits.
std::int16_t hooklenforsize(std::int16_t dimension, std::string_view bendtype, std::int16_t size,
                            bool seismic);

} // namespace tlv
