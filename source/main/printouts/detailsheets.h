// The page headings of the detailing sheets: the cut sheet, the 11 x 17 and 8.5 x 14 sheets.
#pragma once

#include "printouts/detailrun.h"

#include <cstdint>
#include <string>

namespace tlv {

// The heading of the cut sheet and shipping list: firm name and title, logos, release line
// and, until a title block has numbered a sheet, the steel notes.
void cutsheetheading(detailing_run& run);
// The heading of an 11 x 17 sheet: firm heading, "Steel For:" block and logo.
void heading11x17(detailing_run& run);
// The heading of an 8.5 x 14 sheet: the project block (customer switch 20 or preference line
// 527 = 2) or the delivery block.
void heading85x14(detailing_run& run);
// The footer of a sheet by its kind: the dimension notes of the 8.5 x 14 sheet, the title block
// of the 11 x 17 sheet or of the cut sheet.
void detailsheetfooter(detailing_run& run);
// The dimension notes at the foot of an 8.5 x 14 sheet.
void dimensionnotes(detailing_run& run);
// The weight of the run's lines, worked out once.
double listtotalweight(detailing_run& run);
// The weights of the sheet of lines firstlineonpage..lastlinedone by bar size, in the printed
// unit; moves the sheet window past those lines.
void sheetweighttable(detailing_run& run);
// The page text of an 8.5 x 14 sheet: "Page N of M" (M sheets of 24 lines, one more for the
// project block, or for the delivery block when weights print and a totals page follows),
// "Page N" with page-break marks, "TOTALS PAGE" for a delivery sheet past M.
std::string sheetpagetext85x14(std::int32_t sheet, std::int32_t lines, bool projectblock, bool breakmarks,
                               bool totalspage, bool hideweights);

} // namespace tlv
