// The totals of a detailing printout: the questions asked before the list (coating breakout,
// the chart on the list's only page), the filling of the totals chart from the printed lines,
// the totals page of the placement lists, the totals chart drawn on the sheets and the weight
// summary page that replaces it when preference line 39 is Y.
#pragma once

#include "printouts/detailrun.h"
#include "store/totalschart.h"

#include <cstdint>
#include <string>

namespace tlv {

// The coating question and the page-one question; fills the chart once to size it.
void detailchartchoices(detailing_run& run);
// Fills run.weightchart from run.printlines (and run.stockchart on a cut sheet with preference
// line 595), broken out by coating when run.coatingbreakout is set.
void accumulatetotalschart(detailing_run& run);
// The rows a sheet chart prints: every material with pieces, one more for the totals row.
std::int32_t countchartentries(const totals_chart& chart, bool breakout);
// The totals output of the run: nothing when it has no totals page; the chart on the sheet
// kinds; else a totals page of its own. Fills the chart first.
void detailtotalspage(detailing_run& run);
// The totals chart of the sheets (or the weight summary page with preference line 39).
void sheettotalschart(detailing_run& run);
// The weight summary page of the sheets.
void weightsummarypage(detailing_run& run);

// A chart cell: "" for 0; a negative value is a share in tenths of a per cent (123 -> "12.3",
// 5 -> ".5"); a positive value a whole figure; both in 7 characters. With `dropone` a share of
// exactly 0.1 per cent is "".
std::string chartcelltext(double value, bool dropone);
// A share of part in whole, in tenths of a per cent, negated as chart cells keep shares.
double chartshare(double part, double whole);
// The title of the totals page: placement list title (blank for the standard) and unit label.
std::string totalspagetitle(const std::string& placementlisttitle, const std::string& unittext);
// The grade text of the weight summary page.
std::string weightsummarygrade(const std::string& grade, bool unitsconverted, bool imperialsizes);

} // namespace tlv
