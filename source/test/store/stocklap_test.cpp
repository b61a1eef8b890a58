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

TEST_F(stocklap_test, LengthsOfAHundredFeetAndMoreAreWrittenWhole) {
    struct {
        std::int32_t length;
        bool imperial;
        const char* line;
    } cases[] = {
        {(150 * 12 + 6) * 4 + 1, true, "150-061"},  // 150'-6 1/4"
        {(1406 * 12 + 3) * 4, true, "1406-03"},     // 1406'-3"
        {60288 * 48, true, "60288-00"},             // 60288 ft
        {(99 * 12 + 11) * 4 + 3, true, "99-113"},   // below 100 ft: the form it always had
        {1234567, false, "1234567"},                // more millimetres than six digits
        {600, false, "   600"},
        {0, true, ""},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> text = stocklaplengthtext(c.length, c.imperial);
        ASSERT_TRUE(text) << c.line;
        EXPECT_EQ(*text, c.line);
    }
    EXPECT_FALSE(stocklaplengthtext(-48, true)) << "no text reads back as a negative length";

    stklaptable = {};
    stklaptable(2, 1) = cases[0].length;
    stklaptable(3, 1) = cases[1].length;
    stklaptable(4, 1) = cases[2].length;
    stklaptable(14, 1) = cases[4].length;
    const auto written = stklaptable;
    ASSERT_TRUE(fputstklapfile(""));
    const tlv::text_file file = readtextlines(shop, file_retry::once);
    ASSERT_EQ(file.lines.size(), 42u);
    EXPECT_EQ(file.lines[2], "150-061");
    EXPECT_EQ(file.lines[4], "1406-03");
    EXPECT_EQ(file.lines[6], "60288-00");
    stklaptable = {};
    loadstklapdefault();
    EXPECT_EQ(stklaptable, written);

    stkla3table = {};
    stkla3table(2, 1, 2) = cases[0].length;
    stkla3table(4, 2, 3) = cases[2].length;
    const auto sets = stkla3table;
    ASSERT_TRUE(fputstkla3file());
    stkla3table = {};
    fgetstkla3file();
    EXPECT_EQ(stkla3table, sets);
}

// A garbled table (the shop's file, or set 2 of the three sets): the lines whose length the
// writer could not write back (negative feet and inches) are said once at loading and taken
// as 0, so the table read is one the writer keeps; the other lines are read as before, a
// negative millimetre length too, which its line keeps.
TEST_F(stocklap_test, LinesTheWriterCouldNotKeepAreSaidAtLoadingAndTakenAsBlank) {
    std::vector<std::string> lines = splittextlines(tablefile(0));
    lines[8] = "-7.0";         // stock length of Imperial Size 6
    lines[9] = "40'-0 1/2\""; // read as 40 feet
    lines[25] = " --7 ";       // lap length of Imperial Size 18
    lines[29] = "-600";        // lap length of Metric Size 15
    std::string garbled;
    for (const auto& l : lines) garbled += l + "\r\n";
    const auto message = [](const std::string& path, int first) {
        return "The stock and lap file " + path + " holds lengths that cannot be kept:\r\nline " +
               std::to_string(first + 9) +
               " \"-7.0\" (stock length of Imperial Size 6, read as -336 quarter inches)\r\nline " +
               std::to_string(first + 26) +
               " \"--7\" (lap length of Imperial Size 18, read as -28 quarter inches)\r\n\r\n"
               "They are taken as blank. Mend them in the Stock and Lap File.";
    };

    drive.write_file(shop, garbled);
    dialogs.expect_message(message(shop, 0), vbOK, std::string("Stock and Lap File"));
    loadstklapdefault();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(stklaptable(5, 1), 0);
    EXPECT_EQ(stklaptable(5, 2), 40 * 48);
    EXPECT_EQ(stklaptable(13, 2), 0);
    EXPECT_EQ(stklaptable(13, 1), 13 * 48);
    EXPECT_EQ(stklaptable(15, 2), -600);
    loadstklapdefault(); // with the next bar list: not said again
    const auto taken = stklaptable;
    ASSERT_TRUE(fputstklapfile("")) << "what the reader took, the writer keeps";
    stklaptable = {};
    loadstklapdefault();
    EXPECT_EQ(stklaptable, taken);

    drive.write_file(threesets, tablefile(0) + garbled + tablefile(0));
    dialogs.expect_message(message(threesets, 42), vbOK, std::string("Stock and Lap File"));
    fgetstkla3file();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(stkla3table(5, 1, 2), 0);
    EXPECT_EQ(stkla3table(5, 1, 1), 5 * 48);
    EXPECT_EQ(stkla3table(13, 2, 2), 0);
    EXPECT_TRUE(fputstkla3file());
}

TEST_F(stocklap_test, ALengthNoLineCanHoldFailsTheWriteAndLeavesTheFile) {
    drive.write_file(shop, tablefile(0));
    stklaptable = {};
    stklaptable(1, 1) = 40 * 48;
    stklaptable(5, 2) = -48;
    const store_result r = fputstklapfile("");
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("Imperial Size 6"), std::string::npos) << r.error;
    EXPECT_EQ(drive.read_file(shop), tablefile(0));
    stkla3table(13, 2, 3) = -5;
    const store_result sets = fputstkla3file();
    EXPECT_FALSE(sets);
    EXPECT_NE(sets.error.find("Imperial Size 18"), std::string::npos) << sets.error;
    EXPECT_FALSE(drive.exists(threesets));
}

} // namespace
} // namespace tlv::test
