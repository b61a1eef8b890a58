// The totals chart printout, with or without stock-length columns, and the totals chart
// report of a bar list.
#include "weights/chartreports.h"

#include "common/fixedwidth.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/state.h"
#include "records/matline.h"
#include "weights/chartreportparts.h"
#include "weights/reportfile.h"
#include "weights/summarylines.h"
#include "weights/totalsengine.h"

#include <array>

namespace tlv {

// Lays out a totals chart as fixed-width text and saves it as the temporary report. The printing
// functions build a layout of columns and hand it to write, which does all the formatting; the
// text versions return its result and the others pass it on to save. Stock figures sit in one flat
// block of five slots, each with two values per material: slots 1 to 4 hold the weight and the
// count of a stock length, and slot 5 holds line counts. Resizing clears the block and must come
// before values are stored.
void stock_totals::resize(int materials) {
    materials_ = std::max(materials, 0);
    cells_.assign(static_cast<std::size_t>(5 * materials_ * 2), 0.0);
}

double& stock_totals::operator()(int slot, int material, int kind) {
    // With 10 materials, slot 2, material 3, kind 1 is cell ((1 * 10) + 2) * 2 + 0 = 24. A cell
    // outside the block throws.
    return cells_.at(static_cast<std::size_t>(((slot - 1) * materials_ + (material - 1)) * 2 + (kind - 1)));
}

double stock_totals::operator()(int slot, int material, int kind) const {
    // Unlike the writing form, reading outside the ranges gives 0, so totals never sized print as
    // empty stock.
    if (slot < 1 || slot > 5 || material < 1 || material > materials_ || kind < 1 || kind > 2) return 0;
    return cells_[static_cast<std::size_t>(((slot - 1) * materials_ + (material - 1)) * 2 + (kind - 1))];
}

namespace chartprintout {

// A column: a chart category, or a stock-length slot (stock > 0).
struct column {
    std::string heading;
    int category = 0;
    // 1 to 4 names the stock_totals slot to print; 0 means the column reads `category` from the
    // chart.
    int stock = 0;
};

struct layout {
    std::vector<column> columns;
    // Room for four columns: the last weight starts at position 85, and a cell 7 wide ends at 91.
    std::size_t width = 92;
    bool lnft = false;
    bool stockrows = false;  // a row shows for a stock weight too
    bool linecounts = false; // the line count after each row
};

// Columns count from 0 and are 20 positions wide: column 1 has its heading at 34, its first figure
// at 35 and its weight at 45.
int headingat(std::size_t j) { return 20 * static_cast<int>(j) + 14; }
int firstat(std::size_t j) { return 20 * static_cast<int>(j) + 15; }
int secondat(std::size_t j) { return 20 * static_cast<int>(j) + 25; }

// The total must stay first, because the stock columns are inserted right after it. The third
// column reads category 3 and the fourth category 2, so the order is not that of the numbers.
std::vector<column> chartcolumns() {
    return {{"--   TOTAL      --", 5, 0},
            {"--   STRAIGHT   --", 1, 0},
            {"--   LIGHT BENT --", 3, 0},
            {"--   HEAVY BENT --", 2, 0}};
}

// Halves go to the even neighbor: 2.5 prints as 2 and 3.5 as 4.
std::string countcell(double value) { return numbertowidth(round_half_even(value), 7); }

std::string weightcell(double value, bool tons) {
    // In tons a zero leaves the cell blank; other values show one decimal.
    if (tons) return value == 0 ? std::string() : rightaligned(formatnumbertext(numtext(value), "#####.0"), 7);
    return chartreportparts::weightwholecell(value);
}

std::string write(const layout& l, const totals_chart& chart, const stock_totals* stock, bool tons,
                  const chart_titles& titles, std::int32_t notcomputed, std::int32_t leftout = 0) {
    textreport out;
    const std::string unit = chartreportparts::unittext(tons);
    int counter = 0, page = 0;
    if (chartreportparts::titleline(out, titles.title1, l.width, printedstamp())) ++counter;
    if (chartreportparts::titleline(out, titles.title2, l.width)) ++counter;
    if (chartreportparts::titleline(out, titles.title3, l.width)) ++counter;
    if (notcomputed > 0) out.line(chartreportparts::notcomputedtext(notcomputed));
    if (leftout > 0) out.line(chartreportparts::unworkedlefttext(leftout));
    const auto heading = [&] {
        // The form feed goes out only from the second page on, so the report does not begin with
        // an empty page.
        if (++page > 1) out.formfeed();
        counter = 0;
        std::string one = blankline(l.width);
        for (std::size_t j = 0; j < l.columns.size(); ++j) putat(one, headingat(j), l.columns[j].heading);
        out.line(one);
        std::string two = blankline(l.width);
        putat(two, 1, "SIZE");
        for (std::size_t j = 0; j < l.columns.size(); ++j) {
            putat(two, firstat(j), l.lnft ? "   LnFt" : "    Qty");
            putat(two, secondat(j), "    " + unit);
        }
        out.line(two);
        counter += 2;
    };
    heading();
    // Indexed directly by chart category, 1 to 5, so element 0 stays unused.
    std::array<double, 6> lnfttotal{};
    double linestotal = 0;
    const int total = matcount;
    // A chart sized for fewer materials than the table (or not at all) shows its own rows.
    const int rows = chart.coatings() >= 1 ? std::min(total, chart.materials()) : 0;
    // The total row is the last one, so the feet and line sums gathered on the way are complete
    // when it prints.
    for (int i = 1; i <= rows; ++i) {
        bool show = chart(i, 5, 1, 1, 1) != 0;
        if (l.stockrows && stock)
            for (int s = 1; s <= 4; ++s) show = show || (*stock)(s, i, 1) > 0;
        // A row not shown adds nothing to the feet or line sums, which keeps them equal to what is
        // printed.
        if (!show) continue;
        const bool rebar = chartreportparts::isrebarrow(i);
        // The total row takes 0 without a look into the material table.
        const double lbsperunit = i < total ? mattable[static_cast<std::size_t>(i)].lbsperunit : 0;
        std::string line = blankline(l.width);
        putat(line, 1, chartreportparts::rowlabel(i, titles.matnames));
        for (std::size_t j = 0; j < l.columns.size(); ++j) {
            const column& c = l.columns[j];
            std::string first, second;
            if (c.stock > 0) {
                first = countcell(stock ? (*stock)(c.stock, i, 2) : 0);
                second = weightcell(stock ? (*stock)(c.stock, i, 1) : 0, tons);
            } else {
                const double weight = chart(i, c.category, 2, 1, 1);
                if (!l.lnft) {
                    first = countcell(chart(i, c.category, 1, 1, 1));
                } else {
                    double feet = 0;
                    if (i == total) {
                        // The feet of the total row are the sum of the rounded feet above it, so
                        // the printed column adds up.
                        feet = lnfttotal[static_cast<std::size_t>(c.category)];
                    } else if (rebar && lbsperunit > 0) {
                        // The weight is rounded before the division: 1,000.4 pounds at 0.668 per
                        // foot count as 1,000 and give 1,497 feet.
                        feet = round_half_even(round_half_even(weight) / lbsperunit);
                        lnfttotal[static_cast<std::size_t>(c.category)] += feet;
                    }
                    // Rows without feet, such as materials other than rebar, get a blank cell
                    // instead of 0.
                    if (feet != 0) first = numbertowidth(feet, 7);
                }
                second = weightcell(weight, tons);
            }
            putat(line, firstat(j), first);
            putat(line, secondat(j), second);
        }
        out.blank();
        out.line(line);
        counter += 2;
        if (l.linecounts && stock) {
            if (i == total) {
                out.text("  Tot Lines " + trimvalue(numbertowidth(linestotal, 7)));
            } else {
                // Rounded before it is summed, so "Tot Lines" matches the line counts shown above
                // it.
                const double n = round_half_even((*stock)(5, i, 1));
                linestotal += n;
                out.text("    Lines " + trimvalue(numbertowidth(n, 7)));
            }
        }
        // Tested after the row is out, so a page runs slightly past the limit: at 60 the two
        // heading lines and 30 rows bring the counter to 62 before a new page starts. A limit of 0
        // turns paging off.
        if (titles.linesperpage != 0 && counter > titles.linesperpage) heading();
    }
    return out.bytes();
}

bool save(const std::string& bytes) {
    textreport out;
    out.text(bytes);
    return writetempreport(out);
}

} // namespace chartprintout

std::string printtotalscharttext(const totals_chart& chart, bool tons, const chart_titles& titles, bool lnft,
                                 std::int32_t notcomputed, std::int32_t leftout) {
    chartprintout::layout l;
    l.columns = chartprintout::chartcolumns();
    l.lnft = lnft;
    return chartprintout::write(l, chart, nullptr, tons, titles, notcomputed, leftout);
}

bool printtotalschart(const totals_chart& chart, bool tons, const chart_titles& titles, bool lnft,
                      std::int32_t notcomputed, std::int32_t leftout) {
    return chartprintout::save(printtotalscharttext(chart, tons, titles, lnft, notcomputed, leftout));
}

std::string relslinestotalcharttext(const std::vector<std::string>& names, const stock_totals& stock,
                                    const totals_chart& chart, bool tons, const chart_titles& titles,
                                    bool linecounts) {
    chartprintout::layout l;
    const auto base = chartprintout::chartcolumns();
    // Names past the fourth are dropped, since slot 5 holds line counts and not a stock length.
    const std::size_t n = std::min<std::size_t>(names.size(), 4);
    l.columns.push_back(base[0]);
    // The first name heads slot 1, the second slot 2, so the names must come in the order in which
    // the slots were filled.
    for (std::size_t s = 0; s < n; ++s)
        l.columns.push_back({"--   STOCK " + names[s] + "   --", 0, static_cast<int>(s + 1)});
    l.columns.insert(l.columns.end(), base.begin() + 1, base.end());
    // Each stock column widens the line by its 20 positions: three names make 152.
    l.width = 92 + 20 * n;
    // A material with stock weight then shows even when its piece count in the chart is 0.
    l.stockrows = true;
    l.linecounts = linecounts;
    return chartprintout::write(l, chart, &stock, tons, titles, 0);
}

bool relslinestotalchart(const std::vector<std::string>& names, const stock_totals& stock,
                         const totals_chart& chart, bool tons, const chart_titles& titles, bool linecounts) {
    return chartprintout::save(relslinestotalcharttext(names, stock, chart, tons, titles, linecounts));
}

bool totalschartreport(const std::vector<barline>& lines, bool lnft) {
    // Estimating mode has a report of its own, and `lnft` has no effect on it.
    if (app.estimatingmode) return estimatingtotalschart(lines);
    totals_chart chart;
    const chart_outcome outcome = totalschartfromlines(lines, chart, currentchartoptions(true));
    // Lines not expanded and incomplete lines share one note, so 2 and 1 are reported as 3; lines
    // left out get a separate note.
    return printtotalschart(chart, false, chart_titles{}, lnft, outcome.notexpanded + outcome.incomplete,
                            outcome.leftout);
}

} // namespace tlv
