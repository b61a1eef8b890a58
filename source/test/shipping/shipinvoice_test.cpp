// The invoice run of a shipper: a release without its bar list is named, a shipper without
// lines prints nothing, and the priced lines reach the printed invoice.
#include "shipping/invoiceprint.h"

#include "common/barsize.h"
#include "common/files.h"
#include "common/datapaths.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "records/jobline.h"
#include "shipping/shipdocprint.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "quickbooks/qbdocument.h"
#include "support/cups_scheduler.h"
#include "support/fake_printers.h"
#include "support/modal_driver.h"
#include "support/qb_peer.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "weights/chart_fixture.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace tlv {
namespace {

class ShipInvoice : public ::testing::Test {
  protected:
    temp_drive drive;
    fake_printers printers;
    scripted_dialogs dialogs;
    modal_driver driver;
    recording_sound sound;
    shiprec ship{};
    ShipInvoice() {
        reset_all_state();
        cfg.datadrive = "C:";
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\MISC\\";
        cfg.parmline168 = false;
        drive.write_file("C:\\ERROR.WAV", "RIFF");
        cfg.errorsoundfile = "C:\\ERROR.WAV";
        drive.write_file("C:\\TALVERN\\SYSTEM\\MISC\\comp.TXT", "RIVER STEEL\r\n");
        test::put_material(1, "R", "I", "5", "#5-60", 1.043).wtfactor = "L";
        app.barlistingmode = true;
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        std::string pricing;
        for (int c = 1; c <= 20; ++c) pricing += c == 1 ? "5\r\n" : c == 3 ? "410.00\r\n" : c == 10 ? "T\r\n" : "\r\n";
        drive.write_file("C:\\TALVERN\\DATA\\UNITPRIC\\default", pricing);
        // The job master holds the shipper's job, foreign steel; the job last edited differs.
        makefolder("C:\\TALVERN\\DATA\\JOBS");
        std::vector<jobline> master(2);
        master[1].Jobnumber = "J1";
        master[1].szish = "I";
        fputahjoblst(master);
        ship.shipperno = "1001";
        ship.jobno = "J1";
        shipdocpagelines = 0;
    }
    ~ShipInvoice() override { reset_all_state(); }
    void writelist(std::string_view release, std::vector<barline> lines) {
        lines.insert(lines.begin(), barline{});
        curjobline = jobline{};
        curjobline.Jobnumber = "J1";
        currelline = relline{};
        currelline.Releasenumber = release;
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath(release), lines).ok);
    }
    bool printed(std::string_view text) const {
        for (const auto& page : VSPrinter().pages())
            for (const print_item& it : page.items)
                if (it.text == text) return true;
        return false;
    }
};

TEST_F(ShipInvoice, NoLinesSoundsAndPrintsNothing) {
    EXPECT_FALSE(printshipinvoice(ship));
    EXPECT_EQ(sound.played.size() + static_cast<std::size_t>(sound.beeps), 1u);
}

TEST_F(ShipInvoice, MissingBarListIsNamedAndTheRestIsInvoiced) {
    barline b{};
    b.szgr = "5";
    b.qty = 10;
    b.taglen = 480 * 10;  // 100 ft each: 1,043 lb
    b.ep = "EP";
    writelist("R1", {b});
    ship.shiprels(1, 1) = "R1";
    ship.shiprels(3, 1) = "R12";
    dialogs.expect_message("R12: not invoiced, no bar list", vbOK);
    driver.expect("frmPrinterdialogbox", [](form& f) { QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton); });
    ASSERT_TRUE(printshipinvoice(ship));
    EXPECT_TRUE(printed("INVOICE"));
    EXPECT_TRUE(printed(".52"));
    EXPECT_TRUE(printed("213.20"));
    EXPECT_TRUE(printed("$ 213.20"));
    EXPECT_TRUE(printed("Page 1 of  1"));
}

// Three sizes with 6A24, whose length could not be worked out: it has no weight to price, so
// it is named as not invoiced and the other lines are invoiced.
TEST_F(ShipInvoice, ALineThatCannotBeWorkedOutIsNamedAsNotInvoiced) {
    test::put_material(2, "R", "I", "4", "#4-60", 0.668).wtfactor = "L";
    test::put_material(3, "R", "I", "8", "#8-60", 2.67).wtfactor = "L";
    std::vector<barline> lines = test::unworkedlines("4", "5", "8");
    lines.erase(lines.begin());
    writelist("R1", lines);
    ship.shiprels(1, 1) = "R1";
    dialogs.expect_message("R1: line 24 (6A24) not invoiced, its length cannot be worked out\r\n", vbOK);
    driver.expect("frmPrinterdialogbox", [](form& f) { QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton); });
    ASSERT_TRUE(printshipinvoice(ship));
    EXPECT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(printed("INVOICE"));
}

TEST_F(ShipInvoice, LikeLinesAreMergedBeforeTheyAreClassed) {
    test::put_material(2, "A", "", "CHAIR", "", 0);
    barline chair{};
    chair.szgr = "CHAIR";
    chair.qty = 5;
    barline more = chair;
    more.qty = 7;
    writelist("R1", {chair, more});
    ship.shiprels(1, 1) = "R1";
    driver.expect("frmPrinterdialogbox", [](form& f) { QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton); });
    ASSERT_TRUE(printshipinvoice(ship));
    // Accessory lines are never merged as items; the sort made the two lines one.
    EXPECT_TRUE(printed("12.00"));
    EXPECT_FALSE(printed("5.00"));
    EXPECT_FALSE(printed("7.00"));
}

TEST_F(ShipInvoice, StandardDocumentKindFollowsTheModeAndFlags) {
    struct { int mode; bool estimates; bool salesorders; const char* kind; } cases[] = {
        {0, false, false, "Invoice"}, {1, false, false, "Invoice"}, {3, false, false, "Sales Order"},
        {4, false, false, "Estimate"}, {5, false, false, "Estimate"}, {1, true, false, "Estimate"},
        {4, false, true, "Sales Order"},
    };
    for (const auto& c : cases) {
        cfg.qbmode = c.mode;
        cfg.qbestimates = c.estimates;
        cfg.qbsalesorders = c.salesorders;
        EXPECT_EQ(invoicelink().kindname(), c.kind) << c.mode;
    }
}

// A QuickBooks stand-in: its kind name, and the lines it was given.
struct fake_handover : invoicehandover {
    std::string kind;
    bool accept = true;
    std::vector<invoiceline> got;
    std::string kindname() override { return kind; }
    bool create(const std::vector<invoiceline>& lines, const shiprec&, double) override {
        got = lines;
        return accept;
    }
};

TEST_F(ShipInvoice, QuickBooksModesCloseWithAMessageAndNoPreview) {
    barline b{};
    b.szgr = "5";
    b.qty = 1;
    b.taglen = 1920;
    writelist("R1", {b});
    ship.shiprels(1, 1) = "R1";
    ship.shipperno = "1234";
    ship.customer = "acme";
    app.qbactive = true;
    drive.write_file("C:\\DONE.WAV", "RIFF");
    cfg.donesoundfile = "C:\\DONE.WAV";
    cfg.parmline168 = true;  // would show the preview outside these modes
    struct { int mode; const char* kind; int answer; const char* closing; bool done; } cases[] = {
        {3, "Sales Order", vbYes, "Quickbooks Sales Order 1234 Created", true},
        {4, "Estimate", vbNo, "NO Quickbooks Estimate Created", false},
    };
    for (const auto& c : cases) {
        cfg.qbmode = c.mode;
        fake_handover fake;
        fake.kind = c.kind;
        install_invoicehandover(&fake);
        sound.played.clear();
        dialogs.expect_message(std::string("1234: Add this ") + c.kind + " to QuickBooks", c.answer)
            .expect_message(c.closing, vbOK);
        ASSERT_TRUE(printshipinvoice(ship));
        install_invoicehandover(nullptr);
        ASSERT_EQ(sound.played.size(), 1u);
        EXPECT_EQ(sound.played[0].filename().string(), c.done ? "DONE.WAV" : "ERROR.WAV");
        if (c.done) {
            ASSERT_EQ(fake.got.size(), 2u);
            EXPECT_EQ(fake.got[1][1], "acme") << "the customer as typed";
            EXPECT_EQ(fake.got[1][2], "1234");
            // The blank coating became the release's black "B".
            EXPECT_EQ(fake.got[1][4], "5BD40");
        }
    }
}

// Metric shipper 2001 of job 9130 (10 x 16 at 6000 mm, 4 x 25 at 12000 mm), invoiced while the
// job last edited is imperial: each line is billed its own weight in whole pounds, 205 lb (10 x
// 196.85 ft x 1.043) and 420 lb (4 x 39.37 ft x 2.67 = 420.47), not 421 (the 25's
// length cut to quarter inches and weighed as imperial); the total is the sum of those; the
// sales order's customer goes as the shop typed it. The same in QuickBooks mode 1 and for the
// priced invoice, whose kilogram price unit gives the line's kilograms.
TEST_F(ShipInvoice, EachLineIsBilledItsOwnWeightInThePaperUnitsOfAMetricShipper) {
    test::put_material(2, "R", "S", "16", "16 GR420", 1.043).wtfactor = "L";
    test::put_material(3, "R", "S", "25", "25 GR420", 2.67).wtfactor = "L";
    std::vector<jobline> master(3);
    master[1].Jobnumber = "J1";
    master[1].szish = "I";
    master[2].Jobnumber = "9130";
    master[2].szish = "S";
    master[2].lenim = "M";
    fputahjoblst(master);
    barline a{}, b{};
    a.szgr = "16";
    a.qty = 10;
    a.taglen = 6000;
    b.szgr = "25";
    b.qty = 4;
    b.taglen = 12000;
    std::vector<barline> lines{barline{}, a, b};
    curjobline = master[2];
    currelline = relline{};
    currelline.Releasenumber = "9130-1";
    ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath("9130-1"), lines).ok);
    ship.shipperno = "2001";
    ship.jobno = "9130";
    ship.shipx1b = "M";
    ship.customer = "O'NEIL, \"BROS\" & S\xf8N";
    ship.shiprels(1, 1) = "9130-1";
    app.qbactive = true;
    for (const int mode : {3, 1}) {
        SCOPED_TRACE(mode);
        // The job last edited is imperial.
        curjobline = master[1];
        setunitsfromjob();
        cfg.qbmode = mode;
        fake_handover fake;
        fake.kind = mode == 3 ? "Sales Order" : "Invoice";
        install_invoicehandover(&fake);
        double total = 0;
        struct totalling : invoicehandover {
            fake_handover& inner;
            double& total;
            totalling(fake_handover& f, double& t) : inner(f), total(t) {}
            std::string kindname() override { return inner.kindname(); }
            bool create(const std::vector<invoiceline>& l, const shiprec& r, double w) override {
                total = w;
                return inner.create(l, r, w);
            }
        } link(fake, total);
        install_invoicehandover(&link);
        if (mode == 1) driver.expect("frmPrinterdialogbox", [](form& f) { f.button("cmdOkay")->click(); });
        dialogs.expect_message("2001: Add this " + fake.kind + " to QuickBooks", vbYes);
        if (mode == 3) dialogs.expect_message("Quickbooks Sales Order 2001 Created", vbOK);
        ASSERT_TRUE(printshipinvoice(ship));
        install_invoicehandover(nullptr);
        EXPECT_EQ(dialogs.remaining(), 0u);
        ASSERT_EQ(fake.got.size(), 3u);
        EXPECT_EQ(fake.got[1][1], "O'NEIL, \"BROS\" & S\xf8N") << "as typed, not SØN";
        std::vector<std::string> pounds;
        for (std::size_t i = 1; i < fake.got.size(); ++i) pounds.push_back(fake.got[i][3]);
        // Mode 1 sorts the lines first (the 25 before the 16).
        std::sort(pounds.begin(), pounds.end());
        EXPECT_EQ(pounds, (std::vector<std::string>{"205", "420"}));
        EXPECT_EQ(total, 625);
    }
    // Priced by the kilogram: the line's pounds over 2.2046 (420 lb, 190.51 kg).
    app.qbactive = false;
    cfg.qbmode = 0;
    std::string pricing;
    for (int c = 1; c <= 20; ++c) pricing += c == 1 ? "25\r\n" : c == 3 ? "1.10\r\n" : c == 10 ? "KG\r\n" : "\r\n";
    drive.write_file("C:\\TALVERN\\DATA\\UNITPRIC\\9130", pricing);
    curjobline = master[1];
    setunitsfromjob();
    driver.expect("frmPrinterdialogbox", [](form& f) { f.button("cmdOkay")->click(); });
    ASSERT_TRUE(printshipinvoice(ship));
    EXPECT_TRUE(printed("190.51")) << "420 lb in kilograms";
    EXPECT_FALSE(printed("190.96")) << "not the 421 lb of a length cut to quarter inches";
}

// An invoice (QuickBooks mode 1) reaches QuickBooks only once it printed: a printer that did
// not print it adds nothing and says so; one that printed adds it.
TEST_F(ShipInvoice, AnInvoiceThatDidNotPrintIsNotAddedToQuickBooks) {
    barline b{};
    b.szgr = "5";
    b.qty = 1;
    b.taglen = 1920;
    writelist("R1", {b});
    ship.shiprels(1, 1) = "R1";
    ship.shipperno = "1234";
    app.qbactive = true;
    cfg.qbmode = 1;
    for (const bool prints : {false, true}) {
        SCOPED_TRACE(prints ? "printed" : "not printed");
        fake_handover fake;
        fake.kind = "Invoice";
        install_invoicehandover(&fake);
        printers.succeed = prints;
        driver.expect("frmPrinterdialogbox", [](form& f) { f.button("cmdOkay")->click(); });
        dialogs.expect_message("1234: Add this Invoice to QuickBooks", vbYes);
        if (!prints) {
            dialogs.expect_message("Nothing of it is counted as printed.", vbOK, std::string("Printing"));
            dialogs.expect_message("The invoice did not print, so it is not added to QuickBooks.", vbOK,
                                   std::string("QuickBooks Interface"));
        }
        EXPECT_EQ(printshipinvoice(ship), prints);
        install_invoicehandover(nullptr);
        printers.succeed = true;
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(fake.got.empty(), !prints);
    }
}

// An invoice for the accounting export printed on a real scheduler of the test's own: a printer
// switched off, a backend that fails 8 s (of the quickened clock) after it took the job and one
// that never finishes. Each is said not printed (the two still printing after half a minute
// asked about first, No), no line reaches the export file, the running number stays, and no
// job is left to print later.
TEST_F(ShipInvoice, AnInvoiceOnAPrinterSwitchedOffFailingOrHangingIsNotExported) {
    cups_scheduler cups;
    if (!cups.ok()) GTEST_SKIP() << "no private CUPS scheduler: " << cups.why();
    ASSERT_TRUE(cups.addfaultyqueues());
    barline b{};
    b.szgr = "5";
    b.qty = 10;
    b.taglen = 480 * 10;
    writelist("R1", {b});
    ship.shiprels(1, 1) = "R1";
    drive.write_file("C:\\EXPORT\\ACCT.CSV", "");
    cfg.parmline214group = "C:\\EXPORT\\ACCT.CSV";
    cfg.acctexportnumber = "57";
    install_printer_system(&qt_printers());
    for (const auto& c : cups_scheduler::faultyqueues) {
        SCOPED_TRACE(c.queue);
        paced_clock paced{10};
        ASSERT_TRUE(VSPrinter().set_device(c.queue));
        driver.expect("frmPrinterdialogbox", [](form& f) { f.button("cmdOkay")->click(); });
        dialogs.expect_message("Export Invoices to Accounting", vbYes, std::string("Accounting Interface"));
        if (c.asks)
            dialogs.expect_message("The printout is still printing on the print queue " + std::string(c.queue), vbNo);
        dialogs.expect_message("The printer queue " + std::string(c.queue) + " did not print the printout (job ", vbOK);
        dialogs.expect_message("The invoice did not print, so it is not exported to accounting", vbOK,
                               std::string("Accounting Interface"));
        EXPECT_FALSE(printshipinvoice(ship));
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(drive.read_file("C:\\EXPORT\\ACCT.CSV"), "");
        EXPECT_EQ(cfg.acctexportnumber, "57");
        EXPECT_EQ(cups.unfinished(), "");
    }
    install_printer_system(&printers);
}

TEST_F(ShipInvoice, PrintedInvoiceReachesQuickBooksOnceWithItsBarDescription) {
    qb_peer peer;
    install_qbinvoicehandover();
    barline b{};
    b.szgr = "5";
    b.qty = 1;
    b.taglen = 1920;
    writelist("R1", {b});
    ship.shiprels(1, 1) = "R1";
    ship.shipperno = "1234";
    ship.customer = "acme & <co>";
    ship.jobname = "TOWER";
    app.qbactive = true;
    cfg.qbmode = 4;
    drive.write_file("C:\\DONE.WAV", "RIFF");
    cfg.donesoundfile = "C:\\DONE.WAV";
    dialogs.expect_message("1234: Add this Estimate to QuickBooks", vbYes)
        .expect_message("Quickbooks Estimate 1234 Created", vbOK);
    ASSERT_TRUE(printshipinvoice(ship));
    install_invoicehandover(nullptr);
    EXPECT_TRUE(peer.violations.empty()) << (peer.violations.empty() ? "" : peer.violations[0]);
    ASSERT_EQ(peer.added.size(), 1u);
    const auto& f = peer.added[0].fields;
    ASSERT_GE(f.size(), 4u);
    EXPECT_EQ(f[0], (std::pair<std::string, std::string>{"CustomerRef/FullName", "acme & <co>"})) << "as typed";
    EXPECT_EQ(f[1].second, "1234");
    EXPECT_EQ(f[2], (std::pair<std::string, std::string>{"Memo", "TOWER"}));
    // The row's description is the accounting description of the bar line.
    EXPECT_EQ(f[f.size() - 2], (std::pair<std::string, std::string>{"EstimateLineAdd/Desc", "1 Straight: #5  40-00"}));
    ASSERT_EQ(sound.played.size(), 1u);
    EXPECT_EQ(sound.played[0].filename().string(), "DONE.WAV");
}

} // namespace
} // namespace tlv
