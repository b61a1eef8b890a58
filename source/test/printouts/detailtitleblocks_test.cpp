// The title blocks of the 11 x 17 sheets and of the cut sheet: where their rows stand, the
// sheet texts, the customer and release blocks and the sheet weights.
#include "printouts/detailtitleblocks.h"

#include "common/dates.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "printouts/detailoptions.h"
#include "printouts/dettext.h"
#include "records/jobline.h"
#include "store/parmslines.h"
#include "support/fake_printers.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "weights/chart_fixture.h"

#include "printouts_fixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace tlv::test {
namespace {

// The text item that is exactly `text`; an empty item when none is.
print_item exact_item(std::string_view text) {
    // Needed for short texts such as "B", "RED" or "104", which text_item could also find inside a
    // longer text. The first match in item order wins.
    for (const print_item& it : items_of(item_kind::text))
        if (it.text == text) return it;
    return {};
}
// The sheet text of the block ("SHEET n ..." or "TOTALS PAGE"); an empty item when none.
print_item sheet_text() {
    // Lets a test check that no sheet text was printed without knowing which number it would have
    // carried.
    for (const print_item& it : items_of(item_kind::text))
        if (it.text.starts_with("SHEET ") || it.text == "TOTALS PAGE") return it;
    return {};
}

class DetailTitleBlocks : public ::testing::Test {
  protected:
    // The order date is fixed because the block falls back on the system date when it is empty,
    // which would make the printed date depend on the day of the run. The call to lines comes last
    // and gives a list that fits on one sheet.
    void SetUp() override {
        VSPrinter().startdoc();
        cfg.printfontname = "Arial";
        cfg.printfontsize = 9;
        put_chart_materials();
        detopts = detailing_options{};
        curjobline.customer = "ACME";
        curjobline.Jobname = "BRIDGE";
        curjobline.location1 = "MAIN ST";
        currelline.Releasenumber = "J1-R7";
        currelline.Materialusage = "DECK";
        currelline.dateordered = "12/01/26";
        r.weightfactor = 1;
        r.call.grade = "60";
        lines(10);
    }
    // Sets back the globals that these tests change. The size flags matter most: left on hard
    // metric, they would relabel the weight rows of later tests.
    void TearDown() override {
        curjobline = jobline{};
        currelline = relline{};
        detopts = detailing_options{};
        cfg.parmline249 = 0;
        cfg.parmline333 = false;
        cfg.parmline39 = false;
        cfg.placementbottomtext = 0;
        app.custswitch27 = false;
        app.imperialsizes = true;
        app.hardmetricsizes = false;
    }
    // A list of n lines, the first sheet printed.
    void lines(int n) {
        // The blank entry in slot 0 keeps line k at index k. pagefirstcount is the number of list
        // lines before the sheet being drawn, so 0 means the first sheet and 60 at 30 lines a
        // sheet means the third.
        r.printlines.assign(1, barline{});
        for (int k = 1; k <= n; ++k) r.printlines.push_back(bar("#4", 1, 48));
        r.pagefirstcount = 0;
    }
    // Edges are in tenths of an inch. The lines per sheet also decide how high the block stands,
    // so they are passed in rather than fixed.
    void sheet11x17(std::int32_t linespersheet) {
        r.kind = detailkind::sheet11x17;
        r.rightedge = 165;
        r.headwidth = 165;
        r.lines11x17 = linespersheet;
    }
    // The cut sheet is 10.5 inches wide and takes no line count here; its tests expect 22 lines a
    // sheet.
    void cutsheet() {
        r.kind = detailkind::cutsheet;
        r.rightedge = 105;
        r.headwidth = 105;
    }
    // Turns twips into print rows of 1/8 inch, the unit in which the blocks' rows are expected.
    static double line(const print_item& it) { return it.y1 / 180; }
    temp_drive drive;
    detailing_run r;
};

// Each list line fewer than 32 lifts the block by two print rows: 30 lines give 75 - 2 x 2 = 71,
// and 20 lines give 75 - 2 x 12 = 51.
TEST_F(DetailTitleBlocks, Block11x17MovesUpWithFewerLinesPerSheet) {
    struct place_case {
        std::int32_t lines;
        double row54;
    };
    for (const place_case c : {place_case{32, 75}, place_case{30, 71}, place_case{20, 51}}) {
        VSPrinter().startdoc();
        sheet11x17(c.lines);
        titleblock11x17(r);
        EXPECT_NEAR(line(text_item("CUSTOMER:")), c.row54, 1e-9) << c.lines;
        EXPECT_NEAR(line(text_item("Note:")), c.row54, 1e-9) << c.lines;
        // Six rows further down, each spread by a further 0.2: 6 + 6 x 0.2 = 7.2 print rows below
        // the first.
        EXPECT_NEAR(line(text_item("TEL NO.")), c.row54 + 6 + 1.2, 1e-9) << c.lines;
        // The note frame: 75 - 2 x (32 - lines), 1.2 inch of extra height.
        const print_item frame = items_of(item_kind::rectangle).at(0);
        // The frame begins half a print row, 90 twips, above the first text row: for 20 lines at
        // 51 x 180 - 90 = 9090 twips.
        EXPECT_NEAR(frame.y1, (75 - 2.0 * (32 - c.lines)) * 180 - 90, 0.5) << c.lines;
        EXPECT_NEAR(frame.x1, 75 * 144, 0.5);
        EXPECT_NEAR(frame.x2, 125 * 144, 0.5);
    }
}

// Shared by the 11 x 17 and the cut sheet tests. firstcount is the number of list lines before the
// sheet, and sheetnumber is what the run must hold after the call. The cut sheet test does not
// read perpage, lastsheet or nonumbers.
struct sheettext_case {
    int lines;             // lines of the list
    std::int32_t perpage;  // lines per 11 x 17 sheet
    bool totalspage, hide, pageone, finalsheet, nonumbers;
    std::int32_t printedbefore, lastsheet, firstcount;
    const char* text;
    std::int32_t sheetnumber;
};

TEST_F(DetailTitleBlocks, SheetTextsOf11x17) {
    // The count is the lines divided by the lines per sheet, rounded up, plus one for a totals
    // page: 61 / 30 gives 3, or 4 with that page. The number follows from the first line: 60 / 30
    // + 1 = 3.
    const sheettext_case cases[] = {
        {61, 30, false, false, false, false, false, 0, 0, 0, "SHEET 1 OF 3", 1},
        {61, 30, true, false, false, false, false, 0, 0, 0, "SHEET 1 OF 4", 1},
        {61, 30, false, false, false, false, false, 2, 2, 60, "SHEET 3 OF 3", 3},
        // The totals page after three sheets: its number counts one more.
        {61, 30, true, false, false, true, false, 3, 3, 60, "SHEET 4 OF 4", 4},
        {61, 30, false, false, false, false, false, 3, 3, 60, "TOTALS PAGE", 3},
        {61, 30, true, false, false, false, true, 1, 1, 30, "SHEET 2 OF_____", 2},
        // A one-page list with its chart on the page is sheet 1 of its count.
        {12, 32, true, false, true, true, false, 0, 0, 0, "SHEET 1 OF 1", 1},
    };
    cfg.parmline333 = true;
    for (const sheettext_case& c : cases) {
        VSPrinter().startdoc();
        // The same run serves all the cases and the block changes its counters, so each field a
        // case depends on is set again. lines() clears pagefirstcount, so the case's own value has
        // to be stored after it.
        lines(c.lines);
        sheet11x17(c.perpage);
        detopts.dettotalspage = c.totalspage;
        detopts.detnopagenumbers = c.nonumbers;
        r.runhideweights = c.hide;
        r.totalsonpageone = c.pageone;
        r.finalsheet = c.finalsheet;
        r.sheetsprinted = c.printedbefore;
        r.lastsheetnumber = c.lastsheet;
        r.pagefirstcount = c.firstcount;
        titleblock11x17(r);
        const print_item text = sheet_text();
        EXPECT_EQ(text.text, c.text) << c.text;
        EXPECT_NEAR(text.x1, 125 * 144, 0.5) << c.text;
        EXPECT_NEAR(text.y1, 0, 0.5) << c.text;
        EXPECT_EQ(r.sheetnumber, c.sheetnumber) << c.text;
    }
    // Hidden weights: once the list's sheets are numbered, the totals page gets no text.
    VSPrinter().startdoc();
    // The run still has finalsheet and totalsonpageone true from the last case, so this call draws
    // a closing sheet.
    lines(61);
    detopts.dettotalspage = true;
    r.runhideweights = true;
    r.lastsheetnumber = 3;
    r.sheetsprinted = 3;
    titleblock11x17(r);
    EXPECT_TRUE(sheet_text().text.empty());
    // A sheet without a text is not counted either; the number stays at 3.
    EXPECT_EQ(r.sheetsprinted, 3);
    // Line 333 not Y prints no sheet text at all.
    VSPrinter().startdoc();
    cfg.parmline333 = false;
    detopts = detailing_options{};
    r.runhideweights = false;
    titleblock11x17(r);
    EXPECT_TRUE(sheet_text().text.empty());
}

// Drawn twice: first with grade 615 and no release colour, then with grade 60 and a colour. An
// empty colour drops its label as well, so no bare "REL COLOR" is left on the sheet.
TEST_F(DetailTitleBlocks, ReleaseAndCustomerBlocksOf11x17) {
    sheet11x17(32);
    r.call.grade = " 615 ";
    currelline.relcolor = "";
    currelline.revision = "B";
    curjobline.muswitch = "Y";
    titleblock11x17(r);
    const print_item grade = text_item("ASTM");
    // The grade arrives with blanks around it and must still be recognised as 615 and written out
    // in full; grade 60 gives the short GR60.
    EXPECT_NE(grade.text.find("ASTM A615 GR. 60"), std::string::npos);
    EXPECT_NEAR(grade.x1, 143 * 144, 0.5);
    EXPECT_NEAR(line(grade), 75, 1e-9);
    EXPECT_EQ(text_item("MATERIALS:").x1, 130 * 144);
    EXPECT_TRUE(text_item("REL COLOR").text.empty());
    // Row 58 is four rows below row 54: 75 + 4 + 4 x 0.2 = 79.8.
    EXPECT_NEAR(line(exact_item("B")), 75 + 4 + 0.8, 1e-9) << "revision on row 58";
    // With the job's material usage switch the release's usage stands under LOCATION:.
    EXPECT_NEAR(line(text_item("DECK")), line(text_item("LOCATION:")), 1e-9);
    // The usage takes the place of the job's own location, which must not be printed as well.
    EXPECT_TRUE(text_item("MAIN ST").text.empty());
    EXPECT_EQ(text_item("DR: ").text, "DR:    DATE: 12/01/26");
    VSPrinter().startdoc();
    r.call.grade = "60";
    currelline.relcolor = "RED";
    titleblock11x17(r);
    EXPECT_TRUE(text_item("GR60").text.ends_with("GR60"));
    EXPECT_NEAR(line(text_item("REL COLOR: ")), line(exact_item("RED")), 1e-9);
}

// An offset of 1 is one inch, 10 tenths. The size column moves by the full amount and the customer
// block by half, 5 tenths. The sheet text stays at 125 tenths, where it also stands without an
// offset.
TEST_F(DetailTitleBlocks, OffsetMovesSizesFullyAndCustomersByHalf) {
    sheet11x17(32);
    cfg.parmline249 = 1;
    cfg.parmline333 = true;
    titleblock11x17(r);
    EXPECT_NEAR(text_item("#2").x1, 10 * 144, 0.5);
    EXPECT_NEAR(text_item("CUSTOMER:").x1, 39 * 144, 0.5);
    EXPECT_NEAR(text_item("ACME").x1, 51 * 144, 0.5);
    EXPECT_NEAR(text_item("Note:").x1, 76 * 144, 0.5);
    EXPECT_NEAR(text_item("SHIP:").x1, 130 * 144, 0.5);
    EXPECT_NEAR(text_item("SHEET 1").x1, 125 * 144, 0.5);
}

TEST_F(DetailTitleBlocks, SheetWeightsUnlessHidden) {
    sheet11x17(32);
    r.printlines = {barline{}, bar("#5", 10, 480), bar("#4", 3, 240)};
    r.firstlineonpage = 1;
    r.lastlinedone = 1;
    titleblock11x17(r);
    // Row 57 holds #5: "=" and the sheet's 104 lb; row 59 of the second column the sheet total.
    std::vector<double> equals;
    for (const print_item& it : items_of(item_kind::text))
        if (it.text == "=") equals.push_back(line(it));
    ASSERT_EQ(equals.size(), 3u); // #5, the sheet, the list
    // Row 57 is three rows below the first: 75 + 3 + 3 x 0.2 = 78.6.
    EXPECT_NEAR(equals[0], 75 + 3 + 0.6, 1e-9);
    EXPECT_FALSE(exact_item("104").text.empty());
    EXPECT_EQ(r.firstlineonpage, 2) << "the next sheet starts after this one";
    VSPrinter().startdoc();
    r.runhideweights = true;
    titleblock11x17(r);
    // On the 11 x 17 sheet hidden weights take away the figures but leave the size labels; the cut
    // sheet drops the labels too.
    EXPECT_FALSE(text_item("#5").text.empty());
    EXPECT_TRUE(text_item("=").text.empty());
}

// Checks two things at once: hard metric bars land on the row whose label they carry, and
// kilograms are rounded when printed, not before they are summed.
TEST_F(DetailTitleBlocks, MetricSizesLabelTheirRowsAndWeightsRoundLikeTheTotals) {
    // A hard metric job printed in kilograms: 10 bars of 15M, 10 ft at 1.52 lb/ft weigh 152 lb,
    // 68.95 kg; 3 bars of 10M, 5 ft at 0.668 lb/ft weigh 10 lb, 4.536 kg.
    app.imperialsizes = false;
    app.hardmetricsizes = true;
    put_material(6, "R", "H", "15M", "", 1.52).wtfactor = "F";
    put_material(7, "R", "H", "10M", "", 0.668).wtfactor = "L";
    cutsheet();
    r.weightfactor = 0.4536;
    r.printlines = {barline{}, bar("15M", 10, 480), bar("10M", 3, 240)};
    r.firstlineonpage = 1;
    r.lastlinedone = 2;
    titleblockcutsheet(r);
    // Cut sheet rows stand 1.2 print rows apart starting from 55 for row 54: row 57 is at 57 + 1 +
    // 0.2 x 3 = 58.6.
    const auto y = [](int row) { return (row + 1 + 0.2 * (row - 54)) * 180; };
    // 10M is gathered with #4 (row 56), 15M with #5 (row 57), 20M with #7 (row 59).
    const struct {
        const char* label;
        int row;
        // 4.536 kg prints as 5 and 68.95 kg as 69. The list has no 20M bars, so that row keeps its
        // label with an empty weight.
        const char* weight;
    } rows[] = {{"10M", 56, "5"}, {"15M", 57, "69"}, {"20M", 59, ""}};
    for (const auto& c : rows) {
        const print_item label = exact_item(c.label);
        ASSERT_FALSE(label.text.empty()) << c.label;
        EXPECT_NEAR(label.y1, y(c.row), 0.5) << c.label;
        std::string weight;
        // The window from 3 to 10 tenths picks the weight column on the label's row; nothing found
        // there leaves the string empty.
        for (const print_item& it : items_of(item_kind::text))
            if (it.y1 == label.y1 && it.x1 > 3 * 144 && it.x1 < 10 * 144) weight = it.text;
        EXPECT_EQ(weight, c.weight) << c.label;
    }
    for (const char* imperial : {"#2", "#3", "#4", "#5", "#6", "#7", "#8"}) EXPECT_TRUE(exact_item(imperial).text.empty()) << imperial;
    int sheetandload = 0;
    // The totals add the unrounded weights: 68.95 + 4.54 = 73.48 prints as 73. Adding the printed
    // figures would give 69 + 5 = 74.
    for (const print_item& it : items_of(item_kind::text)) sheetandload += it.text == "73";
    EXPECT_EQ(sheetandload, 2) << "the sheet and the list: 162 lb, 73.48 kg";
    app.imperialsizes = true;
    app.hardmetricsizes = false;
}

// Imperial and soft metric sizes get "#" labels, hard metric sizes an "M" label on the row where
// they are gathered. Metric output turns #4 into #13 and #5 into #16. A row with no size of the
// chosen system, such as row 6 in hard metric, gets an empty label.
TEST(DetailTitleBlockTexts, SizeLabelsOfTheWeightRows) {
    const struct {
        bool imperialsizes, hardsizes, imperialout;
        int number;
        const char* label;
    } cases[] = {
        {true, false, true, 4, "#4"},   {true, false, false, 4, "#13"}, {true, false, false, 2, ""},
        {false, true, true, 4, "10M"},  {false, true, false, 7, "20M"}, {false, true, true, 6, ""},
        {false, true, true, 11, "35M"}, {false, false, true, 5, "#5"},  {false, false, false, 5, "#16"},
    };
    for (const auto& c : cases) {
        app.imperialsizes = c.imperialsizes;
        app.hardmetricsizes = c.hardsizes;
        // Derived from the other two, so exactly one of the three size systems is on in every
        // case.
        app.softmetricsizes = !c.imperialsizes && !c.hardsizes;
        detopts.detimperialsizes = c.imperialout;
        EXPECT_EQ(sheetweightsizelabel(c.number), c.label) << c.number << " " << c.label;
    }
    app.imperialsizes = true;
    app.hardmetricsizes = app.softmetricsizes = false;
    detopts = detailing_options{};
}

TEST_F(DetailTitleBlocks, CutSheetRowsAndBottomLeftChoice) {
    cutsheet();
    detopts.dettotalspage = false;
    // A single line with a labour code is enough to bring the THREADING/LABOR note.
    r.printlines[3].lab = "LB";
    titleblockcutsheet(r);
    EXPECT_NEAR(line(text_item("CUSTOMER:")), 55, 1e-9);
    EXPECT_NEAR(text_item("CUSTOMER:").x1, 34 * 144, 0.5);
    EXPECT_NEAR(line(text_item("THREADING/LABOR:")), 53.2, 1e-9);
    EXPECT_NEAR(line(text_item("GR60")), 53.8, 1e-9);
    EXPECT_FALSE(text_item("#7").text.empty());
    EXPECT_NEAR(text_item("SHEET 1 OF 1").x1, 80 * 144, 0.5);
    EXPECT_NEAR(line(text_item("SHEET 1 OF 1")), 62.2, 1e-9);
    // Line 464 = 1 keeps only the customer and release blocks and the sheet text.
    VSPrinter().startdoc();
    cfg.placementbottomtext = 1;
    // Set back so that the second call draws the first sheet again; SHEET 1 OF 1 is expected from
    // both calls.
    r.sheetsprinted = 0;
    titleblockcutsheet(r);
    for (const char* gone : {"THREADING", "GR60", "#2", "LOAD", "="}) EXPECT_TRUE(text_item(gone).text.empty()) << gone;
    for (const char* kept : {"CUSTOMER:", "REF. SH:", "J1-R7", "SHEET 1 OF 1"}) EXPECT_FALSE(text_item(kept).text.empty()) << kept;
}

TEST_F(DetailTitleBlocks, CutSheetDescriptionRowAndSwappedCustomer) {
    cutsheet();
    cfg.parmline39 = true;
    app.custswitch27 = true;
    titleblockcutsheet(r);
    // Customer rows at row + 1 + 0.15 x (row - 54); the release block keeps its spacing.
    EXPECT_NEAR(line(text_item("JOB:")), 55, 1e-9);
    // One row down at the tighter spacing: 55 + 1.15 = 56.15, and the description follows at 55 +
    // 2 x 1.15 = 57.3.
    EXPECT_NEAR(line(text_item("CUSTOMER:")), 56.15, 1e-9);
    EXPECT_NEAR(line(text_item("DESCRIPTION:")), 57.3, 1e-9);
    EXPECT_EQ(text_item("DECK").y1, text_item("DESCRIPTION:").y1);
    // The added row pushes the telephone to row 61: 61 + 1 + 0.15 x 7 = 63.05.
    EXPECT_NEAR(line(text_item("TEL NO.")), 62 + 1.05, 1e-9);
    // The release block still uses 0.2: row 58 gives 58 + 1 + 0.2 x 4 = 59.8.
    EXPECT_NEAR(line(text_item("REVISED:")), 59.8, 1e-9);
}

TEST_F(DetailTitleBlocks, CutSheetCountsAndTotalsPage) {
    // At 22 lines a sheet, 23 lines need two sheets, and a totals page makes three unless weights
    // are hidden. In the last case the text says sheet 1 while the run's number becomes 2, so the
    // two must be checked apart.
    const sheettext_case cases[] = {
        {23, 22, false, false, false, false, false, 0, 0, 0, "SHEET 1 OF 2", 1},
        {23, 22, true, false, false, false, false, 0, 0, 0, "SHEET 1 OF 3", 1},
        {23, 22, true, true, false, false, false, 0, 0, 0, "SHEET 1 OF 2", 1},
        {23, 22, false, false, false, true, false, 2, 0, 22, "TOTALS PAGE", 3},
        {23, 22, true, false, false, true, false, 2, 0, 22, "SHEET 3 OF 3", 3},
        {10, 22, true, false, true, true, false, 0, 0, 0, "SHEET 1 OF 1", 2},
    };
    for (const sheettext_case& c : cases) {
        VSPrinter().startdoc();
        lines(c.lines);
        cutsheet();
        detopts.dettotalspage = c.totalspage;
        r.runhideweights = c.hide;
        r.totalsonpageone = c.pageone;
        r.finalsheet = c.finalsheet;
        r.sheetsprinted = c.printedbefore;
        r.pagefirstcount = c.firstcount;
        titleblockcutsheet(r);
        EXPECT_EQ(sheet_text().text, c.text) << c.text;
        EXPECT_EQ(r.sheetnumber, c.sheetnumber) << c.text;
        // The closing sheet prints no sizes or weights.
        EXPECT_EQ(text_item("#2").text.empty(), c.finalsheet || c.hide) << c.text;
    }
    EXPECT_FALSE(text_item("J1-R7").text.empty());
    // A totals-only run prints no sheet text.
    VSPrinter().startdoc();
    detopts.dettotalsonly = true;
    titleblockcutsheet(r);
    EXPECT_TRUE(sheet_text().text.empty());
}

// The sheet number is the count of lines before the sheet divided by the lines per sheet, plus
// one: 21 / 22 + 1 = 1 and 22 / 22 + 1 = 2. A count of -1 gives 0, not sheet 1.
TEST(DetailTitleBlockTexts, NumbersDatesAndGrades) {
    EXPECT_EQ(sheetnumberfromfirstline(-1, 22), 0);
    EXPECT_EQ(sheetnumberfromfirstline(0, 22), 1);
    EXPECT_EQ(sheetnumberfromfirstline(21, 22), 1);
    EXPECT_EQ(sheetnumberfromfirstline(22, 22), 2);
    EXPECT_EQ(sheetnumberfromfirstline(60, 30), 3);
    fix_system_date(1998, 12, 14);
    // With no order date the block uses the system date, which is therefore fixed. The year prints
    // with two digits for 1998 and with four for 2026.
    currelline.dateordered = "";
    EXPECT_EQ(titleblockdate(), "12-14-98");
    fix_system_date(2026, 3, 5);
    EXPECT_EQ(titleblockdate(), "03-05-2026");
    fix_system_date(0, 0, 0);
    currelline = relline{};
    EXPECT_NE(titleblockgrade11x17("", " 615 ").find("ASTM A615 GR. 60"), std::string::npos);
    EXPECT_EQ(titleblockgrade11x17("", "60").substr(titleblockgrade11x17("", "60").size() - 5), " GR60");
}

// Whole runs: each page's block numbers its sheet from the page's first line.
// A whole run draws from a quarter-inch origin of the paper (twips).
constexpr double titleblockrunorigin = 360;

// Here the blocks are reached through detailinglistprintout, so the run's counters come from the
// paging itself and not from values set by a test.
class DetailTitleBlockRuns : public ::testing::Test {
  protected:
    void SetUp() override {
        put_chart_materials();
        cfg.parmline168 = false;
        cfg.parmline237 = true; // no totals page unless asked
        cfg.printfontname = "Arial";
        cfg.printfontsize = 9;
        cfg.parmline333 = true;
        app.imperialmode = true;
        app.metricmode = false;
        detopts = detailing_options{};
    }
    void TearDown() override {
        cfg.parmline333 = false;
        cfg.parmline248 = 0;
        cfg.parmline237 = false;
        cfg.paper11x17 = cfg.papercustom = false;
    }
    static void kind(std::string_view line32) {
        parmslines.setvalue(32, line32);
        const std::string v = ucase(trimvalue(line32));
        cfg.parmline32 = false;
        cfg.papercustom = v == "C";
        cfg.paper11x17 = v == "11X17";
        cfg.paper85x14 = false;
    }
    void run(int count, std::string_view lab23 = "") {
        std::vector<barline> lines(1);
        for (int k = 1; k <= count; ++k) {
            barline b = bar("#4", 1, 48 + k);
            b.mark = "K" + std::to_string(k);
            if (k == 23) b.lab = lab23;
            lines.push_back(b);
        }
        detailing_call call;
        call.lines = &lines;
        call.quiet = true;
        scripted_dialogs none;
        detailinglistprintout(call);
    }
    temp_drive drive;
    std::optional<fake_printers> printers{std::in_place};
};

TEST_F(DetailTitleBlockRuns, SheetsOf11x17At30Lines) {
    // The 61 lines split into 30, 30 and 1, and the block stands at row 71. At 32 a sheet they
    // split into 32 and 29, and it drops to row 75.
    kind("11X17");
    cfg.parmline248 = 30;
    run(61);
    ASSERT_EQ(VSPrinter().pagecount(), 3);
    EXPECT_FALSE(text_item("SHEET 1 OF 3", 1).text.empty());
    EXPECT_FALSE(text_item("SHEET 3 OF 3", 3).text.empty());
    EXPECT_NEAR(text_item("CUSTOMER:", 3).y1, titleblockrunorigin + 71 * 180, 0.5);
    // Line 248 at 0 is 32 lines a sheet: the block at its lowest.
    cfg.parmline248 = 0;
    run(61);
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_FALSE(text_item("SHEET 2 OF 2", 2).text.empty());
    EXPECT_NEAR(text_item("CUSTOMER:", 2).y1, titleblockrunorigin + 75 * 180, 0.5);
    cfg.parmline248 = 30;
    // The totals page then becomes page 4 and raises the count on the first sheet too, so the
    // total must be known before any page is drawn.
    cfg.parmline237 = false; // with the totals page
    run(61);
    ASSERT_EQ(VSPrinter().pagecount(), 4);
    EXPECT_FALSE(text_item("SHEET 1 OF 4", 1).text.empty());
    EXPECT_FALSE(text_item("SHEET 4 OF 4", 4).text.empty());
    EXPECT_FALSE(text_item("#2", 4).text.empty()) << "the size labels stay";
    EXPECT_TRUE(text_item("=", 4).text.empty()) << "no sheet weights on the totals page";
}

TEST_F(DetailTitleBlockRuns, CutSheetThreadingNoteOfItsOwnSheet) {
    kind("     C");
    run(23, "LB");
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_TRUE(text_item("THREADING/LABOR:", 1).text.empty());
    EXPECT_FALSE(text_item("THREADING/LABOR:  LB", 2).text.empty());
    EXPECT_FALSE(text_item("SHEET 2 OF 2", 2).text.empty());
    EXPECT_FALSE(text_item("=", 2).text.empty()) << "line 23's weight on sheet 2";
}

} // namespace
} // namespace tlv::test
