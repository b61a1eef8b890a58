// The estimating list printout: the choices dialog, the expansion and F field questions, the
// printer dialog, the working copy of the estimate's lines (function-code lines replaced by
// their bars where asked), the list, the totals, and the export file with its closing message.
// The job reports call it in report mode to print a chart of their own as the totals page.
#pragma once

#include "printouts/estlistframe.h"
#include "records/barline.h"
#include "store/totalschart.h"

#include <functional>
#include <string>
#include <vector>

namespace tlv {

// Prints the estimating list of `lines` (1-based; only read). `chart` holds the grand totals
// afterwards (report mode: it is what prints).
void estimatinglistprint(const std::vector<barline>& lines, const estlist_call& call, totals_chart& chart);

// The call of the bar-list screen: the current job's and release's texts.
estlist_call estlistcallforcurrent(std::string_view description);

// The export file of the job: preference line 592's folder when it names a drive, else
// \TALVERN\DATA\ESTIMATE\EXPORT\ on the data drive; "" when the job number is refused.
std::string estexportpath(std::string_view jobnumber);

// The closing message of an export written whole.
std::string estexportmessage(const std::string& path);

// The page count of a compressed list of preference line 66's lines per page.
std::int32_t estlastlinefor(std::int32_t lines, bool compress, bool tracking);

// Installs the choices form and the bar-list screen's link (start-up); `browse` shows the
// folder and file browse form on the seek values.
void install_estimatinglist(std::function<void()> browse);

} // namespace tlv
