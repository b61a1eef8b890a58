// The preferences editor.
#include "app/frmprefs.h"

#include "app/menulinks.h"
#include "app/prefapply.h"
#include "app/prefnumbers.h"
#include "core/settings.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "sql/edbconnect.h"
#include "store/fileversion.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/sqltwin.h"
#include "store/textlines.h"
#include "store/fileaccess.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QPushButton>

#include <array>

namespace tlv {

namespace {

using k = control_kind;

// Shows the preference lines in a grid, a locked label beside an editable value, and writes edits
// back to the shared parmslines. Loading reads the file and fills the grid; each typed value is
// checked as it is taken; saving merges the changed values into freshly read lines, writes them,
// applies them and refills the grid. shown_ keeps the lines as last filled and is the base for
// finding changes, while held_ keeps the last accepted text of each cell. Printing and closing
// both go through the save first.
constexpr int line_count = preference_lines::count;
// The value begins at column 41 counted from 1, so this is both the width of the label and the
// zero-based offset of the value.
constexpr int label_width = preference_lines::valuecolumn - 1; // 40
constexpr std::string_view search_title = "Parameters Search";
constexpr std::string_view crlf = "\r\n";

// These measures are in twips; Form_Load converts the grid's own to pixels.
constexpr int button_top = 120;
constexpr int button_height = 420;
constexpr int grid_left = 120;
constexpr int grid_top = 660;

// The names are the keys by which button(), on_click() and set_cancel_button() find the controls,
// so a renamed control has to be renamed there too.
const std::array<control_spec, 3> controls = {{
    {"cmdPrintfile", k::command_button, "Print Hardcopy", 120, button_top, 1800, button_height},
    {"cmdFind", k::command_button, "Find", 2040, button_top, 3600, button_height},
    {"cmdExit", k::command_button, "Esc to Exit", 5760, button_top, 1800, button_height},
}};

std::string padded(std::string_view text, size_t width) {
    std::string s(text.substr(0, std::min(text.size(), width)));
    s.resize(width, ' ');
    return s;
}

// The line has to be at least 40 characters long, since substr throws when the offset lies past
// the end.
std::string valuetext(const std::string& line) { return rtrimnul(std::string_view(line).substr(label_width)); }

// The line a value cell gives: the value part cleared, then the cell's text (Y/YES and N/NO
// as Y and N) from column 41, cut at the end of the line.
std::string withvalue(const std::string& line, const std::string& cell) {
    // A scratch table of its own does the placing and cutting, so the shared parmslines stays
    // untouched while a change is only being tried.
    preference_lines one;
    one.setline(1, line);
    one.setvalue(1, yesnocode(cell));
    return one.line(1);
}

void addheading(std::vector<std::string>& out) {
    out.push_back(std::string(30, ' ') + "SETUP FILE PRINTOUT");
    out.push_back(std::string(30, ' ') + "*******************");
    out.push_back("");
    // "Line" starts in column 71, above the bracketed line numbers that setupfileprintout puts
    // there.
    std::string titles = padded("Setup Parameters Prompt", 40) + padded("Setup Parameters Setting", 30) + "Line";
    out.push_back(padded(titles, 75));
    out.push_back("");
}

} // namespace

// Both ends are included. When first is greater than last, only the heading and the closing row of
// stars come out.
std::vector<std::string> setupfileprintout(const preference_lines& lines, int first, int last) {
    std::vector<std::string> out;
    addheading(out);
    int onpage = 0;
    for (int n = first; n <= last; ++n) {
        // Tested before a line is added, so a range of exactly 50 lines does not end with an empty
        // page; 120 lines give pages of 50, 50 and 20.
        if (onpage == 50) {
            out.push_back("\f");
            addheading(out);
            onpage = 0;
        }
        const std::string& line = lines.line(n);
        std::string text = padded(line, label_width) + padded(valuetext(line), 35);
        // The label takes 40 columns, so a value of up to 29 characters leaves room for the line
        // number. A value of 30 or more goes without it, and one beyond 35 has been cut.
        if (rtrimnul(text).size() < 70) text = padded(text, 70) + "[" + trimvalue(n) + "]";
        out.push_back(std::move(text));
        ++onpage;
    }
    out.push_back(std::string(75, '*'));
    return out;
}

frmGetparms::frmGetparms() : form("frmGetparms", "Talvern - Input Preferences", 12000, 9000, controls) {
    grid_ = new spreadgrid(this, line_count, 2);
    grid_->setObjectName(QStringLiteral("zgrid"));
    // Set before the listener is connected, because the handlers skip the value check while f is
    // null.
    events_.f = this;
    grid_->set_listener(&events_);
    grid_->set_enter_move(enter_move::down);
    set_cancel_button("cmdExit");
    on_click("cmdPrintfile", [this] { cmdPrintfile_Click(); });
    on_click("cmdFind", [this] { cmdFind_Click(); });
    on_click("cmdExit", [this] { cmdExit_Click(); });
    // Runs last because it fills and places the grid and moves a button, which have to exist by
    // then.
    Form_Load();
}

void frmGetparms::Form_Load() {
    set_caption("Talvern Preferences Entry Screen");
    const QRect area = available_area();
    QRect frame(area.x(), area.y(), area.width(), std::max(area.height() - twips_to_pixels(360), twips_to_pixels(3000)));
    place_frame(frame);

    // The lambda limits the guard object to the read itself; it is gone before the message box
    // below opens.
    if (store_result read = [] {
            const caller_says_read_failure saying;
            return getparms();
        }();
        !read) {
        playerrorsound();
        msgbox("The setup preferences could not be read:" + std::string(crlf) + std::string(crlf) + read.error,
               vbExclamation);
        heldparms_.release();
    } else if (!EDBinuse()) {
        // Without a hold, Saveandrefresh merges its changes without asking about lines that
        // another workstation changed too.
        heldparms_.take(parmsfilepath());
    }

    const int left = twips_to_pixels(grid_left);
    setupgrid();
    // The line numbers, the two columns of 42 characters and the scroll bar.
    const int gridwidth = grid_->full_width();
    grid_->setGeometry(left, twips_to_pixels(grid_top), gridwidth, gridheight());
    // Narrows the window only when over 5% of its width would stay unused. With a grid of 800
    // pixels at left 8 the need is 848: a width of 1000 is cut down (848 < 950), one of 880 stays
    // (848 > 836).
    if (gridwidth * 1.05 + left < 0.95 * width()) {
        const QMargins m = frame_margins();
        frame.setWidth(static_cast<int>(gridwidth * 1.05 + left) + m.left() + m.right());
        place_frame(frame);
    }

    // "Esc to Exit" ends at the grid's right edge.
    QPushButton* exit = button("cmdExit");
    exit->move(left + gridwidth - exit->width(), exit->y());
}

// The lower bound keeps the height from shrinking to nothing or going negative in a very small
// window.
int frmGetparms::gridheight() const {
    return std::max(height() - button("cmdFind")->height() - twips_to_pixels(1152), twips_to_pixels(1500));
}

void frmGetparms::resizeEvent(QResizeEvent* e) {
    form::resizeEvent(e);
    // Only the height follows the window; the width stays fitted to the columns.
    if (grid_) grid_->resize(grid_->width(), gridheight());
}

void frmGetparms::setupgrid() {
    grid_->set_redraw(false);
    grid_->set_grid_font("Courier", 9.75, false);
    grid_->set_maxcols(2);
    grid_->set_maxrows(line_count);
    grid_->set_col_width(0, 4);
    grid_->set_col_width(1, 42);
    grid_->set_col_width(2, 42);
    grid_->set_locked(grid_block::column(1), true);
    grid_->set_max_length(2, 40);
    grid_->set_text(0, 1, "Talvern Preference Prompt");
    grid_->set_text(0, 2, "Talvern Preference Input");
    fillgrid();
    grid_->set_redraw(true);
    grid_->setactivecell(1, 2);
}

void frmGetparms::fillgrid() {
    // Entry 0 is left empty so that line numbers, which start at 1, serve directly as indexes.
    shown_.assign(line_count + 1, std::string());
    held_.assign(line_count + 1, std::string());
    for (int n = 1; n <= line_count; ++n) {
        const std::string& line = parmslines.line(n);
        shown_[static_cast<size_t>(n)] = line;
        held_[static_cast<size_t>(n)] = valuetext(line);
        grid_->set_text(n, 1, rtrimnul(std::string_view(line).substr(0, label_width)));
        grid_->set_text(n, 2, valuetext(line));
    }
}

// Checks one value cell and either records it in held_ or reports the fault and restores the cell.
// Rows outside the table count as accepted, as there is nothing to check.
bool frmGetparms::takevalue(int n) {
    if (n < 1 || n > line_count) return true;
    const std::string cell = grid_->text(n, 2);
    if (const prefnumberfault fault = checkprefnumber(n, cell); fault) {
        const std::string label = trimvalue(grid_->text(n, 1));
        saytypedvaluerefused("Preference line " + std::to_string(n) + (label.empty() ? "" : " (" + label + ")"), cell,
                             fault.why, prefnumberholds(n));
        // Goes back to the last accepted text, not to the file's value: with 5 in the file and 7
        // accepted since, a refused entry brings back 7.
        grid_->set_text(n, 2, held_[static_cast<size_t>(n)]);
        return false;
    }
    held_[static_cast<size_t>(n)] = cell;
    return true;
}

// On success the grid is refilled from parmslines; on failure parmslines gets back its earlier
// contents and the grid keeps the edits. With no changes nothing is written, but the preferences
// are still applied and the grid refilled. Pass false for sayfailure when the caller reports the
// error itself, as closeEvent does.
store_result frmGetparms::Saveandrefresh(bool sayfailure) {
    // Text still in an open cell editor has to reach the grid first, or the loop below would miss
    // it.
    grid_->commitpendingedit();
    struct change {
        int n;
        std::string cell;
    };
    std::vector<change> changes;
    for (int n = 1; n <= line_count; ++n) {
        const std::string& was = shown_[static_cast<size_t>(n)];
        if (grid_->text(n, 2) == valuetext(was)) continue; // not edited
        takevalue(n); // one refused is said, and the cell gets back the value last taken
        const std::string cell = grid_->text(n, 2);
        if (cell == valuetext(was)) continue;
        // Catches text that differs but gives the same line, such as YES typed where the line
        // holds Y.
        if (withvalue(was, cell) == was) continue; // edited back to what the line holds
        changes.push_back({n, cell});
    }

    store_result saved;
    if (!changes.empty()) {
        // What the program holds now: put back when the save fails, so that nothing unsaved
        // holds for the session behind the user's back.
        std::vector<std::string> held(line_count + 1);
        for (int n = 1; n <= line_count; ++n) held[static_cast<size_t>(n)] = parmslines.line(n);
        // Other workstations may have saved meanwhile: only the values changed here go over
        // the lines as they are now. When they cannot be read again, the lines shown here
        // with the changes are written, so no change is lost.
        std::vector<std::string> mine = shown_;
        for (const change& c : changes) mine[static_cast<size_t>(c.n)] = withvalue(mine[static_cast<size_t>(c.n)], c.cell);
        // The reread replaces parmslines, which is why held and mine are filled before it.
        if (store_result reread = getparms(); reread) {
            // A line changed here that another workstation changed too is asked about (what
            // it saved is kept first); lines changed only there stay as they are.
            bool clash = false;
            for (const change& c : changes)
                if (parmslines.line(c.n) != shown_[static_cast<size_t>(c.n)]) clash = true;
            // A failed check skips both the merge and the write, and ends in the same restore as a
            // failed write.
            if (clash && heldparms_.holding()) saved = checkbeforesave(heldparms_, "the setup preferences");
            if (saved)
                for (const change& c : changes) parmslines.setline(c.n, withvalue(parmslines.line(c.n), c.cell));
        } else {
            for (int n = 1; n <= line_count; ++n) parmslines.setline(n, mine[static_cast<size_t>(n)]);
        }
        if (saved) {
            // Both guards have to stay alive across putparms(), so the call belongs inside this
            // block.
            const held_save ownsave;
            // A refused save is said once, by this screen.
            const edb_caller_says_failure saying;
            saved = putparms();
        }
        if (!saved) {
            for (int n = 1; n <= line_count; ++n) parmslines.setline(n, held[static_cast<size_t>(n)]);
            // The settings in use have to follow the lines just put back.
            applyparms();
            // The grid keeps what was typed; the next save tries again.
            if (sayfailure) saynotsaved("The Setup Preferences file", saved.error, "Preferences Not Saved");
            grid_->set_focus();
            // Leaving before fillgrid() keeps shown_ as it was, so the same edits count as changes
            // next time.
            return saved;
        }
        if (heldparms_.holding()) heldparms_.saved();
    }
    applyparms();
    pauseseconds(0.5f);

    const int row = grid_->active_row(), col = grid_->active_col();
    grid_->set_redraw(false);
    // After a save this also brings in values other workstations wrote, and shows entries in their
    // stored form.
    fillgrid();
    grid_->set_redraw(true);
    grid_->setactivecell(row, col);
    return saved;
}

void frmGetparms::cmdFind_Click() {
    bool cancelled = false;
    const std::string answer =
        inputbox("Enter search string", "Search the Parameters", remembered_, &cancelled);
    searchtext_ = ucase(trimvalue(answer));
    if (isblank(searchtext_)) {
        playerrorsound();
        endsearch();
        return;
    }
    remembered_ = searchtext_;
    const int a = grid_->active_row();
    // From row 300 the search covers 301 to the end and then, if the user agrees, 1 to 300. From
    // row 1 a single pass covers everything, the active row included.
    if (a <= 1) {
        searchpass(1, line_count);
    } else if (searchpass(a + 1, line_count) &&
               msgbox("Continue Searching for " + searchtext_ + " on LINE 1", vbOKCancel, search_title) == vbOK) {
        searchpass(1, a);
    }
    endsearch();
}

bool frmGetparms::searchpass(int s, int e) {
    for (int n = s; n <= e; ++n) {
        // Label and value are joined as in the file, so a match may lie in either; both sides are
        // compared in upper case.
        const std::string line = padded(grid_->text(n, 1), label_width) + grid_->text(n, 2);
        if (ucase(line).find(searchtext_) == std::string::npos) continue;
        playdonesound();
        grid_->setactivecell(n, 2);
        button("cmdFind")->setText(ansi_to_qstring("Searching for '" + searchtext_ + "'"));
        const std::string text = searchtext_ + " found on Line" + trimvalue(n) + std::string(crlf) +
                                 std::string(crlf) + "Continue Searching for : " + searchtext_;
        if (msgbox(text, vbOKCancel, search_title) == vbCancel) return false;
    }
    playerrorsound();
    std::string text = searchtext_ + ": No more occurrences found";
    if (s > 1) text += std::string(crlf) + std::string(crlf) + "(search started on line" + trimvalue(s) + ")";
    msgbox(text);
    return true;
}

// Every way out of a search has to come through here, since searchpass leaves its own caption on
// the Find button.
void frmGetparms::endsearch() {
    searchtext_.clear();
    button("cmdFind")->setText(QStringLiteral("Find"));
    grid_->set_focus();
}

void frmGetparms::cmdPrintfile_Click() {
    // The printout is made from parmslines, so edits have to be saved to appear in it; after a
    // failed save the earlier values are printed.
    Saveandrefresh();
    int lastfilled = 0;
    for (int n = line_count; n >= 1; --n) {
        // Tests the whole line, so one with a label but no value still counts as filled.
        if (!isblank(parmslines.line(n))) {
            lastfilled = n;
            break;
        }
    }
    // A blank answer takes the first or the last line; one that is no number prints nothing.
    int first = 0, last = 0;
    if (!typedprintrange("1", trimvalue(lastfilled), line_count, first, last)) return grid_->set_focus();
    // Each end out of range is replaced by itself: 0 to 12 prints 1 to 12.
    if (first < 1 || first > line_count) first = 1;
    if (last < 1 || last > line_count) last = line_count;

    const std::vector<std::string> printout = setupfileprintout(parmslines, first, last);
    // Printing waits for a successful write, so that a stale temporary file is not sent out.
    if (writetextlines(cfg.temptxtpath, printout, write_gate::always, file_retry::retry))
        menulinks().printtextreport(false, cfg.parmline35, 6, cfg.temptxtpath, "Printout Setup File", 9999);
    grid_->set_focus();
}

void frmGetparms::cmdExit_Click() { close(); }

void frmGetparms::Form_QueryUnload() { Saveandrefresh(); }

void frmGetparms::Form_Unload() {}

void frmGetparms::closeEvent(QCloseEvent* e) {
    if (!closing_) {
        // A save that failed is left only when the user says so; No stays with what was typed.
        if (const store_result saved = Saveandrefresh(false);
            !saved && !leaveunsaved("The Setup Preferences file", saved.error, "the Preferences screen",
                                    "Preferences Not Saved")) {
            e->ignore();
            return;
        }
        // Set only once the close is certain. After a refused close the next attempt saves again,
        // while a second close() on a closed form does not.
        closing_ = true;
        Form_Unload();
    }
    form::closeEvent(e);
}

void frmGetparms::showEvent(QShowEvent* e) {
    form::showEvent(e);
    grid_->set_focus();
}

void frmGetparms::grid_events::on_key_down(spreadgrid& grid, int& keycode, int) {
    // While a cell is being edited these keys are left to the editor; otherwise they clear the
    // whole cell.
    if ((keycode == vk_delete || keycode == vk_back) && !grid.editing()) {
        // A blank value is taken on every line (a number line reads it as its default).
        if (grid.clear_active_cell() && f && grid.active_col() == 2) f->takevalue(grid.active_row());
        // Zeroed even when nothing was cleared, so that the key gets no further handling.
        keycode = 0;
    }
}

void frmGetparms::grid_events::on_change(spreadgrid&, int col, int row) {
    if (f && col == 2) f->takevalue(row);
}

void show_frmGetparms() {
    frmGetparms f;
    show_modal(f);
    f.close(); // saves, unless the form was closed already
}

} // namespace tlv
