// The totals chart step, the only-totals page, the weight chart and the copy loop.
#include "printouts/printpass.h"

#include "barlist/linecategories.h"
#include "common/barsize.h"
#include "common/materials.h"
#include "common/number.h"
#include "common/numbers.h"
#include "common/text.h"
#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "printouts/barlistnumbers.h"
#include "printouts/listprims.h"
#include "printouts/printoutstate.h"
#include "printouts/printouttests.h"
#include "printouts/printsession.h"
#include "printouts/scrapallowance.h"
#include "records/matline.h"
#include "weights/lineweight.h"
#include "weights/totalsengine.h"

#include <string>

namespace tlv {

namespace {

// Carries a bar list's lines through the closing steps of its printout. The totals chart step
// fills run.totalschart, which the weight summary and the weight chart build on, so it has to run
// before either of them. The weight chart itself passes through run.weightchart: weightchartdata
// fills it and weightchartpage draws it. The copy loop draws the body first and then runs the
// totals step for that copy, unless a schedule or the unit price list is printed. The page
// heading, the list body and the weight summary are reached through the links of
// barlistprintoutlinks.
bool style125() { return cfg.barliststyle == 1 || cfg.barliststyle == 2 || cfg.barliststyle == 5; }

// These three printouts share the list body but take no bar-list number as drawing number and end
// without totals, weight summary and last page number.
bool schedulesorunitprice() { return printdotschedule || printbendschedule || printunitprice; }

struct weightchartrow {
    const char* label;
    const char* description;
};
// The index is the slot of run.weightchart the row shows, so the order here and the slots filled
// by weightchartdata must stay in step. Row 0 is a blank filler.
constexpr weightchartrow weightchartrows[8] = {
    {"", ""},
    {"WZ34", "#3 & #4 Stock (20' & 40')"},
    {"WZ34F", "#3 & #4 Fabricated"},
    {"WZ56", "#5 & #6 Stock (20', 40' & 60')"},
    {"WZ56F", "#5 & #6 Fabricated"},
    {"WZ711", "#7 thru #11 Stock (40' & 60')"},
    {"WZ711F", "#7 thru #11 Fabricated"},
    {"TOTALS", "TOTALS"},
};

// The weight chart's group of a bar number: 1 for #3 and #4, 3 for #5 and #6, 5 for #7 to #11,
// 0 for any other.
int weightgroup(int n) {
    // The result is also the chart slot of the group's stock weight, and the fabricated weight
    // goes in the slot after it: #5 gives 3, so its weights are in slots 3 and 4.
    if (n == 3 || n == 4) return 1;
    if (n == 5 || n == 6) return 3;
    if (n >= 7 && n <= 11) return 5;
    return 0;
}

// The stock lengths of a group, in quarter inches: 20', 40' and 60' are 960, 1920 and 2880.
bool stocklength(int group, std::int32_t taglen) {
    // The match is exact: a tag length of 961 is not stock, and 2880 (60') is stock for #5 and
    // larger but not for #3 and #4.
    switch (group) {
    case 1: return taglen == 960 || taglen == 1920;
    case 3: return taglen == 960 || taglen == 1920 || taglen == 2880;
    case 5: return taglen == 1920 || taglen == 2880;
    default: return false;
    }
}

} // namespace

chart_options barlistchartoptions(bool coatingsplit) {
    chart_options o = currentchartoptions(false);
    // A line whose length could not be worked out is on the list: its bars are counted.
    o.countunworked = true;
    // The weights in the printed unit, each line whole, as its row prints it.
    o.kilograms = printweightskg();
    if (cfg.sitecode101 || (style125() && cfg.parmline380)) {
        o.estimating = true;
        o.prodlines = true;
        o.nostockrule = true;
        o.twelvecoatings = coatingsplit;
    }
    return o;
}

void totalschartstep(barlistprintrun& run) {
    run.totalschart = totals_chart();
    // Site 101 takes the same estimating rules in barlistchartoptions, but without the twelve
    // coating columns.
    run.coatingsplit = style125() && cfg.parmline380 && !cfg.sitecode101;
    const chart_outcome outcome = totalschartfromlines(run.worklist, run.totalschart, barlistchartoptions(run.coatingsplit));
    // Thrown before the scrap allowance and before the summary, so no totals are printed from a
    // partly filled chart.
    if (!outcome.complete()) throw printout_failure(outcome.message());
    scrappersizeprint(run.totalschart);
}

void onlytotalspage(barlistprintrun& run) {
    barlistprintout_links& links = barlistprintoutlinks();
    // The question comes last in the condition, so the user is asked just when the settings allow
    // the page.
    const bool morvane =
        !cfg.sitecode101 && cfg.parmline91 == 1 &&
        msgbox("Morvane Totals Page ?", vbYesNo | vbQuestion, "Special Totals Page") == vbYes;
    totalschartstep(run);
    if (morvane) {
        weightchartdata(run);
        weightchartpage(run);
    } else {
        links.printweightsummary(run);
    }
}

// Works by difference: stock weight is summed from the lines, the whole weight of a size comes
// from run.totalschart, and fabricated is what remains. With 400 of stock #5 in a total of 1000,
// slot 3 holds 400, slot 4 first 1000 and then 600, and the sum in slot 7 is 1000.
void weightchartdata(barlistprintrun& run) {
    std::array<double, 8>& chart = run.weightchart;
    chart.fill(0);
    for (std::size_t k = 1; k < run.worklist.size(); ++k) {
        barline& line = run.worklist[k];
        // A bent bar counts as fabricated even at a stock length, so it is left out here and stays
        // in the remainder.
        if (!rebarsizeonline(line) || isbentline(line)) continue;
        const int group = weightgroup(sizenumberfromtext(line.szgr.str()));
        if (group > 0 && stocklength(group, line.taglen)) chart[static_cast<std::size_t>(group)] += lineweightmarkup(line);
    }
    const totals_chart& totals = run.totalschart;
    // Stops before matcount, whose row holds the totals of all materials and would count the
    // weight twice.
    for (int k = 1; k <= matcount - 1 && k < totals.materials(); ++k) {
        const std::string size = mattable[static_cast<std::size_t>(k)].mat6.str();
        if (!isrebarmaterial(size)) continue;
        const double w = totals(k, 5, 2, 1, 1);
        if (w == 0) continue;
        const int group = weightgroup(sizenumberfromtext(size));
        if (group > 0) chart[static_cast<std::size_t>(group) + 1] += w;
    }
    for (std::size_t g : {1u, 3u, 5u}) chart[g + 1] -= chart[g];
    chart[7] = 0;
    for (std::size_t i = 1; i <= 6; ++i) chart[7] += chart[i];
}

void weightchartpage(barlistprintrun& run) {
    barlistprintoutlinks().printpageheading(run);
    const double top = printrowheight;
    drawstylegridlines(static_cast<std::int16_t>(top + 5), 0, 76, false);
    printtextat("MORVANE REBAR WEIGHT CHART", 28, top + 5, false);
    // The chart holds the list's own unit.
    const std::string unit = app.imperialmode ? " LBS" : " KG";
    // Lines below the top: a rule stands before each pair of rows, so the rows fall at 14 and 16,
    // 20 and 22, 26 and 28, and the totals at 32.
    int offset = 10;
    for (std::size_t k = 1; k <= 7; ++k) {
        if (k % 2 == 1) {
            offset += 2;
            drawstylegridlines(static_cast<std::int16_t>(top + offset), 0, 76, false);
        }
        if (offset < 32766) offset += 2;
        const double line = top + offset;
        printtextat(weightchartrows[k].label, 15, line, false);
        printtextat(ucase(weightchartrows[k].description), 28, line, false);
        const double w = run.weightchart[k];
        // A weight that rounds to 0 leaves its place blank, while the labels are still printed.
        if (round_half_even(w) > 0) printtextat(numbertowidth(round_half_even(w), 7) + unit, 60, line, true);
        drawstylegridlines(static_cast<std::int16_t>(line), 0, 76, false);
    }
}

void printlistcopies(barlistprintrun& run) {
    barlistprintout_links& links = barlistprintoutlinks();
    // Every copy prints the bar-list numbers the first copy took.
    barlistnumbersstart();
    for (std::int16_t copy = 1; copy <= run.copiesmade; ++copy) {
        barlistnumberscopy();
        // The page count starts over, so each copy is numbered from its own first page.
        printflags[0] = 0;
        if (!schedulesorunitprice() && cfg.parmline37 != 0) {
            // Without a first number the release keeps the drawing number it has.
            if (const std::optional<std::int16_t> first = barlistnumberfirst()) {
                std::string number = strnumber(*first);
                number.resize(8, ' ');
                currelline.dwgno = number;
            }
        }
        links.printlistbody(run);
        if (schedulesorunitprice()) {
            if (printbendschedule && app.custswitch31) {
                printdoc& doc = printtarget();
                // Converts the document's position to rows of 180 units and goes three rows
                // further: at 1800 the line is printed in row 13.
                printtextat("APPROVED BY _____________________________      DATE ___________________",
                            8, doc.currenty() / 180 + 3, false);
            }
        } else {
            totalschartstep(run);
            links.printweightsummary(run);
            printpagenumber();
        }
        // The bend schedule may still have the sheet after it; the other two schedules and a batch
        // may not.
        if (!printdotschedule && !printunitprice && !printbatch)
            queuebendtypesheet(choiceset(15), run.worklist, 1, run.worklines(),
                               "Bend Types in Release " + run.call.releasename + ", " +
                                   trimvalue(run.call.materialusage),
                               run.copiesmade, false, false);
    }
}

} // namespace tlv
