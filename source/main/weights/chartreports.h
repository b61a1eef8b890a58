// Text reports of totals charts, written to the temporary text file: the totals chart
// printout (with or without stock-length columns), the totals chart report of a bar list, the
// estimating totals chart per structure group, and the received-versus-shipped and
// estimated-versus-produced comparisons. Each report has a form that gives its bytes (the
// ...text functions) and one that writes the file; a file that cannot be written is told to
// the user ("File error " and the path) and the writer answers false.
//
// Lines are buffers of blanks of the report's width, texts written at 1-based columns; lines
// end with CR LF and a page break is a line holding only the form-feed character. A title
// wider than its line starts at column 1. Lines are 1-based arrays (element 0 unused).
#pragma once

#include "records/barline.h"
#include "store/totalschart.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// The titles, page length and row labels of a chart report.
struct chart_titles {
    std::string title1, title2, title3; // a blank one is left out; title1 carries the stamp
    std::int32_t linesperpage = 0;     // 0: one heading, no page breaks
    bool matnames = false;             // rows labelled by the material's name
};

// The totals chart printout: a row per material with pieces, then a "Total" row; columns
// TOTAL, STRAIGHT, LIGHT BENT, HEAVY BENT (92 wide), each the pieces ("0" printed) or with
// `lnft` the linear feet of rebar (blank for 0; the Total row sums the rows above), and the
// weight (blank for 0), in whole units or with `tons` to one decimal under "TON". The heading
// comes again, after a form feed, once a row brings the line count above the page length.
// `notcomputed`: the function-code lines whose weights are not in the chart, and `leftout`:
// the lines whose length cannot be worked out, each said under the titles.
std::string printtotalscharttext(const totals_chart& chart, bool tons, const chart_titles& titles, bool lnft,
                                 std::int32_t notcomputed = 0, std::int32_t leftout = 0);
bool printtotalschart(const totals_chart& chart, bool tons, const chart_titles& titles, bool lnft,
                      std::int32_t notcomputed = 0, std::int32_t leftout = 0);

// Stock-length totals: (slot 1..5, material 1..matcount, kind 1..2): slots 1-4 the stock
// lengths (kind 1 weight, 2 pieces), slot 5 kind 1 the number of bar lines of the material.
class stock_totals {
public:
    void resize(int materials);
    double& operator()(int slot, int material, int kind);
    double operator()(int slot, int material, int kind) const;

private:
    int materials_ = 0;
    std::vector<double> cells_;
};

// The printout with `names.size()` (0 to 4) stock-length columns ("--   STOCK 20   --")
// after TOTAL, 92 + 20 n wide, quantities only; a row shows when it has pieces or a stock
// weight. With `linecounts` each row is followed, on the same line, by "    Lines N" (the
// Total row "  Tot Lines N"), without a line end.
std::string relslinestotalcharttext(const std::vector<std::string>& names, const stock_totals& stock,
                                    const totals_chart& chart, bool tons, const chart_titles& titles,
                                    bool linecounts);
bool relslinestotalchart(const std::vector<std::string>& names, const stock_totals& stock,
                         const totals_chart& chart, bool tons, const chart_titles& titles, bool linecounts);

// The totals chart report of a bar list: in estimating mode the estimating totals chart;
// otherwise the printout of a chart filled from every line (labor counted), no titles, no
// paging, size-and-grade labels, linear feet or pieces as `lnft` says.
bool totalschartreport(const std::vector<barline>& lines, bool lnft);

// The estimating totals chart: a block per structure group (titled by its structure, an add
// or deduct alternate as "ADD 1> FOOTINGS" under its structure's name) and per substructure
// group inside it, each followed by three empty lines, then the GRAND TOTALS of the base bid
// (every group but the add alternates). A row per material and coating (plain, " EP", " GA"),
// five columns with STOCK/MILL in estimating mode (112 wide; else four, 92), blank for 0; mesh,
// foot and bag materials get their sheets and square feet, linear feet or bags beside.
std::string estimatingtotalscharttext(const std::vector<barline>& lines);
bool estimatingtotalschart(const std::vector<barline>& lines);

// The grade group of a material by its name: 2 for 60, 400, 420, 615 or a blank name; else
// the last of 706 (4), 75 (5), 40 (1), 300 (1) it holds; else 10.
int materialgradegroup(int material);
// Folds every soft metric rebar row with a non-zero total (pieces with `bypieces`, else
// weight) into the first imperial rebar row of the same bar number and grade group: pieces,
// weights and linear feet move, line counts stay. A row without such a partner stays.
void mergesoftmetricsizes(totals_chart& chart, bool bypieces);

// The received-versus-shipped table (112 wide): soft metric sizes folded first, then per
// material REC'D - SHPD = DIFF under TOTAL and the shipped weight under STRAIGHT, LIGHT BENT
// and HEAVY BENT (blank for 0), then the shipped weight per grade group ("Gr Tot 60").
std::string recdvsshippedcharttext(totals_chart& received, totals_chart& shipped, bool tons,
                                   const chart_titles& titles);
bool recdvsshippedchart(totals_chart& received, totals_chart& shipped, bool tons, const chart_titles& titles);

// The estimated-versus-produced table (112 wide): stock/mill folded into straight, then per
// material (or SAC code) EST - PROD = DIFF in each category; `portion` "S" compares the tagged
// production lines, "U" the untagged ones, anything else all (trimmed, any case).
std::string estvsprodcharttext(std::string_view portion, totals_chart& estimate, totals_chart& production,
                               bool tons, const chart_titles& titles, bool sac,
                               const std::vector<std::string>& sacnames);
bool estvsprodchart(std::string_view portion, totals_chart& estimate, totals_chart& production, bool tons,
                    const chart_titles& titles, bool sac, const std::vector<std::string>& sacnames);

} // namespace tlv
