// Last-used value files: the delimited first item, the blank-value rule of the writers, the
// estimating variants, the untrimmed control code and the move of the highest shipper number
// out of the preferences.
#include "store/lastused.h"

#include "core/settings.h"
#include "core/state.h"
#include "store/datafile_fixture.h"
#include "store/parmslines.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Spelled out instead of taken from the settings, because the last-used values are expected on
// drive C: wherever the misc folder is.
const std::string cmisc = "C:\\TALVERN\\SYSTEM\\misc\\";

// The misc folder points to D: so that the two places can be told apart. A last-used value written
// through that setting would be missing from C:, while the PDF reader path is expected on D:.
class lastused_test : public datafile_test {
  protected:
    lastused_test() {
        cfg.miscfolder = "D:\\TALVERN\\SYSTEM\\misc\\";
    } // a system drive other than C:
};

TEST_F(lastused_test, ValuesLiveOnDriveCAndReadAsTheirFirstItem) {
    fputlastship("  1047 ");
    EXPECT_EQ(drive.read_file(cmisc + "lastship.TXT"), "1047\r\n");
    struct row {
        std::string file;
        // A comma ends the value unless it is inside quotes. A blank first line gives an empty
        // value and the second line is not looked at. An empty file gives an empty value as well,
        // replacing the stale one.
        std::string value;
    } rows[] = {{"1047,OLD\r\n", "1047"}, {"\"A,B\"\r\n", "A,B"}, {"\r\nSECOND\r\n", ""}, {"", ""}};
    for (const row& r : rows) {
        drive.write_file(cmisc + "lastship.TXT", r.file);
        std::string value = "stale";
        fgetlastship(value);
        EXPECT_EQ(value, r.value) << r.file;
    }
}

// What a reader takes, its writer writes back so that it reads back the same: a value with a
// comma goes in quotes; NULs and tabs around a value (a file a crash cut) are none of it.
TEST_F(lastused_test, AValueReadsBackAsItWasKept) {
    tagcompanyname = "Smith, Inc.";
    fputlasttcn();
    EXPECT_EQ(drive.read_file(cmisc + "lasttcn.TXT"), "\"Smith, Inc.\"\r\n");
    tagcompanyname.clear();
    fgetlasttcn();
    EXPECT_EQ(tagcompanyname, "Smith, Inc.");
    // The lengths are explicit because the texts contain NULs: 2 + 4 + 2 + 2 = 10 in the first
    // row. That literal is split after its NULs, since digits directly behind \0 would be read as
    // part of the octal escape. Blanks inside the quotes are trimmed too, so the last row gives 5.
    const struct {
        std::string file;
        std::string value;
    } rows[] = {{std::string("\0\0" "1234\0\0\r\n", 10), "1234"}, {"\t1234\t\r\n", "1234"},
                {std::string("\0\"12,34\"\r\n", 10), "12,34"}, {"\" 5 \"\r\n", "5"}};
    for (const auto& r : rows) {
        drive.write_file(cmisc + "lastjob.TXT", r.file);
        std::string value;
        fgetlastjob(value);
        EXPECT_EQ(value, r.value);
        // Writing the value back and reading it again catches a writer that leaves out the quotes:
        // 12,34 would come back as 12.
        fputlastjob(value);
        std::string again;
        fgetlastjob(again);
        EXPECT_EQ(again, value) << "written back";
    }
}

TEST_F(lastused_test, BlankValuesLeaveTheFileAlone) {
    drive.write_file(cmisc + "lastjob.TXT", "1234\r\n");
    // A blank value is not written, so the last real job number stays remembered.
    fputlastjob("   ");
    EXPECT_EQ(drive.read_file(cmisc + "lastjob.TXT"), "1234\r\n");
    std::string value;
    fgetlastjob(value);
    EXPECT_EQ(value, "1234");
    ASSERT_TRUE(std::filesystem::remove(drive.path(cmisc + "lastjob.TXT")));
    value = "stale";
    // With the file gone the reader empties the variable, so a caller does not go on with a stale
    // value.
    fgetlastjob(value);
    EXPECT_EQ(value, "");
}

TEST_F(lastused_test, EstimatingRemembersTheJobApartAndNoList) {
    app.estimatingmode = true;
    fputlastjob("E77");
    fputlastlist("1234-01");
    EXPECT_EQ(drive.read_file(cmisc + "lastest.TXT"), "E77\r\n");
    EXPECT_FALSE(drive.exists(cmisc + "lastjob.TXT"));
    EXPECT_FALSE(drive.exists(cmisc + "lastlist.TXT"));
    // A list name is put in place by hand to show that estimating mode ignores the file even when
    // it has a value. Once the mode is off, the same file is read normally.
    drive.write_file(cmisc + "lastlist.TXT", "1234-01\r\n");
    std::string value = "stale";
    fgetlastlist(value);
    EXPECT_EQ(value, "");
    app.estimatingmode = false;
    fgetlastlist(value);
    EXPECT_EQ(value, "1234-01");
}

TEST_F(lastused_test, TagCompanyNameStaysWhenNothingIsRead) {
    tagcompanyname = "KEEP";
    // No file exists yet. Unlike the job number, which is emptied in that case, the company name
    // keeps what it had.
    fgetlasttcn();
    EXPECT_EQ(tagcompanyname, "KEEP");
    tagcompanyname = " ACME STEEL ";
    fputlasttcn();
    tagcompanyname.clear();
    fgetlasttcn();
    EXPECT_EQ(tagcompanyname, "ACME STEEL");
}

TEST_F(lastused_test, ControlCodeIsWrittenAsGivenOnTheDataDrive) {
    fputcontrolcodelast(" AB");
    // The leading blank is kept in the file but trimmed on reading, so the two checks differ on
    // purpose.
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\controlcodelast.TXT"), " AB\r\n");
    EXPECT_EQ(fgetcontrolcodelast(), "AB");
}

TEST_F(lastused_test, PdfReaderPathIsTheWholeLine) {
    drive.write_file("D:\\TALVERN\\SYSTEM\\misc\\acrobatpathfile.txt",
                     "C:\\Program Files\\Reader, 11\\AcroRd32.exe\r\n");
    // The comma in the folder name must not end the value, as it would in the last-used files.
    EXPECT_EQ(fgetacrobatpath(), "C:\\Program Files\\Reader, 11\\AcroRd32.exe");
}

TEST_F(lastused_test, ShipperNumberStaysInTheLineWhileItsFileCannotBeWritten) {
    parmslines.setline(1, std::string(40, ' ') + "C");
    parmslines.setline(81, "HIGHEST SHIPPER NUMBER                  00123");
    fgetshiphigh(); // no shipper folder
    EXPECT_EQ(cfg.highestshipperno, "00123");
    EXPECT_EQ(trimvalue(parmslines.value(81)), "00123");
    EXPECT_FALSE(drive.exists("C:\\TALVERN\\SYSTEM\\PARMS.TXT"));
}

TEST_F(lastused_test, ShipperNumberMovesOutOfPreferenceLine81) {
    parmslines.setline(1, std::string(40, ' ') + "C");
    parmslines.setline(81, "HIGHEST SHIPPER NUMBER                  00123");
    std::filesystem::create_directories(drive.path("X:\\TALVERN\\DATA\\shipper"));
    fgetshiphigh();
    EXPECT_EQ(cfg.highestshipperno, "00123");
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\shipper\\shiphigh.TXT"), "00123\r\n");
    EXPECT_EQ(parmslines.line(81).substr(0, 40), "HIGHEST SHIPPER NUMBER                  ");
    // A preference line has a label of 40 characters and a value of 60. The move blanks the value
    // and leaves the label.
    EXPECT_EQ(parmslines.line(81).substr(40), std::string(60, ' '));
    const std::string saved = drive.read_file("C:\\TALVERN\\SYSTEM\\PARMS.TXT");
    // The label text is 22 characters long, so 78 blanks fill the saved line to 100.
    EXPECT_NE(saved.find("HIGHEST SHIPPER NUMBER" + std::string(78, ' ') + "\r\n"),
              std::string::npos);

    cfg.highestshipperno = "";
    // Unlike the last-used writers, this one does not skip a blank value.
    fputshiphigh();
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\shipper\\shiphigh.TXT"), "\r\n")
        << "written also when blank";
    drive.write_file("X:\\TALVERN\\DATA\\shipper\\shiphigh.TXT", "4711\r\n");
    fgetshiphigh();
    EXPECT_EQ(cfg.highestshipperno, "4711");
}

} // namespace
} // namespace tlv::test
