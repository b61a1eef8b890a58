// The totals of the estimating list: a totals block per structure (with its substructures) or
// per F field group, the grand totals, the comment lines after the totals, the price grid of
// one site, the SAC code summary; and the block printer itself in its two layouts (one
// sub-block per coating column, or two passes over the materials).
#pragma once

#include "records/barline.h"
#include "store/totalschart.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tlv {

// The state the totals share with the block printer.
struct esttotals_state {
    std::int32_t bodyline = 0;
    std::int32_t printline = 0;
    std::string blocktitle;
    std::string groupname;
    std::string groupcomment;
    std::string adlabel;
    std::string pendingtext;
    bool softmetricweights = false;
    bool estlistqty = false; // the first cell of a column shows pieces instead of a percentage
    const totals_chart* chart = nullptr;
    // The same lines weighed in the printed unit (each line whole), when it is not the job's:
    // the weights printed come from it, so that the rows add up to the totals. Unset: the
    // chart's weights times the list's weight factor.
    const totals_chart* weights = nullptr;
};
esttotals_state& esttotals();

// The heads of a block at bodyline.
void printtotalsheads();
// Starts a new page when the row at printline would not fit.
void totalspagecheck();
// Prints the block of esttotals().chart.
void printtotalsblock();
// The block height in rows: 6 + the material rows (total row included) with pieces or weight.
int totalsblockheight(const totals_chart& chart);
// The label of the total row of coating column c, e.g. "TOTAL 25.000 Tons".
std::string totalrowlabel(const totals_chart& chart, int c);
// The whole totals part over the working copy; `original` (choice 4) replaces it first.
// Ends the document and shows the preview.
void esttotalspart(std::vector<barline>& lines, const std::vector<barline>* original, totals_chart& chart);

} // namespace tlv
