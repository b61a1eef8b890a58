// The diameter of a bar size for the detailing functions, with the length unit and the size
// system given by the caller (the job's imperialmode and imperialsizes as a rule).
#pragma once

#include <cstdint>

namespace tlv {

// In the length unit, not rounded: imperial lengths, imperial sizes n / 8 x 4 quarter
// inches; imperial lengths, metric sizes n x 0.03937 x 4; metric lengths, imperial sizes
// n / 8 x 25.4 mm; metric lengths, metric sizes n mm.
double barsizetodiameterlen(std::int32_t size, bool imperiallengths, bool imperialsizes);
// The same diameter in inches for imperial lengths, in millimetres for metric ones.
double barsizediameter(std::int32_t size, bool imperiallengths, bool imperialsizes);

} // namespace tlv
