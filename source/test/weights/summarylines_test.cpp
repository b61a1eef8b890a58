// The accessories text of a line and the labour codes summary of a line range.
#include "weights/summarylines.h"

#include "barlist/line_fixture.h"
#include "common/material_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "common/dates.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// The state is reset on both sides of each test because the tests set global modes and preferences
// that would otherwise reach the next one.
class summarylines : public ::testing::Test {
  protected:
    summarylines() { reset_all_state(); }
    ~summarylines() override { reset_all_state(); }

    // The 150 pounds are the weight of the whole line, not of one piece: the text prints them
    // unchanged beside a quantity of 12.
    static barline chairs() {
        barline line = bar("ACC", 12);
        line.accunits = "EA";
        line.accdesc = "CHAIRS";
        line.acclbs = 150;
        return line;
    }
};

TEST_F(summarylines, AccessoryTextForms) {
    const barline line = chairs();
    // Kilograms appear only when jobunits is set and the job is metric; with jobunits off a metric
    // job still prints 150 LBS. The tag form drops both the heading and the quantity, and the
    // indented form replaces the heading with blanks before each part.
    const struct {
        bool jobunits, showweight, tagform, metricjob, indent;
        const char* text;
    } cases[] = {
        {true, true, false, false, false, "Accessories:  12 EA CHAIRS  (150 LBS)"},
        {true, false, false, false, false, "Accessories:  12 EA CHAIRS"},
        {true, false, true, false, false, " EA CHAIRS"},                    // the tag run's plain form
        {true, true, false, true, false, "Accessories:  12 EA CHAIRS  (68 KG)"}, // 150 x 0.4536 = 68.04
        {false, true, false, true, false, "Accessories:  12 EA CHAIRS  (150 LBS)"},
        {true, false, false, false, true, "        12        EA        CHAIRS"},
    };
    for (const auto& c : cases) {
        // The two mode flags are kept opposite by hand, as nothing here derives one from the
        // other.
        app.metricmode = c.metricjob;
        app.imperialmode = !c.metricjob;
        cfg.parmline612 = c.indent;
        EXPECT_EQ(accessorylinetext(line, c.jobunits, c.showweight, c.tagform), c.text) << c.text;
    }
}

TEST_F(summarylines, LabourCodesOnceEachInOrder) {
    put_material(1, "L", "", "TH", "THREADED");
    put_material(2, "L", "", "CP", "COUPLER");
    std::vector<barline> lines(6);
    lines[1].lab = "TH";
    lines[2].lab = "CP";
    // Codes are compared without regard to case, so "th" is the TH already listed and adds
    // nothing. The order is that of first appearance: TH, then CP.
    lines[3].lab = "th";
    lines[5].lab = "CP";
    EXPECT_EQ(threadlaborsummary(lines, 1, 5), "THREADING/LABOR:  TH = THREADED,  CP = COUPLER");
    EXPECT_EQ(threadlaborsummary(lines, 4, 99), "THREADING/LABOR:  CP = COUPLER"); // past the end: skipped
    // A range without any code gives an empty text, not the heading alone.
    EXPECT_EQ(threadlaborsummary(lines, 4, 4), "");
}

} // namespace
} // namespace tlv::test

namespace tlv::test {
namespace {

class summarybars : public ::testing::Test {
  protected:
    summarybars() {
        reset_all_state();
        cfg.stockweightsummary = false; // no stock weight part: the bar texts alone
    }
    ~summarybars() override { reset_all_state(); }

    // No bend type is given, which makes the bar straight; its length is the tag length.
    static barline straight(std::string_view size, std::int32_t taglen, std::string_view mark = "") {
        barline b = bar(size, 1);
        b.taglen = taglen;
        b.mark = mark;
        return b;
    }
    // The dimensions are a letter and a length each, such as "A3000 O2880". The tag length stays 0
    // unless a case gives one, so that a result can come only from the dimensions.
    static barline bent(std::string_view size, std::string_view typ, std::string_view dims, std::int32_t taglen = 0) {
        barline b = bar(size, 1, typ, dims);
        b.taglen = taglen;
        return b;
    }
};

TEST_F(summarybars, LongestBarScanRules) {
    // Each list's longest bar as longestbarsummary names it (imperial job, quarter inches).
    const struct {
        // Lengths print as feet, inches and a last character for the quarter inches, blank when
        // there are none: 2881 is 60-001, 2880 is "60-00 " and 4 is "-01 ". The straight bars of
        // 2881 and 2879 lie one quarter inch either side of O2880, which proves that O is compared
        // and the longer A3000 is not.
        const char* what;
        std::vector<barline> lines;
        const char* text;
    } cases[] = {
        {"special types never count",
         {barline{}, bent("5", "SP", "A4000", 4000), bent("5", "SPS", "A4000"), bent("5", "SPR", "A4000"),
          bent("5", "T99", "A4000"), straight("4", 480)},
         "Longest bar is:  size 4, Straight, 10-00 "},
        {"only special types", {barline{}, bent("5", "SP", "A4000", 4000), bent("5", "T99", "A900")}, ""},
        {"O of 60'-0 wins over a longer A", {barline{}, bent("6", "17", "A3000 O2880"), straight("4", 2881)},
         "Longest bar is:  size 4, Straight, 60-001"},
        {"O taken before A", {barline{}, bent("6", "17", "A3000 O2880"), straight("4", 2879)},
         "Longest bar is:  size 6, type 17 , 60-00 "},
        {"the earlier of equals", {barline{}, straight("4", 480), straight("5", 480)},
         "Longest bar is:  size 4, Straight, 10-00 "},
        {"FB without dimensions takes its tag length", {barline{}, bent("5", "FB", "", 600), straight("4", 599)},
         "Longest bar is:  size 5, type FB , 12-06 "},
        {"another bent type without dimensions counts 0", {barline{}, bent("5", "2", "", 600), straight("4", 4)},
         "Longest bar is:  size 4, Straight,   -01 "},
        {"no lines", {barline{}}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(longestbarsummary(c.lines, "", false), c.text) << c.what;
}

// With preference line 15 (lengths rounded to the inch where they print) a straight bar's
// length reads as the list's rows print it: 60'-0 1/4" as 60-00, 25'-8 1/2" as 25-09; a bent
// bar's dimension is printed as it is.
TEST_F(summarybars, TheLongestBarIsPrintedAsItsRowIs) {
    cfg.roundlengths = true;
    // An empty longbar text means that the second summary is not checked for that case.
    const struct {
        std::vector<barline> lines;
        const char* longest;
        const char* longbar;
    } cases[] = {
        {{barline{}, straight("4", 2881)}, "Longest bar is:  size 4, Straight, 60-00 ", "Long bar is:  size #4, Str, 60-00"},
        {{barline{}, straight("5", 1234)}, "Longest bar is:  size 5, Straight, 25-09 ", "Long bar is:  size #5, Str, 25-09"},
        {{barline{}, bent("6", "17", "O2881")}, "Longest bar is:  size 6, type 17 , 60-001", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(longestbarsummary(c.lines, "", false), c.longest);
        if (*c.longbar) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test and whatever follows the length is left open.
            EXPECT_EQ(longbarsummary(c.lines, true, true, "", false).rfind(c.longbar, 0), 0u)
                << longbarsummary(c.lines, true, true, "", false);
        }
    }
    // The same 2881 line shows its quarter inch again, so the rounding belongs to the printing and
    // leaves the line's length alone.
    cfg.roundlengths = false;
    EXPECT_EQ(longestbarsummary({barline{}, straight("4", 2881)}, "", false), "Longest bar is:  size 4, Straight, 60-001");
}

TEST_F(summarybars, MetricLongestBarAddsTheImperialText) {
    app.metricmode = true;
    app.imperialmode = false;
    const std::vector<barline> lines{barline{}, straight("16", 12000)};
    // 12000 mm = 1890 quarter inches = 39'-4 1/2.
    EXPECT_EQ(longestbarsummary(lines, "", false), "Longest bar is:  size 16, Straight,  12000mm  (39-042)");
}

TEST_F(summarybars, LongBarUnits) {
    const struct {
        // The first two flags describe the job, the last two the units asked for, and lengths and
        // sizes convert separately. A 480 quarter inch bar is 120 inches or 3048 mm, and #5 and 16
        // mm stand for each other.
        bool metricjob, softsizes, imperiallengths, imperialsizes;
        const char* size;
        std::int32_t length;
        const char* text;
        bool hardsizes = false;
    } cases[] = {
        {false, false, true, true, "5", 480, "Long bar is:  size #5, Str, 10-00"},
        {false, false, false, false, "5", 480, "Long bar is:  size 16 mm, Str, 3048 mm"},
        {true, true, true, true, "16", 12000, "Long bar is:  size #5, Str, 39-042"},
        {true, true, false, false, "16", 12000, "Long bar is:  size 16 mm, Str, 12000 mm"},
        // A hard metric size names its unit already.
        {true, false, false, false, "20M", 12000, "Long bar is:  size 20M, Str, 12000 mm", true},
    };
    for (const auto& c : cases) {
        app.metricmode = c.metricjob;
        app.imperialmode = !c.metricjob;
        app.softmetricsizes = c.softsizes;
        app.hardmetricsizes = c.hardsizes;
        // Exactly one of the three size modes must be on, so imperial sizes are what remains when
        // neither metric kind is chosen.
        app.imperialsizes = !c.softsizes && !c.hardsizes;
        const std::vector<barline> lines{barline{}, straight(c.size, c.length)};
        EXPECT_EQ(longbarsummary(lines, c.imperiallengths, c.imperialsizes, "", true), c.text) << c.text;
        // The summary may print in units other than the job's; the job's length mode must be back
        // afterwards, or later lengths would be read in the wrong unit.
        EXPECT_EQ(app.metricmode, c.metricjob) << "length modes restored";
    }
    const std::vector<barline> bentline{barline{}, bent("5", "17", "A480")};
    // The loop ends on a metric job with hard sizes, so all five flags are set back before the
    // imperial bent bar is tried.
    app.metricmode = false;
    app.imperialmode = true;
    app.softmetricsizes = false;
    app.hardmetricsizes = false;
    app.imperialsizes = true;
    EXPECT_EQ(longbarsummary(bentline, true, true, "", false), "Long bar is:  size #5, type 17 , 10-00");
}

TEST_F(summarybars, WidestAndArc) {
    std::vector<barline> lines{barline{}, bent("5", "1", "A30 B100 G20"), bent("6", "T1", "H120"),
                               bent("7", "T1", "H120"), bent("8", "1", "A30 B100 G20")};
    lines[1].mark = "W1";
    lines[4].mark = "W4";
    // The first of the largest H and the first of the widest; three blanks between.
    EXPECT_EQ(widestandarcsummary(lines, false),
              "Largest h (arc):  size 6  type T1    2-06    Widest Bent Bar:  Mark=W1   type=1     Width=  -072");
    // Widths alone: no leading blanks.
    const std::vector<barline> widths{barline{}, bent("5", "1", "A30 B100 G20")};
    // The width of 7 1/2 inches is 30 quarter inches, the value of A and not the 100 of B. A
    // missing mark leaves its label standing with nothing after it.
    EXPECT_EQ(widestandarcsummary(widths, false), "Widest Bent Bar:  Mark=   type=1     Width=  -072");
    const std::vector<barline> straights{barline{}, straight("5", 480)};
    EXPECT_EQ(widestandarcsummary(straights, false), "");
}

TEST_F(summarybars, ArcInMetricWithImperialBarNumber) {
    app.metricmode = true;
    app.imperialmode = false;
    // The flag turns size 16 into 5, and an empty type reads as Straight even though the bar has
    // an H. 1000 mm is about 157 quarter inches, printed as 3-031.
    const std::vector<barline> lines{barline{}, bent("16", "", "H1000")};
    EXPECT_EQ(widestandarcsummary(lines, true), "Largest h (arc):  size 5  Straight    1000mm  (3-031)");
}

TEST_F(summarybars, PrintedStampFromTheClock) {
    fix_system_date(2026, 3, 7);
    fix_system_time(15, 5);
    EXPECT_EQ(printedstamp(), "Printed 03/07/26 03:05 PM");
    // Hour 0 must print as 12 AM; a plain remainder by 12 would give 00.
    fix_system_time(0, 9);
    EXPECT_EQ(printedstamp(), "Printed 03/07/26 12:09 AM");
}

} // namespace
} // namespace tlv::test
