// The jobs screen: its controls, the load, the switch of job file, the window geometry, F1 and
// the closing.
#include "jobs/frmjobmaster.h"

#include "barlist/linecompare.h"
#include "common/barsize.h"
#include "common/files.h"
#include "common/formshow.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/joblinks.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "store/columnarrange.h"
#include "store/fileaccess.h"
#include "store/filelocks.h"
#include "store/archivecopy.h"
#include "store/jobmasfile.h"
#include "store/sqltwin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace tlv {

// Runs the jobs screen from construction to hand-over. The constructor builds and wires the
// controls and ends in Form_Load, which sizes the window, reads the list, sets up the grid and
// applies the remembered sort. A read also keeps a base copy and a held file version for later
// saves. Closing passes through Form_QueryUnload, which saves and may cancel, then Form_Unload,
// which queues the next screen. The `current` pointer names the live screen, while jobscreen
// outlives it and carries size, place and sort to the next.
jobscreen_memory jobscreen;

namespace {

// After a reset the sizes and the sort code are 0, which Form_Load reads as nothing remembered.
const bool memory_reset = register_state_reset([] { jobscreen = jobscreen_memory{}; });

frmJobmaster* current = nullptr;

using k = control_kind;
constexpr int bw = 1095, bh = 255;

// The name is what the code looks a control up by; the four numbers are left, top, width and
// height in twips.
const control_spec controls[] = {
    {"cmdExit", k::command_button, "ESC to Exit", 240, 0, 1215, bh},
    {"cmdEntrytips", k::command_button, "Entry Tips", 1560, 0, 1215, bh},
    {"Label1", k::label, "Double-Click on any line number to proceed to the next screen for that job", 2880, 0, 5760, 330},
    {"cmdEzentry", k::command_button, "EZ Entry for Job-Release", 8760, 0, 2055, bh},
    {"lstContractors", k::list_box, "", 4800, 1320, 5760, 1200},
    {"FieldPrompt", k::text_box, "Field Prompt", 120, 6810, 9240, 330},
    {"cmdMenubutton", k::command_button, "Releases", 9480, 6840, bw, bh},
    {"cmdJobweight", k::command_button, "Job Weight", 10800, 6840, bw, bh},
    {"txtJobRelInfo", k::text_box, "Release Info", 120, 7200, 5280, 330},
    {"cmdReport", k::command_button, "Report", 5520, 7200, bw, bh},
    {"Command1", k::command_button, "Sort by Job #", 6840, 7200, bw, bh},
    {"Command2", k::command_button, "Sort Jobname", 8160, 7200, bw, bh},
    {"Command3", k::command_button, "Sort Cust.", 9480, 7200, bw, bh},
    {"txtWhichline", k::text_box, "total lines", 10800, 7200, bw, bh},
    {"Label2", k::label, "Right-Click on any job to view the Job Information in a Vertical Format", 120, 7635, 5280, 330},
    {"cmdSavejobs", k::command_button, "Save Jobs ", 5520, 7680, bw, bh},
    {"cmdDeletejobs", k::command_button, "Delete Jobs", 6840, 7680, bw, bh},
    {"Command4", k::command_button, "Sort Date", 8160, 7680, bw, bh},
    {"cmdGotojobnumber", k::command_button, "Go/Find Job", 9480, 7680, bw, bh},
    {"cmdModify", k::command_button, "Modify Jobs", 10800, 7680, bw, bh},
    {"cmdJobbysizereport", k::command_button, "Job size Rep", 120, 8160, bw, bh},
    {"cmdOrderreport", k::command_button, "Order Report", 1480, 8160, bw, bh},
    {"cmdImportmergedatdetfiles", k::command_button, "Import/Merge", 2840, 8160, bw, bh},
    {"cmdVYXprogram", k::command_button, "VYX Program", 2880, 8160, bw, bh},
    {"cmdTruncatejobmasemptylinesatend", k::command_button, "Del Empty Ln", 4200, 8160, bw, bh},
    {"cmdProdversusestcomparisonreport", k::command_button, "Fab vs.Est", 5520, 8160, bw, bh},
    {"cmdJobselectedrelstotalchart", k::command_button, "Rep Sz/Bend", 6840, 8160, bw, bh},
    {"cmdJobandrelstofromfloppyorzip", k::command_button, "Copy Job to", 8160, 8160, bw, bh},
    {"cmdProductionreport", k::command_button, "Prod. Report", 9480, 8160, bw, bh},
    {"cmdArchivejobstoorfromdatadrive", k::command_button, "Archive Jobs", 10800, 8160, bw, bh},
};

constexpr int grid_left = 240, grid_top = 360, grid_width = 11655, grid_height = 6255;
constexpr int vsb_width = 255;

// Converted to twips so that Form_Load can compare the screen with control positions and
// remembered sizes in one unit.
QRect screen_twips() {
    const QRect a = available_area();
    return QRect(pixels_to_twips(a.left()), pixels_to_twips(a.top()), pixels_to_twips(a.width()),
                 pixels_to_twips(a.height()));
}

} // namespace

frmJobmaster::frmJobmaster() : form("frmJobmaster", "", 12300, 8700, controls) {
    setAttribute(Qt::WA_DeleteOnClose, true);
    current = this;
    grid_ = new spreadgrid(this, 25, 39);
    grid_->setObjectName(QStringLiteral("zgrid"));
    grid_->set_listener(&events_);
    // The grid holds one page of 25 rows, not the whole list, so its own scroll bar is off and
    // vsb_ moves through the job lines.
    grid_->set_scroll_bar(false);
    vsb_ = new QScrollBar(Qt::Vertical, this);
    vsb_->setObjectName(QStringLiteral("vsbCurrenttopindex"));
    vsb_->setFocusPolicy(Qt::NoFocus);
    vsb_->setMinimum(1);
    vsb_->setMaximum(1);
    vsb_->setPageStep(25);
    // Connected after the range is set: raising the minimum to 1 moves the value from 0 and would
    // otherwise run the handler before the screen is ready.
    connect(vsb_, &QScrollBar::valueChanged, this, [this](int) { vsbCurrenttopindex_Change(); });
    scrolledcursor.attach(*vsb_, *grid_);
    settwipsrect(grid_, grid_left, grid_top, grid_width, grid_height);
    settwipsrect(vsb_, grid_left + grid_width, grid_top, vsb_width, grid_height);

    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(9.75);
    list("lstContractors")->setFont(courier);
    list("lstContractors")->setSortingEnabled(true);
    list("lstContractors")->hide();
    list("lstContractors")->setFocusPolicy(Qt::NoFocus);
    textbox("FieldPrompt")->setReadOnly(true);
    textbox("txtJobRelInfo")->setReadOnly(true);
    textbox("txtWhichline")->setEnabled(false);
    set_cancel_button("cmdExit");

    on_click("cmdExit", [this] { cmdExit_Click(); });
    on_click("cmdEntrytips", [this] { cmdEntrytips_Click(); });
    on_click("cmdEzentry", [] {});
    on_click("cmdMenubutton", [this] { cmdmenubutton_Click(); });
    on_click("cmdJobweight", [this] { cmdJobweight_Click(); });
    on_click("cmdReport", [this] { cmdReport_Click(); });
    on_click("Command1", [this] { sortbutton(1); });
    on_click("Command2", [this] { sortbutton(2); });
    on_click("Command3", [this] { sortbutton(31); });
    on_click("Command4", [this] { sortbutton(41); });
    on_click("cmdSavejobs", [this] { cmdSavejobs_Click(); });
    on_click("cmdDeletejobs", [this] { cmdDeletejobs_Click(); });
    on_click("cmdGotojobnumber", [this] { cmdGotojobnumber_Click(); });
    on_click("cmdModify", [this] { cmdModify_Click(); });
    on_click("cmdJobbysizereport", [this] { cmdJobbysizereport_Click(); });
    on_click("cmdOrderreport", [this] { cmdOrderreport_Click(); });
    on_click("cmdImportmergedatdetfiles", [this] { cmdImportmergedatdetfiles_Click(); });
    on_click("cmdVYXprogram", [this] { cmdVYXprogram_Click(); });
    on_click("cmdTruncatejobmasemptylinesatend", [this] { cmdTruncatejobmasemptylinesatend_Click(); });
    on_click("cmdProdversusestcomparisonreport", [this] { cmdProdversusestcomparisonreport_Click(); });
    on_click("cmdJobselectedrelstotalchart", [this] { cmdJobselectedrelstotalchart_Click(); });
    on_click("cmdJobandrelstofromfloppyorzip", [this] { cmdJobandrelstofromfloppyorzip_Click(); });
    on_click("cmdProductionreport", [this] { cmdProductionreport_Click(); });
    on_click("cmdArchivejobstoorfromdatadrive", [this] { cmdArchivejobstoorfromdatadrive_Click(); });

    // The grid's rows are as tall as its font asks: the grid is made tall enough for 25 rows
    // and the header, and the controls under it move down by what it grew.
    grid_->set_grid_font("courier", 9.75, false);
    const int rowpx = grid_->row_rect(1).height();
    const int headpx = grid_->row_rect(0).height();
    // Header, 25 rows and 4 pixels to spare. With rows and header 18 pixels high and 15 twips to a
    // pixel, 18 + 450 + 4 = 472 pixels make 7080 twips, 825 more than 6255, so the lower controls
    // move down by 825.
    const int needed = pixels_to_twips(headpx + 25 * rowpx + 4);
    if (needed > grid_height) {
        const int delta = needed - grid_height;
        for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w == grid_ || w == vsb_) continue;
            const QRect r = twipsrect(w);
            // The limit is 360 + 6255 - 600 = 6015 twips: the top buttons at 0 and the contractor
            // list at 1320 stay, while the field prompt at 6810 and the button rows below it move.
            if (r.top() > grid_top + grid_height - 600) settwipsrect(w, r.left(), r.top() + delta, r.width(), r.height());
        }
        settwipsrect(grid_, grid_left, grid_top, grid_width, needed);
        settwipsrect(vsb_, grid_left + grid_width, grid_top, vsb_width, needed);
        resize(width(), height() + twips_to_pixels(delta));
    }

    // Must come last, as it measures the controls moved above and needs the grid and the scroll
    // bar to exist.
    Form_Load();
}

frmJobmaster::~frmJobmaster() {
    restorepointer();
    // Another jobs screen may have been opened before this one is destroyed; its pointer must not
    // be wiped.
    if (current == this) current = nullptr;
}

frmJobmaster* loadedjobmaster() { return current; }

QRect frmJobmaster::twipsrect(QWidget* w) const {
    const QRect g = w->geometry();
    return QRect(pixels_to_twips(g.left()), pixels_to_twips(g.top()), pixels_to_twips(g.width()),
                 pixels_to_twips(g.height()));
}

// Width and height are kept to at least one pixel, even when the twips round down to 0.
void frmJobmaster::settwipsrect(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(twips_to_pixels(static_cast<int>(std::lround(left))), twips_to_pixels(static_cast<int>(std::lround(top))),
                   std::max(1, twips_to_pixels(static_cast<int>(std::lround(width)))),
                   std::max(1, twips_to_pixels(static_cast<int>(std::lround(height)))));
}

void frmJobmaster::hourglass() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++pointers_;
}

void frmJobmaster::restorepointer() {
    // Override cursors form a stack shared by the whole application, so exactly as many are taken
    // off as hourglass() put on; a wait cursor set elsewhere stays.
    for (; pointers_ > 0; --pointers_) QApplication::restoreOverrideCursor();
}

void frmJobmaster::focusgrid() {
    // While the form is still hidden this does nothing; showEvent calls it again once the screen
    // is up.
    if (isVisible()) grid_->set_focus();
}

// --- Load ------------------------------------------------------------------------------------

void frmJobmaster::Form_Load() {
    zzzsetvalueforxor25lines();
    zfrmadjustforxor25lines();
    // Stays true until setnewmasmode clears it. While it is true, that method neither saves nor
    // reads the list, which is loaded further down here.
    formloading = true;

    const bool est = app.estimatingmode;
    button("cmdEzentry")->hide();
    button("cmdProductionreport")->setVisible(app.barlistingmode);
    button("cmdVYXprogram")->setVisible(est && cfg.sitecode101);
    // This button and the one above it overlap, at 2840 and 2880 twips from the left, so the two
    // conditions are exact opposites and one of them shows.
    button("cmdImportmergedatdetfiles")->setVisible(!(est && cfg.sitecode101));
    if (est) {
        notestimatingscreen = false;
        for (const char* b : {"cmdJobselectedrelstotalchart", "cmdJobandrelstofromfloppyorzip", "cmdOrderreport"})
            button(b)->hide();
        button("cmdDeletejobs")->setText(QStringLiteral("Delete Jobs"));
        button("cmdProdversusestcomparisonreport")->setText(QStringLiteral("Sort Phone#"));
        button("cmdMenubutton")->setText(QStringLiteral("Estimate List"));
    } else {
        notestimatingscreen = true;
        // Captions follow the mode, so an object name does not tell what the user reads:
        // cmdSavejobs is a release report button outside estimating.
        button("cmdSavejobs")->setText(QStringLiteral("Rel Report"));
        button("cmdDeletejobs")->setText(QStringLiteral("Unit Pricing"));
        button("cmdProdversusestcomparisonreport")->setText(QStringLiteral("Fab vs.Est"));
    }
    button("cmdArchivejobstoorfromdatadrive")->setEnabled(isblank(cfg.chosendatadrive));

    // Geometry in twips: the remembered size and place, else the whole screen; the grid as wide
    // as the screen less 345; the form no wider and no taller than its controls need.
    const QRect scr = screen_twips();
    // Zero or less counts as not remembered. A window last closed at a left of -120 twips
    // therefore opens at 0.
    double fw = jobscreen.jobscreenwidth > 0 ? jobscreen.jobscreenwidth : scr.width();
    double fh = jobscreen.jobscreenheight > 0 ? jobscreen.jobscreenheight : scr.height();
    const double fl = jobscreen.jobscreenleft > 0 ? jobscreen.jobscreenleft : 0;
    const double ft = jobscreen.jobscreentop > 0 ? jobscreen.jobscreentop : 0;
    QRect g = twipsrect(grid_);
    const double gw = scr.width() - 345;
    settwipsrect(grid_, g.left(), g.top(), gw, g.height());
    // Narrows the form only when it is clearly too wide. On a screen of 28800 twips the grid gets
    // 28455, and 28455 * 1.05 + 240 is about 30118; a remembered width of 33000 gives a ratio of
    // 0.91 and is cut to 30118, while 28800 gives 1.05 and stays.
    if ((gw * 1.05 + g.left()) / fw < 0.95) fw = gw * 1.05 + g.left();
    const QRect last = twipsrect(button("cmdTruncatejobmasemptylinesatend"));
    // That button stands in the lowest row, so the form ends 720 twips under it: with its top at
    // 8160 and a height of 255 the limit is 9135.
    if (last.top() + last.height() + 720 < fh) fh = last.top() + last.height() + 720;
    const QMargins m = frame_margins();
    place_frame(QRect(twips_to_pixels(static_cast<int>(fl)), twips_to_pixels(static_cast<int>(ft)),
                      twips_to_pixels(static_cast<int>(fw)),
                      twips_to_pixels(static_cast<int>(fh)) + m.top() + m.bottom()));

    // Has to run before setnewmasmode, which fills the grid from jobarray and skips its own read
    // during the load.
    loadjobarray();
    // loadjobarray has already copied the list into basejobs, so lines erased here are a
    // difference from that base.
    if (cfg.eraseduplicates) erasedupjoblines(jobarray);
    if (cfg.copyvalidfiles) copyvaliddatdetfiles();
    int n = lastusedjobline(jobarray);
    resetarraytotallines(n);

    setnewmasmode();
    zactivateindex(Zlastjobline(""), Leftmostcolpermode());
    pauseseconds(0.03f);
    clearallfilelocks();
    Locunlocjobmasterscreen();
    // Comes after Locunlocjobmasterscreen so that the read-only lock has the last word over it.
    if (cfg.readonlymode) {
        button("cmdEzentry")->hide();
        // Hidden only when estimating, because in the other mode the same button is the release
        // report, which read-only users keep.
        if (est) button("cmdSavejobs")->hide();
        button("cmdDeletejobs")->hide();
        button("cmdTruncatejobmasemptylinesatend")->setEnabled(false);
        button("cmdImportmergedatdetfiles")->setEnabled(false);
        button("cmdJobandrelstofromfloppyorzip")->setEnabled(false);
        Locunloczgrid(true);
    }
    callcontractorlistinit();
    // The presence of the file is enough; its content is not read.
    if (fileexists(cfg.systemfolder + "tlvmodlk.txt")) button("cmdModify")->setEnabled(false);
    // With this preference on, the remembered sort is not applied either, and the lines stay in
    // the order they were read.
    if (cfg.parmline508) {
        for (const char* b : {"Command1", "Command2", "Command3", "Command4"}) button(b)->setEnabled(false);
    } else if (jobscreen.jobsortcode > 0) {
        // Sorting moves the lines, so the job is remembered by its number, not its index, and
        // looked up again afterwards to put the cursor back on it.
        const std::string job = trimvalue(jobarray[static_cast<std::size_t>(Zlastjobline(""))].Jobnumber);
        switch (jobscreen.jobsortcode) {
        case 1: command1clicksub(1); break;
        case 2: command2clicksub(2); break;
        case 31:
        case 32: command3clicksub(jobscreen.jobsortcode); break;
        case 41:
        case 42: command4clicksub(jobscreen.jobsortcode); break;
        default: break;
        }
        zactivateindex(Zlastjobline(job), Leftmostcolpermode());
    }
}

void frmJobmaster::loadjobarray() {
    jobarray.assign(2, jobline{});
    // A job master that does not exist yet (a new installation) is one empty job line; the
    // loader's quit question is for a file that is there and cannot be read. The store says
    // whether it holds the file: with the zip store on it may live only in its archive.
    joblistunread = false;
    if (EDBinuse() || datafileexists(jobmasfilepath(cfg.datadrive))) readjobarray();
    if (jobarray.size() < 2) jobarray.resize(2);
    // A fresh installation's job master is held as not there yet.
    if (!joblistunread && !EDBinuse()) heldjobs.take(jobmasfilepath(cfg.datadrive));
    // Needed where readjobarray was not called: the base is then the one empty line. After a
    // failed read the base stays empty.
    if (!joblistunread) basejobs = jobarray;
}

void frmJobmaster::readjobarray() {
    jobarray.assign(2, jobline{});
    // The mark counts from the latest read, so removals from the list being replaced no longer
    // matter.
    jobsremoved = false;
    bool ok = true;
    // A damaged archive is said once, in the notice below.
    const store_result read = [&] {
        // The lambda limits the life of this object to the one read, so later reads are not
        // affected by it.
        const caller_says_read_failure saying;
        return fgetahjoblstfromdrive(jobarray, cfg.datadrive, ok);
    }();
    if (jobarray.size() < 2) jobarray.resize(2);
    // Without a failure the list was read: `ok` is false too for a fresh installation, whose
    // data folder holds no job master yet (no jobs).
    joblistunread = !read;
    // A held version and a base copy exist only for a list that was read. After a failure both are
    // dropped, so nothing from an earlier read is taken as the base of a save.
    if (read && !EDBinuse()) heldjobs.take(jobmasfilepath(cfg.datadrive));
    else heldjobs.release();
    basejobs = read ? jobarray : std::vector<jobline>{};
    if (read) return;
    // A list that could not be read is left empty by the loader; one its format does not hold
    // whole comes with its whole slots, which are shown.
    playerrorsound();
    msgbox("The job list could not be read" + (read.error.empty() ? std::string() : ": " + read.error) +
               ".\r\n\r\nIt is shown locked and is not saved, so the stored list stays as it is."
               "\r\n\r\nClose this screen and open it again once the job list can be read.",
           vbExclamation | vbOKOnly, "Job Master");
    Locunloczgrid(true);
}

void frmJobmaster::setnewmasmode() {
    // A list that was not saved stays on the screen: it is not read over.
    if (!formloading && !savejoblstorsay()) return;
    textbox("txtJobRelInfo")
        ->setText(app.estimatingmode ? QStringLiteral("The Estimating Joblist file contains all job info relevant to an ESTIMATE.")
                                     : QStringLiteral("The JOBMASTER file contains all information relevant to each job."));
    // The first load has already filled jobarray; on later calls the list is read here, after the
    // save above succeeded.
    if (!formloading) {
        loadjobarray();
        int n = lastusedjobline(jobarray);
        resetarraytotallines(n);
    }
    formloading = false;
    remapcols = 39;
    rmNTOcolnoset();
    if (cfg.remapallowed) {
        const remap_screen screen = app.estimatingmode ? remap_screen::estimating : remap_screen::jobs;
        const text_table table = activeremaptable(screen);
        // A table that differs from the standard one marks the arrangement as custom, and the
        // column mapping is built again from it. A standard table is taken over only while no
        // custom one is in force, and remapcustom is not cleared here.
        if (table != standardremaptable(screen)) {
            remaparray = table;
            remapcustom = true;
            rmNTOcolnoset();
        } else if (!remapcustom) {
            remaparray = table;
        }
    }
    setupgrid();
    // setupgrid has run since readjobarray locked the grid, so the lock is put on once more for a
    // list that could not be read.
    if (joblistunread) Locunloczgrid(true);
    zfrmjobmasteradjustvsbCurrenttopindex(true);
    showjoblinepage(1);
    zactivaterowcol(1, Leftmostcolpermode());
    grid_->set_frozen_cols(2);
}

// --- Geometry ----------------------------------------------------------------------------------

void frmJobmaster::resizeEvent(QResizeEvent* e) {
    form::resizeEvent(e);
    Form_Resize();
}

// The false tells the adjustment that this is a resize and not the load done in setnewmasmode.
void frmJobmaster::Form_Resize() { zfrmjobmasteradjustvsbCurrenttopindex(false); }

void frmJobmaster::showEvent(QShowEvent* e) {
    form::showEvent(e);
    focusgrid();
}

// --- Keys ---------------------------------------------------------------------------------------

bool frmJobmaster::Form_KeyDown(int keycode, int /*shift*/) {
    if (keycode != vk_f1) return false;
    // F1 arrives here by two ways: from keyPressEvent when the form gets the key, and from
    // grid_events::on_key_down when the grid has it.
    run_command([this] { cmdmenubutton_Click(); });
    return true;
}

void frmJobmaster::keyPressEvent(QKeyEvent* e) {
    if (Form_KeyDown(vk_from_qt(e->key(), e->modifiers()), shift_state(e->modifiers()))) {
        e->accept();
        return;
    }
    form::keyPressEvent(e);
}

void frmJobmaster::grid_events::on_key_down(spreadgrid&, int& keycode, int shift) {
    if (f.Form_KeyDown(keycode, shift)) {
        // The key is cleared as used up, and zgrid_KeyDown does not see it.
        keycode = 0;
        return;
    }
    f.zgrid_KeyDown(keycode, shift);
}

// --- Closing --------------------------------------------------------------------------------------

void frmJobmaster::Form_QueryUnload(bool& cancel) {
    // A disabled screen refuses to close before anything is stored, asked or saved.
    if (!isEnabled()) {
        cancel = true;
        return;
    }
    // Taken before the questions, so size and place are remembered even when the close is then
    // cancelled. The frame is measured, not just the inside of the window.
    const QRect fr = frameGeometry();
    jobscreen.jobscreenwidth = pixels_to_twips(fr.width());
    jobscreen.jobscreenheight = pixels_to_twips(fr.height());
    jobscreen.jobscreentop = pixels_to_twips(fr.top());
    jobscreen.jobscreenleft = pixels_to_twips(fr.left());
    // When the system ends the program nothing is asked: the list is saved as it is. Going on
    // to a job's releases or estimate, the command asked already: the warning comes once.
    const bool goingon = gotorelsonexit || gotobarlstonexit;
    cancel = !app.systemending && !goingon && Lineswithbadszorlencancel();
    // The list is saved also when the screen stays; one that was not saved is left only when
    // the user says so.
    if (cancel) {
        // The screen stays whatever the save returns, so a failure is only reported and does not
        // change `cancel`.
        if (!savejoblst()) saynotsaved("The job list", savefailure, "Job Master");
    } else {
        // Both calls return true when the screen may be left, hence the negation. With job master
        // locks in use, the first also gives up the lock, but keeps it if the user stays.
        cancel = cfg.locksjobmas ? !Locsavethenunlocjobmasmaybe() : !savejoblstorleave();
        if (cancel) {
            // Staying: no hand-over to another screen, and a screen hidden for it comes back.
            gotorelsonexit = gotobarlstonexit = false;
            if (!isVisible()) show();
        }
    }
    // Waits while the screen is disabled, in steps of 0.01 seconds and at most 100000 of them,
    // about 1000 seconds, and then goes on regardless.
    for (int i = 0; i < 100000 && !isEnabled(); ++i) pauseseconds(0.01f);
}

void frmJobmaster::closeEvent(QCloseEvent* e) {
    // Once the checks have passed, a further close event goes straight through without asking or
    // saving again.
    if (unloaded_) {
        form::closeEvent(e);
        return;
    }
    bool cancel = false;
    Form_QueryUnload(cancel);
    if (cancel) {
        e->ignore();
        return;
    }
    // Set before the unload starts, so that a close event raised while the form is being hidden
    // takes the short way above.
    unloaded_ = true;
    form::closeEvent(e);
    Form_Unload();
}

void frmJobmaster::Form_Unload() {
    hourglass();
    // Copied because the queued function runs after this form may be deleted; it captures these
    // two values and never `this`.
    const bool tobarlst = gotobarlstonexit, torels = gotorelsonexit;
    hide();
    restorepointer();
    // Cleared now, ahead of the destructor, so that loadedjobmaster() no longer returns a screen
    // that is closing.
    if (current == this) current = nullptr;
    // When the system ends the program no screen comes next.
    if (app.systemending) return;
    // The next screen is shown once this one is gone. A screen that is not there yet says so;
    // the job it was to receive is then free again and the jobs screen comes back.
    QTimer::singleShot(0, qApp, [tobarlst, torels] {
        if (tobarlst || torels) {
            // The estimate's list screen is loaded for the job just made current, then shown.
            const bool shown =
                tobarlst ? (formshowtargets().showbarlst ? (loadshowbarlst(), true) : false) : showrelmaster();
            if (shown) return;
            if (tobarlst && !formshowtargets().showbarlst)
                msgbox("The Bar-list screen is not available in this version of Talvern yet.", vbInformation, "Talvern");
            if (cfg.locksjobmas) Locrelfilenow(false, trimvalue(curjobline.Jobnumber));
            show_frmJobmaster();
            return;
        }
        // Neither flag set means a plain exit, which leads back to the main menu.
        backtomainmenu();
    });
}

// --- Show ---------------------------------------------------------------------------------------

void show_frmJobmaster() {
    // No owner keeps this pointer: the form deletes itself when its close is accepted, and other
    // code finds it through loadedjobmaster().
    auto* f = new frmJobmaster;
    f->show();
    f->activateWindow();
}

} // namespace tlv
