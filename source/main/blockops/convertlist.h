// The bar-list screen's command that brings the lines of a list from the other side of the
// detailing/estimating divide into the open list, converted, in front of a line: in
// estimating mode a detailing list becomes estimate lines (function lines become comment
// lines, bent bars their bend class, dimensions dropped, weights computed); otherwise an
// estimate becomes detailing or bar lines (function lines replaced by the lines the
// generator makes of them, multipliers folded into the quantity, deduct lines refused with a
// warning and brought in with no quantity). Every line of the range comes in, or, when one
// cannot, none: the lines that cannot are named. Changes the open list in memory only.
#pragma once

#include "records/barline.h"
#include "records/jobline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

class frmBarlst;

void insertconverteddetailingfiletoorfromestimate(frmBarlst& screen, std::string_view zfile, std::int32_t insertline,
                                                   std::int32_t copyfilestartline, std::int32_t copyfileendline,
                                                   bool putbendinnote, bool toest);

// A source line the conversion cannot bring in, and why.
struct convertrefusal {
    std::int32_t line = 0;
    std::string why;
};

// The conversions themselves, over lines start..end of a 1-based source (both within it).
// The estimate's lines as detailing (or, in barlisting mode, bar) lines; `refused` names the
// lines that cannot come in (a function line the generator could not expand, a quantity its
// multipliers would carry past what it holds), for which the command inserts no line.
std::vector<barline> estimatelinestodetailing(const std::vector<barline>& source, std::int32_t start,
                                              std::int32_t end, std::vector<convertrefusal>& refused);
// The detailing list's lines as estimate lines, with the coating and grade of its release.
std::vector<barline> detailinglinestoestimate(const std::vector<barline>& source, std::int32_t start,
                                              std::int32_t end, const relline& rel, bool putbendinnote);

} // namespace tlv
