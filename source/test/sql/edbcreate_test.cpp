// The SQL database creation from the flat files and the CSV export of the store: a data drive
// of two jobs with two releases each (bar list and detailing list) and one estimate, converted
// with scripted answers on the embedded database.
#include "sql/edbcreate.h"

#include "common/datapaths.h"
#include "jobreports/jobreport.h"
#include "jobs/jobselection.h"
#include "platform/drives.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "store/parmslines.h"
#include "store/releasefile.h"
#include "support/recording_sound.h"
#include "sql/edb_fixture.h"

#include <chrono>
#include <fstream>
#include <thread>
#include <iterator>

namespace tlv::test {

namespace edbcreate_test_detail {

// The three flags say which kind of list the list and path functions work on, so a mode is set
// before the path is built: barlistfilepath of one release leads to its bar list in one mode and
// its detailing list in another.
void edbcreate_mode(bool barlisting, bool detailing, bool estimating) {
    app.barlistingmode = barlisting;
    app.detailingmode = detailing;
    app.estimatingmode = estimating;
}

// Blanks go in first and the named fields after them; the other way round blank_texts would wipe
// the number and name again. Fields not set here stay as blanks, not NULs.
jobline edbcreate_job(const std::string& number) {
    jobline j;
    blank_texts(j);
    j.Jobnumber = number;
    j.Jobname = "JOB " + number;
    j.szish = "I";
    j.lenim = "I";
    return j;
}

relline edbcreate_release(const std::string& number) {
    relline r;
    blank_texts(r);
    r.Releasenumber = number;
    r.Materialusage = "FOOTINGS";
    return r;
}

std::vector<barline> edbcreate_list(const std::string& tag, int n) {
    std::vector<barline> lines = numbered_list(n, tag);
    lines[1].lineweightlbs = 0; // kept as it is, not filled from the weight
    return lines;
}

// The estimate: a structure line, a line that carries no structure, a function-code line.
std::vector<barline> edbcreate_estimate() {
    std::vector<barline> lines = numbered_list(3, "EST");
    lines[1].structure = "FOOTING F1";
    lines[1].adde = "A1";
    lines[3].code = "F1";
    lines[3].szgr = "#4";
    return lines;
}

// edb_test is a base, so its drive, scripted dialogs and installed twin are ready before the
// constructor below writes files, and are taken down after the test. The backend is the embedded
// file until a test calls use(); the flat files stay on the same drive either way.
class EdbCreate : public ::testing::Test, public edb_test {
  protected:
    recording_sound sounds;

    EdbCreate() {
        for (const char* f : {"X:\\TALVERN\\DATA\\REL", "X:\\TALVERN\\DATA\\ESTIMATE"})
            std::filesystem::create_directories(drive.path(f));
        // A function of its own because gtest's ASSERT macros return from the function they stand
        // in, which a constructor does not allow. It leaves estimating mode on, so the mode below
        // has to be set after it.
        write_files();
        // A completed conversion clears this flag, so a test that converts a second time sets it
        // again first.
        cfg.sqlonetimecreate = true;
        edbcreate_mode(false, true, false); // a mode of the user's own, put back after each run
    }

    // The flat files of the data drive, written with the SQL store off.
    void write_files() {
        // The same fputah and fgetah functions serve the files and the store, and this switch
        // chooses between them. Left on, the records below would not go to the flat files the
        // conversion is to read.
        cfg.sqlstore = false;
        edbcreate_mode(true, false, false);
        // Lists count from 1: element 0 is an empty record that holds the place, here and in the
        // release and estimate lists.
        std::vector<jobline> jobs = {jobline{}, edbcreate_job("J1"), edbcreate_job("J2")};
        fputahjoblst(jobs);
        for (const std::string job : {"J1", "J2"}) {
            std::vector<relline> rels = {relline{}, edbcreate_release(job + "A"), edbcreate_release(job + "B")};
            ASSERT_TRUE(fputahrellst(job, rels).ok);
            for (const relline& r : std::vector<relline>(rels.begin() + 1, rels.end())) {
                // The write below is handed only a path and the lines; the job and release it
                // belongs to are set in these shared records beforehand.
                curjobline = jobs[job == "J1" ? 1 : 2];
                currelline = r;
                // Each release gets two lists under one name, kept apart by the mode: 3 bar list
                // lines and 2 detailing lines. Four releases give 12 and 8 lines, and the 3
                // estimate lines bring the total to the 23 that the full runs report.
                edbcreate_mode(true, false, false);
                ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath(r.Releasenumber.str()), edbcreate_list("BAR", 3)).ok);
                edbcreate_mode(false, true, false);
                ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath(r.Releasenumber.str()), edbcreate_list("DET", 2)).ok);
            }
        }
        // In estimating mode the job list is another one, so writing E1 leaves J1 and J2 in place.
        // An estimate has no release list; its lines are stored under the job number itself.
        edbcreate_mode(false, false, true);
        std::vector<jobline> estimates = {jobline{}, edbcreate_job("E1")};
        fputahjoblst(estimates);
        curjobline = estimates[1];
        currelline = edbcreate_release("E1");
        ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath("E1"), edbcreate_estimate()).ok);
        // From here on the tests read through the store unless they switch it off themselves.
        cfg.sqlstore = true;
    }

    // The questions of a run up to its ranges, with the barlisting range and the estimating one.
    void answer_run(bool barlistingonly, const std::string& first, const std::string& last,
                    const std::string& efirst = "1", const std::string& elast = "1") {
        // The expectations are queued in the order the run asks. Each gives a part of the text and
        // the answer, and where it matters the title and buttons too.
        dialogs.expect_message("automatically skip over any other file conversion errors", vbNo, std::string("Database File Conversion"),
                               vbYesNo + vbDefaultButton2);
        dialogs.expect_message("Do you want to convert Barlisting only", barlistingonly ? vbYes : vbNo);
        dialogs.expect_input("BARLISTING/DETAILING\r\n\r\nEnter Starting jobline", first, std::string("Talvern SQL Creation"));
        // An empty end means the question is not expected, as after an empty or zero start, where
        // the run has no range to finish.
        if (!last.empty()) dialogs.expect_input("BARLISTING/DETAILING: enter Ending jobline", last);
        if (barlistingonly) return;
        dialogs.expect_input("ESTIMATING\r\n\r\nEnter Starting jobline", efirst);
        if (!elast.empty()) dialogs.expect_input("ESTIMATING: enter Ending jobline", elast);
    }

    // Takes everything after FROM, so a condition can follow the table name. A statement that
    // fails counts as 0, because scalar then gives an empty QVariant.
    int count(const std::string& where) { return scalar("SELECT COUNT(*) FROM " + where).toInt(); }

    // The lines of a list as the store reads them back and as its file holds them.
    void expect_list_equal(const std::string& name, bool detailing, bool estimating) {
        // Bar lists are the case where neither flag is given. The mode stays as set here after the
        // call, so a caller that needs another one sets it again.
        edbcreate_mode(!detailing && !estimating, detailing, estimating);
        std::vector<barline> file(1), stored(1);
        // With its last argument true the read goes to the file although the store is switched on;
        // the rows are asked of the twin directly. Both vectors start with just the unused element
        // 0.
        ASSERT_TRUE(fgetahbarlst(barlistfilepath(name), file, true).ok);
        ASSERT_TRUE(twin.EDBfgetahbarlst(barlistfilepath(name), stored).ok);
        // Fatal, because the loop below indexes both vectors by the size of one.
        ASSERT_EQ(stored.size(), file.size()) << name;
        // Every field of every line, as the file holds it (a text's unused end as blanks).
        for (std::size_t i = 1; i < file.size(); ++i) EXPECT_EQ(stored[i], as_stored(file[i])) << name << " " << i;
    }

    // Gives the status the conversion leaves: 0 when the run was carried through, 1 when it ended
    // as cancelled. The questions must be queued before the call.
    std::int32_t convert(bool erased = false) {
        std::int32_t status = 0;
        EDBconvertflatfiles(status, erased);
        return status;
    }
};

TEST_F(EdbCreate, ConvertsEveryListEqualToItsFileAndASecondRunReplacesThem) {
    // The second run finds the rows of the first. Equal counts after both show that rows are
    // replaced, since adding them would give 46 bar lines in place of 23.
    for (int run = 1; run <= 2; ++run) {
        cfg.sqlonetimecreate = true;
        answer_run(false, "1", "2");
        dialogs.expect_message("Total Database Barlines Created = 23", vbOK, std::string("Talvern SQL Database Creation"));
        EXPECT_EQ(convert(), 0) << "run " << run;
        // Key values in the rows: barest is 0 for barlisting and detailing jobs and 2 for
        // estimates; bardetest is 0 for bar lists, 1 for detailing lists and 2 for estimates.
        EXPECT_EQ(count("Jobs WHERE barest=0"), 2);
        EXPECT_EQ(count("Jobs WHERE barest=2"), 1);
        EXPECT_EQ(count("Releases"), 4);
        EXPECT_EQ(count("Barlines WHERE bardetest=0"), 12);
        EXPECT_EQ(count("Barlines WHERE bardetest=1"), 8);
        EXPECT_EQ(count("Barlines WHERE bardetest=2"), 3);
        EXPECT_FALSE(cfg.sqlonetimecreate);
        EXPECT_FALSE(sqlskiperrors);
        // The run goes through other modes to read the lists, so this checks that it gave back the
        // detailing mode set by the fixture.
        EXPECT_TRUE(app.detailingmode && !app.barlistingmode && !app.estimatingmode);
    }
    for (const std::string rel : {"J1A", "J1B", "J2A", "J2B"}) {
        expect_list_equal(rel, false, false);
        expect_list_equal(rel, true, false);
    }
    expect_list_equal("E1", false, true);
    EXPECT_EQ(scalar("SELECT line FROM Jobs WHERE jobnumber='J2' AND barest=0").toInt(), 2);
    // Every field of the jobs and releases, as the files hold them (but the file's save stamps).
    edbcreate_mode(true, false, false);
    std::vector<jobline> files(2), stored(2);
    // One function is called twice with the switch off and on, so the two vectors hold the same
    // list from the files and from the store.
    cfg.sqlstore = false;
    ASSERT_TRUE(fgetahjoblst(files).ok);
    cfg.sqlstore = true;
    ASSERT_TRUE(fgetahjoblst(stored).ok);
    ASSERT_EQ(stored.size(), files.size());
    for (std::size_t k = 1; k < files.size(); ++k) {
        // Only the file's side goes through as_stored: the rows already come back with their texts
        // cut at the first NUL and padded with blanks.
        jobline filejob = as_stored(files[k]);
        jobline storedjob = stored[k];
        for (jobline* j : {&filejob, &storedjob}) j->jobmarker = j->jobupdcount = 0; // the file's save stamps
        EXPECT_EQ(storedjob, filejob) << k;
    }
    for (const std::string job : {"J1", "J2"}) {
        std::vector<relline> filerels(2), storedrels(2);
        cfg.sqlstore = false;
        ASSERT_TRUE(fgetahrellst(job, filerels).ok);
        cfg.sqlstore = true;
        ASSERT_TRUE(fgetahrellst(job, storedrels).ok);
        ASSERT_EQ(storedrels.size(), filerels.size());
        for (std::size_t k = 1; k < filerels.size(); ++k) EXPECT_EQ(storedrels[k], as_stored(filerels[k])) << job << k;
    }
}

// The job report, "Weights Based on Tags Printed", of jobs copied by DATABASE: each job's
// weights are its job line's, as the files give them - also where the releases' rows hold less
// (their totals not brought up to date since).
TEST_F(EdbCreate, TheJobReportOfTagsPrintedGivesTheFilesWeightsAfterTheCopy) {
    cfg.sqlstore = false;
    edbcreate_mode(true, false, false);
    std::vector<jobline> jobs(2);
    ASSERT_TRUE(fgetahjoblst(jobs).ok);
    for (std::size_t k = 1; k < jobs.size(); ++k) {
        // The two figures in row 20 add up to 1000 + 1148 = 2148, the weight looked for in the
        // report further down.
        jobs[k].jobtotals(20, 1) = 1000;
        jobs[k].jobtotals(20, 2) = 1148;
        jobs[k].jobtotals(20, 4) = 52;
        jobs[k].jobtotals(4, 2) = 1148;
    }
    ASSERT_TRUE(fputahjoblst(jobs).ok);
    for (const std::string job : {"J1", "J2"}) {
        std::vector<relline> rels(2);
        ASSERT_TRUE(fgetahrellst(job, rels).ok);
        // Two releases of 438 make 876, less than the job's own 1000. A report that added up
        // release rows would therefore differ from one that takes the job line.
        for (std::size_t k = 1; k < rels.size(); ++k) rels[k].reltotals(20, 1) = 438;
        ASSERT_TRUE(fputahrellst(job, rels).ok);
    }
    cfg.sqlstore = true;
    answer_run(false, "1", "2");
    dialogs.expect_message("Total Database Barlines Created", vbOK);
    ASSERT_EQ(convert(), 0);
    edbcreate_mode(true, false, false);
    std::string body[2];
    // The same report is built twice, first from the files into body[0], then from the store into
    // body[1].
    for (const bool sql : {false, true}) {
        cfg.sqlstore = sql;
        std::vector<jobline> list(2);
        ASSERT_TRUE(fgetahjoblst(list).ok);
        // Two jobs and the unused element 0. Fatal, because list[2] is read below.
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[1].jobtotals(20, 1) + list[1].jobtotals(20, 2), 2148) << (sql ? "SQL store" : "files");
        EXPECT_EQ(list[2].jobtotals(4, 2), 1148) << "the totals by size too";
        std::string datestart, dateend, phonestart, phoneend;
        jobreport_context context;
        // The context holds pointers to these locals, so the list and the four strings must live
        // as long as the report does.
        context.jobarray = &list;
        context.jobrepdatestart = &datestart;
        context.jobrepdateend = &dateend;
        context.jobrepphonestart = &phonestart;
        context.jobrepphoneend = &phoneend;
        jobreport report(context);
        report.o.jobrepstartline = 1;
        report.o.jobrependline = 2;
        body[sql ? 1 : 0] = report.jobrepbody();
    }
    EXPECT_EQ(body[1], body[0]) << "the report on the SQL store is the files' report";
    // Two equal bodies could both lack the weights; finding 2148 in one shows that the figure is
    // really printed.
    EXPECT_NE(body[0].find("2148"), std::string::npos) << body[0];
}

// The run's answers and where they lead.
struct range_case {
    // Becomes part of the gtest name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    bool barlistingonly;
    const char* first;
    const char* last; // "" when the question is not asked
    const char* efirst;
    const char* elast;
    std::int32_t status;
    // Rows expected after the run: jobs with barest 0, jobs with barest 2, and bar lines of all
    // kinds together.
    int jobs0, jobs2, barlines;
};
// gtest finds this by argument lookup and prints the case name in a failure; without it the struct
// would be shown as raw bytes.
inline void PrintTo(const range_case& c, std::ostream* os) { *os << c.name; }

// EdbCreate already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring a second Test base.
class EdbCreateRange : public EdbCreate, public ::testing::WithParamInterface<range_case> {};

TEST_P(EdbCreateRange, AnswersChooseTheJobs) {
    const range_case& c = GetParam();
    answer_run(c.barlistingonly, c.first, c.last, c.efirst, c.elast);
    // The closing report belongs to a run that was carried through; a cancelled one shows none.
    if (c.status == 0) dialogs.expect_message("Total Database Barlines Created", vbOK);
    EXPECT_EQ(convert(), c.status);
    EXPECT_EQ(count("Jobs WHERE barest=0"), c.jobs0);
    EXPECT_EQ(count("Jobs WHERE barest=2"), c.jobs2);
    EXPECT_EQ(count("Barlines"), c.barlines);
    EXPECT_TRUE(app.detailingmode && !app.barlistingmode && !app.estimatingmode);
}

// With barlisting only, an empty start or a zero end cancels with status 1. With both kinds, a
// zero or reversed range just leaves that kind out and the run still ends with 0. Lines follow
// from the jobs chosen: J2 alone without detailing is 2 releases of 3 lines, 6; J1 with detailing
// is 2 times 3 + 2, 10; the estimate is 3. An estimating end of 5 is past the single estimate and
// still takes it.
INSTANTIATE_TEST_SUITE_P(
    Cases, EdbCreateRange,
    ::testing::Values(range_case{"EmptyStartInBarlistingOnlyCancels", true, "", "", "", "", 1, 0, 0, 0},
                      range_case{"ZeroEndInBarlistingOnlyCancels", true, "1", "0", "", "", 1, 0, 0, 0},
                      range_case{"BarlistingOnlyLeavesDetailingAndEstimates", true, "2", "2", "", "", 0, 1, 0, 6},
                      range_case{"EndBelowStartLeavesThatListOut", false, "2", "1", "1", "1", 0, 0, 1, 3},
                      range_case{"ZeroStartLeavesBarlistingOut", false, "0", "", "1", "5", 0, 0, 1, 3},
                      range_case{"EstimatingEndBelowStart", false, "1", "1", "1", "0", 0, 1, 0, 10}),
    [](const ::testing::TestParamInfo<range_case>& info) { return std::string(info.param.name); });

TEST_F(EdbCreate, SelectionScreenPicksTheJobsAndItsCancelEndsTheRun) {
    std::vector<std::string> picked = {"", "J2"};
    bool cancel = false;
    // Stands in for the selection screen. It captures the two locals by reference, so changing
    // them later in the test changes what the next call picks.
    install_frmProductionreport([&] {
        prodstate().prodjoblist = picked;
        prodstate().prodcancelled = cancel;
    });
    dialogs.expect_message("automatically skip", vbNo);
    dialogs.expect_message("Barlisting only", vbNo);
    // Blanks around the letter and lower case are accepted, and no ending question follows. The
    // list picked on the screen takes the place of a range.
    dialogs.expect_input("BARLISTING/DETAILING\r\n\r\nEnter Starting jobline", " s ");
    dialogs.expect_input("ESTIMATING\r\n\r\nEnter Starting jobline", "S");
    // J2 has two releases of 3 bar list and 2 detailing lines, 10 in all; the estimating part adds
    // none.
    dialogs.expect_message("Total Database Barlines Created = 10", vbOK);
    picked = {"", "J2"};
    EXPECT_EQ(convert(), 0);
    EXPECT_EQ(count("Jobs WHERE barest=0"), 1);
    EXPECT_EQ(count("Jobs WHERE jobnumber='J2'"), 1);
    EXPECT_EQ(count("Jobs WHERE barest=2"), 0); // the picked J2 is no estimate: an empty job line

    cfg.sqlonetimecreate = true;
    cancel = true;
    dialogs.expect_message("automatically skip", vbNo);
    dialogs.expect_message("Barlisting only", vbNo);
    // The cancel comes in the first selection, so the estimating question is not reached and is
    // not queued.
    dialogs.expect_input("BARLISTING/DETAILING\r\n\r\nEnter Starting jobline", "S");
    EXPECT_EQ(convert(), 1);
    // The callback refers to locals of this test and must be taken off before they go out of
    // scope.
    install_frmProductionreport(nullptr);
}

TEST_F(EdbCreate, BarlistingOnlyReplacesOnlyTheBarListRows) {
    answer_run(false, "1", "2");
    dialogs.expect_message("Total Database Barlines Created", vbOK);
    ASSERT_EQ(convert(), 0);
    // Row counts alone could not tell kept rows from rows deleted and written again. The changed
    // mark can: all 8 detailing rows must still carry it after the second run.
    exec("UPDATE Barlines SET mark='OLD' WHERE bardetest=1");
    cfg.sqlonetimecreate = true;
    answer_run(true, "1", "2");
    dialogs.expect_message("Total Database Barlines Created = 12", vbOK);
    ASSERT_EQ(convert(), 0);
    EXPECT_EQ(count("Barlines WHERE bardetest=0"), 12);
    EXPECT_EQ(count("Barlines WHERE bardetest=1 AND mark='OLD'"), 8);
}

// A release row the store refuses for the second job: the first job stays whole and nothing
// of the second is left; No ends the run as cancelled, Yes goes on with the estimate.
TEST_F(EdbCreate, AFaultRollsBackItsJobOnly) {
    // RAISE(ABORT) makes SQLite refuse the insert. J1 comes first in the range and is finished by
    // then, so the fault falls within J2.
    exec("CREATE TRIGGER refusej2 BEFORE INSERT ON Releases WHEN NEW.jobnumber='J2' "
         "BEGIN SELECT RAISE(ABORT, 'release refused'); END");
    // The trigger stays for both passes. The second pass also starts with J1 already stored, and
    // must replace it and not double it.
    for (const int answer : {vbNo, vbYes}) {
        cfg.sqlonetimecreate = true;
        answer_run(false, "1", "2");
        dialogs.expect_message("\r\nBarlisting line 1 job/release J2A\r\n"
                               "Error during SQL database conversion. Continue anyway? ",
                               answer, std::string("File Conversion Error"), vbYesNo);
        if (answer == vbYes) {
            // After Yes the run offers once more to skip later faults. It then goes on to the
            // estimate, and 10 lines of J1 with 3 of the estimate make 13.
            dialogs.expect_message("Automatically skip over any other file conversion errors", vbNo);
            dialogs.expect_message("Total Database Barlines Created = 13", vbOK);
        }
        EXPECT_EQ(convert(), answer == vbNo ? 1 : 0);
        EXPECT_TRUE(app.detailingmode && !app.barlistingmode && !app.estimatingmode);
        EXPECT_EQ(count("Jobs WHERE barest=0"), 1);
        EXPECT_EQ(count("Jobs WHERE jobnumber='J2'"), 0);
        EXPECT_EQ(count("Releases"), 2);
        EXPECT_EQ(count("Barlines WHERE releasenumber LIKE 'J1%'"), 10);
        EXPECT_EQ(count("Barlines WHERE releasenumber LIKE 'J2%'"), 0);
        EXPECT_EQ(count("Jobs WHERE barest=2"), answer == vbNo ? 0 : 1);
    }
}

// The erase empties the tables first (the user tables too); a table that cannot be emptied is
// named and the run then replaces rows job by job, so nothing is doubled.
TEST_F(EdbCreate, EraseThenCreateAndAFailedEraseNamesItsTable) {
    // Two rows the conversion would not write itself, so their absence afterwards can only come
    // from the erase.
    exec("INSERT INTO Jobs (line, barest, jobactive, jobnumber) VALUES (1, 0, 0, 'STALE')");
    exec("INSERT INTO Users (name) VALUES ('PAT')");
    dialogs.expect_message("Erase pre-existing SQL database records prior to re-creation? ", vbYes,
                           std::string("Talvern SQL Database Creation"), vbYesNo + vbDefaultButton2);
    dialogs.expect_message("All pre-existing SQL database records were just Erased.", vbOK);
    answer_run(false, "1", "2");
    dialogs.expect_message("Total Database Barlines Created = 23", vbOK);
    dialogs.expect_message("Talvern SQL Database created", vbOK);
    // Gives the preferences a prompt that can be recognised. The erase empties SetupPrompts too,
    // and finding this text there afterwards shows that the table was filled again from the
    // preferences.
    parmslines.setlabel(468, "The SQL store is in use");
    EDBcreatedatabase();
    EXPECT_EQ(count("Jobs WHERE jobnumber='STALE'"), 0);
    EXPECT_EQ(count("Users"), 0);
    EXPECT_EQ(count("Barlines"), 23);
    // The setup prompts emptied with the rest are those of the preferences again.
    EXPECT_EQ(count("SetupPrompts"), 800);
    EXPECT_EQ(scalar("SELECT prompt FROM SetupPrompts WHERE line=468").toString().trimmed().toStdString(),
              "The SQL store is in use");

    // The row is needed for the failure: a SQLite delete trigger fires once for each row deleted,
    // so on an empty table the erase would succeed.
    exec("INSERT INTO FileLocks (name, locktablename, locktablenamerelno, locksetbyprocess) VALUES ('PAT', 'Jobs', '', '')");
    exec("CREATE TRIGGER keeplocks BEFORE DELETE ON FileLocks BEGIN SELECT RAISE(ABORT, 'locks kept'); END");
    cfg.sqlonetimecreate = true;
    dialogs.expect_message("Erase pre-existing SQL database records", vbYes);
    dialogs.expect_message("These tables could not be erased:\r\nFileLocks: ", vbOK);
    // The empty start cancels the run after the erase. Nothing fills the tables again, and the
    // zero bar lines below are the work of the erase.
    answer_run(true, "", "");
    dialogs.expect_message("Talvern SQL Database creation cancelled by user", vbOK);
    EDBcreatedatabase();
    EXPECT_EQ(count("Barlines"), 0); // the other nine were emptied all the same
}

// The server stopped at once while the second job's rows are in flight: once it is back, the
// first job is whole and nothing of the second is there.
TEST_F(EdbCreate, ServerStoppedInTheSecondJobLeavesTheFirstWhole) {
    use(edb_backend::postgres);
    if (!skip.empty()) GTEST_SKIP() << skip;
    // The first bar line of J2A sleeps for 60 seconds inside its insert, which holds the
    // transaction of J2 open while the server is stopped.
    exec("CREATE FUNCTION holdj2() RETURNS trigger AS $$ BEGIN IF NEW.releasenumber = 'J2A' THEN PERFORM pg_sleep(60); "
         "END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
    exec("CREATE TRIGGER holdj2 BEFORE INSERT ON Barlines FOR EACH ROW EXECUTE FUNCTION holdj2()");
    bool stopped = false;
    // The conversion blocks this thread in the sleeping insert, so another one has to stop the
    // server. It looks up to 600 times with 100 ms between, about a minute, and acts when exactly
    // one session is in pg_sleep.
    std::thread killer([&] {
        for (int i = 0; i < 600; ++i) {
            if (pg->psql("SELECT count(*) FROM pg_stat_activity WHERE wait_event = 'PgSleep'") == "1") {
                stopped = pg->stop_immediate();
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    answer_run(false, "1", "2");
    dialogs.expect_message("Error during SQL database conversion. Continue anyway? ", vbNo, std::string("File Conversion Error"));
    EXPECT_EQ(convert(), 1);
    // Joined before stopped is read: the join makes the other thread's write visible and ends its
    // use of pg before the server is started again.
    killer.join();
    ASSERT_TRUE(stopped);
    ASSERT_TRUE(pg->start()) << pg->why();
    // Each count opens its own connection, so the lost one does not matter here. What J1 committed
    // must have outlived the stop.
    EXPECT_EQ(count("Jobs WHERE barest=0"), 1);
    EXPECT_EQ(count("Releases"), 2);
    EXPECT_EQ(count("Barlines WHERE releasenumber LIKE 'J1%'"), 10);
    EXPECT_EQ(count("Jobs WHERE jobnumber='J2'") + count("Barlines WHERE releasenumber LIKE 'J2%'"), 0);
    EXPECT_TRUE(app.detailingmode && !app.barlistingmode && !app.estimatingmode);
}

// The whole run on PostgreSQL: the same rows as on the embedded file.
TEST_F(EdbCreate, ConvertsOnPostgres) {
    use(edb_backend::postgres);
    if (!skip.empty()) GTEST_SKIP() << skip;
    // As on the embedded file, the second run must replace the rows: 23 lines and 3 jobs, two of
    // them with barest 0 and one estimate, after both.
    for (int run = 1; run <= 2; ++run) {
        cfg.sqlonetimecreate = true;
        answer_run(false, "1", "2");
        dialogs.expect_message("Total Database Barlines Created = 23", vbOK);
        EXPECT_EQ(convert(), 0);
        EXPECT_EQ(count("Barlines"), 23);
        EXPECT_EQ(count("Jobs"), 3);
    }
    expect_list_equal("J2B", true, false);
    expect_list_equal("E1", false, true);
}

// A new database on a PostgreSQL server holds no tables: the creation makes them (and the
// account tables), then fills them.
TEST_F(EdbCreate, MakesTheTablesOfANewPostgresDatabase) {
    use(edb_backend::postgres);
    if (!skip.empty()) GTEST_SKIP() << skip;
    // use() has just made the tables, so they are dropped again to get the bare database. The
    // check for zero tables below shows that this list names them all.
    for (const char* t : {"Jobs", "Releases", "Barlines", "Materials", "SetupPrompts", "UsersSetupPref", "Users",
                          "Usersloghistory", "Usersprivileges", "FileLocks", "SiteCounters"})
        exec(std::string("DROP TABLE ") + t);
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = 'public'").toInt(), 0);
    // Even with the erase declined the missing tables are made, and the count of 11 at the end
    // matches the list dropped above.
    dialogs.expect_message("Erase pre-existing SQL database records prior to re-creation? ", vbNo);
    answer_run(false, "1", "2");
    dialogs.expect_message("Total Database Barlines Created = 23", vbOK);
    dialogs.expect_message("Talvern SQL Database created", vbOK);
    EDBcreatedatabase();
    EXPECT_EQ(count("Barlines"), 23);
    EXPECT_EQ(count("Jobs"), 3);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = 'public'").toInt(), 11);
    expect_list_equal("J1A", false, false);
}

// The conversion debug key: for the administrator the bar lists are rewritten in place with
// size numbers (each file backed up first) and nothing goes to the store; for anyone else
// the key changes nothing.
TEST_F(EdbCreate, SizeNumberRewriteForTheAdministratorOnly) {
    cfg.sqlstore = false;
    edbcreate_mode(true, false, false);
    std::vector<barline> lines = edbcreate_list("BAR", 3);
    // Three cases for the rewrite: 5E comes back as size 5 with E1, the release's Matcode, in ep;
    // 2P10L keeps its size; and an ep already filled with Z is not replaced.
    lines[1].szgr = "5E";
    lines[2].szgr = "2P10L";
    lines[3].ep = "Z";
    curjobline = edbcreate_job("J1");
    currelline = edbcreate_release("J1A");
    currelline.Matcode = "E1";
    ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath("J1A"), lines).ok);
    // The release list is written as well, so that the stored record of J1A carries the Matcode
    // and not just the shared currelline.
    std::vector<relline> rels = {relline{}, currelline, edbcreate_release("J1B")};
    ASSERT_TRUE(fputahrellst("J1", rels).ok);
    cfg.sqlstore = true;
    cfg.debugsqlconversion = true;
    app.adminuser = true;
    // Only the barlisting range is asked in this form of the run: no question on skipping faults,
    // on barlisting only or on estimates, and no closing report.
    dialogs.expect_input("BARLISTING/DETAILING\r\n\r\nEnter Starting jobline", "1");
    dialogs.expect_input("BARLISTING/DETAILING: enter Ending jobline", "1");
    EXPECT_EQ(convert(), 0);
    edbcreate_mode(true, false, false);
    std::vector<barline> read(1);
    ASSERT_TRUE(fgetahbarlst(barlistfilepath("J1A"), read, true).ok);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(trimvalue(read[1].szgr.str()), "5");
    EXPECT_EQ(trimvalue(read[2].szgr.str()), "2P10L");
    EXPECT_EQ(trimvalue(read[1].ep.str()), "E1");
    EXPECT_EQ(trimvalue(read[3].ep.str()), "Z");
    EXPECT_TRUE(std::filesystem::exists(resolve_path(barlistfilepath("J1A")).path.string() + ".BAK"));
    EXPECT_EQ(count("Barlines"), 0);
    // The flag is left set because nothing was converted, so the ordinary run below can start
    // without setting it again.
    EXPECT_TRUE(cfg.sqlonetimecreate);

    // The debug key is still on; without the administrator the usual questions return, and J1
    // without detailing gives 2 times 3 = 6 lines.
    app.adminuser = false;
    answer_run(true, "1", "1");
    dialogs.expect_message("Total Database Barlines Created = 6", vbOK);
    EXPECT_EQ(convert(), 0);
    app.adminuser = false;
    // cfg is shared by the tests of the process, so the key is cleared to give the next test the
    // usual questions.
    cfg.debugsqlconversion = false;
}

// Yes to the first question passes over every fault without a box; the switch is cleared when
// the run ends, so later failures of the session are shown again.
TEST_F(EdbCreate, SkippedFaultsShowNoBoxAndTheSwitchEndsWithTheRun) {
    exec("CREATE TRIGGER refusej2 BEFORE INSERT ON Releases WHEN NEW.jobnumber='J2' "
         "BEGIN SELECT RAISE(ABORT, 'release refused'); END");
    dialogs.expect_message("automatically skip over any other file conversion errors", vbYes);
    dialogs.expect_message("Barlisting only", vbNo);
    dialogs.expect_input("BARLISTING/DETAILING\r\n\r\nEnter Starting jobline", "1");
    dialogs.expect_input("BARLISTING/DETAILING: enter Ending jobline", "2");
    dialogs.expect_input("ESTIMATING\r\n\r\nEnter Starting jobline", "1");
    dialogs.expect_input("ESTIMATING: enter Ending jobline", "1");
    dialogs.expect_message("Total Database Barlines Created = 13", vbOK);
    // A skipped fault still ends with status 0, although J2 is missing as a whole.
    EXPECT_EQ(convert(), 0);
    EXPECT_EQ(count("Jobs WHERE jobnumber='J2'"), 0);
    EXPECT_FALSE(sqlskiperrors);
}

TEST(EdbCreateReport, FiguresAcrossMidnightAndWithoutLines) {
    // Times are cut to whole seconds before the difference is taken: 110 - 100 = 10, not 9.5, and
    // 10 seconds for 2 thousand lines is 5.00.
    EXPECT_EQ(edbcreate_report(100.7, 110.2, 2000),
              "Time Started (in seconds) = 100\r\n\r\nTime Completed (in seconds) = 110\r\n\r\n"
              "Duration Seconds = 10\r\n\r\nTotal Database Barlines Created = 2000\r\n\r\n"
              "Seconds per 1000 barlines = 5.00\r\n");
    // An end below the start means midnight was passed, so a day of 86400 seconds is added: 5 -
    // 86390 + 86400 = 15. For 40 thousand lines that is 0.375, shown as .38 with no leading zero.
    EXPECT_NE(edbcreate_report(86390, 5, 40000).find("Duration Seconds = 15\r\n"), std::string::npos);
    EXPECT_NE(edbcreate_report(86390, 5, 40000).find("Seconds per 1000 barlines = .38\r\n"), std::string::npos);
    // Without lines there is nothing to divide by, and the rate is given as n/a.
    EXPECT_NE(edbcreate_report(1, 1, 0).find("Seconds per 1000 barlines = n/a\r\n"), std::string::npos);
}

TEST(EdbCsvLine, ValuesQuotedWithTheirQuotesDoubled) {
    // A comma follows each value, the last one too, and an empty value still gets its quotes. A
    // line without values is just the line end.
    EXPECT_EQ(edbcsv_line({"A", "", "12"}), "\"A\",\"\",\"12\",\r\n");
    EXPECT_EQ(edbcsv_line({"1,5", "6\" BAR"}), "\"1,5\",\"6\"\" BAR\",\r\n");
    EXPECT_EQ(edbcsv_line({}), "\r\n");
}

// Binary mode keeps the CR LF pairs as written, which the exact comparisons need. A file that
// cannot be opened reads as an empty string.
std::string edbcreate_read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(EdbCreate, ExportWritesSixFilesInEraseAndAppendMode) {
    const std::filesystem::path folder = drive.path("X:\\TALVERN\\DATA\\SQLTOCSV");
    // With this folder present the conversion goes on to the export and asks about the CSV files
    // after its report. The other tests do not make the folder and queue no such question.
    std::filesystem::create_directories(folder);
    answer_run(false, "1", "2");
    dialogs.expect_message("Total Database Barlines Created", vbOK);
    dialogs.expect_message("Do you want to erase the CSV files", vbYes, std::string("CSV File Conversion"));
    ASSERT_EQ(convert(), 0);
    const char* names[] = {"JOBS.CSV", "JOBSEST.CSV", "RELEASES.CSV", "BARSBAR.CSV", "BARSDET.CSV", "BARSEST.CSV"};
    // In the order of names; the last three add up to the 23 lines of the conversion.
    const int rows[] = {2, 1, 4, 12, 8, 3};
    std::vector<std::string> once;
    for (int i = 0; i < 6; ++i) {
        once.push_back(edbcreate_read(folder / names[i]));
        int lines = 0;
        // Each row ends in a quote, a comma and CR LF, so counting that sequence counts rows;
        // moving p on by one keeps find from giving the same match again.
        for (std::size_t p = 0; (p = once.back().find("\",\r\n", p)) != std::string::npos; ++p) ++lines;
        EXPECT_EQ(lines, rows[i]) << names[i];
    }
    // The row opens with line, barest, jobactive and jobnumber; the estimating job in JOBSEST.CSV
    // has 2 in the second place.
    EXPECT_EQ(once[0].substr(0, once[0].find("\r\n") + 2).find("\"1\",\"0\",\"0\",\"J1\","), 0u) << once[0];
    EXPECT_EQ(once[2].find("\"1\",\"J1\",\"J1A\","), 0u) << once[2];
    EXPECT_NE(once[3].find("\"BAR/1\","), std::string::npos);
    // Whole lines: the estimating job (its totals, save stamps and reserved values after its
    // texts), and the estimate's first line (keys first, its place among them, then the fields).
    const auto zeros = [](int n) {
        std::string z;
        for (int i = 0; i < n; ++i) z += "\"0\",";
        return z;
    };
    EXPECT_EQ(once[1], R"("1","2","0","E1","JOB E1","I","I","","0","","","","","","","","","","","","","","","","","","","","","","","","0","","0","","","","","","",)" +
                           zeros(80) + R"("2468","1","",)" + zeros(8) + "\r\n");
    EXPECT_EQ(once[5].substr(0, once[5].find("\r\n") + 2),
              R"("2","0","E1","1","","","","A1","FOOTING F1","0","1","","","0","1","#5","0","0","EST","","EST/1","0","0","0","0","0","0","0","0","0","0","0","0","","0","0","","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","","","","","0","","",)" +
                  zeros(4) + "\r\n");

    dialogs.expect_message("Do you want to erase the CSV files", vbNo);
    EDBexporttocsv();
    // Without the erase the rows are appended. The files carry no heading line, so a second export
    // gives exactly the first text twice.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(edbcreate_read(folder / names[i]), once[i] + once[i]) << names[i];
    dialogs.expect_message("Do you want to erase the CSV files", vbYes);
    EDBexporttocsv();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(edbcreate_read(folder / names[i]), once[i]) << names[i];

    // An empty table: an empty file in erase mode, the file unchanged in append mode.
    exec("DELETE FROM Barlines WHERE bardetest=2");
    dialogs.expect_message("Do you want to erase the CSV files", vbNo);
    EDBexporttocsv();
    EXPECT_EQ(edbcreate_read(folder / "BARSEST.CSV"), once[5]);
    dialogs.expect_message("Do you want to erase the CSV files", vbYes);
    EDBexporttocsv();
    EXPECT_EQ(edbcreate_read(folder / "BARSEST.CSV"), "");
}

} // namespace edbcreate_test_detail

} // namespace tlv::test
