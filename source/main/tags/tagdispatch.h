// The tag style dispatcher: every tag of a run passes `printtagbystyle`, which turns the page
// when the tag begins one and the page already holds something, then hands private copies of
// the tag's texts to the layout of the current tag style (preference line 7). Styles without a
// layout in this version draw nothing and say so once per run.
//
// Sheet layouts (several tags to a page) take their slot from `tagslot`.
#pragma once

#include "pictures/bendfields.h"
#include "tags/tagfields.h"

#include <cstdint>
#include <string>

namespace tlv {

// The bend field set of one tag (pictures/bendfields.h): [0] tag field 26, [1..11] fields 15 to
// 25, [12] the bend type or "STR", [13] the hook code text, [14] the bend type label.
using tagbendset = bendfieldset;

// Prints one tag of the current style on the current print document. `newtag` is true for a
// tag that begins a page of its own (a single tag, the first of a pair); `continued` is kept in
// the first run flag. Any error of a layout ends that tag only, except a failed write to the
// label printer (`labelport_error`), which the caller gets.
void printtagbystyle(tagfieldarray& fields, tagbendset& bendset, bool newtag, bool continued = false);

// True when a layout for the style is built in this version.
bool tagstyleavailable(int style);

// True for the styles that place several tags on a sheet and turn their own pages at slot 1.
bool tagsheetstyle(int style);

// The one page rule of tag runs: starts a new page on the print document when the current page
// holds something; true when it did. The dispatcher and the run's page requests both use it.
bool tagpagestep();

// The slot of a tag on a sheet of `perpage` tags, from the tag's 1-based number in its
// document: page and slot both 1-based. `perpage` below 1 counts as 1.
struct tagsheetslot {
    std::int32_t page = 1;
    std::int32_t slot = 1;
};
tagsheetslot tagslot(std::int32_t tagnumber, std::int32_t perpage);

// The 1-based number of the tag being drawn: `tagsprinted` for the styles whose run counts a
// tag before the dispatcher (24, 36, 38, 42), else `tagsprinted` + 1.
std::int32_t tagnumber();

// Clears the "said once" note of the unavailable-style message (the start of each run).
void resettagdispatch();

} // namespace tlv
