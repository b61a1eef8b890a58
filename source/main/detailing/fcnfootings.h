// The footing and column branches of the function-code generator: spread footings (FPAD),
// continuous footings (FCON) and columns (COLM). Each appends its lines to the frame and
// leaves the common tail to it.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

struct fcnframe;

// The lines of one spread footing: a comment line naming it into the element after
// `linecount`, then the bottom and top mats each way as lapped runs (a square footing's
// bars serve both ways: one direction, quantities doubled) and one line of standees. The
// footing line gets its missing clearances and, from the mat counts, its qty.
void fpadbarsgenerate(barline& functionline, std::vector<barline>& lines, std::int16_t& linecount);

void fcnfpadbranch(fcnframe& frame); // FPAD: spread footing
void fcnfconbranch(fcnframe& frame); // FCON: continuous footing
void fcncolmbranch(fcnframe& frame); // COLM: column bars and tie zones

} // namespace tlv
