// The bar grid of a tilt-up wall panel (PANL): the panel is rastered one cell per length
// step, the clearance strips, the openings and the area above a peaked top are blocked, every
// edge, mat and opening extra bar is marked along its line with the bit of its kind, and the
// unbroken stretches are read back as straight runs. Beside it the getters of a PANL line's
// openings 5 and 6, its zone table and its knockout text.
#pragma once

#include "records/barline.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// One returned group of equal runs: the kind bit (1, 2, 4 vertical edge left, right, mat; 8,
// 16, 32 horizontal edge bottom, top, mat; 2^(2n+4) and 2^(2n+5) the horizontal and vertical
// extra bars of opening n), the length in the job's unit, the position code of a mat run (1
// below, 2 between, 3 above, 4 left of, 6 right of the openings, 7 in the sloping area) and the
// bars of the group (0 for a row merged into an earlier one).
struct panlrow {
    std::int32_t kind = 0, length = 0, position = 0, count = 0;
    bool operator==(const panlrow&) const = default;
};

// The zone table of a PANL line, rows 1 to 4 of a width and a distance from the left edge,
// in the panel grid's unit; true when the line holds one (dim 9 is 1) instead of openings 5
// and 6. The table is cleared first.
using panlzonetable = std::array<std::array<std::int32_t, 3>, 5>;
bool panldimstableget(const barline& line, panlzonetable& table);

// Opening 5 or 6 of a PANL line: width, height, distance from the bottom and from the left
// edge, all 0 when the line holds the zone table (then `zoneflag` is true).
void panlopeningget(const barline& line, int opening, std::int32_t& width, std::int32_t& height,
                    std::int32_t& frombottom, std::int32_t& fromleft, bool& zoneflag);

// The knockout openings of a PANL line (columns 37-42 of commentexpanded), trimmed.
std::string panlknockoutsget(const barline& line);

// True when (x, y) lies at most radius + clearance from the centre.
bool withinradius(double y, double x, double centrey, double centrex, double radius, double clearance);
// True when the cell lies below both sloped edges of a peak less the clearance.
bool belowpeakedge(std::int16_t y, std::int16_t x, std::int16_t peakheight, std::int16_t peakdist,
                   std::int16_t height, std::int16_t width, std::int16_t clearance);

// A filled panel grid and the walks that read its runs. The cells are row-major from the bottom
// row, -1 blocked, else the sum of the kind bits marked on the cell (a bit may be marked twice);
// each walk reads the lines `from` to `to` (1-based) of its direction, columns for a vertical
// walk, rows for the others, with its code (above 0), in the order of the list.
struct panlcodewalk {
    std::int32_t code = 0;
    bool vertical = false;
    std::int32_t from = 0, to = 0;
};
struct panlcells {
    std::int32_t width = 0, height = 0;
    std::vector<std::int32_t> cells;
    std::vector<panlcodewalk> walks;
};
// One straight run a walk took: its code, its line (column or row) and its first and last
// cell along that line, 1-based.
struct panlcellrun {
    std::int32_t code = 0, line = 0, start = 0, end = 0;
    bool operator==(const panlcellrun&) const = default;
};

// The runs of the grid, walk by walk, line by line. A walk takes each unbroken stretch of cells
// that hold at least its code, takes the code off them and reads the line again (two bars may
// share a line) until no cell of it holds the code; so a cell gives up the code as often as it
// goes into what the walks before left of the cell, and a line's runs come in the order of
// their first cells, the lower layer first where two start together.
std::vector<panlcellrun> panlcellruns(const panlcells& grid);

// The grid and walks the runs of a PANL line are read from: false where panlbarsgenerate gives
// no rows for want of a grid (a width of 0, which the user is told, or a grid too big).
bool panlcellsfill(const barline& line, std::string_view knockouts, panlcells& grid);

// The runs of the panel of a PANL line from its inputs (dfinputs 1-49 and the dim area):
// `rows` comes with one empty row, which the first run found fills; `openings` counts every
// opening slot (knockouts and the circle too), `rectopenings` the same without the circle.
// A width of 0 (or a grid too big to hold) tells the user and gives no rows.
void panlbarsgenerate(const barline& line, std::vector<panlrow>& rows, std::int32_t& openings,
                      std::int32_t& rectopenings, std::string_view knockouts);

} // namespace tlv
