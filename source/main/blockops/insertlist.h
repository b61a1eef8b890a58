// The bar-list screen's command that copies all lines, or a range, of another list of the same
// working mode in front of a line of the open list, with the mark check against the open
// list, the optional clearing of the F fields and the optional erase of the copied lines
// from the other list (under that job's lock). "*ALL*" gathers the lists of every other
// release of the current job into an empty bar list. A list is copied whole or not at all.
#pragma once

#include <cstdint>
#include <string_view>

namespace tlv {

class frmBarlst;

void insertfileatlinex(frmBarlst& screen, std::string_view zfile, std::int32_t insertline,
                       std::int32_t copyfilestartline, std::int32_t copyfileendline,
                       bool deletelinesfrompreexistingfile, bool eraseffields);

} // namespace tlv
