// The pricing calculation on a state whose weights are set directly: tonnage rules of the
// base price and detailing, truck loads, tax, working back from a wanted quote, the texts
// the values are held in, the pricing chart, proration and bend unit prices.
#include "pricing/pricingcalc.h"

#include "common/material_fixture.h"
#include "common/text.h"
#include "core/state.h"
#include "store/barlistfile.h"
#include "store/pricingfiles.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tlv::test {
namespace {

// A state priced before (so no defaults) with `tons` of rebar and all weight as rebar.
pricing_state priced(double tons) {
    pricing_state s;
    // A pricing time in the state is what tells allpvcalculate that the list was priced before.
    // Without it the defaults would overwrite what a case has set.
    s.settext(pvix::pricingtime, "3:05 PM");
    s.rebarlbs = tons * 2000;
    s.rebartons = tons;
    s.alltons = tons;
    return s;
}

std::string trimmed(const pricing_state& s, int n) { return std::string(trimvalue(s.pv[static_cast<std::size_t>(n)])); }

TEST(pricing_texts, numbers_as_the_values_hold_them) {
    struct {
        double x;
        const char* fstr;
    } cases[] = {{.25, ".25"}, {12, "12."}, {0, "."}, {1.0000004, "1."}, {1234.5, "1234.5"}};
    // Fstr writes no zero before the point and no trailing zeros after it, but keeps the point
    // itself: 12 becomes "12." and 0 a lone ".". A tiny remainder is rounded off, so 1.0000004
    // gives "1.".
    for (const auto& c : cases) EXPECT_EQ(Fstr(c.x), c.fstr) << c.x;
    EXPECT_EQ(pricemoney(1234.5), "1,234.50");
    EXPECT_EQ(pricemoney(.5), ".50");
    EXPECT_EQ(pricepercwt(2.5), "2.500");
    pricing_state s;
    s.settext(1, "1,250.00");
    EXPECT_DOUBLE_EQ(s.value(1), 1250);
    s.settext(1, "X12");
    EXPECT_DOUBLE_EQ(s.value(1), 0);
}

TEST(pricing_texts, amounts_past_ten_characters) {
    pricing_state s;
    // A text has room for ten characters. "1,234,567.89" takes twelve and fits exactly without its
    // commas. 123456789.5 still needs twelve without them, so its cents go too and a blank pads
    // the nine digits left.
    s.setnumber(pvix::quote, 1234567.89, pricemoney(1234567.89));
    EXPECT_EQ(s.pv[pvix::quote], "1234567.89") << "commas dropped to fit";
    s.setnumber(pvix::tax, 123456789.5, pricemoney(123456789.5));
    EXPECT_EQ(s.pv[pvix::tax], "123456789 ") << "then the cents";
    EXPECT_TRUE(s.toolarge.empty());
    s.setnumber(pvix::subtotal, 12345678901.0, pricemoney(12345678901.0));
    ASSERT_EQ(s.toolarge.size(), 1u);
    EXPECT_EQ(s.toolarge[0], pvix::subtotal);
    EXPECT_DOUBLE_EQ(s.value(pvix::subtotal), 12345678901.0) << "the number is kept beside the text";

    temp_drive drive;
    const std::string path = "C:\\L1.PRI";
    std::vector<std::string> out(s.pv.begin(), s.pv.end());
    ASSERT_TRUE(fputbarlstpri(path, out).ok);
    EXPECT_EQ(std::filesystem::file_size(drive.path(path)), 500u);
    std::vector<std::string> in;
    ASSERT_TRUE(fgetbarlstpri(path, in).ok);
    pricing_state back;
    // Values count from 1, in the vector as in pv. The new state gets texts alone, with no number
    // beside them, so its quote shows that the ten saved characters kept the cents.
    for (int n = 1; n <= 50; ++n) back.settext(n, in[static_cast<std::size_t>(n)]);
    EXPECT_DOUBLE_EQ(back.value(pvix::quote), 1234567.89) << "survives a save and reopen";
}

TEST(pricing_calculation, base_price_by_tonnage) {
    struct {
        double tons;
        const char* special;
        const char* base;
    } cases[] = {{30, "Y", "6"}, {31, "Y", ""}, {1, "N", "1"}, {1.5, "N", "2"}, {20.5, "N", "6"}};
    for (const auto& c : cases) {
        pricing_state s = priced(c.tons);
        // Each price is its own row number, so the base price found names the row chosen. A row
        // includes its upper tonnage: 1 ton takes row 1 and 1.5 tons row 2. At 30 tons special
        // pricing is on with row 6 still filled in; at 31 the base price stays blank.
        for (int r = 1; r <= 6; ++r) s.pp[static_cast<std::size_t>(r)] = std::to_string(r);
        allpvcalculate(s);
        EXPECT_EQ(trimmed(s, pvix::specialpricing), c.special) << c.tons;
        EXPECT_EQ(trimmed(s, pvix::basecwt), c.base) << c.tons;
    }
}

TEST(pricing_calculation, detailing_fee_or_rate) {
    struct {
        double tons;
        const char* rate15; // $/cwt from 1 to 5 tons
        const char* percwt;
        const char* fee;
    } cases[] = {
        {1, "3", "", "50"},      // at most a ton: the minimum fee
        {1.01, "3", "3", ""},    // 60.60 of detailing beats the fee
        {1.01, ".2", "", "50"},  // 4.04 is below the fee
        {6, "3", "4", ""},
        {11, "3", "5", ""},
    };
    for (const auto& c : cases) {
        pricing_state s = priced(c.tons);
        // pp(14) is the minimum fee and pp(15) to pp(17) are the rates for rising tonnage. Rate
        // and fee exclude each other, so the one not used is blank. 1.01 tons is 20.2 cwt: at 3
        // that is 60.60, above the fee of 50, and at .2 it is 4.04, below it.
        s.pp[14] = "50";
        s.pp[15] = c.rate15;
        s.pp[16] = "4";
        s.pp[17] = "5";
        allpvcalculate(s);
        EXPECT_EQ(trimmed(s, pvix::detailingcwt), c.percwt) << c.tons << " " << c.rate15;
        EXPECT_EQ(trimmed(s, pvix::mindetailingfee), c.fee) << c.tons << " " << c.rate15;
    }
}

TEST(pricing_calculation, truck_loads) {
    struct {
        const char* what;
        double pounds;
        bool local;
        const char* perload;
        const char* loads;
    } cases[] = {
        {"one full truck", 10000, false, "10000", "1"},
        {"400 lb ride along", 10400, false, "10000", "1"},
        {"500 lb make a second load", 10500, false, "10000", "2"},
        {"local trucks have no 500-lb rule", 20000, true, "10000", "3"},
        {"no weight still one load", 0, false, "10000", "1"},
        {"no truck size", 5000, false, "", "0"},
        {"no local truck size", 5000, true, "", "0"},
    };
    for (const auto& c : cases) {
        pricing_state s = priced(0);
        s.alltons = c.pounds / 2000;
        s.settext(pvix::localdelivery, c.local ? "Y" : "");
        s.pp[c.local ? 13 : 11] = c.perload;
        s.pp[12] = "75";
        s.settext(pvix::deliverypermile, "2");
        s.settext(pvix::miles, "10");
        s.pp[42] = "25";
        allpvcalculate(s);
        EXPECT_EQ(trimmed(s, pvix::truckloads), std::string(c.loads) == "0" ? "." : std::string(c.loads) + ".")
            << c.what;
        const double loads = std::stod(c.loads);
        // A local load costs the flat 75 of pp(12), another one 2 a mile over 10 miles, or 20.
        // pp(42) is the least charge: one load at 20 is raised to 25, two make 40, and no loads at
        // all still cost 25.
        const double charge = c.local ? loads * 75 : loads * 20;
        EXPECT_DOUBLE_EQ(s.value(pvix::deliverycharge), charge < 25 ? 25 : charge) << c.what;
    }
}

TEST(pricing_calculation, tax_and_quote) {
    pricing_state s = priced(0);
    s.setnumber(pvix::subtotal, 900, "900.00");
    s.setnumber(pvix::deliverycharge, 100, "100.00");
    s.settext(pvix::taxrate, ".05");
    // computequote is called directly, so the subtotal set above is not worked out again from
    // prices. With delivery untaxed the tax is .05 of 900, or 45; with the switch off it is .05 of
    // 1,000, or 50.
    s.switches.untaxeddelivery = true;
    computequote(s);
    EXPECT_EQ(trimmed(s, pvix::pretaxtotal), "1,000.00");
    EXPECT_EQ(trimmed(s, pvix::tax), "45.00");
    EXPECT_EQ(trimmed(s, pvix::quote), "1,045.00");
    s.switches.untaxeddelivery = false;
    computequote(s);
    EXPECT_EQ(trimmed(s, pvix::tax), "50.00");
    // Written in full this subtotal takes eleven characters, one more than a text holds, so the
    // sum must come from the number kept beside it.
    s.setnumber(pvix::subtotal, 1234467.891, Fstr(1234467.891));
    computequote(s);
    EXPECT_DOUBLE_EQ(s.value(pvix::pretaxtotal), 1234567.891) << "no cents lost to the text";
}

TEST(pricing_calculation, working_back_from_a_wanted_quote) {
    pricing_state s = priced(5);
    // 5 tons fall in row 3, so the base price is 30 per cwt, or 3,000 for 100 cwt. The wanted
    // 3,500 is 35 per cwt, which leaves 5 for the markup. A tax rate of 0 keeps the total before
    // tax equal to the quote.
    s.pp[3] = "30";
    s.settext(pvix::quotetarget, "3,500");
    s.settext(pvix::taxrate, "0");
    allpvcalculate(s);
    EXPECT_EQ(trimmed(s, pvix::quote), "3,500");
    EXPECT_DOUBLE_EQ(s.value(pvix::pretaxtotal), 3500);
    EXPECT_DOUBLE_EQ(s.value(pvix::sumcwt), 35) << "3,500 over 100 cwt";
    EXPECT_DOUBLE_EQ(s.value(pvix::markupcwt), 5) << "the markup takes the difference";
    EXPECT_EQ(trimmed(s, pvix::markup), "") << "no special pricing";

    pricing_state none = priced(0);
    none.settext(pvix::quotetarget, "100");
    none.setnumber(pvix::markupcwt, 2, "2.00");
    allpvcalculate(none);
    EXPECT_EQ(trimmed(none, pvix::quote), "100");
    EXPECT_EQ(trimmed(none, pvix::markupcwt), "") << "without weight the markup is not worked back";
}

TEST(pricing_calculation, defaults_of_a_list_never_priced) {
    pricing_state s;
    s.switches.specialpricingdefault = true;
    s.pp[7] = "20";
    s.pp[8] = "3";
    s.pp[19] = "1.5";
    s.pp[20] = ".0825";
    s.settext(pvix::bendextramode, "N");
    allpvcalculate(s);
    EXPECT_EQ(trimmed(s, pvix::specialpricing), "Y");
    EXPECT_EQ(trimmed(s, pvix::basecwt), "20");
    EXPECT_EQ(trimmed(s, pvix::markupcwt), "3");
    EXPECT_EQ(trimmed(s, pvix::gradeextracwt), "1.5");
    EXPECT_EQ(trimmed(s, pvix::taxrate), ".0825");
    EXPECT_EQ(trimmed(s, pvix::bendextramode), "Y");
    // Calculating does not set the pricing time, so the state still counts as never priced and
    // this N is overwritten again.
    s.settext(pvix::bendextramode, "N");
    allpvcalculate(s);
    EXPECT_EQ(trimmed(s, pvix::bendextramode), "Y") << "still never priced: the defaults again";
    s.settext(pvix::pricingtime, "3:05 PM");
    s.settext(pvix::bendextramode, "N");
    allpvcalculate(s);
    EXPECT_EQ(trimmed(s, pvix::bendextramode), "N") << "N stays N";
    EXPECT_EQ(trimmed(s, pvix::bendingextracwt), "");
}

TEST(pricing_extras, per_size_and_bending) {
    put_material(1, "R", "I", "#5", "", 1.043);
    put_material(2, "R", "I", "#4", "", 0.668);
    put_material(3, "R", "I", "#99", "", 1);
    matcount = 4;
    pricing_state s = priced(0);
    s.chart.resize(matcount);
    // The second index is 5 for the full pounds, 2 for those in heavy bends and 3 for those in
    // light bends. The epoxy price works on the pounds whose last index is 2.
    s.chart(1, 5, 2, 1) = 600;
    s.chart(1, 2, 2, 1) = 300;
    s.chart(1, 5, 2, 2) = 600;
    s.chart(2, 5, 2, 1) = 300;
    s.chart(2, 3, 2, 1) = 100;
    s.chart(3, 5, 2, 1) = 100; // no size column: counts in the weight only
    // The full weights of 600, 300 and 100 lb add up to this 1000, and the extras are averaged
    // over it: #5 gives 600 x 2 / 1000 = 1.20 and #4 gives .30, together 1.50 per cwt.
    s.rebarlbs = 1000;
    s.pp[32] = "2";   // #5
    s.pp[31] = "1";   // #4
    s.pp[59] = "5";   // epoxy #5
    s.pp[21] = "10";
    s.pp[22] = "4";
    computesizeextra(s);
    EXPECT_DOUBLE_EQ(s.value(pvix::sizeextracwt), 600 * 2 / 1000.0 + 300 * 1 / 1000.0);
    computeepoxyextrapersize(s);
    EXPECT_DOUBLE_EQ(s.value(pvix::epoxyextracwt), 3);
    s.settext(pvix::epoxyextra, "1.5");
    computeepoxyextrapersize(s);
    EXPECT_EQ(trimmed(s, pvix::epoxyextracwt), "1.5");
    s.settext(pvix::epoxyextra, "");
    s.pp[59] = "";
    computeepoxyextrapersize(s);
    EXPECT_EQ(trimmed(s, pvix::epoxyextracwt), "") << "no epoxy extra of any kind";
    computebendingextra(s);
    EXPECT_DOUBLE_EQ(s.heavybendcwt, 3);
    EXPECT_DOUBLE_EQ(s.lightbendcwt, .4);
    EXPECT_EQ(trimmed(s, pvix::bendingextracwt), "3.400");
    s.rebarlbs = 0; // bent lines of negative quantity can cancel the rebar pounds
    computebendingextra(s);
    EXPECT_DOUBLE_EQ(s.value(pvix::bendingextracwt), 0);
    EXPECT_DOUBLE_EQ(s.heavybendcwt, 0);
}

TEST(pricing_weights, metric_mesh_and_proration) {
    put_material(1, "R", "I", "#5", "", 1.043);
    put_material(2, "M", "", "S66", "", 20);
    matcount = 3;
    pricing_state s;
    s.listchart.resize(matcount, 5);
    s.listchart(1, 5, 2, 1, 1) = 1000;
    s.listchart(2, 5, 1, 1, 1) = 2.2;
    // Metric mode is global and the chart reads it during the call, turning 1000 into 1000 x
    // 2.2046 lb. It is switched off at once so that later calculations are not converted.
    app.metricmode = true;
    pricingchartfromlistchart(s);
    app.metricmode = false;
    EXPECT_DOUBLE_EQ(s.chart(1, 5, 2, 1), 2204.6);
    EXPECT_DOUBLE_EQ(s.rebarlbs, 2204.6);
    pricingchartfromlistchart(s);
    EXPECT_DOUBLE_EQ(s.chart(2, 5, 1, 1), 3) << "mesh sheets rounded up";

    pricing_state part;
    part.rebarlbs = 2000;
    // The part holds 2000 of 8000 lb, so it bears a quarter of the amount. With a whole weight of
    // 0 there is no share to work out and the text comes back as it was.
    part.wholerebarlbs = 8000;
    EXPECT_EQ(Priceprorate(part, "100.00"), "25.");
    part.wholerebarlbs = 0;
    EXPECT_EQ(Priceprorate(part, "100.00"), "100.00");
}

TEST(bend_unit_prices, code_long_price_and_lookup) {
    app.imperialmode = true;
    // A row has fields of ten characters: code, price, and optionally a length with the price from
    // there on. Lengths are in quarter inches, so 19-11 is still priced at 2.50 and 20-0 already
    // at 4.00, times ten pieces. An unlisted code such as ZZ takes the OTHER row, while an empty
    // code, one of five letters or a note without a bracket costs nothing.
    buptable[1] = "AB        2.50      20-0      4.00      ";
    buptable[2] = "OTHER     1.00                          ";
    struct {
        const char* note;
        std::int32_t taglen;
        double price;
    } cases[] = {
        {"AB]", 19 * 48 + 11 * 4, 25}, {"AB]", 20 * 48, 40}, {"ab ]", 20 * 48, 40},
        {"ZZ]", 10, 10},                {"]AB", 10, 0},       {"ABCDE]", 10, 0}, {"no code", 10, 0},
    };
    for (const auto& c : cases) {
        barline l;
        l.qty = 10;
        l.taglen = c.taglen;
        l.comment = c.note;
        EXPECT_DOUBLE_EQ(bendunitprice(l), c.price) << c.note << " " << c.taglen;
    }
    buptable[1].clear();
    buptable[2].clear();
}

TEST(pricing_files, names_and_time_stamps) {
    // The path is put in capitals and a .DAT at its very end gives way to .PRI. A .DAT inside a
    // folder name stays, and another extension is kept with .PRI added after it.
    EXPECT_EQ(pricingfilepathfor("c:\\talvern\\data\\estimate\\j1-01.dat"), "C:\\TALVERN\\DATA\\ESTIMATE\\J1-01.PRI");
    EXPECT_EQ(pricingfilepathfor("C:\\A.DAT\\L1"), "C:\\A.DAT\\L1.PRI");
    EXPECT_EQ(pricingfilepathfor("C:\\X\\L1.DET"), "C:\\X\\L1.DET.PRI");
    EXPECT_EQ(pricingtimetext(15, 5), "3:05 PM");
    EXPECT_EQ(pricingtimetext(12, 30), "12:30 PM");
    EXPECT_EQ(pricingtimetext(9, 15), "09:15 AM");
}

} // namespace
} // namespace tlv::test
