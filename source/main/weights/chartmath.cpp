// Totals chart arithmetic and the weight text.
#include "weights/chartmath.h"

#include "core/state.h"
#include "common/number.h"
#include "common/text.h"
#include "records/matline.h"
#include "weights/linegroups.h"
#include "weights/totalsengine.h"
#include "weights/lineweight.h"

#include <algorithm>
#include <cmath>

namespace tlv {

namespace {


// Adds and negates totals charts cell by cell, and builds the structure totals and the weight text
// from charts filled by the totals engine. For structure totals, each group of lines gets a chart
// of its own, which is then added into the base, add or deduct chart while the outcomes are
// merged. Sizing must come before that adding, since cells outside the target are skipped and an
// unsized chart would take in nothing. A result chart that already has a size keeps its values,
// and the groups are added on top.
void sizeifneeded(totals_chart& chart, const chart_options& options) {
    if (chart.materials() == 0 || chart.coatings() == 0)
        chart.resize(matcount, options.twelvecoatings ? 12 : 5);
}

// The counters add up, but only the first error text is kept; errors of later groups do not
// replace it.
void combine(chart_outcome& into, const chart_outcome& part) {
    into.notexpanded += part.notexpanded;
    into.incomplete += part.incomplete;
    into.unworked += part.unworked;
    into.leftout += part.leftout;
    if (into.error.empty()) into.error = part.error;
}

} // namespace

void addtotalsarray5d(const totals_chart& source, totals_chart& target, bool add) {
    const int materials = std::min(source.materials(), target.materials());
    const int coatings = std::min(source.coatings(), target.coatings());
    for (int m = 1; m <= materials; ++m)
        for (int c = 1; c <= 5; ++c)
            for (int q = 1; q <= 3; ++q)
                for (int s = 1; s <= 2; ++s)
                    for (int k = 1; k <= coatings; ++k) {
                        const double v = source(m, c, q, s, k);
                        if (v == 0) continue;
                        // A source cell of 40 takes a target cell of 100 to 140 when adding and to
                        // 60 when subtracting.
                        target(m, c, q, s, k) += add ? v : -v;
                    }
}

void accumtotalsarray5d(const totals_chart& source, totals_chart& target) {
    addtotalsarray5d(source, target, true);
}

void negateallvalues5d(totals_chart& chart) {
    for (int m = 1; m <= chart.materials(); ++m)
        for (int c = 1; c <= 5; ++c)
            for (int q = 1; q <= 3; ++q)
                for (int s = 1; s <= 2; ++s)
                    for (int k = 1; k <= chart.coatings(); ++k) {
                        double& v = chart(m, c, q, s, k);
                        // Zero is left alone because negating a floating-point zero gives -0.
                        if (v != 0) v = -v;
                    }
}

chart_outcome totalschartaddsdeducts(const std::vector<barline>& lines, totals_chart& basechart,
                                     totals_chart& addchart, totals_chart& dedchart,
                                     group_counts& counts, const chart_options& options) {
    chart_options o = options;
    // Set on a copy of the options, so labor is counted whatever the caller chose and the caller's
    // options stay as they were.
    o.countlabor = true;
    // The group ranges index into this copy, so the steps below must read `work` and not `lines`.
    std::vector<barline> work = lines;
    const line_groups groups = groupbystructure(work);
    // Leaves before any count is raised, so `counts` keeps what the caller put in.
    if (groups.count == 0) return totalschartfromlines(work, basechart, o);
    sizeifneeded(basechart, o);
    sizeifneeded(addchart, o);
    sizeifneeded(dedchart, o);
    chart_outcome outcome;
    // Groups are numbered from 1; element 0 is not read.
    for (std::int32_t g = 1; g <= groups.count; ++g) {
        const linegroup& range = groups.groups[static_cast<std::size_t>(g)];
        // A fresh chart for each group keeps earlier groups out of the values that are passed on
        // below.
        totals_chart chart;
        combine(outcome, totalschartaccumulate(range.start, range.end, work, chart, o));
        // The first line of the range decides for the whole group. Blanks and case do not matter:
        // " d1 " becomes "D1" and counts as a deduct.
        const std::string code = ucase(trimvalue(work[static_cast<std::size_t>(range.start)].adde));
        const char first = code.empty() ? ' ' : code[0];
        if (first == 'A') {
            ++counts[2];
            accumtotalsarray5d(chart, addchart);
        } else if (first == 'D') {
            ++counts[3];
            accumtotalsarray5d(chart, dedchart);
            // Deducts enter both charts with their sign unchanged: a group of 500 pounds raises
            // each by 500.
            accumtotalsarray5d(chart, basechart);
        } else {
            ++counts[1];
            accumtotalsarray5d(chart, basechart);
        }
    }
    return outcome;
}

std::string wttextlbstonskg(const std::vector<barline>& lines) {
    // Each unit from the lines weighed in it, each line a whole weight: the pounds are the sum
    // of the lines' pounds, the kilograms of their kilograms.
    const auto total = [&lines](bool kilograms, std::string& message) {
        totals_chart chart;
        chart_options options = currentchartoptions(false);
        options.kilograms = kilograms;
        const chart_outcome outcome = totalschartfromlines(lines, chart, options);
        if (!outcome.complete()) message = outcome.message();
        // The size test keeps the total cell from being read in a chart that was never sized.
        return matcount >= 1 && chart.coatings() >= 1 ? chart(matcount, 5, 2, 1, 1) : 0.0;
    };
    std::string message;
    const double w = total(false, message);
    const double kg = total(true, message);
    if (!message.empty()) return message;
    // Tons are taken from w before it is made whole: 12,345.6 pounds give 6.1728, shown as 6.2.
    const std::string pounds = formatnumber(wholeweight(w), "##,###,##0") + " lbs " + "=" +
                               formatnumber(w * 0.0005, "##,###,##0.#") + " tons ";
    const std::string kilograms = formatnumber(wholeweight(kg), "##,###,##0") + " kg " + "=" +
                                  formatnumber(kg * 0.001, "##,###,##0.#") + " metric tons ";
    const std::string& main = app.metricmode ? kilograms : pounds;
    const std::string& other = app.metricmode ? pounds : kilograms;
    return main + "\n\n(" + other + ")";
}

} // namespace tlv
