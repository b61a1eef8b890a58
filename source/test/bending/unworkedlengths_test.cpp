// Lengths the engine cannot work out. A dimension, a tag length or a cut length that a bend
// type's formulas give below 0 (a leg H - O/2 of S12 below 0, an arc shorter than its chord, a
// run of loops shorter than nothing, bend deductions longer than the bar) is no length: the line
// keeps a tag and cut length of 0, the line check says why when the line is left, it weighs
// nothing and no total carries it. At the installation a first start writes, in an imperial job
// (#4) and a metric one (15M, the dimensions in millimetres).
#include "barlist/bendletters.h"
#include "barlist/linecheck.h"
#include "barlist/linepredicates.h"
#include "barlistscreen/linerangetotals.h"
#include "barlistscreen/rangetotals.h"
#include "bending/bendtypecodes.h"
#include "bending/linelength.h"
#include "common/dimletters.h"
#include "common/materials.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/matline.h"
#include "store/totalschart.h"
#include "weights/chartreports.h"
#include "support/default_answers.h"
#include "support/temp_drive.h"
#include "tags/tagrecord_fixture.h"
#include "weights/lineweight.h"
#include "weights/totalsengine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace tlv::test {
namespace {

constexpr std::string_view lineletters = "ABCDEFGJOHKR";

class UnworkedLengths : public ::testing::Test {
  protected:
    temp_drive drive{"C", temp_drive::fill::install};
    default_answers boxes;

    void job(bool metric) { installationjob(metric); }

    // Line 7 of 12 bars of the type, the dimensions "A48 O96" in quarter inches (millimetres,
    // 6.35 a quarter, in a metric job), its lengths worked out as the bar list works them out.
    static barline line(const std::string& type, std::string_view dims, bool metric) {
        barline l{};
        l.line = 7;
        l.qty = 12;
        l.szgr = metric ? "15M" : "4";
        l.typ = type;
        l.mark = "M7";
        eachdim(dims, [&](std::size_t, char letter, long value) {
            l.dim[dimletterposition(std::string_view(&letter, 1))] =
                static_cast<std::int32_t>(metric ? std::lround(value * 6.35) : value);
        });
        bool bad = false;
        calctagcutlen(l, bad, false, 0);
        return l;
    }
};

// Over every bend type the engine knows and a table of dimension sets (small and large, some
// missing), as the bar list types them: no length ever comes out below 0, a line with a
// dimension of its type below 0 keeps no length, and a line without a length weighs nothing,
// is named as one whose length cannot be worked out and says why.
TEST_F(UnworkedLengths, NoBendTypeKeepsALengthBelowZero) {
    std::vector<std::string> faults;
    auto fault = [&faults](std::string text) {
        if (faults.size() < 40) faults.push_back(std::move(text));
    };
    const std::vector<std::string> types = builtinbendtypecodes();
    ASSERT_GT(types.size(), 360u);
    for (const bool metric : {false, true}) {
        job(metric);
        std::mt19937 rng(140);
        std::uniform_int_distribution<long> large(0, 960), small(0, 60);
        int refused = 0;
        for (const std::string& type : types) {
            const std::string used = bendtypedimletters(type);
            for (int k = 0; k < 48; ++k) {
                std::string dims;
                for (const char letter : lineletters) {
                    if (used.find(letter) == std::string::npos) continue;
                    const long v = rng() % 4 == 0 ? 0 : (k % 3 == 0 ? small(rng) : large(rng));
                    if (v != 0) dims += std::string(1, letter) + std::to_string(v) + " ";
                }
                const barline l = line(type, dims, metric);
                const std::string where = type + (metric ? " mm " : " in ") + dims;
                if (l.taglen < 0 || l.cutlen < 0)
                    fault(where + ": tag " + std::to_string(l.taglen) + " cut " + std::to_string(l.cutlen));
                bool below = false;
                for (std::int16_t n = 1; n <= 12; ++n) below = below || (l.dim[n] < 0 && bendtypeusesletter(type, n));
                if (below && (l.taglen != 0 || l.cutlen != 0)) fault(where + ": a dimension below 0 and a length");
                if (l.taglen != 0 || l.cutlen != 0) continue;
                ++refused;
                barline weighed = l;
                if (!isunworkedline(l)) fault(where + ": no length, and not named as such");
                if (lineweight(weighed) != 0) fault(where + ": no length, and a weight");
                if (lengthnotworkedout(l).empty()) fault(where + ": no length, and no reason");
            }
        }
        EXPECT_GT(refused, 1000) << (metric ? "metric" : "imperial");
    }
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

// Dimensions that make a leg, an offset or a length of the type's formulas below 0: the line
// keeps no length, the line check says it cannot be worked out and why when the line is left,
// and beside a line of 10 bars of 20 feet no total holds its bars' weight.
TEST_F(UnworkedLengths, RefusedWithTheReasonAndInNoTotal) {
    const std::string notype = "its bend type gives no tag length from these dimensions";
    struct tcase {
        const char* name;
        const char* type;
        const char* dims;
        std::string reason;
        const char* warning; // the type's own warning the reason comes with, or ""
    };
    const tcase cases[] = {
        // H 9" below half of O 2-0: the legs H - O/2 of the half circle are below 0.
        {"S12 H below half of O", "S12", "A48 B192 G48 O96 H36 K48 R120", notype, "Please Check H and K"},
        {"S16 K below half of O", "S16", "A48 B192 G48 O96 H48 K36 R120", notype, "Please Check H and K"},
        {"S11 H below half of O", "S11", "A48 G48 O96 H36", notype, ""},
        // The run O - D - E (+ E) of the loops is below 0.
        {"S4B run below 0", "S4B", "C57 D20 E50 F39 G51 J3 O25 R28", notype, ""},
        {"S4C run below 0", "S4C", "A4 D52 E46 F36 J1 O4", notype, ""},
        {"15 run below 0", "15", "A39 B21 C60 D12 F17 G32 J1 O35 H22 R23", notype, ""},
        {"3B run below 0", "3B", "C31 D41 F20 G32 J1 O32 H17 K8 R34", notype, ""},
        // O - H, the two legs of T42, below 0.
        {"T42 O below H", "T42", "O48 H96 K24", notype, ""},
        // Arcs shorter than their chords, and an offset run out of its triangle.
        {"9 arc shorter than its chord", "9", "B40 O58 H50", "its dimension H comes out below 0", ""},
        {"9D K below 0", "9D", "A3 B52 G50 J16 H22 R6", "its dimension K comes out below 0", ""},
        {"81 O below 0", "81", "B1 C55 D55 R5", "its dimension O comes out below 0", ""},
        {"S25 O below 0", "S25", "B417 D848 J366 O8 H589 K773 R532", "its dimension O comes out below 0", ""},
        {"T3F H below 0", "T3F", "A789 C885 G457 O781", "its dimension H comes out below 0", ""},
        // The bends of a bar of 1 inch take more than the bar.
        {"17 deductions longer than the bar", "17", "B4 D4", "its bend deductions come out longer than its tag length", ""},
    };
    for (const bool metric : {false, true}) {
        job(metric);
        barline good{};
        good.qty = 10;
        good.szgr = metric ? "15M" : "4";
        good.taglen = metric ? 6096 : 960;
        good.cutlen = good.taglen;
        barline weighed = good;
        const double goodweight = lineweight(weighed);
        ASSERT_GT(goodweight, 0);
        for (const tcase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (metric ? " (metric)" : ""));
            barline l = line(c.type, c.dims, metric);
            EXPECT_EQ(l.taglen, 0);
            EXPECT_EQ(l.cutlen, 0);
            EXPECT_EQ(lengthnotworkedout(l), c.reason);
            EXPECT_TRUE(isunworkedline(l));

            boxes.shown.clear();
            bool haserror = false, changed = false;
            checkbarlistline(l, 7, true, haserror, false, changed);
            EXPECT_TRUE(haserror);
            int said = 0;
            for (const std::string& text : boxes.shown)
                if (text.find("The length of this line cannot be worked out: " + c.reason) != std::string::npos) {
                    ++said;
                    if (*c.warning) {
                        EXPECT_NE(text.find(c.warning), std::string::npos) << text;
                    }
                }
            EXPECT_EQ(said, 1) << "said once, when the line is left";

            barline w = l;
            EXPECT_EQ(lineweight(w), 0);
            const std::vector<barline> lines = {barline{}, good, l};
            totals_chart chart;
            chart_options options = currentchartoptions(false);
            options.countunworked = true;
            const chart_outcome out = totalschartfromlines(lines, chart, options);
            EXPECT_EQ(out.unworked, 1);
            const double factor = metric ? 0.4536 : 1.0;
            EXPECT_DOUBLE_EQ(chart(matcount, 5, 2, 1, 1), wholeweight(goodweight * factor))
                << "the good line's weight alone";
            EXPECT_EQ(chart(matcount, 5, 1, 1, 1), 22) << "both lines' bars counted";
        }
    }
}

// A list stored before such lengths were refused holds them as they came out: a tag length of
// 0 and a cut length of -8 (an S12 with H below O/2), or a tag length of -3024 (S4B). Such a line is
// one whose length cannot be worked out wherever it is read, and weighs nothing.
TEST_F(UnworkedLengths, AStoredLengthBelowZeroIsNoLength) {
    job(false);
    barline s12 = line("S12", "A48 B192 G48 O96 H36 K48 R120", false);
    s12.cutlen = -8;
    barline s4b = line("S4B", "C57 D20 E50 F39 G51 J3 O25 R28", false);
    s4b.taglen = s4b.cutlen = -3024;
    barline straight{};
    straight.qty = 3;
    straight.szgr = "4";
    straight.taglen = -96;
    for (barline* l : {&s12, &s4b, &straight}) {
        SCOPED_TRACE(trimvalue(l->typ));
        EXPECT_TRUE(holdslengthbelowzero(*l));
        EXPECT_TRUE(isunworkedline(*l));
        EXPECT_EQ(lineweight(*l), 0);
    }
    EXPECT_EQ(lengthnotworkedout(s12), "its bend type gives no tag length from these dimensions");
}

// The totals the bar-list screen shows (Total Wt, the Totals Chart, an estimate's Total
// Weight) leave the lines whose length cannot be worked out out of their weights and say how
// many they left out, above figures that are those of the other lines alone.
TEST_F(UnworkedLengths, ScreenTotalsSayTheLinesTheyLeaveOut) {
    const std::string note = "NOT COMPUTED: 2 lines whose length cannot be worked out (in no weight total)";
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        job(metric);
        app.barlistingmode = true;
        barline good{};
        good.line = 1;
        good.qty = 10;
        good.szgr = metric ? "15M" : "4";
        good.taglen = metric ? 6096 : 960;
        good.cutlen = good.taglen;
        const std::vector<barline> lines = {barline{}, good, line("S12", "A48 B192 G48 O96 H36 K48 R120", metric),
                                            line("T42", "O48 H96 K24", metric)};
        ASSERT_TRUE(isunworkedline(lines[2]));
        ASSERT_TRUE(isunworkedline(lines[3]));
        const std::vector<barline> goodonly = {barline{}, good};

        // Total Wt: the note above the weight of the good line alone.
        std::string result, alone;
        boxes.shown.clear();
        linerangetotals(false, goodonly, alone, "R1");
        ASSERT_FALSE(boxes.shown.empty());
        const std::string goodbox = boxes.shown.front();
        EXPECT_EQ(goodbox.find("NOT COMPUTED"), std::string::npos) << goodbox;
        boxes.shown.clear();
        linerangetotals(false, lines, result, "R1");
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.front(), note + "\r\n\r\n" + goodbox);

        // The Totals Chart: the note under the titles, the rows those of the good line.
        ASSERT_TRUE(totalschartreport(goodonly, false));
        const std::string goodchart = drive.read_file(cfg.temptxtpath);
        ASSERT_TRUE(totalschartreport(lines, false));
        EXPECT_EQ(drive.read_file(cfg.temptxtpath), note + "\r\n" + goodchart);

        // An estimate's Total Weight says it before its figures.
        app.barlistingmode = false;
        app.estimatingmode = true;
        boxes.shown.clear();
        estimatetotalweight(lines);
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.front().rfind(note + "\r\n\r\n", 0), 0u) << boxes.shown.front();
        app.estimatingmode = false;
    }
}

// Lines that a tag length and a weight were once made for while their cut length could not be
// worked out (0, and no word of why): 9FX with J 1,193 arcs and SPR with turns in the hundreds
// in a metric job (their bend deductions do not fit), SP with D of 4 inches (no whole turn)
// in an imperial one. Each keeps no length, weighs nothing and is named, with its reason, when
// the line is left.
TEST_F(UnworkedLengths, LinesWhoseCutLengthCannotBeWorkedOutAreRefusedWithTheReason) {
    struct tcase {
        const char* name;
        bool metric;
        const char* type;
        const char* dims; // millimetres in a metric job, quarter inches in an imperial one
        const char* reason;
    };
    const tcase cases[] = {
        {"9FX J 1193", true, "9FX", "A300 B200 C150 D100 E300 J1193",
         "its bend deductions cannot be worked out from these dimensions (2386 bends)"},
        {"SPR turns in the hundreds", true, "SPR", "A300 B300 C100 D300 F300 J300",
         "its bend deductions cannot be worked out from these dimensions (1500 bends)"},
        {"SP D 4 inches", false, "SP", "B96 C24 D16", "its turns D come out below one (a turn is typed as 1'-0\" in D)"},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.name);
        job(c.metric);
        barline l{};
        l.line = 7;
        l.qty = 12;
        l.szgr = c.metric ? "15M" : "4";
        l.typ = c.type;
        l.mark = "M7";
        eachdim(c.dims, [&](std::size_t, char letter, long value) {
            l.dim[dimletterposition(std::string_view(&letter, 1))] = static_cast<std::int32_t>(value);
        });
        bool bad = false;
        calctagcutlen(l, bad, false, 0);
        EXPECT_EQ(l.taglen, 0);
        EXPECT_EQ(l.cutlen, 0);
        EXPECT_EQ(lengthnotworkedout(l), c.reason);
        EXPECT_TRUE(isunworkedline(l));
        barline weighed = l;
        EXPECT_EQ(lineweight(weighed), 0);
        boxes.shown.clear();
        bool haserror = false, changed = false;
        checkbarlistline(l, 7, true, haserror, false, changed);
        bool said = false;
        for (const std::string& text : boxes.shown)
            said = said || text.find(std::string("The length of this line cannot be worked out: ") + c.reason) !=
                               std::string::npos;
        EXPECT_TRUE(said);
    }
}

} // namespace
} // namespace tlv::test
