// The services of a PANL line's openings: the diagonal bars at their corners (the dialog
// that spreads a total over the corners, the bar of one corner, the list of all of them) and
// the note texts of the extra bars and of bars on each face.
#pragma once

#include "records/barline.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// The diagonal bars the user asked for at each corner (opening 1-6, corner 1 lower left, 2
// upper left, 3 upper right, 4 lower right) and whether the dialog ran for this line.
struct panldiagchoices {
    bool panldiagasked = false;
    std::array<std::array<std::int32_t, 5>, 7> panldiagcornerqty{};
};

// The note of an extra-bar kind ("OPG #1 HORIZ EXTRA" for 64 ... "OPG #6 VERT EXTRA" for
// 131072); any other kind leaves the text as it is.
void opgextrabitname(std::int32_t kind, std::string& text);
// "3EF" for 6: half of an even count above 0 and "EF"; else empty.
std::string eachfacetext(std::int32_t count);

// Asks, opening by opening, how many of `total` diagonal bars go to each corner, until the
// corners add up to the total or the user takes their sum as the new total (which is then
// written into input 29 of the line). Nothing is asked when `total` or `openings` is 0. After
// 100 refused answers to the choice question it gives up, keeping the total.
void panldiagbarsask(barline& line, std::int32_t openings, std::int32_t& total, panldiagchoices& choices);

// The diagonal bar at corner `corner` of opening `opening` into `bar` (szgr, taglen and, when
// it must bend to stay inside the panel, type 3 with C D E H K and the note "OPG#n-LLC");
// `r` and `s` the vertical and horizontal half-lengths cut off. Nothing for an opening whose
// width is below 1.
void panldiagbarmake(const barline& line, barline& bar, int opening, int corner, std::int32_t size,
                     std::int32_t& r, std::int32_t& s);

// Adds the diagonal bars of every corner of every opening to the 1-based list (element 1
// filled first while its size is blank), sorted and merged when none of them is bent.
void panlopeningbarsadd(const barline& line, std::vector<barline>& list, std::int32_t size,
                        const panldiagchoices& choices);

} // namespace tlv
