// The jobs grid: its columns and arrangement, the texts of a job line's cells, paging by the
// scroll bar, the active cell, the size of the job list, the contract-tons colour, the
// active-row shading and the enlarged layout.
#include "jobs/frmjobmaster.h"

#include "barlist/linecompare.h"
#include "common/barsize.h"
#include "common/fieldhelp.h"
#include "common/lengthconv.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/linebox.h"
#include "store/columnarrange.h"
#include "store/parmsfile.h"
#include "store/parmslines.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tlv {

namespace {

// maxchars 0 goes with the two locked totals columns and with the combo column 20, which take no
// free typing.
struct colspec {
    int width;
    int maxchars;
    cell_align align;
    bool locked;
};

// Standard columns 0..39: width in characters, most characters typed, alignment, locked.
colspec column_spec(int c) {
    using a = cell_align;
    // setupgrid sets columns 0 and 1 itself with these same figures and asks for a colspec only
    // from column 2 on, so a change to these two rows must be made there as well.
    if (c == 0) return {6, 5, a::left, false};
    if (c == 1) return {9, 8, a::left, false};
    if (c == 2 || c == 3) return {26, 25, a::left, false};
    if (c == 4 || c == 5) return {3, 1, a::left, false};
    if (c == 6) return {6, 5, a::right, false};
    if (c == 7 || c == 8) return {6, 0, a::right, true};
    if (c == 9 || c == 10) return {11, 8, a::left, false};
    if (c >= 11 && c <= 13) return {31, 30, a::left, false};
    if (c >= 14 && c <= 19) return {16, 15, a::left, false};
    if (c == 20) return {33, 0, a::left, false};
    if (c >= 21 && c <= 30) return {31, 30, a::left, false};
    if (c == 31) return {18, 15, a::left, false};
    if (c == 32) return {7, 4, a::right, false};
    if (c == 33) return {4, 3, a::right, false};
    if (c == 34 || c == 35) return {10, c == 34 ? 8 : 1, a::left, false};
    if (c == 36) return {4, 1, a::left, false};
    if (c == 37) return {6, 5, a::left, false};
    if (c == 38) return {4, 1, a::left, false};
    return {20, 8, a::left, false}; // 39
}

// Takes a standard column, not a grid position. joblinecolset also uses this text to name the
// column when it refuses a typed value.
std::string header_of(int c) {
    switch (c) {
    case 1: return "Job #";
    // parmline72 exchanges columns 2 and 3. The heading here, joblinecoltext and joblinecolset all
    // test the same setting; if one of them stopped doing so, a name would be shown or stored
    // under the other's heading.
    case 2: return cfg.parmline72 ? "Contractor" : "Job Name";
    case 3: return cfg.parmline72 ? "Job Name" : "Contractor";
    case 4: return "Sz";
    case 5: return "Ln";
    case 6: return "CTons";
    case 7: return "Shpd";
    case 8: return app.estimatingmode ? (app.parmsossizemode ? "MTon" : "Tons") : "Unsh";
    case 9: return "Start Date";
    case 10: return "Bid Date";
    case 11: return "Location 1";
    case 12: return "Location 2";
    case 13: return "City, ST  Zip";
    case 14: return "P.O. #";
    case 15: return "Phone #";
    case 16: return "D.O.T.";
    case 17: return cfg.sitecode101 ? "Estimator" : "I.D. #";
    case 18: return "Inspected By";
    case 19: return "Contact";
    case 20: return "Fabrication Union Rule";
    case 31: return "Customer Job #";
    case 32: return "Load #";
    case 33: return "Co.";
    case 34: return "Job Color";
    case 35: return "MU Switch";
    case 36: return "MTR";
    case 37: return "Scrap";
    case 38: return "Qtr";
    case 39: return "EstCompar";
    default:
        if (c >= 21 && c <= 30) return "Estimating Note # " + std::to_string(c - 20);
        return "";
    }
}

std::string shown(std::string_view field) { return rtrimnul(field); }

// Pounds of the two total columns as the grid shows them.
std::string tons_text(std::int64_t pounds) {
    // Scaled before rounding: with parmsossizemode on, 10000 becomes 9072 and only then goes to
    // weighttotons.
    double p = static_cast<double>(pounds);
    if (app.parmsossizemode) p *= 0.9072;
    const double r = round_half_even(p);
    // The caller adds two totals in 64 bits, so the sum can lie outside 32 bits. Converting such a
    // double to int32 is undefined in C++, hence the clamp before the cast.
    const double clamped = std::clamp(r, -2147483648.0, 2147483647.0);
    return weighttotons(static_cast<std::int32_t>(clamped));
}

} // namespace

// --- Columns ---------------------------------------------------------------------------------

int frmJobmaster::stdcol(int gridcol) const {
    // Grid position to standard column. Positions outside 0..39, and those no arrangement row
    // claims, give 0, which matches no case in the column switches, so such a cell reads as empty
    // and stores nothing.
    if (gridcol < 0 || gridcol > 39) return 0;
    return newtooldcol[static_cast<std::size_t>(gridcol)];
}

// The opposite way to stdcol: standard column to grid position. Row c of the arrangement is taken
// to describe standard column c, so its rows must stay in standard order. The result is whatever
// number the arrangement holds, which is why callers check its range before using it.
int frmJobmaster::rmOTNcolno(int c) const {
    if (!remapcustom || c < 1 || c > remaparray.rows()) return c;
    return to_int32(round_half_away(val(remaparray(c, remap_newcol))));
}

// Builds the table behind stdcol. Under a custom arrangement it must be filled before setupgrid
// runs, because the custom column lengths there are looked up through stdcol.
void frmJobmaster::rmNTOcolnoset() {
    newtooldcol.fill(0);
    for (int p = 1; p <= remapcols && p <= 39; ++p) {
        if (!remapcustom) {
            newtooldcol[static_cast<std::size_t>(p)] = p;
            continue;
        }
        // Looks for the row that claims position p; the first one wins. If row 5 has new position
        // 2, newtooldcol[2] gets the standard number held in row 5. A position without a row keeps
        // 0 from the fill.
        for (int c = 1; c <= remapcols && c <= remaparray.rows(); ++c) {
            if (to_int32(round_half_away(val(remaparray(c, remap_newcol)))) == p) {
                newtooldcol[static_cast<std::size_t>(p)] = to_int32(round_half_away(val(remaparray(c, remap_stdcol))));
                break;
            }
        }
    }
}

// Replaces the standard length with the arrangement's own, two characters wider than what can be
// typed. Column 20 keeps its standard width because it is a combo, and the test for c < 1 also
// catches the 0 that stdcol gives for an unclaimed position.
void frmJobmaster::rmcustomcollenset(int c, int gridcol) {
    if (!remapcustom || c == 20 || c < 1 || c > remaparray.rows()) return;
    const int chars = to_int32(round_half_away(val(remaparray(c, remap_newchars))));
    grid_->set_max_length(gridcol, chars);
    grid_->set_col_width(rmOTNcolno(c), chars + 2);
}

void frmJobmaster::setupgrid() {
    spreadgrid& g = *grid_;
    g.set_redraw(false);
    if (app.estimatingmode) {
        set_caption("Talvern ESTIMATING Job Screen");
        button("cmdMenubutton")->setText(QStringLiteral("Estimate List"));
    } else {
        set_caption("Talvern JOBMASTER Screen - (" + modename() + ")");
        button("cmdMenubutton")->setText(QStringLiteral("Releases"));
    }
    g.set_back_colour(grid_block::all(), QColor(255, 255, 255));
    g.set_text_colour(grid_block::all(), QColor(0, 0, 0));
    g.set_locked_text_colour(grid_block::all(), QColor(0, 0, 255));
    g.set_grid_line_colour(QColor(0, 0, 0));
    g.set_grid_font("courier", 9.75, false);
    g.set_edit_mode(edit_mode::append);
    g.set_enter_move(enter_move::across);
    g.set_home_end_move_cursor(true);

    // Indexed by standard column, so a help text follows its column wherever the arrangement puts
    // it; zpromptit does the translation.
    fieldprompts.assign(51, std::string());
    jobfieldhelp(fieldprompts);

    g.set_maxcols(39);
    // Sets linesperscreen, which the row count and the combo block just below both depend on.
    zzzsetvalueforxor25lines();
    g.set_maxrows(linesperscreen);
    const int fabcol = rmOTNcolno(20);
    if (fabcol >= 1 && fabcol <= 39) g.set_cell_kind(grid_block{1, fabcol, linesperscreen, fabcol}, cell_kind::combo);

    // The job number has a fixed place in grid column 1: the loop below starts at 2, and the key
    // and edit handlers test for column 1 directly instead of going through stdcol.
    g.set_col_width(0, 6);
    g.set_max_length(0, 5);
    g.set_col_align(1, cell_align::left);
    g.set_col_width(1, 9);
    g.set_max_length(1, 8);
    g.set_text(0, 1, "Job #");
    for (int c = 2; c <= 39; ++c) {
        const int p = rmOTNcolno(c);
        // An arrangement can give a column no usable position; that column is then left out of the
        // grid.
        if (p < 1 || p > 39) continue;
        const colspec s = column_spec(c);
        g.set_col_align(p, s.align);
        g.set_col_width(p, s.width);
        g.set_max_length(p, s.maxchars);
        g.set_locked(grid_block::column(p), s.locked);
        // Has to follow the standard width and length set above, since it overwrites them.
        rmcustomcollenset(stdcol(p), p);
        if (c == 20) {
            // Every choice ends with a tab, the last one too: joblinecoltext adds a choice to the
            // combo only when it reaches the tab behind it. Blank entries of jobmascols are left
            // out in both places.
            fabrulechoices = "NONE\t";
            for (int i = 1; i <= 10; ++i)
                if (!isblank(jobmascols[static_cast<std::size_t>(i)])) fabrulechoices += jobmascols[static_cast<std::size_t>(i)] + "\t";
        }
        g.set_text(0, p, header_of(c));
    }
    setmodevisible();
    g.set_redraw(true);
}

// This only hides columns; nothing here makes a hidden one visible again. A custom arrangement
// decides alone, whatever the mode.
void frmJobmaster::setmodevisible() {
    if (remapcustom) {
        for (int c = 1; c <= remapcols && c <= remaparray.rows(); ++c)
            if (sametext(remaparray(c, remap_newonoff), "OFF")) zgridhidecol(rmOTNcolno(c));
        return;
    }
    // Without an arrangement, standard numbers and grid positions are the same, so the numbers
    // here and below need no translation. This branch drops the bid date and the ten estimating
    // notes.
    if (notestimatingscreen) {
        zgridhidecol(10);
        for (int c = 21; c <= 30; ++c) zgridhidecol(c);
        return;
    }
    // The estimating screen drops contract tons, shipped tons, the location and city columns, the
    // P.O. number, the inspector, the union rule, the customer's job number and the load number.
    for (int c : {6, 7, 11, 12, 13, 14, 18, 20, 31, 32}) zgridhidecol(c);
}

void frmJobmaster::zgridhidecol(int col) {
    if (col >= 1 && col <= grid_->maxcols()) grid_->set_col_hidden(col, true);
}

bool frmJobmaster::iscolhidden(int col) const { return grid_->col_hidden(col); }

void frmJobmaster::zpromptit(int col) {
    if (col <= 0 || col > 50) return;
    const int c = stdcol(col);
    // stdcol gives 0 for grid columns 40 to 50, so these show entry 0.
    if (c < 0 || c >= static_cast<int>(fieldprompts.size())) return;
    settextfromstart(textbox("FieldPrompt"), QString::fromLatin1(fieldprompts[static_cast<std::size_t>(c)].c_str()));
}

// --- Paging arithmetic -----------------------------------------------------------------------

int frmJobmaster::top() const { return vsb_->value(); }

// Page moves go through here because the scroll bar's handler does the painting. Qt sends no
// change signal when a value is set to what it already is, so the handler is then called directly;
// without that, setting the same top would not repaint.
void frmJobmaster::settop(int value) {
    if (vsb_->value() != value) vsb_->setValue(value);
    else vsbCurrenttopindex_Change();
}

// Can return count() + 1, the line just after the last, so callers must check before indexing
// jobarray. With top 26 and 30 lines, row 5 gives 30, row 6 gives 31, and row 7 falls back to 30.
int frmJobmaster::joblineforgridrow(int row) const {
    int k = top() + row - 1;
    if (k < 1) k = 1;
    if (k > count() + 1) k = count();
    return k;
}

int frmJobmaster::gridrowforjobline(int index) const {
    const int n = linesperscreen;
    const int q = (index - top()) / n; // truncated toward zero
    return (index - top() + 1) - q * n;
}

int frmJobmaster::pagetopforjobline(int index) const {
    const int n = linesperscreen;
    int v = top() % n;
    while (v <= index) v += n;
    v -= n;
    return v < 1 ? 1 : v;
}

// The answer holds only for the present top; ask again after any page move.
bool frmJobmaster::samescreen(int ix, int iy) const { return pagetopforjobline(ix) == pagetopforjobline(iy); }

// --- Cell texts ----------------------------------------------------------------------------

std::string frmJobmaster::joblinecoltext(int index, int gridcol) {
    const int c = stdcol(gridcol);
    // The line number is given even past the end of the list, while the other columns are blank
    // there. Painting such a line is therefore what empties a row.
    if (gridcol == 0) return std::to_string(index);
    if (index < 1 || index > count()) return "";
    jobline& j = jobarray[static_cast<std::size_t>(index)];
    auto upper = [](std::string_view f) { return ucase(shown(f)); };
    switch (c) {
    case 1: return upper(j.Jobnumber);
    case 2: return shown(cfg.parmline72 ? j.customer.view() : j.Jobname.view());
    case 3: return shown(cfg.parmline72 ? j.Jobname.view() : j.customer.view());
    case 4: return upper(j.szish);
    case 5: return upper(j.lenim);
    case 6: {
        // Zero or less shows as an empty cell, not as 0.
        std::int32_t v = j.contracttons; // a copy: showing never changes the record
        return v > 0 ? std::to_string(v) + " " : std::string();
    }
    // Widened to 64 bits before adding, so two large totals cannot overflow.
    case 7: return tons_text(std::int64_t(j.jobtotals(20, 1)) + j.jobtotals(20, 2));
    case 8: return tons_text(std::int64_t(j.jobtotals(20, 3)) + j.jobtotals(20, 4));
    case 9: return shown(j.startdate);
    case 10: return shown(j.biddate);
    case 11: return shown(j.location1);
    case 12: return shown(j.location2);
    case 13: return shown(j.Citystzip);
    case 14: return shown(j.pojobno);
    case 15: return shown(j.phoneno);
    case 16: return shown(j.dot);
    case 17: return shown(j.idno);
    case 18: return shown(j.inspectedby);
    case 19: return shown(j.contact);
    case 20: {
        // With the setting off the cell stays blank, and joblinecolset ignores the column as well,
        // so a stored rule is kept as it is.
        if (!cfg.hidelenmode) return "";
        // Stays 0 when the rule is blank or is not among the choices. The cell then reads NONE
        // while the record keeps its own text.
        int sel = 0;
        for (int i = 0; i <= 10; ++i) {
            if (i > 0 && isblank(jobmascols[static_cast<std::size_t>(i)])) continue;
            if (!isblank(j.fabrule) && sametext(j.fabrule, i == 0 ? std::string("NONE") : jobmascols[static_cast<std::size_t>(i)])) {
                sel = i;
                break;
            }
        }
        std::vector<std::string> items;
        std::string piece;
        for (char ch : fabrulechoices) {
            if (ch != '\t') {
                piece += ch;
                continue;
            }
            if (!piece.empty()) items.push_back(piece);
            piece.clear();
        }
        // This case also changes the grid: it refills the cell's combo list each time the text is
        // asked for, if the computed row exists.
        const int row = gridrowforjobline(index);
        if (row >= 1 && row <= grid_->maxrows()) {
            grid_->set_combo_list_only(grid_block::cell(row, gridcol), true);
            grid_->set_combo_items(grid_block::cell(row, gridcol), items);
        }
        const std::string want = sel == 0 ? std::string("NONE") : trimvalue(jobmascols[static_cast<std::size_t>(sel)]);
        return want;
    }
    case 31: return trimvalue(j.customerjobno);
    case 32: {
        std::int32_t v = j.highestloadnumber;
        return v > 0 ? std::to_string(v) + " " : std::string();
    }
    case 33: return std::to_string(j.companyindex);
    case 34: return shown(j.jobcolor);
    case 35: return shown(j.muswitch);
    case 36: return shown(j.mtrrequired);
    case 37: return shown(j.jobscrap);
    case 38: return shown(j.roundtaglenroundcu);
    case 39: return shown(j.jobcomparetothises);
    default:
        if (c >= 21 && c <= 30) return shown(j.enotes[c - 20]);
        return "";
    }
}

// The storing counterpart of joblinecoltext, without the checks that belong to an edit:
// duplicates, allowed letters and date forms are handled afterwards by
// aroweditedperformallchanges. Columns 7 and 8 have no case, so text for the computed totals is
// dropped.
void frmJobmaster::joblinecolset(int index, const std::string& text, int gridcol) {
    if (index < 1 || index > count()) return;
    const int c = stdcol(gridcol);
    jobline& j = jobarray[static_cast<std::size_t>(index)];
    switch (c) {
    case 1: j.Jobnumber = ucase(text); break;
    case 2: (cfg.parmline72 ? j.customer : j.Jobname) = text; break;
    case 3: (cfg.parmline72 ? j.Jobname : j.customer) = text; break;
    case 4: j.szish = ucase(text); break;
    case 5: j.lenim = ucase(text); break;
    case 6: {
        std::string v = text;
        parsequantity(v);
        const double x = val(v);
        // Written as a negated test so that a value that is not a number also counts as 0. If
        // typedint32 refuses a positive value, the former contract tons stay.
        if (!(x > 0)) j.contracttons = 0;
        else if (const std::optional<std::int32_t> tons = typedint32(x, header_of(c), text)) j.contracttons = *tons;
        break;
    }
    case 9: j.startdate = text; break;
    case 10: j.biddate = text; break;
    case 11: j.location1 = text; break;
    case 12: j.location2 = text; break;
    case 13: j.Citystzip = text; break;
    case 14: j.pojobno = text; break;
    case 15: j.phoneno = text; break;
    case 16: j.dot = text; break;
    case 17: j.idno = text; break;
    case 18: j.inspectedby = text; break;
    case 19: j.contact = text; break;
    case 20:
        if (cfg.hidelenmode) j.fabrule = ucase(text);
        break;
    case 31: j.customerjobno = text; break;
    // A blank cell passes 0 on as the load number; a refused text leaves the stored one unchanged.
    case 32: {
        // Read whole: "5x" is refused and said, never load 5.
        if (const std::optional<double> typed = outsidenumber(text); !typed && !isblank(text))
            saytypedvaluerefused(header_of(c), trimvalue(text), "is not a number", "whole numbers");
        else if (const std::optional<std::int16_t> load = typedint16(typed.value_or(0), header_of(c), text))
            j.highestloadnumber = *load;
        break;
    }
    case 33: j.companyindex = smallintfromtext(text); break;
    case 34: j.jobcolor = text; break;
    case 35: j.muswitch = text; break;
    case 36: j.mtrrequired = text; break;
    case 37: j.jobscrap = text; break;
    case 38: j.roundtaglenroundcu = ucase(text); break;
    case 39: j.jobcomparetothises = ucase(text); break;
    default:
        if (c >= 21 && c <= 30) j.enotes[c - 20] = text;
        break;
    }
}

// The line must be on the shown page, otherwise the computed row belongs to another job and its
// text would be stored here.
void frmJobmaster::gridcelltojobline(int index, int gridcol) {
    joblinecolset(index, grid_->text(gridrowforjobline(index), gridcol), gridcol);
}

std::string frmJobmaster::zcelltext(int row, int col) const { return grid_->text(row, col); }

// --- Painting ------------------------------------------------------------------------------

void frmJobmaster::joblinetogridrow(int index) {
    // For a line less than a page above the top the row comes out below 1, and nothing is painted.
    const int row = gridrowforjobline(index);
    if (row < 1 || row > grid_->maxrows()) return;
    // All 40 columns are rewritten, also for a line past the end of the list, which wipes what an
    // earlier page left in that row.
    for (int col = 0; col <= 39; ++col) {
        grid_->set_text(row, col, joblinecoltext(index, col));
        colorcellifshpdplusunshgreaterthanctons(row, col, index);
    }
}

// Puts the record's text back into one cell, which drops anything typed there but not yet stored.
// The colour is not worked out again.
void frmJobmaster::joblinecoltogridcell(int index, int gridcol) {
    const int row = gridrowforjobline(index);
    if (row < 1 || row > grid_->maxrows()) return;
    grid_->set_text(row, gridcol, joblinecoltext(index, gridcol));
}

void frmJobmaster::showjoblinepage(int index) {
    if (samescreen(index, top())) {
        const bool was = grid_->redraw();
        grid_->set_redraw(false);
        for (int i = top(); i <= top() + linesperscreen - 1; ++i) joblinetogridrow(i);
        grid_->set_redraw(was || true);
        return;
    }
    leftmostcolpermodeset();
    settop(pagetopforjobline(index));
}

void frmJobmaster::vsbCurrenttopindex_Change() {
    if (!grid_->isVisibleTo(this)) return;
    // The handler re-enters itself through setValue and through showjoblinepage; the counter cuts
    // this off at five levels. Every path after the increment must reach the decrement at the end,
    // or paging would stop working for good.
    if (vsb_nesting_ > 4) return;
    ++vsb_nesting_;
    int v = vsb_->value();
    if (v < 0) v = 1;
    // The top may be the line just after the last job.
    if (v > count() + 1) v = count() + 1;
    // A corrected value goes back through the scroll bar, whose change runs this handler again;
    // painting is left to that inner call.
    if (vsb_->value() != v) {
        vsb_->setValue(v);
    } else {
        focusgrid();
        std::int32_t line = 0;
        const bool byuser = scrolledcursor.userscroll(line);
        showjoblinepage(v);
        // The user's scroll leaves the cursor on the job it stood on.
        if (byuser) {
            // The empty line after the last job counts as a place the cursor can stand on. When
            // the line is off the page, follow gets row 0 and the shading is left alone.
            const bool shown = line >= v && line < v + linesperscreen && line <= count() + 1;
            scrolledcursor.follow(line, shown ? gridrowforjobline(line) : 0);
            if (shown) zactivaterowcolsetbackgroundcolormaybejobscreen(grid_->active_row());
        }
    }
    --vsb_nesting_;
}

void frmJobmaster::bringbackscrolledline() {
    const std::int32_t line = scrolledcursor.offline();
    if (line == 0) return;
    const int pagetop = scrolledcursor.offtop();
    // Comes before settop, because settop runs the scroll handler, which consults scrolledcursor
    // again.
    scrolledcursor.placed();
    settop(pagetop);
    const int row = gridrowforjobline(line);
    if (row < 1 || row > linesperscreen) return;
    grid_->setactivecell(row, grid_->active_col());
    zactivaterowcolsetbackgroundcolormaybejobscreen(row);
}

// --- Active cell ----------------------------------------------------------------------------

void frmJobmaster::leftmostcolpermodeset() { grid_->setleftcol(grid_->frozen_cols() + 1); }

// The cursor moves of keys, clicks and zactivateindex end here. The row may lie one past the page,
// as Down on the last row asks for; the steps below grow the list, clamp the row and turn the
// page, in that order, before the cell is set.
void frmJobmaster::zactivaterowcol(int r, int c) {
    scrolledcursor.placed();
    const int n = linesperscreen;
    if (r < 1) r = 1;
    if (c < 1) c = 1;
    int k = joblineforgridrow(r);
    if (k > count() + 1) k = count() + 1;
    if (k == count() + 1) {
        if (!isblank(jobarray[static_cast<std::size_t>(count())].Jobnumber)) {
            int more = count() + 1;
            resetarraytotallines(more);
            joblinetogridrow(count());
        }
    }
    // On the last page a row below the last line is pulled up to it: with 25 rows, top 26 and 30
    // lines, row 9 becomes 5.
    if (count() < top() + n) {
        const int lr = gridrowforjobline(count());
        if (lr < r) r = lr;
    }
    // The row was raised to 1 above, so it can be lower here only through the clamp, when the list
    // now ends above the page top.
    if (r < 1 && top() - n >= 1) {
        showjoblinepage(top() - n);
        r = 1;
    }
    if (r > n && count() >= top() + n) {
        if (top() + n == count()) {
            settop(top() + 1);
            r = n;
        } else {
            settop(top() + n);
            r = 1;
        }
    }
    if (c < 1) c = 1;
    if (r < 1) r = 1;
    // the type-ahead list belongs to the cell being left, whoever moves the cursor
    if (r != grid_->active_row() || c != grid_->active_col()) list("lstContractors")->hide();
    grid_->setactivecell(r, c);
    zactivaterowcolsetbackgroundcolormaybejobscreen(grid_->active_row());
    zpromptit(c);
    if (c == Leftmostcolpermode()) leftmostcolpermodeset();
}

void frmJobmaster::zactivateindex(int index, int col) {
    if (index < 1) index = 1;
    if (index > count()) index = count();
    // The page is moved first, because gridrowforjobline gives a usable row only for a line on the
    // shown page.
    if (!samescreen(top(), index)) {
        settop(pagetopforjobline(index));
    }
    zactivaterowcol(gridrowforjobline(index), col);
}

// --- Job list size ----------------------------------------------------------------------------

void frmJobmaster::resetarraytotallines(int& n) {
    // Lines are numbered from 1, so the array holds n + 1 entries and entry 0 is a filler. The
    // list is never left without a line: below 1, n is raised for the caller too and the contents
    // are replaced by one blank line. Otherwise lines are kept, added blank at the end or cut from
    // the end.
    if (n < 1) {
        n = 1;
        jobarray.assign(2, jobline{});
    } else {
        jobarray.resize(static_cast<std::size_t>(n) + 1);
    }
    vsb_->setMinimum(1);
    // If the bar stands beyond the new maximum, Qt lowers its value, which can run the scroll
    // handler at once. The array therefore already has its new size by now.
    vsb_->setMaximum(n);
    textbox("txtWhichline")->setText(QString::fromStdString(" " + std::to_string(n) + " Job" + (n == 1 ? "" : "s")));
}

// Both ends are included, and a range that does not fit the list changes nothing. Deleting the
// only line leaves one blank line. The grid is not repainted; that is the caller's task.
void frmJobmaster::deletearraylines(int first, int last) {
    if (first < 1 || last > count() || last < first) return;
    for (int i = first; i <= last; ++i)
        if (!isblank(jobarray[static_cast<std::size_t>(i)].Jobnumber)) jobsremoved = true;
    jobarray.erase(jobarray.begin() + first, jobarray.begin() + last + 1);
    // Counts blank lines as well, unlike jobsremoved. zgrid_Change compares this count before and
    // after an edit to tell whether the line it edited is gone.
    jobsdeleted += last - first + 1;
    int n = count();
    resetarraytotallines(n);
}

void frmJobmaster::insertarraylines(int before) {
    // insertlines also has a filler at entry 0, so its size less one is the number of lines to
    // insert.
    const int b = static_cast<int>(insertlines.size()) - 1;
    if (b < 1 || before < 1) return;
    int n = count() + b;
    const int old = count();
    resetarraytotallines(n);
    for (int i = old; i >= before; --i) jobarray[static_cast<std::size_t>(i + b)] = jobarray[static_cast<std::size_t>(i)];
    for (int i = 1; i <= b; ++i) jobarray[static_cast<std::size_t>(before + i - 1)] = insertlines[static_cast<std::size_t>(i)];
}

// --- Colours ---------------------------------------------------------------------------------

void frmJobmaster::colorcellifshpdplusunshgreaterthanctons(int row, int col, int index) {
    if (stdcol(col) != 6 || app.estimatingmode || index < 1 || index > count()) return;
    // Compares the figures as displayed, so scaling and rounding count. Contract 100 with 60
    // shipped and 45 unshipped makes 105 and turns red. A blank contract reads as 0 and stays
    // black.
    const double c = val(joblinecoltext(index, rmOTNcolno(6)));
    const double s = val(joblinecoltext(index, rmOTNcolno(7)));
    const double u = val(joblinecoltext(index, rmOTNcolno(8)));
    grid_->set_text_colour(grid_block::cell(row, col), c > 0 && s + u > c ? QColor(255, 0, 0) : QColor(0, 0, 0));
}

void frmJobmaster::zactivaterowcolsetbackgroundcolormaybejobscreen(int r) {
    if (cfg.jobrowhighlightoff) return;
    const int n = linesperscreen;
    if (r > n) r = 1;
    const int k = joblineforgridrow(r);
    // shadedrow is a row of the grid, not a job line, so the shade stays in place when another
    // page is painted beneath it.
    if (k < 1 || k > count() || r == shadedrow) return;
    // Needed besides the test above, because joblineforgridrow falls back to the last line for
    // rows far below the list, and an empty row would be shaded.
    if (top() + r - 1 > count()) return;
    const bool was = grid_->redraw();
    grid_->set_redraw(false);
    if (shadedrow >= 1 && shadedrow <= n)
        grid_->set_back_colour(grid_block{shadedrow, 1, shadedrow, grid_->maxcols()}, QColor(255, 255, 255));
    const int s = cfg.rowbackcolour;
    // Settings 1 to 9 darken the grey from 235 down to 155; any other value gives 245.
    const int g = s >= 1 && s <= 9 ? 245 - 10 * s : 245;
    grid_->set_back_colour(grid_block{r, 1, r, grid_->maxcols()}, QColor(g, g, g));
    shadedrow = r;
    grid_->set_redraw(was);
}

// --- Size -----------------------------------------------------------------------------------

void frmJobmaster::zzzsetvalueforxor25lines() {
    linesperscreen = cfg.linesperjobscreen;
    // Also keeps the paging arithmetic from dividing by zero.
    if (linesperscreen < 1 || linesperscreen > 50) linesperscreen = 25;
}

void frmJobmaster::zfrmadjustforxor25lines() {
    if (cfg.linesperjobscreen <= 25) return;
    const QRect a = available_area();
    const double sw = pixels_to_twips(a.width()), sh = pixels_to_twips(a.height());
    double fw = pixels_to_twips(width()), fh = pixels_to_twips(height());
    // The page must fit below the form's top: where the load places it (the remembered top),
    // else where it stands.
    const double ft = jobscreen.jobscreentop > 0
                          ? jobscreen.jobscreentop
                          : pixels_to_twips(std::max(0, frameGeometry().top() - a.top()));
    // A form already at least nine tenths as wide as the screen is fitted to the available area,
    // and the enlargement below is skipped.
    if (fw / sw >= 0.9) {
        place_frame(a);
        return;
    }
    fw *= 1.1;
    const QRect gr = twipsrect(grid_);
    const int before = cfg.linesperjobscreen;
    for (;;) {
        // The extra height is a share of the grid's present height for each line above 25: a grid
        // 5200 twips high with 40 lines gains 2982.
        addedgridheight = gr.height() * 0.994 * (cfg.linesperjobscreen - 25) / 26.0;
        if (fh + addedgridheight < sh - ft || cfg.linesperjobscreen <= 25) break;
        // Whole-number division steps down to the next lower multiple of five: 50 becomes 45 and
        // 43 becomes 40. At 25 nothing is added and the loop ends.
        cfg.linesperjobscreen = (cfg.linesperjobscreen - 1) / 5 * 5;
    }
    if (cfg.linesperjobscreen != before) {
        // The lower count holds after the next start too; on a failed save (said) the line
        // keeps the stored count, and the session shows the rows that fit.
        const int lowered = cfg.linesperjobscreen;
        if (saveparmlines({566}, [lowered] { parmslines.setvalue(566, std::to_string(lowered)); }))
            getparms(); // reads the lines back and applies them
        // Set again because getparms has just applied the stored lines.
        cfg.linesperjobscreen = lowered;
        linesperscreen = cfg.linesperjobscreen;
    }
    fh += addedgridheight;
    settwipsrect(grid_, gr.left(), gr.top(), gr.width(), gr.height() + addedgridheight + 57.6);
    fh *= 1.01;
    if (cfg.linesperjobscreen == 25) fh *= 1.01;
    resize(twips_to_pixels(static_cast<int>(fw)), twips_to_pixels(static_cast<int>(fh)));
    // Runs after the grid has grown, because the helper subtracts addedgridheight to find where
    // the grid used to end.
    if (cfg.linesperjobscreen > 25) zzzfrmadjustmanycontrolstopsettingdownward();
    zzzsetvalueforxor25lines();
}

void frmJobmaster::zzzfrmadjustmanycontrolstopsettingdownward() {
    const QRect gr = twipsrect(grid_);
    const double threshold = gr.top() + gr.height() - addedgridheight;
    // Direct children only: widgets inside a container move with it and would otherwise be shifted
    // twice. Controls beside or above the grid start higher than the threshold and stay where they
    // are.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w == grid_ || w == vsb_) continue;
        const QRect r = twipsrect(w);
        if (r.top() > threshold) settwipsrect(w, r.left(), r.top() + addedgridheight, r.width(), r.height());
    }
}

void frmJobmaster::zfrmjobmasteradjustvsbCurrenttopindex(bool formload) {
    if (!grid_ || !vsb_) return;
    QRect gr = twipsrect(grid_);
    const double sbw = 255;
    // Narrows the grid to make room for the bar. Each call with formload set takes the width off
    // again, so it belongs to the load alone.
    if (formload) {
        settwipsrect(grid_, gr.left(), gr.top(), gr.width() - 1.2 * sbw, gr.height());
        gr = twipsrect(grid_);
    }
    double x = gr.left() + gr.width();
    const double fw = pixels_to_twips(width());
    if (x > fw) x = fw - 2 * sbw;
    const int n = linesperscreen;
    // The grid's height is split into n rows and one heading row, and the bar starts below the
    // heading. At 25 rows and 5200 twips it begins 200 down and is 5000 tall.
    settwipsrect(vsb_, x, gr.top() + gr.height() / double(n + 1), sbw, n * gr.height() / double(n + 1));
}

} // namespace tlv
