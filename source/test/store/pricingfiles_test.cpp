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
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[1], r.first) << r.company << r.job;
    }
}

TEST_F(pricingfiles_test, SpreadsheetLinesBecomeOneCodeEach) {
    drive.write_file(estimate + "SACCODES.TXT",
                     "\"A12\",\"footings\"\r\n\r\n  \r\n\"B\"7\r\nlast\r\n");
    std::vector<std::string> list;
    fgetsaccodes(0, "", list);
    EXPECT_EQ(list, (std::vector<std::string>{"", "A12 FOOTINGS", "B 7", "LAST"}));
    drive.write_file(estimate + "SACCODES.TXT", "\r\n \r\n");
    fgetsaccodes(0, "", list);
    EXPECT_EQ(list, (std::vector<std::string>{"", ""}));
}

TEST_F(pricingfiles_test, PricingParametersAndTheColumnInUse) {
    std::string file;
    for (int i = 1; i <= 7; ++i)
        file += "P" + std::to_string(i) + "\r\n";
    drive.write_file("C:\\TALVERN\\SYSTEM\\pricparm.TXT", file);
    struct row {
        std::string ppptr; // "" no file
        int before, after;
    } rows[] = {{"2\r\n", 1, 2}, {"7\r\n", 2, 1}, {"0\r\n", 2, 1},
                {"", 3, 3},      {"", 9, 1},      {"2.5\r\n", 1, 2}};
    for (const row& r : rows) {
        std::filesystem::remove(drive.path("C:\\TALVERN\\SYSTEM\\ppptr.TXT"));
        if (!r.ppptr.empty()) drive.write_file("C:\\TALVERN\\SYSTEM\\ppptr.TXT", r.ppptr);
        pricingmode = static_cast<std::int16_t>(r.before);
        fgetpricparm();
        EXPECT_EQ(pricingmode, r.after) << r.ppptr << r.before;
    }
    EXPECT_EQ(pricparms(1, 1), "P1");
    EXPECT_EQ(pricparms(3, 1), "P7");
    EXPECT_EQ(pricparms(3, 2), "");
}

TEST_F(pricingfiles_test, WithoutParametersTheColumnIsStillPutInRange) {
    pricingmode = 9;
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
    EXPECT_EQ(pricingmode, 1);
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\SYSTEM\\ppptr.TXT"), "1\r\n");
    const std::string bytes = drive.read_file(estimate + "PRICPARM\\pricparm.TXT");
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 300);
    EXPECT_EQ(bytes.substr(bytes.size() - 6), "LAST\r\n");
}

TEST_F(pricingfiles_test, BendUnitPricesAreFortyCharactersAndRewritten) {
    const std::string bup = "C:\\TALVERN\\SYSTEM\\bupS.TXT";
    fgetbupfile();
    EXPECT_EQ(buptable[1], "") << "no file: empty texts";
    std::string emptylines;
    for (int i = 0; i < 200; ++i)
        emptylines += "\r\n";
    EXPECT_EQ(drive.read_file(bup), emptylines);
    drive.write_file(bup, std::string(50, 'L') + "\r\n" + std::string(25, 'S') + "\r\n");
    fgetbupfile();
    EXPECT_EQ(buptable[1], std::string(40, 'L'));
    EXPECT_EQ(buptable[2], std::string(25, 'S') + std::string(15, ' '));
    EXPECT_EQ(buptable[3], std::string(40, ' '));
    const std::string bytes = drive.read_file(bup);
    EXPECT_EQ(bytes.substr(0, 42), std::string(40, 'L') + "\r\n");
    EXPECT_EQ(bytes.size(), 200u * 42u);
}

TEST_F(pricingfiles_test, BendUnitPricesAreNotWrittenBackInReadOnlyModeNorAfterAFailedRead) {
    const std::string bup = "C:\\TALVERN\\SYSTEM\\bupS.TXT";
    drive.write_file(bup, "PRICE\r\n");
    cfg.readonlymode = true;
    fgetbupfile();
    EXPECT_EQ(buptable[1], "PRICE" + std::string(35, ' '));
    EXPECT_EQ(drive.read_file(bup), "PRICE\r\n");

    // A file that cannot be read (here a pipe) is not replaced by 200 blank entries.
    cfg.readonlymode = false;
    const std::filesystem::path file = drive.path(bup);
    std::filesystem::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    for (int round = 0; round < file_error_rounds; ++round)
        dialogs.expect_message("It is suggested you now quit Talvern", vbNo, "File error " + bup);
    fgetbupfile();
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

} // namespace
} // namespace tlv::test
