// The releases grid's columns: headings, widths, typing limits, alignment, locks, prompts, and
// the custom arrangement of rmrel.dat with its two translations between standard column
// (column code) and grid column.
#include "releases/frmrelmaster.h"

#include "common/barsize.h"
#include "common/fieldhelp.h"
#include "common/number.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "releases/relcommon.h"

#include <QPushButton>

#include <array>

namespace tlv {

namespace {

// Holds the standard layout of the releases grid and applies it to the screen, moved about where a
// custom arrangement is on. A column code names what a column holds and a grid column says where
// it stands. rmNTOcolnoset fills colcodes to go from grid column to code, and rmOTNcolno goes the
// other way through remaptable. setupgrid walks the codes, places each through rmOTNcolno, and
// lets the custom length and the OFF marks override the standard values last.
struct column_def {
    const char* heading;
    // Can be well above the typing limit to make room for the heading: Delivery Date takes 8
    // characters in a width of 14.
    int width;
    int len; // 0: no limit
    bool right;
};

// Codes 1 to 32 (the notes 20 to 29 are built in the loop).
const std::array<column_def, 33> columns = {{
    {"", 5, 0, false},
    {"Rel. #", 13, 12, false},
    {"Desc", 5, 0, false},
    {"SAC BidItem", 12, 0, false},
    {"Material Usage", 31, 30, false},
    {"Mat.", 4, 2, false},
    {"Grd", 4, 3, false},
    {"Ord Date", 9, 8, false},
    {"Tag Date", 9, 8, false},
    {"Tons", 6, 0, true},
    {"Shpd", 6, 0, true},
    {"Unsh", 6, 0, true},
    {"Dwg #", 9, 8, false},
    {"Revision", 9, 8, false},
    {"Order #", 9, 8, false},
    {"Delivery Date", 14, 8, false},
    {"Fab Date", 9, 8, false},
    {"Fab Location", 13, 10, false},
    {"Fab Information", 21, 20, false},
    {"By", 4, 3, false},
    {"", 16, 15, false}, {"", 16, 15, false}, {"", 16, 15, false}, {"", 16, 15, false}, {"", 16, 15, false},
    {"", 16, 15, false}, {"", 16, 15, false}, {"", 16, 15, false}, {"", 16, 15, false}, {"", 16, 15, false},
    {"Shipper #", 11, 0, false},
    {"Rel Color", 11, 0, false},
    {"Load #", 11, 0, false},
}};

const QColor cyan(0, 255, 255);
const QColor black(0, 0, 0);

} // namespace

// Element 0 is unused, so a grid column indexes colcodes directly. With a custom arrangement the
// first table row whose column 5 equals the grid column supplies the code from its column 2; a
// grid column that no row names keeps code 0.
void frmRelmaster::rmNTOcolnoset() {
    colcodes.assign(static_cast<std::size_t>(gridcolcount) + 1, 0);
    for (int i = 1; i <= gridcolcount; ++i) {
        if (!customcolumns) {
            colcodes[static_cast<std::size_t>(i)] = i;
            continue;
        }
        for (int j = 1; j <= 32 && j <= remaptable.rows(); ++j) {
            if (to_int32(truncate_toward_zero(val(remaptable(j, 5)))) == i) {
                colcodes[static_cast<std::size_t>(i)] = to_int32(truncate_toward_zero(val(remaptable(j, 2))));
                break;
            }
        }
    }
}

// Code 1 stays in grid column 1 whatever the table says, and a code past the table's last row
// keeps its standard place.
int frmRelmaster::rmOTNcolno(int code) const {
    if (!customcolumns || code <= 1 || code > remaptable.rows()) return code;
    return to_int32(truncate_toward_zero(val(remaptable(code, 5))));
}

// Column 6 of the table gives the typing limit, and the width is the limit the grid then reports
// plus 2, so a limit of 8 gives a width of 10.
void frmRelmaster::rmcustomcollenset(int code) {
    if (!customcolumns || code < 1 || code > remaptable.rows()) return;
    const int col = rmOTNcolno(code);
    grid_->set_max_length(col, to_int32(truncate_toward_zero(val(remaptable(code, 6)))));
    const int len = grid_->max_length(col);
    grid_->set_col_width(col, len + 2);
}

void frmRelmaster::zgridhidecol(int col) { grid_->set_col_hidden(col, true); }

bool frmRelmaster::iscolhidden(int col) { return grid_->col_hidden(col); }

// Only hides and never shows again, so setupgrid must call it after its loop, which sets the
// hidden state of the columns afresh.
void frmRelmaster::setmodevisible() {
    if (!customcolumns) return;
    for (int j = 1; j <= 32 && j <= remaptable.rows(); ++j)
        if (sametext(remaptable(j, 7), "OFF")) zgridhidecol(rmOTNcolno(j));
}

void frmRelmaster::setupgrid() {
    spreadgrid& g = *grid_;
    g.set_redraw(false);
    if (app.detailingmode) {
        button("cmdGotolist")->setText(QStringLiteral("Detailing List"));
        button("cmdPrintbarlistforeveryrelease")->setEnabled(false);
    } else {
        button("cmdGotolist")->setText(QStringLiteral("Barlist"));
    }
    set_caption("Job " + trimvalue(curjobline.Jobnumber) + " " + "RELEASES Screen - " + " (" + modename() + ")");
    g.set_grid_font("courier", 9.75, false);
    g.set_maxcols(32);
    zzzsetvalueforxor25lines();
    g.set_maxrows(screenlines);
    g.set_back_colour(grid_block::all(), cyan);
    g.set_text_colour(grid_block::all(), black);
    g.set_locked_text_colour(grid_block::all(), black);
    g.set_border(grid_block::all(), black);
    g.set_edit_mode(edit_mode::append);
    g.set_enter_move(enter_move::across);
    g.set_home_end_move_cursor(true);
    g.set_frozen_cols(4);
    g.set_scroll_bar(false);
    fieldprompts.assign(33, std::string());
    relfieldhelp(fieldprompts);
    g.set_col_width(0, 5);

    g.set_col_width(1, 13);
    g.set_max_length(1, 12);
    g.set_col_align(1, cell_align::left);
    g.set_text(0, 1, "Rel. #");

    for (int code = 2; code <= 32; ++code) {
        const int col = rmOTNcolno(code);
        // A table entry that points outside the 32 grid columns leaves its code unplaced.
        if (col < 1 || col > 32) continue;
        const column_def& d = columns[static_cast<std::size_t>(code)];
        g.set_col_align(col, d.right ? cell_align::right : cell_align::left);
        g.set_col_width(col, d.width);
        g.set_col_hidden(col, (code == 2 || code == 3) && !cfg.parmline244);
        g.set_max_length(col, d.len);
        // Tons, Shpd and Unsh cannot be typed over.
        bool locked = code >= 9 && code <= 11;
        if ((code == 30 || code == 32) && !cfg.parmline510) locked = true;
        g.set_locked(grid_block::column(col), locked);
        rmcustomcollenset(code);
        // Must follow rmcustomcollenset, which would otherwise put the table's limit back over the
        // 10.
        if (code == 14 && cfg.vistrelorders) g.set_max_length(col, 10);
        g.set_text(0, col, code >= 20 && code <= 29 ? "Note #" + leadnum(code - 19) : std::string(d.heading));
    }
    setmodevisible();
    g.set_redraw(true);
}

} // namespace tlv
