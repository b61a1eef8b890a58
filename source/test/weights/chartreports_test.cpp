// The totals chart reports: byte-exact against small reports written by hand (lines padded to
// the report's width with blanks), paging, the stock-length columns, the estimating chart of a
// small estimate and the two comparison tables.
#include "weights/chartreports.h"

#include "common/dates.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/matline.h"
#include "support/temp_drive.h"
#include "weights/chart_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace tlv::test {
namespace {

// The lines, each padded with blanks to `width` (empty lines and form feeds as they are),
// each ended by CR LF.
std::string paddedlines(std::size_t width, std::initializer_list<std::string> lines) {
    std::string s;
    for (std::string l : lines) {
        // The size test also keeps width - l.size() from wrapping round as an unsigned number; a
        // line at the width or beyond it goes out as it is.
        if (!l.empty() && l != "\f" && l.size() < width) l += std::string(width - l.size(), ' ');
        s += l + "\r\n";
    }
    return s;
}

// gtest builds a new fixture for each test, so the global state is reset before and after each
// test of this group. The reset has to come first in the constructor, so that the materials are
// put into the fresh state and stay.
class chartreports_test : public ::testing::Test {
  protected:
    chartreports_test() {
        reset_all_state();
        put_chart_materials();
    }
    ~chartreports_test() override { reset_all_state(); }

    // A chart of the fixture's materials with `pieces` and `weight` in a category of a row,
    // and in its category 5, and in the total row.
    static void add(totals_chart& chart, int row, int category, double pieces, double weight) {
        // Four cells are written per measure: the row and the total row, each in the given
        // category and in category 5, the sum over the categories. The row must not be matcount
        // nor the category 5, or the same cell would be added to twice. Only coating 1 is filled,
        // and line counts stay 0.
        for (int r : {row, matcount})
            for (int c : {category, 5}) {
                chart(r, c, 1, 1, 1) += pieces;
                chart(r, c, 2, 1, 1) += weight;
            }
    }
    static totals_chart emptychart(int coatings = 5) {
        totals_chart chart;
        // The chart gets its rows from matcount as it stands at the call, so a test that needs
        // more materials puts them in first.
        chart.resize(matcount, coatings);
        return chart;
    }
};

// Each pair of columns takes 20 places after 12 for the label: 4 pairs make lines of 92, 5 make
// the 112 of the estimating chart and 6 the 132 of the chart with two stock lengths.
const std::string chartheading = "             --   TOTAL      --  --   STRAIGHT   --  --   LIGHT BENT --  --   HEAVY BENT --";

TEST_F(chartreports_test, QuantityAndLinearFeetForms) {
    totals_chart chart = emptychart();
    add(chart, 1, 1, 10, 104); // ten #5 bars, 1.043 lb/ft
    add(chart, 3, 1, 4, 80);   // four mesh sheets
    // The second argument chooses tons, the last one linear feet in place of quantities. A zero
    // quantity prints as 0 while a zero weight is left blank. The Total line comes from the
    // chart's total row: 10 + 4 pieces, 104 + 80 lb.
    EXPECT_EQ(printtotalscharttext(chart, false, {}, false),
              paddedlines(92, {chartheading,
                          "SIZE              Qty       LBS       Qty       LBS       Qty       LBS       Qty       LBS",
                          "", "#5                 10       104        10       104         0                   0",
                          "", "S66                 4        80         4        80         0                   0",
                          "", "Total              14       184        14       184         0                   0"}));
    // Linear feet: rebar only, 104 / 1.043 rounded; blank for 0; the Total row sums the rows.
    EXPECT_EQ(printtotalscharttext(chart, false, {}, true),
              paddedlines(92, {chartheading,
                          "SIZE             LnFt       LBS      LnFt       LBS      LnFt       LBS      LnFt       LBS",
                          "", "#5                100       104       100       104", "",
                          "S66                          80                  80", "",
                          "Total             100       184       100       184"}));
}

TEST_F(chartreports_test, TitlesStampAndPaging) {
    for (int i = 1; i <= 20; ++i) put_material(i, "R", "I", "#" + std::to_string(i), "", 1);
    totals_chart chart = emptychart();
    // Category 3 prints under LIGHT BENT, the third pair, and category 2 under HEAVY BENT, so the
    // print order is not the index order. Weights are printed as held: row 18 has 0.5 x 18 = 9 and
    // reads 9.0 under TON, with no division by 2000.
    for (int i = 1; i <= 20; ++i) add(chart, i, 3, i, 0.5 * i);
    chart_titles t;
    t.title1 = "TEN CHARS!";
    t.title2 = std::string(100, 'W'); // wider than the line: from column 1, cut at its end
    t.linesperpage = 36;
    // The clock is fixed so that the printed stamp can be compared byte for byte; hour 15 comes
    // out as 03 PM.
    fix_system_date(2026, 3, 7);
    fix_system_time(15, 5);
    const std::string text = printtotalscharttext(chart, true, t, false);
    const std::string tonsheading =
        "SIZE              Qty       TON       Qty       TON       Qty       TON       Qty       TON";
    std::string first = paddedlines(92, {"                                        TEN CHARS!                 Printed 03/07/26 03:05 PM",
                                    std::string(92, 'W'), chartheading, tonsheading});
    EXPECT_EQ(text.substr(0, first.size()), first);
    // The 18th row brings the count past 36: a form feed and the heading, no titles.
    const std::string turn = paddedlines(92, {"#18                18       9.0         0                  18       9.0         0",
                                         "\f", chartheading, tonsheading, "",
                                         "#19                19       9.5         0                  19       9.5         0"});
    EXPECT_NE(text.find(turn), std::string::npos) << text;
    // Equal first and last positions allow one form feed or none; the check on the page turn above
    // has ruled out none.
    EXPECT_EQ(text.find('\f'), text.rfind('\f')) << "one page break for 21 rows";
    EXPECT_NE(text.find(paddedlines(92, {"#1                  1        .5         0                   1        .5         0"})),
              std::string::npos)
        << "a half ton without its leading zero";
}

TEST_F(chartreports_test, StockLengthColumnsAndLineCounts) {
    stock_totals stock;
    stock.resize(matcount);
    // The first index is the number of the stock length, the second the row, and the third 1 for
    // weight or 2 for pieces. Index 5 in the first place holds line counts instead: 3 for row 1
    // and 2 for row 2, together the 5 of the last line.
    stock(1, 2, 1) = 500; // #4: 5 bars of 20 ft, no other pieces
    stock(1, 2, 2) = 5;
    stock(5, 1, 1) = 3;
    stock(5, 2, 1) = 2;
    totals_chart chart = emptychart();
    add(chart, 1, 1, 10, 104);
    const std::string text = relslinestotalcharttext({"20", "40"}, stock, chart, false, {}, true);
    // The #4 row prints although its chart cells are empty, because its stock cells are not. Its 5
    // bars and 500 lb are missing from the Total line, which is read from the total row that this
    // test leaves at 0 for stock. The line count rows are not padded, and the last one has no CR
    // LF.
    const std::string expected =
        paddedlines(132, {"             --   TOTAL      --  --   STOCK 20   --  --   STOCK 40   --  --   STRAIGHT   --  --   "
                     "LIGHT BENT --  --   HEAVY BENT --",
                     "SIZE              Qty       LBS       Qty       LBS       Qty       LBS       Qty       LBS       "
                     "Qty       LBS       Qty       LBS",
                     "",
                     "#5                 10       104         0                   0                  10       104       "
                     "  0                   0"}) +
        "    Lines 3\r\n" +
        paddedlines(132, {"#4                  0                   5       500         0                   0                 "
                     "  0                   0"}) +
        "    Lines 2\r\n" +
        paddedlines(132, {"Total              10       104         0                   0                  10       104       "
                     "  0                   0"}) +
        "  Tot Lines 5";
    EXPECT_EQ(text, expected);
    // A chart never filled gives the headings alone.
    const std::string unfilled = printtotalscharttext(totals_chart{}, false, {}, false);
    // Two line ends are the two heading lines: a chart with no rows gives neither a material row
    // nor a Total line.
    EXPECT_EQ(std::count(unfilled.begin(), unfilled.end(), '\n'), 2) << unfilled;
    // Without stock lengths the columns are those of the plain printout.
    EXPECT_EQ(relslinestotalcharttext({}, stock, chart, false, {}, false).substr(0, chartheading.size()), chartheading);
}


TEST_F(chartreports_test, EstimatingChartOfASmallEstimate) {
    put_material(1, "R", "I", "5", "#5 GR60", 1.043).wtfactor = "F";
    // At 400 sq ft a sheet, the 12 sheets of the SLAB block print as 4800 SqFt.
    mattable[3].sqftper = 400;
    app.estimatingmode = true;
    auto in = [](barline l, const char* structure, const char* ad = "") {
        l.structure = structure;
        l.adde = ad;
        return l;
    };
    // The epoxy line has no structure and follows FOOTINGS, so it belongs to that block. Its
    // coating gives it a row of its own, marked EP, instead of adding it to the ten plain bars.
    barline epoxy = bar("5", 10, 480);
    epoxy.ep = "EP";
    barline grid = bar("5", 1, 0);
    grid.code = "GRID";
    // Substructure bars count in their structure too: PIERS shows the one #5 bar of >CAPS beside
    // its own two #4 bars, then >CAPS has a block of its own. The grand totals take that bar once,
    // so 1 + 5 + 12 pieces make 18 and 10 + 33 + 240 lb make 283. The five #4 bars are 3 from
    // WALLS and 2 from PIERS.
    const std::vector<barline> lines = list({in(bar("5", 10, 480), "FOOTINGS", "A1"), in(epoxy, ""),
                                             in(bar("#4", 3, 480), "WALLS", "D2"), in(bar("#4", 2, 480), "PIERS"),
                                             in(bar("5", 1, 480), ">CAPS"), in(bar("S66", 12, 0), "SLAB"), in(grid, "")});
    // Blocks per structure and substructure (titles as they are, chart lines 112 wide);
    // FOOTINGS as an add alternate is not in the grand totals, WALLS as a deduct alternate is;
    // the grid line has no generator here.
    const auto wide = [](std::string l) { return l + std::string(112 - l.size(), ' '); };
    const std::vector<std::string> expected{"FOOTINGS",
                   "ADD 1> FOOTINGS",
                   wide("             --   TOTAL      --  --   STRAIGHT   --  --   LIGHT BENT --  --   HEAVY BENT --  --  STOCK/MILL  --"),
                   wide("SIZE              Qty       LBS       Qty       LBS       Qty       LBS       Qty       LBS       Qty       LBS"),
                   "",
                   wide("#5 Gr 60           10       104        10       104              100. LnFt."),
                   "",
                   wide("#5 Gr 60 EP        10       104        10       104              100. LnFt."),
                   "",
                   wide("Total              20       208        20       208"),
                   "",
                   "",
                   "",
                   "WALLS",
                   "DED 2> WALLS",
                   wide("             --   TOTAL      --  --   STRAIGHT   --  --   LIGHT BENT --  --   HEAVY BENT --  --  STOCK/MILL  --"),
                   wide("SIZE              Qty       LBS       Qty       LBS       Qty       LBS       Qty       LBS       Qty       LBS"),
                   "",
                   wide("#4                  3        20         3        20"),
                   "",
                   wide("Total               3        20         3        20"),
                   "",
                   "",
                   "",
                   "PIERS",
                   wide("             --   TOTAL      --  --   STRAIGHT   --  --   LIGHT BENT --  --   HEAVY BENT --  --  STOCK/MILL  --"),
                   wide("SIZE              Qty       LBS       Qty       LBS       Qty       LBS       Qty       LBS       Qty       LBS"),
                   "",
                   wide("#5 Gr 60            1        10         1        10               10. LnFt."),
                   "",
                   wide("#4                  2        13         2        13"),
                   "",
                   wide("Total               3        23         3        23"),
                   "",
                   "",
                   "",
                   "PIERS",
                   ">CAPS",
                   wide("             --   TOTAL      --  --   STRAIGHT   --  --   LIGHT BENT --  --   HEAVY BENT --  --  STOCK/MILL  --"),
                   wide("SIZE              Qty       LBS       Qty       LBS       Qty       LBS       Qty       LBS       Qty       LBS"),
                   "",
                   wide("#5 Gr 60            1        10         1        10               10. LnFt."),
                   "",
                   wide("Total               1        10         1        10"),
                   "",
                   "",
                   "",
                   "SLAB",
                   "NOT COMPUTED: 1 function-code line",
                   wide("             --   TOTAL      --  --   STRAIGHT   --  --   LIGHT BENT --  --   HEAVY BENT --  --  STOCK/MILL  --"),
                   wide("SIZE              Qty       LBS       Qty       LBS       Qty       LBS       Qty       LBS       Qty       LBS"),
                   "",
                   wide("S66                12       240        12       240             12.0 Sheets, 4800 SqFt."),
                   "",
                   wide("Total              12       240        12       240"),
                   "",
                   "",
                   "",
                   "GRAND TOTALS",
                   "NOT COMPUTED: 1 function-code line",
                   wide("             --   TOTAL      --  --   STRAIGHT   --  --   LIGHT BENT --  --   HEAVY BENT --  --  STOCK/MILL  --"),
                   wide("SIZE              Qty       LBS       Qty       LBS       Qty       LBS       Qty       LBS       Qty       LBS"),
                   "",
                   wide("#5 Gr 60            1        10         1        10               10. LnFt."),
                   "",
                   wide("#4                  5        33         5        33"),
                   "",
                   wide("S66                12       240        12       240             12.0 Sheets, 4800 SqFt."),
                   "",
                   wide("Total              18       283        18       283")};
    std::string bytes;
    for (const auto& l : expected) bytes += l + "\r\n";
    EXPECT_EQ(estimatingtotalscharttext(lines), bytes);
}


TEST_F(chartreports_test, GradeGroups) {
    // GR400 contains GR40, so the longer grade has to be told apart before group 1 is given, or it
    // would not come out as 2. In A706 GR40 the grade number decides, while A706 alone gives 4.
    const struct {
        const char* name;
        int group;
    } cases[] = {{"#5 GR60", 2}, {"#5 GR40", 1}, {"A706 GR40", 1}, {"GR400", 2}, {"A706", 4},
                 {"GR75", 5},    {"GR300", 1},   {"STAINLESS", 10}};
    for (const auto& c : cases) {
        put_material(7, "R", "I", "X7", c.name);
        EXPECT_EQ(materialgradegroup(7), c.group) << c.name;
    }
    put_material(7, "R", "I", "", "");
    EXPECT_EQ(materialgradegroup(7), 2) << "a blank name";
}

TEST_F(chartreports_test, ReceivedVersusShipped) {
    put_material(1, "R", "I", "5", "#5 GR60");
    put_material(2, "R", "I", "4", "#4 GR60");
    put_material(3, "R", "S", "16", "16 GR60"); // soft metric: folds into #5, group 2
    put_material(4, "R", "S", "19", "19 GR75");  // no imperial partner of its group: stays
    put_material(5, "A", "", "CHR", "CHAIRS");
    totals_chart received = emptychart(), shipped = emptychart();
    add(received, 1, 1, 10, 1000);
    add(shipped, 1, 1, 6, 600);
    add(shipped, 1, 2, 4, 400); // heavy bent
    add(received, 2, 1, 5, 300);
    add(shipped, 2, 3, 5, 300); // equal weights: blank DIFF
    // The 50 lb belong to row 3, which folds into #5: 600 + 400 + 50 gives the 1050 of its SHPD
    // total, while its straight and heavy bent columns add up to 1000.
    add(shipped, 3, 4, 2, 50);  // stock/mill: in TOTAL only
    add(shipped, 4, 1, 1, 20);
    add(shipped, 5, 1, 3, 9);
    chart_titles t;
    t.title1 = "STOCK";
    // With matnames the rows carry the material names as put in; without it they are made from
    // size and grade, such as #1 Gr 60 in the paging test.
    t.matnames = true;
    const std::string text = recdvsshippedcharttext(received, shipped, false, t);
    const auto wide = [](std::string l) { return l + std::string(112 - l.size(), ' '); };
    std::string expected;
    // The grade totals leave out what has no grade: 1350 for grade 60 (1050 + 300) and 20 for
    // grade 75, with the 9 lb of chairs only in the Total line, 1379.
    for (const std::string& l :
         {wide("                                                    STOCK"),
          wide("             -----   TOTAL     -----  -----  STRAIGHT   -----  -----  LIGHT BENT -----  -----  HEAVY BENT -----"),
          wide("SIZE          REC'D  - SHPD  = DIFF             SHPD                     SHPD                     SHPD"),
          std::string(),
          wide("#5 GR60        1000    1050     -50              600                                               400"),
          std::string(),
          wide("#4 GR60         300     300                                               300"),
          std::string(),
          wide("19 GR75                  20     -20               20"),
          std::string(),
          wide("CHAIRS                    9      -9                9"),
          std::string(),
          wide("Total          1300    1379     -79              629                      300                      400"),
          std::string(),
          std::string(),
          std::string(),
          wide("Gr Tot 60              1350                      600                      300                      400"),
          std::string(),
          wide("Gr Tot 75                20                       20")})
        expected += l + "\r\n";
    EXPECT_EQ(text, expected);
    // The report works on the caller's charts and changes them: after the call row 3 is empty, so
    // a chart needed again as it was must be copied first.
    EXPECT_EQ(shipped(3, 5, 2, 1, 1), 0) << "the soft metric row moved into #5";
    EXPECT_EQ(shipped(3, 5, 0, 1, 1), 0) << "line counts stay where they were (none here)";
}

TEST_F(chartreports_test, ComparisonPagingAndTons) {
    for (int i = 1; i <= 20; ++i) put_material(i, "R", "I", std::to_string(i), "#" + std::to_string(i) + " GR60");
    totals_chart received = emptychart(), shipped = emptychart();
    for (int i = 1; i <= 20; ++i) add(received, i, 1, 1, 0.5);
    chart_titles t;
    t.linesperpage = 36;
    const std::string paged = recdvsshippedcharttext(received, shipped, true, t);
    EXPECT_EQ(std::count(paged.begin(), paged.end(), '\f'), 1);
    // Nothing was shipped, so SHPD is blank and DIFF repeats the .5 received.
    EXPECT_NE(paged.find("\r\n#1 Gr 60          .5              .5"), std::string::npos) << paged;
    // Zero lines per page turns paging off, and the headings then come once for all 20 materials.
    t.linesperpage = 0;
    const std::string flat = recdvsshippedcharttext(received, shipped, true, t);
    EXPECT_EQ(flat.find('\f'), std::string::npos);
    EXPECT_EQ(flat.find("-----   TOTAL"), flat.rfind("-----   TOTAL")) << "one heading";
}

TEST_F(chartreports_test, EstimatedVersusProduced) {
    put_material(1, "R", "I", "5", "#5 GR60");
    put_material(2, "R", "I", "4", "#4 GR60");
    totals_chart estimate = emptychart(), production = emptychart();
    add(estimate, 1, 1, 10, 1000);
    add(production, 1, 1, 8, 800);
    add(production, 1, 4, 2, 100); // stock/mill folds into straight
    // The fourth index separates the whole, 1, from the tagged part, 2, so the 300 lb are part of
    // the 900 lb produced and not on top of them.
    for (int r : {1, matcount})    // 300 lb of the straight #5 bars are tagged
        for (int c : {1, 5}) production(r, c, 2, 2, 1) = 300;
    add(estimate, 2, 2, 4, 200);
    add(production, 2, 2, 4, 200);
    // The sum goes on with += because the total row in category 5 already holds the 300 lb of #5;
    // it ends at 500. The plain assignment above therefore has to run first.
    for (int r : {2, matcount}) // every #4 line tagged
        for (int c : {2, 5}) production(r, c, 2, 2, 1) += 200;
    // Finds the line that starts with the label and returns it without its CR LF, or an empty
    // string when there is none. The blank after the label stops a match on a longer one. The
    // first line of a text is not found, since a CR LF must stand before it.
    const auto row = [](const std::string& text, const std::string& label) {
        const std::size_t at = text.find("\r\n" + label + " ");
        return at == std::string::npos ? std::string() : text.substr(at + 2, text.find("\r\n", at + 2) - at - 2);
    };
    const auto wide = [](std::string l) { return l + std::string(112 - l.size(), ' '); };
    // For #5, all is 800 + 100 stock/mill = 900 against 1000, tagged is 300, and untagged is 900 -
    // 300 = 600, with DIFF 100, 700 and 400. The #4 bars are all tagged, so portion U has nothing
    // produced and the whole 200 as DIFF. The portion letter may be in lower case with blanks
    // round it.
    struct portion_case {
        const char* portion;
        const char* five;
        const char* four;
    } cases[] = {
        {"A", "#5 GR60        1000     900     100     1000     900     100", "#4 GR60         200     200"},
        {" s ", "#5 GR60        1000     300     700     1000     300     700",
         "#4 GR60         200     200                                                                200     200"},
        {"U", "#5 GR60        1000     600     400     1000     600     400",
         "#4 GR60         200             200                                                        200             200"},
    };
    chart_titles names;
    names.matnames = true;
    for (const auto& c : cases) {
        // Each portion gets fresh copies, so that nothing a report does to the charts it is given,
        // such as folding stock/mill into straight, can reach the next case.
        totals_chart e = estimate, p = production;
        const std::string text = estvsprodcharttext(c.portion, e, p, false, names, false, {});
        EXPECT_EQ(row(text, "#5 GR60"), wide(c.five)) << c.portion;
        if (std::string(c.portion) != "A") {
            EXPECT_EQ(row(text, "#4 GR60"), wide(c.four)) << c.portion;
        }
    }
    totals_chart e = estimate, p = production;
    const std::string all = estvsprodcharttext("A", e, p, false, names, false, {});
    EXPECT_EQ(row(all, "#4 GR60"), wide("#4 GR60         200     200                                                                200     200"))
        << "equal weights: a blank DIFF";
    EXPECT_NE(all.find("SIZE             EST  - PROD  = DIFF      EST"), std::string::npos) << all;
    // The SAC report labels rows by the SAC names and its last row TOTALS.
    totals_chart sace, sacp;
    // The three rows are two named codes and the totals in row 3. The names passed below start
    // with an empty entry because rows count from 1, and row 3 needs none.
    sace.resize(3, 5);
    sacp.resize(3, 5);
    sace(1, 5, 1, 1, 1) = 1;
    sace(1, 5, 2, 1, 1) = 10;
    sacp(3, 5, 1, 1, 1) = 1;
    const std::string sac = estvsprodcharttext("A", sace, sacp, false, {}, true, {"", "FOOTING BARS", "WALL BARS"});
    EXPECT_NE(sac.find("\r\nFOOTING BARS     10              10"), std::string::npos) << sac;
    EXPECT_NE(sac.find("\r\nTOTALS "), std::string::npos) << sac;
    EXPECT_NE(sac.find("SAC CODE"), std::string::npos);
}

TEST_F(chartreports_test, ReportOfABarListWrittenToTheFile) {
    temp_drive drive;
    drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\keep", "");
    const std::vector<barline> lines = list({bar("#5", 10, 480)});
    ASSERT_TRUE(totalschartreport(lines, false));
    totals_chart chart = emptychart();
    add(chart, 1, 1, 10, 104);
    // The expected text comes from a chart filled by hand, so this checks that ten #5 bars of
    // length 480 reach the straight column as 10 pieces and 104 lb.
    EXPECT_EQ(drive.read_file(cfg.temptxtpath), printtotalscharttext(chart, false, {}, false));
    ASSERT_TRUE(totalschartreport(lines, false));
    // A second run must replace the file and start from an empty chart; carried-over totals would
    // read 20 pieces and 208 lb.
    EXPECT_EQ(drive.read_file(cfg.temptxtpath), printtotalscharttext(chart, false, {}, false)) << "built afresh";
    app.estimatingmode = true;
    ASSERT_TRUE(totalschartreport(lines, true));
    // rfind with position 0 tests the start of the text only. The list has no structures, so no
    // structure block comes before the grand totals.
    EXPECT_EQ(drive.read_file(cfg.temptxtpath).rfind("GRAND TOTALS\r\n", 0), 0u) << "the estimating chart";
}

} // namespace
} // namespace tlv::test
