// The invoice lines of priced items: tons and hundredweights, the rebar row of a coating,
// stock items, prices that are no number, descriptions and the QuickBooks form.
#include "shipping/invoiceprint.h"

#include "common/coating.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

// Checks the text of invoice lines built from classed items and a price table. The fixture fills
// three price rows, for a rebar size, for rebar of coating B and for an accessory; a test passes
// items made by item() to buildinvoicelines and compares single columns. In a result line, column
// 1 is the quantity, 2 the unit, 4 the description, 5 the price and 6 the extension. Items, price
// rows and columns count from 1.
class InvoiceLines : public ::testing::Test {
  protected:
    unitprice_table prices;
    InvoiceLines() {
        reset_all_state();
        test::put_material(1, "R", "I", "5", "#5-60", 1.043);
        // Rows 1 to 3 are used, and in each row column 1 is the code, 3 the price as text and 10
        // the unit.
        prices.assign(4, std::vector<std::string>(21));
        prices[1][1] = "5";
        prices[1][3] = "410.00";
        prices[1][10] = "T";
        prices[2][1] = "REBARB";
        prices[2][3] = "100.00";
        prices[2][10] = "cwt";
        prices[3][1] = "CHAIR";
        prices[3][3] = "$410";
        prices[3][10] = "t";
    }
    ~InvoiceLines() override { reset_all_state(); }
    static barline item(std::string_view code, std::int32_t qty, std::string_view ep = "", bool stock = false) {
        barline b{};
        b.szgr = code;
        b.qty = qty;
        b.ep = ep;
        if (stock) b.code = "stk";
        return b;
    }
};

TEST_F(InvoiceLines, TonsRoundTheQuantityBeforeTheExtension) {
    // 1234 / 2000 = .617 is rounded to .62 first, and .62 x 410 = 254.20; the unrounded weight
    // would give 252.97.
    struct { std::int32_t pounds; const char* qty; const char* ext; } cases[] = {
        {1234, ".62", "254.20"}, {12340, "6.17", "2,529.70"}, {0, ".00", ".00"},
        // A half cent rounds up, as the pattern does: 250 lb is .125 T.
        {250, ".13", "53.30"}};
    for (const auto& c : cases) {
        // The item's code is 5E but its price stands under 5, so the coating letter plays no part
        // in finding the row.
        const auto lines = buildinvoicelines({barline{}, item("5E", c.pounds, "E")}, prices, false);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1][1], c.qty) << c.pounds;
        EXPECT_EQ(lines[1][2], "T");
        EXPECT_EQ(lines[1][5], "410.00");
        EXPECT_EQ(lines[1][6], c.ext) << c.pounds;
        EXPECT_EQ(lines[1][4], "#5 Rebar " + coatingname("E"));
    }
}

TEST_F(InvoiceLines, RebarRowOfTheCoatingGivesPriceUnitAndDivisor) {
    // XYZ has no row of its own, so coating B leads to REBARB: 250 / 100 = 2.50 cwt, times 100.00
    // is 250.00.
    const auto lines = buildinvoicelines({barline{}, item("XYZ", 250, "B")}, prices, false);
    EXPECT_EQ(lines[1][2], "cwt");
    EXPECT_EQ(lines[1][1], "2.50");
    EXPECT_EQ(lines[1][6], "250.00");
}

TEST_F(InvoiceLines, LowerCaseTonsAndAPriceWithACurrencySign) {
    const auto lines = buildinvoicelines({barline{}, item("CHAIR", 4000)}, prices, false);
    EXPECT_EQ(lines[1][1], "2.00");
    EXPECT_EQ(lines[1][5], "$410");
    // $410 is printed as it stands but is no number, so the extension comes to .00.
    EXPECT_EQ(lines[1][6], ".00");
}

TEST_F(InvoiceLines, StockItemsAndItemsWithoutPrice) {
    const auto stock = buildinvoicelines({barline{}, item("530B", 4, "B", true)}, prices, false);
    // A stock item is sold by the piece: the 4 is not divided, and without a price row the price
    // stays blank.
    EXPECT_EQ(stock[1][2], "Each");
    EXPECT_EQ(stock[1][1], "4.00");
    EXPECT_EQ(stock[1][5], "");
    EXPECT_EQ(stock[1][6], ".00");
    const auto none = buildinvoicelines({barline{}, item("QQQ", 7, "Z")}, prices, false);
    EXPECT_EQ(none[1][2], "#");
    EXPECT_EQ(none[1][5], "");
}

TEST_F(InvoiceLines, QuickBooksFormCarriesCodesAndQuantities) {
    cfg.qbmode = 3;
    barline b = item("5ED40", 300, "E");
    b.k9 = 12;
    b.commentexpanded = "STRAIGHT 40";
    const auto lines = buildinvoicelines({barline{}, b}, prices, true);
    // The weight goes out whole, not divided by the price unit, and column 5 stays blank although
    // size 5 has a price.
    EXPECT_EQ(lines[1][1], "300");
    EXPECT_EQ(lines[1][2], "lb");
    EXPECT_EQ(lines[1][3], "5ED40");
    EXPECT_EQ(lines[1][5], "");
    // The bar count from k9 stands before the description.
    EXPECT_EQ(lines[1][7], "12 STRAIGHT 40");
}

TEST(InvoiceUnits, Divisors) {
    // Case and outer blanks are ignored. The values are compared exactly, so KG must be 2.2046 to
    // the digit.
    struct { const char* unit; double d; } cases[] = {{"KG", 2.2046}, {"T", 2000}, {" t ", 2000}, {"CWT", 100}, {"WH", 100}, {"LB", 1}, {"#", 1}};
    for (const auto& c : cases) EXPECT_EQ(invoiceunitdivisor(c.unit), c.d) << c.unit;
}

} // namespace
} // namespace tlv
