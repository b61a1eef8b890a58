// The shipping documents as a fresh installation prints them, for a shipper whose names fill
// their fields and whose releases run past the first page: the bill of lading, the loading
// report, the invoice and the mill cert report keep a quarter inch from the paper's edges, no
// text lies over another or runs across a rule, and the printer dialog names the font they
// print in.
#include "shipping/shipbolreport.h"

#include "common/datapaths.h"
#include "common/materials.h"
#include "records/matline.h"
#include "shipping/millcertreport.h"

#include "printouts/printoutfit_fixture.h"
#include "records/shiprec.h"
#include "shipping/invoicetable.h"
#include "shipping/shipdocprint.h"
#include "store/barlistfile.h"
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

// The last two releases each hold a line whose length could not be worked out, its number,
// mark and count filling their fields: their notes under the release table run onto the next
// page, each note whole on its page, and fit the table, on both documents.
TEST_F(ShipDocFit, NotesOfLinesThatCannotBeWorkedOutFitTheirPaper) {
    for (int r = 23; r <= 24; ++r) {
        barline l = fitbar("6", 99999, 0, "15", "W6B" + std::to_string(r) + "XYZ");
        l.line = 9999;
        l.dim[1] = 72;
        l.dim[2] = 376;
        l.dim[3] = 80;
        std::vector<barline> lines = fitlines();
        lines.push_back(l);
        currelline.Releasenumber = ship.shiprels(r, 1).str();
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath(trimvalue(ship.shiprels(r, 1))), lines).ok);
    }
    const std::string first = " ?? Release 24-1187-23 Line 9999 (W6B23XYZ): its length cannot be worked out;\n";
    const std::string second = " ?? Release 24-1187-24 Line 9999 (W6B24XYZ): its length cannot be worked out;\n";
    const std::string rest = "    its 99999 bars are in no weight total.\n";
    // On the bill of lading the table ends low on page 1: the second note begins page 2.
    const std::string expected[] = {
        "0@75" + first + "0@77" + rest + "1@22" + second + "1@24" + rest,
        "1@42" + first + "1@44" + rest + "1@46" + second + "1@48" + rest,
    };
    for (int kind : {2, 1}) {
        okay();
        dialogs.expect_message("Instead of Imperial, Print Report in METRIC?", vbNo);
        if (kind == 1) dialogs.expect_message(": Do you want a single page report combining all releases?", vbYes);
        ASSERT_TRUE(printbolreport(ship, kind));
        std::string notes;
        for (std::size_t p = 0; p < VSPrinter().pages().size(); ++p)
            for (const print_item& it : VSPrinter().pages()[p].items)
                if (it.kind == item_kind::text && (it.text.starts_with("??") || it.text.starts_with("   its ")))
                    notes += std::to_string(p) + "@" + numtext(it.y1 / 180) + " " + it.text + "\n";
        EXPECT_EQ(notes, expected[2 - kind]) << kind;
        EXPECT_EQ(faultsof(VSPrinter()), "") << kind;
    }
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

// Three heats a size of #4, #5 and #6 for the mill cert report, each heat's fields filled to
// their widths, named in the shipper's size slots 2 to 10.
std::vector<certrec> fitheats(shiprec& ship) {
    std::vector<certrec> certs{certrec{}};
    const char* sizes[] = {"4", "5", "6"};
    for (int slot = 2; slot <= 10; ++slot) {
        const std::string size = sizes[(slot - 2) % 3];
        const std::int16_t m = materialindex(size);
        EXPECT_GT(m, 0) << size;
        ship.shipsizes[slot] = size;
        for (int h = 1; h <= 3; ++h) {
            certrec c{};
            c.certfld[1] = "NORTHWESTERN STL";
            c.certfld[2] = "H24118" + std::to_string(slot * 10 + h);
            c.certfld[3] = mattable[static_cast<std::size_t>(m)].mat12.str();
            const char* chem[] = {".41", "1.12", ".012", ".041", ".22", ".18", ".21", ".34", ".05", ".011", ".56"};
            for (int f = 6; f <= 16; ++f) c.certfld[f] = chem[f - 6];
            c.certfld[17] = "68500";
            c.certfld[18] = "472";
            c.certfld[19] = "102500";
            c.certfld[20] = "707";
            c.certfld[21] = "14.5";
            c.certfld[22] = "OK";
            c.certfld[23] = "99.8";
            certs.push_back(c);
            ship.shipsizeheats(slot, h) = c.certfld[2].str();
        }
    }
    return certs;
}

// The mill cert report of three heats a size of #4, #5 and #6 over two pages, each heat's
// fields filled to their widths.
TEST_F(ShipDocFit, MillCertReportFitsItsPaper) {
    const std::vector<certrec> certs = fitheats(ship);
    makefolder("C:\\TALVERN\\DATA\\SHIPPER\\MILLCERTPDF");
    okay();
    printcertreport(ship, certs);
    ASSERT_GE(VSPrinter().pagecount(), 2);
    EXPECT_EQ(faultsof(VSPrinter()), "");
    // The yield headings stand in two lines of their band, the tensile ones and "Size / Grade
    // Description" on one at the small size; the printed line two rows under the signature.
    std::string stacked;
    for (const print_item& it : VSPrinter().pages().front().items)
        if (it.kind == item_kind::text && it.y1 >= 23 * 180 - 90 && it.y1 < 23 * 180 + 270 && it.x1 > 9600)
            stacked += trimvalue(it.text) + "@" + numtext(it.y1 - 23 * 180) + " ";
    EXPECT_EQ(stacked, "Yield-@-50 psi@90 Yield-@-50 Mpa@90 Tens-psi@0 Tens-Mpa@0 EL@0 BD@0 WT.%@0 ");
    for (const print_item& it : VSPrinter().pages().front().items)
        if (it.text == "Size / Grade Description") {
            EXPECT_EQ(it.fontsize, 6.5);
        }
    for (const print_item& it : VSPrinter().pages().back().items)
        if (it.text.starts_with("Printed ")) {
            EXPECT_EQ(it.y1, 61 * 180);
        }
}

// The report's second layout (setup kind 2): 25 columns, the tensile and yield headings in
// metric units, over two pages.
TEST_F(ShipDocFit, MillCertReportOfTwentyFiveColumnsFitsItsPaper) {
    cfg.certprintkind = 2;
    const std::vector<certrec> certs = fitheats(ship);
    makefolder("C:\\TALVERN\\DATA\\SHIPPER\\MILLCERTPDF");
    okay();
    printcertreport(ship, certs);
    ASSERT_GE(VSPrinter().pagecount(), 2);
    EXPECT_EQ(faultsof(VSPrinter()), "");
}

} // namespace
} // namespace tlv::test
