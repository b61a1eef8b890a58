// The materials screen.
#include "setup/frmmaterial.h"

#include "barlist/barlistservices.h"
#include "barlist/linecompare.h"
#include "common/readonlynotice.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "common/wait.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/typeahead.h"
#include "platform/pagekeys.h"
#include "platform/spreadgrid.h"
#include "setup/materialcopy.h"
#include "setup/materialedit.h"
#include "setup/materiallock.h"
#include "setup/materialmerge.h"
#include "sql/edbconnect.h"
#include "store/dispatch.h"
#include "store/fileversion.h"
#include "store/materialfile.h"
#include "store/sqltwin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tlv {

namespace materialscreen {

using k = control_kind;

constexpr int pagelines = 25;
constexpr std::string_view crlf = "\r\n";
constexpr std::string_view filetitle = "Material File";

const std::array<control_spec, 10> controls = {{
    {"cmdExit", k::command_button, "ESC to Exit", 240, 0, 1500, 255},
    {"cmdPrintmaterials", k::command_button, "Print Materials", 1790, 0, 1500, 255},
    {"cmdCopytofloppy", k::command_button, "Copy TO Floppy", 3340, 0, 1500, 255},
    {"cmdCopyfromfloppy", k::command_button, "Copy FROM Floppy", 4890, 0, 1500, 255},
    {"cmdImportandmergematerialfile", k::command_button, "Import && Merge", 6440, 0, 1500, 255},
    {"Label1", k::label, "If file is modified, you should update ALL computers", 8160, 0, 3735, 255},
    {"FieldPrompt", k::text_box, "Field Prompt", 220, 6750, 11775, 285},
    {"Label2", k::label, "Use PageUP or PageDown keys to view more lines", 240, 7100, 4700, 255},
    {"Label3", k::label, "", 240, 7320, 11085, 495},
    {"txtPassword", k::text_box, "", 120, 7320, 1215, 285},
}};

struct column_spec {
    const char* header;
    double width;
    int typed;
    cell_align align;
};

const std::array<column_spec, 19> columns = {{
    {"Category", 9, 1, cell_align::left},
    {"Size Mode", 10, 1, cell_align::left},
    {"Short Name", 11, 6, cell_align::left},
    {"Long Name", 13, 12, cell_align::left},
    {"Wt Factor", 13, 1, cell_align::left},
    {"LBS Per Unit", 13, 0, cell_align::right},
    {"Price Units", 13, 1, cell_align::left},
    {"Price #1", 10, 0, cell_align::left},
    {"Price #2", 10, 0, cell_align::left},
    {"Price #3", 10, 0, cell_align::left},
    {"Fab Code", 10, 2, cell_align::left},
    {"Key Code", 10, 6, cell_align::left},
    {"Tag Size", 10, 8, cell_align::left},
    {"Tag Grade", 10, 8, cell_align::left},
    {"Mill Cert Report Print Size-Grade", 30, 26, cell_align::left},
    {"Sq Ft", 8, 5, cell_align::right},
    {"Qty/Bag", 8, 5, cell_align::right},
    {"Qty/Tag", 8, 5, cell_align::right},
    {"Q'books Item", 15, 12, cell_align::left},
}};

const std::array<const char*, 19> prompts = {{
    "R/M/A/L Rebar, Mesh, Accessories, Labor. INSERT key inserts a line, DELETE key deletes this line. Use R for "
    "rebar,smooth,coils. DO NOT USE R PAST LINE 98",
    "I/S/H, leave empty if not Category R=Rebar. Leave empty for smooth bar. These Size modes are allowed: "
    "I=Imperial, S=Soft metric, H=Hard metric",
    "Short name, max 6 characters (2 for Labor). For data entry, you type this in the 'Sz/Gr' column.  For Mesh, MUST "
    "use R (rolls) or S (sheets) as first letter of short name!",
    "Long name, 1 to 12 characters. This is the full name for this material. This full name will print on tags and "
    "other documents.",
    "Weight Factor, Q=quantity, L=length imperial feet. Used to compute weight of a bar line. F=linear ft (may use "
    "only w/acc). B=Bag (may use only w/acc).",
    "LBS Per Unit, This number is used with the Weight Factor to compute weight for a barlist line. Zero if item has "
    "no weight.",
    "Price Units, W=weight in LBS, Q=quantity, F=lin ft, B= per bag, (may use F or B only if category A (acc) - also "
    "use F or B in Wt Factor). For category Labor, must use Q.",
    "Price #1 Per Unit. This number, along with price units, is used to compute a price for a barlist line.",
    "Price #2 Per Unit. This number, along with price units, is used to compute a price for a barlist line.",
    "Price #3 Per Unit. This number, along with price units, is used to compute a price for a barlist line.",
    "Default standard fabricating code for this material. This tells how an item will be fabricated (OP optimum "
    "shearing, SB stirrup bender,etc.)",
    "Key Code: shorthand entry for size-grade",
    "Tag size: if you enter this field, then it will print the bar size that way on the tag",
    "Tag grade: if you enter this field, then it will print the bar grade that way on the tag",
    "Mill cert size name: if you enter this field, then it will print the bar size that way on the Mill Cert Printout",
    "Square feet per each sheet/roll (applies only to mesh items). If you leave this empty, then the applicable "
    "square feet Setup Preference on line 11 or 12 applies.",
    "Quantity per Bag. You may use this only if this line is category A (accessory). Also, in order to use this, you "
    "must use B for both Weight Factor and Price Units.",
    "Quantity per Tagged Bundle. Use this only if you want to override the quantity in the Bundling file. This will "
    "set the tagging/loadlist quantity for one tag for this item.",
    "Quickbooks Interface item name. Omit Material codes such as B, E, GA, SS, etc. from this data entry field.",
}};

// A number as a message joins it: one leading blank (a minus sign in its place).
std::string spaced(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

class events : public spreadgrid_listener {
  public:
    explicit events(frmMaterial& f) : f_(f) {}
    void on_change(spreadgrid&, int col, int row) override { f_.zgrid_Change(col, row); }
    void on_key_down(spreadgrid&, int& keycode, int shift) override {
        if (f_.zgrid_KeyDown(keycode, shift)) keycode = 0;
    }
    void on_key_press(spreadgrid&, int& charcode) override { f_.zgrid_KeyPress(charcode); }
    void on_click(spreadgrid&, int col, int row) override { f_.zgrid_Click(col, row); }
    void on_leave_cell(spreadgrid&, int, int, int newcol, int, bool&) override { f_.zgrid_LeaveCell(newcol); }

  private:
    frmMaterial& f_;
};

} // namespace materialscreen

frmMaterial::frmMaterial() : form("frmMaterial", "Talvern MATERIAL SCREEN", 12240, 8400, materialscreen::controls) {
    grid_ = new spreadgrid(this, materialscreen::pagelines, matcolumns);
    grid_->setObjectName(QStringLiteral("zgrid"));
    events_ = std::make_shared<materialscreen::events>(*this);
    grid_->set_listener(events_.get());
    on_click("cmdExit", [this] { cmdExit_Click(); });
    on_click("cmdPrintmaterials", [this] { cmdPrintmaterials_Click(); });
    on_click("cmdCopytofloppy", [this] { cmdCopytofloppy_Click(); });
    on_click("cmdCopyfromfloppy", [this] { cmdCopyfromfloppy_Click(); });
    on_click("cmdImportandmergematerialfile", [this] { cmdImportandmergematerialfile_Click(); });
    on_change("txtPassword", [this] { txtPassword_Change(); });
    set_cancel_button("cmdExit");
    // The password is never shown, also before the box first gets the focus.
    QLineEdit* pw = textbox("txtPassword");
    pw->setEchoMode(QLineEdit::Password);
    pw->setContextMenuPolicy(Qt::NoContextMenu);
    QLineEdit* prompt = textbox("FieldPrompt");
    prompt->setReadOnly(true);
    prompt->setFocusPolicy(Qt::NoFocus);
    QFont bold = label("Label2")->font();
    bold.setBold(true);
    label("Label2")->setFont(bold);
    QFont status = label("Label3")->font();
    status.setPointSizeF(13.5);
    label("Label3")->setFont(status);
    Form_Load();
}

frmMaterial::~frmMaterial() = default;

void frmMaterial::Form_Load() {
    viewonly = cfg.readonlymode || (EDBinuse() && !userrights.ALLOWDATAENTRY);
    if (viewonly) set_caption("Talvern MATERIAL SCREEN - VIEW ONLY");
    if (mattable.size() < static_cast<std::size_t>(materiallines) + 1)
        mattable.resize(static_cast<std::size_t>(materiallines) + 1);
    passwordmatinit();
    setupgrid();
    setnewmasmode();
}

// ---- grid and pages -----------------------------------------------------------------------------

void frmMaterial::setupgrid() {
    spreadgrid& g = *grid_;
    g.set_redraw(false);
    g.set_grid_font("courier", 9.75, false);
    g.set_maxcols(matcolumns);
    g.set_maxrows(materialscreen::pagelines);
    g.set_scroll_bar(false);
    g.set_home_end_move_cursor(true);
    g.set_back_colour(grid_block::all(), Qt::white);
    g.set_text_colour(grid_block::all(), Qt::black);
    g.set_border(grid_block::all(), Qt::black);
    for (int c = 1; c <= 19; ++c) {
        const materialscreen::column_spec& spec = materialscreen::columns[static_cast<std::size_t>(c - 1)];
        g.set_text(0, c, spec.header);
        g.set_col_width(c, spec.width);
        g.set_max_length(c, spec.typed);
        g.set_col_align(c, spec.align);
        fieldprompts[static_cast<std::size_t>(c)] = materialscreen::prompts[static_cast<std::size_t>(c - 1)];
    }
    for (int c = 1; c <= 3; ++c) g.set_locked(grid_block::column(c), viewonly);
    for (int c = 4; c <= matcolumns; ++c) collockunlock(c);
    readonlynoticeset();
    g.set_col_hidden(0, true);
    g.set_col_hidden(11, true);
    g.set_col_hidden(20, true);
    g.set_redraw(true);
    placebottom();
}

// The grid shows the 25 rows and every visible column it can; the text lines go below it.
void frmMaterial::placebottom() {
    spreadgrid& g = *grid_;
    const QRect area = available_area();
    const int left = twips_to_pixels(240);
    const int top = twips_to_pixels(360);
    const int width = std::min(g.full_width(), std::max(200, area.width() - left - twips_to_pixels(720)));
    // The heading and the 25 rows, without room for a 26th.
    g.setGeometry(left, top, width, area.height());
    const QRect last = g.row_rect(materialscreen::pagelines);
    const int rowh = std::max(16, g.row_rect(1).height());
    const int height = last.isEmpty() ? rowh * (materialscreen::pagelines + 1) + 4 : last.bottom() + 3;
    g.setGeometry(left, top, width, height);
    // The notice beside the buttons takes the rest of their row.
    label("Label1")->setGeometry(twips_to_pixels(8160), 0, std::max(twips_to_pixels(3735), left + width - twips_to_pixels(8160)),
                                 twips_to_pixels(255));
    int y = top + height + twips_to_pixels(135);
    const int fullwidth = std::max(width, twips_to_pixels(11775));
    textbox("FieldPrompt")->setGeometry(twips_to_pixels(220), y, fullwidth, twips_to_pixels(285));
    y += twips_to_pixels(350);
    label("Label2")->setGeometry(left, y, twips_to_pixels(4700), twips_to_pixels(255));
    y += twips_to_pixels(300);
    QLineEdit* pw = textbox("txtPassword");
    pw->setGeometry(twips_to_pixels(120), y, twips_to_pixels(1215), twips_to_pixels(285));
    const int statusleft = pw->isHidden() ? left : twips_to_pixels(120 + 1215 + 120);
    label("Label3")->setGeometry(statusleft, y, twips_to_pixels(11085), twips_to_pixels(495));
    resize(std::max(width + left * 2, twips_to_pixels(12240)), y + twips_to_pixels(700));
}

namespace {

// The Materials rows the SQL store holds now, read without touching the table in memory.
store_result storedmaterialrows(std::vector<matline>& rows) {
    const std::vector<matline> mine = mattable;
    const store_result read = sqltwin().EDBfgetahmaterials();
    rows = std::move(mattable);
    mattable = mine;
    return read;
}

} // namespace

void frmMaterial::holdstorerows() {
    holdingrows_ = false;
    if (!reads_sql() || write_route_for().file) return;
    holdingrows_ = storedmaterialrows(heldrows_).ok;
}

store_result frmMaterial::storerowsunchanged() {
    if (!holdingrows_) return {};
    std::vector<matline> now;
    // The store could not tell what it holds: nothing is written over it.
    if (store_result read = storedmaterialrows(now); !read) return read;
    bool same = now.size() == heldrows_.size();
    for (std::size_t i = 1; same && i < now.size(); ++i) same = samematerial(now[i], heldrows_[i]);
    if (same) return {};
    // When the system ends the program nobody answers: this screen's table is saved.
    if (app.systemending) return {};
    const int answer = msgbox("Another workstation saved the Material File in the SQL store after it was opened here."
                              "\r\n\r\nYes: save what is on this screen over it.\r\nNo: save nothing now. What was "
                              "typed stays on this screen.",
                              vbYesNo + vbExclamation + vbDefaultButton2, "Saved on Another Workstation");
    if (answer == vbYes) return {};
    return store_result::failure("another workstation saved the Material File in the SQL store after it was opened "
                                 "here, and it was not saved over");
}

void frmMaterial::setnewmasmode() {
    if (!snapshottaken) savedmattable = mattable;
    // A table that was not saved is not read over.
    if (!savemateriallst()) return;
    snapshottaken = true;
    const bool read = static_cast<bool>(fgetahmaterials());
    // The file its saves write (with the SQL store, its file copy) is watched for another
    // workstation's save.
    if (read && write_route_for().file) heldmaterials_.take(materialfilepath());
    else heldmaterials_.release();
    holdingrows_ = false;
    if (read) holdstorerows();
    if (mattable.size() < static_cast<std::size_t>(materiallines) + 1)
        mattable.resize(static_cast<std::size_t>(materiallines) + 1);
    setupgrid();
    topline = 0;
    showmatlinepage(1);
    zactivaterowcol(1, 1);
}

int frmMaterial::pagetopformatline(int line) {
    return materialscreen::pagelines * ((line - 1) / materialscreen::pagelines) + 1;
}

int frmMaterial::gridrowformatline(int line) { return ((line - 1) % materialscreen::pagelines) + 1; }

int frmMaterial::matlineforgridrow(int row) const {
    const int n = topline + row - 1;
    if (n < 1) return 1;
    if (n > materiallines + 1) return materiallines;
    return n;
}

std::string frmMaterial::zcelltext(int row, int col) const { return grid_->text(row, col); }

void frmMaterial::matlinetogridrow(int line) {
    if (line < 1 || line > materiallines) return;
    const int row = line - topline + 1;
    if (row < 1 || row > materialscreen::pagelines) return;
    for (int c = 1; c <= matcolumns; ++c) grid_->set_text(row, c, matfieldtext(line, c));
}

std::string frmMaterial::statustext() const {
    return "Above are Lines" + materialscreen::spaced(topline) + " through " +
           materialscreen::spaced(topline + materialscreen::pagelines - 1) +
           "   (Total Material Lines =" + std::to_string(matcount) + ", Maximum is 1500)";
}

void frmMaterial::showmatlinepage(int line) {
    grid_->commitpendingedit();
    const int top = pagetopformatline(line);
    const bool moved = top != topline;
    topline = top;
    if (moved) leftmostcolpermodeset();
    grid_->set_redraw(false);
    for (int n = topline; n < topline + materialscreen::pagelines; ++n) matlinetogridrow(n);
    grid_->set_redraw(true);
    label("Label3")->setText(ansi_to_qstring(statustext()));
}

void frmMaterial::leftmostcolpermodeset() {
    grid_->commitpendingedit();
    grid_->setleftcol(1);
}

void frmMaterial::zpromptit(int col) {
    const std::string text = col >= 1 && col <= 50 ? fieldprompts[static_cast<std::size_t>(col)] : std::string();
    textbox("FieldPrompt")->setText(ansi_to_qstring(text));
    textbox("FieldPrompt")->setCursorPosition(0);
}

void frmMaterial::zactivaterowcol(int row, int col) {
    if (matlineforgridrow(row) == materiallines + 1) return;
    if (topline + materialscreen::pagelines > materiallines && row > gridrowformatline(materiallines))
        row = gridrowformatline(materiallines);
    if (row < 1) {
        if (topline - materialscreen::pagelines >= 1) showmatlinepage(topline - materialscreen::pagelines);
        row = 1;
    }
    if (row > materialscreen::pagelines) {
        if (topline + materialscreen::pagelines <= materiallines) showmatlinepage(topline + materialscreen::pagelines);
        row = 1;
    }
    grid_->setactivecell(row, col);
    zpromptit(col);
    if (col == 1) leftmostcolpermodeset();
}

void frmMaterial::zactivateindex(int line, int col) {
    line = std::clamp(line, 1, materiallines);
    if (pagetopformatline(line) != topline) showmatlinepage(line);
    zactivaterowcol(gridrowformatline(line), col);
}

// ---- keys and clicks ----------------------------------------------------------------------------

bool frmMaterial::zgrid_KeyDown(int keycode, int shift) {
    const int row = grid_->active_row();
    const int col = grid_->active_col();
    const int line = matlineforgridrow(row);
    if (keycode == 36) { // Home
        if (home_end_reaches_list(keycode, shift, lastkeycode)) showmatlinepage(1);
        zactivaterowcol(1, 1);
        return true;
    }
    if (keycode == 35) { // End
        if (home_end_reaches_list(keycode, shift, lastkeycode)) {
            // The last line in use, whatever page is shown; Down goes on to the empty line
            // after it.
            const int last = last_line_with_data(materiallines - 1, [](int i) {
                return !isblank(mattable[static_cast<std::size_t>(i)].mat6);
            });
            zactivateindex(last, 1);
        } else {
            zactivaterowcol(materialscreen::pagelines, 1);
        }
        return true;
    }
    lastkeycode = keycode;
    switch (keycode) {
    case 38: zactivateindex(line - 1, col); return true; // Up
    case 40: zactivateindex(line + 1, col); return true; // Down
    case 34:                                             // Page Down
        if (topline + materialscreen::pagelines - 1 < materiallines) {
            showmatlinepage(topline + materialscreen::pagelines);
            zactivaterowcol(1, 1);
        }
        return true;
    case 33: // Page Up
        if (topline > materialscreen::pagelines) showmatlinepage(topline - materialscreen::pagelines);
        zactivaterowcol(1, 1);
        return true;
    case 45: // Insert
        if (col == 1 && !grid_->editing()) insertline(line);
        return false;
    case 46: // Delete
        if (col == 1 && !grid_->editing()) deleteline(line);
        return false;
    default: return false;
    }
}

void frmMaterial::zgrid_KeyPress(int& charcode) {
    lastkeycode = 0;
    if (charcode != '+') return;
    charcode = 0;
    zactivaterowcol(grid_->active_row() + 1, 1);
}

void frmMaterial::zgrid_Click(int, int row) {
    if (row < 1) return;
    zactivaterowcol(row, 1);
}

void frmMaterial::zgrid_LeaveCell(int newcol) {
    if (newcol >= 0) zpromptit(newcol);
}

bool frmMaterial::refuseviewonly(const std::string& what) {
    if (!viewonly) return false;
    playerrorsound();
    msgbox("The Materials File is open for viewing only: " + what + ".", vbOKOnly + vbExclamation,
           std::string(materialscreen::filetitle));
    return true;
}

void frmMaterial::insertline(int n) {
    if (viewonly || (passwordprotected && !passwordunlocked)) {
        playerrorsound();
        return;
    }
    if (n < 1 || n >= materiallines) {
        playerrorsound();
        return;
    }
    if (!insertmaterialline(n, matline{})) {
        playerrorsound();
        msgbox("A line cannot be inserted: line 1499 is in use, and the last line (1500) of the Material File must "
               "stay empty." +
                   std::string(materialscreen::crlf) + "Please delete a line further down first.",
               vbOKOnly + vbExclamation, std::string(materialscreen::filetitle));
        return;
    }
    const int row = grid_->active_row();
    const int col = grid_->active_col();
    showmatlinepage(topline);
    grid_->setactivecell(row, col);
    errorbeep();
}

void frmMaterial::deleteline(int n) {
    if (viewonly || passwordprotected) {
        playerrorsound();
        msgbox("Deleting a Material Line is not allowed", vbOKOnly, "");
        return;
    }
    const std::string title = "Delete Line" + materialscreen::spaced(n) + "    Item: " +
                              trimvalue(mattable[static_cast<std::size_t>(n)].mat12);
    const std::string text = title + std::string(materialscreen::crlf) + std::string(materialscreen::crlf) +
                             "Are you SURE";
    // The keys typed ahead were typed for the screen as the deletion leaves it: not for the line
    // kept, nor for the line deleted.
    if (msgbox(text, vbYesNo + vbQuestion + vbDefaultButton2, title) != vbYes) return keys_typed_ahead_not_for_answer();
    keys_typed_ahead_for_deleted();
    deletematerialarraylines(n, n);
    showmatlinepage(n);
    zactivateindex(n, 1);
}

// ---- cell rules ------------------------------------------------------------------------------------

void frmMaterial::zgrid_Change(int col, int row) {
    const int n = matlineforgridrow(row);
    if (viewonly) {
        grid_->set_text(row, col, matfieldtext(n, col));
        return;
    }
    using materialscreen::crlf;
    const std::string br(crlf);
    if (col == 1) {
        const std::string t = ucase(trimvalue(zcelltext(row, 1)));
        if (!t.empty() && std::string_view("RMAL").find(t[0]) == std::string_view::npos) {
            playerrorsound();
            msgbox("Warning: Please re-enter this Category." + br + br +
                       "The only valid entries for this field are: R or M or A or L" + br,
                   vbOKOnly + vbCritical, std::string(materialscreen::filetitle));
            grid_->set_text(row, 1, "");
        } else if (!t.empty() && t[0] == 'R' && n > 98) {
            playerrorsound();
            msgbox("Warning: If you use the Shipper/Invoice Subsystem, then" + br + br +
                       "please consider re-entering this Category R item on a line number between 1 and 98." + br + br +
                       "In general, Rebar items (Category R), should not be entered past line number 98." + br + br +
                       br + "All Rebar items past line number 98 will be grouped with 'OTHER' in the" + br + br +
                       "Shipper system screen Totals Chart and Truck Load Report printout." + br + br,
                   vbOKOnly + vbExclamation, "Material File Warning");
        }
    }
    if (col == 18 && round_half_even(val(zcelltext(row, 18))) != 0) {
        const std::string cat = ucase(trimvalue(zcelltext(row, 1)));
        const bool acc = sametext(zcelltext(row, 3), "ACC");
        const bool allowed = cat == "M" || cat == "R" || (cat == "A" && !acc);
        if (!allowed) {
            playerrorsound();
            msgbox("Warning: Qty/Bundle will be reset to zero!" + br + br +
                       (acc ? "For 'ACC' you are not allowed to set the Tag quantity per bundle"
                            : "Only REBAR or Mesh or Accessories items allow you to set the Tag quantity per bundle") +
                       br,
                   vbOKOnly + vbCritical, std::string(materialscreen::filetitle));
            grid_->set_text(row, 18, "");
            pauseseconds(0.75f);
        }
    }
    if (n == materiallines) {
        playerrorsound();
        msgbox("Warning: Last line of Material File must be left empty!" + br + "Please erase this line!", vbOKOnly,
               std::string(materialscreen::filetitle));
        return;
    }
    aroweditedperformallchanges(n, col);
}

void frmMaterial::aroweditedperformallchanges(int n, int col) {
    const int row = n - topline + 1;
    std::string text = rtrimnul(zcelltext(row, col));
    if (passwordprotected && col >= 1 && col <= 3) {
        const bool accepted = passwordunlocked && (isblank(text) || isblank(matfieldtext(n, col)));
        if (!accepted) {
            grid_->set_text(row, col, matfieldtext(n, col));
            playerrorsound();
            return;
        }
    }
    if (col == 12 && !isblank(text)) {
        if (const int k = keycodeline(n, text); k != 0) {
            msgbox("Keycode is duplicated on line #" + materialscreen::spaced(k), vbOKOnly, text);
            text.clear();
            grid_->set_text(row, col, "");
        }
    }
    // A number its field cannot hold was said and not taken: the cell shows what is stored.
    if (!matfieldfromtext(n, text, col)) grid_->set_text(row, col, matfieldtext(n, col));
    setmaterialcount();
}

// ---- saving --------------------------------------------------------------------------------------------

store_result frmMaterial::savemateriallst(bool sayfailure) {
    if (viewonly) return {};
    // A line without a name takes its code as its name; an empty line stays as it is on file.
    for (std::size_t i = 1; i < mattable.size(); ++i)
        if (isblank(mattable[i].mat12) && !isblank(mattable[i].mat6)) mattable[i].mat12 = mattable[i].mat6.view();
    return fputahmaterialifchanged(sayfailure);
}

store_result frmMaterial::fputahmaterialifchanged(bool sayfailure) {
    if (viewonly) return {};
    bool differs = mattable.size() != savedmattable.size();
    for (std::size_t i = 1; !differs && i < mattable.size(); ++i)
        if (!samematerial(mattable[i], savedmattable[i])) differs = true;
    if (!differs) return {};
    ensureaccmaterial();
    setmathashcodes();
    setmaterialcount();
    // A file (or the store's rows) another workstation saved since this screen read it is not
    // written over unasked.
    store_result stored = heldmaterials_.holding() ? checkbeforesave(heldmaterials_, "the Material File")
                                                   : storerowsunchanged();
    if (stored) {
        const held_save ownsave;
        // A refused save is said once, by this screen.
        const edb_caller_says_failure saying;
        stored = fputahmaterials();
    }
    if (stored && heldmaterials_.holding()) heldmaterials_.saved();
    if (stored && holdingrows_) holdstorerows();
    if (!stored) {
        // The table in memory keeps the changes; closing or the next save tries again.
        if (!sayfailure) return stored;
        playerrorsound();
        msgbox("The Changes You Made to the Material File could not be saved: " + stored.error, vbOKOnly + vbCritical,
               "Saving Material File");
        return stored;
    }
    if (snapshottaken) {
        msgbox("The Changes You Made to the Material File have been Saved", vbOKOnly, "Saving Material File");
        sizetableloaded = false;
        loadsizetable();
    }
    fgetahmaterials();
    if (mattable.size() < static_cast<std::size_t>(materiallines) + 1)
        mattable.resize(static_cast<std::size_t>(materiallines) + 1);
    return stored;
}

// ---- the lock ------------------------------------------------------------------------------------------

void frmMaterial::passwordmatinit() {
    QLineEdit* pw = textbox("txtPassword");
    passwordprotected = !viewonly && materialpasswordpresent();
    passwordunlocked = !passwordprotected;
    pw->setVisible(passwordprotected);
    if (passwordprotected && readmaterialpassword().kind == material_password_kind::plain) {
        playerrorsound();
        msgbox(materialpasswordnotset, vbOKOnly + vbExclamation, std::string(materialscreen::filetitle));
    }
}

void frmMaterial::collockunlock(int col) { grid_->set_locked(grid_block::column(col), viewonly || !passwordunlocked); }

void frmMaterial::readonlynoticeset() {
    std::string notice;
    if (viewonly) notice = viewonlynotice("enter data");
    else if (!passwordunlocked)
        notice = readonlynotice("these columns are locked by the materials password. Type the password into "
                                "the password box to change them.");
    grid_->set_readonly_notice(notice);
}

void frmMaterial::txtPassword_Change() {
    QLineEdit* pw = textbox("txtPassword");
    const std::string typed = qstring_to_ansi(pw->text());
    if (passwordunlocked || typed.empty() || !materialpasswordunlocks(typed)) return;
    passwordunlocked = true;
    playdonesound();
    for (int c = 4; c <= matcolumns; ++c) collockunlock(c);
    readonlynoticeset();
    // Nothing typed is kept once it has served.
    const QSignalBlocker quiet(pw);
    pw->clear();
}

// ---- buttons -------------------------------------------------------------------------------------------

void frmMaterial::restart() {
    setupgrid();
    setnewmasmode();
}

void frmMaterial::backtogrid() {
    raise();
    activateWindow();
    grid_->set_focus();
}

void frmMaterial::cmdExit_Click() { close(); }

void frmMaterial::cmdPrintmaterials_Click() {
    grid_->commitpendingedit();
    printmaterials();
    backtogrid();
}

void frmMaterial::cmdCopytofloppy_Click() {
    grid_->commitpendingedit();
    copymaterialstodrive([this] { return fputahmaterialifchanged(); });
    backtogrid();
}

void frmMaterial::cmdCopyfromfloppy_Click() {
    grid_->commitpendingedit();
    if (!refuseviewonly("no Material File can be copied in"))
        copymaterialsfromdrive([this] {
            // The file copied in, asked twice, is the one the screen now holds.
            heldmaterials_.release();
            restart();
        });
    backtogrid();
}

void frmMaterial::cmdImportandmergematerialfile_Click() {
    grid_->commitpendingedit();
    if (!refuseviewonly("no Material File can be imported")) {
        // The merge is stored over the file: not over one another workstation saved unasked.
        const store_result same =
            heldmaterials_.holding() ? checkbeforesave(heldmaterials_, "the Material File") : storerowsunchanged();
        if (!same) {
            saynotsaved("Nothing was imported; the Material File", same.error, std::string(materialscreen::filetitle));
        } else {
            // The merge's store is a step of this program: the screen's next save follows it.
            importandmergematerials([this] { restart(); });
        }
    }
    backtogrid();
}

void frmMaterial::closeEvent(QCloseEvent* e) {
    if (!closed_) {
        closed_ = true;
        grid_->commitpendingedit();
        // A table that was not saved is left only when the user says so.
        if (const store_result saved = savemateriallst(false);
            !saved && !leaveunsaved("The material file", saved.error, "the Material screen", "Material File Not Saved")) {
            closed_ = false;
            e->ignore();
            return;
        }
        savedmattable.clear();
    }
    form::closeEvent(e);
}

void show_frmMaterial() {
    frmMaterial f;
    if (QWidget* over = QApplication::activeWindow())
        f.setParent(over, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint |
                              Qt::WindowCloseButtonHint);
    // Modal from its first showing: the modality of a window already shown takes no effect,
    // and a box closing over it would hand the keyboard to the modal window behind it.
    f.setWindowModality(Qt::ApplicationModal);
    f.showMaximized();
    f.grid().set_focus();
    show_modal(f);
}

} // namespace tlv
