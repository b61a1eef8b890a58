// The spreadsheet grid every list screen and editor edits its records in: cells addressed
// by row and column, heading row 0 and row-header column 0, locks, colours, cell kinds,
// frozen columns, and the user events (Change, LeaveCell, keys, clicks, focus) delivered
// synchronously to the owning form through spreadgrid_listener.
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QWheelEvent;

namespace tlv {

class spreadgrid;
class spreadgrid_view;
class spreadgrid_model;
class spreadgrid_delegate;

// The events of a grid. A form derives from this, overrides the events it handles and
// installs itself with spreadgrid::set_listener. Every call is synchronous: the grid waits
// for the handler and then reads back the by-reference arguments. `grid` tells a form's
// several grids apart. Columns and rows are grid coordinates (0 = row header / heading row).
class spreadgrid_listener {
  public:
    virtual ~spreadgrid_listener() = default;

    // A user edit of (col, row) was committed with a text different from the edit's start,
    // or the user picked a drop-down item or toggled a check box. Never for code writes.
    virtual void on_change(spreadgrid& /*grid*/, int /*col*/, int /*row*/) {}
    // Left mouse button on a cell, after any move it caused. The row header gives col 0,
    // the heading row row 0.
    virtual void on_click(spreadgrid& /*grid*/, int /*col*/, int /*row*/) {}
    // Second press of a left double click; opens no editor.
    virtual void on_dbl_click(spreadgrid& /*grid*/, int /*col*/, int /*row*/) {}
    // Right mouse button on the cell under the mouse (not moved to); x, y in pixels of the
    // grid widget.
    virtual void on_right_click(spreadgrid& /*grid*/, int /*col*/, int /*row*/, int /*x*/,
                                int /*y*/) {}
    // A key went down, before the grid acts on it (also while an editor is open). A key that
    // leaves the cell in every case (Enter, Tab, Up, Down, Page Up, Page Down, Ctrl+Home,
    // Ctrl+End; Home and End where set_home_end_move_cursor says so) first commits an open
    // edit, raising Change.
    // Setting keycode 0 swallows the key; another value makes the grid act as for that key
    // (13: as for Enter), and then no character is typed.
    virtual void on_key_down(spreadgrid& /*grid*/, int& /*keycode*/, int /*shift*/) {}
    // A character (1252 byte) is about to be typed, after on_key_down. Setting 0 types
    // nothing; another value types that character.
    virtual void on_key_press(spreadgrid& /*grid*/, int& /*charcode*/) {}
    // A key came up; its effect (the editor's text included) is already there.
    virtual void on_key_up(spreadgrid& /*grid*/, int /*keycode*/, int /*shift*/) {}
    // A user action is about to move the active cell from (col, row) to (newcol, newrow);
    // newcol and newrow are -1 when the grid loses the focus. Setting cancel keeps the
    // active cell where it is (ignored on focus loss).
    virtual void on_leave_cell(spreadgrid& /*grid*/, int /*col*/, int /*row*/, int /*newcol*/,
                               int /*newrow*/, bool& /*cancel*/) {}
    virtual void on_got_focus(spreadgrid& /*grid*/) {}
    virtual void on_lost_focus(spreadgrid& /*grid*/) {}
};

// A rectangle of data cells: rows row1..row2 by columns col1..col2, inclusive. row1 -1
// means every data row, col1 -1 every data column. Parts outside the grid are ignored.
struct grid_block {
    int row1 = -1, col1 = -1, row2 = -1, col2 = -1;

    static grid_block cell(int row, int col) { return {row, col, row, col}; }
    static grid_block column(int col) { return {-1, col, -1, col}; }
    static grid_block row(int row) { return {row, -1, row, -1}; }
    static grid_block all() { return {}; }
};

enum class cell_kind { text, combo, check };
enum class cell_align { left, right };
// How typing into a cell that is not being edited starts the edit: the typed character
// replaces the cell's text, or is added to it (caret at the end).
enum class edit_mode { replace, append };
// Where Enter moves the active cell: to the next visible column (then the next row), or down
// to the next row in the same column.
enum class enter_move { across, down };

class spreadgrid : public QWidget {
    Q_OBJECT
  public:
    // A grid of `maxrows` data rows by `maxcols` data columns; the active cell is (1, 1).
    explicit spreadgrid(QWidget* parent = nullptr, int maxrows = 1, int maxcols = 1);
    ~spreadgrid() override;

    // The handler of this grid's events (not owned); nullptr for none.
    void set_listener(spreadgrid_listener* listener) { listener_ = listener; }

    // ---- shape --------------------------------------------------------------------------
    // Number of data rows (rows 1..n) and data columns (columns 1..n); n < 0 counts as 0.
    // Cells kept keep their contents and attributes; a pending edit is committed first,
    // and the active cell is clamped into the new shape.
    void set_maxrows(int n);
    int maxrows() const { return maxrows_; }
    void set_maxcols(int n);
    int maxcols() const { return maxcols_; }

    // ---- cell text (Windows-1252) ---------------------------------------------------------
    // The text of a cell, of the heading (row 0) or of the row header (col 0; it starts as
    // the line number). The cell being edited gives the editor's live text. A check box
    // gives "1" or "0"; a drop-down list its text (the selected item's text when typed text
    // is not accepted). "" outside the grid.
    std::string text(int row, int col) const;
    // Sets a text; raises no event. Writing the cell being edited cancels that edit.
    // A check box is checked by "1"; a list that accepts no typed text selects the item
    // with this text, or nothing. Ignored outside the grid.
    void set_text(int row, int col, std::string_view text);

    // ---- active cell ----------------------------------------------------------------------
    int active_row() const { return active_row_; }
    int active_col() const { return active_col_; }
    // Makes a data cell active (clamped into the grid) and scrolls it into view
    // horizontally. Commits a pending edit first (which may raise Change); raises no
    // LeaveCell and no Click.
    void setactivecell(int row, int col);
    // Ends a pending edit by storing it, raising Change when the text differs from the
    // edit's start. Nothing when no edit is open.
    void commitpendingedit();
    // True while an editor is open on the active cell.
    bool editing() const;
    // Empties the active cell when it is an unlocked text or list cell and no editor is open,
    // as a code write (no Change). True when its text was not empty.
    bool clear_active_cell();

    // What a character typed into a locked cell says, the first time: why nothing is taken and
    // what to press. "" (at first) says nothing; a screen sets it while its grid is read-only
    // as a whole. Setting it again, even to the same text, lets it be said once more.
    void set_readonly_notice(std::string_view text);
    const std::string& readonly_notice() const { return readonly_notice_; }

    // ---- rectangles (pixels, in this widget's coordinates; add pos() for the parent's) ---
    // A cell, heading cell (row 0) or row-header cell (col 0). Empty when its column is
    // hidden or scrolled out of view. (Rows scroll only when they do not all fit, to keep
    // the active cell in view.)
    QRect cell_rect(int row, int col) const;
    // A whole row from the row header to the last cell shown (row 0: the heading row).
    QRect row_rect(int row) const;

    // ---- columns (col 0 is the row header) -----------------------------------------------
    // Width in characters of the grid font (the width of its digit 0, plus a 4-pixel
    // margin), read back as set; 0 shows the column with no width.
    void set_col_width(int col, double chars);
    double col_width(int col) const;
    void set_col_hidden(int col, bool hidden);
    bool col_hidden(int col) const;
    // Most characters the user may type in the column's cells; 0 for no limit. A longer
    // text written by code stays as it is.
    void set_max_length(int col, int chars);
    int max_length(int col) const;
    void set_col_align(int col, cell_align align);
    cell_align col_align(int col) const;
    // The column's cells in bold, whatever the grid font (the heading keeps the grid font).
    void set_col_bold(int col, bool bold);
    bool col_bold(int col) const;
    // Most characters the user may type in one data cell, in place of its column's limit;
    // -1 puts the column's limit back.
    void set_cell_max_length(int row, int col, int chars);
    int cell_max_length(int row, int col) const;
    // The heading row (row 0) shown (the default) or hidden; a grid without its own scroll bar
    // gives a hidden heading's height to its rows.
    void set_heading_visible(bool on);
    bool heading_visible() const { return heading_visible_; }

    // ---- blocks and cells -------------------------------------------------------------------
    // Locked cells can be active but not edited.
    void set_locked(const grid_block& b, bool locked);
    bool locked(int row, int col) const;
    // Colours; an invalid QColor puts the default back (white background, black text,
    // locked cells in their text colour, no border).
    void set_back_colour(const grid_block& b, const QColor& c);
    QColor back_colour(int row, int col) const;
    void set_text_colour(const grid_block& b, const QColor& c);
    QColor text_colour(int row, int col) const;
    // Text colour used while a cell is locked.
    void set_locked_text_colour(const grid_block& b, const QColor& c);
    QColor locked_text_colour(int row, int col) const;
    // A solid one-pixel border around each cell of the block.
    void set_border(const grid_block& b, const QColor& c);
    QColor border(int row, int col) const;

    // ---- cell kinds -------------------------------------------------------------------------
    // Text cells edit in a line editor; drop-down lists open with F4, Alt+Down or a click on
    // their arrow and raise Change on a pick; check boxes toggle with Space or a click.
    // Changing the kind keeps the text.
    void set_cell_kind(const grid_block& b, cell_kind k);
    cell_kind kind(int row, int col) const;
    // The items of drop-down lists; the selection follows the cell's text.
    void set_combo_items(const grid_block& b, const std::vector<std::string>& items);
    std::vector<std::string> combo_items(int row, int col) const;
    // Selected item, 0-based; -1 for none. Setting it sets the text; raises no event.
    void set_combo_index(int row, int col, int index);
    int combo_index(int row, int col) const;
    // True (the default): typed text is not accepted, the text is the selected item's.
    // False: the cell is typed into like a text cell, the list only offers texts.
    void set_combo_list_only(const grid_block& b, bool list_only);
    bool combo_list_only(int row, int col) const;

    // ---- grid-wide ----------------------------------------------------------------------------
    // Font of cells, heading and editors; column widths follow it.
    void set_grid_font(const std::string& family, double points, bool bold);
    std::string font_family() const;
    double font_size() const;
    bool font_bold() const;
    void set_grid_line_colour(const QColor& c);
    QColor grid_line_colour() const { return grid_line_colour_; }
    // Colour of the area right of and below the cells.
    void set_outside_colour(const QColor& c);
    QColor outside_colour() const;
    // Columns 1..n stay in view; the others scroll.
    void set_frozen_cols(int n);
    int frozen_cols() const { return frozen_; }
    // Pixels of the shown columns from..to (no header, frame or scroll bar).
    int cols_pixels(int from, int to) const;
    // The first scrolling column shown (clamped to frozen_cols()+1..maxcols()).
    void setleftcol(int col);
    int leftcol() const { return leftcol_; }
    // How the next edits start (until set again); replace at first.
    void set_edit_mode(edit_mode m) { edit_mode_ = m; }
    edit_mode current_edit_mode() const { return edit_mode_; }
    // Home and End of a screen that moves the cursor with them itself (it swallows them in
    // KeyDown): an open editor is then committed before KeyDown, as it is for Enter, Tab, the
    // Up and Down arrows and the page keys; otherwise (at first) they move the editor's caret,
    // and Ctrl+Home and Ctrl+End go to the grid's first row and to its last row that holds
    // text, in the same column.
    void set_home_end_move_cursor(bool on) { home_end_move_cursor_ = on; }
    bool home_end_move_cursor() const { return home_end_move_cursor_; }
    // Where Enter moves (across at first). Tab always moves across.
    void set_enter_move(enter_move m) { enter_move_ = m; }
    enter_move current_enter_move() const { return enter_move_; }
    // The grid's own vertical scroll bar, shown when the rows do not all fit, and the mouse
    // wheel scrolling it (on at first). A screen that pages with a scroll bar of its own turns
    // it off; the wheel then does nothing. Scrolling does not move the active cell.
    void set_scroll_bar(bool on);
    bool scroll_bar() const { return scroll_bar_; }
    // The first data row shown at the top.
    int top_row() const;
    // The width in pixels that shows the row header and every column that is not hidden,
    // with the grid's frame and its vertical scroll bar when that is on.
    int full_width() const;
    // Drawing off around a batch of changes; on again draws everything once.
    void set_redraw(bool on);
    bool redraw() const { return redraw_; }

    // ---- focus (visibility, z-order and the object name are QWidget's own) ----------------
    void set_focus();
    // Ctrl+Tab and Ctrl+Shift+Tab: the focus goes to the next (previous) control of the window
    // in the Tab order outside the grid.
    void leave_by_keyboard(bool forward);
    // True while the focus is in the grid or its editor.
    bool has_focus() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend class spreadgrid_view;
    friend class spreadgrid_model;
    friend class spreadgrid_delegate;
    friend struct spreadgrid_test_seam; // the platform tests' way to the middle click's paste

    struct cell {
        std::string text;
        QColor back, fore, locked_fore, border;
        bool locked = false;
        cell_kind kind = cell_kind::text;
        std::shared_ptr<const std::vector<std::string>> items;
        int combo_index = -1;
        bool list_only = true;
        int max_length = -1; // -1: the column's
    };
    struct column {
        double width = 10;
        bool hidden = false;
        int max_length = 0;
        cell_align align = cell_align::left;
        bool bold = false;
    };

    // ---- storage
    bool in_grid(int row, int col) const;
    bool in_data(int row, int col) const;
    cell& at(int row, int col) { return cells_[size_t(row) * size_t(maxcols_ + 1) + size_t(col)]; }
    const cell& at(int row, int col) const {
        return cells_[size_t(row) * size_t(maxcols_ + 1) + size_t(col)];
    }
    void reshape(int rows, int cols);
    template <class F> void for_block(const grid_block& b, F f);
    static void store_text(cell& c, std::string_view text);
    static std::string display_text(const cell& c);

    // ---- geometry and scrolling
    int char_width() const;
    int col_pixels(int col) const;
    void apply_widths();
    void apply_col_visibility();
    void ensure_col_visible(int col);
    int first_visible_col() const;
    int last_visible_col() const;
    int next_visible_col(int col, int step) const; // 0 when there is none
    int page_rows() const;
    void update_cells();

    // ---- editing (always on the active cell)
    bool open_editor(bool keep_text);
    void close_editor();
    void cancel_edit();
    void cancel_edit_in(const grid_block& b);
    QString editor_text() const;
    void insert_char(int charcode);
    QLineEdit* editor_line() const; // the open editor's line editor; nullptr for none
    void paste_into_editor(); // the clipboard's first line, or a message why nothing was
    // A middle click or a drop at pos: the text's first line at that place.
    void paste_at(QLineEdit* line, QPoint pos, const QString& text, const std::string& source);
    // The first line of text at the caret, or a message why nothing was pasted; source names
    // where the text came from ("the clipboard").
    void paste_line(QLineEdit* line, const QString& text, const std::string& source);
    bool caret_at_edge(bool right) const;
    void type_char(int charcode);
    void type_typed(char32_t ch); // a character the files keep: KeyPress, then typed
    void input_method(QInputMethodEvent* e);
    void say_readonly();
    void toggle_check();
    void open_dropdown();
    void on_combo_picked(int index);

    // ---- user actions
    enum class key_outcome { handled, to_editor, to_form };
    key_outcome key_press(QKeyEvent* e);
    void key_release(QKeyEvent* e);
    bool leaves_cell(int key, int shift) const; // the key ends an open edit in every case
    int last_row_with_text() const;             // 1 when no data row holds text
    void mouse_on_cells(QMouseEvent* e);
    void mouse_on_header(QObject* header_viewport, QMouseEvent* e);
    void user_move(int row, int col);
    void step_across(int step);
    void wheel(QWheelEvent* e);
    void set_active(int row, int col);
    bool focus_inside() const;
    void sync_focus();

    // ---- event delivery
    bool busy() const { return handler_depth_ > 0; }
    template <class F> void deliver(F f);
    void raise_change(int col, int row);

    spreadgrid_view* view_ = nullptr;
    spreadgrid_model* model_ = nullptr;
    spreadgrid_delegate* delegate_ = nullptr;
    spreadgrid_listener* listener_ = nullptr;

    int maxrows_ = 0, maxcols_ = 0;
    std::vector<cell> cells_;  // (maxrows_+1) x (maxcols_+1), row-major
    std::vector<column> cols_; // maxcols_+1
    int active_row_ = 1, active_col_ = 1;
    int frozen_ = 0, leftcol_ = 1;
    edit_mode edit_mode_ = edit_mode::replace;
    enter_move enter_move_ = enter_move::across;
    bool scroll_bar_ = true;
    bool home_end_move_cursor_ = false;
    std::string readonly_notice_;
    bool readonly_said_ = false;
    bool full_said_ = false; // the edit reached the cell's length and said so
    int wheel_rest_ = 0; // wheel movement short of one notch
    bool redraw_ = true;
    bool heading_visible_ = true;
    QColor grid_line_colour_{192, 192, 192};

    QWidget* editor_ = nullptr; // the open editor, owned by the view
    std::string edit_start_;    // the cell's text when the edit began
    int handler_depth_ = 0;     // handlers of this grid now running
    int action_depth_ = 0;      // user actions now running (focus events wait)
    unsigned move_serial_ = 0;  // counts code moves of the active cell
    bool focus_state_ = false;  // the focus as last reported to the listener
    bool syncing_focus_ = false;
    const QEvent* passing_key_ = nullptr; // an editor's key on its way to the form
    // Keys that came while a handler of this grid ran and let events through; given on, in
    // order, through the type-ahead holder once it is over.
    struct held_key {
        int type; // QEvent::Type
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        bool autorepeat;
        quint64 timestamp; // the window system's time; 0 not known
    };
    std::vector<held_key> held_keys_;
    void replay_held_keys();
    QMetaObject::Connection focus_connection_;
    // A move of the user's that did not happen: a LeaveCell handler cancelled it, or the Change
    // handler put the cursor back on the cell left (a value refused). Counts them.
    unsigned moves_refused_ = 0;
    unsigned other_rows_written_ = 0; // cells written by code off the active row (a page drawn)

    struct action_scope;
    struct typed_ahead_judge;
};

} // namespace tlv
