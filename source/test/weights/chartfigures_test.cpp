// Figures from the chart: the too-heavy warning at and over the limit (pounds and
// kilograms), its buttons and answers, the two averages and the total weight of a file.
#include "weights/chartfigures.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/datapaths.h"
#include "platform/dialogs.h"
#include "store/barlistfile.h"
#include "store/datafile_fixture.h"
#include "support/recording_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "weights/chart_fixture.h"
#include "weights/totalsengine.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// One accessory line of exactly `pounds` pounds.
std::vector<barline> release_of(double pounds) {
    // Row 4 is CHR, which put_chart_materials must have filled before. It is weighed by the piece,
    // so one piece has the given weight. The change stays in the shared table, so a release must
    // be weighed before the next one is built.
    mattable[4].lbsperunit = pounds;
    return list({bar("CHR", 1, 0)});
}

class too_heavy_test : public ::testing::Test {
  protected:
    too_heavy_test() {
        put_chart_materials();
        cfg.truckweightlimit = 44000;
        drive.write_file("C:\\windows\\media\\music~16.wav", "RIFF");
    }
    temp_drive drive;
    scripted_dialogs dialogs;
    recording_sound sound;
};

TEST_F(too_heavy_test, a_release_at_the_limit_passes_and_one_over_it_warns) {
    heavy_answer a = warnreltooheavy(release_of(44000), true);
    EXPECT_FALSE(a.tooheavy);
    EXPECT_TRUE(dialogs.shown().empty());

    // The expected message is queued before the call that shows it. A ton is 2000 lb here, so
    // 44001 / 2000 prints as 22.0.
    dialogs.expect_message("Warning: Release exceeds truck weight: \r\n\r\n44,001 lbs = 22.0 tons",
                           vbOK, "Release Too Heavy", vbExclamation + vbOKCancel + vbDefaultButton2);
    a = warnreltooheavy(release_of(44001), true);
    EXPECT_TRUE(a.tooheavy);
    EXPECT_FALSE(a.cancel) << "answered OK";
    EXPECT_EQ(sound.played.size(), 1u);
}

TEST_F(too_heavy_test, cancel_is_offered_only_when_asked) {
    // With false as the second argument the box has no Cancel button, so the answer cannot be a
    // cancel. 38450 / 2000 = 19.225 prints as 19.2.
    dialogs.expect_message("38,450 lbs = 19.2 tons", vbOK, "Release Too Heavy", vbExclamation);
    cfg.truckweightlimit = 38000;
    EXPECT_FALSE(warnreltooheavy(release_of(38450), false).cancel);
    dialogs.expect_message("38,450 lbs", vbCancel);
    EXPECT_TRUE(warnreltooheavy(release_of(38450), true).cancel);
}

TEST_F(too_heavy_test, metric_releases_are_weighed_in_pounds) {
    app.metricmode = true;
    app.imperialmode = false;
    // 44,092 lb are 20000.13 kg in the chart, 44,092.3 lb again at 2.2046.
    dialogs.expect_message("44,092 lbs = 22.0 tons", vbOK);
    // The limit stays in pounds in metric mode: the chart's 20000 kg set against 44000 as they
    // stand would give no warning.
    EXPECT_TRUE(warnreltooheavy(release_of(44092), false).tooheavy);
}

TEST_F(too_heavy_test, no_limit_or_estimating_mode_builds_no_chart) {
    cfg.truckweightlimit = 0;
    EXPECT_FALSE(warnreltooheavy(release_of(90000), true).tooheavy);
    cfg.truckweightlimit = -5;
    EXPECT_FALSE(warnreltooheavy(release_of(90000), true).tooheavy);
    // A limit is set again, so that estimating mode alone accounts for the two answers below.
    cfg.truckweightlimit = 100;
    app.estimatingmode = true;
    EXPECT_FALSE(warnreltooheavy(release_of(90000), true).tooheavy);
    EXPECT_FALSE(warnreltooheavy(list({}), true).tooheavy);
}

TEST(chart_averages, pounds_per_foot_and_size_of_the_rebar) {
    put_chart_materials();
    totals_chart chart;
    // 104 lb of #5 over 100 ft and 10 lb of #4 over 15 ft, with 5 lb of chairs.
    totalschartfromlines(list({bar("#5", 10, 480), bar("#4", 3, 240), bar("CHR", 10, 0)}), chart,
                         chart_options{});
    // The feet are worked back from the rounded weights, 99.71 + 14.97 = 114.68, and are not the
    // 115 feet of the lines. The 119 is 104 + 10 + 5, chairs included.
    const double feet = 104 / 1.043 + 10 / 0.668;
    EXPECT_DOUBLE_EQ(avglbsperfoot(chart, 1), 119 / feet) << "the chairs raise the average";
    // Bar numbers are weighted by their pounds and divided by the weight of the whole chart: 560 /
    // 119 = 4.71. The chairs add to the divisor alone and so lower the average.
    EXPECT_DOUBLE_EQ(avgrebarsize(chart, 1), (104 * 5 + 10 * 4) / 119.0);
    EXPECT_DOUBLE_EQ(avglbsperfoot(chart, 9), 0) << "no such column";

    totalschartfromlines(list({bar("CHR", 10, 0), bar("S66", 2, 0)}), chart, chart_options{});
    EXPECT_DOUBLE_EQ(avglbsperfoot(chart, 1), 0) << "no rebar";
    EXPECT_DOUBLE_EQ(avgrebarsize(chart, 1), 0);

    barline credit = bar("CHR", 208, 0); // -104 lb of chairs
    credit.plusminus = "-";
    totalschartfromlines(list({bar("#5", 10, 480), credit}), chart, chart_options{});
    EXPECT_DOUBLE_EQ(avgrebarsize(chart, 1), 104 * 5) << "a grand total of 0: the sum undivided";
}

class file_weight_test : public datafile_test {};

TEST_F(file_weight_test, the_weight_of_a_file_of_that_name_in_the_bar_list_folder) {
    put_chart_materials();
    fputahbarlst(barlistfilepath("1234-001"), list({bar("#5", 10, 480), bar("#4", 3, 240)}));
    EXPECT_EQ(barlistfiletotalwt("1234-001"), 114.0);
    // Folder and extension are dropped and the bare name is looked up in the bar list folder, so
    // this path gives the same 104 + 10 = 114.
    EXPECT_EQ(barlistfiletotalwt("Q:\\ELSEWHERE\\1234-001.DAT"), 114.0);
    // A missing file gives the value 0, not an empty optional, which the next test gets for a file
    // that is there but cannot be weighed.
    EXPECT_EQ(barlistfiletotalwt("MISSING"), 0.0);
    app.metricmode = true;
    app.imperialmode = false;
    // The lengths now read as millimetres: 16.4 lb and 1.6 lb, each line whole pounds as the
    // release keeps them: 16 + 2.
    EXPECT_DOUBLE_EQ(*barlistfiletotalwt("1234-001"), 18);
}

TEST_F(file_weight_test, a_file_with_function_code_lines_has_no_weight_yet_in_estimating_mode) {
    put_chart_materials();
    app.estimatingmode = true;
    barline grid = bar("#5", 1, 0);
    grid.code = "GRID";
    fputahbarlst(barlistfilepath("EST1"), list({grid}));
    EXPECT_EQ(barlistfiletotalwt("EST1"), std::nullopt);
}

} // namespace
} // namespace tlv::test
