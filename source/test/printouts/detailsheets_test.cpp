// The headings of the 11 x 17 and 8.5 x 14 detailing sheets: the page texts of the 8.5 x 14
// blocks and what each heading prints where.
#include "printouts/detailsheets.h"

#include "core/settings.h"
#include "printouts/dettext.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "support/temp_drive.h"
#include "printouts/detailoptions.h"
#include "weights/chart_fixture.h"

#include "printouts_fixture.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// The fields follow the argument order of sheetpagetext85x14, so a row reads like the call it
// makes.
struct pagetext_case {
    int sheet, lines;
    bool project, breakmarks, totalspage, hideweights;
    const char* text;
};

TEST(DetailSheetPageText, ProjectAndDeliveryBlocks) {
    // A sheet takes 24 lines. The project block counts one page beyond the list's sheets: 24 lines
    // give 1 + 1 = 2 and 25 give 2 + 1 = 3. The delivery block adds that page for the totals page,
    // but not while weights are hidden; sheet 2 of such a list then reads TOTALS PAGE. With break
    // marks the count is left out.
    const pagetext_case cases[] = {
        {1, 24, true, false, false, false, "Page 1 of 2"},
        {1, 25, true, false, false, false, "Page 1 of 3"},
        {1, 24, false, false, true, false, "Page 1 of 2"},
        {2, 24, false, false, true, false, "Page 2 of 2"},
        {1, 24, false, false, true, true, "Page 1 of 1"},
        {2, 24, false, false, true, true, "TOTALS PAGE"},
        {3, 24, true, true, false, false, "Page 3"},
        {3, 24, false, true, true, false, "Page 3"},
    };
    for (const pagetext_case& c : cases)
        EXPECT_EQ(sheetpagetext85x14(c.sheet, c.lines, c.project, c.breakmarks, c.totalspage, c.hideweights), c.text)
            << c.sheet << " " << c.lines << " " << c.project;
}

class DetailSheetHeadings : public ::testing::Test {
  protected:
    // Starting a new document empties the pages, so text lookups see just what the heading under
    // test draws. The right edge is in tenths of an inch: 165 is 16.5 inches.
    void SetUp() override {
        VSPrinter().startdoc();
        cfg.printfontname = "Arial";
        cfg.printfontsize = 9;
        cfg.detlisttexts = {};
        r.call.jobname = " BRIDGE ";
        r.call.materialusage = "DECK";
        r.rightedge = 165;
    }
    // These settings and records are globals shared with other tests, so what a heading test puts
    // in them must not stay behind.
    void TearDown() override {
        cfg.detlisttexts = {};
        cfg.parmline527 = 0;
        curjobline = jobline{};
        currelline = relline{};
    }
    temp_drive drive;
    detailing_run r;
};

// Two calls on one run: the first with no sheet numbered yet, the second as if a title block had
// already numbered sheet 1.
TEST_F(DetailSheetHeadings, CutSheetTitleReleaseLineAndSteelNotes) {
    r.kind = detailkind::cutsheet;
    cfg.parmline154 = true;
    cfg.parmline300 = 1;
    currelline.Materialusage = "FOOTINGS";
    cutsheetheading(r);
    EXPECT_FALSE(text_item("REBAR CUT SHEET & SHIPPING LIST").text.empty());
    // The two blanks at the end belong to the expected text. The 11 x 17 heading has the same gap
    // between the usage and sactext, as in "DECK  SAC=7".
    EXPECT_EQ(text_item("FOOTINGS").text, "FOOTINGS  ");
    const print_item notes = text_item("Reinforcing Steel:");
    EXPECT_NEAR(notes.x1, 80 * 144, 0.5);
    EXPECT_FALSE(text_item("All steel to be Imported unless Noted").text.empty());
    // Once a title block has numbered a sheet the notes stop; without line 154 no release line.
    VSPrinter().startdoc();
    r.sheetnumber = 1;
    r.placementlisttitle = "PLACING LIST";
    cfg.parmline154 = false;
    cutsheetheading(r);
    EXPECT_TRUE(text_item("Reinforcing Steel:").text.empty());
    EXPECT_TRUE(text_item("FOOTINGS").text.empty());
    EXPECT_FALSE(text_item("PLACING LIST").text.empty());
    cfg.parmline300 = 0;
}

// Two vertical units are in use here: "Steel For:" is placed in print rows of 180 twips (1.4 x 180
// = 252), the configured texts in tenths of an inch (4.7 x 144 = 676.8).
TEST_F(DetailSheetHeadings, SteelForBlockOf11x17) {
    r.kind = detailkind::sheet11x17;
    r.sactext = "SAC=7";
    cfg.detlisttexts[3] = "LINE THREE";
    heading11x17(r);
    const print_item steel = text_item("Steel For:");
    EXPECT_NEAR(steel.x1, 125 * 144, 0.5);
    EXPECT_NEAR(steel.y1, 1.4 * 180, 0.5);
    EXPECT_EQ(text_item("BRIDGE").text, "BRIDGE");
    EXPECT_EQ(text_item("DECK").text, "DECK  SAC=7");
    const print_item three = text_item("LINE THREE");
    // The block sets its own size of 10 although the configured font size is 9.
    EXPECT_DOUBLE_EQ(three.fontsize, 10);
    EXPECT_NEAR(three.y1, 4.7 * 144, 0.5);
}

TEST_F(DetailSheetHeadings, ProjectBlockOf85x14) {
    r.kind = detailkind::sheet85x14;
    r.rightedge = 135;
    // The value 2 brings the project block; the delivery test below leaves this setting at 0 and
    // gets the other block.
    cfg.parmline527 = 2;
    curjobline.customer = "ACME";
    curjobline.Jobnumber = "J1";
    currelline.Releasenumber = "J1-R7";
    r.printlines.resize(25); // 24 lines
    heading85x14(r);
    EXPECT_EQ(r.sheetnumber, 1);
    // Twenty-four lines fill exactly one sheet, so the first sheet is also the last of the list,
    // even though the page text counts a second page.
    EXPECT_TRUE(r.finalsheet);
    EXPECT_NEAR(text_item("Page 1 of 2").x1, 84 * 144, 0.5);
    const print_item client = text_item("CLIENT: ACME");
    EXPECT_TRUE(client.bold);
    EXPECT_NEAR(client.y1, 4 * 180, 0.5);
    EXPECT_FALSE(text_item("Job #: J1").text.empty());
    EXPECT_FALSE(text_item("Drawn By:").text.empty());
}

TEST_F(DetailSheetHeadings, DeliveryBlockOf85x14) {
    r.kind = detailkind::sheet85x14;
    r.rightedge = 135;
    r.weightfactor = 1;
    cfg.detlisttexts[1] = "FIRM";
    // Lower case on purpose: the switch must give DOMESTIC in either case.
    curjobline.mtrrequired = "d";
    put_chart_materials();
    detopts.detweightlbs = true;
    r.printlines.resize(24);
    // Lengths are in quarter inches: 480 is 10 ft, and 10 such bars at about 1.04 lb/ft make the
    // 104 lb expected below.
    r.printlines.push_back(bar("#5", 10, 480)); // 104 lb
    heading85x14(r);
    // TearDown leaves the detailing options alone, so they are put back here once the heading is
    // drawn.
    detopts = detailing_options{};
    EXPECT_EQ(text_item("FIRM").text, "FIRM,");
    EXPECT_FALSE(text_item("DOMESTIC").text.empty());
    EXPECT_FALSE(text_item("Page 1 of 2").text.empty());
    EXPECT_FALSE(text_item("Total Wt LBS 104").text.empty());
}

// Three calls cover the notes with totals on page one, without them, and with the customer switch
// that draws nothing. The print line must end at 61 whichever way it goes, because what follows on
// the page is placed from it.
TEST_F(DetailSheetHeadings, DimensionNotesOf85x14) {
    r.kind = detailkind::sheet85x14;
    r.rightedge = 135;
    cfg.parmline315 = 1.5;
    r.totalsonpageone = true;
    dettextstate.paper85x14 = true;
    dimensionnotes(r);
    EXPECT_EQ(r.pageline, 61);
    const print_item first = text_item("All Dimensions are out to out of bars");
    EXPECT_NEAR(first.x1, 8 * 144, 0.5);
    EXPECT_DOUBLE_EQ(first.fontsize, 7) << "four notes to one row";
    // The notes are drawn at 7, but the configured size must be back at 9 afterwards or later
    // texts would shrink too.
    EXPECT_DOUBLE_EQ(cfg.printfontsize, 9);
    EXPECT_EQ(text_item("\"O\"").text, "\"O\" Dimensions (over all) only shown where critical");
    r.totalsonpageone = false;
    VSPrinter().startdoc();
    dimensionnotes(r);
    // Without the totals on page one the notes begin 15 tenths further right, at 23 instead of 8.
    EXPECT_NEAR(text_item("All Dimensions").x1, 23 * 144, 0.5);
    VSPrinter().startdoc();
    app.custswitch20 = true;
    // Cleared first, since the earlier calls already left 61 here and the check below would
    // otherwise prove nothing.
    r.pageline = 0;
    dimensionnotes(r);
    app.custswitch20 = false;
    cfg.parmline315 = 0;
    dettextstate = detailing_text_state{};
    EXPECT_EQ(r.pageline, 61);
    EXPECT_TRUE(all_texts().empty());
    EXPECT_TRUE(items_of(item_kind::rectangle).empty());
}

TEST_F(DetailSheetHeadings, SheetWeightsBySize) {
    put_chart_materials();
    r.weightfactor = 1;
    r.printlines = {barline{}, bar("#5", 10, 480), bar("CHR", 10, 0), bar("#4", 3, 240)};
    r.firstlineonpage = 1;
    r.lastlinedone = 2;
    sheetweighttable(r);
    // The table moves the range on by itself: the next sheet starts at 2 + 1 = 3 and lastlinedone
    // is cleared. A second call on the same lines must therefore set both again, as done further
    // down.
    EXPECT_EQ(r.firstlineonpage, 3);
    EXPECT_EQ(r.lastlinedone, 0);
    EXPECT_DOUBLE_EQ(r.sheetweights[5], 104);  // #5
    EXPECT_DOUBLE_EQ(r.sheetweights[12], 5);   // accessories are OTHER
    // Slot 13 is the sheet's sum, 104 + 5 = 109. Slot 14 is the whole list and comes out higher
    // because it includes the #4 bars.
    EXPECT_DOUBLE_EQ(r.sheetweights[13], 109);
    EXPECT_DOUBLE_EQ(r.sheetweights[14], r.listweight);
    EXPECT_GT(r.listweight, 109);
    EXPECT_DOUBLE_EQ(r.sheetweights[4], 0);
    // The run's unit applies to every figure of the table.
    r.weightfactor = 0.4536;
    r.firstlineonpage = 1;
    r.lastlinedone = 1;
    sheetweighttable(r);
    // The table is built afresh on each call and keeps the converted value unrounded: 104 lb x
    // 0.4536 = 47.1744 kg. Adding to the former 104 would fail here.
    EXPECT_DOUBLE_EQ(r.sheetweights[5], 104 * 0.4536);
}

} // namespace
} // namespace tlv::test
