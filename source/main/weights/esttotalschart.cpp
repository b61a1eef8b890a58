// The estimating totals chart: a chart block per structure and substructure group of an
// estimate, then the grand totals of the base bid.
#include "weights/chartreports.h"

#include "barlist/linevalues.h"
#include "common/barsize.h"
#include "common/fixedwidth.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/sizetable.h"
#include "common/sorting.h"
#include "common/text.h"
#include "common/valueutils.h"
#include "core/state.h"
#include "records/matline.h"
#include "weights/chartmath.h"
#include "weights/chartreportparts.h"
#include "weights/linegroups.h"
#include "weights/reportfile.h"
#include "weights/totalsengine.h"

#include <array>

namespace tlv {

namespace esttotalschartparts {

struct column {
    const char* heading;
    int category;
};
constexpr std::array<column, 5> columns = {{{"--   TOTAL      --", 5},
                                            {"--   STRAIGHT   --", 1},
                                            {"--   LIGHT BENT --", 3},
                                            {"--   HEAVY BENT --", 2},
                                            {"--  STOCK/MILL  --", 4}}};

std::string rowlabel(int i, int coating) {
    if (i == matcount) return "Total";
    std::string size, name, grade;
    sizenamegrade(mattable[static_cast<std::size_t>(i)].mat6.str(), "", size, name, grade);
    std::string label = chartreportparts::isrebarrow(i) && ucase(name).find('G') != std::string::npos
                            ? sizelabel(size) + " Gr " + grade
                            : name;
    if (coating == 3) label += " EP";
    if (coating == 4) label += " GA";
    return label;
}

// The sheets and square feet of mesh, the linear feet of a foot material or the bags of a bag
// material, written over the row from its column.
void summary(std::string& line, const totals_chart& chart, int i, int g) {
    const matline& m = mattable[static_cast<std::size_t>(i)];
    const double p = chart(i, 5, 1, 1, g);
    const double f = chart(i, 5, 3, 1, g);
    if (materialkind(static_cast<int16_t>(i)) == 2) {
        const double s = meshsqftforqty(static_cast<int16_t>(i), p);
        if (s != 0) {
            const bool sheets = !ucase(m.mat6.str()).empty() && ucase(m.mat6.str())[0] == 'S';
            putat(line, 65,
                  trimvalue(formatnumbertext(numtext(p), "#####.0")) + (sheets ? " Sheets, " : " Rolls, ") +
                      trimvalue(formatnumbertext(numtext(s), "#########")) + " SqFt.");
        }
        return;
    }
    if (sametext(m.wtfactor.str(), "F") && f != 0)
        putat(line, 62, rightaligned(formatnumbertext(numtext(f), "#####.#"), 8) + " LnFt.");
    if (sametext(m.wtfactor.str(), "B") && p != 0) {
        const auto packs = materialpackcount(static_cast<std::int32_t>(round_half_even(p)), i);
        putat(line, 62, rightaligned(formatnumbertext(std::to_string(packs), "#######"), 8) + " Bags");
    }
}

void chartblock(textreport& out, const totals_chart& chart, std::string_view parent, std::string_view title,
                std::int32_t notcomputed) {
    const std::string unit = chartreportparts::unittext(false);
    const std::size_t count = app.estimatingmode ? 5 : 4;
    const std::size_t width = app.estimatingmode ? 112 : 92;
    if (!isblank(parent) && !sametext(parent, title)) out.line(parent);
    out.line(title);
    if (notcomputed > 0) out.line(chartreportparts::notcomputedtext(notcomputed));
    std::string one = blankline(width), two = blankline(width);
    putat(two, 1, "SIZE");
    for (std::size_t j = 0; j < count; ++j) {
        putat(one, 20 * static_cast<int>(j) + 14, columns[j].heading);
        putat(two, 20 * static_cast<int>(j) + 15, "    Qty");
        putat(two, 20 * static_cast<int>(j) + 25, "    " + unit);
    }
    out.line(one);
    out.line(two);
    for (int i = 1; i <= matcount && i <= chart.materials(); ++i) {
        const std::vector<int> coatings = i == matcount ? std::vector<int>{1} : std::vector<int>{2, 3, 4};
        for (const int g : coatings) {
            if (g > chart.coatings() || chart(i, 5, 1, 1, g) == 0) continue;
            std::string line = blankline(width);
            putat(line, 1, rowlabel(i, g));
            const bool mesh = materialkind(static_cast<int16_t>(i)) == 2;
            for (std::size_t j = 0; j < count; ++j) {
                const int c = columns[j].category;
                double pieces = chart(i, c, 1, 1, g);
                if (mesh) pieces = roundup(pieces);
                putat(line, 20 * static_cast<int>(j) + 15, chartreportparts::wholecell(pieces));
                putat(line, 20 * static_cast<int>(j) + 25, chartreportparts::weightwholecell(chart(i, c, 2, 1, g)));
                if (j == 2 && i != matcount) summary(line, chart, i, g);
            }
            out.blank();
            out.line(line);
        }
    }
}

std::int32_t uncounted(const chart_outcome& outcome) { return outcome.notexpanded + outcome.incomplete; }

} // namespace esttotalschartparts

std::string estimatingtotalscharttext(const std::vector<barline>& lines) {
    namespace parts = esttotalschartparts;
    std::vector<barline> work = lines;
    if (work.empty()) work.resize(1);
    textreport out;
    const chart_options options = currentchartoptions(true);
    const auto block = [&](std::int32_t a, std::int32_t b, const std::string& parent) {
        totals_chart chart;
        const chart_outcome outcome = totalschartaccumulate(a, b, work, chart, options);
        std::string title = trimvalue(work[static_cast<std::size_t>(a)].structure.str());
        std::string ad = ucase(trimvalue(work[static_cast<std::size_t>(a)].adde.str()));
        if (ad.size() > 1 && ad[0] == 'A') ad = "ADD " + ad.substr(1);
        if (ad.size() > 1 && ad[0] == 'D') ad = "DED " + ad.substr(1);
        if (!isblank(ad)) title = ad + "> " + title;
        parts::chartblock(out, chart, parent, title, parts::uncounted(outcome));
        out.blank();
        out.blank();
        out.blank();
    };
    const line_groups groups = groupbystructure(work);
    for (std::int32_t n = 1; n <= groups.count; ++n) {
        const linegroup group = groups.groups[static_cast<std::size_t>(n)];
        const std::string parent = trimvalue(work[static_cast<std::size_t>(group.start)].structure.str());
        block(group.start, group.end, parent);
        std::int32_t subcount = 0;
        std::vector<linegroup> subs;
        sortlinegroup(work, group.start, group.end, subcount, subs);
        for (std::int32_t k = 1; k <= subcount; ++k) {
            const linegroup sub = subs[static_cast<std::size_t>(k)];
            if (sub.start > 0 && sub.end > 0) block(sub.start, sub.end, parent);
        }
    }
    totals_chart base, adds, deducts;
    group_counts counts{};
    const chart_outcome outcome = totalschartaddsdeducts(work, base, adds, deducts, counts, options);
    parts::chartblock(out, base, "", "GRAND TOTALS", parts::uncounted(outcome));
    return out.bytes();
}

bool estimatingtotalschart(const std::vector<barline>& lines) {
    textreport out;
    out.text(estimatingtotalscharttext(lines));
    return writetempreport(out);
}

} // namespace tlv
