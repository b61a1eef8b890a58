// The rules behind the shipment screen's grids, header boxes and reports: heat numbers and
// their duplicates, release symbols, the colour list, taking a release out, heats kept with
// their sizes, deliver-to and money texts, the key sort, the listing's pages and lines, and the
// ranges and stock lines of the stock report.
#include "shipping/shipgridrules.h"
#include "shipping/shipreports.h"

#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"

#include <gtest/gtest.h>

namespace tlv {
namespace shipgridrulestest {

// Calls the shipping rules directly with small hand-built records and compares their results with
// exact texts, numbers and positions, often from a table of cases. Lists of records and sort keys
// begin with an empty entry, because the rules count from 1 and entry 0 holds nothing. The listing
// tests build shippers with one helper, take the whole report as one text and cut it into lines
// with another, so line indexes and column offsets can be checked. The colour and stock line tests
// set up settings or materials before the call, since the results depend on them.
certrec cert(std::string_view heat, std::string_view grade, std::string_view lbsdate = "") {
    certrec c{};
    c.certfld[1] = "MILL";
    c.certfld[2] = heat;
    c.certfld[3] = grade;
    c.certfld[5] = lbsdate;
    return c;
}

TEST(ShipHeatRules, HeatNumberBaseDropsOnlyAOneCharacterSuffix) {
    // A suffix is a star with exactly one character after it and something before it, so *12 and a
    // lone *2 stay whole. Blanks around the number do not count toward the suffix.
    const struct { const char* in; const char* out; } cases[] = {
        {"0012345*2", "0012345"}, {"  0012345*2  ", "0012345"}, {"0012345*12", "0012345*12"},
        {"*2", "*2"},             {" 0012345 ", "0012345"},    {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(heatnumbase(c.in), c.out) << c.in;
}

TEST(ShipHeatRules, DuplicatesProposeTheLastGoodMatchAndCheckTheAnswer) {
    // Records 1, 3 and 4 share the base number 0012345. Record 2 is another heat, and record 4 is
    // the same heat in another grade.
    const std::vector<certrec> certs{certrec{}, cert("0012345", "#5-60"), cert("0099999", "#5-60"),
                                     cert("0012345*2", "#5-60"), cert("0012345*3", "#6-60")};
    const heat_candidates c = heatcandidatelist("0012345", certs, "#5-60");
    EXPECT_EQ(c.records, (std::vector<std::int32_t>{1, 3, 4}));
    // Records 1 and 3 both have the grade asked for and the later one wins. Record 4 is listed but
    // not proposed, because its grade is #6-60.
    EXPECT_EQ(c.proposed, 3);
    EXPECT_EQ(c.listtext.substr(0, c.listtext.find("\r\n")), "Line 1      0012345  #5-60     . . .");
    EXPECT_NE(duplicateheatprompt(c).find(c.listtext + "\r\nPlease enter the LINE # you want below:"), std::string::npos);
    // The answer is checked against the heat number and not the grade, so 4 is accepted although
    // it would not be proposed. 2 is another heat, 0 is the empty record and 5 lies past the last
    // one.
    const struct { const char* answer; bool valid; } answers[] = {
        {"3", true}, {"4", true}, {"1", true}, {"0", false}, {"5", false}, {"2", false}, {"", false}, {"x", false}};
    for (const auto& a : answers) EXPECT_EQ(validheatline(a.answer, "0012345", certs), a.valid) << a.answer;
    // With no record of the grade the proposal is 0, which is itself refused as an answer.
    EXPECT_EQ(heatcandidatelist("0012345", certs, "#8-60").proposed, 0);
}

TEST(ShipGridRules, ReleaseSymbols) {
    // At most two characters, digits or capitals. Blank is allowed, but nothing is trimmed or
    // raised to capitals first, so a leading blank or small letters are refused.
    const struct { const char* s; bool ok; } cases[] = {{"", true}, {"A", true}, {"AB", true}, {"9Z", true},
                                                        {"ABC", false}, {"A-", false}, {"ab", false}, {" A", false}};
    for (const auto& c : cases) EXPECT_EQ(validreleasesymbol(c.s), c.ok) << c.s;
}

TEST(ShipGridRules, ColourListSkipsBlankUserColours) {
    // Entry 2 of the table becomes colour 9. Colour 8 is left out of the list because its entry is
    // blank.
    cfg.codetable[2] = "VIOLET,1,2,3";
    const std::vector<int> numbers = colourlistnumbers();
    const std::vector<std::string> names = colourlistentries();
    // After a gap the place in the list is no longer the colour number: place 8 holds colour 9.
    // The two lists run in parallel, so a place has to be turned into a colour through the
    // numbers.
    ASSERT_EQ(numbers, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 9}));
    EXPECT_EQ(names[0], "");
    EXPECT_EQ(names[3], "Red");
    EXPECT_EQ(names[8], "VIOLET");
}

TEST(ShipGridRules, RemovingASlotMovesTheOthersUpWithTheirNumbers) {
    shiprec full{};
    // Each value is made from its slot number, so a column that failed to move with the rest would
    // show up as a mismatch.
    for (int s = 1; s <= 30; ++s) {
        full.shiprels(s, 1) = "R" + std::to_string(s);
        full.shiprels(s, 6) = std::to_string(s);
        full.shipnums(s, 1) = s;
        full.shipnums(s, 100) = 1000 + s;
    }
    shiprec first = full;
    removeshipperslot(first, 1);
    for (int s = 1; s <= 29; ++s) {
        // Slot 1 must now hold R2, 2, 2 and 1002: the texts and the numbers of one release have to
        // move together.
        EXPECT_EQ(trimvalue(first.shiprels(s, 1)), "R" + std::to_string(s + 1));
        EXPECT_EQ(trimvalue(first.shiprels(s, 6)), std::to_string(s + 1));
        EXPECT_EQ(first.shipnums(s, 1), s + 1);
        EXPECT_EQ(first.shipnums(s, 100), 1001 + s);
    }
    // The slot freed at the end is cleared, otherwise release 30 would stand in both 29 and 30.
    EXPECT_TRUE(isblank(first.shiprels(30, 1)));
    EXPECT_EQ(first.shipnums(30, 100), 0);
    shiprec last = full;
    // Taking out the last slot moves nothing and only clears it.
    removeshipperslot(last, 30);
    EXPECT_TRUE(isblank(last.shiprels(30, 1)));
    EXPECT_EQ(trimvalue(last.shiprels(29, 1)), "R29");
    shiprec outside = full;
    // A slot past 30 leaves the whole record as it was.
    removeshipperslot(outside, 31);
    EXPECT_EQ(outside, full);
}

TEST(ShipHeaderRules, DeliverToAndMoneyTexts) {
    // Only an entry that is just 1, 2 or 3 once trimmed is replaced, so an address such as 3 Main
    // survives. For 3 a default that is given takes the place of Coater.
    const struct { const char* typed; const char* deflt; const char* out; } deliver[] = {
        {"1", "", "Will Call"}, {" 2 ", "", "Jobsite"}, {"3", "", "Coater"}, {"3 Main", "", "3 Main"}, {"1st Street", "", "1st Street"},
        {"3", "ACME COATING", "ACME COATING"}, {"4", "", "4"}, {"Dock B", "", "Dock B"}};
    for (const auto& d : deliver) EXPECT_EQ(delivertotext(d.typed, d.deflt), d.out) << d.typed;
    // Two decimals and no zero before the point. Text that is not a number becomes .00.
    const struct { const char* typed; const char* out; } money[] = {
        {"1234.5", "1234.50"}, {"0.5", ".50"}, {"abc", ".00"}, {"12", "12.00"}};
    for (const auto& m : money) EXPECT_EQ(moneyboxtext(m.typed), m.out) << m.typed;
}

TEST(ShipHeatRules, HeatsMoveWithTheirSizeAndLostSizesAreNamed) {
    shiprec before{};
    before.shipsizes[2] = "#4";
    before.shipsizes[3] = "#5";
    before.shipsizeheats(2, 1) = "H4";
    before.shipsizeheats(3, 1) = "H5";
    before.shipsizeheats(3, 4) = "OP";
    before.shipsizeheats(1, 1) = "TOT";
    // The copy leaves the old heats in their columns while the sizes above them change, so H5
    // stands under #6 until the heats are carried over.
    shiprec after = before;
    after.shipsizes[2] = "#5";
    after.shipsizes[3] = "#6";
    std::vector<std::string> dropped;
    carryheatsbysize(before, after, 3, dropped);
    // #5 moved from column 3 to 2 and brings its heats in rows 1 and 4 along. #6 is new, so column
    // 3 must end up empty, and #4 is gone, so its H4 is reported. Column 1 is not matched by size
    // and keeps its text.
    EXPECT_EQ(trimvalue(after.shipsizeheats(2, 1)), "H5");
    EXPECT_EQ(trimvalue(after.shipsizeheats(2, 4)), "OP");
    EXPECT_TRUE(isblank(after.shipsizeheats(3, 1)));
    EXPECT_EQ(trimvalue(after.shipsizeheats(1, 1)), "TOT");
    EXPECT_EQ(dropped, (std::vector<std::string>{"#4: H4"}));
}

TEST(ShipSortKeys, FinishSortGivesFormerPlaces) {
    std::vector<std::int32_t> tag{7, 7};
    std::vector<std::string> none{""};
    // With no key beyond entry 0 the tags are left untouched, not reset or resized.
    finishsort(tag, none, true, false);
    EXPECT_EQ(tag, (std::vector<std::int32_t>{7, 7}));
    std::vector<std::string> one{"", "X"};
    finishsort(tag, one, true, false);
    EXPECT_EQ(tag, (std::vector<std::int32_t>{0, 1}));
    std::vector<std::string> keys{"", "C", "", "A", "B"};
    finishsort(tag, keys, true, true);
    // Each place holds the former position of its key: A was 3rd, B 4th, C 1st. The blank key,
    // formerly 2nd, goes last instead of first. The tags grow from two entries to five to fit the
    // keys.
    EXPECT_EQ(tag, (std::vector<std::int32_t>{0, 3, 4, 1, 2}));
}

// ---- the shipper listing -----------------------------------------------------------------------

shiprec shipper(std::string_view no, std::string_view delivery) {
    shiprec r{};
    r.shipperno = no;
    r.jobno = "J1";
    r.jobname = "RIVER MALL";
    r.customer = "ABC CONCRETE";
    r.deliverydate = delivery;
    return r;
}

// Expects the text to end in CR LF. That last one adds no empty line, while blank lines in between
// are kept, so indexes match the printed lines.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

TEST(ShipListing, PortraitLinesHeadingAndEnd) {
    listing_choices c;
    c.starttext = "ALL";
    const std::vector<std::string> l =
        lines_of(shipperlistingtext({shipper("1235", "03/07/26")}, c, "TALVERN STEEL", "12/17/2026 9:30 PM"));
    // Five heading lines, one shipper, a blank line and the total.
    ASSERT_EQ(l.size(), 8u);
    std::string h1(75, ' ');
    h1.replace(0, 13, "TALVERN STEEL");
    h1.replace(17, 38, "SHIPPERS FOR DELIVERY DATES: ALL DATES");
    h1.replace(69, 6, "PAGE 1");
    EXPECT_EQ(l[0], h1);
    std::string h2(75, ' ');
    const std::string range = "ALL Shipper Numbers       ALL Fab Dates";
    // Centred at column 18, then the date and time from column 1 over its first letter.
    h2.replace(17, range.size(), range);
    // This must come after the range is placed: its 18 characters fill offsets 0 to 17, and the
    // last one, the M of PM, replaces the A of ALL.
    h2.replace(0, 18, "12/17/2026 9:30 PM");
    EXPECT_EQ(l[1], h2);
    EXPECT_EQ(l[2], "");
    EXPECT_EQ(trimvalue(l[3]), "SHIPPER#  JOB#      DELIVERY  FAB DATE  CONTRACTOR    JOB NAME");
    std::string body(75, ' ');
    body.replace(0, 4, "1235");
    body.replace(10, 2, "J1");
    body.replace(20, 8, "03/07/26");
    body.replace(40, 12, "ABC CONCRETE");
    body.replace(54, 10, "RIVER MALL");
    EXPECT_EQ(l[5], body);
    EXPECT_EQ(l[6], "");
    EXPECT_EQ(l[7], std::string(53, ' ') + "Total Shippers" + "  " + "     1" + std::string(75 - 75, ' '));
}

TEST(ShipListing, LandscapeSummaryCountsTheLastSlotAndPagesAfterFortyLines) {
    listing_choices c;
    c.landscape = true;
    c.starttext = "ALL";
    c.undated = true;
    std::vector<shiprec> many;
    shiprec first = shipper("1", "03/07/26");
    first.shiprels(1, 1) = "R1";
    first.shiprels(1, 5) = "4099.7";
    first.shiprels(3, 1) = "R3";
    first.shiprels(3, 5) = "1000";
    many.push_back(first);
    for (int i = 2; i <= 41; ++i) many.push_back(shipper(std::to_string(i), ""));
    const std::vector<std::string> l = lines_of(shipperlistingtext(many, c, "CO", "NOW"));
    // 5 heading lines, 40 body lines, the form feed and 5 more heading lines, 1 body line, 2 end lines.
    ASSERT_EQ(l.size(), 5u + 40 + 1 + 5 + 1 + 2);
    const std::string& summary = l[5];
    // Slots 1 and 3 are filled and 2 is empty, yet 3 is expected: the count is the number of the
    // last slot in use.
    EXPECT_EQ(summary.substr(84, 10), "3 Releases");
    // 4099.7 and 1000 make 5099.7, shown as 5099, so the fraction is cut off and not rounded up.
    EXPECT_EQ(summary.substr(106, 9), "     5099");
    EXPECT_EQ(summary.substr(71, 13), std::string(13, ' '));
    EXPECT_EQ(l[45], "\f");
    EXPECT_EQ(l[46].substr(115 - 6), "PAGE 2");
    EXPECT_EQ(trimvalue(l[51]).substr(0, 2), "41");
    EXPECT_EQ(l.back().substr(93, 12), "REPORT TOTAL");
    EXPECT_EQ(l.back().substr(106, 9), "     5099");
}

TEST(ShipListing, ReleaseLinesAndTotals) {
    listing_choices c;
    c.landscape = true;
    // One release now takes four body lines: the release, a rule under the weight, the shipper's
    // total and a blank line.
    c.releaselines = true;
    c.starttext = "ALL";
    shiprec one = shipper("7", "03/07/26");
    one.shiprels(1, 1) = "R1";
    one.shiprels(1, 3) = "FOOTINGS";
    one.shiprels(1, 5) = "250";
    const std::vector<std::string> l = lines_of(shipperlistingtext({one}, c, "CO", "NOW"));
    ASSERT_EQ(l.size(), 5u + 4 + 2);
    EXPECT_EQ(l[5].substr(71, 2), "R1");
    EXPECT_EQ(l[5].substr(84, 8), "FOOTINGS");
    EXPECT_EQ(l[5].substr(106, 9), "      250");
    EXPECT_EQ(l[6].substr(106, 9), "---------");
    EXPECT_EQ(l[7].substr(92, 13), "SHIPPER TOTAL");
    EXPECT_EQ(l[8], "");
}

TEST(ShipListing, DatesSortByTheCalendarUndatedLast) {
    // As plain text 01/05/24 would come before 12/30/23. The keys must put the December date,
    // position 3, first, then position 2 and the undated shipper last.
    std::vector<std::string> keys{"", listingsortkey(shipper("1", ""), 3), listingsortkey(shipper("2", "01/05/24"), 3),
                                  listingsortkey(shipper("3", "12/30/23"), 3)};
    std::vector<std::int32_t> order;
    finishsort(order, keys, true, true);
    EXPECT_EQ(order, (std::vector<std::int32_t>{0, 3, 2, 1}));
}

TEST(ShipListing, FiltersByDeliveryAndFabDates) {
    listing_choices c;
    c.starttext = "ALL";
    c.alldelivery = false;
    c.deliverystart = "01/01/24";
    c.deliveryend = "01/31/24";
    shiprec in = shipper("1", "01/05/24"), out = shipper("2", "02/05/24"), undated = shipper("3", "");
    in.fabdate = "01/02/24";
    EXPECT_NE(shipperlistingtext({in, out, undated}, c, "CO", "NOW").find("Total Shippers       1"), std::string::npos);
    c.undated = true;
    // The undated shipper now joins the one from January. The February one stays out.
    EXPECT_NE(shipperlistingtext({in, out, undated}, c, "CO", "NOW").find("Total Shippers       2"), std::string::npos);
    c.fabfilter = true;
    c.fabstart = "01/01/24";
    c.fabend = "01/03/24";
    // The undated flag covers the delivery date only: the third shipper has no fab date either, so
    // the fab range drops it again.
    EXPECT_NE(shipperlistingtext({in, out, undated}, c, "CO", "NOW").find("Total Shippers       1"), std::string::npos);
}

TEST(ShipListing, TooWideRangeStartsAtColumnOne) {
    listing_choices c;
    c.starttext = "A1234567";
    c.endtext = "A7654321";
    c.fabfilter = true;
    c.fabstart = "01/01/24";
    c.fabend = "12/31/24";
    c.undated = true;
    shiprec one = shipper("1", "");
    one.fabdate = "06/01/24";
    const std::vector<std::string> l = lines_of(shipperlistingtext({one}, c, "CO", "NOW"));
    // The range text begins the line here, so the time text NOW is not written over its start.
    EXPECT_EQ(l[1].substr(0, 15), "SHIPPER # FROM ");
}

// ---- the stock report ---------------------------------------------------------------------------

// Each shipper number read whole: one that is none gives no range, and is named.
TEST(ShipStockReport, RangesStopAtTheFirstBlankField) {
    // A blank field ends the list without a refusal, so the 3 in 1,,3 is ignored. A refused number
    // empties the whole result: 1,000 reads as 1 and 000, and even the 1 is lost. The first hyphen
    // after a number separates and a further one is a sign, so 100--200 names -200. A reversed
    // range such as 20-10 is kept as typed.
    const struct {
        const char* text;
        std::vector<std::pair<double, double>> ranges;
        const char* refused;
    } cases[] = {
        {"12345-12360,12372", {{12345, 12360}, {12372, 12372}}, ""},
        {"1,,3", {{1, 1}}, ""},
        {"20-10", {{20, 10}}, ""},
        {"'7'", {{7, 7}}, ""},
        {"-5", {}, "the shipper number -5 is below 0"},
        {"1,000", {}, "the shipper number 000 is not a shipper number"},
        {"12a", {}, "the shipper number 12a is not a number"},
        {"100--200", {}, "the shipper number -200 is below 0"},
        {"7.5", {}, "the shipper number 7.5 is not a whole number"},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<double, double>> got;
        std::string refused;
        for (const shipper_range& r : stockreportranges(c.text, &refused)) got.emplace_back(r.first, r.last);
        EXPECT_EQ(got, c.ranges) << c.text;
        EXPECT_EQ(refused, c.refused) << c.text;
    }
}

TEST(ShipStockReport, ReceivedHeatsBecomeStockLinesOfTheirMaterial) {
    test::put_material(1, "R", "I", "#5", "#5-60", 1.043);
    test::put_material(2, "R", "I", "#6", "#6-60", 0);
    // The field holds the weight in its first 8 characters and the date right after them.
    const std::vector<certrec> certs{certrec{},
                                     cert("H1", "#5-60", "    1043" + std::string(0, ' ') + "01/15/24"),
                                     cert("H2", "#5-60", "    1043" "02/15/24"),
                                     cert("H3", "#9-60", "    1043" "01/16/24"),
                                     cert("H4", "#6-60", "     500" "01/17/24"),
                                     cert("H5", "#5-60", "    1043")};
    const std::vector<barline> lines = stockreceivedlines(certs, "01/01/24", "01/31/24");
    // The empty entry 0 and H1, H3 and H4. H2 is dated after the range and H5 has no date, so
    // neither gives a line.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].qty, 1);
    EXPECT_EQ(trimvalue(lines[1].szgr), "#5");
    // 1043 lb at 1.043 lb per foot is 1000 ft, and at 48 quarter inches to the foot that is 48000.
    EXPECT_EQ(lines[1].taglen, 48000);
    EXPECT_EQ(lines[2].qty, 0); // no material of that name
    EXPECT_EQ(trimvalue(lines[3].szgr), "#6");
    // This material weighs 0 per foot, so no length can be worked out from the 500 lb. The line
    // keeps its size and gets length 0.
    EXPECT_EQ(lines[3].taglen, 0);
}

} // namespace shipgridrulestest
} // namespace tlv
