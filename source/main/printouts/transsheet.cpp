// The material transaction sheet.
#include "printouts/transsheet.h"

#include "common/printprims.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/printdoc.h"
#include "printouts/listprims.h"
#include "printouts/printoutstate.h"
#include "printouts/printsession.h"

namespace tlv {

// Prints one fixed form from coordinates written in the code, after the customer switch and a Yes
// in the message box let it through. Orientation, margins, text angle and pen width are set on the
// printer before the print session scope is opened and its part begun. Boxes, texts and rules are
// then drawn, and the session is finished.
void materialtransactionsheet() {
    if (!app.custswitch09) return;
    if (msgbox("Print Material Transaction sheet?", vbYesNo, "Material Transaction sheet") != vbYes) return;
    printdoc& doc = VSPrinter();
    doc.set_orientation(0);
    doc.set_marginleft(0);
    doc.set_margintop(0);
    doc.set_marginright(0);
    doc.set_marginbottom(0);
    doc.set_textangle(0);
    doc.set_penwidth(0);
    printsession_scope scope;
    scope.session().beginpart();
    // Seven column positions by fourteen rows. The rows are 48/13 (about 3.69) apart: j = 1 gives
    // 3.31, j = 2 gives 7 and j = 14 gives 51.31.
    for (double c : {16.0, 24.0, 31.0, 45.0, 54.0, 65.0, 77.0})
        for (int j = 1; j <= 14; ++j) drawbox(25, 7, c, (j - 2) * 48.0 / 13.0 + 7);
    const struct {
        const char* text;
        double x, y;
    } texts[] = {
        {"MATERIAL TRANSACTION", 50, 5}, {"(MOVEMENT)", 53, 6.5},   {"Work Center:", 18, 9},
        {"Employee:", 20, 13},           {"Date:", 24, 17},         {"MATERIAL FROM STOCK", 32, 21.2},
        {"BAR", 9, 24.8},                {"LENGTH", 17, 24.8},      {"GR", 26, 24.8},
        {"ITEM #", 34, 24.8},            {"QTY/PCS", 46, 24.8},     {"WEIGHT", 56, 24.8},
        {"BAR LIST #:", 66, 24.8},       {"EXAMPLE", 8, 28},        {"#6", 10, 33.6},
        {"40'", 18, 33.6},               {"60", 26, 33.6},          {"250", 47, 33.6},
        {"12345", 67, 33.6},
    };
    // One font size, 11, serves the title, the labels and the example row alike.
    for (const auto& t : texts) printtextatkeepfont(t.text, t.x, t.y, 11, 0);
    doc.drawline(6552, 648, 10368, 648);
    for (double y : {1512.0, 2088.0, 2664.0}) doc.drawline(4032, y, 6912, y);
    doc.drawline(1008, 3888, 11088, 3888);
    printnewpage = false;
    scope.session().finish(false);
}

} // namespace tlv
