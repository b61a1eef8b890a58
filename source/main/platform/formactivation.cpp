// The Activate rule shared by screens: see formactivation.h.
#include "platform/formactivation.h"

#include "platform/form.h"

#include <QApplication>
#include <QEvent>

namespace tlv {

bool returnedfromownform(const QEvent* e, bool& pending) {
    if (e->type() == QEvent::WindowDeactivate) {
        pending = qobject_cast<form*>(QApplication::activeWindow()) != nullptr;
    } else if (e->type() == QEvent::WindowActivate && pending) {
        pending = false;
        return true;
    }
    return false;
}

} // namespace tlv
