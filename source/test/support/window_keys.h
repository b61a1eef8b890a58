// Keys as the window system gives them, at a typist's pace, while message boxes come and go:
// each key to the window that has the focus when it comes, with the window system's time.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <utility>
#include <vector>

namespace tlv::test {

// One key, pressed and released, as the window system gives it to `window`, typed at `at` (the
// window system's clock). A key with Alt or Ctrl is offered to the window as a shortcut first:
// unless the window takes it, the shortcuts are tried, and one that takes it ends the key.
inline void window_key(QWindow* window, int key, const QString& text, quint64 at,
                       Qt::KeyboardModifiers mods = Qt::NoModifier) {
    if (mods != Qt::NoModifier) {
        QKeyEvent over(QEvent::ShortcutOverride, key, mods, text);
        over.setTimestamp(at);
        over.setAccepted(false);
        QCoreApplication::sendEvent(window, &over);
        QObject* focus = QGuiApplication::focusObject();
        if (!over.isAccepted() && focus &&
            qt_sendShortcutOverrideEvent(focus, static_cast<ulong>(at), key, mods, text, false, 1)) {
            QKeyEvent up(QEvent::KeyRelease, key, mods, text);
            up.setTimestamp(at);
            QCoreApplication::sendEvent(window, &up);
            return;
        }
    }
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(type, key, mods, text);
        e.setTimestamp(at);
        QCoreApplication::sendEvent(window, &e);
    }
}

// Types `keys` into `window` from `at` on, a key every 40 ms: characters as typed, "\t" Tab,
// "\r" Return, "\x1b" Esc, "\x1f" Down, "\x1e" Up, "\x0e" Alt+N, "\x19" Alt+Y. Returns the
// time of the next key.
inline quint64 window_keys(QWindow* window, const QString& keys, quint64 at) {
    for (const QChar c : keys) {
        int key = c.toUpper().unicode();
        QString text(c);
        Qt::KeyboardModifiers mods;
        if (c == u'\t') key = Qt::Key_Tab;
        else if (c == u'\r') key = Qt::Key_Return;
        else if (c == u'\x1b') key = Qt::Key_Escape;
        else if (c == u'\x1f' || c == u'\x1e') {
            key = c == u'\x1f' ? Qt::Key_Down : Qt::Key_Up;
            text.clear();
        } else if (c == u'\x0e' || c == u'\x19') {
            key = c == u'\x0e' ? Qt::Key_N : Qt::Key_Y;
            mods = Qt::AltModifier;
            text.clear();
        }
        window_key(window, key, text, at += 40, mods);
    }
    return at;
}

// A typist who types on without looking while the program's message boxes come up: for the
// n-th box, `before` is typed while it comes up (to the window that still has the focus, else
// `screen`: the keys typed before it could be seen), `into` once it has the focus, then its
// answer `answer` (Return takes the default button) after a pause a reader takes.
class fast_typist : public QObject {
public:
    struct box_keys {
        QString before;
        QString into;
        QString answer = QStringLiteral("\r");
    };

    fast_typist(QWindow* screen, std::vector<box_keys> boxes, quint64 from = 1000)
        : screen_(screen), boxes_(std::move(boxes)), at_(from) {
        qApp->installEventFilter(this);
        QObject::connect(&poll_, &QTimer::timeout, this, [this] { look(); });
    }
    ~fast_typist() override { qApp->removeEventFilter(this); }
    fast_typist(const fast_typist&) = delete;
    fast_typist& operator=(const fast_typist&) = delete;

    // Types `keys` into the screen now (the key that raises the first box, say).
    void type(const QString& keys) { at_ = window_keys(screen_, keys, at_); }
    // The boxes that came up, by title, and the boxes answered.
    const std::vector<QString>& titles() const { return titles_; }
    int answered() const { return answered_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (e->type() != QEvent::Show || !box || box == box_) return false;
        box_ = box;
        titles_.push_back(box->windowTitle());
        const std::size_t n = titles_.size() - 1;
        if (n < boxes_.size()) {
            QWindow* focus = QGuiApplication::focusWindow();
            at_ = window_keys(focus && focus != box->windowHandle() ? focus : screen_.data(), boxes_[n].before, at_);
            poll_.start(1);
        }
        return false;
    }

private:
    void look() {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || box != box_ || !box->isActiveWindow() || QGuiApplication::focusWindow() != box->windowHandle())
            return;
        poll_.stop();
        const box_keys& keys = boxes_[titles_.size() - 1];
        at_ = window_keys(box->windowHandle(), keys.into, at_);
        at_ += 1000; // the typist looks up, reads the box and answers it
        ++answered_;
        window_keys(box->windowHandle(), keys.answer, at_);
        at_ += 40;
    }

    QPointer<QWindow> screen_;
    std::vector<box_keys> boxes_;
    quint64 at_;
    QPointer<QMessageBox> box_;
    std::vector<QString> titles_;
    int answered_ = 0;
    QTimer poll_;
};

} // namespace tlv::test
