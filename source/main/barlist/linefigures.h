// The figures of a stored bar line that its cells on the bar-list screen and its tags cannot
// show whole: a line read from a file, the SQL store or an import may hold what no cell takes
// (a quantity of 2147483647, a length of 5,672,655 mm), and a cell or tag would show it blank
// or cut, so what is shown, saved and printed would be another figure than the stored one.
#pragma once

#include "records/barline.h"

#include <string>
#include <vector>

namespace tlv {

// The first figure of the line that no cell shows whole, as the words naming it ("its
// quantity 2147483647 is not a count a quantity cell shows (0 to 99999)"); "" when every figure
// shows whole. Counts (quantity, required, times) show 0 to 99999; lengths (tag and cut
// length, the dimensions unless the line holds a function code, the ship length) as
// lengthshownwhole says in the current mode and the unit given.
std::string barlinefigurenotshown(const barline& line, bool imperial);

// The same over lines 1.. of a 1-based list: "line 12: its quantity …" for the first line that
// holds such a figure, with the number of such lines when there are more; "" when none does.
std::string barlistfigurenotshown(const std::vector<barline>& lines, bool imperial);

} // namespace tlv
