// The shared routines of the shipping documents: texts on lines, row boxes and column rules,
// the loading report title, coating codes, unit-price rows, filter words, a release's weights
// from its bar list and the size chart of a shipper.
#include "shipping/shipdocprint.h"

#include "common/altsize.h"
#include "common/coating.h"
#include "common/material_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/text.h"
#include "store/barlistfile.h"
#include "support/fake_printers.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "weights/chart_fixture.h"
#include "weights/totalsengine.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

// The printer document is one shared object, so each test starts a fresh one. The fake printers,
// being a member, are in place before the constructor body calls startdoc.
class ShipDocPrint : public ::testing::Test {
  protected:
    ShipDocPrint() { VSPrinter().startdoc(); }
    // Looks at the last page only, so a test that starts a new page no longer sees what was
    // printed before it.
    const std::vector<print_item>& items() const { return VSPrinter().pages().back().items; }
    fake_printers printers;
};

TEST_F(ShipDocPrint, ListTextTakesTheListSizeOnlyBetweenSixAndTen) {
    struct { double size; double printed; } cases[] = {{6, 9.75}, {10, 9.75}, {8, 8}, {0, 9.75}, {9.5, 9.5}};
    for (const auto& c : cases) {
        // Empties the pages, so that the count of one item below holds for each case and not for
        // the sum of them.
        VSPrinter().startdoc();
        cfg.printlinespacing = c.size;
        printlisttextat("ABC", 10, 4, false);
        ASSERT_EQ(items().size(), 1u);
        EXPECT_EQ(items()[0].fontsize, c.printed) << c.size;
        EXPECT_EQ(items()[0].x1, 1440);
        EXPECT_EQ(items()[0].y1, 720);
    }
}

TEST_F(ShipDocPrint, RightAlignedListTextEndsAtTheColumn) {
    cfg.listfontname = "Arial";
    printlisttextat("WIDE TEXT", 50, 2, true);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0].fontname, "Arial");
    // textwidth takes no font argument, so it is asked after the print. The start plus this width
    // must meet column 50, which is 50 * 144 = 7200.
    const double width = VSPrinter().textwidth("WIDE TEXT");
    EXPECT_GT(width, 0);
    EXPECT_DOUBLE_EQ(items()[0].x1 + width, 7200);
}

TEST_F(ShipDocPrint, RowBoxIsTwoLinesHighAroundTheLine) {
    drawlinebox(3, 10, 20);
    ASSERT_EQ(items().size(), 1u);
    const print_item& box = items()[0];
    EXPECT_EQ(box.kind, item_kind::rectangle);
    EXPECT_EQ(box.x1, 1440);
    EXPECT_EQ(box.x2, 2880);
    EXPECT_EQ(box.y1, 180 * 3 - 90);
    EXPECT_EQ(box.y2, 180 * 3 + 270);
}

TEST_F(ShipDocPrint, ThickGridAddsTwoInsetBoxesThenItsRules) {
    drawfixedrowgrid(2, 5, 80, true);
    ASSERT_EQ(items().size(), 3u + 10u);
    EXPECT_DOUBLE_EQ(items()[1].x1, 720 + 14.4);
    EXPECT_DOUBLE_EQ(items()[2].y2, 630 - 28.8);
    const print_item& rule = items()[3];
    EXPECT_EQ(rule.kind, item_kind::line);
    EXPECT_DOUBLE_EQ(rule.x1, 11.5 * 144);
    EXPECT_EQ(rule.y1, 270);
    EXPECT_EQ(rule.y2, 630);
}

// Kind 3 ignores the order column, while kinds 1 and 2 shift their first rules for it. In these
// cases the rule at 66 is dropped for kind 2 when custswitch05 and the last row come together;
// either one alone is not enough, and kind 1 keeps its six rules even with both. Kind 0 gets the
// same rules as kind 1.
TEST_F(ShipDocPrint, TableRulesFollowTheDocumentAndTheOrderColumn) {
    struct {
        int kind; bool ordercolumn; bool custswitch05; bool lastrow; std::vector<double> rules;
    } cases[] = {
        {3, false, false, false, {13.5, 20, 29, 57, 66}},
        {3, true, false, false, {13.5, 20, 29, 57, 66}},
        {2, true, false, false, {12, 23, 28, 59, 66}},
        {2, false, false, false, {13, 18, 48, 59, 66}},
        {2, false, true, true, {13, 18, 48, 59}},
        {2, false, true, false, {13, 18, 48, 59, 66}},
        {1, true, true, true, {12, 23, 28, 52.5, 60, 69}},
        {1, false, false, false, {13, 18, 43, 51, 60, 69}},
        {0, false, false, false, {13, 18, 43, 51, 60, 69}},
    };
    // The kind, the order column and the switch are read from global state; only the last row is
    // passed in. All three are set for every case so that none inherits a value from the case
    // before.
    for (const auto& c : cases) {
        shipdockind = c.kind;
        cfg.parmline458 = c.ordercolumn;
        app.custswitch05 = c.custswitch05;
        EXPECT_EQ(shipdocrowrules(c.lastrow), c.rules) << c.kind << " " << c.ordercolumn;
    }
}

// The layout is looked up at each call, so changing certprintkind between two calls is enough to
// switch it: 22 rules for kind 2, 20 for kind 0. Some positions lie on quarter columns, so they
// must stay floating-point values.
TEST_F(ShipDocPrint, CertRulesOfBothLayouts) {
    cfg.certprintkind = 2;
    std::vector<double> rules = certrowrules();
    ASSERT_EQ(rules.size(), 22u);
    EXPECT_EQ(rules[2], 25.75);
    EXPECT_EQ(rules[13], 58.75);
    EXPECT_EQ(rules[14], 64.25);
    EXPECT_EQ(rules[18], 83.25);
    EXPECT_EQ(rules[19], 88.5);
    EXPECT_EQ(rules.back(), 95.5);
    cfg.certprintkind = 0;
    rules = certrowrules();
    ASSERT_EQ(rules.size(), 20u);
    EXPECT_EQ(rules[1], 19.5);
    EXPECT_EQ(rules[13], 66.75);
    EXPECT_EQ(rules[17], 86.25);
    EXPECT_EQ(rules[18], 92);
}

TEST_F(ShipDocPrint, NewPageResetsTheLine) {
    shipdocline = 40;
    shipdocnewpage();
    EXPECT_EQ(shipdocline, 0);
    EXPECT_EQ(VSPrinter().pagecount(), 2);
}

// The default title stands in for a file that is absent or holds nothing at all. Once the file has
// a first line, that line wins even when blank, which gives an empty title; later lines are
// ignored and outer blanks are trimmed.
TEST(ShipDocTexts, LoadingReportTitleFromItsFile) {
    temp_drive drive;
    cfg.systemdrive = "C:";
    EXPECT_EQ(loadingreporttitle("Loading Report"), "Loading Report");
    drive.write_file("C:\\TALVERN\\SYSTEM\\MISC\\LOADINGREPORTTITLE.TXT", "");
    EXPECT_EQ(loadingreporttitle("Loading Report"), "Loading Report");
    drive.write_file("C:\\TALVERN\\SYSTEM\\MISC\\LOADINGREPORTTITLE.TXT", "   \r\nSECOND\r\n");
    EXPECT_EQ(loadingreporttitle("Loading Report"), "");
    drive.write_file("C:\\TALVERN\\SYSTEM\\MISC\\LOADINGREPORTTITLE.TXT", "  Truck Sheet \r\n");
    EXPECT_EQ(loadingreporttitle("Loading Report"), "Truck Sheet");
}

// Outer blanks go before the quotes are put on, and a quote inside the text is neither doubled nor
// escaped. Empty text still gives a pair of quotes.
TEST(ShipDocTexts, QuotedTextKeepsInnerQuotes) {
    EXPECT_EQ(quotedtext("  A\"B  "), "\"A\"B\"");
    EXPECT_EQ(quotedtext(""), "\"\"");
}

// A code is cut only when something stands before it, so "5EP" becomes "5" but "EP" and "B" stay
// whole. Case does not matter for the cut. With qbmode 3 the text is trimmed and its code kept: "
// 5ep " gives "5ep".
TEST(ShipDocTexts, StripCoatingCode) {
    struct { const char* code; int qbmode; const char* stripped; } cases[] = {
        {"5EP", 0, "5"}, {"60E", 0, "60"}, {"6G", 1, "6"}, {"EP", 0, "EP"}, {"GA", 0, "GA"},
        {"#5GW", 0, "#5"}, {"#5ma", 0, "#5"}, {"B", 0, "B"}, {" 5ep ", 3, "5ep"}, {"5", 0, "5"},
    };
    for (const auto& c : cases) {
        cfg.qbmode = c.qbmode;
        EXPECT_EQ(stripcoatingcode(c.code), c.stripped) << c.code;
    }
}

// The full code is tried before the stripped one: "6EP" stops at row 3, the first of two rows that
// match, while "5EP" has no row of its own and finds "5" in row 2. Zero means no row, and an empty
// code gives zero although the text in row 1 is empty too.
TEST(ShipDocTexts, UnitPriceRowFindsTheFirstThenTheStrippedCode) {
    std::vector<std::vector<std::string>> table(5, std::vector<std::string>(21));
    table[2][1] = "5";
    table[3][1] = "6EP";
    table[4][1] = "6ep";
    EXPECT_EQ(unitpricerow("5EP", table), 2);
    EXPECT_EQ(unitpricerow("6EP", table), 3);
    EXPECT_EQ(unitpricerow("7", table), 0);
    EXPECT_EQ(unitpricerow("", table), 0);
}

// An unset filter word matches nothing; otherwise every text would count as filtered. A set word
// is trimmed and compared without regard to case, anywhere in the text, so a whole path can be
// passed.
TEST(ShipDocTexts, FilterWords) {
    cfg.filterword1 = "";
    cfg.filterword2 = "";
    EXPECT_FALSE(textholdsfilterword("R1-TEST"));
    EXPECT_FALSE(textholdsfilterword(""));
    cfg.filterword2 = " test ";
    EXPECT_TRUE(textholdsfilterword("c:\\R1-TEST.DAT"));
    EXPECT_FALSE(textholdsfilterword("R1"));
}

// A materials table of #4, #5 and a mesh beside a labour code, and bar lists made of them.
class ShipperWeights : public ::testing::Test {
  protected:
    // Built before the constructor body runs, so the folder and the bar lists land on the
    // temporary drive.
    temp_drive drive;
    ShipperWeights() {
        install_chart_engine();
        test::put_material(1, "R", "I", "#4", "#4-60", 0.668).wtfactor = "L";
        test::put_material(2, "R", "I", "#5", "#5-60", 1.043).wtfactor = "L";
        mattable[100].mat6 = "TOTAL";
        // Factor Q weighs by the piece and L by the foot, so two mesh sheets give 2 * 20 = 40
        // whatever their length.
        matline& mesh = test::put_material(101, "M", "", "W66", "", 20);
        mesh.wtfactor = "Q";
        test::put_material(102, "L", "", "LAB", "", 5).wtfactor = "Q";
        // matcount 103: row 103 is the total row.
        app.barlistingmode = true;
        cfg.datadrive = "C:";
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
    }
    // Tag lengths are held in quarter inches, 48 to the foot, so 10 feet is stored as 480.
    static barline line(std::string_view size, std::int32_t qty, std::int32_t feet, std::string_view coating = "",
                        std::string_view typ = "") {
        barline b{};
        b.szgr = size;
        b.qty = qty;
        b.taglen = feet * 48;
        b.ep = coating;
        b.typ = typ;
        return b;
    }
    // The release's header comes from the global job and release records, not from an argument, so
    // both must be filled before the list is written. Bar lines count from 1: the blank entry put
    // in front takes index 0, and callers pass real lines only.
    static void writelist(std::string_view release, std::vector<barline> lines, std::string_view usage = "LEVEL 2") {
        lines.insert(lines.begin(), barline{});
        curjobline = jobline{};
        curjobline.Jobnumber = "J1";
        currelline = relline{};
        currelline.Releasenumber = release;
        currelline.Materialusage = usage;
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath(release), lines).ok);
    }
};

// Ten #5 bars of 10 feet weigh 104.3, which is rounded to 104 before adding; hence 208 for the
// pair, where 208.6 rounded once would be 209. Second index 5 with last index 1 holds the size's
// total, while last index 2 is black and 3 epoxy.
TEST_F(ShipperWeights, ReleaseWeightsAddAndSubtract) {
    writelist("R1", {line("#5", 10, 10), line("#5", 10, 10, "EP"), line("W66", 2, 0), line("LAB", 4, 0)});
    totals_chart chart;
    std::string usage;
    ASSERT_TRUE(relweightfromfile("R1", true, usage, chart));
    EXPECT_EQ(usage, "LEVEL 2");
    EXPECT_EQ(chart(2, 5, 2, 1, 1), 208);
    EXPECT_EQ(chart(2, 1, 2, 1, 2), 104);
    EXPECT_EQ(chart(2, 1, 2, 1, 3), 104);
    // The mesh is "OTHER"; the labour code is not.
    EXPECT_EQ(chart(99, 5, 2, 1, 1), 40);
    // The same list read with false takes its weights off again, so adding and then removing a
    // release brings these cells back to zero.
    ASSERT_TRUE(relweightfromfile("R1", false, usage, chart));
    EXPECT_EQ(chart(2, 5, 2, 1, 1), 0);
    EXPECT_EQ(chart(99, 5, 2, 1, 1), 0);
}

// Three ways to be refused: a filter word in the name, no list on the drive, and a name that holds
// a path, which alone has a message scripted here. Each returns false and leaves the usage text
// and the chart as they were, the chart not even sized.
TEST_F(ShipperWeights, FilterWordOrMissingListChangesNothing) {
    writelist("R1TEST", {line("#5", 10, 10)});
    cfg.filterword1 = "TEST";
    totals_chart chart;
    std::string usage = "kept";
    EXPECT_FALSE(relweightfromfile("R1TEST", true, usage, chart));
    EXPECT_FALSE(relweightfromfile("R9", true, usage, chart));
    scripted_dialogs dialogs;
    dialogs.expect_message("Invalid for usage here", vbOK, std::string("Invalid Name: ..\\R1"));
    EXPECT_FALSE(relweightfromfile("..\\R1", true, usage, chart));
    EXPECT_EQ(usage, "kept");
    EXPECT_EQ(chart.materials(), 0);
}

// Three sizes with 6A24, whose length could not be worked out: it is named by its release,
// line and mark, and every weight is what the list without it gives. A release that is not
// weighed names nothing.
TEST_F(ShipperWeights, ALineThatCannotBeWorkedOutIsNamedAndTheOtherWeightsStand) {
    // The base table has no #8, and the lines used here need one: 55 bars * 40 ft * 2.67 = 5874.
    test::put_material(3, "R", "I", "#8", "#8-60", 2.67).wtfactor = "L";
    std::vector<barline> lines = test::unworkedlines();
    // Drops the blank index 0 entry, because writelist puts in its own.
    lines.erase(lines.begin());
    writelist("R1", lines);
    // The line without a length is the last one, so R2 holds the same bars as R1 except for it.
    lines.pop_back();
    writelist("R2", lines);
    const std::vector<std::string> named{
        "Release R1 Line 24 (6A24): its length cannot be worked out; its 7 bars are in no weight total."};
    totals_chart with, without;
    std::string usage;
    std::vector<std::string> unworked;
    ASSERT_TRUE(relweightfromfile("R1", true, usage, with, &unworked));
    EXPECT_EQ(unworked, named);
    ASSERT_TRUE(relweightfromfile("R2", true, usage, without, &unworked));
    // The list of names is added to and not cleared: R2 has nothing to name, yet R1's entry is
    // still there. One list can thus gather the names of several releases.
    EXPECT_EQ(unworked, named);
    EXPECT_EQ(with.cells(), without.cells());
    // 500 #4 of 10 ft, 101 #5 of 20 ft, 55 #8 of 40 ft.
    EXPECT_EQ(with(1, 5, 2, 1, 1), 3340);
    EXPECT_EQ(with(2, 5, 2, 1, 1), 2107);
    EXPECT_EQ(with(3, 5, 2, 1, 1), 5874);
    EXPECT_EQ(unworkedreleaselines("R1"), named);
    EXPECT_EQ(unworkedreleaselines("R2"), std::vector<std::string>{});
    cfg.filterword1 = "R1";
    EXPECT_EQ(unworkedreleaselines("R1"), std::vector<std::string>{});
}

// Each coating of a size gets its own row after TOTAL, so the rows run TOTAL, #4, #5, #5 EP,
// OTHER. The total is 67 + 208 + 40 = 315, with 66.8 for the #4 bars rounded up. A heat already
// entered in row 2 must outlast the rebuilding of the chart.
TEST_F(ShipperWeights, SizeChartOfBlackAndEpoxyBarsAndOther) {
    writelist("R1", {line("#5", 10, 10), line("#5", 10, 10, "EP"), line("#4", 10, 10), line("W66", 2, 0)});
    totals_chart chart;
    std::string usage;
    ASSERT_TRUE(relweightfromfile("R1", true, usage, chart));
    shiprec rec{};
    rec.shipsizeheats(2, 1) = "HEAT1";
    std::int32_t rows = 0;
    shippersizechart(rec, chart, rows);
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(trimvalue(rec.shipsizes[1]), "TOTAL");
    EXPECT_EQ(rec.shipsizewts(1, 4), 67 + 208 + 40);
    EXPECT_EQ(trimvalue(rec.shipsizes[2]), "#4");
    EXPECT_EQ(trimvalue(rec.shipsizes[3]), "#5");
    EXPECT_EQ(std::string(rec.shipsizes[4]), "#5  EP");
    EXPECT_EQ(rec.shipsizewts(4, 1), 104);
    EXPECT_EQ(trimvalue(rec.shipsizes[5]), "OTHER");
    EXPECT_EQ(rec.shipsizewts(5, 4), 40);
    EXPECT_EQ(trimvalue(rec.shipsizeheats(2, 1)), "HEAT1");
}

// Row 1 is TOTAL, so rows 2 to 34 take the 33 sizes S3 to S35. The seven left over share row 35, 7
// * 10 = 70. Materials 1 and 2 have no weight here and take no row.
TEST_F(ShipperWeights, SizeChartPastThirtyFiveRowsAddsIntoOther) {
    // 40 sizes of 10 lb each, one coating each.
    totals_chart chart;
    // The cells are written directly and not through a bar list, so the chart must be sized first.
    chart.resize(matcount, 12);
    for (int m = 3; m <= 42; ++m) {
        test::put_material(m, "R", "I", "S" + std::to_string(m), "", 1);
        chart(m, 5, 2, 1, 1) = 10;
        chart(m, 5, 2, 1, 2) = 10;
        chart(m, 1, 2, 1, 2) = 10;
    }
    shiprec rec{};
    std::int32_t rows = 0;
    shippersizechart(rec, chart, rows);
    EXPECT_EQ(rows, 35);
    EXPECT_EQ(trimvalue(rec.shipsizes[34]), "S35");
    EXPECT_EQ(trimvalue(rec.shipsizes[35]), "OTHER");
    EXPECT_EQ(rec.shipsizewts(35, 4), 70); // S36, then S37 to S42
}

// The second argument picks the coating: 2 adds nothing, 3 adds EP and 4 adds GA. A short size is
// padded to four characters before the code, so "#5" gets two blanks and "#6SM" none. The 1 1/8"
// size comes out under its other name, 9SM, with the code straight after it. Row 99 is OTHER
// whatever the coating.
TEST_F(ShipperWeights, SizeNames) {
    fillaltsizetable();
    test::put_material(3, "R", "I", "#6SM", "", 1);
    test::put_material(4, "R", "I", "1 1/8\"", "", 1);
    EXPECT_EQ(shippersizename(2, 2), "#5");
    EXPECT_EQ(shippersizename(2, 3), "#5  EP");
    EXPECT_EQ(shippersizename(3, 4), "#6SMGA");
    EXPECT_EQ(shippersizename(4, 4), "9SMGA");
    EXPECT_EQ(shippersizename(99, 3), "OTHER");
}

} // namespace
} // namespace tlv
