// The production bar list made from a detailing list.
#include "barlist/barlistcreate.h"

#include "core/settings.h"
#include "barlist/line_fixture.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "support/drive_faults.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

using test::bar;

constexpr const char* det_path = "C:\\TALVERN\\DATA\\BARLISTS\\1234-2.DET";
constexpr const char* dat_path = "C:\\TALVERN\\DATA\\BARLISTS\\1234-2.DAT";

// Each test starts with a drive holding an empty bar list folder, one known material for size 5
// and release 1234-2 as the current one. The detailing and production lists share a base name and
// differ in extension; the tests pass either path to barlistcreationallowed.
class barlistcreate_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    barlistcreate_test() {
        makefolder("C:\\TALVERN\\DATA\\BARLISTS");
        test::put_material(1, "R", "I", "5");
        curjobline.Jobnumber = "1234";
        currelline.Releasenumber = "1234-2";
    }
    static std::vector<barline> read(const char* path) {
        std::vector<barline> lines(1);
        EXPECT_TRUE(fgetahbarlst(path, lines));
        return lines;
    }
};

TEST_F(barlistcreate_test, RealBarLinesWithTheirPiecesMultipliedOut) {
    // Four detailing lines become two: the GRID line is left out, and the note line without size
    // or quantity is absorbed by the line above it.
    barline grid = bar("5", 1);
    grid.code = "GRID";
    barline walls = bar("5", 3, "17", "B96");
    walls.taglen = 480;
    walls.req = 2;
    walls.times = 2;
    walls.estmult = 1.5f;
    // Tells the call to take the comment from the following line, which is how SEE DETAIL 4 ends
    // up on this one.
    walls.noteonnextline = 1;
    walls.commentexpanded = "expanded";
    barline note = bar("", 0);
    note.comment = "SEE DETAIL 4";
    barline straight = bar("5", 7);
    straight.taglen = 960;
    straight.comment = "OWN NOTE";
    straight.noteonnextline = 1; // the last line: there is no next line to take
    fputahbarlstwithheader(det_path, {barline{}, grid, walls, note, straight});

    barlistcreationallowed(dat_path);

    const auto lines = read(dat_path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].qty, 18) << "3 x 2 x 2 x 1.5";
    // Once multiplied into the quantity, the factors go back to neutral values. Left at 2, 2 and
    // 1.5 they would be applied a second time when the pieces are totalled.
    EXPECT_EQ(lines[1].req, 1);
    EXPECT_EQ(lines[1].times, 1);
    EXPECT_EQ(lines[1].estmult, 0);
    // The comment field has a fixed width of 30: 12 characters of text and 18 blanks. The old
    // expanded comment is blanked, as it no longer belongs to the new text.
    EXPECT_EQ(lines[1].comment.str(), std::string("SEE DETAIL 4") + std::string(18, ' '));
    EXPECT_EQ(lines[1].commentexpanded.str(), std::string(50, ' '));
    EXPECT_EQ(lines[1].typ.str(), "17 ");
    EXPECT_EQ(lines[2].qty, 7);
    EXPECT_EQ(trimvalue(lines[2].comment), "OWN NOTE");
    jobline job;
    relline rel;
    fgetahbarlstheaderonly(dat_path, job, rel);
    EXPECT_EQ(trimvalue(rel.Releasenumber), "1234-2");
    EXPECT_EQ(drive.errorsounds(), 0);
}

// Every detailing line comes into the production list, or none: a line whose quantity with its
// Rq and X multiplied out no quantity cell shows (the production list would open read-only)
// is named, and the production list there before is left as it was.
TEST_F(barlistcreate_test, ALineWhosePiecesNoCellShowsIsNamedAndNoListIsMade) {
    fputahbarlstwithheader(dat_path, {barline{}, bar("5", 4)});
    const std::string before = drive.drive.read_file(dat_path);
    // A good line placed ahead of the bad one, so the test would notice a list written up to the
    // point of failure.
    barline first = bar("5", 2);
    first.taglen = 480;
    // 40000 fits a cell by itself; it is the product 40000 x 3 = 120000 that passes 99999, so the
    // check has to follow the multiplication.
    barline many = bar("5", 40000);
    many.mark = "B7";
    many.taglen = 480;
    many.req = 3;
    fputahbarlstwithheader(det_path, {barline{}, first, many});
    scripted_dialogs dialogs;
    dialogs.expect_message("Line 2 (B7): its quantity 120000 is not a count a cell shows (0 to 99999)", vbOK,
                           std::string("Barlist Creation NOT ALLOWED!"));
    barlistcreationallowed(det_path);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(drive.drive.read_file(dat_path), before);
    EXPECT_EQ(drive.errorsounds(), 1);
}

// On a full or read-only drive the production list is not made: said once, the list there
// before left as it was.
TEST_F(barlistcreate_test, AProductionListThatCannotBeWrittenIsSaidOnce) {
    fputahbarlstwithheader(det_path, {barline{}, bar("5", 3)});
    fputahbarlstwithheader(dat_path, {barline{}, bar("5", 9)});
    // The bytes are compared, not the parsed lines, so even a partly rewritten file would show.
    const std::string before = drive.drive.read_file(dat_path);
    for (const test::drive_fault& r : test::drive_faults) {
        SCOPED_TRACE(r.reason);
        scripted_dialogs dialogs;
        dialogs.expect_message(std::string("The production bar list ") + dat_path + " was not saved: ", vbOK,
                               std::string("Barlist Not Created"));
        {
            // The fault lasts only for this inner block, so the file is read back below from a
            // working drive.
            const test::failing_drive full(r);
            barlistcreationallowed(dat_path);
        }
        EXPECT_EQ(dialogs.remaining(), 0u);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_NE(dialogs.messages()[0].find(r.reason), std::string::npos) << dialogs.messages()[0];
        EXPECT_EQ(drive.drive.read_file(dat_path), before);
    }
}

// A list without real lines still gets its unused element 0 and one cleared line, the same minimum
// that copybarlines keeps.
TEST_F(barlistcreate_test, NoRealLineGivesOneClearedLine) {
    barline grid = bar("5", 1);
    grid.code = "GRID";
    fputahbarlstwithheader(det_path, {barline{}, grid});
    barlistcreationallowed(det_path);
    const auto lines = read(dat_path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], barline{});
}

TEST_F(barlistcreate_test, ReservedSuffixIsRefused) {
    // The suffix is matched regardless of case: -x refuses 1234-X, and the message shows it as the
    // setting spells it. The current release is still 1234-2, so the refusal comes from the path
    // passed in.
    cfg.nobarlistsuffix = "-x";
    const char* reserved = "C:\\TALVERN\\DATA\\BARLISTS\\1234-X.DET";
    barline straight = bar("5", 7);
    straight.taglen = 960;
    fputahbarlstwithheader(reserved, {barline{}, straight});
    scripted_dialogs d;
    d.expect_message("-x      (Specified by the Talvern Setup Preference on line 554)\r\n\r\n"
                     "Barlist Creation NOT Allowed for any Release with the above suffix.\r\n\r\n"
                     "Barlist Creation NOT allowed!",
                     vbOK, "Barlist Creation NOT ALLOWED!", vbOKCancel + vbExclamation);
    barlistcreationallowed(reserved);
    // The refusal sounds once and leaves no production file, although the detailing list itself is
    // valid.
    EXPECT_EQ(drive.errorsounds(), 1);
    EXPECT_FALSE(fileexists("C:\\TALVERN\\DATA\\BARLISTS\\1234-X.DAT"));

    barlistcreationallowed(det_path); // 1234-2 does not end with it: no message
}

} // namespace
} // namespace tlv
