// The estimate weight of a line range.
#include "barlistscreen/rangetotals.h"

#include "barlist/linevalues.h"
#include "barlistscreen/barlstlinks.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "records/matline.h"
#include "store/totalschart.h"
#include "weights/chartfigures.h"
#include "weights/chartmath.h"
#include "weights/chartreportparts.h"
#include "weights/lineweight.h"

namespace tlv {

namespace {

constexpr const char* crlf = "\r\n";

std::string str(double n) { return (n < 0 ? "" : " ") + numtext(n); }

// The weight over all bend categories (or the pieces) of a material row of a chart.
double rowvalue(const totals_chart& chart, int row, int measure) {
    // A row outside the chart, or a chart without coatings, counts as 0 instead of being indexed.
    // Callers pass measure 2 for weight and 1 for pieces.
    if (row < 1 || row > chart.materials() || chart.coatings() < 1) return 0;
    return chart(row, 5, measure, 1, 1);
}

std::string poundstext(double pounds, std::string_view what) {
    // Tons are short tons of 2000 lb, taken from the unrounded pounds: 7583.2 gives 7,583 lbs and
    // 3.8 tons.
    return formatnumber(wholeweight(pounds), "##,###,##0") + " lbs " + "= " +
           formatnumber(pounds * 0.0005, "##,###,##0.0") + " tons" + std::string(what);
}

} // namespace

linerange parselinerange(std::string answer, std::int32_t count) {
    // A leading minus becomes a leading comma too, so "-3" reads as ",3" and falls through to all
    // lines.
    answer = replaceall(answer, "-", ",");
    linerange r;
    r.start = 1;
    r.end = count;
    // Each line number read whole: "2abc" or "1.5" is no line, never the number it begins with.
    const auto number = [&r](std::string_view text) -> std::int32_t {
        // The first bad number is kept for the message and later ones do not replace it. The 0
        // returned for it is a placeholder, so callers must look at `refused` before they use the
        // range.
        const std::string t = trimvalue(text);
        if (const std::string why = outsidecountfault(t); !why.empty()) {
            if (r.refused.empty()) r.refused = t, r.refusedwhy = why;
            return 0;
        }
        return smallintfromtext(*outsidecount(t));
    };
    // number() is called here for its side effect as well: a bad single entry is recorded and
    // refused on the next line. "7" becomes "7,7", while a plain 0 gets no comma and leaves the
    // range at all lines.
    if (answer.find(',') == std::string::npos && !isblank(answer) && number(answer) != 0) answer = answer + "," + answer;
    if (!r.refused.empty()) return r;
    const std::size_t p = answer.find(',');
    if (p != std::string::npos && p > 0 && p + 1 < answer.size()) {
        r.start = number(answer.substr(0, p));
        r.end = number(answer.substr(p + 1));
        if (!r.refused.empty()) return r;
        // The end is settled before the start, because the start is checked against it. With 20
        // lines "5,99" gives 5 to 20, and "12,5" gives 1 to 5: reversed numbers are not swapped.
        if (r.end > count || r.end < 1) r.end = count;
        if (r.start > r.end || r.start < 1) r.start = 1;
    }
    // The whole list is tested first, so the only line of a one-line list is titled as all lines.
    // str() brings its own leading blank, which is why the texts around it have none.
    if (r.start == 1 && r.end == count) r.title = " for All Lines";
    else if (r.start == r.end) r.title = " Just for Line" + str(r.start);
    else r.title = " Just for Lines" + str(r.start) + " thru" + str(r.end);
    return r;
}

void estimateweighttext(const std::vector<barline>& lines, const linerange& range, std::string& text,
                        std::string& title) {
    // The title is set before anything can fail, so a message about an incomplete chart still
    // names the range.
    title = "Total Estimate Job Weight" + range.title;
    // Slot 0 is a filler: line lists are 1-based, and the chart is handed the range as a list of
    // its own.
    std::vector<barline> copy(1);
    for (std::int32_t i = range.start; i <= range.end && i < static_cast<std::int32_t>(lines.size()); ++i)
        copy.push_back(lines[static_cast<std::size_t>(i)]);
    // A range that yields no line still passes one empty line on, so the list never consists of
    // the filler alone.
    if (copy.size() < 2) copy.emplace_back();
    totals_chart all, adds, deducts;
    group_counts counts{};
    const chart_outcome outcome = totalschartaddsdeducts(copy, all, adds, deducts, counts, currentchartoptions(true));
    if (!outcome.complete()) {
        text = outcome.message();
        return;
    }
    // The chart's weights are kilograms in a metric job. This factor turns them into pounds, so W
    // and the sums below are pounds in either mode, and the kilogram text divides by 2.2046 again.
    const double metric = app.metricmode ? 2.2046 : 1;
    const int totals = matcount;
    const double W = rowvalue(all, totals, 2) * metric;
    const std::string pounds = poundstext(W, "");
    // Whole weights are rounded, as every weight the program shows: 7,583.2 lb is 3,439.7 kg, 3,440.
    const std::string kilos = formatnumber(wholeweight(W / 2.2046), "##,###,##0") + " kg " + "= " +
                              formatnumber(W * 0.001 / 2.2046, "##,###,##0.0") + " metric tons";
    const int nadd = counts[2], nded = counts[3];
    const std::string X = nadd != 0 || nded != 0 ? " (Excludes Alternate ADD Structures) " : "";
    // The job's own unit leads and the other follows in parentheses.
    std::string main = (app.metricmode ? kilos : pounds) + X + "\n\n( " + (app.metricmode ? pounds : kilos) + " )";
    if (nadd != 0 || nded != 0) main += "\n";
    if (nadd != 0)
        main += "\n\n" + str(nadd) + (nadd == 1 ? " alternate ADD structure" : " alternate ADD structures") +
                " representing " + formatnumber(rowvalue(adds, totals, 2) * metric * 0.0005, "##,###,##0.#") +
                " tons";
    if (nded != 0)
        main += "\n\n" + str(nded) + (nded == 1 ? " alternate DEDUCT structure" : " alternate DEDUCT structures") +
                " representing " + formatnumber(rowvalue(deducts, totals, 2) * metric * 0.0005, "##,###,##0.#") +
                " tons";
    double R = 0, M = 0, A = 0, S = 0;
    // Row `totals` holds the sum of the others, so the loop stops before it; including it would
    // hand the grand total to the kind switch as one more material.
    for (int row = 1; row <= totals - 1; ++row) {
        const double w = rowvalue(all, row, 2);
        switch (materialkind(static_cast<std::int16_t>(row))) {
        case 1: R += w; break;
        case 2:
            M += w;
            // Square feet are worked out row by row from the piece count, since the figure depends
            // on the material. S is an area and therefore skips the metric factor applied to the
            // three weights below.
            S += meshsqftforqty(static_cast<std::int16_t>(row), rowvalue(all, row, 1));
            break;
        case 3: A += w; break;
        default: break;
        }
    }
    R *= metric;
    M *= metric;
    A *= metric;
    // A kind with zero weight gets no paragraph; without rebar only a line break remains.
    std::string T = R != 0 ? std::string(crlf) + crlf + crlf + poundstext(R, " (REBAR Only, Base Bid)") : crlf;
    if (M != 0) T += std::string(crlf) + crlf + poundstext(M, " (MESH Only, Base Bid)");
    if (A != 0) T += std::string(crlf) + crlf + poundstext(A, " (ACC Only, Base Bid)");
    if (S != 0) T += std::string(crlf) + crlf + crlf + formatnumber(whole_part(S), "##,###,##0") + "  MESH SQ.FT., Base Bid";
    main += T + crlf;
    std::string averages = std::string(crlf) + "Average Lbs per Linear Feet = " +
                           formatnumbertext(numtext(avglbsperfoot(all, 1)), "###.0000") + crlf + crlf +
                           "Average Rebar Size = " + formatnumbertext(numtext(avgrebarsize(all, 1)), "###.00");
    // The copied range is passed, not the whole list, so these figures cover the same lines as the
    // weights.
    const std::string sqft = barlstlinks().sqfttotalstext(copy);
    if (!isblank(sqft)) averages += std::string(crlf) + crlf + sqft;
    text = main + crlf + averages;
    // Lines whose length cannot be worked out are in no weight: said before the figures.
    if (outcome.leftout > 0) text = chartreportparts::unworkedlefttext(outcome.leftout) + crlf + crlf + text;
}

void estimatetotalweight(const std::vector<barline>& lines) {
    // Slot 0 of the list is no line, hence the minus one.
    const std::int32_t count = static_cast<std::int32_t>(lines.size()) - 1;
    const std::string answer =
        inputbox("Enter start line, end line for totals (separate with comma)", "Total Weight", "1," + str(count));
    if (isblank(answer)) return;
    const linerange range = parselinerange(answer, count);
    // A refused answer ends here because its range fields mean nothing.
    if (!range.refused.empty()) {
        saytypedvaluerefused("Total Weight", range.refused, range.refusedwhy, "line numbers from 1 to " + std::to_string(count));
        return;
    }
    std::string text, title;
    estimateweighttext(lines, range, text, title);
    msgbox(text, vbOKOnly, title);
}

} // namespace tlv
