// Fixed blocks of the detailing sheets.
#include "printouts/detailblocks.h"

#include "common/printprims.h"
#include "common/text.h"
#include "platform/printdoc.h"
#include "printouts/dettext.h"
#include "printouts/printoutstate.h"
#include "records/jobline.h"

#include <array>
#include <string>

namespace tlv {

namespace detailblocks_detail {
// The firm that backs the notice to the contractor.
constexpr const char* noticefirm = "the fabricator";
} // namespace detailblocks_detail

void contractornotice() {
    printcentredtext("RECEIVED BY  ___________________ DATE _________", 56.5, 56.75, 12, 0);
    printcentredtext("NOTICE TO CONTRACTOR AND STEEL PLACER", 56.5, 58.75, 12, 0);
    setboldarialfont(10, 0);
    plaintextat("Backcharges", 37, 48.4, false, true, true);
    plaintextat("for corrective work", 46.5, 48.4, false, true, false);
    plaintextat("will not be accepted", 58.5, 48.4, false, true, true);
    plaintextat("unless", 71, 48.4, false, true, false);
    plaintextat("Authorized in writing", 34.5, 49.6, false, true, false);
    plaintextat(std::string("by: ") + detailblocks_detail::noticefirm, 48.5, 49.6, false, true, false);
    plaintextat("Before", 62, 49.6, false, true, true);
    plaintextat("any such costs are", 66.8, 49.6, false, true, false);
    plaintextat("incurred. Claims for shortages/damaged goods must be made within", 35.4, 50.8, false, true, false);
    plaintextat("7 days of delivery to qualify for credit or replacement consideration.", 36, 52, false, true, false);
    printdoc& doc = printtarget();
    const double pen = doc.penwidth();
    doc.set_penwidth(100);
    const std::int16_t brush = doc.brushstyle();
    doc.set_brushstyle(1);
    const double y = 45 * 180;
    doc.drawrectangle(33.65 * 144, y - 90, 79.35 * 144, y + 180 + 1440);
    doc.set_brushstyle(brush);
    doc.set_penwidth(pen);
    dettextat("", 37, 52, false);
}

void colourcodelabel(int row, double x) {
    const char* label = row == 52 ? "COLOR CODE:" : row == 54 ? "AREA" : row == 56 ? "BNDLS" : row == 58 ? "PLTS"
                      : row == 60 ? "BSK" : "";
    if (row <= 53) {
        dettextat(label, x + 1, row, false);
        return;
    }
    if (*label) printcentredtext(label, x + 1.8, row * 1.25, 7.5, 0);
    if (row != 54) return;
    static constexpr std::array<const char*, 7> areas{"2E2", "2D2", "0E2", "3B1", "3C1", "3D1", "3E1"};
    for (std::size_t k = 1; k <= areas.size(); ++k) printcentredtext(areas[k - 1], x + 1.8 + 3.75 * static_cast<double>(k), 67.5, 7.5, 0);
}

void mtrmarks() {
    const std::string mtr = ucase(trimvalue(curjobline.mtrrequired.str()));
    if (mtr != "Y" && mtr != "D") return;
    printcentredtext("MTR'S REQUIRED", 15, 58, 28, 0);
    if (mtr == "D") printcentredtext("DOMESTIC", 15, 55, 28, 0);
}

} // namespace tlv
