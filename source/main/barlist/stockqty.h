// The stock quantity calculator: how many stock-length bars a number of lapped bar runs
// need, asked for when "QS" is typed into a line's quantity.
#pragma once

#include "records/barline.h"

#include <cstdint>

namespace tlv {

// The quantity the calculator hands back to the line processor, which puts the line's
// present quantity here before the call and takes it back into `qty` after it.
extern std::int32_t qtycalcresult;

// Asks for stock length, lap length, number of runs and length of one run (defaults: the
// stock and lap of the line's bar size from stklaptable, one run, "9000-0"; the lap may be
// typed as a length code) and sets qtycalcresult to runs x the full bars of a run, plus the
// last bars of all runs cut together from stock bars (rounded up). Anything but four values,
// a stock or run length not above 0, fewer than one run, or a run that takes no bar sounds
// the error sound and leaves qtycalcresult as it was.
void stockqtycalc(const barline& line);

} // namespace tlv
