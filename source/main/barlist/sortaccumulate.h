// The sort and accumulate of a bar list: the one road by which printouts, the tag run, the
// shipper documents and the bar-list screen order lines and merge lines that describe the
// same bars. Only real bar lines are kept.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tlv {

// Call modes of the callers.
inline constexpr std::int16_t sortmode_screen = 1;     // the bar-list screen: asks the options
inline constexpr std::int16_t sortmode_shipment = 89;  // the shipment screen: preferences again
inline constexpr std::int16_t sortmode_jobreport = 96; // job reports: size and length, mixed
inline constexpr std::int16_t sortmode_callout = 97;   // CAD callouts: no fold, bent first by mark
inline constexpr std::int16_t sortmode_printout = 99;  // printouts and tags: bent first by mark

// What the sort options screen leaves besides the eleven options: "Do NOT Sort" ticked, the
// screen cancelled, and whether "Do NOT Sort" is disabled at its next showing.
struct sortscreenflags {
    bool sortnot = false;
    bool sortcancelled = false;
    bool sortaccumulate = false;
};
extern sortscreenflags sortscreen;

// The links the sort calls up through: the sort options screen, shown modally, and the
// preference applier. Both are installed at start-up; a missing link is skipped (without the
// screen the options stand as they are).
struct sortlinks {
    std::function<void()> showsortoptions;
    std::function<void()> applyparms;
};
void install_sort_links(sortlinks links);

// Sorts and accumulates lines 1..n (element 0 unused) as the mode asks. Modes below 89 or
// above 99 show the sort options screen; "Do NOT Sort" and Cancel there leave the lines as
// they are for that call only. Afterwards the array holds the sorted, merged real bar lines,
// or one cleared line when there were none. A size that is neither a material nor a size of
// the size table stops the sort with a message (unless preference line 302 is on); the lines
// then stand as they were at the start of that pass.
void sortandaccumulate(std::vector<barline>& lines, std::int16_t mode);

} // namespace tlv
