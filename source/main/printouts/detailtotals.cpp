// The totals of a detailing printout: questions, chart filling, the totals page, the chart of
// the sheets and the weight summary page.
#include "printouts/detailtotals.h"

#include "common/altsize.h"
#include "common/barsize.h"
#include "common/coating.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/sizetable.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "platform/printdoc.h"
#include "printouts/detailblocks.h"
#include "printouts/detailtexts.h"
#include "printouts/dettext.h"
#include "printouts/printoutstate.h"
#include "printouts/printouttests.h"
#include "records/jobline.h"
#include "records/matline.h"
#include "weights/summarylines.h"
#include "weights/totalsengine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace tlv {

namespace detailtotals_detail {

// Fills the totals chart from the run's printed lines and draws it on the list's own page, on a
// totals page or as a weight summary page. detailchartchoices must run before the list prints,
// because it settles the coating breakout and the page-one chart; detailtotalspage then fills the
// chart afresh and picks the layout. Drawing walks down in r.chartline, two lines a row, and a
// full page goes through chartroom, which repeats the headings. Chart cells are read as (material,
// class, 1 pieces or 2 weight, 1, coating slot): class 5 is the total, 1 straight, 2 heavy bent, 3
// light bent, and the last material is the totals row.
constexpr double twipspertenth = 144;

// One column of a chart: heading, heading centre, the two value ends, the class it reads.
struct chartcolumn {
    const char* heading;
    // Positions in tenths of an inch. The two ends are right edges: the figures are printed
    // right-aligned, so that their last digits line up down the column.
    double centre, firstend, secondend;
    // The class index into the chart. sheetcell picks its class from the column's position
    // instead, so on the sheet chart this field does not steer what is printed.
    int category;
    // False for a column that has a heading and no figures, such as REMARKS; the value loops skip
    // it.
    bool values;
};

double chartoffset(const detailing_run& r) { return r.sheetoffset(); }

// The text, box and separators of a row must share one whole line, so the sum is rounded once here
// and the result is handed to all of them.
double wholeline(double chartline, double bodytop) { return round_half_even(chartline + bodytop); }

double rounded(double v) { return round_half_even(v); }

// The five-column cut sheet chart, in which stock bars are split off from the straight ones.
// accumulatetotalschart fills stockchart under the same two conditions, so the two tests must stay
// alike.
bool stocklayout(const detailing_run& r) { return r.kind == detailkind::cutsheet && cfg.parmline595; }
// A variant of the stock layout, never on its own: the columns after TOTAL show shares of the
// weight in place of piece counts.
bool percentlayout(const detailing_run& r) { return stocklayout(r) && cfg.parmline596; }

// The text centred on a centre (tenths): half its printed width comes off the centre.
void centredtext(const std::string& text, double centre, double y) {
    dettextat("", 0, y, false); // sets the run font, so that the width is measured in it
    const double width = printtarget().textwidth(text) / twipspertenth;
    dettextat(text, centre - width / 2, y, false);
}

// A zero cell, or a share that `dropone` suppresses, comes back from chartcelltext as an empty
// text and leaves the cell blank.
void printvalue(double value, double end, double y, bool dropone) {
    const std::string t = chartcelltext(value, dropone);
    if (!t.empty()) dettextat(t, end, y, true);
}

// The separators of a totals row after its box (drawn by the row box of the run).
void totalsframe(detailing_run& r, double line, double x1, double x2) {
    r.drawrowbox(line, x1, x2, false);
    const double y = line * 180, top = y - 90, bottom = y + 270;
    const double s = r.sheetoffset();
    std::vector<double> xs;
    if (r.portraitlayout && !r.sheetkind()) {
        xs = {20, 34, 48, 62};
    } else {
        // The separators follow the column widths of sheetcolumns: 23 tenths for a normal column,
        // 17 for the four columns after TOTAL in the stock layout. A change to one needs the same
        // change in the other.
        xs = {s + 13, s + 36};
        if (stocklayout(r))
            xs.insert(xs.end(), {s + 53, s + 70, s + 87});
        else
            xs.insert(xs.end(), {s + 59, s + 82});
        // The fifth separator closes the HEAVY BENT column, 13 + 4 * 23 = 105, and opens REMARKS
        // on the two kinds that have it.
        if (r.kind == detailkind::sheet11x17 || r.kind == detailkind::sheet85x14) xs.push_back(s + 105);
    }
    for (double x : xs) r.detvline(x, top, bottom);
}

// The row label of a material of a chart; `smooth` adds the alternate-size form.
std::string materiallabel(const detailing_run& r, int m, bool smooth, bool rebarword) {
    const matline& mat = mattable[static_cast<std::size_t>(m)];
    const std::string mat6 = trimvalue(mat.mat6.str());
    std::string size, name, grade;
    sizenamegrade(mat6, r.call.grade, size, name, grade);
    // Material outside category R goes out under its plain name, past the size rules below and
    // past detailsizeforprint.
    if (trimvalue(mat.category.str()) != "R") return name;
    std::string label;
    // The order of the tests matters: an alternate size on a smooth chart is named SMOOTH even
    // where the REBAR or the grade form would also apply. weightsummarypage looks for the word
    // REBAR in the finished label to align it.
    if (smooth && isaltsize(mat6))
        label = size + "  SMOOTH";
    else if (rebarword && !isblank(currelline.grade.str()))
        label = sizelabel(size) + "   REBAR";
    else if (ucase(name).find('G') != std::string::npos)
        label = sizelabel(size) + " Gr " + grade;
    else
        label = name;
    return detailsizeforprint(label, mat6);
}

// The coating slots of a material's rows: slot 1, or 2..12 with the breakout below the totals.
std::pair<int, int> chartslots(const totals_chart& chart, bool breakout, int m) {
    // With the breakout a material is read from slots 2 to 12, while the totals row still reads
    // slot 1, which gathers the coatings. A chart with fewer than 12 slots falls back to slot 1
    // for every row.
    if (breakout && chart.coatings() >= 12 && m < chart.materials()) return {2, 12};
    return {1, 1};
}

template <class Headings> bool chartroom(detailing_run& r, double extra, Headings headings);

// Under a totals chart: the longest bar, the widest arc, and each line whose length could not
// be worked out, named.
void chartsummarylines(detailing_run& r) {
    const double x = r.sheetkind() ? r.sheetoffset() + 1 : 1;
    r.chartline += 3;
    dettextat(longbarsummary(r.printlines, detopts.detimperiallengths, detopts.detimperialsizes,
                             trimvalue(curjobline.Jobnumber.str()), false),
              x, wholeline(r.chartline, r.bodytop), false);
    r.chartline += 2;
    dettextat(widestandarcsummary(r.printlines, detopts.detimperialsizes && app.metricmode), x,
              wholeline(r.chartline, r.bodytop), false);
    // Element 0 of printlines is not a line of the list, so the loop starts at 1, as the line
    // count in detailchartchoices also assumes.
    for (std::size_t i = 1; i < r.printlines.size(); ++i) {
        if (!isunworkedline(r.printlines[i])) continue;
        chartroom(r, 0, [] {});
        r.chartline += 2;
        dettextat(unworkednote(r.printlines[i]), x, wholeline(r.chartline, r.bodytop), false);
    }
}

// A chart that reaches the bottom of the paper goes on to a new page under its heading rows.
// True when a new page was started.
template <class Headings> bool chartroom(detailing_run& r, double extra, Headings headings) {
    // A chart on the list's own page was measured beforehand by detailchartchoices and must not
    // break the page.
    if (r.totalsonpageone) return false;
    if (wholeline(r.chartline + 2 + extra, r.bodytop) <= r.pagelastline) return false;
    // The footer of a totals page is the closing one: no sheet weights, the totals page's number.
    if (r.sheetkind()) {
        r.finalsheet = true;
        detailingprintoutlinks().sheetfooter(r);
        r.finalsheet = false;
    }
    r.pageopen = true;
    r.endpage();
    r.pageheading();
    r.chartline = 0;
    headings();
    return true;
}

// --- the sheet chart --------------------------------------------------------------------------

std::vector<chartcolumn> sheetcolumns(const detailing_run& r) {
    const double s = r.sheetoffset();
    if (stocklayout(r)) {
        std::vector<chartcolumn> c{{"TOTAL", 24.5, 20, 32, 5, true}};
        const char* heads[] = {"STRAIGHT", "LIGHT BENT", "HEAVY BENT", "STOCK"};
        const int cats[] = {1, 3, 2, 5};
        // Column k spans 17 tenths after the 23 of TOTAL. For k = 2 the centre is 19 + 1.5 * 17 =
        // 44.5 and the ends are 40 and 52, between the separators at 36 and 53.
        for (int k = 2; k <= 5; ++k)
            c.push_back({heads[k - 2], 19 + (k - 0.5) * 17, 23.0 + (k - 1) * 17, 35.0 + (k - 1) * 17, cats[k - 2], true});
        // The stock columns are laid out from 0 and moved by the sheet offset here; the other
        // layout has the offset in each position already.
        for (chartcolumn& col : c) col.centre += s, col.firstend += s, col.secondend += s;
        return c;
    }
    const char* heads[] = {"TOTAL", "STRAIGHT", "LIGHT BENT", "HEAVY BENT"};
    const int cats[] = {5, 1, 3, 2};
    std::vector<chartcolumn> c;
    // For k = 2 the centre is 47.5 and the ends are 43 and 55 from the offset, between the
    // separators at 36 and 59.
    for (int k = 1; k <= 4; ++k)
        c.push_back({heads[k - 1], s + 13 + (k - 0.5) * 23, s + 20.0 + (k - 1) * 23, s + 32.0 + (k - 1) * 23, cats[k - 1], true});
    if (r.kind == detailkind::sheet11x17 || r.kind == detailkind::sheet85x14)
        c.push_back({"REMARKS", s + 116.5, 0, 0, 0, false});
    return c;
}

// Draws two rows, the column names and then the units, and leaves chartline on the second, which
// eachchartrow steps on from.
void sheetchartheadings(detailing_run& r, const std::vector<chartcolumn>& cols) {
    double y = wholeline(r.chartline, r.bodytop);
    for (const chartcolumn& c : cols) centredtext(c.heading, c.centre, y);
    totalsframe(r, y, 0, r.rightedge);
    r.chartline += 2;
    y = wholeline(r.chartline, r.bodytop);
    dettextat("SIZE", r.sheetoffset() + 1, y, false);
    const bool stock = stocklayout(r), percent = percentlayout(r);
    for (std::size_t k = 0; k < cols.size(); ++k) {
        if (!cols[k].values) continue;
        // In the percent layout TOTAL keeps its piece count, so its heading stays QTY while the
        // other columns get the per cent sign.
        dettextat(percent && k > 0 ? "%" : stock ? "QTY" : "PIECES", cols[k].firstend, y, true);
        dettextat("WEIGHT", cols[k].secondend, y, true);
    }
    totalsframe(r, y, 0, r.rightedge);
}

// The first and second value of a sheet-chart cell.
std::pair<double, double> sheetcell(const detailing_run& r, int m, int s, std::size_t col) {
    const totals_chart& w = r.weightchart;
    const totals_chart& st = r.stockchart;
    const bool stock = stocklayout(r), percent = percentlayout(r);
    // A stock chart that is empty or smaller than the weight chart reads as 0, instead of being
    // indexed outside its size.
    const bool stockready = st.materials() >= m && st.coatings() >= s;
    const auto sp = [&](int c) { return stockready ? st(m, c, 1, 1, s) : 0.0; };
    const auto sw = [&](int c) { return stockready ? st(m, c, 2, 1, s) : 0.0; };
    const double wf = r.weightfactor;
    // Shares are worked out from the unscaled weights: the weight factor would cancel out of part
    // over whole.
    const double W = w(m, 5, 2, 1, s);
    // Negative cells mean shares; a negative count or weight (credit lines) prints nothing.
    const auto plain = [](double v) { return std::max(0.0, v); };
    if (col == 0) return {plain(rounded(w(m, 5, 1, 1, s))), plain(rounded(w(m, 5, 2, 1, s) * wf))};
    double count = 0, weight = 0, sharepart = 0;
    // Column numbers follow the order in sheetcolumns, light bent (3) before heavy bent (2).
    // Reordering the columns there without this line would put figures under the wrong heading.
    const int category = stock ? (col == 1 ? 1 : col == 2 ? 3 : col == 3 ? 2 : 5) : (col == 1 ? 1 : col == 2 ? 3 : 2);
    // Stock bars come off the straight column because they have their own: of 100 straight pieces
    // with 30 in the stock chart's straight class, 70 count here.
    if (stock && col == 1) {
        count = rounded(w(m, 1, 1, 1, s) - sp(1));
        weight = rounded((w(m, 1, 2, 1, s) - sw(1)) * wf);
        sharepart = w(m, 1, 2, 1, s) - sw(1);
    } else if (stock && col == 4) {
        count = rounded(sp(5));
        weight = rounded(sw(5) * wf);
        sharepart = sw(5);
    } else {
        count = rounded(w(m, category, 1, 1, s));
        weight = rounded(w(m, category, 2, 1, s) * wf);
        sharepart = w(m, category, 2, 1, s);
    }
    weight = plain(weight);
    if (!percent) return {plain(count), weight};
    if (count < 0) return {std::abs(count), weight};
    // No pieces means an empty share cell, whatever the weight is.
    if (count == 0) return {0, weight};
    double share = 0;
    if (col == 4) {
        share = W > 0 ? chartshare(sharepart, W) : 0;
    } else if (col == 1 && W <= 0) {
        // A row without weight cannot be shared out by weight, so the straight column falls back
        // to its share of the pieces.
        const double p5 = w(m, 5, 1, 1, s);
        share = p5 > 0 ? chartshare(w(m, 1, 1, 1, s), p5) : 0;
    } else {
        share = W > 0 ? chartshare(sharepart, W) : 0;
        // A class with pieces but less than 0.05 per cent of the weight rounds to 0 and would look
        // empty, so it is raised to 0.1 per cent. Under custswitch52 chartcelltext blanks that
        // value again.
        if (share == 0) share = -1;
    }
    if (app.custswitch52 && m == w.materials()) {
        // accumulatetotalschart took weight out of class 1 of the totals row but left class 5
        // alone, so under this switch the shares of that row are taken of the sum of the classes
        // and not of W.
        double sum = 0;
        for (int c = 1; c <= 4; ++c) sum += w(m, c, 2, 1, s);
        if (sum > 0) {
            share = chartshare(sharepart, sum);
            if (share == 0) share = -1;
        } else {
            share = 0; // no weight to share out: the cell stays empty
        }
    }
    return {share, weight};
}

// Each drawn row of a totals chart, in order: every material's coating slots that hold
// pieces, then the totals row two lines lower, each with room made (the headings again on a
// new page), its line taken and its frame drawn; `row` prints the label and the values.
template <class Headings, class Row>
void eachchartrow(detailing_run& r, bool smoothlabel, double x, Headings headings, Row row) {
    // The slots and the pieces test here must match countchartentries, which reserves the room for
    // a chart on the list's page.
    const totals_chart& w = r.weightchart;
    const int M = w.materials();
    for (int m = 1; m <= M; ++m) {
        const auto [from, to] = chartslots(w, r.coatingbreakout, m);
        for (int s = from; s <= to && s <= w.coatings(); ++s) {
            // A row is drawn when its total piece count is above zero; weight alone does not bring
            // it out.
            if (!(w(m, 5, 1, 1, s) > 0)) continue;
            // Room is asked for before chartline moves, and with 2 lines extra for the totals row,
            // which takes a second step below.
            chartroom(r, m == M ? 2 : 0, headings);
            r.pageopen = true;
            r.chartline += 2;
            std::string label;
            if (m == M) {
                r.chartline += 2;
                label = "Total";
            } else {
                label = materiallabel(r, m, smoothlabel, false);
                // Under the breakout one size can fill several rows, and the coating code of the
                // slot tells them apart.
                if (r.coatingbreakout) label += coatingcodeofindex(static_cast<std::int16_t>(s));
            }
            const double y = wholeline(r.chartline, r.bodytop);
            totalsframe(r, y, 0, r.rightedge);
            dettextat(label, x, y, false);
            row(m, s, y);
        }
    }
}

} // namespace detailtotals_detail

std::string chartcelltext(double value, bool dropone) {
    if (value == 0) return "";
    if (value < 0) {
        // The exact value -1 is 0.1 per cent, the floor that sheetcell gives to tiny shares.
        if (dropone && value == -1) return "";
        // Tenths of a per cent: a point before the last digit, no leading zero, 7 characters.
        std::string t = numbertowidth(-value, 7);
        t.insert(t.size() - 1, ".");
        // The point makes the text one character too long: 123 padded to 7 becomes 8 with the
        // point, and dropping a leading blank brings it back. A figure that fills the width has no
        // blank to lose and keeps its digits.
        if (t.size() > 7 && t.front() == ' ') t.erase(0, 1);
        return t;
    }
    return numbertowidth(value, 7);
}

// Rounds to the nearest tenth by adding half of one before the floor: 2 of 3 gives 0.66717 * 1000,
// floor 667, so -667, which prints as 66.7. A whole of zero or less gives 0, an empty cell.
double chartshare(double part, double whole) {
    if (!(whole > 0)) return 0;
    return -std::floor((part / whole + 0.0005) * 1000);
}

std::string totalspagetitle(const std::string& placementlisttitle, const std::string& unittext) {
    if (isblank(placementlisttitle)) return "** SHIPPING LIST TOTALS PAGE " + unittext + " **";
    return "** " + trimvalue(placementlisttitle) + " TOTALS PAGE" + unittext + " **";
}

// Counted in row steps of two lines. The totals row counts 2 because it is set two lines lower, so
// four sizes and the total make 6.
std::int32_t countchartentries(const totals_chart& chart, bool breakout) {
    std::int32_t count = 0;
    const int M = chart.materials();
    for (int m = 1; m <= M; ++m) {
        const auto [from, to] = detailtotals_detail::chartslots(chart, breakout, m);
        for (int k = from; k <= to && k <= chart.coatings(); ++k)
            if (chart(m, 5, 1, 1, k) > 0) count += m == M ? 2 : 1;
    }
    return count;
}

// Starts from empty charts on each call, so the measuring call in detailchartchoices and the
// printing call in detailtotalspage do not add up.
void accumulatetotalschart(detailing_run& r) {
    chart_options options = currentchartoptions(false);
    // A line whose length could not be worked out is on the list: its bars are counted.
    options.countunworked = true;
    if (r.coatingbreakout) {
        // The estimating form with the bend-rule classes, no stock-length test, and the
        // totals broken out by twelve coating groups; nothing outside this call sees it.
        options.estimating = true;
        options.prodlines = true;
        options.nostockrule = true;
        options.twelvecoatings = true;
    }
    r.weightchart = totals_chart{};
    const chart_outcome a = totalschartfromlines(r.printlines, r.weightchart, options);
    if (!a.complete()) r.fail(a.message());
    if (cfg.parmline595 && r.kind == detailkind::cutsheet) {
        r.stockchart = totals_chart{};
        const chart_outcome b = totalschartrebar(r.printlines, r.stockchart, true, options);
        if (!b.error.empty()) r.fail(b.message());
    }
    // One customer's cut sheet leaves the straight weight of other materials out of the chart.
    if (!app.custswitch52 || !detailtotals_detail::percentlayout(r)) return;
    totals_chart& w = r.weightchart;
    const int M = w.materials();
    for (int m = 1; m < M; ++m) {
        if (trimvalue(mattable[static_cast<std::size_t>(m)].category.str()) == "R") continue;
        const auto [from, to] = detailtotals_detail::chartslots(w, r.coatingbreakout, m);
        for (int s = from; s <= to && s <= w.coatings(); ++s) {
            // A weight that rounds to nothing takes its piece count with it and leaves the totals
            // row as it is.
            const double v = round_half_even(w(m, 1, 2, 1, s));
            if (v == 0) {
                w(m, 1, 1, 1, s) = 0;
                continue;
            }
            // In a breakout the totals row prints slot 1, which gathers the coatings, so the
            // weight comes off there as well as off its own slot. Without the breakout s is 1 and
            // the next statement alone does it; running both would subtract twice.
            if (s >= 2) w(M, 1, 2, 1, 1) -= w(m, 1, 2, 1, s);
            w(M, 1, 2, 1, s) -= w(m, 1, 2, 1, s);
            // The pieces stay. With weight in the row and none in stock, sheetcell then gives the
            // share -1, which chartcelltext drops under this same switch, so the cell prints
            // empty.
            w(m, 1, 2, 1, s) = 0;
        }
    }
}

void detailchartchoices(detailing_run& r) {
    if (cfg.placingtotalsbreakout) {
        // The question is asked when at least one line carries a coating. The search skips element
        // 0, so printlines must hold at least that one.
        const auto coated = std::find_if(r.printlines.begin() + 1, r.printlines.end(),
                                         [](const barline& l) { return !isblank(l.ep.str()); });
        if (coated != r.printlines.end())
            r.coatingbreakout =
                msgbox("Break out the Totals Chart of this Placing List by Material (EP field),\r\n\r\nwhich will "
                       "print separate total lines per bar size for: black, epoxy, galvanized, etc ?",
                       vbYesNo, "Placing List Totals: Breakout by Material (EP field)?") == vbYes;
    }
    const auto lines = static_cast<std::int32_t>(r.printlines.size()) - 1;
    // In these cases no page-one question is put and nothing is measured, so detailtotalspage
    // decides the output by itself.
    if (lines > 20 || detopts.dettotalsonly || r.runhideweights || r.nototalspage || detopts.detlandscape ||
        r.kind == detailkind::bendingdetails || r.kind == detailkind::labellist || r.kind == detailkind::varybars ||
        cfg.parmline39 || !r.sheetkind())
        return;
    // This fill serves to count the rows. The breakout answer above has to come first, since it
    // changes how many there are.
    accumulatetotalschart(r);
    r.chartrows = countchartentries(r.weightchart, r.coatingbreakout);
    std::int32_t fitlimit = 0;
    // chartbottom is where the chart's block ends, and the added entries hold the heading rows and
    // the summary lines under the totals. The limit is in entries, list lines and chart rows
    // together.
    switch (r.kind) {
    case detailkind::cutsheet: r.chartbottom = r.pagelastline - 8, fitlimit = 20, r.chartrows += 3; break;
    case detailkind::sheet85x14: r.chartbottom = r.pagelastline - 12, fitlimit = 22, r.chartrows += 5; break;
    default: r.chartbottom = r.pagelastline - 4, fitlimit = 31, r.chartrows += 5; break;
    }
    // On an 11 x 17 sheet, 15 lines and 11 chart entries make 26, under 31, and fit; 20 lines with
    // the same chart make 31 and do not.
    r.chartfits = lines + r.chartrows < fitlimit;
    if (!r.chartfits) return;
    // The first letter of the setting answers for the user: Y puts the chart on the page, N does
    // not, and anything else asks, with No as the default button.
    const std::string answer = ucase(trimvalue(cfg.parmline611)).substr(0, 1);
    if (answer == "Y")
        r.totalsonpageone = true;
    else if (answer != "N")
        r.totalsonpageone =
            msgbox("For this particular Placement List, all barlines and totals can fit on one page.\r\n\r\n"
                   "Would you like to include the Totals Chart on the one page?\r\n\r\n",
                   vbYesNo | vbDefaultButton2, "Include the Totals Chart on page one?") == vbYes;
}

void detailtotalspage(detailing_run& r) {
    using namespace detailtotals_detail;
    if (r.nototalspage) return;
    accumulatetotalschart(r);
    // The sheet kinds leave here; the rest of the method lays out the totals page of a placement
    // list.
    if (r.sheetkind()) return sheettotalschart(r);
    const std::string unit = weightunitlabel(r.unitsconverted ? 1 : 0);
    r.listtitle = totalspagetitle(r.placementlisttitle, unit);
    r.pageheading();
    const bool portrait = r.portraitlayout;
    const double width = portrait ? 14 : 23, spacing = portrait ? 7 : 12, shift = portrait ? 5 : 0;
    const char* heads[] = {"TOTAL", "STRAIGHT", "LIGHT BENT", "HEAVY BENT"};
    const int cats[] = {5, 1, 3, 2};
    std::vector<chartcolumn> cols;
    for (int k = 1; k <= 4; ++k) {
        // For k = 2 the ends are 43 and 55 on a wide page and 39 and 46 in portrait, where the
        // columns are 14 tenths wide and the separators stand at 34 and 48.
        const double first = 20 + shift + (k - 1) * width;
        cols.push_back({heads[k - 1], (portrait ? 19.5 : 13) + (k - 0.5) * width, first, first + spacing, cats[k - 1], true});
    }
    const auto headings = [&] {
        double y = wholeline(r.chartline, r.bodytop);
        for (const chartcolumn& c : cols) centredtext(c.heading, c.centre, y);
        totalsframe(r, y, 0, r.rightedge);
        r.chartline += 2;
        y = wholeline(r.chartline, r.bodytop);
        dettextat("SIZE", 1, y, false);
        for (const chartcolumn& c : cols) {
            dettextat("Qty", c.firstend, y, true);
            dettextat("Weight", c.secondend, y, true);
        }
        totalsframe(r, y, 0, r.rightedge);
    };
    r.chartline = 0;
    headings();
    const totals_chart& w = r.weightchart;
    eachchartrow(r, true, 1, headings, [&](int m, int s, double y) {
        for (const chartcolumn& c : cols) {
            const double p = rounded(w(m, c.category, 1, 1, s));
            const double wt = rounded(w(m, c.category, 2, 1, s) * r.weightfactor);
            // A figure must be above zero to be printed: chartcelltext would take a negative one
            // for a share and put a point in it.
            if (p > 0) printvalue(p, c.firstend, y, false);
            if (wt > 0) printvalue(wt, c.secondend, y, false);
        }
    });
    chartsummarylines(r);
}

void sheettotalschart(detailing_run& r) {
    using namespace detailtotals_detail;
    // The weight summary page uses the chart that detailtotalspage has just filled, so the fill
    // has to come before this call.
    if (cfg.parmline39) return weightsummarypage(r);
    const std::vector<chartcolumn> cols = sheetcolumns(r);
    if (r.totalsonpageone) {
        // Counts back from the bottom, two lines an entry. On an 11 x 17 sheet with chartbottom 60
        // and four sizes, chartrows is 6 + 5 = 11 and the start is 38: headings at 38 and 40,
        // sizes at 42 to 48, the total at 52, summaries at 55 and 57.
        r.chartline = r.chartbottom - 2 * r.chartrows;
    } else {
        r.pageheading();
        r.chartline = 0;
    }
    const auto headings = [&] { sheetchartheadings(r, cols); };
    headings();
    const bool percent = percentlayout(r);
    eachchartrow(r, false, r.sheetoffset() + 1, headings, [&](int m, int s, double y) {
        for (std::size_t k = 0; k < cols.size(); ++k) {
            if (!cols[k].values) continue;
            const auto [first, second] = sheetcell(r, m, s, k);
            printvalue(first, cols[k].firstend, y, percent && app.custswitch52);
            printvalue(second, cols[k].secondend, y, false);
        }
    });
    if (cfg.parmline556) mtrmarks();
    chartsummarylines(r);
    r.finalsheet = true;
    detailingprintoutlinks().sheetfooter(r);
    r.finalsheet = false;
}

// The 60 and 420 names are swapped when the page shows the other system: "60" converted with
// imperial sizes gives "GRADE: 420", and "420" converted with metric sizes gives "GRADE: 60". The
// match is anywhere in the text; other grades, such as "75", pass through, and a blank one gives
// no text at all.
std::string weightsummarygrade(const std::string& grade, bool unitsconverted, bool imperialsizes) {
    const std::string g = trimvalue(grade);
    if (g.empty()) return "";
    if (unitsconverted) {
        if (g.find("60") != std::string::npos && imperialsizes) return "GRADE: 420";
        if (g.find("420") != std::string::npos && !imperialsizes) return "GRADE: 60";
    } else if (g.find("60") != std::string::npos && !imperialsizes) {
        return "GRADE: 420";
    }
    return "GRADE: " + g;
}

void weightsummarypage(detailing_run& r) {
    using namespace detailtotals_detail;
    r.pageheading();
    // A reference, not a copy: the merging of the bent classes below changes the run's own chart.
    totals_chart& w = r.weightchart;
    const int M = w.materials();
    // Bent bars are one class on this page: light bent joins heavy bent.
    if (w.coatings() >= 1)
        for (int m = 1; m <= M; ++m)
            for (int q = 1; q <= 2; ++q) {
                // The total in class 5 already holds both bent classes, so it is left alone. Slot
                // 1 is enough, as this page reads no other and shows no coating breakout.
                w(m, 2, q, 1, 1) += w(m, 3, q, 1, 1);
                // Clearing the light class keeps its figures from being counted twice if the page
                // is built again from the same chart.
                w(m, 3, q, 1, 1) = 0;
            }
    const bool metricjob = !app.imperialmode;
    // Conversion flips the system of the job: a metric job left as it is and an imperial job
    // converted both get the metric title.
    const std::string title = metricjob != r.unitsconverted ? "METRIC WEIGHT SUMMARY (KG)" : "IMPERIAL WEIGHT SUMMARY (LBS)";
    const std::vector<chartcolumn> cols{{"BENT", 24.5, 20, 32, 2, true},
                                        {"STRAIGHT", 47.5, 43, 55, 1, true},
                                        {"TOTAL", 70.5, 66, 78, 5, true},
                                        {"ITEM NUMBER", 93.5, 0, 0, 0, false}};
    // Three heading rows, title, column names and units, so chartline ends at 4 and the first size
    // goes on 6.
    const auto headings = [&] {
        double y = wholeline(r.chartline, r.bodytop);
        r.drawrowbox(y, 0, r.rightedge, false);
        dettextat(title, 38, y, false);
        r.chartline += 2;
        y = wholeline(r.chartline, r.bodytop);
        for (const chartcolumn& c : cols) centredtext(c.heading, c.centre, y);
        totalsframe(r, y, 0, r.rightedge);
        r.chartline += 2;
        y = wholeline(r.chartline, r.bodytop);
        dettextat("SIZE", 1, y, false);
        for (const chartcolumn& c : cols) {
            if (!c.values) continue;
            dettextat("PIECES", c.firstend, y, true);
            dettextat("WEIGHT", c.secondend, y, true);
        }
        const std::string grade = weightsummarygrade(currelline.grade.str(), r.unitsconverted, app.imperialsizes);
        if (!grade.empty()) dettextat(grade, 88, y, false);
        totalsframe(r, y, 0, r.rightedge);
    };
    r.chartline = 0;
    headings();
    // An empty chart has no slot 1 to read, hence the test on coatings.
    for (int m = 1; m <= M && w.coatings() >= 1; ++m) {
        if (!(w(m, 5, 1, 1, 1) > 0)) continue;
        chartroom(r, m == M ? 2 : 0, headings);
        r.pageopen = true;
        r.chartline += 2;
        std::string label;
        if (m == M) {
            r.chartline += 2;
            label = "Total";
        } else {
            label = materiallabel(r, m, true, true);
        }
        const double y = wholeline(r.chartline, r.bodytop);
        totalsframe(r, y, 0, r.rightedge);
        // Labels with REBAR end at a common edge, so that the word lines up under sizes of
        // different length; those in mm and the rest start at the left.
        if (label.find("REBAR") != std::string::npos && label.find("mm") == std::string::npos)
            dettextat(label, 10, y, true);
        else
            dettextat(label, 1, y, false);
        for (const chartcolumn& c : cols) {
            if (!c.values) continue;
            const double p = rounded(w(m, c.category, 1, 1, 1));
            const double wt = rounded(w(m, c.category, 2, 1, 1) * r.weightfactor);
            if (p > 0) printvalue(p, c.firstend, y, false);
            if (wt > 0) printvalue(wt, c.secondend, y, false);
        }
        if (m == M) continue;
        const std::string items = materialitemnumbers(m, r.unitsconverted);
        if (isblank(items)) continue;
        // Long item lists are made to fit: over 25 characters they go out in 9 point from 83, with
        // 21 to 25 they start at 83.5 in the run font, and shorter ones start at 88.
        if (items.size() > 25)
            printtextatlinecol(items, 83, y, false, false, false, 0, 9, false);
        else
            dettextat(items, items.size() > 20 ? 83.5 : 88, y, false);
    }
    r.finalsheet = true;
    detailingprintoutlinks().sheetfooter(r);
    r.finalsheet = false;
    mtrmarks();
    contractornotice();
    // The shipping record: date, colour code, area codes and counts in cells of 3.75 tenths.
    dettextat("DATE SHIPPED", 80, 55 - 2 * 1.2, false);
    r.drawrowbox(52, 93, r.rightedge, false);
    for (int line = 50; line <= 62; line += 2) {
        colourcodelabel(line, 0);
        if (line < 54) {
            r.drawrowbox(line, 0, 30, false);
            continue;
        }
        for (int i = 1; i <= 9; ++i) r.drawrowbox(line, 3.75 * (i - 1), 3.75 * i, false);
    }
}

} // namespace tlv
