// Selective takeoff into a bar list or detailing list: what the selection takes, the
// quantity of a bar-list target, replace and append, the header of the target and the lock of
// another job's target.
#include "blockops/takeoff.h"

#include "blockops/blockops_fixture.h"
#include "sql/edbtwin.h"
#include "store/filelocks.h"
#include "store/retry.h"
#include "store/sqltwin.h"
#include "store/wholefile.h"

namespace tlv {
namespace {

class takeoff_test : public test::blockops_fixture {};

std::vector<barline> flagged(const std::vector<std::string>& fabs) {
    std::vector<barline> lines(1);
    for (const std::string& f : fabs) {
        barline b = test::bar("5", 5);
        b.taglen = 480;
        b.fab = f;
        b.mark = "M" + f;
        b.line = static_cast<std::int32_t>(lines.size()); // numbered as a screen holds them
        lines.push_back(b);
    }
    return lines;
}

TEST_F(takeoff_test, SelectionTakesTheIndexOnly) {
    std::vector<barline> lines = flagged({"2", " 2", "12", "T"});
    lines[1].req = 2;
    lines[1].times = 3;
    std::int32_t bad = -1;
    const std::vector<barline> out = takeofflines(lines, "2", true, bad);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(bad, 0);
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
    curjobline.Jobname = "OTHER NAME";
    std::vector<std::string> forty(40, "");
    putlist("1234-9", flagged(forty));
    curjobline.Jobname = "OPEN NAME";
    const std::string header = drive.drive.read_file(barlistfilepath("1234-9")).substr(0, 3000);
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
    io_fault_injection().failing_writes = -1;
    dialogs.expect_message("WARNING: All 3 Lines will be ERASED", vbYes);
    dialogs.expect_message("could not be written", vbOK, std::string("Selective Takeoff to Barlist File"));
    detailingselectivetakeoff(s, "1234-9", "", "4", true);
    io_fault_injection().failing_writes = 0;
    EXPECT_EQ(drive.drive.read_file(barlistfilepath("1234-9")), before);
    EXPECT_EQ(s.linecount(), 1);
}

TEST_F(takeoff_test, TargetOfAJobHeldElsewhereIsRefused) {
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

// The target on each store the site may keep its lists in: the files, or the SQL store without
// file copies, where the target has no file at all. Either way an existing target is found,
// appended to or replaced with its own line count, and holds afterwards what the store reads.
class takeoff_store_test : public test::blockops_fixture, public ::testing::WithParamInterface<bool> {
  public:
    edb_twin store;
    takeoff_store_test() {
        if (GetParam()) {
            install_sql_twin(&store);
            cfg.sqlstore = true;
            cfg.sqldualwrite = false;
            userrights.ALLOWDATAENTRY = true;
            // The store holds a list as the release row of its job and the release's lines.
            std::vector<relline> rels(3);
            rels[1].Releasenumber = "1234-1";
            rels[2].Releasenumber = "1234-9";
            EXPECT_TRUE(store.EDBfputahrellst("1234", rels));
        }
    }
    ~takeoff_store_test() override {
        screen.reset();
        install_sql_twin(nullptr);
    }
    static std::vector<std::string> storedmarks(std::string_view name) {
        std::vector<barline> lines;
        EXPECT_TRUE(fgetahbarlst(barlistfilepath(name), lines));
        std::vector<std::string> out;
        for (std::size_t i = 1; i < lines.size(); ++i) out.push_back(trimvalue(lines[i].mark.view()));
        return out;
    }
};

TEST_P(takeoff_store_test, AnExistingTargetIsAppendedToOrReplacedOnEveryStore) {
    currelline.Releasenumber = "1234-9";
    putlist("1234-9", flagged({"", "", ""}));
    currelline.Releasenumber = "1234-1";
    // The lines taken off are numbered after the target's: a store that keeps the lines in
    // the order of their numbers (the SQL store) keeps them after the target's too.
    EXPECT_EQ(fileexists(barlistfilepath("1234-9")), !GetParam());
    frmBarlst& s = open(1, flagged({"1", "2", "7"}));
    dialogs.expect_message("Takeoff Lines and Append to end of Barlist file", vbYes);
    dialogs.expect_message(" 1 record(s) found for F field index = 2", vbOK);
    detailingselectivetakeoff(s, "1234-9", "", "2", false);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(storedmarks("1234-9"), (std::vector<std::string>{"M", "M", "M", "M2"}));
    dialogs.expect_message("WARNING: All 4 Lines will be ERASED from Barlist file 1234-9", vbYes);
    dialogs.expect_message(" 1 record(s) found for F field index = 7", vbOK);
    detailingselectivetakeoff(s, "1234-9", "", "7", true);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(storedmarks("1234-9"), (std::vector<std::string>{"M7"}));
    EXPECT_EQ(fileexists(barlistfilepath("1234-9")), !GetParam());
    EXPECT_EQ(s.linecount(), 3);
}

INSTANTIATE_TEST_SUITE_P(stores, takeoff_store_test, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "SqlStore" : "Files"; });

// The open list is never its own target: its screen would save its lines over the takeoff.
TEST_F(takeoff_test, TheOpenListIsNotItsOwnTarget) {
    frmBarlst& s = open(1, flagged({"3", ""}));
    const std::string before = drive.drive.read_file(barlistfilepath("1234-1"));
    dialogs.expect_message("1234-1 is the list open here", vbOK, std::string("Selective Takeoff to Barlist File"));
    detailingselectivetakeoff(s, "1234-1", "", "3", false);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(drive.drive.read_file(barlistfilepath("1234-1")), before);
    EXPECT_EQ(s.linecount(), 2);
}

// A detailing target whose lines cannot be read whole is named, and nothing is written into it.
TEST_F(takeoff_test, ATargetThatCannotBeReadIsNotWritten) {
    mode(2);
    putlist("1234-9", flagged({"", ""}));
    const std::string path = barlistfilepath("1234-9");
    const std::string cut = drive.drive.read_file(path).substr(0, 3000 + 500 + 120);
    drive.drive.write_file(path, cut);
    frmBarlst& s = open(2, flagged({"3"}));
    dialogs.expect_message("1234-9 could not be read", vbOK, std::string("Selective Takeoff to Detailing File"));
    detailingselectivetakeoff(s, "", "1234-9", "3", false);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(drive.drive.read_file(path), cut);
}

} // namespace
} // namespace tlv
