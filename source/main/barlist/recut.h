// Recut planning: under a fabrication union rule, bars shorter than the rule's minimum are
// shipped as longer bars (ShipQTY `k9` at ShipLen `rcshoplen`) and cut to length later. The
// plan of one line, whether a file still carries recut data, and the tag run's share of pieces
// per bundle and weight at the ship length.
#pragma once

#include "records/barline.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tlv {

// The columns of a rule text that the plan reads: sizes 14-15 and 17-18 (imperial bar
// numbers), the minimum and maximum ship lengths 20-24 and 26-30 (feet-inch texts), in quarter
// inches. A rule that does not parse has minimum 0, so no line qualifies.
struct recutrule {
    std::int32_t minsize = 0, maxsize = 0;
    std::int32_t minlen = 0, maxlen = 0;
};
recutrule readrecutrule(std::string_view rule);

// Plans (compute true) or checks (compute false) one line under the rule. ShipQTY and ShipLen
// start at 0. A rebar line with 0 < tag length < the minimum and a size within the rule
// qualifies: the check mode then sets `needsrecut` when the line carries no recut data yet and
// leaves the line as it was; the compute mode fills ShipQTY and ShipLen (preference line 286's
// fixed ship length first, when it reads as a length above 0) and `waste` (quarter inches).
// A non-rebar line or a blank rule clears the recut code. Metric ship lengths are written back
// in millimetres.
void computerecutforline(bool compute, std::string_view rule, barline& line, std::int32_t& waste,
                         bool& needsrecut);

// True when some line of the list carries recut data (isrecutline).
bool filehasrecutlines(std::string_view name);

// Pieces of bundle c of a recut line: pieces per shipped bar (ship length / tag length; 0 for
// a tag length of 0) times the bundle's count, and for the last bundle (the next count is 0)
// what is left of the total. `counts` is indexed by bundle from 1.
std::int32_t splitpieceweight(const barline& line, std::int32_t total, const std::vector<std::int32_t>& counts,
                              std::int32_t c);

// With recutting in use (preference line 21) and a recut line: both weights become the weight
// of `count` bars of the line's size at its ship length. Otherwise both stay as they are.
void recutweight(const barline& line, std::int32_t count, double& weight1, double& weight2);

} // namespace tlv
