// The scrap allowance a printout adds to the weights of a totals chart before it prints its
// weight summary: one percentage for every size (preference line 67), or one per bar size from
// the mark-up file markuppersize.txt, with its own figure for epoxy-coated bars.
#pragma once

#include "store/totalschart.h"

namespace tlv {

// With a scrap percentage above 0 and at most 99: plays the completion sound, shows
// "Scrap% = " and the percentage (or "Per Bar Size" once the mark-up file is loaded) in the
// timed display box, and raises every weight of the material rows by the size's percentage,
// cut to a whole number; then the category totals and the total row are summed again.
// Pieces never change. Otherwise nothing.
void scrappersizeprint(totals_chart& chart);

} // namespace tlv
