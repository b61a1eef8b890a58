// The unit pricing files screen.
#include "setup/frmunitpric.h"

#include "setup/editorclose.h"

#include "common/datapaths.h"
#include "common/files.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "jobs/joblinks.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"
#include "platform/spreadgrid.h"
#include "records/matline.h"
#include "store/deletefiles.h"
#include "store/unitpricing.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <array>

namespace tlv {

// Keeps one unit pricing file in three places: on disk, in unitpricetable, and in the grid the
// user edits. newfile reads the disk file into the table and datatogrid shows it; savetofile runs
// gridtodata and writes the table back under unitpricname. Because the name decides where the grid
// is written, handlers that switch files save first and change unitpricname afterwards. loaded_
// tells whether the grid holds a file's content, and savetofile writes nothing while it is false.
// Edits arrive through the grid's listener, which formats cells, offers material names and moves
// lines.
std::string unitpricfile;

namespace unitpricscreen {

using k = control_kind;

// In twips, like the control positions below: File1 ends at 120 + 1560 = 1680, which leaves a gap
// of 120 above the grid.
constexpr int grid_top = 1800;

// The numbers are left, top, width and height in twips. The names are the keys that on_click,
// list, label, button and checkbox look up, so a rename must be made there too. The places of
// lstMats and Text1 are provisional: Zmatlistrebuildandshow and setupgrid set their geometry
// again.
const std::array<control_spec, 8> controls = {{
    {"File1", k::list_box, "", 120, 120, 2400, 1560},
    {"Label1", k::label, "<<<  Click on a file name to the left, or create a new  file by clicking to the right >>>", 2700,
     120, 9000, 300},
    {"cmdCreateandeditnewbundling", k::command_button, "Create a New Unit Pricing File for a Specific Job", 2700, 540,
     4400, 420},
    {"cmdDeleteafile", k::command_button, "Delete a Job's Unit Pricing File", 7300, 540, 3200, 420},
    {"cmdMatliston", k::command_button, "Mat List OFF", 10700, 540, 1800, 420},
    {"chkApplycelltoallcolumns", k::check_box,
     "Apply Data Entry to all 4 Columns for both    the Item # and Unit Price for this Material ", 2700, 1080, 9000, 420},
    {"lstMats", k::list_box, "", 1728, 2376, 4000, 2000},
    {"Text1", k::label, "", 120, 9000, 14000, 1500},
}};

// Grid column c takes entry c - 1, and column c is also field c of the table. The order is relied
// on elsewhere: even columns 2 to 8 are item numbers, odd columns 3 to 9 are prices and column 10
// is the unit code, so moving a heading means changing vaspread1formatcell and vaSpread1_Change as
// well.
const std::array<const char*, 10> headings = {"MATERIAL",   "STR ITEM #", "STR $/UNIT",   "LT ITEM #",     "LT $/UNIT",
                                              "HVY ITEM #", "HVY $/UNIT", "STOCK ITEM #", "STOCK $/UNIT", "PRICE UNIT CODE"};

const char* const helptext =
    "A Unit Pricing File computes the extended price for each item in the Unit Pricing Barlist.\r\n"
    "'Default' is the file used, unless a Unit Pricing file exists for the job you are pricing.\r\n"
    "Short name must correspond to a 'short name' for size in the Materials File.\r\n"
    "Item name is your particular name for this item; examples: 'ITEM 12'  'X123-ABC'  '#12345/67'\r\n"
    "Price Units: W or LB=Lbs, Q or EA=Qty, F or LF=Ln Ft, WH or CWT=Per 100 lbs, T=Tons, KG=kg\r\n";

constexpr const char* filetitle = "Unit Pricing File";

// Passes the grid's notifications on to the form's handlers. The form owns this object through
// events_, while the grid is handed a bare pointer to it.
class events : public spreadgrid_listener {
  public:
    explicit events(frmUnitPric& f) : f_(f) {}
    void on_change(spreadgrid&, int col, int row) override { f_.vaSpread1_Change(col, row); }
    // The key code is a reference: setting it to 0 marks the key as used, so that Insert or Delete
    // in column 1 is not also treated as an ordinary key.
    void on_key_down(spreadgrid&, int& keycode, int) override {
        if (f_.vaSpread1_KeyDown(keycode)) keycode = 0;
    }
    void on_key_up(spreadgrid&, int, int) override { f_.vaSpread1_KeyUp(); }
    void on_leave_cell(spreadgrid&, int, int, int, int, bool&) override { f_.list("lstMats")->hide(); }
    void on_lost_focus(spreadgrid&) override {
        // The pick list keeps showing while the user moves into it.
        if (QApplication::focusWidget() != f_.list("lstMats")) f_.list("lstMats")->hide();
    }

  private:
    frmUnitPric& f_;
};

// Rows and fields count from 1. A single non-blank field is enough to make the row count as
// filled.
bool rowblank(const text_table& t, int r) {
    for (int c = 1; c <= t.fields(); ++c)
        if (!isblank(t(r, c))) return false;
    return true;
}

} // namespace unitpricscreen

// Form_Load comes last because it fills the grid and controls made above. No pricing file is read
// here; that waits for showEvent.
frmUnitPric::frmUnitPric()
    : form("frmUnitPric", "Talvern - Unit Pricing Files", 15360, 11520, unitpricscreen::controls) {
    grid_ = new spreadgrid(this, 1, 10);
    grid_->setObjectName(QStringLiteral("vaSpread1"));
    events_ = std::make_shared<unitpricscreen::events>(*this);
    grid_->set_listener(events_.get());
    on_click("File1", [this] {
        if (QListWidgetItem* i = list("File1")->currentItem()) File1_Click(qstring_to_ansi(i->text()));
    });
    on_click("cmdCreateandeditnewbundling", [this] { cmdCreateandeditnewbundling_Click(); });
    on_click("cmdDeleteafile", [this] { cmdDeleteafile_Click(); });
    on_click("cmdMatliston", [this] { cmdMatliston_Click(); });
    on_click("chkApplycelltoallcolumns", [this] { backtogrid(); });
    // Enter in the file list chooses the file, as a click does.
    connect(list("File1"), &QListWidget::itemActivated, this,
            [this](QListWidgetItem* i) { File1_Click(qstring_to_ansi(i->text())); });
    Form_Load();
}

frmUnitPric::~frmUnitPric() = default;

// Settles the folder and the name to open, but does not load the file. unitpricfolder has to be
// set before refreshfilelist, since both the listing and filepath build on it.
void frmUnitPric::Form_Load() {
    app.imperialmode = true;
    setmatlistonorofftitle();
    setupgrid();
    QLabel* help = label("Text1");
    help->setText(ansi_to_qstring(std::string(unitpricscreen::helptext)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    help->setEnabled(false);
    QFont mono(QStringLiteral("Courier"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSizeF(9.75);
    help->setFont(mono);
    list("lstMats")->setFont(mono);
    list("lstMats")->hide();
    unitpricfolder = cfg.datadrive + "\\TALVERN\\DATA\\UNITPRIC";
    makefolder(unitpricfolder);
    refreshfilelist();
    unitpricname = "default";
    // The first non-blank name decides, even when it is refused: if unitpricfile is filled in but
    // is no plain file name, unitpricfilejob is not tried and "default" stays.
    for (const std::string* given : {&unitpricfile, &unitpricfilejob}) {
        if (isblank(*given)) continue;
        // A job number that is no plain file name opens the default file.
        if (auto safe = safe_file_name(ucase(*given)); safe && !safe->empty()) unitpricname = *safe;
        break;
    }
}

// Row 0 holds the headings and rows 1 to matcount the materials. The help text is fixed to the
// bottom of the window and the grid gets the space between: its height leaves out the help's 1500
// twips and 1080 more, so it ends 360 above the help, whose own lower edge is 720 above the
// bottom.
void frmUnitPric::setupgrid() {
    spreadgrid& g = *grid_;
    g.set_grid_font("courier", 9.75, false);
    g.set_maxcols(10);
    g.set_maxrows(matcount);
    for (int c = 1; c <= 10; ++c) {
        g.set_text(0, c, unitpricscreen::headings[static_cast<std::size_t>(c - 1)]);
        g.set_col_width(c, 13);
        g.set_col_align(c, cell_align::left);
        // The 6 agrees with the six characters vaSpread1_Change takes from a pick list entry, and
        // the 10 with the width to which vaspread1formatcell pads a price.
        g.set_max_length(c, c == 1 ? 6 : 10);
    }
    const QRect area = available_area();
    const int top = twips_to_pixels(unitpricscreen::grid_top);
    QLabel* help = label("Text1");
    const int helph = twips_to_pixels(1500);
    help->setGeometry(twips_to_pixels(120), area.height() - twips_to_pixels(720) - helph, area.width() - twips_to_pixels(480),
                      helph);
    g.setGeometry(twips_to_pixels(120), top, std::max(200, area.width() - twips_to_pixels(480)),
                  std::max(120, area.height() - top - helph - twips_to_pixels(1080)));
}

void frmUnitPric::backtogrid() {
    // A message box closed last hands the activation back to the window below the screen.
    raise();
    activateWindow();
    grid_->set_focus();
}

void frmUnitPric::setmatlistonorofftitle() {
    button("cmdMatliston")->setText(matliston ? QStringLiteral("Mat List ON") : QStringLiteral("Mat List OFF"));
}

// The result can be empty; newfile and createnewfile test for that before they use the path.
std::string frmUnitPric::filepath(std::string_view name) const { return data_file_path(unitpricfolder + "\\", name); }

// The name is checked as typed, before blanks are taken out and it is cut. For example "abc
// 123456" becomes "ABC 123456", then "ABC123456", then "ABC12345".
std::string frmUnitPric::typedname(std::string_view answer) {
    const std::string t = ucase(trimvalue(answer));
    if (t.empty()) return {};
    const auto safe = safe_file_name(ucase(answer));
    if (!safe || safe->empty()) return {};
    return leftchars(fixfilename(*safe), 8);
}

void frmUnitPric::refreshfilelist() {
    QListWidget* l = list("File1");
    l->clear();
    std::vector<std::string> names;
    listfiles(unitpricfolder + "\\*", names);
    // Starts at 1: element 0 of the listing is not taken as a file name.
    for (std::size_t i = 1; i < names.size(); ++i)
        if (!names[i].empty()) l->addItem(ansi_to_qstring(names[i]));
}

// Loads the file named by unitpricname, creating it when it does not exist. The table is cleared
// at once and the grid is overwritten, so edits to the previous file must have been saved by the
// caller.
void frmUnitPric::newfile() {
    set_caption("Currently Editing Unit Pricing File: " + unitpricname);
    unitpricetable.reset(matcount, unitpricvalues);
    const std::string path = filepath(unitpricname);
    if (!path.empty() && !fileexists(path)) {
        // When the screen was opened for the job in unitpricfile, the user is asked which file to
        // copy. createnewfile calls back into newfile, but by then the file exists, so this branch
        // is passed over and the recursion ends. If nothing was created, an empty file is written
        // below.
        if (!isblank(unitpricfile) && !loaded_) {
            createnewfile(unitpricname);
            if (fileexists(path)) return; // createnewfile loaded it
        }
        if (!fileexists(path)) {
            fputunitpricfile(unitpricname, unitpricetable);
            refreshfilelist();
        }
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fgetunitpricfile(unitpricname, unitpricetable);
    held_.take({filepath(unitpricname)});
    // The grid and the line moves in vaSpread1_KeyDown index rows up to matcount, so the table
    // must have exactly that many.
    if (unitpricetable.rows() != matcount) unitpricetable.reset(matcount, unitpricvalues);
    datatogrid();
    QApplication::restoreOverrideCursor();
    // Set after the grid has been filled, because from here on savetofile will write the grid to
    // disk.
    loaded_ = true;
    backtogrid();
}

void frmUnitPric::datatogrid() {
    for (int r = 1; r <= matcount && r <= unitpricetable.rows(); ++r)
        for (int c = 1; c <= 10; ++c) grid_->set_text(r, c, rtrimnul(unitpricetable(r, c)));
    // The cursor goes to the first cell on each refill; callers that want another row place it
    // themselves afterwards, as the insert and delete code does.
    grid_->setactivecell(1, 1);
}

void frmUnitPric::gridtodata() {
    // Text still being typed in a cell is brought into the grid first, otherwise the loop would
    // read the cell without it.
    grid_->commitpendingedit();
    for (int r = 1; r <= matcount && r <= unitpricetable.rows(); ++r)
        for (int c = 1; c <= 10; ++c) unitpricetable(r, c) = rtrimnul(grid_->text(r, c));
}

// Writes through held_, which was given the file's path when newfile read it. closeEvent passes
// false because it hands the result to editorcloseafterfailedsave.
store_result frmUnitPric::savetofile(bool sayfailure) {
    if (!loaded_) return {};
    gridtodata();
    const store_result saved = held_.save(unitpricname + ": the unit pricing file",
                                          [this] { return fputunitpricfile(unitpricname, unitpricetable); });
    if (!saved && sayfailure) saynotsaved(unitpricname + ": the unit pricing file", saved.error, unitpricscreen::filetitle);
    return saved;
}

// Saves the file being edited, then makes the target either empty or as a copy of another file,
// and opens it. The loop runs again just for Retry after a source that was not found; the other
// ways out return.
void frmUnitPric::createnewfile(std::string_view name) {
    const std::string target = std::string(name);
    if (!sametext(target, unitpricname) || fileexists(filepath(unitpricname))) savetofile();
    for (;;) {
        bool cancelled = false;
        const std::string source =
            ucase(trimvalue(inputbox("Copy from existing pricing file, enter Job Number (empty means start from scratch) ",
                                     "Create New Unit Pricing File", "default", &cancelled)));
        const std::string targetpath = filepath(target);
        if (targetpath.empty()) return;
        bool made = false;
        if (source.empty()) {
            text_table blank(matcount, unitpricvalues);
            made = static_cast<bool>(fputunitpricfile(target, blank));
        } else {
            // The copy source is a file name of the folder too.
            const auto safe = safe_file_name(source);
            if (!safe) return;
            const std::string sourcepath = filepath(*safe);
            if (!sourcepath.empty() && fileexists(sourcepath)) {
                made = copy_file_path(sourcepath, targetpath, false);
            } else {
                if (msgbox("File Not Found: " + source, vbRetryCancel, "Create New Pricing File") == vbRetry) continue;
                return;
            }
        }
        if (!made) {
            msgbox(target + " -- the Unit Pricing file could not be created", vbExclamation, unitpricscreen::filetitle);
            return;
        }
        refreshfilelist();
        // The name changes after the file is known to be on disk, so newfile finds it and loads it
        // instead of asking for a copy source again. On the earlier returns the current file stays
        // open.
        unitpricname = target;
        loaded_ = false;
        newfile();
        msgbox(target + " -- Unit Pricing file created, you can now edit it", vbOKOnly, unitpricscreen::filetitle);
        return;
    }
}

void frmUnitPric::File1_Click(std::string_view entry) {
    const std::string name = trimvalue(entry);
    if (name.empty()) return;
    // Choosing the open file again does not reload it, so unsaved cells stay as they are.
    if (sametext(name, unitpricname)) {
        msgbox(name + " is the current Unit Pricing file!", vbOKOnly, unitpricscreen::filetitle);
    } else if (is_safe_file_name(entry)) {
        // Must come before the name changes: savetofile writes to unitpricname, so in the other
        // order the old grid would overwrite the newly chosen file.
        savetofile();
        unitpricname = name;
        newfile();
        msgbox("Now you can Edit Unit Pricing File: " + name, vbOKOnly, unitpricscreen::filetitle);
    }
    backtogrid();
}

void frmUnitPric::cmdCreateandeditnewbundling_Click() {
    const std::string name = typedname(inputbox("Enter the Job Number, example: 1234", "Create New Unit Pricing File", ""));
    if (!name.empty()) {
        if (sametext(name, unitpricname))
            msgbox(name + " is the current Unit Pricing file!", vbOKOnly, unitpricscreen::filetitle);
        else if (fileexists(filepath(name)))
            msgbox(name + " -- This Unit Pricing file already exists!", vbOKOnly, unitpricscreen::filetitle);
        else
            createnewfile(name);
    }
    backtogrid();
}

// The tests run from harmless to final: a blank or refused name does nothing, then the file must
// exist, then it must not be the default, and then the user must confirm. No is the preselected
// button, so a stray Enter does not delete.
void frmUnitPric::cmdDeleteafile_Click() {
    const std::string name =
        typedname(inputbox("Enter the Unit Pricing File Number to Delete, example: 1234", "Delete Unit Pricing File", ""));
    const std::string title = "Unit Pricing File Delete";
    if (name.empty()) {
    } else if (!fileexists(filepath(name))) {
        msgbox(name + " -- Unit Pricing file not found!", vbOKOnly, title);
    } else if (sametext(name, "default")) {
        msgbox("The Default Unit Pricing file Cannot be Deleted!", vbOKOnly, "Unit Pricing File Not Deleted");
    } else if (msgbox("Delete Unit Pricing File " + name + " -- Are You Sure??", vbYesNo | vbDefaultButton2, title) == vbYes) {
        // One exact file: the name holds no wildcard (safe_file_name refuses them).
        movetodeleted(filepath(name));
        refreshfilelist();
        // The grid still shows the deleted file. It is not saved before the switch, since that
        // would write the file back to the folder.
        if (sametext(name, unitpricname)) {
            msgbox("The current Unit Pricing file was just deleted.\r\nSwitching to Default File", vbOKOnly, title);
            unitpricname = "default";
            loaded_ = false;
            newfile();
        }
    } else {
        msgbox("No Action Taken", vbOKOnly, "");
    }
    backtogrid();
}

void frmUnitPric::cmdMatliston_Click() {
    matliston = !matliston;
    setmatlistonorofftitle();
    backtogrid();
}

// Puts a cell's text in its stored form: the unit code in upper case, prices right-aligned, other
// columns without trailing filler.
void frmUnitPric::vaspread1formatcell(int col, int row, std::string_view text) {
    std::string t = rtrimnul(text);
    if (col == 10) t = ucase(t);
    if (col == 3 || col == 5 || col == 7 || col == 9) {
        // A unit price is a number read whole that its 10 characters hold: anything else is
        // said, and the cell shows what the file holds.
        const std::string price = trimvalue(t);
        // The number test comes first, so a long text that is no number is reported as such. A
        // price such as 12345.67890 has 11 characters and is refused for its length.
        const std::string why = !outsidenumber(price) ? "is not a number"
                                : price.size() > 10  ? "is longer than the 10 characters of its field"
                                                     : "";
        if (!why.empty()) {
            playerrorsound();
            msgbox("Unit price " + price + " " + why + ".", vbOKOnly + vbExclamation, "Unit Pricing");
            // The value put back comes from unitpricetable, which follows the grid when gridtodata
            // runs. It is therefore the price as of the last load, save, or line insert or delete.
            grid_->set_text(row, col, unitpricetable.rows() >= row ? rtrimnul(unitpricetable(row, col)) : std::string());
            return;
        }
        // Right-aligns in 10 characters: "12.5" becomes 14 characters with the blanks in front,
        // and dropping the first 4 leaves six blanks and "12.5".
        t = std::string(10, ' ') + price;
        t = t.substr(t.size() - 10);
    }
    grid_->set_text(row, col, t);
}

// Runs after an edit is committed: first a typed beginning may be completed to a material name,
// then the cell is formatted, then the result may be copied to the sibling columns. Each step
// reads the cell again, because the one before may have changed it.
void frmUnitPric::vaSpread1_Change(int col, int row) {
    if (row < 1 || row > matcount || col < 1 || col > 10) return;
    // The edited cell is the active one: placing the cursor there again would cancel the move
    // that committed the edit.
    const auto keepactive = [&] {
        if (grid_->active_row() != row || grid_->active_col() != col) grid_->setactivecell(row, col);
    };
    keepactive();
    QListWidget* mats = list("lstMats");
    if (matliston) {
        const std::string s = trimvalue(grid_->text(row, col));
        if (mats->count() > 0) {
            // With no entry selected the first one counts. It replaces the text when what was
            // typed is the beginning of the entry: "#" is completed to "#4" if the entry starts
            // with "#4".
            const QListWidgetItem* sel = mats->currentItem() ? mats->currentItem() : mats->item(0);
            const std::string entry = qstring_to_ansi(sel->text());
            if (!s.empty() && sametext(s, leftchars(entry, static_cast<int>(s.size()))))
                grid_->set_text(row, col, trimvalue(leftchars(entry, 6)));
        } else {
            // With an empty pick list a full match in the size table is needed, and the cell then
            // takes the table's spelling.
            loadsizetable();
            for (int i = 1; i <= sizetable.rowcount(); ++i)
                if (sametext(trimvalue(sizetable.cell(1, i)), s)) {
                    grid_->set_text(row, col, trimvalue(sizetable.cell(1, i)));
                    break;
                }
        }
    }
    mats->hide();
    vaspread1formatcell(col, row, grid_->text(row, col));
    if (col >= 2 && col <= 9 && checkbox("chkApplycelltoallcolumns")->isChecked()) {
        const std::string formatted = grid_->text(row, col);
        // Steps by two to stay within one kind of column: a change in column 5 goes to 3, 5, 7 and
        // 9, one in column 4 to 2, 4, 6 and 8. Column 1 and column 10 are left out by the test
        // above.
        for (int c = col % 2 == 0 ? 2 : 3; c <= 9; c += 2) vaspread1formatcell(c, row, formatted);
        keepactive();
    }
}

bool frmUnitPric::vaSpread1_KeyDown(int keycode) {
    if (grid_->active_col() != 1 || (keycode != 45 && keycode != 46)) return false;
    const int r = grid_->active_row();
    if (r < 1 || r > matcount) return false;
    if (keycode == 45) {
        // The grid's edits are kept; a row pushed below the shown rows would be lost.
        gridtodata();
        // Reads the table, not the grid, which is why gridtodata has to run before it.
        if (!unitpricscreen::rowblank(unitpricetable, matcount)) {
            msgbox("Last row is not empty", vbExclamation | vbOKOnly, "Insert Line " + std::to_string(r));
            return true;
        }
        // Goes from the bottom up so that each row is copied before it is overwritten. With 5 rows
        // and an insert at 3, row 4 goes to 5 and row 3 to 4, then row 3 is cleared.
        for (int row = matcount; row > r; --row)
            for (int c = 1; c <= unitpricetable.fields(); ++c) unitpricetable(row, c) = unitpricetable(row - 1, c);
        for (int c = 1; c <= unitpricetable.fields(); ++c) unitpricetable(r, c).clear();
        datatogrid();
        grid_->setactivecell(r, 1);
        errorbeep();
        return true;
    }
    // The keys typed ahead were typed for the screen as the deletion leaves it: not for the line
    // kept, nor for the line deleted.
    if (msgbox("Are you SURE", vbYesNo | vbQuestion | vbDefaultButton2, "Delete Line " + std::to_string(r)) != vbYes) {
        keys_typed_ahead_not_for_answer();
        return true;
    }
    keys_typed_ahead_for_deleted();
    gridtodata();
    // Goes from the top down, the reverse of inserting. With 5 rows and a delete at 3, row 4 goes
    // to 3 and row 5 to 4; row 5 would then stand twice, so the last row is cleared.
    for (int row = r; row < matcount; ++row)
        for (int c = 1; c <= unitpricetable.fields(); ++c) unitpricetable(row, c) = unitpricetable(row + 1, c);
    for (int c = 1; c <= unitpricetable.fields(); ++c) unitpricetable(matcount, c).clear();
    datatogrid();
    grid_->setactivecell(r, 1);
    return true;
}

void frmUnitPric::vaSpread1_KeyUp() {
    if (!matliston || grid_->active_col() != 1) return;
    const int r = grid_->active_row();
    if (r < 1 || r > unitpricetable.rows()) return;
    const std::string typed = grid_->editing() ? grid_->text(r, 1) : grid_->text(r, 1);
    // The table still holds the name from before the edit, so moving through filled, unchanged
    // cells does not open the list. An empty cell does open it, with all the materials.
    if (isblank(typed) || !sametext(trimvalue(typed), trimvalue(unitpricetable(r, 1)))) Zmatlistrebuildandshow(typed);
}

// Fills the pick list with the sizes whose name begins with the typed text, ignoring case; a blank
// text keeps them all.
void frmUnitPric::Zmatlistrebuildandshow(std::string_view typed) {
    loadsizetable();
    const std::string prefix = ucase(trimvalue(typed));
    QListWidget* mats = list("lstMats");
    mats->clear();
    std::size_t widest = 0;
    // Measured over the whole table, not just the matches, so the list keeps its width while the
    // user types.
    for (int i = 1; i <= sizetable.rowcount(); ++i) widest = std::max(widest, trimvalue(sizetable.cell(1, i)).size());
    for (int i = 1; i <= sizetable.rowcount(); ++i) {
        const std::string name = trimvalue(sizetable.cell(1, i));
        if (!prefix.empty() && ucase(name).rfind(prefix, 0) != 0) continue;
        // The name fills a field of 9 characters and the bar then replaces the eighth, so "#4"
        // gives "#4", five blanks, the bar and a blank, followed by the second column. The name
        // must stay at the front, because vaSpread1_Change reads it back from there.
        std::string entry(9, ' ');
        entry.replace(0, std::min<std::size_t>(name.size(), 9), name.substr(0, 9));
        entry[7] = '|';
        entry += trimvalue(sizetable.cell(2, i));
        mats->addItem(ansi_to_qstring(entry));
    }
    if (mats->count() > 0) mats->setCurrentRow(0);
    const int avail = available_area().height();
    // One line of 288 twips for each entry, at least one, but no further down than 360 twips above
    // the bottom of the window. The width below grows with the longest name: for 6 characters it
    // is 144 * (7.2 + 15), cut to 3196 twips.
    const int h = std::min(twips_to_pixels(288) * std::max(1, mats->count()), avail - twips_to_pixels(2376 + 360));
    mats->setGeometry(twips_to_pixels(1728), twips_to_pixels(2376), twips_to_pixels(static_cast<int>(144 * (1.2 * static_cast<double>(widest) + 15))),
                      std::max(40, h));
    mats->raise();
    mats->show();
}

// The first load waits until the screen is showing, as newfile may ask for a copy source and moves
// the focus to the grid. A later show leaves the loaded file and its edits alone.
void frmUnitPric::showEvent(QShowEvent* e) {
    form::showEvent(e);
    if (!loaded_) newfile();
}

void frmUnitPric::closeEvent(QCloseEvent* e) {
    if (!closed_) {
        // When this returns false the close is refused and the screen stays open with the edits
        // still in the grid.
        if (!editorcloseafterfailedsave(savetofile(false), unitpricname + ": the unit pricing file",
                                        "the Unit Pricing screen", unitpricscreen::filetitle)) {
            e->ignore();
            return;
        }
        // Keeps a further close event from saving a second time.
        closed_ = true;
    }
    form::closeEvent(e);
}

// The constructor reads unitpricfile and unitpricfilejob, so a caller has to set them before this
// call.
void show_frmUnitPric() {
    frmUnitPric f;
    // Held over the window it was opened from (the setup menu, the jobs or shipment screen),
    // which the window manager would otherwise keep above it.
    if (QWidget* over = QApplication::activeWindow())
        f.setParent(over, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint |
                              Qt::WindowCloseButtonHint);
    // Modal from its first showing: the modality of a window already shown takes no effect,
    // and a box closing over it would hand the keyboard to the modal window behind it.
    f.setWindowModality(Qt::ApplicationModal);
    f.showMaximized();
    show_modal(f);
}

} // namespace tlv
