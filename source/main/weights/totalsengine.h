// The totals chart engine: fills a totals chart (store/totalschart.h) from a range of bar
// lines. Which lines count (real bar lines, and function-code lines in estimating mode,
// expanded into their bars), in which category (the bend class, or the estimate's H/L/M
// class; stock lengths as stock/mill), and the category totals and the total row. What a run
// could not count is its outcome; the lines are never changed. Options are passed with each
// run (currentchartoptions maps the working mode and the report options).
#pragma once

#include "records/barline.h"
#include "store/totalschart.h"

#include <cstdint>
#include <vector>

namespace tlv {

// Sizes the chart afresh (materials 1..matcount, 5 or 12 coating columns, all 0) and adds the
// lines first..last (cut to the array) that count:
// - a function-code line in estimating mode that is no mesh line adds the bars the
//   function-code generator makes of it (each classed by its own bend type), unless
//   production lines are totalled; without a generator it adds nothing and is counted in
//   the outcome;
// - a function-code mesh line of production lines adds nothing;
// - any other line adds itself.
// Then every material's categories 1-4 go into category 5, and every material into the total
// row matcount (weights of other materials than rebar left out of it in estimating mode with
// `rebaronly`, unless production lines are totalled; linear feet never), cells whose pieces
// and weight are both 0 left out. In estimating mode the longest tag lengths in
// cfg.shippertable are raised (material rows 1..99 by coating group, and cell (100, 1)).
chart_outcome totalschartaccumulate(std::int32_t first, std::int32_t last,
                                    const std::vector<barline>& lines, totals_chart& chart,
                                    const chart_options& options);
// totalschartaccumulate over the whole array.
chart_outcome totalschartfromlines(const std::vector<barline>& lines, totals_chart& chart,
                                   const chart_options& options);
// The chart of the rebar lines only (isrebarmaterial), and with `stockonly` only of those the
// bundling table of the current job (its own file, else "default") holds a stock bundle
// quantity for; labor not counted.
chart_outcome totalschartrebar(const std::vector<barline>& lines, totals_chart& chart,
                               bool stockonly, const chart_options& options);

// The engine behind totalsengine(): totalschartfromlines. Start-up installs it.
totals_engine& chartengine();
void install_chart_engine();

} // namespace tlv
