// The primary screen's size.
#include "platform/screen.h"

#include "platform/form.h"

#include <QGuiApplication>
#include <QScreen>

namespace tlv {

int screen_width_twips() {
    // A test's area replaces the real screen before Qt is asked, so it also works without one;
    // otherwise the full geometry counts, including space taken by panels.
    if (screen_area_overridden()) return pixels_to_twips(available_area().width());
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? pixels_to_twips(s->geometry().width()) : 0;
}

int screen_height_twips() {
    if (screen_area_overridden()) return pixels_to_twips(available_area().height());
    // Null without a screen, giving 0.
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? pixels_to_twips(s->geometry().height()) : 0;
}

} // namespace tlv
