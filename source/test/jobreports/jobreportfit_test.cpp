// The jobs screen's text reports as a fresh installation prints them, for jobs whose names
// fill their fields, each with a release of bent and straight bars of three sizes, over more
// than one page: the Job Report (with its releases, with the Millcut Report) and the
// Production Report keep a quarter inch from the paper's edges, no text lies over another and
// none runs across a rule.
#include "jobreports/jobreport.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/formshow.h"
#include "common/text.h"
#include "jobreports/prodreport.h"
#include "jobreports/releaselisting.h"
#include "jobs/jobselection.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"

#include "printouts/printoutfit_fixture.h"
#include "support/modal_driver.h"
#include "support/scripted_dialogs.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tlv::test {
namespace {

class JobReportFit : public printoutfit {
  protected:
    void SetUp() override {
        printoutfit::SetUp();
        cfg.parmline168 = false; // no preview window: the pages are read from the document
        app.barlistingmode = true;
        for (const char* f : {"C:\\TALVERN\\DATA\\REL", "C:\\TALVERN\\DATA\\BARLISTS", "C:\\TALVERN\\DATA\\BUNDLING"})
            makefolder(f);
        formshowtargets().showviewfilebig = [] {};
        // Forty jobs of the fixture's names, each with one release of the fixture's bars.
        for (int k = 1; k <= 40; ++k) {
            jobline j = job;
            const std::string number = "24-11" + std::string(k < 10 ? "0" : "") + std::to_string(k);
            j.Jobnumber = number;
            j.contact = "MARGARET WASHINGTON";
            j.phoneno = "(413) 555-0188";
            j.szish = "I";
            j.lenim = "I";
            j.jobtotals(20, 1) = 184000 + 1000 * k;
            j.jobtotals(20, 2) = 96500;
            j.jobtotals(20, 3) = 122750;
            j.jobtotals(20, 4) = 88125;
            jobs.push_back(j);
            relline r = rel;
            r.Releasenumber = number + "-01";
            r.datetodeliver = "12/18/26";
            r.datetagged = "12/01/26";
            r.reltotals(20, 1) = 184000 + 1000 * k;
            r.reltotals(20, 3) = 122750;
            std::vector<relline> rels{relline{}, r};
            ASSERT_TRUE(fputahrellst(number, rels));
            std::vector<barline> lines = fitlines(6);
            ASSERT_TRUE(fputahbarlst(barlistfilepath(number + "-01"), lines));
        }
        jcontext.jobarray = &jobs;
        jcontext.jobrepdatestart = &datestart;
        jcontext.jobrepdateend = &dateend;
        jcontext.jobrepphonestart = &phonestart;
        jcontext.jobrepphoneend = &phoneend;
        pcontext.jobarray = &jobs;
        pcontext.lengthbreaktext = &breaks;
    }
    void TearDown() override {
        formshowtargets().showviewfilebig = {};
        install_frmProductionreport({});
    }
    // Okay on the printer dialog.
    void okay() {
        driver.expect("frmPrinterdialogbox",
                      [](form& f) { QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton); });
    }

    std::vector<jobline> jobs{1};
    std::string datestart, dateend, phonestart, phoneend, breaks;
    jobreport_context jcontext;
    prodreport_context pcontext;
    scripted_dialogs dialogs;
    modal_driver driver;
};

// One run of the Job Report's questions: every job line, all materials.
struct jobrun {
    const char* name;
    bool releases, contractor, jobname, tons, millcut;
};

void PrintTo(const jobrun& r, std::ostream* os) { *os << r.name; }

class JobReportPages : public JobReportFit, public ::testing::WithParamInterface<jobrun> {};

// Answers the Job Report's questions for a run, declines the export and answers `print` to
// the printout.
void answerjobreport(scripted_dialogs& dialogs, const jobrun& r, int print) {
    dialogs.expect_message("Report on Production Barlists", vbYes)
        .expect_input("Weights: (T)agged lines", "T")
        .expect_message("Print 'TAGGED'", vbNo)
        .expect_input("0) DO NOT SORT", "0")
        .expect_input("Enter job start line", "1, 40")
        .expect_input("Use a range of Tag Dates", "ALL")
        .expect_input("Valid Material Codes follow", "ALL")
        .expect_message("Show Only Jobs With Unshipped Tonnage", vbNo)
        .expect_message("Show All Releases also", r.releases ? vbYes : vbNo)
        .expect_message("Show Contractor Name", r.contractor ? vbYes : vbNo)
        .expect_message("Show Job Name", r.jobname ? vbYes : vbNo)
        .expect_message("Show Tons rather than Lbs", r.tons ? vbYes : vbNo);
    if (r.tons) dialogs.expect_message("Show Tenths of Tons", vbYes);
    dialogs.expect_message("Show Start Date rather than Contact", vbNo);
    if (r.releases) {
        dialogs.expect_message("Show Order and Delivery Dates", vbYes);
        dialogs.expect_message("Eliminate blank lines between releases?", vbNo);
    }
    dialogs.expect_message("Show the Millcut Report", r.millcut ? vbYes : vbNo);
    if (r.millcut) {
        dialogs.expect_message("print ONLY The Millcut Report", vbNo)
            .expect_message("CUT LENGTHS instead of TAG LENGTHS", vbNo)
            .expect_message("combine barlines if they are identical", vbNo)
            .expect_message("Exclude all Barlines which have been Tagged?", vbNo)
            .expect_input("To exclude all lines which are less than a certain weight", "");
    }
    dialogs.expect_message("Export Job Report to File", vbNo);
    dialogs.expect_message("Click YES below to proceed with:", print, std::string("Printout Report For All Jobs"));
}

TEST_P(JobReportPages, FitTheirPaper) {
    answerjobreport(dialogs, GetParam(), vbYes);
    okay();
    {
        jobreport report(jcontext);
        report.cmdReport_Click();
    }
    ASSERT_GE(VSPrinter().pagecount(), 2);
    EXPECT_EQ(faultsof(VSPrinter()), "");
}

// A contractor that fills its field ends a blank before the contact, in pounds (where the
// contact's column starts at 37) as in tons.
TEST_F(JobReportFit, ALongContractorEndsBeforeTheContact) {
    struct kase {
        bool tons;
        const char* line;
    };
    for (const kase& k : {kase{false, "   1 24-1101  WESTMORELAND MASONRY  MARGARET"},
                          kase{true, "   1 24-1101  WESTMORELAND MASONRY WORK      MARGARET"}}) {
        SCOPED_TRACE(k.tons);
        {
            scripted_dialogs answers;
            answerjobreport(answers, jobrun{"", false, true, false, k.tons, false}, vbNo);
            jobreport report(jcontext);
            report.cmdReport_Click();
        }
        const std::string file = drive.read_file(cfg.temptxtpath);
        EXPECT_NE(file.find(std::string("\r\n") + k.line), std::string::npos) << file.substr(0, 800);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, JobReportPages,
                         testing::Values(jobrun{"plain", false, false, false, false, false},
                                         jobrun{"names", true, true, true, true, false},
                                         jobrun{"millcut", true, true, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JobReportFit, ProductionReportFitsItsPaper) {
    install_frmProductionreport([this] {
        prodselection& s = prodstate();
        s.prodjoblist = {""};
        for (std::size_t k = 1; k < jobs.size(); ++k) s.prodjoblist.push_back(trimvalue(jobs[k].Jobnumber.str()));
        s.prodchoiceb = {"", "", ""};
        s.prodcancelled = false;
    });
    dialogs.expect_input("Enter 6 length breaks", "")
        .expect_message("Click YES below to proceed with:", vbYes, std::string("Production Report"));
    okay();
    {
        prodreport report(pcontext);
        report.cmdProductionreport_Click();
    }
    ASSERT_GE(VSPrinter().pagecount(), 1);
    EXPECT_EQ(faultsof(VSPrinter()), "");
}

// The Job-Releases report ("Rel Report") of every job's releases, in pounds with the delivery
// dates.
TEST_F(JobReportFit, ReleasesReportFitsItsPaper) {
    dialogs.expect_input("Enter Starting Job Line #", "1")
        .expect_input("Enter Ending Job Line #", "40")
        .expect_message("Show Only Releases With a Tag Date", vbNo)
        .expect_input("Enter Starting Tag Date", "01/01/26")
        .expect_input("Enter Ending Tag Date", "12/31/26")
        .expect_input("Enter Starting Order Date", "ALL")
        .expect_message("Print Fab Date instead of Order # ?", vbNo)
        .expect_message("Print Tag Date instead of Order # ?", vbNo)
        .expect_input("Enter Starting Delivery Date", "ALL")
        .expect_input("Enter Starting Fab Date", "ALL")
        .expect_message("Show Tons rather than Lbs", vbNo)
        .expect_input("To report on just one detailer", "ALL")
        .expect_message("Show Shipper #", vbNo)
        .expect_message("Show Delivery Date", vbYes)
        .expect_message("Export Releases Report to File", vbNo)
        .expect_message("Click YES below to proceed with:", vbYes, std::string("Printout Releases Report"));
    okay();
    releaselisting_answers answers;
    runreleaselisting(jobs, answers, {});
    ASSERT_GE(VSPrinter().pagecount(), 1);
    EXPECT_EQ(faultsof(VSPrinter()), "");
}

} // namespace
} // namespace tlv::test
