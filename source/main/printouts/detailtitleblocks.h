// The title blocks at the foot of the detailing sheets: the 11 x 17 sheets and the cut sheet
// and shipping list. Each holds the weights of the sheet by bar size, the customer and job
// block, the release block and the sheet number ("SHEET n OF m", or "TOTALS PAGE" past the
// list's sheets).
#pragma once

#include "printouts/detailrun.h"

#include <cstdint>
#include <string>

namespace tlv {

// The title block of an 11 x 17 sheet, moved up 2 lines for each line a sheet holds below 32.
void titleblock11x17(detailing_run& run);
// The title block of a cut sheet page.
void titleblockcutsheet(detailing_run& run);
// The number of the sheet whose first line follows `pagefirstcount` counted lines, at
// `linespersheet` lines a sheet; 0 before the list has a sheet.
std::int32_t sheetnumberfromfirstline(std::int32_t pagefirstcount, std::int32_t linespersheet);
// The label of the title-block row that gathers the weights of imperial bar number 2 to 11:
// "#5"; in metric sizes the size of the job's size table that the row gathers ("15M", or "#16"
// in soft metric), empty when no size of the table falls in the row.
std::string sheetweightsizelabel(int imperialnumber);
// The release's order date, or today as month-day-year with "-199" made "-9".
std::string titleblockdate();
// The grade line of the 11 x 17 block: the ASTM line for grade 615, else "GR" and the grade.
std::string titleblockgrade11x17(const std::string& matcode, const std::string& grade);

} // namespace tlv
