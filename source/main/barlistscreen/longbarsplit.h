// The long straight bar split: a straight rebar line of a detailing list whose tag length
// passes the longest bar the shop handles is warned about when the cursor leaves it, and may
// be split into lapped runs of stock bars: one line of full stock bars and one of the short
// closing bar per run, with notes that say how a run is made up.
//
// The caller (leaving a line, detailing mode) deletes the line and inserts the replacement
// lines in its place when the split answers true; the split itself changes no line of the
// list.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

class frmBarlst;

// The warning for a straight rebar line (no bend, no function code, a rebar size) longer
// than the settings allow: over `maxstraightlen` feet when that is above 0, over 40 feet with
// `warn40ft`, else over 60 feet (a negative `maxstraightlen` leaves only the 40-foot rule).
// "" when the line is not too long or not such a line. Any working mode.
std::string longbarwarning(const barline& line);

// The replacement of line `c` by runs of stock bars `stock` lapped by `lap` (both in the job's
// length unit, stock above lap above 0): `buffer` (1-based) gets one line (full bars only,
// or no full bar fits and the line comes back as it was) or two (full bars and the short
// closing bar). The whole replacement is built in `buffer` before the caller uses it.
void longbarsplitlines(const barline& c, std::int32_t stock, std::int32_t lap, std::vector<barline>& buffer);

// The check of line `index` of `lines` (1-based) when the cursor leaves it: in detailing
// mode, a line that longbarwarning names sounds the error sound and asks whether and how to
// split it ("stock , lap", defaults from the stock-and-lap table). True when `buffer` holds
// the replacement; false (buffer one empty line) when nothing is to change.
bool longstraightbarmaybesplit(const std::vector<barline>& lines, std::int32_t index,
                               std::vector<barline>& buffer);
// The same on the screen's lines, filling its insertbuffer.
bool longstraightbarmaybesplit(frmBarlst& f, std::int32_t index);

} // namespace tlv
