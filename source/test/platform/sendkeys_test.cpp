// Keys delivered to this program's focused widget, and window pictures for the clipboard.
#include "platform/sendkeys.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace tlv {

TEST(sendkeys, keys_reach_the_focused_widget_in_the_notation) {
    QWidget window;
    auto* box = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    box->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != box) GTEST_SKIP() << "the platform gives no focus";
    int returns = 0;
    QObject::connect(box, &QLineEdit::returnPressed, [&] { ++returns; });
    // The keys give "ab{C" and one Return: {{} stands for a literal brace, the unknown name in
    // braces types nothing, and ~ is Enter. With true they have all arrived when the call returns.
    sendkeyskeeplocks("ab{{}C{UNKNOWN}~", true);
    EXPECT_EQ(box->text(), "ab{C");
    EXPECT_EQ(returns, 1);
    // With false the key only waits in the event queue, so the count stays 1 until processEvents
    // delivers it.
    sendkeyskeeplocks("{ENTER}", false);
    EXPECT_EQ(returns, 1) << "queued";
    QApplication::processEvents();
    EXPECT_EQ(returns, 2);
}

TEST(sendkeys, print_screen_with_alt_puts_the_active_window_on_the_clipboard) {
    QWidget window;
    window.resize(120, 80);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    if (QApplication::activeWindow() != &window) GTEST_SKIP() << "the platform activates no window";
    // Emptied first, so a picture left from earlier cannot satisfy the size check below.
    QApplication::clipboard()->clear();
    pressprintscreenkey(true);
    const QPixmap picture = QApplication::clipboard()->pixmap();
    EXPECT_EQ(picture.size(), window.size());
}

} // namespace tlv
