// Two workstations on one drive, each its own process and its own user, take every counter at
// once: the order numbers, the running bar-list numbers, the accounting export numbers of
// invoices, the shipper numbers, the tag counts and a job's load numbers; with the files, and
// with the SQL store (the embedded file, PostgreSQL) made as DATABASE makes it. No number is
// handed out twice and every store ends at the start plus all that was taken.
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/printdoc.h"
#include "printing/fvsp.h"
#include "printouts/barlistnumbers.h"
#include "records/jobline.h"
#include "shipping/invoicetable.h"
#include "shipping/shipperrules.h"
#include "sql/edbconnect.h"
#include "sql/edbcreate.h"
#include "sql/edbtwin.h"
#include "sql/edbusers.h"
#include "store/jobmasfile.h"
#include "store/lastused.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/textlines.h"
#include "support/pg_cluster.h"
#include "support/processes.h"
#include "platform/dialogs.h"
#include "support/temp_drive.h"
#include "support/test_clock.h"
#include "tags/tagcount.h"
#include "tags/tagrun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tlv::test {
namespace {

constexpr int takes = 25; // of each counter, by each workstation
constexpr int workstations = 2;
const char* const users[workstations] = {"ADMIN", "BOB"};

enum class store_kind { files, sqlite, postgres };

std::ostream& operator<<(std::ostream& os, store_kind k) {
    return os << (k == store_kind::files ? "Files" : k == store_kind::sqlite ? "SQLite" : "PostgreSQL");
}

std::string store_name(const ::testing::TestParamInfo<store_kind>& info) {
    std::ostringstream os;
    os << info.param;
    return os.str();
}

// The dialogs of a workstation: "the job file is being used" (the other holds the job-master
// lock a moment) is answered Yes, try again; every other box is counted.
class workstation_dialogs : public dialogs {
  public:
    workstation_dialogs() : previous_(&ui()) { install_dialogs(this); }
    ~workstation_dialogs() override { install_dialogs(previous_); }
    workstation_dialogs(const workstation_dialogs&) = delete;
    workstation_dialogs& operator=(const workstation_dialogs&) = delete;
    int message(std::string_view prompt, int, std::string_view) override {
        if (prompt.find("Job File is Being Used by Someone Else") != std::string_view::npos) return vbYes;
        others.emplace_back(prompt);
        return vbCancel;
    }
    std::string input(std::string_view prompt, std::string_view, std::string_view, bool* cancelled) override {
        others.emplace_back(prompt);
        if (cancelled) *cancelled = true;
        return "";
    }
    std::string open_file(std::string_view, std::string_view, std::string_view) override { return ""; }
    std::string save_file(std::string_view, std::string_view, std::string_view) override { return ""; }
    std::string pick_folder(std::string_view, std::string_view) override { return ""; }
    std::vector<std::string> others;

  private:
    dialogs* previous_;
};

class counters_test : public ::testing::TestWithParam<store_kind> {
  protected:
    temp_drive drive{"C", temp_drive::fill::install};
    test_clock clock;
    workstation_dialogs dialogs;
    edb_twin twin;
    std::unique_ptr<pg_cluster> pg;

    void SetUp() override {
        reset_all_state();
        cfg.datadrive = "C:";
        cfg.miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
        EXPECT_TRUE(getparms());
        parmslines.setvaluenumber(540, 7001);
        parmslines.setvaluenumber(37, 120);
        parmslines.setvalue(218, "57");
        EXPECT_TRUE(putparms());
        cfg.nextordernumber = 7001;
        cfg.parmline37 = 120;
        cfg.acctexportnumber = "57";
        cfg.parmline214group = "C:\\EXPORT\\ACCT.CSV";
        drive.write_file("C:\\EXPORT\\ACCT.CSV", "");
        drive.write_file("C:\\TALVERN\\DATA\\shipper\\shiphigh.TXT", "1234\r\n");
        if (GetParam() != store_kind::files) {
            if (GetParam() == store_kind::postgres) {
                pg = std::make_unique<pg_cluster>();
                if (!pg->ok()) GTEST_SKIP() << pg->why();
                drive.write_file("C:\\TALVERN\\SYSTEM\\misc\\EDBconnectstring.txt", pg->connect_text() + "\r\n");
            }
            install_sql_twin(&twin);
            cfg.sqlstore = true;
            ASSERT_EQ(EDBmaketables(), "");
            // As DATABASE leaves the store: ADMIN holds the site's preferences, the counters start
            // from them. The store without file copies locks the job master.
            // BOB's account, as the administrator adds it.
            std::int32_t status = 0;
            EDBusernameaddordelete("BOB", "PW", true, status);
            ASSERT_EQ(status, edb_account_done);
            ASSERT_TRUE(twin.EDBgivesiteparms());
            cfg.locksjobmas = true;
        }
        std::vector<jobline> jobs(2);
        jobs[1].Jobnumber = "6501";
        jobs[1].Jobname = "HALLSTATT QUAY WALL";
        jobs[1].highestloadnumber = 3;
        EXPECT_TRUE(fputahjoblst(jobs));
    }
    void TearDown() override {
        install_sql_twin(nullptr);
        reset_all_state();
    }
};

// One workstation's takes, one line "<counter> <number>" each, in the order taken.
std::string takeall() {
    std::ostringstream out;
    tagrunstate4 = true;
    shiprec rec{};
    rec.shipperno = "1001";
    rec.customer = "ÖDEGAARD & NNAMDI";
    std::vector<invoiceline> lines{invoiceline{}, invoiceline{"", "12", "LB", "5E", "#5 BENT", "0.50", "6.00", ""}};
    for (int k = 0; k < takes; ++k) {
        std::string held;
        std::int32_t order = 0;
        if (takeparmcounter(540,
                            [&order](const std::string& stored) -> std::optional<std::string> {
                                order = to_int32(val(stored));
                                return prefnumbertext(order + 1);
                            },
                            held))
            out << "order " << order << "\n";

        barlistnumbersstart();
        if (const std::optional<std::int16_t> n = barlistnumberforpage()) out << "barlist " << *n << "\n";

        VSPrinter().startdoc();
        invoicetab = invoicetable{};
        invoicetab.handover = true;
        invoicelineblock(rec, lines, 1);
        invoiceexportprinted(true);
        if (invoicetab.exported == 1) out << "invoice " << invoicetab.exportnumber << "\n";
        VSPrinter().discarddoc();

        std::string shipper;
        store_result raised;
        if (claimshippernumber(shipper, true, raised) && raised) out << "shipper " << shipper << "\n";

        if (bumptagcount(1)) out << "tagcounted 1\n";

        std::vector<jobline> jobs;
        std::int16_t load = 0;
        bool stay = false;
        if (changejobmaster("6501", jobs,
                            [&load](jobline& job) {
                                load = static_cast<std::int16_t>(job.highestloadnumber + 1);
                                job.highestloadnumber = load;
                                return true;
                            },
                            stay))
            out << "load " << load << "\n";
    }
    return out.str();
}

TEST_P(counters_test, TwoUsersTakingEveryCounterAtOnceAreNeverHandedOneNumberTwice) {
    std::vector<std::filesystem::path> results;
    for (int i = 0; i < workstations; ++i) results.push_back(drive.folder() / ("taken" + std::to_string(i) + ".txt"));
    const std::vector<int> statuses = run_at_once(workstations, [&](int i) {
        std::ofstream out(results[static_cast<std::size_t>(i)]);
        // The user logs in: with the SQL store the preferences are read from it.
        app.username = users[i];
        if (!getparms()) out << "login failed\n";
        out << takeall();
        for (const std::string& said : dialogs.others) out << "said " << replaceall(replaceall(said, "\r", " "), "\n", " ") << "\n";
        out << "dialogs " << dialogs.others.size() << "\n";
        return 0;
    });
    EXPECT_EQ(statuses, std::vector<int>(workstations, 0));

    std::map<std::string, std::multiset<std::string>> taken;
    for (const auto& file : results) {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t space = line.find(' ');
            const std::string counter = line.substr(0, space);
            const std::string number = space == std::string::npos ? std::string() : line.substr(space + 1);
            if (counter == "dialogs") EXPECT_EQ(number, "0") << "a workstation was asked something";
            else if (counter == "said" || counter == "login") ADD_FAILURE() << line;
            else taken[counter].insert(number);
        }
    }
    const int all = takes * workstations;
    for (const char* counter : {"order", "barlist", "invoice", "shipper", "load"}) {
        SCOPED_TRACE(counter);
        const std::multiset<std::string>& numbers = taken[counter];
        EXPECT_EQ(static_cast<int>(numbers.size()), all);
        for (const std::string& n : numbers) EXPECT_EQ(numbers.count(n), 1u) << n << " was handed out twice";
    }
    EXPECT_EQ(*taken["order"].begin(), "7001");
    EXPECT_EQ(static_cast<int>(taken["tagcounted"].size()), all);

    // Every store holds the start plus what was taken.
    app.username = "BOB";
    EXPECT_TRUE(getparms());
    EXPECT_EQ(trimvalue(parmslines.value(540)), std::to_string(7001 + all));
    EXPECT_EQ(trimvalue(parmslines.value(37)), std::to_string(120 + all));
    EXPECT_EQ(trimvalue(parmslines.value(218)), std::to_string(57 + all));
    EXPECT_EQ(drive.read_file("C:\\TALVERN\\DATA\\shipper\\shiphigh.TXT"), std::to_string(1234 + all) + "\r\n");
    const text_file counts = readtextlines(tagcountfilepath, file_retry::once);
    ASSERT_GE(counts.lines.size(), 2u);
    EXPECT_EQ(counts.lines[1], std::to_string(all));
    std::vector<jobline> jobs;
    ASSERT_TRUE(fgetahjoblst(jobs));
    ASSERT_GE(jobs.size(), 2u);
    EXPECT_EQ(jobs[1].highestloadnumber, 3 + all);
    // The export file holds one line per invoice, each under its own number.
    std::ifstream exported(drive.path("C:\\EXPORT\\ACCT.CSV"));
    std::set<std::string> numbers;
    std::string line;
    int count = 0;
    while (std::getline(exported, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++count;
        numbers.insert(line.substr(line.rfind(',') + 1));
    }
    EXPECT_EQ(count, all);
    EXPECT_EQ(static_cast<int>(numbers.size()), all);
}

INSTANTIATE_TEST_SUITE_P(Stores, counters_test,
                         ::testing::Values(store_kind::files, store_kind::sqlite, store_kind::postgres), store_name);

} // namespace
} // namespace tlv::test
