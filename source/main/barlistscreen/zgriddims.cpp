// The vertical dimensions grid of the bar-list screen.
#include "barlistscreen/zgriddims.h"

#include "barlist/bendletters.h"
#include "barlist/dimentry.h"
#include "barlist/gridsupport.h"
#include "barlistscreen/frmbarlst.h"
#include "barlistscreen/linedims.h"
#include "barlistscreen/lineproccells.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/typeahead.h"
#include "store/barlinerange.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPalette>
#include <QPointer>
#include <QTimer>

#include <exception>

namespace tlv {

namespace zgriddims_detail {

constexpr std::string_view alldims = "ABCDEFGJOHKR";
constexpr int vk_enter = 13, vk_up = 38, vk_down = 40;
constexpr int openingtries = 5;

// A colour value holds red in its lowest byte, then green, then blue: 0x0000FF is pure red. The
// button face is a marker without such bytes and is looked up in the application's palette.
QColor colour(colourvalue v) {
    if (v == colour_buttonface) return QApplication::palette().color(QPalette::Button);
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

bool validline(const frmBarlst& f, std::int32_t line) { return line >= 1 && line <= f.linecount(); }

} // namespace zgriddims_detail

// Gives the dimension letters of a bend type in the order of the grid's rows. With a usable order,
// each letter goes to the slot of its position there and the blanks are squeezed out. Letters that
// the order lacks, or has beyond its twelfth place, follow in the bend type's own order. Letters
// ABC with order "CA" give C, A, B.
std::vector<std::string> zgriddimsrowletters(std::string_view bendtype, std::string_view order, bool orderok) {
    const std::string letters = ucase(bendtypedimletters(trimvalue(bendtype)));
    std::string ordered = letters;
    if (orderok) {
        std::string slots(12, ' ');
        std::string missing;
        for (char c : letters) {
            const std::size_t at = order.find(c);
            if (at != std::string_view::npos && at < slots.size()) slots[at] = c;
            else missing += c;
        }
        ordered = replaceall(slots, " ", "") + missing;
    }
    // Element 0 stays empty so that grid row i is labelled by element i; the overlay's row lookups
    // rely on this.
    std::vector<std::string> rows(1);
    for (char c : ordered) rows.emplace_back(1, c);
    return rows;
}

zgriddims_place zgriddimsplace(int activerow, int rows, bool detailing, bool site101, bool varyentry,
                               double formheight) {
    zgriddims_place p;
    p.top = (activerow * 1.98 + 1.5) * 144;
    p.left = site101 ? (detailing ? 6465.6 : 5961.6) : (detailing ? 9079.2 : 7315.2);
    p.height = (rows * 2.005 + 0.25) * 144;
    p.width = varyentry ? 3024 : 1368;
    // A grid that would pass the lower margin is moved up until it just fits. Row 10 with 4
    // letters gives top 3067.2 and height 1190.88; on a form 4500 high the bottom may reach
    // 3929.76, so the top becomes 2738.88.
    if (formheight - 570.24 < p.top + p.height) p.top = formheight - p.height - 570.24;
    return p;
}

std::string zgriddimsconversion(std::string text, bool imperialshown) {
    const std::int32_t q = parselengthunits(text, imperialshown);
    // A text that reads as zero gives an empty result, which the double-click handler takes as
    // nothing to show.
    if (q == 0) return {};
    bool fits = false;
    // Imperial lengths count quarter inches, so one unit is 25.4 / 4 mm and 0.15748 is the
    // inverse. 48 units, one foot, are 304.8 mm and 1000 mm are 157.48 units before to_int32 makes
    // them whole.
    const std::int32_t other = to_int32(imperialshown ? q * 25.4 / 4 : q * 0.15748, &fits);
    if (!fits) return text + " is too long to convert.";
    if (imperialshown) return text + "  =  " + lengthtotextunits(other, false) + "  mm";
    return text + " mm  =  " + lengthtotextunits(other, true);
}

zgriddims_overlay::zgriddims_overlay(frmBarlst& form) : QObject(&form), f_(form) {
    setObjectName(QStringLiteral("ZgriddimsOverlay"));
    // Both the grid and this overlay are children of the form, so Qt deletes them with it and
    // nothing here frees them.
    grid_ = new spreadgrid(&form, 1, 2);
    grid_->setObjectName(QStringLiteral("Zgriddims"));
    grid_->set_listener(this);
    grid_->setVisible(false);
}

zgriddims_overlay& zgriddimsof(frmBarlst& f) {
    // The lookup goes by the object name set in the constructor, so the two strings must stay the
    // same; otherwise each call would add another overlay. The first call creates it and the form
    // owns it.
    if (auto* o = f.findChild<zgriddims_overlay*>(QStringLiteral("ZgriddimsOverlay"), Qt::FindDirectChildrenOnly))
        return *o;
    return *new zgriddims_overlay(f);
}

bool zgriddims_overlay::zgriddimsinputsgetmodify(std::int32_t arrayindex) {
    if (!zgriddims_detail::validline(f_, arrayindex)) return false;
    // Only on_key_down sets another ending, so the value of an earlier use has to be cleared
    // before the grid opens.
    ended = ending::elsewhere;
    // Each step is tried again, a bounded number of times, when it fails.
    auto tried = [](const auto& step) {
        for (int i = 0; i < zgriddims_detail::openingtries; ++i) {
            try {
                step();
                return true;
            } catch (const std::exception&) {
                pauseseconds(0.02f);
            }
        }
        return false;
    };
    const barline& line = f_.barlines[static_cast<std::size_t>(arrayindex)];
    if (!tried([&] { labels_ = zgriddimsrowletters(line.typ.str(), cfg.dimletterorder, cfg.dimletterorderok); }))
        return false;
    // A bend type without dimension letters opens no grid, and verticaldimsgrid then returns
    // false.
    if (rows() < 1) return false;
    if (!tried([&] { zgriddimsconfigure(arrayindex); })) return false;
    // The grid is shown before it takes the focus, as a hidden widget cannot hold it, and
    // waitwhilefocused returns at once when the focus is elsewhere.
    grid_->setVisible(true);
    grid_->raise();
    grid_->set_focus();
    return true;
}

void zgriddims_overlay::zgriddimsconfigure(std::int32_t arrayindex) {
    spreadgrid& g = *grid_;
    const int n = rows();
    if (laidout_) g.set_redraw(false);
    laidout_ = true;
    g.raise();
    g.set_col_hidden(0, true);
    g.set_grid_font("courier", 12, false);
    g.set_frozen_cols(0);
    g.set_outside_colour(zgriddims_detail::colour(colour_buttonface));
    g.set_edit_mode(edit_mode::replace);
    g.set_scroll_bar(false);
    g.set_enter_move(enter_move::down);
    g.set_heading_visible(false);
    g.set_maxrows(n);
    g.set_maxcols(2);
    g.set_col_align(1, cell_align::right);
    g.set_col_align(2, cell_align::left);
    g.set_col_bold(1, true);
    g.set_col_bold(2, false);
    g.set_col_width(1, 2.0);
    // While varied lengths are entered, a cell may hold several lengths separated by commas, so it
    // is wider and takes 20 characters.
    g.set_col_width(2, f_.varyentrymode ? 22.0 : 9.0);
    g.set_max_length(1, 7);
    g.set_max_length(2, f_.varyentrymode ? 20 : 7);
    g.set_locked(grid_block::column(1), true);
    g.set_back_colour(grid_block::column(1), zgriddims_detail::colour(colour_buttonface));
    // Reversed length mode shows the other unit, which cannot be typed; nor can a list that
    // must not change.
    g.set_locked(grid_block::column(2), f_.reversedlengthmode || f_.listreadonly());
    const barline& line = f_.barlines[static_cast<std::size_t>(arrayindex)];
    for (int i = 1; i <= n; ++i) {
        g.set_text(i, 1, labels_[static_cast<std::size_t>(i)]);
        // The row number is not the dimension number: the letter decides which element of `dim` is
        // shown. If C comes first in the order, row 1 shows C's dimension.
        const std::int16_t p = dimletterposition(labels_[static_cast<std::size_t>(i)]);
        g.set_text(i, 2, Long2lenshorter(lengthtotextother(line.dim[p], f_.reversedlengthmode)));
        colourvalue(i, arrayindex);
    }
    // Placed by the active row of the bar-list grid, in twips of the form; the cells' own
    // size wins where the font needs more.
    const zgriddims_place place =
        zgriddimsplace(f_.zgrid().active_row(), n, app.detailingmode, cfg.sitecode101, f_.varyentrymode,
                       pixels_to_twips(f_.height()));
    // The screen's rows and columns are not the twip grid the place is reckoned in: the grid
    // goes on the active row, over the first dimension column, where they are shown.
    spreadgrid& list = f_.zgrid();
    const QRect rowcell = list.row_rect(list.active_row());
    const QRect acell = list.cell_rect(list.active_row(), 25);
    // An empty rectangle means the list does not show that row or cell, and the reckoned twip
    // position is used instead. Column 25 is 24 plus dimension 1.
    const int top = rowcell.isEmpty() ? twips_to_pixels(static_cast<int>(place.top))
                                      : list.mapTo(&f_, rowcell.topLeft()).y();
    const int left = acell.isEmpty() ? twips_to_pixels(static_cast<int>(place.left))
                                     : list.mapTo(&f_, acell.topLeft()).x();
    g.setGeometry(left, top, std::max(twips_to_pixels(static_cast<int>(place.width)), g.full_width()),
                  twips_to_pixels(static_cast<int>(place.height)));
    // The height may grow here when the font makes the rows taller, so this has to precede the
    // check against the form's bottom edge.
    const int rowsneed = g.row_rect(n).bottom() + 3;
    if (rowsneed > g.height()) g.resize(g.width(), rowsneed);
    // Not lower than 570.24 twips above the bottom of the form.
    const int bottom = f_.height() - twips_to_pixels(570);
    // The grid moves up by its overhang but not above the form's top edge.
    if (g.y() + g.height() > bottom) g.move(g.x(), std::max(0, bottom - g.height()));
    g.setactivecell(1, 2);
    g.set_redraw(true);
}

void zgriddims_overlay::colourvalue(int row, std::int32_t arrayindex) {
    if (app.estimatingmode || !zgriddims_detail::validline(f_, arrayindex)) return;
    const barline& line = f_.barlines[static_cast<std::size_t>(arrayindex)];
    const std::int16_t p = dimletterposition(labels_[static_cast<std::size_t>(row)]);
    // No hold colour means 0, which is black. The colour is set either way, so a released hold
    // loses its old colour.
    const auto c = holdcolour(&line, 0, true, p);
    grid_->set_text_colour(grid_block::cell(row, 2), zgriddims_detail::colour(c ? *c : 0));
}

void zgriddims_overlay::promptit(int row) {
    if (row < 1 || row > rows()) return;
    // Dimension p is column 24 + p of the bar-list grid, so both grids give the same prompt for
    // it.
    f_.zpromptit(24 + dimletterposition(labels_[static_cast<std::size_t>(row)]));
}

// Blocks the caller in a nested event loop until the focus leaves the grid, the grid is hidden or
// the form closes. Handlers end the wait by clearing `waiting_`, which the poll notices within
// about 20 ms; the event filter quits the loop directly. The form may be deleted meanwhile, so
// callers must check that it still exists before using it.
void zgriddims_overlay::waitwhilefocused() {
    waiting_ = true;
    QEventLoop loop;
    QTimer poll;
    const QPointer<zgriddims_overlay> self(this);
    auto inside = [this] {
        // The focus may sit in a child of the grid, such as a cell editor, so the parents are
        // climbed until the grid is found.
        const QWidget* w = f_.focusWidget();
        for (; w; w = w->parentWidget())
            if (w == grid_) return true;
        return false;
    };
    // The lambda refers to the local loop, which is fine because the timer is local too and dies
    // with this call.
    QObject::connect(&poll, &QTimer::timeout, this, [&, inside] {
        if (!waiting_ || f_.formclosing || f_.unloadingscreen || !grid_->isVisible() || !inside()) loop.quit();
    });
    QObject::connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    f_.installEventFilter(this);
    loop_ = &loop;
    poll.start(20);
    // The wait may be over before it starts, if the focus never reached the grid or has already
    // left it.
    if (waiting_ && inside()) {
        nested_events waiting;
        const typeahead_input_wait typing; // the dimensions are typed here meanwhile
        loop.exec();
    }
    // Deletion of the overlay also quits the loop, and from then on no member may be touched.
    if (!self) return;
    loop_ = nullptr;
    f_.removeEventFilter(this);
    waiting_ = false;
}

bool zgriddims_overlay::eventFilter(QObject* watched, QEvent* e) {
    if (watched == &f_ && (e->type() == QEvent::Close || e->type() == QEvent::Hide)) {
        waiting_ = false;
        // Outside a wait `loop_` is null. The event is only watched and still goes on to the form.
        if (loop_) loop_->quit();
    }
    return QObject::eventFilter(watched, e);
}

void zgriddims_overlay::putaway() {
    waiting_ = false;
    grid_->lower();
    grid_->setVisible(false);
}

void zgriddims_overlay::on_change(spreadgrid& g, int col, int row) {
    if (col != 2 || row < 1 || row > rows()) return;
    const std::int32_t line = f_.dimsline;
    if (!zgriddims_detail::validline(f_, line)) return;
    try {
        // The typed text goes through verticaldimsentry, which updates the line and returns what
        // the cell should show, for instance the old length after a refusal. The cell, its hold
        // colour and the matching bar-list cell are then refreshed in that order, after the line
        // has its new value.
        const std::int16_t p = dimletterposition(labels_[static_cast<std::size_t>(row)]);
        bool holdchanged = false;
        const std::string shown = verticaldimsentry(f_, line, p, row, g.text(row, col), holdchanged);
        g.set_text(row, col, Long2lenshorter(shown));
        colourvalue(row, line);
        f_.barlinetocell(line, 24 + p);
    } catch (const std::exception&) {
        // The entry stays as typed; the grid stays open.
    }
}

void zgriddims_overlay::on_dbl_click(spreadgrid& g, int col, int row) {
    if (row < 1 || row > rows() || col < 1) return;
    g.setactivecell(row, col);
    // The cell shows imperial lengths in an imperial job, or in a metric job with reversed
    // lengths. In both cases the two flags are equal, so one comparison covers them.
    const std::string message = zgriddimsconversion(g.text(row, col), f_.reversedlengthmode == app.metricmode);
    if (!message.empty()) msgbox(message, vbOKOnly, "Conversion Utility");
}

// The layout puts the cursor on row 1 each time the grid opens, so the first prompt belongs to
// that row.
void zgriddims_overlay::on_got_focus(spreadgrid&) { promptit(1); }

void zgriddims_overlay::on_leave_cell(spreadgrid&, int, int, int, int newrow, bool&) { promptit(newrow); }

void zgriddims_overlay::on_key_down(spreadgrid& g, int& keycode, int) {
    const int row = g.active_row();
    const bool up = keycode == zgriddims_detail::vk_up && row == 1;
    // Inside the grid these keys move as usual; only at its edges do they leave. In a grid of one
    // row Up, Down and Enter all leave.
    if (up || ((keycode == zgriddims_detail::vk_enter || keycode == zgriddims_detail::vk_down) && row == rows())) {
        // The ending is recorded before the focus moves, since the loss of focus already ends the
        // wait and verticaldimsgrid then picks the next cell from it.
        ended = up ? ending::up : ending::down;
        f_.zgrid().set_focus();
        waiting_ = false;
    }
}

void zgriddims_overlay::on_key_press(spreadgrid&, int& charcode) {
    if (charcode == '+' && !cfg.parmline180) {
        // Zeroing the code drops the character, so the plus sign never reaches the cell unless
        // `parmline180` allows it.
        charcode = 0;
        errorbeep();
    }
}

void zgriddims_overlay::on_lost_focus(spreadgrid&) {
    // verticaldimsgrid clears this flag before opening and, when it finds it set afterwards, marks
    // the generation of the varied lines as pending. Leaving the grid thus completes the entry,
    // whichever way the focus went.
    if (f_.varyentrymode) varydimsdone = true;
    waiting_ = false;
    pauseseconds(0.2f);
}

} // namespace tlv
