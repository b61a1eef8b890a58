// The total weight of a line range outside estimating mode: the answers the prompt takes, the
// weight text, the F-value report, the breakdown into runs, and the whole command with its
// message, viewers and print offers.
#include "barlistscreen/linerangetotals.h"

#include "common/formshow.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "records/matline.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "weights/chart_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv::test {
namespace {

// Checks the release weight of a line range when the list is not an estimate, from the typed
// answer to the text on screen. parserangeanswer turns the answer into a first line, a last line
// and a weight limit; rangeweighttext words the total; ffieldweightreport and rangebreakdownreport
// build the two reports. The helpers are tested alone first, then together through linerangetotals
// with scripted dialogs. The mode flags live in the global app, so the fixture resets the shared
// state before and after each test.
class linerangetotals_test : public ::testing::Test {
  protected:
    linerangetotals_test() {
        reset_all_state();
        put_chart_materials();
        app.barlistingmode = true;
    }
    ~linerangetotals_test() override { reset_all_state(); }

    // n lines of ten 10-foot #5 bars (104 lb each).
    static std::vector<barline> barlines(int n) {
        // Index 0 is a blank placeholder, so a line number indexes the vector directly and a list
        // of n lines has n + 1 elements.
        std::vector<barline> lines(1);
        for (int i = 0; i < n; ++i) lines.push_back(bar("#5", 10, 480));
        return lines;
    }
};

TEST_F(linerangetotals_test, Answers) {
    // The second argument, 800, is the number of the last line. Numbers outside 1 to 800 are
    // brought back into range, so 0,900 gives 1 to 800. A first line beyond the last falls back to
    // 1, so 20,10 gives 1 to 10, not 10 to 20. Without a range the answer means all lines; without
    // digits after the W the limit is 0. W500 stays 500 here, since it is linerangetotals that
    // ignores so low a limit.
    const struct {
        const char* answer;
        std::int32_t first, last, limit;
        const char* title;
    } cases[] = {
        {"1,800 W45000", 1, 800, 45000, " for All Lines"},
        {"W45000", 1, 800, 45000, " for All Lines"},
        {"5", 5, 5, 0, " Just for Line 5"},
        {"10-20", 10, 20, 0, " Just for Lines 10 thru 20"},
        {"20,10", 1, 10, 0, " Just for Lines 1 thru 10"},
        {"1,800 W500", 1, 800, 500, " for All Lines"},
        {"1,800 W", 1, 800, 0, " for All Lines"},
        {"0,900", 1, 800, 0, " for All Lines"},
    };
    for (const auto& c : cases) {
        const rangeanswer r = parserangeanswer(c.answer, 800);
        EXPECT_EQ(r.first, c.first) << c.answer;
        EXPECT_EQ(r.last, c.last) << c.answer;
        EXPECT_EQ(r.limit, c.limit) << c.answer;
        EXPECT_EQ(r.title, c.title) << c.answer;
        EXPECT_EQ(r.refused, "") << c.answer;
    }
    // A line number or a weight that is no whole number refuses the answer, never read as the
    // number it begins with (all lines, line 2, 45 lbs).
    const struct {
        // Holds just the bad piece, not the whole answer: 2X out of 2X,5. The expression "W45X" +
        // 1 is pointer arithmetic that skips the W, so 45X is expected.
        const char* answer;
        const char* refused;
        const char* why;
    } refusals[] = {{"ABC", "ABC", "is not a number"}, {"2X,5", "2X", "is not a number"},
                    {"1,800 W45X", "W45X" + 1, "is not a number"}, {"1.5", "1.5", "is not a whole number"}};
    for (const auto& c : refusals) {
        const rangeanswer r = parserangeanswer(c.answer, 800);
        EXPECT_EQ(r.refused, c.refused) << c.answer;
        EXPECT_EQ(r.refusedwhy, c.why) << c.answer;
    }
}

// rangeweighttext returns the message and also fills result with a short form in the leading unit,
// padded with two spaces before and one after.
TEST_F(linerangetotals_test, WeightText) {
    std::string result;
    // Rounded, halves up, as every paper rounds a weight.
    EXPECT_EQ(rangeweighttext(45210.5, result), "45,211 lbs = 22.6 tons\n\n( 20,507 kg = 20.5 metric tons )");
    EXPECT_EQ(result, "  45,211 lbs ");
    // Metric mode swaps the units in the message and puts kilograms into result, while the weight
    // passed in stays in pounds.
    app.metricmode = true;
    app.imperialmode = false;
    EXPECT_EQ(rangeweighttext(45210.5, result), "20,507 kg = 20.5 metric tons\n\n( 45,211 lbs = 22.6 tons )");
    EXPECT_EQ(result, "  20,507 kg ");
}

TEST_F(linerangetotals_test, FValuesOnceEachFunctionCodeLinesLeftOut) {
    std::vector<barline> lines = barlines(5);
    lines[1].fab = "T";
    lines[2].fab = "t"; // the same F value
    lines[3].fab = "A";
    lines[5].fab = "B";
    lines[5].code = "GRID"; // a function-code line: its weight is not the plain weight
    std::string result;
    const std::string report = ffieldweightreport(lines, 1, 5, result);
    EXPECT_EQ(report, "For F value =T , the weight is:    208 lbs = 0.1 tons  ( 94 kg = 0.1 metric tons )\r\n\r\n"
                      "For F value =A , the weight is:    104 lbs = 0.1 tons  ( 47 kg = 0.0 metric tons )\r\n\r\n"
                      "For ALL non-empty F values, the weight is:    312 lbs = 0.2 tons  ( 142 kg = 0.1 metric tons "
                      ")\r\n\r\n");
    EXPECT_EQ(ffieldweightreport(lines, 4, 4, result), "") << "no F value in the range";
    EXPECT_EQ(ffieldweightreport(lines, 5, 5, result),
              "For ALL non-empty F values, the weight is:    0 lbs = 0.0 tons  ( 0 kg = 0.0 metric tons )\r\n\r\n");
}

TEST_F(linerangetotals_test, BreakdownRunsStartAtTheRange) {
    std::vector<barline> lines = barlines(300);
    std::string result;
    // A line is 100 ft at 1.043, or 104.3 lbs, yet 200 lines give 20,800 and not 20,860, because
    // each line is rounded before the sum. That is below 45000, so one run covers the range.
    const std::string all = rangebreakdownreport(lines, 101, 300, 45000, result);
    EXPECT_EQ(all, "For Lines 101 thru 300, the weight is:    20,800 lbs = 10.4 tons  ( 9,435 kg = 9.4 metric tons "
                   ")\r\n\r\n\r\n");
    // A run ends at the line that reaches the limit; the last run whatever it weighs.
    const std::string runs = rangebreakdownreport(lines, 101, 125, 1000, result);
    // Nine lines weigh 936, still under 1000; the tenth brings 1,040 and closes the run. The limit
    // is a threshold to reach, not a cap. rfind with position 0 tests how the text starts.
    EXPECT_EQ(runs.rfind("For Lines 101 thru 110, the weight is:    1,040 lbs", 0), 0u) << runs;
    EXPECT_NE(runs.find("\r\nFor Lines 111 thru 120, the weight is:    1,040 lbs"), std::string::npos) << runs;
    EXPECT_NE(runs.find("\r\nFor Lines 121 thru 125, the weight is:    520 lbs"), std::string::npos) << runs;
    lines[125].code = "GRID"; // the last line a function-code line: the run still ends there
    const std::string last = rangebreakdownreport(lines, 121, 125, 1000, result);
    EXPECT_EQ(last.rfind("For Lines 121 thru 125, the weight is:    416 lbs", 0), 0u) << last;
}

TEST_F(linerangetotals_test, TheCommandShowsTheWeightTheFValuesAndTheBreakdown) {
    temp_drive drive;
    drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\keep", "");
    std::vector<barline> lines = barlines(20);
    lines[12].fab = "T";
    std::vector<std::string> viewed;
    formshowtargets().showviewfilebig = [&] {
        viewed.push_back(viewfile.viewfiletitle + "|" + drive.read_file(cfg.temptxtpath));
    };
    scripted_dialogs dialogs;
    // A dash between the lines and a lower-case w are both accepted.
    dialogs.expect_input("1,800 W45000", "11-20 w1000", std::string("Total Weight"));
    dialogs.expect_message("1,040 lbs = 0.5 tons\n\n( 472 kg = 0.5 metric tons )", vbOK,
                           std::string("Total Release Weight Just for Lines 11 thru 20"));
    // Answering No after the first report must not stop the command: the breakdown still follows
    // with its own question.
    dialogs.expect_message("Do you want to continue ?", vbNo,
                           std::string("1234-1 -- Release weight for F field values (Just For Lines 11 thru 20)"));
    dialogs.expect_message("Do you want to continue ?", vbNo,
                           std::string("1234-1 -- Release weight breakdown per ranges of line numbers for 1000 lbs"));
    std::string result;
    linerangetotals(false, lines, result, "1234-1");
    // ASSERT, not EXPECT, because the checks below index viewed[0] and viewed[1].
    ASSERT_EQ(viewed.size(), 2u);
    EXPECT_EQ(viewed[0], "1234-1 -- Release weight for F field values (Just For Lines 11 thru 20)|"
                         "1234-1 -- Release weight for F field values (Just For Lines 11 thru 20)\r\n\r\n"
                         "For F value =T , the weight is:    104 lbs = 0.1 tons  ( 47 kg = 0.0 metric tons )\r\n\r\n"
                         "For ALL non-empty F values, the weight is:    104 lbs = 0.1 tons  ( 47 kg = 0.0 metric tons "
                         ")\r\n\r\n\r\n");
    EXPECT_EQ(viewed[1], "1234-1 -- Release weight breakdown per ranges of line numbers for 1000 lbs|\r\n"
                         "1234-1 -- Release weight breakdown per ranges of line numbers for 1000 lbs\r\n\r\n"
                         "For Lines 11 thru 20, the weight is:    1,040 lbs = 0.5 tons  ( 472 kg = 0.5 metric tons "
                         ")\r\n\r\n\r\n");
    EXPECT_EQ(viewfile.viewfilecols, 90);
}

TEST_F(linerangetotals_test, ALimitBelow1000GivesNoBreakdown) {
    std::vector<barline> lines = barlines(20);
    int viewed = 0;
    formshowtargets().showviewfilebig = [&] { ++viewed; };
    scripted_dialogs dialogs;
    // The typed 800 is cut to the 20 lines of the list, so the title still says all lines.
    dialogs.expect_input("1,800 W45000", "1,800 W500");
    dialogs.expect_message("2,080 lbs = 1.0 tons", vbOK, std::string("Total Release Weight for All Lines"));
    std::string result;
    linerangetotals(false, lines, result, "R");
    EXPECT_EQ(viewed, 0) << "no F values and no breakdown";
    // The call with dialogs keeps the padding here, where the quiet call trims a text of this
    // length.
    EXPECT_EQ(result, "  2,080 lbs ");
}

TEST_F(linerangetotals_test, BlankAnswerAndQuietCall) {
    std::vector<barline> lines = barlines(3);
    scripted_dialogs dialogs;
    dialogs.expect_input("Enter start line", "  ");
    std::string result = "unchanged";
    linerangetotals(false, lines, result, "R");
    EXPECT_EQ(result, "unchanged") << "a blank answer ends the command";
    linerangetotals(true, lines, result, "R");
    EXPECT_EQ(result, "  312 lbs ") << "seven characters once trimmed: kept as built";
    // The quiet call, with true as its first argument, shows no dialog and trims longer texts:
    // 1,040 lbs has nine characters.
    linerangetotals(true, barlines(10), result, "R");
    EXPECT_EQ(result, "1,040 lbs");
}

TEST_F(linerangetotals_test, WeightsNotComputedAreSaidNotShownAsZero) {
    app.barlistingmode = false;
    app.estimatingmode = true; // function-code lines are expanded, and no generator is installed
    // This line alone could be weighed, but result must carry the notice instead, so that a
    // partial total is not taken for the full weight.
    std::vector<barline> lines = barlines(1);
    barline grid = bar("#5", 1, 0);
    grid.code = "GRID";
    lines.push_back(grid);
    std::string result;
    linerangetotals(true, lines, result, "R");
    EXPECT_EQ(result, "NOT COMPUTED: 1 function-code line");
}

} // namespace
} // namespace tlv::test
