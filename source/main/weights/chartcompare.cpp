// The comparison tables of two totals charts: stock received versus shipped, and estimated
// versus produced.
#include "weights/chartreports.h"

#include "common/barsize.h"
#include "common/fixedwidth.h"
#include "common/materials.h"
#include "common/text.h"
#include "records/matline.h"
#include "weights/chartreportparts.h"
#include "weights/reportfile.h"

#include <array>

namespace tlv {

namespace chartcompare {

constexpr std::size_t width = 112;
constexpr std::array<const char*, 4> blocks = {"-----   TOTAL     -----", "-----  STRAIGHT   -----",
                                               "-----  LIGHT BENT -----", "-----  HEAVY BENT -----"};
// The chart category of each block: total, straight, light bent, heavy bent.
constexpr std::array<int, 4> categories = {5, 1, 3, 2};

// The column where a cell starts, with block and cell counted from 1. Blocks are 25 columns apart
// and cells 8, so block 2, cell 3 starts at 25 + 13 + 16 = 54.
int cellat(int block, int cell) { return 25 * (block - 1) + 13 + 8 * (cell - 1); }

std::string cell(double value, bool tons) {
    return tons ? chartreportparts::tonscell(value) : chartreportparts::weightwholecell(value);
}

// The pieces, weight and linear feet of every category, set and coating of a row.
template <class F>
void eachmeasure(const totals_chart& chart, F&& f) {
    // Visits category 5, the total, along with the others, so a row moved through this keeps its
    // total in step with its parts.
    for (int c = 1; c <= 5; ++c)
        for (int m = 1; m <= 3; ++m)
            for (int s = 1; s <= 2; ++s)
                for (int g = 1; g <= chart.coatings(); ++g) f(c, m, s, g);
}

bool save(const std::string& bytes) {
    textreport out;
    out.text(bytes);
    return writetempreport(out);
}

// The titles, then the heading, written again after a form feed whenever a page is full.
class pager {
public:
    // Keeps a reference to the report, which must outlive the pager. The titles are written once
    // and are not counted as lines of the first page; later pages repeat only the heading.
    pager(textreport& out, const chart_titles& titles, std::string_view label, bool estimate)
        : out_(out), lines_(titles.linesperpage), label_(label), estimate_(estimate) {
        chartreportparts::titleline(out, titles.title1, width);
        chartreportparts::titleline(out, titles.title2, width);
        chartreportparts::titleline(out, titles.title3, width);
        heading();
    }
    void row(const std::string& line) {
        out_.blank();
        out_.line(line);
        counter_ += 2;
        // The check comes after the row is written, so a page can pass the limit by one row. With
        // 60 lines the heading counts 2 and each row 2: row 29 reaches 60, row 30 makes 62 and
        // starts a new page. A limit of 0 means no page breaks.
        if (lines_ != 0 && counter_ > lines_) heading();
    }
    // Counts its two lines but does not break the page; the next row makes that check.
    void gap() {
        out_.blank();
        out_.blank();
        counter_ += 2;
    }

private:
    void heading() {
        // The first heading follows the titles directly, so only later ones get a form feed.
        if (++headings_ > 1) out_.formfeed();
        counter_ = 0;
        std::string one = blankline(width);
        for (int b = 1; b <= 4; ++b) putat(one, 14 + 25 * (b - 1), blocks[static_cast<std::size_t>(b - 1)]);
        out_.line(one);
        ++counter_;
        std::string two = blankline(width);
        putat(two, 1, label_);
        if (estimate_) {
            for (int b = 1; b <= 4; ++b) {
                putat(two, 25 * (b - 1) + 15, "   EST");
                putat(two, 25 * (b - 1) + 22, " - PROD");
                putat(two, 25 * (b - 1) + 29, "  = DIFF");
            }
        } else {
            putat(two, 15, "REC'D");
            putat(two, 22, "- SHPD");
            putat(two, 29, " = DIFF");
            // The other three blocks have no received figure, so only their middle cell is headed.
            for (int b = 2; b <= 4; ++b) putat(two, 25 * (b - 1) + 22, "  SHPD");
        }
        out_.line(two);
        ++counter_;
    }

    textreport& out_;
    std::int32_t lines_;
    std::string label_;
    bool estimate_;
    int counter_ = 0;
    int headings_ = 0;
};

} // namespace chartcompare

// Gives the grade group of a material row from digits found in its name: 1, 2, 4, 5, or 10 when
// nothing matches. A blank name counts as group 2. The result indexes the grade totals and their
// words in recdvsshipped, so a new group number needs room in both arrays.
int materialgradegroup(int material) {
    std::string size, name, grade;
    materialsizeparts(static_cast<int16_t>(material), "", size, name, grade);
    int group = 10;
    if (isblank(name)) group = 2;
    const auto holds = [&](const char* t) { return name.find(t) != std::string::npos; };
    // Returns at once because "400" also contains "40" and would otherwise fall into group 1
    // below. The tests after this one overwrite each other, so the last match wins.
    if (holds("60") || holds("400") || holds("420") || holds("615")) return 2;
    if (holds("706")) group = 4;
    if (holds("75")) group = 5;
    if (holds("40")) group = 1;
    if (holds("300")) group = 1;
    return group;
}

// Moves the figures of each soft metric rebar row onto the imperial row of the same bar and grade
// group, changing the caller's chart. A size 16 row, for example, goes to the #5 row. The source
// row is cleared, so sums over the rows stay the same and a second call adds nothing. A row
// without a partner keeps its figures.
void mergesoftmetricsizes(totals_chart& chart, bool bypieces) {
    // The row number indexes both the chart and the material table, so the shorter of the two sets
    // the limit.
    const int last = std::min(chart.materials(), static_cast<int>(mattable.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        // The deciding figure is total pieces or total weight; a row with 0 there is left as it
        // is, even if its other measures hold something.
        if (chart(i, 5, bypieces ? 1 : 2, 1, 1) == 0) continue;
        const matline& m = mattable[static_cast<std::size_t>(i)];
        if (!sametext(m.category.str(), "R") || !sametext(m.ish.str(), "S")) continue;
        const int target = imperialbarnumber(sizenumberfromtext(m.mat6.str()), "S");
        const int group = materialgradegroup(i);
        int j = 0;
        for (int k = 1; k <= matcount && k < static_cast<int>(mattable.size()); ++k) {
            const matline& t = mattable[static_cast<std::size_t>(k)];
            // The grade group must agree as well as the size, or bars of different grades would be
            // added together.
            if (sizenumberfromtext(t.mat6.str()) == target && sametext(t.ish.str(), "I") &&
                sametext(t.category.str(), "R") && materialgradegroup(k) == group) {
                j = k;
                break;
            }
        }
        // Adding a row to itself and then clearing it would lose its figures, and a partner beyond
        // the chart's rows has no place to receive them.
        if (j == 0 || j == i || j > chart.materials()) continue;
        chartcompare::eachmeasure(chart, [&](int c, int me, int s, int g) {
            chart(j, c, me, s, g) += chart(i, c, me, s, g);
            chart(i, c, me, s, g) = 0;
        });
    }
}

namespace chartcompare {

std::string recdvsshipped(totals_chart& received, totals_chart& shipped, bool tons, const chart_titles& titles) {
    // Merging comes before any row is read, so that a bar received under its metric size and
    // shipped under its imperial one is compared on a single row. Both charts stay merged for the
    // caller.
    mergesoftmetricsizes(received, false);
    mergesoftmetricsizes(shipped, true);
    std::array<std::array<double, 6>, 11> grades{}; // grade group x category: shipped weight
    textreport out;
    pager page(out, titles, "SIZE", false);
    // The two charts may have different numbers of rows; one that a chart does not have reads as
    // 0.
    const auto value = [](const totals_chart& chart, int i, int c) {
        return i <= chart.materials() ? chart(i, c, 2, 1, 1) : 0.0;
    };
    const auto pieces = [](const totals_chart& chart, int i) {
        return i <= chart.materials() ? chart(i, 5, 1, 1, 1) : 0.0;
    };
    for (int i = 1; i <= matcount; ++i) {
        // Pieces decide whether a row prints, while the cells show weight.
        if (pieces(received, i) == 0 && pieces(shipped, i) == 0) continue;
        std::string line = blankline(width);
        putat(line, 1, chartreportparts::rowlabel(i, titles.matnames));
        // Row matcount still prints but is kept out of the grade totals.
        if (i != matcount && chartreportparts::isrebarrow(i)) {
            auto& g = grades[static_cast<std::size_t>(materialgradegroup(i))];
            for (int c = 1; c <= 5; ++c) g[static_cast<std::size_t>(c)] += value(shipped, i, c);
        }
        const double rec = value(received, i, 5), shp = value(shipped, i, 5);
        putat(line, cellat(1, 1), cell(rec, tons));
        putat(line, cellat(1, 2), cell(shp, tons));
        putat(line, cellat(1, 3), cell(rec - shp, tons));
        for (int b = 2; b <= 4; ++b)
            putat(line, cellat(b, 2), cell(value(shipped, i, categories[static_cast<std::size_t>(b - 1)]), tons));
        page.row(line);
    }
    page.gap();
    // Indexed by grade group. The empty words stand at numbers that materialgradegroup does not
    // return, so no line prints with them.
    static constexpr std::array<const char*, 11> words = {"", "40", "60", "", "706", "75", "", "", "", "", "Other"};
    for (int g = 1; g <= 10; ++g) {
        const auto& w = grades[static_cast<std::size_t>(g)];
        if (w[5] == 0) continue;
        std::string line = blankline(width);
        putat(line, 1, std::string("Gr Tot ") + words[static_cast<std::size_t>(g)]);
        // Grade totals hold shipped weight only, so they go in the middle cell, below the shipped
        // figures of the rows above.
        for (int b = 1; b <= 4; ++b)
            putat(line, cellat(b, 2), cell(w[static_cast<std::size_t>(categories[static_cast<std::size_t>(b - 1)])], tons));
        page.row(line);
    }
    return out.bytes();
}

std::string estvsprod(std::string_view portion, totals_chart& estimate, totals_chart& production, bool tons,
                      const chart_titles& titles, bool sac, const std::vector<std::string>& sacnames) {
    // Category 4 has no block of its own, so its figures are added to straight, category 1.
    // Clearing it afterwards keeps a second call on the same charts from adding them twice. The
    // caller's charts are changed.
    for (totals_chart* chart : {&estimate, &production}) {
        for (int i = 1; i <= chart->materials(); ++i)
            for (int m = 1; m <= 3; ++m)
                for (int s = 1; s <= 2; ++s)
                    for (int g = 1; g <= chart->coatings(); ++g) {
                        (*chart)(i, 1, m, s, g) += (*chart)(i, 4, m, s, g);
                        (*chart)(i, 4, m, s, g) = 0;
                    }
    }
    const bool shippedonly = sametext(portion, "S"), unshippedonly = sametext(portion, "U");
    textreport out;
    pager page(out, titles, sac ? "SAC CODE" : "SIZE", true);
    // SAC rows run to the end of the production chart, whose last row is labelled as the totals;
    // size rows follow the material table.
    const int last = sac ? production.materials() : matcount;
    const auto at = [](const totals_chart& chart, int i, int c, int m, int s) {
        return i <= chart.materials() ? chart(i, c, m, s, 1) : 0.0;
    };
    for (int i = 1; i <= last; ++i) {
        // An estimate counts here by pieces alone, production by pieces plus weight, so production
        // with weight but no pieces still prints. The test ignores the portion, so a row can print
        // with a production figure of 0 when only shipped weight is asked for.
        if (at(estimate, i, 5, 1, 1) == 0 && at(production, i, 5, 1, 1) + at(production, i, 5, 2, 1) == 0) continue;
        std::string label;
        if (sac) {
            // A SAC row beyond the list of names prints with an empty label.
            label = i == last ? std::string("TOTALS")
                              : i < static_cast<int>(sacnames.size()) ? sacnames[static_cast<std::size_t>(i)] : "";
        } else {
            label = chartreportparts::rowlabel(i, titles.matnames);
        }
        std::string line = blankline(width);
        putat(line, 1, label);
        for (int b = 1; b <= 4; ++b) {
            const int c = categories[static_cast<std::size_t>(b - 1)];
            const double est = at(estimate, i, c, 2, 1);
            // Set 1 holds all production and set 2 the shipped part. With 1000 produced and 400
            // shipped, "S" gives 400, "U" gives 600 and any other portion 1000; against an
            // estimate of 1500 the differences are 1100, 900 and 500.
            double prod = at(production, i, c, 2, 1);
            if (shippedonly) prod = at(production, i, c, 2, 2);
            if (unshippedonly) prod -= at(production, i, c, 2, 2);
            putat(line, cellat(b, 1), cell(est, tons));
            putat(line, cellat(b, 2), cell(prod, tons));
            putat(line, cellat(b, 3), cell(est - prod, tons));
        }
        page.row(line);
    }
    return out.bytes();
}

} // namespace chartcompare

// Builds the text without writing a file. Both charts come back with their soft metric rows
// merged, so copy them first if the unmerged figures are still needed.
std::string recdvsshippedcharttext(totals_chart& received, totals_chart& shipped, bool tons,
                                   const chart_titles& titles) {
    return chartcompare::recdvsshipped(received, shipped, tons, titles);
}

bool recdvsshippedchart(totals_chart& received, totals_chart& shipped, bool tons, const chart_titles& titles) {
    return chartcompare::save(recdvsshippedcharttext(received, shipped, tons, titles));
}

std::string estvsprodcharttext(std::string_view portion, totals_chart& estimate, totals_chart& production,
                               bool tons, const chart_titles& titles, bool sac,
                               const std::vector<std::string>& sacnames) {
    return chartcompare::estvsprod(portion, estimate, production, tons, titles, sac, sacnames);
}

// Returns whether the temporary report could be written. The charts are changed even when that
// fails, because the text is built first.
bool estvsprodchart(std::string_view portion, totals_chart& estimate, totals_chart& production, bool tons,
                    const chart_titles& titles, bool sac, const std::vector<std::string>& sacnames) {
    return chartcompare::save(estvsprodcharttext(portion, estimate, production, tons, titles, sac, sacnames));
}

} // namespace tlv
