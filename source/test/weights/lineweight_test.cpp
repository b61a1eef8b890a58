#include "weights/lineweight.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

// A #5 bar of 1.043 pounds a foot, and a line of ten 10-foot bars of it.
barline ten_bars() {
    test::put_material(1, "R", "", "#5", "", 1.043).wtfactor = "L";
    barline line;
    line.szgr = "#5";
    line.qty = 10;
    line.taglen = 480;
    return line;
}

constexpr const char* markup_file = "C:\\TALVERN\\SYSTEM\\misc\\markuppersize.txt";

} // namespace

TEST(Lineweight, PlainLinesWeighTheirMaterial) {
    barline line = ten_bars();
    EXPECT_DOUBLE_EQ(lineweight(line), 104); // 104.3 + 0.5, rounded down
    EXPECT_DOUBLE_EQ(lineweightplain(line), 104);
    // Metric lengths: 3048 mm are 480 quarter inches.
    app.metricmode = true;
    app.imperialmode = false;
    line.taglen = 3048;
    // A metric line keeps its exact pounds (its kilograms are rounded where they print).
    EXPECT_DOUBLE_EQ(lineweight(line), 10 * 3048 * 0.15748 / 48 * 1.043);
    app.metricmode = false;
    app.imperialmode = true;
    line.taglen = 480;

    // A code that is no function code is cleared from the line.
    line.code = "xyz";
    EXPECT_DOUBLE_EQ(lineweight(line), 104);
    EXPECT_TRUE(trimvalue(line.code).empty());
    // A size that names no material weighs 0; an accessory line its own pounds.
    barline unknown = line;
    unknown.szgr = "#9";
    EXPECT_DOUBLE_EQ(lineweight(unknown), 0);
    barline acc;
    acc.szgr = "ACC";
    acc.acclbs = 25;
    EXPECT_DOUBLE_EQ(lineweight(acc), 25);
    // Quantity and pack materials.
    test::put_material(2, "A", "", "CHAIR", "", 0.25).wtfactor = "Q";
    barline chairs;
    chairs.szgr = "CHAIR";
    chairs.qty = 9;
    EXPECT_DOUBLE_EQ(lineweight(chairs), 2); // 2.25 + 0.5
    cfg.parmline614 = 2;
    EXPECT_DOUBLE_EQ(lineweight(chairs), 3); // 2.25 + 0.99999999
}

// An imperial line whose weight is an exact half pound rounds up, as the rule floor(x + 0.5)
// says: the figures are worked in whole units, not in binary fractions that fall just short
// (10 x 11'-8" x 2.670 lb is 311.5 lb, which binary arithmetic makes 311.49999...).
TEST(Lineweight, AnExactHalfPoundRoundsUp) {
    struct tcase {
        const char* name;
        const char* factor;
        double perunit;
        std::int32_t qty;
        std::int32_t taglen; // quarter inches
        double weight;
        double upward;       // with preference line 614 at 2 (0.99999999 added)
    };
    const tcase cases[] = {
        {"B17 #8, 10 bars of 11'-8\"", "L", 2.670, 10, 560, 312, 312},
        {"#4, 3 bars of 1'-0\" at 0.5 lb a foot", "L", 0.5, 3, 48, 2, 2},
        {"#5, 10 bars of 10'-0\"", "L", 1.043, 10, 480, 104, 105},
        {"#8, 1 bar of 0'-9\" (exactly 2.0025 lb)", "L", 2.670, 1, 36, 2, 3},
        {"#6, 7 bars of 3'-1 1/4\" (32.637 lb)", "L", 1.502, 7, 149, 33, 33},
        {"chairs of 0.7 lb, 45 pieces (31.5 lb)", "Q", 0.7, 45, 0, 32, 32},
        {"chairs of 0.25 lb, 10 pieces", "Q", 0.25, 10, 0, 3, 3},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.name);
        test::put_material(1, "R", "", "#8", "", c.perunit).wtfactor = c.factor;
        barline line;
        line.szgr = "#8";
        line.qty = c.qty;
        line.taglen = c.taglen;
        cfg.parmline614 = 0;
        EXPECT_DOUBLE_EQ(lineweight(line), c.weight);
        cfg.parmline614 = 2;
        EXPECT_DOUBLE_EQ(lineweight(line), c.upward);
    }
    cfg.parmline614 = 0;
}

TEST(Lineweight, RecutLinesWeighWhatIsShipped) {
    barline line = ten_bars();
    line.rccode = "I";
    line.rcshoplen = 240;
    line.k9 = 3;
    EXPECT_DOUBLE_EQ(lineweight(line), 104) << "recutting not in use";
    cfg.hidelenmode = true;
    EXPECT_DOUBLE_EQ(lineweight(line), 16); // 3 x 5 feet x 1.043 = 15.6
    line.rccode = "R";
    EXPECT_DOUBLE_EQ(lineweight(line), 0);
}

TEST(Lineweight, FunctionCodeLinesWeighTheirGeneratedBars) {
    barline grid = ten_bars();
    grid.code = "gr";
    install_fcnweight_generator([](const barline& l, bool imperial) { return imperial ? l.dfinputs[1] * 2.0 : -1; });
    grid.dfinputs[1] = 50;
    EXPECT_DOUBLE_EQ(lineweight(grid), 0) << "outside estimating mode";
    EXPECT_EQ(grid.code.str(), "GRIX");
    app.estimatingmode = true;
    EXPECT_DOUBLE_EQ(lineweight(grid), 100);
    install_fcnweight_generator(nullptr);
    EXPECT_DOUBLE_EQ(lineweight(grid), 0);
    EXPECT_EQ(lineweightknown(grid, true), std::nullopt) << "not computed without the generator";
    EXPECT_EQ(lineweightmarkupknown(grid), std::nullopt);
    app.estimatingmode = false;
    EXPECT_EQ(lineweightknown(grid, true), 0.0) << "outside estimating mode 0 is the weight";
    barline bars = ten_bars();
    EXPECT_EQ(lineweightknown(bars, true), 104.0);
}

TEST(Lineweight, TheBarsOfAFunctionLineComeFromTheInstalledGenerator) {
    barline grid;
    grid.code = "GRID";
    std::vector<barline> bars(3);
    double weight = 5;
    EXPECT_FALSE(fcngeneratebarlines(grid, bars, weight).built);
    EXPECT_EQ(bars.size(), 1u);
    EXPECT_EQ(weight, 0);
    install_fcnbars_generator([](const barline&, std::vector<barline>& out, double& w) {
        out.push_back(ten_bars());
        w = 2;
        return fcnbars_outcome{true, 0, 1};
    });
    EXPECT_TRUE(fcngeneratebarlines(grid, bars, weight).complete());
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[1].qty, 10);
    EXPECT_EQ(weight, 2);
}

// A percentage of the mark-up file is read whole and must be one the general mark-up (line 67,
// above 0 and at most 99) would take: any other is named and the size takes line 67's, never a
// weight below 0, of 0, of a hundred million pounds or one that is not finite.
TEST(Lineweight, MarkupPercentagesLine67WouldNotTakeAreNamed) {
    const struct {
        const char* line;
        double factor; // of the weight of ten 10-ft #5 bars
        const char* said; // "" when nothing is said
    } cases[] = {
        {"5,10", 1.10, ""},
        {"\xEF\xBB\xBF" "5,10", 1.10, ""}, // saved as UTF-8 with its byte-order mark
        {"5,99", 1.99, ""},
        {"5,-250", 1.05, "the plain percentage -250 is below 0"},
        {"5,-100", 1.05, "the plain percentage -100 is below 0"},
        {"5,99999999", 1.05, "the plain percentage 99999999 is more than 99"},
        {"5,1e400", 1.05, "the plain percentage 1e400 is not a number"},
        {"5,12abc", 1.05, "the plain percentage 12abc is not a number"},
        {"5x,20", 1.05, "the size 5x is not a number"},
        {"5,20,-3", 1.20, "the epoxy percentage -3 is below 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        reset_all_state();
        temp_drive drive;
        cfg.scrappercent = 5;
        drive.write_file(markup_file, std::string(c.line) + "\r\n");
        barline line = ten_bars();
        const double w = lineweight(line);
        EXPECT_DOUBLE_EQ(w, 104);
        scripted_dialogs dialogs;
        if (*c.said)
            dialogs.expect_message("line 1 \"" + std::string(c.line) + "\" (" + c.said + ")", vbOK,
                                   std::string("Weight Mark-up File"));
        EXPECT_DOUBLE_EQ(lineweightmarkup(line), c.factor * w);
    }
}

TEST(Lineweight, MarkupPerSize) {
    temp_drive drive;
    drive.write_file(markup_file, "6,3.5,5\r\n7,4\r\nno comma here\r\n21,50,50\r\n8,0,0\r\n 5 , 2.5 , x\r\n");
    test::put_material(1, "R", "", "#6", "", 1.5).wtfactor = "L";
    test::put_material(2, "R", "", "#8", "", 2.67).wtfactor = "L";
    test::put_material(3, "R", "", "#7", "", 2.044).wtfactor = "L";
    auto line_of = [](const char* size, const char* coating = "") {
        barline l;
        l.szgr = size;
        l.qty = 100;
        l.taglen = 480;
        l.ep = coating;
        return l;
    };
    barline six = line_of("#6");
    const double w = lineweight(six);
    EXPECT_DOUBLE_EQ(lineweightmarkup(six), w) << "no mark-up while scrappercent is 0";
    EXPECT_FALSE(wtmarkupon);

    cfg.scrappercent = 2;
    {
        // The epoxy percentage x is no number: said once, and line 67's mark-up is used for it.
        scripted_dialogs dialogs;
        dialogs.expect_message("line 6 \"5 , 2.5 , x\" (the epoxy percentage x is not a number)", vbOK,
                               std::string("Weight Mark-up File"));
        EXPECT_DOUBLE_EQ(lineweightmarkup(six), 1.035 * w);
    }
    EXPECT_TRUE(wtmarkupon);
    barline epoxy = line_of("#6", "E");
    EXPECT_DOUBLE_EQ(lineweightmarkup(epoxy), 1.05 * w);
    barline seven = line_of("#7", "E");
    EXPECT_DOUBLE_EQ(lineweightmarkup(seven), 1.04 * lineweight(seven)) << "no epoxy value: the plain one";
    barline eight = line_of("#8");
    EXPECT_DOUBLE_EQ(lineweightmarkup(eight), 1.02 * lineweight(eight)) << "both 0: scrappercent";
    EXPECT_DOUBLE_EQ(wtmarkuppersize[5][0], 2.5);
    EXPECT_DOUBLE_EQ(wtmarkuppersize[5][1], 0);
    // An epoxy release takes the epoxy value for every line.
    currelline.Matcode = "EP";
    EXPECT_DOUBLE_EQ(lineweightmarkup(six), 1.05 * w);
    currelline.Matcode = "";
    // The file is read once a run.
    drive.write_file(markup_file, "6,50\r\n");
    EXPECT_DOUBLE_EQ(lineweightmarkup(six), 1.035 * w);
    cfg.scrappercent = 100;
    EXPECT_DOUBLE_EQ(lineweightmarkup(six), w);
}

TEST(Lineweight, MultiplierAndWeightRounding) {
    barline line;
    line.req = 2;
    line.estmult = 0.75f;
    line.plusminus = "-";
    EXPECT_DOUBLE_EQ(linemultiplier(line), -1.5);
    EXPECT_DOUBLE_EQ(linemultiplier(barline{}), 1);

    EXPECT_DOUBLE_EQ(roundlenforwt(10.3, 13, false), 9.8);
    cfg.parmline295 = true;
    EXPECT_DOUBLE_EQ(roundlenforwt(10.3, 13, false), 10.3);
    cfg.parmline295 = false;
    cfg.roundlengths2 = true;
    struct { double value; std::int32_t length; double out; } cases[] = {
        {10.3, 13, 10}, {10.3, 14, 9}, {10.3, 15, 10}, {10.3, 12, 10}, {10.3, -13, 10}};
    for (auto c : cases) EXPECT_DOUBLE_EQ(roundlenforwt(c.value, c.length, false), c.out) << c.length;
    cfg.roundlengths2 = false;
    EXPECT_DOUBLE_EQ(roundlenforwt(0.2, 0, false), 0);
    EXPECT_DOUBLE_EQ(roundlenforwt(0.2, 0, true), -0.3);
    cfg.parmline593 = 2;
    EXPECT_DOUBLE_EQ(roundlenforwt(0.2, 0, false), -0.3);
}
