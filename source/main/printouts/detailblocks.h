// Fixed blocks of the detailing sheets: the notice to the contractor and steel placer, the
// labels of the colour-code block, the mill-test-report marks of the job, the small bend
// picture of a line and the item at the end of a placing-list row.
#pragma once

#include "printouts/detailrun.h"

namespace tlv {

// The bend-shape picture of a rebar line (type blank: straight) with its top left corner at
// x, y tenths of an inch; nothing for other materials or unknown types.
void printlinebendshape(const barline& line, double x, double y, bool values);
// After a row of the cut sheet or the 11 x 17 and 8.5 x 14 sheets: the line's weight, its F
// field or its bend picture, when the run asks for one of them (weight first, then F).
void printplacingextra(detailing_run& run);

// The notice block at the foot of a cut-sheet page, framed by a heavy box.
void contractornotice();
// One label of the colour-code block on print line `row` (52 to 62), x in tenths of an inch;
// the AREA row also prints its area codes.
void colourcodelabel(int row, double x);
// "MTR'S REQUIRED" (and "DOMESTIC") when the current job asks for mill test reports.
void mtrmarks();

} // namespace tlv
