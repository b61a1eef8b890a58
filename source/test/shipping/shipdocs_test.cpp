// The page heading of the bill of lading, the loading report and the invoice per release.
#include "shipping/shipdocs.h"

#include "common/coating.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "shipping/shipdocprint.h"
#include "store/barlistfile.h"
#include "store/letterheads.h"
#include "support/fake_printers.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

// Prints the blocks of the shipping documents on a fake printer over a temporary drive and reads
// the printed items back by place. The base fixture fills the settings, a letterhead and one
// shipper record. A test then picks the document through shipdockind, writes a bar list where the
// block takes data from one, calls the block and checks the rows and the shipdocline it leaves.
// Derived fixtures add the release table, the signature lines and the size chart. Settings,
// switches, the current job and the shipdoc state are globals shared by the tests, so the
// constructors set them again and a further case starts a new document.
class ShipDocHeading : public ::testing::Test {
  protected:
    temp_drive drive;
    fake_printers printers;
    shiprec rec{};
    // The drive and the printer are members, so they exist before this body makes folders, stores
    // the letterhead and opens the first page.
    ShipDocHeading() {
        cfg.datadrive = "C:";
        cfg.logofile = "";
        cfg.defaultdeliverto = "YARD";
        cfg.sitecode102 = false;
        // Tests turn these two switches on and leave them so. Setting them here keeps one test
        // from changing the rows of the next.
        app.custswitch12 = false;
        app.custswitch37 = false;
        app.barlistingmode = true;
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        makefolder(cfg.miscfolder);
        letterhead lines{};
        lines[1] = "Acme Steel";
        fputcompfile(lines);
        rec.shipperno = "1001";
        rec.jobno = "J1";
        rec.jobname = "BRIDGE";
        rec.deliverto = "SITE";
        // This date is a Thursday, which the delivery day lines below expect to see spelled out.
        rec.deliverydate = "12/17/26";
        rec.coaterno = "C77";
        rec.shiprels(1, 1) = "R1";
        // A fresh run state drops the metric, hidden weight and unit switch settings and the large
        // characters of an earlier test.
        shipdoc = shipdocrun{};
        shipdoc.doctitle = "BILL OF LADING";
        // The readers below take pages().back(), so there has to be a page before anything is
        // printed or read.
        VSPrinter().startdoc();
    }
    // Stores the bar list of release R1, the one named in the shipper's first slot. The header is
    // taken from the current job and release, so both globals are cleared and filled first, and
    // they stay filled after the call.
    void writelist(std::string_view contact, std::string_view phone, std::string_view inputby) {
        // Bar lines count from 1, so the single entry here is the blank one at index 0 and the
        // list has a header but no bars.
        std::vector<barline> lines(1);
        curjobline = jobline{};
        curjobline.Jobnumber = "J1";
        curjobline.contact = contact;
        curjobline.phoneno = phone;
        curjobline.jobcolor = "blue";
        currelline = relline{};
        currelline.Releasenumber = "R1";
        currelline.inputby = inputby;
        // ASSERT_TRUE may only stand in a function returning void, and a failure leaves this
        // helper but not the test that called it.
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath("R1"), lines).ok);
    }
    // The texts printed on one row, left to right as printed.
    std::vector<std::string> row(int r) const {
        std::vector<std::string> out;
        // A row is 180 units high, so row 8 lies at 1440. Only texts exactly on the row of the
        // last page count, and a row without texts comes back empty.
        for (const print_item& it : VSPrinter().pages().back().items)
            if (it.kind == item_kind::text && it.y1 == 180.0 * r) out.push_back(it.text);
        return out;
    }
    bool printed(std::string_view text) const {
        // The whole text has to match, on whatever row of the last page it stands.
        for (const print_item& it : VSPrinter().pages().back().items)
            if (it.text == text) return true;
        return false;
    }
};

TEST_F(ShipDocHeading, BillOfLadingRowsAndNextFreeRow) {
    // One of contact and phone is enough to add their line and move the next free row from 22 to
    // 24. With custswitch12 on the line is left out even when both are filled.
    struct { const char* contact; const char* phone; bool nocontactswitch; int next; } cases[] = {
        {"", "", false, 22}, {"BOB", "", false, 24}, {"", "555", false, 24}, {"BOB", "555", true, 22}};
    for (const auto& c : cases) {
        // A new document for each case keeps the rows of the case before out of row().
        VSPrinter().startdoc();
        writelist(c.contact, c.phone, "");
        app.custswitch12 = c.nocontactswitch;
        shipdockind = 2;
        pageheaderblock(rec);
        EXPECT_EQ(shipdocline, c.next) << c.contact << c.phone;
        EXPECT_EQ(row(8), (std::vector<std::string>{"Shipper Number", ": 1001", "Acme Steel Job No: ", "J1"}));
        EXPECT_EQ(row(10), (std::vector<std::string>{"Project Name", ": BRIDGE", "Load No: "}));
        EXPECT_EQ(row(12)[0], "Address");
        EXPECT_EQ(row(16)[0], "Contractor Name");
        EXPECT_EQ(row(18)[0], "Load Color");
        // Both labels are expected although one of the two values is blank in either case that
        // gets here.
        if (c.next == 24) {
            std::vector<std::string> r = row(20);
            EXPECT_EQ(r.front(), "Contact: ");
            EXPECT_NE(std::find(r.begin(), r.end(), "Phone: "), r.end());
        }
    }
}

TEST_F(ShipDocHeading, BillOfLadingRightOfColourRow) {
    // The text at the right appears only for deliveries to cfg.defaultdeliverto, matched without
    // regard to case. The initials replace the coater number when sitecode102 is on as well; the
    // third case shows that initials alone do not.
    struct { const char* deliverto; const char* initials; bool site102; std::vector<std::string> right; } cases[] = {
        {"yard", "", false, {"YARD P/S No: ", "C77"}},
        {"yard", "AB", true, {"Detailer: ", "AB"}},
        {"yard", "AB", false, {"YARD P/S No: ", "C77"}},
        {"SITE", "", false, {}},
    };
    shipdockind = 2;
    for (const auto& c : cases) {
        VSPrinter().startdoc();
        writelist("", "", c.initials);
        rec.deliverto = c.deliverto;
        cfg.sitecode102 = c.site102;
        pageheaderblock(rec);
        std::vector<std::string> r = row(18);
        // The colour label and its value come first on the row. Dropping these two leaves what
        // stands to their right.
        r.erase(r.begin(), r.begin() + 2);
        EXPECT_EQ(r, c.right) << c.deliverto << c.initials;
    }
}

TEST_F(ShipDocHeading, JobColourSwitchTakesTheBarListColour) {
    writelist("", "", "");
    // The switch changes the label and takes the colour from the list's header, where writelist
    // stored it as "blue"; it prints in capitals.
    app.custswitch37 = true;
    shipdockind = 2;
    pageheaderblock(rec);
    EXPECT_EQ(row(18)[0], "Job Color");
    EXPECT_EQ(row(18)[1], ": BLUE");
}

TEST_F(ShipDocHeading, LoadingReportRowsAndDeliveryDay) {
    writelist("", "", "");
    shipdockind = 1;
    pageheaderblock(rec);
    EXPECT_EQ(shipdocline, 33);
    EXPECT_EQ(row(16)[0], "Delivery Day   THURSDAY");
    EXPECT_EQ(row(19)[0], "Tested Job");
    EXPECT_EQ(row(21)[0], "Fab Date");
    EXPECT_EQ(row(23)[0], "Accessories");
    EXPECT_EQ(row(27)[0], "Special Instructions");
    EXPECT_EQ(row(29), std::vector<std::string>{": "});
    // Not a date: the label alone.
    VSPrinter().startdoc();
    rec.deliverydate = "SOON";
    pageheaderblock(rec);
    EXPECT_EQ(row(16)[0], "Delivery Day   ");
}

TEST_F(ShipDocHeading, InvoiceListsTenReleasesThenOthers) {
    writelist("", "", "");
    shipdockind = 3;
    // Twelve releases are two more than the list shows, so ten print and one line stands for the
    // rest.
    for (int i = 1; i <= 12; ++i) {
        rec.shiprels(i, 1) = "R" + std::to_string(i);
        rec.shiprels(i, 3) = "USE" + std::to_string(i);
    }
    pageheaderblock(rec);
    EXPECT_EQ(shipdocline, 33);
    // The list runs beside the tested-job and later lines.
    for (int i : {1, 10}) {
        // The first release is on row 19 and the tenth on row 28, so both ends of the list are
        // checked.
        const std::vector<std::string> r = row(16 + 2 + i);
        EXPECT_NE(std::find(r.begin(), r.end(), "USE" + std::to_string(i)), r.end()) << i;
    }
    EXPECT_TRUE(printed("And other releases"));
    EXPECT_FALSE(printed("R11"));

    VSPrinter().startdoc();
    // Three releases in an empty record stay below the limit, so the line about others must not
    // appear.
    rec = shiprec{};
    for (int i = 1; i <= 3; ++i) rec.shiprels(i, 1) = "R" + std::to_string(i);
    pageheaderblock(rec);
    EXPECT_TRUE(printed("R3"));
    EXPECT_FALSE(printed("And other releases"));
}

TEST_F(ShipDocHeading, LetterheadWithoutLogoAndLargeCharacters) {
    writelist("", "", "");
    shipdockind = 1;
    // No such file is on the drive, so the first item printed has to be the letterhead text.
    cfg.logofile = "C:\\NOLOGO.BMP";
    shipdoc.bigchar1 = "x";
    pageheaderblock(rec);
    const auto& items = VSPrinter().pages().back().items;
    ASSERT_GE(items.size(), 4u);
    EXPECT_EQ(items[0].text, "Acme Steel");
    EXPECT_EQ(items[1].text, "BILL OF LADING");
    EXPECT_EQ(items[2].text, "X");
    // Places are counted in tenths of an inch of 144 units each: 57 tenths are 8208 units from the
    // left.
    EXPECT_EQ(items[2].x1, 57 * 144);
    EXPECT_EQ(items[2].fontsize, 65);
    // The second large character is blank: nothing else large.
    EXPECT_EQ(items[3].text, "Shipper Number");
}

// A logo file that is there but holds no picture: the letterhead and the title print once, as
// without a logo (not the title beside the logo and again under the letterhead).
TEST_F(ShipDocHeading, ALogoFileThatIsNoPictureCountsAsMissing) {
    writelist("", "", "");
    shipdockind = 1;
    drive.write_file("C:\\LOGO.BMP", "this is no picture");
    cfg.logofile = "C:\\LOGO.BMP";
    pageheaderblock(rec);
    int titles = 0;
    // Each comparison adds 0 or 1, which counts the titles on the page and would show a second
    // one.
    for (const print_item& it : VSPrinter().pages().back().items) titles += it.text == "BILL OF LADING";
    EXPECT_EQ(titles, 1);
    EXPECT_TRUE(printed("Acme Steel"));
}

// The release table of the loading report (weights from the slots) and the bill of lading.
class ShipDocTable : public ShipDocHeading {
  protected:
    // Fills one release slot: column 1 is the name and column 5 the weight. The count follows the
    // highest slot used and never goes down here, so a case that wants fewer rows must reset it.
    void slot(int i, std::string_view name, std::string_view pounds) {
        rec.shiprels(i, 1) = name;
        rec.shiprels(i, 5) = pounds;
        shipdoc.releasecount = std::max(shipdoc.releasecount, i);
    }
    // Prints a whole table in the order of the document. The heading is on row 33, the releases
    // follow from row 35 two rows apart, and the totals come two rows after the last one.
    void table(int kind) {
        shipdockind = kind;
        shipdoc.tablecolumns = kind == 2 ? 8 : 7;
        shipdocline = 33;
        releasetablestart(rec);
        releasetableheadingblock();
        for (int i = 1; i <= shipdoc.releasecount; ++i) releaserowblock(rec, i);
        releasetotalsblock(rec);
    }
    // Stores a bar list whose header carries the epoxy weight and the bid item that the table
    // prints. The lines are taken by value, so the blank entry put in front does not touch the
    // caller's.
    void writerel(std::string_view name, std::int32_t epoxy, std::vector<barline> lines = {}) {
        lines.insert(lines.begin(), barline{});
        curjobline = jobline{};
        curjobline.Jobnumber = "J1";
        currelline = relline{};
        currelline.Releasenumber = name;
        currelline.epoxytotallbs = epoxy;
        currelline.relbiditem = "B7";
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath(name), lines).ok);
    }
};

TEST_F(ShipDocTable, ReleaseNamesShortenOnlyWhenAllAreOfTheJob) {
    rec.jobno = "J1";
    // Both names begin with the job number and a dash, so the table prints "A" and "B".
    slot(1, "J1-A", "10");
    slot(2, "J1-B", "20");
    table(1);
    EXPECT_EQ(row(35)[0], "A");
    EXPECT_EQ(row(37)[0], "B");
    VSPrinter().startdoc();
    // One release of another job is enough to bring back the full names of all three. The first
    // two slots still hold their values from above.
    slot(3, "K2-C", "5");
    table(1);
    EXPECT_EQ(row(35)[0], "J1-A");
    EXPECT_EQ(row(39)[0], "K2-C");
}

TEST_F(ShipDocTable, LoadingReportWeightsPoundsAndKilograms) {
    // In pounds, 1000 and 0.4 total 1000. In kilograms, 1000 lb are about 453.6 and print as 454,
    // and the 2 lb of the second slot bring the total to 455.
    struct { bool metric; const char* w1; const char* w2; std::vector<std::string> row1, totals; const char* unit; } cases[] = {
        {false, "1000", "0.4", {"R1", "", " 1000"}, {"LOAD COLOR: RED", "TOTAL", " 1000"}, "LBS"},
        {true, "1000", "2", {"R1", "", " 454"}, {"LOAD COLOR: RED", "TOTAL", " 455"}, "KG"},
    };
    for (const auto& c : cases) {
        VSPrinter().startdoc();
        rec = shiprec{};
        rec.shipx8 = "red";
        // slot only raises the count, so it goes back to 0 for each case.
        shipdoc.releasecount = 0;
        shipdoc.metric = c.metric;
        slot(1, "R1", c.w1);
        slot(2, "R2", c.w2);
        table(1);
        EXPECT_EQ(row(33)[4], c.unit);
        std::vector<std::string> r1 = row(35);
        ASSERT_GE(r1.size(), 2u);
        EXPECT_EQ(r1[0], "R1");
        EXPECT_EQ(r1.back(), c.row1[2]) << c.metric;
        // A weight below one pound leaves its cell empty.
        if (!c.metric) { EXPECT_EQ(row(37).size(), r1.size() - 1); }
        EXPECT_EQ(row(39), c.totals) << c.metric;
        // Two releases take rows 35 and 37 and the totals row 39; the next free row is three below
        // that.
        EXPECT_EQ(shipdocline, 42);
    }
}

// Weights past what a whole number holds print as figures that could not be computed, in
// the total too, never as the result of an undefined conversion.
TEST_F(ShipDocTable, WeightsPastAWholeNumberPrintAsNotComputed) {
    rec.shipx8 = "red";
    slot(1, "R1", "1E20");
    slot(2, "R2", "10");
    table(1);
    EXPECT_EQ(row(35).back(), " ??");
    // The weight that cannot be computed spoils its own cell and the total, not the row of its
    // neighbour.
    EXPECT_EQ(row(37).back(), " 10");
    EXPECT_EQ(row(39), (std::vector<std::string>{"LOAD COLOR: RED", "TOTAL", " ??"}));
}

TEST_F(ShipDocTable, HiddenWeightsLeaveOutUnitTotalAndFigures) {
    shipdoc.hideweights = true;
    slot(1, "R1", "500");
    table(1);
    EXPECT_EQ(row(33), (std::vector<std::string>{"RELEASE #", "SYM", "MATERIAL FOR", "COLOR", "SEQ", "SAC"}));
    for (const std::string& t : row(35)) EXPECT_NE(t, " 500");
    // With the weights hidden the word TOTAL goes too, and only the load colour label is left on
    // the row.
    EXPECT_EQ(row(37), std::vector<std::string>{"LOAD COLOR: "});
}

TEST_F(ShipDocTable, EpoxyAndUncoatedLinesFollowTheTotals) {
    // The list of R1 holds 300 lb of epoxy and the slots below 1000 and 200 lb. That leaves 1200 -
    // 300 = 900 lb for the uncoated line.
    writerel("R1", 300);
    writerel("R2", 0);
    slot(1, "R1", "1000");
    slot(2, "R2", "200");
    table(1);
    // Totals on 39, the epoxy line two rows down and the uncoated line one further.
    EXPECT_EQ(row(41), (std::vector<std::string>{"LOAD COLOR: ", "TOTAL", " 300 lb", "Epoxy"}));
    EXPECT_EQ(row(42), (std::vector<std::string>{"LOAD COLOR: ", "TOTAL", " 900 lb", "Uncoated"}));
    EXPECT_EQ(shipdocline, 43);
}

TEST_F(ShipDocTable, BillOfLadingHeadingAndBidItem) {
    // The bid item B7 at the end of the row comes from the header of this list, so the file must
    // be there before the table prints.
    writerel("R1", 0);
    slot(1, "R1", "");
    table(2);
    EXPECT_EQ(row(33), (std::vector<std::string>{"RELEASE #", "SYM", "MATERIAL FOR", "COLOR", "LBS", "SAC"}));
    EXPECT_EQ(row(35).back(), "B7");
    EXPECT_EQ(shipdocline, 40);
}

TEST_F(ShipDocTable, ShipperWithoutReleasesPrintsHeadingAndTotal) {
    table(2);
    // Without releases the total moves up to row 35, where the first release would stand, and the
    // next free row is again three below it.
    EXPECT_EQ(row(35), std::vector<std::string>{"TOTAL"});
    EXPECT_EQ(shipdocline, 38);
}

TEST_F(ShipDocTable, ColumnPlacesByDocumentAndOrderColumn) {
    // With the order column on, column 7 moves to the left edge at 4 and the first three columns
    // shift right by 10. The later columns keep their places.
    struct { int kind; bool order; std::vector<double> x; } cases[] = {
        {1, false, {4, 14, 19, 53, 67, 71, 44}},
        {2, false, {4, 14, 19, 60, 75, 67, 51, 77}},
        {2, true, {14, 24, 29, 60, 75, 67, 4, 77}},
    };
    for (const auto& c : cases) {
        shipdockind = c.kind;
        cfg.parmline458 = c.order;
        for (std::size_t k = 1; k <= c.x.size(); ++k) {
            bool right = false;
            EXPECT_EQ(releasecolumnx(static_cast<int>(k), right), c.x[k - 1]) << c.kind << " " << k;
            // Only the weight in column 5 is set against its right edge.
            EXPECT_EQ(right, k == 5);
        }
    }
    // The fixtures here do not set this preference, so the test turns it off itself.
    cfg.parmline458 = false;
}

// The closing blocks: signature lines, footer variants and test bars.
class ShipDocSignature : public ShipDocHeading {
  protected:
    ShipDocSignature() {
        app.custswitch05 = app.custswitch21 = app.custswitch22 = false;
        cfg.parmline166 = 0;
        shipdockind = 2;
        shipdocline = 40;
    }
    // The base constructor does not touch these three switches, so they are cleared here for the
    // tests of other fixtures.
    ~ShipDocSignature() override { app.custswitch05 = app.custswitch21 = app.custswitch22 = false; }
    // Collects the texts of the last page in print order. The pointers lead into the page's own
    // items, so they must be used before anything more is printed or a new document starts.
    std::vector<const print_item*> texts() const {
        std::vector<const print_item*> out;
        for (const print_item& it : VSPrinter().pages().back().items)
            if (it.kind == item_kind::text) out.push_back(&it);
        return out;
    }
};

TEST_F(ShipDocSignature, RowsOfTheBlockAndTheFooterVariants) {
    const std::string u(22, '_');
    // Started on row 40, the block ends on row 66 without a variant; variant 1 takes eight rows
    // more and variant 9 two more. The signature rows checked below stay where they are for every
    // variant listed.
    struct { int variant; int end; } cases[] = {{0, 66}, {1, 74}, {2, 72}, {3, 72}, {4, 71}, {9, 68}};
    for (const auto& c : cases) {
        VSPrinter().startdoc();
        shipdocline = 40;
        cfg.parmline166 = static_cast<std::int16_t>(c.variant);
        signatureblock(rec);
        EXPECT_EQ(shipdocline, c.end) << c.variant;
        // Accessories 42..48, then the signature lines from 52.
        EXPECT_EQ(row(52), std::vector<std::string>{"Picked Up By" + u + "   Company" + u + "   Date" + u});
        const std::string w(20, '_'); // the trailer line's blanks are shorter, to end on the paper
        EXPECT_EQ(row(54), std::vector<std::string>{"Trailer/Container No" + w + "   Shipper" + w + "   Cell" + w});
        EXPECT_EQ(row(62), std::vector<std::string>{"Received By:" + u + "   Date" + u + "   Time" + u});
        EXPECT_EQ(row(64), std::vector<std::string>{"Company" + u});
    }
}

TEST_F(ShipDocSignature, DeliveryLineWithAndWithoutDate) {
    // With a date the line names its weekday and ends in blanks; without one it gives three lines
    // to fill in by hand.
    EXPECT_EQ(signaturedeliveryline(rec), "Delivery Day   THURSDAY       Date   12/17/26 " + std::string(8, ' '));
    rec.deliverydate = "";
    const std::string u(12, '_');
    EXPECT_EQ(signaturedeliveryline(rec), "Delivery Day" + u + "   Date" + u + "   Time" + u);
    signatureblock(rec);
    bool found = false;
    // The block prints the same line in capitals, so the expected text goes through ucase before
    // it is compared.
    for (const print_item* it : texts())
        if (it->text == ucase("Delivery Day" + u + "   Date" + u + "   Time" + u)) {
            found = true;
            EXPECT_EQ(it->fontsize, 12);
        }
    EXPECT_TRUE(found);
}

TEST_F(ShipDocSignature, FirmSwitchesPrintThreeTrailerLines) {
    app.custswitch05 = app.custswitch21 = true;
    signatureblock(rec);
    // With both switches on, the trailer line is printed as three texts where it is otherwise one.
    EXPECT_EQ(row(54).size(), 3u);
    EXPECT_EQ(row(56), std::vector<std::string>{"Truck License No. " + std::string(22, '_')});
}

TEST_F(ShipDocSignature, ReceivedByLineSitsAtTheEndOfThePageBody) {
    app.custswitch22 = true;
    shipdocpagelines = 78;
    // Two starting rows show that the line is placed from the end of the page and not from
    // shipdocline, which moves on by 12 rows in either case.
    for (int start : {30, 50}) {
        VSPrinter().startdoc();
        shipdocline = static_cast<std::int16_t>(start);
        signatureblock(rec);
        const auto t = texts();
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t.back()->text.substr(0, 12), "RECEIVED BY ");
        // Four rows above the end of the body, one row below: (78 - 4) x 10 / 8 tenths.
        EXPECT_DOUBLE_EQ(t.back()->y1, 92.5 * 144) << start;
        EXPECT_EQ(shipdocline, start + 12);
    }
}

TEST_F(ShipDocSignature, TestBarLinesTakeTwelveRows) {
    shipdocline = 40;
    testbarsblock();
    EXPECT_EQ(shipdocline, 52);
    const std::string u(13, '_');
    // The name in these lines agrees with the default delivery place of the fixture, not with the
    // shipper's "SITE".
    EXPECT_EQ(row(42), std::vector<std::string>{u + "YARD Production Test Bars"});
    EXPECT_EQ(row(50), std::vector<std::string>{"Received at YARD   By:" + u + "   Date" + u + "   Time" + u});
}

// The loading report's size chart.
class ShipDocSizeChart : public ShipDocHeading {
  protected:
    ShipDocSizeChart() {
        cfg.qbmode = 0;
        cfg.parmline301 = false;
        shipdoc.switchunits = false;
        shipdoc.shipperimperial = true;
        shipdocpagelines = 78;
        // The short size "#4" leads to the long name "#4-60" and to 0.668 lb per foot, from which
        // the linear feet are worked out.
        test::put_material(1, "R", "I", "#4", "#4-60", 0.668);
    }
    ~ShipDocSizeChart() override {
        cfg.parmline301 = false;
        shipdoc.switchunits = false;
    }
};

TEST_F(ShipDocSizeChart, SizeAndMatCells) {
    // The grade digit 1 prints as 100 and 10 as 100 too. The coating leaves the size for its own
    // cell, but stays in both with qbmode 3. A bare bar gets "B", and a size that is not known
    // prints as stored with no coating.
    struct { const char* stored; int qbmode; const char* size; const char* mat; } cases[] = {
        {"10G1EP", 0, "10G100", "EP"},
        {"4G10EP", 0, "4G100", "EP"},
        {"10G1EP", 3, "10G100EP", "EP"},
        {"#4", 0, "#4-60", "B"},
        {"X", 0, "X", ""},
    };
    for (const auto& c : cases) {
        cfg.qbmode = c.qbmode;
        // Size rows start at 2, because row 1 of the record is kept for the totals.
        rec.shipsizes[2] = c.stored;
        const auto cells = sizechartcells(rec, 2);
        EXPECT_EQ(trimvalue(cells[0]), c.size) << c.stored << " " << c.qbmode;
        EXPECT_EQ(cells[1], c.mat) << c.stored << " " << c.qbmode;
    }
    rec.shipsizes[1] = "TOTAL";
    const auto totals = sizechartcells(rec, 1);
    EXPECT_EQ(totals[0], "TOTALS");
    EXPECT_EQ(totals[1], "");
}

TEST_F(ShipDocSizeChart, WeightsAndUnitSwitch) {
    rec.shipsizes[2] = "#4";
    // A stored zero leaves its cell empty, while 0.4 prints as "0". Fractions are cut off and not
    // rounded, so 1234.9 gives 1234.
    rec.shipsizewts(2, 1) = 0;
    rec.shipsizewts(2, 2) = 1234.9;
    rec.shipsizewts(2, 3) = 0.4;
    rec.shipsizewts(2, 4) = 1000;
    auto cells = sizechartcells(rec, 2);
    EXPECT_EQ(cells[2], "");
    EXPECT_EQ(cells[3], "1234");
    EXPECT_EQ(cells[4], "0");
    EXPECT_EQ(cells[5], "1000");
    shipdoc.switchunits = true;
    // 1000 lb are 453.6 kg and print as 453, where the release table would round to 454. Read as
    // kilograms below, the same 1000 gives 2204 lb.
    EXPECT_EQ(sizechartcells(rec, 2)[5], "453");
    shipdoc.shipperimperial = false;
    EXPECT_EQ(sizechartcells(rec, 2)[5], "2204");
    // A weight past what a whole number holds could not be computed.
    shipdoc.switchunits = false;
    rec.shipsizewts(2, 2) = 1e20;
    rec.shipsizewts(2, 3) = -1e19;
    cells = sizechartcells(rec, 2);
    EXPECT_EQ(cells[3], "??");
    EXPECT_EQ(cells[4], "??");
}

TEST_F(ShipDocSizeChart, UnitSwitchConvertsTheSizeAndKeepsTheCoating) {
    struct { bool imperial; const char* mode; bool dashes; const char* stored; const char* size; const char* mat; } cases[] = {
        // An imperial shipper printed metric: soft metric numbers, grade 420 for 60.
        {true, "I", false, "5   EP", "16", "EP"},
        {true, "I", false, "10G1EP", "32G100", "EP"},
        {true, "I", false, "5GR60", "16GR420", "B"},
        {true, "I", false, "6", "19", "B"},
        {true, "I", true, "5-60", "16-60", "B"},
        {true, "I", false, "MESH", "MESH", "B"},
        // A material's size converts its long name.
        {true, "I", false, "7   EP", "22 GR420", "EP"},
        {true, "I", false, "7", "22 GR420", "B"},
        // A job sized in soft metric is not converted again.
        {true, "S", false, "5   EP", "5", "EP"},
        // A metric shipper printed imperial: "#" and the imperial bar number, grade 60.
        {false, "S", false, "16  EP", "#5", "EP"},
        {false, "S", false, "16-420", "#5-60", "B"},
        {false, "I", false, "16  EP", "16", "EP"},
        // Without its size mode letter by the current job's (soft metric here).
        {false, "", false, "16  EP", "#5", "EP"},
    };
    app.softmetricsizes = true;
    // This material gives "7" the long name "#7 GR60", which is then converted to "22 GR420".
    test::put_material(3, "R", "I", "7", "#7 GR60", 2.044);
    shipdoc.switchunits = true;
    for (const auto& c : cases) {
        shipdoc.shipperimperial = c.imperial;
        // This switch selects the form with a dash, in which "5-60" becomes "16-60" and the grade
        // number stays.
        app.custswitch05 = c.dashes;
        // The mode letter tells how the shipper's sizes are stored. When it is blank,
        // app.softmetricsizes decides, which is why that is on during this test.
        rec.shipx1a = c.mode;
        rec.shipsizes[2] = c.stored;
        const auto cells = sizechartcells(rec, 2);
        EXPECT_EQ(cells[0], c.size) << c.stored << " " << c.mode;
        EXPECT_EQ(cells[1], c.mat) << c.stored << " " << c.mode;
    }
    app.custswitch05 = false;
    app.softmetricsizes = false;
}

TEST_F(ShipDocSizeChart, LongestBarInTheShipperOrPrintedUnit) {
    test::put_material(2, "R", "I", "5", "#5", 1.043);
    for (auto& row : cfg.shippertable) row.fill(0);
    rec.shipsizes[2] = "5   EP";
    // The column of the table depends on the coating, so a bar line with only "EP" filled is built
    // on the spot to ask for its index.
    const int ci = linecoatingindex([] { barline b{}; b.ep = "EP"; return b; }());
    // Imperial lengths are held in quarter inches, 48 to the foot, so 1920 is 40 ft. The row is 2
    // because the material was put at index 2.
    cfg.shippertable[2][static_cast<std::size_t>(ci)] = 1920;  // 40 ft
    // The totals row takes its longest bar from here: 1922 is two quarter inches more than 40 ft,
    // printed as the last 2 of "40-002".
    cfg.shippertable[100][1] = 1922;
    app.imperialmode = true;
    EXPECT_EQ(sizechartcells(rec, 2)[6], "40-00");
    // The longest bar as the bar list prints it: 40'-0 1/2" keeps its quarters, and is 40'-1"
    // with the lengths rounded to the inch (preference line 15).
    cfg.roundlengths = false;
    EXPECT_EQ(sizechartcells(rec, 1)[6], "40-002");
    cfg.roundlengths = true;
    EXPECT_EQ(sizechartcells(rec, 1)[6], "40-01");
    cfg.roundlengths = false;
    shipdoc.switchunits = true;
    EXPECT_EQ(trimvalue(sizechartcells(rec, 2)[6]), "12192");
    // A quarter inch is 6.35 mm, so 1922 of them are 12204.7 mm, printed as 12205.
    EXPECT_EQ(trimvalue(sizechartcells(rec, 1)[6]), "12205");
    // A metric shipper's 12192 mm printed in feet and inches.
    shipdoc.shipperimperial = false;
    app.imperialmode = false;
    cfg.shippertable[2][static_cast<std::size_t>(ci)] = 12192;
    EXPECT_EQ(sizechartcells(rec, 2)[6], "40-00");
    app.imperialmode = true;
    // The table is part of the global settings, so it is emptied again for later tests.
    for (auto& row : cfg.shippertable) row.fill(0);
}

TEST_F(ShipDocSizeChart, PerReleaseHeatsComeFromTheCallersRowOfTheSameSize) {
    shiprec caller = rec;
    caller.shipsizes[2] = "4   EP";
    caller.shipsizes[3] = "5   EP";
    caller.shipsizeheats(2, 1) = "H4";
    caller.shipsizeheats(3, 1) = "H5";
    caller.shipsizeheats(3, 4) = "OPS";
    rec.shipsizes[2] = "5   EP";  // the release has size 5 only, in the first size row
    rec.shipsizes[3] = "6";
    // This heat sits in the row with the same number but belongs to size 4 in the caller's record,
    // so it must not show beside size 5.
    rec.shipsizeheats(2, 1) = "H4";
    sizechartmaprows(rec, caller);
    // The run state keeps a pointer to a local record. It has to be cleared before the test
    // returns, or it would point to a record that is gone.
    shipdoc.heatrecord = &caller;
    const auto five = sizechartcells(rec, 2);
    EXPECT_EQ(five[7], "H5");
    EXPECT_EQ(five[10], "OPS");
    const auto six = sizechartcells(rec, 3);
    EXPECT_EQ(six[7], "");
    shipdoc.heatrecord = nullptr;
}

TEST_F(ShipDocSizeChart, LinearFeetOrMetres) {
    cfg.parmline301 = true;
    rec.shipsizes[2] = "#4";
    rec.shipsizewts(2, 4) = 100;
    // The preference puts the length in the cell of the fourth heat: 100 lb at 0.668 lb per foot
    // are 149.7 ft, printed as 150. That is 45.6 m, printed as 46.
    EXPECT_EQ(sizechartcells(rec, 2)[10], "150");
    shipdoc.switchunits = true;
    EXPECT_EQ(sizechartcells(rec, 2)[10], "46");
    rec.shipsizewts(2, 4) = 0;
    shipdoc.switchunits = false;
    EXPECT_EQ(sizechartcells(rec, 2)[10], "");
}

TEST_F(ShipDocSizeChart, RowsInStoredOrderThenTotals) {
    rec.fordom = "D";
    rec.shipsizes[1] = "TOTAL";
    rec.shipsizes[2] = "#4";
    rec.shipsizes[3] = "5EP";
    shipdocline = 40;
    sizechartblock(rec);
    // The heading is on row 42, two sizes on 44 and 46 and the totals on 48. The totals are stored
    // first but print last.
    EXPECT_EQ(shipdocline, 50);
    EXPECT_EQ(row(42)[0], "SIZE");
    EXPECT_EQ(row(42)[5], "TOT LB");
    EXPECT_EQ(row(44)[0], "#4-60");
    EXPECT_EQ(row(46)[0], "5");
    EXPECT_EQ(row(46)[1], "EP");
    EXPECT_EQ(row(48)[0], "TOTALS");
}

TEST_F(ShipDocSizeChart, ChartThatDoesNotFitStartsANewPage) {
    for (int k = 1; k <= 10; ++k) rec.shipsizes[k] = "#4";
    // From row 60 the ten rows would end at 84, past the 78 lines of a page, so the whole chart
    // with its heading moves to the next page.
    shipdocline = 60;
    sizechartblock(rec);
    EXPECT_EQ(VSPrinter().pagecount(), 2);
    EXPECT_EQ(shipdocline, 2 + 2 + 20);
}

} // namespace
} // namespace tlv
