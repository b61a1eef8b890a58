// Material prices by price unit and price level, and their sums by material kind over a
// chart: mesh sheets rounded up, weights as the chart holds them, packs.
#include "weights/chartprices.h"

#include "store/pricingfiles.h"
#include "weights/chart_fixture.h"
#include "weights/totalsengine.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Money is kept in ten-thousandths, so 2.5 becomes 25000; adding 0.5 before the cast rounds to the
// nearest unit, which holds for values of zero and up.
currency money(double value) { return currency{static_cast<std::int64_t>(value * 10000 + 0.5)}; }

void price(int row, const char* unit, double p1, double p2 = 0, double p3 = 0) {
    matline& m = mattable[static_cast<std::size_t>(row)];
    m.priceunits = unit;
    m.price1 = money(p1);
    m.price2 = money(p2);
    m.price3 = money(p3);
}

TEST(material_prices, by_price_unit) {
    put_chart_materials();
    pricingmode = 1;
    struct {
        const char* what;
        int row;
        const char* unit;
        // The measures differ so that a price taken times the wrong one shows: 10 pieces, 104 lb
        // and 100 ft at 2.5 give 25, 260 or 250.
        double pieces, weight, feet, expected;
    } cases[] = {
        {"per weight", 1, "W", 10, 104, 100, 104 * 2.5},
        {"per foot", 1, "f ", 10, 104, 100, 100 * 2.5},
        {"per piece", 4, "Q", 7, 3.5, 0, 7 * 2.5},
        {"mesh sheets rounded up", 3, "Q", 10.2, 0, 0, 11 * 2.5},
        {"mesh within a hair of a sheet", 3, "Q", 10.00005, 0, 0, 10 * 2.5},
        {"other pieces are not rounded", 4, "Q", 10.2, 0, 0, 10.2 * 2.5},
        {"blank unit", 1, "", 10, 104, 100, 0},
        {"unknown unit", 1, "X", 10, 104, 100, 0},
        {"no such row", 40, "W", 10, 104, 100, 0},
    };
    for (const auto& c : cases) {
        // Row 40 lies past matcount, so no price is written there and the call has to return 0 by
        // itself.
        if (c.row <= matcount) price(c.row, c.unit, 2.5);
        EXPECT_DOUBLE_EQ(materialunitprice(c.row, c.pieces, c.weight, c.feet), c.expected) << c.what;
    }
}

TEST(material_prices, packs_of_the_rounded_pieces) {
    put_chart_materials();
    pricingmode = 1;
    mattable[4].qtyperbag = 10;
    price(4, "B", 3);
    // 25 pieces in packs of 10 take 3 packs, since a part pack is charged whole. Rounding 20.5 to
    // 20 first matters: 21 pieces would need a third pack.
    EXPECT_DOUBLE_EQ(materialunitprice(4, 25, 0, 0), 3 * 3);
    EXPECT_DOUBLE_EQ(materialunitprice(4, 20.5, 0, 0), 2 * 3) << "20.5 rounds to the even 20";
    mattable[4].qtyperbag = 0;
    EXPECT_DOUBLE_EQ(materialunitprice(4, 25, 0, 0), 0) << "no pack size";
}

TEST(material_prices, the_price_level_picks_the_price) {
    put_chart_materials();
    price(1, "W", 1, 2, 3);
    // With the prices 1, 2 and 3 and a weight of 10 the result is 10 times the level; levels 0 and
    // 4 have no price and give 0.
    for (std::int16_t level : {1, 2, 3, 0, 4}) {
        pricingmode = level;
        EXPECT_DOUBLE_EQ(materialunitprice(1, 0, 10, 0), level >= 1 && level <= 3 ? 10 * level : 0)
            << "level " << level;
    }
}

TEST(material_prices, sums_of_one_kind_over_the_chart_leave_the_total_row_out) {
    put_chart_materials();
    pricingmode = 1;
    price(1, "W", 1);
    price(2, "W", 1);
    price(3, "Q", 4);
    price(4, "Q", 0.1);
    price(5, "Q", 20);
    totals_chart chart;
    chart_options o;
    o.countlabor = true;
    barline labor = bar("#5", 10, 480);
    labor.lab = "LB";
    // The labor line counts in two places: its ten bars give the 104 lb of row 1, and its 10
    // pieces go to row 5, priced as kind 4. The three #4 bars of 5 ft add 10 lb in row 2.
    totalschartfromlines(list({labor, bar("#4", 3, 240), bar("S66", 10, 0), bar("CHR", 30, 0)}), chart, o);
    EXPECT_DOUBLE_EQ(unitpricetotal(1, chart), 104 + 10);
    EXPECT_DOUBLE_EQ(unitpricetotal(2, chart), 10 * 4);
    EXPECT_DOUBLE_EQ(unitpricetotal(3, chart), 30 * 0.1);
    EXPECT_DOUBLE_EQ(unitpricetotal(4, chart), 10 * 20) << "labor pieces";
    price(1, "F", 1);
    price(2, "F", 1);
    EXPECT_DOUBLE_EQ(unitpricetotal(1, chart), 100) << "the #4 bars have no linear feet";
}

TEST(material_prices, metric_weights_are_priced_per_kilogram) {
    put_chart_materials();
    pricingmode = 1;
    price(4, "W", 2);
    totals_chart chart;
    chart_options o;
    o.imperial = false;
    // The chart already holds whole kilograms, and the price is taken times that figure, 7 x 2 =
    // 14, without turning it back into pounds.
    totalschartfromlines(list({bar("CHR", 30, 0)}), chart, o); // 15 lb, 6.804 kg: 7 kg whole
    EXPECT_DOUBLE_EQ(unitpricetotal(3, chart), 7 * 2);
}

} // namespace
} // namespace tlv::test
