// The job totals update with a totals engine that fills the chart a test gives: release and
// job weights, metric jobs, estimate releases, the lock held elsewhere, the in-place write,
// a release or job that is not found, the estimating update and the web service.
#include "store/jobtotals.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/datapaths.h"
#include "common/material_fixture.h"
#include "store/barlistfile.h"
#include "store/datafile_fixture.h"
#include "store/filelocks.h"
#include "store/jobmasfile.h"
#include "store/releasefile.h"
#include "store/webclient.h"

#include <gtest/gtest.h>

#include <functional>

#include <filesystem>

#include <limits>

namespace tlv::test {
namespace {

// Fills every chart with the cells a test set, and notes the options it was given.
struct preset_engine : totals_engine {
    // Registers the object by its address, so it has to stay in place while it is installed. The
    // destructor passes nullptr so that no pointer to a dead engine is left behind for the next
    // test.
    preset_engine() { install_totals_engine(this); }
    ~preset_engine() override { install_totals_engine(nullptr); }
    struct cell {
        // The five indices of one chart cell, in the order fill passes them to the chart.
        int m, c, q, s, g;
        double value;
    };
    std::vector<cell> cells;
    chart_options options;
    chart_outcome outcome;
    int fills = 0;
    // Ignores the bar lines it is handed: a test's weights come from cells alone. The chart is
    // filled even when outcome reports lines that were not expanded, so a caller that keeps its
    // old weights does so because of the outcome and not because the chart was empty.
    chart_outcome fill(const std::vector<barline>&, totals_chart& chart,
                       const chart_options& o) override {
        ++fills;
        options = o;
        chart.resize(matcount, 5);
        for (const cell& c : cells)
            chart(c.m, c.c, c.q, c.s, c.g) = c.value;
        return outcome;
    }
};

// Stands in for the web service and keeps what it is told in call order, so a test can check both
// the content and the sequence. The offline flag is the answer to jobtrackeroffline, which the
// code under test asks to decide whether work has to wait.
struct tracking_web : web_client {
    tracking_web() { install_web_client(this); }
    ~tracking_web() override { install_web_client(nullptr); }
    bool offline = false;
    std::vector<std::string> sent;
    void jtmputjob(const jobline& job) override {
        sent.push_back("job " + trimvalue(job.Jobnumber));
    }
    void jtmputrel(const relline& rel, const jobline&) override {
        sent.push_back("rel " + trimvalue(rel.Releasenumber));
    }
    bool jobtrackeroffline() override { return offline; }
};

// The given weight goes straight into row 20, column 3, so a release can bring a known amount into
// the job's sum without the engine having run for it.
relline totalsrelease(std::string_view name, std::int32_t unshippedstraight = 0) {
    relline r;
    r.Releasenumber = name;
    r.relno = "R";
    r.reltotals(20, 3) = unshippedstraight;
    return r;
}

jobline totalsjob(std::string_view number) {
    jobline j;
    j.Jobnumber = number;
    j.Jobname = "NAME " + std::string(number);
    return j;
}

// The engine and the web client are members, so they are installed before the constructor body
// runs and removed before the data drive of the base class goes away. Each test starts in bar
// listing mode with job 1234 and release 1234-001 current.
class jobtotals_test : public datafile_test {
  protected:
    preset_engine engine;
    tracking_web web;

    jobtotals_test() {
        createlockfile();
        put_material(1, "R", "I", "#5");
        put_material(2, "M", "I", "MESH");
        app.barlistingmode = true;
        curjobline = totalsjob("1234");
        // Index 0 is a blank entry and the jobs start at 1, so 1234 sits in slot 2 with a
        // neighbour on each side. A write to the wrong slot would show up in 1000 or 2000.
        std::vector<jobline> master = {jobline{}, totalsjob("1000"), totalsjob("1234"), totalsjob("2000")};
        fputahjoblst(master);
        // The second release already stores 70, the first stores 0. A job total of 470 therefore
        // means that a new 400 was stored for the first release and that both releases were then
        // summed.
        std::vector<relline> rels = {relline{}, totalsrelease("1234-001"), totalsrelease("1234-002", 70)};
        fputahrellst("1234", rels);
        currelline = totalsrelease("1234-001");
        // The list has to exist and be readable, or the update stops before it reaches the engine.
        // What its lines hold does not affect the weights here.
        fputahbarlstwithheader(barlistfilepath("1234-001"), std::vector<barline>(2));
    }

    // #5 rebar: 1000 lb straight of which 600 shipped, 500 lb bent of which none shipped.
    void rebar_release() {
        // Column 5 is the sum of the shapes: 1000 straight and 500 bent give 1500. The fourth
        // index is 1 for the whole amount and 2 for the shipped part, so the unshipped straight
        // weight comes out as 1000 - 600 = 400.
        engine.cells = {{1, 1, 2, 1, 1, 1000},
                        {1, 5, 2, 1, 1, 1500},
                        {1, 1, 2, 2, 1, 600},
                        {1, 5, 2, 2, 1, 600},
                        {1, 3, 2, 1, 1, 500}};
    }

    // Reads the job master back from the drive, so a check on it sees what was stored and not what
    // curjobline holds in memory.
    std::vector<jobline> master() {
        std::vector<jobline> list;
        fgetahjoblst(list);
        return list;
    }
    std::vector<relline> releases() {
        std::vector<relline> list(2);
        fgetahrellst("1234", list);
        return list;
    }
};

TEST_F(jobtotals_test, ReleaseWeightsGoToTheReleaseFileTheHeaderAndTheJob) {
    rebar_release();
    ASSERT_TRUE(updatejobmastotalsforcurrel());
    // Row 4 belongs to the #5 bars and row 20 is the total. Columns 1 to 4 are shipped straight,
    // shipped bent, unshipped straight and unshipped bent: 600, 0, 1000 - 600 = 400 and 500 - 0 =
    // 500. With a single material in the chart both rows are the same.
    const auto& t = currelline.reltotals;
    EXPECT_EQ((std::vector<int>{t(4, 1), t(4, 2), t(4, 3), t(4, 4)}),
              (std::vector<int>{600, 0, 400, 500}));
    EXPECT_EQ((std::vector<int>{t(20, 1), t(20, 2), t(20, 3), t(20, 4)}),
              (std::vector<int>{600, 0, 400, 500}));
    EXPECT_EQ(currelline.lightbenttotallbs, 500);

    EXPECT_EQ(releases()[1].reltotals(20, 3), 400);
    jobline headerjob;
    relline headerrel;
    ASSERT_TRUE(fgetahbarlstheaderonly(barlistfilepath("1234-001"), headerjob, headerrel));
    EXPECT_EQ(headerrel.reltotals(4, 4), 500);
    const auto list = master();
    EXPECT_EQ(list[2].jobtotals(20, 3), 400 + 70) << "both releases summed";
    EXPECT_EQ(list[2].jobtotals(4, 1), 600);
    // The neighbouring job keeps its zero, which shows that the update went to the slot of 1234.
    EXPECT_EQ(list[1].jobtotals(20, 3), 0);
}

// The weights of a detailing list's release are those of its production list: both files'
// headers say them (WT = after the marker), in either mode.
TEST_F(jobtotals_test, TheProductionListAndTheDetailingListBothGetTheWeightHeader) {
    for (const bool detailing : {true, false}) {
        SCOPED_TRACE(detailing ? "detailing" : "barlisting");
        rebar_release();
        const std::string dat = ucase(barlistfilepath("1234-001"));
        const std::string det = replaceall(dat, ".DAT", ".DET");
        fputahbarlstwithheader(det, std::vector<barline>(2));
        // Both passes must start from a header without a weight, or the second could pass on what
        // the first wrote. The length is given explicitly because the text ends in NULs, which a
        // plain C string would cut off.
        ASSERT_EQ(drive.read_file(dat).substr(0, 10), std::string("TALVRNX\0\0\0", 10));
        app.barlistingmode = !detailing;
        app.detailingmode = detailing;
        ASSERT_TRUE(updatejobmastotalsforcurrel());
        app.barlistingmode = true;
        app.detailingmode = false;
        for (const std::string& path : {dat, det})
            EXPECT_EQ(drive.read_file(path).substr(0, 29), "TALVRNX   WT = 1500          ") << path;
        // Writes the production list anew to remove the weight header for the next pass. The
        // detailing list is rewritten at the top of the loop.
        fputahbarlstwithheader(dat, std::vector<barline>(2));
    }
}

TEST_F(jobtotals_test, BarListingTotalsAreCountedAsEstimatingProductionLinesWithoutTouchingTheMode) {
    rebar_release();
    // Set to false so that the last check means something: the engine is told to take production
    // lines through its options, while the global report choice stays as the user left it.
    reportchoices[2] = false;
    updatejobmastotalsforcurrel();
    EXPECT_TRUE(engine.options.estimating);
    EXPECT_TRUE(engine.options.prodlines);
    EXPECT_TRUE(engine.options.nostockrule);
    EXPECT_FALSE(engine.options.countlabor);
    EXPECT_TRUE(app.barlistingmode);
    EXPECT_FALSE(app.estimatingmode);
    EXPECT_FALSE(reportchoices[2]);
}

TEST_F(jobtotals_test, OtherModesPassTheReportOptionsTheCallerSet) {
    app.barlistingmode = false;
    reportchoices[3] = reportchoices[4] = true;
    cfg.parmline397 = true;
    // Calls the computing step directly, without the stores that follow it in the full update,
    // since just the options handed to the engine matter here.
    ASSERT_TRUE(reltotalsfrombarlst());
    EXPECT_FALSE(engine.options.estimating);
    EXPECT_FALSE(engine.options.prodlines);
    EXPECT_TRUE(engine.options.nostockrule);
    EXPECT_TRUE(engine.options.twelvecoatings);
    EXPECT_TRUE(engine.options.stockrule);
}

TEST_F(jobtotals_test, WeightsTheEngineCouldNotComputeReplaceNothingAndSaySo) {
    rebar_release();
    // The chart still carries the rebar weights, but three unexpanded lines make them incomplete.
    // The stored 55 has to win over the 400 that the chart would give.
    engine.outcome.notexpanded = 3;
    currelline.reltotals(20, 3) = 55;
    const store_result r = updatejobmastotalsforcurrel();
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error, "The weights of release 1234-001 were not updated.\r\nWeights not computed: 3 "
                       "function-code lines need the function-code bar generator, which is not in "
                       "this version yet.");
    EXPECT_EQ(currelline.reltotals(20, 3), 55);
    // The release file held 0 before the call, so finding 55 there proves that the release was
    // written although its weights were refused. The job then gets 55 + 70 = 125 from that file.
    EXPECT_EQ(releases()[1].reltotals(20, 3), 55) << "the release is stored as it was";
    EXPECT_EQ(master()[2].jobtotals(20, 3), 55 + 70) << "the job from the release file";
}

// Weights from a list that could not be read whole are no weights: the release keeps its
// stored ones and the result says why. A job master that cannot be read whole is not saved
// back: the job line waits, and the file stays as it was.
TEST_F(jobtotals_test, AListNotReadWholeGivesNoWeightsAndAJobMasterNotReadWholeIsNotSaved) {
    rebar_release();
    const std::string list = barlistfilepath("1234-001");
    // One byte too many leaves a partial record at the end of the list, which the reader reports
    // as a failure.
    std::string bytes = drive.read_file(list) + "X";
    drive.write_file(list, bytes);
    currelline.reltotals(20, 3) = 55;
    store_result r = updatejobmastotalsforcurrel();
    // A match at position 0 is a test for the start of the message, so the rest of its wording is
    // left free.
    EXPECT_EQ(r.error.rfind("The weights of release 1234-001 were not updated: " + list + " ends inside a record", 0),
              0u)
        << r.error;
    // The read failure stops the update before the engine is asked, while the release with its old
    // 55 is still stored.
    EXPECT_EQ(engine.fills, 0);
    EXPECT_EQ(releases()[1].reltotals(20, 3), 55);

    const std::string jobs = jobmasfilepath(cfg.datadrive);
    std::string master = drive.read_file(jobs);
    master.pop_back();
    drive.write_file(jobs, master);
    // Puts the list back without its extra byte, so that the shortened job master is the one thing
    // left that can fail in the second call.
    drive.write_file(list, bytes.substr(0, bytes.size() - 1));
    r = updatejobmastotalsforcurrel();
    EXPECT_EQ(r.error.rfind("The job line of 1234 was not stored: " + jobs + " ends inside a record", 0), 0u)
        << r.error;
    // Saving the entries that could be read would have dropped the damaged last one for good. The
    // file has to stay byte for byte as it was, damage included.
    EXPECT_EQ(drive.read_file(jobs), master);
}

// A metric release keeps pounds: the engine is asked for the lines in whole pounds (not for
// kilograms turned into pounds cell by cell), and the rows and the total are what it gives.
TEST_F(jobtotals_test, MetricWeightsArePoundsFromTheLines) {
    app.metricmode = true;
    app.imperialmode = false;
    engine.cells = {{1, 1, 2, 1, 1, 220}, {1, 5, 2, 1, 1, 220}};
    ASSERT_TRUE(reltotalsfrombarlst());
    // The option is an optional, and unset is not the same as false. It has to be present before
    // it is read, and false is the explicit request for pounds.
    ASSERT_TRUE(engine.options.kilograms.has_value());
    EXPECT_FALSE(*engine.options.kilograms) << "pounds asked for";
    // The 220 goes through unchanged. Had it been taken for kilograms and converted, the row would
    // hold about 485.
    EXPECT_EQ(currelline.reltotals(4, 3), 220);
    EXPECT_EQ(currelline.reltotals(20, 3), 220);
}

TEST_F(jobtotals_test, MeshAccessoriesAndEpoxy) {
    put_material(3, "A", "", "CHAIR");
    // The mesh and rebar cells use 2 as their third index, for weight, and the accessory cells use
    // 1, for pieces. The last cell has 3 as its fifth index and holds the epoxy-coated part of the
    // bars.
    engine.cells = {{2, 1, 2, 1, 1, 30}, {2, 5, 2, 1, 1, 30}, {3, 1, 1, 1, 1, 12},
                    {3, 5, 1, 1, 1, 12}, {1, 1, 2, 1, 1, 80}, {1, 5, 2, 1, 1, 80},
                    {1, 5, 2, 1, 3, 50}};
    ASSERT_TRUE(reltotalsfrombarlst());
    EXPECT_EQ(currelline.reltotals(16, 3), 30);
    EXPECT_EQ(currelline.reltotals(17, 3), 12) << "accessories count pieces";
    EXPECT_EQ(currelline.reltotals(20, 3), 30 + 80)
        << "row 20 sums rows 1 to 16, not the pieces of row 17";
    EXPECT_EQ(currelline.epoxytotallbs, 50) << "the epoxy-coated lines of a plain release";
    currelline.Matcode = "EP";
    ASSERT_TRUE(reltotalsfrombarlst());
    // With the release itself marked as epoxy, the total comes from the whole rebar weight of 80
    // instead of the 50 in the coated cell. The 30 of mesh is not part of it.
    EXPECT_EQ(currelline.epoxytotallbs, 80) << "every line of an epoxy release";
}

TEST_F(jobtotals_test, EstimateReleasesAreLeftOutAndOverflowsSkipped) {
    std::vector<relline> rels = {relline{}, totalsrelease("1234-001", 10), totalsrelease("1234-EST", 1000),
                                 totalsrelease("1234-003", 5)};
    // The first release brings the total to the largest 32-bit value, and the 1 from the third
    // would take it past the limit. The total has to stay at the maximum and not wrap to a
    // negative number.
    rels[1].reltotals(1, 1) = std::numeric_limits<std::int32_t>::max();
    rels[3].reltotals(1, 1) = 1;
    jobtotalsfromrels(rels);
    // 10 + 5 = 15, so the 1000 of 1234-EST is not in the sum.
    EXPECT_EQ(curjobline.jobtotals(20, 3), 15);
    EXPECT_EQ(curjobline.jobtotals(1, 1), std::numeric_limits<std::int32_t>::max());
}

TEST_F(jobtotals_test, WhileAnotherWorkstationHoldsTheLockTheLineWaitsInThePendingFile) {
    cfg.locksjobmas = true;
    rebar_release();
    // A lock file written by hand plays the other workstation. The update cannot take the lock,
    // yet it reports success, because the job line is kept in JOBMAS.UPD for a later holder to
    // merge.
    drive.write_file("X:\\TALVERN\\DATA\\JOBMAS.LOC", "File Lock\r\n");
    const std::string before = drive.read_file("X:\\TALVERN\\DATA\\JOBMAS.TXT");
    ASSERT_TRUE(updatejobmastotalsforcurrel());
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\JOBMAS.TXT"), before);
    EXPECT_TRUE(drive.exists("X:\\TALVERN\\DATA\\JOBMAS.UPD"));
    EXPECT_EQ(releases()[1].reltotals(20, 3), 400) << "the release file is not under that lock";
    EXPECT_TRUE(drive.exists("X:\\TALVERN\\DATA\\JOBMAS.LOC"));

    // The other workstation frees its lock and merges.
    app.jobmasmodified = true;
    // With the modified flag set, the lock file already in place does not stop this change.
    // Releasing it merges the waiting line into the job master, 400 + 70 = 470, and removes the
    // pending file.
    jobmas_change(true).release();
    EXPECT_EQ(master()[2].jobtotals(20, 3), 470);
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\JOBMAS.UPD"));
}

TEST_F(jobtotals_test, TheLockIsHeldOnlyForTheStore) {
    cfg.locksjobmas = true;
    rebar_release();
    bool heldduringstore = false;
    install_lock_watch([&](const std::string& path, bool taken) {
        // The result follows the last lock taken, so a later lock on some other path would turn it
        // back to false.
        if (taken) heldduringstore = path == "X:\\TALVERN\\DATA\\JOBMAS.LOC";
    });
    ASSERT_TRUE(updatejobmastotalsforcurrel());
    EXPECT_TRUE(heldduringstore);
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\JOBMAS.LOC"));
    // The flag has to be cleared together with the lock file. Left set, it would make this
    // workstation look as if it still held the job master.
    EXPECT_FALSE(app.jobmasmodified);
    EXPECT_EQ(master()[2].jobtotals(20, 3), 470);
}

TEST_F(jobtotals_test, AJobNotInTheMasterWritesNothingAndFreesTheLock) {
    cfg.locksjobmas = true;
    curjobline = totalsjob("9999");
    const std::string before = drive.read_file("X:\\TALVERN\\DATA\\JOBMAS.TXT");
    // No slot is given, so the job is looked up by its number, and 9999 is not there. The lock has
    // been taken by then and must be freed on this path too, or other workstations would be kept
    // out.
    storejobline(true, 0, false);
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\JOBMAS.TXT"), before);
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\JOBMAS.LOC"));
    EXPECT_FALSE(app.jobmasmodified);
}

TEST_F(jobtotals_test, WithTheSlotKnownOnlyTheTotalsChange) {
    // Tells the update that the job is in slot 2, which lets it write the totals in place instead
    // of saving the whole job master.
    app.jobsavepending = 2;
    curjobline = master()[2];
    // A trap for a write of the whole record: this customer differs from the stored one and would
    // change bytes outside the range checked below.
    curjobline.customer = "CHANGED, NOT STORED";
    const std::string before = drive.read_file("X:\\TALVERN\\DATA\\JOBMAS.TXT");
    ASSERT_TRUE(updatejobmastotalsfromrels());
    const std::string after = drive.read_file("X:\\TALVERN\\DATA\\JOBMAS.TXT");
    ASSERT_EQ(after.size(), before.size());
    int changedbytes = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] != before[i]) {
            ++changedbytes;
            // Slot 2 starts at byte 1000, after the 1000 bytes of slot 1. The totals take bytes
            // 590 to 909 of a record, 320 bytes, which is 20 rows of 4 four-byte values.
            EXPECT_TRUE(i >= 1000 + 590 && i < 1000 + 910) << i;
        }
    }
    // Without this check the loop above would also pass if nothing had been written.
    EXPECT_GT(changedbytes, 0);
    EXPECT_EQ(master()[2].jobtotals(20, 3), 70);
    EXPECT_EQ(engine.fills, 0) << "from the release file as it stands";
}

TEST_F(jobtotals_test, AReleaseNotInTheReleaseFileStoresAndSendsNothing) {
    // The service is switched on so that an empty list of sent items at the end shows that the
    // update held back, not that the service was unused.
    cfg.jobtrackerused = true;
    rebar_release();
    currelline = totalsrelease("1234-009");
    const std::string relbefore = drive.read_file("X:\\TALVERN\\DATA\\REL\\1234.REL");
    const std::string jobbefore = drive.read_file("X:\\TALVERN\\DATA\\JOBMAS.TXT");
    // The missing release is no error: the call succeeds, but it stops before the release file,
    // the job master and the web service are touched.
    ASSERT_TRUE(updatejobmastotalsforcurrel());
    EXPECT_EQ(currelline.reltotals(4, 1), 600) << "recomputed in the current release only";
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\REL\\1234.REL"), relbefore);
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\JOBMAS.TXT"), jobbefore);
    EXPECT_TRUE(web.sent.empty());
}

TEST_F(jobtotals_test, ABlankReleaseKeepsTheStoredTotals) {
    // A value that the releases do not add up to. If the job were summed again from the release
    // file, 70 would take its place.
    curjobline.jobtotals(20, 3) = 555;
    currelline = relline{};
    const std::string jobbefore = drive.read_file("X:\\TALVERN\\DATA\\JOBMAS.TXT");
    ASSERT_TRUE(updatejobmastotalsforcurrel());
    EXPECT_EQ(curjobline.jobtotals(20, 3), 555);
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\JOBMAS.TXT"), jobbefore);
}

TEST_F(jobtotals_test, TheWebServiceHearsOfTheJobAndRelease) {
    cfg.jobtrackerused = true;
    rebar_release();
    ASSERT_TRUE(updatejobmastotalsforcurrel());
    // The job goes out before its release. An update from the release file alone, as in the next
    // call, sends the job and no release.
    EXPECT_EQ(web.sent, (std::vector<std::string>{"job 1234", "rel 1234-001"}));
    ASSERT_TRUE(updatejobmastotalsfromrels());
    EXPECT_EQ(web.sent.back(), "job 1234");
    EXPECT_FALSE(drive.exists("X:\\TALVERN\\DATA\\JOBTRACKER\\VKZjobspending.txt"));
    // Switched off for the session (its login failed): nothing is sent, the job waits, one line
    // a job however often it was saved.
    web.sent.clear();
    // Not in use and offline together mean a service that was switched off during the session.
    // That is the case in which work is queued.
    cfg.jobtrackerused = false;
    web.offline = true;
    ASSERT_TRUE(updatejobmastotalsforcurrel());
    ASSERT_TRUE(updatejobmastotalsfromrels());
    EXPECT_TRUE(web.sent.empty());
    EXPECT_EQ(drive.read_file("X:\\TALVERN\\DATA\\JOBTRACKER\\VKZjobspending.txt"), "1234\r\n");
    // In estimating mode the service hears of nothing, and nothing waits for it.
    std::filesystem::remove(drive.path("X:\\TALVERN\\DATA\\JOBTRACKER\\VKZjobspending.txt"));
    // The service is switched back on, so estimating mode is the one reason left for nothing being
    // sent. Both calls still return true, since there was nothing to do.
    web.offline = false;
    cfg.jobtrackerused = true;
    app.barlistingmode = false;
    app.estimatingmode = true;
    EXPECT_TRUE(webputjob(curjobline));
    EXPECT_TRUE(webputrel(currelline, curjobline));
    EXPECT_TRUE(web.sent.empty());
}

// Deletions and renames while the service is switched off for the session wait as uploads do:
// the deletion on the pending deletions (the job's waiting upload dropped with a whole job), the
// new number of a rename on the pending jobs. In estimating mode nothing waits.
TEST_F(jobtotals_test, DeletionsAndRenamesWaitWhileTheServiceIsOff) {
    const std::string jobs = "X:\\TALVERN\\DATA\\JOBTRACKER\\VKZjobspending.txt";
    const std::string deletions = "X:\\TALVERN\\DATA\\JOBTRACKER\\VKZdeletespending.txt";
    // Each row starts with 1234 and 2000 waiting. Deleting or renaming the whole job drops 1234,
    // and a rename adds 1239 at the end. Deleting or renaming a release leaves 1234 waiting once.
    // A deletion line is the job number alone, or the job, a tab and the old release number.
    const struct {
        const char* name;
        std::function<void()> change;
        const char* jobsafter;
        const char* deletionsafter;
    } cases[] = {
        {"a job deleted", [] { std::string why; EXPECT_TRUE(webdeletejoborrel("", "1234", true, why)) << why; }, "2000\r\n",
         "1234\r\n"},
        {"a release deleted",
         [] { std::string why; EXPECT_TRUE(webdeletejoborrel("1234-002", "1234", false, why)) << why; },
         "1234\r\n2000\r\n", "1234\t1234-002\r\n"},
        {"a job renamed", [] { webrenamejob("1234", "1239"); }, "2000\r\n1239\r\n", "1234\r\n"},
        {"a release renamed", [] { webrenamerelease(totalsrelease("1234-005"), totalsjob("1234"), "1234-002"); },
         "1234\r\n2000\r\n", "1234\t1234-002\r\n"},
    };
    cfg.jobtrackerused = false;
    web.offline = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both pending files are put back to the same start for each case, so that no case sees
        // what the one before it queued.
        drive.write_file(jobs, "1234\r\n2000\r\n");
        std::filesystem::remove(drive.path(deletions));
        c.change();
        EXPECT_EQ(drive.read_file(jobs), c.jobsafter);
        EXPECT_EQ(drive.read_file(deletions), c.deletionsafter);
    }
    EXPECT_TRUE(web.sent.empty());
    app.barlistingmode = false;
    // The service is still offline here, so the change of mode alone decides that the deletion and
    // the rename leave nothing waiting.
    app.estimatingmode = true;
    std::filesystem::remove(drive.path(deletions));
    std::string why;
    EXPECT_TRUE(webdeletejoborrel("", "1234", true, why));
    webrenamejob("1234", "1239");
    EXPECT_FALSE(drive.exists(deletions)) << "nothing of estimating waits";
}

TEST_F(jobtotals_test, TheEstimatingUpdateSetsOneCell) {
    app.barlistingmode = false;
    app.estimatingmode = true;
    std::vector<jobline> estimates = {jobline{}, totalsjob("E1"), totalsjob("1234")};
    estimates[2].jobtotals(1, 1) = 9;
    fputahjoblst(estimates);
    curjobline = estimates[2];
    // The starting value of 1 and the 9 stored in row 1 tell the two cases apart: the total cell
    // must be replaced and the other one kept.
    curjobline.jobtotals(20, 3) = 1;
    // The estimate total is read from row matcount, column 5 of the chart, not added up from the
    // materials.
    engine.cells = {{matcount, 5, 2, 1, 1, 40000}};
    updatejoblinefrombarlst(false);
    EXPECT_EQ(curjobline.jobtotals(20, 3), 40000);
    EXPECT_EQ(curjobline.jobtotals(1, 1), 9);
    EXPECT_EQ(master()[2].jobtotals(20, 3), 40000);
    EXPECT_TRUE(web.sent.empty());

    // A metric estimate: its lines in whole pounds, as the engine gives them.
    app.metricmode = true;
    engine.cells = {{matcount, 5, 2, 1, 1, 220}};
    EXPECT_TRUE(updatejoblinefrombarlst(false));
    EXPECT_EQ(curjobline.jobtotals(20, 3), 220);
    EXPECT_TRUE(engine.options.countlabor);
    EXPECT_EQ(engine.options.kilograms, std::optional<bool>(false));

    engine.outcome.notexpanded = 1;
    // The engine offers 5 along with one unexpanded line. The earlier 220 must survive both in
    // memory and in the file, because a partial sum would look like a real weight.
    engine.cells = {{matcount, 5, 2, 1, 1, 5}};
    const store_result r = updatejoblinefrombarlst(false);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("1 function-code line needs"), std::string::npos);
    EXPECT_EQ(curjobline.jobtotals(20, 3), 220) << "no partial estimate weight";
    EXPECT_EQ(master()[2].jobtotals(20, 3), 220);
}

TEST_F(jobtotals_test, WithoutAnEngineTheWeightsStayAndTheResultSaysSo) {
    // Takes out the engine that the fixture installed. Its destructor clears the registration once
    // more later, which changes nothing.
    install_totals_engine(nullptr);
    currelline.reltotals(4, 1) = 77;
    const store_result r = reltotalsfrombarlst();
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error, "Weights not computed: the totals engine is not installed.");
    EXPECT_EQ(currelline.reltotals(4, 1), 77);
}

} // namespace
} // namespace tlv::test
