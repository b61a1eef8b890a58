// The Tagging Choices screen.
#include "tags/frmtaggingchoices.h"

#include "common/colour.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/listname.h"
#include "common/number.h"
#include "common/text.h"
#include "core/printstate.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "records/jobline.h"
#include "store/barlistfile.h"
#include "store/textlines.h"
#include "tags/frmcustomertagchoice.h"
#include "tags/taglistoptions.h"
#include "tags/tagrun.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <array>

namespace tlv {

namespace {

// The per-release colour-and-symbol options kept in the bar-list files (preference line 587).
void listoptions(bool load, int row) {
    loadsavetaglistoptions(load, row);
}

using k = control_kind;

// The four numbers are left, top, width and height in twips. The names are the keys that list(),
// checkbox(), option() and control() look up, so a name changed here must change at those calls
// too. The grid is not in this table; the constructor makes it.
const std::array<control_spec, 14> controls = {{
    {"Label1", k::label, "Click a File to Select It", 120, 120, 1695, 255},
    {"File1", k::list_box, "", 0, 480, 1815, 7890},
    {"Label2", k::label, "Double-Click a Line Below to Remove It from the List", 2040, 120, 4095, 255},
    {"Label3", k::label, "(Optional) Shipper #", 7200, 120, 1575, 255},
    {"txtShipperno", k::text_box, "", 8880, 120, 1215, 285},
    {"cmdOkay", k::command_button, "Okay", 13080, 480, 1215, 495},
    {"cmdCancel", k::command_button, "Cancel", 13080, 1320, 1215, 495},
    {"optLoadlist", k::option_button, "Load List", 13080, 2160, 1215, 495},
    {"optTags", k::option_button, "Tags", 13080, 2760, 1335, 495},
    {"chkOverrideT", k::check_box, "Override \"T\" ", 13080, 3600, 1215, 495},
    {"chkOverrideS", k::check_box, "Override \"S\"", 13080, 4200, 1215, 495},
    {"chkHidewts", k::check_box, "Hide Weights", 13080, 5040, 1455, 495},
    {"chkDisallowcustombundling", k::check_box, "Disallow Custom Bundling", 13080, 5640, 2415, 615},
    {"chkHidebarcodes", k::check_box, "Hide Bender Bar Codes", 13080, 6400, 2175, 495},
}};

// Twips, like the control table. The width is a minimum: placecontrols widens the grid when its
// columns need more.
constexpr int grid_left = 2040;
constexpr int grid_top = 480;
constexpr int grid_width = 10575;

const QColor blue(0, 0, 255);
const QColor white(255, 255, 255);

// Indexed by grid column, which counts from 1, so entry 0 is a filler that setupgrid never shows.
const std::array<const char*, 9> headings = {"", "Release", "Tag Length", "Color", "Symbol",
                                             "Color", "Symbol", "Color", "Symbol"};

// Columns 3 to 8 are three pairs, colour first and symbol second, so the odd ones hold colours.
bool iscolourcolumn(int col) { return col == 3 || col == 5 || col == 7; }

// The item a list column holds: its number, when it names an item of the list.
int itemnumber(const std::string& text, int items) {
    // Text that gives no number in range falls back to item 0, the blank one. With the 18 colour
    // items "17" gives 17, while "18" or "-1" gives 0.
    bool ok = false;
    const std::int32_t n = to_int32(round_half_even(val(text)), &ok);
    return ok && n >= 0 && n < items ? n : 0;
}

} // namespace

// The order is fixed by the code that uses it: arraytogrid1line and gridtoarray1line take index 0
// as imperial, 1 as metric and 2 as a row without a unit yet.
std::vector<std::string> tagunititems() { return {"Imperial", "Metric", " "}; }

// Item 0 is the blank for no colour, then come colours 1 to 17, 18 items in all. An empty colour
// name must not be skipped, or the items after it would shift away from their numbers.
std::vector<std::string> tagcolouritems() {
    std::vector<std::string> items{"  "};
    for (std::int16_t n = 1; n <= 17; ++n) items.push_back(trimvalue(colourname(n)));
    return items;
}

// Item 0 is blank, the digits are items 1 to 10 and the letters 11 to 36. A digit thus sits one
// above its own value, which arraytogrid1line counts on when it fills symbols from a release name.
std::vector<std::string> tagsymbolitems() {
    std::vector<std::string> items{" "};
    for (char c = '0'; c <= '9'; ++c) items.emplace_back(1, c);
    for (char c = 'A'; c <= 'Z'; ++c) items.emplace_back(1, c);
    return items;
}

frmztagsinputs::frmztagsinputs() : form("frmztagsinputs", "Tag Choices", 15400, 8600, controls) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    grid_ = new spreadgrid(this, 30, 8);
    grid_->setObjectName(QStringLiteral("zgrid"));
    // The listener is a member of the form, so it lives as long as the grid's edits, double clicks
    // and key presses can reach it.
    grid_->set_listener(&events_);

    QFont courier(QStringLiteral("Courier"));
    courier.setPointSizeF(9.75);
    list("File1")->setFont(courier);
    // The filter sends Enter and Space in the file list, and Enter in the shipper box, through
    // eventFilter before the controls handle them.
    list("File1")->installEventFilter(this);
    textbox("txtShipperno")->installEventFilter(this);

    on_click("cmdOkay", [this] { cmdOkay_Click(); });
    on_click("cmdCancel", [this] { cmdCancel_Click(); });
    on_click("optTags", [this] { optTags_Click(); });
    on_click("optLoadlist", [this] { optLoadlist_Click(); });
    on_click("File1", [this] {
        if (QListWidgetItem* item = list("File1")->currentItem()) File1_Click(qstring_to_ansi(item->text()));
    });
    set_cancel_button("cmdCancel");

    // Loading comes last because it fills the grid and the file list made above.
    Form_Load();
}

frmztagsinputs::~frmztagsinputs() = default;

void frmztagsinputs::Form_Load() {
    if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->availableGeometry());
    frmztagsinputssetcaption();
    // The saved options are read before setupgrid, which copies the tag file list into the grid
    // row by row.
    listoptions(true, 0);
    setupgrid();
    Publicvariablesget();
    hidetheseifsekvo();

    QListWidget* files = list("File1");
    // With this preference there is no file list to pick from; setupgrid then leaves the name
    // column open for typing, unless the run comes from optimum shearing.
    if (cfg.parmline319) {
        files->hide();
        label("Label1")->hide();
    } else {
        std::vector<std::string> names;
        listfiles(cfg.datadrive + "\\TALVERN\\DATA\\BARLISTS\\*.DAT", names);
        // The loop begins at entry 1 and passes over empty names, so entry 0 never reaches the
        // list box.
        for (std::size_t i = 1; i < names.size(); ++i)
            if (!names[i].empty()) files->addItem(ansi_to_qstring(names[i]));
    }
    // A hand-over list takes precedence. Without one, the file of the current release is looked up
    // and highlighted: release "A101" matches "A101.DAT" whatever the case.
    if (loadhandoverlist()) {
        if (files->count() > 0) files->scrollToItem(files->item(files->count() - 1));
    } else if (!cfg.parmline319) {
        const std::string release = trimvalue(currelline.Releasenumber.view());
        if (!release.empty()) {
            for (int i = 0; i < files->count(); ++i) {
                if (sametext(qstring_to_ansi(files->item(i)->text()), release + ".DAT")) {
                    files->setCurrentRow(i);
                    files->scrollToItem(files->item(i), QAbstractItemView::PositionAtTop);
                    break;
                }
            }
        }
    }
    placecontrols();
}

handoverlist parsehandoverlist(const std::vector<std::string>& lines, int rows) {
    handoverlist out;
    for (const std::string& line : lines) {
        if (isblank(line)) continue;
        // Once the list is full, every further line that is not blank is kept as it was read, with
        // its metric mark and before any name check, so the next run can parse it afresh. Dropped
        // names do not use up a row: with 30 rows and one bad name among the first 31 lines, all
        // 30 good ones are taken.
        if (static_cast<int>(out.taken.size()) == rows) {
            out.unread.push_back(line);
            continue;
        }
        // A name ends at a NUL, as the file system reads it; what follows is no part of it.
        std::string name = line.substr(0, line.find('\0'));
        const bool metric = name.find("**METRIC**") != std::string::npos;
        // 10 is the length of the mark. The search repeats until no mark is left, so a line that
        // carries it twice still gives a clean name.
        for (std::size_t at; (at = name.find("**METRIC**")) != std::string::npos;) name.erase(at, 10);
        // A name from the other program becomes a path later: it must stand as a file name, as
        // the check (which trims once) finds it.
        if (!safe_file_name(name)) continue;
        name = ucase(trimvalue(name));
        out.taken.push_back({name, metric});
    }
    return out;
}

bool frmztagsinputs::loadhandoverlist() {
    // False means that no list was loaded and Form_Load goes on to the current release. True is
    // returned even when every name in the file was dropped.
    if (cfg.installcode != 4 && cfg.installcode != 5) return false;
    if (!fileexists(handoverlistpath)) return false;
    const text_file in = readtextlines(handoverlistpath, file_retry::once);
    if (in.status != read_status::ok) {
        msgbox("The hand-over list " + std::string(handoverlistpath) + " could not be read: " + in.error,
               vbExclamation, "Tag Choices");
        return false;
    }
    const handoverlist list = parsehandoverlist(in.lines, tagfiletable::rows);
    const std::vector<std::string>& unread = list.unread;
    int row = 0;
    for (const handoverentry& entry : list.taken) {
        ++row;
        // The row is cleared first so that colours and symbols of an earlier entry do not stay
        // with the new name.
        tagfilelist.clearrow(row);
        tagfilelist(row, 1) = entry.name;
        tagfilelist(row, 2) = entry.metric ? "Metric" : "Imperial";
        arraytogrid1line(row);
    }
    // The file is deleted only when no line is left over; otherwise it is rewritten with the rest.
    // From 34 good lines, rows 1 to 30 are filled and 4 lines go back to the file.
    if (unread.empty()) {
        delete_file_path(handoverlistpath);
    } else {
        // The lines past the list's 30 rows stay in the file for the next run.
        const store_result kept = writetextlines(handoverlistpath, unread, write_gate::always, file_retry::once);
        msgbox("The hand-over list holds more than 30 bar lists. The first 30 were taken; " +
                   std::to_string(unread.size()) +
                   (kept ? " more stay in the list for the next run." : " more could not be kept: " + kept.error),
               vbExclamation, "Tag Choices");
    }
    return true;
}

void frmztagsinputs::frmztagsinputssetcaption() {
    // Optimum shearing decides first, whatever the tags choice says.
    set_caption(fromsekvo ? "Tag Choices (Optimum Shearing)" : printtagschoice ? "Tag Choices" : "Loadlist Choices");
}

void frmztagsinputs::setupgrid() {
    spreadgrid& g = *grid_;
    // Redrawing is off while the cells are set up and filled, and must be turned on again at the
    // end.
    g.set_redraw(false);
    g.set_grid_font("courier", 12, false);
    g.set_maxcols(8);
    g.set_maxrows(30);
    g.set_back_colour(grid_block::all(), blue);
    g.set_text_colour(grid_block::all(), white);
    g.set_locked_text_colour(grid_block::all(), white);
    for (int c = 1; c <= 8; ++c) {
        g.set_text(0, c, headings[static_cast<std::size_t>(c)]);
        g.set_col_width(c, c == 1 ? 14 : c == 2 ? 12 : 9);
    }
    g.set_col_align(1, cell_align::left);
    g.set_max_length(1, 30);
    g.set_cell_kind(grid_block{-1, 2, -1, 8}, cell_kind::combo);
    g.set_combo_list_only(grid_block{-1, 2, -1, 8}, true);
    g.set_combo_items(grid_block::column(2), tagunititems());
    for (int c = 3; c <= 8; ++c)
        g.set_combo_items(grid_block::column(c), iscolourcolumn(c) ? tagcolouritems() : tagsymbolitems());
    // Names can be typed only when the file list is hidden by preference and the run is not from
    // optimum shearing. In that kind of run the unit is locked as well.
    g.set_locked(grid_block::column(1), !(cfg.parmline319 && !fromsekvo));
    g.set_locked(grid_block::column(2), fromsekvo);
    for (int r = 1; r <= 30; ++r) arraytogrid1line(r);
    g.set_redraw(true);
}

// Copies one row of the tag file list to the grid; gridtoarray1line is the way back. A blank name
// shows unit item 2 and blank colours and symbols, whatever the array still holds in those
// columns.
void frmztagsinputs::arraytogrid1line(int row) {
    if (row < 1 || row > tagfiletable::rows) return;
    spreadgrid& g = *grid_;
    const std::string name = trimvalue(tagfilelist(row, 1));
    const bool blank = name.empty();
    g.set_text(row, 1, name);
    // A two-digit release suffix supplies the first two symbols, provided both are still blank.
    // Suffix "37" stores 4 and 8, the item numbers of the symbols "3" and "7". The array is
    // changed here too, not just the grid.
    if (app.custswitch28 && !blank) {
        const std::string part = trimvalue(relnamesuffix(name));
        if (part.size() == 2 && isnumeric(part) && isblank(tagfilelist(row, 4)) && isblank(tagfilelist(row, 6))) {
            tagfilelist(row, 4) = std::to_string(part[0] - '0' + 1);
            tagfilelist(row, 6) = std::to_string(part[1] - '0' + 1);
        }
    }
    // A unit that does not begin with M counts as imperial, an empty one included.
    g.set_combo_index(row, 2, blank ? 2 : (ucase(trimvalue(tagfilelist(row, 2))).starts_with("M") ? 1 : 0));
    for (int c = 3; c <= 8; ++c) {
        const int items = static_cast<int>(g.combo_items(row, c).size());
        g.set_combo_index(row, c, blank ? 0 : itemnumber(tagfilelist(row, c), items));
    }
}

// Copies one grid row back to the tag file list. An empty name clears just the name column and
// stops, and the other code takes a row with a blank name as unused.
void frmztagsinputs::gridtoarray1line(int row) {
    if (row < 1 || row > tagfiletable::rows) return;
    spreadgrid& g = *grid_;
    const std::string name = ucase(trimvalue(g.text(row, 1)));
    tagfilelist(row, 1) = name;
    if (name.empty()) return;
    // Item 2 or no item means the name is new to the row. The unit is settled first, then the
    // options are loaded again and shown, so that the copy below picks up the loaded colours and
    // symbols and not the blanks the grid had.
    if (g.combo_index(row, 2) == 2 || g.combo_index(row, 2) < 0) {
        // A typed name: its unit from the bar list's header (imperial when it has none).
        const std::string unit = is_safe_file_name(name) ? getbarlstlenim(name) : std::string();
        g.set_combo_index(row, 2, sametext(unit, "M") ? 1 : 0);
        tagfilelist(row, 2) = g.combo_index(row, 2) == 1 ? "Metric" : "Imperial";
        listoptions(true, 0);
        arraytogrid1line(row);
    }
    tagfilelist(row, 2) = g.combo_index(row, 2) == 0 ? "Imperial" : "Metric";
    // Colours and symbols are stored as item numbers in text form; a cell with no item chosen
    // becomes "0".
    for (int c = 3; c <= 8; ++c) tagfilelist(row, c) = std::to_string(std::max(0, g.combo_index(row, c)));
}

void frmztagsinputs::Publicvariablesget() {
    checkbox("chkOverrideT")->setChecked(false);
    checkbox("chkOverrideS")->setChecked(false);
    if (printtagschoice) {
        option("optTags")->setChecked(true);
    } else {
        option("optLoadlist")->setChecked(true);
        if (cfg.parmline583) checkbox("chkOverrideT")->setChecked(true);
    }
    QLineEdit* shipper = textbox("txtShipperno");
    // A shipper number that the run already has is shown but cannot be edited.
    if (!isblank(tagrunshipperno)) {
        shipper->setText(ansi_to_qstring(tagrunshipperno));
        shipper->setEnabled(false);
    }
    QCheckBox* barcodes = checkbox("chkHidebarcodes");
    if ((!printtagschoice && !fromsekvo) || cfg.parmline377 || cfg.installcode == 24) {
        barcodes->setChecked(false);
        barcodes->setEnabled(false);
    } else {
        barcodes->setEnabled(true);
    }
}

// Copies the switches and all grid rows to the globals the run reads. The caption is refreshed
// last because it depends on printtagschoice, set above.
void frmztagsinputs::Publicvariablesset() {
    overridetagged = checkbox("chkOverrideT")->isChecked();
    overridesuspended = checkbox("chkOverrideS")->isChecked();
    hideweights = checkbox("chkHidewts")->isChecked();
    nobundling = checkbox("chkDisallowcustombundling")->isChecked();
    hidebarcodes = checkbox("chkHidebarcodes")->isChecked();
    printtagschoice = option("optTags")->isChecked();
    for (int r = 1; r <= tagfiletable::rows; ++r) gridtoarray1line(r);
    frmztagsinputssetcaption();
}

void frmztagsinputs::hidetheseifsekvo() {
    if (!fromsekvo) return;
    for (const char* name : {"chkOverrideS", "chkOverrideT", "File1", "Label1", "Label2", "optTags", "optLoadlist",
                             "Label3", "txtShipperno"})
        control(name)->hide();
}

void frmztagsinputs::Form_Activate() {
    // The visibility test holds only once the form is on screen, so this runs from showEvent and
    // on window activation, not from Form_Load. When hidetheseifsekvo has hidden the box, it is
    // left as it is.
    QCheckBox* overridet = checkbox("chkOverrideT");
    if (cfg.parmline528 && overridet->isVisible()) overridet->setEnabled(false);
    if (cfg.parmline562) checkbox("chkHidewts")->setChecked(true);
}

std::vector<std::string> frmztagsinputs::listedfiles() const {
    std::vector<std::string> out;
    const QListWidget* l = list("File1");
    for (int i = 0; i < l->count(); ++i) out.push_back(qstring_to_ansi(l->item(i)->text()));
    return out;
}

void frmztagsinputs::File1_Click(const std::string& filename) {
    const std::string name = ucase(filenamenodat(filename));
    if (name.empty()) return;
    // All rows are checked for the name before a free one is sought, because removed or retyped
    // names can leave a gap above the duplicate.
    for (int r = 1; r <= tagfiletable::rows; ++r) {
        if (sametext(tagfilelist(r, 1), name)) {
            msgbox("File Already Chosen", vbOKOnly, "Select File");
            return;
        }
    }
    for (int r = 1; r <= tagfiletable::rows; ++r) {
        if (!isblank(tagfilelist(r, 1))) continue;
        tagfilelist.clearrow(r);
        tagfilelist(r, 1) = name;
        tagfilelist(r, 2) = barlistisimperial(name) ? "Imperial" : "Metric";
        arraytogrid1line(r);
        return;
    }
    msgbox("Too Many Files", vbOKOnly, "Select File");
}

// A change in any column stores the whole row, since a new name can alter the unit, colours and
// symbols too.
void frmztagsinputs::zgrid_Change(int /*col*/, int row) { gridtoarray1line(row); }

void frmztagsinputs::zgrid_DblClick(int /*col*/, int row) {
    // Row 0 holds the headings, so a double click there does nothing.
    if (row < 1 || row > tagfiletable::rows) return;
    const std::string name = trimvalue(tagfilelist(row, 1));
    if (name.empty()) return;
    if (msgbox("Remove Selected File " + name, vbYesNo + vbQuestion, "") != vbYes) return;
    removerow(row);
}

void frmztagsinputs::removerow(int row) {
    // The rows below move up by one, and the last is cleared because its copy now stands one row
    // higher. Removing row 3 of 5 filled rows leaves rows 1 to 4 filled without a gap.
    for (int r = row; r < tagfiletable::rows; ++r)
        for (int c = 1; c <= tagfiletable::cols; ++c) tagfilelist(r, c) = tagfilelist(r + 1, c);
    tagfilelist.clearrow(tagfiletable::rows);
    grid_->set_redraw(false);
    for (int r = 1; r <= tagfiletable::rows; ++r) arraytogrid1line(r);
    grid_->set_redraw(true);
}

void frmztagsinputs::grid_events::on_key_down(spreadgrid& g, int& keycode, int shift) {
    // Delete offers to remove the row, as a double click does.
    if (shift != 0 || keycode != vk_delete || g.editing()) return;
    keycode = 0;
    f.zgrid_DblClick(g.active_col(), g.active_row());
}

void frmztagsinputs::optTags_Click() {
    // The new choice must be stored before it is read back: Publicvariablesget sets the option
    // buttons from printtagschoice and would otherwise undo the click. Reading back also resets
    // the overrides and the bar-code switch for the new kind of run.
    Publicvariablesset();
    Publicvariablesget();
}

void frmztagsinputs::optLoadlist_Click() {
    Publicvariablesset();
    Publicvariablesget();
}

void frmztagsinputs::cmdOkay_Click() {
    // Set before close(), because closing leads through closeEvent and Form_Unload to leavingform,
    // which tests it.
    okayed_ = true;
    close();
}

void frmztagsinputs::cmdCancel_Click() { close(); }

void frmztagsinputs::leavingform() {
    if (!okayed_) {
        // Cancel and the close box write nothing and end the run.
        tagchoicescancelled = true;
        return;
    }
    // The screen is read before the test below, which needs the final tags choice, and before the
    // options are saved, so that the last grid entries are included.
    Publicvariablesset();
    if ((tagchoicesstyle4 || tagchoicesstyle5) && (printtagschoice || fromsekvo)) show_zzaskdorwtag();
    listoptions(false, 0);
}

void frmztagsinputs::Form_Unload() {
    // closeEvent can come more than once, as show_frmztagsinputs calls close() again after the
    // modal loop. The flag keeps the choices from being stored and the options saved twice.
    if (unloaded_) return;
    unloaded_ = true;
    // A cell still being edited is committed first, or its text would be missing when leavingform
    // reads the grid.
    grid_->commitpendingedit();
    leavingform();
}

void frmztagsinputs::placecontrols() {
    // The grid shows all its columns and as many rows as the screen holds; the buttons and
    // switches stand to its right, in their order.
    const int height = pixels_to_twips(this->height());
    // The height is worked out in twips, with 120 left free at the bottom: a form 8600 high gives
    // 8600 - 480 - 120 = 8000. It does not go below 1200.
    const int h = std::max(1200, height - grid_top - 120);
    const int w = std::max(twips_to_pixels(grid_width), grid_->full_width());
    grid_->setGeometry(twips_to_pixels(grid_left), twips_to_pixels(grid_top), w, twips_to_pixels(h));
    list("File1")->setGeometry(0, twips_to_pixels(480), twips_to_pixels(1815), twips_to_pixels(h));
    const int right = twips_to_pixels(grid_left) + w + twips_to_pixels(240);
    for (const char* name : {"cmdOkay", "cmdCancel", "optLoadlist", "optTags", "chkOverrideT", "chkOverrideS",
                             "chkHidewts", "chkDisallowcustombundling", "chkHidebarcodes"}) {
        QWidget* c = control(name);
        // Only the left edge moves; the vertical places come from the control table.
        c->move(right, c->y());
    }
}

void frmztagsinputs::showEvent(QShowEvent* e) {
    form::showEvent(e);
    Form_Activate();
    if (list("File1")->isVisible()) list("File1")->setFocus();
    else grid_->set_focus();
}

bool frmztagsinputs::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return form::event(e);
}

void frmztagsinputs::closeEvent(QCloseEvent* e) {
    Form_Unload();
    form::closeEvent(e);
}

void frmztagsinputs::resizeEvent(QResizeEvent* e) {
    form::resizeEvent(e);
    placecontrols();
}

bool frmztagsinputs::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Enter moves on to Okay without pressing it, and returning true stops the key from going
        // further.
        if (watched == textbox("txtShipperno") && enter) {
            button("cmdOkay")->setFocus();
            return true;
        }
        QListWidget* files = list("File1");
        if (watched == files && (enter || key == Qt::Key_Space)) {
            if (QListWidgetItem* item = files->currentItem()) {
                // The name is copied into the command, so it does not depend on the list item
                // staying there.
                const std::string name = qstring_to_ansi(item->text());
                run_command([this, name] { File1_Click(name); });
            }
            return true;
        }
    }
    return form::eventFilter(watched, e);
}

void show_frmztagsinputs() {
    frmztagsinputs f;
    show_modal(f);
    // Closing again makes sure that Form_Unload has run however the modal loop ended.
    f.close();
}

} // namespace tlv
