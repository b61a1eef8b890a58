// The options of the detailing printouts: the choices that carry over from run to run (the
// kind, the units, the line range and the page switches), the printout kind they make, the
// value preference line 32 keeps for the next run, the weight factor of the printed units and
// the reconciling of the four layout variants (preference lines 47, 131, 141 and 142). Also
// the sort-and-accumulate line ranges asked before the choices.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tlv {

// The choices that outlive a run; the choices form shows and edits them.
struct detailing_options {
    bool detlandscape = false;
    bool detcutsheet = false;
    bool paper11x17 = false;
    bool paper85x14 = false;
    bool detbendingdetails = false;
    bool detlabellist = false;
    bool detvarystrbars = false;
    bool detimperiallengths = true;
    bool detimperialsizes = true;
    bool detweightlbs = true;
    bool dettotalspage = true;
    bool dettotalsonly = false;
    bool detchoicescancelled = false;
    std::int32_t detfirstline = 1;
    std::int32_t detlastline = 0;
    bool detnopagenumbers = false;
    bool dethideweights = false;
    bool detprintbendtypes = false;
};
extern detailing_options detopts;

enum class detailkind { portrait, landscape, cutsheet, sheet11x17, sheet85x14, bendingdetails, labellist, varybars };
// The kind the options name, in the order the choices form keeps them apart.
detailkind detailkindof(const detailing_options& o);
// The value preference line 32 keeps: "85x14", "11X17", five blanks and "Y" (landscape), "C"
// (cut sheet) or "N" (every other kind).
std::string detailline32value(const detailing_options& o);
// True for the landscape documents: the landscape placement list, the cut sheet, both sheets
// and bending details.
bool detailkindlandscape(detailkind k);

// The factor applied to printed weights: 1 in the job's own units, 0.4536 for an imperial job
// printed metric, 2.2046 for a metric job printed imperial. The lengths decide (`converted`
// comes back true when they are not in the job's unit), except on the 8.5 x 14 sheet, where
// the weight choice alone decides.
double detailweightfactor(bool imperialjob, const detailing_options& o, bool& converted);

// The layout variants of the cut sheet and its relatives; at most one stays on after
// fixlayoutvariants, by priority 142, 141, 131, 47.
struct layout_variants {
    bool p47 = false, p131 = false, p141 = false, p142 = false;
    bool operator==(const layout_variants&) const = default;
};
void fixlayoutvariants(layout_variants& v, detailkind k);

// --- Sort-and-accumulate line ranges ------------------------------------------------------

// The pairs of an answer (upper-cased and trimmed), each (start, end) in list positions, or
// nothing (`valid` false) when it is refused: an odd count of commas or of numbers, more than
// 38 commas, numbers that do not strictly increase, or a number outside 1..`linecount`. At
// most the first 20 numbers (10 ranges) are taken.
struct sortranges_answer {
    bool valid = false;
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
};
sortranges_answer checksortranges(std::string_view answer, std::int32_t linecount);
// Sorts and accumulates each range of the 1-based lines in place, the last range first, so the
// numbers of the earlier ranges still name the positions before the step; the lines after a
// range move up by what its accumulation removed.
void applysortranges(std::vector<barline>& lines, const std::vector<std::pair<std::int32_t, std::int32_t>>& pairs);
// The question, asked until the answer is blank or valid; then the ranges are applied.
void asksortranges(std::vector<barline>& lines);

} // namespace tlv
