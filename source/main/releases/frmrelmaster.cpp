// The releases screen: the form, its life cycle and saving, the cell binding and paging of
// its grid, and the grid's mouse and change events.
#include "releases/frmrelmaster.h"

#include "barlist/linecompare.h"
#include "common/barsize.h"
#include "common/fieldhelp.h"
#include "common/lengthconv.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/formactivation.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/linebox.h"
#include "releases/relcommon.h"
#include "releases/rellinks.h"
#include "sql/edbconnect.h"
#include "store/columnarrange.h"
#include "store/columnfiles.h"
#include "store/filelocks.h"
#include "store/lastused.h"
#include "store/releasefile.h"
#include "store/sqltwin.h"
#include "store/webclient.h"
#include "store/fileaccess.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>

namespace tlv {

// Shows the releases of the current job a page at a time in a grid, over the list rellines, which
// counts from 1. The scroll bar's value is the record in the first grid row, and colcodes says
// which field each column holds; paging, cell text and edits are all worked out from these two.
// The constructor lays out the form and loads the releases, and the first showing picks the
// release to stand on. An edit goes into the record and sets rellineschanged; closing saves the
// list if that is set, and then opens the next screen.
double relscreenwidth = 0, relscreenheight = 0, relscreentop = 0, relscreenleft = 0;

namespace {

// Zero means that no size is remembered, so after a state reset the screen opens maximized again.
const bool screen_memory_reset = register_state_reset([] {
    relscreenwidth = relscreenheight = relscreentop = relscreenleft = 0;
});

using k = control_kind;

// The designed form (twips): a row of buttons, the grid of 25 lines, and below it the prompt,
// the job line, the labels and two rows of buttons. design() puts the controls below the grid
// under its real height.
constexpr int design_width = 15360;
constexpr int margin = 120;
constexpr int button_h = 375;
constexpr int grid_top = margin + button_h + 90;

// The names are the keys by which button(), textbox(), control() and on_click() find a control, so
// a renamed entry must be renamed at each of those calls too.
const std::array<control_spec, 22> controls = {{
    {"cmdExit", k::command_button, "ESC to Exit", margin, margin, 1300, button_h},
    {"cmdEntrytips", k::command_button, "Entry Tips", margin + 1360, margin, 1200, button_h},
    {"cmdJobnotes", k::command_button, "Job Notes", margin + 2620, margin, 1200, button_h},
    {"cmdReport", k::command_button, "Report", margin + 3880, margin, 1200, button_h},
    {"Label1", k::label, "Double-Click on any line number to proceed to the Barlist Screen for that release",
     margin + 5200, margin + 60, 9000, 300},
    {"FieldPrompt", k::text_box, "Field Prompt", margin, 0, 11400, 315},
    {"txtWhichline", k::text_box, "total lines", margin + 11520, 0, 2000, 315},
    {"txtJobRelInfo", k::text_box, "Release Info", margin, 0, 11400, 315},
    {"Label2", k::label, "Right-Click on any release above to view the Release Information in a Vertical Format",
     margin, 0, 11400, 300},
    {"cmdGotolist", k::command_button, "Goto List", margin, 0, 1300, button_h},
    {"cmdTotalweight", k::command_button, "Release Wt", margin + 1360, 0, 1300, button_h},
    {"cmdSortbyrelno", k::command_button, "Sort by Rel #", margin + 2720, 0, 1400, button_h},
    {"cmdSortbymatusage", k::command_button, "Sort Mat Use", margin + 4180, 0, 1400, button_h},
    {"cmdSorttagdate", k::command_button, "Sort Tag Date", margin + 5640, 0, 1400, button_h},
    {"cmdSortnotenumber1", k::command_button, "Sort Note #1", margin + 7100, 0, 1400, button_h},
    {"cmdSortorderororderdate", k::command_button, "SortOrd#/Date", margin + 8560, 0, 1400, button_h},
    {"cmdGotorelno", k::command_button, "Go To Rel #", margin, 0, 1300, button_h},
    {"cmdReportbyshipper", k::command_button, "Shipper Report", margin + 1360, 0, 1600, button_h},
    {"cmdRegeneraterelfile", k::command_button, "Regen Rel File", margin + 3020, 0, 1600, button_h},
    {"cmdPrintbarlistforeveryrelease", k::command_button, "Print All Barlists", margin + 4680, 0, 1800, button_h},
    {"lblSpare1", k::label, "", 0, 0, 0, 0},
    {"lblSpare2", k::label, "", 0, 0, 0, 0},
}};

// The controls below the grid and their distance (twips) under its bottom edge.
struct below {
    std::string_view name;
    int offset;
};
// A control given top 0 in the list above needs an entry here; without one it would stay at the
// top edge, over the first row of buttons.
constexpr std::array<below, 17> below_grid = {{
    {"FieldPrompt", 60},
    {"txtWhichline", 60},
    {"txtJobRelInfo", 420},
    {"Label2", 780},
    {"cmdGotolist", 1140},
    {"cmdTotalweight", 1140},
    {"cmdSortbyrelno", 1140},
    {"cmdSortbymatusage", 1140},
    {"cmdSorttagdate", 1140},
    {"cmdSortnotenumber1", 1140},
    {"cmdSortorderororderdate", 1140},
    {"cmdGotorelno", 1580},
    {"cmdReportbyshipper", 1580},
    {"cmdRegeneraterelfile", 1580},
    {"cmdPrintbarlistforeveryrelease", 1580},
    {"lblSpare1", 2100},
    {"lblSpare2", 2100},
}};

// The normal background of a grid row, put back when the shading moves to another row.
const QColor cyan(0, 255, 255);
const QColor black(0, 0, 0);

} // namespace

// ---- the form ---------------------------------------------------------------------------------

frmRelmaster::frmRelmaster() : form("frmRelmaster", " RELEASES SCREEN", design_width, 9600, controls) {
    grid_ = new spreadgrid(this, 25, 32);
    grid_->setObjectName(QStringLiteral("zgrid"));
    grid_->set_listener(&events_);
    vsb_ = new QScrollBar(Qt::Vertical, this);
    vsb_->setObjectName(QStringLiteral("vsbCurrenttopindex"));
    // Set before the signal is connected, so that this first range cannot start the page handler.
    // The real range follows from the number of releases.
    vsb_->setRange(1, 1);
    connect(vsb_, &QScrollBar::valueChanged, this, [this] { vsbCurrenttopindex_Change(); });
    scrolledcursor.attach(*vsb_, *grid_);
    textbox("txtWhichline")->setEnabled(false);
    textbox("FieldPrompt")->setReadOnly(true);
    textbox("txtJobRelInfo")->setReadOnly(true);
    set_cancel_button("cmdExit");

    on_click("cmdExit", [this] { cmdExit_Click(); });
    on_click("cmdGotolist", [this] { cmdGotolist_Click(); });
    wire_commands();

    // Catches F1 when another control of the window has the focus; the grid handles the key in its
    // own key event.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] {
        // Form_KeyDown takes the key by reference, so it needs a variable.
        int key = vk_f1;
        Form_KeyDown(key, 0);
    });

    // The layout comes first, because Form_Load works out the window height from the place
    // design() gives the lowest button row.
    design();
    Form_Load();
}

frmRelmaster::~frmRelmaster() = default;

void frmRelmaster::design() {
    grid_->set_grid_font("courier", 9.75, false);
    grid_->set_maxrows(25);
    // The grid holds one page of rows; the separate bar vsb_ moves through the releases.
    grid_->set_scroll_bar(false);
    // The grid's rows are its font's height and 4 pixels; the heading row 2 more.
    QFont font(QString::fromStdString(grid_->font_family()));
    font.setPointSizeF(grid_->font_size());
    const int rowpx = QFontMetrics(font).height() + 4;
    const int headpx = rowpx + 2;
    // With a font 16 pixels high a row is 20 and the heading 22, so the grid is 22 + 25 x 20 + 4 =
    // 526 pixels high.
    const int gridheight = pixels_to_twips(headpx + 25 * rowpx + 4);
    grid_->setGeometry(twips_to_pixels(margin), twips_to_pixels(grid_top), twips_to_pixels(design_width - 2 * margin - 300),
                       twips_to_pixels(gridheight));
    const int bottom = grid_top + gridheight;
    for (const below& b : below_grid) {
        // Only the vertical place changes; the horizontal one stays as designed.
        if (QWidget* w = control(b.name)) w->move(w->x(), twips_to_pixels(bottom + b.offset));
    }
    QPushButton* shipper = button("cmdReportbyshipper");
    resize(twips_to_pixels(design_width), shipper->y() + shipper->height() + twips_to_pixels(600));
}

void frmRelmaster::Form_Load() {
    zzzsetvalueforxor25lines();
    // While the window is disabled Form_QueryUnload refuses to close it, so it cannot go away in
    // the middle of loading.
    setEnabled(false);
    setunitsfromjob();
    zfrmadjustforxor25lines();
    const QRect screen = available_area();
    const double screenwidth = pixels_to_twips(screen.width());
    const double screenheight = pixels_to_twips(screen.height());
    grid_->resize(twips_to_pixels(static_cast<int>(screenwidth - 345)), grid_->height());
    // A width remembered from the last closing wins; otherwise the screen width is taken, or less
    // if the grid with 5 percent to spare needs under 95 percent of it. With a screen of 28800
    // twips the grid was just made 28455 wide, wanted comes to about 29998, and the full width
    // stays.
    double width = relscreenwidth;
    if (width <= 0) {
        width = screenwidth;
        const double wanted = pixels_to_twips(grid_->width()) * 1.05 + pixels_to_twips(grid_->x());
        if (wanted < 0.95 * screenwidth) width = wanted;
    }
    double height = relscreenheight;
    if (height <= 0) {
        height = screenheight;
        QPushButton* shipper = button("cmdReportbyshipper");
        // Leaves 720 twips under the lowest button row for the window's frame and some space.
        const double wanted = pixels_to_twips(shipper->y() + shipper->height()) + 720;
        if (wanted < height) height = wanted;
    }
    // A window that was left partly beyond the left or top edge has a negative place in memory; it
    // reopens at the edge.
    const double left = relscreenleft > 0 ? relscreenleft : 0;
    const double topy = relscreentop > 0 ? relscreentop : 0;
    resize(twips_to_pixels(static_cast<int>(width)), twips_to_pixels(static_cast<int>(height)));
    move(screen.x() + twips_to_pixels(static_cast<int>(left)), screen.y() + twips_to_pixels(static_cast<int>(topy)));

    // Element 0 is not used, so two elements make a list of one blank release, which the screen
    // can show even if nothing is read.
    rellines.assign(2, relline{});
    // A damaged archive is said once, in the notice below.
    const store_result read = [&] {
        const caller_says_read_failure saying;
        return fgetahrellst(trimvalue(curjobline.Jobnumber), rellines);
    }();
    // This flag has two effects later: Form_Activate locks the grid, and saverellst leaves the
    // stored releases alone.
    loadfailed_ = !read.ok;
    // The release file is taken for comparison only when the releases came from it; saverellst
    // checks it again before writing. With the database in use there is nothing to compare.
    if (read.ok && !EDBinuse()) heldrels_.take(releasefilepath(cfg.datadrive, trimvalue(curjobline.Jobnumber)));
    else heldrels_.release();
    if (loadfailed_) {
        playerrorsound();
        msgbox("The releases of job " + trimvalue(curjobline.Jobnumber) + " could not be read: " + read.error +
                   "\r\n\r\nThey are shown locked, so that they are not saved over.",
               vbOKOnly | vbExclamation, "Releases");
    }
    if (rellines.size() < 2) rellines.resize(2);
    editedrows.assign(rellines.size(), 0);
    // Cuts the list after the last release in use, and sets the scroll range and the count text to
    // match.
    resetarraytotallines(lastusedrelline(rellines));
    editedrows.assign(rellines.size(), 0);
    setnewmasmode(true);
    setEnabled(true);
}

void frmRelmaster::setnewmasmode(bool /*loading*/) {
    textbox("txtJobRelInfo")->setText(QString::fromLatin1(Jobrelinfoline().c_str()));
    gridcolcount = 32;
    customcolumns = false;
    // Sets the standard columns first, so that they remain in force if the custom map is not
    // allowed, fails its check or does not carry the heading "Custom".
    rmNTOcolnoset();
    if (cfg.remapallowed) {
        remaptable.reset(32, 7);
        std::string header;
        fgetremapfile(cfg.miscfolder + "rmrel.dat", remaptable, header);
        if (checkremaparray(remaptable, false) && sametext(header, "Custom")) {
            customcolumns = true;
            rmNTOcolnoset();
        }
    }
    // Comes after the column choice, since the grid is set up for the columns then in force.
    setupgrid();
    zfrmrelmasteradjustvsbCurrenttopindex(true);
}

std::string frmRelmaster::Jobrelinfoline() const {
    return trimvalue(curjobline.Jobnumber) + " - " + trimvalue(curjobline.Jobname) + " - " +
           trimvalue(curjobline.customer) + " - " + unitsdescription();
}

void frmRelmaster::Form_Activate() {
    // The flag skips one activation only and is used up here.
    if (skipnextactivate) {
        skipnextactivate = false;
        return;
    }
    setEnabled(false);
    std::string name;
    // Looks for the release whose name was used last, so that the user returns to it; if the name
    // is not in the list, release 1 is taken.
    fgetlastlist(name);
    int index = 1;
    for (int i = 1; i <= count(); ++i) {
        if (sametext(trimvalue(rellines[static_cast<std::size_t>(i)].Releasenumber), name)) {
            index = i;
            break;
        }
    }
    // This setting overrides the remembered name and goes to the last release in use, or to 1 in
    // an empty list.
    if (cfg.sitecode101) index = std::max<int>(1, lastusedrelline(rellines));
    showpage(1);
    // Record 1 in column 1 is where zactivateindex goes anyway when index is 1; going there
    // twice would offer a new release twice.
    if (index != 1) zactivaterowcol(1, 1);
    zactivateindex(index, 1);
    setEnabled(true);
    // Locks the grid after the cursor has been placed. This runs at each activation, so the lock
    // is also renewed on the return from another screen.
    if (cfg.readonlymode || loadfailed_) Locunloczgrid(true);
    if (cfg.parmline507) {
        for (const char* b : {"cmdSortbyrelno", "cmdSortbymatusage", "cmdSorttagdate", "cmdSortnotenumber1",
                              "cmdSortorderororderdate"})
            button(b)->setEnabled(false);
    }
    rellinks().periodicsync();
}

void frmRelmaster::Form_KeyDown(int& keycode, int /*shift*/) {
    if (keycode == vk_f1) cmdGotolist_Click();
}

// First step of closing: remembers the window's size and place for the next opening and brings the
// release information up to date. False keeps the window open. It must run before Form_Unload,
// which saves the list.
bool frmRelmaster::Form_QueryUnload() {
    if (!isEnabled()) return false;
    relscreenwidth = pixels_to_twips(width());
    relscreenheight = pixels_to_twips(height());
    // Stored relative to the usable screen area, because Form_Load adds that area's origin again.
    relscreentop = pixels_to_twips(y() - available_area().y());
    relscreenleft = pixels_to_twips(x() - available_area().x());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    updaterelinfo();
    QApplication::restoreOverrideCursor();
    pauseseconds(0.03f);
    return true;
}

bool frmRelmaster::Form_Unload() {
    // An unchanged list is not written. If the save fails and the user is to stay, false stops the
    // closing with the edits still in memory.
    if (rellineschanged && !saverellstorstay()) return false;
    {
        nested_events waiting;
        QApplication::processEvents();
    }
    // The call is left out when a bar list opens next, since the user then goes on working in the
    // same job.
    if (!gotolistonexit && cfg.locksjobmas) Locrelfilenow(false, trimvalue(curjobline.Jobnumber));
    return true;
}

void frmRelmaster::Form_Terminate() {
    // When the system ends the program no screen comes next.
    if (app.systemending) return;
    if (gotolistonexit) rellinks().showbarlist();
    else rellinks().showjobmaster();
}

// Writes the list to the store and returns whether closing may go on without loss. On failure
// rellineschanged stays set, so a later closing tries again, and lastsaveerror_ holds the reason
// for saverellstorstay to show.
bool frmRelmaster::saverellst() {
    // Releases that could not be read are never replaced by what the screen holds.
    if (loadfailed_) {
        // Clearing the flag and answering true lets the screen close without writing anything.
        rellineschanged = false;
        return true;
    }
    resetarraytotallines(lastusedrelline(rellines));
    // The store may lengthen the list it writes to the file's length; the screen keeps its own.
    std::vector<relline> copy = rellines;
    // Releases another workstation saved since this screen read them are not written over unasked.
    if (!EDBinuse()) {
        // Compares the file with the state taken at loading or at the last save. A refusal ends
        // the save before anything is written.
        if (const store_result same = checkbeforesave(heldrels_, "the releases of job " + trimvalue(curjobline.Jobnumber));
            !same) {
            lastsaveerror_ = same.error;
            return false;
        }
    }
    store_result r;
    {
        const held_save ownsave;
        // A refused save is said once, by this screen.
        const edb_caller_says_failure saying;
        r = fputahrellst(trimvalue(curjobline.Jobnumber), copy);
    }
    if (r.ok) {
        rellineschanged = false;
        // The file just written becomes the state that the next check compares with; without this
        // the screen's own save would look like a change made elsewhere.
        heldrels_.saved();
    } else {
        lastsaveerror_ = r.error;
    }
    return r.ok;
}

bool frmRelmaster::saverellstorstay() {
    if (saverellst()) return true;
    return leaveunsaved("The release list of job " + trimvalue(curjobline.Jobnumber), lastsaveerror_,
                        "the Releases screen", "Releases Not Saved");
}

void frmRelmaster::showEvent(QShowEvent* e) {
    form::showEvent(e);
    // Later show events, such as after minimizing, must not move the cursor back to the remembered
    // release; returns from the program's own screens are handled in event().
    if (!activated_once_) {
        activated_once_ = true;
        Form_Activate();
        grid_->set_focus();
    }
}

bool frmRelmaster::event(QEvent* e) {
    // returnedfromownform stands first so that it sees every event and can keep activate_pending_
    // right, even before the first showing.
    if (returnedfromownform(e, activate_pending_) && activated_once_) Form_Activate();
    return form::event(e);
}

// Runs the closing in order: Form_QueryUnload, Form_Unload, the window's own close, then
// Form_Terminate with the next screen. Either of the first two can stop it.
void frmRelmaster::closeEvent(QCloseEvent* e) {
    // A close event that arrives after the steps have been passed must not save or open the next
    // screen a second time.
    if (closing_) {
        form::closeEvent(e);
        return;
    }
    if (!Form_QueryUnload() || !Form_Unload()) {
        // The user stays, so the wish to go to the bar list is dropped; otherwise a later plain
        // exit would open it.
        gotolistonexit = false;
        e->ignore();
        return;
    }
    closing_ = true;
    form::closeEvent(e);
    Form_Terminate();
}

void frmRelmaster::resizeEvent(QResizeEvent* e) {
    form::resizeEvent(e);
    zfrmrelmasteradjustvsbCurrenttopindex(false);
}

void frmRelmaster::cmdExit_Click() { close(); }

// ---- cell binding -------------------------------------------------------------------------------

int frmRelmaster::top() const { return vsb_->value(); }

// The bar keeps the value within 1 and the number of releases, and it signals a change only if the
// value really differs; showpage allows for both.
void frmRelmaster::settop(int value) { vsb_->setValue(value); }

// Turns a field of a release into cell text by the column's code, not its position, so custom
// column orders work unchanged. Column 0 is the record number, a column without a code is blank,
// and so is a record beyond the list, which clears the rows under the last release.
std::string frmRelmaster::recordtocelltext(int record, int col) const {
    const int code = col >= 0 && col < static_cast<int>(colcodes.size()) ? colcodes[static_cast<std::size_t>(col)] : 0;
    if (col == 0 || code == 0) return col == 0 ? numtext(static_cast<double>(record)) : std::string();
    if (record < 1 || record > count()) return {};
    const relline& r = rellines[static_cast<std::size_t>(record)];
    auto shown = [](std::string_view t) { return rtrimnul(t); };
    switch (code) {
    case 1: return ucase(shown(r.Releasenumber));
    case 2: return shown(r.reldescriptor);
    case 3: return shown(r.relbiditem);
    case 4: return shown(r.Materialusage);
    case 5: return ucase(shown(r.Matcode));
    case 6: return shown(r.grade);
    case 7: return shown(r.dateordered);
    case 8: return shown(r.datetagged);
    case 9: return relweighttext(r, 1, 4);
    case 10: return relweighttext(r, 1, 2);
    case 11: return relweighttext(r, 3, 4);
    case 12: return shown(r.dwgno);
    case 13: return shown(r.revision);
    case 14: return shown(r.orderno);
    case 15: return shown(r.datetodeliver);
    case 16: return shown(r.datetofab);
    case 17: return shown(r.fablocation);
    case 18: return shown(r.fabinfo);
    case 19: return shown(r.inputby);
    case 30: return shown(r.shipperno);
    case 31: return shown(r.relcolor);
    case 32: return shown(r.shipperloadno);
    default:
        // Codes 20 to 29 are the notes 1 to 10: code 24 gives note 5.
        if (code >= 20 && code <= 29) return shown(r.notes[code - 19]);
        return {};
    }
}

// The reverse of recordtocelltext. The weight codes 9 to 11 have no case here, so text in those
// columns changes no field. A record or column out of range is ignored.
void frmRelmaster::celltexttorecord(int record, std::string_view text, int col) {
    if (record < 1 || record > count() || col < 1 || col >= static_cast<int>(colcodes.size())) return;
    relline& r = rellines[static_cast<std::size_t>(record)];
    const int code = colcodes[static_cast<std::size_t>(col)];
    switch (code) {
    case 1: {
        const std::string up = ucase(text);
        r.Releasenumber = up;
        const std::string shortnumber = trimvalue(up);
        // relno holds 8 characters. "a12b" is stored as "A12B" in both fields, while a name of 9
        // or more leaves relno as it was instead of cutting it.
        if (shortnumber.size() <= 8) r.relno = shortnumber;
        break;
    }
    case 2: r.reldescriptor = text; break;
    case 3: r.relbiditem = text; break;
    case 4: r.Materialusage = text; break;
    case 5: r.Matcode = ucase(text); break;
    case 6: r.grade = ucase(text); break;
    case 7: r.dateordered = text; break;
    case 8: r.datetagged = text; break;
    case 12: r.dwgno = text; break;
    case 13: r.revision = text; break;
    case 14: r.orderno = text; break;
    case 15: r.datetodeliver = text; break;
    case 16: r.datetofab = text; break;
    case 17: r.fablocation = text; break;
    case 18: r.fabinfo = text; break;
    case 19: r.inputby = ucase(text); break;
    case 30: r.shipperno = text; break;
    case 31: r.relcolor = text; break;
    case 32: r.shipperloadno = text; break;
    default:
        if (code >= 20 && code <= 29) r.notes[code - 19] = text;
        break;
    }
}

void frmRelmaster::celltorecord(int record, int col) {
    celltexttorecord(record, grid_->text(gridrow(record), col), col);
}

void frmRelmaster::recordtocell(int record, int col) {
    grid_->set_text(gridrow(record), col, recordtocelltext(record, col));
}

void frmRelmaster::redrawoff() {
    grid_->set_redraw(false);
    // Drawing is on again at the latest when the event that switched it off has been handled.
    if (!redrawpending_) {
        // One queued timer is enough however many rows are rewritten in the same event.
        redrawpending_ = true;
        QTimer::singleShot(0, this, [this] {
            redrawpending_ = false;
            grid_->set_redraw(true);
        });
    }
}

void frmRelmaster::showrow(int record) {
    redrawoff();
    const int row = gridrow(record);
    for (int col = 0; col <= gridcolcount; ++col) grid_->set_text(row, col, recordtocelltext(record, col));
}

// Finds the first record of the page that holds a record, counting pages of screenlines from the
// present top and not from 1. With 25 lines and top 1, record 30 steps 1, 26, 51 and back to 26.
// With top 7, record 3 would give -18, which becomes 1.
int frmRelmaster::pagetop(int record) const {
    int v = top() % screenlines;
    while (v <= record) v += screenlines;
    v -= screenlines;
    return v < 1 ? 1 : v;
}

// Holds only for a record on the page shown: with top 26 and 25 lines, record 30 is in row 5. A
// record of a later page wraps round, so 55 also gives 5, and one before the top gives 0 or less.
// Callers turn to the right page first or check the result.
int frmRelmaster::gridrow(int record) const { return ((record - top()) % screenlines) + 1; }

int frmRelmaster::recordofrow(int row) const {
    int r = top() + row - 1;
    if (r < 1) r = 1;
    // The line just after the last release keeps its own number, because going there adds a
    // release; rows further down stand for the last release. With 10 releases and top 1, row 11
    // gives 11 and row 12 gives 10.
    if (r > count() + 1) r = count();
    return r;
}

bool frmRelmaster::samescreen(int a, int b) const { return pagetop(a) == pagetop(b); }

// Shows the page that holds a record. If it is the page already shown, its rows are rewritten
// here; otherwise the bar is moved and its change handler calls back with the new top, which then
// takes the first branch.
void frmRelmaster::showpage(int record) {
    const int t = top();
    if (samescreen(record, t)) {
        grid_->set_redraw(false);
        for (int r = t; r <= t + screenlines - 1; ++r) showrow(r);
        grid_->set_redraw(true);
        return;
    }
    leftmostcolpermodeset();
    const int before = top();
    settop(pagetop(record));
    if (top() == before) showpage(before); // the bar kept its value: rewrite the page shown
}

void frmRelmaster::vsbCurrenttopindex_Change() {
    if (!grid_->isVisible()) return; // still loading: the first activation shows the page
    int v = vsb_->value();
    if (v < 0) v = 1;
    if (v > count() + 1) v = count() + 1;
    // Setting the corrected value starts this handler again, and that inner call shows the page,
    // so this one ends.
    if (vsb_->value() != v) {
        vsb_->setValue(v);
        return;
    }
    if (isVisible()) grid_->set_focus();
    std::int32_t line = 0;
    const bool byuser = scrolledcursor.userscroll(line);
    showpage(v);
    // The user's scroll leaves the cursor on the release it stood on.
    if (byuser) {
        // With v 26 and 25 lines, release 30 is on the page and gets row 5; release 10 is not, and
        // 0 is passed instead of a row.
        const bool shown = line >= v && line < v + screenlines && line <= count() + 1;
        scrolledcursor.follow(line, shown ? gridrow(line) : 0);
    }
}

void frmRelmaster::bringbackscrolledline() {
    const std::int32_t line = scrolledcursor.offline();
    // Zero means that the cursor's release was not scrolled off the page, so there is nothing to
    // bring back.
    if (line == 0) return;
    const int pagetop = scrolledcursor.offtop();
    scrolledcursor.placed();
    settop(pagetop);
    const int row = gridrow(line);
    if (row >= 1 && row <= screenlines) grid_->setactivecell(row, grid_->active_col());
}

void frmRelmaster::zactivateindex(int record, int col) {
    // An index beyond the list goes to the nearest release, and at least to 1.
    record = std::clamp(record, 1, std::max(1, count()));
    if (!samescreen(record, top())) {
        settop(pagetop(record));
        showpage(top());
    }
    zactivaterowcol(gridrow(record), col);
}

// Moves the cursor to a row and column and handles the moves that leave the page or the list: up
// or down a page, or onto the line after the last release, which lengthens the list. Stepping onto
// a blank number in column 1 starts the entry of a new release.
void frmRelmaster::zactivaterowcol(int row, int col) {
    scrolledcursor.placed();
    // A pending edit is stored while its page is still shown (rewriting the page would
    // cancel it).
    grid_->commitpendingedit();
    const int r = recordofrow(row);
    if (r == count() + 1) {
        // The list grows only if its last release has a number, so no more than one blank line can
        // be added at the end this way.
        if (!isblank(rellines[static_cast<std::size_t>(count())].Releasenumber)) {
            int c = count() + 1;
            resetarraytotallines(c);
            showrow(c);
        }
    }
    // Rows below the last release fall back to it. This comes after the list may have grown, so
    // the added line can be reached.
    if (count() < top() + screenlines && gridrow(count()) < row) row = gridrow(count());
    if (row <= 0) {
        // Above the first row the page before is shown, if a full one exists; otherwise the cursor
        // stays on row 1.
        if (top() - screenlines > 0) showpage(top() - screenlines);
        row = 1;
    }
    if (row > screenlines) {
        if (count() >= top() + screenlines) {
            // When one release lies beyond the page, the page moves by one line; with more, it
            // moves by a whole page. With top 1 and 25 lines, 26 releases give top 2 and row 25,
            // and 40 give top 26 and row 1; both are release 26.
            if (count() == top() + screenlines) {
                settop(top() + 1);
                row = screenlines;
            } else {
                settop(top() + screenlines);
                row = 1;
            }
        }
    }
    if (col < 1) col = 1;
    if (row < 1) row = 1;
    grid_->setactivecell(row, col);
    // The grid has the last word on the row, so the shading and the test for a blank number use
    // the row it really took.
    row = grid_->active_row();
    zactivaterowcolsetbackgroundcolormayberelscreen(row);
    zpromptit(col);
    if (col == 1 && isblank(grid_->text(row, 1))) {
        if (!isVisible()) show();
        addrelsubnew();
        grid_->setactivecell(grid_->active_row(), 1);
    } else if (col == 1) {
        leftmostcolpermodeset();
    }
}

// Sets the number of releases in the list, its edit flags, the scroll range and the count text in
// one step. Zero or less gives one cleared release, and n is set to 1 for the caller. Larger
// values keep the releases and flags up to n.
void frmRelmaster::resetarraytotallines(int& n) {
    if (n > 0) {
        rellines.resize(static_cast<std::size_t>(n) + 1);
        editedrows.resize(rellines.size(), 0);
    } else {
        n = 1;
        rellines.assign(2, relline{});
        clearrelline(rellines[1]);
        editedrows.assign(2, 0);
    }
    // Comes after the lists are resized: a shorter range can lower the bar's value and start the
    // page handler at once, which then must find the new count.
    vsb_->setRange(1, n);
    textbox("txtWhichline")->setText(QString::fromLatin1((leadnum(n) + " Release" + pluralsuffix(n)).c_str()));
}

void frmRelmaster::deletearraylines(int first, int last) {
    if (last > count() || first < 1 || last < first) return;
    rellines.erase(rellines.begin() + first, rellines.begin() + last + 1);
    // The flags are cut at the same places as the releases, so each flag stays with its release.
    // Deleting 3 to 4 makes the old release 5 number 3 in both lists.
    editedrows.erase(editedrows.begin() + first, editedrows.begin() + last + 1);
    // resetarraytotallines may change its argument; if no release is left, it puts one blank
    // release back.
    int c = count();
    resetarraytotallines(c);
}

std::string frmRelmaster::zcelltext(int row, int col) { return grid_->text(row, col); }

int frmRelmaster::Rightmostcolpermode() const { return grid_->maxcols(); }

void frmRelmaster::leftmostcolpermodeset() {
    redrawoff();
    grid_->setleftcol(1);
}

void frmRelmaster::zpromptit(int col) {
    if (col < 1 || col >= static_cast<int>(colcodes.size())) return;
    // The prompts are stored by field code, so a moved column keeps its own prompt.
    const int code = colcodes[static_cast<std::size_t>(col)];
    if (code < 0 || code >= static_cast<int>(fieldprompts.size())) return;
    settextfromstart(textbox("FieldPrompt"), QString::fromLatin1(fieldprompts[static_cast<std::size_t>(code)].c_str()));
}

// Moves the shading to the cursor's row: the old row gets its normal colour back and the new one a
// darker cyan. shadedrow remembers the grid row, not the release, so paging with the cursor in the
// same row needs no recolouring.
void frmRelmaster::zactivaterowcolsetbackgroundcolormayberelscreen(int row) {
    if (cfg.relrowhighlightoff) return;
    if (row > screenlines) row = 1;
    const int r = recordofrow(row);
    if (r < 1 || r > count() || row == shadedrow) return;
    grid_->set_redraw(false);
    if (shadedrow >= 1 && shadedrow <= screenlines)
        grid_->set_back_colour(grid_block{shadedrow, 1, shadedrow, grid_->maxcols()}, cyan);
    // A setting of 3 gives 245 - 30 = 215; values outside 1 to 9 give 245, the lightest shade.
    const int s = cfg.relrowshade >= 1 && cfg.relrowshade <= 9 ? 245 - 10 * cfg.relrowshade : 245;
    grid_->set_back_colour(grid_block{row, 1, row, grid_->maxcols()}, QColor(0, s, s));
    shadedrow = row;
    grid_->set_redraw(true);
}

// ---- grid events ------------------------------------------------------------------------------

void frmRelmaster::markedited(int record) {
    if (record < 1) return;
    // A record may be newer than the flag list, so the list is lengthened with cleared flags
    // first.
    if (static_cast<int>(editedrows.size()) <= record) editedrows.resize(static_cast<std::size_t>(record) + 1, 0);
    editedrows[static_cast<std::size_t>(record)] = 1;
}

void frmRelmaster::zgrid_Change(int col, int row) {
    ++changes_;
    if (row < 1 || row > screenlines) return;
    // What the edit sends (a rename's deletion and upload, the release) is one save.
    const web_save save;
    // The record number is taken before the edit is carried out, since that can delete or move
    // releases.
    const int r = recordofrow(row);
    recorddeleted_ = false;
    aroweditedperformallchanges(r, col);
    // Set before the test for a deletion, because a deleted release also has to be saved.
    rellineschanged = true;
    // A release the edit deleted took its flag with it; the record now in its place was not
    // edited.
    if (recorddeleted_) return;
    markedited(r);
    if (r >= 1 && r <= count()) webputrel(rellines[static_cast<std::size_t>(r)], curjobline);
}

void frmRelmaster::zgrid_Click(int col, int row) {
    // A click on the line number, column 0, puts the cursor in column 1 of that release.
    if (row > 0 && col >= 0) zactivaterowcol(row, col);
}

void frmRelmaster::zgrid_DblClick(int col, int row) {
    if (row > 0 && col >= 0) {
        // The cursor is placed first, so that the bar list opened next is that of the release
        // clicked.
        zgrid_Click(col, row);
        cmdGotolist_Click();
    }
}

void frmRelmaster::grid_events::on_key_down(spreadgrid&, int& keycode, int shift) {
    if (keycode == vk_f1) {
        // The form sees its keys first: F1 opens the bar list.
        f.Form_KeyDown(keycode, shift);
        f.lastgridkey = vk_f1;
        // A zero key tells the grid that the key has been dealt with.
        keycode = 0;
        return;
    }
    f.zgrid_KeyDown(keycode, shift);
}

// ---- the entry point -------------------------------------------------------------------------

frmRelmaster* show_frmRelmaster(const jobline& job) {
    // Set before the form is made, because the constructor already loads the releases of the job
    // named here.
    curjobline = job;
    auto* f = new frmRelmaster;
    // The next opening loads the screen afresh.
    f->setAttribute(Qt::WA_DeleteOnClose);
    if (relscreenheight > 0) f->show();
    else f->showMaximized();
    // The form deletes itself when it closes, so the pointer must not be used after that.
    return f;
}

} // namespace tlv
