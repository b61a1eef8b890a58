// The busy pointer over Qt's override cursor stack.
#include "platform/busypointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace tlv {

busy_pointer::busy_pointer() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    on_ = true;
}

busy_pointer::~busy_pointer() { release(); }

void busy_pointer::release() {
    if (!on_) return;
    on_ = false;
    QGuiApplication::restoreOverrideCursor();
}

} // namespace tlv
