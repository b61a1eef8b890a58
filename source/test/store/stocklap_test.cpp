// Stock-and-lap files: which file serves, the unit of each row whatever the job's unit, short
// files, the three alternative tables and their fallback, and a write read back.
#include "store/stocklap.h"

#include "core/settings.h"
#include "core/state.h"
#include "store/datafile_fixture.h"
#include "store/textlines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tlv::test {
namespace {

const std::string shop = "C:\\TALVERN\\SYSTEM\\Stocklap.TXT";
const std::string threesets = "C:\\TALVERN\\SYSTEM\\Stockla3.TXT";
const std::string jobfolder = "X:\\TALVERN\\DATA\\STOCKLAP\\";

// 42 lines: rows 1-13 "<row>-0" feet, rows 14-21 "<row>000" millimetres; the lap is 1 foot or
// 100 mm more.
std::string tablefile(int firstfeet) {
    std::string file;
    for (int r = 1; r <= 21; ++r) {
        if (r <= 13)
            file += std::to_string(firstfeet + r) + "-0\r\n" + std::to_string(firstfeet + r + 1) +
                    "-0\r\n";
        else
            file += std::to_string(r * 1000) + "\r\n" + std::to_string(r * 1000 + 100) + "\r\n";
    }
    return file;
}

class stocklap_test : public datafile_test {};

TEST_F(stocklap_test, TheJobsFileThenTheCompanysThenTheShops) {
    drive.write_file(shop, tablefile(0));
    drive.write_file("C:\\TALVERN\\SYSTEM\\Stocklap.c3", tablefile(10));
    fgetstklapfile(3, "");
    EXPECT_EQ(stklaptable(1, 1), 11 * 48);
    fgetstklapfile(2, "");
    EXPECT_EQ(stklaptable(1, 1), 1 * 48);
    drive.write_file(jobfolder + "1234", tablefile(20));
    fgetstklapfile(3, " 1234 ");
    EXPECT_EQ(stklaptable(1, 1), 21 * 48) << "a job's own file wins over the company's";
    fgetstklapfile(0, "5678");
    EXPECT_EQ(stklaptable(1, 1), 1 * 48);
    EXPECT_EQ(stklapfilepath(" 1234 "), jobfolder + "1234");
    EXPECT_EQ(stklapfilepath(""), "");
}

TEST_F(stocklap_test, MetricRowsReadAsMillimetresInAnImperialJob) {
    drive.write_file(shop, tablefile(0));
    app.imperialmode = true;
    app.metricmode = false;
    loadstklapdefault();
    EXPECT_EQ(stklaptable(13, 2), 14 * 48);
    EXPECT_EQ(stklaptable(14, 1), 14000);
    EXPECT_EQ(stklaptable(21, 2), 21100);
    EXPECT_TRUE(app.imperialmode);
    EXPECT_FALSE(app.metricmode);
}

TEST_F(stocklap_test, AShortFileLeavesTheLaterRowsZero) {
    std::string first20;
    for (const auto& line : splittextlines(tablefile(0))) {
        if (std::count(first20.begin(), first20.end(), '\n') == 20) break;
        first20 += line + "\r\n";
    }
    drive.write_file(shop, first20);
    loadstklapdefault();
    EXPECT_EQ(stklaptable(10, 2), 11 * 48);
    EXPECT_EQ(stklaptable(11, 1), 0);
    EXPECT_EQ(stklaptable(21, 2), 0);
    ASSERT_TRUE(std::filesystem::remove(drive.path(shop)));
    loadstklapdefault();
    EXPECT_EQ(stklaptable, (array2d<std::int32_t, 21, 2>{}));
}

TEST_F(stocklap_test, ThreeSetsComeFromTheirFileOrFromTheDefault) {
    drive.write_file(shop, tablefile(0));
    fgetstkla3file();
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(stkla3table(1, 1, s), 48) << s;
    drive.write_file(threesets, tablefile(0) + tablefile(30) + tablefile(60));
    fgetstkla3file();
    EXPECT_EQ(stkla3table(1, 1, 2), 31 * 48);
    EXPECT_EQ(stkla3table(21, 2, 3), 21100);
}

TEST_F(stocklap_test, WrittenTablesReadBackTheSame) {
    app.imperialmode = false;
    app.metricmode = true; // the job's unit does not matter
    for (int r = 1; r <= 21; ++r) {
        stklaptable(r, 1) = r <= 13 ? 40 * 48 + r : 12000 + r;
        stklaptable(r, 2) = r <= 13 ? 30 * 4 : 600;
    }
    const auto written = stklaptable;
    ASSERT_TRUE(fputstklapfile(""));
    const std::string bytes = drive.read_file(shop);
    EXPECT_EQ(bytes.substr(0, 8), "40-001\r\n");
    stklaptable = {};
    loadstklapdefault();
    EXPECT_EQ(stklaptable, written);

    stkla3table(5, 2, 3) = 77;
    ASSERT_TRUE(fputstkla3file());
    stkla3table = {};
    fgetstkla3file();
    EXPECT_EQ(stkla3table(5, 2, 3), 77);
}

} // namespace
} // namespace tlv::test
