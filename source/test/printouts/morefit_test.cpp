// The shipment screen's text printouts at the default installation: the shipper listings
// (portrait, and landscape with and without the release lines) and the Mill Cert Database's
// hardcopy. Every page lies inside the 0.25-in margin with no text over another and none
// across a rule.
#include "shipping/shipreports.h"

#include "common/formshow.h"
#include "common/text.h"
#include "core/settings.h"
#include "records/fieldtable.h"
#include "shipping/millcertrules.h"
#include "shipping/zzzcert.h"
#include "store/textlines.h"

#include "printoutfit_fixture.h"
#include "support/modal_driver.h"
#include "support/scripted_dialogs.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tlv::test {
namespace {

// Both suites below print through printedfit, which turns the preview window off, so the finished
// pages stay in VSPrinter() to be counted and checked.
class ShipTextFit : public printedfit {};

// Sixty shippers of the fixture's job, names that fill their fields, three releases each.
std::vector<shiprec> fitshippers(const jobline& job) {
    // The names come from the job that the fixture's SetUp fills, so this must be called from a
    // test body.
    std::vector<shiprec> out;
    for (int k = 1; k <= 60; ++k) {
        shiprec s{};
        s.shipperno = std::to_string(24118700 + k);
        s.jobno = job.Jobnumber.str();
        s.jobname = job.Jobname.str();
        s.customer = job.customer.str();
        // The day runs from 10 to 27 (k = 17 gives 27, k = 18 starts again at 10), so every date
        // has the same width. The fabrication day below stays between 1 and 9 behind its fixed
        // zero.
        s.deliverydate = "12/" + std::to_string(10 + k % 18) + "/26";
        s.fabdate = "12/0" + std::to_string(1 + k % 9) + "/26";
        for (int r = 1; r <= 3; ++r) {
            // With r below 10 no two releases share a number: shipper 1 has 11 to 13, shipper 60
            // has 601 to 603.
            s.shiprels(r, 1) = "24-1187-" + std::to_string(10 * k + r);
            s.shiprels(r, 3) = "MAT FOUNDATION WALLS AND COLUMNS";
            // At most 104857 + 37 * 3 * 60 = 111517, so the figure keeps six digits in every row.
            s.shiprels(r, 5) = std::to_string(104857 + 37 * r * k);
        }
        out.push_back(s);
    }
    return out;
}

struct listing_case {
    const char* name;
    bool landscape;
    bool releaselines;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in a failure
// instead of its raw bytes.
void PrintTo(const listing_case& c, std::ostream* os) { *os << c.name; }

class ShipperListingFit : public ShipTextFit, public ::testing::WithParamInterface<listing_case> {};

TEST_P(ShipperListingFit, EveryPageFitsItsPaper) {
    listing_choices c;
    c.landscape = GetParam().landscape;
    c.releaselines = GetParam().releaselines;
    c.starttext = "ALL";
    const std::string text = shipperlistingtext(fitshippers(job), c, "WESTMORELAND REINFORCING STEEL FABRICATORS",
                                                "12/18/26  07:45 AM");
    // printshipperlisting receives only the orientation, so the listing has to be in the temporary
    // text file before it is called. A failed write ends the test here.
    ASSERT_TRUE(writetextlines(cfg.temptxtpath, split_file_lines(text), write_gate::always, file_retry::retry));
    // The answers are queued first because the print question and the printer dialog come up
    // during the print call.
    answerprint();
    printshipperlisting(c.landscape);
    // At least two pages, so the fault check also covers what follows a page break.
    ASSERT_GE(VSPrinter().pagecount(), 2);
    EXPECT_EQ(faultsof(VSPrinter()), "");
}

// The names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Forms, ShipperListingFit,
                         ::testing::Values(listing_case{"Portrait", false, false},
                                           listing_case{"LandscapeSummary", true, false},
                                           listing_case{"LandscapeWithReleases", true, true}),
                         [](const ::testing::TestParamInfo<listing_case>& i) { return std::string(i.param.name); });

// A heat whose every column is filled to its width.
certrec fitheat(int k) {
    certrec r{};
    r.certfld[1] = "WESTMORELAND MIL";
    r.certfld[2] = "H" + std::to_string(7100000 + k) + "*2";
    r.certfld[3] = k % 2 ? "#5-60" : "#6-60";
    setcerthalf(r, 4, 1, "12/01/26");
    setcerthalf(r, 4, 2, "EPOXY");
    setcerthalf(r, 5, 1, std::to_string(40000 + k));
    setcerthalf(r, 5, 2, "12/02/26");
    // The sums run from 60667 (f = 6, k = 1) to 62598 (f = 23, k = 45), always five digits, so
    // each field is eight characters long, such as 60667.25.
    for (int f = 6; f <= 23; ++f) r.certfld[f] = std::to_string(60000 + 111 * f + k).substr(0, 5) + ".25";
    return r;
}

TEST_F(ShipTextFit, MillCertHardcopyFitsItsPaper) {
    std::string image;
    // The records follow one another with no separator, so heat k is the k-th record of the file.
    for (int k = 1; k <= 45; ++k) image += encode_record(fitheat(k));
    drive.write_file("C:\\TALVERN\\DATA\\SHIPPER\\MILLCERT\\CERTFILE", image);
    auto screen = std::make_unique<zzzcert>();
    dialogs.expect_input("Enter Starting Line Number to Print", "1")
        .expect_input("Enter Ending Line Number to Print", "45");
    answerprint();
    screen->cmdPrinthardcopy_Click();
    ASSERT_GE(VSPrinter().pagecount(), 3);
    EXPECT_EQ(faultsof(VSPrinter()), "");
}

} // namespace
} // namespace tlv::test
