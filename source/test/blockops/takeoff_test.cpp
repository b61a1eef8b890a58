// Selective takeoff into a bar list or detailing list: what the selection takes, the
// quantity of a bar-list target, replace and append, the header of the target and the lock of
// another job's target.
#include "blockops/takeoff.h"

#include "blockops/blockops_fixture.h"
#include "store/filelocks.h"
#include "store/retry.h"
#include "store/wholefile.h"

namespace tlv {
namespace {

// Tests the takeoff at two levels: takeofflines picks and rewrites lines in memory, while
// detailingselectivetakeoff asks the user, checks the target and writes the file. The dialogs are
// set up before the call that raises them, and afterwards the target on the temporary drive is
// compared with what it held before. A refused or failed takeoff has to leave that target as it
// was, and an append or replace keeps the target's own header. The open list is only a source and
// is not changed.
class takeoff_test : public test::blockops_fixture {};

// Slot 0 is a placeholder, so the bars start at index 1 and the result is one longer than fabs. An
// empty flag gives a bar that no takeoff here selects.
std::vector<barline> flagged(const std::vector<std::string>& fabs) {
    std::vector<barline> lines(1);
    for (const std::string& f : fabs) {
        barline b = test::bar("5", 5);
        b.taglen = 480;
        b.fab = f;
        b.mark = "M" + f;
        lines.push_back(b);
    }
    return lines;
}

TEST_F(takeoff_test, SelectionTakesTheIndexOnly) {
    std::vector<barline> lines = flagged({"2", " 2", "12", "T"});
    lines[1].req = 2;
    lines[1].times = 3;
    std::int32_t bad = -1;
    // The index is compared whole and without its leading blank: "2" and " 2" are taken, "12" and
    // "T" are not. Two bars and the placeholder make the size 3.
    const std::vector<barline> out = takeofflines(lines, "2", true, bad);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(bad, 0);
    // 5 bars x 2 required x 3 times = 30. Both multipliers are folded into the quantity and then
    // cleared, or they would count a second time in the target.
    EXPECT_EQ(out[1].qty, 30);
    EXPECT_EQ(out[1].req + out[1].times, 0);
    EXPECT_TRUE(isblank(out[1].fab.view()));
    EXPECT_EQ(out[2].qty, 5);
    barline comment{};
    comment.code = "C";
    comment.fab = "2";
    lines.push_back(comment);
    EXPECT_EQ(takeofflines(lines, "2", true, bad).size(), 3u);  // never into a bar list
    EXPECT_EQ(takeofflines(lines, "2", false, bad).size(), 4u); // a detailing list takes it
    // A quantity times Rq and X past what a quantity cell shows takes no line, naming the line.
    lines[2].qty = 50000;
    lines[2].req = 2;
    EXPECT_EQ(takeofflines(lines, "2", true, bad).size(), 1u);
    EXPECT_EQ(bad, 2);
}

TEST_F(takeoff_test, AppendAndReplaceKeepTheTargetHeader) {
    // The target is written under one job name and the takeoff runs under another, so a header
    // rebuilt from the open job would differ from the one saved below.
    curjobline.Jobname = "OTHER NAME";
    std::vector<std::string> forty(40, "");
    putlist("1234-9", flagged(forty));
    curjobline.Jobname = "OPEN NAME";
    const std::string header = drive.drive.read_file(barlistfilepath("1234-9")).substr(0, 3000);
    // Seven bars carry index 2 and one carries index 1. Appending the seven to the 40 lines
    // already there gives 47, and the later replace leaves just the one.
    frmBarlst& s = open(1, flagged({"2", "2", "2", "2", "2", "2", "2", "1"}));
    dialogs.expect_message("Takeoff Lines and Append to end of Barlist file", vbYes,
                           std::string("Takeoff F field index = 2  --  Barlist file 1234-9"), vbYesNo + vbQuestion);
    dialogs.expect_message(" 7 record(s) found for F field index = 2", vbOK);
    detailingselectivetakeoff(s, "1234-9", "", "2", false);
    EXPECT_EQ(barlistlinecount(barlistfilepath("1234-9")), 47);
    // Return erases nothing: replacing has No as the default, appending Yes.
    dialogs.expect_message("WARNING: All 47 Lines will be ERASED from Barlist file 1234-9", vbYes, std::nullopt,
                           vbYesNo + vbQuestion + vbDefaultButton2);
    dialogs.expect_message(" 1 record(s) found for F field index = 1", vbOK);
    detailingselectivetakeoff(s, "1234-9", "", "1", true);
    EXPECT_EQ(barlistlinecount(barlistfilepath("1234-9")), 1);
    EXPECT_EQ(drive.drive.read_file(barlistfilepath("1234-9")).substr(0, 3000), header);
    EXPECT_EQ(s.linecount(), 8); // the open list is not changed
}

TEST_F(takeoff_test, NewTargetGetsTheJobAndItsReleaseRecord) {
    frmBarlst& s = open(1, flagged({"3"}));
    dialogs.expect_message("1234-5 - File Not Found. Create It?", vbYes);
    dialogs.expect_message("Takeoff Lines and Append", vbYes);
    dialogs.expect_message(" 1 record(s) found", vbOK);
    // Replace is asked for, but a file that does not exist yet has nothing to erase, so the
    // question is the append one. The release number comes from the target's name, and the open
    // release stays 1234-1.
    detailingselectivetakeoff(s, "1234-5", "", "3", true);
    jobline job{};
    relline rel{};
    ASSERT_TRUE(fgetahbarlstheaderonly(barlistfilepath("1234-5"), job, rel));
    EXPECT_EQ(trimvalue(job.Jobnumber.view()), "1234");
    EXPECT_EQ(trimvalue(rel.Releasenumber.view()), "1234-5");
    EXPECT_EQ(trimvalue(currelline.Releasenumber.view()), "1234-1");
}

TEST_F(takeoff_test, RefusalsWriteNothing) {
    frmBarlst& s = open(1, flagged({"3"}));
    dialogs.expect_message("You can not specify BOTH", vbOK);
    detailingselectivetakeoff(s, "A", "B", "3", true);
    dialogs.expect_message("File Name or F Field Index Not Entered", vbOK);
    detailingselectivetakeoff(s, "A", "", " ", true);
    dialogs.expect_message("Invalid for usage here", vbOK);
    detailingselectivetakeoff(s, "..\\X", "", "3", true);
    // Both questions are answered before the lines are searched, so agreeing to create the file
    // must not create it yet: with no match, no empty list may stay behind. This is the fourth
    // refusal, and each one sounds the error once.
    dialogs.expect_message("1234-6 - File Not Found. Create It?", vbYes);
    dialogs.expect_message("Takeoff Lines", vbYes);
    dialogs.expect_message("No record(s) found for F field index = 9", vbOK,
                           std::string("Selective Takeoff to Barlist File - No Record(s)"));
    detailingselectivetakeoff(s, "1234-6", "", "9", true);
    EXPECT_FALSE(fileexists(barlistfilepath("1234-6")));
    EXPECT_EQ(drive.errorsounds(), 4);
}

TEST_F(takeoff_test, FailedWriteLeavesTheTargetWhole) {
    putlist("1234-9", flagged({"", "", ""}));
    const std::string before = drive.drive.read_file(barlistfilepath("1234-9"));
    frmBarlst& s = open(1, flagged({"4"}));
    // The fault stays set until it is put back to 0, so the reset after the call is needed for
    // later writes to succeed.
    io_fault_injection().failing_writes = -1;
    dialogs.expect_message("WARNING: All 3 Lines will be ERASED", vbYes);
    dialogs.expect_message("could not be written", vbOK, std::string("Selective Takeoff to Barlist File"));
    detailingselectivetakeoff(s, "1234-9", "", "4", true);
    io_fault_injection().failing_writes = 0;
    EXPECT_EQ(drive.drive.read_file(barlistfilepath("1234-9")), before);
    EXPECT_EQ(s.linecount(), 1);
}

TEST_F(takeoff_test, TargetOfAJobHeldElsewhereIsRefused) {
    // The open job is switched while the target is written, so that the list belongs to job 9999,
    // then switched back. The lock that counts is the one of the target's job, not of the open job
    // 1234.
    curjobline.Jobnumber = "9999";
    putlist("9999-1", flagged({"", ""}));
    curjobline.Jobnumber = "1234";
    const std::string before = drive.drive.read_file(barlistfilepath("9999-1"));
    ASSERT_TRUE(Locrelfilenow(true, "9999"));
    frmBarlst& s = open(1, flagged({"3"}));
    dialogs.expect_message("WARNING: All 2 Lines will be ERASED", vbYes);
    dialogs.expect_message("Job 9999 is in use on another workstation", vbOK);
    detailingselectivetakeoff(s, "9999-1", "", "3", true);
    EXPECT_EQ(drive.drive.read_file(barlistfilepath("9999-1")), before);
}

} // namespace
} // namespace tlv
