#include "platform/pagedcursor.h"

#include "platform/spreadgrid.h"

#include <QScrollBar>

namespace tlv {

void paged_cursor::attach(QScrollBar& bar, spreadgrid& grid) {
    bar_ = &bar;
    grid_ = &grid;
    // Emitted before the value changes: the page shown is still the one the edit was typed on.
    QObject::connect(&bar, &QAbstractSlider::actionTriggered, &bar, [this](int) {
        if (bar_->sliderPosition() == bar_->value()) return; // the bar stays: no page change
        if (!byuser_) {
            fromtop_ = bar_->value();
            carried_ = offline();
        }
        grid_->commitpendingedit();
        byuser_ = true;
    });
}

bool paged_cursor::userscroll(std::int32_t& line) {
    if (!byuser_) return false;
    byuser_ = false;
    line = carried_ != 0 ? carried_ : fromtop_ + grid_->active_row() - 1;
    return true;
}

void paged_cursor::follow(std::int32_t line, int row) {
    if (row >= 1) {
        offline_ = 0;
        if (row != grid_->active_row()) grid_->setactivecell(row, grid_->active_col());
        return;
    }
    if (carried_ == 0) { // the line leaves the page now: its page is the one scrolled from
        offline_ = line;
        offtop_ = fromtop_;
    }
    offrow_ = grid_->active_row();
    shown_ = bar_->value();
}

std::int32_t paged_cursor::offline() const {
    // A cursor moved, or a page changed, by the screen since means the screen placed it.
    if (offline_ == 0 || !bar_ || bar_->value() != shown_ || grid_->active_row() != offrow_) return 0;
    return offline_;
}

} // namespace tlv
