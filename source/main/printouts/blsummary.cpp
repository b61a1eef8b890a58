// The weight summary that ends a bar list (and fills the only-totals page): pieces and weights
// of every size by bend class, split by coating where the setup asks, the pound totals of a
// kilogram list and, in style 5, the accessory lines; then the end-of-list trailer with the
// longest and widest bars, the release notes and the received-by block.
#include "printouts/blpass.h"

#include "barlist/barlinelist.h"
#include "barlist/fcnlines.h"
#include "barlist/linecategories.h"
#include "common/altsize.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "printouts/listprims.h"
#include "printouts/printoutstate.h"
#include "printouts/printpass.h"
#include "printouts/printsession.h"
#include "printouts/scrapallowance.h"
#include "printouts/printouttests.h"
#include "printouts/receivedby.h"
#include "records/matline.h"
#include "store/totalschart.h"
#include "weights/totalsengine.h"
#include "weights/lineweight.h"

#include <algorithm>

namespace tlv {

namespace blsummary_detail {

bool style(int s) { return cfg.barliststyle == s; }
bool style125() { return style(1) || style(2) || style(5); }
bool splitrows() { return cfg.sitecode101 || (style125() && cfg.parmline380); }

// The category columns in print order: the chart category of each.
constexpr int categories[5] = {0, 5, 1, 3, 2};
const char* const titles[5] = {"", "        TOTAL           ", "        STRAIGHT        ",
                               "       LIGHT BENT       ", "        HEAVY BENT      "};
double weightat(int c) { return 23 + 17.0 * (c - 1); }
double qtyat(int c) { return 15 + 17.0 * (c - 1); }

double rowline(const blpassstate& s) { return s.offset + printrowheight; }

// A row that reached the page's line limit closes the page; the summary goes on at the top of
// the next page, body top 10, with no heading.
void breakafter(barlistprintrun& run, double line) {
    if (line < run.pagelength) return;
    blpassstate& s = blstate(run);
    printpagenumber();
    newpageunlessheld(printflags[0]);
    printnewpage = true;
    s.offset = 0;
    printrowheight = 10;
}

// A summary text at column 1 on the current line, then the page check.
void trailertext(barlistprintrun& run, const std::string& text) {
    const double line = rowline(blstate(run));
    printtextat(text, 1, line, false);
    breakafter(run, line);
}

std::string materiallabel(int k) {
    const matline& m = mattable[static_cast<std::size_t>(k)];
    std::string size, name, grade;
    sizenamegrade(trimvalue(m.mat6.str()), "", size, name, grade);
    if (!sametext(m.category.str(), "R")) return name;
    if (isaltsize(trimvalue(m.mat6.str()))) return sametext(size, name) ? size + " Smooth" : name;
    if (cfg.parmline144 && printweightunits[0] && app.metricmode && app.softmetricsizes) {
        if (softmetricsizelabel(size)) {
            std::size_t digits = 0;
            while (digits < size.size() && size[digits] >= '0' && size[digits] <= '9') ++digits;
            return "#" + std::to_string(imperialnumberofsize(sizenumberfromtext(size))) + size.substr(digits);
        }
        return "#" + std::to_string(imperialnumberofsize(sizenumberfromtext(size)));
    }
    if (ucase(name).find('G') != std::string::npos) {
        std::string label = sizelabelbysetting(size);
        if (isblank(currelline.grade.str())) label += " Gr " + grade;
        return label;
    }
    return name;
}

std::string summarysizelabel(std::string label, int f, bool split) {
    if (splitrows()) label = stripsizeunit(label);
    if (split) return label + coatingcodeofindex(static_cast<std::int16_t>(f));
    if (f == 3) return label + "EP";
    return label;
}

// Style 3 prints its rows onto the boxes of a pre-printed form from the paper's left edge; its
// weight summary and trailer, which no box of the form holds, stand a quarter inch in (at
// column 0 their frames and first letters lay on the paper's unprintable edge).
struct summaryleftoffset {
    double saved = printxoffset;
    summaryleftoffset() {
        if (style(3)) printxoffset = 2.5;
    }
    ~summaryleftoffset() { printxoffset = saved; }
    summaryleftoffset(const summaryleftoffset&) = delete;
    summaryleftoffset& operator=(const summaryleftoffset&) = delete;
};

// Under the summary, each line whose length could not be worked out, by its number and mark:
// its bars are in the counts above, its weight is in no weight.
void unworkednotes(barlistprintrun& run) {
    blpassstate& s = blstate(run);
    for (std::size_t k = 1; k < run.worklist.size(); ++k) {
        const barline& l = run.worklist[k];
        if (!isunworkedline(l)) continue;
        s.offset += 2;
        const double line = rowline(s);
        printtextat(unworkednote(l), 1, line, false);
        breakafter(run, line);
    }
}

} // namespace blsummary_detail

void printweightsummary(barlistprintrun& run) {
    using namespace blsummary_detail;
    blpassstate& s = blstate(run);
    const totals_chart& chart = run.totalschart;
    s.scheduletitle.clear();
    printpageheading(run);
    const summaryleftoffset inset;
    s.offset = -2;
    if (style(3)) s.offset = 5;
    if (printlaserlayout) s.offset = 2;
    if (app.custswitch13) {
        s.offset = 2;
        const auto field = [](const std::string& t) { return leftchars(trimvalue(t) + std::string(15, ' '), 15); };
        const std::string order = "Our Order # " + field(currelline.orderno.str()) + std::string(5, ' ') +
                                  "Customer P.O. # " + field(curjobline.pojobno.str()) + std::string(5, ' ') +
                                  "Customer Job # " + field(curjobline.customerjobno.str()) + std::string(5, ' ');
        printtextat(order, 0, printrowheight + 2, false);
        s.offset = 7;
    }
    if (choiceset(7)) printrowheight = static_cast<std::int16_t>(printrowheight + 10);
    if (style(5) && app.custswitch37) printrowheight = static_cast<std::int16_t>(printrowheight + 10);
    const bool kilograms = (app.metricmode && !printweightunits[1]) || (app.imperialmode && printweightunits[1]);
    drawstylegridlines(static_cast<std::int16_t>(rowline(s)), 0, 76, false);
    printtextat(kilograms ? "METRIC WEIGHT SUMMARY (KG)" : "IMPERIAL WEIGHT SUMMARY (LBS)", 28, rowline(s), false);
    if (app.custswitch13) {
        s.offset += 2;
    } else {
        s.offset = style(3) ? s.offset + 2 : 0;
        if (printlaserlayout) s.offset += 4;
    }
    for (int c = 1; c <= 4; ++c) printtextat(titles[c], weightat(c), rowline(s), true);
    drawsummaryrowbox(static_cast<std::int16_t>(rowline(s)), 0, 76);
    s.offset += 2;
    printtextat("SIZE", 1, rowline(s), false);
    for (int c = 1; c <= 4; ++c) {
        printtextat("Qty", qtyat(c), rowline(s), true);
        printtextat("Weight", weightat(c), rowline(s), true);
    }
    drawsummaryrowbox(static_cast<std::int16_t>(rowline(s)), 0, 76);

    const int rows = std::min(matcount, chart.materials());
    const bool split = chart.coatings() == 12 && run.coatingsplit;
    for (int k = 1; k <= rows; ++k) {
        const bool last = k == matcount;
        int first = 1, lastf = 1;
        if (!last && splitrows()) {
            first = 2;
            lastf = split ? 12 : 3;
        }
        lastf = std::min(lastf, chart.coatings());
        bool lengthdone = false;
        for (int f = first; f <= lastf; ++f) {
            if (!(chart(k, 5, 1, 1, f) > 0)) continue;
            printnewpage = true;
            s.offset += 2;
            const double line = rowline(s);
            printtextat(last ? "TOTALS" : summarysizelabel(materiallabel(k), f, split), 1, line, false);
            for (int c = 1; c <= 4; ++c) {
                const int g = categories[c];
                const double qty = round_half_even(chart(k, g, 1, 1, f));
                // The chart is in the printed unit, each line a whole weight: a row is the sum
                // of its lines, and the totals the sum of the rows.
                const double exact = chart(k, g, 2, 1, f);
                const double weight = wholeweight(exact);
                if (qty > 0) printtextat(numbertowidth(qty, 7), qtyat(c), line, true);
                if (weight > 0)
                    printtextat(app.custswitch03 ? formatnumbertext(numtext(exact), "#####.000")
                                                 : numbertowidth(weight, 7),
                                weightat(c), line, true);
                if (c == 1 && !last && !lengthdone) {
                    lengthdone = true;
                    const double feet = chart(k, 5, 3, 1, f);
                    if (sametext(mattable[static_cast<std::size_t>(k)].wtfactor.str(), "F") && feet != 0) {
                        std::string t = std::string(10, ' ') + formatnumbertext(numtext(feet), "#####.0");
                        t = t.substr(t.size() - 8) + " LnFt.";
                        printtextat(t, 48 + 10 * cfg.estleftmargin, line, false);
                    }
                }
            }
            drawsummaryrowbox(static_cast<std::int16_t>(line), 0, 76);
            breakafter(run, line);
        }
    }
    unworkednotes(run);
    if (!cfg.sitecode101 && app.metricmode && !printweightunits[1] && matcount >= 1 && matcount <= chart.materials()) {
        // The pounds of the same lines, each line whole pounds as the release keeps them.
        totals_chart pounds;
        chart_options options = barlistchartoptions(run.coatingsplit);
        options.kilograms = false;
        const chart_outcome outcome = totalschartfromlines(run.worklist, pounds, options);
        if (!outcome.complete()) throw printout_failure(outcome.message());
        scrappersizeprint(pounds);
        s.offset += 6;
        double line = rowline(s);
        drawstylegridlines(static_cast<std::int16_t>(line), 0, 76, false);
        printtextat("IMPERIAL WEIGHT SUMMARY (LBS)", 28, line, false);
        breakafter(run, line);
        if (chart(matcount, 5, 1, 1, 1) > 0) {
            printnewpage = true;
            s.offset += 2;
            line = rowline(s);
            printtextat("TOTALS", 1, line, false);
            for (int c = 1; c <= 4; ++c) {
                const int g = categories[c];
                const double qty = round_half_even(chart(matcount, g, 1, 1, 1));
                const double weight = wholeweight(pounds(matcount, g, 2, 1, 1));
                if (qty > 0) printtextat(numbertowidth(qty, 7), qtyat(c), line, true);
                if (weight > 0) printtextat(numbertowidth(weight, 7), weightat(c), line, true);
            }
            drawsummaryrowbox(static_cast<std::int16_t>(line), 0, 76);
            breakafter(run, line);
        }
    }
    s.offset += 2;
    if (style(5)) {
        s.accessoryrow = true;
        for (s.index = 1; s.index <= run.worklines(); ++s.index) {
            if (!isaccline(run.worklist[static_cast<std::size_t>(s.index)])) continue;
            getschedulelinefields(run);
            s.offset += 2;
            s.rowline = rowline(s);
            printnonrebarline(run);
            breakafter(run, s.rowline);
        }
        s.accessoryrow = false;
    }
    printlisttrailer(run);
}

void printlisttrailer(barlistprintrun& run) {
    using namespace blsummary_detail;
    blpassstate& s = blstate(run);
    const summaryleftoffset inset;
    const std::string job = curjobline.Jobnumber.str();
    s.offset += 3;
    if (!cfg.sitecode101) {
        blsummarytexts& texts = blsummarytextlinks();
        const bool soft = cfg.parmline144 && printweightunits[0] && app.metricmode && app.softmetricsizes;
        trailertext(run, soft ? texts.longbarsummary(run.worklist, true, true, job, true)
                              : texts.longestbarsummary(run.worklist, job, true));
        s.offset += 2;
        std::string second = texts.widestandarcsummary(run.worklist, printweightunits[0] && app.metricmode);
        if (hasunknownbendtype(run.worklist)) {
            if (!isblank(second)) second += std::string(7, ' ');
            second += "Note: Barlist Includes Non-standard Bend Type(s)";
        }
        trailertext(run, second);
    }
    s.offset += 2;
    for (std::size_t k = 1; k <= 10; ++k) {
        if (isblank(run.call.releasenotes[k])) continue;
        s.offset += 1;
        trailertext(run, run.call.releasenotes[k]);
    }
    if (cfg.parmline71 || cfg.parmline509) {
        s.offset += 3;
        std::int16_t count = 0;
        const std::string block = receivedbyblock(count);
        std::size_t from = 0;
        bool firstline = true;
        while (from <= block.size()) {
            std::size_t to = block.find("\r\n", from);
            if (to == std::string::npos) to = block.size();
            const std::string text = block.substr(from, to - from);
            if (to == block.size() && text.empty()) break;
            if (!firstline) s.offset += 1;
            firstline = false;
            if (!text.empty()) trailertext(run, text);
            from = to + 2;
        }
    }
    printpagenumber();
}

} // namespace tlv
