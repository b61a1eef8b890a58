// The KRB Straight-Cut download files: records of the #3 to #5 rows, the .SCT file texts, the
// name question, the names taken and the files written, the weights shown.
#include "tags/straightcut.h"

#include "barlist/line_fixture.h"
#include "common/altsize.h"
#include "common/dates.h"
#include "common/material_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "store/datafile_fixture.h"

#include <gtest/gtest.h>

namespace tlv::test {
namespace {

// Checks the path from a bar-list row to a download file: addkrbsctrecord turns a row into two
// text lines kept by material, krbsctfiletexts joins them into files, and writekrbsctfiles asks
// for a name, writes the files and shows the weights. The records are shared state that outlives a
// call, so the fixture clears them first. Dialog answers are queued before the write that uses
// them, and remaining() then shows whether every expected box came up.
const std::string crlf = "\r\n";
const std::string folder = "D:\\KRB\\";

class straightcut : public datafile_test {
  protected:
    tagfieldarray f = newtagfields();

    straightcut() {
        // Default file names begin with the month and day, so the fixed date makes them start with
        // 1217.
        fix_system_date(2025, 12, 17);
        fillaltsizetable();
        // These table rows are not the record groups the tests ask for: row 4 here is #6, while
        // krbsctrecords(4) holds the 3/8 smooth bar.
        put_material(1, "R", "I", "#3", "#3", 0.376);
        put_material(2, "R", "I", "#4", "#4", 0.668).wtfactor = "L"; // pounds a foot
        put_material(3, "R", "I", "#5", "#5", 1.043);
        put_material(4, "R", "I", "#6", "#6", 1.502);
        put_material(5, "R", "I", "3S", "3/8 SMOOTH", 0.376);
        put_material(6, "M", "", "SW2.9", "SHEETS");
        cfg.parmline303 = folder;
        clearkrbsctrecords();
    }

    // One row of `pieces` bars of the size, `length` quarter inches (or millimetres).
    void add(std::string_view size, int pieces, int length, std::string_view tag = "37", int cutlen = 0) {
        barline line = bar(size, pieces);
        line.taglen = length;
        line.cutlen = cutlen;
        f[2] = std::to_string(pieces);
        addkrbsctrecord(line, f, tag);
    }
};

TEST_F(straightcut, RecordLinesAndFileTextAsWrittenByHand) {
    for (int n = 1; n <= 12; ++n) add("#4", 12, 192);
    const auto& r = krbsctrecords(2);
    ASSERT_EQ(r.size(), 12u);
    EXPECT_EQ(r[0].line1, "001, 1219,  12"); // 192 quarter inches: 4 feet
    EXPECT_EQ(r[0].line2, "t, Tag 00037");
    EXPECT_EQ(r[11].line1, "012, 1219,  12");
    const auto files = krbsctfiletexts();
    ASSERT_EQ(files.size(), 1u);
    // The header carries the number of records, here 012, and END closes the file. Record number,
    // length and pieces are padded to 3, 5 and 4 characters.
    std::string expected = "SC1,000,012, #4" + crlf;
    for (int n = 1; n <= 12; ++n)
        expected += (n < 10 ? "00" : "0") + std::to_string(n) + ", 1219,  12" + crlf + "t, Tag 00037" + crlf;
    EXPECT_EQ(files[0].bytes, expected + "END" + crlf);
}

TEST_F(straightcut, WhichRowsMakeRecordsAndOfWhichMaterial) {
    const struct {
        const char* size;
        int material; // 0: no record
    } cases[] = {{"#3", 1}, {"#4", 2}, {"#5", 3}, {"3S", 4}, {"#6", 0}, {"SW2.9", 0}};
    for (const auto& c : cases) {
        barline line = bar(c.size, 1);
        EXPECT_EQ(krbmaterialindex(line), c.material) << c.size;
    }
    add("3S", 2, 100);
    EXPECT_EQ(krbsctrecords(1).size(), 0u);
    ASSERT_EQ(krbsctrecords(4).size(), 1u); // a smooth #3 is the 3/8 smooth bar
    // #6 makes no record, so the first file is still that of the smooth bar, with a count of 001.
    add("#6", 2, 100);
    EXPECT_EQ(krbsctfiletexts().front().bytes.substr(0, 26), "SC1,000,001, 3/8\" Smooth\r\n");
}

TEST_F(straightcut, LengthsWidthsAndTagNumbers) {
    add("#4", 7, 192, "12", 190); // the cut length goes first: 190 x 25.4 / 4 = 1206.5
    add("#4", 12345, 400000, "1234567");
    // The mode counts when a row is added: the two rows above keep their inch conversion although
    // they are read after the switch, and 6100 goes in unconverted.
    app.imperialmode = false;
    app.metricmode = true;
    add("#4", 3, 6100, "5"); // millimetres as stored
    const auto& r = krbsctrecords(2);
    EXPECT_EQ(r[0].line1, "001, 1206,   7");
    EXPECT_EQ(r[1].line1, "002,40000,2345"); // 2540000 and 12345 keep their last characters
    EXPECT_EQ(r[1].line2, "t, Tag 34567");
    EXPECT_EQ(r[2].line1, "003, 6100,   3");
}

TEST_F(straightcut, PastNineHundredNinetyNineRecordsAFurtherFile) {
    // The record number has three digits, so record 1000 starts a second file with its own header,
    // numbering from 001 and END. Each length is 48 quarter inches, 304.8 mm, cut down to 304.
    for (int n = 1; n <= 1000; ++n) add("#5", 1, 48);
    const auto files = krbsctfiletexts();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_TRUE(files[0].bytes.starts_with("SC1,000,999, #5\r\n001,  304,   1\r\n"));
    EXPECT_NE(files[0].bytes.find("999,  304,   1\r\nt, Tag 00037\r\nEND\r\n"), std::string::npos);
    EXPECT_EQ(files[1].bytes, "SC1,000,001, #5\r\n001,  304,   1\r\nt, Tag 00037\r\nEND\r\n");
}

TEST_F(straightcut, AnswerEndingIn98NamesThreeFilesUpToTheWrap) {
    add("#3", 1, 48);
    add("#4", 1, 48);
    add("#5", 1, 48);
    // Only the last two digits count on: 98, 99, then 00 under the same 1217, not 121800.
    dialogs.expect_input("for the first of 3", "121798", std::string("KRB Straight-Cut Interface"));
    dialogs.expect_message("KRB Straight-Cut Interface Download Weight =", vbOK,
                           std::string("KRB Straight-Cut Interface Download Files"));
    writekrbsctfiles();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(drive.read_file(folder + "121798.SCT").starts_with("SC1,000,001, #3"));
    EXPECT_TRUE(drive.read_file(folder + "121799.SCT").starts_with("SC1,000,001, #4"));
    EXPECT_TRUE(drive.read_file(folder + "121700.SCT").starts_with("SC1,000,001, #5"));
    const std::string box = dialogs.messages().back();
    EXPECT_NE(box.find("File: " + folder + "121700.SCT holds download data for Material: #5"), std::string::npos);
    EXPECT_FALSE(krbsctcollected()); // a later run starts empty
}

TEST_F(straightcut, BadAnswersAskAgainAndBlankWritesNothing) {
    add("#4", 1, 48);
    // The third answer, -12345, is six characters long and a valid number, so neither a length
    // check nor a number check alone would refuse it. The blank one ends the questions.
    dialogs.expect_input("Enter exactly 6 digits", "12345")
        .expect_input("Enter exactly 6 digits", "12a456")
        .expect_input("Enter exactly 6 digits", "-12345")
        .expect_input("Enter exactly 6 digits", "")
        .expect_message("No KRB Straight-Cut files will be created", vbOK, std::string("KRB Straight-Cut Interface"));
    writekrbsctfiles();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(dialogs.messages().size(), 1u); // no weight box
    EXPECT_EQ(names_in("D:\\KRB").size(), 0u);
}

TEST_F(straightcut, DefaultNameIsTheFirstFreeOfToday) {
    drive.write_file(folder + "121701.SCT", "old");
    drive.write_file(folder + "121702.SCT", "old");
    // Starts true so that the check below proves the call sets it to false.
    bool alltaken = true;
    EXPECT_EQ(krbsctdefaultname(folder, alltaken), "121703");
    EXPECT_FALSE(alltaken);
    // With all 99 names taken the last one still comes back, and only the flag tells the caller
    // that it is in use.
    for (int n = 1; n <= 99; ++n) drive.write_file(folder + "1217" + (n < 10 ? "0" : "") + std::to_string(n) + ".SCT", "old");
    EXPECT_EQ(krbsctdefaultname(folder, alltaken), "121799");
    EXPECT_TRUE(alltaken);
}

TEST_F(straightcut, ATypedNameInUseIsOverwrittenOnlyAfterAsking) {
    drive.write_file(folder + "121705.SCT", "old5");
    drive.write_file(folder + "121706.SCT", "old6");
    add("#3", 1, 48);
    add("#4", 1, 48);
    // Only the typed name is asked about. After No, the search passes 06, which exists, and takes
    // 07, and the second file gets 08.
    dialogs.expect_input("Enter exactly 6 digits", "121705")
        // Return keeps the old file: No is the default.
        .expect_message("121705.SCT already exists", vbNo, std::nullopt, vbYesNo + vbExclamation + vbDefaultButton2)
        .expect_message("Download Weight", vbOK);
    writekrbsctfiles();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(drive.read_file(folder + "121705.SCT"), "old5");
    EXPECT_EQ(drive.read_file(folder + "121706.SCT"), "old6"); // never asked: passed over
    EXPECT_TRUE(drive.read_file(folder + "121707.SCT").starts_with("SC1,000,001, #3"));
    EXPECT_TRUE(drive.read_file(folder + "121708.SCT").starts_with("SC1,000,001, #4"));

    // The first write emptied the records, so a row has to be added again; this time Yes replaces
    // the old file.
    add("#3", 1, 48);
    dialogs.expect_input("Enter exactly 6 digits", "121705")
        .expect_message("121705.SCT already exists", vbYes)
        .expect_message("Download Weight", vbOK);
    writekrbsctfiles();
    EXPECT_TRUE(drive.read_file(folder + "121705.SCT").starts_with("SC1,000,001, #3"));
}

TEST_F(straightcut, WeightsShownAndLightBarWeight) {
    add("#4", 10, 480); // 10 pieces of 10 feet at 0.668 lb a foot: 66.8, whole pounds 67
    addlightloadlistweight(bar("#4", 1), 66.8);
    addlightloadlistweight(bar("#6", 1), 500); // not a light bar
    app.imperialmode = false;
    app.metricmode = true;
    addlightloadlistweight(bar("#3", 1), 10); // kilograms
    // The 10 kg are added as 22.046 pounds, and the 500 of the #6 bar are left out.
    EXPECT_DOUBLE_EQ(lightloadlistweight, 66.8 + 22.046);
    EXPECT_EQ(krbsctweight(), 67);
    dialogs.expect_input("Enter exactly 6 digits", "121701").expect_message("Download Weight", vbOK);
    writekrbsctfiles();
    // The two totals reach whole pounds differently: 66.8 shows as 67, but 88.846 is cut down to
    // 88. Both are given in LB although the program is in metric mode by now.
    const std::string box = dialogs.messages().back();
    EXPECT_TRUE(box.starts_with("KRB Straight-Cut Interface Download Weight = 67 LB")) << box;
    EXPECT_NE(box.find("\r\n\r\nLoadlist Weight for sizes 3 thru 5 = 88 LB\r\n\r\n\r\nFile: "), std::string::npos) << box;
}

} // namespace
} // namespace tlv::test
