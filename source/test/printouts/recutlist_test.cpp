// The recut list: its length texts, the recut and remnant rows, separator rows between sizes,
// pages numbered "n of m" under "Sheet No.:", headings over used halves only, and a summary
// too long to leave room for rows on the first page.
#include "printouts/recutlist.h"

#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "printouts/printoutstate.h"
#include "printouts/printsession.h"
#include "records/jobline.h"
#include "support/fake_printers.h"
#include "weights/chart_fixture.h"
#include "weights/totalsengine.h"

#include "printouts_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tlv::test {
namespace {

class RecutList : public ::testing::Test {
  protected:
    void SetUp() override {
        put_chart_materials();
        install_chart_engine();
        setchoice(2, true);
        setchoice(4, true);
        curjobline.customer = "ACME";
        currelline.Releasenumber = "J1-01";
    }
    void print(const std::vector<barline>& lines) {
        printsession_scope scope;
        recutlistprintout(lines);
    }
    static barline marked(barline l, std::string mark) {
        l.mark = mark;
        return l;
    }
    static int count(const std::string& text, int page) {
        const auto items = items_of(item_kind::text, page);
        return static_cast<int>(std::count_if(items.begin(), items.end(), [&](const print_item& it) { return it.text == text; }));
    }
    std::optional<fake_printers> printers{std::in_place};
};

TEST_F(RecutList, LengthTexts) {
    const struct {
        bool metric, other;
        std::int32_t length;
        bool shop;
        std::int32_t taglen, shoplen;
        const char* text;
    } cases[] = {
        {true, true, 4000, false, 4000, 12000, "13-02"},  // 629.92 -> 630 quarters -> 158 inches
        {true, true, 12000, true, 4000, 12000, "39-06"},  // three times the piece
        {true, true, 10000, true, 4000, 10000, "32-10"},  // no whole multiple: converted itself
        {true, false, 4000, false, 4000, 0, "4000"},      // the job's own unit
        {false, false, 480, false, 480, 0, "10-00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        app.metricmode = c.metric;
        app.imperialmode = !c.metric;
        printweightunits[0] = c.other;
        barline l;
        l.taglen = c.taglen;
        l.rcshoplen = c.shoplen;
        EXPECT_EQ(trimvalue(recutlengthtext(c.length, c.shop, l)), c.text);
    }
}

TEST_F(RecutList, RecutAndRemnantRows) {
    barline recut = marked(bar("#5", 4, 480), "RC");
    recut.rccode = "I";
    recut.k9 = 1;
    recut.rcshoplen = 1920;
    barline remnant = marked(bar("#5", 3, 240), "RM");
    remnant.rccode = "R";
    remnant.k9 = 2;
    remnant.rcshoplen = 960;
    print(list({recut, remnant}));
    const auto row = [](const std::string& mark) {
        std::vector<std::string> out;
        const double y = text_item(mark).y1;
        for (const print_item& it : items_of(item_kind::text))
            if (it.y1 == y && it.x1 < 50 * 144) out.push_back(it.text);
        return out;
    };
    // One 40-foot stock bar (41.72 lb, a line weight rounds at half a pound) cut to four
    // 10-foot pieces.
    EXPECT_EQ(row("RC"), (std::vector<std::string>{"1", "#5", "40-00", "RC", "42", "4  @  10-00"}));
    // A remnant: no weight, its pieces and a blank before a length under 10 feet.
    EXPECT_EQ(row("RM"), (std::vector<std::string>{"USE", "#5", "REMS", "RM", "0", "3  @    5-00"}));
}

TEST_F(RecutList, ThreePagesNumberedInSheetNo) {
    // One size and the totals: the first page holds 2 x 14 rows, the others 2 x 23.
    std::vector<barline> lines(1);
    for (int k = 1; k <= 28 + 46 + 1; ++k) lines.push_back(marked(bar("#5", 1, 480), "M" + std::to_string(k)));
    print(lines);
    ASSERT_EQ(VSPrinter().pagecount(), 3);
    for (int p = 1; p <= 3; ++p) {
        const print_item n = text_item(" of 3", p);
        EXPECT_EQ(n.text, " " + std::to_string(p) + " of 3");
        EXPECT_EQ(n.x1, (91 + 5) * 144); // column 91 of the list, half an inch in from the edge
        EXPECT_EQ(n.y1, (8.4 + 0.5) * 180); // half a line lower, clear of the top edge
        EXPECT_FALSE(text_item("Sheet No.:", p).text.empty());
    }
    EXPECT_EQ(text_item("M1", 1).y1, (29 + 2) * 180.0);
    EXPECT_FALSE(text_item("M28", 1).text.empty());
    EXPECT_EQ(text_item("M29", 2).y1, (11 + 2) * 180.0);
    // Headings over used halves only.
    EXPECT_EQ(count("----RECUT TO----", 1), 2);
    EXPECT_EQ(count("----RECUT TO----", 3), 1);
    EXPECT_FALSE(text_item("WEIGHT SUMMARY (LBS)", 1).text.empty());
    EXPECT_TRUE(text_item("WEIGHT SUMMARY (LBS)", 2).text.empty());
}

TEST_F(RecutList, SizeChangeGetsAnEmptyRowButNotAtAColumnTop) {
    print(list({marked(bar("#5", 1, 480), "Q7A"), marked(bar("#4", 1, 480), "Q7B")}));
    // Three summary rows (#5, #4, totals): the rows start on line 31.
    EXPECT_EQ(text_item("Q7A").y1, 33 * 180.0);
    EXPECT_EQ(text_item("Q7B").y1, 37 * 180.0);
}

TEST_F(RecutList, SixteenSummaryRowsMoveTheRowsToPageTwo) {
    for (int shown : {15, 16}) {
        SCOPED_TRACE(shown);
        reset_all_state();
        SetUp();
        std::vector<barline> lines = list({marked(bar("#5", 1, 480), "L1"), marked(bar("#4", 1, 480), "L2")});
        for (int k = 3; k < shown; ++k) {
            const std::string code = "R" + std::to_string(k);
            put_material(4 + k, "R", "I", code, "", 1);
            lines.push_back(marked(bar(code, 1, 480), "L" + std::to_string(k)));
        }
        print(lines);
        const int rows = 16 - shown; // per column on page 1
        ASSERT_EQ(VSPrinter().pagecount(), 2);
        if (rows > 0) {
            EXPECT_EQ(text_item("L1", 1).y1, (25 + 2 * shown + 2) * 180.0);
        } else {
            EXPECT_TRUE(text_item("L1", 1).text.empty());
            EXPECT_EQ(count("QTY", 1), 0);
            EXPECT_EQ(text_item("L1", 2).y1, (11 + 2) * 180.0);
        }
        EXPECT_EQ(text_item(" of 2", 1).text, " 1 of 2");
        release_VSPrinter();
    }
}

TEST_F(RecutList, EmptyListHasNoHeadingAndNoPageNumber) {
    print(list({}));
    ASSERT_EQ(VSPrinter().pagecount(), 1);
    EXPECT_FALSE(text_item("Project Notes:").text.empty());
    EXPECT_TRUE(text_item("Sheet No.:").text.empty());
}

} // namespace
} // namespace tlv::test
