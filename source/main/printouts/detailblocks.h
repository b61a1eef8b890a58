// Fixed blocks of the detailing sheets: the notice to the contractor and steel placer, the
// labels of the colour-code block and the mill-test-report marks of the job.
#pragma once

namespace tlv {

// The notice block at the foot of a cut-sheet page, framed by a heavy box.
void contractornotice();
// One label of the colour-code block on print line `row` (52 to 62), x in tenths of an inch;
// the AREA row also prints its area codes.
void colourcodelabel(int row, double x);
// "MTR'S REQUIRED" (and "DOMESTIC") when the current job asks for mill test reports.
void mtrmarks();

} // namespace tlv
