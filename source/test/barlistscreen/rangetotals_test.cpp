// The estimate weight of a line range: the message built from the charts of the chosen lines.
#include "barlistscreen/rangetotals.h"

#include "barlistscreen/barlstlinks.h"
#include "core/state.h"
#include "weights/chart_fixture.h"

#include "records/matline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv::test {
namespace {

// The square-feet text stands in for the detailing functions that give it.
struct sqft_links : barlst_links {
    std::string sqfttotalstext(const std::vector<barline>&) override { return ""; }
};

class rangetotals_test : public ::testing::Test {
  protected:
    sqft_links links;
    rangetotals_test() {
        put_chart_materials();
        app.estimatingmode = true;
        install_barlst_links(&links);
    }
    ~rangetotals_test() override { install_barlst_links(nullptr); }
};

// Builds a line of 10-foot #5 bars for a named structure. A blank ad marks base work, A1 an
// alternate to add and D3 one to deduct.
barline structured(const char* structure, const char* ad, std::int32_t qty) {
    barline l = bar("#5", qty, 480);
    l.structure = structure;
    l.adde = ad;
    return l;
}

TEST_F(rangetotals_test, TotalsBaseBidsAndAverages) {
    std::vector<barline> lines(1);
    lines.push_back(bar("#5", 10, 480));  // 100 ft at 1.043: 104.3 lbs
    lines.push_back(bar("#4", 100, 480)); // 1000 ft at 0.668: 668 lbs
    lines.push_back(bar("CHR", 40, 0));   // 40 chairs at 0.5: 20 lbs
    std::string text, title;
    // The second argument of parselinerange is the number of the last line, so 1,3 covers the list
    // and gives the All Lines title.
    estimateweighttext(lines, parselinerange("1,3", 3), text, title);
    EXPECT_EQ(title, "Total Estimate Job Weight for All Lines");
    // The sum is 104.3 + 668 + 20 = 792.3. The base bids split it into 772.3 for the bars and 20
    // for the chairs.
    const std::string main = "792 lbs = 0.4 tons\n\n( 359 kg = 0.4 metric tons )\r\n\r\n\r\n"
                             "772 lbs = 0.4 tons (REBAR Only, Base Bid)\r\n\r\n"
                             "20 lbs = 0.0 tons (ACC Only, Base Bid)\r\n\r\n";
    EXPECT_EQ(text.substr(0, main.size()), main);
    EXPECT_NE(text.find("\r\nAverage Lbs per Linear Feet = "), std::string::npos);
    EXPECT_NE(text.find("\r\n\r\nAverage Rebar Size = 4.03"), std::string::npos);
    // One line: only the rebar base bid, no structure note.
    estimateweighttext(lines, parselinerange("1", 3), text, title);
    EXPECT_EQ(title, "Total Estimate Job Weight Just for Line 1");
    // The text is cut before the averages, so this compares everything ahead of them and proves
    // that no ACC line appears when the range has no chairs.
    EXPECT_EQ(text.substr(0, text.find("\r\nAverage")),
              "104 lbs = 0.1 tons\n\n( 47 kg = 0.0 metric tons )\r\n\r\n\r\n104 lbs = 0.1 tons (REBAR Only, Base Bid)\r\n\r\n");
}

// Whole weights are rounded, not cut: 7,583.2 lb are 3,439.7 kg, so 3,440 kg.
TEST_F(rangetotals_test, TheWholeWeightsAreRounded) {
    std::vector<barline> lines(1);
    lines.push_back(bar("#5", 18, 960));   // 360 ft at 1.043: 375.48 lbs
    lines.push_back(bar("#4", 260, 1992)); // 10,790 ft at 0.668: 7,207.72 lbs
    std::string text, title;
    // A blank answer selects all lines.
    estimateweighttext(lines, parselinerange("", 2), text, title);
    // The exact sum is 375.48 + 7,207.72 = 7,583.20. Both lines are bars, so the rebar base bid
    // equals the total.
    EXPECT_EQ(text.substr(0, text.find("\r\nAverage")),
              "7,583 lbs = 3.8 tons\n\n( 3,440 kg = 3.4 metric tons )\r\n\r\n\r\n"
              "7,583 lbs = 3.8 tons (REBAR Only, Base Bid)\r\n\r\n");
}

TEST_F(rangetotals_test, AlternateStructuresAreNamedAndExcluded) {
    std::vector<barline> lines(1);
    lines.push_back(structured("BASE", "", 10));
    // 40 bars of 10 ft at 1.043 weigh 417.2 lbs, reported as 0.2 tons. The 20 bars of the next
    // line weigh 208.6 lbs, or 0.1 tons.
    lines.push_back(structured("ADD", "A1", 40));
    lines.push_back(structured("DED", "D3", 20));
    std::string text, title;
    estimateweighttext(lines, parselinerange("", 3), text, title);
    // The note must stand between the pounds and the kilograms, which the closing bracket in the
    // search text pins down.
    EXPECT_NE(text.find(" (Excludes Alternate ADD Structures) \n\n( "), std::string::npos) << text;
    EXPECT_NE(text.find("\n\n\n 1 alternate ADD structure representing 0.2 tons"), std::string::npos) << text;
    EXPECT_NE(text.find("\n\n 1 alternate DEDUCT structure representing 0.1 tons"), std::string::npos) << text;
}

TEST_F(rangetotals_test, WeightsThatCannotBeComputedAreNotShown) {
    std::vector<barline> lines(1);
    barline grid = bar("#5", 10, 480);
    // The function code needs expanding before it can be weighed, so the line's own quantity and
    // length must not be used as a substitute.
    grid.code = "GRID";
    lines.push_back(grid);
    std::string text, title;
    estimateweighttext(lines, parselinerange("1", 1), text, title);
    // No figure in pounds may appear, not even a zero, but the text must still say something.
    EXPECT_EQ(text.find("lbs"), std::string::npos) << text;
    EXPECT_FALSE(text.empty());
}

} // namespace
} // namespace tlv::test
