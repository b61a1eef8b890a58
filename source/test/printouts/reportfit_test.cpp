// The weight, totals-chart, pricing and comparison reports as a fresh installation prints them,
// from a job whose names fill their fields with bent and straight bars of every installed
// size: each page keeps a quarter inch from the paper's edges, no text lies over another, and
// no text runs across a rule or the edge of a frame.
#include "jobreports/sizebendreport.h"

#include "barlistscreen/frmpricing.h"
#include "barlistscreen/linerangetotals.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/formshow.h"
#include "common/text.h"
#include "jobreports/estcompare.h"
#include "jobreports/jobweightrun.h"
#include "jobreports/weightsummary.h"
#include "printing/printtext.h"
#include "records/matline.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"
#include "weights/chartreports.h"
#include "weights/totalsengine.h"

#include "printoutfit_fixture.h"
#include "support/modal_driver.h"
#include "support/scripted_dialogs.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Bent and straight lines of every installed imperial rebar size, in turn: charts of many rows.
std::vector<barline> everysizelines() {
    std::vector<barline> lines{barline{}};
    int k = 0;
    for (int m = 1; m < matcount; ++m) {
        const matline& mat = mattable[static_cast<std::size_t>(m)];
        if (mat.category.str() != "R" || mat.ish.str() != "I" || isblank(mat.mat6)) continue;
        for (const bool bent : {false, true}) {
            const int quantity = 12 + k;
            ++k;
            barline l = fitbar(trimvalue(mat.mat6.str()), quantity, bent ? 618 : 1920, bent ? "17" : "",
                               "W" + std::to_string(k));
            if (bent) {
                l.dim[1] = 618;
                l.dim[2] = 48;
            }
            lines.push_back(l);
        }
    }
    return lines;
}

class reportfit : public printedfit {
  protected:
    void SetUp() override {
        printedfit::SetUp();
        app.barlistingmode = true;
        install_chart_engine();
        makefolder(cfg.miscfolder);
    }
};

// The Job Weight report of the jobs screen, the job's table by size on the portrait printer
// (the release weight report prints the same table).
TEST_F(reportfit, JobWeightReportFitsItsPaper) {
    job.szish = "I";
    for (int r = 3; r <= 8; ++r)
        for (int c = 1; c <= 4; ++c) {
            job.jobtotals(r, c) = 12345 * r + 678 * c;
            job.jobtotals(20, c) += job.jobtotals(r, c);
        }
    std::vector<jobline> jobs{jobline{}, job};
    jobweight_context context;
    context.jobarray = &jobs;
    context.activerow = 1;
    context.gridlines = 20;
    context.viewtable = [] {};
    answerprint();
    dialogs.expect_message("Click YES below to proceed with:", vbNo);
    cmdJobweight_run(context);
    ASSERT_EQ(VSPrinter().pagecount(), 1);
    EXPECT_EQ(faultsof(VSPrinter()), "");
}

// The bar-list screen's totals chart, as it offers it after the viewer: in production mode
// the four-column chart (92 wide), in estimating mode the chart per structure group (112
// wide), both on the landscape printer.
TEST_F(reportfit, TotalsChartFitsItsPaper) {
    for (const bool estimating : {false, true}) {
        SCOPED_TRACE(estimating);
        app.estimatingmode = estimating;
        app.barlistingmode = !estimating;
        std::vector<barline> lines = everysizelines();
        for (std::size_t k = 1; k < lines.size(); ++k) lines[k].structure = k % 2 ? "FOOTINGS" : "WALLS";
        ASSERT_TRUE(totalschartreport(lines, false));
        answerprint();
        offertoprinttempreport(estimating ? "Estimating Totals Chart" : "Totals Chart");
        ASSERT_GE(VSPrinter().pagecount(), 1);
        EXPECT_EQ(faultsof(VSPrinter()), "");
        release_VSPrinter();
    }
}

// The Totals Chart by Size/Bending Report of a job's release, plain and with four stock-length
// columns.
TEST_F(reportfit, SizeBendChartFitsItsPaper) {
    makefolder("C:\\TALVERN\\DATA\\REL");
    makefolder("C:\\TALVERN\\DATA\\BARLISTS");
    std::vector<relline> rels{relline{}, rel};
    ASSERT_TRUE(fputahrellst(trimvalue(job.Jobnumber.str()), rels));
    ASSERT_TRUE(fputahbarlst(barlistfilepath(trimvalue(rel.Releasenumber.str())), everysizelines()));
    std::vector<jobline> jobs{jobline{}, job};
    for (const bool stock : {false, true}) {
        SCOPED_TRACE(stock);
        dialogs.expect_input("Enter Starting Job Line #", "1");
        dialogs.expect_input("Enter Ending Job Line #", "1");
        dialogs.expect_input("Enter Starting Order Date", "ALL");
        dialogs.expect_input("Enter Starting tag Date", "ALL");
        dialogs.expect_input("Enter Starting Delivery Date", "ALL");
        dialogs.expect_input("(U/S/A)", "A");
        dialogs.expect_input("Valid Material Codes follow", "ALL");
        dialogs.expect_message("Show Tons rather than Lbs or Linear Feet", vbNo);
        dialogs.expect_message("Show Bar Line Counts", vbNo);
        dialogs.expect_message("Show Stock Length Columns", stock ? vbYes : vbNo);
        if (stock) dialogs.expect_input("Enter from 1 to 4 Stock Lengths", "20,30,40,60");
        else dialogs.expect_message("Show Quantity rather than Linear Feet", vbYes);
        dialogs.expect_message("Show Rebar Only", vbNo);
        dialogs.expect_input("Optional: To exclude any release", "");
        dialogs.expect_message("Include all releases for job", vbYes);
        answerprint();
        runsizebendreport(jobs, {});
        ASSERT_GE(VSPrinter().pagecount(), 1);
        EXPECT_EQ(faultsof(VSPrinter()), "");
        release_VSPrinter();
    }
}

// The Job Tracking Report's chart of a job, printed as the estimating list in report mode.
TEST_F(reportfit, JobTrackingChartFitsItsPaper) {
    totals_chart chart;
    chart_options options;
    options.estimating = true;
    options.twelvecoatings = true;
    options.stockrule = true;
    ASSERT_TRUE(totalschartfromlines(everysizelines(), chart, options).complete());
    summary_print p;
    p.jobnumber = trimvalue(job.Jobnumber.str());
    p.title = p.jobnumber + "Job Tracking Report - Barlisting";
    p.heading1 = p.jobnumber + "    ** Unshipped only **   ";
    p.heading2 = "For Order Dates 01/01/26 thru 12/31/26";
    p.tracking = true;
    p.grandtotals = true;
    driver.expect("frmPrinterdialogbox",
                  [](form& f) { QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton); });
    ASSERT_TRUE(printsummarychart(p, chart));
    ASSERT_GE(VSPrinter().pagecount(), 1);
    EXPECT_EQ(faultsof(VSPrinter()), "");
    // The heading's line 1 a line lower, at 2 x 180 twips; the origin put back for the next
    // printout.
    for (const print_item& it : VSPrinter().pages().front().items)
        if (it.text == "Your Company Name" || it.text == p.heading1) {
            EXPECT_EQ(it.y1, 360) << it.text;
        }
    EXPECT_EQ(VSPrinter().originy(), 0);
}

// The pricing screen's report, printed by structure: a section for the whole list and one per
// structure, each on pages of its own.
TEST_F(reportfit, PricingReportFitsItsPaper) {
    app.estimatingmode = true;
    app.barlistingmode = false;
    makefolder("C:\\TALVERN\\DATA\\ESTIMATE");
    std::vector<barline> lines = everysizelines();
    for (std::size_t k = 1; k < lines.size(); ++k) lines[k].structure = k % 2 ? "FOOTINGS" : "WALLS";
    ASSERT_TRUE(fputahbarlst(barlistfilepath(trimvalue(rel.Releasenumber.str())), lines));
    frmPricing screen(trimvalue(job.Jobnumber.str()) + "  " + trimvalue(rel.Releasenumber.str()));
    ASSERT_EQ(screen.state().lines.size(), lines.size());
    answerprint();
    QTest::mouseClick(screen.button("cmdPrintreportbystructure"), Qt::LeftButton);
    ASSERT_GE(VSPrinter().pagecount(), 3);
    EXPECT_EQ(faultsof(VSPrinter()), "");
}

// The estimated-versus-produced comparison, landscape: by size of every installed size, and by
// SAC bid item over two pages of rows.
TEST_F(reportfit, ComparisonFitsItsPaper) {
    chart_titles titles;
    titles.title1 = "Estimated Tons Versus Production Barlists Comparison Report";
    titles.title2 = "For Job " + trimvalue(job.Jobnumber.str()) + "  " + trimvalue(job.Jobname.str()) + "  " +
                    trimvalue(job.customer.str());
    titles.title3 = "** Unshipped only **   For Order Dates 01/01/26 thru 12/31/26";
    titles.linesperpage = 36;
    titles.matnames = true;
    for (const bool sac : {false, true}) {
        SCOPED_TRACE(sac);
        totals_chart estimate, production;
        std::vector<std::string> sacnames{""};
        if (sac) {
            const int codes = 30;
            for (totals_chart* chart : {&estimate, &production}) chart->resize(codes + 1, 1);
            for (int i = 1; i <= codes + 1; ++i) {
                sacnames.push_back(std::to_string(1000 + i) + " FOUNDATION WALLS LEVEL " + std::to_string(i));
                for (const int c : {1, 2, 3, 5}) {
                    estimate(i, c, 2, 1, 1) = 1234.5 * i + 10 * c;
                    production(i, c, 2, 1, 1) = 1301.5 * i + 7 * c;
                }
                estimate(i, 5, 1, 1, 1) = production(i, 5, 1, 1, 1) = 12;
            }
        } else {
            chart_options options;
            options.estimating = true;
            options.prodlines = true;
            std::vector<barline> lines = everysizelines();
            ASSERT_TRUE(totalschartfromlines(lines, estimate, options).complete());
            for (barline& l : lines) l.qty += 3;
            ASSERT_TRUE(totalschartfromlines(lines, production, options).complete());
        }
        ASSERT_TRUE(estvsprodchart("U", estimate, production, true, titles, sac, sacnames));
        answerprint();
        printcomparisonreport(titles.title1);
        ASSERT_GE(VSPrinter().pagecount(), sac ? 2 : 1);
        EXPECT_EQ(faultsof(VSPrinter()), "");
        release_VSPrinter();
    }
}

// The stock report's received-versus-shipped table, landscape as the shipment screen prints it.
TEST_F(reportfit, ReceivedVersusShippedFitsItsPaper) {
    chart_options options;
    totals_chart received, shipped;
    std::vector<barline> lines = everysizelines();
    ASSERT_TRUE(totalschartfromlines(lines, shipped, options).complete());
    for (barline& l : lines) l.qty *= 4;
    ASSERT_TRUE(totalschartfromlines(lines, received, options).complete());
    chart_titles titles;
    titles.title1 = "Stock Received Versus Rebar Shipments Comparison Report";
    titles.title2 = "For Heat Dates 01/01/26 thru 12/31/26";
    titles.title3 = trimvalue(job.customer.str()) + "  " + trimvalue(job.Jobname.str());
    titles.linesperpage = 36;
    titles.matnames = true;
    ASSERT_TRUE(recdvsshippedchart(received, shipped, false, titles));
    answerprint();
    printwidetextreport(cfg.temptxtpath, titles.title1, 200, 115, 10.5f, false, 10.3f, true, false, 0, false, false);
    ASSERT_GE(VSPrinter().pagecount(), 1);
    EXPECT_EQ(faultsof(VSPrinter()), "");
}

} // namespace
} // namespace tlv::test
