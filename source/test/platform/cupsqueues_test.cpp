// The print path on a real scheduler of the test's own (a private cupsd; skipped, saying so,
// where cupsd is not installed): a queue whose backend fails after it took the job ends the
// job held, a stopped queue keeps it waiting, a working queue completes it. Only that last is
// a print; the other two are failed prints with the scheduler's words, and their jobs are
// taken out of the queue, so nothing prints later.
#include "platform/printqueues.h"

#include "support/cups_scheduler.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace tlv {
namespace {

TEST(CupsQueues, OnlyAJobTheSchedulerPrintsCountsAndTheOthersLeaveTheQueue) {
    cups_scheduler cups;
    if (!cups.ok()) GTEST_SKIP() << "no private CUPS scheduler: " << cups.why();
    ASSERT_TRUE(cups.addqueue("Working", false));
    ASSERT_TRUE(cups.addqueue("Failing", true));
    ASSERT_TRUE(cups.addqueue("Paused", false));
    ASSERT_TRUE(cups.stopqueue("Paused"));
    scripted_dialogs dialogs;
    const std::string pdf = "%PDF-1.4\n1 0 obj << >> endobj\ntrailer << >>\n%%EOF\n";

    const queue_submission printed = printonqueue("Working", "Tags 8302-1", pdf, 0);
    EXPECT_TRUE(printed.ok) << printed.reason;
    EXPECT_GT(printed.job, 0);

    const queue_submission failed = printonqueue("Failing", "Tags 8302-1", pdf, 0);
    EXPECT_FALSE(failed.ok);
    EXPECT_GT(failed.job, 0) << "the scheduler took it";
    EXPECT_NE(failed.reason.find("the print queue holds the job"), std::string::npos) << failed.reason;

    const queue_submission paused = printonqueue("Paused", "Bar List 8302-1", pdf, 0);
    EXPECT_FALSE(paused.ok);
    EXPECT_NE(paused.reason.find("the print queue is stopped"), std::string::npos) << paused.reason;

    // Neither failed job is left to print later.
    EXPECT_EQ(cups.run("lpstat", {"-o"}), "");
    EXPECT_TRUE(dialogs.shown().empty());
}

} // namespace
} // namespace tlv
