// The pricing parameters editor and the bend unit price editor.
#include "barlistscreen/frmpricparm.h"

#include "common/number.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "printing/printtext.h"
#include "store/dispatch.h"
#include "store/pricingfiles.h"
#include "store/textlines.h"

#include <QCloseEvent>
#include <QLineEdit>

#include <array>
#include <cmath>
#include <cstdlib>

namespace tlv {

namespace frmpricparm_detail {

// Runs two grid editors, one for the pricing parameters and one for the bend unit prices, each
// working on a table in memory (pricparms, buptable) that is read from a file. The constructor
// reads the file into the table, has held_ note that file, then fills the grid. Saving goes the
// other way: grid to table, then table to file through held_.save. closeEvent saves and sets
// closed_, so the close() that follows the modal run does not save twice. Both printouts are first
// written to the same text file, cfg.temptxtpath, so each replaces the other's page.
const std::array<control_spec, 3> pricparmcontrols = {{
    {"Label1", control_kind::label, "Activate Price 1-3", 11400, 240, 2000, 300},
    {"Text1", control_kind::text_box, "", 11400, 600, 1200, 360},
    {"cmdPrintpricingparameters", control_kind::command_button, "Print Pricing Parameters", 11400, 1200, 2600, 600},
}};
const std::array<control_spec, 1> getbupscontrols = {{
    {"cmdPrintfile", control_kind::command_button, "Print Hardcopy", 120, 60, 2000, 420},
}};

// Gives exactly 20 characters: a shorter label is padded with blanks and a longer one is cut.
std::string pad20(std::string t) {
    t.resize(20, ' ');
    return t;
}

// The twelve entries follow the order of the rows in each 12-row size block of pricparmlabel, so a
// change here shifts the labels of all three blocks.
const char* const sizenames[12] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "14", "18"};

// Lays text over line from the 1-based column col, padding with blanks up to it and letting the
// text run past the old end. With line "ab", col 5 and "xyz" the line grows to 4 characters and
// becomes "ab  xyz". What stood under the text is replaced, not pushed right. col must be at least
// 1, since col - 1 is unsigned and would wrap at 0.
std::string overat(std::string line, std::size_t col, std::string_view text) {
    if (line.size() < col - 1) line.resize(col - 1, ' ');
    line.replace(col - 1, std::min(text.size(), line.size() - (col - 1)), text);
    return line;
}

} // namespace frmpricparm_detail

std::string pricparmlabel(int row) {
    static const char* const fixed[] = {
        "",
        "  <=1 TON BASE PRICE", "  <=2 TON BASE PRICE", "  <=5 TON BASE PRICE", " <=10 TON BASE PRICE",
        " <=20 TON BASE PRICE", " <=30 TON BASE PRICE", "CURRENT MILL BASE>30", "  DEFAULT MARKUP >30",
        " FREIGHT DEFAULT >30", "DELIVERY CHARGE/MILE", " MAX TRUCKLOAD (LBS)", "  LOCAL FEE PER LOAD",
        "LOCAL TRUCK LOAD LBS", "MIN. DETAILING FEE $", "BET 1 & 5TON DET/CWT", "BET 5 & 10 T,DET/CWT",
        "OVER 10 TONS,DET/CWT", "        LIST DET/CWT", " GRADE EXTRA DEFAULT", "    DEFAULT TAX RATE",
        " HEAVY BENDING EXTRA", " LIGHT BENDING EXTRA"};
    // The empty entry 0 makes the row number the index, so fixed[20] is the tax rate label of row
    // 20.
    if (row >= 1 && row <= 22) return fixed[row];
    const auto sized = [](const char* head, int k) {
        std::string n = frmpricparm_detail::sizenames[k - 1];
        // A one-digit size gets a blank after it, so that it takes the same two places as "10".
        // Row 32 gives k = 4, size "5" and the label "    SIZE EXTRA SZ 5 ". The "$/CWT" heading
        // is one character shorter than the other two, and pad20 fills that last place.
        return frmpricparm_detail::pad20(std::string(head) + n + (n.size() == 1 ? " " : ""));
    };
    if (row >= 29 && row <= 40) return sized("    SIZE EXTRA SZ ", row - 28);
    if (row == 41) return "         EPOXY EXTRA";
    if (row == 42) return " MIN. DELIVERY FEE $";
    if (row >= 56 && row <= 67) return sized("   EPOXY EXTRA SZ ", row - 55);
    if (row >= 69 && row <= 80) return sized("$/CWT MILL/STK SZ", row - 68);
    // Rows in the gaps (23 to 28, 43 to 55, 68, and 81 up) stay in the grid without a label, and
    // print() leaves them out by testing for this blank text.
    return std::string(20, ' ');
}

bool pricparmoutofrange(int row, double v) {
    // A negative value is out of range in every row, also in those without a limit of their own
    // below.
    if (v < 0) return true;
    if ((row >= 1 && row <= 8) || row == 21 || row == 22) return v > 100;
    if (row == 9 || (row >= 15 && row <= 19)) return v > 10;
    if (row == 10) return v > 20;
    // The only rows with a lower limit above zero: here 0 is out of range too, while 500 and
    // 100000 themselves pass.
    if (row == 11 || row == 13) return v < 500 || v > 100000;
    if (row == 12) return v > 500;
    if (row == 14) return v > 1000;
    // The tax rate is a fraction, not a percentage: 0.0825 passes and 8.25 is reported.
    if (row == 20) return v > 0.2;
    if ((row >= 29 && row <= 40) || (row >= 69 && row <= 80)) return v > 200;
    if (row == 41 || row == 42) return v > 999;
    // Rows not named above, such as the epoxy size extras 56 to 67, have no upper limit.
    return false;
}

int pricparmcolumnfromtext(std::string_view text) {
    // Read whole: "2x" or "2.5" is no column (0), nor is a number beyond any.
    return to_int32(outsidecount(text).value_or(0));
}

frmPricparm::frmPricparm(QWidget* parent)
    : form("frmPricparm", "Talvern Pricing Parameters Entry Screen", 14400, 9600,
           frmpricparm_detail::pricparmcontrols, parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    grid_ = new spreadgrid(this, 100, 4);
    // The grid ends at 60 + 11200 = 11260 twips, just left of the label, box and button that start
    // at 11400.
    grid_->setGeometry(twips_to_pixels(60), twips_to_pixels(60), twips_to_pixels(11200), twips_to_pixels(9600 - 60 - 1080));
    grid_->set_listener(this);
    place_frame_at(QPoint(available_area().left(), available_area().top()));
    // The form:: prefix is needed, because the grid listener's on_change declared in this class
    // hides the form's function of the same name.
    form::on_change("Text1", [this] { text1changed(); });
    form::on_click("cmdPrintpricingparameters", [this] { print(); });
    setupgrid();
}

void frmPricparm::showEvent(QShowEvent* e) {
    form::showEvent(e);
    grid_->set_focus();
}

void frmGetbups::showEvent(QShowEvent* e) {
    form::showEvent(e);
    grid_->set_focus();
}

void frmPricparm::setupgrid() {
    spreadgrid& g = *grid_;
    g.set_redraw(false);
    g.set_grid_font("courier", 9.75, false);
    g.set_maxcols(4);
    g.set_maxrows(100);
    g.set_text(0, 1, "Talvern Pricing Parameters");
    g.set_col_width(1, 39);
    g.set_col_align(1, cell_align::right);
    g.set_locked(grid_block::column(1), true);
    for (int k = 1; k <= 3; ++k) {
        // Column 1 holds the label, so price k stands in grid column k + 1 but in pricparms(row,
        // k). Each copy between grid and table has to make this shift.
        g.set_text(0, k + 1, "Price # " + std::to_string(k));
        g.set_col_width(k + 1, 12);
        g.set_col_align(k + 1, cell_align::right);
        g.set_max_length(k + 1, 10);
    }
    // The table must be read before the loop below, which fills the grid from it.
    fgetpricparm();
    held_.take({pricparmfolder() + "pricparm.TXT"});
    if (QLineEdit* t = textbox("Text1")) t->setText(QString::fromLatin1(" " + QByteArray::number(pricingmode)));
    for (int r = 1; r <= 100; ++r) {
        for (int k = 1; k <= 3; ++k) g.set_text(r, k + 1, rtrimnul(pricparms(r, k)));
        g.set_text(r, 1, pricparmlabel(r));
    }
    g.setactivecell(1, 2);
    g.set_redraw(true);
}

void frmPricparm::on_change(spreadgrid& g, int col, int row) {
    // Column 1 holds only the labels, so there is no value to check.
    if (col < 2) return;
    // The changed cell is the active one; making it so again would cancel the move of the key
    // that committed it.
    if (g.active_row() != row || g.active_col() != col) g.setactivecell(row, col);
    fputpricparm();
    // A value that is no number is not taken: the cell shows what it held.
    if (const std::string why = pricparmfault(g.text(row, col)); !why.empty()) {
        playerrorsound();
        msgbox("Invalid value = " + trimvalue(g.text(row, col)) + ": " + why, vbOKOnly, "");
        // Puts the table's text back in place of the refused one; col - 1 turns the grid column
        // into the price number.
        g.set_text(row, col, rtrimnul(pricparms(row, col - 1)));
        return;
    }
    const double v = valnocommas(g.text(row, col));
    // An out-of-range number is only warned about: it stays in the cell and is saved like any
    // other, unlike text that is no number.
    if (pricparmoutofrange(row, v)) {
        playerrorsound();
        msgbox("Invalid value = " + std::string(v >= 0 ? " " : "") + trimvalue(v), vbOKOnly, "");
    }
}

void frmPricparm::text1changed() {
    QLineEdit* t = textbox("Text1");
    if (!t) return;
    const std::string text = t->text().toStdString();
    const int n = pricparmcolumnfromtext(text);
    if (n < 1 || n > 3) {
        // An empty box makes no sound, because the user passes through it when deleting the old
        // digit to type another. pricingmode keeps its value meanwhile.
        if (!isblank(text)) playerrorsound();
        return;
    }
    // The new price column takes effect at once, not at closing. Typing the column that is already
    // active changes nothing and makes no sound.
    if (n != pricingmode) {
        pricingmode = static_cast<std::int16_t>(n);
        playdonesound();
    }
}

store_result frmPricparm::unload() {
    // Must come before the copy below, so that a cell still being edited is in the grid's text
    // when that is read.
    grid_->commitpendingedit();
    for (int r = 1; r <= 100; ++r)
        for (int k = 1; k <= 3; ++k) pricparms(r, k) = grid_->text(r, k + 1);
    const store_result saved = held_.save("the pricing parameters", [] { return fputpricparm(); });
    // A failed save is not read over what was typed.
    if (saved) fgetpricparm();
    return saved;
}

void frmPricparm::closeEvent(QCloseEvent* e) {
    // Once a close has gone through, a second one skips the save. After a failed save answered
    // with No, closed_ stays false, so the next close tries to save again.
    if (!closed_) {
        if (const store_result saved = unload();
            !saved && !leaveunsaved("The pricing parameters file", saved.error, "the Pricing Parameters screen",
                                    "Pricing Parameters Not Saved")) {
            e->ignore();
            return;
        }
        closed_ = true;
    }
    form::closeEvent(e);
}

void frmPricparm::print() {
    using frmpricparm_detail::overat;
    std::vector<std::string> lines;
    lines.push_back(std::string(30, ' ') + "PRICING PARAMETERS");
    lines.push_back(std::string(30, ' ') + std::string(18, '*'));
    lines.push_back("");
    lines.push_back(overat(overat(overat("", 37, "PRICE #1"), 47, "PRICE #2"), 57, "PRICE #3"));
    lines.push_back(std::string(75, '*'));
    for (int r = 1; r <= 100; ++r) {
        const std::string label = pricparmlabel(r);
        if (isblank(label)) continue;
        std::string line = overat(" " + std::to_string(r), 10, label);
        // The prices start at columns 40, 50 and 60, which leaves 10 characters for each. The
        // label before them fills columns 10 to 29.
        for (int k = 1; k <= 3; ++k) line = overat(line, static_cast<std::size_t>(30 + 10 * k), pricparms(r, k));
        // Keeps a row no wider than the 75 stars that frame the table.
        if (line.size() > 75) line.resize(75);
        lines.push_back(line);
    }
    lines.push_back(std::string(75, '*'));
    if (writetextlines(cfg.temptxtpath, lines, write_gate::always, file_retry::retry).ok)
        printtextreport(false, false, 0, cfg.temptxtpath, "Printout Pricing Parameters", 9999);
    else msgbox("The report file " + cfg.temptxtpath + " could not be written.", vbOKOnly | vbExclamation, "");
    grid_->set_focus();
}

void show_frmPricparm() {
    frmPricparm f;
    show_modal(f);
    f.close(); // saves, unless closing saved already
}

frmGetbups::frmGetbups(QWidget* parent)
    : form("frmGetbups", "Talvern - Bend Unit Pricing Screen", 9000, 9600, frmpricparm_detail::getbupscontrols,
           parent) {
    grid_ = new spreadgrid(this, 200, 4);
    // Starts at 600 twips, below the print button, which ends at 60 + 420 = 480.
    grid_->setGeometry(twips_to_pixels(60), twips_to_pixels(600), twips_to_pixels(8800), twips_to_pixels(8900));
    place_frame_at(QPoint(available_area().left(), available_area().top()));
    form::on_click("cmdPrintfile", [this] { print(); });
    fgetbupfile();
    held_.take({readdatadrive() + "\\TALVERN\\SYSTEM\\bupS.TXT"});
    spreadgrid& g = *grid_;
    g.set_grid_font("courier", 9.75, false);
    const char* const headings[] = {"Bend Type", "Price Std", "Long Len", "Pr. Long"};
    for (int j = 1; j <= 4; ++j) {
        g.set_text(0, j, headings[j - 1]);
        g.set_col_width(j, 10);
        // A field holds 10 characters; a longer cell would run into the next field.
        g.set_max_length(j, 10);
    }
    for (int i = 1; i <= 200; ++i) {
        std::string entry = buptable[static_cast<std::size_t>(i)];
        // An entry is four fields of 10 characters, field j starting at 10 * (j - 1). A short or
        // empty entry is filled up to 40 first, because substr throws when its start lies past the
        // end.
        entry.resize(40, ' ');
        for (int j = 1; j <= 4; ++j) g.set_text(i, j, rtrimnul(entry.substr(static_cast<std::size_t>(10 * (j - 1)), 10)));
    }
    g.setactivecell(1, 2);
}

store_result frmGetbups::saveandrefresh() {
    grid_->commitpendingedit();
    std::array<std::string, 201> entries;
    for (int i = 1; i <= 200; ++i) {
        std::string entry(40, ' ');
        for (int j = 1; j <= 4; ++j) {
            const std::string cell = ucase(grid_->text(i, j)).substr(0, 10);
            // Cell and replaced stretch have the same length, so the entry stays 40 long: "12.5"
            // in column 2 goes to offsets 10 to 13 and the blanks up to 19 remain.
            entry.replace(static_cast<std::size_t>(10 * j - 10), cell.size(), cell);
        }
        // A price that is no number, or a long length that is none, is not saved: said, with
        // the screen as typed.
        if (const std::string why = bupentryfault(entry); !why.empty())
            return store_result::failure("line " + std::to_string(i) + ": " + why);
        entries[static_cast<std::size_t>(i)] = entry;
    }
    for (int i = 1; i <= 200; ++i) buptable[static_cast<std::size_t>(i)] = entries[static_cast<std::size_t>(i)];
    const store_result saved = held_.save("the bend unit prices", [] { return fputbupfile(); });
    // A failed save is not read over what was typed.
    if (saved) fgetbupfile();
    return saved;
}

void frmGetbups::closeEvent(QCloseEvent* e) {
    // A line refused by bupentryfault counts as a failed save too, so its line number and reason
    // reach the user in the question, and No keeps the screen open to correct it.
    if (!closed_) {
        if (const store_result saved = saveandrefresh();
            !saved && !leaveunsaved("The bend unit price file", saved.error, "the Bend Unit Pricing screen",
                                    "Bend Unit Prices Not Saved")) {
            e->ignore();
            return;
        }
        closed_ = true;
    }
    form::closeEvent(e);
}

void frmGetbups::print() {
    using frmpricparm_detail::overat;
    // Once the entries pass their check, this brings the typed cells into buptable, from which the
    // page is built.
    saveandrefresh();
    // A blank answer takes the first or the last line; one that is no number prints nothing.
    int first = 0, last = 0;
    if (!typedprintrange("1", "200", 200, first, last)) return;
    if (first < 1 || first > 200) first = 1;
    if (last < 1 || last > 200) last = 200;
    std::vector<std::string> lines;
    lines.push_back(std::string(30, ' ') + "Bend Unit Prices");
    lines.push_back(std::string(30, ' ') + std::string(16, '*'));
    lines.push_back("");
    lines.push_back(overat(overat(overat(overat("", 1, "Bend Type"), 21, "Price Std"), 41, "Long Len"), 61, "Pr. Long"));
    lines.push_back("");
    for (int i = first; i <= last; ++i) {
        const std::string& e = buptable[static_cast<std::size_t>(i)];
        if (isblank(e)) continue;
        std::string entry = e;
        entry.resize(40, ' ');
        std::string line;
        // Spreads the 10-character fields over 20-column steps to stand under the headings: field
        // j = 2 is taken from offset 20 and placed at column 41, under "Long Len".
        for (int j = 0; j < 4; ++j) line = overat(line, static_cast<std::size_t>(1 + 20 * j), entry.substr(static_cast<std::size_t>(10 * j), 10));
        lines.push_back(line);
    }
    lines.push_back(std::string(75, '*'));
    if (writetextlines(cfg.temptxtpath, lines, write_gate::always, file_retry::retry).ok)
        printtextreport(false, true, 6, cfg.temptxtpath, "Printout Bend Unit Price File", 9999);
    grid_->set_focus();
}

void show_frmGetbups() {
    frmGetbups f;
    show_modal(f);
    f.close(); // saves, unless closing saved already
}

} // namespace tlv
