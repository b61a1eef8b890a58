// The invoice's items from the bar lines of a shipper: the item code of each line (by the
// QuickBooks mode), its quantity in pounds, feet or pieces, and whether it merges into an
// item met earlier; and the total rebar weight.
#pragma once

#include "records/barline.h"

#include <string>
#include <vector>

namespace tlv {

struct invoiceclassing {
    // Items in the order first met, element 0 unused: szgr the item code (12 characters), qty
    // the summed quantity, k9 the summed pieces, code "stk" for an item a stock line started,
    // commentexpanded the accounting description (QuickBooks document modes).
    std::vector<barline> items{barline{}};
    // Whole pounds of the weighed lines.
    double totalweight = 0;
};

// The lines (element 0 unused) are changed in place: taglen of a weighed line to quarter
// inches, k9 the pieces in modes 3 to 5, qty the invoice quantity. A weighed line's pounds are
// its own weight in the units in force (the shipper's job's: the caller sets them first),
// rounded once to whole pounds, halves to even. Uses the current job's szish and mtrrequired.
invoiceclassing classinvoiceitems(std::vector<barline>& lines);

} // namespace tlv
