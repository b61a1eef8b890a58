// The estimating list at the default installation, printed from an estimate whose names fill
// their fields: list pages of bent and straight bars of three sizes in two structures, then
// the totals page, in imperial and metric units. Every page keeps a quarter inch from the
// paper's edges, no text lies over another and no text runs across a rule or a frame.
#include "printouts/estlistrun.h"

#include "common/text.h"
#include "printouts/estlistframe.h"
#include "store/smallsettings.h"
#include "support/modal_driver.h"
#include "weights/totalsengine.h"

#include "printoutfit_fixture.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace tlv::test {
namespace {

enum class estfit_units { imperial, metric };

// Ninety lines of #4, #5 and #6 (10M, 15M and 20M metric) in two structures: straight bars
// and bent ones, the estimate's heavy and light bend fields among them, some with comments
// that fill their field, multipliers, required counts and times.
std::vector<barline> estfitlines(estfit_units units) {
    const bool metric = units == estfit_units::metric;
    std::vector<barline> lines = fitlines(90);
    for (std::size_t k = 1; k < lines.size(); ++k) {
        barline& l = lines[k];
        l.line = static_cast<std::int32_t>(k);
        if (metric) {
            const std::string size = trimvalue(l.szgr.str());
            l.szgr = std::string(size == "4" ? "10M" : size == "5" ? "15M" : "20M");
            l.taglen = isblank(l.typ) ? 12000 : 3700;
            if (!isblank(l.typ)) {
                l.dim[1] = 3300;
                l.dim[2] = 300;
            }
        }
        if (k % 6 == 2) l.typ = "H";
        if (k % 6 == 4) l.typ = "L";
        l.structure = k <= 45 ? "FOOTINGS" : "RETAINING WALLS";
        if (k % 5 == 0) l.comment = "EAST FOOTING ALONG GRID LINE 4"; // the whole field
        if (k % 7 == 0) l.estmult = 1.25f;
        if (k % 4 == 0) l.req = 2;
        if (k % 8 == 0) l.times = 3;
    }
    return lines;
}

class EstimatingListWholeFit : public printoutfit {
  protected:
    void SetUp() override {
        printoutfit::SetUp();
        cfg.parmline168 = false; // no preview window: the pages are read from the document
        app.estimatingmode = true;
        app.barlistingmode = false;
        install_chart_engine();
        estchoices = estlistchoices{};
    }
    void TearDown() override { estchoices = estlistchoices{}; }

    void units(estfit_units u) {
        const bool metric = u == estfit_units::metric;
        curjobline.szish = metric ? "H" : "I";
        curjobline.lenim = metric ? "M" : "I";
        setunitsfromjob();
    }

    // The list as the bar-list screen prints it, the printer dialog answered Okay.
    void print(const std::vector<barline>& lines) {
        release_VSPrinter();
        totals_chart chart;
        modal_driver driver;
        driver.expect("frmPrinterdialogbox",
                      [](form& f) { QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton); });
        estimatinglistprint(lines, estlistcallforcurrent(""), chart);
    }

    // The first text of the document that begins with `start`; its page in `page`.
    static print_item estfittext(std::string_view start, int& page) {
        for (int p = 0; p < VSPrinter().pagecount(); ++p)
            for (const print_item& it : VSPrinter().pages()[static_cast<std::size_t>(p)].items)
                if (it.kind == item_kind::text && it.text.starts_with(start)) {
                    page = p + 1;
                    return it;
                }
        page = 0;
        return {};
    }
};

TEST_F(EstimatingListWholeFit, EveryPageFitsItsPaper) {
    struct fitcase {
        const char* name;
        estfit_units units;
        bool weightlbs;
        bool compress;
        const char* grandtotal; // the label of the grand totals' total row
    };
    const fitcase cases[] = {
        // In kilograms each line weighs whole kilograms, as its row prints it: their sum.
        {"imperial, kilograms (the choices' first showing)", estfit_units::imperial, false, false, "Total 91.482 MTons"},
        {"imperial, pounds", estfit_units::imperial, true, false, "Total 100.837 Tons"},
        // Each metric line weighs whole kilograms (from its exact pounds, not whole pounds first).
        {"metric, kilograms", estfit_units::metric, false, false, "Total 86.948 MTons"},
        {"imperial, compressed, kilograms", estfit_units::imperial, false, true, "Total 91.482 MTons"},
    };
    for (const fitcase& c : cases) {
        SCOPED_TRACE(c.name);
        units(c.units);
        estchoices = estlistchoices{};
        estchoices.estweightlbs = c.weightlbs;
        estchoices.estcompress = c.compress;
        print(estfitlines(c.units));
        ASSERT_GE(VSPrinter().pagecount(), 3);
        EXPECT_EQ(faultsof(VSPrinter()), "");
        // The totals follow the list: the grand totals on the last page, under its heading.
        int page = 0;
        const print_item total = estfittext(c.grandtotal, page);
        EXPECT_EQ(total.text, c.grandtotal);
        EXPECT_EQ(page, VSPrinter().pagecount());
        // A text too wide for its room keeps its place and prints smaller; the others keep
        // the list font (preference line 13).
        EXPECT_EQ(total.x1, (5 + 1) * 144);
        EXPECT_LT(total.fontsize, estlistfontsize());
        const print_item footings = estfittext("FOOTINGS", page);
        EXPECT_EQ(footings.x1, (5 + 11) * 144);
        EXPECT_EQ(footings.fontsize, estlistfontsize());
        const print_item location = estfittext(trimvalue(job.Citystzip.str()), page);
        EXPECT_EQ(location.x1, 5 * 144);
        EXPECT_EQ(location.y1, 3 * 180 + 180);
        EXPECT_LT(location.fontsize, estlistfontsize());
        int heading = 0;
        estfittext("** TOTALS PAGE", heading);
        EXPECT_GT(heading, 1);
    }
}

} // namespace
} // namespace tlv::test
