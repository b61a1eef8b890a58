// The KRB Console job lists: the record a tag adds, the grouping by size into files of at
// most 100 records, the file names and lines, and the writer on disk with its messages.
#include "tags/lstexport.h"

#include "common/files.h"
#include "common/material_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "store/datafile_fixture.h"
#include "store/wholefile.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Follows tags from their fields to the list files. Each tag becomes a record in a table shared by
// the whole program; the table is then turned into file names and texts, or written straight to
// the folder. The constructor sets up the materials, makes the folder and clears the table,
// because adding a record depends on all three. Most grouping tests look at the texts in memory,
// and the last fixture tests run the writer with the dialogs it is expected to show.
class lstexport : public datafile_test {
  protected:
    bendfieldset straight = emptybendfields();
    bendfieldset bent = emptybendfields();

    lstexport() {
        put_material(1, "R", "I", "5", "#5");
        put_material(2, "R", "I", "6", "#6");
        put_material(3, "M", "", "SW2.9", "SHEETS");
        // Field 12 decides the last letter of a record: STR gives S, and the bend type 17 gives B.
        straight[12] = "STR";
        bent[12] = "17";
        makefolder("C:\\KRBfiles");
        // Clearing leaves one empty record rather than none, which is why an untouched table is
        // compared with a vector of size 1.
        clearkrblstrecords();
    }

    static tagfieldarray tag(std::string_view size, std::string_view qty, std::string_view job = "1234",
                             std::string_view release = "7", std::string_view length = "12-00") {
        tagfieldarray f = newtagfields();
        f[3] = size;
        f[2] = qty;
        f[37] = job;
        f[1] = release;
        f[4] = length;
        return f;
    }

    void add(int count, std::string_view size, std::string_view job = "1234", std::string_view release = "7") {
        // Every record made here has quantity 2, so none is dropped for an empty quantity.
        for (int i = 0; i < count; ++i) addkrblstrecord(tag(size, "2", job, release), straight);
    }

    static int recordlines(const std::string& bytes) {
        int n = 0;
        // The search needs the line break before the L, so the AL heading at the start of the text
        // is not counted.
        for (std::size_t at = bytes.find("\r\nL,"); at != std::string::npos; at = bytes.find("\r\nL,", at + 1)) ++n;
        return n;
    }
};

TEST_F(lstexport, RecordOfATag) {
    tagfieldarray f = tag(" #5 ", " 12 ");
    f[93] = "NORTH, WALL\r\n";
    addkrblstrecord(f, bent, "A1");
    ASSERT_EQ(krblstrecords().size(), 1u); // the fresh record is taken, not added to
    const krblstrecord& r = krblstrecords()[0];
    // Size and quantity lose their outer blanks. The comma and the line break are taken out of the
    // description, since either would break up a comma-separated line. The length 12-00 is 576
    // quarter inches, and 576 / 0.15748 = 3657.6 gives 3658.
    const krblstrecord expected{"", "AL", "#5", "1234-7", "L", "3658", "12", "Tag A1", "NORTH WALL", "B"};
    EXPECT_EQ(r, expected);

    addkrblstrecord(tag("#6", "3"), straight);
    ASSERT_EQ(krblstrecords().size(), 2u);
    EXPECT_EQ(krblstrecords()[1][7], "Tag ");
    EXPECT_EQ(krblstrecords()[1][9], "S");
}

TEST_F(lstexport, LengthInMillimetres) {
    const struct {
        bool imperial;
        const char* field38;
        const char* field4;
        const char* mm;
    } cases[] = {
        {true, "10-00", "12-00", "3048"}, // the cut length comes first: 480 / 0.15748 = 3048.006
        {true, "", "12-00", "3658"},      // 576 quarter inches
        {true, "  ", "1-00", "305"},
        {false, "", " 3650 ", "3650"}, // metric: as printed
        {false, "9999", "3650", "3650"},
    };
    // A field 38 holding only blanks counts as empty, so 1-00 from field 4 is used: 48 / 0.15748 =
    // 304.8, rounded to 305. In metric mode field 38 is ignored even when it is filled.
    for (const auto& c : cases) {
        app.imperialmode = c.imperial;
        tagfieldarray f = tag("#5", "1", "1234", "7", c.field4);
        f[38] = c.field38;
        EXPECT_EQ(krblstlength(f), c.mm) << c.field38 << " / " << c.field4;
    }
}

TEST_F(lstexport, TagsThatAddNoRecord) {
    // SW2.9 is a mesh material here, and #9 has no material at all. None of the four sizes may use
    // up the empty first record.
    for (const char* size : {"SW2.9", "", "#", "#9"}) addkrblstrecord(tag(size, "1"), straight);
    EXPECT_EQ(krblstrecords(), std::vector<krblstrecord>(1));

    // Without the folder even a good rebar tag adds nothing.
    std::filesystem::remove_all(drive.path("C:\\KRBfiles"));
    addkrblstrecord(tag("#5", "1"), straight);
    EXPECT_EQ(krblstrecords(), std::vector<krblstrecord>(1));
}

TEST_F(lstexport, FileTextsAndNames) {
    addkrblstrecord(tag("#5", "12"), straight);
    auto files = krblstfiletexts();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].name, "1234-7 #5.LST");
    EXPECT_EQ(files[0].bytes, "AL,#5,1234-7,\r\nL,3658,12,Tag ,,S,\r\n");
    EXPECT_EQ(krblstrecords(), std::vector<krblstrecord>(1)); // the writer consumes the table
}

// The part number appears in the name only when a size needs more than one file. 101 records split
// into 100 and 1, and each part repeats the heading line.
TEST_F(lstexport, AHundredRecordsAFile) {
    const struct {
        int records;
        std::vector<std::string> names;
        std::vector<int> lines;
    } cases[] = {
        {100, {"1234-7 #5.LST"}, {100}},
        {101, {"1234-7 #5 (1 of 2).LST", "1234-7 #5 (2 of 2).LST"}, {100, 1}},
        {250, {"1234-7 #5 (1 of 3).LST", "1234-7 #5 (2 of 3).LST", "1234-7 #5 (3 of 3).LST"}, {100, 100, 50}},
    };
    for (const auto& c : cases) {
        clearkrblstrecords();
        add(c.records, "#5");
        const auto files = krblstfiletexts();
        ASSERT_EQ(files.size(), c.names.size()) << c.records;
        for (std::size_t i = 0; i < files.size(); ++i) {
            EXPECT_EQ(files[i].name, c.names[i]) << c.records;
            EXPECT_EQ(recordlines(files[i].bytes), c.lines[i]) << c.records;
            EXPECT_TRUE(files[i].bytes.starts_with("AL,#5,1234-7,\r\n")) << c.records;
        }
    }
}

TEST_F(lstexport, GroupsBySizeAlone) {
    add(1, "#5", "1234", "7");
    add(1, "#6", "1234", "7");
    add(1, "#5", "900", "2");   // another release of the same size joins the first file
    add(1, " #5 ", "900", "3"); // outer blanks make no other group
    const auto files = krblstfiletexts();
    ASSERT_EQ(files.size(), 2u);
    // The first record of the group gives the file its job and release, so the two records of job
    // 900 are listed under 1234-7.
    EXPECT_EQ(files[0].name, "1234-7 #5.LST");
    EXPECT_EQ(recordlines(files[0].bytes), 3);
    EXPECT_EQ(files[1].name, "1234-7 #6.LST");
    EXPECT_EQ(recordlines(files[1].bytes), 1);
}

TEST_F(lstexport, RecordsWithoutQuantityAreLeftOutAndLaterGroupsStillWritten) {
    addkrblstrecord(tag("#5", ""), straight); // a group made only of empty quantities
    addkrblstrecord(tag("#6", "4"), straight);
    addkrblstrecord(tag("#6", ""), straight);
    const auto files = krblstfiletexts();
    // The #5 group has no record left to write and gives no file, yet the #6 group after it must
    // still come out.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].name, "1234-7 #6.LST");
    EXPECT_EQ(recordlines(files[0].bytes), 1);
}

TEST_F(lstexport, WriterPutsTheFilesInTheFolderAndReportsTheCount) {
    add(101, "#5");
    add(1, "#6");
    // The count is of files, not sizes: 101 records of #5 make two and #6 makes one.
    dialogs.expect_message("KRB LST Files created = 3\r\n\r\nYour KRB LST Files are in the folder: C:\\KRBfiles\\",
                           vbOK);
    EXPECT_EQ(writekrblstfiles(), 3);
    EXPECT_TRUE(drive.exists("C:\\KRBfiles\\1234-7 #5 (1 of 2).LST"));
    EXPECT_EQ(recordlines(drive.read_file("C:\\KRBfiles\\1234-7 #5 (2 of 2).LST")), 1);
    EXPECT_EQ(drive.read_file("C:\\KRBfiles\\1234-7 #6.LST"), "AL,#6,1234-7,\r\nL,3658,2,Tag ,,S,\r\n");
}

TEST_F(lstexport, WriterWithAnEmptyTableCountsNothing) {
    std::filesystem::remove_all(drive.path("C:\\KRBfiles"));
    dialogs.expect_message("KRB LST Files created = 0", vbOK);
    EXPECT_EQ(writekrblstfiles(), 0);
    EXPECT_TRUE(folderexists("C:\\KRBfiles")); // made when missing
}

TEST_F(lstexport, ANameThatLeavesTheFolderIsRefusedAndTheNextGroupWritten) {
    // The job number becomes part of the file name, so folder steps in it would carry the file out
    // of C:\KRBfiles.
    add(1, "#5", "..\\..\\X", "7");
    add(1, "#6", "1234", "7");
    dialogs.expect_message("..\\..\\X-7 #5 -- holds a folder", vbOK).expect_message("KRB LST Files created = 1", vbOK);
    EXPECT_EQ(writekrblstfiles(), 1);
    EXPECT_TRUE(drive.exists("C:\\KRBfiles\\1234-7 #6.LST"));
    // Two steps up from the folder end at the root of the drive, so that is where a stray file
    // would show.
    EXPECT_FALSE(drive.exists("C:\\X-7 #5.LST"));
}

TEST_F(lstexport, AFailedWriteIsReportedAndNotCounted) {
    add(1, "#5");
    add(1, "#6");
    // Only one rename is made to fail. Groups are written in the order they were added, so #5
    // meets the failure and #6 goes through.
    io_fault_injection().failing_renames = 1;
    dialogs.expect_message("error in KRB LST array file creation", vbOK)
        .expect_message("KRB LST Files created = 1", vbOK);
    EXPECT_EQ(writekrblstfiles(), 1);
    EXPECT_FALSE(drive.exists("C:\\KRBfiles\\1234-7 #5.LST"));
    EXPECT_TRUE(drive.exists("C:\\KRBfiles\\1234-7 #6.LST"));
}

// The second number counts only when the first is 3851. With 0 as the first, a second of 383 gives
// 0, and 38 with 3 is not read as 383.
TEST(lstexportvariation, Tag383InForce) {
    const struct {
        int first;
        int second;
        int expected;
    } cases[] = {{383, 0, 383}, {3851, 383, 383}, {3851, 12, 0}, {0, 383, 0}, {38, 3, 0}};
    for (const auto& c : cases) {
        cfg.tagvariation = c.first;
        cfg.tagvariation2 = c.second;
        EXPECT_EQ(tagvar383inforce(), c.expected) << c.first << "-" << c.second;
    }
    // This test has no fixture, and the settings are global, so they are put back here for the
    // tests that follow.
    reset_all_state();
}

} // namespace
} // namespace tlv::test
