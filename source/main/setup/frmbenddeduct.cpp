// The bend deductions and pin sizes editor.
#include "setup/frmbenddeduct.h"
#include "setup/editorclose.h"

#include "bending/pinsizes.h"
#include "common/readonlynotice.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/spreadgrid.h"
#include "printing/printscreen.h"
#include "store/smallsettings.h"
#include "store/sqltwin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QResizeEvent>
#include <QLabel>
#include <QRadioButton>

#include <limits>

namespace tlv {

namespace benddeducteditor {

using k = control_kind;

// The form's methods find the controls by these names, so both must change together. Text1 only
// starts at this place: placegrid moves it under the grid.
const std::array<control_spec, 4> controls = {{
    {"optStandard", k::option_button, "Bend Deductions - NORMAL USE", 240, 120, 3600, 300},
    {"optAlternate", k::option_button, "Bend Deductions - ALTERNATE", 4080, 120, 3600, 300},
    {"cmdPrintscreen", k::command_button, "Print Screen", 9600, 60, 1500, 360},
    {"Text1", k::label, "", 240, 6000, 11000, 1800},
}};

// Columns 1 and 2 are the pin diameters of bdtableint, 3 and 4 the deductions in columns 1 and 2
// of bdtablereal. Another order here needs the same change in datatogrid, gridtodata and
// vaspread1formatcell.
const std::array<const char*, 4> headers = {{"Pin Diam HVY Bent", "Pin Diam LT Bent", "Deduct 90 Heavy", "Deduct 90 Light"}};

const char* const imperialhelp =
    "Note: Pin diameters should be entered as inches. Example: -033 is 3 and 3/4 inches\n\n"
    "90 degree bend deductions are for each 90 degree bend in a bar. This must be entered as (decimal) fractions of "
    "inches. Example: 1.8 is 1 and 8/10 inches\n\n"
    "Although this chart is for Imperial sizes, it applies to Imperial, Soft Metric, and Hard Metric sizes. "
    "Conversions will be automatically made.";
const char* const metrichelp =
    "Note: Pin diameters should be entered as millimeters. Example: 125 is 125 millimeters\n\n"
    "90 degree bend deductions are for each 90 degree bend in a bar. This must be entered as millimeters. Example: 55 "
    "is 55 millimeters\n\n"
    "This chart is only for those working exclusively in HARD METRIC";

// Rows 1 to 10 are sizes 2 to 11, row 11 is size 14 and row 12 is size 18. sizeindex repeats these
// steps for the tables, and the two must agree or values appear under another size's heading.
std::string rowheader(int row) {
    if (app.parmsossizemode) {
        const std::string code = trimvalue(parmsossizes[static_cast<std::size_t>(row)]);
        return code.empty() ? " " : "Metric Size " + code;
    }
    return "Imperial Size " + std::to_string(row <= 10 ? row + 1 : (row == 11 ? 14 : 18));
}

// A deduction as a plain decimal text with "." ("1.8", "0").
std::string deducttext(float value) { return rtrimnul(numtextexact(value)); }

// Passes the grid's changes to the form. The column comes first here and in the form's handlers,
// while the grid's own text and set_text take the row first.
class events : public spreadgrid_listener {
  public:
    explicit events(frmBenddeduct& f) : f_(f) {}
    void on_change(spreadgrid&, int col, int row) override { f_.vaSpread1_Change(col, row); }

  private:
    frmBenddeduct& f_;
};

} // namespace benddeducteditor

frmBenddeduct::frmBenddeduct()
    : form("frmBenddeduct", "Talvern - Bend Deductions File", 12240, 8400, benddeducteditor::controls) {
    grid_ = new spreadgrid(this, 12, 4);
    grid_->setObjectName(QStringLiteral("vaSpread1"));
    events_ = std::make_shared<benddeducteditor::events>(*this);
    grid_->set_listener(events_.get());
    on_click("optStandard", [this] { optStandard_Click(); });
    on_click("optAlternate", [this] { optAlternate_Click(); });
    on_click("cmdPrintscreen", [this] { cmdPrintscreen_Click(); });
    // Both modes must be kept before Form_Load, which overwrites them in the shared app;
    // closeEvent puts them back.
    savedimperialmode = app.imperialmode;
    savedmetricmode = app.metricmode;
    Form_Load();
}

frmBenddeduct::~frmBenddeduct() = default;

// Gives the index of a row in the deduction tables, or 0 where the row has no size: outside 1 to
// 12, or with a blank size code in the hard-metric mode, where the index is otherwise the row
// itself.
int frmBenddeduct::sizeindex(int row) {
    if (row < 1 || row > 12) return 0;
    if (app.parmsossizemode) return isblank(parmsossizes[static_cast<std::size_t>(row)]) ? 0 : row;
    return row <= 10 ? row + 1 : (row == 11 ? 14 : 18);
}

void frmBenddeduct::Form_Load() {
    viewonly = cfg.readonlymode || (EDBinuse() && !userrights.ALLOWSETUPPREF);
    // While the editor is open the two modes follow the size mode, so a cell is checked in the
    // units of its chart, whatever the program was set to before.
    app.metricmode = app.parmsossizemode;
    app.imperialmode = !app.parmsossizemode;
    setupgrid();
    set_caption(std::string("Talvern - Bend Deductions File") + (app.parmsossizemode ? " - (HARD METRIC ONLY)" : "") +
                (viewonly ? " - VIEW ONLY" : ""));
    QLabel* help = label("Text1");
    help->setText(QString::fromLatin1(app.parmsossizemode ? benddeducteditor::metrichelp : benddeducteditor::imperialhelp));
    help->setEnabled(false);
    QFont mono(QStringLiteral("Courier"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSizeF(9.75);
    help->setFont(mono);
    option(app.altbenddatafiles ? "optAlternate" : "optStandard")->setChecked(true);
    // In view-only the set that is not in use is disabled, so the user cannot switch to it.
    option("optStandard")->setEnabled(!viewonly || !app.altbenddatafiles);
    option("optAlternate")->setEnabled(!viewonly || app.altbenddatafiles);
    // The set in use, as its files hold it.
    fgetpinsizes();
    held_.take({pinsizefilepath("PINSIZES"), pinsizefilepath("PINSIZ90")});
    datatogrid();
}

void frmBenddeduct::setupgrid() {
    spreadgrid& g = *grid_;
    g.set_redraw(false);
    g.set_grid_font("courier", 9.75, false);
    g.set_maxcols(4);
    g.set_maxrows(12);
    g.set_scroll_bar(false);
    g.set_col_width(0, 20);
    for (int c = 1; c <= 4; ++c) {
        g.set_text(0, c, benddeducteditor::headers[static_cast<std::size_t>(c - 1)]);
        g.set_col_width(c, 18);
        g.set_col_align(c, cell_align::left);
        g.set_max_length(c, 8);
    }
    for (int r = 1; r <= 12; ++r) g.set_text(r, 0, benddeducteditor::rowheader(r));
    g.set_locked(grid_block::all(), viewonly);
    g.set_readonly_notice(viewonly ? viewonlynotice("change the setup files") : std::string());
    g.set_redraw(true);
    placegrid();
}

// The height is found in two steps: at a trial height of 1000 pixels row 12 is asked for its
// place, then the grid is cut to end just below it and the help text goes under that. If row 12
// has no rectangle, the height is 22 * 13 + 4 = 290.
void frmBenddeduct::placegrid() {
    spreadgrid& g = *grid_;
    const int left = twips_to_pixels(240), top = twips_to_pixels(600);
    g.setGeometry(left, top, g.full_width(), 1000);
    const QRect last = g.row_rect(12);
    const int height = last.isEmpty() ? 22 * 13 + 4 : last.bottom() + 3;
    g.setGeometry(left, top, g.full_width(), height);
    label("Text1")->setGeometry(left, top + height + twips_to_pixels(360), std::max(g.full_width(), twips_to_pixels(11000)),
                                twips_to_pixels(1800));
}

void frmBenddeduct::resizeEvent(QResizeEvent* e) {
    form::resizeEvent(e);
    // placegrid uses grid_ unchecked, so a resize without a grid must stop here.
    if (grid_) placegrid();
}

void frmBenddeduct::datatogrid() {
    for (int r = 1; r <= 12; ++r) {
        const int index = sizeindex(r);
        for (int c = 1; c <= 4; ++c) {
            std::string text;
            if (index > 0) {
                const auto i = static_cast<std::size_t>(index);
                text = c <= 2 ? rtrimnul(trimvalue(lengthtotext(bdtableint[static_cast<std::size_t>(c)][i])))
                              : benddeducteditor::deducttext(bdtablereal[static_cast<std::size_t>(c - 2)][i]);
            }
            grid_->set_text(r, c, text);
            // shown_ holds the last accepted text of each cell, which a refused or view-only
            // change gets back.
            shown_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = text;
        }
    }
    grid_->setactivecell(1, 1);
}

void frmBenddeduct::gridtodata() {
    // An edit still open in a cell must be committed first, or the value being typed would be
    // missing from the tables.
    grid_->commitpendingedit();
    for (int r = 1; r <= 12; ++r) {
        // A hard-metric row without a size code stores 0 in its own column.
        const int index = app.parmsossizemode ? r : sizeindex(r);
        // The casts below have no check of their own: they count on vaspread1formatcell having
        // kept out diameters beyond 16 bits and deductions beyond a float.
        for (int c = 1; c <= 4; ++c) {
            std::string text = grid_->text(r, c);
            const auto i = static_cast<std::size_t>(index);
            if (c <= 2)
                bdtableint[static_cast<std::size_t>(c)][i] = static_cast<std::int16_t>(parselength(text));
            else
                bdtablereal[static_cast<std::size_t>(c - 2)][i] = static_cast<float>(val(text));
        }
    }
}

// Checks one changed cell: first the form of the text, then whether the value can be stored. A
// refusal puts the shown_ text back; an accepted value goes to the grid and to shown_, and reaches
// the tables only in gridtodata.
void frmBenddeduct::vaspread1formatcell(int col, int row, std::string_view text) {
    std::string shown = trimvalue(text);
    // A value is read whole: a pin diameter (and a deduction in the hard-metric size mode) is a
    // length in its form, a deduction a number; anything else is said, the cell as it was.
    const bool islength = app.parmsossizemode || col <= 2;
    std::string why = islength ? lengthtextfault(text, app.imperialmode) : outsidenumberfault(text);
    if (why == "is below 0") why.clear(); // said below for a diameter; a deduction may be below 0
    if (!why.empty()) {
        playerrorsound();
        msgbox((col <= 2 ? "Pin diameter " : "Deduction ") + shown + " " + why + ".", vbOKOnly + vbExclamation,
               "Bend Deductions File");
        grid_->set_text(row, col, shown_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
        return;
    }
    if (col >= 3 && !deductionfault(val(text)).empty()) {
        // A deduction is kept as a 4-byte float: the cell keeps what it held.
        playerrorsound();
        msgbox("Deduction " + shown + " is too large to be stored.", vbOKOnly + vbExclamation, "Bend Deductions File");
        grid_->set_text(row, col, shown_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
        return;
    }
    if (app.parmsossizemode || col <= 2) {
        std::string work(text);
        const std::int32_t length = parselength(work);
        // A length of 40000 is above 32767 and would turn into -25536 in gridtodata's cast, so it
        // is stopped here.
        if (col <= 2 && (length > std::numeric_limits<std::int16_t>::max() || length < std::numeric_limits<std::int16_t>::min())) {
            // A pin diameter is kept in 16 bits: the cell keeps what it held.
            playerrorsound();
            msgbox("Pin diameter " + trimvalue(text) + " is too large to be stored.", vbOKOnly + vbExclamation,
                   "Bend Deductions File");
            grid_->set_text(row, col, shown_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
            return;
        }
        // A length its cell would show cut is refused (said): the cell keeps what it held.
        if (!typedlengthfits(text, length, app.imperialmode, col <= 2 ? "Pin diameter" : "Deduction")) {
            grid_->set_text(row, col, shown_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
            return;
        }
        // Whatever else the file could not keep (a negative diameter): said, the cell as it was.
        if (const std::string why = col <= 2 ? pindiameterfault(length) : std::string(); !why.empty()) {
            playerrorsound();
            msgbox("Pin diameter " + trimvalue(text) + " cannot be kept: " + why + ".", vbOKOnly + vbExclamation,
                   "Bend Deductions File");
            grid_->set_text(row, col, shown_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
            return;
        }
        // The cell takes the form lengthtotext gives, not the text as typed. An imperial deduction
        // skips this block and is only trimmed.
        shown = trimvalue(lengthtotext(length));
    }
    grid_->set_text(row, col, shown);
    shown_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = shown;
}

// Undoes a change made in view-only or in a row without a size; other changes go on to
// vaspread1formatcell.
void frmBenddeduct::vaSpread1_Change(int col, int row) {
    if (viewonly || sizeindex(row) == 0) {
        grid_->set_text(row, col, shown_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
        return;
    }
    vaspread1formatcell(col, row, grid_->text(row, col));
}

// Saves the set on the screen before switchset leaves it. View-only gives true without writing, so
// the caller goes on as after a good save. closeEvent does not use this, because there the user
// may leave in spite of a failed save.
bool frmBenddeduct::savetables() {
    if (viewonly) return true;
    gridtodata();
    const store_result stored = held_.save("the Bend Deductions", [] { return fputpinsizes(); });
    if (stored) return true;
    playerrorsound();
    msgbox("The Bend Deductions could not be saved: " + stored.error + "\r\nThe changes are still on the screen.",
           vbOKOnly + vbCritical, "Bend Deductions File");
    return false;
}

// The order matters: the old set is saved while altbenddatafiles still stands for it, and only
// then is the flag turned, the other set read and its files held for the next save.
void frmBenddeduct::switchset(bool alternate) {
    if (app.altbenddatafiles != alternate && !savetables()) {
        // The set stays as it was, with the edits shown.
        option(app.altbenddatafiles ? "optAlternate" : "optStandard")->setChecked(true);
        return;
    }
    app.altbenddatafiles = alternate;
    fgetpinsizes();
    held_.take({pinsizefilepath("PINSIZES"), pinsizefilepath("PINSIZ90")});
    datatogrid();
    backtogrid();
}

void frmBenddeduct::optStandard_Click() { switchset(false); }
void frmBenddeduct::optAlternate_Click() { switchset(true); }

void frmBenddeduct::backtogrid() {
    raise();
    activateWindow();
    grid_->set_focus();
}

void frmBenddeduct::cmdPrintscreen_Click() {
    printactivewindow();
    backtogrid();
}

// The first accepted close does the work and sets closed_; a later close event goes straight to
// the base class, so nothing is saved or restored twice.
void frmBenddeduct::closeEvent(QCloseEvent* e) {
    if (!closed_) {
        if (!viewonly) {
            gridtodata();
            if (!editorcloseafterfailedsave(held_.save("the Bend Deductions", [] { return fputpinsizes(); }),
                                            "The Bend Deductions", "the Bend Deductions screen",
                                            "Bend Deductions File")) {
                e->ignore();
                return;
            }
        }
        // Reads the files again so that the tables match them even when the user left after a
        // failed save: the edits gridtodata put there are dropped.
        fgetpinsizes();
        closed_ = true;
        // The modes go back only now, since a refused close returns to an editor that still needs
        // its own.
        app.imperialmode = savedimperialmode;
        app.metricmode = savedmetricmode;
    }
    form::closeEvent(e);
}

void show_frmBenddeduct() {
    // f is local, so the editor ends with this function and each opening reads the files anew.
    // setParent has to come before showMaximized, because Qt hides a widget when its parent is
    // changed.
    frmBenddeduct f;
    if (QWidget* over = QApplication::activeWindow())
        f.setParent(over, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Modal from its first showing: the modality of a window already shown takes no effect,
    // and a box closing over it would hand the keyboard to the modal window behind it.
    f.setWindowModality(Qt::ApplicationModal);
    f.showMaximized();
    f.grid().set_focus();
    show_modal(f);
}

} // namespace tlv
