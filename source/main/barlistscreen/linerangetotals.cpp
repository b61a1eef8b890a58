/*
 * Weighs a run of bar lines in two separate ways. The message box, and the text handed back by a
 * quiet call, come from a totals chart built over a copy of the lines in the range, while the
 * F-value and breakdown reports add up line weights one by one. A typed answer is parsed first,
 * and a refused number ends the command before anything is weighed. Each report is written to the
 * temporary text file, shown, and offered for printing before the next one starts, since both are
 * read from that one path. The `result` text is passed through every step that formats a weight,
 * so it holds the figure formatted last.
 */
#include "barlistscreen/linerangetotals.h"

#include "barlist/fcnlines.h"
#include "barlistscreen/barlstlinks.h"
#include "barlistscreen/rangetotals.h"
#include "common/fixedwidth.h"
#include "common/formshow.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "printing/printtext.h"
#include "records/matline.h"
#include "store/totalschart.h"
#include "store/wholefile.h"
#include "weights/chartfigures.h"
#include "weights/chartreportparts.h"
#include "weights/linetests.h"
#include "weights/lineweight.h"
#include "weights/reportfile.h"
#include "weights/totalsengine.h"

namespace tlv {

namespace linerangeparts {

constexpr const char* crlf = "\r\n";

// A number with its sign place (a blank before one that is not negative).
std::string signednumber(std::int32_t n) { return (n < 0 ? "" : " ") + std::to_string(n); }

// The weight text with its line feeds as blanks, for one report line.
std::string oneline(double pounds, std::string& result) {
    // The two line feeds before the bracketed part become two blanks. The call also rewrites
    // `result`, as every weight text does.
    return replaceall(rangeweighttext(pounds, result), "\n", " ");
}

// A function-code line counts as 0 here. The reports sum this figure and the message box uses the
// chart's, so the two totals need not agree.
double plainweight(const barline& line) {
    barline copy = line;
    return hasfcncode(copy) ? 0.0 : lineweightplain(line);
}

// Shows the report file in the big viewer under the title, then offers to print it.
void showandoffer(std::string_view title) {
    // The viewer is given its file through the shared `viewfile` state, so the fields are set
    // before it opens. Printing is offered only when it returns true.
    viewfile.viewfilepath = cfg.temptxtpath;
    viewfile.viewfiletitle = std::string(title);
    viewfile.viewfilecols = 90;
    viewfile.viewfilewide = 0;
    if (showviewfilebig()) offertoprinttempreport(title);
}

} // namespace linerangeparts

void offertoprinttempreport(std::string_view title) {
    const file_bytes file = read_whole_file(cfg.temptxtpath);
    std::size_t widest = 0;
    // Form feeds and trailing blanks take up no width. A file that cannot be read leaves the width
    // at 0 and so takes the portrait branch.
    if (file.status == read_status::ok)
        for (const std::string& line : split_file_lines(file.bytes))
            widest = std::max(widest, rtrimnul(replaceall(line, "\f", "")).size());
    if (widest <= 80) {
        printtextreport(false, false, 0, cfg.temptxtpath, title, 9999);
        return;
    }
    // The places follow the longest line but stop at 200: a longest line of 100 gives 100 places
    // with 10.5, one of 130 gives 130 with 8.5, and one of 250 gives 200 with 8.5.
    const auto places = static_cast<std::int16_t>(std::min<std::size_t>(widest, 200));
    printwidetextreport(cfg.temptxtpath, title, 9999, places, places > 115 ? 8.5f : 10.5f, false, 10.3f, true, false,
                        0, false, false);
}

std::string rangeweighttext(double w, std::string& result, std::optional<double> kilograms) {
    std::string pounds = formatnumber(wholeweight(w), "##,###,##0") + " lbs ";
    // Taken before the tons are appended, so `result` carries only the whole figure and its unit;
    // metric mode replaces it with the kilograms below.
    result = "  " + pounds;
    pounds += "= " + formatnumber(w * 0.0005, "##,###,##0.0") + " tons";
    // A metric list's kilograms as they were summed (pounds turned back would gain 0.00066 %).
    std::string kilos = formatnumber(wholeweight(kilograms.value_or(poundstokg(w))), "##,###,##0") + " kg ";
    if (app.metricmode) result = "  " + kilos;
    // This divides by the same 2.2046 that linerangetotals multiplies by, so a metric list's own
    // sum comes back: 20,000 kg is passed as 44,092 lbs and shows 20.0 metric tons. Change both
    // together.
    kilos += "= " + formatnumber(w * 0.001 / 2.2046, "##,###,##0.0") + " metric tons";
    const std::string& main = app.metricmode ? kilos : pounds;
    const std::string& other = app.metricmode ? pounds : kilos;
    return main + "\n\n( " + other + " )";
}

std::string ffieldweightreport(const std::vector<barline>& lines, std::int32_t first, std::int32_t last,
                               std::string& result) {
    // Bar lines are 1-based and slot 0 is not a line, so the last line number is the size less
    // one.
    const std::int32_t top = std::min<std::int32_t>(last, static_cast<std::int32_t>(lines.size()) - 1);
    std::vector<std::string> values(1);
    bool any = false;
    for (std::int32_t i = std::max(first, 1); i <= top; ++i) {
        const barline& b = lines[static_cast<std::size_t>(i)];
        if (ffieldisblank(b)) continue;
        any = true;
        const std::string f = ffieldtext(b);
        bool seen = false;
        for (const auto& v : values) seen = seen || sametext(v, f);
        if (seen) continue;
        // The list starts with one blank slot, which the first F value fills; each further value
        // gets a new slot.
        if (!isblank(values.back())) values.emplace_back();
        values.back() = f;
    }
    if (!any) return "";
    std::string report;
    double all = 0;
    for (const auto& v : values) {
        double sum = 0;
        for (std::int32_t i = std::max(first, 1); i <= top; ++i) {
            const barline& b = lines[static_cast<std::size_t>(i)];
            if (sametext(ffieldtext(b), v)) sum += linerangeparts::plainweight(b);
        }
        all += sum;
        if (sum > 0)
            report += "For F value =" + v + ", the weight is:    " + linerangeparts::oneline(sum, result) +
                      linerangeparts::crlf + linerangeparts::crlf;
    }
    // Written even when every single value was skipped for weighing nothing, because some line in
    // the range does have an F value.
    report += std::string("For ALL non-empty F values") + ", the weight is:    " +
              linerangeparts::oneline(all, result) + linerangeparts::crlf + linerangeparts::crlf;
    return report;
}

std::string rangebreakdownreport(const std::vector<barline>& lines, std::int32_t first, std::int32_t last,
                                 std::int32_t limit, std::string& result) {
    const std::int32_t top = std::min<std::int32_t>(last, static_cast<std::int32_t>(lines.size()) - 1);
    textreport out;
    std::int32_t start = first;
    double weight = 0;
    for (std::int32_t i = std::max(first, 1); i <= top; ++i) {
        weight += linerangeparts::plainweight(lines[static_cast<std::size_t>(i)]);
        if (weight >= limit || (i == top && weight > 0)) {
            out.line("For Lines " + std::to_string(start) + " thru " + std::to_string(i) + ", the weight is:    " +
                     linerangeparts::oneline(weight, result) + linerangeparts::crlf + linerangeparts::crlf);
            weight = 0;
            start = i + 1;
        }
    }
    return out.bytes();
}

rangeanswer parserangeanswer(std::string answer, std::int32_t count) {
    rangeanswer r;
    std::size_t p = answer.find('W');
    // With 800 lines, "W45000" becomes "1,800W45000", and the W is looked up again because its
    // position has moved.
    if (p == 0) {
        answer = "1," + std::to_string(count) + answer;
        p = answer.find('W');
    }
    // A W with nothing after it leaves the limit at 0 and is cut off below with the rest.
    if (p != std::string::npos && p > 0 && p + 1 < answer.size()) {
        const std::string limit = trimvalue(answer.substr(p + 1));
        std::string why = outsidecountfault(limit);
        // The count may be dereferenced only once the fault text is empty; the upper bound keeps
        // the later cast within 32 bits.
        if (why.empty() && *outsidecount(limit) > 2147483647.0) why = "is more than a weight per range holds";
        if (!why.empty()) {
            r.refused = limit, r.refusedwhy = why;
            return r;
        }
        r.limit = static_cast<std::int32_t>(*outsidecount(limit));
    }
    if (p != std::string::npos && p > 0) answer = trimvalue(answer.substr(0, p));
    const linerange range = parselinerange(answer, count);
    r.first = range.start;
    r.last = range.end;
    r.title = range.title;
    r.refused = range.refused;
    r.refusedwhy = range.refusedwhy;
    return r;
}

void linerangetotals(bool quiet, const std::vector<barline>& lines, std::string& result, std::string_view relname) {
    using linerangeparts::crlf;
    const std::int32_t count = static_cast<std::int32_t>(lines.size()) - 1;
    rangeanswer range;
    range.first = 1;
    range.last = count;
    range.title = " for All Lines";
    if (!quiet) {
        const std::string prompt = std::string("Enter start line, end line for totals (separate with comma)") + crlf +
                                   crlf + "Optionally, add W and a lbs value (minimum 1000 lbs)," + crlf +
                                   "for a line range breakdown for this weight" + crlf +
                                   "Example follows, for lines 1 thru 800, 45000 lbs" + crlf + "1,800 W45000" + crlf;
        // Upper-casing lets a typed "w45000" work, as the parser looks only for a capital W.
        const std::string answer = ucase(trimvalue(
            inputbox(prompt, "Total Weight", "1," + linerangeparts::signednumber(count))));
        if (isblank(answer)) return;
        range = parserangeanswer(answer, count);
        if (!range.refused.empty()) {
            saytypedvaluerefused("Total Weight", range.refused, range.refusedwhy,
                                 "line numbers from 1 to " + std::to_string(count) + " and a weight in whole lbs");
            return;
        }
    }
    // Slot 0 is a filler so that the copied lines start at 1, like the list itself.
    std::vector<barline> work(1);
    for (std::int32_t i = range.first; i <= range.last && i <= count; ++i)
        work.push_back(lines[static_cast<std::size_t>(i)]);
    totals_chart chart;
    const chart_outcome outcome = totalschartfromlines(work, chart, currentchartoptions(false));
    std::string sqft;
    if (!quiet && !app.barlistingmode) sqft = barlstlinks().sqfttotalstext(work);
    double w = chart.materials() >= matcount && matcount > 0 ? chart(matcount, 5, 2, 1, 1) : 0;
    std::optional<double> kilograms;
    // On a metric list the chart's figure is in kilograms. It is kept as summed before `w` becomes
    // the pounds that rangeweighttext expects.
    if (app.metricmode) {
        kilograms = w;
        w *= 2.2046;
    }
    std::string text = rangeweighttext(w, result, kilograms);
    // Weights the chart could not count are said first; the figures are those of the rest.
    const std::string missing = chartreportparts::notcomputedtext(outcome.notexpanded + outcome.incomplete);
    // Lines whose length cannot be worked out are in no weight: the box says how many.
    const std::string leftout = chartreportparts::unworkedlefttext(outcome.leftout);
    if (quiet) {
        // For a quiet caller the notice of uncounted weights takes the place of the figure, so a
        // partial total is not passed off as the whole.
        if (!missing.empty()) result = missing;
        else if (trimvalue(result).size() > 7) result = trimvalue(result);
        return;
    }
    // Each notice is put in front of the text, so the one added last, about uncounted weights,
    // stands at the top.
    if (!leftout.empty()) text = leftout + crlf + crlf + text;
    if (!missing.empty()) text = missing + crlf + crlf + text;
    std::string averages = std::string(crlf) + "Average Lbs per Linear Feet = " +
                           formatnumbertext(numtext(avglbsperfoot(chart, 1)), "###.0000") + crlf + crlf +
                           "Average Rebar Size = " + formatnumbertext(numtext(avgrebarsize(chart, 1)), "###.00");
    if (!isblank(sqft)) averages += std::string(crlf) + crlf + sqft;
    msgbox(text + crlf + crlf + averages + crlf, vbOKOnly, "Total Release Weight" + range.title);

    // The reports get the full list with the range, not the copy, so the breakdown prints the
    // list's own line numbers.
    const std::string report = ffieldweightreport(lines, range.first, range.last, result);
    if (!report.empty()) {
        const std::string suffix = range.first == 1 && range.last == count
                                       ? std::string()
                                       : " (Just For Lines" + linerangeparts::signednumber(range.first) + " thru" +
                                             linerangeparts::signednumber(range.last) + ")";
        const std::string heading =
            std::string(relname) + ffieldcaption(" -- Release weight for F field values") + suffix;
        textreport out;
        out.line(heading);
        out.blank();
        out.line(report);
        if (writetempreport(out)) linerangeparts::showandoffer(heading);
    }
    // A smaller limit, such as "W500", is accepted in the answer but brings no breakdown; 0 means
    // none was typed.
    if (range.limit >= 1000) {
        const std::string heading = std::string(relname) +
                                    " -- Release weight breakdown per ranges of line numbers for " +
                                    std::to_string(range.limit) + " lbs";
        textreport out;
        out.blank();
        out.line(heading);
        out.blank();
        out.text(rangebreakdownreport(lines, range.first, range.last, range.limit, result));
        if (writetempreport(out)) linerangeparts::showandoffer(heading);
    }
}

} // namespace tlv
