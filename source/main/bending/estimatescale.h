// The mark-up of an estimate line by a weight factor: the line is changed so that its weight
// becomes the factor times its present weight.
#pragma once

namespace tlv {

struct barline;

// In estimating mode, for a line that is no comment line. A plain line scales its tag
// length, or (without one) its times multiplier when that exceeds the quantity, else its
// quantity. A function-code line scales the inputs of its function that set its size (areas
// by the square root of the factor, lengths and counts by the factor); when the new weight
// misses the target by more than one weight unit, one corrected factor is tried and the
// closer result kept. Every scaled value is rounded (half to even); a value whose result
// does not fit 32 bits, or a square root of a negative factor, is left as it was. Finally
// lineweightlbs becomes the line's weight, rounded (kept while the weight is not known).
// False when some value was left so: the line did not take the factor whole (a command over
// many lines tries each on a copy first, and refuses the range).
bool scalefcnlineweight(barline& line, double factor);

} // namespace tlv
