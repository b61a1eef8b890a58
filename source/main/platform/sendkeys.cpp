// Keys delivered inside the program, and window pictures for the clipboard.
#include "platform/sendkeys.h"

#include "platform/ansi.h"
#include "platform/form.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <string>
#include <vector>

namespace tlv {

namespace {

struct key {
    // A Qt key number; a plain character's is its upper-case Unicode value, 0 when it converts to
    // no text.
    int code;
    QString text;
};

// The keys of the notation; unknown names are dropped.
std::vector<key> parsekeys(std::string_view keys) {
    std::vector<key> out;
    for (size_t i = 0; i < keys.size(); ++i) {
        const char c = keys[i];
        if (c == '~') {
            out.push_back({Qt::Key_Return, QStringLiteral("\r")});
            continue;
        }
        if (c != '{') {
            const QString t = ansi_to_qstring(std::string_view(&keys[i], 1));
            // Qt numbers letter keys by their capitals: "a" gives code 65 with text "a", so case
            // survives only in the text.
            out.push_back({t.isEmpty() ? 0 : static_cast<int>(t.toUpper()[0].unicode()), t});
            continue;
        }
        // A name in braces; "{}}" is the closing brace itself.
        size_t close = keys.find('}', i + 2);
        // The search began two past the opening brace, so "{}}" gives the name "}". Without a
        // closing brace, parsing stops and keeps the keys already found.
        if (close == std::string_view::npos) break;
        std::string name(keys.substr(i + 1, close - i - 1));
        for (char& ch : name) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
        i = close;
        if (name == "ENTER") out.push_back({Qt::Key_Return, QStringLiteral("\r")});
        else if (name == "TAB") out.push_back({Qt::Key_Tab, QStringLiteral("\t")});
        else if (name == "ESC") out.push_back({Qt::Key_Escape, QString()});
        else if (name == "{") out.push_back({Qt::Key_BraceLeft, QStringLiteral("{")});
        else if (name == "}") out.push_back({Qt::Key_BraceRight, QStringLiteral("}")});
        else if (name.size() >= 2 && name[0] == 'F') {
            int n = 0;
            // "F12" runs 1, then 12. A character that is no digit makes the number at least 99, so
            // "F1X" fails the range test below.
            for (size_t k = 1; k < name.size(); ++k) n = (name[k] >= '0' && name[k] <= '9') ? n * 10 + name[k] - '0' : 99;
            if (n >= 1 && n <= 12) out.push_back({Qt::Key_F1 + n - 1, QString()});
        }
    }
    return out;
}

} // namespace

void sendkeyskeeplocks(std::string_view keys, bool wait) {
    for (const key& k : parsekeys(keys)) {
        // Looked up anew for each key: with wait, a Tab may already have moved the focus, and the
        // next key must follow it. Queued keys have not run yet, so they go to the widget focused
        // now.
        QWidget* target = QApplication::focusWidget();
        if (!target) return;
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            if (wait) {
                QKeyEvent e(type, k.code, Qt::NoModifier, k.text);
                QCoreApplication::sendEvent(target, &e);
            } else {
                // A posted event must be on the heap, because Qt's queue owns and deletes it;
                // sendEvent leaves ownership here, so the stack is enough above.
                QCoreApplication::postEvent(target, new QKeyEvent(type, k.code, Qt::NoModifier, k.text));
            }
        }
    }
}

void pressprintscreenkey(bool withalt) {
    QPixmap picture;
    if (withalt) {
        if (QWidget* w = QApplication::activeWindow()) picture = w->grab();
    } else if (QScreen* s = QGuiApplication::primaryScreen()) {
        picture = s->grabWindow(0);
    }
    // With no active window or screen the picture stays null, and the clipboard keeps what it
    // held.
    if (!picture.isNull()) QGuiApplication::clipboard()->setPixmap(picture);
    nested_events waiting;
    QCoreApplication::processEvents();
}

} // namespace tlv
