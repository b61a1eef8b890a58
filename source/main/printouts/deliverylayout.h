// The layout of one delivery copy: the state both passes share and the steps of the
// sections, the page start, the page heading, the job block and the weight summary. Only the
// delivery printout's own files include it.
#pragma once

#include "printouts/deliveryprintout.h"
#include "printouts/printoutstate.h"
#include "store/totalschart.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tlv::delivery {

// The 18 texts of a row (elements 0 to 17) and the eighths of its dimension columns.
struct rowtexts {
    std::array<std::string, 18> e{};
    std::array<std::int32_t, 18> eighths{};
};

// The values of one line for print.
struct linevalues {
    std::int32_t qty = 0;
    std::int16_t sizenumber = 0;
    std::int32_t cutlen = 0;
    int bent = 0;
    std::int32_t printedlen = 0;
    double weight = 0;
    std::array<std::int32_t, 13> dims{}; // 1 to 12
};

// Ends the call's layout and starts it again from its set-up with preference line 77 on.
struct restart_request {};

class layout {
  public:
    layout(barlistprintrun& run, std::int16_t copy);
    void run();

    // --- Rows (deliveryrows.cpp) ---
    void printrow(const rowtexts& row);
    void printtextrow(const rowtexts& row);
    void textrow(const std::string& text); // element 2 only, ruled without separators
    void columnheadings();
    void values(std::int32_t i);
    void printedline(std::int32_t i);
    void straightsection();
    void accessorysection();
    void notesblock();
    void signatureblock();

    // --- Pages (deliveryheading.cpp) ---
    void newpage();
    void endpage();
    void makeslots();
    void pageheading();
    void jobblock();
    void totalscharts();
    void weightsummary();

  public: // the steps, open to the tests of the layout
    void setup();
    void body();
    void prepare();
    void sections();
    void resetpass();
    void docstart();
    void docend();
    void columnheadingstep();
    void summaryheading();
    void totalsnote();
    // The cells of row mr, coating j, of a chart and its stock chart (both in one unit).
    void summarycells(int mr, int j, const totals_chart& chart, const totals_chart& stockchart);
    // The list's charts with the weights in kilograms or pounds, each line whole.
    void fillcharts(totals_chart& into, totals_chart& stockinto, bool kilograms);
    bool labourline(std::int32_t i);
    void placestraight(std::int32_t i, bool& flush);
    void printblock();

  public:
    barlistprintrun& r;
    std::vector<barline>& lines;
    std::int16_t copy;
    std::int32_t ub = 0; // the lines' upper bound
    std::int16_t& row = printflags[1]; // the row on the current page

    // Call state (both passes).
    int rowsperpage = 24;
    int pagetotal = 0;
    std::int16_t recdbylines = 0;
    delivery_notes notes;
    bool restarted = false;
    bool headcolflag = false;
    double headeroffset = 0;

    // Pass state.
    int page = 0;
    int bentcount = 0, straightcount = 0, laborcount = 0, othercount = 0;
    std::int32_t lastbent = 0, laststraight = 0, lastlabor = 0;
    bool hasbent = false, hasmesh = false;
    std::int32_t heavyend = 0;
    std::string prevsize;
    bool firstdone = false;
    bool instraight = false, inacc = false, infooter = false, inlabor = false;
    bool forcedaccpage = false;
    int rowssince = 0;
    int rowafterblocks = 0;
    std::vector<std::int32_t> slotlist{0}; // 1-based
    int slotcount = 0;
    int blockrows = 0;
    bool continued = false;
    linevalues v;

    // Weight summary.
    totals_chart chart, stockchart;       // in the printed unit
    totals_chart poundchart, poundstockchart; // a metric list's pounds (its pound totals row)
    double meshweight = 0;
    bool accflag = false;
};

} // namespace tlv::delivery
