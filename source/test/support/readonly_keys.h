// Typing into a read-only grid by real keys: the screen is shown with its grid focused, keys
// are typed into its active cell and the next, and the grid's notice is expected once.
#pragma once

#include "platform/spreadgrid.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tlv {

// Shows `screen`, types "7", Down, "8" into `grid` and expects one message box saying
// "Nothing typed here is taken: " + `says` (the start of it), titled "Read Only".
inline void expect_readonly_notice_once(QWidget& screen, spreadgrid& grid, scripted_dialogs& dialogs,
                                        std::string_view says) {
    screen.show();
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    grid.set_focus();
    const std::size_t before = dialogs.shown().size();
    dialogs.expect_message("Nothing typed here is taken: " + std::string(says), vbOK, std::string("Read Only"));
    QTest::keyClick(QApplication::focusWidget(), '7');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), '8');
    EXPECT_EQ(dialogs.shown().size(), before + 1) << "said once";
    EXPECT_FALSE(grid.editing());
}

} // namespace tlv
