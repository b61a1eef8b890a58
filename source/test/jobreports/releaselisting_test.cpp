// The Job-Releases report on fixture jobs with scripted answers and a fixed clock: the listing
// byte for byte, its pages, its filters, its columns and the remembered answers.
#include "jobreports/releaselisting.h"

#include "barlist/line_fixture.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/formshow.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/jobselection.h"
#include "store/releasefile.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tlv {
namespace {

// The defaults let a test name just what it checks. The WALLS text turns up in the DESCRIPTION
// column, and a blank mat or by stands for a release without a code or initials.
relline rlrelease(const std::string& number, const std::string& tagged, std::int32_t pounds,
                  const std::string& mat = "", const std::string& by = "") {
    relline r{};
    r.Releasenumber = number;
    r.datetagged = tagged;
    r.Matcode = mat;
    r.inputby = by;
    r.Materialusage = "WALLS";
    // The listing takes a release's weight from this cell: 2500 here prints as "    2500" in
    // columns 71-78 and goes into the totals.
    r.reltotals(20, 1) = pounds;
    return r;
}

// The 13-character customer name is longer than its column on purpose: the listing shows the first
// eight characters, "ACME CON", in columns 32-39.
jobline rljob(const std::string& number) {
    jobline j{};
    j.Jobnumber = number;
    j.customer = "ACME CONCRETE";
    return j;
}

struct rlanswers {
    std::string first = "1", last = "2";
    bool onlydated = true;
    std::string tagstart = "01/01/26", tagend = "12/31/26";
    std::string order = "ALL", orderend;
    bool fabcolumn = false, tagcolumn = true;
    std::string delivery = "ALL", deliveryend;
    std::string fab = "ALL", fabend;
    bool tons = false;
    std::string by = "ALL";
    bool shipper = false, deliverycolumn = false;
    bool biditem = false;
};

// Queues the answers in the order askoptions puts its questions, leaving out those that an earlier
// answer makes needless. When a question is added or moved in the report, this script has to
// follow, or the tests that go through run fail together.
void rlscript(scripted_dialogs& d, const rlanswers& a) {
    d.expect_input("Enter Starting Job Line #", a.first, std::string("Job-Releases Report"));
    if (a.first != "S") d.expect_input("Enter Ending Job Line #", a.last);
    d.expect_message("Show Only Releases With a Tag Date", a.onlydated ? vbYes : vbNo);
    d.expect_input("Enter Starting Tag Date", a.tagstart);
    d.expect_input("Enter Ending Tag Date", a.tagend);
    d.expect_input("Enter Starting Order Date", a.order);
    if (a.order != "ALL") d.expect_input("Enter Ending Order Date", a.orderend);
    d.expect_message("Print Fab Date instead of Order # ?", a.fabcolumn ? vbYes : vbNo);
    if (!a.fabcolumn) d.expect_message("Print Tag Date instead of Order # ?", a.tagcolumn ? vbYes : vbNo);
    // At most one of the three ranges is in force: an order range drops the delivery and fab
    // questions, and a delivery range drops the fab question.
    if (a.order == "ALL") {
        d.expect_input("Enter Starting Delivery Date", a.delivery);
        if (a.delivery != "ALL") d.expect_input("Enter Ending Delivery Date", a.deliveryend);
        if (a.delivery == "ALL") {
            d.expect_input("Enter Starting Fab Date", a.fab);
            if (a.fab != "ALL") d.expect_input("Enter Ending Fab Date", a.fabend);
        }
    }
    d.expect_message("Show Tons rather than Lbs", a.tons ? vbYes : vbNo);
    d.expect_input("BY field on release screen", a.by);
    d.expect_message("Show Shipper #", a.shipper ? vbYes : vbNo);
    if (!a.shipper) d.expect_message("Show Delivery Date", a.deliverycolumn ? vbYes : vbNo);
    // The setting is read while the script is built, so a test that wants this question must set
    // parmline191 before it calls run.
    if (cfg.parmline191 != 0 && !a.deliverycolumn) d.expect_message("Show SAC (Bid Item)", a.biditem ? vbYes : vbNo);
}

class releaselisting_test : public ::testing::Test {
protected:
    test::sound_drive drive;
    std::vector<jobline> jobs{1};
    // Shared by the listings a test makes, which write the answers back into it; this is how a
    // second run can offer what the first was told.
    releaselisting_answers remembered;

    releaselisting_test() {
        reset_all_state();
        cfg.errorsoundfile = "C:\\ERR.WAV";
        makefolder("C:\\TALVERN\\DATA\\REL");
        makefolder("C:\\TALVERN\\SYSTEM\\misc");
        // The title line prints the clock, so it has to stand still for a byte-for-byte
        // comparison: 14:05 on this day gives "3/15/2026 2:05 PM".
        fix_system_date(2026, 3, 15);
        fix_system_time(14, 5);
        jobs.push_back(rljob("1001"));
        jobs.push_back(rljob("1002"));
    }
    ~releaselisting_test() override { reset_all_state(); }

    // The list is taken by value because a blank element is put in front, which makes the caller's
    // first release number 1. A failed ASSERT_TRUE leaves this helper alone; the calling test goes
    // on.
    void releases(const std::string& job, std::vector<relline> rels) {
        rels.insert(rels.begin(), relline{});
        ASSERT_TRUE(fputahrellst(job, rels));
    }
    // Asks and lists with fresh dialogs and a fresh report object, keeping jobs and remembered
    // from the fixture. EXPECT_TRUE is used because the ASSERT macros cannot stand in a function
    // that returns a value.
    std::vector<std::string> run(const rlanswers& a) {
        scripted_dialogs d;
        rlscript(d, a);
        releaselisting r(jobs, remembered);
        EXPECT_TRUE(r.askoptions());
        return split_file_lines(r.listingtext());
    }
};

// A line of the width with the texts at their 1-based columns.
std::string cols(std::size_t width, std::initializer_list<std::pair<int, std::string>> texts) {
    std::string l(width, ' ');
    // Column 41 is index 40. A text replaces as many blanks as it is long, so the width holds as
    // long as the text ends within it: "PAGE 1" at 73 just fills a line of 78.
    for (const auto& [col, text] : texts) l.replace(static_cast<std::size_t>(col - 1), text.size(), text);
    return l;
}

// Holds for page 1 of a run with the default tag dates and no initials; other answers change the
// middle text.
const std::string title1 =
    cols(78, {{1, "3/15/2026 2:05 PM"}, {21, "RELEASE LISTING FROM 01/01/26 THRU 12/31/26"}, {73, "PAGE 1"}});
const std::string heading =
    cols(78, {{1, "JOB#"}, {10, "RLS NO."}, {23, "TAGDATE"}, {32, "CUSTOMER"}, {41, "DESCRIPTION"}, {75, " LBS"}});

// No release passes: an empty line and the totals line, no header.
TEST_F(releaselisting_test, NothingListedGivesTheTotalsAlone) {
    const std::vector<std::string> l = run(rlanswers{});
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], "");
    // The total is nine wide, columns 70-78, one more than a release's weight, so both end in
    // column 78.
    EXPECT_EQ(l[1], cols(78, {{63, "TOTALS"}, {70, "        0"}}));
}

// The golden file of two releases in pounds, a release of 12 characters filling 10-21.
TEST_F(releaselisting_test, PoundsGoldenFile) {
    releases("1001", {rlrelease("1001-1", "03/01/26", 2500), rlrelease("1001-ABCDEFG", "03/02/26", 750)});
    const std::vector<std::string> l = run(rlanswers{});
    // The blank header lines are 75 spaces, while the line under the heading and the one before
    // the totals are truly empty. The comparison tells the two apart.
    const std::vector<std::string> expected = {
        title1,
        std::string(75, ' '),
        std::string(75, ' '),
        std::string(75, ' '),
        heading,
        "",
        cols(78, {{1, "1001"}, {10, "1001-1"}, {23, "03/01/26"}, {32, "ACME CON"}, {41, "WALLS"}, {71, "    2500"}}),
        cols(78, {{1, "1001"}, {10, "1001-ABCDEFG"}, {23, "03/02/26"}, {32, "ACME CON"}, {41, "WALLS"}, {71, "     750"}}),
        "",
        cols(78, {{63, "TOTALS"}, {70, "     3250"}}),
    };
    EXPECT_EQ(l, expected);
    EXPECT_EQ(l[7].substr(9, 12), "1001-ABCDEFG");
    EXPECT_EQ(l[7][21], ' ');
}

// 51 releases: a form feed, page 2 and the whole header before the 51st.
TEST_F(releaselisting_test, FiftyOneReleasesStartPageTwo) {
    std::vector<relline> rels;
    for (int k = 1; k <= 51; ++k) rels.push_back(rlrelease("1001-" + std::to_string(k), "03/01/26", 10));
    releases("1001", rels);
    const std::vector<std::string> l = run(rlanswers{});
    // Six header lines, 50 releases, the form feed as a line of its own, six header lines again,
    // the 51st release, then the empty line and the totals: 66 lines. Page 2 therefore starts at
    // index 57 and its release stands at 63.
    ASSERT_EQ(l.size(), 6u + 50 + 1 + 6 + 1 + 2);
    EXPECT_EQ(l[56], "\f");
    EXPECT_EQ(l[57].substr(72), "PAGE 2");
    EXPECT_EQ(l[61], heading);
    EXPECT_EQ(l[63].substr(9, 7), "1001-51");
}

// Tag dates: a blank one is listed only after No; a date outside the range never. Tons: EP at
// 71-72, B and blank nothing, the totals from the total pounds.
TEST_F(releaselisting_test, UndatedReleasesAndTons) {
    releases("1001", {rlrelease("1001-1", "", 1000, "EP"), rlrelease("1001-2", "03/01/26", 2999, "B"),
                      rlrelease("1001-3", "03/01/27", 5000), rlrelease("1001-4", "03/05/26", 1000, "")});
    rlanswers a;
    a.tons = true;
    std::vector<std::string> l = run(a);
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l[6].substr(9, 6), "1001-2");
    // 2999 pounds are 1.4995 tons and print as 1.
    EXPECT_EQ(l[6].substr(70), "       1") << "B writes no code";
    // 1000 pounds are exactly half a ton and print as 1, so a half goes up rather than to the even
    // 0.
    EXPECT_EQ(l[7].substr(70), "       1");
    // The two listed releases weigh 3999 pounds, or 1.9995 tons, printed as 2. In tons the word
    // TOTALS starts in column 67 instead of 63.
    EXPECT_EQ(l[9].substr(66), "TOTALS     2");
    a.onlydated = false;
    l = run(a);
    // One line more than before: 1001-1 has joined, but 1001-3 stays out because its 2027 date
    // lies past the range.
    ASSERT_EQ(l.size(), 11u);
    EXPECT_EQ(l[6].substr(9, 6), "1001-1");
    EXPECT_EQ(l[6].substr(22, 8), "        ") << "the tag date stays blank";
    EXPECT_EQ(l[6].substr(70), "EP     1");
    EXPECT_EQ(l[4].substr(74), "TONS");
}

// A job picked twice is listed once, in job-line order; the BY filter ignores case.
TEST_F(releaselisting_test, PickedJobsAndInitials) {
    releases("1001", {rlrelease("1001-1", "03/01/26", 10, "", "JQT"), rlrelease("1001-2", "03/01/26", 20, "", "ABC")});
    releases("1002", {rlrelease("1002-1", "03/01/26", 30, "", "JQT")});
    // Stands in for the picking form that the answer S opens. The list has a blank element 0 like
    // the others, and its order and repeat of 1002 must not show in the listing.
    install_frmProductionreport([] { prodstate().prodjoblist = {"", "1002", "1001", "1002"}; });
    rlanswers a;
    a.first = "S";
    a.by = " jqt ";
    const std::vector<std::string> l = run(a);
    ASSERT_EQ(l.size(), 10u);
    // The title prints the initials as typed, in lower case and with their blanks, although they
    // match the JQT of the releases.
    EXPECT_EQ(l[0].substr(20, 51), "RELEASE LISTING FROM 01/01/26 THRU 12/31/26  jqt   ");
    EXPECT_EQ(l[6].substr(9, 6), "1001-1");
    EXPECT_EQ(l[7].substr(9, 6), "1002-1");
    // Line numbers are remembered even though the user typed S.
    EXPECT_EQ(remembered.rlsstartline, 1);
    EXPECT_EQ(remembered.rlsendline, 2);
}

// The drawing number column cuts a 30-character description at 61; a blank one lets it run
// to 70.
TEST_F(releaselisting_test, OptionalColumnCutsTheDescription) {
    cfg.parmline191 = 1;
    relline withdwg = rlrelease("1001-1", "03/01/26", 10);
    withdwg.Materialusage = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    withdwg.dwgno = "S-101";
    relline without = withdwg;
    without.Releasenumber = "1001-2";
    without.dwgno = "";
    releases("1001", {withdwg, without});
    const std::vector<std::string> l = run(rlanswers{});
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l[4].substr(61, 5), " DWG#");
    // The description keeps 21 characters, columns 41-61; column 62 stays blank and the drawing
    // number starts at 63.
    EXPECT_EQ(l[6].substr(40, 30), "ABCDEFGHIJKLMNOPQRSTU S-101   ");
    EXPECT_EQ(l[7].substr(40, 30), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
}

// The header has 6 lines with an order range or none, 5 with a delivery range, 4 with a fab
// range; a second run offers the answers of the first.
TEST_F(releaselisting_test, HeaderLinesByRangeAndRememberedAnswers) {
    relline r = rlrelease("1001-1", "03/01/26", 10);
    r.dateordered = "03/02/26";
    r.datetodeliver = "03/03/26";
    r.datetofab = "03/04/26";
    releases("1001", {r});
    struct row {
        std::string what;
        rlanswers a;
        std::size_t headerlines;
        std::string rangeline;
    };
    rlanswers order;
    order.order = "03/01/26";
    order.orderend = "03/31/26";
    rlanswers delivery;
    // Typed in another form on purpose: the range line must show it as 03/01/26.
    delivery.delivery = "3-1-2026";
    delivery.deliveryend = "03/31/26";
    rlanswers fab;
    fab.fab = "03/01/26";
    fab.fabend = "03/31/26";
    for (const row& t : std::vector<row>{{"none", rlanswers{}, 6, ""},
                                         {"order", order, 6, "Order Dates Are From 03/01/26 thru 03/31/26"},
                                         {"delivery", delivery, 5, "Delivery Dates Are From 03/01/26 thru 03/31/26"},
                                         {"fab", fab, 4, "Fab Dates Are From 03/01/26 thru 03/31/26"}}) {
        // Clears what the row before left, so that no range carries over into the next.
        remembered = releaselisting_answers{};
        const std::vector<std::string> l = run(t.a);
        // The three lines after the header are the one release, the empty line and the totals. The
        // header's own last line is empty, which puts the heading at headerlines - 2.
        ASSERT_EQ(l.size(), t.headerlines + 3) << t.what;
        EXPECT_EQ(l[t.headerlines - 2], heading) << t.what;
        EXPECT_EQ(trimvalue(l[1]), t.rangeline) << t.what;
    }
    // A second run is offered the first run's answers, also after an early end.
    remembered = releaselisting_answers{};
    {
        scripted_dialogs d;
        d.expect_input("Enter Starting Job Line #", "2");
        d.expect_input("Enter Ending Job Line #", "2");
        d.expect_message("Show Only", vbYes);
        d.expect_input("Enter Starting Tag Date", "2/1/26");
        // No date can be read from this, so askoptions returns false here; the answers given
        // before it are already remembered.
        d.expect_input("Enter Ending Tag Date", "no date");
        releaselisting first(jobs, remembered);
        EXPECT_FALSE(first.askoptions());
    }
    {
        scripted_dialogs d;
        d.expect_input("Enter Starting Job Line #", "1");
        d.expect_input("Enter Ending Job Line #", "1");
        d.expect_message("Show Only", vbYes);
        d.expect_input("Enter Starting Tag Date", "");
        d.expect_input("Enter Ending Tag Date", "");
        releaselisting second(jobs, remembered);
        EXPECT_FALSE(second.askoptions());
        ASSERT_EQ(d.shown().size(), 5u);
        // The detail is the answer offered in the box. The first job line is offered with a
        // leading blank and the last without; index 2 is the Yes/No message, so the tag date, now
        // in its full form, is at 3.
        EXPECT_EQ(d.shown()[0].detail, " 2");
        EXPECT_EQ(d.shown()[1].detail, "2");
        EXPECT_EQ(d.shown()[3].detail, "02/01/26");
    }
    EXPECT_EQ(drive.errorsounds(), 0);
    {
        scripted_dialogs d;
        d.expect_input("Enter Starting Job Line #", "0");
        // The ending line is still asked after a 0; the range is refused after both answers are
        // in.
        d.expect_input("Enter Ending Job Line #", "1");
        releaselisting third(jobs, remembered);
        EXPECT_FALSE(third.askoptions());
    }
    EXPECT_EQ(drive.errorsounds(), 1) << "a first line of 0 ends with the error sound";
    {
        // Read whole: a first line that is no whole number is said and nothing more is asked.
        scripted_dialogs d;
        d.expect_input("Enter Starting Job Line #", "2x");
        d.expect_message("2x is not a number", vbOK);
        releaselisting fourth(jobs, remembered);
        EXPECT_FALSE(fourth.askoptions());
    }
}

// The export asks before it replaces a file, and writes the listing whole; the printout
// question follows either way.
TEST_F(releaselisting_test, ExportAsksBeforeReplacing) {
    releases("1001", {rlrelease("1001-1", "03/01/26", 2500)});
    formshowtargets().showviewfilebig = [] {};
    drive.drive.write_file("C:\\TALVERN\\RELSREP.TXT", "OLD");
    // No has to come first: it checks that OLD survives, and the Yes pass then overwrites it.
    for (const int replace : {vbNo, vbYes}) {
        scripted_dialogs d;
        rlscript(d, rlanswers{});
        d.expect_message("Export Releases Report to File", vbYes);
        d.expect_input("Enter File Name to Export", "C:\\TALVERN\\RELSREP.TXT", std::string("Export Releases Report"));
        d.expect_message("already exists", replace);
        d.expect_message("Click YES below to proceed with:", vbNo, std::string("Printout Releases Report"));
        runreleaselisting(jobs, remembered, {});
        const std::string exported = drive.drive.read_file("C:\\TALVERN\\RELSREP.TXT");
        // After Yes the export must equal the text file at temptxtpath, with nothing of OLD left.
        if (replace == vbNo) EXPECT_EQ(exported, "OLD");
        else EXPECT_EQ(exported, drive.drive.read_file(cfg.temptxtpath));
    }
}

} // namespace
} // namespace tlv
