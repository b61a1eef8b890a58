// Weight figures from the totals chart.
#include "weights/chartfigures.h"

#include "core/settings.h"
#include "core/state.h"
#include "common/barsize.h"
#include "common/files.h"
#include "common/number.h"
#include "common/prompts.h"
#include "common/text.h"
#include "platform/dialogs.h"
#include "records/matline.h"
#include "store/barlistfile.h"
#include "weights/totalsengine.h"
#include "weights/lineweight.h"

#include <cmath>

namespace tlv {

namespace {

// Picks single figures out of a totals chart, which either comes from the caller or is filled here
// from bar lines in pounds. Row matcount of a chart holds the total and the rows before it hold
// single materials, so the averages loop over the rows and then divide by or into the total row.
// Each read passes hascolumn first, so a chart never sized, or a column it lacks, gives 0 and no
// cell is touched.
bool hascolumn(const totals_chart& chart, int column) {
    return matcount >= 1 && chart.materials() >= matcount && column >= 1 &&
           column <= chart.coatings();
}

// The options of a chart in pounds, each line of a metric job whole pounds.
chart_options poundoptions() {
    chart_options o = currentchartoptions(false);
    o.kilograms = false;
    return o;
}

// The total weight of column 1 of a chart in pounds; 0 for a chart without a total row.
double totalpounds(const totals_chart& chart) {
    if (!hascolumn(chart, 1)) return 0;
    return chart(matcount, 5, 2, 1, 1);
}

bool isrebarrow(int m) { return sametext(mattable[static_cast<std::size_t>(m)].category.view(), "R"); }

} // namespace

heavy_answer warnreltooheavy(const std::vector<barline>& lines, bool askcancel) {
    heavy_answer answer;
    if (app.estimatingmode || cfg.truckweightlimit <= 0) return answer;
    totals_chart chart;
    totalschartfromlines(lines, chart, poundoptions());
    const double p = totalpounds(chart);
    // A weight equal to the limit passes. Written as a negation, the test also leaves here when p
    // is not a number.
    if (!(p > cfg.truckweightlimit)) return answer;
    answer.tooheavy = true;
    // Tons come from the unrounded weight at 2,000 pounds each: 48,000 pounds reads "= 24.0 tons".
    const std::string text = formatnumber(wholeweight(p), "##,###,##0") + " lbs " + "= " +
                             formatnumber(p * 0.0005, "##,###,##0.0") + " tons";
    playerrorsound();
    const int style = vbExclamation + (askcancel ? vbOKCancel + vbDefaultButton2 : vbOKOnly);
    const int reply =
        msgbox("Warning: Release exceeds truck weight: \r\n\r\n" + text, style, "Release Too Heavy");
    if (askcancel && reply == vbCancel) answer.cancel = true;
    return answer;
}

double avglbsperfoot(const totals_chart& chart, int column) {
    if (!hascolumn(chart, column)) return 0;
    double feet = 0;
    // The loop stops before matcount because that row is the total and would count the weight
    // twice.
    for (int m = 1; m <= matcount - 1; ++m) {
        const double w = chart(m, 5, 2, 1, column);
        const double perfoot = mattable[static_cast<std::size_t>(m)].lbsperunit;
        // 668 pounds at 0.668 pounds per foot add 1,000 feet; the perfoot test also keeps the
        // division from zero.
        if (w != 0 && isrebarrow(m) && perfoot > 0) feet += w / perfoot;
    }
    return feet != 0 ? chart(matcount, 5, 2, 1, column) / feet : 0;
}

double avgrebarsize(const totals_chart& chart, int column) {
    if (!hascolumn(chart, column)) return 0;
    double sum = 0;
    for (int m = 1; m <= matcount - 1; ++m) {
        const double w = chart(m, 5, 2, 1, column);
        // 300 pounds of size 4 and 100 of size 8 sum to 2,000, which over a total of 400 gives 5.
        if (w != 0 && isrebarrow(m))
            sum += w * sizenumberfromtext(mattable[static_cast<std::size_t>(m)].mat6.view());
    }
    const double g = chart(matcount, 5, 2, 1, column);
    return g != 0 ? sum / g : sum;
}

std::optional<double> barlistfiletotalwt(std::string_view name) {
    std::vector<barline> lines;
    if (!fgetahbarlst(filenamepart(name), lines)) return 0.0;
    totals_chart chart;
    const chart_outcome outcome = totalschartfromlines(lines, chart, poundoptions());
    // A partial sum is dropped here, so callers can tell an unknown weight from a real 0.
    if (!outcome.complete()) return std::nullopt;
    return totalpounds(chart);
}

} // namespace tlv
