// Pricing of an estimate: the fifty pricing values of a list (10-character texts, the whole
// content of its .PRI file, each with the full-precision number it was written from), the
// copy of the active price column of the pricing parameters, the weights and pricing chart of
// the lines priced, and the calculation that works out the price per hundredweight, the
// charges, the tax and the quote (or works a wanted quote back into the markup). The screen,
// the report and the tests all work on one pricing_state.
#pragma once

#include "records/barline.h"
#include "store/totalschart.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// Indexes of the pricing values (1..50).
namespace pvix {
constexpr int tonsshown = 2, pricingdate = 4, pricingtime = 5, showtotalscell = 6, specialpricing = 7,
              millbase = 8, markup = 9, freight = 10, listprovided = 11, localdelivery = 12,
              truckloads = 13, deliverypermile = 14, miles = 15, gradeextra = 17, epoxyextra = 18,
              bendextramode = 19, miscellaneous = 20, taxrate = 21, quotetarget = 22, basecwt = 24,
              freightcwt = 25, sizeextracwt = 26, gradeextracwt = 27, epoxyextracwt = 28,
              bendingextracwt = 29, detailingcwt = 30, markupcwt = 31, sumcwt = 32, cwt = 33,
              subtotal = 35, millstockcharge = 37, mindetailingfee = 38, deliverycharge = 39,
              meshcharge = 40, accessoriescharge = 41, laborcharge = 42, misccharge = 43,
              pretaxtotal = 44, tax = 45, quote = 46;
} // namespace pvix

// x written with "##########.######": no separators, up to six decimals, no leading or
// trailing zeros, the point always written (.25, "12.", ".").
std::string Fstr(double x);
// Fstr then "#,###,###.00" (1,234.50, .50).
std::string pricemoney(double x);
// Fstr then "###.000" (2.500).
std::string pricepercwt(double x);

// The display pattern of value n ("" for none) and whether it is a text value.
std::string_view pricingpattern(int n);
bool pricingtextindex(int n);
// Number x as value n shows it: its pattern (blank for 0), right-justified in the pattern's
// width; an amount wider than that loses its commas, then its cents, never leading digits.
std::string pricingdisplaytext(int n, double x);

// Pounds by material row (1..matcount), category (1 straight, 2 heavy bent, 3 light bent,
// 4 mill/stock, 5 all), kind (1 pieces, 2 pounds, 3 length) and coating (1 all, 2 epoxy).
class pricing_chart {
  public:
    void resize(int materials);
    int materials() const { return materials_; }
    double& operator()(int m, int c, int k, int g);
    double operator()(int m, int c, int k, int g) const;

  private:
    int materials_ = 0;
    std::vector<double> cells_;
};

// The preference switches the pricing reads.
struct pricing_switches {
    bool includesmillstock = false;     // line 400: the rebar priced includes mill/stock lines
    bool untaxeddelivery = false;       // line 502: the tax leaves the delivery charge out
    bool specialpricingdefault = false; // line 536: a new pricing starts with special pricing
    bool showlinearfeet = false;        // line 543: the report shows linear feet of rebar rows
    bool showalltons = false;           // line 557: the report shows the tons of all materials
    static pricing_switches current();
};

struct pricing_state {
    pricing_state();

    std::vector<barline> lines{1}; // the lines priced, 1-based
    std::array<std::string, 51> pv; // 1..50, 10 characters each
    // The number each value was last written from, when it was written from a number; the
    // calculation reads it in place of the text so no precision is lost to the 10 characters.
    std::array<double, 51> pvnumber{};
    std::array<bool, 51> pvhasnumber{};
    std::array<std::string, 101> pp; // 1..100: the active price column of the parameters
    pricing_switches switches;

    totals_chart listchart;
    pricing_chart chart;
    double rebarlbs = 0, rebartons = 0, alltons = 0;
    double wholerebarlbs = 0;
    double heavybendcwt = 0, lightbendcwt = 0;
    std::int16_t addsleftout = 0, deductskept = 0;
    int notcomputed = 0;          // function-code lines the generator could not expand
    std::vector<int> toolarge;    // values whose text could not hold their amount

    // Stores a text: cut or padded to 10; the number it may carry is forgotten.
    void settext(int n, std::string_view text);
    // Stores a number's text: without commas when it does not fit, then without the cents;
    // past that the value is noted in `toolarge` and keeps the first 10 characters. The
    // number is kept beside the text.
    void setnumber(int n, double x, std::string_view text);
    // Copies value `from` into `to`, number included.
    void copyvalue(int to, int from);
    // The number of a value: the number it was written from, else its text read without
    // commas (0 for blank or non-numeric texts).
    double value(int n) const;
    // A value trimmed and upper-cased, for the Y/N/U tests.
    std::string flag(int n) const;
    double param(int r) const;
    // Every value ten blanks.
    void clearall();
};

// Copies column `pricingmode` of pricparms into pp; every row empty for another mode.
void fillinpp(pricing_state& s);
// The weights and charts of lines first..last: with `excludeadde` the whole list without its
// alternate adds (counting adds left out and deducts kept), else the range.
void totalschartsandvarsforpricing(pricing_state& s, std::int32_t first, std::int32_t last, bool excludeadde);
// The pricing chart and weights from listchart: kilograms to pounds in a metric job, mesh
// rounded up to whole sheets, the rebar pounds priced and the tons.
void pricingchartfromlistchart(pricing_state& s);
// Value text s shared by this range's rebar weight of the whole list's ("25." for 100.00 of
// 2,000 lb in 8,000); s unchanged while wholerebarlbs is 0.
std::string Priceprorate(const pricing_state& s, std::string_view text);

void computesizeextra(pricing_state& s);
void computeepoxyextrapersize(pricing_state& s);
void computebendingextra(pricing_state& s);
void computemillandmal(pricing_state& s, std::int32_t first, std::int32_t last);
void computesumtotaldolpercwt(pricing_state& s);
void computequote(pricing_state& s);
// The defaults of a list never priced (pricingtime blank), then the whole calculation.
void allpvcalculate(pricing_state& s);

// The bend unit code of a note: the text before a "]" standing at characters 2 to 5; "".
std::string bendunitcode(std::string_view note);
// The bend unit price of a line from buptable: price per piece (the long price at or past
// the long length) times the line's total pieces; 0 without a code or table line.
double bendunitprice(const barline& line);
double Bendtotalbyunitpric(const pricing_state& s, std::int32_t first, std::int32_t last);

// The pricing file of a list file: the path upper-cased with the extension of its last part
// made ".PRI"; a last part without ".DAT" gets ".PRI" added, so it is never the list itself.
std::string pricingfilepathfor(std::string_view listpath);

// The time stamp: 15:05 "3:05 PM", 12:30 "12:30 PM", 09:15 "09:15 AM".
std::string pricingtimetext(int hour, int minute);

} // namespace tlv
