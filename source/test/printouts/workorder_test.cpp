// The work order of a tag run: the regrouped table, paging in two halves of 25 rows with the
// summary block, what only the first page carries, straight rows, and the weight heading.
#include "printouts/workorder.h"

#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "printouts/printoutstate.h"
#include "printouts/printsession.h"
#include "support/fake_printers.h"
#include "support/temp_drive.h"
#include "tags/loadlist.h"
#include "tags/tagrun.h"
#include "weights/chart_fixture.h"
#include "weights/summarylines.h"
#include "weights/totalsengine.h"

#include "printouts_fixture.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// The work order is set half a line (90 twips) below its lines, clear of the paper's top.
constexpr double drop = 90;

// One row of the load list as the tag run leaves it. Column 9 holds the type that regrouping sorts
// by: 1 Straight, 2 Heavy, 3 Light, 4 Other. The underscores in the length are fill that must not
// reach the paper.
loadlisttablerow bundle(int tag, int type, std::string bend = "STR") {
    loadlisttablerow r{};
    r[1] = std::to_string(tag);
    r[2] = "10";
    r[3] = "#5";
    r[4] = "10-00__";
    r[5] = "M" + std::to_string(tag);
    r[6] = bend;
    r[7] = "104";
    r[9] = std::to_string(type);
    return r;
}

class WorkOrder : public ::testing::Test {
  protected:
    void SetUp() override {
        put_chart_materials();
        install_chart_engine();
        rel.Releasenumber = "J1-01";
        job.Jobname = "BRIDGE";
    }
    void table(int n, int type = 1) {
        // Row 0 is a placeholder; the bundles start at row 1, so a row's index equals its tag
        // number until regrouping inserts the type rows.
        loadlisttable.assign(1, loadlisttablerow{});
        for (int t = 1; t <= n; ++t) loadlisttable.push_back(bundle(t, type));
    }
    void print() {
        // The print session lives just as long as this one printout, so a test that prints several
        // times opens a new one each time.
        printsession_scope scope;
        workorderprintout(lines, job, rel);
    }
    // Column 5 of every row of the table (the type rows' texts), and column 1.
    static std::vector<std::string> column(std::size_t c) {
        std::vector<std::string> out;
        for (std::size_t r = 1; r < loadlisttable.size(); ++r) out.push_back(loadlisttable[r][c]);
        return out;
    }
    std::optional<fake_printers> printers{std::in_place};
    temp_drive drive;
    // Lengths are in quarter inches: 480 is 10 feet, so this line matches the 10 pieces of 10-00
    // in a bundle.
    std::vector<barline> lines = list({bar("#5", 10, 480)});
    jobline job;
    relline rel;
};

TEST_F(WorkOrder, FiftyOneBundlesFillPageOneAndSpillTwoWithTheSummary) {
    // The type row takes the first of the 50 places on page 1, which leaves 49 for bundles. M50 is
    // therefore the first to move to page 2, where the summary follows M51.
    table(51);
    print();
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_FALSE(text_item("Type: Straight", 1).text.empty());
    EXPECT_FALSE(text_item("M49", 1).text.empty());
    EXPECT_TRUE(text_item("M50", 1).text.empty());
    EXPECT_FALSE(text_item("M50", 2).text.empty());
    EXPECT_FALSE(text_item("M51", 2).text.empty());
    EXPECT_FALSE(text_item("TOT", 2).text.empty());
    for (int p : {1, 2}) {
        EXPECT_FALSE(text_item("Page " + std::to_string(p) + " of 2", p).text.empty());
        EXPECT_FALSE(text_item("JOB DESC", p).text.empty());
    }
    for (const char* first : {"# Tags: 51", "Report Printed ", "RECEIVED BY: "}) {
        EXPECT_FALSE(text_item(first, 1).text.empty()) << first;
        EXPECT_TRUE(text_item(first, 2).text.empty()) << first;
    }
    // Row 26 of page 1 (the 25th bundle) opens the right half on line 27.
    EXPECT_EQ(text_item("M25", 1).y1, 27 * 180.0 + drop);
    // The type row and M1 to M24 fill the 25 rows of the left half, so M25 must also start right
    // of column 41, not merely at the top line.
    EXPECT_GT(text_item("M25", 1).x1, 41 * 144.0);
}

TEST_F(WorkOrder, FiftyRowsAfterRegroupingAreOnePage) {
    lines = list({}); // no sizes: the summary is its spacer, its heading and TOT
    // 46 bundles, one type row and three summary rows make exactly 50, the most that one page
    // holds. One more row would open a second page.
    table(46);
    print();
    ASSERT_EQ(loadlisttablerows(), 50);
    EXPECT_EQ(VSPrinter().pagecount(), 1);
    EXPECT_FALSE(text_item("Page 1 of 1").text.empty());
}

TEST_F(WorkOrder, RegroupingOrdersByTypeOnceAndAgainGivesTheSame) {
    loadlisttable.assign(1, loadlisttablerow{});
    // The tag number is the table's size before the row is added, so the tags run from 1 to 6
    // while the types come out of order. M1 and M4 share type 3 and must keep their order within
    // it.
    for (int t : {3, 1, 2, 3, 9, 4}) loadlisttable.push_back(bundle(static_cast<int>(loadlisttable.size()), t));
    totals_chart chart;
    totalschartfromlines(lines, chart, currentchartoptions(false));
    workorderregroup(chart, 1);
    const std::vector<std::string> types = column(5);
    // After the last bundle come the four summary rows as column 5 shows them: the spacer, the
    // heading with its Heavy, the row of size #5 and the TOT row.
    const std::vector<std::string> expected{"Type: Straight", "M2", "Type: Heavy", "M3", "Type: Light", "M1", "M4",
                                            "Type: Other", "M6", "", "Heavy", "", ""};
    EXPECT_EQ(types, expected) << "the row of type 9 is dropped";
    EXPECT_EQ(column(1).back(), "TOT");
    // The total is set right in seven places: four blanks and 104.
    EXPECT_EQ(loadlisttable.back()[7], "    104");
    const auto first = loadlisttable;
    // The second call gets a table that already holds type rows and a summary. It has to replace
    // them, not add to them, or a repeated printout would grow.
    workorderregroup(chart, 1);
    EXPECT_EQ(loadlisttable, first);
}

TEST_F(WorkOrder, StraightRowsShowNoBendAndNoFill) {
    table(1);
    // A bent row joins the straight one, so the test shows that the bend column is blanked for STR
    // but still printed for 17, without its fill.
    loadlisttable.push_back(bundle(2, 2, "17_"));
    print();
    int rows = 0;
    for (const print_item& it : items_of(item_kind::text)) {
        if (it.y1 < 27 * 180 + drop || it.y1 > 75 * 180 + drop) continue; // the rows only
        ++rows;
        EXPECT_EQ(it.text.find('_'), std::string::npos) << it.text;
        EXPECT_EQ(it.text.find("STR"), std::string::npos) << it.text;
    }
    // Guards against a band that catches no text, where the checks in the loop would pass without
    // testing anything.
    EXPECT_GT(rows, 0);
    EXPECT_FALSE(text_item("17").text.empty());
}

TEST_F(WorkOrder, LongestBarSummaryEndsBeforeItsStockPart) {
    table(1);
    print();
    // The expected text comes from the same summary function, so this test checks the cut before
    // the word Stock and the trimming, not the wording itself.
    std::string expected = longestbarsummary(lines, "", false);
    const std::size_t stock = expected.find("Stock");
    if (stock != std::string::npos) expected = expected.substr(0, stock);
    const print_item longest = text_item("Longest bar is:");
    EXPECT_EQ(longest.text, trimvalue(expected));
    EXPECT_EQ(longest.y1, 20 * 180.0 + drop);
}

TEST_F(WorkOrder, WeightHeadingByUnitAndHidden) {
    const struct {
        bool imperial, hide;
        const char* heading;
    } cases[] = {{true, false, "LBS"}, {false, false, "KG"}, {false, true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        app.imperialmode = c.imperial;
        app.metricmode = !c.imperial;
        hideweights = c.hide;
        // The table is built anew for each case because printing regroups it in place and leaves
        // the type and summary rows in it.
        table(1);
        print();
        bool seen = false;
        for (const print_item& it : items_of(item_kind::text))
            if (it.y1 == 25 * 180 + drop && (it.text == "LBS" || it.text == "KG")) seen = it.text == c.heading;
        EXPECT_EQ(seen, *c.heading != 0);
        // The unit kept for other code is the singular LB, although the heading reads LBS, and it
        // is empty when weights are hidden.
        EXPECT_EQ(printwtunit, c.hide ? "" : c.imperial ? "LB" : "KG");
        // The loop above goes through the printer's text items, so the pages of one case are
        // released before the next prints.
        release_VSPrinter();
    }
}

} // namespace
} // namespace tlv::test
