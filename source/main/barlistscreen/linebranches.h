// The branches of the line processor that plug into it from outside its own file: mark entry,
// bend dimensions, the vertical dimensions grid, the line checks on leaving a line, pop-up
// macros, copy/move/mark-up, function codes on the Code column and varied lengths.
//
// Every branch gets the screen and the working values of the one edit (`lineedit`), and says
// how the processor goes on (`lineedit_next`). By the time a branch runs, the processor has
// done the change test and stored the typed cell into the line (except on the Code column of
// a function-code line, where the code is left to the branch); the common end (lengths or the
// estimating weight, same-mark lines, the redraw) is the processor's, not the branch's.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>

namespace tlv {

class frmBarlst;

// What the processor does after a branch.
enum class lineedit_next {
    go_on,      // the later column steps of the dispatch, then the common end
    common_end, // straight to the common end
    stop,       // return at once, without the common end
};

// The working values of one edit; all start empty at every call of the processor.
struct lineedit {
    std::int32_t line = 0;   // index into barlines (1-based)
    int column = 0;          // grid column (-1 the comment box, 999 the whole line again)
    std::string text;        // the cell text, trailing NULs and blanks removed; branches change it
    std::int32_t qtyatentry = 0; // the line's qty before the cell was stored
    barline entry{};         // the whole line as it was when the processor started
    bool redrawpage = false; // the end redraws the whole page instead of one row
    bool sizetypedasnumber = false; // estimating: the size-grade held before read as a number above 0
    bool stored = false;     // the cell was stored into the line by the processor
    std::string markafterstore;
};

// Code column (11), after the label suffix and LL/NL: the function-code step. Gets the
// trimmed text (the code is not yet stored on a function-code line). Changes or starts a
// function, or stores an ordinary code; returns how the processor goes on (it may end the
// call through the common end or without it; nothing later in the dispatch runs for 11).
lineedit_next codecolumnfunction(frmBarlst& f, lineedit& e);

// Copy, move and mark-up: tried with "'C"/"'M" on the Code column and with every Qty text that
// reaches it. C, M, "'C" and "'M" copy or move lines; any other text comes back unchanged,
// except that a text beginning with an apostrophe comes back upper-cased without it.
lineedit_next copymovelines(frmBarlst& f, lineedit& e);

// V typed exactly in the Qty column: the varied lengths between the two lines above.
lineedit_next variedlengthsovertwolines(frmBarlst& f, lineedit& e);

// The pending varied-lengths generation of one line (varygeneratepending set, or column 999
// with it set). Must clear nothing the common end clears itself.
lineedit_next variedlengthsfromoneline(frmBarlst& f, lineedit& e);

// MA typed exactly in the Qty column: the pop-up macro. Macro slot 50 is the branch's to save
// and restore (the processor's error guard restores it too).
lineedit_next popupmacro(frmBarlst& f, lineedit& e);

// The Mark column (markcolindex()): mark entry and the mark-versus-size check.
lineedit_next markentry(frmBarlst& f, lineedit& e);

// Columns 25 to 36 (dimension column - 24), and column 999 as an entry of the A dimension:
// the bend dimension entry. The typed text still carries any hold suffix (H, K) or command.
lineedit_next dimensionentry(frmBarlst& f, lineedit& e);

// The screen's LeaveCell, at the end of the bend entry of a bent line (Enter on the Typ
// column, or the Note column in detailing): the vertical dimensions grid. It runs the grid
// when it applies, and then, when the line changed (or varyentrymode is on), redraws the row
// and runs the processor with column 999. True when it took over the cursor move.
bool verticaldimsgrid(frmBarlst& f, std::int32_t line, int row);

// The cursor left the line (installed as the processor's leaving-line link): the line checks.
void leavinglinechecks(frmBarlst& f, std::int32_t line);

} // namespace tlv
