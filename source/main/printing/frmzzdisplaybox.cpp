// The timed display box.
#include "printing/frmzzdisplaybox.h"

#include "common/number.h"
#include "common/prompts.h"
#include "platform/ansi.h"
#include "platform/typeahead.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <array>

namespace tlv {

namespace {

const std::array<control_spec, 1> controls = {{
    {"Timer1", control_kind::timer},
}};

} // namespace

frmZZDisplaybox::frmZZDisplaybox() : form("frmZZDisplaybox", "", 4800, 1200, controls) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    QFont big = font();
    big.setPointSize(40);
    setFont(big);
    on_timer("Timer1", [this] { Timer1_Timer(); });
}

void frmZZDisplaybox::Form_Activate() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        setGeometry(s.x() + s.width() / 4, s.y() + s.height() * 3 / 8, s.width() / 2, s.height() / 4);
    }
    set_caption("");
    bool ok = true;
    const int interval = to_int32(round_half_even(static_cast<double>(displayseconds) * 1000.0), &ok);
    QTimer* t = timer("Timer1");
    t->setInterval(ok && interval > 0 ? interval : 0);
    t->start();
    update();
}

void frmZZDisplaybox::Timer1_Timer() {
    timer("Timer1")->stop();
    close();
}

void frmZZDisplaybox::showEvent(QShowEvent* e) {
    form::showEvent(e);
    // The box activates once, when it is first shown (the modal show raises it at once).
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

void frmZZDisplaybox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    // A black frame 4 pixels wide around the whole window.
    const int w = width(), h = height(), line = framewidth;
    p.fillRect(0, 0, w, line, Qt::black);
    p.fillRect(0, h - line, w, line, Qt::black);
    p.fillRect(0, 0, line, h, Qt::black);
    p.fillRect(w - line, 0, line, h, Qt::black);
    p.setPen(Qt::black);
    p.setFont(font());
    // Centred; a text wider than the window runs over both edges.
    p.drawText(rect(), Qt::AlignCenter | Qt::TextDontClip, ansi_to_qstring(displaytext));
}

void show_frmZZDisplaybox() {
    frmZZDisplaybox box;
    // It only tells: the keys typed while it shows are the screen's under it.
    expect_notice(&box);
    show_modal(box);
}

void install_frmZZDisplaybox() { install_display_box(show_frmZZDisplaybox); }

} // namespace tlv
