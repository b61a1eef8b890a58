// The function-input sub-grid zgridfcn of the bar-list screen: its two layouts, the input
// cycle of one function line (questions shown, answered, stored, generated lines put into the
// list by working mode) and the handlers that check each answer.
#include "barlistscreen/frmbarlst.h"

#include "barlist/fabclasses.h"
#include "barlist/fcninputcheck.h"
#include "barlist/fcnlines.h"
#include "barlist/generatedmarks.h"
#include "barlist/lengthentry.h"
#include "barlist/linecategories.h"
#include "barlist/lineeditrules.h"
#include "barlist/linepredicates.h"
#include "barlistscreen/lineproccolumns.h"
#include "barlistscreen/lineprocessor.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/formshow.h"
#include "common/lengthtext.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/prompts.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "detailing/fcnautomark.h"
#include "detailing/fcnbarcount.h"
#include "detailing/fcninputreaders.h"
#include "detailing/fcninputs.h"
#include "detailing/fcninputstore.h"
#include "detailing/fcnlinegenerate.h"
#include "detailing/fcnprompts.h"
#include "detailing/hooklengths.h"
#include "detailing/lapsplice.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "records/jobline.h"
#include "store/featurenotes.h"
#include "store/stocklap.h"
#include "weights/lineweight.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include <cmath>

namespace tlv {

namespace fcnsubgrid_parts {

// In twips, so a tenth of an inch; the layout factors in zgridfcnconfigure are multiplied by it.
constexpr double gridunit = 144;
constexpr int vk_numpad_add = 107;

// The stock (kind 1) or lap (kind 2) length of a size slot in the job's length unit.
std::int32_t stocklapdefault(std::int16_t slot, int kind) {
    // A slot below 1 (no valid size) reads the table's first slot. The factors turn millimetres
    // into quarter inches or back: with hard metric sizes in an imperial job, 600 gives 600 * 4 *
    // 0.03937 = 94.488, stored as 94.
    const double v = stklaptable(slot < 1 ? 1 : slot, kind);
    if (app.hardmetricsizes && app.imperialmode) return to_int32(v * 4 * 0.03937);
    if (!app.hardmetricsizes && app.metricmode) return to_int32(v / 4 * 25.4);
    return to_int32(v);
}

std::int16_t sizeofline(const barline& b) {
    return to_int16(valdigits(trimvalue(b.szgr.view()))); // a number beyond any size is no size
}

std::string lengthcell(std::int32_t v) {
    // Zero shows as an empty cell, so an unanswered length and a zero length look the same.
    return v == 0 ? std::string() : trimvalue(lengthtotext(v));
}

std::string last7(std::string t) {
    // Blanks are trimmed before counting, then the end of the text is kept: "123456789" becomes
    // "3456789".
    t = trimvalue(t);
    return t.size() > 7 ? t.substr(t.size() - 7) : t;
}

// The cell of question q in the layout.
void cellofquestion(bool tall, int q, int& row, int& col) {
    if (!tall) {
        row = 1, col = q;
        return;
    }
    // Input columns are 2, 4 and 6 with 25 questions in each, and the labels stand in the odd
    // columns to their left. Question 25 is row 25 of column 2, question 26 is row 1 of column 4.
    // zgridfcnquestion is the inverse and must change together with this.
    col = 2 * ((q - 1) / 25) + 2;
    row = (q - 1) % 25 + 1;
}

std::string actionprompt(bool tall) {
    // The prompt follows what the input cycle does with the answer: outside estimating mode a Y
    // generates the lines, while in estimating mode they are computed whatever is typed, and "-"
    // or "-R" shows them or puts them in place of the function line.
    if (!app.estimatingmode) return "Act Y/N";
    return tall ? "-,-R, EXIT = Y: " : "-,-R,EX";
}

// Puts back what the input cycle hides or sets, also when a step fails: the top buttons, the
// active cell of the bar-list grid and the sub-grid's visibility. (The hourglass of the
// generation is a lineproc_hourglass of its own scope.)
class inputcycle_restore {
  public:
    // The active cell is taken at construction, so the object has to exist before a step moves the
    // cursor.
    explicit inputcycle_restore(frmBarlst& f)
        : f_(f), row_(f.zgrid().active_row()), col_(f.zgrid().active_col()) {}
    ~inputcycle_restore() {
        // A destructor that throws while another exception unwinds would end the program, so
        // failures of the clean-up are swallowed here.
        try {
            if (buttonshidden_) f_.Topbuttonsshow();
            if (!placed_) f_.zgrid().setactivecell(row_, col_);
            if (f_.zgridfcn().isVisible() && !keepgrid_) f_.zgridfcn().hide();
        } catch (...) {
        }
    }
    inputcycle_restore(const inputcycle_restore&) = delete;
    inputcycle_restore& operator=(const inputcycle_restore&) = delete;
    void buttonshidden() { buttonshidden_ = true; }
    void buttonsshown() { buttonshidden_ = false; }
    // Called once the cycle is about to choose the next cell itself; without it the destructor
    // would move the cursor back to where the cycle began.
    void cursorplaced() { placed_ = true; }
    void keepgrid() { keepgrid_ = true; }

  private:
    frmBarlst& f_;
    int row_, col_;
    bool buttonshidden_ = false, placed_ = false, keepgrid_ = false;
};

} // namespace fcnsubgrid_parts

std::function<void(frmBarlst&)>& frmBarlst::fcninputwaiter() {
    // One waiter serves the whole program. While it is empty the input cycle waits in its own
    // event loop; when set, it is called instead and has to give the answers before it returns.
    static std::function<void(frmBarlst&)> waiter;
    return waiter;
}

spreadgrid& frmBarlst::zgridfcn() {
    // The grid is made on first use, hidden, as a child of the form. Its listener is set at
    // creation, so changes and keys reach the handlers below from the start.
    if (!fcngrid_) {
        fcngrid_ = new spreadgrid(this, 1, 1);
        fcngrid_->setObjectName(QStringLiteral("zgridfcn"));
        fcngrid_->set_listener(&fcnevents_);
        fcngrid_->hide();
    }
    return *fcngrid_;
}

void frmBarlst::zgridfcnsetupprompts(std::int16_t zcode, std::int16_t& questioncount,
                                     std::vector<std::int16_t>& kinds,
                                     std::vector<std::string>& labels) {
    fcnprompttable(zcode, questioncount, kinds, labels);
}

int frmBarlst::zgridfcnquestion(int column, int row) const {
    // Returns 0 where no question stands, such as a label column. Column 4, row 3 of the tall
    // layout is (4 / 2 - 1) * 25 + 3 = 28. The number is not checked against the function's
    // question count, which the caller has to do.
    if (!fcngridtall) return row == 1 ? column : 0;
    if (column < 2 || column % 2 != 0 || row < 1 || row > 25) return 0;
    return (column / 2 - 1) * 25 + row;
}

void frmBarlst::zgridfcnconfigure(std::int16_t zcode, const std::vector<std::int16_t>& kinds,
                                  const std::vector<std::string>& labels, std::int32_t arrayindex,
                                  bool sizechanged, bool promptsonly) {
    using namespace fcnsubgrid_parts;
    spreadgrid& g = zgridfcn();
    const int keeprow = g.active_row(), keepcol = g.active_col();
    const int n = static_cast<int>(labels.size()) - 1;
    // Slot 0 of the labels is unused. This return comes before redrawing is switched off, so the
    // grid is not left frozen.
    if (n < 1) return;
    g.set_redraw(false);
    g.set_col_hidden(0, true);
    g.set_grid_font("courier", 12, false);
    const QColor buttonface = QApplication::palette().color(QPalette::Button);
    g.set_outside_colour(buttonface);
    g.set_edit_mode(edit_mode::replace);
    g.set_scroll_bar(false);
    const bool tall = isstructurefcn(zcode);
    // Later handlers read the layout from this member to turn cells into question numbers, so it
    // has to match the function whose inputs are on show.
    fcngridtall = tall;
    double top = 0, left = 0, width = 0, height = 0;
    if (!tall) {
        const int r = zgrid().active_row(), s = cfg.parmline246 ? 3 : 0;
        top = gridunit * ((r + s) * 1.99 - 2.81);
        left = 1.8 * gridunit;
        height = 4.3 * gridunit;
        // Twelve questions ask for 12 * 7.63 * 144 = 13184.64, rounded to 13185 twips; this is
        // then cut to the room right of the left edge, or else to the screen width.
        const double w = std::round(n * 7.63 * gridunit);
        const double room = pixels_to_twips(this->width()) - left;
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double screenwidth = screen ? pixels_to_twips(screen->geometry().width()) : w;
        width = room < w ? room : (screenwidth < w ? screenwidth : w);
        g.set_maxrows(1);
        g.set_maxcols(n);
        g.set_locked(grid_block::all(), false);
        g.set_back_colour(grid_block::all(), QColor());
        g.set_heading_visible(true);
        g.set_enter_move(enter_move::across);
        for (int q = 1; q <= n; ++q) {
            g.set_col_width(q, 9);
            const std::int16_t kind =
                q < static_cast<int>(kinds.size()) ? kinds[static_cast<std::size_t>(q)] : 0;
            const bool leftaligned = kind == fcnkind_shorttext || kind == fcnkind_freetext;
            g.set_col_align(q, leftaligned ? cell_align::left : cell_align::right);
            g.set_max_length(q, kind == fcnkind_length      ? 8
                                : kind == fcnkind_count     ? 4
                                : kind == fcnkind_shorttext ? 3
                                                            : 6);
            g.set_cell_max_length(1, q, -1);
            g.set_text(0, q, labels[static_cast<std::size_t>(q)]);
        }
    } else {
        // These two functions get two pairs of label and input columns, which hold 50 questions;
        // the other structure functions get three pairs, which hold 75.
        const bool four = zcode == fcnno_stif || zcode == fcnno_fpad;
        top = 1.53 * gridunit;
        height = 49.79 * gridunit;
        left = four ? 23 * gridunit : 0;
        width = four ? 57.2 * gridunit : 1.5 * 57.2 * gridunit;
        const int cols = four ? 4 : 6;
        g.set_maxrows(25);
        g.set_maxcols(cols);
        g.set_heading_visible(false);
        g.set_enter_move(enter_move::down);
        for (int c = 1; c <= cols; ++c) {
            const bool label = c % 2 == 1;
            g.set_col_width(c, label ? (four ? 25 : 24) : 9);
            g.set_col_align(c, label ? cell_align::right : cell_align::left);
            g.set_max_length(c, label ? 23 : 0);
            g.set_locked(grid_block::column(c), label);
            g.set_back_colour(grid_block::column(c), label ? buttonface : QColor());
            for (int r = 1; r <= 25; ++r)
                g.set_text(r, c, "");
        }
        // The bound cols / 2 * 25 keeps the labels inside the columns of the layout: 50 with four
        // columns, 75 with six.
        for (int q = 1; q <= n && q <= cols / 2 * 25; ++q) {
            int row = 0, col = 0;
            cellofquestion(true, q, row, col);
            std::string text = labels[static_cast<std::size_t>(q)];
            // A label whose first two characters hold just a dash is a placeholder; the dash is
            // moved to the right end of a text of the same length, so "-    " becomes "    -".
            if (trimvalue(leftchars(text, 2)) == "-" && !text.empty())
                text = std::string(text.size() - 1, ' ') + "-";
            g.set_text(row, col - 1, text);
        }
    }
    // Twips of the layout, then what this screen's grid and font need: the single row ends
    // just above the active line (or starts just below it at the top of the list), which stays in sight while its inputs are typed, and no
    // column is cut off while the form has room for it.
    int x = twips_to_pixels(static_cast<int>(std::lround(left))),
        y = twips_to_pixels(static_cast<int>(std::lround(top)));
    int w = twips_to_pixels(static_cast<int>(std::lround(width))),
        h = twips_to_pixels(static_cast<int>(std::lround(height)));
    g.setGeometry(x, y, w, h);
    // The width grows to what the columns need but not past the form's right edge, and it is not
    // made smaller than the layout width.
    w = std::max(w, std::min(g.full_width(), this->width() - x));
    if (!tall) {
        const QRect row = zgrid().row_rect(zgrid().active_row());
        const int shift = cfg.parmline246 ? 3 * row.height() : 0;
        // A line too near the top for the row above it gets the row just below it.
        const int above = zgrid().y() + row.top() + shift - h;
        // With the list grid at y 60, a row top of 20 and a height of 62 pixels, above is 18 and
        // the inputs sit over the line. For a row top of 0 it is -2, so they go under the line
        // instead.
        y = above >= 0 ? above : zgrid().y() + row.bottom() + 1 + shift;
    }
    g.setGeometry(x, y, w, h);
    // New labels during an input cycle end here: the active cell is put back if the layout moved
    // it, and redrawing has to be switched on again before this early return.
    if (promptsonly) {
        if (g.active_row() != keeprow || g.active_col() != keepcol)
            g.setactivecell(keeprow, keepcol);
        g.set_redraw(true);
        return;
    }
    // In the tall layout one column mixes kinds of input, so the length limit belongs to the cell
    // and not to the column. Three questions depart from the limit of their kind.
    if (tall) {
        for (int q = 1; q <= n; ++q) {
            int row = 0, col = 0;
            cellofquestion(true, q, row, col);
            const std::int16_t kind =
                q < static_cast<int>(kinds.size()) ? kinds[static_cast<std::size_t>(q)] : 0;
            int limit = kind == fcnkind_length     ? 7
                        : kind == fcnkind_count    ? 4
                        : kind == fcnkind_size     ? 6
                        : kind == fcnkind_freetext ? 6
                                                   : -1;
            if (kind == fcnkind_shorttext && zcode == fcnno_fcon && q == 2) limit = 4;
            if (kind == fcnkind_shorttext && zcode == fcnno_panl && q == 58) limit = 6;
            if (kind == fcnkind_freetext && zcode == fcnno_colm && q == 51) limit = 7;
            g.set_cell_max_length(row, col, limit);
        }
    }
    const barline& line = barlines[static_cast<std::size_t>(arrayindex)];
    // A line whose numeric inputs are all zero counts as not yet filled in, which makes the stock
    // and lap questions start from the table values. The last question is left out because it is
    // the action, and the check stops at input 49.
    bool newline = true;
    for (int q = 1; q <= std::min(n - 1, 49); ++q)
        newline = newline && line.dfinputs[q] == 0;
    for (int q = 1; q <= n; ++q) {
        int row = 0, col = 0;
        cellofquestion(tall, q, row, col);
        // The action cell starts empty, so an answer given earlier cannot set off the generation
        // again.
        if (q == n) {
            g.set_text(row, col, "");
            continue;
        }
        const std::int16_t kind = kinds[static_cast<std::size_t>(q)];
        std::string text = fcninputshow(line, zcode, q, kind);
        const std::string& label = labels[static_cast<std::size_t>(q)];
        const std::string bare = trimvalue(label);
        // Questions labelled as stock or lap get the table length of the line's size when the line
        // is new or its size has changed, in place of the stored value. StkRnd contains "Stk" too,
        // so it is excluded by name. A label with both words counts as stock.
        if (q <= 49 && (newline || sizechanged) && !sametext(bare, "StkRnd") &&
            !sametext(bare, "HKSTK=1") &&
            (label.find("Stk") != std::string::npos || label.find("Lap") != std::string::npos ||
             label.find("Stock") != std::string::npos)) {
            const std::int16_t slot = sizeslot(sizeofline(line));
            const bool stock =
                label.find("Stk") != std::string::npos || label.find("Stock") != std::string::npos;
            text = lengthcell(stocklapdefault(slot < 1 ? 1 : slot, stock ? 1 : 2));
        }
        g.set_text(row, col, text);
    }
    g.setactivecell(1, tall ? 2 : 1);
    g.set_redraw(true);
    g.show();
}

void frmBarlst::zgridfcnfunctioninputsgetmodifyandcompute(std::int32_t i, bool sizechanged) {
    using namespace fcnsubgrid_parts;
    if (i < 1 || i > linecount()) return;
    // The line is looked up anew at each use: events run during the wait and lines are inserted
    // and deleted later, so a reference held over those steps could point to the wrong place.
    auto line = [&]() -> barline& { return barlines[static_cast<std::size_t>(i)]; };
    std::string code = line().code.str();
    const std::int16_t number = fcnlookup(code);
    // fcnlookup takes the code by reference, and the text it leaves there is what the line keeps.
    line().code = code;
    std::int16_t n = 0;
    zgridfcnsetupprompts(number, n, fcnprompttypes, fcnpromptlabels);
    if (n == 0) return;
    // The opening questions of this function are worded by a stored input; zgridfcn_Change words
    // them again when that answer is typed.
    if (number == fcnno_panl) panlzoneopeningprompts(fcnpromptlabels, line().dim[9] == 1);
    const bool tall = isstructurefcn(number);
    // The last label belongs to the action and depends on the working mode, so it is replaced
    // after the table is read and before the grid is drawn.
    fcnpromptlabels[static_cast<std::size_t>(n)] = actionprompt(tall);
    inputcycle_restore restore(*this);
    zgridfcnconfigure(number, fcnprompttypes, fcnpromptlabels, i, sizechanged, false);
    spreadgrid& g = zgridfcn();
    if (zgrid().active_row() == 1) {
        Topbuttonshide();
        restore.buttonshidden();
    }
    g.raise();
    g.set_focus();

    fcninputsdone = false;
    // A line number other than 0 tells keepfcninputsattheend that answers are waiting in the grid.
    // Both members are set before the wait, since a handler may end it at once.
    fcninputsline = i;
    if (fcninputwaiter()) {
        fcninputwaiter()(*this);
    } else {
        // The loop sleeps between events and handles them here, so this method is still active
        // while the handlers below run. They end the wait through fcninputsdone; closing the
        // screen ends it through unloadingscreen.
        nested_events waiting;
        while (!fcninputsdone && !unloadingscreen)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    fcninputsline = 0;
    fcninputsdone = false;
    // On closing, keepfcninputsattheend has already stored the answers, so they are not read again
    // and the grid is left as it is.
    if (unloadingscreen) {
        restore.keepgrid();
        return;
    }
    // A different number of questions means the table was filled again for another function during
    // the wait. The cells then no longer match this line's questions, so nothing is stored from
    // them.
    if (static_cast<int>(fcnprompttypes.size()) != n + 1) {
        restore.keepgrid();
        return;
    }
    Topbuttonsshow();
    restore.buttonsshown();

    // The answers go into the line before the action is looked at, so they are kept even when no
    // lines are generated. fcninputsstore stops before the last question, which is why the action
    // cell is read and cleared separately.
    fcninputsstore(i, true);
    int arow = 0, acol = 0;
    cellofquestion(tall, n, arow, acol);
    const std::string answer = trimvalue(g.text(arow, acol));
    g.set_text(arow, acol, "");
    barlinetogridrow(i);
    const std::string upper = ucase(answer);
    // Outside estimating mode an answer that does not begin with Y ends the cycle here, and
    // restore puts the cursor back on its old cell.
    if (!app.estimatingmode && (upper.empty() || upper[0] != 'Y')) return;

    double total = 0;
    const fcnbars_outcome outcome = fcngenerateforline(i, total);
    if (!outcome.built) {
        lineprocnotthere("Generating the bar lines of the " + trimvalue(code) + " function");
        return;
    }
    if (const std::string incomplete = fcnincompletetext(outcome); !incomplete.empty())
        msgbox(incomplete, vbOKOnly + vbExclamation,
               trimvalue(code) + " function on line " + std::to_string(i));
    const std::int32_t made = outcome.linecount;

    if (app.detailingmode) matchnewlinemarks(barlines, insertbuffer);
    bool replaced = false;
    if (app.estimatingmode) {
        // A tag length makes sense on the function line when it stands for exactly one bar line;
        // with none or several it is set to 0.
        line().taglen = made == 1 ? insertbuffer[1].taglen : 0;
        line().typ = listbendclassletter(insertbuffer);
        const std::string s = trimvalue(upper);
        // "-R" has to be tested before "-", because it begins with a dash as well.
        if (s.starts_with("-R")) {
            if (made < 1) {
                // With nothing generated the buffer is cut back to its unused slot 0 and the
                // function line stays, so the answer does not delete it without a substitute.
                insertbuffer.resize(1);
            } else {
                // The generated lines are about to stand in the list on their own, so each gets
                // its own weight and class letter: none below class 1, H for class 1 and L above
                // it.
                for (std::size_t k = 1; k < insertbuffer.size(); ++k) {
                    barline& b = insertbuffer[k];
                    b.lineweightlbs = keptlineweight(lineweight(b));
                    const std::int16_t cls = bendclassofline(b);
                    b.typ = cls < 1 ? "" : cls == 1 ? "H" : "L";
                }
                std::int32_t first = i, last = i;
                deletearraylines(first, last);
                insertarraylines(i);
                showbarlinepage(i);
                replaced = true;
            }
        } else if (s.starts_with("-")) {
            fcnderivedlinesshow(i, false);
        }
    }
    // After a replacement, line i is the first generated line and no longer the function, so the
    // function's total weight and the clearing of its size must not be written to it.
    if (!replaced) {
        if (isstructurefcn(number)) line().szgr = "";
        if (app.estimatingmode) {
            line().lineweightlbs = keptlineweight(total);
            barlinetogridrow(i);
        }
    }
    zgrid().set_focus();
    // From here on the cycle places the cursor itself, so the restoring of the old cell is
    // switched off first.
    restore.cursorplaced();
    if (app.detailingmode) {
        // Marks are given while the new lines are still in the buffer, before they go into the
        // list below the function line.
        if (fcnautomarked(number)) fcnlinesautomark(i, insertbuffer, barlines, false);
        insertarraylines(i + 1);
        bool moved = false;
        if (number == fcnno_macr && cfg.parmline516 && made >= 1) {
            const barline fcn = barlines[static_cast<std::size_t>(i)];
            for (std::int32_t k = i; k < i + made; ++k)
                barlines[static_cast<std::size_t>(k)] = barlines[static_cast<std::size_t>(k + 1)];
            barlines[static_cast<std::size_t>(i + made)] = fcn;
            renumberlines();
            moved = true;
        }
        showbarlinepage(i);
        if (linecount() < i + made + 1) {
            if (!moved) {
                std::int32_t count = linecount() + 1;
                resetarraytotallines(count);
                renumberlines();
            }
            zactivateindex(linecount(), Leftmostcolpermodeminus());
            barlinetogridrow(linecount());
        } else {
            zactivateindex(i + made + 1, Leftmostcolpermodeminus());
        }
        return;
    }
    // The count is read after a possible replacement. On the last line of the list a new one is
    // appended, which takes some of its fields from the line above.
    if (i == linecount()) {
        std::int32_t count = linecount() + 1;
        resetarraytotallines(count);
        renumberlines();
        zactivateindex(i, 22);
        setsomefieldssameaslineabove(barlines, linecount());
        barlinetogridrow(linecount());
    } else if (arrowkeylineleave) {
        zactivateindex(i + 1, Leftmostcolpermodeminus());
    } else {
        zactivateindex(i, 12);
    }
}

void frmBarlst::fcninputsstore(std::int32_t i, bool clear) {
    using namespace fcnsubgrid_parts;
    // Fewer than two entries means there is no question before the action, since slot 0 is unused.
    if (i < 1 || i > linecount() || fcnprompttypes.size() < 2) return;
    barline& line = barlines[static_cast<std::size_t>(i)];
    std::string code = line.code.str();
    const std::int16_t number = fcnlookup(code);
    const int n = static_cast<int>(fcnprompttypes.size()) - 1;
    spreadgrid& g = zgridfcn();
    // The loop ends before question n, the action, which is not an input of the line. With clear
    // set, the cells are emptied as they are read; without it the grid keeps showing the answers.
    for (int q = 1; q < n; ++q) {
        int row = 0, col = 0;
        cellofquestion(fcngridtall, q, row, col);
        fcninputstore(line, number, q, fcnprompttypes[static_cast<std::size_t>(q)], trimvalue(g.text(row, col)));
        if (clear) g.set_text(row, col, "");
    }
}

void frmBarlst::keepfcninputsattheend() {
    if (fcninputsline == 0) return;
    // A cell still being typed in is committed first, so that its text passes the checks of
    // zgridfcn_Change before it is stored.
    zgridfcn().commitpendingedit();
    fcninputsstore(fcninputsline, false);
    barlinetogridrow(fcninputsline);
    // The input cycle waiting for them ends without taking them again.
    unloadingscreen = true;
}

void frmBarlst::zgridfcn_Change(int c, int r) {
    using namespace fcnsubgrid_parts;
    spreadgrid& g = zgridfcn();
    // The changed cell is the active one; making it so again would cancel the move of the
    // key that committed it.
    if (g.active_row() != r || g.active_col() != c) g.setactivecell(r, c);
    std::string t = g.text(r, c);
    // The checks work on a copy of the function line, so a size set here for the length rules does
    // not reach the list. The answers get into the line later, through fcninputsstore.
    barline scratch = fcnlinecopy;
    std::string codetext = scratch.code.str();
    const std::int16_t number = fcnlookup(codetext);
    const std::string code = ucase(trimvalue(codetext));
    functioncodeinputcheck(t, scratch, c, r);
    // Column 6, row 12 is question (6 / 2 - 1) * 25 + 12 = 62. Its answer decides the wording of
    // the opening questions, so the labels are drawn again at once; a question mark shows the note
    // on panel zones first.
    if (fcngridtall && number == fcnno_panl && c == 6 && r == 12) {
        if (trimvalue(t) == "?") {
            std::string note;
            getpanelzonesnote(note);
        }
        panlzoneopeningprompts(fcnpromptlabels, trimvalue(t) == "1");
        zgridfcnconfigure(number, fcnprompttypes, fcnpromptlabels, fcnlineindex, false, true);
    }
    if (!fcngridtall) {
        if ((number == fcnno_grix && c == 16) || (number == fcnno_grid && c == 12) ||
            (number == fcnno_circ && c == 9)) {
            // 50 itself is accepted; a larger number is reported and the cell emptied.
            if (val(t) > 50) {
                playerrorsound();
                msgbox("Layers can not exceed the value: 50\r\n\r\nPlease re-enter the value for "
                       "Layers",
                       vbCritical, "Invalid value for: Layers");
                t.clear();
                g.set_text(r, c, "");
            }
        }
        if (number == fcnno_circ && c == 8) {
            const double v = val(t);
            if (v != 0 && v != 2) {
                playerrorsound();
                msgbox("Each way value must be either: zero or two\r\n\r\nPlease re-enter the "
                       "value for E.W.",
                       vbCritical, "Invalid value for: E.W. (each way)");
                t.clear();
                g.set_text(r, c, "");
            }
        }
        if ((number == fcnno_rti || number == fcnno_rtis) && c == 6) {
            std::string cell = g.text(r, c);
            const std::int32_t clear = parselength(cell);
            const auto& d = scratch.dfinputs;
            // A changed value in question 6 is copied to questions 7 to 10, but just when those
            // four are zero in the line copy, so that values entered separately are not
            // overwritten.
            if (clear != d[6] && d[7] == 0 && d[8] == 0 && d[9] == 0 && d[10] == 0)
                for (int k = 7; k <= 10; ++k)
                    g.set_text(1, k, trimvalue(lengthtotext(clear)));
        }
        if (number == fcnno_grix && c == 10) {
            const double v = val(g.text(r, c));
            // A changed bar size refills the stock length in question 12 and the lap length in
            // question 13. An unchanged size leaves them alone, and so does a number that is no
            // known size.
            if (v != scratch.dfinputs[10]) {
                const std::int16_t slot = sizeslot(to_int16(v));
                if (slot > 0) {
                    g.set_text(1, 12, trimvalue(lengthtotext(stocklapdefault(slot, 1))));
                    g.set_text(1, 13, trimvalue(lengthtotext(stocklapdefault(slot, 2))));
                }
            }
        }
        // These questions depend on the size typed in question 10, so the copy takes that size
        // before hook and lap lengths are worked out from it further down.
        if (number == fcnno_grix && (c == 2 || c >= 8) && val(g.text(1, 10)) > 0)
            scratch.szgr = trimvalue(g.text(1, 10));
        if ((number == fcnno_octa || number == fcnno_hexa) && c == 10 && val(g.text(1, 8)) > 0)
            scratch.szgr = trimvalue(g.text(1, 8));
        if ((number == fcnno_octa || number == fcnno_hexa) && c == 8) {
            const double v = val(g.text(r, c));
            const std::int16_t slot = sizeslot(to_int16(v));
            // A new size in question 8 refills the lap length in question 10.
            if (v != scratch.dfinputs[8] && slot > 0)
                g.set_text(1, 10, trimvalue(lengthtotext(stocklapdefault(slot, 2))));
        }
        if (number == fcnno_mlen && c >= 4 && c <= 9) {
            const std::string u = ucase(trimvalue(t));
            if (u == "S90" || u == "S135" || u == "S180" || u == "-") {
                // The value becomes 2 for S135 or a size below 4, and otherwise 3: size 5 with S90
                // gives 3. A 2 that already stands in the cell is kept.
                const bool two = trimvalue(g.text(1, 12)) == "2" || u == "S135" ||
                                 sizenumberfromtext(scratch.szgr.view()) < 4;
                g.set_text(1, 12, two ? "2" : "3");
            }
        }
    }
    const int q = zgridfcnquestion(c, r);
    const int n = static_cast<int>(fcnprompttypes.size()) - 1;
    const bool asked = q >= 1 && q < n;
    // The action cell and cells without a question get -1, so the steps for the input kinds pass
    // them by.
    const std::int16_t kind = asked ? fcnprompttypes[static_cast<std::size_t>(q)] : -1;
    // A pier tie type outside the accepted list is refused rather than stored to read blank.
    if (number == fcnno_drpr && q == 53 && !trimvalue(t).empty() && drprtietyperead(t).empty()) {
        playerrorsound();
        t.clear();
        g.set_text(r, c, "");
    }
    if (kind == fcnkind_length && !(number == fcnno_macr && c == 4)) {
        t = parselengthentry(t, scratch, false);
        // The letter is read from the cell as typed, because t has already been through
        // parselengthentry. "12D" asks for bar diameters, and a D needs something before it; an L
        // may stand alone and asks for a lap.
        const std::string cell = ucase(trimvalue(g.text(r, c)));
        const bool diameters = cell.size() > 1 && cell.back() == 'D';
        const bool lap = !cell.empty() && cell.back() == 'L';
        if (cell == "-" || diameters || lap) {
            t = structfcninputinterpret(scratch, g, diameters, t, false, false, lap);
            // A dash that is still there after the interpretation is replaced by a hook length for
            // the size in the copy.
            if (trimvalue(t) == "-")
                t = trimvalue(lengthtotext(hooklenforsize(1, "2", sizeofline(scratch), false)));
        }
        if (islapspec(t)) {
            // The text is saved because the interpretation may come back as a dash or blank; the
            // original is then parsed once more with the last argument set.
            const std::string saved = t;
            // The coating counts as epoxy when either the line or the current release's material
            // code says so.
            const bool epoxy =
                isepoxycoating(scratch.ep.view()) || isepoxycoating(currelline.Matcode);
            t = structfcninputinterpret(scratch, g, false, t, true, epoxy, false);
            if (trimvalue(t) == "-" || isblank(t)) t = parselengthentry(saved, scratch, true);
        }
        t = fcninputkeywordinterpret(scratch, g, t);
    }
    if (asked) {
        const std::string u = ucase(trimvalue(t));
        if (kind == fcnkind_shorttext)
            t = u;
        else if (kind == fcnkind_freetext)
            t = u == "SS" ? trimvalue(t) : u;
        else if (kind != fcnkind_length) {
            // SS is left as typed here, as the quantity step further down answers it with the span
            // and spacing entry.
            if (u != "SS") t = trimvalue(parsequantity(t));
        } else if (((number == fcnno_dnut && c == 8 && !fcngridtall) ||
                    (number == fcnno_colm && c == 2 && r == 12)) &&
                   trimvalue(t).size() >= 2 && trimvalue(t).front() == '[' &&
                   trimvalue(t).back() == ']') {
            // A text in square brackets is not read as a length. The brackets stay and the text
            // inside is cut to its last seven characters: "[123456789]" becomes "[3456789]".
            const std::string inner = trimvalue(t).substr(1, trimvalue(t).size() - 2);
            t = "[" + last7(inner) + "]";
        } else {
            std::string p = trimvalue(t);
            const std::int32_t length = parselength(p);
            // A length the cell cannot show whole is refused (said): the input keeps its value.
            const std::string field = static_cast<std::size_t>(q) < fcnpromptlabels.size()
                                          ? trimvalue(fcnpromptlabels[static_cast<std::size_t>(q)])
                                          : std::string();
            if (!typedlengthfits(trimvalue(g.text(r, c)), length, app.imperialmode,
                                 field.empty() ? std::string("input") : field))
                t = fcninputshow(scratch, number, q, kind);
            else
                t = last7(lengthcell(length));
        }
        // A text kept in a place of fixed size shows what will be stored (a short text keeps its
        // last four characters, a text field its first characters).
        if (!trimvalue(t).empty() && (kind == fcnkind_shorttext || q >= 51) && u != "SS") {
            // The trial storing uses a further copy, so the earlier inputs in scratch stay as they
            // were.
            barline probe = scratch;
            fcninputstore(probe, number, q, kind, t);
            t = fcninputshow(probe, number, q, kind);
        }
    }
    g.set_text(r, c, t);
    if (!fcngridtall && fcnlineindex != 0) {
        int span = 0, spacing = 0, qty = 0;
        Zgridfcncodespanspacingqtyptr(scratch, span, spacing, qty);
        // The quantity and the pair of span and spacing exclude each other: filling in one side
        // empties the other, so the line does not hold two answers to the same question. A
        // position of 0 means the function lacks that question, and the rule is skipped.
        if (span != 0 && spacing != 0 && qty != 0) {
            if (c == qty) {
                if (ucase(trimvalue(t)) == "SS") {
                    std::string szgr = scratch.szgr.str(), note;
                    std::int32_t count = 0;
                    bool computed = false;
                    if (auto& ask = lineprocneighbours().spanspacingcompute)
                        computed = ask(szgr, count, note);
                    else
                        lineprocnotthere("The span and spacing entry");
                    // If the entry gives no positive count the quantity is left blank, and the
                    // span and spacing cells are then kept.
                    t = computed && count > 0 ? std::to_string(count) : std::string();
                    g.set_text(r, c, t);
                }
                if (!trimvalue(t).empty()) {
                    g.set_text(1, span, "");
                    g.set_text(1, spacing, "");
                }
            } else if ((c == span || c == spacing) && !trimvalue(t).empty()) {
                g.set_text(1, qty, "");
            }
        }
    }
    if (ucase(trimvalue(t)) == "Y") forceleaveline = fcnlineindex;
    // Answering the last question ends the wait of the input cycle. The check on n keeps a cell
    // without a question (q = 0) from matching when the table holds nothing but slot 0.
    if (q == n && n > 0) {
        zgrid().set_focus();
        fcninputsdone = true;
    }
}

void frmBarlst::zgridfcn_KeyDown(int& keycode, int shift) {
    (void)shift;
    spreadgrid& g = zgridfcn();
    const int c = g.active_col(), r = g.active_row();
    // While a cell is being edited Esc is left to the cell, so it takes effect here just when no
    // edit is open.
    if (keycode == vk_escape && !g.editing()) {
        // Esc leaves the inputs as answering the last question does, without forcing the line
        // on; it is not the bar-list screen's Esc (the screen's Exit).
        keycode = 0;
        zgrid().set_focus();
        fcninputsdone = true;
        return;
    }
    if (!fcngridtall) {
        // In the single row the leaving keys work in estimating mode alone; otherwise the cycle
        // ends by the last answer, Esc or loss of focus.
        if (!app.estimatingmode) return;
        const bool leave = keycode == fcnsubgrid_parts::vk_numpad_add ||
                           isleavelinekey(static_cast<std::int16_t>(keycode)) ||
                           (keycode == vk_return && c == g.maxcols());
        if (leave) {
            // The pending text is committed before the focus moves, so zgridfcn_Change has checked
            // it by the time the cycle stores the cells.
            g.commitpendingedit();
            zgrid().set_focus();
            fcninputsdone = true;
        }
        return;
    }
    int torow = 0, tocol = 0;
    // The arrows follow the question order across the column breaks: Up from question 26 (row 1,
    // column 4) goes to question 25 (row 25, column 2), and Down or Enter goes back. The test
    // against maxcols stops column 4 from leading to a column 6 that the four-column layout lacks.
    // A key used this way is set to 0 so the grid does not move again.
    if (keycode == vk_up && r == 1 && (c == 6 || c == 4)) torow = 25, tocol = c - 2;
    if ((keycode == vk_down || keycode == vk_return) && r == 25 && (c == 4 || c == 2) &&
        c + 2 <= g.maxcols())
        torow = 1, tocol = c + 2;
    if (tocol != 0) {
        g.setactivecell(torow, tocol);
        keycode = 0;
    }
}

void frmBarlst::zgridfcn_KeyPress(int& keyascii) {
    if (keyascii == '?') {
        std::string code = trimvalue(fcnlinecopy.code.view());
        if (fcnlookup(code) == fcnno_macr && !fcngridtall) {
            // The note takes the key by reference and may change it, so the result is handed back
            // to the grid.
            std::int16_t key = static_cast<std::int16_t>(keyascii);
            showmacroformulanote(zgridfcn(), fcnlinecopy, key);
            keyascii = key;
        }
        return;
    }
    // Plus is swallowed unless the setting allows it as text.
    if (keyascii == '+' && !cfg.parmline180) keyascii = 0;
}

void frmBarlst::zgridfcn_LostFocus() {
    // Leaving the sub-grid counts as being done with the inputs, except while a close is being
    // refused, when the cycle goes on waiting for its answers.
    if (!refusingclose) fcninputsdone = true;
}

} // namespace tlv
