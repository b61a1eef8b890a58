// The tie zones and span values of the structural codes whose ties change along the member:
// grade beams (spans, their inputs, ties in seven zones, the join of bars of neighbouring
// spans and the beam note style), drilled piers (ties in bottom, middle, top and cap zones)
// and stiffeners (ties in bottom, middle and top zones). Zone counts go into a 1-based array
// of seven counts shared by the tie branches; tie positions into a list of heights.
#pragma once

#include "records/barline.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

using tiezonecounts = std::array<std::int32_t, 8>; // elements 1..7

// The values of span k of a grade beam of n spans. The last span of several is seen from
// its outer end: its left support is the beam's end support.
struct beamspanvalues {
    std::int32_t beamnumber = 0, style = 0, endclear = 0;
    std::int32_t leftsupp = 0, clearspan = 0, rightsupp = 0;
    std::int32_t toplap = 0, botlap = 0, lenoverride = 0, topsize = 0, botsize = 0, hooklen = 0;
    std::int32_t nextspan = 0, tiesize = 0, width = 0, depth = 0;
    std::int32_t clrleft = 0, clrright = 0, clrtop = 0, clrbot = 0;
    std::int32_t outerqty = 0, outerspacing = 0, nextqty = 0, nextspacing = 0;
    std::int32_t routerqty = 0, routerspacing = 0, rnextqty = 0, rnextspacing = 0;
    std::int32_t remspacing = 0;
    double share = 0; // input 26 as a fraction, 33 read as one third
    std::int32_t priorspan = 0, topqty = 0, botqty = 0, ctrqty = 0, ctrsize = 0, ctroverride = 0;
    bool endspan = false; // the end clearance is above 0
};

// 1 unless the style (last digit of input 1) is 1 or 2 and dim(1) is set; then 2 and one
// more for each following packed clear span, up to 13.
std::int16_t beamspancount(const barline& beam);
beamspanvalues beamspaninputsget(std::int32_t k, std::int32_t n, const barline& beam);

// The most tie positions one span, pier or stiffener holds: the largest quantity of a bar line
// (five digits). A tie count that would pass it makes the compute below stop with
// fcnstep_error before any of those ties is placed.
inline constexpr std::int32_t maxtiepositions = 99999;

// Ties of span k of n in zones 1 (over the left support) to 7 (over the right support); each
// tie's distance from the span's start goes into `heights` (cleared first). A beam of several
// spans with none of inputs 42-45 set gets input 42 = 1 in the line.
void beamtiezonescompute(std::int32_t k, std::int32_t n, barline& beam, tiezonecounts& zones,
                         std::vector<double>& heights);
// "S" and input 48 (1-9), else "T" and input 47 (1, 4, 6, 7, 8, 10), else empty.
std::string beamtietype(const barline& beam);
// The cap bend type of input 46: T5, T9, 2, 1, T17; else empty.
std::string beamcapbendtype(const barline& beam);
// The same cap table for any cap type number.
std::string captypefromnumber(std::int32_t number);

// Joins the recorded bars of each kind (1 top, 2 bottom, 3 centre: `kindlines`[kind][j] the
// line of record j, 0 ends the kind) of neighbouring spans while the joined length stays
// under the smaller of input 25 and the stock length; absorbed lines are dropped.
struct beamkindsizes {
    std::array<std::int32_t, 4> size{}, lap{}; // 1..3
};
using beamkindtable = std::array<std::array<std::int32_t, 101>, 4>;
void beamspanbarsjoin(barline& beam, std::int32_t style, std::int32_t spans, std::vector<barline>& lines,
                      std::int16_t& linecount, const beamkindtable& kindlines, const beamkindsizes& kinds);
// With preference line 561 at 2: notes with TIES, TOP (T.B.), BOT or CTR rewritten short.
void beamlinenotesset(std::vector<barline>& lines, std::int16_t linecount, const barline& beam);
// The note of one line in that style (the quantities of inputs 31, 32, 36).
std::string beamshortnote(std::string_view note, const barline& beam);

// Pier ties: element 2 bottom, 4 middle, 6 top, 7 cap (5 may be set to 0). No spacing at all
// writes nothing.
void drprtiezonescompute(const barline& pier, tiezonecounts& zones, std::vector<double>& heights);

// Stiffener ties of a stiffener of height `height`: element 1 bottom, 2 middle, 3 top. The
// zone inputs 37-47 may be moved down in the line (kept from then on).
void stiftiezonescompute(barline& stif, tiezonecounts& zones, std::vector<double>& heights, std::int32_t height);
// "S" and input 32 (1-9), else "T" and input 31 (1-10 but 3, 5, 9), else empty.
std::string stiftietype(const barline& stif);
std::string stifcapbendtype(const barline& stif);

} // namespace tlv
