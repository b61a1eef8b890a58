// Report print routines.
#include "common/reportlines.h"

#include "core/settings.h"
#include "platform/printdoc.h"

namespace tlv {

// Hands the paper source preference to the print document and draws report boxes in twips, 1440 to
// the inch.
void setpaperbinfromsetup() {
    if (cfg.papersource != 0) VSPrinter().set_paperbin(cfg.papersource);
}

void drawreportline(bool boxed, std::int32_t line, double left, double right, std::int16_t) {
    const double y = line * 1440.0 / 6;
    const double top = boxed ? y - 1440.0 / 12 : y - 1440.0 / 40;
    const double bottom = boxed ? y + 1440.0 / 6 + 120 : y + 2880.0 / 6 - 36;
    printdoc& d = VSPrinter();
    d.set_brushstyle(1); // outline only
    d.drawrectangle(left * 1440 / 10, top, right * 1440 / 10, bottom);
}

} // namespace tlv
