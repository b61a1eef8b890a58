// Generated lines of a function-code line: their fixed-column listing (shown in the big text
// viewer or read back by the estimating list), the metric weight mode of the tag bar codes,
// and the turning of a generated type-2 line into type 17.
#pragma once

#include "records/barline.h"

#include <string_view>
#include <vector>

namespace tlv {

// Writes the generated lines (1-based) to temptxtpath, one 78-column line each: a comment
// line's long note, otherwise quantity (estimating: qty, else the total pieces), size ("#"
// for rebar), tag length ending at column 22, bend type ("STR" when straight; rebar only),
// note (column 36 viewer, 34 listing) and weight ("LB", or "KG" x 0.4536 in the shearing
// program's size mode; ending at column 78 per set of the function line in the viewer, from
// column 67 in the listing). The viewer form adds a blank line and a totals line (with the
// multipliers of an estimating function line when they are not all 1) and shows the file
// under `title`.
void fcngeneratedlinestext(const barline& fcnline, const std::vector<barline>& generated, std::string_view title,
                           bool viewer);

// The tag bar codes use metric weights: neither site code 101 nor 102, the shearing program's
// size mode on, imperial lengths.
bool metricweightsmode();

// Type "17": D takes G, C takes B, B takes A, then G and A become 0. Nothing is recomputed.
void maketype17(barline& line);

} // namespace tlv
