// The macro formulas files editor.
#include "setup/frmgetmacros.h"
#include "setup/editorclose.h"

#include "common/readonlynotice.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/prompts.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/spreadgrid.h"
#include "printing/printtext.h"
#include "records/jobline.h"
#include "store/deletefiles.h"
#include "store/macrofile.h"
#include "store/sqltwin.h"
#include "store/textlines.h"
#include "store/wholefile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>

#include <array>

namespace tlv {

namespace macroeditor {

using k = control_kind;

constexpr std::string_view filetitle = "Macro Formulas File";

const std::array<control_spec, 6> controls = {{
    {"File1", k::list_box, "", 240, 120, 1215, 2040},
    {"Label1", k::label, "<<<  Click on a file name to the left, or create a new  file by clicking to the right >>>", 1560,
     240, 5895, 495},
    {"Label2", k::label, "", 2280, 1320, 3255, 735},
    {"cmdCreateandeditnewmacroformulasfile", k::command_button, "Create a New Macro Formulas File for a Specific Job",
     7560, 120, 3975, 495},
    {"cmdDeleteafile", k::command_button, "Delete a Job's Macro Formulas File", 7560, 840, 3975, 495},
    {"cmdPrintmacroformuals", k::command_button, "Print a Job's Macro Formulas File", 7560, 1560, 3975, 495},
}};

const std::array<std::pair<int, const char*>, 32> instructions = {{
    {1, "Enter Macro Formulas to the right>>"}, {2, "ID identifies macro, ex X12 A 123"},
    {3, "L1 L2 L3 etc. are length variables;"}, {4, "in data entry they're replaced by"},
    {5, "values you enter in the MACR"},        {6, "function in Est. or Detailing Mode"},
    {8, "To use the Macro function, enter"},    {9, "MA in the code field;"},
    {10, "You will enter the macro ID,"},       {11, "followed by the length values"},
    {13, "15D means 15 diam. for this size"},   {14, "> means the larger of 2 lengths"},
    {15, "S90  S135 S180 are replaced by the"}, {16, "standard hook for this bar size"},
    {18, "Use SQUARE Brackets [] for lengths"}, {19, "Example of Imperial length: [12-11]"},
    {20, "Ex of Metric length in mm: [1234]"},  {22, "Below are Macro Formulas examples"},
    {23, "15D+(L1*.5)+(L2*.5)+15D"},            {24, "L1*.33+L1*.33"},
    {25, "4*L1*.33"},                           {26, "S90+L1+L2+.33*(L1>L2)+S180"},
    {27, "S90+[3-11]+L1+(L1*.33)"},             {28, "S90+L3+L4+L5+SQRT(L1*L1-L2*L2)"},
    {31, "Important Note: To email someone an"}, {32, "Estimating or Detailing file which"},
    {33, "uses Macros, you must also email the"}, {34, "Macro file which applies to this Job"},
    {35, "(Either the DEFAULT macro file or"},  {36, "the Custom Macro file you may"},
    {37, "have created for this specific Job)"}, {0, ""},
}};

// The text padded with blanks or cut to the width.
std::string fitted(std::string_view text, std::size_t width) {
    std::string t(text.substr(0, std::min(text.size(), width)));
    t.resize(width, ' ');
    return t;
}

// A typed job number as a file name: refused when it could reach outside the folder, then a
// plain name without blanks cut to 8 characters; "" when refused or nothing is left.
std::string typedname(std::string_view answer) {
    const std::string t = ucase(trimvalue(answer));
    if (t.empty()) return {};
    const auto safe = safe_file_name(ucase(answer));
    if (!safe || safe->empty()) return {};
    return leftchars(fixfilename(*safe), 8);
}

std::vector<std::string> heading(std::string_view filename, int page, int pages) {
    const std::string title = "MACROS PRINTOUT FILE = " + std::string(filename);
    std::string columns(78, ' ');
    columns.replace(0, 16, "Macro Usage Note");
    columns.replace(37, 18, "ID   Macro Formula");
    const std::string pagetext = "Page " + std::to_string(page) + " of " + std::to_string(pages);
    columns.replace(77 - pagetext.size(), pagetext.size(), pagetext);
    return {std::string(25, ' ') + title, std::string(25, ' ') + std::string(title.size(), '*'), "", columns, ""};
}

class events : public spreadgrid_listener {
  public:
    explicit events(frmGetmacros& f) : f_(f) {}
    void on_change(spreadgrid&, int col, int row) override { f_.vaSpread1_Change(col, row); }

  private:
    frmGetmacros& f_;
};

} // namespace macroeditor

std::vector<std::string> macroprintoutlines(std::string_view filename) {
    std::vector<std::string> lines;
    const int n = macrocount();
    const int pages = (n - 1) / 50 + 1;
    for (int i = 1; i <= n; ++i) {
        if (i % 50 == 1) {
            if (i > 1) lines.push_back("\x0c");
            for (const std::string& h : macroeditor::heading(filename, (i - 1) / 50 + 1, pages)) lines.push_back(h);
        }
        const std::string entry = macroeditor::fitted(macroformulas[static_cast<std::size_t>(i)], macrowidth);
        std::string line(78, ' ');
        line.replace(0, 35, entry.substr(0, 35));
        const std::string id = rtrimnul(entry.substr(80, 3));
        line.replace(37, id.size(), id);
        const std::string formula = rtrimnul(entry.substr(40, 35));
        line.replace(42, formula.size(), formula);
        lines.push_back(line);
    }
    lines.push_back(std::string(78, '*'));
    return lines;
}

frmGetmacros::frmGetmacros()
    : form("frmGetmacros", "Talvern - Macro Formulas Files", 12000, 8700, macroeditor::controls) {
    grid_ = new spreadgrid(this, macroentries, 4);
    grid_->setObjectName(QStringLiteral("vaSpread1"));
    events_ = std::make_shared<macroeditor::events>(*this);
    grid_->set_listener(events_.get());
    on_click("File1", [this] {
        if (QListWidgetItem* i = list("File1")->currentItem()) File1_Click(qstring_to_ansi(i->text()));
    });
    connect(list("File1"), &QListWidget::itemActivated, this,
            [this](QListWidgetItem* i) { File1_Click(qstring_to_ansi(i->text())); });
    on_click("cmdCreateandeditnewmacroformulasfile", [this] { cmdCreateandeditnewmacroformulasfile_Click(); });
    on_click("cmdDeleteafile", [this] { cmdDeleteafile_Click(); });
    on_click("cmdPrintmacroformuals", [this] { cmdPrintmacroformuals_Click(); });
    QFont big = label("Label2")->font();
    big.setPointSizeF(18);
    label("Label2")->setFont(big);
    savedimperialmode = app.imperialmode;
    savedmetricmode = app.metricmode;
    Form_Load();
}

frmGetmacros::~frmGetmacros() = default;

void frmGetmacros::Form_Load() {
    viewonly = cfg.readonlymode || (EDBinuse() && !userrights.ALLOWSETUPPREF);
    app.imperialmode = true;
    currentmacrofile = isblank(macrofilename) ? "DEFAULT" : macrofilename;
    setupgrid();
    macrosfolder = cfg.datadrive + "\\TALVERN\\DATA\\MACROS";
    makefolder(macrosfolder);
    refreshfilelist();
}

void frmGetmacros::setupgrid() {
    spreadgrid& g = *grid_;
    g.set_redraw(false);
    g.set_grid_font("courier", 9.75, false);
    g.set_maxcols(4);
    g.set_maxrows(macroentries);
    g.set_enter_move(enter_move::across);
    const std::array<std::pair<const char*, int>, 4> cols = {
        {{"Talvern Macro Instructions", 0}, {"ID", 3}, {"Talvern Macro Formula", 35}, {"Talvern Macro Usage Note", 35}}};
    for (int c = 1; c <= 4; ++c) {
        g.set_text(0, c, cols[static_cast<std::size_t>(c - 1)].first);
        g.set_col_width(c, c == 2 ? 4 : 38);
        g.set_max_length(c, cols[static_cast<std::size_t>(c - 1)].second);
    }
    for (const auto& [row, text] : macroeditor::instructions)
        if (row > 0) g.set_text(row, 1, text);
    g.set_locked(grid_block::column(1), true);
    for (int c = 2; c <= 4; ++c) g.set_locked(grid_block::column(c), viewonly);
    g.set_readonly_notice(viewonly ? viewonlynotice("change the setup files") : std::string());
    g.set_redraw(true);
    const QRect area = available_area();
    const int top = twips_to_pixels(2400);
    g.setGeometry(twips_to_pixels(240), top, std::max(200, std::min(g.full_width() + 20, area.width() - twips_to_pixels(384))),
                  std::max(200, area.height() - top - twips_to_pixels(720)));
    g.setactivecell(1, 2);
}

std::string frmGetmacros::filepath(std::string_view name) const { return data_file_path(macrosfolder + "\\", name); }

void frmGetmacros::refreshfilelist() {
    QListWidget* l = list("File1");
    l->clear();
    std::vector<std::string> names;
    listfiles(macrosfolder + "\\*", names);
    for (std::size_t i = 1; i < names.size(); ++i)
        if (!names[i].empty()) l->addItem(ansi_to_qstring(names[i]));
}

void frmGetmacros::backtogrid() {
    raise();
    activateWindow();
    grid_->set_focus();
}

void frmGetmacros::datatogrid() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int r = 1; r <= macroentries; ++r) {
        const std::string entry = macroeditor::fitted(macroformulas[static_cast<std::size_t>(r)], macrowidth);
        const std::string id = entry.substr(80, 3);
        grid_->set_text(r, 2, isblank(id) ? std::to_string(r) : ucase(trimvalue(id)));
        grid_->set_text(r, 3, ucase(trimvalue(entry.substr(40, 40))));
        grid_->set_text(r, 4, ucase(trimvalue(entry.substr(0, 40))));
    }
    grid_->setactivecell(1, 1);
    QApplication::restoreOverrideCursor();
}

void frmGetmacros::gridtodata() {
    grid_->commitpendingedit();
    if (macroformulas.size() < static_cast<std::size_t>(macroentries) + 1)
        macroformulas.resize(static_cast<std::size_t>(macroentries) + 1);
    for (int r = 1; r <= macroentries; ++r) {
        std::string entry = macroeditor::fitted(macroformulas[static_cast<std::size_t>(r)], macrowidth);
        entry.replace(0, 40, macroeditor::fitted(ucase(grid_->text(r, 4)), 40));
        entry.replace(80, 3, macroeditor::fitted(ucase(grid_->text(r, 2)), 3));
        entry.replace(40, 40, macroeditor::fitted(ucase(grid_->text(r, 3)), 40));
        macroformulas[static_cast<std::size_t>(r)] = entry;
    }
}

store_result frmGetmacros::savetofile() {
    if (!loaded_ || viewonly) return {};
    gridtodata();
    const store_result saved = held_.save(currentmacrofile + ": the Macro Formulas file",
                                          [this] { return savemacrosfile(currentmacrofile); });
    if (saved) {
        fgetmacrosfile(currentmacrofile);
        held_.take({filepath(currentmacrofile)});
        pauseseconds(0.5f);
    }
    return saved;
}

bool frmGetmacros::savebeforeswitch() {
    const store_result saved = savetofile();
    if (saved) return true;
    playerrorsound();
    msgbox(currentmacrofile + ": the Macro Formulas file could not be saved: " + saved.error +
               "\r\nThe changes are still on the screen.",
           vbOKOnly + vbCritical, macroeditor::filetitle);
    return false;
}

void frmGetmacros::newfile() {
    set_caption("Currently Editing Macro Formulas File: " + currentmacrofile + (viewonly ? " - VIEW ONLY" : ""));
    label("Label2")->setText(ansi_to_qstring(currentmacrofile));
    // Viewing only reads: the file is not written back.
    if (viewonly)
        readmacrosfile(currentmacrofile);
    else
        fgetmacrosfile(currentmacrofile);
    held_.take({filepath(currentmacrofile)});
    datatogrid();
    loaded_ = true;
    grid_->set_focus();
}

void frmGetmacros::vaSpread1_Change(int col, int row) {
    // The edited cell is the active one: placing the cursor there again would cancel the move
    // that committed the edit (Tab, Enter), and what is typed next would replace the formula.
    if (grid_->active_row() != row || grid_->active_col() != col) grid_->setactivecell(row, col);
    grid_->set_text(row, col, ucase(rtrimnul(grid_->text(row, col))));
}

void frmGetmacros::File1_Click(std::string_view entry) {
    const std::string name = trimvalue(entry);
    if (name.empty()) return;
    if (sametext(name, currentmacrofile)) {
        msgbox(name + " is the current Macro Formulas file!", vbOKOnly, macroeditor::filetitle);
    } else if (is_safe_file_name(entry) && savebeforeswitch()) {
        currentmacrofile = name;
        newfile();
        msgbox("Now you can Edit Macro Formulas File: " + name, vbOKOnly, macroeditor::filetitle);
    }
    backtogrid();
}

void frmGetmacros::cmdCreateandeditnewmacroformulasfile_Click() {
    const std::string current = trimvalue(curjobline.Jobnumber.view());
    const std::string name = macroeditor::typedname(
        inputbox("Enter the Job Number, example: 1234", "Create New Macro Formulas File", current));
    if (name.empty()) {
    } else if (sametext(name, currentmacrofile)) {
        msgbox(name + " is the current Macro Formulas file!", vbOKOnly, macroeditor::filetitle);
    } else if (fileexists(filepath(name))) {
        msgbox(name + " -- This Macro Formulas file already exists!", vbOKOnly, macroeditor::filetitle);
    } else if (viewonly) {
        msgbox("The Macro Formulas files are open for viewing only: no file can be created.", vbOKOnly + vbExclamation,
               macroeditor::filetitle);
    } else if (savebeforeswitch()) {
        createnewfile(name);
    }
    backtogrid();
}

void frmGetmacros::createnewfile(const std::string& name) {
    const std::string target = filepath(name);
    if (target.empty()) return;
    for (;;) {
        const std::string answer =
            ucase(inputbox("Copy from existing Macros file, enter Job Number (empty means start from scratch) ",
                           "Create New Macro Formulas File", "default"));
        bool made = false;
        if (isblank(answer)) {
            made = static_cast<bool>(writetextlines(target, {}, write_gate::data_file, file_retry::retry));
        } else {
            // The copy source is a file name of the folder too.
            const auto safe = safe_file_name(answer);
            if (!safe) return;
            const std::string source = filepath(*safe);
            if (source.empty() || !fileexists(source)) {
                if (msgbox("File Not Found: " + answer, vbRetryCancel, "Create New Macros File") == vbRetry) continue;
                return;
            }
            made = copyfileapi(source, target, true);
        }
        if (!made) {
            playerrorsound();
            msgbox(name + " -- the Macro Formulas file could not be created", vbOKOnly + vbCritical, macroeditor::filetitle);
            return;
        }
        refreshfilelist();
        currentmacrofile = name;
        newfile();
        msgbox(name + " -- Macro Formulas file created, you can now edit it", vbOKOnly, macroeditor::filetitle);
        return;
    }
}

void frmGetmacros::cmdDeleteafile_Click() {
    const std::string name = macroeditor::typedname(
        inputbox("Enter the Macro Formulas File Number to Delete, example: 1234", "Delete Macro Formulas File", ""));
    const std::string title = "Macro Formulas File Delete";
    if (name.empty()) {
    } else if (!fileexists(filepath(name))) {
        msgbox(name + " -- Macro Formulas file not found!", vbOKOnly, title);
    } else if (sametext(name, "DEFAULT")) {
        msgbox("The Default Macro Formulas file Cannot be Deleted!", vbOKOnly, "Macro Formulas File Not Deleted");
    } else if (viewonly) {
        msgbox("The Macro Formulas files are open for viewing only: no file can be deleted.", vbOKOnly + vbExclamation, title);
    } else if (msgbox("Delete Macro Formulas File " + name + " -- Are You Sure??", vbYesNo | vbDefaultButton2, title) ==
               vbYes) {
        movetodeleted(filepath(name));
        refreshfilelist();
        if (fileexists(filepath(name))) {
            playerrorsound();
            msgbox("Macro Formulas File " + name + " could not be deleted.", vbOKOnly + vbCritical, title);
        } else if (sametext(name, currentmacrofile)) {
            msgbox("The current Macro Formulas file was just deleted.\r\nSwitching to Default File", vbOKOnly, title);
            currentmacrofile = "default";
            newfile();
        }
    } else {
        msgbox("No Action Taken", vbOKOnly, "");
    }
    backtogrid();
}

void frmGetmacros::cmdPrintmacroformuals_Click() {
    if (savebeforeswitch()) {
        const store_result written =
            writetextlines(cfg.temptxtpath, macroprintoutlines(currentmacrofile), write_gate::always, file_retry::retry);
        if (written)
            printtextreport(false, cfg.parmline35, 6, cfg.temptxtpath, "Printout Macro File", 9999);
        else
            msgbox("The Macro printout could not be written: " + written.error, vbOKOnly + vbCritical, macroeditor::filetitle);
    }
    backtogrid();
}

void frmGetmacros::showEvent(QShowEvent* e) {
    form::showEvent(e);
    if (!loaded_) newfile();
}

void frmGetmacros::closeEvent(QCloseEvent* e) {
    if (!closed_) {
        if (!editorcloseafterfailedsave(savetofile(), currentmacrofile + ": the Macro Formulas file",
                                        "the Macro Formulas screen", macroeditor::filetitle)) {
            e->ignore();
            return;
        }
        closed_ = true;
        app.imperialmode = savedimperialmode;
        app.metricmode = savedmetricmode;
    }
    form::closeEvent(e);
}

void show_frmGetmacros() {
    frmGetmacros f;
    showsetupeditor(f);
}

} // namespace tlv
