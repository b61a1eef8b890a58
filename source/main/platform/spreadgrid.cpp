// The spreadsheet grid: a QTableView over the grid's own cell store, a delegate that paints
// the cells and makes the editors, and one event filter (on the view, its viewport, the
// headers and the editors) that turns key, mouse and focus input into the grid's events.
//
// Qt's own editing and navigation are switched off; every key and mouse press goes through
// key_press / mouse_on_cells, which raise the events in the documented order and then act.
// Columns scroll by hiding the ones between the frozen columns and leftcol(), so the view
// itself never scrolls horizontally.
#include "platform/spreadgrid.h"

#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/sound.h"
#include "platform/typeahead.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tlv {

namespace {
const QColor default_back(Qt::white);
const QColor default_fore(Qt::black);

// The drop-down arrow of a list cell: a square at its right end.
QRect dropdown_button(const QRect& cell) {
    int side = std::min(cell.height(), cell.width());
    return QRect(cell.right() - side + 1, cell.top(), side, cell.height());
}

// True when the record files' code page (Windows-1252) holds the character.
bool grid_ansi_holds(char32_t ch) { return ch == U'?' || unicode_to_ansi(ch) != '?'; }

// Why a character is not taken into a cell.
std::string grid_not_held_message(char32_t ch) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
    return std::string("the character ") + code +
           " cannot be kept in Talvern's files, which hold the letters of the Windows-1252 code "
           "page only (such as " + qstring_to_ansi(QStringLiteral("É, Ü, ñ")) + ").";
}

// The one check of text on its way into a cell (a typed key, an input method's text, a paste):
// true when the files can keep every character of it; otherwise the user is told which one
// they cannot (`lead` says what was not done) and nothing of it is to be taken.
bool grid_text_held(const QString& text, const char* lead, const char* title) {
    for (char32_t ch : text.toUcs4())
        if (!grid_ansi_holds(ch)) {
            msgbox(lead + grid_not_held_message(ch), vbOKOnly + vbExclamation, title);
            return false;
        }
    return true;
}

} // namespace

// ---- the Qt parts ----------------------------------------------------------------------------

class spreadgrid_model : public QAbstractTableModel {
  public:
    explicit spreadgrid_model(spreadgrid& g) : QAbstractTableModel(&g), g_(g) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : g_.maxrows_;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : g_.maxcols_;
    }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole || !i.isValid()) return {};
        return ansi_to_qstring(spreadgrid::display_text(g_.at(i.row() + 1, i.column() + 1)));
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (o == Qt::Horizontal) return ansi_to_qstring(g_.at(0, section + 1).text);
        return ansi_to_qstring(g_.at(section + 1, 0).text);
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::NoItemFlags;
    }

    void begin_reset() { beginResetModel(); }
    void end_reset() { endResetModel(); }
    // Tells the view a cell, heading or row header changed.
    void changed(int row, int col) {
        if (row == 0 && col > 0)
            Q_EMIT headerDataChanged(Qt::Horizontal, col - 1, col - 1);
        else if (col == 0 && row > 0)
            Q_EMIT headerDataChanged(Qt::Vertical, row - 1, row - 1);
        else if (row > 0)
            Q_EMIT dataChanged(index(row - 1, col - 1), index(row - 1, col - 1));
    }

  private:
    spreadgrid& g_;
};

class spreadgrid_view : public QTableView {
  public:
    explicit spreadgrid_view(QWidget* parent) : QTableView(parent) {}

    // Rows scroll as Qt does; columns never scroll by pixels (see setleftcol).
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override {
        QTableView::scrollTo(index, hint);
        horizontalScrollBar()->setValue(0);
    }
    void close_editor(QWidget* editor) { closeEditor(editor, QAbstractItemDelegate::NoHint); }
};

class spreadgrid_delegate : public QStyledItemDelegate {
  public:
    explicit spreadgrid_delegate(spreadgrid& g) : QStyledItemDelegate(&g), g_(g) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& i) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& opt,
                          const QModelIndex& i) const override;
    // The grid fills and reads its editors itself.
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& opt,
                              const QModelIndex&) const override {
        editor->setGeometry(opt.rect.adjusted(0, 0, -1, -1)); // keep the grid lines
    }

  protected:
    // Qt's delegate would commit on focus out and act on Tab, Enter and Esc; the grid
    // decides all of that.
    bool eventFilter(QObject*, QEvent*) override { return false; }

  private:
    spreadgrid& g_;
};

void spreadgrid_delegate::paint(QPainter* p, const QStyleOptionViewItem& opt,
                                const QModelIndex& i) const {
    const int row = i.row() + 1, col = i.column() + 1;
    const spreadgrid::cell& c = g_.at(row, col);
    const QRect r = opt.rect;
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();

    p->save();
    p->fillRect(r, c.back.isValid() ? c.back : default_back);
    QColor fore = c.fore.isValid() ? c.fore : default_fore;
    if (c.locked && c.locked_fore.isValid()) fore = c.locked_fore;

    if (c.kind == cell_kind::check) {
        QStyleOptionButton box;
        box.state = QStyle::State_Enabled | (c.text == "1" ? QStyle::State_On : QStyle::State_Off);
        int side = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, opt.widget);
        box.rect = QRect(0, 0, side, side);
        box.rect.moveCenter(r.center());
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, opt.widget);
    } else {
        QRect text_rect = r.adjusted(2, 0, -3, -1);
        if (c.kind == cell_kind::combo) {
            QStyleOption arrow;
            arrow.rect = dropdown_button(r).adjusted(3, 3, -3, -3);
            arrow.palette = opt.palette;
            arrow.palette.setColor(QPalette::ButtonText, fore);
            arrow.state = QStyle::State_Enabled;
            style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, p, opt.widget);
            text_rect.setRight(dropdown_button(r).left() - 1);
        }
        const Qt::Alignment align =
            (g_.cols_[size_t(col)].align == cell_align::right ? Qt::AlignRight : Qt::AlignLeft) |
            Qt::AlignVCenter;
        p->setClipRect(text_rect);
        p->setPen(fore);
        QFont cellfont = opt.font;
        if (row >= 1 && g_.cols_[size_t(col)].bold) cellfont.setBold(true);
        p->setFont(cellfont);
        const QString shown = ansi_to_qstring(spreadgrid::display_text(c));
        p->drawText(text_rect, int(align | Qt::TextSingleLine), shown);
        // Where typing adds to the text, the active cell shows the caret at its end, so the
        // cell shows what a typed key will do (replacing shows no caret).
        if (row == g_.active_row_ && col == g_.active_col_ && !g_.editor_ && !c.locked &&
            c.kind == cell_kind::text && g_.edit_mode_ == edit_mode::append) {
            const int width = QFontMetrics(cellfont).horizontalAdvance(shown);
            const int x = (align & Qt::AlignRight) ? text_rect.right()
                                                   : std::min(text_rect.left() + width + 1, text_rect.right());
            p->drawLine(x, text_rect.top() + 3, x, text_rect.bottom() - 2);
        }
        p->setClipping(false);
    }

    p->setPen(g_.grid_line_colour_);
    p->drawLine(r.topRight(), r.bottomRight());
    p->drawLine(r.bottomLeft(), r.bottomRight());
    if (c.border.isValid()) {
        p->setPen(c.border);
        p->drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (row == g_.active_row_ && col == g_.active_col_) {
        p->setPen(QPen(opt.palette.color(QPalette::Highlight), 2));
        p->setBrush(Qt::NoBrush);
        p->drawRect(r.adjusted(1, 1, -1, -1));
    }
    p->restore();
}

QWidget* spreadgrid_delegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex& i) const {
    const int row = i.row() + 1, col = i.column() + 1;
    const spreadgrid::cell& c = g_.at(row, col);
    QWidget* editor;
    if (c.kind == cell_kind::combo) {
        auto* box = new QComboBox(parent);
        box->setFrame(false);
        box->setEditable(!c.list_only);
        if (c.items)
            for (const std::string& item : *c.items)
                box->addItem(ansi_to_qstring(item));
        if (box->isEditable()) {
            box->setInsertPolicy(QComboBox::NoInsert);
            box->setCompleter(nullptr); // typed text stays as typed
            box->lineEdit()->installEventFilter(&g_); // the mouse (middle click, drops) goes there
        }
        QObject::connect(box, &QComboBox::activated, &g_,
                         [g = &g_](int index) { g->on_combo_picked(index); });
        editor = box;
    } else {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        line->setAlignment(g_.cols_[size_t(col)].align == cell_align::right
                               ? Qt::AlignRight | Qt::AlignVCenter
                               : Qt::AlignLeft | Qt::AlignVCenter);
        editor = line;
    }
    // The viewport shows the outside colour; the editor shows the cell's.
    QPalette pal = editor->palette();
    pal.setColor(QPalette::Base, c.back.isValid() ? c.back : default_back);
    pal.setColor(QPalette::Text, c.fore.isValid() ? c.fore : default_fore);
    editor->setPalette(pal);
    editor->setContextMenuPolicy(Qt::NoContextMenu); // right click is the grid's event
    editor->installEventFilter(&g_);
    g_.editor_ = editor;
    return editor;
}

// ---- construction and storage ---------------------------------------------------------------

// A user action: focus events that happen while it runs are reported when it ends, and the
// keys that came meanwhile are acted on then. (The keys typed ahead into a message box it
// showed come back from the type-ahead holder once the box is answered, after those typed
// before the box could be seen.)
struct spreadgrid::action_scope {
    spreadgrid& g;
    explicit action_scope(spreadgrid& grid) : g(grid) { ++g.action_depth_; }
    ~action_scope() {
        if (--g.action_depth_ != 0 || g.handler_depth_ != 0) return;
        g.sync_focus();
        g.replay_held_keys();
    }
    action_scope(const action_scope&) = delete;
    action_scope& operator=(const action_scope&) = delete;
};

// Calls the listener; while it runs, keys to this grid wait, the mouse is dropped and focus
// changes wait.
template <class F> void spreadgrid::deliver(F f) {
    if (!listener_) return;
    struct depth {
        spreadgrid& g;
        explicit depth(spreadgrid& grid) : g(grid) { ++g.handler_depth_; }
        ~depth() {
            if (--g.handler_depth_ != 0 || g.action_depth_ != 0) return;
            g.sync_focus();
            g.replay_held_keys();
        }
    } d(*this);
    f(*listener_);
}

spreadgrid::spreadgrid(QWidget* parent, int maxrows, int maxcols) : QWidget(parent) {
    view_ = new spreadgrid_view(this);
    model_ = new spreadgrid_model(*this);
    delegate_ = new spreadgrid_delegate(*this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);

    view_->setModel(model_);
    view_->setItemDelegate(delegate_);
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setTabKeyNavigation(false);
    view_->setShowGrid(false); // the delegate draws grid lines in the grid-line colour
    view_->setCornerButtonEnabled(false);
    view_->setWordWrap(false);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view_->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    view_->verticalScrollBar()->installEventFilter(this);
    view_->setFocusPolicy(Qt::StrongFocus);
    // The grid takes the focus through its view; its own policy lets a screen place it in
    // its Tab order (Qt orders no widget without one). Tab never stops on it (it has a proxy).
    setFocusPolicy(Qt::StrongFocus);
    for (QHeaderView* h : {view_->horizontalHeader(), view_->verticalHeader()}) {
        h->setSectionResizeMode(QHeaderView::Fixed);
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        h->setMinimumSectionSize(0);
        h->viewport()->installEventFilter(this);
    }
    view_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view_->installEventFilter(this);
    view_->viewport()->installEventFilter(this);

    focus_connection_ = connect(qApp, &QApplication::focusChanged, this, [this] { sync_focus(); });

    cols_.resize(1);
    cols_[0].width = 4;
    reshape(maxrows, maxcols);
}

spreadgrid::~spreadgrid() {
    disconnect(focus_connection_);
    listener_ = nullptr;
    editor_ = nullptr;
}

bool spreadgrid::in_grid(int row, int col) const {
    return row >= 0 && row <= maxrows_ && col >= 0 && col <= maxcols_;
}

bool spreadgrid::in_data(int row, int col) const {
    return row >= 1 && row <= maxrows_ && col >= 1 && col <= maxcols_;
}

void spreadgrid::reshape(int rows, int cols) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    commitpendingedit();

    std::vector<cell> cells(size_t(rows + 1) * size_t(cols + 1));
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= cols; ++c) {
            cell& dst = cells[size_t(r) * size_t(cols + 1) + size_t(c)];
            if (r <= maxrows_ && c <= maxcols_ && !cells_.empty())
                dst = at(r, c);
            else if (c == 0 && r > 0)
                dst.text = std::to_string(r);
        }
    }
    model_->begin_reset();
    cells_ = std::move(cells);
    maxrows_ = rows;
    maxcols_ = cols;
    cols_.resize(size_t(cols + 1));
    model_->end_reset();

    frozen_ = std::min(frozen_, maxcols_);
    leftcol_ = std::clamp(leftcol_, frozen_ + 1, std::max(frozen_ + 1, maxcols_));
    const int row = std::clamp(active_row_, 1, std::max(1, maxrows_));
    const int col = std::clamp(active_col_, 1, std::max(1, maxcols_));
    if (row != active_row_ || col != active_col_) ++move_serial_;
    apply_widths();
    set_active(row, col);
}

void spreadgrid::set_maxrows(int n) {
    reshape(n, maxcols_);
}
void spreadgrid::set_maxcols(int n) {
    reshape(maxrows_, n);
}

template <class F> void spreadgrid::for_block(const grid_block& b, F f) {
    const int r1 = b.row1 < 0 ? 1 : std::max(b.row1, 1);
    const int r2 = b.row1 < 0 ? maxrows_ : std::min(b.row2, maxrows_);
    const int c1 = b.col1 < 0 ? 1 : std::max(b.col1, 1);
    const int c2 = b.col1 < 0 ? maxcols_ : std::min(b.col2, maxcols_);
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            f(r, c, at(r, c));
    update_cells();
}

void spreadgrid::store_text(cell& c, std::string_view text) {
    c.text = std::string(text);
    if (c.kind == cell_kind::combo) {
        c.combo_index = -1;
        if (c.items) {
            auto it = std::find(c.items->begin(), c.items->end(), c.text);
            if (it != c.items->end()) c.combo_index = int(it - c.items->begin());
        }
    }
}

std::string spreadgrid::display_text(const cell& c) {
    switch (c.kind) {
    case cell_kind::check:
        return c.text == "1" ? "1" : "0";
    case cell_kind::combo:
        if (!c.list_only) return c.text;
        if (c.items && c.combo_index >= 0 && c.combo_index < int(c.items->size()))
            return (*c.items)[size_t(c.combo_index)];
        return "";
    default:
        return c.text;
    }
}

void spreadgrid::cancel_edit_in(const grid_block& b) {
    if (!editor_) return;
    const bool rows = b.row1 < 0 || (active_row_ >= b.row1 && active_row_ <= b.row2);
    const bool cols = b.col1 < 0 || (active_col_ >= b.col1 && active_col_ <= b.col2);
    if (rows && cols) cancel_edit();
}

// ---- text -----------------------------------------------------------------------------------

std::string spreadgrid::text(int row, int col) const {
    if (!in_grid(row, col)) return "";
    if (editor_ && row == active_row_ && col == active_col_) return qstring_to_ansi(editor_text());
    if (row == 0 || col == 0) return at(row, col).text;
    return display_text(at(row, col));
}

void spreadgrid::set_text(int row, int col, std::string_view text) {
    if (!in_grid(row, col)) return;
    if (row != active_row_) ++other_rows_written_;
    if (editor_ && row == active_row_ && col == active_col_) cancel_edit();
    if (row == 0 || col == 0)
        at(row, col).text = std::string(text);
    else
        store_text(at(row, col), text);
    model_->changed(row, col);
}

// ---- active cell and edits ------------------------------------------------------------------

void spreadgrid::set_active(int row, int col) {
    active_row_ = row;
    active_col_ = col;
    if (in_data(row, col)) {
        ensure_col_visible(col);
        view_->selectionModel()->setCurrentIndex(model_->index(row - 1, col - 1),
                                                 QItemSelectionModel::NoUpdate);
    }
    update_cells();
}

void spreadgrid::setactivecell(int row, int col) {
    commitpendingedit();
    ++move_serial_;
    if (maxrows_ < 1 || maxcols_ < 1) return;
    set_active(std::clamp(row, 1, maxrows_), std::clamp(col, 1, maxcols_));
}

bool spreadgrid::editing() const {
    return editor_ != nullptr;
}

bool spreadgrid::clear_active_cell() {
    if (editor_ || !in_data(active_row_, active_col_)) return false;
    const cell& c = at(active_row_, active_col_);
    if (c.locked || c.kind == cell_kind::check) return false;
    const bool had_text = !display_text(c).empty();
    set_text(active_row_, active_col_, "");
    return had_text;
}

QString spreadgrid::editor_text() const {
    if (auto* line = qobject_cast<QLineEdit*>(editor_)) return line->text();
    if (auto* box = qobject_cast<QComboBox*>(editor_)) return box->currentText();
    return {};
}

bool spreadgrid::open_editor(bool keep_text) {
    if (editor_) return true;
    if (!in_data(active_row_, active_col_)) return false;
    const cell& c = at(active_row_, active_col_);
    if (c.locked || c.kind == cell_kind::check) return false;
    edit_start_ = display_text(c);
    full_said_ = false;
    view_->edit(model_->index(active_row_ - 1, active_col_ - 1));
    if (!editor_) return false;

    const QString start = keep_text ? ansi_to_qstring(edit_start_) : QString();
    QLineEdit* line = qobject_cast<QLineEdit*>(editor_);
    if (auto* box = qobject_cast<QComboBox*>(editor_)) {
        box->setCurrentIndex(c.combo_index);
        line = box->lineEdit(); // only when typed text is accepted
    }
    if (line) {
        const int limit = c.max_length >= 0 ? c.max_length : cols_[size_t(active_col_)].max_length;
        line->setMaxLength(limit > 0 ? std::max(limit, int(start.size())) : 32767);
        line->setText(start);
        line->end(false);
    }
    return true;
}

void spreadgrid::close_editor() {
    if (!editor_) return;
    QWidget* editor = editor_;
    editor_ = nullptr;
    // An editor closed while its window is not active (another window of the program, or the
    // keeper of the keys typed, took the focus) is still that window's focus: the grid keeps it,
    // so that the keys given to the window when it comes back go to the grid, not to the next
    // control (a button) the window would move its focus to once the editor is gone.
    if (QWidget* focus = window()->focusWidget();
        !window()->isActiveWindow() && focus && (focus == editor || editor->isAncestorOf(focus)))
        view_->setFocus(Qt::OtherFocusReason);
    editor->removeEventFilter(this);
    if (auto* box = qobject_cast<QComboBox*>(editor); box && box->lineEdit())
        box->lineEdit()->removeEventFilter(this);
    view_->close_editor(editor);
    update_cells();
}

void spreadgrid::cancel_edit() {
    close_editor();
}

void spreadgrid::commitpendingedit() {
    if (!editor_) return;
    const int row = active_row_, col = active_col_;
    cell& c = at(row, col);
    auto* box = qobject_cast<QComboBox*>(editor_);
    if (box && !box->isEditable()) {
        const int index = box->currentIndex();
        close_editor();
        c.combo_index = index;
        c.text = display_text(c);
    } else {
        const std::string typed = qstring_to_ansi(editor_text());
        close_editor();
        store_text(c, typed);
    }
    model_->changed(row, col);
    if (display_text(c) != edit_start_) raise_change(col, row);
}

void spreadgrid::insert_char(int charcode) {
    QLineEdit* line = editor_line();
    if (!line) return;
    // A cell that holds all it takes says so once an edit, by the error sound: the key is not
    // taken, and the typist hears it.
    if (line->text().size() - line->selectedText().size() >= line->maxLength()) {
        if (!full_said_) {
            full_said_ = true;
            sounds().beep();
        }
        return;
    }
    line->insert(QString(QChar(ansi_to_unicode(static_cast<unsigned char>(charcode)))));
}

QLineEdit* spreadgrid::editor_line() const {
    if (auto* box = qobject_cast<QComboBox*>(editor_)) return box->lineEdit();
    return qobject_cast<QLineEdit*>(editor_);
}

bool spreadgrid::caret_at_edge(bool right) const {
    QLineEdit* line = editor_line();
    if (!line) return true; // a list without typing: arrows always leave the cell
    if (line->hasSelectedText()) return false;
    return right ? line->cursorPosition() >= int(line->text().size()) : line->cursorPosition() == 0;
}

void spreadgrid::type_char(int charcode) {
    if (!in_data(active_row_, active_col_)) return;
    const cell& c = at(active_row_, active_col_);
    if (c.locked) {
        say_readonly();
        return;
    }
    if (c.kind == cell_kind::check) {
        if (charcode == ' ') toggle_check();
        return;
    }
    if (c.kind == cell_kind::combo && c.list_only) return; // typed text not accepted
    if (!editor_ && !open_editor(edit_mode_ == edit_mode::append)) return;
    insert_char(charcode);
}

void spreadgrid::set_readonly_notice(std::string_view text) {
    readonly_notice_ = std::string(text);
    readonly_said_ = false;
}

void spreadgrid::say_readonly() {
    if (readonly_notice_.empty() || readonly_said_) return;
    readonly_said_ = true;
    msgbox(readonly_notice_, vbOKOnly + vbInformation, "Read Only");
}

void spreadgrid::paste_into_editor() {
    if (QLineEdit* line = editor_line())
        paste_line(line, QGuiApplication::clipboard()->text(), "the clipboard");
}

void spreadgrid::paste_at(QLineEdit* line, QPoint pos, const QString& text, const std::string& source) {
    line->deselect();
    line->setCursorPosition(line->cursorPositionAt(pos));
    paste_line(line, text, source);
}

void spreadgrid::paste_line(QLineEdit* line, const QString& clip, const std::string& source) {
    // A cell holds one line: the first line of the text is pasted at the caret (over the
    // selected text), tabs as blanks; nothing is pasted, and the user is told why, when that
    // line is empty, holds a character the files cannot keep, or does not fit.
    qsizetype end = 0;
    while (end < clip.size() && clip[end] != u'\r' && clip[end] != u'\n') ++end;
    QString first;
    for (char32_t ch : clip.left(end).toUcs4()) {
        if (ch == U'\t') ch = U' ';
        if (ch < 0x20 || ch == 0x7f) continue;
        first += QString::fromUcs4(&ch, 1);
    }
    if (!grid_text_held(first, "Nothing was pasted: ", "Paste")) return;
    if (first.isEmpty()) {
        msgbox(clip.isEmpty() ? "Nothing was pasted: " + source + " holds no text."
                              : "Nothing was pasted: the first line of " + source + " is empty.",
               vbOKOnly + vbExclamation, "Paste");
        return;
    }
    const qsizetype room = line->maxLength() - (line->text().size() - line->selectedText().size());
    if (first.size() > room) {
        msgbox("Nothing was pasted: the line to paste has " + std::to_string(first.size()) +
                   " characters, and " + std::to_string(std::max<qsizetype>(room, 0)) +
                   " more fit in this cell.",
               vbOKOnly + vbExclamation, "Paste");
        return;
    }
    line->insert(first);
}

void spreadgrid::replay_held_keys() {
    if (held_keys_.empty() || busy()) return;
    // The keys go on through the type-ahead holder, in the order typed and before any it holds,
    // to where the user's typing goes now (the grid, a box a handler gave the focus, a screen the
    // handler opened): a key that opens another window (an Alt letter) leaves the rest to it.
    std::vector<typed_key> ahead;
    for (const held_key& k : held_keys_)
        ahead.push_back({QEvent::Type(k.type), k.key, k.mods, k.text, k.autorepeat, k.timestamp});
    held_keys_.clear();
    keep_keys_ahead(std::move(ahead));
}

void spreadgrid::toggle_check() {
    cell& c = at(active_row_, active_col_);
    const bool was_on = c.text == "1";
    c.text = std::string(1, was_on ? '0' : '1');
    model_->changed(active_row_, active_col_);
    raise_change(active_col_, active_row_);
}

void spreadgrid::open_dropdown() {
    if (!in_data(active_row_, active_col_)) return;
    const cell& c = at(active_row_, active_col_);
    if (c.kind != cell_kind::combo || c.locked) return;
    if (!open_editor(true)) return;
    if (auto* box = qobject_cast<QComboBox*>(editor_)) box->showPopup();
}

void spreadgrid::on_combo_picked(int) {
    if (busy() || !qobject_cast<QComboBox*>(editor_)) return;
    action_scope scope(*this);
    commitpendingedit();
}

// ---- moves ----------------------------------------------------------------------------------

void spreadgrid::user_move(int row, int col) {
    const unsigned serial = move_serial_;
    const int from_row = active_row_, from_col = active_col_;
    commitpendingedit();
    if (move_serial_ != serial) { // the Change handler placed the cursor itself
        if (active_row_ == from_row && active_col_ == from_col) ++moves_refused_;
        return;
    }
    if (!in_data(row, col) || (row == from_row && col == from_col)) return;
    bool cancel = false;
    deliver([&](spreadgrid_listener& l) {
        l.on_leave_cell(*this, from_col, from_row, col, row, cancel);
    });
    if (cancel) ++moves_refused_;
    if (cancel || move_serial_ != serial || !in_data(row, col)) return;
    set_active(row, col);
}

void spreadgrid::step_across(int step) {
    int row = active_row_;
    int col = next_visible_col(active_col_, step);
    if (col == 0) {
        const int next_row = row + step;
        if (next_row >= 1 && next_row <= maxrows_) {
            row = next_row;
            col = step > 0 ? first_visible_col() : last_visible_col();
        } else {
            col = active_col_; // first or last row: stay
        }
    }
    user_move(row, col);
}

int spreadgrid::first_visible_col() const {
    return next_visible_col(0, 1);
}
int spreadgrid::last_visible_col() const {
    return next_visible_col(maxcols_ + 1, -1);
}

int spreadgrid::next_visible_col(int col, int step) const {
    for (int c = col + step; c >= 1 && c <= maxcols_; c += step)
        if (!cols_[size_t(c)].hidden) return c;
    return 0;
}

void spreadgrid::wheel(QWheelEvent* e) {
    if (!scroll_bar_ || busy()) return;
    // Vertical turns only; columns scroll by setleftcol, never by pixels.
    wheel_rest_ += e->angleDelta().y();
    const int notches = wheel_rest_ / QWheelEvent::DefaultDeltasPerStep;
    wheel_rest_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches == 0) return;
    QScrollBar* bar = view_->verticalScrollBar();
    bar->setValue(bar->value() - notches * QApplication::wheelScrollLines() * bar->singleStep());
}

void spreadgrid::set_scroll_bar(bool on) {
    scroll_bar_ = on;
    view_->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    apply_widths();
}

int spreadgrid::cols_pixels(int from, int to) const {
    int w = 0;
    for (int c = std::max(1, from); c <= std::min(to, maxcols_); ++c)
        if (!cols_[size_t(c)].hidden) w += col_pixels(c);
    return w;
}

int spreadgrid::full_width() const {
    int w = cols_[0].hidden ? 0 : col_pixels(0);
    for (int c = 1; c <= maxcols_; ++c)
        if (!cols_[size_t(c)].hidden) w += col_pixels(c);
    w += 2 * view_->frameWidth();
    if (scroll_bar_) w += view_->verticalScrollBar()->sizeHint().width();
    return w;
}

int spreadgrid::top_row() const {
    const int row = view_->rowAt(0);
    return row < 0 ? (maxrows_ > 0 ? 1 : 0) : row + 1;
}

int spreadgrid::page_rows() const {
    const int h = maxrows_ > 0 ? view_->rowHeight(0) : 0;
    return h > 0 ? std::max(1, view_->viewport()->height() / h) : 1;
}

// ---- events ---------------------------------------------------------------------------------

void spreadgrid::raise_change(int col, int row) {
    deliver([&](spreadgrid_listener& l) { l.on_change(*this, col, row); });
}

bool spreadgrid::focus_inside() const {
    // Walks through window boundaries too, so a drop-down's popup counts as inside.
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w == this) return true;
    return false;
}

void spreadgrid::leave_by_keyboard(bool forward) {
    // The next (or previous) control of the window in the Tab order that is not part of this
    // grid and can take the focus.
    QWidget* start = QApplication::focusWidget();
    if (!start || !isAncestorOf(start)) start = view_;
    QWidget* w = start;
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == start) return;
        if (w == this || isAncestorOf(w) || w->isWindow() || w->window() != window()) continue;
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled()) continue;
        if (w->focusProxy() && isAncestorOf(w->focusProxy())) continue;
        w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

bool spreadgrid::has_focus() const {
    return focus_inside();
}

void spreadgrid::set_focus() {
    view_->setFocus(Qt::OtherFocusReason);
}

void spreadgrid::sync_focus() {
    if (busy() || action_depth_ > 0 || syncing_focus_) return;
    syncing_focus_ = true;
    // No focus widget at all means the application is not active: nothing changed for us.
    while (QApplication::focusWidget() && focus_inside() != focus_state_) {
        if (!focus_state_) {
            focus_state_ = true;
            deliver([&](spreadgrid_listener& l) { l.on_got_focus(*this); });
        } else {
            commitpendingedit();
            bool cancel = false;
            deliver([&](spreadgrid_listener& l) {
                l.on_leave_cell(*this, active_col_, active_row_, -1, -1, cancel);
            });
            focus_state_ = false;
            deliver([&](spreadgrid_listener& l) { l.on_lost_focus(*this); });
        }
    }
    syncing_focus_ = false;
}

// The keys typed ahead of a box that a key's action raised (a warning on leaving a line, a
// refused value) go on only where the action went on. A moving key that left the cursor where it
// stood (its move cancelled, the value refused and the cell kept; the screen's own move that
// neither moved the cursor nor drew another page) did not: those keys are set aside, with the
// ones the grid held meanwhile. Otherwise all go on, in the order typed.
struct spreadgrid::typed_ahead_judge {
    spreadgrid& g;
    bool moving;
    int row, col;
    unsigned refused, written;
    typeahead_action action;
    typed_ahead_judge(spreadgrid& grid, bool moves)
        : g(grid), moving(moves), row(grid.active_row_), col(grid.active_col_), refused(grid.moves_refused_),
          written(grid.other_rows_written_), action(grid.window()) {}
    ~typed_ahead_judge() {
        if (!action.keys_wait()) return;
        const bool stood = g.active_row_ == row && g.active_col_ == col;
        const bool went_on =
            !moving || (g.moves_refused_ == refused && (!stood || g.other_rows_written_ != written));
        std::vector<typed_key> held;
        for (const held_key& k : g.held_keys_)
            held.push_back({QEvent::Type(k.type), k.key, k.mods, k.text, k.autorepeat, k.timestamp});
        g.held_keys_.clear();
        action.end(went_on, std::move(held));
    }
    typed_ahead_judge(const typed_ahead_judge&) = delete;
    typed_ahead_judge& operator=(const typed_ahead_judge&) = delete;
};

spreadgrid::key_outcome spreadgrid::key_press(QKeyEvent* e) {
    action_scope scope(*this);
    const int original = vk_from_qt(e->key(), e->modifiers());
    const int shift = shift_state(e->modifiers());
    int key = original;
    const bool moving = leaves_cell(original, shift) || original == vk_down || original == vk_left ||
                        original == vk_right || original == vk_home || original == vk_end;
    const typed_ahead_judge judge(*this, moving);
    if (original == vk_tab && (shift & ctrl_mask)) { // the way out of the grid by keyboard, always
        leave_by_keyboard(!(shift & shift_mask));
        return key_outcome::handled;
    }
    // A key that leaves the cell ends the edit before the screen sees it: the typed text is
    // stored (Change) first, so a screen that moves, repaints or pages in its KeyDown works on
    // what was typed. A Change handler that placed the cursor itself has used the key.
    if (editor_ && leaves_cell(original, shift)) {
        const unsigned serial = move_serial_;
        commitpendingedit();
        if (move_serial_ != serial) return key_outcome::handled;
    }
    // A key with no virtual-key number (a letter of another layout: É, Ü on their own keys)
    // is a typed character only.
    if (original != 0) {
        deliver([&](spreadgrid_listener& l) { l.on_key_down(*this, key, shift); });
        if (key == 0) return key_outcome::handled;
    }
    if (key == original && editor_ && e->matches(QKeySequence::Paste)) {
        paste_into_editor();
        return key_outcome::handled;
    }

    const bool combo_cell =
        in_data(active_row_, active_col_) && at(active_row_, active_col_).kind == cell_kind::combo;
    switch (key) {
    case vk_return:
        if (enter_move_ == enter_move::down) user_move(std::min(active_row_ + 1, maxrows_), active_col_);
        else step_across(1);
        return key_outcome::handled;
    case vk_f2: // edit in place: the cell's text, the caret at its end
        if (!editor_ && in_data(active_row_, active_col_) && at(active_row_, active_col_).kind == cell_kind::text)
            open_editor(true);
        return key_outcome::handled;
    case vk_tab:
        step_across(shift & shift_mask ? -1 : 1);
        return key_outcome::handled;
    case vk_escape:
        if (editor_) {
            cancel_edit();
            return key_outcome::handled;
        }
        return key_outcome::to_form;
    case vk_down:
        if ((shift & alt_mask) && combo_cell) {
            open_dropdown();
            return key_outcome::handled;
        }
        [[fallthrough]];
    case vk_up:
        user_move(active_row_ + (key == vk_down ? 1 : -1), active_col_);
        return key_outcome::handled;
    case vk_left:
    case vk_right: {
        if (editor_ && !caret_at_edge(key == vk_right)) return key_outcome::to_editor;
        const int col = next_visible_col(active_col_, key == vk_right ? 1 : -1);
        user_move(active_row_, col ? col : active_col_);
        return key_outcome::handled;
    }
    case vk_prior:
    case vk_next: {
        const int row = active_row_ + (key == vk_next ? page_rows() : -page_rows());
        user_move(std::clamp(row, 1, std::max(1, maxrows_)), active_col_);
        return key_outcome::handled;
    }
    case vk_home:
    case vk_end:
        // Ctrl+Home and Ctrl+End go to the first row and to the last row that holds text, in
        // the same column, on a grid that holds all its rows (a paging screen moves through its
        // list itself): Down from there reaches the first empty row.
        if ((shift & ctrl_mask) && !home_end_move_cursor_) {
            user_move(key == vk_home ? 1 : last_row_with_text(), active_col_);
            return key_outcome::handled;
        }
        if (editor_) return key_outcome::to_editor;
        user_move(active_row_, key == vk_home ? first_visible_col() : last_visible_col());
        return key_outcome::handled;
    case vk_insert:
    case vk_delete: // outside an editor the screen decides
        return editor_ ? key_outcome::to_editor : key_outcome::handled;
    case vk_f4:
        if (combo_cell) {
            open_dropdown();
            return key_outcome::handled;
        }
        break;
    default:
        break;
    }

    const QString typed = e->text();
    const bool printable = !typed.isEmpty() && typed.at(0) >= QChar(0x20) &&
                           typed.at(0) != QChar(0x7f) &&
                           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (key == original && printable) {
        const char32_t typed_ch = typed.toUcs4().value(0);
        if (grid_text_held(QString::fromUcs4(&typed_ch, 1), "Not typed: ", "Character Not Taken"))
            type_typed(typed_ch);
        return key_outcome::handled;
    }
    return editor_ ? key_outcome::to_editor : key_outcome::to_form;
}

void spreadgrid::type_typed(char32_t typed_ch) {
    int ch = unicode_to_ansi(typed_ch);
    deliver([&](spreadgrid_listener& l) { l.on_key_press(*this, ch); });
    if (ch != 0) type_char(ch & 0xff);
}

void spreadgrid::input_method(QInputMethodEvent* e) {
    const QString commit = e->commitString();
    if (commit.isEmpty()) return;
    action_scope scope(*this);
    // An input method's text (a composed letter, a word of another script) is taken as typed
    // keys are, as a whole or not at all; the event goes on with its composing text only.
    const bool held = grid_text_held(commit, "Not typed: ", "Character Not Taken");
    if (held && (busy() || e->replacementLength() != 0)) return; // the editor places it itself
    e->setCommitString(QString());
    if (!held) return;
    for (char32_t ch : commit.toUcs4())
        if (ch >= 0x20 && ch != 0x7f) type_typed(ch);
}

int spreadgrid::last_row_with_text() const {
    for (int row = maxrows_; row > 1; --row)
        for (int col = 1; col <= maxcols_; ++col)
            if (!display_text(at(row, col)).empty()) return row;
    return 1;
}

bool spreadgrid::leaves_cell(int key, int shift) const {
    switch (key) {
    case vk_return:
    case vk_tab:
    case vk_up:
    case vk_prior:
    case vk_next:
        return true;
    case vk_down: // Alt+Down opens a list cell's items
        return !((shift & alt_mask) && in_data(active_row_, active_col_) &&
                 at(active_row_, active_col_).kind == cell_kind::combo);
    case vk_home:
    case vk_end:
        return home_end_move_cursor_ || (shift & ctrl_mask);
    default:
        return false;
    }
}

void spreadgrid::key_release(QKeyEvent* e) {
    if (e->isAutoRepeat()) return;
    action_scope scope(*this);
    deliver([&](spreadgrid_listener& l) {
        l.on_key_up(*this, vk_from_qt(e->key(), e->modifiers()), shift_state(e->modifiers()));
    });
}

void spreadgrid::mouse_on_cells(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    const QModelIndex index = view_->indexAt(pos);
    if (!index.isValid()) return;
    const int row = index.row() + 1, col = index.column() + 1;
    action_scope scope(*this);

    if (e->button() == Qt::RightButton && e->type() == QEvent::MouseButtonPress) {
        const QPoint p = view_->viewport()->mapTo(this, pos);
        deliver([&](spreadgrid_listener& l) { l.on_right_click(*this, col, row, p.x(), p.y()); });
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    if (e->type() == QEvent::MouseButtonDblClick) {
        deliver([&](spreadgrid_listener& l) { l.on_dbl_click(*this, col, row); });
        return;
    }
    // The second press of a double click comes as MouseButtonDblClick alone.
    const bool editing_here = editor_ && row == active_row_ && col == active_col_;
    if (!editing_here) user_move(row, col);
    const bool here = row == active_row_ && col == active_col_ && in_data(row, col);
    if (here && !editing_here && at(row, col).kind == cell_kind::check && !at(row, col).locked)
        toggle_check();
    deliver([&](spreadgrid_listener& l) { l.on_click(*this, col, row); });
    if (here && in_data(row, col) && !editor_ && at(row, col).kind == cell_kind::combo &&
        dropdown_button(view_->visualRect(index)).contains(pos))
        open_dropdown();
}

void spreadgrid::mouse_on_header(QObject* header_viewport, QMouseEvent* e) {
    const bool heading = header_viewport == view_->horizontalHeader()->viewport();
    QHeaderView* header = heading ? view_->horizontalHeader() : view_->verticalHeader();
    const QPoint pos = e->position().toPoint();
    const int section = header->logicalIndexAt(pos);
    if (section < 0) return;
    const int row = heading ? 0 : section + 1, col = heading ? section + 1 : 0;
    action_scope scope(*this);

    if (e->button() == Qt::RightButton && e->type() == QEvent::MouseButtonPress) {
        const QPoint p = header->viewport()->mapTo(this, pos);
        deliver([&](spreadgrid_listener& l) { l.on_right_click(*this, col, row, p.x(), p.y()); });
    } else if (e->button() == Qt::LeftButton) {
        if (e->type() == QEvent::MouseButtonDblClick)
            deliver([&](spreadgrid_listener& l) { l.on_dbl_click(*this, col, row); });
        else
            deliver([&](spreadgrid_listener& l) { l.on_click(*this, col, row); });
    }
}

bool spreadgrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->verticalScrollBar()) { // the bar takes the mouse itself
        if (event->type() != QEvent::Wheel) return QWidget::eventFilter(watched, event);
        wheel(static_cast<QWheelEvent*>(event));
        return true;
    }
    QWidget* const viewport = view_->viewport();
    const bool on_header = watched == view_->horizontalHeader()->viewport() ||
                           watched == view_->verticalHeader()->viewport();
    const bool on_editor = watched != view_ && watched != viewport && !on_header;

    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // A key that a handler of this grid would hold (below) is not a shortcut now either: an
        // Alt letter typed after text waits for the text, and presses its button when replayed.
        if (!on_header && watched != viewport && busy()) {
            const QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == window()) {
                event->accept();
                return true;
            }
        }
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == viewport) {
            // Only an editor's key that the editor did not want gets here; it goes on
            // through the view to the form without being raised a second time.
            passing_key_ = event;
            return false;
        }
        const bool passing = event == passing_key_;
        passing_key_ = nullptr;
        if (passing) {
            event->ignore();
            return true;
        }
        if (on_header) return false;
        if (busy()) {
            // A handler of this grid is running. While it shows a box, what reaches the grid is
            // not for it; otherwise it let events through (a pause, a page being read) and the
            // key waits for it and is acted on after it, in the order typed.
            const QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == window())
                held_keys_.push_back({int(key->type()), key->key(), key->modifiers(), key->text(),
                                      key->isAutoRepeat(), key->timestamp()});
            return true;
        }
        if (event->type() == QEvent::KeyRelease) {
            key_release(key);
            return false;
        }
        switch (key_press(key)) {
        case key_outcome::handled:
            return true;
        case key_outcome::to_editor:
            if (on_editor && editor_ == watched) return false;
            [[fallthrough]];
        case key_outcome::to_form:
            event->ignore();
            return true;
        }
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool press =
            event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseMove;
        if (on_editor) {
            // A middle click pastes the X selection's first line where it was clicked.
            QLineEdit* line = editor_line();
            if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::MiddleButton &&
                line && watched == line && !busy() &&
                QGuiApplication::clipboard()->supportsSelection()) {
                action_scope scope(*this);
                paste_at(line, mouse->position().toPoint(),
                         QGuiApplication::clipboard()->text(QClipboard::Selection), "the selection");
                return true;
            }
            if (press && mouse->button() == Qt::RightButton && watched == editor_ && !busy()) {
                action_scope scope(*this);
                const QPoint p =
                    static_cast<QWidget*>(watched)->mapTo(this, mouse->position().toPoint());
                deliver([&](spreadgrid_listener& l) {
                    l.on_right_click(*this, active_col_, active_row_, p.x(), p.y());
                });
                return true;
            }
            return false;
        }
        // Qt's own selection, dragging and editing never see the mouse.
        if (press && !busy()) {
            if (watched == viewport)
                mouse_on_cells(mouse);
            else
                mouse_on_header(watched, mouse);
        }
        return true;
    }
    case QEvent::InputMethod:
        if (watched == view_ || (editor_ && watched == editor_))
            input_method(static_cast<QInputMethodEvent*>(event));
        break;
    case QEvent::Drop: {
        // Text dropped from another window is pasted as Ctrl+V pastes, where it is dropped.
        auto* drop = static_cast<QDropEvent*>(event);
        QLineEdit* line = editor_line();
        if (!line || watched != line || drop->source() == line || busy() ||
            !drop->mimeData()->hasText())
            break;
        action_scope scope(*this);
        paste_at(line, drop->position().toPoint(), drop->mimeData()->text(), "the dropped text");
        drop->acceptProposedAction();
        return true;
    }
    case QEvent::Wheel:
        if (watched == viewport) {
            wheel(static_cast<QWheelEvent*>(event));
            return true;
        }
        break;
    case QEvent::Resize:
        if (watched == viewport) ensure_col_visible(active_col_);
        if (watched == view_ && !scroll_bar_) apply_widths(); // the rows share the new height
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- geometry -------------------------------------------------------------------------------

int spreadgrid::char_width() const {
    return std::max(1, QFontMetrics(view_->font()).horizontalAdvance(QLatin1Char('0')));
}

int spreadgrid::col_pixels(int col) const {
    const double chars = cols_[size_t(col)].width;
    return chars <= 0 ? 0 : int(std::lround(chars * char_width())) + 4;
}

void spreadgrid::apply_widths() {
    const QFontMetrics metrics(view_->font());
    const int font_height = metrics.height();
    int row_height = font_height + 4;
    // A grid its screen pages (no scroll bar of its own) shows a whole page: the heading and
    // the rows share its height, down to what the font's capitals and digits need.
    if (!scroll_bar_ && maxrows_ > 0)
        row_height = std::clamp((height() - 6) / (maxrows_ + (heading_visible_ ? 1 : 0)), metrics.ascent() + 2,
                                font_height + 4);
    view_->verticalHeader()->setMinimumSectionSize(std::min(row_height, view_->verticalHeader()->minimumSectionSize()));
    view_->verticalHeader()->setDefaultSectionSize(row_height);
    if (!scroll_bar_) // rows made before keep their height otherwise
        for (int r = 0; r < maxrows_; ++r)
            if (view_->rowHeight(r) != row_height) view_->setRowHeight(r, row_height);
    view_->horizontalHeader()->setFixedHeight(row_height + 2);
    view_->verticalHeader()->setFixedWidth(col_pixels(0));
    for (int c = 1; c <= maxcols_; ++c)
        view_->setColumnWidth(c - 1, col_pixels(c));
    apply_col_visibility();
}

void spreadgrid::apply_col_visibility() {
    view_->verticalHeader()->setVisible(!cols_[0].hidden);
    for (int c = 1; c <= maxcols_; ++c) {
        const bool hidden = cols_[size_t(c)].hidden || (c > frozen_ && c < leftcol_);
        if (view_->isColumnHidden(c - 1) != hidden) view_->setColumnHidden(c - 1, hidden);
    }
}

void spreadgrid::ensure_col_visible(int col) {
    if (col <= frozen_ || col > maxcols_) return;
    if (col < leftcol_) {
        leftcol_ = col;
    } else if (view_->isVisible()) { // before the first layout the width means nothing
        int room = view_->viewport()->width();
        for (int c = 1; c <= frozen_; ++c)
            if (!cols_[size_t(c)].hidden) room -= col_pixels(c);
        auto span = [&] {
            int w = 0;
            for (int c = leftcol_; c <= col; ++c)
                if (!cols_[size_t(c)].hidden) w += col_pixels(c);
            return w;
        };
        while (leftcol_ < col && span() > room)
            ++leftcol_;
    }
    apply_col_visibility();
}

void spreadgrid::update_cells() {
    if (redraw_) view_->viewport()->update();
}

QRect spreadgrid::cell_rect(int row, int col) const {
    if (!in_grid(row, col)) return {};
    const QHeaderView* heading = view_->horizontalHeader();
    const QHeaderView* numbers = view_->verticalHeader();
    const QPoint origin = view_->viewport()->mapTo(this, QPoint(0, 0));
    int x, w, y, h;
    if (col == 0) {
        if (numbers->isHidden()) return {};
        x = numbers->mapTo(this, QPoint(0, 0)).x();
        w = numbers->width();
    } else {
        if (view_->isColumnHidden(col - 1)) return {};
        x = origin.x() + view_->columnViewportPosition(col - 1);
        w = view_->columnWidth(col - 1);
    }
    if (row == 0) {
        if (heading->isHidden()) return {};
        y = heading->mapTo(this, QPoint(0, 0)).y();
        h = heading->height();
    } else {
        y = origin.y() + view_->rowViewportPosition(row - 1);
        h = view_->rowHeight(row - 1);
    }
    return QRect(x, y, w, h);
}

QRect spreadgrid::row_rect(int row) const {
    if (row < 0 || row > maxrows_) return {};
    const QHeaderView* numbers = view_->verticalHeader();
    const QPoint origin = view_->viewport()->mapTo(this, QPoint(0, 0));
    int top, height;
    if (row == 0) {
        top = view_->horizontalHeader()->mapTo(this, QPoint(0, 0)).y();
        height = view_->horizontalHeader()->height();
    } else {
        top = origin.y() + view_->rowViewportPosition(row - 1);
        height = view_->rowHeight(row - 1);
    }
    const int left = numbers->isHidden() ? origin.x() : numbers->mapTo(this, QPoint(0, 0)).x();
    int right = origin.x() - 1;
    for (int c = maxcols_; c >= 1; --c) {
        if (view_->isColumnHidden(c - 1)) continue;
        right = origin.x() + view_->columnViewportPosition(c - 1) + view_->columnWidth(c - 1) - 1;
        break;
    }
    right = std::min(right, origin.x() + view_->viewport()->width() - 1);
    return QRect(QPoint(left, top), QPoint(right, top + height - 1));
}

// ---- columns --------------------------------------------------------------------------------

void spreadgrid::set_col_width(int col, double chars) {
    if (col < 0 || col > maxcols_) return;
    cols_[size_t(col)].width = std::max(0.0, chars);
    if (col == 0)
        view_->verticalHeader()->setFixedWidth(col_pixels(0));
    else
        view_->setColumnWidth(col - 1, col_pixels(col));
    ensure_col_visible(active_col_);
}

double spreadgrid::col_width(int col) const {
    return col >= 0 && col <= maxcols_ ? cols_[size_t(col)].width : 0;
}

void spreadgrid::set_col_hidden(int col, bool hidden) {
    if (col < 0 || col > maxcols_) return;
    cols_[size_t(col)].hidden = hidden;
    apply_col_visibility();
}

bool spreadgrid::col_hidden(int col) const {
    return col >= 0 && col <= maxcols_ && cols_[size_t(col)].hidden;
}

void spreadgrid::set_max_length(int col, int chars) {
    if (col >= 1 && col <= maxcols_) cols_[size_t(col)].max_length = std::max(0, chars);
}

int spreadgrid::max_length(int col) const {
    return col >= 1 && col <= maxcols_ ? cols_[size_t(col)].max_length : 0;
}

void spreadgrid::set_col_align(int col, cell_align align) {
    if (col < 1 || col > maxcols_) return;
    cols_[size_t(col)].align = align;
    update_cells();
}

void spreadgrid::set_col_bold(int col, bool bold) {
    if (col < 1 || col > maxcols_) return;
    cols_[size_t(col)].bold = bold;
    update_cells();
}

bool spreadgrid::col_bold(int col) const {
    return col >= 1 && col <= maxcols_ && cols_[size_t(col)].bold;
}

void spreadgrid::set_cell_max_length(int row, int col, int chars) {
    if (in_data(row, col)) at(row, col).max_length = std::max(-1, chars);
}

int spreadgrid::cell_max_length(int row, int col) const {
    if (!in_data(row, col)) return 0;
    const int own = at(row, col).max_length;
    return own >= 0 ? own : cols_[size_t(col)].max_length;
}

void spreadgrid::set_heading_visible(bool on) {
    heading_visible_ = on;
    view_->horizontalHeader()->setVisible(on);
    apply_widths();
}

cell_align spreadgrid::col_align(int col) const {
    return col >= 1 && col <= maxcols_ ? cols_[size_t(col)].align : cell_align::left;
}

// ---- blocks and cells -----------------------------------------------------------------------

void spreadgrid::set_locked(const grid_block& b, bool on) {
    for_block(b, [&](int, int, cell& c) { c.locked = on; });
}
bool spreadgrid::locked(int row, int col) const {
    return in_data(row, col) && at(row, col).locked;
}

void spreadgrid::set_back_colour(const grid_block& b, const QColor& colour) {
    for_block(b, [&](int, int, cell& c) { c.back = colour; });
}
QColor spreadgrid::back_colour(int row, int col) const {
    if (!in_data(row, col)) return {};
    return at(row, col).back.isValid() ? at(row, col).back : default_back;
}

void spreadgrid::set_text_colour(const grid_block& b, const QColor& colour) {
    for_block(b, [&](int, int, cell& c) { c.fore = colour; });
}
QColor spreadgrid::text_colour(int row, int col) const {
    if (!in_data(row, col)) return {};
    return at(row, col).fore.isValid() ? at(row, col).fore : default_fore;
}

void spreadgrid::set_locked_text_colour(const grid_block& b, const QColor& colour) {
    for_block(b, [&](int, int, cell& c) { c.locked_fore = colour; });
}
QColor spreadgrid::locked_text_colour(int row, int col) const {
    if (!in_data(row, col)) return {};
    return at(row, col).locked_fore.isValid() ? at(row, col).locked_fore : text_colour(row, col);
}

void spreadgrid::set_border(const grid_block& b, const QColor& colour) {
    for_block(b, [&](int, int, cell& c) { c.border = colour; });
}
QColor spreadgrid::border(int row, int col) const {
    return in_data(row, col) ? at(row, col).border : QColor();
}

void spreadgrid::set_cell_kind(const grid_block& b, cell_kind k) {
    cancel_edit_in(b);
    for_block(b, [&](int, int, cell& c) {
        c.kind = k;
        store_text(c, c.text);
    });
}
cell_kind spreadgrid::kind(int row, int col) const {
    return in_data(row, col) ? at(row, col).kind : cell_kind::text;
}

void spreadgrid::set_combo_items(const grid_block& b, const std::vector<std::string>& items) {
    cancel_edit_in(b);
    auto shared = std::make_shared<const std::vector<std::string>>(items);
    for_block(b, [&](int, int, cell& c) {
        c.items = shared;
        store_text(c, c.text);
    });
}
std::vector<std::string> spreadgrid::combo_items(int row, int col) const {
    if (!in_data(row, col) || !at(row, col).items) return {};
    return *at(row, col).items;
}

void spreadgrid::set_combo_index(int row, int col, int index) {
    if (!in_data(row, col)) return;
    if (editor_ && row == active_row_ && col == active_col_) cancel_edit();
    cell& c = at(row, col);
    const int count = c.items ? int(c.items->size()) : 0;
    c.combo_index = index >= 0 && index < count ? index : -1;
    c.text = c.combo_index >= 0 ? (*c.items)[size_t(c.combo_index)] : std::string();
    model_->changed(row, col);
}
int spreadgrid::combo_index(int row, int col) const {
    return in_data(row, col) ? at(row, col).combo_index : -1;
}

void spreadgrid::set_combo_list_only(const grid_block& b, bool list_only) {
    cancel_edit_in(b);
    for_block(b, [&](int, int, cell& c) { c.list_only = list_only; });
}
bool spreadgrid::combo_list_only(int row, int col) const {
    return !in_data(row, col) || at(row, col).list_only;
}

// ---- grid-wide ------------------------------------------------------------------------------

void spreadgrid::set_grid_font(const std::string& family, double points, bool bold) {
    QFont f(ansi_to_qstring(family));
    if (points > 0) f.setPointSizeF(points);
    f.setBold(bold);
    view_->setFont(f);
    apply_widths();
    ensure_col_visible(active_col_);
}
std::string spreadgrid::font_family() const {
    return qstring_to_ansi(view_->font().family());
}
double spreadgrid::font_size() const {
    return view_->font().pointSizeF();
}
bool spreadgrid::font_bold() const {
    return view_->font().bold();
}

void spreadgrid::set_grid_line_colour(const QColor& c) {
    grid_line_colour_ = c.isValid() ? c : QColor(192, 192, 192);
    update_cells();
}

void spreadgrid::set_outside_colour(const QColor& c) {
    QPalette pal = view_->viewport()->palette();
    pal.setColor(QPalette::Base, c.isValid() ? c : palette().color(QPalette::Base));
    view_->viewport()->setPalette(pal);
}
QColor spreadgrid::outside_colour() const {
    return view_->viewport()->palette().color(QPalette::Base);
}

void spreadgrid::set_frozen_cols(int n) {
    frozen_ = std::clamp(n, 0, maxcols_);
    leftcol_ = std::max(leftcol_, frozen_ + 1);
    apply_col_visibility();
    ensure_col_visible(active_col_);
}

void spreadgrid::setleftcol(int col) {
    leftcol_ = std::clamp(col, frozen_ + 1, std::max(frozen_ + 1, maxcols_));
    apply_col_visibility();
}

void spreadgrid::set_redraw(bool on) {
    redraw_ = on;
    view_->setUpdatesEnabled(on);
    if (on) view_->viewport()->update();
}

} // namespace tlv
