// The Mill Cert Database screen: the form, loading and saving, the pages of the grid, the edit
// rules of its cells, and its keys.
#include "shipping/zzzcert.h"

#include "barlist/linecompare.h"
#include "common/datapaths.h"
#include "common/dates.h"
#include "common/materials.h"
#include "common/readonlynotice.h"
#include "common/prompts.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"
#include "platform/keys.h"
#include "platform/pagekeys.h"
#include "records/matline.h"
#include "shipping/millcertrules.h"
#include "store/fileversion.h"
#include "store/lastused.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace tlv {

namespace zzzcertform {

using k = control_kind;
// Positions and sizes here are in twips, turned into pixels when the grid is placed. The layout
// runs from top to bottom, each constant built on the one before, so a change to the button height
// moves the grid and the lower button row with it.
constexpr int margin = 120;
constexpr int button_h = 375;
// Two button rows and a gap lie above the grid: 120 + 2 * 375 + 180 = 1050.
constexpr int grid_top = margin + 2 * button_h + 180;
// Room for the 25 rows of one page, 25 * 285 + 420 = 7545, which puts the lower buttons at 1050 +
// 7545 + 120 = 8715. The 25 must agree with the row count of the grid and with the page arithmetic
// further down.
constexpr int grid_h = 25 * 285 + 420;
constexpr int below = grid_top + grid_h + 120;

// Each entry gives name, kind, caption, left, top, width and height. The names are the keys that
// textbox() and on_click() look up in the constructor, so a renamed control must be renamed there
// too, and the array size must follow the number of entries.
const std::array<control_spec, 13> controls = {{
    {"cmdExit", k::command_button, "ESC to Exit", margin, margin, 1400, button_h},
    {"cmdEntrytips", k::command_button, "Entry Tips", margin + 1500, margin, 1400, button_h},
    {"Label1", k::label,
     "Right-Click on any Mill Cert below to view the Mill Cert Information in a Vertical Format", margin + 3000,
     margin + 60, 9000, 300},
    {"cmdSearchbyheatno", k::command_button, "Search for Heat #", margin, margin + button_h + 90, 1900, button_h},
    {"txtWhichline", k::text_box, "total lines", margin + 2000, margin + button_h + 120, 1800, 315},
    {"cmdDeleteoldheats", k::command_button, "Delete Old Heats", margin, below, 1900, button_h},
    {"cmdSortbycompany", k::command_button, "Sort by Company", margin + 2000, below, 1900, button_h},
    {"cmdSortbyheatno", k::command_button, "Sort by Heat #", margin + 4000, below, 1900, button_h},
    {"cmdSortbysizegrade", k::command_button, "Sort by Size-Grade", margin + 6000, below, 1900, button_h},
    {"cmdSortbydate", k::command_button, "Sort by Date", margin + 8000, below, 1900, button_h},
    {"cmdPrinthardcopy", k::command_button, "Print Hardcopy", margin + 10000, below, 1900, button_h},
    {"lblSpare", k::label, "", 0, 0, 0, 0},
    {"lblSpare2", k::label, "", 0, 0, 0, 0},
}};

struct column_shape {
    double width;
    cell_align align;
    int maxlen;
};

// The tests run in order, so each upper limit also relies on the lines before it: `col <= 16`
// means 6 to 16 and `col <= 24` means 17 to 24. Only the columns after 24 depend on the layout,
// taking 6 characters with chemistry and 8 without.
column_shape shape(int col, bool chemistry) {
    if (col == 1) return {19, cell_align::left, 16};
    if (col == 2 || col == 3) return {14, cell_align::left, 12};
    if (col == 4) return {4, cell_align::left, 6};
    if (col == 5) return {11, cell_align::right, 8};
    if (col <= 16) return {8, cell_align::right, 5};
    if (col <= 24) return {8, cell_align::right, 6};
    return {8, cell_align::right, chemistry ? 6 : 8};
}

} // namespace zzzcertform

// ---- the form ---------------------------------------------------------------------------------------

zzzcert::zzzcert()
    : form("zzzcert", "Mill Cert Database Screen", 15360, zzzcertform::below + zzzcertform::button_h + 360,
           zzzcertform::controls) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    grid_ = new spreadgrid(this, 25, certgridcols);
    grid_->setObjectName(QStringLiteral("zgrid"));
    grid_->set_listener(&events_);
    // Display only: resetarraytotallines() writes the number of heats into it.
    textbox("txtWhichline")->setEnabled(false);
    set_cancel_button("cmdExit");
    on_click("cmdExit", [this] { cmdExit_Click(); });
    on_click("cmdEntrytips", [this] { cmdEntrytips_Click(); });
    on_click("cmdSearchbyheatno", [this] { cmdSearchbyheatno_Click(); });
    on_click("cmdDeleteoldheats", [this] { cmdDeleteoldheats_Click(); });
    on_click("cmdSortbycompany", [this] { cmdSortbycompany_Click(); });
    on_click("cmdSortbyheatno", [this] { cmdSortbyheatno_Click(); });
    on_click("cmdSortbysizegrade", [this] { cmdSortbysizegrade_Click(); });
    on_click("cmdSortbydate", [this] { cmdSortbydate_Click(); });
    on_click("cmdPrinthardcopy", [this] { cmdPrinthardcopy_Click(); });
    // Comes last because it fills the grid and the total box, which must exist by then.
    Form_Load();
}

zzzcert::~zzzcert() = default;

void zzzcert::Form_Load() {
    place_frame(available_area());
    // Must be known before setnewmasmode(), as the column shapes, the headings and the cell texts
    // all depend on it.
    chemistry_ = certchemistrylayout();
    setnewmasmode();
    if (cfg.readonlymode) {
        set_caption("Mill Cert Database Screen (read only)");
        // Locked after the list is loaded and shown, so this notice is set later than the one for
        // a failed load.
        grid_->set_locked(grid_block::all(), true);
        grid_->set_readonly_notice(readonlymodenotice());
    }
    zactivateindex(Zlastcertline(""), 1);
    pauseseconds(0.5f);
}

void zzzcert::setnewmasmode() {
    // Records are numbered from 1 and element 0 is a filler, so the list has at least two elements
    // even when nothing could be read. Code that reads certrecs[1] or the record at count()
    // depends on this.
    certrecs.assign(2, certrec{});
    loadok = static_cast<bool>(fgetcertlst(certrecs));
    if (certrecs.size() < 2) certrecs.resize(2);
    // Ties the screen to the file as it was just read; writelist() checks against this before it
    // writes.
    if (loadok) heldcert_.take(certfilepath());
    else heldcert_.release();
    // Drops the unused records at the end, so that count() is the number of the last line in use,
    // with a minimum of 1.
    resetarraytotallines(lastusedcertrec(certrecs));
    setupgrid();
    // No page starts at 0, so the next call sees a change of page and also brings the scrolling
    // columns back to the left.
    certpagetop = 0;
    showcertrecpage(1);
    zactivaterowcol(1, 1);
    // A list from a failed load is never saved, so nothing is typed into it unsaid.
    if (!loadok) {
        grid_->set_locked(grid_block::all(), true);
        grid_->set_readonly_notice(readonlynotice(
            "the mill cert file could not be read, and nothing is saved over it. Close this screen and open it "
            "again once the file can be read."));
    }
}

void zzzcert::setupgrid() {
    using namespace zzzcertform;
    spreadgrid& g = *grid_;
    g.set_grid_font("courier", 9.75, false);
    g.set_maxcols(certgridcols);
    g.set_maxrows(25);
    // The grid holds one page only; moving through the list is done by the key handling, not by
    // scrolling rows.
    g.set_scroll_bar(false);
    g.set_home_end_move_cursor(true);
    // These four columns stay in view while the others scroll, among them the heat number in
    // column 2 and the size-grade in column 3.
    g.set_frozen_cols(4);
    g.set_enter_move(enter_move::across);
    g.set_back_colour(grid_block::all(), QColor(255, 255, 255));
    g.set_text_colour(grid_block::all(), QColor(0, 0, 0));
    // Column 0 shows the record number and row 0 the column headings.
    g.set_col_width(0, 7);
    for (int c = 1; c <= certgridcols; ++c) {
        const column_shape s = shape(c, chemistry_);
        g.set_col_width(c, s.width);
        g.set_col_align(c, s.align);
        g.set_max_length(c, s.maxlen);
        g.set_text(0, c, certcolumnheading(c, chemistry_));
    }
    // The grid follows the width of the window less 720 twips, but is never made narrower than
    // 6000.
    const int width = std::max(pixels_to_twips(this->width()) - 720, 6000);
    g.setGeometry(twips_to_pixels(margin), twips_to_pixels(grid_top), twips_to_pixels(width), twips_to_pixels(grid_h));
}

// Trims the list, then locks the file, checks it, writes it and unlocks it, in that order. The
// result carries the reason of a failure, which savecertlst() shows to the user.
store_result zzzcert::writelist() {
    const int n = std::max<int>(1, lastusedcertrec(certrecs));
    resetarraytotallines(n);
    if (cfg.readonlymode) return {};
    // Another workstation saving at this moment holds the lock for a short while.
    bool locked = false;
    for (;;) {
        // Ten attempts with a pause of 0.2 seconds after each failure make about two seconds of
        // waiting before the user is asked. Retry starts another ten.
        for (int tries = 0; tries < 10 && !(locked = certfilelock(true)); ++tries) pauseseconds(0.2f);
        if (locked) break;
        playerrorsound();
        if (msgbox("The mill cert file is being saved on another workstation (lock file " + certlockpath() +
                       ").\r\n\r\nRetry to save again, Cancel to leave the file as it is.",
                   vbRetryCancel | vbExclamation, "Save Mill Certs") != vbRetry)
            return store_result::failure("another workstation was saving it (lock file " + certlockpath() + ")");
    }
    // A file another workstation saved since this screen read it is not written over unasked.
    store_result r = checkbeforesave(heldcert_, "the mill cert file");
    // The check is made while the lock is held, so that another workstation using the lock cannot
    // save between the check and the write.
    if (r) {
        const held_save ownsave;
        r = fputcertlst(certrecs, true);
    }
    // Only a successful write makes the file on disk the one this screen holds; after a failure
    // the earlier state stands for the next check.
    if (r) heldcert_.saved();
    // Reached whether or not the write succeeded. The Cancel return above does not need it,
    // because the lock was never obtained there.
    certfilelock(false);
    return r;
}

// True means the screen may close, false that it must stay open. After a failed save the list
// stays marked as changed, so the next attempt to close tries to save again.
bool zzzcert::savecertlst() {
    // A list from a failed load is never written: it is not the file's list.
    if (!certlistchanged || !loadok) return true;
    const store_result r = writelist();
    if (r) {
        certlistchanged = false;
        return true;
    }
    return leaveunsaved("The mill cert file", r.error, "the Mill Cert Database screen", "Mill Certs Not Saved");
}

// Saving is left to closeEvent(), so the button and the window's own close command take the same
// path.
void zzzcert::cmdExit_Click() { close(); }

void zzzcert::showEvent(QShowEvent* e) {
    form::showEvent(e);
    grid_->set_focus();
}

void zzzcert::closeEvent(QCloseEvent* e) {
    // Text still being typed must reach the record before savecertlst() looks at whether the list
    // has changed; otherwise the last edit could be lost.
    grid_->commitpendingedit();
    if (!savecertlst()) {
        // Staying: the keys go on to this screen's grid, not to the screen behind it.
        e->ignore();
        activateWindow();
        grid_->set_focus();
        return;
    }
    form::closeEvent(e);
}

void show_zzzcert() {
    zzzcert f;
    show_modal(f);
}

// ---- records and pages --------------------------------------------------------------------------------

int zzzcert::Zlastcertline(std::string_view heat) const {
    std::string wanted = trimvalue(heat);
    if (isblank(wanted)) fgetlastcert(wanted);
    wanted = trimvalue(wanted);
    if (wanted.empty()) return 1;
    for (int i = 1; i <= count(); ++i)
        if (sametext(trimvalue(certrecs[static_cast<std::size_t>(i)].certfld[2]), wanted)) return i;
    return 1;
}

// First record of the page that holds record n. For 57, (56 / 25) * 25 + 1 = 51; for 25 it is 1
// and for 26 it is 26. Numbers below 1 count as record 1.
int zzzcert::pagetopforcertrec(int n) { return n < 1 ? 1 : ((n - 1) / 25) * 25 + 1; }
// Row of record n within its page: 57 gives 56 % 25 + 1 = 7, and 25 gives row 25.
int zzzcert::gridrowforcertrec(int n) { return n < 1 ? 1 : ((n - 1) % 25) + 1; }
int zzzcert::certrecforgridrow(int row) const {
    // Rows past the end all give count() + 1, the line after the last record: with 30 records and
    // the page starting at 26, row 10 would be 35 and becomes 31. Callers must test for that value
    // before using it as an index.
    return std::clamp(certpagetop + row - 1, 1, count() + 1);
}

void zzzcert::leftmostcolpermodeset() { grid_->setleftcol(grid_->frozen_cols() + 1); }

void zzzcert::certrectogridrow(int rec) {
    // Records outside the page shown are ignored, so callers may update a record without knowing
    // whether it is visible.
    if (rec < certpagetop || rec > certpagetop + 24) return;
    const int row = rec - certpagetop + 1;
    grid_->set_text(row, 0, std::to_string(rec));
    // Rows past the end of the list keep their number but get empty cells, which also wipes what
    // an earlier page left there.
    const bool inlist = rec >= 1 && rec <= count();
    for (int c = 1; c <= certgridcols; ++c)
        grid_->set_text(row, c, inlist ? certcolumntext(certrecs[static_cast<std::size_t>(rec)], c, chemistry_) : "");
}

// Takes a record number, not a page number, and shows the page holding it. The rows are rewritten
// even when the page stays the same, which Insert relies on to show the shifted lines.
void zzzcert::showcertrecpage(int n) {
    const int top = pagetopforcertrec(n);
    if (top != certpagetop) leftmostcolpermodeset();
    // Set before the loop, because certrectogridrow() works out each row from it.
    certpagetop = top;
    grid_->set_redraw(false);
    for (int r = top; r < top + 25; ++r) certrectogridrow(r);
    grid_->set_redraw(true);
}

std::string zzzcert::zcelltext(int row, int col) const { return grid_->text(row, col); }

void zzzcert::resetarraytotallines(int n) {
    // The list never becomes empty: below one line, a single cleared record remains.
    if (n < 1) {
        n = 1;
        certrecs.resize(2);
        clearcertrec(certrecs[1]);
    }
    // One element more than n because of the filler at 0. A larger n appends empty records, a
    // smaller one cuts the end off.
    certrecs.resize(static_cast<std::size_t>(n) + 1);
    textbox("txtWhichline")->setText(QString::fromLatin1((" " + std::to_string(n) + " Heat" + pluralsuffix(n)).c_str()));
}

void zzzcert::deletearraylines(int startline, int endline) {
    if (startline < 1 || endline > count() || endline < startline) return;
    certrecs.erase(certrecs.begin() + startline, certrecs.begin() + endline + 1);
    resetarraytotallines(count());
}

void zzzcert::insertarraylines(int insertline) {
    if (insertline < 1 || insertline > count() + 1 || certworkrecs.size() < 2) return;
    // The new lines go in before insertline, and count() + 1 appends them. The work list has a
    // filler at 0 as well, so copying starts at its element 1.
    certrecs.insert(certrecs.begin() + insertline, certworkrecs.begin() + 1, certworkrecs.end());
    resetarraytotallines(count());
}

// The common end of cursor moves. The row may lie one past the page or past the last record; this
// is where the list grows by a line, the page turns or the row is pulled back.
void zzzcert::zactivaterowcol(int row, int col) {
    row = std::max(row, 1);
    col = std::clamp(col, 1, certgridcols);
    const int rec = certrecforgridrow(row);
    // Stepping onto the line after the last adds an empty record, but only if the last one has a
    // heat number, so empty lines do not pile up. With 25 heats on page 1, row 26 creates record
    // 26, and the test for rows over 25 below then turns to its page.
    if (rec == count() + 1 && !isblank(certrecs[static_cast<std::size_t>(count())].certfld[2])) {
        resetarraytotallines(count() + 1);
        certrectogridrow(count());
    }
    const int last = count();
    // On the last page the cursor cannot stand below the last record.
    if (pagetopforcertrec(last) == certpagetop && row > gridrowforcertrec(last)) row = gridrowforcertrec(last);
    if (row > 25 && last >= certpagetop + 25) {
        showcertrecpage(certpagetop + 25);
        row = 1;
    }
    row = std::min(row, 25);
    if (col == 1) leftmostcolpermodeset();
    grid_->setactivecell(row, col);
}

void zzzcert::zactivateindex(int rec, int col) {
    rec = std::clamp(rec, 1, count());
    if (pagetopforcertrec(rec) != certpagetop) showcertrecpage(rec);
    zactivaterowcol(gridrowforcertrec(rec), col);
}

// ---- edits --------------------------------------------------------------------------------------------

void zzzcert::zgrid_Change(int col, int row) {
    certlistchanged = true;
    const int rec = certrecforgridrow(row);
    // A lone full stop copies the value from the line above in columns 1 to 23; in these two it is
    // refused and the cell emptied before its text is stored.
    if ((col == 24 || col == 25) && sametext(zcelltext(row, col), ".")) {
        playerrorsound();
        grid_->set_text(row, col, "");
    }
    aroweditedperformallchanges(rec, col);
}

void zzzcert::aroweditedperformallchanges(int rec, int col) {
    if (rec < 1 || rec > count() || col < 1 || col > certgridcols) return;
    certrec& r = certrecs[static_cast<std::size_t>(rec)];
    const std::string text = rtrimnul(zcelltext(gridrowforcertrec(rec), col));
    // Stored first, since the checks below read and correct the record rather than the cell.
    celltexttocertrec(r, text, col, chemistry_);
    if (sametext(text, ".") && rec > 1 && col <= 23) {
        copycertcolumn(r, certrecs[static_cast<std::size_t>(rec - 1)], col);
        certrectogridrow(rec);
        return;
    }
    if (col == 2) return checkduplicateheat(rec);
    if (col == 3) return checksizegrade(rec);
    // These cells are left just as typed; the other columns are written back so that the grid
    // shows what the record holds.
    if (col == 24 || (col == 25 && chemistry_)) return;
    certrectogridrow(rec);
}

void zzzcert::checkduplicateheat(int rec) {
    certrec& r = certrecs[static_cast<std::size_t>(rec)];
    // A blank heat number matches nothing: emptying one does not ask again.
    for (int i = 1; i <= count() && !isblank(r.certfld[2]); ++i) {
        if (i == rec || !sametext(certrecs[static_cast<std::size_t>(i)].certfld[2], r.certfld[2])) continue;
        if (msgbox("Duplicate Heat Number Found. Copy this Line?", vbYesNo | vbQuestion, "Heat Number Already Exists") ==
            vbYes) {
            // The line is filled and the cursor leaves it: what was typed on for its next cells
            // is not used.
            keys_typed_ahead_for_moved_lines();
            // The whole record is taken over, then stamped with today's date, and the cursor goes
            // to column 23 of the same line.
            r = certrecs[static_cast<std::size_t>(i)];
            stampcopiedheat(r, datetommddyy(system_date_text()), chemistry_);
            certrectogridrow(rec);
            pauseseconds(0.05f);
            zactivateindex(rec, 23);
            return;
        }
        // Answering No empties the heat number, which also ends the loop, so the question is asked
        // once even if several lines hold that heat.
        r.certfld[2] = "";
    }
    certrectogridrow(rec);
}

void zzzcert::checksizegrade(int rec) {
    certrec& r = certrecs[static_cast<std::size_t>(rec)];
    std::string t = ucase(zcelltext(gridrowforcertrec(rec), 3));
    // The entry is tried as a size first, then as a material key code; either may replace the text
    // before it is looked up as a material.
    if (!isblank(t)) t = materialcodeforsize(t);
    std::string code;
    if (materialbykeycode(trimvalue(t), code) && !isblank(code)) t = materialcodeforsize(code);
    // A material in the table is stored in the table's own spelling. One that only findmaterial()
    // accepts is stored as translated so far, and anything else is reported and emptied.
    if (const int16_t m = materialindexmode(t, false); m > 0) {
        r.certfld[3] = trimvalue(mattable[static_cast<std::size_t>(m)].mat12);
    } else if (findmaterial(t, false, false, 0) > 0) {
        r.certfld[3] = trimvalue(t);
    } else {
        playerrorsound();
        msgbox(trimvalue(t) + ": Invalid Size-Grade", vbOKOnly, "");
        r.certfld[3] = "";
    }
    certrectogridrow(rec);
}

// False keeps the cursor in its cell. Called both by the grid's own event and by the key handling
// before it moves the cursor; it can also fill in a missing date.
bool zzzcert::leavecellchecks(int col, int row, int newcol, int newrow) {
    const int rec = certrecforgridrow(row);
    if (rec < 1 || rec > count()) return true;
    const certrec& r = certrecs[static_cast<std::size_t>(rec)];
    // Only the step from column 2 to column 3 on the same line is held back. Up, down or backwards
    // remains possible, so an empty line can be left.
    if (newrow == row && col == 2 && newcol == 3 && isblank(r.certfld[2])) {
        msgbox("Heat Number must not be empty");
        return false;
    }
    if (newrow == row && col == 3 && newcol == 4 && isblank(r.certfld[3])) {
        msgbox("Size-Grade must not be empty");
        return false;
    }
    // An empty column 4 gets today's date in its first half and nothing in its second when the
    // cursor moves to another cell. A new row of -1 does not fill it.
    if (col == 4 && newrow != -1 && (newcol != col || newrow != row) && trimvalue(zcelltext(row, 4)).empty()) {
        certrec& w = certrecs[static_cast<std::size_t>(rec)];
        setcerthalf(w, 4, 1, datetommddyy(system_date_text()));
        setcerthalf(w, 4, 2, "");
        certrectogridrow(rec);
    }
    return true;
}

void zzzcert::zgrid_LeaveCell(int col, int row, int newcol, int newrow, bool& cancel) {
    if (!leavecellchecks(col, row, newcol, newrow)) cancel = true;
}

void zzzcert::zgrid_Click(int col, int row) {
    // Clicks on the headings, row 0 or column 0, are ignored; a click below the last record ends
    // on that record or on a newly added line.
    if (row >= 1 && col >= 1) zactivaterowcol(row, col);
}

// ---- keys ---------------------------------------------------------------------------------------------

void zzzcert::zgrid_KeyPress(int& charcode) {
    // A typed character between two presses of Home or End means the second no longer counts as a
    // repeat.
    lastkeycode = 0;
    // Plus ends the line: the character is swallowed, the pending text stored and the cursor sent
    // to column 1 of the next line, on the next page if need be.
    if (charcode == '+') {
        charcode = 0;
        grid_->commitpendingedit();
        const int row = grid_->active_row();
        if (leavecellchecks(grid_->active_col(), row, 1, row + 1)) zactivaterowcol(row + 1, 1);
    }
}

void zzzcert::zgrid_KeyDown(int& keycode, int shift) {
    spreadgrid& g = *grid_;
    const int key = keycode;
    // Ctrl+Home and Ctrl+End reach the whole list at once, as a second Home or End does.
    const bool whole = (key == vk_home || key == vk_end) && home_end_reaches_list(key, shift, lastkeycode);
    lastkeycode = key;
    const int col = g.active_col();
    auto moveto = [&](int row, int newcol) {
        keycode = 0;
        // The typed text is stored before the page can change under it.
        g.commitpendingedit();
        // Read after the commit, which can itself move the cursor, as when a duplicate heat is
        // copied.
        const int from = g.active_row();
        if (leavecellchecks(g.active_col(), from, newcol, row)) zactivaterowcol(row, newcol);
    };
    // A jump to another page: the cell left is checked while its page still stands.
    auto leavingforpage = [&] {
        keycode = 0;
        g.commitpendingedit();
        const int from = g.active_row();
        // Passes a row that is sure to differ from the current one, 2 from row 1 and otherwise 1.
        // Row 1 of another page would else look like the same line and bring in the same-line
        // checks; an empty column 4 is still filled.
        return leavecellchecks(g.active_col(), from, 1, from == 1 ? 2 : 1);
    };
    const int last = last_line_with_data(count(), [&](int i) {
        return !isblank(certrecs[static_cast<std::size_t>(i)].certfld[2]);
    });
    switch (key) {
    case vk_return:
        // Elsewhere the key is left to the grid, which is set to move across on Enter.
        if (col == certgridcols) moveto(g.active_row() + 1, 1);
        return;
    case vk_home:
        if (whole) {
            if (!leavingforpage()) return;
            showcertrecpage(1);
            return zactivaterowcol(1, 1);
        }
        return moveto(1, 1);
    case vk_end:
        if (whole) {
            // The last heat on its page, whatever page is shown; Down goes on to the empty
            // line after it.
            if (!leavingforpage()) return;
            showcertrecpage(last);
            return zactivaterowcol(gridrowforcertrec(last), 1);
        }
        // The last row of the page, or the last heat where the page reaches past it: the
        // empty line after it is reached by Down only.
        return moveto(pagetopforcertrec(last) == certpagetop ? gridrowforcertrec(last) : 25, 1);
    case vk_up: {
        keycode = 0;
        g.commitpendingedit();
        const int rec = certrecforgridrow(g.active_row());
        // Goes by record number, not by row, so that Up from row 1 reaches the previous page: from
        // record 26 to record 25, row 25 of page 1.
        if (leavecellchecks(col, g.active_row(), col, g.active_row() - 1)) zactivateindex(rec - 1, col);
        return;
    }
    case vk_down: return moveto(g.active_row() + 1, col);
    case vk_next:
        keycode = 0;
        g.commitpendingedit();
        // A further page exists only if there are records past row 25: with the page at 1, 25
        // records stay and 26 turn the page.
        if (count() > certpagetop + 24) {
            if (!leavingforpage()) return;
            showcertrecpage(certpagetop + 25);
            zactivaterowcol(1, 1);
        }
        return;
    case vk_prior:
        if (!leavingforpage()) return;
        // On the first page there is nothing before it, and the cursor just goes to row 1.
        if (certpagetop > 25) showcertrecpage(certpagetop - 25);
        zactivaterowcol(1, 1);
        return;
    case vk_insert:
        if (col != 1 || g.editing() || cfg.readonlymode) return;
        {
            // The cursor's row may stand for the line after the last; the cap keeps the insert
            // position on an existing record. The empty record goes in before it and the others
            // move down one.
            const int rec = std::min(certrecforgridrow(g.active_row()), count());
            certlistchanged = true;
            certrecs.insert(certrecs.begin() + rec, certrec{});
            resetarraytotallines(count());
            showcertrecpage(certpagetop);
            zactivaterowcol(g.active_row(), 1);
            errorbeep();
        }
        return;
    case vk_delete:
        if (col != 1 || g.editing() || cfg.readonlymode) return;
        keycode = 0;
        {
            int rec = certrecforgridrow(g.active_row());
            if (rec > count()) return;
            char number[16];
            std::snprintf(number, sizeof number, "% d", rec);
            // The keys typed ahead were typed for the screen as the deletion leaves it: not for
            // the line kept, nor for the line deleted.
            if (msgbox("Are you SURE", vbYesNo | vbQuestion | vbDefaultButton2, std::string("Delete Line ") + number) !=
                vbYes)
                return keys_typed_ahead_not_for_answer();
            keys_typed_ahead_for_deleted();
            certlistchanged = true;
            deletearraylines(rec, rec);
            // After the last line is deleted the cursor goes to the new last one: with 26 records,
            // deleting 26 leads to record 25, on page 1 at row 25.
            rec = std::min(rec, count());
            certpagetop = 0;
            showcertrecpage(rec);
            zactivaterowcol(gridrowforcertrec(rec), 1);
        }
        return;
    default: return;
    }
}

} // namespace tlv
