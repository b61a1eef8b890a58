// The bar-list screen's grid: paging and cell binding, moving the cursor, growing and
// shrinking the line array, the keys and the mouse, leaving a cell, the comment boxes and
// the two pick lists.
#include "barlistscreen/frmbarlst.h"

#include "barlist/bendletters.h"
#include "barlist/fcnguidelines.h"
#include "barlist/fcnlines.h"
#include "barlist/gridsupport.h"
#include "barlist/linecategories.h"
#include "barlist/linecompare.h"
#include "barlistscreen/barlstcells.h"
#include "barlistscreen/linebranches.h"
#include "barlistscreen/lineproccells.h"
#include "barlistscreen/lineprocessor.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcntable.h"
#include "platform/ansi.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/pagekeys.h"
#include "platform/linebox.h"
#include "platform/typeahead.h"
#include "store/sqltwin.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace tlv {

namespace {

// Windows virtual-key numbers, the same numbering as the keycode arguments that zgrid_KeyDown and
// keydownmap work on.
constexpr int vk_f9 = 120, vk_f10 = 121;

// A colourvalue keeps red in its lowest byte, then green, then blue, so 0x0000FF comes out as pure
// red (255, 0, 0). The button-face value is tested first because it names a palette colour and
// must not be split into bytes.
QColor qcolour(colourvalue v) {
    if (v == colour_buttonface) return QApplication::palette().color(QPalette::Button);
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// True for a line whose code is a function code, leaving out structure functions and comment
// lines. Up, Down and F10 use it to decide whether the line they reach has to go through the
// processor again.
bool isfunctionline(barline line) {
    std::string code = line.code.str();
    return hasfcncode(line) && !isstructurefcn(fcnindex(code)) && !iscommentline(line);
}

} // namespace

// ---- binding -------------------------------------------------------------------------------

std::int32_t frmBarlst::top() const { return vsb_ ? vsb_->value() : 1; }

// Line numbers start at 1. A number outside the list gives an empty text, which is how rows past
// the last line are drawn blank.
std::string frmBarlst::barlinecelltext(std::int32_t line, int column) {
    if (line < 1 || line > linecount()) return "";
    return tlv::barlinecelltext(barlines[static_cast<std::size_t>(line)], column, reversedlengthmode);
}

void frmBarlst::celltexttobarline(std::int32_t line, std::string& text, int column) {
    if (line < 1 || line > linecount()) return;
    tlv::celltexttobarline(barlines[static_cast<std::size_t>(line)], line, text, column);
}

// The reverse of barlinetocell. In reversedlengthmode the cells hold text drawn for that mode, so
// nothing is read back from them into the array.
void frmBarlst::celltobarline(std::int32_t line, int column) {
    if (reversedlengthmode) return;
    std::string text = grid_->text(gridrowforbarline(line), column);
    celltexttobarline(line, text, column);
}

// Writes to the row the line has on the current page, so the line must be on screen;
// aroweditedperformallchanges tests samescreen before calling this.
void frmBarlst::barlinetocell(std::int32_t line, int column) {
    const int row = gridrowforbarline(line);
    grid_->set_text(row, column, barlinecelltext(line, column));
    colourbarlinecell(*this, line, column);
}

// Worked out from the current top(). The page and row of a line therefore change with the scroll
// bar, and a row number taken before a scroll must be worked out again after it.
std::int32_t frmBarlst::pagetopforbarline(std::int32_t line) const {
    return tlv::pagetopforbarline(top(), linesperpage, line);
}

int frmBarlst::gridrowforbarline(std::int32_t line) const { return tlv::gridrowforbarline(top(), linesperpage, line); }

std::int32_t frmBarlst::barlineforgridrow(int row) const { return tlv::barlineforgridrow(top(), row, linecount()); }

// Two lines share a screen when both map to the same page top, as seen from the present scroll
// position.
bool frmBarlst::samescreen(std::int32_t a, std::int32_t b) const { return pagetopforbarline(a) == pagetopforbarline(b); }

// Redraws one line if it is on the current page and does nothing otherwise. Drawing also changes
// the record: the comment goes through Shorthandmaybe and the result is stored back in the array.
void frmBarlst::barlinetogridrow(std::int32_t line) {
    if (!samescreen(line, top())) return;
    const int r = gridrowforbarline(line);
    if (r < 1 || r > grid_->maxrows()) return;
    std::string comment;
    const bool inlist = line >= 1 && line <= linecount();
    if (inlist) {
        barline& b = barlines[static_cast<std::size_t>(line)];
        const std::string expanded = Shorthandmaybe(b.commentexpanded.view());
        b.commentexpanded = expanded;
        comment = rtrimnul(expanded);
    }
    // The box of this row may still show the comment of the line that stood here before a scroll.
    // It is refilled for a comment line, and otherwise cleared and hidden so the old text does not
    // cover the cells.
    if (QLineEdit* box = txtComment(r)) {
        if (inlist && !app.barlistingmode && iscommentline(barlines[static_cast<std::size_t>(line)])) {
            Settxtcomment(r);
            box->setText(ansi_to_qstring(comment));
        } else {
            box->clear();
            box->setVisible(false);
        }
    }
    for (int c = 1; c <= grid_->maxcols(); ++c) {
        grid_->set_text(r, c, barlinecelltext(line, c));
        colourbarlinecell(*this, line, c);
    }
}

// Works in one of two ways. For a line on another page it only moves the scroll bar;
// vsbCurrenttopindex_Change then calls back with the new top, and that second call draws the rows.
// For a line on the present page it redraws in place.
void frmBarlst::showbarlinepage(std::int32_t line) {
    const std::int32_t t = top();
    if (!samescreen(line, t)) {
        grid_->setleftcol(23);
        vsb_->setValue(pagetopforbarline(line));
        return;
    }
    grid_->set_redraw(false);
    for (std::int32_t i = t; i <= t + linesperpage - 1; ++i) barlinetogridrow(i);
    grid_->set_redraw(true);
}

void frmBarlst::samemarkonpage(std::int32_t line, bool& found, std::vector<std::int32_t>& list) {
    found = false;
    list.assign(1, 0);
    if (line < 1 || line > linecount()) return;
    const auto mark = barlines[static_cast<std::size_t>(line)].mark;
    if (isblank(mark.view())) return;
    const std::int32_t t = top();
    for (std::int32_t j = t; j <= t + linesperpage - 1; ++j) {
        if (j > linecount() || j == line) continue;
        if (barlines[static_cast<std::size_t>(j)].mark == mark) {
            found = true;
            list.push_back(j);
        }
    }
}

// Runs for moves of the scroll bar made by the user and by code alike. It draws the new page, and
// after a scroll by the user it also records where the cursor's line has gone.
void frmBarlst::vsbCurrenttopindex_Change() {
    if (!grid_->isVisibleTo(this)) return;
    std::int32_t v = vsb_->value();
    if (v < 1) v = 1;
    if (v > linecount() + 1) v = linecount() + 1;
    // Correcting the value brings the handler in again with a value in range, and that call does
    // the drawing, so this one stops here.
    if (v != vsb_->value()) {
        vsb_->setValue(v);
        return;
    }
    if (isVisible()) grid_->set_focus();
    std::int32_t line = 0;
    const bool byuser = scrolledcursor.userscroll(line);
    showbarlinepage(v);
    // After a scroll made by code the work ends with the redraw, since the code that moved the bar
    // places the cursor itself.
    if (!byuser) return;
    // The user's scroll leaves the cursor on the line it stood on, not on the row's new line.
    const bool shown = line >= v && line < v + linesperpage && line <= linecount() + 1;
    scrolledcursor.follow(line, shown ? gridrowforbarline(line) : 0);
    if (shown) zactivaterowcolsetbackgroundcolormaybe(grid_->active_row());
}

// Undoes a user's scroll before a key is handled. Without it the key would act on whichever line
// the page now shows in the active row. A line number of 0 means there is nothing to bring back.
void frmBarlst::bringbackscrolledline() {
    const std::int32_t line = scrolledcursor.offline();
    if (line == 0) return;
    // Both the line and its page top are taken from scrolledcursor before placed() is called on
    // it.
    const int pagetop = scrolledcursor.offtop();
    scrolledcursor.placed();
    vsb_->setValue(pagetop);
    // The row is looked up only after the scroll bar has been set, because the mapping depends on
    // top().
    const int row = gridrowforbarline(line);
    if (row < 1 || row > linesperpage) return;
    grid_->setactivecell(row, grid_->active_col());
    zactivaterowcolsetbackgroundcolormaybe(row);
}

// Fits the scroll bar to the list; the maximum is one above the line count, to allow for the empty
// line after the last. Setting the range can itself pull the value in, so signals are blocked and
// the change handler is called once by hand. Example: at value 50 a list cut to 30 lines gets
// maximum 31, the value becomes 31, and the page is redrawn.
void frmBarlst::setvsbrange() {
    vsb_->blockSignals(true);
    const int value = vsb_->value();
    vsb_->setMinimum(1);
    vsb_->setMaximum(linecount() + 1);
    vsb_->setPageStep(std::max(1, linesperpage));
    const bool moved = vsb_->value() != value;
    vsb_->blockSignals(false);
    if (moved) vsbCurrenttopindex_Change();
}

// ---- moving the cursor ------------------------------------------------------------------------

void frmBarlst::zactivateindex(std::int32_t line, int column) {
    if (line < 1) line = 1;
    if (line > linecount()) line = linecount();
    if (!samescreen(top(), line)) {
        // The line left is checked while its page still stands.
        leaveactiveline(line);
        vsb_->setValue(pagetopforbarline(line));
    }
    // The row is taken after the scroll above, since the same line has a different row under
    // another top.
    zactivaterowcol(gridrowforbarline(line), column);
}

// Runs the leaving check for the line the cursor stood on when it moves to another line.
// activeline remembers that line by its number in the list, so scrolling does not disturb it.
void frmBarlst::leaveactiveline(std::int32_t to) {
    if (skipnextcellactivate) return; // the line processor has placed the cursor already
    const std::int32_t left = activeline;
    // A move within the same line needs no check, unless forceleaveline asks for one; the request
    // is used up by the next line.
    if (left == to && forceleaveline == 0) return;
    forceleaveline = 0;
    // activeline is set before the check runs, so a nested call for the same target, made while
    // the check is working, finds left equal to to and does not start it again.
    activeline = to;
    if (left < 1 || left > linecount()) return;
    // While activatingcell is up, zgrid_LeaveCell ignores cell moves made by the check. The
    // earlier value is put back rather than false, because the caller may have raised it already.
    const bool was = activatingcell;
    activatingcell = true;
    leavingline(left);
    activatingcell = was;
}

// Takes the grid's active row as the cursor's line without running the leaving check. A row
// outside the page gives 0, which leaveactiveline treats as no line to check.
void frmBarlst::syncactiveline() {
    const int row = grid_->active_row();
    activeline = row >= 1 && row <= linesperpage ? barlineforgridrow(row) : 0;
}

// The central cursor move. The row may lie one outside the page: 0 steps off the top and
// linesperpage + 1 off the bottom, and the page is turned to suit. The call can check the line
// left, append a line and scroll. Because it can resize barlines, a reference into the array held
// across the call may go stale.
void frmBarlst::zactivaterowcol(int row, int column) {
    scrolledcursor.placed();
    // A single-use flag: the cursor has been placed already, so this one move is dropped and the
    // next one works normally.
    if (skipnextcellactivate) {
        skipnextcellactivate = false;
        return;
    }
    lstFunctioncodes()->setVisible(false);
    std::int32_t count = linecount();
    // A line was announced in pendingnewline, and the move to column 11 of the last line is turned
    // into a move to that new line. With 12 lines and pendingnewline 13, the array grows to 13 and
    // the cursor goes there. The flag is cleared before the nested move so that it is not acted on
    // twice.
    if (pendingnewline == count + 1 && column == 11 && barlineforgridrow(row) == count) {
        std::int32_t n = count + 1;
        resetarraytotallines(n);
        pendingnewline = 0;
        barlinetogridrow(n);
        zactivateindex(n, column);
        return;
    }
    std::int32_t t = barlineforgridrow(row);
    // Past the first empty line the cursor stays on it: no blank line is left behind.
    if (t == count + 1 && count >= 1 && isemptybarline(barlines[static_cast<std::size_t>(count)])) {
        t = count;
        row = gridrowforbarline(count);
    }
    // The line left is the line the cursor stood on (not the one the page now shows on that
    // row), checked before the page scrolls below.
    if (t >= 1 && t <= count + 1) leaveactiveline(t);
    // The leaving check may have added or removed lines, so the count is read again before it is
    // used to decide on appending.
    count = linecount();
    // One past the last line is the place for a new line: the array grows by one and its row is
    // drawn before the cursor arrives.
    if (t == count + 1) {
        std::int32_t n = t;
        resetarraytotallines(n);
        barlinetogridrow(t);
    }
    count = linecount();
    std::int32_t tp = top();
    // On the last page, rows below the last line cannot hold the cursor; it is drawn back to the
    // last line's row.
    if (tp + linesperpage > count && row > gridrowforbarline(count)) row = gridrowforbarline(count);
    // Stepping off the top turns back one full page if there is one: top 21 with 20 lines a page
    // becomes top 1. Otherwise the cursor just stays in row 1.
    if (row < 1) {
        if (tp - linesperpage >= 1) vsb_->setValue(tp - linesperpage);
        row = 1;
    }
    if (row > linesperpage && tp + linesperpage <= count) {
        if (tp + linesperpage == count) {
            vsb_->setValue(tp + 1);
            row = linesperpage;
        } else {
            vsb_->setValue(tp + linesperpage);
            row = 1;
        }
    }
    row = std::clamp(row, 1, linesperpage);
    const std::int32_t at = barlineforgridrow(row);
    // The scroll and the clamping may have changed the target, so activeline is set to the line
    // the cursor really ends on.
    activeline = at;
    // The text of a comment line lies in a box over the cells right of column 11, so outside
    // barlistingmode the cursor is kept from going further right.
    if (!app.barlistingmode && at >= 1 && at <= linecount() && iscommentline(barlines[static_cast<std::size_t>(at)]) &&
        column > 11)
        column = 11;
    grid_->setactivecell(row, column);
    // The shade follows the row the cursor ends on, after any scroll above.
    zactivaterowcolsetbackgroundcolormaybe(row);
    zpromptit(grid_->active_col());
}

// Moves the row shading. shadedrow holds the row shaded last, so only two rows are repainted: that
// one back to the normal colour and the new one to the active colour.
void frmBarlst::zactivaterowcolsetbackgroundcolormaybe(int row) {
    if (accessoriesmode || cfg.barlstrowcolour == -1) return;
    if (row > linesperpage) row = 1;
    const std::int32_t line = barlineforgridrow(row);
    // The empty line after the last may be shaded too. A row that is already shaded is left alone.
    if (line < 1 || line > linecount() + 1 || row == shadedrow) return;
    grid_->set_redraw(false);
    if (shadedrow >= 1 && shadedrow <= grid_->maxrows()) {
        grid_->set_back_colour(grid_block{shadedrow, 1, shadedrow, grid_->maxcols()}, qcolour(gridrowcolor()));
        const std::int32_t was = barlineforgridrow(shadedrow);
        // The box over a comment line has its own palette and place, so it is set up again once
        // the row beneath it is back to normal.
        if (was >= 1 && was <= linecount() && !app.barlistingmode && iscommentline(barlines[static_cast<std::size_t>(was)]))
            Settxtcomment(shadedrow);
    }
    // A barlstrowcolour above 0 is the colour itself and 0 falls back on the grid's background
    // colour; -1, which means no shading, has returned above.
    const colourvalue active = cfg.barlstrowcolour > 0 ? cfg.barlstrowcolour : gridbackcolor();
    grid_->set_back_colour(grid_block{row, 1, row, grid_->maxcols()}, qcolour(active));
    shadedrow = row;
    grid_->set_redraw(true);
}

// Passes the line to the processor's leavingline hook. The hook may be unset, and then leaving a
// line has no further effect.
void frmBarlst::leavingline(std::int32_t line) {
    if (const auto& f = barlst_processor().leavingline) f(*this, line);
}

void frmBarlst::guardedevent(const std::function<void()>& work) {
    lineprocguarded(*this, barlineforgridrow(grid_->active_row()), work);
}

// Cell changes, the paging keys and the comment boxes all come through here. The processor's
// rowedited hook takes the change if it is set; otherwise the typed cell is simply stored. The
// comment boxes pass column -1, so in a read-only list no grid cell is redrawn for them.
void frmBarlst::aroweditedperformallchanges(std::int32_t line, int column) {
    if (listreadonly()) {
        // The grid is locked; a change that still arrives is put back.
        if (line >= 1 && line <= linecount() && column >= 1 && column <= barlst_columns && samescreen(line, top()))
            barlinetocell(line, column);
        return;
    }
    if (const auto& f = barlst_processor().rowedited) f(*this, line, column);
    else storetypedcell(*this, line, column);
}

// Processes the cell under the cursor as if it had just been edited. The key handlers call it
// before turning a page, while the active row still maps to the line that was typed in.
void frmBarlst::processcursorline() {
    aroweditedperformallchanges(barlineforgridrow(grid_->active_row()), grid_->active_col());
}

// ---- the line array -------------------------------------------------------------------------

void frmBarlst::resetarraytotallines(std::int32_t& count) {
    // The array counts from 1: slot 0 is unused and the size is count + 1. Resizing keeps the
    // lines up to the new count and drops those after it.
    if (count > 0) {
        barlines.resize(static_cast<std::size_t>(count) + 1);
    } else {
        // A list has at least one line. A count of 0 gives a single cleared line, and the caller's
        // variable is changed to 1 to match.
        count = 1;
        barlines.assign(2, barline{});
        clearbarline(barlines[1]);
    }
    // Only the last line gets its number here; after lines have been shifted, renumberlines must
    // be run as well.
    barlines[static_cast<std::size_t>(count)].line = count;
    textbox("txtWhichline")->setText(ansi_to_qstring(msgnumber(count) + " Line" + pluralsuffix(count)));
    // The scroll range follows the line count. This may move the page and redraw it before the
    // caller has finished rearranging the lines.
    setvsbrange();
}

// Inserts the lines of insertbuffer so that the first one becomes line at. The buffer counts from
// 1 like the array, so a size of 4 means 3 lines, and a buffer with nothing past slot 0 changes
// nothing.
void frmBarlst::insertarraylines(std::int32_t at) {
    const std::int32_t k = static_cast<std::int32_t>(insertbuffer.size()) - 1;
    if (k < 1) return;
    const std::int32_t c = linecount();
    std::int32_t n = c + k;
    resetarraytotallines(n);
    for (std::int32_t i = c; i >= at; --i) barlines[static_cast<std::size_t>(i + k)] = barlines[static_cast<std::size_t>(i)];
    for (std::int32_t i = 1; i <= k; ++i)
        barlines[static_cast<std::size_t>(at + i - 1)] = insertbuffer[static_cast<std::size_t>(i)];
    if (activeline >= at) activeline += k; // the cursor's line moved down with the lines after it
    renumberlines();
}

// Removes the lines first to last, both included. A range that does not fit the list removes
// nothing, though the lines are still renumbered.
void frmBarlst::deletearraylines(std::int32_t& first, std::int32_t& last) {
    const std::int32_t count = linecount();
    if (last <= count && first >= 1 && last >= first) {
        for (std::int32_t i = first; i <= last; ++i) {
            // The line before a removed one loses its noteonnextline mark, since the line that
            // mark referred to is going.
            if (i > 1) barlines[static_cast<std::size_t>(i - 1)].noteonnextline = 0;
            barlines[static_cast<std::size_t>(i)] = barline{};
        }
        // Closes the gap from the front, which is safe because each line moves to a lower place.
        // Deleting 4 to 6 out of 10 moves 7 to 10 into 4 to 7 and leaves 7 lines.
        std::int32_t to = first;
        for (std::int32_t i = last + 1; i <= count; ++i, ++to)
            barlines[static_cast<std::size_t>(to)] = barlines[static_cast<std::size_t>(i)];
        // If the whole list was removed, n is 0 here and resetarraytotallines puts back one empty
        // line.
        std::int32_t n = count - (last - first + 1);
        resetarraytotallines(n);
        // The cursor's line moves up with the lines after the range; where the cursor's line
        // was removed, the line that takes its place is the cursor's.
        if (activeline > last) activeline -= last - first + 1;
    }
    renumberlines();
}

// Makes the stored numbers match the array positions again and works out hasaccline afresh, so it
// must follow any shift of lines. The ACC test stops at the first hit; the numbering goes on to
// the end.
void frmBarlst::renumberlines() {
    hasaccline = false;
    for (std::int32_t i = 1; i <= linecount(); ++i) {
        barline& b = barlines[static_cast<std::size_t>(i)];
        b.line = i;
        if (!hasaccline) hasaccline = isaccline(b);
    }
}

std::string frmBarlst::zcelltext(int row, int column) {
    if (row < 1 || column < 1) return "";
    return grid_->text(row, column);
}

// Asking for the column also puts the grid into replace mode. Code that wants append mode for the
// next cell has to set it after this call.
int frmBarlst::Leftmostcolpermode() {
    grid_->set_edit_mode(edit_mode::replace);
    return tlv::Leftmostcolpermode(accessoriesmode, recuttingmode);
}

void frmBarlst::zpromptit(int column) {
    if (column >= 1 && column <= 50)
        settextfromstart(textbox("FieldPrompt"), ansi_to_qstring(columnprompts[static_cast<std::size_t>(column)]));
}

// ---- grid events ------------------------------------------------------------------------------

void frmBarlst::zgrid_Change(int column, int row) {
    // Changes reported for rows that are not on the page are ignored, as such a row stands for no
    // line.
    if (!validindex(static_cast<std::int16_t>(row), linesperpage)) return;
    aroweditedperformallchanges(barlineforgridrow(row), column);
}

void frmBarlst::zgrid_Click(int column, int row) {
    if (row < 1 || column < 1) return;
    // In cadpickmode clicks choose a range and do not move the cursor: the first sets the start,
    // and each later one sets the end anew.
    if (cadpickmode) {
        const std::int32_t line = barlineforgridrow(row);
        if (cadpickstart == 0) cadpickstart = line;
        else cadpickend = line;
        return;
    }
    zactivaterowcol(row, column);
}

// What a double click does depends on the column: 9 asks for a line to jump to, 11 shows the
// guidelines of a function code, and the length columns show the value in the other unit.
void frmBarlst::zgrid_DblClick(int column, int row) {
    if (row < 1 || column < 1) return;
    zactivaterowcol(row, column);
    if (column == 9) {
        const std::string answer = inputbox("Enter Line Number to Jump To (1 to" + msgnumber(linecount()) + ")",
                                            "Go Directly to a Line Number");
        // An answer that is no line of the list is passed over without a message, and the double
        // click then ends like a plain click.
        const std::int32_t n = smallintfromtext(answer);
        if (n >= 1 && n <= linecount()) {
            zactivateindex(n, Leftmostcolpermode());
            return;
        }
    }
    const std::int32_t line = barlineforgridrow(row);
    if (column == 11 && line >= 1 && line <= linecount()) {
        barline b = barlines[static_cast<std::size_t>(line)];
        std::string code = trimvalue(b.code);
        if (!code.empty() && hasfcncode(b)) showfcnguidelines(code);
    }
    if (column == 18 || column == 19 || (column >= 25 && column <= 36)) {
        // The cells show imperial lengths when the list is imperial and not reversed, or metric
        // and reversed. In both cases the two flags are equal.
        const bool imperial = reversedlengthmode == app.metricmode;
        std::string text = grid_->text(row, column);
        // parselengthunits takes its text by reference, so the cell's own wording is kept apart
        // for the message.
        const std::string shown = text;
        const std::int32_t v = parselengthunits(text, imperial);
        if (v != 0) {
            bool fits = false;
            // Imperial values count quarter inches, hence 25.4 / 4 to reach millimetres and
            // 0.15748, which is 4 / 25.4, to go back. 48 units are 12 inches and give 304.8 before
            // to_int32; fits tells whether the result can be held.
            const std::int32_t other = to_int32(imperial ? v * 25.4 / 4 : v * 0.15748, &fits);
            if (!fits)
                msgbox(shown + " is too long to convert.", vbOKOnly, "Conversion Utility");
            else if (imperial)
                msgbox(shown + "  =  " + lengthtotextunits(other, false) + "  mm", vbOKOnly, "Conversion Utility");
            else
                msgbox(shown + " mm  =  " + lengthtotextunits(other, true), vbOKOnly, "Conversion Utility");
        }
    }
    zgrid_Click(column, row);
}

// Sees a key before the grid does. Setting keycode to 0 uses the key up; a key left standing, or
// changed to Return, goes on to the grid, whose own move then comes back through zgrid_LeaveCell.
void frmBarlst::zgrid_KeyDown(int& keycode, int shift) {
    bringbackscrolledline(); // a key after a scroll goes into the line the cursor stood on
    const int row = grid_->active_row(), col = grid_->active_col();
    // Codes 48 to 90 take in the digits and letters. With a grid colour set, column 9 refuses them
    // with a beep.
    if (cfg.gridcolour > 0 && col == 9 && keycode >= 48 && keycode <= 90) {
        errorbeep();
        keycode = 0;
        return;
    }
    // In estimating, Return in column 37 goes to the start of the next row by way of column 21.
    // The code is then 0, so keydownmap makes no move of its own for it.
    if (app.estimatingmode && col == 37 && keycode == vk_return) {
        keycode = 0;
        zactivaterowcol(row, 21);
        zactivaterowcol(row + 1, Leftmostcolpermode());
    }
    // In detailing, a filled column 23 on a line with hook dimensions treats a line-leaving key as
    // Return. It returns before keydownmap, so the page is not moved here and the move takes the
    // path through zgrid_LeaveCell.
    if (app.detailingmode && validindex(static_cast<std::int16_t>(row), linesperpage)) {
        const std::int32_t line = barlineforgridrow(row);
        if (line >= 1 && line <= linecount() && hashookdims(barlines[static_cast<std::size_t>(line)]) &&
            !isblank(zcelltext(row, col)) && col == 23 && isleavelinekey(static_cast<std::int16_t>(keycode))) {
            keycode = vk_return;
            advancekey = true;
            return;
        }
    }
    // A value refused as this key committed it (an erased mark, a size not found) keeps the cursor
    // in place: the keys the screen moves by itself honour it as LeaveCell does for the others,
    // and it does not outlive them to hold back the next line's first move.
    if (cancelnextmove && (keycode == vk_down || keycode == vk_up || keycode == vk_next || keycode == vk_prior)) {
        cancelnextmove = false;
        keycode = 0;
        return;
    }
    // advancekey tells zgrid_LeaveCell and leavecellrest that the user is going forward with the
    // entry, as opposed to passing sideways through the cells.
    advancekey = keycode == vk_return || keycode == vk_down || keycode == vk_next || keycode == vk_end;
    keydownmap(keycode, shift);
    keynavigating = false;
}

std::int32_t frmBarlst::lastlinewithdata() const {
    return last_line_with_data(linecount(), [&](int i) { return !isemptybarline(barlines[static_cast<std::size_t>(i)]); });
}

int frmBarlst::endofpagerow() const {
    // The last row of the page, or the last line holding data where the page reaches past it:
    // the empty line after it is reached by Down only.
    const std::int32_t n = lastlinewithdata(), t = top();
    return n >= t && n < t + linesperpage ? gridrowforbarline(n) : linesperpage;
}

void frmBarlst::lastlinewithdatatolastrow() {
    const std::int32_t n = lastlinewithdata();
    leaveactiveline(n);
    if (n - linesperpage + 1 < 1) showbarlinepage(1);
    else vsb_->setValue(n - linesperpage + 1);
    zactivaterowcol(gridrowforbarline(n), Leftmostcolpermode());
}

// Carries out the keys the screen handles itself. The row, top, count and cursor line are read
// once at the start, so a branch that processes the cell first has to read again whatever that may
// have changed.
void frmBarlst::keydownmap(int& keycode, int shift) {
    const int row = grid_->active_row(), col = grid_->active_col();
    const std::int32_t t = top(), count = linecount();
    const std::int32_t cursorline = barlineforgridrow(row);
    const int leftmost = Leftmostcolpermode();
    const bool plain = shift == 0;
    switch (keycode) {
    case vk_home:
        keynavigating = true;
        if (home_end_reaches_list(keycode, shift, lastgridkey)) {
            leaveactiveline(1);
            showbarlinepage(1);
        }
        zactivaterowcol(1, Leftmostcolpermode());
        keycode = 0;
        return;
    case vk_end:
        keynavigating = true;
        keycode = 0;
        if (home_end_reaches_list(vk_end, shift, lastgridkey)) {
            lastlinewithdatatolastrow();
            return;
        }
        zactivaterowcol(endofpagerow(), Leftmostcolpermode());
        return;
    case vk_up: {
        keycode = 0;
        // From row 1 the move leaves the page, so the cell is processed now. The line is then read
        // from the grid afresh, as the processing may have moved the cursor.
        if (row == 1) processcursorline();
        const std::int32_t line = barlineforgridrow(grid_->active_row());
        if (!cfg.parmline399 && !reversedlengthmode && app.estimatingmode && col == 11 && row > 1 && line - 1 >= 1 &&
            line - 1 <= linecount()) {
            // In estimating, stepping up onto a function line in column 11 runs that line through
            // the processor again. reprocessonly is up for both the move and the processing, and
            // is down again before the final placing of the cursor.
            if (isfunctionline(barlines[static_cast<std::size_t>(line - 1)])) {
                reprocessonly = true;
                zactivaterowcol(row - 1, 11);
                aroweditedperformallchanges(line - 1, col);
                reprocessonly = false;
                zactivaterowcol(std::max(grid_->active_row() - 1, 1), 11);
            } else {
                zactivaterowcol(row - 1, 11);
            }
            return;
        }
        reprocessonly = false;
        zactivateindex(line - 1, col);
        return;
    }
    case vk_down: {
        advancekey = true;
        keycode = 0;
        // The counterpart of row 1 for Up: on the last row the cell is processed before the page
        // can turn.
        if (row == linesperpage) processcursorline();
        const std::int32_t line = barlineforgridrow(grid_->active_row());
        if (!cfg.parmline399 && !reversedlengthmode && app.estimatingmode && col == 11 && row < linesperpage &&
            line + 1 >= 1 && line + 1 <= linecount()) {
            if (isfunctionline(barlines[static_cast<std::size_t>(line + 1)])) {
                reprocessonly = true;
                zactivaterowcol(row + 1, 11);
                aroweditedperformallchanges(line + 1, col);
                reprocessonly = false;
                zactivaterowcol(std::max(grid_->active_row() - 1, 1), 11);
            } else {
                zactivaterowcol(row + 1, 11);
            }
            return;
        }
        reprocessonly = false;
        // From the last row this passes linesperpage + 1, which zactivaterowcol takes as a step to
        // the next page. Below the last line of the list it adds a new line instead.
        zactivaterowcol(row + 1, leftmost);
        return;
    }
    case vk_next:
        keynavigating = true;
        lastgridkey = vk_next;
        keycode = 0;
        if (validindex(static_cast<std::int16_t>(row), linesperpage)) processcursorline();
        // The page turns only if there are lines beyond it. With 20 lines a page and top 1, a list
        // of 20 lines stays put and one of 21 goes to top 21.
        if (linesperpage + t - 1 < linecount()) {
            leaveactiveline(t + linesperpage);
            showbarlinepage(t + linesperpage);
            zactivaterowcol(1, leftmost);
        }
        return;
    case vk_prior:
        keynavigating = true;
        lastgridkey = vk_prior;
        keycode = 0;
        if (validindex(static_cast<std::int16_t>(row), linesperpage)) processcursorline();
        leaveactiveline(t > linesperpage ? t - linesperpage : 1);
        if (t > linesperpage) vsb_->setValue(t - linesperpage);
        else if (t > 1) vsb_->setValue(1);
        zactivaterowcol(1, leftmost);
        return;
    default:
        break;
    }
    // Return in column 36 of the last row goes on to the line after the cursor's. cursorline was
    // read before the processing, so the target does not depend on where that leaves the cursor.
    if (keycode == vk_return && row == linesperpage && col == 36) {
        processcursorline();
        zactivateindex(cursorline + 1, leftmost);
        keycode = 0;
        return;
    }
    if (keycode == vk_insert && (col == 15 || col == 11) && !reversedlengthmode) {
        const std::int32_t m = row + t - 1;
        if (m > 1 && m <= count) {
            barline& b = barlines[static_cast<std::size_t>(m)];
            // The copy replaces the whole record, so it is made only if the line has no code, no
            // quantity and no length.
            if (isblank(b.code.view()) && b.qty == 0 && b.taglen == 0) {
                if (listreadonly()) {
                    errorbeep();
                    return;
                }
                b = barlines[static_cast<std::size_t>(m - 1)];
                // The copy brought the number of the line above with it, so the line gets its own
                // number back before resetcopiedbarline goes over the record.
                b.line = barlines[static_cast<std::size_t>(m - 1)].line + 1;
                resetcopiedbarline(b);
                showbarlinepage(top());
                errorbeep();
                return;
            }
        }
    }
    // Insert in column 9 opens an empty line at the cursor and moves the lines from there down by
    // one. At the place after the last line the loop moves nothing, and the new line is simply
    // added.
    if (keycode == vk_insert && col == 9 && !reversedlengthmode) {
        if (listreadonly()) {
            errorbeep();
            return;
        }
        const std::int32_t m = row + t - 1;
        std::int32_t n = count + 1;
        if (m < 1 || m > n) return;
        resetarraytotallines(n);
        for (std::int32_t i = n; i >= m + 1; --i) barlines[static_cast<std::size_t>(i)] = barlines[static_cast<std::size_t>(i - 1)];
        clearbarline(barlines[static_cast<std::size_t>(m)]);
        renumberlines();
        showbarlinepage(top());
        errorbeep();
        // The group is taken from the line above, or from the line below if the one above has
        // none. The question is asked only when one of them belongs to a group.
        std::int32_t v = m > 1 ? barlines[static_cast<std::size_t>(m - 1)].varygroup : 0;
        if (v == 0 && m < linecount()) v = barlines[static_cast<std::size_t>(m + 1)].varygroup;
        if (v != 0 && msgbox("Add this line to the adjacent varying group", vbYesNo + vbQuestion, "Line Insertion") == vbYes)
            barlines[static_cast<std::size_t>(m)].varygroup = v;
        return;
    }
    // Delete in column 9 removes the cursor's line after a question whose default button is the
    // second one, No.
    if (keycode == vk_delete && col == 9 && !reversedlengthmode) {
        std::int32_t m = row + t - 1;
        if (m < 1 || m > count) return;
        if (listreadonly()) {
            errorbeep();
            return;
        }
        if (msgbox("Are you SURE", vbYesNo + vbQuestion + vbDefaultButton2, "Delete Line" + msgnumber(m)) != vbYes) {
            keys_typed_ahead_not_for_answer();
            return;
        }
        keys_typed_ahead_for_deleted();
        // deletearraylines takes its bounds by reference, so it gets copies and m keeps the place
        // for the cursor.
        std::int32_t first = m, last = m;
        deletearraylines(first, last);
        // The cursor stays on the line's place: after the last line, the new empty line there.
        m = std::min(m, linecount() + 1);
        if (samescreen(m, top())) showbarlinepage(top());
        else vsb_->setValue(pagetopforbarline(m));
        zactivaterowcol(gridrowforbarline(m), 9);
        // What was typed on after the answer was typed for that empty line; a line kept moved up
        // into the place takes none of it.
        if (m > linecount() || isemptybarline(barlines[static_cast<std::size_t>(m)])) keys_typed_after_answer_go_on();
        return;
    }
    const bool detest = app.estimatingmode || app.detailingmode;
    // F12 places the cursor in column 21 and becomes Return, so the grid goes on from there as if
    // the user had finished that column. In column 23 the key is dropped.
    if (keycode == vk_f12 && plain && detest) {
        if (col == 23 || row < 1) {
            keycode = 0;
        } else {
            zactivaterowcol(row, 21);
            keycode = vk_return;
        }
        return;
    }
    // F10 does the same with column 11, and then runs a function line there through the processor
    // again. Row 1 and the code RANG are left out of that second part.
    if (keycode == vk_f10 && plain && detest) {
        if (col == 11 || row < 1) {
            keycode = 0;
        } else {
            zactivaterowcol(row, 11);
            keycode = vk_return;
        }
        const int arow = grid_->active_row();
        const std::int32_t line = barlineforgridrow(arow);
        if (grid_->active_col() == 11 && arow > 1 && line >= 1 && line <= linecount()) {
            const barline& b = barlines[static_cast<std::size_t>(line)];
            if (!sametext(b.code, "RANG") && isfunctionline(b)) {
                reprocessonly = true;
                zactivaterowcol(arow, 11);
                aroweditedperformallchanges(line, 11);
                reprocessonly = false;
                zactivaterowcol(arow > 1 ? arow : 1, 11);
            } else {
                zactivaterowcol(arow, 11);
            }
        }
        return;
    }
    // F9 shows the lines a function generates. A RANG line only beeps; a comment line or one
    // without a function code is ignored.
    if (keycode == vk_f9 && plain && detest) {
        if (cursorline >= 1 && cursorline <= count) {
            barline b = barlines[static_cast<std::size_t>(cursorline)];
            if (sametext(b.code, "RANG")) errorbeep();
            else if (!iscommentline(b) && hasfcncode(b)) DetEstfcncomputeandshowgeneratedbarlines(cursorline);
        }
        return;
    }
    // Keys not dealt with above are remembered, because home_end_reaches_list takes the last key
    // into account when Home or End is pressed.
    lastgridkey = keycode;
}

void frmBarlst::zgrid_KeyPress(int& keyascii) {
    bringbackscrolledline();
    // A typed character breaks a run of navigation keys, so the next Home or End does not count as
    // following one.
    lastgridkey = 0;
    if (keyascii != '+') return;
    const int col = grid_->active_col();
    // Otherwise '+' moves to the next line. It remains an ordinary character in column 23 unless
    // parmline147 is set, in column 7 when estimating, and everywhere if parmline180 is set.
    if ((col == 23 && !cfg.parmline147) || (col == 7 && app.estimatingmode) || cfg.parmline180) return;
    advancekey = true;
    keyascii = 0;
    const int row = grid_->active_row();
    if (row == linesperpage) processcursorline();
    zactivaterowcol(row + 1, Leftmostcolpermode());
}

void frmBarlst::zgrid_KeyUp(int /*keycode*/, int /*shift*/) {
    // Keeps the size list in step with what is being typed in column 16. It is rebuilt while the
    // cell is blank or differs from the size stored for the line.
    if (!cfg.matliston || grid_->active_col() != 16) return;
    const std::string s = zcelltext(grid_->active_row(), 16);
    const std::int32_t line = barlineforgridrow(grid_->active_row());
    if (line >= 1 && line <= linecount() && (isblank(s) || !sametext(s, barlines[static_cast<std::size_t>(line)].szgr)))
        Zmatlistrebuildandshow(s);
}

// ---- leaving a cell -----------------------------------------------------------------------------

void frmBarlst::autosavemaybe() {
    // -1 turns automatic saving off, 0 means five minutes and another value is the number of
    // minutes. The clock is compared in seconds, so 0 gives an interval of 300.
    if (cfg.parmline69 == -1) return;
    const double minutes = cfg.parmline69 == 0 ? 5 : cfg.parmline69;
    const double now = clock().now();
    if (now - lastsavetime > minutes * 60) {
        // A list another workstation saved meanwhile is asked about by Save and on leaving,
        // never in the middle of typing.
        if (!EDBinuse() && !heldlist.unchanged()) return;
        savebarlst(false);
        // The clock is read again after saving so that the time the save took does not count
        // towards the next interval.
        lastsavetime = clock().now();
    }
}

// Decides where the cursor goes when the grid wants to leave a cell. Setting cancel holds it in
// place, a call to zactivaterowcol redirects it, and returning without either lets the grid's own
// move stand. Column rules for lines in the list follow in leavecellrest.
void frmBarlst::zgrid_LeaveCell(int column, int row, int newcolumn, int newrow, bool& cancel) {
    lstMats()->setVisible(false);
    // Moves made by code while a line is being checked, or while the dimensions grid is busy, must
    // not start these rules again.
    if (activatingcell || dimsgridbusy) return;
    if (row < 1 || row > linesperpage) return;
    const std::int32_t L = barlineforgridrow(row);
    const std::string s = trimvalue(zcelltext(row, column));
    const bool inlist = L >= 1 && L <= linecount();
    // Going right from column 11 on a comment line leads into its text box, since the cells there
    // are covered by it.
    if (column == 11 && newcolumn > column && newrow == row && inlist && !app.barlistingmode &&
        iscommentline(barlines[static_cast<std::size_t>(L)])) {
        Settxtcomment(row);
        if (QLineEdit* box = txtComment(row)) box->setFocus();
    }
    const bool adds = newcolumn == 23 || (newcolumn >= 38 && !recuttingmode) || (cfg.parmline437 && newcolumn == markcolindex());
    grid_->set_edit_mode(adds ? edit_mode::append : edit_mode::replace);
    // Used once: a refused value holds the cursor for this move, and the next move is free again.
    if (cancelnextmove) {
        cancelnextmove = false;
        cancel = true;
        autosavemaybe();
        return;
    }
    if (newrow <= -1) return;
    const std::int32_t NL = barlineforgridrow(newrow);
    zpromptit(newcolumn);
    // The furthest row allowed is the empty line after the last. Anything beyond sends the cursor
    // back to the last line.
    if (NL > linecount() + 1 || NL < 1) {
        zactivaterowcol(gridrowforbarline(linecount()), Leftmostcolpermode());
        autosavemaybe();
        return;
    }
    // From columns 36 and 43 a forward key goes to the start of the next row.
    if ((column == 36 || column == 43) && advancekey) {
        zactivaterowcol(row + 1, Leftmostcolpermode());
        autosavemaybe();
        return;
    }
    if (!inlist) {
        autosavemaybe();
        return;
    }
    // A copy of the bend type as it stands now. leavecellrest may replace line.typ, and its later
    // tests still go by this text.
    const std::string bt = trimvalue(barlines[static_cast<std::size_t>(L)].typ);
    leavecellrest(column, row, newcolumn, newrow, L, bt);
    autosavemaybe();
}

// Applies the column rules in order: fill in the size, the jumps set by options, the estimating
// bend digits, the end of the bend entry, and last the hop to the next dimension in use. The first
// rule that settles the move returns.
void frmBarlst::leavecellrest(int column, int row, int newcolumn, int newrow, std::int32_t L, const std::string& bt) {
    barline& line = barlines[static_cast<std::size_t>(L)];
    const int leftmost = Leftmostcolpermode();
    // Size fill-in from Qty to Sz/Gr.
    if (column == 15 && newcolumn == 16 && !listreadonly()) {
        if (accessoriesmode) {
            if (isblank(line.szgr.view())) {
                line.szgr = "ACC";
                hasaccline = true;
                barlinetocell(L, 16);
            }
        } else if (cfg.parmline70 && isblank(line.szgr.view()) && line.qty != 0 && isblank(line.code.view())) {
            for (std::int32_t i = L - 1; i >= 1; --i) {
                const barline& b = barlines[static_cast<std::size_t>(i)];
                if (isemptybarline(b) || iscommentline(b) || sametext(b.szgr, "ACC") || isblank(b.szgr.view()) ||
                    (b.taglen == 0 && isblank(b.code.view())))
                    continue;
                line.szgr = b.szgr;
                barlinetocell(L, 16);
                break;
            }
        }
    }
    const bool samerow = newrow == row;
    const bool est = app.estimatingmode;
    bool tonote = false;
    if (recuttingmode && column == 18 && newcolumn == 19) zactivaterowcol(row, 41);
    if (cfg.parmline257) {
        // markcopied counts for one cell move only, so it is cleared whether or not the jump below
        // is taken.
        const bool copied = markcopied;
        markcopied = false;
        if (copied && !isblank(line.mark.view()) && column == 20 && newcolumn == 21 && samerow) {
            zactivaterowcol(row + 1, leftmost);
            return;
        }
    }
    // A straight bar whose length has been entered needs nothing from the columns to the right, so
    // the cursor goes on to the next line.
    if (app.barlistingmode && cfg.parmline258 && !est && !isbentline(line) && line.taglen != 0 && column == 18 &&
        newcolumn == 19 && samerow) {
        zactivaterowcol(row + 1, leftmost);
        return;
    }
    if (cfg.parmline132 && !est && column == 18 && newcolumn == 19 && samerow) {
        // Set here because Leftmostcolpermode, called at the top, has put the grid into replace
        // mode.
        if (cfg.parmline437 && markcolindex() == 20) grid_->set_edit_mode(edit_mode::append);
        zactivaterowcol(row, 20);
        return;
    }
    if (cfg.parmline344 && app.detailingmode && column == 21 && newcolumn == 23 && samerow) {
        zactivaterowcol(row, 23);
        tonote = true;
    }
    if (!tonote) {
        if (est && cfg.parmline465 && column == 23 && newcolumn == 37 && samerow) {
            zactivaterowcol(row + 1, leftmost);
            return;
        }
        // Only these columns have further rules; for the rest the grid's own move stands.
        const bool goeson = column == 21 || column == 23 || (column >= 24 && column <= 36) || column == 40 || column == 43;
        if (!goeson) return;
        if (est && column == 21) {
            const std::string s = trimvalue(zcelltext(row, column));
            // In estimating, a single digit from 0 to 4 is a short entry for the bend type and is
            // translated before it is stored and shown.
            if (s == "0" || s == "1" || s == "2" || s == "3" || s == "4") {
                if (listreadonly()) return;
                line.typ = Estbendfieldtranslate(s);
                barlinetocell(L, 21);
            }
        }
    }
    // The end of the bend entry.
    if ((column == 21 || column == 23 || column == 40 || column == 43) && advancekey && !est &&
        ((app.barlistingmode && column == 21) || (app.detailingmode && column == 23) ||
         (app.detailingmode && cfg.parmline344 && column == 21))) {
        // No bend type means there are no dimensions to enter, so the entry ends and the cursor
        // goes to the next row, except in recuttingmode.
        if (bt.empty()) {
            if (!recuttingmode) zactivaterowcol(row + 1, leftmost);
            return;
        }
        // A bent line: the vertical dimensions grid, when it is switched on.
        if (verticaldimsgrid(*this, L, row)) return;
    }
    // A move to another row starts in its leftmost column, whichever column was left.
    if (newrow != row) {
        zactivaterowcol(newrow, leftmost);
        return;
    }
    if (((app.barlistingmode && column >= 21 && column <= 36) || (app.detailingmode && column >= 23 && column <= 36)) &&
        newcolumn > column) {
        // Column 24 + i holds dimension letter i. Leaving column 27 gives after = 3; if the next
        // letter this bend uses has index 5, the cursor goes to column 29. From column 23 the
        // value is -1, which lies before the first letter.
        std::int16_t after = static_cast<std::int16_t>(column - 24);
        const int nc = 24 + nextusedletterindex(bt, after);
        // No further letter without Enter: the grid's own move stands (column 24 is hidden).
        if (nc == 24 && advancekey) zactivaterowcol(row + 1, leftmost);
        else if (nc != 24) zactivaterowcol(row, nc);
    }
}

// ---- comment boxes -------------------------------------------------------------------------------

void frmBarlst::Settxtcomment(int row) {
    // Lays the comment box over its row and shows it. The text is left to the caller; only place,
    // font, colours and the read-only state are set, so it can be called again after any change of
    // layout.
    if (app.barlistingmode) return;
    QLineEdit* box = txtComment(row);
    if (!box) return;
    QFont f(QStringLiteral("courier"));
    f.setPointSizeF(12);
    box->setFont(f);
    const QRect cell = grid_->row_rect(row);
    const QRect code = grid_->cell_rect(row, 11);
    // The box starts one pixel after column 11. If that column is scrolled out of view its
    // rectangle is empty, and the box starts at the row's left edge.
    int left = code.isEmpty() ? cell.left() : code.right() + 1;
    // Cell rectangles are in the grid's coordinates and are mapped to the form's for setGeometry.
    const QPoint at = grid_->mapTo(this, QPoint(left, cell.top()));
    box->setGeometry(at.x(), at.y(), std::max(1, grid_->mapTo(this, cell.topRight()).x() - at.x()), cell.height());
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, qcolour(gridrowcolor()));
    pal.setColor(QPalette::Text, qcolour(gridforecolor()));
    box->setPalette(pal);
    box->setReadOnly(listreadonly());
    box->raise();
    box->setVisible(true);
}

// Puts the boxes in use back over their rows. isHidden asks whether a box itself was hidden, so
// boxes are also placed while the form is not yet on screen.
void frmBarlst::placecommentboxes() {
    if (app.barlistingmode || !grid_) return;
    for (int r = 1; r <= grid_->maxrows(); ++r)
        if (QLineEdit* box = txtComment(r); box && !box->isHidden()) Settxtcomment(r);
}

void frmBarlst::Savecommentexpanded(int row) {
    const std::int32_t line = barlineforgridrow(row);
    QLineEdit* box = txtComment(row);
    if (line < 1 || line > linecount() || !box) return;
    barline& b = barlines[static_cast<std::size_t>(line)];
    // The line is blanked before the code C and the text go in; the other way round, blanking
    // could wipe what was just stored.
    blanklinekeepheader(b);
    b.code = "C";
    std::string text = rtrimnul(qstring_to_ansi(box->text()));
    // A backslash marks shorthand in the text, which is expanded before it is stored.
    if (text.find('\\') != std::string::npos) text = rtrimnul(Shorthandmaybe(text));
    b.commentexpanded = text;
    barlinetogridrow(line);
}

// The navigation keys inside a comment box, which the grid does not receive. Focus goes back to
// the grid and the same moves as in keydownmap are made; other keys are left for the box.
void frmBarlst::txtComment_KeyDown(int index, int& keycode, int shift) {
    keynavigating = true;
    if (keycode == vk_return) keycode = vk_down;
    const int row = grid_->active_row();
    const int leftmost = Leftmostcolpermode();
    switch (keycode) {
    case vk_down:
        grid_->set_focus();
        keycode = 0;
        lastgridkey = 0;
        commentkeyleft = true;
        // Column -1 says that the change came from the comment box and not from a grid column.
        if (validindex(static_cast<std::int16_t>(index), linesperpage)) aroweditedperformallchanges(barlineforgridrow(index), -1);
        zactivaterowcol(row + 1, leftmost);
        break;
    case vk_up:
        grid_->set_focus();
        if (row == 1) aroweditedperformallchanges(barlineforgridrow(row), -1);
        keycode = 0;
        lastgridkey = 0;
        if (validindex(static_cast<std::int16_t>(row), linesperpage)) zactivateindex(barlineforgridrow(row) - 1, leftmost);
        break;
    case vk_home:
        grid_->set_focus();
        if (home_end_reaches_list(keycode, shift, lastgridkey)) {
            leaveactiveline(1);
            showbarlinepage(1);
        }
        zactivaterowcol(1, leftmost);
        keycode = 0;
        break;
    case vk_end:
        grid_->set_focus();
        keycode = 0;
        if (home_end_reaches_list(vk_end, shift, lastgridkey)) lastlinewithdatatolastrow();
        else zactivaterowcol(endofpagerow(), leftmost);
        break;
    case vk_next:
    case vk_prior: {
        // The direction is noted first, because keycode is cleared before it is needed.
        const bool down = keycode == vk_next;
        grid_->set_focus();
        lastgridkey = keycode;
        keycode = 0;
        if (validindex(static_cast<std::int16_t>(row), linesperpage)) processcursorline();
        const std::int32_t t = top();
        if (down) {
            if (linesperpage + t - 1 < linecount()) {
                leaveactiveline(t + linesperpage);
                vsb_->setValue(t + linesperpage);
                zactivaterowcol(1, leftmost);
            }
        } else {
            leaveactiveline(t > linesperpage ? t - linesperpage : t);
            if (t > linesperpage) showbarlinepage(t - linesperpage);
            zactivaterowcol(1, leftmost);
        }
        break;
    }
    default:
        break;
    }
    keynavigating = false;
}

void frmBarlst::txtComment_KeyPress(int index, int& keyascii) {
    lastgridkey = 0;
    // Return has been dealt with as Down by txtComment_KeyDown, so its character is swallowed.
    if (keyascii == vk_return) {
        keyascii = 0;
        return;
    }
    if (keyascii == '+' && cfg.parmline147) {
        grid_->set_focus();
        keyascii = 0;
        const int row = grid_->active_row();
        if (row == linesperpage) processcursorline();
        zactivaterowcol(row + 1, Leftmostcolpermode());
        return;
    }
    // Character 22 is Ctrl+V. A clipboard text without line breaks is left for the box to paste;
    // one with several lines is spread over that many comment lines.
    if (keyascii == 22) {
        const std::string clip = qstring_to_ansi(QGuiApplication::clipboard()->text());
        if (clip.find('\n') == std::string::npos && clip.find('\r') == std::string::npos) return;
        std::vector<std::string> pieces;
        int n = 0;
        splitlines(clip, pieces, n);
        if (n < 2) return;
        keyascii = 0;
        if (listreadonly()) {
            errorbeep();
            return;
        }
        const std::int32_t a = barlineforgridrow(grid_->active_row());
        if (a < 1 || a > linecount()) return;
        auto piece = [&](int i) { return i < static_cast<int>(pieces.size()) ? pieces[static_cast<std::size_t>(i)] : std::string(); };
        const int base = 1; // splitlines fills pieces from index 1
        barlines[static_cast<std::size_t>(a)].commentexpanded = leftchars(piece(base), 50);
        if (QLineEdit* box = txtComment(index)) box->setText(ansi_to_qstring(rtrimnul(leftchars(piece(base), 50))));
        insertbuffer.assign(static_cast<std::size_t>(n), barline{});
        for (int k2 = 1; k2 <= n - 1; ++k2) {
            barline& b = insertbuffer[static_cast<std::size_t>(k2)];
            b.code = "C";
            b.commentexpanded = leftchars(piece(base + k2), 50);
        }
        insertarraylines(a + 1);
        aroweditedperformallchanges(a, grid_->active_col());
        showbarlinepage(top());
    }
}

void frmBarlst::txtComment_LostFocus(int index) {
    if (commentkeyleft) {
        commentkeyleft = false;
        return;
    }
    if (validindex(static_cast<std::int16_t>(index), linesperpage)) aroweditedperformallchanges(barlineforgridrow(index), -1);
}

// ---- pick lists ----------------------------------------------------------------------------------

void frmBarlst::zpickfunctioncode(std::string& code, std::int16_t& scode) {
    // Finds the function for a typed code, or shows the list and waits for a choice. The wait lets
    // events through, so a second call could arrive meanwhile; the busy flag turns it away. If the
    // form is closing, code and scode are left as they were.
    if (fcnpickbusy) return;
    fcnpickbusy = true;
    QListWidget* l = lstFunctioncodes();
    if (!formclosing) {
        int result = -1;
        // A code of three or more characters is compared with the first four characters of the
        // table entries. Failing that, it is tried as an abbreviation, and the list appears only
        // if neither gives a result.
        if (trimvalue(code).size() > 2) {
            const std::string t = ucase(trimvalue(code));
            for (int i = 1; i <= 34 && i < static_cast<int>(fcntable.size()); ++i) {
                if (rtrimnul(ucase(leftchars(fcntable[static_cast<std::size_t>(i)], 4))) == t) {
                    result = i;
                    break;
                }
            }
        }
        if (result < 0) {
            const int abbrev = fcnindexfromabbrev(code);
            if (abbrev != 0) result = abbrev;
        }
        if (result < 0) {
            QFont f(QStringLiteral("courier"));
            l->setFont(f);
            l->clear();
            // The heading takes row 0, so the rows from 1 on have the same numbers as the table
            // entries.
            l->addItem(QStringLiteral("See MANUAL for Functions - Rt Click for Guidelines"));
            for (int i = 1; i <= 34; ++i)
                l->addItem(ansi_to_qstring(i < static_cast<int>(fcntable.size()) ? fcntable[static_cast<std::size_t>(i)] : ""));
            l->clearSelection();
            const QRect g = l->geometry();
            l->setGeometry(g.x(), g.y(), g.width(), twips_to_pixels(static_cast<int>(l->count() * 6300 / 32)));
            l->setVisible(true);
            l->raise();
            l->setFocus();
            fcnlistleft = false;
            // Waits by polling: eventFilter sets fcnlistleft when the list loses focus, and a
            // selected row ends the loop. Leaving the list or closing the form counts as choosing
            // entry 1.
            for (;;) {
                if (fcnlistleft || formclosing) {
                    fcnlistleft = false;
                    result = 1;
                    break;
                }
                const auto picked = l->selectedItems();
                if (!picked.isEmpty()) {
                    int lowest = l->count();
                    for (auto* item : picked) lowest = std::min(lowest, l->row(item));
                    result = lowest;
                    break;
                }
                pauseseconds(0.02f);
            }
        }
        code = result >= 0 && result < static_cast<int>(fcntable.size())
                   ? ucase(leftchars(fcntable[static_cast<std::size_t>(result)], 4))
                   : std::string();
        // Entry 1 stands for no function: the code comes back empty while scode still reports 1.
        if (result == 1) code.clear();
        scode = static_cast<std::int16_t>(result);
        // A right click also selects its row, so the choice is made first and the guidelines for
        // it follow.
        if (fcnlistrightclicked) {
            fcnlistrightclicked = false;
            if (!isblank(code)) showfcnguidelines(code);
        }
    }
    l->setVisible(false);
    fcnpickbusy = false;
}

// Fills the size list with the sizes that begin with the typed text and places it by the cursor's
// row. A blank text lists the whole table.
void frmBarlst::Zmatlistrebuildandshow(const std::string& partial) {
    loadsizetable();
    const std::string t = ucase(trimvalue(partial));
    QListWidget* l = lstMats();
    l->clear();
    std::size_t w = 0;
    // The width is measured over the whole table, not just the matches, so the list does not
    // change width as the user types.
    for (int r = 1; r <= sizetable.rowcount(); ++r) w = std::max(w, trimvalue(sizetable.cell(1, r)).size());
    for (int r = 1; r <= sizetable.rowcount(); ++r) {
        const std::string size = trimvalue(sizetable.cell(1, r));
        if (!t.empty() && ucase(size).rfind(t, 0) != 0) continue;
        std::string entry(9, ' ');
        entry.replace(0, std::min<std::size_t>(size.size(), 9), size.substr(0, 9));
        // The size has a field of nine characters with the bar at index 7, so the second column
        // lines up. Size AB becomes AB, five spaces, the bar and a space, followed by the second
        // column's text.
        entry[7] = '|';
        entry += trimvalue(sizetable.cell(2, r));
        l->addItem(ansi_to_qstring(entry));
    }
    if (l->count() > 0) l->setCurrentRow(0);
    l->raise();
    const double sh = pixels_to_twips(available_area().height());
    // Positions are in twips, 1440 to the inch. For row 5 this is (8 * 1.98 - 2.41) * 144 =
    // 1933.92, rounded to 1934.
    const double topt = round_half_even(((grid_->active_row() + 3) * 1.98 - 2.41) * 144);
    double h = round_half_even(l->count() * 0.139 * 1440);
    // A list that would run past the bottom of the screen is shortened to end above it.
    if (sh - topt - 360 < h) h = round_half_even(sh - topt - 0.37 * 1440);
    double left = 1.78 * 1440;
    if (app.detailingmode) left = (0.37 + 2.645) * 1440;
    if (app.estimatingmode) left = 5.3 * 1440;
    const double width = (1.2 * static_cast<double>(w) + 15) * 144;
    l->setGeometry(twips_to_pixels(int(left)), twips_to_pixels(int(topt)), twips_to_pixels(int(width)),
                   std::max(1, twips_to_pixels(int(h))));
    l->setVisible(true);
}

std::string frmBarlst::Markdata(std::int32_t line) {
    if (line < 1 || line > linecount()) return "";
    return tlv::Markdata(barlines[static_cast<std::size_t>(line)]);
}

// ---- events of the boxes and lists --------------------------------------------------------------

bool frmBarlst::eventFilter(QObject* watched, QEvent* e) {
    // The index of a comment box is its grid row, so slot 0 is skipped.
    for (int r = 1; r < static_cast<int>(comments_.size()); ++r) {
        if (watched != comments_[static_cast<std::size_t>(r)]) continue;
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            int code = vk_from_qt(k->key(), k->modifiers());
            // The key handler runs before the character handler, and a result of 0 from either
            // stops the event from reaching the box.
            txtComment_KeyDown(r, code, shift_state(k->modifiers()));
            if (code == 0) return true;
            int ch = 0;
            // Ctrl+V is given its character code directly, without relying on the text Qt supplies
            // for the key.
            if ((k->modifiers() & Qt::ControlModifier) && k->key() == Qt::Key_V) ch = 22;
            else if (!k->text().isEmpty()) ch = static_cast<unsigned char>(qstring_to_ansi(k->text()).front());
            if (ch != 0) {
                const int before = ch;
                txtComment_KeyPress(r, ch);
                if (ch == 0 && before != 0) return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            txtComment_LostFocus(r);
        }
        return form::eventFilter(watched, e);
    }
    QListWidget* fl = lstFunctioncodes();
    if (watched == fl) {
        // These flags are what the waiting loop in zpickfunctioncode watches.
        if (e->type() == QEvent::FocusIn) fcnlistleft = false;
        if (e->type() == QEvent::FocusOut) fcnlistleft = true;
    } else if (watched == fl->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton) {
            const QModelIndex at = fl->indexAt(m->position().toPoint());
            if (at.isValid()) {
                // The flag is set before the row is selected, because the selection is what ends
                // the wait in zpickfunctioncode. The click is then kept from the list itself.
                fcnlistrightclicked = true;
                fl->item(at.row())->setSelected(true);
            }
            return true;
        }
    } else if (watched == lstMats()->viewport() && e->type() == QEvent::MouseButtonPress) {
        matlistclicked = true;
    }
    return form::eventFilter(watched, e);
}

} // namespace tlv
