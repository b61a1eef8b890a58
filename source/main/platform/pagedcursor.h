// The cursor of a grid screen that pages with its own scroll bar. The user's scroll (the bar's
// arrows, its trough, its handle, the wheel) changes the page under the cursor; the cursor
// stays on the line it stood on: the pending edit is stored while its page still stands, the
// cursor follows its line while the page shows it, and where the page no longer shows it the
// first key into the grid brings that page back, so a key never goes into another line.
#pragma once

#include <cstdint>

class QScrollBar;

namespace tlv {

class spreadgrid;

class paged_cursor {
public:
    // Watches the bar's user actions; the grid's pending edit is stored before each one.
    void attach(QScrollBar& bar, spreadgrid& grid);

    // True once, for the page change the user's scroll is making now; `line` is then the line
    // the cursor stood on before it (its page's top + row - 1, or the line carried off the page).
    bool userscroll(std::int32_t& line);
    // After a user's scroll drew its page: `row` is the row of the cursor's line on it, 0 when
    // the page does not show it. The cursor goes to that row, or the line is kept off the page.
    void follow(std::int32_t line, int row);

    // The line a scroll carried off the page (0: none, or the cursor was placed since), and
    // the top of the page it stood on.
    std::int32_t offline() const;
    int offtop() const { return offtop_; }
    // The cursor was placed by a key, the mouse or the screen: no line is off the page.
    void placed() { offline_ = 0; }

private:
    QScrollBar* bar_ = nullptr;
    spreadgrid* grid_ = nullptr;
    bool byuser_ = false;
    int fromtop_ = 0;
    std::int32_t offline_ = 0, carried_ = 0;
    int offtop_ = 0, offrow_ = 0, shown_ = 0;
};

} // namespace tlv
