// The bundling table of a job: which file serves, the stock-length match in imperial and
// metric mode, reloading when the file changes (and only then), no file at all, and the stock
// and non-stock weights with their summary text.
#include "weights/bundlingtable.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/material_fixture.h"
#include "store/datafile_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tlv::test {
namespace {

const std::string folder = "X:\\TALVERN\\DATA\\BUNDLING\\";

// A bundling file whose row for size 5 (file row 4) holds the given (quantity, length) stock
// entries.
std::string stockfile(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string file;
    for (int r = 1; r <= 30; ++r)
        for (int v = 1; v <= 18; ++v) {
            std::string value;
            // Pairs start at value 9: v = 9 and 10 give k = 0, quantity then length, and 11 and 12
            // give k = 1. Value 18 ends the fifth pair, so a sixth entry would be left out. Below
            // 9, k is 0 or negative, which is why v >= 9 is tested before the cast.
            const int k = (v - 9) / 2;
            if (r == 4 && v >= 9 && static_cast<std::size_t>(k) < entries.size())
                value = (v - 9) % 2 == 0 ? entries[static_cast<std::size_t>(k)].first
                                         : entries[static_cast<std::size_t>(k)].second;
            file += value + "\r\n";
        }
    return file;
}

// One bar with no bend type, which counts as straight. The length is in the unit of the running
// mode: 1920 is 40 feet in quarter inches, but 1920 mm after metric().
barline straight(std::int32_t taglen, std::string_view size = "#5") {
    barline l;
    l.szgr = size;
    l.qty = 1;
    l.taglen = taglen;
    return l;
}

class bundling_table_test : public datafile_test {
  protected:
    bundling_table_test() {
        // With factor Q and one pound per unit a rebar line weighs its quantity, whatever its
        // length, so the weights expected below are plain bar counts.
        put_material(1, "R", "I", "#5", "", 1).wtfactor = "Q";
        put_material(2, "R", "S", "16", "", 1).wtfactor = "Q";
        put_material(3, "A", "", "CHR", "", 1).wtfactor = "Q";
        drive.write_file(folder + "default", stockfile({{"25", "40-0"}}));
    }
    void metric() {
        app.metricmode = true;
        app.imperialmode = false;
    }
    // Moves the file's change time by a second.
    void touch(const std::string& name) {
        const auto p = drive.path(folder + name);
        // A rewrite soon after a load can land on the same file time, and the old table would be
        // kept; the added second makes the change show.
        std::filesystem::last_write_time(p, std::filesystem::last_write_time(p) + std::chrono::seconds(1));
    }
};

TEST_F(bundling_table_test, stock_lengths_match_exactly_in_imperial_and_within_the_tolerance_in_metric) {
    EXPECT_EQ(loadbundlingforjob("", straight(1920)), 25) << "40'-0";
    EXPECT_EQ(loadbundlingforjob("", straight(1919)), 0) << "39'-11 3/4";
    barline bent = straight(1920);
    bent.typ = "2";
    EXPECT_EQ(loadbundlingforjob("", bent), 0);
    EXPECT_EQ(loadbundlingforjob("", straight(1920, "CHR")), 0) << "no rebar";
    EXPECT_EQ(loadbundlingforjob("", straight(1920, "#55")), 0) << "no such material";
    metric();
    // 12000 mm is 1890 quarters, 30 short of the 1920 in the table. It passes by a wider tolerance
    // of 50, which 12010 mm, at 29 short, does not get.
    EXPECT_EQ(loadbundlingforjob("", straight(12000)), 25) << "1890 quarters, tolerance 50";
    EXPECT_EQ(loadbundlingforjob("", straight(12010)), 0) << "1891 quarters, tolerance 8";
    EXPECT_EQ(loadbundlingforjob("", straight(12190)), 25) << "1920 quarters";
    EXPECT_EQ(loadbundlingforjob("", straight(12180)), 25) << "1918 quarters: within 8";
    EXPECT_EQ(loadbundlingforjob("", straight(12100)), 0) << "1906 quarters: 14 off";
}

// Slots are searched in order and the first equal length ends the search. 1920 stops at the second
// slot, whose blank quantity reads as 0, and does not get to the 30 in the third. In the second
// file 20-0 differs, so the next slot answers.
TEST_F(bundling_table_test, the_first_matching_slot_answers_even_with_no_quantity) {
    drive.write_file(folder + "default", stockfile({{"", ""}, {"", "40-0"}, {"30", "40-0"}}));
    EXPECT_EQ(loadbundlingforjob("", straight(1920)), 0);
    EXPECT_EQ(loadbundlingforjob("", straight(0)), 0);
    drive.write_file(folder + "default", stockfile({{"", "20-0"}, {"30", "40-0"}}));
    touch("default");
    EXPECT_EQ(loadbundlingforjob("", straight(1920)), 30);
}

TEST_F(bundling_table_test, metric_sizes_look_up_their_imperial_bar_number) {
    app.imperialsizes = false;
    app.softmetricsizes = true;
    // Soft metric 16 is bar number 5, so the entry comes from the row of #5.
    EXPECT_EQ(loadbundlingforjob("", straight(1920, "16")), 25);
}

TEST_F(bundling_table_test, the_job_file_serves_its_job_and_default_every_other) {
    drive.write_file(folder + "1234", stockfile({{"40", "40-0"}}));
    EXPECT_EQ(loadbundlingforjob(" 1234 ", straight(1920)), 40);
    EXPECT_EQ(bundlingloaded().name, "1234");
    EXPECT_EQ(loadbundlingforjob("9999", straight(1920)), 25);
    EXPECT_EQ(bundlingloaded().name, "default");
    EXPECT_EQ(loadbundlingforjob("", straight(1920)), 25);
    EXPECT_EQ(loadbundlingforjob("..\\1234", straight(1920)), 25) << "no path outside the folder";
}

TEST_F(bundling_table_test, a_changed_file_is_read_again_and_an_unchanged_one_is_not) {
    EXPECT_EQ(loadbundlingforjob("", straight(1920)), 25);
    const auto p = drive.path(folder + "default");
    // The time is taken before the rewrite and put back after it, so that the contents alone
    // differ: 25 then shows that the file was not read again.
    const auto when = std::filesystem::last_write_time(p);
    drive.write_file(folder + "default", stockfile({{"60", "40-0"}}));
    std::filesystem::last_write_time(p, when);
    EXPECT_EQ(loadbundlingforjob("", straight(1920)), 25) << "same name and time: kept";
    touch("default");
    EXPECT_EQ(loadbundlingforjob("", straight(1920)), 60);
}

TEST_F(bundling_table_test, with_no_file_at_all_the_tables_are_empty_with_time_0) {
    // A missing file is a normal case: the message is empty and no dialog comes up. Job 1234 has
    // no file either, so the loaded name falls back to default.
    std::filesystem::remove(drive.path(folder + "default"));
    EXPECT_EQ(refreshbundling("1234"), "");
    EXPECT_EQ(bundlingloaded().name, "default");
    EXPECT_EQ(bundlingloaded().changed, 0);
    EXPECT_EQ(bundlingloaded().stock, bundlestock_table{});
    EXPECT_EQ(loadbundlingforjob("", straight(0)), 0);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(bundling_table_test, an_unreadable_file_is_reported_and_read_again_next_time) {
    std::filesystem::remove(drive.path(folder + "default"));
    // A folder under the file's name exists but cannot be read as a file, which brings on the read
    // error. It comes back as text, not as a dialog.
    std::filesystem::create_directory(drive.folder('X') / "TALVERN" / "DATA" / "BUNDLING" / "default");
    EXPECT_EQ(refreshbundling(""), "The bundling file default could not be read.");
    EXPECT_EQ(loadbundlingforjob("", straight(1920)), 0);
    // This call also deletes an empty folder, which frees the name for a real file. The next load
    // needs no touch, as a failed read does not count as loaded.
    std::filesystem::remove(drive.path(folder + "default"));
    drive.write_file(folder + "default", stockfile({{"25", "40-0"}}));
    EXPECT_EQ(loadbundlingforjob("", straight(1920)), 25);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(bundling_table_test, stock_weights_by_the_table_and_by_the_standard_lengths) {
    barline big = straight(480);
    big.qty = 7;
    // Element 0 is a placeholder, as the lists count from 1. Stock is 1920 by the table plus 18100
    // and 12000, which have no entry in it; the seven bars of 480 are non-stock, and the accessory
    // is in neither sum.
    const auto lines = std::vector<barline>{barline{}, straight(1920), straight(18100), straight(12000),
                                            big, straight(1920, "CHR")};
    stock_weights w = stockweights("", lines, false);
    EXPECT_DOUBLE_EQ(w.stock, 3);
    EXPECT_DOUBLE_EQ(w.nonstock, 7);

    metric();
    app.imperialsizes = false;
    app.hardmetricsizes = true;
    // Row 1 is replaced to go with the size flags, H for hard metric here and S for soft metric
    // below.
    put_material(1, "R", "H", "#5", "", 1).wtfactor = "Q";
    const auto metriclines = std::vector<barline>{barline{}, straight(9000), straight(12000), straight(7000)};
    w = stockweights("", metriclines, false);
    EXPECT_DOUBLE_EQ(w.stock, 2) << "9000 and 12000 mm of hard metric straight bars";
    EXPECT_DOUBLE_EQ(w.nonstock, 1);
    app.hardmetricsizes = false;
    app.softmetricsizes = true;
    put_material(1, "R", "S", "#5", "", 1).wtfactor = "Q";
    w = stockweights("", metriclines, false);
    EXPECT_DOUBLE_EQ(w.stock, 1) << "only 12000 mm, as sizes are not hard metric";
}

TEST_F(bundling_table_test, function_code_lines_without_their_generator_are_not_weighed) {
    app.estimatingmode = true;
    barline grid = straight(480);
    grid.code = "GRID";
    // The GRID line is counted in notcomputed and adds no weight; the 1 in nonstock is the plain
    // line after it.
    const stock_weights w = stockweights("", {barline{}, grid, straight(480)}, false);
    EXPECT_EQ(w.notcomputed, 1);
    EXPECT_DOUBLE_EQ(w.nonstock, 1);
    cfg.stockweightsummary = true;
    EXPECT_EQ(stockweightsummary("", {barline{}, grid}, false),
              "  Stock Rebar weights not computed: 1 function-code line needs the function-code "
              "bar generator, which is not in this version yet.");
}

TEST_F(bundling_table_test, the_summary_gives_whole_figures_rounded_down_with_their_sign_place) {
    barline stock = straight(18100);
    stock.qty = 1000;
    barline other = straight(480);
    other.qty = 81;
    const std::vector<barline> lines{barline{}, stock, other};
    EXPECT_EQ(stockweightsummary("", lines, true), "") << "preference line 207 off";
    cfg.stockweightsummary = true;
    cfg.scrappercent = 23.47; // 1000 lb and 81 lb become 1234.7 and 100.01
    EXPECT_EQ(stockweightsummary("", lines, true),
              "  Stock Rebar lbs = 1234  Non-Stock Rebar lbs = 100  Total Rebar lbs = 1334");
    EXPECT_EQ(stockweightsummary("", lines, false),
              "  Stock Rebar lbs = 1000  Non-Stock Rebar lbs = 81  Total Rebar lbs = 1081");
    std::vector<barline> minus = lines;
    minus[2].plusminus = "-";
    // Rounding goes down, not toward zero: -100.01 becomes -101, and its minus takes the place of
    // the blank after the equals sign. The total is rounded from the unrounded sum, 1234.7 -
    // 100.01 = 1134.69, so it is 1134 where the printed figures add up to 1133.
    EXPECT_EQ(stockweightsummary("", minus, true),
              "  Stock Rebar lbs = 1234  Non-Stock Rebar lbs =-101  Total Rebar lbs = 1134");
    metric();
    app.imperialsizes = false;
    app.hardmetricsizes = true;
    put_material(1, "R", "H", "#5", "", 1).wtfactor = "Q";
    // The pounds divided by 2.2046 are 453.6, 36.7 and 490.3, and the total is again cut down by
    // itself, so it is not 453 + 36.
    EXPECT_EQ(stockweightsummary("", lines, false),
              "  Stock Rebar kg = 453  Non-Stock Rebar kg = 36  Total Rebar kg = 490");
}

} // namespace
} // namespace tlv::test
