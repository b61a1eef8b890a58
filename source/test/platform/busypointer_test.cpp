// The busy pointer: the wait cursor while a scope lives, the pointer before it back on every
// way out, nested scopes and an early release.
#include "platform/busypointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace tlv;

namespace {

bool waiting() {
    const QCursor* c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

TEST(BusyPointer, ShownWhileItsScopeLivesAndGoneOnEveryWayOut) {
    {
        busy_pointer busy;
        EXPECT_TRUE(waiting());
        {
            busy_pointer inner;
            EXPECT_TRUE(waiting());
        }
        EXPECT_TRUE(waiting()) << "the outer scope still works";
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    EXPECT_THROW(
        {
            busy_pointer busy;
            throw std::runtime_error("failed step");
        },
        std::runtime_error);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(BusyPointer, AReleaseBeforeTheEndRestoresOnce) {
    QGuiApplication::setOverrideCursor(Qt::CrossCursor); // a pointer someone else set
    {
        busy_pointer busy;
        busy.release();
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
        busy.release();
    }
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << "the other pointer is left alone";
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QGuiApplication::restoreOverrideCursor();
}

} // namespace
