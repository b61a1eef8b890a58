// The whole-list line commands of the bar-list screen's Misc. Menu: the File Scan ("Scan for
// Errors/Adjustments") and the recompute of every bent line's tag and cut lengths.
#pragma once

#include <cstdint>
#include <string>

namespace tlv {

class frmBarlst;

// Scans the screen's lines (with the offer to suspend lines when `suspendoffer`), then shows
// the page again. `cancelled` when the user cancelled. The answer No to "Bent Line with No
// Mark!!" holds for the rest of the screen's life.
void filescanonscreen(frmBarlst& f, bool suspendoffer, bool& cancelled);

// Recomputes the bent lines of the screen and shows the page again; `bent` and `entered` as
// massageallbentlines counts them. The note of the lines that stopped it ("" when it ran).
std::string recomputebentlinesonscreen(frmBarlst& f, std::int32_t& bent, std::int32_t& entered);

} // namespace tlv
