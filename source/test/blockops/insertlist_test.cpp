// Copying another bar list in at a line: the range and its titles, the mark check, function
// groups, the erase from the other list and its job lock, and "*ALL*".
#include "blockops/insertlist.h"

#include "blockops/blockops_fixture.h"
#include "store/filelocks.h"
#include "store/releasefile.h"

namespace tlv {
namespace {

class insertlist_test : public test::blockops_fixture {};

std::vector<std::string> twelve() {
    std::vector<std::string> m;
    for (int i = 1; i <= 12; ++i) m.push_back("S" + std::to_string(i));
    return m;
}

// The range is cut to the lines the other list has, but the title repeats what was asked: 1 thru
// 50 is shown as such and copies 12. Only 1 to 9999 is worded as all lines.
TEST_F(insertlist_test, RangeTitlesAndClamping) {
    putlist("1234-2", marked(twelve()));
    struct rangecase {
        std::int32_t start, end;
        const char* title;
        std::int32_t copied;
    };
    const rangecase cases[] = {
        {1, 9999, "Copy All Lines from File 1234-2 at Line 1", 12},
        {1, 50, "Copy Lines 1 thru 50 from File 1234-2 at Line 1", 12},
        {3, 4, "Copy Lines 3 thru 4 from File 1234-2 at Line 1", 2},
    };
    for (const rangecase& c : cases) {
        frmBarlst& s = open(1, marked({""}));
        dialogs.expect_message("Are you SURE", vbYes, std::string(c.title), vbYesNo + vbQuestion);
        insertfileatlinex(s, "1234-2", 0, c.start, c.end, false, false);
        EXPECT_EQ(s.linecount(), c.copied + 1) << c.title;
    }
    frmBarlst& s = open(1, marked({""}));
    dialogs.expect_message("Are you SURE", vbYes);
    // A start past the last line cannot be cut to fit, so nothing is copied. The end of 9999 is
    // shown as the start, 20. The refusal follows the confirmation.
    dialogs.expect_message("Invalid line numbers to copy from: 20 thru 20", vbOK,
                           std::string("COPY FAIILED: Invalid Line Numbers"));
    insertfileatlinex(s, "1234-2", 1, 20, 9999, false, false);
    EXPECT_EQ(s.linecount(), 1);
}

// A copied line is checked against all open lines of the same mark. One source line that differs
// from three of them gives three warnings, but it is one line and is renamed once.
TEST_F(insertlist_test, OneLineMatchingThreeWithOtherDataIsOneChangeme) {
    std::vector<barline> open3 = marked({"M1", "M1", "M1", "X"});
    // Tag lengths 100, 200 and 300, so that the three lines also differ among themselves and none
    // of them hides another conflict.
    for (int i = 1; i <= 3; ++i) open3[static_cast<std::size_t>(i)].taglen = 100 * i;
    std::vector<barline> source = marked({"M1", "Q"});
    source[1].qty = 99; // quantities are not data of the mark
    putlist("1234-2", source);
    frmBarlst& s = open(1, open3);
    dialogs.expect_message("Are you SURE", vbYes);
    dialogs.expect_message("PROCEED ANYWAY?", vbOK);
    dialogs.expect_message("Change all conflicting marks to 'Changeme'?", vbYes);
    insertfileatlinex(s, "1234-2", 5, 1, 9999, false, false);
    // The second dialog shown, after the confirmation, holds the whole report.
    const std::string& report = dialogs.shown()[1].text;
    std::size_t warnings = 0;
    for (std::size_t p = report.find("WARNING!! Mark M1"); p != std::string::npos; p = report.find("WARNING!! Mark M1", p + 1))
        ++warnings;
    EXPECT_EQ(warnings, 3u);
    EXPECT_NE(report.find("at New Line  5    (From Line  1 in the file bering copied)    Different Data for this mark!! "
                          "Taglengths are different"),
              std::string::npos)
        << report;
    // Only the copied line is renamed. The open M1 lines keep their mark, and Q, which matches
    // nothing, goes in unchanged.
    EXPECT_EQ(marks(), (std::vector<std::string>{"M1", "M1", "M1", "X", "Changeme", "Q"}));
}

// A mark with equal data gives a note instead of a warning, yet the question about changing marks
// still follows. Cancel there drops the whole copy, not just the matching line.
TEST_F(insertlist_test, SameDataIsANoteAndCancelCopiesNothing) {
    putlist("1234-2", marked({"M1"}));
    frmBarlst& s = open(1, marked({"M1"}));
    dialogs.expect_message("Are you SURE", vbYes);
    dialogs.expect_message("Note: Mark M1 Matches pre-existing line=1 at New Line= 2    (From Line  1 in the file being copied)",
                           vbOK);
    dialogs.expect_message("Change all conflicting marks", vbCancel);
    dialogs.expect_message("Process Cancelled - No Lines Copied", vbOK);
    insertfileatlinex(s, "1234-2", 2, 1, 9999, false, false);
    EXPECT_EQ(s.linecount(), 1);
}

// Copied groups are raised by the highest group of the open list, so 3 becomes 7 + 3 = 10. Without
// that, a copied group could fall together with an open one of the same number. A line in group 0
// stays at 0.
TEST_F(insertlist_test, FunctionGroupsMoveBeyondTheOpenList) {
    std::vector<barline> source = marked({"", ""});
    source[1].functiongroup = 3;
    std::vector<barline> open1 = marked({""});
    open1[1].functiongroup = 7;
    putlist("1234-2", source);
    frmBarlst& s = open(1, open1);
    dialogs.expect_message("Are you SURE", vbYes);
    insertfileatlinex(s, "1234-2", 2, 1, 9999, false, false);
    EXPECT_EQ(s.barlines[2].functiongroup, 10);
    EXPECT_EQ(s.barlines[3].functiongroup, 0);
}

TEST_F(insertlist_test, EraseFromTheSourceKeepsItsLength) {
    std::vector<std::string> m;
    for (int i = 1; i <= 30; ++i) m.push_back("E" + std::to_string(i));
    putlist("1234-2", marked(m));
    frmBarlst& s = open(1, marked({""}));
    // Return erases nothing: No is the default when lines leave the other file.
    dialogs.expect_message("WARNING: Lines will be ERASED from file 1234-2", vbYes, std::nullopt,
                           vbYesNo + vbQuestion + vbDefaultButton2);
    insertfileatlinex(s, "1234-2", 1, 5, 9, true, true);
    EXPECT_EQ(s.linecount(), 6);
    std::vector<barline> after;
    ASSERT_TRUE(fgetahbarlst("1234-2", after));
    // 30 lines and the unused slot 0.
    ASSERT_EQ(after.size(), 31u);
    EXPECT_EQ(trimvalue(after[5].mark.view()), "E10");
    EXPECT_EQ(after[25].line, 25);
    EXPECT_TRUE(isblank(after[26].mark.view()));
}

TEST_F(insertlist_test, EraseFromAListOfAJobHeldElsewhereIsRefused) {
    // The job number is 9999 only while that job's list is written. It goes back to 1234 before
    // the copy, so the source belongs to another job than the open list.
    curjobline.Jobnumber = "9999";
    putlist("9999-1", marked({"Z1", "Z2"}));
    curjobline.Jobnumber = "1234";
    // Read after the list is written and before the command, to show that the refusal leaves the
    // file byte for byte.
    const std::string before = drive.drive.read_file(barlistfilepath("9999-1"));
    ASSERT_TRUE(Locrelfilenow(true, "9999")); // as another workstation would hold it
    frmBarlst& s = open(1, marked({""}));
    dialogs.expect_message("WARNING: Lines will be ERASED", vbYes);
    dialogs.expect_message("Job 9999 is in use on another workstation", vbOK);
    insertfileatlinex(s, "9999-1", 1, 1, 9999, true, false);
    // The copy is refused together with the erase. Copying alone would leave the same lines in
    // both lists.
    EXPECT_EQ(s.linecount(), 1);
    EXPECT_EQ(drive.drive.read_file(barlistfilepath("9999-1")), before);
}

// *ALL* takes the lists of the job's other releases in one go, in the order of the release file:
// what stands before the open release comes ahead of its lines, the rest after them.
TEST_F(insertlist_test, AllGathersTheOtherReleasesWithoutQuestions) {
    std::vector<relline> rels(4);
    rels[1].Releasenumber = "1234-2";
    rels[2].Releasenumber = "1234-1"; // the open one
    rels[3].Releasenumber = "1234-3";
    ASSERT_TRUE(fputahrellst("1234", rels));
    putlist("1234-2", marked({"A2"}));
    putlist("1234-3", marked({"A3", "B3"}));
    frmBarlst& s = open(1, marked({""}));
    // The word is accepted in small letters too. The open release 1234-1 is skipped, otherwise its
    // blank line would be there twice.
    insertfileatlinex(s, "*all*", 1, 1, 9999, true, false);
    EXPECT_EQ(marks(), (std::vector<std::string>{"A2", "", "A3", "B3"}));
    // In detailing mode the same command is turned down with a sound and no message.
    mode(2);
    insertfileatlinex(s, "*ALL*", 1, 1, 9999, false, false);
    EXPECT_EQ(drive.errorsounds(), 1);
}

// Only a list's name may be typed. A full path is refused before the confirmation, even though it
// points into the bar list folder.
TEST_F(insertlist_test, TypedPathsAreRefused) {
    frmBarlst& s = open(1, marked({""}));
    dialogs.expect_message("Invalid for usage here", vbOK);
    insertfileatlinex(s, "C:\\TALVERN\\DATA\\BARLISTS\\1234-2", 1, 1, 9999, false, false);
    EXPECT_EQ(s.linecount(), 1);
}

} // namespace
} // namespace tlv
