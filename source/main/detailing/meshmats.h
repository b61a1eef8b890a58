// The pieces of the wire mesh, polygon mat, ellipse and radial codes kept apart from their
// generator branches: the sheets or rolls of mesh for an area, the inputs and bar notes of
// the hexagonal and octagonal mats, the perimeter of an ellipse and the last pass over its
// rings, and the ratio test of radial bars with three inner radii.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// MESH: the area (Length - 2 x Clrance) x (Width - 2 x Clrance) in square feet plus the
// scrap per cent; sheets Int((area - 0.1) / sheet area) + 1 into input 6, rolls likewise
// into input 7 (0 when the material gives no area); the function line's qty the rolls when
// its size-grade holds "R", else the sheets; one line of that quantity appended when above 0.
void meshcompute(barline& functionline, std::int16_t& linecount, std::vector<barline>& lines);

// The inputs of a HEXA or OCTA line.
struct matinputs {
    double radius = 0, side = 0, clear = 0, spacing = 0; // inputs 1 to 4
    std::int32_t stock = 0;                              // 5
    double lap = 0;                                      // 6
    std::int32_t layers = 0, edgesize = 0, edgelayers = 0; // 7 to 9
    double edgelap = 0, across = 0;                      // 10, 11
    bool centrebar = false;                              // OCTA input 13 is 1
};
matinputs hexainputsget(const barline& functionline);
matinputs octainputsget(const barline& functionline);

// The 30-character note of one mat bar group in the line's comment (nothing when `quantity`
// or `length` is below 1): at the centre line the spacing ("spa12\"") with ", plc from CL"
// or ", 1st bar " half the spacing " from CL" (the spacing alone for a lapped run without
// `plainlap`), else the offset and " off of center"; for a lapped run " Lap " and the lap,
// " w/above" without `plainlap`. Shortened to 30 characters by "ctr", then dropping " of ",
// then dropping the lap part.
void matbarnotetext(barline& line, double offset, std::int32_t full, std::int32_t shortcount, double lap,
                    double spacing, bool fromcentre, bool plainlap, std::int32_t quantity, std::int32_t length);

// The same notes for the groups of one mat, whose lap, spacing and placement do not change
// from group to group: the spacing and lap texts are worked out once, the offset text once
// for each run of groups at one offset.
class matnotes {
  public:
    matnotes(double lap, double spacing, bool fromcentre);
    void note(barline& line, double offset, std::int32_t full, std::int32_t shortcount, bool plainlap,
              std::int32_t quantity, std::int32_t length);

  private:
    struct text {
        bool ok = false;
        std::string value;
    };
    double lap_, spacing_;
    bool fromcentre_;
    text spacing_text_, half_text_, lap_text_;
    bool spacing_done_ = false, half_done_ = false, lap_done_ = false;
    double last_offset_ = 0;
    text offset_text_;
    bool offset_done_ = false;
};

// 3.14159 x (3(a + b) - sqrt((a + 3b)(3a + b))); 0 when that cannot be computed.
double ellipseperimeter(double a, double b);

// Twice over, every line 1.. of the array: lengths recomputed, a type 9 bar that can ship
// straight made straight, an arc bar over the height limit split with `lap`; no questions.
// A step that fails on a line is skipped.
void fcnlinesrecompute(std::vector<barline>& lines, std::int32_t lap);

// True when all three inner radii and R are above 0, R - r2 > R - r1, and (R - r1) / R lies
// within 0.15 of a half and (R - r2) / R within 0.15 of three quarters.
bool radiratiostest(double outer, double r1, double r2, double r3);

} // namespace tlv
