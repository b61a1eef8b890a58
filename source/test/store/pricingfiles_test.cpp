// SAC code lists, pricing parameters with the column in use, and bend unit prices.
#include "store/pricingfiles.h"

#include "core/settings.h"
#include "store/datafile_fixture.h"
#include "store/retry.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

namespace tlv::test {
namespace {

const std::string estimate = "X:\\TALVERN\\DATA\\ESTIMATE\\";

class pricingfiles_test : public datafile_test {};

// Companies 2 and 3 never reach the job's list: company 3 has no file of its own and gets DEFAULT
// although job 1234 has one. With company 0 the job number is trimmed, so " 1234 " finds
// SACCODES-1234.txt, while an empty job or one without a file falls back to SACCODES.TXT.
TEST_F(pricingfiles_test, TheCompanyFileDecidesAloneThenTheJobFile) {
    drive.write_file(estimate + "SACCODES.TXT", "DEFAULT\r\n");
    drive.write_file(estimate + "SACCODES-1234.txt", "JOB\r\n");
    drive.write_file(estimate + "SACCODES.C2", "COMPANY\r\n");
    struct row {
        int company;
        std::string job, first;
    } rows[] = {{2, "1234", "COMPANY"},
                {3, "1234", "DEFAULT"},
                {0, " 1234 ", "JOB"},
                {0, "", "DEFAULT"},
                {0, "99", "DEFAULT"}};
    for (const row& r : rows) {
        std::vector<std::string> list;
        fgetsaccodes(static_cast<std::int16_t>(r.company), r.job, list);
        // Codes start at index 1 and index 0 is a blank slot, so one code makes a size of 2.
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[1], r.first) << r.company << r.job;
    }
}

TEST_F(pricingfiles_test, SpreadsheetLinesBecomeOneCodeEach) {
    // Quotes go, the comma between two cells becomes one space, letters become capitals and blank
    // lines yield no code. In "B"7 the closing quote separates as well, which gives B 7.
    drive.write_file(estimate + "SACCODES.TXT",
                     "\"A12\",\"footings\"\r\n\r\n  \r\n\"B\"7\r\nlast\r\n");
    std::vector<std::string> list;
    fgetsaccodes(0, "", list);
    EXPECT_EQ(list, (std::vector<std::string>{"", "A12 FOOTINGS", "B 7", "LAST"}));
    // A file of blank lines alone still gives one empty code at index 1.
    drive.write_file(estimate + "SACCODES.TXT", "\r\n \r\n");
    fgetsaccodes(0, "", list);
    EXPECT_EQ(list, (std::vector<std::string>{"", ""}));
}

TEST_F(pricingfiles_test, PricingParametersAndTheColumnInUse) {
    std::string file;
    for (int i = 1; i <= 7; ++i)
        file += std::to_string(i) + ".5\r\n";
    drive.write_file("C:\\TALVERN\\SYSTEM\\pricparm.TXT", file);
    // A column that is no whole number is said, naming the file and its text, and column 1 is used.
    struct row {
        std::string ppptr; // "" no file
        // The column held before the call matters only without a file: 3 is kept and 9 becomes 1.
        // A whole number outside 1..3 in the file, such as 7 or 0, turns into 1 without a message.
        int before, after;
        const char* said = nullptr; // why the column is refused
    } rows[] = {{"2\r\n", 1, 2},
                {"7\r\n", 2, 1},
                {"0\r\n", 2, 1},
                {"", 3, 3},
                {"", 9, 1},
                {"2.5\r\n", 1, 1, "\"2.5\" (the price column in use is not a whole number)"},
                {"3x\r\n", 2, 1, "\"3x\" (the price column in use is not a number)"},
                {" 3 \r\n", 2, 3},
                {"2.6\r\n", 3, 1, "\"2.6\" (the price column in use is not a whole number)"},
                {"3.4\r\n", 3, 1, "\"3.4\" (the price column in use is not a whole number)"},
                {"2abc\r\n", 3, 1, "\"2abc\" (the price column in use is not a number)"},
                {"1.5\r\n", 3, 1, "\"1.5\" (the price column in use is not a whole number)"}};
    for (const row& r : rows) {
        // The file of the row before has to go, or a row meant to run without one would read it.
        std::filesystem::remove(drive.path("C:\\TALVERN\\SYSTEM\\ppptr.TXT"));
        if (!r.ppptr.empty()) drive.write_file("C:\\TALVERN\\SYSTEM\\ppptr.TXT", r.ppptr);
        pricingmode = static_cast<std::int16_t>(r.before);
        if (r.said)
            dialogs.expect_message(std::string("The price column file C:\\TALVERN\\SYSTEM\\ppptr.TXT holds a value that "
                                               "cannot be kept:\r\nline 1 ") +
                                       r.said,
                                   vbOK, std::string("Pricing Parameters"), vbOKOnly | vbExclamation);
        fgetpricparm();
        EXPECT_EQ(pricingmode, r.after) << r.ppptr << r.before;
        EXPECT_EQ(dialogs.remaining(), 0u) << r.ppptr;
    }
    EXPECT_EQ(pricparms(1, 1), "1.5");
    EXPECT_EQ(pricparms(3, 1), "7.5");
    EXPECT_EQ(pricparms(3, 2), "");
}

// A parameter that is no number read whole is taken as blank, said once in the run.
TEST_F(pricingfiles_test, PricingParametersThatAreNoNumberAreSaidAndTakenAsBlank) {
    drive.write_file("C:\\TALVERN\\SYSTEM\\pricparm.TXT", "12abc\r\n1,234.5\r\n$12\r\n\r\n12.34.5\r\n 7 \r\n");
    dialogs.expect_message("The pricing parameters file C:\\TALVERN\\SYSTEM\\pricparm.TXT holds values that cannot be "
                           "kept:\r\nline 1 \"12abc\" (Price # 1 of row 1: not a number)\r\nline 3 \"$12\" (Price # 3 of "
                           "row 1: not a number)\r\nline 5 \"12.34.5\" (Price # 2 of row 2: not a number)\r\n\r\nThey are "
                           "taken as blank. Mend them in the Pricing Parameters.",
                           vbOK, std::string("Pricing Parameters"));
    fgetpricparm();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(pricparms(1, 1), "");
    EXPECT_EQ(pricparms(1, 2), "1,234.5");
    EXPECT_EQ(pricparms(1, 3), "");
    EXPECT_EQ(pricparms(2, 2), "");
    EXPECT_EQ(pricparms(2, 3), " 7 ");
    fgetpricparm(); // with the next pricing: not said again
}

TEST_F(pricingfiles_test, WithoutParametersTheColumnIsStillPutInRange) {
    pricingmode = 9;
    // A value left from an earlier load must be cleared even when there is no file to read.
    pricparms(1, 1) = "old";
    fgetpricparm();
    EXPECT_EQ(pricingmode, 1) << "a column outside 1..3 would blank every parameter";
    EXPECT_EQ(pricparms(1, 1), "");
    pricingmode = 3;
    fgetpricparm();
    EXPECT_EQ(pricingmode, 3);
}

TEST_F(pricingfiles_test, TheParameterFolderFollowsLine504AndTheWriterFixesTheColumn) {
    cfg.estpricparmfolder = true;
    std::filesystem::create_directories(drive.path(estimate + "PRICPARM"));
    pricparms(100, 3) = "LAST";
    pricingmode = 0;
    ASSERT_TRUE(fputpricparm());
    // The writer corrects the column in memory as well as in ppptr.TXT, which stays in the system
    // folder although the parameters go to the estimate folder.
    EXPECT_EQ(pricingmode, 1);
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\SYSTEM\\ppptr.TXT"), "1\r\n");
    const std::string bytes = drive.read_file(estimate + "PRICPARM\\pricparm.TXT");
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 300);
    EXPECT_EQ(bytes.substr(bytes.size() - 6), "LAST\r\n");
}

TEST_F(pricingfiles_test, BendUnitPricesAreFortyCharactersAndRewritten) {
    const std::string bup = "C:\\TALVERN\\SYSTEM\\bupS.TXT";
    // With no file to read, the load still writes one of 200 empty lines.
    fgetbupfile();
    EXPECT_EQ(buptable[1], "") << "no file: empty texts";
    std::string emptylines;
    for (int i = 0; i < 200; ++i)
        emptylines += "\r\n";
    EXPECT_EQ(drive.read_file(bup), emptylines);
    // The first entry has 1 + 9 + 3 + 37 = 50 characters and is cut to 40, which leaves 27 of its
    // zeros. The second has 25 and gets 15 more blanks.
    drive.write_file(bup, "L" + std::string(9, ' ') + "1.5" + std::string(37, '0') + "\r\n" + "S" + std::string(9, ' ') +
                              "2" + std::string(14, ' ') + "\r\n");
    fgetbupfile();
    EXPECT_EQ(buptable[1], "L" + std::string(9, ' ') + "1.5" + std::string(27, '0'));
    EXPECT_EQ(buptable[2], "S" + std::string(9, ' ') + "2" + std::string(29, ' '));
    EXPECT_EQ(buptable[3], std::string(40, ' '));
    const std::string bytes = drive.read_file(bup);
    EXPECT_EQ(bytes.substr(0, 42), buptable[1] + "\r\n");
    // Each of the 200 entries is written at its full 40 characters plus two for the line ending,
    // including those the short file did not hold.
    EXPECT_EQ(bytes.size(), 200u * 42u);
}

// A price that is no number read whole, or a long length that is none, is taken as blank and
// said once in the run; the file keeps what it holds until the screen mends it.
TEST_F(pricingfiles_test, BendUnitPricesThatAreNoNumberAreSaidAndTheFileKept) {
    const std::string bup = "C:\\TALVERN\\SYSTEM\\bupS.TXT";
    const auto entry = [](std::string type, std::string price, std::string longlen, std::string longprice) {
        // The parameters are copies, so padding them leaves the caller's strings alone. The loop
        // runs over pointers because a list of the strings themselves would hold further copies
        // and the padding would be lost.
        for (std::string* f : {&type, &price, &longlen, &longprice}) f->resize(10, ' ');
        return type + price + longlen + longprice;
    };
    const std::string file = entry("T1", "12abc", "", "") + "\r\n" + entry("T2", "1,234.5", "20-00", "3") + "\r\n" +
                             entry("T3", "2", "20-13", "3") + "\r\n" + entry("T4", "2", "", "$3") + "\r\n";
    drive.write_file(bup, file);
    dialogs.expect_message("The bend unit price file " + bup + " holds values that cannot be kept:\r\nline 1 \"" +
                               trimvalue(entry("T1", "12abc", "", "")) + "\" (Price Std 12abc is not a number)\r\nline 3 \"" +
                               trimvalue(entry("T3", "2", "20-13", "3")) + "\" (Long Len 20-13 is not a length)\r\nline 4 \"" +
                               trimvalue(entry("T4", "2", "", "$3")) + "\" (Pr. Long $3 is not a number)",
                           vbOK, std::string("Bend Unit Pricing screen"));
    fgetbupfile();
    EXPECT_EQ(dialogs.remaining(), 0u);
    // One bad field blanks the price, the long length and the long price together and leaves the
    // type: T3 loses its good price 2 because of 20-13.
    EXPECT_EQ(buptable[1], "T1" + std::string(38, ' '));
    EXPECT_EQ(buptable[2], entry("T2", "1,234.5", "20-00", "3"));
    EXPECT_EQ(buptable[3], "T3" + std::string(38, ' '));
    EXPECT_EQ(drive.read_file(bup), file) << "not written over";
}

TEST_F(pricingfiles_test, BendUnitPricesAreNotWrittenBackInReadOnlyModeNorAfterAFailedRead) {
    const std::string bup = "C:\\TALVERN\\SYSTEM\\bupS.TXT";
    drive.write_file(bup, "TYPE\r\n");
    cfg.readonlymode = true;
    fgetbupfile();
    EXPECT_EQ(buptable[1], "TYPE" + std::string(36, ' '));
    EXPECT_EQ(drive.read_file(bup), "TYPE\r\n");

    // A file that cannot be read (here a pipe) is not replaced by 200 blank entries.
    cfg.readonlymode = false;
    const std::filesystem::path file = drive.path(bup);
    std::filesystem::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    // The read is tried for a fixed number of rounds with a question each time; the answer No goes
    // on instead of quitting.
    for (int round = 0; round < file_error_rounds; ++round)
        dialogs.expect_message("It is suggested you now quit Talvern", vbNo, "File error " + bup);
    fgetbupfile();
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

} // namespace
} // namespace tlv::test
