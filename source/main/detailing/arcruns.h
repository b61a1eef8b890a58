// Lapped stock runs bent to a curve: a closed ring or an open arc covered with full stock
// bars lapped end to end and at most one short bar, after choosing a piece length short
// enough to bend to the curve and to ship.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <vector>

namespace tlv {

// The piece lengths tried for a curved run with stock `stock` (job's unit), in order: with
// the optimum-shearing size mode the stock and 18000 down to 6000; else by the stock in whole
// feet 20, 30, 40 or 60 the quarter-inch groups (converted), any other the stock itself.
std::vector<std::int32_t> arcpiecelengths(std::int32_t stock);

// Covers the curved run `run` (a ring's circumference, or an open arc with `openarc`, whose
// radius is `arcradius`) with bars of `stock` lapped by `lap`. First the stock may become a
// piece length near it (within 47.24 quarter inches, or 300 mm) that is not longer than the
// run and whose trial bar's arc height is within preference line 343's limit, or, unless
// `noquestion`, that the user agrees to ship straight. Then `full` is the largest n up to
// 9999 with n x stock - n x lap (plus one lap for an arc) not above the run (0 past 9999);
// a ring small enough to be one bar (its diameter within the limit, run plus lap within the
// stock) gets none. A rest above 0 is one short bar: the rest plus a lap (the rest alone for
// an arc without full bars). `totalfeet` is (short x shortlen + full x stock) / 48. A run
// longer than the stock chosen with a lap not shorter than it is refused (fcnstep_error,
// stockrunrefusal's text), as a straight stock run is.
void stockbarsforarc(std::int32_t run, std::int32_t& stock, std::int32_t lap, std::int32_t& full,
                     std::int32_t& shortcount, std::int32_t& shortlen, double& totalfeet,
                     const barline& functionline, bool openarc, std::int32_t arcradius, bool noquestion);

} // namespace tlv
