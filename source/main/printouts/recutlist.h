// The recut list of a release: a landscape bar list in two columns of rows a page, each row a
// bar line (quantity, size, length, mark, weight, bend type) and, for a line with recut data,
// the stock bars cut and the pieces they are cut to; a job header block with the company
// letterhead on every page, a notes box and a weight summary on the first. Two passes: a
// counting pass that draws nothing learns the page total for "n of m" under "Sheet No.:".
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// The recut list of the lines (1-based, not changed), from curjobline and currelline, on the
// current print session. With sixteen or more summary rows the first page ends after the
// summary and the rows begin on the second.
void recutlistprintout(const std::vector<barline>& lines);

// The length text of the recut list: in a metric job printed in feet-inches the millimetres
// are turned into whole inches (halves up); a stock length (`shop`) that is a whole multiple
// of the tag length prints as that multiple of the converted tag length.
std::string recutlengthtext(std::int32_t length, bool shop, const barline& line);

} // namespace tlv
