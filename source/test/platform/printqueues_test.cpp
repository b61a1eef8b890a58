// Following a print job the scheduler took, from the states it tells (CUPS's job states): a job
// prints only once it is completed; held, stopped, canceled, aborted, a stopped queue or a job
// the scheduler cannot tell of is a failed print, the job taken out of the queue where it still
// waits; a job waiting behind others or still printing half a minute on asks whether to wait.
#include "platform/printqueues.h"

#include "platform/dialogs.h"
#include "support/fake_queues.h"
#include "support/scripted_dialogs.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

using js = queue_job_state;

TEST(PrintQueues, AJobPrintsOnlyWhenTheSchedulerSaysItPrintsOrPrinted) {
    const struct {
        const char* name;
        std::vector<js> states;
        bool stopped;
        bool ok;
        const char* reason;
        bool cancelled;
    } cases[] = {
        {"completed at once", {js::completed}, false, true, "", false},
        {"pending, processing, completed", {js::pending, js::pending, js::processing, js::completed}, false, true, "", false},
        {"processing, then held: the backend failed as it took the job", {js::processing, js::processing, js::held}, false,
         false, "the print queue holds the job (Printer offline)", true},
        {"stopped", {js::stopped}, false, false, "the print system stopped the job (Printer offline)", true},
        {"canceled elsewhere", {js::pending, js::canceled}, false, false, "the job was cancelled (Printer offline)", false},
        {"aborted", {js::aborted}, false, false, "the print system aborted the job (Printer offline)", false},
        {"waiting in a stopped queue", {js::pending}, true, false, "the print queue is stopped (Printer offline)", true},
        {"the scheduler cannot tell", {js::unknown}, false, false,
         "the print system does not tell whether the job prints (Printer offline)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_clock clock{1000.0, 0.05};
        scripted_dialogs dialogs;
        fake_queues queues;
        queues.states["Shop Tags"] = c.states;
        queues.jobreason = "Printer offline";
        if (c.stopped) queues.stopped.insert("Shop Tags");
        const queue_submission r = printonqueue("Shop Tags", "Tags 8302-1", "%PDF-1.4", 0);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.job, 1);
        EXPECT_EQ(r.reason, c.reason);
        EXPECT_EQ(queues.cancelled, c.cancelled ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

// A job long in printing (a slow printer, a big document) counts only once it is completed, and
// one that then fails (its backend gave up after 8 s, as on a printer switched off) never
// counts, however long it was printing before.
TEST(PrintQueues, AProcessingJobCountsOnlyOnceCompleted) {
    for (const js end : {js::completed, js::held, js::aborted}) {
        SCOPED_TRACE(static_cast<int>(end));
        test_clock clock{1000.0, 0.05};
        scripted_dialogs dialogs;
        fake_queues queues;
        // About 20 s of printing (one poll in each 0.1 s), then the end.
        std::vector<js> states(200, js::processing);
        states.push_back(end);
        queues.states["Shop Tags"] = states;
        const double start = clock.now();
        const queue_submission r = printonqueue("Shop Tags", "", "%PDF", 0);
        EXPECT_EQ(r.ok, end == js::completed) << r.reason;
        EXPECT_GE(clock.now() - start, 19.0) << "followed to its end";
        EXPECT_TRUE(dialogs.shown().empty()) << "no question within the patience";
    }
}

// A queue that refuses the job: the refusal, and nothing followed.
TEST(PrintQueues, ARefusedJobIsNotFollowed) {
    fake_queues queues;
    queues.refusing = {"Shop Tags"};
    const queue_submission r = printonqueue("Shop Tags", "", "%PDF", 0);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.job, 0);
    EXPECT_EQ(r.reason, queues.reason);
    EXPECT_TRUE(queues.polls.empty());
}

// A job waiting behind others, or still printing (the printer is switched off: its backend
// keeps trying to reach it): after the patience the user is asked; Yes waits on (and the job
// then prints), No takes it out of the queue and nothing of it counts.
TEST(PrintQueues, AJobWaitingOrStillPrintingAsksWhetherToWaitOn) {
    const struct {
        js state;
        const char* question;
        const char* takenout;
    } cases[] = {
        {js::pending, "The printout waits in the print queue Office Laser (job 1) behind other jobs: The printer is off.",
         "it was taken out of the queue while it waited (The printer is off)"},
        {js::processing,
         "The printout is still printing on the print queue Office Laser (job 1), not printed yet: The printer is off.",
         "it was taken out of the queue before it printed (The printer is off)"},
    };
    for (const auto& c : cases)
        for (const bool waiton : {true, false}) {
            SCOPED_TRACE(std::string(c.question) + (waiton ? " Yes" : " No"));
            test_clock clock{1000.0, 0.5};
            scripted_dialogs dialogs;
            fake_queues queues;
            queues.jobreason = "The printer is off";
            // About 40 s of it (one poll in each 0.5 s round), then printed.
            std::vector<js> states(80, c.state);
            states.push_back(js::completed);
            queues.states["Office Laser"] = states;
            dialogs.expect_message(std::string(c.question) +
                                       "\r\n\r\nYes: wait on for it.\r\nNo: take it out of the queue; nothing of it "
                                       "is counted as printed.",
                                   waiton ? vbYes : vbNo, std::string("Print Queue Office Laser"), vbYesNo + vbQuestion);
            const queue_submission r = printonqueue("Office Laser", "", "%PDF", 0);
            EXPECT_EQ(dialogs.remaining(), 0u);
            EXPECT_EQ(dialogs.shown().size(), 1u) << "asked once: Yes waits another half minute";
            EXPECT_EQ(r.ok, waiton);
            EXPECT_EQ(queues.cancelled, waiton ? std::vector<int>{} : std::vector<int>{1});
            if (!waiton) {
                EXPECT_EQ(r.reason, c.takenout);
            }
        }
}

} // namespace
} // namespace tlv
