// The job selection screen.
#include "jobreports/frmproductionreport.h"

#include "common/dates.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "jobs/jobselection.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/typeahead.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>

#include <array>
#include <span>
#include <cmath>

namespace tlv {

namespace frmproductionreport_layout {

using k = control_kind;

// Twips, as the form was designed: the picked list on the left, the grid beside it, the
// buttons and the two range frames to the right of the grid; the production report's own
// controls below 3900 twips.
constexpr int grid_left = 1920, grid_top = 480, grid_width = 6255, grid_height = 7935;
// Left edge of the button and range frame column in the narrow layout; Form_Load moves the
// controls that stand on it to the right when the screen is wide enough.
constexpr int side = 8400, okay_left = 10320, okay_width = 1455, button_height = 495;
// Compared with the top of controls that stand directly on the form: Frame4 at 2820 stays in the
// jobs-only face, while lblDatestart at 4000 and what lies below it goes.
constexpr int jobsonly_limit = 3900;

// The first string of a row is the key that textbox(), option(), label() and control() look up, so
// a renamed control must be renamed in the code below too. Rows that end in a frame name are
// placed inside that frame, with left and top counted from the frame's corner: optDeliverydate at
// 120, 240 lies within Frame1, not near the top of the form.
const control_spec controls[] = {
    {"Label1", k::label, "Click a Job to Remove", 120, 120, 1700, 300},
    {"List1", k::list_box, "", 120, grid_top, 1575, 7860},
    {"Label2", k::label, "Click a Job Below to Add It to the List", grid_left, 120, grid_width, 300},
    {"cmdSelectallmand1", k::command_button, "Select ALL", side, 480, 1695, button_height},
    {"cmdUnselectallCommand2", k::command_button, "Unselect ALL", side, 1080, 1695, button_height},
    {"cmdOkay", k::command_button, "Okay", okay_left, 480, okay_width, button_height},
    {"cmdCancel", k::command_button, "Cancel", okay_left, 1080, okay_width, button_height},
    {"Line1", k::label, "", side, 1680, 3375, 30},
    {"Frame5", k::frame, "", side, 1800, 3375, 960},
    {"lblJoblinestart", k::label, "Job Line Start", 120, 200, 1300, 240, "Frame5"},
    {"txtJoblinestart", k::text_box, "", 120, 480, 1000, 300, "Frame5"},
    {"lblJoblineend", k::label, "End", 1300, 200, 900, 240, "Frame5"},
    {"txtJoblineend", k::text_box, "", 1300, 480, 1000, 300, "Frame5"},
    {"cmdJoblineapply", k::command_button, "Apply", 2460, 440, 800, 400, "Frame5"},
    {"Frame4", k::frame, "", side, 2820, 3375, 960},
    {"lblJobnostart", k::label, "Job# Start", 120, 200, 1100, 240, "Frame4"},
    {"txtJobnostart", k::text_box, "", 120, 480, 1000, 300, "Frame4"},
    {"lblJobnoend", k::label, "End", 1300, 200, 900, 240, "Frame4"},
    {"txtJobnoend", k::text_box, "", 1300, 480, 1000, 300, "Frame4"},
    {"cmdJobnorangeapply", k::command_button, "Apply", 2460, 440, 800, 400, "Frame4"},
    {"lblDatestart", k::label, "Date Start", side, 4000, 1100, 300},
    {"txtDatestart", k::text_box, "", side + 1200, 4000, 1200, 300},
    {"lblDateend", k::label, "Date End", side, 4400, 1100, 300},
    {"txtDateend", k::text_box, "", side + 1200, 4400, 1200, 300},
    {"Frame1", k::frame, "Date Range applies to", side, 4850, 3375, 1320},
    {"optDeliverydate", k::option_button, "Delivery Date", 120, 240, 3000, 250, "Frame1"},
    {"optDatetagged", k::option_button, "Date Tagged", 120, 500, 3000, 250, "Frame1"},
    {"optDateordered", k::option_button, "Date Ordered", 120, 760, 3000, 250, "Frame1"},
    {"optDatefabbed", k::option_button, "Date Fabbed", 120, 1020, 3000, 250, "Frame1"},
    {"Frame3", k::frame, "", side, 6260, 3375, 780},
    {"optAnd", k::option_button, "Job# --AND-- Date Range", 120, 200, 3000, 250, "Frame3"},
    {"optOr", k::option_button, "Job# --OR-- Date Range", 120, 460, 3000, 250, "Frame3"},
    {"Frame2", k::frame, "", side, 7130, 3375, 1040},
    {"optLbs", k::option_button, "TONS (show on report)", 120, 200, 3000, 250, "Frame2"},
    {"optPieces", k::option_button, "PIECES (show on report)", 120, 460, 3000, 250, "Frame2"},
    {"optLinearfeet", k::option_button, "LINEAR FT (show on report)", 120, 720, 3000, 250, "Frame2"},
    {"lblLengthbreak", k::label, "Length Brk", side, 8300, 1100, 300},
    {"txtLengthbreak1", k::text_box, "10-0", side + 1200, 8300, 1000, 300},
    {"txtLengthbreak2", k::text_box, "20-0", side + 2300, 8300, 1000, 300},
    {"lblFablocation", k::label, "Only releases with Fab Location", side, 8620, 2300, 480},
    {"txtOnlythisfablocation", k::text_box, "All", side + 2400, 8700, 975, 300},
};
std::span<const control_spec> table() { return controls; }

// The order is the stored code: position plus one is prodoption2, so optDatetagged at index 1 is
// kept as 2. Reordering the names would change what a remembered choice means.
const std::array<std::string_view, 4> dateoptions = {"optDeliverydate", "optDatetagged", "optDateordered",
                                                     "optDatefabbed"};
// Position plus one is prodnumberformat, in the same way: optLbs is 1, optPieces 2 and
// optLinearfeet 3.
const std::array<std::string_view, 3> unitoptions = {"optLbs", "optPieces", "optLinearfeet"};

// Controls hold Unicode text while prodstate() holds ANSI strings; reading and writing boxes
// through this pair keeps the conversion in one place.
std::string boxtext(const form& f, std::string_view name) { return qstring_to_ansi(f.textbox(name)->text()); }
void setbox(form& f, std::string_view name, std::string_view text) { f.textbox(name)->setText(ansi_to_qstring(text)); }
// Lenient reading for values that are just remembered: a blank box gives 0, which
// Publicvariablesget shows as a blank box again. The Apply button for job lines reads its boxes
// strictly through typedjobline instead.
std::int32_t roundedvalue(const std::string& text) { return to_int32(round_half_away(val(text))); }

} // namespace frmproductionreport_layout

namespace fpl = frmproductionreport_layout;

// The order matters: the grid must exist before the two Form_ calls, since Form_Load sizes and
// fills it, and the handlers and event filters are attached before the variables are put into the
// controls.
frmProductionreport::frmProductionreport()
    : form("frmProductionreport", "Production Report Selections Screen", 12000, 9200, fpl::table()) {
    setWindowFlag(Qt::Tool, true);
    grid_ = new spreadgrid(this, 1, 2);
    grid_->setObjectName(QStringLiteral("zgrid"));
    grid_->set_listener(&events_);
    grid_->setGeometry(twips_to_pixels(fpl::grid_left), twips_to_pixels(fpl::grid_top),
                       twips_to_pixels(fpl::grid_width), twips_to_pixels(fpl::grid_height));
    label("Line1")->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    textbox("txtOnlythisfablocation")->setMaxLength(10);
    // The caption is longer than the room beside its box: it takes two lines.
    label("lblFablocation")->setWordWrap(true);

    QFont courier(QStringLiteral("Courier"));
    courier.setPointSizeF(9.75);
    QListWidget* l = list("List1");
    l->setFont(courier);
    // The list sorts itself as entries are added, so listed(), and with it prodjoblist, gives the
    // jobs in text order and not in the order they were picked.
    l->setSortingEnabled(true);
    // Two filters for one list: Qt delivers the mouse events of an item view to its viewport and
    // the key events to the view itself. eventFilter tells the two apart by the watched object.
    l->viewport()->installEventFilter(this);
    l->installEventFilter(this);
    textbox("txtDatestart")->installEventFilter(this);
    textbox("txtDateend")->installEventFilter(this);

    on_click("cmdOkay", [this] { cmdOkay_Click(); });
    on_click("cmdCancel", [this] { cmdCancel_Click(); });
    on_click("cmdSelectallmand1", [this] { cmdSelectallmand1_Click(); });
    on_click("cmdUnselectallCommand2", [this] { cmdUnselectallCommand2_Click(); });
    on_click("cmdJoblineapply", [this] { cmdJoblineapply_Click(); });
    on_click("cmdJobnorangeapply", [this] { cmdJobnorangeapply_Click(); });
    on_change("txtJoblineend", [this] { txtJoblineend_Change(); });

    // Form_Initialize runs first, so the controls of the report face are already hidden when
    // Form_Load lays the screen out.
    Form_Initialize();
    Form_Load();
}

// Override cursors belong to the whole application and would outlast the form, so those still
// pushed are taken off here too.
frmProductionreport::~frmProductionreport() { restorepointer(); }

void frmProductionreport::Form_Initialize() {
    if (!prodstate().prodjobsonly) return;
    set_caption("Jobs Selection Screen");
    // Controls inside a frame are passed over because their top is relative to the frame; Qt hides
    // them together with it.
    for (const control_spec& c : fpl::table())
        if (c.container.empty() && c.top > fpl::jobsonly_limit) control(c.name)->setVisible(false);
}

// widelayout_ must be decided before setupgrid, which takes its column count from it, and
// Publicvariablesget runs before the grid is filled. The picked list comes last, from the jobs
// left in prodstate() by the previous use.
void frmProductionreport::Form_Load() {
    place_frame(available_area());
    const int formwidth = pixels_to_twips(width());
    const int formheight = pixels_to_twips(height());
    // Leaves 720 twips free under the grid and never goes below 1200: a form 9200 high gives 9200
    // - 480 - 720 = 8000.
    const int gridheight = std::max(1200, formheight - fpl::grid_top - 720);
    int gridwidth = fpl::grid_width;
    // The right-hand controls move by three quarters of the grid width, 0.75 * 6255 = 4691.25
    // twips. The wide layout needs the buttons' right edge to fit after the move, so the form must
    // be wider than 4691.25 + 10320 + 1455 = 16466.25 twips.
    const double shift = 0.75 * fpl::grid_width;
    widelayout_ = shift < formwidth - fpl::okay_left - fpl::okay_width;
    if (widelayout_) {
        for (const control_spec& c : fpl::table()) {
            // What stays put: controls inside frames, which move with their frame, the two
            // captions above the grid, and the picked list on the left.
            if (!c.container.empty() || c.top < fpl::grid_top || c.left <= fpl::grid_left) continue;
            QWidget* w = control(c.name);
            w->move(twips_to_pixels(static_cast<int>(c.left + shift)), w->y());
        }
        // 6255 * 1.71 gives 10696, so the widened grid ends at 1920 + 10696 = 12616, short of the
        // moved column at 8400 + 4691 = 13091. Changing this factor or the 0.75 above alone can
        // make them overlap.
        gridwidth = static_cast<int>(gridwidth * 1.71);
    }
    grid_->setGeometry(twips_to_pixels(fpl::grid_left), twips_to_pixels(fpl::grid_top), twips_to_pixels(gridwidth),
                       twips_to_pixels(gridheight));
    QListWidget* l = list("List1");
    l->setGeometry(l->x(), l->y(), l->width(), twips_to_pixels(gridheight));
    Publicvariablesget();
    setupgrid();
    l->clear();
    for (const std::string& job : prodstate().prodjoblist) {
        const std::string t = trimvalue(job);
        // prodjoblist carries a blank filler at index 0 and, when nothing was picked, another at
        // index 1; neither may become a list entry.
        if (!isblank(t)) l->addItem(ansi_to_qstring(t));
    }
}

// Redrawing is off while the cells are filled and must be turned on again at the end. Row 0 holds
// the column headings.
void frmProductionreport::setupgrid() {
    const prodselection& s = prodstate();
    spreadgrid& g = *grid_;
    g.set_redraw(false);
    g.set_grid_font("Courier", 12, false);
    g.set_maxcols(widelayout_ ? 3 : 2);
    // prodgridlist is 1-based with an unused element 0, so 41 elements make 40 rows, and grid row
    // i shows element i without any offset.
    g.set_maxrows(static_cast<int>(s.prodgridlist.size()) - 1);
    g.set_locked(grid_block::all(), true);
    g.set_back_colour(grid_block::all(), QColor(0, 0, 255));
    g.set_text_colour(grid_block::all(), QColor(255, 255, 255));
    g.set_locked_text_colour(grid_block::all(), QColor(255, 255, 255));
    g.set_col_width(0, 6);
    g.set_text(0, 1, "Job#");
    g.set_col_width(1, 12);
    g.set_col_align(1, cell_align::left);
    g.set_text(0, 2, "Job Name");
    g.set_col_width(2, 34);
    if (widelayout_) {
        g.set_text(0, 3, "Contractor");
        g.set_col_width(3, 34);
    }
    for (int i = 1; i < static_cast<int>(s.prodgridlist.size()); ++i) arraytogrid1line(i);
    g.set_redraw(true);
}

void frmProductionreport::arraytogrid1line(int row) {
    const prodselection& s = prodstate();
    // Row 0 is refused as well: it is the heading row in the grid and the filler in the list.
    if (row < 1 || row >= static_cast<int>(s.prodgridlist.size())) return;
    const prodselection::gridrow& r = s.prodgridlist[static_cast<std::size_t>(row)];
    grid_->set_text(row, 1, trimvalue(r.jobnumber));
    grid_->set_text(row, 2, trimvalue(r.jobname));
    if (widelayout_) grid_->set_text(row, 3, trimvalue(r.customer));
}

// The hidden controls of the jobs-only face are filled too, so that Publicvariablesset can read
// them back on closing without wiping the production report's remembered settings.
void frmProductionreport::Publicvariablesget() {
    prodselection& s = prodstate();
    fpl::setbox(*this, "txtLengthbreak1", s.prodchoicea[1]);
    fpl::setbox(*this, "txtLengthbreak2", s.prodchoicea[2]);
    fpl::setbox(*this, "txtDatestart", datetommddyy(s.prodchoiceb[1]));
    fpl::setbox(*this, "txtDateend", datetommddyy(s.prodchoiceb[2]));
    // Zero means no line remembered and is shown as an empty box.
    fpl::setbox(*this, "txtJoblinestart", s.prodjoblinestart > 0 ? std::to_string(s.prodjoblinestart) : "");
    fpl::setbox(*this, "txtJoblineend", s.prodjoblineend > 0 ? std::to_string(s.prodjoblineend) : "");
    fpl::setbox(*this, "txtJobnostart", s.prodjobnostart);
    fpl::setbox(*this, "txtJobnoend", s.prodjobnoend);
    if (isblank(s.prodfablocation)) s.prodfablocation = "All";
    fpl::setbox(*this, "txtOnlythisfablocation", s.prodfablocation);
    option("optAnd")->setChecked(s.prodoption1);
    // Both buttons of the pair are set from the one flag; Publicvariablesset later reads optAnd
    // alone.
    option("optOr")->setChecked(!s.prodoption1);
    for (std::size_t i = 0; i < fpl::unitoptions.size(); ++i)
        option(fpl::unitoptions[i])->setChecked(s.prodnumberformat == static_cast<int>(i) + 1);
    for (std::size_t i = 0; i < fpl::dateoptions.size(); ++i)
        option(fpl::dateoptions[i])->setChecked(s.prodoption2 == static_cast<int>(i) + 1);
}

void frmProductionreport::Publicvariablesset() {
    prodselection& s = prodstate();
    // Rebuilds the 1-based layout: a blank at index 0, then the listed jobs. An empty list gets a
    // second blank, so the vector has at least two elements and a reader may use index 1 or start
    // at begin() + 1 without checking.
    s.prodjoblist.assign(1, std::string());
    for (const std::string& job : listed()) s.prodjoblist.push_back(job);
    if (s.prodjoblist.size() == 1) s.prodjoblist.emplace_back();
    s.prodchoicea[1] = fpl::boxtext(*this, "txtLengthbreak1");
    s.prodchoicea[2] = fpl::boxtext(*this, "txtLengthbreak2");
    s.prodchoiceb[1] = fpl::boxtext(*this, "txtDatestart");
    s.prodchoiceb[2] = fpl::boxtext(*this, "txtDateend");
    s.prodjoblinestart = fpl::roundedvalue(fpl::boxtext(*this, "txtJoblinestart"));
    s.prodjoblineend = fpl::roundedvalue(fpl::boxtext(*this, "txtJoblineend"));
    s.prodjobnostart = fpl::boxtext(*this, "txtJobnostart");
    s.prodjobnoend = fpl::boxtext(*this, "txtJobnoend");
    s.prodfablocation = fpl::boxtext(*this, "txtOnlythisfablocation");
    s.prodoption1 = option("optAnd")->isChecked();
    // When no button of a group is checked, the stored number is left as it was.
    for (std::size_t i = 0; i < fpl::unitoptions.size(); ++i)
        if (option(fpl::unitoptions[i])->isChecked()) s.prodnumberformat = static_cast<std::int16_t>(i + 1);
    for (std::size_t i = 0; i < fpl::dateoptions.size(); ++i)
        if (option(fpl::dateoptions[i])->isChecked()) s.prodoption2 = static_cast<std::int16_t>(i + 1);
}

void frmProductionreport::leavingform() { Publicvariablesset(); }

// Can be reached more than once, since show_frmProductionreport closes the form again after the
// modal run. The flag makes the first call the one that saves.
void frmProductionreport::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    leavingform();
    restorepointer();
}

std::vector<std::string> frmProductionreport::listed() const {
    std::vector<std::string> out;
    const QListWidget* l = list("List1");
    for (int i = 0; i < l->count(); ++i) out.push_back(qstring_to_ansi(l->item(i)->text()));
    return out;
}

// Takes a fresh copy of the list at each call, so entries added earlier in the same loop are seen.
bool frmProductionreport::listalreadyhasitem(std::string_view text) const {
    for (const std::string& item : listed())
        if (sametext(item, text)) return true;
    return false;
}

void frmProductionreport::additem(const std::string& jobnumber) {
    list("List1")->addItem(ansi_to_qstring(jobnumber));
}

void frmProductionreport::zgrid_Click(int /*col*/, int row) {
    // Remembered before the row check, so that a double click can recognise the row its first
    // press has already handled.
    clicked_row_ = row;
    if (row < 1 || row > grid_->maxrows()) return;
    const std::string job = trimvalue(grid_->text(row, 1));
    if (listalreadyhasitem(job)) {
        playerrorsound();
        return;
    }
    additem(job);
}

// A double click arrives as a click followed by this event. Without the comparison the second
// event would find the job already listed and sound the error. A double click on another row than
// the last click counts as a click.
void frmProductionreport::zgrid_DblClick(int col, int row) {
    if (row == clicked_row_) { // the first press of this double click has added it
        clicked_row_ = -1;
        return;
    }
    zgrid_Click(col, row);
}

void frmProductionreport::grid_events::on_key_down(spreadgrid& g, int& keycode, int shift) {
    if (shift != 0 || (keycode != vk_return && keycode != vk_space)) return;
    // The key code is passed by reference; zeroing it marks the key as used up before the job is
    // added.
    keycode = 0;
    f.zgrid_Click(g.active_col(), g.active_row());
}

void frmProductionreport::List1_Click(int row) {
    // Cleared first, so a press on the empty part of the list does not leave an older row number
    // for List1_DblClick to match.
    removed_by_click_ = -1;
    QListWidget* l = list("List1");
    if (row < 0 || row >= l->count()) return;
    // takeItem hands ownership of the item to the caller, so it has to be deleted here.
    delete l->takeItem(row);
    removed_by_click_ = row;
}

void frmProductionreport::List1_DblClick(int row) {
    // After the first press removes a row, the next entry moves up into its place. With A, B, C
    // and a double click on B, row 1 now holds C, and the second event must not remove that as
    // well.
    if (row == removed_by_click_) {
        removed_by_click_ = -1;
        return;
    }
    List1_Click(row);
}

// The list is emptied first and then filled from prodgridlist, starting at element 1, so no check
// for jobs already listed is made.
void frmProductionreport::cmdSelectallmand1_Click() {
    hourglass();
    QListWidget* l = list("List1");
    l->clear();
    const prodselection& s = prodstate();
    for (std::size_t i = 1; i < s.prodgridlist.size(); ++i) additem(trimvalue(s.prodgridlist[i].jobnumber));
    restorepointer();
}

void frmProductionreport::cmdUnselectallCommand2_Click() {
    list("List1")->clear();
    // Two blanks are the same empty form that Publicvariablesset writes: the filler and a blank
    // first job.
    prodstate().prodjoblist.assign(2, std::string());
}

void frmProductionreport::cmdJoblineapply_Click() {
    // Each box read whole: a text that is no whole number is refused and said, and no job is
    // added (never the number it begins with).
    bool refused = false;
    const double start =
        static_cast<double>(typedjobline(fpl::boxtext(*this, "txtJoblinestart"), "Starting Job Line #", &refused));
    if (refused) return;
    const double end =
        static_cast<double>(typedjobline(fpl::boxtext(*this, "txtJoblineend"), "Ending Job Line #", &refused));
    if (refused) return;
    // Written as a negation so that zero, negative and not-a-number starts all take the error
    // path.
    if (!(start > 0) || start > end) {
        playerrorsound();
        return;
    }
    hourglass();
    // Both ends within the grid before they are made whole numbers.
    const double rows = grid_->maxrows();
    // Limiting the doubles first keeps lround within range for huge input. With 50 rows, 45 to 80
    // adds rows 45 to 50; 60 to 80 becomes first row 51 and last row 50, so the loop does not run.
    const long last = std::lround(std::min(end, rows));
    for (long i = std::lround(std::min(start, rows + 1)); i <= last; ++i) {
        const std::string job = trimvalue(grid_->text(static_cast<int>(i), 1));
        if (!listalreadyhasitem(job)) additem(job);
    }
    playdonesound();
    restorepointer();
}

void frmProductionreport::txtJoblineend_Change() {
    const int rows = grid_->maxrows();
    // With 120 rows, a typed 250 turns into 120 at once. If putting the new text in raises the
    // change event again, the value is then equal to the row count and the handler stops there.
    if (val(fpl::boxtext(*this, "txtJoblineend")) > rows) fpl::setbox(*this, "txtJoblineend", std::to_string(rows));
}

void frmProductionreport::cmdJobnorangeapply_Click() {
    std::string start = fpl::boxtext(*this, "txtJobnostart");
    std::string end = fpl::boxtext(*this, "txtJobnoend");
    if (isblank(start) && isblank(end)) {
        playerrorsound();
        return;
    }
    hourglass();
    // Both limits and the job numbers are put in upper case before comparing, since string compare
    // distinguishes case.
    start = ucase(trimvalue(start));
    end = ucase(trimvalue(end));
    bool added = false;
    const prodselection& s = prodstate();
    for (std::size_t i = 1; i < s.prodgridlist.size(); ++i) {
        const std::string job = ucase(s.prodgridlist[i].jobnumber);
        // Plain character-code order, so 1000 and 15 lie between 100 and 200.
        if (job.compare(start) < 0 || job.compare(end) > 0 || listalreadyhasitem(job)) continue;
        additem(trimvalue(job));
        added = true;
    }
    // The sound tells whether anything was added: a range that matches no job, or just jobs
    // already listed, ends with the error sound.
    if (added) playdonesound();
    else playerrorsound();
    restorepointer();
}

// A blank box is accepted as no date. An empty result from datetommddyy marks text that is not a
// date; the box is then cleared, so a wrong date cannot reach prodstate().
void frmProductionreport::checkdatebox(std::string_view name) {
    const std::string typed = fpl::boxtext(*this, name);
    if (isblank(typed) || !datetommddyy(typed).empty()) return;
    playerrorsound();
    msgbox(typed + " is an invalid date!\r\n\r\nPlease re-enter the date", vbOKOnly | vbExclamation,
           "Invalid Date - please re-enter date");
    fpl::setbox(*this, name, "");
}

void frmProductionreport::txtDatestart_LostFocus() { checkdatebox("txtDatestart"); }
void frmProductionreport::txtDateend_LostFocus() { checkdatebox("txtDateend"); }

// close() leads through closeEvent to Form_Unload, which saves the choices and restores the
// pointer itself; the call afterwards finds the count at zero and does nothing.
void frmProductionreport::cmdOkay_Click() {
    hourglass();
    close();
    restorepointer();
}

void frmProductionreport::cmdCancel_Click() {
    // Set before closing, while the choices are still saved as with Okay. This class does not set
    // the flag back to false, so the caller has to test it to tell the two buttons apart.
    prodstate().prodcancelled = true;
    close();
}

// Qt keeps override cursors on a stack. Counting the pushes lets restorepointer take off as many
// as this form has put on, leaving a busy pointer set elsewhere in place.
void frmProductionreport::hourglass() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++pointers_;
}

void frmProductionreport::restorepointer() {
    for (; pointers_ > 0; --pointers_) QApplication::restoreOverrideCursor();
}

void frmProductionreport::closeEvent(QCloseEvent* e) {
    Form_Unload();
    form::closeEvent(e);
}

void frmProductionreport::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        keys_for_next_window(this); // what is typed after Esc is the next window's
        cmdCancel_Click();
        return;
    }
    form::keyPressEvent(e);
}

void frmProductionreport::showEvent(QShowEvent* e) {
    form::showEvent(e);
    // With the focus on the grid, Return and Space pick jobs as soon as the screen opens.
    grid_->set_focus();
}

bool frmProductionreport::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        if (watched == textbox("txtDatestart")) txtDatestart_LostFocus();
        else if (watched == textbox("txtDateend")) txtDateend_LostFocus();
        // The event is passed on after the date check, so the box still does its own focus-out
        // work.
        return form::eventFilter(watched, e);
    }
    QListWidget* l = list("List1");
    if (watched == l->viewport() &&
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return false;
        // The event position is in viewport coordinates, which is what indexAt expects. A press
        // below the last entry gives row -1, which List1_Click ignores.
        const QModelIndex at = l->indexAt(m->position().toPoint());
        const int row = at.isValid() ? at.row() : -1;
        if (e->type() == QEvent::MouseButtonPress) List1_Click(row);
        else List1_DblClick(row);
        // Returning true keeps the press from the list itself, so the focus it would have taken is
        // set by hand.
        l->setFocus();
        return true;
    }
    if (watched == l && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Delete) {
            const int row = l->currentRow();
            List1_Click(row);
            // Keeps the highlight in place so that the key can be pressed repeatedly: removing row
            // 4 of five entries leaves four, and row 3 becomes current. With no current row, -1
            // stays -1.
            if (l->count() > 0) l->setCurrentRow(std::min(row, l->count() - 1));
            return true;
        }
    }
    return form::eventFilter(watched, e);
}

void show_frmProductionreport() {
    frmProductionreport f;
    show_modal(f);
    // Goes through closeEvent if the modal run ended without it; the destructor alone would
    // restore the pointer but not save the choices.
    f.close();
}

} // namespace tlv
