/*
 * Checks that pauseseconds waits its time and handles events meanwhile. The first three tests run
 * on a test_clock made with a start time and a step, and the last waits in real time on a Qt
 * timer.
 */
#include "common/wait.h"

#include "platform/clock.h"
#include "support/test_clock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tlv;

TEST(Pauseseconds, ZeroOrLessProcessesNoEvents) {
    test_clock tc;
    for (float s : {0.0f, -1.0f, -0.001f}) pauseseconds(s);
    EXPECT_EQ(tc.rounds(), 0);
}

TEST(Pauseseconds, ProcessesEventsUntilTheTimeHasPassed) {
    // The rounds are the wait divided by the step, rounded up: 2.0 s in steps of 1.5 takes two
    // rounds.
    struct { float seconds; double step; int rounds; } cases[] = {
        {0.5f, 0.125, 4}, {1.0f, 0.25, 4}, {0.05f, 0.125, 1}, {2.0f, 1.5, 2}};
    for (auto c : cases) {
        test_clock tc(100.0, c.step);
        pauseseconds(c.seconds);
        EXPECT_EQ(tc.rounds(), c.rounds) << c.seconds << " s in steps of " << c.step;
        EXPECT_GE(tc.now(), 100.0 + c.seconds);
    }
}

TEST(Pauseseconds, EventsRunInsideTheWait) {
    // With a step of 0, time stands still until the handler moves it.
    test_clock tc(0.0, 0.0);
    int handled = 0;
    tc.on_events = [&] {
        ++handled;
        if (handled == 3) tc.advance(10.0); // the third round brings the time
    };
    pauseseconds(5.0f);
    EXPECT_EQ(handled, 3);
}

TEST(Pauseseconds, RealWaitLastsItsTimeAndTimersFire) {
    bool fired = false;
    QTimer::singleShot(50, [&] { fired = true; });
    QElapsedTimer t;
    t.start();
    pauseseconds(0.2f);
    EXPECT_GE(t.elapsed(), 200);
    EXPECT_TRUE(fired);
}
