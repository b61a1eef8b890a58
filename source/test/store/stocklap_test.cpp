// Stock-and-lap files: which file serves, the unit of each row whatever the job's unit, a file
// cut short, the three alternative tables and their fallback, and a write read back.
#include "store/stocklap.h"

#include "common/text.h"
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

// A file of fewer lines than the 42 it is written with is cut short: said once, nothing of it
// taken, and no save writes over it until it is whole again.
TEST_F(stocklap_test, AShortFileIsRefusedAndNeverSavedOver) {
    std::string first20;
    for (const auto& line : splittextlines(tablefile(0))) {
        if (std::count(first20.begin(), first20.end(), '\n') == 20) break;
        first20 += line + "\r\n";
    }
    drive.write_file(shop, first20);
    dialogs.expect_message("The stock and lap file " + shop + " is cut short: it holds 20 lines, where it is written "
                           "with 42.",
                           vbOK, std::string("Stock and Lap File"));
    loadstklapdefault();
    EXPECT_EQ(stklaptable, (array2d<std::int32_t, 21, 2>{})) << "nothing of it is taken";
    loadstklapdefault(); // said once
    stklaptable(1, 1) = 48;
    EXPECT_FALSE(fputstklapfile(""));
    EXPECT_EQ(drive.read_file(shop), first20);
    // Whole again, it is taken and may be saved.
    drive.write_file(shop, tablefile(0));
    loadstklapdefault();
    EXPECT_EQ(stklaptable(10, 2), 11 * 48);
    EXPECT_TRUE(fputstklapfile(""));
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

TEST_F(stocklap_test, LengthsUpToWhatACellShowsWholeAreWrittenSoTheyReadBack) {
    struct {
        std::int32_t length;
        bool imperial;
        const char* line;
    } cases[] = {
        {(99 * 12 + 11) * 4 + 3, true, "99-113"}, // 99'-11 3/4": the quarter inch below 100 feet
        {(999 * 12 + 11) * 4, true, "999-11 "},   // 999'-11": the longest a cell shows whole
        {(150 * 12 + 6) * 4, true, "150-06 "},
        {999999, false, "999999"},
        {600, false, "   600"},
        {0, true, ""},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> text = stocklaplengthtext(c.length, c.imperial);
        ASSERT_TRUE(text) << c.line;
        EXPECT_EQ(*text, c.line);
        EXPECT_EQ(stocklaplengthfault(c.length, c.imperial), "") << c.line;
    }
    stklaptable = {};
    stklaptable(2, 1) = cases[0].length;
    stklaptable(3, 2) = cases[1].length;
    stklaptable(4, 1) = cases[2].length;
    stklaptable(14, 1) = cases[3].length;
    const auto written = stklaptable;
    ASSERT_TRUE(fputstklapfile(""));
    const tlv::text_file file = readtextlines(shop, file_retry::once);
    ASSERT_EQ(file.lines.size(), 42u);
    EXPECT_EQ(trimvalue(file.lines[2]), "99-113");
    EXPECT_EQ(trimvalue(file.lines[5]), "999-11");
    EXPECT_EQ(trimvalue(file.lines[26]), "999999");
    stklaptable = {};
    loadstklapdefault();
    EXPECT_EQ(stklaptable, written);

    stkla3table = {};
    stkla3table(2, 1, 2) = cases[0].length;
    stkla3table(4, 2, 3) = cases[1].length;
    const auto sets = stkla3table;
    ASSERT_TRUE(fputstkla3file());
    stkla3table = {};
    fgetstkla3file();
    EXPECT_EQ(stkla3table, sets);
}

// A file of lengths its editor would refuse (below 0, or longer than a length cell shows
// whole) beside lengths it takes, as the shop's file and as set 2 of the three sets: the
// refused lines are said in one message at loading, naming the file, each line, its row and
// why, and taken as blank; the other lines read as written; what was taken is what a save
// writes back, and a second load says nothing again.
TEST_F(stocklap_test, LengthsTheEditorWouldRefuseAreSaidOnceAndTakenAsBlank) {
    const std::string longer = "longer than a length cell shows whole (lengths up to 999-11, and quarter inches below 100 feet)";
    const std::string longermm = "longer than a length cell shows whole (lengths up to 999999 mm)";
    const std::string below = "a length below 0";
    // Line 2r - 1 is the stock length of row r, line 2r its lap.
    struct {
        std::size_t line;
        const char* text;
        std::int32_t taken;
        std::string why; // "" when taken as written
    } cases[] = {
        // Past what a 32-bit length holds, where the parser reads 0: as much too long as 9999-00.
        {3, "99999999", 0, "stock length of Imperial Size 3: " + longer},
        {4, "99999999-00", 0, "lap length of Imperial Size 3: " + longer},
        {9, "-7.0", 0, "stock length of Imperial Size 6: " + below},
        {10, "40'-0 1/2\"", 0, "lap length of Imperial Size 6: not a length"}, // never 40 feet
        {8, "40'-06\"", (40 * 12 + 6) * 4, ""},                                 // marks as typed
        {11, "-5-00", 0, "stock length of Imperial Size 7: " + below}, // -5 feet, not 5 inches
        {12, "-06", 24, ""},                                           // 6 inches without feet
        {13, "9999-00", 0, "stock length of Imperial Size 8: " + longer},
        {15, "12000", 0, "stock length of Imperial Size 9: " + longer},
        {17, "999-11", (999 * 12 + 11) * 4, ""},
        {19, "150-061", 0, "stock length of Imperial Size 11: " + longer},
        {21, "5-13", 0, "stock length of Imperial Size 12: not a length"},
        {26, " --7 ", 0, "lap length of Imperial Size 18: " + below},
        {29, "-2000", 0, "stock length of Metric   Size 15: " + below},
        {30, "-300", 0, "lap length of Metric   Size 15: " + below},
        {31, "999999", 999999, ""},
        {33, "1000000", 0, "stock length of Metric   Size 25: " + longermm},
        {35, "12.5", 12500, ""}, // metres
        {37, "12abc", 0, "stock length of Metric   Size 35: not a length"},
        {38, "1,500", 0, "lap length of Metric   Size 35: not a length"},
        {40, "1234567890123456789012345678901234567890", 0, "lap length of Metric   Size 45: " + longermm},
    };
    std::vector<std::string> lines = splittextlines(tablefile(0));
    for (const auto& c : cases) lines[c.line - 1] = c.text;
    std::string garbled;
    for (const auto& l : lines) garbled += l + "\r\n";
    const auto message = [&](const std::string& path, std::size_t first) {
        std::string text = "The stock and lap file " + path + " holds lengths that cannot be kept:";
        for (const auto& c : cases)
            if (!c.why.empty())
                text += "\r\nline " + std::to_string(first + c.line) + " \"" + trimvalue(c.text) + "\" (" + c.why + ")";
        return text + "\r\n\r\nThey are taken as blank. Mend them in the Stock and Lap File.";
    };

    drive.write_file(shop, garbled);
    dialogs.expect_message(message(shop, 0), vbOK, std::string("Stock and Lap File"));
    loadstklapdefault();
    EXPECT_EQ(dialogs.remaining(), 0u);
    for (const auto& c : cases) {
        const int row = static_cast<int>((c.line + 1) / 2), kind = c.line % 2 == 1 ? 1 : 2;
        EXPECT_EQ(stklaptable(row, kind), c.taken) << c.text;
    }
    EXPECT_EQ(stklaptable(7, 2), 8 * 48) << "the lines around them read as before";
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
    EXPECT_EQ(stkla3table(16, 1, 2), 999999);
    const auto sets = stkla3table;
    ASSERT_TRUE(fputstkla3file());
    stkla3table = {};
    fgetstkla3file();
    EXPECT_EQ(stkla3table, sets);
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
    stkla3table(13, 2, 3) = 0;
    stkla3table(21, 1, 1) = 1000000;
    const store_result toolong = fputstkla3file();
    EXPECT_NE(toolong.error.find("Metric   Size 55 cannot be kept: longer than a length cell shows whole"), std::string::npos)
        << toolong.error;
    EXPECT_FALSE(drive.exists(threesets));
}

} // namespace
} // namespace tlv::test
