// The weights of jobs with the files and with the SQL store (the embedded file, PostgreSQL):
// after the totals update of each job's releases, the job list, the jobs screen's Shpd and Unsh
// and the Job Report's TONS give the same figures. The store's job rows hold no weights: each
// job's are its releases' rows, an estimate release left out.
#include "jobreports/jobreport.h"
#include "jobs/frmjobmaster.h"

#include "common/files.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "records/jobline.h"
#include "sql/edbconnect.h"
#include "sql/edbcreate.h"
#include "sql/edbtwin.h"
#include "store/jobmasfile.h"
#include "store/jobtotals.h"
#include "store/releasefile.h"
#include "support/pg_cluster.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace tlv::test {
namespace {

enum class store_kind { files, sqlite, postgres };

std::ostream& operator<<(std::ostream& os, store_kind k) {
    return os << (k == store_kind::files ? "Files" : k == store_kind::sqlite ? "SQLite" : "PostgreSQL");
}

std::string store_name(const ::testing::TestParamInfo<store_kind>& info) {
    std::ostringstream os;
    os << info.param;
    return os.str();
}

jobline job(const std::string& number, const std::string& name, const char* units) {
    jobline j{};
    j.Jobnumber = number;
    j.Jobname = name;
    j.customer = "ÖDEGAARD & NNAMDI REINFORCING";
    j.szish = units;
    j.lenim = std::string(units) == "H" ? "M" : "I";
    return j;
}

// A release with its row-20 totals: shipped straight, shipped bent, unshipped straight,
// unshipped bent (pounds).
relline release(const std::string& number, int ss, int sb, int us, int ub) {
    relline r{};
    r.Releasenumber = number;
    r.Materialusage = "FOOTINGS";
    r.reltotals(20, 1) = ss;
    r.reltotals(20, 2) = sb;
    r.reltotals(20, 3) = us;
    r.reltotals(20, 4) = ub;
    return r;
}

class EdbJobWeights : public ::testing::TestWithParam<store_kind> {
  protected:
    temp_drive drive{"C", temp_drive::fill::install};
    scripted_dialogs dialogs;
    edb_twin twin;
    std::unique_ptr<pg_cluster> pg;

    void SetUp() override {
        reset_all_state();
        cfg.datadrive = "C:";
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
        app.barlistingmode = true;
        if (GetParam() != store_kind::files) {
            if (GetParam() == store_kind::postgres) {
                pg = std::make_unique<pg_cluster>();
                if (!pg->ok()) GTEST_SKIP() << pg->why();
                drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\EDBconnectstring.txt", pg->connect_text() + "\r\n");
            }
            install_sql_twin(&twin);
            cfg.sqlstore = true;
            ASSERT_EQ(EDBmaketables(), "");
        }
    }
    void TearDown() override {
        if (frmJobmaster* f = loadedjobmaster()) {
            f->close();
            QApplication::processEvents();
        }
        install_sql_twin(nullptr);
        reset_all_state();
    }
};

TEST_P(EdbJobWeights, TheJobsScreenAndTheJobReportGiveTheSameWeightsOnEveryStore) {
    // 468 lb unshipped; 200 lb shipped and 248 lb unshipped over two releases; a metric job of
    // 401 lb shipped, with an estimate release that no job total counts; and a job of no release.
    const std::vector<jobline> jobs{jobline{}, job("24-1101", "HALLSTATT QUAY WALL, LEVEL 3", "I"),
                                    job("24-1102", "RIVERSIDE PARKING GARAGE NO", "I"),
                                    job("24-1103", "ZÜRICH TRAM DEPOT EXTENSION", "H"), job("24-1104", "EMPTY", "I")};
    std::vector<jobline> master = jobs;
    ASSERT_TRUE(fputahjoblst(master));
    std::vector<std::vector<relline>> releases{
        {relline{}, release("24-1101-1", 0, 0, 300, 168)},
        {relline{}, release("24-1102-1", 200, 0, 0, 0), release("24-1102-2", 0, 0, 0, 248)},
        {relline{}, release("24-1103-1", 0, 401, 0, 0), release("24-1103-EST", 9000, 9000, 9000, 9000)},
    };
    for (std::size_t k = 0; k < releases.size(); ++k) {
        ASSERT_TRUE(fputahrellst(jobs[k + 1].Jobnumber.str(), releases[k]));
        // The totals update after an edited release row.
        curjobline = jobs[k + 1];
        ASSERT_TRUE(updatejobmastotalsfromrels());
    }

    std::vector<jobline> list(2);
    ASSERT_TRUE(fgetahjoblst(list));
    ASSERT_EQ(list.size(), jobs.size());
    struct weight {
        int shipped, unshipped;  // pounds of row 20
        const char* shpd;        // the jobs screen's cells, in tons
        const char* unsh;
        const char* tons;        // the Job Report's TONS, in tenths
    };
    const weight expected[] = {{0, 468, "", "1", ".2"}, {200, 248, "1", "1", ".2"}, {401, 0, "1", "", ".2"},
                               {0, 0, "", "", ".0"}};
    for (std::size_t k = 1; k < list.size(); ++k) {
        SCOPED_TRACE(list[k].Jobnumber.str());
        const weight& w = expected[k - 1];
        EXPECT_EQ(list[k].jobtotals(20, 1) + list[k].jobtotals(20, 2), w.shipped);
        EXPECT_EQ(list[k].jobtotals(20, 3) + list[k].jobtotals(20, 4), w.unshipped);
    }

    if (GetParam() != store_kind::files) {
        // A bar list's header names its job with the same weights (the job lines of printouts).
        jobline header{};
        relline rel{};
        ASSERT_TRUE(twin.EDBfgetahbarlstheaderonly("C:\\TALVERN\\DATA\\BARLISTS\\24-1102-2.DAT", header, rel));
        EXPECT_EQ(header.Jobnumber.str().substr(0, 7), "24-1102");
        EXPECT_EQ(header.jobtotals(20, 1), 200);
        EXPECT_EQ(header.jobtotals(20, 4), 248);
    }

    show_frmJobmaster();
    frmJobmaster* screen = loadedjobmaster();
    ASSERT_NE(screen, nullptr);
    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(trimvalue(screen->grid().text(row, 7)), expected[row - 1].shpd);
        EXPECT_EQ(trimvalue(screen->grid().text(row, 8)), expected[row - 1].unsh);
    }

    std::string datestart, dateend, phonestart, phoneend;
    jobreport_context context;
    context.jobarray = &list;
    context.jobrepdatestart = &datestart;
    context.jobrepdateend = &dateend;
    context.jobrepphonestart = &phonestart;
    context.jobrepphoneend = &phoneend;
    jobreport report(context);
    report.o.jobrepstartline = 1;
    report.o.jobrependline = 4;
    report.o.jobrepshowtons = true;
    report.o.jobreptenths = true;
    const std::string text = report.jobrepbody();
    for (std::size_t k = 1; k < list.size(); ++k) {
        const std::string number = list[k].Jobnumber.str();
        SCOPED_TRACE(number);
        const std::size_t at = text.find(" " + trimvalue(number) + " ");
        ASSERT_NE(at, std::string::npos) << text;
        const std::size_t start = text.rfind('\n', at) + 1;
        const std::string line = text.substr(start, text.find('\r', start) - start);
        ASSERT_GE(line.size(), 61u) << line;
        EXPECT_EQ(trimvalue(line.substr(53, 8)), expected[k - 1].tons) << line;
    }
    EXPECT_NE(text.find("TOTALS       .7"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Stores, EdbJobWeights,
                         ::testing::Values(store_kind::files, store_kind::sqlite, store_kind::postgres), store_name);

} // namespace
} // namespace tlv::test
