// The column arrangement editor.
#include "app/frmremap.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/typeahead.h"
#include "store/columnfiles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <array>

namespace tlv {

namespace {

using k = control_kind;

constexpr std::string_view form_caption =
    "Talvern - Rearrange Columns: JobMaster, Release, or Estimating Job Screens";
constexpr std::string_view dialog_title = "Column Rearrangement";
// Positions and sizes here and in the table below are in twips; twips_to_pixels converts them when
// a widget is placed. grid_left serves as the margin on both sides of the grid.
constexpr int grid_left = 120;
constexpr int grid_top = 2700;
constexpr int grid_bottom_margin = 504;

// A control that names a frame is placed relative to that frame: optStandard sits at 300 although
// fraMode starts at 1500. The two frames keep the screen choice and the mode choice as separate
// groups of option buttons. A doubled ampersand shows as one, a single one marks the access key.
const std::array<control_spec, 8> controls = {{
    {"fraScreen", k::frame, "&Screen", 120, 60, 4800, 1380},
    {"optJobmas", k::option_button, "JOBMASTER Screen (Detailing && Barlisting)", 180, 300, 4500, 300, "fraScreen"},
    {"optRel", k::option_button, "RELEASES Screen (Detailing && Barlisting)", 180, 630, 4500, 300, "fraScreen"},
    {"optEst", k::option_button, "ESTIMATING JOB Screen", 180, 960, 4500, 300, "fraScreen"},
    {"fraMode", k::frame, "&Arrangement", 120, 1500, 4800, 1050},
    {"optStandard", k::option_button, "Apply STANDARD Column Arrangement", 180, 300, 4500, 300, "fraMode"},
    {"OptCustom", k::option_button, "Apply CUSTOM Column Arrangement", 180, 630, 4500, 300, "fraMode"},
    {"lblHeading", k::label, "", 5160, 1800, 6000, 300},
}};

// The order is that of the table's columns, since setupgrid writes headings[c - 1] over column c.
// The first four head the locked columns, the last three those the user edits.
const char* const headings[remap_fields] = {"Column Name", "Standard Col #", "Std Max Char", "Std ON/OFF",
                                            "New Col #",   "New Max Char",   "New ON/OFF"};

// Called on text that has passed its range check, or on the standard width put back in place of a
// refused one, so it does no checking itself.
std::string formatted_whole(const std::string& text) { return trimvalue(formatnumbertext(text, "##")); }

} // namespace

// The help box and grid must exist before Form_Load, which fills the one and resizes the form
// around the other. No arrangement is read here: that waits for the first showEvent, which goes
// through Form_Activate to newscreen.
frmRemap::frmRemap() : form("frmRemap", form_caption, 12000, 9000, controls) {
    help_ = new QPlainTextEdit(this);
    help_->setObjectName(QStringLiteral("txtHelp"));
    help_->setGeometry(twips_to_pixels(5160), twips_to_pixels(180), twips_to_pixels(4200), twips_to_pixels(1440));
    QFont courier(QStringLiteral("Courier"));
    courier.setPointSizeF(9.75);
    help_->setFont(courier);
    help_->setReadOnly(true);
    // The help box is for reading only: it takes no focus and no selection, so the Tab key passes
    // it by.
    help_->setFocusPolicy(Qt::NoFocus);
    help_->setTextInteractionFlags(Qt::NoTextInteraction);
    help_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // One row is enough to start with; setupgrid sets the real number of rows for each screen
    // chosen.
    grid_ = new spreadgrid(this, 1, remap_fields);
    grid_->setObjectName(QStringLiteral("vaSpread1"));
    grid_->set_listener(&events_);

    on_click("optJobmas", [this] { optJobmas_Click(); });
    on_click("optRel", [this] { optRel_Click(); });
    on_click("optEst", [this] { optEst_Click(); });
    on_click("optStandard", [this] { optStandard_Click(); });
    on_click("OptCustom", [this] { OptCustom_Click(); });

    Form_Load();
}

void frmRemap::Form_Load() {
    place_frame(available_area());
    help_->setPlainText(QStringLiteral("New Max Char can't exceed Std.\r\n"
                                       "Edit 'New Col#' to rearrange.\r\n"
                                       "OFF means column won't show.\r\n"
                                       "New col # must be non-zero,\r\n"
                                       "even if the col is set to OFF.\r\n"));
}

// setChecked does not raise a Qt click, so the handler is called by hand. The early return needs
// chosen_ as well as the checked button, because a checked button alone does not mean that a table
// was loaded.
void frmRemap::Form_Activate() {
    const char* name = app.estimatingmode ? "optEst" : "optJobmas";
    QRadioButton* opt = option(name);
    if (opt->isChecked() && chosen_) return;
    opt->setChecked(true);
    if (app.estimatingmode) optEst_Click();
    else optJobmas_Click();
}

// Choosing the screen already shown only returns the focus to the grid; reloading it would ask
// about saving and replace the table. The focus also goes back when newscreen stayed with the old
// screen.
void frmRemap::choose(remap_screen screen) {
    if (!chosen_ || screen != screen_) newscreen(screen);
    focusgridlater();
}

// The zero timer runs on the next pass of the event loop. Having the form as its context object,
// it is dropped if the form is destroyed first.
void frmRemap::focusgridlater() {
    // An option button chosen by an arrow key takes the focus after its click.
    QTimer::singleShot(0, this, [this] { grid_->set_focus(); });
}

// While a cell is being edited the keys belong to the editor and are left alone. Otherwise the key
// is zeroed as used up, and the form hears of a change only if clear_active_cell reports one. The
// emptied cell then passes vaspread1formatcell at once, as blank text has no rule.
void frmRemap::grid_events::on_key_down(spreadgrid& grid, int& keycode, int) {
    if ((keycode != vk_delete && keycode != vk_back) || grid.editing()) return;
    keycode = 0;
    const int row = grid.active_row(), col = grid.active_col();
    if (grid.clear_active_cell()) f.vaSpread1_Change(col, row);
}

void frmRemap::optJobmas_Click() { choose(remap_screen::jobs); }
void frmRemap::optRel_Click() { choose(remap_screen::releases); }
void frmRemap::optEst_Click() { choose(remap_screen::estimating); }

// Only the mode word changes; the cells of the table stay as they are. The word is written with
// the table by fputremapfile, so the choice alone is enough to bring up the save offer.
void frmRemap::optStandard_Click() {
    mode_ = "Standard";
    changed_ = true;
}

void frmRemap::OptCustom_Click() {
    mode_ = "Custom";
    changed_ = true;
}

// Settles the old table first, then loads the new one. Until the save offer has passed, screen_,
// path_ and table_ must still describe the old screen, because savefilemaybe checks and writes by
// them.
void frmRemap::newscreen(remap_screen screen) {
    if (changed_ && !savefilemaybe()) {
        // The table shown stays with its edits: its own screen's option again.
        option(screen_ == remap_screen::jobs       ? "optJobmas"
               : screen_ == remap_screen::releases ? "optRel"
                                                   : "optEst")
            ->setChecked(true);
        return;
    }
    // Set before setupgrid and datainit, which both take the screen from here and not from a
    // parameter.
    screen_ = screen;
    chosen_ = true;
    const char* heading = "JOBMASTER Screen (Detailing and Barlisting)";
    if (screen == remap_screen::releases) heading = "RELEASES Screen (Detailing and Barlisting)";
    if (screen == remap_screen::estimating) heading = "ESTIMATING JOB Screen";
    label("lblHeading")->setText(QString::fromLatin1(heading));
    path_ = remapfilepath(screen);
    const char* opt = screen == remap_screen::jobs ? "optJobmas" : screen == remap_screen::releases ? "optRel" : "optEst";
    option(opt)->setChecked(true);

    setupgrid();
    const int n = remaprows(screen);
    table_.reset(n, remap_fields);
    // Emptied before the read so that the word of the previous screen cannot pass for this file's.
    mode_.clear();
    fgetremapfile(path_, table_, mode_);
    // Notes the file as it stands for this screen; savefilemaybe hands this to checkbeforesave
    // before it writes.
    heldremap_.take(path_);
    // One row without a standard position makes the whole table unusable: clearing the mode sends
    // it to the standard table below, whatever the other rows hold.
    for (int r = 1; r <= n; ++r)
        if (isblank(table_(r, remap_stdcol))) mode_.clear();
    // Three outcomes: a blank mode gives Standard and replaces the table with the standard one;
    // "Custom" is kept; another word becomes "Standard" but the table read from the file stays.
    if (isblank(mode_)) {
        mode_ = "Standard";
        datainit();
    } else if (!sametext(mode_, "Custom")) {
        mode_ = "Standard";
    }
    option(sametext(mode_, "Custom") ? "OptCustom" : "optStandard")->setChecked(true);

    // Files written when the release number took 8 characters.
    if (screen == remap_screen::releases) {
        // Only row 1 is raised, and each width only if it is exactly 8. The raise does not count
        // as an edit, since changed_ is cleared below; it reaches the file when the table is next
        // saved for another reason.
        if (val(table_(1, remap_stdchars)) == 8) table_(1, remap_stdchars) = "12";
        if (val(table_(1, remap_newchars)) == 8) table_(1, remap_newchars) = "12";
    }
    datatogrid();
    // Cleared after the option button and the grid have been set, so that nothing done while
    // loading counts as the user's edit.
    changed_ = false;
    grid_->set_focus();
}

void frmRemap::datainit() { table_ = standardremaptable(screen_); }

// Needs screen_ to be set. Drawing is held off until all sizes, headings and locks are in place.
void frmRemap::setupgrid() {
    const int n = remaprows(screen_);
    grid_->set_redraw(false);
    grid_->set_maxcols(remap_fields);
    grid_->set_maxrows(n);
    grid_->set_grid_font("Arial", 8.5, false);
    // Column 0 is the row header and row 0 the heading line; the table's own cells start at 1, 1
    // in both the grid and table_.
    grid_->set_col_hidden(0, true);
    for (int c = 1; c <= remap_fields; ++c) grid_->set_text(0, c, headings[c - 1]);
    grid_->set_col_width(1, 21);
    // Three characters are enough for a position or a width and just fit "OFF".
    for (int c = 2; c <= remap_fields; ++c) {
        grid_->set_col_width(c, 12);
        grid_->set_max_length(c, 3);
    }
    // The order matters: everything is unlocked first, then columns 1 to 4 in all rows, then the
    // whole of row 1. Unlocking last would open the standard values to typing.
    grid_->set_locked(grid_block::all(), false);
    grid_->set_locked({-1, 1, -1, 4}, true);
    grid_->set_locked(grid_block::row(1), true);
    // The first column stays first, shown and at its standard width.
    grid_->set_redraw(true);

    placegrid();
}

// The grid fills what the form leaves, but never less than 9000 by 1200 twips. A form 9000 twips
// high gives it 9000 - 2700 - 504 = 5796 twips of height.
void frmRemap::placegrid() {
    const int top = twips_to_pixels(grid_top);
    const int left = twips_to_pixels(grid_left);
    grid_->setGeometry(left, top, std::max(width() - 2 * left, twips_to_pixels(9000)),
                       std::max(height() - top - twips_to_pixels(grid_bottom_margin), twips_to_pixels(1200)));
}

void frmRemap::resizeEvent(QResizeEvent* e) {
    form::resizeEvent(e);
    // grid_ is null until the constructor has made the grid, so a resize before then must be
    // passed over.
    if (grid_) placegrid();
}

void frmRemap::datatogrid() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grid_->set_redraw(false);
    for (int r = 1; r <= table_.rows(); ++r)
        for (int c = 1; c <= remap_fields; ++c) grid_->set_text(r, c, trimvalue(table_(r, c)));
    grid_->set_redraw(true);
    QApplication::restoreOverrideCursor();
    grid_->setactivecell(1, 1);
}

// A cell still open for editing is committed first, otherwise its typed text would be missing from
// table_. The locked columns are copied back too, unchanged.
void frmRemap::gridtodata() {
    grid_->commitpendingedit();
    for (int r = 1; r <= table_.rows(); ++r)
        for (int c = 1; c <= remap_fields; ++c) table_(r, c) = trimvalue(grid_->text(r, c));
}

// The event gives column then row, while the grid's own calls take row then column. The flag is
// set before the rule runs, so a refused entry also counts as a change.
void frmRemap::vaSpread1_Change(int col, int row) {
    changed_ = true;
    vaspread1formatcell(col, row, grid_->text(row, col));
}

void frmRemap::vaspread1formatcell(int col, int row, const std::string& text) {
    // An empty cell is let through here, as clearing a cell is allowed; the table as a whole is
    // checked by checkremaparray before saving.
    if (isblank(text)) return;
    const int n = remaprows(screen_);
    // A position or a count of characters is a whole number read whole ("3x" and "2.5" are none).
    const double v = outsidecount(text).value_or(-1);
    if (col == remap_newcol) {
        // Text that is no whole number arrives as -1 and fails this test too. Position 1 belongs
        // to the locked first row. With n = 30, 2 and 30 are taken, 1 and 31 refused.
        if (v <= 1 || v > n) {
            playerrorsound();
            msgbox("Column position must be between 2 and" + trimvalue(n), vbOKOnly, "Invalid Column Position");
            grid_->set_text(row, col, "");
        } else {
            grid_->set_text(row, col, formatted_whole(text));
        }
    } else if (col == remap_newchars) {
        const std::string stdchars = trimvalue(grid_->text(row, remap_stdchars));
        const double limit = val(stdchars);
        // With a standard of 12, widths 1 to 12 are taken, while 0 and 13 are refused and 12 is
        // put back. Row 20 may go up to 33 even when its standard is smaller.
        const bool accepted = v >= 1 && (v <= limit || (row == 20 && v <= 33));
        std::string shown = text;
        if (!accepted) {
            playerrorsound();
            msgbox("Maximum characters must be no greater than" + stdchars, vbOKOnly,
                   "Maximum Characters Exceeds Standard");
            shown = stdchars;
        }
        grid_->set_text(row, col, formatted_whole(shown));
    } else if (col == remap_newonoff) {
        // The word is written back in capitals, so the table holds one spelling. Anything else
        // empties the cell with the sound alone, without a message.
        if (sametext(text, "OFF")) grid_->set_text(row, col, "OFF");
        else if (sametext(text, "ON")) grid_->set_text(row, col, "ON");
        else {
            playerrorsound();
            grid_->set_text(row, col, "");
        }
    }
}

// True means the caller may go on to load another screen or close; it does not mean that the file
// was written. Discarding, read-only mode and leaving after a failed save also give true.
bool frmRemap::savefilemaybe() {
    if (!changed_) return true;
    gridtodata();
    checkremaparray(table_, true);
    // When the system ends the program the changes are saved unasked, and nothing is said.
    const bool quiet = app.systemending;
    if (quiet || msgbox("Save changes to file", vbYesNo + vbEscapeYes, dialog_title) == vbYes) {
        if (cfg.readonlymode) {
            if (!quiet)
                msgbox("Read-only mode: your changes have NOT been saved to file", vbOKOnly,
                       dialog_title);
        } else {
            // A refusal here skips the write and takes the same path as a failed write, with its
            // own error text.
            store_result r = checkbeforesave(heldremap_, "the column arrangement");
            if (r) {
                const held_save ownsave;
                r = fputremapfile(path_, table_, mode_);
            }
            if (!r) {
                // Staying returns with changed_ still set, so the next attempt to leave makes the
                // offer again.
                if (!leaveunsaved("The column arrangement " + path_, r.error,
                                  "the Column Rearrangement screen", dialog_title)) {
                    grid_->set_focus();
                    return false;
                }
            } else {
                heldremap_.saved();
                if (!quiet) msgbox("Your changes have been save to file", vbOKOnly, dialog_title);
            }
        }
    } else {
        msgbox("Any changes have been discarded", vbOKOnly, dialog_title);
    }
    changed_ = false;
    return true;
}

bool frmRemap::Form_QueryUnload() { return savefilemaybe(); }

void frmRemap::Form_Unload() {}

void frmRemap::showEvent(QShowEvent* e) {
    form::showEvent(e);
    // Activated once, when first shown: a message box closing must not choose the screen again.
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

void frmRemap::closeEvent(QCloseEvent* e) {
    // closing_ lets the save offer run once: the extra close() in show_frmRemap finds it set and
    // goes straight on. When the user stays on the form it is reset, so that the next close asks
    // again.
    if (!closing_) {
        closing_ = true;
        if (!Form_QueryUnload()) {
            closing_ = false;
            e->ignore();
            return;
        }
        Form_Unload();
    }
    form::closeEvent(e);
}

void frmRemap::keyPressEvent(QKeyEvent* e) {
    // Esc (once the grid has no edit open) closes the form, as its close box does.
    if (e->key() == Qt::Key_Escape) {
        keys_for_next_window(this); // what is typed after Esc is the next window's
        close();
        return;
    }
    form::keyPressEvent(e);
}

void show_frmRemap() {
    frmRemap f;
    show_modal(f);
    f.close(); // the save offer, unless the form was closed already
}

} // namespace tlv
