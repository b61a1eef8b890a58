// The papers of a locked shipper whose release changed after its bill of lading: the loading
// report, the bill of lading and the invoice print what went on the load (or, where they must
// read the bar lists, what they hold now) and name the change; an unlocked shipper follows its
// releases and says nothing of it.
#include "shipping/invoiceprint.h"
#include "shipping/shipbolreport.h"
#include "shipping/shipperrules.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "shipping/shipdocprint.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"
#include "store/smallsettings.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace tlv {
namespace {

// Fixture with one job, one release and one shipper on a temporary drive. The constructor writes
// the job master, the bar list and the release file at today's weight, then fills the shipper with
// the older one, so each test starts from a release that has changed. Tests queue their dialog
// answers first, print, then read the pages back.
class ShippedLoad : public ::testing::Test {
  protected:
    temp_drive drive;
    fake_printers printers;
    scripted_dialogs dialogs;
    modal_driver driver;
    shiprec ship{};

    // Release J1-1 holds 10 bars of #5 at 100-0 (1,043 lb) and 2 at 10-0 (21 lb) now; the shipper
    // recorded 1,043 lb for it when its bill of lading was printed on 05/01/25, 11 tags.
    ShippedLoad() {
        // The settings, the current job and release and the shipper options are globals, so what
        // an earlier test left in them must go before the values below are set.
        reset_all_state();
        cfg.datadrive = "C:";
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\MISC\\";
        cfg.parmline168 = false;
        drive.write_file("C:\\TALVERN\\SYSTEM\\MISC\\comp.TXT", "RIVER STEEL\r\n");
        // At 1.043 lb a foot, 10 bars of 100 ft weigh 1,043 lb and 2 bars of 10 ft weigh 20.86 lb,
        // together 1,063.86, which rounds to 1,064.
        test::put_material(1, "R", "I", "5", "#5-60", 1.043).wtfactor = "L";
        app.barlistingmode = true;
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        makefolder("C:\\TALVERN\\DATA\\REL");
        makefolder("C:\\TALVERN\\DATA\\JOBS");
        // Element 0 of these lists is a filler; records count from 1, here and in the bar lines
        // and releases below.
        std::vector<jobline> master(2);
        master[1].Jobnumber = "J1";
        master[1].szish = "I";
        fputahjoblst(master);
        barline run{}, added{};
        run.szgr = added.szgr = "5";
        run.qty = 10;
        // Tag lengths run at 48 to the foot: 4800 is 100-0 and 480 is 10-0.
        run.taglen = 4800;
        added.qty = 2;
        added.taglen = 480;
        std::vector<barline> lines{barline{}, run, added};
        // The bar-list writer is handed only a path and the bars, so the current job and release
        // are set before it is called.
        curjobline = jobline{};
        curjobline.Jobnumber = "J1";
        currelline = relline{};
        currelline.Releasenumber = "J1-1";
        EXPECT_TRUE(fputahbarlstwithheader(barlistfilepath("J1-1"), lines).ok);
        std::vector<relline> releases(2);
        releases[1].Releasenumber = "J1-1";
        // The release file must agree with the bar list just written, since 1,064 is the weight
        // the tests expect as the present one.
        releases[1].reltotals(20, 1) = 1064;
        releases[1].lasttagnumber = 11;
        EXPECT_TRUE(fputahrellst("J1", releases).ok);
        ship.shipperno = "1001";
        ship.jobno = "J1";
        // In a release slot, column 1 is the release number and column 5 its weight when shipped,
        // kept as text.
        ship.shiprels(1, 1) = "J1-1";
        ship.shiprels(1, 5) = "1043";
        ship.shipsizes[1] = "TOTAL";
        ship.shipsizewts(1, 1) = 1043;
        ship.shipsizewts(1, 4) = 1043;
        ship.shipx4 = 11;
        ship.shipx8b = "05/01/25";
        ship.deliverto = "SITE";
        shipopts.shipperflag3 = false; // PARMSBOL.TXT line 3 "N": printed shippers are locked
        shipdocpagelines = 0;
    }
    ~ShippedLoad() override { reset_all_state(); }
    // Queues one press of OK on the printer dialog. The dialog is modal, so this must come before
    // the print call, and once for each print.
    void okay() {
        driver.expect("frmPrinterdialogbox", [](form& f) { QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton); });
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& page : VSPrinter().pages())
            for (const print_item& it : page.items)
                if (it.kind == item_kind::text) out.push_back(it.text);
        return out;
    }
    // Matches a whole text item, blanks included: the cell " 1064" is not found merely because the
    // note contains "1,064 lb".
    bool printed(std::string_view text) const {
        const auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // The note may break over two lines after its "; ": both halves.
    bool printednote(std::string_view note) const {
        const std::string n(note);
        // The first half keeps its semicolon and drops the blank after it; the second is indented
        // by three blanks, as in "   its bar list holds 1,064 lb now."
        const std::size_t cut = n.find("; ");
        return printed(n) || (cut != std::string::npos && printed(n.substr(0, cut + 1)) && printed("   " + n.substr(cut + 2)));
    }
};

const char* const changed =
    "Release J1-1 changed since the bill of lading of 05/01/25: 1,043 lb went on this load; its bar list holds 1,064 lb now.";

TEST_F(ShippedLoad, TheChangesOfALockedShipperAreItsReleasesWhoseWeightIsNoLongerTheRecordedOne) {
    std::vector<shippedchange> c = shippedchanges(ship);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].release, "J1-1");
    EXPECT_EQ(c[0].shipped, 1043);
    ASSERT_TRUE(c[0].now.has_value());
    EXPECT_EQ(*c[0].now, 1064);
    EXPECT_EQ(shippedchangetext(ship, c[0], false), changed);
    // The weights are converted and then rounded: 1,043 lb is 473.1 kg and 1,064 lb is 482.6 kg,
    // shown as 483.
    EXPECT_EQ(shippedchangetext(ship, c[0], true),
              "Release J1-1 changed since the bill of lading of 05/01/25: 473 kg went on this load; its bar list holds 483 kg now.");
    // An empty present weight stands for a release the job no longer has, and changes only the
    // second half of the sentence.
    c[0].now.reset();
    EXPECT_EQ(shippedchangetext(ship, c[0], false),
              "Release J1-1 changed since the bill of lading of 05/01/25: 1,043 lb went on this load; it is no longer a release of job J1.");

    ship.shiprels(1, 5) = "1064";
    EXPECT_TRUE(shippedchanges(ship).empty()) << "an unchanged release";
    // The differing weight is put back so that the empty results below come from the lock setting
    // and the missing date alone.
    ship.shiprels(1, 5) = "1043";
    shipopts.shipperflag3 = true;
    EXPECT_TRUE(shippedchanges(ship).empty()) << "printed shippers not locked: the shipper follows its releases";
    shipopts.shipperflag3 = false;
    ship.shipx8b = "";
    EXPECT_TRUE(shippedchanges(ship).empty()) << "no bill of lading yet";
}

// Each paper, on one page and per release: the release row, the total and the note.
TEST_F(ShippedLoad, EachPaperPrintsTheLoadAndNamesTheChange) {
    struct paper_case {
        const char* name;
        // 1 prints the loading report and 2 the bill of lading; only kind 1 asks whether to
        // combine the releases.
        int kind;
        bool perrelease;
        const char* weight; // the release row's weight cell
        const char* what;   // what the paper says it shows
    } cases[] = {
        {"loading report", 1, false, " 1043", "The weights on this paper are those of the load."},
        {"loading report per release", 1, true, " 1043", "Its size chart below is of its bar list as it is now."},
        {"bill of lading", 2, false, " 1043", "The weights on this paper are those of the load."},
    };
    for (const paper_case& c : cases) {
        SCOPED_TRACE(c.name);
        okay();
        dialogs.expect_message("Instead of Imperial, Print Report in METRIC?", vbNo);
        if (c.kind == 1)
            dialogs.expect_message(": Do you want a single page report combining all releases?", c.perrelease ? vbNo : vbYes);
        ASSERT_TRUE(printbolreport(ship, c.kind));
        // An answer left over would mean that a question was never asked.
        EXPECT_EQ(dialogs.remaining(), 0u);
        const auto all = texts();
        EXPECT_GE(std::count(all.begin(), all.end(), std::string(c.weight)), 2) << "the row and the total";
        EXPECT_FALSE(printed(" 1064")) << "not the bar list as it is now";
        EXPECT_TRUE(printednote(changed));
        EXPECT_TRUE(printed(c.what));
        if (c.kind == 1) {
            EXPECT_TRUE(printed("Total Tags: 11"));
        }
    }
}

TEST_F(ShippedLoad, TheInvoiceSaysItPricesTheBarListsAsTheyAreNow) {
    std::string pricing;
    for (int c = 1; c <= 20; ++c) pricing += c == 1 ? "5\r\n" : c == 3 ? "410.00\r\n" : c == 10 ? "T\r\n" : "\r\n";
    drive.write_file("C:\\TALVERN\\DATA\\UNITPRIC\\default", pricing);
    // The user is told of the change in a message box as well as on the paper, with the same
    // sentence in both.
    dialogs.expect_message(std::string(changed) + " The invoice prices its bar list as it is now.\r\n", vbOK, "Invoice");
    okay();
    ASSERT_TRUE(printshipinvoice(ship));
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(printednote(changed));
    EXPECT_TRUE(printed("This invoice prices the bar lists as they are now."));
}

TEST_F(ShippedLoad, AnUnlockedShipperFollowsItsReleasesAndSaysNothingOfThem) {
    shipopts.shipperflag3 = true;
    okay();
    dialogs.expect_message("Instead of Imperial, Print Report in METRIC?", vbNo);
    ASSERT_TRUE(printbolreport(ship, 2));
    // The slot still records 1,043 lb, so this cell can only come from the release as it is now.
    EXPECT_TRUE(printed(" 1064")) << "the bill of lading weighs the bar list";
    // Searches inside each item, unlike printed(), so a note with other wording or a line break
    // after its first half is caught too.
    for (const std::string& t : texts()) EXPECT_EQ(t.find("changed since"), std::string::npos) << t;
}

} // namespace
} // namespace tlv
