// Two workstations on one drive take every counter at once: the order numbers, the running
// bar-list numbers, the accounting export numbers of invoices, the shipper numbers, the tag
// counts and a job's load numbers. Each workstation is its own process; no number is handed
// out twice and every store ends at the start plus all that was taken.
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
#include "store/jobmasfile.h"
#include "store/lastused.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/textlines.h"
#include "support/processes.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "support/test_clock.h"
#include "tags/tagcount.h"
#include "tags/tagrun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tlv::test {
namespace {

constexpr int takes = 25; // of each counter, by each workstation
constexpr int workstations = 2;

class counters_test : public ::testing::Test {
  protected:
    temp_drive drive{"C", temp_drive::fill::install};
    test_clock clock;
    scripted_dialogs dialogs;

    counters_test() {
        reset_all_state();
        cfg.datadrive = "C:";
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
        std::vector<jobline> jobs(2);
        jobs[1].Jobnumber = "6501";
        jobs[1].Jobname = "HALLSTATT QUAY WALL";
        jobs[1].highestloadnumber = 3;
        EXPECT_TRUE(fputahjoblst(jobs));
    }
    ~counters_test() override { reset_all_state(); }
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

TEST_F(counters_test, TwoWorkstationsTakingEveryCounterAtOnceAreNeverHandedOneNumberTwice) {
    std::vector<std::filesystem::path> results;
    for (int i = 0; i < workstations; ++i) results.push_back(drive.folder() / ("taken" + std::to_string(i) + ".txt"));
    const std::vector<int> statuses = run_at_once(workstations, [&](int i) {
        std::ofstream out(results[static_cast<std::size_t>(i)]);
        out << takeall() << "dialogs " << dialogs.shown().size() << "\n";
        return 0;
    });
    EXPECT_EQ(statuses, std::vector<int>(workstations, 0));

    std::map<std::string, std::multiset<std::string>> taken;
    for (const auto& file : results) {
        std::ifstream in(file);
        std::string counter, number;
        while (in >> counter >> number) {
            if (counter == "dialogs") EXPECT_EQ(number, "0") << "a workstation was asked something";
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

} // namespace
} // namespace tlv::test
