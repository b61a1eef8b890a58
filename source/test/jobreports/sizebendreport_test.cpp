// The Totals Chart by Size/Bending Report on fixture jobs with release and bar-list files and
// scripted answers: the stock-length answer and its setting, the filters, the stock columns,
// the units, the chart text with its checklist, and the printout.
#include "jobreports/sizebendreport.h"

#include "barlist/line_fixture.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/formshow.h"
#include "common/material_fixture.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/jobselection.h"
#include "platform/printdoc.h"
#include "platform/printers.h"
#include "store/barlistfile.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "sql/edbtwin.h"
#include "store/releasefile.h"
#include "store/sqltwin.h"
#include "support/drive_faults.h"
#include "support/modal_driver.h"
#include "support/pdf_reader.h"
#include "support/scripted_dialogs.h"
#include "weights/totalsengine.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tlv {
namespace {

relline sbrelease(const std::string& number, const std::string& mat, const std::string& ordered,
                  std::int32_t unshipped) {
    relline r{};
    r.Releasenumber = number;
    r.Matcode = mat;
    r.dateordered = ordered;
    r.reltotals(20, 3) = unshipped;
    return r;
}

jobline sbjob(const std::string& number, const std::string& lenim) {
    jobline j{};
    j.Jobnumber = number;
    j.Jobname = "NAME " + number;
    j.customer = "CUST";
    j.szish = lenim == "M" ? "S" : "I";
    j.lenim = lenim;
    return j;
}

// The answers of one run; the stock-length answer is asked only with stock columns.
struct sbanswers {
    std::string first = "1", last = "2";
    std::string orderstart = "ALL", orderend;
    std::string shipped = "A";
    std::vector<std::string> materials{"ALL"}; // each refused answer before the accepted one
    bool tons = false, linecounts = false;
    int stockcolumns = vbNo;
    std::string stock;
    std::string stocknotsaved; // the reason a failed save of the stock answer gives, when it fails
    bool quantity = true;
    std::string letter;
    int allreleases = -1; // the single-job question, when asked
};

// `refusedstock`: the stock lengths are refused (said), and the questions end there.
void sbscript(scripted_dialogs& d, const sbanswers& a, bool refusedstock = false) {
    d.expect_input("Enter Starting Job Line #", a.first);
    if (a.first != "S") d.expect_input("Enter Ending Job Line #", a.last);
    d.expect_input("Enter Starting Order Date", a.orderstart);
    if (a.orderstart != "ALL") d.expect_input("Enter Ending Order Date", a.orderend);
    d.expect_input("Enter Starting tag Date", "ALL");
    d.expect_input("Enter Starting Delivery Date", "ALL");
    d.expect_input("(U/S/A)", a.shipped);
    for (const std::string& m : a.materials) d.expect_input("Valid Material Codes follow", m);
    d.expect_message("Show Tons rather than Lbs or Linear Feet", a.tons ? vbYes : vbNo);
    d.expect_message("Show Bar Line Counts", a.linecounts ? vbYes : vbNo);
    if (!a.linecounts) d.expect_message("Show Stock Length Columns", a.stockcolumns);
    const bool stock = a.linecounts || a.stockcolumns == vbYes;
    if (stock) d.expect_input("Enter from 1 to 4 Stock Lengths", a.stock, std::string("Stock Lengths"));
    if (refusedstock) {
        d.expect_message("is not a", vbOK, std::string("Value Not Taken: Stock Lengths"));
        return;
    }
    if (!a.stocknotsaved.empty())
        d.expect_message("Setup Preferences line 272 ", vbOK, std::string("Preferences Not Saved"));
    if (!stock && !a.tons) d.expect_message("Show Quantity rather than Linear Feet", a.quantity ? vbYes : vbNo);
    d.expect_message("Show Rebar Only", vbNo);
    d.expect_input("Optional: To exclude any release", a.letter);
    if (a.allreleases >= 0) d.expect_message("Include all releases for job", a.allreleases);
}

class sizebendreport_test : public ::testing::Test {
protected:
    test::sound_drive drive;
    std::vector<jobline> jobs{1};

    sizebendreport_test() {
        reset_all_state();
        cfg.errorsoundfile = "C:\\ERR.WAV";
        for (const char* f : {"C:\\TALVERN\\DATA\\REL", "C:\\TALVERN\\DATA\\BARLISTS", "C:\\TALVERN\\SYSTEM\\misc"})
            makefolder(f);
        app.barlistingmode = true;
        fix_system_date(2026, 3, 15);
        fix_system_time(14, 5);
        test::put_material(1, "R", "", "#4", "", 0.668).wtfactor = "L";
        test::put_material(2, "R", "", "#5", "", 1.043).wtfactor = "L";
        jobs.push_back(sbjob("1001", "I"));
        jobs.push_back(sbjob("1002", "M"));
        parmslines.setvalue(1, "C:");
    }
    ~sizebendreport_test() override { reset_all_state(); }

    static barline straight(std::string_view size, std::int32_t qty, std::int32_t taglen) {
        barline b = test::bar(size, qty);
        b.taglen = taglen;
        return b;
    }
    void releases(const std::string& job, std::vector<relline> rels) {
        rels.insert(rels.begin(), relline{});
        ASSERT_TRUE(fputahrellst(job, rels));
    }
    void barlist(const std::string& name, std::vector<barline> lines) {
        lines.insert(lines.begin(), barline{});
        ASSERT_TRUE(fputahbarlst(barlistfilepath(name), lines));
    }
    // Asks, gathers and gives the report.
    sizebendreport run(const sbanswers& a) {
        scripted_dialogs d;
        sbscript(d, a);
        sizebendreport r(jobs);
        EXPECT_TRUE(r.askoptions());
        r.gather();
        return r;
    }
};

// The stock-length answer: an empty entry ends the reading, a fifth length is ignored, a plain
// number is feet.
TEST_F(sizebendreport_test, StockAnswerReadsUpToFourLengths) {
    struct row {
        std::string answer;
        int count;
        std::array<std::int32_t, 5> lengths;
    };
    const std::vector<row> table = {
        {"20,,40", 1, {0, 960, 0, 0, 0}},
        {"20-0,30,40,60,80", 4, {0, 960, 1440, 1920, 2880}},
        {"", 0, {}},
        {",20", 0, {}},
        {" 20 , 20 ", 2, {0, 960, 960, 0, 0}},
        {"20-6", 1, {0, 984, 0, 0, 0}},
    };
    for (const row& r : table) {
        std::vector<std::string> texts;
        std::array<std::int32_t, 5> lengths{};
        EXPECT_EQ(readstocklengths(r.answer, texts, lengths), r.count) << r.answer;
        EXPECT_EQ(lengths, r.lengths) << r.answer;
        EXPECT_EQ(static_cast<int>(texts.size()), r.count) << r.answer;
    }
}

// Preference line 272 keeps the whole answer cut to 40 (control bytes dropped first, so a line
// break cannot shift the file's later lines); an empty answer or a first length of 0 leaves it.
TEST_F(sizebendreport_test, StockAnswerIsKeptInLine272) {
    parmslines.setvalue(272, "30,40");
    cfg.parmline272 = "30,40";
    const std::string five = "20-0,30,40,60,80,100,120,140,160,180,200,220";
    struct row {
        std::string answer, kept;
        int count;
    };
    const std::vector<row> table = {
        {"", "30,40", 0},
        {"0,20", "30,40", 2},
        {five, five.substr(0, 40), 4},
        {"20\r\n, 30\x01", "20, 30", 2}, // a line break or a control character typed in is no part of it
    };
    for (const row& r : table) {
        sbanswers a;
        a.linecounts = true;
        a.stock = r.answer;
        scripted_dialogs d;
        sbscript(d, a);
        sizebendreport rep(jobs);
        ASSERT_TRUE(rep.askoptions());
        EXPECT_EQ(rep.o.stocklengthcount, r.count) << r.answer;
        EXPECT_EQ(trimvalue(parmslines.value(272)), r.kept) << r.answer;
        EXPECT_EQ(parmslines.value(272).size(), 60u);
        EXPECT_EQ(trimvalue(cfg.parmline272), r.kept) << "the next default";
        parmslines.setvalue(272, "30,40");
        cfg.parmline272 = "30,40";
    }
    // A stock length is read whole: one that is no length is said, and neither kept nor printed.
    for (const char* answer : {"20,3\f0", "20,30x", "20,30-13"}) {
        sbanswers a;
        a.linecounts = true;
        a.stock = answer;
        scripted_dialogs d;
        sbscript(d, a, true);
        sizebendreport rep(jobs);
        EXPECT_FALSE(rep.askoptions()) << answer;
        EXPECT_EQ(trimvalue(parmslines.value(272)), "30,40") << answer;
    }
    // The file holds the answer on its own line.
    sbanswers a;
    a.linecounts = true;
    a.stock = "20\r\n,30";
    scripted_dialogs d;
    sbscript(d, a);
    sizebendreport rep(jobs);
    ASSERT_TRUE(rep.askoptions());
    const std::string file = drive.drive.read_file("C:\\TALVERN\\SYSTEM\\PARMS.TXT");
    ASSERT_FALSE(file.empty());
    const std::vector<std::string> lines = split_file_lines(file);
    ASSERT_GE(lines.size(), 273u);
    EXPECT_EQ(trimvalue(lines[271].substr(40)), "20,30");
    EXPECT_EQ(lines.size(), 800u) << "no line was added";
}

// The answer goes over the preferences file as it is: a line another workstation saved since
// stays. On a full drive the failure is said, and neither the line nor the next default take
// the answer.
TEST_F(sizebendreport_test, StockAnswerKeepsTheOtherWorkstationsLineAndAFailedSaveIsSaid) {
    const std::string path = "C:\\TALVERN\\SYSTEM\\PARMS.TXT";
    parmslines.setvalue(272, "30,40");
    cfg.parmline272 = "30,40";
    ASSERT_TRUE(putparms());
    std::string theirs = drive.drive.read_file(path);
    theirs.replace(6 * 102 + 40, 2, "13");
    drive.drive.write_file(path, theirs);
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "a full drive" : "a second workstation");
        sbanswers a;
        a.linecounts = true;
        a.stock = "20,60";
        if (full) a.stocknotsaved = full_drive::reason();
        scripted_dialogs d;
        sbscript(d, a);
        std::optional<full_drive> nospace;
        if (full) nospace.emplace();
        sizebendreport rep(jobs);
        ASSERT_TRUE(rep.askoptions());
        nospace.reset();
        const std::vector<std::string> lines = split_file_lines(drive.drive.read_file(path));
        ASSERT_EQ(lines.size(), 800u);
        EXPECT_EQ(trimvalue(lines[6].substr(40)), "13");
        EXPECT_EQ(trimvalue(lines[271].substr(40)), full ? "30,40" : "20,60");
        EXPECT_EQ(trimvalue(parmslines.value(272)), full ? "30,40" : "20,60");
        EXPECT_EQ(trimvalue(cfg.parmline272), full ? "30,40" : "20,60");
        if (full) {
            ASSERT_FALSE(d.shown().empty());
            bool named = false;
            for (const auto& p : d.shown()) named = named || p.text.find(a.stocknotsaved) != std::string::npos;
            EXPECT_TRUE(named) << "the reason is said";
        }
        parmslines.setvalue(272, "30,40");
        cfg.parmline272 = "30,40";
        ASSERT_TRUE(putparmline(272));
    }
}

// Straight bars of a stock length leave STRAIGHT for their stock column: 20 ft (960 quarter
// inches) matches 20, 961 does not; with 20,20 a bar is counted in both columns and taken
// twice from STRAIGHT. Line counts count every line of a known material.
TEST_F(sizebendreport_test, StockColumnsTakeMatchingStraightBars) {
    releases("1001", {sbrelease("1001-1", "", "", 0)});
    barlist("1001-1", {straight("#5", 3, 960), straight("#5", 2, 961), straight("#4", 1, 480)});
    const double w960 = 63; // whole pounds a line: 3 x 20 ft x 1.043
    const double w961 = 42; // 2 x 20 ft 1/4 in x 1.043
    struct row {
        std::string stock;
        double column1, column2, straightpieces;
    };
    for (const row& r : std::vector<row>{{"20", 3, 0, 2}, {"20,20", 3, 3, -1}, {"40", 0, 0, 5}}) {
        sbanswers a;
        a.first = a.last = "1";
        a.allreleases = vbYes;
        a.linecounts = true;
        a.stock = r.stock;
        sizebendreport rep = run(a);
        EXPECT_DOUBLE_EQ(rep.stocktotals(1, 2, 2), r.column1) << r.stock;
        EXPECT_DOUBLE_EQ(rep.stocktotals(2, 2, 2), r.column2) << r.stock;
        EXPECT_DOUBLE_EQ(rep.sizebendtotals(2, 1, 1, 1, 1), r.straightpieces) << r.stock;
        EXPECT_DOUBLE_EQ(rep.sizebendtotals(2, 5, 1, 1, 1), 5) << "all categories keep the bars";
        EXPECT_NEAR(rep.stocktotals(1, 2, 1), r.column1 == 0 ? 0 : w960, 1e-9) << r.stock;
        EXPECT_NEAR(rep.sizebendtotals(2, 1, 2, 1, 1), w960 + w961 - (r.column1 + r.column2) / 3 * w960, 1e-9);
        EXPECT_DOUBLE_EQ(rep.stocktotals(1, matcount, 2), r.column1) << "the total row";
        EXPECT_DOUBLE_EQ(rep.stocktotals(5, 2, 1), 2) << "two #5 lines";
        EXPECT_DOUBLE_EQ(rep.stocktotals(5, 1, 1), 1);
    }
}

// Tons: the quantity question is skipped; an imperial job's pounds are divided by 2000, and a
// metric job's lines are weighed in whole pounds first (not its kilograms turned into pounds).
TEST_F(sizebendreport_test, TonsAreTheLinesWholePoundsOver2000) {
    releases("1001", {sbrelease("1001-1", "", "", 0)});
    releases("1002", {sbrelease("1002-1", "", "", 0)});
    barlist("1001-1", {straight("#5", 10, 480)});
    barlist("1002-1", {straight("#5", 4, 3048)});
    // The metric release's lines: 4 bars of 3048 mm (10 ft) of #5 are 41.72 lb, 42 whole.
    curjobline = jobs[1];
    setunitsfromjob();
    sbanswers a;
    a.tons = true;
    sizebendreport rep = run(a);
    EXPECT_DOUBLE_EQ(rep.sizebendtotals(2, 5, 2, 1, 1), (104 + 42) / 2000.0);
    EXPECT_DOUBLE_EQ(rep.sizebendtotals(2, 5, 1, 1, 1), 14) << "pieces are not converted";
    EXPECT_TRUE(app.imperialmode) << "the units are put back";
}

// On the SQL store (the embedded file, without file copies) the report reads the lists the
// store holds, as it reads the files on the files road: the same figures.
TEST_F(sizebendreport_test, TheSqlStoreGivesTheFilesFigures) {
    std::optional<double> weight[2];
    for (const bool sql : {false, true}) {
        SCOPED_TRACE(sql ? "SQL store" : "files");
        edb_twin twin;
        if (sql) {
            std::filesystem::remove_all(drive.drive.path("C:\\TALVERN\\DATA\\BARLISTS"));
            makefolder("C:\\TALVERN\\DATA\\BARLISTS");
            install_sql_twin(&twin);
            cfg.sqlstore = true;
        }
        releases("1001", {sbrelease("1001-1", "", "", 0)});
        releases("1002", {sbrelease("1002-1", "", "", 0)});
        barlist("1001-1", {straight("#5", 10, 480)});
        barlist("1002-1", {straight("#5", 4, 3048)});
        if (sql) {
            EXPECT_FALSE(fileexists(barlistfilepath("1001-1"))) << "the lines are rows only";
        }
        curjobline = jobs[1];
        setunitsfromjob();
        sbanswers a;
        a.tons = true;
        sizebendreport rep = run(a);
        weight[sql ? 1 : 0] = rep.sizebendtotals(2, 5, 2, 1, 1);
        cfg.sqlstore = false;
        install_sql_twin(nullptr);
    }
    EXPECT_DOUBLE_EQ(*weight[0], (104 + 42) / 2000.0);
    EXPECT_EQ(weight[1], weight[0]);
}

// The release filters: a blank order date is out of an order range; the shipped choice; the
// material read as the releases are; the exclusion letter in the release part only; EST never.
TEST_F(sizebendreport_test, FiltersChooseTheReleases) {
    releases("1001", {sbrelease("1001-1", "", "03/01/26", 5), sbrelease("1001-2", "7", "", 0),
                      sbrelease("1001-3Z", "GA", "03/10/26", -3), sbrelease("1001-EST", "", "03/02/26", 0)});
    barlist("1001-1", {straight("#5", 1, 480)});
    barlist("1001-2", {straight("#5", 2, 480)});
    barlist("1001-3Z", {straight("#5", 4, 480)});
    barlist("1001-EST", {straight("#5", 8, 480)});
    struct row {
        std::string what;
        sbanswers a;
        double pieces;
    };
    std::vector<row> table;
    sbanswers all;
    all.first = all.last = "1";
    all.allreleases = vbYes;
    table.push_back({"none", all, 7});
    sbanswers order = all;
    order.orderstart = "03/01/26";
    order.orderend = "03/31/26";
    table.push_back({"order range", order, 5});
    sbanswers unshipped = all;
    unshipped.shipped = "u";
    table.push_back({"U", unshipped, 5});
    sbanswers shipped = all;
    shipped.shipped = "S";
    table.push_back({"S", shipped, 6});
    sbanswers epoxy = all;
    epoxy.materials = {"e"};
    table.push_back({"E is EP", epoxy, 2});
    sbanswers black = all;
    black.materials = {"XY", "B"};
    table.push_back({"XY refused, B", black, 1});
    sbanswers xyz = all;
    xyz.materials = {"XYZ"};
    table.push_back({"XYZ", xyz, 0});
    sbanswers letter = all;
    letter.letter = "z";
    table.push_back({"letter", letter, 3});
    for (const row& r : table) {
        const int sounds = drive.errorsounds();
        sizebendreport rep = run(r.a);
        EXPECT_DOUBLE_EQ(rep.sizebendtotals(matcount, 5, 1, 1, 1), r.pieces) << r.what;
        EXPECT_EQ(drive.errorsounds() - sounds, r.a.materials.size() > 1 ? 1 : 0) << r.what;
    }
}

// An RS release is taken off; a release chart of 12 coating groups is added over the five the
// report has, without running past its end.
TEST_F(sizebendreport_test, RsReleasesSubtractAndTwelveCoatingsFit) {
    cfg.rsreleases = true;
    releases("1001", {sbrelease("1001-1", "", "", 0), sbrelease("1001-2RS_", "", "", 0)});
    barlist("1001-1", {straight("#5", 10, 480)});
    barlist("1001-2RS_", {straight("#5", 3, 480)});
    report_choices_scope twelve{4};
    sbanswers a;
    a.first = a.last = "1";
    a.allreleases = vbYes;
    sizebendreport rep = run(a);
    EXPECT_EQ(rep.sizebendtotals.coatings(), 5);
    EXPECT_DOUBLE_EQ(rep.sizebendtotals(2, 5, 1, 1, 1), 7);
}

// The job-line answers: the labels, a single job's release question, "S" with the selection
// screen and its cancel.
TEST_F(sizebendreport_test, JobAnswersGiveTheLabels) {
    releases("1001", {sbrelease("1001-1", "", "", 0)});
    {
        sbanswers a;
        sizebendreport rep = run(a);
        EXPECT_EQ(rep.o.jobslabel, "For All Jobs");
        EXPECT_EQ(rep.o.filterslabel,
                  "For All Order Dates, For All Tag Dates, For All Delivery Dates, ** Shipped & Unshipped **   ");
    }
    {
        sbanswers a;
        a.first = a.last = "1";
        a.allreleases = vbYes;
        EXPECT_EQ(run(a).o.jobslabel, "For Job 1001  NAME 1001  CUST");
    }
    {
        scripted_dialogs d;
        d.expect_input("Enter Starting Job Line #", "2");
        d.expect_input("Enter Ending Job Line #", "1");
        sizebendreport rep(jobs);
        EXPECT_FALSE(rep.askoptions()) << "the last line below the first ends silently";
        EXPECT_EQ(drive.errorsounds(), 0);
    }
    {
        install_frmProductionreport([] { prodstate().prodcancelled = true; });
        scripted_dialogs d;
        d.expect_input("Enter Starting Job Line #", " s ");
        sizebendreport rep(jobs);
        EXPECT_FALSE(rep.askoptions());
        EXPECT_EQ(drive.errorsounds(), 1);
        EXPECT_FALSE(prodstate().prodcancelled) << "the flag is cleared";
    }
    {
        install_frmProductionreport([] { prodstate().prodjoblist = {"", "1002", "1002"}; });
        sbanswers a;
        a.first = "S";
        sizebendreport rep = run(a);
        EXPECT_EQ(rep.o.jobslabel, "For 2 SELECTED Jobs");
    }
}

// The chart: without stock columns the four groups, with them one group more a length; the
// checklist follows an empty line under customer switch 15; the print width and font.
TEST_F(sizebendreport_test, ChartTextAndChecklist) {
    releases("1001", {sbrelease("1001-1", "", "", 0)});
    barlist("1001-1", {straight("#5", 3, 960)});
    sbanswers a;
    a.first = a.last = "1";
    a.allreleases = vbYes;
    a.stockcolumns = vbYes;
    a.stock = "20,30,40";
    sizebendreport rep = run(a);
    std::string text = rep.reporttext();
    EXPECT_NE(text.find("--   STOCK 20   --"), std::string::npos);
    EXPECT_NE(text.find("--   STOCK 40   --"), std::string::npos);
    EXPECT_EQ(text.find("ARE THERE ANY SMOOTH DOWELS?"), std::string::npos);
    app.custswitch15 = true;
    text = rep.reporttext();
    const std::vector<std::string> lines = split_file_lines(text);
    ASSERT_GE(lines.size(), 8u);
    const std::string blanks = "    ________ YES        ________ NO";
    const std::size_t n = lines.back().empty() ? lines.size() - 1 : lines.size();
    EXPECT_EQ(lines[n - 8], "");
    EXPECT_EQ(lines[n - 7], "ARE THERE ANY SMOOTH DOWELS?" + blanks);
    EXPECT_EQ(lines[n - 6], "CHECK ALL 4'-0\" & 2'-0\" REBAR TO ASSURE THEY ARE NOT 40'-0\" & 20'-0\" LENGTHS OF BARS." + blanks);
    EXPECT_EQ(lines[n - 1],
              "DOUBLE CHECK THE SQUARE FOOTAGE OF THE ASSUMED WEIGHT TO THE WEIGHT OF THE PRINTOUT." + blanks);
    struct row {
        bool stock;
        int count;
        int columns;
        float font;
    };
    for (const row& r : std::vector<row>{{false, 0, 95, 10.5f}, {true, 0, 95, 8.5f}, {true, 3, 155, 8.5f}}) {
        sizebend_options o;
        o.showstockcolumns = r.stock;
        o.stocklengthcount = r.count;
        EXPECT_EQ(sizebendprintlayout(o).columns, r.columns);
        EXPECT_EQ(sizebendprintlayout(o).fontsize, r.font);
    }
}

// A whole run: No at the print question leaves the file written and prints nothing; Yes prints
// the chart on the PDF printer, read back as the file's words.
TEST_F(sizebendreport_test, PrintQuestionAndPdf) {
    releases("1001", {sbrelease("1001-1", "", "", 0)});
    barlist("1001-1", {straight("#5", 3, 960), straight("#4", 2, 480)});
    QTemporaryDir folder;
    set_pdf_folder(folder.path().toStdString());
    ASSERT_TRUE(VSPrinter().set_device(talvern_pdf_printer));
    cfg.parmline168 = false;
    int viewed = 0;
    formshowtargets().showviewfilebig = [&viewed] { ++viewed; };
    sbanswers a;
    a.first = a.last = "1";
    a.allreleases = vbYes;
    {
        scripted_dialogs d;
        sbscript(d, a);
        d.expect_message("Click YES below to proceed with:", vbNo);
        runsizebendreport(jobs, {});
    }
    EXPECT_EQ(viewed, 1);
    const std::string file = drive.drive.read_file(cfg.temptxtpath);
    EXPECT_NE(file.find("Totals Chart by Size/Bending Report"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path().toStdString())) << "nothing printed";
    {
        scripted_dialogs d;
        modal_driver driver;
        sbscript(d, a);
        d.expect_message("Click YES below to proceed with:", vbYes);
        driver.expect("frmPrinterdialogbox", [](form& f) { QTest::mouseClick(f.button("cmdOkay"), Qt::LeftButton); });
        d.expect_message("Printed to the PDF file", vbOK, std::string("Talvern PDF"));
        runsizebendreport(jobs, {});
    }
    std::filesystem::path pdf;
    for (const auto& e : std::filesystem::directory_iterator(folder.path().toStdString())) pdf = e.path();
    const pdf_contents read = read_pdf(pdf);
    ASSERT_TRUE(read.ok) << pdf;
    std::string words;
    for (const pdf_word& w : read.words[0]) words += w.text; // the characters are spread one by one
    EXPECT_NE(words.find("TotalsChartbySize/BendingReport"), std::string::npos) << words;
    EXPECT_NE(words.find("STRAIGHT"), std::string::npos) << words;
    release_VSPrinter();
}

} // namespace
} // namespace tlv
