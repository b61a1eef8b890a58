// The text viewers.
#include "platform/typeahead.h"
#include "printing/frmviewfile.h"

#include "common/files.h"
#include "common/formshow.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/screen.h"
#include "printing/printscreen.h"
#include "store/textlines.h"
#include "store/wholefile.h"

#include <QFont>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace tlv {

namespace {

// Fractional twips are rounded to a whole twip before the conversion, halves away from zero, so
// 1012.5 becomes 1013.
int px(double twips) { return twips_to_pixels(static_cast<int>(std::lround(twips))); }

// Width and height come out at least one pixel each, so a size that rounds to nothing, or a
// negative one, still gives a rectangle that can be set as a geometry.
QRect twipsrect(double left, double top, double width, double height) {
    return QRect(px(left), px(top), std::max(1, px(width)), std::max(1, px(height)));
}

// The small viewer has no controls from a table: its constructor makes the text box itself,
// because the box needs a font, scroll bars and a wrap mode of its own.
const std::array<control_spec, 0> nocontrols = {};

} // namespace

// --- The small viewer ---------------------------------------------------------------------

std::vector<std::string> entrytipslines() {
    return {
        "Entry Tips:",
        "",
        "Press the + key to go to the next line.",
        "Press HOME to go to the first column of the line.",
        "Press HOME twice to go to the first line of the list.",
        "Press END to go to the last column of the line.",
        "Press END twice to go to the last line of the list.",
        "",
        "Press PAGE DOWN to show the next page of lines.",
        "Press PAGE UP to show the previous page of lines.",
        "The arrow keys move one cell up, down, left or right.",
        "In Estimating/Standalone Detailing, the F12 key jumps to the Note field.",
        "In Estimating/Standalone Detailing, the F10 key jumps to the Code field.",
        "In Estimating/Detailing, the F9 key displays the generated barlines for a function.",
        "In Estimating/Detailing, right-click on the Note field for a text search in notes,comments.",
        "",
        "In most cases, to edit a pre-existing entry, press SPACEBAR then back-",
        "arrow to edit; or, start typing to append to the current text.",
        "",
        "The line below the grid tells what the field under the cursor expects.",
        "Read it when you are unsure of an entry.",
        "",
        "Ctrl-C copies the text of the current field.",
        "Ctrl-X cuts the text of the current field.",
        "Ctrl-V pastes the copied text into the current field.",
        "Text copied in another program can be pasted with Ctrl-V too.",
        "The copied text stays until something else is copied.",
        "",
        "Use - in a hook field (A,G,J,H dimensions) to bring in the standard hook",
        "Use - in a detailing function hook field to bring in the standard hook",
        "For hooks, type for example S90 /90 S135 S180. You can use 30D or 36D, etc. for lengths.",
        "(Square Root) In any length field, you can type, for example, 49-0SQ and get 7-0",
        "Use = in an h or k field with a 45 degree angle, and it is computed",
        "Type 60< (or any angle followed by <) in h or k field to compute h & k",
        "Use - in b,c,d,e, or f for types T1 T2 T6 25 26 to copy opposite side",
        "",
        "Double Click any length in the Barlist screen to show metric/imperial",
        "During barline entry, you can type .. to copy the value from the line above",
        "Add the letter H to 'hold' (FB=Field Bend) a dimension, ex 2-3H (it turns red on the screen).",
        "Add the letter K for a critical dimension (CR), ex 2-3K (it turns blue-green on the screen).",
        "",
    };
}

// The window starts at 9600 by 7200 twips with the box filling it. A caller then sets the text and
// may call place; the box stays editable until set_locked(true).
frmViewfile::frmViewfile() : form("frmViewfile", "View File - Click on X to Exit", 9600, 7200, nocontrols) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(9.75);
    text1_->setFont(courier);
    // Without wrapping, each line of a table stays on one row and its columns stay lined up under
    // the fixed-width font.
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setGeometry(rect());
}

// CR LF pairs become single LFs first, so that a line end counts once in the box. The cursor then
// goes to the start, so the viewer opens on the first line.
void frmViewfile::set_text(std::string_view text) {
    text1_->setPlainText(ansi_to_qstring(replaceall(text, "\r\n", "\n")));
    text1_->moveCursor(QTextCursor::Start);
}

// Line ends come back as LF alone: "a\r\nb" given to set_text is returned here as "a\nb". A caller
// that writes the text to a file or compares it must allow for that.
std::string frmViewfile::text() const { return qstring_to_ansi(text1_->toPlainText()); }

void frmViewfile::set_locked(bool locked) { text1_->setReadOnly(locked); }

// The inset is stored before the frame is changed, because the change can bring on a resizeEvent,
// which lays the box out from inset_. The box is also set here directly, since Qt holds back the
// resize event of a window that is not yet shown.
void frmViewfile::place(double left, double top, double width, double height, double inset) {
    inset_ = inset;
    place_frame(twipsrect(left, top, width, height));
    // Only the right and bottom edges move in; the box keeps its top left corner at the window's.
    // At 96 dots an inch an inset of 540 twips leaves 36 pixels free on those two sides.
    text1_->setGeometry(rect().adjusted(0, 0, -px(inset_), -px(inset_)));
}

void frmViewfile::resizeEvent(QResizeEvent* e) {
    form::resizeEvent(e);
    text1_->setGeometry(rect().adjusted(0, 0, -px(inset_), -px(inset_)));
}

// The tips go through the same temporary text file the totals use, so whatever report it held is
// replaced. They are shown from what was read back, or straight from memory when the write fails.
void frmViewfile::entrytips() {
    const std::vector<std::string> tips = entrytipslines();
    if (writetextlines(cfg.temptxtpath, tips, write_gate::always, file_retry::once)) {
        set_text(readtextfile(cfg.temptxtpath));
    } else {
        // The report file could not be written (a full drive): the tips are shown as they are,
        // never what an older report left in the file.
        std::string text;
        for (const std::string& line : tips) text += line + "\r\n";
        set_text(text);
    }
    set_locked(true);
    // The margins are equal on opposite sides: an eighth, three quarters and an eighth across; a
    // sixteenth, seven eighths and a sixteenth down. On a screen of 28800 by 16200 twips the
    // window is 21600 by 14175, at 3600 from the left and 1012.5 from the top.
    const double w = screen_width_twips(), h = screen_height_twips();
    place(w / 8, h / 16, w * 3 / 4, h * 7 / 8);
    show_modal(*this);
}

// The caller must have written its table to temptxtpath before this runs; the file is read once,
// before the window shows.
void frmViewfile::totals20displaytoscreen() {
    set_text(readtextfile(cfg.temptxtpath));
    const double w = screen_width_twips(), h = screen_height_twips();
    // On a screen 28800 twips wide the width is 28800 x 1.03 / 2 = 14832, and the left edge (28800
    // - 14832) / 2 = 6984.
    const double width = w * 1.03 / 2;
    place((w - width) / 2, 0, width, h, 540);
    show_modal(*this);
}

void showtextviewer(std::string_view caption, std::string_view text) {
    frmViewfile f;
    f.set_caption(caption);
    f.set_text(text);
    f.set_locked(true);
    f.place(0, 0, screen_width_twips(), screen_height_twips());
    show_modal(f);
}

// Escape arrives here when the text box leaves it unhandled. The typeahead call comes before
// close(), while this window is still the open one, and the return keeps the key from the base
// form.
void frmViewfile::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        keys_for_next_window(this); // what is typed after Esc is the next window's
        close();
        return;
    }
    form::keyPressEvent(e);
}

void show_frmViewfile(std::string_view caption, std::string_view text, double left, double top, double width,
                      double height) {
    frmViewfile f;
    f.set_caption(caption);
    f.set_text(text);
    f.set_locked(true);
    // Both sizes must be above zero for the place to count. If either is 0, left and top are
    // ignored too and the window keeps the 9600 by 7200 twips of its constructor.
    if (width > 0 && height > 0) f.place(left, top, width, height);
    show_modal(f);
}

void showentrytips() {
    frmViewfile f;
    f.entrytips();
}

void showtotals20displaytoscreen() {
    frmViewfile f;
    f.totals20displaytoscreen();
}

// --- The large viewer ---------------------------------------------------------------------

namespace {

// Of these rectangles only the size lasts, since placecontrols moves both buttons to the right
// edge. The 855 is the Exit button's height plus the gap, 495 + 360, the same spacing
// placecontrols works out again in pixels.
const std::array<control_spec, 2> bigcontrols = {{
    {"cmdExit", control_kind::command_button, "Press Enter", 0, 0, 1455, 495},
    {"cmdPrintscreen", control_kind::command_button, "Print Screen", 0, 855, 1455, 495},
}};

} // namespace

// The `viewfile` values must be set before the object is built, for Form_Load runs at the end of
// this constructor. It has to be last: filling the grid ends in placecontrols, which uses the
// scroll band, the grid and both buttons.
frmViewfilebig::frmViewfilebig() : form("frmViewfilebig", "", 9600, 7200, bigcontrols) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("zgridscroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    // placecontrols gives the grid its size. If the band resized it instead, wide columns would be
    // squeezed into the window and there would be nothing to scroll sideways.
    scroll_->setWidgetResizable(false);
    // Rows scroll by the grid's own bar. The band moves sideways only, so a vertical bar here
    // would be a second one beside it.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid_ = new spreadgrid(scroll_, 1, 1);
    grid_->setObjectName(QStringLiteral("zgrid"));
    scroll_->setWidget(grid_);
    grid_->set_listener(&events_);
    // Both buttons stay hidden until Form_Activate shows those the caller asked for.
    button("cmdExit")->hide();
    button("cmdPrintscreen")->hide();
    on_click("cmdExit", [this] { cmdExit_Click(); });
    on_click("cmdPrintscreen", [this] { cmdPrintscreen_Click(); });
    Form_Load();
}

// The size is settled in steps: the whole screen first, then the caller's width, then a height
// fitted to the file in Gridpopulate, then the narrowing below. The frame is therefore set only at
// the end.
void frmViewfilebig::Form_Load() {
    const viewfile_values& v = viewfile;
    set_caption(v.viewfiletitle + (v.viewfileexitbutton ? "  --  View File, then Press ENTER KEY to Exit"
                                                        : "  --  View File, then Click on X to Exit"));
    top_ = v.viewfiletop;
    left_ = v.viewfileleft;
    width_ = screen_width_twips();
    height_ = screen_height_twips();
    // A width of 0 or less, or one wider than the screen, is passed over and the window takes the
    // screen's full width.
    if (v.viewfilewidthtw > 0 && v.viewfilewidthtw <= screen_width_twips()) width_ = v.viewfilewidthtw;
    Gridpopulate();
    // This needs the gridwidth_ that setupgrid has just worked out, so it must follow
    // Gridpopulate. It acts on narrow windows only: with a width of 2000 twips and viewfilewidth
    // 80, the grid is 2000 - 1224 = 776, half the window is 1000, and the window becomes 776 x 1.3
    // = 1008.8.
    if (width_ / 2 > gridwidth_) width_ = gridwidth_ * 1.3;
    applyplace();
}

void frmViewfilebig::Gridpopulate() {
    const viewfile_values& v = viewfile;
    // A missing file still leaves a usable, empty viewer. setupgrid(0) is needed even then,
    // because Form_Load goes on to use the grid width it sets.
    if (!fileexists(v.viewfilepath)) {
        msgbox("file missing", vbOKOnly, "");
        setupgrid(0);
        return;
    }
    const file_bytes file = read_whole_file(v.viewfilepath);
    // A file that exists but cannot be read counts as having no lines: the grid is empty and no
    // message is shown.
    const std::vector<std::string> lines =
        file.status == read_status::ok ? split_file_lines(file.bytes) : std::vector<std::string>{};
    const int n = static_cast<int>(lines.size());
    // The longest line must be known before setupgrid runs, which sizes the second column by it.
    longestline_ = 0;
    for (const std::string& line : lines) longestline_ = std::max(longestline_, line.size());
    // The height follows the number of lines: 20 lines give (20 x 1.98 + 6.5) x 144 = 6638.4
    // twips. It is set before setupgrid, which takes the grid's height from it.
    if (v.viewfilefitheight) height_ = (n * 1.98 + 6.5) * 144;
    setupgrid(n);
    // `cols` is the character position where the first column ends and `wide` the position where
    // the second ends, both counted from the start of the line. A negative setting is taken as 0,
    // meaning no such split.
    const size_t cols = v.viewfilecols > 0 ? size_t(v.viewfilecols) : 0;
    const size_t wide = v.viewfilewide > 0 ? size_t(v.viewfilewide) : 0;
    // substr throws when it starts beyond the end of the string, so a line too short to reach a
    // column gives that column an empty text.
    auto part = [](const std::string& s, size_t from, size_t count) {
        return from >= s.size() ? std::string() : s.substr(from, count);
    };
    for (int i = 0; i < n; ++i) {
        const std::string& line = lines[size_t(i)];
        const int row = i + 1;
        if (cols == 0) {
            grid_->set_text(row, 1, line);
            continue;
        }
        grid_->set_text(row, 1, part(line, 0, cols));
        if (wide == 0) {
            grid_->set_text(row, 2, part(line, cols, std::string::npos));
        } else {
            // With cols 10 and wide 30, a line of 25 characters puts 10 in the first column, 15 in
            // the second and none in the third.
            grid_->set_text(row, 2, part(line, cols, wide > cols ? wide - cols : 0));
            // Starting at the larger of the two positions keeps characters from showing twice when
            // `wide` lies before `cols`: the second column is then empty and the third takes all
            // that follows the first.
            grid_->set_text(row, 3, part(line, std::max(wide, cols), std::string::npos));
        }
    }
}

// Sets the grid's size, columns and rows from the `viewfile` values and from width_, height_ and
// longestline_, which must be settled first. It puts in no text; Gridpopulate does that
// afterwards.
void frmViewfilebig::setupgrid(int lines) {
    const viewfile_values& v = viewfile;
    gridleft_ = v.viewfilecols == 0 && v.viewfilewidth <= 80 ? 0.02 * 1440 : 0;
    gridwidth_ = width_ - (v.viewfilewidth < 1 ? 0.15 : 0.85) * 1440;
    gridheight_ = height_ - 720;
    spreadgrid& g = *grid_;
    g.set_redraw(false);
    g.set_grid_font("courier", 10, false);
    // A second split position means three columns, a first one alone means two, and neither means
    // one.
    const int ncols = v.viewfilewide > 0 ? 3 : v.viewfilecols > 0 ? 2 : 1;
    g.set_maxcols(ncols);
    g.set_maxrows(std::max(lines, 0));
    g.set_locked(grid_block::all(), true);
    // A viewfilewidth below 1 stands for a column of 81 holding 80 characters. Otherwise the text
    // limit is two less than the column, so 80 allows 78; the floor of 0 below covers a width of
    // 1.
    const int width = v.viewfilewidth < 1 ? 81 : v.viewfilewidth;
    const int longest = v.viewfilewidth < 1 ? 80 : v.viewfilewidth - 2;
    for (int c = 1; c <= ncols; ++c) {
        g.set_col_width(c, width);
        g.set_max_length(c, std::max(longest, 0));
    }
    if (v.viewfilecols > 0) {
        g.set_col_width(1, v.viewfilecols);
        g.set_max_length(1, v.viewfilecols);
    }
    // The test for a positive viewfilecols comes first because a negative one, turned into the
    // unsigned size_t, would become a huge number.
    if (v.viewfilecols > 0 && v.viewfilewide == 0 && longestline_ > std::size_t(v.viewfilecols)) {
        // The rest of a line past the first column is as wide as the longest rest, so that a
        // line of a wide report (a comparison of 112 characters after its first 88) is seen
        // whole where the screen holds it, not cut at the first column's end.
        const int rest = static_cast<int>(longestline_) - v.viewfilecols;
        // For a longest line of 200 characters and a first column of 88, the rest is 112 and the
        // column is made 113 wide.
        g.set_col_width(2, rest + 1);
        g.set_max_length(2, std::max(rest, longest));
    }
    if (v.viewfilewide > 0) {
        g.set_col_width(2, v.viewfilewide - v.viewfilecols);
        g.set_max_length(2, v.viewfilewide - v.viewfilecols);
        g.set_col_width(3, 80);
        g.set_max_length(3, 80);
    }
    g.set_redraw(true);
    // This comes after the column widths are set, because placecontrols asks the grid for its full
    // width to decide whether the band must scroll.
    placecontrols();
}

void frmViewfilebig::Form_Activate() {
    QPushButton* exit = button("cmdExit");
    QPushButton* print = button("cmdPrintscreen");
    exit->setVisible(viewfile.viewfileexitbutton);
    print->setVisible(viewfile.viewfileprintbutton);
    placecontrols();
    // Exit takes the focus so that Enter presses it at once. Without that button the grid takes
    // the focus, and the keys move through the report.
    if (viewfile.viewfileexitbutton) {
        exit->setText(QStringLiteral("Press Enter"));
        exit->raise();
        exit->setFocus();
    } else {
        grid_->set_focus();
    }
    if (viewfile.viewfileprintbutton) print->raise();
}

void frmViewfilebig::cmdExit_Click() { close(); }

void frmViewfilebig::cmdPrintscreen_Click() { printactivewindow(); }

// A click in the grid takes the focus from Exit, so Enter no longer presses it; the caption
// changes from "Press Enter" to "EXIT" to match. Without the button there is nothing to change.
void frmViewfilebig::zgrid_Click() {
    QPushButton* exit = button("cmdExit");
    if (!exit->isVisible()) return;
    exit->setText(QStringLiteral("EXIT"));
    grid_->set_focus();
}

void frmViewfilebig::applyplace() { place_frame(twipsrect(left_, top_, width_, height_)); }

void frmViewfilebig::placecontrols() {
    // The grid within the client area; the buttons at its top right, 360 twips in.
    const int clientw = pixels_to_twips(width());
    const int clienth = pixels_to_twips(height());
    // The grid takes the size setupgrid wanted or what the client area has left, whichever is
    // less.
    const double gw = std::min<double>(gridwidth_, clientw - gridleft_);
    const double gh = std::min<double>(gridheight_, clienth);
    const QRect band = twipsrect(gridleft_, 0, std::max(gw, 15.0), std::max(gh, 15.0));
    scroll_->setGeometry(band);
    // Columns wider than the band (a line of a wide report on a narrow screen) keep their
    // width: the band scrolls sideways over them, its scroll bar below the grid.
    const int full = grid_->full_width();
    // The sideways bar takes its height from the band, so the grid is made shorter by as much;
    // otherwise its last rows would lie out of reach, as the band does not scroll down. In a band
    // of 800 by 600, columns 1000 wide and a bar 17 high give a grid of 1000 by 583.
    const bool wider = full > band.width();
    const int bar = wider ? scroll_->horizontalScrollBar()->sizeHint().height() : 0;
    grid_->resize(wider ? full : band.width(), std::max(1, band.height() - bar));
    QPushButton* exit = button("cmdExit");
    QPushButton* print = button("cmdPrintscreen");
    exit->move(width() - px(360) - exit->width(), 0);
    print->move(width() - px(360) - print->width(), exit->height() + px(360));
}

// Called when the user leaves a cell, with the column being entered. The top row serves only to
// find that column's left and right edges.
void frmViewfilebig::followcolumn(int col) {
    if (col < 1) return;
    const QRect cell = grid_->cell_rect(grid_->top_row(), col);
    if (cell.isEmpty()) return;
    QScrollBar* bar = scroll_->horizontalScrollBar();
    // Cell edges are measured on the whole grid, so the bar's value is the first pixel seen. With
    // 800 pixels in view and the bar at 0, a middle column ending at 950 moves the bar to 150.
    const int seen = scroll_->viewport()->width();
    // The last column brings the grid's own scroll bar into view with it, the first the line
    // numbers.
    if (cell.right() + 1 - bar->value() > seen)
        bar->setValue(col == grid_->maxcols() ? bar->maximum() : cell.right() + 1 - seen);
    // The left edge is tested last and so wins: a column wider than the band ends up showing its
    // beginning.
    if (cell.left() < bar->value()) bar->setValue(col == 1 ? 0 : cell.left());
}

void frmViewfilebig::showEvent(QShowEvent* e) {
    form::showEvent(e);
    // Qt sends a show event again when a window comes back, for instance after being hidden. The
    // flag keeps that from taking the focus again or resetting the Exit caption.
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

void frmViewfilebig::resizeEvent(QResizeEvent* e) {
    form::resizeEvent(e);
    placecontrols();
}

void show_frmViewfilebig() {
    frmViewfilebig f;
    show_modal(f);
}

// The function is handed over, not a window, so each call builds a new viewer from the `viewfile`
// values of that moment.
void install_frmViewfilebig() { formshowtargets().showviewfilebig = show_frmViewfilebig; }

} // namespace tlv
