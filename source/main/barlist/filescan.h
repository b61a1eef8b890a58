// The File Scan of a bar list ("Scan for Errors/Adjustments"): every line is checked and
// warned about, then the duplicate marks, the F field summary of a detailing list and the
// offer to suspend lines from optimum shearing; and the recompute of every bent line's tag
// and cut lengths. Lists are 1-based (element 0 unused).
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// "Line  12 WARNING!": the title of a line's warnings.
std::string linewarningtitle(std::int32_t n);

// The checks of one line (index within the list). Cancel on the mark-size question sets
// `cancel`; the line's remaining checks still run. `ignorebentnomark` is the window's
// answer to "Bent Line with No Mark!!" (No sets it for the rest of the window's life).
void errorandadjustmentcheck(std::vector<barline>& lines, std::int32_t index, bool& cancel, bool& ignorebentnomark);

// The F field counts of a detailing list's real bar lines and the first ten unmarked line
// numbers; the summary message, or "" when no line is marked.
std::string ffieldsummary(const std::vector<barline>& lines);

// The whole scan. `allowsuspend`: the offer to mark lines with "S" may be made. The caller
// shows the page again afterwards.
void errorandadjustmentscan(std::vector<barline>& lines, bool& cancel, bool allowsuspend, bool& ignorebentnomark);

// Recomputes the tag and cut lengths of every bent line of a known bend type; typed lengths
// stay. `all` counts those lines, `entered` those with a typed tag or cut length. Every line
// or none: when a line whose lengths were worked out cannot be worked out again (or would get
// a length its cell cannot show), no line changes, nothing is counted, and the note naming such
// lines (the first 10) comes back ("Bent Lines whose Lengths could not be Worked Out Again = 1",
// "Line 3 (S12A): ...", "No line was recomputed."); "" after the recompute.
std::string massageallbentlines(std::vector<barline>& lines, std::int32_t& all, std::int32_t& entered);

// The bent lines of lines 1.. whose length cannot be worked out, as the recompute's message
// names them: "Bent Lines whose Length cannot be Worked Out = 2", then a line each ("Line 3
// (S12A): its bend type gives no tag length from these dimensions"), the first 10; "" for none.
std::string unworkedbentlinesnote(const std::vector<barline>& lines);

} // namespace tlv
