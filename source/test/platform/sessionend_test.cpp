// The end from outside: each signal that asks the program to end, and the quit the session
// manager sends the application, run the installed end once, on the event loop.
#include "platform/sessionend.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

namespace tlv {
namespace {

TEST(sessionend, EachEndSignalRunsTheEndOnceOnTheEventLoop) {
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(sig));
        int ran = 0;
        ASSERT_TRUE(install_session_end([&] { ++ran; }));
        ASSERT_EQ(std::raise(sig), 0);
        EXPECT_EQ(ran, 0) << "nothing of the end runs in the signal handler";
        EXPECT_TRUE(QTest::qWaitFor([&] { return ran > 0; }, 5000));
        EXPECT_EQ(ran, 1);
        // A second request while the end runs (or after it) starts no second end.
        ASSERT_EQ(std::raise(sig), 0);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(ran, 1);
        remove_session_end();
        struct sigaction now {};
        ASSERT_EQ(sigaction(sig, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << "the signal's own action is back";
    }
}

TEST(sessionend, TheApplicationsQuitRunsTheEndInstead) {
    int ran = 0;
    ASSERT_TRUE(install_session_end([&] { ++ran; }));
    QEvent quit(QEvent::Quit);
    EXPECT_TRUE(QCoreApplication::sendEvent(QCoreApplication::instance(), &quit));
    EXPECT_EQ(ran, 1);
    remove_session_end();
}

} // namespace
} // namespace tlv
