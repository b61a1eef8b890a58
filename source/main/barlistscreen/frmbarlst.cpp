// The bar-list screen: controls, opening, activation, closing, saving, revert, the grid's
// columns, the layout for 25 to 50 rows, the top buttons and the caption.
#include "barlistscreen/frmbarlst.h"

#include "barlist/fcnlines.h"
#include "barlist/linefigures.h"
#include "barlist/barlistcreate.h"
#include "barlist/gridsupport.h"
#include "barlist/linecompare.h"
#include "barlistscreen/barlstbackup.h"
#include "barlistscreen/barlstcells.h"
#include "barlistscreen/barlstcolumns.h"
#include "barlistscreen/barlstlinks.h"
#include "barlistscreen/cadcallout.h"
#include "barlistscreen/lineprocessor.h"
#include "blockops/insertfile.h"
#include "common/barsize.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/lengthconv.h"
#include "common/prompts.h"
#include "common/readonlynotice.h"
#include "common/text.h"
#include "common/wait.h"
#include "convert/precastdb.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/clock.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"
#include "records/jobline.h"
#include "releases/frmrelselect.h"
#include "sql/edbconnect.h"
#include "store/barlistfile.h"
#include "store/fileaccess.h"
#include "store/fileformat.h"
#include "store/filelocks.h"
#include "store/jobtotals.h"
#include "store/webclient.h"
#include "store/macrofile.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/releasefile.h"
#include "store/retry.h"
#include "store/shapefile.h"
#include "store/shapetable.h"
#include "store/sqltwin.h"
#include "store/stocklap.h"
#include "store/wholefile.h"
#include "weights/chartfigures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace tlv {

// Indexed by currentmodenumber, 1 to 3, and held in twips. formloadsub takes a value of zero or
// less as nothing stored, and Form_QueryUnload fills the entries when the screen is left.
std::array<double, 4> barlstscreenwidth{}, barlstscreenheight{}, barlstscreentop{}, barlstscreenleft{};
std::int16_t cadcalloutstart = 0, cadcalloutend = 0;
bool barlstlocked = false;

namespace {

// Initialising this constant registers the lambda, which puts the globals above back to their
// starting values. A new global of this kind needs its line here too, or it would keep its value
// across a reset.
const bool screen_reset = register_state_reset([] {
    barlstscreenwidth = {};
    barlstscreenheight = {};
    barlstscreentop = {};
    barlstscreenleft = {};
    cadcalloutstart = cadcalloutend = 0;
    barlstlocked = false;
});

using k = control_kind;

// Design geometry, twips.
constexpr int form_width = 11895, form_height = 8535;
// The grid ends at 210 + 7455 = 7665 twips and the scroll bar at 480 + 6975 = 7455. The layout
// code tells the controls below the grid from those above it by comparing their tops with the
// grid's bottom.
constexpr int grid_left = 75, grid_top = 210, grid_width = 11835, grid_height = 7455;
constexpr int vsb_left = 0, vsb_top = 480, vsb_width = 255, vsb_height = 6975;

// Each entry gives name, kind, caption, left, top, width and height in twips. The layout methods
// walk this table and look the widgets up by name. The grid, its scroll bar and the comment boxes
// are not in it, so those methods move them separately.
const control_spec controls[] = {
    {"cmdExit", k::command_button, "ESC to Exit", 85, 0, 1100, 225},
    {"cmdEntrytips", k::command_button, "Entry Tips", 1235, 0, 1100, 225},
    {"cmdBarlistingordetailing", k::command_button, "BarlistingorDet", 2385, 0, 1100, 225},
    {"cmdAccessoriesonoroff", k::command_button, "Accessoriesonoroff", 3535, 0, 1100, 225},
    {"cmdVertdimsonoroff", k::command_button, "Vert Dims ON", 4685, 0, 1100, 225},
    {"cmdMaterialsfile", k::command_button, "Materials File", 5835, 0, 1100, 225},
    {"cmdSetup", k::command_button, "Setup Menu", 6985, 0, 1100, 225},
    {"cmdAutocadcall", k::command_button, "Autocad Call", 8135, 0, 1100, 225},
    {"cmdLenmode", k::command_button, "Length Mode", 9285, 0, 1100, 225},
    {"cmdRecuttingonoroff", k::command_button, "Recuttingonoroff", 9290, 0, 1100, 195},
    {"cmdMatlistonoff", k::command_button, "Mat List ON", 10435, 0, 1100, 225},
    {"FieldPrompt", k::text_box, "Field Prompt", 75, 7690, 7350, 300},
    {"txtJobRelInfo", k::text_box, "Release Info", 75, 8020, 7350, 300},
    {"cmdRecutalllines", k::command_button, "Apply Recut Rule to EVERY Line", 10440, 960, 1335, 855},
    {"cmdRecutallbutRorIlines", k::command_button, "Apply Recut Rule Except for R and I lines", 10440, 2400, 1335, 855},
    {"cmdConvert", k::command_button, "Convert", 7520, 7700, 800, 420},
    {"cmdSavefile", k::command_button, "Save ", 8380, 7700, 800, 420},
    {"cmdMenubuttons", k::command_button, "Tag/ List", 9240, 7700, 800, 420},
    {"cmdMiscmenu", k::command_button, "Menu", 10100, 7700, 800, 420},
    {"cmdTotalweight", k::command_button, "Total Wt", 10960, 7700, 850, 420},
    {"txtWhichline", k::text_box, "total lines", 7520, 8160, 2400, 300},
    {"txtDDE", k::text_box, "txtDDE", 10000, 8160, 600, 300},
    {"imgBendpic", k::picture_box, "", 4255, 7670, 2565, 950},
    {"lstFunctioncodes", k::list_box, "", 5760, 720, 6135, 6300},
    {"lstMats", k::list_box, "", 1680, 840, 1215, 450},
};

// Red is in the lowest byte, so 0x0000FF gives pure red. The button-face value is no colour of its
// own and is taken from the current palette.
QColor qcolour(colourvalue v) {
    if (v == colour_buttonface) return QApplication::palette().color(QPalette::Button);
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

double screenwidthtwips() { return pixels_to_twips(available_area().width()); }
double screenheighttwips() { return pixels_to_twips(available_area().height()); }

struct twiprect {
    double left, top, width, height;
};

twiprect twipsof(const QWidget* w) {
    const QRect g = w->geometry();
    return {double(pixels_to_twips(g.x())), double(pixels_to_twips(g.y())), double(pixels_to_twips(g.width())),
            double(pixels_to_twips(g.height()))};
}

// Width and height are kept to at least one pixel. Positions are rounded to whole pixels, so
// twipsof may read back a slightly different number of twips than was set here.
void settwips(QWidget* w, const twiprect& r) {
    w->setGeometry(twips_to_pixels(int(std::lround(r.left))), twips_to_pixels(int(std::lround(r.top))),
                   std::max(1, twips_to_pixels(int(std::lround(r.width)))),
                   std::max(1, twips_to_pixels(int(std::lround(r.height)))));
}

void setvisible(QWidget* w, bool on) {
    if (w) w->setVisible(on);
}

// Element 0 of the array is no line, so the search starts at 1.
bool anyline_tagged(const std::vector<barline>& lines) {
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (sametext(lines[i].fab, "T")) return true;
    return false;
}

} // namespace

// The grid, the scroll bar and the fixed properties are made here once. Everything that depends on
// the list, the mode or the number of rows waits for formloadsub, so the 25 rows given to the grid
// are only a start.
frmBarlst::frmBarlst() : form("frmBarlst", "Barlist Screen", form_width, form_height, controls) {
    // The object has to outlive its closing, because closeEvent queues Form_Terminate on it for
    // after the event.
    setAttribute(Qt::WA_DeleteOnClose, false);
    grid_ = new spreadgrid(this, 25, barlst_columns);
    grid_->setObjectName(QStringLiteral("zgrid"));
    grid_->set_listener(&events_);
    grid_->setGeometry(twips_to_pixels(grid_left), twips_to_pixels(grid_top), twips_to_pixels(grid_width),
                       twips_to_pixels(grid_height));
    vsb_ = new QScrollBar(Qt::Vertical, this);
    vsb_->setObjectName(QStringLiteral("vsbCurrenttopindex"));
    vsb_->setGeometry(twips_to_pixels(vsb_left), twips_to_pixels(vsb_top), twips_to_pixels(vsb_width),
                      twips_to_pixels(vsb_height));
    vsb_->setRange(1, 1);
    vsb_->setFocusPolicy(Qt::NoFocus);
    // A changed scroll value runs vsbCurrenttopindex_Change, whoever changed it. That is why
    // formloadsub blocks the bar's signals while it sets the value back to 1.
    connect(vsb_, &QScrollBar::valueChanged, this, [this](int) { vsbCurrenttopindex_Change(); });
    scrolledcursor.attach(*vsb_, *grid_);
    textbox("txtWhichline")->setEnabled(false);
    textbox("txtDDE")->setVisible(false);
    textbox("FieldPrompt")->setReadOnly(true);
    textbox("txtJobRelInfo")->setReadOnly(true);
    textbox("FieldPrompt")->setFocusPolicy(Qt::NoFocus);
    textbox("txtJobRelInfo")->setFocusPolicy(Qt::NoFocus);
    picture("imgBendpic")->setVisible(false);
    lstFunctioncodes()->setVisible(false);
    lstFunctioncodes()->setSelectionMode(QAbstractItemView::MultiSelection);
    // Both the list and its viewport are filtered because Qt sends keys to the list widget and
    // mouse events to the viewport. lstMats takes no focus, so for it the viewport is enough.
    lstFunctioncodes()->installEventFilter(this);
    lstFunctioncodes()->viewport()->installEventFilter(this);
    QFont courier(QStringLiteral("Courier"));
    courier.setPointSizeF(9.75);
    lstMats()->setFont(courier);
    lstMats()->setVisible(false);
    lstMats()->viewport()->installEventFilter(this);
    lstMats()->setFocusPolicy(Qt::NoFocus);
    // Slot 0 is a null placeholder, so the box of grid row r is found at index r.
    comments_.resize(1, nullptr);
    set_cancel_button("cmdExit");
    wirebuttons();
}

frmBarlst::~frmBarlst() = default;

// Each name here must be spelled as in the controls table, since the name is the only tie between
// a button and its handler.
void frmBarlst::wirebuttons() {
    on_click("cmdExit", [this] { cmdExit_Click(); });
    on_click("cmdEntrytips", [this] { cmdEntrytips_Click(); });
    on_click("cmdBarlistingordetailing", [this] { cmdBarlistingordetailing_Click(); });
    on_click("cmdAccessoriesonoroff", [this] { cmdAccessoriesonoroff_Click(); });
    on_click("cmdVertdimsonoroff", [this] { cmdVertdimsonoroff_Click(); });
    on_click("cmdMaterialsfile", [this] { cmdMaterialsfile_Click(); });
    on_click("cmdSetup", [this] { cmdSetup_Click(); });
    on_click("cmdAutocadcall", [this] { cmdAutocadcall_Click(); });
    on_click("cmdLenmode", [this] { cmdLenmode_Click(); });
    on_click("cmdRecuttingonoroff", [this] { cmdRecuttingonoroff_Click(); });
    on_click("cmdMatlistonoff", [this] { cmdMatlistonoff_Click(); });
    on_click("cmdRecutalllines", [this] { cmdRecutalllines_Click(); });
    on_click("cmdRecutallbutRorIlines", [this] { cmdRecutallbutRorIlines_Click(); });
    on_click("cmdConvert", [this] { cmdConvert_Click(); });
    on_click("cmdSavefile", [this] { cmdSavefile_Click(); });
    on_click("cmdMenubuttons", [this] { cmdMenubuttons_Click(); });
    on_click("cmdMiscmenu", [this] { cmdMiscmenu_Click(); });
    on_click("cmdTotalweight", [this] { cmdTotalweight_Click(); });
}

void frmBarlst::notyet(const std::string& what) {
    msgbox(what + " is not available in this version of Talvern yet.", vbInformation, "Talvern");
}

// Any one of these conditions makes the list read-only. Saving, reverting, replacing text and the
// import offers test this method, so a new reason for refusing changes belongs here, with its text
// in listreadonlynotice.
bool frmBarlst::listreadonly() const {
    return cfg.readonlymode || (EDBinuse() && !userrights.ALLOWDATAENTRY) || barlstlocked || taggedlistlocked ||
           loadfailed;
}

// The first cause that applies is the one told. The failed-load cases come first, the narrow ones
// before the general one: an empty path means a refused name, and a filled figurenotshown means a
// figure too wide for its cell. An empty result means the list may be changed.
std::string frmBarlst::listreadonlynotice() const {
    if (loadfailed && barlistpath.empty())
        return readonlynotice("the release's name makes no file name, so this list cannot be saved.");
    if (loadfailed && !figurenotshown.empty())
        return readonlynotice("a figure of the list cannot be shown whole in its cell (" + figurenotshown +
                              "), so what is shown is never saved over it.");
    if (loadfailed) return readonlynotice("the list could not be read, so what is shown is never saved over it.");
    if (cfg.readonlymode) return readonlymodenotice();
    if (EDBinuse() && !userrights.ALLOWDATAENTRY) return accountrightnotice("enter data");
    if (barlstlocked) return readonlynotice("a list opened from the Invoice screen is only viewed there.");
    if (taggedlistlocked)
        return readonlynotice("the list has tagged lines, and such a list is not changed (setup preference line 528).");
    return {};
}

// ---- opening ---------------------------------------------------------------------------------

void frmBarlst::Form_Load() {
    lastsavetime = clock().now();
    formloadsub();
}

// Only missing boxes are made. With one slot and 25 rows it makes boxes 1 to 25, a second call
// makes none, and a rise to 30 rows adds 26 to 30. The window is their parent, so Qt deletes them
// with it.
void frmBarlst::buildcomments() {
    for (int r = static_cast<int>(comments_.size()); r <= linesperpage; ++r) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtComment%1").arg(r));
        box->setFrame(false);
        box->setMaxLength(50);
        box->setVisible(false);
        box->installEventFilter(this);
        box->raise();
        comments_.push_back(box);
    }
}

// Row 0 and rows beyond the last box give nullptr, so a caller has to test the result before using
// it.
QLineEdit* frmBarlst::txtComment(int row) {
    if (row < 1 || row >= static_cast<int>(comments_.size())) return nullptr;
    return comments_[static_cast<std::size_t>(row)];
}

// Opens the list in a fixed order: row count and layout, window place, path and backup, then
// reading, the grid and the first page. The wait cursor is taken off around the questions asked
// here. Qt stacks override cursors, so each set needs its restore.
void frmBarlst::formloadsub() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The number of rows has to be known first, because buildcomments makes one box for each row.
    zzzsetvalueforxor25lines();
    buildcomments();
    // The table is cut back to element 0 before the custom shapes are read, so shapes from a list
    // opened earlier do not stay in it.
    shapetable.assign(1, shaperec{});
    fgetcustomshapes(shapetable);
    fgetmacrosfile(trimvalue(curjobline.Jobnumber));
    setvisible(button("cmdLenmode"), !cfg.hidelenmode);
    // Each opening starts in the plain mode. setupgrid reads these flags for colours and visible
    // columns, and savebarlst refuses to write while the reversed length mode is on.
    recuttingmode = accessoriesmode = reversedlengthmode = false;
    setvisible(button("cmdRecutalllines"), false);
    setvisible(button("cmdRecutallbutRorIlines"), false);
    setunitsfromjob();
    zfrmbarlstadjustforxor25lines();
    jobstocklapfile = fileexists(stklapfilepath(curjobline.Jobnumber.str()));
    std::string caption = "Talvern Barlist Screen - " + ucase(modename()) + " MODE - " + unitsdescription();
    if (barlstlocked) caption += "    {arrived from Invoice Screen}";
    set_caption(captionaddmacro(caption));

    // Window geometry: the size and place stored for the mode, else the whole screen.
    if (isMinimized() || isMaximized()) showNormal();
    const int m = currentmodenumber();
    double w = screenwidthtwips(), h = 9100 + gridgrowth, l = 0, t = 0;
    // A size stored for the mode wins. With none stored, the width is the screen's; the height
    // stays 9100 twips plus gridgrowth for 25 rows and becomes the whole screen for any other
    // count, since more rows need the room.
    if (m >= 1 && m <= 3) {
        w = barlstscreenwidth[m] > 0 ? barlstscreenwidth[m] : screenwidthtwips();
        if (barlstscreenheight[m] > 0) h = barlstscreenheight[m];
        else if (linesperpage != 25) h = screenheighttwips();
        l = barlstscreenleft[m] > 0 ? barlstscreenleft[m] : 0;
        t = barlstscreentop[m] > 0 ? barlstscreentop[m] : 0;
    }
    const QRect avail = available_area();
    // Stored places are relative to the available area, so its origin is added here.
    // Form_QueryUnload subtracts the same origin when it stores them.
    place_frame(QRect(avail.x() + twips_to_pixels(int(l)), avail.y() + twips_to_pixels(int(t)),
                      twips_to_pixels(int(w)), twips_to_pixels(int(h))));
    // The grid ends inside the window: on a window narrower than the screen its last columns
    // would lie beyond the window's edge, where the cursor could go but no one could see.
    twiprect g = twipsof(grid_);
    // 165 twips are left free on the right. A window of 12000 twips gives a grid of 11835, as long
    // as the screen is at least that wide.
    g.width = std::min(screenwidthtwips(), w) - 165;
    settwips(grid_, g);

    button("cmdMenubuttons")->setText(app.estimatingmode ? "Prc/Lst" : app.barlistingmode ? "Tag/Lst" : "Det.Lst");
    // A release name that makes no path (refused by the name check, which said why) opens
    // the list read-only: there is no file to read, and nothing may be saved.
    barlistpath = ucase(barlistfilepath(trimvalue(currelline.Releasenumber)));
    const bool pathrefused = barlistpath.empty();
    if (!pathrefused) backupmaybe(barlistpath);

    // Creating from the other file is offered only when lists are kept in files and this one is
    // missing. In detailing mode the .DAT of the same name is looked for, in barlisting mode the
    // .DET. With neither there, no question is asked and the read below decides what is shown.
    if (!pathrefused && !EDBinuse() && !fileexists(barlistpath)) {
        const std::string dat = replaceall(barlistpath, ".DET", ".DAT");
        const std::string det = replaceall(barlistpath, ".DAT", ".DET");
        std::string question;
        if (app.detailingmode && fileexists(dat))
            question = "Detailing File Not Found, but the Barlist File Exists. Create from Barlist?";
        else if (app.barlistingmode && fileexists(det))
            question = "Barlist File Not Found, but the Detailing File Exists. Create from Detailing File?";
        if (!question.empty()) {
            QApplication::restoreOverrideCursor();
            const int answer = msgbox(question, vbYesNo + vbQuestion, "File Not Found");
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // The answer Yes creates nothing while the list is read-only.
            if (answer == vbYes && !listreadonly()) {
                if (app.detailingmode) copyfileapi(dat, barlistpath, false);
                else barlistcreationallowed(barlistpath);
            }
        }
    }
    textbox("txtJobRelInfo")->setText(ansi_to_qstring(Jobrelinfoline()));
    setjobroundflag(curjobline);

    // Each pass reads the list from the store again. A second pass happens only after an import
    // brought lines in; the list is then no longer one empty line, so the offer is not repeated
    // unless it still is.
    for (bool again = true; again;) {
        again = false;
        // Lines count from 1 and element 0 is unused, so two elements mean a list with one empty
        // line. The code keeps the array at two elements or more, and methods may use barlines[1]
        // without a test.
        barlines.assign(2, barline{});
        clearbarline(barlines[1]);
        const store_result read = pathrefused ? store_result{} : fgetahbarlst(barlistpath, barlines);
        const std::string notshown = read.ok && !pathrefused ? figuresnotshown() : std::string();
        // Any of the three causes makes listreadonly true and so stops every later savebarlst. The
        // list is held for the check before saving only when it was loaded whole.
        loadfailed = pathrefused || !read.ok || !notshown.empty();
        holdlist(!loadfailed);
        if (!read.ok) {
            playerrorsound();
            msgbox("The bar list " + barlistpath + " could not be read: " + read.error +
                       "\r\n\r\nIt is shown read-only, so that it is not saved over.",
                   vbOKOnly + vbExclamation, "Bar List");
        }
        if (barlines.size() < 2) barlines.assign(2, barline{});
        // A multiplier of 0 counts as none, the same as 1. A single line with 2 is enough to set
        // the flag, which setmodevisible hands on when the visible columns are chosen.
        multfieldhasvalues = false;
        for (std::size_t i = 1; i < barlines.size(); ++i)
            if (barlines[i].estmult != 0 && barlines[i].estmult != 1) multfieldhasvalues = true;
        // A list that could not be read is no new list: nothing is imported into it.
        const bool newlist = !loadfailed && linecount() == 1 && isblank(barlines[1].szgr);
        if (cfg.parmline302 && app.detailingmode && newlist) {
            importprecastdb(currelline, barlines);
            updatejobmastotalsforcurrel();
        }
        if (cfg.parmline208 && app.barlistingmode && newlist) {
            const std::string n = trimvalue(filenamenodat(barlistpath));
            const std::string shp = cfg.importpath + n + ".shp";
            const std::string old = earlierproductdrive() + "\\Orvanel\\DATA\\" + n + ".DAT";
            if (fileexists(shp) || fileexists(old)) insertfileatlinexold(*this, n, 1, true);
        }
        // Lines after the last used one are dropped before the lines are numbered, so the
        // numbering and the first page show the real length of the list.
        std::int32_t last = lastusedbarline(barlines);
        resetarraytotallines(last);
        renumberlines();
        if ((cfg.parmline528 || app.custswitch25) && app.barlistingmode && anyline_tagged(barlines))
            taggedlistlocked = true;
        // The order matters. setupgrid sets the font and the number of rows, fitgridtorows
        // measures the row height that results, and the scroll bar is then placed beside the final
        // grid. The tagged lock is set before this, because setupgrid ends by locking a read-only
        // list.
        setupgrid();
        fitgridtorows();
        zfrmbarlstadjustvsbCurrenttopindex(true);
        setvisible(button("cmdBarlistingordetailing"), !app.estimatingmode);
        if (!app.estimatingmode) gobarlistdetailcaptionset();
        lstFunctioncodes()->setVisible(false);
        // Without the block, going back to 1 from another value would run the scroll handler
        // before the page is drawn.
        vsb_->blockSignals(true);
        vsb_->setValue(1);
        vsb_->blockSignals(false);
        showbarlinepage(1);
        activeline = 0; // a list opened: no line has been stood on yet
        zactivaterowcol(1, Leftmostcolpermode());
        QApplication::restoreOverrideCursor();
        QApplication::setOverrideCursor(Qt::WaitCursor);

        // The master mark import offer for an empty new list.
        if (cfg.parmline100 && !app.estimatingmode && linecount() == 1 && isemptybarline(barlines[1]) &&
            countjobreleases(trimvalue(curjobline.Jobnumber)) >= 2 && !cfg.sitecode101 && !listreadonly()) {
            // The offer needs at least two releases in the job, as there must be another one to
            // import from, and a list that may be changed.
            QApplication::restoreOverrideCursor();
            const std::string question = "Import All Bent Mark lines (or All Barlines) from selected " +
                                         std::string(app.detailingmode ? "Detailing" : "Barlist") +
                                         " releases contained in Job " + trimvalue(curjobline.Jobnumber);
            const int answer = msgbox(question, vbYesNo + vbQuestion + vbRoadQuestion,
                                      "Talvern Master Mark System  >>  " + std::string("  New File: ") +
                                          filenamenodat(barlistpath));
            QApplication::setOverrideCursor(Qt::WaitCursor);
            if (answer == vbYes) {
                // The release selection works through shared relselect variables. They are reset
                // first, then filled with title, job and options, and read again when the window
                // returns.
                resetrelselect();
                relselectrel = trimvalue(currelline.Releasenumber);
                relselectcaption = "Master Mark System: For " + relselectrel +
                                   ", Select Releases from which to Import Marks (or All Barlines)";
                relselectjob = trimvalue(curjobline.Jobnumber);
                relselectallbarlines = true;
                relselectallchosen = false;
                QApplication::restoreOverrideCursor();
                show_frmRelselect();
                QApplication::setOverrideCursor(Qt::WaitCursor);
                relselectallbarlines = false;
                bool imported = false;
                // A count of -1 means that no selection was made, and nothing is imported.
                // Otherwise relselectallchosen tells whether all bar lines or only the bent marks
                // were asked for.
                if (relselectcount != -1) barlstlinks().importallbentlines(*this, relselectallchosen, imported);
                relselectallchosen = false;
                again = imported; // the list is loaded again and the offer checked again
            }
        }
    }
    QApplication::restoreOverrideCursor();
}

// Built from barlistpath, so it is right only after formloadsub has set the path. The material
// usage is left out in estimating mode.
std::string frmBarlst::Jobrelinfoline() const {
    std::string t = ucase(filenamenodat(barlistpath)) + " - " + trimvalue(curjobline.Jobname) + " - " +
                    trimvalue(curjobline.customer);
    if (!app.estimatingmode) t += " - " + trimvalue(currelline.Materialusage);
    return t;
}

// Called for each activation of the window, but its work is done once. The job's own stock and lap
// file is read when there is one, otherwise the company's. The caption follows last, because
// captionaddmacro names that file only when jobstocklapfile is set.
void frmBarlst::Form_Activate() {
    if (activated) return;
    activated = true;
    formclosing = false;
    jobstocklapfile = false;
    const std::string job = curjobline.Jobnumber.str();
    if (fileexists(stklapfilepath(job))) {
        fgetstklapfile(0, job);
        jobstocklapfile = true;
    } else {
        fgetstklapfile(curjobline.companyindex, "");
    }
    // Switching recutting mode at opening comes with the recutting commands.
    set_caption(captionaddmacro(caption()));
}

// ---- closing ---------------------------------------------------------------------------------

void frmBarlst::Form_QueryUnload(bool& cancel, int unloadmode) {
    // The list written on leaving and the job's and release's weights are one save for the
    // job-tracking service.
    const web_save save;
    // Every refusal to leave goes through this helper. It gives the focus back, to the grid when
    // nullptr is passed, and clears formclosing, without which the screen would stay open while
    // still marked as closing.
    auto cancelclose = [&](const std::function<void()>& focus) {
        cancel = true;
        focus ? focus() : grid_->set_focus();
        formclosing = false;
    };
    // This path returns before any question and before the window place is stored, and it leaves
    // cancel false, so the program's end is not held up here.
    if (unloadmode >= 2) {
        // The system ends the program: the list is saved without a question (a save that
        // fails is only logged, nobody is there to answer), and the end that asked closes the
        // other windows and ends the program.
        playerrorsound();
        playerrorsound();
        // What is being typed is saved with the rest: the cell's editor, the function inputs.
        zgrid().commitpendingedit();
        keepfcninputsattheend();
        // savebarlst also returns false when there was nothing it may write, as for a read-only
        // list. Only a reason in savefailure marks a save that went wrong.
        if (!savebarlst(true) && !savefailure.empty())
            leaveunsaved("The list " + barlistpath, savefailure, "the list", "Bar List Not Saved");
        return;
    }
    formclosing = true;
    const std::string detpath = replaceall(barlistpath, ".DAT", ".DET");
    const std::string datpath = replaceall(barlistpath, ".DET", ".DAT");
    // This has to come before the save below, because savebarlst returns at once while the
    // reversed length mode is on.
    reversedlengthmode = false; // leaving the reversed length mode
    if (lstFunctioncodes()->isVisible()) {
        playerrorsound();
        msgbox("Before leaving this screen, Please leave the detailing function code list", vbOKOnly,
               "Exiting Barlist Screen");
        cancelclose([this] { lstFunctioncodes()->setFocus(); });
        return;
    }
    // The function inputs of a detailing line are being typed: the box over them is no leaving
    // of the inputs, and the typing goes on where it was.
    if (zgridfcn().isVisible()) {
        playerrorsound();
        // The flag is up only while the message stands, so the inputs losing focus to the box can
        // be told from the user leaving them.
        refusingclose = true;
        msgbox("Before leaving this screen, Please leave the detailing function code", vbOKOnly,
               "Exiting Barlist Screen");
        refusingclose = false;
        cancelclose([this] { zgridfcn().set_focus(); });
        return;
    }
    // The weight warning may keep the user on the screen. It is skipped for a list that is only
    // viewed from the Invoice screen.
    if (!barlstlocked) {
        const heavy_answer heavy = warnreltooheavy(barlines, true);
        if (heavy.cancel) {
            cancelclose(nullptr);
            return;
        }
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A save still running (its pauses let this close in) is waited for; the save itself is
    // whole when it returns, so nothing else is waited for.
    for (int i = 0; savinginprogress && i < 200; ++i) pauseseconds(0.05f);
    // The result is not looked at here. A failure is recognised below by the text in savefailure
    // together with a list that is not read-only, because a read-only list is rightly not written.
    savebarlst(true);
    // Waits at most 200 times 0.05 seconds, about 10 seconds in all, so a save that does not end
    // cannot hold the window for good.
    for (int i = 0; savinginprogress && i < 200; ++i) pauseseconds(0.05f);
    QApplication::restoreOverrideCursor();
    // A list whose save failed is left only when the user chooses to drop what was typed.
    if (!savefailure.empty() && !listreadonly() &&
        !leaveunsaved("The list", savefailure, "the list", "Bar List Not Saved")) {
        cancelclose(nullptr);
        return;
    }

    // Leaving the detailing screen may make the production bar list again from the detailing file.
    // The list was saved above, so the production list is made from what the user last typed.
    if (app.detailingmode && !listreadonly()) {
        int style = vbYesNoCancel + vbQuestion;
        const std::string def = ucase(trimvalue(cfg.updatebarlistdefault));
        // Without a choice on the preference line the default is No: it leaves the screen and
        // changes no file (Cancel as default kept the user there on both Return and Esc).
        style += def == "Y" ? vbDefaultButton1 : vbDefaultButton2;
        // With updatebarlistnoask on, this question and the plain questions below are answered Yes
        // without being shown. The warnings about a longer production list and about tagged lines
        // are still given.
        const int first = cfg.updatebarlistnoask
                              ? int(vbYes)
                              : msgbox("If you changed the Detailing File, you SHOULD UPDATE the Production Barlist!!\r\n"
                                       "Update Production Barlist?",
                                       style, "Exiting Detailing Screen");
        if (first == vbCancel) {
            cancelclose(nullptr);
            return;
        }
        if (first == vbYes) {
            int answer = vbNo;
            const std::string title = "Exiting Detailing Screen";
            // A production list of 40 lines against a detailing list of 35 would lose lines when
            // made again, so this case is tested first and No is the default.
            if (fileexists(datpath) && barlistlinecount(datpath) > barlistlinecount(barlistpath)) {
                answer = msgbox("WARNING: Barlist File Has More Lines Than the Detailing File!\r\n"
                                "Suggest you answer --NO-- to recreating Barlist from Detailing file, and investigate!",
                                vbYesNoCancel + vbCritical + vbDefaultButton2, title);
            } else if (fileexists(datpath)) {
                std::vector<barline> prod(2);
                // A production list that cannot be read (or not whole) is never made again over.
                const store_result prodread = fgetahbarlst(datpath, prod);
                bool ts = false;
                for (std::size_t i = 1; i < prod.size(); ++i)
                    if (sametext(prod[i].fab, "T") || sametext(prod[i].fab, "S")) ts = true;
                // The cases go from strictest to mildest: unreadable, protected by preference,
                // tagged, plain. A box with only an OK button answers vbOK, which is neither Yes
                // nor Cancel, so the list is left alone and the screen still closes.
                if (!prodread) {
                    playerrorsound();
                    answer = msgbox("The Barlist File " + datpath + " could not be read: " + prodread.error +
                                        "\r\n\r\nBARLIST UPDATE NOT ALLOWED!!!",
                                    vbOKOnly + vbExclamation, title);
                } else if (ts && cfg.protecttaggedbarlist) {
                    playerrorsound();
                    answer = msgbox("Barlist File Found, but one or more lines has T or S.\r\n\r\n"
                                    "Per your Talvern Setup Preference on line 247,\r\n\r\nBARLIST UPDATE NOT ALLOWED!!!",
                                    vbOKOnly + vbExclamation, title);
                } else if (ts && cfg.parmline528) {
                    answer = msgbox("Barlist File Found, but one or more lines has T or S.\r\n\r\nBARLIST UPDATE NOT ALLOWED!!!",
                                    vbOKOnly + vbExclamation, title);
                } else if (ts) {
                    // No as the default: the tagged list is kept and the screen is left.
                    answer = msgbox("Barlist File Found, but one or more lines has T or S.\r\nUpdate Barlist from Detailing File?",
                                    vbYesNoCancel + vbExclamation + vbDefaultButton2, title);
                } else {
                    answer = cfg.updatebarlistnoask
                                 ? int(vbYes)
                                 : msgbox("Barlist File Found, no line has T or S. Update Barlist from Detailing File?",
                                          vbYesNoCancel + vbQuestion, title);
                }
            } else {
                answer = cfg.updatebarlistnoask
                             ? int(vbYes)
                             : msgbox("Barlist File Not Found. Create Barlist from Detailing File?", vbYesNoCancel + vbQuestion,
                                      title);
            }
            // Cancel keeps the user on the screen, although the detailing list has already been
            // saved by now. Any other answer goes on with the closing.
            if (answer == vbCancel) {
                cancelclose(nullptr);
                return;
            }
            if (answer == vbYes) {
                barlistcreationallowed(datpath);
            } else {
                playerrorsound();
                msgbox("NOT UPDATING BARLIST!!!", vbOKOnly, title);
            }
        }
    }
    (void)detpath;
    // The outer frame is measured because place_frame sets the outer frame at the next opening.
    // Storing the inner size would make the window shrink each time.
    const int m = currentmodenumber();
    if (m >= 1 && m <= 3) {
        const QRect f = frameGeometry();
        const QRect avail = available_area();
        barlstscreenwidth[m] = pixels_to_twips(f.width());
        barlstscreenheight[m] = pixels_to_twips(f.height());
        barlstscreentop[m] = pixels_to_twips(f.y() - avail.y());
        barlstscreenleft[m] = pixels_to_twips(f.x() - avail.x());
    }
    cadcalloutstart = cadcalloutend = 0;
    calloutfirstline = calloutlastline = 0;
    // Nothing cancels the closing from here on. The window is disabled so that no key or click
    // reaches it while the totals are written and until it is gone.
    unloadingscreen = fcninputsdone = true;
    setEnabled(false);
    // An estimate updates the job's line, the other modes update the release's totals. A list
    // viewed from the Invoice screen changes no totals.
    if (app.estimatingmode) {
        updatejoblinefrombarlst(false);
        if (cfg.locksjobmas) Locrelfilenow(false, trimvalue(curjobline.Jobnumber));
    } else if (!barlstlocked) {
        updatejobmastotalsforcurrel();
    }
}

// Every way of closing the window comes through here. Once closed_ is set, a further close event
// passes straight to the base class, so the questions and the save are not run twice.
void frmBarlst::closeEvent(QCloseEvent* e) {
    if (closed_) {
        form::closeEvent(e);
        return;
    }
    bool cancel = false;
    const int mode = unloadmode();
    // What is typed from the closing key on is the window's that comes back, whichever way the
    // screen is closed.
    if (mode < 2) keys_for_next_window(this);
    Form_QueryUnload(cancel, mode);
    if (cancel) {
        e->ignore();
        return;
    }
    // Form_Terminate is queued with no delay instead of being called, so it runs from the event
    // loop after this close event is done.
    closed_ = true;
    form::closeEvent(e);
    // When the system ends the program no screen comes back.
    if (mode < 2) QTimer::singleShot(0, this, [this] { Form_Terminate(); });
}

// on_return runs once, however often this is reached. The cursor call removes one wait cursor left
// over, and Qt ignores it when there is none.
void frmBarlst::Form_Terminate() {
    if (terminated_) return;
    terminated_ = true;
    if (on_return) on_return();
    QApplication::restoreOverrideCursor();
}

// Passes false so that the grid is not narrowed again at each resize. The comment boxes are placed
// after the scroll bar.
void frmBarlst::Form_Resize() {
    zfrmbarlstadjustvsbCurrenttopindex(false);
    placecommentboxes();
}

void frmBarlst::resizeEvent(QResizeEvent* e) {
    form::resizeEvent(e);
    Form_Resize();
}

void frmBarlst::showEvent(QShowEvent* e) {
    form::showEvent(e);
    // The grid lays out its rows once it is shown: the comment boxes follow after that.
    QTimer::singleShot(0, this, [this] { placecommentboxes(); });
}

// Form_Activate runs before the base class handles the event, and its own flag makes later
// activations cheap.
bool frmBarlst::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return form::event(e);
}

// ---- saving ----------------------------------------------------------------------------------

bool frmBarlst::savebarlst(bool final) {
    // A refusal here leaves savefailure as it was, so a false result alone does not tell a caller
    // that writing failed.
    if (reversedlengthmode || listreadonly()) return false;
    // A save that arrives while one runs (its pauses let events in) leaves that one alone.
    if (savinginprogress) return false;
    auto trace = [](const char* step) {
        if (cfg.debugtrace) msgbox(step, vbOKOnly, "");
    };
    trace("a1");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // From here every way out has to clear this flag and take off the wait cursor, as the two
    // returns below do. A flag left standing would turn away every later save.
    savinginprogress = true;
    // Only a final save cuts off the unused lines at the end. Any other save leaves the array as
    // long as it is while the user works in it.
    if (final) {
        std::int32_t last = lastusedbarline(barlines);
        resetarraytotallines(last);
        trace("a2");
    }
    // The backup is refreshed before the file is replaced, so it still holds the last
    // longer state; the replace itself is atomic, so a shortened list leaves no old tail.
    backupmaybe(barlistpath);
    bool ok = false;
    savefailure.clear();
    // A list another workstation saved since this screen read it is not written over unasked.
    if (!EDBinuse()) {
        // The wait cursor is lifted because the check may have to ask the user. If it does not
        // pass, the file is left alone and the reason goes to savefailure.
        QApplication::restoreOverrideCursor();
        const store_result same = checkbeforesave(heldlist, "the bar list " + trimvalue(currelline.Releasenumber));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (!same) {
            savefailure = same.error;
            QApplication::restoreOverrideCursor();
            savinginprogress = false;
            return false;
        }
    }
    const held_save ownsave;
    // A refused save is said once, by this screen.
    const edb_caller_says_failure saying;
    // The SQL store is tried once, and a write that reports an error is not tried again here. Only
    // a file that was written but came out too short goes round once more, up to save_size_tries.
    for (int tries = 1;; ++tries) {
        trace("a6");
        const store_result written = fputahbarlstwithheader(barlistpath, barlines);
        if (EDBinuse()) {
            ok = written.ok;
            if (!ok) savefailure = written.error.empty() ? "the SQL store did not take the lines" : written.error;
            break;
        }
        trace("a7");
        // A write that failed was tried by the store's retry policy already: its reason is
        // said once by the caller (no quit question inside a save).
        if (!written.ok) {
            savefailure = written.error.empty() ? "File error " + barlistpath : written.error;
            break;
        }
        pauseseconds(0.01f);
        // The smallest believable size is 500 bytes a line plus 3000, so a list of 120 lines must
        // give at least 63000 bytes. The 64-bit constant keeps the product from overflowing. A
        // size that cannot be read counts as 0.
        const std::int64_t want = 500LL * linecount() + 3000;
        // Measured without the read quit question: no quit is offered inside a save.
        if (cfg.workcopyfiles || file_length(barlistpath).value_or(0) >= want) {
            ok = true;
            break;
        }
        if (tries >= save_size_tries) {
            savefailure = "File error " + barlistpath + ": the file is shorter than the list";
            break;
        }
        pauseseconds(0.2f);
    }
    // The held state is renewed only after a good write, so the next check before saving compares
    // with what this screen wrote itself.
    if (ok) heldlist.saved();
    QApplication::restoreOverrideCursor();
    savinginprogress = false;
    return ok;
}

// A list is held only when it was read whole from a file. In every other case an earlier hold is
// given up, so the check before saving does not compare with a file that is not on the screen.
void frmBarlst::holdlist(bool read) {
    if (read && !EDBinuse() && !barlistpath.empty()) heldlist.take(barlistpath);
    else heldlist.release();
}

// A line holding a figure its cell cannot show (a quantity of 2147483647, a length past the
// cell's width) would be shown blank or cut and saved as shown: the list is said and opened
// read-only, and no writer writes into its file until it reads whole. "" when every figure
// shows whole.
std::string frmBarlst::figuresnotshown() {
    // The text is kept in figurenotshown, where listreadonlynotice picks it up. This method does
    // not set loadfailed itself, so both callers do that when the result is not empty.
    const std::string why = barlistfigurenotshown(barlines, app.imperialmode);
    figurenotshown = why;
    if (why.empty()) return why;
    notereadfailed(barlistpath, "it holds a figure its cells cannot show, " + why, true);
    playerrorsound();
    msgbox("The bar list " + barlistpath + " holds a figure its cells cannot show whole: " + why +
               ".\r\n\r\nIt is shown read-only, so that it is not saved over.",
           vbOKOnly + vbExclamation, "Bar List");
    return why;
}

// Reads the same file again while the screen is open. A clean read renews the hold; a failed read,
// or a figure that does not fit its cell, makes the list read-only. loadfailed is not cleared
// here, so a list once locked this way stays locked.
void frmBarlst::reloadbarlines() {
    const store_result read = fgetahbarlstwithheader(barlistpath, barlines);
    if (barlines.size() < 2) barlines.assign(2, barline{});
    if (read && !figuresnotshown().empty()) {
        holdlist(false);
        loadfailed = true;
        // setupgrid is not run on this path, so the grid and the buttons have to be locked from
        // here.
        readonlylockgridmaybe();
        return;
    }
    holdlist(read.ok);
    if (read) return;
    loadfailed = true;
    playerrorsound();
    msgbox("The bar list " + barlistpath + " could not be read again: " + read.error +
               "\r\n\r\nIt is shown read-only, so that it is not saved over.",
           vbOKOnly + vbExclamation, "Bar List");
    readonlylockgridmaybe();
}

// The backup is first copied over the file, then read into a separate array, and only then do the
// lines on the screen change. Whichever step fails, the lines the user sees are still there and
// can be saved.
void frmBarlst::Reverttobackupfile() {
    const std::string backup = barlstbackuppath(barlistpath);
    const std::string title = "Revert to Backup File";
    if (listreadonly()) {
        playerrorsound();
        msgbox("This list is read-only: it cannot be reverted to its backup file.", vbOKOnly + vbExclamation, title);
        return;
    }
    if (!fileexists(backup)) {
        msgbox(backup + ": Backup File Not Found", vbOKOnly, "");
        pauseseconds(0.02f);
        return;
    }
    const std::string asktitle = "Revert to Backup File with" + msgnumber(barlistlinecount(backup)) + " Lines - Careful!";
    // The second question is asked only after Yes to the first, and both have No as default, so
    // pressing Return twice cannot discard the list.
    if (msgbox("Are you SURE", vbYesNo + vbQuestion + vbDefaultButton2, asktitle) != vbYes ||
        msgbox("Are you SURE you are SURE", vbYesNo + vbQuestion + vbDefaultButton2, asktitle) != vbYes) {
        pauseseconds(0.02f);
        return;
    }
    // Every line is replaced: no key typed ahead or on after the answer was typed for them.
    keys_typed_ahead_for_moved_lines();
    if (!copyfileapi(backup, barlistpath, false)) {
        playerrorsound();
        msgbox("The backup file " + backup + " could not be copied over " + barlistpath +
                   ".\r\n\r\nThe list was not reverted: its lines are kept as they are.",
               vbOKOnly + vbExclamation, title);
        pauseseconds(0.02f);
        return;
    }
    pauseseconds(0.02f);
    // Reading into fresh and not into barlines keeps the screen's lines when the read fails.
    std::vector<barline> fresh(2);
    const store_result read = fgetahbarlst(barlistpath, fresh);
    if (!read.ok) {
        playerrorsound();
        msgbox("The reverted file " + barlistpath + " could not be read: " + read.error +
                   "\r\n\r\nThe lines on the screen are kept; save them to write them back.",
               vbOKOnly + vbExclamation, title);
        pauseseconds(0.02f);
        return;
    }
    barlines = std::move(fresh);
    if (barlines.size() < 2) barlines.assign(2, barline{});
    // The copy has changed the file, so the hold is taken anew. With the old one, the next save
    // would find a file that differs from the one it knew.
    holdlist(true);
    pauseseconds(0.02f);
    // The same steps as at opening: find the multipliers, cut the unused end, number the lines and
    // draw the page. The user stays on the page where the revert was asked for.
    multfieldhasvalues = false;
    for (std::size_t i = 1; i < barlines.size(); ++i)
        if (barlines[i].estmult != 0 && barlines[i].estmult != 1) multfieldhasvalues = true;
    std::int32_t last = lastusedbarline(barlines);
    resetarraytotallines(last);
    renumberlines();
    showbarlinepage(top());
    pauseseconds(0.02f);
}

// ---- columns ---------------------------------------------------------------------------------

void frmBarlst::setupgrid() {
    // Drawing is off until the end, so the many changes appear at once. A new early return would
    // have to switch it on again.
    spreadgrid& g = *grid_;
    g.set_redraw(false);
    g.set_grid_font("courier", 12, false);
    g.set_edit_mode(edit_mode::replace);
    g.set_home_end_move_cursor(true);
    if (app.estimatingmode) {
        // In estimating mode the window is made wider when the screen allows it. With totalwtleft
        // at 10960 the screen must exceed 13700 twips, and the window becomes 10960 + 4752 = 15712
        // plus parmline588 inches of 1440 twips each.
        if (0.8 * screenwidthtwips() > totalwtleft) {
            const double w = totalwtleft + 4752 + cfg.parmline588 * 1440;
            resize(twips_to_pixels(int(w)), height());
            // After the window's new width the grid may reach past the right edge, so it is cut
            // back to leave 165 twips free.
            if (g.geometry().right() >= width() - twips_to_pixels(165))
                g.resize(std::max(1, width() - twips_to_pixels(165) - g.x()), g.height());
            g.set_frozen_cols(22);
        } else {
            g.set_frozen_cols(18);
        }
    } else {
        g.set_frozen_cols(22);
    }
    g.set_enter_move(enter_move::across);
    fillcolumnprompts(columnprompts);
    g.set_outside_colour(qcolour(colour_buttonface));
    g.set_scroll_bar(false);
    g.set_maxcols(barlst_columns);
    // The row count has to be known before the block below is built, or the colours and locks
    // would miss rows.
    zzzsetvalueforxor25lines();
    g.set_maxrows(linesperpage);
    const grid_block all{1, 1, linesperpage, barlst_columns};
    if (accessoriesmode) {
        g.set_back_colour(all, QColor(0, 255, 255));
        g.set_text_colour(all, QColor(0, 0, 0));
        g.set_locked_text_colour(all, QColor(0, 0, 0));
    } else {
        g.set_back_colour(all, qcolour(gridrowcolor()));
        g.set_text_colour(all, qcolour(gridforecolor()));
        g.set_locked_text_colour(all, qcolour(gridenteredcolor()));
    }
    grid_block bordered = all;
    if (recuttingmode) {
        // A block is first row, first column, last row, last column. In recutting mode only
        // columns 41 to 43 get these colours and the border.
        bordered = {1, 41, linesperpage, 43};
        g.set_back_colour(bordered, QColor(0, 255, 255));
        g.set_text_colour(bordered, QColor(0, 0, 0));
        g.set_locked_text_colour(bordered, QColor(0, 255, 0));
    }
    g.set_border(bordered, cfg.gridrowcolourmode ? QColor(80, 80, 80) : QColor(0, 0, 0));
    // Everything is unlocked and the notice emptied first, because a block keeps its locks from an
    // earlier setup. The loop then locks single columns, and readonlylockgridmaybe at the end may
    // lock all of them again.
    g.set_locked(all, false);
    g.set_readonly_notice("");
    for (const barlst_column& c : barlstcolumnsettings(accessoriesmode)) {
        g.set_col_align(c.column, c.right ? cell_align::right : cell_align::left);
        g.set_col_width(c.column, c.width);
        g.set_max_length(c.column, c.limit);
        g.set_locked(grid_block::column(c.column), c.locked);
        g.set_text(0, c.column, c.heading);
    }
    setmodevisible();
    // The frozen columns leave room for the widest scrolling one, or the cursor would go into
    // columns beyond the grid's edge.
    const int room = g.width() - (g.full_width() - g.cols_pixels(1, g.maxcols()));
    // Frozen columns are given up one at a time until they and the widest scrolling column fit.
    // With room for 800 pixels, 700 frozen and a widest of 120, the sum of 820 is too much and the
    // last frozen column starts to scroll.
    for (;;) {
        const int frozen = g.frozen_cols();
        const int widest = [&] {
            int most = 0;
            for (int c = frozen + 1; c <= g.maxcols(); ++c) most = std::max(most, g.cols_pixels(c, c));
            return most;
        }();
        if (frozen <= 0 || g.cols_pixels(1, frozen) + widest <= room) break;
        g.set_frozen_cols(frozen - 1);
        // frozen still holds the old count, which is the number of the column just released, so
        // the scrolling part begins with that column.
        g.setleftcol(frozen);
    }
    g.set_redraw(true);
    Topbuttonsset();
    // Last, so that neither the column settings nor the button texts above undo the lock.
    readonlylockgridmaybe();
}

// The array starts from what is visible now, so a column that setmodevisiblecolumns does not
// decide keeps its state. It has 44 places for columns 0 to barlst_columns, and a higher column
// count needs a larger array.
void frmBarlst::setmodevisible() {
    std::array<bool, 44> shown{};
    for (int c = 0; c <= barlst_columns; ++c) shown[static_cast<std::size_t>(c)] = !grid_->col_hidden(c);
    setmodevisiblecolumns(shown, accessoriesmode, recuttingmode, multfieldhasvalues);
    for (int c = 0; c <= barlst_columns; ++c) {
        if (shown[static_cast<std::size_t>(c)]) zgridhidecolundo(c);
        else zgridhidecol(c);
    }
}

void frmBarlst::zgridhidecol(int column) { grid_->set_col_hidden(column, true); }
void frmBarlst::zgridhidecolundo(int column) { grid_->set_col_hidden(column, false); }

// This only locks. A list that may be changed returns at once, and unlocking is left to setupgrid.
// The buttons that would change or save the list are switched off with the cells.
void frmBarlst::readonlylockgridmaybe() {
    if (!listreadonly()) return;
    grid_->set_locked(grid_block{1, 1, grid_->maxrows(), grid_->maxcols()}, true);
    grid_->set_readonly_notice(listreadonlynotice());
    cfg.vertdims = false;
    button("cmdVertdimsonoroff")->setEnabled(false);
    // For a tagged list with custswitch25 the button stays in use under the name List; for other
    // read-only lists it is disabled.
    if (app.custswitch25 && taggedlistlocked) button("cmdMenubuttons")->setText("List");
    else button("cmdMenubuttons")->setEnabled(false);
    for (const char* name : {"cmdMiscmenu", "cmdSavefile", "cmdAutocadcall", "cmdBarlistingordetailing"})
        button(name)->setEnabled(false);
}

// ---- layout for 25 to 50 rows -----------------------------------------------------------------

void frmBarlst::zzzsetvalueforxor25lines() {
    // A stored count outside 1 to 50 is replaced by 25, so 0 and 60 both give 25 rows. The setting
    // itself is not changed.
    linesperpage = cfg.linesperbarlstscreen;
    if (linesperpage <= 0 || linesperpage > 50) linesperpage = 25;
}

void frmBarlst::zfrmbarlstadjustforxor25lines() {
    // Taken once, before any layout moves the button, because setupgrid works out the estimating
    // window's width from this first place.
    if (totalwtleft == 0) totalwtleft = static_cast<std::int32_t>(std::lround(twipsof(button("cmdTotalweight")).left));
    if (linesperpage <= 25) return;
    for (const control_spec& c : controls) {
        const std::string n = ucase(c.name);
        if (n.find("ZGRID") != std::string::npos || n.find("TXTCOMMENT") != std::string::npos) continue;
        if (QWidget* w = control(c.name)) w->setVisible(true);
    }
    for (const char* n : {"lstMats", "lstFunctioncodes", "cmdRecutalllines", "cmdRecutallbutRorIlines"})
        setvisible(control(n), false);
    // Later calls put back the window and grid sizes recorded by the first one, so the growth is
    // not worked out a second time.
    if (layoutrecorded) {
        const auto& r = recordedgeometry;
        resize(twips_to_pixels(int(r[0])), twips_to_pixels(int(r[1])));
        move(twips_to_pixels(int(r[2])), twips_to_pixels(int(r[3])));
        twiprect g = twipsof(grid_);
        g.top = r[4];
        g.width = r[5];
        g.height = r[6];
        settwips(grid_, g);
        return;
    }
    layoutrecorded = true;
    const double sw = screenwidthtwips(), sh = screenheighttwips();
    double ww = pixels_to_twips(width()), wh = pixels_to_twips(height()), wl = 0, wt = 0;
    twiprect g = twipsof(grid_);
    const double r = ww / sw;
    int n = linesperpage;
    // A window that already takes nine tenths of the screen's width gets the whole screen, and its
    // grid is not stretched here. Only a smaller window has its grid grown for the extra rows.
    if (r >= 0.9f) {
        ww = sw;
        wh = sh;
    } else {
        ww *= 1.1;
        bool changed = false;
        for (;;) {
            // The design grid holds 26 rows, 25 lines and the heading, so each further line adds
            // one 26th of its height. For 40 lines and 7455 twips that is 7455 * 0.994 * 15 / 26,
            // about 4275 twips.
            gridgrowth = n <= 25 ? 0 : g.height * 0.994 * (n - 25) / 26;
            if (wh + gridgrowth < sh || n <= 25) break;
            // Steps down to the next lower multiple of five, 43 to 40 and 40 to 35, until the
            // window fits the screen. At 25 the growth is zero and the loop ends.
            n = ((n - 1) / 5) * 5;
            changed = true;
        }
        if (changed) {
            // The lower count holds after the next start too; on a failed save (said) the
            // stored count stays, and this screen shows the rows that fit.
            const int stored = cfg.linesperbarlstscreen;
            cfg.linesperbarlstscreen = n;
            if (saveparmlines({555}, [n] { parmslines.setvalue(555, std::to_string(n)); })) {
                getparms();
                zzzsetvalueforxor25lines();
            } else {
                cfg.linesperbarlstscreen = stored;
            }
            // Set whether or not the settings were saved, because the growth above was worked out
            // for n rows.
            linesperpage = n;
        }
        wh += gridgrowth;
        g.height += gridgrowth;
        wh *= 1.01;
        if (n == 25) wh *= 1.01;
        wl = sw - ww * 1.005;
        wt = sh - wh * 1.005;
        settwips(grid_, g);
        if (n > 25) {
            const int p = available_area().width();
            // g.height already contains the growth, so it is taken off to get the bottom the
            // controls were designed around.
            const double oldbottom = g.top + (g.height - gridgrowth);
            twiprect vr = twipsof(vsb_);
            vr.height += gridgrowth;
            settwips(vsb_, vr);
            for (const control_spec& c : controls) {
                QWidget* w = control(c.name);
                if (!w) continue;
                twiprect cr = twipsof(w);
                // Below the old grid by the design place too (7670 twips is a whole pixel only
                // as 7665, the grid's old bottom).
                if (cr.top > oldbottom || c.top > oldbottom) {
                    cr.top += gridgrowth;
                    if (p >= 1024) {
                        if (app.estimatingmode) {
                            if (cr.left > 200) cr.left = 800 + cr.left * 1.1;
                            cr.width *= 1.2;
                        } else if (cr.left > 200) {
                            // A button at 7520 moves to 1500 + 9024 = 10524 and widens from 800 to
                            // 960. The prompt boxes at 75 stay and widen from 7350 to 9555, ending
                            // at 9630, so they keep clear of it.
                            cr.left = 1500 + cr.left * 1.2;
                            cr.width *= 1.2;
                        } else {
                            cr.width *= 1.3;
                        }
                    }
                } else if (p >= 1024 && cr.top < g.top && ucase(c.name).rfind("CMD", 0) == 0) {
                    // The top row is stretched to match the wider window. With factor 1.4 the
                    // button at 1235 moves to 1729 and grows from 1100 to 1540. The first one, at
                    // 85, keeps its place and ends at 1625, still left of it.
                    const double f = app.estimatingmode ? 1.25 : 1.4;
                    const double lf = app.estimatingmode ? 1.2 : 1.4;
                    cr.width *= f;
                    if (cr.left > 100) cr.left *= lf;
                }
                settwips(w, cr);
            }
        }
    }
    tallgridheight = gridgrowth;
    resize(twips_to_pixels(int(ww)), twips_to_pixels(int(wh)));
    // The order is width, height, left and top of the window, then top, width and height of the
    // grid. The branch for later calls reads the values by these positions.
    recordedgeometry = {ww, wh, wl, wt, g.top, g.width, g.height};
}

void frmBarlst::fitgridtorows() {
    // The rows are as tall as the grid's font needs on this screen: when the page does not fit
    // the grid, the grid, the scroll bar and the controls below grow down by the difference,
    // as far as the screen allows.
    const int rowpixels = grid_->row_rect(1).height();
    // A height of zero means that the grid has no row to measure yet, and the layout is left as it
    // is.
    if (rowpixels <= 0) return;
    // One row more for the heading and 6 pixels to spare: rows of 20 pixels and 25 lines need 526,
    // so a grid of 497 pixels would have to grow by 29.
    const int needed = rowpixels * (linesperpage + 1) + 6;
    const QRect avail = available_area();
    const int room = avail.height() - frame_margins().top() - frame_margins().bottom() - height();
    const int delta = std::min(needed - grid_->height(), std::max(0, room + grid_->height()));
    if (delta <= 0) return;
    // The old bottom is noted before the grid grows, because the loop uses it to tell the controls
    // below the grid, which move down, from those above, which stay.
    const int oldbottom = grid_->geometry().bottom();
    for (const control_spec& c : controls) {
        QWidget* w = control(c.name);
        if (w && w->geometry().top() > oldbottom) w->move(w->x(), w->y() + delta);
    }
    grid_->resize(grid_->width(), grid_->height() + delta);
    vsb_->resize(vsb_->width(), vsb_->height() + delta);
    const int wanted = std::min(height() + delta, avail.height() - frame_margins().top() - frame_margins().bottom());
    if (wanted > height()) resize(width(), wanted);
}

// Places the bar at the grid's right edge, working from the present sizes, so it can be called
// after each resize. Only at opening, and not in estimating mode, is the grid first narrowed by
// 1.2 bar widths to make room.
void frmBarlst::zfrmbarlstadjustvsbCurrenttopindex(bool opening) {
    if (!grid_ || !vsb_) return;
    twiprect g = twipsof(grid_);
    twiprect v = twipsof(vsb_);
    const double ww = pixels_to_twips(width());
    if (opening && !app.estimatingmode) {
        g.width -= v.width * 1.2;
        settwips(grid_, g);
    }
    double x = g.left + g.width;
    // A bar that would start beyond the window is put two bar widths inside it. In estimating mode
    // it is 1.9 widths, shifted by parmline589 inches. The next line does the same against the
    // screen's edge.
    if (x > ww) x = app.estimatingmode ? ww - v.width * 1.9 + cfg.parmline589 * 1440 : ww - v.width * 2;
    if (v.width + x > screenwidthtwips()) x = screenwidthtwips() - v.width * 1.5;
    v.left = x;
    // The bar starts below the heading row and covers just the lines. A grid 7800 twips high with
    // 25 lines has rows of 300, so the bar begins 300 below the grid's top and is 7500 high.
    v.top = g.top + g.height / (linesperpage + 1);
    v.height = g.height * linesperpage / (linesperpage + 1);
    settwips(vsb_, v);
}

// ---- top buttons and caption -------------------------------------------------------------------

void frmBarlst::Topbuttonshide() {
    for (const char* n : {"cmdEntrytips", "cmdExit", "cmdBarlistingordetailing", "cmdAccessoriesonoroff", "cmdAutocadcall",
                          "cmdLenmode", "cmdMatlistonoff", "cmdVertdimsonoroff", "cmdMaterialsfile", "cmdSetup"})
        setvisible(button(n), false);
    // The recutting button is shown only where hidelenmode is on, so only then does it need
    // hiding.
    if (cfg.hidelenmode) setvisible(button("cmdRecuttingonoroff"), false);
}

void frmBarlst::Topbuttonsshow() {
    for (const char* n : {"cmdEntrytips", "cmdExit", "cmdMaterialsfile", "cmdSetup", "cmdLenmode", "cmdMatlistonoff"})
        setvisible(button(n), true);
    if (app.estimatingmode) {
        for (const char* n : {"cmdAccessoriesonoroff", "cmdRecuttingonoroff", "cmdVertdimsonoroff", "cmdAutocadcall"})
            setvisible(button(n), false);
    } else {
        for (const char* n : {"cmdAccessoriesonoroff", "cmdAutocadcall", "cmdVertdimsonoroff"}) setvisible(button(n), true);
        // Length Mode and Recutting lie on almost the same place, 9285 and 9290 twips from the
        // left, so only one of them may be visible. Barlisting with hidelenmode shows Recutting,
        // otherwise Length Mode is shown.
        if (app.barlistingmode && cfg.hidelenmode) {
            setvisible(button("cmdRecuttingonoroff"), true);
            setvisible(button("cmdLenmode"), false);
        } else {
            setvisible(button("cmdRecuttingonoroff"), false);
        }
    }
    setvisible(button("cmdBarlistingordetailing"), !app.estimatingmode);
    if (!app.estimatingmode) gobarlistdetailcaptionset();
}

// Sets texts and marks from the current modes and is to be called after one changes. Mat List and
// Dims name the present state, while the ACC and Recutting texts name what a click will do, so
// "ACC OFF" appears while accessories are on.
void frmBarlst::Topbuttonsset() {
    QPushButton* mat = button("cmdMatlistonoff");
    QPalette pal = mat->palette();
    pal.setColor(QPalette::Button, cfg.matliston ? QApplication::palette().color(QPalette::Highlight)
                                                 : QApplication::palette().color(QPalette::Button));
    mat->setPalette(pal);
    QFont f = mat->font();
    f.setUnderline(cfg.matliston);
    mat->setFont(f);
    mat->setText(cfg.matliston ? "Mat List ON" : "Mat List OFF");
    if (app.estimatingmode) {
        for (const char* n : {"cmdAccessoriesonoroff", "cmdRecuttingonoroff", "cmdVertdimsonoroff", "cmdAutocadcall"})
            setvisible(button(n), false);
        return;
    }
    QPushButton* acc = button("cmdAccessoriesonoroff");
    QFont af = acc->font();
    // Italic letters show that the list has accessory lines, even while they are not on view.
    af.setItalic(hasaccline);
    acc->setFont(af);
    acc->setText(accessoriesmode ? "ACC OFF" : "ACC ON");
    // Where switching is not allowed, vertical dimensions are forced in the settings themselves,
    // and the button below only shows that state.
    if (!cfg.dimsswitchallowed) cfg.vertdims = true;
    QPushButton* dims = button("cmdVertdimsonoroff");
    dims->setText(cfg.vertdims ? "Dims: VERT" : "Dims: HORZ");
    if (!cfg.dimsswitchallowed) dims->setEnabled(false);
    QPushButton* recut = button("cmdRecuttingonoroff");
    if (app.barlistingmode && cfg.hidelenmode) {
        recut->setVisible(true);
        recut->setText(recuttingmode ? "Recutting OFF" : "Recutting ON");
    } else {
        recut->setVisible(false);
    }
}

// The text names the mode that a click leads to. In barlisting mode italic letters show that a
// detailing file exists for this release, looked up on disk at each call.
void frmBarlst::gobarlistdetailcaptionset() {
    QPushButton* b = button("cmdBarlistingordetailing");
    QFont f = b->font();
    f.setItalic(app.barlistingmode && fileexists(replaceall(barlistpath, ".DAT", ".DET")));
    b->setFont(f);
    b->setText(app.detailingmode ? "Go Barlist" : "Go Detail");
}

// May be given a caption it has already worked on, as Form_Activate does. The old additions are
// taken out before the current ones are put in, so nothing appears twice.
std::string frmBarlst::captionaddmacro(std::string t) const {
    static const std::string alt = " - Alternate Bend Deducts";
    static const std::string macros = " - Macros File=";
    t = replaceall(t, alt, "");
    if (!app.estimatingmode && app.altbenddatafiles) {
        const auto at = t.find(macros);
        if (at != std::string::npos) t.insert(at, alt);
        else t += alt;
    }
    const auto at = t.find(macros);
    // Cuts from the macros part to the end, which also removes the stock and lap part, since that
    // is added after it. In barlisting mode neither is put back.
    if (at != std::string::npos) t.erase(at);
    if (app.barlistingmode) return t;
    t += macros + macrofilename;
    if (jobstocklapfile) t += " - Stock/Lap File=" + trimvalue(curjobline.Jobnumber);
    return t;
}

} // namespace tlv
