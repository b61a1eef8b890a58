// The shipping documents as a fresh installation prints them, for a shipper whose names fill
// their fields and whose releases run past the first page: the bill of lading, the loading
// report and the invoice keep a quarter inch from the paper's edges, no text lies over another
// or runs across a rule, and the printer dialog names the font they print in.
#include "shipping/shipbolreport.h"

#include "printouts/printoutfit_fixture.h"
#include "records/shiprec.h"
#include "shipping/invoicetable.h"
#include "shipping/shipdocprint.h"
#include "common/files.h"
#include "common/number.h"
#include "common/text.h"
#include "support/modal_driver.h"
#include "support/scripted_dialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace tlv::test {
namespace {

class ShipDocFit : public printoutfit {
  protected:
    void SetUp() override {
        printoutfit::SetUp();
        cfg.parmline168 = false; // no preview window: the pages are read from the document
        app.barlistingmode = true;
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        ship.shipperno = "24118701";
        ship.jobno = "24-1187";
        ship.jobname = trimvalue(job.Jobname.str());
        ship.customer = trimvalue(job.customer.str());
        ship.location1 = trimvalue(job.location1.str());
        ship.location2 = trimvalue(job.location2.str());
        ship.citystzip = trimvalue(job.Citystzip.str());
        ship.deliverto = "WEST WING LAYDOWN";
        ship.deliverydate = "12/18/26";
        for (int r = 1; r <= 24; ++r) {
            ship.shiprels(r, 1) = "24-1187-" + std::to_string(r);
            ship.shiprels(r, 5) = std::to_string(1000 + 37 * r);
        }
        ship.shipsizes[1] = "TOTAL";
        shipdocpagelines = 0;
    }
    // Okay on the printer dialog, noting the font it shows.
    void okay() {
        driver.expect("frmPrinterdialogbox", [this](form& f) {
            shownfont = f.textbox("txtFontnameandsize")->text().toStdString();
            QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton);
        });
    }
    scripted_dialogs dialogs;
    modal_driver driver;
    shiprec ship{};
    std::string shownfont;
};

TEST_F(ShipDocFit, BillOfLadingFitsItsPaper) {
    okay();
    dialogs.expect_message("Instead of Imperial, Print Report in METRIC?", vbNo);
    ASSERT_TRUE(printbolreport(ship, 2));
    ASSERT_GE(VSPrinter().pagecount(), 2);
    EXPECT_EQ(faultsof(VSPrinter()), "");
    // The dialog names the font and size the texts print in.
    EXPECT_EQ(shownfont, "Courier  9.75 Point");
    for (const print_item& it : VSPrinter().pages().front().items)
        if (it.text == "Special Instructions") {
            EXPECT_EQ(it.fontname, "Courier");
            EXPECT_EQ(it.fontsize, 9.75);
        }
}

TEST_F(ShipDocFit, LoadingReportFitsItsPaper) {
    okay();
    dialogs.expect_message("Instead of Imperial, Print Report in METRIC?", vbNo)
        .expect_message(": Do you want a single page report combining all releases?", vbYes);
    ASSERT_TRUE(printbolreport(ship, 1));
    ASSERT_GE(VSPrinter().pagecount(), 2);
    EXPECT_EQ(faultsof(VSPrinter()), "");
}

TEST_F(ShipDocFit, InvoiceFitsItsPaper) {
    std::vector<invoiceline> lines{invoiceline{}};
    const char* sizes[] = {"#4 GR60", "#5 GR60", "#6 GR60"};
    for (int k = 0; k < 60; ++k)
        lines.push_back(invoiceline{"", std::to_string(1000 + 17 * k), "LB", sizes[k % 3],
                                    k % 2 ? "REBAR BENT HEAVY 24-1187-" + std::to_string(k / 3 + 1)
                                          : "REBAR STRAIGHT 24-1187-" + std::to_string(k / 3 + 1),
                                    "0.4125", numtext(std::round((1000 + 17 * k) * 41.25) / 100), "LB"});
    okay();
    printinvoicereport(ship, lines, 90000);
    ASSERT_GE(VSPrinter().pagecount(), 2);
    EXPECT_EQ(faultsof(VSPrinter()), "");
}

} // namespace
} // namespace tlv::test
