// The ties of one column lift: every tie as a row of a tie table (its height above the
// finished floor, its offset, its zone's spacing and zone code), and the note of a group of
// ties by its zone code.
#pragma once

#include "detailing/colmbars.h"
#include "detailing/fcninputreaders.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// One tie. Zone codes: 0 column body, 1 below the crank (or the beam or slab above), 2 over
// the second bars' lap, 3 over the first bars' lap, 4 bottom ties, 5 over a coupler, 6 over
// the crank, 7 in the beam or slab above, 8 alignment ties.
struct colmtierow {
    double height = 0, offset = 0, spacing = 0, zone = 0, count = 0;
};

// Appends the ties of the lift to `rows` (it may start the table again for a bottom zone)
// from the column inputs as the bar generator left them and its lower-column bar records
// (1-based), which give the crank.
void colmtiezonescompute(const colminputs& in, const std::vector<colmbar>& bars, std::vector<colmtierow>& rows);

// Orders the rows by height (the first of equal heights first) and adds each row's count to
// the nearest row before it with a count when both have the same offset, spacing and zone,
// leaving it 0; a row of another kind in between stops the joining.
void colmzonesmerge(std::vector<colmtierow>& rows);

// The note of a zone's ties: `tieword` ("TIES" or "STIRRUPS", its first four letters used)
// by zone code; alignment ties in metric lengths get their spacing cut to a multiple of 5 mm.
void colmnotetext(std::int16_t zone, const std::string& tieword, std::string& note, std::int32_t& spacing,
                  bool nocrank, std::int32_t zonetiespacing);

} // namespace tlv
