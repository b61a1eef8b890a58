// Company letterheads: the table from its two places, the default letterhead, the option of
// line 5 and the company index in file names.
#include "store/letterheads.h"

#include "core/settings.h"
#include "store/datafile_fixture.h"
#include "records/jobline.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

const std::string datacompany = "X:\\TALVERN\\DATA\\MISC\\companyx.TXT";
const std::string misccompany = "C:\\TALVERN\\SYSTEM\\misc\\companyx.TXT";
const std::string comp = "C:\\TALVERN\\SYSTEM\\misc\\comp.TXT";

class letterheads_test : public datafile_test {};

TEST_F(letterheads_test, SevenLinesFillCompanyOneAndTwoLinesOfCompanyTwo) {
    drive.write_file(datacompany, "A1\r\nA2\r\nA3\r\nA4\r\nA5\r\nB1\r\nB2\r\n");
    drive.write_file(misccompany, "NOT THIS\r\n");
    fgetcompanyfile();
    EXPECT_EQ(comptable(1, 5), "A5");
    EXPECT_EQ(comptable(2, 2), "B2");
    EXPECT_EQ(comptable(2, 3), "");
    EXPECT_EQ(comptable(200, 1), "");
}

TEST_F(letterheads_test, TheMiscFolderServesWhenTheDataDriveHasNoTable) {
    drive.write_file(misccompany, "OWN\r\n");
    fgetcompanyfile();
    EXPECT_EQ(comptable(1, 1), "OWN");
}

TEST_F(letterheads_test, WithoutATableCompanyOneIsTheDefaultLetterhead) {
    drive.write_file(comp, "DEFAULT CO\r\nSTREET\r\n");
    fgetcompanyfile();
    EXPECT_EQ(comptable(1, 1), "DEFAULT CO");
    EXPECT_EQ(comptable(1, 2), "STREET");
    EXPECT_EQ(comptable(2, 1), "");
}

TEST_F(letterheads_test, CompaniesOutsideTheTableGetTheDefaultAndTheOptionIsCut) {
    fgetcompanyfile();
    comptable(3, 5) = "ABC !23";
    letterhead lines;
    // With false the text is cut at the "!", but the blank before it stays: "ABC !23" gives "ABC
    // ". With true the line comes whole.
    getletterhead(lines, 3, false);
    EXPECT_EQ(lines[5], "ABC ");
    getletterhead(lines, 3, true);
    EXPECT_EQ(lines[5], "ABC !23");

    drive.write_file(comp, "D1\r\nD2\r\nD3\r\nD4\r\n!\r\n");
    // These indexes lie outside the table, so comp.TXT supplies the lines, and the "!" on its
    // fifth line is cut to nothing.
    for (int company : {0, 201, -1}) {
        letterhead d;
        getletterhead(d, company, false);
        EXPECT_EQ(d[1], "D1") << company;
        EXPECT_EQ(d[5], "") << company;
    }
    // Without comp.TXT the caller's lines stay.
    ASSERT_TRUE(std::filesystem::remove(drive.path(comp)));
    letterhead kept{"", "K1", "K2", "K3", "K4", "K5"};
    getletterhead(kept, 0, false);
    EXPECT_EQ(kept[1], "K1");
}

TEST_F(letterheads_test, TheOptionSetsTheInstallationCode) {
    fgetcompanyfile();
    // Blanks around the number are allowed, a bare "!" sets 0, and a line without "!" keeps the
    // code. In "X!7!9" the text after the first "!" is "7!9", no whole number, so the code stays
    // too.
    struct row {
        std::string line5;
        int before, after;
        const char* said = ""; // an option that is no tag style number, said once in the run
    } rows[] = {{"ABC !23", 5, 23}, {"!", 5, 0}, {"NO OPTION", 5, 5}, {"ABC ! 14 ", 5, 14},
                {"X!7!9", 1, 1, "X!7!9"}, {"ABC !2.5", 3, 3, "ABC !2.5"}, {"ABC !-4", 3, 3, "ABC !-4"}};
    curjobline.companyindex = 4;
    for (const row& r : rows) {
        comptable(4, 5) = r.line5;
        cfg.installcode = static_cast<std::int16_t>(r.before);
        if (*r.said)
            dialogs.expect_message("The letterhead of company 4 holds an option that cannot be kept:\r\nline 5 \"" +
                                       std::string(r.said) + "\" (the tag style after \"!\" is not a whole number from 0 to "
                                       "32767)\r\n\r\nThey are taken as blank. Mend them in the Company Names.",
                                   vbOK, std::string("Company Names"));
        getletterheadoption();
        EXPECT_EQ(cfg.installcode, r.after) << r.line5;
        EXPECT_EQ(dialogs.remaining(), 0u) << r.line5;
    }
    // The same option again in the run is not said again.
    comptable(4, 5) = "X!7!9";
    getletterheadoption();
    EXPECT_EQ(cfg.installcode, 3);
}

TEST_F(letterheads_test, DefaultLetterheadWritesFiveLines) {
    // Slot 0 is not written, and the empty slot 3 still takes a line, so later lines keep their
    // numbers when read back.
    ASSERT_TRUE(fputcompfile({"", "L1", "L2", "", "L4", "L5"}));
    EXPECT_EQ(drive.read_file(comp), "L1\r\nL2\r\n\r\nL4\r\nL5\r\n");
    letterhead back;
    fgetcompfile(back);
    EXPECT_EQ(back[5], "L5");
}

TEST_F(letterheads_test, CompanyIndexInNames) {
    curjobline.companyindex = 12;
    EXPECT_EQ(putcompanyindexinname("LOGO.BMP"), "LOGO.BMP");
    EXPECT_EQ(putcompanyindexinname("**"), "1212");
    curjobline.companyindex = 3;
    EXPECT_EQ(putcompanyindexinname("LOGO*.BMP"), "LOGO3.BMP");
}

} // namespace
} // namespace tlv::test
