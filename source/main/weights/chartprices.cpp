// Material prices from the totals chart.
#include "weights/chartprices.h"

#include "common/materials.h"
#include "common/number.h"
#include "common/text.h"
#include "records/matline.h"
#include "store/pricingfiles.h"

#include <cmath>

namespace tlv {

namespace {

// Turns quantities of material into money: the chart's rows of one kind are walked, and the
// pieces, weight and feet of each are priced and summed. The row's price unit chooses which
// quantity counts, and the shared pricingmode chooses the price. Prices are held in
// ten-thousandths, so 12,500 is 1.25.
double todouble(const currency& c) { return static_cast<double>(c.tenthousandths) / 10000.0; }

} // namespace

double materialunitprice(int row, double pieces, double weight, double feet) {
    if (row < 1 || row > matcount || static_cast<std::size_t>(row) >= mattable.size()) return 0;
    const matline& m = mattable[static_cast<std::size_t>(row)];
    const std::string unit = ucase(trimvalue(m.priceunits));
    double price = 0;
    switch (pricingmode) {
    case 1: price = todouble(m.price1); break;
    case 2: price = todouble(m.price2); break;
    case 3: price = todouble(m.price3); break;
    default: break;
    }
    if (unit == "W") return weight * price;
    if (unit == "F") return feet * price;
    if (unit == "Q") {
        // Adding 0.9999 before the floor rounds up: 2.1 pieces become 3 sheets, while exactly 3
        // stay 3.
        const double count =
            materialkind(static_cast<std::int16_t>(row)) == 2 ? std::floor(pieces + 0.9999) : pieces;
        return count * price;
    }
    if (unit == "B") return price * materialpackcount(to_int32(pieces), row);
    return 0;
}

double unitpricetotal(int kind, const totals_chart& chart) {
    // One row fewer than the table is enough, since the total row is not read.
    if (chart.materials() < matcount - 1 || chart.coatings() < 1) return 0;
    double total = 0;
    for (int m = 1; m <= matcount - 1; ++m) {
        if (materialkind(static_cast<std::int16_t>(m)) != kind) continue;
        total += materialunitprice(m, chart(m, 5, 1, 1, 1), chart(m, 5, 2, 1, 1), chart(m, 5, 3, 1, 1));
    }
    return total;
}

} // namespace tlv
