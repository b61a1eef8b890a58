// The print path on a real scheduler of the test's own (a private cupsd; skipped, saying so,
// where cupsd is not installed or cannot print): a working queue completes the job, and only
// that is a print. A backend that fails 8 s (of the test's quickened clock) after it took the
// job, a stopped queue, a backend that never finishes and a printer switched off (its backend
// trying to reach it, the job printing for good) are not: the first two are failed prints with
// the scheduler's words, the last two ask after half a minute whether to wait on, and No takes
// them out of the queue. Nothing is left to print later.
#include "platform/printqueues.h"

#include "platform/dialogs.h"
#include "support/cups_scheduler.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace tlv {
namespace {

using printer = cups_scheduler::printer;

TEST(CupsQueues, OnlyAJobTheSchedulerPrintsCountsAndTheOthersLeaveTheQueue) {
    cups_scheduler cups;
    if (!cups.ok()) GTEST_SKIP() << "no private CUPS scheduler: " << cups.why();
    ASSERT_TRUE(cups.addqueue("Working", printer::prints));
    ASSERT_TRUE(cups.addqueue("Failing", printer::fails));
    ASSERT_TRUE(cups.addqueue("Paused", printer::prints));
    ASSERT_TRUE(cups.stopqueue("Paused"));
    ASSERT_TRUE(cups.addqueue("Hanging", printer::hangs));
    ASSERT_TRUE(cups.addqueue("Switched_Off", printer::switchedoff));
    paced_clock clock{10};
    scripted_dialogs dialogs;
    const std::string pdf = "%PDF-1.4\n1 0 obj << >> endobj\ntrailer << >>\n%%EOF\n";

    const queue_submission printed = printonqueue("Working", "Tags 8302-1", pdf, 0);
    EXPECT_TRUE(printed.ok) << printed.reason;
    EXPECT_GT(printed.job, 0);

    const double start = clock.now();
    const queue_submission failed = printonqueue("Failing", "Tags 8302-1", pdf, 0);
    EXPECT_FALSE(failed.ok);
    EXPECT_GT(failed.job, 0) << "the scheduler took it";
    EXPECT_GE(clock.now() - start, 5.0) << "it failed well after it was printing";
    EXPECT_TRUE(failed.reason.starts_with("the print queue holds the job") ||
                failed.reason.starts_with("the print queue is stopped"))
        << failed.reason;

    const queue_submission paused = printonqueue("Paused", "Bar List 8302-1", pdf, 0);
    EXPECT_FALSE(paused.ok);
    EXPECT_NE(paused.reason.find("the print queue is stopped"), std::string::npos) << paused.reason;

    for (const char* queue : {"Hanging", "Switched_Off"}) {
        SCOPED_TRACE(queue);
        dialogs.expect_message("The printout is still printing on the print queue " + std::string(queue), vbNo,
                               "Print Queue " + std::string(queue), vbYesNo + vbQuestion);
        const queue_submission r = printonqueue(queue, "Tags 8302-1", pdf, 0);
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.reason.starts_with("it was taken out of the queue before it printed")) << r.reason;
    }

    // None of the jobs not printed is left to print later.
    EXPECT_EQ(cups.unfinished(), "");
    EXPECT_EQ(dialogs.shown().size(), 2u);
}

} // namespace
} // namespace tlv
