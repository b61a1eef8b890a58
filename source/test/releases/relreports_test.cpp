// The releases report and the shipper report against small golden texts, with their page
// breaks.
#include "releases/relreports.h"

#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

using lines = std::vector<std::string>;

// Shipped pounds go to reltotals(20, 1) and unshipped pounds to reltotals(20, 3). Both reports
// print their sum as the weight, so 4000 and 1000 show as 5000 with 1000 unshipped.
relline release(const std::string& number, const char* usage, int shipped, int unshipped) {
    relline r{};
    r.Releasenumber = number;
    r.Materialusage = usage;
    r.reltotals(20, 1) = shipped;
    r.reltotals(20, 3) = unshipped;
    return r;
}

// The report headings take the job number, name and customer from the global curjobline. It is
// reset for each test so that no field left by another test reaches the text. Nothing restores it
// afterwards.
class relreports_test : public ::testing::Test {
  protected:
    relreports_test() {
        curjobline = jobline{};
        curjobline.Jobnumber = "1234";
        curjobline.Jobname = "RIVERSIDE MALL";
        curjobline.customer = "ACME CONCRETE";
    }
};

TEST_F(relreports_test, TheReleasesReport) {
    // Slot 0 is a placeholder: releases start at index 1, and first and last are inclusive indexes
    // into this list.
    std::vector<relline> list(1);
    list.push_back(release("1234-1", "FOOTINGS", 4000, 1000));
    list[1].dwgno = "S-101";
    // Entered without leading zeros and with a four-digit year, the date must come out as
    // 03/01/26.
    list[1].dateordered = "3/1/2026";
    list.push_back(release("EST", "ESTIMATE", 7000, 0)); // an estimate: its line number only
    list.push_back(release("", "LOOSE", 0, 999));        // no number: "-", counted
    releasesreport_options o;
    o.linenumbers = true;
    o.first = 1;
    o.last = 3;
    o.date = "03-07-2026";
    // BS is the 4000 shipped and BU is 1000 + 999 = 1999, which makes the total 5999. The
    // estimate's 7000 lb stay out of every figure, ES included.
    const lines expected = {
        " JOB 1234 RELEASES: RIVERSIDE MALL                      03-07-2026   PAGE 1",
        " Contractor: ACME CONCRETE                                                 ",
        "",
        "     REL #    RELEASES                       DWG     ORD.DATE    LBS   UNSH",
        "",
        "   1 1234-1   FOOTINGS                       S-101   03/01/26   5000   1000",
        "",
        "   2                                                               0      0",
        "",
        "   3 -        LOOSE                                              999    999",
        "",
        "",
        " BS=4000 BU=1999 ES=0 EU=0 TS=4000                    TOT     5999     1999",
    };
    EXPECT_EQ(releasesreport(list, o), expected);

    // Tons, notes, no line numbers: the note columns and the rounding of whole tons.
    list[1].notes[2] = "FIRST NOTE";
    list[1].notes[5] = "SECOND NOTE";
    // 1000 + 999 = 1999 lb must round up to 1 ton while 999 lb, just under half a ton, rounds to
    // 0. Cutting off the fraction would give 0 for both.
    list[1].reltotals(20, 1) = 1000;
    list[1].reltotals(20, 3) = 999;
    o.linenumbers = false;
    o.tons = true;
    o.notes = true;
    // With only list[1] in range, the totals line repeats that release's own tons.
    o.last = 1;
    const lines report = releasesreport(list, o);
    EXPECT_EQ(report[3], "     REL #    NOTES                          DWG     ORD.DATE   TONS   UNSH");
    EXPECT_EQ(report[5], " 1234-1       FIRST NOTE      SECOND NOTE    S-101   03/01/26      1      0");
    EXPECT_EQ(report.back().substr(55), "TOTALS      1      0");
}

TEST_F(relreports_test, TheReleasesReportBreaksAfter25Releases) {
    std::vector<relline> list(1);
    for (int k = 1; k <= 26; ++k) list.push_back(release("1234-" + std::to_string(k), "WALLS", 100, 0));
    releasesreport_options o;
    o.last = 26;
    o.date = "03-07-2026";
    const lines report = releasesreport(list, o);
    ASSERT_EQ(report.size(), 5 + 25 * 2 + 1 + 5 + 2 + 2u);
    // Five heading lines and 25 releases of two lines each fill indexes 0 to 54, so the form feed
    // is a line of its own at 55. Page 2 repeats the five heading lines from 56, which puts
    // release 26 at 61.
    EXPECT_EQ(report[55], "\f");
    EXPECT_EQ(report[56], " JOB 1234 RELEASES: RIVERSIDE MALL                      03-07-2026   PAGE 2");
    EXPECT_EQ(report[61].substr(0, 10), " 1234-26  ");
}

TEST_F(relreports_test, TheShipperReport) {
    std::vector<relline> list(1);
    list.push_back(release("1234-1", "FOOTINGS", 2000, 0));
    list[1].shipperno = "B";
    list[1].Matcode = "EP";
    list.push_back(release("1234-2", "WALLS", 3000, 1000));
    list[2].shipperno = "A";
    list.push_back(release("1234-3", "SLAB", 0, 5000));
    list[3].shipperno = "A";
    list.push_back(release("1234-4", "STAIRS", 100, 0));
    shipperreport_options o;
    o.date = "03-07-2026";
    int asked = 0;
    // Counts how often the report asks about subtotals. The answer must be fetched once per
    // report, not once per shipper group.
    o.subtotals = [&] { return ++asked, true; };
    const std::string blank110(110, ' ');
    // Builds an expected line from 1-based columns, overwriting blanks so the width stays 110. A
    // text running past column 110 would lengthen the line.
    auto at = [&](std::initializer_list<std::pair<int, std::string>> parts) {
        std::string l = blank110;
        for (auto& [col, text] : parts) l.replace(static_cast<std::size_t>(col - 1), text.size(), text);
        return l;
    };
    // The blank shipper number sorts first, then A, then B; within A, 1234-3 comes before 1234-2,
    // the reverse of the list. BL gathers the releases with no Matcode: 100 + 5000 + 4000 = 9100.
    const lines expected = {
        at({{1, "SHIPPER REPORT FOR JOB 1234  RIVERSIDE MALL  ACME CONCRETE"}, {92, "03-07-2026   PAGE 1"}}),
        "",
        at({{1, "SHPR"}, {10, "LOD#"}, {15, "SHIPDATE"}, {25, "REL#"}, {39, "MATERIAL USAGE"}, {73, "DWG#"},
            {83, "MAT"}, {92, "   LBS"}, {99, "COL"}, {103, "SYM"}}),
        "",
        at({{25, "1234-4"}, {39, "STAIRS"}, {91, "    100"}}),
        "",
        at({{76, "SUBTOTALS"}, {86, "     100"}}),
        "",
        at({{1, "A"}, {25, "1234-3"}, {39, "SLAB"}, {91, "   5000"}}),
        "",
        at({{1, "A"}, {25, "1234-2"}, {39, "WALLS"}, {91, "   4000"}}),
        "",
        at({{76, "SUBTOTALS"}, {86, "    9000"}}),
        "",
        at({{1, "B"}, {25, "1234-1"}, {39, "FOOTINGS"}, {83, "EP"}, {91, "   2000"}}),
        "",
        at({{76, "SUBTOTALS"}, {86, "    2000"}}),
        "",
        "",
        at({{49, "BL=9100"}, {62, "EP=2000"}, {79, "TOTALS"}, {86, "   11100"}}),
    };
    const lines report = shipperreport(list, o);
    EXPECT_EQ(report, expected);
    EXPECT_EQ(asked, 1);
    // The report sorted its own copy.
    EXPECT_EQ(trimvalue(list[1].Releasenumber), "1234-1");
}

TEST_F(relreports_test, TheShipperReportPagesAt35LinesAndPrintsTheWideColumns) {
    std::vector<relline> list(1);
    for (int k = 1; k <= 19; ++k) list.push_back(release("1234-" + std::to_string(k), "WALLS", 2999, 3000));
    shipperreport_options o;
    o.date = "03-07-2026";
    o.shipunship = true;
    o.taggedheads = true;
    o.tons = true;
    o.ordernumber = true;
    // Only list[1] has an order number, so finding it in the first detail row also shows which
    // release leads the page.
    list[1].orderno = "PO-77";
    int asked = 0;
    o.subtotals = [&] { return ++asked, false; };
    const lines report = shipperreport(list, o);
    // 18 releases fill 36 counted lines: the 19th starts page 2.
    ASSERT_EQ(report.size(), 4 + 18 * 2 + 1 + 4 + 2 + 2u);
    // The break is tested between releases: 17 make 34 counted lines, so an 18th still fits and
    // ends at 36. Four heading lines plus 36 put the form feed at index 40.
    EXPECT_EQ(report[40], "\f");
    EXPECT_EQ(report[41].substr(111), "03-07-2026   PAGE 2");
    EXPECT_EQ(report[2].substr(91, 34), "  TONS    TAGGED  UNTAGGED ORDER #");
    // 5999 lb: 3 tons in all, 1 shipped (2999 lb), 2 unshipped (3000 lb); the totals convert
    // the sums: 113981 lb 57 tons, 56981 lb 28, 57000 lb 29.
    EXPECT_EQ(report[4].substr(91, 32), "     3         1         2 PO-77");
    // Adding up the rounded rows would give 19 and 38 tons here instead of 28 and 29.
    EXPECT_EQ(report.back().substr(82, 35), "TOTALS     57          28        29");
    EXPECT_EQ(asked, 1);
}

} // namespace
} // namespace tlv
