// The release selection screen.
#include "platform/typeahead.h"
#include "releases/frmrelselect.h"

#include "core/state.h"
#include "common/prompts.h"
#include "common/text.h"
#include "platform/ansi.h"
#include "platform/keys.h"
#include "store/releasefile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <array>

namespace tlv {

// Lets the user build a list of releases from one job and passes everything in and out through the
// globals below. A caller sets the caption, the job, the current release and relselectallbarlines
// before the form is constructed, because the constructor loads the job's releases and fills the
// grid at once. Picks in the grid go into List1, and clicks or keys there take them out again.
// List1 itself is the only record of the choice until the form closes and Form_Unload copies it to
// relselectlist.
std::string relselectcaption;
std::string relselectjob;
std::string relselectrel;
std::int32_t relselectcount = 0;
// Used from element 1; element 0 is a filler, so the list starts with two elements.
std::vector<std::string> relselectlist(2);
bool relselectallbarlines = false;
bool relselectallchosen = false;
std::int32_t relselectrows = 0;

void resetrelselect() {
    relselectcaption.clear();
    relselectjob.clear();
    relselectrel.clear();
    relselectcount = 0;
    relselectlist.assign(2, "");
    relselectallbarlines = false;
    relselectallchosen = false;
    relselectrows = 0;
}

namespace {

// The constant exists for its initializer, which registers the reset while the program's static
// objects are being set up.
const bool relselect_reset = register_state_reset([] { resetrelselect(); });

using k = control_kind;

// Twips: the grid on the left, the list with its buttons to the right of it.
constexpr int margin = 120;
constexpr int label_height = 300;
constexpr int grid_top = margin + label_height + 60;
constexpr int grid_width = 8400;
// The columns add up to the form's width: 120 + 8400 + 240 puts the side column at 8760, and its
// 3720 plus a right margin of 120 ends at 12600.
constexpr int side_left = margin + grid_width + 240;
constexpr int side_width = 3720;
constexpr int button_width = 1800;
constexpr int button_height = 420;
constexpr int list_height = 4200;
constexpr int options_top = grid_top + list_height + 120;
constexpr int buttons_top = options_top + 780;

// The names are lookup keys: list(), option() and on_click() find a control by the same string, so
// a renamed entry must be changed there too.
const std::array<control_spec, 9> controls = {{
    {"Label2", k::label, "Click a Release Below to Add It to the List", margin, margin, grid_width, label_height},
    {"Label1", k::label, "Click a File to Remove", side_left, margin, side_width, label_height},
    {"List1", k::list_box, "", side_left, grid_top, side_width, list_height},
    {"optBentmarks", k::option_button, "Bent Marks Import", side_left, options_top, side_width, 300},
    {"optAllbarlines", k::option_button, "All Barlines Import", side_left, options_top + 360, side_width, 300},
    {"cmdSelectallmand1", k::command_button, "Select ALL", side_left, buttons_top, button_width, button_height},
    {"cmdUnselectallCommand2", k::command_button, "Unselect ALL", side_left + side_width - button_width, buttons_top,
     button_width, button_height},
    {"cmdOkay", k::command_button, "Okay", side_left, buttons_top + button_height + 180, button_width, button_height},
    {"cmdCancel", k::command_button, "Cancel", side_left + side_width - button_width,
     buttons_top + button_height + 180, button_width, button_height},
}};

const QColor blue(0, 0, 255);
const QColor white(255, 255, 255);
const QColor cyan(0, 255, 255);

} // namespace

// The grid and its listener must exist before Form_Load, which fills and places the grid. List1
// gets the event filter twice because Qt delivers mouse presses to the viewport but key presses to
// the list itself.
frmRelselect::frmRelselect() : form("frmRelselect", "Releases Selection Screen", 12600, 9000, controls) {
    grid_ = new spreadgrid(this, 1, 2);
    grid_->setObjectName(QStringLiteral("zgrid"));
    grid_->set_listener(&events_);

    QFont courier(QStringLiteral("Courier"));
    courier.setPointSizeF(9.75);
    list("List1")->setFont(courier);
    list("List1")->viewport()->installEventFilter(this);
    list("List1")->installEventFilter(this);

    on_click("cmdOkay", [this] { cmdOkay_Click(); });
    on_click("cmdCancel", [this] { cmdCancel_Click(); });
    on_click("cmdSelectallmand1", [this] { cmdSelectallmand1_Click(); });
    on_click("cmdUnselectallCommand2", [this] { cmdUnselectallCommand2_Click(); });

    Form_Load();
}

frmRelselect::~frmRelselect() { restorepointer(); }

// The releases are read before setupgrid, which takes its row count from them.
void frmRelselect::Form_Load() {
    if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->availableGeometry());
    set_caption(relselectcaption);
    Publicvariablesget();
    setupgrid();
    placecontrols();
}

// Runs on showing and again on every window activation, so the default is set only while neither
// option is checked; otherwise coming back to the window would undo the user's choice.
void frmRelselect::Form_Activate() {
    QRadioButton* bent = option("optBentmarks");
    QRadioButton* all = option("optAllbarlines");
    bent->setVisible(relselectallbarlines);
    all->setVisible(relselectallbarlines);
    if (relselectallbarlines && !bent->isChecked() && !all->isChecked()) bent->setChecked(true);
}

// Keeps at least one record after the unused element 0, whatever the read leaves, so the grid has
// at least one row.
void frmRelselect::Publicvariablesget() {
    releases_.assign(2, relline{});
    fgetahrellst(relselectjob, releases_);
    if (releases_.size() < 2) releases_.resize(2);
}

// A grid row number is also the index into releases_. Blank releases therefore leave an empty row
// instead of closing the gap: with releases 1 and 3 filled and 2 blank, there are 3 rows and
// relselectrows is 2.
void frmRelselect::setupgrid() {
    spreadgrid& g = *grid_;
    g.set_redraw(false);
    g.set_grid_font("Courier", 12, false);
    g.set_maxcols(2);
    g.set_maxrows(static_cast<int>(releases_.size()) - 1);
    g.set_locked(grid_block::all(), true);
    g.set_back_colour(grid_block::all(), blue);
    g.set_text_colour(grid_block::all(), white);
    g.set_locked_text_colour(grid_block::all(), cyan);
    g.set_text(0, 1, "Release");
    g.set_col_width(1, 15);
    g.set_col_align(1, cell_align::left);
    g.set_max_length(1, 12);
    g.set_text(0, 2, "Material Usage");
    g.set_col_width(2, 34);
    relselectrows = 0;
    for (std::size_t i = 1; i < releases_.size(); ++i) {
        if (isblank(releases_[i].Releasenumber)) continue;
        arraytogrid1line(static_cast<int>(i));
        ++relselectrows;
    }
    g.set_redraw(true);
}

void frmRelselect::arraytogrid1line(int release) {
    if (release < 1 || release >= static_cast<int>(releases_.size())) return;
    const relline& r = releases_[static_cast<std::size_t>(release)];
    const std::string number = trimvalue(r.Releasenumber);
    grid_->set_text(release, 1, number);
    grid_->set_text(release, 2,
                    sametext(number, relselectrel) ? std::string("Current File: Can't pick this")
                                                   : trimvalue(r.Materialusage));
}

std::vector<std::string> frmRelselect::listed() const {
    std::vector<std::string> out;
    const QListWidget* l = list("List1");
    for (int i = 0; i < l->count(); ++i) out.push_back(qstring_to_ansi(l->item(i)->text()));
    return out;
}

// Refuses with the error sound an empty row, the current release and a number already listed, so
// picking a row twice adds it once.
void frmRelselect::addrelease(int row) {
    const std::string number = trimvalue(grid_->text(row, 1));
    const std::vector<std::string> have = listed();
    if (number.empty() || sametext(number, relselectrel) || std::find(have.begin(), have.end(), number) != have.end()) {
        playerrorsound();
        return;
    }
    list("List1")->addItem(ansi_to_qstring(number));
}

void frmRelselect::zgrid_Click(int /*col*/, int row) {
    // Stored before the range check, so that a click outside the rows also replaces the row
    // remembered from an earlier click.
    clicked_row_ = row;
    if (row < 1 || row > grid_->maxrows()) return;
    addrelease(row);
}

// Without this test the second press would try to add the same release again and sound the error.
// A double click on a different row counts as a plain click.
void frmRelselect::zgrid_DblClick(int col, int row) {
    if (row == clicked_row_) { // the first press of this double click has picked it
        clicked_row_ = -1;
        return;
    }
    zgrid_Click(col, row);
}

void frmRelselect::grid_events::on_key_down(spreadgrid& g, int& keycode, int shift) {
    if (shift != 0 || (keycode != vk_return && keycode != vk_space)) return;
    keycode = 0;
    f.zgrid_Click(g.active_col(), g.active_row());
}

void frmRelselect::List1_Click(int row) {
    removed_by_click_ = -1;
    QListWidget* l = list("List1");
    if (row < 0 || row >= l->count()) return;
    // takeItem hands ownership of the item to the caller, so it must be deleted here.
    delete l->takeItem(row);
    removed_by_click_ = row;
}

// After a removal the next item moves up under the pointer. With A, B, C, a double click on A
// removes it at row 0 and B takes row 0; the second press is ignored there, or B would go too.
void frmRelselect::List1_DblClick(int row) {
    if (row == removed_by_click_) {
        removed_by_click_ = -1;
        return;
    }
    List1_Click(row);
}

// Starts from an empty list, so earlier picks are not doubled and the result follows the order of
// the release file.
void frmRelselect::cmdSelectallmand1_Click() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++pointers_;
    QListWidget* l = list("List1");
    l->clear();
    for (std::size_t i = 1; i < releases_.size(); ++i) {
        const std::string number = trimvalue(releases_[i].Releasenumber);
        if (number.empty() || sametext(number, relselectrel)) continue;
        l->addItem(ansi_to_qstring(number));
    }
    restorepointer();
}

void frmRelselect::cmdUnselectallCommand2_Click() { list("List1")->clear(); }

void frmRelselect::cmdOkay_Click() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++pointers_;
    // Closing runs Form_Unload, which already restores the pointer; the call after it then finds
    // pointers_ at 0 and does nothing.
    close();
    restorepointer();
}

void frmRelselect::cmdCancel_Click() {
    // Publicvariablesset leaves this count alone, so the -1 survives the closing and tells the
    // caller of the cancel.
    relselectcount = -1;
    close();
}

void frmRelselect::Publicvariablesset() {
    const std::vector<std::string> picked = listed();
    // One element more than the picks, for the unused element 0: three picks give four elements,
    // numbered 0 to 3.
    relselectlist.resize(std::max<std::size_t>(picked.size(), 1) + 1);
    for (std::size_t i = 0; i < picked.size(); ++i) relselectlist[i + 1] = picked[i];
    if (relselectallbarlines) relselectallchosen = option("optAllbarlines")->isChecked();
}

void frmRelselect::leavingform() { Publicvariablesset(); }

// The close event can come more than once, since show_frmRelselect closes the form again after the
// modal run; the flag lets the results be written only the first time.
void frmRelselect::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    leavingform();
    restorepointer();
}

// Qt keeps override cursors on a stack for the whole application, so exactly as many are popped as
// this form pushed.
void frmRelselect::restorepointer() {
    for (; pointers_ > 0; --pointers_) QApplication::restoreOverrideCursor();
}

// Only the grid follows the window's height: 9000 twips give 9000 - 480 - 120 = 8400, and a very
// low window still gets 1200.
void frmRelselect::placecontrols() {
    const int height = pixels_to_twips(this->height());
    const int grid_height = std::max(1200, height - grid_top - margin);
    grid_->setGeometry(twips_to_pixels(margin), twips_to_pixels(grid_top), twips_to_pixels(grid_width),
                       twips_to_pixels(grid_height));
}

void frmRelselect::showEvent(QShowEvent* e) {
    form::showEvent(e);
    Form_Activate();
    grid_->set_focus();
}

bool frmRelselect::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return form::event(e);
}

void frmRelselect::closeEvent(QCloseEvent* e) {
    Form_Unload();
    form::closeEvent(e);
}

void frmRelselect::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        keys_for_next_window(this); // what is typed after Esc is the next window's
        cmdCancel_Click();
        return;
    }
    form::keyPressEvent(e);
}

void frmRelselect::resizeEvent(QResizeEvent* e) {
    form::resizeEvent(e);
    placecontrols();
}

bool frmRelselect::eventFilter(QObject* watched, QEvent* e) {
    QListWidget* l = list("List1");
    if (watched == l->viewport() &&
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return false;
        const QModelIndex at = l->indexAt(m->position().toPoint());
        const int row = at.isValid() ? at.row() : -1;
        if (e->type() == QEvent::MouseButtonPress) List1_Click(row);
        else List1_DblClick(row);
        l->setFocus();
        // The list never sees a left press, so Qt neither selects the item nor moves the focus;
        // that is why the focus is set by hand above.
        return true;
    }
    if (watched == l && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Delete) {
            const int row = l->currentRow();
            List1_Click(row);
            // Keeps a current row so that repeated presses go on removing: deleting row 2 of three
            // items leaves two, and min(2, 1) selects row 1.
            if (l->count() > 0) l->setCurrentRow(std::min(row, l->count() - 1));
            return true;
        }
    }
    return form::eventFilter(watched, e);
}

void show_frmRelselect() {
    frmRelselect f;
    show_modal(f);
    // Makes sure Form_Unload has filled the globals before the form is destroyed, however the
    // modal run ended.
    f.close();
}

} // namespace tlv
