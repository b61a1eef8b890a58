// Material prices from the totals chart: a quantity of one material priced by its price unit
// at the price level in use (pricingmode), and those prices summed over the materials of one
// kind.
#pragma once

#include "store/totalschart.h"

#include <cstdint>

namespace tlv {

// The price of `pieces`, `weight` and `feet` of material `row` by its price unit ("W" weight,
// "F" linear feet, "Q" pieces, mesh rounded up to whole sheets, "B" packs of the pieces
// rounded) at price 1, 2 or 3 of pricingmode; 0 for any other unit or level, or a row outside
// the table.
double materialunitprice(int row, double pieces, double weight, double feet);
// The sum of materialunitprice over the materials of `kind` (materialkind) with their pieces,
// weight and feet of category 5, all lines, all coatings; the total row is not priced.
double unitpricetotal(int kind, const totals_chart& chart);

} // namespace tlv
