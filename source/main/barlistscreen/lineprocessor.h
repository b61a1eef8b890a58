// The line processor's place on the bar-list screen. Every edited cell of the grid (and the
// comment box, and the vertical dimensions grid) reaches the processor through one call, and
// every line the cursor leaves through another. Until the line processor is installed, an
// edited cell is stored into its line as typed and shown again, and leaving a line checks
// nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tlv {

class frmBarlst;

struct barlst_processor_links {
    // A cell of the line changed (column -1: the comment box, 999: the dimensions grid).
    std::function<void(frmBarlst&, std::int32_t line, int column)> rowedited;
    // The cursor left the line.
    std::function<void(frmBarlst&, std::int32_t line)> leavingline;
};

// Installs the processor; an empty member puts that part's stand-in back.
void install_barlst_processor(barlst_processor_links links);
const barlst_processor_links& barlst_processor();

// The stand-in of `rowedited`: the typed cell is stored into the line and shown again; the
// comment box is stored as the line's comment.
void storetypedcell(frmBarlst& f, std::int32_t line, int column);

// Installs the line processor (start-up): each call runs inside the error guard, which
// reports an error in a message box, keeps the list in memory as it is, and puts back the
// LeaveCell flag, the hourglass and macro slot 50.
void install_lineprocessor();

// The processor itself, without the guard (what `rowedited` runs).
void processlineedit(frmBarlst& f, std::int32_t line, int column);

// Runs `work` inside the processor's error guard.
void lineprocguarded(frmBarlst& f, std::int32_t line, const std::function<void()>& work);

// The hourglass for the length of a scope; the error guard takes back any left over.
class lineproc_hourglass {
public:
    lineproc_hourglass();
    ~lineproc_hourglass();
    lineproc_hourglass(const lineproc_hourglass&) = delete;
    lineproc_hourglass& operator=(const lineproc_hourglass&) = delete;
};

// Windows of other parts of the program the branches open. While a member is empty, the
// user is told that the window is not there yet and the branch goes on as if it was closed
// without a result.
struct lineproc_neighbours {
    // Asks span and spacing for the size-grade (which it may change): the bar count and the
    // description of the entry; false when cancelled or invalid.
    std::function<bool(std::string& szgr, std::int32_t& count, std::string& description)> spanspacingcompute;
    // The quantity calculator, modally, on qtycalcresult (in: the start value, out: the result).
    std::function<void()> qtycalculator;
    // The calculations dialog (CALC in the Qty column).
    std::function<void()> steelareapctcalc;
    // The bend types window, modally: the name of the picture chosen (upper case, no
    // extension), blank when closed without a choice. Empty: the bend types picker.
    std::function<std::string()> bendtypechooser;
    // The function-input sub-grid of a function line (fcnlinecopy/fcnlineindex are set).
    std::function<void(frmBarlst&, std::int32_t line, bool sizechanged)> fcninputs;
};
void install_lineproc_neighbours(lineproc_neighbours n);
lineproc_neighbours& lineprocneighbours();

} // namespace tlv
