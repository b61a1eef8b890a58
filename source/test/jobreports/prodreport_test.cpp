// The Production Report: one-line totals, tag batches, the selection of jobs and releases,
// the breaks prompt and the four tables of the text.
#include "jobreports/prodreport.h"

#include "barlist/line_fixture.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/jobselection.h"
#include "store/barlistfile.h"
#include "store/releasefile.h"
#include "support/scripted_dialogs.h"
#include "weights/lineweight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

// Builds bar lines with weights that work out exactly, puts them through the report's addline,
// bundlesofline, prodbody, askbreaks and layout, and checks the totals table and the printed text.
// A shared fixture resets the program's state, sets up a drive, materials and selection, and owns
// the report under test; one derived fixture adds stored jobs and releases, another a small set of
// lines to print. The totals are indexed by row (bar size, with 20 for the sum), column, and
// measure: 1 tons, 2 pieces, 3 feet. Text checks split the report at CRLF, keeping blank lines and
// dropping an unended tail.
std::vector<std::string> prodlines(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) break;
        out.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

// Marks both size and length as imperial, so that the feet, pounds and tons expected by the tests
// apply. The job name carries the number, which keeps two jobs distinct in both fields.
jobline prodjob(const std::string& number) {
    jobline j{};
    j.Jobnumber = number;
    j.Jobname = "NAME " + number;
    j.customer = "CUST";
    j.szish = "I";
    j.lenim = "I";
    return j;
}

// Fills the delivery date only; the tag date stays blank, so a test that selects by tag date has
// to set datetagged itself. With no third argument the fab location is blank too.
relline prodrelease(const std::string& number, const std::string& delivered, const std::string& fab = "") {
    relline r{};
    r.Releasenumber = number;
    r.datetodeliver = delivered;
    r.fablocation = fab;
    return r;
}

class prodreport_test : public ::testing::Test {
  protected:
    // Members are built in the order they are declared, so context has to stay above r, which is
    // constructed from it. The constructor body then fills context in, before a test makes its
    // first call on r.
    test::sound_drive drive;
    std::vector<jobline> jobs{1};
    std::string breaks;
    prodreport_context context;
    prodreport r{context};

    prodreport_test() {
        // Settings, selection and the current job are global, so they are cleared before the
        // fixture sets its own values, and again in the destructor. Without both, a test such as
        // the RS one, which turns cfg.rsreleases on, would change the results of whatever runs
        // after it.
        reset_all_state();
        drive.drive.write_file("C:\\err.wav", "RIFF");
        // Gives the error sound a file that exists on the test drive; the breaks test counts
        // refused answers through drive.errorsounds().
        cfg.errorsoundfile = "C:\\ERR.WAV";
        for (const char* f : {"C:\\TALVERN\\DATA\\REL", "C:\\TALVERN\\DATA\\BARLISTS", "C:\\TALVERN\\DATA\\BUNDLING"})
            makefolder(f);
        app.barlistingmode = true;
        // One pound a foot for #4, two for #5, ten for #8: weights are exact.
        test::put_material(1, "R", "", "#4", "", 1.0).wtfactor = "L";
        test::put_material(2, "R", "", "#5", "", 2.0).wtfactor = "L";
        test::put_material(3, "R", "", "#8", "", 10.0).wtfactor = "L";
        context.jobarray = &jobs;
        context.lengthbreaktext = &breaks;
        // The starting selection: no job picked, no date range, jobs and dates joined by AND
        // (prodoption1), figures in tons (prodnumberformat 1) and dates read from the delivery
        // field (prodoption2 1). Entry 0 of each list is an unused blank, because the entries
        // count from 1.
        prodselection& s = prodstate();
        s.prodjoblist = {""};
        // The two length breaks of the first table, in feet and inches. In the quarter inches of
        // taglen they are 10 x 48 = 480 and 20 x 48 = 960, the values the length cases below sit
        // on or beside.
        s.prodchoicea = {"", "10-00", "20-00"};
        s.prodchoiceb = {"", "", ""};
        s.prodoption1 = true;
        s.prodnumberformat = 1;
        s.prodoption2 = 1;
        // The six breaks of the second table, in feet, are set directly so that addline can be
        // tested without going through the askbreaks prompt.
        r.breaklist = {"", "30", "35", "40", "45", "50", "55"};
        // setunitsfromjob takes no argument, so the current job has to be in place before the
        // call.
        curjobline = prodjob("1001");
        setunitsfromjob();
    }
    ~prodreport_test() override { reset_all_state(); }

    // The length is given in quarter inches, 48 to the foot, so 576 is 12 ft. It is stored after
    // test::bar has built the line, so the length under test is this figure whatever the bend
    // dimensions say.
    static barline line(std::string_view size, std::int32_t qty, std::int32_t quarters, std::string_view typ = "",
                        std::string_view dims = "") {
        barline b = test::bar(size, qty, typ, dims);
        b.taglen = quarters;
        return b;
    }
    // Puts the blank entry 0 in front, so callers list only real lines. ASSERT_TRUE leaves just
    // this helper, not the calling test. It also needs a function that returns void, which is why
    // the derived fixture's constructor writes its files through these helpers and does not assert
    // in its own body.
    void barlist(const std::string& name, std::vector<barline> lines) {
        lines.insert(lines.begin(), barline{});
        ASSERT_TRUE(fputahbarlst(barlistfilepath(name), lines));
    }
    void releases(const std::string& job, std::vector<relline> rels) {
        rels.insert(rels.begin(), relline{});
        ASSERT_TRUE(fputahrellst(job, rels));
    }
    // The columns of row 5 (and row 20) that hold pieces after one line.
    std::vector<int> filled(int row) const {
        std::vector<int> out;
        // Columns 9 to 14 are passed over because they hold batch figures, such as the bundle
        // count in 9 and the heaviest bundle in 11. One line fills some of them whatever its
        // shape, and they would turn up in every expected list.
        for (int c = 1; c <= 30; ++c)
            if (c < 9 || c > 14)
                if (r.totals(row, c, 2) != 0 || r.totals(row, c, 1) != 0) out.push_back(c);
        return out;
    }
};

// ---- line totals ----------------------------------------------------------------------------

TEST_F(prodreport_test, OneLineGoesToItsColumns) {
    struct row {
        const char* what;
        int qty, quarters;
        const char* typ;
        const char* dims;
        std::vector<int> columns;
    };
    // Column 1 takes every line, 2 the straight ones and 4 the bent. Columns 6, 7 and 8 are under
    // the first break, from the first to the second with both ends included, and beyond the
    // second. A bent line also goes to 16 for one bend or 18 for more; A alone counts as one bend.
    // Columns 24 to 30 are the six breaks and the rest: exactly 30 ft stays in 24, and a quarter
    // inch more moves to 25.
    const std::vector<row> table = {
        {"12 ft straight", 10, 576, "", "", {1, 2, 7, 24}},
        {"exactly break 1", 10, 480, "", "", {1, 2, 7, 24}},
        {"a quarter under break 1", 10, 479, "", "", {1, 2, 6, 24}},
        {"exactly break 2", 10, 960, "", "", {1, 2, 7, 24}},
        {"a quarter over break 2", 10, 961, "", "", {1, 2, 8, 24}},
        {"exactly 30 ft", 1, 1440, "", "", {1, 2, 8, 24}},
        {"30 ft 1/4 in", 1, 1441, "", "", {1, 2, 8, 25}},
        {"over 55 ft", 1, 56 * 48, "", "", {1, 2, 8, 30}},
        {"bent A and B", 2, 480, "2", "A12 B12", {1, 4, 7, 16, 24}},
        {"bent A alone", 2, 480, "2", "A12", {1, 4, 7, 16, 24}},
        {"bent A, B and C", 2, 480, "3", "A12 B12 C12", {1, 4, 7, 18, 24}},
    };
    for (const row& t : table) {
        // addline adds to what is already there, so the table is emptied for each case; otherwise
        // columns filled by an earlier line would still show.
        r.totals = {};
        barline b = line("#5", t.qty, t.quarters, t.typ, t.dims);
        r.addline(b, 5, "C:\\TALVERN\\DATA\\BARLISTS\\1001-1.DAT");
        EXPECT_EQ(filled(5), t.columns) << t.what;
        EXPECT_EQ(filled(20), t.columns) << t.what;
        for (int c : t.columns) {
            EXPECT_DOUBLE_EQ(r.totals(5, c, 2), t.qty) << t.what;
            // Feet are pieces times quarter inches over 48 and are not rounded: 10 pieces of 479
            // come to 99.79 ft, not 100.
            EXPECT_DOUBLE_EQ(r.totals(20, c, 3), t.qty * t.quarters / 48.0) << t.what;
        }
    }
}

// Ten pieces of 12 ft are 120 ft, at 2 lb a foot 240 lb, and over 2000 that is 0.12 tons. The same
// amount goes to the size's own row and to row 20, and to each column the line belongs in.
TEST_F(prodreport_test, TwelveFeetOfNumberFiveAddTonsPiecesAndFeet) {
    barline b = line("#5", 10, 576);
    r.addline(b, 5, "C:\\TALVERN\\DATA\\BARLISTS\\1001-1.DAT");
    for (int row : {5, 20})
        for (int c : {1, 2, 7, 24}) {
            EXPECT_DOUBLE_EQ(r.totals(row, c, 1), 0.12); // 240 lb
            EXPECT_DOUBLE_EQ(r.totals(row, c, 2), 10);
            EXPECT_DOUBLE_EQ(r.totals(row, c, 3), 120);
        }
}

TEST_F(prodreport_test, AnRsReleaseLowersTheTotalsButNotTheBatches) {
    cfg.rsreleases = true;
    barline b = line("#5", 10, 576);
    // The release is marked by RS in the file name, with cfg.rsreleases on. The line that would
    // add 0.12 tons, 10 pieces and 120 ft now takes them away, so the three measures are each
    // checked once with a minus sign.
    r.addline(b, 5, "C:\\TALVERN\\DATA\\BARLISTS\\1001-10RS_.DAT");
    EXPECT_DOUBLE_EQ(r.totals(5, 1, 1), -0.12);
    EXPECT_DOUBLE_EQ(r.totals(20, 2, 2), -10);
    EXPECT_DOUBLE_EQ(r.totals(20, 7, 3), -120);
    // The batch columns still count one bundle and keep 0.12 as the heaviest. A negative weight
    // here would spoil the smallest and largest figures.
    EXPECT_DOUBLE_EQ(r.totals(5, 9, 1), 1);
    EXPECT_DOUBLE_EQ(r.totals(5, 11, 1), 0.12);
}

// Pieces are the quantity alone, weight is the line's own (times and required multiply it);
// a quantity of 0 adds no pieces and no feet, and still makes one bundle by weight.
TEST_F(prodreport_test, PiecesAreTheQuantityAloneAndZeroAddsWeightOnly) {
    barline b = line("#5", 10, 576);
    // Doubling times raises the weight from 240 to 480 lb, while pieces stay at 10 and feet at
    // 120. The three measures of one line therefore need not agree with each other.
    b.times = 2;
    r.addline(b, 5, "C:\\TALVERN\\DATA\\BARLISTS\\1001-1.DAT");
    EXPECT_DOUBLE_EQ(r.totals(5, 1, 1), 0.24); // 480 lb
    EXPECT_DOUBLE_EQ(r.totals(5, 1, 2), 10);
    EXPECT_DOUBLE_EQ(r.totals(5, 1, 3), 120);
    r.totals = {};
    barline zero = line("#5", 0, 576);
    // The weight is worked out on a copy, so the line handed to addline is still as it was built.
    // The expected figure comes from lineweight itself, which keeps this test about what addline
    // does with the weight and not about how a quantity of 0 is weighed.
    const double pounds = [&] { barline c = zero; return lineweight(c); }();
    r.addline(zero, 5, "C:\\TALVERN\\DATA\\BARLISTS\\1001-1.DAT");
    EXPECT_DOUBLE_EQ(r.totals(5, 1, 1), pounds / 2000);
    EXPECT_DOUBLE_EQ(r.totals(5, 1, 2), 0);
    EXPECT_DOUBLE_EQ(r.totals(5, 1, 3), 0);
    EXPECT_DOUBLE_EQ(r.totals(5, 9, 1), 1);
}

// ---- batches -------------------------------------------------------------------------------

TEST_F(prodreport_test, BundleCategoriesOfBendTypes) {
    // A blank type is category 1, T1 and S6 are 3, and 25, 26 and 15A are 4; types 3 and 17 give
    // 2. Numbered types fall in both 2 and 4, so being a number does not settle the category.
    const std::vector<std::pair<std::string, int>> table = {
        {"", 1}, {"T1", 3}, {"S6", 3}, {"25", 4}, {"26", 4}, {"15A", 4}, {"3", 2}, {"17", 2}};
    for (const auto& [typ, category] : table) EXPECT_EQ(prodreport::bundlecategory(typ), category) << typ;
}

TEST_F(prodreport_test, BundlesByPiecesWeightAndStockLength) {
    struct row {
        const char* what;
        bool limitset;
        int size, qty;
        std::int32_t quarters;
        const char* typ;
        double pounds;
        int bypieces, byweight;
    };
    // With a limit set, the stock length counts by the stock bundle: 120 pieces at 50 make 3, and
    // the 2000 lb limit does not split the 2400 lb. A quarter inch longer, the limits apply: 120
    // at 10 make 12, and 2400 lb at 2000 make 2. With no limit, 201 pieces need a second bundle,
    // and so do 3000 lb, while 2400 lb do not. A quantity of 0 gives no bundle by pieces but one
    // by weight.
    const std::vector<row> table = {
        {"stock length, limit set", true, 5, 120, 960, "", 2400, 3, 1},
        {"stock length, no limit", false, 5, 120, 960, "", 2400, 1, 1},
        {"no limit, 200 pieces", false, 5, 201, 960, "", 100, 2, 1},
        {"no limit, 3000 pounds", false, 5, 10, 960, "", 3000, 1, 2},
        {"#4 of 250 pieces", false, 4, 250, 480, "", 1000, 2, 1},
        {"bent #8 of 3100 lb", false, 8, 10, 480, "2", 3100, 1, 2},
        {"limit set, not a stock length", true, 5, 120, 961, "", 2400, 12, 2},
        {"quantity 0", false, 5, 0, 960, "", 0, 0, 1},
    };
    for (const row& t : table) {
        r.bundlelimits = {};
        r.stockbundles = {};
        if (t.limitset) {
            // For a size, the first entry is the most pieces in a bundle and the second the most
            // pounds.
            r.bundlelimits(5, 1, 1) = 10;
            r.bundlelimits(5, 2, 1) = 2000;
        }
        // The stock bundle, 50 pieces at 960 quarter inches, is set for every case, including
        // those without a limit. The second case shows that it then goes unused: 120 pieces of the
        // stock length make 1 bundle and not 3.
        r.stockbundles(5, 1, 1) = 50;
        r.stockbundles(5, 2, 1) = 960;
        // The size is given twice, as text in the line and as a number to bundlesofline. A size
        // other than 4 or 8 becomes #5 here, so a case for a new size needs its own branch or the
        // two will disagree.
        const barline b = line(t.size == 4 ? "#4" : t.size == 8 ? "#8" : "#5", t.qty, t.quarters, t.typ);
        const prodreport::bundlecount c = r.bundlesofline(b, t.size, t.pounds);
        EXPECT_EQ(c.bypieces, t.bypieces) << t.what;
        EXPECT_EQ(c.byweight, t.byweight) << t.what;
    }
}

// The batch figures count the bundles the tag run makes of the line: a line whose last bundle
// would take what a rounded share leaves over is tagged in more bundles, and counted so.
TEST_F(prodreport_test, BundlesAreTheOnesTheTagRunMakes) {
    struct row {
        const char* what;
        int size, qty;
        const char* typ;
        double pounds;
        int bundles;
    };
    // The 209 fits bundles of 48: 208 of them hold 9,984 pieces and the 15 left need one more. The
    // 113 fits bundles of 89: 112 hold 9,968 and leave 31. In the last case each piece weighs
    // about 6,667 lb; a bar cannot be divided, so the count stops at the 3 pieces.
    const std::vector<row> table = {
        {"#6 of 9,999 pieces, 61.83 lb each", 6, 9999, "2", 9999 * 61.83, 209},
        {"#9 of 9,999 pieces, 33.43 lb each", 9, 9999, "11", 9999 * 33.43, 113},
        {"#4 of 250 pieces", 4, 250, "", 1000, 2},
        {"bent #8 of 3100 lb", 8, 10, "2", 3100, 2},
        {"three pieces heavier than a bundle", 8, 3, "2", 20000, 3},
    };
    for (const row& t : table) {
        // Both tables are emptied, so these counts rest on the report's built-in limits alone.
        r.bundlelimits = {};
        r.stockbundles = {};
        const barline b = line(t.size == 4 ? "#4" : t.size == 6 ? "#6" : t.size == 8 ? "#8" : "#9", t.qty, 480, t.typ);
        // The #4 and bent #8 cases also appear in the test above, where they count 2 by pieces and
        // 1 by weight, and 1 by pieces and 2 by weight. bundles() gives 2 for both, so the larger
        // count decides.
        EXPECT_EQ(r.bundlesofline(b, t.size, t.pounds).bundles(), t.bundles) << t.what;
    }
}

// Lines of several sizes in turn, each with its own stock bundles, count their bundles as
// they would alone: the stock of one size is never read for another.
TEST_F(prodreport_test, BundlesOfSizesInTurnAreThoseOfEachLineAlone) {
    const auto limits = [](prodreport& p) {
        // Size 8 is left without limits or stock on purpose, so the turns also pass through a size
        // that has nothing set.
        for (int size : {4, 5}) {
            p.bundlelimits(size, 1, 1) = 10;
            p.bundlelimits(size, 2, 1) = 2000;
        }
        p.stockbundles(5, 1, 1) = 50;
        p.stockbundles(5, 2, 1) = 960;
        p.stockbundles(4, 1, 1) = 80;
        p.stockbundles(4, 2, 1) = 480;
    };
    limits(r);
    // The order sets each size against the other's stock length: #4 comes at 960, which is stock
    // for #5, and #5 at 480, which is stock for #4. If the stock of the size before were still in
    // use, #4 at 960 would be counted in fifties. Going back to 5 and 4 later checks the change in
    // both directions, the last time after a size with no stock.
    const struct {
        int size;
        std::int32_t quarters;
    } turns[] = {{5, 960}, {4, 960}, {4, 480}, {5, 480}, {5, 960}, {8, 960}, {4, 480}};
    for (const auto& t : turns) {
        const barline b = line(t.size == 4 ? "#4" : t.size == 8 ? "#8" : "#5", 120, t.quarters);
        // A new report is made for each turn, so its count cannot depend on an earlier line, while
        // r goes through all the turns. The weight stays at 100 lb, which leaves size and length
        // as the only differences.
        prodreport alone{context};
        limits(alone);
        const prodreport::bundlecount inturn = r.bundlesofline(b, t.size, 100), own = alone.bundlesofline(b, t.size, 100);
        EXPECT_EQ(inturn.bypieces, own.bypieces) << "#" << t.size << " of " << t.quarters;
        EXPECT_EQ(inturn.byweight, own.byweight) << "#" << t.size << " of " << t.quarters;
    }
}

// The smallest bundle weight and length keep a line of weight 0 or length 0 once seen.
TEST_F(prodreport_test, BatchMinimumsKeepWhatWasSeen) {
    const auto add = [&](int qty, std::int32_t quarters) {
        barline b = line("#5", qty, quarters);
        r.addline(b, 5, "C:\\TALVERN\\DATA\\BARLISTS\\1001-1.DAT");
    };
    add(10, 480);   // 200 lb, 10 ft
    add(0, 0);      // 0 lb, 0 ft
    // The order matters: the line of 0 comes second and a heavier, longer one third. If 0 were
    // read as nothing seen yet, this line would replace the minimums with 0.4 tons and 20 ft.
    add(20, 960);   // 800 lb, 20 ft
    EXPECT_DOUBLE_EQ(r.totals(5, 9, 1), 3);
    EXPECT_DOUBLE_EQ(r.totals(5, 10, 1), 0);
    EXPECT_DOUBLE_EQ(r.totals(5, 11, 1), 0.4);
    EXPECT_DOUBLE_EQ(r.totals(5, 13, 1), 0);
    EXPECT_DOUBLE_EQ(r.totals(5, 14, 1), 20);
    r.totals = {};
    prodreport fresh{context};
    barline a = line("#5", 10, 480), b = line("#5", 20, 960);
    // No job is picked and the condition is AND, so this run adds no lines and serves only to
    // start the report afresh.
    fresh.prodbody(); // a run starts with nothing seen
    fresh.totals = {};
    // The larger line goes first, so the minimums have to come down from 0.4 to 0.1 tons and from
    // 20 to 10 ft. They must also not end at 0, the value an empty table holds before a line is
    // added.
    fresh.addline(b, 5, "X.DAT");
    fresh.addline(a, 5, "X.DAT");
    EXPECT_DOUBLE_EQ(fresh.totals(5, 10, 1), 0.1);
    EXPECT_DOUBLE_EQ(fresh.totals(5, 13, 1), 10);
}

// ---- selection ----------------------------------------------------------------------------

class prodselection_test : public prodreport_test {
  protected:
    // The base constructor has already run, so the state is reset and the folders exist before the
    // files are written. The delivery dates lie around 03/01/26 to 03/10/26: 1001-1 and 1001-2 on
    // its two ends, 1002-1 the day before, 1003-1 the day after, and 1001-3 has none.
    prodselection_test() {
        jobs.push_back(prodjob("1001"));
        jobs.push_back(prodjob("1002"));
        jobs.push_back(prodjob("1003"));
        // Each release holds one #4 line of a distinct piece count, so the totals name them.
        releases("1001", {prodrelease("1001-1", "03/01/26", "SHOP 1"), prodrelease("1001-2", "03/10/26"),
                          prodrelease("1001-EST", "03/05/26"), prodrelease("1001-3", "")});
        releases("1002", {prodrelease("1002-1", "02/28/26", "SHOP 2")});
        releases("1003", {prodrelease("1003-1", "03/11/26")});
        barlist("1001-1", {line("#4", 1, 480)});
        barlist("1001-2", {line("#4", 2, 480)});
        barlist("1001-EST", {line("#4", 4, 480)});
        barlist("1001-3", {line("#4", 8, 480)});
        barlist("1002-1", {line("#4", 16, 480)});
        // The piece counts are powers of two, so a sum can come from one set of lines only; 19 is
        // 16 + 2 + 1. The 64 of size #12 and the 128 of blank size appear in no expected sum: such
        // lines are left out, and their release still counts its 32.
        barlist("1003-1", {line("#4", 32, 480), line("#12", 64, 480), test::bar("", 128)});
    }
    double pieces() {
        prodstate().prodnumberformat = 2;
        // prodbody has to start from an empty table, since the tests call this several times on
        // the same report and expect each sum by itself.
        r.prodbody();
        return r.totals(20, 1, 2);
    }
};

TEST_F(prodselection_test, JobsAndDatesPickTheReleases) {
    struct row {
        const char* what;
        std::vector<std::string> picked;
        bool andrange;
        std::string start, end, fab;
        double pieces;
    };
    // The 4 pieces of 1001-EST are in no sum, even when its date is in range. The date test needs
    // both ends; once it applies, a release without a date drops out, so 1001-3 and its 8 are
    // lost. Under OR, picked job 1002 counts whole in spite of its date, and 1001 adds the two
    // releases within the range. The fab location is compared without regard to case, and "all"
    // lets every location through.
    const std::vector<row> table = {
        {"AND, no job", {""}, true, "", "", "", 0},
        {"OR, no job, no range: every job", {""}, false, "", "", "", 1 + 2 + 8 + 16 + 32},
        {"AND, one job", {"", "1001"}, true, "", "", "", 1 + 2 + 8},
        {"AND, job typed in lower case", {"", "1003"}, true, "", "", "", 32},
        {"AND, start date alone: no date test", {"", "1001"}, true, "03/02/26", "", "", 1 + 2 + 8},
        {"AND, both ends count", {"", "1001"}, true, "03/01/26", "03/10/26", "", 1 + 2},
        {"AND, a day inside each end", {"", "1001"}, true, "03/02/26", "03/09/26", "", 0},
        {"OR: picked job whole, others by range", {"", "1002"}, false, "03/01/26", "03/10/26", "", 16 + 1 + 2},
        {"fab location all", {"", "1001"}, true, "", "", "all", 1 + 2 + 8},
        {"fab location shop 1", {"", "1001"}, true, "", "", "shop 1", 1},
        {"fab location with OR", {""}, false, "", "", "SHOP 2", 16},
    };
    for (const row& t : table) {
        prodselection& s = prodstate();
        s.prodjoblist = t.picked;
        s.prodoption1 = t.andrange;
        s.prodchoiceb = {"", t.start, t.end};
        // Set afresh for each case, blank included, because layout writes "All" into a blank
        // location and that would carry over to the next one.
        s.prodfablocation = t.fab;
        EXPECT_DOUBLE_EQ(pieces(), t.pieces) << t.what;
    }
}

// A release name that would leave the bar-list folder is never read; the report names it.
TEST_F(prodselection_test, AReleaseNameOutsideItsFolderIsNamedNotRead) {
    releases("1003", {prodrelease("..\\1001-1", ""), prodrelease("1003-1", "")});
    prodselection& s = prodstate();
    s.prodjoblist = {"", "1003"};
    s.prodnumberformat = 2;
    const std::vector<std::string> l = prodlines(r.prodbody());
    // The good release listed after the refused one is still counted, so one bad name does not end
    // the run.
    EXPECT_DOUBLE_EQ(r.totals(20, 1, 2), 32);
    // Calling back() on an empty vector is undefined, so the test has to stop here if there is no
    // line.
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.back(), "1 file could not be read: ..\\1001-1");
}

TEST_F(prodselection_test, TheDateKindPicksTheReleaseField) {
    relline tagged = prodrelease("1003-1", "");
    tagged.datetagged = "03/11/26";
    releases("1003", {tagged});
    prodselection& s = prodstate();
    s.prodjoblist = {"", "1003"};
    // One day serves as both start and end; the ends are included, so a release tagged that day is
    // in range.
    s.prodchoiceb = {"", "03/11/26", "03/11/26"};
    EXPECT_DOUBLE_EQ(pieces(), 0); // delivery date empty: dropped
    s.prodoption2 = 2;
    EXPECT_DOUBLE_EQ(pieces(), 32);
}

TEST_F(prodselection_test, BreaksAreAskedUntilSixRisingNumbers) {
    {
        scripted_dialogs d;
        // The first answer has only five numbers and the second repeats 35, so each is refused
        // with an error sound and asked again. The third is right only when compared as numbers:
        // as text, "10" sorts before "9" and "100" before "95".
        d.expect_input("Enter 6 length breaks", "30,35,40,45,50");
        d.expect_input("Enter 6 length breaks", "30,35,35,45,50,55");
        d.expect_input("Enter 6 length breaks", "9,10,20,95,100,120");
        r.askbreaks();
    }
    EXPECT_EQ(drive.errorsounds(), 2);
    // The accepted answer is kept twice: as typed in the text that context points to, and split
    // into breaklist with a blank at entry 0.
    EXPECT_EQ(breaks, "9,10,20,95,100,120");
    EXPECT_EQ(r.breaklist, (std::vector<std::string>{"", "9", "10", "20", "95", "100", "120"}));
    {
        scripted_dialogs blank;
        blank.expect_input_cancelled("Enter 6 length breaks");
        r.askbreaks();
    }
    // Cancelling brings back 55 as the last break. It does not keep the 120 accepted just before.
    EXPECT_EQ(r.breaklist[6], "55");
    // breaksaccepted takes the six numbers without the blank entry that breaklist has in front.
    // Here the count is right and only the order is wrong.
    EXPECT_FALSE(prodreport::breaksaccepted({"40", "35", "30", "45", "50", "55"}));
}

// ---- layout ---------------------------------------------------------------------------------

class prodlayout_test : public prodreport_test {
  protected:
    // A #4 straight line of 10 bars of 12 ft, a #5 bent one of 4 bars of 10 ft with one bend
    // and one of 2 bars of 25 ft with two.
    std::string report(int unit) {
        // The three lines weigh 120, 80 and 100 lb, or 0.06, 0.04 and 0.05 tons. With lengths of
        // 12, 10 and 25 ft they make 120, 40 and 50 ft. The percentages in the three expected
        // texts come from these figures.
        r.totals = {};
        barline a = line("#4", 10, 576), b = line("#5", 4, 480, "2", "A60 B60"),
                c = line("#5", 2, 1200, "3", "A100 B100 C100");
        r.addline(a, 4, "X.DAT");
        r.addline(b, 5, "X.DAT");
        r.addline(c, 5, "X.DAT");
        prodstate().prodnumberformat = static_cast<std::int16_t>(unit);
        // These jobs are not in the job array, which holds only its blank entry here. The title
        // takes its count and its first and last job from the picked list alone.
        prodstate().prodjoblist = {"", "1001", "1002"};
        return r.layout();
    }
};

TEST_F(prodlayout_test, TonsGiveTheGoldenFile) {
    // Shares come from unrounded tons: #5 prints .1 for 0.09, yet its one-bend part, 0.04 of 0.09,
    // prints as a dash beside 44.4%. The first table shows a dash for what rounds to nothing, the
    // second .0. The average of 90 lb is per bundle, (80 + 100) / 2, and 17-06 is the middle of 10
    // and 25 ft. Headings and rows are padded to 75 characters, and the form feed puts the bent
    // table on a new page.
    const std::string expected =
        "         Production Report Tons:  2 Jobs, Job 1001 thru Job 1002           \r\n"
        "                              No Date Range                                \r\n"
        "\r\n"
        "Size        Tons  StrTot  %ofTot  BntTot  %ofTot    <10'  >10<20    >20'   \r\n"
        "   3           -       -       -       -       -       -       -       -   \r\n"
        "   4          .1      .1  100.0%       -       -       -      .1       -   \r\n"
        "   5          .1       -       -      .1  100.0%       -       -      .1   \r\n"
        "   6           -       -       -       -       -       -       -       -   \r\n"
        "   7           -       -       -       -       -       -       -       -   \r\n"
        "   8           -       -       -       -       -       -       -       -   \r\n"
        "   9           -       -       -       -       -       -       -       -   \r\n"
        "  10           -       -       -       -       -       -       -       -   \r\n"
        "  11           -       -       -       -       -       -       -       -   \r\n"
        "  14           -       -       -       -       -       -       -       -   \r\n"
        "  18           -       -       -       -       -       -       -       -   \r\n"
        "Totals        .2      .1   40.0%      .1   60.0%       -      .1      .1   \r\n"
        "\r\n"
        "\r\n"
        "Size        Tons    <=30'   <=35'   <=40'   <=45'   <=50'   <=55'    >55'  \r\n"
        "   3          .0      .0      .0      .0      .0      .0      .0      .0   \r\n"
        "   4          .1      .1      .0      .0      .0      .0      .0      .0   \r\n"
        "   5          .1      .1      .0      .0      .0      .0      .0      .0   \r\n"
        "   6          .0      .0      .0      .0      .0      .0      .0      .0   \r\n"
        "   7          .0      .0      .0      .0      .0      .0      .0      .0   \r\n"
        "   8          .0      .0      .0      .0      .0      .0      .0      .0   \r\n"
        "   9          .0      .0      .0      .0      .0      .0      .0      .0   \r\n"
        "  10          .0      .0      .0      .0      .0      .0      .0      .0   \r\n"
        "  11          .0      .0      .0      .0      .0      .0      .0      .0   \r\n"
        "  14          .0      .0      .0      .0      .0      .0      .0      .0   \r\n"
        "  18          .0      .0      .0      .0      .0      .0      .0      .0   \r\n"
        "Totals        .2      .2      .0      .0      .0      .0      .0      .0   \r\n"
        "\r\n"
        "\r\n"
        "                    Batch (Tag) Data                                       \r\n"
        "Size      AvgLbs  MinLbs  MaxLbs  AvgLen  MinLen  MaxLen                   \r\n"
        "   3           -       -       -       -       -       -                   \r\n"
        "   4         120     120     120   12-00   12-00   12-00                   \r\n"
        "   5          90      80     100   17-06   10-00   25-00                   \r\n"
        "   6           -       -       -       -       -       -                   \r\n"
        "   7           -       -       -       -       -       -                   \r\n"
        "   8           -       -       -       -       -       -                   \r\n"
        "   9           -       -       -       -       -       -                   \r\n"
        "  10           -       -       -       -       -       -                   \r\n"
        "  11           -       -       -       -       -       -                   \r\n"
        "  14           -       -       -       -       -       -                   \r\n"
        "  18           -       -       -       -       -       -                   \r\n"
        "\f\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "                   Bent Tons                                               \r\n"
        "Size    TonsBend OneBend  %ofTot  >1Bend  %ofTot                           \r\n"
        "   3           -       -       -       -       -                           \r\n"
        "   4           -       -       -       -       -                           \r\n"
        "   5          .1       -   44.4%      .1   55.6%                           \r\n"
        "   6           -       -       -       -       -                           \r\n"
        "   7           -       -       -       -       -                           \r\n"
        "   8           -       -       -       -       -                           \r\n"
        "   9           -       -       -       -       -                           \r\n"
        "  10           -       -       -       -       -                           \r\n"
        "  11           -       -       -       -       -                           \r\n"
        "  14           -       -       -       -       -                           \r\n"
        "  18           -       -       -       -       -                           \r\n"
        "Totals        .1       -   44.4%      .1   55.6%                           \r\n";
    EXPECT_EQ(report(1), expected);
}
TEST_F(prodlayout_test, PiecesGiveTheGoldenFile) {
    // In pieces the second table leaves empty cells blank where tons print .0. The 4 pieces of
    // exactly 10 ft stand under >10<20, since a length on the first break belongs to the middle
    // column. Shares are of pieces, 10 of 16 being 62.5%, while the batch table is the same as in
    // tons because it does not follow the chosen unit.
    const std::string expected =
        "        Production Report Pieces:  2 Jobs, Job 1001 thru Job 1002          \r\n"
        "                              No Date Range                                \r\n"
        "\r\n"
        "Size      Pieces  StrTot  %ofTot  BntTot  %ofTot    <10'  >10<20    >20'   \r\n"
        "   3           -       -       -       -       -       -       -       -   \r\n"
        "   4          10      10  100.0%       -       -       -      10       -   \r\n"
        "   5           6       -       -       6  100.0%       -       4       2   \r\n"
        "   6           -       -       -       -       -       -       -       -   \r\n"
        "   7           -       -       -       -       -       -       -       -   \r\n"
        "   8           -       -       -       -       -       -       -       -   \r\n"
        "   9           -       -       -       -       -       -       -       -   \r\n"
        "  10           -       -       -       -       -       -       -       -   \r\n"
        "  11           -       -       -       -       -       -       -       -   \r\n"
        "  14           -       -       -       -       -       -       -       -   \r\n"
        "  18           -       -       -       -       -       -       -       -   \r\n"
        "Totals        16      10   62.5%       6   37.5%       -      14       2   \r\n"
        "\r\n"
        "\r\n"
        "Size      Pieces    <=30'   <=35'   <=40'   <=45'   <=50'   <=55'    >55'  \r\n"
        "   3                                                                       \r\n"
        "   4          10      10                                                   \r\n"
        "   5           6       6                                                   \r\n"
        "   6                                                                       \r\n"
        "   7                                                                       \r\n"
        "   8                                                                       \r\n"
        "   9                                                                       \r\n"
        "  10                                                                       \r\n"
        "  11                                                                       \r\n"
        "  14                                                                       \r\n"
        "  18                                                                       \r\n"
        "Totals        16      16                                                   \r\n"
        "\r\n"
        "\r\n"
        "                    Batch (Tag) Data                                       \r\n"
        "Size      AvgLbs  MinLbs  MaxLbs  AvgLen  MinLen  MaxLen                   \r\n"
        "   3           -       -       -       -       -       -                   \r\n"
        "   4         120     120     120   12-00   12-00   12-00                   \r\n"
        "   5          90      80     100   17-06   10-00   25-00                   \r\n"
        "   6           -       -       -       -       -       -                   \r\n"
        "   7           -       -       -       -       -       -                   \r\n"
        "   8           -       -       -       -       -       -                   \r\n"
        "   9           -       -       -       -       -       -                   \r\n"
        "  10           -       -       -       -       -       -                   \r\n"
        "  11           -       -       -       -       -       -                   \r\n"
        "  14           -       -       -       -       -       -                   \r\n"
        "  18           -       -       -       -       -       -                   \r\n"
        "\f\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "                   Bent Pcs.                                               \r\n"
        "Size    Pcs.Bend OneBend  %ofTot  >1Bend  %ofTot                           \r\n"
        "   3           -       -       -       -       -                           \r\n"
        "   4           -       -       -       -       -                           \r\n"
        "   5           6       4   66.7%       2   33.3%                           \r\n"
        "   6           -       -       -       -       -                           \r\n"
        "   7           -       -       -       -       -                           \r\n"
        "   8           -       -       -       -       -                           \r\n"
        "   9           -       -       -       -       -                           \r\n"
        "  10           -       -       -       -       -                           \r\n"
        "  11           -       -       -       -       -                           \r\n"
        "  14           -       -       -       -       -                           \r\n"
        "  18           -       -       -       -       -                           \r\n"
        "Totals         6       4   66.7%       2   33.3%                           \r\n";
    EXPECT_EQ(report(2), expected);
}
TEST_F(prodlayout_test, FeetGiveTheGoldenFile) {
    // The straight share is 120 of 210 ft, 57.1%. The one-bend share is 40 of 90 ft, which gives
    // the same 44.4% as tons because both bent lines are #5 and weigh the same per foot.
    const std::string expected =
        "        Production Report Ln.Ft.:  2 Jobs, Job 1001 thru Job 1002          \r\n"
        "                              No Date Range                                \r\n"
        "\r\n"
        "Size      Ln.Ft.  StrTot  %ofTot  BntTot  %ofTot    <10'  >10<20    >20'   \r\n"
        "   3           -       -       -       -       -       -       -       -   \r\n"
        "   4         120     120  100.0%       -       -       -     120       -   \r\n"
        "   5          90       -       -      90  100.0%       -      40      50   \r\n"
        "   6           -       -       -       -       -       -       -       -   \r\n"
        "   7           -       -       -       -       -       -       -       -   \r\n"
        "   8           -       -       -       -       -       -       -       -   \r\n"
        "   9           -       -       -       -       -       -       -       -   \r\n"
        "  10           -       -       -       -       -       -       -       -   \r\n"
        "  11           -       -       -       -       -       -       -       -   \r\n"
        "  14           -       -       -       -       -       -       -       -   \r\n"
        "  18           -       -       -       -       -       -       -       -   \r\n"
        "Totals       210     120   57.1%      90   42.9%       -     160      50   \r\n"
        "\r\n"
        "\r\n"
        "Size      Ln.Ft.    <=30'   <=35'   <=40'   <=45'   <=50'   <=55'    >55'  \r\n"
        "   3                                                                       \r\n"
        "   4         120     120                                                   \r\n"
        "   5          90      90                                                   \r\n"
        "   6                                                                       \r\n"
        "   7                                                                       \r\n"
        "   8                                                                       \r\n"
        "   9                                                                       \r\n"
        "  10                                                                       \r\n"
        "  11                                                                       \r\n"
        "  14                                                                       \r\n"
        "  18                                                                       \r\n"
        "Totals       210     210                                                   \r\n"
        "\r\n"
        "\r\n"
        "                    Batch (Tag) Data                                       \r\n"
        "Size      AvgLbs  MinLbs  MaxLbs  AvgLen  MinLen  MaxLen                   \r\n"
        "   3           -       -       -       -       -       -                   \r\n"
        "   4         120     120     120   12-00   12-00   12-00                   \r\n"
        "   5          90      80     100   17-06   10-00   25-00                   \r\n"
        "   6           -       -       -       -       -       -                   \r\n"
        "   7           -       -       -       -       -       -                   \r\n"
        "   8           -       -       -       -       -       -                   \r\n"
        "   9           -       -       -       -       -       -                   \r\n"
        "  10           -       -       -       -       -       -                   \r\n"
        "  11           -       -       -       -       -       -                   \r\n"
        "  14           -       -       -       -       -       -                   \r\n"
        "  18           -       -       -       -       -       -                   \r\n"
        "\f\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "                   Bent LnFt                                               \r\n"
        "Size    LnFtBend OneBend  %ofTot  >1Bend  %ofTot                           \r\n"
        "   3           -       -       -       -       -                           \r\n"
        "   4           -       -       -       -       -                           \r\n"
        "   5          90      40   44.4%      50   55.6%                           \r\n"
        "   6           -       -       -       -       -                           \r\n"
        "   7           -       -       -       -       -                           \r\n"
        "   8           -       -       -       -       -                           \r\n"
        "   9           -       -       -       -       -                           \r\n"
        "  10           -       -       -       -       -                           \r\n"
        "  11           -       -       -       -       -                           \r\n"
        "  14           -       -       -       -       -                           \r\n"
        "  18           -       -       -       -       -                           \r\n"
        "Totals        90      40   44.4%      50   55.6%                           \r\n";
    EXPECT_EQ(report(3), expected);
}

// The title and date lines, the fab location, and a bent-only set of lines.
TEST_F(prodlayout_test, HeadingsFabLocationAndBentOnly) {
    barline b = line("#5", 4, 480, "2", "A60 B60");
    r.addline(b, 5, "X.DAT");
    prodselection& s = prodstate();
    // Blanks around the picked job are trimmed in the title. A single job is named alone, without
    // a count or "thru".
    s.prodjoblist = {"", " 1001 "};
    s.prodfablocation = "SHOP1";
    // The start date is printed as typed, filled on the left to eight characters, and is not
    // rewritten as 03/01/26.
    s.prodchoiceb = {"", "3/1/26", "03/31/26"};
    s.prodoption2 = 2;
    std::vector<std::string> l = prodlines(r.layout());
    // Stops the test before the fixed line numbers below are read from a shorter report.
    ASSERT_GE(l.size(), 17u);
    EXPECT_EQ(l[0], "Fab Loc. SHOP1      Production Report Tons:  Job 1001                      ");
    EXPECT_EQ(l[1], "           -AND- a Date Tagged Range of   3/1/26 thru 03/31/26             ");
    EXPECT_EQ(l[15], "Totals         -       -       -       -  100.0%       -       -       -   ");
    s.prodoption1 = false;
    s.prodfablocation = "";
    l = prodlines(r.layout());
    // The nine characters that held "Fab Loc. " are now blank, so the title keeps its place on the
    // line.
    EXPECT_EQ(l[0].substr(0, 9), std::string(9, ' '));
    EXPECT_EQ(l[1], "   -OR- any release with a Date Tagged Range of   3/1/26 thru 03/31/26     ");
    // layout changes the selection itself: a blank location is stored as "All". Code that reads
    // prodfablocation after a report has to expect that word and not the blank.
    EXPECT_EQ(s.prodfablocation, "All");
    for (const std::string& x : l) EXPECT_EQ(x.find("Fab Loc."), std::string::npos);
}

} // namespace
} // namespace tlv
