// The pieces the totals chart reports share: row labels, figure cells and title lines.
#pragma once

#include "common/fixedwidth.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv::chartreportparts {

// "Total" for the total row (matcount); with `matnames` the material's name; otherwise a
// rebar material whose name holds a G is "#5 Gr 60" (its size label, " Gr ", its grade) and
// any other material its name.
std::string rowlabel(int material, bool matnames);
// A whole figure in 7 characters (numbertowidth), "" when it rounds to 0.
std::string wholecell(double value);
// A weight in 7 characters, rounded as every paper rounds weights (wholeweight); "" for 0.
std::string weightwholecell(double value);
// A tons figure: the pattern "######.0" right-aligned in 8 characters (the last 8 when
// longer), "" for 0.
std::string tonscell(double value);
// The unit text of a chart's weights: "LBS" or " KG", or "TON".
std::string unittext(bool tons);
// Writes the title centred in a line of `width` (at column 1 when it is wider), with
// `stamp` ending at the line's end when not empty; nothing for a blank title. True when
// written.
bool titleline(textreport& out, std::string_view title, std::size_t width, std::string_view stamp = "");
// "NOT COMPUTED: 3 function-code lines" ("1 function-code line"); "" for 0.
std::string notcomputedtext(std::int32_t lines);
// "NOT COMPUTED: 4 lines whose length cannot be worked out (in no weight total)" ("1 line
// whose ..."); "" for 0. A total that leaves such lines out says so.
std::string unworkedlefttext(std::int32_t lines);
// The materials row whose category is R (trimmed, any case).
bool isrebarrow(int material);

} // namespace tlv::chartreportparts
