// The iron list: its page heading (title and two header rows, and on the first page the
// location matrix with its signature block), the grid of bend-picture cells of the bent lines
// and the list of straight bars beside it.
//
// The matrix counts the bars of the lines whose notes begin "XP", "SP", "XL", "SL", "XI" or
// "SI" by bar kind (size-grade, with an optional suffix) and location (the note after its
// dash, with the mark number before the dash). It shows 98 locations and 33 kinds; the
// quantities of further locations count in its totals row only.
#pragma once

#include "printouts/detailrun.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tlv {

// The distinct locations of the lines (location text, mark number), at most `limit`, sorted
// by the first number of their piecemark range (the first smallest wins); and whether any
// location was left out by the limit.
struct iron_location {
    std::string location, marknumber;
};
struct iron_locations {
    std::vector<iron_location> entries;
    bool overflow = false;
};
iron_locations ironlocations(const std::vector<barline>& lines);

// The matrix: one column per bar kind (at most 33), one row per location shown (at most 98),
// and the totals row. A cell no line counted in holds nothing.
struct iron_matrix {
    static constexpr int maxkinds = 33, maxrows = 98;
    std::vector<std::string> keys;                           // "size-grade" or "size-grade@@suffix"
    std::vector<std::vector<std::optional<long long>>> cells; // [location row][column]
    std::vector<std::optional<long long>> totals;             // [column]
    bool kindsoverflow = false;  // a kind beyond the 33 columns was not counted
    bool locationsbeyond = false; // a quantity of a location past 98 counts in the totals only
};
iron_matrix ironmatrix(const std::vector<barline>& lines, const iron_locations& locations);
// The suffix of a bar kind from an "XP" or "SP" note: "W_", or two numbers joined by a dash;
// "" for none.
std::string ironkindsuffix(std::string_view note);

// The text at x, y tenths of an inch in the current font, no indent.
void textattenths(std::string_view text, double x, double y);

// The title and the two header rows of an iron-list page from page row `row` on; the row
// grows by 1 and pageline is the print line of the second header row.
void vuvovozeheader(detailing_run& run, std::int32_t& row);
// The page heading of the iron list: the header, and on the first page the matrix page.
void vuvovozeheading(detailing_run& run);
// A line of the iron list: a bent line's cell in the grid, a straight line's row of the
// straight bars list; a mark and size already drawn as a cell is not printed again.
void ironlistcellsofline(detailing_run& run);
// The grid rows a page holds below a matrix whose last location row is `headrowcount`.
std::int32_t irongridrows(std::int32_t headrowcount);

} // namespace tlv
