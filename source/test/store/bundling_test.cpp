// Bundling files: the text table of a partial file, the number tables with their rounding,
// stock lengths and size rows, the missing file and the writer.
#include "store/bundling.h"

#include "common/text.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "store/datafile_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tlv::test {
namespace {

const std::string folder = "X:\\TALVERN\\DATA\\BUNDLING\\";

// A file of the given rows (each a list of up to 18 values) one value a line, the rest of the
// 30 rows empty, as the writer writes it.
std::string bundlingfile(const std::vector<std::vector<std::string>>& rows) {
    std::string file;
    for (std::size_t r = 0; r < 30; ++r)
        for (std::size_t v = 0; v < 18; ++v)
            file += (r < rows.size() && v < rows[r].size() ? rows[r][v] : "") + "\r\n";
    return file;
}

class bundling_test : public datafile_test {};

TEST_F(bundling_test, RowOneGivesSizeRowTwoAndStockLengthsInQuarterInches) {
    drive.write_file(folder + "1234", bundlingfile({{"10", "2000", "+2", "4.0", "", "", "7", "8",
                                                     "5", "40-0", "3", "20"}}));
    bundlelimits_table limits;
    bundlestock_table stock;
    limits(5, 1, 1) = 99;
    loadbundlinglimits("1234", limits, stock);
    EXPECT_EQ(limits(2, 1, 1), 10);
    EXPECT_EQ(limits(2, 2, 1), 2000);
    EXPECT_EQ(limits(2, 1, 2), 2);
    EXPECT_EQ(limits(2, 2, 2), 4);
    EXPECT_EQ(limits(2, 1, 3), 0) << "blank";
    EXPECT_EQ(limits(2, 1, 4), 7);
    EXPECT_EQ(stock(2, 1, 1), 5);
    EXPECT_EQ(stock(2, 2, 1), 1920);
    EXPECT_EQ(stock(2, 2, 2), 960);
    EXPECT_EQ(limits(5, 1, 1), 0) << "everything else is 0";
    EXPECT_EQ(limits(3, 1, 1), 0);
}

TEST_F(bundling_test, FileRowsMapToSizeRows) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= 30; ++i)
        rows.push_back({std::to_string(i)});
    drive.write_file(folder + "default", bundlingfile(rows));
    bundlelimits_table limits;
    bundlestock_table stock;
    loadbundlinglimits("default", limits, stock);
    struct row {
        int sizerow, filerow;
    } expected[] = {{2, 1}, {11, 10}, {14, 11}, {18, 12}, {19, 13}, {30, 24}};
    for (const row& e : expected)
        EXPECT_EQ(limits(e.sizerow, 1, 1), e.filerow) << e.sizerow;
    for (int s : {1, 12, 13, 15, 16, 17})
        EXPECT_EQ(limits(s, 1, 1), 0) << s;
    int total = 0;
    for (int s = 1; s <= 30; ++s)
        total += limits(s, 1, 1);
    EXPECT_EQ(total, 24 * 25 / 2) << "file rows 25 to 30 never reach the tables";
}

TEST_F(bundling_test, AMissingFileLeavesTheEditorsTableAndMakesTheFolder) {
    text_table table(30, 18);
    table(1, 1) = "kept";
    fgetbundlingfile("9999", table);
    EXPECT_EQ(table(1, 1), "kept");
    EXPECT_TRUE(drive.exists(folder));
    bundlelimits_table limits;
    bundlestock_table stock;
    limits(2, 1, 1) = 4;
    loadbundlinglimits("9999", limits, stock);
    EXPECT_EQ(limits, bundlelimits_table{});
}

// A file of fewer lines than the 540 it is written with is cut short: refused as a read that
// failed, said once, the table as given, and never saved over.
TEST_F(bundling_test, AShortFileIsRefusedAsAFailedReadAndNeverSavedOver) {
    drive.write_file(folder + "7", "A\r\nB\r\n");
    dialogs.expect_message("The bundling file " + folder + "7 is cut short: it holds 2 lines, where it is written with 540.",
                           vbOK, std::string("Bundling Files"));
    text_table table(2, 2);
    EXPECT_EQ(fgetbundlingfile("7", table), read_status::failed);
    EXPECT_EQ(table.rows(), 2) << "the table as given";
    bundlelimits_table limits;
    bundlestock_table stock;
    EXPECT_FALSE(loadbundlinglimits("7", limits, stock)) << "said once";
    EXPECT_FALSE(fputbundlingfile("7", text_table(30, 18)));
    EXPECT_EQ(drive.read_file(folder + "7"), "A\r\nB\r\n");
}

TEST_F(bundling_test, TheWriterKeepsEveryTextAndHonoursReadOnlyMode) {
    text_table table(30, 18);
    table(1, 1) = " 10 ";
    table(30, 18) = " 40-00 ";
    drive.write_file(folder + "1234", "");
    ASSERT_TRUE(fputbundlingfile("1234", table));
    const std::string bytes = drive.read_file(folder + "1234");
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 540);
    text_table back;
    fgetbundlingfile("1234", back);
    EXPECT_EQ(back, table);

    cfg.readonlymode = true;
    table(1, 1) = "changed";
    EXPECT_FALSE(fputbundlingfile("1234", table));
    EXPECT_EQ(drive.read_file(folder + "1234"), bytes);
}

// Values the editor would refuse (below 0, more than a cell of five holds, a stock length
// longer than a length cell shows whole) beside values it takes: the refused ones are said in
// one message at loading, naming the file, each line, its column and row and why, and read as
// blank by the editor's table and the tag run's; what was taken is what a save writes back.
TEST_F(bundling_test, ValuesTheEditorWouldRefuseAreSaidOnceAndTakenAsBlank) {
    const std::string longer = "longer than a length cell shows whole (lengths up to 999-11, and quarter inches below 100 feet)";
    struct {
        int row, column;
        const char* text;
        std::string why; // "" when taken as written
    } cases[] = {
        {1, 1, "-5", "STR QTY of Size 2: a number below 0"},
        {1, 2, "-2000", "STR LBS of Size 2: a number below 0"},
        {1, 3, "  100", ""},
        {1, 4, "100000", "BENT LBS of Size 2: more than the 99999 a cell holds"},
        {1, 6, "99999", ""},
        {1, 8, "1E6", "25&26 LBS of Size 2: more than the 99999 a cell holds"},
        {1, 9, "-3", "STK QTY 1 of Size 2: a number below 0"},
        {1, 10, "-40-00", "STK LEN 1 of Size 2: a length below 0"}, // -40 feet, not 40 inches
        {1, 12, "30000", "STK LEN 2 of Size 2: " + longer},
        {1, 14, "999-11", ""},
        {1, 16, "150-061", "STK LEN 4 of Size 2: " + longer},
        {1, 18, "-06", ""},        // 6 inches
        {2, 1, "-0.4", "STR QTY of Size 3: not a whole number"},
        {2, 2, "12.4", "STR LBS of Size 3: not a whole number"},
        {2, 3, "12abc", "BENT QTY of Size 3: not a number"},
        {2, 4, "1,000", ""},       // grouped, read as written
        {2, 5, "+7", ""},
        {2, 10, "12 06", "STK LEN 1 of Size 3: not a length"},
        {19, 1, "-1", "STR QTY of row 19: a number below 0"},
    };
    std::vector<std::vector<std::string>> rows(30, std::vector<std::string>(18));
    std::string message = "The bundling file " + folder + "default holds values that cannot be kept:";
    for (const auto& c : cases) {
        rows[static_cast<std::size_t>(c.row - 1)][static_cast<std::size_t>(c.column - 1)] = c.text;
        if (!c.why.empty())
            message += "\r\nline " + std::to_string((c.row - 1) * 18 + c.column) + " \"" + trimvalue(c.text) + "\" (" +
                       c.why + ")";
    }
    message += "\r\n\r\nThey are taken as blank. Mend them in the Bundling Files.";
    drive.write_file(folder + "default", bundlingfile(rows));

    dialogs.expect_message(message, vbOK, std::string("Bundling Files"));
    text_table table(30, 18);
    ASSERT_EQ(fgetbundlingfile("default", table), read_status::ok);
    EXPECT_EQ(dialogs.remaining(), 0u);
    for (const auto& c : cases) EXPECT_EQ(table(c.row, c.column), c.why.empty() ? c.text : "") << c.text;

    bundlelimits_table limits;
    bundlestock_table stock;
    ASSERT_TRUE(loadbundlinglimits("default", limits, stock)) << "said once: the tag run's read says nothing";
    EXPECT_EQ(limits(2, 1, 1), 0);
    EXPECT_EQ(limits(2, 2, 1), 0);
    EXPECT_EQ(limits(2, 1, 2), 100);
    EXPECT_EQ(limits(2, 2, 3), 99999);
    EXPECT_EQ(stock(2, 1, 1), 0);
    EXPECT_EQ(stock(2, 2, 1), 0);
    EXPECT_EQ(stock(2, 2, 2), 0);
    EXPECT_EQ(stock(2, 2, 3), (999 * 12 + 11) * 4);
    EXPECT_EQ(stock(2, 2, 5), 24);
    EXPECT_EQ(limits(3, 1, 1), 0);
    EXPECT_EQ(limits(3, 2, 1), 0);
    EXPECT_EQ(limits(3, 2, 2), 1000);
    EXPECT_EQ(limits(3, 1, 3), 7);

    ASSERT_TRUE(fputbundlingfile("default", table)) << "what the reader took, the writer keeps";
    text_table back;
    ASSERT_EQ(fgetbundlingfile("default", back), read_status::ok);
    EXPECT_EQ(back, table);
}

TEST_F(bundling_test, AJobNumberCannotLeaveTheFolder) {
    dialogs.expect_message("holds a folder", vbOK);
    text_table table(30, 18);
    EXPECT_FALSE(fputbundlingfile("..\\..\\SYSTEM\\PARMS.TXT", table));
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\SYSTEM\\PARMS.TXT"));
}

} // namespace
} // namespace tlv::test
