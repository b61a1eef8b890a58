// The colour-and-symbol pairs of a release: stored in notes 9 and 8 of its bar-list header,
// read back into the tag file list, copied into the tag fields; the print order of the
// bend dimensions.
#include "tags/taglistoptions.h"

#include "common/datapaths.h"
#include "core/settings.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/datafile_fixture.h"
#include "support/drive_faults.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <array>

namespace tlv::test {
namespace {

// Sets and reads the six option columns of a row of a tag file list.
struct filelist {
    tagfiletable cells;
    tagfiletable& access() { return cells; }
    void options(int row, std::array<const char*, 6> texts) {
        for (int c = 0; c < 6; ++c) cells(row, c + 3) = texts[static_cast<std::size_t>(c)];
    }
    std::array<std::string, 6> optionsof(int row) const {
        std::array<std::string, 6> out;
        for (int c = 0; c < 6; ++c) out[static_cast<std::size_t>(c)] = cells(row, c + 3);
        return out;
    }
};

// Byte offset of note n of the release record in a bar-list file.
std::size_t note_offset(int n) { return barlist_rel_offset + 133 + static_cast<std::size_t>(n - 1) * 15; }

class taglistoptions : public datafile_test {
  protected:
    filelist list;
    std::string path;

    taglistoptions() {
        cfg.parmline587 = true;
        cfg.codetable[1] = "Maroonish,128,0,0"; // user colour 1 is colour 8
        cfg.codetable[2] = "Teal,0,128,128";    // colour 9
        curjobline.Jobnumber = "1234";
        curjobline.lenim = "I";
        currelline.relno = "1234-1";
        for (int n = 1; n <= 10; ++n) currelline.notes[n] = "NOTE" + std::to_string(n);
        path = barlistfilepath("1234-1");
        std::vector<barline> lines(2);
        lines[1].qty = 5;
        EXPECT_TRUE(fputahbarlstwithheader(path, lines));
        list.cells(1, 1) = "1234-1";
    }
};

// Options that cannot be written (a full or read-only drive) are said once for all the lists
// of the save, naming them; each list stays as it was.
TEST_F(taglistoptions, OptionsThatCannotBeWrittenAreSaidOnceNamingTheLists) {
    const std::string second = barlistfilepath("1234-2");
    std::vector<barline> lines(2);
    lines[1].qty = 5;
    ASSERT_TRUE(fputahbarlstwithheader(second, lines));
    list.cells(2, 1) = "1234-2";
    list.options(1, {"5", "4", "1", "12", "", ""});
    list.options(2, {"1", "12", "", "", "", ""});
    const std::string before1 = drive.read_file(path), before2 = drive.read_file(second);
    for (const drive_fault& r : drive_faults) {
        SCOPED_TRACE(r.reason);
        scripted_dialogs dialogs;
        dialogs.expect_message("The tag colours and symbols of 1234-1, 1234-2 was not saved: ", vbOK,
                               std::string("Tag Options Not Saved"));
        {
            const failing_drive full(r);
            loadsavetaglistoptions(false, 0, list.access());
        }
        EXPECT_EQ(dialogs.remaining(), 0u);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_NE(dialogs.messages()[0].find(r.reason), std::string::npos) << dialogs.messages()[0];
        EXPECT_EQ(drive.read_file(path), before1);
        EXPECT_EQ(drive.read_file(second), before2);
    }
}

TEST_F(taglistoptions, NotesNineAndEightMatchAHandMadeImageAndLoadBack) {
    cfg.installcode = 38;
    const std::string before = drive.read_file(path);
    ASSERT_EQ(before.substr(note_offset(7), 5), "NOTE7");
    // Colour 5 Purple with symbol "3", colour 1 Black with "B"; colour 8 with "A".
    list.options(1, {"5", "4", "1", "12", "8", "11"});
    loadsavetaglistoptions(false, 0, list.access());
    std::string want = before;
    want.replace(note_offset(9), 15, "3Purple BBlack ");
    want.replace(note_offset(8), 15, "AMaroon        ");
    const std::string after = drive.read_file(path);
    ASSERT_EQ(after.size(), want.size());
    EXPECT_EQ(after.substr(200), want.substr(200));

    list.options(1, {"", "", "", "", "", ""});
    loadsavetaglistoptions(true, 0, list.access());
    // "Maroon" names no colour: it is the first user colour whose name begins with it.
    EXPECT_EQ(list.optionsof(1), (std::array<std::string, 6>{"5", "4", "1", "12", "8", "11"}));
}

TEST_F(taglistoptions, OtherStylesNeitherWriteNorReadNoteEight) {
    cfg.installcode = 31;
    list.options(1, {"9", "1", "", "", "8", "11"});
    loadsavetaglistoptions(false, 1, list.access());
    const std::string after = drive.read_file(path);
    EXPECT_EQ(after.substr(note_offset(9), 15), "0Teal          ");
    EXPECT_EQ(after.substr(note_offset(8), 5), "NOTE8");
    list.options(1, {"", "", "", "", "x", "y"});
    loadsavetaglistoptions(true, 0, list.access());
    // No symbol 2 stored: its code is "0", as for any blank.
    EXPECT_EQ(list.optionsof(1), (std::array<std::string, 6>{"9", "1", "", "0", "x", "y"}));
}

TEST_F(taglistoptions, StyleThirtyEightThirdPairNeedsBoth) {
    cfg.installcode = 38;
    // A colour but no symbol is stored as blanks; a symbol without a colour comes back empty.
    list.options(1, {"2", "1", "", "", "3", ""});
    loadsavetaglistoptions(false, 0, list.access());
    EXPECT_EQ(drive.read_file(path).substr(note_offset(8), 15), std::string(15, ' '));
    list.options(1, {"2", "1", "", "", "", "5"});
    loadsavetaglistoptions(false, 0, list.access());
    EXPECT_EQ(drive.read_file(path).substr(note_offset(8), 15), "4              ");
    loadsavetaglistoptions(true, 0, list.access());
    EXPECT_EQ(list.optionsof(1), (std::array<std::string, 6>{"2", "1", "", "0", "", ""}));
}

TEST_F(taglistoptions, NothingIsTouchedWithoutLine587OrOptions) {
    const std::string before = drive.read_file(path);
    // Line 587 off: neither written nor read.
    cfg.parmline587 = false;
    list.options(1, {"5", "4", "", "", "", ""});
    loadsavetaglistoptions(false, 0, list.access());
    EXPECT_EQ(drive.read_file(path), before);
    loadsavetaglistoptions(true, 0, list.access());
    EXPECT_EQ(list.optionsof(1), (std::array<std::string, 6>{"5", "4", "", "", "", ""}));
    // Line 587 on but the six options blank, or another row asked for: the file stays.
    cfg.parmline587 = true;
    list.options(1, {"", "", "", "", "", ""});
    loadsavetaglistoptions(false, 0, list.access());
    list.options(1, {"5", "4", "", "", "", ""});
    loadsavetaglistoptions(false, 2, list.access());
    EXPECT_EQ(drive.read_file(path), before);
    // A row whose list is missing or whose name is no file name is passed over.
    list.cells(2, 1) = "1234-9";
    list.cells(3, 1) = "..\\X";
    list.options(2, {"5", "4", "", "", "", ""});
    list.options(3, {"5", "4", "", "", "", ""});
    loadsavetaglistoptions(false, 0, list.access());
    loadsavetaglistoptions(true, 0, list.access());
    EXPECT_EQ(list.optionsof(2), (std::array<std::string, 6>{"5", "4", "", "", "", ""}));
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\BARLISTS\\1234-9.DAT"));
}

TEST_F(taglistoptions, LongUserColourNamesComeBackByTheirFirstSixCharacters) {
    cfg.codetable[3] = "Maroon,1,1,1"; // colour 10: an exact name wins over a longer one
    list.options(1, {"8", "1", "10", "1", "", ""});
    loadsavetaglistoptions(false, 0, list.access());
    list.options(1, {"", "", "", "", "", ""});
    loadsavetaglistoptions(true, 0, list.access());
    EXPECT_EQ(list.optionsof(1)[0], "10");
    EXPECT_EQ(list.optionsof(1)[2], "10");
}

TEST(tagcolours, FieldsFromOneRow) {
    filelist list;
    list.options(2, {"5", "4", "", "", "x", "11"});
    list.options(3, {"1", "99999", "2", "", "", ""});
    tagfieldarray f = newtagfields();
    tagcoloursfromtaglist(2, f, list.access());
    EXPECT_EQ(f[61], "Purple");
    EXPECT_EQ(f[62], "3");
    EXPECT_EQ(f[63], " ");
    EXPECT_EQ(f[64], "");
    EXPECT_EQ(f[95], " ");
    EXPECT_EQ(f[96], "A");
    // A number that does not fit skips its own field only.
    tagcoloursfromtaglist(3, f, list.access());
    EXPECT_EQ(f[61], "Black");
    EXPECT_EQ(f[62], "3");
    EXPECT_EQ(f[63], "Blue");
}

TEST(linedimsprintorder, PrintOrderAndTheRDimension) {
    barline line{};
    for (int i = 1; i <= 11; ++i) line.dim[i] = i * 10; // J (dim 8) is 80
    tagdimarray d = newtagdimensions();
    linedimsprintorder(true, line, d);
    EXPECT_EQ(d, (tagdimarray{0, 10, 20, 30, 40, 50, 60, 70, 100, 110, 90, 80, 0}));
    line.dim[8] = 10;
    line.dim[12] = 20;
    linedimsprintorder(true, line, d);
    EXPECT_EQ(d[11], 10);
    EXPECT_EQ(d[12], 20);
    linedimsprintorder(false, line, d);
    EXPECT_EQ(d[11], 20);
    EXPECT_EQ(d[12], 0);
    line.dim[12] = -5;
    linedimsprintorder(true, line, d);
    EXPECT_EQ(d[11], 10);
    EXPECT_EQ(d[12], 0);
}

} // namespace
} // namespace tlv::test
