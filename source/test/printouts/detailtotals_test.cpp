// The totals of the detailing printout: chart cell texts and shares, the rows a sheet chart
// needs, the questions before the list, the totals page of a placement list, the chart drawn
// on the sheets and the weight summary page.
#include "printouts/detailtotals.h"

#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "printouts/detailoptions.h"
#include "records/jobline.h"
#include "store/totalschart.h"
#include "support/fake_printers.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "weights/chart_fixture.h"

#include "printouts_fixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace tlv::test {
namespace {

struct cell_case {
    double value;
    bool dropone;
    const char* text;
};

TEST(DetailTotalsCells, SharesAndFigures) {
    const cell_case cases[] = {
        {0, false, ""},           {-5, false, "     .5"}, {-123, false, "   12.3"}, {-1000, false, "  100.0"},
        {-1, false, "     .1"},   {-1, true, ""},         {-2, true, "     .2"},   {104, false, "    104"},
    };
    for (const cell_case& c : cases) EXPECT_EQ(chartcelltext(c.value, c.dropone), c.text) << c.value;
    EXPECT_EQ(chartshare(1, 200), -5);
    EXPECT_EQ(chartshare(123, 1000), -123);
    EXPECT_EQ(chartshare(50, 50), -1000);
    EXPECT_EQ(chartshare(0, 100), 0);
    EXPECT_EQ(chartshare(5, 0), 0);
}

TEST(DetailTotalsTitles, TotalsPageAndGrade) {
    EXPECT_EQ(totalspagetitle("", "(LBS)"), "** SHIPPING LIST TOTALS PAGE (LBS) **");
    EXPECT_EQ(totalspagetitle(" PLACING LIST ", "(KG)"), "** PLACING LIST TOTALS PAGE(KG) **");
    EXPECT_EQ(weightsummarygrade(" 60 ", true, true), "GRADE: 420");
    EXPECT_EQ(weightsummarygrade("420", true, false), "GRADE: 60");
    EXPECT_EQ(weightsummarygrade("60", false, false), "GRADE: 420");
    EXPECT_EQ(weightsummarygrade("60", false, true), "GRADE: 60");
    EXPECT_EQ(weightsummarygrade("  ", false, true), "");
}

class DetailTotals : public ::testing::Test {
  protected:
    void SetUp() override {
        put_chart_materials();
        detopts.detimperialsizes = app.imperialsizes;
        cfg.printfontname = "Arial";
        cfg.printfontsize = 9;
        cfg.listfontname = "courier";
        app.imperialmode = true;
        app.metricmode = false;
        VSPrinter().startdoc();
        r.weightfactor = 1;
        r.bodytop = 7;
        r.pagelastline = 75;
        r.rightedge = 105;
    }
    temp_drive drive;
    std::optional<fake_printers> printers{std::in_place};
    detailing_run r;

    // Lines of one size, each qty pieces of 2 ft 6 in (lengths in quarter inches).
    void lines(std::string_view size, int count, int qty = 10) {
        for (int k = 0; k < count; ++k) r.printlines.push_back(bar(size, qty, 120));
    }
    static double rightend(const print_item& it) {
        printdoc measure;
        measure.set_fontname(it.fontname);
        measure.set_fontsize(it.fontsize);
        measure.set_fontbold(it.bold);
        return it.x1 + measure.textwidth(it.text);
    }
    // The texts of one print line of page 1 (y in eighths of an inch), left to right.
    static std::vector<print_item> row(double line, int page = 1) {
        std::vector<print_item> out;
        for (const print_item& it : items_of(item_kind::text, page))
            if (std::abs(it.y1 - line * 180) < 1 && !it.text.empty()) out.push_back(it);
        std::sort(out.begin(), out.end(), [](const print_item& a, const print_item& b) { return a.x1 < b.x1; });
        return out;
    }
};

TEST_F(DetailTotals, ChartEntriesCountTheTotalsRowTwice) {
    lines("#5", 2);
    lines("#4", 1);
    accumulatetotalschart(r);
    EXPECT_EQ(countchartentries(r.weightchart, false), 4);
    totals_chart empty;
    empty.resize(totalrow, 5);
    EXPECT_EQ(countchartentries(empty, false), 0);
}

TEST_F(DetailTotals, PageOneChartOnlyWhenListAndChartFit) {
    // Three materials with pieces: 5 chart rows, 3 more on the cut sheet.
    struct fit_case {
        int lines;
        const char* answer611;
        bool asked, onpageone;
    };
    const fit_case cases[] = {
        {11, "", true, true}, {12, "", false, false}, {11, "Y", false, true}, {11, "n", false, false},
    };
    for (const fit_case& c : cases) {
        r = detailing_run{};
        r.kind = detailkind::cutsheet;
        r.pagelastline = 75;
        lines("#5", c.lines - 2);
        lines("#4", 1);
        r.printlines.push_back(bar("CHR", 4, 0));
        cfg.parmline611 = c.answer611;
        scripted_dialogs dialogs;
        if (c.asked) dialogs.expect_message("all barlines and totals can fit on one page", vbYes);
        detailchartchoices(r);
        EXPECT_EQ(r.chartrows, 8) << c.lines;
        EXPECT_EQ(r.chartfits, c.lines == 11) << c.lines;
        EXPECT_EQ(r.totalsonpageone, c.onpageone) << c.lines << c.answer611;
        EXPECT_EQ(r.chartbottom, 67);
    }
    cfg.parmline611.clear();
}

TEST_F(DetailTotals, NoPageOneChartWithoutTotalsOrOnPlacementLists) {
    lines("#5", 2);
    r.kind = detailkind::cutsheet;
    r.runhideweights = true;
    detailchartchoices(r);
    EXPECT_EQ(r.chartrows, 0);
    r.runhideweights = false;
    r.kind = detailkind::portrait;
    detailchartchoices(r);
    EXPECT_FALSE(r.totalsonpageone);
    EXPECT_EQ(r.chartrows, 0);
}

TEST_F(DetailTotals, CoatingQuestionOnlyForCoatedLines) {
    cfg.placingtotalsbreakout = true;
    r.kind = detailkind::portrait;
    lines("#5", 2);
    {
        scripted_dialogs none;
        detailchartchoices(r);
        EXPECT_FALSE(r.coatingbreakout);
    }
    r.printlines[2].ep = "EP";
    {
        scripted_dialogs dialogs;
        dialogs.expect_message("Break out the Totals Chart of this Placing List by Material (EP field)", vbYes);
        detailchartchoices(r);
    }
    EXPECT_TRUE(r.coatingbreakout);
    // Broken out: the epoxy bars form a row of their own (slot 3), the others slot 2.
    accumulatetotalschart(r);
    ASSERT_GE(r.weightchart.coatings(), 12);
    EXPECT_EQ(r.weightchart(1, 5, 1, 1, 3), 10);
    EXPECT_EQ(countchartentries(r.weightchart, true), 4);
    cfg.placingtotalsbreakout = false;
}

TEST_F(DetailTotals, PortraitTotalsPageColumns) {
    r.kind = detailkind::portrait;
    r.portraitlayout = true;
    r.bodytop = 13;
    r.rightedge = 76;
    lines("#5", 1);               // 10 straight pieces, 26 lb
    r.printlines.push_back(bar("#5", 2, 120, "17")); // bent
    detailtotalspage(r);
    EXPECT_EQ(r.listtitle, "** SHIPPING LIST TOTALS PAGE (LBS) **");
    EXPECT_FALSE(text_item("** SHIPPING LIST TOTALS PAGE (LBS) **").text.empty());
    // Heading rows at 13 and 15, the #5 row at 17, the totals row after an empty one at 21.
    const std::vector<print_item> size5 = row(17);
    ASSERT_GE(size5.size(), 4u);
    const std::vector<print_item> total = row(21);
    ASSERT_GE(total.size(), 3u);
    EXPECT_EQ(total[0].text, "Total");
    EXPECT_EQ(trimvalue(total[1].text), "12");
    EXPECT_NEAR(rightend(total[1]), 25 * 144, 1);
    EXPECT_NEAR(rightend(total[2]), 32 * 144, 1);
    EXPECT_EQ(trimvalue(total[2].text), "31");
    EXPECT_NEAR(rightend(total[4]), 46 * 144, 1); // straight weight
    EXPECT_EQ(trimvalue(total[4].text), "26");
    EXPECT_EQ(trimvalue(total[3].text), "10");
}

TEST_F(DetailTotals, NoTotalsPagePrintsNothing) {
    r.nototalspage = true;
    lines("#5", 1);
    detailtotalspage(r);
    EXPECT_TRUE(all_texts().empty());
}

TEST_F(DetailTotals, LongChartGoesOnToANewPageUnderItsHeadings) {
    r.kind = detailkind::portrait;
    r.portraitlayout = true;
    r.bodytop = 13;
    r.rightedge = 76;
    for (int m = 7; m <= 86; ++m) put_material(m, "A", "", "A" + std::to_string(m), "", 1).wtfactor = "Q";
    matcount = 87;
    for (int m = 7; m <= 86; ++m) r.printlines.push_back(bar("A" + std::to_string(m), 1, 0));
    detailtotalspage(r);
    ASSERT_GE(VSPrinter().pages().size(), 2u);
    // Page 1 ends at its last line; page 2 starts again with both heading rows.
    for (const print_item& it : items_of(item_kind::text, 1)) EXPECT_LE(it.y1, 75 * 180 + 1) << it.text;
    EXPECT_FALSE(row(13, 2).empty());
    EXPECT_EQ(row(15, 2).front().text, "SIZE");
}

TEST_F(DetailTotals, SheetChartRemarksColumnAndFooterAsked) {
    r.kind = detailkind::sheet11x17;
    r.rightedge = 165;
    lines("#5", 1);
    detailtotalspage(r);
    EXPECT_FALSE(text_item("REMARKS").text.empty());
    EXPECT_FALSE(text_item("PIECES").text.empty());
    // Heading rows at 7 and 9, #5 at 11, the totals row at 15.
    const std::vector<print_item> total = row(15);
    ASSERT_GE(total.size(), 3u);
    EXPECT_EQ(total[0].text, "Total");
    EXPECT_EQ(trimvalue(total[2].text), "26"); // 10 bars of 2 ft 6 in at 1.043 lb/ft
    EXPECT_NEAR(rightend(total[2]), 32 * 144, 1);
}

TEST_F(DetailTotals, CutSheetStockLayoutShares) {
    cfg.parmline595 = cfg.parmline596 = true;
    r.kind = detailkind::cutsheet;
    r.totalsonpageone = true;
    r.chartbottom = 30;
    r.chartrows = 4;
    // Hand-made charts: #5 straight 5 of 1000 lb (.5 per cent), light bent 123 of 1000, heavy
    // bent the rest; #4 heavy bent pieces without weight; no stock.
    r.weightchart.resize(totalrow, 5);
    r.stockchart.resize(totalrow, 5);
    totals_chart& w = r.weightchart;
    const auto put = [&](int m, int c, double pieces, double weight) {
        w(m, c, 1, 1, 1) = pieces;
        w(m, c, 2, 1, 1) = weight;
    };
    put(1, 1, 1, 5);
    put(1, 3, 4, 123);
    put(1, 2, 6, 872);
    put(1, 5, 11, 1000);
    put(2, 2, 3, 0);
    put(2, 5, 3, 0);
    put(totalrow, 5, 14, 1000);
    // Drawn directly, without filling the chart again.
    sheettotalschart(r);
    // Four rows end the chart at 30: its heading rows stand at 7 + 22 and 7 + 24.
    const std::vector<print_item> size5 = row(7 + 30 - 8 + 4);
    ASSERT_GE(size5.size(), 7u);
    std::vector<std::string> texts;
    for (const print_item& it : size5) texts.push_back(trimvalue(it.text));
    EXPECT_EQ(texts, (std::vector<std::string>{"#5", "11", "1000", ".5", "5", "12.3", "123", "87.2", "872"}));
    // Pieces with no weight: 0.1 per cent.
    const std::vector<print_item> size4 = row(7 + 30 - 8 + 6);
    std::vector<std::string> texts4;
    for (const print_item& it : size4) texts4.push_back(trimvalue(it.text));
    EXPECT_EQ(texts4, (std::vector<std::string>{"#4", "3", ".1"}));
    EXPECT_FALSE(text_item("STOCK").text.empty());
    EXPECT_FALSE(text_item("QTY").text.empty());
    cfg.parmline595 = cfg.parmline596 = false;
}

TEST_F(DetailTotals, WeightSummaryPage) {
    cfg.parmline39 = true;
    r.kind = detailkind::sheet11x17;
    r.rightedge = 165;
    r.unitsconverted = true; // an imperial job printed in metric lengths
    currelline.grade = "60";
    r.weightchart.resize(totalrow, 5);
    totals_chart& w = r.weightchart;
    const auto put = [&](int m, int c, double pieces, double weight) {
        w(m, c, 1, 1, 1) = pieces;
        w(m, c, 2, 1, 1) = weight;
    };
    put(1, 3, 4, 40);
    put(1, 2, 6, 60);
    put(1, 1, 2, 20);
    put(1, 5, 12, 120);
    put(2, 1, 1, 5);
    put(2, 5, 1, 5);
    put(totalrow, 5, 13, 125);
    sheettotalschart(r);
    EXPECT_FALSE(text_item("METRIC WEIGHT SUMMARY (KG)").text.empty());
    EXPECT_FALSE(text_item("GRADE: 420").text.empty());
    for (const char* t : {"BENT", "ITEM NUMBER", "DATE SHIPPED", "COLOR CODE:", "AREA", "BNDLS", "2E2"})
        EXPECT_FALSE(text_item(t).text.empty()) << t;
    // Title 7, headings 9 and 11; #5 at 13 with the bent bars merged (10 pieces, 100).
    const std::vector<print_item> size5 = row(13);
    ASSERT_GE(size5.size(), 8u);
    EXPECT_NE(size5[0].text.find("   REBAR"), std::string::npos);
    EXPECT_NEAR(rightend(size5[0]), 10 * 144, 1);
    std::vector<std::string> texts;
    for (std::size_t k = 1; k < size5.size(); ++k) texts.push_back(trimvalue(size5[k].text));
    EXPECT_EQ(texts, (std::vector<std::string>{"10", "100", "2", "20", "12", "120", "900500  943647  999505"}));
    EXPECT_NEAR(size5.back().x1, 83.5 * 144, 1);
    EXPECT_EQ(w(1, 3, 1, 1, 1), 0);
    // Item numbers over 25 characters: size 9 from 83.
    const print_item items4 = text_item("900400 999400 943373 999404");
    EXPECT_NEAR(items4.x1, 83 * 144, 1);
    EXPECT_DOUBLE_EQ(items4.fontsize, 9);
    // The totals row has no item number.
    const std::vector<print_item> total = row(19);
    ASSERT_FALSE(total.empty());
    EXPECT_EQ(total.front().text, "Total");
    EXPECT_EQ(trimvalue(total.back().text), "125");
    cfg.parmline39 = false;
    currelline.grade = "";
}

} // namespace
} // namespace tlv::test
