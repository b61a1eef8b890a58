// The estimated-versus-produced comparison: its questions and labels, which file makes each
// side of a job, tons from pounds and kilograms, and the SAC code rows.
#include "jobreports/estcompare.h"

#include "barlist/line_fixture.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/jobselection.h"
#include "records/matline.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

// Builds a job with sizes and lengths both set to "I". The second argument is the stem of the
// comparison file, so "E1001" leads to E1001.DAT in the ESTIMATE folder; an empty one leaves the
// job's EST release as its estimate.
jobline comparejob(const std::string& number, const std::string& estcompar) {
    jobline j{};
    j.Jobnumber = number;
    j.Jobname = "NAME";
    j.customer = "CUST";
    j.szish = "I";
    j.lenim = "I";
    j.jobcomparetothises = estcompar;
    return j;
}

// The order date matters only to a run that filters by date, and the bid item only to a SAC run,
// where it is compared with the codes. Both therefore default to blank.
relline comparerelease(const std::string& number, const std::string& ordered = "", const std::string& bid = "") {
    relline r{};
    r.Releasenumber = number;
    r.dateordered = ordered;
    r.relbiditem = bid;
    return r;
}

// Sets up a temporary drive and three jobs whose weights can be worked out by hand. Tests write
// releases and bar lists through the helpers, run the comparison on the shared context, then read
// tons from the charts.
class estcompare_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    std::vector<jobline> jobs{1};
    estcompare_context context;

    estcompare_test() {
        // Settings and application state are global, so they are reset before the setup here and
        // again in the destructor. Otherwise a switch set in one test would carry over to the
        // next.
        reset_all_state();
        drive.drive.write_file("C:\\err.wav", "RIFF");
        cfg.errorsoundfile = "C:\\ERR.WAV";
        for (const char* f : {"C:\\TALVERN\\DATA\\REL", "C:\\TALVERN\\DATA\\BARLISTS", "C:\\TALVERN\\DATA\\ESTIMATE"})
            makefolder(f);
        app.barlistingmode = true;
        fix_system_date(2026, 3, 15);
        // One pound (or kilogram) a piece: weights are the piece counts.
        test::put_material(1, "R", "", "#4", "", 1.0).wtfactor = "Q";
        // The context points at the vector itself, not at its elements, so the jobs added below
        // and later edits in a test are seen through it.
        context.jobarray = &jobs;
        jobs.push_back(comparejob("1001", "E1001"));
        jobs.push_back(comparejob("1002", ""));
        jobs.push_back(comparejob("1003", ""));
    }
    ~estcompare_test() override { reset_all_state(); }

    // The optional fab value carries the SAC code of an estimate line. Production lines leave it
    // blank, since their code comes from the release's bid item.
    static barline pieces(int qty, const std::string& fab = "") {
        barline b = test::bar("#4", qty);
        b.taglen = 480;
        b.fab = fab;
        return b;
    }
    // Puts a blank line at index 0 because the lists count from 1. A failed ASSERT_TRUE here
    // leaves only this helper, so the calling test still runs on.
    void file(const std::string& path, std::vector<barline> lines) {
        lines.insert(lines.begin(), barline{});
        ASSERT_TRUE(fputahbarlst(path, lines));
    }
    void barlist(const std::string& name, std::vector<barline> lines) {
        file("C:\\TALVERN\\DATA\\BARLISTS\\" + name + ".DAT", std::move(lines));
    }
    void releases(const std::string& job, std::vector<relline> rels) {
        rels.insert(rels.begin(), relline{});
        ASSERT_TRUE(fputahrellst(job, rels));
    }
    // Reads the single cell in which the tests expect tons. With one pound a piece, 400 pieces
    // give 400 / 2000 = 0.2.
    static double tons(const totals_chart& chart) { return chart(matcount, 5, 2, 1, 1); }
    // A standard run over job lines `from` to `to`, all order dates, all lines.
    void standard(estcompare& r, int from, int to) {
        // Tests that use this helper skip askoptions, so the job range, the shipped choice and the
        // chart sizes are set by hand.
        r.comparestartline = from;
        r.compareendline = to;
        r.compareshipped = "A";
        r.estimatetotals.resize(matcount, 5);
        r.productiontotals.resize(matcount, 5);
    }
};

TEST_F(estcompare_test, QuestionsGiveTheLabelsAndChoices) {
    // Supplies the selection used by the "s" answer. The blank first entry is not counted, so the
    // label says 2 jobs.
    install_frmProductionreport([] { prodstate().prodjoblist = {"", "1001", "1003"}; });
    struct row {
        std::string start, end, date, shipped;
        std::string jobs, filters, portion;
    };
    const std::vector<row> table = {
        {"s", "", "1/5/2021", "u", "For 2 SELECTED Jobs", "** Unshipped only **   For Order Dates 01/05/21 thru 12/31/21", "U"},
        {"1", "3", "ALL", "Unshipped", "For All Jobs", "** Unshipped only **   For All Order Dates", "U"},
        {"2", "2", "all", "U", "For Job 1002  NAME  CUST", "** Unshipped only **   For All Order Dates", "U"},
        {"1", "2", "ALL", "s", "For Job Lines 1 thru 2", "** Shipped only **   For All Order Dates", "S"},
        {"1", "3", "ALL", "x", "For All Jobs", "** Shipped & Unshipped **   For All Order Dates", "A"},
        {"1", "3", "ALL", "", "For All Jobs", "** Shipped & Unshipped **   For All Order Dates", "A"},
    };
    for (const row& t : table) {
        scripted_dialogs d;
        d.expect_message("Do you want the standard Comparison Report", vbYes);
        d.expect_message("TO EITHER", vbOK);
        d.expect_input("Enter Starting Job Line #", t.start);
        // Starting with "s" takes the selected jobs, so no ending line is asked for.
        if (t.start != "s") d.expect_input("Enter Ending Job Line #", t.end);
        d.expect_input("Enter Starting Order Date", t.date);
        // "ALL" in any case stands for the whole date range and drops the ending date question.
        if (!sametext(t.date, "ALL")) d.expect_input("Enter Ending Order Date", "12/31/2021");
        d.expect_message("Detailing Files (.DET)", vbNo);
        d.expect_input("Unshipped, Shipped, or All", t.shipped);
        estcompare r(context);
        EXPECT_TRUE(r.askoptions()) << t.start;
        EXPECT_EQ(r.comparejobslabel, t.jobs) << t.start;
        EXPECT_EQ(r.comparefilterslabel, t.filters) << t.start;
        EXPECT_EQ(r.compareshipped, t.portion) << t.start;
    }
}

TEST_F(estcompare_test, RunsThatEndWithoutOutput) {
    {
        scripted_dialogs d;
        d.expect_message("Do you want the standard Comparison Report", vbYes);
        d.expect_message("TO EITHER", vbOK);
        d.expect_input_cancelled("Enter Starting Job Line #");
        // The ending line is still scripted after the cancelled start; the run is given up only
        // after that.
        d.expect_input("Enter Ending Job Line #", "3");
        estcompare r(context);
        EXPECT_FALSE(r.askoptions());
    }
    {
        scripted_dialogs d;
        d.expect_message("Do you want the standard Comparison Report", vbNo);
        d.expect_message("SACCODES-T678.TXT", vbOK);
        // The blanks around the number are trimmed before the lookup, as the message below shows.
        d.expect_input("Enter the Job Number below", " 9999 ");
        d.expect_message("Must cancel. Job not found: 9999", vbOK,
                         std::string("SAC Code: Job Estimated Tons Versus Production Barlists Comparison Report"));
        estcompare r(context);
        EXPECT_FALSE(r.askoptions());
        EXPECT_EQ(drive.errorsounds(), 1);
    }
}

// The estimate side of a job: its comparison file when it exists (the EST release then adds to
// neither side), else its EST release; RS releases subtract; "_" releases under switch 25
// count nowhere.
TEST_F(estcompare_test, EachFileGoesToItsSide) {
    // With this on, the RS release is taken off production: 100 - 10 = 90 pounds, or 0.045 tons.
    // Switch 25 is still off in this first run, so the trailing "_" does not exclude it.
    cfg.rsreleases = true;
    releases("1001", {comparerelease("1001-1"), comparerelease("1001-EST"), comparerelease("1001-2RS_")});
    releases("1002", {comparerelease("1002-1"), comparerelease("1002-EST"), comparerelease("1002-3_")});
    barlist("1001-1", {pieces(100)});
    barlist("1001-EST", {pieces(200)});
    barlist("1001-2RS_", {pieces(10)});
    barlist("1002-1", {pieces(300)});
    barlist("1002-EST", {pieces(500)});
    barlist("1002-3_", {pieces(1000)});
    file("C:\\TALVERN\\DATA\\ESTIMATE\\E1001.DAT", {pieces(400)});
    {
        estcompare r(context);
        standard(r, 1, 1);
        r.comparebody();
        EXPECT_DOUBLE_EQ(tons(r.estimatetotals), 0.2);
        EXPECT_DOUBLE_EQ(tons(r.productiontotals), 0.045);
    }
    // Now 1002-3_ drops out and production is 300 / 2000 = 0.15; counted, it would give 0.65. Job
    // 1002 names no comparison file, so its EST release gives 500 / 2000 = 0.25.
    app.custswitch25 = true;
    {
        estcompare r(context);
        standard(r, 2, 2);
        r.comparebody();
        EXPECT_DOUBLE_EQ(tons(r.estimatetotals), 0.25);
        EXPECT_DOUBLE_EQ(tons(r.productiontotals), 0.15);
    }
}

TEST_F(estcompare_test, AMissingComparisonFileIsToldAndCancelEnds) {
    jobs[1].jobcomparetothises = "GONE";
    releases("1001", {comparerelease("1001-EST")});
    barlist("1001-EST", {pieces(200)});
    {
        scripted_dialogs d;
        d.expect_message("GONE.DAT Estimating Job Comparison file not found!\r\nComparing ", vbOK);
        d.expect_message("GONE.DAT Estimating Job Comparison file not found!", vbOK);
        estcompare r(context);
        standard(r, 1, 1);
        EXPECT_FALSE(r.comparebody().empty());
        // The missing file is not fatal: the estimate falls back to the EST release, 200 / 2000 =
        // 0.1.
        EXPECT_DOUBLE_EQ(tons(r.estimatetotals), 0.1);
    }
    {
        scripted_dialogs d;
        d.expect_message("Comparing ", vbCancel);
        estcompare r(context);
        standard(r, 1, 1);
        // Cancel at the progress message gives an empty text, which is how a caller tells it from
        // a finished report.
        EXPECT_EQ(r.comparebody(), "");
    }
}

TEST_F(estcompare_test, KilogramsBecomeShortTons) {
    jobs[3].lenim = "M";
    jobs[3].szish = "I";
    releases("1003", {comparerelease("1003-1", "03/01/26"), comparerelease("1003-2", "")});
    barlist("1003-1", {pieces(2205)}); // 1000.188 kg in a metric job
    barlist("1003-2", {pieces(7)});
    estcompare r(context);
    standard(r, 3, 3);
    r.compareorderfilter = true;
    // Start and end are the same day, and the release ordered on that day still counts, so both
    // ends of the range are included.
    r.compareorderstart = "03/01/26";
    r.compareorderend = "03/01/26";
    r.comparebody();
    // The lines' whole pounds over 2000 (not kilograms turned back into pounds); the release
    // without an order date is left out.
    EXPECT_DOUBLE_EQ(tons(r.productiontotals), 2205.0 / 2000);
}

// SAC rows: the job's own code file over the default, unquoted lines read as quoted ones,
// a code listed twice gives two rows and counts twice in TOTALS.
TEST_F(estcompare_test, SacCodesMakeOneRowEach) {
    // The default code file exists too, so the test shows that the job's own file replaces it and
    // is not merged with it.
    drive.drive.write_file("C:\\TALVERN\\DATA\\ESTIMATE\\SACCODES.TXT", "\"XX\",\"NOT THIS\"\r\n");
    drive.drive.write_file("C:\\TALVERN\\DATA\\ESTIMATE\\SACCODES-1001.txt",
                           "FT 1001 Footings\r\n\"SL\",\"2002 Slabs\"\r\n\"FT\",\"1001 Footings\"\r\n");
    releases("1001", {comparerelease("1001-1", "", "FT"), comparerelease("1001-2", "", "SL"),
                      comparerelease("1001-3", "", "ZZ")});
    barlist("1001-1", {pieces(100)});
    barlist("1001-2", {pieces(200)});
    barlist("1001-3", {pieces(5000)});
    // Code ZZ is in neither code file, so its 800 estimated and 5000 produced pounds must stay out
    // of the rows and of TOTALS.
    file("C:\\TALVERN\\DATA\\ESTIMATE\\E1001.DAT", {pieces(400, "FT"), pieces(600, "SL"), pieces(800, "ZZ")});
    scripted_dialogs d;
    d.expect_message("Do you want the standard Comparison Report", vbNo);
    d.expect_message("SACCODES-T678.TXT", vbOK);
    d.expect_input("Enter the Job Number below", "1001");
    estcompare r(context);
    ASSERT_TRUE(r.askoptions());
    // Codes are kept in file order, in upper case, from index 1, with the repeated FT left in.
    EXPECT_EQ(r.saccodelist, (std::vector<std::string>{"", "FT 1001 FOOTINGS", "SL 2002 SLABS", "FT 1001 FOOTINGS"}));
    const std::string text = r.comparebody();
    const auto prod = [&](int k) { return r.sacproductiontotals(k, 5, 2, 1, 1); };
    const auto est = [&](int k) { return r.sacestimatetotals(k, 5, 2, 1, 1); };
    EXPECT_DOUBLE_EQ(prod(1), 0.05);
    EXPECT_DOUBLE_EQ(prod(2), 0.1);
    EXPECT_DOUBLE_EQ(prod(3), 0.05);
    // Row 4 follows the three codes and holds TOTALS. FT counts twice: 100 + 200 + 100 = 400
    // pounds produced, 0.2 tons, and 400 + 600 + 400 = 1400 estimated, 0.7 tons.
    EXPECT_DOUBLE_EQ(prod(4), 0.2);
    EXPECT_DOUBLE_EQ(est(1), 0.2);
    EXPECT_DOUBLE_EQ(est(2), 0.3);
    EXPECT_DOUBLE_EQ(est(4), 0.7);
    EXPECT_NE(text.find("SAC CODE"), std::string::npos);
    EXPECT_NE(text.find("TOTALS"), std::string::npos);
    EXPECT_EQ(text.find("NOT THIS"), std::string::npos);
}

} // namespace
} // namespace tlv
