// The Job Report on three fixture jobs with release files, a fixed clock and scripted answers:
// the questions, the weights of each source, the 75-column text and its paging.
#include "jobreports/jobreport.h"

#include "barlist/line_fixture.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/datapaths.h"
#include "common/formshow.h"
#include "common/lengthtext.h"
#include "common/text.h"
#include "common/material_fixture.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/jobselection.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"
#include "store/smallsettings.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "support/modal_driver.h"
#include "support/pdf_reader.h"
#include "support/scripted_dialogs.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tlv {
namespace {

// Totals of a release or job: row 20 and one size row, columns shipped straight, shipped bent,
// unshipped straight, unshipped bent.
void settotals(array2d<std::int32_t, 20, 4>& t, int row, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    // Both indexes count from 1. Only the four cells of the given row are written, so any other
    // size row stays at zero from the record's own initialization.
    t(row, 1) = a;
    t(row, 2) = b;
    t(row, 3) = c;
    t(row, 4) = d;
}

relline release(const std::string& number, const std::string& mat, const std::string& delivered,
                const std::string& tagged, std::int32_t shipped, std::int32_t unshipped) {
    relline r{};
    r.Releasenumber = number;
    r.Matcode = mat;
    r.Materialusage = "WALLS " + number;
    r.datetodeliver = delivered;
    r.datetagged = tagged;
    // The same weights go into the total row and into row 4, which the size breakdown prints as
    // size 5. Total and size therefore agree, and all the weight is in the straight columns.
    settotals(r.reltotals, 20, shipped, 0, unshipped, 0);
    settotals(r.reltotals, 4, shipped, 0, unshipped, 0);
    return r;
}

jobline job(const std::string& number, const std::string& name, const std::string& customer, std::int32_t shipped,
            std::int32_t unshipped) {
    jobline j{};
    j.Jobnumber = number;
    j.Jobname = name;
    j.customer = customer;
    j.contact = "PAT";
    j.phoneno = "555-0100";
    j.szish = "I";
    j.lenim = "I";
    // A job gets the total row only, without any size row. The figures must match the sum of the
    // job's releases wherever a test compares both sources.
    settotals(j.jobtotals, 20, shipped, 0, unshipped, 0);
    return j;
}

// The answers of one run outside estimating mode, production bar lists.
struct answers {
    // The defaults describe the plain report over all three jobs in pounds, so a test sets only
    // the answers it is about.
    std::string basis = "T";
    bool tagged = false;
    std::string sort = "0";
    // The blank after the comma is deliberate: the range must be read with it.
    std::string lines = "1, 3";
    std::string dates = "ALL";
    std::string datestart, dateend;
    bool ignorezero = false, breakdown = false;
    std::string material = "ALL";
    bool unshippedonly = false;
    bool releases = false;
    bool contractor = false, jobname = false, tons = false, tenths = false;
    bool noblank = false;
    bool millcut = false;
    // These answers count only when millcut is true, because the questions behind them are not
    // asked otherwise.
    bool millcutonly = true, cutlengths = false, combine = false, excludetagged = false;
    // An empty answer sets no weight limit.
    std::string minweight;
};

// The answers are queued in the order in which askoptions asks, and a question that depends on an
// earlier answer is queued under the same condition. When a question is added, moved or made
// conditional in the report, this function has to follow it.
void script(scripted_dialogs& d, const answers& a) {
    d.expect_message("Report on Production Barlists", vbYes);
    d.expect_input("Weights: (T)agged lines", a.basis);
    if (a.basis == "T") d.expect_message("Print 'TAGGED'", a.tagged ? vbYes : vbNo);
    d.expect_input("0) DO NOT SORT", a.sort);
    d.expect_input("Enter job start line", a.lines);
    d.expect_input("Use a range of Tag Dates", a.dates);
    // A tag-date or delivery-date range changes the middle of the conversation: zero totals,
    // breakdown, the two dates and the phone range are asked in place of material, unshipped
    // tonnage and releases.
    const bool range = a.dates == "T" || a.dates == "D";
    if (range) {
        d.expect_message("Ignore any job which has zero totals?", a.ignorezero ? vbYes : vbNo);
        d.expect_message("For each job, include weight breakdown per size?", a.breakdown ? vbYes : vbNo);
        d.expect_input("Enter Starting", a.datestart);
        d.expect_input("Enter Ending", a.dateend);
        d.expect_input("Use a range of Phone Numbers", "ALL");
    } else {
        d.expect_input("Valid Material Codes follow", a.material);
        d.expect_message("Show Only Jobs With Unshipped Tonnage", a.unshippedonly ? vbYes : vbNo);
        d.expect_message("Show All Releases also", a.releases ? vbYes : vbNo);
    }
    d.expect_message("Show Contractor Name", a.contractor ? vbYes : vbNo);
    d.expect_message("Show Job Name", a.jobname ? vbYes : vbNo);
    d.expect_message("Show Tons rather than Lbs", a.tons ? vbYes : vbNo);
    if (a.tons) d.expect_message("Show Tenths of Tons", a.tenths ? vbYes : vbNo);
    d.expect_message("Show Start Date rather than Contact", vbNo);
    // These two questions belong to the release lines. They are asked for a date range too,
    // although the question about showing releases was skipped there.
    if (range || a.releases) {
        d.expect_message("Show Order and Delivery Dates", vbNo);
        d.expect_message("Eliminate blank lines between releases?", a.noblank ? vbYes : vbNo);
    }
    d.expect_message("Show the Millcut Report", a.millcut ? vbYes : vbNo);
    if (!a.millcut) return;
    d.expect_message("print ONLY The Millcut Report", a.millcutonly ? vbYes : vbNo);
    d.expect_message("CUT LENGTHS instead of TAG LENGTHS", a.cutlengths ? vbYes : vbNo);
    d.expect_message("combine barlines if they are identical", a.combine ? vbYes : vbNo);
    d.expect_message("Exclude all Barlines which have been Tagged?", a.excludetagged ? vbYes : vbNo);
    d.expect_input("To exclude all lines which are less than a certain weight", a.minweight);
}

// A closing line end adds no empty last entry, so back() is the last line written and can be
// compared with TOTALS. A final piece without a line end is kept, and a form feed standing on a
// line by itself becomes its own entry.
std::vector<std::string> linesof(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            out.push_back(bytes.substr(start));
            break;
        }
        out.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

class jobreport_test : public ::testing::Test {
  protected:
    test::sound_drive drive;
    std::vector<jobline> jobs{1};
    // The context points at these strings and does not own them. They outlive a single run, which
    // is how a test sees the ranges the report remembers and plants earlier ones.
    std::string datestart, dateend, phonestart, phoneend;
    jobreport_context context;
    std::vector<int> sorts;

    jobreport_test() {
        reset_all_state();
        // The error sound needs a configured file, here on the test drive. The tests count how
        // often it was played through errorsounds().
        drive.drive.write_file("C:\\err.wav", "RIFF");
        cfg.errorsoundfile = "C:\\ERR.WAV";
        for (const char* f : {"C:\\TALVERN\\DATA\\REL", "C:\\TALVERN\\DATA\\BARLISTS", "C:\\TALVERN\\SYSTEM\\misc"})
            makefolder(f);
        app.barlistingmode = true;
        // The header prints this moment as 3/15/2026 2:05 PM, and the delivery basis compares
        // delivery dates with it. Moving the clock would change the expected texts and which
        // releases count as shipped.
        fix_system_date(2026, 3, 15);
        fix_system_time(14, 5);
        jobs.push_back(job("1001", "RIVER BRIDGE", "ACME CONCRETE", 3000, 1200));
        jobs.push_back(job("1002", "MALL", "SMITH CO", 2500, 0));
        jobs.push_back(job("1003", "SCHOOL", "JONES", 0, 0));
        // The releases add up to the stored totals of job 1001: 2000 + 0 + 1000 = 3000 shipped and
        // 100 + 900 + 200 = 1200 unshipped. Totals thus agree whether a run uses the job or its
        // releases. Job 1003 gets no release list at all.
        std::vector<relline> r1{relline{}, release("1001-1", "E", "03/14/26", "03/01/26", 2000, 100),
                                release("1001-2", "", "03/22/26", "", 0, 900),
                                release("1001-3", "7", "", "02/10/26", 1000, 200)};
        fputahrellst("1001", r1);
        std::vector<relline> r2{relline{}, release("1002-1", "GA", "03/01/26", "03/01/26", 2500, 0)};
        fputahrellst("1002", r2);
        context.jobarray = &jobs;
        // The callback only records the sort asked for and leaves the jobs in place, so job line
        // numbers stay the same in every test.
        context.sort = [this](int c) { sorts.push_back(c); };
        context.jobrepdatestart = &datestart;
        context.jobrepdateend = &dateend;
        context.jobrepphonestart = &phonestart;
        context.jobrepphoneend = &phoneend;
    }
    ~jobreport_test() override { reset_all_state(); }

    // One whole run: askoptions must come first, because it fills the options from which
    // jobrepbody builds the text. The options are copied to `last` since the report object ends
    // with this call. Jobs and remembered ranges stay as they are, so a test can run several times
    // with changed answers.
    std::string run(const answers& a) {
        scripted_dialogs d;
        script(d, a);
        jobreport r(context);
        EXPECT_TRUE(r.askoptions());
        last = r.o;
        return r.jobrepbody();
    }
    jobrep_options last;
};

// The whole file of a plain run, byte for byte: pounds from the stored job totals.
TEST_F(jobreport_test, PlainRunGivesTheGoldenFile) {
    // The LBS column is unshipped plus shipped, 1200 + 3000 = 4200 for job 1001. The totals are
    // 4200 + 2500 + 0 = 6700, 1200 + 0 + 0 = 1200 and 3000 + 2500 + 0 = 5500. A job without weight
    // is still listed.
    const std::string expected =
        " 3/15/2026 2:05 PM        CONTRACT SUMMARY REPORT                    PAGE 1\r\n"
        "             For All Job Lines    Weights Based on Tags Printed            \r\n"
        "     JOB #    CONTRACTS            CONTACT          LBS      UNSH      SHPD\r\n"
        "\r\n"
        "   1 1001                           PAT            4200      1200      3000\r\n"
        "\r\n"
        "   2 1002                           PAT            2500         0      2500\r\n"
        "\r\n"
        "   3 1003                           PAT               0         0         0\r\n"
        "\r\n"
        "\r\n"
        "                                     TOTALS        6700      1200      5500\r\n";
    EXPECT_EQ(run(answers{}), expected);
    EXPECT_EQ(last.jobrepjobslabel, "For All Job Lines    Weights Based on Tags Printed");
}

// Tons in tenths, TAGGED labels, release lines without blank lines between them, contractor
// and job name on two lines with the phone under the contact, byte for byte.
TEST_F(jobreport_test, TonsReleasesAndNamesGiveTheGoldenFile) {
    answers a;
    a.tagged = true;
    a.releases = true;
    a.contractor = a.jobname = true;
    a.tons = a.tenths = true;
    a.noblank = true;
    // Tenths apply to the TONS column only; the other two are rounded to whole tons, with halves
    // going up. Job 1001 has 4200 / 2000 = 2.1, 1200 / 2000 = .6 printed as 1, and 3000 / 2000 =
    // 1.5 printed as 2. Each line is rounded separately, so its releases show 1.1 + .5 + .6 = 2.2
    // against 2.1 for the job.
    const std::string expected =
        " 3/15/2026 2:05 PM        CONTRACT SUMMARY REPORT                    PAGE 1\r\n"
        "             For All Job Lines    Weights Based on Tags Printed            \r\n"
        "     JOB #    CONTRACTS                      CONTACT     TONS UNTAGD TAGGED\r\n"
        "\r\n"
        "\r\n"
        "   1 1001     ACME CONCRETE                  PAT          2.1      1      2\r\n"
        "              RIVER BRIDGE                   555-0100                      \r\n"
        "   - 1001-1   WALLS 1001-1                                1.1      0      1\r\n"
        "   - 1001-2   WALLS 1001-2                                 .5      0      0\r\n"
        "   - 1001-3   WALLS 1001-3                                 .6      0      1\r\n"
        "                                                                           \r\n"
        "   2 1002     SMITH CO                       PAT          1.3      0      1\r\n"
        "              MALL                           555-0100                      \r\n"
        "   - 1002-1   WALLS 1002-1                                1.3      0      1\r\n"
        "                                                                           \r\n"
        "   3 1003     JONES                          PAT           .0      0      0\r\n"
        "              SCHOOL                         555-0100                      \r\n"
        "\r\n"
        "                                              TOTALS      3.4      1      3\r\n";
    EXPECT_EQ(run(a), expected);
}

// The delivery basis with the release lines in tons: a release delivered yesterday counts all
// its weight as shipped, one due next week (or without a date) all as unshipped.
TEST_F(jobreport_test, DeliveryBasisDecidesShippedByTheDeliveryDate) {
    answers a;
    a.basis = "D";
    a.releases = true;
    const std::vector<std::string> l = linesof(run(a));
    ASSERT_GE(l.size(), 21u);
    EXPECT_EQ(l[1], "            For All Job Lines    Weights Based on Delivery Date            ");
    // Against the fixed date of 15 March, only 1001-1 (14 March) is delivered, giving 2000 + 100 =
    // 2100 shipped. The other two give 900 + 1200 = 2100 unshipped, so the job line no longer
    // follows its stored totals of 1200 and 3000.
    EXPECT_EQ(l[4], "   1 1001                           PAT            4200      2100      2100");
    EXPECT_EQ(l[6], "   - 1001-1   WALLS 1001-1                         2100         0      2100");
    EXPECT_EQ(l[8], "   - 1001-2   WALLS 1001-2                          900       900         0");
    EXPECT_EQ(l[10], "   - 1001-3   WALLS 1001-3                         1200      1200         0");
    EXPECT_EQ(l[12], std::string(75, ' '));
    // Job 1002 was delivered on 1 March and adds 2500 to the 2100 shipped of job 1001, which makes
    // 4600.
    EXPECT_EQ(l.back(), "                                     TOTALS        6700      2100      4600");
}

// The job-line answer: the range, its subtitle, and the job lines written.
TEST_F(jobreport_test, JobLineAnswersPickTheRange) {
    // Nine more jobs make twelve job lines, so that 20 and 40 lie past the end.
    for (int k = 4; k <= 12; ++k) jobs.push_back(job(std::to_string(1000 + k), "J", "C", 2000, 0));
    struct row {
        std::string answer;
        int start, end;
        std::string label;
    };
    // A start of 20 falls back to 1 and an end of 40 is cut to 12. When one side of the comma is
    // empty, the other is dropped too and the whole list is taken.
    const std::vector<row> table = {
        {"12", 12, 12, "Just for Job Line 12"},
        {"20,5", 1, 5, "Just for Job Lines 1 thru 5"},
        {",5", 1, 12, "For All Job Lines"},
        {"5,", 1, 12, "For All Job Lines"},
        {"3,40", 3, 12, "Just for Job Lines 3 thru 12"},
    };
    for (const row& r : table) {
        answers a;
        a.lines = r.answer;
        const std::string text = run(a);
        EXPECT_EQ(last.jobrepstartline, r.start) << r.answer;
        EXPECT_EQ(last.jobrependline, r.end) << r.answer;
        EXPECT_EQ(last.jobrepjobslabel, r.label + "    Weights Based on Tags Printed") << r.answer;
        std::vector<int> listed;
        // A job line has 75 characters and a job number starting with 10 at index 5; the job line
        // number stands in the first four. The length is tested first because substr would throw
        // on an empty line.
        for (const std::string& l : linesof(text))
            if (l.size() == 75 && l.substr(5, 2) == "10") listed.push_back(std::stoi(l.substr(0, 4)));
        // This check has to stop the test when the count is wrong, since front() and back() need a
        // list that is not empty.
        ASSERT_EQ(listed.size(), static_cast<std::size_t>(r.end - r.start + 1)) << r.answer;
        EXPECT_EQ(listed.front(), r.start) << r.answer;
        EXPECT_EQ(listed.back(), r.end) << r.answer;
    }
}

// The material answer and the release codes read alike: E, EP, 1, 10 and 7 are epoxy, blank is
// black; a three-letter answer is taken and matches nothing.
TEST_F(jobreport_test, MaterialMatchesReleaseCodes) {
    // The fixture's jobs are replaced, but the placeholder at index 0 is put back first.
    jobs.assign(1, jobline{});
    jobs.push_back(job("2001", "MIX", "C", 0, 0));
    std::vector<relline> rels(1);
    const std::vector<std::string> codes = {"E", "EP", "1", "10", "7", "", "GA"};
    // Each release weighs a different power of two, so the sum tells exactly which codes matched.
    // The five epoxy codes give 1 + 2 + 4 + 8 + 16 = 31, the blank one 32 and GA 64.
    for (std::size_t k = 0; k < codes.size(); ++k)
        rels.push_back(release("R" + std::to_string(k), codes[k], "", "", 0, 1 << k));
    fputahrellst("2001", rels);
    const std::vector<std::pair<std::string, std::string>> table = {
        {"EP", "31"}, {"E", "31"}, {"10", "31"}, {"B", "32"}, {"", "32"}, {"GA", "64"}, {"XYZ", "0"}};
    for (const auto& [answer, pounds] : table) {
        answers a;
        a.lines = "1,1";
        a.material = answer;
        const std::vector<std::string> l = linesof(run(a));
        ASSERT_GE(l.size(), 7u);
        // An empty answer is taken as black, and the subtitle names it as B.
        if (answer.empty()) {
            EXPECT_EQ(l[2], std::string(32, ' ') + "Material = B" + std::string(31, ' '));
        }
        // The subtitle pushes the first job line down from index 4 to index 6. The pounds are
        // right-aligned in the nine characters from index 46.
        EXPECT_EQ(l[6].substr(46, 9), std::string(9 - pounds.size(), ' ') + pounds) << "material " << answer;
    }
}

// Only jobs with unshipped weight: a job of shipped weight alone is not listed and its shipped
// weight is not in the TOTALS line, whatever the source.
TEST_F(jobreport_test, UnshippedOnlyDropsAJobAndItsShippedWeight) {
    // ALL takes the weights from the stored job totals and GA takes them from the releases, so
    // both sources are tried. Job 1002 has 2500 pounds of GA, all of it shipped, and must drop out
    // either way.
    for (const std::string material : {"ALL", "GA"}) {
        answers a;
        a.unshippedonly = true;
        a.material = material;
        const std::string text = run(a);
        EXPECT_EQ(text.find("1002"), std::string::npos) << material;
        EXPECT_EQ(text.find("1003"), std::string::npos) << material;
        const std::vector<std::string> l = linesof(text);
        // The 2500 shipped pounds of job 1002 are missing from the totals, which leaves the
        // figures of job 1001 alone. Under GA nothing remains, because no release of job 1001 has
        // that code.
        if (material == "ALL") EXPECT_EQ(l.back(), "                                     TOTALS        4200      1200      3000");
        else EXPECT_EQ(l.back(), "                                     TOTALS           0         0         0");
        if (material == "ALL") {
            EXPECT_EQ(l[0].substr(20, 43), "CONTRACT SUMMARY - JOBS WITH UNSHIPPED TONS");
        }
    }
}

// The 26th counted line starts page 2 after a form feed; the page number ends at column 75.
TEST_F(jobreport_test, PagesBreakEveryTwentyFiveLines) {
    jobs.assign(1, jobline{});
    for (int k = 1; k <= 280; ++k) jobs.push_back(job(std::to_string(5000 + k), "J", "C", 2000, 0));
    answers a;
    a.lines = "1,280";
    const std::vector<std::string> l = linesof(run(a));
    std::vector<std::size_t> feeds;
    for (std::size_t k = 0; k < l.size(); ++k)
        if (l[k] == "\f") feeds.push_back(k);
    // 280 jobs at 25 to a page fill eleven pages and put 5 jobs on a twelfth, with a form feed
    // before each page but the first.
    ASSERT_EQ(feeds.size(), 11u);
    EXPECT_EQ(l[feeds[0] + 1].substr(67), "  PAGE 2");
    // Four heading lines follow the form feed, so the first job of page 2 is five entries after
    // it. The last job of page 1 is two entries before it, with its blank line in between.
    EXPECT_EQ(l[feeds[0] + 5].substr(0, 10), "  26 5026 ");
    EXPECT_EQ(l[feeds[0] - 2].substr(0, 10), "  25 5025 ");
    // Two digits make the text one character longer, so it starts at index 66 instead of 67 and
    // still ends at column 75.
    EXPECT_EQ(l[feeds[10] + 1].substr(66), "  PAGE 12");
    EXPECT_EQ(l[feeds[10] + 1].size(), 75u);
}

// A release number of 12 characters ends at column 13, so it starts at column 2 over the dash.
TEST_F(jobreport_test, LongReleaseNumbersEndAtColumnThirteen) {
    // Twelve characters leave no room for the dash, while nine still fit behind it. Both names end
    // at the same column, so the longer one grows to the left.
    std::vector<relline> rels{relline{}, release("ABCDEFGHIJKL", "", "", "", 10, 0),
                              release("ABCDEFGHI", "", "", "", 10, 0)};
    fputahrellst("1003", rels);
    answers a;
    a.lines = "3,3";
    a.releases = true;
    const std::vector<std::string> l = linesof(run(a));
    ASSERT_GE(l.size(), 9u);
    EXPECT_EQ(l[6].substr(0, 14), " ABCDEFGHIJKL ");
    EXPECT_EQ(l[8].substr(0, 14), "   -ABCDEFGHI ");
}

// TAGGED and UNTAGD stand over the shipped and unshipped columns, in pounds and in tons.
TEST_F(jobreport_test, TaggedLabelsStandOverTheirColumns) {
    for (const bool tons : {false, true}) {
        answers a;
        a.tagged = true;
        a.tons = tons;
        const std::vector<std::string> l = linesof(run(a));
        const std::size_t tagged = l[2].find("TAGGED"), untagged = l[2].find("UNTAGD");
        // TAGGED ends at column 75 in both units. UNTAGD moves from index 59 to 62, because the
        // columns are narrower in tons.
        EXPECT_EQ(tagged, 69u);
        EXPECT_EQ(untagged, tons ? 62u : 59u);
        // Job 1001: 3000 shipped, 1200 unshipped.
        EXPECT_EQ(l[4].substr(tagged, 6), tons ? "     2" : "  3000");
        EXPECT_EQ(l[4].substr(untagged, 6), tons ? "     1" : "  1200");
    }
}

// A tag-date range reads the releases: the blank tag date fails, the size breakdown follows
// each job, and the range is remembered by the screen.
TEST_F(jobreport_test, TagDateRangeReadsReleasesAndBreaksDownBySize) {
    answers a;
    a.dates = "T";
    // The date is typed without its leading zeros; the remembered value and the subtitle both have
    // them.
    a.datestart = "2/1/26";
    a.dateend = "03/31/26";
    a.breakdown = true;
    const std::vector<std::string> l = linesof(run(a));
    EXPECT_EQ(datestart, "02/01/26");
    EXPECT_EQ(dateend, "03/31/26");
    EXPECT_EQ(last.jobrepfilterslabel, " For Tag Dates 02/01/26 thru 03/31/26");
    ASSERT_GE(l.size(), 12u);
    EXPECT_EQ(l[2], std::string(19, ' ') + " For Tag Dates 02/01/26 thru 03/31/26" + std::string(19, ' '));
    // 1001-1 and 1001-3 are tagged in the range; 1001-2 has no tag date.
    EXPECT_EQ(l[6], "   1 1001                           PAT            3300       300      3000");
    bool block = false;
    for (const std::string& line : l) {
        block = block || line == "SIZE     SHPD STR SHPD BNT UNSH STR UNSH BNT  **TOTAL**    ** JOB 1001 **";
    }
    EXPECT_TRUE(block);
    std::string total, size;
    for (const std::string& line : l) {
        // Job 1002 is in the range as well and has its own breakdown. Keeping only the first match
        // ties the two lines to job 1001, whose block comes first.
        if (line.rfind("Total", 0) == 0 && total.empty()) total = line;
        if (line.rfind("5 ", 0) == 0 && size.empty()) size = line;
    }
    // The total row and the size 5 row show the same numbers because the fixture puts all of a
    // release's weight into that one size.
    EXPECT_EQ(total, "Total        3000               300                3300");
    EXPECT_EQ(size, "5            3000               300                3300");
}

// A record's release name that is no file name is not read, and the report says so at its end.
TEST_F(jobreport_test, ARefusedReleaseNameIsCountedAtTheEnd) {
    std::vector<relline> rels{relline{}, release("..\\X", "", "", "", 10, 0)};
    fputahrellst("1003", rels);
    answers a;
    a.basis = "T";
    a.lines = "3,3";
    const std::vector<std::string> l = linesof(run(a)); // stored totals: no file read
    EXPECT_EQ(l.back().find("could not be read"), std::string::npos);
    // A material answer other than ALL makes the report read the release list, which is found by
    // the job number. A:B cannot name a file, so the job number itself is what the last line
    // reports.
    jobs[3].Jobnumber = "A:B";
    a.material = "B";
    const std::vector<std::string> m = linesof(run(a));
    EXPECT_EQ(m.back(), "1 file could not be read: A:B");
}

// "S" picks the jobs on the selection screen; Cancel there ends the run with the error sound.
TEST_F(jobreport_test, SelectedJobsOnly) {
    // The screen is replaced by a function that fills in its result, so no window opens. The list
    // starts with the unused entry 0, hence two selected jobs and not three.
    install_frmProductionreport([] { prodstate().prodjoblist = {"", "1001", "1003"}; });
    answers a;
    a.lines = "s";
    const std::string text = run(a);
    EXPECT_EQ(last.jobrepjobslabel, "For 2 SELECTED Jobs    Weights Based on Tags Printed");
    EXPECT_NE(text.find("   1 1001"), std::string::npos);
    EXPECT_EQ(text.find("1002"), std::string::npos);
    EXPECT_NE(text.find("   3 1003"), std::string::npos);
    install_frmProductionreport([] { prodstate().prodcancelled = true; });
    // The script stops at the job line question, because a cancelled selection must end askoptions
    // without asking anything more.
    scripted_dialogs d;
    d.expect_message("Report on Production Barlists", vbYes);
    d.expect_input("Weights: (T)agged lines", "T");
    d.expect_message("Print 'TAGGED'", vbNo);
    d.expect_input("0) DO NOT SORT", "0");
    d.expect_input("Enter job start line", "S");
    jobreport r(context);
    EXPECT_FALSE(r.askoptions());
    EXPECT_EQ(drive.errorsounds(), 1);
}

// A starting date of ALL skips the ending date but still asks the phone range, which alone
// then makes the subtitle; an ending phone below the new start is offered as the start.
TEST_F(jobreport_test, PhoneRangeAfterAnAllDate) {
    // Only job 1002 gets a phone number inside the range 555-0150 to 555-0300; the other two keep
    // 555-0100.
    jobs[2].phoneno = "555-0200";
    // An ending phone left over from an earlier run that sorts below the new start, so it cannot
    // be offered again.
    phoneend = "111";
    scripted_dialogs d;
    d.expect_message("Report on Production Barlists", vbYes);
    d.expect_input("Weights: (T)agged lines", "T");
    d.expect_message("Print 'TAGGED'", vbNo);
    d.expect_input("0) DO NOT SORT", "0");
    d.expect_input("Enter job start line", "1,3");
    d.expect_input("Use a range of Tag Dates", "T");
    d.expect_message("Ignore any job which has zero totals?", vbNo);
    d.expect_message("For each job, include weight breakdown per size?", vbNo);
    // The questions are written out here because script() always expects an ending date after a
    // starting one.
    d.expect_input("Enter Starting Tag Date", "all");
    d.expect_input("Use a range of Phone Numbers", "p");
    d.expect_input("Enter Starting Phone #", "555-0150");
    d.expect_input("Enter Ending Phone #", "555-0300");
    d.expect_message("Show Contractor Name", vbNo);
    d.expect_message("Show Job Name", vbNo);
    d.expect_message("Show Tons rather than Lbs", vbNo);
    d.expect_message("Show Start Date rather than Contact", vbNo);
    d.expect_message("Show Order and Delivery Dates", vbNo);
    d.expect_message("Eliminate blank lines between releases?", vbNo);
    d.expect_message("Show the Millcut Report", vbNo);
    jobreport r(context);
    ASSERT_TRUE(r.askoptions());
    // Questions are counted from 0 in the order above, so index 11 is the ending phone number. A
    // question added before it would shift this index.
    EXPECT_EQ(d.shown()[11].detail, "555-0150") << "the ending phone offered is the new start";
    EXPECT_FALSE(r.o.jobrepdaterange);
    EXPECT_EQ(r.o.jobrepfilterslabel, " For Phone # 555-0150 thru 555-0300");
    const std::string text = r.jobrepbody();
    EXPECT_EQ(text.find("1001"), std::string::npos);
    EXPECT_NE(text.find("   2 1002"), std::string::npos);
    EXPECT_EQ(text.find("1003"), std::string::npos);
    EXPECT_EQ(phonestart, "555-0150");
}

// The whole run: the sort is asked of the screen, the file is written, viewed, offered for
// export (which asks before replacing a file) and printed; the grid gets the focus.
TEST_F(jobreport_test, RunWritesViewsExportsAndPrints) {
    int viewed = 0, focused = 0;
    // The viewer window is replaced by a counter, so the run goes on without waiting for someone
    // to close it.
    formshowtargets().showviewfilebig = [&] { ++viewed; };
    context.focusgrid = [&] { ++focused; };
    // The export target exists beforehand, which is what brings up the question about replacing
    // it.
    drive.drive.write_file("C:\\TALVERN\\JOBREP.TXT", "old");
    {
        scripted_dialogs d;
        answers a;
        a.sort = "2";
        script(d, a);
        d.expect_message("Export Job Report to File", vbYes);
        d.expect_input("Enter File Name to Export", "C:\\TALVERN\\JOBREP.TXT");
        d.expect_message("already exists", vbYes);
        d.expect_message("Printout Report For All Jobs", vbNo);
        jobreport r(context);
        r.cmdReport_Click();
    }
    // Sort answer 2 is passed on to the screen as it is.
    EXPECT_EQ(sorts, std::vector<int>{2});
    EXPECT_EQ(viewed, 1);
    EXPECT_EQ(focused, 1);
    EXPECT_EQ(viewfile.viewfiletitle, "Job Report");
    const std::string file = drive.drive.read_file(cfg.temptxtpath);
    EXPECT_NE(file.find("TOTALS        6700"), std::string::npos);
    // Equality with the working file shows that the export replaced the old contents completely.
    EXPECT_EQ(drive.drive.read_file("C:\\TALVERN\\JOBREP.TXT"), file);
    // Cancel at the job lines ends the run: nothing written, the focus still given.
    {
        scripted_dialogs d;
        d.expect_message("Report on Production Barlists", vbYes);
        // An unknown letter brings the same question again, and the lower-case t is then accepted.
        // The sort question behaves alike: 7 is asked again, while an empty answer is taken.
        d.expect_input("Weights: (T)agged lines", "X");
        d.expect_input("Weights: (T)agged lines", "t");
        d.expect_message("Print 'TAGGED'", vbNo);
        d.expect_input("0) DO NOT SORT", "7");
        d.expect_input("0) DO NOT SORT", "");
        d.expect_input_cancelled("Enter job start line");
        jobreport r(context);
        r.cmdReport_Click();
        // The T/D question offers T, so Enter alone answers it instead of asking forever.
        ASSERT_GE(d.shown().size(), 2u);
        EXPECT_EQ(d.shown()[1].detail, "T");
    }
    // The count rises from 1 to 2, so the grid gets the focus back after a cancelled run too.
    EXPECT_EQ(focused, 2);
    EXPECT_EQ(drive.errorsounds(), 2);
}

// The header's time: M/D/YYYY h:mm AM/PM, midnight as 12:00 AM.
TEST_F(jobreport_test, HeaderTimeDropsLeadingZeros) {
    fix_system_date(2026, 1, 2);
    fix_system_time(0, 0);
    EXPECT_EQ(jobreport::headerdatetime(), "1/2/2026 12:00 AM");
    // A month and day of two digits keep all their digits, and 23:59 turns into 11:59 PM.
    fix_system_date(2026, 11, 30);
    fix_system_time(23, 59);
    EXPECT_EQ(jobreport::headerdatetime(), "11/30/2026 11:59 PM");
}

// A subtitle past 76 characters starts at column 1 and is cut at 75.
TEST_F(jobreport_test, LongSubtitleStartsAtColumnOne) {
    answers a;
    a.dates = "T";
    a.datestart = "01/01/26";
    a.dateend = "12/31/26";
    phonestart = "";
    scripted_dialogs d;
    script(d, a);
    jobreport r(context);
    ASSERT_TRUE(r.askoptions());
    // The label is replaced between the two steps. jobrepbody reads its options from r.o, so this
    // tests the layout alone, whatever the dates would have given.
    r.o.jobrepfilterslabel = std::string(80, 'X');
    const std::vector<std::string> l = linesof(r.jobrepbody());
    EXPECT_EQ(l[2], std::string(75, 'X'));
}

// Printed on the PDF printer, the report reads back as the words of its file, line by line.
TEST_F(jobreport_test, PrintedToPdfReadsBackAsTheFile) {
    QTemporaryDir folder;
    set_pdf_folder(folder.path().toStdString());
    ASSERT_TRUE(VSPrinter().set_device(talvern_pdf_printer));
    // This setting is turned off before the run because the expected conversation includes the
    // printer dialog and its Okay button.
    cfg.parmline168 = false;
    formshowtargets().showviewfilebig = [] {};
    {
        scripted_dialogs d;
        // Two helpers work side by side here: scripted_dialogs answers messages and inputs, and
        // modal_driver handles the printer form.
        modal_driver driver;
        answers a;
        a.releases = true;
        script(d, a);
        d.expect_message("Export Job Report to File", vbNo);
        d.expect_message("Click YES below to proceed with:", vbYes, std::string("Printout Report For All Jobs"));
        driver.expect("frmPrinterdialogbox", [](form& f) { QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton); });
        d.expect_message("Printed to the PDF file", vbOK, std::string("Talvern PDF"));
        jobreport r(context);
        r.cmdReport_Click();
    }
    std::filesystem::path pdf;
    // The folder is new and should hold just the one printed file, so whatever the loop saw last
    // is that file. With an empty folder the path stays empty and the read check below fails.
    for (const auto& e : std::filesystem::directory_iterator(folder.path().toStdString())) pdf = e.path();
    const pdf_contents read = read_pdf(pdf);
    ASSERT_TRUE(read.ok) << pdf;
    ASSERT_EQ(read.pages, 1);
    // The words of one baseline joined as pdftotext -layout joins them: a gap of most of a
    // character is a blank.
    std::map<long, std::vector<pdf_word>> rows;
    double width = 0, chars = 0;
    for (const pdf_word& w : read.words[0]) {
        // Words whose heights differ slightly still belong to one line, so the height is divided
        // by 20 and rounded to make the key. The map then yields the lines in order of height.
        rows[std::lround(w.y / 20)].push_back(w);
        width += w.width;
        chars += static_cast<double>(w.text.size());
    }
    // The average width of a character on the page is the measure for gaps. The maximum with 1
    // avoids dividing by zero when no words were read.
    const double charwidth = width / std::max(1.0, chars);
    std::vector<std::string> printed, filed;
    for (auto& [y, ws] : rows) {
        std::sort(ws.begin(), ws.end(), [](const pdf_word& a, const pdf_word& b) { return a.x < b.x; });
        std::string text;
        for (std::size_t k = 0; k < ws.size(); ++k) {
            if (k > 0) {
                const pdf_word& p = ws[k - 1];
                // A smaller gap means that one printed word came back in two pieces, which are
                // joined again without a blank.
                if (ws[k].x - (p.x + p.width) >= 0.8 * charwidth) text += ' ';
            }
            text += ws[k].text;
        }
        printed.push_back(text);
    }
    for (const std::string& l : linesof(drive.drive.read_file(cfg.temptxtpath))) {
        std::istringstream words(l);
        std::string text;
        // The file's runs of blanks shrink to one, since the PDF gives words and positions, not
        // blanks. Empty lines are dropped on this side because they leave no words on the page.
        for (std::string w; words >> w;) text += (text.empty() ? "" : " ") + w;
        if (!text.empty()) filed.push_back(text);
    }
    EXPECT_EQ(printed, filed);
    release_VSPrinter();
}

// Detailing files: the weight is the total of each release's .DET file, a metric job's
// kilograms turned back into pounds; neither the unshipped nor the shipped column appears.
TEST_F(jobreport_test, DetailingFilesGiveTheTotalWeightOnly) {
    // The bar weighs 1.043 pounds a foot, so 10 pieces of 10 feet come to 104.3 pounds, counted as
    // 104.
    test::put_material(2, "R", "", "#5", "", 1.043).wtfactor = "L";
    jobs[2].lenim = "M";
    // This list replaces the fixture's releases of job 1002, so its only release is the one with a
    // metric detailing file.
    std::vector<relline> rels{relline{}, release("1002-D", "", "", "", 0, 0)};
    fputahrellst("1002", rels);
    barline imperial = test::bar("#5", 10);
    imperial.taglen = 480; // 10 feet: 104 pounds
    barline metric = test::bar("#5", 10);
    // 3048 millimetres are 10 feet, so the metric line must weigh the same 104 pounds as an
    // imperial one.
    metric.taglen = 3048;
    ASSERT_TRUE(fputahbarlst("C:\\TALVERN\\DATA\\BARLISTS\\1001-1.DET", {barline{}, imperial}));
    ASSERT_TRUE(fputahbarlst("C:\\TALVERN\\DATA\\BARLISTS\\1001-3.DET", {barline{}, imperial, imperial}));
    ASSERT_TRUE(fputahbarlst("C:\\TALVERN\\DATA\\BARLISTS\\1002-D.DET", {barline{}, metric}));
    scripted_dialogs d;
    // No here chooses the detailing files. The questions on the weight basis, the TAGGED labels,
    // date ranges, unshipped tonnage and the Millcut Report then do not appear.
    d.expect_message("Report on Production Barlists", vbNo);
    d.expect_input("0) DO NOT SORT", "0");
    d.expect_input("Enter job start line", "1,3");
    d.expect_input("Valid Material Codes follow", "ALL");
    d.expect_message("Show All Releases also", vbNo);
    d.expect_message("Show Contractor Name", vbNo);
    d.expect_message("Show Job Name", vbNo);
    d.expect_message("Show Tons rather than Lbs", vbNo);
    d.expect_message("Show Start Date rather than Contact", vbNo);
    jobreport r(context);
    ASSERT_TRUE(r.askoptions());
    EXPECT_EQ(r.o.jobrepjobslabel, "For All Job Lines");
    const std::vector<std::string> l = linesof(r.jobrepbody());
    ASSERT_GE(l.size(), 11u);
    EXPECT_EQ(l[0].substr(20, 35), "CONTRACT SUMMARY REPORT - DETAILING");
    EXPECT_EQ(l[2], "     JOB #    CONTRACTS            CONTACT          LBS                    ");
    // Three bar lines at 104 pounds each give 312. Release 1001-2 has no .DET file; it adds
    // nothing and is not reported as unreadable.
    EXPECT_EQ(l[4], "   1 1001                           PAT             312                    ");
    EXPECT_EQ(l[6], "   2 1002                           PAT             104                    ");
    EXPECT_EQ(l.back(), "                                     TOTALS         416                    ");
    EXPECT_TRUE(app.imperialmode) << "the units are put back";
    EXPECT_FALSE(app.detailingmode);
}

// The estimate summary layout: no show questions, tons, the Millcut offered with its
// estimating questions only.
TEST_F(jobreport_test, EstimateSummaryLayout) {
    app.barlistingmode = false;
    app.estimatingmode = true;
    // With this setting at 2 the report skips the show questions and uses the summary columns. The
    // estimating Millcut test further down leaves the setting alone and does get those questions.
    cfg.parmline331 = 2;
    jobs[1].enotes[1] = "DOWNTOWN";
    jobs[1].biddate = "02/03/26";
    scripted_dialogs d;
    d.expect_input("0) DO NOT SORT", "0");
    d.expect_input("Enter job start line", "1,1");
    d.expect_input("Use a range of Bid Dates or Start Dates", "ALL");
    d.expect_input("Valid Material Codes follow", "ALL");
    d.expect_message("Show the Millcut Report", vbNo);
    jobreport r(context);
    ASSERT_TRUE(r.askoptions());
    // Tons are switched on without a question, so job 1001 shows 4200 / 2000 = 2.1 as 2.
    EXPECT_TRUE(r.o.jobrepshowtons);
    const std::vector<std::string> l = linesof(r.jobrepbody());
    ASSERT_GE(l.size(), 9u);
    EXPECT_EQ(l[0].substr(26, 23), "ESTIMATE SUMMARY REPORT");
    EXPECT_EQ(l[2], "     Est#     Job Name/Remarks                Location        Tons Bid Date");
    // The Location column is filled from the job's first estimate note. The customer and the phone
    // number go on the second line.
    EXPECT_EQ(l[5], "   1 1001     RIVER BRIDGE                    DOWNTOWN           2 02/03/26");
    EXPECT_EQ(l[6], "              ACME CONCRETE                      555-0100                  ");
}

// ---- the Millcut Report ----------------------------------------------------------------------

class millcut_test : public jobreport_test {
  protected:
    millcut_test() {
        // Size #4 weighs exactly one pound a foot, so pieces times feet gives the pounds directly.
        test::put_material(1, "R", "", "#4", "", 1.0).wtfactor = "L";
        test::put_material(2, "R", "", "#5", "", 1.043).wtfactor = "L";
    }
    // Builds one bar line. The tag length is in quarter inches for an imperial job (480 is 10
    // feet) and in millimetres for a metric one.
    static barline line(std::string_view size, std::int32_t qty, std::int32_t taglen, std::string_view mark) {
        barline b = test::bar(size, qty);
        b.taglen = taglen;
        b.mark = mark;
        b.plusminus = "+";
        return b;
    }
    void barlist(const std::string& name, std::vector<barline> lines) {
        // Bar list files count from 1 as well, so an empty entry goes in front and callers pass
        // only real lines.
        lines.insert(lines.begin(), barline{});
        ASSERT_TRUE(fputahbarlst(barlistfilepath(name), lines));
    }
    // The Millcut lines of a run (each a line of 75 characters below the heading).
    std::vector<std::string> millcut(const answers& a) {
        std::vector<std::string> out;
        // Headings can also be 75 characters wide, so they are recognized by their words and left
        // out along with blank lines. A new heading text of that width would need a condition
        // here.
        for (const std::string& l : linesof(run(a)))
            if (l.size() == 75 && l.find("QUANTITY") == std::string::npos && l.find("PAGE") == std::string::npos &&
                !isblank(l) && l.find("Job Line") == std::string::npos)
                out.push_back(l);
        return out;
    }
};

TEST_F(millcut_test, PiecesMultiplyAndTheLimitKeepsItsOwnWeight) {
    barline multiplied = line("#5", 3, 480, "A1");
    multiplied.times = 2;
    multiplied.req = 4;
    // Line A1 has 3 x 2 x 4 = 24 pieces and weighs 24 x 10 x 1.043 = 250 pounds. B1 weighs 100 x
    // 10 = 1000. B2 is a quarter inch longer but one piece short, which gives 992.
    barlist("1001-1", {multiplied, line("#4", 100, 480, "B1"), line("#4", 99, 481, "B2")});
    answers a;
    a.lines = "1,1";
    a.millcut = true;
    const std::vector<std::string> none = millcut(a);
    ASSERT_EQ(none.size(), 3u);
    // B1 weighs exactly the limit and stays, because only lines below it are excluded.
    a.minweight = "1000";
    const std::vector<std::string> l = millcut(a);
    ASSERT_EQ(l.size(), 1u) << "992 and 250 pounds are below the limit";
    // The columns used in these tests are eight characters wide: quantity from index 2, size from
    // 14, length from 26, mark from 38 and weight from 67.
    EXPECT_EQ(l[0].substr(2, 8), "     100");
    EXPECT_EQ(l[0].substr(67, 8), "    1000");
    bool found24 = false;
    for (const std::string& s : none) found24 = found24 || (s.substr(2, 8) == "      24" && s.substr(14, 8) == "      #5");
    EXPECT_TRUE(found24) << "3 pieces x 2 times x 4 required";
    const std::string text = run(a);
    EXPECT_EQ(text.find("CONTRACT SUMMARY"), std::string::npos) << "only the Millcut Report";
    EXPECT_EQ(linesof(text)[0].substr(26, 27), "MILLCUT REPORT - BARLISTING");
    EXPECT_EQ(last.jobreptitle, "Millcut Report");
}

TEST_F(millcut_test, LinesDifferingInMarkCombineWithAStar) {
    barlist("1001-1", {line("#5", 5, 480, "A1"), line("#5", 7, 480, "A2")});
    answers a;
    a.lines = "1,1";
    a.millcut = true;
    a.combine = true;
    const std::vector<std::string> l = millcut(a);
    ASSERT_EQ(l.size(), 1u);
    // The quantities are added, 5 + 7 = 12. The star stands directly behind the mark column and
    // tells that the line covers more than one mark.
    EXPECT_EQ(l[0].substr(2, 8), "      12");
    EXPECT_EQ(l[0][46], '*');
}

TEST_F(millcut_test, AMetricJobIsTurnedIntoTheFirstJobsUnits) {
    jobs[2].lenim = "M";
    std::vector<relline> rels{relline{}, release("1002-9", "", "", "", 0, 10)};
    fputahrellst("1002", rels);
    barlist("1001-1", {line("#5", 1, 480, "A1")});
    barlist("1002-9", {line("#5", 2, 6000, "M1")});
    answers a;
    // Job 1 comes first and is imperial, so its units are the ones the report is written in.
    a.lines = "1,2";
    a.millcut = true;
    const std::vector<std::string> l = millcut(a);
    ASSERT_EQ(l.size(), 2u);
    bool converted = false;
    // 6000 millimetres are 944.88 quarter inches, cut to 944 and not rounded up. That is 236
    // inches, or 19 feet 8 inches.
    for (const std::string& s : l) converted = converted || (s.substr(38, 8) == "      M1" && s.substr(26, 8) == "   19-08");
    EXPECT_EQ(trimvalue(lengthtotextunits(944, true)), "19-08") << "944 quarter inches";
    EXPECT_TRUE(converted) << l[0] << "\n" << l[1];
    EXPECT_TRUE(app.imperialmode) << "the units are put back";
}

TEST_F(millcut_test, TheSortLeavesTheSavedSortOptionsAlone) {
    barlist("1001-1", {line("#5", 1, 480, "A1"), line("#4", 1, 240, "A2")});
    // The options start from their defaults with two switched on, so the checks below cover values
    // of both kinds. A sort that left its own order behind in this global would show up there.
    sortopts = sortoptions{};
    sortopts.sortbysize = true;
    sortopts.sortepfirst = true;
    const sortoptions before = sortopts;
    answers a;
    a.lines = "1,1";
    a.millcut = true;
    EXPECT_EQ(millcut(a).size(), 2u);
    EXPECT_EQ(sortopts.sortbysize, before.sortbysize);
    EXPECT_EQ(sortopts.sortepfirst, before.sortepfirst);
    EXPECT_EQ(sortopts.sortopt7, before.sortopt7);
    EXPECT_EQ(sortopts.sortopt6, before.sortopt6);
}

// In estimating mode each job's estimate is read; a function line whose bars cannot be made
// is counted under the title, never taken as no bars.
TEST_F(millcut_test, EstimatingCountsFunctionLinesItCannotExpand) {
    app.barlistingmode = false;
    app.estimatingmode = true;
    // The fixture makes no folder for estimates, so it has to exist before the bar list is
    // written.
    makefolder("C:\\TALVERN\\DATA\\ESTIMATE");
    // No quantity and no length are given; such a line gets its bars only by being expanded
    // through its code.
    barline fcn = line("#5", 0, 0, "F1");
    fcn.code = "LINE";
    // The file carries the job number itself, where the production tests name a release such as
    // 1001-1.
    barlist("1001", {line("#5", 4, 480, "E1"), fcn});
    scripted_dialogs d;
    d.expect_input("0) DO NOT SORT", "0");
    d.expect_input("Enter job start line", "1,1");
    d.expect_input("Use a range of Bid Dates or Start Dates", "ALL");
    d.expect_input("Valid Material Codes follow", "ALL");
    d.expect_message("Show Contractor Name", vbNo);
    d.expect_message("Show Job Name", vbNo);
    d.expect_message("Show Tons rather than Lbs", vbNo);
    d.expect_message("Show Start/Bid Date rather than Contact", vbNo);
    d.expect_message("Show the Millcut Report", vbYes);
    d.expect_message("print ONLY The Millcut Report", vbYes);
    // The weight limit follows directly: the questions on cut lengths, combining and tagged lines
    // are not asked in estimating mode.
    d.expect_input("To exclude all lines which are less than a certain weight", "");
    jobreport r(context);
    ASSERT_TRUE(r.askoptions());
    const std::vector<std::string> l = linesof(r.jobrepbody());
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[0].substr(26, 27), "MILLCUT REPORT - ESTIMATING");
    // The note comes before the bar lines, and the ordinary line E1 is still printed below it with
    // its 4 pieces.
    EXPECT_EQ(l[4], "1 function line could not be made into bars and is not in this report");
    EXPECT_EQ(l[5].substr(2, 20), "       4          #5");
}

} // namespace
} // namespace tlv
