// The bar lists of every release as one batch: one document from a job's releases with a blank
// one between, the choices asked once, a cancel ending the batch, and the shipper's rows.
#include "printouts/everyrelease.h"

#include "common/datapaths.h"
#include "common/text.h"
#include "core/settings.h"
#include "printouts/barlistprintout.h"
#include "printouts/listprims.h"
#include "printouts/printoutstate.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "weights/chart_fixture.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Replaces the list's body with a recorder. The batch flags are copied during the call because
// they change from one list to the next, so reading them after the batch would show only their
// final state.
struct batch_links : barlistprintout_links {
    std::vector<std::string> releases;
    std::vector<bool> firsts, lasts;
    void printlistbody(barlistprintrun& run) override {
        releases.push_back(run.call.releasename);
        firsts.push_back(printbatchfirst);
        lasts.push_back(printbatchlast);
        // Raised before the text so that each body starts its own page: two releases give pages 1
        // and 2 of one document.
        printnewpage = true;
        printtextat("BODY " + run.call.releasename, 1, 20, false);
    }
    // Left empty so that the pages counted come from the bodies alone.
    void printweightsummary(barlistprintrun&) override {}
};

class EveryRelease : public ::testing::Test {
  protected:
    void SetUp() override {
        // Only a pointer to the fixture's own member is handed over, so TearDown has to put back
        // null before the fixture is destroyed.
        install_barlistprintout_links(&links);
        put_chart_materials();
        cfg.barliststyle = 2;
        curjobline.Jobnumber = "J1";
        curjobline.customer = "CUST";
        drive.write_file("C:\\TALVERN\\DATA\\BARLISTS\\keep", "");
        drive.write_file("C:\\TALVERN\\DATA\\REL\\keep", "");
        // Element 0 is a blank placeholder and the rows count from 1: A, blank, B, blank, blank
        // fill 1 to 5.
        std::vector<relline> rels(1);
        for (const char* name : {"A", "", "B", "", ""}) {
            relline r;
            r.Releasenumber = name;
            r.reldescriptor = "D";
            rels.push_back(r);
            // Blank rows go into the release file but get no bar list of their own.
            if (*name) {
                currelline = r;
                ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath(name), list({bar("#5", 1, 480)})));
            }
        }
        ASSERT_TRUE(fputahrellst("J1", rels));
    }
    void TearDown() override { install_barlistprintout_links(nullptr); }

    temp_drive drive{"C", temp_drive::fill::empty};
    fake_printers printers;
    batch_links links;
};

// Each dialog is expected once although two lists print. The blank row between A and B is passed
// over and does not end the batch.
TEST_F(EveryRelease, OneDocumentAskedOnce) {
    modal_driver driver;
    driver.expect("frmzBLinputs", [](form& f) { f.button("cmdOkay")->click(); });
    driver.expect("frmPrinterdialogbox", [](form& f) { f.button("cmdOkay")->click(); });
    printeveryreleasebarlist(shiprec{}, "J1");
    EXPECT_EQ(links.releases, (std::vector<std::string>{"A D", "B D"}));
    EXPECT_EQ(links.firsts, (std::vector<bool>{true, false}));
    EXPECT_EQ(links.lasts, (std::vector<bool>{false, true}));
    ASSERT_EQ(printers.jobs.size(), 1u) << "one document";
    EXPECT_EQ(printers.jobs[0].pages, (std::vector<int>{1, 2}));
    // The flag outlives the call, so it must be down again on return.
    EXPECT_FALSE(printbatch);
    EXPECT_EQ(trimvalue(currelline.Releasenumber.str()), "B") << "the last list's records stay current";
}

// One handler answers whichever form appears with Cancel, so neither a body nor a print job may
// result.
TEST_F(EveryRelease, CancelOnTheFirstEndsTheBatch) {
    modal_driver driver([](form& f) { f.button("cmdCancel")->click(); });
    printeveryreleasebarlist(shiprec{}, "J1");
    EXPECT_TRUE(links.releases.empty());
    EXPECT_TRUE(printers.jobs.empty());
}

// The shipper's row order decides, not the release file's: B prints before A. Rows hold just the
// number, yet the expected names carry the descriptor D as well.
TEST_F(EveryRelease, ShipperRowsUntilABlankOne) {
    shiprec shipper;
    shipper.shiprels(1, 1) = "B";
    shipper.shiprels(2, 1) = "A";
    modal_driver driver;
    driver.expect("frmzBLinputs", [](form& f) { f.button("cmdOkay")->click(); });
    driver.expect("frmPrinterdialogbox", [](form& f) { f.button("cmdOkay")->click(); });
    printeveryreleasebarlist(shipper, "");
    EXPECT_EQ(links.releases, (std::vector<std::string>{"B D", "A D"}));
    EXPECT_EQ(links.lasts, (std::vector<bool>{false, true})) << "row 3 is blank: row 2 closes";
    ASSERT_EQ(printers.jobs.size(), 1u);
}

} // namespace
} // namespace tlv::test
