// The bill of lading and loading report runs: questions, page footers with the page count,
// the total-tags line, the signature block moved to a new page, per-release pages and a
// cancelled printer dialog.
#include "shipping/shipbolreport.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "shipping/shipdocprint.h"
#include "shipping/shipdocs.h"
#include "support/fake_printers.h"
#include "support/fake_queues.h"
#include "support/test_clock.h"
#include "support/modal_driver.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "weights/chart_fixture.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace tlv {
namespace {

// Each test sets up a shipper with releases R1 and R2, queues the click on the printer dialog and
// the answers to the questions in the order they come, and calls printbolreport with 2 for the
// bill of lading or 1 for the loading report. The checks then read the laid-out pages from
// VSPrinter by row, at 180 twips a row. Settings, page lines and the current job and release are
// shared globals, so they are reset before and after each test.
class BolReport : public ::testing::Test {
  protected:
    temp_drive drive;
    fake_printers printers;
    scripted_dialogs dialogs;
    modal_driver driver;
    shiprec ship{};

    BolReport() {
        reset_all_state();
        cfg.datadrive = "C:";
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\MISC\\";
        cfg.parmline168 = false;
        cfg.defaultdeliverto = "YARD";
        drive.write_file("C:\\TALVERN\\SYSTEM\\MISC\\comp.TXT", "RIVER STEEL\r\n1 MAIN ST\r\n");
        app.barlistingmode = true;
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        ship.shipperno = "1234";
        ship.jobno = "J1";
        ship.deliverto = "SITE";
        // The first index is the row of the release table and the second the column; column 1
        // holds the release name and column 5 its weight.
        ship.shiprels(1, 1) = "R1";
        ship.shiprels(2, 1) = "R2";
        ship.shipsizes[1] = "TOTAL";
        // Cleared so that the 78 found after a run was set by that run.
        shipdocpagelines = 0;
    }
    ~BolReport() override { reset_all_state(); }
    void okay() {
        // Queued before the report is called, because the modal dialog holds the call until it is
        // closed. Each printed report uses up one click.
        driver.expect("frmPrinterdialogbox", [](form& f) { QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton); });
    }
    std::vector<std::string> texts(int page, double y) const {
        std::vector<std::string> out;
        // Rows are whole multiples of 180, which a double holds exactly, so comparing with ==
        // finds them. The texts come in the order they were drawn, and a page that does not exist
        // throws.
        for (const print_item& it : VSPrinter().pages().at(static_cast<std::size_t>(page)).items)
            if (it.kind == item_kind::text && it.y1 == y) out.push_back(it.text);
        return out;
    }
};

TEST_F(BolReport, PageText) {
    EXPECT_EQ(bolpagetext(1, 3), "Page 1 of  3");
    EXPECT_EQ(bolpagetext(12, 12), "Page 12 of  12");
}

// A bill of lading sent to a printer queue that takes the job and holds it (its backend
// failed as it took it) did not print: false, said with the scheduler's reason.
TEST_F(BolReport, ABillOfLadingAQueueHeldDidNotPrint) {
    test_clock clock{1000.0, 0.05};
    fake_queues queues;
    // The queue first reports the job as processing and then as held, so the job is accepted and
    // fails only afterwards.
    queues.states["Office Laser"] = {queue_job_state::processing, queue_job_state::held};
    // Replaces the fixture's fake, so that the job passes through the Qt printers to the fake
    // queue. The fixture's printers are put back after the report, before the test ends.
    install_printer_system(&qt_printers());
    ASSERT_TRUE(VSPrinter().set_device("Office Laser"));
    okay();
    dialogs.expect_message("Instead of Imperial, Print Report in METRIC?", vbNo);
    dialogs.expect_message("The printer queue Office Laser did not print the printout (job 1): the print queue holds the job",
                           vbOK, std::string("Printing"));
    EXPECT_FALSE(printbolreport(ship, 2));
    install_printer_system(&printers);
    EXPECT_EQ(dialogs.remaining(), 0u);
    // The held job is also withdrawn, so a bill of lading reported as not printed cannot come out
    // later when the queue is released.
    EXPECT_EQ(queues.cancelled, std::vector<int>{1});
}

TEST_F(BolReport, BillOfLadingFooterOnRowEighty) {
    okay();
    dialogs.expect_message("Instead of Imperial, Print Report in METRIC?", vbNo);
    ASSERT_TRUE(printbolreport(ship, 2));
    // The body may use 78 rows, which keeps it clear of the footer on row 80.
    EXPECT_EQ(shipdocpagelines, 78);
    ASSERT_EQ(VSPrinter().pagecount(), 1);
    // Row 80 is 14400 twips, ten inches down. The footer is two texts: the print time on one side
    // and the page count on the other.
    const auto footer = texts(0, 80 * 180);
    ASSERT_EQ(footer.size(), 2u);
    EXPECT_EQ(footer[0].substr(0, 15), "Report Printed ");
    EXPECT_EQ(footer[1], "Page 1 of  1");
}

TEST_F(BolReport, SignatureBlockWithinTwentyEightRowsGoesToANewPage) {
    // Nineteen releases replace the two of the fixture and make the table just long enough to move
    // the signature block.
    for (int i = 1; i <= 19; ++i) ship.shiprels(i, 1) = "R" + std::to_string(i);
    okay();
    dialogs.expect_message("Instead of Imperial, Print Report in METRIC?", vbNo);
    ASSERT_TRUE(printbolreport(ship, 2));
    // Heading to row 22, the table from 22: 19 rows end on 62, the totals row; 65 + 28 >= 78.
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    // The first page already names the total of 2, so the count has to be known before its footer
    // is written.
    EXPECT_EQ(texts(0, 80 * 180).back(), "Page 1 of  2");
    EXPECT_EQ(texts(1, 80 * 180).back(), "Page 2 of  2");
}

TEST_F(BolReport, LoadingReportTotalTagsAndMetricWeights) {
    ship.shipx4 = 17;
    // 1000 pounds are 453.6 kilograms, which the report rounds to 454.
    ship.shiprels(1, 5) = "1000";
    okay();
    // The order matters: the metric question, the note that follows only a yes, then the question
    // about a single page.
    dialogs.expect_message("Instead of Imperial, Print Report in METRIC?", vbYes)
        .expect_message("IMPORTANT NOTE: Instead of Imperial, this Report will be printed in METRIC", vbOK)
        .expect_message(": Do you want a single page report combining all releases?", vbYes);
    ASSERT_TRUE(printbolreport(ship, 1));
    // The tags line stands one row above the footer, and its number comes from shipx4.
    EXPECT_EQ(texts(0, 79 * 180), std::vector<std::string>{"Total Tags: 17"});
    // Heading to 33, the table heading on 33, R1 on 35 in kilograms.
    const auto r1 = texts(0, 35 * 180);
    EXPECT_EQ(r1.back(), " 454");
}

TEST_F(BolReport, TestBarsOnlyForTheDefaultDeliverTo) {
    const std::string line = std::string(13, '_') + "YARD Production Test Bars";
    // Both spellings are run through the same fixture: SITE is another place, while yard equals
    // the default YARD except for case and still gets the line.
    for (const char* deliverto : {"SITE", "yard"}) {
        ship.deliverto = deliverto;
        okay();
        dialogs.expect_message("Instead of Imperial, Print Report in METRIC?", vbNo)
            .expect_message(": Do you want a single page report combining all releases?", vbYes);
        // A single page is asked for, so looking through page 0 covers the whole report.
        ASSERT_TRUE(printbolreport(ship, 1));
        bool found = false;
        for (const print_item& it : VSPrinter().pages().at(0).items) found = found || it.text == line;
        EXPECT_EQ(found, std::string(deliverto) == "yard") << deliverto;
    }
}

TEST_F(BolReport, PerReleasePagesNameTheRelease) {
    okay();
    dialogs.expect_message("Instead of Imperial, Print Report in METRIC?", vbNo)
        .expect_message(": Do you want a single page report combining all releases?", vbNo);
    ASSERT_TRUE(printbolreport(ship, 1));
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    // In this mode the last footer text is the release name where the single report has the page
    // count.
    EXPECT_EQ(texts(0, 80 * 180).back(), "R1");
    EXPECT_EQ(texts(1, 80 * 180).back(), "R2");
    EXPECT_EQ(shipdoc.doctitle, "LOADING REPORT PER RELEASE");
}

TEST_F(BolReport, PerReleaseChartHasTheReleasesOwnLongestBarAndHeats) {
    test::put_material(1, "R", "I", "4", "#4", 0.668).wtfactor = "L";
    test::put_material(2, "R", "I", "5", "#5", 1.043).wtfactor = "L";
    app.imperialmode = true;
    // Writes the bar list of one release with a single line of two bars. Lengths count quarter
    // inches, 48 to the foot, so 1920 is 40 feet and 960 is 20.
    const auto writelist = [](std::string_view release, std::string_view size, std::int32_t taglen) {
        std::vector<barline> lines(2);
        lines[1].szgr = size;
        lines[1].qty = 2;
        lines[1].taglen = taglen;
        // The header of the bar list is taken from the current job and release, so both have to be
        // set before the list is written.
        curjobline = jobline{};
        curjobline.Jobnumber = "J1";
        currelline = relline{};
        currelline.Releasenumber = release;
        // A failed assertion here leaves only the lambda, not the test.
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath(release), lines).ok);
    };
    writelist("R1", "5", 1920);  // 40 ft
    writelist("R2", "4", 960);   // 20 ft
    // The shipper's chart: size 4 first with its heat, then size 5.
    ship.shipsizes[2] = "4";
    // The shipper holds both sizes with a heat each, while each release has only one of them. A
    // release's page therefore has to find the heat by its size and not by its position in the
    // table.
    ship.shipsizes[3] = "5";
    ship.shipsizeheats(2, 1) = "H4";
    ship.shipsizeheats(3, 1) = "H5";
    for (auto& row : cfg.shippertable) row.fill(0);
    // The whole shipper's table says 40 feet for both sizes, so the 20-00 on the page of R2 can
    // come only from that release's own bar list.
    cfg.shippertable[1][1] = cfg.shippertable[2][1] = cfg.shippertable[100][1] = 1920;
    okay();
    dialogs.expect_message("Instead of Imperial, Print Report in METRIC?", vbNo)
        .expect_message(": Do you want a single page report combining all releases?", vbNo);
    ASSERT_TRUE(printbolreport(ship, 1));
    ASSERT_EQ(VSPrinter().pagecount(), 2);
    // Gives the whole row whose first match is this text, so heat and length are checked beside
    // their size and not just somewhere on the page.
    const auto rowwith = [&](int page, std::string_view first) {
        for (const print_item& it : VSPrinter().pages().at(static_cast<std::size_t>(page)).items)
            if (it.kind == item_kind::text && it.text == first) return texts(page, it.y1);
        return std::vector<std::string>{};
    };
    const auto r1 = rowwith(0, "#5");
    ASSERT_FALSE(r1.empty());
    EXPECT_NE(std::find(r1.begin(), r1.end(), "H5"), r1.end());
    EXPECT_NE(std::find(r1.begin(), r1.end(), "40-00"), r1.end());
    const auto r2 = rowwith(1, "#4");
    ASSERT_FALSE(r2.empty());
    EXPECT_NE(std::find(r2.begin(), r2.end(), "H4"), r2.end());
    EXPECT_NE(std::find(r2.begin(), r2.end(), "20-00"), r2.end());
    // The shipment screen's table of the whole shipper is as it was.
    EXPECT_EQ(cfg.shippertable[1][1], 1920);
}

// R1 holds 6A24, whose length could not be worked out: the bill of lading, the loading report
// and its page for R1 name it once, under the release table's totals, on two lines; R2 has no such line and its page names none.
TEST_F(BolReport, ALineThatCannotBeWorkedOutIsNamedUnderTheReleaseTable) {
    test::put_material(1, "R", "I", "4", "#4", 0.668).wtfactor = "L";
    test::put_material(2, "R", "I", "5", "#5", 1.043).wtfactor = "L";
    test::put_material(3, "R", "I", "8", "#8", 2.67).wtfactor = "L";
    curjobline = jobline{};
    curjobline.Jobnumber = "J1";
    for (const char* release : {"R1", "R2"}) {
        currelline = relline{};
        currelline.Releasenumber = release;
        std::vector<barline> lines = test::unworkedlines("4", "5", "8");
        // The last line is the one whose length cannot be worked out. Without it R2 is the plain
        // release that must not be named.
        if (std::string(release) == "R2") lines.pop_back();
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath(release), lines).ok);
    }
    const std::string first = "?? Release R1 Line 24 (6A24): its length cannot be worked out;";
    const std::string second = "   its 7 bars are in no weight total.";
    // The kind, the answer about a single page and the pages expected. The bill of lading does not
    // ask that question, so its answer of 0 is not used.
    struct { int kind; int single; int pages; } cases[] = {{2, 0, 1}, {1, vbYes, 1}, {1, vbNo, 2}};
    for (const auto& c : cases) {
        okay();
        dialogs.expect_message("Instead of Imperial, Print Report in METRIC?", vbNo);
        if (c.kind == 1) dialogs.expect_message(": Do you want a single page report combining all releases?", c.single);
        ASSERT_TRUE(printbolreport(ship, c.kind));
        ASSERT_EQ(VSPrinter().pagecount(), c.pages) << c.kind;
        std::vector<std::string> notes;
        // The y positions of the totals row and of both note lines, compared after the page has
        // been read.
        double total = 0, at = 0, next = 0;
        for (const print_item& it : VSPrinter().pages().front().items) {
            if (it.kind != item_kind::text) continue;
            if (it.text == "TOTAL") total = it.y1;
            if (it.text.starts_with("??") || it.text == second) notes.push_back(it.text);
            if (it.text == first) at = it.y1;
            if (it.text == second) next = it.y1;
        }
        // Comparing the whole list also shows that the note appears once and that its lines come
        // in order.
        EXPECT_EQ(notes, (std::vector<std::string>{first, second})) << c.kind << " " << c.single;
        EXPECT_GT(at, total) << c.kind;
        // 360 twips are two rows.
        EXPECT_EQ(next, at + 360) << c.kind;
        if (c.pages == 2) {
            // The last page belongs to R2.
            for (const print_item& it : VSPrinter().pages().back().items) {
                EXPECT_FALSE(it.text.starts_with("??")) << it.text;
            }
        }
    }
    EXPECT_EQ(dialogs.remaining(), 0u);
}

// A document the printer does not take is said by the printer and not reported as printed.
TEST_F(BolReport, ADocumentThePrinterRefusesIsNotPrinted) {
    printers.succeed = false;
    okay();
    dialogs.expect_message("Instead of Imperial, Print Report in METRIC?", vbNo)
        .expect_message("could not be printed", vbOK);
    EXPECT_FALSE(printbolreport(ship, 2)) << "the bill of lading";
    okay();
    // The invoice does not ask about metric, so the refusal is the only message here.
    dialogs.expect_message("could not be printed", vbOK);
    EXPECT_FALSE(printinvoicereport(ship, {invoiceline{}}, 0)) << "the invoice";
    // The same fixture then prints, which shows that a refusal does not carry over into the next
    // run.
    printers.succeed = true;
    okay();
    dialogs.expect_message("Instead of Imperial, Print Report in METRIC?", vbNo);
    EXPECT_TRUE(printbolreport(ship, 2));
}

TEST_F(BolReport, CancelledDialogPrintsNothing) {
    driver.expect("frmPrinterdialogbox", [](form& f) { QTest::mouseClick(f.button("cmdCancel"), Qt::LeftButton); });
    printdoc& d = VSPrinter();
    // Opens an empty page before the call, so that anything the cancelled run drew would be found
    // on it.
    d.startdoc();
    d.set_copies(3);
    d.set_fontname("Courier New");
    d.set_fontsize(9);
    // A cancel ends the run before any question is asked, so no message is scripted.
    EXPECT_FALSE(printbolreport(ship, 2));
    EXPECT_TRUE(d.pages().back().items.empty());
    // The print settings stand as they were before the run.
    EXPECT_EQ(d.copies(), 3);
    EXPECT_EQ(d.fontname(), "Courier New");
    EXPECT_EQ(d.fontsize(), 9);
}

} // namespace
} // namespace tlv
