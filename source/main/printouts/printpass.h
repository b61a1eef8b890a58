// The steps of the bar-list print pass that work on the whole of a printout's lines: the
// totals chart step (the chart of the work list with the scrap allowance), the only-totals
// page, the weight chart of the customer Morvane (stock and fabricated weight of three size
// groups) and the copy loop that draws each copy the printout makes itself.
#pragma once

#include "printouts/barlistprintout.h"

namespace tlv {

// The chart options of the totals chart step: under site 101, or in styles 1, 2 and 5 with
// preference line 380, the estimating rules with production lines and no stock-length rule
// (and twelve coating columns while the coating split is on); else the working mode's.
chart_options barlistchartoptions(bool coatingsplit);
// Fills run.totalschart from the work list and adds the scrap allowance. A chart the engine
// could not fill completely ends the printout with the engine's message.
void totalschartstep(barlistprintrun& run);
// The only-totals page: the totals and the weight summary, or (preference line 91 holding 1
// and a Yes to "Morvane Totals Page ?") the weight chart page.
void onlytotalspage(barlistprintrun& run);
// run.weightchart from the work list and the totals chart: 1 "#3 & #4 Stock (20' & 40')", 2
// "#3 & #4 Fabricated", 3 and 4 of #5 and #6 (stock 20', 40', 60'), 5 and 6 of #7 to #11
// (stock 40', 60'), 7 the sum.
void weightchartdata(barlistprintrun& run);
// The page of run.weightchart under the page heading.
void weightchartpage(barlistprintrun& run);
// Each copy the printout draws itself: the list body, then the approval line of the bend
// schedule or the totals with the weight summary and the last page number; the bend-type
// sheet after it. Every copy repeats the same running bar-list numbers.
void printlistcopies(barlistprintrun& run);

} // namespace tlv
