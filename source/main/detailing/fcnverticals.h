// Branches of the function-code generator for straight bars along one direction: column
// verticals lapped from stock bars (COLV), masonry wall verticals in lifts (CMUV) and bars of
// evenly varying length across a span (VARY).
#pragma once

namespace tlv {

struct fcnframe;

void fcncolvbranch(fcnframe& frame); // COLV
void fcncmuvbranch(fcnframe& frame); // CMUV
void fcnvarybranch(fcnframe& frame); // VARY

} // namespace tlv
