// The line processor's own column branches typed through the grid: the quick commands of
// the Qty and Code columns, span/spacing counts, labor and coating codes, size-grades, bend
// types and classes, weights typed as lengths, and the recut shipping columns.
#include "barlistscreen/lineprocessor.h"

#include "barlistscreen/lineproc_fixture.h"

#include "barlist/line_fixture.h"
#include "barlist/stockqty.h"
#include "barlistscreen/frmbarlst.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "common/number.h"
#include "common/barsize.h"
#include "store/stocklap.h"
#include "common/formshow.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tlv {
namespace {

class lineproccolumns_test : public test::lineproc_screen {
  protected:
    std::vector<barline> three() {
        std::vector<barline> l(1);
        for (int i = 1; i <= 3; ++i) {
            barline b = test::bar("5", 10 * i);
            b.cutlen = 48 * i;
            b.mark = ("M" + std::to_string(i)).c_str();
            l.push_back(b);
        }
        return l;
    }
};

TEST_F(lineproccolumns_test, RepeatCommandsCopyTheLineAboveOrBelow) {
    struct repeat_case {
        int column;
        std::string text;
        std::int32_t at;
        std::int32_t qty;    // the line's quantity after the command
        std::int32_t number; // its line number
    };
    // Line 1 carries number 7 (as after an insert above it), line 3 number 3.
    const repeat_case cases[] = {
        {15, "LL", 2, 10, 8}, {15, "ll", 2, 10, 8}, {15, " LL", 2, 0, 2}, // a leading blank: not the command
        {15, "NL", 2, 30, 2}, {15, "NL", 3, 0, 3},                         // NL on the last line: not the command
        {15, "LL", 1, 0, 7},  {11, "LL", 2, 10, 8}, {11, " nl", 1, 20, 1}, // the Code column trims first
    };
    for (const auto& c : cases) {
        open(1, three());
        line(1).line = 7;
        type(c.at, c.column, c.text);
        EXPECT_EQ(line(c.at).qty, c.qty) << c.column << " '" << c.text << "' on " << c.at;
        EXPECT_EQ(line(c.at).line, c.number) << c.column << " '" << c.text << "' on " << c.at;
        screen.reset();
    }
}

TEST_F(lineproccolumns_test, CalculatorCommandsStartFromTheQuantityAtEntry) {
    open(1, three());
    std::int32_t seen = -1;
    lineproc_neighbours n;
    n.qtycalculator = [&] { seen = qtycalcresult; };
    n.steelareapctcalc = [&] { seen = 99; };
    install_lineproc_neighbours(n);
    type(2, 15, "Q"); // the calculator gives back what it was given
    EXPECT_EQ(seen, 20);
    EXPECT_EQ(line(2).qty, 20);
    n.qtycalculator = [&] { qtycalcresult = 33; };
    install_lineproc_neighbours(n);
    type(2, 15, "q");
    EXPECT_EQ(line(2).qty, 33);
    type(2, 15, "2X3");
    EXPECT_EQ(line(2).qty, 6);
    type(2, 15, "calc");
    EXPECT_EQ(seen, 99);
}

TEST_F(lineproccolumns_test, VaryGroupsSetAndCleared) {
    open(1, three());
    dialogs.expect_input("Starting Line Number", "2", std::string("Set Lines as a Vary Group"))
        .expect_input("Ending Line Number", "3");
    type(1, 15, "VSET");
    EXPECT_EQ(line(1).varygroup, 0);
    EXPECT_GE(line(2).varygroup, 1);
    EXPECT_LE(line(2).varygroup, 1000000);
    EXPECT_EQ(line(3).varygroup, line(2).varygroup);
    EXPECT_EQ(drive.errorsounds(), 0);

    dialogs.expect_input("Starting Line Number", "3", std::string("Set Lines as NOT a Vary Group"))
        .expect_input("Ending Line Number", "99999")
        .expect_message("99999 is past the last line a list can hold (32000)", vbOK);
    type(1, 15, "vsetx"); // a line past any list is refused, not read as 0
    EXPECT_NE(line(3).varygroup, 0);
    EXPECT_EQ(drive.errorsounds(), 1);
    dialogs.expect_input("Starting Line Number", "3", std::string("NOT a Vary Group")).expect_input("Ending", "3");
    type(1, 15, "VSETX");
    EXPECT_EQ(line(3).varygroup, 0);
    EXPECT_NE(line(2).varygroup, 0);
}

TEST_F(lineproccolumns_test, SpanAndSpacingCounts) {
    struct ss_case {
        int mode;
        int column;
        std::int32_t count;
        std::int32_t qty, req, times;
        int errors;
    };
    const ss_case cases[] = {
        {1, 15, 999, 999, 0, 0, 0}, {1, 15, 1000, 0, 0, 0, 1}, {1, 15, -3, 0, 0, 0, 1},
        {2, 8, 12, 10, 12, 0, 0},   {2, 4, 1000, 10, 0, 0, 1},  {3, 13, 7, 10, 0, 7, 0},
    };
    for (const auto& c : cases) {
        open(c.mode, three());
        lineproc_neighbours n;
        n.spanspacingcompute = [&](std::string&, std::int32_t& count, std::string& d) {
            count = c.count;
            d = "SPAN 10-0 AT 12";
            return true;
        };
        install_lineproc_neighbours(n);
        const int before = drive.errorsounds();
        type(1, c.column, "SS");
        EXPECT_EQ(line(1).qty, c.qty) << c.mode << " " << c.column << " " << c.count;
        EXPECT_EQ(line(1).req, c.req) << c.mode << " " << c.column << " " << c.count;
        EXPECT_EQ(line(1).times, c.times) << c.mode << " " << c.column << " " << c.count;
        EXPECT_EQ(drive.errorsounds() - before, c.errors) << c.mode << " " << c.column << " " << c.count;
        EXPECT_EQ(trimvalue(line(1).comment), c.mode == 1 ? "" : "SPAN 10-0 AT 12");
        screen.reset();
    }
    open(1, three()); // SS in the Rq column of barlisting is stored as a number
    type(1, 8, "SS");
    EXPECT_EQ(line(1).req, 0);
}

TEST_F(lineproccolumns_test, LaborAndCoatingCodes) {
    open(1, three());
    dialogs.expect_message("Labor Code Z  Not Found", vbOK);
    type(1, 2, "z");
    EXPECT_TRUE(isblank(line(1).lab.view()));
    EXPECT_TRUE(screen->cancelnextmove);
    screen->cancelnextmove = false;
    type(1, 2, "5");
    EXPECT_EQ(trimvalue(line(1).lab), "5");
    type(1, 3, "ga");
    EXPECT_EQ(trimvalue(line(1).ep), "GA");
    dialogs.expect_message("ZZ is Not a Valid EP Field entry\r\n\r\nPlease correct this entry!", vbOK,
                           std::string("ZZ is Invalid"));
    type(1, 3, "ZZ");
    EXPECT_TRUE(isblank(line(1).ep.view()));
    EXPECT_TRUE(screen->cancelnextmove);
    EXPECT_EQ(drive.errorsounds(), 2);
    EXPECT_EQ(dialogs.remaining(), 0u);
    screen.reset();

    cfg.parmline533 = true; // the coating moved to column 17 is checked there
    open(1, three());
    dialogs.expect_message("QQ is Not a Valid EP Field entry", vbOK);
    type(1, 17, "QQ");
    EXPECT_TRUE(isblank(line(1).ep.view()));
    EXPECT_EQ(dialogs.remaining(), 0u);
}

TEST_F(lineproccolumns_test, SizeGrades) {
    open(1, three());
    dialogs.expect_message("Material Code " + std::string(12, ' ') + " Not Found", vbOK);
    type(1, 16, "");
    EXPECT_TRUE(isblank(line(1).szgr.view()));
    EXPECT_TRUE(screen->cancelnextmove);
    type(2, 16, "k4"); // a key code becomes its material's code
    EXPECT_EQ(trimvalue(line(2).szgr), "4");
    EXPECT_EQ(dialogs.remaining(), 0u);
}

// A size typed as a number in estimating mode fills the Stock and Lap inputs of a function
// line from the stock-and-lap table, in the job's length unit: the table holds quarter inches
// for the imperial sizes and millimetres for the hard metric ones.
TEST_F(lineproccolumns_test, StockAndLapOfATypedSizeInTheJobsUnit) {
    struct unit_case {
        const char* what;
        bool hardmetric, imperial, metric;
        const char* size;
        std::int32_t stock, lap;
    };
    // 2880 quarter inches (60'-0) and 120 (30 in) for #5; 18000 mm and 750 mm for 16.
    const unit_case cases[] = {
        {"imperial sizes, imperial job", false, true, false, "5", 2880, 120},
        {"imperial sizes, metric job", false, false, true, "5", 18288, 762},
        {"hard metric sizes, imperial job", true, true, false, "16", 2835, 118},
        {"hard metric sizes, metric job", true, false, true, "16", 18000, 750},
    };
    test::put_material(4, "R", "H", "16", "16M BAR", 1.57).wtfactor = "L";
    formshowtargets().getfcnprompts = [](std::string&, std::int16_t& count, std::vector<std::string>& kinds,
                                         std::vector<std::string>& labels) {
        labels = {"", "Quantity", "Stock Length", "Lap Length"};
        kinds.assign(labels.size(), "L");
        count = 3;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stklaptable = {};
        app.hardmetricsizes = c.hardmetric;
        const std::int16_t slot = sizeslot(static_cast<std::int16_t>(val(c.size)));
        ASSERT_GE(slot, 1);
        stklaptable(slot, 1) = c.hardmetric ? 18000 : 2880;
        stklaptable(slot, 2) = c.hardmetric ? 750 : 120;
        std::vector<barline> l(1);
        barline beam = test::bar("6", 1); // the size typed differs from the stored one
        beam.code = "BEAM";
        l.push_back(beam);
        open(3, l);
        // The units as a job of that kind sets them once its list is open.
        app.hardmetricsizes = c.hardmetric;
        app.imperialsizes = !c.hardmetric;
        app.imperialmode = c.imperial;
        app.metricmode = c.metric;
        type(1, 16, c.size);
        EXPECT_EQ(line(1).dfinputs[2], c.stock);
        EXPECT_EQ(line(1).dfinputs[3], c.lap);
    }
    formshowtargets().getfcnprompts = nullptr;
    app.hardmetricsizes = false;
    app.imperialsizes = true;
}

TEST_F(lineproccolumns_test, BendTypes) {
    struct type_case {
        std::string typed;
        std::string stored;
    };
    const type_case cases[] = {{"51", "S1"}, {"519", "S19"}, {"627", "T27"}, {"60", "60"},
                               {"513", "513"}, {"t 1.", "T1"}, {".", "T9"}};
    for (const auto& c : cases) {
        std::vector<barline> l(1);
        l.push_back(test::bar("5", 1, "T9"));
        barline bent = test::bar("5", 2, "T1", "A48 B24 C12");
        bent.taglen = 400;
        bent.taglenentered = -1;
        l.push_back(bent);
        open(1, l);
        type(2, 21, c.typed);
        EXPECT_EQ(trimvalue(line(2).typ), c.stored) << c.typed;
        for (int d = 1; d <= 12; ++d) EXPECT_EQ(line(2).dim[d], 0) << c.typed << " dim " << d;
        screen.reset();
    }
    open(1, {barline{}, test::bar("5", 1)});
    type(1, 21, ".");
    EXPECT_TRUE(isblank(line(1).typ.view())); // nothing above to copy
}

TEST_F(lineproccolumns_test, ANewBendTypeKeepsOrClearsTheLengths) {
    barline bent = test::bar("5", 2, "ZZ8");
    bent.taglen = 400;
    bent.cutlen = 390;
    bent.taglenentered = -1;
    bent.cutlenentered = -1;
    open(1, {barline{}, bent});
    type(1, 21, "ZZ9");
    EXPECT_EQ(line(1).taglen, 0);
    EXPECT_EQ(line(1).cutlen, 0);
    screen.reset();

    cfg.parmline181 = true; // a tag length on the line is kept, as typed
    open(1, {barline{}, bent});
    type(1, 21, "ZZ9");
    EXPECT_EQ(line(1).taglen, 400);
    EXPECT_EQ(line(1).taglenentered, 1);
    EXPECT_EQ(line(1).cutlen, 0);
    screen.reset();

    cfg.parmline181 = false;
    cfg.parmline337 = true; // FB keeps both
    open(1, {barline{}, bent});
    type(1, 21, "fb");
    EXPECT_EQ(line(1).taglen, 400);
    EXPECT_EQ(line(1).cutlen, 390);
}

TEST_F(lineproccolumns_test, EstimatingBendClasses) {
    barline mlen = test::bar("5", 1);
    mlen.code = "MLEN";
    mlen.dfinputs[12] = 7;
    open(3, {barline{}, test::bar("5", 1), mlen});
    type(1, 21, "1");
    EXPECT_EQ(trimvalue(line(1).typ), "H");
    type(1, 21, "x"); // neither a digit of the scheme nor a class
    EXPECT_TRUE(isblank(line(1).typ.view()));
    EXPECT_EQ(drive.errorsounds(), 1);
    type(1, 21, "m"); // the cell is stored upper-cased before the translation
    EXPECT_EQ(trimvalue(line(1).typ), "M");
    type(2, 21, "2");
    EXPECT_EQ(trimvalue(line(2).typ), "L");
    EXPECT_EQ(line(2).dfinputs[12], 2);
    type(2, 21, "3");
    EXPECT_EQ(line(2).dfinputs[12], 2); // M leaves the input
}

TEST_F(lineproccolumns_test, WeightsTypedIntoTheLengthOfAnEstimateLine) {
    struct w_case {
        std::string szgr;
        std::string typed;
        std::int32_t taglen;
        int errors;
    };
    const w_case cases[] = {
        {"5", "W100", 4602, 0}, {"5", "w100k", 10146, 0},
        {"6", "W100", 480, 1}, // no weight a foot: the error sound, the length stays
    };
    for (const auto& c : cases) {
        barline b = test::bar(c.szgr, 1);
        b.taglen = 480;
        open(3, {barline{}, b});
        const int before = drive.errorsounds();
        type(1, 18, c.typed);
        EXPECT_EQ(line(1).taglen, c.taglen) << c.szgr << " " << c.typed;
        EXPECT_EQ(drive.errorsounds() - before, c.errors) << c.szgr << " " << c.typed;
        screen.reset();
    }
    curjobline.lenim = "M";
    open(3, {barline{}, test::bar("5", 1)});
    type(1, 18, "W100");
    EXPECT_EQ(line(1).taglen, 29223);
}

TEST_F(lineproccolumns_test, RecutColumnsKeepEachOtherConsistent) {
    barline b = test::bar("5", 4);
    b.k9 = 3;
    b.rcshoplen = 96;
    b.rccode = "I";
    open(1, {barline{}, b, b});
    type(1, 41, "r");
    EXPECT_EQ(trimvalue(line(1).rccode), "R");
    EXPECT_EQ(line(1).k9, 0);
    EXPECT_EQ(line(1).rcshoplen, 0);
    type(1, 42, "0");
    EXPECT_EQ(trimvalue(line(1).rccode), "I");
    type(2, 41, "I");
    EXPECT_EQ(line(2).k9, 3);
    EXPECT_EQ(line(2).rcshoplen, 96);
}

} // namespace
} // namespace tlv
