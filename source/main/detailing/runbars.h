// The bars of one straight run appended to the generated lines, with the notes that tell how
// the run goes together: full stock bars lapped end to end, the closing bar and the hooked
// pieces, for plain runs and the runs of varying bars, circular areas, beams, drilled piers
// and continuous footings.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tlv {

// The function numbers whose runs have rules of their own.
inline constexpr std::int16_t runfcnvary = 4, runfcncirc = 6, runfcnbeam = 19, runfcndrpr = 30, runfcnfcon = 32;

// Appends the lines of one run of length `run` cut from `stock` lapped by `lap`
// (stockbarsforrun), each group's quantity covering one run. The first note (on the full
// bars) tells the runs, their spacing and the lap; the second (on the closing bars) "1 run="
// with the stock bars of one run, the stock length and the short bar. `fnumber` picks the
// special rules: VARY (`runindex` the run, `runtotal` the runs; run 1 first turns the next
// element into the heading comment line), CIRC (`runindex` counted from the centre line,
// quantities doubled), BEAM (`runindex` 1 top, 2 bottom, 3 centre; notes from `note`),
// DRPR (`note` as the first note, a lap of 0 for couplers, quantities x `runtotal`) and FCON
// (`note` as the first note). Errors are not trapped here.
void fcnrunbarsadd(std::int16_t fnumber, std::int16_t runindex, std::int32_t runtotal, std::vector<barline>& lines,
                   std::int16_t& linecount, const barline& functionline, std::int32_t run, std::int32_t stock,
                   std::int32_t lap, std::int32_t runs, std::int32_t spacing, std::int32_t hook1,
                   std::int32_t hook2, std::int32_t angle1, std::int32_t angle2, std::string_view note);

} // namespace tlv
