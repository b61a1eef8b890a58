// The inputs of the structural codes FCON, FPAD, COLM and DRPR as plain values for their bar
// generators, with the defaults each code settles when it is read. Lengths are in the job's
// length unit.
#pragma once

#include "records/barline.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// Continuous footing.
struct fconinputs {
    std::int32_t style = 0; // 1 A, 2 B, 3 C
    std::string footingid;
    std::int32_t width = 0, depth = 0;
    std::int32_t topqty = 0, topsize = 0, topstock = 0, toplap = 0;
    std::int32_t botqty = 0, botsize = 0, botstock = 0, botlap = 0;
    std::int32_t pieceoffround = 0;
    std::int32_t tietype = 0, tiesize = 0, tiespacing = 0, bottranssize = 0, bottransspacing = 0;
    std::int32_t clrtop = 0, clrsides = 0, clrbot = 0;
    std::int32_t dowelfaces = 0, dowelsize = 0, dowelspacing = 0, dowelhooka = 0,
                 dowelboverride = 0;
    std::int32_t wallthick = 0, walllength = 0, footinglength = 0, walldistright = 0;
    std::int32_t slabelev = 0, footingelev = 0, wallheight = 0, dowelprojection = 0, dowelhookg = 0;
    std::int32_t dowelbendtype = 0;
    std::int32_t standeesize = 0, standeespacing = 0, standeetype = 0, type25k = 0;
    std::int32_t heightoverride = 0, bfoverride = 0, doverride = 0;
    std::int32_t keydistright = 0, keydepth = 0, keyqty = 0, keysize = 0, keystock = 0, keylap = 0;
    std::int32_t keydowelsize = 0, keydowelspacing = 0;
};
fconinputs fconfcninputsget(const barline& line);

// Spread footing. Outside estimating mode a footing with width and length gets its missing
// clearances written into the line itself (top 2, sides 3, bottom 3 inches, or 50, 75, 75 mm).
struct fpadinputs {
    std::string name;
    std::int32_t width = 0, length = 0, depth = 0;
    std::int32_t topqty = 0, topsize = 0, botqty = 0, botsize = 0, topspacing = 0, botspacing = 0;
    std::int32_t firstmatclr = 0, tophooktype = 0, bothooktype = 0, tophooklen = 0, bothooklen = 0;
    std::int32_t clrtop = 0, clrsides = 0, clrbot = 0;
    std::int32_t standeesize = 0, standeespacing = 0, standeetype = 0, type25k = 0;
    std::int32_t heightoverride = 0, bfoverride = 0, doverride = 0;
};
fpadinputs fpadfcninputsget(barline& line);

// Column: inputs 1..47 as stored (element 0 unused), 34 also unpacked as a text.
struct colminputs {
    std::array<std::int32_t, 48> input{};
    std::string tietypecode;         // 34
    std::string wbeam;               // 51, upper-cased, at most 7 characters
    std::int32_t wbeamclear = 0;     // 52
    bool nocrank = false;            // 53 begins with N
    std::int32_t zonetiespacing = 0; // 54
};
colminputs colmfcninputsget(const barline& line);

// Drilled pier.
struct drprbargroup {
    std::int32_t qty = 0, size = 0, distfromtop = 0, stock = 0, lap = 0, coupler = 0,
                 lenoverride = 0, capprojection = 0, tophooklen = 0, tophookkind = 0,
                 bothooklen = 0, bothookkind = 0;
};
struct drprinputs {
    std::int32_t length = 0, clrtop = 0, clrbot = 0, diameter = 0, clrside = 0, capdepth = 0;
    std::array<drprbargroup, 4> group{};   // 1 vertical bar #1, 2 vertical bar #2, 3 centre bar
    std::array<std::int32_t, 7> tiezone{}; // 1..6: spacing, distance at top, middle, bottom
    std::int32_t captiespacing = 0, captieqty = 0;
    std::string tietype; // T1 T2 T3 T3A T3B T4 T12 T99, else empty
    std::int32_t sets = 0, tiesize = 0, dowelqty = 0, dowelsize = 0, doweltotallength = 0,
                 dowelprojection = 0;
    std::int32_t doweltophooklen = 0, doweltophookangle = 0, dowelbothooklen = 0,
                 dowelbothookangle = 0;
    std::int32_t alignmentqty = 0;
};
drprinputs drprfcninputsget(const barline& line);
// A pier tie type as typed: upper-cased, "T" put in front when missing, and kept only when it
// is T1, T2, T3, T3A, T3B, T4, T12 or T99 (else empty).
std::string drprtietyperead(std::string_view text);

} // namespace tlv
