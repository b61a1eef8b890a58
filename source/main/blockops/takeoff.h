// Selective takeoff: the lines of the open list whose F field holds a chosen selection number
// copied into another list, as plain production lines with Rq and X worked into the
// quantity (a bar-list target) or as they are (a detailing target), replacing its lines or
// appending to them. A replaced target keeps its header; a new one gets the current job and a
// release record. The target is written once, atomically, and only when lines were found; a
// target of another job is written only under that job's lock. The open list is not changed.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

class frmBarlst;

void detailingselectivetakeoff(frmBarlst& screen, std::string_view zfilebar, std::string_view zfiledet,
                               std::string_view ffieldindex, bool replacefile);

// The lines of `lines` (1-based) that the selection takes, each with its F field cleared and,
// for a bar-list target, Rq and X multiplied into Qty (Rq, X and Mult then 0). `badline` is
// the first taken line whose quantity would not fit, or not show whole in its cell (0 to
// 99999) (0: none); nothing is taken then.
std::vector<barline> takeofflines(const std::vector<barline>& lines, std::string_view ffieldindex, bool bartarget,
                                  std::int32_t& badline);

} // namespace tlv
