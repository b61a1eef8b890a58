// The stock and lap file editor.
#include "setup/frmstocklap.h"
#include "setup/editorclose.h"

#include "barlist/lengthentry.h"
#include "common/readonlynotice.h"
#include "common/datapaths.h"
#include "common/files.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/spreadgrid.h"
#include "printing/printscreen.h"
#include "records/barline.h"
#include "records/jobline.h"
#include "store/lastused.h"
#include "store/sqltwin.h"
#include "store/stocklap.h"
#include "store/wholefile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace tlv {

namespace stocklapeditor {

using k = control_kind;

// The tops of the controls below the grid are just starting values: placecontrols moves everything
// but Label1 once the height of the grid is known.
const std::array<control_spec, 8> controls = {{
    {"Label1", k::label, "", 240, 60, 7000, 330},
    {"lblWhichone", k::label,
     "To Activate a particular Stock and Lap #, Click in this box, then Enter 1, 2, or 3", 240, 6600, 7200, 285},
    {"txtWhichone", k::text_box, "", 7560, 6600, 615, 285},
    {"lblStocklapforcompanyindex", k::label,
     "For Detailers who use Company Indices, Activate above, then Enter index 1-50 ", 240, 7000, 7200, 285},
    {"txtWhichonecompany", k::text_box, "", 7560, 7000, 615, 285},
    {"cmdSetlapsbymultipleofbardiameter", k::command_button, "Set Laps x Bar Diameter", 8520, 6600, 2300, 330},
    {"cmdStockLapfileforajob", k::command_button, "Stk/Lap File for a Job", 8520, 7000, 2300, 330},
    {"cmdPrintscreen", k::command_button, "Print Screen", 10920, 6600, 1200, 330},
}};

// Sizes of rows 14 to 21 in order, read as metricsizes[row - 14]; the order must match the row
// labels and the stored tables.
const std::array<int, 8> metricsizes = {{10, 15, 20, 25, 30, 35, 45, 55}};

// Column c has headers[c - 1]. Odd columns are stock lengths and even ones laps, two columns to a
// set; setupgrid, savefile and the lap filling all count on this layout.
const std::array<const char*, 6> headers = {{"Stock #1", "Lap #1", "Stock #2", "Lap #2", "Stock #3", "Lap #3"}};

bool imperialrow(int row) { return row <= stocklapimperialrows; }

// A length as its cell shows it: the text the files keep (it reads back the same), trimmed.
std::string celltext(std::int32_t length, int row) {
    // A length that has no exact file text is still shown, in the ordinary length format, so that
    // the user sees a value instead of an empty cell.
    const std::optional<std::string> text = stocklaplengthtext(length, imperialrow(row));
    return rtrimnul(text ? *text : lengthtotextunits(length, imperialrow(row)));
}

// A number as a message joins it: one leading blank (a minus sign in its place).
std::string spaced(long n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// The whole number a box or an answer holds (0 when it holds none, or one beyond any choice).
// A whole number typed into a box or a question, read whole; 0 when it is none.
long wholevalue(std::string_view text) { return to_int32(outsidecount(text).value_or(0)); }

// The size and length modes of the program, kept across a change to a row's own unit.
struct units_mode {
    bool imperialmode, metricmode, imperialsizes, softmetricsizes, hardmetricsizes;
    // Take this copy before setrowunits and call restore on it afterwards; the modes are
    // program-wide, so a row's unit left in place would affect the rest of the program.
    static units_mode current() {
        return {app.imperialmode, app.metricmode, app.imperialsizes, app.softmetricsizes, app.hardmetricsizes};
    }
    void restore() const {
        app.imperialmode = imperialmode;
        app.metricmode = metricmode;
        app.imperialsizes = imperialsizes;
        app.softmetricsizes = softmetricsizes;
        app.hardmetricsizes = hardmetricsizes;
    }
};

// Rows 1-13: imperial sizes and lengths; rows 14-21: hard metric sizes and metric lengths.
void setrowunits(int row) {
    // Leaves softmetricsizes untouched; the caller's saved units_mode brings the other four modes
    // back.
    const bool imperial = imperialrow(row);
    app.imperialmode = imperial;
    app.metricmode = !imperial;
    app.imperialsizes = imperial;
    app.hardmetricsizes = !imperial;
}

// A typed job number as a file name: refused when it could reach outside the folder
// (safe_file_name says why), then made a plain name without blanks and cut to 8 characters.
// "" when refused or nothing is left.
std::string jobfilename(std::string_view typed) {
    // The check runs on the whole typed name, before anything is removed or cut. Because of the
    // cut, JOB12345A and JOB12345B both become JOB12345 and share one file.
    const std::optional<std::string> safe = safe_file_name(ucase(typed));
    if (!safe) return "";
    return leftchars(fixfilename(*safe), 8);
}

// Passes the grid's edits on to the form. The listener gives column before row, while the grid's
// own text and set_text take row before column.
class events : public spreadgrid_listener {
  public:
    explicit events(frmStocklap& f) : f_(f) {}
    void on_change(spreadgrid&, int col, int row) override { f_.vaSpread1_Change(col, row); }

  private:
    frmStocklap& f_;
};

} // namespace stocklapeditor

// Builds the grid and the handlers, notes the program's unit modes for closeEvent to put back, and
// loads the files last, because Form_Load fills the grid and the label made here.
frmStocklap::frmStocklap()
    : form("frmStocklap", "Talvern - Stock and Lap File", 12240, 7600, stocklapeditor::controls) {
    grid_ = new spreadgrid(this, stocklaprows, 6);
    grid_->setObjectName(QStringLiteral("vaSpread1"));
    // set_listener receives a bare pointer, so the form keeps the listener alive in events_.
    events_ = std::make_shared<stocklapeditor::events>(*this);
    grid_->set_listener(events_.get());
    on_change("txtWhichone", [this] { txtWhichone_Change(); });
    // Acts on Enter and not on each keystroke like txtWhichone: an index can have two digits, and
    // typing 12 would otherwise save for company 1 first.
    connect(textbox("txtWhichonecompany"), &QLineEdit::returnPressed, this, [this] { txtWhichonecompany_Enter(); });
    on_click("cmdSetlapsbymultipleofbardiameter", [this] { cmdSetlapsbymultipleofbardiameter_Click(); });
    on_click("cmdStockLapfileforajob", [this] { cmdStockLapfileforajob_Click(); });
    on_click("cmdPrintscreen", [this] { cmdPrintscreen_Click(); });
    QFont bold = label("Label1")->font();
    bold.setBold(true);
    bold.setPointSizeF(12);
    label("Label1")->setFont(bold);
    const stocklapeditor::units_mode units = stocklapeditor::units_mode::current();
    savedimperialmode = units.imperialmode;
    savedmetricmode = units.metricmode;
    savedimperialsizes = units.imperialsizes;
    savedsoftmetricsizes = units.softmetricsizes;
    savedhardmetricsizes = units.hardmetricsizes;
    Form_Load();
}

frmStocklap::~frmStocklap() = default;

void frmStocklap::Form_Load() {
    // Without the SQL database the user right is not considered; then read-only mode alone
    // decides.
    viewonly = cfg.readonlymode || (EDBinuse() && !userrights.ALLOWSETUPPREF);
    if (viewonly) set_caption("Talvern - Stock and Lap File - VIEW ONLY");
    // Fills stkla3table, which both the comparison of the sets and the grid below read.
    fgetstkla3file();
    // The three sets and the table in use, which a save writes.
    held_.take({cfg.systemfolder + "Stockla3.TXT", cfg.systemfolder + "Stocklap.TXT"});
    std::string remembered;
    fgetlaststklap(remembered);
    // A remembered text that is no whole number becomes 0 and, like a number outside 1 to 3, leads
    // to finding the set by comparing tables.
    activatedset = static_cast<int>(stocklapeditor::wholevalue(remembered));
    if (activatedset < 1 || activatedset > 3) identifycurrentlyactivated1to3();
    label1sub();
    setupgrid();
}

// Compares the 21 stock and lap pairs of each set with stklaptable, the table in use. The first
// equal set wins, so of two identical sets the lower number is taken; when none is equal, the
// answer is set 1.
void frmStocklap::identifycurrentlyactivated1to3() {
    activatedset = 1;
    for (int s = 1; s <= 3; ++s) {
        bool same = true;
        for (int r = 1; r <= stocklaprows && same; ++r)
            for (int v = 1; v <= 2; ++v)
                if (stkla3table(r, v, s) != stklaptable(r, v)) same = false;
        if (same) {
            activatedset = s;
            return;
        }
    }
}

// Besides showing the number it stores it as the last used one, so a set found by comparison is
// remembered for the next opening. View-only mode leaves the stored number alone.
void frmStocklap::label1sub() {
    label("Label1")->setText(QString::fromStdString("Currently Activated: Stock and Lap file #" +
                                                    stocklapeditor::spaced(activatedset)));
    if (!viewonly) fputlaststklap(std::to_string(activatedset));
}

// Fills the grid from stkla3table, not from what is on the screen, so calling it again would drop
// edits that savefile has not yet taken over.
void frmStocklap::setupgrid() {
    spreadgrid& g = *grid_;
    g.set_redraw(false);
    g.set_grid_font("courier", 9.75, false);
    g.set_maxcols(6);
    g.set_maxrows(stocklaprows);
    g.set_scroll_bar(false);
    g.set_col_width(0, 20);
    for (int c = 1; c <= 6; ++c) {
        g.set_text(0, c, stocklapeditor::headers[static_cast<std::size_t>(c - 1)]);
        g.set_col_width(c, 10);
        g.set_max_length(c, 8);
    }
    for (int r = 1; r <= stocklaprows; ++r) {
        g.set_text(r, 0, stocklaprowlabel(r));
        for (int c = 1; c <= 6; ++c) {
            // Turns a column into set and kind, where kind 1 is stock and 2 is lap: column 4 gives
            // set 3 / 2 + 1 = 2 and kind 3 % 2 + 1 = 2, that is Lap #2. savefile uses the same
            // sums to go back.
            const int set = (c - 1) / 2 + 1, kind = (c - 1) % 2 + 1;
            g.set_text(r, c, stocklapeditor::celltext(stkla3table(r, kind, set), r));
        }
    }
    g.set_locked(grid_block::all(), viewonly);
    g.set_readonly_notice(viewonly ? viewonlynotice("change the setup files") : std::string());
    g.set_redraw(true);
    g.setactivecell(1, 1);
    // Comes last because the font, the column widths and the number of rows set above decide how
    // large the grid must be.
    placecontrols();
}

// Sizes the grid to show its last row and stacks the two rows of boxes and buttons beneath it, so
// their places follow the real row height and not the table of controls.
void frmStocklap::placecontrols() {
    spreadgrid& g = *grid_;
    const int left = twips_to_pixels(240), top = twips_to_pixels(480);
    // A provisional height, so that the last row can be measured before the final one is set.
    g.setGeometry(left, top, g.full_width(), 1000);
    const QRect last = g.row_rect(stocklaprows);
    // Where the row cannot be measured, 22 pixels are reckoned for each row and the heading plus 4
    // for the border: 22 * 22 + 4 = 488 for 21 rows.
    const int height = last.isEmpty() ? 22 * (stocklaprows + 1) + 4 : last.bottom() + 3;
    g.setGeometry(left, top, g.full_width(), height);
    int y = top + height + twips_to_pixels(200);
    const int row = twips_to_pixels(400);
    label("lblWhichone")->setGeometry(left, y, twips_to_pixels(7200), twips_to_pixels(285));
    textbox("txtWhichone")->setGeometry(twips_to_pixels(7560), y, twips_to_pixels(615), twips_to_pixels(285));
    button("cmdSetlapsbymultipleofbardiameter")
        ->setGeometry(twips_to_pixels(8520), y, twips_to_pixels(2300), twips_to_pixels(330));
    button("cmdPrintscreen")->setGeometry(twips_to_pixels(10920), y, twips_to_pixels(1200), twips_to_pixels(330));
    y += row;
    label("lblStocklapforcompanyindex")->setGeometry(left, y, twips_to_pixels(7200), twips_to_pixels(285));
    textbox("txtWhichonecompany")->setGeometry(twips_to_pixels(7560), y, twips_to_pixels(615), twips_to_pixels(285));
    button("cmdStockLapfileforajob")->setGeometry(twips_to_pixels(8520), y, twips_to_pixels(2300), twips_to_pixels(330));
}

void frmStocklap::resizeEvent(QResizeEvent* e) {
    form::resizeEvent(e);
    // grid_ is null until the constructor has made it, and placecontrols uses it unchecked.
    if (grid_) placecontrols();
}

// Rows 1 to 11 are sizes 2 to 12, then the run breaks: row 12 is 14 and row 13 is 18. Row 14
// starts the metric list with 10 and row 21 ends it with 55.
float frmStocklap::rowtosize(int row) {
    if (row < 1 || row > stocklaprows) return 0;
    if (row <= 11) return static_cast<float>(row + 1);
    if (row == 12) return 14;
    if (row == 13) return 18;
    return static_cast<float>(stocklapeditor::metricsizes[static_cast<std::size_t>(row - 14)]);
}

// Length and diameter must be in the same unit for the quotient to mean anything. In row 7, size
// 8, the diameter is 8 / 2 = 4 quarter inches; a lap of 4 feet is 192 quarter inches, and 192 / 4
// = 48. In row 14 a lap of 480 mm gives 480 / 10 = 48. A row out of range gives 0, which also
// avoids dividing by a zero size.
float frmStocklap::diameters(std::string_view text, int row) {
    if (row < 1 || row > stocklaprows) return 0;
    std::string work(text);
    const float length = static_cast<float>(parselengthunits(work, stocklapeditor::imperialrow(row)));
    // Quarter inches in the imperial rows (a size is eighths of an inch), millimetres in the
    // metric rows.
    float diameter = rowtosize(row);
    if (row <= 11) diameter = static_cast<float>(row + 1) / 2;
    else if (row == 12) diameter = 7;
    else if (row == 13) diameter = 9;
    return length / diameter;
}

// Works in two stages: the entry is read under the row's own units, then tested for whether the
// file can hold it. Only a length that passes both tests is written back to the cell.
void frmStocklap::vaspread1formatcell(int col, int row, std::string_view text) {
    const stocklapeditor::units_mode saved = stocklapeditor::units_mode::current();
    stocklapeditor::setrowunits(row);
    barline line;
    // Codes counted in bar diameters need a bar size, so the scratch line carries the size of this
    // row.
    line.szgr = std::to_string(static_cast<int>(rowtosize(row)));
    std::string entry = parselengthentry(text, line, true);
    // Kept because the fault check needs the normalised text as it was before parselength worked
    // on entry.
    const std::string normalised = entry;
    const std::int32_t length = parselength(entry);
    // Restored before any message box opens, so that nothing running meanwhile sees this row's
    // units.
    saved.restore();
    std::string why = stocklaplengthfault(normalised, length, stocklapeditor::imperialrow(row));
    if (why.empty() && !stocklaplengthtext(length, stocklapeditor::imperialrow(row)))
        why = "it would read back as another length";
    if (!why.empty()) {
        // Left as typed: the save refuses it until it is mended.
        playerrorsound();
        msgbox("Length = " + trimvalue(text) + " cannot be kept in the Stock and Lap file: " + why + ".",
               vbOKOnly + vbExclamation, "Please check this length");
        return;
    }
    grid_->set_text(row, col, stocklapeditor::celltext(length, row));
}

// Formats first and then reads the cell again, so the lap check sees the normalised text and not
// the code as typed.
void frmStocklap::vaSpread1_Change(int col, int row) {
    if (viewonly) return;
    vaspread1formatcell(col, row, grid_->text(row, col));
    // Odd columns hold stock lengths, to which the lap limit does not apply.
    if (col % 2 != 0) return;
    const std::string cell = grid_->text(row, col);
    // A notice only; the lap stays as entered. Exactly 100 diameters passes: 100 inches in row 7
    // is 400 / 4 = 100 and is not reported.
    if (diameters(cell, row) > 100)
        msgbox("Length = " + trimvalue(cell) + " is more then 100 bar diameters!", vbOKOnly,
               "Please check this lap length");
}

// Takes the whole grid into stkla3table, then writes the sets and the activated table. The first
// cell that cannot be kept ends it with a failure naming row and column, before either file is
// written.
store_result frmStocklap::savefile() {
    if (viewonly) return {};
    // A cell still being typed in is not yet part of the grid's text and would be missed.
    grid_->commitpendingedit();
    for (int r = 1; r <= stocklaprows; ++r)
        for (int c = 1; c <= 6; ++c) {
            std::string text = grid_->text(r, c);
            const std::int32_t length = parselengthunits(text, stocklapeditor::imperialrow(r));
            std::string why = stocklaplengthfault(grid_->text(r, c), length, stocklapeditor::imperialrow(r));
            if (why.empty() && !stocklaplengthtext(length, stocklapeditor::imperialrow(r)))
                why = "it cannot be kept in the file so that it reads back the same";
            if (!why.empty())
                return store_result::failure(stocklaprowlabel(r) + ", " +
                                             stocklapeditor::headers[static_cast<std::size_t>(c - 1)] + ": " +
                                             trimvalue(grid_->text(r, c)) + ": " + why);
            stkla3table(r, (c - 1) % 2 + 1, (c - 1) / 2 + 1) = length;
        }
    // A number from 1 to 3 in the box has precedence; an empty box or any other text falls back to
    // the activated set.
    int set = static_cast<int>(stocklapeditor::wholevalue(textbox("txtWhichone")->text().toStdString()));
    if (set < 1 || set > 3) set = activatedset;
    // The three sets go first, and if they fail Stocklap.TXT is not written, so the table in use
    // does not get ahead of the sets it comes from.
    return held_.save("the Stock and Lap File", [this, set] {
        const store_result sets = fputstkla3file();
        if (!sets) return sets;
        return saveandreloadactivated(set);
    });
}

// Copies the chosen set into stklaptable and writes that as the default file. A set outside 1 to 3
// writes nothing and just reloads.
store_result frmStocklap::saveandreloadactivated(int set) {
    store_result stored;
    if (set >= 1 && set <= 3) {
        for (int r = 1; r <= stocklaprows; ++r)
            for (int v = 1; v <= 2; ++v) stklaptable(r, v) = stkla3table(r, v, set);
        stored = fputstklapfile("");
    }
    // Runs after a failed write too; the caller still gets the result of the write.
    loadstklapdefault();
    return stored;
}

// Test and message in one: true means the caller must stop, so it belongs before the first change
// of an action. The text passed in completes the sentence shown to the user.
bool frmStocklap::refuseviewonly(const std::string& what) {
    if (!viewonly) return false;
    playerrorsound();
    msgbox("The Stock and Lap File is open for viewing only: " + what + ".", vbOKOnly + vbExclamation,
           "Stock and Lap");
    return true;
}

// Message and input boxes take the keyboard away, so the actions end here to let typing go on in
// the grid.
void frmStocklap::backtogrid() {
    raise();
    activateWindow();
    grid_->set_focus();
}

// Runs at each change of the box. Typing 12 activates set 1 at the first digit; the second brings
// the range message, and set 1 stays activated. Stocklap.TXT itself changes at the next save.
void frmStocklap::txtWhichone_Change() {
    const std::string box = textbox("txtWhichone")->text().toStdString();
    // Clearing the box also counts as a change and must not bring up the range message.
    if (isblank(box)) return;
    if (refuseviewonly("no set can be activated")) return;
    const long n = stocklapeditor::wholevalue(box);
    if (n < 1 || n > 3) {
        msgbox("Stock and Lap File must be from 1 to 3", vbOKOnly, "Stock and Lap");
        return;
    }
    msgbox("Stock and Lap File #" + stocklapeditor::spaced(n) + " has just been activated.", vbOKOnly, "Stock and Lap");
    activatedset = static_cast<int>(n);
    label1sub();
    backtogrid();
}

void frmStocklap::txtWhichonecompany_Enter() {
    QLineEdit* box = textbox("txtWhichonecompany");
    const std::string text = box->text().toStdString();
    const long n = stocklapeditor::wholevalue(text);
    if (isblank(text)) {
        // nothing to save
    } else if (refuseviewonly("nothing can be saved for a company")) {
    } else if (n < 1 || n > 50) {
        msgbox("Stock and Lap File must be from 1 to 50", vbOKOnly, "Stock and Lap per Company");
    } else {
        // The company file is a copy of Stocklap.TXT, so the grid has to be saved first or the
        // copy would hold the lengths of the last save.
        const store_result stored = savefile();
        {
            nested_events waiting;
            QApplication::processEvents();
        }
        const std::string target = cfg.systemfolder + "Stocklap.c" + std::to_string(n);
        // The copy is not tried after a failed save. Index 12 goes to Stocklap.c12. The message
        // adds a reason only when the save failed.
        if (!stored || !copyfileapi(cfg.systemfolder + "Stocklap.TXT", target, false)) {
            playerrorsound();
            msgbox("The Stock and Lap File could not be saved for Company Index" + stocklapeditor::spaced(n) +
                       (stored ? std::string() : ": " + stored.error) + ". The changes are still on the screen.",
                   vbOKOnly + vbCritical, "Stock and Lap");
        } else {
            msgbox("The currently activated Stock and Lap File # has just been saved for Company Index" +
                       stocklapeditor::spaced(n),
                   vbOKOnly, "Stock and Lap");
        }
    }
    // Reached on each path, refusals included, so that another index can be typed straight away.
    grid_->setactivecell(1, 1);
    box->setFocus();
}

// Asks for a lap column and a multiple, then enters the same code in each row of that column. The
// result is on the screen only, until the next save.
void frmStocklap::cmdSetlapsbymultipleofbardiameter_Click() {
    if (refuseviewonly("no laps can be set")) return;
    grid_->commitpendingedit();
    // Each answer read whole: a text that is no whole number is said, and no lap is set.
    bool blank = false;
    const std::optional<double> column = typedcountanswer(
        inputbox("Enter which Lap column to set, 1,2 or 3", "", std::to_string(activatedset)), "Lap column", "1, 2 or 3", &blank);
    // An answer that is no number has already been reported, so this just leaves. A blank one goes
    // on as 0 and is turned away by the range check with a sound.
    if (!column && !blank) return backtogrid();
    const std::int16_t set = intunder32000(column.value_or(0));
    if (set < 1 || set > 3) {
        playerrorsound();
        return;
    }
    const std::optional<double> times =
        typedcountanswer(inputbox("Enter multiple of bar diameter, example 48", "", std::to_string(lastdiametermultiple)),
                         "multiple of bar diameter", "whole numbers from 10 up", &blank);
    if (!times && !blank) return backtogrid();
    const std::int16_t multiple = intunder32000(times.value_or(0));
    if (multiple <= 9) {
        playerrorsound();
        return;
    }
    // Offered as the default answer the next time, for as long as this window lives.
    lastdiametermultiple = multiple;
    // Lap columns are the even ones, so set 2 fills column 4. With 48 each row receives 48D as if
    // typed, worked out for its own bar size: 48 inches in row 7, whose bar is one inch thick.
    for (int r = 1; r <= stocklaprows; ++r) vaspread1formatcell(2 * set, r, std::to_string(multiple) + "D");
    backtogrid();
}

// Open in view-only mode as well; each choice in createnewstklapfile that would change a file
// refuses for itself.
void frmStocklap::cmdStockLapfileforajob_Click() {
    grid_->commitpendingedit();
    const std::string current = trimvalue(curjobline.Jobnumber.view());
    // Offers the current job's number or, when there is none, the answer given last time in this
    // window.
    const std::string answer = inputbox("Enter the Job Number, example: 1234", "Create New Stock/Lap File",
                                        current.empty() ? laststklapjob : current);
    laststklapjob = ucase(answer);
    const std::string job = isblank(answer) ? std::string() : stocklapeditor::jobfilename(answer);
    if (job.empty()) {
        // A name refused by safe_file_name has already been explained to the user; the sound is
        // for a blank answer or a name of which nothing is left.
        if (isblank(answer) || is_safe_file_name(ucase(answer))) playerrorsound();
    } else {
        createnewstklapfile(job);
    }
    backtogrid();
}

// Creates, copies or deletes the one file that belongs to this job. An existing file does not stop
// the first two choices; the user is told of it before choosing.
void frmStocklap::createnewstklapfile(const std::string& job) {
    const std::string path = stklapfilepath(job);
    if (path.empty()) return;
    const bool exists = fileexists(path);
    if (exists) {
        errorbeep();
        msgbox("NOTE: " + job + " -- This Stock/Lap file already exists!", vbOKOnly, "Stock/Lap File Already Exists");
    }
    std::string menu = "\r\n1) Create from the currently activated stock/lap file #" +
                       stocklapeditor::spaced(activatedset) + "\r\n\r\n" +
                       "2) Copy from a pre-existing job specific stock/lap file\r\n\r\n";
    // The numbering depends on the file: 3 means delete when it exists and cancel when it does
    // not. That is why the branch for 3 below also tests exists, and why the default answer
    // changes between 4 and 3.
    menu += exists ? "3) Delete job specific stock/lap file" + job + "\r\n\r\n4) Cancel\r\n\r\n" : "3) Cancel\r\n\r\n";
    const std::string answer =
        ucase(inputbox(menu, "Create/Modify/Delete Stock/Lap File for JOB " + job, exists ? "4" : "3"));
    // Read whole: a text that is no whole number ("1.5", "1x") is said, and nothing is done.
    const double choice = typedcountanswer(answer, "choice", exists ? "1 to 4" : "1 to 3").value_or(0);
    const std::string created = "Created job specific stock/lap file" + job;
    if (choice == 1) {
        if (refuseviewonly("no job file can be created")) return;
        // savefile puts the activated set from the screen into the table in use, and that table
        // then goes to the job's path. If the save fails, the job file is not written.
        store_result stored = savefile();
        if (stored) stored = fputstklapfile(path);
        if (!stored) {
            playerrorsound();
            msgbox("The Stock/Lap file of job " + job + " could not be written: " + stored.error, vbOKOnly + vbCritical,
                   created);
            return;
        }
        playdonesound();
        msgbox("Job specific stock/lap file" + job + " has just been Created.", vbOKOnly, created);
    } else if (choice == 2) {
        if (refuseviewonly("no job file can be copied")) return;
        const std::string typed = ucase(trimvalue(
            inputbox("Copy from a pre-existing Stock/Lap file, enter Job Number (empty means CANCEL) ",
                     "Create New Stock and Lap File", "")));
        if (typed.empty()) return;
        const std::string source = stocklapeditor::jobfilename(typed);
        if (source.empty()) return;
        const std::string sourcepath = stklapfilepath(source);
        // A source that does not exist, or that is this same job, ends the choice without a
        // message and leaves the job's file as it was.
        if (sourcepath.empty() || !fileexists(sourcepath) || source == job) return;
        // Copies the other job's file as it is stored; the lengths on the screen play no part and
        // are not saved here.
        if (!copyfileapi(sourcepath, path, false)) {
            playerrorsound();
            msgbox("The Stock/Lap file of job " + job + " could not be written from " + source + ".",
                   vbOKOnly + vbCritical, created);
            return;
        }
        playdonesound();
        msgbox("Job specific stock/lap file " + job + " has just been Created from " + source, vbOKOnly, created);
    } else if (choice == 3 && exists) {
        if (refuseviewonly("no job file can be deleted")) return;
        const std::string deleted = "Deleted job specific stock/lap file" + job;
        errorbeep();
        // No is the default button, so pressing Enter by habit does not delete the file.
        if (msgbox("Delete job specific stock/lap file" + job + "\r\n\r\nAre you sure? ",
                   vbYesNo + vbQuestion + vbDefaultButton2, "Delete job specific stock/lap file" + job) != vbYes)
            return;
        killfilewithretry(path);
        errorbeep();
        // Whether the deletion worked is judged by looking for the file again.
        if (fileexists(path)) {
            msgbox("Job specific stock/lap file" + job + " could not be deleted.", vbOKOnly + vbCritical, deleted);
            return;
        }
        msgbox("Job specific stock/lap file" + job + " has just been Deleted.", vbOKOnly, deleted);
    }
}

void frmStocklap::cmdPrintscreen_Click() {
    printactivewindow();
    backtogrid();
}

// Closing is a save. When the save fails and editorcloseafterfailedsave returns false, the event
// is ignored and the window stays open with its edits; a view-only editor has nothing to write and
// passes through.
void frmStocklap::closeEvent(QCloseEvent* e) {
    if (!closed_) {
        if (!editorcloseafterfailedsave(savefile(), "The Stock and Lap File", "the Stock and Lap screen", "Stock and Lap")) {
            e->ignore();
            return;
        }
        // Set once the close is accepted, so that a further close event neither saves again nor
        // puts the unit modes back a second time.
        closed_ = true;
        app.imperialmode = savedimperialmode;
        app.metricmode = savedmetricmode;
        app.imperialsizes = savedimperialsizes;
        app.softmetricsizes = savedsoftmetricsizes;
        app.hardmetricsizes = savedhardmetricsizes;
    }
    form::closeEvent(e);
}

void show_frmStocklap() {
    frmStocklap f;
    // Setting the parent also replaces the window flags, so this is done before the first showing.
    // Without an active window the editor stays a window of its own.
    if (QWidget* over = QApplication::activeWindow())
        f.setParent(over, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint |
                              Qt::WindowCloseButtonHint);
    // Modal from its first showing: the modality of a window already shown takes no effect,
    // and a box closing over it would hand the keyboard to the modal window behind it.
    f.setWindowModality(Qt::ApplicationModal);
    // Shown before the focus is set, so that the grid is visible when it is given the keyboard.
    f.showMaximized();
    f.grid().set_focus();
    show_modal(f);
}

} // namespace tlv
