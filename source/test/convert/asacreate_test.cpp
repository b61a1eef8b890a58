// The ASA file creation's conversation: comment records and their default, the 3B reference,
// the F-field selection, the T3A question, the ".S" suffix and the location sub-folder, the
// replace question, the release note with its length check, and names that must stay plain.
#include "convert/asacreate.h"

#include "barlist/line_fixture.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/datafile_fixture.h"
#include "store/releasefile.h"
#include "store/wholefile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace tlv {
namespace {

// Each test starts from the same stored job: release J1-R1 with three bars whose F-field values
// are 2, 2 and 7, so a typed "2" picks two lines, "7" picks one and a blank picks all three. Tests
// script the dialogs in the order they must appear, run the creation and then read the written
// file back.
class asacreate_test : public test::datafile_test {
  protected:
    asacreate_test() {
        setsizemode("I");
        app.barlistingmode = true;
        cfg.asaexportfolder = "X:\\ASAFILES";
        test::put_material(1, "R", "I", "4", "#4 GR60", 0.668).wtfactor = "L";
        test::put_material(2, "R", "I", "5", "#5 GR60", 1.043).wtfactor = "L";
        curjobline = jobline{};
        curjobline.Jobnumber = "J1";
        curjobline.mtrrequired = "D";
        curjobline.szish = "I";
        curjobline.lenim = "I";
        currelline = relline{};
        currelline.Releasenumber = "J1-R1";
        // Slot 0 is a placeholder: bar lines and releases count from 1, so the three bars take
        // slots 1 to 3 and the release goes to releases[1].
        std::vector<barline> lines(1);
        barline a = test::bar("4", 2);
        a.taglen = 480;
        a.mark = "S1";
        a.fab = "2";
        // The one bent bar of the list, and the only one of type T3A. Selecting F-field 2
        // therefore brings up the translation question, while selecting 7 does not.
        barline b = test::bar("5", 3, "T3A", "A12 G24 K30 O40");
        b.mark = "T1";
        b.fab = "2";
        barline c = test::bar("4", 9);
        c.taglen = 240;
        c.mark = "OTHER";
        c.fab = "7";
        lines.push_back(a);
        lines.push_back(b);
        lines.push_back(c);
        EXPECT_TRUE(fputahbarlstwithheader(barlistfilepath("J1-R1"), lines));
        std::vector<relline> releases(2);
        releases[1] = currelline;
        EXPECT_TRUE(fputahrellst("J1", releases));
    }

    // Splits the written file at CRLF. A CRLF at the very end adds no empty last line, because the
    // loop stops once it reaches the end, and a last line without CRLF is still returned; the line
    // counts in the tests rely on both.
    std::vector<std::string> filelines(std::string_view path) {
        std::vector<std::string> out;
        const std::string bytes = drive.read_file(path);
        std::size_t at = 0;
        while (at < bytes.size()) {
            const std::size_t end = bytes.find("\r\n", at);
            out.push_back(bytes.substr(at, end - at));
            at = end == std::string::npos ? bytes.size() : end + 2;
        }
        return out;
    }
};

TEST_F(asacreate_test, TheWholeConversation) {
    // The blank first reply ends the comment records at once. "abc" is no F-field value, so that
    // question comes again before "2" is taken. The note text has 17 characters, 2 over the limit
    // of 15, so it is refused and asked for again.
    dialogs.expect_input("Enter Comment/Address Record # 1 below:", "")
        .expect_input("You can enter 1-15 characters for 3B Reference Record", "REFERENCE-TWENTY-CHAR")
        .expect_input("You can create an ASA Barlist for All lines", "abc")
        .expect_input("You can create an ASA Barlist for All lines", "2")
        .expect_message("Do you want to translate the Talvern type T3A to the ASA type T3", vbYes)
        .expect_message("LJ1.X: Store this name in the next available Release screen Note field?", vbYes)
        .expect_input("saved in Release note # 1", "SEVENTEEN-CHARS-X")
        .expect_message(" 2 Too many characters, 15 characters maximum - please try again", vbOK,
                        std::string("SEVENTEEN-CHARS-X"))
        .expect_input("saved in Release note # 1", "LJ1.X");
    ASSERT_TRUE(asa::asafilecreate("J1-R1", "LJ1.X", "J1", "R1", "AB"));
    // The job's mtrrequired of "D" yields this default, offered in the first comment box and again
    // in the 3B box, since no comment was entered in between.
    EXPECT_EQ(dialogs.shown()[0].detail, "DOMESTIC, MTR'S REQUIRED");
    EXPECT_EQ(dialogs.shown()[1].detail, "DOMESTIC, MTR'S REQUIRED");
    const std::vector<std::string> lines = filelines("X:\\ASAFILES\\LJ1.X");
    // Eight records: 1A, one 2R for the bent bar, the separator 8, 3A, 3B, two 6R bars and the
    // weight. The bar with F-field 7 is left out, and the blank comment gives no 0 record.
    ASSERT_EQ(lines.size(), 8u);
    // Answering Yes turned T3A into "T 3", right after the size in columns 3-4.
    EXPECT_EQ(lines[1].substr(0, 7), "2R 5T 3");
    EXPECT_EQ(lines[2], "8");
    // The reply had 21 characters; columns 4-18 carry the first 15, and unlike the release note it
    // brings no second question.
    EXPECT_EQ(lines[4].substr(3, 15), "REFERENCE-TWENT");
    EXPECT_EQ(lines[5].substr(21, 2), "S1");
    EXPECT_EQ(lines[6].substr(21, 2), "T1");
    EXPECT_EQ(lines[7].substr(0, 9), "8 WEIGHT:");
    // The note has to reach both the stored release list and currelline in memory, or the two
    // would disagree.
    std::vector<relline> releases(2);
    ASSERT_TRUE(fgetahrellst("J1", releases));
    EXPECT_EQ(trimvalue(releases[1].notes[1]), "LJ1.X");
    EXPECT_EQ(trimvalue(currelline.notes[1]), "LJ1.X");
}

// The final ".S" is not part of the written name: ABCL.LOC.S ends up as ABCL.LOC in the sub-folder
// LOC. With the suffix no T3A question is scripted, and the No at the end means no release note is
// asked for.
TEST_F(asacreate_test, SuffixSAndTheLocationSubFolder) {
    std::filesystem::create_directories(drive.path("X:\\ASAFILES") / "LOC");
    dialogs.expect_input("Record # 1 below:", "FIRST")
        .expect_input("Record # 2 below:", "")
        .expect_input("3B Reference Record", "")
        .expect_input("You can create an ASA Barlist", "")
        .expect_message("Store this name", vbNo);
    ASSERT_TRUE(asa::asafilecreate("J1-R1", "ABCL.LOC.S", "J1", "R1", "AB"));
    const std::vector<std::string> lines = filelines("X:\\ASAFILES\\LOC\\ABCL.LOC");
    ASSERT_EQ(lines.size(), 10u); // all three lines: no F-field value given
    EXPECT_EQ(lines[1].substr(0, 7), "2R 5T3A"); // T3A kept with the suffix
    EXPECT_EQ(lines[5], "0  FIRST");
    EXPECT_EQ(dialogs.shown()[2].detail, ""); // the 3B box after record 2 offers nothing
}

// F-field 7 selects only the straight bar, so the replace question follows the selection directly,
// with no T3A question before it.
TEST_F(asacreate_test, AnExistingFileIsReplacedOnlyOnYes) {
    drive.write_file("X:\\ASAFILES\\LJ1.X", "OLD");
    dialogs.expect_input("Record # 1", "")
        .expect_input("3B Reference", "")
        .expect_input("You can create an ASA Barlist", "7")
        // Return keeps the old file: No is the default.
        .expect_message("X:\\ASAFILES\\LJ1.X: File already exists.", vbNo, std::string("File Creation"),
                        vbYesNo + vbDefaultButton2);
    EXPECT_FALSE(asa::asafilecreate("J1-R1", "LJ1.X", "J1", "R1", "AB"));
    EXPECT_EQ(drive.read_file("X:\\ASAFILES\\LJ1.X"), "OLD");
}

// A failed write leaves the old file and comes back with why, for the caller's one message.
TEST_F(asacreate_test, AFailedWriteNamesWhyAndLeavesTheOldFile) {
    drive.write_file("X:\\ASAFILES\\LJ1.X", "OLD");
    // The fault is armed only after the old file has been written, otherwise that write would fail
    // too.
    io_fault_injection().failing_writes = -1;
    io_fault_injection().error = ENOSPC;
    dialogs.expect_input("Record # 1", "")
        .expect_input("3B Reference", "")
        .expect_input("You can create an ASA Barlist", "7")
        .expect_message("File already exists.", vbYes);
    const store_result created = asa::asafilecreate("J1-R1", "LJ1.X", "J1", "R1", "AB");
    // The fault setting outlives the call, so it is cleared before the checks; an assertion that
    // ended the test early could otherwise leave later writes failing.
    io_fault_injection() = {};
    EXPECT_FALSE(created);
    // rfind from position 0 tests for a prefix only. The reason after the colon is left open, as
    // its wording depends on the system.
    EXPECT_EQ(created.error.rfind("The ASA file X:\\ASAFILES\\LJ1.X could not be written: ", 0), 0u) << created.error;
    EXPECT_EQ(dialogs.messages().size(), 1u) << "the question only";
    EXPECT_EQ(drive.read_file("X:\\ASAFILES\\LJ1.X"), "OLD");
}

TEST_F(asacreate_test, NamesStayInsideTheAsaFolder) {
    using namespace std::string_literals;
    // A name that only a second trim would make plain is refused as the name check refuses it.
    const std::string twicetrimmed = "\0\0 \0\0\0"s + "34-1.DAT.12.";
    // The names try a parent step, a drive prefix, a slash and a double dot. No replies are
    // scripted, so the refusal has to come before the first question.
    for (const std::string& name : {"..\\X.LOC"s, "C:X.LOC"s, "A/B.LOC"s, "A..LOC"s, twicetrimmed}) {
        const store_result created = asa::asafilecreate("J1-R1", name, "J1", "R1", "AB");
        EXPECT_FALSE(created) << name;
        EXPECT_EQ(created.error.rfind("Invalid Name", 0), 0u) << created.error;
    }
    EXPECT_TRUE(dialogs.messages().empty());
    // A location code that names no plain folder leaves the file in the ASA folder.
    EXPECT_EQ(asa::asafilepath("A.B").path, "X:\\ASAFILES\\A.B");
    EXPECT_FALSE(std::filesystem::exists(drive.path("X:\\") / "X.LOC"));
}

} // namespace
} // namespace tlv
