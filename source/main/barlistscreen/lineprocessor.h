// The line processor's place on the bar-list screen. Every edited cell of the grid (and the
// comment box, and the vertical dimensions grid) reaches the processor through one call, and
// every line the cursor leaves through another. Until the line processor is installed, an
// edited cell is stored into its line as typed and shown again, and leaving a line checks
// nothing.
#pragma once

#include <cstdint>
#include <functional>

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

} // namespace tlv
