// The master bundle check list: 20 bundles a page and the totals row after the last, the
// cells of a bundle from its tags, the control code's size, and an empty list.
#include "printouts/loadlistprint.h"

#include "core/settings.h"
#include "core/state.h"
#include "printouts/printoutstate.h"
#include "printouts/printsession.h"
#include "support/fake_printers.h"
#include "tags/tagrun.h"
#include "weights/chart_fixture.h"

#include "printouts_fixture.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

class MasterBundleList : public ::testing::Test {
  protected:
    void SetUp() override {
        put_chart_materials();
        tagrunletter = "A";
        loadlisttitle = "K7";
        job.Jobnumber = "J1";
        job.Jobname = "BRIDGE";
        job.customer = "ACME";
        rel.Releasenumber = "J1-01";
        barline bent = bar("#5", 10, 480, "17");
        bent.dim[1] = 48;
        bent.ep = "b";
        lines = list({bar("#5", 10, 480), bent, bar("#4", 4, 960)});
    }
    // `bundles` bundles of one tag each on line 1 (10 pieces).
    void bundles(int n) {
        tagruntable.assign(1, tagrunentry{});
        for (int b = 1; b <= n; ++b) tagruntable.push_back({0, b, 0, 1, 10, 0});
    }
    void print() {
        printsession_scope scope;
        printmasterbundlechecklist(lines, job, rel);
    }
    // The text items of one body row (r from 1) of the page.
    std::vector<std::string> rowtexts(int r, int page = 1) {
        std::vector<std::string> out;
        for (const print_item& it : items_of(item_kind::text, page))
            if (it.y1 == (r * 1.5 + 10.9) * 240) out.push_back(it.text);
        return out;
    }
    std::optional<fake_printers> printers{std::in_place};
    std::vector<barline> lines;
    jobline job;
    relline rel;
};

TEST_F(MasterBundleList, TwentyBundlesAPageAndTheTotalsRowAfter) {
    for (const auto& [n, pages, lastrow] : {std::tuple{20, 1, 21}, std::tuple{21, 2, 2}}) {
        SCOPED_TRACE(n);
        bundles(n);
        print();
        ASSERT_EQ(VSPrinter().pagecount(), pages);
        EXPECT_FALSE(text_item("Page 1 of " + std::to_string(pages)).text.empty());
        const std::vector<std::string> totals = rowtexts(lastrow, pages);
        ASSERT_FALSE(totals.empty());
        EXPECT_EQ(totals.front(), "Control Code K7 Total:");
        EXPECT_EQ(totals[1], std::to_string(n));
        EXPECT_EQ(totals[2], std::to_string(10 * n)) << "pieces";
        // The totals row's box is the next row's.
        bool box = false;
        for (const print_item& it : items_of(item_kind::rectangle, pages))
            box = box || it.y1 == (lastrow * 2 + 14.5) * 180 - 90;
        EXPECT_TRUE(box);
        release_VSPrinter();
    }
}

TEST_F(MasterBundleList, BundleCellsComeFromItsTags) {
    tagruntable.assign(1, tagrunentry{});
    tagruntable.push_back({0, 1, 0, 3, 4, 0}); // bundle 1: #4, 4 pieces
    tagruntable.push_back({0, 1, 0, 2, 6, 0}); // bundle 1 ends with the bent line
    tagruntable.push_back({0, 2, 0, 1, 10, 0}); // bundle 2: straight
    print();
    // A1: the last tag's line (bent, coating "b"), 2 tags, 10 pieces, 53.44 + 62.58 lb rounded
    // as they add up, the longest 20 feet.
    EXPECT_EQ(rowtexts(1), (std::vector<std::string>{"A1", "#5", "Blk", "BENT", "2", "10", "116", "20-00"}));
    EXPECT_EQ(rowtexts(2), (std::vector<std::string>{"A2", "#5", "Blk", "STR", "1", "10", "104", "10-00"}));
}

TEST_F(MasterBundleList, ControlCodeSizeAndLongNames) {
    const struct {
        const char* code;
        const char* jobname;
        double codesize, namesize;
    } cases[] = {
        {"K7A", "BRIDGE", 52, 11},
        {"K7AB", "BRIDGE", 40, 11},
        {"K7", "TWENTY-ONE CHARACTER", 52, 11},
        {"K7", "TWENTY-ONE CHARACTERS", 52, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code + std::string(" ") + c.jobname);
        loadlisttitle = c.code;
        job.Jobname = c.jobname;
        bundles(1);
        print();
        EXPECT_EQ(text_item(c.code).fontsize, c.codesize);
        EXPECT_EQ(text_item("Job Name: ").fontsize, c.namesize);
        EXPECT_EQ(text_item("Customer: ").fontsize, c.namesize);
        release_VSPrinter();
    }
}

TEST_F(MasterBundleList, EmptyListPrintsHeaderHeadingsAndTotals) {
    tagruntable.assign(1, tagrunentry{});
    print();
    ASSERT_EQ(VSPrinter().pagecount(), 1);
    EXPECT_FALSE(text_item("Master Bundle Check List").text.empty());
    EXPECT_FALSE(text_item("No. Of Tags").text.empty());
    EXPECT_EQ(rowtexts(1), (std::vector<std::string>{"Control Code K7 Total:"}));
}

} // namespace
} // namespace tlv::test
