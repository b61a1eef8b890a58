// Whether the optimum-shearing program's size codes are read as imperial lengths.
#pragma once

namespace tlv {

// True when the size-code mode (parmsossizemode) and the imperial length mode are both on
// and neither site code 101 nor 102 is set.
bool ossizecodeimperial();

} // namespace tlv
