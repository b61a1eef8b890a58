// The Job Weight report on fixture jobs: the unit question by size mode, the kilogram figures
// and labels, the all-jobs table and its 64-bit sums, the print answer under the customer
// switch, and the active row.
#include "jobreports/jobweightrun.h"

#include "barlist/line_fixture.h"
#include "common/files.h"
#include "common/formshow.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "store/custswitches.h"
#include "store/letterheads.h"
#include "store/wholefile.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

jobline jwjob(const std::string& number, const std::string& szish) {
    jobline j{};
    j.Jobnumber = number;
    j.Jobname = "NAME";
    j.szish = szish;
    j.lenim = szish == "I" ? "I" : "M";
    return j;
}

class jobweightrun_test : public ::testing::Test {
protected:
    test::sound_drive drive;
    std::vector<jobline> jobs{1};
    jobweight_context c;
    std::vector<std::string> viewed; // the file each time the viewer was shown

    jobweightrun_test() {
        reset_all_state();
        makefolder("C:\\TALVERN\\SYSTEM\\misc");
        jobs.push_back(jwjob("1001", "I"));
        jobs.push_back(jwjob("1002", "S"));
        jobs[1].jobtotals(20, 1) = 1000;
        jobs[1].jobtotals(2, 1) = 1000;
        jobs[2].jobtotals(20, 3) = 500;
        jobs[2].jobtotals(12, 3) = 500;
        c.jobarray = &jobs;
        c.activerow = 1;
        c.gridlines = 25;
        c.joblineforgridrow = [](int row) { return row; };
        c.viewtable = [this] { viewed.push_back(read_file_text(cfg.temptxtpath)); };
    }
    ~jobweightrun_test() override { reset_all_state(); }

    static std::string read_file_text(const std::string& path) {
        std::string bytes;
        readfilebytes(path, bytes);
        return bytes;
    }
};

// An imperial job asks nothing and shows pounds; then the all-jobs table follows.
TEST_F(jobweightrun_test, ImperialJobInPounds) {
    scripted_dialogs d;
    d.expect_message("Click YES below to proceed with:", vbNo, std::string("For Job 1001"));
    d.expect_message("Click YES below to proceed with:", vbNo, std::string("For ALL Jobs"));
    cmdJobweight_run(c);
    ASSERT_EQ(viewed.size(), 2u);
    EXPECT_NE(viewed[0].find("NOTE: All figures are LBS"), std::string::npos);
    EXPECT_NE(viewed[0].find("Job 1001  NAME"), std::string::npos);
    EXPECT_NE(viewed[1].find("**** ALL JOBS **** TOTALS FOLLOW"), std::string::npos);
    EXPECT_NE(viewed[1].find("     500"), std::string::npos) << "the other job's weight is summed";
}

// A soft-metric job, Yes: 0.4536 x pounds rounded, row 2 labelled 10 and row 12 57; with the
// customer switch a No at the print question skips the all-jobs table.
TEST_F(jobweightrun_test, SoftMetricKilogramsAndTheCustomerSwitch) {
    c.activerow = 2;
    jobs[2].jobtotals(2, 1) = 1001;
    jobs[2].jobtotals(20, 1) = 1001;
    comptable(5, 1) = "Oske Rebar";
    jobs[2].companyindex = 5;
    scripted_dialogs d;
    d.expect_message("Show Kg rather than Lbs", vbYes, std::string("Job Weight Report"));
    d.expect_message("Click YES below to proceed with:", vbNo);
    cmdJobweight_run(c);
    ASSERT_EQ(viewed.size(), 1u);
    const std::vector<std::string> lines = split_file_lines(viewed[0]);
    bool row2 = false, row12 = false;
    for (const std::string& l : lines) {
        if (l.rfind("10 ", 0) == 0) row2 = l.find("     454") != std::string::npos; // 1001 x 0.4536 = 454.05
        if (l.rfind("57 ", 0) == 0) row12 = l.find("     227") != std::string::npos; // 500 x 0.4536 = 226.8
    }
    EXPECT_TRUE(row2) << viewed[0];
    EXPECT_TRUE(row12) << viewed[0];
}

// A hard-metric job's labels; a job of all 0 rows gives the heading alone.
TEST_F(jobweightrun_test, HardMetricLabelsAndEmptyTable) {
    EXPECT_NE(jobweightreporttext(weighttotals{}, "T", true, false).find("SIZE"), std::string::npos);
    EXPECT_EQ(split_file_lines(jobweightreporttext(weighttotals{}, "T", true, false)).size(), 6u);
    weighttotals t{};
    const int rows[] = {3, 4, 6, 7, 9, 10, 11, 12};
    const char* labels[] = {"10", "15", "20", "25", "30", "35", "45", "55"};
    for (int r : rows) t(r, 1) = 100;
    const std::vector<std::string> lines = split_file_lines(jobweightreporttext(t, "T", true, true));
    std::vector<std::string> seen;
    for (const std::string& l : lines)
        if (l.size() == 55 && l.find("     100") != std::string::npos) seen.push_back(trimvalue(l.substr(0, 8)));
    EXPECT_EQ(seen, std::vector<std::string>(std::begin(labels), std::end(labels)));
}

// The all-jobs sums pass the 32-bit range exactly; the hard-metric labels need every job in H.
TEST_F(jobweightrun_test, AllJobsSumsAre64Bit) {
    jobs[1].jobtotals(20, 1) = 2'000'000'000;
    jobs[2].jobtotals(20, 1) = 2'000'000'000;
    EXPECT_EQ(alljobstotals(jobs)(20, 1), 4'000'001'000 - 1000);
    EXPECT_FALSE(allhardmetricjobs(jobs));
    jobs[1].szish = "h";
    jobs[2].szish = "H";
    EXPECT_TRUE(allhardmetricjobs(jobs));
}

// An active row past the screen's lines does nothing; a blank job says so.
TEST_F(jobweightrun_test, ActiveRowAndBlankJob) {
    c.activerow = 26;
    {
        scripted_dialogs d;
        cmdJobweight_run(c);
        EXPECT_TRUE(d.shown().empty());
    }
    jobs.push_back(jobline{});
    c.activerow = 3;
    {
        scripted_dialogs d;
        d.expect_message("No Job selected -- Please click on a job", vbOK);
        cmdJobweight_run(c);
    }
    EXPECT_TRUE(viewed.empty());
}

// In estimating mode the estimate's totals chart is shown instead: no unit question, no tables.
TEST_F(jobweightrun_test, EstimatingShowsTheEstimatesChart) {
    app.barlistingmode = false;
    app.estimatingmode = true;
    makefolder("C:\\TALVERN\\DATA\\ESTIMATE");
    jobs[1].szish = "S";
    std::string title;
    formshowtargets().showviewfilebig = [&title] { title = viewfile.viewfiletitle; };
    scripted_dialogs d;
    cmdJobweight_run(c);
    EXPECT_EQ(title, "Estimating Totals Chart");
    EXPECT_TRUE(viewed.empty()) << "no weight table";
    EXPECT_TRUE(d.shown().empty()) << "no question";
}

} // namespace
} // namespace tlv
