// The vertical bars of a rectangular column: their numbering around the section, their
// places, corners and second group, and the bar lines of one column lift with its laps,
// couplers, cranks, stopped and projecting bars and dowels for the column above.
#pragma once

#include "detailing/fcninputreaders.h"
#include "records/barline.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// One vertical bar of a section. Arrays of it are 1-based (element 0 unused).
struct colmbar {
    double x = 0, y = 0;            // centre, from the section's low-x and low-y faces
    std::int32_t belowbar = 0;      // in the column above: the lower bar lapping with it
    std::int32_t abovebar = 0;      // in the lower column: the bar above matched to it
    std::int32_t barsize = 0;
    std::int32_t barcase = 0;       // 1 laps, 2 stops below, 3 projects or lapped beside, 4 dowel
    std::array<std::array<double, 3>, 5> path{}; // points 1..4 (x, y, z) from the bottom end
    std::int32_t points = 0;
    double crankoffset = 0;
    bool corner = false;
    bool isbar2 = false;
    std::string label;
    bool crankflag = false;
    // The elevation where the crank begins; 0 for a bar that is not cranked.
    double crankstart() const { return crankoffset > 0 && points >= 4 ? path[2][2] : 0; }
};

// Places the n bars of `bars` (sized n + 1): N along each x face, M = (n - 2N) / 2 + 2 along
// each y face, centres at the clearance plus the tie's radius from the faces, evenly spaced
// or, with a W-beam designation and clear distance, by that distance from the corners.
// `qty2` (second-group bars) is cut to n - 4 and spread over the faces.
void colmbarsplace(std::vector<colmbar>& bars, bool imperiallengths, double X, double Y, double clearance,
                   std::int32_t& qty2, std::int32_t N, std::int32_t tiesize, const std::string& wbeam,
                   std::int32_t wbeamclear);
// Whether bar `bar` lies on face 1 (low y), 2 (high y), 3 (low x) or 4 (high x).
bool colmbaronface(int face, std::int32_t bar, std::int32_t n, std::int32_t N);
// The k-th bar visited: the corners, then each face from both ends inward; 0 past n.
std::int32_t colmbarvisitorder(std::int32_t k, std::int32_t n, std::int32_t N);
// The whole visiting order at once (element k - 1 the k-th bar visited).
std::vector<std::int32_t> colmbarvisitlist(std::int32_t n, std::int32_t N);

// The bar lines of one column lift into `lines` (1-based, handed in with one blank line,
// which stays when nothing is made), the lower column's records into `lower` for the tie
// zones. The second-group quantities (inputs 19 and 27) are cut in `in` as the layout cuts
// them. Sections with fewer than two bars a face, or with no bar size at all, make nothing; a
// section of more bars than the generated lines can hold stops with fcnstep_error first.
void colmbarsgenerate(std::vector<barline>& lines, std::vector<colmbar>& lower, std::vector<colmbar>& upper,
                      bool imperiallengths, colminputs& in);

} // namespace tlv
