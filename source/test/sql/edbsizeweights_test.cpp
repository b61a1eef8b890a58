// The weights by size with the files and with the SQL store (the embedded file, the embedded
// file with file copies, PostgreSQL): a shop's jobs (an imperial job of three releases, a
// metric job of two, each with lines of three sizes, straight and bent, tagged and not, and an
// imperial and a metric estimate) are entered and weighed as the screens do it, then every
// paper that prints weights by size, and the estimates' weights, are read: the Job Weight
// report of each job and of all jobs, the Job Report's size breakdown, each release's Release
// Wt chart, the estimating jobs screen's Tons and the estimating Job Report. Each store gives
// what the files give. The SQL store keeps a release's totals row alone: the rows by size are
// worked out from the releases' bar lists, and what cannot be worked out is said on the paper.
#include "app/prefapply.h"
#include "app/startuptables.h"
#include "bending/linelength.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/files.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobreports/jobreport.h"
#include "jobreports/jobweightrun.h"
#include "jobs/frmjobmaster.h"
#include "records/jobline.h"
#include "releases/frmrelmaster.h"
#include "releases/rellinks.h"
#include "sql/edbconnect.h"
#include "sql/edbcreate.h"
#include "sql/edbtwin.h"
#include "store/barlistfile.h"
#include "store/jobmasfile.h"
#include "store/jobtotals.h"
#include "store/materialfile.h"
#include "store/parmsfile.h"
#include "store/releasefile.h"
#include "support/pg_cluster.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "weights/totalsengine.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace tlv::test {
// A namespace of its own: the tests are compiled several files to a unit.
namespace edbsizeweights {

enum class store_kind { files, sqlite, sqlitecopies, postgres };

std::ostream& operator<<(std::ostream& os, store_kind k) {
    switch (k) {
    case store_kind::files: return os << "Files";
    case store_kind::sqlite: return os << "SQLite";
    case store_kind::sqlitecopies: return os << "SQLiteWithFileCopies";
    case store_kind::postgres: return os << "PostgreSQL";
    }
    return os;
}

std::string store_name(const ::testing::TestParamInfo<store_kind>& info) {
    std::ostringstream os;
    os << info.param;
    return os.str();
}

// A line of a list: its dimensions by letter (A, B, ... as the grid's letters), a straight
// bar's length, and whether its tags were printed (shipped).
struct shopbar {
    std::int32_t qty;
    const char* size;
    const char* type;
    const char* mark;
    std::vector<std::pair<char, std::int32_t>> dims;
    std::int32_t length = 0;
    bool tagged = false;
};

int dimindex(char letter) { return static_cast<int>(std::string("ABCDEFGJOHKR").find(letter)) + 1; }

// Every bend kind a shop meets: hooks, stirrups, a U, a spiral, a semicircle arc; lengths in
// quarter inches or millimetres.
std::vector<shopbar> releasebars(int release, bool metric) {
    const char* s[3] = {metric ? "10M" : "4", metric ? "15M" : "5", metric ? "20M" : "6"};
    const auto len = [metric](std::int32_t quarters) {
        return metric ? static_cast<std::int32_t>(std::lround(quarters * 6.35)) : quarters;
    };
    const int k = release;
    return {
        {10 + k, s[0], "", "S1", {}, len(960), true},
        {24, s[1], "T1", "T2", {{'A', len(72)}, {'B', len(96 + 4 * k)}, {'C', len(72)}}},
        {6 + k, s[2], "17", "U3", {{'B', len(64)}, {'C', len(104)}, {'D', len(144)}}, 0, k == 1},
        {12, s[1], "1", "H4", {{'A', len(480)}, {'G', len(40)}}, 0, true},
        // Four turns: D counts turns (in feet with imperial lengths).
        {2, s[2], "SP", "SP5", {{'B', len(96)}, {'C', len(24)}, {'D', metric ? 4 : 192}}},
        {8, s[0], "S12", "C6", {{'O', len(40 + 4 * k)}, {'H', len(120)}, {'K', len(80)}}},
        {40, s[2], "", "S7", {}, len(1440 + 48 * k)},
    };
}

std::vector<barline> listof(const std::vector<shopbar>& bars) {
    std::vector<barline> lines(1);
    std::int32_t n = 0;
    for (const shopbar& b : bars) {
        barline l{};
        l.line = ++n;
        l.qty = b.qty;
        l.szgr = b.size;
        l.typ = b.type;
        l.mark = b.mark;
        if (b.tagged) l.fab = "T";
        for (const auto& [letter, v] : b.dims) l.dim[dimindex(letter)] = v;
        l.taglen = b.length;
        bool bad = false;
        if (!isblank(l.typ.str())) calctagcutlen(l, bad, false, 0);
        if (l.cutlen == 0) l.cutlen = l.taglen;
        EXPECT_GT(l.taglen, 0) << b.mark << " " << b.type;
        lines.push_back(l);
    }
    return lines;
}

jobline shopjob(const std::string& number, const std::string& name, bool metric) {
    jobline j{};
    j.Jobnumber = number;
    j.Jobname = name;
    j.customer = "ÖDEGAARD & NNAMDI REINFORCING";
    j.szish = metric ? "H" : "I";
    j.lenim = metric ? "M" : "I";
    return j;
}

relline shoprelease(const std::string& number, const std::string& usage) {
    relline r{};
    r.Releasenumber = number;
    r.Materialusage = usage;
    return r;
}

// Opens the releases screen quietly: no viewer, the chart left in TEMP.TXT.
struct quiet_release_links : release_links {
    bool showtotals20() override { return true; }
    bool showjobmaster() override { return true; }
    bool showbarlist() override { return true; }
};

// What the papers said.
struct papers {
    std::map<std::string, std::string> jobweight;   // job number: its Job Weight report
    std::string alljobs;                            // the all-jobs Job Weight report
    std::string jobreport;                          // the Job Report with the size breakdown
    std::map<std::string, std::string> releasewt;   // release number: its Release Wt chart
    std::map<std::string, std::int32_t> estimates;  // estimate: cell (20, 3) of its job line
    std::map<std::string, std::string> tons;        // estimate: the estimating jobs screen's Tons
    std::string estimatereport;                     // the estimating Job Report
};

const std::vector<jobline>& productionjobs() {
    static const std::vector<jobline> jobs{jobline{}, shopjob("24-2101", "HALLSTATT QUAY WALL, LEVEL3", false),
                                           shopjob("24-2102", "ZÜRICH TRAM DEPOT EXTENSION", true)};
    return jobs;
}
const std::vector<jobline>& estimatejobs() {
    static const std::vector<jobline> jobs{jobline{}, shopjob("E-3101", "RIVERSIDE PARKING GARAGE NO", false),
                                           shopjob("E-3102", "GRAND-PRÉ WATER TREATMENT", true)};
    return jobs;
}
const std::map<std::string, std::vector<relline>>& releasesofjobs() {
    static const std::map<std::string, std::vector<relline>> rels{
        {"24-2101",
         {relline{}, shoprelease("24-2101-1", "FOOTINGS"), shoprelease("24-2101-2", "WALLS LEVEL 1 AND 2 NORTH"),
          shoprelease("24-2101-3", "COLUMNS")}},
        {"24-2102", {relline{}, shoprelease("24-2102-1", "SLAB ON GRADE"), shoprelease("24-2102-2", "PIERS")}},
    };
    return rels;
}

// The Job Report's lines without its page headings (they carry the time of the run).
std::string withoutheadings(const std::string& text) {
    static const std::regex heading(R"(^ \d{1,2}/\d{1,2}/\d{4} \d{1,2}:\d{2} [AP]M.*$)");
    std::string out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!std::regex_match(line.substr(0, line.find('\r')), heading)) out += line + "\n";
    return out;
}

// One shop on one store: the installation a first start writes, the store made as DATABASE
// makes it, the jobs entered and weighed as the screens do, then the papers read. `between`
// runs after the weighing, before the papers (a fault of the day).
class shop {
  public:
    explicit shop(store_kind kind) : kind_(kind) {}
    ~shop() {
        if (frmJobmaster* f = loadedjobmaster()) {
            f->close();
            QApplication::processEvents();
        }
        install_release_links(nullptr);
        install_sql_twin(nullptr);
        reset_all_state();
    }
    shop(const shop&) = delete;
    shop& operator=(const shop&) = delete;

    // False (with the reason) when the store could not be had.
    bool open(std::string& why) {
        reset_all_state();
        fix_system_date(2026, 3, 7);
        need(getparms().ok, why, "the installation's preferences were not read");
        applyparms();
        need(fgetahmaterials().ok, why, "the installation's materials were not read");
        loadsharedtables();
        install_chart_engine();
        app.barlistingmode = true;
        if (kind_ == store_kind::files) return true;
        if (kind_ == store_kind::postgres) {
            pg_ = std::make_unique<pg_cluster>();
            if (!pg_->ok()) {
                why = pg_->why();
                return false;
            }
            drive_.write_file(cfg.miscfolder + "EDBconnectstring.txt", pg_->connect_text() + "\r\n");
        }
        install_sql_twin(&twin_);
        cfg.sqlstore = true;
        cfg.sqldualwrite = kind_ == store_kind::sqlitecopies;
        need(EDBmaketables().empty(), why, "the tables were not made");
        return true;
    }

    // The jobs, releases, bar lists and estimates entered, each list weighed as the bar-list
    // screen does when it closes.
    void enter() {
        std::vector<jobline> master = productionjobs();
        ASSERT_TRUE(fputahjoblst(master));
        for (const auto& [job, rels] : releasesofjobs()) {
            std::vector<relline> list = rels;
            ASSERT_TRUE(fputahrellst(job, list));
            for (std::size_t k = 1; k < rels.size(); ++k) {
                for (std::size_t j = 1; j < master.size(); ++j)
                    if (sametext(master[j].Jobnumber, job)) curjobline = master[j];
                setunitsfromjob();
                currelline = rels[k];
                const std::vector<barline> lines = listof(releasebars(static_cast<int>(k), app.metricmode));
                ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath(rels[k].Releasenumber.str()), lines));
                ASSERT_TRUE(updatejobmastotalsforcurrel());
            }
        }
        estimating(true);
        std::vector<jobline> emaster = estimatejobs();
        ASSERT_TRUE(fputahjoblst(emaster));
        for (std::size_t j = 1; j < emaster.size(); ++j) {
            curjobline = emaster[j];
            setunitsfromjob();
            currelline = relline{};
            const std::vector<barline> lines = listof(releasebars(static_cast<int>(j) + 3, app.metricmode));
            ASSERT_TRUE(fputahbarlstwithheader(barlistfilepath(emaster[j].Jobnumber.str()), lines));
            ASSERT_TRUE(updatejoblinefrombarlst(false));
        }
        estimating(false);
    }

    // The Job Weight report of the job on row `row` of the list, then the all-jobs one, as the
    // jobs screen's button shows them (No to kilograms and to each print question; the boxes
    // given before each).
    static std::vector<std::string> jobweight(std::vector<jobline>& jobs, int row,
                                              const std::function<void(scripted_dialogs&)>& beforejob = {},
                                              const std::function<void(scripted_dialogs&)>& beforeall = {}) {
        std::vector<std::string> viewed;
        jobweight_context c;
        c.jobarray = &jobs;
        c.gridlines = 25;
        c.joblineforgridrow = [](int r) { return r; };
        c.viewtable = [&viewed] { viewed.push_back(readtextfile(cfg.temptxtpath)); };
        scripted_dialogs d;
        if (!sametext(jobs[static_cast<std::size_t>(row)].szish, "I")) d.expect_message("Show Kg rather than Lbs", vbNo);
        if (beforejob) beforejob(d);
        d.expect_message("Click YES below to proceed with:", vbNo, std::string("For Job"));
        if (beforeall) beforeall(d);
        d.expect_message("Click YES below to proceed with:", vbNo, std::string("For ALL Jobs"));
        c.activerow = row;
        cmdJobweight_run(c);
        EXPECT_EQ(viewed.size(), 2u);
        viewed.resize(2);
        return viewed;
    }

    // Every paper, read as the screens print them (No to each print question and to kilograms).
    papers read() {
        papers p;
        std::vector<jobline> jobs(2);
        EXPECT_TRUE(fgetahjoblst(jobs));
        for (std::size_t k = 1; k < jobs.size(); ++k) {
            const std::vector<std::string> viewed = jobweight(jobs, static_cast<int>(k));
            p.jobweight[trimvalue(jobs[k].Jobnumber)] = viewed[0];
            p.alljobs = viewed[1];
        }

        std::string datestart, dateend, phonestart, phoneend;
        jobreport_context context;
        context.jobarray = &jobs;
        context.jobrepdatestart = &datestart;
        context.jobrepdateend = &dateend;
        context.jobrepphonestart = &phonestart;
        context.jobrepphoneend = &phoneend;
        {
            scripted_dialogs quiet;
            jobreport report(context);
            report.o.jobrepstartline = 1;
            report.o.jobrependline = static_cast<int>(jobs.size()) - 1;
            report.o.jobrepshowreleases = report.o.jobreprelpass = true;
            report.o.jobrepsizebreakdown = true;
            p.jobreport = withoutheadings(report.jobrepbody());
        }

        quiet_release_links links;
        install_release_links(&links);
        for (std::size_t j = 1; j < jobs.size(); ++j) {
            curjobline = jobs[j];
            setunitsfromjob();
            frmRelmaster screen;
            screen.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&screen));
            const auto& rels = releasesofjobs().at(trimvalue(jobs[j].Jobnumber));
            for (std::size_t k = 1; k < rels.size(); ++k) {
                scripted_dialogs d;
                d.expect_message("Click YES below to proceed with:", vbNo);
                screen.grid().setactivecell(static_cast<int>(k), 4);
                screen.cmdTotalweight_Click();
                p.releasewt[trimvalue(rels[k].Releasenumber)] = readtextfile(cfg.temptxtpath);
            }
            screen.hide();
        }
        install_release_links(nullptr);

        estimating(true);
        std::vector<jobline> estimates(2);
        EXPECT_TRUE(fgetahjoblst(estimates));
        for (std::size_t k = 1; k < estimates.size(); ++k)
            p.estimates[trimvalue(estimates[k].Jobnumber)] = estimates[k].jobtotals(20, 3);
        show_frmJobmaster();
        if (frmJobmaster* screen = loadedjobmaster()) {
            for (int row = 1; row < static_cast<int>(estimates.size()); ++row)
                p.tons[trimvalue(screen->grid().text(row, 1))] = trimvalue(screen->grid().text(row, 8));
            screen->close();
            QApplication::processEvents();
        } else {
            ADD_FAILURE() << "the estimating jobs screen did not open";
        }
        context.jobarray = &estimates;
        {
            scripted_dialogs quiet;
            jobreport report(context);
            report.o.jobrepstartline = 1;
            report.o.jobrependline = static_cast<int>(estimates.size()) - 1;
            report.o.jobrepshowtons = report.o.jobreptenths = true;
            p.estimatereport = withoutheadings(report.jobrepbody());
        }
        estimating(false);
        return p;
    }

    edb_twin& twin() { return twin_; }
    temp_drive& drive() { return drive_; }
    pg_cluster* pg() { return pg_.get(); }

  private:
    static void estimating(bool on) {
        app.estimatingmode = on;
        app.barlistingmode = !on;
        app.detailingmode = false;
    }
    static bool need(bool ok, std::string& why, const char* text) {
        if (!ok) why = text;
        return ok;
    }

    store_kind kind_;
    temp_drive drive_{"C", temp_drive::fill::install};
    edb_twin twin_;
    std::unique_ptr<pg_cluster> pg_;
};

// The rows of a Job Weight chart: each size line (label and five figures as printed), the
// lines between the heading's rule and the notes that stand above a rule.
std::vector<std::string> chartrows(const std::string& text) {
    std::vector<std::string> lines, rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find('\r')));
    const auto rule = [](const std::string& l) { return !l.empty() && l.find_first_not_of('_') == std::string::npos; };
    for (std::size_t i = 6; i + 1 < lines.size(); ++i)
        if (rule(lines[i + 1]) && !rule(lines[i])) rows.push_back(lines[i]);
    return rows;
}

// The figure of a chart row in one column (1 shipped straight ... 4 unshipped bent, 5 total).
long figure(const std::string& row, int column) {
    const std::string cell = trimvalue(column == 5 ? row.substr(46) : row.substr(static_cast<std::size_t>(9 * column), 9));
    return cell.empty() ? 0 : std::stol(cell);
}

// A paper's lines run together (its notes are broken into lines of its width).
std::string flat(const std::string& text) { return replaceall(text, "\r\n", " "); }

class EdbSizeWeights : public ::testing::TestWithParam<store_kind> {};

TEST_P(EdbSizeWeights, EveryPaperByWeightGivesWhatTheFilesGive) {
    papers files;
    {
        shop reference(store_kind::files);
        std::string why;
        ASSERT_TRUE(reference.open(why)) << why;
        reference.enter();
        files = reference.read();
    }
    // The files' figures: each job's rows by size add up to its total row, the three sizes
    // are there, a release's chart is its own, and the estimates have their weights.
    ASSERT_EQ(files.jobweight.size(), 2u);
    for (const auto& [job, text] : files.jobweight) {
        SCOPED_TRACE(job);
        const std::vector<std::string> rows = chartrows(text);
        ASSERT_GE(rows.size(), 4u) << text;
        EXPECT_EQ(rows[0].substr(0, 5), "Total") << text;
        for (int column = 1; column <= 5; ++column) {
            long sum = 0;
            for (std::size_t r = 1; r < rows.size(); ++r) sum += figure(rows[r], column);
            EXPECT_EQ(sum, figure(rows[0], column)) << "column " << column << "\n" << text;
        }
        EXPECT_EQ(rows.size(), 4u) << "the total and three sizes\n" << text;
        EXPECT_EQ(text.find("Release "), std::string::npos) << "no note with the files\n" << text;
    }
    EXPECT_NE(files.jobreport.find("** JOB 24-2101 **"), std::string::npos) << files.jobreport;
    EXPECT_NE(files.jobreport.find("** JOB 24-2102 **"), std::string::npos) << files.jobreport;
    EXPECT_EQ(files.releasewt.size(), 5u);
    ASSERT_EQ(files.estimates.size(), 2u);
    for (const auto& [job, pounds] : files.estimates) EXPECT_GT(pounds, 1000) << job;
    for (const auto& [job, tons] : files.tons) EXPECT_FALSE(tons.empty()) << job;

    if (GetParam() == store_kind::files) return;
    shop store(GetParam());
    std::string why;
    if (!store.open(why)) GTEST_SKIP() << why;
    store.enter();
    const papers got = store.read();
    for (const auto& [job, text] : files.jobweight) EXPECT_EQ(got.jobweight.at(job), text) << job;
    EXPECT_EQ(got.alljobs, files.alljobs);
    EXPECT_EQ(got.jobreport, files.jobreport);
    for (const auto& [release, text] : files.releasewt) EXPECT_EQ(got.releasewt.at(release), text) << release;
    EXPECT_EQ(got.estimates, files.estimates);
    EXPECT_EQ(got.tons, files.tons);
    EXPECT_EQ(got.estimatereport, files.estimatereport);
}

// The SQL store's faults of a day: a bar list changed in the store without the weighing (its
// stored weight is no longer its list's), and a store out of reach. The papers say each; no
// figure is left as a silent 0.
class EdbSizeWeightsFaults : public ::testing::TestWithParam<store_kind> {};

TEST_P(EdbSizeWeightsFaults, APaperSaysWhatItCouldNotWorkOut) {
    shop store(GetParam());
    std::string why;
    if (!store.open(why)) GTEST_SKIP() << why;
    store.enter();
    std::vector<jobline> jobs(2);
    ASSERT_TRUE(fgetahjoblst(jobs));
    ASSERT_EQ(trimvalue(jobs[1].Jobnumber), "24-2101");
    std::vector<relline> rels(2);
    ASSERT_TRUE(fgetahrellst("24-2101", rels));
    ASSERT_EQ(rels.size(), 4u);
    std::int64_t stored = 0;
    for (int c = 1; c <= 4; ++c) stored += rels[2].reltotals(20, c);

    // Ten more #4 bars on release 2, in the store only.
    curjobline = jobs[1];
    setunitsfromjob();
    std::vector<barline> lines = listof(releasebars(2, false));
    lines.push_back(lines[1]);
    lines.back().line = static_cast<std::int32_t>(lines.size()) - 1;
    lines.back().mark = "S8";
    lines.back().fab = "";
    ASSERT_TRUE(store.twin().EDBfputahbarlst("24-2101-2", lines));
    std::vector<std::string> papers = shop::jobweight(jobs, 1);
    const std::string note = "Release 24-2101-2: the weights by size are its bar list's, ";
    EXPECT_NE(flat(papers[0]).find(note), std::string::npos) << papers[0];
    EXPECT_NE(flat(papers[0]).find("its stored weight is " + std::to_string(stored) + " lb."), std::string::npos)
        << papers[0];
    EXPECT_NE(flat(papers[1]).find(note), std::string::npos) << "the all-jobs table says it too\n" << papers[1];
    const std::vector<std::string> rows = chartrows(papers[0]);
    ASSERT_EQ(rows.size(), 4u) << papers[0];
    EXPECT_EQ(trimvalue(rows[0].substr(0, 8)), "Total");
    long total = 0;
    for (const int c : {1, 2, 3, 4}) total += static_cast<long>(jobs[1].jobtotals(20, c));
    EXPECT_EQ(figure(rows[0], 5), total) << "the total is the stored one";

    // The store out of reach (the server gone: no box of the reads, the paper says it; the
    // embedded file damaged on the drive: each read's box, No): the job's rows by size cannot
    // be read, and the table keeps the totals read before.
    std::function<void(scripted_dialogs&)> beforejob, beforeall;
    if (GetParam() == store_kind::postgres) {
        ASSERT_TRUE(store.pg()->stop_immediate());
    } else {
        std::fstream file(store.drive().path("C:\\TALVERN\\DATA\\TALVERNEDB.DB"),
                          std::ios::in | std::ios::out | std::ios::binary);
        ASSERT_TRUE(file.is_open());
        file.write(std::string(100, 'x').data(), 100);
        const auto failedreads = [](int n) {
            return [n](scripted_dialogs& d) {
                for (int k = 0; k < n; ++k) d.expect_message("Error during EDBfgetahrellst. Continue anyway?", vbNo);
            };
        };
        beforejob = failedreads(1);
        beforeall = failedreads(1); // every job's releases in one read
    }
    papers = shop::jobweight(jobs, 1, beforejob, beforeall);
    EXPECT_NE(flat(papers[0]).find("Job 24-2101: no weights by size, its releases could not be read:"), std::string::npos)
        << papers[0];
    EXPECT_EQ(chartrows(papers[0]).size(), 1u) << "the total row alone\n" << papers[0];
    EXPECT_NE(flat(papers[1]).find("No weights by size: the releases could not be read:"), std::string::npos)
        << papers[1];
    EXPECT_EQ(chartrows(papers[1]).size(), 1u) << "the total row alone\n" << papers[1];
}

INSTANTIATE_TEST_SUITE_P(Stores, EdbSizeWeightsFaults, ::testing::Values(store_kind::sqlite, store_kind::postgres),
                         store_name);

INSTANTIATE_TEST_SUITE_P(Stores, EdbSizeWeights,
                         ::testing::Values(store_kind::files, store_kind::sqlite, store_kind::sqlitecopies,
                                           store_kind::postgres),
                         store_name);

} // namespace edbsizeweights
} // namespace tlv::test
