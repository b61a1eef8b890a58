// The bundling files editor.
#include "setup/frmbundling.h"
#include "setup/editorclose.h"

#include "common/readonlynotice.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/lengthtext.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/spreadgrid.h"
#include "printing/printscreen.h"
#include "store/bundling.h"
#include "store/deletefiles.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"
#include "store/sqltwin.h"
#include "store/wholefile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QResizeEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QShowEvent>

#include <array>
#include <vector>

namespace tlv {

namespace bundlingeditor {

using k = control_kind;

constexpr int gridrows = 18;
constexpr int gridcols = 18;
constexpr std::string_view filetitle = "Bundling File";

// The names here are the keys that on_click, list, option and label look up, so a renamed entry
// needs the same change in the calls below. The rectangle given for Text1 lasts only until
// placegrid moves it under the grid.
const std::array<control_spec, 8> controls = {{
    {"File1", k::list_box, "", 120, 120, 2400, 1560},
    {"Label1", k::label, "<<<  Click on a file name to the left, or create a new  file by clicking to the right >>>", 2700,
     120, 9000, 300},
    {"cmdCreateandeditnewbundling", k::command_button, "Create a New Bundling File for a Specific Job", 2700, 540, 4400,
     420},
    {"cmdDeleteafile", k::command_button, "Delete a Custom Bundling File", 7300, 540, 3200, 420},
    {"cmdPrintscreen", k::command_button, "Print Screen", 10700, 540, 1800, 420},
    {"Option1", k::option_button, "Split Tags evenly by quantity  (e.g. 70, 70)", 2700, 1080, 4400, 300},
    {"Option2", k::option_button, "Split Tags at Maximum Qty (e.g. 100, 40)", 7300, 1080, 4400, 300},
    {"Text1", k::label, "", 120, 9000, 14000, 1500},
}};

const char* const helptext =
    "A Bundling File determines the maximum pieces or lbs for a tagged bundle. 'default' is the the file used, unless a "
    "bundling file exists for the job you are tagging\n\n"
    "There are 4 categories; straight, bent, stirrups & ties, and standees. A bundle will be 'split' if either qty or "
    "lbs is exceeded - more than 1 tag will be printed\n\n"
    "Also, (optional) is up to 5 stock lengths per size. Tag quantity will be split at the stock bundle qty, when a "
    "stock length item needs to be 'split' (extra tags printed)\n\n"
    "Although this chart is for Imperial sizes, it applies to Imperial, Soft Metric, and Hard Metric sizes. "
    "Conversions will be automatically made.";

// True for columns 10, 12, 14, 16 and 18, whose entries are read as lengths. The odd columns from
// 9 to 17, and columns 1 to 8, are formatted as plain numbers instead.
bool lengthcolumn(int col) { return col >= 10 && col % 2 == 0; }

// A typed job number as a file name: refused when it could reach outside the folder, then a
// plain name without blanks cut to 8 characters; "" when refused or nothing is left.
std::string typedname(std::string_view answer) {
    const std::string t = ucase(trimvalue(answer));
    if (t.empty()) return {};
    // The check sees the answer before fixfilename and the cut, so a refused answer is never
    // turned into an acceptable one by the tidying. Because of the cut, two long job numbers that
    // share their first 8 characters name the same file.
    const auto safe = safe_file_name(ucase(answer));
    if (!safe || safe->empty()) return {};
    return leftchars(fixfilename(*safe), 8);
}

class events : public spreadgrid_listener {
  public:
    explicit events(frmBundling& f) : f_(f) {}
    void on_change(spreadgrid&, int col, int row) override { f_.vaSpread1_Change(col, row); }

  private:
    frmBundling& f_;
};

} // namespace bundlingeditor

frmBundling::frmBundling()
    : form("frmBundling", "Talvern - Bundling Files", 15360, 11520, bundlingeditor::controls) {
    grid_ = new spreadgrid(this, bundlingeditor::gridrows, bundlingeditor::gridcols);
    grid_->setObjectName(QStringLiteral("vaSpread1"));
    // The grid is handed a bare pointer, so events_ has to hold the listener for as long as the
    // grid may call it.
    events_ = std::make_shared<bundlingeditor::events>(*this);
    grid_->set_listener(events_.get());
    on_click("File1", [this] {
        if (QListWidgetItem* i = list("File1")->currentItem()) File1_Click(qstring_to_ansi(i->text()));
    });
    // Enter in the file list chooses the file, as a click does.
    connect(list("File1"), &QListWidget::itemActivated, this,
            [this](QListWidgetItem* i) { File1_Click(qstring_to_ansi(i->text())); });
    on_click("cmdCreateandeditnewbundling", [this] { cmdCreateandeditnewbundling_Click(); });
    on_click("cmdDeleteafile", [this] { cmdDeleteafile_Click(); });
    on_click("cmdPrintscreen", [this] { cmdPrintscreen_Click(); });
    on_click("Option1", [this] { Option1_Click(); });
    on_click("Option2", [this] { Option2_Click(); });
    // The unit modes are noted before Form_Load switches the program to imperial. Taken after it,
    // they would be the editor's own modes, and closeEvent would leave a metric job in imperial
    // units.
    savedimperialmode = app.imperialmode;
    savedmetricmode = app.metricmode;
    Form_Load();
}

frmBundling::~frmBundling() = default;

void frmBundling::Form_Load() {
    // This has to be settled before setupgrid, which locks the cells by it, and before the two
    // option buttons are enabled.
    viewonly = cfg.readonlymode || (EDBinuse() && !userrights.ALLOWSETUPPREF);
    // Stock lengths are feet-inches.
    app.imperialmode = true;
    app.metricmode = false;
    setupgrid();
    QLabel* help = label("Text1");
    help->setText(QString::fromLatin1(bundlingeditor::helptext));
    help->setEnabled(false);
    QFont mono(QStringLiteral("Courier"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSizeF(9.75);
    help->setFont(mono);
    makefolder(bundlingfolder());
    refreshfilelist();
    option(cfg.parmline17 ? "Option1" : "Option2")->setChecked(true);
    option("Option1")->setEnabled(!viewonly);
    option("Option2")->setEnabled(!viewonly);
    // Only the name is set here. The file itself is read by newfile when the window is first
    // shown, and until then loaded_ stays false.
    currentbundlingfile = "default";
}

void frmBundling::setupgrid() {
    spreadgrid& g = *grid_;
    g.set_redraw(false);
    g.set_grid_font("courier", 9.75, false);
    g.set_maxcols(bundlingeditor::gridcols);
    g.set_maxrows(bundlingeditor::gridrows);
    g.set_col_width(0, 8);
    g.set_scroll_bar(false);
    for (int c = 1; c <= bundlingeditor::gridcols; ++c) {
        g.set_text(0, c, bundlingcolumnheader(c));
        g.set_col_width(c, 10);
        g.set_max_length(c, 5);
    }
    for (int r = 1; r <= bundlingeditor::gridrows; ++r) g.set_text(r, 0, bundlingrowlabel(r));
    g.set_locked(grid_block::all(), viewonly);
    g.set_readonly_notice(viewonly ? viewonlynotice("change the setup files") : std::string());
    g.set_redraw(true);
    placegrid();
}

void frmBundling::refreshfilelist() {
    QListWidget* l = list("File1");
    l->clear();
    std::vector<std::string> names;
    listfiles(bundlingfolder() + "*", names);
    // Entry 0 of the listing is passed over, so the file names shown start at entry 1.
    for (std::size_t i = 1; i < names.size(); ++i)
        if (!names[i].empty()) l->addItem(ansi_to_qstring(names[i]));
}

void frmBundling::backtogrid() {
    raise();
    activateWindow();
    grid_->set_focus();
}

// Loads whatever currentbundlingfile names, so callers set the name first. It replaces the table
// and the grid without saving, so edits worth keeping must have gone through savebeforeswitch
// beforehand.
void frmBundling::newfile() {
    set_caption("Currently Editing Bundling File: " + currentbundlingfile + (viewonly ? " - VIEW ONLY" : ""));
    bundlingtable.reset(bundlingrows, bundlingvalues);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fgetbundlingfile(currentbundlingfile, bundlingtable);
    // held_ is given the path on every load, because savetofile saves through it. It must name the
    // file now on the screen and not the one edited before.
    held_.take({bundlingfilepath(currentbundlingfile)});
    // The loops of datatogrid and gridtodata use fixed row and column numbers, so a table that
    // came back from reading in another size is set to the expected one before it is indexed.
    if (bundlingtable.rows() != bundlingrows || bundlingtable.fields() != bundlingvalues)
        bundlingtable.reset(bundlingrows, bundlingvalues);
    datatogrid();
    QApplication::restoreOverrideCursor();
    // From here on savetofile may write. Before this it does nothing, so a window closed without
    // ever being shown cannot put an empty table over the file.
    loaded_ = true;
}

void frmBundling::placegrid() {
    spreadgrid& g = *grid_;
    const QRect area = available_area();
    const int top = twips_to_pixels(1800);
    const int width = std::min(g.full_width(), std::max(200, area.width() - twips_to_pixels(720)));
    // The height of 1000 is provisional: it gives the grid room to lay out its rows, so that the
    // position of the last one can be measured. The second setGeometry then cuts the grid to that
    // row.
    g.setGeometry(twips_to_pixels(120), top, width, 1000);
    const QRect last = g.row_rect(bundlingeditor::gridrows);
    // If the last row has no rectangle, the height is estimated at 22 pixels for each of the 18
    // rows and the header, plus 4: 22 * 19 + 4 = 422.
    const int height = last.isEmpty() ? 22 * (bundlingeditor::gridrows + 1) + 4 : last.bottom() + 3;
    g.setGeometry(twips_to_pixels(120), top, width, height);
    const int texttop = top + height + twips_to_pixels(360);
    label("Text1")->setGeometry(twips_to_pixels(120), texttop, std::max(200, area.width() - twips_to_pixels(480)),
                                std::max(twips_to_pixels(1800), area.height() - texttop - twips_to_pixels(480)));
}

void frmBundling::resizeEvent(QResizeEvent* e) {
    form::resizeEvent(e);
    // A resize that arrives before the grid is created is skipped; setupgrid places the grid at
    // its end anyway.
    if (grid_) placegrid();
}

void frmBundling::datatogrid() {
    for (int r = 1; r <= bundlingeditor::gridrows; ++r)
        for (int c = 1; c <= bundlingeditor::gridcols; ++c) grid_->set_text(r, c, rtrimnul(bundlingtable(r, c)));
    grid_->setactivecell(1, 1);
}

void frmBundling::gridtodata() {
    // A cell still being typed in is taken over first; otherwise its text would be missing from
    // the table and from the file. The loops stop at row 18, which leaves the further rows of the
    // table as they were read.
    grid_->commitpendingedit();
    for (int r = 1; r <= bundlingeditor::gridrows; ++r)
        for (int c = 1; c <= bundlingeditor::gridcols; ++c) bundlingtable(r, c) = rtrimnul(grid_->text(r, c));
}

store_result frmBundling::savetofile() {
    // The empty result counts as no failure, so in a view-only editor the user can still switch
    // between files and close the window.
    if (!loaded_ || viewonly) return {};
    gridtodata();
    return held_.save(currentbundlingfile + ": the bundling file",
                      [this] { return fputbundlingfile(currentbundlingfile, bundlingtable); });
}

bool frmBundling::savebeforeswitch() {
    // The save goes to the file named by currentbundlingfile. Callers must therefore change that
    // name only after this has returned true, or the edits would land in the wrong file.
    const store_result saved = savetofile();
    if (saved) return true;
    playerrorsound();
    msgbox(currentbundlingfile + ": the bundling file could not be saved: " + saved.error +
               "\r\nThe changes are still on the screen.",
           vbOKOnly + vbCritical, bundlingeditor::filetitle);
    return false;
}

void frmBundling::vaspread1formatcell(int col, int row, std::string_view text) {
    std::string shown;
    if (const std::string why = bundlingvaluefault(col, text); !why.empty()) {
        // What the file could not keep is not taken: the cell is left empty.
        playerrorsound();
        msgbox(bundlingcolumnheader(col) + " of " + bundlingrowlabel(row) + ": " + trimvalue(text) +
                   " cannot be kept in the bundling file: " + why + ".",
               vbOKOnly + vbExclamation, bundlingeditor::filetitle);
    } else if (bundlingeditor::lengthcolumn(col)) {
        std::string work(text);
        shown = trimvalue(lengthtotextunits(parselengthunits(work, true), true));
    } else {
        const std::string number = formatnumbertext(text, "#####");
        // 0 or no number leaves the cell empty.
        if (!isblank(number)) {
            // Numbers are set flush right in 5 characters: "70" becomes five blanks and "70", 7
            // characters, of which the last 5 are kept, three blanks and "70".
            shown = std::string(5, ' ') + number;
            shown = shown.substr(shown.size() - 5);
        }
    }
    grid_->set_text(row, col, shown);
}

void frmBundling::vaSpread1_Change(int col, int row) {
    if (viewonly) return;
    vaspread1formatcell(col, row, grid_->text(row, col));
}

void frmBundling::File1_Click(std::string_view entry) {
    const std::string name = trimvalue(entry);
    if (name.empty()) return;
    if (sametext(name, currentbundlingfile)) {
        msgbox(name + " is the current bundling file!", vbOKOnly, bundlingeditor::filetitle);
    } else if (is_safe_file_name(entry) && savebeforeswitch()) {
        // Reached only when the old file is saved. An entry that is no safe file name is passed
        // over without a message, and after a failed save the old file stays current with its
        // edits.
        currentbundlingfile = name;
        newfile();
        msgbox("Now you can Edit Bundling File: " + name, vbOKOnly, bundlingeditor::filetitle);
    }
    backtogrid();
}

void frmBundling::cmdCreateandeditnewbundling_Click() {
    const std::string name =
        bundlingeditor::typedname(inputbox("Enter the Job Number, example: 1234", "Create New Bundling File", ""));
    if (name.empty()) {
    } else if (sametext(name, currentbundlingfile)) {
        // typedname answers in upper case, so a typed "default" arrives as "DEFAULT"; names are
        // compared with sametext because a plain == would miss it.
        msgbox(name + " is the current bundling file!", vbOKOnly, bundlingeditor::filetitle);
    } else if (fileexists(bundlingfilepath(name))) {
        msgbox(name + " -- This bundling file already exists!", vbOKOnly, bundlingeditor::filetitle);
    } else if (viewonly) {
        msgbox("The Bundling Files are open for viewing only: no file can be created.", vbOKOnly + vbExclamation,
               bundlingeditor::filetitle);
    } else if (savebeforeswitch()) {
        // Without a default file the new file starts empty.
        const std::string source = bundlingfilepath("default");
        // savebeforeswitch has already run, so when `default` is the file being edited, the copy
        // includes the changes that were on the screen a moment ago.
        const bool made = fileexists(source) ? copyfileapi(source, bundlingfilepath(name), true)
                                             : static_cast<bool>(fputbundlingfile(name, text_table(bundlingrows, bundlingvalues)));
        if (!made) {
            playerrorsound();
            msgbox(name + " -- the bundling file could not be created", vbOKOnly + vbCritical, bundlingeditor::filetitle);
        } else {
            refreshfilelist();
            // The name changes only after the file has been made. If that failed, the file edited
            // before stays current and on the screen.
            currentbundlingfile = name;
            newfile();
            msgbox(name + " -- Bundling file created, you can now edit it", vbOKOnly, bundlingeditor::filetitle);
        }
    }
    backtogrid();
}

void frmBundling::cmdDeleteafile_Click() {
    const std::string name = bundlingeditor::typedname(
        inputbox("Enter the Bundling File Number to Delete, example: 1234", "Delete Bundling File", ""));
    const std::string title = "Bundling File Delete";
    if (name.empty()) {
    } else if (!fileexists(bundlingfilepath(name))) {
        msgbox(name + " -- Bundling file not found!", vbOKOnly, title);
    } else if (sametext(name, "default")) {
        msgbox("The Default Bundling file Cannot be Deleted!", vbOKOnly, "Bundling File Not Deleted");
    } else if (viewonly) {
        msgbox("The Bundling Files are open for viewing only: no file can be deleted.", vbOKOnly + vbExclamation, title);
    } else if (msgbox("Delete Bundling File " + name + " -- Are You Sure??", vbYesNo | vbDefaultButton2, title) == vbYes) {
        movetodeleted(bundlingfilepath(name));
        refreshfilelist();
        // Success is judged by whether the file is gone, not by an answer from movetodeleted.
        if (fileexists(bundlingfilepath(name))) {
            playerrorsound();
            msgbox("Bundling File " + name + " could not be deleted.", vbOKOnly + vbCritical, title);
        } else if (sametext(name, currentbundlingfile)) {
            msgbox("The current bundling file was just deleted.\r\nSwitching to Default File", vbOKOnly, title);
            // This switch deliberately does without savebeforeswitch: a save would write the table
            // under the old name and bring the deleted file back. Unsaved edits to that file are
            // dropped with it.
            currentbundlingfile = "default";
            newfile();
        }
    } else {
        // Reached when the question is answered No. No is also the default button, so a hasty
        // Enter deletes nothing.
        msgbox("No Action Taken", vbOKOnly, "");
    }
    backtogrid();
}

void frmBundling::setsplitoption(char yesno) {
    if (viewonly) return;
    const bool saved = saveparmlines({17}, [yesno] {
        std::string line = parmslines.line(17);
        // The choice is the 41st character of the line, index 40. A shorter line is first filled
        // with blanks, a 10-character one with 31 of them, so that the index exists; the
        // characters before it stay as they are.
        if (line.size() < 41) line.resize(41, ' ');
        line[40] = yesno;
        parmslines.setline(17, line);
    }).ok;
    applyheldparms();
    // A failed save (said) leaves the choice the preferences hold (any value but N splits evenly).
    if (!saved) option(ucase(std::string(1, parmslines.valuechar(17))) == "N" ? "Option2" : "Option1")->setChecked(true);
}

void frmBundling::Option1_Click() { setsplitoption('Y'); }
void frmBundling::Option2_Click() { setsplitoption('N'); }

void frmBundling::cmdPrintscreen_Click() {
    printactivewindow();
    backtogrid();
}

void frmBundling::showEvent(QShowEvent* e) {
    form::showEvent(e);
    // Show events can come more than once for a window. loaded_ lets the first one read the file
    // and keeps later ones from reading it again over unsaved edits.
    if (!loaded_) {
        newfile();
        backtogrid();
    }
}

void frmBundling::closeEvent(QCloseEvent* e) {
    if (!closed_) {
        // When the user stays after a failed save, the event is ignored before closed_ is set and
        // before the unit modes are put back. The editor goes on in imperial units, and the next
        // close tries the save again.
        if (!editorcloseafterfailedsave(savetofile(), currentbundlingfile + ": the bundling file",
                                        "the Bundling screen", bundlingeditor::filetitle)) {
            e->ignore();
            return;
        }
        // A further close event goes straight to the base class, so the file is not written twice
        // and the unit modes are not reset after other code may have changed them.
        closed_ = true;
        app.imperialmode = savedimperialmode;
        app.metricmode = savedmetricmode;
    }
    form::closeEvent(e);
}

void show_frmBundling() {
    frmBundling f;
    showsetupeditor(f);
}

} // namespace tlv
